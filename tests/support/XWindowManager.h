// Which window manager runs on an X server now. A window manager holds the
// root window's substructure redirect (the root's attributes show it
// selected; the check selects nothing itself) and names itself on the
// window that the root's _NET_SUPPORTING_WM_CHECK points at. A test that
// needs one checks that it runs before its rows count, and that it still ran
// at their end.
#ifndef XWINDOWMANAGER_H
#define XWINDOWMANAGER_H

#include <QString>

namespace XWindowManager {

// The name of the window manager running on display (DISPLAY when empty):
// empty where none holds the substructure redirect, "?" where one does and
// names itself nowhere, and "-" where the server cannot be reached.
QString running(const QString &display = QString());

} // namespace XWindowManager

#endif
