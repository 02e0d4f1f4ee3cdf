// Firmware writing through the SDK's C surface into the simulated keyboards:
// the keyboard enters its bootloader, the bootloader is listed and opened,
// the image is written and verified, and the keyboard comes back with the
// image's version and its own serial number. Faults on the way: unplugged
// mid-write and plugged back, a damaged block, silence, slowness, a handle
// closed from another thread, gone after the image was verified. Who a
// bootloader is, asked without writing, and the update volumes listed.
#include "core/LumtarResources.h"
#include "sdk/firmware/BinImage.h"
#include "sdk/include/LumtarFirmware.h"
#include "sdk/include/lumtarSdk.h"
#include "sdk/sim/SimController.h"

#include "support/EventWait.h"
#include "support/SimHotplugRecorder.h"
#include "support/SimReportReader.h"
#include "support/TempHome.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

namespace {

// Progress reports from writes land here. The callback may run on a writer thread while the test
// thread reads, so both sides take this lock.
std::mutex g_progressMutex;
// Each entry is a (total, done) pair as handed to recordProgress, in call order. init() empties it
// before each test.
std::vector<std::pair<int, int>> g_progress;

// Passed as the progress callback to CLumtarHid_FirmwareUpgrade. It only appends, so a test can
// later check how many reports went out and what the last one said.
void recordProgress(int total, int done)
{
    std::lock_guard<std::mutex> lock(g_progressMutex);
    g_progress.emplace_back(total, done);
}

// Returns a copy taken under the lock, so the caller can look at it while a writer thread keeps
// appending.
std::vector<std::pair<int, int>> progress()
{
    std::lock_guard<std::mutex> lock(g_progressMutex);
    return g_progress;
}

// Turns the SDK's list output into a vector, so it can be compared with QCOMPARE against
// sim.bootloaderPaths() or a one-element vector.
std::vector<std::string> listedBootloaders()
{
    std::list<std::string> paths;
    CLumtarHid_GetBootloaderList(&paths);
    return std::vector<std::string>(paths.begin(), paths.end());
}

// How a bootloader is asked who it is: by its path, or on a handle the
// test opened (and closes from another thread while the answer is awaited).
enum class Asked { ByPath, OnHandle, OnHandleClosedMeanwhile };

} // namespace

// Each test plugs simulated devices through SimController, drives them only through the
// CLumtarHid_* calls, and then checks the simulator's state. cleanup() unplugs everything, so no
// device or fault carries over to the next test.
class TestFirmwareUpgrade : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardIsWrittenThroughItsBootloader();
    void receiverIsWrittenWithItsOwnImage();
    void unpluggedMidWriteStaysABootloader();
    void damagedBlockLeavesTheFirmware();
    void slowBootloaderStillFinishes();
    void silentBootloaderEndsTheWrite();
    void closingTheHandleEndsTheWriteAtABlock();
    void badArguments();
    void bootloaderTellsWhoItIs_data();
    void bootloaderTellsWhoItIs();
    void noBootloaderIsAskedWhileAWriteRuns();
    void goneAfterVerifiedComesBackWritten();
    void updateVolumesAreListed();

private:
    // The bootloader the keyboard at path becomes after 0x0A.
    std::string enterBootloader(const std::string& keyboard);
    // On first use, copies the named image from the resource folder into the temporary directory
    // and returns that copy's path. Later calls reuse the file, so a test can write the same image
    // twice.
    QString imageFile(const QString& name);
    // Opens the bootloader, runs a whole write with the 262144 argument, 0 as the fourth argument
    // and recordProgress, then closes the handle. Returns 1 when the path cannot be opened, and
    // otherwise the SDK's result code.
    int write(const std::string& bootloader, const QString& image, int receiverFlag = 0);
    // Polls until some plugged device reports this model and returns its path. Returns an empty
    // string when the shared wait limit runs out. If several devices match, the last one in
    // sim.paths() wins.
    std::string waitForKeyboard(const std::string& model);

    // Holds the copied images, so the SDK is given ordinary files rather than resource paths.
    QTemporaryDir m_dir;
    // The simulated update volumes live in the user's own runtime folder.
    TempHome m_home;
};

