#include "platform/x11/X11AuthorityCopy.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// A folder of mode 0700 made anew in parent; empty where it cannot be.
QByteArray newFolderIn(const QByteArray &parent)
{
    if (!parent.startsWith('/'))
        return QByteArray();
    QByteArray folder = parent + "/lumtar-authority-XXXXXX";
    return ::mkdtemp(folder.data()) ? folder : QByteArray();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    errno = 0;
    for (int at = 0; at < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += int(put);
    }
    return true;
}

} // namespace

X11AuthorityCopy::X11AuthorityCopy(X11AuthorityCopy &&other) noexcept
    : m_folder(std::exchange(other.m_folder, QByteArray())), m_file(std::exchange(other.m_file, QByteArray())),
      m_usersValue(std::exchange(other.m_usersValue, std::nullopt))
{
}

X11AuthorityCopy &X11AuthorityCopy::operator=(X11AuthorityCopy &&other) noexcept
{
    if (this != &other) {
        remove();
        m_folder = std::exchange(other.m_folder, QByteArray());
        m_file = std::exchange(other.m_file, QByteArray());
        m_usersValue = std::exchange(other.m_usersValue, std::nullopt);
    }
    return *this;
}

X11AuthorityCopy X11AuthorityCopy::make(const QByteArray &bytes, QString *error)
{
    X11AuthorityCopy copy;
    // Made anew, so that no one else's file or link is met there.
    copy.m_folder = newFolderIn(qgetenv("XDG_RUNTIME_DIR"));
    if (copy.m_folder.isEmpty())
        copy.m_folder = newFolderIn(QFile::encodeName(QDir::tempPath()));
    if (copy.m_folder.isEmpty()) {
        *error = QStringLiteral("no folder for a private copy can be made: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return copy;
    }
    const QByteArray file = copy.m_folder + "/Xauthority";
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0 && !writeAll(fd, bytes))
        failure = errno != 0 ? errno : EIO;
    if (fd >= 0 && ::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        *error = QStringLiteral("its private copy \"%1\" cannot be written: %2")
                     .arg(QString::fromLocal8Bit(file), QString::fromLocal8Bit(std::strerror(failure)));
        ::unlink(file.constData());
        ::rmdir(copy.m_folder.constData());
        copy.m_folder.clear();
        return copy;
    }
    copy.m_file = file;
    if (qEnvironmentVariableIsSet("XAUTHORITY"))
        copy.m_usersValue = qgetenv("XAUTHORITY");
    qputenv("XAUTHORITY", file);
    error->clear();
    return copy;
}

void X11AuthorityCopy::remove()
{
    if (!m_file.isEmpty()) {
        if (m_usersValue)
            qputenv("XAUTHORITY", *m_usersValue);
        else
            qunsetenv("XAUTHORITY");
        ::unlink(m_file.constData());
    }
    if (!m_folder.isEmpty())
        ::rmdir(m_folder.constData());
    m_file.clear();
    m_folder.clear();
    m_usersValue.reset();
}
