// tests/support/own-home.sh, through which CTest starts every test, as CTest
// meets it: a test that dies of a signal is reported as a crash, a test ended
// at its time limit leaves no home behind once the next run has started, and
// the home of a test still running is never taken from it.
//
// Each case writes a tiny CTest project (its CTestTestfile.cmake alone) and
// runs ctest on it, with the homes made in a temporary folder of the case's
// own, so only its own homes are listed and swept.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "support/EventWait.h"
#include "support/ProcessWait.h"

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

    // ctest's output, or why there is none.
    QString run() const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(LUMTAR_CTEST_COMMAND), QStringList());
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

// The homes in `folder`: every folder in it.
QSet<QString> homesIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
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

private:
    QTemporaryDir m_homes{QDir::homePath() + QStringLiteral("/homes-XXXXXX")};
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

    InnerProject other(m_homes.path());
    QVERIFY(other.write({{QStringLiteral("other"), {QStringLiteral("test"), QStringLiteral("-d"), runningHome}}}));
    QString output = other.run();
    QVERIFY2(resultLine(output, QStringLiteral("other")).contains(QStringLiteral("Passed")), qPrintable(output));
    QVERIFY(QFileInfo(runningHome).isDir());

    // Ended, its home goes at the next start.
    running.kill();
    QVERIFY(LUMTAR_WAIT_FINISHED(running));
    QVERIFY(other.write({{QStringLiteral("other"), {QStringLiteral("test"), QStringLiteral("!"), QStringLiteral("-e"), runningHome}}}));
    output = other.run();
    QVERIFY2(resultLine(output, QStringLiteral("other")).contains(QStringLiteral("Passed")), qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_OwnHome)
#include "tst_ownhome.moc"