void TestFirmwareUpgrade::initTestCase()
{
    // The SDK is started before anything else. Resources are registered next, so imageFile can
    // reach the ":/images" folder.
    QCOMPARE(CLumtarHid_Init(), 0);
    lumtarInitResources();
    QVERIFY(m_dir.isValid());
}

void TestFirmwareUpgrade::init()
{
    // Cleared under the same lock the callback uses, so each test sees only its own writes.
    std::lock_guard<std::mutex> lock(g_progressMutex);
    g_progress.clear();
}

void TestFirmwareUpgrade::cleanup()
{
    // Faults and update-mode states belong to each device, so unplugging all of them keeps the
    // bootloader and keyboard listings of the next test empty.
    SimController::instance().unplugAll();
}

QString TestFirmwareUpgrade::imageFile(const QString& name)
{
    const QString path = m_dir.filePath(name);
    // QFile::copy does not overwrite an existing file, so the check simply keeps the copy made by
    // an earlier call in the same run.
    if (!QFile::exists(path))
        QFile::copy(":/images/UpdateFirmwareFile/" + name, path);
    return path;
}

std::string TestFirmwareUpgrade::enterBootloader(const std::string& keyboard)
{
    auto& sim = SimController::instance();
    // A handle of zero or less means the open failed. The empty path returned then tells the
    // caller that no bootloader came up.
    const int h = CLumtarHid_OpenPath(keyboard.c_str());
    if (h <= 0)
        return {};
    // Byte 0 is set to 1 and byte 1 to 0x0A. After receiving this report the keyboard leaves and
    // shows up again as a bootloader.
    const auto r = SimReportReader::report({ { 0, 1 }, { 1, 0x0A } });
    CLumtarHid_HidWriteBuff(h, r.data(), nullptr);
    // Nothing is read back: the keyboard goes away once it switches, so the handle is closed at
    // once.
    CLumtarHid_Close(h);
    // The switch is not immediate, so this polls the simulator until a bootloader path appears or
    // the shared limit ends.
    EventWait::until([&sim] { return !sim.bootloaderPaths().empty(); }, "the bootloader shows",
                     LUMTAR_EVENT_WAIT_HERE);
    // Only the first bootloader is returned, so a caller should have just one device in update
    // mode at a time.
    return sim.bootloaderPaths().empty() ? std::string() : sim.bootloaderPaths().front();
}

int TestFirmwareUpgrade::write(const std::string& bootloader, const QString& image, int receiverFlag)
{
    const int h = CLumtarHid_OpenPath(bootloader.c_str());
    if (h <= 0)
        return 1;
    // QFile::encodeName turns the path into the local file-system encoding before the SDK gets it.
    const int r = CLumtarHid_FirmwareUpgrade(h, QFile::encodeName(image).constData(), 262144, 0, receiverFlag,
                                             &recordProgress);
    // Closed whatever the result, so a later write in the same test can open the same bootloader
    // again.
    CLumtarHid_Close(h);
    return r;
}

std::string TestFirmwareUpgrade::waitForKeyboard(const std::string& model)
{
    auto& sim = SimController::instance();
    std::string found;
    EventWait::until(
        [&] {
            for (const std::string& p : sim.paths())
                if (sim.state(p).model == model)
                    found = p;
            return !found.empty();
        },
        "the keyboard shows", LUMTAR_EVENT_WAIT_HERE);
    return found;
}

