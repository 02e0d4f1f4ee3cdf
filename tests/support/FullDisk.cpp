/*
 * Makes a folder refuse new file data. When the process is root and LUMTAR_TEST_FULL_DISK is not
 * "limit", mountFull() moves the folder aside, mounts a tmpfs sized to its contents in its place,
 * copies the contents back and fills the rest but for one page. Otherwise, or when the mount
 * fails, limitFileSize() drops the file-size soft limit to 0. m_mounted and m_limited record which
 * one took hold, and the destructor undoes only that.
 */
#include "support/FullDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 kPage = 4096;

qint64 pagesOf(qint64 bytes)
{
    return (bytes + kPage - 1) / kPage;
}

// Copies the files and folders below from into to (links as links).
bool copyTree(const QString &from, const QString &to, QString *error)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        // mid() keeps the leading slash: source /a/x/f under from /a, with to /b, gives /b/x/f.
        const QString target = to + source.mid(from.size());
        bool done = false;
        if (info.isSymLink())
            done = QFile::link(info.symLinkTarget(), target);
        else if (info.isDir())
            done = QDir().mkpath(target);
        else
            done = QFile::copy(source, target) && QFile::setPermissions(target, info.permissions());
        if (!done) {
            *error = QStringLiteral("cannot copy %1 onto the small file system").arg(source);
            return false;
        }
    }
    return true;
}

} // namespace

FullDisk::FullDisk(const QString &folder)
    : m_folder(QDir(folder).absolutePath())
{
    // A failed mount falls through with its reason left in m_error, to which limitFileSize()
    // appends its own.
    if (qgetenv("LUMTAR_TEST_FULL_DISK") != "limit" && ::geteuid() == 0 && mountFull())
        return;
    limitFileSize();
}

bool FullDisk::mountFull()
{
    if (!QFileInfo(m_folder).isDir()) {
        m_error = QStringLiteral("%1 is not a folder").arg(m_folder);
        return false;
    }
    // Sizes the tmpfs: 16 spare pages, plus each file's pages and one more per file. Files of 100
    // and 5000 bytes give 16 + 2 + 3 = 21 pages.
    qint64 pages = 16;
    QDirIterator sizes(m_folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        sizes.next();
        pages += pagesOf(sizes.fileInfo().size()) + 1;
    }
    // The folder's files move aside while the small file system covers it.
    m_aside = m_folder + QStringLiteral(".beside-full-disk");
    const QByteArray folder = QFile::encodeName(m_folder);
    const QByteArray aside = QFile::encodeName(m_aside);
    struct stat st;
    const mode_t mode = ::stat(folder.constData(), &st) == 0 ? (st.st_mode & 07777) : 0755;
    if (::rename(folder.constData(), aside.constData()) != 0 || ::mkdir(folder.constData(), mode) != 0) {
        m_error = QStringLiteral("cannot set the folder aside: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::rename(aside.constData(), folder.constData());
        m_aside.clear();
        return false;
    }
    // The mode is written in octal and padded to four digits, so 0755 gives mode=0755.
    const QByteArray options =
        "size=" + QByteArray::number(pages * kPage) + ",mode=" + QByteArray::number(mode, 8).rightJustified(4, '0');
    if (::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_error = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::rmdir(folder.constData());
        ::rename(aside.constData(), folder.constData());
        m_aside.clear();
        return false;
    }
    m_mounted = true;
    // m_mounted is already set, so after a failed copy the destructor still unmounts; the call
    // returns true with m_error set and no filler written.
    if (!copyTree(m_aside, m_folder, &m_error))
        return true; // full all the same once filled
    // Every page left goes to one file, in a hidden folder of its own so
    // that a listing of the folder's files shows only the test's.
    const QString fillerFolder = m_folder + QStringLiteral("/.full-disk");
    QDir().mkdir(fillerFolder);
    const QByteArray filler = QFile::encodeName(fillerFolder + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const QByteArray block(int(kPage), 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // One page stays free: a small new file (a lock file) still fits,
        // the next write of file data does not.
        const off_t filled = ::lseek(fd, 0, SEEK_END);
        // Gives one page back: a filler of 81920 bytes is cut to 77824.
        if (filled >= kPage && ::ftruncate(fd, filled - kPage) != 0)
            m_error = QStringLiteral("cannot free the last page");
        ::close(fd);
    }
    return true;
}

void FullDisk::limitFileSize()
{
    if (::getrlimit(RLIMIT_FSIZE, &m_savedLimit) != 0) {
        m_error += QStringLiteral("; cannot read the file-size limit");
        return;
    }
    // SIGXFSZ is ignored before the limit drops, so an oversized write returns an error instead of
    // ending the process; the old handler is kept for the destructor.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = m_savedLimit;
    // Only the soft limit goes to 0; rlim_max is unchanged, so the destructor can raise it back.
    none.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
        std::signal(SIGXFSZ, m_savedHandler);
        m_error += QStringLiteral("; cannot set a file-size limit");
        return;
    }
    m_limited = true;
}

FullDisk::~FullDisk()
{
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    if (m_mounted) {
        const QByteArray folder = QFile::encodeName(m_folder);
        // A busy mount is detached lazily instead. The empty mount point is then removed and the
        // original folder renamed back into place.
        if (::umount2(folder.constData(), 0) != 0)
            ::umount2(folder.constData(), MNT_DETACH);
        ::rmdir(folder.constData());
        ::rename(QFile::encodeName(m_aside).constData(), folder.constData());
    }
}
