// The device page's coordination on the real main window, against the
// simulated keyboard: sleep times (the rule, the confirmation waited for on
// a timer, one request at a time, the prohibit-sleep flag kept by the
// keyboard it was sent to), the gamepad question, the Windows-key
// lock, a profile switch asked for by the keyboard, the refresh of a
// macro's copy, the light-mode relays and custom-light schemes rewritten
// after the keyboard reported the scheme in use.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <list>
#include <string>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/ModalAnswer.h"
#include "support/SimMainWindow.h"
#include "support/SimReportLog.h"
#include "support/TempHome.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/dragShowArea.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"

using lumtar::sim::SimController;

namespace {

// Counts the reports the simulated keyboard has received whose bytes 1 and 2 equal the given
// command and sub-command; byte 0 is not looked at. The tests clear the log first, so the count
// covers only what the step under test sent.
int reportsOf(const std::string &path, int command, int sub)
{
    int count = 0;
    for (const QByteArray &r : SimReportLog::commands(path))
        if (uchar(r[1]) == command && uchar(r[2]) == sub)
            ++count;
    return count;
}

// Reads a whole file. A file that cannot be opened gives an empty array, so two reads of a missing
// file also compare equal.
QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds one key event with a fixed delay of "10" and type "key". Only the mark, the key code and
// the down/up text vary between the events the tests write.
KeyOrMouseEventStu keyEvent(const char *mark, const char *code, const char *explain)
{
    KeyOrMouseEventStu e{};
    lumtarCopyField(e.mark, mark);
    lumtarCopyField(e.delay, "10");
    lumtarCopyField(e.type, "key");
    lumtarCopyField(e.keyCode, code);
    lumtarCopyField(e.codeName, "K");
    lumtarCopyField(e.operateExplain, explain);
    return e;
}

// Returns, in stored order, the key codes of the events that profile "1" keeps for the given
// macro. This is the profile's own copy, which is separate from the macro file.
QStringList copyCodes(const QByteArray &path, const char *macro)
{
    std::list<KeyOrMouseEventStu> events;
    CLumtarXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), "1", macro, "", &events);
    QStringList codes;
    for (const KeyOrMouseEventStu &e : events)
        codes << QString::fromLatin1(e.keyCode);
    return codes;
}

// Starts from the default keyboard light record and overrides only the mode and the first colour.
// For example, keyboardRecord(10, 0, 255, 0) is mode 10 with a green first colour.
colorInfoData keyboardRecord(int mode, int r = 0, int g = 0, int b = 0)
{
    colorInfoData data = lumtarDefaultColorInfo(LUMTAR_LIGHT_KIND_KEYBOARD);
    data.modeCode = mode;
    data.red1 = r;
    data.green1 = g;
    data.blue1 = b;
    return data;
}

} // namespace

// Each test starts the main window on a simulated model through startWindow(). cleanup() then
// closes it, so no keyboard, link or modal carries over to the next test.
class tst_PageCoordination : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void sleepTimes_data();
    void sleepTimes();
    void secondSleepRequestIsRefused();
    void prohibitSleepStaysWithItsKeyboard_data();
    void prohibitSleepStaysWithItsKeyboard();
    void nothingWithoutAShownKeyboard();
    void gamePadQuestion();
    void windowsKeyLock();
    void keyboardSwitchesProfile();
    void macroCopyRefresh();
    void lightRelays_data();
    void lightRelays();
    void schemeRewrittenAfterTheKeyboardReport();

private:
    // Must be called before m_path, profilePath() or m_page are used. It caches the simulated
    // device path that belongs to the started window.
    DDevicePage *startWindow(const char *model)
    {
        m_page = m_window.start(model);
        m_path = m_window.path();
        return m_page;
    }
    QByteArray profilePath() const { return DevicePageProbe(m_page).xmlProfilePath(); }

    // Holds the main window and the simulated keyboard behind it. m_page and m_path are only valid
    // between startWindow() and cleanup().
    SimMainWindow m_window;
    DDevicePage *m_page = nullptr;
    std::string m_path;
};

void tst_PageCoordination::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
}

