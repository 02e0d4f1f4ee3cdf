/*
 * A process-wide singleton that joins the device table, the two transports and a map of integer
 * handles to open connections. init loads the table once and plugs the simulated keyboards named
 * by the environment variable; until it has returned 0, listing and opening give nothing. open
 * turns path text into a transport by its OS path, lists that transport again to check the path
 * still names the same device, and stores the new connection under a fresh positive handle. Reads,
 * writes and waits take the handle's shared OpenHandle out of the map under the mutex and then use
 * the connection without the lock. close only removes the map entry and sets closed, so a transfer
 * under way ends on its own reference.
 */
#include "sdk/hid/HidManager.h"

#include "sdk/hid/DevicePathText.h"
#include "sdk/hid/HidapiTransport.h"
#include "sdk/hid/HighPrecisionTimer.h"
#include "sdk/hid/SimTransport.h"
#include "sdk/sim/SimBus.h"
#include "sdk/sim/SimStateFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <unistd.h>

namespace lumtar {

namespace {
// Longest single wait of a blocking read before it looks at the handle again.
constexpr int kBlockingSliceMs = 100;
} // namespace

HidManager& HidManager::instance()
{
    // A function-local static: built on the first call, with initialization that C++11 makes
    // thread-safe.
    static HidManager manager;
    return manager;
}

HidManager::HidManager()
{
    // The order matters: transportFor takes the first transport that owns a path, and attached and
    // endpoints list hidapi interfaces before simulated ones.
    m_transports.push_back(std::make_unique<HidapiTransport>());
    m_transports.push_back(std::make_unique<SimTransport>());
}

bool HidManager::loadTable()
{
    // m_mutex held.
    if (!m_tableLoaded) {
        // Marked loaded before the attempt, so a failed load is never retried and its error is
        // printed once.
        m_tableLoaded = true;
        std::string error, source;
        m_tableOk = m_table.loadDefault(&error, &source);
        if (!m_tableOk)
            std::fprintf(stderr, "lumtarSdk: device table (%s) not usable: %s\n", source.c_str(), error.c_str());
    }
    return m_tableOk;
}

const DeviceTable& HidManager::table()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    loadTable();
    // The reference is used after the lock is released; in this code m_table is only filled by the
    // single load in loadTable.
    return m_table;
}

int HidManager::init()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A stored 0 or 1 is returned as it is, so init runs its work once and a failed table load
        // stays failed.
        if (m_initResult >= 0)
            return m_initResult;
        m_initResult = loadTable() ? 0 : 1;
        if (m_initResult != 0)
            return m_initResult;
    }
    // Only the call that stored 0 gets here, outside the lock, so the simulated keyboards are
    // plugged once.
    plugSimulatedFromEnvironment();
    return 0;
}

bool HidManager::isReady()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initResult == 0;
}

void HidManager::plugSimulatedFromEnvironment()
{
    const char* value = std::getenv(kSimulatedDevicesVariable);
    if (!value)
        return;
    // A value such as "K1, K1@receiver ,K2@gamepad1" splits at commas; the loops below trim the
    // spaces around each item.
    std::stringstream list(value);
    std::string item;
    // Each listed keyboard keeps its state in a file of its own: the n-th of
    // the same name takes the n-th file.
    std::map<std::string, int> seen;
    while (std::getline(list, item, ',')) {
        while (!item.empty() && item.front() == ' ')
            item.erase(item.begin());
        while (!item.empty() && item.back() == ' ')
            item.pop_back();
        if (item.empty())
            continue;
        // "@receiver" behind its receiver, "@gamepad1" / "@gamepad2" by
        // cable in that gamepad mode.
        const std::string stateFile = sim::SimStateFile::pathFor(item, seen[item]++);
        int connectType = 0;
        int gamepadMode = 0;
        const size_t at = item.find('@');
        if (at != std::string::npos) {
            const std::string how = item.substr(at + 1);
            if (how == "receiver")
                connectType = 1;
            else if (how == "gamepad0" || how == "gamepad1" || how == "gamepad2")
                gamepadMode = how.back() - '0';
            else
                connectType = -1;
            // Cut back to the model name before the table lookup.
            item.resize(at);
        }
        const DeviceModel* model = m_table.findModel(item);
        // An unknown model, an unknown suffix and an empty result from plug all end in the same
        // message.
        if (!model || connectType < 0
            || sim::SimBus::instance().plug(*model, connectType, false, gamepadMode, stateFile).empty())
            std::fprintf(stderr, "lumtarSdk: %s: no simulated keyboard \"%s\"\n", kSimulatedDevicesVariable,
                         item.c_str());
    }
}

