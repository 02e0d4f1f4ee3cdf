#include "core/UserSettingsText.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace {

const QLatin1String kListMark("@StringList(");

bool isPlainKeyChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
        || u == '.';
}

// Whether any character of text meets isSpecial: one pass over the text as
// it is stored, so that the common text without any is taken as it is
// rather than copied a character at a time.
template <typename IsSpecial>
bool holdsAny(QStringView text, IsSpecial isSpecial)
{
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    for (; c != end; ++c) {
        if (isSpecial(*c))
            return true;
    }
    return false;
}

// A key as an INI key: '/' becomes '\', anything unusual is %XX or %UXXXX.
QString escapedKey(const QString &key)
{
    if (!holdsAny(key, [](ushort c) { return !isPlainKeyChar(QChar(c)); }))
        return key;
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

// A key's parts between its '/', empty ones left out: "a//b/" is "a/b".
QString normalisedKey(const QString &key)
{
    if (!key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/')) && !key.contains(QLatin1String("//")))
        return key;
    QString out;
    out.reserve(key.size());
    for (const QStringRef &part : key.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += QLatin1Char('/');
        out += part;
    }
    return out;
}

QString unescapedKey(const QString &key)
{
    if (!holdsAny(key, [](ushort c) { return c == '\\' || c == '%'; }))
        return key;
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

QString hexEscape(QChar c)
{
    return QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

// One text as it is written; inList: as one of the texts of a list, where
// an empty text must show.
QString escapedText(const QString &text, bool inList)
{
    if (text.isEmpty())
        return inList ? QStringLiteral("\"\"") : text;
    if (!text.at(0).isSpace() && !text.at(text.size() - 1).isSpace() && text.at(0) != QLatin1Char('@')) {
        if (!holdsAny(text, [](ushort c) {
                return c < 0x20 || (c >= 0xd800 && c <= 0xdfff) || c == '\\' || c == '"' || c == ';' || c == ','
                       || c == '=';
            }))
            return text;
    }
    bool quote = (inList && text.isEmpty())
                 || (!text.isEmpty() && (text.at(0).isSpace() || text.at(text.size() - 1).isSpace()));
    QString body;
    if (text.startsWith(QLatin1Char('@')))
        body += QLatin1Char('@');
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                body += c;
                body += text.at(++i);
            } else if (c.unicode() < 0x20 || c.isSurrogate()) {
                // Four digits: a hex digit after it stays a character of its own.
                body += hexEscape(c);
            } else {
                body += c;
            }
        }
    }
    return quote ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

QString valueText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        QStringList parts;
        for (const QString &part : list)
            parts << escapedText(part, true);
        // One text alone, or none, would read back as a text.
        if (list.size() < 2)
            return kListMark + parts.join(QString()) + QLatin1Char(')');
        return parts.join(QStringLiteral(", "));
    }
    case QMetaType::QString: return escapedText(value.toString(), false);
    default: return value.toString(); // a whole number
    }
}

// The escape at raw[i] ('\'), added to out; returns the index of its last
// character.
int takeEscape(const QString &raw, int i, QString *out)
{
    const QChar next = raw.at(++i);
    switch (next.unicode()) {
    case 'n': *out += QLatin1Char('\n'); break;
    case 'r': *out += QLatin1Char('\r'); break;
    case 't': *out += QLatin1Char('\t'); break;
    case '0': *out += QChar(0); break;
    case 'x': {
        // Up to four digits (earlier files wrote fewer where they sufficed).
        int end = i + 1;
        while (end < raw.size() && end < i + 5 && hexValue(raw, end, 1) >= 0)
            ++end;
        if (end == i + 1) {
            *out += next;
            return i;
        }
        *out += QChar(hexValue(raw, i + 1, end - i - 1));
        return end - 1;
    }
    default: *out += next;
    }
    return i;
}

QString withoutAtMark(QString text)
{
    if (text.startsWith(QLatin1String("@@")))
        text.remove(0, 1);
    return text;
}

// The characters that make a value's text other than it stands.
bool isValueMark(ushort c)
{
    return c == '"' || c == '\\' || c == ',' || c == ';';
}