void TestFirmwareUpgrade::keyboardIsWrittenThroughItsBootloader()
{
    auto& sim = SimController::instance();
    const std::string keyboard = sim.plug("LT108HE");
    const std::string serial = sim.state(keyboard).serialNumber;
    // The recorder exists before the switch, so the keyboard's removal is its first event.
    SimHotplugRecorder rec;
    const std::string boot = enterBootloader(keyboard);
    // The bootloader enumerates under ids of its own, not the keyboard's.
    QVERIFY(QByteArray::fromStdString(boot).contains("vid_0416&pid_3f00"));
    QCOMPARE(listedBootloaders(), std::vector<std::string>{ boot });
    std::list<std::string> keyboards;
    CLumtarHid_GetHidInfoList(&keyboards);
    // GetHidInfoList lists keyboards only, so while the only device is in update mode the list is
    // empty.
    QVERIFY(keyboards.empty()); // a bootloader is no keyboard
    // In update mode the device has no valid image, but its serial number is the keyboard's.
    QVERIFY(!sim.state(boot).validImage);
    QCOMPARE(sim.state(boot).serialNumber, serial);

    // LUMTAR_FW_OK means the image went out and was verified. The bootloader then restarts as the
    // keyboard.
    QCOMPARE(write(boot, imageFile("LT108HE.bin")), int(LUMTAR_FW_OK));
    const std::string back = waitForKeyboard("LT108HE");
    QVERIFY(!back.empty());
    const auto state = sim.state(back);
    // Version and date now come from the written image.
    QCOMPARE(QString::fromStdString(state.firmwareVersion), QString("V1.00.07"));
    QCOMPARE(QString::fromStdString(state.firmwareDate), QString("Nov 18 2024,09:30:12"));
    QCOMPARE(state.serialNumber, serial);
    QVERIFY(state.validImage);
    QVERIFY(listedBootloaders().empty());

    // The SDK reports the new version as the keyboard's.
    HidDeviceInfoStu device;
    FirmwareInfoStu firmware;
    // These are read by the SDK from the device that came back, so they confirm the write from the
    // SDK's side as well as the simulator's.
    QVERIFY(CLumtarHid_GetHidAndFirmwareInfoStu(back.c_str(), &device, &firmware));
    QCOMPARE(QByteArray(firmware.firmwareVersion), QByteArray("V1.00.07"));
    QCOMPARE(QByteArray(firmware.dateTime), QByteArray("Nov 18 2024,09:30:12"));

    // Removal of the keyboard, arrival and removal of its bootloader, arrival of the keyboard.
    QVERIFY(rec.waitForCount(4));
    const auto ev = rec.events();
    QVERIFY(ev[0] == std::make_pair(false, keyboard));
    QVERIFY(ev[1] == std::make_pair(true, boot));
    QVERIFY(ev[2] == std::make_pair(false, boot));
    QVERIFY(ev[3] == std::make_pair(true, back));

    const auto p = progress();
    QVERIFY(!p.empty());
    // The final report has done equal to total, so a caller can show completion. Here both are
    // 524288.
    QCOMPARE(p.back(), std::make_pair(524288, 524288));
}

void TestFirmwareUpgrade::receiverIsWrittenWithItsOwnImage()
{
    auto& sim = SimController::instance();
    // connectType 1 plugs the receiver variant. Its bootloader enumerates under other ids than the
    // keyboard's.
    const std::string boot = enterBootloader(sim.plug("LT108HE", 1));
    QVERIFY(QByteArray::fromStdString(boot).contains("vid_1fc9&pid_f7df"));
    // The keyboard image is refused for the receiver's bootloader before any block goes out, and
    // the empty progress list confirms this.
    QCOMPARE(write(boot, imageFile("LT108HE.bin"), 0), int(LUMTAR_FW_OTHER_DEVICE));
    QVERIFY(progress().empty()); // not a byte was sent
    // Passing 1 as the last argument together with the receiver's own image succeeds.
    QCOMPARE(write(boot, imageFile("LT108HE_Dongle.bin"), 1), int(LUMTAR_FW_OK));
    const std::string back = waitForKeyboard("LT108HE");
    QCOMPARE(sim.state(back).connectType, 1);
    QCOMPARE(QString::fromStdString(sim.state(back).firmwareDate), QString("Nov 18 2024,09:31:40"));
}

