// The authorisation an X client presents to a display, found as libxcb's
// xcb_connect() finds it: in the file XAUTHORITY names, else in .Xauthority
// in the home folder, the best entry for the display's address and number.
// Read here without libXau's XauFileName(), whose one buffer for the file's
// name every thread shares and which it writes again at each call while
// XAUTHORITY is unset: two threads connecting at once write it together.
// The file is read once, whole and bounded, and its entries picked from what
// was read.
#ifndef X11AUTHORITY_H
#define X11AUTHORITY_H

#include <QByteArray>

#include <chrono>
#include <optional>

namespace X11Authority {

// No authority file holds this much: an entry is some fifty bytes, and a
// file holds one or two for each display its user opened. What is not a
// regular file (a pipe, a device) and goes on past it is none (a device
// that never ends, as /dev/zero), which the X libraries would read for good.
// A regular file is read to its end, as the X libraries read it, whatever
// its size, within the deadline.
constexpr int kMostBytes = 1024 * 1024;
// The most of a regular file the read keeps: what one buffer of the program
// holds with room to grow. A file past it (a sparse one of gigabytes) is
// none either.
constexpr int kMostRegularBytes = 1024 * 1024 * 1024;

struct Contents
{
    enum Status {
        // Read to its end, or none to read: not there, or not readable by
        // the real user (the X libraries then present nothing either).
        Read,
        // It goes on past mostBytes: kMostBytes for what is not a regular
        // file, kMostRegularBytes for a regular file.
        TooLarge,
        // Its end did not come before the deadline.
        TooSlow,
    };
    Status status = Read;
    // What was read (Read only).
    QByteArray bytes;
    // Whether the X libraries, reading the file again, find what was read
    // here: a regular file. A pipe gives its bytes to one reader only, and
    // one written once makes the next reader wait for a writer for good.
    bool readableAgain = true;
    // The bound the read stops at: kMostRegularBytes for a regular file,
    // else kMostBytes.
    int mostBytes = kMostBytes;
};

struct Presented
{
    // Whether name and data are what xcb_connect() would present (none
    // found: both empty, no authorisation). Not for a display reached over
    // TCP, whose entry libxcb picks by the address the host name resolves
    // to, nor for an XDM-AUTHORIZATION-1 entry, which it builds from the
    // connection's own address and the time: only xcb_connect() can tell.
    bool known = false;
    QByteArray name;
    QByteArray data;
};

// The file the X libraries read the authorisations from: XAUTHORITY when
// set, else .Xauthority in HOME; empty when neither is set.
QByteArray fileName();

// Reads file (as fileName() gives it) as the X libraries would, where the
// real user may, stopping past Contents::mostBytes or at deadline. Its size
// is not asked: a regular file is read until its end. It waits as long
// as the file does to open or to give its next bytes (a pipe with no
// writer, a home on a network that stopped answering): the deadline is
// looked at between reads.
Contents read(const QByteArray &file, std::chrono::steady_clock::time_point deadline);

// This host's name as libxcb finds it for a local display; none where it
// cannot (libxcb then presents nothing).
std::optional<QByteArray> hostName();

// What xcb_connect() would present to the X display named so (":1",
// "unix:1.0", a socket's path, "host:1") from an authority file holding
// contents, on a host of that name. Reads nothing else.
Presented presented(const QByteArray &display, const QByteArray &contents, const std::optional<QByteArray> &host);

} // namespace X11Authority

#endif