const DeviceModel* HidManager::supportedModel(const HidEndpoint& e, const DeviceIds** ids) const
{
    const DeviceModel* model = m_table.findByIds(e.vendorId, e.productId, ids);
    if (!model)
        return nullptr;
    // A negative report interface in the model, or an unknown interface number (-1) on the
    // endpoint, skips this check; a usage page of 0 on either side skips the next.
    if (model->reportInterface >= 0 && e.interfaceNumber >= 0 && e.interfaceNumber != model->reportInterface)
        return nullptr;
    if (model->usagePage != 0 && e.usagePage != 0 && e.usagePage != model->usagePage)
        return nullptr;
    return model;
}

HidTransport* HidManager::transportFor(const std::string& osPath)
{
    for (auto& t : m_transports)
        if (t->owns(osPath))
            return t.get();
    return nullptr;
}

std::vector<AttachedDevice> HidManager::attached()
{
    std::vector<AttachedDevice> out;
    if (!isReady())
        return out;
    for (auto& t : m_transports) {
        for (HidEndpoint& e : t->enumerate()) {
            const DeviceIds* ids = nullptr;
            const DeviceModel* model = supportedModel(e, &ids);
            if (!model)
                continue;
            DevicePathText p;
            p.vendorId = e.vendorId;
            p.productId = e.productId;
            p.interfaceNumber = e.interfaceNumber;
            p.osPath = e.osPath;
            AttachedDevice a;
            a.pathText = p.format();
            // pathText is formatted from e's fields before e is moved into the result.
            a.endpoint = std::move(e);
            a.model = model;
            a.ids = *ids;
            out.push_back(std::move(a));
        }
    }
    return out;
}

std::vector<HidEndpoint> HidManager::endpoints()
{
    std::vector<HidEndpoint> out;
    if (!isReady())
        return out;
    for (auto& t : m_transports)
        for (HidEndpoint& e : t->enumerate())
            out.push_back(std::move(e));
    return out;
}

std::vector<std::string> HidManager::inaccessible()
{
    std::vector<std::string> out;
    // Only nodes under /dev/ are checked, so simulated paths such as "sim/2" are never reported.
    for (const AttachedDevice& a : attached())
        if (a.endpoint.osPath.compare(0, 5, "/dev/") == 0 && access(a.endpoint.osPath.c_str(), R_OK | W_OK) != 0)
            out.push_back(a.pathText);
    return out;
}

