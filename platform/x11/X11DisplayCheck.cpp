#include "platform/x11/X11DisplayCheck.h"

#include <QList>
#include <QtGlobal>

#include <X11/Xlib.h>

namespace X11DisplayCheck {

Target target(int argc, char **argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    bool platformChosen = !platform.isEmpty();
    QByteArray display = qgetenv("DISPLAY");
    // Qt reads these arguments as the last one given wins.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") {
            platform = argv[++i];
            platformChosen = true;
        } else if (argument == "-display" || argument == "--display") {
            display = argv[++i];
        }
    }

    Target out;
    out.display = display;
    if (platformChosen) {
        // "name:options"; a list "a;b" falls back from one to the next.
        out.xcbOnly = !platform.contains(';') && platform.split(':').first().trimmed() == "xcb";
        return out;
    }
    // Unchosen, Qt loads xcb, except that a Wayland session may take it (or
    // the program itself, through XWayland) elsewhere.
    const bool waylandSession = !qgetenv("WAYLAND_DISPLAY").isEmpty()
                                || qgetenv("XDG_SESSION_TYPE").trimmed().toLower() == "wayland";
    out.xcbOnly = !waylandSession;
    return out;
}

bool canOpen(const QByteArray &display)
{
    if (display.isEmpty())
        return false;
    Display *connection = XOpenDisplay(display.constData());
    if (!connection)
        return false;
    XCloseDisplay(connection);
    return true;
}

QString failure(int argc, char **argv)
{
    const Target where = target(argc, argv);
    if (!where.xcbOnly)
        return QString();
    if (where.display.isEmpty())
        return QStringLiteral("Cannot start: no display to open its window on (DISPLAY is not set). Start it in a "
                              "desktop session, or set DISPLAY to the X display to use.");
    if (canOpen(where.display))
        return QString();
    return QStringLiteral("Cannot start: the X display \"%1\" cannot be opened (no X server answers there, or it "
                          "refused the connection).")
        .arg(QString::fromLocal8Bit(where.display));
}

} // namespace X11DisplayCheck
