#include "OwnHomeStandIns.h"

#include "support/EventWait.h"
#include "support/PulseServer.h"
#include "support/SocketFile.h"
#include "support/XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace StandIn;

namespace {

// The X displays the stand-ins take start here, far above those the X
// servers of other tests running beside them take (the lowest free ones): no
// other server takes one of them once its files are gone.
const int kFirstDisplay = 600;

// The fields of /proc/PID/stat after the name, from the state on; none once
// the process is gone.
QList<QByteArray> statOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

// Programs such as a test may leave behind, started by a detached shell:
// one that ignores SIGTERM, one with an empty environment (in the home), one
// in a session of its own with none of its parent's files open, and one
// that at SIGTERM becomes a program with an empty environment, none of the
// home's files open (so that a look for the test's processes no longer
// finds it). Their ids go to $1, one a line.
const char kLeftPrograms[] = R"(
(trap '' TERM; exec sleep 600) </dev/null >/dev/null 2>&1 &
echo "$! ignores-sigterm" >>"$1"
(cd "$HOME" && exec env -i /bin/sleep 600) </dev/null >/dev/null 2>&1 &
echo "$! empty-environment" >>"$1"
setsid bash -c 'for f in /proc/$$/fd/*; do n=${f##*/}; [ "$n" -gt 2 ] && eval "exec $n>&-"; done; exec sleep 600' \
  </dev/null >/dev/null 2>&1 &
echo "$! own-session" >>"$1"
bash -c 'cd / && for f in /proc/$$/fd/*; do n=${f##*/}; [ "$n" -gt 2 ] && eval "exec $n>&-"; done
  trap "exec env -i /bin/sleep 600" TERM; sleep 600 & wait' </dev/null >/dev/null 2>&1 &
echo "$! drops-its-environment" >>"$1"
(trap '' TERM; exec "$2" --hold-x-socket "$1.x") </dev/null >/dev/null 2>&1 &
echo "$! x-server-ignoring-sigterm" >>"$1"
)";

// The X lock file of the first free display from `from`, made naming this
// process as an X server makes it; its display, or -1.
int takeDisplayLock(int from = kFirstDisplay)
{
    for (int display = from; display < kFirstDisplay + 400; ++display) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(display);
        if (fileIdentity(socket).isEmpty() && SocketFile::takeXLock(display))
            return display;
    }
    return -1;
}

