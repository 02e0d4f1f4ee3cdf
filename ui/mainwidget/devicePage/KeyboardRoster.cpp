/*
 * Keeps the roster of attached keyboards and their links. enumerateAll() and compareWithAttached()
 * read the attached paths against the known models and build records, which are kept by path in
 * m_hidInfoMap, with receiver states in m_dongleStatusMap. createLink() opens one
 * DDeviceKeyboardLink per path in KeyboardLinkListMap and holds the links that are not ready in
 * m_settling until linksSettled. Links are retired with their I/O closed and deleted later, or
 * deleted at once by closeAll(). Deferred tasks go out one per event-loop turn through taskDue, in
 * a fixed priority, while nothing else is busy.
 */
#include "ui/mainwidget/devicePage/KeyboardRoster.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <list>
#include <map>
#include <string>

#include "device/DDeviceKeyboardLink.h"
#include "device/LinkReadyWait.h"
#include "device/MainHidInterFace.h"
#include "device/RecordFieldText.h"

namespace {

// Returns a fresh copy of the known models on every call, keyed by the model text that
// buildDeviceRecord matches against each device's hidModel.
std::map<std::string, HidInfoStu> modelMap()
{
    std::map<std::string, HidInfoStu> models;
    CLumtarHid_GetHidInfoStuMapList(&models);
    return models;
}

// The record of one attached path; false when its information cannot be
// read or its model is not known.
bool buildDeviceRecord(const std::string &path, const std::map<std::string, HidInfoStu> &models,
                       hidStructInfoAll *record)
{
    HidDeviceInfoStu device = {};
    FirmwareInfoStu firmware = {};
    if (!CLumtarHid_GetHidAndFirmwareInfoStu(path.c_str(), &device, &firmware))
        return false;
    const auto model = models.find(std::string(recordFieldText(device.hidModel).constData()));
    if (model == models.end())
        return false;
    *record = lumtarDeviceRecord(device, firmware, model->second);
    return true;
}

std::list<std::string> attachedPathList()
{
    std::list<std::string> paths;
    CLumtarHid_GetHidInfoList(&paths);
    return paths;
}

} // namespace

KeyboardRoster::KeyboardRoster(QObject *parent)
    : QObject(parent)
{
}

KeyboardRoster::~KeyboardRoster()
{
    closeAll();
}

// ---- listing --------------------------------------------------------------------

QList<hidStructInfoAll> KeyboardRoster::enumerateAll()
{
    // unlisted starts as every known model and loses each model seen on an attached path; what
    // remains becomes placeholder records. With models A, B and C known and keyboards of A and C
    // attached, the result is the USB records, then the receivers, then one placeholder for B.
    const std::list<std::string> paths = attachedPathList();
    const std::map<std::string, HidInfoStu> allModels = modelMap();
    std::map<std::string, HidInfoStu> unlisted = allModels;
    // The path map is rebuilt from scratch and never holds placeholders; m_dongleStatusMap is not
    // cleared, only reset to DongleAbsent for each receiver found.
    m_hidInfoMap.clear();

    QList<hidStructInfoAll> usb;
    QList<hidStructInfoAll> receivers;
    for (const std::string &path : paths) {
        hidStructInfoAll record;
        if (!buildDeviceRecord(path, allModels, &record))
            continue;
        unlisted.erase(std::string(recordFieldText(record.hidModel).constData()));
        if (record.connectType == LUMTAR_CONNECT_RECEIVER) {
            receivers.append(record);
            // Its keyboard counts as absent until the receiver reports it.
            m_dongleStatusMap.insert(recordPath(record), DongleAbsent);
        } else {
            usb.append(record);
        }
        m_hidInfoMap.insert(recordPath(record), record);
    }
    QList<hidStructInfoAll> placeholders;
    for (const auto &model : unlisted)
        placeholders.append(lumtarPlaceholderRecord(model.second));
    return usb + receivers + placeholders;
}

