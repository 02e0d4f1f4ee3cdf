/*
 * Builds the device page and switches its main pages. The constructor reads the built-in defaults
 * file, creates the notice, the light engine and the key-assignment page, and defers the other
 * three feature pages to the first event-loop turn or the first accessor call. It then wires the
 * keyboard roster, the open sequence, the key-travel reader, the onboard downloader, the main-page
 * buttons, the charging timer and the shared-state signals, and starts the first enumeration 200
 * ms later. onCurIndexChangedMainPage checks the shown link and any running calibration, tells the
 * keyboard when the trigger page is left, restacks the keyboard-view layers and key buttons, and
 * then shows the chosen page. closeAllDevices runs before teardown: it stops the light preview,
 * aborts the sequences and drops every keyboard pointer before the roster closes the links.
 */
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFileInfo>
#include <QLayoutItem>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/DOnboardDownloader.h"
#include "device/HidReportBuff.h"
#include "device/MainHidInterFace.h"
#include "platform/StartedPrograms.h"
#include "sdk/include/LumtarLight.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DeviceOpenSequence.h"
#include "ui/mainwidget/devicePage/dragShowArea.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keySelectFrame.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/LightModeTable.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/trigger/DPerformancePage.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "device/RecordFieldText.h"
#include "widgets/CbNotice.h"
#include "widgets/ThemeColorText.h"

