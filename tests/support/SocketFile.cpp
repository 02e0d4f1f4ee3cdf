#include "support/SocketFile.h"

#include <QFile>
#include <QList>

#include <sys/stat.h>

namespace SocketFile {

bool isStale(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // Each line: Num RefCount Protocol Flags Type St Inode Path.
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields.at(7) == path)
            return false;
    }
    return true;
}

} // namespace SocketFile
