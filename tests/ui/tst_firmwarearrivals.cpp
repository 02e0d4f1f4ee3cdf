// Bootloaders that arrive around a firmware update, end to end with the real
// window, device page, I/O threads, scan and simulated keyboards: a row
// pressed again after its update failed takes no bootloader whose arrival
// the window's check has yet to look at (the check offers it a row of its
// own), wherever the press falls before that row, and is refused when
// nothing else may be its keyboard's; with two failed rows of a model, the
// first row's keyboard back in its bootloader is not written through the
// second. A bootloader that arrived while an update waited (through a
// bootloader or an update volume) is offered once that update ended, well
// or in a failure, and its row updates it.
#include <QtTest>

#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/udev/DeviceChangeMonitor.h"
#include "sdk/sim/SimController.h"
#include "support/CheckHeldWindow.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/UpdateWindowSteps.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/BootloaderUpdate.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/UfwVolumeUpdate.h"
#include "ui/mainwidget/UpdateModeScan.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

namespace {

const char kRefused[] = "is not connected: its update does not start";
const char kIgnored[] = "arrived while no update waits for it: ignored";
const char kLookedForAfterTheUpdate[] = "arrived while an update was under way: the check looks for them";

// When the failed row is pressed again, counted from the moment the other
// keyboard is plugged in its bootloader, before the window offers it a row.
enum Moment {
    // In the same turn (0 ms): its arrival is not told yet.
    AtOnce,
    // In the turn its arrival is told: the check waits its 600 ms, as it
    // does until the scan starts.
    WhileTheCheckWaits,
    // In the turn the check's scan starts (600 ms on): the scan asks it.
    WhileTheScanAsks,
};

QPushButton *button(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dialog, const std::string &path)
{
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidPath() == QString::fromStdString(path))
            return row;
    return nullptr;
}

int countOf(const std::string &path, uint8_t command)
{
    int n = 0;
    for (const auto &r : SimController::instance().receivedReports(path))
        n += r[1] == command ? 1 : 0;
    return n;
}

// The listed keyboards of a model, in plug order.
std::vector<std::string> pathsOf(const std::string &model)
{
    std::vector<std::string> out;
    for (const std::string &p : SimController::instance().paths())
        if (SimController::instance().state(p).model == model)
            out.push_back(p);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class tst_FirmwareArrivals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void retryLeavesAnArrivalBeingLookedAt_data();
    void retryLeavesAnArrivalBeingLookedAt();
    void arrivalWhileAnUpdateWaitsIsOfferedOnceItEnded_data();
    void arrivalWhileAnUpdateWaitsIsOfferedOnceItEnded();

private:
    // The window with the keyboards of these models and the update window
    // of the check, with nothing of the check due any more.
    DUpdateFirmwareDia *openWindow(const QStringList &models);
    // No check, scan or window opening is due.
    bool settled() const;
    // The row's keyboard, sent into its update mode, stays away; once the
    // window heard it went, the wait for its bootloader runs out: the update
    // fails, its row staying.
    void failAway(DUpdateFirmwareDia *dialog, UpdateFirmwareInfoItem *row, const std::string &keyboard);
    // The wait of the bootloader update runs out now.
    static void runOutWait(DMainWidget *w);

    TempHome m_home;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_FirmwareArrivals::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(SimMainWindow::initialise());
}

void tst_FirmwareArrivals::cleanup()
{
    CheckHeldWindow::close(m_window);
}

DUpdateFirmwareDia *tst_FirmwareArrivals::openWindow(const QStringList &models)
{
    if (!CheckHeldWindow::start(m_window, models))
        return nullptr;
    m_window->checkUpgradeableDevices(true);
    if (!EventWait::until([this] { return settled(); }, "the check and its window", LUMTAR_EVENT_WAIT_HERE))
        return nullptr;
    return m_window->updateFirmwareDia();
}

bool tst_FirmwareArrivals::settled() const
{
    DMainWidget *w = m_window.get();
    return w->updateFirmwareDia() && !w->m_updateModeScan->isRunning() && !w->m_arrivalCheckTimer->isActive()
        && !w->m_firmwareOpenTimer->isActive();
}

void tst_FirmwareArrivals::runOutWait(DMainWidget *w)
{
    w->m_bootloaderUpdate->setWaitMs(0);
    w->m_bootloaderUpdate->restartWait();
}

