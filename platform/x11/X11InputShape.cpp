#include "platform/x11/X11InputShape.h"

#include <QGuiApplication>
#include <QRegion>
#include <QVector>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

bool X11InputShape::set(QWindow *window, const QRegion &region)
{
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Qt's own connection, which made the window.
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *display = native ? static_cast<Display *>(native->nativeResourceForIntegration("display")) : nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XShapeQueryExtension(display, &eventBase, &errorBase))
        return false;
    // The server counts in device pixels.
    const qreal ratio = window->devicePixelRatio();
    QVector<XRectangle> rectangles;
    for (const QRect &rect : region) {
        const QRect scaled(QPoint(qRound(rect.x() * ratio), qRound(rect.y() * ratio)),
                           QPoint(qRound((rect.right() + 1) * ratio) - 1, qRound((rect.bottom() + 1) * ratio) - 1));
        rectangles.append({short(scaled.x()), short(scaled.y()), ushort(scaled.width()), ushort(scaled.height())});
    }
    XShapeCombineRectangles(display, Window(window->winId()), ShapeInput, 0, 0, rectangles.data(),
                            int(rectangles.size()), ShapeSet, Unsorted);
    XFlush(display);
    return true;
}
