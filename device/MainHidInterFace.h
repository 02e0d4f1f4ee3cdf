// The I/O thread of one opened keyboard. It owns the SDK's HID handle,
// keeps two send queues (commands; streamed light frames) and alternates one
// write turn and one read turn. Every input report goes to the GUI thread as
// a 64-byte heap copy in a queued signal; the receiving slot takes it over
// (takeReport), which frees it.
//
// Pacing: two writes start at least WriteSpacingUnits (1 ms) apart, so a
// batch of light frames (up to 11 reports) drains one report a millisecond,
// with at most one sleep between two reports; the read turn between them
// looks for input without a wait of its own.
//
// An idle keyboard costs nothing: once a read turn found nothing and
// nothing waits to be written, the thread sleeps in the SDK until an input
// report arrives or a report is queued (CLumtarHid_HidWaitInput, one poll
// on the HID node and the timer's wake). It takes no turn meanwhile, and a
// key report is relayed the moment it arrives.
//
// What the thread finds it tells: the first read or write that fails means
// the keyboard is gone (sigDeviceLost, once); from then on nothing more is
// written, what waits is dropped and writeHidCmd refuses. A drain marker,
// queued behind the commands, is answered once every command before it went
// out, with whether each was written.
//
// The object lives in the GUI thread: every public operation and the
// shake-hands slot run there; only run() runs in the started thread.
#ifndef MAINHIDINTERFACE_H
#define MAINHIDINTERFACE_H

#include "sdk/include/LumtarHid.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

class QTimer;

