/*
 * Builds the bytes of a settings file of a named kind by adding a flawed line to the given keys,
 * re-encoding them as UTF-16 or padding them past 16 MiB, and tells which kinds still have their
 * keys read; fileStamp lets a test see whether a file was touched.
 */
#include "support/SettingsFileKinds.h"

#include <QFile>

#include <sys/stat.h>

namespace {

const int kOver16MiB = 16 * 1024 * 1024;

} // namespace

QByteArray settingsFileOfKind(const QString &kind, const QByteArray &keys)
{
    if (kind == QLatin1String("stray line"))
        return keys + "a note of mine\n";
    if (kind == QLatin1String("empty key"))
        return keys + "=a value\n";
    if (kind == QLatin1String("UTF-16")) {
        // Each byte becomes a little-endian UTF-16 unit by following it with a zero byte, which
        // holds only for ASCII keys.
        QByteArray bytes("\xff\xfe");
        for (const char c : keys)
            bytes += QByteArray(1, c) + '\0';
        return bytes;
    }
    if (kind == QLatin1String("over 16 MiB")) {
        QByteArray bytes = keys;
        const QByteArray comment = "; a comment grown by hand past what the program reads\n";
        bytes.reserve(kOver16MiB + comment.size());
        // The loop runs while the size is at most the limit, so the result always ends strictly
        // past 16 MiB.
        while (bytes.size() <= kOver16MiB)
            bytes += comment;
        return bytes;
    }
    return keys;
}

bool settingsFileKeysRead(const QString &kind)
{
    return kind == QLatin1String("stray line") || kind == QLatin1String("empty key");
}

QString fileStamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1 %2.%3 %4.%5")
        .arg(st.st_ino)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec)
        .arg(st.st_ctim.tv_sec)
        .arg(st.st_ctim.tv_nsec);
}
