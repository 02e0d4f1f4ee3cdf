// Enumeration, device information and HID I/O through the SDK's C surface,
// against simulated keyboards.
#include "sdk/include/LumtarFirmware.h"
#include "sdk/include/lumtarSdk.h"
#include "sdk/sim/SimBus.h"
#include "sdk/sim/SimController.h"

#include "support/EventWait.h"
#include "support/SimReportReader.h"

#include <QtTest>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using lumtar::sim::SimController;

namespace {

// The count returned by the call is dropped, since callers look only at the paths.
std::list<std::string> hidPaths()
{
    std::list<std::string> paths;
    CLumtarHid_GetHidInfoList(&paths);
    return paths;
}

// Lists afresh on each call, so it reflects an unplug made just before.
bool listed(const std::string& path)
{
    const auto paths = hidPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

} // namespace

// Each test plugs simulated keyboards through SimController and checks what the CLumtarHid_* calls
// report. cleanup() unplugs them all, so each test's listings start empty.
class TestHidDevices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void versionAndStartup();
    void enumerationFollowsTheTable();
    void deviceAndFirmwareRecords();
    void modelMapAndSupportList();
    void openFailsWithHandleZero_data();
    void openFailsWithHandleZero();
    void severalHandlesAtOnce();
    void listingFromSeveralThreadsAtOnce();
    void readsHonourTheCount();
    void closedHandleRefusesEverything();
    void timerContext();
    void timerWake();
};

void TestHidDevices::initTestCase()
{
    QCOMPARE(CLumtarHid_Init(), 0);
    // The HID part and the light part are each started once for the whole class.
    QCOMPARE(CLumtarLight_Init(), 0);
}

void TestHidDevices::cleanup()
{
    SimController::instance().unplugAll();
}

void TestHidDevices::versionAndStartup()
{
    char buffer[LUMTAR_VERSION_BUFFER_SIZE];
    // Filled with 'x' so the checks below show that the SDK wrote a terminated, non-empty string
    // inside the buffer.
    std::memset(buffer, 'x', sizeof buffer);
    QCOMPARE(CLumtarSDK_VersionStr(buffer), 0);
    QVERIFY(std::memchr(buffer, '\0', sizeof buffer));
    QVERIFY(std::strlen(buffer) > 0);
    QCOMPARE(CLumtarSDK_VersionStr(nullptr), -1);
    QCOMPARE(CLumtarHid_Init(), 0); // a second call gives the first result
}

void TestHidDevices::enumerationFollowsTheTable()
{
    auto& sim = SimController::instance();
    // Two keyboards of the same model get different paths.
    const std::string a = sim.plug("LT108HE");
    const std::string b = sim.plug("LT108HE");
    const std::string r = sim.plug("LT108HE", 1);
    QVERIFY(!a.empty() && !b.empty() && !r.empty());
    QVERIFY(a != b);
    // The path text carries the vendor id, the product id and the interface number. The receiver
    // has a product id of its own.
    QVERIFY(QByteArray::fromStdString(a).contains("vid_1209&pid_7472&mi_01#"));
    QVERIFY(QByteArray::fromStdString(r).contains("vid_1209&pid_7480"));
    // An unknown model, and a receiver for a model without one, both give empty paths.
    QVERIFY(sim.plug("NoSuchModel").empty());
    QVERIFY(sim.plug("LT68HE", 1).empty()); // the compact model has no receiver

    // A device whose ids the table lacks, and one of ours on another
    // interface, are not listed.
    lumtar::DeviceModel foreign;
    foreign.model = "Foreign";
    foreign.ids.push_back({ 0x1234, 0x5678, 0, -1 });
    // SimBus takes any DeviceModel, so both devices really are on the bus. The listing below must
    // still leave them out.
    const std::string f = lumtar::sim::SimBus::instance().plug(foreign, 0);
    lumtar::DeviceModel otherInterface;
    otherInterface.model = "LT68HE";
    otherInterface.reportInterface = 0;
    otherInterface.ids.push_back({ 0x1209, 0x7476, 0, -1 });
    const std::string o = lumtar::sim::SimBus::instance().plug(otherInterface, 0);
    QVERIFY(!f.empty() && !o.empty());

    const auto paths = hidPaths();
    // Listing keeps plug order and holds only the three table devices.
    const std::list<std::string> expected = { a, b, r }; // plug order
    QVERIFY(paths == expected);
    // The list is appended to, not replaced: the call returns 3, the count of new entries, while
    // the list grows from 1 to 4.
    std::list<std::string> appended = { "kept" };
    QCOMPARE(CLumtarHid_GetHidInfoList(&appended), 3);
    QCOMPARE(appended.size(), size_t(4));
    QCOMPARE(CLumtarHid_GetHidInfoList(nullptr), -1);

    QVERIFY(sim.unplug(b));
    // A second unplug of the same path fails, and the path is gone from the listing.
    QVERIFY(!sim.unplug(b));
    QVERIFY(!listed(b));
    QVERIFY(listed(a));
}

