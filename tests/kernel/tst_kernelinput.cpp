// Our keyboards and text keys on the kernel's input layer, below any
// display server: a keyboard made through /dev/uhid (or served over USB/IP)
// presses keys through its boot-keyboard interface, the kernel turns them
// into events of its input nodes, and the light interaction of the
// customise-keys page takes them from there with no X server; a press the
// desktop's hook reports too counts once. The paste chord of a text key goes
// out through a virtual keyboard (/dev/uinput) and is read back from that
// keyboard's own input node, as the keys of the layout. Without access to
// /dev/uinput the keys go through XTest to an X server (a private Xvfb). The
// virtual keyboard has a fixed set of keys and sends no other. The default
// udev rule opens neither our keyboards' input nodes nor /dev/uinput; the
// optional one opens exactly those, and removing it through
// tools/run-app.sh takes the user's ACL entry back from them (the guest has
// no logind: the test gives the entry as logind would) and the link udevd
// made for /dev/uinput at its start, unless another rule still tags the
// node with static_node=uinput; the guest reads the rules the test puts in
// /run/udev/rules.d, none the host installed. It needs /dev/uhid and
// /dev/uinput, which tools/kernel-vm.sh provides in a small virtual
// machine.
#include "core/DDataManager.h"
#include "core/WindowsHookInterface.h"
#include "core/hook/OwnKeyboardInput.h"
#include "device/DDeviceKeyboardLink.h"
#include "kernel/ConventionSides.h"
#include "kernel/KernelGuest.h"
#include "kernel/KernelKeyboard.h"
#include "kernel/KeyboardDescriptors.h"
#include "platform/evdev/EvdevKeyReader.h"
#include "platform/evdev/KeyboardInputNodes.h"
#include "platform/hostinput/KernelHostInput.h"
#include "platform/hostinput/UinputKeyboard.h"
#include "platform/x11/X11InputHook.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/lightfx/LightEngine.h"
#include "support/LogCapture.h"
#include "support/ProfileFileFixture.h"
#include "support/ScriptedHookBackend.h"
#include "support/XvfbServer.h"
#include "support/XTestInput.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>

#include <linux/input.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <vector>

using lumtar::lightfx::LightEngine;

namespace {

constexpr char kModel[] = "LT108HE";
// HID usage and virtual-key code of A; its place on the test's view.
constexpr uint8_t kUsageA = 0x04;
constexpr int kVkA = 65;
constexpr int kScanA = 0x1E;
constexpr int kRelease = 0x80;
const QPoint kPlaceA(3, 1);

const QStringList kKernelNodes{QStringLiteral("/dev/uhid"), QStringLiteral("/dev/uinput")};

bool haveKernelInput()
{
    return KernelGuest::haveNodes(kKernelNodes);
}

#define REQUIRE_KERNEL() KERNEL_GUEST_REQUIRE(kKernelNodes, "kernel_input")

using KernelGuest::waitFor;

// The key events read from an input node until count arrived or timeoutMs
// passed, as (code, value); repeats and other events are left out.
QList<QPair<int, int>> readKeys(int fd, int count, int timeoutMs)
{
    QList<QPair<int, int>> keys;
    QDeadlineTimer deadline(timeoutMs);
    while (keys.size() < count && !deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime()))) <= 0)
            continue;
        input_event events[16];
        const ssize_t n = ::read(fd, events, sizeof(events));
        for (ssize_t i = 0; n > 0 && i < n / ssize_t(sizeof(input_event)); ++i)
            if (events[i].type == EV_KEY && events[i].value != 2)
                keys << qMakePair(int(events[i].code), int(events[i].value));
    }
    return keys;
}

enum class Order { OwnFirst, DesktopFirst, DesktopAfterRelease, DesktopOnly, OwnTwice };

} // namespace

Q_DECLARE_METATYPE(KernelKeyboard::Bus)
Q_DECLARE_METATYPE(Order)

class tst_KernelInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inputNodesOfTheKeyboard_data();
    void inputNodesOfTheKeyboard();
    void pressesReachTheLightEngineWithoutX_data();
    void pressesReachTheLightEngineWithoutX();
    void onePressCountsOnce_data();
    void onePressCountsOnce();
    void refusedInputNodesAreToldOnce();
    void pasteChordInTheLayout_data();
    void pasteChordInTheLayout();
    void refusedUinputFallsBackToXTest();
    void virtualKeyboardHasItsKeysOnly();
    void udevRuleTagsInputNodes_data();
    void udevRuleTagsInputNodes();
    void removingTheOptionalRuleTakesBackItsAccess_data();
    void removingTheOptionalRuleTakesBackItsAccess();

