// The lighting page on the real main window, through the real I/O thread
// against the simulated keyboard: the buttons the keyboard offers, loading
// a profile, every edit stored and sent as a 0x06 or 0x07 report, the R/G/B
// entry, the wheel, the custom schemes with their 0x08 writes (choosing
// Custom sends the scheme shown), "Using" and renaming, the simulated
// keyboard keeping its state across starts, and the snake of a compact
// keyboard running over its own keys.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <list>
#include <string>

#include "core/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "sdk/sim/SimStateFile.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/SimMainWindow.h"
#include "support/SimReportLog.h"
#include "support/TempHome.h"
#include "support/UnwritableStoreFile.h"
#include "support/WindowWait.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "widgets/sliderCustomWidget.h"

using lumtar::sim::SimController;

// Registers colorInfoData with the meta-type system, so QSignalSpy can record signals that carry
// it; initTestCase also registers it by name at run time.
Q_DECLARE_METATYPE(colorInfoData)

namespace {

// Keeps only the logged reports whose byte 1 equals the command, in the order the simulated
// keyboard received them, so first() is the earliest and last() the latest of that kind.
QList<QByteArray> reportsOf(const std::string &path, int command)
{
    QList<QByteArray> out;
    for (const QByteArray &r : SimReportLog::commands(path))
        if (uchar(r[1]) == command)
            out << r;
    return out;
}

// Bytes 6..17 of the keyboard's last light setting: mode, brightness - 1,
// speed - 1, colour 1, colour 2, direction, full colour, device byte.
QVector<int> keyboardLight(const std::string &path)
{
    // The stored array is copied into a QVector so QCOMPARE, mid() and value() can be used;
    // value(i) past the end gives 0, so a missing byte compares as 0 and is not an error.
    const auto s = SimController::instance().state(path).keyboardLight;
    return QVector<int>(s.begin(), s.end());
}

// Read the same way as keyboardLight; the side tests read the mode at index 0 and the first colour
// at indexes 3 to 5.
QVector<int> sideLight(const std::string &path)
{
    const auto s = SimController::instance().state(path).sideLight;
    return QVector<int>(s.begin(), s.end());
}

// Each slot holds three bytes per grid cell, row after row over 22 columns; row 2 column 1 starts
// at 3 * (2 * 22 + 1) = 135, so bytes 135, 136 and 137 are its red, green and blue.
QColor slotColour(const std::string &path, int slot, int row, int column)
{
    const auto s = SimController::instance().state(path).customSlots[size_t(slot)];
    // Nothing here checks row and column against the grid, so callers pass cells that lie inside
    // it.
    const size_t at = size_t(3 * (row * 22 + column));
    return QColor(s[at], s[at + 1], s[at + 2]);
}

// The keyboard got a scheme: eight 0x08 packets for one slot, then the
// light report that comes after them.
bool schemeWritten(const std::string &path, int slot)
{
    // Walks the log in order. Each 0x08 packet for the slot clears reportAfter, so only a 0x06
    // report that comes after the eighth packet counts. Packets for other slots are skipped, and a
    // ninth packet for this slot makes the result false, which is why callers clear the log before
    // a second write.
    int packets = 0;
    bool reportAfter = false;
    for (const QByteArray &r : SimReportLog::commands(path)) {
        if (uchar(r[1]) == 0x08 && int(r[2]) == slot) {
            ++packets;
            reportAfter = false;
        } else if (uchar(r[1]) == 0x06 && packets == 8) {
            reportAfter = true;
        }
    }
    // True only for exactly eight packets followed by at least one light report; zero packets, or
    // packets with no later 0x06, give false.
    return packets == 8 && reportAfter;
}

// Searches every descendant by object name and returns null when no widget has that name; callers
// dereference the result at once, so each name must exist in the page's form.
template <typename T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

} // namespace

// Each slot starts its own main window through startWindow; cleanup closes it, and the members
// hold the current window's device page, its lighting page and the simulated keyboard's path.
class tst_LightsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void buttonsFollowTheModeLists_data();
    void buttonsFollowTheModeLists();
    void missingRecordStoredOnceAsDefault();
    void codesWithoutButtonSelectAndSendNothing_data();
    void codesWithoutButtonSelectAndSendNothing();
    void editsSendTheirBytes();
    void sideLightEdits();
    void wheelPressAndReleaseAppliesOnce();
    void knobMakesBlackAndZeroIsIgnored();
    void componentEntry();
    void customColourOrder();
    void choosingCustomSendsTheSchemeShown_data();
    void choosingCustomSendsTheSchemeShown();
    void snakeOnACompactKeyboardLightsItsKeys_data();
    void snakeOnACompactKeyboardLightsItsKeys();
    void noReportWithoutInterface();
    void schemesOnTheKeyboard();
    void renameSticks();
    void editsRefusedByTheStore_data();
    void editsRefusedByTheStore();
    void stateKeptAcrossStarts();
    void customColumnsFitAt1366();

