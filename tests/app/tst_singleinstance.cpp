// Two real copies of the program: the later one hands over and ends with 1,
// the running one raises its window; a key left by a killed copy does not
// block the next start, nor does a key another user made first; a copy that
// cannot make the key at all ends saying so.
#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "platform/SingleInstanceKey.h"
#include "support/EventWait.h"
#include "support/ProcessWait.h"
#include "support/ProgramLog.h"
#include "support/TempHome.h"

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program's single-instance key (app/main.cpp).
const char kProgramKey[] = "Z770-Q28V2.0_1.2.0.1";
// Another user: "nobody".
const uid_t kOtherUser = 65534;

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lumtar");
}

QString logText(const TempHome &home)
{
    return QString::fromUtf8(ProgramLog::text(home.dataHome() + QStringLiteral("/lumtar/logDir")));
}

// Starts a copy and waits until it listens for later copies in its runtime
// folder (the home's unless named): its start-up line is the n-th in the
// log of this home.
bool startFirstCopy(QProcess &process, const TempHome &home, int startsBefore = 0,
                    const QProcessEnvironment &environment = QProcessEnvironment(),
                    const QString &runtimeDir = QString())
{
    process.setProcessEnvironment(environment.isEmpty() ? home.environment() : environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(programPath(), QStringList());
    if (!LUMTAR_WAIT_STARTED(process))
        return false;
    const QString socket = (runtimeDir.isEmpty() ? home.runtimeDir() : runtimeDir) + QStringLiteral("/lumtar");
    const auto listening = [&] {
        return QFile::exists(socket) && logText(home).count(QLatin1String("server listening")) > startsBefore;
    };
    EventWait::until([&] { return listening() || process.state() == QProcess::NotRunning; },
                     "the first copy listens, or ends", LUMTAR_EVENT_WAIT_HERE);
    return listening();
}

int runLaterCopy(const TempHome &home, const QStringList &arguments,
                 const QProcessEnvironment &environment = QProcessEnvironment())
{
    QProcess later;
    later.setProcessEnvironment(environment.isEmpty() ? home.environment() : environment);
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.start(programPath(), arguments);
    if (!LUMTAR_WAIT_FINISHED(later)) {
        later.kill();
        LUMTAR_WAIT_FINISHED(later);
        return -1;
    }
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -2;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!LUMTAR_WAIT_FINISHED(process)) {
        process.kill();
        LUMTAR_WAIT_FINISHED(process);
    }
}

// A process of another user that made a file and holds an exclusive lock on
// it, as a copy holding the key would; it ends with the object.
class OtherUsersLock
{
public:
    // False when this system gives no way to act as another user.
    bool take(const QByteArray &path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            char done = '0';
            if (::setgroups(0, nullptr) == 0 && ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0) {
                const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
                if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                    done = '1';
            }
            if (::write(ready[1], &done, 1) != 1 || done != '1')
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char done = '0';
        pollfd p{ready[0], POLLIN, 0};
        QElapsedTimer waited;
        waited.start();
        const bool told = m_pid > 0 && ::poll(&p, 1, EventWait::limitMs()) == 1;
        EventWait::record("the other user's process took the lock", LUMTAR_EVENT_WAIT_HERE, waited.elapsed(),
                          told);
        if (told && ::read(ready[0], &done, 1) != 1)
            done = '0';
        ::close(ready[0]);
        return done == '1';
    }
    ~OtherUsersLock()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = -1;
};