private:
    // A keyboard plugged, opened by a device link and shown with key A on
    // the customise-keys page, light interaction on.
    bool openKeyboard(KernelKeyboard::Bus bus, const std::string &serial);
    int pointsAfterQuiet(int quietMs);

    std::unique_ptr<ProfileFileFixture> m_files;
    std::unique_ptr<DCustomKeysPage> m_host;
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<QSignalSpy> m_points;
    std::unique_ptr<KernelKeyboard> m_keyboard;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
};

void tst_KernelInput::initTestCase()
{
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    QVERIFY(deviceTable().findModel(kModel));
    // No X server: the desktop's hook cannot start.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qInfo("/dev/uhid and /dev/uinput %s", haveKernelInput() ? "present" : "missing: every test skips");
    // Under CTest the guest gets the tests' hang breaker, not Qt Test's five
    // minutes: one row of the rule's removal took that long in a loaded
    // machine's emulation.
    if (haveKernelInput() && qEnvironmentVariableIsSet("LUMTAR_TEST_DATA"))
        QVERIFY2(qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") > 300000,
                 "the guest was not given the tests' QTEST_FUNCTION_TIMEOUT");
}

void tst_KernelInput::init()
{
    m_files.reset(new ProfileFileFixture);
    QVERIFY(m_files->isValid());
    DDataManager *data = DDataManager::getInstance();
    m_host.reset(new DCustomKeysPage);
    m_view.reset(new QWidget);
    auto *keyA = new keyboardButCustom(m_view.get());
    keyA->setKeyInfo(4, QStringLiteral("A"));
    keyA->setGridIndex(kPlaceA.x(), kPlaceA.y());
    data->setKeyButtonMap({{4, keyA}});
    data->setVkToKeyCodeMap({{kVkA, 4}});
    m_host->setCurrentProfileIndex(1);
    m_host->setXmlProfilePath(m_files->profilePath().constData());
    m_host->initCustomKeysStatus(0);
    m_points.reset(new QSignalSpy(m_host.get(), &DCustomKeysPage::sigInteractLightsPointXY));
    LightEngine::instance().takePresses();
}

void tst_KernelInput::cleanup()
{
    m_host->setLightInteractionHook(false);
    QVERIFY(!OwnKeyboardInput::instance().isStarted());
    WindowsHookInterface::setBackend(nullptr);
    m_link.reset();
    m_keyboard.reset();
    QVERIFY(OwnKeyboardInput::instance().openKeyboards().isEmpty());
    m_points.reset();
    m_host.reset();
    DDataManager::getInstance()->setKeyButtonMap({});
    m_view.reset();
    m_files.reset();
    LightEngine::instance().takePresses();
}

bool tst_KernelInput::openKeyboard(KernelKeyboard::Bus bus, const std::string &serial)
{
    m_keyboard = KernelGuest::plugKeyboard(kModel, serial, bus);
    if (!m_keyboard)
        return false;
    const std::string path = listedPathOf(m_keyboard->node());
    if (path.empty())
        return false;
    hidStructInfoAll record{};
    lumtarCopyField(record.hidPath, path.c_str());
    lumtarCopyField(record.hidModel, kModel);
    m_link = std::make_unique<DDeviceKeyboardLink>();
    m_link->openDevice(0, record);
    if (!OwnKeyboardInput::instance().openKeyboards().contains(QString::fromStdString(path)))
        return false;
    // The boot-keyboard interface's input node comes a little after the
    // report interface's hidraw node.
    return waitFor([&] { return !KeyboardInputNodes::forHidraw(QString::fromStdString(m_keyboard->node())).isEmpty(); },
                   5000);
}

int tst_KernelInput::pointsAfterQuiet(int quietMs)
{
    QTest::qWait(quietMs);
    return m_points->count();
}

void tst_KernelInput::inputNodesOfTheKeyboard_data()
{
    QTest::addColumn<KernelKeyboard::Bus>("bus");
    QTest::newRow("uhid") << KernelKeyboard::Bus::Uhid;
    QTest::newRow("usb") << KernelKeyboard::Bus::Usb;
}

