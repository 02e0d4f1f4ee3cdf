#include "core/UserSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include "core/UserSettingsText.h"
#include "sdk/include/LumtarXml.h"
#include "sdk/include/LumtarFileStamp.h"

#include <string>

namespace {

// Far above anything the program writes (a few hundred bytes), so a file
// grown by hand or by other programs is still read whole; a larger one is
// not read at all (and so never written over from a part of it).
const size_t kMaxFileBytes = 16 * 1024 * 1024;
// How long a write waits for another process's write to end.
const int kLockWaitMs = 1000;
// A lock that names no process (a kill came between its making and the
// writing of the process id) counts as left behind once it is this old: a
// live process writes its id at once.
const qint64 kNamelessLockStaleMs = 2000;
// Far more than a lock holds.
const size_t kMaxLockBytes = 4096;

bool sameStamp(const LumtarOwnFileStamp &a, const LumtarOwnFileStamp &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs
           && a.changedNs == b.changedNs;
}

LumtarOwnFileStamp stampOf(const QString &path, bool *exists)
{
    LumtarOwnFileStamp stamp;
    *exists = CLumtarXML_OwnFileStamp(QFile::encodeName(path).constData(), &stamp);
    return stamp;
}

} // namespace

// The file as last read or written, and the changes not yet written.
struct UserSettings::Shared
{
    QMutex mutex;
    QSettings::SettingsMap disk;
    bool diskKnown = false;
    // The file as last read or written: there or not, and which one.
    bool existed = false;
    LumtarOwnFileStamp stamp{};
    // The file is there but could not be read whole: nothing is known of
    // it, and nothing is written.
    bool unreadable = false;
    // The file was read, but holds lines that name no key, which a write
    // would drop: its keys are known, and nothing is written.
    bool strayLines = false;
    QSettings::SettingsMap added;
    QSet<QString> removed; // keys of disk, and of what was there, that go

    bool pending() const { return !added.isEmpty() || !removed.isEmpty(); }
    QSettings::SettingsMap merged() const
    {
        QSettings::SettingsMap all = disk;
        for (const QString &key : removed)
            all.remove(key);
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            all.insert(it.key(), it.value());
        return all;
    }
    bool refusesWrites() const { return unreadable || strayLines; }
    // Reads the file again when it is not the one last read or written:
    // another file at the path (a write renames a new one into place), or
    // another size or time. A file that is there but cannot be read whole
    // (no access, too large, not a regular file) or is not the program's
    // text (UTF-16, UTF-32) counts as holding nothing; one with lines that
    // name no key gives the keys it holds. Neither is ever written.
    void refresh(const QString &path)
    {
        bool exists = false;
        const LumtarOwnFileStamp now = stampOf(path, &exists);
        if (diskKnown && exists == existed && (!exists || sameStamp(now, stamp)))
            return;
        disk.clear();
        unreadable = false;
        strayLines = false;
        std::string data;
        std::string error;
        const QByteArray local = QFile::encodeName(path);
        switch (CLumtarXML_ReadOwnFile(local.constData(), kMaxFileBytes, &data, &error)) {
        case LumtarOwnFileRead:
            switch (UserSettingsText::parse(QByteArray::fromRawData(data.data(), int(data.size())), &disk)) {
            case UserSettingsText::Reading::Whole: break;
            case UserSettingsText::Reading::StrayLinesSkipped: strayLines = true; break;
            case UserSettingsText::Reading::NotThisText:
                unreadable = true;
                error = "not a settings text this program reads";
            }
            break;
        case LumtarOwnFileMissing: break;
        default: unreadable = true;
        }
        if (unreadable)
            qDebug().noquote() << "Settings file" << path << "cannot be read (" + QString::fromStdString(error)
                                                              + "): the defaults hold for this run, and the file is "
                                                                "not written";
        if (strayLines)
            qDebug().noquote() << "Settings file" << path
                               << "holds lines that name no key: its keys are read, those lines skipped, and the "
                                  "file is not written";
        diskKnown = true;
        existed = exists;
        stamp = now;
    }
};

