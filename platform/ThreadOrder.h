// Hand-overs between our threads that pass through Qt's own locks: a queued
// signal's delivery, a QThread's wait. ThreadSanitizer cannot see those
// (Qt is not built with it), so where one of our threads hands something to
// another that way, both sides say so here: the giver once all it wrote is
// written, the taker before it reads. What the giver writes after its
// handOver stays unordered, so a race on it is still reported. Outside a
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
#endif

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

} // namespace ThreadOrder

#endif
