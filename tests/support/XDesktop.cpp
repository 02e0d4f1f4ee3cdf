#include "support/XDesktop.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QVector>

#include <algorithm>

#include "support/EventWait.h"
#include "support/XClientPing.h"
#include "support/XWindowImage.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace XDesktop {

// Runs a short X tool on display; false when it fails.
bool runTool(const QString &program, const QStringList &arguments, const XDisplay &display,
             QByteArray *output)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name);
    if (!display.authority.isEmpty())
        env.insert(QStringLiteral("XAUTHORITY"), display.authority);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return false;
    if (output)
        *output = tool.readAllStandardOutput();
    return true;
}

QRect geometryOf(const QByteArray &id, const XDisplay &display, bool *viewable)
{
    QByteArray info;
    runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(id)}, display, &info);
    const QString text = QString::fromLatin1(info);
    auto field = [&text](const char *name) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return pattern.match(text).captured(1).toInt();
    };
    if (viewable)
        *viewable = text.contains(QLatin1String("IsViewable"));
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The mapped top-level windows of process pid on display.
QList<XWindow> windowsOf(qint64 pid, const XDisplay &display)
{
    QByteArray found;
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)},
            display, &found);
    QList<XWindow> windows;
    for (const QByteArray &line : found.split('\n')) {
        const QByteArray id = line.trimmed();
        bool viewable = false;
        const QRect geometry = id.isEmpty() ? QRect() : geometryOf(id, display, &viewable);
        if (viewable)
            windows.append({id, geometry});
    }
    return windows;
}

// The largest of them: the main window.
XWindow mainWindowOf(qint64 pid, const XDisplay &display)
{
    XWindow largest;
    for (const XWindow &window : windowsOf(pid, display)) {
        if (window.geometry.width() * window.geometry.height() > largest.geometry.width() * largest.geometry.height())
            largest = window;
    }
    return largest;
}

// The one window of pid mapped now and not among before (a drop-down).
XWindow newWindowOf(qint64 pid, const XDisplay &display, const QList<XWindow> &before)
{
    QList<XWindow> added;
    for (const XWindow &window : windowsOf(pid, display)) {
        if (std::none_of(before.cbegin(), before.cend(), [&window](const XWindow &old) { return old.id == window.id; }))
            added.append(window);
    }
    return added.size() == 1 ? added.first() : XWindow();
}

// Waits, by the clock, until condition holds: each look runs X tools, which
// QTRY's count of its own waits would not see.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

bool seat(const XDisplay &display, const QStringList &arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments, display);
}

// Moves the seat's pointer, on the X server that feeds it. weston's X11
// backend takes its moves as relative ones: a move to the corner first makes
// the next one land where it is aimed.
bool pointerTo(const XDisplay &display, QPoint at)
{
    return seat(display, {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")})
           && seat(display, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

namespace {

Display *openDisplay(const XDisplay &display)
{
    return XWindowImage::openDisplay(display.name, display.authority);
}

int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

// The child of the root that holds window (a window manager's frame, or
// the window itself); 0 where the window is gone.
Window topLevelOf(Display *x, Window window)
{
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

} // namespace

QString PointerState::text() const
{
    if (!known)
        return QStringLiteral("the server does not tell where its pointer is");
    return QStringLiteral("the server has its pointer at %1,%2 on the window, %3 it, buttons held: %4")
        .arg(onWindow.x())
        .arg(onWindow.y())
        .arg(inside ? QStringLiteral("inside") : QStringLiteral("not inside"))
        .arg(buttons ? QStringLiteral("0x%1").arg(buttons, 0, 16) : QStringLiteral("none"));
}

PointerState pointerState(const XDisplay &display, const QByteArray &windowId)
{
    PointerState state;
    Display *x = openDisplay(display);
    if (!x)
        return state;
    // A window gone meanwhile tells nothing, and ends nothing.
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned mask = 0;
    const Window window = windowId.isEmpty() ? DefaultRootWindow(x) : Window(windowId.toULong());
    // False also where the pointer is on another screen: then no place.
    if (XQueryPointer(x, window, &root, &child, &rootX, &rootY, &windowX, &windowY, &mask)) {
        state.known = true;
        state.onWindow = QPoint(windowX, windowY);
        state.buttons = mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask);
        // Inside where the top-level the server has its pointer in is the
        // window's own.
        Window under = 0;
        if (XQueryPointer(x, root, &root, &under, &rootX, &rootY, &windowX, &windowY, &mask) && under)
            state.inside = topLevelOf(x, window) == under;
    }
    XSync(x, False);
    XSetErrorHandler(previous);
    XCloseDisplay(x);
    return state;
}

ClickTrace::ClickTrace(const XDisplay &display, QPoint at) : m_display(openDisplay(display)), m_at(at)
{
    if (!m_display) {
        m_presses = -1;
        return;
    }
    // Pop-ups map straight on the root: its children's maps and unmaps.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(m_display, "XInputExtension", &m_opcode, &event, &error)
        || XIQueryVersion(m_display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1)) {
        // Raw events reach every client that asks from XInput 2.1 on.
        m_presses = -1;
    } else {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawButtonPress);
        XIEventMask mask;
        mask.deviceid = XIAllMasterDevices;
        mask.mask_len = sizeof(bits);
        mask.mask = bits;
        XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    }
    XSync(m_display, False);
}

ClickTrace::~ClickTrace()
{
    if (m_display)
        XCloseDisplay(m_display);
}

// What the server sent up to now: a round trip brings all of it.
void ClickTrace::read()
{
    if (!m_display)
        return;
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MapNotify && event.xmap.override_redirect && liesOver(event.xmap.window)) {
            m_popups.append(event.xmap.window);
        } else if (event.type == UnmapNotify && m_popups.contains(event.xunmap.window)) {
            m_flashed = true;
        } else if (event.type == GenericEvent) {
            XGenericEventCookie *cookie = &event.xcookie;
            if (cookie->extension != m_opcode || !XGetEventData(m_display, cookie))
                continue;
            if (cookie->evtype == XI_RawButtonPress && static_cast<XIRawEvent *>(cookie->data)->detail == 1
                && m_presses >= 0)
                ++m_presses;
            XFreeEventData(m_display, cookie);
        }
    }
}

