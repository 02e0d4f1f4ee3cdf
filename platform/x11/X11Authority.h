// The authorisation an X client presents to a display, found as libxcb's
// xcb_connect() finds it: in the file XAUTHORITY names, else in .Xauthority
// in the home folder, the best entry for the display's address and number.
// Read here without libXau's XauFileName(), whose one buffer for the file's
// name every thread shares and which it writes again at each call while
// XAUTHORITY is unset: two threads connecting at once write it together.
#ifndef X11AUTHORITY_H
#define X11AUTHORITY_H

#include <QByteArray>

namespace X11Authority {

struct Presented
{
    // Whether name and data are what xcb_connect() would present (none
    // found: both empty, no authorisation). Not for a display reached over
    // TCP, whose entry libxcb picks by the address the host name resolves
    // to, nor for an XDM-AUTHORIZATION-1 entry, which it builds from the
    // connection's own address and the time: only xcb_connect() can tell.
    bool known = false;
    QByteArray name;
    QByteArray data;
};

// The file the X libraries read the authorisations from: XAUTHORITY when
// set, else .Xauthority in HOME; empty when neither is set.
QByteArray fileName();

// What xcb_connect() would present to the X display named so (":1",
// "unix:1.0", a socket's path, "host:1"), its authorisations in file (as
// fileName() gives it). The read waits as long as the file does: a pipe
// with no writer, a home on a network that stopped answering.
Presented forDisplay(const QByteArray &display, const QByteArray &file);

} // namespace X11Authority

#endif
