/*
 * Copies an embedded resource with one read and one plain write, skipping any disk sync.
 */
#include "core/ResourceCopy.h"

#include <QFile>

bool copyResourcePlainly(const QString &resource, const QString &target)
{
    QFile source(resource);
    QFile copy(target);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // A short write or failed flush counts as failure; errors from close are checked afterwards.
    const bool whole = copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    return whole && copy.error() == QFileDevice::NoError;
}
