// Whether the program can open its window where it was started, asked
// before the application object is made, once WaylandSession chose the
// platform. Qt ends a program whose platform finds no window system with
// abort(), which looks like a crash (a core dump, a crash report, a crash
// notice at the next start); where every platform Qt is going to try is the
// X one or a Wayland one, this finds the cause first, so the program can say
// so in one line and end plainly.
#ifndef DISPLAYCHECK_H
#define DISPLAYCHECK_H

#include <QByteArrayList>
#include <QString>

#include "platform/x11/X11DisplayCheck.h"

namespace DisplayCheck {

// What Qt is going to open, as read from the command line ("-platform",
// "-display") and the environment (QT_QPA_PLATFORM, DISPLAY).
struct Target
{
    // The platform plugins tried one after the other ("a;b"), in lower
    // case without their options; the X one alone when none is named.
    QByteArrayList platforms;
    // The X display the X platform opens ("-display", else DISPLAY); may
    // be empty.
    QByteArray display;
};

Target target(int argc, char **argv);

struct Outcome
{
    // The one line telling why the program cannot open its window; empty
    // when it can, or when Qt may try a platform other than the X or a
    // Wayland one.
    QString failure;
    // The X connection the check opened, when the X display answered: keep
    // it until the application object (with Qt's own connection) is made.
    X11DisplayCheck::Connection held;
};

// Each display waited for at most a few seconds: one that accepts the
// connection and stays mute is a display that cannot be opened.
Outcome check(int argc, char **argv);

} // namespace DisplayCheck

#endif
