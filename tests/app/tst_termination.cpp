// The program ended by SIGTERM, SIGINT or SIGHUP (logout, kill, Ctrl+C)
// with a keyboard open: it quits through its normal path, closing the
// keyboard and joining its I/O thread, and logs the normal exit once.
// Whatever Qt logs after main has returned still ends cleanly: no crash
// report, no crash notice at the next start. A pipe in place of the
// settings file or of the macro copy marks, or a folder in place of the
// settings lock, changes none of it: the program comes up as beside it a
// copy on normal files does, tells the write it could not make, and quits.
// Started where no window can be opened (no X display, one refusing the
// connection, a Wayland session whose compositor does not answer), it says
// so in one line and ends plainly.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <QElapsedTimer>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

#include "platform/CrashHandler.h"
#include "support/ChildProcess.h"
#include "support/EventWait.h"
#include "support/ProcessWait.h"
#include "support/ProgramLog.h"
#include "support/TempHome.h"
#include "support/XvfbServer.h"

namespace {

const char kDeviceOpen[] = "Open device success; HidName: LT108HE";

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lumtar");
}

// The program in a home of its own, over a simulated keyboard; killed if it
// is still there when the run goes (a test that failed).
class ProgramRun
{
public:
    explicit ProgramRun(const QString &extra = QString())
    {
        QProcessEnvironment env = m_home.environment();
        env.insert(QStringLiteral("LUMTAR_SIMULATED_DEVICES"), QStringLiteral("LT108HE"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!extra.isEmpty())
            env.insert(extra.section(QLatin1Char('='), 0, 0), extra.section(QLatin1Char('='), 1));
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~ProgramRun()
    {
        if (m_app.state() != QProcess::NotRunning) {
            ChildProcess::end(pid_t(m_app.processId()), SIGKILL);
            LUMTAR_WAIT_FINISHED(m_app);
        }
    }

    TempHome &home() { return m_home; }
    QProcess &process() { return m_app; }
    QString userConfigDir() const { return m_home.dataHome() + QStringLiteral("/lumtar/UserConfig"); }
    bool start()
    {
        m_app.start(programPath(), QStringList());
        return LUMTAR_WAIT_STARTED(m_app);
    }
    QByteArray logText() const
    {
        return ProgramLog::text(m_home.dataHome() + QStringLiteral("/lumtar/logDir"));
    }

private:
    TempHome m_home;
    QProcess m_app;
};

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
    QVERIFY2(QFile::exists(programPath()), "build the program first");

    ProgramRun run(extra);
    QVERIFY(run.start());
    // The log shows when the keyboard is open.
    LUMTAR_TRY_VERIFY(run.logText().contains(kDeviceOpen));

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
    const QString dumpDir = run.home().dataHome() + QStringLiteral("/lumtar/dump");
    QVERIFY2(QDir(dumpDir).entryList(QDir::Files).isEmpty(), qPrintable(dumpDir));
    QVERIFY(!CrashHandler::takePendingNotice(dumpDir));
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
    QVERIFY2(QFile::exists(programPath()), "build the program first");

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
            if (normalUp < 0 && normal.logText().contains(kDeviceOpen))
                normalUp = clock.elapsed();
            if (strangeUp < 0 && strange.logText().contains(kDeviceOpen))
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
    // "refusing" a server that wants a cookie the program does not have.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay"); // WAYLAND_DISPLAY; empty: unset
    QTest::addColumn<QString>("sessionType");    // XDG_SESSION_TYPE; empty: unset
    // As over SSH or on a text console.
    QTest::newRow("no DISPLAY") << QString() << QString() << QString();
    QTest::newRow("DISPLAY naming no server") << "none" << QString() << QString();
    // Xlib would tell the refusal first, on lines of its own.
    QTest::newRow("DISPLAY refusing the connection") << "refusing" << QString() << QString();
    // Neither the native platform nor XWayland's opens.
    QTest::newRow("only WAYLAND_DISPLAY, naming no compositor") << QString() << "wayland-77" << QString();
    QTest::newRow("only a Wayland session type, no compositor") << QString() << QString() << "wayland";
    QTest::newRow("WAYLAND_DISPLAY naming no compositor, DISPLAY no server") << "none" << "wayland-77" << "wayland";
}

// Started where no window can be opened, the program says so in one line on
// standard error (and in its log) and ends with status 1: no abort, no
// crash report, and so no crash notice at the next start.
void tst_Termination::noDisplayToOpen()
{
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, sessionType);
    QVERIFY2(QFile::exists(programPath()), "build the program first");

    ProgramRun run;
    XvfbServer refusing(QSize(320, 200));
    QString displayName;
    if (display == QLatin1String("none")) {
        for (int number = 917; number < 1000 && displayName.isEmpty(); ++number) {
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
                && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                displayName = QStringLiteral(":%1").arg(number);
        }
        QVERIFY(!displayName.isEmpty());
    } else if (display == QLatin1String("refusing")) {
        if (!XvfbServer::available())
            QSKIP("Xvfb is not installed");
        refusing.setAuthorityFile(run.home().path() + QStringLiteral("/server-authority"));
        QString error;
        QVERIFY2(refusing.start(&error), qPrintable(error));
        displayName = refusing.displayName();
    }

    QProcess &app = run.process();
    QProcessEnvironment env = app.processEnvironment();
    // The platform the program picks by itself, on the desktop it was given.
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "DISPLAY"})
        env.remove(QLatin1String(name));
    // No cookie for any server.
    env.insert(QStringLiteral("XAUTHORITY"), run.home().path() + QStringLiteral("/no-authority"));
    if (!displayName.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), displayName);
    // The Wayland socket is looked for in the home's own runtime folder.
    if (!waylandDisplay.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    if (!sessionType.isEmpty())
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    QVERIFY(run.start());

    QElapsedTimer waited;
    waited.start();
    const bool ended = app.waitForFinished(EventWait::limitMs());
    EventWait::record("the program without a display ends", LUMTAR_EVENT_WAIT_HERE, waited.elapsed(), ended);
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

    const QString dumpDir = run.home().dataHome() + QStringLiteral("/lumtar/dump");
    QVERIFY2(QDir(dumpDir).entryList(QDir::Files).isEmpty(), qPrintable(dumpDir));
    QVERIFY(!CrashHandler::takePendingNotice(dumpDir));
}

QTEST_GUILESS_MAIN(tst_Termination)
#include "tst_termination.moc"
