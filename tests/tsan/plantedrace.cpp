// Races planted for the race check to find. A thread of ours fills a report
// and hands it to the GUI thread through a queued signal, as a keyboard's
// I/O thread hands over each input report, both sides telling the hand-over
// (ThreadOrder). Test functions:
//
//   told    nothing else: ThreadSanitizer stays quiet;
//   late    the thread writes once more after the hand-over and the GUI
//           thread reads that too: the race of the lines marked "late";
//   copied  the thread writes once more after the hand-over and the GUI
//           thread copies the bytes into a QByteArray, the copy made
//           inside Qt Core: the race of the lines marked "copied" (the
//           read's line is the slot's call that has Qt copy them);
//   queued  the thread writes once more after it has queued a lambda to the
//           GUI thread, and the lambda reads that: the race of the lines
//           marked "queued";
//   created the GUI thread writes a sample of the report, then the thread
//           emits a signal carrying the sample by value, which Qt Core
//           copies for the queued call in the thread through our copy
//           constructor: the race of the lines marked "created";
//   orphaned a lambda connected to a signal of an object of the thread's
//           captures a value whose destructor writes the report; the thread
//           drops the object, and Qt with it the lambda, once it has queued
//           its calls, and the GUI thread reads that: the race of the lines
//           marked "orphaned";
//   reused  the thread keeps a pointer into bytes the GUI thread holds;
//           the GUI thread lets them go and has Qt Core allocate the same
//           block again for new bytes, then the thread reads through its
//           stale pointer: the race of the lines marked "reused" (the
//           write's line is the GUI thread's call that has Qt allocate the
//           block);
//   reusedByCondition, reusedByEvent
//           as reused, the block being one the GUI thread held itself (our
//           own allocation), which Qt Core allocates again in the
//           constructor of a QWaitCondition, of a queued call's event for a
//           signal of three arguments: the race of the lines marked so (the
//           write's line is the GUI thread's line that has Qt allocate it);
//   direct  the GUI thread writes the report's level, then the thread emits
//           a signal passing the level by reference to a slot connected
//           directly that takes it by value: the slot's call copies it, in
//           a template of Qt's headers on top of the thread's stack, below
//           the emitting line: the race of the lines marked "direct".
//
// In created, reused, reusedByCondition, reusedByEvent and direct the thread
// waits for the GUI thread's part first. In reusedByEvent the GUI thread then
// waits for the thread's read before its event loop runs: delivered, the
// call's event would free the block before the thread reads it.
//
// Every function also queues that lambda, as our threads queue theirs (the
// report in a Handed, queued through queueThroughQt): the lambda's slot
// object, made in the thread and freed by whichever thread drops it last,
// stays quiet, and the GUI thread's event loop ends once the lambda has run.
// The signal carrying the report is queued through queueThroughQt too, as
// our threads queue theirs.
//
// The race check runs one at a time with the tests' ThreadSanitizer options;
// with a race it ends at the first report. The GUI thread's read happens in
// a queued slot, as in our code: the race check's suppressions must not hide
// what happens there, nor what Qt's libraries do for it there.
#include "platform/ThreadOrder.h"

#include <QByteArray>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// A sample of a report as a queued signal carries it: by value, so Qt Core
// copies it for the queued call (QMetaType::create) through this copy
// constructor, in the emitting thread.
struct Sample
{
    Sample() = default;
    Sample(const Sample &other)
        : level(other.level) // planted: created read
    {
    }
    Sample &operator=(const Sample &) = default;
    int level = 0;
};

struct Report
{
    int value = 0;
    // Apart from value: ThreadSanitizer keeps a few accesses per 8 bytes,
    // and those of value could push out the planted write.
    alignas(64) int late = 0;
    alignas(64) char bytes[64] = {};
    alignas(64) int queued = 0;
    // A sample on the heap: on the GUI thread's stack, ThreadSanitizer did
    // not report the GUI thread's write followed by the thread's read.
    Sample *sample = nullptr;
    alignas(64) int orphaned = 0;
    // Into bytes the GUI thread holds.
    const char *shown = nullptr;
    // Into a block the GUI thread holds.
    const char *held = nullptr;
    // On the heap, as the sample.
    int *level = nullptr;
};

enum class Planted { Nothing, Late, Copied, Queued, Created, Orphaned, Reused, ReusedByCondition, ReusedByEvent, Direct };

