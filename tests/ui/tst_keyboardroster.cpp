// The keyboard roster on its own, against simulated keyboards: the order of
// the first enumeration, links that wait for their keyboards side by side
// without blocking, a reply that waited in the queue past the limit, a
// link that cannot open (dropped at once, tried again at
// the next change), a device that goes while its link waits, a device
// plugged back under its path (a new device when its link lost the old
// one), closing every link, the "like" names, the rule for a replacement
// keyboard, and device work that waits its turn.
#include <QtTest>

#include <QPointer>

#include <cstring>
#include <thread>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/LinkReadyWait.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/TempHome.h"
#include "device/RecordFieldText.h"
#include "ui/mainwidget/devicePage/KeyboardRoster.h"

using lumtar::sim::SimController;
using Task = KeyboardRoster::Task;
using Work = KeyboardRoster::Work;

namespace {

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

hidStructInfoAll recordOf(KeyboardRoster &roster, const std::string &path)
{
    roster.enumerateAll();
    return roster.record(qpath(path));
}

// A record of a device that is not attached, for the rules that only read records.
hidStructInfoAll fakeRecord(const char *path, int connectType)
{
    hidStructInfoAll record = {};
    lumtarCopyField(record.hidPath, path);
    lumtarCopyField(record.hidModel, "LT108HE");
    record.connectType = connectType;
    record.isOnline = 1;
    return record;
}

} // namespace

class tst_KeyboardRoster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firstEnumerationOrder();
    void linksWaitSideBySide();
    void replyQueuedBeforeTheLimitCounts();
    void linkThatCannotOpenIsDroppedAndTriedAgain();
    void deviceGoneWhileItsLinkWaits();
    void deviceBackUnderItsPath_data();
    void deviceBackUnderItsPath();
    void closeAllJoinsEveryThread();
    void likeNamesStopAtTheirField();
    void replacementRule_data();
    void replacementRule();
    void deferredTasksWaitTheirTurn();
};

void tst_KeyboardRoster::initTestCase()
{
    qRegisterMetaType<KeyboardRoster::Task>();
    DDataManager::getInstance();
    QCOMPARE(CLumtarHid_Init(), 0);
    SimController::instance().unplugAll();
}

void tst_KeyboardRoster::cleanup()
{
    SimController::instance().unplugAll();
    QTest::qWait(20);
}

void tst_KeyboardRoster::firstEnumerationOrder()
{
    auto &sim = SimController::instance();
    const std::string receiver = sim.plug("LT108HE", 1);
    const std::string cable = sim.plug("LT104RGB");
    KeyboardRoster roster;
    const QList<hidStructInfoAll> listed = roster.enumerateAll();

    // Keyboards by cable, then receivers, then a placeholder per model left.
    QCOMPARE(listed.size(), 3);
    QCOMPARE(recordPath(listed.at(0)), qpath(cable));
    QCOMPARE(recordPath(listed.at(1)), qpath(receiver));
    QCOMPARE(listed.at(1).isOnline, 0);
    QCOMPARE(recordPath(listed.at(2)), QString());
    QCOMPARE(QByteArray(listed.at(2).hidModel), QByteArray("LT68HE"));
    QCOMPARE(roster.deviceInfoMap().keys().size(), 2);
    // The receiver's keyboard counts absent until the receiver reports it.
    QCOMPARE(roster.dongleStatus(qpath(receiver)), int(KeyboardRoster::DongleAbsent));
    QVERIFY(roster.links().isEmpty());
}

