// The main window's side of the firmware engine: the slots and operations
// by which the window starts the check, opens the update window and starts
// an update, each a thin caller of the part that does the job:
// FirmwareUpgradeCheck (which keyboards have a newer image),
// UpdateModeScan (which keyboards wait in their update mode),
// FirmwareWindowHost (the update window over its overlay), BootloaderUpdate
// (the HID bootloader path) and UfwVolumeUpdate (the .ufw path through the
// firmware library).
#include "ui/mainwidget/DMainWidget.h"

#include <QDebug>
#include <QTimer>

#include <utility>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/RecordFieldText.h"
#include "sdk/include/LumtarFirmware.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/FirmwareImageCheck.h"
#include "ui/firmware/FirmwareWorker.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/BootloaderUpdate.h"
#include "ui/mainwidget/FirmwareUpgradeCheck.h"
#include "ui/mainwidget/FirmwareWindowHost.h"
#include "ui/mainwidget/UfwVolumeUpdate.h"
#include "ui/mainwidget/UpdateModeScan.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/KeyboardRoster.h"
#include "ui/settings/DSettingsDia.h"

namespace {

const int kUpgradeCheckDelayMs = 2000;
const int kFirmwareWindowDelayMs = 1000;

QStringList updateVolumeFolders()
{
    std::list<std::string> folders;
    CLumtarHid_GetUpdateVolumeFolders(&folders);
    QStringList out;
    for (const std::string &folder : folders)
        out << QString::fromStdString(folder);
    return out;
}

// The devices attached now that a row of the update window may stand for:
// supported keyboards and bootloaders by path, update volumes by folder.
QSet<QString> attachedDevicePaths()
{
    QSet<QString> out;
    for (const QStringList &paths :
         {KeyboardRoster::attachedPaths(), BootloaderUpdate::attachedBootloaders(), updateVolumeFolders()})
        for (const QString &path : paths)
            out.insert(path);
    return out;
}

// Whether the window has a row of this path.
bool hasRow(const DUpdateFirmwareDia *dialog, const QString &path)
{
    for (const UpdateFirmwareInfoItem *row : dialog->rows())
        if (row->hidPath() == path)
            return true;
    return false;
}

// The devices in their update mode (bootloaders by path, update volumes by
// folder) that have rows of their own in the window.
QSet<QString> rowsInUpdateMode(const DUpdateFirmwareDia *dialog)
{
    QSet<QString> out;
    if (dialog)
        for (const UpdateFirmwareInfoItem *row : dialog->rows())
            if (row->isInUpdateMode())
                out.insert(row->hidPath());
    return out;
}

// The candidates whose device is attached.
QList<hidStructInfoAll> attachedOnly(const QList<hidStructInfoAll> &candidates)
{
    const QSet<QString> attached = attachedDevicePaths();
    QList<hidStructInfoAll> out;
    for (const hidStructInfoAll &record : candidates)
        if (attached.contains(recordPath(record)))
            out.append(record);
    return out;
}

} // namespace

// ---- start-up -------------------------------------------------------------------

