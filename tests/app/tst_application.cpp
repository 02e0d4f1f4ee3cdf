// The application object as the running program has it: the keys it drops
// for every widget, the start-hidden rule, the start-up it leaves behind, and
// login starts over settings files that cannot be written, each a copy of
// this test started as the autostart entry starts the program.
#include <QtTest>

#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextEdit>

#include <cstdio>

#include "app/DAppllication.h"
#include "core/DDataManager.h"
#include "core/UserSettings.h"
#include "platform/autostart/AutoStartEntry.h"
#include "support/EventWait.h"
#include "support/NoAccessOverride.h"
#include "support/ProcessWait.h"
#include "support/SettingsFileKinds.h"
#include "support/TempHome.h"
#include "support/TestParts.h"
#include "ui/mainwidget/DMainWidget.h"

namespace {

// A copy of this test started with it makes the program's start over the
// home it is given, as the autostart entry starts it, says on its standard
// output where its main window went ("window" or "tray"), and ends.
const char kLoginStartFlag[] = "--login-start";

int runLoginStart(int argc, char **argv)
{
    // Held to the mode bits, as another user is, even as root.
    NoAccessOverride asAnotherUser;
    if (!asAnotherUser.applied())
        return 3;
    DAppllication app(QStringLiteral("tst_app_application_login"), argc, argv, false);
    if (!app.mainWidget())
        return 4;
    std::printf("%s\n", app.mainWidget()->isVisible() ? "window" : "tray");
    return 0;
}

QString crashMarkerPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/tst_app_application/dump/pending-notice");
}

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void textBoxTakesSpaceAndEnter();
    void autoUpCommandLine_data();
    void autoUpCommandLine();
    void startUpLeavesMainWindowAndSettings();
    void crashOfLastRunIsReported();
    void loginStartOverAFileNotWritten_data();
    void loginStartOverAFileNotWritten();
};

void tst_Application::keyFilter_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("Space press") << int(QEvent::KeyPress) << int(Qt::Key_Space) << false;
    QTest::newRow("Return press") << int(QEvent::KeyPress) << int(Qt::Key_Return) << false;
    QTest::newRow("Enter press") << int(QEvent::KeyPress) << int(Qt::Key_Enter) << false;
    QTest::newRow("Space release") << int(QEvent::KeyRelease) << int(Qt::Key_Space) << true;
    QTest::newRow("A press") << int(QEvent::KeyPress) << int(Qt::Key_A) << true;
    QTest::newRow("Tab press") << int(QEvent::KeyPress) << int(Qt::Key_Tab) << true;
}

void tst_Application::keyFilter()
{
    QFETCH(int, eventType);
    QFETCH(int, key);
    QFETCH(bool, delivered);

    QKeyEvent event(QEvent::Type(eventType), key, Qt::NoModifier, key == Qt::Key_A ? QStringLiteral("a") : QString());
    QCOMPARE(DAppllication::isSwallowedKeyPress(&event), !delivered);

    // Through the application: a line edit sees only what is delivered, and
    // a focused button is never pressed by Space or Enter.
    QLineEdit edit;
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QCoreApplication::sendEvent(&edit, &event);
    QCOMPARE(!edited.isEmpty(), delivered && key == Qt::Key_A);

    QPushButton button;
    button.show();
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key(key));
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        QCOMPARE(clicked.count(), 0);
}

void tst_Application::textBoxTakesSpaceAndEnter()
{
    QTextEdit box;
    box.show();
    box.activateWindow();
    LUMTAR_TRY_VERIFY(QTest::qWaitForWindowActive(&box, 0));
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("a"));
    QTest::keyClick(&box, Qt::Key_Space);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("b"));
    QCOMPARE(box.toPlainText(), QStringLiteral("a \nb"));
    // As the window system delivers it: to the window, then to the box.
    QTest::keyClick(box.windowHandle(), Qt::Key_Space);
    QCOMPARE(box.toPlainText(), QStringLiteral("a \nb "));

    // Read-only, or a one-line field: dropped as everywhere.
    box.setReadOnly(true);
    QVERIFY(!DAppllication::takesTypedLines(&box));
    QPlainTextEdit plain;
    QVERIFY(DAppllication::takesTypedLines(&plain));
    QLineEdit line;
    QVERIFY(!DAppllication::takesTypedLines(&line));
    QTest::keyClick(&line, Qt::Key_Space);
    QVERIFY(line.text().isEmpty());
}

