#include "support/WindowWait.h"

#include <QWidget>
#include <QWindow>

// Each turn asks Qt's own check with a limit of one millisecond, so what
// counts as exposed or active is what Qt Test counts, on every platform.
namespace WindowWait {

bool exposed(QWidget *widget, const char *where)
{
    return EventWait::until([widget] { return QTest::qWaitForWindowExposed(widget, 1); }, "the window exposed",
                            where);
}

bool exposed(QWindow *window, const char *where)
{
    return EventWait::until([window] { return QTest::qWaitForWindowExposed(window, 1); }, "the window exposed",
                            where);
}

bool active(QWidget *widget, const char *where)
{
    return EventWait::until([widget] { return QTest::qWaitForWindowActive(widget, 1); }, "the window active",
                            where);
}

bool active(QWindow *window, const char *where)
{
    return EventWait::until([window] { return QTest::qWaitForWindowActive(window, 1); }, "the window active",
                            where);
}

} // namespace WindowWait
