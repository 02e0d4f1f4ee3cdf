/*
 * Implements the .ufw update flow on an update volume. loadImage parses a caller's image and swaps
 * it in as a shared pointer, and query and upgrade each take their own snapshot through loaded().
 * upgrade runs one write at a time under m_writeMutex. In it, openKeyboardVolume turns a letter
 * into an opened volume with a valid identity, copyImage clears stale files and writes the image
 * under a temporary name before renaming it, and awaitVerdict polls for the keyboard's result
 * file. cancel() bumps a generation counter that every step compares with the value its write
 * began with.
 */
#include "sdk/firmware/UfwUpdater.h"

#include "sdk/firmware/RemovableVolumes.h"
#include "sdk/firmware/UpdateVolume.h"
#include "sdk/firmware/VolumeDirectory.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace lumtar {
namespace firmware {

namespace {

void report(JL_progress_t progress, int percent)
{
    if (progress)
        progress(percent);
}

void logRefused(const std::string& folder, const char* why, const char* name)
{
    std::fprintf(stderr, "jl_firmware_upgrade: the volume %s is refused: %s %s\n", folder.c_str(), name, why);
}

void logPassed(const std::string& folder, const char* why)
{
    std::fprintf(stderr, "jl_firmware_upgrade: the volume %s is no keyboard's: %s\n", folder.c_str(), why);
}

bool validLetter(int driveLetter)
{
    return (driveLetter >= 'A' && driveLetter <= 'Z') || (driveLetter >= 'a' && driveLetter <= 'z');
}

} // namespace

// Copies the pointer under the lock; the copy keeps its image alive even if loadImage replaces it
// afterwards.
std::shared_ptr<const UfwUpdater::Loaded> UfwUpdater::loaded() const
{
    std::lock_guard<std::mutex> lock(m_imageMutex);
    return m_loaded;
}

int UfwUpdater::openKeyboardVolume(int driveLetter, VolumeDirectory* volume, volume::Identity* identity,
                                   const std::string* model)
{
    const std::string folder = RemovableVolumes::folderOf(driveLetter);
    if (folder.empty())
        return JL_ERR_NOT_THIS_DRIVE;
    // Any disk may come before the keyboard's own volume: one that does not
    // show a keyboard's identity is not this drive, and the search goes on.
    if (!volume->open(folder)) {
        // ELOOP or ENOTDIR means the mount point is a link or not a folder; only that case gets a
        // log line before the search goes on.
        if (errno == ELOOP || errno == ENOTDIR)
            logPassed(folder, "its mount point is not a folder");
        return JL_ERR_NOT_THIS_DRIVE;
    }
    switch (volume::readIdentity(*volume, identity)) {
    case 0:
        break;
    // With no identity file the volume is silently not this drive, the usual case for any other
    // disk.
    case -1:
        return JL_ERR_NOT_THIS_DRIVE;
    case -3:
        logPassed(folder, "its identity file is not a regular file");
        return JL_ERR_NOT_THIS_DRIVE;
    default:
        logPassed(folder, "its identity file cannot be read or is malformed");
        return JL_ERR_NOT_THIS_DRIVE;
    }
    // Used by query with an image loaded: a keyboard of another model is passed over like any
    // other disk.
    if (model && identity->model != *model)
        return JL_ERR_NOT_THIS_DRIVE;
    // The keyboard's own volume: anything but regular files under our names
    // refuses it.
    if (const char* name = volume::foreignEntry(*volume)) {
        logRefused(folder, "is not a regular file", name);
        return JL_ERR_VOLUME;
    }
    return JL_OK;
}

int UfwUpdater::loadImage(const unsigned char* image, int length)
{
    std::shared_ptr<const Loaded> next;
    int result = JL_ERR_ARGUMENT;
    // A null image or a non-positive length keeps next null, so a failed load, like a bad image,
    // leaves no image loaded afterwards.
    if (image && length > 0) {
        auto parsed = std::make_shared<Loaded>();
        result = JL_ERR_IMAGE;
        if (UfwImage::parse(image, static_cast<size_t>(length), &parsed->image)) {
            // The raw bytes are kept beside the parsed form; they are what copyImage writes to the
            // volume.
            parsed->file.assign(image, image + length);
            next = std::move(parsed);
            result = JL_OK;
        }
    }
    // Parsed outside the lock; a write under way keeps the image it took.
    std::lock_guard<std::mutex> lock(m_imageMutex);
    m_loaded = std::move(next);
    return result;
}

int UfwUpdater::imageCrc(unsigned short* crc, unsigned int* value)
{
    if (!crc || !value)
        return JL_ERR_ARGUMENT;
    const std::shared_ptr<const Loaded> image = loaded();
    if (!image)
        return JL_ERR_NO_IMAGE;
    *crc = image->image.headerCrc;
    *value = image->image.payloadCrc;
    return JL_OK;
}

int UfwUpdater::imageIdentity(char* id, int idCapacity, char* version, int versionCapacity)
{
    // Needs room for the whole identity and four version bytes; the identity area is zeroed to its
    // full capacity before the copy.
    if (!id || !version || idCapacity < int(UfwImage::kIdentitySize) || versionCapacity < 4)
        return JL_ERR_ARGUMENT;
    const std::shared_ptr<const Loaded> image = loaded();
    if (!image)
        return JL_ERR_NO_IMAGE;
    std::memset(id, 0, static_cast<size_t>(idCapacity));
    std::memcpy(id, image->image.identity.data(), image->image.identity.size());
    std::memcpy(version, image->image.version.data(), 4);
    return JL_OK;
}

int UfwUpdater::query(int driveLetter, char* id, int idCapacity, char* version, int versionCapacity)
{
    // The version needs five bytes: up to four characters plus the zero left by the memset below.
    if (!id || !version || idCapacity < int(UfwImage::kIdentitySize) || versionCapacity < 5 || !validLetter(driveLetter))
        return JL_ERR_ARGUMENT;
    // With an image loaded, the keyboard looked for is the image's model.
    const std::shared_ptr<const Loaded> image = loaded();
    VolumeDirectory volume;
    volume::Identity identity;
    // Without an image any keyboard volume answers; with one, only a keyboard of the image's model
    // does.
    if (const int r = openKeyboardVolume(driveLetter, &volume, &identity, image ? &image->image.identity : nullptr))
        return r;
    std::memset(id, 0, static_cast<size_t>(idCapacity));
    std::memset(version, 0, static_cast<size_t>(versionCapacity));
    std::memcpy(id, identity.model.data(), identity.model.size());
    std::memcpy(version, identity.version.data(), identity.version.size());
    return JL_OK;
}

void UfwUpdater::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_cancelMutex);
        // Raised under m_cancelMutex, the mutex awaitVerdict waits with, so a waiter cannot test
        // its predicate and then miss this notify.
        ++m_generation;
    }
    m_cancelWake.notify_all();
}

