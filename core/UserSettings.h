// The user settings file "LumtarConfig.ini" in the user configuration folder.
// Every part of the program opens it through this class: all objects of one
// file share one parsed copy, kept for the run, and the changes not yet
// written, so a value set through one is read through every other, a change
// a failed write left is written by the next sync of any of them, and the
// file is read once however many parts open it.
//
// The file is the program's INI text (UserSettingsText); it keeps bools,
// whole numbers, texts and lists of texts. It is read whole through the
// stores' reader, never waiting (a pipe at the path is refused at once). A
// file that is there but cannot be read whole (no access, far too large, not
// a regular file) or is not that text (UTF-16 or UTF-32) is logged once and
// counts as empty for this run; one with lines that name no key (no '=', or
// nothing before it) is logged once and gives the keys it holds, those
// lines skipped. No write is made over either: every change then fails
// (status() AccessError) and is dropped. The file is read again only when
// it is another file (device and inode) or its size or times changed.
//
// A write takes the lock file "LumtarConfig.ini.lock" beside it (anything
// but a regular file there fails at once; a lock another live process holds
// is waited for one second at most; one that names no process, left by a
// kill before its process id was written, is taken over once older than two
// seconds), then puts the whole file in place
// through the stores' atomic writer: a temporary file beside it, flushed and
// closed (both checked), then renamed over it. On a full disk, or where the
// close fails, the old file stays and status() reports an error. A
// rewritten file keeps its mode; the path may be a link, written through.
#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include <QLockFile>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class UserSettings : public QObject
{
public:
    explicit UserSettings(const QString &userConfigDir, QObject *parent = nullptr);
    // Writes what is still to be written, as sync() does.
    ~UserSettings() override;

    static QString filePath(const QString &userConfigDir);

    QString fileName() const { return m_path; }

    // Keys are "Group/key"; beginGroup() puts a prefix before them.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key) const;
    // False, with a line in the log and nothing stored, for a value of a
    // type the file does not keep.
    bool setValue(const QString &key, const QVariant &value);
    // Removes the key and every key below it.
    void remove(const QString &key);
    // Removes every key of the current group (all of them outside a group).
    void clear();
    void beginGroup(const QString &prefix);
    void endGroup();

    // Reads the file again where it changed on disk, and writes the changes
    // not yet written. A failed write keeps them for the next sync.
    void sync();
    // The first error this object met; NoError until then.
    QSettings::Status status() const { return m_status; }

    // Takes back the change of this key not yet written, in every object of
    // the file: the key reads again as the file holds it, and no sync waits
    // to write it. For a caller that keeps the stored value when its write
    // was refused.
    void revert(const QString &key);
    // No write is made over the file (as it is now, where no change waits
    // to be written): it could not be read whole, or holds lines that name
    // no key, which a write would drop. Every change then fails; nothing
    // else made from the file's contents (an entry it records, a default
    // for a key it lacks) is to be made either.
    bool refusesWrites() const;
    // A change could be written now: the file takes writes (refusesWrites()
    // is false), the file, where there, and its folder let this process
    // write them (a read-only file or folder does not; a file without any
    // write bit stops even root), and nothing but a lock file is at the
    // lock's path. A write may still fail: a lock held past its wait, a
    // full disk.
    bool takesWrites() const;

    struct Shared;

private:
    QString fullKey(const QString &key) const;
    // Something other than a lock file is at the lock's path (a folder, a
    // pipe, a link): it is never waited for, and no write is made.
    static bool lockPathRefused(const QString &lockPath);
    // The lock beside the file, taken; null (and logged) when it cannot be.
    std::unique_ptr<QLockFile> takeLock() const;
    // Notes a failed write in status().
    void failWrite();

    QString m_path;
    std::shared_ptr<Shared> m_shared;
    QStringList m_groups;
    QSettings::Status m_status = QSettings::NoError;
};

#endif
