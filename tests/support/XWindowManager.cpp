#include "support/XWindowManager.h"

#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window a window's property names, or None.
Window windowProperty(Display *x, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    Window named = None;
    if (XGetWindowProperty(x, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<Window *>(data);
    if (data)
        XFree(data);
    return named;
}

QString nameOf(Display *x, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QString name;
    const Atom wmName = XInternAtom(x, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    if (XGetWindowProperty(x, window, wmName, 0, 256, False, utf8, &type, &format, &count, &after, &data) == Success &&
        type == utf8 && format == 8)
        name = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    if (data)
        XFree(data);
    return name;
}

} // namespace

QString XWindowManager::running(const QString &display)
{
    const QByteArray name = display.toLocal8Bit();
    Display *x = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!x)
        return QStringLiteral("-");
    X11ErrorTrap::watch(x);
    const Window root = DefaultRootWindow(x);
    // The root's attributes tell what every client selected on it. Selecting
    // the redirect to see whether it is refused would hold it for a moment,
    // and a manager starting just then would find it held and quit.
    XWindowAttributes attributes{};
    const bool held =
        XGetWindowAttributes(x, root, &attributes) != 0 && (attributes.all_event_masks & SubstructureRedirectMask) != 0;
    QString wm;
    if (held) {
        // The check window names itself too; a stale property left by a
        // manager that went does not.
        const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        const Window own = windowProperty(x, root, check);
        if (own != None && windowProperty(x, own, check) == own)
            wm = nameOf(x, own);
        XSync(x, False);
        X11ErrorTrap::takeError(x);
        if (wm.isEmpty())
            wm = QStringLiteral("?");
    }
    X11ErrorTrap::unwatch(x);
    XCloseDisplay(x);
    return wm;
}
