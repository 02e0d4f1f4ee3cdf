// The SDK's hidapi backend on the kernel's own HID stack: keyboards made
// through /dev/uhid and served over USB/IP, answered by the simulated
// keyboard's firmware model, enumerated, opened by the main window's device
// page, downloaded to, unplugged and plugged in again; the generated udev
// rule run by udevadm on their nodes. It needs /dev/uhid, which
// tools/kernel-vm.sh provides in a small virtual machine; elsewhere only the
// simulated rows of the conventions table run.
//
// The conventions table runs the same rows against the simulated transport
// and both kernel paths, so the simulated keyboard keeps behaving as a real one.
#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "kernel/ConventionSides.h"
#include "kernel/KernelGuest.h"
#include "kernel/KernelKeyboard.h"
#include "kernel/KeyboardDescriptors.h"
#include "sdk/firmware/FirmwareTable.h"
#include "sdk/hid/DevicePathText.h"
#include "sdk/hid/HidrawConnection.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "widgets/CbNotice.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <list>
#include <memory>

using lumtar::sim::SimController;

namespace {

constexpr char kModel[] = "LT108HE";
constexpr char kOtherModel[] = "LT104RGB";
// Guards, not targets: the guest shares the machine with the other tests.
// The open sequence takes about 6 s alone, and went past 30 s beside three
// UI tests on 2 cores.
constexpr int kSequenceGuardMs = 120000;
constexpr int kReplugGuardMs = 60000;

const QStringList kKernelNodes{QStringLiteral("/dev/uhid")};

bool haveUhid()
{
    return KernelGuest::haveNodes(kKernelNodes);
}

// Skips the test function where the kernel path cannot run.
#define REQUIRE_KERNEL() KERNEL_GUEST_REQUIRE(kKernelNodes, "kernel_hid")

using KernelGuest::waitFor;

Bytes report(std::initializer_list<std::pair<int, int>> bytes)
{
    Bytes r(64, 0);
    for (const auto &b : bytes)
        r[static_cast<size_t>(b.first)] = static_cast<uint8_t>(b.second);
    return r;
}

QByteArray hex(const Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), static_cast<int>(b.size())).toHex();
}

enum class Row {
    WriteLedBy01,
    WriteLedBy00,
    RawWriteWithoutReportId,
    RawWriteOfOneByte,
    InputReport,
    ShortInputReport,
    LongInputReport,
    NothingPending,
    InputQueuedAtRemoval,
    WriteAfterRemoval,
    OpenAfterRemoval,
    WaitEndsForInput,
    WaitWithoutInput,
    WaitEndsAtRemoval,
};

} // namespace

Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(KernelKeyboard::Bus)

class tst_KernelHid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void conventions_data();
    void conventions();

    void enumeration();
    void usbInterfaceAndRelease();
    void descriptorOfEverySizeOpens_data();
    void descriptorOfEverySizeOpens();
    void openSequenceAndDownload();
    void udevRule_data();
    void udevRule();

private:
    std::unique_ptr<DMainWidget> m_window;
};

void tst_KernelHid::initTestCase()
{
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    QVERIFY(deviceTable().findModel(kModel) && deviceTable().findModel(kOtherModel));
    qInfo("/dev/uhid %s", haveUhid() ? "present: the kernel path runs" : "missing: only the simulated rows run");
}

void tst_KernelHid::cleanup()
{
    m_window.reset();
    SimController::instance().unplugAll();
}

