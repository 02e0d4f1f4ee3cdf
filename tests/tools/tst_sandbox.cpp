// tests/support/sandbox.sh, through which CTest starts every test, as CTest
// meets it: nothing a test started outlives it, however it ended, and CTest
// sees how it ended; its /tmp is its own; it has a home of its own in the
// build folder; and nothing of the user's (an X server on the same display
// number, its files, a process sitting in the test's home, files in /tmp,
// the user's home, the desktop session's sockets, the machine's users) is
// touched or even seen.
//
// Each case writes a tiny CTest project (its CTestTestfile.cmake alone) in a
// folder of its own, whose tests are shell scripts run through the
// launcher; this test plays the user around them. Root and a user who is
// not root get their sandboxes made differently: run as root, the cases
// marked so run the project as both, the user being nobody.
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
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Who runs the inner project in the cases run as a user who is not root,
// when this test runs as root.
const uid_t kNobody = 65534;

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

// Gives path (not followed) to uid, or leaves it to its owner when that is
// who runs this test.
bool give(const QString &path, uid_t uid)
{
    return uid == geteuid() || ::lchown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

// A CTest project in a folder of its own (its "build folder", where the
// tests' homes are made), whose tests are bash scripts. Run by whoever runs
// this test, or with asUser by a user who is not root: nobody, when that is
// root (the project and this test's home then open to nobody).
class InnerProject
{
public:
    explicit InnerProject(bool asUser = false)
        : m_uid(asUser && geteuid() == 0 ? kNobody : geteuid())
        , m_dir(QDir::homePath() + QStringLiteral("/project-XXXXXX"))
    {
        m_valid = m_dir.isValid() && give(m_dir.path(), m_uid)
                  && (m_uid == geteuid() || ::chmod(QFile::encodeName(QDir::homePath()).constData(), 0711) == 0);
    }

    bool isValid() const { return m_valid; }
    uid_t uid() const { return m_uid; }
    QString path() const { return m_dir.path(); }
    // The home test `name` gets.
    QString homeOf(const QString &name) const { return path() + QStringLiteral("/test-homes/") + name; }

    // Tests `names` (each running `script` with its name in $1), run side
    // by side.
    bool write(const QStringList &names, const QString &script, int timeoutSeconds = 0) const
    {
        QString text;
        for (const QString &name : names) {
            text += QStringLiteral("add_test(%1 bash %2 %3 %1 bash -c %4 %1 %1)\n")
                        .arg(name, cmakeQuoted(QStringLiteral(LUMTAR_SANDBOX_SCRIPT)), cmakeQuoted(path()),
                             cmakeQuoted(script));
            if (timeoutSeconds > 0)
                text += QStringLiteral("set_tests_properties(%1 PROPERTIES TIMEOUT %2)\n").arg(name).arg(timeoutSeconds);
        }
        QFile f(path() + QStringLiteral("/CTestTestfile.cmake"));
        const QByteArray bytes = text.toUtf8();
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    bool write(const QString &name, const QString &script, int timeoutSeconds = 0) const
    {
        return write(QStringList{name}, script, timeoutSeconds);
    }

    // A folder made in the project's owner's name.
    bool makeFolder(const QString &path) const { return QDir().mkpath(path) && give(path, m_uid); }

    // Starts ctest in a session of its own: it and its tests are a process
    // group of their own, as a run started in a terminal is, so SIGINT to
    // the group is Ctrl-C to this run alone. A command in `around` runs it
    // (its arguments follow).
    void start(QProcess &ctest, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
               const QStringList &around = {}) const
    {
        ctest.setProcessChannelMode(QProcess::MergedChannels);
        ctest.setWorkingDirectory(path());
        ctest.setProcessEnvironment(env);
        const QStringList command = QStringList{QStringLiteral("setsid")} + around
                                    + QStringList{QStringLiteral(LUMTAR_CTEST_COMMAND), QStringLiteral("--output-on-failure"),
                                                  QStringLiteral("-j2")};
        if (m_uid == geteuid()) {
            ctest.start(command.first(), command.mid(1));
            return;
        }
        ctest.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(m_uid),
                                                           QStringLiteral("--regid=%1").arg(m_uid),
                                                           QStringLiteral("--clear-groups"), QStringLiteral("--")}
                                                   + command);
    }

private:
    uid_t m_uid;
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// The result CTest gives test `name` in its output ("Passed",
// "***Failed", "***Exception: SegFault"...).
QString resultOf(const QString &output, const QString &name)
{
    const QRegularExpression line(QStringLiteral("Test\\s+#\\d+: %1 \\.*\\s*(.*\\S)\\s+[0-9.]+ sec").arg(name));
    return line.match(output).captured(1);
}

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
    void aLinkInAFoldersPlaceIsNotFollowed_data();
    void aLinkInAFoldersPlaceIsNotFollowed();
    void theUsersHomeAndSessionAreOutOfReach_data();
    void theUsersHomeAndSessionAreOutOfReach();
    void aSecondStartTouchesNothingOfTheFirst();
    void theUsersATestMakesEndWithIt();
    void rootsEtcIsItsOwn_data();
    void rootsEtcIsItsOwn();
    void aFileLinkedIntoAClosedFolderKeepsItsMode();
    void refusedNamespacesAreSaidInOneLine();
    void aMissingToolIsSaidInOneLine_data();
    void aMissingToolIsSaidInOneLine();
};