// A value's texts, split at its unquoted commas (listed: there was one), up
// to an unquoted ';'. White space outside quotes at the ends of each text is
// not part of it; quoted and escaped characters all are.
QStringList splitValue(const QString &raw, bool *listed)
{
    if (!holdsAny(raw, isValueMark)) {
        *listed = false;
        return QStringList{withoutAtMark(raw.trimmed())};
    }
    QStringList parts;
    QString text;
    int kept = 0; // the length of text up to its last character that counts
    bool quoted = false;
    *listed = false;
    const auto finish = [&] {
        text.truncate(kept);
        parts << withoutAtMark(text);
        text.clear();
        kept = 0;
    };
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            kept = text.size();
        } else if (!quoted && c == QLatin1Char(';')) {
            break;
        } else if (!quoted && c == QLatin1Char(',')) {
            *listed = true;
            finish();
        } else if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            i = takeEscape(raw, i, &text);
            kept = text.size();
        } else if (!quoted && c.isSpace()) {
            if (!text.isEmpty())
                text += c;
        } else {
            text += c;
            kept = text.size();
        }
    }
    finish();
    return parts;
}

QVariant parsedValue(QStringView raw)
{
    const QStringView trimmed = raw.trimmed();
    bool listed = false;
    if (trimmed.startsWith(kListMark) && trimmed.endsWith(QLatin1Char(')'))) {
        const QString inner = trimmed.mid(kListMark.size(), trimmed.size() - kListMark.size() - 1).toString();
        return inner.trimmed().isEmpty() ? QStringList() : splitValue(inner, &listed);
    }
    // A plain text, the common case, as it stands.
    if (!holdsAny(trimmed, isValueMark))
        return withoutAtMark(trimmed.toString());
    const QStringList parts = splitValue(trimmed.toString(), &listed);
    if (listed)
        return parts;
    return parts.value(0);
}

} // namespace

namespace UserSettingsText {

bool isStoredType(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QStringList: return true;
    default: return false;
    }
}

Reading parse(const QByteArray &bytes, QSettings::SettingsMap *map)
{
    map->clear();
    QSettings::SettingsMap read;
    // A file in UTF-16 or UTF-32 would read as keys of stray bytes; the
    // marks of UTF-32 little endian begin as UTF-16's does.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff") || bytes.startsWith(QByteArray("\0\0\xfe\xff", 4)))
        return Reading::NotThisText;
    bool stray = false;
    // With its size: a NUL byte is a character like any other. A UTF-8 mark
    // an editor put at the start is dropped here.
    const QString text = QString::fromUtf8(bytes.constData(), bytes.size());
    const ushort *const chars = text.utf16();
    const int size = text.size();
    QString group;
    int from = 0;
    while (from <= size) {
        // A line ends at "\r\n", "\n" or "\r" (the writer escapes both
        // inside values).
        int end = from;
        while (end < size && chars[end] != '\n' && chars[end] != '\r')
            ++end;
        // Looked at in place: only a key and its value are copied out.
        const QStringView line = QStringView(text).mid(from, end - from).trimmed();
        from = end + 1;
        if (end < size && chars[end] == '\r' && from < size && chars[from] == '\n')
            ++from;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = int(line.indexOf(QLatin1Char(']')));
            const QString name = line.mid(1, close < 0 ? line.size() - 1 : close - 1).trimmed().toString();
            // "[General]" holds the keys outside any group, "[%General]" a
            // group of that name.
            if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            else if (name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0)
                group = name.mid(1);
            else
                group = normalisedKey(unescapedKey(name));
            continue;
        }
        // Anything else is a key and its value; a line that names no key
        // is skipped, and means the file is not only this dialect.
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (equals <= 0) {
            stray = true;
            continue;
        }
        // A key's backslash stands for '/': one at its start or end, or two
        // in a row, add nothing to it ("ctl0\=v" is the key "ctl0").
        const QStringView keyText = line.left(equals).trimmed();
        const bool plainKey = !holdsAny(keyText, [](ushort c) { return c == '\\' || c == '%' || c == '/'; });
        QString full;
        if (plainKey) {
            full.reserve(group.size() + 1 + int(keyText.size()));
            if (!group.isEmpty()) {
                full += group;
                full += QLatin1Char('/');
            }
            full.append(keyText.data(), int(keyText.size()));
        } else {
            const QString key = normalisedKey(unescapedKey(keyText.toString()));
            if (key.isEmpty()) {
                stray = true;
                continue;
            }
            full = group.isEmpty() ? key : group + QLatin1Char('/') + key;
        }
        read.insert(full, parsedValue(line.mid(equals + 1)));
    }
    map->swap(read);
    return stray ? Reading::StrayLinesSkipped : Reading::Whole;
}

QByteArray write(const QSettings::SettingsMap &map)
{
    QString text;
    QString section;
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString group = slash > 0 ? it.key().left(slash) : QString();
        const QString key = slash > 0 ? it.key().mid(slash + 1) : it.key();
        if (first || group != section) {
            first = false;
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

} // namespace UserSettingsText
