// The settings dialog: what it shows from the user settings file, language
// switching with two fixture translations beside this program, the check
// boxes and their failures, the hidden theme section, the About page with
// its fallbacks and link, the hidden entry to the firmware information, and
// closing.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>

#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>

#include "core/DDataManager.h"
#include "core/QtLinguist.h"
#include "core/UserSettings.h"
#include "platform/autostart/AutoStartEntry.h"
#include "support/EventWait.h"
#include "support/FullDisk.h"
#include "support/HangBreaker.h"
#include "support/LogCapture.h"
#include "support/NoAccessOverride.h"
#include "support/SettingsFileKinds.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/settings/AboutInfo.h"
#include "ui/settings/DSettingsDia.h"
#include "ui_DSettingsDia.h"
#include "widgets/CbNotice.h"

namespace {

QString userSettingsPath()
{
    return DDataManager::getInstance()->userConfigDir() + QStringLiteral("/LumtarConfig.ini");
}

QString autostartFolder()
{
    return QFileInfo(AutoStartEntry::entryPath(QCoreApplication::applicationName())).absolutePath();
}

// Replaces the user settings file with exactly these keys (none: no file).
void writeUserSettings(const QVariantMap &values)
{
    UserSettings user(DDataManager::getInstance()->userConfigDir());
    user.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        user.setValue(it.key(), it.value());
    user.sync();
    if (values.isEmpty())
        QFile::remove(userSettingsPath());
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// Settings of other programs, grown by hand, of about mebibytes.
QByteArray otherProgramsSettings(int mebibytes)
{
    QByteArray out = "; kept by hand\n[OtherProgram]\n";
    for (int i = 0; out.size() < mebibytes * 1024 * 1024; ++i)
        out += "entry" + QByteArray::number(i) + "=a value some other program stores here " + QByteArray::number(i)
               + "\n# a comment line between them\n";
    return out + "lastEntry=kept\n";
}

QVariant storedValue(const char *key)
{
    const UserSettings user(DDataManager::getInstance()->userConfigDir());
    return user.value(QLatin1String(key));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Records the addresses the desktop would have opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class tst_SettingsDia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensAsStored_data();
    void opensAsStored();
    void languagePositionToId_data();
    void languagePositionToId();
    void languageSwitchRetranslates();
    void missingTranslationChangesNothing();
    void failedLoadKeepsInstalledTranslation();
    void languageBoxShowsTheRunningLanguage_data();
    void languageBoxShowsTheRunningLanguage();
    void fileTakingNoWriteKeepsWhatRuns_data();
    void fileTakingNoWriteKeepsWhatRuns();
    void refusedChangeKeepsTheSourceTexts();
    void checkBoxesReactToClicksOnly();
    void checkBoxWrites_data();
    void checkBoxWrites();
    void choiceNotStored_data();
    void choiceNotStored();
    void refusedChangeWaitsForTheLockOnce();
    void autoStartOffWhereItsEntryCannotBeWritten();
    void entryTellsWhereNoFlagCanBeStored_data();
    void entryTellsWhereNoFlagCanBeStored();
    void hiddenThemeSection();
    void aboutFallbacks_data();
    void aboutFallbacks();
    void aboutPageAndLink();
    void logoDoubleClick_data();
    void logoDoubleClick();
    void closing_data();
    void closing();
    void closingOverMainWindow();
    void firmwareCheck();

private:
    static Ui::DSettingsDia *form(DSettingsDia *dialog) { return dialog->ui; }
    static int themeIndexOf(DSettingsDia *dialog) { return dialog->m_themeIndex; }
    static CbNotice *noticeOf(DSettingsDia *dialog) { return dialog->m_notice; }

    QtLinguist *m_linguist = nullptr;
    QTemporaryDir m_fixtures;
};

void tst_SettingsDia::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    DDataManager::getInstance();
    // The program's own folder holds only the two fixture translations.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/translation/German.qm")));
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/translation/French.qm")));
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/translation/Turkish.qm")));
}

void tst_SettingsDia::init()
{
    // A fresh switcher with nothing installed: the source texts show.
    m_linguist = new QtLinguist(qApp);
    QDir(userSettingsPath()).removeRecursively();
    QFile::remove(userSettingsPath());
    QFile::remove(autostartFolder());
    QDir(autostartFolder()).removeRecursively();
}

void tst_SettingsDia::cleanup()
{
    delete m_linguist; // takes its translation with it
    m_linguist = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_SettingsDia::opensAsStored_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("themeIndex");
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<bool>("closeToTray");

    // No translation is installed: where no language is stored, the box
    // shows the language of the source texts.
    const QString source = QStringLiteral("English");
    QTest::newRow("no file") << QVariantMap() << source << "Dark" << 0 << false << false;
    QTest::newRow("other keys only") << QVariantMap{{"MinimizeToTray/isMinimizeToTray", true}} << source << "Dark"
                                     << 0 << false << false;
    QTest::newRow("English") << QVariantMap{{"Language/selectLanguageIndex", 3}} << "English" << "Dark" << 0 << false
                             << false;
    QTest::newRow("Arabic") << QVariantMap{{"Language/selectLanguageIndex", 7}} << QStringLiteral("\u00a0عربي ،")
                            << "Dark" << 0 << false << false;
    QTest::newRow("Turkish") << QVariantMap{{"Language/selectLanguageIndex", 16}} << QStringLiteral("Türkçe") << "Dark"
                             << 0 << false << false;
    QTest::newRow("language 0") << QVariantMap{{"Language/selectLanguageIndex", 0}} << source << "Dark" << 0 << false
                                << false;
    QTest::newRow("language -1") << QVariantMap{{"Language/selectLanguageIndex", -1}} << source << "Dark" << 0
                                 << false << false;
    QTest::newRow("language 17") << QVariantMap{{"Language/selectLanguageIndex", 17}} << source << "Dark" << 0
                                 << false << false;
    QTest::newRow("theme Pink") << QVariantMap{{"Theme/selectThemeIndex", 3}} << source << "Pink" << 3 << false
                                << false;
    QTest::newRow("theme 4 without Other") << QVariantMap{{"Theme/selectThemeIndex", 4}} << source << "Dark" << 4
                                           << false << false;
    QTest::newRow("theme 9") << QVariantMap{{"Theme/selectThemeIndex", 9}} << source << "Dark" << 9 << false << false;
    QTest::newRow("both boxes") << QVariantMap{{"AutoStart/isAutoStart", true}, {"CloseToTray/isCloseToTray", true}}
                                << source << "Dark" << 0 << true << true;
    QTest::newRow("auto start only") << QVariantMap{{"AutoStart/isAutoStart", true},
                                                    {"CloseToTray/isCloseToTray", false}}
                                     << source << "Dark" << 0 << true << false;
}

void tst_SettingsDia::opensAsStored()
{
    QFETCH(QVariantMap, stored);
    QFETCH(int, themeIndex);

    writeUserSettings(stored);
    const QByteArray before = fileBytes(userSettingsPath());

    auto *dialog = new DSettingsDia;
    QPointer<DSettingsDia> guard(dialog);
    dialog->show();
    Ui::DSettingsDia *ui = form(dialog);
    QCOMPARE(ui->comboBox_Language->count(), 16);
    QTEST(ui->comboBox_Language->currentText(), "language");
    QCOMPARE(itemTexts(ui->comboBox_Theme), QStringList({"Dark", "Light", "Blue", "Pink"}));
    QTEST(ui->comboBox_Theme->currentText(), "theme");
    QCOMPARE(themeIndexOf(dialog), themeIndex);
    QTEST(ui->checkBox_AutoStart->isChecked(), "autoStart");
    QTEST(ui->checkBox_Close->isChecked(), "closeToTray");
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Settings);
    QVERIFY(ui->pushButton_General->isChecked());
    QVERIFY(!ui->pushButton_About->isChecked());
    QVERIFY(!ui->frame_6->isVisible());
    QVERIFY(!ui->frame_18->isVisible());
    QVERIFY(!ui->frame_19->isVisible());
    QVERIFY(!noticeOf(dialog)->isVisible());
    QCOMPARE(dialog->size(), QSize(700, 500));

    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    // Opening and closing writes nothing.
    QCOMPARE(fileBytes(userSettingsPath()), before);
    QVERIFY(!QFile::exists(AutoStartEntry::entryPath(QCoreApplication::applicationName())));
}