// A socket listening at name, abstract or a file, as an X server listens;
// -1 when it cannot.
int listeningSocket(const QByteArray &name, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.constData(), size_t(name.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 && ::listen(fd, 1) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Writes text to the file at path; false when it cannot.
bool writeFile(const char *path, const QByteArray &text)
{
    QFile out(QFile::decodeName(path));
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}

// Starts this program with arguments, as a process that is none of those
// of the test that starts it: in a session of its own, with none of this
// process's files but `keep` (as its descriptor 3, where given) and none of
// its environment but the home given (that of the case, which so ends it
// should the case not). Its id, or -1 when it cannot.
pid_t startOutsideTheTest(QList<QByteArray> arguments, const char *caseHome, int keep = -1)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its copy above the standard ones goes at the exec; the one made at 3
    // stays.
    const int kept = keep < 0 ? -1 : ::fcntl(keep, F_DUPFD_CLOEXEC, 10);
    if (kept >= 0) {
        posix_spawn_file_actions_adddup2(&actions, kept, 3);
        posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    } else {
        posix_spawn_file_actions_addclosefrom_np(&actions, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    QByteArray program = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    QVector<char *> argv{program.data()};
    for (QByteArray &argument : arguments)
        argv << argument.data();
    argv << nullptr;
    QByteArray home = "LUMTAR_OWN_HOME=" + QByteArray(caseHome);
    char *envp[] = {home.data(), nullptr};
    pid_t pid = -1;
    const int spawned = (keep < 0 || kept >= 0) ? posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), envp) : -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (kept >= 0)
        ::close(kept);
    return spawned == 0 ? pid : -1;
}

// Takes a display from kFirstDisplay as an X server does (its lock file
// naming this process, then the abstract socket and the file), ignoring
// SIGTERM; writes the socket file's path and identity, the lock file's path
// and its own id to pathFile and waits to be killed. With taken and caseHome, its
// SIGTERM closes its sockets, the file left, and starts another server
// that takes the display at once (--take-x-display), before SIGKILL ends
// it. With keeper and caseHome instead, a process that is none of the
// test's keeps its listening socket open (--keep-open), and its id goes to
// keeper first.
int holdXSocket(const char *pathFile, const char *taken, const char *caseHome, const char *keeper = nullptr)
{
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    if (taken)
        ::sigprocmask(SIG_BLOCK, &term, nullptr);
    else
        std::signal(SIGTERM, SIG_IGN);
    // A display whose sockets cannot be made is another server's, one
    // ending (its file gone, its abstract socket not yet): as an X server
    // does, go on to the next.
    for (int display = takeDisplayLock(); display >= 0; display = takeDisplayLock(display + 1)) {
        const QByteArray lock = "/tmp/.X" + QByteArray::number(display) + "-lock";
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(display);
        const int abstractFd = listeningSocket(path, true);
        const int fileFd = abstractFd < 0 ? -1 : listeningSocket(path, false);
        if (fileFd < 0) {
            if (abstractFd >= 0)
                ::close(abstractFd);
            ::unlink(lock.constData());
            continue;
        }
        if (keeper) {
            const pid_t keeping = startOutsideTheTest({"--keep-open"}, caseHome, fileFd);
            if (keeping < 0 || !writeFile(keeper, QByteArray::number(qint64(keeping))))
                return 2;
        }
        if (!writeFile(pathFile, path + ' ' + fileIdentity(path) + ' ' + lock + ' ' + QByteArray::number(qint64(::getpid()))))
            return 2;
        if (taken) {
            int signal = 0;
            while (sigwait(&term, &signal) != 0) {
            }
            ::close(fileFd);
            ::close(abstractFd);
            if (startOutsideTheTest({"--take-x-display", path, taken}, caseHome) < 0)
                return 2;
        }
        for (;;)
            ::pause();
    }
    return 2;
}

// What ends a stand-in outside the test, which the case ends: SIGTERM, or
// SIGALRM at the tests' limit should the case not. Blocks both, for
// waitForEnd, and sets the alarm.
sigset_t endsOfOutsider()
{
    sigset_t ends;
    sigemptyset(&ends);
    sigaddset(&ends, SIGTERM);
    sigaddset(&ends, SIGALRM);
    ::sigprocmask(SIG_BLOCK, &ends, nullptr);
    ::alarm(unsigned(EventWait::kLimitMs / 1000 * 2));
    return ends;
}

void waitForEnd(const sigset_t &ends)
{
    int signal = 0;
    while (sigwait(&ends, &signal) != 0) {
    }
}

// Keeps what it was given as descriptor 3 open until its end.
int keepOpen()
{
    waitForEnd(endsOfOutsider());
    return 0;
}

// Another test's X server that takes display socket file path once it is
// free: removes the file there and listens in its place (as Xvfb does where
// it finds a file no server listens at), then writes "pid identity" to
// taken. Ends at SIGTERM, its file removed, or at the tests' limit.
int takeXDisplay(const char *path, const char *taken)
{
    const sigset_t ends = endsOfOutsider();
    const QByteArray file(path);
    ::unlink(file.constData());
    const int abstractFd = listeningSocket(file, true);
    const int fileFd = abstractFd < 0 ? -1 : listeningSocket(file, false);
    if (fileFd < 0)
        return 2;
    const QByteArray identity = fileIdentity(file);
    if (!writeFile(taken, QByteArray::number(qint64(::getpid())) + ' ' + identity))
        return 2;
    waitForEnd(ends);
    if (fileIdentity(file) == identity)
        ::unlink(file.constData());
    return 0;
}

// The test of a case: starts a private X server and sound server as the
// fixtures do, and the programs above; writes what runs to list ("pid start
// what" lines); then ends as ending says: "crash" (SIGSEGV), "exit" (_exit,
// as ThreadSanitizer's halt ends a test) or "hang" (until CTest's limit).
// No destructor runs.
int leaveRunning(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray ending = argv[2];
    const QString list = QFile::decodeName(argv[3]);
    // Two homes deep, a server's socket path would run past what a socket
    // address holds: the servers' folders go beside the list instead.
    qputenv("TMPDIR", QFile::encodeName(QFileInfo(list).absolutePath()));
    XvfbServer xvfb;
    if (XvfbServer::available()) {
        if (!xvfb.start())
            return 2;
        const QByteArray socket = "/tmp/.X11-unix/X" + xvfb.displayName().mid(1).toLatin1();
        if (!writeFile(QFile::encodeName(list + QStringLiteral(".xvfb")).constData(), socket + ' ' + fileIdentity(socket)))
            return 2;
    }
    PulseServer pulse;
    if (PulseServer::available() && !pulse.start())
        return 2;
    const QString ids = list + QStringLiteral(".ids");
    if (!QProcess::startDetached(QStringLiteral("bash"),
                                 {QStringLiteral("-c"), QString::fromLatin1(kLeftPrograms), QStringLiteral("left"), ids,
                                  QCoreApplication::applicationFilePath()}))
        return 2;
    auto idLines = [&ids] {
        QFile file(ids);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    };
    if (!EventWait::until([&] { return idLines().size() > 5; }, "the left programs' ids"))
        return 2;
    if (!EventWait::until([&ids] { return QFileInfo(ids + QStringLiteral(".x")).size() > 0; }, "the X socket's path"))
        return 2;
    QList<Started> started;
    for (const QByteArray &line : idLines()) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            started.append(startedOf(fields.at(0).toLongLong(), QString::fromLatin1(fields.at(1))));
    }
    // The servers, and the watcher that own-home.sh forked: children of this
    // process.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const qint64 pid = entry.toLongLong();
        const QList<QByteArray> fields = statOf(pid);
        if (pid <= 0 || fields.size() < 2 || fields.at(1).toLongLong() != ::getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        cmdline.open(QIODevice::ReadOnly);
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        const QString what = args.contains("--watch") ? QStringLiteral("watcher")
                                                      : QFileInfo(QFile::decodeName(args.value(0))).fileName();
        started.append(startedOf(pid, what));
    }
    QFile out(list);
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    for (const Started &p : started)
        out.write(QByteArray::number(p.pid) + ' ' + p.startTime + ' ' + p.what.toLocal8Bit() + '\n');
    out.close();

    if (ending == "crash") {
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    } else if (ending == "exit") {
        ::_exit(66);
    }
    for (;;)
        ::pause();
}

