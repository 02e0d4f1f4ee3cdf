// A desktop launcher (".desktop" file) as far as starting its program
// goes: the "Type" and "Exec" keys of its [Desktop Entry] group, the Exec
// line split into a program and its arguments by the desktop-entry rules,
// and whether the desktop's start-up settings turned it off. The arguments
// go to the program as they are (never to a shell), so ";", "|", "$(...)"
// and the like reach it as plain text. Field codes (%f, %U, %i, ...) stand
// for files, URLs and the launcher's own details that a key press does not
// have: they are dropped, and an argument made of field codes alone goes
// with them; "%%" is a "%". Widget-free and pure.
#ifndef DESKTOPENTRY_H
#define DESKTOPENTRY_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class DesktopEntry
{
public:
    // The text of a launcher file (UTF-8); an entry without a [Desktop
    // Entry] group has no type and no Exec line.
    static DesktopEntry parse(const QByteArray &text);

    QString type() const { return m_type; }
    // The Exec value after the general escapes of a string (\s \n \t \r \\).
    QString exec() const { return m_exec; }
    bool isApplication() const { return m_type == QLatin1String("Application"); }
    // Whether the session starts it at login, as far as the entry says: not
    // "Hidden" (the entry counts as removed) and not turned off by
    // "X-GNOME-Autostart-enabled". Booleans read as the desktop reads them:
    // "true" or "1", "false" or "0"; anything else leaves the default.
    bool startsAtLogin() const { return !m_hidden && m_autostartEnabled; }

    // The program and its arguments; nothing for an Exec line that is
    // empty, has an open quote or an escape at its very end.
    std::optional<QStringList> arguments() const { return splitExec(m_exec); }
    static std::optional<QStringList> splitExec(const QString &exec);

    // Launcher files larger than this are not read.
    static constexpr int MaxFileSize = 1 << 20;

private:
    QString m_type;
    QString m_exec;
    bool m_hidden = false;
    bool m_autostartEnabled = true;
};

#endif