void tst_SettingsDia::languagePositionToId_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("id");
    const int ids[] = {1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14, 15, 16};
    for (int position = 0; position < 16; ++position)
        QTest::addRow("position %d", position) << position << ids[position];
}

void tst_SettingsDia::languagePositionToId()
{
    QFETCH(int, position);
    QFETCH(int, id);

    // Start on a language other than the chosen one.
    const int startId = position == 0 ? QtLinguist::English : QtLinguist::Zh_SM;
    const QString startName = position == 0 ? QStringLiteral("English") : QStringLiteral("简体中文");
    writeUserSettings({{"Language/selectLanguageIndex", startId}});
    DSettingsDia dialog;
    QComboBox *box = form(&dialog)->comboBox_Language;
    QCOMPARE(box->currentText(), startName);
    const bool installed = id == QtLinguist::German || id == QtLinguist::French;

    LogCapture log;
    box->setCurrentIndex(position);
    if (installed) {
        QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), id);
        QCOMPARE(box->currentIndex(), position);
    } else {
        // The switch was tried with that language's file; nothing changed.
        QCOMPARE(log.countContaining(QStringLiteral("/translation/") + m_linguist->translationFile(id)), 1);
        QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), startId);
        QCOMPARE(box->currentText(), startName);
    }
}

void tst_SettingsDia::languageSwitchRetranslates()
{
    writeUserSettings({{"Language/selectLanguageIndex", 3}, {"Theme/selectThemeIndex", 2}});
    DSettingsDia dialog;
    dialog.show();
    Ui::DSettingsDia *ui = form(&dialog);
    QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);
    QCOMPARE(ui->label_Title->text(), QStringLiteral("Settings"));

    ui->comboBox_Language->setCurrentText(QStringLiteral("Deutsch"));
    QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), int(QtLinguist::German));
    QCOMPARE(updated.count(), 1);
    // The dialog's own eleven texts come last and win over the form's.
    const QList<QPair<QWidget *, QString>> texts = {
        {ui->label_Title, "Einstellungen"},
        {ui->pushButton_General, "Allgemein"},
        {ui->pushButton_About, "Über"},
        {ui->label, "Sprache"},
        {ui->label_2, "Design"},
        {ui->checkBox_UsingBgImage, "Hintergrundbild"},
        {ui->label_3, "Autostart"},
        {ui->checkBox_AutoStart, "Mit dem System starten (minimiert)"},
        {ui->checkBox_Close, "Beim Schließen in den Infobereich"},
        {ui->label_4, "Aktualisierung"},
        {ui->pushButton_UpgradeCheck, "Firmware prüfen"},
    };
    for (const auto &text : texts) {
        const QString shown = text.first->property("text").toString();
        QVERIFY2(shown == text.second, qPrintable(text.first->objectName() + QStringLiteral(": ") + shown));
    }
    QCOMPARE(ui->label_APP->text(), QStringLiteral("Anwendungssoftware [form]"));
    // The About page keeps the configured texts, not the form's placeholders.
    QCOMPARE(ui->label_AppVersion->text(), QStringLiteral("V_2.04.02"));
    // The theme entries in the new language, on the same theme, and nothing
    // about the theme written or signalled; no notice for a language.
    QCOMPARE(itemTexts(ui->comboBox_Theme),
             QStringList({"Dunkel [form]", "Hell [form]", "Blau [form]", "Rosa [form]"}));
    QCOMPARE(ui->comboBox_Theme->currentIndex(), 2);
    QCOMPARE(themeIndexOf(&dialog), 2);
    QCOMPARE(themed.count(), 0);
    QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 2);
    QVERIFY(!noticeOf(&dialog)->isVisible());

    ui->comboBox_Language->setCurrentText(QStringLiteral("Français"));
    QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), int(QtLinguist::French));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(ui->label_Title->text(), QStringLiteral("Paramètres"));
    QCOMPARE(ui->comboBox_Theme->currentText(), QStringLiteral("Bleu [form]"));
    // A click on the box now says so in French.
    QTest::mouseClick(ui->checkBox_Close, Qt::LeftButton, {}, QPoint(6, ui->checkBox_Close->height() / 2));
    QCOMPARE(noticeOf(&dialog)->text(), QStringLiteral("Réglage enregistré"));
}

void tst_SettingsDia::missingTranslationChangesNothing()
{
    writeUserSettings({{"Language/selectLanguageIndex", 10}});
    DSettingsDia dialog;
    dialog.show();
    Ui::DSettingsDia *ui = form(&dialog);
    QComboBox *box = ui->comboBox_Language;
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
    // The application applied the stored language at start.
    QVERIFY(m_linguist->setLanguage(QtLinguist::German));
    ui->retranslateUi(&dialog);
    const QByteArray before = fileBytes(userSettingsPath());
    QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy languageChanged(box, QOverload<int>::of(&QComboBox::currentIndexChanged));

    LogCapture log;
    box->setCurrentText(QStringLiteral("Türkçe"));
    QCOMPARE(log.countContaining(QStringLiteral("/translation/Turkish.qm")), 1);
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(languageChanged.count(), 1); // the user's change only; the way back is silent
    QCOMPARE(fileBytes(userSettingsPath()), before);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(ui->label_APP->text(), QStringLiteral("Anwendungssoftware [form]"));
    QCOMPARE(QCoreApplication::translate("QObject", "Settings"), QStringLiteral("Einstellungen"));
    QVERIFY(!noticeOf(&dialog)->isVisible());
}

