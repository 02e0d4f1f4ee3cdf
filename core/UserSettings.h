// The user settings file "LumtarConfig.ini" in the user configuration folder.
// Every part of the program opens it through this class: Qt keeps one parsed
// copy per file for every settings object of the process, so all of them
// must read and write it the same way.
//
// The file is INI text ([Group], key=value). A write goes to a temporary file
// that replaces the old one only when all of it reached the disk: on a full
// disk the old file stays and status() reports an error.
#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include <QSettings>
#include <QString>

class UserSettings : public QSettings
{
public:
    explicit UserSettings(const QString &userConfigDir, QObject *parent = nullptr);

    static QString filePath(const QString &userConfigDir);
    // The registered format the file is read and written with.
    static QSettings::Format format();
};

#endif
