/*
 * Builds the settings dialog and carries out its controls. The constructor fills the controls from
 * the user settings file with their signals blocked. After that, each handler writes one value
 * through storeSetting and applies the change only once the write is confirmed: a language switch,
 * a theme reload, or the autostart entry. When the write fails, the handler puts the control back
 * and shows a centred failure notice. m_userSettings is the single handle every write goes
 * through. m_themeIndex and m_languagePosition remember the state in force, so a refused change
 * can be shown back. updateAppTheme turns DDataManager's theme colours into style sheets and is
 * rerun after every theme or background change.
 */
#include "ui/settings/DSettingsDia.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QUrl>

#include "core/DDataManager.h"
#include "core/UserSettings.h"
#include "core/QtLinguist.h"
#include "core/StartAtLogin.h"
#include "platform/StartedPrograms.h"
#include "platform/autostart/AutoStartEntry.h"
#include "ui/firmware/DFirwareInfoShow.h"
#include "ui/settings/AboutInfo.h"
#include "ui_DSettingsDia.h"
#include "widgets/CbNotice.h"
#include "widgets/RoundedWindowShape.h"
#include "widgets/ThemeColorText.h"

namespace {

const char kDefaultConfigResource[] = ":/images/configDir/LumtarDefaultConfig.ini";

// Settings keys in "group/key" form. The language key holds a QtLinguist id, the theme key holds a
// theme index, and the last two hold booleans.
const char kLanguageKey[] = "Language/selectLanguageIndex";
const char kThemeKey[] = "Theme/selectThemeIndex";
const char kBgImageKey[] = "ThemeBgImage/BgImageIsUsing";
const char kCloseToTrayKey[] = "CloseToTray/isCloseToTray";

// The language box in its order. The names are never translated.
struct LanguageEntry {
    // Converted with fromUtf8 everywhere it is shown or compared, so box texts and lookups use the
    // same string.
    const char *name; // UTF-8
    int id;
};
// The order here is the order of the box entries. m_languagePosition indexes this order and is not
// a language id.
const LanguageEntry kLanguages[] = {
    {"简体中文", QtLinguist::Zh_SM},
    {"English", QtLinguist::English},
    {"繁體中文", QtLinguist::Zh_TR},
    {"한국어", QtLinguist::Korean},
    {"Русский", QtLinguist::Russian},
    {"日本語", QtLinguist::Japanese},
    {"Español", QtLinguist::Spanish},
    {"Português", QtLinguist::Portugal},
    {"Deutsch", QtLinguist::German},
    {"Italiano", QtLinguist::Italian},
    {"Polski", QtLinguist::Polish},
    {"Français", QtLinguist::French},
    {"\u00a0عربي ،", QtLinguist::Arabic},
    {"Україна", QtLinguist::Ukrainian},
    {"Čeština", QtLinguist::Czech},
    {"Türkçe", QtLinguist::Turkish},
};

QString languageName(int id)
{
    // Linear search by id. An id with no entry gives an empty string, which callers use as the
    // test for an unknown language.
    for (const LanguageEntry &entry : kLanguages) {
        if (entry.id == id)
            return QString::fromUtf8(entry.name);
    }
    return QString();
}

// The id of the first name, in the order of the ids, that the text holds.
int languageIdOf(const QString &text)
{
    // Tries each integer from Zh_SM to Turkish in turn and returns the first whose name occurs in
    // the text. For example, "English" gives QtLinguist::English.
    for (int id = QtLinguist::Zh_SM; id <= QtLinguist::Turkish; ++id) {
        if (text.contains(languageName(id)))
            return id;
    }
    // Fallback when no name is found in the text.
    return QtLinguist::Zh_SM;
}

// The theme box entries by theme index; "Other" only with a user theme.
QString themeText(int index)
{
    // Translated in the dialog's context, so the names change with the installed language. For
    // that reason the box is rebuilt after a language switch, and handlers compare against
    // themeText instead of stored strings.
    switch (index) {
    case 0: return DSettingsDia::tr("Dark");
    case 1: return DSettingsDia::tr("Light");
    case 2: return DSettingsDia::tr("Blue");
    case 3: return DSettingsDia::tr("Pink");
    case 4: return DSettingsDia::tr("Other");
    default: return QString();
    }
}
// Theme indices 0 to 4. The last one is offered only when a user configuration exists.
const int kThemeCount = 5;

} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);

    // No system title bar, so the close button and Esc (reject) are the only ways out shown here.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // close() destroys the dialog, and the destructor frees m_userSettings and ui. A caller must
    // not use its pointer after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(700, 500);
    // Its frame fills it with rounded corners of 12 pixels.
    new RoundedWindowShape(this, 12);

    // Sets the visible texts through QObject::tr, overriding the form's own texts.
    setDialogTexts();

    // Hidden for the dialog's whole life; nothing in this file shows them again.
    ui->frame_15->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    // The group is exclusive, so only one of General and About stays checked. Its ids 0 and 1 are
    // what onCurIndexChanged receives.
    auto *pages = new QButtonGroup(this);
    pages->addButton(ui->pushButton_General, 0);
    pages->addButton(ui->pushButton_About, 1);
    connect(pages, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    // Child of the dialog, and shown only through showCentredNotice.
    m_notice = new CbNotice(this);

    // Created here with new and no parent, so it is deleted by hand. No other member keeps this
    // pointer, which lets storeSetting replace it.
    m_userSettings = new UserSettings(DDataManager::getInstance()->userConfigDir());

    // Shows the stored flag as StartAtLogin reads it, not whether an autostart entry actually
    // exists.
    ui->checkBox_AutoStart->setChecked(StartAtLogin::isOn(*m_userSettings));
    // A missing key reads as false, so close-to-tray starts off.
    ui->checkBox_Close->setChecked(m_userSettings->value(QLatin1String(kCloseToTrayKey), false).toBool());

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // Filled and set without their signals: opening the dialog writes nothing.
    {
        // The blockers last until the end of the block. Without them, the first addItem would set
        // index 0 and the auto-connected handlers would store a language and theme and switch the
        // language while the boxes are still being filled.
        const QSignalBlocker languageBlocker(ui->comboBox_Language);
        const QSignalBlocker themeBlocker(ui->comboBox_Theme);
        // Plain item views, so that the style sheet sets the height of the rows.
        ui->comboBox_Language->setItemDelegate(new QStyledItemDelegate(ui->comboBox_Language));
        ui->comboBox_Theme->setItemDelegate(new QStyledItemDelegate(ui->comboBox_Theme));
        for (const LanguageEntry &entry : kLanguages)
            ui->comboBox_Language->addItem(QString::fromUtf8(entry.name));
        fillThemeBox();
        // Must follow the filling, because it finds its entry with findText.
        selectRunningLanguage();
        // A missing key gives theme 0. It must be set before selectThemeEntry, which reads it.
        m_themeIndex = m_userSettings->value(QLatin1String(kThemeKey), 0).toInt();
        selectThemeEntry();
    }
    // Taken from the data manager's flag, not read from the settings file.
    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->isBgImageUsing());

    // Filled now so label_Link has text before the first show.
    loadAboutInfo();
    // Connected by hand: the slot name does not follow the on_<object>_<signal> pattern that
    // setupUi connects.
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited);
    // eventFilter watches this frame for the double-click that opens the firmware information.
    ui->frame_LogoSet->installEventFilter(this);

    // Runs last so the style sheets cover everything set up above, including the link text whose
    // colour depends on the theme.
    updateAppTheme();
}

