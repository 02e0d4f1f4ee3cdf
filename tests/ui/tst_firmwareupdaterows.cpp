// The firmware window's rows around an update, end to end with the real
// window, device page, I/O threads, firmware workers and simulated
// keyboards: a row whose device leaves goes once an update ended well or
// failed, and while one runs, while the row of that update and a complete
// row stay and the rows left go on updating their keyboards; a keyboard in
// its update mode plugged back under another path once an update ended well
// has one row, which updates it, while a complete row whose keyboard came
// back under another path stays; a listed keyboard that left after an
// update keeps no row through which another keyboard's bootloader would be
// written; Update pressed on a row in the turn its keyboard is unplugged,
// before the removal is handled, is refused and told; and after a failed
// update whose keyboard left, every row is usable, an arrival is offered,
// and the row pressed again writes neither another keyboard of its model
// waiting in its bootloader nor a bootloader offered as a row of its own,
// its keyboard's or another's (a bootloader tells no serial number).
#include <QtTest>

#include <QPointer>
#include <QPushButton>
#include <QSet>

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
#include "ui/mainwidget/UpdateModeScan.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

namespace {

const char kRowGoes[] = "left: its row goes";
const char kOffered[] = "arrived while no update waits for it: the check looks for it";
const char kIgnored[] = "arrived while no update waits for it: ignored";
const char kRefused[] = "is not connected: its update does not start";

// When the device of a row leaves, against the update of another row.
enum Leaving { AfterSuccess, AfterFailure, WhileRunning };

QPushButton *button(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

// The devices a row may stand for that are attached now: keyboards and
// bootloaders by path, update volumes by folder.
QSet<QString> attachedNow()
{
    auto &sim = SimController::instance();
    QSet<QString> out;
    for (const std::vector<std::string> &paths : {sim.paths(), sim.bootloaderPaths(), sim.updateVolumes()})
        for (const std::string &p : paths)
            out.insert(QString::fromStdString(p));
    return out;
}

// The rows whose button would start an update of a device that is not
// attached, but for except (the row of an update that failed, whose
// keyboard waits in its update mode under another path).
QList<UpdateFirmwareInfoItem *> deadRowsWithAButton(DUpdateFirmwareDia *dialog,
                                                     UpdateFirmwareInfoItem *except = nullptr)
{
    const QSet<QString> attached = attachedNow();
    QList<UpdateFirmwareInfoItem *> out;
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row != except && button(row)->isEnabled() && !attached.contains(row->hidPath()))
            out << row;
    return out;
}

QStringList pathsOf(const QList<UpdateFirmwareInfoItem *> &rows)
{
    QStringList out;
    for (UpdateFirmwareInfoItem *row : rows)
        out << row->hidPath();
    return out;
}

// Whether the device monitor told the window of the device's removal.
bool removalTold(const QSignalSpy &notices, const std::string &path)
{
    const QString name = QString::fromStdString(path);
    for (const QList<QVariant> &n : notices)
        if (!n.at(0).toBool() && n.at(1).toString().contains(name))
            return true;
    return false;
}

int countOf(const std::string &path, uint8_t command)
{
    int n = 0;
    for (const auto &r : SimController::instance().receivedReports(path))
        n += r[1] == command ? 1 : 0;
    return n;
}

// A listed keyboard of a model and another of the model waiting in its
// update mode, each with its row, beside a keyboard of another model.
struct TwoOfAModel
{
    DMainWidget *window = nullptr;
    std::string waiting;
    std::string listed;
    DUpdateFirmwareDia *dialog = nullptr;
    UpdateFirmwareInfoItem *listedRow = nullptr;
    UpdateFirmwareInfoItem *waitingRow = nullptr;
    UpdateFirmwareInfoItem *otherRow = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Leaving)

class tst_FirmwareUpdateRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void departedRowGoes_data();
    void departedRowGoes();
    void backUnderAnotherPathAfterAnUpdate();
    void departedRowWritesNothing();
    void pressAtUnplugIsRefused_data();
    void pressAtUnplugIsRefused();
    void retryAfterFailureWritesOnlyItsOwnKeyboard_data();
    void retryAfterFailureWritesOnlyItsOwnKeyboard();

private:
    // The window with the keyboards of these models, after the first
    // enumeration, without the automatic check.
    DMainWidget *startWindow(const QStringList &models);
    // The check with its scan for keyboards in their update mode, until
    // nothing of it is due any more.
    DUpdateFirmwareDia *checkAndScan();
    // No check, scan or window opening is due.
    bool settled() const;
    // Unplugs the device and waits until the window has had the notice of
    // its removal.
    bool unplugAndTold(const std::string &path);
    // The listed keyboard of a model.
    static std::string pathOf(const QString &model);
    static UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dialog, const std::string &path);
    // The window with two keyboards of a model and their rows, after the
    // check; the test has failed where it could not be had.
    void twoOfAModel(TwoOfAModel &out);
    QString listedVersion(const QString &model) const { return listedModelVersion(m_window->devicePage(), model); }

    TempHome m_home;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_FirmwareUpdateRows::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(SimMainWindow::initialise());
}

