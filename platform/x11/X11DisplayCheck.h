// Whether the program can open its window where it was started, asked
// before the application object is made. Qt ends a program whose platform
// finds no window system with abort(), which looks like a crash (a core
// dump, a crash report, a crash notice at the next start); where Qt is going
// to load the X platform alone, this finds the cause first, so the program
// can say so and end plainly.
#ifndef X11DISPLAYCHECK_H
#define X11DISPLAYCHECK_H

#include <QByteArray>
#include <QString>

namespace X11DisplayCheck {

// What Qt is going to open, as read from the command line ("-platform",
// "-display") and the environment (QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY, XDG_SESSION_TYPE).
struct Target
{
    // Only the X platform is tried: none or "xcb" named, and no Wayland
    // session that Qt or the program might pick instead. A list of
    // platforms, or any other, is left to Qt.
    bool xcbOnly = false;
    // The X display it opens ("-display", else DISPLAY); may be empty.
    QByteArray display;
};

Target target(int argc, char **argv);

// Opens the X display and closes it again: true when a server accepted the
// connection. An empty name is no display.
bool canOpen(const QByteArray &display);

// The one line telling why the program cannot open its window; empty when
// it can, or when it is not the X platform alone that Qt is going to load.
QString failure(int argc, char **argv);

} // namespace X11DisplayCheck

#endif