void TestHidDevices::deviceAndFirmwareRecords()
{
    auto& sim = SimController::instance();
    const std::string usb = sim.plug("LT108HE");
    const std::string rx = sim.plug("LT108HE", 1);
    // A version set on the device shows up in the firmware record, so the record is read from the
    // device.
    QVERIFY(sim.setFirmwareVersion(usb, "V1.02.03"));

    HidDeviceInfoStu dev;
    FirmwareInfoStu fw;
    QVERIFY(CLumtarHid_GetHidAndFirmwareInfoStu(usb.c_str(), &dev, &fw));
    QCOMPARE(QByteArray(dev.hidPath), QByteArray::fromStdString(usb));
    QCOMPARE(QByteArray(dev.hidModel), QByteArray("LT108HE"));
    QCOMPARE(dev.vendorId, 0x1209);
    QCOMPARE(dev.productId, 0x7472);
    QCOMPARE(dev.connectType, 0);
    // Interface 1 matches the "mi_01" part of the path.
    QCOMPARE(dev.interfaceNumber, 1);
    QCOMPARE(QByteArray(fw.firmwareVersion), QByteArray("V1.02.03"));
    QCOMPARE(QByteArray(fw.chipFamily), QByteArray("LTK32"));
    QCOMPARE(QByteArray(fw.chipCode), QByteArray("01"));
    QCOMPARE(QByteArray(fw.customerCode), QByteArray("LUMTAR"));
    QCOMPARE(QByteArray(fw.model), QByteArray("LT108HE"));

    QVERIFY(CLumtarHid_GetHidAndFirmwareInfoStu(rx.c_str(), &dev, &fw));
    // The receiver's path reports connectType 1.
    QCOMPARE(dev.connectType, 1);

    // Unknown or vanished paths give false and zeroed records.
    std::memset(&dev, 'x', sizeof dev);
    std::memset(&fw, 'x', sizeof fw);
    QVERIFY(!CLumtarHid_GetHidAndFirmwareInfoStu("hid#vid_1209&pid_7472&mi_01#/dev/none", &dev, &fw));
    QCOMPARE(dev.hidPath[0], '\0');
    QCOMPARE(fw.firmwareVersion[0], '\0');
    QVERIFY(sim.unplug(usb));
    // After an unplug, the path that worked before returns false. A null path also returns false.
    QVERIFY(!CLumtarHid_GetHidAndFirmwareInfoStu(usb.c_str(), &dev, &fw));
    QVERIFY(!CLumtarHid_GetHidAndFirmwareInfoStu(nullptr, &dev, &fw));
}

void TestHidDevices::modelMapAndSupportList()
{
    std::map<std::string, HidInfoStu> models;
    // Returns the number of entries, equal to the map's size.
    QCOMPARE(CLumtarHid_GetHidInfoStuMapList(&models), 3);
    QCOMPARE(models.size(), size_t(3));
    const HidInfoStu& full = models.at("LT108HE");
    QCOMPARE(QByteArray(full.deviceKind), QByteArray("keyboard"));
    QCOMPARE(QByteArray(full.hidModel), QByteArray("LT108HE"));
    QCOMPARE(full.keyCount, 108);
    QCOMPARE(full.modelValue2, 108);
    QVERIFY(std::strlen(full.productName) > 0);
    QVERIFY(std::strlen(full.likeName) > 0);

    std::list<SupportInfoStu> supported;
    QCOMPARE(CLumtarHid_GetSupportInfoList(&supported), 6);
    bool xbox = false;
    for (const SupportInfoStu& s : supported) {
        // The application reads the id texts at these offsets.
        const char* base = reinterpret_cast<const char*>(&s);
        QCOMPARE(QByteArray(base + 128), QByteArray("1209"));
        QCOMPARE(std::strlen(base + 144), size_t(4));
        // The entry with product id 7473 is in gamepad mode and belongs to LT108HE.
        if (QByteArray(s.productId) == "7473") {
            xbox = true;
            QCOMPARE(s.gamepadMode, 1);
            QCOMPARE(QByteArray(s.hidModel), QByteArray("LT108HE"));
        }
    }
    QVERIFY(xbox);
}

