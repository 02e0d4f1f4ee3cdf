// What keeps the input hook from seeing the keys the user types, as its
// last start found: the window tells the user, in a line to act on.
#ifndef HOOKLIMIT_H
#define HOOKLIMIT_H

enum class HookLimit {
    // Keys typed into any window are seen.
    NoLimit,
    // The hook did not start: the session has no X display for it (none
    // set, or none answered at start). No key is seen.
    NoXDisplay,
    // The hook runs on the X display, but this program's windows are native
    // Wayland ones: the compositor gives the keys typed there to them alone,
    // never to the X server. Keys typed into X applications are still seen.
    NativeWaylandWindow,
};

#endif
