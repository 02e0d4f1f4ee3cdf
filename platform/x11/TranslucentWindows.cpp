#include "platform/x11/TranslucentWindows.h"

#include "platform/x11/X11DisplayName.h"

#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>

bool TranslucentWindows::available()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // Asked of the server the program's windows are on.
    const QByteArray displayName = X11DisplayName::current();
    Display *display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display)
        return false;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    const bool composited = XGetSelectionOwner(display, atom) != None;
    XCloseDisplay(display);
    return composited;
}
