// Opening a keyboard through the real main window and device page against
// simulated keyboards: the profile folders and files of the first open and
// of a later one, the gamepad-mode folder, the serial number as a folder
// name, the travel values of every key (also when the keyboard answers
// late), that only the shown keyboard acts on the page, and a picture of
// the opened keyboard.
#include <QtTest>

#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/DeviceSerialNumber.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "sdk/store/XmlDocumentCache.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/FullDisk.h"
#include "support/KeyTravelMarks.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/ProfileFolder.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "widgets/BatteryItem.h"
#include "widgets/CbNotice.h"

#include <algorithm>
#include <array>
#include <memory>

using lumtar::sim::SimController;

namespace {

// Turns a simulator path into the QString form that the probe's link and info maps are keyed by.
// The tests use it to look up each plugged keyboard's link.
QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

// Lists every file under folder, including those in subfolders, as a path relative to folder. The
// path keeps its leading slash because only folder's length is cut off. For example,
// ".../LT108HE/S/GamePadDisable/appProfile_FN.xml" below ".../LT108HE" gives
// "/S/GamePadDisable/appProfile_FN.xml". The list is sorted so that comparing it does not depend
// on directory order.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // QDir::Files leaves folders out, so an empty subfolder adds nothing to the list.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    files.sort();
    return files;
}

// Reads every profile node of an XML profile file through the SDK and renders each one as
// "index:name", for example "1:Profile1". The call's return value is ignored, so the result is
// whatever entries the list holds afterwards.
QStringList profilesOf(const QString &file)
{
    LumtarIndexNameList profiles;
    // QFile::encodeName gives the file name in the local 8-bit encoding that the C interface
    // takes.
    CLumtarXML_SelectProFileAllNodes(QFile::encodeName(file).constData(), &profiles);
    QStringList texts;
    for (const auto &p : profiles)
        texts << QString::fromStdString(p.first + ":" + p.second);
    return texts;
}

// The texts of the notices shown while it lives, window shown or not.
class NoticeRecorder : public QObject
{
public:
    // A filter on the application object sees events for every object, so a notice is caught
    // wherever it is created. The destructor removes the filter, so it never outlives the
    // recorder.
    NoticeRecorder() { qApp->installEventFilter(this); }
    ~NoticeRecorder() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    // Qt sends ShowToParent when a widget becomes visible relative to its parent, so notices are
    // counted even when no window is on screen. A notice shown twice is recorded twice, which the
    // full-disk test's count of one depends on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent) {
            if (auto *notice = dynamic_cast<CbNotice *>(watched))
                texts << notice->text();
        }
        // Returning false lets the event go on to the notice unchanged.
        return false;
    }
};

} // namespace

// Each private slot is one Qt test, run in declaration order. initTestCase runs once before all of
// them, and cleanup runs after each one. A slot ending in _data supplies the rows for the test of
// the same name.
class tst_OpenSequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firstOpenCreatesProfilesLaterOpenCreatesNothing();
    void laterOpenMendsTheFolder_data();
    void laterOpenMendsTheFolder();
    void firstOpenOnAFullDisk();
    void gamePadModeFromPath_data();
    void gamePadModeFromPath();
    void gamePadFolderFollowsThePath();
    void keyboardWithoutGamePadMode();
    void unusableSerialNeverNamesAFolder();
    void travelRepliesStayWithTheirKey_data();
    void travelRepliesStayWithTheirKey();
    void onlyTheShownKeyboardActsOnThePage();
    void openWithoutProfileUsesNoOtherKeyboardsFiles();
    void batteryGaugeOnlyForAKeyboardThatReportsOne();
    void pictureOfTheOpenedKeyboard();

private:
    DDevicePage *startWindow();
    // The window this test opened. The window is dropped to simulate closing the program, and
    // cleanup drops it before unplugging.
    std::unique_ptr<DMainWidget> m_window;
};