private:
    // Returns null when the window cannot start for the model, so callers wrap it in QVERIFY. On
    // success it records the device path the report helpers need and finds the lighting page
    // anywhere under the device page.
    DLightsConfigPage *startWindow(const char *model)
    {
        m_page = m_window.start(model);
        if (!m_page)
            return nullptr;
        m_path = m_window.path();
        m_lights = m_page->findChild<DLightsConfigPage *>();
        // The device page is set to main index 1 before any test touches the lighting page.
        m_page->onCurIndexChangedMainPage(1);
        return m_lights;
    }
    // Asks the device page which profile file it uses; the tests read and write that file with
    // profile "1".
    QByteArray profilePath() const { return DevicePageProbe(m_page).xmlProfilePath(); }
    // Later counts only see reports received after this call; the tests first wait so the reports
    // sent while opening have reached the log.
    void clearReports() { SimController::instance().clearReceivedReports(m_path); }

    SimMainWindow m_window;
    DDevicePage *m_page = nullptr;
    DLightsConfigPage *m_lights = nullptr;
    std::string m_path;
};

// The main-window support must initialise once before any slot can start a window.
void tst_LightsPage::initTestCase()
{
    qRegisterMetaType<colorInfoData>("colorInfoData");
    QVERIFY(SimMainWindow::initialise());
}

// Runs after every slot, failed ones included; the pointers are reset because they point into the
// window just closed.
void tst_LightsPage::cleanup()
{
    m_window.close();
    m_page = nullptr;
    m_lights = nullptr;
}

// One model with side light and one without.
void tst_LightsPage::buttonsFollowTheModeLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("side");
    QTest::newRow("LT108HE") << "LT108HE" << true;
    QTest::newRow("LT104RGB") << "LT104RGB" << false;
}

// isVisibleTo(m_lights) is used rather than isVisible because this test never shows the window; it
// checks what the page would show. The DPI button stays hidden for both models, while the rhythm
// and custom buttons show.
void tst_LightsPage::buttonsFollowTheModeLists()
{
    QFETCH(QString, model);
    QFETCH(bool, side);
    QVERIFY(startWindow(model.toLatin1().constData()));
    QCOMPARE(child<QWidget>(m_lights, "frame_B")->isVisibleTo(m_lights), side);
    QVERIFY(!child<QWidget>(m_lights, "toolButton_MouseDPI")->isVisibleTo(m_lights));
    QVERIFY(child<QWidget>(m_lights, "toolButton_MusicalRhythm")->isVisibleTo(m_lights));
    QVERIFY(child<QWidget>(m_lights, "toolButton_CustomLed")->isVisibleTo(m_lights));
    if (side) {
        QVERIFY(!child<QWidget>(m_lights, "toolButton_SideStatic")->isHidden());
        return;
    }
    // Without side light the switch tells so and the keyboard page stays.
    QSignalSpy tips(m_lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    // The slot is called by name through the meta-object system, with no click on a button.
    QMetaObject::invokeMethod(m_lights, "on_toolButton_LightSelectTypeChanged_clicked");
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("The device has no atmosphere lamp"));
    QVERIFY(m_lights->isKeyboardPageShown());
    QCOMPARE(child<QStackedWidget>(m_lights, "stackedWidget")->currentWidget(),
             child<QWidget>(m_lights, "page_KeyboardLightMode"));
}

// Radar is made the current keyboard mode while the profile has no Radar record; the reload must
// write one with brightness 3, speed 3, red, direction 6 and full colour on.
void tst_LightsPage::missingRecordStoredOnceAsDefault()
{
    QVERIFY(startWindow("LT108HE"));
    const QByteArray path = profilePath();
    QVERIFY(CLumtarXML_ModifyProFileMouseLightUsingIndex(path.constData(), "1", 0, LightMode_Radar));
    QVERIFY(!CLumtarXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", 0, LightMode_Radar));
    m_lights->reloadLightConfig();
    colorInfoData stored{};
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(path.constData(), "1", 0, LightMode_Radar, &stored));
    QCOMPARE(QVector<int>({stored.brightness, stored.speed, stored.red1, stored.green1, stored.blue1, stored.direction,
                           stored.fullColor}),
             QVector<int>({3, 3, 255, 0, 0, 6, 1}));
    // Stored brightness 3 puts the knob on tick index 2, one less, as the bytes keep brightness -
    // 1.
    QCOMPARE(m_lights->brightnessSlider()->knobX(), m_lights->brightnessSlider()->ticks().value(2));
    QVERIFY(child<QCheckBox>(m_lights, "checkBox_FullColorMode")->isChecked());
    QVERIFY(child<QAbstractButton>(m_lights, "toolButton_Radar")->isChecked());
    // A second load finds it: still one record.
    stored.speed = 5;
    // Speed is changed to 5 in the store. If the second reload wrote the default again the page
    // would read 3, so reading 5 shows the record was kept and not duplicated.
    QVERIFY(CLumtarXML_ModifyProFileLightInfoItem(path.constData(), "1", 0, LightMode_Radar, stored));
    m_lights->reloadLightConfig();
    QCOMPARE(m_lights->currentColorInfo().speed, 5);
}

// Two mode codes that no button on the page stands for.
void tst_LightsPage::codesWithoutButtonSelectAndSendNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("13") << 13;
    QTest::newRow("17") << 17;
}

