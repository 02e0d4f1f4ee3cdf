#include "ui/mainwidget/BootloaderUpdate.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <list>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "device/RecordFieldText.h"
#include "ui/firmware/FirmwareImageCheck.h"
#include "ui/firmware/FirmwareWorker.h"
#include "ui/mainwidget/BootloaderQuestion.h"

// What an attempt found out, for the GUI thread: the bootloader it wrote,
// those of another model or target, and whether the whole image had been
// acknowledged when the link was lost.
struct BootloaderUpdate::Attempt
{
    std::string written;
    std::vector<std::string> foreign;
    bool imageTaken = false;
};

namespace {

// The bank size of CLumtarHid_FirmwareUpgrade.
const int kFirmwareBankSize = 262144;

// Results of one attempt besides the SDK's.
enum { AttemptNoBootloader = 100, AttemptImageMissing = 101, AttemptSeveral = 102 };

// Which bootloaders an attempt may write: the one the update names, or else
// (when it takes new ones) any but those left alone, of which only one may
// be the image's model and target.
struct Choice
{
    std::string named;
    bool takesNew = false;
    std::set<std::string> leftAlone;
    std::string model;
};

// One attempt on the writing thread: the image copied out, the bootloader
// of the choice that is the image's model and target found among those
// present (asked who they are unless named), and written.
int writeAttempt(FirmwareWorker &worker, const QString &fileName, int receiverFlag, LumtarUpgradeProgress progress,
                 const Choice &choice, BootloaderUpdate::Attempt *out)
{
    QTemporaryDir folder;
    const QString image = FirmwareImageCheck::copyImage(fileName, folder);
    if (image.isEmpty())
        return AttemptImageMissing;
    const QByteArray localPath = QFile::encodeName(image);
    std::list<std::string> present;
    CLumtarHid_GetBootloaderList(&present);
    std::vector<std::string> mine;
    for (const std::string &path : present) {
        if (worker.isCancelled())
            return LUMTAR_FW_DEVICE_GONE;
        if (!choice.named.empty() || !choice.takesNew) {
            if (path == choice.named) {
                mine.push_back(path);
                break;
            }
            continue;
        }
        if (choice.leftAlone.count(path))
            continue;
        BootloaderIdentityStu identity;
        const int asked = askBootloader(worker, path, &identity);
        if (worker.isCancelled())
            return LUMTAR_FW_DEVICE_GONE;
        if (asked != LUMTAR_FW_OK)
            continue;
        if (recordFieldText(identity.hidModel) != choice.model.c_str() || identity.connectType != receiverFlag) {
            out->foreign.push_back(path);
            continue;
        }
        mine.push_back(path);
    }
    if (mine.size() > 1)
        return AttemptSeveral;
    if (mine.empty())
        return AttemptNoBootloader;
    const std::string &path = mine.front();
    const int handle = CLumtarHid_OpenPath(path.c_str());
    if (handle <= 0)
        return AttemptNoBootloader;
    worker.setCancelHook([handle] { CLumtarHid_Close(handle); });
    const int result =
        CLumtarHid_FirmwareUpgrade(handle, localPath.constData(), kFirmwareBankSize, 0, receiverFlag, progress);
    if (worker.takeCancelHook())
        CLumtarHid_Close(handle);
    if (result == LUMTAR_FW_OTHER_DEVICE) {
        qDebug() << "Bootloader" << QString::fromStdString(path) << "is another keyboard's: left alone";
        out->foreign.push_back(path);
        return AttemptNoBootloader;
    }
    out->written = path;
    // The last block acknowledged: the bootloader may have taken the image.
    out->imageTaken = worker.bestPercent() >= 100;
    return result;
}

} // namespace

QStringList BootloaderUpdate::attachedBootloaders()
{
    std::list<std::string> paths;
    CLumtarHid_GetBootloaderList(&paths);
    QStringList out;
    for (const std::string &path : paths)
        out << QString::fromStdString(path);
    return out;
}

BootloaderUpdate::BootloaderUpdate(LumtarUpgradeProgress progress, QObject *parent)
    : QObject(parent)
    , m_progress(progress)
{
    m_arrivalTimer = new QTimer(this);
    m_arrivalTimer->setSingleShot(true);
    m_arrivalTimer->setInterval(kArrivalDelayMs);
    connect(m_arrivalTimer, &QTimer::timeout, this, &BootloaderUpdate::startDueAttempt);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    connect(m_waitTimer, &QTimer::timeout, this, &BootloaderUpdate::onWaitOver);
}

