// Key capture and light interaction on a real X display (a private Xvfb),
// the main window over a simulated keyboard: while the Remap or Key
// Combination pop-up is open the keyboard is grabbed on the hook's own
// connection, the focus changes the grab causes do not close the pop-up,
// keys faked with XTest become the target, and the grab is gone once the
// pop-up closes or the window goes. In light interaction each press calls
// the light engine once and reaches the device page, also when the keyboard
// itself reported a reactive light mode. The macro editor's request
// succeeds here and fails without a display.
#include <QtTest>

#include <QLineEdit>

#include <array>

#include "core/DDataManager.h"
#include "sdk/lightfx/LightEngine.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/KeyAssignmentWindow.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XTestInput.h"
#include "support/XvfbServer.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CustomButton.h"

using Table = CustomKeysPageTable;
using lumtar::lightfx::LightEngine;
using lumtar::sim::SimController;

namespace {

bool g_haveDisplay = false;
const int kA = 4;

// X key codes (evdev numbering).
constexpr int kXA = 38, kXC = 54, kXF5 = 71, kXCtrl = 37;
// The key beside left Shift on ISO boards: known to the soft keyboard, not
// on an LT108HE.
constexpr int kXIso = 94;

// The keyboard's report of its light's settings (0x07) in a mode.
std::array<uint8_t, 64> lightReport(int mode)
{
    std::array<uint8_t, 64> report{};
    report[0] = 0x01;
    report[1] = 0x07;
    report[6] = uint8_t(mode);
    report[7] = 3;   // brightness
    report[8] = 2;   // speed
    report[9] = 255; // red
    return report;
}


} // namespace

class tst_KeyCaptureXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void remapCaptureUnderTheGrab();
    void combinationCapture();
    void lightInteraction();
    void lightInteractionFromTheKeyboardsMode();
    void macroRecordRequest();

private:
    DTargetKeyPage *openPopup(KeyAssignmentWindow &window, int pageId);

    XTestInput m_x;
};

void tst_KeyCaptureXvfb::initTestCase()
{
    if (!g_haveDisplay)
        QSKIP("no private X server");
    // After the first start of a program version the firmware window offers
    // the keyboard's update a while after the window opens: modal and on top
    // of everything, it takes the clicks meant for the field and the
    // activation from an open pop-up, which closes as it should for a window
    // the user now faces. A start of this version before the test's own
    // keeps the offer away, however late the test's steps come.
    { DDataManager earlierStart; }
    QVERIFY(!DDataManager::getInstance()->isVersionChanged());
    QVERIFY(SimMainWindow::initialise());
    QVERIFY(m_x.open());
}

void tst_KeyCaptureXvfb::cleanupTestCase()
{
    m_x.close();
}

DTargetKeyPage *tst_KeyCaptureXvfb::openPopup(KeyAssignmentWindow &window, int pageId)
{
    KeyAssignmentWindow::viewKey(kA)->click();
    window.host()->functionButton(pageId)->click();
    auto *page = qobject_cast<DTargetKeyPage *>(window.host()->shownFunctionPage());
    if (!page)
        return nullptr;
    // The click reaches an active window, as the window manager makes it.
    QWidget *top = page->window();
    top->activateWindow();
    if (!WindowWait::active(top, LUMTAR_EVENT_WAIT_HERE))
        return nullptr;
    QTest::mouseClick(page->findChild<QLineEdit *>(), Qt::LeftButton);
    return page;
}

void tst_KeyCaptureXvfb::remapCaptureUnderTheGrab()
{
    KeyAssignmentWindow window;
    QVERIFY(window.start("LT108HE"));
    DTargetKeyPage *page = openPopup(window, Table::RemapKeyPage);
    QVERIFY(page);
    LUMTAR_TRY_VERIFY(page->popup()->isVisible());
    LUMTAR_TRY_VERIFY(!m_x.othersCanGrab());
    QCOMPARE(window.host()->runningHookMode(), 2);

    // F5 on the computer's keyboard becomes the target; the focus changes
    // of the grab have been delivered by then and the pop-up stays.
    m_x.tap(kXF5);
    LUMTAR_TRY_COMPARE(KeyAssignmentWindow::storedItem(kA), QByteArray("0:62"));
    QCOMPARE(static_cast<DChangeKeyPage *>(page)->fieldText(), QStringLiteral("F5"));
    page->closePopup();
    LUMTAR_TRY_VERIFY(m_x.othersCanGrab());
    window.stop();
}

void tst_KeyCaptureXvfb::combinationCapture()
{
    KeyAssignmentWindow window;
    QVERIFY(window.start("LT108HE"));
    DTargetKeyPage *page = openPopup(window, Table::CombinationKeyPage);
    QVERIFY(page);
    LUMTAR_TRY_VERIFY(!m_x.othersCanGrab());
    m_x.key(kXCtrl, true);
    m_x.tap(kXC);
    m_x.key(kXCtrl, false);
    LUMTAR_TRY_COMPARE(KeyAssignmentWindow::storedItem(kA), QByteArray("2:1,6"));
    QCOMPARE(static_cast<DKeyCombinationPage *>(page)->fieldText(), QStringLiteral("L_CTRL+C"));
    QVERIFY(page->isPopupOpen());
    page->closePopup();
    LUMTAR_TRY_VERIFY(m_x.othersCanGrab());
    window.stop();
}