void tst_KeyboardRoster::linksWaitSideBySide()
{
    auto &sim = SimController::instance();
    const std::string slow = sim.plug("LT108HE");
    const std::string prompt = sim.plug("LT68HE");
    lumtar::sim::SimFaults faults;
    faults.noSideLightList = true; // this link waits its whole time
    QVERIFY(sim.setFaults(slow, faults));
    KeyboardRoster roster;
    roster.enumerateAll();
    QSignalSpy settled(&roster, &KeyboardRoster::linksSettled);
    QSignalSpy created(&roster, &KeyboardRoster::linkCreated);

    QElapsedTimer clock;
    clock.start();
    roster.createLink(roster.record(qpath(slow)));
    roster.createLink(roster.record(qpath(prompt)));
    // Creating them does not wait for either keyboard: neither is ready yet
    // (their replies come through the event loop), and the slow one's wait
    // has not ended.
    QCOMPARE(created.count(), 2);
    QVERIFY(!roster.link(qpath(prompt))->isDeviceInfoReady());
    QVERIFY(roster.isSettling());
    QCOMPARE(settled.count(), 0);

    LUMTAR_TRY_VERIFY(roster.link(qpath(prompt))->isDeviceInfoReady());
    // The slow one still waits, unless a busy machine made the prompt one
    // take longer than that wait.
    if (clock.elapsed() < KeyboardRoster::LinkReadyWaitMs - 50)
        QVERIFY(roster.isSettling());
    LUMTAR_TRY_VERIFY(settled.count() >= 1);
    QCOMPARE(settled.count(), 1);
    QVERIFY(!roster.isSettling());
    QVERIFY(clock.elapsed() >= KeyboardRoster::LinkReadyWaitMs - 50);
    // Both stay listed and open; the slow one only stopped being waited for.
    QCOMPARE(roster.links().size(), 2);
    QVERIFY(roster.link(qpath(slow))->hidInterface()->isOpen());
}

void tst_KeyboardRoster::replyQueuedBeforeTheLimitCounts()
{
    // The window is busy past the wait's limit with an event while the
    // keyboard's reply is handed over; a timer due before that event makes
    // the same turn of the loop run the timers that came due meanwhile,
    // before the reply. The reply counts all the same.
    DDeviceKeyboardLink link(nullptr);
    LinkReadyWait wait;
    QList<bool> verdicts;
    wait.start(&link, 50, [&verdicts](bool ready) { verdicts << ready; });
    QTimer::singleShot(1, &link, [] {});
    QMetaObject::invokeMethod(
        &link,
        [&link] {
            std::thread io([&link] { QMetaObject::invokeMethod(&link, "sigDeviceInfoReady", Qt::QueuedConnection); });
            io.join();
            QThread::msleep(300);
        },
        Qt::QueuedConnection);
    QThread::msleep(5);
    LUMTAR_TRY_VERIFY(!verdicts.isEmpty());
    QCOMPARE(verdicts, QList<bool>{true});
    QVERIFY(!wait.isWaiting());
}

void tst_KeyboardRoster::linkThatCannotOpenIsDroppedAndTriedAgain()
{
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT104RGB");
    lumtar::sim::SimFaults refused;
    refused.openRefused = true;
    QVERIFY(sim.setFaults(path, refused));
    KeyboardRoster roster;
    const hidStructInfoAll record = recordOf(roster, path);
    QSignalSpy settled(&roster, &KeyboardRoster::linksSettled);

    roster.createLink(record);
    // Nothing listens to a keyboard that is not open: no link, no wait.
    QVERIFY(roster.links().isEmpty());
    QVERIFY(!roster.isSettling());
    QVERIFY(roster.contains(qpath(path)));
    roster.relinkUnlinked(); // still refused: still nothing
    QVERIFY(roster.links().isEmpty());

    // The user was given access: the next change opens it.
    QVERIFY(sim.setFaults(path, lumtar::sim::SimFaults()));
    roster.relinkUnlinked();
    QVERIFY(roster.link(qpath(path)));
    QVERIFY(roster.link(qpath(path))->hidInterface()->isOpen());
    QVERIFY(EventWait::forSignal(settled));
    QVERIFY(roster.link(qpath(path))->isDeviceInfoReady());
}

void tst_KeyboardRoster::deviceGoneWhileItsLinkWaits()
{
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT108HE");
    lumtar::sim::SimFaults faults;
    faults.noSideLightList = true;
    QVERIFY(sim.setFaults(path, faults));
    KeyboardRoster roster;
    roster.createLink(recordOf(roster, path));
    QSignalSpy settled(&roster, &KeyboardRoster::linksSettled);
    QVERIFY(roster.isSettling());

    roster.giveUpVanished(); // still attached: it goes on waiting
    QVERIFY(roster.isSettling());
    QVERIFY(sim.unplug(path));
    roster.giveUpVanished();
    QCOMPARE(settled.count(), 1);
    QVERIFY(!roster.isSettling());

    // Unlisting it retires the link: closed now, deleted from the event loop.
    QPointer<DDeviceKeyboardLink> link = roster.link(qpath(path));
    QPointer<MainHidInterFace> io = link->hidInterface();
    roster.removeDevice(qpath(path));
    QVERIFY(roster.links().isEmpty());
    QVERIFY(!io->isOpen());
    LUMTAR_TRY_VERIFY(link.isNull());
}

