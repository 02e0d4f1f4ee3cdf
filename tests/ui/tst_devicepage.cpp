// The device page as the main window hosts it: its form at start, the
// main-page switch (button ids are not stack indices), and the theme and
// language refresh reaching its own widgets and every feature page.
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/SimReportLog.h"
#include "support/TempHome.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/trigger/DPerformancePage.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"

class tst_DevicePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAtStart();
    void clickWithoutDeviceOnlyTellsSo();
    void mainPageSwitch_data();
    void mainPageSwitch();
    void leavingTriggerPageRefusedWhileCalibrating();
    void themeRefreshReachesEveryPage_data();
    void themeRefreshReachesEveryPage();
    void languageRefresh_data();
    void languageRefresh();
    void clearDeviceListKeepsTheStretch();
    void leavingTriggerPageTellsTheKeyboardOnce();
    void lightingKeepsNoInterfaceThatWent();

private:
    // Looks a widget up by object name and stops the whole run with qFatal when it is missing, so
    // no caller ever gets null. A renamed widget in the form therefore fails loudly at the lookup
    // instead of crashing at a later dereference.
    template <typename T> static T *child(QWidget *page, const char *name)
    {
        T *w = page->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
    // A shown keyboard, as far as the switch looks at it: a link that was
    // never opened.
    void pretendDeviceShown(DDevicePage &page) { page.m_currentKeyboardLink = &m_idleLink; }
    DDeviceKeyboardLink m_idleLink;
    static QStringList shownNotices(const DDevicePage &page);
};

// Collects only notices that are visible, so notices built earlier and hidden again do not count.
// The list is empty when no notice shows.
QStringList tst_DevicePage::shownNotices(const DDevicePage &page)
{
    QStringList texts;
    for (const CbNotice *notice : page.findChildren<CbNotice *>())
        if (notice->isVisible())
            texts << notice->text();
    return texts;
}

void tst_DevicePage::initTestCase()
{
    // The data manager singleton is created before any page and outlives them all, which is why
    // init resets its state before each case.
    DDataManager::getInstance();
    // The HID library must report 0 here, or no case runs.
    QCOMPARE(CLumtarHid_Init(), 0);
}

void tst_DevicePage::init()
{
    // A case that turns calibration on would otherwise block the page switches of every later
    // case. Mode -1 is the "no gamepad" state of languageRefresh_data.
    DDataManager::getInstance()->setKeyCalibrationMode(false);
    DDataManager::getInstance()->setGamePadMode(-1);
}

void tst_DevicePage::formAtStart()
{
    DDevicePage page;
    page.show();
    // While no keyboard is shown, this outer stack shows the tip page instead of the keyboard's
    // pages.
    auto *stack = child<QStackedWidget>(&page, "stackedWidget_3");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_TipShow"));
    QCOMPARE(child<QLabel>(&page, "label_Tip")->text(), QStringLiteral("Device not connected"));
    QCOMPARE(child<QLabel>(&page, "label")->text(), QStringLiteral("Device List"));
    for (const char *name : {"pushButton_Test", "pushButton_ChangModeTest", "label_ChangModeTest", "label_Multiple",
                             "pushButton_MoreBig", "pushButton_MoreSmall"})
        QVERIFY2(!child<QWidget>(&page, name)->isVisible(), name);

    // Each feature page is a child of its own stack page, in stack order.
    // The page shown at start is built with the window; the others follow
    // in the first turn of the event loop, the window on the screen by then.
    auto *features = child<QStackedWidget>(&page, "stackedWidget");
    // Four stack pages, while the button ids below run 0, 1, 2 and 4.
    QCOMPARE(features->count(), 4);
    QVERIFY(features->widget(0)->findChild<DCustomKeysPage *>());
    // Checked before any event has been processed: the lighting page must not exist yet, and the
    // next line retries until it does.
    QVERIFY(!features->widget(1)->findChild<DLightsConfigPage *>());
    LUMTAR_TRY_VERIFY(features->widget(1)->findChild<DLightsConfigPage *>());
    QVERIFY(features->widget(2)->findChild<DPerformancePage *>());
    QVERIFY(features->widget(3)->findChild<DTriggerSettingPage *>());

    // Ids of the group; the macro and advanced-key buttons are outside it.
    auto *group = page.findChild<QButtonGroup *>();
    QVERIFY(group);
    QCOMPARE(group->id(child<QAbstractButton>(&page, "toolButton_CustomKey")), 0);
    QCOMPARE(group->id(child<QAbstractButton>(&page, "toolButton_LightConfig")), 1);
    QCOMPARE(group->id(child<QAbstractButton>(&page, "toolButton_Performance")), 2);
    // The trigger button's id is 4 although its stack page is index 3; no button in the group has
    // id 3.
    QCOMPARE(group->id(child<QAbstractButton>(&page, "toolButton_TriggerSetting")), 4);
    QCOMPARE(group->id(child<QAbstractButton>(&page, "toolButton_MacroDialog")), -1);
    QCOMPARE(group->id(child<QAbstractButton>(&page, "toolButton_SeniorKey")), -1);
    QVERIFY(child<QAbstractButton>(&page, "toolButton_CustomKey")->isChecked());
    QCOMPARE(child<CustomButton>(&page, "toolButton_LightConfig")->caption(), QStringLiteral("Light Setting"));
}

