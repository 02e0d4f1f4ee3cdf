#include "platform/x11/X11DisplayName.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <X11/Xlib.h>

#include "platform/x11/X11DisplayCheck.h"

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
    const QByteArray named = qgetenv("DISPLAY");
    return X11DisplayCheck::foundMute(named) ? QByteArray() : named;
}

QString whyNone()
{
    const QByteArray named = qgetenv("DISPLAY");
    if (named.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    const QString why = X11DisplayCheck::whyMute(named);
    return why.isEmpty() ? QStringLiteral("no X server answered on \"%1\" at start").arg(QString::fromLocal8Bit(named))
                         : why;
}

} // namespace X11DisplayName
