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

#include "sdk/include/LumtarXml.h"

namespace {

bool isPlainKeyChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
        || u == '.';
}

// A key as an INI key: '/' becomes '\', anything unusual is %XX or %UXXXX.
QString escapedKey(const QString &key)
{
    QString out;
    for (const QChar c : key) {
        if (c == QLatin1Char('/'))
            out += QLatin1Char('\\');
        else if (isPlainKeyChar(c))
            out += c;
        else if (c.unicode() < 0x100)
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

int hexValue(const QString &text, int from, int digits)
{
    if (from + digits > text.size())
        return -1;
    bool ok = false;
    const int value = text.mid(from, digits).toInt(&ok, 16);
    return ok ? value : -1;
}

QString unescapedKey(const QString &key)
{
    QString out;
    for (int i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
        } else if (c == QLatin1Char('%') && i + 1 < key.size() && key.at(i + 1) == QLatin1Char('U')
                   && hexValue(key, i + 2, 4) >= 0) {
            out += QChar(hexValue(key, i + 2, 4));
            i += 5;
        } else if (c == QLatin1Char('%') && hexValue(key, i + 1, 2) >= 0) {
            out += QChar(hexValue(key, i + 1, 2));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString escapedText(const QString &text)
{
    bool quote = text.isEmpty() ? false : (text.at(0).isSpace() || text.at(text.size() - 1).isSpace());
    QString body;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': body += QStringLiteral("\\\\"); break;
        case '"': body += QStringLiteral("\\\""); quote = true; break;
        case '\n': body += QStringLiteral("\\n"); break;
        case '\r': body += QStringLiteral("\\r"); break;
        case '\t': body += QStringLiteral("\\t"); break;
        case ';':
        case ',':
        case '=':
            quote = true;
            body += c;
            break;
        default:
            if (c.unicode() < 0x20)
                body += QStringLiteral("\\x%1").arg(c.unicode(), 0, 16);
            else
                body += c;
        }
    }
    if (body.startsWith(QLatin1Char('@')))
        body.prepend(QLatin1Char('@'));
    return quote ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

QString valueText(const QVariant &value)
{
    switch (static_cast<int>(value.type())) {
    case QVariant::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QVariant::StringList: {
        QStringList parts;
        for (const QString &part : value.toStringList())
            parts << escapedText(part);
        return parts.join(QStringLiteral(", "));
    }
    default: return escapedText(value.toString());
    }
}

// A value as stored: a quoted text with backslash escapes, or the text up
// to a ';' comment.
QString unescapedValue(const QString &raw)
{
    QString out;
    bool quoted = false;
    int i = 0;
    if (raw.startsWith(QLatin1String("@@")))
        i = 1;
    for (; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c == QLatin1Char(';'))
            break;
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar next = raw.at(++i);
            switch (next.unicode()) {
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case 't': out += QLatin1Char('\t'); break;
            case '0': out += QChar(0); break;
            case 'x': {
                int end = i + 1;
                while (end < raw.size() && end < i + 5 && hexValue(raw, end, 1) >= 0)
                    ++end;
                if (end > i + 1) {
                    out += QChar(hexValue(raw, i + 1, end - i - 1));
                    i = end - 1;
                } else {
                    out += next;
                }
                break;
            }
            default: out += next;
            }
            continue;
        }
        out += c;
    }
    return quoted ? out : out.trimmed();
}

QSettings::SettingsMap parsedSettings(const QByteArray &bytes)
{
    QSettings::SettingsMap map;
    QString group;
    const QString text = QString::fromUtf8(bytes);
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int end = line.indexOf(QLatin1Char(']'));
            const QString name = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
            // "[General]" holds the keys outside any group, "[%General]" a
            // group of that name.
            if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            else if (name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0)
                group = name.mid(1);
            else
                group = unescapedKey(name);
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = unescapedKey(line.left(equals).trimmed());
        if (key.isEmpty())
            continue;
        map.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key, unescapedValue(line.mid(equals + 1).trimmed()));
    }
    return map;
}

QByteArray settingsText(const QSettings::SettingsMap &map)
{
    QString text;
    QString section = QStringLiteral("\x01");
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash > 0 ? it.key().left(slash) : QString();
        const QString key = slash > 0 ? it.key().mid(slash + 1) : it.key();
        if (group != section) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += QLatin1Char('[')
                + (group.isEmpty() ? QStringLiteral("General")
                   : group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QLatin1Char('%') + group
                                                                                       : escapedKey(group))
                + QStringLiteral("]\n");
            section = group;
        }
        text += escapedKey(key) + QLatin1Char('=') + valueText(it.value()) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace

// Far more than the file ever holds; a larger one is read no further.
static const qint64 kMaxFileBytes = 1024 * 1024;

// The file as last read or written, and the changes not yet written.
struct UserSettings::Shared
{
    QMutex mutex;
    QSettings::SettingsMap disk;
    bool diskKnown = false;
    qint64 size = -1;
    QDateTime modified;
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
    // Reads the file again when it is not the one last read or written.
    void refresh(const QString &path)
    {
        const QFileInfo info(path);
        const qint64 size = info.exists() ? info.size() : -1;
        const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
        if (diskKnown && size == this->size && modified == this->modified)
            return;
        disk.clear();
        QFile file(path);
        if (size >= 0 && file.open(QIODevice::ReadOnly))
            disk = parsedSettings(file.read(kMaxFileBytes));
        diskKnown = true;
        this->size = size;
        this->modified = modified;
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

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    const QString full = fullKey(key);
    if (full.isEmpty())
        return;
    QMutexLocker lock(&m_shared->mutex);
    m_shared->added.insert(full, value);
    QMutexLocker keep(&g_sharedMutex);
    g_keptWithChanges.insert(m_path, m_shared);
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
    // One write at a time, of any process, each on the file the last one
    // left: the lock file "LumtarConfig.ini.lock" beside it.
    QLockFile fileLock(m_path + QStringLiteral(".lock"));
    if (!fileLock.lock()) {
        qDebug().noquote() << "Settings not written: no lock beside" << m_path;
        if (m_status == QSettings::NoError)
            m_status = QSettings::AccessError;
        return;
    }
    // What another program (or this one, in another way) changed on disk
    // stays, below this program's changes.
    m_shared->refresh(m_path);
    for (auto it = m_shared->removed.begin(); it != m_shared->removed.end();) {
        if (m_shared->disk.contains(*it))
            ++it;
        else
            it = m_shared->removed.erase(it);
    }
    const QSettings::SettingsMap all = m_shared->merged();
    const QByteArray text = settingsText(all);
    const QByteArray local = QFile::encodeName(m_path);
    if (!CLumtarXML_WriteOwnFile(local.constData(), text.constData(), size_t(text.size()))) {
        if (m_status == QSettings::NoError)
            m_status = QSettings::AccessError;
        return;
    }
    m_shared->disk = all;
    m_shared->added.clear();
    m_shared->removed.clear();
    const QFileInfo info(m_path);
    m_shared->size = info.size();
    m_shared->modified = info.lastModified();
    m_shared->diskKnown = true;
    QMutexLocker keep(&g_sharedMutex);
    g_keptWithChanges.remove(m_path);
}