void TestFirmwareUpgrade::unpluggedMidWriteStaysABootloader()
{
    auto& sim = SimController::instance();
    // plugInUpdateMode plugs the device straight in as a bootloader, without the 0x0A switch.
    const std::string boot = sim.plugInUpdateMode("LT104RGB");
    QVERIFY(QByteArray::fromStdString(boot).contains("vid_0416&pid_3f01"));
    SimFaults faults;
    // The simulated device disappears once 100000 image bytes have reached it.
    faults.vanishAfterImageBytes = 100000;
    QVERIFY(sim.setFaults(boot, faults));
    // The write ends with DEVICE_GONE instead of waiting, and no bootloader is left listed.
    QCOMPARE(write(boot, imageFile("LT104RGB.bin")), int(LUMTAR_FW_DEVICE_GONE));
    QVERIFY(sim.bootloaderPaths().empty());

    // Plugged back, and again, it is still the bootloader: nothing valid to start.
    QCOMPARE(sim.replug(boot), boot);
    QVERIFY(sim.unplug(boot));
    QCOMPARE(sim.replug(boot), boot);
    QVERIFY(!sim.state(boot).validImage);
    // The old version remains, since the broken write took no effect.
    QCOMPARE(QString::fromStdString(sim.state(boot).firmwareVersion), QString("V2.01.00"));
    // A path the simulator never plugged cannot be replugged and gives an empty string.
    QCOMPARE(sim.replug("hid#vid_0416&pid_3f01&mi_00#sim/999"), std::string());

    QCOMPARE(write(boot, imageFile("LT104RGB.bin")), int(LUMTAR_FW_OK));
    const std::string back = waitForKeyboard("LT104RGB");
    QCOMPARE(QString::fromStdString(sim.state(back).firmwareVersion), QString("V2.01.01"));

    // A keyboard with valid firmware comes back as the keyboard.
    QVERIFY(sim.unplug(back));
    QCOMPARE(sim.replug(back), back);
    QVERIFY(sim.bootloaderPaths().empty());
}

void TestFirmwareUpgrade::damagedBlockLeavesTheFirmware()
{
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode("LT108HE");
    SimFaults faults;
    // One block arrives damaged, so the bootloader's verification rejects the image.
    faults.corruptBlock = 1234;
    QVERIFY(sim.setFaults(boot, faults));
    // VERIFY_FAILED keeps the old version, counts no image as written, leaves the CRC at zero, and
    // keeps the bootloader listed for a retry.
    QCOMPARE(write(boot, imageFile("LT108HE.bin")), int(LUMTAR_FW_VERIFY_FAILED));
    const auto state = sim.state(boot);
    QCOMPARE(QString::fromStdString(state.firmwareVersion), QString("V1.00.06"));
    QCOMPARE(state.imagesWritten, 0);
    QCOMPARE(state.imageCrc, 0u);
    QCOMPARE(sim.bootloaderPaths(), std::vector<std::string>{ boot });
    // The damage was on the way: with a sound cable the next attempt goes through.
    QVERIFY(sim.setFaults(boot, SimFaults()));
    QCOMPARE(write(boot, imageFile("LT108HE.bin")), int(LUMTAR_FW_OK));
}

void TestFirmwareUpgrade::slowBootloaderStillFinishes()
{
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode("LT104RGB");
    SimFaults faults;
    // Every reply is delayed by 30 ms. The write must still end with OK, and the keyboard must
    // come back.
    faults.replyDelayMs = 30;
    QVERIFY(sim.setFaults(boot, faults));
    QCOMPARE(write(boot, imageFile("LT104RGB.bin")), int(LUMTAR_FW_OK));
    QVERIFY(!waitForKeyboard("LT104RGB").empty());
}

void TestFirmwareUpgrade::silentBootloaderEndsTheWrite()
{
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode("LT104RGB");
    SimFaults faults;
    // After 500 reports the bootloader stops answering. The write must notice this and return
    // NO_ANSWER.
    faults.silentAfterReports = 500;
    QVERIFY(sim.setFaults(boot, faults));
    QElapsedTimer t;
    t.start();
    QCOMPARE(write(boot, imageFile("LT104RGB.bin")), int(LUMTAR_FW_NO_ANSWER));
    // Under 8 s: the write gives up by its own limit rather than waiting on.
    QVERIFY(t.elapsed() < 8000);
    QVERIFY(!sim.state(boot).validImage);
}