// The test of the cases of a display taken since and of a socket kept open
// elsewhere: starts the X server that another server follows on its display
// (holdXSocket with taken) or whose socket another process keeps open
// (with keeper), writes nothing more and ends (_exit), leaving it running.
int leaveXServer(int argc, char **argv, bool keptOpen)
{
    QCoreApplication app(argc, argv);
    const QString list = QFile::decodeName(argv[2]);
    const QString xFile = list + QStringLiteral(".x");
    const QString mode = keptOpen ? QStringLiteral("--hold-kept-x-socket") : QStringLiteral("--hold-x-socket");
    const QString other = list + (keptOpen ? QStringLiteral(".keeper") : QStringLiteral(".taken"));
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {mode, xFile, other, QFile::decodeName(argv[3])}))
        return 2;
    if (!EventWait::until([&xFile] { return QFileInfo(xFile).size() > 0; }, "the X socket's path"))
        return 2;
    ::_exit(66);
}

// The test of a temporary folder case: makes a temporary folder with a file
// in it, as a QTemporaryDir of a test does, and a lock file naming itself, as
// the weston fixture makes for a display it passes over; writes their paths
// to list ("temporary PATH" and "lock PATH PID" lines); then ends as
// ending says: "crash" (SIGSEGV), "exit" (_exit) or "interrupt" (SIGINT to
// its process group, as Ctrl-C sends it). No destructor runs.
int makeTemporary(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray ending = argv[2];
    QTemporaryDir *dir = new QTemporaryDir;
    QFile inside(dir->filePath(QStringLiteral("made")));
    if (!dir->isValid() || !inside.open(QIODevice::WriteOnly) || inside.write("made") != 4)
        return 2;
    inside.close();
    const int display = takeDisplayLock();
    if (display < 0)
        return 2;
    const QByteArray lock = "/tmp/.X" + QByteArray::number(display) + "-lock";
    const QByteArray lines = "temporary " + QFile::encodeName(dir->path()) + "\nlock " + lock + ' '
                             + QByteArray::number(qint64(::getpid())) + '\n';
    QFile out(QFile::decodeName(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(lines) != lines.size())
        return 2;
    out.close();

    if (ending == "crash") {
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    } else if (ending == "interrupt") {
        std::signal(SIGINT, SIG_DFL);
        ::kill(0, SIGINT);
    }
    ::_exit(66);
}

} // namespace

