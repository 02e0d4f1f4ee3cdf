// Races planted for the race check to find. A thread of ours fills a report
// and hands it to the GUI thread through a queued signal, as a keyboard's
// I/O thread hands over each input report, both sides telling the hand-over
// (ThreadOrder). Three test functions:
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
//           marked "queued".
//
// Every function also queues that lambda, as our threads queue theirs (the
// report in a Handed, queued through queueThroughQt): the lambda's slot
// object, made in the thread and freed by whichever thread drops it last,
// stays quiet, and the GUI thread's event loop ends once the lambda has run.
//
// The race check runs one at a time with the tests' ThreadSanitizer options;
// with a race it ends at the first report. The GUI thread's read happens in
// a queued slot, as in our code: the race check's suppressions must not hide
// what happens there, nor what Qt's libraries do for it there.
#include "platform/ThreadOrder.h"

#include <QByteArray>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

struct Report
{
    int value = 0;
    // Apart from value: ThreadSanitizer keeps a few accesses per 8 bytes,
    // and those of value could push out the planted write.
    alignas(64) int late = 0;
    alignas(64) char bytes[64] = {};
    alignas(64) int queued = 0;
};

enum class Planted { Nothing, Late, Copied, Queued };

// The report's bytes as the GUI thread's code keeps them: a copy Qt Core
// makes. ThreadSanitizer sees the copy's read, with the line of this
// function's caller (Qt's own frames in between are not instrumented).
QByteArray bytesOf(const Report *report)
{
    return QByteArray(report->bytes, sizeof report->bytes);
}

} // namespace

Q_DECLARE_METATYPE(Report *)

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

signals:
    void filled(Report *report);

protected:
    void run() override
    {
        m_report->value = 42;
        for (char &b : m_report->bytes)
            b = 'a';
        ThreadOrder::handOver(m_report);
        emit filled(m_report);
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
    }

private:
    Report *const m_report;
    const Planted m_planted;
    QObject *const m_receiver;
    const std::function<void(int)> m_done;
};

class tst_PlantedRace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Report *>(); }
    void told() { handOver(Planted::Nothing); }
    void late() { handOver(Planted::Late); }
    void copied() { handOver(Planted::Copied); }
    void queued() { handOver(Planted::Queued); }

private:
    void handOver(Planted planted)
    {
        Report report;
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
                seen += r->value;
            },
            Qt::QueuedConnection);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        filler.start();
        loop.exec();
        QVERIFY(seen >= 42);
        QVERIFY(lambdaRan);
        QVERIFY(filler.wait(60000));
    }
};

QTEST_GUILESS_MAIN(tst_PlantedRace)
#include "plantedrace.moc"
