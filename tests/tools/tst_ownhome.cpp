// tests/support/own-home.sh, through which CTest starts every test, as CTest
// meets it: a test that dies of a signal is reported as a crash, a test ended
// at its time limit leaves no home behind once the next run has started, and
// the home of a test still running is never taken from it.
//
// And nothing a test started outlives it, however it ended.
//
// Each case writes a tiny CTest project (its CTestTestfile.cmake alone) and
// runs ctest on it, with the homes made in a temporary folder of the case's
// own, so only its own homes are listed and swept. Started with
// --leave-running, this program is such a test itself: it starts the servers
// of the test fixtures and a few programs of its own, and dies with them
// running. Started with --hold-x-socket, it stands for an X server that has
// to be killed, which leaves its socket file behind.
#include "support/EventWait.h"
#include "support/ProcessWait.h"
#include "support/PulseServer.h"
#include "support/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const int kRunLimitMs = 300000;

// text as a quoted argument of a CMake script.
QString cmakeQuoted(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    text.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

struct InnerTest
{
    QString name;
    QStringList command; // run through own-home.sh
    int timeoutSeconds = 0;
};

// A CTest project in a folder of its own whose tests make their homes in
// `homes`.
class InnerProject
{
public:
    explicit InnerProject(const QString &homes)
        : m_dir(QDir::homePath() + QStringLiteral("/project-XXXXXX")), m_homes(homes)
    {
    }

    bool write(const QList<InnerTest> &tests) const
    {
        QString text;
        for (const InnerTest &t : tests) {
            text += QStringLiteral("add_test(%1 %2 %3").arg(t.name, cmakeQuoted(QStringLiteral("bash")),
                                                            cmakeQuoted(QStringLiteral(LUMTAR_OWN_HOME_SCRIPT)));
            for (const QString &arg : t.command)
                text += QLatin1Char(' ') + cmakeQuoted(arg);
            text += QStringLiteral(")\nset_tests_properties(%1 PROPERTIES ENVIRONMENT %2")
                        .arg(t.name, cmakeQuoted(QStringLiteral("TMPDIR=") + m_homes));
            if (t.timeoutSeconds > 0)
                text += QStringLiteral(" TIMEOUT %1").arg(t.timeoutSeconds);
            text += QStringLiteral(")\n");
        }
        QFile f(m_dir.path() + QStringLiteral("/CTestTestfile.cmake"));
        const QByteArray bytes = text.toUtf8();
        return m_dir.isValid() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // ctest's output, or why there is none.
    QString run() const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(LUMTAR_CTEST_COMMAND), QStringList());
        if (!p.waitForFinished(kRunLimitMs)) {
            p.kill();
            p.waitForFinished();
            return QStringLiteral("ctest did not finish");
        }
        return QString::fromLocal8Bit(p.readAll());
    }

private:
    QTemporaryDir m_dir;
    QString m_homes;
};

// The homes in `folder`: its folders named as own-home.sh names them (a
// test's fixture may leave a folder of its own there too).
QSet<QString> homesIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("lumtar-home.*")},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return QSet<QString>(names.cbegin(), names.cend());
}