// Runs once. It creates the data manager singleton before any window asks for it and starts the
// SDK's XML and HID layers, each of which must return 0. It then unplugs every simulated keyboard
// so that the first test starts with none.
void tst_OpenSequence::initTestCase()
{
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    SimController::instance().unplugAll();
}

void tst_OpenSequence::cleanup()
{
    // The window is destroyed before the keyboards are unplugged, so no page receives their
    // unplug.
    m_window.reset();
    SimController::instance().unplugAll();
    // The 50 ms wait lets events queued by the teardown run before the next test plugs anything
    // in.
    QTest::qWait(50);
}

// Tests call this after plugging in their keyboards, so the new window's first enumeration finds
// them. A timed-out wait only warns; the test's own checks then report what is missing.
DDevicePage *tst_OpenSequence::startWindow()
{
    m_window.reset(new DMainWidget);
    DDevicePage *page = m_window->devicePage();
    if (!DevicePageProbe(page).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE))
        qWarning("the first enumeration did not end");
    return page;
}

void tst_OpenSequence::firstOpenCreatesProfilesLaterOpenCreatesNothing()
{
    const std::string path = SimController::instance().plug("LT108HE");
    // The simulator's serial number names the keyboard's profile folder.
    const QString serial = QString::fromStdString(SimController::instance().state(path).serialNumber);
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());

    const QString userConfig = DDataManager::getInstance()->userConfigDir();
    // A keyboard with gamepad mode off keeps its profiles under
    // <config>/<model>/<serial>/GamePadDisable.
    const QString folder = userConfig + "/LT108HE/" + serial + "/GamePadDisable";
    QCOMPARE(probe.profileFolder(), folder);
    QCOMPARE(filesBelow(userConfig + "/LT108HE"),
             QStringList({"/" + serial + "/GamePadDisable/appProfile_Default.xml",
                          "/" + serial + "/GamePadDisable/appProfile_FN.xml",
                          "/" + serial + "/GamePadDisable/appProfile_Magnetic.xml"}));
    // Each of the three files starts with exactly one profile, index 1 named Profile1, and that
    // index is also the file's current profile index.
    for (const char *name : {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"}) {
        const QByteArray file = QFile::encodeName(folder + name);
        QCOMPARE(profilesOf(folder + name), QStringList({"1:Profile1"}));
        QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(file.constData()), 1);
        // The two layer files start with the default light records and schemes.
        const bool layerFile = !file.endsWith("Magnetic.xml");
        QCOMPARE(CLumtarXML_IsProFileAlreadyHaveLightInfo(file.constData(), "1", 2, 2), layerFile);
        std::list<CustomLightNodeStu> nodes;
        CLumtarXML_SelectProFileCustomLightAllNodes(file.constData(), "1", &nodes);
        QCOMPARE(int(nodes.size()), layerFile ? 5 : 0);
    }
    // The page's profile path and the data manager's magnetic-file path both point into the same
    // folder. The buffer is zero-filled, so the compare reads a terminated string.
    QCOMPARE(probe.xmlProfilePath(), QFile::encodeName(folder + "/appProfile_Default.xml"));
    char heavy[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copyMagneticXmlPath(heavy);
    QCOMPARE(QByteArray(heavy), QFile::encodeName(folder + "/appProfile_Magnetic.xml"));
    QCOMPARE(probe.profileBox()->currentText(), QString("Profile1"));

    // A second profile made current; the next open creates nothing and
    // shows it.
    const QByteArray defaults = QFile::encodeName(folder + "/appProfile_Default.xml");
    // Profile 2 is added only to the default-layer file and made current there. The FN file keeps
    // its single profile, which the reopen checks.
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(defaults.constData(), "2", "Second", 0));
    QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(defaults.constData(), 2));
    // This list is the baseline: the second open must neither add nor remove anything anywhere
    // under the config folder.
    const QStringList before = filesBelow(userConfig);
    // Dropping the window and waiting stands for closing the program; the keyboard stays plugged
    // in for the next open.
    m_window.reset();
    QTest::qWait(50);
    page = startWindow();
    DevicePageProbe again(page);
    QVERIFY(again.isKeyboardShown());
    QCOMPARE(filesBelow(userConfig), before);
    QCOMPARE(profilesOf(folder + "/appProfile_Default.xml"), QStringList({"1:Profile1", "2:Second"}));
    QCOMPARE(profilesOf(folder + "/appProfile_FN.xml"), QStringList({"1:Profile1"}));
    // The box lists both profiles and selects index 2. Its item data carries the profile index,
    // not the row position.
    QCOMPARE(again.currentProfileIndex(), 2);
    QCOMPARE(again.profileBox()->count(), 2);
    QCOMPARE(again.profileBox()->currentText(), QString("Second"));
    QCOMPARE(again.profileBox()->currentData().toInt(), 2);
}

