// What an update writes and how its end is recognised: the row's device
// (a listed keyboard, or a keyboard in its update mode named by its
// bootloader's path or its volume's folder), the row's serial number and
// connection, and the version of the image written. Also the facts of a
// listed keyboard that tell whether the keyboard of an update came back.
#ifndef FIRMWARETARGET_H
#define FIRMWARETARGET_H

#include <QHash>
#include <QString>

struct FirmwareTarget
{
    QString rowPath;
    // Empty for a keyboard in its update mode: it tells no serial number.
    QString serial;
    QString model;
    int connectType = 0;
    // rowPath names the bootloader or the update volume itself: it is
    // written as it is, without the enter-update-mode report.
    bool inUpdateMode = false;
    // The row's keyboard was listed when the update started: it was sent
    // into its update mode now, and its bootloader is one that arrives.
    bool sentIntoUpdateMode = false;
    QString imageVersion;

    // The bootloader or volume to write when it is known at the start: the
    // row's own, or the one its keyboard became in an earlier update
    // (becameByRow, by row path); empty while it has yet to arrive.
    QString deviceKnownAtStart(const QHash<QString, QString> &becameByRow) const
    {
        if (inUpdateMode)
            return rowPath;
        if (sentIntoUpdateMode)
            return QString();
        return becameByRow.value(rowPath);
    }
};

struct ListedKeyboard
{
    QString path;
    QString model;
    int connectType = 0;
    QString serial;
    QString version;
};

#endif
