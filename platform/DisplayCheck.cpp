#include "platform/DisplayCheck.h"

#include <QStringList>

#include <utility>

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

Outcome check(int argc, char **argv)
{
    Outcome outcome;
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
            X11DisplayCheck::Result x11 = X11DisplayCheck::open(where.display);
            if (x11.opened) {
                outcome.held = std::move(x11.connection);
                return outcome;
            }
            const QString name = QString::fromLocal8Bit(where.display);
            if (x11.mute)
                causes << QStringLiteral("the X display \"%1\" cannot be opened: no X server answers there within %2"
                                         " seconds")
                              .arg(name)
                              .arg(X11DisplayCheck::kAnswerMs / 1000);
            else if (x11.refusal.isEmpty())
                causes << QStringLiteral("the X display \"%1\" cannot be opened: no X server answers there, or it"
                                         " refused the connection")
                              .arg(name);
            else
                causes << QStringLiteral("the X display \"%1\" refused the connection: %2").arg(name, x11.refusal);
        } else if (platform.startsWith("wayland")) {
            if (WaylandSocket::answers())
                return outcome;
            const QString name = QString::fromLocal8Bit(WaylandSocket::displayName());
            causes << (WaylandSocket::socketPath().isEmpty()
                           ? QStringLiteral("the Wayland display \"%1\" cannot be found: XDG_RUNTIME_DIR is not set")
                                 .arg(name)
                           : QStringLiteral("no Wayland compositor answers on \"%1\"").arg(name));
        } else {
            return outcome;
        }
    }
    outcome.failure = QStringLiteral("Cannot start: no display to open its window on (%1). Start it in a desktop"
                                     " session, or set DISPLAY to the X display to use.")
                          .arg(causes.join(QStringLiteral("; ")));
    return outcome;
}

} // namespace DisplayCheck