// Whether the window lies over the point clicked: a drop-down opens there,
// a tooltip beside the pointer.
bool ClickTrace::liesOver(unsigned long window)
{
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    XWindowAttributes attributes;
    const bool known = XGetWindowAttributes(m_display, window, &attributes);
    XSync(m_display, False);
    XSetErrorHandler(previous);
    return known && QRect(attributes.x, attributes.y, attributes.width, attributes.height).contains(m_at);
}

int ClickTrace::presses()
{
    read();
    return m_presses;
}

bool ClickTrace::popupFlashed()
{
    read();
    return m_flashed;
}

bool hasFocus(const XDisplay &display, const QByteArray &id)
{
    QByteArray focus;
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, display, &focus)
           && focus.trimmed() == id;
}

bool clickUntil(const XDisplay &seatDisplay, const XDisplay &appDisplay, const XWindow &target, QPoint at,
                const std::function<bool()> &done)
{
    const QPoint aimed = at - target.geometry.topLeft();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const bool focused = hasFocus(appDisplay, target.id);
        if (!pointerTo(seatDisplay, at))
            return false;
        // Once clicked, what the click did may show late, in a window
        // opened over the point.
        PointerState pointer;
        bool doneLate = false;
        if (!EventWait::until(
                [&] {
                    if (attempt > 0 && (doneLate = done()))
                        return true;
                    pointer = pointerState(appDisplay, target.id);
                    return pointer.known && pointer.onWindow == aimed && pointer.inside && pointer.buttons == 0;
                },
                "the program's X server has the pointer where aimed, inside the window, no button held",
                LUMTAR_EVENT_WAIT_HERE)) {
            qInfo("Aimed at %d,%d on the window: %s", aimed.x(), aimed.y(), qPrintable(pointer.text()));
            return false;
        }
        if (doneLate)
            return true;
        // The presses the program's X server takes and the pop-ups it maps,
        // for the click's outcome only: the server ends with the program
        // under mutter.
        ClickTrace trace(appDisplay, at);
        const int pressesBefore = trace.presses();
        if (!seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")}))
            return false;
        // A click whose pointer the X server no longer has where it was
        // aimed went elsewhere (whether it is still inside the window is
        // not asked: the click may have opened a drop-down under it).
        // XWayland lets a closed window's surface go only a second after
        // the window closed, and weston still gives that surface the
        // pointer: a click where a drop-down closed a moment ago leaves the
        // program's X server with its pointer elsewhere and reaches no
        // window of the program. The next attempt moves the pointer there
        // again.
        // A drop-down the click opened may close again at once, whether
        // done() saw it or not: Qt closes its pop-ups when it takes the
        // program as left, and once a window it took as focused closes, it
        // waits a moment for the focus to come back before it does so.
        // weston never gives a tool window such as the firmware update
        // window the X focus, so none comes: a click within that moment, as
        // a test's may come after such a window closed, opens a drop-down
        // Qt then closes. The next attempt clicks again.
        bool strayed = false;
        auto doneOrStrayed = [&] {
            // Read before done(): a drop-down still open then is seen there.
            const bool closedAgain = trace.popupFlashed();
            if (done() || closedAgain)
                return true;
            const PointerState now = pointerState(appDisplay, target.id);
            strayed = now.known && now.onWindow != aimed;
            return strayed;
        };
        // Asked once done() no longer holds, which may have seen the
        // drop-down before it closed: the trace keeps what it saw.
        auto retried = [&] {
            const bool flashed = trace.popupFlashed();
            if (flashed)
                qInfo("The click at %d,%d opened a pop-up that closed again at once: clicking again", at.x(), at.y());
            else if (strayed)
                qInfo("The click at %d,%d went astray: %s; clicking again", at.x(), at.y(),
                      qPrintable(pointerState(appDisplay, target.id).text()));
            return flashed || strayed;
        };
        if (focused) {
            EventWait::until(doneOrStrayed, "what a click does", LUMTAR_EVENT_WAIT_HERE);
            if (done())
                return true;
            if (retried())
                continue;
            // Whether the program was busy all along or let the press go.
            XClientPing ping(appDisplay, target.id);
            const bool answers = EventWait::until([&] { return ping.answered(); }, "the program answers a ping",
                                                  LUMTAR_EVENT_WAIT_HERE);
            qInfo("The click at %d,%d did nothing; the program's X server took %d press(es) of it (-1: not told); %s;"
                  " the program %s",
                  at.x(), at.y(), pressesBefore < 0 ? -1 : trace.presses() - pressesBefore,
                  qPrintable(pointerState(appDisplay, target.id).text()),
                  answers ? "answers a ping" : "answers no ping: its main thread is busy");
            return false;
        }
        if (!EventWait::until([&] { return doneOrStrayed() || hasFocus(appDisplay, target.id); },
                              "what a click does, or the focus it gave the window", LUMTAR_EVENT_WAIT_HERE))
            return false;
        if (done())
            return true;
        if (!retried())
            qInfo("The click at %d,%d gave the window the focus and did nothing else: clicking again", at.x(), at.y());
    }
    return false;
}