// Reads the attached devices afresh without touching the roster; each fresh record is marked
// online before the comparison.
KeyboardRoster::Difference KeyboardRoster::compareWithAttached() const
{
    const std::map<std::string, HidInfoStu> models = modelMap();
    QMap<QString, hidStructInfoAll> fresh;
    for (const std::string &path : attachedPathList()) {
        hidStructInfoAll record;
        if (buildDeviceRecord(path, models, &record)) {
            record.isOnline = 1;
            fresh.insert(recordPath(record), record);
        }
    }
    // A path is no proof of the same device: one plugged back under its path
    // before the comparison is a new device when its link lost the old one.
    Difference difference;
    // A known path whose link reports its device gone is listed in gone and, if it is attached
    // again, also in arrived, so the caller can remove it and add it back.
    for (auto it = m_hidInfoMap.cbegin(); it != m_hidInfoMap.cend(); ++it)
        if (!fresh.contains(it.key()) || hasLostDevice(it.key()))
            difference.gone << it.key();
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        if (!m_hidInfoMap.contains(it.key()) || hasLostDevice(it.key()))
            difference.arrived << it.value();
    return difference;
}

QStringList KeyboardRoster::attachedPaths()
{
    QStringList out;
    for (const std::string &path : attachedPathList())
        out << QString::fromLatin1(path.c_str());
    return out;
}

// A receiver record always enters offline and DongleAbsent, whatever it said; a record for a path
// already known replaces the old one.
void KeyboardRoster::addDevice(hidStructInfoAll record)
{
    const QString path = recordPath(record);
    if (record.connectType == LUMTAR_CONNECT_RECEIVER) {
        record.isOnline = 0;
        m_dongleStatusMap.insert(path, DongleAbsent);
    }
    m_hidInfoMap.insert(path, record);
}

hidStructInfoAll KeyboardRoster::removeDevice(const QString &path)
{
    // take() returns a default record when the path is unknown; the path's link, if there is one,
    // is retired either way.
    const hidStructInfoAll old = m_hidInfoMap.take(path);
    m_dongleStatusMap.remove(path);
    retireLink(path);
    return old;
}

void KeyboardRoster::updateRecord(const QString &path, const hidStructInfoAll &record)
{
    if (m_hidInfoMap.contains(path))
        m_hidInfoMap.insert(path, record);
}

QMap<QString, QString> KeyboardRoster::likeNameMap() const
{
    QMap<QString, QString> names;
    for (auto it = m_hidInfoMap.cbegin(); it != m_hidInfoMap.cend(); ++it)
        names.insert(it.key(), QString::fromLocal8Bit(recordFieldText(it.value().likeName)));
    return names;
}

// Returns the first usable record in path order, since QMap iterates by key: any USB keyboard, or
// a receiver only while its keyboard is reported present.
bool KeyboardRoster::findReplacement(hidStructInfoAll *record) const
{
    for (auto it = m_hidInfoMap.cbegin(); it != m_hidInfoMap.cend(); ++it) {
        const hidStructInfoAll &candidate = it.value();
        const bool usable = candidate.connectType == LUMTAR_CONNECT_USB
            || (candidate.connectType == LUMTAR_CONNECT_RECEIVER && dongleStatus(it.key()) == DonglePresent);
        if (usable) {
            *record = candidate;
            return true;
        }
    }
    return false;
}

// ---- links ----------------------------------------------------------------------

