// The update of a keyboard of the .ufw family through its update volume and
// the firmware library: 2 s after the keyboard was sent into its update
// mode its drive is searched from "A:" to "Z:" (again every second until the
// wait is over) and the image written, on a FirmwareWorker that holds the
// library's image for the whole write. The end is told through finished();
// stop() ends the write at its next step through the library and joins it.
// Which volume is written, and when a write of a listed keyboard ends, is
// the UpdateTargetTracker's to say: the row's own volume, or one that
// appeared after the keyboard left the list, alone of its model; success
// once the keyboard is listed again with the image's version. When the
// volume goes before the verdict, the update of a listed keyboard waits for
// the volume or for its keyboard to come back listed; that of a keyboard
// in its update mode, which tells no serial number, has failed.
#ifndef UFWVOLUMEUPDATE_H
#define UFWVOLUMEUPDATE_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "sdk/include/LumtarUfwLibrary.h"
#include "ui/mainwidget/FirmwareTarget.h"
#include "ui/mainwidget/UpdateTargetTracker.h"

class FirmwareWorker;
class QTimer;
class UfwLibrary;

class UfwVolumeUpdate : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 15000;
    // The keyboard shows its volume after this long.
    static constexpr int kStartDelayMs = 2000;
    // A drive search that found nothing is made again after this long.
    static constexpr int kSearchAgainMs = 1000;

    // What the worker found: where it stopped, and the library's result there.
    struct Outcome
    {
        enum Stage { Image = 0, Search = 1, Write = 2 };
        Stage stage = Image;
        int result = 0;
        // The folder of the volume written (Write).
        QString folder;
        // Several new volumes of the model were there: none was written (Search).
        bool several = false;
        // The whole image had been placed on the volume (Write).
        bool imageTaken = false;
    };

    // progress: the C function handed to the library; it runs on the
    // writing thread and reaches this object through FirmwareWorker::current().
    UfwVolumeUpdate(UfwLibrary *library, JL_progress_t progress, QObject *parent = nullptr);
    ~UfwVolumeUpdate() override;

    // Which devices an update may write, and its keyboard's return.
    UpdateTargetTracker &tracker() { return m_tracker; }
    void start(const FirmwareTarget &target);
    // The device page listed keyboards anew: the end of an update whose
    // keyboard is awaited, when it is back.
    void onKeyboardsListed();
    // A device came or went: while the row's keyboard may still be listed,
    // the volumes there now are not its own; a keyboard awaited
    // back counts once it was seen away since its write began.
    void onDevicesChanged();
    // Searches the drives and writes, on a worker.
    void runJlUpgrade();
    void abandon();
    void stop();

    bool isPending() const { return m_pending; }
    bool isWriting() const;
    void setWaitMs(int ms) { m_waitMs = ms; }

signals:
    void progress(int total, int done);
    void finished(bool success);

private:
    friend class tst_FirmwareUpdate;

    void onWorkFinished(Outcome outcome);
    void onWaitOver();
    static void logRefusedVolume(int result);
    void finish(bool success);

    UfwLibrary *m_library;
    JL_progress_t m_progress;
    UpdateTargetTracker m_tracker;
    bool m_pending = false;
    bool m_stopped = false;
    int m_waitMs = kWaitMs;
    QElapsedTimer m_waitClock;
    QTimer *m_startTimer = nullptr;
    // The end of the wait for the keyboard written to be listed again.
    QTimer *m_returnTimer = nullptr;
    QPointer<FirmwareWorker> m_worker;
};

#endif
