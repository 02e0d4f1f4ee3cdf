#pragma once

#include <QByteArray>
#include <QString>

// The settings files the program reads but never writes, by kind: "stray
// line" (the keys, then a line that names no key), "empty key" (the keys,
// then a line with nothing before its '='), "UTF-16" (the keys behind a
// UTF-16 mark, little-endian), "over 16 MiB" (the keys, then comment lines
// past 16 MiB) and "0200" (the keys as they are: the caller takes the file's
// read bits). Returns the file's bytes.
QByteArray settingsFileOfKind(const QString &kind, const QByteArray &keys);

// Whether the program reads the keys of a file of that kind.
bool settingsFileKeysRead(const QString &kind);

// A file's identity and times (inode, modification and status change), to
// tell a file left as it was from one written, touched or replaced; empty
// when there is no file.
QString fileStamp(const QString &path);