void tst_OpenSequence::laterOpenMendsTheFolder_data()
{
    // "stale" is a keyword for the temporary-file case. The other rows are file names that get
    // appended to the profile folder.
    QTest::addColumn<QString>("damage");
    QTest::newRow("stale temporary file beside a profile file") << "stale";
    QTest::newRow("empty default-layer file") << "/appProfile_Default.xml";
    QTest::newRow("empty FN-layer file") << "/appProfile_FN.xml";
}

// What a program killed mid-write leaves in a keyboard's profile folder is
// cleaned up at that keyboard's next open: a temporary file of a write that
// died, or the empty file an interrupted creation leaves where the file
// system has neither hard links nor renameat2().
void tst_OpenSequence::laterOpenMendsTheFolder()
{
    QFETCH(QString, damage);
    // The first open creates the folder and its files. Closing the window afterwards leaves them
    // on disk so they can be damaged.
    SimController::instance().plug("LT108HE");
    DDevicePage *page = startWindow();
    QVERIFY(DevicePageProbe(page).isKeyboardShown());
    const QString folder = DevicePageProbe(page).profileFolder();
    m_window.reset();
    QTest::qWait(50);

    // The stale file is backdated by 120 s, while the under-way file keeps the current time. After
    // the reopen only the stale one must be gone, so the file's age decides what counts as an
    // abandoned write.
    const QString stale = folder + "/.appProfile_Default.xml.tmp-Stale1";
    const QString underWay = folder + "/.appProfile_FN.xml.tmp-Fresh1";
    if (damage == QLatin1String("stale")) {
        for (const QString &name : {stale, underWay}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Both files get a truncated XML fragment, not a complete document.
            file.write("<lumtarStore version=\"1\"><prof");
        }
        QFile file(stale);
        // setFileTime needs an open file. ReadWrite opens the file without truncating the fragment
        // just written.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    } else {
        QFile file(folder + damage);
        // WriteOnly with Truncate leaves the layer file at zero bytes.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }

    // The next start of the program: the stores remember nothing of this one.
    lumtar::store::XmlDocumentCache::instance().clear();
    page = startWindow();
    DevicePageProbe again(page);
    QVERIFY(again.isKeyboardShown());
    QCOMPARE(again.profileFolder(), folder);
    if (damage == QLatin1String("stale")) {
        QVERIFY(!QFile::exists(stale));
        QVERIFY(QFile::exists(underWay));
        // The open is expected to keep the fresh file, so the test removes it itself.
        QFile::remove(underWay);
    } else {
        // The emptied layer file is rebuilt with its defaults: it is non-empty again, with one
        // profile and current index 1.
        QVERIFY(QFileInfo(folder + damage).size() > 0);
        QCOMPARE(profilesOf(folder + damage), QStringList({"1:Profile1"}));
        QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(QFile::encodeName(folder + damage).constData()), 1);
    }
    QVERIFY(again.profileBox()->count() > 0);
}

