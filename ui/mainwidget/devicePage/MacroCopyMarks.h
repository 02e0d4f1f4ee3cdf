// The macros whose copies in the profile files may be older than the macro
// store: the macro editor marks a macro before it writes the macro's events,
// the refresh of the copies clears the mark once every file took the new
// events, and a start refreshes every macro still marked (a write cut short
// by a crash, a kill or a full disk). The marks are one small text file in
// the user configuration folder, written whole or not at all, and read whole
// without waiting: anything there that cannot be read (a pipe, a folder, a
// file without access) holds no marks, and no mark is set or cleared over
// it. Widget-free.
#ifndef MACROCOPYMARKS_H
#define MACROCOPYMARKS_H

#include <QByteArray>
#include <QList>
#include <QString>

class MacroCopyMarks
{
public:
    static QString filePath(const QString &userConfigDir);

    // The marked macro indexes, ascending.
    static QList<int> pending(const QString &userConfigDir);
    // Marks a macro; true when the mark is on disk.
    static bool mark(const QString &userConfigDir, int macroIndex);
    // Clears a macro's mark; true when it is gone from the disk.
    static bool clear(const QString &userConfigDir, int macroIndex);

    // Refreshes the copies of every marked macro. A mark whose macro the
    // store no longer holds is dropped; a macro whose copies could not all
    // be written stays marked. Returns the macros refreshed.
    static QList<int> refreshPending(const QString &userConfigDir, const QByteArray &macroStorePath);
};

#endif
