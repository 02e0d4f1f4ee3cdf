// The light engine's tick threads: the frame ticks keep their interval (also
// across the wrap of the clock's digits, with an injected clock), the 30 ms
// ticks keep to the clock, a stop ends a loop; a light without motion and the paint tick on
// demand tick only when asked, and sleep otherwise; a carried thread emits
// nothing and its owner takes the ticks due at the light's pace. A busy
// machine makes a thread lose ticks: how many a frame tick thread must keep
// is measured against its own time, what it ran less what the kernel kept
// it waiting for a processor, and against the share a plain thread on the
// same processor kept of its own; how many the 30 ms ticks must keep, against a
// plain thread sleeping the same period beside it; how long a stop may
// take, against a plain thread woken to end at the same moment.
#include "ui/mainwidget/devicePage/lightDeal/sendLightUpdataThread.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThread.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadSide.h"
#include "ui/mainwidget/devicePage/lightDeal/updateLightMainThreadUI.h"

#include <QElapsedTimer>
#include <QtTest>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "support/EventWait.h"
#include "support/OwnTime.h"

namespace {

// Counts the ticks a thread emits, from the thread itself.
struct TickCount {
    std::atomic<int> n{0};
    void hit() { ++n; }
};

// A ticking thread's own time from its first tick until it ended: the time
// between less what the kernel kept it waiting for a processor, read by the
// thread itself at both ends. A frame tick restarts the interval when it
// comes, so a wait for a processor delays every later tick by as much: a
// thread that keeps its interval ticks once per interval of its own time
// when only the kernel holds it back, and a thread that sleeps too long
// does not. A virtual machine's host may also leave one of the kernel's
// processors stopped for a while (a tenth of a second, seen beside a
// build): the kernel does not see that, and a control thread on the same
// processor loses the same time.
class TicksInOwnTime
{
public:
    TicksInOwnTime() { m_clock.start(); }
    // From the tick thread, at each tick.
    void ticked()
    {
        if (m_ticks.fetch_add(1) == 0) {
            m_firstWaitNs = OwnTime::callingThreadRunQueueWaitNs();
            m_firstNs = m_clock.nsecsElapsed();
        }
    }
    // From the tick thread, as it ends.
    void ended()
    {
        m_endWaitNs = OwnTime::callingThreadRunQueueWaitNs();
        m_endNs = m_clock.nsecsElapsed();
        m_ended = true;
    }
    bool hasEnded() const { return m_ended.load(); }
    int ticks() const { return m_ticks.load(); }
    // -1 where the thread did not tick and end, or the kernel tells no
    // run-queue wait.
    qint64 ownMs() const
    {
        if (m_firstNs < 0 || m_endNs < 0 || m_firstWaitNs < 0 || m_endWaitNs < 0)
            return -1;
        return std::max<qint64>(0, (m_endNs - m_firstNs) - (m_endWaitNs - m_firstWaitNs)) / 1000000;
    }
    qint64 heldBackMs() const { return (m_endWaitNs - m_firstWaitNs) / 1000000; }
    // The intervals of its own time after the first tick, and the share of
    // them it ticked; -1 where its own time is not known.
    double ownIntervals(int interval) const { return ownMs() < 0 ? -1 : static_cast<double>(ownMs()) / interval - 1; }
    double tickedShare(int interval) const
    {
        const double intervals = ownIntervals(interval);
        return intervals <= 0 ? -1 : (ticks() - 1) / intervals;
    }
    QString describe(int interval) const
    {
        return QStringLiteral("%1 ticks in %2 ms of its own from the first tick to its end (%3 ms held back): %4 of "
                              "%5 intervals")
            .arg(ticks())
            .arg(ownMs())
            .arg(heldBackMs())
            .arg(ticks() - 1)
            .arg(ownIntervals(interval));
    }

private:
    QElapsedTimer m_clock;
    std::atomic<int> m_ticks{0};
    std::atomic<qint64> m_firstWaitNs{-1};
    std::atomic<qint64> m_firstNs{-1};
    std::atomic<qint64> m_endWaitNs{-1};
    std::atomic<qint64> m_endNs{-1};
    std::atomic<bool> m_ended{false};
};

// Of the intervals in a thread's own time, how many it must tick: the last
// one may be cut by the stop, and each interval may run over by the
// sleep's own slack and the work of a tick, well under a quarter of the
// shortest interval. A thread that sleeps two intervals ticks half.
constexpr double kKeptShare = 0.75;

// The control: a plain thread that sleeps the interval and counts, for as
// long as it lives; given a tally, it also tells it each tick and its end.
// Beside a tick thread it loses as many ticks to a busy machine as a thread
// that keeps its interval.
class SleepingControl
{
public:
    explicit SleepingControl(int intervalMs, TicksInOwnTime *tally = nullptr)
        : m_thread([this, intervalMs, tally] {
            while (!m_stop.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
                ++m_ticks;
                if (tally)
                    tally->ticked();
            }
            if (tally)
                tally->ended();
        })
    {
    }
    ~SleepingControl() { stop(); }
    int stop()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
        return m_ticks.load();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_ticks{0};
    std::thread m_thread;
};

// Threads started while it lives run on the one processor the caller ran
// on, so that a stop of that processor by a virtual machine's host holds
// them alike. The caller's own processors come back with its end;
// pinned() is false where the kernel refused.
class OnOneProcessor
{
public:
    OnOneProcessor()
    {
        CPU_ZERO(&m_before);
        const int cpu = sched_getcpu();
        if (cpu < 0 || pthread_getaffinity_np(pthread_self(), sizeof m_before, &m_before) != 0)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        m_pinned = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
    }
    ~OnOneProcessor()
    {
        if (m_pinned)
            pthread_setaffinity_np(pthread_self(), sizeof m_before, &m_before);
    }
    bool pinned() const { return m_pinned; }
    OnOneProcessor(const OnOneProcessor &) = delete;
    OnOneProcessor &operator=(const OnOneProcessor &) = delete;

private:
    cpu_set_t m_before;
    bool m_pinned = false;
};

// Stops and joins a tick thread on every way out of a test function: a
// failed check returns early, and a thread left asleep would hold the test.
template <typename Thread>
class StopOnExit
{
public:
    explicit StopOnExit(Thread &thread)
        : m_thread(thread)
    {
    }
    ~StopOnExit()
    {
        m_thread.setRunning(false);
        m_thread.wait();
    }
    StopOnExit(const StopOnExit &) = delete;
    StopOnExit &operator=(const StopOnExit &) = delete;

private:
    Thread &m_thread;
};

// The control for a stop: a plain thread asleep on a condition variable
// until told to end, as a light thread without work sleeps.
class AsleepUntilStopped : public QThread
{
public:
    ~AsleepUntilStopped() override
    {
        stop();
        wait();
    }
    bool asleep() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asleep;
    }
    void stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_woken.notify_all();
    }

