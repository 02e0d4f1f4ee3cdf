// tools/run-tests.sh, the README's test command, and .ci/run, the CI entry
// around it, stopped by one Ctrl-C while CTest runs or while they build:
// each ends with 130, starts nothing more (no further test, no users'
// build) and leaves no process behind; also where SIGINT reaches the script
// alone, where it was started with SIGINT ignored, as a script starts its
// background jobs, or where a test ignores the SIGTERM that stops CTest.
// Killed by SIGKILL (a CI cancel, the OOM killer), with its process group or
// alone, neither leaves a process behind either, nor .ci/run its home.
//
// The real scripts run from the sources, with stand-ins of cmake, ctest and
// dpkg-query first on the PATH: cmake and ctest record their calls in a
// file, and the one the row stops in runs on until it is stopped, as Ninja
// (which stops its compilers, each in a process group of its own, and ends
// with 1 on SIGINT, SIGTERM or SIGHUP) or as CTest (whose tests get SIGINT
// at its default, whatever CTest's own is, and which starts the next test
// when one ends; or which waits for a test that ignores SIGTERM).
// dpkg-query reports every package installed, so nothing is installed.
#include "support/EventWait.h"
#include "support/ProcessWait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// The folder of the sources, above tests/data.
QString sourceDir()
{
    return QDir(qEnvironmentVariable("LUMTAR_TEST_DATA") + QStringLiteral("/../..")).canonicalPath();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size()
           && f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

const char kCmake[] = R"(#!/bin/bash
echo "cmake $*" >>"$STAND_IN_CALLS"
if [ "$1" = --build ] && [ "$STAND_IN_STOP" = build ]; then
  ninja() {
    setsid sleep 600 &
    trap 'kill -TERM -$!; exit 1' INT TERM HUP
    echo running >>"$STAND_IN_CALLS"
    wait $!
  }
  ninja &
  trap 'kill $!; exit 1' INT TERM HUP
  wait $!
fi
)";

// STAND_IN_STOP=stubborn: its test notes each SIGTERM in STAND_IN_CALLS.term
// and goes on, and CTest ends only once it ended.
const char kCtest[] = R"(#!/bin/bash
echo "ctest $*" >>"$STAND_IN_CALLS"
if [ "$STAND_IN_STOP" = stubborn ]; then
  stubborn() {
    trap 'echo TERM >>"$STAND_IN_CALLS.term"' TERM
    while :; do sleep 100000 & wait $!; done
  }
  stubborn &
  trap 'wait; exit 1' INT TERM HUP
  echo "test 1" >>"$STAND_IN_CALLS"
  echo running >>"$STAND_IN_CALLS"
  wait
fi
[ "$STAND_IN_STOP" = ctest ] || exit 0
for t in 1 2; do
  echo "test $t" >>"$STAND_IN_CALLS"
  [ $t = 1 ] && echo running >>"$STAND_IN_CALLS"
  env --default-signal=INT sleep 600
done
)";

const char kDpkgQuery[] = R"(#!/bin/bash
for a; do case $a in -*) ;; *) echo "$a install ok installed" ;; esac; done
)";

// The processes whose environment holds entry: those the run started.
QList<pid_t> processesWith(const QByteArray &entry)
{
    QList<pid_t> found;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const pid_t pid = name.toInt();
        if (pid <= 0 || pid == ::getpid())
            continue;
        if (readFile(QStringLiteral("/proc/") + name + QStringLiteral("/environ")).split('\0').contains(entry))
            found << pid;
    }
    return found;
}

// What is left of a run: "N process(es), the first PID", or nothing.
QString leftRunning(const QByteArray &mark)
{
    const QList<pid_t> left = processesWith(mark);
    return left.isEmpty() ? QString()
                          : QStringLiteral("%1 process(es), the first %2").arg(left.size()).arg(left.first());
}

// One script run in a folder of its own, with the stand-ins first on its
// PATH, the two builds' folders and a TMPDIR of its own there, in a session
// of its own, so that a signal to its group reaches the run alone, as a
// terminal's Ctrl-C does. Whatever of it is left when it goes is killed.
class ScriptRun
{
public:
    ScriptRun()
        : m_dir(QDir::homePath() + QStringLiteral("/run-XXXXXX"))
    {
    }
    ~ScriptRun()
    {
        for (pid_t pid : processesWith(mark()))
            ::kill(pid, SIGKILL);
        m_run.kill();
        m_run.waitForFinished();
    }

