// Whether the framebuffer platform (linuxfb) can show the program's window,
// asked as it opens its screen: without one it goes on, and Qt ends the
// program with abort() at the first window. It draws on a framebuffer device
// it maps for writing, or with QT_QPA_FB_DRM set on the first display card
// through the kernel's mode setting, in buffers of the card's own on a
// screen attached to it.
#ifndef LINUXFBCHECK_H
#define LINUXFBCHECK_H

#include <QByteArray>
#include <QString>

namespace LinuxFbCheck {

// Why linuxfb cannot show its window with the options of entry
// ("linuxfb:fb=/dev/fb1"), for a message; empty when it can.
QString cause(const QByteArray &entry);

// Why the framebuffer device cannot take the window: it does not open for
// reading and writing, or is no framebuffer. Empty when it can.
QString framebufferCause(const QByteArray &device);

// Why the display card cannot take the window: it does not open for
// reading and writing, offers no mode setting or no buffers to draw in, or
// has no screen attached. Empty when it can.
QString displayCardCause(const QByteArray &card);

} // namespace LinuxFbCheck

#endif