void TestHidDevices::openFailsWithHandleZero_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a path text") << QByteArray("/dev/hidraw0");
    QTest::newRow("no such node") << QByteArray("hid#vid_1209&pid_7472&mi_01#/dev/lumtar-none");
    QTest::newRow("no such simulated device") << QByteArray("hid#vid_1209&pid_7472&mi_01#sim/99999");
    QTest::newRow("unknown transport") << QByteArray("hid#vid_1209&pid_7472&mi_01#usb:1");
}

void TestHidDevices::openFailsWithHandleZero()
{
    QFETCH(QByteArray, path);
    QCOMPARE(CLumtarHid_OpenPath(path.constData()), 0);
    // A null path fails with 0 in every row.
    QCOMPARE(CLumtarHid_OpenPath(nullptr), 0);
    // A path whose ids no longer match the device it names.
    const std::string p = SimController::instance().plug("LT68HE");
    std::string wrong = p;
    // Changing 7476 to 7478 in a real path gives ids that do not match the device the path names.
    wrong.replace(wrong.find("7476"), 4, "7478");
    QCOMPARE(CLumtarHid_OpenPath(wrong.c_str()), 0);
    // An unplugged keyboard cannot be opened.
    QVERIFY(SimController::instance().unplug(p));
    QCOMPARE(CLumtarHid_OpenPath(p.c_str()), 0);
}

void TestHidDevices::severalHandlesAtOnce()
{
    auto& sim = SimController::instance();
    const std::string a = sim.plug("LT108HE");
    const std::string b = sim.plug("LT68HE");
    // Different 32-character serials let each reply be tied to its handle.
    QVERIFY(sim.setSerialNumber(a, std::string(32, 'A')));
    QVERIFY(sim.setSerialNumber(b, std::string(32, 'B')));
    const int ha = CLumtarHid_OpenPath(a.c_str());
    const int hb = CLumtarHid_OpenPath(b.c_str());
    // A second handle on the same device is allowed and gets a number of its own.
    const int ha2 = CLumtarHid_OpenPath(a.c_str());
    QVERIFY(ha > 0 && hb > 0 && ha2 > 0);
    QVERIFY(ha != hb && ha != ha2 && hb != ha2);
    // Non-blocking, so waitFor can poll each handle.
    QCOMPARE(CLumtarHid_SetNonblocking(ha, 1), 0);
    QCOMPARE(CLumtarHid_SetNonblocking(hb, 1), 0);

    // Byte 0 is 0 and byte 1 is 0x14. The report goes to b first, then to a, and each handle waits
    // for its own reply with 0x15 at byte 1.
    const auto inquiry = SimReportReader::report({ { 0, 0x00 }, { 1, 0x14 } });
    QCOMPARE(CLumtarHid_HidWriteBuff(hb, inquiry.data(), b.c_str()), 64);
    QCOMPARE(CLumtarHid_HidWriteBuff(ha, inquiry.data(), a.c_str()), 64);
    const SimReadReport ra = SimReportReader::waitFor(ha, 0x15);
    const SimReadReport rb = SimReportReader::waitFor(hb, 0x15);
    QCOMPARE(ra.count, 64);
    QCOMPARE(rb.count, 64);
    // Bytes 6 to 37 of each reply carry that device's serial, so the replies did not cross between
    // handles.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ra.bytes.data() + 6), 32), QByteArray(32, 'A'));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rb.bytes.data() + 6), 32), QByteArray(32, 'B'));

    QCOMPARE(CLumtarHid_Close(ha), 0);
    QCOMPARE(CLumtarHid_Close(hb), 0);
    // Every handle closes with 0, the second one on a included.
    QCOMPARE(CLumtarHid_Close(ha2), 0);
}

