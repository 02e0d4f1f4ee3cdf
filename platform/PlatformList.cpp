/*
 * Splits a platform list into platform names and full entries, and picks the framebuffer device
 * out of one entry's options; framebufferDevice() takes one entry as read() gives it.
 */
#include "platform/PlatformList.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace PlatformList {

Read read(const QByteArray &list)
{
    Read out;
    for (const QByteArray &entry : list.split(';')) {
        const int colon = entry.indexOf(':');
        // The name is the text before the first colon, trimmed: " XCB :opt" gives "XCB", stored as
        // "xcb" and "XCB:opt".
        const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
        if (name.isEmpty())
            continue;
        out.entries << (colon < 0 ? name : name + entry.mid(colon));
        out.platforms << name.toLower();
    }
    return out;
}

QByteArray framebufferDevice(const QByteArray &entry)
{
    // The platform's own patterns, each looked for anywhere in an option.
    static const QRegularExpression mmSize(QStringLiteral("mmsize=(\\d+)x(\\d+)"));
    static const QRegularExpression size(QStringLiteral("size=(\\d+)x(\\d+)"));
    static const QRegularExpression offset(QStringLiteral("offset=(\\d+)x(\\d+)"));
    static const QRegularExpression tty(QStringLiteral("tty=(.*)"));
    static const QRegularExpression device(QStringLiteral("fb=(.*)"));
    QStringList options = QString::fromLocal8Bit(entry).split(QLatin1Char(':'));
    // The first part is the platform name, not an option.
    options.removeFirst();
    QString named;
    for (const QString &option : qAsConst(options)) {
        QRegularExpressionMatch match;
        // An option of an earlier kind is skipped even where it also holds "fb=".
        if (option == QLatin1String("nographicsmodeswitch") || option.contains(mmSize) || option.contains(size)
            || option.contains(offset) || option.contains(tty))
            continue;
        if (option.contains(device, &match))
            named = match.captured(1);
    }
    return named.toLatin1();
}

} // namespace PlatformList
