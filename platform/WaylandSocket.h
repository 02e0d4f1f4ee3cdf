// Whether a Wayland compositor answers where a Wayland client of this
// session connects, asked before Qt's Wayland platform connects (which
// ends the program with abort() when none answers).
#ifndef WAYLANDSOCKET_H
#define WAYLANDSOCKET_H

#include <QByteArray>

namespace WaylandSocket {

// The display a client connects to: WAYLAND_DISPLAY, "wayland-0" when unset.
QByteArray displayName();

// Where the compositor listens: the display name taken in XDG_RUNTIME_DIR,
// unless it is a path, as libwayland finds it. Empty when XDG_RUNTIME_DIR
// is not set and the name is no path.
QByteArray socketPath();

// Connects to the compositor's socket and closes it again. True when a compositor listens there, and when the
// session hands the client a connection made already (WAYLAND_SOCKET).
bool answers();

} // namespace WaylandSocket

#endif