void tst_SettingsDia::failedLoadKeepsInstalledTranslation()
{
    QVERIFY(m_linguist->setLanguage(QtLinguist::French));
    QCOMPARE(QCoreApplication::translate("QObject", "Reset"), QStringLiteral("Réinitialiser"));
    for (int language : {int(QtLinguist::Turkish), 0, 17})
        QVERIFY(!m_linguist->setLanguage(language));
    QCOMPARE(QCoreApplication::translate("QObject", "Reset"), QStringLiteral("Réinitialiser"));
    QVERIFY(m_linguist->setLanguage(QtLinguist::German));
    QCOMPARE(QCoreApplication::translate("QObject", "Reset"), QStringLiteral("Zurücksetzen"));
    // One translation installed at a time: the French one is gone.
    QCOMPARE(QCoreApplication::translate("QObject", "Set config success"), QStringLiteral("Einstellung gespeichert"));
    QCOMPARE(m_linguist->findChildren<QTranslator *>().size(), 1);
    QCOMPARE(QtLinguist::ofApplication(), m_linguist);
}

void tst_SettingsDia::languageBoxShowsTheRunningLanguage_data()
{
    QTest::addColumn<int>("running"); // 0: no translation installed
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German running, nothing stored") << int(QtLinguist::German) << QVariantMap() << "Deutsch";
    QTest::newRow("German running, French stored")
        << int(QtLinguist::German) << QVariantMap{{"Language/selectLanguageIndex", int(QtLinguist::French)}}
        << "Deutsch";
    QTest::newRow("none running, French stored")
        << 0 << QVariantMap{{"Language/selectLanguageIndex", int(QtLinguist::French)}} << QStringLiteral("Français");
    QTest::newRow("none running, nothing stored") << 0 << QVariantMap() << "English";
}

// The language box shows the language the program runs in, whatever the
// file stores; only where no translation is installed does the stored one
// (the one the start tried) stand for it.
void tst_SettingsDia::languageBoxShowsTheRunningLanguage()
{
    QFETCH(int, running);
    QFETCH(QVariantMap, stored);
    writeUserSettings(stored);
    if (running)
        QVERIFY(m_linguist->setLanguage(running));
    QCOMPARE(m_linguist->language(), running);
    DSettingsDia dialog;
    QTEST(form(&dialog)->comboBox_Language->currentText(), "shown");
}

void tst_SettingsDia::fileTakingNoWriteKeepsWhatRuns_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stored"); // start at login as the file stores it
    QTest::addColumn<bool>("entry");  // the autostart entry there
    for (const char *kind : {"stray line", "empty key", "0200", "UTF-16", "over 16 MiB"}) {
        QTest::addRow("%s, start at login off", kind) << kind << false << false;
        QTest::addRow("%s, start at login on", kind) << kind << true << true;
        // The flag and the entry disagree: where the file was read its flag
        // holds, where nothing of it was the entry tells.
        QTest::addRow("%s, stored off, entry there", kind) << kind << false << true;
        QTest::addRow("%s, stored on, no entry", kind) << kind << true << false;
    }
}

