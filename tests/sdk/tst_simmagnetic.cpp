// The simulated keyboard's magnetic switches through the SDK's handles: an
// apply reaches only the positions that carry a key, a key pressed to a
// depth, one-key and all-keys calibration moved on by presses, the setters
// of the stored travel and the reported maximum, and travel replies held
// back (in their place) or left out by a fault.
#include "sdk/include/lumtarSdk.h"
#include "sdk/sim/SimController.h"

#include "support/EventWait.h"
#include "support/SimReportReader.h"

#include <QtTest>

#include <algorithm>

using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

namespace {

// Opens the simulated device's path and switches the handle to non-blocking reads; a handle of
// zero or below is returned as it came, without the switch.
int openNonblocking(const std::string &path)
{
    const int h = CLumtarHid_OpenPath(path.c_str());
    if (h > 0)
        CLumtarHid_SetNonblocking(h, 1);
    return h;
}

// The count written comes back to the caller; every test here expects 64, the full report length.
int write(int handle, const std::array<uint8_t, 64> &r)
{
    return CLumtarHid_HidWriteBuff(handle, r.data(), nullptr);
}

// Builds a 64-byte report whose bytes 0, 1 and 5 hold the fixed values every write here starts
// from, then sets each (index, value) pair over it in order, so a later pair for the same index
// wins and values are cut to a byte. For the queries here byte 6 carries the sub-command that the
// reply repeats in its own byte 6, e.g. magnetic({{6, 4}}) is answered by a sub-command 4 reply.
std::array<uint8_t, 64> magnetic(std::initializer_list<std::pair<int, int>> bytes)
{
    std::array<uint8_t, 64> r = SimReportReader::report({ { 0, 1 }, { 1, 0x29 }, { 5, 24 } });
    for (const auto &b : bytes)
        r[static_cast<size_t>(b.first)] = static_cast<uint8_t>(b.second);
    return r;
}

// The 0x21 replies of one sub-command that arrive within timeoutMs.
std::vector<std::array<uint8_t, 64>> replies(int handle, int sub, int timeoutMs, size_t expected = 0)
{
    std::vector<std::array<uint8_t, 64>> out;
    // The count passed on covers every report read, not only the matching ones: a press step
    // passes 2, one for the press's own live travel report (sub-command 1, as pressSendsLiveTravel
    // shows) and one for the reply sought.
    for (const SimReadReport &r : SimReportReader::collect(handle, timeoutMs, expected))
        if (r.bytes[1] == 0x21 && r.bytes[6] == sub)
            out.push_back(r.bytes);
    return out;
}

// Columns 0..21 of a reply's bitmap at bytes 8..29.
std::vector<int> bitmapOf(const std::array<uint8_t, 64> &r)
{
    // Yields 22 values, one per column, in the same order as kLT108Keys, so a reply's bitmap
    // compares straight against it.
    return std::vector<int>(r.begin() + 8, r.begin() + 30);
}

// One entry per column 0..21, with bit r set when row r of that column holds a key. The bits add
// up to 108: thirteen 63s of six, three 31s of five, 23 with four, three 7s of three and 6 with
// two. Column 16 (23) has keys in rows 0, 1, 2 and 4 only; column 21 has none.
const std::vector<int> kLT108Keys = { 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63,
                                      63, 63, 31, 31, 31, 23, 7,  7,  7,  6,  0 };

} // namespace

// Each slot plugs its own simulated keyboard and cleanup unplugs them all, so no device, fault or
// running calibration carries over into the next slot.
class TestSimMagnetic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void applyTouchesOnlyKeys();
    void pressSendsLiveTravel();
    void oneKeyCalibration_data();
    void oneKeyCalibration();
    void allKeysCalibrationProgress();
    void allKeysCalibrationStopAndFailure();
    void selfPressingEndsCalibration();
    void storedTravelAndMaximumSetters();
    void travelRepliesLateOrLost();
};

void TestSimMagnetic::initTestCase()
{
    QCOMPARE(CLumtarHid_Init(), 0);
}

void TestSimMagnetic::cleanup()
{
    SimController::instance().unplugAll();
}