// The line of ctest's output that ends the test `name`.
QString resultLine(const QString &output, const QString &name)
{
    const QRegularExpression line(QStringLiteral("^\\s*\\d+/\\d+ Test\\s+#\\d+: %1 .*$").arg(name),
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(0);
}

QStringList sortedList(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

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

// A process as a test left it: its id, its start time (which tells it from
// a later process of the same id) and what it is.
struct Started
{
    qint64 pid = 0;
    QByteArray startTime;
    QString what;
};

Started startedOf(qint64 pid, const QString &what)
{
    const QList<QByteArray> fields = statOf(pid);
    return {pid, fields.size() > 19 ? fields.at(19) : QByteArray(), what};
}

// Whether the process still runs: the same one (its start time), not a
// zombie.
bool stillRuns(const Started &p)
{
    const QList<QByteArray> fields = statOf(p.pid);
    return fields.size() > 19 && fields.at(19) == p.startTime && fields.at(0) != "Z";
}

// Those of started still running, for a message; none: empty.
QString running(const QList<Started> &started, bool withWatcher = true)
{
    QStringList names;
    for (const Started &p : started) {
        if (stillRuns(p) && (withWatcher || p.what != QLatin1String("watcher")))
            names << QStringLiteral("%1 (%2)").arg(p.pid).arg(p.what);
    }
    return names.join(QStringLiteral(", "));
}

QList<Started> readStarted(const QString &path)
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

// Programs such as a test may leave behind, started by a detached shell:
// one that ignores SIGTERM, one with an empty environment (in the home), and
// one in a session of its own with none of its parent's files open. Their
// ids go to $1, one a line.
const char kLeftPrograms[] = R"(
(trap '' TERM; exec sleep 600) </dev/null >/dev/null 2>&1 &
echo "$! ignores-sigterm" >>"$1"
(cd "$HOME" && exec env -i /bin/sleep 600) </dev/null >/dev/null 2>&1 &
echo "$! empty-environment" >>"$1"
setsid bash -c 'for f in /proc/$$/fd/*; do n=${f##*/}; [ "$n" -gt 2 ] && eval "exec $n>&-"; done; exec sleep 600' \
  </dev/null >/dev/null 2>&1 &
echo "$! own-session" >>"$1"
(trap '' TERM; exec "$2" --hold-x-socket "$1.x") </dev/null >/dev/null 2>&1 &
echo "$! x-server-ignoring-sigterm" >>"$1"
)";

// Which file is at path: "device:inode", or empty when there is none. Once
// its server is gone, another may take the display and make a file of its
// own there.
QByteArray fileIdentity(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino));
}

// Binds and listens on the lowest free X display's sockets as an X server
// does (the abstract one, then the file), ignoring SIGTERM; writes the
// file's path and identity to pathFile and waits to be killed.
int holdXSocket(const char *pathFile)
{
    std::signal(SIGTERM, SIG_IGN);
    auto listening = [](const QByteArray &name, bool abstract) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), name.constData(), size_t(name.size()));
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) + size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 && ::listen(fd, 1) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    };
    for (int display = 0; display < 1000; ++display) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(display);
        const int abstractFd = listening(path, true);
        if (abstractFd < 0)
            continue;
        if (listening(path, false) < 0) {
            ::close(abstractFd);
            continue;
        }
        const QByteArray line = path + ' ' + fileIdentity(path);
        QFile out(QFile::decodeName(pathFile));
        if (!out.open(QIODevice::WriteOnly) || out.write(line) != line.size())
            return 2;
        out.close();
        for (;;)
            ::pause();
    }
    return 2;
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
    XvfbServer xvfb;
    if (XvfbServer::available() && !xvfb.start())
        return 2;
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
    if (!EventWait::until([&] { return idLines().size() > 4; }, "the left programs' ids"))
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

} // namespace

class tst_OwnHome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void testsEndIsCTestsToSee_data();
    void testsEndIsCTestsToSee();
    void homeOfATestEndedAtItsLimitGoesAtTheNextRun();
    void homeOfARunningTestStays();
    void whatATestLeftRunningEndsWithIt_data();
    void whatATestLeftRunningEndsWithIt();
    void killedXServerLeavesNoSocketFile();

private:
    QTemporaryDir m_homes{QDir::homePath() + QStringLiteral("/homes-XXXXXX")};
    QTemporaryDir m_lists{QDir::homePath() + QStringLiteral("/lists-XXXXXX")};
};

void tst_OwnHome::initTestCase()
{
    QVERIFY(m_homes.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        QSKIP("flock is missing (util-linux)");
}

void tst_OwnHome::testsEndIsCTestsToSee_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");

    QTest::newRow("segmentation fault") << QStringLiteral("kill -SEGV $$") << QStringLiteral("***Exception: SegFault");
    QTest::newRow("abort") << QStringLiteral("kill -ABRT $$") << QStringLiteral("Subprocess aborted***Exception:");
    QTest::newRow("exit status") << QStringLiteral("exit 3") << QStringLiteral("***Failed");
    QTest::newRow("passed") << QStringLiteral("exit 0") << QStringLiteral("   Passed");
}