void tst_KernelInput::inputNodesOfTheKeyboard()
{
    REQUIRE_KERNEL();
    QFETCH(KernelKeyboard::Bus, bus);
    // Two keyboards of the same model: each has its own node, the one of
    // its boot-keyboard interface.
    const lumtar::DeviceModel &model = *deviceTable().findModel(kModel);
    KernelKeyboard first(model, "nodes-1", bus);
    KernelKeyboard second(model, "nodes-2", bus);
    std::string error;
    QVERIFY2(first.plug(&error), error.c_str());
    QVERIFY2(second.plug(&error), error.c_str());
    QStringList firstNodes, secondNodes;
    QVERIFY(waitFor(
        [&] {
            firstNodes = KeyboardInputNodes::forHidraw(QString::fromStdString(first.node()));
            secondNodes = KeyboardInputNodes::forHidraw(QString::fromStdString(second.node()));
            return !firstNodes.isEmpty() && !secondNodes.isEmpty();
        },
        5000));
    QCOMPARE(firstNodes.size(), 1);
    QCOMPARE(secondNodes.size(), 1);
    QVERIFY(firstNodes != secondNodes);
    // The node is the keyboard's: its presses come out of it.
    const int fd = EvdevKeyReader::openNode(firstNodes.first());
    QVERIFY(fd >= 0);
    QVERIFY(first.sendKeys(0, {kUsageA}));
    QVERIFY(first.sendKeys(0, {}));
    const auto keys = readKeys(fd, 2, 3000);
    ::close(fd);
    QCOMPARE(keys, (QList<QPair<int, int>>{{KEY_A, 1}, {KEY_A, 0}}));
    // The path text the SDK lists leads there too; a simulated keyboard has none.
    QCOMPARE(KeyboardInputNodes::forHidraw(QString::fromStdString(listedPathOf(first.node()))), firstNodes);
    QVERIFY(KeyboardInputNodes::forHidraw(QStringLiteral("hid#vid_1209&pid_7472&mi_01#sim/1")).isEmpty());
}

void tst_KernelInput::pressesReachTheLightEngineWithoutX_data()
{
    inputNodesOfTheKeyboard_data();
}

void tst_KernelInput::pressesReachTheLightEngineWithoutX()
{
    REQUIRE_KERNEL();
    QFETCH(KernelKeyboard::Bus, bus);
    QVERIFY(openKeyboard(bus, "light-" + std::to_string(int(bus))));
    LogCapture log;
    m_host->setLightInteractionHook(true);
    QCOMPARE(m_host->runningHookMode(), 5);
    QCOMPARE(log.countContaining(QStringLiteral("Input hook: no X display")), 1);
    QCOMPARE(OwnKeyboardInput::instance().nodes().size(), 1);

    // Press, hold (the kernel repeats it), release; then press again.
    QVERIFY(m_keyboard->sendKeys(0, {kUsageA}));
    QVERIFY(waitFor([&] { return m_points->count() == 1; }, 3000));
    QCOMPARE(m_points->first(), (QList<QVariant>{kPlaceA.x(), kPlaceA.y()}));
    lumtar::lightfx::PressQueue::Batch queued = LightEngine::instance().takePresses();
    QCOMPARE(queued.count, 1);
    QCOMPARE(queued.presses[0].row, kPlaceA.x());
    QCOMPARE(queued.presses[0].column, kPlaceA.y());
    QTest::qWait(700);
    QVERIFY(m_keyboard->sendKeys(0, {}));
    QCOMPARE(pointsAfterQuiet(100), 1);
    QVERIFY(m_keyboard->sendKeys(0, {kUsageA}));
    QVERIFY(m_keyboard->sendKeys(0, {}));
    QVERIFY(waitFor([&] { return m_points->count() == 2; }, 3000));

    // Light interaction off: the nodes are no longer read.
    m_host->setLightInteractionHook(false);
    QVERIFY(OwnKeyboardInput::instance().nodes().isEmpty());
    QVERIFY(m_keyboard->sendKeys(0, {kUsageA}));
    QVERIFY(m_keyboard->sendKeys(0, {}));
    QCOMPARE(pointsAfterQuiet(300), 2);
}

void tst_KernelInput::onePressCountsOnce_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<int>("presses");
    // The desktop's report of one press comes a few milliseconds after the
    // kernel's, or (rarely) before it, or once the key is up again.
    QTest::newRow("own keyboard first") << Order::OwnFirst << 1;
    QTest::newRow("desktop first") << Order::DesktopFirst << 1;
    QTest::newRow("desktop after the release") << Order::DesktopAfterRelease << 1;
    // Another keyboard's press reaches the desktop only.
    QTest::newRow("another keyboard") << Order::DesktopOnly << 1;
    // Two quick presses both sources saw are two presses.
    QTest::newRow("two presses, both seen twice") << Order::OwnTwice << 2;
}

