/*
 * Decides which devices in their update mode an update of a row may write, and whether it ended,
 * using state kept across updates. The owner supplies callbacks for the listed keyboards, the rows
 * of their own and whether a verdict is wanted. begin() resets the per-update state. observe()
 * then records in m_seen whether each device appeared after the row's keyboard left, and notNew()
 * gathers from this what a write must leave alone. wrote(), writeSucceeded(), linkLost() and
 * look() lead the KeyboardReturnWatch to a verdict, and end() and failed() close the update.
 * m_rowDevice and m_rowWatch are keyed by row path and outlive single updates.
 */
#include "ui/mainwidget/UpdateTargetTracker.h"

#include <QDebug>

#include "ui/mainwidget/devicePage/KeyboardRoster.h"

void UpdateTargetTracker::setListedKeyboards(std::function<QList<ListedKeyboard>()> listed)
{
    m_listed = std::move(listed);
}

QList<ListedKeyboard> UpdateTargetTracker::listedKeyboards() const
{
    // Without a callback, no keyboard counts as listed.
    return m_listed ? m_listed() : QList<ListedKeyboard>();
}

void UpdateTargetTracker::setVerdictWanted(std::function<bool()> wanted)
{
    m_verdictWanted = std::move(wanted);
}

void UpdateTargetTracker::setOwnRows(std::function<QSet<QString>()> owned)
{
    m_ownRows = std::move(owned);
}

QSet<QString> UpdateTargetTracker::ownedByOtherRows() const
{
    QSet<QString> out = m_ownRows ? m_ownRows() : QSet<QString>();
    // The update's own row path is taken out: a row that is itself a device in its update mode is
    // never kept from its own update.
    out.remove(m_target.rowPath);
    return out;
}

void UpdateTargetTracker::begin(const FirmwareTarget &target, const QStringList &present)
{
    // Disarms the previous update's watch without forgetting its row device or row watch, since
    // end(false) only drops those on success.
    end(false);
    // Pressed again after its update failed, the row's keyboard no longer
    // listed: what was seen since that update began still tells which
    // devices appeared after the keyboard left.
    const bool goesOn =
        followsFailedRow() && target.rowPath == m_failedRow && !target.inUpdateMode && !target.sentIntoUpdateMode;
    // goesOn is computed before this clear. It needs the same row as the failed one, and a
    // keyboard neither in nor sent into its update mode.
    m_failedRow.clear();
    m_target = target;
    m_named = target.deviceKnownAtStart(m_rowDevice);
    m_unsettledAtStart.clear();
    if (goesOn) {
        qDebug() << "Keyboard" << target.model << "pressed again after its update failed: the devices that appeared"
                 << "after it left may be its own";
        // m_left and m_seen are kept from the failed update. Devices that arrived meanwhile enter
        // m_seen with the kept m_left, so they are new once the keyboard had left.
        observe(present);
        // The check may yet offer it as a row of its own: this update never
        // takes it.
        for (const QString &device : present)
            if (m_seen.value(device) && !isSettled(device)) {
                qDebug() << "The device" << device << "arrived a moment ago and the check has yet to look at it:"
                         << "not taken for keyboard" << target.model;
                m_unsettledAtStart.insert(device);
            }
    } else {
        // The devices there now are another keyboard's, or the row's own
        // named one.
        m_notThis.clear();
        // Every device present now is marked old (false).
        m_seen.clear();
        for (const QString &device : present)
            m_seen.insert(device, false);
        // A keyboard this update sends into its update mode still counts as listed. Once observe()
        // finds its row path gone from the attached keyboards, m_left turns true and later devices
        // count as new.
        m_left = !target.sentIntoUpdateMode;
    }
    // The keyboards attached at this moment start the throughout set.
    attemptStarts();
    // The row's device comes from an earlier write of the row: its keyboard
    // may have taken the image meanwhile.
    if (!target.sentIntoUpdateMode && m_rowDevice.contains(target.rowPath)) {
        // A watch stored by verdictMissing() for this row is taken over. Otherwise the watch is
        // armed from the listed keyboards, with an empty throughout set.
        if (m_rowWatch.contains(target.rowPath))
            m_watch = m_rowWatch.value(target.rowPath);
        // The write it follows is that earlier one, during which the
        // keyboard was away: none counts as attached throughout.
        else if (!target.serial.isEmpty())
            m_watch.arm(target, listedKeyboards(), QSet<QString>(), false);
    }
}

void UpdateTargetTracker::observe(const QStringList &present)
{
    const QStringList keyboards = KeyboardRoster::attachedPaths();
    observeKeyboards(keyboards);
    // Once set, m_left stays true until the next begin().
    if (!m_left && !keyboards.contains(m_target.rowPath)) {
        m_left = true;
        qDebug() << "Keyboard" << m_target.model << "left the list: a new device in its update mode may be its own";
    }
    // A device gone and back is seen anew.
    for (auto it = m_seen.begin(); it != m_seen.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = m_seen.erase(it);
    }
    for (QSet<QString> *devices : {&m_notThis, &m_unsettledAtStart})
        for (auto it = devices->begin(); it != devices->end();) {
            if (present.contains(*it))
                ++it;
            else
                it = devices->erase(it);
        }
    for (const QString &device : present)
        if (!m_seen.contains(device))
            m_seen.insert(device, m_left);
}

void UpdateTargetTracker::observeKeyboards(const QStringList &attached)
{
    // A keyboard once missing stays out even if it returns. For example, {A,B} then attached {A}
    // gives {A}; attached {A,B} again still gives {A}.
    m_keyboardsThroughout.intersect(QSet<QString>(attached.cbegin(), attached.cend()));
    m_watch.observe(attached);
}

