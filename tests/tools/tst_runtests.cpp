// tools/run-tests.sh, the README's test command, and .ci/run, the CI entry
// around it, stopped by one Ctrl-C while CTest runs or while they build:
// each ends with 130, starts nothing more (no further test, no users'
// build) and leaves no process behind; also where SIGINT reaches the script
// alone, or where it was started with SIGINT ignored, as a script starts its
// background jobs.
//
// The real scripts run from the sources, with stand-ins of cmake, ctest and
// dpkg-query first on the PATH: cmake and ctest record their calls in a
// file, and the one the row stops in runs on until it is stopped, as Ninja
// (which ends with 1 on SIGINT, SIGTERM or SIGHUP) or as CTest (whose tests
// get SIGINT at its default, whatever CTest's own is, and which starts the
// next test when one ends). dpkg-query reports every package installed, so
// nothing is installed.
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
  sleep 600 &
  trap 'kill $!; exit 1' INT TERM HUP
  echo running >>"$STAND_IN_CALLS"
  wait $!
fi
)";

const char kCtest[] = R"(#!/bin/bash
echo "ctest $*" >>"$STAND_IN_CALLS"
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

} // namespace

class tst_RunTests : public QObject
{
    Q_OBJECT

private slots:
    void oneSigintEndsTheRun_data();
    void oneSigintEndsTheRun();
};

void tst_RunTests::oneSigintEndsTheRun_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("stopIn");        // "ctest" or "build"
    QTest::addColumn<bool>("toGroup");          // to the process group, as a terminal's Ctrl-C; else the script alone
    QTest::addColumn<bool>("startedIgnoring");  // started with SIGINT ignored
    QTest::newRow("run-tests.sh, Ctrl-C while CTest runs") << "tools/run-tests.sh" << "ctest" << true << false;
    QTest::newRow("run-tests.sh, Ctrl-C while CTest runs, started ignoring it")
        << "tools/run-tests.sh" << "ctest" << true << true;
    QTest::newRow("run-tests.sh, SIGINT to it alone while CTest runs") << "tools/run-tests.sh" << "ctest" << false << false;
    QTest::newRow("run-tests.sh, Ctrl-C while it builds") << "tools/run-tests.sh" << "build" << true << false;
    QTest::newRow(".ci/run, Ctrl-C while CTest runs") << ".ci/run" << "ctest" << true << false;
    QTest::newRow(".ci/run, SIGINT to it alone while CTest runs") << ".ci/run" << "ctest" << false << false;
}

void tst_RunTests::oneSigintEndsTheRun()
{
    QFETCH(QString, script);
    QFETCH(QString, stopIn);
    QFETCH(bool, toGroup);
    QFETCH(bool, startedIgnoring);

    QTemporaryDir dir(QDir::homePath() + QStringLiteral("/run-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(writeFile(bin + QStringLiteral("/cmake"), kCmake));
    QVERIFY(writeFile(bin + QStringLiteral("/ctest"), kCtest));
    QVERIFY(writeFile(bin + QStringLiteral("/dpkg-query"), kDpkgQuery));
    for (const char *build : {"tests", "users"})
        QVERIFY(QDir().mkpath(dir.filePath(QLatin1String(build))));
    const QString calls = dir.filePath(QStringLiteral("calls"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SUDO_USER"));
    env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("STAND_IN_CALLS"), calls);
    env.insert(QStringLiteral("STAND_IN_STOP"), stopIn);
    env.insert(QStringLiteral("LUMTAR_TEST_BUILD_DIR"), dir.filePath(QStringLiteral("tests")));
    env.insert(QStringLiteral("LUMTAR_USERS_TEST_BUILD_DIR"), dir.filePath(QStringLiteral("users")));
    const QByteArray mark = "STAND_IN_CALLS=" + QFile::encodeName(calls);

    // In a session of its own, so that SIGINT to its group reaches the run
    // alone, as a terminal's Ctrl-C does.
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("setsid"),
              {QStringLiteral("env"),
               startedIgnoring ? QStringLiteral("--ignore-signal=INT") : QStringLiteral("--default-signal=INT"),
               QStringLiteral("bash"), sourceDir() + QLatin1Char('/') + script, QStringLiteral("-R"),
               QStringLiteral("app_")});
    const auto cleanup = qScopeGuard([&] {
        for (pid_t pid : processesWith(mark))
            ::kill(pid, SIGKILL);
        run.kill();
        run.waitForFinished();
    });
    QVERIFY(LUMTAR_WAIT_STARTED(run));
    const pid_t pid = pid_t(run.processId());

    QVERIFY(EventWait::until([&] { return readFile(calls).endsWith("running\n") || run.state() != QProcess::Running; },
                             "the stand-in to run", LUMTAR_EVENT_WAIT_HERE));
    const QByteArray before = readFile(calls);
    QVERIFY2(before.endsWith("running\n"), before.constData());
    if (stopIn == QLatin1String("ctest")) {
        // Both builds made, the first CTest run started.
        QCOMPARE(before.count("cmake --build"), 2);
        QCOMPARE(before.count("\nctest "), 1);
    }
    QCOMPARE(::kill(toGroup ? -pid : pid, SIGINT), 0);

    QVERIFY(LUMTAR_WAIT_FINISHED(run));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 130);
    QCOMPARE(QString::fromUtf8(readFile(calls)), QString::fromUtf8(before));
    const QList<pid_t> left = processesWith(mark);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left running: %1 process(es), the first %2")
                                            .arg(left.size())
                                            .arg(left.isEmpty() ? 0 : left.first())));
}

QTEST_GUILESS_MAIN(tst_RunTests)
#include "tst_runtests.moc"
