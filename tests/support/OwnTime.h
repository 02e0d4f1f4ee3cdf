// How long a step took of its own: its wall time less what the kernel kept
// the threads it ran on waiting for a processor (their run-queue wait, the
// second field of /proc/<tid>/schedstat). A machine busy with other work
// delays a step by that much and no more; a step that sleeps, waits for
// another thread's work or spins is excused none of it.
//
// The step runs on the calling thread; the threads it ends (joins) are
// named before it starts, and what each waited until it ended counts too.
// The waits of threads side by side are added up, which may be more than
// they delayed the step: the own time is then lower, never higher, than
// the step's.
#ifndef LUMTAR_TEST_OWNTIME_H
#define LUMTAR_TEST_OWNTIME_H

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

class OwnTime
{
public:
    OwnTime();
    ~OwnTime();
    OwnTime(const OwnTime &) = delete;
    OwnTime &operator=(const OwnTime &) = delete;

    // How long the kernel has kept a thread, ready to run, waiting for a
    // processor, in nanoseconds; -1 where it cannot be read.
    static qint64 runQueueWaitNs(const QString &schedstatPath);
    static qint64 callingThreadRunQueueWaitNs();

    // A thread the step ends: its run-queue wait until it finishes counts.
    // Before start().
    void endsThread(QThread *thread);
    void start();
    void stop();

    qint64 wallMs() const { return m_wallMs; }
    // What the machine kept the step's threads waiting; -1 where it was not
    // told (schedstat unreadable, or a named thread did not end).
    qint64 heldBackMs() const;
    // wallMs() less heldBackMs(); -1 where that is not known.
    qint64 ownMs() const;
    // When each named thread ended, in ms from the start.
    QStringList threadsEndedMs() const;
    // "W ms (H ms held back)".
    QString describe() const;

private:
    QObject m_scope; // the connections to the threads end with this object
    QElapsedTimer m_clock;
    mutable QMutex m_mutex;
    int m_threads = 0;
    QHash<qint64, qint64> m_waitedBeforeNs; // every thread of the process, by id
    QHash<qint64, qint64> m_waitedAtEndNs;  // the named threads, as each ended
    QStringList m_endedMs;
    qint64 m_callerBeforeNs = -1;
    qint64 m_callerWaitedNs = -1;
    qint64 m_wallMs = -1;
};

#endif
