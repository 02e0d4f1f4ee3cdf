// The firmware engine of the main window, end to end with the real window,
// device page, I/O threads, firmware library and simulated keyboards: the
// check and its rules, the update of each image family, retries, the wait
// for a bootloader, unplugging and plugging back, arrivals nobody waits
// for, two bootloaders at once, the window closed or the program quit while
// a write runs (also a .ufw write waiting for its keyboard's verdict), a
// check while a .ufw write runs, the drive search of the mass-storage
// path, keyboards left in their update mode (offered by the check and
// finished), the end of an update whose link was lost after the image
// was verified, two keyboards of one model (which one was written, and
// which came back), a row pressed again after a press that wrote nothing,
// a keyboard list that lags behind the devices, a bootloader that arrives
// while an attempt asks the others, and quitting while bootloaders that
// never answer are asked who they are (by the scan or by a write).
#include <QtTest>

#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "sdk/firmware/BootloaderProtocol.h"
#include "sdk/firmware/UfwUpdater.h"
#include "sdk/include/LumtarFirmware.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/include/lumtarSdk.h"
#include "sdk/sim/SimBus.h"
#include "sdk/sim/SimController.h"
#include "support/CheckHeldWindow.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/LogCapture.h"
#include "support/OwnTime.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/UpdateWindowSteps.h"
#include "support/TestParts.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/FirmwareImageCheck.h"
#include "ui/firmware/FirmwareWorker.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/BootloaderUpdate.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/FirmwareUpgradeCheck.h"
#include "ui/mainwidget/FirmwareWindowHost.h"
#include "ui/mainwidget/UfwVolumeUpdate.h"
#include "ui/mainwidget/UpdateModeScan.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/KeyboardRoster.h"

using lumtar::sim::SimBus;
using lumtar::sim::SimController;
using lumtar::sim::SimFaults;

namespace {

// How long a .ufw write waits for the keyboard's verdict.
const int kVerdictWaitMs = lumtar::firmware::UfwUpdater::kVerdictWaitMs;

hidStructInfoAll record(const char *family, const char *code, const char *customer, const char *model,
                        const char *version, int connectType = 0)
{
    hidStructInfoAll r = {};
    lumtarCopyField(r.chipFamily, family);
    lumtarCopyField(r.chipCode, code);
    lumtarCopyField(r.customerCode, customer);
    lumtarCopyField(r.hidModel, model);
    lumtarCopyField(r.firmwareVersion, version);
    r.connectType = connectType;
    return r;
}

QByteArray zone(const QByteArray &infoString, int offset)
{
    QByteArray head(offset, '\xff');
    return head + infoString + QByteArray(50, '\0');
}

int countOf(const std::string &path, uint8_t command)
{
    int n = 0;
    for (const auto &r : SimController::instance().receivedReports(path))
        n += r[1] == command ? 1 : 0;
    return n;
}

// Scripted entry points of the firmware library for the drive search.
struct FakeLibrary
{
    static int foundOn;       // letter of the keyboard, 0: none
    static int searchError;   // returned on letter 'B' instead of -5, 0: none
    static int writeResult;
    static QList<int> asked;
    static QList<int> written;

    static int load(const unsigned char *, int) { return 0; }
    static int query(int letter, char *, int, char *, int)
    {
        asked << letter;
        if (letter == foundOn)
            return JL_OK;
        if (searchError && letter == 'B')
            return searchError;
        return JL_ERR_NOT_THIS_DRIVE;
    }
    static int upgrade(int letter, int, int, JL_progress_t progress)
    {
        written << letter;
        for (int p = 0; p <= 100; p += 25)
            progress(p);
        return writeResult;
    }
    static void reset(int found, int error = 0, int result = 0)
    {
        foundOn = found;
        searchError = error;
        writeResult = result;
        asked.clear();
        written.clear();
    }
};

// A write through the volume cut before its verdict: the volume goes once
// the share reported reached atPercent (90: the image lay there whole).
struct CutVolume
{
    static std::string folder;
    static int atPercent;
    static int upgrade(int, int, int, JL_progress_t progress)
    {
        progress(0);
        progress(atPercent);
        SimController::instance().unplug(folder);
        return JL_ERR_VANISHED;
    }
};
std::string CutVolume::folder;
int CutVolume::atPercent = 40;

long long steadyUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The firmware library's cancel, timed: when it was first asked to end the
// writes (0: not yet).
struct TimedCancel
{
    static JL_cancelUpgrade_t library;
    static std::atomic<long long> firstUs;
    static int cancel()
    {
        long long none = 0;
        firstUs.compare_exchange_strong(none, steadyUs());
        return library ? library() : 0;
    }
};
JL_cancelUpgrade_t TimedCancel::library = nullptr;
std::atomic<long long> TimedCancel::firstUs{0};

int FakeLibrary::foundOn = 0;
int FakeLibrary::searchError = 0;
int FakeLibrary::writeResult = 0;
QList<int> FakeLibrary::asked;
QList<int> FakeLibrary::written;

// A step of the window timed against its control, the same step in a window
// of the same start with nothing written: a step that waited for the write
// would take at least what was left of it more. The figures go to the log
// either way.
bool withinControl(const char *step, qint64 ms, qint64 controlMs, qint64 restMs)
{
    qInfo("the %s took %lld ms, the control %lld ms; the rest of the write at least %lld ms", step,
          static_cast<long long>(ms), static_cast<long long>(controlMs), static_cast<long long>(restMs));
    return ms <= controlMs + restMs / 2;
}

// The window's end, timed by its own time (OwnTime): what it took less what
// the machine kept its thread, and the threads it ends, waiting for a
// processor. writer: a firmware write's thread the end joins as well.
void endWindowTimed(std::unique_ptr<DMainWidget> &window, OwnTime *time, QThread *writer = nullptr)
{
    for (DDeviceKeyboardLink *link : window->devicePage()->roster()->links())
        time->endsThread(link->hidInterface());
    time->endsThread(writer);
    time->start();
    window.reset();
    time->stop();
}

} // namespace

class tst_FirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void infoStringRules_data();
    void infoStringRules();
    void fileNameByFamilyAndConnection();
    void libraryErrorTexts();
    void checkListsTheNewerImages();
    void automaticCheckOpensTheWindowLater();
    void updatesEachFamily_data();
    void updatesEachFamily();
    void retries_data();
    void retries();
    void newUpdateResetsTheRetries();
    void noBootloaderFailsAfterTheWait();
    void unpluggedMidWriteThenPluggedBack();
    void damagedOnTheWayLeavesTheFirmware();
    void anotherModelsBootloaderIsNeverWritten();
    void arrivalAtTheWaitsEndIsLookedAt_data();
    void arrivalAtTheWaitsEndIsLookedAt();
    void bootloaderArrivingDuringAnAttemptIsWritten();
    void arrivalWithNothingPendingOpensTheCheck();
    void twoBootloadersAtOnce();
    void windowClosedMidWrite();
    void quitMidWrite();
    void ufwWriteNeitherBlocksTheCheckNorTheQuit();
    void driveSearch_data();
    void driveSearch();
    void nullEntryPoints();
    void leftInUpdateModeIsFinished_data();
    void leftInUpdateModeIsFinished();
    void startCheckOffersAKeyboardInUpdateMode();
    void stuckAndListedOfOneModel_data();
    void stuckAndListedOfOneModel();
    void goneAfterVerifiedEndsInSuccess_data();
    void goneAfterVerifiedEndsInSuccess();
    void quitWhileBootloadersAreAsked_data();
    void quitWhileBootloadersAreAsked();
    void anotherOfTheModelBackMeanwhile_data();
    void anotherOfTheModelBackMeanwhile();
    void updateModeRowCutThenAnotherPlugged_data();
    void updateModeRowCutThenAnotherPlugged();
    void oneRowWhenTwoScansFindIt();
    void retryAfterNoVerdictSeesTheKeyboardBack();
    void pressedAgainAfterNothingWasWritten_data();
    void pressedAgainAfterNothingWasWritten();
    void partsRunEveryFunctionOnce();

private:
    // The window with the keyboards of these models, after the first
    // enumeration, without the automatic check.
    DMainWidget *startWindow(const QStringList &models);
    DUpdateFirmwareDia *openUpdateWindow();
    // The check with its scan for keyboards in their update mode, to its end.
    DUpdateFirmwareDia *checkAndScan();
    UpdateFirmwareInfoItem *updateModeRow(DUpdateFirmwareDia *dialog, const QString &model);
    // An update window of no candidates, as if the window were open.
    DUpdateFirmwareDia *bareUpdateWindow(DMainWidget *w);
    UpdateFirmwareInfoItem *rowOf(DUpdateFirmwareDia *dialog, const QString &model);
    // Presses a row's button and waits for the window's verdict: 1 success, 0 failure, -1 none.
    int pressAndWait(DUpdateFirmwareDia *dialog, UpdateFirmwareInfoItem *row);
    // The wait of the bootloader update runs out now: for a row whose
    // events all came while the wait was as long as the shared limit.
    static void runOutWait(DMainWidget *w);
    QString listedVersion(const QString &model);
    // The version of the keyboard listed with this serial number; empty when none is.
    QString listedVersionOf(const QString &serial);
    std::string pathOf(const QString &model);

    TempHome m_home;
    std::unique_ptr<DMainWidget> m_window;
};

void tst_FirmwareUpdate::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(SimMainWindow::initialise());
}

void tst_FirmwareUpdate::cleanup()
{
    CheckHeldWindow::close(m_window);
}

DMainWidget *tst_FirmwareUpdate::startWindow(const QStringList &models)
{
    return CheckHeldWindow::start(m_window, models);
}

DUpdateFirmwareDia *tst_FirmwareUpdate::openUpdateWindow()
{
    if (!m_window->checkUpgradeableDevices(true))
        return nullptr;
    return m_window->updateFirmwareDia();
}