namespace {

// Qt resource read as an INI file; each key looked up in it falls back to the built-in value when
// it is absent.
const char kDefaultConfigResource[] = ":/images/configDir/LumtarDefaultConfig.ini";
// Link text used when the defaults file has no CompanyLink/ComLink key.
const char kBuiltInCompanyLink[] = "https://lumtar.example.org";
// An "r,g,b" triple placed into the rgb(%2) colour of the link markup.
const char kLinkColor[] = "255,143,31";
// Font family placed into %3 of the link markup.
const char kLinkFontFamily[] = "Microsoft YaHei";
// A notice's height before its first showing sets it.
constexpr int kNoticeHeight = 40;

} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    // Must run first: every later step reaches widgets through ui.
    ui->setupUi(this);

    // The developer row of the keyboard view stays hidden.
    ui->pushButton_Test->hide();
    ui->pushButton_ChangModeTest->hide();
    ui->label_ChangModeTest->hide();
    ui->label_Multiple->hide();
    ui->pushButton_MoreBig->hide();
    ui->pushButton_MoreSmall->hide();
    // Events of the keyboard display frame reach this page's eventFilter before the frame handles
    // them.
    ui->hidDeviceShowFrame->installEventFilter(this);

    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));

    // Resource files are read-only, so this QSettings is only queried; each read is guarded with
    // contains() so a missing key keeps the default.
    QSettings defaults(QString::fromLatin1(kDefaultConfigResource), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    m_companyLink = QString::fromLatin1(kBuiltInCompanyLink);
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        m_companyLink = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();

    ui->label_Url->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The anchor's href wraps the link as "Company|<link>|", but onLickActivited ignores the href
    // and opens m_companyLink itself.
    ui->label_Url->setText(companyLinkRichText(QString::fromLatin1(kLinkColor)));
    // The link frame shows only when the key exists and reads true; a defaults file without the
    // key hides it.
    const bool showLink = defaults.contains(QStringLiteral("MainPageCompanyLinkFrame/showStatus"))
        && defaults.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus")).toBool();
    ui->frame_Url->setVisible(showLink);
    // The label lives in the GUI thread, so the direct connection runs the slot inside the click
    // handling.
    connect(ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);

    // A child of the page, so the points from noticePoint are in this page's coordinates.
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    // Created without a parent, so the destructor deletes it explicitly.
    m_lightDealMain = new lightDealMain(nullptr);

    // The page's frames take the theme before the feature pages are built
    // under them; the main window's theme step then finds them done.
    applyPageSheets(DDataManager::getInstance()->themeColor());
    // The key-assignment page is built at once because it is the one present at start; the other
    // three come from buildFeaturePages.
    initSubPages();
    // The pages not shown at start follow in the first turn of the event
    // loop, once the window is on the screen.
    QTimer::singleShot(0, this, &DDevicePage::buildFeaturePages);

    // The roster's links, settle notices and deferred tasks all reach the page through these
    // connections; a new link is wired before it is used.
    m_roster = new KeyboardRoster(this);
    connect(m_roster, &KeyboardRoster::linkCreated, this, &DDevicePage::wireKeyboardLink);
    connect(m_roster, &KeyboardRoster::linksSettled, this, &DDevicePage::onLinksSettled);
    connect(m_roster, &KeyboardRoster::taskDue, this, &DDevicePage::runDeferredTask);
    // A keyboard back under its path at once brings no removal of its own.
    connect(m_roster, &KeyboardRoster::deviceLostWhileAttached, this,
            [this](const QString &path) { updateHidDeviceList(DeviceRemoved, path); });
    // The open sequence reports the link settling and then the profile files made; the page
    // finishes an open through these two slots.
    m_openSequence = new DeviceOpenSequence(this);
    connect(m_openSequence, &DeviceOpenSequence::sigLinkSettled, this, &DDevicePage::onOpenLinkSettled);
    connect(m_openSequence, &DeviceOpenSequence::sigStepsDone, this, &DDevicePage::onProfileFilesMade);
    m_keyTravelReader = new KeyTravelReader(this);
    connect(m_keyTravelReader, &KeyTravelReader::keyRead, this, &DDevicePage::onKeyTravelKeyRead);
    initProfileWork();

    m_onboardDownloader = new DOnboardDownloader(this);
    // Read when a download runs, not now. A null button still gives 0, so each code stays at its
    // button's index: buttons [A(4), null, B(5)] give [4, 0, 5].
    m_onboardDownloader->setKeyCodeSource([] {
        QVector<int> codes;
        for (keyboardButCustom *button : DDataManager::getInstance()->keyButtonList())
            codes << (button ? button->keyCode() : 0);
        return codes;
    });
    // The busy animation stops and the outcome text is shown however the download ended.
    connect(m_onboardDownloader, &DOnboardDownloader::sigFinished, this, [this](DOnboardDownloader::Outcome outcome) {
        m_customKeysPage->stopDownloadingAnimation();
        m_notice->showNotice(DOnboardDownloader::outcomeText(outcome), noticePoint());
    });
    // While a download runs, the key area, the profile box and the profile button are disabled;
    // the false notice enables them again.
    connect(m_onboardDownloader, &DOnboardDownloader::sigDownloadingChanged, this, [this](bool running) {
        ui->scrollAreaWidgetContents_2->setEnabled(!running);
        ui->comboBox_profileList->setEnabled(!running);
        ui->pushButton_ProfileOperate->setEnabled(!running);
    });

    // Button ids are MainPage values and idClicked passes them to onCurIndexChangedMainPage.
    // MacroPage is not in the group: the macro button has its own click slot.
    m_mainPageButtonGroup = new QButtonGroup(this);
    m_mainPageButtonGroup->addButton(ui->toolButton_CustomKey, CustomKeysPage);
    m_mainPageButtonGroup->addButton(ui->toolButton_LightConfig, LightsConfigPage);
    m_mainPageButtonGroup->addButton(ui->toolButton_Performance, PerformancePage);
    m_mainPageButtonGroup->addButton(ui->toolButton_TriggerSetting, TriggerSettingPage);
    // setChecked emits no clicked signal, so m_currentMainPage stays -1 until the first real
    // click.
    ui->toolButton_CustomKey->setChecked(true);
    connect(m_mainPageButtonGroup, &QButtonGroup::idClicked, this,
            &DDevicePage::onCurIndexChangedMainPage);

    // All six main-page buttons start with their default icons and none selected.
    resetMainPageButtons();
    ui->label_Charging->hide();
    m_chargingStep = 0;
    m_chargingTimer = new QTimer(this);
    m_chargingTimer->setObjectName(QStringLiteral("chargingAnimationTimer"));
    // 50 ms is the frame interval of the battery gauge animation. The timer is only created and
    // connected here; the constructor does not start it.
    m_chargingTimer->setInterval(50);
    connect(m_chargingTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    // Sender and receiver share the GUI thread, so emitting the signal runs
    // onMacroListHaveChangedSendToDevice directly.
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    // The shared state's magnetic-switch queries and calibration replies are relayed to the page's
    // slots.
    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigQueryDynamicDisplaySensitivityNum, this,
            &DDevicePage::onQueryDynamicDisplaySensitivityNum);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationPoint);
    connect(data, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationStatusBack);
    connect(data, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, this,
            &DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack);

    // The first enumeration runs once the main window is up.
    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage()
{
    // Runs before ui and the light engine are deleted, because closing touches both.
    closeAllDevices();
    delete m_lightDealMain;
    delete ui;
}