void tst_DevicePage::clickWithoutDeviceOnlyTellsSo()
{
    DDevicePage page;
    page.resize(1517, 869);
    page.show();
    auto *features = child<QStackedWidget>(&page, "stackedWidget");
    auto *light = child<QAbstractButton>(&page, "toolButton_LightConfig");
    // With no keyboard shown, the click checks the button (see the last check) but neither the
    // feature stack nor the current main page moves.
    QTest::mouseClick(light, Qt::LeftButton);
    // The page without a keyboard tells it; no notice repeats it over its picture.
    QVERIFY(shownNotices(page).isEmpty());
    QVERIFY(child<QLabel>(&page, "label_Tip")->isVisible());
    QCOMPARE(child<QLabel>(&page, "label_Tip")->text(), QStringLiteral("Device not connected"));
    QCOMPARE(features->currentIndex(), 0);
    QCOMPARE(child<QStackedWidget>(&page, "stackedWidget_3")->currentWidget()->objectName(),
             QStringLiteral("page_TipShow"));
    // -1 means no main page has been chosen yet.
    QCOMPARE(page.currentMainPage(), -1);
    QVERIFY(light->isChecked());
}

void tst_DevicePage::mainPageSwitch_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("stackPage");
    QTest::addColumn<QString>("selectedButton");
    QTest::addColumn<bool>("profileBoxShown");
    QTest::addColumn<bool>("macroOpened");
    // Id 3 has no button in the group: it only emits sigShowMacroPage and leaves the stack on the
    // page it came from, here the performance page set up in the test. An empty button name
    // matches no button, so every button must be unselected. Only the trigger page hides the
    // profile box.
    QTest::newRow("key custom") << 0 << "page_CustomKeys" << "toolButton_CustomKey" << true << false;
    QTest::newRow("lighting") << 1 << "page_LightsConfig" << "toolButton_LightConfig" << true << false;
    QTest::newRow("performance") << 2 << "page_Performance" << "toolButton_Performance" << true << false;
    QTest::newRow("macro") << 3 << "page_Performance" << "" << true << true;
    QTest::newRow("trigger") << 4 << "page_TriggerSetting" << "toolButton_TriggerSetting" << false << false;
}