protected:
    void run() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_asleep = true;
        m_woken.wait(lock, [this] { return m_stop; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_stop = false;
    bool m_asleep = false;
};

// How long a light thread and the control took to end, in microseconds,
// each from the moment both were told to stop to its finished signal, sent
// from the thread itself; -1 for one that did not end.
struct StopFigures {
    qint64 threadUs = -1;
    qint64 controlUs = -1;
};

// A stopped thread asleep without work ends as soon as the machine lets it
// run, as the control does; one that slept on until a poll or a tick would
// take longer. The machine may wake one of two threads a little later than
// the other: a few times the control's time. The loop may also be found in
// the last sleep before it went to sleep for want of work: one tick period,
// `periodMs`, which is the thread's own and not the machine's.
constexpr int kControlFactor = 4;

bool stoppedAtOnce(const StopFigures &f, int periodMs)
{
    return f.threadUs >= 0 && f.controlUs >= 0 && f.threadUs <= kControlFactor * f.controlUs + periodMs * 1000LL;
}

// Tells `thread` to stop and, right after, the control asleep beside it,
// and waits until both ended.
template <typename Thread>
StopFigures stopBesideControl(Thread &thread)
{
    StopFigures figures;
    AsleepUntilStopped control;
    control.start();
    if (!EventWait::until([&control] { return control.asleep(); }, "the control is asleep", LUMTAR_EVENT_WAIT_HERE))
        return figures;
    QElapsedTimer clock;
    std::atomic<qint64> threadNs{-1};
    std::atomic<qint64> controlNs{-1};
    // Direct: run in the ending thread, at the moment it ends.
    const QMetaObject::Connection threadEnds =
        QObject::connect(&thread, &QThread::finished, [&clock, &threadNs] { threadNs = clock.nsecsElapsed(); });
    const QMetaObject::Connection controlEnds =
        QObject::connect(&control, &QThread::finished, [&clock, &controlNs] { controlNs = clock.nsecsElapsed(); });
    clock.start();
    thread.setRunning(false);
    control.stop();
    EventWait::until([&] { return thread.isFinished() && control.isFinished(); }, "the thread and the control ended",
                     LUMTAR_EVENT_WAIT_HERE);
    QObject::disconnect(threadEnds);
    QObject::disconnect(controlEnds);
    if (thread.isFinished() && threadNs >= 0)
        figures.threadUs = threadNs / 1000;
    if (control.isFinished() && controlNs >= 0)
        figures.controlUs = controlNs / 1000;
    return figures;
}

QString describe(const StopFigures &f)
{
    return QStringLiteral("stopped in %1 us, the control in %2 us").arg(f.threadUs).arg(f.controlUs);
}

// A stop found late by a machine that woke the light thread long after the
// control is tried again; a loop that sleeps on after a stop is late every
// time.
constexpr int kStopTries = 3;

} // namespace

