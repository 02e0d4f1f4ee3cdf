// The folder of the program's own stores (the user configuration folder),
// and the one answer to "does this file lie in it": the file's folder is the
// own folder or lies below it, named plainly (no "..", which could lead out),
// and with every link resolved it still lies in the own folder's real path
// (a keyboard folder that is a link to a folder elsewhere is not ours).
//
// The first time the stores are asked to read or write a file of the own
// folder, the temporary files that died writes of that same file left beside
// it (".<name>.tmp-XXXXXX", unchanged for a minute) are removed; a name the
// stores were never asked for is the user's and stays.
#ifndef LUMTAR_STORE_OWN_FOLDER_H
#define LUMTAR_STORE_OWN_FOLDER_H

#include <string>

namespace lumtar {
namespace store {

class OwnFolder
{
public:
    // Empty: no folder is the program's own.
    static void set(const std::string &folder);

    // Whether path names a file in the own folder or below it.
    static bool holds(const std::string &path);

    // Removes the stale temporary files of path's own name beside it, the
    // first time it is called for path, when path lies in the own folder.
    static void sweepOnce(const std::string &path);

    // Forgets which paths were swept (tests: as a new start of the program).
    static void forgetSwept();
};

} // namespace store
} // namespace lumtar

#endif
