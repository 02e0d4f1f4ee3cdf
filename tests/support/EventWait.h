// The one limit for every wait on an event in the tests (a keyboard that
// opens, a signal, a line in a child's log, a server that comes up), and the
// waits that use it.
//
// The limit is long enough for a sanitizer build on two loaded cores; a wait
// whose event comes ends at once, so only a failing test pays for it. Once a
// wait in a process has run out the test has failed, and every later wait in
// that process gets only kAfterFailureMs: a test whose every wait runs out
// still ends well inside CTest's limit (900 s), with the first failure the
// one that counts.
//
// Every wait writes one line on standard error, "event-wait: FILE:LINE
// waited N ms of LIMIT for WHAT", and one more word where it took over half
// its limit ("over half the limit") or ran out ("ran out"), so a run's log
// tells how close each wait came.
//
//   LUMTAR_TRY_VERIFY(link->isOpen());
//   LUMTAR_TRY_COMPARE(spy.count(), 2);
//   QVERIFY(EventWait::forSignal(spy));            // one more emission
//   QVERIFY(EventWait::until([&] { ... }, "the log names the keyboard"));
#ifndef EVENTWAIT_H
#define EVENTWAIT_H

#include <QtTest>

#include <functional>

class QSignalSpy;

namespace EventWait {

// The shared limit, and what a wait gets once one has run out.
constexpr int kLimitMs = 240000;
constexpr int kAfterFailureMs = 5000;

// What the next wait may take: kLimitMs, or kAfterFailureMs once a wait of
// this process ran out.
int limitMs();

// Runs the event loop until done() holds or the limit runs out; logs the
// wait; false when it ran out. Where is "FILE:LINE", what the awaited event.
bool until(const std::function<bool()> &done, const char *what, const char *where = nullptr);

// Until spy holds count emissions more than it held when called.
bool forSignal(QSignalSpy &spy, int count = 1, const char *where = nullptr);

// Logs a wait made by other means (a child process's waitForFinished, a
// poll on a pipe): how long it took of limitMs(), and whether its event came.
void record(const char *what, const char *where, qint64 waitedMs, bool met);

// A wait as long as limitMs() that its event ends early (a wake from another
// thread, input on a device), started at waited: logs it, and whether it
// ended before half the limit, which on any machine only its event does.
bool endedEarly(const QElapsedTimer &waited, const char *what, const char *where = nullptr);

} // namespace EventWait

#define LUMTAR_EVENT_WAIT_STR2(x) #x
#define LUMTAR_EVENT_WAIT_STR(x) LUMTAR_EVENT_WAIT_STR2(x)
#define LUMTAR_EVENT_WAIT_HERE __FILE__ ":" LUMTAR_EVENT_WAIT_STR(__LINE__)

// QTRY_VERIFY and QTRY_COMPARE with the shared limit, logged.
#define LUMTAR_TRY_VERIFY(expr)                                                                    \
    do {                                                                                           \
        EventWait::until([&]() -> bool { return static_cast<bool>(expr); }, #expr,                 \
                         LUMTAR_EVENT_WAIT_HERE);                                                  \
        QVERIFY(expr);                                                                             \
    } while (false)

#define LUMTAR_TRY_VERIFY2(expr, message)                                                          \
    do {                                                                                           \
        EventWait::until([&]() -> bool { return static_cast<bool>(expr); }, #expr,                 \
                         LUMTAR_EVENT_WAIT_HERE);                                                  \
        QVERIFY2(expr, message);                                                                   \
    } while (false)

#define LUMTAR_TRY_COMPARE(actual, expected)                                                       \
    do {                                                                                           \
        EventWait::until([&]() -> bool { return (actual) == (expected); },                         \
                         #actual " == " #expected, LUMTAR_EVENT_WAIT_HERE);                        \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

#endif