void TestSimMagnetic::applyTouchesOnlyKeys()
{
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    const int h = openNonblocking(p);
    // Bytes 7..28 set to 0x3F select all six rows of every one of the 22 columns, positions
    // without a key included; bytes 6 and 29..32 are the five values the test expects stored for
    // each key.
    std::array<uint8_t, 64> all = magnetic({ { 6, 12 }, { 29, 15 }, { 30, 20 }, { 31, 3 }, { 32, 5 } });
    std::fill(all.begin() + 7, all.begin() + 29, uint8_t(0x3F));
    QCOMPARE(write(h, all), 64);
    // The apply is awaited by polling until 108 entries exist, one for each key kLT108Keys marks.
    LUMTAR_TRY_COMPARE(int(sim.state(p).travel.size()), 108);
    const auto travel = sim.state(p).travel;
    for (int col = 0; col < 22; ++col)
        for (int row = 0; row < 6; ++row) {
            // A position's map key is row * 22 + col, e.g. row 2, column 5 is 49; a position
            // without a key must have no entry at all.
            const bool key = (kLT108Keys[size_t(col)] >> row) & 1;
            QCOMPARE(travel.count(row * 22 + col) == 1, key);
            if (key)
                QCOMPARE(travel.at(row * 22 + col), (std::array<int, 5>{ 12, 15, 20, 3, 5 }));
        }
    CLumtarHid_Close(h);
}

void TestSimMagnetic::pressSendsLiveTravel()
{
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    const int h = openNonblocking(p);
    // The reply to a press, sub-command 1, echoes row, column and depth in bytes 7..9, in the
    // order pressKey takes them.
    QVERIFY(sim.pressKey(p, 3, 2, 17));
    const auto live = replies(h, 1, 3000, 1);
    QCOMPARE(live.size(), size_t(1));
    QCOMPARE(int(live[0][7]), 3);
    QCOMPARE(int(live[0][8]), 2);
    QCOMPARE(int(live[0][9]), 17);
    // A path that was never plugged makes pressKey fail instead of sending anything.
    QVERIFY(!sim.pressKey("sim/nothing", 0, 0, 1));
    CLumtarHid_Close(h);
}

void TestSimMagnetic::oneKeyCalibration_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("fault");
    QTest::addColumn<int>("firstStatus");
    QTest::newRow("a key") << 2 << 5 << false << 1;
    // Column 21 is 0 in kLT108Keys, so row 5 there has no key; that start is refused with status
    // 2, the same as the injected fault.
    QTest::newRow("a position without a key") << 5 << 21 << false << 2;
    QTest::newRow("injected failure") << 2 << 5 << true << 2;
}

void TestSimMagnetic::oneKeyCalibration()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, fault);
    QFETCH(int, firstStatus);
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    // Self-pressing is turned off so that only the test's own presses move the calibration on.
    QVERIFY(sim.setSelfPressing(p, false));
    SimFaults f;
    f.failCalibration = fault;
    QVERIFY(sim.setFaults(p, f));
    const int h = openNonblocking(p);
    // Sub-command 7, with the row in byte 7 and the column in byte 8, starts calibrating that one
    // key.
    QCOMPARE(write(h, magnetic({ { 6, 7 }, { 7, row }, { 8, column } })), 64);
    auto first = replies(h, 7, 3000, 1);
    QCOMPARE(first.size(), size_t(1));
    QCOMPARE(int(first[0][7]), firstStatus);

    // A half press is not enough; a full one of that key ends it.
    QVERIFY(sim.pressKey(p, row, column, 10));
    // Depth 10 gets no sub-command 7 reply within 300 ms; 40 is the maximum travel the device
    // reports (see storedTravelAndMaximumSetters).
    QVERIFY(replies(h, 7, 300).empty());
    QVERIFY(sim.pressKey(p, row, column, 40));
    // When the start failed no reply is expected, so a 300 ms window is enough; the count of 2
    // allows for the press's own live report.
    const auto done = replies(h, 7, firstStatus == 1 ? 3000 : 300, 2);
    if (firstStatus == 1) {
        QCOMPARE(done.size(), size_t(1));
        QCOMPARE(int(done[0][7]), 0);
    } else {
        QVERIFY(done.empty());
    }
    CLumtarHid_Close(h);
}

