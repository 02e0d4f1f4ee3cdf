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

// Which volumes a write may use: the one named, or else any but those
// there when the update started.
struct Choice
{
    std::string only;
    std::set<std::string> excluded;
};

// The folder of each drive letter now ('A' first).
std::vector<std::string> volumeFolders()
{
    std::list<std::string> folders;
    CLumtarHid_GetUpdateVolumeFolders(&folders);
    return std::vector<std::string>(folders.begin(), folders.end());
}

std::string folderOf(const std::vector<std::string> &folders, char letter)
{
    const size_t index = size_t(letter - 'A');
    return index < folders.size() ? folders[index] : std::string();
}

// On the writing thread: the image given to the library, the keyboard's
// drive searched from "A:" to "Z:" among the volumes of the choice, and
// written. The library's image stays this write's to its end.
UfwVolumeUpdate::Outcome writeThroughVolume(UfwLibrary &library, const QString &fileName, JL_progress_t progress,
                                            const Choice &choice)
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
    const std::vector<std::string> folders = volumeFolders();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string volume = folderOf(folders, letter);
        if ((!choice.only.empty() && volume != choice.only) || (!volume.empty() && choice.excluded.count(volume)))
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
}

UfwVolumeUpdate::~UfwVolumeUpdate()
{
    stop();
}

void UfwVolumeUpdate::setListedKeyboards(std::function<QList<ListedKeyboard>()> listed)
{
    m_listed = std::move(listed);
}

QList<ListedKeyboard> UfwVolumeUpdate::listedKeyboards() const
{
    return m_listed ? m_listed() : QList<ListedKeyboard>();
}

void UfwVolumeUpdate::start(const FirmwareTarget &target)
{
    abandon();
    m_stopped = false;
    m_target = target;
    m_presentAtStart.clear();
    m_folder = target.deviceKnownAtStart(m_rowVolume);
    if (m_folder.isEmpty()) {
        std::list<std::string> present;
        CLumtarHid_GetUpdateVolumeFolders(&present);
        for (const std::string &folder : present)
            m_presentAtStart.insert(QString::fromLatin1(folder.c_str()));
    }
    m_pending = true;
    m_waitClock.start();
    // The drive is searched after the delay (at once for a keyboard already
    // in its update mode), and again until the wait is over.
    m_startTimer->start(target.inUpdateMode ? 0 : kStartDelayMs);
}

void UfwVolumeUpdate::onKeyboardsListed()
{
    if (!m_pending || !m_returnWatch.isArmed() || m_worker)
        return;
    const KeyboardReturnWatch::Back back = m_returnWatch.look(listedKeyboards());
    if (back != KeyboardReturnWatch::NotBack)
        finish(back == KeyboardReturnWatch::BackWithImage);
}

bool UfwVolumeUpdate::isWriting() const
{
    return bool(m_worker);
}

void UfwVolumeUpdate::abandon()
{
    m_pending = false;
    m_startTimer->stop();
    m_returnWatch.disarm();
}

void UfwVolumeUpdate::runJlUpgrade()
{
    if (!m_pending || m_worker || m_stopped)
        return;
    if (!m_library || !m_library->canWrite()) {
        qDebug() << "JL upgrade not available: the upgrade library is missing";
        finish(false);
        return;
    }
    FirmwareFamilyStu family;
    if (!FirmwareImageCheck::familyOf(m_target.model, &family))
        return;
    const QString fileName = FirmwareImageCheck::imageFileName(family, m_target.connectType);
    UfwLibrary *library = m_library;
    const JL_progress_t progress = m_progress;
    Choice choice;
    choice.only = m_folder.toLatin1().toStdString();
    for (const QString &folder : qAsConst(m_presentAtStart))
        choice.excluded.insert(folder.toLatin1().toStdString());
    auto outcome = std::make_shared<Outcome>();
    auto *worker = new FirmwareWorker(
        [library, fileName, progress, choice, outcome](FirmwareWorker &) {
            *outcome = writeThroughVolume(*library, fileName, progress, choice);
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
        // Not on any drive yet: looked for again until the wait is over.
        if (outcome.result == JL_ERR_NOT_THIS_DRIVE && m_returnWatch.isArmed())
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
        if (!outcome.folder.isEmpty()) {
            m_folder = outcome.folder;
            m_rowVolume.insert(m_target.rowPath, m_folder);
        }
        if (outcome.result == JL_OK) {
            finish(true);
            break;
        }
        if (outcome.result == JL_ERR_VANISHED) {
            // Gone before its verdict, maybe after it took the image: the
            // volume may come back (written again), or the keyboard with
            // the image's version (done).
            qDebug() << "The update volume of" << m_target.model << "went before its verdict: waiting for it or for"
                     << "the keyboard";
            m_returnWatch.arm(m_target, listedKeyboards());
            m_waitClock.start();
            m_startTimer->start(kSearchAgainMs);
            break;
        }
        qDebug() << "JL m_upgradeDevice()  csErrorText:" << FirmwareImageCheck::libraryErrorText(outcome.result, false);
        logRefusedVolume(outcome.result);
        finish(false);
        break;
    }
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
    if (success)
        m_rowVolume.remove(m_target.rowPath);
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
