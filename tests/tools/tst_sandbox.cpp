// tests/support/sandbox.sh, through which CTest starts every test, as CTest
// meets it: nothing a test started outlives it, however it ended; its /tmp
// is its own; it has a home of its own in the build folder; and nothing of
// the user's (an X server on the same display
// number, its files, a process sitting in the test's home, files in /tmp) is
// touched or even seen.
//
// Each case writes a tiny CTest project (its CTestTestfile.cmake alone) in a
// folder of its own, whose tests are shell scripts run through the
// launcher; this test plays the user around them.
#include "support/EventWait.h"
#include "support/ProcessWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// text as a quoted argument of a CMake script.
QString cmakeQuoted(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    text.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Device, inode and change time of path (not followed), or "none".
QByteArray identity(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "none";
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
           + QByteArray::number(qint64(info.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec));
}

// Whether the lock on path is held by some process (the file exists).
bool lockHeld(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The processes holding path open, as "pid (name)", for a failure to name.
QString holders(const QString &path)
{
    QStringList found;
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toInt() <= 0)
            continue;
        const QString fds = QStringLiteral("/proc/") + pid + QStringLiteral("/fd");
        for (const QFileInfo &fd : QDir(fds).entryInfoList(QDir::Files | QDir::System)) {
            if (fd.symLinkTarget() == target) {
                found << pid + QStringLiteral(" (")
                             + QString::fromLocal8Bit(readAll(QStringLiteral("/proc/") + pid + QStringLiteral("/comm")).trimmed())
                             + QLatin1Char(')');
                break;
            }
        }
    }
    return found.join(QStringLiteral(", "));
}

// A CTest project in a folder of its own (its "build folder", where the
// tests' homes are made), whose tests are bash scripts.
class InnerProject
{
public:
    InnerProject() : m_dir(QDir::homePath() + QStringLiteral("/project-XXXXXX")) {}

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // The home test `name` gets.
    QString homeOf(const QString &name) const { return path() + QStringLiteral("/test-homes/") + name; }

    bool write(const QString &name, const QString &script, int timeoutSeconds = 0) const
    {
        QString text = QStringLiteral("add_test(%1 bash %2 %3 %1 bash -c %4)\n")
                           .arg(name, cmakeQuoted(QStringLiteral(LUMTAR_SANDBOX_SCRIPT)), cmakeQuoted(path()),
                                cmakeQuoted(script));
        if (timeoutSeconds > 0)
            text += QStringLiteral("set_tests_properties(%1 PROPERTIES TIMEOUT %2)\n").arg(name).arg(timeoutSeconds);
        QFile f(path() + QStringLiteral("/CTestTestfile.cmake"));
        const QByteArray bytes = text.toUtf8();
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // Starts ctest in a session of its own: it and its tests are a process
    // group of their own, as a run started in a terminal is, so SIGINT to
    // the group is Ctrl-C to this run alone.
    void start(QProcess &ctest, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment()) const
    {
        ctest.setProcessChannelMode(QProcess::MergedChannels);
        ctest.setWorkingDirectory(path());
        ctest.setProcessEnvironment(env);
        ctest.start(QStringLiteral("setsid"), {QStringLiteral(LUMTAR_CTEST_COMMAND), QStringLiteral("--output-on-failure")});
    }

private:
    QTemporaryDir m_dir;
};

// The lines every inner test of the ending cases starts with: it takes
// the lock of held in its home, leaves an X server and a process in a
// session of its own running (both holding that lock), makes a file in /tmp
// and says it got that far.
const char kLeaveRunning[] = R"(set -e
exec 9>"$HOME/held"
flock 9
Xvfb :0 -nolisten tcp >/dev/null 2>&1 &
setsid sleep 600 >/dev/null 2>&1 &
echo made >/tmp/made-by-the-test
for i in $(seq 600); do [ -S /tmp/.X11-unix/X0 ] && break; sleep 0.1; done
[ -S /tmp/.X11-unix/X0 ]
touch "$HOME/started"
)";

} // namespace

class tst_Sandbox : public QObject
{
    Q_OBJECT

private slots:
    void whatATestStartedEndsWithIt_data();
    void whatATestStartedEndsWithIt();
    void nothingOfTheUsersIsTouched();
    void aHomeOfItsOwn();
    void refusedNamespacesAreSaidInOneLine();
};

