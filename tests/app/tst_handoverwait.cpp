// The running copy's side of the hand-over, in one process: a connection to
// the hand-over socket, whatever it sends or does not send, never holds up
// the GUI thread, and each one raises the window once: at once when the
// later copy sends its argument or closes (an empty argument is no bytes),
// after the wait otherwise. That the GUI thread is not held is told by its
// event loop turning while a hand-over waits, which a busy machine slows
// but never stops, and by what of its pauses it spent waiting on something:
// not their length, which on a busy machine is mostly the time the thread,
// ready to go on, waits for a CPU.
#include <QtTest>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/DAppllication.h"
#include "support/EventWait.h"
#include "support/TempHome.h"

namespace {

constexpr int kHandOverWaitMs = DAppllication::HandOverWaitMs;

// The pauses of one thread between two of its turns, told apart as the
// kernel counts the thread's time (/proc/thread-self/schedstat): the time it
// ran, the time it was ready to run but waited for a CPU (what a busy machine
// takes from it), and the rest, in which it was held: it waited on something
// (a sleep, a poll, a lock, a page read from disk). Made and used on the
// thread it measures. Where the kernel keeps no such count, a whole pause
// counts as held.
class Pauses
{
public:
    Pauses()
        : m_fd(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC))
    {
    }
    ~Pauses()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Pauses(const Pauses &) = delete;
    Pauses &operator=(const Pauses &) = delete;

    // The last turn is now.
    void restart()
    {
        m_longest = Pause();
        m_longestHeld = Pause();
        m_longestOwnNs = 0;
        readTimes(&m_ranNs, &m_queuedNs);
        m_last.start();
    }
    // A turn: the pause since the last one is noted.
    void turn()
    {
        Pause pause;
        pause.wallNs = m_last.nsecsElapsed();
        m_last.start();
        qint64 ranNs = 0;
        qint64 queuedNs = 0;
        readTimes(&ranNs, &queuedNs);
        pause.ranNs = ranNs - m_ranNs;
        pause.queuedNs = queuedNs - m_queuedNs;
        m_ranNs = ranNs;
        m_queuedNs = queuedNs;
        if (pause.wallNs > m_longest.wallNs)
            m_longest = pause;
        if (pause.heldNs() > m_longestHeld.heldNs())
            m_longestHeld = pause;
        m_longestOwnNs = qMax(m_longestOwnNs, pause.wallNs - pause.queuedNs);
    }
    qint64 longestMs() const { return m_longest.wallNs / 1000000; }
    // The longest pause less its wait for a CPU: what the thread itself
    // spent working or held.
    qint64 longestOwnMs() const { return m_longestOwnNs / 1000000; }
    qint64 longestHeldMs() const { return m_longestHeld.heldNs() / 1000000; }
    // The pause in which the thread was held longest, in parts.
    QString longestHeldText() const
    {
        return QStringLiteral("held %1 ms of a %2 ms pause (ran %3 ms, waited %4 ms for a CPU)")
            .arg(longestHeldMs())
            .arg(m_longestHeld.wallNs / 1000000)
            .arg(m_longestHeld.ranNs / 1000000)
            .arg(m_longestHeld.queuedNs / 1000000);
    }

private:
    struct Pause
    {
        qint64 wallNs = 0;
        qint64 ranNs = 0;
        qint64 queuedNs = 0;
        qint64 heldNs() const { return qMax<qint64>(0, wallNs - ranNs - queuedNs); }
    };

    // The time the thread has run and has waited for a CPU, in ns; 0 and 0
    // where the kernel does not count them.
    void readTimes(qint64 *ranNs, qint64 *queuedNs) const
    {
        *ranNs = 0;
        *queuedNs = 0;
        char text[128] = {};
        if (m_fd < 0 || ::pread(m_fd, text, sizeof text - 1, 0) <= 0)
            return;
        unsigned long long ran = 0;
        unsigned long long queued = 0;
        if (std::sscanf(text, "%llu %llu", &ran, &queued) == 2) {
            *ranNs = qint64(ran);
            *queuedNs = qint64(queued);
        }
    }

    int m_fd;
    QElapsedTimer m_last;
    qint64 m_ranNs = 0;
    qint64 m_queuedNs = 0;
    Pause m_longest;
    Pause m_longestHeld;
    qint64 m_longestOwnNs = 0;
};

// Ticks on the GUI thread, counts its ticks (turns of the event loop) and
// keeps its pauses between two; also notes when, and at which tick, the
// watched window first stops being minimized.
class Heartbeat : public QObject
{
public:
    explicit Heartbeat(QWidget *window)
        : m_window(window)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        m_ticks = 0;
        m_raisedAtTick = -1;
        m_raisedAfterMs = -1;
        m_since.start();
        m_pauses.restart();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    const Pauses &pauses() const { return m_pauses; }
    qint64 raisedAfterMs() const { return m_raisedAfterMs; }
    int ticks() const { return m_ticks; }
    int raisedAtTick() const { return m_raisedAtTick; }

private:
    void tick()
    {
        ++m_ticks;
        m_pauses.turn();
        if (m_raisedAfterMs < 0 && !(m_window->windowState() & Qt::WindowMinimized)) {
            m_raisedAfterMs = m_since.elapsed();
            m_raisedAtTick = m_ticks;
        }
    }

