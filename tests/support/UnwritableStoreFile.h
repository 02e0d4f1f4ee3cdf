// A store file the store cannot write while the guard lives: the file loses
// its write bits, and with FileAndFolder so does its folder (where the store
// writes the new copy before the rename). Both get their modes back when
// the guard goes.
#ifndef UNWRITABLESTOREFILE_H
#define UNWRITABLESTOREFILE_H

#include <QFile>
#include <QFileInfo>
#include <QString>

class UnwritableStoreFile
{
public:
    enum Scope { FileOnly, FileAndFolder };

    explicit UnwritableStoreFile(const QString &file, Scope scope = FileAndFolder)
        : m_file(file)
        , m_folder(scope == FileAndFolder ? QFileInfo(file).absolutePath() : QString())
        , m_fileMode(QFile::permissions(file))
        , m_folderMode(m_folder.isEmpty() ? QFileDevice::Permissions() : QFile::permissions(m_folder))
    {
        m_applied = QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!m_folder.isEmpty())
            m_applied = QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner) && m_applied;
    }
    ~UnwritableStoreFile()
    {
        if (!m_folder.isEmpty())
            QFile::setPermissions(m_folder, m_folderMode);
        QFile::setPermissions(m_file, m_fileMode);
    }
    UnwritableStoreFile(const UnwritableStoreFile &) = delete;
    UnwritableStoreFile &operator=(const UnwritableStoreFile &) = delete;

    // Whether the write bits could be taken.
    bool applied() const { return m_applied; }

private:
    QString m_file;
    QString m_folder;
    QFileDevice::Permissions m_fileMode;
    QFileDevice::Permissions m_folderMode;
    bool m_applied = false;
};

#endif