void DDevicePage::initSubPages()
{
    // Parented to its stack page and added to that page's layout, so it is deleted with ui's
    // widgets.
    m_customKeysPage = new DCustomKeysPage(ui->page_CustomKeys);
    ui->page_CustomKeys->layout()->addWidget(m_customKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(m_customKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_customKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading);
    connect(m_customKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigInteractLightsPointXY, this,
            &DDevicePage::onInteractLightsPointXY);
}

void DDevicePage::buildFeaturePages()
{
    // The null check makes the build happen only once, whether the deferred call or an accessor
    // comes first.
    if (m_lightsConfigPage)
        return;
    // Each page is parented to its stack page and added to its layout, as the key-assignment page
    // is.
    m_lightsConfigPage = new DLightsConfigPage(ui->page_LightsConfig);
    ui->page_LightsConfig->layout()->addWidget(m_lightsConfigPage);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_KB);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_Side);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged, this,
            &DDevicePage::onLightConfigHaveChanged);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);

    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigSomeMessageTip_PerformancePage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_performancePage, &DPerformancePage::sigSetCurrentGamePadModeIndex, this,
            &DDevicePage::onSetCurrentGamePadModeIndex);

    m_triggerSettingPage = new DTriggerSettingPage(ui->page_TriggerSetting);
    ui->page_TriggerSetting->layout()->addWidget(m_triggerSettingPage);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this,
            &DDevicePage::onMagnetsKeysApplyConfig);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &DDevicePage::onMagnetsKeyboardDefaultSensitivity);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this,
            &DDevicePage::onKeyAntiShakeCurrentNum);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this,
            &DDevicePage::onKeyRateOfReturnCurrentNum);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigCalibrationMode, this, &DDevicePage::onCalibrationMode);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &DDevicePage::onKeyCalibrationStartRuning);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigAllKeysCalibrationMode, this,
            &DDevicePage::onAllKeysCalibrationMode);

    // Built after the window's theme pass: each takes the theme of now.
    m_lightsConfigPage->updateAppTheme();
    m_performancePage->updateAppTheme();
    m_triggerSettingPage->updateAppTheme();
}

DLightsConfigPage *DDevicePage::lightsConfigPage()
{
    // Each accessor builds the pages first, so callers get a page even before the deferred build
    // has run.
    buildFeaturePages();
    return m_lightsConfigPage;
}

DPerformancePage *DDevicePage::performancePage()
{
    buildFeaturePages();
    return m_performancePage;
}

DTriggerSettingPage *DDevicePage::triggerSettingPage()
{
    buildFeaturePages();
    return m_triggerSettingPage;
}

QString DDevicePage::companyLinkRichText(const QString &color) const
{
    // QString::arg with three strings fills %1 with the link (in both the href and the visible
    // text), %2 with the colour and %3 with the font family.
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                          "color:rgb(%2);\">%1</span>")
        .arg(m_companyLink, color, QString::fromLatin1(kLinkFontFamily));
}