void tst_FirmwareArrivals::failAway(DUpdateFirmwareDia *dialog, UpdateFirmwareInfoItem *row,
                                    const std::string &keyboard)
{
    auto &sim = SimController::instance();
    DMainWidget *w = m_window.get();
    SimFaults away;
    away.updateModeDelayMs = -1;
    QVERIFY(sim.setFaults(keyboard, away));
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QSignalSpy notices(w->m_deviceMonitor, &DeviceChangeMonitor::sigDeviceChanged);
    const auto removalTold = [&notices, &keyboard] {
        for (const QList<QVariant> &n : notices)
            if (!n.at(0).toBool() && n.at(1).toString().contains(QString::fromStdString(keyboard)))
                return true;
        return false;
    };
    QTest::mouseClick(button(row), Qt::LeftButton);
    QVERIFY(dialog->isUpdateOpen());
    // Gone, and no longer listed by the device page: a press from now on
    // does not send it into its update mode.
    const QString path = QString::fromStdString(keyboard);
    LUMTAR_TRY_VERIFY(!sim.isPlugged(keyboard) && removalTold()
                      && !w->devicePage()->keyboardLinkListMap().contains(path)
                      && !w->devicePage()->deviceInfoMap().contains(path));
    runOutWait(w);
    LUMTAR_TRY_COMPARE(failure.size(), 1);
    w->m_bootloaderUpdate->setWaitMs(BootloaderUpdate::kWaitMs);
    QVERIFY(!dialog->isUpdateOpen());
    QCOMPARE(rowOf(dialog, keyboard), row);
    QVERIFY(button(row)->isEnabled());
}

void tst_FirmwareArrivals::retryLeavesAnArrivalBeingLookedAt_data()
{
    // twoFailedRows: keyboards A and A2 of the model both failed, A2 last,
    // and it is A that comes back in its bootloader while A2's row is
    // pressed; else another keyboard of the model comes while the failed
    // row of the one listed keyboard is pressed.
    QTest::addColumn<Moment>("when");
    QTest::addColumn<bool>("twoFailedRows");
    QTest::newRow("another keyboard, pressed at once") << AtOnce << false;
    QTest::newRow("another keyboard, pressed as the check waits") << WhileTheCheckWaits << false;
    QTest::newRow("another keyboard, pressed as the scan asks it") << WhileTheScanAsks << false;
    QTest::newRow("two failed rows, pressed at once") << AtOnce << true;
    QTest::newRow("two failed rows, pressed as the check waits") << WhileTheCheckWaits << true;
    QTest::newRow("two failed rows, pressed as the scan asks it") << WhileTheScanAsks << true;
}

void tst_FirmwareArrivals::retryLeavesAnArrivalBeingLookedAt()
{
    QFETCH(Moment, when);
    QFETCH(bool, twoFailedRows);
    auto &sim = SimController::instance();
    DUpdateFirmwareDia *dialog =
        openWindow(twoFailedRows ? QStringList{"LT104RGB", "LT104RGB"} : QStringList{"LT104RGB"});
    QVERIFY(dialog);
    DMainWidget *w = m_window.get();
    const std::vector<std::string> keyboards = pathsOf("LT104RGB");
    QCOMPARE(keyboards.size(), size_t(twoFailedRows ? 2 : 1));
    QCOMPARE(dialog->rows().size(), int(keyboards.size()));
    auto *notice = dialog->findChild<CbNotice *>();
    QVERIFY(notice);

    // Each listed keyboard's update fails with the keyboard away; the row
    // pressed again is the last one's.
    for (const std::string &k : keyboards) {
        failAway(dialog, rowOf(dialog, k), k);
        if (QTest::currentTestFailed())
            return;
    }
    const std::string failed = keyboards.back();
    UpdateFirmwareInfoItem *failedRow = rowOf(dialog, failed);
    QVERIFY(failedRow);

    // A keyboard of the model arrives in its bootloader: the first one
    // back, or another. The failed row is pressed before its row comes.
    LogCapture log;
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    std::string arrived;
    bool pressed = false;
    bool rowBeforePress = false;
    bool scanAtPress = false;
    bool underWayAfterPress = false;
    const auto press = [&] {
        pressed = true;
        rowBeforePress = rowOf(dialog, arrived) != nullptr;
        scanAtPress = w->m_updateModeScan->isRunning();
        button(failedRow)->click();
        underWayAfterPress = w->isUpdateUnderWay();
    };
    QObject hooks;
    if (when == WhileTheCheckWaits)
        connect(w->m_deviceMonitor, &DeviceChangeMonitor::sigDeviceChanged, &hooks,
                [&](bool in, const QString &name) {
                    if (in && !pressed && !arrived.empty() && name.contains(QString::fromStdString(arrived))
                        && w->m_arrivalCheckTimer->isActive())
                        press();
                });
    if (when == WhileTheScanAsks)
        connect(w->m_arrivalCheckTimer, &QTimer::timeout, &hooks, [&] {
            if (!pressed)
                press();
        });
    arrived = twoFailedRows ? sim.replug(keyboards.front()) : sim.plugInUpdateMode("LT104RGB");
    QVERIFY(!arrived.empty());
    QVERIFY(std::find(keyboards.begin(), keyboards.end(), arrived) == keyboards.end());
    if (when == AtOnce)
        press();
    LUMTAR_TRY_VERIFY(pressed);
    QVERIFY(!rowBeforePress);
    QCOMPARE(scanAtPress, when == WhileTheScanAsks);

    // It may be another keyboard's: the check has yet to look at it. The
    // press is refused and told, as for a keyboard nowhere.
    QVERIFY(!underWayAfterPress);
    QCOMPARE(log.countContaining(kRefused), 1);
    QCOMPARE(notice->text(), QObject::tr("Device not connected"));
    // The check offers it a row of its own; nothing was written into it,
    // and no verdict was told. The failed row goes as it does: nothing else
    // may be its keyboard's, and if that bootloader is, it is updated
    // through its own row (a press of the failed row could only be refused).
    QPointer<UpdateFirmwareInfoItem> failedRowLeft = failedRow;
    LUMTAR_TRY_VERIFY(settled() && rowOf(dialog, arrived));
    UpdateFirmwareInfoItem *arrivedRow = rowOf(dialog, arrived);
    QVERIFY(arrivedRow->isInUpdateMode());
    QVERIFY(button(arrivedRow)->isEnabled());
    QCOMPARE(dialog->rows(), QList<UpdateFirmwareInfoItem *>{arrivedRow});
    LUMTAR_TRY_VERIFY(!failedRowLeft);
    QVERIFY(countOf(arrived, 0x40) >= 1);
    QCOMPARE(countOf(arrived, 0x41), 0);
    QVERIFY(!sim.state(arrived).validImage);
    QVERIFY(success.isEmpty() && failure.isEmpty());
    QVERIFY(!w->isUpdateUnderWay());
}

