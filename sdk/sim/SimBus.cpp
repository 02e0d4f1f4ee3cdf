/*
 * Runs a process-wide simulated USB bus: a background thread executes timed events from a heap,
 * and simulated devices move between keyboard, bootloader and update-volume modes. All device and
 * event state is guarded by m_mutex, and hotplug arrivals and removals are queued in m_notes and
 * reported through HotplugNotifier only after m_mutex is released. Each drop-off bumps a device's
 * generation, so scheduled callbacks and readers captured at an older generation are ignored or
 * hung up. Unplugged devices wait on a bounded shelf so replug can bring back the same device and
 * state by path.
 */
#include "sdk/sim/SimBus.h"

#include "sdk/sim/SimStateFile.h"

#include "sdk/firmware/FirmwareTable.h"
#include "sdk/firmware/UpdateVolume.h"
#include "sdk/hid/HotplugNotifier.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace lumtar {
namespace sim {

namespace {

// What the firmware table says of a model's update mode; null when nothing.
const firmware::FirmwareModel* firmwareOf(const SimDevice& device)
{
    // Looks the model up in the built-in firmware table; null when the table has no entry.
    return firmware::FirmwareTable::builtin().findModel(device.keyboard->model().model);
}

} // namespace

bool SimBus::eventLater(const Event& a, const Event& b)
{
    // Comparator for a min-heap on the standard max-heap algorithms: the earliest due time sits at
    // the front, and equal times run in scheduling order by sequence number.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

SimBus& SimBus::instance()
{
    static SimBus bus;
    return bus;
}

SimBus::SimBus()
{
    // The notifier must outlive the bus's thread.
    HotplugNotifier::instance();
    m_thread = std::thread([this] { loop(); });
}

SimBus::~SimBus()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    // Both condition variables are woken so the loop and any waiting readers see the stop flag.
    m_eventCv.notify_all();
    m_inputCv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_devices.clear();
    m_shelf.clear();
    std::error_code ec;
    // Removes the simulated volume folders; a failure is ignored through the error code.
    std::filesystem::remove_all(firmware::volume::simulatedVolumeRoot(), ec);
}

void SimBus::loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        // Each wake-up, timed out or spurious, goes back to the top and re-reads the front, so an
        // event scheduled earlier while waiting is taken first.
        if (m_events.empty()) {
            m_eventCv.wait(lock);
            continue;
        }
        const auto due = m_events.front().due;
        if (std::chrono::steady_clock::now() < due) {
            m_eventCv.wait_until(lock, due);
            continue;
        }
        std::pop_heap(m_events.begin(), m_events.end(), eventLater);
        Event e = std::move(m_events.back());
        m_events.pop_back();
        // Events run with m_mutex held, so callbacks may touch devices and schedule more events
        // without locking.
        e.run();
        if (!m_notes.empty()) {
            // The lock is released because flushNotifications takes m_mutex itself and the
            // notifier must be called outside it.
            lock.unlock();
            flushNotifications();
            lock.lock();
        }
    }
}

void SimBus::schedule(int delayMs, std::function<void()> run)
{
    // A negative delay yields a due time already passed, so the event runs on the loop's next
    // pass.
    scheduleAt(std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs), std::move(run));
}

void SimBus::scheduleAt(std::chrono::steady_clock::time_point due, std::function<void()> run)
{
    // Takes no lock: its callers hold m_mutex, as plug and the event callbacks run by loop do.
    m_events.push_back({ due, m_seq++, std::move(run) });
    std::push_heap(m_events.begin(), m_events.end(), eventLater);
    m_eventCv.notify_all();
}

void SimBus::flushNotifications()
{
    // One reporter at a time keeps the order of arrivals and removals.
    std::lock_guard<std::recursive_mutex> order(m_notifyMutex);
    std::vector<std::pair<bool, std::string>> notes;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping under the lock takes the whole batch, leaving m_notes empty for new notes.
        notes.swap(m_notes);
    }
    for (const auto& n : notes)
        HotplugNotifier::instance().notify(n.first, n.second);
}

void SimBus::attach(SimDevice& device)
{
    // Requires m_mutex held, since it appends to m_notes.
    device.presence = SimDevice::Presence::Attached;
    // An update volume is a disk, not a HID interface: no HID arrival.
    if (device.isHid())
        m_notes.emplace_back(true, device.pathText());
}

void SimBus::dropOff(SimDevice& device, SimDevice::Presence presence)
{
    // Only a device that was attached as a HID interface announces a removal, matching the
    // arrivals queued in attach.
    if (device.presence == SimDevice::Presence::Attached && device.isHid())
        m_notes.emplace_back(false, device.pathText());
    if (device.volume)
        device.volume->withdraw();
    device.presence = presence;
    // Invalidates every scheduled callback and reader that captured the previous generation.
    ++device.generation;
    device.inputs.clear();
    signalReaders(device, true);
    m_inputCv.notify_all();
    m_writeCv.notify_all();
}