void TestSimMagnetic::allKeysCalibrationProgress()
{
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    QVERIFY(sim.setSelfPressing(p, false));
    const int h = openNonblocking(p);
    // Sub-command 8 with byte 7 at 0 starts calibrating all keys; its first reply has status 1 and
    // the bitmap of keys still to do, which at this point is all of them.
    QCOMPARE(write(h, magnetic({ { 6, 8 }, { 7, 0 } })), 64);
    auto start = replies(h, 8, 3000, 1);
    QCOMPARE(start.size(), size_t(1));
    QCOMPARE(int(start[0][7]), 1);
    QCOMPARE(bitmapOf(start[0]), kLT108Keys);

    std::vector<int> expected = kLT108Keys;
    int pressed = 0;
    for (int col = 0; col < 22; ++col)
        for (int row = 0; row < 6; ++row) {
            if (!((kLT108Keys[size_t(col)] >> row) & 1))
                continue;
            // Each press clears that key's bit, e.g. the first, row 0 of column 0, takes
            // expected[0] from 63 to 62. Status stays 1 until the 108th press, which reports 0
            // with an all-zero bitmap.
            expected[size_t(col)] &= ~(1 << row);
            QVERIFY(sim.pressKey(p, row, col, 40));
            ++pressed;
            const auto step = replies(h, 8, 3000, 2);
            QCOMPARE(step.size(), size_t(1));
            QCOMPARE(int(step[0][7]), pressed == 108 ? 0 : 1);
            QCOMPARE(bitmapOf(step[0]), expected);
        }
    // Pressing again after the end says nothing more.
    QVERIFY(sim.pressKey(p, 0, 0, 40));
    QVERIFY(replies(h, 8, 300).empty());
    // Once every key is done, the device state no longer shows a calibration running.
    QVERIFY(!sim.state(p).calibrating);
    CLumtarHid_Close(h);
}

void TestSimMagnetic::allKeysCalibrationStopAndFailure()
{
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    QVERIFY(sim.setSelfPressing(p, false));
    const int h = openNonblocking(p);
    QCOMPARE(write(h, magnetic({ { 6, 8 }, { 7, 0 } })), 64);
    QCOMPARE(replies(h, 8, 3000, 1).size(), size_t(1));
    // Byte 7 at 1 stops the running calibration; the stop is awaited on the state, since no reply
    // is checked for it.
    QCOMPARE(write(h, magnetic({ { 6, 8 }, { 7, 1 } })), 64);
    LUMTAR_TRY_VERIFY(!sim.state(p).calibrating);
    // After the stop, even a full press gets no progress reply.
    QVERIFY(sim.pressKey(p, 0, 0, 40));
    QVERIFY(replies(h, 8, 300).empty());

    SimFaults f;
    f.failCalibration = true;
    QVERIFY(sim.setFaults(p, f));
    // With the calibration fault set, a new start answers once with status 2 and the device never
    // enters calibrating.
    QCOMPARE(write(h, magnetic({ { 6, 8 }, { 7, 0 } })), 64);
    const auto failed = replies(h, 8, 3000, 1);
    QCOMPARE(failed.size(), size_t(1));
    QCOMPARE(int(failed[0][7]), 2);
    QVERIFY(!sim.state(p).calibrating);
    CLumtarHid_Close(h);
}

void TestSimMagnetic::selfPressingEndsCalibration()
{
    auto &sim = SimController::instance();
    // Self-pressing is left on here, so the LT68HE presses its own keys once the calibration
    // starts.
    const std::string p = sim.plug("LT68HE");
    const int h = openNonblocking(p);
    QCOMPARE(write(h, magnetic({ { 6, 8 }, { 7, 0 } })), 64);
    // Status 1 on start, one per key, the last one 0.
    const auto steps = replies(h, 8, 20000, 69 + 68);
    QVERIFY(!steps.empty());
    QCOMPARE(int(steps.back()[7]), 0);
    QCOMPARE(bitmapOf(steps.back()), std::vector<int>(22, 0));
    // 68 status-1 replies are the start and the first 67 keys, because the 68th key's reply is the
    // final 0.
    QCOMPARE(int(std::count_if(steps.begin(), steps.end(), [](const auto &r) { return r[7] == 1; })), 68);

    // Calibrating row 1, column 1 alone is also finished by self-pressing: status 1, then 0, with
    // 3 reports awaited to allow for the press report between them.
    QCOMPARE(write(h, magnetic({ { 6, 7 }, { 7, 1 }, { 8, 1 } })), 64);
    const auto one = replies(h, 7, 20000, 2 + 1);
    QCOMPARE(one.size(), size_t(2));
    QCOMPARE(int(one[0][7]), 1);
    QCOMPARE(int(one[1][7]), 0);
    CLumtarHid_Close(h);
}

