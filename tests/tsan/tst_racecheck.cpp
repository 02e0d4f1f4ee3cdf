// The race check finds a race between a thread of ours and the GUI thread,
// and tells both lines: the planted races of tsan_plantedrace, run with the
// tests' ThreadSanitizer options (its suppressions and halt on the first
// report). A hand-over both sides tell stays quiet, with the slot object of a
// lambda the thread queues; a write after it is reported, with the lines of
// the write and of the read, also where the read is a copy Qt Core makes for
// our code (the line is then that of our call) or the body of a lambda the
// thread queued before the write, where the read is our copy constructor of
// a queued signal's argument, which Qt Core calls, where the write is the
// destructor of a lambda's capture, which Qt Core calls as it drops the
// lambda's connection, where the read goes through a stale pointer into
// a block Qt Core allocated again (the write's line is then that of our
// call), be it in a QWaitCondition's constructor or in that of a queued
// call's event, and where a slot connected directly copies what the signal
// passes by reference (the copy, in a template of Qt's headers, is the read's
// top frame; its line is then that of the emitting call). A race in the X
// display check's probe thread while the check captures standard error is
// reported too (tsan_capturedrace): the report reaches the real standard
// error as ThreadSanitizer ends the program.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The program with races planted for the check, and its source.
struct Planted
{
    QString program;
    QString source;
};

Planted plantedIn(const QString &program)
{
    if (program == QLatin1String("captured"))
        return {QStringLiteral(LUMTAR_CAPTURED_RACE), QStringLiteral(LUMTAR_CAPTURED_RACE_SOURCE)};
    return {QStringLiteral(LUMTAR_PLANTED_RACE), QStringLiteral(LUMTAR_PLANTED_RACE_SOURCE)};
}

// The line of source that carries `marker`, or 0.
int markedLine(const QString &source, const QString &marker)
{
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int number = 0;
    while (!f.atEnd()) {
        ++number;
        if (QString::fromUtf8(f.readLine()).contains(marker))
            return number;
    }
    return 0;
}

} // namespace

class tst_RaceCheck : public QObject
{
    Q_OBJECT

private slots:
    void plantedRaces_data();
    void plantedRaces();
};

void tst_RaceCheck::plantedRaces_data()
{
    // "planted" (tsan_plantedrace) or "captured" (tsan_capturedrace).
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("race");
    // Where each access's line is in its stack: on top, or below Qt's frames.
    QTest::addColumn<bool>("writeOnTop");
    QTest::addColumn<bool>("readOnTop");
    // A frame the report shows (the Qt function that allocated the block
    // again, the copy on top of the read's stack), or nothing to check.
    QTest::addColumn<QString>("shows");

    const QString none;
    const QString planted = QStringLiteral("planted");
    QTest::newRow("hand-over told") << planted << QStringLiteral("told") << false << false << false << none;
    QTest::newRow("write after the hand-over") << planted << QStringLiteral("late") << true << true << true << none;
    QTest::newRow("write after the hand-over, copied by Qt Core")
        << planted << QStringLiteral("copied") << true << true << false << none;
    QTest::newRow("write after queueing a lambda that reads it")
        << planted << QStringLiteral("queued") << true << true << true << none;
    QTest::newRow("write while Qt Core copies a queued signal's argument")
        << planted << QStringLiteral("created") << true << true << true << none;
    QTest::newRow("write by a lambda's capture as Qt Core drops it")
        << planted << QStringLiteral("orphaned") << true << true << true << none;
    QTest::newRow("read through a stale pointer into a block Qt Core allocated again")
        << planted << QStringLiteral("reused") << true << false << true << none;
    QTest::newRow("read through a stale pointer into a block a QWaitCondition allocated again")
        << planted << QStringLiteral("reusedByCondition") << true << false << true
        << QStringLiteral(" QWaitCondition::QWaitCondition(");
    QTest::newRow("read through a stale pointer into a block a queued call's event allocated again")
        << planted << QStringLiteral("reusedByEvent") << true << false << true
        << QStringLiteral(" QMetaCallEvent::QMetaCallEvent(");
    QTest::newRow("a slot connected directly copies what the signal passes by reference")
        << planted << QStringLiteral("direct") << true << true << false
        << QStringLiteral("#0 QtPrivate::FunctorCall<");
    QTest::newRow("in the display check's probe, told")
        << QStringLiteral("captured") << QStringLiteral("told") << false << false << false << none;
    QTest::newRow("in the display check's probe while standard error is captured")
        << QStringLiteral("captured") << QStringLiteral("raced") << true << true << true << none;
}

void tst_RaceCheck::plantedRaces()
{
    QFETCH(QString, program);
    QFETCH(QString, function);
    QFETCH(bool, race);
    QFETCH(bool, writeOnTop);
    QFETCH(bool, readOnTop);
    QFETCH(QString, shows);

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    const Planted planted = plantedIn(program);
    p.start(planted.program, {function});
    QVERIFY(p.waitForStarted());
    QVERIFY2(p.waitForFinished(300000), "the planted race did not end");
    const QString output = QString::fromLocal8Bit(p.readAll());

    if (!race) {
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("ThreadSanitizer")), qPrintable(output));
        return;
    }
    QVERIFY2(p.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("WARNING: ThreadSanitizer: data race")), qPrintable(output));
    // Each access of the race by file and line: at the top of its stack, or
    // in the frame of our code that asked Qt Core for it.
    for (const QString &access : {QStringLiteral("write"), QStringLiteral("read")}) {
        const QString marker = program == QLatin1String("captured") ? program : function;
        const int line = markedLine(planted.source, QStringLiteral("// planted: %1 %2").arg(marker, access));
        QVERIFY(line > 0);
        const bool onTop = access == QLatin1String("read") ? readOnTop : writeOnTop;
        const QString frame = onTop ? QStringLiteral("#0 ") : QStringLiteral("#\\d+ ");
        const QString file = QRegularExpression::escape(QFileInfo(planted.source).fileName());
        const QRegularExpression at(frame + QStringLiteral("[^\\n]*/tests/tsan/%1:%2:").arg(file).arg(line));
        QVERIFY2(output.contains(at), qPrintable(QStringLiteral("no %1 at line %2:\n").arg(access).arg(line) + output));
    }
    if (!shows.isEmpty())
        QVERIFY2(output.contains(shows), qPrintable(QStringLiteral("no frame%1:\n").arg(shows) + output));
}

QTEST_GUILESS_MAIN(tst_RaceCheck)
#include "tst_racecheck.moc"
