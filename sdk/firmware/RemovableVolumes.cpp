/*
 * Builds the list of removable volume folders that drive letters index. list() reads
 * /proc/self/mounts and keeps the mount points whose device isRemovableDevice judges removable
 * through sysfs. When the simulated-device variable is set, it appends the numbered simulated
 * folders, then cuts the list to 26 entries. folderOf maps a letter to its position in a fresh
 * list() on each call, so a letter follows the current mounts rather than any stored mapping.
 */
#include "sdk/firmware/RemovableVolumes.h"

#include "sdk/firmware/UpdateVolume.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace lumtar {
namespace firmware {

namespace {

// Returns an empty string when the file cannot be opened or is empty.
std::string readFirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Returns the canonical path with every link resolved, or empty when the path does not exist or
// cannot be resolved.
std::string resolved(const std::string& path)
{
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

std::string baseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string RemovableVolumes::unescapeMountField(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits, the first at most 3, is decoded, so a
        // value never exceeds 3*64+7*8+7 = 255; any other backslash is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            // Example: the escape 040 gives 0*64 + 4*8 + 0 = 32, a space.
            out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

bool RemovableVolumes::isRemovableDevice(const std::string& deviceNode)
{
    // Resolving first lets a device node that is a link reach the real node name that
    // /sys/class/block knows.
    const std::string node = resolved(deviceNode);
    if (node.empty())
        return false;
    const std::string sys = resolved("/sys/class/block/" + baseName(node));
    if (sys.empty())
        return false;
    // A partition's disk is the folder above it.
    struct stat st;
    // Example: /dev/sdb1 resolves in sysfs to a folder ending in sdb/sdb1, which holds a partition
    // file, so the disk folder ends in sdb and its removable file decides.
    const std::string disk = stat((sys + "/partition").c_str(), &st) == 0 ? sys.substr(0, sys.rfind('/')) : sys;
    return readFirstLine(disk + "/removable") == "1";
}

std::vector<std::string> RemovableVolumes::numberedFolders(const std::string& root)
{
    std::vector<std::pair<long, std::string>> found;
    if (DIR* dir = opendir(root.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // Names of one to nine digits only, so std::stol always fits them into a long.
            if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const std::string path = root + "/" + name;
            // A link is no volume: only a folder of its own.
            struct stat st;
            if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                found.emplace_back(std::stol(name), path);
        }
        closedir(dir);
    }
    // Pairs sort by number first, so 2 comes before 10; equal numbers such as 01 and 1 fall back
    // to comparing the path.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

std::vector<std::string> RemovableVolumes::list()
{
    std::ifstream in("/proc/self/mounts");
    std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> out = mountedRemovable(table, isRemovableDevice);
    // The simulated keyboards' volumes only when simulated keyboards are
    // asked for.
    const std::string simulated = std::getenv(kSimulatedDevicesVariable) ? volume::simulatedVolumeRoot() : "";
    if (!simulated.empty())
        for (std::string& f : numberedFolders(simulated))
            out.push_back(std::move(f));
    // Cut to one entry per letter; volumes beyond the 26th get no letter.
    if (out.size() > kLetters)
        out.resize(kLetters);
    return out;
}

std::string RemovableVolumes::folderOf(int driveLetter)
{
    // Anything other than a letter gives an empty folder, as does a letter past the list's end;
    // 'c' gives index 2, the third folder.
    int index = -1;
    if (driveLetter >= 'A' && driveLetter <= 'Z')
        index = driveLetter - 'A';
    else if (driveLetter >= 'a' && driveLetter <= 'z')
        index = driveLetter - 'a';
    if (index < 0)
        return {};
    // The list is read anew on every call, so a letter names whatever is mounted now.
    const std::vector<std::string> volumes = list();
    return static_cast<size_t>(index) < volumes.size() ? volumes[static_cast<size_t>(index)] : std::string();
}

} // namespace firmware
} // namespace lumtar