void tst_PageCoordination::cleanup()
{
    // Clearing m_page means that a test which never calls startWindow() cannot reach the page of a
    // window that has been closed.
    m_window.close();
    m_page = nullptr;
}

void tst_PageCoordination::sleepTimes_data()
{
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<int>("replyDelayMs");
    QTest::addColumn<QString>("told");
    // Worked rows: 300 s gives 5 minutes, 60000 s gives 1000, and 359 s truncates to 5. A result
    // of -1 means the profile keeps the values seeded in sleepTimes().
    QTest::addColumn<int>("storedMinutes"); // -1: nothing stored
    QTest::newRow("300 s / 300 s") << 300 << 300 << 0 << "Sleep time has been set" << 5;
    QTest::newRow("60000 s") << 600 << 60000 << 0 << "Sleep time has been set" << 1000;
    QTest::newRow("359 s") << 60 << 359 << 0 << "Sleep time has been set" << 5;
    QTest::newRow("299 s") << 60 << 299 << 0 << "Keyboard enters sleep time is too short" << -1;
    QTest::newRow("light longer")
        << 600 << 300 << 0 << "The time when the light enters sleep cannot be longer than the keyboard enters sleep"
        << -1;
    // A 4000 ms reply delay outlasts the page's confirmation timer. The request is sent, but the
    // page reports a failure and stores nothing.
    QTest::newRow("confirmation too late") << 300 << 300 << 4000 << "Sleep time set failed" << -1;
}

void tst_PageCoordination::sleepTimes()
{
    QFETCH(int, light);
    QFETCH(int, keyboard);
    QFETCH(int, replyDelayMs);
    QFETCH(QString, told);
    QFETCH(int, storedMinutes);
    startWindow("LT108HE");
    const QByteArray path = profilePath();
    // Seeds 120 and 30 as known values. Any row that must not store anything can then be
    // recognised by finding them unchanged.
    QVERIFY(CLumtarXML_SetProFileIntoSleepTimeInfo(path.constData(), "1", 120, 30));
    lumtar::sim::SimFaults faults;
    faults.replyDelayMs = replyDelayMs;
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    SimController::instance().clearReceivedReports(m_path);

    // Sets the notice to "-" first. The awaited text can then only come from the call that
    // follows.
    m_page->onEveryPageBackTip(QStringLiteral("-"));
    m_page->onLightAndKeyboardSleepTime(light, keyboard, 1);
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), told);
    int storedLight = 0, minutes = 0;
    QVERIFY(CLumtarXML_GetProFileIntoSleepTimeInfo(path.constData(), "1", &storedLight, &minutes));
    if (storedMinutes < 0) {
        QCOMPARE(storedLight, 120);
        QCOMPARE(minutes, 30);
    } else {
        QCOMPARE(storedLight, light);
        QCOMPARE(minutes, storedMinutes);
        QCOMPARE(SimController::instance().state(m_path).keyboardSleepSeconds, keyboard);
    }
    // A report leaves the page when the request was accepted, and also in the late-confirmation
    // row. The rows refused by the rule (too short, or light longer than keyboard) send nothing.
    const bool sent = told == QLatin1String("Sleep time has been set") || replyDelayMs > 0;
    QCOMPARE(reportsOf(m_path, 0x13, 1), sent ? 1 : 0);
}

void tst_PageCoordination::secondSleepRequestIsRefused()
{
    startWindow("LT108HE");
    lumtar::sim::SimFaults faults;
    // The 600 ms delay keeps the first request unconfirmed while the second one is made.
    faults.replyDelayMs = 600;
    QVERIFY(SimController::instance().setFaults(m_path, faults));
    SimController::instance().clearReceivedReports(m_path);
    m_page->onLightAndKeyboardSleepTime(300, 600, 0);
    m_page->onLightAndKeyboardSleepTime(300, 900, 0);
    // This uses a plain compare, not a wait, so the refusal has to appear before the call returns.
    QCOMPARE(ModalAnswer::notice(m_page), QStringLiteral("The keyboard is busy, please try again"));
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), QStringLiteral("Sleep time has been set"));
    QCOMPARE(reportsOf(m_path, 0x13, 1), 1);
    int light = 0, minutes = 0;
    QVERIFY(CLumtarXML_GetProFileIntoSleepTimeInfo(profilePath().constData(), "1", &light, &minutes));
    // 10 minutes is 600 / 60, from the first request. The refused request would have given 900 /
    // 60 = 15.
    QCOMPARE(minutes, 10);
}