QPoint DDevicePage::noticePoint() const
{
    // x is the page's centre and y sits 60 px above the bottom widget: a right frame 700 px high
    // with a 100 px bottom widget gives y = 540.
    QPoint point(rect().center().x(), ui->frame_Right->height() - ui->widget_RightBottom->height() - 60);
    // While the all-keys calibration runs its instruction stays readable: a
    // notice that would cover it is shown just above it.
    QWidget *tip = ui->widget_MoveTip;
    if (tip->isVisible()) {
        const QRect tipRect(tip->mapTo(this, QPoint(0, 0)), tip->size());
        // Before the first showing, the notice's minimum height can be below its real height, so
        // at least kNoticeHeight is assumed.
        const int half = qMax(m_notice->minimumHeight(), kNoticeHeight) / 2;
        const int gap = 6;
        // Moves the notice when its band [y-half-gap, y+half+gap] overlaps the tip. Example:
        // y=540, half=20, tip from 550 to 600: 566>550 and 514<600, so y becomes 550-20-6=524.
        if (point.y() + half + gap > tipRect.top() && point.y() - half - gap < tipRect.bottom())
            point.setY(tipRect.top() - half - gap);
    }
    return point;
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    m_notice->showNotice(strTip, noticePoint());
}

// Restores the default icon and text of all six buttons and deselects them;
// markCurrentMainPageButton then reselects the current one.
void DDevicePage::resetMainPageButtons()
{
    ui->toolButton_CustomKey->setIconAndText(QStringLiteral("pictures:customMadeDef.png"), QObject::tr("Key Custom"));
    ui->toolButton_TriggerSetting->setIconAndText(QStringLiteral("pictures:triggerSettingDef.png"),
                                                  QObject::tr("Trigger Setting"));
    ui->toolButton_SeniorKey->setIconAndText(QStringLiteral("pictures:SeniorKeyDef.png"), QObject::tr("Senior Keys"));
    ui->toolButton_LightConfig->setIconAndText(QStringLiteral("pictures:ledDef.png"), QObject::tr("Light Setting"));
    ui->toolButton_Performance->setIconAndText(QStringLiteral("pictures:performanceDef.png"),
                                               QObject::tr("Performance"));
    ui->toolButton_MacroDialog->setIconAndText(QStringLiteral("pictures:macroDef.png"), QObject::tr("Macro"));
    const QList<CustomButton *> buttons = {ui->toolButton_CustomKey,  ui->toolButton_TriggerSetting,
                                           ui->toolButton_SeniorKey,  ui->toolButton_LightConfig,
                                           ui->toolButton_Performance, ui->toolButton_MacroDialog};
    for (CustomButton *button : buttons)
        button->setSelected(false);
}

void DDevicePage::markCurrentMainPageButton()
{
    // MacroPage and the initial -1 match no case, so no button stays selected for them.
    switch (m_currentMainPage) {
    case CustomKeysPage: ui->toolButton_CustomKey->setSelected(true); break;
    case LightsConfigPage: ui->toolButton_LightConfig->setSelected(true); break;
    case PerformancePage: ui->toolButton_Performance->setSelected(true); break;
    case TriggerSettingPage: ui->toolButton_TriggerSetting->setSelected(true); break;
    default: break;
    }
}

