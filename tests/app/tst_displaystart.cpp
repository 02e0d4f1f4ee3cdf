// The program's start on what its user hands it for the display. An X
// authority file that gives its bytes only once (XAUTHORITY=<(cat file), a
// named pipe written once) holds the cookie the X server wants: the program
// comes up on that server, its window shows, and it quits through the
// normal path, its private copy of the file gone with it. An authority file
// that never ends (/dev/zero) with a later platform in the list: it comes
// up there and then burns no more processor time than a start alike whose
// X server refused it. A platform list of separators and spaces alone names
// no platform, and the one line it ends with says so. A framebuffer it can
// only read, or the display card QT_QPA_FB_DRM draws on where there is
// none, is passed over for the next platform, and the log names the device
// and why.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include "support/EventWait.h"
#include "support/NoAccessOverride.h"
#include "support/ProcessWait.h"
#include "support/ProgramRun.h"
#include "support/XDesktop.h"
#include "support/XvfbServer.h"

namespace {

// The program with no display of the test's: each test hands it its own.
// What it says on standard error is read apart from its output.
struct RunGivenNoDisplay : ProgramRun
{
    RunGivenNoDisplay()
        : ProgramRun(Display::NoneGiven, QProcess::SeparateChannels)
    {
    }
};

// The processor time a process took so far, user and system, in ms.
qint64 processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the command's name in parentheses: utime and stime are the
    // 12th and 13th fields.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000 / ::sysconf(_SC_CLK_TCK);
}

// The private copies of an authority file in the program's runtime folder.
QStringList authorityCopies(ProgramRun &run)
{
    QStringList copies;
    const QDir runtime(run.home().runtimeDir());
    for (const QString &folder : runtime.entryList({QStringLiteral("lumtar-authority-*")}, QDir::Dirs | QDir::Hidden))
        copies << runtime.filePath(folder + QStringLiteral("/Xauthority"));
    return copies;
}

} // namespace

class tst_DisplayStart : public QObject
{
    Q_OBJECT

private slots:
    void startsWithAnAuthorityFileReadOnce_data();
    void startsWithAnAuthorityFileReadOnce();
    void endlessAuthorityFileBurnsNoTime();
    void saysTheListNamesNoPlatform_data();
    void saysTheListNamesNoPlatform();
    void passesOverALinuxFbItCannotDrawOn_data();
    void passesOverALinuxFbItCannotDrawOn();
};

void tst_DisplayStart::startsWithAnAuthorityFileReadOnce_data()
{
    // "pipe": XAUTHORITY=<(cat file) as a shell hands it on; "fifo": a named
    // pipe a program writes the file to once.
    QTest::addColumn<QString>("kind");
    QTest::newRow("XAUTHORITY=<(cat file)") << "pipe";
    QTest::newRow("a named pipe written once") << "fifo";
}

void tst_DisplayStart::startsWithAnAuthorityFileReadOnce()
{
    QFETCH(QString, kind);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    RunGivenNoDisplay run;
    const QString serverFile = run.home().path() + QStringLiteral("/server-authority");
    XvfbServer server(QSize(1024, 768));
    server.setAuthorityFile(serverFile);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    run.set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.set(QStringLiteral("DISPLAY"), server.displayName());

    QProcess writer;
    if (kind == QLatin1String("pipe")) {
        // The shell hands the program the reading end of a pipe that cat
        // writes the file to and closes.
        QVERIFY(run.start({QStringLiteral("-c"), QStringLiteral("exec env XAUTHORITY=<(cat \"$1\") \"$0\""),
                           ProgramRun::programPath(), serverFile},
                          QStringLiteral("/bin/bash")));
    } else {
        const QString fifo = run.home().path() + QStringLiteral("/authority-fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        writer.start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("cat \"$1\" > \"$2\""), QStringLiteral("sh"), serverFile,
                      fifo});
        QVERIFY(LUMTAR_WAIT_STARTED(writer));
        run.set(QStringLiteral("XAUTHORITY"), fifo);
        QVERIFY(run.start());
    }
    QProcess &app = run.process();
    QVERIFY2(run.comesUp(), app.readAllStandardError().right(3000).constData());
    // Qt's connection is open: its window shows on the server.
    const XDesktop::XDisplay display(server.displayName(), serverFile);
    QVERIFY2(!programWindowOn(app, display, LUMTAR_EVENT_WAIT_HERE).id.isEmpty(),
             run.logText().right(3000).constData());
    // Its connections read the check's private copy of the file.
    const QStringList copies = authorityCopies(run);
    QCOMPARE(copies.size(), 1);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(copies.first()).constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    QCOMPARE(int(status.st_mode & 07777), 0600);
    QFile held(copies.first());
    QFile given(serverFile);
    QVERIFY(held.open(QIODevice::ReadOnly) && given.open(QIODevice::ReadOnly));
    QCOMPARE(held.readAll(), given.readAll());

    endsOnSigterm(run);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.logText().count("*** App Exit (Normal) ***"), 1);
    QVERIFY2(authorityCopies(run).isEmpty(), qPrintable(authorityCopies(run).join(QLatin1Char(' '))));
}

