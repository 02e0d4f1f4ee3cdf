#include "platform/x11/X11DisplayCheck.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <map>
#include <string>
#include <thread>

#include <xcb/xcb.h>

#include "platform/x11/X11Authority.h"

// The sanitizers' hook for a call just before they end the process after a
// report (halt_on_error); null in a build without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace X11DisplayCheck {

namespace {

// The most of a refusal kept: a server's reason is a line or two.
constexpr int kRefusalBytes = 1024;

// The capture under way: its file and the standard error it stands in for
// (-1: none). Set before the sanitizer may call passOnCapture(), cleared
// after it no longer may.
volatile int capturedFile = -1;
volatile int savedStderr = -1;

// A sanitizer ends the process at its first report, which it wrote to
// standard error, so into the capture: it goes on to the real standard
// error first. Runs inside the sanitizer's end, which holds its own locks:
// plain reads and system calls only (no atomics, which ThreadSanitizer
// checks, no allocation).
__attribute__((no_sanitize("thread"))) void passOnCapture()
{
    const int file = capturedFile;
    const int saved = savedStderr;
    if (file < 0 || saved < 0)
        return;
    ::syscall(SYS_dup2, saved, STDERR_FILENO);
    static char buffer[4096];
    for (long at = 0;;) {
        const long got = ::syscall(SYS_pread64, file, buffer, sizeof(buffer), at);
        if (got <= 0)
            return;
        for (long written = 0; written < got;) {
            const long put = ::syscall(SYS_write, STDERR_FILENO, buffer + written, got - written);
            if (put <= 0)
                return;
            written += put;
        }
        at += got;
    }
}

// Standard error goes to a file of its own while one call runs; what was
// written there is taken back. Asked before the application object is
// made, when no other thread of the program writes there (but the check's
// own probe). A sanitizer's report written there while it runs is not
// taken: it reaches the real standard error as the sanitizer ends the
// process.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_file = ::memfd_create("x11-display-check", MFD_CLOEXEC);
        m_saved = m_file < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved < 0) {
            release();
            return;
        }
        capturedFile = m_file;
        savedStderr = m_saved;
        if (__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(passOnCapture);
        if (::dup2(m_file, STDERR_FILENO) < 0)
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
            if (__sanitizer_set_death_callback)
                __sanitizer_set_death_callback(nullptr);
            capturedFile = -1;
            savedStderr = -1;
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

// What the thread reading the authority file hands over. The thread may
// outlive the check: a pipe with no writer holds it in open() or read()
// until the program ends.
struct AuthorityRead
{
    std::mutex mutex;
    std::condition_variable done;
    bool read = false;
    X11Authority::Contents contents;
};

// What the probe thread hands over. The thread may outlive the check: a
// server that stays mute holds it in xcb_connect() until the program ends.
struct Probe
{
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    // The check gave up waiting: the thread closes what it opens.
    bool abandoned = false;
    xcb_connection_t *connection = nullptr;
};

// The displays open() found mute or whose authority file it found
// unreadable, each with why.
struct MuteDisplays
{
    std::mutex mutex;
    std::map<QByteArray, QString> why;
};

MuteDisplays &muteDisplays()
{
    static MuteDisplays displays;
    return displays;
}

void keepOff(const QByteArray &display, const QString &why)
{
    MuteDisplays &mute = muteDisplays();
    std::lock_guard<std::mutex> lock(mute.mutex);
    mute.why.emplace(display, why);
}

// Held by a probe around an xcb_connect() that reads the authority file
// itself (X11Authority tells which): libXau's file name buffer is written by
// one probe at a time. One held by a probe that waits for good only keeps
// such a probe of another display waiting too (the program checks once).
std::mutex &libXauProbe()
{
    static std::mutex probe;
    return probe;
}

} // namespace

Connection &Connection::operator=(Connection &&other) noexcept
{
    if (this != &other) {
        close();
        m_connection = other.m_connection;
        other.m_connection = nullptr;
    }
    return *this;
}

void Connection::close()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
}

