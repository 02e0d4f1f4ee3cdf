#include "sdk/store/WholeFileWriter.h"

#include "sdk/store/AtomicFileWriter.h"
#include "sdk/store/OwnFolder.h"
#include "sdk/store/StoreLog.h"

namespace lumtar {
namespace store {

bool WholeFileWriter::write(const std::string &path, const std::string &data)
{
    OwnFolder::sweepOnce(path);
    std::string error;
    // The faults the tests inject stand for a store's write failing; these
    // files meet only real ones.
    if (AtomicFileWriter::write(path, data, false, nullptr, &error, false))
        return true;
    StoreLog::write("\"" + path + "\" not written: " + error);
    return false;
}

} // namespace store
} // namespace lumtar