DSettingsDia::~DSettingsDia()
{
    delete m_userSettings;
    delete ui;
}

void DSettingsDia::setDialogTexts()
{
    // Also called after retranslateUi, which would otherwise put the form's own texts back on
    // these labels.
    ui->label_Title->setText(QObject::tr("Settings"));
    ui->pushButton_General->setText(QObject::tr("General"));
    ui->pushButton_About->setText(QObject::tr("About"));
    ui->label->setText(QObject::tr("Language"));
    ui->label_2->setText(QObject::tr("Theme"));
    ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    ui->label_3->setText(QObject::tr("Auto start"));
    ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(QObject::tr("Close startup to tray"));
    ui->label_4->setText(QObject::tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
}

void DSettingsDia::fillThemeBox()
{
    // With a user configuration the count is 5 and "Other" is listed. Without one it is 4, and
    // only Dark, Light, Blue and Pink are listed.
    const int count = DDataManager::getInstance()->isUserConfig() ? kThemeCount : kThemeCount - 1;
    for (int index = 0; index < count; ++index)
        ui->comboBox_Theme->addItem(themeText(index));
}

void DSettingsDia::selectRunningLanguage()
{
    // The language whose translation is installed; where none is, the
    // stored one the start tried, and without that the language of the
    // source texts.
    const QtLinguist *linguist = QtLinguist::ofApplication();
    // The id is taken from the switcher first. If it names no entry, the stored id is tried (-1
    // when the key is absent), and then English. For example, an id missing from the table with no
    // stored key ends on English.
    int language = linguist ? linguist->language() : 0;
    if (languageName(language).isEmpty())
        language = m_userSettings->value(QLatin1String(kLanguageKey), -1).toInt();
    if (languageName(language).isEmpty())
        language = QtLinguist::English;
    // An exact match on the name. The position is remembered so that failed changes can return the
    // box to it.
    m_languagePosition = ui->comboBox_Language->findText(languageName(language));
    ui->comboBox_Language->setCurrentIndex(m_languagePosition);
}

void DSettingsDia::selectThemeEntry()
{
    // An out-of-range stored index, such as 7, shows the first entry without changing
    // m_themeIndex.
    if (m_themeIndex < 0 || m_themeIndex >= kThemeCount) {
        ui->comboBox_Theme->setCurrentIndex(0);
        return;
    }
    // "Other" may not be offered: the box then stays where it is.
    const int position = ui->comboBox_Theme->findText(themeText(m_themeIndex));
    // findText gives -1 for a missing text, for example index 4 when only four entries were
    // offered.
    if (position >= 0)
        ui->comboBox_Theme->setCurrentIndex(position);
}

bool DSettingsDia::storeSetting(const QString &key, const QVariant &value)
{
    // A settings object keeps the first error it met: an earlier failure must
    // not stand for this write.
    if (m_userSettings->status() != QSettings::NoError) {
        // A fresh object on the same directory starts with NoError, so the status read after sync
        // belongs to this write alone.
        delete m_userSettings;
        m_userSettings = new UserSettings(DDataManager::getInstance()->userConfigDir());
    }
    // An invalid QVariant means "remove". The autostart handler uses it to restore a key that did
    // not exist before.
    if (value.isValid())
        m_userSettings->setValue(key, value);
    else
        m_userSettings->remove(key);
    // Writes to the file now so the status below reflects this write, and not some later one.
    m_userSettings->sync();
    if (m_userSettings->status() == QSettings::NoError)
        return true;

    qDebug() << "Settings not written:" << key << "to" << m_userSettings->fileName() << "status" << m_userSettings->status();
    // The file still holds the value in force; so must every settings object
    // of this file, which share one cache. The refused change is taken back,
    // not answered by another one: nothing is left for a later sync (the
    // next change's, the one at quit) to wait on the lock for again.
    m_userSettings->revert(key);
    // The refused change is taken back by revert(key), so the stored value stays in force.
    return false;
}

void DSettingsDia::showCentredNotice(const QString &text)
{
    // rect() is in dialog coordinates. For a 700x500 dialog the centre is (349, 249), because
    // QRect::center rounds down over 0..699 and 0..499.
    m_notice->showNotice(text, rect().center());
}

void DSettingsDia::showNoUpgradeNotice()
{
    showCentredNotice(QObject::tr("No upgradeable devices found"));
}

// ---- language and theme -------------------------------------------------------

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString arg1)
{
    // The id comes from the entry's text, not its index. m_languagePosition keeps the index
    // separately.
    const int language = languageIdOf(arg1);
    QtLinguist *linguist = QtLinguist::ofApplication();
    if (!linguist)
        qDebug() << "No language switcher; language" << language << "not applied";
    // Remembered before switching, so a failed store can switch back.
    const int running = linguist ? linguist->language() : 0;
    if (!linguist || !linguist->setLanguage(language)) {
        // The language in use stays, and so does its stored id.
        const QSignalBlocker blocker(ui->comboBox_Language);
        // The blocker keeps this handler from running again while the box returns to the position
        // of the language still in use.
        ui->comboBox_Language->setCurrentIndex(m_languagePosition);
        return;
    }
    if (!storeSetting(QLatin1String(kLanguageKey), language)) {
        // Not stored: the next start would not come in it. The window goes
        // back to the language it ran in, and says so.
        qDebug() << "Language" << language << "not stored; back to language" << running;
        // With no earlier language (0), or when switching back fails, the installed language is
        // dropped instead.
        if (running == 0 || !linguist->setLanguage(running))
            linguist->dropLanguage();
        const QSignalBlocker blocker(ui->comboBox_Language);
        ui->comboBox_Language->setCurrentIndex(m_languagePosition);
        showCentredNotice(QObject::tr("Set config failed"));
        return;
    }
    // The remembered position moves only after both the switch and the store have succeeded.
    m_languagePosition = ui->comboBox_Language->currentIndex();

    // clear() and fillThemeBox change the theme box's index. Without the blocker, the theme
    // handler would store whatever entry was selected on the way.
    const QSignalBlocker blocker(ui->comboBox_Theme);
    // retranslateUi resets every form text, which is why the About page, the theme box and
    // setDialogTexts are all redone after it.
    ui->retranslateUi(this);
    // The form's placeholders went back into the About page: fill it again.
    loadAboutInfo();
    // Theme names are translated, so the box is rebuilt in the new language. selectThemeEntry then
    // finds m_themeIndex under its new name.
    ui->comboBox_Theme->clear();
    fillThemeBox();
    selectThemeEntry();
    setDialogTexts();
    // Tells other windows to retranslate; this dialog is already done.
    emit sigUpdataAllUI();
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString arg1)
{
    // The entry's whole name: in some languages one theme's name could be
    // part of another's.
    int index = 0;
    // Exact comparison. For example, "Light" gives 1, and text matching no theme leaves index 0.
    for (int candidate = 0; candidate < kThemeCount; ++candidate) {
        if (arg1 == themeText(candidate)) {
            index = candidate;
            break;
        }
    }
    // Stored before anything is applied, so a refused write changes nothing.
    if (!storeSetting(QLatin1String(kThemeKey), index)) {
        // The theme in force stays, and the box shows it again.
        const QSignalBlocker blocker(ui->comboBox_Theme);
        // m_themeIndex still holds the old theme at this point, so this reselects it.
        selectThemeEntry();
        showCentredNotice(QObject::tr("Set config failed"));
        return;
    }
    m_themeIndex = index;

    // Loaded before updateAppTheme, which reads the colours it sets.
    DDataManager::getInstance()->loadThemeConfig(m_themeIndex);
    updateAppTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    // clicked fires after the toggle, so isChecked already holds the new state.
    const bool use = ui->checkBox_UsingBgImage->isChecked();
    if (!storeSetting(QLatin1String(kBgImageKey), use)) {
        // setChecked does not emit clicked, so this handler does not run again.
        ui->checkBox_UsingBgImage->setChecked(!use);
        showCentredNotice(QObject::tr("Set config failed"));
        return;
    }
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageUsing(use);
    // The flag changes how the theme's colours are read.
    data->loadThemeConfig(m_themeIndex);
    updateAppTheme();
    emit sigChangAppTheme(m_themeIndex);
}