namespace {

// Every file's copy is kept for the run: an object made later shares it, and
// it is read again only when the file is another one or changed on disk;
// changes a failed write left wait there for the next sync.
QMutex g_sharedMutex;
QHash<QString, std::shared_ptr<UserSettings::Shared>> g_sharedByPath;

QString normalisedKey(const QString &key)
{
    QString out;
    for (const QString &part : key.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += QLatin1Char('/');
        out += part;
    }
    return out;
}

bool isAtOrBelow(const QString &key, const QString &prefix)
{
    return prefix.isEmpty() || key == prefix || key.startsWith(prefix + QLatin1Char('/'));
}

} // namespace

UserSettings::UserSettings(const QString &userConfigDir, QObject *parent)
    : QObject(parent)
    , m_path(filePath(userConfigDir))
{
    {
        QMutexLocker lock(&g_sharedMutex);
        m_shared = g_sharedByPath.value(m_path);
        if (!m_shared) {
            m_shared = std::make_shared<Shared>();
            g_sharedByPath.insert(m_path, m_shared);
        }
    }
    QMutexLocker lock(&m_shared->mutex);
    if (!m_shared->pending())
        m_shared->refresh(m_path);
}

UserSettings::~UserSettings()
{
    bool pending;
    {
        QMutexLocker lock(&m_shared->mutex);
        pending = m_shared->pending();
    }
    if (pending)
        sync();
}

QString UserSettings::filePath(const QString &userConfigDir)
{
    return userConfigDir + QStringLiteral("/LumtarConfig.ini");
}

QString UserSettings::fullKey(const QString &key) const
{
    QStringList parts = m_groups;
    parts << key;
    return normalisedKey(parts.join(QLatin1Char('/')));
}

QVariant UserSettings::value(const QString &key, const QVariant &defaultValue) const
{
    const QString full = fullKey(key);
    QMutexLocker lock(&m_shared->mutex);
    auto added = m_shared->added.constFind(full);
    if (added != m_shared->added.cend())
        return added.value();
    if (m_shared->removed.contains(full))
        return defaultValue;
    return m_shared->disk.value(full, defaultValue);
}

bool UserSettings::contains(const QString &key) const
{
    const QString full = fullKey(key);
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->added.contains(full) || (!m_shared->removed.contains(full) && m_shared->disk.contains(full));
}

bool UserSettings::setValue(const QString &key, const QVariant &value)
{
    const QString full = fullKey(key);
    if (full.isEmpty())
        return false;
    if (!UserSettingsText::isStoredType(value)) {
        qDebug().noquote() << "Setting" << full << "not stored: the settings file keeps no value of type"
                           << (value.typeName() ? value.typeName() : "(none)");
        return false;
    }
    QMutexLocker lock(&m_shared->mutex);
    m_shared->added.insert(full, value);
    return true;
}

void UserSettings::remove(const QString &key)
{
    const QString prefix = fullKey(key);
    QMutexLocker lock(&m_shared->mutex);
    // The keys at or below the prefix all start with it: in the sorted maps
    // they lie from where it would be up to the first key that does not.
    for (auto it = m_shared->added.lowerBound(prefix); it != m_shared->added.end() && it.key().startsWith(prefix);) {
        if (isAtOrBelow(it.key(), prefix))
            it = m_shared->added.erase(it);
        else
            ++it;
    }
    const QSettings::SettingsMap &disk = m_shared->disk;
    for (auto it = disk.lowerBound(prefix); it != disk.cend() && it.key().startsWith(prefix); ++it) {
        if (isAtOrBelow(it.key(), prefix))
            m_shared->removed.insert(it.key());
    }
}

void UserSettings::clear()
{
    remove(QString());
}

void UserSettings::revert(const QString &key)
{
    const QString full = fullKey(key);
    QMutexLocker lock(&m_shared->mutex);
    m_shared->added.remove(full);
    m_shared->removed.remove(full);
}

bool UserSettings::refusesWrites() const
{
    QMutexLocker lock(&m_shared->mutex);
    if (!m_shared->pending())
        m_shared->refresh(m_path);
    return m_shared->refusesWrites();
}

bool UserSettings::takesWrites() const
{
    {
        QMutexLocker lock(&m_shared->mutex);
        if (!m_shared->pending())
            m_shared->refresh(m_path);
        if (m_shared->refusesWrites())
            return false;
    }
    const QString lockPath = m_path + QStringLiteral(".lock");
    return !lockPathRefused(lockPath) && CLumtarXML_OwnFileWritable(QFile::encodeName(m_path).constData())
           && CLumtarXML_OwnFileWritable(QFile::encodeName(lockPath).constData());
}

