// Waits for a window to be exposed or active, with the shared limit for a
// wait on an event, each logged as EventWait logs its own waits. Where is
// the caller's FILE:LINE (LUMTAR_EVENT_WAIT_HERE).
//
//   QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
#ifndef WINDOWWAIT_H
#define WINDOWWAIT_H

#include "support/EventWait.h"

class QWidget;
class QWindow;

namespace WindowWait {

bool exposed(QWidget *widget, const char *where);
bool exposed(QWindow *window, const char *where);
bool active(QWidget *widget, const char *where);
bool active(QWindow *window, const char *where);

} // namespace WindowWait

#endif
