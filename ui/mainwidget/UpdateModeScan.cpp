/*
 * Finds the devices in their update mode on a FirmwareWorker thread: scan() asks each HID
 * bootloader the SDK lists who it is, then reads the SDK's list of update volumes, and turns both
 * into UpdateModeDevice entries. start() refuses while a worker is held. The worker's finished
 * signal reaches this object on its own thread, where the handler clears m_worker, schedules the
 * worker's deletion and emits the list the thread filled. stop() disconnects the worker before
 * cancelling it, so a stopped scan never emits.
 */
#include "ui/mainwidget/UpdateModeScan.h"

#include <QDebug>

#include <list>
#include <memory>
#include <string>

#include "device/RecordFieldText.h"
#include "sdk/include/LumtarFirmware.h"
#include "ui/firmware/FirmwareWorker.h"
#include "ui/mainwidget/BootloaderQuestion.h"

namespace {

// On the scan's thread. A cancel of the worker ends it between two
// bootloaders, and ends the question under way by closing its handle.
QList<UpdateModeDevice> scan(FirmwareWorker &worker)
{
    QList<UpdateModeDevice> out;
    std::list<std::string> paths;
    CLumtarHid_GetBootloaderList(&paths);
    for (const std::string &path : paths) {
        BootloaderIdentityStu identity;
        const int result = askBootloader(worker, path, &identity);
        // A cancel during the question returns at once: the answer of an exchange whose handle was
        // closed is never read.
        if (worker.isCancelled())
            return out;
        // A bootloader that gives no identity is left out, and the scan goes on with the next
        // path.
        if (result != LUMTAR_FW_OK)
            continue;
        UpdateModeDevice d;
        d.kind = UpdateModeDevice::Bootloader;
        d.path = QString::fromStdString(path);
        d.model = QString::fromLatin1(recordFieldText(identity.hidModel));
        d.connectType = identity.connectType;
        out.append(d);
    }
    // After a cancel, no volume is read.
    if (worker.isCancelled())
        return out;
    std::list<UpdateVolumeStu> volumes;
    CLumtarHid_GetUpdateVolumeList(&volumes);
    for (const UpdateVolumeStu &v : volumes) {
        UpdateModeDevice d;
        d.kind = UpdateModeDevice::Volume;
        d.path = QString::fromLatin1(recordFieldText(v.folder));
        d.model = QString::fromLatin1(recordFieldText(v.hidModel));
        // A volume always counts as the keyboard on its cable.
        d.connectType = LUMTAR_CONNECT_USB;
        d.version = QString::fromLatin1(recordFieldText(v.firmwareVersion));
        out.append(d);
    }
    return out;
}

} // namespace

UpdateModeScan::UpdateModeScan(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QList<UpdateModeDevice>>();
}

UpdateModeScan::~UpdateModeScan()
{
    stop();
}

bool UpdateModeScan::anyToAsk()
{
    std::list<std::string> bootloaders;
    std::list<std::string> volumes;
    // Only the SDK's lists are fetched here. No bootloader is asked and no identity file is read,
    // so this can run on the GUI thread.
    return CLumtarHid_GetBootloaderList(&bootloaders) > 0 || CLumtarHid_GetUpdateVolumeFolders(&volumes) > 0;
}

bool UpdateModeScan::start()
{
    if (m_worker)
        return false;
    // The list is shared: the lambda fills it on the worker's thread, and the finished handler
    // reads it on this one. The shared pointer keeps it alive for whichever copy goes last.
    auto found = std::make_shared<QList<UpdateModeDevice>>();
    auto *worker = new FirmwareWorker(
        [found](FirmwareWorker &worker) {
            *found = scan(worker);
            return 0;
        },
        this);
    connect(worker, &QThread::finished, this, [this, worker, found]() {
        // Only the worker still held reports a result.
        if (m_worker != worker)
            return;
        m_worker = nullptr;
        worker->deleteLater();
        emit finished(*found);
    });
    m_worker = worker;
    worker->start();
    return true;
}

bool UpdateModeScan::isRunning() const
{
    return bool(m_worker);
}

void UpdateModeScan::stop()
{
    if (FirmwareWorker *worker = m_worker) {
        // Cleared and disconnected before the wait, so isRunning() is already false and the
        // finished handler never emits the dropped result.
        m_worker = nullptr;
        worker->disconnect(this);
        worker->cancelAndWait();
        delete worker;
    }
}
