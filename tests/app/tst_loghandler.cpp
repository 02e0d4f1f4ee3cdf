// The daily log: line format, the split by day, the seven-day clean-up, and
// lines from many threads at once.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "app/LogHandler.h"
#include "support/ProcessWait.h"
#include "support/ProgramLog.h"
#include "support/TempHome.h"

namespace {

// The flag that main looks for. A copy of this test started with it, and a folder after it, logs
// one fatal message into that folder and aborts instead of running the tests.
const char kFatalChildFlag[] = "--fatal-child";

// Reads a log file as CR LF lines. A file that is missing or can't be opened gives an empty list.
// An empty file, or one whose last line has no CR LF, gives a single marker line, so a broken
// ending fails any comparison.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("<missing CR LF at the end>")};
    // For "a\r\nb\r\n" the split gives "a", "b" and a trailing empty piece, which the next line
    // drops.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

} // namespace

class tst_LogHandler : public QObject
{
    Q_OBJECT

private slots:
    void lineFormat();
    void everyLevelIsWritten();
    void levelNames_data();
    void levelNames();
    void fatalMessageIsWrittenBeforeTheEnd();
    void linesSplitByDay();
    void oldLogsRemoved_data();
    void oldLogsRemoved();
    void firstRunCreatesTheFolderAndLogs();
    void concurrentLinesNeverInterleave();
};

void tst_LogHandler::lineFormat()
{
    const QDateTime at(QDate(2024, 7, 23), QTime(8, 5, 9));
    QMessageLogContext context;
    QCOMPARE(LogHandler::formatLine(context, QStringLiteral("Größe ✓"), at),
             QStringLiteral("[Debug]-[flie:    line:0    datetime:2024-07-23 08:05:09]--------------------- Größe ✓"));
    QCOMPARE(QFileInfo(LogHandler::logFilePath(QStringLiteral("/x"), at)).fileName(), QStringLiteral("2024-07-23.log"));
}

// The handler is active only between installing it and restoring the previous one. The log folder
// is cleared before the file is read. Five lines are expected: one for each of the four levels,
// and Qt's failed-connect message, which arrives at Warning level.
void tst_LogHandler::everyLevelIsWritten()
{
    QTemporaryDir dir;
    LogHandler::setLogDir(dir.path());
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    qDebug() << "kept";
    qInfo() << "an info";
    qWarning() << "a warning";
    qCritical() << "a critical";
    // One of Qt's own warnings.
    QObject::connect(nullptr, SIGNAL(nothing()), nullptr, SLOT(nothing()));
    qInstallMessageHandler(previous);
    LogHandler::setLogDir(QString());

    const QStringList lines = readLines(LogHandler::logFilePath(dir.path(), QDateTime::currentDateTime()));
    QCOMPARE(lines.size(), 5);
    const QStringList levels{"Debug", "Info", "Warning", "Critical", "Warning"};
    const QStringList texts{"kept", "an info", "a warning", "a critical", "QObject::connect: Cannot connect"};
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith("[" + levels.at(i) + "]-[flie:"), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).contains("--------------------- " + texts.at(i)), qPrintable(lines.at(i)));
    }
    QVERIFY(lines.first().startsWith(QLatin1String("[Debug]-[flie:    line:0    datetime:")));
    QVERIFY(lines.first().endsWith(QLatin1String("--------------------- kept")));
}

// qFatal ends the process, so the message is sent from a child copy of this executable (see main).
// The ASan options keep the sanitizer from taking over the abort or adding a leak report, so the
// child ends as a crash and its standard error begins with the message.
void tst_LogHandler::fatalMessageIsWrittenBeforeTheEnd()
{
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0:detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kFatalChildFlag), dir.path()});
    QVERIFY(LUMTAR_WAIT_FINISHED(child));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList lines = readLines(LogHandler::logFilePath(dir.path(), QDateTime::currentDateTime()));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("[Fatal]-[flie:")), qPrintable(lines.first()));
    QVERIFY(lines.first().endsWith(QLatin1String("--------------------- the end 42")));
    // Told where the program was started as well, not only in the log.
    const QByteArray err = child.readAllStandardError();
    QVERIFY2(err.startsWith("the end 42\n"), err.constData());
}

// Each row pairs a level with the name that formatLine puts between the first brackets.
void tst_LogHandler::levelNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    QTest::newRow("warning") << int(QtWarningMsg) << "Warning";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
    QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal";
}

void tst_LogHandler::levelNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QDateTime at(QDate(2024, 7, 23), QTime(8, 5, 9));
    QCOMPARE(LogHandler::formatLine(QMessageLogContext(), QStringLiteral("x"), at, QtMsgType(type)),
             QStringLiteral("[%1]-[flie:    line:0    datetime:2024-07-23 08:05:09]--------------------- x").arg(name));
}