BootloaderUpdate::~BootloaderUpdate()
{
    stop();
}

void BootloaderUpdate::start(const FirmwareTarget &target)
{
    abandon();
    m_stopped = false;
    m_retryCount = 0;
    m_attemptsOver = false;
    // A keyboard pressed again after its update failed may wait in its
    // bootloader already: one that appeared after it left is asked too.
    m_tracker.begin(target, attachedBootloaders());
    m_pending = true;
    restartWait();
    onKeyboardsListed();
    openBootloaderAndFlash();
}

bool BootloaderUpdate::isWriting() const
{
    return bool(m_worker);
}

void BootloaderUpdate::abandon()
{
    m_pending = false;
    m_arrivedDuringAttempt = false;
    m_waitRanOut = false;
    m_waitTimer->stop();
    m_arrivalTimer->stop();
    m_tracker.end(false);
}

void BootloaderUpdate::restartWait()
{
    m_waitRanOut = false;
    m_waitClock.start();
    m_waitTimer->start(m_waitMs);
}

void BootloaderUpdate::setHeld(bool held)
{
    m_held = held;
    if (!held && m_pending && !m_worker && !m_arrivalTimer->isActive())
        startDueAttempt();
}

void BootloaderUpdate::startDueAttempt()
{
    openBootloaderAndFlash();
    // The wait ran out while the attempt was due, and none could start now
    // (a held one is due again on release).
    if (m_pending && !m_worker && !m_held && m_waitRanOut)
        onWaitOver();
}

bool BootloaderUpdate::onBootloaderArrived(const QString &interfaceName)
{
    if (!m_pending)
        return false;
    qDebug() << "Bootloader" << interfaceName << "arrived for the update of" << model();
    // The attempt under way may have looked at the bootloaders before this
    // one came: when it writes nothing, the next one looks again.
    if (m_worker)
        m_arrivedDuringAttempt = true;
    // One attempt, however many interfaces of the bootloader arrive.
    if (!m_arrivalTimer->isActive())
        m_arrivalTimer->start();
    return true;
}

void BootloaderUpdate::onDevicesChanged()
{
    const QStringList present = attachedBootloaders();
    m_tracker.forgetGone(present);
    if (m_pending || m_tracker.followsFailedRow())
        m_tracker.observe(present);
}

void BootloaderUpdate::onKeyboardsListed()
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
        // The keyboard written was another: the next new bootloader, anew
        // within the wait.
        restartWait();
        openBootloaderAndFlash();
        break;
    default:
        break;
    }
}

void BootloaderUpdate::openBootloaderAndFlash()
{
    if (!m_pending || m_worker || m_stopped || m_held || m_attemptsOver || m_tracker.waitsForReturn())
        return;
    const FirmwareTarget &target = m_tracker.target();
    FirmwareFamilyStu family;
    if (!FirmwareImageCheck::familyOf(target.model, &family) || family.format != LUMTAR_IMAGE_BIN)
        return;
    const QString fileName = FirmwareImageCheck::imageFileName(family, target.connectType);
    const int receiverFlag = target.connectType == LUMTAR_CONNECT_USB ? 0 : 1;
    const LumtarUpgradeProgress progress = m_progress;
    Choice choice;
    choice.named = m_tracker.named().toStdString();
    choice.model = target.model.toStdString();
    if (choice.named.empty() && m_tracker.takesNew(attachedBootloaders())) {
        choice.takesNew = true;
        for (const QString &path : m_tracker.notNew())
            choice.leftAlone.insert(path.toStdString());
    }
    auto attempt = std::make_shared<Attempt>();
    auto *worker = new FirmwareWorker(
        [fileName, receiverFlag, progress, choice, attempt](FirmwareWorker &w) {
            return writeAttempt(w, fileName, receiverFlag, progress, choice, attempt.get());
        },
        this);
    connect(worker, &FirmwareWorker::sigProgress, this, &BootloaderUpdate::progress);
    connect(worker, &QThread::finished, this, [this, worker, attempt]() { onAttemptFinished(worker, *attempt); });
    m_tracker.attemptStarts();
    m_arrivedDuringAttempt = false;
    m_worker = worker;
    worker->start();
}

