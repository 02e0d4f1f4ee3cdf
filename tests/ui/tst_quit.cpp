// Quitting while the device page is busy: during the first enumeration
// (links waiting for their keyboards), during an open (reading the travel
// values of every key) and during an onboard download. The quit waits for
// none of that work: it takes about as long as quitting the same window on
// idle keyboards, the work never ends behind it, and every I/O thread is
// joined before the event loop ends.
//
// Every quit is judged, each by its own time: what it took less what the
// kernel kept its threads waiting for a processor (their run-queue wait). A
// machine busy with other work delays a quit by that much; a quit that
// sleeps or waits for the work, every time or now and then, is excused none
// of it.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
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
#include "support/TempHome.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DeviceOpenSequence.h"
#include "ui/mainwidget/devicePage/KeyboardRoster.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"

#include <memory>

#include <unistd.h>

using lumtar::sim::SimController;

namespace {

const char *const kModels[] = {"LT108HE", "LT68HE"};

// One reply held back by the open row's keyboards. A quit that waited for any
// of the busy work would wait longer than an idle quit by more than this and
// each link's close flush together: the enumeration's links wait 1.3 s, a
// travel read many such replies, a download several seconds.
const int kOneWaitMs = 300;

// The keyboards plugged for each quit: one link each.
const int kLinks = int(sizeof kModels / sizeof kModels[0]);

// Quits of the idle window, the shortest of which is the control: a stall
// in one of them does not loosen the bound.
const int kIdleQuits = 3;
// Quits of each busy window, every one judged: a quit that stalls now and
// then stalls in one of them.
const int kBusyQuits = 3;

// How long the kernel has kept a thread, ready to run, waiting for a
// processor: the second field of its schedstat, in nanoseconds; -1 where it
// cannot be read.
qint64 runQueueWaitNs(const QString &schedstatPath)
{
    QFile file(schedstatPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 waited = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : -1;
    return ok ? waited : -1;
}

qint64 ownRunQueueWaitNs()
{
    return runQueueWaitNs(QStringLiteral("/proc/thread-self/schedstat"));
}

// The run-queue wait of every thread of this process, by thread id.
QHash<qint64, qint64> runQueueWaitsNs()
{
    QHash<qint64, qint64> waits;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        waits.insert(tid.toLongLong(), runQueueWaitNs(tasks.filePath(tid + QStringLiteral("/schedstat"))));
    return waits;
}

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
    QObject::connect(page->findChild<DOnboardDownloader *>(), &DOnboardDownloader::sigFinished, &scope,
                     [&trace](DOnboardDownloader::Outcome outcome) {
                         if (outcome == DOnboardDownloader::Outcome::Succeeded)
                             trace.workEnded << QStringLiteral("the download");
                     });
    // When each I/O thread ends, and how long it had waited for a processor
    // by then, told from that thread.
    QElapsedTimer clock;
    QMutex endedMutex;
    QHash<qint64, qint64> waitedAtEndNs;
    int ioThreads = 0;
    for (DDeviceKeyboardLink *link : page->roster()->links()) {
        MainHidInterFace *io = link->hidInterface();
        if (!io)
            continue;
        ++ioThreads;
        QObject::connect(
            io, &QThread::finished, &scope,
            [&] {
                const qint64 waited = ownRunQueueWaitNs();
                const QMutexLocker lock(&endedMutex);
                trace.threadsEndedMs << QString::number(clock.elapsed());
                waitedAtEndNs.insert(qint64(::gettid()), waited);
            },
            Qt::DirectConnection);
    }
    QHash<qint64, qint64> waitedBeforeNs;
    qint64 windowWaitedNs = -1;
    QTimer::singleShot(0, &scope, [&] {
        waitedBeforeNs = runQueueWaitsNs();
        const qint64 windowWaitedBeforeNs = ownRunQueueWaitNs();
        clock.start();
        window->onQuitApp();
        trace.quitCallMs = clock.elapsed();
        const qint64 windowWaitedAfterNs = ownRunQueueWaitNs();
        if (windowWaitedBeforeNs >= 0 && windowWaitedAfterNs >= 0)
            windowWaitedNs = windowWaitedAfterNs - windowWaitedBeforeNs;
        trace.reportsAtReturn = reportCounts(paths);
    });
    const int code = QCoreApplication::exec();
    trace.reportsAfterLoop = reportCounts(paths);
    if (code != 0)
        trace.quitCallMs = -1;
    // The window's thread and the I/O threads it joined: what they were
    // kept waiting during the quit. The waits of threads side by side are
    // added up, which may be more than they delayed the quit; a thread that
    // sleeps or waits for an event is not waiting for a processor and adds
    // nothing.
    qint64 heldBackNs = windowWaitedNs;
    for (auto ended = waitedAtEndNs.cbegin(); ended != waitedAtEndNs.cend() && heldBackNs >= 0; ++ended) {
        const qint64 before = waitedBeforeNs.value(ended.key(), -1);
        heldBackNs = before >= 0 && ended.value() >= 0 ? heldBackNs + ended.value() - before : -1;
    }
    if (heldBackNs >= 0 && waitedAtEndNs.size() == ioThreads)
        trace.heldBackMs = heldBackNs / 1000000;
    return trace;
}

// The quit's own time: what it took less what the machine kept its threads
// waiting for a processor (which, added up over threads side by side, may
// be more).
qint64 ownTimeMs(const QuitTrace &trace)
{
    return qMax<qint64>(0, trace.quitCallMs - trace.heldBackMs);
}

QString describe(const QuitTrace &trace)
{
    return QStringLiteral("%1 ms (%2 ms held back)").arg(trace.quitCallMs).arg(trace.heldBackMs);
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

// The control: the same two keyboards, answering, the window idle.
void tst_Quit::idleQuit()
{
    QStringList quits;
    for (int quit = 1; quit <= kIdleQuits; ++quit) {
        std::vector<std::string> paths;
        for (const char *model : kModels)
            paths.push_back(SimController::instance().plug(model));
        auto window = std::make_unique<DMainWidget>();
        DevicePageProbe probe(window->devicePage());
        QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
        QCOMPARE(probe.links().size(), 2);
        const QuitTrace trace = quitFromLoop(window.get(), paths);
        QVERIFY(trace.quitCallMs >= 0);
        QVERIFY2(trace.heldBackMs >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
        if (m_idleQuitMs < 0 || ownTimeMs(trace) < m_idleQuitMs)
            m_idleQuitMs = ownTimeMs(trace);
        quits << describe(trace);
        window.reset();
        cleanup();
    }
    qInfo("idle quits: %s; the control: %lld ms", qPrintable(quits.join(QStringLiteral(", "))), m_idleQuitMs);
}

void tst_Quit::quitWhileBusy_data()
{
    QTest::addColumn<QString>("busyWith");
    QTest::newRow("first enumeration") << "enumeration";
    QTest::newRow("open") << "open";
    QTest::newRow("download") << "download";
}

void tst_Quit::quitWhileBusy()
{
    QFETCH(QString, busyWith);
    QVERIFY(m_idleQuitMs >= 0);
    // Each quit's own time against the idle control: a quit that waits for
    // the work is over the bound in every one, one that stalls now and then
    // in the one it stalled in, while what a machine busy with other work
    // kept it waiting is not counted.
    QStringList quits;
    bool over = false;
    for (int quit = 1; quit <= kBusyQuits; ++quit) {
        QuitTrace trace;
        quitOnce(busyWith, &trace);
        if (QTest::currentTestFailed())
            return;
        over = over || ownTimeMs(trace) >= quitBoundMs();
        quits << describe(trace);
        cleanup();
    }
    QVERIFY2(!over, qPrintable(QStringLiteral("quits took %1 against a bound of %2 ms: %3 ms idle, %4 ms of close"
                                              " flush and %5 ms")
                                   .arg(quits.join(QStringLiteral(", ")))
                                   .arg(quitBoundMs())
                                   .arg(m_idleQuitMs)
                                   .arg(kLinks * MainHidInterFace::CloseFlushMs)
                                   .arg(kOneWaitMs)));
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
        faults.replyDelayMs = 300; // the travel values come in slowly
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

    const QuitTrace trace = quitFromLoop(window.get(), paths);
    QVERIFY(trace.quitCallMs >= 0);
    QVERIFY2(trace.heldBackMs >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
    *quit = trace;
    qInfo("busy quit: %s (I/O threads ended after %s ms), the control: %lld ms", qPrintable(describe(trace)),
          qPrintable(trace.threadsEndedMs.join(QStringLiteral(", "))), m_idleQuitMs);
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
