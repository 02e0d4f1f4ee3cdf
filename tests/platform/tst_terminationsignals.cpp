// Termination signals reach the program as a Qt signal in its own thread;
// a second one while the first is handled ends the program.
#include "platform/TerminationSignalNotifier.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "support/EventWait.h"
#include "support/ProcessWait.h"

#include <csignal>

namespace {

// The one argument that makes main play the child instead of running the tests;
// secondSignalEndsAtOnce starts this same executable with it.
const char kChildFlag[] = "--second-signal-child";

} // namespace

class tst_TerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalReachesTheEventLoop_data();
    void signalReachesTheEventLoop();
    void secondSignalEndsAtOnce();
    void earlierActionsComeBack();
};

void tst_TerminationSignals::signalReachesTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
    QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
    QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP";
}

void tst_TerminationSignals::signalReachesTheEventLoop()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    TerminationSignalNotifier notifier;
    QVERIFY(notifier.isActive());
    QSignalSpy requested(&notifier, &TerminationSignalNotifier::sigTerminationRequested);
    // The signal is raised in this thread, but the notifier reports it as a Qt signal only once
    // events are processed, so the count is waited for rather than checked at once.
    std::raise(signal);
    LUMTAR_TRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested.first().first().toInt(), signal);
    QCOMPARE(TerminationSignalNotifier::signalName(signal), name);
}

void tst_TerminationSignals::secondSignalEndsAtOnce()
{
    // The child takes the first SIGTERM, does not quit, and gets a second.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kChildFlag)});
    QVERIFY(LUMTAR_WAIT_STARTED(child));
    // The child prints "ready" only after its notifier is in place; a SIGTERM sent before that
    // would meet the default action and end the child without the expected line.
    LUMTAR_TRY_VERIFY(child.canReadLine());
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    ::kill(pid_t(child.processId()), SIGTERM);
    LUMTAR_TRY_VERIFY(child.canReadLine());
    QCOMPARE(child.readLine().trimmed(), QByteArray("asked to end by SIGTERM"));
    ::kill(pid_t(child.processId()), SIGTERM);
    QVERIFY(LUMTAR_WAIT_FINISHED(child));
    // A crash exit with SIGTERM as the exit code shows that the second signal killed the child,
    // not a return from its event loop.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), int(SIGTERM));
}

void tst_TerminationSignals::earlierActionsComeBack()
{
    struct sigaction before = {};
    // A null new action only reads the current SIGHUP action, so this changes nothing.
    sigaction(SIGHUP, nullptr, &before);
    {
        TerminationSignalNotifier notifier;
        // One notifier at a time: a second one stays inactive.
        TerminationSignalNotifier second;
        QVERIFY(notifier.isActive());
        QVERIFY(!second.isActive());
    }
    struct sigaction after = {};
    sigaction(SIGHUP, nullptr, &after);
    // Only the handler is compared, not the mask or flags.
    QVERIFY(after.sa_handler == before.sa_handler);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kChildFlag) == 0) {
        TerminationSignalNotifier notifier;
        // stdout is flushed after each line: to the parent's pipe it is not line-buffered, and the
        // parent waits for whole lines.
        QObject::connect(&notifier, &TerminationSignalNotifier::sigTerminationRequested, [](int signal) {
            std::printf("asked to end by %s\n", qPrintable(TerminationSignalNotifier::signalName(signal)));
            std::fflush(stdout);
        });
        std::printf("ready\n");
        std::fflush(stdout);
        // The child never quits on its own, so only the second SIGTERM can end it.
        return app.exec();
    }
    tst_TerminationSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminationsignals.moc"