// The reload must emit no mode selection, check no mode button, hide the scheme frame and send no
// light report.
void tst_LightsPage::codesWithoutButtonSelectAndSendNothing()
{
    QFETCH(int, code);
    QVERIFY(startWindow("LT108HE"));
    QVERIFY(CLumtarXML_ModifyProFileMouseLightUsingIndex(profilePath().constData(), "1", 0, code));
    QSignalSpy modes(m_lights, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    // Startup reports arrive during the wait and are then cleared, so the final count covers only
    // the reload.
    QTest::qWait(200);
    clearReports();
    m_lights->reloadLightConfig();
    QCOMPARE(modes.count(), 0);
    // The pattern skips names beginning toolButton_Side or toolButton_Light, leaving the keyboard
    // mode buttons.
    for (QAbstractButton *b : m_lights->findChildren<QAbstractButton *>(QRegularExpression("^toolButton_(?!Side|Light)")))
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    QVERIFY(!child<QWidget>(m_lights, "frame_D")->isVisibleTo(m_lights));
    QTest::qWait(300);
    // The second wait gives a late report time to reach the log before the count is taken.
    QCOMPARE(reportsOf(m_path, 0x06).size(), 0);
}

void tst_LightsPage::editsSendTheirBytes()
{
    QVERIFY(startWindow("LT108HE"));
    const QByteArray path = profilePath();
    // Breath: its stored record goes out.
    child<QAbstractButton>(m_lights, "toolButton_Breath")->click();
    // The comparison waits, because the report reaches the simulated keyboard through the I/O
    // thread; index 0 is the mode.
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(0), int(LightMode_Breath));
    QCOMPARE(DevicePageProbe(m_page).currentProfileIndex(), 1);
    QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", 0), int(LightMode_Breath));

    // A palette colour (label_Color12, 0,85,255) into the top colour.
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color12"), Qt::LeftButton);
    // Indexes 3 to 5 hold the first colour and 6 to 8 the second.
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).mid(3, 3), QVector<int>({0, 85, 255}));
    // The bottom colour from the palette.
    child<QAbstractButton>(m_lights, "pushButton_BottomColor")->click();
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color04"), Qt::LeftButton);
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).mid(6, 3), QVector<int>({255, 255, 0}));
    QCOMPARE(keyboardLight(m_path).mid(3, 3), QVector<int>({0, 85, 255}));
    // Switching back to the top colour makes later palette clicks edit colour 1 again.
    child<QAbstractButton>(m_lights, "pushButton_TopColor")->click();

    // Brightness and speed positions, a direction, full colour off.
    m_lights->brightnessSlider()->sigBackCurrentPositionNum(0);
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(1), 0);
    m_lights->speedSlider()->sigBackCurrentPositionNum(4);
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(2), 4);
    child<QAbstractButton>(m_lights, "toolButton_Wave")->click();
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(0), int(LightMode_Wave));
    child<QAbstractButton>(m_lights, "pushButton_Up")->click();
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(9), int(LightDirection_Up));
    child<QAbstractButton>(m_lights, "checkBox_FullColorMode")->click();
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(10), 0);
    child<QAbstractButton>(m_lights, "checkBox_FullColorMode")->click();
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(10), 1);

    // Every edit is in the profile.
    colorInfoData wave{};
    // Wave keeps direction Up, and full colour 1 after the flag was turned off and on again.
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(path.constData(), "1", 0, LightMode_Wave, &wave));
    QCOMPARE(wave.direction, int(LightDirection_Up));
    QCOMPARE(wave.fullColor, 1);
    colorInfoData breath{};
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(path.constData(), "1", 0, LightMode_Breath, &breath));
    // The Breath record got every edit made before Wave was chosen: slider positions 0 and 4 are
    // stored as brightness 1 and speed 5.
    QCOMPARE(QVector<int>({breath.red1, breath.green1, breath.blue1, breath.red2, breath.green2, breath.blue2,
                           breath.brightness, breath.speed}),
             QVector<int>({0, 85, 255, 255, 255, 0, 1, 5}));

    // Static sends full colour 0 while its record keeps the flag.
    child<QAbstractButton>(m_lights, "toolButton_Static")->click();
    // Static sends full colour 0 in byte 10, while the page's record still holds 1; its speed
    // frame and frame_23 are hidden.
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).value(0), int(LightMode_Static));
    QCOMPARE(keyboardLight(m_path).value(10), 0);
    QCOMPARE(m_lights->currentColorInfo().fullColor, 1);
    QVERIFY(!child<QWidget>(m_lights, "frame_23")->isVisibleTo(m_lights));
    QVERIFY(!child<QWidget>(m_lights, "frame_Speed")->isVisibleTo(m_lights));
}

// Switching to the side page emits no change signal. Neon, a palette colour and then Close each
// reach the side state. Close hides the brightness frame, shows frame_24, and its last 0x07 report
// carries 13 in byte 5.
void tst_LightsPage::sideLightEdits()
{
    QVERIFY(startWindow("LT108HE"));
    QSignalSpy changes(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged);
    QMetaObject::invokeMethod(m_lights, "on_toolButton_LightSelectTypeChanged_clicked");
    QVERIFY(!m_lights->isKeyboardPageShown());
    QCOMPARE(changes.count(), 0);
    child<QAbstractButton>(m_lights, "toolButton_SideNeon")->click();
    LUMTAR_TRY_COMPARE(sideLight(m_path).value(0), int(SideLightMode_Neon));
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color07"), Qt::LeftButton);
    LUMTAR_TRY_COMPARE(sideLight(m_path).mid(3, 3), QVector<int>({0, 255, 0}));
    child<QAbstractButton>(m_lights, "toolButton_SideClose")->click();
    LUMTAR_TRY_COMPARE(sideLight(m_path).value(0), int(SideLightMode_Close));
    QVERIFY(!child<QWidget>(m_lights, "frame_Brightness")->isVisibleTo(m_lights));
    QVERIFY(child<QWidget>(m_lights, "frame_24")->isVisibleTo(m_lights));
    QCOMPARE(reportsOf(m_path, 0x07).last().at(5), char(13));
}