// The name the key had in the shared memory folder, where every user may
// create files: made from the runtime folder and the key.
QByteArray sharedMemoryKeyPath(const QString &runtimeDir)
{
    const QByteArray hash =
        QCryptographicHash::hash((runtimeDir + QLatin1Char('\n') + QLatin1String(kProgramKey)).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(24);
    return "/dev/shm/lumtar-" + hash;
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterCopyHandsOverAndRaisesTheFirst();
    void killedCopyDoesNotBlockTheNextStart();
    void keyMadeFirstByAnotherUserDoesNotStopTheStart_data();
    void keyMadeFirstByAnotherUserDoesNotStopTheStart();
};

void tst_SingleInstance::laterCopyHandsOverAndRaisesTheFirst()
{
    TempHome home;
    QProcess first;
    QVERIFY(startFirstCopy(first, home));

    QCOMPARE(runLaterCopy(home, {QStringLiteral("one"), QStringLiteral("two")}), 1);
    LUMTAR_TRY_VERIFY(logText(home).contains(QLatin1String("main window raised")));

    // A later copy without arguments hands over an empty text (no bytes)
    // all the same, and the first copy's window is raised again.
    QCOMPARE(runLaterCopy(home, {}), 1);
    LUMTAR_TRY_COMPARE(logText(home).count(QLatin1String("main window raised")), 2);
    QCOMPARE(first.state(), QProcess::Running);
    stop(first);
}

void tst_SingleInstance::killedCopyDoesNotBlockTheNextStart()
{
    TempHome home;
    QProcess first;
    QVERIFY(startFirstCopy(first, home));
    first.kill(); // no clean-up: the key and the socket file stay behind
    QVERIFY(LUMTAR_WAIT_FINISHED(first));

    QProcess next;
    QVERIFY2(startFirstCopy(next, home, 1), "a new copy must start after a killed one");
    QCOMPARE(runLaterCopy(home, {}), 1);
    stop(next);
}

void tst_SingleInstance::keyMadeFirstByAnotherUserDoesNotStopTheStart_data()
{
    QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR names
    QTest::addColumn<bool>("ownFolder");  // whether the copy keeps its key there
    // Whether the cache folder is one every user may write in, where another
    // user made "lumtar-runtime" first.
    QTest::addColumn<bool>("sharedCache");
    QTest::newRow("the shared-memory name of the key taken") << QStringLiteral("private") << true << false;
    QTest::newRow("runtime folder of another user, the key taken in it") << QStringLiteral("other") << false
                                                                        << false;
    QTest::newRow("runtime folder writable by every user, the key taken in it") << QStringLiteral("shared")
                                                                               << false << false;
    QTest::newRow("no runtime folder") << QStringLiteral("unset") << false << false;
    // No copy can start, but none blames another copy.
    QTest::newRow("no runtime folder, the cache folder's taken") << QStringLiteral("unset") << false << true;
}

void tst_SingleInstance::keyMadeFirstByAnotherUserDoesNotStopTheStart()
{
    QFETCH(QString, runtime);
    QFETCH(bool, ownFolder);
    QFETCH(bool, sharedCache);
    if (::geteuid() != 0)
        QSKIP("acting as a second user needs root");
    TempHome home;
    // Folders another user can reach: a runtime folder of theirs, and one
    // every user may write in.
    QTemporaryDir hostile;
    QVERIFY(hostile.isValid());
    QVERIFY(::chmod(QFile::encodeName(hostile.path()).constData(), 0711) == 0);
    const QString otherRuntime = hostile.path() + QStringLiteral("/other");
    const QString sharedRuntime = hostile.path() + QStringLiteral("/shared");
    QVERIFY(QDir().mkpath(otherRuntime) && QDir().mkpath(sharedRuntime));
    QVERIFY(::chown(QFile::encodeName(otherRuntime).constData(), kOtherUser, kOtherUser) == 0);
    QVERIFY(::chmod(QFile::encodeName(otherRuntime).constData(), 0700) == 0);
    QVERIFY(::chmod(QFile::encodeName(sharedRuntime).constData(), 01777) == 0);

    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), sharedCache ? sharedRuntime : home.path() + QStringLiteral("/cache"));
    QByteArray taken;
    if (runtime == QLatin1String("private")) {
        taken = sharedMemoryKeyPath(home.runtimeDir());
    } else if (runtime == QLatin1String("unset")) {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else {
        const QString dir = runtime == QLatin1String("other") ? otherRuntime : sharedRuntime;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
        taken = QFile::encodeName(dir + QLatin1Char('/') + SingleInstanceKey::fileName(QLatin1String(kProgramKey)));
    }
    if (sharedCache) {
        const QByteArray cacheFolder = QFile::encodeName(sharedRuntime + QStringLiteral("/lumtar-runtime"));
        QVERIFY(::mkdir(cacheFolder.constData(), 0700) == 0);
        QVERIFY(::chown(cacheFolder.constData(), kOtherUser, kOtherUser) == 0);
        // The copy ends at once, as when another copy runs, and says why.
        QProcess copy;
        copy.setProcessEnvironment(env);
        copy.start(programPath(), QStringList());
        QVERIFY2(LUMTAR_WAIT_FINISHED(copy), "a copy without a key must end");
        const QString said = QString::fromLocal8Bit(copy.readAllStandardError());
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 2);
        QVERIFY2(said.contains(QLatin1String("single-instance key cannot be made (no private folder of this user")),
                 qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("Another copy")), qPrintable(said));
        QVERIFY(logText(home).contains(QLatin1String("Not started: the single-instance key cannot be made: no "
                                                     "private folder of this user")));
        QVERIFY(!logText(home).contains(QLatin1String("already runing")));
        return;
    }
    OtherUsersLock other;
    if (!taken.isEmpty() && !other.take(taken)) {
        ::unlink(taken.constData());
        QSKIP("this system gives no way to act as another user");
    }

    // The copy starts, and keeps its key and its socket in a folder of its
    // own: a later copy hands over to it.
    const QString folder = ownFolder ? home.runtimeDir() : home.path() + QStringLiteral("/cache/lumtar-runtime");
    QProcess first;
    const bool started = startFirstCopy(first, home, 0, env, folder);
    const int later = started ? runLaterCopy(home, {}, env) : -1;
    stop(first);
    if (runtime == QLatin1String("private"))
        ::unlink(taken.constData());
    QVERIFY2(started, "a key another user made first must not stop the start");
    QCOMPARE(later, 1);
    QFileInfo keyFolder(folder);
    QCOMPARE(keyFolder.ownerId(), uint(::geteuid()));
    QCOMPARE(int(keyFolder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                            | QFile::WriteOther | QFile::ExeOther)),
             0);
    QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + SingleInstanceKey::fileName(QLatin1String(kProgramKey))));
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