// A settings file the program cannot write, which stores no language: the
// box shows the language the program runs in, and a change refused leaves
// it running, told once. The check boxes show what the file holds where it
// was read; start at login, where nothing of the file was read, shows
// whether its entry is there. A click on them is told failed once; start at
// login's entry is left as it was, never written nor removed.
void tst_SettingsDia::fileTakingNoWriteKeepsWhatRuns()
{
    QFETCH(QString, kind);
    QFETCH(bool, stored);
    QFETCH(bool, entry);
    const QString entryPath = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    if (entry)
        QVERIFY(AutoStartEntry::write(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                      QStringLiteral("--AutoUp")));
    const QString entryBefore = fileStamp(entryPath);
    const QString autostartBefore = fileStamp(autostartFolder());

    const QByteArray keys = "[AutoStart]\nisAutoStart=" + QByteArray(stored ? "true" : "false")
                            + "\n[CloseToTray]\nisCloseToTray=true\n[Theme]\nselectThemeIndex=3\n";
    const QByteArray before = settingsFileOfKind(kind, keys);
    const bool keysRead = settingsFileKeysRead(kind);
    QVERIFY(writeFileBytes(userSettingsPath(), before));
    if (kind == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(userSettingsPath(), QFileDevice::WriteOwner));
    // The program runs in German, the system's language.
    QVERIFY(m_linguist->setLanguage(QtLinguist::German));

    LogCapture log;
    {
        // As another user, or root without its override, meets such a file.
        std::unique_ptr<NoAccessOverride> asAnotherUser;
        if (kind == QLatin1String("0200")) {
            asAnotherUser.reset(new NoAccessOverride);
            QVERIFY(asAnotherUser->applied());
        }
        DSettingsDia dialog;
        dialog.show();
        Ui::DSettingsDia *ui = form(&dialog);
        QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
        QCOMPARE(ui->comboBox_Language->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(ui->checkBox_Close->isChecked(), keysRead);
        QCOMPARE(ui->checkBox_AutoStart->isChecked(), keysRead ? stored : entry);
        QCOMPARE(themeIndexOf(&dialog), keysRead ? 3 : 0);

        ui->comboBox_Language->setCurrentText(QStringLiteral("Français"));
        QCOMPARE(m_linguist->language(), int(QtLinguist::German));
        QCOMPARE(QCoreApplication::translate("QObject", "Settings"), QStringLiteral("Einstellungen"));
        QCOMPARE(ui->comboBox_Language->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(ui->label_Title->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(noticeOf(&dialog)->text(), QStringLiteral("Einstellung nicht gespeichert"));
        QCOMPARE(log.countContaining(QStringLiteral("Settings not written: \"Language")), 1);

        const bool ticked = ui->checkBox_AutoStart->isChecked();
        noticeOf(&dialog)->hide();
        ui->checkBox_AutoStart->click();
        QCOMPARE(ui->checkBox_AutoStart->isChecked(), ticked);
        QCOMPARE(noticeOf(&dialog)->text(), QStringLiteral("Einstellung nicht gespeichert"));
        QCOMPARE(log.countContaining(QStringLiteral("Settings not written: \"AutoStart")), 1);
        QCOMPARE(fileStamp(entryPath), entryBefore);
        QCOMPARE(fileStamp(autostartFolder()), autostartBefore);

        ui->checkBox_Close->click();
        QCOMPARE(ui->checkBox_Close->isChecked(), keysRead);
        QCOMPARE(log.countContaining(QStringLiteral("Settings not written: \"CloseToTray")), 1);
    }
    QCOMPARE(m_linguist->language(), int(QtLinguist::German));
    QVERIFY(QFile::setPermissions(userSettingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(fileBytes(userSettingsPath()) == before);
    QCOMPARE(fileStamp(entryPath), entryBefore);
}

// The start tried the stored French and its file did not load: the source
// texts show, and the box names the language tried. A change the settings
// file refuses leaves the source texts, installing no translation.
void tst_SettingsDia::refusedChangeKeepsTheSourceTexts()
{
    const QByteArray before("[Language]\nselectLanguageIndex=13\na note of mine\n");
    QVERIFY(writeFileBytes(userSettingsPath(), before));
    DSettingsDia dialog;
    dialog.show();
    Ui::DSettingsDia *ui = form(&dialog);
    QCOMPARE(ui->comboBox_Language->currentText(), QStringLiteral("Français"));

    ui->comboBox_Language->setCurrentText(QStringLiteral("Deutsch"));
    QCOMPARE(m_linguist->language(), 0);
    QCOMPARE(QCoreApplication::translate("QObject", "Settings"), QStringLiteral("Settings"));
    QCOMPARE(ui->comboBox_Language->currentText(), QStringLiteral("Français"));
    QCOMPARE(noticeOf(&dialog)->text(), QStringLiteral("Set config failed"));
    QVERIFY(fileBytes(userSettingsPath()) == before);
}

void tst_SettingsDia::checkBoxesReactToClicksOnly()
{
    writeUserSettings({{"Language/selectLanguageIndex", 3}});
    DSettingsDia dialog;
    dialog.show();
    Ui::DSettingsDia *ui = form(&dialog);
    const QByteArray before = fileBytes(userSettingsPath());

    for (QAbstractButton *box : {static_cast<QAbstractButton *>(ui->checkBox_AutoStart),
                                 static_cast<QAbstractButton *>(ui->checkBox_Close),
                                 static_cast<QAbstractButton *>(ui->checkBox_UsingBgImage)}) {
        box->setChecked(true);
        box->setChecked(false);
        box->toggle();
    }
    QCOMPARE(fileBytes(userSettingsPath()), before);
    QVERIFY(!noticeOf(&dialog)->isVisible());
    QVERIFY(!QFile::exists(AutoStartEntry::entryPath(QCoreApplication::applicationName())));
}

void tst_SettingsDia::checkBoxWrites_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("done");

    QTest::newRow("auto start on") << "checkBox_AutoStart" << "" << false << true;
    QTest::newRow("auto start off") << "checkBox_AutoStart" << "" << true << true;
    QTest::newRow("auto start on, autostart folder is a file") << "checkBox_AutoStart" << "autostart" << false << false;
    QTest::newRow("auto start off, autostart folder read-only")
        << "checkBox_AutoStart" << "autostart read-only" << true << false;
    QTest::newRow("auto start on, settings not written") << "checkBox_AutoStart" << "settings" << false << false;
    QTest::newRow("auto start off, settings not written") << "checkBox_AutoStart" << "settings" << true << false;
    QTest::newRow("tray on") << "checkBox_Close" << "" << false << true;
    QTest::newRow("tray off") << "checkBox_Close" << "" << true << true;
    QTest::newRow("tray on, settings not written") << "checkBox_Close" << "settings" << false << false;
    // The old file stays whole, and the failure is told.
    QTest::newRow("auto start on, full disk") << "checkBox_AutoStart" << "full disk" << false << false;
    QTest::newRow("auto start off, full disk") << "checkBox_AutoStart" << "full disk" << true << false;
    QTest::newRow("tray on, full disk") << "checkBox_Close" << "full disk" << false << false;
    QTest::newRow("tray off, full disk") << "checkBox_Close" << "full disk" << true << false;
    // The hidden box, clicked from code: the picture stays as stored.
    QTest::newRow("background image on, full disk") << "checkBox_UsingBgImage" << "full disk" << false << false;
    QTest::newRow("background image off, full disk") << "checkBox_UsingBgImage" << "full disk" << true << false;
    // A file grown by hand past 2 MiB, the program's keys at its end: read
    // whole and written with everything it held.
    QTest::newRow("tray on, a 2 MiB file") << "checkBox_Close" << "2 MiB" << false << true;
    // A file there that cannot be read whole is never written over from a
    // part of it or from nothing.
    QTest::newRow("tray on, file larger than is read") << "checkBox_Close" << "17 MiB" << false << false;
    QTest::newRow("tray on, file of mode 0200") << "checkBox_Close" << "0200" << false << false;
    QTest::newRow("auto start on, file of mode 0200") << "checkBox_AutoStart" << "0200" << false << false;
    QTest::newRow("tray off, a pipe in place of the file") << "checkBox_Close" << "pipe" << true << false;
    // Nor is a lock that is not a file waited for.
    QTest::newRow("tray on, a folder in place of the lock") << "checkBox_Close" << "lock folder" << false << false;
}

void tst_SettingsDia::checkBoxWrites()
{
    QFETCH(QString, box);
    QFETCH(QString, fault);
    QFETCH(bool, storedBefore);
    QFETCH(bool, done);

    const bool autoStart = box == QLatin1String("checkBox_AutoStart");
    const bool bgImage = box == QLatin1String("checkBox_UsingBgImage");
    const char *key = autoStart ? "AutoStart/isAutoStart"
                      : bgImage ? "ThemeBgImage/BgImageIsUsing"
                                : "CloseToTray/isCloseToTray";
    const QString entry = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    writeUserSettings({{QLatin1String(key), storedBefore}});
    DDataManager::getInstance()->setBgImageUsing(bgImage && storedBefore);
    if (autoStart && storedBefore)
        QVERIFY(AutoStartEntry::write(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                      QStringLiteral("--AutoUp")));

    DSettingsDia dialog;
    dialog.show();
    auto *check = dialog.findChild<QAbstractButton *>(box);
    QVERIFY(check);
    QCOMPARE(check->isChecked(), storedBefore);

    const QByteArray written = fileBytes(userSettingsPath());
    QByteArray fileBefore = written;
    std::unique_ptr<FullDisk> full;
    std::unique_ptr<NoAccessOverride> asAnotherUser;
    const bool unreadable = fault == QLatin1String("17 MiB") || fault == QLatin1String("0200")
                            || fault == QLatin1String("pipe") || fault == QLatin1String("lock folder");
    if (fault == QLatin1String("full disk")) {
        full.reset(new FullDisk(DDataManager::getInstance()->userConfigDir()));
        QVERIFY2(full->isFull(), qPrintable(full->error()));
    } else if (fault == QLatin1String("autostart")) {
        // A plain file where the folder should be stops even root.
        QFile blocker(autostartFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (fault == QLatin1String("autostart read-only")) {
        QVERIFY(QFile::setPermissions(autostartFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // As another user, or root without its override, meets such a folder.
        asAnotherUser.reset(new NoAccessOverride);
        QVERIFY(asAnotherUser->applied());
    } else if (fault == QLatin1String("settings")) {
        // A folder in place of the file: it cannot be replaced, even by root.
        QVERIFY(QFile::remove(userSettingsPath()));
        QVERIFY(QDir().mkpath(userSettingsPath()));
    } else if (fault == QLatin1String("2 MiB") || fault == QLatin1String("17 MiB")) {
        fileBefore = otherProgramsSettings(fault == QLatin1String("2 MiB") ? 2 : 17) + fileBefore;
        QVERIFY(writeFileBytes(userSettingsPath(), fileBefore));
    } else if (fault == QLatin1String("0200")) {
        QVERIFY(QFile::setPermissions(userSettingsPath(), QFileDevice::WriteOwner));
        // As another user, or root without its override, meets such a file.
        asAnotherUser.reset(new NoAccessOverride);
        QVERIFY(asAnotherUser->applied());
    } else if (fault == QLatin1String("pipe")) {
        QVERIFY(QFile::remove(userSettingsPath()));
        QCOMPARE(::mkfifo(QFile::encodeName(userSettingsPath()).constData(), 0600), 0);
    } else if (fault == QLatin1String("lock folder")) {
        QVERIFY(QDir().mkpath(userSettingsPath() + QStringLiteral(".lock")));
    }
    // Should the settings wait on the pipe, its other end is opened; should
    // they wait on the lock, the folder goes.
    const QString lockFolder = userSettingsPath() + QStringLiteral(".lock");
    const std::function<void()> openPipe = HangBreaker::openPipe(userSettingsPath());
    std::unique_ptr<HangBreaker> breaker(new HangBreaker(EventWait::limitMs(), [openPipe, lockFolder, fault] {
        if (fault == QLatin1String("lock folder"))
            QDir(lockFolder).removeRecursively();
        else
            openPipe();
    }));

    const QPoint onIndicator(6, check->height() / 2);
    const auto clickBox = [&] {
        if (check->isVisible())
            QTest::mouseClick(check, Qt::LeftButton, {}, onIndicator);
        else
            check->click();
    };
    const QByteArray entryBefore = fileBytes(entry);
    const QString entryStamp = fileStamp(entry);
    QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);
    clickBox();
    QVERIFY(!breaker->fired());
    breaker.reset();
    asAnotherUser.reset();
    if (fault == QLatin1String("autostart read-only"))
        QVERIFY(QFile::setPermissions(autostartFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner));

    const bool now = done ? !storedBefore : storedBefore;
    QCOMPARE(check->isChecked(), now);
    QVERIFY(noticeOf(&dialog)->isVisible());
    QCOMPARE(noticeOf(&dialog)->text(), done ? QStringLiteral("Set config success") : QStringLiteral("Set config failed"));
    QVERIFY((noticeOf(&dialog)->geometry().center() - dialog.rect().center()).manhattanLength() <= 1);

    if (fault == QLatin1String("settings")) {
        QDir(userSettingsPath()).removeRecursively();
    } else if (fault == QLatin1String("pipe")) {
        // Still the pipe, nothing put in its place.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(userSettingsPath()).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QVERIFY(QFile::remove(userSettingsPath()));
        QVERIFY(writeFileBytes(userSettingsPath(), fileBefore));
    } else if (unreadable) {
        QVERIFY(QFile::setPermissions(userSettingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(fileBytes(userSettingsPath()) == fileBefore);
        QDir(userSettingsPath() + QStringLiteral(".lock")).removeRecursively();
        if (fault == QLatin1String("17 MiB"))
            QVERIFY(writeFileBytes(userSettingsPath(), written));
        QCOMPARE(storedValue(key).toBool(), now);
    } else if (full) {
        QCOMPARE(fileBytes(userSettingsPath()), fileBefore);
        QCOMPARE(storedValue(key).toBool(), now);
        full.reset();
    } else {
        QCOMPARE(storedValue(key).toBool(), now);
    }
    if (fault == QLatin1String("2 MiB")) {
        // Everything else the file held is still in it.
        const QByteArray after = fileBytes(userSettingsPath());
        QVERIFY(after.contains("entry1000=a value some other program stores here 1000\n"));
        QVERIFY(after.contains("entry0=a value some other program stores here 0\n"));
        QVERIFY(after.contains("\nlastEntry=kept\n"));
    }
    if (autoStart && !done) {
        // A refused click leaves the entry exactly as it was.
        QCOMPARE(fileBytes(entry), entryBefore);
        QCOMPARE(fileStamp(entry), entryStamp);
    }
    if (autoStart) {
        // The entry agrees with the box.
        QCOMPARE(QFileInfo(entry).isFile(), now);
        if (now) {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            QVERIFY2(text.contains(QStringLiteral("\nExec=\"%1\" --AutoUp\n")
                                       .arg(QCoreApplication::applicationFilePath())),
                     qPrintable(text));
        }
    }

    if (bgImage) {
        // The picture follows what is stored.
        QCOMPARE(DDataManager::getInstance()->isBgImageUsing(), now);
        QCOMPARE(themed.count(), done ? 1 : 0);
    }

    if (fault == QLatin1String("settings") || fault == QLatin1String("full disk") || unreadable) {
        // Once the file can be written again, the next click is stored.
        clickBox();
        QCOMPARE(check->isChecked(), !storedBefore);
        if (!bgImage)
            QCOMPARE(noticeOf(&dialog)->text(), QStringLiteral("Set config success"));
        QCOMPARE(storedValue(key).toBool(), !storedBefore);
        if (bgImage)
            QCOMPARE(DDataManager::getInstance()->isBgImageUsing(), !storedBefore);
    }
    DDataManager::getInstance()->setBgImageUsing(false);
}

void tst_SettingsDia::choiceNotStored_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("language") << "comboBox_Language";
    QTest::newRow("theme") << "comboBox_Theme";
}

// A language or theme the settings file cannot take (a full disk) is not
// applied: the window and the box go back to the stored one, and the
// failure is told, in the stored language. Once the disk has room again,
// the next choice is stored.
void tst_SettingsDia::choiceNotStored()
{
    QFETCH(QString, box);
    const bool language = box == QLatin1String("comboBox_Language");
    writeUserSettings({{"Language/selectLanguageIndex", int(QtLinguist::German)}, {"Theme/selectThemeIndex", 2}});
    // The application applied the stored language at start.
    QVERIFY(m_linguist->setLanguage(QtLinguist::German));
    DDataManager::getInstance()->loadThemeConfig(2);
    const ThemeColor themeBefore = DDataManager::getInstance()->themeColor();
    DSettingsDia dialog;
    dialog.show();
    Ui::DSettingsDia *ui = form(&dialog);
    QComboBox *combo = dialog.findChild<QComboBox *>(box);
    QVERIFY(combo);
    QCOMPARE(ui->comboBox_Language->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(ui->comboBox_Theme->currentIndex(), 2);
    const QString titleBefore = ui->label_Title->text();
    QSignalSpy updated(&dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);
    const QByteArray fileBefore = fileBytes(userSettingsPath());
    const QString other = language ? QStringLiteral("Français") : QStringLiteral("Blau [form]");
    const QString stored = language ? QStringLiteral("Deutsch") : QStringLiteral("Rosa [form]");
    if (!language)
        QCOMPARE(ui->comboBox_Theme->itemText(2), QStringLiteral("Blau [form]"));

    {
        FullDisk full(DDataManager::getInstance()->userConfigDir());
        QVERIFY2(full.isFull(), qPrintable(full.error()));
        combo->setCurrentText(language ? other : QStringLiteral("Rosa [form]"));

        QCOMPARE(fileBytes(userSettingsPath()), fileBefore);
        QCOMPARE(ui->comboBox_Language->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(ui->comboBox_Theme->currentIndex(), 2);
        QCOMPARE(themeIndexOf(&dialog), 2);
        // The window in the stored language, the theme in force.
        QCOMPARE(QCoreApplication::translate("QObject", "Settings"), QStringLiteral("Einstellungen"));
        QCOMPARE(ui->label_Title->text(), titleBefore);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(themed.count(), 0);
        QCOMPARE(DDataManager::getInstance()->themeColor().SettingsBgColor, themeBefore.SettingsBgColor);
        QVERIFY(noticeOf(&dialog)->isVisible());
        QCOMPARE(noticeOf(&dialog)->text(), QStringLiteral("Einstellung nicht gespeichert"));
    }
    QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), int(QtLinguist::German));
    QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 2);

    combo->setCurrentText(language ? other : stored);
    if (language) {
        QCOMPARE(storedValue("Language/selectLanguageIndex").toInt(), int(QtLinguist::French));
        QCOMPARE(ui->label_Title->text(), QStringLiteral("Paramètres"));
        QCOMPARE(updated.count(), 1);
    } else {
        QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 3);
        QCOMPARE(themed.count(), 1);
    }
    DDataManager::getInstance()->loadThemeConfig(0);
}

// A change refused because another process holds the lock waits for it
// once: the dialog takes the change back rather than leaving it, or another
// one, for a later sync to wait again, be it the next change's or the one
// when the dialog and the rest of the program's settings go at quit.
void tst_SettingsDia::refusedChangeWaitsForTheLockOnce()
{
    writeUserSettings({{"CloseToTray/isCloseToTray", false}, {"AutoStart/isAutoStart", false}});
    const QByteArray fileBefore = fileBytes(userSettingsPath());
    const QString lockPath = userSettingsPath() + QStringLiteral(".lock");
    QLockFile holder(lockPath);
    QVERIFY(holder.tryLock(0));

    LogCapture log;
    const auto lockWaits = [&log] { return log.countContaining(QStringLiteral("is held by another process")); };
    const auto refusals = [&log] { return log.countContaining(QStringLiteral("Settings not written: \"CloseToTray")); };
    // Another part of the program with the file open, as the main window is.
    std::unique_ptr<UserSettings> other(new UserSettings(DDataManager::getInstance()->userConfigDir()));
    std::unique_ptr<DSettingsDia> dialog(new DSettingsDia);
    dialog->show();
    QAbstractButton *tray = form(dialog.get())->checkBox_Close;

    tray->click();
    QCOMPARE(lockWaits(), 1);
    QCOMPARE(refusals(), 1);
    QVERIFY(!tray->isChecked());
    QCOMPARE(noticeOf(dialog.get())->text(), QStringLiteral("Set config failed"));
    // Every object of the file reads the value in force.
    QCOMPARE(other->value(QStringLiteral("CloseToTray/isCloseToTray")).toBool(), false);

    // Quit: the dialog and the other object go, and nothing waits again.
    dialog.reset();
    other.reset();
    QCOMPARE(lockWaits(), 1);
    QCOMPARE(fileBytes(userSettingsPath()), fileBefore);

    // Opened again, each refused change waits for its own write only.
    dialog.reset(new DSettingsDia);
    dialog->show();
    tray = form(dialog.get())->checkBox_Close;
    tray->click();
    tray->click();
    QCOMPARE(lockWaits(), 3);
    QCOMPARE(refusals(), 3);
    QVERIFY(!tray->isChecked());
    dialog.reset();
    QCOMPARE(lockWaits(), 3);
    QCOMPARE(fileBytes(userSettingsPath()), fileBefore);

    // Once the lock is free the choice is stored.
    holder.unlock();
    DSettingsDia again;
    again.show();
    form(&again)->checkBox_Close->click();
    QVERIFY(form(&again)->checkBox_Close->isChecked());
    QCOMPARE(noticeOf(&again)->text(), QStringLiteral("Set config success"));
    QCOMPARE(storedValue("CloseToTray/isCloseToTray").toBool(), true);
    QCOMPARE(lockWaits(), 3);
}

// The first start where the autostart entry cannot be written (the
// configuration home is a file) stores no start at login: Settings shows it
// off. A later start that can write the entry writes both.
void tst_SettingsDia::autoStartOffWhereItsEntryCannotBeWritten()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString notAFolder = elsewhere.filePath(QStringLiteral("config-is-a-file"));
    QVERIFY(writeFileBytes(notAFolder, "not a folder\n"));
    const QString entry = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    QVERIFY(!QFile::exists(userSettingsPath()));

    const auto startAndOpenSettings = [](bool *ticked) {
        DMainWidget w;
        w.show();
        w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
        DSettingsDia *dialog = w.findChild<DSettingsDia *>();
        QVERIFY(dialog);
        *ticked = form(dialog)->checkBox_AutoStart->isChecked();
        form(dialog)->pushButton_Close->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(notAFolder));
    LogCapture log;
    bool ticked = true;
    startAndOpenSettings(&ticked);
    qputenv("XDG_CONFIG_HOME", configHome);
    QVERIFY(!ticked);
    QVERIFY(!storedValue("AutoStart/isAutoStart").isValid());
    QCOMPARE(log.countContaining(QStringLiteral("Autostart entry not written")), 1);
    // The other first-start choices are stored as ever.
    QCOMPARE(storedValue("CloseToTray/isCloseToTray").toBool(), true);
    QVERIFY(!QFile::exists(entry));

    startAndOpenSettings(&ticked);
    QVERIFY(ticked);
    QCOMPARE(storedValue("AutoStart/isAutoStart").toBool(), true);
    QVERIFY(QFileInfo(entry).isFile());
    QCOMPARE(log.countContaining(QStringLiteral("Autostart entry not written")), 1);
}

void tst_SettingsDia::entryTellsWhereNoFlagCanBeStored_data()
{
    QTest::addColumn<QString>("fault"); // "file": the settings file 0444; "folder": its folder 0555;
                                        // "autostart": a file where the entry's folder goes; "": none
    QTest::addColumn<QString>("entry"); // the autostart entry: "absent", "edited" (on, by the user's hand) or
                                        // the line that turned it off in the desktop's start-up settings
    QTest::addColumn<bool>("shown");    // the box, before the click and after a refused one

    for (const char *readOnly : {"file", "folder"}) {
        QTest::addRow("read-only %s, entry there, a click off", readOnly) << readOnly << "edited" << true;
        QTest::addRow("read-only %s, no entry, a click on", readOnly) << readOnly << "absent" << false;
    }
    QTest::newRow("read-only file, entry Hidden=true, a click on") << "file" << "Hidden=true" << false;
    QTest::newRow("read-only folder, entry X-GNOME-Autostart-enabled=false, a click on")
        << "folder" << "X-GNOME-Autostart-enabled=false" << false;
    // Where the flag can be stored it decides: none stored is off. The click
    // stores it and writes the program's entry; where the entry cannot be
    // written, the flag goes again.
    QTest::newRow("file written, entry there, a click on") << "" << "edited" << false;
    QTest::newRow("file written, entry's folder a file, a click on") << "autostart" << "absent" << false;
}

// A settings file read whole that stores no start at login, where no flag
// can be stored (the file or its folder read-only): the autostart entry
// tells whether start at login is on, off where the user turned it off in
// the desktop's start-up settings. A click is told failed and leaves the
// entry exactly as it was, its bytes and its file, or absent; the settings
// file too.
void tst_SettingsDia::entryTellsWhereNoFlagCanBeStored()
{
    QFETCH(QString, fault);
    QFETCH(QString, entry);
    QFETCH(bool, shown);

    const QString userDir = DDataManager::getInstance()->userConfigDir();
    const QString entryPath = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    if (entry != QLatin1String("absent")) {
        QVERIFY(AutoStartEntry::write(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                      QStringLiteral("--AutoUp")));
        QByteArray text = fileBytes(entryPath);
        const QByteArray enabled = "X-GNOME-Autostart-enabled=true\n";
        QVERIFY(text.contains(enabled));
        if (entry == QLatin1String("edited"))
            text = text.replace("--AutoUp", "--AutoUp --my-option") + "Comment=kept by hand\n";
        else if (entry == QLatin1String("Hidden=true"))
            text += "Hidden=true\n";
        else
            text.replace(enabled, entry.toLatin1() + '\n');
        QVERIFY(writeFileBytes(entryPath, text));
    }
    if (fault == QLatin1String("autostart"))
        QVERIFY(writeFileBytes(autostartFolder(), "not a folder\n"));
    const QByteArray entryBefore = fileBytes(entryPath);
    const QString entryStamp = fileStamp(entryPath);
    const QString autostartStamp = fileStamp(autostartFolder());

    // As the program writes it: a flag stored and taken back leaves these bytes.
    const QByteArray before("[CloseToTray]\nisCloseToTray=true\n\n[Theme]\nselectThemeIndex=2\n");
    QVERIFY(writeFileBytes(userSettingsPath(), before));
    const QString locked = fault == QLatin1String("folder") ? userDir : userSettingsPath();
    const QFileDevice::Permissions modes = QFileInfo(locked).permissions();
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(locked, modes);
        QFile::remove(entryPath);
        QFile::remove(autostartFolder());
    });
    if (fault == QLatin1String("file") || fault == QLatin1String("folder"))
        QVERIFY(QFile::setPermissions(locked, modes & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser
                                                        | QFileDevice::WriteGroup | QFileDevice::WriteOther)));

    const bool refused = !fault.isEmpty();
    {
        // As another user, or root without its override, meets a read-only
        // file or folder.
        NoAccessOverride asAnotherUser;
        QVERIFY(asAnotherUser.applied());
        DSettingsDia dialog;
        dialog.show();
        QAbstractButton *box = form(&dialog)->checkBox_AutoStart;
        QCOMPARE(box->isChecked(), shown);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(box->isChecked(), refused ? shown : !shown);
        QCOMPARE(noticeOf(&dialog)->text(),
                 refused ? QStringLiteral("Set config failed") : QStringLiteral("Set config success"));
    }
    QVERIFY(QFile::setPermissions(locked, modes));
    if (refused) {
        QCOMPARE(fileBytes(entryPath), entryBefore);
        QCOMPARE(fileStamp(entryPath), entryStamp);
        QCOMPARE(fileStamp(autostartFolder()), autostartStamp);
        QCOMPARE(fileBytes(userSettingsPath()), before);
    } else {
        QCOMPARE(storedValue("AutoStart/isAutoStart").toBool(), true);
        QVERIFY(!fileBytes(entryPath).contains("kept by hand"));
        QVERIFY(fileBytes(entryPath).contains(
            "\nExec=" + AutoStartEntry::execLine(QCoreApplication::applicationFilePath(), QStringLiteral("--AutoUp"))
                            .toUtf8()
            + "\n"));
    }
}

void tst_SettingsDia::hiddenThemeSection()
{
    writeUserSettings({{"Theme/selectThemeIndex", 0}, {"ThemeBgImage/BgImageIsUsing", false}});
    DDataManager *data = DDataManager::getInstance();
    DSettingsDia dialog;
    Ui::DSettingsDia *ui = form(&dialog);
    QSignalSpy themed(&dialog, &DSettingsDia::sigChangAppTheme);

    ui->comboBox_Theme->setCurrentText(QStringLiteral("Blue"));
    QCOMPARE(themed.count(), 1);
    QCOMPARE(themed.at(0).at(0).toInt(), 2);
    QCOMPARE(themeIndexOf(&dialog), 2);
    QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 2);
    ThemeColor blue = data->themeColor();
    data->loadThemeConfig(0);
    QVERIFY(data->themeColor().SettingsBgColor != blue.SettingsBgColor);
    data->loadThemeConfig(2);
    QVERIFY(ui->frame_16->styleSheet().contains(blue.SettingsBgColor));

    // The box is hidden; the click comes from code.
    ui->checkBox_UsingBgImage->click();
    QCOMPARE(themed.count(), 2);
    QCOMPARE(themed.at(1).at(0).toInt(), 2);
    QCOMPARE(storedValue("ThemeBgImage/BgImageIsUsing").toBool(), true);
    QVERIFY(data->isBgImageUsing());

    ui->checkBox_UsingBgImage->click();
    QCOMPARE(themed.count(), 3);
    QVERIFY(!data->isBgImageUsing());
    QCOMPARE(storedValue("ThemeBgImage/BgImageIsUsing").toBool(), false);

    ui->comboBox_Theme->setCurrentText(QStringLiteral("Dark"));
    QCOMPARE(themed.at(3).at(0).toInt(), 0);
    QCOMPARE(storedValue("Theme/selectThemeIndex").toInt(), 0);
}

void tst_SettingsDia::aboutFallbacks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("showLink");

    const QByteArray version = "[AppVersion]\nVersion = V_9.01.02\n";
    const QByteArray name = "[CompanyName]\nComName = Maker\n";
    const QByteArray copyright = "[Copyright]\nCopyrightStr = \"Copyright 2026* Maker* all\"\n";
    const QByteArray link = "[CompanyLink]\nComLink = https://maker.example.net/x\n";
    const QByteArray shown = "[CompanyLinkFrame]\nshowStatus = true\n";
    const QString fallbackLink = QStringLiteral("https://lumtar.example.org");

    QTest::newRow("every key") << version + name + copyright + link + shown << "V_9.01.02" << "Maker"
                               << "Copyright 2026, Maker, all" << "https://maker.example.net/x" << true;
    QTest::newRow("no version") << name + copyright + link + shown << "V_1.00.00" << "Maker"
                                << "Copyright 2026, Maker, all" << "https://maker.example.net/x" << true;
    QTest::newRow("no name") << version + copyright + link + shown << "V_9.01.02" << "CompanyName"
                             << "Copyright 2026, Maker, all" << "https://maker.example.net/x" << true;
    QTest::newRow("no copyright") << version + name + link + shown << "V_9.01.02" << "Maker" << "Copyright"
                                  << "https://maker.example.net/x" << true;
    QTest::newRow("no link") << version + name + copyright + shown << "V_9.01.02" << "Maker"
                             << "Copyright 2026, Maker, all" << fallbackLink << true;
    QTest::newRow("link hidden when absent") << version + name + copyright + link << "V_9.01.02" << "Maker"
                                             << "Copyright 2026, Maker, all" << "https://maker.example.net/x" << false;
    QTest::newRow("link hidden when false")
        << version + name + copyright + link + "[CompanyLinkFrame]\nshowStatus = false\n" << "V_9.01.02" << "Maker"
        << "Copyright 2026, Maker, all" << "https://maker.example.net/x" << false;
    QTest::newRow("no file") << QByteArray() << "V_1.00.00" << "CompanyName" << "Copyright" << fallbackLink << false;
    QTest::newRow("UTF-8 and a bare comma")
        << QByteArray("[CompanyName]\nComName = \"Mäker 株式会社\"\n[Copyright]\nCopyrightStr = (C) A, B\n")
        << "V_1.00.00" << QStringLiteral("Mäker 株式会社") << "(C) A, B" << fallbackLink << false;
}

