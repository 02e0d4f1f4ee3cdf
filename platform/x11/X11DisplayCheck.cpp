#include "platform/x11/X11DisplayCheck.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

#include <xcb/xcb.h>

namespace X11DisplayCheck {

namespace {

// The most of a refusal kept: a server's reason is a line or two.
constexpr int kRefusalBytes = 1024;

// Standard error goes to a file of its own while one call runs; what was
// written there is taken back. Asked before the application object is
// made, when no other thread of the program writes there.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_file = ::memfd_create("x11-display-check", MFD_CLOEXEC);
        m_saved = m_file < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved < 0 || ::dup2(m_file, STDERR_FILENO) < 0)
            release();
    }
    ~StderrCapture() { release(); }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    QByteArray take()
    {
        QByteArray text;
        if (m_saved < 0)
            return text;
        ::dup2(m_saved, STDERR_FILENO);
        text.resize(kRefusalBytes);
        const ssize_t got = ::pread(m_file, text.data(), size_t(text.size()), 0);
        text.resize(got > 0 ? int(got) : 0);
        release();
        return text;
    }

private:
    void release()
    {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
        if (m_file >= 0)
            ::close(m_file);
        m_saved = -1;
        m_file = -1;
    }

    int m_file = -1;
    int m_saved = -1;
};

} // namespace

bool canOpen(const QByteArray &display, QString *refusal)
{
    if (refusal)
        refusal->clear();
    if (display.isEmpty())
        return false;
    // libxcb (under Xlib too) writes a refusing server's reason to standard
    // error before it returns.
    StderrCapture capture;
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool opened = connection && xcb_connection_has_error(connection) == 0;
    // Also an error connection is freed by it.
    if (connection)
        xcb_disconnect(connection);
    const QString said = QString::fromLocal8Bit(capture.take()).simplified();
    if (refusal && !opened)
        *refusal = said;
    return opened;
}

} // namespace X11DisplayCheck
