/*
 * Builds and runs the application's frameless main window and connects the device SDK, device
 * notices, tray, theme and dialogs to it. construct() fixes the start-up order: UI, shipped
 * defaults, first-run settings, firmware engine, tray, device monitor, SDK, notice routing, theme,
 * then the device page. A device notice goes from the monitor to onDeviceChangeNotify, then to the
 * router, which matches vendor and product ids and re-emits arrivals and removals as this window's
 * own signals; those update the device page's list. The macro, senior-key and settings dialogs
 * share one dimming overlay and one open-dialog pointer, so only one is open at a time. The quit
 * paths that run through quitApplication() stop firmware work and close the devices only once.
 */
#include "ui/mainwidget/DMainWidget.h"
#include "ui_DMainWidget.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "core/DDataManager.h"
#include "core/StartAtLogin.h"
#include "core/ThemePictures.h"
#include "core/UserSettings.h"
#include "platform/autostart/AutoStartEntry.h"
#include "platform/udev/DeviceChangeMonitor.h"
#include "sdk/include/LumtarFirmware.h"
#include "ui/mainwidget/DeviceChangeRouter.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/FirmwareUpgradeCheck.h"
#include "ui/mainwidget/FirmwareWindowHost.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/MacroCopyMarks.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "device/RecordFieldText.h"
#include "widgets/LanguageChangeHook.h"
#include "widgets/StyleSheetUpdate.h"
#include "widgets/ThemeColorText.h"

namespace {

// Qt resource read only in construct(), for the local-font choice and the company name shown as
// the title.
const char kDefaultConfigResource[] = ":/images/configDir/LumtarDefaultConfig.ini";
// Minimum window size, later bounded by the screen: an available area of 1920x1040 keeps 1700x950,
// while one of 1366x728 gives 1366x728.
const int kMinimumWidth = 1700;
const int kMinimumHeight = 950;

// Maps the stored theme index to the suffix of the theme's picture names; an index outside 0 to 4
// gives an empty suffix, so the logo sheet names "leftTopLogo_.png".
QString themeName(int themeIndex)
{
    switch (themeIndex) {
    case 0: return QStringLiteral("Black");
    case 1: return QStringLiteral("Light");
    case 2: return QStringLiteral("Blue");
    case 3: return QStringLiteral("Pink");
    case 4: return QStringLiteral("Other");
    default: return QString();
    }
}

// Hover and pressed states share the active picture; only the normal state uses the other one.
QString buttonPictureSheet(const QString &normal, const QString &active)
{
    return QStringLiteral("QPushButton{border-image: url(%1);}"
                          "QPushButton:hover{border-image: url(%2);}"
                          "QPushButton:pressed{border-image: url(%2);}")
        .arg(normal, active);
}

// Copies a path's local 8-bit form into a 256-byte buffer; a path that does
// not fit is refused (logged) and the buffer stays empty: a cut path would
// name another file.
bool storePath(char (&buffer)[256], const QString &path)
{
    // The path goes to the C SDK as a local 8-bit string, not as UTF-16.
    const QByteArray local = path.toLocal8Bit();
    // One byte is kept for the terminator: a 255-byte path fits, a 256-byte one is refused.
    if (local.size() >= int(sizeof(buffer))) {
        qDebug() << "Store path too long, not used:" << path;
        buffer[0] = '\0';
        return false;
    }
    lumtarCopyField(buffer, local.constData());
    return true;
}

// The window's own part of a theme: title, frames and header labels. Sheets
// that did not change are left alone, so applying it again costs nothing.
void applyWindowTheme(Ui::DMainWidget *ui, int themeIndex)
{
    // The font choice of the shipped defaults was read when the window was built.
    DDataManager *data = DDataManager::getInstance();
    // Each colour field is a string put inside rgb(%1) below.
    const ThemeColor theme = data->themeColor();

    // The same 16-point title font construct() sets, so a theme change keeps the title size.
    QFont titleFont = data->themeFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    setStyleSheetIfChanged(ui->label_AppName,
                           QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    const QString name = themeName(themeIndex);
    setStyleSheetIfChanged(
        ui->pushButton, QStringLiteral("QPushButton{border-image: url(pictures:mainpage/leftTopLogo_%1.png);}").arg(name));

    // With background pictures, the frames take pictures from the application folder, for example
    // theme 2 gives "<appDir>/images/bgImageMain_Blue.png". The early return leaves frame_Bg, the
    // header labels' colours and their fonts as they were.
    if (data->isBgImageUsing()) {
        const QString titlePicture = data->appDirPath() + QStringLiteral("/images/bgImageTitle_") + name
            + QStringLiteral(".png");
        const QString mainPicture = data->appDirPath() + QStringLiteral("/images/bgImageMain_") + name
            + QStringLiteral(".png");
        setStyleSheetIfChanged(ui->frame_Title,
                               QStringLiteral("QFrame#frame_Title{border-image:url(%1);}").arg(titlePicture));
        setStyleSheetIfChanged(ui->frame_Main, QStringLiteral("QFrame#frame_Main{border-image:url(%1);}").arg(mainPicture));
        return;
    }
    // Without pictures, the title, border and label colours all come from the theme's colour set.
    setStyleSheetIfChanged(ui->frame_Title, QStringLiteral("QFrame#frame_Title{ background-color: rgb(%1);}")
                                                .arg(theme.MainWidgetTitleColorStart));
    setStyleSheetIfChanged(ui->frame_Bg,
                           QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
                               .arg(theme.MainWidgetBorderColor));
    setStyleSheetIfChanged(ui->frame_Main, QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid rgb(%1); }")
                                               .arg(theme.MainWidgetBorderColor));
    setStyleSheetIfChanged(ui->label_ProductName,
                           QStringLiteral("QLabel#label_ProductName{color: rgb(%1);}").arg(theme.TextCheckedColor));
    setStyleSheetIfChanged(ui->label_DeviceName,
                           QStringLiteral("QLabel#label_DeviceName{color: rgb(%1);}").arg(theme.TextDefaultColor));
    // The header labels use the theme font at 14 points, below the title's 16.
    QFont labelFont = data->themeFont(0);
    labelFont.setPointSize(14);
    ui->label_ProductName->setFont(labelFont);
    ui->label_DeviceName->setFont(labelFont);
}

} // namespace