    bool prepare()
    {
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        return m_dir.isValid() && QDir().mkpath(bin) && writeFile(bin + QStringLiteral("/cmake"), kCmake)
               && writeFile(bin + QStringLiteral("/ctest"), kCtest)
               && writeFile(bin + QStringLiteral("/dpkg-query"), kDpkgQuery)
               && QDir().mkpath(m_dir.filePath(QStringLiteral("tests")))
               && QDir().mkpath(m_dir.filePath(QStringLiteral("users"))) && QDir().mkpath(tmp());
    }

    // The script (relative to the sources), stopping in stopIn.
    void start(const QString &script, const QString &stopIn, bool startedIgnoring)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SUDO_USER"));
        env.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("bin")) + QLatin1Char(':')
                                               + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("STAND_IN_CALLS"), calls());
        env.insert(QStringLiteral("STAND_IN_STOP"), stopIn);
        env.insert(QStringLiteral("LUMTAR_TEST_BUILD_DIR"), m_dir.filePath(QStringLiteral("tests")));
        env.insert(QStringLiteral("LUMTAR_USERS_TEST_BUILD_DIR"), m_dir.filePath(QStringLiteral("users")));
        env.insert(QStringLiteral("TMPDIR"), tmp());
        m_run.setProcessEnvironment(env);
        m_run.setProcessChannelMode(QProcess::ForwardedChannels);
        m_run.start(QStringLiteral("setsid"),
                    {QStringLiteral("env"),
                     startedIgnoring ? QStringLiteral("--ignore-signal=INT") : QStringLiteral("--default-signal=INT"),
                     QStringLiteral("bash"), sourceDir() + QLatin1Char('/') + script, QStringLiteral("-R"),
                     QStringLiteral("app_")});
    }

    QProcess &process() { return m_run; }
    QString calls() const { return m_dir.filePath(QStringLiteral("calls")); }
    QString tmp() const { return m_dir.filePath(QStringLiteral("tmp")); }
    // In the environment of every process the run starts.
    QByteArray mark() const { return "STAND_IN_CALLS=" + QFile::encodeName(calls()); }

private:
    QTemporaryDir m_dir;
    QProcess m_run;
};

// Waits until the stand-in the run stops in runs: false where the run ended
// first.
bool standInRuns(ScriptRun &run)
{
    EventWait::until([&] { return readFile(run.calls()).endsWith("running\n") || run.process().state() != QProcess::Running; },
                     "the stand-in to run", LUMTAR_EVENT_WAIT_HERE);
    return readFile(run.calls()).endsWith("running\n");
}

} // namespace

class tst_RunTests : public QObject
{
    Q_OBJECT

private slots:
    void oneSigintEndsTheRun_data();
    void oneSigintEndsTheRun();
    void aKilledRunLeavesNothing_data();
    void aKilledRunLeavesNothing();
};

void tst_RunTests::oneSigintEndsTheRun_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("stopIn");        // "ctest", "build" or "stubborn" (CTest, a test ignoring SIGTERM)
    QTest::addColumn<bool>("toGroup");          // to the process group, as a terminal's Ctrl-C; else the script alone
    QTest::addColumn<bool>("startedIgnoring");  // started with SIGINT ignored
    QTest::newRow("run-tests.sh, Ctrl-C while CTest runs") << "tools/run-tests.sh" << "ctest" << true << false;
    QTest::newRow("run-tests.sh, Ctrl-C while CTest runs, started ignoring it")
        << "tools/run-tests.sh" << "ctest" << true << true;
    QTest::newRow("run-tests.sh, SIGINT to it alone while CTest runs") << "tools/run-tests.sh" << "ctest" << false << false;
    QTest::newRow("run-tests.sh, Ctrl-C while it builds") << "tools/run-tests.sh" << "build" << true << false;
    // CTest waits for its test, which only SIGKILL ends, ten seconds after
    // the SIGTERM.
    QTest::newRow("run-tests.sh, Ctrl-C while a test ignores SIGTERM") << "tools/run-tests.sh" << "stubborn" << true << false;
    QTest::newRow(".ci/run, Ctrl-C while CTest runs") << ".ci/run" << "ctest" << true << false;
    QTest::newRow(".ci/run, SIGINT to it alone while CTest runs") << ".ci/run" << "ctest" << false << false;
}

