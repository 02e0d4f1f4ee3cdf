#include "platform/DisplayCheck.h"

#include <QStringList>

#include <utility>

#include "platform/LinuxFbCheck.h"
#include "platform/OwnEnvironment.h"
#include "platform/PlatformList.h"
#include "platform/PlatformPlugins.h"
#include "platform/WaylandSession.h"
#include "platform/WaylandSocket.h"
#include "platform/x11/X11DisplayCheck.h"

namespace DisplayCheck {

Target target(int argc, char **argv)
{
    const WaylandSession::Environment environment = WaylandSession::current(argc, argv);
    Target out;
    out.display = environment.display;
    if (!environment.platformArgument.isEmpty()) {
        out.given = environment.platformArgument;
        out.givenBy = QByteArrayLiteral("-platform");
    } else if (!environment.platform.isEmpty()) {
        out.given = environment.platform;
        out.givenBy = QByteArrayLiteral("QT_QPA_PLATFORM");
    }
    // Qt's own choice here: the X platform. (Qt also reads XDG_SESSION_TYPE,
    // but in a Wayland session WaylandSession named the platform already.)
    const PlatformList::Read list = PlatformList::read(out.given.isEmpty() ? QByteArrayLiteral("xcb") : out.given);
    out.platforms = list.platforms;
    out.entries = list.entries;
    if (out.given.isEmpty())
        out.given = QByteArrayLiteral("xcb");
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
    outcome.authorityCopy = std::move(x11.authorityCopy);
    if (x11.opened) {
        outcome.held = std::move(x11.connection);
        return QString();
    }
    const QString name = QString::fromLocal8Bit(display);
    const QString file = QString::fromLocal8Bit(x11.authorityFile);
    if (x11.authorityUnread)
        return QStringLiteral("the X display \"%1\" cannot be opened: its authority file \"%2\" cannot be read within"
                              " %3 seconds")
            .arg(name, file)
            .arg(X11DisplayCheck::kAnswerMs / 1000);
    if (x11.authorityTooLarge)
        return QStringLiteral("the X display \"%1\" cannot be opened: its authority file \"%2\" goes on past %3 MiB,"
                              " which no authority file does")
            .arg(name, file)
            .arg(x11.authorityMostBytes / (1024 * 1024));
    if (!x11.copyFailure.isEmpty())
        return QStringLiteral("the X display \"%1\" cannot be opened: its authority file \"%2\" can be read only once,"
                              " and %3")
            .arg(name, file, x11.copyFailure);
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
    // Read once for the whole list.
    const QMap<QByteArray, QString> plugins = PlatformPlugins::installed(PlatformPlugins::folders(argc, argv));
    // Why each platform passed over cannot open its window.
    QStringList passed;
    bool noPlugin = false;
    bool noDisplay = false;
    for (int i = 0; i < where.platforms.size(); ++i) {
        const QByteArray &platform = where.platforms.at(i);
        QString cause;
        if (!plugins.contains(platform))
            cause = QStringLiteral("no platform plugin \"%1\" is installed").arg(QString::fromLocal8Bit(platform));
        else if (platform == "xcb")
            cause = x11Cause(where.display, outcome);
        else if (platform.startsWith("wayland"))
            cause = waylandCause();
        else if (platform == "linuxfb")
            cause = LinuxFbCheck::cause(where.entries.at(i));
        // Any other platform with a plugin is Qt's to try.
        if (cause.isEmpty()) {
            // Qt gets the list from here on as it was read.
            const QByteArray rest = where.entries.mid(i).join(';');
            if (rest != where.given)
                outcome.platforms = rest;
            if (i > 0)
                outcome.passedOver = QStringLiteral("Starting on %1: %2")
                                         .arg(QString::fromLocal8Bit(platform), passed.join(QStringLiteral("; ")));
            return outcome;
        }
        (plugins.contains(platform) ? noDisplay : noPlugin) = true;
        if (!passed.contains(cause))
            passed << cause;
    }
    // A list of separators and spaces alone: Qt would look for a plugin of
    // no name.
    if (where.platforms.isEmpty()) {
        noPlugin = true;
        passed << QStringLiteral("%1 names no platform: \"%2\"")
                      .arg(QString::fromLatin1(where.givenBy), QString::fromLocal8Bit(where.given));
    }
    // Without DISPLAY the program chose the native platform: it is a cause
    // whether or not the list holds the X one.
    QStringList causes = passed;
    const QString noDisplayName = QStringLiteral("DISPLAY is not set");
    if (where.display.isEmpty()) {
        noDisplay = true;
        if (!causes.contains(noDisplayName))
            causes.prepend(noDisplayName);
    }
    QStringList advice;
    // DISPLAY set names a display already: what the causes say is to be
    // mended there.
    if (noDisplay)
        advice << (where.display.isEmpty()
                       ? QStringLiteral("Start it in a desktop session, or set DISPLAY to the X display to use.")
                       : QStringLiteral("Start it in a desktop session whose display it can open."));
    if (noPlugin) {
        QStringList names;
        for (auto it = plugins.keyBegin(); it != plugins.keyEnd(); ++it)
            names << QString::fromLocal8Bit(*it);
        advice << (names.isEmpty() ? QStringLiteral("No platform plugin of Qt is installed here.")
                                   : QStringLiteral("The platforms installed here are %1: name one in QT_QPA_PLATFORM"
                                                    " or -platform.")
                                         .arg(names.join(QStringLiteral(", "))));
    }
    outcome.failure = QStringLiteral("Cannot start: no display to open its window on (%1). %2")
                          .arg(causes.join(QStringLiteral("; ")), advice.join(QLatin1Char(' ')));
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