void TestFirmwareUpgrade::closingTheHandleEndsTheWriteAtABlock()
{
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode("LT108HE");
    SimFaults faults;
    faults.replyDelayMs = 20; // long enough to close it midway
    QVERIFY(sim.setFaults(boot, faults));
    const int h = CLumtarHid_OpenPath(boot.c_str());
    QVERIFY(h > 0);
    const QByteArray image = QFile::encodeName(imageFile("LT108HE.bin"));
    std::atomic<int> result{ 1 };
    std::thread writer([&] { result = CLumtarHid_FirmwareUpgrade(h, image.constData(), 262144, 0, 0, &recordProgress); });
    // Waits for more than three progress reports, so the close lands in the middle of the write.
    LUMTAR_TRY_VERIFY(progress().size() > 3);
    QElapsedTimer t;
    t.start();
    // The close comes from this thread while the writer thread is still using the handle. It
    // returns 0 and must make the write stop.
    QCOMPARE(CLumtarHid_Close(h), 0);
    writer.join();
    // Under 2 s: the writer stops at a block boundary instead of running into a time limit.
    QVERIFY(t.elapsed() < 2000);
    QCOMPARE(result.load(), int(LUMTAR_FW_DEVICE_GONE));
    QVERIFY(!sim.state(boot).validImage);
    // The bootloader stays listed without a valid image, ready for another attempt.
    QCOMPARE(sim.bootloaderPaths(), std::vector<std::string>{ boot });
}

void TestFirmwareUpgrade::badArguments()
{
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode("LT104RGB");
    const int h = CLumtarHid_OpenPath(boot.c_str());
    QVERIFY(h > 0);
    const QByteArray image = QFile::encodeName(imageFile("LT104RGB.bin"));
    // These calls fail on their arguments: no image path, a nonzero fourth argument, or handle 0.
    QCOMPARE(CLumtarHid_FirmwareUpgrade(h, nullptr, 262144, 0, 0, nullptr), int(LUMTAR_FW_BAD_ARGUMENT));
    QCOMPARE(CLumtarHid_FirmwareUpgrade(h, image.constData(), 262144, 1, 0, nullptr), int(LUMTAR_FW_BAD_ARGUMENT));
    QCOMPARE(CLumtarHid_FirmwareUpgrade(0, image.constData(), 262144, 0, 0, nullptr), int(LUMTAR_FW_BAD_ARGUMENT));
    // A missing file and a folder are both reported as unreadable images.
    QCOMPARE(CLumtarHid_FirmwareUpgrade(h, "/nonexistent/LT104RGB.bin", 262144, 0, 0, nullptr),
             int(LUMTAR_FW_IMAGE_UNREADABLE));
    QCOMPARE(CLumtarHid_FirmwareUpgrade(h, m_dir.path().toLocal8Bit().constData(), 262144, 0, 0, nullptr),
             int(LUMTAR_FW_IMAGE_UNREADABLE)); // a folder
    // A handle number 1000 above the open one is reported as a device gone, not as a bad argument.
    QCOMPARE(CLumtarHid_FirmwareUpgrade(h + 1000, image.constData(), 262144, 0, 0, nullptr),
             int(LUMTAR_FW_DEVICE_GONE)); // no such handle
    CLumtarHid_Close(h);
    // A null list gives -1, not one of the LUMTAR_FW_ codes.
    QCOMPARE(CLumtarHid_GetBootloaderList(nullptr), -1);
}

void TestFirmwareUpgrade::bootloaderTellsWhoItIs_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("connectType");
    QTest::addColumn<int>("silentAfter");
    // Stored as an int, since QTest columns take only types known to the meta-type system.
    QTest::addColumn<int>("asked"); // Asked
    QTest::addColumn<int>("result");
    QTest::newRow("a keyboard's") << "LT108HE" << 0 << -1 << int(Asked::ByPath) << int(LUMTAR_FW_OK);
    QTest::newRow("a receiver's") << "LT108HE" << 1 << -1 << int(Asked::ByPath) << int(LUMTAR_FW_OK);
    QTest::newRow("of the 256 KB family") << "LT104RGB" << 0 << -1 << int(Asked::ByPath) << int(LUMTAR_FW_OK);
    // Rows with silentAfter 0 get no reply at all, while rows with -1 are answered.
    QTest::newRow("silent") << "LT104RGB" << 0 << 0 << int(Asked::ByPath) << int(LUMTAR_FW_NO_ANSWER);
    QTest::newRow("on an opened handle") << "LT108HE" << 1 << -1 << int(Asked::OnHandle) << int(LUMTAR_FW_OK);
    QTest::newRow("silent, its handle closed while waiting")
        << "LT104RGB" << 0 << 0 << int(Asked::OnHandleClosedMeanwhile) << int(LUMTAR_FW_DEVICE_GONE);
}