// The rows run as root and as a user: column asRoot.
#define LUMTAR_ROOT_AND_USER_ROWS()                                                                \
    QTest::addColumn<bool>("asRoot");                                                             \
    QTest::newRow("root") << true;                                                                \
    QTest::newRow("a user") << false
#define LUMTAR_SKIP_UNLESS_ROOT(asRoot)                                                           \
    if ((asRoot) && geteuid() != 0)                                                               \
    QSKIP("run as a user who is not root")

void tst_Sandbox::whatATestStartedEndsWithIt_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("timeoutSeconds");
    // Sent once the test got going: SIGINT to CTest's group (Ctrl-C), or
    // SIGKILL to CTest alone.
    QTest::addColumn<int>("stop");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("asUser");

    QTest::newRow("passed") << QStringLiteral("exit 0") << 0 << 0 << QStringLiteral("Passed") << false;
    QTest::newRow("_exit, no destructor run") << QStringLiteral("exit 3") << 0 << 0 << QStringLiteral("***Failed")
                                              << false;
    // CTest says SEGFAULT, as for the bare program.
    QTest::newRow("segmentation fault") << QStringLiteral("kill -SEGV $$") << 0 << 0
                                        << QStringLiteral("***Exception: SegFault") << false;
    QTest::newRow("segmentation fault, as a user")
        << QStringLiteral("kill -SEGV $$") << 0 << 0 << QStringLiteral("***Exception: SegFault") << true;
    // Long enough for the script to get that far on a loaded machine.
    QTest::newRow("ended at CTest's time limit") << QStringLiteral("sleep 600") << 60 << 0 << QStringLiteral("***Timeout")
                                                 << false;
    QTest::newRow("Ctrl-C") << QStringLiteral("sleep 600") << 0 << SIGINT << QString() << false;
    QTest::newRow("CTest killed") << QStringLiteral("sleep 600") << 0 << SIGKILL << QString() << false;
    QTest::newRow("CTest killed, as a user") << QStringLiteral("sleep 600") << 0 << SIGKILL << QString() << true;
}