// ---- start-up and tray ----------------------------------------------------------

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool on = ui->checkBox_AutoStart->isChecked();
    const QString name = QCoreApplication::applicationName();
    const QString key = QLatin1String(StartAtLogin::FlagKey);
    // What to put back should the entry not follow: the flag as stored, or
    // none.
    const QVariant flagBefore = m_userSettings->contains(key) ? m_userSettings->value(key) : QVariant();

    // The flag first: a refused one leaves the entry as it was, whichever
    // of the two told the box.
    bool done = storeSetting(key, on);
    // The entry is touched only once the flag is stored.
    if (done) {
        // Turning on writes an entry that runs this executable with StartAtLogin's login argument.
        // Turning off removes the entry.
        done = on ? AutoStartEntry::write(name, QCoreApplication::applicationFilePath(),
                                          QLatin1String(StartAtLogin::LoginArgument))
                  : AutoStartEntry::remove(name);
        if (!done) {
            // Neither written nor removed, the entry is as it was: so is the
            // flag again.
            qDebug() << "Autostart entry not" << (on ? "written:" : "removed:") << AutoStartEntry::entryPath(name);
            // flagBefore is invalid when the key was absent, and storeSetting then removes the key
            // again.
            if (!storeSetting(key, flagBefore))
                qDebug() << "Start at login's flag could not be taken back in" << m_userSettings->fileName();
        }
    }
    // The box goes back on either failure, whether the flag or the entry was refused.
    if (!done)
        ui->checkBox_AutoStart->setChecked(!on);
    // Unlike the theme and language handlers, this one reports success too.
    showCentredNotice(done ? QObject::tr("Set config success") : QObject::tr("Set config failed"));
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    const bool on = ui->checkBox_Close->isChecked();
    const bool done = storeSetting(QLatin1String(kCloseToTrayKey), on);
    if (!done)
        ui->checkBox_Close->setChecked(!on);
    showCentredNotice(done ? QObject::tr("Set config success") : QObject::tr("Set config failed"));
}

