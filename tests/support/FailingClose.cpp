/*
 * Puts its own close() in front of the C library's. While a FailingClose is alive, closing a
 * writable regular file under its folder cuts the file to half its size and reports EIO. The
 * constructor resolves and stores the folder, zeroes the count and arms the flag; the destructor
 * disarms it and clears the folder. g_failed counts the closes made to fail.
 */
#include "support/FailingClose.h"

#include <QFile>

#include <atomic>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex g_mutex;
std::string g_folder; // with a trailing '/'; empty: every close passes
std::atomic<bool> g_armed{false};
std::atomic<int> g_failed{0};

typedef int (*CloseFunction)(int);

CloseFunction realClose()
{
    static CloseFunction next = reinterpret_cast<CloseFunction>(::dlsym(RTLD_NEXT, "close"));
    return next;
}

// True for a regular file open for writing in the armed folder.
bool isWatched(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    char link[64];
    ::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    std::lock_guard<std::mutex> lock(g_mutex);
    // A plain prefix test on the path the kernel reports, which is why the stored folder ends in
    // '/': with /tmp/a/ stored, a file in /tmp/ab does not match.
    return !g_folder.empty() && ::strncmp(path, g_folder.c_str(), g_folder.size()) == 0;
}

} // namespace

extern "C" int close(int fd)
{
    CloseFunction next = realClose();
    if (!g_armed.load() || !isWatched(fd))
        return next(fd);
    struct stat st;
    // Integer halving: a 1001-byte file is left with 500 bytes.
    if (::fstat(fd, &st) == 0)
        (void)!::ftruncate(fd, st.st_size / 2);
    // The descriptor is still released through the real close(), while the caller sees -1 and EIO.
    next(fd);
    g_failed.fetch_add(1);
    errno = EIO;
    return -1;
}

FailingClose::FailingClose(const QString &folder)
{
    char *real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    std::lock_guard<std::mutex> lock(g_mutex);
    // realpath() makes the stored folder match the resolved paths that /proc/self/fd gives; when
    // it cannot resolve, the name as given is kept.
    g_folder = std::string(real ? real : QFile::encodeName(folder).constData()) + "/";
    ::free(real);
    g_failed.store(0);
    g_armed.store(true);
}

FailingClose::~FailingClose()
{
    g_armed.store(false);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder.clear();
}

int FailingClose::failedCloses() const
{
    return g_failed.load();
}
