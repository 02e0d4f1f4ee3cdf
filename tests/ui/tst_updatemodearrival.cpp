// A keyboard in its update mode that arrives while the firmware check of the
// start is under way or its window is open, end to end with the real window,
// device page, scan and simulated keyboards: wherever the arrival falls
// among the check's listing, its scan and the window's opening, the keyboard
// gets one row in that window, the rows there keep their order and state,
// and an update from its row succeeds. While an update runs in the window
// an arrival is left alone, and so is what a scan that ends then found;
// once it ended, well or in a failure, an arrival has its row again, and
// so has what that scan found, but the keyboard that the failed row's
// update wrote into gets no second row.
// Before an update, a row whose device
// left goes, so that a keyboard plugged back under another path has one row.
#include <QtTest>

#include <QPushButton>
#include <QStackedWidget>

#include <string>
#include <vector>

#include "core/DDataManager.h"
#include "platform/udev/DeviceChangeMonitor.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/include/lumtarSdk.h"
#include "sdk/sim/SimController.h"
#include "support/CheckHeldWindow.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/UpdateWindowSteps.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/UpdateModeScan.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

namespace {

const char kOffered[] = "arrived while no update waits for it: the check looks for it";
const char kIgnored[] = "arrived while no update waits for it: ignored";

// Where the keyboard in its update mode arrives in the start's check.
enum Placement {
    // Before the check, whose scan then finds it too.
    BeforeTheCheck,
    // Before the check, once the arrival's own scan ended and its window waits.
    BeforeTheCheckAfterItsOwnScan,
    // As above, the arrival not answering the check's scan: the window
    // waiting has it from its own scan alone.
    BeforeTheCheckUnansweredByItsScan,
    // While the check's scan asks the bootloaders it listed before.
    WhileTheScanAsks,
    // After the check's scan, the window opening before the arrival's check.
    BetweenWindowFirst,
    // After the check's scan, the arrival's scan ending before the window opens.
    BetweenArrivalScanFirst,
    // After the window opened.
    AfterTheWindow,
};

int countOf(const std::string &path, uint8_t command)
{
    int n = 0;
    for (const auto &r : SimController::instance().receivedReports(path))
        n += r[1] == command ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(Placement)

class tst_UpdateModeArrival : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void arrivalDuringTheStartCheck_data();
    void arrivalDuringTheStartCheck();
    void arrivalWhileAnUpdateIsOpenIsLeftAlone_data();
    void arrivalWhileAnUpdateIsOpenIsLeftAlone();
    void departedRowGoesBeforeAnUpdate_data();
    void departedRowGoesBeforeAnUpdate();
    void scanEndingAfterUpdateWasPressedAddsNothing();

private:
    // The window with the keyboards of these models, after the first
    // enumeration, its automatic check not run.
    DMainWidget *startWindow(const QStringList &models);
    // The check of a start after a program update: the listed keyboards
    // and the keyboards in their update mode.
    void runStartCheck();
    // No check, scan or window opening is due any more.
    bool settled() const;
    static QList<UpdateFirmwareInfoItem *> rowsOf(DUpdateFirmwareDia *dialog, const QString &model, bool inUpdateMode);
    QString listedVersion(const QString &model) const { return listedModelVersion(m_window->devicePage(), model); }

    TempHome m_home;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_UpdateModeArrival::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(SimMainWindow::initialise());
}

void tst_UpdateModeArrival::cleanup()
{
    CheckHeldWindow::close(m_window);
}

DMainWidget *tst_UpdateModeArrival::startWindow(const QStringList &models)
{
    return CheckHeldWindow::start(m_window, models);
}

void tst_UpdateModeArrival::runStartCheck()
{
    m_window->m_startCheckWithKeyboards = true;
    m_window->ontheHidIntoFirmwareUpgradeWait();
}

bool tst_UpdateModeArrival::settled() const
{
    DMainWidget *w = m_window.get();
    return w->updateFirmwareDia() && !w->m_updateModeScan->isRunning() && !w->m_arrivalCheckTimer->isActive()
        && !w->m_firmwareOpenTimer->isActive();
}

QList<UpdateFirmwareInfoItem *> tst_UpdateModeArrival::rowsOf(DUpdateFirmwareDia *dialog, const QString &model,
                                                              bool inUpdateMode)
{
    QList<UpdateFirmwareInfoItem *> out;
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidName() == model && row->isInUpdateMode() == inUpdateMode)
            out << row;
    return out;
}