void tst_PageCoordination::prohibitSleepStaysWithItsKeyboard_data()
{
    QTest::addColumn<bool>("confirmedAfterSwitch");
    QTest::newRow("confirmed while A is shown") << false;
    QTest::newRow("confirmed after B was chosen") << true;
}

void tst_PageCoordination::prohibitSleepStaysWithItsKeyboard()
{
    QFETCH(bool, confirmedAfterSwitch);
    // Two keyboards of one model: A shown, B listed. Neither is asked for
    // its sleep times when it opens, so B never tells its flag.
    startWindow("LT104RGB");
    auto &sim = SimController::instance();
    const QString a = QString::fromStdString(m_path);
    const std::string bPath = sim.plug("LT104RGB");
    const QString b = QString::fromStdString(bPath);
    DevicePageProbe probe(m_page);
    // Waits until B has been linked, has read its device information and the page is idle.
    // Choosing B earlier could catch it half open.
    LUMTAR_TRY_VERIFY(probe.links().contains(b) && probe.links().value(b)->isDeviceInfoReady()
                                 && probe.isIdle());
    QCOMPARE(probe.currentLink(), probe.links().value(a));
    DDataManager *shared = DDataManager::getInstance();

    // Each call reloads the performance page from the currently shown keyboard. shownAndOpen()
    // repeats this after each switch.
    m_page->onCurIndexChangedMainPage(DDevicePage::PerformancePage);
    auto *box = m_page->findChild<QCheckBox *>(QStringLiteral("checkBox_ProhibitSleep"));
    auto *keyboardSleep = m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_KeyboardSleep"));
    auto *submit = m_page->findChild<QPushButton *>(QStringLiteral("pushButton_SubmitSleepTime"));
    QVERIFY(box && keyboardSleep && submit);
    QVERIFY(!box->isChecked());
    // Choosing a keyboard by its item; the page then shows its values.
    const auto choose = [&](const QString &path) {
        QTest::mouseClick(probe.itemMap().value(path), Qt::LeftButton);
    };
    const auto shownAndOpen = [&](const QString &path) {
        if (!EventWait::until([&] { return probe.currentLink() == probe.links().value(path) && probe.isIdle(); },
                              "the chosen keyboard open", LUMTAR_EVENT_WAIT_HERE))
            return false;
        m_page->onCurIndexChangedMainPage(DDevicePage::PerformancePage);
        return true;
    };

    if (confirmedAfterSwitch) {
        lumtar::sim::SimFaults faults;
        faults.replyDelayMs = 300;
        // Only in the second row is the confirmation delayed, so that B can be chosen while A's
        // request is still pending.
        QVERIFY(sim.setFaults(m_path, faults));
    }
    box->click();
    // Ticking the box makes the keyboard sleep field read-only, and this state later shows which
    // keyboard's flag is on display.
    QVERIFY(keyboardSleep->isReadOnly());
    submit->click();
    if (confirmedAfterSwitch) {
        // B is chosen before the confirmation can come.
        choose(b);
        QCOMPARE(probe.currentLink(), probe.links().value(b));
    }
    const QString confirmed = QStringLiteral("Sleep time has been set");
    LUMTAR_TRY_COMPARE(ModalAnswer::notice(m_page), confirmed);
    // In both rows the flag reaches A, the keyboard it was sent to, even though B may already be
    // shown.
    QCOMPARE(sim.state(m_path).prohibitSleep, 1);
    if (!confirmedAfterSwitch) {
        // Before the switch the shared data manager holds A's flag. The following steps check that
        // it is replaced on every switch and never carried over.
        QCOMPARE(shared->prohibitSleepStatus(), 1);
        choose(b);
    }

    // B shows its own flag, the initial 0, never A's.
    QVERIFY(shownAndOpen(b));
    QCOMPARE(shared->prohibitSleepStatus(), 0);
    QVERIFY(!box->isChecked());
    QVERIFY(!keyboardSleep->isReadOnly());
    QCOMPARE(sim.state(bPath).prohibitSleep, 0);

    // A, chosen again, shows what it took.
    choose(a);
    QVERIFY(shownAndOpen(a));
    QCOMPARE(shared->prohibitSleepStatus(), 1);
    QVERIFY(box->isChecked());
    QVERIFY(keyboardSleep->isReadOnly());

    // And B, once more, still its own.
    choose(b);
    QVERIFY(shownAndOpen(b));
    QCOMPARE(shared->prohibitSleepStatus(), 0);
    QVERIFY(!box->isChecked());
}

