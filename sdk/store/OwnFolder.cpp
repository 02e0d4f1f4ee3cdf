/*
 * Keeps the own folder and the set of paths already swept in globals guarded by one mutex. holds
 * takes the folder part of a path, checks by text that it is the own folder or below it with no
 * ".." component, and only then hands the link-resolved check to AtomicFileWriter::liesWithin.
 * sweepOnce records a path before doing anything else, so later calls for it return at once, then
 * removes and logs the stale temporaries of that file. forgetSwept empties the record.
 */
#include "sdk/store/OwnFolder.h"

#include "sdk/store/AtomicFileWriter.h"
#include "sdk/store/StoreLog.h"

#include <mutex>
#include <set>
#include <vector>

namespace lumtar {
namespace store {

namespace {

// A temporary file untouched this long belongs to a write that died.
constexpr int kStaleTemporarySeconds = 60;

std::mutex g_mutex;
std::string g_folder;
std::set<std::string> g_swept;

std::string currentFolder()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_folder;
}

} // namespace

void OwnFolder::set(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
    // Trailing slashes are trimmed so "/a/b/" compares equal to a file's folder "/a/b"; the size
    // check keeps the root "/" as it is.
    while (g_folder.size() > 1 && g_folder.back() == '/')
        g_folder.pop_back();
}

bool OwnFolder::holds(const std::string &path)
{
    const std::string own = currentFolder();
    const size_t slash = path.rfind('/');
    if (own.empty() || slash == std::string::npos)
        return false;
    // A path like "/x" has its slash at 0 and lies in "/"; "/home/u/cfg/k.xml" gives
    // "/home/u/cfg".
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    // Comparing against own plus "/" keeps a sibling such as "/a/bc" from counting as below
    // "/a/b".
    const bool plainlyBelow = folder == own || own == "/"
                              || folder.compare(0, own.size() + 1, own + "/") == 0;
    // Appending "/" lets a trailing ".." match as well: "/a/b/.." becomes "/a/b/../".
    if (!plainlyBelow || (folder + "/").find("/../") != std::string::npos)
        return false;
    return AtomicFileWriter::liesWithin(folder, own);
}

void OwnFolder::sweepOnce(const std::string &path)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The path is recorded before holds is asked, so a path outside the own folder is also
        // recorded and never checked again; with no own folder nothing is recorded.
        if (g_folder.empty() || !g_swept.insert(path).second)
            return;
    }
    if (!holds(path))
        return;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    std::vector<std::string> removed;
    // The predicate accepts only base names equal to this file's name, so temporaries of other
    // files are left alone.
    AtomicFileWriter::removeStaleTemporaries(
        folder, kStaleTemporarySeconds, [&name](const std::string &base) { return base == name; }, &removed);
    for (const std::string &leftover : removed)
        StoreLog::write("store folder \"" + folder + "\": removed \"" + leftover
                        + "\", left by a write that did not end");
}

void OwnFolder::forgetSwept()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_swept.clear();
}

} // namespace store
} // namespace lumtar
