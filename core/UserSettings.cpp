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

#include <string>

namespace {

// Far above anything the program writes (a few hundred bytes), so a file
// grown by hand or by other programs is still read whole; a larger one is
// not read at all (and so never written over from a part of it).
const size_t kMaxFileBytes = 16 * 1024 * 1024;
// How long a write waits for another process's write to end.
const int kLockWaitMs = 1000;

} // namespace

// The file as last read or written, and the changes not yet written.
struct UserSettings::Shared
{
    QMutex mutex;
    QSettings::SettingsMap disk;
    bool diskKnown = false;
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    // The file is there but could not be read whole: nothing is written.
    bool unreadable = false;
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
    // Reads the file again when it is not the one last read or written. A
    // file that is there but cannot be read whole (no access, too large,
    // not a regular file) counts as holding nothing, and is never written.
    void refresh(const QString &path)
    {
        const QFileInfo info(path);
        const bool exists = info.exists();
        const qint64 size = exists ? info.size() : -1;
        const QDateTime modified = exists ? info.lastModified() : QDateTime();
        const QDateTime changed = exists ? info.metadataChangeTime() : QDateTime();
        if (diskKnown && size == this->size && modified == this->modified && changed == this->changed)
            return;
        disk.clear();
        unreadable = false;
        std::string data;
        std::string error;
        const QByteArray local = QFile::encodeName(path);
        switch (CLumtarXML_ReadOwnFile(local.constData(), kMaxFileBytes, &data, &error)) {
        case LumtarOwnFileRead: disk = UserSettingsText::parse(QByteArray::fromStdString(data)); break;
        case LumtarOwnFileMissing: break;
        default:
            unreadable = true;
            qDebug().noquote() << "Settings file" << path << "cannot be read (" + QString::fromStdString(error)
                                                              + "): the defaults hold for this run, and the file is "
                                                                "not written";
        }
        diskKnown = true;
        this->size = size;
        this->modified = modified;
        this->changed = changed;
    }
};

namespace {

QMutex g_sharedMutex;
QHash<QString, std::weak_ptr<UserSettings::Shared>> g_sharedByPath;
// Kept while changes wait to be written, so that no object of the file
// being left loses them.
QHash<QString, std::shared_ptr<UserSettings::Shared>> g_keptWithChanges;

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
        m_shared = g_sharedByPath.value(m_path).lock();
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
    QMutexLocker keep(&g_sharedMutex);
    g_keptWithChanges.insert(m_path, m_shared);
    return true;
}

void UserSettings::remove(const QString &key)
{
    const QString prefix = fullKey(key);
    QMutexLocker lock(&m_shared->mutex);
    for (const QString &known : m_shared->merged().keys()) {
        if (isAtOrBelow(known, prefix)) {
            m_shared->added.remove(known);
            if (m_shared->disk.contains(known))
                m_shared->removed.insert(known);
        }
    }
    QMutexLocker keep(&g_sharedMutex);
    g_keptWithChanges.insert(m_path, m_shared);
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
    if (!m_shared->pending()) {
        QMutexLocker keep(&g_sharedMutex);
        g_keptWithChanges.remove(m_path);
    }
}

bool UserSettings::isUnreadable() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->unreadable;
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
    if (m_shared->unreadable) {
        // Written from this run's changes alone, every other choice in it
        // would be lost.
        qDebug().noquote() << "Settings not written: the file" << m_path << "cannot be read, and is left as it is";
        m_shared->added.clear();
        m_shared->removed.clear();
        {
            QMutexLocker keep(&g_sharedMutex);
            g_keptWithChanges.remove(m_path);
        }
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
    const QFileInfo info(m_path);
    m_shared->size = info.size();
    m_shared->modified = info.lastModified();
    m_shared->changed = info.metadataChangeTime();
    m_shared->diskKnown = true;
    QMutexLocker keep(&g_sharedMutex);
    g_keptWithChanges.remove(m_path);
}

std::unique_ptr<QLockFile> UserSettings::takeLock() const
{
    // One write at a time, of any process, each on the file the last one
    // left: the lock file "LumtarConfig.ini.lock" beside it. Anything else
    // at that path (a folder, a pipe, a link) is never waited for.
    const QString lockPath = m_path + QStringLiteral(".lock");
    const QFileInfo info(lockPath);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        qDebug().noquote() << "Settings not written: the lock" << lockPath << "is not a regular file";
        return nullptr;
    }
    auto fileLock = std::make_unique<QLockFile>(lockPath);
    // A lock of a process that is gone is taken over at once; a live
    // process's write is waited for a moment only.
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
