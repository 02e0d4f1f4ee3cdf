#include "ui/mainwidget/BootloaderUpdate.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <list>
#include <memory>
#include <set>
#include <string>

#include "ui/firmware/FirmwareImageCheck.h"
#include "ui/firmware/FirmwareWorker.h"

namespace {

// The bank size of CLumtarHid_FirmwareUpgrade.
const int kFirmwareBankSize = 262144;

// Results of one attempt besides the SDK's.
enum { AttemptNoBootloader = 100, AttemptImageMissing = 101 };

// Which bootloaders an attempt may write: the one named, or else any but
// those there before the update started.
struct Choice
{
    std::string only;
    std::set<std::string> excluded;
};

// One attempt on the writing thread: the image copied out, then the first
// present bootloader of the choice that is the image's model and target is
// written; its path goes to written.
int writeAttempt(FirmwareWorker &worker, const QString &fileName, int receiverFlag, LumtarUpgradeProgress progress,
                 const Choice &choice, std::string *written)
{
    QTemporaryDir folder;
    const QString image = FirmwareImageCheck::copyImage(fileName, folder);
    if (image.isEmpty())
        return AttemptImageMissing;
    const QByteArray localPath = QFile::encodeName(image);
    std::list<std::string> paths;
    CLumtarHid_GetBootloaderList(&paths);
    for (const std::string &path : paths) {
        if (worker.isCancelled())
            return LUMTAR_FW_DEVICE_GONE;
        if ((!choice.only.empty() && path != choice.only) || choice.excluded.count(path))
            continue;
        const int handle = CLumtarHid_OpenPath(path.c_str());
        if (handle <= 0)
            continue;
        worker.setCancelHook([handle] { CLumtarHid_Close(handle); });
        const int result =
            CLumtarHid_FirmwareUpgrade(handle, localPath.constData(), kFirmwareBankSize, 0, receiverFlag, progress);
        if (worker.takeCancelHook())
            CLumtarHid_Close(handle);
        if (result == LUMTAR_FW_OTHER_DEVICE) {
            qDebug() << "Bootloader" << QString::fromStdString(path) << "is another keyboard's: left alone";
            continue;
        }
        *written = path;
        return result;
    }
    return AttemptNoBootloader;
}

} // namespace

BootloaderUpdate::BootloaderUpdate(LumtarUpgradeProgress progress, QObject *parent)
    : QObject(parent)
    , m_progress(progress)
{
    m_arrivalTimer = new QTimer(this);
    m_arrivalTimer->setSingleShot(true);
    m_arrivalTimer->setInterval(kArrivalDelayMs);
    connect(m_arrivalTimer, &QTimer::timeout, this, &BootloaderUpdate::openBootloaderAndFlash);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    connect(m_waitTimer, &QTimer::timeout, this, &BootloaderUpdate::onWaitOver);
}

BootloaderUpdate::~BootloaderUpdate()
{
    stop();
}

void BootloaderUpdate::setListedKeyboards(std::function<QList<ListedKeyboard>()> listed)
{
    m_listed = std::move(listed);
}

QList<ListedKeyboard> BootloaderUpdate::listedKeyboards() const
{
    return m_listed ? m_listed() : QList<ListedKeyboard>();
}

void BootloaderUpdate::start(const FirmwareTarget &target)
{
    abandon();
    m_stopped = false;
    m_target = target;
    m_retryCount = 0;
    m_attemptsOver = false;
    m_presentAtStart.clear();
    m_bootPath = target.deviceKnownAtStart(m_rowBootloader);
    if (m_bootPath.isEmpty()) {
        std::list<std::string> present;
        CLumtarHid_GetBootloaderList(&present);
        for (const std::string &path : present)
            m_presentAtStart.insert(QString::fromStdString(path));
    }
    m_pending = true;
    m_waitClock.start();
    m_waitTimer->start(m_waitMs);
    openBootloaderAndFlash();
}

bool BootloaderUpdate::isWriting() const
{
    return bool(m_worker);
}

void BootloaderUpdate::abandon()
{
    m_pending = false;
    m_waitTimer->stop();
    m_arrivalTimer->stop();
    m_returnWatch.disarm();
}

void BootloaderUpdate::setHeld(bool held)
{
    m_held = held;
    if (!held && m_pending && !m_worker && !m_arrivalTimer->isActive())
        openBootloaderAndFlash();
}

