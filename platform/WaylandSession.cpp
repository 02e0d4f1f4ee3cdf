#include "platform/WaylandSession.h"

#include <QtGlobal>

#include "platform/OwnEnvironment.h"

namespace WaylandSession {

Environment current(int argc, char **argv)
{
    Environment environment;
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.platform = qgetenv("QT_QPA_PLATFORM");
    environment.display = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            environment.platformArgument = argv[++i];
        else if (argument == "-display" || argument == "--display")
            environment.display = argv[++i];
    }
    return environment;
}

namespace {

// A Wayland session in which the user chose no platform.
bool programChooses(const Environment &environment)
{
    const bool waylandSession = !environment.waylandDisplay.isEmpty()
                                || environment.sessionType.trimmed().toLower() == "wayland";
    const bool userChose = !environment.platform.isEmpty() || !environment.platformArgument.isEmpty();
    return waylandSession && !userChose;
}

} // namespace

bool runsThroughXWayland(const Environment &environment)
{
    return programChooses(environment) && !environment.display.isEmpty();
}

bool runsNatively(const Environment &environment)
{
    return programChooses(environment) && environment.display.isEmpty();
}

QByteArray platformFor(const Environment &environment)
{
    // When the X server named does not answer, Qt takes the next one.
    if (runsThroughXWayland(environment))
        return QByteArrayLiteral("xcb;wayland");
    if (runsNatively(environment))
        return QByteArrayLiteral("wayland");
    return QByteArray();
}

bool choosePlatform(int argc, char **argv)
{
    const QByteArray platform = platformFor(current(argc, argv));
    if (platform.isEmpty())
        return false;
    OwnEnvironment::set("QT_QPA_PLATFORM", platform);
    return true;
}

QString startNote(const Environment &environment, const QString &platformName)
{
    if (runsThroughXWayland(environment)) {
        if (platformName == QLatin1String("xcb"))
            return QStringLiteral("Wayland session: running through XWayland (platform xcb), where macro recording and"
                                  " key capture see the keys typed into this window; QT_QPA_PLATFORM=wayland runs"
                                  " natively without them");
        return QStringLiteral("Wayland session: the X server %1 does not answer, running on %2 without macro"
                              " recording and key capture")
            .arg(QString::fromLocal8Bit(environment.display), platformName);
    }
    if (runsNatively(environment))
        return QStringLiteral("Wayland session without an X server (DISPLAY is not set): running natively on %1,"
                              " where macro recording and key capture see no key typed into this window; with"
                              " XWayland (DISPLAY set) it runs through it")
            .arg(platformName);
    if (!isNativePlatform(platformName))
        return QString();
    return QStringLiteral("Wayland session on platform %1, as chosen: macro recording and key capture see no key"
                          " typed into this window; to run through XWayland, start it with QT_QPA_PLATFORM unset"
                          " or set to xcb (with XWayland's DISPLAY set)")
        .arg(platformName);
}

bool isNativePlatform(const QString &platformName)
{
    // Qt's Wayland plugins: wayland, wayland-egl, wayland-xcomposite-egl and
    // wayland-xcomposite-glx.
    return platformName.startsWith(QLatin1String("wayland"));
}

QString inputHookNote(const QString &platformName)
{
    if (platformName == QLatin1String("xcb"))
        return QStringLiteral("Input hook on XWayland: only input to X applications is seen");
    return QStringLiteral("Input hook on XWayland while this program runs on %1: only input to X applications is"
                          " seen, no key typed into this program's window")
        .arg(platformName);
}

} // namespace WaylandSession