void tst_OwnHome::testsEndIsCTestsToSee()
{
    QFETCH(QString, script);
    QFETCH(QString, result);

    InnerProject project(m_homes.path());
    QVERIFY(project.write({{QStringLiteral("ends"), {QStringLiteral("bash"), QStringLiteral("-c"), script}}}));
    const QString output = project.run();
    QVERIFY2(resultLine(output, QStringLiteral("ends")).contains(result), qPrintable(output));
}

void tst_OwnHome::homeOfATestEndedAtItsLimitGoesAtTheNextRun()
{
    const QSet<QString> before = homesIn(m_homes.path());
    // Its limit leaves a loaded machine time to start it and make its home.
    InnerProject stuck(m_homes.path());
    QVERIFY(stuck.write({{QStringLiteral("stuck"), {QStringLiteral("sleep"), QStringLiteral("600")}, 10}}));
    const QString stuckOutput = stuck.run();
    QVERIFY2(resultLine(stuckOutput, QStringLiteral("stuck")).contains(QStringLiteral("***Timeout")),
             qPrintable(stuckOutput));
    const QSet<QString> left = homesIn(m_homes.path()) - before;
    QVERIFY2(left.size() == 1, qPrintable(sortedList(left).join(QLatin1Char(' '))));

    // The next run's first test finds the home already gone.
    const QString stuckHome = m_homes.path() + QLatin1Char('/') + *left.cbegin();
    InnerProject next(m_homes.path());
    QVERIFY(next.write({{QStringLiteral("next"), {QStringLiteral("test"), QStringLiteral("!"), QStringLiteral("-e"), stuckHome}}}));
    const QString nextOutput = next.run();
    QVERIFY2(resultLine(nextOutput, QStringLiteral("next")).contains(QStringLiteral("Passed")), qPrintable(nextOutput));
    QVERIFY(!QFileInfo::exists(stuckHome));
}

void tst_OwnHome::homeOfARunningTestStays()
{
    const QSet<QString> before = homesIn(m_homes.path());
    // A test of a parallel run, started as CTest starts it.
    QProcess running;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), m_homes.path());
    running.setProcessEnvironment(env);
    running.start(QStringLiteral("bash"), {QStringLiteral(LUMTAR_OWN_HOME_SCRIPT), QStringLiteral("sleep"), QStringLiteral("600")});
    QVERIFY(LUMTAR_WAIT_STARTED(running));
    LUMTAR_TRY_COMPARE((homesIn(m_homes.path()) - before).size(), 1);
    const QString runningHome = m_homes.path() + QLatin1Char('/') + *(homesIn(m_homes.path()) - before).cbegin();

    InnerProject other(m_homes.path());
    QVERIFY(other.write({{QStringLiteral("other"), {QStringLiteral("test"), QStringLiteral("-d"), runningHome}}}));
    QString output = other.run();
    QVERIFY2(resultLine(output, QStringLiteral("other")).contains(QStringLiteral("Passed")), qPrintable(output));
    QVERIFY(QFileInfo(runningHome).isDir());

    // Ended, its home goes at the next start.
    running.kill();
    QVERIFY(LUMTAR_WAIT_FINISHED(running));
    QVERIFY(other.write({{QStringLiteral("other"), {QStringLiteral("test"), QStringLiteral("!"), QStringLiteral("-e"), runningHome}}}));
    output = other.run();
    QVERIFY2(resultLine(output, QStringLiteral("other")).contains(QStringLiteral("Passed")), qPrintable(output));
}

void tst_OwnHome::whatATestLeftRunningEndsWithIt_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("timeoutSeconds");

    QTest::newRow("segmentation fault") << QStringLiteral("crash") << QStringLiteral("***Exception: SegFault") << 0;
    QTest::newRow("_exit") << QStringLiteral("exit") << QStringLiteral("***Failed") << 0;
    // Its limit leaves a loaded machine time to start the servers.
    QTest::newRow("ended at its time limit") << QStringLiteral("hang") << QStringLiteral("***Timeout") << 45;
}

