// Hand-overs between our threads that pass through Qt's own locks: a queued
// signal's delivery, a QThread's wait. ThreadSanitizer cannot see those
// (Qt is not built with it), so where one of our threads hands something to
// another that way, both sides say so here: the giver once all it wrote is
// written, the taker before it reads. What the giver writes after its
// handOver stays unordered, so a race on it is still reported. A value
// carried in a queued call's functor travels in a Handed. Outside a
// ThreadSanitizer build both do nothing; LUMTAR_THREAD_SANITIZER tells
// whether this is one.
#ifndef THREADORDER_H
#define THREADORDER_H

#if defined(__SANITIZE_THREAD__)
#define LUMTAR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LUMTAR_THREAD_SANITIZER 1
#endif
#endif

#ifdef LUMTAR_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
// The runtime's own switch for a thread's reads and writes (no header
// declares it).
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

#include <utility>

namespace ThreadOrder {

// The calling thread hands `what` over: everything it did so far comes
// before what a thread does after its takeOver(what).
inline void handOver(const void *what)
{
#ifdef LUMTAR_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(what));
#else
    (void)what;
#endif
}

// The calling thread takes `what` over, after the giver's handOver(what).
inline void takeOver(const void *what)
{
#ifdef LUMTAR_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(what));
#else
    (void)what;
#endif
}

// Runs `queue`, which queues a call to another thread through Qt (a signal
// whose receivers are all on other threads, QMetaObject::invokeMethod with
// Qt::QueuedConnection), with this thread's
// reads and writes left out: what Qt does to queue it (the event, the copy
// of the functor, the receiving thread's event list, which two threads of
// ours may fill at once) is ordered by Qt's own locks. Only for a call that
// is queued: code run directly inside `queue` would go unchecked too.
// Its blind spot: a block Qt allocates inside `queue` loses its history, as
// the allocation is left out with the rest. A buffer this thread freed just
// before, whose block Qt takes again for the call (the 48 bytes of a queued
// signal's three int arguments, say), read or written by another thread
// through a stale pointer after the call was queued, is not reported: a
// stale write as little as a stale read.
template <typename Queue>
void queueThroughQt(Queue &&queue)
{
#ifdef LUMTAR_THREAD_SANITIZER
    __tsan_ignore_thread_begin();
#endif
    std::forward<Queue>(queue)();
#ifdef LUMTAR_THREAD_SANITIZER
    __tsan_ignore_thread_end();
#endif
}

// A value a thread of ours hands to another inside a functor that Qt keeps
// for a queued call (QMetaObject::invokeMethod with a lambda). Qt copies the
// functor where the giver cannot tell the copy is written, so each copy
// hands itself over as soon as it is written; the taker takes it over before
// it reads it (value()) and before it frees it (the destructor), also when
// the call is dropped undelivered.
template <typename T>
class Handed
{
public:
    explicit Handed(T value) : m_value(std::move(value)) { handOver(this); }
    Handed(const Handed &other) : m_value(other.m_value) { handOver(this); }
    Handed(Handed &&other) noexcept : m_value(std::move(other.m_value)) { handOver(this); }
    Handed &operator=(const Handed &) = delete;
    Handed &operator=(Handed &&) = delete;
    ~Handed() { takeOver(this); }

    const T &value() const
    {
        takeOver(this);
        return m_value;
    }

private:
    T m_value;
};

} // namespace ThreadOrder

#endif
