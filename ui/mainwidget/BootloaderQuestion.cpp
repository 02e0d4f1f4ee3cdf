#include "ui/mainwidget/BootloaderQuestion.h"

#include <QDebug>
#include <QString>

#include "ui/firmware/FirmwareWorker.h"

int askBootloader(FirmwareWorker &worker, const std::string &path, BootloaderIdentityStu *identity)
{
    *identity = {};
    if (worker.isCancelled())
        return LUMTAR_FW_DEVICE_GONE;
    const int handle = CLumtarHid_OpenPath(path.c_str());
    int result = LUMTAR_FW_DEVICE_GONE;
    if (handle > 0) {
        worker.setCancelHook([handle] { CLumtarHid_Close(handle); });
        result = CLumtarHid_IdentifyOpenedBootloader(handle, identity);
        if (worker.takeCancelHook())
            CLumtarHid_Close(handle);
    }
    // On quitting the question ends as the handle closes (the device-gone
    // result); any other result means it was not cut short.
    const bool quitting = worker.isCancelled();
    if (result != LUMTAR_FW_OK)
        qDebug() << "Bootloader" << QString::fromStdString(path)
                 << (quitting ? "question ended on quitting:" : "did not tell who it is:") << result;
    return quitting ? LUMTAR_FW_DEVICE_GONE : result;
}
