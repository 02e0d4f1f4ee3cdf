#include "ui/mainwidget/UfwVolumeUpdate.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTimer>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/include/LumtarFirmware.h"
#include "ui/firmware/FirmwareImageCheck.h"
#include "ui/firmware/FirmwareWorker.h"
#include "ui/mainwidget/UfwLibrary.h"

namespace {

// How often quitting asks the library again to end a write, while waiting
// for the writing thread.
const int kCancelAgainMs = 50;

// The library reports this share once the whole image lies on the volume.
const int kImagePlacedPercent = 90;

// Which volumes a write may use: the one the update names, or else (when it
// takes new ones) any but those left alone, of which only one may be the
// image's model. A letter without a volume is asked all the same (the
// library knows its drives).
struct Choice
{
    std::string only;
    bool takesNew = false;
    std::set<std::string> leftAlone;
    std::string model;

    bool allows(const std::string &volume) const
    {
        if (!only.empty())
            return volume == only;
        return volume.empty() || (takesNew && !leftAlone.count(volume));
    }
};

// The folder of each drive letter now ('A' first).
std::vector<std::string> volumeFolders()
{
    std::list<std::string> folders;
    CLumtarHid_GetUpdateVolumeFolders(&folders);
    return std::vector<std::string>(folders.begin(), folders.end());
}

QStringList attachedVolumes()
{
    QStringList out;
    for (const std::string &folder : volumeFolders())
        out << QString::fromLatin1(folder.c_str());
    return out;
}

std::string folderOf(const std::vector<std::string> &folders, char letter)
{
    const size_t index = size_t(letter - 'A');
    return index < folders.size() ? folders[index] : std::string();
}

// How many of the volumes the choice allows are keyboards of the model in
// their update mode.
int keyboardsAmong(const Choice &choice)
{
    std::list<UpdateVolumeStu> volumes;
    CLumtarHid_GetUpdateVolumeList(&volumes);
    int n = 0;
    for (const UpdateVolumeStu &v : volumes)
        if (v.folder[0] && choice.allows(v.folder) && choice.model == v.hidModel)
            ++n;
    return n;
}

// On the writing thread: the image given to the library, the keyboard's
// drive searched from "A:" to "Z:" among the volumes of the choice, and
// written. The library's image stays this write's to its end.
UfwVolumeUpdate::Outcome writeThroughVolume(FirmwareWorker &worker, UfwLibrary &library, const QString &fileName,
                                            JL_progress_t progress, const Choice &choice)
{
    UfwVolumeUpdate::Outcome out;
    QTemporaryDir folder;
    QFile file(FirmwareImageCheck::copyImage(fileName, folder));
    if (!file.open(QIODevice::ReadOnly)) {
        out.result = JL_ERR_NO_IMAGE;
        return out;
    }
    const QByteArray image = file.readAll();
    QMutexLocker lock(&library.imageLock());
    out.result = library.loadUfwData(reinterpret_cast<const unsigned char *>(image.constData()), image.size());
    if (out.result != JL_OK)
        return out;
    out.stage = UfwVolumeUpdate::Outcome::Search;
    out.result = JL_ERR_NOT_THIS_DRIVE;
    if (choice.only.empty() && keyboardsAmong(choice) > 1) {
        out.several = true;
        return out;
    }
    const std::vector<std::string> folders = volumeFolders();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string volume = folderOf(folders, letter);
        if (!choice.allows(volume))
            continue;
        char id[16] = {};
        char version[8] = {};
        out.result = library.queryDevicePidVid(letter, id, int(sizeof id), version, int(sizeof version));
        if (out.result == JL_ERR_NOT_THIS_DRIVE)
            continue;
        if (out.result != JL_OK)
            return out;
        // The letters follow the volumes there: still the same one.
        if (folderOf(volumeFolders(), letter) != volume) {
            out.result = JL_ERR_NOT_THIS_DRIVE;
            return out;
        }
        qDebug() << "Keyboard in its update mode on drive" << QStringLiteral("%1:").arg(QLatin1Char(letter));
        out.stage = UfwVolumeUpdate::Outcome::Write;
        out.folder = QString::fromLatin1(volume.c_str());
        out.result = library.upgradeDevice(letter, 1, 1, progress);
        out.imageTaken = worker.bestPercent() >= kImagePlacedPercent;
        return out;
    }
    return out;
}

} // namespace

