#include "support/SocketFile.h"

#include <QFile>
#include <QList>

#include <cstring>

#include <fcntl.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace SocketFile {

bool isStale(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // Each line: Num RefCount Protocol Flags Type St Inode Path.
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields.at(7) == path)
            return false;
    }
    return true;
}

int listenAt(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void noteServerFile(const QByteArray &path)
{
    const QByteArray notes = qgetenv("LUMTAR_X_SOCKET_FILES");
    struct stat info;
    if (notes.isEmpty() || ::lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
        return;
    // Never through a link, nor waiting at a pipe someone made there.
    const int fd = ::open(notes.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat own;
    const QByteArray line = path + ' ' + QByteArray::number(quint64(info.st_dev)) + ':'
                            + QByteArray::number(quint64(info.st_ino)) + '\n';
    // One write, so that notes of servers started side by side never mix.
    if (::fstat(fd, &own) == 0 && S_ISREG(own.st_mode) && own.st_uid == ::geteuid()) {
        const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
        Q_UNUSED(written)
    }
    ::close(fd);
}

bool takeXLock(int display)
{
    const QByteArray lock = "/tmp/.X" + QByteArray::number(display) + "-lock";
    const QByteArray pid = QByteArray::number(qint64(::getpid())).rightJustified(10, ' ') + '\n';
    const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0444);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, pid.constData(), size_t(pid.size())) == pid.size();
    ::close(fd);
    if (!written)
        ::unlink(lock.constData());
    return written;
}

} // namespace SocketFile
