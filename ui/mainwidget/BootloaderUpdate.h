// The update of a keyboard of a .bin family through its HID bootloader: the
// wait for the bootloader, one attempt at a time on a FirmwareWorker, at
// most kRetries retries, and the end told through finished(). Which
// bootloader is written, and when a write of a listed keyboard ends, is
// the UpdateTargetTracker's to say: the row's own bootloader, or one that
// appeared after the keyboard left the list (pressed again after the update
// failed: in that update or since, and looked at by the window's check),
// alone of its model;
// each is asked who it is so that quitting ends the question at once;
// success once the keyboard is listed again with the image's version.
// After a lost link the update waits for its bootloader or for its
// keyboard to come back listed. Every step is a reply or a single-shot timer; stop() ends it at
// any step (the write at its next block).
#ifndef BOOTLOADERUPDATE_H
#define BOOTLOADERUPDATE_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "sdk/include/LumtarFirmware.h"
#include "ui/mainwidget/FirmwareTarget.h"
#include "ui/mainwidget/UpdateTargetTracker.h"

class FirmwareWorker;
class QTimer;

class BootloaderUpdate : public QObject
{
    Q_OBJECT

public:
    // The paths of the bootloaders attached now.
    static QStringList attachedBootloaders();

    static constexpr int kWaitMs = 15000;
    static constexpr int kArrivalDelayMs = 600;
    static constexpr int kRetries = 3;
    // What one attempt found out on its thread.
    struct Attempt;

    // progress: the C function handed to the device SDK; it runs on the
    // writing thread and reaches this object through FirmwareWorker::current().
    explicit BootloaderUpdate(LumtarUpgradeProgress progress, QObject *parent = nullptr);
    ~BootloaderUpdate() override;

    // Which devices an update may write, and its keyboard's return.
    UpdateTargetTracker &tracker() { return m_tracker; }

    // Starts the update of the row's keyboard: a keyboard in its update mode
    // is written at once when its bootloader is there; a keyboard just sent
    // into its update mode waits for its bootloader to arrive.
    void start(const FirmwareTarget &target);
    // A bootloader interface arrived: one attempt 600 ms later while an
    // update waits (when an attempt runs then and writes nothing, another
    // once it ended); false when none waits.
    bool onBootloaderArrived(const QString &interfaceName);
    // The device page listed keyboards anew: the end of an update whose
    // keyboard is awaited, when it is back.
    void onKeyboardsListed();
    // A device came or went: while the row's keyboard may still be listed,
    // the bootloaders there now are not its own; a keyboard awaited
    // back counts once it was seen away since its write began. Also after
    // a failure, for a retry of its row. A bootloader that left is looked
    // at anew by the window's check when it comes back.
    void onDevicesChanged();
    // Finds the update's bootloader and writes the image on a worker.
    void openBootloaderAndFlash();
    // After a failed attempt: the next, or the failure.
    void retryOrFail();
    // Drops the wait of an update (a new one replaces it); a write under
    // way ends by itself and its result is dropped.
    void abandon();
    // Ends every wait and the write at its next block, joining its thread.
    void stop();
    // While held no attempt starts (the bootloaders are being asked who
    // they are); the one due starts when released.
    void setHeld(bool held);

    bool isPending() const { return m_pending; }
    bool isWriting() const;
    int retryCount() const { return m_retryCount; }
    QString model() const { return m_tracker.target().model; }
    int connectType() const { return m_tracker.target().connectType; }
    void setWaitMs(int ms) { m_waitMs = ms; }

signals:
    void progress(int total, int done);
    void finished(bool success);

private:
    friend class tst_FirmwareUpdate;
    friend class tst_FirmwareArrivals;
    friend class tst_MainWidget;

    void onAttemptFinished(FirmwareWorker *worker, const Attempt &attempt);
    void startDueAttempt();
    void onNothingWritten();
    void onWaitOver();
    void onLinkLost(bool imageTaken);
    void restartWait();
    void finish(bool success);

    LumtarUpgradeProgress m_progress;
    UpdateTargetTracker m_tracker;
    int m_retryCount = 0;
    bool m_pending = false;
    bool m_attemptsOver = false;
    bool m_stopped = false;
    bool m_held = false;
    // A bootloader arrived while an attempt ran (which may not have seen it).
    bool m_arrivedDuringAttempt = false;
    // The wait ended while an attempt ran or was due: the attempt's end is
    // the verdict, a failure unless it wrote.
    bool m_waitRanOut = false;
    int m_waitMs = kWaitMs;
    QElapsedTimer m_waitClock;
    QTimer *m_arrivalTimer = nullptr;
    QTimer *m_waitTimer = nullptr;
    QPointer<FirmwareWorker> m_worker;
};

#endif