UfwVolumeUpdate::UfwVolumeUpdate(UfwLibrary *library, JL_progress_t progress, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_progress(progress)
{
    m_startTimer = new QTimer(this);
    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &QTimer::timeout, this, &UfwVolumeUpdate::runJlUpgrade);
    m_returnTimer = new QTimer(this);
    m_returnTimer->setSingleShot(true);
    connect(m_returnTimer, &QTimer::timeout, this, &UfwVolumeUpdate::onWaitOver);
}

UfwVolumeUpdate::~UfwVolumeUpdate()
{
    stop();
}

void UfwVolumeUpdate::start(const FirmwareTarget &target)
{
    abandon();
    m_stopped = false;
    m_tracker.begin(target, attachedVolumes());
    m_pending = true;
    m_waitClock.start();
    onKeyboardsListed();
    if (!m_pending)
        return;
    // The drive is searched after the delay (at once for a keyboard already
    // in its update mode), and again until the wait is over.
    m_startTimer->start(target.inUpdateMode ? 0 : kStartDelayMs);
}

void UfwVolumeUpdate::onDevicesChanged()
{
    if (m_pending)
        m_tracker.observe(attachedVolumes());
}

void UfwVolumeUpdate::onKeyboardsListed()
{
    if (!m_pending || m_worker)
        return;
    switch (m_tracker.look()) {
    case UpdateTargetTracker::Succeeded:
        finish(true);
        break;
    case UpdateTargetTracker::Failed:
        finish(false);
        break;
    case UpdateTargetTracker::NotThisRow:
        // The keyboard written was another: the next new volume, anew
        // within the wait.
        m_returnTimer->stop();
        m_waitClock.start();
        runJlUpgrade();
        break;
    default:
        break;
    }
}

bool UfwVolumeUpdate::isWriting() const
{
    return bool(m_worker);
}

void UfwVolumeUpdate::abandon()
{
    m_pending = false;
    m_startTimer->stop();
    m_returnTimer->stop();
    m_tracker.end(false);
}

void UfwVolumeUpdate::runJlUpgrade()
{
    if (!m_pending || m_worker || m_stopped || m_tracker.waitsForReturn())
        return;
    if (!m_library || !m_library->canWrite()) {
        qDebug() << "JL upgrade not available: the upgrade library is missing";
        finish(false);
        return;
    }
    const FirmwareTarget &target = m_tracker.target();
    FirmwareFamilyStu family;
    if (!FirmwareImageCheck::familyOf(target.model, &family))
        return;
    const QString fileName = FirmwareImageCheck::imageFileName(family, target.connectType);
    UfwLibrary *library = m_library;
    const JL_progress_t progress = m_progress;
    Choice choice;
    choice.only = m_tracker.named().toLatin1().toStdString();
    choice.model = target.model.toLatin1().toStdString();
    if (choice.only.empty() && m_tracker.takesNew(attachedVolumes())) {
        choice.takesNew = true;
        for (const QString &folder : m_tracker.notNew())
            choice.leftAlone.insert(folder.toLatin1().toStdString());
    }
    auto outcome = std::make_shared<Outcome>();
    auto *worker = new FirmwareWorker(
        [library, fileName, progress, choice, outcome](FirmwareWorker &w) {
            *outcome = writeThroughVolume(w, *library, fileName, progress, choice);
            return outcome->result;
        },
        this);
    connect(worker, &FirmwareWorker::sigProgress, this, &UfwVolumeUpdate::progress);
    connect(worker, &QThread::finished, this, [this, worker, outcome]() {
        if (m_worker != worker)
            return;
        m_worker = nullptr;
        worker->deleteLater();
        onWorkFinished(*outcome);
    });
    m_tracker.attemptStarts();
    m_worker = worker;
    worker->start();
}

