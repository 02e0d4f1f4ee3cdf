// The program's window system in a Wayland session. The keyboard hook of
// macro recording and key capture is an X client and sees only what the X
// server is given, and a native Wayland window can neither raise nor place
// itself: where the session also offers an X server (XWayland), the program
// runs through it, unless the user chose a platform.
#ifndef WAYLANDSESSION_H
#define WAYLANDSESSION_H

#include <QByteArray>
#include <QString>

namespace WaylandSession {

// What decides it, as read from the environment and the command line.
struct Environment
{
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray platform;       // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    bool platformArgument = false; // -platform on the command line
};

Environment current(int argc, char **argv);

// A Wayland session (WAYLAND_DISPLAY set or XDG_SESSION_TYPE "wayland")
// with an X server (DISPLAY set), and no platform chosen by the user.
bool runsThroughXWayland(const Environment &environment);

// Call before the application object is made: points Qt at xcb, with the
// native platform as the fallback, when runsThroughXWayland(). Returns
// whether it did.
bool chooseXcb(int argc, char **argv);
// Call once the application object is made, after chooseXcb() returned
// true: gives back the environment programs started from here inherit.
void restore();

// What to log once at start about the platform Qt loaded (platformName)
// in this environment (as read before chooseXcb()): on which platform the
// program runs and why, and on a native Wayland platform what it cannot do
// and how to run through XWayland instead; empty outside a Wayland session.
QString startNote(const Environment &environment, const QString &platformName);

// The keyboard hook's word on what it sees on XWayland, for the platform
// the program runs on.
QString inputHookNote(const QString &platformName);

} // namespace WaylandSession

#endif