    QWidget *m_window;
    QTimer m_timer;
    QElapsedTimer m_since;
    Pauses m_pauses;
    qint64 m_raisedAfterMs = -1;
    int m_ticks = 0;
    int m_raisedAtTick = -1;
};

// A wait on the GUI thread for the hand-over would hold it for the whole
// wait (HandOverWaitMs): held that long in one pause is the fault. What a
// busy machine takes from the GUI thread while it is ready to go on (its
// wait for a CPU) and the time it works do not count; what the machine
// holds a plain thread of this process by at the same time, beyond that
// thread's own wait for a CPU (SleeperPauses: a page read back from swap, a
// lock of the allocator kept by a thread that waits for a CPU), is added to
// the bound.
constexpr qint64 kHeldMs = kHandOverWaitMs * 3 / 4;

// The control: a plain thread that sleeps 5 ms at a time and keeps its
// pauses between two wake-ups, as the heartbeat does on the GUI thread.
class SleeperPauses
{
public:
    SleeperPauses()
        : m_thread([this] {
            Pauses pauses;
            pauses.restart();
            while (!m_stop.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                pauses.turn();
                m_longestMs.store(pauses.longestMs());
                m_longestHeldMs.store(pauses.longestHeldMs());
            }
        })
    {
    }
    ~SleeperPauses()
    {
        m_stop.store(true);
        m_thread.join();
    }
    qint64 longestMs() const { return m_longestMs.load(); }
    qint64 longestHeldMs() const { return m_longestHeldMs.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_longestMs{0};
    std::atomic<qint64> m_longestHeldMs{0};
    std::thread m_thread;
};

bool heldBriefly(const Heartbeat &heartbeat, const SleeperPauses &control)
{
    return heartbeat.pauses().longestHeldMs() < kHeldMs + control.longestHeldMs();
}

QByteArray pausesText(const Heartbeat &heartbeat, const SleeperPauses &control)
{
    return QStringLiteral("the GUI thread was %1 at the longest (its longest pause %2 ms), a plain thread held %3 ms "
                          "(its longest pause %4 ms)")
        .arg(heartbeat.pauses().longestHeldText())
        .arg(heartbeat.pauses().longestMs())
        .arg(control.longestHeldMs())
        .arg(control.longestMs())
        .toLatin1();
}

} // namespace

class tst_HandOverWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionNeverHoldsTheWindow_data();
    void connectionNeverHoldsTheWindow();
    void manyConnectionsAtOnce();

private:
    std::unique_ptr<QWidget> m_window;
};

void tst_HandOverWait::initTestCase()
{
    DAppllication *app = DAppllication::instance();
    QVERIFY(app);
    QVERIFY(!app->isConnectedToRunningInstance());
    m_window = std::make_unique<QWidget>();
    m_window->show();
    app->setActivationWindow(m_window.get(), true);
    // The main window finishes its start-up from the event loop first (on a
    // busy machine a while after it is shown): until the GUI thread, in
    // 300 ms of its loop, works or is held no more than 50 ms at a time.
    Heartbeat settle(m_window.get());
    QElapsedTimer waited;
    waited.start();
    bool quiet = false;
    while (!quiet && waited.elapsed() < EventWait::limitMs()) {
        settle.start();
        QTest::qWait(300);
        quiet = settle.pauses().longestOwnMs() <= 50;
    }
    EventWait::record("the main window's start-up to end", LUMTAR_EVENT_WAIT_HERE, waited.elapsed(), quiet);
    QVERIFY(quiet);
}

void tst_HandOverWait::connectionNeverHoldsTheWindow_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("raisedAtOnce");
    QTest::newRow("empty argument") << QByteArray() << true << true;
    QTest::newRow("an argument") << QByteArray("--AutoUp") << true << true;
    QTest::newRow("an argument, left open") << QByteArray("two") << false << true;
    QTest::newRow("silent, left open") << QByteArray() << false << false;
}