// ---- buttons and closing ----------------------------------------------------------

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    // Only emits; the check is done by whatever receives the signal.
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // Emitted while the dialog still exists. close() then deletes it, because WA_DeleteOnClose is
    // set.
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::reject()
{
    // Esc goes through the close button's path, so receivers get sigSettingsWindowClose there too.
    on_pushButton_Close_clicked();
}

void DSettingsDia::closeEvent(QCloseEvent *event)
{
    // Not through reject(), which closes the dialog itself.
    event->accept();
}

// ---- pages, About and the firmware information -----------------------------------

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    // Id 0 is General; any other id opens About.
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    // Refilled on each visit so the link colour follows the current theme.
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::loadAboutInfo()
{
    const AboutInfo about = readAboutInfo(QString::fromLatin1(kDefaultConfigResource));
    ui->label_AppVersion->setText(about.version);
    // The company name is shown here and also used as the link's visible text.
    ui->label_AppName->setText(about.companyName);
    ui->label_Copyright->setText(about.copyright);
    m_companyLink = about.companyLink;
    // The link label is hidden when the configuration sets showLink false.
    ui->label_Link->setVisible(about.showLink);
    m_companyName = about.companyName;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    // Must follow the assignment of m_companyName above, which linkText reads.
    ui->label_Link->setText(linkText());
}