void DDevicePage::clearDeviceList()
{
    QLayout *strip = ui->verticalLayout_17;
    // Stops at one item: the strip's last layout item is kept while every item before it is
    // removed from the front.
    while (strip->count() > 1) {
        QLayoutItem *item = strip->takeAt(0);
        if (QWidget *widget = item->widget()) {
            // Detached at once so the strip no longer shows it; deleteLater frees it in the event
            // loop, so an item whose own signal started the clear is not destroyed inside its
            // call.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // Frees only the layout item wrapper; the widget was handled above.
        delete item;
    }
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // Without a shown keyboard the page keeps its state and only a notice may appear.
    if (!m_currentKeyboardLink) {
        // The page without a keyboard says so already; a notice over its
        // picture would say it twice.
        if (ui->stackedWidget_3->currentWidget() != ui->page_TipShow)
            onEveryPageBackTip(QObject::tr("Device not connected"));
        return;
    }

    // The trigger page hides frames 4 and 5 and reserves 182 px on the right of frame 2; the other
    // pages restore them.
    if (selIndex == TriggerSettingPage) {
        ui->frame_4->hide();
        ui->frame_5->hide();
        ui->frame_2->setContentsMargins(9, 0, 182, 0);
    } else {
        ui->frame_4->show();
        ui->frame_5->show();
        ui->frame_2->setContentsMargins(9, 0, 0, 0);
    }

    DDataManager *data = DDataManager::getInstance();
    // A running key calibration keeps the trigger page: its button is checked again and the switch
    // stops here, after the frame changes above have already run.
    if (m_currentMainPage == TriggerSettingPage && data->isKeyCalibrationMode()) {
        ui->toolButton_TriggerSetting->setChecked(true);
        onEveryPageBackTip(QObject::tr("Key calibration in progress, please wait a moment"));
        return;
    }

    // Sent only when the trigger page is really left with an interface open; a negative write
    // result is logged and the switch goes on.
    if (m_currentMainPage == TriggerSettingPage && selIndex != TriggerSettingPage && m_currentHidInterface) {
        // Tell the keyboard the trigger page is left.
        HidReportBuff report(0x29, 0x00, 0x18);
        report[6] = 3;
        if (m_currentHidInterface->writeHidCmd(report.constData()) < 0)
            qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 11";
        else
            qDebug() << "USB serial port [Write Sensitivity-data] Successful ...";
    }

    // -1 clears the light mode and the calibration key cell, so the new page starts with no key
    // picked.
    m_keyboardLightMode = -1;
    m_currentMainPage = selIndex;
    keySelectFrame *keyLayer = data->currentKeySelectFrame();
    if (keyLayer)
        keyLayer->setCalibrationShowMode(false);
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;

    // Both view layers exist only once a keyboard view has been built; until then only the key
    // buttons and the stack change.
    if (m_hidDeviceJoinFrame && m_dragShowArea) {
        if (selIndex == LightsConfigPage) {
            m_hidDeviceJoinFrame->lower();
            m_dragShowArea->raise();
            m_dragShowArea->show();
            m_hidDeviceJoinFrame->setLightShowMode(true);
            if (keyLayer)
                keyLayer->setSideLightsVisible(true);
        } else {
            m_dragShowArea->lower();
            m_hidDeviceJoinFrame->raise();
            m_hidDeviceJoinFrame->show();
            m_hidDeviceJoinFrame->setLightShowMode(false);
            if (keyLayer) {
                keyLayer->setSideLightsVisible(false);
                keyLayer->setKeysHoverEnabled(true);
            }
        }
        // The trigger page overrides the else branch: the drag area is raised above the join frame
        // again, shown, and its dragging enabled.
        if (selIndex == TriggerSettingPage) {
            m_dragShowArea->raise();
            m_dragShowArea->show();
            m_hidDeviceJoinFrame->setLightShowMode(true);
            m_dragShowArea->setDragEnabled(true);
            if (keyLayer) {
                keyLayer->setSideLightsVisible(false);
                keyLayer->setKeysHoverEnabled(true);
            }
        }
    }

    const QList<keyboardButCustom *> keys = data->keyButtonList();
    if (selIndex == TriggerSettingPage) {
        for (keyboardButCustom *key : keys) {
            if (!key)
                continue;
            // On the trigger page each key shows its travel in place of its light colour, which is
            // set to fully transparent.
            key->setTravelShow(true);
            key->setLightColorShow(false);
            key->setLightColor(QColor(0, 0, 0, 0));
        }
    } else {
        for (keyboardButCustom *key : keys) {
            if (key)
                key->setTravelShow(false);
        }
    }

    // Any calibration display ends on every switch; the accessor builds the trigger page if it is
    // still missing.
    triggerSettingPage()->exitCalibrationMode();
    resetMainPageButtons();

    // Each case shows its stack page and reloads that page from the shown keyboard's data; the
    // accessors build the deferred pages first.
    switch (selIndex) {
    case CustomKeysPage:
        ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
        m_customKeysPage->initCustomKeysStatus(m_currentLayerIndex);
        ui->label_ChangModeTest->setText(QStringLiteral("CustomKeys"));
        break;
    case LightsConfigPage:
        ui->stackedWidget->setCurrentWidget(ui->page_LightsConfig);
        lightsConfigPage()->reloadLightConfig();
        ui->label_ChangModeTest->setText(QStringLiteral("LightsConfig"));
        break;
    case PerformancePage:
        ui->stackedWidget->setCurrentWidget(ui->page_Performance);
        performancePage()->loadPerformanceInfo();
        ui->label_ChangModeTest->setText(QStringLiteral("Performance"));
        break;
    // The macro page has no stack page here: only the signal is emitted and the stack keeps its
    // page.
    case MacroPage:
        emit sigShowMacroPage();
        break;
    case TriggerSettingPage:
        ui->stackedWidget->setCurrentWidget(ui->page_TriggerSetting);
        triggerSettingPage()->initTriggerSettingData();
        ui->label_ChangModeTest->setText(QStringLiteral("TriggerSetting"));
        break;
    default:
        break;
    }
    // Runs after resetMainPageButtons above, so exactly the new page's button ends up selected.
    markCurrentMainPageButton();

    qDebug() << "Operate changed:" << ui->label_ChangModeTest->text();
}

void DDevicePage::stopBeforeClose()
{
    // The engine is stopped only while a keyboard or side-light preview runs.
    if (m_lightDealMain->isKeyboardPreviewRunning() || m_lightDealMain->isSidePreviewRunning())
        stopLightEngine();
}

void DDevicePage::closeAllDevices()
{
    // The light engine lets the keyboard run its own light again first,
    // whichever way the application ends.
    stopBeforeClose();
    // Every sequence ends where it is, then every I/O thread is joined.
    m_openSequence->abort();
    m_keyTravelReader->abort();
    m_isOpeningDevice = false;
    m_onboardDownloader->cancel();
    // The engine and the lighting page give up the interface before m_roster->closeAll() at the
    // end closes the links.
    m_lightDealMain->setHidInterface(nullptr);
    // A page not built yet holds no keyboard.
    if (m_lightsConfigPage)
        m_lightsConfigPage->setHidInterface(nullptr);
    // The shown item, link and interface are cleared, and the gauge stops charging, so the page
    // shows no keyboard afterwards.
    m_currentHidItem = nullptr;
    setShownKeyboardLink(nullptr);
    m_currentHidInterface = nullptr;
    setShownKeyboardCharging(false);
    m_roster->closeAll();
}

// ---- slots whose work belongs to the device status, magnetic-switch and
// coordination code of the page ---------------------------------------------

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    // Choosing the layer already shown does nothing.
    if (pageIndex == m_currentLayerIndex)
        return;
    // Refused with no link, no profile file, a running download or running device work; the notice
    // appears only when a keyboard is shown.
    if (!m_currentKeyboardLink || !m_profileFiles.hasProfileFile() || isDownloadRunning() || isDeviceWorkRunning()) {
        // The layer shown stays: the layer buttons say so again.
        m_customKeysPage->initCustomKeysStatus(m_currentLayerIndex);
        if (m_currentKeyboardLink)
            m_notice->showNotice(QObject::tr("The keyboard is busy, please try again"), noticePoint());
        return;
    }
    // Layer 0 selects the default-layer file and any other index the Fn-layer file: pageIndex 1
    // gives FnLayer.
    const QByteArray path =
        m_profileFiles.filePath(pageIndex == 0 ? ProfileFolder::DefaultLayer : ProfileFolder::FnLayer);
    // When the path cannot be set, the layer index stays and no profile is reloaded.
    if (!m_profileFiles.setXmlProfilePath(path))
        return;
    m_currentLayerIndex = pageIndex;
    qDebug() << "Operate changed Start [CustomKeys->DefaultLayerAndFnLayerSwitch] 0Default 1Fn:" << pageIndex;

    DDataManager *data = DDataManager::getInstance();
    if (data->isMagneticKeyboard()) {
        // On a magnetic keyboard the heavy-press layer is on only for layer 0.
        data->setHeavyPressLayerEnabled(pageIndex == 0);
        m_customKeysPage->setLightHeavySelectVisible(pageIndex);
    }
    // Runs after the path switch, so it loads the keys and lights of the new layer's file.
    loadProfileKeyAndLightInfo();
    // Keys that only the default layer may change are drawn as fixed on the Fn layer.
    for (const QPair<int, int> &position : m_currentKeyboardLink->customKeyPosList()) {
        // Positions outside the 6x22 grid are skipped: (6, 0) or (2, 22) never index
        // m_keyButtonGrid.
        if (position.first < 0 || position.first >= 6 || position.second < 0 || position.second >= 22)
            continue;
        if (keyboardButCustom *key = m_keyButtonGrid[position.first][position.second])
            key->setEditable(pageIndex == 0);
    }
    qDebug() << "Operate changed Over [CustomKeys->DefaultLayerAndFnLayerSwitch]";
}

