// The program's window system in a Wayland session. The keyboard hook of
// macro recording and key capture is an X client and sees only what the X
// server is given, and a native Wayland window can neither raise nor place
// itself: where the session also offers an X server (XWayland), the program
// runs through it, unless the user chose a platform. Where it offers none,
// the program runs as a native Wayland client: Qt would otherwise try the
// X platform alone, find no display and end the program with abort().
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
    QByteArray display;        // -display on the command line, else DISPLAY
    QByteArray platformArgument; // -platform on the command line; empty when not given
};

// Qt reads "-platform" and "-display" as the last one given wins.
Environment current(int argc, char **argv);

// A Wayland session (WAYLAND_DISPLAY set or XDG_SESSION_TYPE "wayland")
// with an X server (DISPLAY set), and no platform chosen by the user.
bool runsThroughXWayland(const Environment &environment);
// A Wayland session without an X server, and no platform chosen by the user.
bool runsNatively(const Environment &environment);

// The platforms the program points Qt at (QT_QPA_PLATFORM): XWayland's
// with the native one as the fallback when runsThroughXWayland(), the
// native one when runsNatively(); empty when Qt is left to its own choice.
QByteArray platformFor(const Environment &environment);

// Call before the application object is made: sets QT_QPA_PLATFORM to
// platformFor() the current environment when it names one, through
// OwnEnvironment, which gives the user's value back. Returns whether it did.
bool choosePlatform(int argc, char **argv);

// What to log once at start about the platform Qt loaded (platformName)
// in this environment (as read before choosePlatform()): on which platform
// the program runs and why, and on a native Wayland platform what it cannot
// do and how to run through XWayland instead; empty outside a Wayland
// session.
QString startNote(const Environment &environment, const QString &platformName);

// Whether the platform Qt loaded (platformName) shows the program's windows
// as native Wayland ones, whose keys reach no X server.
bool isNativePlatform(const QString &platformName);

// The keyboard hook's word on what it sees on XWayland, for the platform
// the program runs on.
QString inputHookNote(const QString &platformName);

} // namespace WaylandSession

#endif