void tst_FirmwareUpdateRows::cleanup()
{
    CheckHeldWindow::close(m_window);
}

DMainWidget *tst_FirmwareUpdateRows::startWindow(const QStringList &models)
{
    return CheckHeldWindow::start(m_window, models);
}

DUpdateFirmwareDia *tst_FirmwareUpdateRows::checkAndScan()
{
    // With no listed keyboard to offer, the scan opens the window.
    m_window->checkUpgradeableDevices(true);
    if (!EventWait::until([this] { return settled(); }, "the check's scan and its rows", LUMTAR_EVENT_WAIT_HERE))
        return nullptr;
    return m_window->updateFirmwareDia();
}

bool tst_FirmwareUpdateRows::settled() const
{
    DMainWidget *w = m_window.get();
    return w->updateFirmwareDia() && !w->m_updateModeScan->isRunning() && !w->m_arrivalCheckTimer->isActive()
        && !w->m_firmwareOpenTimer->isActive();
}

bool tst_FirmwareUpdateRows::unplugAndTold(const std::string &path)
{
    QSignalSpy notices(m_window->m_deviceMonitor, &DeviceChangeMonitor::sigDeviceChanged);
    if (!SimController::instance().unplug(path))
        return false;
    return EventWait::until([&notices, &path] { return removalTold(notices, path); }, "the notice of the removal",
                            LUMTAR_EVENT_WAIT_HERE);
}

std::string tst_FirmwareUpdateRows::pathOf(const QString &model)
{
    for (const std::string &p : SimController::instance().paths())
        if (QString::fromStdString(SimController::instance().state(p).model) == model)
            return p;
    return {};
}

UpdateFirmwareInfoItem *tst_FirmwareUpdateRows::rowOf(DUpdateFirmwareDia *dialog, const std::string &path)
{
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidPath() == QString::fromStdString(path))
            return row;
    return nullptr;
}

void tst_FirmwareUpdateRows::departedRowGoes_data()
{
    // Which device leaves, a listed keyboard's or a keyboard's in its update
    // mode, and when, against the update of a third keyboard.
    QTest::addColumn<bool>("inUpdateModeLeaves");
    QTest::addColumn<Leaving>("when");
    QTest::newRow("listed, after the update ended well") << false << AfterSuccess;
    QTest::newRow("in its update mode, after the update ended well") << true << AfterSuccess;
    QTest::newRow("listed, after the update failed") << false << AfterFailure;
    QTest::newRow("in its update mode, after the update failed") << true << AfterFailure;
    QTest::newRow("listed, while the update runs") << false << WhileRunning;
}

