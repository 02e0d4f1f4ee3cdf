// The program ended by SIGTERM, SIGINT or SIGHUP (logout, kill, Ctrl+C)
// with a keyboard open: it quits through its normal path, closing the
// keyboard and joining its I/O thread, and logs the normal exit once.
// Whatever Qt logs after main has returned still ends cleanly: no crash
// report, no crash notice at the next start. A pipe in place of the
// settings file or of the macro copy marks, or a folder in place of the
// settings lock, changes none of it: the program comes up as beside it a
// copy on normal files does, tells the write it could not make, and quits.
// Started where no window can be opened (no X display, one refusing the
// connection, a Wayland session whose compositor does not answer, a display
// that takes the connection and stays mute, an X authority file that never
// answers a read), it says so in one line and ends plainly, within seconds.
// In a Wayland session whose compositor answers it starts natively there
// when the X display does not answer, never waiting on one that stays mute;
// a list of platforms with spaces in it, or with a framebuffer platform and
// no framebuffer, is followed from the platform that opens. Moved to a folder
// of its own with its plugins and a qt.conf naming them, it finds them where
// Qt does. Started on a bare X server (no other client, one that resets when
// its last client leaves), it comes up every time.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "platform/x11/X11DisplayCheck.h"
#include "support/EventWait.h"
#include "support/MuteListener.h"
#include "support/ProcessWait.h"
#include "support/ProgramRun.h"
#include "support/TestParts.h"
#include "support/WestonCompositor.h"
#include "support/XDesktop.h"
#include "support/XvfbServer.h"

namespace {

// The X client slot of a resource (a window): the bits above the server's
// mask of a client's own resource numbers. Read over a connection of the
// test's own; -1 when the display cannot be opened.
int clientSlotOf(quint32 resource, const QString &display)
{
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    int slot = -1;
    if (xcb_connection_has_error(connection) == 0) {
        const quint32 mask = xcb_get_setup(connection)->resource_id_mask;
        int bits = 0;
        while (bits < 32 && (mask >> bits) & 1u)
            ++bits;
        slot = bits < 32 ? int(resource >> bits) : -1;
    }
    xcb_disconnect(connection);
    return slot;
}

} // namespace

class tst_Termination : public QObject
{
    Q_OBJECT

private slots:
    void quitsThroughTheNormalPath_data();
    void quitsThroughTheNormalPath();
    void strangeFileInPlace_data();
    void strangeFileInPlace();
    void noDisplayToOpen_data();
    void noDisplayToOpen();
    void startsOnTheDisplayThatAnswers_data();
    void startsOnTheDisplayThatAnswers();
    void startsOnABareXServer();
    void findsThePluginsAQtConfNames_data();
    void findsThePluginsAQtConfNames();
    void followsTheUsersPlatformList_data();
    void followsTheUsersPlatformList();

private:
    void startOnTheDisplayThatAnswers();
};

void tst_Termination::quitsThroughTheNormalPath_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    // An extra variable of the program's environment, "NAME=value".
    QTest::addColumn<QString>("extra");
    QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM" << QString();
    QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT" << QString();
    QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP" << QString();
    // Qt's plugin loader then logs from its own finaliser, after main.
    QTest::newRow("SIGTERM, plugin loading logged") << int(SIGTERM) << "SIGTERM" << "QT_DEBUG_PLUGINS=1";
}

void tst_Termination::quitsThroughTheNormalPath()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(QString, extra);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");

    ProgramRun run;
    if (!extra.isEmpty())
        run.set(extra.section(QLatin1Char('='), 0, 0), extra.section(QLatin1Char('='), 1));
    QVERIFY(run.start());
    // The log shows when the keyboard is open.
    LUMTAR_TRY_VERIFY(run.logText().contains(ProgramRun::DeviceOpenLine));

    QProcess &app = run.process();
    ::kill(pid_t(app.processId()), signal);
    QVERIFY(LUMTAR_WAIT_FINISHED(app));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QByteArray text = run.logText();
    const int ended = text.indexOf("Ended by " + name.toLatin1());
    QVERIFY(ended > 0);
    QVERIFY(text.indexOf("*** App Exit (Normal) ***", ended) > ended);
    // Logged once, whichever part of the program ends it.
    QCOMPARE(text.count("*** App Exit (Normal) ***"), 1);
    QVERIFY(text.indexOf("MainHidInterFace::~MainHidInterFace()", ended) > ended);
    // No crash report, so the next start tells of no crash.
    leavesNoCrashReport(run);
}

