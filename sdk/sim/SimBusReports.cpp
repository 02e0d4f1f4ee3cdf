// The reports between the host and a simulated device: what a read takes,
// what a write makes the device do, and the replies it sends back in time.
#include "sdk/sim/SimBus.h"

#include "sdk/sim/SimStateFile.h"

#include "sdk/firmware/UpdateVolume.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace lumtar {
namespace sim {

void SimBus::deliver(SimDevice& device, const std::vector<uint8_t>& report)
{
    if (device.presence != SimDevice::Presence::Attached)
        return;
    // The kernel drops an input report shorter than the one its report
    // descriptor declares ("Event data for report 0 was too short").
    if (report.size() < kReportSize)
        return;
    device.inputs.push_back(report);
    if (device.inputs.size() > kInputLimit)
        device.inputs.pop_front();
    signalReaders(device, false);
    m_inputCv.notify_all();
}

std::shared_ptr<SimDevice> SimBus::findAttached(const std::string& osPath, uint64_t* generation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& d : m_devices)
        if (d->presence == SimDevice::Presence::Attached && d->isHid() && d->endpoint.osPath == osPath) {
            if (d->faults.openRefused)
                return nullptr; // as the system refuses a device this user may not open
            if (generation)
                *generation = d->generation;
            return d;
        }
    return nullptr;
}

bool SimBus::alive(const DevicePtr& device, uint64_t generation) const
{
    return device->presence == SimDevice::Presence::Attached && device->generation == generation;
}

int SimBus::read(const DevicePtr& device, uint64_t generation, uint8_t* buffer, size_t capacity, int timeoutMs,
                 SimReadySignal* signal)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    while (alive(device, generation) && device->inputs.empty() && !m_stopping) {
        if (timeoutMs <= 0 || m_inputCv.wait_until(lock, deadline) == std::cv_status::timeout)
            break;
    }
    if (!alive(device, generation))
        return -1;
    if (device->inputs.empty()) {
        if (signal)
            signal->lower();
        return 0;
    }
    std::vector<uint8_t> report = std::move(device->inputs.front());
    device->inputs.pop_front();
    if (signal && device->inputs.empty())
        signal->lower();
    size_t n = std::min(report.size(), capacity);
    if (device->faults.shortReadBytes > 0)
        n = std::min(n, static_cast<size_t>(device->faults.shortReadBytes));
    std::memcpy(buffer, report.data(), n);
    int lateMs = 0;
    if (device->acksReadSinceResend >= 0 && report.size() > 1 && report[1] == 0x19
        && ++device->acksReadSinceResend == 2) {
        lateMs = device->faults.secondAckAfterResendReadLateMs;
        device->faults.secondAckAfterResendReadLateMs = 0;
        device->acksReadSinceResend = -1;
    }
    lock.unlock();
    // The reading thread is held back with the report in hand.
    if (lateMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
    return static_cast<int>(n);
}

int SimBus::write(const DevicePtr& device, uint64_t generation, const uint8_t* report, size_t length)
{
    // A report counts as sent when the write was made, before it waits for
    // the bus or a stalled endpoint.
    const long long madeUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    int result = -1;
    int stallMs = 0;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_writeCv.wait(lock, [&] { return !alive(device, generation) || !device->faults.holdWrites; });
        if (!alive(device, generation))
            return -1;
        const bool resend = !device->received.empty()
            && std::memcmp(device->received.back().bytes.data(), report, std::min(length, size_t(64))) == 0;
        if (resend && device->faults.resendStallMs > 0)
            stallMs = device->faults.resendStallMs;
        if (resend && device->faults.secondAckAfterResendReadLateMs > 0 && device->acksReadSinceResend < 0)
            device->acksReadSinceResend = 0;
    }
    if (stallMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!alive(device, generation))
            return -1;
        if (device->faults.vanishAfterWrites == 0) {
            device->faults.vanishAfterWrites = -1;
            shelve(device);
        } else {
            if (device->faults.vanishAfterWrites > 0)
                --device->faults.vanishAfterWrites;
            std::array<uint8_t, 64> r{};
            std::memcpy(r.data(), report, std::min(length, r.size()));
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            const long long nowUs = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
            device->received.push_back({ r, length, madeUs });
            if (device->received.size() > kReceivedLimit)
                device->received.pop_front();
            device->lightStream.take(r, nowUs);
            // The streamed colours (0x0E, 0x28) are taken above and answered
            // by nothing: they need no turn of the bus's thread.
            const bool streamedColours = device->mode == SimDevice::Mode::Keyboard && (r[1] == 0x0E || r[1] == 0x28);
            if (!streamedColours) {
                ++device->unhandled;
                schedule(0, [this, device, generation, r] {
                    process(device, generation, r);
                    --device->unhandled;
                });
            }
            result = static_cast<int>(length);
        }
    }
    flushNotifications();
    return result;
}

