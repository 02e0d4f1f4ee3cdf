// A private X server for one test: starts Xvfb on a free display number
// (the server picks it and tells it through -displayfd), waits until it
// accepts connections, points DISPLAY at it, and on destruction ends it and
// restores DISPLAY. The server has the RECORD and XTEST extensions.
#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include <QByteArray>
#include <QSize>
#include <QString>

#include <sys/types.h>

class XvfbServer
{
public:
    explicit XvfbServer(QSize screenSize = QSize(1280, 800), int depth = 24);
    ~XvfbServer();

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // Starts the server and sets DISPLAY; false with a reason when Xvfb is
    // missing or does not come up.
    bool start(QString *error = nullptr);
    // When Xvfb is installed, starts it for the whole test program and
    // points Qt at it: call before the QApplication is built. False when
    // there is no server (the tests then skip).
    bool startForApplication();
    void stop();

    bool isRunning() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // ":N" while running.
    QString displayName() const { return m_displayName; }

    // Call before start(): the server then refuses every client that does
    // not present the cookie it writes to path (an authority file, as
    // XAUTHORITY names one).
    void setAuthorityFile(const QString &path) { m_authorityFile = path; }
    // Call before start(): the server resets when its last client leaves,
    // as Xvfb does unless told -noreset (it refuses clients while it does).
    void setResetWhenIdle(bool reset) { m_resetWhenIdle = reset; }

    // Whether the Xvfb program is installed.
    static bool available();

private:
    QSize m_screenSize;
    int m_depth;
    pid_t m_pid = -1;
    QString m_displayName;
    QString m_authorityFile;
    bool m_resetWhenIdle = false;
    bool m_hadDisplay = false;
    QByteArray m_previousDisplay;
};

#endif
