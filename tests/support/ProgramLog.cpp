#include "support/ProgramLog.h"

#include <QDir>
#include <QFile>

namespace ProgramLog {

QByteArray text(const QString &logDir)
{
    // The files are named by date ("yyyy-MM-dd.log"): in name order, oldest first.
    const QDir dir(logDir);
    QByteArray all;
    for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

} // namespace ProgramLog
