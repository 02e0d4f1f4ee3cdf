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

struct _XDisplay;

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

// What an X server holds of its pointer: where it is on one of its windows
// (an id as xdotool gives it), whether the server has it inside that
// window's top-level (the one its events go to: XWayland takes it from the
// compositor's pointer, not from its place), and the buttons it holds down
// (X's Button1Mask and the others).
struct PointerState
{
    bool known = false;
    QPoint onWindow;
    bool inside = false;
    unsigned buttons = 0;
    QString text() const;
};
PointerState pointerState(const XDisplay &display, const QByteArray &windowId);

// What an X server did with a click from the moment this is made: the
// presses of the first button it takes from its seat, whichever window gets
// them (XInput's raw events; a click that never reached the server counts
// none), and whether a pop-up (an override-redirect window) mapped over
// the point clicked, at on its root, and went again. It holds a connection open: Xlib ends the test where the server
// goes first.
class ClickTrace
{
public:
    ClickTrace(const XDisplay &display, QPoint at);
    ~ClickTrace();
    ClickTrace(const ClickTrace &) = delete;
    ClickTrace &operator=(const ClickTrace &) = delete;

    // The presses so far; -1 where the server cannot tell.
    int presses();
    // Whether a pop-up mapped since and is unmapped again.
    bool popupFlashed();

private:
    void read();
    bool liesOver(unsigned long window);

    _XDisplay *m_display = nullptr;
    QPoint m_at;
    int m_opcode = 0;
    int m_presses = 0;
    QList<unsigned long> m_popups;
    bool m_flashed = false;
};

// Whether the window (an id as xdotool gives it) has the keyboard focus.
bool hasFocus(const XDisplay &display, const QByteArray &id);
// Clicks the seat at a point of target, a window of the program on
// appDisplay (its geometry where the seat shows it), and waits until done()
// holds. The click goes once the program's X server has the pointer at
// that point, inside the window, and no button held down: the compositor
// may pass a move or the pointer on a while after the seat's tools have
// ended, a window of another program or a closed one may still lie there,
// and a press the server takes for a button still down reaches no program.
// A click on a window that has the focus is not repeated unless the
// server's pointer left the point (the click went elsewhere) or a pop-up
// it opened closed again at once (Qt took the program as left a moment
// after a window closed; see the .cpp): a second one would hide a click the
// program lost, and on a loaded machine could undo what the first opened or
// switched on; where it does nothing, whether the server took its press and
// whether the program answers a ping (its main thread is busy, or it let
// the press go) are logged.
// A window without the focus may take the click only to get it
// (weston takes the first click after a window closed to give the main
// window the focus): once it has the focus and the click did nothing else,
// it is clicked again, and the retry is logged.
bool clickUntil(const XDisplay &seatDisplay, const XDisplay &appDisplay, const XWindow &target, QPoint at,
                const std::function<bool()> &done);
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