// While the wheel is held, a palette click emits nothing; the release emits exactly one change,
// and one 0x06 report goes out. The expected bytes are read from currentColorInfo, so the test
// pins no particular wheel colour.
void tst_LightsPage::wheelPressAndReleaseAppliesOnce()
{
    QVERIFY(startWindow("LT108HE"));
    SVColorArea *wheel = m_lights->colorWheel();
    QSignalSpy changes(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged);
    QTest::qWait(200);
    clearReports();
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(35, 60));
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color01"), Qt::LeftButton); // held back
    QCOMPARE(changes.count(), 0);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(35, 60));
    QCOMPARE(changes.count(), 1);
    const colorInfoData r = m_lights->currentColorInfo();
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).mid(3, 3), QVector<int>({r.red1, r.green1, r.blue1}));
    QTest::qWait(200);
    // After the extra wait the log still holds a single light report, so the held-back click sent
    // nothing of its own.
    QCOMPARE(reportsOf(m_path, 0x06).size(), 1);

    // A press whose release never comes does not block edits after a reload.
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(35, 60));
    // A press with no release leaves the page in its pressed state until the reload clears it;
    // after that a palette click emits a change again.
    QVERIFY(m_lights->isWheelPressed());
    m_lights->reloadLightConfig();
    QVERIFY(!m_lights->isWheelPressed());
    changes.clear();
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color13"), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
}

// Starts from the palette colour 170,255,170 with the wheel held, so each knob move only updates
// the shown fields until the release applies the result.
void tst_LightsPage::knobMakesBlackAndZeroIsIgnored()
{
    QVERIFY(startWindow("LT108HE"));
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color05"), Qt::LeftButton); // 170,255,170
    m_lights->onSVColorAreaMouseIsPress(true);
    // A move to 100 turns green to 0; the move to 0, 0 that follows is ignored and leaves the
    // field at 0.
    m_lights->onMoveingStatus(100, -360);
    QCOMPARE(child<QLineEdit>(m_lights, "lineEdit_G")->text(), QStringLiteral("0"));
    m_lights->onMoveingStatus(0, 0);
    QCOMPARE(child<QLineEdit>(m_lights, "lineEdit_G")->text(), QStringLiteral("0"));
    m_lights->onSVColorAreaMouseIsPress(false);
    const colorInfoData r = m_lights->currentColorInfo();
    QCOMPARE(QVector<int>({r.red1, r.green1, r.blue1}), QVector<int>({0, 0, 0}));
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).mid(3, 3), QVector<int>({0, 0, 0}));
    // Half way from the picked colour, not from the black one.
    m_lights->onMoveingStatus(50, -180);
    // The move is taken from the picked colour: green 255 at half gives 127.5, shown as 127. From
    // the black just applied it would give 0.
    QCOMPARE(child<QLineEdit>(m_lights, "lineEdit_G")->text(), QStringLiteral("127"));
}

// The window is shown and exposed so the line edits can take keyboard focus; without focus,
// setText applies nothing and emits no change.
void tst_LightsPage::componentEntry()
{
    QVERIFY(startWindow("LT108HE"));
    m_window.page()->window()->show();
    QVERIFY(WindowWait::exposed(m_window.page()->window(), LUMTAR_EVENT_WAIT_HERE));
    auto *r = child<QLineEdit>(m_lights, "lineEdit_R");
    auto *g = child<QLineEdit>(m_lights, "lineEdit_G");
    QSignalSpy changes(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged);

    // Without focus a text change applies nothing.
    r->setText(QStringLiteral("99"));
    QCOMPARE(changes.count(), 0);

    r->setFocus();
    LUMTAR_TRY_VERIFY(r->hasFocus());
    r->selectAll();
    QTest::keyClicks(r, QStringLiteral("12"));
    // Typing over the selected text applies each accepted entry at once, so red becomes 12.
    QCOMPARE(m_lights->currentColorInfo().red1, 12);

    // Pasting 300 over G puts the last accepted entry back and applies it.
    g->setFocus();
    LUMTAR_TRY_VERIFY(g->hasFocus());
    g->selectAll();
    g->insert(QStringLiteral("300"));
    // The value put back is the page's last accepted entry, 12 from the red field, not green's
    // earlier text, and green takes that value too.
    QCOMPARE(g->text(), QStringLiteral("12"));
    QCOMPARE(m_lights->currentColorInfo().green1, 12);

    // Typing 300 digit by digit accepts 3 and 30, then puts 30 back.
    g->selectAll();
    QTest::keyClicks(g, QStringLiteral("300"));
    // Keys are checked one by one: 3 and 30 are accepted and applied, and the third digit would
    // make 300, so 30 comes back.
    QCOMPARE(g->text(), QStringLiteral("30"));
    QCOMPARE(m_lights->currentColorInfo().green1, 30);

    // A negative entry is no colour: refused like one above 255.
    g->selectAll();
    QTest::keyClicks(g, QStringLiteral("-5"));
    // The minus sign and the 5 are refused, leaving 30.
    QCOMPARE(g->text(), QStringLiteral("30"));
    QCOMPARE(m_lights->currentColorInfo().green1, 30);

    // Deleting the digits applies 0.
    g->selectAll();
    QTest::keyClick(g, Qt::Key_Backspace);
    QCOMPARE(m_lights->currentColorInfo().green1, 0);
    // An emptied field applies 0; the report shows red 12, green 0 and the unchanged blue.
    LUMTAR_TRY_COMPARE(keyboardLight(m_path).mid(3, 3), QVector<int>({12, 0, m_lights->currentColorInfo().blue1}));
}

