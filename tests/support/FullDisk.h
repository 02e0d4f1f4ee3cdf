// A folder where no more file data fits, as on a full disk, for the life of
// the object.
//
// Where the process may mount (root, as in CI), a small tmpfs is mounted over
// the folder, the folder's files are copied onto it and the rest is filled
// but for one page: the lock file a settings write takes first still fits,
// the file it then writes does not (ENOSPC), nor does anything larger than a
// page. Elsewhere (or with LUMTAR_TEST_FULL_DISK=limit) this process gets a
// file-size limit of 0 with SIGXFSZ ignored: every write of file data, in any
// folder, fails with EFBIG, which the program meets the same way. Afterwards
// the folder is as it was before.
#ifndef FULLDISK_H
#define FULLDISK_H

#include <QString>

#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // True once writes fail; error() says why not otherwise.
    bool isFull() const { return m_mounted || m_limited; }
    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }

private:
    bool mountFull();
    void limitFileSize();

    QString m_folder;
    QString m_aside;
    QString m_error;
    bool m_mounted = false;
    bool m_limited = false;
    struct rlimit m_savedLimit = {};
    void (*m_savedHandler)(int) = nullptr;
};

#endif