void SimBus::signalReaders(SimDevice& device, bool hangUp)
{
    auto& readers = device.readers;
    for (auto it = readers.begin(); it != readers.end();) {
        const std::shared_ptr<SimReadySignal> signal = it->lock();
        if (!signal) {
            it = readers.erase(it);
            continue;
        }
        if (hangUp)
            signal->hangUp();
        else
            signal->raise();
        ++it;
    }
    if (hangUp)
        readers.clear();
}

void SimBus::addReader(const DevicePtr& device, uint64_t generation, const std::shared_ptr<SimReadySignal>& signal)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A reader for a device already gone or restarted is hung up at once instead of being
    // registered.
    if (!alive(device, generation)) {
        signal->hangUp();
        return;
    }
    device->readers.push_back(signal);
    // Raising at once covers input that was queued before the reader registered.
    if (!device->inputs.empty())
        signal->raise();
}

void SimBus::shelve(const DevicePtr& device)
{
    const std::string path = device->pathText();
    dropOff(*device, SimDevice::Presence::Gone);
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), device), m_devices.end());
    m_shelf.emplace_back(path, device);
    // Only the newest kShelfLimit devices can be replugged; the oldest is dropped first.
    if (m_shelf.size() > kShelfLimit)
        m_shelf.erase(m_shelf.begin());
}

void SimBus::becomeKeyboard(SimDevice& d)
{
    const DeviceModel& model = d.keyboard->model();
    SimKeyboardState& s = d.keyboard->state();
    // Only connection type 0 takes the gamepad mode into account; if no entry matches, any gamepad
    // mode is accepted, and no entry at all leaves vendor and product ids at 0.
    const DeviceIds* ids = model.idsFor(s.connectType, s.connectType == 0 ? s.gamepadMode : -1);
    if (!ids)
        ids = model.idsFor(s.connectType, -2); // any gamepad mode
    d.mode = SimDevice::Mode::Keyboard;
    d.bootloader.reset();
    d.volume.reset();
    d.endpoint.vendorId = ids ? ids->vendorId : 0;
    d.endpoint.productId = ids ? ids->productId : 0;
    // A negative report interface is presented as interface 0.
    d.endpoint.interfaceNumber = model.reportInterface < 0 ? 0 : model.reportInterface;
    d.endpoint.usagePage = model.usagePage;
    d.endpoint.manufacturer = "Lumtar";
    d.endpoint.product = model.productName;
    d.endpoint.serialNumber = s.serialNumber;
    d.endpoint.firmwareVersion = s.firmwareVersion;
    d.endpoint.firmwareDate = s.firmwareDate;
    attach(d);
}

void SimBus::becomeUpdateMode(const DevicePtr& device)
{
    SimDevice& d = *device;
    SimKeyboardState& s = d.keyboard->state();
    const firmware::FirmwareModel* fw = firmwareOf(d);
    // UFW firmware updates through a presented disk volume that is polled on the bus thread; every
    // other format gets a simulated bootloader.
    if (fw && fw->family->format == firmware::ImageFormat::Ufw) {
        d.mode = SimDevice::Mode::UpdateVolume;
        d.bootloader.reset();
        // Without a private runtime folder the volume cannot be presented
        // (an empty folder name is refused).
        const std::string root = firmware::volume::simulatedVolumeRoot();
        d.volume = std::make_unique<SimUpdateVolume>(root.empty() ? root : root + "/" + std::to_string(d.id), s);
        d.volume->present();
        attach(d);
        const uint64_t gen = d.generation;
        // The poll carries the generation, so it stops once the device drops off or restarts.
        schedule(SimUpdateVolume::kPollMs, [this, device, gen] { pollVolume(device, gen); });
        return;
    }
    const firmware::BootloaderIds* ids = fw ? fw->bootloaderFor(s.connectType) : nullptr;
    // Only BIN families have a size limit; with 0 every begin request gets BadSize, since sizes of
    // 0 are also refused.
    const size_t maxImage = fw && fw->family->format == firmware::ImageFormat::Bin
        ? static_cast<size_t>(fw->family->imageSize)
        : 0;
    d.mode = SimDevice::Mode::Bootloader;
    d.volume.reset();
    // The bootloader is given the keyboard state as its memory, so written images show up in
    // keyboard mode.
    d.bootloader = std::make_unique<SimBootloader>(s.model, s.connectType, maxImage, s);
    d.endpoint.vendorId = ids ? ids->vendorId : kBootloaderVendorId;
    d.endpoint.productId = ids ? ids->productId : kBootloaderProductId;
    d.endpoint.interfaceNumber = 0;
    d.endpoint.usagePage = 0;
    d.endpoint.product = "Bootloader";
    d.endpoint.serialNumber.clear();
    d.endpoint.firmwareVersion.clear();
    d.endpoint.firmwareDate.clear();
    attach(d);
}

