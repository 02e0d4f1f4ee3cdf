// The user settings file "LumtarConfig.ini" in the user configuration folder.
// Every part of the program opens it through this class: all objects of one
// file share one parsed copy and the changes not yet written, so a value set
// through one is read through every other, and a change a failed write left
// is written by the next sync of any of them.
//
// The file is INI text ([Group], key=value). A write takes the lock file
// "LumtarConfig.ini.lock" beside it, then puts the whole file in
// place through the stores' atomic writer: a temporary file beside it,
// flushed and closed (both checked), then renamed over it. On a full disk, or
// where the close fails, the old file stays and status() reports an error.
// A rewritten file keeps its mode; the path may be a link, written through.
#ifndef USERSETTINGS_H
#define USERSETTINGS_H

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
    void setValue(const QString &key, const QVariant &value);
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

    struct Shared;

private:
    QString fullKey(const QString &key) const;

    QString m_path;
    std::shared_ptr<Shared> m_shared;
    QStringList m_groups;
    QSettings::Status m_status = QSettings::NoError;
};

#endif
