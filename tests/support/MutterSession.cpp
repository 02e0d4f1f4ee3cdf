/*
 * Runs a headless mutter under dbus-run-session with the test's program as its command, then finds
 * that program again through /proc. start() clears the outer display and bus variables and
 * launches the session in m_process. programId() looks for a process running the same executable
 * whose ancestry reaches the session's pid, and environmentOf() reads that process's variables.
 * stop() kills the program and gives the session the limit to end on its own before terminating
 * it. The destructor terminates whatever still runs.
 */
#include "support/MutterSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>

#include <sys/stat.h>

namespace {

constexpr int kStopTimeoutMs = 10000;

// The parent's id of process pid, from /proc; 0 when gone.
qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces and brackets.
    const int close = text.lastIndexOf(')');
    // Parsed after the last ')' so a name with spaces cannot shift the fields. For "42 (a b) S 7
    // ..." the text from two past it is "S 7 ...", and field 1 gives 7.
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

} // namespace

MutterSession::MutterSession(QSize monitorSize) : m_monitorSize(monitorSize)
{
}

MutterSession::~MutterSession()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kStopTimeoutMs))
            m_process.kill();
        m_process.waitForFinished(kStopTimeoutMs);
    }
}

bool MutterSession::available()
{
    for (const char *tool : {"mutter", "dbus-run-session", "Xwayland"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

void MutterSession::start(const QString &program, const QStringList &arguments, QProcessEnvironment env,
                          const QString &outputFile)
{
    // Settings in memory, caches in the home: nothing of the user's desktop.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Without these the session would join the test's own display, compositor or bus rather than
    // the ones it starts itself.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_SOCKET"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_process.setProcessEnvironment(env);
    m_process.setStandardOutputFile(outputFile);
    m_process.setStandardErrorFile(outputFile, QIODevice::Append);
    // XWayland's sockets live there; a machine without any X server yet
    // may not have the folder.
    const QByteArray socketDir("/tmp/.X11-unix");
    if (!QFileInfo(QString::fromLatin1(socketDir)).isDir()) {
        ::mkdir(socketDir.constData(), 01777);
        ::chmod(socketDir.constData(), 01777);
    }
    // The first "--" ends dbus-run-session's options and the second ends mutter's, so the trailing
    // arguments reach only the program.
    QStringList command{QStringLiteral("--"),
                        QStringLiteral("mutter"),
                        QStringLiteral("--wayland"),
                        QStringLiteral("--headless"),
                        QStringLiteral("--virtual-monitor"),
                        QStringLiteral("%1x%2").arg(m_monitorSize.width()).arg(m_monitorSize.height()),
                        QStringLiteral("--wayland-display"),
                        QStringLiteral("wayland-lumtar"),
                        QStringLiteral("--"),
                        program};
    command += arguments;
    m_process.start(QStringLiteral("dbus-run-session"), command);
}

qint64 MutterSession::programId(const QString &program) const
{
    const qint64 session = m_process.processId();
    if (session <= 0)
        return 0;
    const QString wanted = QFileInfo(program).canonicalFilePath();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != wanted)
            continue;
        // Started by this session: the session is among its forebears.
        for (qint64 up = parentOf(pid); up > 1; up = parentOf(up)) {
            if (up == session)
                return pid;
        }
    }
    return 0;
}

QString MutterSession::environmentOf(qint64 pid, const QByteArray &name)
{
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray prefix = name + '=';
    // /proc/<pid>/environ holds NUL-separated NAME=value entries. Matching on the name plus '='
    // keeps DISPLAY from matching DISPLAY2. An unreadable file or an absent name gives an empty
    // string.
    for (const QByteArray &entry : environ.readAll().split('\0')) {
        if (entry.startsWith(prefix))
            return QString::fromLocal8Bit(entry.mid(prefix.size()));
    }
    return QString();
}

void MutterSession::stop(qint64 programPid)
{
    if (programPid > 0)
        ::kill(pid_t(programPid), SIGKILL);
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The session ends by itself once its program is gone. Only when it has not ended within the
    // limit is it terminated, then killed, and the last wait reaps it.
    if (!m_process.waitForFinished(kStopTimeoutMs)) {
        m_process.terminate();
        if (!m_process.waitForFinished(kStopTimeoutMs))
            m_process.kill();
        m_process.waitForFinished(kStopTimeoutMs);
    }
}