void tst_PageCoordination::nothingWithoutAShownKeyboard()
{
    // A page built on its own, with no main window and no keyboard behind it.
    DDevicePage page;
    page.onEveryPageBackTip(QStringLiteral("-"));
    page.onLightAndKeyboardSleepTime(300, 300, 0);
    page.onSetCurrentGamePadModeIndex(1);
    page.onLockWinKeyAbout(1, 1, 1, 1);
    page.onProfileCreate();
    // None of the four actions may open a modal within 300 ms. The page only leaves the "Device
    // not connected" notice.
    QCOMPARE(ModalAnswer::shownWithin(300), nullptr);
    QCOMPARE(ModalAnswer::notice(&page), QStringLiteral("Device not connected"));
}

void tst_PageCoordination::gamePadQuestion()
{
    startWindow("LT108HE");
    DevicePageProbe probe(m_page);
    // A fresh keyboard starts in the folder for gamepad mode disabled. The "Yes" step below checks
    // that the folder changes.
    QVERIFY(probe.profileFolder().endsWith(QLatin1String("/GamePadDisable")));
    SimController::instance().clearReceivedReports(m_path);

    m_page->onSetCurrentGamePadModeIndex(1);
    QVERIFY(ModalAnswer::clickButton(QStringLiteral("No")));
    // The absence of a report cannot be waited for, so a fixed pause gives any stray report time
    // to arrive before the count is checked.
    QTest::qWait(200);
    QCOMPARE(reportsOf(m_path, 0x13, 3), 0);
    // A single simulated device proves that "No" did not restart the keyboard.
    QCOMPARE(SimController::instance().paths().size(), size_t(1));

    m_page->onSetCurrentGamePadModeIndex(1);
    QVERIFY(ModalAnswer::clickButton(QStringLiteral("Yes")));
    // The keyboard restarts as another device and comes back through hot-plug.
    LUMTAR_TRY_VERIFY(probe.isKeyboardShown() && probe.isIdle()
                                 && probe.profileFolder().endsWith(QLatin1String("/GamePadXbox360")));
    // The path is read again from the list because the keyboard came back as a newly plugged
    // device, so m_path may no longer name it.
    QCOMPARE(SimController::instance().state(SimController::instance().paths().front()).gamepadMode, 1);
}

void tst_PageCoordination::windowsKeyLock()
{
    startWindow("LT104RGB");
    m_page->onLockWinKeyAbout(1, 2, 3, 4);
    // The page passes the first two values as they are but swaps the last two: 1, 2, 3, 4 arrives
    // as 1, 2, 4, 3.
    LUMTAR_TRY_COMPARE(SimController::instance().state(m_path).lockFlags, (std::array<int, 4>{1, 2, 4, 3}));
}

void tst_PageCoordination::keyboardSwitchesProfile()
{
    startWindow("LT104RGB");
    DevicePageProbe probe(m_page);
    const QByteArray path = profilePath();
    for (const char *index : {"2", "3"})
        QVERIFY(CLumtarXML_CreateProFileXmlParentNode(path.constData(), index,
                                                      (QByteArray("Profile") + index).constData(), 0));
    // Q switches to profile 3; there B switches to profile 9, which the file lacks.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "20", "Q", "7", "0", "0", "3"));
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "3", "5", "B", "7", "0", "0", "9"));
    // Reloads the key bindings from the file, so that the entries just added take effect before
    // any key is pressed.
    m_page->loadProfileKeyAndLightInfo();

    QVERIFY(SimController::instance().sendFunctionKey(m_path, 0, 20, true));
    LUMTAR_TRY_COMPARE(probe.currentProfileIndex(), 3);
    QCOMPARE(probe.profileBox()->currentText(), QStringLiteral("Profile3"));
    // The switch is checked in three places: the page's index, the profile combo box and the index
    // recorded in the profile file.
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), 3);

    QVERIFY(SimController::instance().sendFunctionKey(m_path, 0, 5, true));
    // Nothing changes in this step, so a fixed pause stands in for a wait.
    QTest::qWait(300);
    QCOMPARE(probe.currentProfileIndex(), 3);
    QCOMPARE(probe.profileBox()->currentText(), QStringLiteral("Profile3"));
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.constData()), 3);
}

