// Quitting while the device page is busy: during the first enumeration
// (links waiting for their keyboards), during an open (reading the travel
// values of every key) and during an onboard download. The quit waits for
// none of that work: it takes about as long as quitting the same window on
// idle keyboards, the work never ends behind it, and every I/O thread is
// joined before the event loop ends.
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

// What one quit did, read from the keyboards' side and the window's.
struct QuitTrace
{
    qint64 quitCallMs = -1;         // the quit itself, until every thread is joined
    QList<size_t> reportsAtReturn;  // per keyboard, when it returned
    QList<size_t> reportsAfterLoop; // when the event loop had ended
    QStringList workEnded;          // busy work that came to its end behind the quit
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
    QTimer::singleShot(0, &scope, [&] {
        QElapsedTimer clock;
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
    QCOMPARE(links.size(), 2);

    const QuitTrace trace = quitFromLoop(window.get(), paths);
    QVERIFY(trace.quitCallMs >= 0);
    qInfo("busy quit: %lld ms, idle quit: %lld ms", trace.quitCallMs, m_idleQuitMs);
    // None of the work went on to its end behind the quit, and no report
    // went out once it had returned.
    QVERIFY2(trace.workEnded.isEmpty(), qPrintable(trace.workEnded.join(QStringLiteral(", "))));
    QCOMPARE(trace.reportsAfterLoop, trace.reportsAtReturn);
    QVERIFY(m_idleQuitMs >= 0);
    // Closing a link still writes what was queued before, within its
    // flush budget: the download row has reports queued.
    const qint64 closeFlushMs = qint64(links.size()) * MainHidInterFace::CloseFlushMs;
    QVERIFY2(trace.quitCallMs < m_idleQuitMs + closeFlushMs + kOneWaitMs,
             qPrintable(QStringLiteral("%1 ms against %2 ms idle and %3 ms of close flush")
                            .arg(trace.quitCallMs)
                            .arg(m_idleQuitMs)
                            .arg(closeFlushMs)));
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
