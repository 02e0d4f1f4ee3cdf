#include "support/SettingsFileKinds.h"

#include <QFile>

#include <sys/stat.h>

QByteArray settingsFileOfKind(const QString &kind, const QByteArray &keys)
{
    if (kind == QLatin1String("stray line"))
        return keys + "a note of mine\n";
    if (kind == QLatin1String("empty key"))
        return keys + "=a value\n";
    if (kind == QLatin1String("UTF-16")) {
        QByteArray bytes("\xff\xfe");
        for (const char c : keys)
            bytes += QByteArray(1, c) + '\0';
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
