#include "platform/DisplayCheck.h"

#include <QStringList>

#include "platform/WaylandSession.h"
#include "platform/WaylandSocket.h"
#include "platform/x11/X11DisplayCheck.h"

namespace DisplayCheck {

Target target(int argc, char **argv)
{
    const WaylandSession::Environment environment = WaylandSession::current(argc, argv);
    QByteArray platform = environment.platformArgument;
    if (platform.isEmpty())
        platform = environment.platform;
    // Qt's own choice here: the X platform. (Qt also reads XDG_SESSION_TYPE,
    // but in a Wayland session WaylandSession named the platform already.)
    if (platform.isEmpty())
        platform = QByteArrayLiteral("xcb");
    Target out;
    out.display = environment.display;
    // "name:options"; a list "a;b" falls back from one to the next.
    for (const QByteArray &entry : platform.split(';'))
        out.platforms << entry.split(':').first().trimmed().toLower();
    return out;
}

QString failure(int argc, char **argv)
{
    const Target where = target(argc, argv);
    // Why each platform cannot open its window.
    QStringList causes;
    // Run natively for want of it, as much as a failing X platform.
    if (where.display.isEmpty())
        causes << QStringLiteral("DISPLAY is not set");
    for (const QByteArray &platform : where.platforms) {
        if (platform == "xcb") {
            if (where.display.isEmpty())
                continue;
            QString refusal;
            if (X11DisplayCheck::canOpen(where.display, &refusal))
                return QString();
            const QString name = QString::fromLocal8Bit(where.display);
            causes << (refusal.isEmpty() ? QStringLiteral("the X display \"%1\" cannot be opened: no X server answers"
                                                          " there, or it refused the connection")
                                               .arg(name)
                                         : QStringLiteral("the X display \"%1\" refused the connection: %2")
                                               .arg(name, refusal));
        } else if (platform.startsWith("wayland")) {
            if (WaylandSocket::answers())
                return QString();
            const QString name = QString::fromLocal8Bit(WaylandSocket::displayName());
            causes << (WaylandSocket::socketPath().isEmpty()
                           ? QStringLiteral("the Wayland display \"%1\" cannot be found: XDG_RUNTIME_DIR is not set")
                                 .arg(name)
                           : QStringLiteral("no Wayland compositor answers on \"%1\"").arg(name));
        } else {
            return QString();
        }
    }
    return QStringLiteral("Cannot start: no display to open its window on (%1). Start it in a desktop session, or set"
                          " DISPLAY to the X display to use.")
        .arg(causes.join(QStringLiteral("; ")));
}

} // namespace DisplayCheck
