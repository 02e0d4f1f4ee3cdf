// tests/support/own-home.sh, through which CTest starts every test, as CTest
// meets it: a test that dies of a signal is reported as a crash, a test ended
// at its time limit leaves no home behind once the next run has started, and
// the home of a test still running is never taken from it.
//
// And nothing a test started outlives it, however it ended, nor what it made
// in the temporary folder.
//
// Each case writes a tiny CTest project (its CTestTestfile.cmake alone) and
// runs ctest on it, with the homes made in a temporary folder of the case's
// own, so only its own homes are listed and swept. The tests of those
// projects are this program started as a stand-in (OwnHomeStandIns.h),
// which dies in its own way with something left behind.
#include "OwnHomeStandIns.h"

#include "support/EventWait.h"
#include "support/ProcessWait.h"
#include "support/SocketFile.h"
#include "support/PulseServer.h"
#include "support/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <unistd.h>

using namespace StandIn;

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

    // ctest's output, or why there is none. In a session of its own, ctest
    // and its tests are a process group of their own, as a run started in a
    // terminal is: what a test sends to its group (SIGINT, as Ctrl-C does)
    // reaches only this run. Verbose, so that what own-home.sh says (what
    // it ended, what it could not) is there for a failing case to show.
    QString run() const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral("setsid"), {QStringLiteral("--wait"), QStringLiteral(LUMTAR_CTEST_COMMAND), QStringLiteral("-V")});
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

// The X files a stand-in left (a lock file naming it, a socket file), which
// the case removes when it ends should the sweep have left them: a failing
// case leaves nothing in /tmp either.
class LeftXFiles
{
public:
    LeftXFiles() = default;
    LeftXFiles(const LeftXFiles &) = delete;
    LeftXFiles &operator=(const LeftXFiles &) = delete;
    ~LeftXFiles()
    {
        if (!m_lock.isEmpty() && m_owner > 0 && lockOwner(m_lock) == m_owner)
            ::unlink(m_lock.constData());
        if (!m_socket.isEmpty() && SocketFile::isStale(m_socket) && fileIdentity(m_socket) == m_socketIdentity)
            ::unlink(m_socket.constData());
    }
    void setLock(const QByteArray &path, qint64 owner)
    {
        m_lock = path;
        m_owner = owner;
    }
    void setSocket(const QByteArray &path, const QByteArray &identity)
    {
        m_socket = path;
        m_socketIdentity = identity;
    }

private:
    QByteArray m_lock, m_socket, m_socketIdentity;
    qint64 m_owner = 0;
};

// A process a stand-in started outside its test (in the case's home), which
// the case ends: its report holds its id and, for another X server, the
// identity of the socket file it made at path, which goes with it.
struct Outsider
{
    QString report;
    QByteArray path;
    qint64 pid = 0;
    QByteArray identity;

    Outsider() = default;
    Outsider(const Outsider &) = delete;
    Outsider &operator=(const Outsider &) = delete;
    bool read()
    {
        QFile file(report);
        const QList<QByteArray> fields = file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
        if (fields.size() == (path.isEmpty() ? 1 : 2)) {
            pid = fields.at(0).toLongLong();
            identity = fields.value(1);
        }
        return pid > 0;
    }
    ~Outsider()
    {
        if (pid <= 0)
            return;
        const Started outsider = startedOf(pid, QStringLiteral("outsider"));
        ::kill(pid, SIGTERM);
        EventWait::until([&outsider] { return !stillRuns(outsider); }, "the process outside the test to end");
        if (!path.isEmpty() && SocketFile::isStale(path) && fileIdentity(path) == identity)
            ::unlink(path.constData());
    }
};

// A test that leaves a stand-in X server running and ends, as ctest ran it
// with homes in `homes`: ctest's output, and what the server wrote of its
// files ("socket-path identity lock-path pid"). `mode` is the stand-in's
// (--leave-x-server, --leave-kept-x-server), `list` where it writes.
struct LeftXServer
{
    QString output;
    QList<QByteArray> x;

