// Quitting while the device page is busy: during the first enumeration
// (links waiting for their keyboards), during an open, while the travel
// values of every key are read from a keyboard slow to answer them, and
// during an onboard download. The quit waits for
// none of that work: it takes about as long as quitting the same window on
// idle keyboards, the work never ends behind it, and every I/O thread is
// joined before the event loop ends.
//
// Every quit is judged, each by its own time: what it took less what the
// kernel kept its threads waiting for a processor (their run-queue wait). A
// machine busy with other work delays a quit by that much; a quit that
// sleeps or waits for the work, every time or now and then, is excused none
// of it. Each is held to the idle control and to an absolute bound, and so
// is the window's end that follows the quit (its destruction).
#include <QtTest>

#include <QPointer>

#include "core/DDataManager.h"
#include "device/DOnboardDownloader.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/sim/SimController.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/OwnTime.h"
#include "support/TempHome.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/KeyTravelReader.h"
#include "ui/mainwidget/devicePage/DeviceOpenSequence.h"
#include "ui/mainwidget/devicePage/KeyboardRoster.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include <memory>

using lumtar::sim::SimController;

namespace {

const char *const kModels[] = {"LT108HE", "LT68HE"};

// One reply held back by the open row's keyboards. A quit that waited for any
// of the busy work would wait longer than an idle quit by more than this and
// each link's close flush together: the enumeration's links wait 1.3 s, a
// travel reading 1.1 s for each key, a download several seconds.
const int kOneWaitMs = 300;

// The keyboards plugged for each quit: one link each.
const int kLinks = int(sizeof kModels / sizeof kModels[0]);

// Quits of the idle window, the shortest of which is the control: a stall
// in one of them does not loosen the bound.
const int kIdleQuits = 3;
// Quits of each busy window, every one judged: a quit that stalls now and
// then stalls in one of them.
const int kBusyQuits = 3;

// The absolute bounds of a quit's own time and of the window's end after it
// (its destruction), each without what the machine kept its threads waiting
// for a processor, so a busy machine does not move them and a stall in
// every quit does not raise them (as it raises the idle control).
//
// The quit stops timers and workers, ends each link's I/O thread through
// its handle (a read or write under way ends at once) and joins it, and
// where reports are queued lets each link write them within its close flush
// budget (counted besides, for the download row). Its own time was 5-15 ms
// in a sanitizer build (44 ms with a download's reports queued): 250 ms is
// over ten times that, room for a slower core shared with the process's
// other threads, and a quit with nothing to flush that sleeps or waits
// 300 ms is over it whatever its own work.
const qint64 kQuitOwnMs = 250;
// The window's end frees every page and widget: 300-450 ms of its own in a
// sanitizer build, whose every free takes a full stack trace. 900 ms is
// twice the slowest of those, and a window's end that stalls 1 s is over it
// even where the freeing took no time at all.
const qint64 kWindowEndOwnMs = 900;

// What one quit did, read from the keyboards' side and the window's.
struct QuitTrace
{
    qint64 quitCallMs = -1;         // the quit itself, until every thread is joined
    // How long, of that, the kernel kept the window's thread and the I/O
    // threads it joined waiting for a processor; -1 where it was not told.
    qint64 heldBackMs = -1;
    QList<size_t> reportsAtReturn;  // per keyboard, when it returned
    QList<size_t> reportsAfterLoop; // when the event loop had ended
    QStringList workEnded;          // busy work that came to its end behind the quit
    QStringList threadsEndedMs;     // when each link's I/O thread ended, from the quit's start
    // The window's destruction after the quit returned: what it took, and
    // that less what its thread was kept waiting for a processor.
    qint64 endMs = -1;
    qint64 endOwnMs = -1;
};

QList<size_t> reportCounts(const std::vector<std::string> &paths)
{
    QList<size_t> counts;
    for (const std::string &path : paths)
        counts << SimController::instance().receivedReports(path).size();
    return counts;
}

// Quits the window from its event loop, as the menu does, and runs the loop
// until it ends.
QuitTrace quitFromLoop(DMainWidget *window, const std::vector<std::string> &paths)
{
    QuitTrace trace;
    // The connections write to trace, so they end with this function, not with the window.
    QObject scope;
    DDevicePage *page = window->devicePage();
    QObject::connect(page->roster(), &KeyboardRoster::linksSettled, &scope,
                     [&trace] { trace.workEnded << QStringLiteral("the links' wait"); });
    QObject::connect(page->findChild<DeviceOpenSequence *>(), &DeviceOpenSequence::sigStepsDone, &scope,
                     [&trace] { trace.workEnded << QStringLiteral("the open"); });
    for (KeyTravelReader *reader : page->findChildren<KeyTravelReader *>())
        QObject::connect(reader, &KeyTravelReader::finished, &scope,
                         [&trace] { trace.workEnded << QStringLiteral("the keys' travel reading"); });
    QObject::connect(page->findChild<DOnboardDownloader *>(), &DOnboardDownloader::sigFinished, &scope,
                     [&trace](DOnboardDownloader::Outcome outcome) {
                         if (outcome == DOnboardDownloader::Outcome::Succeeded)
                             trace.workEnded << QStringLiteral("the download");
                     });
    // The quit ends (joins) every link's I/O thread: what each was kept
    // waiting for a processor until it ended is excused too.
    OwnTime quitTime;
    int ioThreads = 0;
    for (DDeviceKeyboardLink *link : page->roster()->links()) {
        if (MainHidInterFace *io = link->hidInterface()) {
            ++ioThreads;
            quitTime.endsThread(io);
        }
    }
    QTimer::singleShot(0, &scope, [&] {
        quitTime.start();
        window->onQuitApp();
        quitTime.stop();
        trace.reportsAtReturn = reportCounts(paths);
    });
    const int code = QCoreApplication::exec();
    trace.reportsAfterLoop = reportCounts(paths);
    trace.quitCallMs = code == 0 ? quitTime.wallMs() : -1;
    trace.heldBackMs = quitTime.heldBackMs();
    trace.threadsEndedMs = quitTime.threadsEndedMs();
    if (trace.threadsEndedMs.size() != ioThreads)
        trace.heldBackMs = -1;
    return trace;
}

// The window's end once the quit returned: its destruction, timed the same
// way (every I/O thread is joined by then: the window's thread alone).
void endWindow(std::unique_ptr<DMainWidget> &window, QuitTrace *trace)
{
    OwnTime endTime;
    endTime.start();
    window.reset();
    endTime.stop();
    trace->endMs = endTime.wallMs();
    trace->endOwnMs = endTime.ownMs();
}

// The quit's own time: what it took less what the machine kept its threads
// waiting for a processor (which, added up over threads side by side, may
// be more).
qint64 ownTimeMs(const QuitTrace &trace)
{
    return qMax<qint64>(0, trace.quitCallMs - trace.heldBackMs);
}

// Whether the quit's own time or the window's end is over its absolute
// bound; flushMs: the close flush the quit may spend besides.
bool overAbsoluteBounds(const QuitTrace &trace, qint64 flushMs)
{
    return ownTimeMs(trace) >= kQuitOwnMs + flushMs || trace.endOwnMs >= kWindowEndOwnMs;
}

QString describe(const QuitTrace &trace)
{
    return QStringLiteral("%1 ms (%2 ms held back), the window's end %3 ms (%4 ms its own)")
        .arg(trace.quitCallMs)
        .arg(trace.heldBackMs)
        .arg(trace.endMs)
        .arg(trace.endOwnMs);
}

} // namespace

