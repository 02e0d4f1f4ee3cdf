// The program started as a desktop session starts it, under a real
// compositor or window manager: on a Wayland desktop (weston or mutter, with
// XWayland) it runs through XWayland unless the user chose a platform, on
// one without XWayland natively, and
// the window manager moves the frameless window when its title area is
// dragged, also where it refuses the client's own moves (weston's), and
// maximises and restores it, so that a drop-down opened afterwards opens at
// its box; it resizes it by its edge; macro recording and key capture see
// keys typed there.
#include <QtTest>

#include <QFile>
#include <QProcess>

#include <csignal>
#include <functional>

#include "support/EventWait.h"
#include "support/MutterSession.h"
#include "support/ProcessWait.h"
#include "support/ProgramLog.h"
#include "support/TempHome.h"
#include "support/WestonCompositor.h"
#include "support/XDesktop.h"
#include "support/XvfbServer.h"

namespace {

enum Environment {
    // weston's headless backend: no seat, nothing to drag with.
    WestonHeadless,
    // The same without XWayland, named only by WAYLAND_DISPLAY.
    WestonHeadlessWithoutXWayland,
    // weston's X11 backend in a private Xvfb, whose pointer is its seat.
    WestonInXvfb,
    // An X11 desktop: openbox on a private Xvfb.
    OpenboxInXvfb,
    // GNOME's compositor, headless: the keys and the pointer come through
    // XWayland's own XTEST.
    MutterHeadless,
};

// Where to press in the main window, 1700 x 950 unless maximised: an empty
// stretch of its title area, and from its corners (the parts beside them
// keep their places as the window grows) the maximise button, the profile
// drop-down's box on the keyboard's page and the macro page's entry.
const QPoint kTitleArea(1300, 22);
const QPoint kMaximiseFromTopRight(60, 22);
const QPoint kProfileBoxFromBottomRight(152, 366);
const QPoint kMacroPageFromBottomLeft(61, 98);
// In the macro window (1050 x 750): the button adding a macro and the
// first row of the macro list, the button starting and ending a recording,
// the first row of the event list, and inside the field that captures a
// key, where a key's name begins and where the hint to press one goes on.
const QPoint kAddMacro(304, 62);
const QRect kFirstMacro(16, 90, 300, 36);
const QRect kRecord(22, 614, 290, 62);
const QRect kFirstEvent(342, 88, 366, 38);
const QRect kKeyNameStart(757, 268, 14, 18);
const QRect kKeyHint(773, 268, 230, 18);
// The drag of the title area.
const QPoint kDrag(100, 60);

} // namespace

using namespace XDesktop;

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
    QTest::addColumn<bool>("maximise");
    // Started with -display, DISPLAY naming another server (an idle one,
    // where no key is typed).
    QTest::addColumn<bool>("displayArgument");
    // Macro recording and key capture, from keys typed at the seat.
    QTest::addColumn<bool>("typeKeys");

    QTest::newRow("Wayland session: through XWayland")
        << int(WestonHeadless) << QString() << "xcb" << false << false << false << false << false;
    QTest::newRow("Wayland session: the user chose wayland")
        << int(WestonHeadless) << "wayland" << "wayland" << false << false << false << false << false;
    QTest::newRow("Wayland socket without XWayland: natively")
        << int(WestonHeadlessWithoutXWayland) << QString() << "wayland" << false << false << false << false << false;
    QTest::newRow("X11 session: openbox moves and resizes the window")
        << int(OpenboxInXvfb) << QString() << "xcb" << true << true << false << false << false;
    QTest::newRow("Wayland session: weston moves the window, started with -display, a macro recorded and a key captured")
        << int(WestonInXvfb) << QString() << "xcb" << true << false << false << true << true;
    QTest::newRow("Wayland session: weston moves the window")
        << int(WestonInXvfb) << QString() << "xcb" << true << false << false << false << false;
    // mutter takes a move only from its own seat's pointer, which XTEST on
    // XWayland is not.
    for (const auto &compositor : {std::make_pair(WestonInXvfb, "weston"), std::make_pair(MutterHeadless, "mutter")}) {
        QTest::addRow("Wayland session: %s maximises and restores the window", compositor.second)
            << int(compositor.first) << QString() << "xcb" << false << false << true << false << false;
    }
    // Keys typed through mutter's XWayland reach the program's window and
    // its hook alike.
    QTest::newRow("Wayland session: mutter, a macro recorded and a key captured")
        << int(MutterHeadless) << QString() << "xcb" << false << false << false << false << true;
}