void TestFirmwareUpgrade::bootloaderTellsWhoItIs()
{
    QFETCH(QString, model);
    QFETCH(int, connectType);
    QFETCH(int, silentAfter);
    QFETCH(int, asked);
    QFETCH(int, result);
    const bool closedMeanwhile = asked == int(Asked::OnHandleClosedMeanwhile);
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode(model.toStdString(), connectType);
    SimFaults faults;
    faults.silentAfterReports = silentAfter;
    QVERIFY(sim.setFaults(boot, faults));
    BootloaderIdentityStu identity;
    // Both handle rows open the bootloader themselves. Only ByPath leaves opening and closing to
    // the SDK.
    if (asked != int(Asked::ByPath)) {
        const int h = CLumtarHid_OpenPath(boot.c_str());
        QVERIFY(h > 0);
        // Closed once the question went out: the wait for the answer ends
        // with the handle, not with its time limit.
        std::thread closer;
        if (closedMeanwhile) {
            // The closer waits until the simulator has received the question, so the close falls
            // while the SDK is waiting for the reply. If nothing arrives within the shared limit,
            // it records the miss and closes anyway.
            closer = std::thread([&sim, boot, h] {
                QElapsedTimer waited;
                waited.start();
                const int limit = EventWait::limitMs();
                while (sim.receivedReports(boot).empty() && waited.elapsed() < limit)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                EventWait::record("the question goes out", LUMTAR_EVENT_WAIT_HERE, waited.elapsed(),
                                  !sim.receivedReports(boot).empty());
                CLumtarHid_Close(h);
            });
        }
        // Blocks until the answer arrives, the silence limit runs out, or the other thread closes
        // the handle.
        const int identified = CLumtarHid_IdentifyOpenedBootloader(h, &identity);
        // The handle is closed exactly once: either by the closer thread or here.
        if (closer.joinable())
            closer.join();
        else
            CLumtarHid_Close(h);
        QCOMPARE(identified, result);
    } else {
        QCOMPARE(CLumtarHid_IdentifyBootloader(boot.c_str(), &identity), result);
    }
    // The identity fields are only checked on success.
    if (result == LUMTAR_FW_OK) {
        QCOMPARE(QString::fromLatin1(identity.hidModel), model);
        QCOMPARE(identity.connectType, connectType);
        // Bootloaders plugged in update mode report no valid image.
        QCOMPARE(identity.hasValidImage, 0);
    }
    // Asked, never written.
    const auto reports = sim.receivedReports(boot);
    QCOMPARE(reports.size(), size_t(1));
    QCOMPARE(int(reports.front()[1]), 0x40);
    QVERIFY(!sim.state(boot).validImage);
}

