/*
 * Measures a step's wall time and subtracts the run-queue waits of the calling thread and of the
 * threads named with endsThread(). start() snapshots every thread's wait and the caller's own;
 * stop() takes the wall time and the caller's increase. Each named thread reports its own wait as
 * it finishes, and heldBackMs() adds up the increases. The mutex guards the fields those finishing
 * threads write.
 */
#include "support/OwnTime.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <unistd.h>

namespace {

// The run-queue wait of every thread of this process, by thread id.
QHash<qint64, qint64> runQueueWaitsNs()
{
    QHash<qint64, qint64> waits;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        waits.insert(tid.toLongLong(), OwnTime::runQueueWaitNs(tasks.filePath(tid + QStringLiteral("/schedstat"))));
    return waits;
}

} // namespace

OwnTime::OwnTime() = default;

OwnTime::~OwnTime() = default;

qint64 OwnTime::runQueueWaitNs(const QString &schedstatPath)
{
    QFile file(schedstatPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // schedstat holds three numbers; simplified() drops the trailing newline, so field 1 is the
    // run-queue wait. A missing or non-numeric field gives -1.
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 waited = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : -1;
    return ok ? waited : -1;
}

qint64 OwnTime::callingThreadRunQueueWaitNs()
{
    return runQueueWaitNs(QStringLiteral("/proc/thread-self/schedstat"));
}

void OwnTime::endsThread(QThread *thread)
{
    if (!thread)
        return;
    ++m_threads;
    // Told from the thread itself as it ends: its id and its wait by then.
    QObject::connect(
        thread, &QThread::finished, &m_scope,
        [this] {
            const qint64 waited = callingThreadRunQueueWaitNs();
            const QMutexLocker lock(&m_mutex);
            m_endedMs << QString::number(m_clock.isValid() ? m_clock.elapsed() : -1);
            m_waitedAtEndNs.insert(qint64(::gettid()), waited);
        },
        Qt::DirectConnection);
}

void OwnTime::start()
{
    // Every thread's wait is read only when a thread was named. A named thread started after this
    // snapshot has no entry, which makes heldBackMs() -1.
    const QHash<qint64, qint64> before = m_threads > 0 ? runQueueWaitsNs() : QHash<qint64, qint64>();
    const QMutexLocker lock(&m_mutex);
    m_waitedBeforeNs = before;
    m_callerBeforeNs = callingThreadRunQueueWaitNs();
    m_clock.start();
}

void OwnTime::stop()
{
    const qint64 wall = m_clock.elapsed();
    const qint64 after = callingThreadRunQueueWaitNs();
    const QMutexLocker lock(&m_mutex);
    m_wallMs = wall;
    m_callerWaitedNs = m_callerBeforeNs >= 0 && after >= 0 ? after - m_callerBeforeNs : -1;
}

qint64 OwnTime::heldBackMs() const
{
    const QMutexLocker lock(&m_mutex);
    // Every named thread must have reported. Naming one thread twice counts two but fills one
    // entry, so that also yields -1.
    if (m_callerWaitedNs < 0 || m_waitedAtEndNs.size() != m_threads)
        return -1;
    qint64 heldBackNs = m_callerWaitedNs;
    for (auto ended = m_waitedAtEndNs.cbegin(); ended != m_waitedAtEndNs.cend(); ++ended) {
        const qint64 before = m_waitedBeforeNs.value(ended.key(), -1);
        if (before < 0 || ended.value() < 0)
            return -1;
        heldBackNs += ended.value() - before;
    }
    // For example, the caller waited 3 ms and a thread went from 7,000,000 to 12,000,000 ns:
    // 8,000,000 ns in all, so 8 ms. The division truncates.
    return heldBackNs / 1000000;
}

qint64 OwnTime::ownMs() const
{
    const qint64 heldBack = heldBackMs();
    if (m_wallMs < 0 || heldBack < 0)
        return -1;
    return qMax<qint64>(0, m_wallMs - heldBack);
}

QStringList OwnTime::threadsEndedMs() const
{
    const QMutexLocker lock(&m_mutex);
    return m_endedMs;
}

QString OwnTime::describe() const
{
    return QStringLiteral("%1 ms (%2 ms held back)").arg(m_wallMs).arg(heldBackMs());
}