void tst_KernelHid::conventions_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<Row>("row");
    const std::pair<const char *, Row> rows[] = {
        { "report led by 0x01 reaches the keyboard whole", Row::WriteLedBy01 },
        { "report led by 0x00 reaches the keyboard whole", Row::WriteLedBy00 },
        { "raw write without report id loses byte 0", Row::RawWriteWithoutReportId },
        { "raw write of one byte is refused", Row::RawWriteOfOneByte },
        { "input report reads as 64 bytes", Row::InputReport },
        { "short input report is dropped", Row::ShortInputReport },
        { "long input report is cut to 64 bytes", Row::LongInputReport },
        { "nothing pending reads 0", Row::NothingPending },
        { "input queued at removal is lost, read -1", Row::InputQueuedAtRemoval },
        { "write after removal -1", Row::WriteAfterRemoval },
        { "open after removal fails", Row::OpenAfterRemoval },
        { "an idle wait ends for an input report", Row::WaitEndsForInput },
        { "an idle wait without input lasts its interval", Row::WaitWithoutInput },
        { "an idle wait ends at removal", Row::WaitEndsAtRemoval },
    };
    for (const char *side : { "sim", "uhid", "usb" }) {
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(side, row.first))) << side << row.second;
    }
}

void tst_KernelHid::conventions()
{
    QFETCH(QString, side);
    QFETCH(Row, row);
    std::unique_ptr<DeviceSide> device;
    if (side == QLatin1String("sim")) {
        device = std::make_unique<SimSide>(kModel);
    } else {
        REQUIRE_KERNEL();
        device = std::make_unique<KernelSide>(kModel, side == QLatin1String("usb") ? KernelKeyboard::Bus::Usb
                                                                                   : KernelKeyboard::Bus::Uhid);
    }
    const std::string path = device->plug();
    QVERIFY(!path.empty());
    lumtar::DevicePathText parsed;
    QVERIFY(lumtar::DevicePathText::parse(path, &parsed));
    const int handle = CLumtarHid_OpenPath(path.c_str());
    QVERIFY(handle > 0);
    auto closeHandle = qScopeGuard([handle] { CLumtarHid_Close(handle); });
    QCOMPARE(CLumtarHid_SetNonblocking(handle, 1), 0);
    unsigned char buffer[64];

    // Reads until a report comes, for at most two seconds.
    auto readOne = [&] {
        int n = 0;
        QDeadlineTimer deadline(2000);
        while ((n = CLumtarHid_HidReadBuff(handle, buffer)) == 0 && !deadline.hasExpired())
            QTest::qSleep(2);
        return n;
    };
    auto receivedAfterWrite = [&](size_t count) {
        waitFor([&] { return device->received().size() >= count; }, 2000);
        return device->received();
    };

    switch (row) {
    case Row::WriteLedBy01:
    case Row::WriteLedBy00: {
        // Light synchronisation and shake hands: neither is answered.
        const Bytes r = row == Row::WriteLedBy01 ? report({ { 0, 0x01 }, { 1, 0x16 }, { 5, 1 }, { 6, 1 } })
                                                 : report({ { 0, 0x00 }, { 1, 0x00 }, { 5, 1 } });
        QCOMPARE(CLumtarHid_HidWriteBuff(handle, r.data(), path.c_str()), 64);
        const std::vector<Bytes> got = receivedAfterWrite(1);
        QCOMPARE(got.size(), size_t(1));
        QCOMPARE(got[0].size(), size_t(64));
        QCOMPARE(hex(got[0]), hex(r));
        break;
    }
    case Row::RawWriteWithoutReportId: {
        // The kernel takes byte 0 for the report id: a leading 0x00 is not sent.
        int error = 0;
        auto connection = device->transport().open(listedEndpoint(device->transport(), parsed.osPath), &error);
        QVERIFY(connection);
        const Bytes r = report({ { 0, 0x00 }, { 1, 0x14 } });
        QCOMPARE(connection->write(r.data(), r.size()), 64);
        const std::vector<Bytes> got = receivedAfterWrite(1);
        QCOMPARE(got.size(), size_t(1));
        QCOMPARE(hex(got[0]), hex(Bytes(r.begin() + 1, r.end())));
        break;
    }
    case Row::RawWriteOfOneByte: {
        int error = 0;
        auto connection = device->transport().open(listedEndpoint(device->transport(), parsed.osPath), &error);
        QVERIFY(connection);
        const uint8_t one = 0x01;
        QCOMPARE(connection->write(&one, 1), -1);
        QTest::qWait(100);
        QCOMPARE(device->received().size(), size_t(0));
        break;
    }
    case Row::InputReport: {
        Bytes r(64);
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<uint8_t>(i + 1);
        QVERIFY(device->sendInput(r));
        QCOMPARE(readOne(), 64);
        QCOMPARE(hex(Bytes(buffer, buffer + 64)), hex(r));
        break;
    }
    case Row::ShortInputReport: {
        // Older kernels passed it on with its own length; the reader takes
        // either (the count, zeros after it).
        QVERIFY(device->sendInput(Bytes(20, 0xAB)));
        const Bytes marker(64, 0xCD);
        QVERIFY(device->sendInput(marker));
        QCOMPARE(readOne(), 64);
        QCOMPARE(hex(Bytes(buffer, buffer + 64)), hex(marker));
        break;
    }
    case Row::LongInputReport: {
        Bytes r(70);
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<uint8_t>(i + 1);
        QVERIFY(device->sendInput(r));
        QCOMPARE(readOne(), 64);
        QCOMPARE(hex(Bytes(buffer, buffer + 64)), hex(Bytes(r.begin(), r.begin() + 64)));
        break;
    }
    case Row::NothingPending:
        QCOMPARE(CLumtarHid_HidReadBuff(handle, buffer), 0);
        break;
    case Row::InputQueuedAtRemoval:
        QVERIFY(device->sendInput(report({ { 0, 0x01 }, { 1, 0x0B } })));
        QTest::qWait(100);
        device->unplug();
        QCOMPARE(CLumtarHid_HidReadBuff(handle, buffer), -1);
        QCOMPARE(CLumtarHid_HidReadBuff(handle, buffer), -1);
        break;
    case Row::WriteAfterRemoval: {
        device->unplug();
        const Bytes r = report({ { 0, 0x01 }, { 1, 0x16 } });
        QCOMPARE(CLumtarHid_HidWriteBuff(handle, r.data(), path.c_str()), -1);
        break;
    }
    case Row::OpenAfterRemoval:
        device->unplug();
        QCOMPARE(CLumtarHid_OpenPath(path.c_str()), 0);
        QVERIFY(listedPathOf(parsed.osPath).empty());
        break;
    case Row::WaitEndsForInput:
    case Row::WaitWithoutInput:
    case Row::WaitEndsAtRemoval: {
        // The I/O thread's idle wait: on the node (or the simulated bus's
        // signal) and the timer's wake at once.
        LumtarTimerContext timer = 0;
        QCOMPARE(CLumtarHid_highPrecisionTimerInit(&timer), 0);
        QCOMPARE(CLumtarHid_highPrecisionTimerStart(timer), 0);
        auto stopTimer = qScopeGuard([timer] { CLumtarHid_highPrecisionTimerStop(timer); });
        constexpr int kTenth = 100000 / LUMTAR_TIMER_UNIT_US;
        // A wait its event ends lasts the shared limit: ending before half of
        // it is the event's doing however loaded the machine.
        const int longWait = int(qint64(EventWait::limitMs()) * 1000 / LUMTAR_TIMER_UNIT_US);
        QElapsedTimer waited;
        if (row == Row::WaitWithoutInput) {
            waited.start();
            QCOMPARE(CLumtarHid_HidWaitInput(handle, kTenth, timer), 0);
            QVERIFY(waited.elapsed() >= 90);
            // A wake ends it, the next one at once when it came first.
            QCOMPARE(CLumtarHid_highPrecisionTimerWake(timer), 0);
            waited.restart();
            QCOMPARE(CLumtarHid_HidWaitInput(handle, longWait, timer), 0);
            QVERIFY(EventWait::endedEarly(waited, "the wake made before the wait", LUMTAR_EVENT_WAIT_HERE));
            QCOMPARE(CLumtarHid_HidReadBuff(handle, buffer), 0);
            break;
        }
        if (row == Row::WaitEndsForInput)
            QVERIFY(device->sendInput(report({ { 0, 0x01 }, { 1, 0x0B } })));
        else
            device->unplug();
        waited.start();
        QCOMPARE(CLumtarHid_HidWaitInput(handle, longWait, timer), 1);
        QVERIFY(EventWait::endedEarly(waited, row == Row::WaitEndsForInput ? "the input" : "the removal",
                                      LUMTAR_EVENT_WAIT_HERE));
        QCOMPARE(CLumtarHid_HidReadBuff(handle, buffer), row == Row::WaitEndsForInput ? 64 : -1);
        if (row == Row::WaitEndsForInput) {
            // Taken: the next wait lasts its interval again.
            waited.restart();
            QCOMPARE(CLumtarHid_HidWaitInput(handle, kTenth, timer), 0);
            QVERIFY(waited.elapsed() >= 90);
        }
        break;
    }
    }
}

