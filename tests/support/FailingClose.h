// A file system whose writes and flushes succeed and whose close() of a file
// opened for writing cuts the file to half its size and fails (EIO), as a
// network file system may report a deferred write error, for the files in
// one folder, for the life of the object. Closes elsewhere, and of files
// opened only for reading, are left as they are.
//
// Works by putting a close() of this program's own in front of the C
// library's; linking this fixture brings it in, and it passes every call
// through while no FailingClose is alive.
#ifndef FAILINGCLOSE_H
#define FAILINGCLOSE_H

#include <QString>

class FailingClose
{
public:
    explicit FailingClose(const QString &folder);
    ~FailingClose();

    FailingClose(const FailingClose &) = delete;
    FailingClose &operator=(const FailingClose &) = delete;

    // How many closes were made to fail so far.
    int failedCloses() const;
};

#endif
