// What an update writes and how its end is recognised: the row's device
// (a listed keyboard, or a keyboard in its update mode named by its
// bootloader's path or its volume's folder), the row's serial number and
// connection, and the version of the image written. Also the facts of a
// listed keyboard that tell whether the keyboard of an update came back.
#ifndef FIRMWARETARGET_H
#define FIRMWARETARGET_H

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