void tst_KernelHid::enumeration()
{
    REQUIRE_KERNEL();
    auto first = KernelGuest::plugKeyboard(kModel, "enumeration-1");
    auto second = KernelGuest::plugKeyboard(kOtherModel, "enumeration-2");
    QVERIFY(first && second);
    // A device of foreign ids with the same interface is not ours.
    UhidDevice foreign;
    const UhidDevice::Config c = KernelGuest::foreignKeyboard("enumeration-foreign", KeyboardDescriptors::vendorInterface(0xff60));
    std::string error;
    QVERIFY2(foreign.create(c, nullptr, &error), error.c_str());
    QVERIFY(!foreign.waitForNode(10000).empty());

    // One entry per keyboard: the report interface only (the boot-keyboard
    // interface has another usage page); uhid has no USB interface number.
    std::list<std::string> paths = listedPaths();
    for (const std::string &p : paths)
        qInfo("listed %s", p.c_str());
    QCOMPARE(int(paths.size()), 2);
    const std::string a = "hid#vid_1209&pid_7472&mi_00#" + first->node();
    const std::string b = "hid#vid_1209&pid_7478&mi_00#" + second->node();
    QCOMPARE(QString::fromStdString(listedPathOf(first->node())), QString::fromStdString(a));
    QCOMPARE(QString::fromStdString(listedPathOf(second->node())), QString::fromStdString(b));

    HidDeviceInfoStu device;
    FirmwareInfoStu firmware;
    QVERIFY(CLumtarHid_GetHidAndFirmwareInfoStu(a.c_str(), &device, &firmware));
    QCOMPARE(QString(device.hidModel), QString(kModel));
    QCOMPARE(device.vendorId, 0x1209);
    QCOMPARE(device.productId, 0x7472);
    QCOMPARE(device.interfaceNumber, -1);
    QCOMPARE(QString(device.product), QString("Lumtar LT108 HE"));
    QVERIFY(CLumtarHid_GetHidAndFirmwareInfoStu(b.c_str(), &device, &firmware));
    QCOMPARE(QString(device.hidModel), QString(kOtherModel));
    QCOMPARE(QString(firmware.chipCode), QString("03"));

    // The user may open them (the guest runs as root); none is refused.
    std::list<std::string> refused;
    QCOMPARE(CLumtarHid_GetInaccessibleList(&refused), 0);
}

