// The running copy's side of the hand-over, in one process: a connection to
// the hand-over socket, whatever it sends or does not send, never holds up
// the GUI thread, and each one raises the window once: at once when the
// later copy sends its argument or closes (an empty argument is no bytes),
// after the wait otherwise. That the GUI thread is not held is told by its
// event loop turning while a hand-over waits, which a busy machine slows
// but never stops, not by the length of its pauses.
#include <QtTest>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/DAppllication.h"
#include "support/EventWait.h"
#include "support/TempHome.h"

namespace {

constexpr int kHandOverWaitMs = DAppllication::HandOverWaitMs;

// Ticks on the GUI thread, counts its ticks (turns of the event loop) and
// keeps the longest gap between two; also notes when, and at which tick, the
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
        m_longestGapMs = 0;
        m_raisedAfterMs = -1;
        m_since.start();
        m_lastTick.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    qint64 longestGapMs() const { return m_longestGapMs; }
    qint64 raisedAfterMs() const { return m_raisedAfterMs; }
    int ticks() const { return m_ticks; }
    int raisedAtTick() const { return m_raisedAtTick; }

private:
    void tick()
    {
        ++m_ticks;
        m_longestGapMs = qMax(m_longestGapMs, m_lastTick.restart());
        if (m_raisedAfterMs < 0 && !(m_window->windowState() & Qt::WindowMinimized)) {
            m_raisedAfterMs = m_since.elapsed();
            m_raisedAtTick = m_ticks;
        }
    }

    QWidget *m_window;
    QTimer m_timer;
    QElapsedTimer m_since;
    QElapsedTimer m_lastTick;
    qint64 m_longestGapMs = 0;
    qint64 m_raisedAfterMs = -1;
    int m_ticks = 0;
    int m_raisedAtTick = -1;
};

// A wait on the GUI thread for the hand-over would last the whole wait
// (HandOverWaitMs): a pause of the event loop that long is the fault. A busy
// machine pauses every thread now and then; what it pauses a plain thread
// of this process by, at the same time (SleeperGaps), is added to the bound.
constexpr qint64 kHeldMs = kHandOverWaitMs * 3 / 4;

// The control: a plain thread that sleeps 5 ms at a time and keeps the
// longest gap between two wake-ups, as the heartbeat does on the GUI thread.
class SleeperGaps
{
public:
    SleeperGaps()
        : m_thread([this] {
            QElapsedTimer last;
            last.start();
            while (!m_stop.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                m_longestGapMs.store(qMax(m_longestGapMs.load(), last.restart()));
            }
        })
    {
    }
    ~SleeperGaps()
    {
        m_stop.store(true);
        m_thread.join();
    }
    qint64 longestGapMs() const { return m_longestGapMs.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_longestGapMs{0};
    std::thread m_thread;
};

QByteArray gapsText(const Heartbeat &heartbeat, const SleeperGaps &control)
{
    return QStringLiteral("the GUI thread paused %1 ms at the longest, a plain thread %2 ms")
        .arg(heartbeat.longestGapMs())
        .arg(control.longestGapMs())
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
    // The main window finishes its start-up from the event loop first.
    Heartbeat settle(m_window.get());
    QElapsedTimer waited;
    waited.start();
    do {
        settle.start();
        QTest::qWait(300);
    } while (settle.longestGapMs() > 50 && waited.elapsed() < 30000);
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
    const SleeperGaps control;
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
    QVERIFY2(heartbeat.longestGapMs() < kHeldMs + control.longestGapMs(), gapsText(heartbeat, control).constData());
}

void tst_HandOverWait::manyConnectionsAtOnce()
{
    // A burst of silent connections: each waits on its own, none in turn.
    const SleeperGaps control;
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
    QVERIFY2(heartbeat.longestGapMs() < kHeldMs + control.longestGapMs(), gapsText(heartbeat, control).constData());
}

int main(int argc, char **argv)
{
    TempHome home;
    DAppllication app(QStringLiteral("Z770-Q28V2.0_1.2.0.1"), argc, argv, false);
    tst_HandOverWait test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handoverwait.moc"
