// The program started as a desktop session starts it, under a real
// compositor or window manager: on a Wayland desktop (weston with XWayland)
// it runs through XWayland unless the user chose a platform, and the window
// manager moves the frameless window when its title area is dragged, also
// where it refuses the client's own moves (weston's), so that a drop-down
// opened afterwards opens at its box; it resizes it by its edge.
#include <QtTest>

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <functional>

#include "support/TempHome.h"
#include "support/WestonCompositor.h"
#include "support/XvfbServer.h"

namespace {

enum Environment {
    // weston's headless backend: no seat, nothing to drag with.
    WestonHeadless,
    // weston's X11 backend in a private Xvfb, whose pointer is its seat.
    WestonInXvfb,
    // An X11 desktop: openbox on a private Xvfb.
    OpenboxInXvfb,
};

// Runs a short X tool on display; false when it fails.
bool runTool(const QString &program, const QStringList &arguments, const QString &display, QByteArray *output = nullptr)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return false;
    if (output)
        *output = tool.readAllStandardOutput();
    return true;
}

struct XWindow
{
    QByteArray id;
    QRect geometry;
};

QRect geometryOf(const QByteArray &id, const QString &display, bool *viewable = nullptr)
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
QList<XWindow> windowsOf(qint64 pid, const QString &display)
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
XWindow mainWindowOf(qint64 pid, const QString &display)
{
    XWindow largest;
    for (const XWindow &window : windowsOf(pid, display)) {
        if (window.geometry.width() * window.geometry.height() > largest.geometry.width() * largest.geometry.height())
            largest = window;
    }
    return largest;
}

// The one window of pid mapped now and not among before (a drop-down).
XWindow newWindowOf(qint64 pid, const QString &display, const QList<XWindow> &before)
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

bool seat(const QString &display, const QStringList &arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments, display);
}