void tst_FirmwareUpdateRows::departedRowGoes()
{
    QFETCH(bool, inUpdateModeLeaves);
    QFETCH(Leaving, when);
    auto &sim = SimController::instance();
    const std::string waiting = sim.plugInUpdateMode("LT108HE");
    QVERIFY(!waiting.empty());
    DMainWidget *w = startWindow({"LT104RGB", "LT68HE"});
    QVERIFY(w);
    const std::string updated = pathOf("LT104RGB");
    const std::string listed = pathOf("LT68HE");
    if (when == AfterFailure) {
        SimFaults refusing;
        refusing.refuseImages = -1; // kept by the keyboard into its bootloader
        QVERIFY(sim.setFaults(updated, refusing));
    }
    DUpdateFirmwareDia *dialog = checkAndScan();
    QVERIFY(dialog);
    const QList<UpdateFirmwareInfoItem *> before = dialog->rows();
    QCOMPARE(before.size(), 3);
    UpdateFirmwareInfoItem *updatedRow = rowOf(dialog, updated);
    UpdateFirmwareInfoItem *listedRow = rowOf(dialog, listed);
    UpdateFirmwareInfoItem *waitingRow = rowOf(dialog, waiting);
    QVERIFY(updatedRow && listedRow && waitingRow);
    QVERIFY(waitingRow->isInUpdateMode());
    const std::string leaving = inUpdateModeLeaves ? waiting : listed;
    UpdateFirmwareInfoItem *leavingRow = inUpdateModeLeaves ? waitingRow : listedRow;
    UpdateFirmwareInfoItem *staying = inUpdateModeLeaves ? listedRow : waitingRow;
    QList<UpdateFirmwareInfoItem *> after = before;
    after.removeAll(leavingRow);
    // By path: a row that went is not looked at again.
    const QStringList afterPaths = pathsOf(after);

    LogCapture log;
    if (when == WhileRunning) {
        // Sent into its update mode, the updated keyboard stays away until
        // the row brings it back; only that ends the update's wait.
        SimFaults away;
        away.updateModeDelayMs = -1;
        QVERIFY(sim.setFaults(updated, away));
        w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
        QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        QTest::mouseClick(button(updatedRow), Qt::LeftButton);
        LUMTAR_TRY_VERIFY(!sim.isPlugged(updated));
        QVERIFY(dialog->isUpdateOpen());
        QVERIFY(unplugAndTold(leaving));
        QVERIFY(success.isEmpty() && failure.isEmpty());
        // Gone while the update runs; the row of the update stays, its
        // keyboard away.
        QCOMPARE(pathsOf(dialog->rows()), afterPaths);
        QVERIFY(!button(staying)->isEnabled());
        QVERIFY(!sim.replug(updated).empty());
        LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
        QCOMPARE(success.size(), 1);
    } else {
        QCOMPARE(pressUpdateAndWait(dialog, updatedRow), when == AfterSuccess ? 1 : 0);
        QVERIFY(unplugAndTold(leaving));
    }
    // Its row went, the others stay in their order: the updated keyboard's
    // too, whose own path is not attached after a failure.
    QCOMPARE(pathsOf(dialog->rows()), afterPaths);
    QCOMPARE(log.countContaining(kRowGoes), 1);

    if (when == AfterFailure) {
        // Every row may start again, the failed one's too (its keyboard
        // waits in the bootloader it became); no other row starts an update
        // of a device that is not there.
        QVERIFY(!dialog->isUpdateOpen());
        QVERIFY(button(updatedRow)->isEnabled());
        QVERIFY(button(staying)->isEnabled());
        QCOMPARE(pathsOf(deadRowsWithAButton(dialog, updatedRow)), QStringList());
        // It finishes its keyboard, waiting in its bootloader.
        std::string boot;
        for (const std::string &b : sim.bootloaderPaths())
            if (sim.state(b).model == "LT104RGB")
                boot = b;
        QVERIFY(!boot.empty());
        QVERIFY(sim.setFaults(boot, SimFaults()));
        QCOMPARE(pressUpdateAndWait(dialog, updatedRow), 1);
        LUMTAR_TRY_COMPARE(listedVersion("LT104RGB"), QStringLiteral("V2.01.01"));
        QVERIFY(updatedRow->isComplete());
        QVERIFY(button(staying)->isEnabled());
        QCOMPARE(pathsOf(deadRowsWithAButton(dialog)), QStringList());
        return;
    }

    // The complete row keeps nothing to press, the row left updates its
    // keyboard, and it too stays complete once that keyboard left its
    // update mode for good.
    QVERIFY(!dialog->isUpdateOpen());
    QVERIFY(updatedRow->isComplete());
    QVERIFY(!button(updatedRow)->isEnabled());
    QVERIFY(button(staying)->isEnabled());
    QCOMPARE(pathsOf(deadRowsWithAButton(dialog)), QStringList());
    QCOMPARE(pressUpdateAndWait(dialog, staying), 1);
    const QString model = staying->hidName();
    LUMTAR_TRY_COMPARE(listedVersion(model), model == "LT108HE" ? QStringLiteral("V1.00.07") : QStringLiteral("V104"));
    QCOMPARE(dialog->rows(), after);
    QVERIFY(staying->isComplete());
    QCOMPARE(pathsOf(deadRowsWithAButton(dialog)), QStringList());
    QCOMPARE(log.countContaining(kRowGoes), 1);
}

