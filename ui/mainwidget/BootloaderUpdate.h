// The update of a keyboard of a .bin family through its HID bootloader: the
// wait for the bootloader, one attempt at a time on a FirmwareWorker, at
// most kRetries retries, and the end told through finished(). The
// bootloader written is the row's own: the one it names when the row is a
// keyboard in its update mode, else one that arrived after the update
// started (never one that was there before), which the update then keeps,
// also for a later update of the same row. After a lost link the update
// waits for its bootloader or for its keyboard to come back listed: back
// with the image's version is a success. Every step is a reply or a
// single-shot timer; stop() ends it at any step (the write at its next
// block).
#ifndef BOOTLOADERUPDATE_H
#define BOOTLOADERUPDATE_H

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

#include "sdk/include/LumtarFirmware.h"
#include "ui/mainwidget/FirmwareTarget.h"
#include "ui/mainwidget/KeyboardReturnWatch.h"

class FirmwareWorker;
class QTimer;

class BootloaderUpdate : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 15000;
    static constexpr int kArrivalDelayMs = 600;
    static constexpr int kRetries = 3;

    // progress: the C function handed to the device SDK; it runs on the
    // writing thread and reaches this object through FirmwareWorker::current().
    explicit BootloaderUpdate(LumtarUpgradeProgress progress, QObject *parent = nullptr);
    ~BootloaderUpdate() override;

    // The keyboards listed now, asked when a link is lost and when the list changed.
    void setListedKeyboards(std::function<QList<ListedKeyboard>()> listed);

    // Starts the update of the row's keyboard: a keyboard in its update mode
    // is written at once when its bootloader is there; a keyboard just sent
    // into its update mode waits for its bootloader to arrive.
    void start(const FirmwareTarget &target);
    // A bootloader interface arrived: one attempt 600 ms later while an
    // update waits; false when none waits.
    bool onBootloaderArrived(const QString &interfaceName);
    // The device page listed keyboards anew: the end of an update whose
    // link was lost, when its keyboard is back.
    void onKeyboardsListed();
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
    QString model() const { return m_target.model; }
    int connectType() const { return m_target.connectType; }
    void setWaitMs(int ms) { m_waitMs = ms; }

signals:
    void progress(int total, int done);
    void finished(bool success);

private:
    friend class tst_FirmwareUpdate;
    friend class tst_MainWidget;

    void onAttemptFinished(FirmwareWorker *worker);
    void onWaitOver();
    void onLinkLost();
    void finish(bool success);
    QList<ListedKeyboard> listedKeyboards() const;

    LumtarUpgradeProgress m_progress;
    std::function<QList<ListedKeyboard>()> m_listed;
    FirmwareTarget m_target;
    // The bootloader this update writes; empty until one arrived.
    QString m_bootPath;
    // The bootloaders there when the update started: never this one's.
    QSet<QString> m_presentAtStart;
    // The bootloader each row's keyboard became, kept for its next update.
    QHash<QString, QString> m_rowBootloader;
    int m_retryCount = 0;
    bool m_pending = false;
    bool m_attemptsOver = false;
    bool m_stopped = false;
    bool m_held = false;
    int m_waitMs = kWaitMs;
    QElapsedTimer m_waitClock;
    QTimer *m_arrivalTimer = nullptr;
    QTimer *m_waitTimer = nullptr;
    QPointer<FirmwareWorker> m_worker;
    KeyboardReturnWatch m_returnWatch;
};

#endif