void tst_Termination::strangeFileInPlace_data()
{
    QTest::addColumn<QString>("name");     // in the user configuration folder
    QTest::addColumn<QString>("kind");     // "pipe" or "folder"
    QTest::addColumn<QByteArray>("told");  // the log line of the failure
    // Nobody writes to the pipes: opening one for reading would wait for good.
    // A settings file that cannot be read is not written either, not even
    // with the first start's choices.
    QTest::newRow("a pipe as the settings file")
        << "LumtarConfig.ini" << "pipe" << QByteArray("cannot be read (not a regular file): the defaults hold for this run");
    QTest::newRow("a pipe as the macro copy marks") << "MacroCopiesPending.txt" << "pipe"
                                                    << QByteArray("Macro copy marks not read");
    // The first settings write, at the start, meets it.
    QTest::newRow("a folder as the settings lock") << "LumtarConfig.ini.lock" << "folder"
                                                   << QByteArray("Start settings not stored");
}

// Started side by side with a copy on normal files: the copy with the
// strange file opens its window and its keyboard in about the time the other
// does, says what it could not read or write, and both quit through the normal path
// when asked, no process left. A hang would be one copy never coming up; it
// is then killed.
void tst_Termination::strangeFileInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, told);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");

    ProgramRun normal;
    ProgramRun strange;
    const QString path = strange.userConfigDir() + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(strange.userConfigDir()));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(normal.start());
    QVERIFY(strange.start());
    qint64 normalUp = -1;
    qint64 strangeUp = -1;
    EventWait::until(
        [&] {
            if (normalUp < 0 && normal.logText().contains(ProgramRun::DeviceOpenLine))
                normalUp = clock.elapsed();
            if (strangeUp < 0 && strange.logText().contains(ProgramRun::DeviceOpenLine))
                strangeUp = clock.elapsed();
            return normalUp >= 0 && strangeUp >= 0;
        },
        "both copies open the keyboard", LUMTAR_EVENT_WAIT_HERE);
    QVERIFY2(normalUp >= 0, "the copy on normal files did not come up");
    QVERIFY2(strangeUp >= 0, "the copy with the strange file did not come up");
    // Started together, the two copies share whatever load the machine has:
    // the strange file may cost the copy a little, never a wait of its own
    // (a read that waits for a pipe's writer). Twice the normal copy's time,
    // and ten seconds more, hold on a loaded machine; a copy held by such a
    // wait does not come up at all.
    QVERIFY2(strangeUp <= 2 * normalUp + 10000,
             qPrintable(QStringLiteral("up after %1 ms, the normal copy after %2 ms").arg(strangeUp).arg(normalUp)));

    for (ProgramRun *run : {&normal, &strange}) {
        ::kill(pid_t(run->process().processId()), SIGTERM);
        QVERIFY(LUMTAR_WAIT_FINISHED(run->process()));
        QCOMPARE(run->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->process().exitCode(), 0);
        QCOMPARE(run->logText().count("*** App Exit (Normal) ***"), 1);
    }
    const QByteArray log = strange.logText();
    QVERIFY2(log.contains(told), log.constData());
    QVERIFY(!normal.logText().contains(told));
    // The strange file is as it was.
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QVERIFY(kind == QLatin1String("pipe") ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
}