bool DDevicePage::isDownloadRunning() const
{
    // False before the downloader exists as well as while it is idle.
    return m_onboardDownloader && m_onboardDownloader->isRunning();
}

void DDevicePage::onTheKeyboardIntoDownloading()
{
    if (isDeviceWorkRunning()) {
        // The keyboard list or an open sequence is talking to the keyboards:
        // a download now would mix its reports with theirs.
        m_customKeysPage->stopDownloadingAnimation();
        m_notice->showNotice(QObject::tr("The keyboard is busy, please try again"), noticePoint());
        return;
    }
    // The download uses the folder of the current XML profile file, or an empty string when there
    // is no profile file.
    const QString profileFolder = m_profileFiles.hasProfileFile()
        ? QFileInfo(QFile::decodeName(m_profileFiles.xmlProfilePath())).path()
        : QString();
    // A second request leaves the running download's busy state alone; the
    // outcome is told when the download finishes.
    m_onboardDownloader->download(m_currentKeyboardLink, profileFolder);
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    m_onboardDownloader->onRuningOnboard0x19Cmd();
}

// Neither the keyboard's own 0x18 report, its download status nor a 0x0B
// count is waited for by the download.
void DDevicePage::onRuningOnboard0x18Cmd() {}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    Q_UNUSED(statusNun);
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum);
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    // setChecked emits no clicked signal, so onCurIndexChangedMainPage does not run and
    // m_currentMainPage keeps its value.
    ui->toolButton_CustomKey->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
}