// A new keyboard opened where its profile file cannot be written (a full
// disk): the open says so once, and the keyboard's light records are not
// taken as saved; the next open, with room on the disk, writes the file with
// its defaults and light records.
void tst_OpenSequence::firstOpenOnAFullDisk()
{
    const std::string path = SimController::instance().plug("LT108HE");
    const QString serial = QString::fromStdString(SimController::instance().state(path).serialNumber);
    const QString userConfig = DDataManager::getInstance()->userConfigDir();
    // Removing the serial's folder and clearing the cache makes this open a first one, with
    // nothing remembered on disk or in memory.
    QDir(userConfig + "/LT108HE/" + serial).removeRecursively();
    const QString folder = userConfig + "/LT108HE/" + serial + "/GamePadDisable";
    const QString defaults = folder + "/appProfile_Default.xml";
    lumtar::store::XmlDocumentCache::instance().clear();
    {
        // FullDisk lasts only for this block, so the disk has room again for the second open
        // below.
        FullDisk full(userConfig);
        QVERIFY2(full.isFull(), qPrintable(full.error()));
        LogCapture log;
        NoticeRecorder notices;
        DDevicePage *page = startWindow();
        DevicePageProbe probe(page);
        QVERIFY(probe.isKeyboardShown());
        // The check "<= 0" accepts both a missing file and an empty one.
        QVERIFY(QFileInfo(defaults).size() <= 0);
        // Exactly one failure notice is expected, not one for each file.
        QCOMPARE(notices.texts.count(QStringLiteral("Operate failed")), 1);
        QVERIFY(probe.currentLink());
        QVERIFY(!probe.currentLink()->isLightInfoSaved());
        QCOMPARE(log.countContaining(QStringLiteral("profile file not written")), 1);
        // The window is closed inside the block, while the disk is still full.
        m_window.reset();
        QTest::qWait(50);
    }

    // The cache is cleared again so that the second open reads the folder from disk.
    lumtar::store::XmlDocumentCache::instance().clear();
    LogCapture log;
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    QCOMPARE(log.countContaining(QStringLiteral("profile file not written")), 0);
    QCOMPARE(profilesOf(defaults), QStringList({"1:Profile1"}));
    QVERIFY(CLumtarXML_IsProFileAlreadyHaveLightInfo(QFile::encodeName(defaults).constData(), "1", 2, 2));
    QVERIFY(probe.currentLink()->isLightInfoSaved());
}

void tst_OpenSequence::gamePadModeFromPath_data()
{
    // Each row maps a device path to a gamepad mode by its product id: 7472 gives 0, 7473 gives 1,
    // 7474 gives 2, and 7476 gives -1.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("mode");
    QTest::newRow("off") << "hid#vid_1209&pid_7472&mi_01#sim/1" << 0;
    QTest::newRow("xbox360") << "hid#vid_1209&pid_7473&mi_01#sim/1" << 1;
    QTest::newRow("classical") << "hid#vid_1209&pid_7474&mi_01#sim/1" << 2;
    QTest::newRow("none") << "hid#vid_1209&pid_7476&mi_01#sim/1" << -1;
    // Only the product id counts, not digits elsewhere in the path.
    QTest::newRow("product id, not the system path") << "hid#vid_1209&pid_7474&mi_01#sim/7473" << 2;
    QTest::newRow("a vendor id that reads like one") << "hid#vid_7473&pid_7476&mi_01#sim/1" << -1;
    // The upper-case row shows that the ids are matched without regard to case.
    QTest::newRow("upper-case ids") << "HID#VID_1209&PID_7473&MI_01#/dev/hidraw3" << 1;
    // A bare number with no "pid_" in front of it gives -1.
    QTest::newRow("not a path text") << "7473" << -1;
}

void tst_OpenSequence::gamePadModeFromPath()
{
    QFETCH(QString, path);
    QFETCH(int, mode);
    QCOMPARE(ProfileFolder::gamePadModeFromPath(path), mode);
}