void tst_SettingsDia::aboutFallbacks()
{
    QFETCH(QByteArray, file);
    const QString path = m_fixtures.filePath(QStringLiteral("%1.ini").arg(QTest::currentDataTag()));
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const AboutInfo about = readAboutInfo(path);
    QTEST(about.version, "version");
    QTEST(about.companyName, "name");
    QTEST(about.copyright, "copyright");
    QTEST(about.companyLink, "link");
    QTEST(about.showLink, "showLink");
}

void tst_SettingsDia::aboutPageAndLink()
{
    DSettingsDia dialog;
    dialog.show();
    Ui::DSettingsDia *ui = form(&dialog);
    ui->label_AppVersion->setText(QString());

    QTest::mouseClick(ui->pushButton_About, Qt::LeftButton);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_TipInfo);
    QVERIFY(ui->pushButton_About->isChecked());
    QVERIFY(!ui->pushButton_General->isChecked());
    QCOMPARE(ui->label_AppVersion->text(), QStringLiteral("V_2.04.02"));
    QCOMPARE(ui->label_AppName->text(), QStringLiteral("Lumtar"));
    QCOMPARE(ui->label_APP->text(), QStringLiteral("Application software"));
    QCOMPARE(ui->label_Copyright->text(), QStringLiteral("Copyright (C) 2026, The Lumtar developers"));
    QVERIFY(ui->label_Link->isVisible());
    QVERIFY(ui->label_Link->text().contains(QStringLiteral(">Lumtar</span>")));
    QVERIFY(ui->label_Link->text().contains(DDataManager::getInstance()->themeColor().TextCheckedColor));
    QVERIFY(!ui->frame_15->isVisible());

    // Each click on About reads the file again; General reads nothing.
    ui->label_AppVersion->setText(QString());
    QTest::mouseClick(ui->pushButton_About, Qt::LeftButton);
    QCOMPARE(ui->label_AppVersion->text(), QStringLiteral("V_2.04.02"));
    ui->label_AppVersion->setText(QString());
    QTest::mouseClick(ui->pushButton_General, Qt::LeftButton);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Settings);
    QCOMPARE(ui->label_AppVersion->text(), QString());

    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    emit ui->label_Link->linkActivated(QStringLiteral("https://elsewhere.example.com/"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("https://lumtar.example.org"))});
}