void tst_Application::autoUpCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("plain start") << QStringList{"/usr/bin/lumtar"} << false;
    QTest::newRow("--AutoUp") << QStringList{"/usr/bin/lumtar", "--AutoUp"} << true;
    QTest::newRow("AutoUp inside a word") << QStringList{"/usr/bin/lumtar", "xAutoUpx"} << true;
    QTest::newRow("lower case") << QStringList{"/usr/bin/lumtar", "--autoup"} << false;
}

void tst_Application::autoUpCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, hidden);
    QCOMPARE(DAppllication::isAutoUpCommandLine(arguments), hidden);
}

void tst_Application::startUpLeavesMainWindowAndSettings()
{
    DAppllication *app = DAppllication::instance();
    QVERIFY(app);
    QVERIFY(!app->isConnectedToRunningInstance());
    QVERIFY(app->mainWidget());
    QVERIFY(app->mainWidget()->isVisible());
    QCOMPARE(app->activationWindow(), static_cast<QWidget *>(app->mainWidget()));

    QSettings user(DDataManager::getInstance()->userConfigDir() + QStringLiteral("/LumtarConfig.ini"),
                   QSettings::IniFormat);
    QVERIFY(user.contains(QStringLiteral("Language/selectLanguageIndex")));
    QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
}

void tst_Application::crashOfLastRunIsReported()
{
    QMessageBox *notice = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("crashNotice"))
            notice = qobject_cast<QMessageBox *>(widget);
    }
    QVERIFY(notice);
    QCOMPARE(notice->windowTitle(), QStringLiteral("Software exit"));
    QVERIFY(notice->text().contains(QLatin1String("Conflict, software out of operation!")));
    QVERIFY(!QFile::exists(crashMarkerPath()));
}

void tst_Application::loginStartOverAFileNotWritten_data()
{
    QTest::addColumn<QString>("kind"); // as SettingsFileKinds has them; "0444", "read-only folder": read whole
    QTest::addColumn<QString>("stored"); // the flag of start at login in the file: "true", "false" or none
    QTest::addColumn<QString>("entry");  // the autostart entry: "" none, "there", or the line that turned it off
    QTest::addColumn<int>("starts");
    QTest::addColumn<bool>("tray");
    // Each row starts the program once or three times, up to a minute a
    // start in the sanitizer build on a loaded machine: the rows are split
    // between the test's parts.
    int row = 0;
    const auto add = [&row](const QString &name, const char *kind, const char *stored, const char *entry, int starts,
                            bool tray) {
        if (TestParts::takesRow(row++))
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(kind) << QString::fromLatin1(stored)
                                            << QString::fromLatin1(entry) << starts << tray;
    };
    // Nothing of the file is read: the entry tells.
    for (const char *kind : {"UTF-16", "0200", "over 16 MiB"})
        add(QStringLiteral("%1, autostart entry there").arg(QLatin1String(kind)), kind, "false", "there", 1, true);
    add(QStringLiteral("UTF-16, no autostart entry"), "UTF-16", "true", "", 1, false);
    // A file read in part: its flag holds.
    add(QStringLiteral("stray line, stored off, entry there"), "stray line", "false", "there", 1, false);
    // Read whole, but no flag is stored and none can be: every start is a
    // first one, and the entry tells, off where the desktop's start-up
    // settings turned it off.
    for (const char *kind : {"0444", "read-only folder"}) {
        add(QStringLiteral("%1, no flag, autostart entry there").arg(QLatin1String(kind)), kind, "", "there", 3, true);
        add(QStringLiteral("%1, no flag, autostart entry removed by hand").arg(QLatin1String(kind)), kind, "", "", 3,
            false);
    }
    add(QStringLiteral("0444, no flag, autostart entry Hidden=true"), "0444", "", "Hidden=true", 3, false);
    add(QStringLiteral("read-only folder, no flag, autostart entry X-GNOME-Autostart-enabled=false"),
        "read-only folder", "", "X-GNOME-Autostart-enabled=false", 3, false);
}

