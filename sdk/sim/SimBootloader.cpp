/*
 * Simulates a keyboard bootloader's side of the firmware transfer protocol, one decoded request at
 * a time: identify, begin, numbered data blocks, verify and restart. Each call to handle returns a
 * SimBootloaderOutcome listing delayed replies and whether the device vanishes or restarts; the
 * bus acts on it. A begin sets the expected size and CRC, blocks must follow strictly in order
 * into a staging buffer, and verify checks that buffer before recording it in the shared keyboard
 * state. The SimFaults counters passed in are consumed here to inject silence, refusals,
 * corruption and disappearance.
 */
#include "sdk/sim/SimBootloader.h"

#include "sdk/firmware/BinImage.h"
#include "sdk/firmware/BootloaderProtocol.h"
#include "sdk/firmware/Crc.h"

namespace lumtar {
namespace sim {

namespace boot = firmware::boot;

int SimBootloader::prepareMs(size_t imageSize)
{
    // Rounds the size up to whole 64 KiB units, so 100000 bytes gives (100000 + 65535) / 65536 = 2
    // units and a size of 0 gives no delay.
    return static_cast<int>((imageSize + 65535) / 65536) * kPrepareMsPer64K;
}

int SimBootloader::verifyMs(size_t imageSize)
{
    return static_cast<int>((imageSize + 65535) / 65536) * kVerifyMsPer64K;
}

SimBootloader::SimBootloader(const std::string& model, int target, size_t maxImageSize, SimKeyboardState& memory)
    : m_model(model), m_target(target), m_maxImageSize(maxImageSize), m_memory(memory)
{
}

SimBootloaderOutcome SimBootloader::handle(const uint8_t* report, size_t length, SimFaults& faults)
{
    SimBootloaderOutcome out;
    // A count of 0 means the device has gone silent and every report gets no reply; a positive
    // count answers that many more reports, and a negative one never silences.
    if (faults.silentAfterReports == 0)
        return out;
    if (faults.silentAfterReports > 0)
        --faults.silentAfterReports;
    // A negative delay is treated as none.
    const int delay = faults.replyDelayMs > 0 ? faults.replyDelayMs : 0;
    auto answer = [&](const boot::Report& r, int extraMs = 0) { out.replies.push_back({ r, delay + extraMs, -1 }); };

    boot::Request q;
    if (!boot::decodeRequest(report, length, &q)) {
        answer(boot::error(boot::ErrorCode::UnknownCommand));
        return out;
    }
    switch (q.command) {
    case boot::Command::Identify:
        answer(boot::identity(m_target, static_cast<uint32_t>(m_maxImageSize), m_memory.validImage, m_model));
        break;
    case boot::Command::Begin:
        // A new begin ends any write under way; nothing was written yet.
        m_begun = false;
        m_staging.clear();
        if (q.model != m_model) {
            answer(boot::error(boot::ErrorCode::WrongModel));
        } else if (q.target != m_target) {
            answer(boot::error(boot::ErrorCode::WrongTarget));
        } else if (q.imageSize == 0 || q.imageSize > m_maxImageSize) {
            answer(boot::error(boot::ErrorCode::BadSize));
        } else if (faults.refuseImages != 0) {
            if (faults.refuseImages > 0)
                --faults.refuseImages;
            answer(boot::error(boot::ErrorCode::Refused));
        } else {
            m_begun = true;
            m_size = q.imageSize;
            m_crc = q.imageCrc;
            m_nextBlock = 0;
            // Reserving the full size keeps later block appends from reallocating.
            m_staging.reserve(m_size);
            // The ready reply is delayed further in proportion to the image size.
            answer(boot::ready(boot::blockCount(m_size)), prepareMs(m_size));
        }
        break;
    case boot::Command::Block: {
        if (!m_begun) {
            answer(boot::error(boot::ErrorCode::NotBegun));
            break;
        }
        const uint32_t blocks = boot::blockCount(m_size);
        if (q.block != m_nextBlock) {
            // The error carries the block expected next, so the sender knows where to resume.
            answer(boot::error(boot::ErrorCode::OutOfOrder, m_nextBlock));
            break;
        }
        // Every block but the last must be full; with three blocks, blocks 0 and 1 carry
        // kBlockData bytes and block 2 carries m_size minus 2 * kBlockData.
        const size_t expected = q.block + 1 < blocks ? boot::kBlockData : m_size - size_t(q.block) * boot::kBlockData;
        if (q.dataLength != expected) {
            answer(boot::error(boot::ErrorCode::BadSize));
            break;
        }
        // Corruption is applied after the length check and before staging, so only the CRC
        // comparison in writeImage can catch it.
        if (faults.corruptBlock >= 0 && static_cast<uint32_t>(faults.corruptBlock) == q.block)
            q.data[0] ^= 0x5A; // damaged on the way
        m_staging.insert(m_staging.end(), q.data.begin(), q.data.begin() + static_cast<long>(q.dataLength));
        ++m_nextBlock;
        // Blocks are acknowledged in groups of kAckEvery, plus once after the final block whatever
        // the group count.
        if (m_nextBlock % boot::kAckEvery == 0 || m_nextBlock == blocks)
            answer(boot::ack(m_nextBlock));
        // Fires once: the threshold is cleared so later blocks do not vanish the device again.
        if (faults.vanishAfterImageBytes >= 0 && m_staging.size() >= static_cast<size_t>(faults.vanishAfterImageBytes)) {
            faults.vanishAfterImageBytes = -1;
            out.vanish = true;
        }
        break;
    }
    case boot::Command::Verify:
        if (!m_begun)
            answer(boot::error(boot::ErrorCode::NotBegun));
        else if (m_staging.size() != m_size)
            answer(boot::error(boot::ErrorCode::Incomplete));
        else
            writeImage(out, delay);
        // This tests the stored image flag, so it also fires when an earlier image was already
        // valid.
        if (faults.goneAfterVerified && m_memory.validImage) {
            // Unplugged between its verification and its answer.
            faults.goneAfterVerified = false;
            // Dropping the replies means the verified answer is never delivered.
            out.replies.clear();
            out.vanish = true;
        }
        break;
    case boot::Command::Restart:
        // Restart is granted only with a valid image in memory; otherwise it is refused.
        if (m_memory.validImage)
            out.restart = true;
        else
            answer(boot::error(boot::ErrorCode::Refused));
        break;
    }
    return out;
}

void SimBootloader::writeImage(SimBootloaderOutcome& out, int delayMs)
{
    // Checked before the flash is touched: the image as it arrived, and the
    // image's own closing CRC and info string.
    m_begun = false;
    firmware::BinImage image;
    const uint32_t crc = firmware::crc32(m_staging.data(), m_staging.size());
    // A CRC difference, an image that fails examination, or one built for another model all give
    // the same CrcMismatch answer and discard the staged data.
    if (crc != m_crc
        || !firmware::BinImage::examine(m_staging.data(), m_staging.size(), firmware::FirmwareTable::builtin(), &image)
        || image.model() != m_model) {
        m_staging.clear();
        out.replies.push_back({ boot::error(boot::ErrorCode::CrcMismatch), delayMs, -1 });
        return;
    }
    // Writing into the shared keyboard state is what makes the image survive a restart into
    // keyboard mode.
    m_memory.firmwareVersion = image.version();
    m_memory.firmwareDate = image.date;
    m_memory.imageCrc = crc;
    m_memory.validImage = true;
    ++m_memory.imagesWritten;
    // The success reply waits an extra time proportional to the image size.
    out.replies.push_back({ boot::verified(crc), delayMs + verifyMs(m_staging.size()), -1 });
    m_staging.clear();
}

} // namespace sim
} // namespace lumtar