// Two starts side by side with QT_QPA_PLATFORM=xcb;offscreen on an X server
// that wants a cookie: one with /dev/zero as the authority file, the other
// (the control) with a file that holds no cookie, which the server refuses.
// Both come up on offscreen, each saying why not on X; then, over the same
// few seconds, the first takes no more processor time than the control
// with half that time as room. One that read /dev/zero for good would keep
// a core busy through them.
void tst_DisplayStart::endlessAuthorityFileBurnsNoTime()
{
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    RunGivenNoDisplay endless;
    RunGivenNoDisplay control;
    XvfbServer server(QSize(320, 200));
    server.setAuthorityFile(control.home().path() + QStringLiteral("/server-authority"));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QString noCookie = control.home().path() + QStringLiteral("/no-cookie");
    QFile empty(noCookie);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (ProgramRun *run : {&endless, &control}) {
        run->set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb;offscreen"));
        run->set(QStringLiteral("DISPLAY"), server.displayName());
        run->set(QStringLiteral("XAUTHORITY"), run == &endless ? QStringLiteral("/dev/zero") : noCookie);
        QVERIFY(run->start());
    }
    for (ProgramRun *run : {&endless, &control})
        QVERIFY2(run->comesUp(), run->process().readAllStandardError().right(3000).constData());
    const QByteArray passedOver = "Starting on offscreen: the X display \"" + server.displayName().toLatin1() + '"';
    QVERIFY2(endless.logText().contains(passedOver + " cannot be opened: its authority file \"/dev/zero\" goes on"
                                                     " past 1 MiB, which no authority file does"),
             endless.logText().right(3000).constData());
    QVERIFY2(control.logText().contains(passedOver + " refused the connection"),
             control.logText().right(3000).constData());

    constexpr int kWindowMs = 8000;
    const qint64 endlessPid = endless.process().processId();
    const qint64 controlPid = control.process().processId();
    const qint64 endlessBefore = processorMs(endlessPid);
    const qint64 controlBefore = processorMs(controlPid);
    QVERIFY(endlessBefore >= 0 && controlBefore >= 0);
    // A measure over a span of time, not a wait for an event.
    QTest::qWait(kWindowMs);
    const qint64 endlessTook = processorMs(endlessPid) - endlessBefore;
    const qint64 controlTook = processorMs(controlPid) - controlBefore;
    const QString took = QStringLiteral("over %1 ms the start with /dev/zero took %2 ms of processor time, the"
                                        " control %3 ms")
                             .arg(kWindowMs)
                             .arg(endlessTook)
                             .arg(controlTook);
    qInfo().noquote() << took;
    QVERIFY2(endlessTook <= controlTook + kWindowMs / 2, qPrintable(took));
    for (ProgramRun *run : {&endless, &control}) {
        endsOnSigterm(*run);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_DisplayStart::saysTheListNamesNoPlatform_data()
{
    // QT_QPA_PLATFORM, or the value of -platform where it is given.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("platformArgument");
    QTest::addColumn<QString>("says");
    QTest::newRow("QT_QPA_PLATFORM=';'") << ";" << QString() << "QT_QPA_PLATFORM names no platform: \";\"";
    QTest::newRow("QT_QPA_PLATFORM=' '") << " " << QString() << "QT_QPA_PLATFORM names no platform: \" \"";
    QTest::newRow("-platform ' ; '") << "xcb" << " ; " << "-platform names no platform: \" ; \"";
}

// Qt would look for a plugin of no name and end the program with abort():
// the program ends with status 1 and one line that says the list names no
// platform and which are installed, also in its log; no crash report.
void tst_DisplayStart::saysTheListNamesNoPlatform()
{
    QFETCH(QString, platform);
    QFETCH(QString, platformArgument);
    QFETCH(QString, says);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    RunGivenNoDisplay run;
    run.set(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QStringList arguments;
    if (!platformArgument.isEmpty())
        arguments << QStringLiteral("-platform") << platformArgument;
    QVERIFY(run.start(arguments));
    QProcess &app = run.process();
    QVERIFY(LUMTAR_WAIT_FINISHED(app));
    const QByteArray err = app.readAllStandardError();
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(app.exitCode() == 1, err.constData());
    const QList<QByteArray> lines = err.trimmed().split('\n');
    QVERIFY2(lines.size() == 1, err.constData());
    const QString line = QString::fromLocal8Bit(lines.first());
    QVERIFY2(line.startsWith(QLatin1String("Cannot start: no display to open its window on (")), err.constData());
    QVERIFY2(line.contains(says), err.constData());
    QVERIFY2(line.contains(QLatin1String("The platforms installed here are ")), err.constData());
    QVERIFY(run.logText().contains(lines.first()));
    leavesNoCrashReport(run);
}

void tst_DisplayStart::passesOverALinuxFbItCannotDrawOn_data()
{
    // QT_QPA_PLATFORM, "%1" for a file of mode 0444 in the home; whether
    // QT_QPA_FB_DRM is set; what the log says after "Starting on xcb: ".
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("drm");
    QTest::addColumn<QString>("says");
    QTest::newRow("a framebuffer it can only read")
        << "linuxfb:fb=%1;xcb" << false
        << "linuxfb cannot open the framebuffer \"%1\" for writing: Permission denied";
    QTest::newRow("QT_QPA_FB_DRM=1 and no display card")
        << "linuxfb;xcb" << true
        << "linuxfb cannot open the display card \"/dev/dri/card0\": No such file or directory";
}

// Qt would open the device and, unable to draw on it, end the program with
// abort() at its first window: the program comes up on the X server named
// next, and logs why not on linuxfb. Held to the mode bits even as root.
void tst_DisplayStart::passesOverALinuxFbItCannotDrawOn()
{
    QFETCH(QString, platform);
    QFETCH(bool, drm);
    QFETCH(QString, says);
    QVERIFY2(QFile::exists(ProgramRun::programPath()), "build the program first");
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    if (drm && QFile::exists(QStringLiteral("/dev/dri/card0")))
        QSKIP("this machine has a display card");
    RunGivenNoDisplay run;
    const QString readable = run.home().path() + QStringLiteral("/fb-readable");
    QFile file(readable);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no framebuffer") > 0);
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(readable).constData(), 0444), 0);
    XvfbServer server(QSize(640, 480));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    run.set(QStringLiteral("QT_QPA_PLATFORM"), platform.arg(readable));
    run.set(QStringLiteral("DISPLAY"), server.displayName());
    if (drm)
        run.set(QStringLiteral("QT_QPA_FB_DRM"), QStringLiteral("1"));
    // Root reads and writes past the mode bits: its program starts without
    // that power, as every other user's.
    if (NoAccessOverride::overridden())
        QVERIFY(run.start({QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), QStringLiteral("--"),
                           ProgramRun::programPath()},
                          QStringLiteral("/usr/bin/setpriv")));
    else
        QVERIFY(run.start());
    QVERIFY2(run.comesUp(), run.process().readAllStandardError().right(3000).constData());
    const QByteArray line = "Starting on xcb: " + says.arg(readable).toLocal8Bit();
    QVERIFY2(run.logText().contains(line), run.logText().right(3000).constData());
    QFile maps(QStringLiteral("/proc/%1/maps").arg(run.process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(maps.readAll().contains("platforms/libqxcb.so"));
    endsOnSigterm(run);
}

QTEST_GUILESS_MAIN(tst_DisplayStart)
#include "tst_displaystart.moc"