void tst_KeyboardRoster::deviceBackUnderItsPath_data()
{
    QTest::addColumn<bool>("answeredFirst");
    QTest::newRow("after its keyboard's first replies") << true;
    QTest::newRow("while its link waits for them") << false;
}

void tst_KeyboardRoster::deviceBackUnderItsPath()
{
    QFETCH(bool, answeredFirst);
    auto &sim = SimController::instance();
    const std::string path = sim.plug("LT108HE");
    const QString key = qpath(path);
    lumtar::sim::SimFaults faults;
    faults.noSideLightList = !answeredFirst; // this link waits its whole time
    QVERIFY(sim.setFaults(path, faults));
    KeyboardRoster roster;
    QSignalSpy settled(&roster, &KeyboardRoster::linksSettled);
    QSignalSpy lostWhileAttached(&roster, &KeyboardRoster::deviceLostWhileAttached);
    roster.createLink(recordOf(roster, path));
    if (answeredFirst)
        QVERIFY(EventWait::forSignal(settled));
    const QPointer<DDeviceKeyboardLink> old = roster.link(key);
    QVERIFY(old);
    // Heard in the GUI thread after the roster heard it.
    int heard = 0;
    connect(old->hidInterface(), &MainHidInterFace::sigDeviceLost, &roster, [&heard] { ++heard; });
    KeyboardRoster::Difference difference = roster.compareWithAttached();
    QVERIFY(difference.gone.isEmpty());
    QVERIFY(difference.arrived.isEmpty());

    // Gone and back under its path before any comparison.
    QVERIFY(sim.unplug(path));
    QCOMPARE(sim.replug(path), path);
    QVERIFY(sim.setFaults(path, lumtar::sim::SimFaults()));
    LUMTAR_TRY_COMPARE(heard, 1);
    QVERIFY(roster.hasLostDevice(key));
    // Told only of a link that had heard its keyboard.
    QCOMPARE(lostWhileAttached.count(), answeredFirst ? 1 : 0);
    if (answeredFirst)
        QCOMPARE(lostWhileAttached.first().first().toString(), key);
    // Nothing waits any longer for the keyboard that link lost (a wait that
    // ran out meanwhile has ended already).
    roster.giveUpVanished();
    QCOMPARE(settled.count(), 1);
    QVERIFY(!roster.isSettling());

    // The same path is a device gone and one arrived.
    difference = roster.compareWithAttached();
    QCOMPARE(difference.gone, QStringList({key}));
    QCOMPARE(difference.arrived.size(), 1);
    QCOMPARE(recordPath(difference.arrived.first()), key);

    // Listed afresh, it has a new link that hears the keyboard.
    roster.removeDevice(key);
    roster.addDevice(difference.arrived.first());
    roster.createLink(difference.arrived.first());
    DDeviceKeyboardLink *fresh = roster.link(key);
    QVERIFY(fresh && fresh != old.data());
    QVERIFY(!roster.hasLostDevice(key));
    LUMTAR_TRY_VERIFY(fresh->isDeviceInfoReady());
    QVERIFY(roster.compareWithAttached().gone.isEmpty());
    QVERIFY(roster.compareWithAttached().arrived.isEmpty());
}

void tst_KeyboardRoster::closeAllJoinsEveryThread()
{
    auto &sim = SimController::instance();
    const std::string first = sim.plug("LT108HE");
    const std::string second = sim.plug("LT68HE");
    lumtar::sim::SimFaults faults;
    faults.noSideLightList = true;
    QVERIFY(sim.setFaults(first, faults));
    KeyboardRoster roster;
    roster.enumerateAll();
    QSignalSpy settled(&roster, &KeyboardRoster::linksSettled);
    QList<QPointer<MainHidInterFace>> threads;
    QList<QPointer<DDeviceKeyboardLink>> links;
    for (const std::string &path : {first, second}) {
        roster.createLink(roster.record(qpath(path)));
        DDeviceKeyboardLink *link = roster.link(qpath(path));
        QVERIFY(link);
        LUMTAR_TRY_VERIFY(link->hidInterface()->isRunning());
        threads << link->hidInterface();
        links << link;
    }
    QVERIFY(roster.isSettling());

    roster.closeAll();

    QVERIFY(roster.links().isEmpty());
    QVERIFY(roster.deviceInfoMap().isEmpty());
    QVERIFY(!roster.isSettling());
    for (const auto &link : links)
        QVERIFY(!link);
    for (const auto &thread : threads)
        QVERIFY(!thread);
    // A wait that was ended tells nothing afterwards.
    QTest::qWait(KeyboardRoster::LinkReadyWaitMs + 100);
    QCOMPARE(settled.count(), 0);
}