void KeyboardRoster::createLink(const hidStructInfoAll &record)
{
    const QString path = recordPath(record);
    // At most one link per path: an empty path, or one that already has a link, is left alone.
    if (path.isEmpty() || KeyboardLinkListMap.contains(path))
        return;
    auto *link = new DDeviceKeyboardLink(nullptr);
    // Signalled before the device is opened, so listeners can connect to the link before it
    // reports anything.
    emit linkCreated(link);
    KeyboardLinkListMap.insert(path, link);
    // The counter only grows, so each link gets a number of its own for openDevice.
    ++m_linkCount;
    // Before it opens: the receiver's first status report, which may come
    // while the link waits, already counts.
    link->setDongleTracking(true);
    link->openDevice(m_linkCount, record);
    MainHidInterFace *io = link->hidInterface();
    if (!io || !io->isOpen()) {
        // Nothing to wait for; the next device change tries again.
        qDebug().noquote() << "Keyboard link not opened, dropped until the next device change:" << path;
        KeyboardLinkListMap.remove(path);
        delete link;
        return;
    }
    // Told from the I/O thread; looked at here, in the GUI thread.
    const QPointer<DDeviceKeyboardLink> watched = link;
    // The connection's context is the roster, so the lambda runs in the roster's thread; the
    // QPointer lets onDeviceLost see a link that was deleted by then.
    connect(io, &MainHidInterFace::sigDeviceLost, this, [this, path, watched] { onDeviceLost(path, watched); });
    // A link that is ready already never enters m_settling, so it never delays linksSettled.
    if (link->isDeviceInfoReady())
        return;
    auto *wait = new LinkReadyWait(this);
    m_settling.insert(path, wait);
    // The callback's flag is ignored: readiness and a timeout both settle the path.
    wait->start(link, LinkReadyWaitMs, [this, path](bool) { settle(path); });
}

void KeyboardRoster::relinkUnlinked()
{
    // The records are copied first; paths with no link yet, such as those whose open failed, get
    // another attempt.
    const QList<hidStructInfoAll> records = m_hidInfoMap.values();
    for (const hidStructInfoAll &record : records)
        if (!KeyboardLinkListMap.contains(recordPath(record)))
            createLink(record);
}

void KeyboardRoster::settle(const QString &path)
{
    // take() makes settling idempotent: a second call for the same path finds no wait and returns.
    // With two paths waiting, linksSettled is emitted only when the second one settles.
    LinkReadyWait *wait = m_settling.take(path);
    if (!wait)
        return;
    wait->cancel();
    wait->deleteLater();
    if (m_settling.isEmpty())
        emit linksSettled();
}

bool KeyboardRoster::hasLostDevice(const QString &path) const
{
    const DDeviceKeyboardLink *link = KeyboardLinkListMap.value(path);
    const MainHidInterFace *io = link ? link->hidInterface() : nullptr;
    return io && io->isDeviceGone();
}

void KeyboardRoster::onDeviceLost(const QString &path, const QPointer<DDeviceKeyboardLink> &link)
{
    // A link retired or replaced meanwhile is no longer this path's.
    if (!link || KeyboardLinkListMap.value(path) != link.data())
        return;
    qDebug().noquote() << "Keyboard link lost its device:" << path;
    // Only a link that had finished reading its device info, on a path still attached, is
    // reported; any other loss is only logged.
    if (link->isDeviceInfoReady() && attachedPaths().contains(path))
        emit deviceLostWhileAttached(path);
}

void KeyboardRoster::giveUpVanished()
{
    if (m_settling.isEmpty())
        return;
    const QStringList attached = attachedPaths();
    const QStringList waiting = m_settling.keys();
    for (const QString &path : waiting)
        if (!attached.contains(path) || hasLostDevice(path))
            settle(path);
}

void KeyboardRoster::retireLink(const QString &path)
{
    // The pending wait is ended first so it cannot settle a retired path later; ending it can emit
    // linksSettled.
    if (m_settling.contains(path))
        settle(path);
    DDeviceKeyboardLink *link = KeyboardLinkListMap.take(path);
    if (!link)
        return;
    // Closing stops the I/O thread and waits for it; the link itself goes
    // once no code on the stack can still hold it.
    if (MainHidInterFace *io = link->hidInterface())
        io->closeHid();
    // Pointers nulled by earlier deleteLater calls are pruned before the new link is added, so the
    // list holds only links that are not yet deleted.
    m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                   [](const QPointer<DDeviceKeyboardLink> &gone) { return gone.isNull(); }),
                    m_retired.end());
    m_retired.append(link);
    link->deleteLater();
}