// Delegates to the main constructor with the linked SDK start-up object.
DMainWidget::DMainWidget(QWidget *parent)
    : DMainWidget(LumtarSdkStartup::linked(), parent)
{
}

// The SDK start-up object is stored by value in m_sdk, so a caller, a test among them, can pass
// its own in place of the linked one.
DMainWidget::DMainWidget(const LumtarSdkStartup &sdk, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMainWidget)
    , m_sdk(sdk)
{
    construct();
}

// Teardown runs in a fixed order: firmware work first, then the open dialog, the firmware window,
// the check and the devices.
DMainWidget::~DMainWidget()
{
    // A firmware write ends at its next block and its thread is joined.
    stopFirmwareWork();
    // An open dialog reports its end to this window: it goes while the window is whole.
    delete m_overlayDialog;
    m_firmwareWindow->destroy();
    delete m_upgradeCheck;
    if (m_devicePage)
        m_devicePage->closeAllDevices();
    // The generated Ui object is not a child QObject, so it is deleted by hand and last.
    delete ui;
}

void DMainWidget::construct()
{
    // setupUi must come first: every ui member used below is created by it.
    ui->setupUi(this);
    // Frameless, so this class's own title bar and edge resizing take the place of the system's.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    // Never ask for more than the screen can show.
    QSize minimum(kMinimumWidth, kMinimumHeight);
    // With no primary screen the full 1700x950 minimum is kept.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    setMinimumSize(minimum);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);

    // Mouse tracking delivers move events with no button held, which the edge-resize cursor needs;
    // the event filters below route these frames' events to this window's eventFilter.
    ui->frame_Bg->setMouseTracking(true);
    ui->frame_Title->setMouseTracking(true);
    ui->frame_Main->setMouseTracking(true);
    ui->stackedWidget_Main->setMouseTracking(true);
    setMouseTracking(true);
    // No button is held and no resize region is active until the first press.
    m_leftButtonHeld = false;
    m_resizeRegion = None;
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Bg->installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);
    // The window and its device page follow every language change, whoever
    // installed the new translation.
    LanguageChangeHook::install(this, [this] { omUpdataAllUI(); });

    DDataManager *data = DDataManager::getInstance();
    // A settings object on a resource path only reads, so nothing is ever written back to it.
    QSettings defaults(QString::fromLatin1(kDefaultConfigResource), QSettings::IniFormat);
    // UTF-8, so a company name outside ASCII reads correctly.
    defaults.setIniCodec("UTF_8");
    data->setUseLocalFont(defaults.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    // Without the key, m_titleText keeps its member default.
    if (defaults.contains(QStringLiteral("CompanyName/ComName")))
        m_titleText = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    setWindowTitle(m_titleText);

    QFont titleFont = data->themeFont(0);
    titleFont.setPointSize(16);
    ui->label_AppName->setFont(titleFont);
    ui->label_AppName->setText(m_titleText);
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}")
                                   .arg(QStringLiteral("pictures:lumtarLogo.png")));
    setWindowIcon(QIcon(QStringLiteral("pictures:lumtarLogo.png")));
    ui->pushButton_Close->setStyleSheet(buttonPictureSheet(QStringLiteral("pictures:mainpage/closeWindowDef.png"),
                                                           QStringLiteral("pictures:mainpage/closeWindowSel.png")));
    ui->pushButton_Max->setStyleSheet(buttonPictureSheet(QStringLiteral("pictures:mainpage/maxWindowDef.png"),
                                                         QStringLiteral("pictures:mainpage/maxWindowSel.png")));
    ui->pushButton_Min->setStyleSheet(buttonPictureSheet(QStringLiteral("pictures:mainpage/minWindowDef.png"),
                                                         QStringLiteral("pictures:mainpage/minWindowSel.png")));
    ui->pushButton_Setting->setStyleSheet(buttonPictureSheet(QStringLiteral("pictures:mainpage/settingDef.png"),
                                                             QStringLiteral("pictures:mainpage/settingSel.png")));

    // Parented to the window; writeFirstRunDefaults() below needs it to exist.
    m_userSettings = new UserSettings(data->userConfigDir(), this);
    writeFirstRunDefaults();

    createFirmwareEngine();

    qDebug() << "1.CreatTrayIcon  and  registerDevice";
    // The order below is required: registerDeviceNotify() creates the router, and initSdk() fills
    // m_supportInfoList; routeDeviceChanges() reads both.
    createTray();
    registerDeviceNotify();
    qDebug() << "2.Init Lumtar Sdk";
    initSdk();
    routeDeviceChanges();

    // The window's frames take the theme before the device page is built
    // under them: a sheet set on a frame later would polish the whole page
    // again.
    const int themeIndex = m_userSettings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    qDebug() << "Start Chang App Theme ... ThemeSelectIndex:" << themeIndex;
    applyWindowTheme(ui, themeIndex);
    qDebug() << "3.Init Widgets";
    initWidgets();

    // The path buffers are filled only by initSdk() when the SDK started and the path fits.
    data->setMacroXmlPath(m_macroXmlPath);
    // Macro edits whose copies did not all reach the profile files (a kill,
    // a full disk) are finished now.
    if (m_sdkReady)
        MacroCopyMarks::refreshPending(data->userConfigDir(), QByteArray(m_macroXmlPath));
    data->setSeniorKeyXmlPath(m_seniorKeyXmlPath);
    // The router re-emits arrivals and removals as these two signals, which reach the device page
    // through these slots.
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);
    // Whatever ends the event loop, the devices are closed before the process goes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this]() {
        if (m_devicePage)
            m_devicePage->closeAllDevices();
    });

    // Run after the device page exists, so the page takes the theme too; it also reloads the
    // picture sheets if the picture set changed since the field was read.
    onChangAppTheme(themeIndex);

    if (!m_sdkReady) {
        // Without the SDK no keyboard is ever found: say so instead of
        // showing an empty page.
        auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Tip"),
                                    QObject::tr("The device service could not be started, no keyboard can be found. "
                                                "Please restart the program."),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("sdkFailureNotice"));
        // Deleted when it closes; the zero-delay timer defers show() to the event loop, after
        // construction returns.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        QTimer::singleShot(0, box, &QMessageBox::show);
    }
}

