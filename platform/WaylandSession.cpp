#include "platform/WaylandSession.h"

#include <QDebug>

namespace WaylandSession {

Environment current(int argc, char **argv)
{
    Environment environment;
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.platform = qgetenv("QT_QPA_PLATFORM");
    environment.display = qgetenv("DISPLAY");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            environment.platformArgument = true;
    }
    return environment;
}

bool runsThroughXWayland(const Environment &environment)
{
    const bool waylandSession = !environment.waylandDisplay.isEmpty()
                                || environment.sessionType.trimmed().toLower() == "wayland";
    const bool userChose = !environment.platform.isEmpty() || environment.platformArgument;
    return waylandSession && !userChose && !environment.display.isEmpty();
}

bool chooseXcb(int argc, char **argv)
{
    if (!runsThroughXWayland(current(argc, argv)))
        return false;
    // When the X server named does not answer, Qt takes the next one.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

void restoreAndLog(const QString &platformName)
{
    // Other Qt programs started from here (a browser, a file manager)
    // choose their own platform.
    qunsetenv("QT_QPA_PLATFORM");
    if (platformName == QLatin1String("xcb")) {
        qInfo().noquote() << "Wayland session: running through XWayland (platform xcb), where macro recording and"
                             " key capture see the keys typed into this window; QT_QPA_PLATFORM=wayland runs"
                             " natively without them";
    } else {
        qInfo().noquote() << "Wayland session: the X server" << qgetenv("DISPLAY")
                          << "does not answer, running on" << platformName
                          << "without macro recording and key capture";
    }
}

} // namespace WaylandSession