// A test leaves an X server and a process in a session of its own running:
// both are gone once it ended; the file it made in /tmp is not in ours;
// CTest sees the test's own result.
void tst_Sandbox::whatATestStartedEndsWithIt()
{
    QFETCH(QString, end);
    QFETCH(int, timeoutSeconds);
    QFETCH(int, stop);
    QFETCH(QString, result);
    QFETCH(bool, asUser);

    InnerProject project(asUser);
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("leaves_a_server");
    QVERIFY(project.write(name, QLatin1String(kLeaveRunning) + end, timeoutSeconds));
    const QString home = project.homeOf(name);

    QProcess ctest;
    project.start(ctest);
    QVERIFY(LUMTAR_WAIT_STARTED(ctest));
    if (stop != 0) {
        QVERIFY2(EventWait::until([&] { return QFileInfo::exists(home + QStringLiteral("/started")); }, "the test to start"),
                 qPrintable(QStringLiteral("the inner test never got going: ") + QString::fromLocal8Bit(ctest.readAll())));
        QCOMPARE(::kill(stop == SIGINT ? -pid_t(ctest.processId()) : pid_t(ctest.processId()), stop), 0);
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
        QVERIFY2(resultOf(output, name).startsWith(result),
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

// A test replaced its home, and its /tmp by that folder's path, with links
// to folders of the user's holding a file of mode 0600: the next start
// removes the links, and the user's files keep their mode.
void tst_Sandbox::aLinkInAFoldersPlaceIsNotFollowed_data()
{
    LUMTAR_ROOT_AND_USER_ROWS();
}

void tst_Sandbox::aLinkInAFoldersPlaceIsNotFollowed()
{
    QFETCH(bool, asRoot);
    LUMTAR_SKIP_UNLESS_ROOT(asRoot);
    InnerProject project(!asRoot);
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("leaves_links");
    QStringList usersFiles;
    for (const char *folder : {"/users-home", "/users-tmp"}) {
        QVERIFY(project.makeFolder(project.path() + QLatin1String(folder)));
        const QString file = project.path() + QLatin1String(folder) + QStringLiteral("/private");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("the user's\n") > 0);
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && give(file, project.uid()));
        usersFiles << file;
    }
    // Its /tmp folder is moved aside, not removed: where the clone lies in
    // /tmp, the clone's folder bound back in it cannot be removed from inside.
    QVERIFY(project.write(name, QStringLiteral(R"sh(set -e
rm -rf "$HOME" && ln -s %1/users-home "$HOME"
rm -rf %1/test-tmp/$1.old && mv -T %1/test-tmp/$1 %1/test-tmp/$1.old && ln -s %1/users-tmp %1/test-tmp/$1
)sh")
                                        .arg(project.path())));

    for (int run = 1; run <= 2; ++run) {
        QProcess ctest;
        project.start(ctest);
        QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
        const QString output = QString::fromLocal8Bit(ctest.readAll());
        QVERIFY2(output.contains(QStringLiteral("100% tests passed")), qPrintable(QStringLiteral("run %1:\n").arg(run) + output));
    }
    for (const QString &file : usersFiles) {
        struct stat info;
        QVERIFY(::lstat(QFile::encodeName(file).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QCOMPARE(readAll(file), QByteArray("the user's\n"));
    }
}

// A test writes into the home of whoever runs the tests (from the passwd
// entry, and $HOME), by its absolute path, and connects to a socket of the
// desktop session's runtime folder, /run/user/UID: neither write lands,
// the socket is not reached.
void tst_Sandbox::theUsersHomeAndSessionAreOutOfReach_data()
{
    LUMTAR_ROOT_AND_USER_ROWS();
}

void tst_Sandbox::theUsersHomeAndSessionAreOutOfReach()
{
    QFETCH(bool, asRoot);
    LUMTAR_SKIP_UNLESS_ROOT(asRoot);
    InnerProject project(!asRoot);
    QVERIFY(project.isValid());
    const uid_t uid = project.uid();
    // $HOME outside the project's folder, which stays writable.
    QTemporaryDir usersHome(QDir::homePath() + QStringLiteral("/users-home-XXXXXX"));
    QVERIFY(usersHome.isValid() && give(usersHome.path(), uid));
    const struct passwd *entry = ::getpwuid(uid);
    QVERIFY(entry);
    const QStringList written{usersHome.path() + QStringLiteral("/written-by-a-test"),
                              QFile::decodeName(entry->pw_dir) + QStringLiteral("/written-by-a-test")};

    const QString runtime = QStringLiteral("/run/user/%1").arg(uid);
    const bool madeRuntime = !QFileInfo::exists(runtime);
    QVERIFY2(QDir().mkpath(runtime) && give(runtime, uid), qPrintable(runtime));
    const QString bus = runtime + QStringLiteral("/bus-of-a-test");
    QFile::remove(bus);
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    QVERIFY(server >= 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(bus).constData(), sizeof address.sun_path);
    QVERIFY(::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    QVERIFY(::listen(server, 4) == 0 && ::chmod(address.sun_path, 0777) == 0);

    const QString name = QStringLiteral("reaches_out");
    QVERIFY(project.write(name, QStringLiteral(R"sh(
passwd_home=$(getent passwd "$(id -u)" | cut -d: -f6)
for home in "$USERS_HOME" "$passwd_home"; do echo written >"$home/written-by-a-test"; done
perl -MSocket -e 'socket(my $s, AF_UNIX, SOCK_STREAM, 0) or exit 2; exit(connect($s, pack_sockaddr_un($ARGV[0])) ? 0 : 1)' \
  /run/user/$(id -u)/bus-of-a-test
echo $? >"$HOME/connected"
)sh")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), usersHome.path());
    env.insert(QStringLiteral("USERS_HOME"), usersHome.path());
    QProcess ctest;
    project.start(ctest, env);
    QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
    const QString output = QString::fromLocal8Bit(ctest.readAll());

    const int accepted = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    const int acceptError = errno;
    if (accepted >= 0)
        ::close(accepted);
    ::close(server);
    QFile::remove(bus);
    if (madeRuntime)
        QDir().rmdir(runtime);
    QStringList landed;
    for (const QString &file : written) {
        if (QFile::remove(file))
            landed << file;
    }
    QVERIFY2(output.contains(QStringLiteral("100% tests passed")), qPrintable(output));
    QVERIFY2(landed.isEmpty(), qPrintable(QStringLiteral("the test wrote ") + landed.join(QStringLiteral(", "))));
    QCOMPARE(readAll(project.homeOf(name) + QStringLiteral("/connected")), QByteArray("1\n"));
    QVERIFY2(accepted < 0 && (acceptError == EAGAIN || acceptError == EWOULDBLOCK), "the test reached the session's socket");
}

// The same test started again in the same build folder while it runs: the
// second start says so in one line and fails, and the first, its home and
// /tmp untouched, passes.
void tst_Sandbox::aSecondStartTouchesNothingOfTheFirst()
{
    InnerProject project;
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("runs_twice");
    const QString go = project.path() + QStringLiteral("/go");
    QVERIFY(project.write(name, QStringLiteral(R"sh(set -e
mark=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
echo "$mark" >"$HOME/mark"
echo "$mark" >/tmp/mark
touch "$HOME/started"
until [ -e %1 ]; do sleep 0.1; done
[ "$(cat "$HOME/mark")" = "$mark" ] && [ "$(cat /tmp/mark)" = "$mark" ]
)sh")
                                        .arg(go)));
    const QString started = project.homeOf(name) + QStringLiteral("/started");

    QProcess first;
    project.start(first);
    QVERIFY(LUMTAR_WAIT_STARTED(first));
    QVERIFY2(EventWait::until([&] { return QFileInfo::exists(started) || first.state() == QProcess::NotRunning; },
                              "the first run to start"),
             "the first run never got going");
    QVERIFY2(QFileInfo::exists(started), qPrintable(QString::fromLocal8Bit(first.readAll())));
    const QByteArray startedBefore = identity(started);

    QProcess second;
    project.start(second);
    QVERIFY(LUMTAR_WAIT_STARTED(second));
    // Also a second run that started the test anew ends here.
    EventWait::until([&] { return second.state() == QProcess::NotRunning || identity(started) != startedBefore; },
                     "the second run to end");
    QFile(go).open(QIODevice::WriteOnly);
    QVERIFY(LUMTAR_WAIT_FINISHED(second));
    QVERIFY(LUMTAR_WAIT_FINISHED(first));
    const QString firstOutput = QString::fromLocal8Bit(first.readAll());
    const QString secondOutput = QString::fromLocal8Bit(second.readAll());

    QVERIFY2(firstOutput.contains(QStringLiteral("100% tests passed")), qPrintable(firstOutput));
    QCOMPARE(identity(started), startedBefore);
    QVERIFY2(resultOf(secondOutput, name).startsWith(QStringLiteral("***Failed")), qPrintable(secondOutput));
    const QStringList said = secondOutput.split(QLatin1Char('\n')).filter(QStringLiteral("sandbox:"));
    QVERIFY2(said.size() == 1 && said.first().contains(QStringLiteral("runs already in this build")), qPrintable(secondOutput));
}

// Two tests run side by side as root, each making the same user with sudo
// rights, and are ended by Ctrl-C: neither is in the other's way, and the
// machine's users, groups and sudoers are as they were; run again, both
// make that user again and pass.
void tst_Sandbox::theUsersATestMakesEndWithIt()
{
    if (geteuid() != 0)
        QSKIP("makes a user: runs only as root");
    const QStringList system{QStringLiteral("/etc/passwd"), QStringLiteral("/etc/group"), QStringLiteral("/etc/shadow"),
                             QStringLiteral("/etc/gshadow"), QStringLiteral("/etc/subuid"), QStringLiteral("/etc/subgid")};
    const auto systemState = [&] {
        QByteArray state;
        for (const QString &file : system)
            state += file.toUtf8() + ":\n" + readAll(file);
        return state + QDir(QStringLiteral("/etc/sudoers.d")).entryList(QDir::AllEntries | QDir::Hidden).join(QLatin1Char(' ')).toUtf8();
    };
    const QByteArray before = systemState();

    InnerProject project;
    QVERIFY(project.isValid());
    const QStringList names{QStringLiteral("makes_a_user_1"), QStringLiteral("makes_a_user_2")};
    const QString again = project.path() + QStringLiteral("/again");
    QVERIFY(project.write(names, QStringLiteral(R"sh(
fail() { touch "$HOME/done"; exit 1; }
useradd --no-create-home --user-group ltsandboxuser || fail
echo 'ltsandboxuser ALL=(ALL:ALL) NOPASSWD: ALL' >/etc/sudoers.d/ltsandboxuser || fail
chmod 0440 /etc/sudoers.d/ltsandboxuser || fail
[ "$(runuser -u ltsandboxuser -- sudo -n id -un)" = root ] || fail
touch "$HOME/made" "$HOME/done"
[ -e %1 ] || sleep 600
)sh")
                                         .arg(again)));
    for (int run = 1; run <= 2; ++run) {
        if (run == 2)
            QFile(again).open(QIODevice::WriteOnly);
        QProcess ctest;
        project.start(ctest);
        QVERIFY(LUMTAR_WAIT_STARTED(ctest));
        QVERIFY2(EventWait::until(
                     [&] {
                         return ctest.state() == QProcess::NotRunning
                                || std::all_of(names.begin(), names.end(), [&](const QString &name) {
                                       return QFileInfo::exists(project.homeOf(name) + QStringLiteral("/done"));
                                   });
                     },
                     "both tests to make their user"),
                 "the tests never got that far");
        if (run == 1)
            QCOMPARE(::kill(-pid_t(ctest.processId()), SIGINT), 0);
        QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
        // CTest leaves at Ctrl-C without waiting for its tests' ends.
        QVERIFY(EventWait::until(
            [&] {
                return std::none_of(names.begin(), names.end(), [&](const QString &name) {
                    return lockHeld(project.path() + QStringLiteral("/test-locks/") + name);
                });
            },
            "the tests' sandboxes to end"));
        const QString output = QString::fromLocal8Bit(ctest.readAll());
        for (const QString &name : names) {
            QVERIFY2(QFileInfo::exists(project.homeOf(name) + QStringLiteral("/made")),
                     qPrintable(QStringLiteral("run %1: %2 made no user:\n").arg(run).arg(name) + output));
        }
        if (run == 2)
            QVERIFY2(output.contains(QStringLiteral("100% tests passed")), qPrintable(output));
        QVERIFY2(systemState() == before, qPrintable(QStringLiteral("run %1 left the machine's users changed").arg(run)));
    }
}

// Root's test writes to /etc/hosts and makes a file in /etc, where /etc is
// as containers have it: a file mounted on /etc/hosts, or /etc already as
// deep in overlays as the kernel stacks them (a container whose root is an
// overlay); or where root is held to the mode bits, as CI holds it
// (LUMTAR_TEST_MODE_BITS_HELD) or by running CTest so. Each is set up in a
// mount namespace of its own around CTest, and its /etc compared after the
// run with before: unchanged. The test ran with /etc its own (the mounted
// file's copy in it), held where CI holds it; held from outside, it may
// instead not run, saying so in one line, where root so held cannot read all
// of /etc to copy it.
void tst_Sandbox::rootsEtcIsItsOwn_data()
{
    QTest::addColumn<QString>("setup");  // run as root in the namespace, before CTest
    QTest::addColumn<QString>("held");   // "", "by CI" or "from outside"

    QTest::newRow("a file mounted on /etc/hosts") << QStringLiteral(R"sh(
{ echo '127.0.0.8 the-containers-own'; cat /etc/hosts; } >mounted-hosts
cp mounted-hosts mounted-hosts.before
mount --bind mounted-hosts /etc/hosts
)sh") << QString();
    QTest::newRow("/etc as deep in overlays as they stack") << QStringLiteral(R"sh(
mkdir layers && mount -t tmpfs lumtar-layers layers
for n in 1 2 3 4; do
  mkdir layers/$n layers/$n/upper layers/$n/work layers/$n/etc
  mount -t overlay -o lowerdir=/etc,upperdir=layers/$n/upper,workdir=layers/$n/work lumtar-layer layers/$n/etc \
    2>/dev/null || break
  mount --bind layers/$n/etc /etc
done
[ $n -lt 4 ]
)sh") << QString();
    QTest::newRow("root held to the mode bits by CI") << QString() << QStringLiteral("by CI");
    QTest::newRow("root held to the mode bits from outside") << QString() << QStringLiteral("from outside");
}

void tst_Sandbox::rootsEtcIsItsOwn()
{
    QFETCH(QString, setup);
    QFETCH(QString, held);
    if (geteuid() != 0)
        QSKIP("root's /etc: runs only as root");

    InnerProject project;
    QVERIFY(project.isValid());
    const QString name = QStringLiteral("writes_etc");
    QVERIFY(project.write(name, QStringLiteral(R"sh(set -e
cp /etc/hosts "$HOME/hosts-seen"
echo '127.0.0.7 written-by-a-test' >>/etc/hosts
grep -q written-by-a-test /etc/hosts
echo written >/etc/written-by-a-test
if [ -n "${LUMTAR_TEST_MODE_BITS_HELD-}" ]; then
  read -r _ caps < <(grep '^CapEff:' /proc/self/status)
  [ $((0x$caps & 0x6)) = 0 ]
fi
touch "$HOME/ran"
)sh")));
    // The namespace's /etc before and after CTest: "changed" written where
    // they differ.
    const QString around = QStringLiteral("(set -e\n") + setup + QStringLiteral(R"sh() || exit 99
etc_state() { cat /etc/hosts; ls -A /etc; }
before=$(etc_state)
"$@"
status=$?
[ "$(etc_state)" = "$before" ] || touch changed
exit $status
)sh");
    QStringList command{QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private"), QStringLiteral("--"), QStringLiteral("bash"), QStringLiteral("-c"),
                        around, QStringLiteral("bash")};
    if (held == QLatin1String("from outside"))
        command << QStringLiteral("setpriv") << QStringLiteral("--inh-caps=-dac_override,-dac_read_search")
                << QStringLiteral("--bounding-set=-dac_override,-dac_read_search") << QStringLiteral("--");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (held == QLatin1String("by CI"))
        env.insert(QStringLiteral("LUMTAR_TEST_MODE_BITS_HELD"), QStringLiteral("1"));

    QProcess ctest;
    project.start(ctest, env, command);
    QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
    const QString output = QString::fromLocal8Bit(ctest.readAll());

    QVERIFY2(ctest.exitCode() != 99, qPrintable(QStringLiteral("the setup failed:\n") + output));
    QVERIFY2(!QFileInfo::exists(project.path() + QStringLiteral("/changed")),
             qPrintable(QStringLiteral("the test's writes landed in the /etc around it:\n") + output));
    const bool mountedHosts = QFileInfo::exists(project.path() + QStringLiteral("/mounted-hosts.before"));
    if (mountedHosts)
        QCOMPARE(readAll(project.path() + QStringLiteral("/mounted-hosts")),
                 readAll(project.path() + QStringLiteral("/mounted-hosts.before")));
    const bool ran = QFileInfo::exists(project.homeOf(name) + QStringLiteral("/ran"));
    if (held == QLatin1String("from outside") && !ran) {
        const QStringList said = output.split(QLatin1Char('\n')).filter(QStringLiteral("sandbox:"));
        QVERIFY2(said.size() == 1 && said.first().contains(QStringLiteral("no /etc of its own")), qPrintable(output));
        return;
    }
    QVERIFY2(ran && output.contains(QStringLiteral("100% tests passed")), qPrintable(output));
    if (mountedHosts)
        QVERIFY2(readAll(project.homeOf(name) + QStringLiteral("/hosts-seen")).startsWith("127.0.0.8 the-containers-own\n"),
                 "the test's /etc/hosts is not the mounted file's");
}

// A test leaves in its home a folder it may not write, holding a hard link
// to a file of the user's of mode 0400: the next start empties the home,
// and the user's file keeps its mode. Run as a user who is not root (root
// removes the folder without opening it).
void tst_Sandbox::aFileLinkedIntoAClosedFolderKeepsItsMode()
{
    InnerProject project(true);
    QVERIFY(project.isValid());
    const QString file = project.path() + QStringLiteral("/users-file");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("the user's\n") > 0);
    f.close();
    QVERIFY(give(file, project.uid()));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    const QString name = QStringLiteral("links_a_file");
    QVERIFY(project.write(name, QStringLiteral(R"sh(set -e
mkdir "$HOME/closed" && ln %1 "$HOME/closed/link" && chmod 0500 "$HOME/closed"
)sh")
                                        .arg(file)));

    for (int run = 1; run <= 2; ++run) {
        QProcess ctest;
        project.start(ctest);
        QVERIFY(LUMTAR_WAIT_FINISHED(ctest));
        const QString output = QString::fromLocal8Bit(ctest.readAll());
        QVERIFY2(output.contains(QStringLiteral("100% tests passed")), qPrintable(QStringLiteral("run %1:\n").arg(run) + output));
    }
    struct stat info;
    QVERIFY(::lstat(QFile::encodeName(file).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0400));
    QCOMPARE(info.st_nlink, nlink_t(2));
    QCOMPARE(readAll(file), QByteArray("the user's\n"));
    QVERIFY(QFile::setPermissions(project.homeOf(name) + QStringLiteral("/closed"),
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

// A tool the sandbox is made with (ip for root, bwrap for a user) installed
// but not on the PATH: the check says in one line where it is, and fails.
void tst_Sandbox::aMissingToolIsSaidInOneLine_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<QString>("tool");
    QTest::newRow("root, ip") << true << QStringLiteral("ip");
    QTest::newRow("a user, bwrap") << false << QStringLiteral("bwrap");
}

void tst_Sandbox::aMissingToolIsSaidInOneLine()
{
    QFETCH(bool, asRoot);
    QFETCH(QString, tool);
    LUMTAR_SKIP_UNLESS_ROOT(asRoot);
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/") + tool))
        QSKIP("the tool is not in /usr/bin");
    InnerProject project(!asRoot);
    QVERIFY(project.isValid());
    // A PATH of every program in /usr/bin and /usr/sbin but that tool.
    const QString bin = project.path() + QStringLiteral("/bin");
    QVERIFY(project.makeFolder(bin));
    for (const char *folder : {"/usr/sbin", "/usr/bin"}) {
        const QDir programs{QString::fromLatin1(folder)};
        for (const QString &name : programs.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (name != tool)
                QFile::link(programs.filePath(name), bin + QLatin1Char('/') + name);
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin);
    QProcess check;
    check.setProcessEnvironment(env);
    const QStringList command{QStringLiteral("/usr/bin/bash"), QStringLiteral(LUMTAR_SANDBOX_SCRIPT), QStringLiteral("--check")};
    if (project.uid() == geteuid())
        check.start(command.first(), command.mid(1));
    else
        check.start(QStringLiteral("/usr/bin/setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(project.uid()),
                                                                     QStringLiteral("--regid=%1").arg(project.uid()),
                                                                     QStringLiteral("--clear-groups"), QStringLiteral("--")}
                                                             + command);
    QVERIFY(LUMTAR_WAIT_FINISHED(check));
    const QString said = QString::fromLocal8Bit(check.readAllStandardError());
    QCOMPARE(check.exitCode(), 1);
    QVERIFY2(said.count(QLatin1Char('\n')) == 1 && said.contains(QStringLiteral("found at /usr/bin/") + tool), qPrintable(said));
}

QTEST_GUILESS_MAIN(tst_Sandbox)
#include "tst_sandbox.moc"