void tst_PageCoordination::macroCopyRefresh()
{
    startWindow("LT104RGB");
    const QByteArray path = profilePath();
    char macroPath[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copyMacroXmlPath(macroPath);
    QVERIFY(CLumtarXML_CreateMacroXmlParentNode(macroPath, "3", "Macro3"));
    // Macro 3 in the macro file holds two events with code 6. The copy bound in the profile below
    // holds one event with code 4, so a refresh can be seen.
    QVERIFY(CLumtarXML_AddKeyOrMouseEventItem(macroPath, {keyEvent("0", "6", "down"), keyEvent("0", "6", "up")}, "3"));
    // Keys A and B play macro 3, whose copy in the profile is older.
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "4", "A", "1", "1", "1", "3"));
    QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(path.constData(), "1", "5", "B", "1", "1", "1", "3"));
    QVERIFY(CLumtarXML_AddProFileBindMacroItem(path.constData(), "1", {keyEvent("0", "4", "down")}, "3", "Macro3"));

    // A macro no key uses changes nothing.
    const QByteArray before = fileBytes(path);
    // Byte-for-byte equality shows that a macro used by no key leaves the profile file completely
    // untouched.
    emit m_page->sigMacroListHaveChangedSendToDevice(QStringLiteral("5"), QStringLiteral("Macro5"));
    QCOMPARE(fileBytes(path), before);

    emit m_page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Macro3"));
    // After the refresh, the profile's copy of macro 3 matches the macro file: two events with
    // code 6, not the old single event with code 4.
    QCOMPARE(copyCodes(path, "3"), QStringList({"6", "6"}));

    // A macro that cannot be read keeps the copy the keys play.
    QVERIFY(CLumtarXML_DeleteMacroNode(macroPath, "3"));
    emit m_page->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Macro3"));
    QCOMPARE(copyCodes(path, "3"), QStringList({"6", "6"}));
}

void tst_PageCoordination::lightRelays_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("selectionKept");
    QTest::addColumn<bool>("dragEnabled");
    // The row names give the modes: 10 Custom, 2 Wave, 6 Reactive. The selection is cleared only
    // when leaving Custom for Wave, and dragging stays enabled only when Custom is chosen.
    QTest::newRow("Custom to Wave") << 10 << 2 << false << false;
    QTest::newRow("Custom to Custom") << 10 << 10 << true << true;
    QTest::newRow("Wave to Custom") << 2 << 10 << true << true;
    QTest::newRow("Wave to Reactive") << 2 << 6 << true << false;
}

void tst_PageCoordination::lightRelays()
{
    QFETCH(int, previous);
    QFETCH(int, chosen);
    QFETCH(bool, selectionKept);
    QFETCH(bool, dragEnabled);
    startWindow("LT104RGB");
    auto *view = m_page->findChild<hidDeviceJoinFrame *>();
    auto *drag = m_page->findChild<dragShowArea *>();
    QVERIFY(view && drag);
    m_page->onSelectCurrentLightTypeIndex_KB(previous, keyboardRecord(previous));
    // A rectangle this large covers the whole keyboard view, so every key becomes selected.
    view->selectKeysInRect(0, 0, 100000, 100000);
    QVERIFY(!view->selectedKeys().isEmpty());
    m_page->onSelectCurrentLightTypeIndex_KB(chosen, keyboardRecord(chosen));
    QCOMPARE(!view->selectedKeys().isEmpty(), selectionKept);
    QCOMPARE(drag->isDragEnabled(), dragEnabled);
}