void tst_Termination::noDisplayToOpen_data()
{
    // DISPLAY: "" unset, "none" a display number no X server serves,
    // "refusing" a server that wants a cookie the program does not have,
    // "mute" a display over TCP whose port takes the connection and never
    // answers.
    QTest::addColumn<QString>("display");
    // WAYLAND_DISPLAY; empty: unset; "mute": a socket of the runtime folder
    // that takes the connection and never answers.
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("sessionType");    // XDG_SESSION_TYPE; empty: unset
    // XAUTHORITY: empty, a file that is not there; "pipe" a pipe no program
    // writes to, which never answers a read, as a file on a network that
    // stopped answering.
    QTest::addColumn<QString>("authority");
    // As over SSH or on a text console.
    QTest::newRow("no DISPLAY") << QString() << QString() << QString() << QString();
    QTest::newRow("DISPLAY naming no server") << "none" << QString() << QString() << QString();
    // Xlib would tell the refusal first, on lines of its own.
    QTest::newRow("DISPLAY refusing the connection") << "refusing" << QString() << QString() << QString();
    // Neither the native platform nor XWayland's opens.
    QTest::newRow("only WAYLAND_DISPLAY, naming no compositor") << QString() << "wayland-77" << QString() << QString();
    QTest::newRow("only a Wayland session type, no compositor") << QString() << QString() << "wayland" << QString();
    QTest::newRow("WAYLAND_DISPLAY naming no compositor, DISPLAY no server")
        << "none" << "wayland-77" << "wayland" << QString();
    // Qt would wait for the first answer for good.
    QTest::newRow("DISPLAY over TCP, mute") << "mute" << QString() << QString() << QString();
    QTest::newRow("only WAYLAND_DISPLAY, a mute socket") << QString() << "mute" << QString() << QString();
    // Each is waited for in turn.
    QTest::newRow("a Wayland session, X and Wayland both mute") << "mute" << "mute" << "wayland" << QString();
    // The authority file is waited for as a mute display is.
    QTest::newRow("DISPLAY refusing, the authority file a pipe with no writer")
        << "refusing" << QString() << QString() << "pipe";
}

// Started in run's home where no window can be opened, the program says so
// in one line on standard error (and in its log) and ends with status 1: no
// abort, no crash report, and so no crash notice at the next start. The
// line names what it tried; took: how long the program ran.
static void endsWithOneLine(ProgramRun &run, const QString &displayName, const QString &waylandDisplay,
                            const QString &sessionType, qint64 *took, const QString &authority = QString())
{
    QProcess &app = run.process();
    QProcessEnvironment env = app.processEnvironment();
    // The platform the program picks by itself, on the desktop it was given.
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "DISPLAY"})
        env.remove(QLatin1String(name));
    // No cookie for any server.
    env.insert(QStringLiteral("XAUTHORITY"),
               authority.isEmpty() ? run.home().path() + QStringLiteral("/no-authority") : authority);
    if (!displayName.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), displayName);
    // The Wayland socket is looked for in the home's own runtime folder.
    if (!waylandDisplay.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    if (!sessionType.isEmpty())
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(run.start());

    const bool ended = app.waitForFinished(EventWait::limitMs());
    *took = waited.elapsed();
    EventWait::record("the program without a display ends", LUMTAR_EVENT_WAIT_HERE, *took, ended);
    QVERIFY(ended);
    const QByteArray err = app.readAllStandardError();
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(app.exitCode() == 1, err.constData());
    const QList<QByteArray> lines = err.trimmed().split('\n');
    QVERIFY2(lines.size() == 1, err.constData());
    // It names what it tried.
    QByteArrayList named;
    named << (displayName.isEmpty() ? QByteArray("DISPLAY is not set") : '"' + displayName.toLatin1() + '"');
    if (!waylandDisplay.isEmpty())
        named << '"' + waylandDisplay.toLatin1() + '"';
    else if (!sessionType.isEmpty())
        named << QByteArray("\"wayland-0\"");
    for (const QByteArray &name : qAsConst(named))
        QVERIFY2(lines.first().contains(name), err.constData());
    QVERIFY(run.logText().contains(lines.first()));

    leavesNoCrashReport(run);
}

// What a start that meets a mute display (or an authority file that does
// not answer) may take beyond the check's own wait for it: a start alike
// without it (the control, measured in the same run), and as much again or
// 4 s, whichever is more. The control is quick
// (a third of a second on an idle machine, where the program only says it
// cannot start), and a load stretches what it does not measure: a timer
// woken late at the end of the check's wait, a start from cold. At a load of
// 24-40 on eight cores a start beside a mute display took 1.1 s beyond the
// wait with a control of 0.35 s; 4 s holds on a loaded two-core machine and
// stays below the check's 5 s, so that a program that waited on the display
// a second time still fails on an idle machine, and one that waits for good
// never comes up.
static qint64 roomBesideMute(qint64 controlTook)
{
    constexpr qint64 kLoadedMachineMs = 4000;
    return controlTook + std::max(controlTook, kLoadedMachineMs);
}

