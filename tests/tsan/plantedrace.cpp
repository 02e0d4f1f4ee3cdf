// A race planted for the race check to find. A thread of ours fills a report
// and hands it to the GUI thread through a queued signal, as a keyboard's
// I/O thread hands over each input report, both sides telling the hand-over
// (ThreadOrder). Two test functions:
//
//   told  nothing else: ThreadSanitizer stays quiet;
//   late  the thread writes once more after the hand-over and the GUI
//         thread reads that too: the race of the lines marked below.
//
// The race check runs one at a time with the tests' ThreadSanitizer options;
// with a race it ends at the first report. The GUI thread's read happens in
// a test function, as in every test: the race check's suppressions must not
// hide what happens there.
#include "platform/ThreadOrder.h"

#include <QThread>
#include <QtTest>

namespace {

struct Report
{
    int value = 0;
    // Apart from value: ThreadSanitizer keeps a few accesses per 8 bytes,
    // and those of value could push out the planted write.
    alignas(64) int late = 0;
};

} // namespace

Q_DECLARE_METATYPE(Report *)

class Filler : public QThread
{
    Q_OBJECT
public:
    Filler(Report *report, bool late) : m_report(report), m_late(late) {}

signals:
    void filled(Report *report);

protected:
    void run() override
    {
        m_report->value = 42;
        ThreadOrder::handOver(m_report);
        emit filled(m_report);
        if (m_late)
            m_report->late = 1; // planted: write
    }

private:
    Report *const m_report;
    const bool m_late;
};

class tst_PlantedRace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Report *>(); }
    void told() { handOver(false); }
    void late() { handOver(true); }

private:
    void handOver(bool late)
    {
        Report report;
        Filler filler(&report, late);
        int seen = 0;
        connect(
            &filler, &Filler::filled, this,
            [&](Report *r) {
                ThreadOrder::takeOver(r);
                seen = r->value;
                if (late)
                    seen += r->late; // planted: read
            },
            Qt::QueuedConnection);
        filler.start();
        QTRY_VERIFY_WITH_TIMEOUT(seen >= 42, 60000);
        QVERIFY(filler.wait(60000));
    }
};

QTEST_GUILESS_MAIN(tst_PlantedRace)
#include "plantedrace.moc"
