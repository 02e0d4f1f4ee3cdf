// A private Wayland compositor for one test: Debian's weston with XWayland
// (or, asked so, without any X server), in a runtime folder of its own. Its headless backend has no seat; its X11
// backend runs as a window on the X server DISPLAY names (a private Xvfb) and
// takes that server's pointer and keyboard as its seat. weston starts
// XWayland when the first X client connects to the display it serves (and
// ends it with the last), so the fixture holds a connection there while it
// runs; a display another user's killed X server left unusable is passed
// over.
#ifndef WESTONCOMPOSITOR_H
#define WESTONCOMPOSITOR_H

#include "platform/x11/X11DisplayCheck.h"

#include <QByteArrayList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

class WestonCompositor
{
public:
    enum Backend { Headless, X11 };
    enum XServer { WithXWayland, WithoutXWayland };

    explicit WestonCompositor(Backend backend = Headless, QSize screenSize = QSize(1280, 800),
                              XServer xServer = WithXWayland);
    ~WestonCompositor();

    WestonCompositor(const WestonCompositor &) = delete;
    WestonCompositor &operator=(const WestonCompositor &) = delete;

    // Starts weston and waits until it serves its Wayland socket and (with
    // XWayland) XWayland answers on its X display; false with a reason when
    // weston is missing or does not come up.
    bool start(QString *error = nullptr);
    void stop();

    QString runtimeDir() const { return m_runtime.path(); }
    // The socket name, for WAYLAND_DISPLAY.
    QString waylandDisplay() const { return QStringLiteral("wayland-lumtar"); }
    // ":N", for DISPLAY: the XWayland display; empty without XWayland.
    QString xDisplay() const { return m_xDisplay; }
    // What weston wrote, for a failure message.
    QByteArray log() const;

    // Whether weston and Xwayland are installed.
    static bool available();

private:
    Backend m_backend;
    QSize m_screenSize;
    XServer m_xServer;
    QTemporaryDir m_runtime;
    QProcess m_process;
    QString m_xDisplay;
    // Keeps XWayland running: started at a test program's own first
    // connection, it could take longer on a loaded machine than the
    // program's start waits for a display to answer.
    X11DisplayCheck::Connection m_xHeld;
};

#endif