void tst_KeyCaptureXvfb::lightInteraction()
{
    KeyAssignmentWindow window;
    QVERIFY(window.start("LT108HE"));
    DCustomKeysPage *host = window.host();
    QSignalSpy points(host, &DCustomKeysPage::sigInteractLightsPointXY);
    host->setLightInteractionHook(true);
    QCOMPARE(host->runningHookMode(), 5);
    QVERIFY(m_x.othersCanGrab()); // nothing withheld

    const keyboardButCustom *keyA = KeyAssignmentWindow::viewKey(kA);
    for (int press = 1; press <= 3; ++press) {
        m_x.tap(kXA);
        LUMTAR_TRY_COMPARE(points.count(), press);
        QCOMPARE(points.last(), (QList<QVariant>{keyA->gridRow(), keyA->gridColumn()}));
    }

    // The Remap pop-up takes the hook, and gives it back when it closes.
    DTargetKeyPage *page = openPopup(window, Table::RemapKeyPage);
    LUMTAR_TRY_COMPARE(host->runningHookMode(), 2);
    page->closePopup();
    QCOMPARE(host->runningHookMode(), 5);
    m_x.tap(kXA);
    LUMTAR_TRY_COMPARE(points.count(), 4);
    host->setLightInteractionHook(false);
    window.stop();
}

void tst_KeyCaptureXvfb::lightInteractionFromTheKeyboardsMode()
{
    KeyAssignmentWindow window;
    QVERIFY(window.start("LT108HE"));
    DCustomKeysPage *host = window.host();
    // The test reads the engine's waiting presses itself; the page's own
    // light steps would take them.
    window.page()->stopLightEngine();
    LightEngine::instance().takePresses();
    QSignalSpy points(host, &DCustomKeysPage::sigInteractLightsPointXY);

    QVERIFY(SimController::instance().sendInputReport(window.path(), lightReport(LightMode_Reactive)));
    LUMTAR_TRY_COMPARE(host->runningHookMode(), 5);
    QVERIFY(m_x.othersCanGrab());

    const keyboardButCustom *keyA = KeyAssignmentWindow::viewKey(kA);
    for (int press = 1; press <= 2; ++press) {
        m_x.tap(kXA);
        LUMTAR_TRY_COMPARE(points.count(), press);
        const lumtar::lightfx::PressQueue::Batch queued = LightEngine::instance().takePresses();
        QCOMPARE(queued.count, 1);
        QCOMPARE(queued.presses[0].row, keyA->gridRow());
        QCOMPARE(queued.presses[0].column, keyA->gridColumn());
    }
    // A key the keyboard lacks queues nothing; the A after it shows that it
    // has been handled.
    m_x.tap(kXIso);
    m_x.tap(kXA);
    LUMTAR_TRY_COMPARE(points.count(), 3);
    QCOMPARE(LightEngine::instance().takePresses().count, 1);

    // The keyboard changes to a mode that does not react to keys.
    QVERIFY(SimController::instance().sendInputReport(window.path(), lightReport(LightMode_Static)));
    LUMTAR_TRY_COMPARE(host->runningHookMode(), 999);
    window.stop();
}

void tst_KeyCaptureXvfb::macroRecordRequest()
{
    KeyAssignmentWindow window;
    QVERIFY(window.start("LT108HE"));
    DDataManager *data = DDataManager::getInstance();
    QVERIFY(data->emitHookRuningStrtusCtrlMacroRecord(true));
    QVERIFY(!m_x.othersCanGrab());
    QVERIFY(data->emitHookRuningStrtusCtrlMacroRecord(false));
    QVERIFY(m_x.othersCanGrab());

    // DISPLAY naming no server, or none at all, changes nothing: the hook
    // watches the display the program's windows are on.
    const QByteArray display = qgetenv("DISPLAY");
    for (const QByteArray &elsewhere : {QByteArray(":9999"), QByteArray()}) {
        if (elsewhere.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", elsewhere);
        QVERIFY(data->emitHookRuningStrtusCtrlMacroRecord(true));
        QVERIFY(!m_x.othersCanGrab());
        QVERIFY(data->emitHookRuningStrtusCtrlMacroRecord(false));
        QVERIFY(m_x.othersCanGrab());
    }
    // The pop-up opens and its keyboard works.
    DTargetKeyPage *page = openPopup(window, Table::RemapKeyPage);
    LUMTAR_TRY_VERIFY(page->popup()->isVisible());
    page->onSoftKeyboardClicked_VirtualKB(41);
    QCOMPARE(KeyAssignmentWindow::storedItem(kA), QByteArray("0:41"));
    page->closePopup();
    qputenv("DISPLAY", display);
    window.stop();
}

int main(int argc, char **argv)
{
    TempHome home;
    XvfbServer xvfb(QSize(1600, 900));
    g_haveDisplay = xvfb.startForApplication();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_KeyCaptureXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keycapture_xvfb.moc"