void TestFirmwareUpgrade::noBootloaderIsAskedWhileAWriteRuns()
{
    auto& sim = SimController::instance();
    // Two bootloaders: the first one is written, the other is only asked.
    const std::string boot = sim.plugInUpdateMode("LT108HE");
    const std::string other = sim.plugInUpdateMode("LT104RGB");
    SimFaults slow;
    // A 10 ms delay per reply keeps the write running long enough for the questions below.
    slow.replyDelayMs = 10;
    QVERIFY(sim.setFaults(boot, slow));
    const int h = CLumtarHid_OpenPath(boot.c_str());
    QVERIFY(h > 0);
    const QByteArray image = QFile::encodeName(imageFile("LT108HE.bin"));
    std::atomic<int> result{ 1 };
    std::thread writer([&] { result = CLumtarHid_FirmwareUpgrade(h, image.constData(), 262144, 0, 0, &recordProgress); });
    // More than two progress reports show that the write is under way.
    LUMTAR_TRY_VERIFY(progress().size() > 2);
    BootloaderIdentityStu identity;
    // While a write runs, every question is refused with BUSY, even to a bootloader that is not
    // being written.
    QCOMPARE(CLumtarHid_IdentifyBootloader(other.c_str(), &identity), int(LUMTAR_FW_BUSY));
    QCOMPARE(CLumtarHid_IdentifyBootloader(boot.c_str(), &identity), int(LUMTAR_FW_BUSY));
    writer.join();
    CLumtarHid_Close(h);
    QCOMPARE(result.load(), int(LUMTAR_FW_OK));
    // The refused question never reached the other bootloader, and after the write the same
    // question is answered.
    QVERIFY(sim.receivedReports(other).empty());
    QCOMPARE(CLumtarHid_IdentifyBootloader(other.c_str(), &identity), int(LUMTAR_FW_OK));
    // A keyboard is no bootloader to ask.
    const std::string keyboard = waitForKeyboard("LT108HE");
    // A keyboard's path is refused as a bad argument, and so is a null path.
    QCOMPARE(CLumtarHid_IdentifyBootloader(keyboard.c_str(), &identity), int(LUMTAR_FW_BAD_ARGUMENT));
    QCOMPARE(CLumtarHid_IdentifyBootloader(nullptr, &identity), int(LUMTAR_FW_BAD_ARGUMENT));
    const int opened = CLumtarHid_OpenPath(keyboard.c_str());
    QVERIFY(opened > 0);
    // Cleared so that the check after the close shows that asking through a keyboard's handle sent
    // nothing.
    sim.clearReceivedReports(keyboard);
    QCOMPARE(CLumtarHid_IdentifyOpenedBootloader(opened, &identity), int(LUMTAR_FW_BAD_ARGUMENT));
    CLumtarHid_Close(opened);
    QVERIFY(sim.receivedReports(keyboard).empty());
    // Once closed, the handle gives DEVICE_GONE.
    QCOMPARE(CLumtarHid_IdentifyOpenedBootloader(opened, &identity), int(LUMTAR_FW_DEVICE_GONE));
}

void TestFirmwareUpgrade::goneAfterVerifiedComesBackWritten()
{
    auto& sim = SimController::instance();
    const std::string boot = sim.plugInUpdateMode("LT104RGB");
    SimFaults faults;
    // The device disappears right after verifying the image, before its answer reaches the SDK.
    faults.goneAfterVerified = true;
    QVERIFY(sim.setFaults(boot, faults));
    // The write never hears the verdict...
    QCOMPARE(write(boot, imageFile("LT104RGB.bin")), int(LUMTAR_FW_DEVICE_GONE));
    QVERIFY(sim.bootloaderPaths().empty());
    // Neither a bootloader nor a keyboard is left.
    QVERIFY(sim.paths().empty());
    // ...but the image was taken: plugged back, it is the keyboard with it.
    const std::string back = sim.replug(boot);
    QVERIFY(!back.empty());
    QVERIFY(sim.bootloaderPaths().empty());
    // Plugged back, the device starts with the new version.
    QCOMPARE(QString::fromStdString(sim.state(back).firmwareVersion), QString("V2.01.01"));
}

void TestFirmwareUpgrade::updateVolumesAreListed()
{
    auto& sim = SimController::instance();
    // For this model, update mode shows up as a volume. The returned string is that volume's
    // folder.
    const std::string volume = sim.plugInUpdateMode("LT68HE");
    std::list<std::string> folders;
    // Membership is checked, not an exact count.
    QVERIFY(CLumtarHid_GetUpdateVolumeFolders(&folders) >= 1);
    QVERIFY(std::find(folders.begin(), folders.end(), volume) != folders.end());
    std::list<UpdateVolumeStu> volumes;
    QVERIFY(CLumtarHid_GetUpdateVolumeList(&volumes) >= 1);
    const auto found = std::find_if(volumes.begin(), volumes.end(),
                                    [&](const UpdateVolumeStu& v) { return volume == v.folder; });
    QVERIFY(found != volumes.end());
    QCOMPARE(QByteArray(found->hidModel), QByteArray("LT68HE"));
    QCOMPARE(QByteArray(found->firmwareVersion), QByteArray("V103"));
    // The drive letter follows the folder's position in the folder list: the first gets 'A', the
    // third gets 'C'.
    const int index = int(std::distance(folders.begin(), std::find(folders.begin(), folders.end(), volume)));
    QCOMPARE(found->driveLetter, 'A' + index);
    // A null list gives -1.
    QCOMPARE(CLumtarHid_GetUpdateVolumeList(nullptr), -1);
}

QTEST_GUILESS_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