// Presses Escape until closed() holds: a pop-up already mapped may take the
// keyboard a moment later, and the key before that goes elsewhere.
bool closeByEscape(const XDisplay &seatDisplay, const std::function<bool()> &closed)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!seat(seatDisplay, {QStringLiteral("key"), QStringLiteral("Escape")}))
            return false;
        if (waitUntil(closed, 5000))
            return true;
    }
    return false;
}

// The part of window's contents within area, as the X server holds them.
QImage contentsOf(const XWindow &window, const XDisplay &display, const QRect &area)
{
    return XWindowImage::grab(display.name, display.authority, window.id.toULong()).copy(area);
}

// Whether anything is drawn on the plain ground of image (its corner's
// colour): text, marks, lines.
bool hasInk(const QImage &image)
{
    if (image.isNull())
        return false;
    const QColor ground = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - ground.red()) + qAbs(pixel.green() - ground.green())
                    + qAbs(pixel.blue() - ground.blue())
                > 90)
                return true;
        }
    }
    return false;
}

bool shownAt(const XWindow &window, const XDisplay &display, const XDisplay &seatDisplay, QPoint *at)
{
    const QImage contents =
        XWindowImage::grab(display.name, display.authority, window.id.toULong()).convertToFormat(QImage::Format_RGB32);
    const QImage screen =
        XWindowImage::grab(seatDisplay.name, seatDisplay.authority, 0).convertToFormat(QImage::Format_RGB32);
    if (contents.isNull() || screen.isNull() || contents.width() > screen.width()
        || contents.height() > screen.height())
        return false;
    auto alike = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <= 24;
    };
    // The window's marks, spread over it: pixels unlike the one left of them.
    QVector<QPoint> marks;
    for (int y = 0; y < contents.height(); y += 5) {
        const auto *line = reinterpret_cast<const QRgb *>(contents.constScanLine(y));
        for (int x = 1; x < contents.width(); ++x) {
            if (!alike(line[x], line[x - 1]))
                marks.append(QPoint(x, y));
        }
    }
    const int keep = 400;
    if (marks.size() < 20)
        return false;
    if (marks.size() > keep) {
        QVector<QPoint> spread;
        for (int i = 0; i < keep; ++i)
            spread.append(marks.at(int(qint64(i) * marks.size() / keep)));
        marks = spread;
    }
    // A few may lie under the pointer the compositor draws.
    const int allowedMisses = marks.size() / 10;
    for (int top = 0; top + contents.height() <= screen.height(); ++top) {
        for (int left = 0; left + contents.width() <= screen.width(); ++left) {
            int misses = 0;
            for (const QPoint &mark : marks) {
                const QRgb seen = reinterpret_cast<const QRgb *>(screen.constScanLine(top + mark.y()))[left + mark.x()];
                const QRgb drawn = reinterpret_cast<const QRgb *>(contents.constScanLine(mark.y()))[mark.x()];
                if (!alike(seen, drawn) && ++misses > allowedMisses)
                    break;
            }
            if (misses <= allowedMisses) {
                *at = QPoint(left, top);
                return true;
            }
        }
    }
    return false;
}

} // namespace XDesktop