// Cases for the start-at-login flag: absent, stored and entry written leaves it on; absent and not
// stored reverts it; absent, stored but the entry fails removes it again. A present flag leaves
// the entry untouched.
void DMainWidget::writeFirstRunDefaults()
{
    // Start at login is on from the first start. Its flag is stored first,
    // and the autostart entry written only once it is: where the flag cannot
    // be stored (a read-only file or folder), every start would be a first
    // one and bring back an entry the user removed. Where the entry cannot
    // be written the flag is taken back, and a later start tries both again.
    // A settings file that takes no write gets nothing: its lack of a key
    // says nothing of a first start (the user may have turned start at login
    // off before the file became so), and the entry is left as it is.
    if (m_userSettings->refusesWrites()) {
        qDebug().noquote() << "First-run settings not written: the settings file" << m_userSettings->fileName()
                           << "takes no write; the autostart entry is left as it is";
        return;
    }
    const QString autoStartKey = QLatin1String(StartAtLogin::FlagKey);
    // A first start is one whose settings hold no start-at-login flag.
    const bool firstStart = !m_userSettings->contains(autoStartKey);
    if (firstStart)
        m_userSettings->setValue(autoStartKey, true);
    // The tray defaults are only written when missing, so a user's earlier "off" stays.
    if (!m_userSettings->contains(QStringLiteral("MinimizeToTray/isMinimizeToTray"))) {
        m_userSettings->beginGroup(QStringLiteral("MinimizeToTray"));
        m_userSettings->setValue(QStringLiteral("isMinimizeToTray"), true);
        m_userSettings->endGroup();
    }
    if (!m_userSettings->contains(QStringLiteral("CloseToTray/isCloseToTray"))) {
        m_userSettings->beginGroup(QStringLiteral("CloseToTray"));
        m_userSettings->setValue(QStringLiteral("isCloseToTray"), true);
        m_userSettings->endGroup();
    }
    m_userSettings->sync();
    // The status after sync() tells whether the writes above reached the file.
    const bool stored = m_userSettings->status() == QSettings::NoError;
    if (!stored)
        qDebug() << "First-run settings not stored in" << m_userSettings->fileName() << "status"
                 << m_userSettings->status();
    if (!firstStart)
        return;
    const QString appName = QCoreApplication::applicationName();
    if (!stored) {
        // Nothing of start at login is left waiting to be written: the flag
        // would show on with no entry. The entry, as it is, tells.
        m_userSettings->revert(autoStartKey);
        qDebug().noquote() << "Autostart entry not written:" << AutoStartEntry::entryPath(appName)
                           << "- start at login could not be stored; the entry is left as it is";
        return;
    }
    if (AutoStartEntry::write(appName, QCoreApplication::applicationFilePath(),
                              QLatin1String(StartAtLogin::LoginArgument)))
        return;
    // Removing the flag and syncing makes the next start find it absent and try the entry again.
    m_userSettings->remove(autoStartKey);
    m_userSettings->sync();
    qDebug().noquote() << "Autostart entry not written:" << AutoStartEntry::entryPath(appName)
                       << "- start at login is left off and tried again at the next start"
                       << (m_userSettings->status() == QSettings::NoError ? "" : "(its flag could not be taken back)");
}