// Choosing Custom shows the scheme frame and writes scheme 0. After the wait and clear, one
// palette click must emit the general change before the custom one.
void tst_LightsPage::customColourOrder()
{
    QVERIFY(startWindow("LT108HE"));
    child<QAbstractButton>(m_lights, "toolButton_CustomLed")->click();
    QVERIFY(child<QWidget>(m_lights, "frame_D")->isVisibleTo(m_lights));
    LUMTAR_TRY_VERIFY(schemeWritten(m_path, 0)); // the scheme chosen with Custom
    QStringList order;
    connect(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged, this, [&] { order << "changed"; });
    connect(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this, [&] { order << "custom"; });
    QTest::qWait(200);
    clearReports();
    QTest::mouseClick(child<QWidget>(m_lights, "label_Color02"), Qt::LeftButton);
    QCOMPARE(order, QStringList({"changed", "custom"}));
    // The light report first, then the scheme's eight packets and its report.
    LUMTAR_TRY_COMPARE(reportsOf(m_path, 0x08).size(), 8);
    LUMTAR_TRY_COMPARE(reportsOf(m_path, 0x06).size(), 2);
    QList<QByteArray> lights;
    for (const QByteArray &r : SimReportLog::commands(m_path))
        if (uchar(r[1]) == 0x06 || uchar(r[1]) == 0x08)
            lights << r;
    // Order: a light report first, the scheme packets starting second, and a light report last.
    QCOMPARE(lights.size(), 10);
    QCOMPARE(uchar(lights.first().at(1)), uchar(0x06));
    QCOMPARE(uchar(lights.last().at(1)), uchar(0x06));
    QCOMPARE(uchar(lights.at(1).at(1)), uchar(0x08));
}

void tst_LightsPage::choosingCustomSendsTheSchemeShown_data()
{
    QTest::addColumn<bool>("fromKeyboard");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    // "Alphabets" in slot 0 has Q blue; "WASD+Arrows" in slot 1 has W red.
    QTest::newRow("Custom clicked") << false << 0 << 2 << 1 << QColor(0, 0, 255);
    QTest::newRow("keyboard reports slot 1") << true << 1 << 2 << 2 << QColor(255, 0, 0);
}

// A new keyboard's slot starts black. Custom is then chosen either by the button or by the
// keyboard reporting a custom slot, and the page must show that slot's scheme and write only that
// slot.
void tst_LightsPage::choosingCustomSendsTheSchemeShown()
{
    QFETCH(bool, fromKeyboard);
    QFETCH(int, slot);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QColor, colour);
    QVERIFY(startWindow("LT108HE"));
    QTest::qWait(200);
    QCOMPARE(slotColour(m_path, slot, row, column), QColor(0, 0, 0)); // a new keyboard's slots are empty
    clearReports();
    if (fromKeyboard)
        m_lights->showCustomLightFromDevice(LUMTAR_LIGHT_KIND_KEYBOARD, LightMode_Custom, slot);
    else
        child<QAbstractButton>(m_lights, "toolButton_CustomLed")->click();
    QCOMPARE(m_lights->currentFlagIndex(), slot);
    QVERIFY(m_lights->selectedCustomItem());
    QCOMPARE(m_lights->selectedCustomItem()->usingFlagIndex(), slot);

    // Through the I/O thread the keyboard's slot gets what the keys show,
    // and only that slot is written.
    LUMTAR_TRY_VERIFY(schemeWritten(m_path, slot));
    for (const QByteArray &r : reportsOf(m_path, 0x08))
        QCOMPARE(int(r.at(2)), slot);
    // Each of the 132 keys must match its grid cell in the slot, with alpha dropped. The count of
    // coloured keys keeps the loop from passing on an all-black scheme.
    QCOMPARE(slotColour(m_path, slot, row, column), colour);
    const QList<keyboardButCustom *> keys = DDataManager::getInstance()->keyButtonList();
    QCOMPARE(keys.size(), 132);
    int coloured = 0;
    for (const keyboardButCustom *key : keys) {
        const QColor shown = key->customLightColor();
        QCOMPARE(slotColour(m_path, slot, key->gridRow(), key->gridColumn()),
                 QColor(shown.red(), shown.green(), shown.blue()));
        coloured += shown.rgb() != qRgb(0, 0, 0) ? 1 : 0;
    }
    QVERIFY(coloured > 0);
    QCOMPARE(keyboardLight(m_path).value(0), int(LightMode_Custom));
}

// A compact keyboard with full colour off and on, and the full-size keyboard for comparison.
void tst_LightsPage::snakeOnACompactKeyboardLightsItsKeys_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("full");
    QTest::newRow("LT68HE") << QByteArray("LT68HE") << false;
    QTest::newRow("LT68HE full colour") << QByteArray("LT68HE") << true;
    QTest::newRow("LT108HE") << QByteArray("LT108HE") << false;
}

