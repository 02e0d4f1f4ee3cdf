// A child process's start and end awaited with the shared limit of the
// tests, each wait logged as EventWait logs its own:
//
//   QVERIFY(LUMTAR_WAIT_STARTED(app));
//   QVERIFY(LUMTAR_WAIT_FINISHED(app));
#ifndef PROCESSWAIT_H
#define PROCESSWAIT_H

#include <QElapsedTimer>
#include <QProcess>

#include "support/EventWait.h"

namespace ProcessWait {

inline bool started(QProcess &process, const char *what, const char *where)
{
    QElapsedTimer timer;
    timer.start();
    const bool met = process.waitForStarted(EventWait::limitMs());
    EventWait::record(what, where, timer.elapsed(), met);
    return met;
}

// True at once for a process that has already ended (or was never started).
inline bool finished(QProcess &process, const char *what, const char *where)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    QElapsedTimer timer;
    timer.start();
    const bool met = process.waitForFinished(EventWait::limitMs());
    EventWait::record(what, where, timer.elapsed(), met);
    return met;
}

} // namespace ProcessWait

#define LUMTAR_WAIT_STARTED(process)                                                               \
    ProcessWait::started(process, #process " started", LUMTAR_EVENT_WAIT_HERE)
#define LUMTAR_WAIT_FINISHED(process)                                                              \
    ProcessWait::finished(process, #process " ended", LUMTAR_EVENT_WAIT_HERE)

#endif
