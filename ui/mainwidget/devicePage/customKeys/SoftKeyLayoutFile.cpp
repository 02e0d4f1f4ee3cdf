/*
 * Turns the JSON text of a soft-keyboard layout into a list of keys and two key maps. parse walks
 * the row arrays in order and reads six integers per element through readLayoutInt and one string.
 * Each key's label comes from labelFor, which applies the fixed language-key names and the names
 * of layout 91 on top of the file's text; captionOf then makes the map's caption from that label.
 * Everything is gathered in locals and copied to the members only once the whole text has passed,
 * so a refused text leaves the members empty and the reason in m_error.
 */
#include "ui/mainwidget/devicePage/customKeys/SoftKeyLayoutFile.h"

#include <QCoreApplication>
#include <QHash>

#include <cjson/cJSON.h>

#include "ui/mainwidget/devicePage/LayoutJson.h"

#include <climits>
#include <memory>

namespace {

using PrintedPtr = std::unique_ptr<char, decltype(&cJSON_free)>;

// Where a problem is: one element of a row. The text is made only when
// there is a problem to tell.
struct Where {
    // A zero-based position in the row's array. row is a reference to the loop's row name, so a
    // Where must not outlive the iteration that made it.
    int index;
    const QByteArray &row;
    QString text() const { return QStringLiteral("key %1 of %2").arg(index).arg(layoutJsonQuoted(row.constData())); }
};

} // namespace

QString SoftKeyLayoutFile::fileNameFor(int layoutId)
{
    // For example, 31 gives "softKeyInfoNormalUS.config" and 91 gives
    // "softKeyInfoNormal_91.config".
    if (layoutId == UsLayoutId)
        return QStringLiteral("softKeyInfoNormalUS.config");
    return QStringLiteral("softKeyInfoNormal_%1.config").arg(layoutId);
}

QString SoftKeyLayoutFile::languageKeyName(int keyCode)
{
    const char *name = nullptr;
    // QT_TRANSLATE_NOOP only marks a name for extraction and leaves it untranslated; the translate
    // call below uses the same "QObject" context. Any other code returns a null QString, which
    // callers tell apart from a real name with isNull.
    switch (keyCode) {
    case 144: name = QT_TRANSLATE_NOOP("QObject", "Korean/English"); break;
    case 145: name = QT_TRANSLATE_NOOP("QObject", "Chinese"); break;
    // The keys of Japanese and ISO boards, by the names their caps carry
    // (their places on the board are K14, K45, K56, K131, K132 and K133).
    case 137: name = QT_TRANSLATE_NOOP("QObject", "Yen"); break;
    // In C++ source, "\\|" is a backslash followed by a bar, so the caption reads ISO \|.
    case 100: name = QT_TRANSLATE_NOOP("QObject", "ISO \\|"); break;
    case 135: name = QT_TRANSLATE_NOOP("QObject", "Ro"); break;
    // A soft hyphen marks where a key too narrow for the name breaks it.
    case 139: name = QT_TRANSLATE_NOOP("QObject", "Muhen\u00ADkan"); break;
    case 138: name = QT_TRANSLATE_NOOP("QObject", "Henkan"); break;
    case 136: name = QT_TRANSLATE_NOOP("QObject", "Kana"); break;
    default: return QString();
    }
    return QCoreApplication::translate("QObject", name);
}

QString SoftKeyLayoutFile::captionOf(const QString &label)
{
    QString caption = label;
    caption.remove(QChar(0x00AD));
    return caption;
}

QString SoftKeyLayoutFile::labelFor(int keyCode, const QByteArray &printedJson, int layoutId)
{
    // printedJson still holds the JSON quotes, so "A" gives A. An escaped quote inside the value
    // would keep its backslash after the quotes are removed.
    QString label = QString::fromUtf8(printedJson);
    label.remove(QLatin1Char('"'));
    if (keyCode == 52)
        label = QStringLiteral("' \"");
    // The order of these steps decides precedence: a language name replaces the key-52 text, and
    // layout 91 is applied last, so key 52 on layout 91 ends as "~^".
    const QString fixed = languageKeyName(keyCode);
    if (!fixed.isNull())
        label = fixed;
    // The variant layout 91 names three keys of its own.
    if (layoutId == 91) {
        if (keyCode == 47)
            label = QStringLiteral("\u00B4 `");
        else if (keyCode == 51)
            label = QStringLiteral("\u00C7");
        else if (keyCode == 52)
            label = QStringLiteral("~^");
    }
    return label;
}