// The button named Snack selects snake mode. Full colour is clicked only when its state differs
// from the row's wish, since each click flips it.
void tst_LightsPage::snakeOnACompactKeyboardLightsItsKeys()
{
    QFETCH(QByteArray, model);
    QFETCH(bool, full);
    QVERIFY(startWindow(model.constData()));
    child<QAbstractButton>(m_lights, "toolButton_Snack")->click();
    if (m_lights->currentColorInfo().fullColor != int(full))
        child<QAbstractButton>(m_lights, "checkBox_FullColorMode")->click();
    // The light engine must be in snake mode with its keyboard preview running before frames are
    // stepped.
    lightDealMain *engine = m_page->lightEngine();
    QCOMPARE(engine->keyboardMode(), int(LightMode_Snake));
    QVERIFY(engine->isKeyboardPreviewRunning());
    const DevicePageProbe probe(m_page);
    // Over twice round the edge, frame by frame: a key is lit in every one
    // and no place without a key.
    for (int frame = 0; frame < 240; ++frame) {
        // Each call advances the preview one frame; the preview is indexed row * Columns + column.
        engine->onDviceUpdateAllKeyColor();
        int onKeys = 0;
        QStringList elsewhere;
        for (int row = 0; row < lightDealMain::Rows; ++row) {
            for (int column = 0; column < lightDealMain::Columns; ++column) {
                const QColor c = engine->previewColor(row * lightDealMain::Columns + column);
                // A cell that is transparent or black counts as unlit.
                if (c.alpha() == 0 || c.rgb() == qRgb(0, 0, 0))
                    continue;
                // A lit cell counts only when the probe finds a key there with a non-zero key
                // code; any other lit cell is listed in the failure.
                const keyboardButCustom *key = probe.gridKey(row, column);
                if (key && key->keyCode() != 0)
                    ++onKeys;
                else
                    elsewhere << QStringLiteral("%1,%2").arg(row).arg(column);
            }
        }
        QVERIFY2(onKeys > 0, qPrintable(QStringLiteral("frame %1 is dark").arg(frame)));
        QVERIFY2(elsewhere.isEmpty(),
                 qPrintable(QStringLiteral("frame %1 lights %2").arg(frame).arg(elsewhere.join(' '))));
    }
}

// A page made on its own, with no main window behind it. Each write must log its failure line, and
// QTest fails the slot when an ignored message never comes, so these lines also check that the
// messages appear.
void tst_LightsPage::noReportWithoutInterface()
{
    DLightsConfigPage page;
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Led] Failed ...");
    page.writeKeyboardLightConfig(lumtarDefaultColorInfo(LUMTAR_LIGHT_KIND_KEYBOARD));
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Side Led] Failed ...");
    page.writeSideLightConfig(lumtarDefaultColorInfo(LUMTAR_LIGHT_KIND_SIDE));
    // A path that would be cut is refused; the page keeps none.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("profile path of 300 bytes refused"));
    // A 300-byte path is refused and logged, and the page keeps no path.
    page.setXmlProfilePath(QByteArray(300, 'a').constData());
}

// Five schemes are listed, with the first selected. The wait for scheme 0 covers the write made by
// choosing Custom, so the counts after the clear cover only the painting.
void tst_LightsPage::schemesOnTheKeyboard()
{
    QVERIFY(startWindow("LT108HE"));
    const QByteArray path = profilePath();
    child<QAbstractButton>(m_lights, "toolButton_CustomLed")->click();
    const QList<DCustomLightListItem *> rows = m_lights->customItems();
    QCOMPARE(rows.size(), 5);
    QStringList names;
    for (DCustomLightListItem *row : rows)
        names << row->customLightName();
    QCOMPARE(names, QStringList({"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"}));
    QCOMPARE(m_lights->selectedCustomItem(), rows.at(0));

    // Painting the selected keys sends scheme 0 to slot 0.
    const QMap<int, keyboardButCustom *> keys = DDataManager::getInstance()->keyButtonMap();
    LUMTAR_TRY_VERIFY(schemeWritten(m_path, 0)); // the scheme chosen with Custom
    clearReports();
    // Key code 41 is selected before the custom change is emitted with colour 0,200,10.
    keys.value(41)->setSelected(true); // Esc
    m_page->findChild<QObject *>(); // keep the page alive in the lambda's eyes
    DevicePageProbe probe(m_page);
    Q_UNUSED(probe);
    emit m_lights->sigLightConfigHaveChanged_Custom(0, [&] {
        colorInfoData d = m_lights->currentColorInfo();
        d.red1 = 0;
        d.green1 = 200;
        d.blue1 = 10;
        return d;
    }());
    LUMTAR_TRY_COMPARE(reportsOf(m_path, 0x08).size(), 8);
    const QList<QByteArray> packets = reportsOf(m_path, 0x08);
    // The eight packets go to slot 0, with byte 4 counting 0 to 7 and byte 5 reading 54 for the
    // first seven and 18 for the last, 396 over the eight.
    for (int p = 0; p < 8; ++p) {
        QCOMPARE(int(packets.at(p).at(2)), 0);
        QCOMPARE(int(packets.at(p).at(4)), p);
        QCOMPARE(int(uchar(packets.at(p).at(5))), p < 7 ? 54 : 18);
    }
    LUMTAR_TRY_COMPARE(slotColour(m_path, 0, 2, 1), QColor(0, 0, 255)); // Q in blue

    // "WASD+Arrows" selected, then "Using" on "Custom 3": it takes slot 1.
    QTest::mouseClick(rows.at(1), Qt::LeftButton);
    // Clicking the second row selects WASD+Arrows, which holds slot 1.
    QCOMPARE(m_lights->currentFlagIndex(), 1);
    // An Esc item coloured 9,8,7 is added to the third scheme in the profile before it is marked
    // as used.
    QVERIFY(CLumtarXML_AddProFileCustomLightDataInfo(path.constData(), "1", "2", [] {
        CustomLightItemStu item{};
        lumtarCopyField(item.keyCode, "41");
        lumtarCopyField(item.codeName, "Esc");
        item.indexX = 0;
        item.indexY = 0;
        item.colorR = 9;
        item.colorG = 8;
        item.colorB = 7;
        item.transparentNum = 128;
        return item;
    }()));
    clearReports();
    rows.at(2)->findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
    std::list<CustomLightNodeStu> nodes;
    QVERIFY(CLumtarXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes));
    QStringList using_;
    for (const CustomLightNodeStu &n : nodes)
        using_ << QStringLiteral("%1:%2").arg(QString::fromUtf8(n.isUsing)).arg(n.usingFlagIndex);
    // Custom 3 takes slot 1 and WASD+Arrows drops to UnUsing with -1; Alphabets keeps slot 0.
    QCOMPARE(using_, QStringList({"Using:0", "UnUsing:-1", "Using:1", "UnUsing:-1", "UnUsing:-1"}));
    LUMTAR_TRY_COMPARE(reportsOf(m_path, 0x08).size(), 8);
    QCOMPARE(int(reportsOf(m_path, 0x08).first().at(2)), 1);
    // Slot 1 now holds Custom 3: Esc at cell 0,0 in 9,8,7, and W's cell at 2,2 black.
    LUMTAR_TRY_COMPARE(slotColour(m_path, 1, 0, 0), QColor(9, 8, 7));
    QCOMPARE(slotColour(m_path, 1, 2, 2), QColor(0, 0, 0)); // W is no longer in slot 1
}