// The two times are one second apart, across midnight and the new year. Each line goes to the file
// of its own date, and appendLine reports success for both.
void tst_LogHandler::linesSplitByDay()
{
    QTemporaryDir dir;
    const QDateTime beforeMidnight(QDate(2025, 12, 31), QTime(23, 59, 59));
    const QDateTime afterMidnight(QDate(2026, 1, 1), QTime(0, 0, 0));
    QVERIFY(LogHandler::appendLine(dir.path(), beforeMidnight, QStringLiteral("old year")));
    QVERIFY(LogHandler::appendLine(dir.path(), afterMidnight, QStringLiteral("new year")));
    QCOMPARE(readLines(dir.filePath(QStringLiteral("2025-12-31.log"))), QStringList{QStringLiteral("old year")});
    QCOMPARE(readLines(dir.filePath(QStringLiteral("2026-01-01.log"))), QStringList{QStringLiteral("new year")});
    // What the tests read of the program's log keeps a run that went on past
    // midnight whole, in order.
    QCOMPARE(ProgramLog::text(dir.path()), QByteArray("old year\r\nnew year\r\n"));
}

// The file is always named 2020-01-01.log but is created just now. So a name years old still stays
// at six days, which means age is judged by the file itself and not by its name. Files seven days
// less a minute old are kept; files eight days old are removed.
void tst_LogHandler::oldLogsRemoved_data()
{
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<bool>("removed");
    QTest::newRow("six days old stays") << 6 << false;
    QTest::newRow("seven days less a minute stays") << 7 << false;
    QTest::newRow("eight days old goes") << 8 << true;
}

void tst_LogHandler::oldLogsRemoved()
{
    QFETCH(int, daysLater);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("2020-01-01.log"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("keep")));

    // The file is born now: look at it from the future instead of ageing it.
    QDateTime now = QDateTime::currentDateTime().addDays(daysLater);
    // A plain seven days would sit on the limit. One minute less keeps this row clearly on the
    // kept side.
    if (daysLater == 7)
        now = now.addSecs(-60);
    // removeOldLogs returns how many files it removed. The "keep" folder beside the log must
    // outlast the clean-up.
    QCOMPARE(LogHandler::removeOldLogs(dir.path(), now), removed ? 1 : 0);
    QCOMPARE(QFile::exists(log), !removed);
    QVERIFY(QDir(dir.filePath(QStringLiteral("keep"))).exists());
}

// TempHome gives a fresh data home. cleanLogDir makes <data home>/freshapp/logDir and makes it the
// log folder, reported with native separators. One debug line then gives exactly one line in
// today's file there.
void tst_LogHandler::firstRunCreatesTheFolderAndLogs()
{
    TempHome home;
    cleanLogDir(QStringLiteral("freshapp"));
    const QString dir = home.dataHome() + QStringLiteral("/freshapp/logDir");
    QVERIFY(QDir(dir).exists());
    QCOMPARE(LogHandler::logDir(), QDir::toNativeSeparators(dir));

    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    qDebug() << "first run";
    qInstallMessageHandler(previous);
    LogHandler::setLogDir(QString());
    QCOMPARE(readLines(LogHandler::logFilePath(dir, QDateTime::currentDateTime())).size(), 1);
}

// Eight threads each write 200 lines, so 1600 lines are expected. Each line carries 300 copies of
// its thread's letter, 'a' + t, which makes a torn or mixed line easy to catch.
void tst_LogHandler::concurrentLinesNeverInterleave()
{
    QTemporaryDir dir;
    LogHandler::setLogDir(dir.path());
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);

    constexpr int threads = 8;
    constexpr int perThread = 200;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([t] {
            const QString filler(300, QLatin1Char('a' + t));
            for (int i = 0; i < perThread; ++i)
                qDebug().noquote() << QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(filler);
        });
        workers.last()->start();
    }
    // Every worker is joined before the handler is restored and the folder cleared, so no thread
    // still logs into the temporary folder.
    for (QThread *worker : workers) {
        worker->wait();
        delete worker;
    }
    qInstallMessageHandler(previous);
    LogHandler::setLogDir(QString());

    const QStringList lines = readLines(LogHandler::logFilePath(dir.path(), QDateTime::currentDateTime()));
    QCOMPARE(lines.size(), threads * perThread);
    // The pattern matches a whole line: the fixed prefix, a 19-character date and time, the thread
    // digit, then one letter followed by 299 more of the same letter.
    static const QRegularExpression whole(QStringLiteral(
        "^\\[Debug\\]-\\[flie:    line:0    datetime:[-0-9: ]{19}\\]--------------------- thread (\\d) line \\d+ ([a-h])\\2{299}$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(120)));
        // The letter must belong to the thread named in the line. For example, "thread 3" must
        // carry 'd', since 'd' - 'a' = 3.
        QCOMPARE(match.captured(2).at(0).toLatin1() - 'a', match.captured(1).toInt());
    }
}

int main(int argc, char **argv)
{
    // The child branch needs exactly the flag and a folder (argc 3). It runs before any
    // QCoreApplication exists, and qFatal does not return, so it never reaches the tests.
    if (argc == 3 && qstrcmp(argv[1], kFatalChildFlag) == 0) {
        LogHandler::setLogDir(QString::fromLocal8Bit(argv[2]));
        qInstallMessageHandler(logMessageHandler);
        qFatal("the end %d", 42);
    }
    QCoreApplication app(argc, argv);
    tst_LogHandler test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_loghandler.moc"