void UserSettings::beginGroup(const QString &prefix)
{
    m_groups << prefix;
}

void UserSettings::endGroup()
{
    if (!m_groups.isEmpty())
        m_groups.removeLast();
}

void UserSettings::sync()
{
    QMutexLocker lock(&m_shared->mutex);
    if (!m_shared->pending()) {
        m_shared->refresh(m_path);
        return;
    }
    const std::unique_ptr<QLockFile> fileLock = takeLock();
    if (!fileLock)
        return failWrite();
    // What another program (or this one, in another way) changed on disk
    // stays, below this program's changes.
    m_shared->refresh(m_path);
    if (m_shared->refusesWrites()) {
        // Written from this run's changes alone, every other choice in it
        // would be lost; written from what was read, its lines that name
        // no key would.
        qDebug().noquote() << "Settings not written: the file" << m_path
                           << (m_shared->unreadable ? "cannot be read" : "holds lines that name no key")
                                  + QStringLiteral(", and is left as it is");
        m_shared->added.clear();
        m_shared->removed.clear();
        return failWrite();
    }
    for (auto it = m_shared->removed.begin(); it != m_shared->removed.end();) {
        if (m_shared->disk.contains(*it))
            ++it;
        else
            it = m_shared->removed.erase(it);
    }
    const QSettings::SettingsMap all = m_shared->merged();
    const QByteArray text = UserSettingsText::write(all);
    const QByteArray local = QFile::encodeName(m_path);
    if (!CLumtarXML_WriteOwnFile(local.constData(), text.constData(), size_t(text.size())))
        return failWrite();
    m_shared->disk = all;
    m_shared->added.clear();
    m_shared->removed.clear();
    // Taken under the lock: a later write of any process that takes it
    // shows as another file.
    m_shared->stamp = stampOf(m_path, &m_shared->existed);
    m_shared->diskKnown = true;
}

namespace {

// Whether the lock file at lockPath is there, holds no process id (empty,
// cut short or unreadable) and was last changed long enough ago that its
// maker is not about to write the id.
bool namesNoProcess(const QString &lockPath)
{
    bool exists = false;
    const LumtarOwnFileStamp stamp = stampOf(lockPath, &exists);
    if (!exists)
        return false;
    const qint64 ageMs = QDateTime::currentMSecsSinceEpoch() - stamp.modifiedNs / 1000000;
    if (ageMs <= kNamelessLockStaleMs)
        return false;
    std::string data;
    std::string error;
    if (CLumtarXML_ReadOwnFile(QFile::encodeName(lockPath).constData(), kMaxLockBytes, &data, &error)
        != LumtarOwnFileRead)
        return true;
    // A lock holds the process id, the program's name and the host's, a line
    // each.
    const QList<QByteArray> lines = QByteArray::fromStdString(data).split('\n');
    bool isNumber = false;
    return lines.size() < 3 || lines.first().toLongLong(&isNumber) <= 0 || !isNumber;
}

} // namespace

bool UserSettings::lockPathRefused(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    return info.isSymLink() || (info.exists() && !info.isFile());
}

std::unique_ptr<QLockFile> UserSettings::takeLock() const
{
    // One write at a time, of any process, each on the file the last one
    // left: the lock file "LumtarConfig.ini.lock" beside it. Anything else
    // at that path (a folder, a pipe, a link) is never waited for.
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (lockPathRefused(lockPath)) {
        qDebug().noquote() << "Settings not written: the lock" << lockPath << "is not a regular file";
        return nullptr;
    }
    auto fileLock = std::make_unique<QLockFile>(lockPath);
    // A lock of a process that is gone is taken over at once, and so is one
    // that names no process and is older than a live process leaves it so;
    // a live process's write is waited for a moment only.
    if (namesNoProcess(lockPath))
        fileLock->setStaleLockTime(int(kNamelessLockStaleMs));
    if (fileLock->tryLock(kLockWaitMs))
        return fileLock;
    qDebug().noquote() << "Settings not written: the lock" << lockPath
                       << (fileLock->error() == QLockFile::LockFailedError ? "is held by another process"
                                                                           : "cannot be made");
    return nullptr;
}

void UserSettings::failWrite()
{
    if (m_status == QSettings::NoError)
        m_status = QSettings::AccessError;
}