void tst_KernelHid::usbInterfaceAndRelease()
{
    REQUIRE_KERNEL();
    // The keyboard as a USB device through the kernel's USB HID driver: the
    // interface number and the release number come from the USB device.
    KernelKeyboard keyboard(*deviceTable().findModel(kModel), "usb-1", KernelKeyboard::Bus::Usb);
    std::string error;
    QVERIFY2(keyboard.plug(&error), error.c_str());
    qInfo("%s over USB/IP is %s", kModel, keyboard.node().c_str());
    const std::list<std::string> paths = listedPaths();
    for (const std::string &p : paths)
        qInfo("listed %s", p.c_str());
    const std::string path = "hid#vid_1209&pid_7472&mi_01#" + keyboard.node();
    QCOMPARE(int(paths.size()), 1);
    QCOMPARE(QString::fromStdString(paths.front()), QString::fromStdString(path));

    HidDeviceInfoStu device;
    FirmwareInfoStu firmware;
    QVERIFY(CLumtarHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware));
    QCOMPARE(QString(device.hidModel), QString(kModel));
    QCOMPARE(device.interfaceNumber, 1);
    QCOMPARE(QString(device.manufacturer), QString("Lumtar"));
    QCOMPARE(QString(device.product), QString("Lumtar LT108 HE"));
    QCOMPARE(QString(device.firmwareText), QString("V1.06"));
    QCOMPARE(QString(firmware.firmwareVersion), QString("V1.06"));

    // The serial-number inquiry (byte 0 = 0x00) answered through usbhid.
    std::string serial;
    keyboard.firmware().withKeyboard([&](lumtar::sim::SimKeyboard &k) { serial = k.state().serialNumber; });
    const int handle = CLumtarHid_OpenPath(path.c_str());
    QVERIFY(handle > 0);
    auto closeHandle = qScopeGuard([handle] { CLumtarHid_Close(handle); });
    CLumtarHid_SetNonblocking(handle, 1);
    const Bytes inquiry = report({ { 0, 0x00 }, { 1, 0x14 } });
    QCOMPARE(CLumtarHid_HidWriteBuff(handle, inquiry.data(), path.c_str()), 64);
    unsigned char buffer[64] = {};
    QVERIFY(waitFor([&] { return CLumtarHid_HidReadBuff(handle, buffer) == 64 && buffer[1] == 0x15; }, 5000));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer + 6), 32), QByteArray::fromStdString(serial));

    // The typing interface of the same keyboard (same ids, usage page 1) is
    // never opened as ours: not under a path text of ours, and not when the
    // node listed as the report interface has passed to it by the time it
    // is opened.
    lumtar::HidapiTransport transport;
    std::string typingNode;
    for (const lumtar::HidEndpoint &e : transport.enumerate())
        if (e.vendorId == 0x1209 && e.productId == 0x7472 && e.usagePage == 1)
            typingNode = e.osPath;
    QVERIFY(!typingNode.empty() && typingNode != keyboard.node());
    QCOMPARE(CLumtarHid_OpenPath(("hid#vid_1209&pid_7472&mi_01#" + typingNode).c_str()), 0);
    const lumtar::HidEndpoint listed = listedEndpoint(transport, keyboard.node());
    QCOMPARE(listed.usagePage, 0xff60);
    lumtar::HidEndpoint passed = listed;
    passed.osPath = typingNode;
    int openError = 0;
    QVERIFY(!lumtar::HidrawConnection::open(passed, &openError));
    QCOMPARE(openError, ENODEV);
    QVERIFY(lumtar::HidrawConnection::open(listed, &openError));
}

