#include "platform/DisplayCheck.h"

#include <QStringList>

#include <utility>

#include "platform/OwnEnvironment.h"
#include "platform/PlatformPlugins.h"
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
    for (const QByteArray &entry : platform.split(';')) {
        out.entries << entry;
        out.platforms << entry.split(':').first().trimmed().toLower();
    }
    return out;
}

namespace {

// Why the X platform cannot open its window on display; empty when it can,
// its connection then held in outcome.
QString x11Cause(const QByteArray &display, Outcome &outcome)
{
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    X11DisplayCheck::Result x11 = X11DisplayCheck::open(display);
    if (x11.opened) {
        outcome.held = std::move(x11.connection);
        return QString();
    }
    const QString name = QString::fromLocal8Bit(display);
    if (x11.mute)
        return QStringLiteral("the X display \"%1\" cannot be opened: no X server answers there within %2 seconds")
            .arg(name)
            .arg(X11DisplayCheck::kAnswerMs / 1000);
    if (x11.refusal.isEmpty())
        return QStringLiteral("the X display \"%1\" cannot be opened: no X server answers there, or it refused the"
                              " connection")
            .arg(name);
    return QStringLiteral("the X display \"%1\" refused the connection: %2").arg(name, x11.refusal);
}

// Why a Wayland platform cannot open its window; empty when it can.
QString waylandCause()
{
    if (WaylandSocket::answers())
        return QString();
    const QString name = QString::fromLocal8Bit(WaylandSocket::displayName());
    return WaylandSocket::socketPath().isEmpty()
               ? QStringLiteral("the Wayland display \"%1\" cannot be found: XDG_RUNTIME_DIR is not set").arg(name)
               : QStringLiteral("no Wayland compositor answers on \"%1\"").arg(name);
}

} // namespace

Outcome check(int argc, char **argv)
{
    Outcome outcome;
    const Target where = target(argc, argv);
    const QStringList pluginFolders = PlatformPlugins::folders(argc, argv);
    // Why each platform passed over cannot open its window.
    QStringList passed;
    for (int i = 0; i < where.platforms.size(); ++i) {
        const QByteArray &platform = where.platforms.at(i);
        QString cause;
        if (!PlatformPlugins::installed(platform, pluginFolders))
            cause = QStringLiteral("no platform plugin \"%1\" is installed").arg(QString::fromLocal8Bit(platform));
        else if (platform == "xcb")
            cause = x11Cause(where.display, outcome);
        else if (platform.startsWith("wayland"))
            cause = waylandCause();
        // Any other platform with a plugin is Qt's to try.
        if (cause.isEmpty()) {
            if (i > 0) {
                outcome.platforms = where.entries.mid(i).join(';');
                outcome.passedOver = QStringLiteral("Starting on %1: %2")
                                         .arg(QString::fromLocal8Bit(platform), passed.join(QStringLiteral("; ")));
            }
            return outcome;
        }
        if (!passed.contains(cause))
            passed << cause;
    }
    // Without DISPLAY the program chose the native platform: it is a cause
    // whether or not the list holds the X one.
    QStringList causes = passed;
    const QString noDisplay = QStringLiteral("DISPLAY is not set");
    if (where.display.isEmpty() && !causes.contains(noDisplay))
        causes.prepend(noDisplay);
    outcome.failure = QStringLiteral("Cannot start: no display to open its window on (%1). Start it in a desktop"
                                     " session, or set DISPLAY to the X display to use.")
                          .arg(causes.join(QStringLiteral("; ")));
    return outcome;
}

void pointQtAt(Outcome &outcome, int argc, char **argv)
{
    if (outcome.platforms.isEmpty())
        return;
    OwnEnvironment::set("QT_QPA_PLATFORM", outcome.platforms);
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            argv[++i] = outcome.platforms.data();
    }
}

} // namespace DisplayCheck
