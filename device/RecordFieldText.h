// The text of a fixed-size character field of a device record: up to its
// first NUL and never past its end, whether or not the field is terminated.
#ifndef DEVICE_RECORDFIELDTEXT_H
#define DEVICE_RECORDFIELDTEXT_H

#include <QByteArray>
#include <QString>

#include <cstring>

template <size_t N>
inline QByteArray recordFieldText(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}

// The device path of a record, the key it is listed and linked under.
template <typename Record>
inline QString recordPath(const Record &record)
{
    return QString::fromLatin1(recordFieldText(record.hidPath));
}

// The model a record names, as the device table names it.
template <typename Record>
inline QString recordModel(const Record &record)
{
    return QString::fromLocal8Bit(recordFieldText(record.hidModel));
}

#endif
