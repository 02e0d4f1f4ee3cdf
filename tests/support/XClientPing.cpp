/*
 * Sends a _NET_WM_PING to a window from a connection of its own and later looks for the answer
 * among the events that connection received. The constructor opens the display, watches the root
 * for structure changes and sends the ping at once. answered() can be polled repeatedly: it drains
 * what has arrived, and once the matching answer is seen it stays true. The destructor closes the
 * connection, which ends the watch.
 */
#include "support/XClientPing.h"

#include <cstring>

#include "support/XWindowImage.h"

#include <X11/Xlib.h>

namespace XDesktop {

XClientPing::XClientPing(const XDisplay &display, const QByteArray &windowId)
    : m_display(XWindowImage::openDisplay(display.name, display.authority)), m_window(windowId.toULong())
{
    if (!m_display || !m_window)
        return;
    // Qt sends the answer to the root, to whoever listens there for changes
    // of the root itself (and to the window manager).
    XSelectInput(m_display, DefaultRootWindow(m_display), StructureNotifyMask);
    m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    m_ping = XInternAtom(m_display, "_NET_WM_PING", False);
    // A counter shared by every ping in the process gives each its own stamp: the first 0x10001,
    // the next 0x10002. An answer to an earlier ping then never counts for this one.
    static unsigned long stamps = 0;
    m_stamp = 0x10000 + ++stamps;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = m_protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(m_ping);
    event.xclient.data.l[1] = long(m_stamp);
    event.xclient.data.l[2] = long(m_window);
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
    XFlush(m_display);
}

XClientPing::~XClientPing()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XClientPing::answered()
{
    if (!m_display || !m_window)
        return false;
    // The round trip makes the server's replies so far reach the queue before XPending counts
    // them.
    XSync(m_display, False);
    while (!m_answered && XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        const XClientMessageEvent &message = event.xclient;
        // Only a 32-bit WM_PROTOCOLS message with this ping's atom and stamp counts; the root's
        // structure events are read and dropped.
        m_answered = event.type == ClientMessage && message.format == 32 && message.message_type == m_protocols
                     && static_cast<unsigned long>(message.data.l[0]) == m_ping
                     && static_cast<unsigned long>(message.data.l[1]) == m_stamp;
    }
    return m_answered;
}

} // namespace XDesktop