void tst_KeyboardRoster::likeNamesStopAtTheirField()
{
    // A record whose name fills its whole field, without a closing NUL: the
    // name ends with the field, nothing of the next field is taken in.
    KeyboardRoster roster;
    hidStructInfoAll record = fakeRecord("/dev/hidraw9", LUMTAR_CONNECT_USB);
    std::memset(record.likeName, 'K', sizeof record.likeName);
    std::memset(record.firmwareVersion, 'V', sizeof record.firmwareVersion);
    roster.addDevice(record);
    hidStructInfoAll plain = fakeRecord("/dev/hidraw8", LUMTAR_CONNECT_USB);
    lumtarCopyField(plain.likeName, "Board");
    roster.addDevice(plain);

    const QMap<QString, QString> names = roster.likeNameMap();
    QCOMPARE(names.value(QStringLiteral("/dev/hidraw9")), QString(int(sizeof record.likeName), QLatin1Char('K')));
    QCOMPARE(names.value(QStringLiteral("/dev/hidraw8")), QStringLiteral("Board"));
}

void tst_KeyboardRoster::replacementRule_data()
{
    QTest::addColumn<int>("receiverStatus"); // what the receiver "a" last reported; -1 nothing
    QTest::addColumn<bool>("withCable");     // a keyboard by cable "b" is listed too
    QTest::addColumn<QString>("chosen");
    QTest::newRow("receiver without report, cable") << -1 << true << "b";
    QTest::newRow("receiver keyboard absent, cable") << 1 << true << "b";
    QTest::newRow("receiver keyboard present comes first") << 0 << true << "a";
    QTest::newRow("receiver keyboard present alone") << 0 << false << "a";
    QTest::newRow("nothing usable") << 1 << false << "";
}

void tst_KeyboardRoster::replacementRule()
{
    QFETCH(int, receiverStatus);
    QFETCH(bool, withCable);
    QFETCH(QString, chosen);
    KeyboardRoster roster;
    roster.addDevice(fakeRecord("a", LUMTAR_CONNECT_RECEIVER));
    if (receiverStatus >= 0)
        roster.setDongleStatus(QStringLiteral("a"), receiverStatus);
    if (withCable)
        roster.addDevice(fakeRecord("b", LUMTAR_CONNECT_USB));
    // A receiver is listed offline until its keyboard is reported.
    QCOMPARE(roster.record(QStringLiteral("a")).isOnline, 0);

    hidStructInfoAll replacement = {};
    QCOMPARE(roster.findReplacement(&replacement), !chosen.isEmpty());
    QCOMPARE(recordPath(replacement), chosen);
}

void tst_KeyboardRoster::deferredTasksWaitTheirTurn()
{
    KeyboardRoster roster;
    QList<Task> due;
    connect(&roster, &KeyboardRoster::taskDue, this, [&](Task task) { due << task; });

    // Device changes wait for the first enumeration; the enumeration itself
    // may run at once.
    roster.defer(Task::Arrival);
    QTest::qWait(20);
    QVERIFY(due.isEmpty());
    roster.defer(Task::LoadList);
    LUMTAR_TRY_COMPARE(due, QList<Task>{Task::LoadList});
    QVERIFY(!roster.isIdle());
    roster.setListLoaded();
    LUMTAR_TRY_COMPARE(due, (QList<Task>{Task::LoadList, Task::Arrival}));
    QVERIFY(roster.isIdle());

    // While work runs everything waits, each task once, then in their
    // order: a keyboard chosen meanwhile after every device change.
    due.clear();
    roster.setWorking(Work::Opening, true);
    roster.defer(Task::ChosenKeyboard);
    roster.defer(Task::DongleRecheck);
    roster.defer(Task::Removal);
    roster.defer(Task::Removal);
    roster.defer(Task::Arrival);
    QTest::qWait(20);
    QVERIFY(due.isEmpty());
    QVERIFY(roster.isBusy());
    roster.setWorking(Work::Opening, false);
    LUMTAR_TRY_COMPARE(due, (QList<Task>{Task::Arrival, Task::Removal, Task::DongleRecheck, Task::ChosenKeyboard}));
    QVERIFY(roster.isIdle());
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_KeyboardRoster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboardroster.moc"