void tst_Sandbox::whatATestStartedEndsWithIt_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("timeoutSeconds");
    QTest::addColumn<bool>("interrupt");
    QTest::addColumn<QString>("result");

    QTest::newRow("passed") << QStringLiteral("exit 0") << 0 << false << QStringLiteral("Passed");
    QTest::newRow("_exit, no destructor run") << QStringLiteral("exit 3") << 0 << false << QStringLiteral("***Failed");
    QTest::newRow("segmentation fault") << QStringLiteral("kill -SEGV $$") << 0 << false << QStringLiteral("***Failed");
    // Long enough for the script to get that far on a loaded machine.
    QTest::newRow("ended at CTest's time limit") << QStringLiteral("sleep 600") << 60 << false << QStringLiteral("***Timeout");
    QTest::newRow("Ctrl-C") << QStringLiteral("sleep 600") << 0 << true << QString();
}

// A test leaves an X server and a process in a session of its own running:
// both are gone once it ended; the file it made in /tmp is not in ours;
// CTest sees the test's own result.
void tst_Sandbox::whatATestStartedEndsWithIt()
{
    QFETCH(QString, end);
    QFETCH(int, timeoutSeconds);
    QFETCH(bool, interrupt);
    QFETCH(QString, result);

    InnerProject project;
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("leaves_a_server");
    QVERIFY(project.write(name, QLatin1String(kLeaveRunning) + end, timeoutSeconds));
    const QString home = project.homeOf(name);

    QProcess ctest;
    project.start(ctest);
    QVERIFY(LUMTAR_WAIT_STARTED(ctest));
    if (interrupt) {
        QVERIFY2(EventWait::until([&] { return QFileInfo::exists(home + QStringLiteral("/started")); }, "the test to start"),
                 qPrintable(QStringLiteral("the inner test never got going: ") + QString::fromLocal8Bit(ctest.readAll())));
        QCOMPARE(::kill(-pid_t(ctest.processId()), SIGINT), 0);
    }
    QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
    const QString output = QString::fromLocal8Bit(ctest.readAll());

    QVERIFY2(QFileInfo::exists(home + QStringLiteral("/started")),
             qPrintable(QStringLiteral("the inner test never got going:\n") + output));
    const bool gone = EventWait::until([&] { return !lockHeld(home + QStringLiteral("/held")); },
                                       "what the test left to end");
    QVERIFY2(gone, qPrintable(QStringLiteral("what the test left still runs: %1; ctest said:\n").arg(holders(home + QStringLiteral("/held")))
                              + output));
    QVERIFY2(!QFileInfo::exists(QStringLiteral("/tmp/made-by-the-test")),
             "the file the test made in /tmp is in this test's /tmp");
    if (!result.isEmpty()) {
        const QRegularExpression line(QStringLiteral("Test\\s+#1: %1 \\.*\\s*(\\S+)").arg(name));
        QVERIFY2(line.match(output).captured(1).startsWith(result),
                 qPrintable(QStringLiteral("CTest should say %1:\n").arg(result) + output));
    }
}