void tst_KernelInput::onePressCountsOnce()
{
    REQUIRE_KERNEL();
    QFETCH(Order, order);
    QFETCH(int, presses);
    ScriptedHookBackend desktop;
    WindowsHookInterface::setBackend(&desktop);
    // The rows give the reports' order; however slow the machine, all of
    // them come within the time of one press.
    WindowsHookInterface::setPressClock([] { return int64_t(0); });
    // The hook lets go of the scripted desktop before it goes.
    auto release = qScopeGuard([this] {
        m_host->setLightInteractionHook(false);
        WindowsHookInterface::setBackend(nullptr);
        WindowsHookInterface::setPressClock(nullptr);
    });
    QVERIFY(openKeyboard(KernelKeyboard::Bus::Uhid, "once"));
    m_host->setLightInteractionHook(true);
    QVERIFY(desktop.keyboardInstalled());
    QCOMPARE(OwnKeyboardInput::instance().nodes().size(), 1);

    // The kernel's event as the test sees it on the node, and once the
    // program has taken it.
    const int observer = EvdevKeyReader::openNode(OwnKeyboardInput::instance().nodes().first());
    QVERIFY(observer >= 0);
    auto closeObserver = qScopeGuard([observer] { ::close(observer); });
    auto ownSent = [&](bool press) {
        QVERIFY(m_keyboard->sendKeys(0, press ? std::initializer_list<uint8_t>{kUsageA} : std::initializer_list<uint8_t>{}));
        QCOMPARE(readKeys(observer, 1, 3000).size(), 1);
    };
    auto ownTaken = [&](bool press) {
        const int delivered = OwnKeyboardInput::instance().eventsDelivered();
        ownSent(press);
        QVERIFY(waitFor([&] { return OwnKeyboardInput::instance().eventsDelivered() > delivered; }, 3000));
    };
    switch (order) {
    case Order::OwnFirst:
        ownTaken(true);
        desktop.key(kVkA, kScanA, 0);
        ownTaken(false);
        desktop.key(kVkA, kScanA, kRelease);
        break;
    case Order::DesktopFirst: {
        // The program takes the kernel's event only when this thread next
        // waits: the desktop's report is first.
        const int delivered = OwnKeyboardInput::instance().eventsDelivered();
        ownSent(true);
        desktop.key(kVkA, kScanA, 0);
        QCOMPARE(m_points->count(), 1);
        QVERIFY(waitFor([&] { return OwnKeyboardInput::instance().eventsDelivered() > delivered; }, 3000));
        desktop.key(kVkA, kScanA, kRelease);
        ownTaken(false);
        break;
    }
    case Order::DesktopAfterRelease:
        ownTaken(true);
        ownTaken(false);
        desktop.key(kVkA, kScanA, 0);
        desktop.key(kVkA, kScanA, kRelease);
        break;
    case Order::DesktopOnly:
        desktop.key(kVkA, kScanA, 0);
        desktop.key(kVkA, kScanA, kRelease);
        break;
    case Order::OwnTwice:
        ownTaken(true);
        ownTaken(false);
        ownTaken(true);
        ownTaken(false);
        desktop.key(kVkA, kScanA, 0);
        desktop.key(kVkA, kScanA, kRelease);
        desktop.key(kVkA, kScanA, 0);
        desktop.key(kVkA, kScanA, kRelease);
        break;
    }
    QCOMPARE(pointsAfterQuiet(200), presses);
}

void tst_KernelInput::refusedInputNodesAreToldOnce()
{
    REQUIRE_KERNEL();
    QVERIFY(openKeyboard(KernelKeyboard::Bus::Uhid, "refused"));
    LogCapture log;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The user at the seat without the rule: the input nodes are root's.
        QVERIFY(seteuid(65534) == 0);
        m_host->setLightInteractionHook(true);
        QVERIFY(seteuid(0) == 0);
        // Nothing sees the keys: no X server, no readable node.
        QCOMPARE(m_host->runningHookMode(), 999);
        QVERIFY(OwnKeyboardInput::instance().nodes().isEmpty());
        m_host->setLightInteractionHook(false);
    }
    QCOMPARE(log.countContaining(QStringLiteral("Own keyboard input: cannot read /dev/input/event")), 1);
    QCOMPARE(log.countContaining(QStringLiteral("(Permission denied)")), 1);
}

void tst_KernelInput::pasteChordInTheLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("vKey");
    QTest::newRow("us") << "us" << "" << int(KEY_V);
    QTest::newRow("fr (AZERTY)") << "fr" << "" << int(KEY_V);
    QTest::newRow("de (QWERTZ)") << "de" << "" << int(KEY_V);
    QTest::newRow("us dvorak") << "us" << "dvorak" << int(KEY_DOT);
    // A layout without Latin letters: programs take the US key.
    QTest::newRow("ru") << "ru" << "" << int(KEY_V);
    QTest::newRow("dvorak first, ru second") << "us,ru" << "dvorak," << int(KEY_DOT);
}