void tst_SettingsDia::logoDoubleClick_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left single") << false << int(Qt::LeftButton) << false;
    QTest::newRow("left double") << true << int(Qt::LeftButton) << true;
    QTest::newRow("right double") << true << int(Qt::RightButton) << false;
    QTest::newRow("middle double") << true << int(Qt::MiddleButton) << false;
}

void tst_SettingsDia::logoDoubleClick()
{
    QFETCH(bool, doubleClick);
    QFETCH(int, button);
    QFETCH(bool, opens);

    DSettingsDia dialog;
    dialog.show();
    QVERIFY(WindowWait::exposed(&dialog, LUMTAR_EVENT_WAIT_HERE));
    QWidget *logo = form(&dialog)->frame_LogoSet;
    if (doubleClick)
        QTest::mouseDClick(logo, Qt::MouseButton(button));
    else
        QTest::mouseClick(logo, Qt::MouseButton(button));

    const QList<DFirwareInfoShow *> shown = dialog.findChildren<DFirwareInfoShow *>();
    QCOMPARE(shown.size(), opens ? 1 : 0);
    if (!opens)
        return;
    QPointer<DFirwareInfoShow> info(shown.first());
    QVERIFY(info->isVisible());
    QVERIFY(info->isModal());
    QCOMPARE(info->windowTitle(), QStringLiteral("Firmware Info"));
    QCOMPARE(info->size(), QSize(350, 370));
    LUMTAR_TRY_COMPARE(QApplication::activeModalWidget(), info.data());
    // Esc closes it; the settings dialog stays.
    QTest::keyClick(info, Qt::Key_Escape);
    QVERIFY(!info->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!info);
    QVERIFY(dialog.isVisible());
}