class TestLightThreads : public QObject
{
    Q_OBJECT

private slots:
    void frameTicksKeepTheirInterval_data();
    void frameTicksKeepTheirInterval();
    void periodicTicksKeepToTheClock_data();
    void periodicTicksKeepToTheClock();
    void stopEndsTheLoop();
    void frameTicksWithoutMotionOnlyWhenAsked();
    void periodicTicksOnDemandOnlyWhenAsked();
    void carriedThreadsLeaveTheirTicksToTheOwner();
};

void TestLightThreads::frameTicksKeepTheirInterval_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("interval");
    // The thread's clock is set so that the digits it keeps (the last 8,
    // side: 6) wrap 200 ms after its start; 0 keeps the real clock.
    QTest::addColumn<qint64>("wrapsAt");
    QTest::newRow("keyboard, 12 ms") << false << 12 << qint64(0);
    QTest::newRow("keyboard, 28 ms") << false << 28 << qint64(0);
    QTest::newRow("keyboard, held at 8 ms") << false << 1 << qint64(0);
    QTest::newRow("side, 15 ms") << true << 15 << qint64(0);
    QTest::newRow("keyboard across the wrap") << false << 12 << qint64(100000000LL);
    QTest::newRow("side across the wrap") << true << 12 << qint64(1000000LL);
}