void tst_DevicePage::mainPageSwitch()
{
    QFETCH(int, id);
    QFETCH(QString, stackPage);
    QFETCH(QString, selectedButton);
    QFETCH(bool, profileBoxShown);
    QFETCH(bool, macroOpened);

    DDevicePage page;
    page.show();
    pretendDeviceShown(page);
    auto *features = child<QStackedWidget>(&page, "stackedWidget");
    page.onCurIndexChangedMainPage(2); // start from a page that is none of the others
    // The spy starts after the first switch, so it counts only the switch under test.
    QSignalSpy macro(&page, &DDevicePage::sigShowMacroPage);

    page.onCurIndexChangedMainPage(id);

    QCOMPARE(features->currentWidget()->objectName(), stackPage);
    QCOMPARE(macro.count(), macroOpened ? 1 : 0);
    QCOMPARE(page.currentMainPage(), id);
    // isHidden looks at the frame's own hidden flag, so the check does not depend on whether its
    // parents are visible.
    QCOMPARE(!child<QWidget>(&page, "frame_4")->isHidden(), profileBoxShown);
    QCOMPARE(!child<QWidget>(&page, "frame_5")->isHidden(), profileBoxShown);
    // Without the profile box, frame_2 gets a right margin of 182 pixels; with it, 0.
    QCOMPARE(child<QWidget>(&page, "frame_2")->contentsMargins().right(), profileBoxShown ? 0 : 182);
    // Exactly one strip button, the expected one, may be selected; with the macro row's empty
    // name, none.
    for (CustomButton *button : child<QWidget>(&page, "frame_11")->findChildren<CustomButton *>())
        QCOMPARE(button->isSelected(), button->objectName() == selectedButton);
}

void tst_DevicePage::leavingTriggerPageRefusedWhileCalibrating()
{
    DDevicePage page;
    page.resize(1517, 869);
    page.show();
    pretendDeviceShown(page);
    auto *features = child<QStackedWidget>(&page, "stackedWidget");
    page.onCurIndexChangedMainPage(4);
    // Calibration starts only after the trigger page is shown, so the click below is an attempt to
    // leave it.
    DDataManager::getInstance()->setKeyCalibrationMode(true);

    QTest::mouseClick(child<QAbstractButton>(&page, "toolButton_CustomKey"), Qt::LeftButton);

    QCOMPARE(features->currentWidget()->objectName(), QStringLiteral("page_TriggerSetting"));
    QCOMPARE(page.currentMainPage(), 4);
    QVERIFY(child<QAbstractButton>(&page, "toolButton_TriggerSetting")->isChecked());
    // The refused switch shows exactly one visible notice with this text.
    QCOMPARE(shownNotices(page), QStringList{QStringLiteral("Key calibration in progress, please wait a moment")});

    // Once calibration is over the switch goes through and leaves it off.
    DDataManager::getInstance()->setKeyCalibrationMode(false);
    page.onCurIndexChangedMainPage(0);
    QCOMPARE(features->currentWidget()->objectName(), QStringLiteral("page_CustomKeys"));
}

void tst_DevicePage::themeRefreshReachesEveryPage_data()
{
    QTest::addColumn<int>("theme");
    // Rows pass the theme numbers 0 to 4; the names only label the rows.
    const char *names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i;
}

void tst_DevicePage::themeRefreshReachesEveryPage()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    // The theme is loaded before the page is built, and its colours are copied out for the
    // comparisons below.
    data->loadThemeConfig(theme);
    const ThemeColor colors = data->themeColor();

    DDevicePage page;
    page.show();
    // The loop below dereferences each feature page that findChild returns, so the pages must
    // exist before the refresh.
    LUMTAR_TRY_VERIFY(page.findChild<DTriggerSettingPage *>());
    // Taken before the refresh, for the check that the strip has not changed yet.
    const QString scrollBefore = child<QWidget>(&page, "widget_4")->styleSheet();
    page.updateAppTheme();

    const QString background = QStringLiteral("rgb(%1)").arg(colors.DeviceRightBgColor);
    for (QWidget *feature : QList<QWidget *>{page.findChild<DCustomKeysPage *>(), page.findChild<DLightsConfigPage *>(),
                                              page.findChild<DPerformancePage *>(),
                                              page.findChild<DTriggerSettingPage *>()})
        QVERIFY2(feature->styleSheet().contains(background), qPrintable(feature->objectName()));
    QVERIFY(child<QWidget>(&page, "frame_Right")->styleSheet().contains(background));
    QVERIFY(child<QWidget>(&page, "label_Tip")->styleSheet().contains(colors.TextCheckedColor));
    // The link label carries the colour inside its text, not in a style sheet.
    QVERIFY(child<QLabel>(&page, "label_Url")->text().contains(QStringLiteral("rgb(%1)").arg(colors.TextCheckedColor)));

    // The strip's scroll bar follows later, not at once.
    auto *strip = child<QWidget>(&page, "widget_4");
    // This must run before anything processes events, since the retry below lets the delayed
    // change arrive.
    QCOMPARE(strip->styleSheet(), scrollBefore);
    LUMTAR_TRY_VERIFY(strip->styleSheet().contains(colors.AllScrollBarColorDef));
}