void tst_PageCoordination::schemeRewrittenAfterTheKeyboardReport()
{
    startWindow("LT108HE");
    const QByteArray path = profilePath();
    auto *lights = m_page->findChild<DLightsConfigPage *>();
    QVERIFY(lights);

    // No scheme reported in use yet: nothing is written.
    const QByteArray before = fileBytes(path);
    // The light index is still unset at this point, so a custom colour change has no scheme to
    // write to.
    emit lights->sigLightConfigHaveChanged_Custom(0, keyboardRecord(10, 1, 2, 3));
    QCOMPARE(fileBytes(path), before);

    // The keyboard reports custom slot 1: the scheme "WASD+Arrows".
    std::array<uint8_t, 64> report{};
    report[0] = 0x01;
    report[1] = 0x09;
    report[2] = 1;
    QVERIFY(SimController::instance().sendInputReport(m_path, report));
    // The page takes the reported slot as its current custom light index. Later writes go to
    // scheme "1".
    LUMTAR_TRY_COMPARE(lights->currentCustomLightIndex(), 1);

    // The scheme shown on the keys: its eight red keys, every other key black.
    emit lights->sigCustomLightItemHaveChanged(1, QStringLiteral("1"), QStringLiteral("WASD+Arrows"));
    const QMap<int, keyboardButCustom *> keys = DDataManager::getInstance()->keyButtonMap();
    QCOMPARE(keys.value(4)->customLightColor(), QColor(255, 0, 0));
    QCOMPARE(keys.value(20)->customLightColor(), QColor(0, 0, 0));

    // Esc painted green while the engine shows it darkened; W made black.
    keys.value(41)->setCustomLightColor(QColor(0, 255, 0));
    // Setting the engine colour to a different value shows that the stored colour comes from the
    // custom colour, not from the colour displayed.
    keys.value(41)->setLightColor(QColor(0, 64, 0));
    keys.value(26)->setCustomLightColor(QColor(0, 0, 0));
    emit lights->sigLightConfigHaveChanged_Custom(0, keyboardRecord(10, 0, 255, 0));
    std::list<CustomLightItemStu> items;
    QVERIFY(CLumtarXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", "1", &items));
    QMap<int, QColor> stored;
    for (const CustomLightItemStu &item : items)
        stored.insert(QByteArray(item.keyCode).toInt(), QColor(item.colorR, item.colorG, item.colorB));
    // Eight entries result: seven keys keep red, key 41 is now green, and key 26, made black, is
    // dropped rather than stored as black.
    QCOMPARE(stored.size(), 8);
    QVERIFY(!stored.contains(26));
    QCOMPARE(stored.value(41), QColor(0, 255, 0));
    for (int code : {4, 22, 7, 82, 80, 81, 79})
        QCOMPARE(stored.value(code), QColor(255, 0, 0));
    // The other schemes stay as they were.
    items.clear();
    QVERIFY(CLumtarXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", "0", &items));
    // Scheme "0" still has its 34 entries, so only the scheme in use is rewritten.
    QCOMPARE(int(items.size()), 34);

    // Keys selected in the view take the colour applied.
    auto *view = m_page->findChild<hidDeviceJoinFrame *>();
    view->selectKeysInRect(0, 0, 100000, 100000);
    const int selected = view->selectedKeys().size();
    // With every key selected, the colour applied goes to all of them. The stored count then
    // equals the selection count, and each entry has 9, 8, 7.
    emit lights->sigLightConfigHaveChanged_Custom(0, keyboardRecord(10, 9, 8, 7));
    items.clear();
    QVERIFY(CLumtarXML_ProFileCustomLightInfoSelectAll(path.constData(), "1", "1", &items));
    QCOMPARE(int(items.size()), selected);
    for (const CustomLightItemStu &item : items)
        QCOMPARE(QColor(item.colorR, item.colorG, item.colorB), QColor(9, 8, 7));
}

int main(int argc, char **argv)
{
    // Declared first, so it is destroyed last, after the test object and the application.
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_PageCoordination test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagecoordination.moc"