// Moves the seat's pointer, on the X server that feeds it. weston's X11
// backend takes its moves as relative ones: a move to the corner first makes
// the next one land where it is aimed.
bool pointerTo(const QString &display, QPoint at)
{
    return seat(display, {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")})
           && seat(display, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

// Where to press in the main window: an empty stretch of its title area,
// and the profile drop-down's box on the keyboard's page.
// The window has its full size (1700 x 950) on the screens of the drag rows.
const QPoint kTitleArea(1300, 22);
const QPoint kProfileBox(1548, 584);
// The drag of the title area.
const QPoint kDrag(100, 60);

} // namespace

class tst_Compositor : public QObject
{
    Q_OBJECT

private slots:
    void sessionRunsTheProgram_data();
    void sessionRunsTheProgram();
};

void tst_Compositor::sessionRunsTheProgram_data()
{
    QTest::addColumn<int>("environment");
    // QT_QPA_PLATFORM as the user set it; empty when unset.
    QTest::addColumn<QString>("userPlatform");
    // The platform plugin the program is to run on.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("dragTitle");
    QTest::addColumn<bool>("resizeEdge");

    QTest::newRow("Wayland session: through XWayland") << int(WestonHeadless) << QString() << "xcb" << false << false;
    QTest::newRow("Wayland session: the user chose wayland")
        << int(WestonHeadless) << "wayland" << "wayland" << false << false;
    QTest::newRow("Wayland session: weston moves the window")
        << int(WestonInXvfb) << QString() << "xcb" << true << false;
    QTest::newRow("X11 session: openbox moves and resizes the window")
        << int(OpenboxInXvfb) << QString() << "xcb" << true << true;
}

void tst_Compositor::sessionRunsTheProgram()
{
    QFETCH(int, environment);
    QFETCH(QString, userPlatform);
    QFETCH(QString, platform);
    QFETCH(bool, dragTitle);
    QFETCH(bool, resizeEdge);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumtar");
    QVERIFY2(QFile::exists(program), "build the program first");
    if (!XvfbServer::available() || !WestonCompositor::available())
        QSKIP("weston, Xwayland or Xvfb is not installed");

    TempHome home;
    XvfbServer xvfb(QSize(2000, 1200));
    WestonCompositor weston(environment == WestonHeadless ? WestonCompositor::Headless : WestonCompositor::X11,
                            QSize(1900, 1150));
    QProcess windowManager;
    auto endWindowManager = qScopeGuard([&windowManager] {
        windowManager.terminate();
        if (!windowManager.waitForFinished(5000))
            windowManager.kill();
        windowManager.waitForFinished(5000);
    });
    QString error;
    if (environment != WestonHeadless)
        QVERIFY2(xvfb.start(&error), qPrintable(error));
    // The X11 backend opens its output on the Xvfb DISPLAY now names.
    if (environment != OpenboxInXvfb)
        QVERIFY2(weston.start(&error), qPrintable(error));

    QProcessEnvironment env = home.environment();
    // As a desktop session starts it: the tests' platform is not the user's.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("LUMTAR_SIMULATED_DEVICES"), QStringLiteral("LT108HE"));
    // The tray and the rest stay off the desktop's own session bus.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    QString appDisplay;
    if (environment == OpenboxInXvfb) {
        appDisplay = xvfb.displayName();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
        wmEnv.insert(QStringLiteral("DISPLAY"), appDisplay);
        windowManager.setProcessEnvironment(wmEnv);
        windowManager.start(QStringLiteral("openbox"), QStringList());
        QVERIFY2(windowManager.waitForStarted(10000), "openbox is not installed");
    } else {
        appDisplay = weston.xDisplay();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtimeDir());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.waylandDisplay());
    }
    env.insert(QStringLiteral("DISPLAY"), appDisplay);
    if (!userPlatform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), userPlatform);

    QProcess app;
    app.setProcessEnvironment(env);
    // Into a file: a program left behind by a failed run holds no pipe of ctest's.
    app.setStandardOutputFile(home.path() + QStringLiteral("/output.txt"));
    app.setStandardErrorFile(home.path() + QStringLiteral("/output.txt"), QIODevice::Append);
    app.start(program, QStringList());
    QVERIFY(app.waitForStarted(30000));
    auto endApp = qScopeGuard([&app] {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(10000);
        }
    });

    QFile log(home.dataHome() + QStringLiteral("/lumtar/logDir/")
              + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
    auto logText = [&log] {
        if (!log.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray text = log.readAll();
        log.close();
        return text;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(logText().contains("Open device success; HidName: LT108HE"), qPrintable(weston.log()),
                              60000);

    // The platform plugin it loaded, and the reason logged only when the
    // program chose it.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    const QByteArray plugin = platform == QLatin1String("xcb") ? "platforms/libqxcb.so" : "platforms/libqwayland";
    QVERIFY2(mapped.contains(plugin), plugin.constData());
    QCOMPARE(logText().contains("running through XWayland"), environment != OpenboxInXvfb && platform == "xcb");

    // Its window maps on the X display exactly when it runs on xcb.
    XWindow window;
    if (platform == QLatin1String("xcb")) {
        QVERIFY(waitUntil([&] { return !(window = mainWindowOf(app.processId(), appDisplay)).id.isEmpty(); }, 30000));
    } else {
        QVERIFY(mainWindowOf(app.processId(), appDisplay).id.isEmpty());
    }

    if (dragTitle) {
        // The seat is the Xvfb's pointer; weston's output lies at its origin.
        const QString seatDisplay = xvfb.displayName();
        // The firmware update window, which offers the newer firmware the
        // program carries a second after the keyboard opened, holds the
        // main window's input: it is closed first, by its keyboard.
        XWindow firmware;
        auto otherWindow = [&] {
            for (const XWindow &other : windowsOf(app.processId(), appDisplay)) {
                if (other.id != window.id)
                    return other;
            }
            return XWindow();
        };
        QVERIFY(waitUntil([&] { return !(firmware = otherWindow()).id.isEmpty(); }, 30000));
        QVERIFY(pointerTo(seatDisplay, firmware.geometry.center()));
        QVERIFY(seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(seat(seatDisplay, {QStringLiteral("key"), QStringLiteral("Escape")}));
        QVERIFY(waitUntil([&] { return otherWindow().id.isEmpty(); }, 10000));

        // The profile drop-down opens below its box, wherever the window is.
        auto dropDownOffset = [&](QPoint *offset) {
            const QList<XWindow> before = windowsOf(app.processId(), appDisplay);
            window.geometry = geometryOf(window.id, appDisplay);
            QVERIFY(pointerTo(seatDisplay, window.geometry.topLeft() + kProfileBox));
            XWindow popup;
            const auto opened = [&](int ms) {
                return waitUntil([&] { return !(popup = newWindowOf(app.processId(), appDisplay, before)).id.isEmpty(); },
                                 ms);
            };
            // Weston may take the first click after a window closed to give
            // the main window the focus: the box then opens on the second.
            QVERIFY(seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")}));
            if (!opened(3000))
                QVERIFY(seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")}));
            QVERIFY(opened(10000));
            *offset = popup.geometry.topLeft() - window.geometry.topLeft();
            seat(seatDisplay, {QStringLiteral("key"), QStringLiteral("Escape")});
            QVERIFY(waitUntil(
                [&] {
                    bool open = true;
                    geometryOf(popup.id, appDisplay, &open);
                    return !open;
                },
                10000));
        };
        QPoint offsetBefore;
        dropDownOffset(&offsetBefore);
        if (QTest::currentTestFailed())
            return;

        // Drag the title area by the drag vector, in steps.
        const QRect start = geometryOf(window.id, appDisplay);
        const QPoint press = start.topLeft() + kTitleArea;
        QVERIFY(pointerTo(seatDisplay, press));
        QVERIFY(seat(seatDisplay, {QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int step = 1; step <= 10; ++step) {
            QVERIFY(seat(seatDisplay, {QStringLiteral("mousemove"), QString::number(press.x() + kDrag.x() * step / 10),
                                       QString::number(press.y() + kDrag.y() * step / 10)}));
        }
        QVERIFY(seat(seatDisplay, {QStringLiteral("mouseup"), QStringLiteral("1")}));
        // It moved the way the pointer went, by no more than the pointer did.
        waitUntil([&] { return geometryOf(window.id, appDisplay).topLeft() != start.topLeft(); }, 10000);
        const QPoint moved = geometryOf(window.id, appDisplay).topLeft() - start.topLeft();
        QVERIFY2(moved.x() > 0 && moved.y() > 0 && moved.x() <= kDrag.x() && moved.y() <= kDrag.y(),
                 qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
        QCOMPARE(geometryOf(window.id, appDisplay).size(), start.size());

        QPoint offsetAfter;
        dropDownOffset(&offsetAfter);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(offsetAfter, offsetBefore);

    }

    if (resizeEdge) {
        // The right edge resizes it, and the pointer hovering afterwards
        // leaves it as it is.
        const QString seatDisplay = xvfb.displayName();
        const QRect narrow = geometryOf(window.id, appDisplay);
        const QPoint edge(narrow.right() - 1, narrow.center().y());
        QVERIFY(pointerTo(seatDisplay, edge - QPoint(0, 1)));
        QVERIFY(seat(seatDisplay, {QStringLiteral("mousemove"), QString::number(edge.x()), QString::number(edge.y())}));
        QVERIFY(seat(seatDisplay, {QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int step = 1; step <= 10; ++step) {
            QVERIFY(seat(seatDisplay, {QStringLiteral("mousemove"), QString::number(edge.x() + kDrag.x() * step / 10),
                                       QString::number(edge.y())}));
        }
        QVERIFY(seat(seatDisplay, {QStringLiteral("mouseup"), QStringLiteral("1")}));
        waitUntil([&] { return geometryOf(window.id, appDisplay).width() != narrow.width(); }, 10000);
        const QRect wide = geometryOf(window.id, appDisplay);
        const bool widened = wide.width() > narrow.width() && wide.width() <= narrow.width() + kDrag.x();
        QVERIFY2(widened && wide.topLeft() == narrow.topLeft(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(wide.x()).arg(wide.y()).arg(wide.width())
                                .arg(wide.height())));
        QVERIFY(pointerTo(seatDisplay, wide.center()));
        QVERIFY(seat(seatDisplay, {QStringLiteral("mousemove"), QString::number(wide.center().x() + 40),
                                   QString::number(wide.center().y() + 40)}));
        QVERIFY(!waitUntil([&] { return geometryOf(window.id, appDisplay) != wide; }, 2000));
    }

    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(60000));
    QFile output(home.path() + QStringLiteral("/output.txt"));
    QVERIFY(output.open(QIODevice::ReadOnly));
    const QByteArray said = output.readAll();
    QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, said.constData());
}

int main(int argc, char **argv)
{
    // Each row starts a desktop and the program in it: more than Qt Test's
    // five minutes for all of them.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "840000");
    QCoreApplication app(argc, argv);
    tst_Compositor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_compositor.moc"
