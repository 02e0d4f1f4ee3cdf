// Asks an attached HID bootloader who it is (its model and target) on a
// FirmwareWorker's thread, so that the worker's cancel ends the question at
// once: the bootloader is opened, a cancel hook closes its handle, and the
// identify exchange runs on the opened handle. A question that fails for
// any reason but a cancel is logged with the bootloader's path.
#ifndef BOOTLOADERQUESTION_H
#define BOOTLOADERQUESTION_H

#include <string>

#include "sdk/include/LumtarFirmware.h"

class FirmwareWorker;

// LUMTAR_FW_OK with identity filled, or a negative LUMTAR_FW_ code
// (LUMTAR_FW_DEVICE_GONE when the worker was cancelled).
int askBootloader(FirmwareWorker &worker, const std::string &path, BootloaderIdentityStu *identity);

#endif