void UfwVolumeUpdate::onWorkFinished(Outcome outcome)
{
    if (m_stopped || !m_pending)
        return;
    switch (outcome.stage) {
    case Outcome::Image:
        qDebug() << "---------------- *** File error 02 JL *** ---------------" << outcome.result;
        finish(false);
        break;
    case Outcome::Search:
        if (outcome.several)
            qDebug() << "Several new update volumes of" << m_tracker.target().model << "are there: none is written,"
                     << "as it is not known which is this keyboard's";
        // Not on any drive yet: looked for again until the wait is over.
        if (outcome.result == JL_ERR_NOT_THIS_DRIVE && m_tracker.isWatching())
            onKeyboardsListed();
        if (!m_pending)
            break;
        if (outcome.result == JL_ERR_NOT_THIS_DRIVE && !m_waitClock.hasExpired(m_waitMs)) {
            m_startTimer->start(kSearchAgainMs);
            break;
        }
        qDebug() << "JL m_queryDevicePidVid()  csErrorText:" << FirmwareImageCheck::libraryErrorText(outcome.result, true);
        logRefusedVolume(outcome.result);
        finish(false);
        break;
    default:
        // The volume written is this update's from now on, and the row's.
        if (!outcome.folder.isEmpty())
            m_tracker.wrote(outcome.folder);
        if (outcome.result == JL_OK) {
            if (m_tracker.writeSucceeded()) {
                finish(true);
                break;
            }
            // Its keyboard comes back within the wait.
            m_returnTimer->start(m_waitMs);
            onKeyboardsListed();
            break;
        }
        if (outcome.result == JL_ERR_VANISHED && m_tracker.target().serial.isEmpty()) {
            // A row without a serial number cannot tell its keyboard from
            // another of the model that comes: the update failed, and the
            // next check offers the keyboard again while it waits.
            qDebug() << "The update volume of" << m_tracker.target().model << "went before its verdict: the keyboard"
                     << "in its update mode tells no serial number, so its return cannot be told from another's";
            finish(false);
            break;
        }
        if (outcome.result == JL_ERR_VANISHED) {
            // Gone before its verdict: the volume may come back (written
            // again), or, once the image lay there, the keyboard with the
            // image's version (done).
            qDebug() << "The update volume of" << m_tracker.target().model << "went before its verdict"
                     << (outcome.imageTaken ? "with the image on it: waiting for it or for the keyboard"
                                            : "before the image was on it: waiting for it");
            m_tracker.linkLost(outcome.imageTaken);
            m_waitClock.start();
            m_startTimer->start(kSearchAgainMs);
            break;
        }
        // The image lies there without a verdict: the keyboard may still
        // take it, and a retry of the row looks for it back.
        if (outcome.result == JL_ERR_TIMEOUT)
            m_tracker.verdictMissing();
        qDebug() << "JL m_upgradeDevice()  csErrorText:" << FirmwareImageCheck::libraryErrorText(outcome.result, false);
        logRefusedVolume(outcome.result);
        finish(false);
        break;
    }
}

void UfwVolumeUpdate::onWaitOver()
{
    if (!m_pending || m_worker || !m_tracker.waitsForReturn())
        return;
    qDebug() << "Keyboard" << m_tracker.target().model << "not listed again within" << m_waitMs << "ms";
    finish(false);
}

void UfwVolumeUpdate::logRefusedVolume(int result)
{
    // The library names the file it refused on its standard error.
    if (result == JL_ERR_VOLUME)
        qDebug() << "The update volume was refused or could not be read or written: only regular files of its own"
                    " are used there, nothing outside it is touched";
}

void UfwVolumeUpdate::finish(bool success)
{
    abandon();
    m_tracker.end(success);
    emit finished(success);
}

void UfwVolumeUpdate::stop()
{
    m_stopped = true;
    abandon();
    FirmwareWorker *worker = m_worker;
    if (!worker)
        return;
    m_worker = nullptr;
    worker->disconnect(this);
    // Asked again while the thread runs: a write that began just after a
    // request had not seen it.
    do {
        if (m_library)
            m_library->cancelWrites();
    } while (!worker->wait(kCancelAgainMs));
    delete worker;
}