void tst_OwnHome::whatATestLeftRunningEndsWithIt()
{
    QFETCH(QString, ending);
    QFETCH(QString, result);
    QFETCH(int, timeoutSeconds);

    const QSet<QString> before = homesIn(m_homes.path());
    const QString list = m_lists.filePath(ending);
    InnerProject project(m_homes.path());
    QVERIFY(project.write({{QStringLiteral("leaves"),
                            {QCoreApplication::applicationFilePath(), QStringLiteral("--leave-running"), ending, list},
                            timeoutSeconds}}));
    const QString output = project.run();
    // CTest sees the test's own end.
    QVERIFY2(resultLine(output, QStringLiteral("leaves")).contains(result), qPrintable(output));
    const QSet<QString> left = homesIn(m_homes.path()) - before;
    QVERIFY2(left.size() == 1, qPrintable(sortedList(left).join(QLatin1Char(' '))));
    const QString home = m_homes.path() + QLatin1Char('/') + *left.cbegin();

    const QList<Started> started = readStarted(list);
    QStringList kinds;
    for (const Started &p : started)
        kinds << p.what;
    QStringList expected{QStringLiteral("ignores-sigterm"), QStringLiteral("empty-environment"),
                         QStringLiteral("own-session"), QStringLiteral("x-server-ignoring-sigterm"),
                         QStringLiteral("watcher")};
    if (XvfbServer::available())
        expected << QStringLiteral("Xvfb");
    if (PulseServer::available())
        expected << QStringLiteral("pulseaudio");
    for (const QString &kind : expected)
        QVERIFY2(kinds.contains(kind), qPrintable(kind + QLatin1String(" did not start:\n") + output));

    // CTest reads the output of a test that ended by itself until the
    // watcher is done: then nothing of the test runs, the watcher neither.
    if (ending != QLatin1String("hang"))
        QVERIFY2(running(started).isEmpty(), qPrintable(running(started)));

    // Ended at its limit, the test's output is not awaited: the next start
    // ends what runs on if its watcher has not, and removes the home.
    InnerProject next(m_homes.path());
    QVERIFY(next.write({{QStringLiteral("next"), {QStringLiteral("test"), QStringLiteral("!"), QStringLiteral("-e"), home}}}));
    const QString nextOutput = next.run();
    QVERIFY2(resultLine(nextOutput, QStringLiteral("next")).contains(QStringLiteral("Passed")), qPrintable(nextOutput));
    QVERIFY(!QFileInfo::exists(home));
    QVERIFY2(running(started, false).isEmpty(), qPrintable(running(started)));
    // The watcher, had it not got to it, ends once it finds nothing left.
    LUMTAR_TRY_VERIFY2(running(started).isEmpty(), qPrintable(running(started)));
    // Nor is the socket file of the X server that had to be killed left.
    QFile socketFile(list + QStringLiteral(".ids.x"));
    QVERIFY(socketFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> socket = socketFile.readAll().split(' ');
    QVERIFY2(socket.size() == 2 && socket.at(0).startsWith("/tmp/.X11-unix/X") && !socket.at(1).isEmpty(),
             socket.join(' ').constData());
    QVERIFY2(fileIdentity(socket.at(0)) != socket.at(1), socket.at(0).constData());
}

void tst_OwnHome::killedXServerLeavesNoSocketFile()
{
    // A fixture's X server that will not end on SIGTERM is killed; its socket
    // file would keep that display number from another user's XWayland.
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    XvfbServer xvfb;
    QString error;
    QVERIFY2(xvfb.start(&error), qPrintable(error));
    const QByteArray socket = "/tmp/.X11-unix/X" + xvfb.displayName().mid(1).toLatin1();
    const QByteArray identity = fileIdentity(socket);
    QVERIFY2(!identity.isEmpty(), socket.constData());
    QCOMPARE(::kill(xvfb.pid(), SIGSTOP), 0);
    xvfb.stop();
    QVERIFY2(fileIdentity(socket) != identity, socket.constData());
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--leave-running") == 0)
        return leaveRunning(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hold-x-socket") == 0)
        return holdXSocket(argv[2]);
    QCoreApplication app(argc, argv);
    tst_OwnHome test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ownhome.moc"
