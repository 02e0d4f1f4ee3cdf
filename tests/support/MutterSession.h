// GNOME's compositor for one test: Debian's mutter, headless with one
// virtual monitor, in a D-Bus session of its own, starting a program as
// its session's command. mutter starts XWayland first and hands the
// program DISPLAY and XAUTHORITY, as a GNOME session on Wayland does; it
// ends when the program ends, with the program's success or failure.
#ifndef MUTTERSESSION_H
#define MUTTERSESSION_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

class MutterSession
{
public:
    explicit MutterSession(QSize monitorSize = QSize(1920, 1080));
    ~MutterSession();

    MutterSession(const MutterSession &) = delete;
    MutterSession &operator=(const MutterSession &) = delete;

    // Starts mutter in env (a private home: its runtime folder, settings
    // and caches stay there) with program as its command, both writing to
    // outputFile.
    void start(const QString &program, const QStringList &arguments, QProcessEnvironment env,
               const QString &outputFile);
    // The program's id once mutter started it, or 0.
    qint64 programId(const QString &program) const;
    // A variable of the program's environment (DISPLAY, XAUTHORITY).
    static QString environmentOf(qint64 pid, const QByteArray &name);
    // The session's own process: it finishes after the program did.
    QProcess &process() { return m_process; }
    // Ends the program, and with it the session.
    void stop(qint64 programPid);

    // Whether mutter, dbus-run-session and Xwayland are installed.
    static bool available();

private:
    QSize m_monitorSize;
    QProcess m_process;
};

#endif