Started StandIn::startedOf(qint64 pid, const QString &what)
{
    const QList<QByteArray> fields = statOf(pid);
    return {pid, fields.size() > 19 ? fields.at(19) : QByteArray(), what};
}

bool StandIn::stillRuns(const Started &p)
{
    const QList<QByteArray> fields = statOf(p.pid);
    return fields.size() > 19 && fields.at(19) == p.startTime && fields.at(0) != "Z";
}

QList<Started> StandIn::readStarted(const QString &path)
{
    QFile file(path);
    QList<Started> started;
    if (!file.open(QIODevice::ReadOnly))
        return started;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            started.append({fields.at(0).toLongLong(), fields.at(1), QString::fromLocal8Bit(fields.at(2))});
    }
    return started;
}

QByteArray StandIn::fileIdentity(const QByteArray &path)
{
    struct statx info;
    if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME | STATX_CTIME, &info) != 0)
        return QByteArray();
    // Where the file system keeps no birth time, the change time stands in:
    // nothing here changes a socket or lock file's attributes once made.
    const statx_timestamp born = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    return QByteArray::number(quint64(makedev(info.stx_dev_major, info.stx_dev_minor))) + ':'
           + QByteArray::number(quint64(info.stx_ino)) + ':' + QByteArray::number(qint64(born.tv_sec)) + '.'
           + QByteArray::number(quint64(born.tv_nsec));
}

qint64 StandIn::lockOwner(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

int StandIn::run(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--leave-running") == 0)
        return leaveRunning(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hold-x-socket") == 0)
        return holdXSocket(argv[2], nullptr, nullptr);
    if (argc == 5 && qstrcmp(argv[1], "--hold-x-socket") == 0)
        return holdXSocket(argv[2], argv[3], argv[4]);
    if (argc == 5 && qstrcmp(argv[1], "--hold-kept-x-socket") == 0)
        return holdXSocket(argv[2], nullptr, argv[4], argv[3]);
    if (argc == 4 && qstrcmp(argv[1], "--take-x-display") == 0)
        return takeXDisplay(argv[2], argv[3]);
    if (argc == 2 && qstrcmp(argv[1], "--keep-open") == 0)
        return keepOpen();
    if (argc == 4 && qstrcmp(argv[1], "--leave-x-server") == 0)
        return leaveXServer(argc, argv, false);
    if (argc == 4 && qstrcmp(argv[1], "--leave-kept-x-server") == 0)
        return leaveXServer(argc, argv, true);
    if (argc == 4 && qstrcmp(argv[1], "--make-temporary") == 0)
        return makeTemporary(argc, argv);
    return -1;
}
