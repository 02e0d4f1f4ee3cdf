#include "platform/SingleInstanceKey.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder (not a link to one) of this user's that no one else may write in.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Our own folder below the user's cache folder, made private when it is
// not yet (an older copy may have made it with the default mode).
QString privateCacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    const QString dir = cache + QStringLiteral("/lumtar-runtime");
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
            ::fchmod(fd, 0700);
        ::close(fd);
    }
    return isPrivateFolder(path) ? dir : QString();
}

} // namespace

SingleInstanceKey::SingleInstanceKey(const QString &key)
    : m_fileName(fileName(key))
{
}

SingleInstanceKey::~SingleInstanceKey()
{
    // The file itself stays: removing it while a starting copy has it open
    // would let a third copy create a fresh one and hold a second key.
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

QString SingleInstanceKey::fileName(const QString &key)
{
    // The hash keeps the name short and plain, whatever the key holds.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return QStringLiteral("lumtar-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

bool SingleInstanceKey::acquire()
{
    m_unavailable.clear();
    if (m_fd < 0) {
        const QString dir = runtimeDir();
        if (dir.isEmpty()) {
            m_unavailable = QStringLiteral("no private folder of this user: neither XDG_RUNTIME_DIR nor "
                                           "\"lumtar-runtime\" in the cache folder is a folder of this user's "
                                           "that no one else may write in");
            qDebug().noquote() << "Single-instance key not available:" << m_unavailable;
            return false;
        }
        const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + m_fileName);
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_unavailable = QStringLiteral("%1 cannot be opened: %2")
                                .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
            qDebug().noquote() << "Single-instance key not available:" << m_unavailable;
            return false;
        }
        struct stat st;
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            m_unavailable = QStringLiteral("%1 is not a regular file").arg(QFile::decodeName(path));
            qDebug().noquote() << "Single-instance key not available:" << m_unavailable;
            ::close(m_fd);
            m_fd = -1;
            return false;
        }
    }
    m_owner = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    return m_owner;
}

QString SingleInstanceKey::runtimeDir()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);
    if (!runtime.isEmpty())
        qDebug() << "XDG_RUNTIME_DIR" << runtime << "is not a private folder of this user; not used";
    const QString dir = privateCacheFolder();
    if (dir.isEmpty())
        qDebug() << "No private folder of this user for the single-instance key";
    return dir;
}
