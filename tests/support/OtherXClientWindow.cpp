/*
 * Creates an ordinary top-level window on its own Xlib connection to DISPLAY and drives its
 * activation by hand. show() maps it unfocused and waits until it is viewable. hasFocus() answers
 * pending button presses with _NET_ACTIVE_WINDOW requests before reading the focus, so a click
 * gains the focus only once hasFocus() has run. The destructor destroys the window and closes the
 * connection only if show() opened one.
 */
#include "support/OtherXClientWindow.h"

#include "support/EventWait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

OtherXClientWindow::~OtherXClientWindow()
{
    if (!m_x)
        return;
    if (m_window)
        XDestroyWindow(m_x, m_window);
    XCloseDisplay(m_x);
}

bool OtherXClientWindow::show(const QRect &place, const char *where)
{
    // A null name makes Xlib use the DISPLAY variable. Without a server show() fails, and nothing
    // else is created.
    m_x = XOpenDisplay(nullptr);
    if (!m_x)
        return false;
    const int screen = DefaultScreen(m_x);
    m_window = XCreateSimpleWindow(m_x, RootWindow(m_x, screen), place.x(), place.y(), unsigned(place.width()),
                                   unsigned(place.height()), 0, BlackPixel(m_x, screen), WhitePixel(m_x, screen));
    XStoreName(m_x, m_window, "another program");
    // Placed where asked, as a user's geometry is; activated on a click.
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = place.x();
    size.y = place.y();
    size.width = place.width();
    size.height = place.height();
    XSetWMNormalHints(m_x, m_window, &size);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(m_x, m_window, &hints);
    XSelectInput(m_x, m_window, ButtonPressMask);
    // Not focused as it maps (a user time of 0): it takes the focus only
    // when clicked.
    const long neverUsed = 0;
    XChangeProperty(m_x, m_window, XInternAtom(m_x, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&neverUsed), 1);
    XMapRaised(m_x, m_window);
    // XSync makes the server process the map request before polling starts, so the wait covers the
    // window manager's part and not the request queue.
    XSync(m_x, False);
    return EventWait::until(
        [this] {
            XWindowAttributes attributes{};
            return XGetWindowAttributes(m_x, m_window, &attributes) && attributes.map_state == IsViewable;
        },
        "the other program's window shows", where);
}

QRect OtherXClientWindow::geometry() const
{
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = None;
    if (!m_x || !XGetWindowAttributes(m_x, m_window, &attributes) ||
        !XTranslateCoordinates(m_x, m_window, DefaultRootWindow(m_x), 0, 0, &x, &y, &child))
        return QRect();
    return QRect(x, y, attributes.width, attributes.height);
}

bool OtherXClientWindow::hasFocus()
{
    if (!m_x)
        return false;
    // Reads only events already queued, without blocking. Presses are the only events selected,
    // and any other event is dropped.
    while (XPending(m_x)) {
        XEvent event{};
        XNextEvent(m_x, &event);
        if (event.type != ButtonPress)
            continue;
        // Asked of the window manager, with the press's time, as from an
        // ordinary program (source 1).
        XEvent ask{};
        ask.xclient.type = ClientMessage;
        ask.xclient.window = m_window;
        ask.xclient.message_type = XInternAtom(m_x, "_NET_ACTIVE_WINDOW", False);
        ask.xclient.format = 32;
        ask.xclient.data.l[0] = 1;
        ask.xclient.data.l[1] = long(event.xbutton.time);
        ask.xclient.data.l[2] = None;
        XSendEvent(m_x, DefaultRootWindow(m_x), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
        XFlush(m_x);
    }
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_x, &focus, &revert);
    return focus == m_window;
}