Result open(const QByteArray &display, int answerWithinMs)
{
    Result result;
    if (display.isEmpty())
        return result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerWithinMs);
    const QString name = QString::fromLocal8Bit(display);
    // libxcb (under Xlib too) writes a refusing server's reason to standard
    // error before it returns. Should a server answer only after the check
    // gave up, its reason goes to standard error as the X libraries write it.
    StderrCapture capture;
    // The authority file is read once, whole, in a thread of its own: it may
    // make the read wait for good (a pipe with no writer, a home on a
    // network that stopped answering). The authorisation the connection
    // presents is picked from what was read, as xcb_connect() would pick it,
    // so that two probes never write libXau's file name buffer at once.
    result.authorityFile = X11Authority::fileName();
    // Copies of the authority file that programs killed before they could
    // remove them left behind go first.
    X11AuthorityCopy::removeLeftovers();
    auto reading = std::make_shared<AuthorityRead>();
    std::thread([reading, file = result.authorityFile, deadline]() {
        X11Authority::Contents contents = X11Authority::read(file, deadline);
        std::lock_guard<std::mutex> lock(reading->mutex);
        reading->contents = std::move(contents);
        reading->read = true;
        reading->done.notify_all();
    }).detach();
    X11Authority::Contents contents;
    {
        std::unique_lock<std::mutex> lock(reading->mutex);
        reading->done.wait_until(lock, deadline, [&] { return reading->read; });
        result.authorityUnread = !reading->read || reading->contents.status == X11Authority::Contents::TooSlow;
        if (reading->read)
            contents = std::move(reading->contents);
    }
    const QString file = QString::fromLocal8Bit(result.authorityFile);
    if (result.authorityUnread) {
        result.mute = true;
        keepOff(display,
                QStringLiteral("the authority file \"%1\" of \"%2\" could not be read at start").arg(file, name));
        return result;
    }
    if (contents.status == X11Authority::Contents::TooLarge) {
        result.authorityTooLarge = true;
        result.authorityMostBytes = contents.mostBytes;
        keepOff(display, QStringLiteral("the authority file \"%1\" of \"%2\" goes on past %3 MiB, which no authority"
                                        " file does")
                             .arg(file, name)
                             .arg(contents.mostBytes / (1024 * 1024)));
        return result;
    }
    // Every X connection reads the file again, Qt's first: one that cannot be
    // read again (a pipe) is handed on as the check read it.
    if (!contents.readableAgain) {
        result.authorityCopy = X11AuthorityCopy::make(contents.bytes, &result.copyFailure);
        if (!result.authorityCopy.isMade()) {
            keepOff(display, QStringLiteral("the authority file \"%1\" of \"%2\" can be read only once, and %3")
                                 .arg(file, name, result.copyFailure));
            return result;
        }
    }
    const X11Authority::Presented presented =
        X11Authority::presented(display, contents.bytes, X11Authority::hostName());

    // xcb_connect() waits for the server's answer without a bound, in
    // connect() (a TCP host that drops the packets) and in the read of the
    // setup reply (a server that accepts and stays mute): it runs in a
    // thread of its own, and the check waits for it until the deadline.
    auto probe = std::make_shared<Probe>();
    std::thread([probe, display = QByteArray(display), presented]() {
        xcb_connection_t *connection = nullptr;
        if (presented.known) {
            std::string authName = presented.name.toStdString();
            std::string authData = presented.data.toStdString();
            xcb_auth_info_t auth{int(authName.size()), authName.data(), int(authData.size()), authData.data()};
            connection = xcb_connect_to_display_with_auth_info(display.constData(), &auth, nullptr);
        } else {
            // It reads the authority file itself, as XAUTHORITY names it now:
            // the private copy where one was made.
            std::lock_guard<std::mutex> lock(libXauProbe());
            connection = xcb_connect(display.constData(), nullptr);
        }
        std::lock_guard<std::mutex> lock(probe->mutex);
        if (probe->abandoned) {
            // Also an error connection is freed by it.
            if (connection)
                xcb_disconnect(connection);
            return;
        }
        probe->connection = connection;
        probe->done = true;
        probe->answered.notify_all();
    }).detach();

    xcb_connection_t *connection = nullptr;
    {
        std::unique_lock<std::mutex> lock(probe->mutex);
        probe->answered.wait_until(lock, deadline, [&] { return probe->done; });
        result.mute = !probe->done;
        probe->abandoned = result.mute;
        connection = probe->connection;
    }
    const QString said = QString::fromLocal8Bit(capture.take()).simplified();
    result.opened = connection && xcb_connection_has_error(connection) == 0;
    if (result.opened) {
        result.connection = Connection(connection);
        return result;
    }
    if (connection)
        xcb_disconnect(connection);
    if (result.mute)
        keepOff(display, QStringLiteral("no X server answered on \"%1\" at start").arg(name));
    else
        result.refusal = said;
    return result;
}

bool foundMute(const QByteArray &display)
{
    return !whyMute(display).isEmpty();
}

QString whyMute(const QByteArray &display)
{
    MuteDisplays &mute = muteDisplays();
    std::lock_guard<std::mutex> lock(mute.mutex);
    const auto found = mute.why.find(display);
    return found == mute.why.end() ? QString() : found->second;
}

} // namespace X11DisplayCheck