class tst_Quit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void idleQuit();
    void quitWhileBusy_data();
    void quitWhileBusy();

private:
    // One quit of the window busy with that work: what it did is checked
    // here, its trace with how long it took goes to quit.
    void quitOnce(const QString &busyWith, QuitTrace *quit);
    qint64 quitBoundMs() const;

    qint64 m_idleQuitMs = -1;
};

void tst_Quit::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    DDataManager::getInstance();
    QCOMPARE(CLumtarXML_Init(), 0);
    QCOMPARE(CLumtarHid_Init(), 0);
    SimController::instance().unplugAll();
}

void tst_Quit::cleanup()
{
    SimController::instance().unplugAll();
    QTest::qWait(50);
}

// The control: the same two keyboards, answering, the window idle. Each of
// its quits and window's ends is held to the absolute bounds as well.
void tst_Quit::idleQuit()
{
    QStringList quits;
    bool over = false;
    for (int quit = 1; quit <= kIdleQuits; ++quit) {
        std::vector<std::string> paths;
        for (const char *model : kModels)
            paths.push_back(SimController::instance().plug(model));
        auto window = std::make_unique<DMainWidget>();
        DevicePageProbe probe(window->devicePage());
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
        QCOMPARE(probe.links().size(), 2);
        QuitTrace trace = quitFromLoop(window.get(), paths);
        QVERIFY(trace.quitCallMs >= 0);
        QVERIFY2(trace.heldBackMs >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
        endWindow(window, &trace);
        QVERIFY2(trace.endOwnMs >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
        if (m_idleQuitMs < 0 || ownTimeMs(trace) < m_idleQuitMs)
            m_idleQuitMs = ownTimeMs(trace);
        over = over || overAbsoluteBounds(trace, 0);
        quits << describe(trace);
        cleanup();
    }
    qInfo("idle quits: %s; the control: %lld ms", qPrintable(quits.join(QStringLiteral(", "))), m_idleQuitMs);
    QVERIFY2(!over, qPrintable(QStringLiteral("idle quits took %1 against bounds of %2 ms of the quit's own and %3 ms"
                                              " of the window's end")
                                   .arg(quits.join(QStringLiteral(", ")))
                                   .arg(kQuitOwnMs)
                                   .arg(kWindowEndOwnMs)));
}

void tst_Quit::quitWhileBusy_data()
{
    QTest::addColumn<QString>("busyWith");
    QTest::newRow("first enumeration") << "enumeration";
    QTest::newRow("open") << "open";
    QTest::newRow("keys' travel read") << "travel";
    QTest::newRow("download") << "download";
}

void tst_Quit::quitWhileBusy()
{
    QFETCH(QString, busyWith);
    QVERIFY(m_idleQuitMs >= 0);
    // Each quit's own time against the idle control: a quit that waits for
    // the work is over the bound in every one, one that stalls now and then
    // in the one it stalled in, while what a machine busy with other work
    // kept it waiting is not counted. Each is held to the absolute bounds
    // too (a stall in every quit raises the control with it), the
    // download's quit with the links' close flush besides: it has reports
    // queued.
    const qint64 flushMs = busyWith == "download" ? qint64(kLinks) * MainHidInterFace::CloseFlushMs : 0;
    QStringList quits;
    bool over = false;
    for (int quit = 1; quit <= kBusyQuits; ++quit) {
        QuitTrace trace;
        quitOnce(busyWith, &trace);
        if (QTest::currentTestFailed())
            return;
        over = over || ownTimeMs(trace) >= quitBoundMs() || overAbsoluteBounds(trace, flushMs);
        quits << describe(trace);
        cleanup();
    }
    QVERIFY2(!over, qPrintable(QStringLiteral("quits took %1 against a bound of %2 ms (%3 ms idle, %4 ms of close"
                                              " flush and %5 ms) and absolute bounds of %6 ms of the quit's own"
                                              " (%7 ms more for the close flush) and %8 ms of the window's end")
                                   .arg(quits.join(QStringLiteral(", ")))
                                   .arg(quitBoundMs())
                                   .arg(m_idleQuitMs)
                                   .arg(kLinks * MainHidInterFace::CloseFlushMs)
                                   .arg(kOneWaitMs)
                                   .arg(kQuitOwnMs)
                                   .arg(flushMs)
                                   .arg(kWindowEndOwnMs)));
}

qint64 tst_Quit::quitBoundMs() const
{
    // Closing a link still writes what was queued before, within its flush
    // budget: the download row has reports queued.
    return m_idleQuitMs + qint64(kLinks) * MainHidInterFace::CloseFlushMs + kOneWaitMs;
}

void tst_Quit::quitOnce(const QString &busyWith, QuitTrace *quit)
{
    auto &sim = SimController::instance();
    lumtar::sim::SimFaults faults;
    if (busyWith == "enumeration")
        faults.noSideLightList = true; // every link waits its whole time
    else if (busyWith == "open")
        faults.replyDelayMs = 300; // every reply comes in slowly
    else if (busyWith == "travel")
        faults.travelReplyDelayMs = 1100; // the keys' travel values come in slowly
    else
        faults.ackDelayMs = 60; // each macro report is taken slowly
    std::vector<std::string> paths;
    for (const char *model : kModels) {
        paths.push_back(sim.plug(model));
        QVERIFY(sim.setFaults(paths.back(), faults));
    }

    auto window = std::make_unique<DMainWidget>();
    DDevicePage *page = window->devicePage();
    DevicePageProbe probe(page);
    if (busyWith == "enumeration") {
        LUMTAR_TRY_VERIFY(page->roster()->isSettling());
    } else if (busyWith == "open") {
        LUMTAR_TRY_VERIFY(!probe.profileFolder().isEmpty());
        QVERIFY(page->isDeviceWorkRunning());
    } else if (busyWith == "travel") {
        LUMTAR_TRY_VERIFY(probe.isReadingKeyTravel());
    } else {
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
        emit page->findChild<DCustomKeysPage *>()->sigTheKeyboardIntoDownloading();
        LUMTAR_TRY_VERIFY(page->isDownloadRunning());
        QTest::qWait(kOneWaitMs);
        QVERIFY(page->isDownloadRunning());
    }
    QList<QPointer<DDeviceKeyboardLink>> links;
    QList<QPointer<MainHidInterFace>> threads;
    for (DDeviceKeyboardLink *link : page->roster()->links()) {
        links << link;
        threads << link->hidInterface();
    }
    QCOMPARE(links.size(), kLinks);

    QuitTrace trace = quitFromLoop(window.get(), paths);
    QVERIFY(trace.quitCallMs >= 0);
    QVERIFY2(trace.heldBackMs >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
    // None of the work went on to its end behind the quit, and no report
    // went out once it had returned.
    QVERIFY2(trace.workEnded.isEmpty(), qPrintable(trace.workEnded.join(QStringLiteral(", "))));
    QCOMPARE(trace.reportsAfterLoop, trace.reportsAtReturn);
    for (const auto &thread : threads)
        QVERIFY(thread.isNull());
    for (const auto &link : links)
        QVERIFY(link.isNull());
    QVERIFY(page->roster()->links().isEmpty());
    QVERIFY(!page->isDownloadRunning());
    QVERIFY(!page->isDeviceWorkRunning());
    QTest::qWait(kOneWaitMs);
    QCOMPARE(reportCounts(paths), trace.reportsAfterLoop);
    endWindow(window, &trace);
    qInfo("busy quit: %s (I/O threads ended after %s ms), the control: %lld ms", qPrintable(describe(trace)),
          qPrintable(trace.threadsEndedMs.join(QStringLiteral(", "))), m_idleQuitMs);
    QVERIFY2(trace.endOwnMs >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
    *quit = trace;
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_Quit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
