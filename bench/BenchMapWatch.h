// The first top-level window an X client maps on the benchmarks' private X
// server, and the top-level windows shown there.
#ifndef BENCHMAPWATCH_H
#define BENCHMAPWATCH_H

#include <QElapsedTimer>
#include <QVector>

#include <X11/Xlib.h>

#include <poll.h>

namespace bench {

// Waits for the first top-level window an X client maps (override-redirect
// popups aside). The connection listens before the child starts.
class MapWatch
{
public:
    bool open()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return false;
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, True);
        return true;
    }
    ~MapWatch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    void drain() { XSync(m_display, True); }

    // Milliseconds of `clock` when a window was mapped; -1 after timeoutMs.
    double waitForMap(const QElapsedTimer &clock, int timeoutMs)
    {
        while (clock.elapsed() < timeoutMs) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == MapNotify && !event.xmap.override_redirect) {
                    m_first = event.xmap.window;
                    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
                }
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return -1;
    }

    // Top-level windows shown now (the main window, and the firmware
    // update window when it came up).
    QVector<Window> shownWindows()
    {
        Window root = 0, parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        QVector<Window> shown;
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes a;
                if (XGetWindowAttributes(m_display, children[i], &a) && a.map_state == IsViewable
                    && !a.override_redirect)
                    shown << children[i];
            }
            XFree(children);
        }
        return shown;
    }

    // Asks every shown window but the first one mapped to close, as a
    // window manager's close button does; how many were asked.
    int closeOthers()
    {
        const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
        int asked = 0;
        for (Window w : shownWindows()) {
            if (w == m_first)
                continue;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = w;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(m_display, w, False, NoEventMask, &event);
            ++asked;
        }
        XFlush(m_display);
        return asked;
    }

private:
    Display *m_display = nullptr;
    Window m_first = 0;
};

} // namespace bench

#endif