void tst_HandOverWait::connectionNeverHoldsTheWindow()
{
    QFETCH(QByteArray, argument);
    QFETCH(bool, closes);
    QFETCH(bool, raisedAtOnce);
    m_window->setWindowState(Qt::WindowMinimized);
    const SleeperPauses control;
    Heartbeat heartbeat(m_window.get());
    heartbeat.start();
    // Noted just after the running copy took the connection (this slot runs
    // after its own): the tick count then, and whether the window was still
    // minimized.
    auto *server = DAppllication::instance()->findChild<QLocalServer *>();
    QVERIFY(server);
    int ticksAtAccept = -1;
    bool minimizedAtAccept = false;
    // The running copy's wait for this connection, and the tick at which it
    // ran out (-1: it did not), noted after the copy's own slot has run.
    QTimer *handOverWait = nullptr;
    int ticksAtWaitEnd = -1;
    const QMetaObject::Connection accepted = connect(server, &QLocalServer::newConnection, this, [&] {
        if (ticksAtAccept >= 0)
            return;
        ticksAtAccept = heartbeat.ticks();
        minimizedAtAccept = m_window->windowState() & Qt::WindowMinimized;
        for (QLocalSocket *taken : server->findChildren<QLocalSocket *>(QString(), Qt::FindDirectChildrenOnly)) {
            for (QTimer *timer : taken->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (timer->isActive() && !handOverWait) {
                    handOverWait = timer;
                    connect(timer, &QTimer::timeout, this, [&] { ticksAtWaitEnd = heartbeat.ticks(); });
                }
            }
        }
    });

    QLocalSocket later;
    later.connectToServer(DAppllication::localServerName());
    LUMTAR_TRY_COMPARE(later.state(), QLocalSocket::ConnectedState);
    if (!argument.isEmpty()) {
        later.write(argument);
        later.flush();
    }
    if (closes)
        later.disconnectFromServer();
    const int ticksAtSend = heartbeat.ticks();

    LUMTAR_TRY_VERIFY(heartbeat.raisedAfterMs() >= 0);
    // The wait ends once; the window stays as the user leaves it.
    QTest::qWait(kHandOverWaitMs + 200);
    heartbeat.stop();
    disconnect(accepted);
    QVERIFY(ticksAtAccept >= 0);
    const QString raisedAfter = QString::number(heartbeat.raisedAfterMs());
    if (raisedAtOnce) {
        // Raised by what the later copy did, not by the end of the wait: the
        // wait did not run out, or ran out in the first turns of the event
        // loop after the argument or the close was sent, where a machine
        // that held the loop up for the whole wait hands the copy both
        // together. A copy that raised only at the wait's end lets the loop
        // turn about HandOverWaitMs / 5 ms times first, and at the least
        // several on a busy machine. The order of turns, unlike their
        // length, does not stretch with load.
        // (A connection taken with its argument there already raises at once,
        // with no wait to find.)
        QVERIFY2(handOverWait || heartbeat.raisedAtTick() <= ticksAtAccept + 1,
                 "the running copy's wait for the connection is not found");
        const int turnsBeforeTheWaitEnd = ticksAtWaitEnd - ticksAtSend;
        QVERIFY2(ticksAtWaitEnd < 0 || turnsBeforeTheWaitEnd <= 3,
                 qPrintable(QStringLiteral("raised by the end of the wait, after %1 ms, %2 turns after the send")
                                .arg(raisedAfter)
                                .arg(turnsBeforeTheWaitEnd)));
    } else {
        // The connection was taken with the window still minimized, and the
        // event loop turned again and again before the wait raised it: a
        // wait on the GUI thread would have raised it with no turn between.
        QVERIFY(minimizedAtAccept);
        const int turns = heartbeat.raisedAtTick() - ticksAtAccept;
        QVERIFY2(turns >= 3, qPrintable(QString::number(turns)));
        QVERIFY2(heartbeat.raisedAfterMs() >= kHandOverWaitMs - 50, qPrintable(raisedAfter));
    }
    qInfo("%s", pausesText(heartbeat, control).constData());
    QVERIFY2(heldBriefly(heartbeat, control), pausesText(heartbeat, control).constData());
}

void tst_HandOverWait::manyConnectionsAtOnce()
{
    // A burst of silent connections: each waits on its own, none in turn.
    const SleeperPauses control;
    Heartbeat heartbeat(m_window.get());
    heartbeat.start();
    QElapsedTimer took;
    took.start();
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (int i = 0; i < 20; ++i) {
        sockets.push_back(std::make_unique<QLocalSocket>());
        sockets.back()->connectToServer(DAppllication::localServerName());
    }
    for (const auto &socket : sockets)
        LUMTAR_TRY_COMPARE(socket->state(), QLocalSocket::ConnectedState);
    // All are dropped by the running copy within the one wait.
    for (const auto &socket : sockets)
        LUMTAR_TRY_COMPARE(socket->state(), QLocalSocket::UnconnectedState);
    // Waits in turn would take twenty of them.
    QVERIFY2(took.elapsed() < 10 * kHandOverWaitMs, qPrintable(QString::number(took.elapsed())));
    heartbeat.stop();
    qInfo("%s", pausesText(heartbeat, control).constData());
    QVERIFY2(heldBriefly(heartbeat, control), pausesText(heartbeat, control).constData());
}

int main(int argc, char **argv)
{
    TempHome home;
    DAppllication app(QStringLiteral("Z770-Q28V2.0_1.2.0.1"), argc, argv, false);
    tst_HandOverWait test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handoverwait.moc"
