// Quitting while the device page is busy: during the first enumeration
// (links waiting for their keyboards), during an open (reading the travel
// values of every key) and during an onboard download. The quit waits for
// none of that work: it takes about as long as quitting the same window on
// idle keyboards, the work never ends behind it, and every I/O thread is
// joined before the event loop ends.
#include <QtTest>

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

// Quits of a busy window tried before the shortest is judged.
const int kQuitAttempts = 3;

// What one quit did, read from the keyboards' side and the window's.
struct QuitTrace
{
    qint64 quitCallMs = -1;         // the quit itself, until every thread is joined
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
    // When each I/O thread ends, told from that thread.
    QElapsedTimer clock;
    QMutex endedMutex;
    for (DDeviceKeyboardLink *link : page->roster()->links())
        if (MainHidInterFace *io = link->hidInterface())
            QObject::connect(
                io, &QThread::finished, &scope,
                [&] {
                    const QMutexLocker lock(&endedMutex);
                    trace.threadsEndedMs << QString::number(clock.elapsed());
                },
                Qt::DirectConnection);
    QTimer::singleShot(0, &scope, [&] {
        clock.start();
        window->onQuitApp();
        trace.quitCallMs = clock.elapsed();
        trace.reportsAtReturn = reportCounts(paths);
    });
    const int code = QCoreApplication::exec();
    trace.reportsAfterLoop = reportCounts(paths);
    if (code != 0)
        trace.quitCallMs = -1;
    return trace;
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
    // here, its time goes to quitMs.
    void quitOnce(const QString &busyWith, qint64 *quitMs);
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
    std::vector<std::string> paths;
    for (const char *model : kModels)
        paths.push_back(SimController::instance().plug(model));
    auto window = std::make_unique<DMainWidget>();
    DevicePageProbe probe(window->devicePage());
    QVERIFY(probe.waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QCOMPARE(probe.links().size(), 2);
    const QuitTrace trace = quitFromLoop(window.get(), paths);
    QVERIFY(trace.quitCallMs >= 0);
    m_idleQuitMs = trace.quitCallMs;
    qInfo("idle quit: %lld ms", m_idleQuitMs);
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
    // The quit's time is judged against the idle control; a machine busy
    // with other work may stall the program now and then for longer than
    // the margin. A quit that waits for the work waits every time: a quit
    // over the bound is tried again, twice at most, and the shortest counts.
    qint64 shortestMs = -1;
    for (int attempt = 1; attempt <= kQuitAttempts; ++attempt) {
        qint64 quitMs = -1;
        quitOnce(busyWith, &quitMs);
        if (QTest::currentTestFailed())
            return;
        if (shortestMs < 0 || quitMs < shortestMs)
            shortestMs = quitMs;
        if (shortestMs < quitBoundMs())
            break;
        qInfo("attempt %d: the quit took %lld ms, over the bound of %lld ms", attempt, quitMs, quitBoundMs());
        cleanup();
    }
    QVERIFY2(shortestMs < quitBoundMs(),
             qPrintable(QStringLiteral("%1 ms at best in %2 quits against %3 ms idle and %4 ms of close flush")
                            .arg(shortestMs)
                            .arg(kQuitAttempts)
                            .arg(m_idleQuitMs)
                            .arg(kLinks * MainHidInterFace::CloseFlushMs)));
}

qint64 tst_Quit::quitBoundMs() const
{
    // Closing a link still writes what was queued before, within its flush
    // budget: the download row has reports queued.
    return m_idleQuitMs + qint64(kLinks) * MainHidInterFace::CloseFlushMs + kOneWaitMs;
}

void tst_Quit::quitOnce(const QString &busyWith, qint64 *quitMs)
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
    *quitMs = trace.quitCallMs;
    qInfo("busy quit: %lld ms (I/O threads ended after %s ms), idle quit: %lld ms", trace.quitCallMs,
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