// Login starts (the autostart entry's) over a settings file that takes no
// write, three in a row where a start could change what the next one finds:
// the window stays in the tray when start at login is on, and the autostart
// entry is left exactly as it was, the same file with the same bytes where
// it is there and gone where the user removed it; the settings file stays
// as it was.
void tst_Application::loginStartOverAFileNotWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    QFETCH(QString, entry);
    QFETCH(int, starts);
    QFETCH(bool, tray);

    // The copy's home, and this process's while the row runs: the paths
    // below are the copy's.
    TempHome home;
    QVERIFY(home.isValid());
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            + QStringLiteral("/UserConfig");
    QVERIFY(QDir().mkpath(userDir));
    const QString path = UserSettings::filePath(userDir);
    const QString entryPath = AutoStartEntry::entryPath(QCoreApplication::applicationName());
    if (!entry.isEmpty()) {
        QVERIFY(AutoStartEntry::write(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath(),
                                      QStringLiteral("--AutoUp")));
        const QByteArray enabled = "X-GNOME-Autostart-enabled=true\n";
        QFile file(entryPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        QVERIFY(text.contains(enabled));
        if (entry == QLatin1String("Hidden=true"))
            text += "Hidden=true\n";
        else if (entry != QLatin1String("there"))
            text.replace(enabled, entry.toLatin1() + '\n');
        QVERIFY(file.seek(0) && file.resize(0));
        QCOMPARE(file.write(text), qint64(text.size()));
    }
    const QString entryBefore = fileStamp(entryPath);
    QCOMPARE(entryBefore.isEmpty(), entry.isEmpty());
    const auto entryBytes = [&entryPath] {
        QFile file(entryPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    const QByteArray entryBytesBefore = entryBytes();

    // Not a first start of this version, with the other first-start choices.
    QByteArray keys("[CloseToTray]\nisCloseToTray=true\n[MinimizeToTray]\nisMinimizeToTray=true\n"
                    "[oldVersion]\nVersionInfo=V_2.04.02\n");
    if (!stored.isEmpty())
        keys = "[AutoStart]\nisAutoStart=" + stored.toLatin1() + "\n" + keys;
    const QByteArray before = settingsFileOfKind(kind, keys);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    const QString locked = kind == QLatin1String("read-only folder") ? userDir : path;
    const QFileDevice::Permissions modes = QFileInfo(locked).permissions();
    const QFileDevice::Permissions takingNoWrite =
        kind == QLatin1String("0200")
            ? QFileDevice::WriteOwner
            : modes & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
                        | QFileDevice::WriteOther);
    // However the row ends, its home can be removed.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(locked, modes); });
    QVERIFY(QFile::setPermissions(locked, takingNoWrite));

    for (int start = 1; start <= starts; ++start) {
        const QString at = QStringLiteral("start %1").arg(start);
        QProcess copy;
        copy.setProcessEnvironment(home.environment());
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QLatin1String(kLoginStartFlag), QStringLiteral("--AutoUp")});
        QVERIFY2(LUMTAR_WAIT_STARTED(copy), qPrintable(at));
        if (!LUMTAR_WAIT_FINISHED(copy)) {
            copy.kill();
            LUMTAR_WAIT_FINISHED(copy);
            QFAIL(qPrintable(at + QStringLiteral(": the start did not end")));
        }
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
        QVERIFY2(fileStamp(entryPath) == entryBefore, qPrintable(at));
        QVERIFY2(entryBytes() == entryBytesBefore, qPrintable(at));
        QCOMPARE(QString::fromLatin1(copy.readAllStandardOutput().trimmed()),
                 QLatin1String(tray ? "tray" : "window"));
        QVERIFY(QFile::setPermissions(locked, modes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == before, qPrintable(at));
        QVERIFY(QFile::setPermissions(locked, takingNoWrite));
    }
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kLoginStartFlag) == 0)
        return runLoginStart(argc, argv);
    TempHome home;
    // The last run crashed: its handler left the marker beside the reports.
    QDir().mkpath(QFileInfo(crashMarkerPath()).path());
    QFile marker(crashMarkerPath());
    marker.open(QIODevice::WriteOnly);
    marker.close();

    DAppllication app(QStringLiteral("Z770-Q28V2.0_1.2.0.1"), argc, argv, false);
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
