/*
 * Starts the program in a temporary home over a simulated keyboard and waits on it with the shared
 * event limit. The constructor fixes its environment, set() may change it before start(), and
 * comesUp() reads the log in that home for the device line. The free functions check its crash
 * reports, its end on SIGTERM and its window on an X display. The destructor kills a program that
 * is still running.
 */
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <csignal>

#include "platform/CrashHandler.h"
#include "support/ChildProcess.h"
#include "support/EventWait.h"
#include "support/ProcessWait.h"
#include "support/ProgramLog.h"

ProgramRun::ProgramRun(Display display, QProcess::ProcessChannelMode channels)
{
    QProcessEnvironment env = m_home.environment();
    env.insert(QStringLiteral("LUMTAR_SIMULATED_DEVICES"), QStringLiteral("LT108HE"));
    if (display == Display::Offscreen) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // Every way to a display or desktop session is removed and the session bus is pointed at
        // /nonexistent, so the program reaches only what the test adds later through set().
        for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                 "DISPLAY", "XAUTHORITY", "QT_QPA_FB_DRM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    }
    m_app.setProcessEnvironment(env);
    m_app.setProcessChannelMode(channels);
}

ProgramRun::~ProgramRun()
{
    if (m_app.state() != QProcess::NotRunning) {
        ChildProcess::end(pid_t(m_app.processId()), SIGKILL);
        LUMTAR_WAIT_FINISHED(m_app);
    }
}

QString ProgramRun::programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lumtar");
}

void ProgramRun::set(const QString &name, const QString &value)
{
    // The environment is copied, changed and set back. It takes effect only for a start() made
    // after this call.
    QProcessEnvironment env = m_app.processEnvironment();
    env.insert(name, value);
    m_app.setProcessEnvironment(env);
}

bool ProgramRun::start(const QStringList &arguments, const QString &program)
{
    m_app.start(program, arguments);
    return LUMTAR_WAIT_STARTED(m_app);
}

QByteArray ProgramRun::logText() const
{
    return ProgramLog::text(m_home.dataHome() + QStringLiteral("/lumtar/logDir"));
}

QString ProgramRun::dumpDir() const
{
    return m_home.dataHome() + QStringLiteral("/lumtar/dump");
}

QString ProgramRun::userConfigDir() const
{
    return m_home.dataHome() + QStringLiteral("/lumtar/UserConfig");
}

bool ProgramRun::comesUp()
{
    const bool settled = EventWait::until(
        [&] { return m_app.state() == QProcess::NotRunning || logText().contains(DeviceOpenLine); },
        "the program comes up or ends", LUMTAR_EVENT_WAIT_HERE);
    // A program that ended counts as not up, even if it logged the device line first. A timeout
    // also gives false.
    return settled && m_app.state() != QProcess::NotRunning;
}

void leavesNoCrashReport(const ProgramRun &run)
{
    const QString dumpDir = run.dumpDir();
    QVERIFY2(QDir(dumpDir).entryList(QDir::Files).isEmpty(), qPrintable(dumpDir));
    QVERIFY(!CrashHandler::takePendingNotice(dumpDir));
}

void endsOnSigterm(ProgramRun &run)
{
    QProcess &app = run.process();
    ::kill(pid_t(app.processId()), SIGTERM);
    QVERIFY(LUMTAR_WAIT_FINISHED(app));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    // On a non-zero code, the last 3000 bytes of captured standard error become the failure
    // message.
    QVERIFY2(app.exitCode() == 0, app.readAllStandardError().right(3000).constData());
    leavesNoCrashReport(run);
}

XDesktop::XWindow programWindowOn(const QProcess &app, const XDesktop::XDisplay &display, const char *where)
{
    XDesktop::XWindow window;
    QElapsedTimer waited;
    waited.start();
    const bool settled = XDesktop::waitUntil(
        [&] {
            window = XDesktop::mainWindowOf(app.processId(), display);
            // Looked up again on each try until a window with an id appears or the program ends.
            // The last result is returned, with an empty id when none showed.
            return !window.id.isEmpty() || app.state() == QProcess::NotRunning;
        },
        EventWait::limitMs());
    EventWait::record("the program's window shows", where, waited.elapsed(), settled);
    return window;
}
