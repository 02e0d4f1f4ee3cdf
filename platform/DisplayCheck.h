// Whether the program can open its window where it was started, asked
// before the application object is made, once WaylandSession chose the
// platform. Qt ends a program whose platform finds no window system with
// abort(), which looks like a crash (a core dump, a crash report, a crash
// notice at the next start); where every platform Qt is going to try is the
// X one, a Wayland one, the framebuffer one (linuxfb), or one whose plugin is
// not installed, this finds the cause first, so the program can say so in
// one line and end plainly. A platform of the list that cannot open the
// window is passed over, so that Qt never waits on a display that stays
// mute: Qt is pointed at the rest of the list, its names as read here (Qt
// would look for a plugin named " xcb").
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
    // The same with their options ("name:options"), names as in platforms
    // but for their case.
    QByteArrayList entries;
    // The list as it was given, and where: "-platform" or "QT_QPA_PLATFORM";
    // empty: the X one alone, Qt's own choice.
    QByteArray given;
    QByteArray givenBy;
    // The X display the X platform opens ("-display", else DISPLAY); may
    // be empty.
    QByteArray display;
};

Target target(int argc, char **argv);

struct Outcome
{
    // The one line telling why the program cannot open its window, and what
    // to do; empty when it can, or when Qt may try another platform whose
    // plugin is installed.
    QString failure;
    // The X connection the check opened, when the X display answered: keep
    // it until the application object (with Qt's own connection) is made.
    X11DisplayCheck::Connection held;
    // Where the first platforms of the list cannot open the window and a
    // later one can, or the list has spaces around a name or an empty one:
    // the list from that one on ("a;b", with their options), for Qt to try
    // instead. Empty when Qt is to try the list as it was given.
    QByteArray platforms;
    // Why those passed over cannot open the window, and where the program
    // starts instead: one line for the log; empty when none was.
    QString passedOver;
    // The private copy of an X authority file that can be read only once,
    // which XAUTHORITY names (X11DisplayCheck::Result::authorityCopy): keep
    // it for the program's whole run.
    X11AuthorityCopy authorityCopy;
};

// Each display waited for at most a few seconds: one that accepts the
// connection and stays mute, or whose X authority file does not answer, is
// a display that cannot be opened.
Outcome check(int argc, char **argv);

// Points Qt at outcome.platforms when it names a list: QT_QPA_PLATFORM,
// and the value of every "-platform" in argv, which Qt reads before it.
// argv then points into outcome, which is kept until the application object
// has gone. OwnEnvironment::giveBack() gives back the environment.
void pointQtAt(Outcome &outcome, int argc, char **argv);

} // namespace DisplayCheck

#endif