void TestSimMagnetic::storedTravelAndMaximumSetters()
{
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    const int h = openNonblocking(p);
    // Stored travel is set directly, with 0 and 255 at a byte's two ends, then read back by
    // sub-command 5 for row 3, column 1; the reply carries the five values unchanged in bytes
    // 7..11.
    QVERIFY(sim.setKeyTravel(p, 3, 1, { 13, 0, 255, 1, 2 }));
    QCOMPARE(write(h, magnetic({ { 6, 5 }, { 7, 3 }, { 8, 1 } })), 64);
    const auto key = replies(h, 5, 3000, 1);
    QCOMPARE(key.size(), size_t(1));
    QCOMPARE(std::vector<int>(key[0].begin() + 7, key[0].begin() + 12), (std::vector<int>{ 13, 0, 255, 1, 2 }));

    // Sub-command 4 reports the maximum travel in byte 7: 40 as plugged, and 0 after
    // setMaxTravel(p, 0).
    QCOMPARE(write(h, magnetic({ { 6, 4 } })), 64);
    auto max = replies(h, 4, 3000, 1);
    QCOMPARE(max.size(), size_t(1));
    QCOMPARE(int(max[0][7]), 40);
    QVERIFY(sim.setMaxTravel(p, 0));
    QCOMPARE(write(h, magnetic({ { 6, 4 } })), 64);
    max = replies(h, 4, 3000, 1);
    QCOMPARE(max.size(), size_t(1));
    QCOMPARE(int(max[0][7]), 0);
    CLumtarHid_Close(h);
}

void TestSimMagnetic::travelRepliesLateOrLost()
{
    auto &sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    const int h = openNonblocking(p);
    // Row 1, columns 0..2 get second values 21, 22 and 23, so each travel reply shows which column
    // it answers.
    for (int column = 0; column < 3; ++column)
        QVERIFY(sim.setKeyTravel(p, 1, column, { 0, 21 + column, 0, 0, 0 }));
    auto askTravel = [&](int column) { return write(h, magnetic({ { 6, 5 }, { 7, 1 }, { 8, column } })); };
    // Each 0x21 reply as (sub-command, first value), in the order they came,
    // once `count` of them came.
    auto answers = [&](size_t count) {
        std::vector<std::pair<int, int>> out;
        for (const SimReadReport &r : SimReportReader::collect(h, 5000, count))
            if (r.bytes[1] == 0x21)
                out.emplace_back(r.bytes[6], r.bytes[6] == 5 ? r.bytes[8] : r.bytes[7]);
        return out;
    };
    using Answers = std::vector<std::pair<int, int>>;

    // A travel reply held back keeps its place: the maximum travel asked
    // after it comes after it.
    SimFaults f;
    f.travelReplyDelayMs = 300;
    QVERIFY(sim.setFaults(p, f));
    QCOMPARE(askTravel(0), 64);
    QCOMPARE(write(h, magnetic({ { 6, 4 } })), 64);
    // Even with a 300 ms delay, the maximum travel asked right after the travel still arrives
    // second.
    QCOMPARE(answers(2), (Answers{ { 5, 21 }, { 4, 40 } }));

    // One reply sent, then one left out, then the rest.
    f = SimFaults();
    // A fresh SimFaults drops the earlier delay. The first travel reply passes, the next one
    // (column 1, value 22) is left out, and column 2's 23 comes through.
    f.dropTravelRepliesAfter = 1;
    f.dropTravelReplies = 1;
    QVERIFY(sim.setFaults(p, f));
    for (int column = 0; column < 3; ++column)
        QCOMPARE(askTravel(column), 64);
    QCOMPARE(write(h, magnetic({ { 6, 4 } })), 64);
    QCOMPARE(answers(3), (Answers{ { 5, 21 }, { 5, 23 }, { 4, 40 } }));

    // Every one left out.
    f = SimFaults();
    // -1 leaves out every travel reply, so only the maximum's 40 arrives.
    f.dropTravelReplies = -1;
    QVERIFY(sim.setFaults(p, f));
    QCOMPARE(askTravel(0), 64);
    QCOMPARE(askTravel(1), 64);
    QCOMPARE(write(h, magnetic({ { 6, 4 } })), 64);
    QCOMPARE(answers(1), (Answers{ { 4, 40 } }));
    CLumtarHid_Close(h);
}

QTEST_GUILESS_MAIN(TestSimMagnetic)
#include "tst_simmagnetic.moc"
