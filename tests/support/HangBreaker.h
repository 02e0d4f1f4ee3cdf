// A bound on a call that could wait for good (opening a pipe nobody writes
// to, a lock that is never given up): unless the guard goes first, after
// the tests' shared limit (EventWait::limitMs()) a thread of its own runs
// the given release (opening the pipe's other end, removing what blocks), so
// a fault makes the test fail, never hang. fired() tells whether it had to.
// The guard logs how long it stood, as a wait on an event is logged: a call
// that comes near the limit on a busy machine shows in the log before it
// fails a run.
#ifndef HANGBREAKER_H
#define HANGBREAKER_H

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include "support/EventWait.h"

class HangBreaker
{
public:
    // where: "FILE:LINE" of the guard, for the log (LUMTAR_EVENT_WAIT_HERE).
    explicit HangBreaker(std::function<void()> release, const char *where = nullptr)
        : HangBreaker(EventWait::limitMs(), std::move(release), where)
    {
    }
    HangBreaker(int timeoutMs, std::function<void()> release, const char *where = nullptr)
        : m_where(where)
        , m_thread([this, timeoutMs, release] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_done; }))
                return;
            m_fired = true;
            lock.unlock();
            release();
        })
    {
    }
    ~HangBreaker()
    {
        bool fired = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
            fired = m_fired;
        }
        m_cv.notify_all();
        m_thread.join();
        EventWait::record("the guarded call returns", m_where, m_clock.elapsed(), !fired);
    }
    HangBreaker(const HangBreaker &) = delete;
    HangBreaker &operator=(const HangBreaker &) = delete;

    bool fired() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

    // A release for a pipe: opened for reading and writing (which never
    // waits), so a reader waiting to open it goes on, then (with remove)
    // taken away, then closed, so the reader reads an empty file and cannot
    // wait on it again.
    static std::function<void()> openPipe(const QString &path, bool remove = false)
    {
        const QByteArray local = QFile::encodeName(path);
        return [local, remove] {
            const int fd = ::open(local.constData(), O_RDWR | O_CLOEXEC);
            if (remove)
                ::unlink(local.constData());
            if (fd >= 0)
                ::close(fd);
        };
    }

private:
    struct Clock : QElapsedTimer
    {
        Clock() { start(); }
    };

    const char *m_where;
    Clock m_clock; // started before the thread
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

#endif
