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

// How long a compositor may take to answer a round trip.
constexpr int kAnswerMs = 5000;

// Connects to the compositor's socket, makes one round trip (a sync
// request) and closes it again. True when a compositor answers there within
// answerWithinMs, and when the session hands the client a connection made
// already (WAYLAND_SOCKET, which is the client's alone to use). A socket that
// accepts the connection and stays mute is no compositor.
bool answers(int answerWithinMs = kAnswerMs);

} // namespace WaylandSocket

#endif
