#include "sdk/store/WholeFileWriter.h"

#include "sdk/store/AtomicFileWriter.h"
#include "sdk/store/StoreLog.h"

#include <mutex>
#include <set>
#include <vector>

namespace lumtar {
namespace store {

namespace {

constexpr int kStaleTemporarySeconds = 60;

std::mutex g_mutex;
std::string g_ownFolder;
std::set<std::string> g_cleanedPaths;

// Removes what died writes of path left beside it, once per path.
void cleanOnce(const std::string &path)
{
    std::string ownFolder;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_ownFolder.empty() || !g_cleanedPaths.insert(path).second)
            return;
        ownFolder = g_ownFolder;
    }
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return;
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    if (!AtomicFileWriter::liesWithin(folder, ownFolder))
        return;
    std::vector<std::string> removed;
    AtomicFileWriter::removeStaleTemporaries(
        folder, kStaleTemporarySeconds, [&name](const std::string &base) { return base == name; }, &removed);
    for (const std::string &leftover : removed)
        StoreLog::write("store folder \"" + folder + "\": removed \"" + leftover
                        + "\", left by a write that did not end");
}

} // namespace

void WholeFileWriter::setOwnFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ownFolder = folder;
    while (g_ownFolder.size() > 1 && g_ownFolder.back() == '/')
        g_ownFolder.pop_back();
}

bool WholeFileWriter::write(const std::string &path, const std::string &data)
{
    cleanOnce(path);
    std::string error;
    // The faults the tests inject stand for a store's write failing; these
    // files meet only real ones.
    if (AtomicFileWriter::write(path, data, false, nullptr, &error, false))
        return true;
    StoreLog::write("\"" + path + "\" not written: " + error);
    return false;
}

void WholeFileWriter::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_cleanedPaths.clear();
}

} // namespace store
} // namespace lumtar
