// A private copy of an X authority file that cannot be read again as it was
// read once (a pipe, as XAUTHORITY=<(command) gives, or one written once).
// Every X connection of the program reads the file anew, Qt's as it opens
// the window and the program's own later (the keyboard hook, the keymap,
// the compositing check): they would find nothing there, or wait for a
// writer for good. The copy holds what the display check read: a file of
// mode 0600 in a folder of its own (mode 0700, made anew) in XDG_RUNTIME_DIR,
// else in the temporary folder; XAUTHORITY names it while the object lives.
// It goes with the object, and XAUTHORITY back to the user's value.
#ifndef X11AUTHORITYCOPY_H
#define X11AUTHORITYCOPY_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

class X11AuthorityCopy
{
public:
    X11AuthorityCopy() = default;
    ~X11AuthorityCopy() { remove(); }
    X11AuthorityCopy(X11AuthorityCopy &&other) noexcept;
    X11AuthorityCopy &operator=(X11AuthorityCopy &&other) noexcept;
    X11AuthorityCopy(const X11AuthorityCopy &) = delete;
    X11AuthorityCopy &operator=(const X11AuthorityCopy &) = delete;

    // Writes bytes to the copy and points XAUTHORITY at it; where it cannot,
    // error says why, and nothing is left behind.
    static X11AuthorityCopy make(const QByteArray &bytes, QString *error);

    bool isMade() const { return !m_file.isEmpty(); }
    QByteArray path() const { return m_file; }

    // Removes the copy and its folder, and gives XAUTHORITY back.
    void remove();

    // The environment of a program started from this one: this process's,
    // with XAUTHORITY as the user had it (not set where the user had none)
    // while a copy names it.
    static QProcessEnvironment programsEnvironment();

    // Removes the copies, and their folders, in XDG_RUNTIME_DIR and the
    // temporary folder that the user's programs left when they ended
    // without removing them (killed): only folders of this user named as
    // make() names them, made in this process's PID namespace by a process
    // that is no more. Links are never followed, and a folder holding
    // anything else is left.
    static void removeLeftovers();

private:
    QByteArray m_folder;
    QByteArray m_file;
    // XAUTHORITY as the user had it; nullopt: not set.
    std::optional<QByteArray> m_usersValue;
};

#endif
