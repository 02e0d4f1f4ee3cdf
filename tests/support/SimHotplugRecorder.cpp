/*
 * Registers with the SDK's hot-plug notification for the object's whole lifetime and appends each
 * (arrived, path) pair under a mutex, so the test thread can copy, clear or poll for a count while
 * callbacks arrive from another thread.
 */
#include "SimHotplugRecorder.h"

#include "sdk/include/LumtarHid.h"
#include "support/EventWait.h"

#include <chrono>
#include <thread>

SimHotplugRecorder::SimHotplugRecorder()
{
    m_id = CLumtarHid_RegisterHotplugCallback(&SimHotplugRecorder::callback, this);
}

SimHotplugRecorder::~SimHotplugRecorder()
{
    CLumtarHid_UnregisterHotplugCallback(m_id);
}

void SimHotplugRecorder::callback(int arrived, const char* path, void* user)
{
    auto* self = static_cast<SimHotplugRecorder*>(user);
    std::lock_guard<std::mutex> lock(self->m_mutex);
    // A null path is stored as an empty string, since a std::string cannot be built from null.
    self->m_events.emplace_back(arrived != 0, path ? path : "");
}

std::vector<std::pair<bool, std::string>> SimHotplugRecorder::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

void SimHotplugRecorder::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

bool SimHotplugRecorder::waitForCount(size_t count) const
{
    // The callbacks come on the simulator's own thread: a plain poll.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(EventWait::limitMs());
    const auto waited = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    for (;;) {
        {
            // The lock covers only the check, so the callback can record while this loop sleeps.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_events.size() >= count) {
                EventWait::record("hot-plug events", LUMTAR_EVENT_WAIT_HERE, waited(), true);
                return true;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            EventWait::record("hot-plug events", LUMTAR_EVENT_WAIT_HERE, waited(), false);
            return false;
        }
        // Sleeps of 2 ms bound how late a reached count is noticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
