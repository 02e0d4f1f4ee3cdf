#include "platform/x11/X11WindowPosition.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xlib.h>

bool X11WindowPosition::topLeft(unsigned long window, QPoint *at)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window)
        return false;
    const QByteArray displayName = qgetenv("DISPLAY");
    Display *display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display)
        return false;
    int x = 0;
    int y = 0;
    Window child = None;
    // A window gone meanwhile is an error on this connection, not the end.
    X11ErrorTrap::watch(display);
    const bool translated = XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XSync(display, False);
    const bool known = translated && X11ErrorTrap::takeError(display) == 0;
    X11ErrorTrap::unwatch(display);
    XCloseDisplay(display);
    if (known)
        *at = QPoint(x, y);
    return known;
}

void X11WindowPosition::resync(QWindow *window)
{
    QPlatformWindow *platformWindow = window ? window->handle() : nullptr;
    QPoint at;
    if (!platformWindow || !topLeft(window->winId(), &at))
        return;
    const QRect known = platformWindow->geometry();
    if (known.topLeft() == at)
        return;
    // Both in the server's pixels. Only what Qt believes changes: no request
    // goes to the server, which has the window there already.
    const QRect actual(at, known.size());
    platformWindow->QPlatformWindow::setGeometry(actual);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window, actual);
}
