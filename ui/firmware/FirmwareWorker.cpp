/*
 * Runs one blocking Work callable on its own thread, with a cancel hook guarded by a mutex and a
 * running maximum of the reported percent.
 */
#include "ui/firmware/FirmwareWorker.h"

namespace {

thread_local FirmwareWorker *t_worker = nullptr;

} // namespace

FirmwareWorker::FirmwareWorker(Work work, QObject *parent)
    : QThread(parent)
    , m_work(std::move(work))
{
}

FirmwareWorker::~FirmwareWorker()
{
    cancelAndWait();
}

void FirmwareWorker::run()
{
    // Set only for the run, so current() finds this worker from C callbacks on this thread.
    t_worker = this;
    m_result = m_work(*this);
    t_worker = nullptr;
}

void FirmwareWorker::cancelAndWait()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        m_cancelled = true;
        hook = std::move(m_cancelHook);
        m_cancelHook = nullptr;
    }
    // Run outside the lock. m_cancelled was set under it, so a hook set later runs at once in
    // setCancelHook instead.
    if (hook)
        hook();
    wait();
}

void FirmwareWorker::setCancelHook(std::function<void()> hook)
{
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        if (!m_cancelled) {
            m_cancelHook = std::move(hook);
            return;
        }
    }
    if (hook)
        hook();
}

bool FirmwareWorker::takeCancelHook()
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    const bool had = bool(m_cancelHook);
    m_cancelHook = nullptr;
    return had;
}

FirmwareWorker *FirmwareWorker::current()
{
    return t_worker;
}

void FirmwareWorker::reportProgress(int total, int done)
{
    if (total > 0) {
        // The product is 64-bit so large counts don't overflow; e.g. total 200, done 50 gives 25.
        const int percent = int(qint64(done) * 100 / total);
        int best = m_bestPercent.load();
        while (percent > best && !m_bestPercent.compare_exchange_weak(best, percent)) {
        }
    }
    emit sigProgress(total, done);
}