void tst_UpdateModeArrival::arrivalDuringTheStartCheck_data()
{
    QTest::addColumn<Placement>("placement");
    QTest::newRow("before the check") << BeforeTheCheck;
    QTest::newRow("before the check, after its own scan") << BeforeTheCheckAfterItsOwnScan;
    QTest::newRow("before the check, after its own scan, the check's scan unanswered")
        << BeforeTheCheckUnansweredByItsScan;
    QTest::newRow("while the check's scan asks") << WhileTheScanAsks;
    QTest::newRow("between the scan and the window, the window first") << BetweenWindowFirst;
    QTest::newRow("between the scan and the window, its scan first") << BetweenArrivalScanFirst;
    QTest::newRow("after the window opened") << AfterTheWindow;
}

void tst_UpdateModeArrival::arrivalDuringTheStartCheck()
{
    QFETCH(Placement, placement);
    auto &sim = SimController::instance();
    // Left waiting in their update mode since before the start, so that the
    // check scans: one that answers, or, where the scan is to be under way
    // when the arrival is looked at, three that never answer (the scan waits
    // out each one's time to answer in turn).
    const bool slowScan = placement == WhileTheScanAsks;
    std::vector<std::string> waiting;
    for (int i = 0; i < (slowScan ? 3 : 1); ++i)
        waiting.push_back(sim.plugInUpdateMode("LT104RGB"));
    SimFaults silent;
    silent.silentAfterReports = 0;
    if (slowScan)
        for (const std::string &b : waiting)
            QVERIFY(sim.setFaults(b, silent));
    // An outdated keyboard listed: the check of a start after a program update offers it.
    DMainWidget *w = startWindow({"LT68HE"});
    QVERIFY(w);
    QVERIFY(!listedVersion("LT68HE").isEmpty());
    // The window opens when the row says so where the order matters.
    const bool windowByRow = placement == BeforeTheCheckAfterItsOwnScan
        || placement == BeforeTheCheckUnansweredByItsScan || placement == BetweenWindowFirst
        || placement == BetweenArrivalScanFirst;
    if (windowByRow)
        w->m_firmwareOpenTimer->setInterval(EventWait::limitMs());
    // The arrival's check comes once the window opened.
    if (placement == BetweenWindowFirst)
        w->m_arrivalCheckTimer->setInterval(EventWait::limitMs());
    const auto openWindowNow = [w] {
        w->m_firmwareOpenTimer->stop();
        w->onUpdateFirmwareWindowOpen();
    };
    // What the check did, in order.
    QStringList events;
    QObject eventsKept;
    connect(w->m_arrivalCheckTimer, &QTimer::timeout, &eventsKept, [&events] { events << "arrival check"; });
    connect(w->m_updateModeScan, &UpdateModeScan::finished, &eventsKept, [&events] { events << "scan ended"; });
    LogCapture log;
    std::string arrived;
    const auto arrive = [&] {
        arrived = sim.plugInUpdateMode("LT108HE");
        EventWait::until([&] { return log.countContaining(kOffered) >= 1; }, "the arrival is offered",
                         LUMTAR_EVENT_WAIT_HERE);
    };
    const auto scanEnded = [w] { return !w->m_updateModeScan->isRunning(); };
    QList<UpdateFirmwareInfoItem *> before;

    switch (placement) {
    case BeforeTheCheck:
        arrive();
        runStartCheck();
        break;
    case BeforeTheCheckAfterItsOwnScan:
    case BeforeTheCheckUnansweredByItsScan: {
        arrive();
        LUMTAR_TRY_VERIFY(!w->m_arrivalCheckTimer->isActive() && scanEnded());
        QVERIFY(w->m_firmwareOpenTimer->isActive());
        const bool unanswered = placement == BeforeTheCheckUnansweredByItsScan;
        if (unanswered)
            QVERIFY(sim.setFaults(arrived, silent));
        const int askedBefore = countOf(arrived, 0x40);
        const int untoldBefore = log.countContaining(QStringLiteral("did not tell who it is"));
        runStartCheck();
        LUMTAR_TRY_VERIFY(scanEnded());
        if (unanswered) {
            // The check's scan asked it again and had no answer: only the
            // earlier scan found it.
            QVERIFY(countOf(arrived, 0x40) > askedBefore);
            QCOMPARE(log.countContaining(QStringLiteral("did not tell who it is")), untoldBefore + 1);
            QVERIFY(sim.setFaults(arrived, SimFaults()));
        }
        openWindowNow();
        break;
    }
    case WhileTheScanAsks:
        runStartCheck();
        QVERIFY(w->m_updateModeScan->isRunning());
        // The scan listed the bootloaders: it asks the first of them.
        LUMTAR_TRY_VERIFY(countOf(waiting[0], 0x40) + countOf(waiting[1], 0x40) + countOf(waiting[2], 0x40) >= 1);
        arrive();
        LUMTAR_TRY_VERIFY(!w->m_arrivalCheckTimer->isActive());
        QVERIFY2(events.value(0) == "arrival check", qPrintable(events.join(", ")));
        break;
    case BetweenWindowFirst:
    case BetweenArrivalScanFirst:
        runStartCheck();
        LUMTAR_TRY_VERIFY(scanEnded());
        QVERIFY(w->m_firmwareOpenTimer->isActive());
        arrive();
        if (placement == BetweenArrivalScanFirst) {
            LUMTAR_TRY_VERIFY(!w->m_arrivalCheckTimer->isActive() && scanEnded());
            QCOMPARE(events, QStringList({"scan ended", "arrival check", "scan ended"}));
            openWindowNow();
        } else {
            QVERIFY(w->m_arrivalCheckTimer->isActive());
            openWindowNow();
            before = w->updateFirmwareDia()->rows();
            w->m_arrivalCheckTimer->start(0);
        }
        break;
    case AfterTheWindow:
        runStartCheck();
        LUMTAR_TRY_VERIFY(settled());
        before = w->updateFirmwareDia()->rows();
        arrive();
        break;
    }

    LUMTAR_TRY_VERIFY(settled());
    DUpdateFirmwareDia *dialog = w->updateFirmwareDia();
    // The listed keyboard first, the keyboard that was waiting (when it
    // answered), and the arrival: one row each.
    QVERIFY(!dialog->rows().isEmpty());
    QCOMPARE(dialog->rows().first()->hidName(), QStringLiteral("LT68HE"));
    QCOMPARE(rowsOf(dialog, "LT68HE", false).size(), 1);
    QCOMPARE(rowsOf(dialog, "LT104RGB", true).size(), slowScan ? 0 : 1);
    QCOMPARE(rowsOf(dialog, "LT108HE", true).size(), 1);
    QCOMPARE(dialog->rows().size(), slowScan ? 2 : 3);
    // Rows shown before the arrival stay as they were, the new one below them.
    if (!before.isEmpty()) {
        QCOMPARE(dialog->rows().mid(0, before.size()), before);
        QCOMPARE(dialog->rows().last(), rowsOf(dialog, "LT108HE", true).first());
    }
    for (UpdateFirmwareInfoItem *row : dialog->rows()) {
        QVERIFY(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
        QCOMPARE(row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        QVERIFY(!row->isUpdateSent());
    }
    // Asked who it is, nothing written yet.
    QVERIFY(countOf(arrived, 0x40) >= 1);
    QCOMPARE(countOf(arrived, 0x41), 0);

    // The update from its row.
    QCOMPARE(pressUpdateAndWait(dialog, rowsOf(dialog, "LT108HE", true).first()), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT108HE"), QStringLiteral("V1.00.07"));
    QCOMPARE(rowsOf(dialog, "LT108HE", true).size(), 1);
    QCOMPARE(dialog->rows().size(), slowScan ? 2 : 3);
}

void tst_UpdateModeArrival::arrivalWhileAnUpdateIsOpenIsLeftAlone_data()
{
    // How the update ends: well, or in a failure, after which its row and
    // every other may start again. Either way an arrival has its row again.
    QTest::addColumn<bool>("endsWell");
    QTest::newRow("it ends well") << true;
    QTest::newRow("it fails") << false;
}

void tst_UpdateModeArrival::arrivalWhileAnUpdateIsOpenIsLeftAlone()
{
    QFETCH(bool, endsWell);
    DMainWidget *w = startWindow({"LT68HE"});
    QVERIFY(w);
    if (!endsWell) {
        SimFaults refusing;
        refusing.refuseImages = -1;
        QVERIFY(SimController::instance().setFaults(SimController::instance().paths().front(), refusing));
    }
    LogCapture log;
    QVERIFY(w->checkUpgradeableDevices(true));
    DUpdateFirmwareDia *dialog = w->updateFirmwareDia();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 1);
    UpdateFirmwareInfoItem *row = dialog->rows().first();
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    QVERIFY(w->isUpdateUnderWay());
    // While the update runs.
    const std::string during = SimController::instance().plugInUpdateMode("LT108HE");
    LUMTAR_TRY_VERIFY(log.countContaining(kIgnored) + log.countContaining(kOffered) >= 1);
    QCOMPARE(log.countContaining(kOffered), 0);
    LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
    QCOMPARE(success.size(), endsWell ? 1 : 0);
    if (endsWell)
        QCOMPARE(listedVersion("LT68HE"), QStringLiteral("V104"));
    // Once it ended in the same window.
    QVERIFY(!w->isUpdateUnderWay());
    QVERIFY(!dialog->isUpdateOpen());
    QVERIFY(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled() == !endsWell);
    const int ignored = log.countContaining(kIgnored);
    const std::string after = SimController::instance().plugInUpdateMode("LT104RGB");
    LUMTAR_TRY_VERIFY(log.countContaining(kIgnored) + log.countContaining(kOffered) > ignored);
    // Offered as before any update: the scan of its check finds it, and the
    // keyboard that came while the update ran, each with its row below the
    // others; both asked who they are, neither written. After a failure the
    // keyboard of the row, in its update mode now, keeps that row alone.
    QCOMPARE(log.countContaining(kOffered), 1);
    LUMTAR_TRY_VERIFY(settled() && rowsOf(dialog, "LT104RGB", true).size() == 1);
    QCOMPARE(rowsOf(dialog, "LT108HE", true).size(), 1);
    QCOMPARE(dialog->rows().size(), 3);
    QCOMPARE(dialog->rows().first(), row);
    QVERIFY(countOf(during, 0x40) >= 1);
    QVERIFY(countOf(after, 0x40) >= 1);
    QCOMPARE(countOf(during, 0x41), 0);
    QCOMPARE(countOf(after, 0x41), 0);
}

void tst_UpdateModeArrival::departedRowGoesBeforeAnUpdate_data()
{
    // Which device of the window leaves: the keyboard that arrived in its
    // update mode, or a listed one; and whether the one in its update mode
    // is plugged back a moment later, under another path.
    QTest::addColumn<bool>("listedLeaves");
    QTest::addColumn<bool>("pluggedBack");
    QTest::newRow("in its update mode, unplugged") << false << false;
    QTest::newRow("in its update mode, plugged back 300 ms later under another path") << false << true;
    QTest::newRow("listed, unplugged") << true << false;
}

void tst_UpdateModeArrival::departedRowGoesBeforeAnUpdate()
{
    QFETCH(bool, listedLeaves);
    QFETCH(bool, pluggedBack);
    auto &sim = SimController::instance();
    DMainWidget *w = startWindow({"LT68HE", "LT104RGB"});
    QVERIFY(w);
    LogCapture log;
    QVERIFY(w->checkUpgradeableDevices(true));
    DUpdateFirmwareDia *dialog = w->updateFirmwareDia();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 2);
    // The window open, a keyboard arrives in its update mode and gets its row.
    const std::string arrived = sim.plugInUpdateMode("LT108HE");
    LUMTAR_TRY_VERIFY(settled() && rowsOf(dialog, "LT108HE", true).size() == 1);
    QCOMPARE(dialog->rows().size(), 3);
    std::string listed;
    for (const std::string &p : sim.paths())
        if (sim.state(p).model == "LT104RGB")
            listed = p;
    QVERIFY(!listed.empty());
    const std::string leaving = listedLeaves ? listed : arrived;
    const QString leavingModel = listedLeaves ? QStringLiteral("LT104RGB") : QStringLiteral("LT108HE");
    QList<UpdateFirmwareInfoItem *> staying;
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidPath() != QString::fromStdString(leaving))
            staying << row;
    QCOMPARE(staying.size(), 2);

    // It leaves; the window has had the notice once the device monitor told it.
    QSignalSpy notices(w->m_deviceMonitor, &DeviceChangeMonitor::sigDeviceChanged);
    const auto removalTold = [&notices, &leaving] {
        for (const QList<QVariant> &n : notices)
            if (!n.at(0).toBool() && n.at(1).toString().contains(QString::fromStdString(leaving)))
                return true;
        return false;
    };
    QVERIFY(sim.unplug(leaving));
    LUMTAR_TRY_VERIFY(removalTold());
    QCOMPARE(dialog->rows(), staying);
    if (!pluggedBack) {
        QCOMPARE(log.countContaining(QStringLiteral("left: its row goes")), 1);
        for (UpdateFirmwareInfoItem *row : dialog->rows())
            QVERIFY(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->isEnabled());
        QVERIFY(rowsOf(dialog, leavingModel, !listedLeaves).isEmpty());
        return;
    }

    // Back a moment later under another path: one row, below the others,
    // and an update from it succeeds.
    QTest::qWait(300);
    const std::string back = sim.plugInUpdateMode("LT108HE");
    QVERIFY(!back.empty() && back != arrived);
    const auto rowOfBack = [dialog, &back] {
        for (UpdateFirmwareInfoItem *row : dialog->rows())
            if (row->hidPath() == QString::fromStdString(back))
                return row;
        return static_cast<UpdateFirmwareInfoItem *>(nullptr);
    };
    LUMTAR_TRY_VERIFY(rowOfBack() && settled());
    QCOMPARE(rowsOf(dialog, "LT108HE", true), QList<UpdateFirmwareInfoItem *>{rowOfBack()});
    QCOMPARE(dialog->rows(), staying + QList<UpdateFirmwareInfoItem *>{rowOfBack()});
    QCOMPARE(pressUpdateAndWait(dialog, rowOfBack()), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT108HE"), QStringLiteral("V1.00.07"));
}

void tst_UpdateModeArrival::scanEndingAfterUpdateWasPressedAddsNothing()
{
    auto &sim = SimController::instance();
    // A keyboard waits in its update mode; the scan's question to it is held
    // on the bus until the row lets it go.
    const std::string waiting = sim.plugInUpdateMode("LT104RGB");
    SimFaults held;
    held.holdWrites = true;
    QVERIFY(sim.setFaults(waiting, held));
    // However the row ends, the question goes on, and the scan's thread ends.
    struct Release
    {
        std::string path;
        ~Release() { SimController::instance().setFaults(path, SimFaults()); }
    } release{waiting};
    DMainWidget *w = startWindow({"LT68HE"});
    QVERIFY(w);
    QList<QStringList> scanned;
    QObject kept;
    connect(w->m_updateModeScan, &UpdateModeScan::finished, &kept, [&scanned](const QList<UpdateModeDevice> &found) {
        QStringList models;
        for (const UpdateModeDevice &d : found)
            models << d.model;
        scanned << models;
    });
    LogCapture log;
    // The window opens with the listed keyboard while the scan asks.
    QVERIFY(w->checkUpgradeableDevices(true));
    QVERIFY(w->m_updateModeScan->isRunning());
    DUpdateFirmwareDia *dialog = w->updateFirmwareDia();
    QVERIFY(dialog);
    const QList<UpdateFirmwareInfoItem *> rows = dialog->rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->hidName(), QStringLiteral("LT68HE"));
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(rows.first()->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    QVERIFY(dialog->isUpdateOpen());
    // Update was pressed while the scan ran; it ends now, having found the
    // waiting keyboard, and the running window gets nothing of it.
    QVERIFY(w->m_updateModeScan->isRunning());
    QVERIFY(sim.setFaults(waiting, SimFaults()));
    LUMTAR_TRY_VERIFY(!w->m_updateModeScan->isRunning());
    QCOMPARE(scanned.size(), 1);
    QVERIFY2(scanned.first().contains(QStringLiteral("LT104RGB")), qPrintable(scanned.first().join(", ")));
    QCOMPARE(dialog->rows(), rows);
    QCOMPARE(log.countContaining(QStringLiteral("found while an update is open in the window: not added")), 1);
    LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
    QCOMPARE(success.size(), 1);
    QCOMPARE(listedVersion("LT68HE"), QStringLiteral("V104"));
    // Once the update ended, the check looks at the waiting keyboard again:
    // it gets its row below the other, asked who it is and not written.
    LUMTAR_TRY_VERIFY(settled() && dialog->rows().size() == 2);
    QCOMPARE(dialog->rows().first(), rows.first());
    QCOMPARE(rowsOf(dialog, "LT104RGB", true).size(), 1);
    QCOMPARE(countOf(waiting, 0x41), 0);
}

QTEST_MAIN(tst_UpdateModeArrival)
#include "tst_updatemodearrival.moc"
