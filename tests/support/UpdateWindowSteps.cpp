/*
 * Helpers for firmware-update tests: one presses a row's update button and turns the window's
 * success or failure signal into a number, the other looks up the firmware version the device page
 * lists for a model.
 */
#include "support/UpdateWindowSteps.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "support/EventWait.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/firmware/UpdateFirmwareInfoItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

int pressUpdateAndWait(DUpdateFirmwareDia *dialog, UpdateFirmwareInfoItem *row)
{
    // Both spies exist before the click, so a verdict signalled during the click itself is still
    // caught.
    QSignalSpy success(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failure(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_Update")), Qt::LeftButton);
    EventWait::until([&] { return !success.isEmpty() || !failure.isEmpty(); }, "the update window's verdict",
                     LUMTAR_EVENT_WAIT_HERE);
    // Success wins if both signals were seen; only failure seen gives 0, neither gives -1.
    return success.isEmpty() ? (failure.isEmpty() ? -1 : 0) : 1;
}

QString listedModelVersion(const DDevicePage *page, const QString &model)
{
    // The first record whose model matches, compared as Latin-1, gives the version; later
    // duplicates are ignored.
    for (const hidStructInfoAll &r : page->deviceInfoMap())
        if (QString::fromLatin1(r.hidModel) == model)
            return QString::fromLatin1(r.firmwareVersion);
    return QString();
}