void tst_OpenSequence::gamePadFolderFollowsThePath()
{
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT108HE");
    const QString serial = QString::fromStdString(sim.state(path).serialNumber);
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.profileFolder().endsWith(serial + "/GamePadDisable"));
    // The gamepad-mode frame stays hidden while the mode is off.
    QVERIFY(page->findChild<QWidget *>("frame_10")->isHidden());

    // The keyboard restarts as an Xbox360 gamepad under another path.
    QVERIFY(probe.currentLink()->sendSetGamePadMode(1) >= 0);
    // This is a retry, because the page must first see the old link go and then open the new path.
    LUMTAR_TRY_VERIFY(probe.isKeyboardShown() && probe.profileFolder().endsWith("/GamePadXbox360"));
    // Waiting until the page is idle makes the folder final before the exact compare below.
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.profileFolder(),
             DDataManager::getInstance()->userConfigDir() + "/LT108HE/" + serial + "/GamePadXbox360");
    // The new mode's folder gets its own profile files on this open.
    QVERIFY(QFileInfo(probe.profileFolder() + "/appProfile_Default.xml").isFile());
    QCOMPARE(DDataManager::getInstance()->gamePadMode(), 1);
    QCOMPARE(page->findChild<QLabel *>("label_GamePadMode")->text(), QString("GamePad Xbox360"));
    QVERIFY(!page->findChild<QWidget *>("frame_10")->isHidden());
}

void tst_OpenSequence::keyboardWithoutGamePadMode()
{
    // This model gives gamepad mode -1, like the "none" row. Its folder is <model>/<serial> with
    // no mode subfolder.
    const std::string path = SimController::instance().plug("LT104RGB");
    const QString serial = QString::fromStdString(SimController::instance().state(path).serialNumber);
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QString folder = DDataManager::getInstance()->userConfigDir() + "/LT104RGB/" + serial;
    QCOMPARE(probe.profileFolder(), folder);
    // Not a magnetic keyboard: the two layer files only.
    QCOMPARE(filesBelow(folder), QStringList({"/appProfile_Default.xml", "/appProfile_FN.xml"}));
    QCOMPARE(DDataManager::getInstance()->gamePadMode(), -1);
    QVERIFY(page->findChild<QWidget *>("frame_10")->isHidden());
    // The trigger-setting button is hidden as well for this keyboard.
    QVERIFY(page->findChild<QWidget *>("toolButton_TriggerSetting")->isHidden());
}

void tst_OpenSequence::unusableSerialNeverNamesAFolder()
{
    // Rejected here are an empty serial, one containing "..", and one containing a space. A
    // 32-character hex serial is accepted.
    QVERIFY(!DeviceSerialNumber::isUsable(QString()));
    QVERIFY(!DeviceSerialNumber::isUsable("../../etc"));
    QVERIFY(!DeviceSerialNumber::isUsable("AB CD"));
    QVERIFY(DeviceSerialNumber::isUsable("0123456789abcdefABCDEF0123456789"));

    // A keyboard reporting a cut serial number gets a new one, and the new
    // one names the folder.
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT104RGB");
    lumtar::sim::SimFaults faults;
    // The simulator answers with a serial only 5 characters long.
    faults.serialLength = 5;
    QVERIFY(sim.setFaults(path, faults));
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    const QString serial = probe.currentSerialNumber();
    // The replacement serial is 32 characters long and passes isUsable, and it is the one that
    // names the folder.
    QCOMPARE(serial.size(), 32);
    QVERIFY(DeviceSerialNumber::isUsable(serial));
    QCOMPARE(probe.profileFolder(), DDataManager::getInstance()->userConfigDir() + "/LT104RGB/" + serial);
}

void tst_OpenSequence::travelRepliesStayWithTheirKey_data()
{
    QTest::addColumn<int>("replyDelayMs");
    QTest::newRow("prompt replies") << 0;
    // A 300 ms delay makes every travel reply arrive after the page has stopped waiting for it.
    QTest::newRow("every reply later than the wait") << 300;
}