void tst_KernelHid::descriptorOfEverySizeOpens_data()
{
    QTest::addColumn<int>("size");
    // HIDIOCGRDESC gives at most 4095 bytes; the kernel takes 4096, and
    // hidapi lists such a node (it reads the descriptor from sysfs).
    QTest::newRow("4095 bytes, the most HIDIOCGRDESC gives") << 4095;
    QTest::newRow("4096 bytes, the most the kernel takes") << 4096;
}

void tst_KernelHid::descriptorOfEverySizeOpens()
{
    REQUIRE_KERNEL();
    QFETCH(int, size);
    // The report interface of a keyboard of the table, its descriptor grown
    // to that size.
    const lumtar::DeviceModel &model = *deviceTable().findModel(kModel);
    const lumtar::DeviceIds *ids = model.idsFor(0, -2);
    QVERIFY(ids);
    UhidDevice::Config c;
    c.name = model.productName;
    c.vendorId = static_cast<uint16_t>(ids->vendorId);
    c.productId = static_cast<uint16_t>(ids->productId);
    c.uniq = "descriptor-" + std::to_string(size);
    c.phys = "uhid-" + c.uniq + "/input1";
    c.descriptor = KeyboardDescriptors::paddedTo(KeyboardDescriptors::vendorInterface(model.usagePage), size_t(size));
    QCOMPARE(int(c.descriptor.size()), size);
    UhidDevice device;
    std::string error;
    QVERIFY2(device.create(c, nullptr, &error), error.c_str());
    std::string sysPath;
    const std::string node = device.waitForNode(10000, &sysPath);
    QVERIFY(!node.empty());
    QFile sysfs(QString::fromStdString(sysPath) + QStringLiteral("/device/report_descriptor"));
    QVERIFY(sysfs.open(QIODevice::ReadOnly));
    QCOMPARE(sysfs.readAll().size(), size);

    // Listed, and opened as the interface listed.
    const std::string path = listedPathOf(node);
    QVERIFY(!path.empty());
    lumtar::HidapiTransport transport;
    const lumtar::HidEndpoint listed = listedEndpoint(transport, node);
    QCOMPARE(listed.usagePage, model.usagePage);
    int openError = 0;
    QVERIFY(lumtar::HidrawConnection::open(listed, &openError));
    QCOMPARE(openError, 0);
    const int handle = CLumtarHid_OpenPath(path.c_str());
    QVERIFY(handle > 0);
    CLumtarHid_Close(handle);
    // Another interface's usage page is still refused at that size.
    lumtar::HidEndpoint other = listed;
    other.usagePage = 1;
    QVERIFY(!lumtar::HidrawConnection::open(other, &openError));
    QCOMPARE(openError, ENODEV);
}