void DMainWidget::createFirmwareEngine()
{
    auto singleShot = [this](int ms) {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        return timer;
    };
    m_upgradeCheckTimer = singleShot(kUpgradeCheckDelayMs);
    connect(m_upgradeCheckTimer, &QTimer::timeout, this, &DMainWidget::ontheHidIntoFirmwareUpgradeWait);
    m_firmwareOpenTimer = singleShot(kFirmwareWindowDelayMs);
    connect(m_firmwareOpenTimer, &QTimer::timeout, this, &DMainWidget::onUpdateFirmwareWindowOpen);

    m_upgradeCheck = new FirmwareUpgradeCheck(&m_ufwLibrary);
    m_firmwareWindow = new FirmwareWindowHost(
        this, [this](const QString &styleSheet) { return createOverlay(styleSheet); },
        [this](QWidget *dialog) { placeDialog(dialog); });
    m_bootloaderUpdate = new BootloaderUpdate(&DMainWidget::onHidUpgradeProgress, this);
    m_ufwUpdate = new UfwVolumeUpdate(&m_ufwLibrary, &DMainWidget::onJlUpgradeProgress, this);
    connect(m_bootloaderUpdate, &BootloaderUpdate::progress, m_firmwareWindow, &FirmwareWindowHost::reportProgress);
    connect(m_ufwUpdate, &UfwVolumeUpdate::progress, m_firmwareWindow, &FirmwareWindowHost::reportProgress);
    connect(m_bootloaderUpdate, &BootloaderUpdate::finished, this, &DMainWidget::onUpgradeFinished);
    connect(m_ufwUpdate, &UfwVolumeUpdate::finished, this, &DMainWidget::onUpgradeFinished);
    for (UpdateTargetTracker *tracker : {&m_bootloaderUpdate->tracker(), &m_ufwUpdate->tracker()}) {
        tracker->setListedKeyboards([this]() { return listedKeyboards(); });
        tracker->setVerdictWanted([this]() { return updateFirmwareDia() != nullptr; });
        tracker->setOwnRows([this]() { return rowsInUpdateMode(updateFirmwareDia()); });
    }
    // Every bootloader that arrives is looked at by the check (once the
    // update it came in ended): a row pressed again after its update failed
    // takes none the check has yet to look at.
    m_bootloaderUpdate->tracker().followArrivalChecks();

    m_updateModeScan = new UpdateModeScan(this);
    connect(m_updateModeScan, &UpdateModeScan::finished, this, &DMainWidget::onUpdateModeScanFinished);
    m_arrivalCheckTimer = singleShot(BootloaderUpdate::kArrivalDelayMs);
    connect(m_arrivalCheckTimer, &QTimer::timeout, this, &DMainWidget::checkArrivedBootloaders);
}

// ---- the check ------------------------------------------------------------------

void DMainWidget::onHaveCheckUpgradeFirmwareNUC()
{
    // After a program update every keyboard is checked; at any start, a
    // keyboard left waiting in its update mode is offered.
    if (m_startCheckDone || m_upgradeCheckTimer->isActive())
        return;
    m_startCheckDone = true;
    m_startCheckWithKeyboards = DDataManager::getInstance()->isVersionChanged();
    m_upgradeCheckTimer->start();
}

void DMainWidget::ontheHidIntoFirmwareUpgradeWait()
{
    runUpgradeCheck(false, m_startCheckWithKeyboards);
}

bool DMainWidget::checkUpgradeableDevices(bool openNow)
{
    return runUpgradeCheck(openNow, true);
}

bool DMainWidget::isUpdateUnderWay() const
{
    return m_bootloaderUpdate->isPending() || m_bootloaderUpdate->isWriting() || m_ufwUpdate->isPending()
        || m_ufwUpdate->isWriting();
}

bool DMainWidget::runUpgradeCheck(bool openNow, bool withKeyboards)
{
    // The keyboards waiting in their update mode are looked for off the GUI
    // thread, never while an update waits or writes (the bootloaders would
    // be asked who they are in the middle of it).
    if (!isUpdateUnderWay() && UpdateModeScan::anyToAsk()) {
        const QStringList bootloaders = BootloaderUpdate::attachedBootloaders();
        if (m_updateModeScan->start()) {
            m_bootloaderUpdate->tracker().lookingAt(bootloaders);
            m_bootloaderUpdate->setHeld(true);
            m_scanOpenNow = openNow;
            m_noUpgradeNoticeTo = nullptr;
        }
    }
    const QList<hidStructInfoAll> found = withKeyboards
        ? m_upgradeCheck->candidates(m_devicePage ? m_devicePage->deviceInfoMap() : QMap<QString, hidStructInfoAll>())
        : QList<hidStructInfoAll>();
    if (withKeyboards) {
        // A window about to open keeps the keyboards in their update mode
        // that a scan found for it; the listed keyboards are found anew.
        QList<hidStructInfoAll> updateMode;
        if (m_firmwareOpenTimer->isActive()) {
            for (const hidStructInfoAll &record : qAsConst(m_upgradeableHidList))
                if (m_updateModePaths.contains(recordPath(record)))
                    updateMode.append(record);
        } else {
            m_updateModePaths.clear();
        }
        m_upgradeableHidList = found + updateMode;
    }
    if (found.isEmpty())
        return false;
    m_isShowUpgradeNow = openNow;
    if (openNow)
        onUpdateFirmwareWindowOpen();
    else if (!m_firmwareOpenTimer->isActive())
        m_firmwareOpenTimer->start();
    return true;
}