// The size of the block the GUI thread holds: that of the block Qt Core
// allocates again for it, so that the allocator hands out the one just
// freed. A QWaitCondition's constructor allocates its pthread mutex and
// condition and two counts; a queued call's event for a signal of three
// arguments allocates a pointer and a type for each and for the return
// value (up to three of them fit in the event itself).
constexpr size_t kConditionBlock = 40 + 48 + 2 * sizeof(int);
constexpr size_t kEventBlock = 4 * (sizeof(void *) + sizeof(int));
// Where the thread reads through its stale pointer: inside both.
constexpr size_t kStaleOffset = 40;

size_t heldBlockSize(Planted planted)
{
    return planted == Planted::ReusedByCondition ? kConditionBlock : kEventBlock;
}

// A value a lambda captures, whose destructor marks the report: it runs
// wherever Qt drops the lambda, once, in the copy the lambda keeps.
class Farewell
{
public:
    explicit Farewell(Report *report) : m_report(report) {}
    Farewell(Farewell &&other) noexcept : m_report(std::exchange(other.m_report, nullptr)) {}
    Farewell(const Farewell &) = delete;
    Farewell &operator=(const Farewell &) = delete;
    Farewell &operator=(Farewell &&) = delete;
    ~Farewell()
    {
        if (m_report)
            m_report->orphaned = 1; // planted: orphaned write
    }

private:
    Report *m_report;
};

// The report's bytes as the GUI thread's code keeps them: a copy Qt Core
// makes. ThreadSanitizer sees the copy's read, with the line of this
// function's caller (Qt's own frames in between are not instrumented).
QByteArray bytesOf(const Report *report)
{
    return QByteArray(report->bytes, sizeof report->bytes);
}

// A buffer for the GUI thread's code to fill: a block Qt Core allocates and
// leaves unwritten. ThreadSanitizer sees the allocation as a write, with the
// line of this function's caller.
QByteArray bufferFor(const Report *report)
{
    return QByteArray(sizeof report->bytes, Qt::Uninitialized);
}

} // namespace

Q_DECLARE_METATYPE(Report *)
Q_DECLARE_METATYPE(Sample)

class Filler : public QThread
{
    Q_OBJECT
public:
    // `done` runs in the GUI thread, once `receiver`'s thread has run the
    // queued lambda with the value it read.
    Filler(Report *report, Planted planted, QObject *receiver, std::function<void(int)> done)
        : m_report(report), m_planted(planted), m_receiver(receiver), m_done(std::move(done))
    {
    }

    // Once the GUI thread has done its part of a planted race. The thread
    // waits for it on a QSemaphore, whose order ThreadSanitizer does not see
    // (as Qt's locks), so the thread's access comes after the GUI thread's
    // in time but is not ordered after it.
    void proceed() { m_proceed.release(); }
    // Until the thread has read through its stale pointer, on a QSemaphore
    // too: nothing orders the read before what the GUI thread does next.
    void waitForRead() { m_read.acquire(); }

signals:
    void filled(Report *report);
    void sampled(const Sample &sample);
    void levelled(const int &level);

protected:
    void run() override
    {
        m_report->value = 42;
        for (char &b : m_report->bytes)
            b = 'a';
        ThreadOrder::handOver(m_report);
        ThreadOrder::queueThroughQt([this] { emit filled(m_report); });
        if (m_planted == Planted::Created) {
            m_proceed.acquire();
            emit sampled(*m_report->sample);
        }
        if (m_planted == Planted::Direct) {
            m_proceed.acquire();
            emit levelled(*m_report->level); // planted: direct read
        }
        std::unique_ptr<QObject> source;
        if (m_planted == Planted::Orphaned) {
            source = std::make_unique<QObject>();
            connect(source.get(), &QObject::objectNameChanged, m_receiver, [farewell = Farewell(m_report)] {});
        }
        const ThreadOrder::Handed<std::pair<Report *, const std::function<void(int)> *>> handed({m_report, &m_done});
        ThreadOrder::queueThroughQt([&handed, this] {
            QMetaObject::invokeMethod(
                m_receiver,
                [handed] {
                    const auto &[report, done] = handed.value();
                    (*done)(report->queued); // planted: queued read
                },
                Qt::QueuedConnection);
        });
        // Every planted write follows the queueing of both calls: Qt wakes
        // the GUI thread through a file descriptor, which ThreadSanitizer
        // takes for an order, so a wake-up after a write would order it
        // before the GUI thread's read.
        if (m_planted == Planted::Late)
            m_report->late = 1; // planted: late write
        if (m_planted == Planted::Copied)
            m_report->bytes[40] = 'b'; // planted: copied write
        if (m_planted == Planted::Queued)
            m_report->queued = 1; // planted: queued write
        // Qt drops the lambda connected to the object's signal with the
        // object's connections.
        source.reset();
        if (m_planted == Planted::Reused) {
            m_proceed.acquire();
            m_reused = m_report->shown[40]; // planted: reused read
        }
        if (m_planted == Planted::ReusedByCondition) {
            m_proceed.acquire();
            m_reused = m_report->held[kStaleOffset]; // planted: reusedByCondition read
        }
        if (m_planted == Planted::ReusedByEvent) {
            m_proceed.acquire();
            m_reused = m_report->held[kStaleOffset]; // planted: reusedByEvent read
            m_read.release();
        }
    }

private:
    Report *const m_report;
    const Planted m_planted;
    QObject *const m_receiver;
    const std::function<void(int)> m_done;
    QSemaphore m_proceed;
    QSemaphore m_read;
    char m_reused = 0;
};