void DDevicePage::onKeyboardKeyPressed(int usage)
{
    // value() gives nullptr for a usage with no key button, and the press is then ignored.
    const keyboardButCustom *key = DDataManager::getInstance()->keyButtonMap().value(usage);
    if (!key)
        return;
    // The frames due before the press are computed without it.
    m_lightDealMain->runDueFrames();
    CLumtarHid_keyClickedSendXY(key->gridRow(), key->gridColumn());
    // Behind a receiver the keyboard also hears of the press (compact report).
    if (LightModeTable::isKeyPressReactive(m_lightDealMain->keyboardMode()))
        m_lightDealMain->setInteractLightPoint(key->gridRow(), key->gridColumn());
}

void DDevicePage::onLickActivited(QString link)
{
    Q_UNUSED(link);
    // The activated href is ignored; the stored link is opened, parsed in tolerant mode.
    StartedPrograms::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    qDebug() << "Operate changed:" << "MacroDialog";
    // The key page's light interaction hook is switched off before the macro page shows.
    m_customKeysPage->setLightInteractionHook(false, 0);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    qDebug() << "Operate changed:" << "SeniorKeyDialog";
    emit sigShowSeniorKeysPage();
}

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    // The limits compare the label, whatever rounding the factor carries.
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    m_zoomFactor += 0.1f;
    m_zoomLimit = m_zoomFactor;
    ui->label_Multiple->setText(QString::number(m_zoomFactor, 'f', 1));
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setZoom(m_zoomFactor);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    // Lower limit of 1.0, compared on the label as in the zoom-in slot.
    if (ui->label_Multiple->text() == QLatin1String("1.0"))
        return;
    m_zoomFactor -= 0.1f;
    m_zoomLimit = m_zoomFactor;
    ui->label_Multiple->setText(QString::number(m_zoomFactor, 'f', 1));
    // The view follows the zoom only once the join frame exists; the label and factor change
    // either way.
    if (m_hidDeviceJoinFrame)
        m_hidDeviceJoinFrame->setZoom(m_zoomFactor);
}