void DMainWidget::onUpdateModeScanFinished(const QList<UpdateModeDevice> &devices)
{
    m_bootloaderUpdate->setHeld(false);
    const QPointer<DSettingsDia> noticeTo = m_noUpgradeNoticeTo;
    m_noUpgradeNoticeTo = nullptr;
    const bool scanAgain = std::exchange(m_scanAgain, false);
    if (m_quitting)
        return;
    // An update open in the window gets nothing of what the scan found: the
    // bootloaders it asked are looked at again once that update ended.
    DUpdateFirmwareDia *dialog = updateFirmwareDia();
    const bool offered = !(dialog && dialog->isUpdateOpen());
    // The rows kept while a bootloader the check had yet to look at may
    // turn out to be their keyboard's.
    const QStringList bootloaders = BootloaderUpdate::attachedBootloaders();
    const QSet<QString> reachedBefore = m_bootloaderUpdate->tracker().rowsWithin(bootloaders, true);
    offerUpdateModeCandidates(m_upgradeCheck->updateModeCandidates(devices), noticeTo);
    if (offered) {
        m_bootloaderUpdate->tracker().lookedAt();
        // Such a row reaches nothing once those bootloaders got rows of
        // their own: its keyboard, if one of them is, is updated through
        // that row, and a press of this one could only be refused. It goes.
        dialog = updateFirmwareDia();
        const QSet<QString> lost =
            reachedBefore - (reachableRowPaths() + m_bootloaderUpdate->tracker().rowsWithin(bootloaders, true));
        if (dialog && !lost.isEmpty()) {
            QSet<QString> kept;
            for (const UpdateFirmwareInfoItem *row : dialog->rows())
                if (!lost.contains(row->hidPath()))
                    kept.insert(row->hidPath());
            dialog->dropDepartedRows(kept);
        }
    }
    if (scanAgain)
        checkArrivedBootloaders();
}

void DMainWidget::offerUpdateModeCandidates(const QList<hidStructInfoAll> &scanned, DSettingsDia *noticeTo)
{
    // A device that answered the scan and left before it ended is not offered.
    const QList<hidStructInfoAll> found = attachedOnly(scanned);
    if (found.isEmpty()) {
        if (noticeTo)
            noticeTo->showNoUpgradeNotice();
        return;
    }
    QSet<QString> paths;
    for (const hidStructInfoAll &record : found)
        paths.insert(recordPath(record));
    if (DUpdateFirmwareDia *dialog = updateFirmwareDia()) {
        // The window opened before the scan ended: below its rows, unless
        // an update runs there (the keyboard found may be its own).
        if (dialog->isUpdateOpen()) {
            qDebug() << "Keyboards in their update mode found while an update is open in the window: not added";
            return;
        }
        // A keyboard that a row of the window became in an earlier write of
        // that row is updated through that row: it gets no second one.
        QList<hidStructInfoAll> added;
        for (const hidStructInfoAll &record : found) {
            const QString path = recordPath(record);
            QString row = m_bootloaderUpdate->tracker().rowOfDevice(path);
            if (row.isEmpty())
                row = m_ufwUpdate->tracker().rowOfDevice(path);
            if (!row.isEmpty() && hasRow(dialog, row)) {
                qDebug() << "The keyboard in its update mode at" << path << "is that of the firmware window's row"
                         << row << ": no row of its own";
                paths.remove(path);
                continue;
            }
            added.append(record);
        }
        dialog->addDevices(added, paths);
        m_updateModePaths += paths;
        return;
    }
    if (m_firmwareOpenTimer->isActive()) {
        m_upgradeableHidList += found;
        m_updateModePaths += paths;
        return;
    }
    m_upgradeableHidList = found;
    m_updateModePaths = paths;
    m_isShowUpgradeNow = m_scanOpenNow;
    if (m_scanOpenNow)
        onUpdateFirmwareWindowOpen();
    else
        m_firmwareOpenTimer->start();
}

