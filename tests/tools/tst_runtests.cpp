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
//
// The steps' watcher (tools/steps.sh) signals a step's processes only while
// they are the step's: a process that takes the number of a step's process
// group once none of the group is left, an unrelated program of the user's,
// is left running, whether the script ends by itself or is killed while a
// process of the step goes on past SIGTERM.
#include "support/EventWait.h"
#include "support/ProcessWait.h"

#include <QDateTime>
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
// ("TERM" and the time, as EPOCHREALTIME gives it) and goes on, and CTest
// ends only once it ended. The test says it runs once its trap is set, so
// that the row's signal never comes before it.
const char kCtest[] = R"(#!/bin/bash
echo "ctest $*" >>"$STAND_IN_CALLS"
if [ "$STAND_IN_STOP" = stubborn ]; then
  stubborn() {
    trap 'echo "TERM $EPOCHREALTIME" >>"$STAND_IN_CALLS.term"' TERM
    echo "test 1" >>"$STAND_IN_CALLS"
    echo running >>"$STAND_IN_CALLS"
    while :; do sleep 100000 & wait $!; done
  }
  trap 'wait; exit 1' INT TERM HUP
  stubborn &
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

// A script of one step (tools/steps.sh at $1, its folder $2) whose process
// group outlives the step's first process: that leaves a process in the
// group, which notes each SIGTERM in "terms" and goes on, blocked on a fifo
// (it starts nothing). Once the step is over the script says so on the
// fifo "stepped" and ends when a line comes on the fifo "go".
const char kOneStep[] = R"(#!/bin/bash
set -eu
dir=$2
. "$1"
step bash "$dir/held-group" "$dir"
echo stepped >"$dir/stepped"
read -r _ <"$dir/go"
)";

// The step: its process, once its trap is set, tells its number ("held")
// and the step's first process ends.
const char kHeldGroup[] = R"(#!/bin/bash
dir=$1
if [ "${2-}" != held ]; then
  bash "$dir/held-group" "$dir" held &
  read -r _ <"$dir/ready"
  exit 0
fi
trap 'echo TERM >>"$dir/terms"' TERM
exec 3<>"$dir/hold"
echo "$$" >"$dir/held"
echo ready >"$dir/ready"
read -r _ <&3
)";

