/*
 * Opens listening sockets that never accept, so a client's connect succeeds and then hangs. Each
 * listen call takes the first free candidate and keeps its descriptor in m_fd. called() polls that
 * descriptor without waiting. The destructor closes it and removes a socket file, but only one
 * that listenAt recorded in m_path.
 */
#include "support/MuteListener.h"

#include "support/SocketFile.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Far above the displays X servers and the tests' own unserved displays
// take.
constexpr int kFirstLocalDisplay = 1717;
constexpr int kLastLocalDisplay = 1999;

} // namespace

MuteListener::~MuteListener()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_path.isEmpty())
        ::unlink(m_path.constData());
}

QString MuteListener::listenAsXDisplay()
{
    // Tries TCP ports 6117 upward. A bind that fails because the port is taken closes that socket
    // and moves on, so the first free number wins. A failing socket() ends the search at once.
    for (int number = 117; number < 400; ++number) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return QString();
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(6000 + number));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0 && ::listen(fd, 16) == 0) {
            m_fd = fd;
            return QStringLiteral("127.0.0.1:%1").arg(number);
        }
        ::close(fd);
    }
    return QString();
}

QString MuteListener::listenAsLocalXDisplay()
{
    for (int number = kFirstLocalDisplay; number <= kLastLocalDisplay; ++number) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // A number whose socket file or lock file exists is skipped, so no display an X server
        // holds on disk is taken.
        if (QFile::exists(QString::fromLatin1(path)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The first byte of sun_path stays zero from the value-initialisation, which makes this an
        // abstract name. The length counts that zero byte and the path without a terminator: for
        // X1717 it is 2 + 1 + 20 = 23 bytes.
        std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return QString();
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 && ::listen(fd, 16) == 0) {
            m_fd = fd;
            return QStringLiteral(":%1").arg(number);
        }
        ::close(fd);
    }
    return QString();
}

bool MuteListener::listenAt(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const int fd = SocketFile::listenAt(file);
    if (fd < 0)
        return false;
    m_fd = fd;
    m_path = file;
    return true;
}

bool MuteListener::called() const
{
    if (m_fd < 0)
        return false;
    pollfd wait{m_fd, POLLIN, 0};
    // poll with a zero timeout returns at once. A listening socket reads as ready exactly when a
    // connection waits in its backlog, so 1 means someone connected, and 0 or -1 that no one did.
    return ::poll(&wait, 1, 0) == 1;
}