void DMainWidget::createTray()
{
    // The actions exist even without a tray, because omUpdataAllUI() retitles them
    // unconditionally.
    m_minimizeAction = new QAction(QObject::tr("Minimize(&N)"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    m_maximizeAction = new QAction(QObject::tr("Maximize(&X)"), this);
    connect(m_maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    m_restoreAction = new QAction(QObject::tr("Revert(&R)"), this);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    m_quitAction = new QAction(QIcon(QStringLiteral("pictures:mainpage/closeWindowSel.png")),
                               QObject::tr("Quit(&Q)"), this);
    connect(m_quitAction, &QAction::triggered, this, &DMainWidget::onQuitApp);

    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_maximizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);

    // Without a system tray, m_trayIcon stays null; on_pushButton_Close_clicked() then quits
    // instead of hiding.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral("pictures:trayLogo.ico")));
    m_trayIcon->setToolTip(m_titleText);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::registerDeviceNotify()
{
    // The router exists from here on; routeDeviceChanges() gives it the ids later.
    m_deviceChangeRouter = new DeviceChangeRouter(this);
    m_deviceMonitor = new DeviceChangeMonitor(this);
    connect(m_deviceMonitor, &DeviceChangeMonitor::sigDeviceChanged, this, &DMainWidget::onDeviceChangeNotify);
    // A monitor that fails to start is only logged: the window runs on, getting no device notices.
    if (!m_deviceMonitor->start())
        qDebug() << "registerDeviceNotify failed, GetLastError:" << m_deviceMonitor->errorText();
}

void DMainWidget::initSdk()
{
    // Zeroed first, so the label shows an empty string if versionStr() writes nothing.
    char version[LUMTAR_VERSION_BUFFER_SIZE] = {};
    m_sdk.versionStr(version);
    ui->label_SdkVer->setText(QString::fromLocal8Bit(version));
    ui->label_SdkVer->hide();

    // All three parts are started whatever the others return; any nonzero result marks the SDK as
    // not ready, leaves both path buffers unfilled and the supported list empty.
    const int xmlResult = m_sdk.xmlInit();
    const int hidResult = m_sdk.hidInit();
    const int lightResult = m_sdk.lightInit();
    if (xmlResult != 0 || hidResult != 0 || lightResult != 0) {
        qDebug() << "Init Lumtar Sdk Failed, XML:" << xmlResult << "HID:" << hidResult << "Light:" << lightResult;
        m_sdkReady = false;
        return;
    }
    m_sdkReady = true;

    const QString userDir = DDataManager::getInstance()->userConfigDir();
    const QString macroPath = userDir + QStringLiteral("/appMacro.xml");
    // The macro file is created only when the path fits and no such file is there yet; an existing
    // one is kept.
    if (storePath(m_macroXmlPath, macroPath) && !QFileInfo(macroPath).isFile())
        m_sdk.createMacroXmlFile(m_macroXmlPath);

    const QString seniorKeyPath = userDir + QStringLiteral("/SeniorKeyConfig.xml");
    if (storePath(m_seniorKeyXmlPath, seniorKeyPath) && !QFileInfo::exists(seniorKeyPath)) {
        m_sdk.createSeniorKeyXmlFile(m_seniorKeyXmlPath);
        // The parent node is created only together with a new file.
        m_sdk.createSeniorKeyParentNode(m_seniorKeyXmlPath);
    }

    // Cleared before filling, so a second call does not duplicate entries.
    m_supportInfoList.clear();
    m_sdk.getSupportInfoList(&m_supportInfoList);

    m_ufwLibrary.load();
}

void DMainWidget::initWidgets()
{
    // The page lives in page_Device's layout; its signals drive the dialogs, the header names and
    // the firmware engine.
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    connect(m_devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(m_devicePage, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC, this,
            &DMainWidget::onHaveCheckUpgradeFirmwareNUC);
    connect(m_devicePage, &DDevicePage::sigIntoOrRemoveHidOver, this, &DMainWidget::onIntoOrRemoveHidOver);
    connect(m_devicePage, &DDevicePage::sigDevicesListed, this, &DMainWidget::onDevicesListed);
    connect(m_devicePage, &DDevicePage::sigShowSeniorKeysPage, this, &DMainWidget::onShowSeniorKeysPage);
}

// ---- device-change notification ---------------------------------------------

void DMainWidget::onDeviceChangeNotify(bool arrived, QString interfaceName)
{
    // Every notice, before the router filters it, is passed to the firmware engine as well.
    onDevicesChangedForUpdate();
    m_deviceChangeRouter->onDeviceChangeNotify(arrived, interfaceName);
}

void DMainWidget::routeDeviceChanges()
{
    QList<QPair<QString, QString>> supported;
    // Each supported record's vendor and product id fields become a Latin-1 pair the router
    // matches notices against; with the SDK not ready the list is empty.
    for (const SupportInfoStu &info : m_supportInfoList)
        supported.append(qMakePair(QString::fromLatin1(recordFieldText(info.vendorId)),
                                   QString::fromLatin1(recordFieldText(info.productId))));
    m_deviceChangeRouter->setSupportedIds(supported);
    std::list<SupportInfoStu> bootloaderIds;
    // Bootloader ids are fetched whatever m_sdkReady is.
    CLumtarHid_GetBootloaderIdList(&bootloaderIds);
    QList<QPair<QString, QString>> bootloaders;
    for (const SupportInfoStu &ids : bootloaderIds)
        bootloaders.append(qMakePair(QString::fromLatin1(recordFieldText(ids.vendorId)),
                                     QString::fromLatin1(recordFieldText(ids.productId))));
    m_deviceChangeRouter->setBootloaderIds(bootloaders);
    // Signal-to-signal connections: the router's arrival and removal are re-emitted as this
    // window's signals.
    connect(m_deviceChangeRouter, &DeviceChangeRouter::sigDeviceArrived, this,
            &DMainWidget::sigHidDeviceConnectChanging_Into);
    connect(m_deviceChangeRouter, &DeviceChangeRouter::sigDeviceRemoved, this,
            &DMainWidget::sigHidDeviceConnectChanging_Remove);
    // A bootloader arrival goes to the firmware engine, not to the device page.
    connect(m_deviceChangeRouter, &DeviceChangeRouter::sigBootloaderArrived, this, &DMainWidget::onBootloaderArrived);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString hidPath)
{
    if (m_devicePage)
        m_devicePage->updateHidDeviceList(DDevicePage::DeviceArrived, hidPath);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString hidPath)
{
    if (m_devicePage)
        m_devicePage->updateHidDeviceList(DDevicePage::DeviceRemoved, hidPath);
}

// ---- theme and language -------------------------------------------------------

void DMainWidget::onChangAppTheme(int themeIndex)
{
    // Picture sheets are reloaded only when the picture set's ink changed since the sheets were
    // last read, for example from dark to light ink.
    if (m_darkPictures != ThemePictures::darkInk()) {
        m_darkPictures = ThemePictures::darkInk();
        reloadPictureSheets();
    }
    applyWindowTheme(ui, themeIndex);
    if (m_devicePage)
        m_devicePage->updateAppTheme();
    update();
}

void DMainWidget::omUpdataAllUI()
{
    // retranslateUi() resets every text from the form, so the title and the header names are set
    // again from the stored members afterwards.
    ui->retranslateUi(this);
    setWindowTitle(m_titleText);
    ui->label_AppName->setText(m_titleText);
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_likeName);
    // The tray actions are not in the form, so they are retranslated by hand.
    m_minimizeAction->setText(QObject::tr("Minimize(&N)"));
    m_maximizeAction->setText(QObject::tr("Maximize(&X)"));
    m_restoreAction->setText(QObject::tr("Revert(&R)"));
    m_quitAction->setText(QObject::tr("Quit(&Q)"));
    if (m_devicePage)
        m_devicePage->updateAllUI();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    // "RGB" and "HID" are the device page's words for no keyboard: the
    // header then names none.
    const bool noKeyboard = productName == QLatin1String("RGB") && likeName == QLatin1String("HID");
    // Any other pair is shown as given.
    m_productName = noKeyboard ? QString() : productName;
    m_likeName = noKeyboard ? QString() : likeName;
    ui->label_ProductName->setText(m_productName);
    ui->label_DeviceName->setText(m_likeName);
}

// ---- dialogs over the overlay -------------------------------------------------

QWidget *DMainWidget::createOverlay(const QString &styleSheet)
{
    // The object name matches the "#widget" selector in dimForDialog()'s sheet.
    auto *overlay = new QWidget(this, Qt::FramelessWindowHint);
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setStyleSheet(styleSheet);
    // Sized to the whole window so it covers every page.
    overlay->resize(size());
    overlay->raise();
    return overlay;
}

void DMainWidget::placeDialog(QWidget *dialog)
{
    // Centres the dialog on the window: at (100,50), size 1700x950, an 800x600 dialog goes to
    // (550,225).
    dialog->move(pos().x() + (width() - dialog->width()) / 2, pos().y() + (height() - dialog->height()) / 2);
    // Modality is set before show().
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

bool DMainWidget::overlayDialogOpen() const
{
    // The QPointer is null once the dialog is destroyed, so a destroyed or hidden dialog counts as
    // closed.
    return m_overlayDialog && m_overlayDialog->isVisible();
}

bool DMainWidget::dimForDialog()
{
    // A second dialog is refused while one is visible.
    if (overlayDialogOpen())
        return false;
    // Created once and reused; resized on each use because the window may have changed size since.
    if (!m_overlay)
        m_overlay = createOverlay(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    m_overlay->resize(size());
    m_overlay->show();
    return true;
}

void DMainWidget::hostDialog(QWidget *dialog, void (DMainWidget::*onClosed)())
{
    // Closing or destroying the dialog lifts the overlay either way.
    connect(dialog, &QObject::destroyed, this, onClosed);
    // Replaces the previous dialog's pointer; only the last dialog is remembered.
    m_overlayDialog = dialog;
    placeDialog(dialog);
}

void DMainWidget::onShowMacroPage()
{
    if (!dimForDialog())
        return;

    // Parented to the window, so it goes with the window at the latest.
    auto *dialog = new DMacroPage(this);
    connect(dialog, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    // Signal-to-signal: a changed macro list is passed straight on to the device page.
    connect(dialog, &DMacroPage::sigMacroListHaveChanged, m_devicePage,
            &DDevicePage::sigMacroListHaveChangedSendToDevice);
    dialog->setMacroXmlPath(m_macroXmlPath);
    hostDialog(dialog, &DMainWidget::onMacroPageClose);
}

void DMainWidget::onMacroPageClose()
{
    // The overlay is only hidden, kept for the next dialog.
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::onShowSeniorKeysPage()
{
    if (!dimForDialog())
        return;

    auto *dialog = new DSeniorKeysPage(this);
    connect(dialog, &DSeniorKeysPage::sigSeniorKeysPageClose, this, &DMainWidget::onSeniorKeysPageClose);
    hostDialog(dialog, &DMainWidget::onSeniorKeysPageClose);
}

void DMainWidget::onSeniorKeysPageClose()
{
    if (m_overlay)
        m_overlay->hide();
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    if (!dimForDialog())
        return;

    auto *dialog = new DSettingsDia(this);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    hostDialog(dialog, &DMainWidget::onSettingsWindowClose);
}

void DMainWidget::onSettingsWindowClose()
{
    if (m_overlay)
        m_overlay->hide();
}

// ---- window buttons, tray and quitting -------------------------------------------

void DMainWidget::onMinApp()
{
    // Hides rather than minimizes, so the tray is the way back.
    hide();
}

void DMainWidget::onQuitApp()
{
    quitApplication();
}

void DMainWidget::quitApplication()
{
    // A second call returns at once, such as from the close() below or a second quit.
    if (m_quitting)
        return;
    m_quitting = true;
    // Every way out comes here: the line is written once.
    qDebug() << "------------------------- *** App Exit (Normal) *** ------------------------------ \n";
    m_deviceChangeRouter->clear();
    stopFirmwareWork();
    // Every device is closed and its I/O thread joined before the process ends.
    if (m_devicePage) {
        // The page is stopped before its devices are closed.
        m_devicePage->stopBeforeClose();
        m_devicePage->closeAllDevices();
    }
    close();
    // Ending the event loop emits aboutToQuit, whose handler runs closeAllDevices() again.
    QCoreApplication::exit(0);
}

void DMainWidget::on_pushButton_Close_clicked()
{
    // Read fresh from the user folder on each click, so a choice changed in the settings dialog
    // counts; a missing key means quit.
    const UserSettings settings(DDataManager::getInstance()->userConfigDir());
    const bool closeToTray = settings.value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool();
    // Hiding without a tray icon would leave nothing to bring the window back.
    if (closeToTray && m_trayIcon && m_trayIcon->isVisible()) {
        hide();
        return;
    }
    quitApplication();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // The button picture shows what the next click does: restore while maximized or full screen,
    // maximize otherwise.
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(buttonPictureSheet(QStringLiteral("pictures:mainpage/maxWindowDef.png"),
                                                             QStringLiteral("pictures:mainpage/maxWindowSel.png")));
        showNormal();
        // Resets a resize cursor that may still be set from an edge.
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(
            buttonPictureSheet(QStringLiteral("pictures:mainpage/intoMaxWindowDef.png"),
                               QStringLiteral("pictures:mainpage/intoMaxWindowSel.png")));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A single or double click on the tray icon restores the window; other activations, such as
    // the context menu, do not.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}