void BootloaderUpdate::onAttemptFinished(FirmwareWorker *worker, const Attempt &attempt)
{
    if (!worker || worker != m_worker)
        return;
    m_worker = nullptr;
    const int result = worker->result();
    worker->deleteLater();
    if (m_stopped || !m_pending)
        return;
    for (const std::string &path : attempt.foreign)
        m_tracker.setForeign(QString::fromStdString(path));
    // The bootloader written is this update's from now on, and the row's.
    if (!attempt.written.empty())
        m_tracker.wrote(QString::fromStdString(attempt.written));
    switch (result) {
    case LUMTAR_FW_OK:
        if (m_tracker.writeSucceeded()) {
            finish(true);
            break;
        }
        // Its keyboard comes back within the wait.
        restartWait();
        onKeyboardsListed();
        break;
    case AttemptImageMissing:
        qDebug() << "Firmware image of" << model() << "not available";
        finish(false);
        break;
    case AttemptSeveral:
        qDebug() << "Several bootloaders of" << model() << "that may be this keyboard's are there: none is written,"
                 << "as it is not known which is this keyboard's";
        onNothingWritten();
        break;
    case AttemptNoBootloader:
        onNothingWritten();
        break;
    case LUMTAR_FW_DEVICE_GONE:
        onLinkLost(attempt.imageTaken);
        break;
    default:
        qDebug() << "Firmware write failed:" << result << "retries made:" << m_retryCount;
        retryOrFail();
        break;
    }
}

void BootloaderUpdate::onNothingWritten()
{
    // Waits on for its arrival (or its keyboard), up to the end of the wait.
    if (m_tracker.isWatching())
        onKeyboardsListed();
    if (!m_pending)
        return;
    if (m_waitClock.hasExpired(m_waitMs))
        m_waitRanOut = true;
    // A bootloader that arrived while the attempt ran is looked at now, also
    // when the wait ended meanwhile: it came within it.
    if (m_arrivedDuringAttempt && !m_arrivalTimer->isActive())
        openBootloaderAndFlash();
    if (m_pending && !m_worker && m_waitRanOut)
        onWaitOver();
}

void BootloaderUpdate::onLinkLost(bool imageTaken)
{
    // Gone mid-write, or after it verified the image and before we heard
    // it: the bootloader may come back (written again), or, once the whole
    // image was there, the keyboard with the image's version (done).
    qDebug() << "The link to the bootloader of" << model() << "was lost"
             << (imageTaken ? "after the last block: waiting for it or for the keyboard"
                            : "before the last block: waiting for it");
    m_tracker.linkLost(imageTaken);
    if (m_retryCount < kRetries) {
        retryOrFail();
        return;
    }
    m_attemptsOver = true;
    restartWait();
}

void BootloaderUpdate::retryOrFail()
{
    if (m_retryCount >= kRetries) {
        finish(false);
        return;
    }
    ++m_retryCount;
    // The next attempt waits for the bootloader anew (it may have gone and
    // come back).
    restartWait();
    openBootloaderAndFlash();
}

void BootloaderUpdate::onWaitOver()
{
    if (!m_pending)
        return;
    // A write under way decides by its own end, and so does the attempt at
    // a bootloader that arrived in the wait's last moments (or whose arrival
    // was heard late, in the same turn as the wait's end).
    if (m_worker || m_arrivalTimer->isActive()) {
        m_waitRanOut = true;
        return;
    }
    if (m_tracker.waitsForReturn())
        qDebug() << "Keyboard" << model() << "not listed again within" << m_waitMs << "ms";
    else
        qDebug() << "No bootloader of" << model() << "within" << m_waitMs << "ms";
    finish(false);
}

void BootloaderUpdate::finish(bool success)
{
    abandon();
    m_tracker.end(success);
    if (!success)
        m_tracker.failed();
    emit finished(success);
}

void BootloaderUpdate::stop()
{
    m_stopped = true;
    abandon();
    if (FirmwareWorker *worker = m_worker) {
        m_worker = nullptr;
        worker->disconnect(this);
        worker->cancelAndWait();
        delete worker;
    }
}
