// The X display the program's own windows are on. Every X connection the
// program opens of its own (the input hook, the host input, the keymap, the
// compositing check) goes there, so that what it watches and sends is where
// its windows are, also when it was started with -display naming another
// server than DISPLAY.
#ifndef X11DISPLAYNAME_H
#define X11DISPLAYNAME_H

#include <QByteArray>
#include <QString>

namespace X11DisplayName {

// The display Qt's xcb connection opened when the program runs on xcb;
// elsewhere (a native Wayland window beside XWayland, no window system at
// all) the one DISPLAY names, unless no server answered there at start (a
// connection would wait for good). Empty when there is none.
QByteArray current();

// Why current() is empty, for a message: "DISPLAY is not set", the display
// no server answered at start, or the authority file the check could not
// use.
QString whyNone();

} // namespace X11DisplayName

#endif