    LeftXServer(const QString &homes, const QString &mode, const QString &list)
    {
        InnerProject project(homes);
        if (!project.write({{QStringLiteral("leaves"),
                             {QCoreApplication::applicationFilePath(), mode, list, qEnvironmentVariable("LUMTAR_OWN_HOME")}}})) {
            output = QStringLiteral("cannot write the project");
            return;
        }
        output = project.run();
        QFile xFile(list + QStringLiteral(".x"));
        if (xFile.open(QIODevice::ReadOnly))
            x = xFile.readAll().split(' ');
    }
    bool wrote() const { return x.size() == 4 && x.at(0).startsWith("/tmp/.X11-unix/X"); }
};

// The lines of file `path` that start with `key`, the key left out.
QList<QByteArray> linesOf(const QString &path, const QByteArray &key)
{
    QFile file(path);
    QList<QByteArray> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key + ' '))
            found << line.mid(key.size() + 1);
    }
    return found;
}

// The temporary folder own-home.sh makes beside home for its test.
QString temporaryOf(const QString &home)
{
    const QFileInfo info(home);
    return info.path() + QStringLiteral("/lumtar-tmp.") + info.fileName().mid(int(qstrlen("lumtar-home.")));
}

// What is in `folder` beside the homes, their temporary folders and the
// lock file of their starts.
QStringList besideHomes(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) {
                                   return name.startsWith(QLatin1String("lumtar-home."))
                                       || name.startsWith(QLatin1String("lumtar-tmp."))
                                       || (name.startsWith(QLatin1String("lumtar-homes.")) && name.endsWith(QLatin1String(".lock")));
                               }),
                names.end());
    return names;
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
    void whatATestMadeInTheTemporaryFolderGoesWithItsHome_data();
    void whatATestMadeInTheTemporaryFolderGoesWithItsHome();
    void watcherOutlivesATestThatEndsAsItStarts();
    void displayTakenSinceKeepsItsFile();
    void socketKeptOpenElsewhereGoesWithItsServer();
    void killedXServerLeavesNoSocketFile();
    void fileMadeWhereOneWasRemovedIsAnother();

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
    const QString runningTemporary = temporaryOf(runningHome);
    // A temporary folder whose home is gone, as a sweep cut short leaves it.
    const QString orphan = temporaryOf(m_homes.path() + QStringLiteral("/lumtar-home.1-1.gone00"));
    QVERIFY(QDir().mkpath(orphan + QStringLiteral("/made")));

    InnerProject other(m_homes.path());
    QVERIFY(other.write({{QStringLiteral("other"),
                          {QStringLiteral("test"), QStringLiteral("-d"), runningHome, QStringLiteral("-a"),
                           QStringLiteral("-d"), runningTemporary, QStringLiteral("-a"), QStringLiteral("!"),
                           QStringLiteral("-e"), orphan}}}));
    QString output = other.run();
    QVERIFY2(resultLine(output, QStringLiteral("other")).contains(QStringLiteral("Passed")), qPrintable(output));
    QVERIFY(QFileInfo(runningHome).isDir());
    QVERIFY(QFileInfo(runningTemporary).isDir());

    // Ended, its home and temporary folder go at the next start.
    running.kill();
    QVERIFY(LUMTAR_WAIT_FINISHED(running));
    QVERIFY(other.write({{QStringLiteral("other"),
                          {QStringLiteral("test"), QStringLiteral("!"), QStringLiteral("-e"), runningHome,
                           QStringLiteral("-a"), QStringLiteral("!"), QStringLiteral("-e"), runningTemporary}}}));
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
    const QList<Started> started = readStarted(list);
    // The X server's files and id: "socket-path identity lock-path pid".
    QFile xFiles(list + QStringLiteral(".ids.x"));
    const QList<QByteArray> x = xFiles.open(QIODevice::ReadOnly) ? xFiles.readAll().split(' ') : QList<QByteArray>();
    qint64 server = 0;
    for (const Started &p : started) {
        if (p.what == QLatin1String("x-server-ignoring-sigterm"))
            server = p.pid;
    }
    LeftXFiles xLeft;
    if (x.size() == 4) {
        xLeft.setSocket(x.at(0), x.at(1));
        xLeft.setLock(x.at(2), server);
    }
    // The fixture's X server's socket file and identity.
    QFile xvfbFile(list + QStringLiteral(".xvfb"));
    const QList<QByteArray> xvfb = xvfbFile.open(QIODevice::ReadOnly) ? xvfbFile.readAll().split(' ') : QList<QByteArray>();
    LeftXFiles xvfbLeft;
    if (xvfb.size() == 2)
        xvfbLeft.setSocket(xvfb.at(0), xvfb.at(1));
    // CTest sees the test's own end.
    QVERIFY2(resultLine(output, QStringLiteral("leaves")).contains(result), qPrintable(output));
    const QSet<QString> left = homesIn(m_homes.path()) - before;
    QVERIFY2(left.size() == 1, qPrintable(sortedList(left).join(QLatin1Char(' '))));
    const QString home = m_homes.path() + QLatin1Char('/') + *left.cbegin();

    QStringList kinds;
    for (const Started &p : started)
        kinds << p.what;
    QStringList expected{QStringLiteral("ignores-sigterm"), QStringLiteral("empty-environment"),
                         QStringLiteral("own-session"), QStringLiteral("drops-its-environment"),
                         QStringLiteral("x-server-ignoring-sigterm"), QStringLiteral("watcher")};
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
    // Nor are the socket and lock files of the X server that had to be
    // killed left.
    QVERIFY2(x.size() == 4 && x.at(0).startsWith("/tmp/.X11-unix/X") && !x.at(1).isEmpty()
                 && x.at(2).startsWith("/tmp/.X") && server > 0 && x.at(3).toLongLong() == server,
             x.join(' ').constData());
    // A file there now that is not the one the server made is another
    // server's, which may take the display as soon as it is free (the tests
    // of another run beside this one, also another user's) and leave it for
    // a moment as it ends.
    const bool socketGone = !SocketFile::isStale(x.at(0)) || fileIdentity(x.at(0)) != x.at(1);
    if (!socketGone) // A failure's message is cut short: what the starts said goes first.
        qInfo("the test's run:\n%s\nthe next start:\n%s", qPrintable(output), qPrintable(nextOutput));
    QVERIFY2(socketGone, (x.at(0) + " now " + fileIdentity(x.at(0)) + ", the server's " + x.at(1)).constData());
    QVERIFY2(lockOwner(x.at(2)) != server, x.at(2).constData());
    // Nor the fixture's X server's, killed with the test at its time limit
    // (CTest ends the test's children with it) or ended by the watcher.
    if (XvfbServer::available()) {
        QVERIFY2(xvfb.size() == 2 && xvfb.at(0).startsWith("/tmp/.X11-unix/X"), xvfb.join(' ').constData());
        QVERIFY2(!SocketFile::isStale(xvfb.at(0)) || fileIdentity(xvfb.at(0)) != xvfb.at(1),
                 qPrintable(QString::fromLatin1(xvfb.at(0) + " is left\n") + output + QLatin1String("\nthe next start:\n") + nextOutput));
    }
}