// The user runs an X server on the display number the test's server takes,
// keeps files in /tmp and sits in the test's home with a shell and a tail
// of a file there. The test's server comes up on that number, the test
// sees none of the user's /tmp, and once it ended, everything of the
// user's is as it was.
void tst_Sandbox::nothingOfTheUsersIsTouched()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    // As a user starts one: on a number of its own, with its lock file.
    int number = 20;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
           || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    const QString display = QStringLiteral(":%1").arg(number);
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(number);
    QProcess users;
    users.setProcessChannelMode(QProcess::ForwardedChannels);
    users.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(LUMTAR_WAIT_STARTED(users));
    QVERIFY2(EventWait::until([&] { return QFileInfo::exists(socket) && readAll(lock).trimmed().toInt() > 0; },
                              "the user's X server to come up"),
             "the user's X server made no socket or lock file");
    const QByteArray socketBefore = identity(socket), lockBefore = identity(lock), lockText = readAll(lock);

    const QStringList usersFiles{QStringLiteral("/tmp/lumtar-home.saved-copy/results.log"),
                                 QStringLiteral("/tmp/lumtar-tmp.mine/notes.txt")};
    for (const QString &path : usersFiles) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("the user's\n") > 0);
    }

    InnerProject project;
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("shares_a_display_number");
    // A server on the user's display number, answering; the test's /tmp
    // listed; then the user's processes are waited for, and the test ends
    // with its server still running.
    QVERIFY(project.write(name, QStringLiteral(R"(set -e
exec 9>"$HOME/held"
flock 9
Xvfb %1 -nolisten tcp >/dev/null 2>&1 &
for i in $(seq 600); do xdpyinfo -display %1 >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display %1 >/dev/null
ls -A /tmp /tmp/.X11-unix >"$HOME/tmp-listing"
touch "$HOME/log" "$HOME/started"
for i in $(seq 2400); do [ -e "$HOME/user-sits-here" ] && exit 0; sleep 0.1; done
exit 1
)")
                                        .arg(display)));
    const QString home = project.homeOf(name);

    QProcess ctest;
    project.start(ctest);
    QVERIFY(LUMTAR_WAIT_STARTED(ctest));
    QVERIFY2(EventWait::until([&] { return QFileInfo::exists(home + QStringLiteral("/started")); }, "the test to start")
                 || ctest.state() == QProcess::NotRunning,
             "the inner test never got going");
    QVERIFY2(QFileInfo::exists(home + QStringLiteral("/started")),
             qPrintable(QStringLiteral("the test's own server on the user's display number did not answer:\n")
                        + QString::fromLocal8Bit(ctest.readAll())));

    QProcess shell, tail;
    shell.setWorkingDirectory(home);
    shell.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    tail.setWorkingDirectory(home);
    tail.start(QStringLiteral("tail"), {QStringLiteral("-f"), home + QStringLiteral("/log")});
    QVERIFY(LUMTAR_WAIT_STARTED(shell));
    QVERIFY(LUMTAR_WAIT_STARTED(tail));
    QFile sits(home + QStringLiteral("/user-sits-here"));
    QVERIFY(sits.open(QIODevice::WriteOnly));
    sits.close();
    QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
    const QString output = QString::fromLocal8Bit(ctest.readAll());
    QVERIFY2(output.contains(QStringLiteral("100% tests passed")), qPrintable(output));

    // The test's server, which held the lock, is gone; the user's are not.
    QVERIFY2(EventWait::until([&] { return !lockHeld(home + QStringLiteral("/held")); }, "the test's server to end"),
             qPrintable(QStringLiteral("the test's X server outlived it: ") + holders(home + QStringLiteral("/held"))));
    QCOMPARE(shell.state(), QProcess::Running);
    QCOMPARE(tail.state(), QProcess::Running);
    QCOMPARE(identity(socket), socketBefore);
    QCOMPARE(identity(lock), lockBefore);
    QCOMPARE(readAll(lock), lockText);
    QProcess answer;
    answer.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), display});
    QVERIFY(LUMTAR_WAIT_FINISHED(answer));
    QVERIFY2(answer.exitStatus() == QProcess::NormalExit && answer.exitCode() == 0, "the user's X server no longer answers");
    QCOMPARE(users.state(), QProcess::Running);
    const QByteArray listing = readAll(home + QStringLiteral("/tmp-listing"));
    for (const QString &path : usersFiles) {
        QCOMPARE(readAll(path), QByteArray("the user's\n"));
        QVERIFY2(!listing.contains(QFileInfo(path).dir().dirName().toUtf8()),
                 qPrintable(QStringLiteral("the test saw the user's %1 in /tmp:\n").arg(path) + QString::fromUtf8(listing)));
    }
    shell.kill();
    tail.kill();
    users.terminate();
    QVERIFY(LUMTAR_WAIT_FINISHED(shell));
    QVERIFY(LUMTAR_WAIT_FINISHED(tail));
    QVERIFY(LUMTAR_WAIT_FINISHED(users));
}