void TestHidDevices::listingFromSeveralThreadsAtOnce()
{
    // The system's devices listed from several threads at once, as the
    // keyboard list, the update-mode search and a firmware write do, and a
    // node opened by its path meanwhile (which lists them too). With no
    // device attached every listing leaves an error text behind in the HID
    // library, which must never be shared by two calls at once.
    constexpr int kThreads = 4;
    constexpr int kRounds = 250;
    const std::string missing = "hid#vid_1209&pid_7472&mi_01#/dev/lumtar-no-such-node";
    std::atomic<int> calls{ 0 };
    std::atomic<int> opened{ 0 };
    std::vector<std::thread> threads;
    // Each of the 4 threads makes 250 calls, 1000 in all. (t + i) % 3 rotates through keyboard
    // listing, bootloader listing and opening a missing node, so different kinds of call run at
    // the same moment.
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &missing, &calls, &opened] {
            for (int i = 0; i < kRounds; ++i) {
                std::list<std::string> paths;
                switch ((t + i) % 3) {
                case 0: CLumtarHid_GetHidInfoList(&paths); break;
                case 1: CLumtarHid_GetBootloaderList(&paths); break;
                default:
                    // The node does not exist, so every open should fail. Any handle above 0 is
                    // counted, and the check at the end then fails.
                    if (const int h = CLumtarHid_OpenPath(missing.c_str()); h > 0) {
                        ++opened;
                        CLumtarHid_Close(h);
                    }
                    break;
                }
                ++calls;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    // Every call returned. A crash or a hang in the shared HID library would stop the count short.
    QCOMPARE(calls.load(), kThreads * kRounds);
    QCOMPARE(opened.load(), 0);
}

// A read copies what the device delivered and zeroes the rest of the
// caller's buffer: nothing of an earlier report survives.
void TestHidDevices::readsHonourTheCount()
{
    auto& sim = SimController::instance();
    const std::string p = sim.plug("LT108HE");
    const int h = CLumtarHid_OpenPath(p.c_str());
    QVERIFY(h > 0);
    // Non-blocking, so a read with nothing pending returns 0 instead of waiting.
    QCOMPARE(CLumtarHid_SetNonblocking(h, 1), 0);

    unsigned char buffer[64];
    std::memset(buffer, 0xEE, sizeof buffer);
    // Even a read that returns nothing zeroes the whole buffer.
    QCOMPARE(CLumtarHid_HidReadBuff(h, buffer), 0); // nothing pending
    for (unsigned char c : buffer)
        QCOMPARE(c, 0);

    lumtar::sim::SimFaults faults;
    // The simulator delivers only the first 10 bytes of the next report.
    faults.shortReadBytes = 10;
    QVERIFY(sim.setFaults(p, faults));
    std::array<uint8_t, 64> report;
    report.fill(0x77);
    report[1] = 0x33;
    QVERIFY(sim.sendInputReport(p, report));
    std::memset(buffer, 0xEE, sizeof buffer);
    int n = 0;
    // Polls up to 2000 times, sleeping 1 ms between tries, until the report arrives.
    for (int i = 0; i < 2000 && n == 0; ++i) {
        n = CLumtarHid_HidReadBuff(h, buffer);
        if (n == 0)
            QTest::qSleep(1);
    }
    QCOMPARE(n, 10);
    // Bytes 0 to 9 come from the report (0x77, with 0x33 at byte 1). Bytes 10 to 63 are zero, even
    // though the buffer held 0xEE.
    for (int i = 0; i < 64; ++i)
        QCOMPARE(int(buffer[i]), i == 1 ? 0x33 : (i < 10 ? 0x77 : 0));
    QCOMPARE(CLumtarHid_Close(h), 0);
}

void TestHidDevices::closedHandleRefusesEverything()
{
    const std::string p = SimController::instance().plug("LT104RGB");
    const int h = CLumtarHid_OpenPath(p.c_str());
    QVERIFY(h > 0);
    QCOMPARE(CLumtarHid_Close(h), 0);
    unsigned char buffer[64];
    std::memset(buffer, 0xEE, sizeof buffer);
    // A read on a closed handle returns -1 and still clears the buffer's first byte.
    QCOMPARE(CLumtarHid_HidReadBuff(h, buffer), -1);
    QCOMPARE(int(buffer[0]), 0);
    const auto r = SimReportReader::report({ { 0, 1 } });
    QCOMPARE(CLumtarHid_HidWriteBuff(h, r.data(), p.c_str()), -1);
    QCOMPARE(CLumtarHid_SetNonblocking(h, 1), -1);
    // A second close gives -1, as do handle 0 and a null buffer.
    QCOMPARE(CLumtarHid_Close(h), -1);
    QCOMPARE(CLumtarHid_HidReadBuff(0, buffer), -1);
    QCOMPARE(CLumtarHid_HidWriteBuff(h, nullptr, nullptr), -1);
}

void TestHidDevices::timerContext()
{
    // Copying sizeof c bytes out of this 8-byte buffer requires LumtarTimerContext to fit in 8
    // bytes.
    unsigned char context[8];
    std::memset(context, 0, sizeof context);
    QCOMPARE(CLumtarHid_highPrecisionTimerInit(context), 0);
    LumtarTimerContext c;
    std::memcpy(&c, context, sizeof c);
    // Init yields a nonzero context, and a second init yields a different one.
    QVERIFY(c != 0);
    LumtarTimerContext other = 0;
    QCOMPARE(CLumtarHid_highPrecisionTimerInit(&other), 0);
    QVERIFY(other != c);
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(100, c), -1); // not started yet: waits all the same
    QCOMPARE(CLumtarHid_highPrecisionTimerStart(c), 0);
    // Once started, waits of 100 units and of 0 units both return 0.
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(100, c), 0);
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(0, c), 0);
    QCOMPARE(CLumtarHid_highPrecisionTimerStop(c), 0);
    // After a stop, a second stop, a wait and a restart all return -1.
    QCOMPARE(CLumtarHid_highPrecisionTimerStop(c), -1);
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(1, c), -1);
    QCOMPARE(CLumtarHid_highPrecisionTimerStart(c), -1);
    QCOMPARE(CLumtarHid_highPrecisionTimerInit(nullptr), -1);
    // The second timer, which was never started, stops with 0.
    QCOMPARE(CLumtarHid_highPrecisionTimerStop(other), 0);
}

