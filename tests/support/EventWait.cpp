/*
 * Bounded, logged waits for test events: until() polls a condition while running the event loop,
 * forSignal() builds on it, and every path ends in record(), which logs the wait and, on a miss,
 * shortens the limit of every later wait.
 */
#include "support/EventWait.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <atomic>
#include <cstdio>

namespace EventWait {

namespace {

// Set by the first wait that misses and never cleared, so the shorter limit lasts for the rest of
// the process.
std::atomic<bool> g_ranOut{false};

} // namespace

int limitMs()
{
    return g_ranOut.load() ? kAfterFailureMs : kLimitMs;
}

void record(const char *what, const char *where, qint64 waitedMs, bool met)
{
    const int limit = limitMs();
    const char *verdict = !met ? " ran out" : (waitedMs * 2 > limit ? " over half the limit" : "");
    std::fprintf(stderr, "event-wait: %s waited %lld ms of %d for %s%s\n", where ? where : "?",
                 static_cast<long long>(waitedMs), limit, what ? what : "?", verdict);
    std::fflush(stderr);
    if (!met)
        g_ranOut.store(true);
}

bool endedEarly(const QElapsedTimer &waited, const char *what, const char *where)
{
    const qint64 took = waited.elapsed();
    // With the 240000 ms limit, a wait of 130000 ms is not early (260000 is not below 240000), and
    // record() then counts it as run out.
    const bool early = took * 2 < limitMs();
    record(what, where, took, early);
    return early;
}

bool until(const std::function<bool()> &done, const char *what, const char *where)
{
    const int limit = limitMs();
    QElapsedTimer timer;
    timer.start();
    bool met = done();
    while (!met && timer.elapsed() < limit) {
        QTest::qWait(10);
        met = done();
    }
    record(what, where, timer.elapsed(), met);
    return met;
}

bool forSignal(QSignalSpy &spy, int count, const char *where)
{
    const int wanted = spy.count() + count;
    return until([&spy, wanted] { return spy.count() >= wanted; }, "a signal", where);
}

} // namespace EventWait
