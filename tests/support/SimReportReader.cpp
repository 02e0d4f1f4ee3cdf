/*
 * Polls an SDK handle with non-blocking reads: collect gathers reports until a deadline or an
 * expected count, waitFor returns the first whose byte 1 matches a command within the shared event
 * limit, and report builds a zeroed 64-byte output report from index and value pairs.
 */
#include "SimReportReader.h"

#include "sdk/include/LumtarHid.h"
#include "support/EventWait.h"

#include <chrono>
#include <thread>

std::vector<SimReadReport> SimReportReader::collect(int handle, int timeoutMs, size_t expected)
{
    std::vector<SimReadReport> out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // With expected 0 only the deadline stops the loop; a negative read ends it early and a zero
    // read sleeps 1 ms.
    while (std::chrono::steady_clock::now() < deadline && (expected == 0 || out.size() < expected)) {
        SimReadReport r;
        r.count = CLumtarHid_HidReadBuff(handle, r.bytes.data());
        if (r.count > 0)
            out.push_back(r);
        else if (r.count < 0)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return out;
}

SimReadReport SimReportReader::waitFor(int handle, uint8_t command)
{
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(EventWait::limitMs());
    const auto waited = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    while (std::chrono::steady_clock::now() < deadline) {
        SimReadReport r;
        r.count = CLumtarHid_HidReadBuff(handle, r.bytes.data());
        // The command is compared at byte 1; reports of other commands are read and dropped.
        if (r.count > 0 && r.bytes[1] == command) {
            EventWait::record("a report of the command", LUMTAR_EVENT_WAIT_HERE, waited(), true);
            return r;
        }
        if (r.count < 0)
            break;
        if (r.count == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EventWait::record("a report of the command", LUMTAR_EVENT_WAIT_HERE, waited(), false);
    return {};
}

std::array<uint8_t, 64> SimReportReader::report(std::initializer_list<std::pair<int, int>> bytes)
{
    std::array<uint8_t, 64> r{};
    // Indices outside 0 to 63 are ignored and values keep their low 8 bits, so {{1, 0x1ff}} sets
    // byte 1 to 0xff.
    for (const auto& b : bytes)
        if (b.first >= 0 && b.first < 64)
            r[static_cast<size_t>(b.first)] = static_cast<uint8_t>(b.second);
    return r;
}
