// When the program points Qt at XWayland (a Wayland session with an X
// server) or at the native Wayland platform (one without), in both cases
// only when the user chose no platform; and what it says at start of the
// platform it runs on; and that it gives the user's platform back once Qt
// has loaded its own.
#include <QtTest>

#include <QScopeGuard>

#include "platform/OwnEnvironment.h"
#include "platform/WaylandSession.h"

class tst_WaylandSession : public QObject
{
    Q_OBJECT

private slots:
    void runsThroughXWayland_data();
    void runsThroughXWayland();
    void inputHookSaysWhatItSees_data();
    void inputHookSaysWhatItSees();
    void restoreGivesBackTheUsersPlatform_data();
    void restoreGivesBackTheUsersPlatform();
};

void tst_WaylandSession::runsThroughXWayland_data()
{
    // What the program reads from the environment, empty meaning unset: the Wayland socket, the
    // session type, QT_QPA_PLATFORM as the user set it, and DISPLAY.
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    // -platform's value on the command line; empty: not given.
    QTest::addColumn<QByteArray>("platformArgument");
    // What the program sets QT_QPA_PLATFORM to; empty: nothing.
    QTest::addColumn<QByteArray>("chosen");
    // The platform Qt then loaded, and what the program says of it at start
    // (empty: nothing).
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("noteSays");

    const QByteArray none;
    // A semicolon list makes Qt try xcb first and fall back to wayland if xcb fails to load.
    const QByteArray throughXWayland("xcb;wayland");
    const QByteArray native("wayland");
    // Either a Wayland socket or a "wayland" session type, together with DISPLAY, is enough to
    // choose the list.
    QTest::newRow("GNOME or KDE on Wayland") << QByteArray("wayland-0") << QByteArray("wayland") << none
                                             << QByteArray(":0") << none << throughXWayland << "xcb"
                                             << "running through XWayland";
    QTest::newRow("Wayland socket only") << QByteArray("wayland-0") << none << none << QByteArray(":1") << none
                                         << throughXWayland << "xcb" << "running through XWayland";
    QTest::newRow("session type only") << none << QByteArray("wayland") << none << QByteArray(":0") << none
                                       << throughXWayland << "xcb" << "running through XWayland";
    // The same choice, but Qt ended on wayland; the note is worked out from the loaded platform
    // and the DISPLAY value, here ":5".
    QTest::newRow("XWayland does not answer") << QByteArray("wayland-0") << QByteArray("wayland") << none
                                              << QByteArray(":5") << none << throughXWayland << "wayland"
                                              << "the X server :5 does not answer, running on wayland";
    // An X11 session is left to Qt's own choice, and nothing is said.
    QTest::newRow("X11 session") << none << QByteArray("x11") << none << QByteArray(":0") << none << none << "xcb"
                                 << QString();
    // Without DISPLAY xcb cannot start, so wayland alone is chosen rather than the list.
    QTest::newRow("no X server") << QByteArray("wayland-0") << QByteArray("wayland") << none << none << none << native
                                 << "wayland" << "without an X server (DISPLAY is not set): running natively on wayland";
    // Qt alone would try the X platform and end the program there.
    QTest::newRow("Wayland socket only, no X server")
        << QByteArray("wayland-0") << none << none << none << none << native << "wayland"
        << "macro recording and key capture see no key";
    QTest::newRow("session type only, no X server") << none << QByteArray("wayland") << none << none << none << native
                                                    << "wayland" << "running natively on wayland";
    // With no sign of Wayland and no X server, nothing is chosen and nothing is said.
    QTest::newRow("no session, no X server") << none << none << none << none << none << none << "xcb" << QString();
    // A platform the user set is never replaced, yet the note still warns when that platform gives
    // no key capture.
    QTest::newRow("the user chose wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                            << QByteArray("wayland") << QByteArray(":0") << none << none << "wayland"
                                            << "macro recording and key capture see no key";
    // For wayland-egl the note suggests running through XWayland instead.
    QTest::newRow("the user chose wayland-egl") << QByteArray("wayland-0") << QByteArray("wayland")
                                                << QByteArray("wayland-egl") << QByteArray(":0") << none << none
                                                << "wayland-egl" << "to run through XWayland";
    QTest::newRow("the user chose xcb") << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray("xcb")
                                        << QByteArray(":0") << none << none << "xcb" << QString();
    QTest::newRow("the user chose xcb, no X server") << QByteArray("wayland-0") << none << QByteArray("xcb") << none
                                                     << none << none << "xcb" << QString();
    // A -platform argument counts as the user's choice just as the variable does.
    QTest::newRow("-platform on the command line") << QByteArray("wayland-0") << QByteArray("wayland") << none
                                                   << QByteArray(":0") << native << none << "wayland"
                                                   << "macro recording and key capture see no key";
    // Even with no X server, a user-chosen xcb is left alone and nothing is said.
    QTest::newRow("-platform xcb on the command line, no X server")
        << QByteArray("wayland-0") << none << none << none << QByteArray("xcb") << none << "xcb" << QString();
}

void tst_WaylandSession::runsThroughXWayland()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platformArgument);
    QFETCH(QByteArray, chosen);
    QFETCH(QString, loaded);
    QFETCH(QString, noteSays);
    WaylandSession::Environment environment;
    environment.waylandDisplay = waylandDisplay;
    environment.sessionType = sessionType;
    environment.platform = platform;
    environment.display = display;
    environment.platformArgument = platformArgument;
    QCOMPARE(WaylandSession::platformFor(environment), chosen);
    // Running through XWayland means exactly the list being chosen; running natively means exactly
    // "wayland" alone being chosen, so a wayland the user chose counts as neither.
    QCOMPARE(WaylandSession::runsThroughXWayland(environment), chosen == "xcb;wayland");
    QCOMPARE(WaylandSession::runsNatively(environment), chosen == "wayland");
    const QString note = WaylandSession::startNote(environment, loaded);
    // An empty expectation means there must be no note at all, not just any note.
    QVERIFY2(noteSays.isEmpty() ? note.isEmpty() : note.contains(noteSays), qPrintable(note));
}