// A display number no X server serves now: ":N".
static QString unservedDisplay()
{
    for (int number = 917; number < 1000; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QString();
}

void tst_Termination::noDisplayToOpen()
{
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QFETCH(QString, authority);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");

    ProgramRun run;
    XvfbServer refusing(QSize(320, 200));
    MuteListener mute;
    MuteListener muteWayland;
    QString displayName;
    if (display == QLatin1String("none")) {
        displayName = unservedDisplay();
        QVERIFY(!displayName.isEmpty());
    } else if (display == QLatin1String("refusing")) {
        if (!XvfbServer::available())
            QSKIP("Xvfb is not installed");
        refusing.setAuthorityFile(run.home().path() + QStringLiteral("/server-authority"));
        QString error;
        QVERIFY2(refusing.start(&error), qPrintable(error));
        displayName = refusing.displayName();
    } else if (display == QLatin1String("mute")) {
        displayName = mute.listenAsXDisplay();
        QVERIFY2(!displayName.isEmpty(), "no free X display port on 127.0.0.1");
    }
    if (waylandDisplay == QLatin1String("mute")) {
        waylandDisplay = QStringLiteral("wayland-mute");
        QVERIFY(QDir().mkpath(run.home().runtimeDir()));
        QVERIFY(muteWayland.listenAt(run.home().runtimeDir() + QLatin1Char('/') + waylandDisplay));
    }

    QString authorityFile;
    if (authority == QLatin1String("pipe")) {
        authorityFile = run.home().path() + QStringLiteral("/authority-pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(authorityFile).constData(), 0600), 0);
    }

    qint64 took = 0;
    endsWithOneLine(run, displayName, waylandDisplay, sessionType, &took, authorityFile);
    if (!authorityFile.isEmpty() && !QTest::currentTestFailed())
        QVERIFY2(run.logText().contains("its authority file \"" + QFile::encodeName(authorityFile)
                                        + "\" cannot be read"),
                 run.logText().right(2000).constData());
    // What the check waits for at most: each mute display, and an authority
    // file that does not answer.
    const int waits = int(display == QLatin1String("mute")) + int(waylandDisplay == QLatin1String("wayland-mute"))
                      + int(!authorityFile.isEmpty());
    if (QTest::currentTestFailed() || waits == 0)
        return;
    // Each is given up on within the check's limit: the program ends at
    // most that long for each after one on a display no server serves,
    // started alike, with the room a loaded machine needs (roomBesideMute);
    // a program that waited on one twice still fails.
    ProgramRun control;
    qint64 controlTook = 0;
    endsWithOneLine(control, unservedDisplay(), QString(), QString(), &controlTook);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(took <= X11DisplayCheck::kAnswerMs * waits + roomBesideMute(controlTook),
             qPrintable(QStringLiteral("ended after %1 ms, the control after %2 ms").arg(took).arg(controlTook)));
}

// The columns of startOnTheDisplayThatAnswers().
static void displayThatAnswersColumns()
{
    // The X display DISPLAY names: "mute" one that takes the connection and
    // never answers, "refusing" a server that wants a cookie the program
    // does not have, "answering" one that lets it in.
    QTest::addColumn<QString>("x");
    // QT_QPA_PLATFORM, and -platform on the command line; empty: not given.
    QTest::addColumn<QString>("userPlatform");
    QTest::addColumn<QString>("platformArgument");
    // Where it comes up: "wayland" natively on the compositor, "xcb" on the
    // X server; empty: it says in one line that it cannot start.
    QTest::addColumn<QString>("platform");
}

void tst_Termination::startsOnTheDisplayThatAnswers_data()
{
    displayThatAnswersColumns();
    QTest::newRow("X display mute") << "mute" << QString() << QString() << "wayland";
    // The user's list is followed but for the display that stays mute.
    QTest::newRow("X display mute, -platform xcb;wayland") << "mute" << QString() << "xcb;wayland" << "wayland";
    QTest::newRow("X display mute, QT_QPA_PLATFORM=xcb") << "mute" << "xcb" << QString() << QString();
    QTest::newRow("X display refusing") << "refusing" << QString() << QString() << "wayland";
    QTest::newRow("X display answering") << "answering" << QString() << QString() << "xcb";
}

void tst_Termination::startsOnTheDisplayThatAnswers()
{
    startOnTheDisplayThatAnswers();
}

void tst_Termination::followsTheUsersPlatformList_data()
{
    displayThatAnswersColumns();
    // A platform whose plugin is not installed is never left to Qt, which
    // would abort.
    QTest::newRow("X display mute, QT_QPA_PLATFORM=xcb;nosuchplugin")
        << "mute" << "xcb;nosuchplugin" << QString() << QString();
    QTest::newRow("X display mute, QT_QPA_PLATFORM=xcb;nosuchplugin;wayland")
        << "mute" << "xcb;nosuchplugin;wayland" << QString() << "wayland";
    // Qt would look for a plugin named " xcb": it gets the names as the
    // check read them.
    QTest::newRow("X display answering, QT_QPA_PLATFORM=' xcb'") << "answering" << " xcb" << QString() << "xcb";
    QTest::newRow("X display answering, QT_QPA_PLATFORM='nosuchplugin; xcb'")
        << "answering" << "nosuchplugin; xcb" << QString() << "xcb";
    QTest::newRow("X display mute, QT_QPA_PLATFORM='xcb; wayland'") << "mute" << "xcb; wayland" << QString()
                                                                    << "wayland";
    // Installed, but with no framebuffer to open Qt would abort at the
    // first window.
    QTest::newRow("X display answering, QT_QPA_PLATFORM=linuxfb;xcb, no framebuffer")
        << "answering" << "linuxfb;xcb" << QString() << "xcb";
}

// Started in run's home in a Wayland session on weston, with DISPLAY naming
// displayName (unset when empty) and the user's choice of platform: it comes
// up on platform (its keyboard opens, that platform's plugin is loaded) and
// quits through the normal path when asked, or, platform empty, says in one
// line that it cannot start and ends with status 1. took: how long it took
// to come up or to end.
static void startsInAWaylandSession(ProgramRun &run, const WestonCompositor &weston, const QString &displayName,
                                    const QString &userPlatform, const QString &platformArgument,
                                    const QString &platform, qint64 *took)
{
    QProcess &app = run.process();
    QProcessEnvironment env = app.processEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_SOCKET", "DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // The compositor's socket by its path: the runtime folder stays the
    // home's own.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.runtimeDir() + QLatin1Char('/') + weston.waylandDisplay());
    env.insert(QStringLiteral("XAUTHORITY"), run.home().path() + QStringLiteral("/no-authority"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    if (!displayName.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), displayName);
    if (!userPlatform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), userPlatform);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments;
    if (!platformArgument.isEmpty())
        arguments << QStringLiteral("-platform") << platformArgument;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(run.start(arguments));
    const bool settled = EventWait::until(
        [&] { return app.state() == QProcess::NotRunning || run.logText().contains(ProgramRun::DeviceOpenLine); },
        "the program comes up or ends", LUMTAR_EVENT_WAIT_HERE);
    *took = clock.elapsed();
    QVERIFY2(settled, "the program neither came up nor ended");

    if (platform.isEmpty()) {
        QVERIFY(LUMTAR_WAIT_FINISHED(app));
        const QByteArray err = app.readAllStandardError();
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 1, err.constData());
        const QList<QByteArray> lines = err.trimmed().split('\n');
        QVERIFY2(lines.size() == 1 && lines.first().startsWith("Cannot start"), err.constData());
        QVERIFY(run.logText().contains(lines.first()));
        return;
    }
    QVERIFY2(app.state() != QProcess::NotRunning, app.readAllStandardError().constData());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray plugin = platform == QLatin1String("xcb") ? "platforms/libqxcb.so" : "platforms/libqwayland";
    QVERIFY2(maps.readAll().contains(plugin), plugin.constData());
    // Why it did not start on the X display is logged.
    if (!displayName.isEmpty() && platform == QLatin1String("wayland"))
        QVERIFY2(run.logText().contains("Starting on wayland: the X display \"" + displayName.toLatin1() + '"'),
                 run.logText().right(3000).constData());

    endsOnSigterm(run);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.logText().count("*** App Exit (Normal) ***"), 1);
}

