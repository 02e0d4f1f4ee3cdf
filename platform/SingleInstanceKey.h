// The per-user single-instance key: a file named by the key in the
// user's private runtime folder, held with an exclusive lock for the life of
// the process. The kernel drops the lock when a copy dies, so a copy that
// crashed never blocks the next start. The folder is the user's own and no
// one else may write in it, so another user can never take the key first.
#ifndef SINGLEINSTANCEKEY_H
#define SINGLEINSTANCEKEY_H

#include <QByteArray>
#include <QString>

class SingleInstanceKey
{
public:
    explicit SingleInstanceKey(const QString &key);
    ~SingleInstanceKey();

    SingleInstanceKey(const SingleInstanceKey &) = delete;
    SingleInstanceKey &operator=(const SingleInstanceKey &) = delete;

    // True when this process holds the key; false when a running copy does,
    // or when the key cannot be made at all (unavailableReason tells why).
    bool acquire();
    bool isOwner() const { return m_owner; }
    // Why the last acquire could not make the key; empty when it could (the
    // key is then this process's, or a running copy's).
    QString unavailableReason() const { return m_unavailable; }

    // The user's private runtime folder, where the key and the hand-over
    // socket live: XDG_RUNTIME_DIR when it is a folder of this user's that
    // no one else may write in (not a link), else "lumtar-runtime" in the
    // user's cache folder, made with mode 0700 (never a shared name in /tmp
    // that another user could take first). Empty when neither is safe.
    static QString runtimeDir();
    // The key's file name in that folder.
    static QString fileName(const QString &key);

private:
    QString m_fileName;
    QString m_unavailable;
    int m_fd = -1;
    bool m_owner = false;
};

#endif