void SimBus::restartInto(const DevicePtr& device, SimDevice::Mode mode, int delayMs)
{
    dropOff(*device, SimDevice::Presence::Restarting);
    // Captured after dropOff has bumped the generation.
    const uint64_t gen = device->generation;
    schedule(delayMs, [this, device, gen, mode] {
        // Skipped when the device was unplugged or restarted again before the delay ran out.
        if (device->presence != SimDevice::Presence::Restarting || device->generation != gen)
            return;
        if (mode == SimDevice::Mode::Keyboard)
            becomeKeyboard(*device);
        else
            becomeUpdateMode(device);
    });
}

std::string SimBus::plug(const DeviceModel& model, int connectType, bool inUpdateMode, int gamepadMode,
                         const std::string& stateFile)
{
    const DeviceIds* ids = model.idsFor(connectType, connectType == 0 ? gamepadMode : -1);
    // The any-gamepad fallback is tried only for gamepad mode 0; otherwise a missing entry means
    // nothing is plugged and an empty path is returned.
    if (!ids && gamepadMode == 0)
        ids = model.idsFor(connectType, -2); // any gamepad mode
    if (!ids)
        return {};
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto d = std::make_shared<SimDevice>();
        d->id = m_nextId++;
        d->endpoint.osPath = kOsPathPrefix + std::to_string(d->id);
        d->keyboard = std::make_unique<SimKeyboard>(model, connectType, ids->gamepadMode);
        d->lightStream = SimLightStream(model.sideLedCount);
        if (!stateFile.empty()) {
            d->stateFile = stateFile;
            // When the file cannot be loaded, the fresh state is saved so the same serial number
            // is reused later.
            if (!SimStateFile::load(stateFile, d->keyboard->state()))
                SimStateFile::save(stateFile, d->keyboard->state()); // the serial number from now on
        }
        m_devices.push_back(d);
        if (inUpdateMode) {
            // Marking the image invalid means a later replug also starts in update mode.
            d->keyboard->state().validImage = false;
            becomeUpdateMode(d);
        } else {
            becomeKeyboard(*d);
        }
        path = d->pathText();
    }
    // Notifications are sent only after m_mutex is released.
    flushNotifications();
    return path;
}

bool SimBus::unplug(const std::string& pathText)
{
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const DevicePtr& d : m_devices) {
            // Devices restarting or already gone are not found by path.
            if (d->presence == SimDevice::Presence::Attached && d->pathText() == pathText) {
                // The pointer is copied because shelve erases the element that d refers to.
                shelve(DevicePtr(d));
                found = true;
                break;
            }
        }
    }
    flushNotifications();
    return found;
}

std::string SimBus::replug(const std::string& pathText)
{
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Searched from newest to oldest, so the latest device shelved under a path is restored.
        for (auto it = m_shelf.rbegin(); it != m_shelf.rend(); ++it) {
            if (it->first != pathText)
                continue;
            DevicePtr d = it->second;
            // For a reverse iterator, std::next(it).base() is the forward iterator to the same
            // element.
            m_shelf.erase(std::next(it).base());
            m_devices.push_back(d);
            // Without valid firmware the keyboard starts in its update mode.
            if (d->keyboard->state().validImage)
                becomeKeyboard(*d);
            else
                becomeUpdateMode(d);
            path = d->pathText();
            break;
        }
    }
    flushNotifications();
    return path;
}

void SimBus::unplugAll()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& d : m_devices)
            dropOff(*d, SimDevice::Presence::Gone);
        m_devices.clear();
        // The shelf is emptied too, so none of these devices can be replugged.
        m_shelf.clear();
    }
    flushNotifications();
}

std::vector<std::string> SimBus::keyboardPaths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& d : m_devices)
        if (d->presence == SimDevice::Presence::Attached && d->mode == SimDevice::Mode::Keyboard)
            out.push_back(d->pathText());
    return out;
}

std::vector<std::string> SimBus::bootloaderPaths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& d : m_devices)
        if (d->presence == SimDevice::Presence::Attached && d->mode == SimDevice::Mode::Bootloader)
            out.push_back(d->pathText());
    return out;
}

std::vector<std::string> SimBus::updateVolumes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    for (const auto& d : m_devices)
        if (d->presence == SimDevice::Presence::Attached && d->mode == SimDevice::Mode::UpdateVolume)
            out.push_back(d->pathText());
    return out;
}

std::vector<HidEndpoint> SimBus::endpoints() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HidEndpoint> out;
    for (const auto& d : m_devices)
        if (d->presence == SimDevice::Presence::Attached && d->isHid())
            out.push_back(d->endpoint);
    return out;
}

// Runs f with m_mutex held, so f must not call bus methods that lock it again; afterwards writers
// are woken and any notes f queued are sent.
bool SimBus::withDevice(const std::string& pathText, const std::function<void(SimDevice&)>& f)
{
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& d : m_devices) {
            if (d->presence == SimDevice::Presence::Attached && d->pathText() == pathText) {
                f(*d);
                found = true;
                break;
            }
        }
    }
    m_writeCv.notify_all();
    flushNotifications();
    return found;
}

} // namespace sim
} // namespace lumtar