void tst_KernelInput::pasteChordInTheLayout()
{
    REQUIRE_KERNEL();
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(int, vKey);
    KernelHostInput host;
    QVERIFY(host.usesUinput());
    host.setLayout({layout, variant, QString(), QString()});
    const QString node = host.eventNode();
    QVERIFY(!node.isEmpty());
    const int fd = EvdevKeyReader::openNode(node);
    QVERIFY2(fd >= 0, qPrintable(node));
    QVERIFY(host.typeText(QStringLiteral("Grüße")));
    const auto keys = readKeys(fd, 4, 3000);
    ::close(fd);
    QCOMPARE(keys, (QList<QPair<int, int>>{{KEY_LEFTCTRL, 1}, {vKey, 1}, {vKey, 0}, {KEY_LEFTCTRL, 0}}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Grüße"));
}

void tst_KernelInput::refusedUinputFallsBackToXTest()
{
    REQUIRE_KERNEL();
    if (!XvfbServer::available())
        QSKIP("Xvfb (package xvfb) is missing");
    XvfbServer xvfb;
    QString error;
    QVERIFY2(xvfb.start(&error), qPrintable(error));
    // What reaches the X server, as the desktop's hook sees it.
    X11InputHook recorder;
    QList<QPair<int, int>> seen;
    QVERIFY(recorder.installKeyboard([&](const LowLevelKeyRecord &r) {
        seen << qMakePair(r.vkCode, (r.flags & kRelease) ? 0 : 1);
        return false;
    }));

    LogCapture log;
    std::unique_ptr<KernelHostInput> host;
    {
        // The user at the seat without the rule: /dev/uinput is root's.
        QVERIFY(seteuid(65534) == 0);
        auto restore = qScopeGuard([] { QVERIFY(seteuid(0) == 0); });
        host = std::make_unique<KernelHostInput>();
    }
    QVERIFY(!host->usesUinput());
    QCOMPARE(log.countContaining(QStringLiteral("Host input: cannot open /dev/uinput (Permission denied)")), 1);
    QVERIFY(host->typeText(QStringLiteral("text")));
    // The server hands recorded events over when it next answers a client.
    XTestInput other;
    QVERIFY(other.open());
    QVERIFY(other.othersCanGrab());
    const QList<QPair<int, int>> chord{{162, 1}, {'V', 1}, {'V', 0}, {162, 0}};
    QVERIFY(waitFor([&] { return seen.size() >= chord.size(); }, 5000));
    QCOMPARE(seen, chord);
    QCOMPARE(log.countContaining(QStringLiteral("Host input: cannot open")), 1);
    recorder.uninstallKeyboard();
}

void tst_KernelInput::virtualKeyboardHasItsKeysOnly()
{
    REQUIRE_KERNEL();
    UinputKeyboard keyboard;
    QVERIFY2(keyboard.create(), qPrintable(keyboard.errorText()));
    const QString node = keyboard.eventNode();
    QVERIFY(!node.isEmpty());
    const int fd = EvdevKeyReader::openNode(node);
    QVERIFY2(fd >= 0, qPrintable(node));
    auto closeNode = qScopeGuard([fd] { ::close(fd); });

    // The kernel holds the fixed set of keys, no other.
    unsigned char bits[KEY_MAX / 8 + 1] = {};
    QVERIFY(ioctl(fd, EVIOCGBIT(EV_KEY, sizeof(bits)), bits) >= 0);
    for (int code = 0; code <= KEY_MAX; ++code) {
        const bool declared = bits[code / 8] & (1 << (code % 8));
        QVERIFY2(declared == UinputKeyboard::hasKey(code), qPrintable(QString::number(code)));
    }
    QVERIFY(!(bits[KEY_SYSRQ / 8] & (1 << (KEY_SYSRQ % 8))));

    // A key outside the set sends nothing: A, sent after it, comes first.
    LogCapture log;
    for (int code : {KEY_SYSRQ, KEY_POWER, KEY_SLEEP, KEY_WAKEUP, KEY_F1})
        QVERIFY(!keyboard.sendKey(code, true));
    QCOMPARE(log.countContaining(QStringLiteral("Host input: the virtual keyboard has no key")), 5);
    QVERIFY(keyboard.sendKey(KEY_A, true));
    QVERIFY(keyboard.sendKey(KEY_A, false));
    QCOMPARE(readKeys(fd, 2, 3000), (QList<QPair<int, int>>{{KEY_A, 1}, {KEY_A, 0}}));
    QVERIFY(readKeys(fd, 1, 200).isEmpty());

    // udev still takes it for a keyboard, as a desktop does.
    const QString udevadm = QStandardPaths::findExecutable(QStringLiteral("udevadm"));
    if (udevadm.isEmpty())
        QSKIP("udevadm (package udev) is missing");
    QProcess inputId;
    inputId.start(udevadm, {QStringLiteral("test-builtin"), QStringLiteral("input_id"),
                            QStringLiteral("/sys/class/input/") + node.section(QLatin1Char('/'), -1)});
    QVERIFY(inputId.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(inputId.readAllStandardOutput() + inputId.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("ID_INPUT_KEYBOARD=1")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("ID_INPUT_KEY=1")), qPrintable(said));
}

void tst_KernelInput::udevRuleTagsInputNodes_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<KernelKeyboard::Bus>("bus");
    QTest::addColumn<bool>("inputRule");
    QTest::addColumn<bool>("tagged");
    using Bus = KernelKeyboard::Bus;
    // The default rule opens neither our keyboards' input nodes nor
    // /dev/uinput; the optional rule opens both, and nothing else.
    QTest::newRow("input node of a keyboard of the table") << "ours" << Bus::Usb << false << false;
    QTest::newRow("input node of a keyboard of the table, optional rule") << "ours" << Bus::Usb << true << true;
    QTest::newRow("input node of a keyboard of the table (uhid), optional rule") << "ours" << Bus::Uhid << true << true;
    QTest::newRow("input node of a keyboard of foreign ids") << "foreign" << Bus::Uhid << false << false;
    QTest::newRow("input node of a keyboard of foreign ids, optional rule") << "foreign" << Bus::Uhid << true << false;
    QTest::newRow("/dev/uinput") << "uinput" << Bus::Uhid << false << false;
    QTest::newRow("/dev/uinput, optional rule") << "uinput" << Bus::Uhid << true << true;
    QTest::newRow("/dev/uhid") << "uhid" << Bus::Uhid << false << false;
    QTest::newRow("/dev/uhid, optional rule") << "uhid" << Bus::Uhid << true << false;
}

void tst_KernelInput::udevRuleTagsInputNodes()
{
    REQUIRE_KERNEL();
    QFETCH(QString, device);
    QFETCH(KernelKeyboard::Bus, bus);
    QFETCH(bool, inputRule);
    QFETCH(bool, tagged);
    if (QStandardPaths::findExecutable(QStringLiteral("udevadm")).isEmpty())
        QSKIP("udevadm (package udev) is missing");
    // The generated rules among the system's: /run/udev/rules.d is the guest's
    // own, and no rule the host installed in /etc replaces them.
    QCOMPARE(QDir(QStringLiteral("/etc/udev/rules.d"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QString rules;
    QVERIFY2(KernelGuest::installUdevRules(inputRule, &rules), qPrintable(rules));

    static int plugged = 0;
    std::unique_ptr<KernelKeyboard> keyboard;
    UhidDevice foreign;
    QString sysPath;
    if (device == QLatin1String("ours")) {
        keyboard = KernelGuest::plugKeyboard(kModel, "rule-input-" + std::to_string(++plugged), bus);
        QVERIFY(keyboard);
        QStringList nodes;
        QVERIFY(waitFor([&] { return !(nodes = KeyboardInputNodes::forHidraw(QString::fromStdString(keyboard->node()))).isEmpty(); },
                        5000));
        sysPath = QStringLiteral("/sys/class/input/") + nodes.first().section(QLatin1Char('/'), -1);
    } else if (device == QLatin1String("foreign")) {
        const UhidDevice::Config c =
            KernelGuest::foreignKeyboard("rule-foreign-" + std::to_string(++plugged), KeyboardDescriptors::bootKeyboard());
        std::string error;
        QVERIFY2(foreign.create(c, nullptr, &error), error.c_str());
        const QString node = QString::fromStdString(foreign.waitForNode(10000));
        QVERIFY(!node.isEmpty());
        QStringList nodes;
        QVERIFY(waitFor([&] { return !(nodes = KeyboardInputNodes::forHidraw(node)).isEmpty(); }, 5000));
        sysPath = QStringLiteral("/sys/class/input/") + nodes.first().section(QLatin1Char('/'), -1);
    } else {
        sysPath = QStringLiteral("/sys/class/misc/") + device;
    }
    const KernelGuest::UdevTest udev = KernelGuest::udevTest(sysPath);
    for (const QString &name : {QStringLiteral("70-lumtar.rules"), QStringLiteral("70-lumtar-input.rules")}) {
        const bool read = name == QLatin1String("70-lumtar.rules") || inputRule;
        QVERIFY2(udev.output.contains(QStringLiteral("Reading rules file: /run/udev/rules.d/") + name) == read,
                 qPrintable(udev.summary));
    }
    QCOMPARE(udev.uaccess, tagged);
    qInfo("%s", qPrintable(udev.summary));
}

namespace {

struct Ran
{
    int exitCode = -1;
    QString output;
};

Ran runProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    p.start(program, args);
    Ran r;
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// The users holding an entry of their own in the node's ACL.
QStringList aclUsers(const QString &node)
{
    QStringList users;
    const Ran acl = runProgram(QStringLiteral("getfacl"), {QStringLiteral("-cp"), node});
    for (const QString &line : acl.output.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() >= 3 && parts.at(0) == QLatin1String("user") && !parts.at(1).isEmpty())
            users << parts.at(1);
    }
    return users;
}

// Whether the udev daemon's record of the node holds uaccess now.
bool taggedNow(const QString &node)
{
    const Ran info = runProgram(QStringLiteral("udevadm"), {QStringLiteral("info"), QStringLiteral("--query=property"),
                                                            QStringLiteral("--name=") + node});
    return QRegularExpression(QStringLiteral("^CURRENT_TAGS=.*:uaccess:"), QRegularExpression::MultilineOption)
        .match(info.output)
        .hasMatch();
}

} // namespace

void tst_KernelInput::removingTheOptionalRuleTakesBackItsAccess_data()
{
    // Another package's rule in /run/udev/rules.d and one of the same name
    // in /etc/udev/rules.d, which replaces it; whether the link stays.
    QTest::addColumn<QString>("otherRule");
    QTest::addColumn<QString>("otherRuleInEtc");
    QTest::addColumn<bool>("userBehind");
    QTest::addColumn<bool>("linkStays");
    const QString tagOnly = QStringLiteral("KERNEL==\"uinput\", SUBSYSTEM==\"misc\", TAG+=\"uaccess\"\n");
    const QString withStaticNode =
        QStringLiteral("KERNEL==\"uinput\", SUBSYSTEM==\"misc\", TAG+=\"uaccess\", OPTIONS+=\"static_node=uinput\"\n");
    QTest::newRow("through sudo by the user at the seat") << QString() << QString() << true << false;
    // A rule of another package (a game controller's, say) that tags
    // /dev/uinput as ours did keeps the node's tag, entry and link.
    QTest::newRow("another rule tags /dev/uinput too") << withStaticNode << QString() << true << true;
    // One that tags the node but makes no link at udevd's start keeps the
    // tag and the entry, but not the link; a rule in a comment is none.
    QTest::newRow("another rule tags /dev/uinput without static_node")
        << QStringLiteral("# ") + withStaticNode + tagOnly << QString() << true << false;
    QTest::newRow("another rule's static_node replaced by a file of its name in /etc")
        << withStaticNode << tagOnly << true << false;
    // A root login away from the seat: no user to take an entry from.
    QTest::newRow("as root with no user behind it") << QString() << QString() << false << false;
}

void tst_KernelInput::removingTheOptionalRuleTakesBackItsAccess()
{
    REQUIRE_KERNEL();
    QFETCH(QString, otherRule);
    QFETCH(QString, otherRuleInEtc);
    QFETCH(bool, userBehind);
    QFETCH(bool, linkStays);
    const bool otherTag = !otherRule.isEmpty();
    for (const char *tool : {"udevadm", "setfacl", "getfacl"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing (tools/setup-debian.sh installs it)").arg(tool)));
    }
    const QString uinput = QStringLiteral("/dev/uinput");
    const QString link = QStringLiteral("/run/udev/static_node-tags/uaccess/uinput");
    const QString otherRuleFile = QStringLiteral("/run/udev/rules.d/60-other-uinput.rules");
    const QString otherRuleInEtcFile = QStringLiteral("/etc/udev/rules.d/60-other-uinput.rules");
    auto restore = qScopeGuard([&] {
        QFile::remove(otherRuleFile);
        QFile::remove(otherRuleInEtcFile);
        runProgram(QStringLiteral("setfacl"), {QStringLiteral("-b"), uinput});
        qunsetenv("SYSTEMD_IGNORE_CHROOT");
    });
    // Both rules among the system's (and the other one) when the daemon
    // starts, as at boot after an earlier --input-access: it makes the link
    // for the rule's static_node then.
    QString rules;
    QVERIFY2(KernelGuest::installUdevRules(true, &rules), qPrintable(rules));
    for (const auto &[file, text] : {std::pair{otherRuleFile, otherRule}, std::pair{otherRuleInEtcFile, otherRuleInEtc}}) {
        QFile::remove(file);
        if (text.isEmpty())
            continue;
        QFile other(file);
        QVERIFY2(other.open(QIODevice::WriteOnly), qPrintable(file + QStringLiteral(": ") + other.errorString()));
        QCOMPARE(other.write(text.toUtf8()), qint64(text.toUtf8().size()));
    }
    QFile::remove(link);
    runProgram(QStringLiteral("setfacl"), {QStringLiteral("-b"), uinput});
    if (!KernelGuest::restartUdevDaemon())
        QSKIP("no udev daemon in this machine");
    QVERIFY(waitFor([&] { return QFileInfo(link).isSymLink(); }, 30000));
    QCOMPARE(QFileInfo(link).symLinkTarget(), uinput);
    // The guest runs the tests in a chroot of the host's root, where udevadm
    // would ignore control and trigger requests: the daemon is the guest's
    // own all the same.
    qputenv("SYSTEMD_IGNORE_CHROOT", "1");
    std::unique_ptr<KernelKeyboard> keyboard = KernelGuest::plugKeyboard(kModel, "acl-ours");
    QVERIFY(keyboard);
    UhidDevice foreign;
    const UhidDevice::Config c = KernelGuest::foreignKeyboard("acl-foreign", KeyboardDescriptors::bootKeyboard());
    std::string error;
    QVERIFY2(foreign.create(c, nullptr, &error), error.c_str());
    const QString foreignHidraw = QString::fromStdString(foreign.waitForNode(10000));
    QVERIFY(!foreignHidraw.isEmpty());
    QStringList ours, theirs;
    QVERIFY(waitFor([&] { return !(ours = KeyboardInputNodes::forHidraw(QString::fromStdString(keyboard->node()))).isEmpty(); },
                    10000));
    QVERIFY(waitFor([&] { return !(theirs = KeyboardInputNodes::forHidraw(foreignHidraw)).isEmpty(); }, 10000));
    const Ran triggered = runProgram(QStringLiteral("udevadm"),
                                     {QStringLiteral("trigger"), QStringLiteral("--settle"), QStringLiteral("--subsystem-match=input"),
                                      QStringLiteral("--subsystem-match=misc")});
    QVERIFY2(triggered.exitCode == 0, qPrintable(triggered.output));
    QVERIFY(waitFor([&] { return taggedNow(ours.first()) && taggedNow(uinput); }, 30000));
    QVERIFY(!taggedNow(theirs.first()));

    // What logind does for the user at the seat on a tagged node; another
    // package's entry for another user; an entry on a node the rule never
    // matched.
    const QString seatUser = QStringLiteral("nobody"), otherUser = QStringLiteral("daemon");
    for (const QString &node : {ours.first(), uinput, theirs.first()}) {
        const Ran set = runProgram(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:%1:rw").arg(seatUser), node});
        QVERIFY2(set.exitCode == 0, qPrintable(set.output));
    }
    QCOMPARE(runProgram(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:%1:r").arg(otherUser), ours.first()}).exitCode,
             0);
    QCOMPARE(aclUsers(ours.first()), (QStringList{otherUser, seatUser}));

    // The optional rule removed: by the seat user through sudo (as root
    // here), or by root with no user behind it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SUDO_USER"));
    if (userBehind)
        env.insert(QStringLiteral("SUDO_USER"), seatUser);
    env.insert(QStringLiteral("LUMTAR_UDEV_RULES_DIR"), QStringLiteral("/run/udev/rules.d"));
    const QString script = qEnvironmentVariable("LUMTAR_TEST_DATA") + QStringLiteral("/../../tools/run-app.sh");
    const Ran removed = runProgram(QStringLiteral("bash"), {script, QStringLiteral("--no-input-access")}, env);
    qInfo("%s", qPrintable(removed.output.trimmed()));
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
    QVERIFY(!QFile::exists(QStringLiteral("/run/udev/rules.d/70-lumtar-input.rules")));

    // The nodes it matched carry uaccess no more, and /dev/uinput's link is
    // gone with its tag; another rule that still tags it keeps the tag, and
    // the link only when it names the node's static_node itself.
    QVERIFY(!taggedNow(ours.first()));
    QCOMPARE(taggedNow(uinput), otherTag);
    QCOMPARE(QFileInfo(link).isSymLink(), linkStays);
    QCOMPARE(removed.output.contains(QStringLiteral("removed %1").arg(link)), !linkStays);
    if (!userBehind) {
        // No entry taken back: it says so and prints the command, which
        // takes them back as printed, with the user's name put in.
        QVERIFY2(removed.output.contains(QStringLiteral("no user was found")), qPrintable(removed.output));
        QVERIFY(!removed.output.contains(QStringLiteral("took back")));
        QCOMPARE(aclUsers(ours.first()), (QStringList{otherUser, seatUser}));
        QCOMPARE(aclUsers(uinput), QStringList{seatUser});
        const QStringList lines = removed.output.split(QLatin1Char('\n'));
        const int said = lines.indexOf(QRegularExpression(QStringLiteral(".*with that user's name for USER:$")));
        QVERIFY2(said >= 0 && said + 1 < lines.size(), qPrintable(removed.output));
        const QString printed = lines.at(said + 1).trimmed();
        QVERIFY2(printed.startsWith(QStringLiteral("setfacl -x u:USER -- ")), qPrintable(printed));
        QVERIFY2(printed.contains(ours.first()) && printed.contains(uinput), qPrintable(printed));
        QString command = printed;
        command.replace(QStringLiteral("u:USER"), QStringLiteral("u:") + seatUser);
        const Ran taken = runProgram(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        QVERIFY2(taken.exitCode == 0, qPrintable(taken.output));
    } else {
        QVERIFY2(removed.output.contains(QStringLiteral("took back %1's access to %2").arg(seatUser, ours.first())),
                 qPrintable(removed.output));
    }
    // The seat user's entry is gone from them, but from /dev/uinput only
    // when it lost the tag; the other user's entry stays, and so does the
    // one on the node the rule never matched.
    QCOMPARE(aclUsers(ours.first()), QStringList{otherUser});
    QCOMPARE(aclUsers(uinput), otherTag ? QStringList{seatUser} : QStringList());
    QCOMPARE(aclUsers(theirs.first()), QStringList{seatUser});
    runProgram(QStringLiteral("setfacl"), {QStringLiteral("-b"), ours.first()});
}

QTEST_MAIN(tst_KernelInput)
#include "tst_kernelinput.moc"