void KeyboardRoster::closeAll()
{
    for (LinkReadyWait *wait : qAsConst(m_settling)) {
        wait->cancel();
        wait->deleteLater();
    }
    m_settling.clear();
    // The map is copied and emptied before any link is deleted, so a lookup by path during the
    // loop finds nothing.
    const QMap<QString, DDeviceKeyboardLink *> links = KeyboardLinkListMap;
    KeyboardLinkListMap.clear();
    for (DDeviceKeyboardLink *link : links) {
        if (!link)
            continue;
        // The I/O thread is stopped and joined before its handle is released.
        if (MainHidInterFace *io = link->hidInterface())
            io->closeHid();
        delete link;
    }
    // Links retired earlier and not deleted yet go now.
    const QList<QPointer<DDeviceKeyboardLink>> retired = m_retired;
    m_retired.clear();
    // A retired link that is already deleted leaves a null QPointer, and deleting null does
    // nothing.
    for (const QPointer<DDeviceKeyboardLink> &link : retired)
        delete link.data();
    m_hidInfoMap.clear();
    m_dongleStatusMap.clear();
    m_working.clear();
    m_deferred.clear();
}

// ---- device work ------------------------------------------------------------------

void KeyboardRoster::setWorking(Work work, bool on)
{
    // Switching work on never schedules; switching it off schedules only when that work was
    // actually flagged.
    if (on)
        m_working.insert(work);
    else if (m_working.remove(work))
        schedule();
}

void KeyboardRoster::setListLoaded()
{
    m_listLoaded = true;
    schedule();
}

void KeyboardRoster::defer(Task task)
{
    m_deferred.insert(task);
    schedule();
}

bool KeyboardRoster::isIdle() const
{
    // Being idle also requires the first list to have loaded and no link wait to be pending.
    return m_listLoaded && m_working.isEmpty() && m_deferred.isEmpty() && !m_scheduled && m_settling.isEmpty();
}

void KeyboardRoster::schedule()
{
    // m_scheduled collapses repeated calls into one queued runDue; nothing is queued while the
    // roster is busy or when nothing is deferred.
    if (m_scheduled || isBusy() || m_deferred.isEmpty())
        return;
    // Run from the event loop, out of the stack of whatever just ended.
    m_scheduled = true;
    QTimer::singleShot(0, this, &KeyboardRoster::runDue);
}

void KeyboardRoster::runDue()
{
    // Runs one task per turn, by priority: LoadList first, then, once the list has loaded,
    // Arrival, Removal, DongleRecheck and ChosenKeyboard. With Removal and Arrival both deferred,
    // Arrival is emitted now and Removal on the next turn.
    m_scheduled = false;
    if (isBusy())
        return; // the running work schedules again when it ends
    Task task;
    if (m_deferred.contains(Task::LoadList))
        task = Task::LoadList;
    else if (!m_listLoaded)
        return; // changes wait for the first enumeration, which sees them all
    else if (m_deferred.contains(Task::Arrival))
        task = Task::Arrival;
    else if (m_deferred.contains(Task::Removal))
        task = Task::Removal;
    else if (m_deferred.contains(Task::DongleRecheck))
        task = Task::DongleRecheck;
    else if (m_deferred.contains(Task::ChosenKeyboard))
        task = Task::ChosenKeyboard;
    else
        return;
    // The task is removed before the signal, so a handler that defers the same task again puts it
    // back.
    m_deferred.remove(task);
    emit taskDue(task);
    // Queues the next turn for whatever is still deferred, unless the roster is busy again.
    schedule();
}