int HidManager::open(const std::string& pathText)
{
    DevicePathText p;
    // 0 is open's failure value; every handle it hands out is positive.
    if (!isReady() || !DevicePathText::parse(pathText, &p))
        return 0;
    HidTransport* transport = transportFor(p.osPath);
    if (!transport)
        return 0;
    // The path must still name the same device and, for a keyboard of the
    // table, the interface it talks through (a bootloader's ids are not the
    // table's); the transport checks the node it opens against that listing.
    const HidEndpoint* listed = nullptr;
    // Kept in a local so that listed can point into it while transport->open runs.
    const std::vector<HidEndpoint> endpoints = transport->enumerate();
    for (const HidEndpoint& e : endpoints)
        if (!listed && e.osPath == p.osPath && e.vendorId == p.vendorId && e.productId == p.productId
            && (!m_table.findByIds(e.vendorId, e.productId) || supportedModel(e, nullptr)))
            listed = &e;
    if (!listed)
        return 0;
    int error = 0;
    auto h = std::make_shared<OpenHandle>();
    h->pathText = pathText;
    h->connection = transport->open(*listed, &error);
    if (!h->connection) {
        // Only a permission error gets a message; every other failure returns 0 silently.
        if (error == EACCES || error == EPERM)
            std::fprintf(stderr,
                         "lumtarSdk: no permission to open %s; install 70-lumtar.rules into /etc/udev/rules.d "
                         "and plug the keyboard in again\n",
                         p.osPath.c_str());
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The search starts at m_nextHandle and skips values that are not positive or still in use:
    // with 3 and 4 open and m_nextHandle 3, the handle is 5 and the next search starts at 6.
    int handle = m_nextHandle;
    while (handle <= 0 || m_handles.count(handle))
        handle = handle <= 0 ? 1 : handle + 1;
    m_nextHandle = handle + 1;
    m_handles[handle] = std::move(h);
    return handle;
}

std::shared_ptr<HidManager::OpenHandle> HidManager::find(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_handles.find(handle);
    // The returned copy keeps the handle alive after the lock is released, even if close removes
    // it meanwhile.
    return it == m_handles.end() ? nullptr : it->second;
}

std::string HidManager::pathText(int handle)
{
    const auto h = find(handle);
    return h ? h->pathText : std::string();
}

int HidManager::setNonblocking(int handle, bool nonblocking)
{
    auto h = find(handle);
    if (!h)
        return -1;
    // Atomic, so a blocking read on another thread sees the change at the start of its next slice.
    h->nonblocking = nonblocking;
    return 0;
}

std::shared_ptr<HidManager::OpenHandle> HidManager::startRead(int handle, uint8_t* buffer)
{
    if (!buffer)
        return nullptr;
    // Zeroed before the lookup, so an unknown handle still leaves a given buffer all zeros.
    std::memset(buffer, 0, kReportSize);
    return find(handle);
}

int HidManager::copyReport(const uint8_t* report, int count, uint8_t* buffer)
{
    // A negative count becomes -1 and zero stays 0, and the buffer keeps its zeros.
    if (count <= 0)
        return count < 0 ? -1 : 0;
    // At most 64 bytes are copied, whatever the connection reports.
    count = std::min(count, static_cast<int>(kReportSize));
    std::memcpy(buffer, report, static_cast<size_t>(count));
    return count;
}

int HidManager::read(int handle, uint8_t* buffer)
{
    const auto h = startRead(handle, buffer);
    if (!h)
        return -1;
    uint8_t report[kReportSize] = {};
    int n;
    do {
        // Nonblocking: one read that does not wait. Blocking: 100 ms slices repeated while nothing
        // comes, so a close ends the loop within one slice and the read returns 0.
        n = h->connection->read(report, sizeof report, h->nonblocking ? 0 : kBlockingSliceMs);
    } while (n == 0 && !h->nonblocking && !h->closed);
    return copyReport(report, n, buffer);
}

int HidManager::readWithin(int handle, uint8_t* buffer, int timeoutMs)
{
    const auto h = startRead(handle, buffer);
    if (!h)
        return -1;
    // A negative timeout is treated as 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    uint8_t report[kReportSize] = {};
    int n = 0;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        // Each slice waits for the time left, at most 100 ms: timeoutMs 250 gives about 100, 100
        // and 50 ms, and timeoutMs 0 gives one read that does not wait.
        n = h->connection->read(report, sizeof report,
                                static_cast<int>(std::clamp<long long>(left, 0, kBlockingSliceMs)));
        if (n != 0 || h->closed || left <= 0)
            break;
    }
    // Unlike read, a closed handle gives -1 here even when a report came.
    return h->closed ? -1 : copyReport(report, n, buffer);
}

int HidManager::waitInput(int handle, int interval, uint64_t timer)
{
    const auto h = find(handle);
    if (!h || h->closed)
        return -1;
    // The handle's reference keeps the connection, and so its descriptor,
    // for the whole wait.
    const int readyFd = h->connection->readyFd();
    // Without a descriptor an arriving report cannot end the wait: look
    // again after a short while.
    if (readyFd < 0 && (interval < 0 || interval > HighPrecisionTimer::kUnwakeableUnits))
        interval = HighPrecisionTimer::kUnwakeableUnits;
    // Only a ready descriptor counts as input; being woken or running out the interval both return
    // 0.
    const HighPrecisionTimer::Outcome outcome = HighPrecisionTimer::instance().waitFor(readyFd, interval, timer);
    return outcome == HighPrecisionTimer::Outcome::Ready ? 1 : 0;
}

int HidManager::write(int handle, const uint8_t* report)
{
    if (!report)
        return -1;
    auto h = find(handle);
    if (!h)
        return -1;
    // Byte 0 of a report is data (0x01, or 0x00 for the serial-number
    // inquiry and the shake-hands report), so the report id goes before it.
    // Without it the kernel would take byte 0 for the id and drop a 0x00.
    uint8_t out[kReportSize + 1];
    // 65 bytes: the report id, then all 64 bytes of the caller's report.
    out[0] = kReportId;
    std::memcpy(out + 1, report, kReportSize);
    // A short write counts as failure; success reports the 64 data bytes, not the 65 sent.
    return h->connection->write(out, sizeof out) == static_cast<int>(sizeof out) ? static_cast<int>(kReportSize) : -1;
}

int HidManager::close(int handle)
{
    std::shared_ptr<OpenHandle> h;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_handles.find(handle);
        if (it == m_handles.end())
            return -1;
        h = std::move(it->second);
        // Removed under the lock, so any later find of this number fails and open may hand it out
        // again.
        m_handles.erase(it);
    }
    // A transfer under way keeps its own reference; the device is released
    // when the last one goes.
    h->closed = true;
    return 0;
}

} // namespace lumtar