void tst_WaylandSession::inputHookSaysWhatItSees_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("says");
    // Whether the program's windows are native Wayland ones there.
    QTest::addColumn<bool>("native");

    // Only xcb says that just input to X applications is seen; every other platform says no key
    // typed into the program's window is seen.
    QTest::newRow("through XWayland") << "xcb" << "Input hook on XWayland: only input to X applications is seen"
                                      << false;
    QTest::newRow("native Wayland") << "wayland" << "no key typed into this program's window" << true;
    QTest::newRow("native Wayland, EGL") << "wayland-egl" << "no key typed into this program's window" << true;
    // offscreen gets the same note but is not a native Wayland platform.
    QTest::newRow("no window system") << "offscreen" << "no key typed into this program's window" << false;
}

void tst_WaylandSession::inputHookSaysWhatItSees()
{
    QFETCH(QString, platform);
    QFETCH(QString, says);
    QFETCH(bool, native);
    const QString note = WaylandSession::inputHookNote(platform);
    QVERIFY2(note.contains(says), qPrintable(note));
    QCOMPARE(note.contains(QLatin1String("no key typed")), platform != QLatin1String("xcb"));
    QCOMPARE(WaylandSession::isNativePlatform(platform), native);
}

void tst_WaylandSession::restoreGivesBackTheUsersPlatform_data()
{
    // QT_QPA_PLATFORM as the user gave it (empty: not set), and as the
    // program set it for Qt.
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QByteArray>("programs");
    // With no platform given, giving back must unset the variable rather than leave it empty.
    QTest::newRow("none given, the program's choice") << QByteArray() << QByteArray("xcb;wayland");
    QTest::newRow("the user's list, a platform passed over") << QByteArray("xcb;wayland") << QByteArray("wayland");
    QTest::newRow("the user's, untouched") << QByteArray("wayland") << QByteArray("wayland");
}

// Programs started from this one inherit the user's platform, not the one
// the program chose for itself.
void tst_WaylandSession::restoreGivesBackTheUsersPlatform()
{
    QFETCH(QByteArray, users);
    QFETCH(QByteArray, programs);
    // Both the value and whether it was set at all are kept, so the runner's own environment comes
    // back exactly, even when a check fails.
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const auto giveBack = qScopeGuard([&] {
        if (wasSet)
            qputenv("QT_QPA_PLATFORM", saved);
        else
            qunsetenv("QT_QPA_PLATFORM");
    });
    if (users.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", users);
    char program[] = "lumtar";
    char *argv[] = {program, nullptr};
    // current reads QT_QPA_PLATFORM as it stands now; the argv holds no -platform.
    const WaylandSession::Environment environment = WaylandSession::current(1, argv);
    QCOMPARE(environment.platform, users);
    // The program's value goes in through OwnEnvironment so that giveBack can put back what the
    // user had.
    OwnEnvironment::set("QT_QPA_PLATFORM", programs);
    OwnEnvironment::giveBack();
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !users.isEmpty());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), users);
}

QTEST_GUILESS_MAIN(tst_WaylandSession)
#include "tst_waylandsession.moc"
