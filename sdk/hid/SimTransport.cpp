/*
 * Serves the simulated keyboards through the process-wide SimBus: listing hands back the bus's
 * endpoints, and opening looks the device up by its path and wraps it with the generation the bus
 * reports.
 */
#include "sdk/hid/SimTransport.h"

#include "sdk/hid/SimConnection.h"
#include "sdk/sim/SimBus.h"

#include <cerrno>

namespace lumtar {

bool SimTransport::owns(const std::string& osPath) const
{
    // Only the first four characters of the path are compared with the bus's prefix.
    return osPath.compare(0, 4, sim::SimBus::kOsPathPrefix) == 0;
}

std::vector<HidEndpoint> SimTransport::enumerate()
{
    return sim::SimBus::instance().endpoints();
}

std::unique_ptr<HidConnection> SimTransport::open(const HidEndpoint& endpoint, int* errorNumber)
{
    uint64_t generation = 0;
    auto device = sim::SimBus::instance().findAttached(endpoint.osPath, &generation);
    // ENODEV when nothing is attached at that path, as a vanished device would report.
    if (errorNumber)
        *errorNumber = device ? 0 : ENODEV;
    if (!device)
        return nullptr;
    return std::make_unique<SimConnection>(std::move(device), generation);
}

} // namespace lumtar
