#pragma once

#include <QString>

class DDevicePage;
class DUpdateFirmwareDia;
class UpdateFirmwareInfoItem;

// Presses a row's update button in the firmware window and waits for the
// window's verdict: 1 success, 0 failure, -1 none within the shared limit.
int pressUpdateAndWait(DUpdateFirmwareDia *dialog, UpdateFirmwareInfoItem *row);

// The firmware version the device page lists for a keyboard of this model;
// empty when none is listed.
QString listedModelVersion(const DDevicePage *page, const QString &model);