int UfwUpdater::upgrade(int driveLetter, int arg1, int arg2, JL_progress_t progress)
{
    // Taken before the argument checks and before the write lock, so a cancel issued while this
    // call waits for another write's end still cancels it.
    const uint64_t generation = m_generation.load();
    if (arg1 != 1 || arg2 != 1)
        return JL_ERR_ARGUMENT;
    const std::shared_ptr<const Loaded> image = loaded();
    if (!image)
        return JL_ERR_NO_IMAGE;
    // Held for the whole write, from opening the volume to the verdict.
    std::lock_guard<std::mutex> writing(m_writeMutex);
    if (isCancelled(generation))
        return JL_ERR_CANCELLED;
    VolumeDirectory volume;
    volume::Identity identity;
    if (const int r = openKeyboardVolume(driveLetter, &volume, &identity, nullptr))
        return r;
    // Never another model's image, whatever was loaded last.
    if (identity.model != image->image.identity)
        return JL_ERR_IMAGE;
    // Reports 0 before the copy; the copy moves progress up to 90, and 100 is reported only with
    // an OK verdict.
    report(progress, 0);
    // A non-zero copy result ends the write with that code before any verdict is awaited.
    if (const int c = copyImage(volume, *image, progress, generation))
        return c;
    const int verdict = awaitVerdict(volume, generation);
    if (verdict == JL_OK)
        report(progress, 100);
    return verdict;
}

