/*
 * Runs a private Xvfb for a test and points DISPLAY at it. It spawns the server with posix_spawn,
 * giving it a pipe's write end through -displayfd, then reads from the pipe until a
 * newline-terminated display number arrives or EventWait's limit passes. When it succeeds, it
 * records the pid and ":N", saves DISPLAY's previous state and sets DISPLAY. stop() ends the child
 * through ChildProcess with SIGTERM and restores or unsets DISPLAY; the destructor calls stop().
 * When an authority file is set, each start writes it anew and passes it with -auth.
 */
#include "support/XvfbServer.h"

#include "support/ChildProcess.h"
#include "support/EventWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The server inherits this process's environment as it is before DISPLAY is changed.
extern char **environ;

namespace {

// How long the server may take to end; it comes up within the tests' shared
// limit for an event.
constexpr int kStopTimeoutMs = 5000;

QString xvfbPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

// An authority file holding one cookie for every display: its entries
// are a family and four fields, each told by its length (big-endian).
bool writeAuthority(const QString &path)
{
    // Each field is a two-byte big-endian length and then the bytes; for example, the 18-byte
    // "MIT-MAGIC-COOKIE-1" becomes 0x00 0x12 followed by the name.
    auto field = [](const QByteArray &data) {
        return QByteArray(1, char(data.size() >> 8)) + char(data.size() & 0xff) + data;
    };
    // The global generator makes 16 fresh random bytes each time the file is written, so a restart
    // gets a new cookie.
    QByteArray cookie(16, '\0');
    for (char &byte : cookie)
        byte = char(QRandomGenerator::global()->bounded(256));
    const QByteArray familyWild("\xff\xff", 2);
    const QByteArray entry =
        familyWild + field(QByteArray()) + field(QByteArray()) + field("MIT-MAGIC-COOKIE-1") + field(cookie);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(entry) == entry.size();
}

} // namespace

XvfbServer::XvfbServer(QSize screenSize, int depth) : m_screenSize(screenSize), m_depth(depth)
{
}

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::available()
{
    return !xvfbPath().isEmpty();
}

bool XvfbServer::startForApplication()
{
    if (!available() || !start())
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No GL integration and no session bus: the tray is the X one, and no
    // library is loaded that keeps memory past the end.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    return true;
}

bool XvfbServer::start(QString *error)
{
    auto failed = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // A second start while the server runs keeps the first server and does not touch error.
    if (isRunning())
        return true;
    const QString program = xvfbPath();
    if (program.isEmpty())
        return failed(QStringLiteral("Xvfb is not installed"));

    // The file is written before the spawn so the server reads the new cookie; if writing fails,
    // nothing has been started yet.
    if (!m_authorityFile.isEmpty() && !writeAuthority(m_authorityFile))
        return failed(QStringLiteral("cannot write the authority file %1").arg(m_authorityFile));

    int fds[2];
    if (pipe(fds) != 0)
        return failed(QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    const int readEnd = fds[0];
    const int writeEnd = fds[1];
    // Only the read end is close-on-exec; the write end must survive exec under the number passed
    // in -displayfd.
    fcntl(readEnd, F_SETFD, FD_CLOEXEC);

    const QByteArray programPath = program.toLocal8Bit();
    const QByteArray fdText = QByteArray::number(writeEnd);
    const QByteArray screen = QStringLiteral("%1x%2x%3").arg(m_screenSize.width()).arg(m_screenSize.height())
                                  .arg(m_depth).toLatin1();
    QList<QByteArray> arguments{programPath, "-displayfd", fdText, "-nolisten", "tcp",
                                "-screen", "0", screen, "+extension", "RECORD", "+extension", "XTEST"};
    // By default -noreset is passed, so the server does not reset and briefly refuse clients
    // between test connections.
    if (!m_resetWhenIdle)
        arguments << "-noreset";
    if (!m_authorityFile.isEmpty())
        arguments << "-auth" << QFile::encodeName(m_authorityFile);
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, readEnd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, programPath.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its copy at once; once the server exits, read() then returns 0 instead of
    // the loop waiting out the whole limit.
    close(writeEnd);
    if (spawned != 0) {
        close(readEnd);
        return failed(QStringLiteral("cannot start Xvfb: %1").arg(QString::fromLocal8Bit(strerror(spawned))));
    }
    m_pid = pid;

    // The server writes its display number once it accepts connections.
    QByteArray number;
    const int limit = EventWait::limitMs();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limit && !number.contains('\n')) {
        pollfd pfd{readEnd, POLLIN, 0};
        // The 100 ms timeout lets the loop recheck the elapsed limit; a timeout or an interrupted
        // poll just goes around again.
        const int ready = poll(&pfd, 1, 100);
        if (ready <= 0)
            continue;
        char buffer[32];
        const ssize_t got = read(readEnd, buffer, sizeof(buffer));
        if (got <= 0)
            break; // the server ended before it was ready
        number.append(buffer, int(got));
    }
    close(readEnd);
    EventWait::record("Xvfb to come up", LUMTAR_EVENT_WAIT_HERE, clock.elapsed(), number.contains('\n'));
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    // Both a newline and a parsable number are required; partial output at the limit or at end of
    // file fails. Because m_pid is already set, stop() ends the spawned server.
    if (!number.contains('\n') || !ok) {
        stop();
        return failed(QStringLiteral("Xvfb did not come up"));
    }

    m_displayName = QStringLiteral(":%1").arg(display);
    // DISPLAY's prior state is saved only after the server is up, and it is what stop() puts back.
    m_hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    m_previousDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", m_displayName.toLatin1());
    return true;
}

void XvfbServer::stop()
{
    if (m_pid <= 0)
        return;
    ChildProcess::end(m_pid, SIGTERM, kStopTimeoutMs);
    m_pid = -1;
    // DISPLAY is touched only when start() got far enough to set it; a server that never came up
    // leaves it as it was.
    if (!m_displayName.isEmpty()) {
        if (m_hadDisplay)
            qputenv("DISPLAY", m_previousDisplay);
        else
            qunsetenv("DISPLAY");
    }
    m_displayName.clear();
}