DUpdateFirmwareDia *tst_FirmwareUpdate::checkAndScan()
{
    m_window->checkUpgradeableDevices(true);
    EventWait::until([this] { return !m_window->m_updateModeScan->isRunning(); }, "the update-mode scan's end",
                     LUMTAR_EVENT_WAIT_HERE);
    return m_window->updateFirmwareDia();
}

UpdateFirmwareInfoItem *tst_FirmwareUpdate::updateModeRow(DUpdateFirmwareDia *dialog, const QString &model)
{
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidName() == model && row->isInUpdateMode())
            return row;
    return nullptr;
}

DUpdateFirmwareDia *tst_FirmwareUpdate::bareUpdateWindow(DMainWidget *w)
{
    auto *dialog = new DUpdateFirmwareDia(w);
    w->m_firmwareWindow->m_dialog = dialog;
    return dialog;
}

UpdateFirmwareInfoItem *tst_FirmwareUpdate::rowOf(DUpdateFirmwareDia *dialog, const QString &model)
{
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidName() == model)
            return row;
    return nullptr;
}

int tst_FirmwareUpdate::pressAndWait(DUpdateFirmwareDia *dialog, UpdateFirmwareInfoItem *row)
{
    return pressUpdateAndWait(dialog, row);
}

void tst_FirmwareUpdate::runOutWait(DMainWidget *w)
{
    w->m_bootloaderUpdate->setWaitMs(0);
    w->m_bootloaderUpdate->restartWait();
}

QString tst_FirmwareUpdate::listedVersion(const QString &model)
{
    return listedModelVersion(m_window->devicePage(), model);
}

QString tst_FirmwareUpdate::listedVersionOf(const QString &serial)
{
    for (const ListedKeyboard &k : m_window->listedKeyboards())
        if (!serial.isEmpty() && k.serial == serial)
            return k.version;
    return QString();
}

std::string tst_FirmwareUpdate::pathOf(const QString &model)
{
    for (const std::string &p : SimController::instance().paths())
        if (QString::fromStdString(SimController::instance().state(p).model) == model)
            return p;
    return {};
}

void tst_FirmwareUpdate::infoStringRules_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("offered");
    QTest::newRow("newer") << QByteArray("AB,01,KB,CD,M1,V1.00.07") << "V1.00.06" << true;
    QTest::newRow("equal") << QByteArray("AB,01,KB,CD,M1,V1.00.06") << "V1.00.06" << false;
    QTest::newRow("older") << QByteArray("AB,01,KB,CD,M1,V1.00.05") << "V1.00.06" << false;
    QTest::newRow("versions differ in case only") << QByteArray("AB,01,KB,CD,M1,v1.00.06") << "V1.00.06" << false;
    QTest::newRow("identity in other case") << QByteArray("ab,01,kb,cd,m1,V1.00.07") << "V1.00.06" << true;
    QTest::newRow("text, not numbers") << QByteArray("AB,01,KB,CD,M1,V1_10_05") << "V1.99.99" << true;
    QTest::newRow("under six fields") << QByteArray("AB,01,KB,CD,M1") << "V1.00.06" << false;
    QTest::newRow("another class") << QByteArray("AB,01,MS,CD,M1,V1.00.07") << "V1.00.06" << true;
    QTest::newRow("chip family off") << QByteArray("AX,01,KB,CD,M1,V1.00.07") << "V1.00.06" << false;
    QTest::newRow("two-digit code off") << QByteArray("AB,02,KB,CD,M1,V1.00.07") << "V1.00.06" << false;
    QTest::newRow("customer off") << QByteArray("AB,01,KB,CX,M1,V1.00.07") << "V1.00.06" << false;
    QTest::newRow("model off") << QByteArray("AB,01,KB,CD,M2,V1.00.07") << "V1.00.06" << false;
    QTest::newRow("nothing there") << QByteArray() << "" << false;
}

void tst_FirmwareUpdate::infoStringRules()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, version);
    QFETCH(bool, offered);
    FirmwareFamilyStu family = {};
    family.format = LUMTAR_IMAGE_BIN;
    family.infoOffset = 100;
    family.imageSize = 4096;
    QString found = QStringLiteral("untouched");
    const bool matched = FirmwareImageCheck::infoStringMatches(
        zone(info, 100), family, record("AB", "01", "CD", "M1", version.toLatin1().constData()), &found);
    QCOMPARE(matched, offered);
    QCOMPARE(found, offered ? QString::fromLatin1(info.split(',').value(5)) : QStringLiteral("untouched"));
    // A file shorter than the info string's place offers nothing.
    QVERIFY(!FirmwareImageCheck::infoStringMatches(QByteArray(50, 'x'), family, record("AB", "01", "CD", "M1", ""),
                                                   nullptr));
}

void tst_FirmwareUpdate::fileNameByFamilyAndConnection()
{
    FirmwareFamilyStu family;
    QVERIFY(FirmwareImageCheck::familyOf(QStringLiteral("LT108HE"), &family));
    QCOMPARE(FirmwareImageCheck::imageFileName(family, 0), QStringLiteral("LT108HE.bin"));
    QCOMPARE(FirmwareImageCheck::imageFileName(family, 1), QStringLiteral("LT108HE_Dongle.bin"));
    QVERIFY(FirmwareImageCheck::familyOf(QStringLiteral("LT104RGB"), &family));
    // The 256 KB family uses one file whatever the connection, for the check and the write.
    QCOMPARE(FirmwareImageCheck::imageFileName(family, 1), QStringLiteral("LT104RGB.bin"));
    QVERIFY(FirmwareImageCheck::familyOf(QStringLiteral("LT68HE"), &family));
    QCOMPARE(FirmwareImageCheck::imageFileName(family, 1), QStringLiteral("LT68HE_Dongle.ufw"));
    QVERIFY(!FirmwareImageCheck::familyOf(QStringLiteral("lt108he"), &family));
}

void tst_FirmwareUpdate::libraryErrorTexts()
{
    for (int code : {0, -3, -5, -6, -9, -10, -18, -20, -21, -22, -23, -24, -25, -26})
        QCOMPARE(FirmwareImageCheck::libraryErrorText(code, false), QStringLiteral("Error %1").arg(code));
    for (int code : {-1, -2, -4, -7, -11, -19, -27, 5, 100})
        QCOMPARE(FirmwareImageCheck::libraryErrorText(code, false), QStringLiteral("Error -1"));
    QCOMPARE(FirmwareImageCheck::libraryErrorText(-10, true), QStringLiteral("Error -1"));
    QCOMPARE(FirmwareImageCheck::libraryErrorText(-5, true), QStringLiteral("Error -5"));
}

void tst_FirmwareUpdate::checkListsTheNewerImages()
{
    DMainWidget *w = startWindow({"LT104RGB", "LT68HE", "LT108HE"});
    QVERIFY(w);
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(w->m_isShowUpgradeNow);
    // In the order of the device paths.
    QStringList models;
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        models << row->hidName();
    QCOMPARE(models, QStringList({"LT108HE", "LT68HE", "LT104RGB"}));
    QStringList versions;
    for (const hidStructInfoAll &r : w->m_upgradeableHidList)
        versions << QString::fromLatin1(r.newFirmwareVersion);
    QCOMPARE(versions, QStringList({"V1.00.07", "V104", "V2.01.01"}));
    // A second check does not open a second window.
    QVERIFY(w->checkUpgradeableDevices(true));
    QCOMPARE(w->findChildren<DUpdateFirmwareDia *>().size(), 1);

    // A keyboard as new as its image is no candidate.
    const std::string rgb = pathOf("LT104RGB");
    hidStructInfoAll same = w->devicePage()->deviceInfoMap().value(QString::fromStdString(rgb));
    lumtarCopyField(same.firmwareVersion, "V2.01.01");
    QVERIFY(!w->selectFirmwareImage(same));
    lumtarCopyField(same.hidModel, "LT999");
    QVERIFY(!w->selectFirmwareImage(same));
}

void tst_FirmwareUpdate::automaticCheckOpensTheWindowLater()
{
    SimController::instance().plug("LT104RGB");
    m_window.reset(new DMainWidget);
    m_window->show();
    QVERIFY(DevicePageProbe(m_window->devicePage()).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    if (!DDataManager::getInstance()->isVersionChanged())
        QSKIP("the program version was stored before");
    LUMTAR_TRY_VERIFY(m_window->updateFirmwareDia());
    QVERIFY(!m_window->m_isShowUpgradeNow);
    QVERIFY(m_window->m_firmwareWindow->overlay() && m_window->m_firmwareWindow->overlay()->isVisible());
    QCOMPARE(m_window->updateFirmwareDia()->rows().size(), 1);
}

void tst_FirmwareUpdate::updatesEachFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    // How long the window is held up between the press and the update's
    // start, as a busy desktop may: longer than the keyboard takes to restart.
    QTest::addColumn<int>("busyMs");
    QTest::newRow("512 KB .bin by its bootloader") << "LT108HE" << "V1.00.07" << 0;
    QTest::newRow("512 KB .bin on the receiver") << "LT108HE@receiver" << "V1.00.07" << 0;
    QTest::newRow("256 KB .bin by its bootloader") << "LT104RGB" << "V2.01.01" << 0;
    QTest::newRow(".ufw by its update volume") << "LT68HE" << "V104" << 0;
    QTest::newRow("512 KB .bin, the window slow to start the update") << "LT108HE" << "V1.00.07"
                                                                       << 4 * SimBus::kRestartMs;
    QTest::newRow(".ufw, the window slow to start the update") << "LT68HE" << "V104" << 4 * SimBus::kRestartMs;
}

