// Whether an X server accepts a connection on a display, asked before Qt
// opens it.
#ifndef X11DISPLAYCHECK_H
#define X11DISPLAYCHECK_H

#include <QByteArray>
#include <QString>

#include "platform/x11/X11AuthorityCopy.h"

struct xcb_connection_t;

namespace X11DisplayCheck {

// How long a server may take to answer a connection (its setup reply).
constexpr int kAnswerMs = 5000;

// A connection the check opened and keeps. An X server started without
// -noreset resets when its last client leaves, and while it does it refuses
// new clients: on a server the program is the first client of, the check's
// connection is held until Qt's own is open, so that the server never has
// no client between the two. Closed with the object.
class Connection
{
public:
    Connection() = default;
    explicit Connection(xcb_connection_t *connection) : m_connection(connection) {}
    ~Connection() { close(); }
    Connection(Connection &&other) noexcept : m_connection(other.m_connection) { other.m_connection = nullptr; }
    Connection &operator=(Connection &&other) noexcept;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_connection != nullptr; }
    void close();

private:
    xcb_connection_t *m_connection = nullptr;
};

struct Result
{
    // A server accepted the connection; it is held in connection.
    bool opened = false;
    // No server answered within answerWithinMs (one accepts connections and
    // stays mute, as an X server hung, or another program listening there),
    // or the authority file did not (authorityUnread).
    bool mute = false;
    // The authority file the connection presents from was not read within
    // answerWithinMs (a pipe with no writer, a home on a network that stopped
    // answering): every X connection of the program would wait on it.
    bool authorityUnread = false;
    // The authority file goes on past what an authority file holds (a
    // device that never ends): it is none, and every X connection of the
    // program would read it for good. A regular file is read to its end.
    bool authorityTooLarge = false;
    // The bound it went past (X11Authority::Contents::mostBytes).
    int authorityMostBytes = 0;
    // Its name (X11Authority::fileName()).
    QByteArray authorityFile;
    // The authority file cannot be read again as the check read it (a
    // pipe), and its private copy cannot be written: why not.
    QString copyFailure;
    // Where the authority file cannot be read again as the check read it:
    // the private copy of what the check read, which XAUTHORITY names while
    // it is kept. Every X connection of the program reads it, Qt's and the
    // program's own later: keep it for the program's whole run.
    X11AuthorityCopy authorityCopy;
    // The reason a server gave for refusing the connection (no
    // authorisation), which the X libraries write to standard error; empty
    // when none answered.
    QString refusal;
    Connection connection;
};

// Opens the X display, waiting at most answerWithinMs for the authority
// file and the server's answer together. An empty name is no display.
// Nothing is printed: a refusing server's reason goes to the result.
Result open(const QByteArray &display, int answerWithinMs = kAnswerMs);

// Whether open() found display mute in this process, or its authority file
// unreadable (not read in time, no authority file, no private copy where
// one was needed). Another connection there would wait for the server's
// answer, or for the authority file, or read it, for good.
bool foundMute(const QByteArray &display);

// Why foundMute(display), for a message; empty when it did not.
QString whyMute(const QByteArray &display);

} // namespace X11DisplayCheck

#endif