void SimBus::sendLater(const DevicePtr& device, uint64_t generation, const std::array<uint8_t, 64>& report,
                       int delayMs, int calibrationRun)
{
    sendAt(device, generation, report, std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs),
           calibrationRun);
}

void SimBus::sendAt(const DevicePtr& device, uint64_t generation, const std::array<uint8_t, 64>& report,
                    std::chrono::steady_clock::time_point due, int calibrationRun)
{
    const std::vector<uint8_t> bytes(report.begin(), report.end());
    auto send = [this, device, generation, bytes, calibrationRun] {
        if (!alive(device, generation))
            return;
        if (calibrationRun >= 0) {
            if (device->keyboard->calibrationRun() != calibrationRun || !device->keyboard->state().calibrating)
                return;
            device->keyboard->state().calibrating = false;
        }
        deliver(*device, bytes);
    };
    // Through the queue also when due already: a bus thread running late may
    // find a reply held back (due earlier, still queued) behind this one, and
    // the keyboard answers in order.
    scheduleAt(due, send);
}

void SimBus::process(const DevicePtr& device, uint64_t generation, std::array<uint8_t, 64> report)
{
    // Bus lock held (event of the bus thread).
    if (!alive(device, generation))
        return;
    if (device->mode == SimDevice::Mode::Keyboard)
        processKeyboard(device, generation, report);
    else if (device->mode == SimDevice::Mode::Bootloader)
        processBootloader(device, generation, report);
}

void SimBus::processKeyboard(const DevicePtr& device, uint64_t generation, const std::array<uint8_t, 64>& report)
{
    SimOutcome out = device->keyboard->handle(report.data(), report.size(), device->faults);
    if (!device->stateFile.empty() && SimStateFile::changesKeptState(report.data()))
        SimStateFile::save(device->stateFile, device->keyboard->state());
    for (const SimReply& reply : out.replies)
        sendAt(device, generation, reply.report, device->replyDue(reply), reply.calibrationRun);
    for (const SimPress& press : out.presses) {
        schedule(press.delayMs, [this, device, generation, press] {
            SimKeyboard& keyboard = *device->keyboard;
            if (!alive(device, generation) || keyboard.calibrationRun() != press.calibrationRun
                || !keyboard.state().selfPressing)
                return;
            for (const SimReply& reply : keyboard.press(press.row, press.column, keyboard.fullDepth()).replies)
                sendLater(device, generation, reply.report, reply.delayMs, -1);
        });
    }
    if (out.restartInGamepadMode >= 0) {
        device->keyboard->state().gamepadMode = out.restartInGamepadMode;
        restartInto(device, SimDevice::Mode::Keyboard, kRestartMs);
    }
    if (out.enterBootloader) {
        // Until a new image is written and verified the keyboard starts in
        // its update mode, however often it is unplugged.
        device->keyboard->state().validImage = false;
        if (device->faults.updateModeDelayMs < 0) {
            // Held away until replug() brings it back in its update mode.
            shelve(device);
            return;
        }
        const int delayMs = device->faults.updateModeDelayMs > 0 ? device->faults.updateModeDelayMs : kRestartMs;
        restartInto(device, SimDevice::Mode::Bootloader, delayMs);
    }
}

void SimBus::processBootloader(const DevicePtr& device, uint64_t generation, const std::array<uint8_t, 64>& report)
{
    SimBootloaderOutcome out = device->bootloader->handle(report.data(), report.size(), device->faults);
    for (const SimReply& reply : out.replies)
        sendLater(device, generation, reply.report, reply.delayMs, -1);
    if (out.vanish)
        shelve(device);
    else if (out.restart)
        restartInto(device, SimDevice::Mode::Keyboard, kRestartMs);
}

void SimBus::pollVolume(const DevicePtr& device, uint64_t generation)
{
    // Bus lock held.
    if (!alive(device, generation) || device->mode != SimDevice::Mode::UpdateVolume)
        return;
    const int verdict = device->volume->takeImage(device->faults);
    if (verdict < 0) {
        schedule(SimUpdateVolume::kPollMs, [this, device, generation] { pollVolume(device, generation); });
        return;
    }
    if (verdict == firmware::volume::kVerdictOk && device->faults.goneAfterVerified) {
        // Unplugged between taking the image and writing its verdict.
        device->faults.goneAfterVerified = false;
        shelve(device);
        return;
    }
    schedule(std::max(0, device->faults.replyDelayMs), [this, device, generation, verdict] {
        if (!alive(device, generation))
            return;
        firmware::volume::writeVerdict(device->volume->folder(), verdict);
        if (verdict == firmware::volume::kVerdictOk) {
            schedule(kVolumeRestartMs, [this, device, generation] {
                if (alive(device, generation))
                    restartInto(device, SimDevice::Mode::Keyboard, kRestartMs);
            });
        } else {
            schedule(SimUpdateVolume::kPollMs, [this, device, generation] { pollVolume(device, generation); });
        }
    });
}


} // namespace sim
} // namespace lumtar