bool DMainWidget::selectFirmwareImage(hidStructInfoAll record)
{
    return m_upgradeCheck->selectFirmwareImage(record, &m_strNewFirmwareVersion);
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    auto *settings = qobject_cast<DSettingsDia *>(sender());
    if (checkUpgradeableDevices(true) || !settings)
        return;
    // Nothing listed to update: the notice once the scan found nothing either.
    if (m_updateModeScan->isRunning())
        m_noUpgradeNoticeTo = settings;
    else
        settings->showNoUpgradeNotice();
}

// ---- the update window -------------------------------------------------------------

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    // A candidate whose device left since the check has no row.
    DUpdateFirmwareDia *dialog = m_firmwareWindow->open(attachedOnly(m_upgradeableHidList), !m_isShowUpgradeNow,
                                                        m_devicePage, m_updateModePaths);
    if (!dialog)
        return;
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    dialog->setReachCheck([self = QPointer<DMainWidget>(this)](const QString &path) {
        return self && self->reachableRowPaths().contains(path);
    });
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    m_firmwareWindow->forget();
}

DUpdateFirmwareDia *DMainWidget::updateFirmwareDia() const
{
    return m_firmwareWindow ? m_firmwareWindow->dialog() : nullptr;
}

void DMainWidget::onHidUpgradeProgress(int total, int done)
{
    if (FirmwareWorker *worker = FirmwareWorker::current())
        worker->reportProgress(total, done);
}

void DMainWidget::onJlUpgradeProgress(int percent)
{
    if (FirmwareWorker *worker = FirmwareWorker::current())
        worker->reportProgress(100, percent);
}

// ---- one update ----------------------------------------------------------------------

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle)
{
    // A new update replaces one that waits for its keyboard.
    m_bootloaderUpdate->abandon();
    m_ufwUpdate->abandon();
    FirmwareFamilyStu family;
    if (!FirmwareImageCheck::familyOf(strHidName, &family)) {
        qDebug() << "No firmware image family for" << strHidName;
        onUpgradeFinished(false);
        return;
    }
    if (m_bootloaderUpdate->isWriting() || m_ufwUpdate->isWriting()) {
        qDebug() << "A firmware write of an earlier update still runs; this one does not start";
        onUpgradeFinished(false);
        return;
    }
    FirmwareTarget target;
    target.rowPath = strHidPath;
    target.serial = strSN;
    target.model = strHidName;
    target.connectType = hidUsbOrDongle;
    DUpdateFirmwareDia *dialog = updateFirmwareDia();
    target.inUpdateMode = !strHidPath.isEmpty() && dialog && dialog->isInUpdateMode(strHidPath);
    target.sentIntoUpdateMode =
        !target.inUpdateMode && m_devicePage && m_devicePage->keyboardLinkListMap().contains(strHidPath);
    if (!m_upgradeCheck->imageVersion(strHidName, hidUsbOrDongle, &target.imageVersion))
        qDebug() << "The version of the image of" << strHidName << "is not known: its keyboard's return is no success";
    if (family.format == LUMTAR_IMAGE_UFW)
        m_ufwUpdate->start(target);
    else
        m_bootloaderUpdate->start(target);
}

void DMainWidget::onBootloaderArrived(const QString &interfaceName)
{
    if (m_bootloaderUpdate->onBootloaderArrived(interfaceName))
        return;
    // Nothing waits for it: a keyboard left in its update mode, plugged in.
    // The check offers it, in the window of a check under way too, unless an
    // update runs.
    if (!offersArrivedBootloaders()) {
        qDebug() << "Bootloader" << interfaceName << "arrived while no update waits for it: ignored";
        return;
    }
    qDebug() << "Bootloader" << interfaceName << "arrived while no update waits for it: the check looks for it";
    if (!m_arrivalCheckTimer->isActive())
        m_arrivalCheckTimer->start();
}