void SoftKeyLayoutFile::clear()
{
    m_keys.clear();
    m_vkToKeyCode.clear();
    m_names.clear();
}

bool SoftKeyLayoutFile::parse(const QByteArray &text, int layoutId)
{
    // Emptying the maps first means every early return leaves no keys from an earlier parse.
    clear();
    m_error.clear();

    // On failure, parseLayoutObject has already written the reason into m_error.
    const LayoutJsonPtr root = parseLayoutObject(text, &m_error);
    if (!root)
        return false;

    QVector<Key> keys;
    QHash<int, int> placeOfCode;
    QMap<int, int> vkToKeyCode;
    QMap<int, QString> names;
    QString error;
    // The row names run from EveryKeyInfo_Row01 to EveryKeyInfo_Row06. A missing row is skipped,
    // but a row that is present and is not an array refuses the whole file.
    for (int row = 1; row <= Rows; ++row) {
        const QByteArray rowName = QByteArrayLiteral("EveryKeyInfo_Row0") + QByteArray::number(row);
        const cJSON *elements = cJSON_GetObjectItem(root.get(), rowName.constData());
        if (!elements)
            continue; // a row the layout does not have
        if (!cJSON_IsArray(elements)) {
            m_error = QStringLiteral("%1 is not an array").arg(layoutJsonQuoted(rowName.constData()));
            return false;
        }
        int index = 0;
        // Walks cJSON's linked list of children; index rises with every element, including the one
        // that fails.
        for (const cJSON *element = elements->child; element; element = element->next, ++index) {
            const Where where{index, rowName};
            if (!cJSON_IsObject(element)) {
                m_error = QStringLiteral("%1 is not an object").arg(where.text());
                return false;
            }
            Key key;
            int x = 0, y = 0, width = 0, height = 0;
            // The || chain stops at the first member that is missing or out of range, and error
            // holds its message. Positions may be from -10000 to 10000, sizes from 0 to 10000, and
            // codes any int.
            if (!readLayoutInt(element, "PosX", -MaxCoordinate, MaxCoordinate, where, &x, &error)
                || !readLayoutInt(element, "PosY", -MaxCoordinate, MaxCoordinate, where, &y, &error)
                || !readLayoutInt(element, "Width", 0, MaxCoordinate, where, &width, &error)
                || !readLayoutInt(element, "Height", 0, MaxCoordinate, where, &height, &error)
                || !readLayoutInt(element, "Dec", INT_MIN, INT_MAX, where, &key.keyCode, &error)
                || !readLayoutInt(element, "qtDec", INT_MIN, INT_MAX, where, &key.vkCode, &error)) {
                m_error = error;
                return false;
            }
            const cJSON *character = cJSON_GetObjectItem(element, "Character");
            if (!character) {
                m_error = QStringLiteral("%1 lacks %2").arg(where.text(), layoutJsonQuoted("Character"));
                return false;
            }
            if (!cJSON_IsString(character)) {
                m_error = QStringLiteral("%1 has a %2 that is not a text")
                              .arg(where.text(), layoutJsonQuoted("Character"));
                return false;
            }
            // PrintUnformatted allocates its text, and PrintedPtr frees it with cJSON_free on
            // every return path.
            const PrintedPtr printed(cJSON_PrintUnformatted(character), cJSON_free);
            if (!printed) {
                m_error = QStringLiteral("%1 has a %2 that cannot be read")
                              .arg(where.text(), layoutJsonQuoted("Character"));
                return false;
            }
            key.label = labelFor(key.keyCode, QByteArray(printed.get()), layoutId);
            key.geometry = QRect(x, y, width, height);

            // A repeated key code overwrites the earlier entry in its first position. For example,
            // codes 4, 5, 4 give two keys: the third element's data at index 0, then code 5.
            const auto known = placeOfCode.constFind(key.keyCode);
            if (known != placeOfCode.constEnd()) {
                keys[known.value()] = key;
            } else {
                placeOfCode.insert(key.keyCode, keys.size());
                keys.append(key);
            }
            // Later entries overwrite earlier ones. A replaced key's old virtual-key code stays in
            // the map, so if code 4 had vk 65 and then vk 66, both 65 and 66 map to 4.
            vkToKeyCode.insert(key.vkCode, key.keyCode);
            names.insert(key.keyCode, captionOf(key.label));
        }
    }
    // Inserted after the loop, so it replaces any caption an element gave to code -10.
    names.insert(FnKeyCode, QStringLiteral("Fn"));

    m_keys = keys;
    m_vkToKeyCode = vkToKeyCode;
    m_names = names;
    return true;
}
