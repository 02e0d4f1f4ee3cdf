// The small files the program keeps beside its stores in the store folder
// (the user settings, the macro copy marks): each written whole through the
// atomic writer, so that a write that fails at any step, the flush or the
// close included, leaves the old file and says so.
//
// The first write of a path in the store folder removes the temporary files
// that died writes of that same file left beside it (OwnFolder); nothing
// else there is touched.
#ifndef LUMTAR_WHOLE_FILE_WRITER_H
#define LUMTAR_WHOLE_FILE_WRITER_H

#include <string>

namespace lumtar {
namespace store {

class WholeFileWriter
{
public:
    // Writes data to path as AtomicFileWriter does for a rewritten store
    // (mode kept, a link written through). false, with the reason logged,
    // when any step failed.
    static bool write(const std::string &path, const std::string &data);
};

} // namespace store
} // namespace lumtar

#endif