QSet<QString> UpdateTargetTracker::keyboardsThroughout()
{
    observeKeyboards(KeyboardRoster::attachedPaths());
    return m_keyboardsThroughout;
}

void UpdateTargetTracker::attemptStarts()
{
    const QStringList attached = KeyboardRoster::attachedPaths();
    m_keyboardsThroughout = QSet<QString>(attached.cbegin(), attached.cend());
}

bool UpdateTargetTracker::takesNew(const QStringList &present)
{
    observe(present);
    return m_left;
}

QStringList UpdateTargetTracker::notNew() const
{
    QStringList out;
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        if (!it.value() || m_notThis.contains(it.key()))
            out << it.key();
    // Devices known to be another's are added even when m_seen lacks them.
    for (const QString &device : m_notThis + m_unsettledAtStart)
        if (!out.contains(device))
            out << device;
    for (const QString &device : ownedByOtherRows())
        if (!out.contains(device))
            out << device;
    return out;
}

void UpdateTargetTracker::setForeign(const QString &device)
{
    m_notThis.insert(device);
}

void UpdateTargetTracker::wrote(const QString &device)
{
    m_named = device;
    m_rowDevice.insert(m_target.rowPath, device);
}

bool UpdateTargetTracker::writeSucceeded()
{
    // With no serial to wait for, or nobody waiting for the verdict, the write's own end is
    // success.
    if (m_target.serial.isEmpty() || (m_verdictWanted && !m_verdictWanted()))
        return true;
    qDebug() << "Image written into" << m_named << ": waiting for keyboard" << m_target.model << "to be listed again";
    m_waitsForReturn = true;
    m_watch.arm(m_target, listedKeyboards(), keyboardsThroughout(), true);
    return false;
}

void UpdateTargetTracker::linkLost(bool imageTaken)
{
    if (!m_target.serial.isEmpty() || imageTaken)
        m_watch.arm(m_target, listedKeyboards(), keyboardsThroughout(), true);
    else
        m_watch.disarm();
}

void UpdateTargetTracker::verdictMissing()
{
    // A separate watch is stored for the row; the current m_watch is left as it is.
    KeyboardReturnWatch watch;
    watch.arm(m_target, listedKeyboards(), keyboardsThroughout(), false);
    m_rowWatch.insert(m_target.rowPath, watch);
}

UpdateTargetTracker::Look UpdateTargetTracker::look()
{
    // An unarmed watch never ends the update.
    if (!m_watch.isArmed())
        return Waiting;
    switch (m_watch.look(listedKeyboards(), KeyboardRoster::attachedPaths())) {
    case KeyboardReturnWatch::BackWithImage:
        return Succeeded;
    case KeyboardReturnWatch::BackOther:
        return Failed;
    case KeyboardReturnWatch::AnotherBack:
        // Another keyboard back only redirects a write awaiting its return. After a lost link it
        // is just Waiting.
        if (!m_waitsForReturn)
            return Waiting;
        qDebug() << "Another keyboard" << m_target.model << "came back: the image written into" << m_named
                 << "was not this keyboard's";
        // The written device is marked as another's and the row forgets it, so the caller can go
        // on with the next new device.
        m_notThis.insert(m_named);
        m_rowDevice.remove(m_target.rowPath);
        m_named.clear();
        m_waitsForReturn = false;
        m_watch.disarm();
        return NotThisRow;
    default:
        return Waiting;
    }
}

void UpdateTargetTracker::failed()
{
    m_failedRow = m_target.rowPath;
}

QSet<QString> UpdateTargetTracker::rowsWithin(const QStringList &present, bool withUnsettled) const
{
    QSet<QString> out;
    for (auto it = m_rowDevice.cbegin(); it != m_rowDevice.cend(); ++it)
        if (present.contains(it.value()))
            out.insert(it.key());
    // A row with a stored watch counts whatever is present.
    for (auto it = m_rowWatch.cbegin(); it != m_rowWatch.cend(); ++it)
        out.insert(it.key());
    if (followsFailedRow()) {
        // A device not seen yet is new once the keyboard was seen gone; one
        // with a row of its own is that row's, and one the check has yet to
        // look at may get one.
        const QSet<QString> owned = ownedByOtherRows();
        for (const QString &device : present)
            if (m_seen.value(device, m_left) && !m_notThis.contains(device) && !owned.contains(device)
                && (withUnsettled || isSettled(device))) {
                out.insert(m_failedRow);
                break;
            }
    }
    return out;
}

void UpdateTargetTracker::lookedAt()
{
    m_settled += m_lookingAt;
    m_lookingAt.clear();
}

void UpdateTargetTracker::forgetGone(const QStringList &present)
{
    const QSet<QString> attached(present.cbegin(), present.cend());
    m_settled.intersect(attached);
    m_lookingAt.intersect(attached);
}

QStringList UpdateTargetTracker::unsettled(const QStringList &present) const
{
    QStringList out;
    // Without followArrivalChecks() every device counts as settled, so none is listed.
    if (!m_followsChecks)
        return out;
    for (const QString &device : present)
        if (!m_settled.contains(device) && device != m_named && m_rowDevice.key(device).isEmpty())
            out << device;
    return out;
}

void UpdateTargetTracker::end(bool success)
{
    m_watch.disarm();
    m_waitsForReturn = false;
    // On failure the row's device and stored watch are kept for the row's next update.
    if (success) {
        m_rowDevice.remove(m_target.rowPath);
        m_rowWatch.remove(m_target.rowPath);
    }
}