void tst_DevicePage::languageRefresh_data()
{
    QTest::addColumn<int>("gamePadMode");
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<QString>("label");
    // Mode -1 hides the frame and leaves the label empty; mode 0 also hides the frame but still
    // writes a label; modes 1 and 2 show the frame.
    QTest::newRow("no gamepad") << -1 << false << "";
    QTest::newRow("gamepad off") << 0 << false << "GamePad Disable";
    QTest::newRow("Xbox360") << 1 << true << "GamePad Xbox360";
    QTest::newRow("Classical") << 2 << true << "GamePad Classical";
}

void tst_DevicePage::languageRefresh()
{
    QFETCH(int, gamePadMode);
    QFETCH(bool, frameShown);
    QFETCH(QString, label);

    DDevicePage page;
    page.show();
    pretendDeviceShown(page);
    // Lighting is shown so the check after the refresh can tell a kept selection from the default
    // custom-key button.
    page.onCurIndexChangedMainPage(1);
    // Stale texts prove that the refresh writes these labels again rather than leaving them.
    child<QLabel>(&page, "label_Tip")->setText(QStringLiteral("stale"));
    child<QLabel>(&page, "label")->setText(QStringLiteral("stale"));
    // The mode is set after the page was built, so only updateAllUI can pick it up.
    DDataManager::getInstance()->setGamePadMode(gamePadMode);

    page.updateAllUI();

    QCOMPARE(child<QLabel>(&page, "label_Tip")->text(), QStringLiteral("Device not connected"));
    QCOMPARE(child<QLabel>(&page, "label")->text(), QStringLiteral("Device List"));
    QCOMPARE(!child<QWidget>(&page, "frame_10")->isHidden(), frameShown);
    QCOMPARE(child<QLabel>(&page, "label_GamePadMode")->text(), label);
    // The captions come back and the shown page's button stays marked.
    auto *light = child<CustomButton>(&page, "toolButton_LightConfig");
    QCOMPARE(light->caption(), QStringLiteral("Light Setting"));
    QVERIFY(light->isSelected());
    QVERIFY(!child<CustomButton>(&page, "toolButton_CustomKey")->isSelected());
}

void tst_DevicePage::clearDeviceListKeepsTheStretch()
{
    DDevicePage page;
    auto *layout = qobject_cast<QVBoxLayout *>(child<QWidget>(&page, "scrollAreaWidgetContents_2")->layout());
    QVERIFY(layout);
    // At start the list layout holds only its stretch, which is checked as a spacer item after the
    // clear.
    QCOMPARE(layout->count(), 1);
    QList<QPointer<QLabel>> items;
    for (int i = 0; i < 3; ++i) {
        auto *item = new QLabel(QStringLiteral("item %1").arg(i));
        items << item;
        // Each label goes in before the last item, so the stretch stays at the end; insertWidget
        // makes the list's widget its parent.
        layout->insertWidget(layout->count() - 1, item);
    }
    // The labels must leave the layout and lose their parent without being deleted at once: the
    // QPointers are still set.
    page.clearDeviceList();
    QCOMPARE(layout->count(), 1);
    QVERIFY(layout->itemAt(0)->spacerItem());
    for (const QPointer<QLabel> &item : items)
        QVERIFY(item && !item->parent());
    // Delivering the deferred deletions destroys the labels, which shows that the clear scheduled
    // them for deletion rather than leaking them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QLabel> &item : items)
        QVERIFY(!item);
}

