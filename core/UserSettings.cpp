#include "core/UserSettings.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringList>
#include <QVariant>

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

bool readUserSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    QString group;
    const QString text = QString::fromUtf8(device.readAll());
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
    return true;
}

// Writes the file and says whether all of it reached the file: QSaveFile
// would otherwise put a file cut short by a full disk in place.
bool writeUserSettings(QIODevice &device, const QSettings::SettingsMap &map)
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
    const QByteArray data = text.toUtf8();
    if (device.write(data) != data.size())
        return false;
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->flush();
}

} // namespace

UserSettings::UserSettings(const QString &userConfigDir, QObject *parent)
    : QSettings(filePath(userConfigDir), format(), parent)
{
}

QString UserSettings::filePath(const QString &userConfigDir)
{
    return userConfigDir + QStringLiteral("/LumtarConfig.ini");
}

QSettings::Format UserSettings::format()
{
    static const QSettings::Format registered = [] {
        const QSettings::Format format =
            QSettings::registerFormat(QStringLiteral("ini"), readUserSettings, writeUserSettings, Qt::CaseSensitive);
        return format == QSettings::InvalidFormat ? QSettings::IniFormat : format;
    }();
    return registered;
}