void TestLightThreads::frameTicksKeepTheirInterval()
{
    QFETCH(bool, side);
    QFETCH(int, interval);
    QFETCH(qint64, wrapsAt);
    // Taken here, not with the rows: earlier rows take longer than 200 ms.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 offset = wrapsAt ? wrapsAt - now % wrapsAt - 200 : 0;
    // Before the threads: what they tell it as they end outlives them.
    TicksInOwnTime ticks;
    TicksInOwnTime controlTicks;
    updateLightMainThread keyboard;
    updateLightMainThreadSide sideThread;
    LightFrameTickThread *thread = side ? static_cast<LightFrameTickThread *>(&sideThread) : &keyboard;
    const StopOnExit<LightFrameTickThread> stopped(*thread);
    thread->setClock([offset] { return QDateTime::currentMSecsSinceEpoch() + offset; });
    thread->setInterval(interval);
    if (side)
        connect(&sideThread, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
                [&ticks] { ticks.ticked(); }, Qt::DirectConnection);
    else
        connect(&keyboard, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&ticks] { ticks.ticked(); },
                Qt::DirectConnection);
    connect(thread, &QThread::finished, this, [&ticks] { ticks.ended(); }, Qt::DirectConnection);
    QElapsedTimer run;
    run.start();
    // The control beside it on its processor, with its own tally.
    auto pinned = std::make_unique<OnOneProcessor>();
    const bool onOne = pinned->pinned();
    SleepingControl control(thread->interval(), &controlTicks);
    thread->setRunning(true);
    thread->start();
    pinned.reset();
    QTest::qWait(600);
    thread->setRunning(false);
    // Not isFinished(): a thread counts as finished already while it tells
    // it ends.
    LUMTAR_TRY_VERIFY(ticks.hasEnded());
    const double expected = static_cast<double>(run.elapsed()) / thread->interval();
    control.stop();
    QVERIFY2(ticks.ownMs() >= 0 && controlTicks.ownMs() >= 0,
             "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
    const double controlShare = std::min(1.0, controlTicks.tickedShare(thread->interval()));
    const QString figures = QStringLiteral("%1 by the clock since the start; %2; the control%3: %4")
                                .arg(expected)
                                .arg(ticks.describe(thread->interval()))
                                .arg(onOne ? QString() : QStringLiteral(" (on any processor)"))
                                .arg(controlTicks.describe(thread->interval()));
    // A loaded machine loses ticks; it never gains any.
    QVERIFY2(ticks.ticks() <= expected + 2, qPrintable(figures));
    // The ticks after the first, each an interval of its own, as many as
    // the control kept of its own; the wrap of the clock's digits may cost
    // one.
    QVERIFY2(ticks.ticks() - 1 >= kKeptShare * controlShare * ticks.ownIntervals(thread->interval()) - 1,
             qPrintable(figures));
}

void TestLightThreads::periodicTicksKeepToTheClock_data()
{
    QTest::addColumn<bool>("paint");
    QTest::newRow("paint") << true;
    QTest::newRow("stream") << false;
}

void TestLightThreads::periodicTicksKeepToTheClock()
{
    QFETCH(bool, paint);
    updateLightMainThreadUI paintThread;
    sendLightUpdataThread streamThread;
    LightPeriodicThread *thread = paint ? static_cast<LightPeriodicThread *>(&paintThread) : &streamThread;
    TickCount ticks;
    if (paint)
        connect(&paintThread, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&ticks] { ticks.hit(); },
                Qt::DirectConnection);
    else
        connect(&streamThread, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
                [&ticks] { ticks.hit(); }, Qt::DirectConnection);
    QElapsedTimer run;
    run.start();
    SleepingControl control(LightPeriodicThread::PeriodMs);
    thread->setRunning(true);
    thread->start();
    QTest::qWait(1000);
    thread->setRunning(false);
    LUMTAR_TRY_VERIFY(thread->isFinished());
    const double expected = static_cast<double>(run.elapsed()) / LightPeriodicThread::PeriodMs;
    const int controlTicks = control.stop();
    const QString figures =
        QStringLiteral("%1 ticks, %2 by the clock, %3 of the control").arg(ticks.n).arg(expected).arg(controlTicks);
    QVERIFY2(ticks.n.load() <= expected + 1, qPrintable(figures));
    QVERIFY2(ticks.n.load() >= controlTicks / 2, qPrintable(figures));
}

void TestLightThreads::stopEndsTheLoop()
{
    updateLightMainThread keyboard;
    sendLightUpdataThread stream;
    keyboard.setInterval(28);
    keyboard.setRunning(true);
    stream.setRunning(true);
    keyboard.start();
    stream.start();
    QTest::qWait(100);
    keyboard.setRunning(false);
    stream.setRunning(false);
    // One sleep at most.
    LUMTAR_TRY_VERIFY(keyboard.isFinished());
    LUMTAR_TRY_VERIFY(stream.isFinished());
}

