// Where the X server shows a top-level window. A window manager that moves a
// window without the synthetic ConfigureNotify the ICCCM asks for (weston's,
// under XWayland) leaves Qt with the old position, and popups would open
// shifted by the move: the position is asked of the server instead.
#ifndef X11WINDOWPOSITION_H
#define X11WINDOWPOSITION_H

#include <QPoint>

class QWindow;

class X11WindowPosition
{
public:
    // The top-left of window on its root window, asked on Qt's own
    // connection; false off xcb or when the server cannot tell.
    static bool topLeft(QWindow *window, QPoint *at);
    // Tells Qt where window is when that differs from what it knows.
    static void resync(QWindow *window);
};

#endif
