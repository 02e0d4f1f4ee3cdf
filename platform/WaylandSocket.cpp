#include "platform/WaylandSocket.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace WaylandSocket {

QByteArray displayName()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    return name.isEmpty() ? QByteArrayLiteral("wayland-0") : name;
}

QByteArray socketPath()
{
    const QByteArray name = displayName();
    if (name.startsWith('/'))
        return name;
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    return runtimeDir.isEmpty() ? QByteArray() : runtimeDir + '/' + name;
}

bool answers(int answerWithinMs)
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    const QByteArray path = socketPath();
    if (path.isEmpty())
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QElapsedTimer clock;
    clock.start();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A compositor whose queue of connections is full takes this one once
    // it has room: the connect waits for that, within the bound.
    const timeval bound{answerWithinMs / 1000, (answerWithinMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0) {
        // wl_display (object 1) sync (opcode 0), its callback the client's
        // first new object (2): the header's second word is the message's
        // size in bytes over its opcode, in the host's byte order. A
        // compositor answers with the callback's done event (and an error
        // event to a request it rejects): any byte back is an answer.
        const uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
        if (::send(fd, sync, sizeof(sync), MSG_NOSIGNAL) == ssize_t(sizeof(sync))) {
            pollfd wait{fd, POLLIN, 0};
            int ready = -1;
            do {
                const int left = answerWithinMs - int(clock.elapsed());
                ready = left > 0 ? ::poll(&wait, 1, left) : 0;
            } while (ready < 0 && errno == EINTR);
            char byte;
            answered = ready > 0 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 1;
        }
    }
    ::close(fd);
    return answered;
}

} // namespace WaylandSocket