class tst_PlantedRace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Report *>();
        qRegisterMetaType<Sample>();
    }
    void told() { handOver(Planted::Nothing); }
    void late() { handOver(Planted::Late); }
    void copied() { handOver(Planted::Copied); }
    void queued() { handOver(Planted::Queued); }
    void created() { handOver(Planted::Created); }
    void orphaned() { handOver(Planted::Orphaned); }
    void reused() { handOver(Planted::Reused); }
    void reusedByCondition() { handOver(Planted::ReusedByCondition); }
    void reusedByEvent() { handOver(Planted::ReusedByEvent); }
    void direct() { handOver(Planted::Direct); }

signals:
    // Three arguments, as a key reader's key.
    void keyed(int vkCode, int scanCode, int flags);

private:
    void handOver(Planted planted)
    {
        Report report;
        const auto sample = std::make_unique<Sample>();
        report.sample = sample.get();
        QByteArray shown(sizeof report.bytes, 'r');
        report.shown = shown.constData();
        std::unique_ptr<char[]> held(new char[heldBlockSize(planted)]());
        report.held = held.get();
        const auto level = std::make_unique<int>(0);
        report.level = level.get();
        // Lives until the thread has read through its stale pointer.
        std::unique_ptr<QWaitCondition> condition;
        // The GUI thread waits in an event loop, as the program's does; the
        // loop ends once the thread's queued lambda, queued after the
        // signal, has run.
        QEventLoop loop;
        bool lambdaRan = false;
        Filler filler(&report, planted, this, [&](int) {
            lambdaRan = true;
            loop.quit();
        });
        int seen = 0;
        QByteArray copy;
        connect(
            &filler, &Filler::filled, this,
            [&](Report *r) {
                ThreadOrder::takeOver(r);
                if (planted == Planted::Late)
                    seen += r->late; // planted: late read
                if (planted == Planted::Copied)
                    copy = bytesOf(r); // planted: copied read
                if (planted == Planted::Orphaned)
                    seen += r->orphaned; // planted: orphaned read
                seen += r->value;
            },
            Qt::QueuedConnection);
        connect(&filler, &Filler::sampled, this, [](const Sample &) {}, Qt::QueuedConnection);
        connect(&filler, &Filler::levelled, &filler, [](int copied) { (void)copied; }, Qt::DirectConnection);
        connect(this, &tst_PlantedRace::keyed, &loop, [](int, int, int) {}, Qt::QueuedConnection);
        // A first call, so that the connection has its argument types
        // before the block is let go (Qt allocates them at the first call).
        emit keyed(0, 0, 0);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        filler.start();
        if (planted == Planted::Created) {
            report.sample->level = 1; // planted: created write
            filler.proceed();
        }
        if (planted == Planted::Reused) {
            shown = QByteArray();
            shown = bufferFor(&report); // planted: reused write
            filler.proceed();
        }
        if (planted == Planted::ReusedByCondition) {
            held.reset();
            condition = std::make_unique<QWaitCondition>(); // planted: reusedByCondition write
            filler.proceed();
        }
        if (planted == Planted::ReusedByEvent) {
            held.reset();
            emit keyed(1, 2, 3); // planted: reusedByEvent write
            filler.proceed();
            filler.waitForRead();
        }
        if (planted == Planted::Direct) {
            *level = 1; // planted: direct write
            filler.proceed();
        }
        loop.exec();
        QVERIFY(seen >= 42);
        QVERIFY(lambdaRan);
        QVERIFY(filler.wait(60000));
    }
};

QTEST_GUILESS_MAIN(tst_PlantedRace)
#include "plantedrace.moc"
