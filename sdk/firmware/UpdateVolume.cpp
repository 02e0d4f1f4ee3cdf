/*
 * Reads and writes the protocol's small text files on an update volume through VolumeDirectory,
 * never reading more than 256 bytes of one. The identity file holds model= and version= lines, and
 * the verdict file holds OK or ERROR with a code, each ended by a newline; the writers produce
 * exactly what the readers accept. The overloads taking a folder path open a VolumeDirectory for
 * that single call. simulatedVolumeRoot picks where simulated keyboards place their volumes, and
 * foreignEntry reports the first protocol name held by something other than a regular file.
 */
#include "sdk/firmware/UpdateVolume.h"

#include "sdk/firmware/VolumeDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lumtar {
namespace firmware {
namespace volume {

namespace {

constexpr size_t kMaxFileSize = 256;

// Accepts only visible ASCII, 0x21 to 0x7E, with no spaces or control bytes: V103 passes as a
// version, while V1 03 and an empty string fail.
bool printableWord(const std::string& s, size_t maxLength)
{
    if (s.empty() || s.size() > maxLength)
        return false;
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

} // namespace

std::string simulatedVolumeRoot()
{
    // Only in the user's runtime folder: a folder of the user's own that no
    // one else may write. Never a shared one, where another user could lay
    // out volumes for us to take.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    // lstat keeps a link from counting as the folder; the folder must be owned by the effective
    // user and carry no group or other write bit.
    if (!runtime || runtime[0] != '/' || ::lstat(runtime, &st) != 0 || !S_ISDIR(st.st_mode)
        || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    // The process id keeps two processes apart; pid 4321 gives lumtar-sim-4321 under the runtime
    // folder.
    return std::string(runtime) + "/lumtar-sim-" + std::to_string(static_cast<long>(getpid()));
}

int readIdentity(const VolumeDirectory& volume, Identity* out)
{
    std::string text;
    // Missing maps to -1, a non-regular entry to -3, and any other read failure to -2.
    switch (volume.readSmall(kIdentityFile, kMaxFileSize, &text)) {
    case VolumeDirectory::Read::Ok:
        break;
    case VolumeDirectory::Read::Missing:
        return -1;
    case VolumeDirectory::Read::NotRegular:
        return -3;
    default:
        return -2;
    }
    Identity id;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Lines ended by a carriage return and newline are accepted by dropping one trailing
        // carriage return.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        // Every line needs an '='; a blank line fails too, so the file may hold key lines only.
        if (eq == std::string::npos)
            return -2;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        // A repeated key keeps its last value; any key other than model and version fails the
        // file.
        if (key == "model")
            id.model = value;
        else if (key == "version")
            id.version = value;
        else
            return -2;
    }
    // Both keys are needed: a missing one leaves its value empty, which printableWord refuses.
    if (!printableWord(id.model, 15) || !printableWord(id.version, 4))
        return -2;
    // out may be null, which checks the file without keeping the result.
    if (out)
        *out = id;
    return 0;
}

int readIdentity(const std::string& folder, Identity* out)
{
    const VolumeDirectory volume(folder);
    return volume.isOpen() ? readIdentity(volume, out) : -1;
}

bool writeIdentity(const std::string& folder, const Identity& identity)
{
    const VolumeDirectory volume(folder);
    return volume.isOpen()
        && volume.writeAtomically(kIdentityFile, "model=" + identity.model + "\nversion=" + identity.version + "\n");
}

int readVerdict(const VolumeDirectory& volume, int* code)
{
    std::string text;
    switch (volume.readSmall(kVerdictFile, kMaxFileSize, &text)) {
    case VolumeDirectory::Read::Ok:
        break;
    case VolumeDirectory::Read::Missing:
        return 0;
    case VolumeDirectory::Read::NotRegular:
        return -3;
    default:
        return -1;
    }
    // The OK form must match exactly, newline included.
    if (text == "OK\n") {
        *code = kVerdictOk;
        return 1;
    }
    int n = 0;
    char tail = 0;
    // The character right after the number must be a newline and the code must lie in 1..99: ERROR
    // 2 with its newline gives 2, while ERROR 0 or ERROR 100 counts as malformed.
    if (std::sscanf(text.c_str(), "ERROR %d%c", &n, &tail) == 2 && tail == '\n' && n > 0 && n < 100) {
        *code = n;
        return 1;
    }
    return -1;
}

int readVerdict(const std::string& folder, int* code)
{
    const VolumeDirectory volume(folder);
    return volume.isOpen() ? readVerdict(volume, code) : -1;
}

bool writeVerdict(const std::string& folder, int code)
{
    const VolumeDirectory volume(folder);
    return volume.isOpen()
        && volume.writeAtomically(kVerdictFile, code == kVerdictOk ? std::string("OK\n")
                                                                    : "ERROR " + std::to_string(code) + "\n");
}

const char* foreignEntry(const VolumeDirectory& volume)
{
    // Names are checked in this order, so the identity file is named first when several are
    // foreign.
    for (const char* name : { kIdentityFile, kImageFile, kPartialImageFile, kVerdictFile }) {
        const VolumeDirectory::Entry e = volume.entry(name);
        // Only entries classed Other or Error stop the scan; any other kind lets it go on to the
        // next name.
        if (e == VolumeDirectory::Entry::Other || e == VolumeDirectory::Entry::Error)
            return name;
    }
    return nullptr;
}

} // namespace volume
} // namespace firmware
} // namespace lumtar