// The first process of a PID namespace of its own, where it chooses the
// number the next process takes (ns_last_pid), in the folder $1 with
// tools/steps.sh at $2: runs kOneStep there and, once its step is over,
// ends the process left in the step's group and starts an unrelated
// `setsid sleep` under the group's number. Meanwhile the script's watcher
// is held (SIGSTOP), as a busy machine may hold it as long: it does not see
// the group without a process. $3 is how the script ends: "end", by itself
// once the number is taken; "kill", by SIGKILL before, the watcher's
// SIGTERM to the step's process noted (so the watcher ends the step, and
// SIGKILL is ten seconds away). Says how the script ended ("end") and,
// once the watcher is gone, whether the sleep runs or what signal ended it.
// It starts no process while the number changes hands.
const char kTakeTheNumber[] = R"(#!/bin/bash
set -u
dir=$1 steps=$2 ending=$3
fail() { echo "driver: $*" >&2; exit 1; }
# A twentieth of a second's wait that starts no process.
tick() { read -r -t 0.05 _ <>"$dir/tick" || true; }
# Process $1's stat after its name in st (0: state, 2: group); false if gone.
stat_of() {
  local line
  st=()
  { IFS= read -r line </proc/"$1"/stat; } 2>/dev/null || return 1
  st=(${line##*) })
}
mkfifo "$dir/tick" "$dir/stepped" "$dir/go" "$dir/ready" "$dir/hold" || fail "no fifos"
bash "$dir/one-step" "$steps" "$dir" &
script=$!
read -r _ <"$dir/stepped"
read -r held <"$dir/held"
stat_of "$held" || fail "the process left in the group is gone"
group=${st[2]}
[ "$group" != "$held" ] || fail "the process left leads the group"
[ ! -e "/proc/$group" ] || fail "the first process of the step is still there"
watcher=
for cmdline in /proc/[0-9]*/cmdline; do
  mapfile -d '' -t args <"$cmdline" 2>/dev/null || continue
  if [ "${args[2]-}" = --watch ]; then watcher=${cmdline#/proc/} watcher=${watcher%/cmdline}; fi
done
[ -n "$watcher" ] || fail "no watcher"
if [ "$ending" = kill ]; then
  kill -KILL "$script"
  until [ -s "$dir/terms" ]; do tick; done
fi
kill -STOP "$watcher"
until stat_of "$watcher" && [ "${st[0]}" = T ]; do tick; done
# This shell, the namespace's first process, takes its end.
kill -KILL "$held"
while [ -e "/proc/$held" ]; do tick; done
# Should another process take the number first, it ends and the next tries.
tries=0
while :; do
  echo $((group - 1)) >/proc/sys/kernel/ns_last_pid || fail "ns_last_pid refused"
  setsid sleep 600 &
  sleep=$!
  [ "$sleep" != "$group" ] || break
  kill -KILL "$sleep"
  wait "$sleep"
  tries=$((tries + 1))
  [ "$tries" -lt 100 ] || fail "the number $group was not taken again"
done
# The sleep leads a group of that number before the watcher goes on.
until stat_of "$sleep" && [ "${st[2]}" = "$group" ]; do tick; done
kill -CONT "$watcher"
if [ "$ending" = end ]; then
  echo go >"$dir/go"
  wait "$script"
  echo "the script ended with $?"
fi
while stat_of "$watcher" && [ "${st[0]}" != Z ]; do tick; done
if stat_of "$sleep" && [ "${st[0]}" != Z ]; then
  echo "the sleep runs"
  kill -KILL "$sleep"
else
  wait "$sleep"
  signal=$(kill -l $(($? - 128)))
  echo "the sleep ended by SIG$signal"
fi
)";

// unshare's arguments for a PID namespace of its own with its /proc, in a
// user namespace of its own whose root may write its ns_last_pid; it ends
// with unshare.
QStringList ownPidNamespace()
{
    return {QStringLiteral("--user"),       QStringLiteral("--map-root-user"), QStringLiteral("--pid"),
            QStringLiteral("--fork"),       QStringLiteral("--mount-proc"),    QStringLiteral("--kill-child")};
}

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

// What the README promises of a run's end: at once on a Ctrl-C, within
// seconds after a SIGKILL, ten at most for a process that ignores SIGTERM.
// The watcher sends SIGTERM to a step's processes at once and SIGKILL to
// what still runs ten seconds later (tools/steps.sh).
//
// Where nothing ignores SIGTERM the run is to be over before that SIGKILL
// could have come: a run that needed it cannot end earlier, as the ten
// seconds count from the watcher's SIGTERM, which follows the row's signal,
// so the bound tells "SIGTERM ended it" from "it took SIGKILL" however slow
// the machine is. Ending by SIGTERM is the work of a few short processes (a
// look at the sandbox's /proc, a tenth of a second's sleep, again): 0.1 to
// 0.4 s at a load of 30 on 8 cores, so a loaded 2-core machine too keeps far
// inside ten seconds.
constexpr qint64 kKillMarkMs = 10000;
// Where the test ignores SIGTERM, the run is to be over within the mark
// plus this after the SIGTERM the test noted, by its own clock (the time
// the row took to see the stand-in run and to signal does not count): what
// follows the SIGKILL is the same few short processes' work, and the
// script's end.
constexpr qint64 kAfterKillMarkMs = 5000;

// When the stubborn test noted its first SIGTERM, in ms since the epoch;
// -1 where it noted none.
qint64 firstTermAtMs(const ScriptRun &run)
{
    const QByteArray first = readFile(run.calls() + QStringLiteral(".term")).split('\n').first();
    bool ok = false;
    const double seconds = first.startsWith("TERM ") ? first.mid(5).toDouble(&ok) : 0;
    return ok ? qint64(seconds * 1000) : -1;
}

// Whether a run signalled at signalledAtMs and over at overAtMs (ms since
// the epoch) ended as promised: nothing where it did, else what came late.
QString endedLate(const ScriptRun &run, bool stubborn, qint64 signalledAtMs, qint64 overAtMs)
{
    qInfo("the run was over %lld ms after the signal", overAtMs - signalledAtMs);
    if (!stubborn) {
        if (overAtMs - signalledAtMs < kKillMarkMs)
            return {};
        return QStringLiteral("over %1 ms after the signal, where nothing ignores SIGTERM").arg(overAtMs - signalledAtMs);
    }
    // The test had SIGTERM at once and went on: SIGKILL ended it.
    const qint64 termAtMs = firstTermAtMs(run);
    if (termAtMs < 0)
        return QStringLiteral("the test had no SIGTERM");
    qInfo("the test had SIGTERM %lld ms after the signal, the run was over %lld ms after that",
          termAtMs - signalledAtMs, overAtMs - termAtMs);
    if (termAtMs - signalledAtMs >= kKillMarkMs)
        return QStringLiteral("the test had SIGTERM %1 ms after the signal").arg(termAtMs - signalledAtMs);
    if (overAtMs - termAtMs > kKillMarkMs + kAfterKillMarkMs)
        return QStringLiteral("over %1 ms after the test's SIGTERM").arg(overAtMs - termAtMs);
    return {};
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
    void aGroupsNumberTakenAgainIsLeft_data();
    void aGroupsNumberTakenAgainIsLeft();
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
    const qint64 signalledAtMs = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(::kill(toGroup ? -pid : pid, SIGINT), 0);

    QVERIFY(LUMTAR_WAIT_FINISHED(run.process()));
    const qint64 overAtMs = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 130);
    QCOMPARE(QString::fromUtf8(readFile(run.calls())), QString::fromUtf8(before));
    const QString left = leftRunning(run.mark());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running: ") + left));
    const QString late = endedLate(run, stopIn == QLatin1String("stubborn"), signalledAtMs, overAtMs);
    QVERIFY2(late.isEmpty(), qPrintable(late));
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
    const qint64 signalledAtMs = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(::kill(toGroup ? -pid : pid, SIGKILL), 0);

    QVERIFY(LUMTAR_WAIT_FINISHED(run.process()));
    QCOMPARE(run.process().exitStatus(), QProcess::CrashExit);
    QVERIFY2(EventWait::until([&] { return leftRunning(run.mark()).isEmpty(); }, "what the run started to end", LUMTAR_EVENT_WAIT_HERE),
             qPrintable(QStringLiteral("left running: ") + leftRunning(run.mark())));
    const qint64 overAtMs = QDateTime::currentMSecsSinceEpoch();
    const QString late = endedLate(run, stopIn == QLatin1String("stubborn"), signalledAtMs, overAtMs);
    QVERIFY2(late.isEmpty(), qPrintable(late));
    QCOMPARE(QString::fromUtf8(readFile(run.calls())), QString::fromUtf8(before));
    QCOMPARE(tmp.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A step's process group outlives its first process; once none of it is
// left, an unrelated `setsid sleep` takes its number while the watcher is
// held (kTakeTheNumber). The watcher signals none of it: the script's end
// leaves it running, and so does the watcher's SIGKILL ten seconds after
// its SIGTERM where the script was killed.
void tst_RunTests::aGroupsNumberTakenAgainIsLeft_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("said");
    QTest::newRow("the script ends by itself") << "end" << "the script ended with 0\nthe sleep runs\n";
    QTest::newRow("SIGKILL to the script while the step's process goes on past SIGTERM") << "kill"
                                                                                            << "the sleep runs\n";
}

void tst_RunTests::aGroupsNumberTakenAgainIsLeft()
{
    QFETCH(QString, ending);
    QFETCH(QString, said);

    QProcess probe;
    probe.start(QStringLiteral("unshare"),
                ownPidNamespace() + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                               QStringLiteral("echo 300 >/proc/sys/kernel/ns_last_pid")});
    QVERIFY(LUMTAR_WAIT_FINISHED(probe));
    if (probe.error() == QProcess::FailedToStart)
        QSKIP("unshare is missing");
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("no PID namespace of its own with the next number chosen here: ")
                         + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed()));

    QTemporaryDir dir(QDir::homePath() + QStringLiteral("/number-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("one-step")), kOneStep));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("held-group")), kHeldGroup));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("take-the-number")), kTakeTheNumber));
    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral("unshare"),
                 ownPidNamespace() + QStringList{QStringLiteral("bash"), dir.filePath(QStringLiteral("take-the-number")),
                                                dir.path(), sourceDir() + QStringLiteral("/tools/steps.sh"), ending});
    QVERIFY(LUMTAR_WAIT_FINISHED(driver));
    QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(driver.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(driver.readAllStandardOutput()), said);
}

QTEST_GUILESS_MAIN(tst_RunTests)
#include "tst_runtests.moc"