void tst_FirmwareUpdate::updatesEachFamily()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(int, busyMs);
    const QString name = model.section('@', 0, 0);
    DMainWidget *w = startWindow({model});
    QVERIFY(w);
    const std::string before = pathOf(name);
    if (model.contains('@'))
        SimController::instance().setReceiverLink(before, true);
    const std::string serial = SimController::instance().state(before).serialNumber;
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QVERIFY(dialog);
    if (busyMs > 0) {
        // Held up in the same call that goes on to start the update: a
        // keyboard told to restart before it would be back by then.
        QVERIFY(QObject::disconnect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, w,
                                    &DMainWidget::onStartHidUpgrade));
        connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, w, [busyMs] { QThread::msleep(busyMs); });
        connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, w, &DMainWidget::onStartHidUpgrade);
    }
    UpdateFirmwareInfoItem *row = rowOf(dialog, name);
    QVERIFY(row);
    QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    QCOMPARE(pressAndWait(dialog, row), 1);
    // Progress rose to the end.
    QVERIFY(progress.size() >= 2);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).at(0).toInt() > progress.at(i - 1).at(0).toInt());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    // The keyboard comes back, listed with the new version and its own serial number.
    LUMTAR_TRY_COMPARE(listedVersion(name), version);
    QCOMPARE(SimController::instance().state(pathOf(name)).serialNumber, serial);
}

void tst_FirmwareUpdate::retries_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("attempts");
    QTest::newRow("fail, fail, success") << 2 << 1 << 3;
    QTest::newRow("four failures, one report") << -1 << 0 << 4;
}