void tst_OpenSequence::travelRepliesStayWithTheirKey()
{
    QFETCH(int, replyDelayMs);
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT68HE");
    QVERIFY(KeyTravelMarks::store(path));
    lumtar::sim::SimFaults faults;
    faults.replyDelayMs = replyDelayMs;
    QVERIFY(sim.setFaults(path, faults));

    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    // The keys are read once the open is over: none is ever shown on
    // another, and in the end each key shows its own.
    KeyTravelMarks::Look look = KeyTravelMarks::look();
    // More than 60 keys must be checked, so a look that finds only a few keys cannot pass.
    QVERIFY(look.checked > 60);
    // The wait stops at the first misplaced value, so a misplacement fails at once rather than
    // running out the timeout. Its result is not checked, because the two assertions that follow
    // tell which condition failed.
    EventWait::until(
        [&] {
            look = KeyTravelMarks::look();
            return look.misplaced != 0 || look.matching >= look.checked;
        },
        "every key shows its own travel", LUMTAR_EVENT_WAIT_HERE);
    QVERIFY2(look.misplaced == 0, qPrintable(look.wrong.join(QLatin1String("; "))));
    QCOMPARE(look.matching, look.checked);
}

void tst_OpenSequence::onlyTheShownKeyboardActsOnThePage()
{
    auto &sim = SimController::instance();
    const std::string shown = sim.plug("LT108HE");
    const std::string other = sim.plug("LT104RGB");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    // The first keyboard plugged in is the one the page shows.
    QCOMPARE(probe.currentLink(), probe.links().value(qpath(shown)));
    auto *battery = page->findChild<BatteryItem *>("label_ElectricityNum");
    QVERIFY(battery);
    // The test waits until the other link has its device info, so that link handles the reports
    // sent below.
    LUMTAR_TRY_VERIFY(probe.links().value(qpath(other))->isDeviceInfoReady());
    // This is the baseline level, which the other keyboard's report must leave unchanged.
    const int level = battery->batteryLevel();

    // The other keyboard's battery report and sleep acknowledgement: its
    // link has them, the page does not act on them.
    DDeviceKeyboardLink *otherLink = probe.links().value(qpath(other));
    QSignalSpy otherStatus(otherLink, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy otherAck(otherLink, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
    // The probe's flag is cleared so that only an acknowledgement after this point counts.
    probe.clearSleepAcknowledged();
    QVERIFY(sim.setBattery(other, 17, 0));
    // This is the 64-byte input report the test uses as the sleep acknowledgement; the otherAck
    // spy confirms that the link takes it as one.
    std::array<uint8_t, 64> ack{};
    ack[0] = 0x01;
    ack[1] = 0x14;
    QVERIFY(sim.sendInputReport(other, ack));
    LUMTAR_TRY_VERIFY(!otherAck.isEmpty());
    LUMTAR_TRY_VERIFY(std::any_of(otherStatus.cbegin(), otherStatus.cend(),
                                         [](const QList<QVariant> &a) { return a.at(1).toInt() == 17; }));
    // Something not happening cannot be waited for, so a fixed 100 ms gives the page time to react
    // wrongly.
    QTest::qWait(100);
    QCOMPARE(battery->batteryLevel(), level);
    QVERIFY(!probe.sleepAcknowledged());

    // The same from the shown keyboard.
    QVERIFY(sim.setBattery(shown, 42, 0));
    LUMTAR_TRY_COMPARE(battery->batteryLevel(), 42);
    QVERIFY(sim.sendInputReport(shown, ack));
    LUMTAR_TRY_VERIFY(probe.sleepAcknowledged());
}

void tst_OpenSequence::openWithoutProfileUsesNoOtherKeyboardsFiles()
{
    auto &sim = SimController::instance();
    const std::string first = sim.plug("LT104RGB");
    const std::string second = sim.plug("LT68HE");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QCOMPARE(probe.currentLink(), probe.links().value(qpath(first)));
    const QByteArray firstFile = probe.xmlProfilePath();
    QVERIFY(!firstFile.isEmpty());
    QVERIFY(CLumtarXML_CreateProFileXmlParentNode(firstFile.constData(), "2", "Second", 0));

    // The second device is opened as something that is not a keyboard: it
    // gets no profile files, and keeps none of the first one's.
    hidStructInfoAll record = probe.infoMap().value(qpath(second));
    // Only this copy of the info record is relabelled "mouse". Clicking it makes the page open the
    // second device as something other than a keyboard.
    lumtarCopyField(record.deviceKind, "mouse");
    page->onHidItemMouseClicked(record);
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.currentLink(), probe.links().value(qpath(second)));
    QCOMPARE(probe.profileFolder(), QString());
    QCOMPARE(probe.xmlProfilePath(), QByteArray());
    // The data manager's shared profile path must be empty too, not left over from the first
    // keyboard.
    char shared[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->copyXmlProfilePath(shared);
    QCOMPARE(QByteArray(shared), QByteArray());

    // A profile switch and a download of the device shown now leave the
    // first keyboard's files alone.
    emit probe.currentLink()->sigCustomEventChangProfile(2);
    QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(firstFile.constData()), 1);
    // Clearing the received reports leaves only those sent by the download below.
    sim.clearReceivedReports(second);
    emit page->findChild<DCustomKeysPage *>()->sigTheKeyboardIntoDownloading();
    LUMTAR_TRY_VERIFY(!page->isDownloadRunning());
    // Once the download has finished, a further 100 ms lets any late report arrive before the
    // check.
    QTest::qWait(100);
    // No report the second device received may carry 0x17 in its second byte.
    for (const auto &report : sim.receivedReports(second))
        QVERIFY(report[1] != 0x17);
}

void tst_OpenSequence::batteryGaugeOnlyForAKeyboardThatReportsOne()
{
    // A keyboard by cable that runs on no battery reports none.
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT104RGB");
    DDevicePage *page = startWindow();
    DevicePageProbe probe(page);
    QVERIFY(probe.isKeyboardShown());
    // The gauge starts hidden for this cable keyboard.
    QWidget *gauge = page->findChild<QWidget *>("frame_Battery");
    QVERIFY(gauge->isHidden());
    QSignalSpy status(probe.currentLink(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QVERIFY(sim.setBattery(path, 80, 0));
    LUMTAR_TRY_VERIFY(std::any_of(status.cbegin(), status.cend(),
                                         [](const QList<QVariant> &a) { return a.at(1).toInt() == 80; }));
    // After the level arrives, 100 ms gives the page time to react before the gauge is checked
    // again.
    QTest::qWait(100);
    QVERIFY(gauge->isHidden());

    // Charging tells of a battery.
    QVERIFY(sim.setBattery(path, 55, 1));
    LUMTAR_TRY_VERIFY(!gauge->isHidden());
}

void tst_OpenSequence::pictureOfTheOpenedKeyboard()
{
    SimController::instance().plug("LT108HE");
    DDevicePage *page = startWindow();
    QVERIFY(DevicePageProbe(page).isKeyboardShown());
    // The window is given a fixed size, so each run's picture has the same dimensions.
    m_window->resize(1517, 960);
    m_window->show();
    // The window must be exposed before grabbing. The extra 200 ms lets pending paints finish.
    QVERIFY(WindowWait::exposed(m_window.get(), LUMTAR_EVENT_WAIT_HERE));
    QTest::qWait(200);
    // Pictures go to the screenshots folder under LUMTAR_BIN_DIR, or under the system temp folder
    // when that variable is unset.
    const QString dir = qEnvironmentVariable("LUMTAR_BIN_DIR", QDir::tempPath()) + "/screenshots";
    QVERIFY(QDir().mkpath(dir));
    const QImage picture = m_window->grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(dir + "/opened_LT108HE.png"));
}

// A custom main replaces QTEST_MAIN so that the temporary home exists before the QApplication and
// outlives it.
int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    // The application name is set before any test runs, so everything derived from it is fixed for
    // the whole run.
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_OpenSequence test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opensequence.moc"