void tst_Termination::followsTheUsersPlatformList()
{
    startOnTheDisplayThatAnswers();
}

// In a Wayland session whose compositor answers, the program starts on the
// X display when it answers, natively on the compositor when it does not,
// and never waits on a display that stays mute: started beside a mute one,
// it comes up (or ends, where the user chose the X platform alone) once the
// check's 5 s for the X display are over, with the room of a start alike
// without it (roomBesideMute) beside them; a program that waits on the mute
// display never comes up. The rows of both functions, the user's own lists
// in the second.
void tst_Termination::startOnTheDisplayThatAnswers()
{
    QFETCH(QString, x);
    QFETCH(QString, userPlatform);
    QFETCH(QString, platformArgument);
    QFETCH(QString, platform);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available() || !WestonCompositor::available())
        QSKIP("weston, Xwayland or Xvfb is not installed");
    if (userPlatform.contains(QLatin1String("linuxfb")) && QFile::exists(QStringLiteral("/dev/fb0")))
        QSKIP("this machine has a framebuffer");

    WestonCompositor weston(WestonCompositor::Headless, QSize(1280, 800), WestonCompositor::WithoutXWayland);
    QString error;
    QVERIFY2(weston.start(&error), qPrintable(error));
    ProgramRun run;
    XvfbServer server(QSize(320, 200));
    MuteListener mute;
    QString displayName;
    if (x == QLatin1String("mute")) {
        displayName = mute.listenAsLocalXDisplay();
        QVERIFY2(!displayName.isEmpty(), "no free local X display");
    } else {
        if (x == QLatin1String("refusing"))
            server.setAuthorityFile(run.home().path() + QStringLiteral("/server-authority"));
        QVERIFY2(server.start(&error), qPrintable(error));
        displayName = server.displayName();
    }

    qint64 took = 0;
    startsInAWaylandSession(run, weston, displayName, userPlatform, platformArgument, platform, &took);
    if (QTest::currentTestFailed() || x != QLatin1String("mute"))
        return;
    // It met the mute display.
    QVERIFY(mute.called());
    // Started alike without an X display.
    ProgramRun control;
    qint64 controlTook = 0;
    startsInAWaylandSession(control, weston, QString(), userPlatform, platformArgument, platform, &controlTook);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(took <= X11DisplayCheck::kAnswerMs + roomBesideMute(controlTook),
             qPrintable(QStringLiteral("took %1 ms, the control %2 ms").arg(took).arg(controlTook)));
}

