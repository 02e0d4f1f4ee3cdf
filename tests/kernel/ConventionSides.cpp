/*
 * Helpers that let the same convention checks run against a simulated keyboard and a kernel-backed
 * one. SimSide plugs, feeds and reads a device through the process-wide SimController and returns
 * the path that controller gives. KernelSide plugs a KernelKeyboard and returns the SDK's HID list
 * entry whose OS path is the keyboard's device node. Both sides look their models up in one shared
 * device table.
 */
#include "kernel/ConventionSides.h"

#include "sdk/hid/DevicePathText.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/sim/SimController.h"

#include <algorithm>
#include <cstdio>

using lumtar::sim::SimController;

// The built-in JSON is parsed once, on first use. The parse result is ignored, so a failed parse
// leaves the table as parse left it.
const lumtar::DeviceTable &deviceTable()
{
    static lumtar::DeviceTable table;
    static const bool parsed = table.parse(lumtar::DeviceTable::builtinJson());
    (void)parsed;
    return table;
}

std::list<std::string> listedPaths()
{
    std::list<std::string> paths;
    CLumtarHid_GetHidInfoList(&paths);
    return paths;
}

// Unparsable list entries are skipped. Returns empty when no entry names this OS path.
std::string listedPathOf(const std::string &osPath)
{
    for (const std::string &p : listedPaths()) {
        lumtar::DevicePathText t;
        if (lumtar::DevicePathText::parse(p, &t) && t.osPath == osPath)
            return p;
    }
    return {};
}

// First enumerated endpoint at this OS path whose ids match a known model and whose usage page is
// 0 or that model's. Otherwise a default-constructed endpoint.
lumtar::HidEndpoint listedEndpoint(lumtar::HidTransport &transport, const std::string &osPath)
{
    for (const lumtar::HidEndpoint &e : transport.enumerate()) {
        const lumtar::DeviceModel *model = deviceTable().findByIds(e.vendorId, e.productId);
        if (e.osPath == osPath && model && (e.usagePage == 0 || e.usagePage == model->usagePage))
            return e;
    }
    return {};
}

SimSide::~SimSide()
{
    unplug();
}

std::string SimSide::plug()
{
    m_path = SimController::instance().plug(m_model);
    return m_path;
}

void SimSide::unplug()
{
    SimController::instance().unplug(m_path);
}

bool SimSide::sendInput(const Bytes &report)
{
    return SimController::instance().sendInputBytes(m_path, report);
}

std::vector<Bytes> SimSide::received()
{
    const auto reports = SimController::instance().receivedReports(m_path);
    const auto lengths = SimController::instance().receivedLengths(m_path);
    std::vector<Bytes> out;
    // Each report is paired with its recorded length, capped at 64 bytes. Only as many are
    // returned as the shorter of the two lists holds.
    for (size_t i = 0; i < reports.size() && i < lengths.size(); ++i)
        out.emplace_back(reports[i].begin(), reports[i].begin() + static_cast<long>(std::min<size_t>(lengths[i], 64)));
    return out;
}

// The model must be in the device table, because the result of findModel is dereferenced. The name
// given depends on the bus.
KernelSide::KernelSide(const std::string &model, KernelKeyboard::Bus bus)
    : m_keyboard(*deviceTable().findModel(model),
                 bus == KernelKeyboard::Bus::Usb ? "conventions-usb" : "conventions", bus, false)
{
}

std::string KernelSide::plug()
{
    std::string error;
    // On failure the error goes to stderr and an empty path is returned.
    if (!m_keyboard.plug(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return {};
    }
    return listedPathOf(m_keyboard.node());
}
