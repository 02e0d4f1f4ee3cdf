// What an X window of another program shows, as the X server holds it (its
// own contents, not a compositor's picture of the screen).
#ifndef XWINDOWIMAGE_H
#define XWINDOWIMAGE_H

#include <QImage>
#include <QString>

struct _XDisplay;

namespace XWindowImage {

// A connection of the test's own to display, reached with the authority
// file given (none: XAUTHORITY's); null when it cannot be opened.
_XDisplay *openDisplay(const QString &display, const QString &authority);

// The contents of window (its X id; 0 for the root window, the whole screen)
// on display, the server reached with the authority file given (none:
// XAUTHORITY's); a null image when it cannot be read.
QImage grab(const QString &display, const QString &authority, unsigned long window);

} // namespace XWindowImage

#endif
