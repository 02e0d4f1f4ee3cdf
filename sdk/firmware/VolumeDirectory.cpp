/*
 * Keeps one folder open by its descriptor and reaches every file through the *at calls relative to
 * it, so a name is always looked up inside that folder and links are never followed. open records
 * the folder's device and inode, and stillThere compares them with whatever the path names now.
 * writeAtomically chains the private steps in order: clear a stale ".part" name, create it
 * exclusively, write it, sync it through syncOrDrop, then rename it with renameHeld, which checks
 * the renamed file is still the one held open. The write and rename failures after the partial
 * file exists remove it again.
 */
#include "sdk/firmware/VolumeDirectory.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumtar {
namespace firmware {

namespace {

// O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open of a FIFO from waiting
// for a writer; the fstat check in readSmall then refuses such a node.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

} // namespace

VolumeDirectory::VolumeDirectory(const std::string& folder)
{
    // The result is dropped here; a caller checks isOpen().
    open(folder);
}

VolumeDirectory::~VolumeDirectory()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool VolumeDirectory::open(const std::string& folder)
{
    // The old descriptor is closed before anything else, so a failed reopen leaves the object
    // closed rather than still on the previous folder.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // Stored even when the open fails, so folder() reports the path last asked for.
    m_folder = folder;
    if (folder.empty()) {
        // An empty path fails like a missing one, with errno set for the caller.
        errno = ENOENT;
        return false;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so fstat's error is saved and restored for the caller.
        const int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    m_fd = fd;
    m_device = static_cast<uint64_t>(st.st_dev);
    m_inode = static_cast<uint64_t>(st.st_ino);
    return true;
}

bool VolumeDirectory::stillThere() const
{
    if (m_fd < 0)
        return false;
    struct stat held;
    // A link count of 0 means the held folder was removed even though its descriptor is still
    // valid.
    if (::fstat(m_fd, &held) != 0 || held.st_nlink == 0)
        return false;
    struct stat now;
    // lstat rather than stat: a link now placed at the path has its own inode and fails the
    // comparison.
    return ::lstat(m_folder.c_str(), &now) == 0 && static_cast<uint64_t>(now.st_dev) == m_device
        && static_cast<uint64_t>(now.st_ino) == m_inode;
}

VolumeDirectory::Entry VolumeDirectory::entry(const char* name) const
{
    struct stat st;
    // Without following a link, so a link under the name is reported as Other, not as what it
    // points to.
    if (::fstatat(m_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Error;
    return S_ISREG(st.st_mode) ? Entry::Regular : Entry::Other;
}

VolumeDirectory::Read VolumeDirectory::readSmall(const char* name, size_t maxSize, std::string* out) const
{
    const int fd = ::openat(m_fd, name, kReadFlags);
    if (fd < 0) {
        if (errno == ENOENT)
            return Read::Missing;
        // ELOOP: a link; ENXIO: a socket or a FIFO end nobody opened.
        return errno == ELOOP || errno == ENXIO ? Read::NotRegular : Read::Error;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Read::NotRegular;
    }
    // One byte more than maxSize is asked for, so an oversized file shows itself by filling the
    // buffer without being read whole: with maxSize 4, a 10-byte file stops at n = 5, and 5 > 4
    // gives TooLarge.
    std::string text(maxSize + 1, '\0');
    size_t n = 0;
    Read result = Read::Ok;
    while (n < text.size()) {
        const ssize_t r = ::read(fd, &text[n], text.size() - n);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            result = Read::Error;
            break;
        }
        if (r == 0)
            break;
        n += static_cast<size_t>(r);
    }
    ::close(fd);
    if (result != Read::Ok)
        return result;
    if (n > maxSize)
        return Read::TooLarge;
    // out is only written on Ok and is left untouched on every other result.
    text.resize(n);
    *out = std::move(text);
    return Read::Ok;
}

bool VolumeDirectory::removeRegular(const char* name) const
{
    switch (entry(name)) {
    case Entry::Missing:
        // Nothing under the name already counts as removed.
        return true;
    case Entry::Regular:
        // ENOENT here means the file vanished after the check, which still leaves nothing under
        // the name.
        return ::unlinkat(m_fd, name, 0) == 0 || errno == ENOENT;
    default:
        return false;
    }
}

int VolumeDirectory::createExclusive(const char* name) const
{
    // O_EXCL with O_CREAT fails when anything, a link included, already has the name, so no
    // existing file is ever truncated or written through.
    return ::openat(m_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
}

bool VolumeDirectory::writeAll(int fd, const uint8_t* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t w = ::write(fd, data + done, size - done);
        if (w < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is taken as failure so the loop cannot spin forever.
        if (w <= 0)
            return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

bool VolumeDirectory::syncOrDrop(int fd, const char* name, bool ok) const
{
    // fsync runs first, even when the writing already failed; on failure the descriptor is closed
    // here, so the caller must not close it again.
    ok = ::fsync(fd) == 0 && ok;
    if (!ok) {
        ::close(fd);
        ::unlinkat(m_fd, name, 0);
    }
    return ok;
}

bool VolumeDirectory::rename(const char* from, const char* to) const
{
    // Both names are relative to the held folder; a link as the target name is itself replaced,
    // not followed.
    return ::renameat(m_fd, from, m_fd, to) == 0;
}

bool VolumeDirectory::isHeldFile(int fd, const char* name) const
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::fstatat(m_fd, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(named.st_mode) && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

bool VolumeDirectory::renameHeld(int fd, const char* from, const char* to) const
{
    // Checking before the rename ensures the source name still holds the file we wrote, not one
    // swapped in under it.
    if (!isHeldFile(fd, from) || !rename(from, to))
        return false;
    if (isHeldFile(fd, to))
        return true;
    // Swapped in between: what now lies under the target name is not ours
    // to leave there. unlinkat never follows a link, and leaves a folder.
    ::unlinkat(m_fd, to, 0);
    return false;
}

bool VolumeDirectory::writeAtomically(const char* name, const std::string& text) const
{
    // For "config.txt" the file is first written as "config.txt.part".
    const std::string partial = std::string(name) + ".part";
    // A leftover partial file is cleared first because createExclusive refuses an existing name; a
    // non-regular node under that name makes the whole write fail.
    if (!removeRegular(partial.c_str()))
        return false;
    const int fd = createExclusive(partial.c_str());
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // On false syncOrDrop has already closed and removed the partial file.
    if (!syncOrDrop(fd, partial.c_str(), ok))
        return false;
    const bool renamed = renameHeld(fd, partial.c_str(), name);
    // The close result is checked as well, and the descriptor is closed whichever way the rename
    // went.
    if (::close(fd) == 0 && renamed)
        return true;
    // Only a failed rename can leave the partial name holding our file; after a good rename with a
    // failed close, the file stays under name and false is returned.
    if (!renamed)
        ::unlinkat(m_fd, partial.c_str(), 0);
    return false;
}

} // namespace firmware
} // namespace lumtar