// A double click opens the fourth row's name editor. An empty name is refused with a tip, then
// Night is saved and found in the fourth stored node.
void tst_LightsPage::renameSticks()
{
    QVERIFY(startWindow("LT108HE"));
    const QByteArray path = profilePath();
    child<QAbstractButton>(m_lights, "toolButton_CustomLed")->click();
    DCustomLightListItem *row = m_lights->customItems().at(3);
    QSignalSpy tips(m_lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    QTest::mouseDClick(row, Qt::LeftButton);
    auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
    auto *save = row->findChild<QAbstractButton *>(QStringLiteral("pushButton_Save"));
    edit->setText(QString());
    save->click();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Custom light name can't be empty"));
    edit->setText(QStringLiteral("Night"));
    save->click();
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Modify custom light name successful"));
    std::list<CustomLightNodeStu> nodes;
    QVERIFY(CLumtarXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes));
    QCOMPARE(QString::fromUtf8(std::next(nodes.begin(), 3)->name), QStringLiteral("Night"));

    // A store that refuses the name: the row and the store stay as they were.
    {
        // The unwritable guard exists only inside these braces; the failed save must leave both
        // the row and the store with Night.
        const UnwritableStoreFile unwritable(QFile::decodeName(path));
        QTest::mouseDClick(row, Qt::LeftButton);
        edit->setText(QStringLiteral("Day"));
        save->click();
    }
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Operate failed"));
    QCOMPARE(row->customLightName(), QStringLiteral("Night"));
    nodes.clear();
    QVERIFY(CLumtarXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes));
    QCOMPARE(QString::fromUtf8(std::next(nodes.begin(), 3)->name), QStringLiteral("Night"));
}

void tst_LightsPage::editsRefusedByTheStore_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a palette colour") << "colour";
    QTest::newRow("a keyboard mode") << "keyboard mode";
    QTest::newRow("a side mode") << "side mode";
}

// A profile the store cannot write: the edit is told as failed, the keyboard
// gets nothing, and the page shows what is stored.
void tst_LightsPage::editsRefusedByTheStore()
{
    // Each row makes one kind of edit while the store cannot be written: a palette colour, a
    // keyboard mode or a side mode.
    QFETCH(QString, edit);
    QVERIFY(startWindow("LT108HE"));
    const QByteArray path = profilePath();
    const bool side = edit == QLatin1String("side mode");
    if (side) {
        QMetaObject::invokeMethod(m_lights, "on_toolButton_LightSelectTypeChanged_clicked");
        QVERIFY(!m_lights->isKeyboardPageShown());
    }
    const int kind = side ? LUMTAR_LIGHT_KIND_SIDE : LUMTAR_LIGHT_KIND_KEYBOARD;
    // The stored mode, its record and the mode caption are read before the edit, so the page can
    // be compared with them afterwards.
    const int mode = CLumtarXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", kind);
    colorInfoData stored{};
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(path.constData(), "1", kind, mode, &stored));
    const QString caption = child<QLabel>(m_lights, "label_LightMode")->text();
    QTest::qWait(300); // what the open and the switch sent has gone out
    clearReports();

    QSignalSpy tips(m_lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    {
        // A mode edit clicks a mode other than the stored one, so the click asks for a real
        // change.
        const UnwritableStoreFile unwritable(QFile::decodeName(path));
        if (edit == QLatin1String("colour"))
            QTest::mouseClick(child<QWidget>(m_lights, "label_Color12"), Qt::LeftButton);
        else if (side)
            child<QAbstractButton>(m_lights, mode == SideLightMode_Neon ? "toolButton_SideClose" : "toolButton_SideNeon")
                ->click();
        else
            child<QAbstractButton>(m_lights, mode == LightMode_Breath ? "toolButton_Static" : "toolButton_Breath")
                ->click();
        QTest::qWait(300);
    }

    // Exactly one tip, the failure, and no 0x06 or 0x07 report reached the keyboard.
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("Operate failed"));
    QVERIFY2(reportsOf(m_path, 0x07).isEmpty() && reportsOf(m_path, 0x06).isEmpty(), "a light report went out");
    // The store still holds the old mode and colour, and the page shows them again in the caption,
    // mode and R/G/B fields.
    QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "1", kind), mode);
    colorInfoData after{};
    QVERIFY(CLumtarXML_SelectProfileColorDataInfo(path.constData(), "1", kind, mode, &after));
    QCOMPARE(QVector<int>({after.red1, after.green1, after.blue1}), QVector<int>({stored.red1, stored.green1, stored.blue1}));
    // The page shows the stored mode and colour.
    QCOMPARE(child<QLabel>(m_lights, "label_LightMode")->text(), caption);
    QCOMPARE(m_lights->currentColorInfo().modeCode, mode);
    QCOMPARE(child<QLineEdit>(m_lights, "lineEdit_R")->text(), QString::number(stored.red1));
    QCOMPARE(child<QLineEdit>(m_lights, "lineEdit_G")->text(), QString::number(stored.green1));
    QCOMPARE(child<QLineEdit>(m_lights, "lineEdit_B")->text(), QString::number(stored.blue1));
}