void tst_OwnHome::whatATestMadeInTheTemporaryFolderGoesWithItsHome_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("result");

    QTest::newRow("segmentation fault") << QStringLiteral("crash") << QStringLiteral("***Exception: SegFault");
    QTest::newRow("_exit") << QStringLiteral("exit") << QStringLiteral("***Failed");
    // Ctrl-C ends CTest too, before it says anything of the test.
    QTest::newRow("Ctrl-C") << QStringLiteral("interrupt") << QString();
}

void tst_OwnHome::whatATestMadeInTheTemporaryFolderGoesWithItsHome()
{
    QFETCH(QString, ending);
    QFETCH(QString, result);

    const QSet<QString> before = homesIn(m_homes.path());
    const QString list = m_lists.filePath(QStringLiteral("temporary-") + ending);
    InnerProject project(m_homes.path());
    QVERIFY(project.write({{QStringLiteral("makes"),
                            {QCoreApplication::applicationFilePath(), QStringLiteral("--make-temporary"), ending, list}}}));
    const QString output = project.run();
    const QList<QByteArray> temporary = linesOf(list, "temporary");
    const QList<QByteArray> lock = linesOf(list, "lock").value(0).split(' ');
    LeftXFiles left;
    if (lock.size() == 2)
        left.setLock(lock.at(0), lock.at(1).toLongLong());
    if (!result.isEmpty())
        QVERIFY2(resultLine(output, QStringLiteral("makes")).contains(result), qPrintable(output));
    QVERIFY2(temporary.size() == 1 && lock.size() == 2, qPrintable(output));
    const QSet<QString> made = homesIn(m_homes.path()) - before;
    QVERIFY2(made.size() == 1, qPrintable(sortedList(made).join(QLatin1Char(' '))));
    const QString home = m_homes.path() + QLatin1Char('/') + *made.cbegin();

    // The test made its temporary folder in the one of its home, nothing
    // loose beside the homes.
    const QString folder = QFile::decodeName(temporary.at(0));
    QVERIFY2(folder.startsWith(temporaryOf(home) + QLatin1Char('/')) && QFileInfo(folder).isDir(), qPrintable(folder));
    QVERIFY2(besideHomes(m_homes.path()).isEmpty(), qPrintable(besideHomes(m_homes.path()).join(QLatin1Char(' '))));
    // The lock file naming the test goes as the test ends, by its watcher
    // (which an interrupted CTest does not wait for).
    LUMTAR_TRY_VERIFY2(lockOwner(lock.at(0)) != lock.at(1).toLongLong(), lock.at(0).constData());

    // The next run's start takes the home and its temporary folder.
    InnerProject next(m_homes.path());
    QVERIFY(next.write({{QStringLiteral("next"), {QStringLiteral("test"), QStringLiteral("!"), QStringLiteral("-e"), home}}}));
    const QString nextOutput = next.run();
    QVERIFY2(resultLine(nextOutput, QStringLiteral("next")).contains(QStringLiteral("Passed")), qPrintable(nextOutput));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(temporaryOf(home)));
    QVERIFY(!QFileInfo::exists(home));
}

