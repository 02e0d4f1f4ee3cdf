// Whether an X server accepts a connection on a display, asked before Qt
// opens it.
#ifndef X11DISPLAYCHECK_H
#define X11DISPLAYCHECK_H

#include <QByteArray>
#include <QString>

namespace X11DisplayCheck {

// Opens the X display and closes it again: true when a server accepted the
// connection. An empty name is no display. Nothing is printed: the reason a
// server gives for refusing the connection (no authorisation), which the X
// libraries write to standard error, goes to refusal instead (empty when no
// server answered).
bool canOpen(const QByteArray &display, QString *refusal = nullptr);

} // namespace X11DisplayCheck

#endif
