// Reads a whole file named from outside the program (a file the user picked
// to import, a store file) safely: only a regular file is read, a link is
// followed to it, nothing at the path can make the caller wait, and the size
// is checked on the file opened, never trusted.
#ifndef LUMTAR_STORE_REGULAR_FILE_READER_H
#define LUMTAR_STORE_REGULAR_FILE_READER_H

#include <cstddef>
#include <string>

#include <sys/stat.h>

namespace lumtar {
namespace store {

class RegularFileReader
{
public:
    enum class Outcome {
        NotOpened, // nothing at the path, or no access: error tells why
        Refused,   // opened, but not a regular file or larger than allowed: error tells why
        Read,      // data holds the whole file
    };

    // Opens path (links followed) without waiting for a writer, checks on
    // the opened file that it is a regular file of at most maxBytes, and
    // reads it whole; a file that grows past maxBytes while it is read is
    // refused. A path that is not a regular file before the open is refused
    // without being opened (opening a device node can do something). opened
    // gets the opened file's status when it was opened.
    static Outcome read(const std::string &path, size_t maxBytes, std::string *data, struct stat *opened,
                        std::string *error);
};

} // namespace store
} // namespace lumtar

#endif