// TempHome points the data home at a temporary place, and the state file path must start there.
void tst_LightsPage::stateKeptAcrossStarts()
{
    using lumtar::sim::SimStateFile;
    TempHome home;
    const std::string file = SimStateFile::pathFor("LT108HE", 0);
    QVERIFY(file.find(QFile::encodeName(home.dataHome()).constData()) == 0);
    lumtar::sim::SimKeyboardState first;
    first.serialNumber = "0123456789ABCDEF0123456789ABCDEF";
    // Save and load must round-trip the serial, the light bytes and the custom slots; loading a
    // missing file returns false.
    first.keyboardLight = {9, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 0};
    first.customSlots[1][3] = 200;
    QVERIFY(SimStateFile::save(file, first));
    lumtar::sim::SimKeyboardState again;
    QVERIFY(SimStateFile::load(file, again));
    QCOMPARE(again.serialNumber, first.serialNumber);
    QVERIFY(again.keyboardLight == first.keyboardLight);
    QVERIFY(again.customSlots == first.customSlots);
    QVERIFY(!SimStateFile::load(file + ".missing", again));
    // Bytes after the listed ones are zero. Only the first report, 0x06 with 0x00 in byte 2,
    // changes kept state; the other two do not.
    const std::array<uint8_t, 64> lightWrite{0x01, 0x06, 0x00};
    const std::array<uint8_t, 64> query{0x01, 0x06, 0x01};
    const std::array<uint8_t, 64> preview{0x01, 0x08, 0x02};
    QVERIFY(SimStateFile::changesKeptState(lightWrite.data()));
    QVERIFY(!SimStateFile::changesKeptState(query.data()));
    QVERIFY(!SimStateFile::changesKeptState(preview.data()));
}

// In mode Custom all four columns stand side by side: in a main window as
// wide as a 1366-pixel screen no control of the page runs past the left or
// right edge of the frame that holds it (a squeezed column lets its mode
// buttons run under the next one, cuts the colour wheel, pushes its swatches
// into the R/G/B edits or its scheme names off the list).
void tst_LightsPage::customColumnsFitAt1366()
{
    QVERIFY(startWindow("LT108HE"));
    QWidget *window = m_page->window();
    // The window is sized to 1366 by 768 and shown, and the test waits until it is exposed so its
    // layouts run at that size.
    window->resize(1366, 768);
    window->show();
    QVERIFY(WindowWait::exposed(window, LUMTAR_EVENT_WAIT_HERE));
    child<QAbstractButton>(m_lights, "toolButton_CustomLed")->click();
    QWidget *schemes = child<QWidget>(m_lights, "frame_D");
    QVERIFY(schemes->isVisibleTo(m_lights));
    // The scheme frame and its list items are created lazily, so the test waits for both before
    // measuring.
    LUMTAR_TRY_VERIFY(schemes->width() > 0);
    LUMTAR_TRY_VERIFY(!m_lights->findChildren<DCustomLightListItem *>().isEmpty());
    // Pending layout requests are handled so every geometry is final before it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Checks the window stayed 1366 wide; had it grown, the fit would prove nothing.
    QCOMPARE(window->width(), 1366);
    QStringList overflows;
    // Geometry is relative to the parent and rect() starts at 0, so a child overflows when its
    // left is below 0 or its right passes the parent's right; only widths are checked.
    for (QWidget *w : m_lights->findChildren<QWidget *>()) {
        QWidget *holder = w->parentWidget();
        // Hidden widgets, top-level widgets and widgets with no parent are skipped.
        if (!w->isVisible() || !holder || w->isWindow())
            continue;
        const QRect room = holder->rect();
        const QRect placed = w->geometry();
        if (placed.left() < room.left() || placed.right() > room.right())
            overflows << QStringLiteral("%1 %2,%3 %4x%5 in %6 %7 wide")
                             .arg(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName())
                             .arg(placed.x())
                             .arg(placed.y())
                             .arg(placed.width())
                             .arg(placed.height())
                             .arg(holder->objectName())
                             .arg(room.width());
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1String("; "))));
}

// Creates the application object the widgets need and runs every slot in order.
QTEST_MAIN(tst_LightsPage)
#include "tst_lightspage.moc"