void tst_KernelHid::openSequenceAndDownload()
{
    REQUIRE_KERNEL();
    auto keyboard = KernelGuest::plugKeyboard(kModel, "page-1");
    auto other = KernelGuest::plugKeyboard(kOtherModel, "page-2");
    QVERIFY(keyboard && other);
    const std::string path = listedPathOf(keyboard->node());
    std::string serial;
    keyboard->firmware().withKeyboard([&](lumtar::sim::SimKeyboard &k) { serial = k.state().serialNumber; });
    const bool hotplug = KernelGuest::startUdevDaemon();

    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    m_window.reset(new DMainWidget);
    m_window->show();
    qInfo("main window built in %lld ms", static_cast<long long>(clock.elapsed()));
    DDevicePage *page = m_window->devicePage();
    DevicePageProbe probe(page);
    QVERIFY(probe.waitUntilIdle(kSequenceGuardMs));
    qInfo("open sequence done in %lld ms", static_cast<long long>(clock.elapsed()));

    // Both keyboards listed and linked, the one on the first path shown,
    // its serial number read through the kernel.
    QVERIFY(probe.isKeyboardShown());
    QCOMPARE(probe.links().size(), 2);
    QVERIFY(probe.links().contains(QString::fromStdString(path)));
    QCOMPARE(probe.currentSerialNumber(), QString::fromStdString(serial));
    QCOMPARE(probe.infoMap().value(QString::fromStdString(path)).hidModel, QByteArray(kModel));
    const QString folder = DDataManager::getInstance()->userConfigDir() + "/" + kModel + "/"
                           + QString::fromStdString(serial) + "/GamePadDisable";
    QCOMPARE(probe.profileFolder(), folder);
    QVERIFY(QFile::exists(folder + "/appProfile_Default.xml"));

    // The download from the key-assignment page; every reply the I/O thread
    // reads (the acknowledgements of the macro reports) is 64 bytes long.
    MainHidInterFace *io = probe.currentLink()->hidInterface();
    QVERIFY(io);
    QSignalSpy arrived(io, &MainHidInterFace::sigHidDataArrived);
    keyboard->firmware().clearReceived();
    clock.restart();
    auto *customKeys = page->findChild<DCustomKeysPage *>();
    QVERIFY(customKeys);
    emit customKeys->sigTheKeyboardIntoDownloading();
    // The download runs from the event loop; its outcome is told at the end.
    auto shown = [page] {
        QStringList texts;
        for (const CbNotice *notice : page->findChildren<CbNotice *>()) {
            if (notice->isVisible())
                texts << notice->text();
        }
        return texts;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!page->isDownloadRunning(), kSequenceGuardMs);
    QCOMPARE(shown(), QStringList{ QStringLiteral("Download config successful") });
    qInfo("download done in %lld ms", static_cast<long long>(clock.elapsed()));
    QVERIFY(arrived.count() >= 50);
    for (const QList<QVariant> &args : qAsConst(arrived))
        QCOMPARE(args.at(1).toInt(), 64);

    // What the keyboard holds: the key records of both layers, ten macro
    // slots and forty advanced-key records written empty.
    QVERIFY(waitFor([&] {
        bool done = false;
        keyboard->firmware().withKeyboard([&](lumtar::sim::SimKeyboard &k) { done = !k.onboardSeniorKey(39).empty(); });
        return done;
    }, 5000));
    keyboard->firmware().withKeyboard([&](lumtar::sim::SimKeyboard &k) {
        QCOMPARE(int(k.onboardKeys(0).size()), 4 * 132);
        QCOMPARE(int(k.onboardKeys(2).size()), 4 * 132);
        for (int slot = 0; slot < lumtar::sim::SimKeyboard::kMacroSlots; ++slot)
            QCOMPARE(k.onboardMacro(slot), Bytes(256, 0));
        for (int i = 0; i < lumtar::sim::SimKeyboard::kSeniorKeys; ++i)
            QCOMPARE(int(k.onboardSeniorKey(i).size()), 64);
    });
    // Every report reached the keyboard at its full length.
    for (const Bytes &r : keyboard->firmware().received())
        QCOMPARE(r.size(), size_t(64));

    // Unplugged: the I/O thread's reads end; with the udev daemon the main
    // window hears of it and the page lets the keyboard go.
    keyboard->unplug();
    QVERIFY(waitFor([&] { return log.countContaining(QStringLiteral("HID read failed, the device is gone")) > 0; },
                    5000));
    QVERIFY(listedPathOf(keyboard->node()).empty());
    if (!hotplug) {
        qInfo("no udev daemon in this machine: hot-plug not checked");
        return;
    }
    QVERIFY(waitFor([&] { return !probe.links().contains(QString::fromStdString(path)) && probe.isIdle(); }, kReplugGuardMs));
    QCOMPARE(probe.links().size(), 1);
    qInfo("the device page let the unplugged keyboard go");

    // Plugged in again: listed and linked again.
    std::string error;
    QVERIFY2(keyboard->plug(&error), error.c_str());
    const QString again = QString::fromStdString(listedPathOf(keyboard->node()));
    QVERIFY(waitFor([&] { return probe.links().contains(again) && probe.isIdle(); }, kReplugGuardMs));
    QCOMPARE(probe.links().size(), 2);
    qInfo("the device page took the keyboard plugged in again");
}