void tst_SettingsDia::closing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("Esc") << true;
}

void tst_SettingsDia::closing()
{
    QFETCH(bool, escape);

    auto *dialog = new DSettingsDia;
    QPointer<DSettingsDia> guard(dialog);
    dialog->show();
    QVERIFY(WindowWait::exposed(dialog, LUMTAR_EVENT_WAIT_HERE));
    QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);
    if (escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(form(dialog)->pushButton_Close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QCOMPARE(closed.count(), 1);
}

void tst_SettingsDia::closingOverMainWindow()
{
    DMainWidget w;
    w.setGeometry(0, 0, 1200, 800);
    w.show();
    QVERIFY(WindowWait::exposed(&w, LUMTAR_EVENT_WAIT_HERE));
    for (bool escape : {false, true}) {
        w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
        QPointer<DSettingsDia> dialog = w.findChild<DSettingsDia *>();
        QVERIFY(dialog);
        QWidget *overlay = w.findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            form(dialog)->pushButton_Close->click();
        QVERIFY(!overlay->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }
}

void tst_SettingsDia::firmwareCheck()
{
    // Without any keyboard there is nothing to upgrade.
    DMainWidget w;
    w.show();
    w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
    DSettingsDia *dialog = w.findChild<DSettingsDia *>();
    QVERIFY(dialog);
    QSignalSpy checked(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
    QTest::mouseClick(form(dialog)->pushButton_UpgradeCheck, Qt::LeftButton);
    QCOMPARE(checked.count(), 1);
    QVERIFY(noticeOf(dialog)->isVisible());
    QCOMPARE(noticeOf(dialog)->text(), QStringLiteral("No upgradeable devices found"));
    form(dialog)->pushButton_Close->click();
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_SettingsDia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsdia.moc"
