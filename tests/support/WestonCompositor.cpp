/*
 * Runs a private weston compositor for tests, with a headless or X11 backend and optionally
 * XWayland, in its own runtime folder that holds its config, log and Wayland socket. start
 * launches it and polls the log and folder until the socket exists and, with XWayland, an X
 * display is named and answers; that display's connection is then held. Any failure stops the
 * process and reports the log's tail. stop, also run by the destructor, ends the process and drops
 * the X connection, so start may be called again.
 */
#include "support/WestonCompositor.h"

#include "support/EventWait.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long weston may take to end; it comes up within the tests' shared
// limit for an event.
constexpr int kStopTimeoutMs = 5000;

// How much of weston's log a failure tells: the test's message holds
// about 1000 characters.
constexpr int kLogTailBytes = 700;

} // namespace

WestonCompositor::WestonCompositor(Backend backend, QSize screenSize, XServer xServer)
    : m_backend(backend), m_screenSize(screenSize), m_xServer(xServer)
{
}

WestonCompositor::~WestonCompositor()
{
    stop();
}

bool WestonCompositor::available()
{
    // Both programs are required even when no XWayland is asked for.
    return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty();
}

QByteArray WestonCompositor::log() const
{
    QFile file(m_runtime.filePath(QStringLiteral("weston.log")));
    // Read whole on each call; empty before weston writes anything or when the file cannot be
    // opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WestonCompositor::start(QString *error)
{
    // Stopping here leaves no half-started weston behind, and returning false lets each caller
    // write just return failed(...).
    auto failed = [this, error](const QString &text) {
        if (error)
            // The end of the log says why; the test's message keeps only
            // so much of it.
            *error = text + QLatin1Char('\n') + QString::fromLocal8Bit(log().right(kLogTailBytes));
        stop();
        return false;
    };
    // A second start while weston runs is a no-op reporting success.
    if (m_process.state() != QProcess::NotRunning)
        return true;
    if (!available())
        return failed(QStringLiteral("weston or Xwayland is not installed"));
    // Wayland expects a runtime folder private to its owner, hence mode 0700.
    if (!m_runtime.isValid() || ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700) != 0)
        return failed(QStringLiteral("no runtime folder"));
    // XWayland's sockets live there; a machine without any X server yet
    // may not have the folder.
    const QByteArray socketDir("/tmp/.X11-unix");
    // The chmod follows mkdir because the process umask can strip the sticky and world-write bits
    // from mkdir's mode.
    if (!QFileInfo(QString::fromLatin1(socketDir)).isDir()) {
        ::mkdir(socketDir.constData(), 01777);
        ::chmod(socketDir.constData(), 01777);
    }

    // Never blank the screen, so that it can be photographed at any time.
    QFile ini(m_runtime.filePath(QStringLiteral("weston.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[core]\nidle-time=0\n\n[shell]\nlocking=false\n") <= 0)
        return failed(QStringLiteral("cannot write weston.ini"));
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Only this compositor's runtime folder is named in weston's environment, with no inherited
    // Wayland display or socket.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_SOCKET"));
    m_process.setProcessEnvironment(env);
    m_process.setStandardOutputFile(m_runtime.filePath(QStringLiteral("weston.log")));
    // Output truncates the log and errors append to it, so both streams land in the one file the
    // loop below reads.
    m_process.setStandardErrorFile(m_runtime.filePath(QStringLiteral("weston.log")), QIODevice::Append);
    const QString backend =
        m_backend == Headless ? QStringLiteral("headless-backend.so") : QStringLiteral("x11-backend.so");
    QStringList arguments{QStringLiteral("--backend=") + backend, QStringLiteral("--use-pixman"),
                          QStringLiteral("--config=") + ini.fileName(), QStringLiteral("--socket=") + waylandDisplay(),
                          QStringLiteral("--width=%1").arg(m_screenSize.width()),
                          QStringLiteral("--height=%1").arg(m_screenSize.height())};
    if (m_xServer == WithXWayland)
        arguments << QStringLiteral("--xwayland");
    m_process.start(QStringLiteral("weston"), arguments);
    // One limit covers starting and coming up; the clock restarts only for XWayland's answer.
    const int limit = EventWait::limitMs();
    QElapsedTimer clock;
    clock.start();
    if (!m_process.waitForStarted(limit)) {
        EventWait::record("weston to start", LUMTAR_EVENT_WAIT_HERE, clock.elapsed(), false);
        return failed(QStringLiteral("cannot start weston"));
    }

    // It names the X display once its Wayland socket is up.
    const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    // Each pass rereads the log; waitForFinished(100) both paces the loop and notices weston
    // exiting early.
    while (clock.elapsed() < limit) {
        const QRegularExpressionMatch match = listening.match(QString::fromLocal8Bit(log()));
        // Without XWayland only the socket file matters; the match is then empty, so the display
        // stays empty and start returns at once.
        if ((m_xServer == WithoutXWayland || match.hasMatch())
            && QFileInfo::exists(m_runtime.filePath(waylandDisplay()))) {
            EventWait::record("weston to come up", LUMTAR_EVENT_WAIT_HERE, clock.elapsed(), true);
            // A log line "xserver listening on display :1" gives ":1".
            m_xDisplay = match.captured(1);
            if (m_xDisplay.isEmpty())
                return true;
            clock.restart();
            X11DisplayCheck::Result x = X11DisplayCheck::open(m_xDisplay.toLocal8Bit(), limit);
            // A refusal still shows the X server is up and replying, so it counts as an answer.
            const bool answered = x.opened || !x.refusal.isEmpty();
            EventWait::record("XWayland to answer", LUMTAR_EVENT_WAIT_HERE, clock.elapsed(), answered);
            if (!answered)
                return failed(QStringLiteral("XWayland did not answer on %1").arg(m_xDisplay));
            // The connection stays open until stop closes it.
            m_xHeld = std::move(x.connection);
            return true;
        }
        if (m_process.waitForFinished(100)) {
            EventWait::record("weston to come up", LUMTAR_EVENT_WAIT_HERE, clock.elapsed(), false);
            return failed(QStringLiteral("weston ended"));
        }
    }
    EventWait::record("weston to come up", LUMTAR_EVENT_WAIT_HERE, clock.elapsed(), false);
    return failed(QStringLiteral("weston did not come up"));
}

void WestonCompositor::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Weston gets kStopTimeoutMs to end on terminate before it is killed.
        m_process.terminate();
        if (!m_process.waitForFinished(kStopTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(kStopTimeoutMs);
        }
    }
    m_xHeld.close();
    // Cleared so a later start reads the display name afresh from the log.
    m_xDisplay.clear();
}