// The test's home is test-homes/<name> in the build folder, empty but for
// its XDG folders at each start (also after a run that left a folder it may
// not write), and stays after the test for a look; its runtime folder is
// private; the desktop session's variables are gone; the source folder is
// where it is.
void tst_Sandbox::aHomeOfItsOwn()
{
    InnerProject project;
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("looks_at_its_home");
    const QString source = QFileInfo(QStringLiteral(LUMTAR_SANDBOX_SCRIPT)).absolutePath();
    QVERIFY(project.write(name, QStringLiteral(R"(set -e
ls -A "$HOME" >/tmp/listing
mv /tmp/listing "$HOME/listing"
[ -d "$XDG_CONFIG_HOME" ] && [ -d "$XDG_DATA_HOME" ] && [ -d "$XDG_STATE_HOME" ] && [ -d "$XDG_CACHE_HOME" ]
stat -c %a "$XDG_RUNTIME_DIR" >"$HOME/runtime-mode"
env >"$HOME/environment"
[ -r %1/sandbox.sh ]
mkdir -p "$HOME/closed/inner" && touch "$HOME/closed/inner/left" && chmod 0500 "$HOME/closed/inner" "$HOME/closed"
)")
                                        .arg(source)));
    const QString home = project.homeOf(name);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":98"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-98"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nowhere"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));

    for (int run = 1; run <= 2; ++run) {
        QProcess ctest;
        project.start(ctest, env);
        QVERIFY(LUMTAR_WAIT_STARTED(ctest));
        QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
        const QString output = QString::fromLocal8Bit(ctest.readAll());
        QVERIFY2(output.contains(QStringLiteral("100% tests passed")), qPrintable(QStringLiteral("run %1:\n").arg(run) + output));
        // Kept after the test, the first run's folder gone at the second.
        QCOMPARE(readAll(home + QStringLiteral("/listing")), QByteArray(".cache\n.config\n.local\n"));
        QCOMPARE(readAll(home + QStringLiteral("/runtime-mode")), QByteArray("700\n"));
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/closed/inner/left")));
        const QByteArray environment = readAll(home + QStringLiteral("/environment"));
        QVERIFY2(environment.contains(("\nHOME=" + home + '\n').toUtf8()), environment.constData());
        QVERIFY2(environment.contains("\nTMPDIR=/tmp\n"), environment.constData());
        for (const char *gone : {"DISPLAY=", "WAYLAND_DISPLAY=", "DBUS_SESSION_BUS_ADDRESS=", "XDG_SESSION_TYPE="})
            QVERIFY2(!environment.startsWith(gone) && !environment.contains(QByteArray("\n") + gone), gone);
    }
    QVERIFY(QFile::setPermissions(home + QStringLiteral("/closed"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(home + QStringLiteral("/closed/inner"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Where the namespaces cannot be made, the check says so in one line
// and fails, and a test started through the launcher fails rather than
// running outside a sandbox. The real check passes here.
void tst_Sandbox::refusedNamespacesAreSaidInOneLine()
{
    QProcess check;
    check.start(QStringLiteral("bash"), {QStringLiteral(LUMTAR_SANDBOX_SCRIPT), QStringLiteral("--check")});
    QVERIFY(LUMTAR_WAIT_FINISHED(check));
    QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());

    QTemporaryDir bin(QDir::homePath() + QStringLiteral("/bin-XXXXXX"));
    QVERIFY(bin.isValid());
    // What makes the sandbox: bwrap for a user, unshare for root.
    for (const char *tool : {"bwrap", "unshare"}) {
        QFile fake(bin.filePath(QString::fromLatin1(tool)));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\necho 'No permissions to create new namespace' >&2\nexit 1\n");
        fake.close();
        QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));

    QProcess refused;
    refused.setProcessEnvironment(env);
    refused.start(QStringLiteral("bash"), {QStringLiteral(LUMTAR_SANDBOX_SCRIPT), QStringLiteral("--check")});
    QVERIFY(LUMTAR_WAIT_FINISHED(refused));
    const QString said = QString::fromLocal8Bit(refused.readAllStandardError());
    QCOMPARE(refused.exitCode(), 1);
    QVERIFY2(said.count(QLatin1Char('\n')) == 1 && said.contains(QStringLiteral("refuses the namespaces"))
                 && said.contains(QStringLiteral("No permissions to create new namespace")),
             qPrintable(said));

    InnerProject project;
    QVERIFY(project.isValid());
    QVERIFY(project.write(QStringLiteral("would_pass"), QStringLiteral("exit 0")));
    QProcess ctest;
    project.start(ctest, env);
    QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
    const QString output = QString::fromLocal8Bit(ctest.readAll());
    QVERIFY2(output.contains(QRegularExpression(QStringLiteral("^0% tests passed"), QRegularExpression::MultilineOption)),
             qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_Sandbox)
#include "tst_sandbox.moc"
