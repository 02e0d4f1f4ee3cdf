#include "platform/x11/X11WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>

#include <cstdlib>

bool X11WindowPosition::topLeft(QWindow *window, QPoint *at)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Qt's own connection: the server the program runs on, whichever way
    // it was named (DISPLAY or -display).
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *connection = native
                           ? static_cast<xcb_connection_t *>(native->nativeResourceForIntegration("connection"))
                           : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return false;
    xcb_window_t root = XCB_NONE;
    if (QScreen *screen = window->screen())
        root = xcb_window_t(reinterpret_cast<quintptr>(native->nativeResourceForScreen("rootwindow", screen)));
    if (root == XCB_NONE)
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // A window gone meanwhile comes back as the reply's error, not as an
    // event of Qt's.
    const xcb_translate_coordinates_cookie_t cookie =
        xcb_translate_coordinates(connection, xcb_window_t(window->winId()), root, 0, 0);
    xcb_generic_error_t *error = nullptr;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(connection, cookie, &error);
    std::free(error);
    if (!reply)
        return false;
    *at = QPoint(reply->dst_x, reply->dst_y);
    std::free(reply);
    return true;
}

void X11WindowPosition::resync(QWindow *window)
{
    QPlatformWindow *platformWindow = window ? window->handle() : nullptr;
    QPoint at;
    if (!platformWindow || !topLeft(window, &at))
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