void tst_OwnHome::watcherOutlivesATestThatEndsAsItStarts()
{
    // A test that takes a display lock and crashes at once ends while its
    // watcher is still starting: the watcher still removes the lock before
    // CTest reports the test. Whether the end comes before or after the
    // watcher has set itself up is the machine's to decide, hence rounds.
    const QString script = QStringLiteral(
        "for n in $(seq 700 999); do"
        "  if (set -C; echo $$ >\"/tmp/.X$n-lock\") 2>/dev/null; then echo \"lock /tmp/.X$n-lock $$\" >\"$0\"; break; fi;"
        " done; kill -SEGV $$");
    for (int round = 0; round < 10; ++round) {
        const QString list = m_lists.filePath(QStringLiteral("crashes-%1").arg(round));
        InnerProject project(m_homes.path());
        QVERIFY(project.write({{QStringLiteral("crashes"), {QStringLiteral("bash"), QStringLiteral("-c"), script, list}}}));
        const QString output = project.run();
        const QList<QByteArray> lock = linesOf(list, "lock").value(0).split(' ');
        LeftXFiles left;
        if (lock.size() == 2)
            left.setLock(lock.at(0), lock.at(1).toLongLong());
        QVERIFY2(resultLine(output, QStringLiteral("crashes")).contains(QStringLiteral("***Exception: SegFault")),
                 qPrintable(output));
        QVERIFY2(lock.size() == 2, qPrintable(output));
        QVERIFY2(lockOwner(lock.at(0)) != lock.at(1).toLongLong(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLatin1(lock.at(0)))));
    }
}

