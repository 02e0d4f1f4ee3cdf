/*
 * Gives a simulated device its path text (the update volume's folder, or else its formatted HID
 * endpoint) and times each reply so none goes out before one held back earlier.
 */
#include "sdk/sim/SimDevice.h"

#include "sdk/hid/DevicePathText.h"

#include <algorithm>

namespace lumtar {
namespace sim {

std::string SimDevice::pathText() const
{
    if (mode == Mode::UpdateVolume)
        return volume ? volume->folder() : std::string();
    DevicePathText p;
    p.vendorId = endpoint.vendorId;
    p.productId = endpoint.productId;
    p.interfaceNumber = endpoint.interfaceNumber;
    p.osPath = endpoint.osPath;
    return p.format();
}

std::chrono::steady_clock::time_point SimDevice::replyDue(const SimReply& reply)
{
    const auto due = std::max(std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs),
                              repliesHeldUntil);
    // Only a reply that holds later ones moves the bar; other replies just respect it.
    if (reply.holdsLater)
        repliesHeldUntil = due;
    return due;
}

} // namespace sim
} // namespace lumtar