int UfwUpdater::copyImage(const VolumeDirectory& volume, const Loaded& image, JL_progress_t progress,
                          uint64_t generation)
{
    // A verdict left from an earlier write is not this write's, and a
    // partial image left by one is ours to replace: both only as regular
    // files (anything else refused the volume before).
    if (!volume.removeRegular(volume::kVerdictFile) || !volume.removeRegular(volume::kPartialImageFile)) {
        logRefused(volume.folder(), "cannot be removed", "an earlier write's file");
        // A vanished folder gives JL_ERR_VANISHED; any other failure gives JL_ERR_VOLUME.
        return volume.stillThere() ? JL_ERR_VOLUME : JL_ERR_VANISHED;
    }
    // The size is never zero, since loadImage accepts only positive lengths, so the progress
    // division is defined; halfway through a 1 MiB image it reports 512 KiB * 90 / 1 MiB = 45.
    const size_t size = image.file.size();
    // The partial image stays open until it is renamed: the file renamed
    // must be the one written.
    const int fd = volume.createWhole(
        volume::kPartialImageFile, image.file.data(), size, [this, generation] { return isCancelled(generation); },
        [progress, size](size_t written) { report(progress, static_cast<int>(written * 90 / size)); });
    // A cancelled copy closes its descriptor and returns; a partial file left behind is removed by
    // the next write's first step.
    if (isCancelled(generation)) {
        if (fd >= 0)
            ::close(fd);
        return JL_ERR_CANCELLED;
    }
    if (fd >= 0) {
        // The test hook runs with the descriptor still held, between the whole write and the
        // rename.
        if (m_beforeRename)
            m_beforeRename(volume.folder());
        // Complete before the keyboard sees it under its name.
        const bool renamed = volume.renameHeld(fd, volume::kPartialImageFile, volume::kImageFile);
        ::close(fd);
        if (renamed)
            return JL_OK;
        logRefused(volume.folder(), "was replaced before its rename", volume::kPartialImageFile);
    }
    // The partial file is removed before the result is chosen, after a failed create as after a
    // failed rename.
    volume.removeRegular(volume::kPartialImageFile);
    return volume.stillThere() ? JL_ERR_VOLUME : JL_ERR_VANISHED;
}

int UfwUpdater::awaitVerdict(const VolumeDirectory& volume, uint64_t generation)
{
    // The wait time is read once here, so setVerdictWaitMs during a wait changes only later
    // writes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_verdictWaitMs.load());
    for (;;) {
        int code = 0;
        const int r = volume::readVerdict(volume, &code);
        // A verdict ends the wait: code 0 is JL_OK and any other parsed code is JL_ERR_REFUSED.
        if (r == 1)
            return code == volume::kVerdictOk ? JL_OK : JL_ERR_REFUSED;
        if (r == -3)
            logRefused(volume.folder(), "is not a regular file", volume::kVerdictFile);
        // A malformed verdict, or a non-regular file under its name, fails the volume at once
        // without waiting further.
        if (r < 0)
            return JL_ERR_VOLUME;
        // With no verdict yet, a vanished folder is checked before the deadline.
        if (!volume.stillThere())
            return JL_ERR_VANISHED;
        if (std::chrono::steady_clock::now() >= deadline)
            return JL_ERR_TIMEOUT;
        std::unique_lock<std::mutex> lock(m_cancelMutex);
        // Sleeps up to kVerdictPollMs but returns at once when cancel() changes the generation;
        // wait_for yields true only when the predicate holds.
        if (m_cancelWake.wait_for(lock, std::chrono::milliseconds(kVerdictPollMs),
                                  [this, generation] { return isCancelled(generation); }))
            return JL_ERR_CANCELLED;
    }
}

} // namespace firmware
} // namespace lumtar