QSet<QString> DMainWidget::reachableRowPaths() const
{
    QSet<QString> out = attachedDevicePaths();
    if (m_bootloaderUpdate)
        out += m_bootloaderUpdate->tracker().rowsWithin(BootloaderUpdate::attachedBootloaders());
    if (m_ufwUpdate)
        out += m_ufwUpdate->tracker().rowsWithin(updateVolumeFolders());
    return out;
}

bool DMainWidget::offersArrivedBootloaders() const
{
    const DUpdateFirmwareDia *dialog = updateFirmwareDia();
    return !m_quitting && !isUpdateUnderWay() && !(dialog && dialog->isUpdateOpen());
}

void DMainWidget::checkArrivedBootloaders()
{
    if (!offersArrivedBootloaders())
        return;
    // The scan under way may have listed the bootloaders before this one
    // came: another follows once it ended.
    if (m_updateModeScan->isRunning()) {
        m_scanAgain = true;
        return;
    }
    runUpgradeCheck(false, false);
}

QList<ListedKeyboard> DMainWidget::listedKeyboards() const
{
    QList<ListedKeyboard> out;
    if (!m_devicePage)
        return out;
    const QMap<QString, DDeviceKeyboardLink *> links = m_devicePage->keyboardLinkListMap();
    const QMap<QString, hidStructInfoAll> records = m_devicePage->deviceInfoMap();
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        ListedKeyboard k;
        k.path = it.key();
        k.model = QString::fromLatin1(recordFieldText(it->hidModel));
        k.connectType = it->connectType;
        k.version = QString::fromLatin1(recordFieldText(it->firmwareVersion));
        if (DDeviceKeyboardLink *link = links.value(it.key()))
            k.serial = link->serialNumber();
        out.append(k);
    }
    return out;
}

void DMainWidget::onDevicesChangedForUpdate()
{
    if (m_quitting || !m_bootloaderUpdate || !m_ufwUpdate)
        return;
    m_bootloaderUpdate->onDevicesChanged();
    m_ufwUpdate->onDevicesChanged();
    // A row stays while a bootloader the check has yet to look at may turn
    // out to be its keyboard's.
    if (DUpdateFirmwareDia *dialog = updateFirmwareDia()) {
        const QStringList bootloaders = BootloaderUpdate::attachedBootloaders();
        dialog->dropDepartedRows(reachableRowPaths() + m_bootloaderUpdate->tracker().rowsWithin(bootloaders, true));
    }
}

void DMainWidget::onDevicesListed()
{
    m_bootloaderUpdate->onKeyboardsListed();
    m_ufwUpdate->onKeyboardsListed();
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    openBootloaderAndFlash();
}

void DMainWidget::openBootloaderAndFlash()
{
    if (!m_quitting)
        m_bootloaderUpdate->openBootloaderAndFlash();
}

void DMainWidget::retryOrFail()
{
    m_bootloaderUpdate->retryOrFail();
}

void DMainWidget::runJlUpgrade()
{
    if (!m_quitting)
        m_ufwUpdate->runJlUpgrade();
}

void DMainWidget::onUpgradeFinished(bool success)
{
    if (m_quitting)
        return;
    m_firmwareWindow->reportResult(success);
    // The bootloaders that arrived while the update waited or wrote were
    // left to it; those it did not make its row's are the check's now, as
    // if they arrived at this moment.
    const QStringList arrived = m_bootloaderUpdate->tracker().unsettled(BootloaderUpdate::attachedBootloaders());
    if (arrived.isEmpty())
        return;
    qDebug() << "Bootloaders" << arrived << "arrived while an update was under way: the check looks for them";
    if (!m_arrivalCheckTimer->isActive())
        m_arrivalCheckTimer->start();
}

void DMainWidget::stopFirmwareWork()
{
    m_scanAgain = false;
    if (m_arrivalCheckTimer)
        m_arrivalCheckTimer->stop();
    if (m_updateModeScan)
        m_updateModeScan->stop();
    if (m_bootloaderUpdate)
        m_bootloaderUpdate->stop();
    if (m_ufwUpdate)
        m_ufwUpdate->stop();
}

void DMainWidget::onIntoOrRemoveHidOver() {}

void DMainWidget::onUpdateApp() {}