void tst_Compositor::sessionRunsTheProgram()
{
    QFETCH(int, environment);
    QFETCH(QString, userPlatform);
    QFETCH(QString, platform);
    QFETCH(bool, dragTitle);
    QFETCH(bool, resizeEdge);
    QFETCH(bool, maximise);
    QFETCH(bool, displayArgument);
    QFETCH(bool, typeKeys);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumtar");
    QVERIFY2(QFile::exists(program), "build the program first");
    if (environment == MutterHeadless) {
        if (!MutterSession::available())
            QSKIP("mutter, dbus-run-session or Xwayland is not installed");
    } else if (!XvfbServer::available() || !WestonCompositor::available()) {
        QSKIP("weston, Xwayland or Xvfb is not installed");
    }

    TempHome home;
    XvfbServer xvfb(QSize(2000, 1200));
    const bool westonHeadless = environment == WestonHeadless || environment == WestonHeadlessWithoutXWayland;
    WestonCompositor weston(westonHeadless ? WestonCompositor::Headless : WestonCompositor::X11, QSize(1900, 1150),
                            environment == WestonHeadlessWithoutXWayland ? WestonCompositor::WithoutXWayland
                                                                         : WestonCompositor::WithXWayland);
    QProcess windowManager;
    auto endWindowManager = qScopeGuard([&windowManager] {
        windowManager.terminate();
        if (!LUMTAR_WAIT_FINISHED(windowManager))
            windowManager.kill();
        LUMTAR_WAIT_FINISHED(windowManager);
    });
    QString error;
    if (environment == WestonInXvfb || environment == OpenboxInXvfb)
        QVERIFY2(xvfb.start(&error), qPrintable(error));
    // The X11 backend opens its output on the Xvfb DISPLAY now names.
    if (westonHeadless || environment == WestonInXvfb)
        QVERIFY2(weston.start(&error), qPrintable(error));
    // The server DISPLAY names when -display names the program's own.
    XvfbServer elsewhere(QSize(640, 480));
    if (displayArgument)
        QVERIFY2(elsewhere.start(&error), qPrintable(error));

    QProcessEnvironment env = home.environment();
    // As a desktop session starts it: the tests' platform is not the user's.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("LUMTAR_SIMULATED_DEVICES"), QStringLiteral("LT108HE"));
    // The tray and the rest stay off the desktop's own session bus.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    XDisplay appDisplay;
    QStringList arguments;
    if (environment == OpenboxInXvfb) {
        appDisplay = xvfb.displayName();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
        wmEnv.insert(QStringLiteral("DISPLAY"), appDisplay.name);
        windowManager.setProcessEnvironment(wmEnv);
        windowManager.start(QStringLiteral("openbox"), QStringList());
        QVERIFY2(LUMTAR_WAIT_STARTED(windowManager), "openbox is not installed");
        env.insert(QStringLiteral("DISPLAY"), appDisplay.name);
    } else if (environment == MutterHeadless) {
        // mutter names the X display to the program it starts; the rest of
        // the session stays in the private home.
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    } else if (environment == WestonHeadlessWithoutXWayland) {
        // Only the socket tells of the session.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("XDG_SESSION_TYPE"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtimeDir());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.waylandDisplay());
    } else {
        appDisplay = weston.xDisplay();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtimeDir());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.waylandDisplay());
        // Named on the command line, the display the program uses is not
        // the one DISPLAY names (another server, whose windows are others).
        if (displayArgument) {
            arguments << QStringLiteral("-display") << appDisplay.name;
            env.insert(QStringLiteral("DISPLAY"), elsewhere.displayName());
        } else {
            env.insert(QStringLiteral("DISPLAY"), appDisplay.name);
        }
    }
    if (!userPlatform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), userPlatform);

    // Into a file: a program left behind by a failed run holds no pipe of ctest's.
    const QString outputFile = home.path() + QStringLiteral("/output.txt");
    QProcess app;
    MutterSession mutter;
    QProcess &launcher = environment == MutterHeadless ? mutter.process() : app;
    qint64 appPid = 0;
    auto output = [&outputFile] {
        QFile file(outputFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString logDir = home.dataHome() + QStringLiteral("/lumtar/logDir");
    auto logText = [&logDir] { return ProgramLog::text(logDir); };
    // The last of what the program wrote, to its output and its log, for a
    // failure message.
    auto programLog = [&](const QString &what) {
        return what + QStringLiteral("\n--- output:\n") + QString::fromLocal8Bit(output().right(6000))
               + QStringLiteral("\n--- log:\n") + QString::fromLocal8Bit(logText().right(6000));
    };
    auto endApp = qScopeGuard([&] {
        if (environment == MutterHeadless) {
            mutter.stop(launcher.state() != QProcess::NotRunning ? appPid : 0);
        } else if (app.state() != QProcess::NotRunning) {
            app.kill();
            LUMTAR_WAIT_FINISHED(app);
        }
    });
    if (environment == MutterHeadless) {
        mutter.start(program, arguments, env, outputFile);
        QVERIFY(LUMTAR_WAIT_STARTED(launcher));
        QVERIFY2(EventWait::until([&] { return (appPid = mutter.programId(program)) != 0; }, "mutter starts the program",
                                 LUMTAR_EVENT_WAIT_HERE),
                 "mutter did not start it");
        // mutter gives them to the program it starts. Its environment reads
        // empty until the kernel has set the new program up, a moment after
        // its file shows in /proc: a loaded machine stretches that moment.
        QVERIFY2(EventWait::until(
                     [&] {
                         appDisplay = XDisplay(MutterSession::environmentOf(appPid, "DISPLAY"),
                                               MutterSession::environmentOf(appPid, "XAUTHORITY"));
                         return !appDisplay.name.isEmpty();
                     },
                     "DISPLAY in the program's environment", LUMTAR_EVENT_WAIT_HERE),
                 qPrintable(programLog(QStringLiteral("no DISPLAY in the environment of %1").arg(appPid))));
    } else {
        app.setProcessEnvironment(env);
        app.setStandardOutputFile(outputFile);
        app.setStandardErrorFile(outputFile, QIODevice::Append);
        app.start(program, arguments);
        QVERIFY(LUMTAR_WAIT_STARTED(app));
        appPid = app.processId();
    }
    if (!EventWait::until([&] { return logText().contains("Open device success; HidName: LT108HE"); },
                          "the keyboard opens", LUMTAR_EVENT_WAIT_HERE)) {
        // In full: a failure's own message is cut short.
        qInfo("%s", qPrintable(programLog(QStringLiteral("The keyboard did not open")) + QStringLiteral("\n--- weston:\n")
                               + weston.log().right(6000)));
        QFAIL("the keyboard did not open");
    }

    // The platform plugin it loaded, and the reason logged only when the
    // program chose it; what a native Wayland platform cannot do is said.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(appPid));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    const QByteArray plugin = platform == QLatin1String("xcb") ? "platforms/libqxcb.so" : "platforms/libqwayland";
    QVERIFY2(mapped.contains(plugin), plugin.constData());
    QCOMPARE(logText().contains("running through XWayland"), environment != OpenboxInXvfb && platform == "xcb");
    QCOMPARE(logText().contains("macro recording and key capture see no key"), platform == "wayland");

    // Its window maps on the X display exactly when it runs on xcb.
    XWindow window;
    if (platform == QLatin1String("xcb")) {
        QVERIFY(EventWait::until([&] { return !(window = mainWindowOf(appPid, appDisplay)).id.isEmpty(); },
                                 "the main window maps", LUMTAR_EVENT_WAIT_HERE));
    } else if (!appDisplay.name.isEmpty()) {
        QVERIFY(mainWindowOf(appPid, appDisplay).id.isEmpty());
    }

    // The seat: the Xvfb's pointer and keyboard where weston or openbox
    // runs on one (weston's output lies at its origin), else XWayland's own.
    const XDisplay seatDisplay = environment == MutterHeadless ? appDisplay : XDisplay(xvfb.displayName());
    // Whether the window keeps its place and size over a few looks: the
    // window manager is done placing it.
    auto settles = [&](const QByteArray &id) {
        QRect last = geometryOf(id, appDisplay);
        int same = 0;
        return EventWait::until(
            [&] {
                const QRect now = geometryOf(id, appDisplay);
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 3;
            },
            "the window keeps its place over three looks", LUMTAR_EVENT_WAIT_HERE);
    };
    // Where the pointer of the seat is, for a failure message.
    auto pointerText = [&] {
        QByteArray location;
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}, seatDisplay, &location);
        return QString::fromLatin1(location.trimmed());
    };
    auto windowsText = [&] {
        QStringList lines;
        for (const XWindow &each : windowsOf(appPid, appDisplay)) {
            lines << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(QString::fromLatin1(each.id))
                         .arg(each.geometry.x())
                         .arg(each.geometry.y())
                         .arg(each.geometry.width())
                         .arg(each.geometry.height());
        }
        return lines.join(QStringLiteral("; "));
    };
    if (dragTitle || maximise || typeKeys) {
        // The firmware update window, which offers the newer firmware the
        // program carries a second after the keyboard opened, holds the
        // main window's input: it is closed first, by its keyboard.
        XWindow firmware;
        auto otherWindow = [&] {
            for (const XWindow &other : windowsOf(appPid, appDisplay)) {
                if (other.id != window.id)
                    return other;
            }
            return XWindow();
        };
        QVERIFY(EventWait::until([&] { return !(firmware = otherWindow()).id.isEmpty(); },
                                 "the firmware update window maps", LUMTAR_EVENT_WAIT_HERE));
        // Clicked where the window manager placed it, which may come after
        // the window showed: a click beside it gives the main window the
        // keyboard, and Escape goes there.
        QVERIFY(settles(firmware.id));
        firmware.geometry = geometryOf(firmware.id, appDisplay);
        QVERIFY(pointerTo(seatDisplay, firmware.geometry.center()));
        QVERIFY(seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(closeByEscape(seatDisplay, [&] { return otherWindow().id.isEmpty(); }),
                 qPrintable(programLog(QStringLiteral("Escape does not close the firmware window, clicked at %1,%2"
                                                      " (pointer: %3; the program's windows: %4)")
                                           .arg(firmware.geometry.center().x())
                                           .arg(firmware.geometry.center().y())
                                           .arg(pointerText(), windowsText()))));
    }

    auto clickUntil = [&](const XWindow &target, const QPoint &at, const std::function<bool()> &done) {
        return XDesktop::clickUntil(seatDisplay, appDisplay, target, at, done);
    };
    // Clicks the main window at a place kept from its corner, and gives the
    // new window that opens.
    auto clickToOpen = [&](const QPoint &at, XWindow *opened) {
        const QList<XWindow> before = windowsOf(appPid, appDisplay);
        const bool shown = clickUntil(
            window, at, [&] { return !(*opened = newWindowOf(appPid, appDisplay, before)).id.isEmpty(); });
        QVERIFY2(shown, qPrintable(programLog(QStringLiteral("nothing opened on clicks at %1,%2 (pointer: %3); the"
                                                             " program's windows: %4")
                                                  .arg(at.x())
                                                  .arg(at.y())
                                                  .arg(pointerText(), windowsText()))));
    };
    // The profile drop-down opens below its box, wherever the window is and
    // however large: its place from the point pressed in the box.
    auto dropDownPlace = [&](QPoint *place) {
        window.geometry = geometryOf(window.id, appDisplay);
        const QPoint bottomRight = window.geometry.topLeft() + QPoint(window.geometry.width(), window.geometry.height());
        const QPoint box = bottomRight - kProfileBoxFromBottomRight;
        XWindow popup;
        clickToOpen(box, &popup);
        if (QTest::currentTestFailed())
            return;
        *place = popup.geometry.topLeft() - box;
        QVERIFY(closeByEscape(seatDisplay, [&] {
            bool open = true;
            geometryOf(popup.id, appDisplay, &open);
            return !open;
        }));
    };
    QPoint placeFirst;
    if (dragTitle || maximise) {
        dropDownPlace(&placeFirst);
        if (QTest::currentTestFailed())
            return;
    }

    if (dragTitle) {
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
        EventWait::until([&] { return geometryOf(window.id, appDisplay).topLeft() != start.topLeft(); },
                         "the dragged window moves", LUMTAR_EVENT_WAIT_HERE);
        // weston moves the window step by step as it takes the pointer's
        // moves, which on a loaded machine may come well after the seat's
        // tools ended; it keeps the release for itself and gives the
        // program's X server the pointer back, the button let go, only
        // once the move is over. Then the window keeps its place.
        PointerState pointer;
        QVERIFY2(EventWait::until(
                     [&] {
                         pointer = pointerState(appDisplay, window.id);
                         return pointer.known && pointer.buttons == 0;
                     },
                     "the program's X server lets go of the dragging button", LUMTAR_EVENT_WAIT_HERE),
                 qPrintable(pointer.text()));
        QVERIFY(settles(window.id));
        // It moved the way the pointer went, by no more than the pointer did.
        const QPoint moved = geometryOf(window.id, appDisplay).topLeft() - start.topLeft();
        QVERIFY2(moved.x() > 0 && moved.y() > 0 && moved.x() <= kDrag.x() && moved.y() <= kDrag.y(),
                 qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
        QCOMPARE(geometryOf(window.id, appDisplay).size(), start.size());

        QPoint placeAfter;
        dropDownPlace(&placeAfter);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(placeAfter, placeFirst);
    }

    if (maximise) {
        // Its own maximise button fills the screen with it, the same button
        // restores it; the window manager places it each time.
        const QRect normal = geometryOf(window.id, appDisplay);
        auto pressMaximise = [&](const QRect &now) {
            QVERIFY(pointerTo(seatDisplay, QPoint(now.x() + now.width() - kMaximiseFromTopRight.x(),
                                                  now.y() + kMaximiseFromTopRight.y())));
            QVERIFY(seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")}));
        };
        pressMaximise(normal);
        if (QTest::currentTestFailed())
            return;
        // The window manager may resize it before it moves it; a window
        // that did not move would witness nothing.
        QRect maximised;
        QVERIFY2(EventWait::until(
                     [&] {
                         maximised = geometryOf(window.id, appDisplay);
                         return maximised.width() > normal.width() && maximised.topLeft() != normal.topLeft();
                     },
                     "the window fills the screen", LUMTAR_EVENT_WAIT_HERE),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(maximised.x()).arg(maximised.y())
                                .arg(maximised.width()).arg(maximised.height())));
        QVERIFY(settles(window.id));
        QPoint placeMaximised;
        dropDownPlace(&placeMaximised);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(placeMaximised, placeFirst);

        pressMaximise(maximised);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(EventWait::until([&] { return geometryOf(window.id, appDisplay).size() == normal.size(); },
                                 "the window is restored", LUMTAR_EVENT_WAIT_HERE));
        QVERIFY(settles(window.id));
        QPoint placeRestored;
        dropDownPlace(&placeRestored);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(placeRestored, placeFirst);
    }

    if (typeKeys) {
        // The macro page's window, opened from the main window.
        window.geometry = geometryOf(window.id, appDisplay);
        XWindow macros;
        clickToOpen(QPoint(window.geometry.x() + kMacroPageFromBottomLeft.x(),
                           window.geometry.y() + window.geometry.height() - kMacroPageFromBottomLeft.y()),
                    &macros);
        if (QTest::currentTestFailed())
            return;
        // weston places the window itself and leaves X believing it
        // elsewhere: the seat points where its screen shows the window.
        if (seatDisplay.name != appDisplay.name) {
            QPoint shown;
            QVERIFY2(EventWait::until([&] { return shownAt(macros, appDisplay, seatDisplay, &shown); },
                                      "the screen shows the macro window", LUMTAR_EVENT_WAIT_HERE),
                     qPrintable(programLog(QStringLiteral("the screen does not show the macro window"))));
            macros.geometry.moveTopLeft(shown);
        }
        auto click = [&](const QPoint &at) {
            return pointerTo(seatDisplay, macros.geometry.topLeft() + at)
                   && seat(seatDisplay, {QStringLiteral("click"), QStringLiteral("1")});
        };
        auto shows = [&](const QRect &area) { return hasInk(contentsOf(macros, appDisplay, area)); };
        auto type = [&](const QString &key) {
            return seat(seatDisplay, {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), key});
        };
        // The record button once it shows other than unlike, and holds that
        // look over two looks.
        auto steadyRecordButton = [&](QImage *image, const QImage &unlike) {
            QImage last;
            return EventWait::until(
                [&] {
                    const QImage now = contentsOf(macros, appDisplay, kRecord);
                    const bool holds = !now.isNull() && now == last && now != unlike;
                    last = now;
                    *image = now;
                    return holds;
                },
                "the record button changes and holds its look", LUMTAR_EVENT_WAIT_HERE);
        };
        auto pageLog = [&](const QString &what) {
            return programLog(QStringLiteral("%1 (pointer: %2; the program's windows: %3)")
                                  .arg(what, pointerText(), windowsText()));
        };
        // A new macro.
        QVERIFY(!shows(kFirstMacro));
        QVERIFY2(clickUntil(macros, macros.geometry.topLeft() + kAddMacro, [&] { return shows(kFirstMacro); }),
                 qPrintable(pageLog(QStringLiteral("no macro added"))));

        // Recorded from keys typed while the recording runs: they are listed.
        // The button lights up under the pointer: it is pictured idle with
        // the pointer on it already, once it shows so, and the clicks that
        // start and stop the recording leave the pointer there.
        QVERIFY(!shows(kFirstEvent));
        const QPoint record = macros.geometry.topLeft() + kRecord.center();
        const QImage away = contentsOf(macros, appDisplay, kRecord);
        QVERIFY(pointerTo(seatDisplay, record));
        QImage idle;
        QVERIFY2(steadyRecordButton(&idle, away),
                 qPrintable(pageLog(QStringLiteral("the record button does not light up under the pointer"))));
        QImage recording;
        QVERIFY2(clickUntil(macros, record, [&] { return contentsOf(macros, appDisplay, kRecord) != idle; }),
                 qPrintable(pageLog(QStringLiteral("the recording does not start"))));
        QVERIFY(steadyRecordButton(&recording, idle));
        for (const char *key : {"a", "b", "c"})
            QVERIFY(type(QLatin1String(key)));
        QVERIFY2(EventWait::until([&] { return shows(kFirstEvent); }, "a key is listed", LUMTAR_EVENT_WAIT_HERE),
                 qPrintable(pageLog(QStringLiteral("no key recorded"))));
        QVERIFY2(clickUntil(macros, record,
                            [&] { return contentsOf(macros, appDisplay, kRecord) != recording; }),
                 qPrintable(pageLog(QStringLiteral("the recording does not stop"))));
        QVERIFY2(EventWait::until([&] { return contentsOf(macros, appDisplay, kRecord) == idle; },
                                  "the record button shows idle", LUMTAR_EVENT_WAIT_HERE),
                 qPrintable(pageLog(QStringLiteral("the record button does not show idle again"))));

        // A key captured: the field shows its name instead of the hint.
        QVERIFY(shows(kKeyHint));
        QVERIFY(click(kKeyHint.center()));
        QVERIFY(type(QStringLiteral("k")));
        QVERIFY2(EventWait::until([&] { return !shows(kKeyHint) && shows(kKeyNameStart); }, "a key is captured",
                                  LUMTAR_EVENT_WAIT_HERE),
                 qPrintable(pageLog(QStringLiteral("no key captured"))));
    }

    if (resizeEdge) {
        // The right edge resizes it, and the pointer hovering afterwards
        // leaves it as it is.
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
        EventWait::until([&] { return geometryOf(window.id, appDisplay).width() != narrow.width(); },
                         "the window's width changes", LUMTAR_EVENT_WAIT_HERE);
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

    ::kill(pid_t(appPid), SIGTERM);
    QVERIFY(LUMTAR_WAIT_FINISHED(launcher));
    QVERIFY2(launcher.exitStatus() == QProcess::NormalExit && launcher.exitCode() == 0, output().constData());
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