// Each of a few fresh X servers that reset when their last client leaves,
// none with a client of its own: the program comes up on every one, its
// window shows, and it quits through the normal path when asked, with no
// crash report. The server never goes without a client during the start:
// when Qt connects, the program's display check still holds its own
// connection, so Qt's is not the first client slot of the server.
void tst_Termination::startsOnABareXServer()
{
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    // Started side by side; the race the reset makes is lost now and then,
    // the slot each time.
    constexpr int kStarts = 4;
    std::vector<std::unique_ptr<XvfbServer>> servers;
    // Each server gives DISPLAY back as it found it: the last made ends first.
    const auto stopServers = qScopeGuard([&servers] {
        while (!servers.empty())
            servers.pop_back();
    });
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (int i = 0; i < kStarts; ++i) {
        servers.push_back(std::make_unique<XvfbServer>(QSize(1366, 768)));
        servers.back()->setResetWhenIdle(true);
        QString error;
        QVERIFY2(servers.back()->start(&error), qPrintable(error));
        runs.push_back(std::make_unique<ProgramRun>());
        QProcess &app = runs.back()->process();
        QProcessEnvironment env = app.processEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), servers.back()->displayName());
        // No session bus: the tray is the X one, and no library is loaded
        // that keeps memory past the end.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        app.setProcessEnvironment(env);
    }
    for (const auto &run : runs)
        QVERIFY(run->start());

    for (int i = 0; i < kStarts; ++i) {
        ProgramRun &run = *runs[size_t(i)];
        QProcess &app = run.process();
        const XDesktop::XDisplay display(servers[size_t(i)]->displayName());
        // No client of the test's own until the program is up: the server
        // would reset as it leaves, and while it is there the server is not
        // bare.
        LUMTAR_TRY_VERIFY(app.state() == QProcess::NotRunning || run.logText().contains(ProgramRun::DeviceOpenLine));
        QVERIFY2(app.state() != QProcess::NotRunning,
                 qPrintable(QStringLiteral("start %1 ended with status %2").arg(i).arg(app.exitCode())));
        const XDesktop::XWindow window = programWindowOn(app, display, LUMTAR_EVENT_WAIT_HERE);
        QVERIFY(!window.id.isEmpty());
        bool isNumber = false;
        const quint32 id = window.id.toUInt(&isNumber);
        QVERIFY2(isNumber, window.id.constData());
        const int slot = clientSlotOf(id, display.name);
        QVERIFY2(slot >= 2, qPrintable(QStringLiteral("start %1: Qt's client slot %2").arg(i).arg(slot)));

        endsOnSigterm(run);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_Termination::findsThePluginsAQtConfNames_data()
{
    // The qt.conf beside the program, as tools that bundle a program with
    // its plugins write it, and where it puts the plugin folder (below the
    // program's folder).
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("pluginFolder");
    QTest::newRow("Plugins") << QByteArray("[Paths]\nPlugins=lib/qt-plugins\n") << "lib/qt-plugins";
    QTest::newRow("Prefix") << QByteArray("[Paths]\nPrefix=qt\n") << "qt/plugins";
    QTest::newRow("an empty qt.conf") << QByteArray() << "plugins";
}

// A program moved to a folder of its own with its X platform plugin, which a
// qt.conf beside it points Qt at, on a system whose Qt has no platform
// plugin in its own folder: it comes up on the X display with that plugin,
// and quits through the normal path when asked. Qt's folder is hidden by a
// file system of the test's own over it.
void tst_Termination::findsThePluginsAQtConfNames()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, pluginFolder);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    if (::geteuid() != 0)
        QSKIP("hiding Qt's plugin folder takes root (a mount in the test's own namespace)");
    // Only in the mount namespace of root's test sandbox (whose /dev/shm is
    // its own "lumtar-shm"): started by hand, the mount would hide the
    // machine's plugins from every program.
    QFile mountInfo(QStringLiteral("/proc/self/mountinfo"));
    QVERIFY(mountInfo.open(QIODevice::ReadOnly));
    bool ownNamespace = false;
    for (const QByteArray &line : mountInfo.readAll().split('\n'))
        ownNamespace = ownNamespace || (line.contains(" /dev/shm ") && line.contains(" - tmpfs lumtar-shm "));
    if (!ownNamespace)
        QSKIP("hiding Qt's plugin folder needs the mount namespace of the test's sandbox (run it through CTest)");
    const QString qtPlatforms = QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString xcbPlugin = qtPlatforms + QStringLiteral("/libqxcb.so");
    QVERIFY2(QFile::exists(xcbPlugin), qPrintable(xcbPlugin));

    // Beside the program, on its file system, so that it can be linked there.
    QTemporaryDir bundle(QCoreApplication::applicationDirPath() + QStringLiteral("/bundle-XXXXXX"));
    QVERIFY(bundle.isValid());
    const QString program = bundle.filePath(QStringLiteral("lumtar"));
    if (::link(QFile::encodeName(ProgramRun::programPath()).constData(), QFile::encodeName(program).constData()) != 0)
        QVERIFY(QFile::copy(ProgramRun::programPath(), program));
    const QString platforms = bundle.filePath(pluginFolder + QStringLiteral("/platforms"));
    QVERIFY(QDir().mkpath(platforms));
    QVERIFY(QFile::copy(xcbPlugin, platforms + QStringLiteral("/libqxcb.so")));
    QFile file(bundle.filePath(QStringLiteral("qt.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(conf) == conf.size());
    file.close();

    const QByteArray hidden = QFile::encodeName(qtPlatforms);
    QVERIFY2(::mount("lumtar-no-plugins", hidden.constData(), "tmpfs", MS_RDONLY, "size=4k") == 0,
             std::strerror(errno));
    const auto unhide = qScopeGuard([&] { ::umount2(hidden.constData(), MNT_DETACH); });
    QVERIFY(!QFile::exists(xcbPlugin));

    XvfbServer server(QSize(640, 480));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    ProgramRun run;
    QProcess &app = run.process();
    QProcessEnvironment env = app.processEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("DISPLAY"), server.displayName());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    QVERIFY(run.start(QStringList(), program));
    const bool settled = EventWait::until(
        [&] { return app.state() == QProcess::NotRunning || run.logText().contains(ProgramRun::DeviceOpenLine); },
        "the program comes up or ends", LUMTAR_EVENT_WAIT_HERE);
    QVERIFY2(settled, "the program neither came up nor ended");
    QVERIFY2(app.state() != QProcess::NotRunning, app.readAllStandardError().constData());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = QFile::encodeName(QDir(platforms).canonicalPath()) + "/libqxcb.so";
    QVERIFY2(maps.readAll().contains(loaded), loaded.constData());

    endsOnSigterm(run);
}

LUMTAR_TEST_GUILESS_MAIN_IN_PARTS(tst_Termination)
#include "tst_termination.moc"