QString DSettingsDia::linkText() const
{
    const ThemeColor theme = DDataManager::getInstance()->themeColor();
    // %1 is the escaped company name, used in the anchor and as the visible text. %2 is the
    // colour, and %3 is the font family. The href "Company|name|" is what linkActivated passes,
    // not an address.
    return tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
              "<a href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; "
              "color:rgb(%2);\">%1</span>")
        .arg(m_companyName.toHtmlEscaped(), theme.TextCheckedColor, theme.TextFont);
}

void DSettingsDia::onLickActivited(QString str)
{
    // The anchor only names the maker; the address is the configured one.
    Q_UNUSED(str);
    // Opens the configured address. TolerantMode accepts loosely written URLs.
    StartedPrograms::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left double-click on the logo frame is handled. Returning true consumes it, and every
    // other event goes to the base filter.
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::openFirmwareInfo()
{
    // Modal over this dialog without a nested event loop: whatever closes this
    // dialog takes the information dialog with it.
    auto *info = new DFirwareInfoShow(this);
    info->setAttribute(Qt::WA_DeleteOnClose);
    // WindowModal blocks input to this dialog only, while show() returns at once.
    info->setWindowModality(Qt::WindowModal);
    info->show();
}

// ---- theme styling ----------------------------------------------------------------

void DSettingsDia::updateAppTheme()
{
    DDataManager *data = DDataManager::getInstance();
    // A local copy of the theme; family refers into this copy.
    const ThemeColor theme = data->themeColor();
    const QString &family = theme.TextFont;

    m_notice->setBackgroundColor(themeRgb(theme.AllBgColor, 200));
    m_notice->setTextColor(themeRgb(theme.TextCheckedColor, 255));
    QFont noticeFont(family);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);

    // Colours are put into rgb(%n), so each theme colour string must hold the components, for
    // example "30,30,30".
    ui->frame_16->setStyleSheet(
        QStringLiteral("QFrame#frame_16{border: 1px solid rgb(%1); background-color: rgb(%2); border-radius: 12px;}")
            .arg(theme.TextCheckedColor, theme.SettingsBgColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2);"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "QLabel#label_Title{color: rgb(%3);}")
            .arg(theme.SettingsTitleColorStart, theme.SettingsBorderColor, theme.TextCheckedColor));
    // Does not depend on the theme, but is set again on each call anyway.
    ui->frame_LogoSet->setStyleSheet(
        QStringLiteral("QFrame#frame_LogoSet{border-image: url(pictures:lumtarLogo.png);}"));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1); border: none;"
                       " border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;}")
            .arg(theme.SettingsBgColor));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: none; border-right: 3px solid rgb(%1);}").arg(theme.SettingsBorderColor));
    // Covers the page buttons. The checked style marks the current page, since the group keeps
    // exactly one checked.
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{border: none; background-color: rgb(%1); color: rgb(%2); font: 75 11pt \"%3\";}"
                       "QPushButton:hover{background-color: rgb(%4);}"
                       "QPushButton:pressed, QPushButton:checked{color: rgb(%5); background-color: rgb(%6);}")
            .arg(theme.SettingsControlDefaultColor, theme.TextDefaultColor, family,
                 theme.SettingsControlHoverBgColor, theme.TextCheckedColor, theme.SettingsControlSelectedBgColor));

    // %1 serves as label colour, hover border and selected item text. The 40-pixel row height
    // takes effect because the boxes use plain item delegates.
    ui->page_Settings->setStyleSheet(
        QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\";}"
                       "QComboBox{background-color: rgb(%3); border: 1px solid rgb(%4); border-radius: 4px;"
                       " color: rgb(%5); font: 75 10pt \"%2\"; padding-left: 5px;}"
                       "QComboBox:hover{border: 1px solid rgb(%1);}"
                       "QComboBox QAbstractItemView{background-color: rgb(%3); color: rgb(%5);"
                       " border: 1px solid rgb(%4); outline: none;"
                       " selection-background-color: rgb(%6); selection-color: rgb(%1);}"
                       "QComboBox QAbstractItemView::item{min-height: 40px;}"
                       "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right;"
                       " width: 20px; border: none; background: transparent;}"
                       "QComboBox::down-arrow{width: 10px; height: 10px;"
                       " image: url(pictures:publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:hover{image: url(pictures:publicIco/comboxDef.png);}"
                       "QComboBox::down-arrow:on{image: url(pictures:publicIco/comboxSel.png);}")
            .arg(theme.TextCheckedColor, family, theme.SettingsControlDefaultColor, theme.SettingsBorderColor,
                 theme.TextDefaultColor, theme.SettingsControlSelectedBgColor));
    // One sheet applied twice: to frame_7's check boxes and to the separate background image box.
    const QString checkBoxSheet =
        QStringLiteral("QCheckBox{color: rgb(%1); font: 75 10pt \"%3\";}"
                       "QCheckBox:checked{color: rgb(%2);}"
                       "QCheckBox::indicator{width: 13px; height: 13px;}"
                       "QCheckBox::indicator:unchecked{image: url(pictures:publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(pictures:publicIco/checkBoxSel.png);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, family);
    ui->frame_7->setStyleSheet(checkBoxSheet);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxSheet);

    ui->page_TipInfo->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: rgb(%1); font: 75 16pt \"%2\";}"
                       "QLabel#label_APP{color: rgb(%1); font: 75 12pt \"%2\";}"
                       "QLabel#label_Copyright{color: rgb(%1); font: 75 10pt \"%2\";}"
                       "QLabel#label_AppVersion{color: rgb(%1);}")
            .arg(theme.TextCheckedColor, family));
    // The theme's font 0, forced to 12 points.
    QFont versionFont = data->themeFont(0);
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);

    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font: 75 10pt \"%4\";}"
                       "QPushButton:hover{background-color: transparent; border: 2px solid rgb(%5);}"
                       "QPushButton:pressed{background-color: transparent; border: 2px solid rgb(%5); color: rgb(%5);}")
            .arg(theme.SettingsControlBorderColor, theme.SettingsControlDefaultColor, theme.TextDefaultColor, family,
                 theme.TextCheckedColor);
    // Six buttons share one sheet.
    for (QPushButton *button : {ui->pushButton_CheckAppUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
                                ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02})
        button->setStyleSheet(buttonSheet);

    ui->label_Link->setAlignment(Qt::AlignCenter);
    // Built again because the link colour comes from the current theme.
    ui->label_Link->setText(linkText());

    QFont titleFont = data->themeFont(0);
    titleFont.setPointSize(12);
    ui->label_Title->setFont(titleFont);
}
