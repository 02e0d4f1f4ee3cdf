#include "platform/x11/X11DisplayName.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <X11/Xlib.h>

namespace X11DisplayName {

QByteArray current()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Qt names its server by -display or DISPLAY; its Xlib connection
        // keeps the name it was opened with.
        QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
        auto *display = native ? static_cast<Display *>(native->nativeResourceForIntegration("display")) : nullptr;
        if (display)
            return QByteArray(DisplayString(display));
    }
    return qgetenv("DISPLAY");
}

} // namespace X11DisplayName
