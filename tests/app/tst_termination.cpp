// The program ended by SIGTERM, SIGINT or SIGHUP (logout, kill, Ctrl+C)
// with a keyboard open: it quits through its normal path, closing the
// keyboard and joining its I/O thread, and logs the normal exit once.
// Whatever Qt logs after main has returned still ends cleanly: no crash
// report, no crash notice at the next start.
#include <QtTest>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

#include "platform/CrashHandler.h"
#include "support/TempHome.h"

class tst_Termination : public QObject
{
    Q_OBJECT

private slots:
    void quitsThroughTheNormalPath_data();
    void quitsThroughTheNormalPath();
};

void tst_Termination::quitsThroughTheNormalPath_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    // An extra variable of the program's environment, "NAME=value".
    QTest::addColumn<QString>("extra");
    QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM" << QString();
    QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT" << QString();
    QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP" << QString();
    // Qt's plugin loader then logs from its own finaliser, after main.
    QTest::newRow("SIGTERM, plugin loading logged") << int(SIGTERM) << "SIGTERM" << "QT_DEBUG_PLUGINS=1";
}

void tst_Termination::quitsThroughTheNormalPath()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(QString, extra);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/lumtar");
    QVERIFY2(QFile::exists(program), "build the program first");

    TempHome home;
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("LUMTAR_SIMULATED_DEVICES"), QStringLiteral("LT108HE"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!extra.isEmpty())
        env.insert(extra.section(QLatin1Char('='), 0, 0), extra.section(QLatin1Char('='), 1));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(program, QStringList());
    QVERIFY(app.waitForStarted(30000));

    // The log shows when the keyboard is open.
    QFile log(home.dataHome() + QStringLiteral("/lumtar/logDir/")
              + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
    auto logText = [&log] {
        if (!log.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray text = log.readAll();
        log.close();
        return text;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Open device success; HidName: LT108HE"), 60000);

    ::kill(pid_t(app.processId()), signal);
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QByteArray text = logText();
    const int ended = text.indexOf("Ended by " + name.toLatin1());
    QVERIFY(ended > 0);
    QVERIFY(text.indexOf("*** App Exit (Normal) ***", ended) > ended);
    // Logged once, whichever part of the program ends it.
    QCOMPARE(text.count("*** App Exit (Normal) ***"), 1);
    QVERIFY(text.indexOf("MainHidInterFace::~MainHidInterFace()", ended) > ended);
    // No crash report, so the next start tells of no crash.
    const QString dumpDir = home.dataHome() + QStringLiteral("/lumtar/dump");
    QVERIFY2(QDir(dumpDir).entryList(QDir::Files).isEmpty(), qPrintable(dumpDir));
    QVERIFY(!CrashHandler::takePendingNotice(dumpDir));
}

QTEST_GUILESS_MAIN(tst_Termination)
#include "tst_termination.moc"