void tst_KernelHid::udevRule_data()
{
    QTest::addColumn<KernelKeyboard::Bus>("bus");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("inputRule");
    QTest::addColumn<bool>("tagged");
    using Bus = KernelKeyboard::Bus;
    // Over USB the rule tells the interfaces of a keyboard apart: only the
    // report interface's node is the user's, never the one it types through
    // (whose node hands out every key typed), with the optional rule too.
    QTest::newRow("USB: report interface of a keyboard of the table") << Bus::Usb << "report" << false << true;
    QTest::newRow("USB: typing interface of a keyboard of the table") << Bus::Usb << "typing" << false << false;
    QTest::newRow("USB: typing interface, optional rule installed") << Bus::Usb << "typing" << true << false;
    QTest::newRow("USB: a bootloader of the firmware table") << Bus::Usb << "bootloader" << false << true;
    QTest::newRow("USB: foreign ids") << Bus::Usb << "foreign" << false << false;
    // Without a USB interface (uhid) the interfaces cannot be told apart:
    // a keyboard's nodes stay root's. A bootloader's too: its ids are its
    // chip maker's, likely shared by other products, and ours come over USB
    // only, so only the HID node of its USB interface 00 is the user's.
    QTest::newRow("uhid: report interface of a keyboard of the table") << Bus::Uhid << "report" << false << false;
    QTest::newRow("uhid: a bootloader of the firmware table") << Bus::Uhid << "bootloader" << false << false;
    QTest::newRow("uhid: foreign ids") << Bus::Uhid << "foreign" << false << false;
}