void TestHidDevices::timerWake()
{
    // A long wait ends as soon as another thread wakes or stops the timer; a
    // wake that finds no wait ends the next one, once. The long waits last
    // the shared limit, so ending before half of it is the wake's doing
    // however loaded the machine.
    const int longWait = int(qint64(EventWait::limitMs()) * 1000 / LUMTAR_TIMER_UNIT_US);
    LumtarTimerContext c = 0;
    QCOMPARE(CLumtarHid_highPrecisionTimerInit(&c), 0);
    QCOMPARE(CLumtarHid_highPrecisionTimerStart(c), 0);
    QElapsedTimer waited;

    // The wake comes after 20 ms, far sooner than longWait.
    std::thread waker([c] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        CLumtarHid_highPrecisionTimerWake(c);
    });
    waited.start();
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(longWait, c), 0);
    waker.join();
    QVERIFY(EventWait::endedEarly(waited, "the wake from another thread", LUMTAR_EVENT_WAIT_HERE));

    // Two wakes with no wait pending both return 0 but count once: the next wait ends early, and
    // the one after it runs its full length.
    QCOMPARE(CLumtarHid_highPrecisionTimerWake(c), 0);
    QCOMPARE(CLumtarHid_highPrecisionTimerWake(c), 0); // wakes do not add up
    waited.restart();
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(longWait, c), 0);
    QVERIFY(EventWait::endedEarly(waited, "the wake made before the wait", LUMTAR_EVENT_WAIT_HERE));
    waited.restart();
    QCOMPARE(CLumtarHid_highPrecisionTimerRuning(400, c), 0); // 10 ms, not cut short
    // The 400-unit wait ran about its full 10 ms.
    QVERIFY(waited.elapsed() >= 9);

    std::thread stopper([c] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        CLumtarHid_highPrecisionTimerStop(c);
    });
    waited.restart();
    // The return value is not checked here, only how soon the wait ends.
    CLumtarHid_highPrecisionTimerRuning(longWait, c);
    stopper.join();
    QVERIFY(EventWait::endedEarly(waited, "the stop from another thread", LUMTAR_EVENT_WAIT_HERE));
    // After the stop, a wake gives -1, and so does a wake on context 0.
    QCOMPARE(CLumtarHid_highPrecisionTimerWake(c), -1);
    QCOMPARE(CLumtarHid_highPrecisionTimerWake(0), -1);
}

QTEST_GUILESS_MAIN(TestHidDevices)
#include "tst_hiddevices.moc"
