// What one update path shares between its updates: which devices in their
// update mode (HID bootloaders by path, update volumes by folder) an update
// may write, and whether the row's keyboard came back listed.
//
// A row names its device when it is a keyboard in its update mode, or when
// its keyboard became one in an earlier write of the row; that device is
// written. Else a device of this update is one that appeared after the
// row's keyboard left the list (looked at in the devices attached, whenever
// the devices change, before every write), never one there before; while two
// or more such are there it is not known which is the row's keyboard, and
// none is written. A row pressed again after its update failed, its keyboard
// no longer listed, goes on from that update: the devices that appeared
// after its keyboard left, then or since, are its candidates; a device
// there while the keyboard was still listed never is (it is another
// keyboard's). A device the update window offers as a row of its own is
// that row's: never another row's candidate, whenever it came. Where the
// window follows its check's looks (followArrivalChecks()), neither is a
// device whose arrival the check has yet to look at: the check may offer
// it as a row of its own, and until it ended the retry leaves it alone,
// refused when nothing else may be its keyboard's.
//
// Neither a bootloader nor a volume tells a serial number: for a row with
// one, a write ends in success only once that keyboard is listed again with
// the image's version. When another keyboard of the model comes back
// instead, the write was that keyboard's, and the update goes on with the
// next new device. For a row without one, the write's own end tells; after
// a lost link a keyboard coming back counts only once the whole image had
// reached the device. GUI thread.
#ifndef UPDATETARGETTRACKER_H
#define UPDATETARGETTRACKER_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include "ui/mainwidget/FirmwareTarget.h"
#include "ui/mainwidget/KeyboardReturnWatch.h"

class UpdateTargetTracker
{
public:
    enum Look { Waiting, Succeeded, Failed, NotThisRow };

    // The keyboards listed now, asked when a write ended or a link was lost
    // and when the list changed.
    void setListedKeyboards(std::function<QList<ListedKeyboard>()> listed);
    QList<ListedKeyboard> listedKeyboards() const;
    // Whether anyone waits to be told the end (the update window is open):
    // when nobody does, a write's success is not followed up.
    void setVerdictWanted(std::function<bool()> wanted);
    // The devices the update window offers as rows of their own, asked
    // before every write and when the rows' reach is asked.
    void setOwnRows(std::function<QSet<QString>()> owned);

    // The window's check for keyboards in their update mode looks at every
    // device that arrives with no update waiting for it, and at those that
    // arrived while one waited once it ended: from now on a row pressed
    // again after its update failed takes no device the check has yet to
    // look at. lookingAt: a check starts with these devices attached;
    // lookedAt: it ended and offered what it found, so those of them still
    // attached are settled. forgetGone: a device that left is looked at
    // anew when it comes back.
    void followArrivalChecks() { m_followsChecks = true; }
    void lookingAt(const QStringList &present) { m_lookingAt = QSet<QString>(present.cbegin(), present.cend()); }
    void lookedAt();
    void forgetGone(const QStringList &present);
    // The devices attached now that the check has yet to look at, but for
    // those a row's keyboard became (they are that row's).
    QStringList unsettled(const QStringList &present) const;

    // A new update of target; present: the path's devices attached now,
    // none of them new unless the update goes on from the failed one of
    // its row (failed()).
    void begin(const FirmwareTarget &target, const QStringList &present);
    const FirmwareTarget &target() const { return m_target; }
    // The device this update writes; empty while it has yet to appear.
    QString named() const { return m_named; }
    // Whether the row's keyboard may still be listed: the devices are
    // looked at at every device change until it left.
    bool awaitsDeparture() const { return !m_left; }
    // Takes note of the devices attached now, and of the keyboards attached
    // now for the watch.
    void observe(const QStringList &present);
    // A write (or a search for its device) starts now: a keyboard awaited
    // back after it counts only once it was away since this moment.
    void attemptStarts();
    // Whether a write may take a new device (the row's keyboard left), and
    // the devices it must leave alone, looked at among those attached now;
    // a device the write finds that is not among them is new. A device
    // with a row of its own (but this update's) is always among them.
    bool takesNew(const QStringList &present);
    QStringList notNew() const;
    // The device is another model's or target's: never this update's.
    void setForeign(const QString &device);

    // A write of device was made: it is this update's from now on, and the row's.
    void wrote(const QString &device);
    // The write succeeded: true when that tells success (a row without a
    // serial number); else the update waits for the row's keyboard.
    bool writeSucceeded();
    bool waitsForReturn() const { return m_waitsForReturn; }
    // The device went before its verdict; imageTaken: after the whole image
    // had reached it.
    void linkLost(bool imageTaken);
    // No verdict came, the whole image lying on the device: a later update
    // of the row watches for its keyboard from the start.
    void verdictMissing();
    bool isWatching() const { return m_watch.isArmed(); }
    // The listed keyboards now against the watch.
    Look look();
    // The update ended (or was dropped): nothing is watched any more; on
    // success the row's device is forgotten.
    void end(bool success);
    // The update ended in a failure: the devices are followed on (observe)
    // for a retry of its row, until another update begins.
    void failed();
    bool followsFailedRow() const { return !m_failedRow.isEmpty(); }
    // The rows whose keyboard, not listed, an update may find among the
    // devices present: in the device it became in an earlier write of the
    // row, in a device that appeared after it left in the failed update
    // followed on (and is not known to be another's, nor has a row of its
    // own), or coming back with an image that lies on its device without a
    // verdict. A device whose arrival the check has yet to look at reaches
    // no row, unless withUnsettled (the rows that may reach their keyboard
    // once it looked, which stay meanwhile).
    QSet<QString> rowsWithin(const QStringList &present, bool withUnsettled = false) const;
    // The row whose keyboard became this device in an earlier write; empty
    // when none.
    QString rowOfDevice(const QString &device) const { return m_rowDevice.key(device); }

private:
    void observeKeyboards(const QStringList &attached);
    // The devices with rows of their own, but the one this update names.
    QSet<QString> ownedByOtherRows() const;
    // The keyboards attached at every moment since the attempt started.
    QSet<QString> keyboardsThroughout();
    bool isSettled(const QString &device) const { return !m_followsChecks || m_settled.contains(device); }

    std::function<QList<ListedKeyboard>()> m_listed;
    std::function<bool()> m_verdictWanted;
    std::function<QSet<QString>()> m_ownRows;
    FirmwareTarget m_target;
    QString m_named;
    bool m_left = true;
    // The devices seen attached during this update: true for a new one,
    // which appeared after the row's keyboard left.
    QHash<QString, bool> m_seen;
    // Devices of another model, and devices written that were another
    // keyboard's.
    QSet<QString> m_notThis;
    QSet<QString> m_keyboardsThroughout;
    bool m_waitsForReturn = false;
    KeyboardReturnWatch m_watch;
    // The device each row's keyboard became, kept for its next update.
    QHash<QString, QString> m_rowDevice;
    // The watch of a row whose image lies on its device without a verdict.
    QHash<QString, KeyboardReturnWatch> m_rowWatch;
    // The row of the failed update whose devices are followed on.
    QString m_failedRow;
    bool m_followsChecks = false;
    // The devices the check looks at now, and those it looked at.
    QSet<QString> m_lookingAt;
    QSet<QString> m_settled;
    // The new devices the check had yet to look at when this update, a
    // row's retry, began: it leaves them alone.
    QSet<QString> m_unsettledAtStart;
};

#endif