class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    // The least time between the starts of two writes, in SDK timer units (1 ms).
    static constexpr int WriteSpacingUnits = 40;
    // The idle wait once the device is gone and its node no longer tells of
    // input (1 s; a queued report or the close ends it sooner).
    static constexpr int IdleTimerUnits = 40000;
    // The longest the thread sends queued commands once the device is closed.
    static constexpr int CloseFlushMs = 100;

    MainHidInterFace(int threadIndex, const QString &hidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // A report copy of sigHidDataArrived or sigHidSnGetOver, as the slot
    // receiving it takes it over from the I/O thread: first thing, before
    // it reads the copy; the copy is freed with what is returned.
    using ReportCopy = std::unique_ptr<unsigned char[]>;
    static ReportCopy takeReport(unsigned char *data);

    // Opens the device; 0 on success, -1 when the SDK gives no handle.
    // The thread is not started here.
    int openHid(const QString &path);
    // Stops the thread, waits for it and only then releases the handle.
    // Commands queued before still go out, for at most CloseFlushMs (the
    // light engine's last report tells the keyboard to run its own light
    // again); light frames do not. Returns 0, also when already closed.
    int closeHid();
    bool isOpen() const;
    // The I/O thread found the keyboard gone: a read or a write failed.
    bool isDeviceGone() const { return m_deviceGone.load(); }

    // Queues a marker behind every command queued so far; the I/O thread
    // answers it with sigDrained(marker, allWritten, atMs) once those
    // commands went out (false when one of them, or an earlier one, was not
    // written, or the thread ended first). Returns the marker, a number
    // growing from 1, or 0 without queuing when the device is not open or gone.
    quint64 queueDrainMarker();
    // Queues a marker the I/O thread answers with sigInputRead(marker) once
    // a read turn begun after it was queued found nothing to read: every
    // report the keyboard sent before that turn was read, and handed on
    // (sigHidDataArrived) before the answer. Returns the marker, a number
    // growing from 1, or 0 without queuing when the device is not open or gone.
    quint64 queueInputReadMarker();

    // The clock of the times the I/O thread stamps: milliseconds of the
    // monotonic clock. A wait measured between two stamps leaves out how
    // long the GUI thread took to handle them.
    static qint64 clockMs();

    // The single send entry of every command: queues a copy of the 64 bytes.
    // Returns 0, or -1 without queuing when the device is not open.
    int writeHidCmd(const char *report);
    // The entry of streamed light frames, sent in batches (see lightBatchLimit).
    // Returns 0 (also when the frame is dropped, as for a keyboard found
    // gone), or -1 when not open.
    int writeHidLightCmd(const char *report);
    void setLightSendEnabled(bool enabled);
    // No light report waits: a frame offered now is queued whole, as one
    // batch. Only the thread offering frames fills the queue, so the answer
    // holds until it offers the next report.
    bool isLightQueueEmpty();

    QString hidName() const { return m_hidName; }
    QString hidPath() const { return m_hidPath; }
    // Frames held back until a batch is complete; a full batch holds one more.
    int lightBatchLimit() const { return m_lightBatchLimit; }
    // Read and write turns taken since the thread started.
    long turns() const { return m_turns.load(); }
    // The most commands that waited at once since the last reset.
    int commandQueuePeak() const { return m_cmdQueuePeak.load(); }
    void resetCommandQueuePeak() { m_cmdQueuePeak.store(0); }

signals:
    void sigOpenHidSuccessful();
    // readAtMs: when the I/O thread read the report (clockMs).
    void sigHidDataArrived(unsigned char *data, int length, int threadIndex, qint64 readAtMs);
    void sigHidSnGetOver(unsigned char *data, QString strHidName);
    // Emitted once, from the I/O thread, when it finds the keyboard gone.
    void sigDeviceLost();
    // The answer to a drain marker (queueDrainMarker), from the I/O thread;
    // atMs: when the commands before it had gone out (clockMs).
    void sigDrained(quint64 marker, bool allWritten, qint64 atMs);
    // The answer to an input marker (queueInputReadMarker), from the I/O thread.
    void sigInputRead(quint64 marker);

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    // Each returns whether it moved a report.
    bool writeTurn();
    bool readTurn();
    bool hasReportToWrite();
    void waitForWriteSlot();
    void flushCommands();
    void idleWait();
    void wakeIfIdle();
    void stopTimer();
    // I/O thread: the keyboard is gone; drops what waits and tells once
    // (logging `why`, unless null, the first time).
    void markDeviceGone(const char *why);
    // I/O thread: answers the markers whose commands went out, or every one
    // (false) when `all`.
    void answerDrainMarkers(bool all);
    // Answers the input markers up to `asked`, after a read turn that found nothing.
    void answerInputMarkers(quint64 asked);

    LumtarTimerContext m_timerContext = 0;
    const int m_threadIndex;
    const QString m_hidName;
    int m_handle = 0;
    std::atomic<bool> m_isOpen{false};
    QString m_hidPath;
    QByteArray m_hidPathLatin1;
    QTimer *m_shakeHandsTimer = nullptr;
    std::atomic<bool> m_lightSendEnabled{false};
    bool m_turnIsWrite = true;
    bool m_lightAccepting = false; // guarded by m_lightMutex
    QList<unsigned char *> m_cmdQueue;
    std::mutex m_cmdMutex;
    // Guarded by m_cmdMutex: commands queued and taken since the open, and
    // the drain markers waiting (marker, commands queued before it).
    quint64 m_cmdQueued = 0;
    quint64 m_cmdTaken = 0;
    quint64 m_lastMarker = 0;
    QList<QPair<quint64, quint64>> m_drainMarkers;
    std::atomic<bool> m_markersWaiting{false};
    // Guarded by m_cmdMutex: the input markers waiting, oldest first; the
    // last one queued is also read without the lock by the I/O thread.
    QList<quint64> m_inputMarkers;
    std::atomic<quint64> m_lastInputMarker{0};
    std::atomic<bool> m_deviceGone{false};
    // I/O thread only: a write failed or the keyboard was gone.
    bool m_writeFailed = false;
    QList<unsigned char *> m_lightQueue;
    std::mutex m_lightMutex;

    // Set while the thread waits idle: a producer that clears it wakes the timer.
    std::atomic<bool> m_idleWaiting{false};
    std::atomic<long> m_turns{0};
    std::atomic<int> m_cmdQueuePeak{0};

    // I/O thread only: when the last write started, and whether the
    // device is gone (its node then reads at once, so the thread no longer
    // waits on it).
    std::chrono::steady_clock::time_point m_lastWrite{};
    bool m_inputGone = false;

    int m_lightBatchLimit = 9;
    bool m_timerStarted = false;
    bool m_readFailureLogged = false;
};

#endif
