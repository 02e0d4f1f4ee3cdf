// The program started from a test: in a home of its own, over a simulated
// LT108HE, killed if it still runs when the run goes (a test that failed).
// Its log and its crash reports are read from that home.
#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/TempHome.h"
#include "support/XDesktop.h"

class ProgramRun
{
public:
    // The line its log has once its keyboard is open: the program is up.
    static constexpr char DeviceOpenLine[] = "Open device success; HidName: LT108HE";

    // Offscreen, or with no display of the test's: every display and
    // desktop session variable removed and no session bus, for a test that
    // hands it its display itself.
    enum class Display { Offscreen, NoneGiven };

    explicit ProgramRun(Display display = Display::Offscreen,
                        QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // The program built beside the test.
    static QString programPath();

    TempHome &home() { return m_home; }
    QProcess &process() { return m_app; }
    void set(const QString &name, const QString &value);
    bool start(const QStringList &arguments = QStringList(), const QString &program = programPath());
    QByteArray logText() const;
    QString dumpDir() const;
    QString userConfigDir() const;
    // Until it came up (its keyboard opened) or ended; whether it came up.
    bool comesUp();

private:
    TempHome m_home;
    QProcess m_app;
};

// It left no crash report, so its next start tells of no crash.
void leavesNoCrashReport(const ProgramRun &run);
// Asked to end by SIGTERM, the running program ends through the normal
// path, with status 0 and no crash report.
void endsOnSigterm(ProgramRun &run);
// Until the main window of the program app runs shows on display, or the
// program ended, with the shared limit; logged as a wait made at where. The
// window, with an empty id where none showed.
XDesktop::XWindow programWindowOn(const QProcess &app, const XDesktop::XDisplay &display, const char *where);

#endif