void tst_OwnHome::displayTakenSinceKeepsItsFile()
{
    // An X server the test left is killed, and another server (another
    // test's) takes its display before the sweep looks: the file there is
    // the new server's, though it may have the inode number of the one it
    // replaced, and stays.
    const QString list = m_lists.filePath(QStringLiteral("taken"));
    const LeftXServer left(m_homes.path(), QStringLiteral("--leave-x-server"), list);
    const QList<QByteArray> &x = left.x;
    Outsider taker;
    taker.report = list + QStringLiteral(".taken");
    QVERIFY2(left.wrote(), qPrintable(left.output));
    taker.path = x.at(0);
    QVERIFY2(resultLine(left.output, QStringLiteral("leaves")).contains(QStringLiteral("***Failed")), qPrintable(left.output));
    LUMTAR_TRY_VERIFY(taker.read());

    // The server killed, its lock file is gone (a lock file there now is
    // another server's, as the display is free for any); the file at its
    // display is the one the other server made, and it listens there.
    QVERIFY2(lockOwner(x.at(2)) != x.at(3).toLongLong(), x.at(2).constData());
    QVERIFY2(fileIdentity(x.at(0)) == taker.identity,
             (x.at(0) + " is " + fileIdentity(x.at(0)) + ", the other server's " + taker.identity + ", the killed one's "
              + x.at(1)).constData());
    QVERIFY(!SocketFile::isStale(x.at(0)));
}

void tst_OwnHome::socketKeptOpenElsewhereGoesWithItsServer()
{
    // An X server the test left is killed while a process that is none of
    // the test's still has its listening socket open (one it handed the
    // socket to, or any that has it open for a moment as the sweep looks):
    // the socket still bound at the file is the dead server's own, and its
    // files go.
    const QString list = m_lists.filePath(QStringLiteral("kept"));
    const LeftXServer left(m_homes.path(), QStringLiteral("--leave-kept-x-server"), list);
    const QList<QByteArray> &x = left.x;
    const QString &output = left.output;
    QVERIFY2(left.wrote(), qPrintable(output));
    LeftXFiles xLeft;
    xLeft.setSocket(x.at(0), x.at(1));
    xLeft.setLock(x.at(2), x.at(3).toLongLong());
    // Ended first, so that a file the sweep left is stale once the case
    // removes it.
    Outsider keeper;
    keeper.report = list + QStringLiteral(".keeper");
    QVERIFY2(keeper.read(), qPrintable(output));
    QVERIFY2(resultLine(output, QStringLiteral("leaves")).contains(QStringLiteral("***Failed")), qPrintable(output));

    // The socket was open elsewhere as the sweep looked, and still is.
    QVERIFY(stillRuns(startedOf(keeper.pid, QStringLiteral("keeper"))));
    QVERIFY2(fileIdentity(x.at(0)) != x.at(1), qPrintable(QString::fromLatin1(x.at(0)) + QLatin1String(" is still the killed server's:\n") + output));
    QVERIFY2(lockOwner(x.at(2)) != x.at(3).toLongLong(), x.at(2).constData());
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
    QVERIFY2(!SocketFile::isStale(socket), (socket + ' ' + fileIdentity(socket)).constData());
}

// The cases tell the socket file the stand-in made from one another run's
// server made at that path since; ext4 gives a file made there right after
// the removal the removed one's inode number.
void tst_OwnHome::fileMadeWhereOneWasRemovedIsAnother()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("X0")));
    QByteArray identities[2];
    for (QByteArray &identity : identities) {
        const int fd = SocketFile::listenAt(path);
        QVERIFY(fd >= 0);
        identity = fileIdentity(path);
        ::close(fd);
        QVERIFY(::unlink(path.constData()) == 0);
        QVERIFY(!identity.isEmpty());
        // The other server makes its file later than the stand-in made its
        // own: once the coarse clock that stamps files has moved on.
        const QList<QByteArray> born = identity.split(':').value(2).split('.');
        QCOMPARE(born.size(), 2);
        timespec now{};
        do {
            QTest::qSleep(1);
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        } while (now.tv_sec == born.at(0).toLongLong() && now.tv_nsec <= born.at(1).toLong());
    }
    QVERIFY2(identities[0] != identities[1], identities[0].constData());
}

int main(int argc, char **argv)
{
    const int standIn = StandIn::run(argc, argv);
    if (standIn >= 0)
        return standIn;
    QCoreApplication app(argc, argv);
    tst_OwnHome test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ownhome.moc"
