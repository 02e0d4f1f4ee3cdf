// The text of the user settings file: the program's own INI dialect.
//
//   [Group]
//   key=value
//
// "[General]" holds the keys outside any group ("[%General]" a group of that
// name); a key's '/' is written '\', any other unusual character %XX or
// %UXXXX. A line starting ';' or '#' is a comment, and so is what follows an
// unquoted ';' on a value's line.
//
// The stored types are bool ("true", "false"), whole numbers, texts and
// lists of texts. A text is written as it is, in double quotes where it
// starts or ends with white space or holds '"', ';', ',' or '=', with the
// escapes \\ \" \n \r \t, and \xNNNN (always four hex digits) for every
// other control character and for a lone half of a surrogate pair. A text
// starting with '@' is written with one more '@' before it (a leading '@'
// marks a value that is not a plain text). A list of two texts or more is
// written as its texts, each as above (an empty one as ""), separated by
// ", "; a list of fewer is written @StringList(...). Files written before
// lists and four-digit escapes existed read the same.
#ifndef USERSETTINGSTEXT_H
#define USERSETTINGSTEXT_H

#include <QByteArray>
#include <QSettings>
#include <QVariant>

namespace UserSettingsText {

// Whether value is of a type the file keeps (bool, a whole number, a text
// or a list of texts).
bool isStoredType(const QVariant &value);

// How much of a text parse() took.
enum class Reading {
    // The whole text is this dialect.
    Whole,
    // Its keys were read, but among its lines are ones that are neither
    // blank, a comment, a group nor a key with its value (no '=', or no key
    // before it): those were skipped. Written again, the text would lose
    // them.
    StrayLinesSkipped,
    // Not this dialect at all (UTF-16 or UTF-32): nothing was read.
    NotThisText,
};

// The keys ("Group/key", without empty parts) and values of the file's
// text into map: texts, and lists of texts where a value is a list. Lines
// end at "\r\n", "\n" or "\r".
Reading parse(const QByteArray &text, QSettings::SettingsMap *map);

// The file's text for these keys and values (of the stored types); parse
// gives them back.
QByteArray write(const QSettings::SettingsMap &map);

} // namespace UserSettingsText

#endif