void tst_FirmwareUpdateRows::backUnderAnotherPathAfterAnUpdate()
{
    // Two keyboards waiting in their update mode, each with its row.
    auto &sim = SimController::instance();
    const std::string first = sim.plugInUpdateMode("LT104RGB");
    const std::string second = sim.plugInUpdateMode("LT108HE");
    QVERIFY(!first.empty() && !second.empty());
    QVERIFY(startWindow({}));
    DUpdateFirmwareDia *dialog = checkAndScan();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 2);
    UpdateFirmwareInfoItem *firstRow = rowOf(dialog, first);
    QVERIFY(firstRow && rowOf(dialog, second));

    // The first is updated and comes back as its keyboard, under another
    // path: its row stays, complete, with nothing to press.
    QCOMPARE(pressUpdateAndWait(dialog, firstRow), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT104RGB"), QStringLiteral("V2.01.01"));
    QVERIFY(pathOf("LT104RGB") != first);
    QCOMPARE(rowOf(dialog, first), firstRow);
    QVERIFY(firstRow->isComplete());
    QCOMPARE(pathsOf(deadRowsWithAButton(dialog)), QStringList());

    // The second is unplugged and comes back under another path.
    LogCapture log;
    QVERIFY(unplugAndTold(second));
    QCOMPARE(log.countContaining(kRowGoes), 1);
    const std::string back = sim.plugInUpdateMode("LT108HE");
    QVERIFY(!back.empty() && back != second);
    // Offered as before any update: one row, below the other, asked who it
    // is and not written.
    LUMTAR_TRY_VERIFY(log.countContaining(kOffered) + log.countContaining(kIgnored) >= 1);
    QCOMPARE(log.countContaining(kIgnored), 0);
    LUMTAR_TRY_VERIFY(settled() && rowOf(dialog, back));
    UpdateFirmwareInfoItem *backRow = rowOf(dialog, back);
    QCOMPARE(dialog->rows(), (QList<UpdateFirmwareInfoItem *>{firstRow, backRow}));
    QVERIFY(backRow->isInUpdateMode());
    QVERIFY(button(backRow)->isEnabled());
    QCOMPARE(pathsOf(deadRowsWithAButton(dialog)), QStringList());
    QVERIFY(countOf(back, 0x40) >= 1);
    QCOMPARE(countOf(back, 0x41), 0);
    // It updates the keyboard; the first row stays complete meanwhile.
    QCOMPARE(pressUpdateAndWait(dialog, backRow), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT108HE"), QStringLiteral("V1.00.07"));
    QCOMPARE(dialog->rows(), (QList<UpdateFirmwareInfoItem *>{firstRow, backRow}));
    QVERIFY(firstRow->isComplete() && backRow->isComplete());
    QCOMPARE(log.countContaining(kRowGoes), 1);
}

void tst_FirmwareUpdateRows::twoOfAModel(TwoOfAModel &out)
{
    auto &sim = SimController::instance();
    out.waiting = sim.plugInUpdateMode("LT104RGB");
    QVERIFY(!out.waiting.empty());
    out.window = startWindow({"LT68HE", "LT104RGB"});
    QVERIFY(out.window);
    out.listed = pathOf("LT104RGB");
    out.dialog = checkAndScan();
    QVERIFY(out.dialog);
    QCOMPARE(out.dialog->rows().size(), 3);
    out.listedRow = rowOf(out.dialog, out.listed);
    out.waitingRow = rowOf(out.dialog, out.waiting);
    out.otherRow = rowOf(out.dialog, pathOf("LT68HE"));
    QVERIFY(out.listedRow && out.waitingRow && out.otherRow);
}

void tst_FirmwareUpdateRows::departedRowWritesNothing()
{
    // Two keyboards of a model; a keyboard of another model is updated
    // first.
    auto &sim = SimController::instance();
    TwoOfAModel two;
    twoOfAModel(two);
    if (QTest::currentTestFailed())
        return;
    DMainWidget *w = two.window;
    const std::string &waiting = two.waiting, &listed = two.listed;
    DUpdateFirmwareDia *dialog = two.dialog;
    QCOMPARE(pressUpdateAndWait(dialog, two.otherRow), 1);

    // The listed one leaves, and the device page lists it no more. A row
    // still standing for it would start an update that finds its keyboard
    // nowhere: it would write the one bootloader of the model there, the
    // other keyboard's. Every such row is pressed.
    QVERIFY(unplugAndTold(listed));
    LUMTAR_TRY_VERIFY(!w->devicePage()->deviceInfoMap().contains(QString::fromStdString(listed)));
    const QList<UpdateFirmwareInfoItem *> dead = deadRowsWithAButton(dialog);
    for (UpdateFirmwareInfoItem *row : dead)
        QVERIFY(pressUpdateAndWait(dialog, row) >= 0);
    QCOMPARE(sim.bootloaderPaths(), std::vector<std::string>{waiting});
    QCOMPARE(countOf(waiting, 0x41), 0);
    QVERIFY(!sim.state(waiting).validImage);
    QVERIFY2(dead.isEmpty(), qPrintable(pathsOf(dead).join(", ")));
    QVERIFY(!rowOf(dialog, listed));

    // The keyboard in its update mode is written through its own row.
    QCOMPARE(pressUpdateAndWait(dialog, rowOf(dialog, waiting)), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT104RGB"), QStringLiteral("V2.01.01"));
}

void tst_FirmwareUpdateRows::pressAtUnplugIsRefused_data()
{
    // What came first in the window: nothing, the update of a keyboard of
    // another model, which ended well, or the row's own update, which
    // failed with its keyboard still listed.
    QTest::addColumn<QString>("before");
    QTest::newRow("first press in the window") << "nothing";
    QTest::newRow("after another keyboard's update ended well") << "another ended well";
    QTest::newRow("after its own update failed") << "its own failed";
}

void tst_FirmwareUpdateRows::pressAtUnplugIsRefused()
{
    QFETCH(QString, before);
    const bool anotherUpdatedFirst = before == QLatin1String("another ended well");
    auto &sim = SimController::instance();
    TwoOfAModel two;
    twoOfAModel(two);
    if (QTest::currentTestFailed())
        return;
    DMainWidget *w = two.window;
    const std::string &waiting = two.waiting, &listed = two.listed;
    DUpdateFirmwareDia *dialog = two.dialog;
    UpdateFirmwareInfoItem *listedRow = two.listedRow, *waitingRow = two.waitingRow, *otherRow = two.otherRow;
    if (anotherUpdatedFirst)
        QCOMPARE(pressUpdateAndWait(dialog, otherRow), 1);
    if (before == QLatin1String("its own failed")) {
        // Its endpoint stalled, the keyboard never takes the report that
        // sends it into its update mode: no bootloader comes within the wait.
        SimFaults stalled;
        stalled.holdWrites = true;
        QVERIFY(sim.setFaults(listed, stalled));
        QCOMPARE(pressUpdateAndWait(dialog, listedRow), 0);
        QVERIFY(sim.isPlugged(listed));
        QCOMPARE(sim.bootloaderPaths(), std::vector<std::string>{waiting});
    }
    auto *notice = dialog->findChild<CbNotice *>();
    QVERIFY(notice);

    // The listed one is unplugged and its row's Update pressed in the same
    // turn of the event loop: the notice of the removal is still to come,
    // and the device page still lists its link.
    LogCapture log;
    QSignalSpy notices(w->m_deviceMonitor, &DeviceChangeMonitor::sigDeviceChanged);
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QVERIFY(sim.unplug(listed));
    button(listedRow)->click();
    QVERIFY(notices.isEmpty());
    QVERIFY(w->devicePage()->keyboardLinkListMap().contains(QString::fromStdString(listed)));
    // Refused and told: no update starts, and every other row stays usable.
    QVERIFY(!w->isUpdateUnderWay());
    QVERIFY(!dialog->isUpdateOpen());
    QVERIFY(!listedRow->isUpdateSent());
    QCOMPARE(notice->text(), QObject::tr("Device not connected"));
    QVERIFY(notice->isVisible());
    QVERIFY(button(waitingRow)->isEnabled());
    QCOMPARE(button(otherRow)->isEnabled(), !anotherUpdatedFirst);

    // Once the removal is handled its row goes; no verdict was told, and
    // the keyboard in its update mode received no image.
    LUMTAR_TRY_VERIFY(removalTold(notices, listed));
    QVERIFY(!rowOf(dialog, listed));
    QCOMPARE(log.countContaining(kRowGoes), 1);
    QVERIFY(success.isEmpty() && failure.isEmpty());
    QVERIFY(!w->isUpdateUnderWay());
    QCOMPARE(countOf(waiting, 0x41), 0);
    // It is updated through its own row.
    QCOMPARE(pressUpdateAndWait(dialog, waitingRow), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT104RGB"), QStringLiteral("V2.01.01"));
    QCOMPARE(failure.size(), 0);
}

void tst_FirmwareUpdateRows::retryAfterFailureWritesOnlyItsOwnKeyboard_data()
{
    // Which keyboard of the model arrives in its update mode after the
    // failed update: the row's own, back, or a third one.
    QTest::addColumn<bool>("anotherArrives");
    QTest::newRow("its own keyboard comes back") << false;
    QTest::newRow("a third keyboard of the model comes") << true;
}

void tst_FirmwareUpdateRows::retryAfterFailureWritesOnlyItsOwnKeyboard()
{
    QFETCH(bool, anotherArrives);
    auto &sim = SimController::instance();
    TwoOfAModel two;
    twoOfAModel(two);
    if (QTest::currentTestFailed())
        return;
    DMainWidget *w = two.window;
    const std::string &waiting = two.waiting, &listed = two.listed;
    const std::string serial = sim.state(listed).serialNumber;
    DUpdateFirmwareDia *dialog = two.dialog;
    UpdateFirmwareInfoItem *listedRow = two.listedRow, *waitingRow = two.waitingRow, *otherRow = two.otherRow;
    auto *notice = dialog->findChild<CbNotice *>();
    QVERIFY(notice);

    // Sent into its update mode, the listed keyboard stays away (unplugged
    // on its way there): no bootloader of it comes within the wait, and
    // the update fails, truly.
    SimFaults away;
    away.updateModeDelayMs = -1;
    QVERIFY(sim.setFaults(listed, away));
    LogCapture log;
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(button(listedRow), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(!sim.isPlugged(listed));
    LUMTAR_TRY_VERIFY(!failure.isEmpty());
    QVERIFY(success.isEmpty());
    QCOMPARE(notice->text(), QStringLiteral("Update failed"));
    QCOMPARE(countOf(waiting, 0x41), 0);
    // The window is free again: every row usable, no update open.
    QVERIFY(!dialog->isUpdateOpen());
    QVERIFY(button(waitingRow)->isEnabled());
    QVERIFY(button(otherRow)->isEnabled());

    // Pressed again with its keyboard nowhere: refused and told; the other
    // keyboard of the model, which waited in its bootloader all along, is
    // not taken for it.
    QTest::mouseClick(button(listedRow), Qt::LeftButton);
    QVERIFY(!w->isUpdateUnderWay());
    QCOMPARE(notice->text(), QObject::tr("Device not connected"));
    QCOMPARE(log.countContaining(kRefused), 1);
    QCOMPARE(failure.size(), 1);
    QVERIFY(success.isEmpty());

    // A keyboard of the model arrives in its update mode: the arrival is
    // offered with a row of its own, and the failed row, which takes no
    // bootloader that has a row of its own (which keyboard it is, it does
    // not tell), goes.
    QPointer<UpdateFirmwareInfoItem> failedRow = listedRow;
    const std::string arrived = anotherArrives ? sim.plugInUpdateMode("LT104RGB") : sim.replug(listed);
    QVERIFY(!arrived.empty() && arrived != waiting);
    const std::string arrivedSerial = sim.state(arrived).serialNumber;
    QCOMPARE(arrivedSerial == serial, !anotherArrives);
    LUMTAR_TRY_VERIFY(log.countContaining(kOffered) + log.countContaining(kIgnored) >= 1);
    QCOMPARE(log.countContaining(kIgnored), 0);
    LUMTAR_TRY_VERIFY(settled() && rowOf(dialog, arrived));
    UpdateFirmwareInfoItem *arrivedRow = rowOf(dialog, arrived);
    QVERIFY(arrivedRow->isInUpdateMode());
    QVERIFY(button(arrivedRow)->isEnabled());
    QVERIFY(!rowOf(dialog, listed));
    LUMTAR_TRY_VERIFY(!failedRow);
    // Nothing is written meanwhile.
    QVERIFY(!w->isUpdateUnderWay());
    QCOMPARE(failure.size(), 1);
    QVERIFY(success.isEmpty());
    QCOMPARE(countOf(arrived, 0x41), 0);
    QCOMPARE(countOf(waiting, 0x41), 0);

    // The arrival is updated through its own row, and its keyboard comes
    // to be listed with the image's version; the bootloader there before
    // stays as it was.
    QCOMPARE(pressUpdateAndWait(dialog, arrivedRow), 1);
    QCOMPARE(notice->text(), QStringLiteral("Update successful"));
    QVERIFY(arrivedRow->isComplete());
    const auto arrivedVersion = [w, &arrivedSerial] {
        for (const ListedKeyboard &k : w->listedKeyboards())
            if (k.serial == QString::fromStdString(arrivedSerial))
                return k.version;
        return QString();
    };
    LUMTAR_TRY_COMPARE(arrivedVersion(), QStringLiteral("V2.01.01"));
    QCOMPARE(countOf(waiting, 0x41), 0);
    QVERIFY(!sim.state(waiting).validImage);
    QCOMPARE(sim.bootloaderPaths(), std::vector<std::string>{waiting});
}

QTEST_MAIN(tst_FirmwareUpdateRows)
#include "tst_firmwareupdaterows.moc"