void TestLightThreads::frameTicksWithoutMotionOnlyWhenAsked()
{
    updateLightMainThread keyboard;
    TickCount ticks;
    connect(&keyboard, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&ticks] { ticks.hit(); },
            Qt::DirectConnection);
    const StopOnExit<updateLightMainThread> stopped(keyboard);
    keyboard.setInterval(8);
    keyboard.setMotion(false);
    keyboard.setRunning(true);
    keyboard.start();
    // A start gives one frame, and then nothing is due.
    LUMTAR_TRY_COMPARE(ticks.n.load(), 1);
    QTest::qWait(200);
    QCOMPARE(ticks.n.load(), 1);
    // Frames asked for give a tick, one for requests that find the thread
    // asleep together (a busy machine may let it wake between two of them:
    // the owner's count of requests taken at once is exact, see
    // carriedThreadsLeaveTheirTicksToTheOwner), and then nothing is due.
    keyboard.requestFrame();
    keyboard.requestFrame();
    keyboard.requestFrame();
    LUMTAR_TRY_VERIFY(ticks.n.load() >= 2);
    QTest::qWait(200);
    const int asked = ticks.n.load();
    QVERIFY2(asked <= 1 + 3, QByteArray::number(asked).constData());
    QTest::qWait(200);
    QCOMPARE(ticks.n.load(), asked);
    // Motion starts the ticks at the interval.
    keyboard.setMotion(true);
    LUMTAR_TRY_VERIFY(ticks.n.load() > 10);
    // Stopped while asleep without motion: the loop ends at once.
    keyboard.setMotion(false);
    QTest::qWait(50);
    QStringList figures;
    bool atOnce = false;
    for (int attempt = 0; attempt < kStopTries && !atOnce; ++attempt) {
        if (attempt > 0) {
            // Started again without motion: the one frame of a start, then asleep.
            const int before = ticks.n.load();
            keyboard.setRunning(true);
            keyboard.start();
            LUMTAR_TRY_VERIFY(ticks.n.load() > before);
            QTest::qWait(50);
        }
        const StopFigures stop = stopBesideControl(keyboard);
        QVERIFY2(stop.threadUs >= 0 && stop.controlUs >= 0, qPrintable(describe(stop)));
        figures << describe(stop);
        atOnce = stoppedAtOnce(stop, keyboard.interval());
    }
    qInfo("%s", qPrintable(figures.join(QStringLiteral("; "))));
    QVERIFY2(atOnce, qPrintable(figures.join(QStringLiteral("; "))));
}

void TestLightThreads::periodicTicksOnDemandOnlyWhenAsked()
{
    updateLightMainThreadUI paintThread;
    TickCount ticks;
    connect(&paintThread, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&ticks] { ticks.hit(); },
            Qt::DirectConnection);
    const StopOnExit<updateLightMainThreadUI> stopped(paintThread);
    paintThread.setOnDemand(true);
    paintThread.setRunning(true);
    paintThread.start();
    QTest::qWait(200);
    QCOMPARE(ticks.n.load(), 0);
    // Asked three times before the tick: one tick (a busy machine may let
    // a period pass between two requests: the owner's count of requests
    // taken at once is exact, see carriedThreadsLeaveTheirTicksToTheOwner),
    // and then none.
    paintThread.requestTick();
    paintThread.requestTick();
    paintThread.requestTick();
    LUMTAR_TRY_VERIFY(ticks.n.load() >= 1);
    QTest::qWait(200);
    const int first = ticks.n.load();
    QVERIFY2(first <= 3, QByteArray::number(first).constData());
    QTest::qWait(200);
    QCOMPARE(ticks.n.load(), first);
    // Asked again and again: a tick comes, never more often than the period.
    QElapsedTimer run;
    run.start();
    while (ticks.n.load() - first < 5 || run.elapsed() < 600) {
        if (run.elapsed() > EventWait::limitMs())
            break;
        paintThread.requestTick();
        QTest::qWait(5);
    }
    const qint64 askedFor = run.elapsed();
    EventWait::record("five ticks asked for", LUMTAR_EVENT_WAIT_HERE, askedFor, ticks.n.load() - first >= 5);
    const int asked = ticks.n.load() - first;
    QVERIFY2(asked <= askedFor / LightPeriodicThread::PeriodMs + 2, QByteArray::number(asked).constData());
    QVERIFY2(asked >= 5, QByteArray::number(asked).constData());
    // Stopped while asleep without a request: the loop ends at once.
    QTest::qWait(100);
    QStringList figures;
    bool atOnce = false;
    for (int attempt = 0; attempt < kStopTries && !atOnce; ++attempt) {
        if (attempt > 0) {
            // Started again: asleep until asked.
            paintThread.setRunning(true);
            paintThread.start();
            QTest::qWait(100);
        }
        const StopFigures stop = stopBesideControl(paintThread);
        QVERIFY2(stop.threadUs >= 0 && stop.controlUs >= 0, qPrintable(describe(stop)));
        figures << describe(stop);
        atOnce = stoppedAtOnce(stop, LightPeriodicThread::PeriodMs);
    }
    qInfo("%s", qPrintable(figures.join(QStringLiteral("; "))));
    QVERIFY2(atOnce, qPrintable(figures.join(QStringLiteral("; "))));
}