void tst_DevicePage::leavingTriggerPageTellsTheKeyboardOnce()
{
    // An empty path means the simulator could not plug the keyboard.
    const std::string path = lumtar::sim::SimController::instance().plug("LT108HE");
    QVERIFY(!path.empty());
    MainHidInterFace io(0, QStringLiteral("LT108HE"));
    // openHid returns 0 on success.
    QCOMPARE(io.openHid(QString::fromStdString(path)), 0);
    // The keyboard's replies are not looked at here; their copies are freed.
    connect(&io, &MainHidInterFace::sigHidDataArrived, this,
            [](unsigned char *data, int, int) { MainHidInterFace::takeReport(data); });
    connect(&io, &MainHidInterFace::sigHidSnGetOver, this,
            [](unsigned char *data, QString) { MainHidInterFace::takeReport(data); });
    io.start();

    DDevicePage page;
    // The page is never shown; the pretended link and the real interface are all the switch needs
    // to send the keyboard its commands.
    pretendDeviceShown(page);
    page.m_currentHidInterface = &io;
    // Only the leave command (0x29 sub-command 3): showing the trigger page
    // sends queries of its own.
    auto leaveCommands = [&] {
        int count = 0;
        for (const QByteArray &r : SimReportLog::all(path))
            if (r.size() > 6 && quint8(r.at(1)) == 0x29 && quint8(r.at(6)) == 3)
                ++count;
        return count;
    };
    // Built from offset and value pairs; the log must hold this whole report, not only the two
    // bytes that are counted.
    const QByteArray expected = SimReportLog::report({{0, 0x01}, {1, 0x29}, {5, 0x18}, {6, 3}});

    // Reaching 4 twice in a row is not a leave; only the switch from 4 to 1 is, so exactly one
    // leave command is expected.
    page.onCurIndexChangedMainPage(0);
    page.onCurIndexChangedMainPage(4);
    page.onCurIndexChangedMainPage(4);
    page.onCurIndexChangedMainPage(1);
    LUMTAR_TRY_COMPARE(leaveCommands(), 1);
    QVERIFY(SimReportLog::all(path).contains(expected));
    page.onCurIndexChangedMainPage(2);
    page.onCurIndexChangedMainPage(0);
    // Switches that never touch the trigger page are given time to send anything stray; a retrying
    // compare would pass at once.
    QTest::qWait(100);
    QCOMPARE(leaveCommands(), 1);

    // The page drops its pointer before the interface closes.
    page.m_currentHidInterface = nullptr;
    io.closeHid();
    // Delivers the queued slot calls whose context is this test object, so reports still waiting
    // in the queue reach takeReport.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The next case then starts with no simulated keyboard.
    lumtar::sim::SimController::instance().unplugAll();
}

void tst_DevicePage::lightingKeepsNoInterfaceThatWent()
{
    // The interface goes with its keyboard's link; the lighting engine and
    // the lighting page must not keep using it.
    lightDealMain engine;
    DLightsConfigPage lighting;
    auto *io = new MainHidInterFace(0, QStringLiteral("LT108HE"));
    engine.setHidInterface(io);
    lighting.setHidInterface(io);
    QCOMPARE(engine.hidInterface(), io);
    QCOMPARE(lighting.hidInterface(), io);
    // After the delete both getters must return null rather than the old address.
    delete io;
    QVERIFY(!engine.hidInterface());
    QVERIFY(!lighting.hidInterface());
}

int main(int argc, char **argv)
{
    // Built before the application and destroyed after it, so the temporary home spans the
    // application's whole lifetime.
    TempHome home;
    QApplication app(argc, argv);
    tst_DevicePage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicepage.moc"
