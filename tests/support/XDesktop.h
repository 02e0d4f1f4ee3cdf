// Driving a desktop from outside, as its user does, through the X tools
// (xdotool, xwininfo): the windows a process mapped and where they are, the
// seat's pointer and keys, and what a window shows.
#ifndef XDESKTOP_H
#define XDESKTOP_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace XDesktop {

// An X display and the authority file that opens it (none: not needed).
struct XDisplay
{
    XDisplay(const QString &name = QString(), const QString &authority = QString()) : name(name), authority(authority)
    {
    }
    QString name;
    QString authority;
};

struct XWindow
{
    QByteArray id;
    QRect geometry;
};

// Runs a short X tool on display; false when it fails.
bool runTool(const QString &program, const QStringList &arguments, const XDisplay &display,
             QByteArray *output = nullptr);
QRect geometryOf(const QByteArray &id, const XDisplay &display, bool *viewable = nullptr);
// The mapped top-level windows of process pid on display.
QList<XWindow> windowsOf(qint64 pid, const XDisplay &display);
// The largest of them: the main window.
XWindow mainWindowOf(qint64 pid, const XDisplay &display);
// The one window of pid mapped now and not among before (a drop-down).
XWindow newWindowOf(qint64 pid, const XDisplay &display, const QList<XWindow> &before);
// Waits, by the clock, until condition holds: each look runs X tools, which
// QTRY's count of its own waits would not see.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);
// xdotool on the seat's display.
bool seat(const XDisplay &display, const QStringList &arguments);
// Moves the seat's pointer, on the X server that feeds it.
bool pointerTo(const XDisplay &display, QPoint at);
// Presses Escape until closed() holds.
bool closeByEscape(const XDisplay &seatDisplay, const std::function<bool()> &closed);
// The part of window's contents within area, as the X server holds them.
QImage contentsOf(const XWindow &window, const XDisplay &display, const QRect &area);
// Whether anything is drawn on the plain ground of image (its corner's
// colour): text, marks, lines.
bool hasInk(const QImage &image);
// Where the screen of seatDisplay, a server another compositor draws its
// screen on, shows window of display: found by the window's contents in a
// picture of that screen. weston tells X nothing of where it places a
// window it placed itself. False while the window is not seen whole.
bool shownAt(const XWindow &window, const XDisplay &display, const XDisplay &seatDisplay, QPoint *at);

} // namespace XDesktop

#endif
