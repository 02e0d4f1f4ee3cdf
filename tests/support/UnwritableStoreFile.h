// A store file the store cannot write while the guard lives: the file and
// its folder (where the store writes the new copy before the rename) lose
// their write bits, and get them back when the guard goes.
#ifndef UNWRITABLESTOREFILE_H
#define UNWRITABLESTOREFILE_H

#include <QFile>
#include <QFileInfo>
#include <QString>

class UnwritableStoreFile
{
public:
    explicit UnwritableStoreFile(const QString &file) : m_file(file), m_folder(QFileInfo(file).absolutePath())
    {
        QFile::setPermissions(m_file, QFileDevice::ReadOwner);
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~UnwritableStoreFile()
    {
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    UnwritableStoreFile(const UnwritableStoreFile &) = delete;
    UnwritableStoreFile &operator=(const UnwritableStoreFile &) = delete;

private:
    QString m_file;
    QString m_folder;
};

#endif
