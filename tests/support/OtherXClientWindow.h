// A plain window of another X client on the test's X server (DISPLAY): the
// window of another program at the desktop, activated when the user clicks
// it. A window manager of the X server activates it on a click itself; a
// Wayland compositor never sees a click that XTEST makes in its XWayland,
// so the window also asks for activation on a press, as toolkits do (Qt's
// windows too). It lives on a connection of its own, and goes with this
// object.
#ifndef OTHERXCLIENTWINDOW_H
#define OTHERXCLIENTWINDOW_H

#include <QRect>

typedef struct _XDisplay Display;

class OtherXClientWindow
{
public:
    OtherXClientWindow() = default;
    ~OtherXClientWindow();

    OtherXClientWindow(const OtherXClientWindow &) = delete;
    OtherXClientWindow &operator=(const OtherXClientWindow &) = delete;

    // Maps a window asking for place (the window manager has the last
    // word), without the focus, and waits until it is shown; false when it
    // is not.
    bool show(const QRect &place, const char *where);
    // Where the server shows it, on the root window.
    QRect geometry() const;
    // Answers the presses it got so far, then tells whether it holds the
    // keyboard focus.
    bool hasFocus();

private:
    Display *m_x = nullptr;
    unsigned long m_window = 0;
};

#endif