void tst_FirmwareArrivals::arrivalWhileAnUpdateWaitsIsOfferedOnceItEnded_data()
{
    // The model of the keyboard updated, through its bootloader or its
    // update volume, and how the update ends: its keyboard written and
    // listed again, or its wait run out.
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("endsWell");
    QTest::newRow("bootloader update, it ends well") << "LT104RGB" << true;
    QTest::newRow("bootloader update, it fails") << "LT104RGB" << false;
    QTest::newRow(".ufw update, it ends well") << "LT68HE" << true;
}

void tst_FirmwareArrivals::arrivalWhileAnUpdateWaitsIsOfferedOnceItEnded()
{
    QFETCH(QString, model);
    QFETCH(bool, endsWell);
    const bool byBootloader = model == QLatin1String("LT104RGB");
    auto &sim = SimController::instance();
    DUpdateFirmwareDia *dialog = openWindow({model});
    QVERIFY(dialog);
    DMainWidget *w = m_window.get();
    const std::string keyboard = pathsOf(model.toStdString()).front();
    UpdateFirmwareInfoItem *row = rowOf(dialog, keyboard);
    QVERIFY(row);
    // Sent into its update mode, the keyboard stays away until brought
    // back; only the row's events end the wait.
    SimFaults away;
    away.updateModeDelayMs = -1;
    QVERIFY(sim.setFaults(keyboard, away));
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    w->m_ufwUpdate->setWaitMs(EventWait::limitMs());
    LogCapture log;
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(button(row), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(!sim.isPlugged(keyboard));

    // While the update waits, a keyboard of another model arrives in its
    // bootloader: the bootloader update's attempt asks it who it is and
    // leaves it; beside a volume's update it is left alone.
    const std::string arrived = sim.plugInUpdateMode("LT108HE");
    QVERIFY(!arrived.empty());
    if (byBootloader)
        LUMTAR_TRY_VERIFY(countOf(arrived, 0x40) >= 1 && !w->m_bootloaderUpdate->isWriting());
    else
        LUMTAR_TRY_VERIFY(log.countContaining(kIgnored) == 1);
    QVERIFY(byBootloader ? w->m_bootloaderUpdate->isPending() : w->m_ufwUpdate->isPending());
    QVERIFY(!rowOf(dialog, arrived));

    if (endsWell)
        QVERIFY(!sim.replug(keyboard).empty());
    else
        runOutWait(w);
    LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
    QCOMPARE(success.size(), endsWell ? 1 : 0);
    QCOMPARE(failure.size(), endsWell ? 0 : 1);
    QCOMPARE(countOf(arrived, 0x41), 0);

    // Once it ended, the check looks at the bootloader as if it arrived then:
    // a row of its own below the row of the update, which updates it.
    LUMTAR_TRY_VERIFY(settled() && rowOf(dialog, arrived));
    QCOMPARE(log.countContaining(kLookedForAfterTheUpdate), 1);
    UpdateFirmwareInfoItem *arrivedRow = rowOf(dialog, arrived);
    QVERIFY(arrivedRow->isInUpdateMode());
    QCOMPARE(dialog->rows(), (QList<UpdateFirmwareInfoItem *>{row, arrivedRow}));
    QCOMPARE(countOf(arrived, 0x41), 0);
    QCOMPARE(pressUpdateAndWait(dialog, arrivedRow), 1);
    LUMTAR_TRY_COMPARE(listedModelVersion(w->devicePage(), "LT108HE"), QStringLiteral("V1.00.07"));
    if (endsWell)
        QCOMPARE(listedModelVersion(w->devicePage(), model), byBootloader ? QStringLiteral("V2.01.01")
                                                                          : QStringLiteral("V104"));
}

QTEST_MAIN(tst_FirmwareArrivals)
#include "tst_firmwarearrivals.moc"
