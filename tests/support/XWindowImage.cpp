/*
 * Opens an X connection under a given authority file and copies a window's pixels into an RGB32
 * QImage. grab opens and closes a connection of its own on each call and ignores X errors
 * meanwhile, so a window gone or unmapped gives a null image.
 */
#include "support/XWindowImage.h"

#include <QByteArray>
#include <QFile>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace XWindowImage {

namespace {

int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

// XAUTHORITY is set only for the XOpenDisplay call and then restored, or unset again where it was
// unset. An empty authority keeps the inherited one.
Display *openDisplay(const QString &display, const QString &authority)
{
    // Xlib reads the authority file named at connection time only.
    const QByteArray savedAuthority = qgetenv("XAUTHORITY");
    const bool hadAuthority = qEnvironmentVariableIsSet("XAUTHORITY");
    if (!authority.isEmpty())
        qputenv("XAUTHORITY", QFile::encodeName(authority));
    Display *x = XOpenDisplay(display.toLocal8Bit().constData());
    if (hadAuthority)
        qputenv("XAUTHORITY", savedAuthority);
    else
        qunsetenv("XAUTHORITY");
    return x;
}

QImage grab(const QString &display, const QString &authority, unsigned long window)
{
    Display *x = openDisplay(display, authority);
    if (!x)
        return QImage();
    // A window gone meanwhile gives no picture, not the end of the test.
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    if (window == 0)
        window = DefaultRootWindow(x);
    QImage image;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(x, window, &attributes) && attributes.map_state == IsViewable) {
        XImage *shot = XGetImage(x, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                                 ZPixmap);
        if (shot) {
            image = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
            for (int y = 0; y < attributes.height; ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x0 = 0; x0 < attributes.width; ++x0) {
                    const unsigned long pixel = XGetPixel(shot, x0, y);
                    // The shifts place a channel per byte: with masks 0xff0000, 0xff00 and 0xff,
                    // pixel 0x336699 gives red 0x33, green 0x66, blue 0x99.
                    line[x0] = qRgb(int((pixel & shot->red_mask) >> 16), int((pixel & shot->green_mask) >> 8),
                                    int(pixel & shot->blue_mask));
                }
            }
            XDestroyImage(shot);
        }
    }
    // The sync brings any error of these requests while ignoreError is still installed.
    XSync(x, False);
    XSetErrorHandler(previous);
    XCloseDisplay(x);
    return image;
}

} // namespace XWindowImage