void tst_FirmwareUpdate::retries()
{
    QFETCH(int, refusals);
    QFETCH(int, outcome);
    QFETCH(int, attempts);
    QVERIFY(startWindow({"LT104RGB"}));
    SimFaults faults;
    faults.refuseImages = refusals; // kept by the keyboard into its bootloader
    QVERIFY(SimController::instance().setFaults(pathOf("LT104RGB"), faults));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QSignalSpy failures(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QSignalSpy successes(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QCOMPARE(pressAndWait(dialog, rowOf(dialog, "LT104RGB")), outcome);
    QTest::qWait(500);
    QCOMPARE(failures.size(), 1 - outcome);
    QCOMPARE(successes.size(), outcome);
    if (!outcome) {
        // Each attempt asked once and began once, and was refused.
        const std::string boot = SimController::instance().bootloaderPaths().front();
        QCOMPARE(countOf(boot, 0x41), attempts);
    }
}

void tst_FirmwareUpdate::newUpdateResetsTheRetries()
{
    QVERIFY(startWindow({"LT104RGB"}));
    SimFaults faults;
    faults.refuseImages = 7; // four of the first update, three of the second
    QVERIFY(SimController::instance().setFaults(pathOf("LT104RGB"), faults));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    UpdateFirmwareInfoItem *row = rowOf(dialog, "LT104RGB");
    QCOMPARE(pressAndWait(dialog, row), 0);
    // The keyboard waits in its bootloader; the same row starts again and
    // has its four attempts anew.
    QCOMPARE(pressAndWait(dialog, row), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT104RGB"), QStringLiteral("V2.01.01"));
}

void tst_FirmwareUpdate::noBootloaderFailsAfterTheWait()
{
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    w->m_bootloaderUpdate->setWaitMs(1500);
    auto *dialog = bareUpdateWindow(w);
    QSignalSpy failures(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QElapsedTimer t;
    t.start();
    w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT104RGB"), 0);
    QVERIFY(w->m_bootloaderUpdate->isPending());
    LUMTAR_TRY_COMPARE(failures.size(), 1);
    QVERIFY(t.elapsed() >= 1400);
    QVERIFY(!w->m_bootloaderUpdate->isPending());
}

void tst_FirmwareUpdate::unpluggedMidWriteThenPluggedBack()
{
    DMainWidget *w = startWindow({"LT108HE"});
    QVERIFY(w);
    const std::string keyboard = pathOf("LT108HE");
    // Its bootloader is the same device under the bootloader's ids.
    const std::string boot = "hid#vid_0416&pid_3f00&mi_00#" + keyboard.substr(keyboard.find("#sim/") + 1);
    SimFaults faults;
    faults.vanishAfterImageBytes = 200000;
    QVERIFY(SimController::instance().setFaults(keyboard, faults));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    UpdateFirmwareInfoItem *row = rowOf(dialog, "LT108HE");
    QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    // Only its arrival ends the wait for the bootloader; once the write has
    // begun, the wait for its return after the cut (it stays unplugged) is
    // made short: that wait starts only after the cut, so it runs out
    // whatever the machine's load.
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    auto shortWait = std::make_shared<QMetaObject::Connection>();
    *shortWait = connect(dialog, &DUpdateFirmwareDia::sigUpgradeProgress, this, [w, shortWait] {
        w->m_bootloaderUpdate->setWaitMs(2000);
        disconnect(*shortWait);
    });
    QCOMPARE(pressAndWait(dialog, row), 0);
    QVERIFY(!progress.isEmpty());
    QVERIFY(SimController::instance().bootloaderPaths().empty());

    // Plugged back it is still the bootloader. The same row finishes: the
    // keyboard is not listed, so no report goes out, and the bootloader
    // there is written at once.
    QCOMPARE(SimController::instance().replug(boot), boot);
    QVERIFY(!SimController::instance().state(boot).validImage);
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    QCOMPARE(pressAndWait(dialog, row), 1);
    LUMTAR_TRY_COMPARE(listedVersion("LT108HE"), QStringLiteral("V1.00.07"));
}

void tst_FirmwareUpdate::damagedOnTheWayLeavesTheFirmware()
{
    QVERIFY(startWindow({"LT108HE"}));
    SimFaults faults;
    faults.corruptBlock = 5000; // every attempt
    QVERIFY(SimController::instance().setFaults(pathOf("LT108HE"), faults));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    // Every attempt writes the whole image before it is found damaged.
    QCOMPARE(pressAndWait(dialog, rowOf(dialog, "LT108HE")), 0);
    const std::string boot = SimController::instance().bootloaderPaths().front();
    const auto state = SimController::instance().state(boot);
    QCOMPARE(QString::fromStdString(state.firmwareVersion), QStringLiteral("V1.00.06"));
    QCOMPARE(state.imagesWritten, 0);
    QVERIFY(!state.validImage); // waiting, recoverable, in its bootloader
}

void tst_FirmwareUpdate::anotherModelsBootloaderIsNeverWritten()
{
    // Only another model's bootloader arrives: the update fails after its
    // wait and that bootloader is only asked who it is.
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    auto *dialog = bareUpdateWindow(w);
    QSignalSpy failures(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT104RGB"), 0);
    const std::string other = SimController::instance().plugInUpdateMode("LT108HE");
    LUMTAR_TRY_VERIFY(countOf(other, 0x40) >= 1 && !w->m_bootloaderUpdate->isWriting());
    QVERIFY(failures.isEmpty());
    // Asked, and left alone: the wait runs out now.
    runOutWait(w);
    LUMTAR_TRY_COMPARE(failures.size(), 1);
    QCOMPARE(countOf(other, 0x41), 0);
    QCOMPARE(SimController::instance().state(other).imagesWritten, 0);
}

void tst_FirmwareUpdate::arrivalAtTheWaitsEndIsLookedAt_data()
{
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<int>("outcome");
    QTest::newRow("its own bootloader: written") << "LT104RGB" << 1;
    QTest::newRow("another model's: asked, then the failure") << "LT108HE" << 0;
}

void tst_FirmwareUpdate::arrivalAtTheWaitsEndIsLookedAt()
{
    // A bootloader arrives in the wait's last moments, or a busy window hears
    // of it late, in the same turn as the wait's end: the attempt at it gives
    // the verdict, not the wait.
    QFETCH(QString, arriving);
    QFETCH(int, outcome);
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    BootloaderUpdate *update = w->m_bootloaderUpdate;
    update->setWaitMs(EventWait::limitMs());
    auto *dialog = bareUpdateWindow(w);
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT104RGB"), 0);
    // The attempt made at the start found none.
    LUMTAR_TRY_VERIFY(!update->isWriting());
    const std::string boot = SimController::instance().plugInUpdateMode(arriving.toStdString());
    QVERIFY(!boot.empty());
    // Heard now, and the wait ends before the bootloader has settled.
    QVERIFY(update->onBootloaderArrived(QString::fromStdString(boot)));
    update->m_waitTimer->start(0);
    LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
    QCOMPARE(success.size(), outcome);
    QCOMPARE(failure.size(), 1 - outcome);
    if (outcome) {
        // Written, it restarted as its keyboard.
        LUMTAR_TRY_VERIFY(!pathOf("LT104RGB").empty());
    } else {
        // Asked who it is before the failure, and left alone.
        QVERIFY(countOf(boot, 0x40) >= 1);
        QCOMPARE(countOf(boot, 0x41), 0);
    }
}

void tst_FirmwareUpdate::bootloaderArrivingDuringAnAttemptIsWritten()
{
    // Bootloaders that arrive once the update began are asked who they
    // are; they never answer, each holding the attempt for the
    // bootloader's second. The update's own bootloader arrives while that
    // attempt runs, after it looked: it is written once the attempt ended
    // with nothing written.
    auto &sim = SimController::instance();
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    auto *dialog = bareUpdateWindow(w);
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT104RGB"), 0);
    QVERIFY(w->m_bootloaderUpdate->isWriting());
    // The first attempt found none. They are silent before the attempt that
    // looks at them, 600 ms after they came.
    LUMTAR_TRY_VERIFY(!w->m_bootloaderUpdate->isWriting());
    SimFaults silent;
    silent.silentAfterReports = 0;
    std::vector<std::string> silentOnes;
    for (int i = 0; i < 3; ++i) {
        silentOnes.push_back(sim.plugInUpdateMode("LT108HE"));
        QVERIFY(sim.setFaults(silentOnes.back(), silent));
    }
    LUMTAR_TRY_VERIFY(countOf(silentOnes.front(), 0x40) >= 1);
    QVERIFY(!sim.plugInUpdateMode("LT104RGB").empty());
    LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
    QCOMPARE(success.size(), 1);
    QVERIFY(failure.isEmpty());
    // Written, it restarted as its keyboard.
    LUMTAR_TRY_VERIFY(!pathOf("LT104RGB").empty());
    for (const std::string &b : silentOnes)
        QCOMPARE(countOf(b, 0x41), 0);
}

void tst_FirmwareUpdate::arrivalWithNothingPendingOpensTheCheck()
{
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    LogCapture log;
    const std::string boot = SimController::instance().plugInUpdateMode("LT104RGB");
    LUMTAR_TRY_VERIFY(log.countContaining(QStringLiteral("arrived while no update waits for it: the check looks")) >= 1);
    // The check offers it, asked who it is and not written.
    LUMTAR_TRY_VERIFY(w->updateFirmwareDia());
    DUpdateFirmwareDia *dialog = w->updateFirmwareDia();
    QVERIFY(updateModeRow(dialog, "LT104RGB"));
    QCOMPARE(dialog->rows().size(), 1);
    QCOMPARE(countOf(boot, 0x40), 1);
    QCOMPARE(countOf(boot, 0x41), 0);
    // With the window open and no update started in it, a further arrival
    // gets its row below, asked who it is and not written.
    UpdateFirmwareInfoItem *first = dialog->rows().first();
    const std::string second = SimController::instance().plugInUpdateMode("LT108HE");
    LUMTAR_TRY_VERIFY(updateModeRow(dialog, "LT108HE"));
    QCOMPARE(dialog->rows().size(), 2);
    QCOMPARE(dialog->rows().first(), first);
    QCOMPARE(countOf(second, 0x40), 1);
    QCOMPARE(countOf(second, 0x41), 0);
    QCOMPARE(countOf(boot, 0x41), 0);
}

void tst_FirmwareUpdate::twoBootloadersAtOnce()
{
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    // Another model's bootloader comes first in the list, and is left alone.
    const std::string other = SimController::instance().plugInUpdateMode("LT108HE");
    const std::string mine = SimController::instance().plugInUpdateMode("LT104RGB");
    // Nothing waits for them: the check opens by itself and offers both.
    LUMTAR_TRY_VERIFY(w->updateFirmwareDia());
    DUpdateFirmwareDia *dialog = w->updateFirmwareDia();
    QCOMPARE(dialog->rows().size(), 2);
    QCOMPARE(pressAndWait(dialog, updateModeRow(dialog, "LT104RGB")), 1);
    QCOMPARE(countOf(other, 0x40), 1); // asked who it is by the check
    QCOMPARE(countOf(other, 0x41), 0); // never written
    QVERIFY(!SimController::instance().state(other).validImage);
    LUMTAR_TRY_VERIFY(!pathOf("LT104RGB").empty());
    Q_UNUSED(mine);
}

void tst_FirmwareUpdate::windowClosedMidWrite()
{
    DMainWidget *w = startWindow({"LT108HE"});
    QVERIFY(w);
    SimFaults slow;
    slow.replyDelayMs = 5;
    QVERIFY(SimController::instance().setFaults(pathOf("LT108HE"), slow));
    QPointer<DUpdateFirmwareDia> dialog = openUpdateWindow();
    QSignalSpy progress(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress);
    QTest::mouseClick(rowOf(dialog, "LT108HE")->findChild<QPushButton *>(QStringLiteral("pushButton_Update")),
                      Qt::LeftButton);
    LUMTAR_TRY_VERIFY(progress.size() > 2);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(!dialog);
    QVERIFY(!w->updateFirmwareDia());
    // The write goes on; its result is dropped.
    LUMTAR_TRY_COMPARE(listedVersion("LT108HE"), QStringLiteral("V1.00.07"));
    QVERIFY(!w->m_bootloaderUpdate->isPending());
}

void tst_FirmwareUpdate::quitMidWrite()
{
    namespace boot = lumtar::firmware::boot;
    auto &sim = SimController::instance();
    // The control: the window of the same start quit with nothing under way
    // (the slowest of three, as one quit may be lucky on a busy machine).
    qint64 controlMs = 0;
    for (int sample = 0; sample < 3; ++sample) {
        QVERIFY(startWindow({"LT108HE"}));
        QElapsedTimer c;
        c.start();
        m_window.reset();
        controlMs = std::max(controlMs, c.elapsed());
        cleanup();
    }
    DMainWidget *w = startWindow({"LT108HE"});
    QVERIFY(w);
    // Every answer of the bootloader comes this late: the write, paced by
    // its acknowledgements, takes many seconds.
    constexpr int kReplyMs = 100;
    SimFaults slow;
    slow.replyDelayMs = kReplyMs;
    QVERIFY(sim.setFaults(pathOf("LT108HE"), slow));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    QTest::mouseClick(rowOf(dialog, "LT108HE")->findChild<QPushButton *>(QStringLiteral("pushButton_Update")),
                      Qt::LeftButton);
    LUMTAR_TRY_VERIFY(progress.size() > 2);
    QVERIFY(w->m_bootloaderUpdate->isWriting());
    QCOMPARE(sim.bootloaderPaths().size(), size_t(1));
    const std::string bootloader = sim.bootloaderPaths().front();
    // What is left of the write: no more than a window of blocks goes ahead
    // of the last acknowledgement, and each comes kReplyMs after its block,
    // so a quit that waited for the write would take at least restMs more
    // than the control (a window is allowed for the blocks that go on
    // arriving until the quit).
    uint32_t blocks = 0;
    uint32_t received = 0;
    for (const auto &report : sim.receivedReports(bootloader)) {
        boot::Request q;
        if (!boot::decodeRequest(report.data(), report.size(), &q))
            continue;
        if (q.command == boot::Command::Begin) {
            blocks = boot::blockCount(q.imageSize);
            received = 0;
        } else if (q.command == boot::Command::Block) {
            ++received;
        }
    }
    QVERIFY2(blocks > received + 4 * boot::kWindow, qPrintable(QStringLiteral("%1 of %2").arg(received).arg(blocks)));
    const qint64 restMs = qint64((blocks - received) / boot::kWindow - 2) * kReplyMs;
    QElapsedTimer t;
    t.start();
    m_window.reset(); // the window goes: the write ends at a block and its thread is joined
    QVERIFY2(withinControl("close", t.elapsed(), controlMs, restMs), "the close waited for the write");
    // The keyboard waits, recoverable, in its bootloader.
    QCOMPARE(sim.bootloaderPaths(), std::vector<std::string>{bootloader});
    QVERIFY(!sim.state(bootloader).validImage);
}

void tst_FirmwareUpdate::ufwWriteNeitherBlocksTheCheckNorTheQuit()
{
    hidStructInfoAll another = {};
    lumtarCopyField(another.hidModel, "LT68HE");
    lumtarCopyField(another.firmwareVersion, "V100");
    // The check of the running window and a check by a checker that has
    // examined nothing yet, as below.
    auto check = [&another](DMainWidget *w) {
        w->checkUpgradeableDevices(false);
        FirmwareUpgradeCheck fresh(&w->m_ufwLibrary);
        QString version;
        return fresh.selectFirmwareImage(another, &version);
    };
    // The controls: in windows of the same start with nothing written, the
    // same check (which there examines the image as well) and the quit; the
    // slowest of three, as one may be lucky on a busy machine. The quit is
    // judged by its own time (OwnTime), so what a machine busy with other
    // work keeps its threads waiting is not counted, in the control nor in
    // the quit judged.
    qint64 checkControlMs = 0;
    qint64 quitControlMs = 0;
    qint64 quitOwnControlMs = 0;
    for (int sample = 0; sample < 3; ++sample) {
        DMainWidget *w = startWindow({"LT68HE"});
        QVERIFY(w);
        QElapsedTimer c;
        c.start();
        QVERIFY(check(w));
        checkControlMs = std::max(checkControlMs, c.elapsed());
        OwnTime quitControl;
        endWindowTimed(m_window, &quitControl);
        QVERIFY2(quitControl.ownMs() >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
        quitControlMs = std::max(quitControlMs, quitControl.wallMs());
        quitOwnControlMs = std::max(quitOwnControlMs, quitControl.ownMs());
        cleanup();
    }

    DMainWidget *w = startWindow({"LT68HE"});
    QVERIFY(w);
    SimFaults silent;
    silent.silentAfterReports = 0; // the keyboard never gives its verdict
    QVERIFY(SimController::instance().setFaults(pathOf("LT68HE"), silent));
    QPointer<DUpdateFirmwareDia> dialog = openUpdateWindow();
    QVERIFY(dialog);
    QSignalSpy progress(dialog.data(), &DUpdateFirmwareDia::sigUpgradeProgress);
    QTest::mouseClick(rowOf(dialog, "LT68HE")->findChild<QPushButton *>(QStringLiteral("pushButton_Update")),
                      Qt::LeftButton);
    // The image lies on the volume: the write waits for the verdict, from no
    // later than now until kVerdictWaitMs later. A check or a quit that
    // waited for the write would last what is left of that wait.
    LUMTAR_TRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toInt() == 90);
    QElapsedTimer verdictWait;
    verdictWait.start();
    QVERIFY(w->m_ufwUpdate->isWriting());
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(!dialog);

    // A check now neither waits for the write nor loads another image into
    // the library: what it knows of the carried images it examined before,
    // and an image not examined yet waits for the next check.
    const std::string volume = SimController::instance().updateVolumes().front();
    QFile written(QString::fromStdString(volume) + QStringLiteral("/FIRMWARE.UFW"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray image = written.readAll();
    written.close();
    qint64 restMs = kVerdictWaitMs - verdictWait.elapsed();
    QElapsedTimer t;
    t.start();
    LogCapture log;
    QVERIFY(!check(w));
    const qint64 checkMs = t.elapsed();
    QCOMPARE(log.countContaining(QStringLiteral("not examined while a firmware write runs")), 1);
    QVERIFY(w->m_ufwUpdate->isWriting());
    QVERIFY2(withinControl("check", checkMs, checkControlMs, restMs), "the check waited for the write");
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), image);
    written.close();

    // Quitting ends the write at once rather than at the end of the
    // keyboard's verdict wait: of its own (what the machine kept the
    // window's thread, the I/O thread and the writing thread waiting for a
    // processor not counted) it takes the control's own time and the
    // cancel's interval, from the first request to end the write to the end
    // of the writing thread, and the control once more for what a loaded
    // machine slows besides. A quit that waited before it asked, or after
    // the thread had ended, takes that wait more.
    QPointer<FirmwareWorker> writer = w->m_ufwUpdate->m_worker;
    QVERIFY(writer);
    auto writerEndedUs = std::make_shared<std::atomic<long long>>(0);
    connect(
        writer.data(), &QThread::finished, writer.data(), [writerEndedUs] { *writerEndedUs = steadyUs(); },
        Qt::DirectConnection);
    TimedCancel::library = w->m_ufwLibrary.cancelUpgrade;
    TimedCancel::firstUs = 0;
    w->m_ufwLibrary.cancelUpgrade = &TimedCancel::cancel;
    const long long quitUs = steadyUs();
    OwnTime quit;
    endWindowTimed(m_window, &quit, writer);
    QVERIFY2(quit.ownMs() >= 0, "the kernel tells no run-queue wait (/proc/thread-self/schedstat)");
    QVERIFY2(TimedCancel::firstUs > 0, "the quit never asked the library to end the write");
    QVERIFY2(*writerEndedUs > 0, "the writing thread did not end");
    const qint64 cancelMs = (*writerEndedUs - TimedCancel::firstUs) / 1000;
    const qint64 askedAfterMs = (TimedCancel::firstUs - quitUs) / 1000;
    qInfo("the quit took %s, its own %lld ms; the control %lld ms, its own %lld ms; the write was asked to end"
          " %lld ms into the quit and ended %lld ms later",
          qPrintable(quit.describe()), static_cast<long long>(quit.ownMs()), static_cast<long long>(quitControlMs),
          static_cast<long long>(quitOwnControlMs), static_cast<long long>(askedAfterMs),
          static_cast<long long>(cancelMs));
    // Asking comes early in the quit, whatever the machine's pace: no later
    // than the whole of the control.
    QVERIFY2(askedAfterMs <= quitControlMs, "the quit waited before it asked the write to end");
    QVERIFY2(quit.ownMs() <= 2 * quitOwnControlMs + std::max<qint64>(cancelMs, 0), "the quit waited beyond the cancel");
}

void tst_FirmwareUpdate::driveSearch_data()
{
    QTest::addColumn<int>("foundOn");
    QTest::addColumn<int>("searchError");
    QTest::addColumn<int>("writeResult");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("asked");
    QTest::newRow("found on the third letter") << int('C') << 0 << 0 << true << QString() << 3;
    QTest::newRow("not on any drive") << 0 << 0 << 0 << false
                                      << "JL m_queryDevicePidVid()  csErrorText: \"Error -5\"" << 26;
    QTest::newRow("-10 in the search") << 0 << -10 << 0 << false
                                       << "JL m_queryDevicePidVid()  csErrorText: \"Error -1\"" << 2;
    QTest::newRow("-10 from the write") << int('A') << 0 << -10 << false
                                        << "JL m_upgradeDevice()  csErrorText: \"Error -10\"" << 1;
}

void tst_FirmwareUpdate::driveSearch()
{
    QFETCH(int, foundOn);
    QFETCH(int, searchError);
    QFETCH(int, writeResult);
    QFETCH(bool, success);
    QFETCH(QString, logged);
    QFETCH(int, asked);
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    // Not found: no second search.
    w->m_ufwUpdate->setWaitMs(0);
    w->m_ufwLibrary.loadUfwData = &FakeLibrary::load;
    w->m_ufwLibrary.queryDevicePidVid = &FakeLibrary::query;
    w->m_ufwLibrary.upgradeDevice = &FakeLibrary::upgrade;
    FakeLibrary::reset(foundOn, searchError, writeResult);
    auto *dialog = bareUpdateWindow(w);
    QSignalSpy done(dialog, success ? &DUpdateFirmwareDia::sigUpgradeFirmwareSuc
                                    : &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    LogCapture log;
    w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT68HE"), 0);
    LUMTAR_TRY_COMPARE(done.size(), 1);
    QCOMPARE(FakeLibrary::asked.size(), asked);
    QCOMPARE(FakeLibrary::asked.first(), int('A'));
    if (!logged.isEmpty())
        QVERIFY2(log.countContaining(logged) == 1, qPrintable(log.messages().join('\n')));
    if (success) {
        QCOMPARE(FakeLibrary::written, QList<int>{int('C')});
        LUMTAR_TRY_COMPARE(progress.size(), 5); // 0, 25, 50, 75, 100 of 100
    }
}

void tst_FirmwareUpdate::nullEntryPoints()
{
    DMainWidget *w = startWindow({"LT68HE"});
    QVERIFY(w);
    w->m_ufwLibrary.loadUfwData = nullptr;
    w->m_ufwLibrary.getUfwCrc = nullptr;
    w->m_ufwLibrary.getUfwPidVid = nullptr;
    w->m_ufwLibrary.queryDevicePidVid = nullptr;
    w->m_ufwLibrary.upgradeDevice = nullptr;
    // The .ufw family is never offered, nor written.
    QVERIFY(!w->checkUpgradeableDevices(true));
    auto *dialog = bareUpdateWindow(w);
    QSignalSpy failures(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT68HE"), 0);
    LUMTAR_TRY_COMPARE(failures.size(), 1);
}

void tst_FirmwareUpdate::leftInUpdateModeIsFinished_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("failedFirst");
    QTest::addColumn<QString>("version");
    QTest::newRow("bootloader, the program ended") << "LT108HE" << false << "V1.00.07";
    QTest::newRow("volume, the program ended") << "LT68HE" << false << "V104";
    QTest::newRow("bootloader, failed and its window closed") << "LT104RGB" << true << "V2.01.01";
    QTest::newRow("volume, failed and its window closed") << "LT68HE" << true << "V104";
}

void tst_FirmwareUpdate::leftInUpdateModeIsFinished()
{
    QFETCH(QString, model);
    QFETCH(bool, failedFirst);
    QFETCH(QString, version);
    QVERIFY(startWindow({model}));
    const std::string keyboard = pathOf(model);
    SimFaults refusing;
    refusing.refuseImages = -1;
    if (failedFirst)
        QVERIFY(SimController::instance().setFaults(keyboard, refusing));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QVERIFY(dialog);
    UpdateFirmwareInfoItem *row = rowOf(dialog, model);
    if (failedFirst) {
        QCOMPARE(pressAndWait(dialog, row), 0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
        LUMTAR_TRY_VERIFY(!m_window->updateFirmwareDia());
    } else {
        // Sent into its update mode, and the program ends before it wrote.
        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
        m_window->m_bootloaderUpdate->setHeld(true);
        LUMTAR_TRY_VERIFY(!SimController::instance().bootloaderPaths().empty()
                                     || !SimController::instance().updateVolumes().empty());
    }
    m_window.reset();
    LUMTAR_TRY_VERIFY(
        SimController::instance().bootloaderPaths().size() + SimController::instance().updateVolumes().size() == 1);
    for (const std::string &p : SimController::instance().bootloaderPaths())
        QVERIFY(SimController::instance().setFaults(p, SimFaults()));
    for (const std::string &p : SimController::instance().updateVolumes())
        QVERIFY(SimController::instance().setFaults(p, SimFaults()));

    // The next start offers it, in its update mode, and finishes it.
    QVERIFY(startWindow({}));
    QVERIFY(listedVersion(model).isEmpty());
    dialog = checkAndScan();
    QVERIFY(dialog);
    row = updateModeRow(dialog, model);
    QVERIFY(row);
    QSignalSpy progress(dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    QCOMPARE(pressAndWait(dialog, row), 1);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    LUMTAR_TRY_COMPARE(listedVersion(model), version);
}

void tst_FirmwareUpdate::startCheckOffersAKeyboardInUpdateMode()
{
    SimController::instance().plugInUpdateMode("LT104RGB");
    m_window.reset(new DMainWidget);
    m_window->show();
    QVERIFY(DevicePageProbe(m_window->devicePage()).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // Whether or not the program was updated.
    LUMTAR_TRY_VERIFY(m_window->updateFirmwareDia());
    QVERIFY(updateModeRow(m_window->updateFirmwareDia(), "LT104RGB"));
}

void tst_FirmwareUpdate::stuckAndListedOfOneModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::newRow("bootloader") << "LT104RGB" << "V2.01.01";
    QTest::newRow("volume") << "LT68HE" << "V104";
}

void tst_FirmwareUpdate::stuckAndListedOfOneModel()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    const std::string stuck = SimController::instance().plugInUpdateMode(model.toStdString());
    DMainWidget *w = startWindow({model});
    QVERIFY(w);
    DUpdateFirmwareDia *dialog = checkAndScan();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 2);
    UpdateFirmwareInfoItem *listed = rowOf(dialog, model);
    QVERIFY(!listed->isInUpdateMode());
    QVERIFY(updateModeRow(dialog, model));
    QCOMPARE(pressAndWait(dialog, listed), 1);
    // The listed keyboard was written, the stuck one left as it was.
    LUMTAR_TRY_COMPARE(listedVersion(model), version);
    QVERIFY(!SimController::instance().state(stuck).validImage);
    QCOMPARE(SimController::instance().state(stuck).imagesWritten, 0);
    if (!SimController::instance().bootloaderPaths().empty())
        QCOMPARE(countOf(stuck, 0x41), 0);

    // It is still offered.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(!w->updateFirmwareDia());
    QVERIFY(DevicePageProbe(w->devicePage()).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    dialog = checkAndScan();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 1);
    QVERIFY(updateModeRow(dialog, model));
}

void tst_FirmwareUpdate::goneAfterVerifiedEndsInSuccess_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::newRow("bootloader") << "LT108HE" << "V1.00.07";
    QTest::newRow("volume") << "LT68HE" << "V104";
}

void tst_FirmwareUpdate::goneAfterVerifiedEndsInSuccess()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    DMainWidget *w = startWindow({model});
    QVERIFY(w);
    // Long enough never to end here: the test brings the keyboard back.
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    w->m_ufwUpdate->setWaitMs(EventWait::limitMs());
    const std::string keyboard = pathOf(model);
    SimFaults faults;
    faults.goneAfterVerified = true;
    QVERIFY(SimController::instance().setFaults(keyboard, faults));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(rowOf(dialog, model)->findChild<QPushButton *>(QStringLiteral("pushButton_Update")),
                      Qt::LeftButton);
    // Unplugged after it verified the image, before the program heard it.
    LUMTAR_TRY_VERIFY(w->m_bootloaderUpdate->tracker().isWatching() || w->m_ufwUpdate->tracker().isWatching());
    const QString gone = w->m_bootloaderUpdate->tracker().isWatching() ? w->m_bootloaderUpdate->tracker().named()
                                                                        : w->m_ufwUpdate->tracker().named();
    QVERIFY(!gone.isEmpty());
    QVERIFY(success.isEmpty() && failure.isEmpty());

    // Another keyboard of the model, already on that version, is no end.
    const std::string other = SimController::instance().plug(model.toStdString());
    QVERIFY(SimController::instance().setFirmwareVersion(other, version.toStdString()));
    LUMTAR_TRY_VERIFY(w->devicePage()->deviceInfoMap().contains(QString::fromStdString(other)));
    QVERIFY(DevicePageProbe(w->devicePage()).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    QTest::qWait(200);
    QVERIFY(success.isEmpty() && failure.isEmpty());

    // Plugged back, it is the keyboard with the image's version: done.
    QVERIFY(!SimController::instance().replug(gone.toStdString()).empty());
    LUMTAR_TRY_COMPARE(success.size(), 1);
    QVERIFY(failure.isEmpty());
    QCOMPARE(QString::fromStdString(SimController::instance().state(keyboard).firmwareVersion), version);
}

void tst_FirmwareUpdate::quitWhileBootloadersAreAsked_data()
{
    // How many of the silent bootloaders had been asked who they are when the
    // window goes; byWrite: asked by an update's write (one bootloader)
    // rather than by the check's scan (two).
    QTest::addColumn<int>("askedBeforeQuit");
    QTest::addColumn<bool>("byWrite");
    QTest::newRow("two silent bootloaders, quit while the first is asked") << 1 << false;
    QTest::newRow("two silent bootloaders, quit while the second is asked") << 2 << false;
    QTest::newRow("a write asks a silent bootloader, quit while it is asked") << 1 << true;
}

void tst_FirmwareUpdate::quitWhileBootloadersAreAsked()
{
    QFETCH(int, askedBeforeQuit);
    QFETCH(bool, byWrite);
    auto &sim = SimController::instance();
    // Each takes the question and never answers: the update-mode scan, or
    // the write looking for its bootloader, would wait out the second a
    // bootloader has to answer on each in turn.
    SimFaults silent;
    silent.silentAfterReports = 0;
    const auto nowUs = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // The bootloaders of the row, in their update mode.
    const auto plugBootloaders = [&] {
        std::vector<std::string> plugged;
        if (!byWrite)
            plugged.push_back(sim.plugInUpdateMode("LT108HE"));
        plugged.push_back(sim.plugInUpdateMode("LT104RGB"));
        return plugged;
    };
    // The control: the window with the same bootloaders listed quit with
    // nothing under way, taken beside each attempt (the slower of the one
    // before and the one after), as a busy machine's pace changes from one
    // second to the next. -1 when its window's first enumeration did not end.
    const auto controlQuitUs = [&]() -> long long {
        plugBootloaders();
        if (!startWindow({}))
            return -1;
        const long long startUs = nowUs();
        m_window.reset();
        const long long tookUs = nowUs() - startUs;
        cleanup();
        return tookUs;
    };
    // A close that waited out the question would take the control and what
    // was left of the bootloader's second. Only a quit early in the question
    // is judged, so that what is left is well above the margin. A close
    // slower than the margin allows is made again (a loaded machine can hold
    // a close that long now and then); a close that waits every time fails.
    constexpr long long kAnswerLimitUs = 1000 * 1000;
    constexpr long long kJudgedWithinUs = 300 * 1000;
    constexpr long long kMarginUs = 500 * 1000;
    static_assert(kAnswerLimitUs - kJudgedWithinUs > kMarginUs + 100 * 1000,
                  "a close that waits out the question must be beyond the margin");
    constexpr int kSlowClosesFail = 6;
    constexpr int kUnjudgedSkip = 8;
    int slowCloses = 0;
    int unjudged = 0;
    for (int attempt = 1;; ++attempt) {
        const long long controlBeforeUs = controlQuitUs();
        QVERIFY(controlBeforeUs >= 0);
        std::vector<std::string> bootloaders;
        DMainWidget *w = nullptr;
        if (byWrite) {
            w = startWindow({});
            QVERIFY(w);
            bareUpdateWindow(w);
            w->onStartHidUpgrade(QString(), QString(), QStringLiteral("LT104RGB"), 0);
            QVERIFY(w->m_bootloaderUpdate->isPending());
            bootloaders = plugBootloaders();
            QVERIFY(sim.setFaults(bootloaders.front(), silent));
        } else {
            bootloaders = plugBootloaders();
            for (const std::string &b : bootloaders)
                QVERIFY(sim.setFaults(b, silent));
            w = startWindow({});
            QVERIFY(w);
            w->checkUpgradeableDevices(true);
            QVERIFY(w->m_updateModeScan->isRunning());
        }
        const auto asked = [&bootloaders] {
            int n = 0;
            for (const std::string &b : bootloaders)
                n += countOf(b, 0x40) > 0 ? 1 : 0;
            return n;
        };
        // The questions come from a thread of the window's own: from the
        // moment one may come, this thread leaves the window's events alone
        // and only watches, so the quit follows the question at once.
        if (byWrite)
            LUMTAR_TRY_VERIFY(w->m_bootloaderUpdate->isWriting() || asked() >= askedBeforeQuit);
        QElapsedTimer watched;
        watched.start();
        while (asked() < askedBeforeQuit && watched.elapsed() < EventWait::limitMs())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EventWait::record("the question, the window's events left alone", LUMTAR_EVENT_WAIT_HERE, watched.elapsed(),
                          asked() >= askedBeforeQuit);
        QVERIFY(asked() >= askedBeforeQuit);
        const std::string &underWay = bootloaders[askedBeforeQuit - 1];
        LogCapture log;
        const long long quitUs = nowUs();
        m_window.reset(); // the thread that asks is ended and joined
        const long long closeUs = nowUs() - quitUs;
        long long askedUs = 0;
        int questions = 0;
        const auto reports = sim.receivedReports(underWay);
        const auto times = sim.receivedTimes(underWay);
        for (size_t i = 0; i < reports.size() && i < times.size(); ++i) {
            if (reports[i][1] == 0x40) {
                askedUs = times[i];
                ++questions;
            }
        }
        const int askedAtEnd = asked();
        QStringList ends;
        for (const QString &m : log.messages())
            if (m.contains(QString::fromStdString(underWay))
                && (m.contains(QStringLiteral("question ended")) || m.contains(QStringLiteral("did not tell"))))
                ends << m;
        cleanup();
        const long long controlAfterUs = controlQuitUs();
        QVERIFY(controlAfterUs >= 0);
        const long long controlUs = std::max(controlBeforeUs, controlAfterUs);
        const long long intoUs = quitUs - askedUs;
        const QString figures = QStringLiteral("attempt %1: the close took %2 ms, the control %3 ms; the quit came %4 ms "
                                               "into the question")
                                    .arg(attempt)
                                    .arg(closeUs / 1000)
                                    .arg(controlUs / 1000)
                                    .arg(intoUs / 1000);
        qInfo("%s", qPrintable(figures));
        // A loaded machine held this thread well into the question before
        // it quit: what the close would show is too small to see. Or the
        // bootloader was asked more than once: it answered its first
        // question before this thread silenced it (the window asks from a
        // thread of its own), and the quit cut the write's question short.
        if (intoUs >= kJudgedWithinUs || questions > 1) {
            if (questions > 1)
                qInfo("%s: the bootloader was asked %d times, not judged", qPrintable(figures), questions);
            if (++unjudged >= kUnjudgedSkip)
                QSKIP("the machine never let the quit come early in a bootloader's question");
            continue;
        }
        if (closeUs > controlUs + kMarginUs) {
            // Slower than the margin, and possibly by the machine alone:
            // the question may then have ended at its own second as well.
            qWarning("%s: slower than the control and its margin, made again", qPrintable(figures));
            ++slowCloses;
            QVERIFY2(slowCloses < kSlowClosesFail,
                     qPrintable(QStringLiteral("%1 closes took longer than the control and %2 ms; the last: %3")
                                    .arg(slowCloses)
                                    .arg(kMarginUs / 1000)
                                    .arg(figures)));
            continue;
        }
        // The close did not wait: no other bootloader was asked, and the
        // question under way ended as its handle was closed.
        QCOMPARE(askedAtEnd, askedBeforeQuit);
        QVERIFY2(ends.size() == 1 && ends.front().contains(QStringLiteral("question ended on quitting: -6")),
                 qPrintable(ends.join('\n')));
        return;
    }
}

void tst_FirmwareUpdate::anotherOfTheModelBackMeanwhile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("backAfterMs");
    QTest::addColumn<QString>("version");
    // The keyboard list the update looks at still holds B's record from
    // before its update mode while B is not listed anew.
    QTest::addColumn<bool>("listLags");
    // The window is busy from B's write until B is attached again: the end
    // of the write is heard only then, with B's old record still listed.
    QTest::addColumn<bool>("backBeforeTheEndIsHeard");
    // backAfterMs: how long after B left for its update mode A is plugged
    // back; B's bootloader or volume comes only once A was written and is
    // listed again, whatever the time either took.
    QTest::newRow("bootloader, back after 150 ms") << "LT104RGB" << 150 << "V2.01.01" << false << false;
    QTest::newRow("bootloader, back after 1000 ms") << "LT104RGB" << 1000 << "V2.01.01" << false << false;
    QTest::newRow("bootloader behind the receiver") << "LT108HE@receiver" << 150 << "V1.00.07" << false << false;
    QTest::newRow("volume, back after 150 ms") << "LT68HE" << 150 << "V104" << false << false;
    QTest::newRow("volume, back after 1000 ms") << "LT68HE" << 1000 << "V104" << false << false;
    QTest::newRow("bootloader, the list lagging") << "LT104RGB" << 150 << "V2.01.01" << true << false;
    QTest::newRow("volume, the list lagging") << "LT68HE" << 150 << "V104" << true << false;
    QTest::newRow("bootloader, the list lagging, B back before its write's end is heard")
        << "LT104RGB" << 150 << "V2.01.01" << true << true;
    QTest::newRow("volume, the list lagging, B back before its write's end is heard")
        << "LT68HE" << 150 << "V104" << true << true;
}

void tst_FirmwareUpdate::anotherOfTheModelBackMeanwhile()
{
    QFETCH(QString, model);
    QFETCH(int, backAfterMs);
    QFETCH(QString, version);
    QFETCH(bool, listLags);
    QFETCH(bool, backBeforeTheEndIsHeard);
    const QString name = model.section('@', 0, 0);
    const int connectType = model.contains('@') ? 1 : 0;
    auto &sim = SimController::instance();
    // Keyboard A waits in its update mode, unplugged.
    const std::string stuck = sim.plugInUpdateMode(name.toStdString(), connectType);
    QVERIFY(!stuck.empty());
    QVERIFY(sim.unplug(stuck));
    // Keyboard B of the model is listed; sent into its update mode it stays
    // away until the row brings it back.
    DMainWidget *w = startWindow({model});
    QVERIFY(w);
    // Only the row's events end the update's waits.
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    w->m_ufwUpdate->setWaitMs(EventWait::limitMs());
    const std::string keyboard = pathOf(name);
    if (connectType)
        sim.setReceiverLink(keyboard, true);
    SimFaults late;
    late.updateModeDelayMs = -1;
    QVERIFY(sim.setFaults(keyboard, late));
    const QString serial = QString::fromStdString(SimController::instance().state(keyboard).serialNumber);
    LUMTAR_TRY_COMPARE(listedVersionOf(serial).isEmpty(), false);
    if (listLags) {
        ListedKeyboard before;
        for (const ListedKeyboard &k : w->listedKeyboards())
            if (k.serial == serial)
                before = k;
        for (UpdateTargetTracker *tracker : {&w->m_bootloaderUpdate->tracker(), &w->m_ufwUpdate->tracker()})
            tracker->setListedKeyboards([w, before]() {
                QList<ListedKeyboard> listed = w->listedKeyboards();
                for (const ListedKeyboard &k : listed)
                    if (k.path == before.path)
                        return listed;
                return listed << before;
            });
    }
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QVERIFY(dialog);
    QCOMPARE(dialog->rows().size(), 1);
    QStringList versionAtSuccess;
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, dialog,
            [&]() { versionAtSuccess << listedVersionOf(serial); });
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(rowOf(dialog, name)->findChild<QPushButton *>(QStringLiteral("pushButton_Update")),
                      Qt::LeftButton);
    // A is plugged back before B's bootloader or volume is there.
    LUMTAR_TRY_VERIFY(!sim.isPlugged(keyboard));
    QTest::qWait(backAfterMs);
    QVERIFY(!sim.replug(stuck).empty());
    // A, the one new device in its update mode, is written and listed again.
    const auto aListed = [&] {
        for (const ListedKeyboard &k : w->listedKeyboards())
            if (k.model == name && k.serial != serial && k.version == version)
                return true;
        return false;
    };
    LUMTAR_TRY_VERIFY(aListed());
    // Now B's comes.
    QVERIFY(!sim.replug(keyboard).empty());
    if (backBeforeTheEndIsHeard) {
        const bool byVolume = !sim.updateVolumes().empty();
        auto writing = [&] {
            return byVolume ? w->m_ufwUpdate->isWriting() : w->m_bootloaderUpdate->isWriting();
        };
        LUMTAR_TRY_VERIFY(writing() || !success.isEmpty() || !failure.isEmpty());
        QVERIFY2(writing(), "B's write ended before the window could be held");
        // From here the window's events wait: B's write ends and B is
        // attached again as a keyboard while nobody listed it anew.
        const QString path = QString::fromStdString(keyboard);
        QElapsedTimer held;
        held.start();
        while (!KeyboardRoster::attachedPaths().contains(path) && held.elapsed() < EventWait::limitMs())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EventWait::record("B attached again, the window's events left alone", LUMTAR_EVENT_WAIT_HERE,
                          held.elapsed(), KeyboardRoster::attachedPaths().contains(path));
        QVERIFY(KeyboardRoster::attachedPaths().contains(path));
        QCOMPARE(listedVersionOf(serial), QString());
    }
    LUMTAR_TRY_VERIFY(!success.isEmpty() || !failure.isEmpty());
    // Told only once B, by its serial number, is listed again with the
    // image's version.
    QCOMPARE(success.size(), 1);
    QCOMPARE(versionAtSuccess, QStringList{version});
    QVERIFY(failure.isEmpty());
}

void tst_FirmwareUpdate::updateModeRowCutThenAnotherPlugged_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    // Where the write is cut: the image bytes a bootloader took, or the
    // share a volume's write reported; -1 not cut.
    QTest::addColumn<int>("cutAt");
    QTest::addColumn<bool>("success");
    QTest::newRow("bootloader, cut before its last block") << "LT104RGB" << "V2.01.01" << 100000 << false;
    QTest::newRow("volume, cut before the image lay there") << "LT68HE" << "V104" << 40 << false;
    QTest::newRow("volume, cut after the image lay there") << "LT68HE" << "V104" << 90 << false;
    QTest::newRow("volume, not cut") << "LT68HE" << "V104" << -1 << true;
}

void tst_FirmwareUpdate::updateModeRowCutThenAnotherPlugged()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(int, cutAt);
    QFETCH(bool, success);
    const std::string stuck = SimController::instance().plugInUpdateMode(model.toStdString());
    // Another keyboard of the model, already on the image's version, waits
    // unplugged: it comes back with that version.
    const std::string other = SimController::instance().plug(model.toStdString());
    QVERIFY(SimController::instance().setFirmwareVersion(other, version.toStdString()));
    QVERIFY(SimController::instance().unplug(other));
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    // Only the row's events end the waits.
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    w->m_ufwUpdate->setWaitMs(EventWait::limitMs());
    const bool byVolume = !SimController::instance().updateVolumes().empty();
    if (cutAt >= 0 && !byVolume) {
        SimFaults cut;
        cut.vanishAfterImageBytes = cutAt;
        QVERIFY(SimController::instance().setFaults(stuck, cut));
    } else if (cutAt >= 0) {
        CutVolume::folder = stuck;
        CutVolume::atPercent = cutAt;
        w->m_ufwLibrary.upgradeDevice = &CutVolume::upgrade;
    }
    DUpdateFirmwareDia *dialog = checkAndScan();
    QVERIFY(dialog);
    UpdateFirmwareInfoItem *row = updateModeRow(dialog, model);
    QVERIFY(row);
    QSignalSpy succeeded(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(SimController::instance().bootloaderPaths().empty()
                                 && SimController::instance().updateVolumes().empty());
    // The other keyboard of the model comes.
    QCOMPARE(SimController::instance().replug(other), other);
    LUMTAR_TRY_COMPARE(listedVersionOf(QString::fromStdString(SimController::instance().state(other).serialNumber)),
                       version);
    QVERIFY(DevicePageProbe(w->devicePage()).waitUntilIdle(LUMTAR_EVENT_WAIT_HERE));
    // Once the update saw it listed, a bootloader's wait for the row's
    // device runs out (a volume's update ends by itself).
    runOutWait(w);
    LUMTAR_TRY_VERIFY(!failure.isEmpty() || !succeeded.isEmpty());
    QCOMPARE(succeeded.size(), success ? 1 : 0);
    QCOMPARE(failure.size(), success ? 0 : 1);
}

void tst_FirmwareUpdate::oneRowWhenTwoScansFindIt()
{
    SimController::instance().plugInUpdateMode("LT104RGB");
    DMainWidget *w = startWindow({});
    QVERIFY(w);
    w->m_firmwareOpenTimer->setInterval(5000);
    // The start check and the arrival check each scan before the window opens.
    w->runUpgradeCheck(false, false);
    LUMTAR_TRY_VERIFY(!w->m_updateModeScan->isRunning());
    QVERIFY(w->m_firmwareOpenTimer->isActive());
    w->runUpgradeCheck(false, false);
    LUMTAR_TRY_VERIFY(!w->m_updateModeScan->isRunning());
    LUMTAR_TRY_VERIFY(w->updateFirmwareDia());
    QCOMPARE(w->updateFirmwareDia()->rows().size(), 1);
    QVERIFY(updateModeRow(w->updateFirmwareDia(), "LT104RGB"));
}

void tst_FirmwareUpdate::retryAfterNoVerdictSeesTheKeyboardBack()
{
    QVERIFY(startWindow({"LT68HE"}));
    const std::string keyboard = pathOf("LT68HE");
    SimFaults silent;
    silent.silentAfterReports = 0; // takes no image until told
    QVERIFY(SimController::instance().setFaults(keyboard, silent));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QVERIFY(dialog);
    UpdateFirmwareInfoItem *row = rowOf(dialog, "LT68HE");
    // No verdict within the library's wait: rightly a failure.
    QCOMPARE(pressAndWait(dialog, row), 0);
    // The keyboard takes the image left on its volume after all, and
    // restarts; the row is pressed again before it is listed.
    const std::vector<std::string> volumes = SimController::instance().updateVolumes();
    QCOMPARE(volumes.size(), size_t(1));
    QVERIFY(SimController::instance().setFaults(volumes.front(), SimFaults()));
    LUMTAR_TRY_VERIFY(SimController::instance().updateVolumes().empty());
    QCOMPARE(pressAndWait(dialog, row), 1);
    QCOMPARE(listedVersion("LT68HE"), QStringLiteral("V104"));
}

void tst_FirmwareUpdate::pressedAgainAfterNothingWasWritten_data()
{
    // Another keyboard of the model waits in its bootloader too when the row
    // is pressed again.
    QTest::addColumn<bool>("anotherWaits");
    // > 0: the bootloader answers the update's first question this late,
    // after the update stopped waiting for it; 0: not at all.
    QTest::addColumn<int>("lateAnswerMs");
    QTest::newRow("its own bootloader alone: written") << false << 0;
    QTest::newRow("its own bootloader alone, its answer late: written") << false << 2500;
    QTest::newRow("two bootloaders of the model: none written") << true << 0;
    QTest::newRow("two bootloaders of the model, the answer late: none written") << true << 2500;
}

void tst_FirmwareUpdate::pressedAgainAfterNothingWasWritten()
{
    QFETCH(bool, anotherWaits);
    QFETCH(int, lateAnswerMs);
    auto &sim = SimController::instance();
    DMainWidget *w = startWindow({"LT104RGB"});
    QVERIFY(w);
    // Only the row's events end the wait.
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    const std::string keyboard = pathOf("LT104RGB");
    const QString serial = QString::fromStdString(sim.state(keyboard).serialNumber);
    // Its bootloader answers nothing until told to; in the late row it
    // answers every question that late until its answer to the update's
    // question came, and nothing after that.
    SimFaults silent;
    silent.silentAfterReports = 0;
    SimFaults late;
    late.replyDelayMs = lateAnswerMs;
    QVERIFY(sim.setFaults(keyboard, lateAnswerMs > 0 ? late : silent));
    DUpdateFirmwareDia *dialog = openUpdateWindow();
    QVERIFY(dialog);
    UpdateFirmwareInfoItem *row = rowOf(dialog, "LT104RGB");
    LogCapture log;
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    LUMTAR_TRY_COMPARE(sim.bootloaderPaths().size(), size_t(1));
    const std::string boot = sim.bootloaderPaths().front();
    // The question that went unanswered is told, with the bootloader's path.
    const auto told = [&] {
        int n = 0;
        for (const QString &m : log.messages())
            if (m.contains(QString::fromStdString(boot)) && m.contains(QStringLiteral("did not tell who it is")))
                ++n;
        return n;
    };
    // Nothing is written: an answer taken would have the image begun at once.
    LUMTAR_TRY_VERIFY(told() >= 1 || countOf(boot, 0x41) > 0);
    QCOMPARE(countOf(boot, 0x41), 0);
    LUMTAR_TRY_VERIFY(!w->m_bootloaderUpdate->isWriting());
    QVERIFY(success.isEmpty() && failure.isEmpty());
    if (lateAnswerMs > 0) {
        // Its answer comes after the update stopped waiting for it (told
        // above), while the update still waits for its bootloader: not used
        // to write. It is read off here, which tells that it came: a real
        // bootloader's report to a handle closed meanwhile is lost, where
        // the simulated one keeps it for its next reader (the window's check
        // below). From then on the bootloader answers nothing.
        namespace proto = lumtar::firmware::boot;
        const int handle = CLumtarHid_OpenPath(boot.c_str());
        QVERIFY(handle > 0);
        QCOMPARE(CLumtarHid_SetNonblocking(handle, 1), 0);
        proto::Reply answer;
        const auto answered = [&] {
            unsigned char report[64] = {};
            return CLumtarHid_HidReadBuff(handle, report) > 0 && proto::decodeReply(report, sizeof report, &answer)
                && answer.kind == proto::ReplyKind::Identity;
        };
        EventWait::until(answered, "the bootloader's late answer", LUMTAR_EVENT_WAIT_HERE);
        CLumtarHid_Close(handle);
        QVERIFY(answer.kind == proto::ReplyKind::Identity);
        QVERIFY(sim.setFaults(boot, silent));
        QVERIFY(w->m_bootloaderUpdate->isPending() && !w->m_bootloaderUpdate->isWriting());
        QVERIFY(success.isEmpty() && failure.isEmpty());
        QCOMPARE(countOf(boot, 0x40), 1);
        QCOMPARE(countOf(boot, 0x41), 0);
    }
    // Nothing else comes: the wait runs out, and nothing was written.
    QSignalSpy scans(w->m_updateModeScan, &UpdateModeScan::finished);
    const auto checkIdle = [w] { return !w->m_arrivalCheckTimer->isActive() && !w->m_updateModeScan->isRunning(); };
    runOutWait(w);
    LUMTAR_TRY_COMPARE(failure.size(), 1);
    QVERIFY(success.isEmpty());
    QVERIFY(countOf(boot, 0x40) >= 1);
    QCOMPARE(countOf(boot, 0x41), 0);
    w->m_bootloaderUpdate->setWaitMs(EventWait::limitMs());
    // Once the update ended, the window's check asks the bootloader that
    // came while it waited; still silent, it is offered no row.
    LUMTAR_TRY_VERIFY(scans.size() == 1 && checkIdle());
    QCOMPARE(dialog->rows(), QList<UpdateFirmwareInfoItem *>{row});

    // Another keyboard of the model arrives in its bootloader, as silent to
    // the check (which asks both): no row either.
    std::string other;
    if (anotherWaits) {
        other = sim.plugInUpdateMode("LT104RGB");
        QVERIFY(sim.setFaults(other, silent));
        LUMTAR_TRY_VERIFY(scans.size() == 2 && checkIdle());
        QCOMPARE(dialog->rows(), QList<UpdateFirmwareInfoItem *>{row});
        QVERIFY(sim.setFaults(other, SimFaults()));
    }

    // Pressed again with the bootloader answering: it was there at the
    // start, and it is asked who it is all the same.
    QVERIFY(sim.setFaults(boot, SimFaults()));
    QStringList versionAtSuccess;
    connect(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, dialog,
            [&]() { versionAtSuccess << listedVersionOf(serial); });
    if (!anotherWaits) {
        // Told once the keyboard, by its serial number, is listed again with
        // the image's version.
        QCOMPARE(pressAndWait(dialog, row), 1);
        QCOMPARE(versionAtSuccess, QStringList{QStringLiteral("V2.01.01")});
        return;
    }
    // Which of the two is this keyboard's is not known: neither is written,
    // and the wait runs out.
    success.clear();
    failure.clear();
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    LUMTAR_TRY_VERIFY(log.countContaining(QStringLiteral("Several bootloaders of")) >= 1
                      && !w->m_bootloaderUpdate->isWriting());
    QVERIFY(success.isEmpty() && failure.isEmpty());
    runOutWait(w);
    LUMTAR_TRY_COMPARE(failure.size(), 1);
    QVERIFY(success.isEmpty());
    QVERIFY(countOf(other, 0x40) >= 1);
    QCOMPARE(countOf(boot, 0x41), 0);
    QCOMPARE(countOf(other, 0x41), 0);
}

void tst_FirmwareUpdate::partsRunEveryFunctionOnce()
{
    // This test runs in three parts: together they run each test function
    // once, each part in the class's order.
    QStringList all;
    const QMetaObject *meta = metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        const QString name = QString::fromLatin1(m.name());
        if (m.access() == QMetaMethod::Private && m.methodType() == QMetaMethod::Slot && !name.endsWith("_data")
            && !QStringList{"initTestCase", "cleanupTestCase", "init", "cleanup"}.contains(name))
            all << name;
    }
    QVERIFY(all.contains("partsRunEveryFunctionOnce"));
    QStringList together;
    for (int k = 1; k <= 3; ++k) {
        QString error;
        const QStringList part = TestParts::functionsOfPart(this, QStringLiteral("%1/3").arg(k), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!part.isEmpty());
        for (int i = 1; i < part.size(); ++i)
            QVERIFY(all.indexOf(part[i - 1]) < all.indexOf(part[i]));
        together << part;
    }
    std::sort(together.begin(), together.end());
    std::sort(all.begin(), all.end());
    QCOMPARE(together, all);
    for (const char *malformed : {"0/3", "4/3", "3", "a/b", "1/0"}) {
        QString error;
        QVERIFY(TestParts::functionsOfPart(this, QString::fromLatin1(malformed), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }
}

LUMTAR_TEST_MAIN_IN_PARTS(tst_FirmwareUpdate)
#include "tst_firmwareupdate.moc"