void tst_RunTests::oneSigintEndsTheRun()
{
    QFETCH(QString, script);
    QFETCH(QString, stopIn);
    QFETCH(bool, toGroup);
    QFETCH(bool, startedIgnoring);

    ScriptRun run;
    QVERIFY(run.prepare());
    run.start(script, stopIn, startedIgnoring);
    QVERIFY(LUMTAR_WAIT_STARTED(run.process()));
    const pid_t pid = pid_t(run.process().processId());

    QVERIFY(standInRuns(run));
    const QByteArray before = readFile(run.calls());
    if (stopIn != QLatin1String("build")) {
        // Both builds made, the first CTest run started.
        QCOMPARE(before.count("cmake --build"), 2);
        QCOMPARE(before.count("\nctest "), 1);
    }
    QCOMPARE(::kill(toGroup ? -pid : pid, SIGINT), 0);

    QVERIFY(LUMTAR_WAIT_FINISHED(run.process()));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 130);
    QCOMPARE(QString::fromUtf8(readFile(run.calls())), QString::fromUtf8(before));
    const QString left = leftRunning(run.mark());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running: ") + left));
    // The test had SIGTERM and went on: SIGKILL ended it.
    if (stopIn == QLatin1String("stubborn"))
        QVERIFY(readFile(run.calls() + QStringLiteral(".term")).startsWith("TERM\n"));
}

// SIGKILL to the script's process group (a CI cancel, `timeout -s KILL`)
// or to the script alone (the OOM killer) while CTest runs or while it
// builds: nothing of the run is left running (Ninja's compilers neither),
// nothing more started, and .ci/run's home in TMPDIR is gone.
void tst_RunTests::aKilledRunLeavesNothing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("stopIn");
    QTest::addColumn<bool>("toGroup");
    QTest::newRow("run-tests.sh, SIGKILL to its group while CTest runs") << "tools/run-tests.sh" << "ctest" << true;
    QTest::newRow("run-tests.sh, SIGKILL to it alone while CTest runs") << "tools/run-tests.sh" << "ctest" << false;
    QTest::newRow("run-tests.sh, SIGKILL to its group while it builds") << "tools/run-tests.sh" << "build" << true;
    QTest::newRow("run-tests.sh, SIGKILL to its group while a test ignores SIGTERM")
        << "tools/run-tests.sh" << "stubborn" << true;
    QTest::newRow(".ci/run, SIGKILL to its group while CTest runs") << ".ci/run" << "ctest" << true;
    QTest::newRow(".ci/run, SIGKILL to it alone while CTest runs") << ".ci/run" << "ctest" << false;
}

void tst_RunTests::aKilledRunLeavesNothing()
{
    QFETCH(QString, script);
    QFETCH(QString, stopIn);
    QFETCH(bool, toGroup);

    ScriptRun run;
    QVERIFY(run.prepare());
    run.start(script, stopIn, false);
    QVERIFY(LUMTAR_WAIT_STARTED(run.process()));
    const pid_t pid = pid_t(run.process().processId());

    QVERIFY(standInRuns(run));
    const QByteArray before = readFile(run.calls());
    const QDir tmp(run.tmp());
    // .ci/run's home, which the tests see as HOME.
    const QStringList made = tmp.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(made.size(), script == QLatin1String(".ci/run") ? 1 : 0);
    QCOMPARE(::kill(toGroup ? -pid : pid, SIGKILL), 0);

    QVERIFY(LUMTAR_WAIT_FINISHED(run.process()));
    QCOMPARE(run.process().exitStatus(), QProcess::CrashExit);
    QVERIFY2(EventWait::until([&] { return leftRunning(run.mark()).isEmpty(); }, "what the run started to end", LUMTAR_EVENT_WAIT_HERE),
             qPrintable(QStringLiteral("left running: ") + leftRunning(run.mark())));
    QCOMPARE(QString::fromUtf8(readFile(run.calls())), QString::fromUtf8(before));
    QCOMPARE(tmp.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(tst_RunTests)
#include "tst_runtests.moc"