bool BootloaderUpdate::onBootloaderArrived(const QString &interfaceName)
{
    if (!m_pending)
        return false;
    qDebug() << "Bootloader" << interfaceName << "arrived for the update of" << m_target.model;
    // One attempt, however many interfaces of the bootloader arrive.
    if (!m_arrivalTimer->isActive())
        m_arrivalTimer->start();
    return true;
}

void BootloaderUpdate::onKeyboardsListed()
{
    if (!m_pending || !m_returnWatch.isArmed() || m_worker)
        return;
    const KeyboardReturnWatch::Back back = m_returnWatch.look(listedKeyboards());
    if (back != KeyboardReturnWatch::NotBack)
        finish(back == KeyboardReturnWatch::BackWithImage);
}

void BootloaderUpdate::openBootloaderAndFlash()
{
    if (!m_pending || m_worker || m_stopped || m_held || m_attemptsOver)
        return;
    FirmwareFamilyStu family;
    if (!FirmwareImageCheck::familyOf(m_target.model, &family) || family.format != LUMTAR_IMAGE_BIN)
        return;
    const QString fileName = FirmwareImageCheck::imageFileName(family, m_target.connectType);
    const int receiverFlag = m_target.connectType == LUMTAR_CONNECT_USB ? 0 : 1;
    const LumtarUpgradeProgress progress = m_progress;
    Choice choice;
    choice.only = m_bootPath.toStdString();
    for (const QString &path : qAsConst(m_presentAtStart))
        choice.excluded.insert(path.toStdString());
    auto written = std::make_shared<std::string>();
    auto *worker = new FirmwareWorker(
        [fileName, receiverFlag, progress, choice, written](FirmwareWorker &w) {
            return writeAttempt(w, fileName, receiverFlag, progress, choice, written.get());
        },
        this);
    connect(worker, &FirmwareWorker::sigProgress, this, &BootloaderUpdate::progress);
    connect(worker, &QThread::finished, this, [this, worker, written]() {
        // The bootloader written is this update's from now on, and the row's.
        if (!written->empty() && m_pending && m_worker == worker) {
            m_bootPath = QString::fromStdString(*written);
            m_rowBootloader.insert(m_target.rowPath, m_bootPath);
        }
        onAttemptFinished(worker);
    });
    m_worker = worker;
    worker->start();
}

void BootloaderUpdate::onAttemptFinished(FirmwareWorker *worker)
{
    if (!worker || worker != m_worker)
        return;
    m_worker = nullptr;
    const int result = worker->result();
    worker->deleteLater();
    if (m_stopped || !m_pending)
        return;
    switch (result) {
    case LUMTAR_FW_OK:
        finish(true);
        break;
    case AttemptImageMissing:
        qDebug() << "Firmware image of" << m_target.model << "not available";
        finish(false);
        break;
    case AttemptNoBootloader:
        // Waits on for its arrival (or its keyboard), up to the end of the wait.
        if (m_returnWatch.isArmed())
            onKeyboardsListed();
        if (m_pending && m_waitClock.hasExpired(m_waitMs))
            onWaitOver();
        break;
    case LUMTAR_FW_DEVICE_GONE:
        onLinkLost();
        break;
    default:
        qDebug() << "Firmware write failed:" << result << "retries made:" << m_retryCount;
        retryOrFail();
        break;
    }
}

void BootloaderUpdate::onLinkLost()
{
    // Gone mid-write, or after it verified the image and before we heard
    // it: the bootloader may come back (written again), or the keyboard
    // with the image's version (done).
    qDebug() << "The link to the bootloader of" << m_target.model << "was lost: waiting for it or for the keyboard";
    m_returnWatch.arm(m_target, listedKeyboards());
    if (m_retryCount < kRetries) {
        retryOrFail();
        return;
    }
    m_attemptsOver = true;
    m_waitClock.start();
    m_waitTimer->start(m_waitMs);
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
    m_waitClock.start();
    m_waitTimer->start(m_waitMs);
    openBootloaderAndFlash();
}

void BootloaderUpdate::onWaitOver()
{
    // A write under way decides by its own end.
    if (!m_pending || m_worker)
        return;
    qDebug() << "No bootloader of" << m_target.model << "within" << m_waitMs << "ms";
    finish(false);
}

void BootloaderUpdate::finish(bool success)
{
    abandon();
    if (success)
        m_rowBootloader.remove(m_target.rowPath);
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
