/*
 * Reads a whole regular file under a size bound, checking twice: a stat of the path refuses
 * anything not regular without opening it, and after a non-blocking open an fstat of the
 * descriptor checks type and size again on the file actually opened. The descriptor is switched
 * back to blocking and read into a buffer that starts one byte past the told size and grows, at
 * most to maxBytes plus one, so a file that grew is caught. data holds bytes only for Read; opened
 * is set whenever the fstat succeeded, even when the file is then refused.
 */
#include "sdk/store/RegularFileReader.h"

#include <algorithm>

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

namespace lumtar {
namespace store {

namespace {

std::string errorText(const char *what, int err)
{
    return std::string(what) + ": " + strerror(err);
}

} // namespace

RegularFileReader::Outcome RegularFileReader::read(const std::string &path, size_t maxBytes, std::string *data,
                                                   struct stat *opened, std::string *error)
{
    data->clear();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        *error = errorText("cannot open", errno);
        return Outcome::NotOpened;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = "not a regular file";
        return Outcome::NotOpened;
    }
    // Non-blocking: the path may have been swapped for a pipe since the stat,
    // and opening a pipe without a writer would wait for one for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = errorText("cannot open", errno);
        return Outcome::NotOpened;
    }
    if (::fstat(fd, opened) != 0) {
        *error = errorText("cannot open", errno);
        ::close(fd);
        return Outcome::NotOpened;
    }
    Outcome outcome = Outcome::Read;
    const int flags = ::fcntl(fd, F_GETFL);
    if (!S_ISREG(opened->st_mode)) {
        *error = "not a regular file";
        outcome = Outcome::Refused;
    } else if (opened->st_size < 0 || static_cast<unsigned long long>(opened->st_size) > maxBytes) {
        *error = "file too large (" + std::to_string(static_cast<long long>(opened->st_size)) + " bytes)";
        outcome = Outcome::Refused;
    } else if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        *error = errorText("read error", errno);
        outcome = Outcome::Refused;
    } else {
        // The size told is not trusted: at most one byte past the bound is
        // read, which tells a file that grew.
        data->resize(static_cast<size_t>(opened->st_size) + 1);
        size_t done = 0;
        for (;;) {
            if (done == data->size()) {
                if (data->size() > maxBytes)
                    break;
                // With maxBytes 1000 and a told size of 100, the buffer starts at 101; if the file
                // grew, it doubles to 202, 404, 808 and then stops at 1001.
                data->resize(std::min(maxBytes + 1, data->size() * 2));
            }
            const ssize_t n = ::read(fd, &(*data)[done], data->size() - done);
            // A read cut short by a signal is simply tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *error = errorText("read error", errno);
                outcome = Outcome::Refused;
                break;
            }
            if (n == 0)
                break;
            done += static_cast<size_t>(n);
        }
        data->resize(done);
        // Having read more than maxBytes bytes means the file grew past the bound while it was
        // read.
        if (outcome == Outcome::Read && done > maxBytes) {
            *error = "file too large (more than " + std::to_string(static_cast<unsigned long long>(maxBytes))
                + " bytes)";
            outcome = Outcome::Refused;
        }
    }
    ::close(fd);
    // Partial data from a refused read is dropped, so callers never see part of a file.
    if (outcome != Outcome::Read)
        data->clear();
    return outcome;
}

} // namespace store
} // namespace lumtar