void tst_KernelHid::udevRule()
{
    REQUIRE_KERNEL();
    QFETCH(KernelKeyboard::Bus, bus);
    QFETCH(QString, device);
    QFETCH(bool, inputRule);
    QFETCH(bool, tagged);
    if (QStandardPaths::findExecutable(QStringLiteral("udevadm")).isEmpty())
        QSKIP("udevadm (package udev) is missing");
    // The generated rules among the system's: /run/udev/rules.d is the guest's own.
    QString rules;
    QVERIFY2(KernelGuest::installUdevRules(inputRule, &rules), qPrintable(rules));

    static int plugged = 0;
    const std::string serial = "rule-" + std::to_string(++plugged);
    std::unique_ptr<KernelKeyboard> keyboard;
    UhidDevice uhid;
    UsbipDevice usb;
    std::string sysPath;
    if (device == QLatin1String("report") || device == QLatin1String("typing")) {
        keyboard = KernelGuest::plugKeyboard(kModel, serial, bus);
        QVERIFY(keyboard);
        if (device == QLatin1String("report"))
            sysPath = keyboard->sysPath();
        else
            QVERIFY(!keyboard->typingNode(&sysPath).empty());
    } else {
        // A device of a single interface on the vendor usage page.
        uint16_t vendorId = 0x1209, productId = 0x0001;
        if (device == QLatin1String("bootloader")) {
            const lumtar::firmware::FirmwareModel *model = lumtar::firmware::FirmwareTable::builtin().findModel(kModel);
            QVERIFY(model && !model->bootloaders.empty());
            vendorId = static_cast<uint16_t>(model->bootloaders.front().vendorId);
            productId = static_cast<uint16_t>(model->bootloaders.front().productId);
        }
        const std::vector<uint8_t> descriptor = KeyboardDescriptors::vendorInterface(0xff60);
        std::string error;
        if (bus == KernelKeyboard::Bus::Uhid) {
            UhidDevice::Config c;
            c.name = "Rule check";
            c.uniq = serial;
            c.vendorId = vendorId;
            c.productId = productId;
            c.descriptor = descriptor;
            QVERIFY2(uhid.create(c, nullptr, &error), error.c_str());
            QVERIFY(!uhid.waitForNode(10000, &sysPath).empty());
        } else {
            UsbipDevice::Config c;
            c.vendorId = vendorId;
            c.productId = productId;
            c.product = "Rule check";
            c.serial = serial;
            UsbipDevice::Interface reports;
            reports.reportDescriptor = descriptor;
            reports.hasOut = true;
            c.interfaces = { reports };
            QVERIFY2(usb.attach(c, nullptr, &error), error.c_str());
            QVERIFY(!usb.waitForNode(0, 10000, &sysPath).empty());
        }
    }

    const KernelGuest::UdevTest udev = KernelGuest::udevTest(QString::fromStdString(sysPath));
    QVERIFY(udev.finished);
    QCOMPARE(udev.exitCode, 0);
    QVERIFY2(udev.output.contains(QStringLiteral("/run/udev/rules.d/70-lumtar.rules")), qPrintable(udev.summary));
    QVERIFY2(udev.uaccess == tagged, qPrintable(udev.summary));
    qInfo("%s", qPrintable(udev.summary));
}

QTEST_MAIN(tst_KernelHid)
#include "tst_kernelhid.moc"