void TestLightThreads::carriedThreadsLeaveTheirTicksToTheOwner()
{
    updateLightMainThread keyboard;
    updateLightMainThreadUI paintThread;
    TickCount frames;
    TickCount paints;
    connect(&keyboard, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&frames] { frames.hit(); },
            Qt::DirectConnection);
    connect(&paintThread, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&paints] { paints.hit(); },
            Qt::DirectConnection);
    const StopOnExit<updateLightMainThread> keyboardStopped(keyboard);
    const StopOnExit<updateLightMainThreadUI> paintStopped(paintThread);
    keyboard.setInterval(10);
    paintThread.setOnDemand(true);
    // Carried from the start: the first frame is the owner's too.
    keyboard.setCarried(true);
    paintThread.setCarried(true);
    keyboard.setRunning(true);
    paintThread.setRunning(true);
    keyboard.start();
    paintThread.start();
    QCOMPARE(keyboard.takeDueTicks(), 1);

    // Moving and asked for paints, for 300 ms: the threads emit nothing,
    // and the owner finds the ticks of 300 ms at 10 ms and the one paint.
    QElapsedTimer run;
    run.start();
    paintThread.requestTick();
    paintThread.requestTick();
    QTest::qWait(300);
    QCOMPARE(frames.n.load(), 0);
    QCOMPARE(paints.n.load(), 0);
    const int due = keyboard.takeDueTicks();
    const qint64 elapsed = run.elapsed();
    QVERIFY2(due >= 28 && due <= elapsed / 10 + 1, QByteArray::number(due).constData());
    QVERIFY(paintThread.takeDueTick());
    QVERIFY(!paintThread.takeDueTick());
    QCOMPARE(keyboard.ticks(), long(1 + due));
    QCOMPARE(paintThread.ticks(), 1L);
    // A frame asked for without motion is one tick.
    keyboard.setMotion(false);
    keyboard.takeDueTicks();
    keyboard.requestFrame();
    keyboard.requestFrame();
    QCOMPARE(keyboard.takeDueTicks(), 1);
    QCOMPARE(keyboard.takeDueTicks(), 0);
    keyboard.setMotion(true);

    // No longer carried: the threads tick on their own again, from the
    // last tick taken.
    keyboard.setCarried(false);
    paintThread.setCarried(false);
    paintThread.requestTick();
    LUMTAR_TRY_VERIFY(frames.n.load() > 10);
    LUMTAR_TRY_COMPARE(paints.n.load(), 1);
    // Stopped threads have no ticks to take.
    keyboard.setRunning(false);
    paintThread.setRunning(false);
    LUMTAR_TRY_VERIFY(keyboard.isFinished());
    LUMTAR_TRY_VERIFY(paintThread.isFinished());
    paintThread.requestTick();
    QCOMPARE(keyboard.takeDueTicks(), 0);
    QVERIFY(!paintThread.takeDueTick());
}

QTEST_MAIN(TestLightThreads)
#include "tst_lightthreads.moc"
