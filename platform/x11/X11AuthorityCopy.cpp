#include "platform/x11/X11AuthorityCopy.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

const char kPrefix[] = "lumtar-authority-";
const char kFileName[] = "Xauthority";

// XAUTHORITY as the user had it while a copy names it (the copy made last).
struct UsersValue
{
    std::mutex mutex;
    bool copyNamed = false;
    std::optional<QByteArray> value;
};

UsersValue &usersValue()
{
    static UsersValue value;
    return value;
}

// The PID namespace this process sees process ids in: the number of its
// file (/proc/self/ns/pid), 0 where it cannot be read.
unsigned long long pidNamespace()
{
    struct stat status {};
    return ::stat("/proc/self/ns/pid", &status) == 0 ? static_cast<unsigned long long>(status.st_ino) : 0;
}

// When the process of that id started (clock ticks after boot, the 22nd
// field of /proc/PID/stat); nullopt where there is no such process.
std::optional<unsigned long long> startOf(long long pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readAll();
    // The command's name, in parentheses, may hold spaces and ")".
    const int nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    // After it: the state, the 3rd field; the start is the 22nd.
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const unsigned long long start = fields.at(19).toULongLong(&ok);
    return ok ? std::optional<unsigned long long>(start) : std::nullopt;
}

// The name a folder of this process's copies starts with: the prefix, its
// PID namespace, process id and start time.
QByteArray ownFolderStart()
{
    const long long pid = ::getpid();
    return kPrefix + QByteArray::number(pidNamespace()) + '-' + QByteArray::number(pid) + '-'
           + QByteArray::number(startOf(pid).value_or(0)) + '-';
}

// A folder of mode 0700 made anew in parent; empty where it cannot be.
QByteArray newFolderIn(const QByteArray &parent)
{
    if (!parent.startsWith('/'))
        return QByteArray();
    QByteArray folder = parent + '/' + ownFolderStart() + "XXXXXX";
    return ::mkdtemp(folder.data()) ? folder : QByteArray();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    errno = 0;
    for (int at = 0; at < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += int(put);
    }
    return true;
}

// Writes bytes to a copy in a folder of its own made in parent: the folder
// and file made, else errno (nothing left behind).
int writeIn(const QByteArray &parent, const QByteArray &bytes, QByteArray *folder, QByteArray *file)
{
    *folder = newFolderIn(parent);
    if (folder->isEmpty())
        return errno != 0 ? errno : ENOENT;
    *file = *folder + '/' + kFileName;
    const int fd = ::open(file->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0 && !writeAll(fd, bytes))
        failure = errno != 0 ? errno : EIO;
    if (fd >= 0 && ::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(file->constData());
        ::rmdir(folder->constData());
        folder->clear();
        file->clear();
    }
    return failure;
}

// Whether a folder of that name is one of the copies' folders left by a
// process of this PID namespace that is no more.
bool isLeftover(const char *name, unsigned long long ownNamespace)
{
    const QByteArray whole(name);
    if (!whole.startsWith(kPrefix))
        return false;
    // namespace-pid-start-XXXXXX
    const QList<QByteArray> parts = whole.mid(int(sizeof(kPrefix)) - 1).split('-');
    if (parts.size() != 4 || parts.at(3).size() != 6)
        return false;
    bool nsOk = false;
    bool pidOk = false;
    bool startOk = false;
    const unsigned long long ns = parts.at(0).toULongLong(&nsOk);
    const long long pid = parts.at(1).toLongLong(&pidOk);
    const unsigned long long start = parts.at(2).toULongLong(&startOk);
    // Another namespace's process ids say nothing here, nor does a start
    // that could not be read.
    if (!nsOk || !pidOk || !startOk || ns == 0 || ns != ownNamespace || pid <= 0 || start == 0)
        return false;
    const std::optional<unsigned long long> now = startOf(pid);
    return !now || *now != start;
}

// Whether the folder open as folderFd holds nothing but a copy's file.
bool holdsOnlyTheCopy(int folderFd)
{
    const int listFd = ::dup(folderFd);
    DIR *list = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!list) {
        if (listFd >= 0)
            ::close(listFd);
        return false;
    }
    bool only = true;
    while (const struct dirent *entry = ::readdir(list)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && std::strcmp(name, kFileName) != 0)
            only = false;
    }
    ::closedir(list);
    return only;
}

// Removes the copies' folders in parent that isLeftover().
void removeLeftoversIn(const QByteArray &parent, unsigned long long ownNamespace)
{
    if (!parent.startsWith('/'))
        return;
    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return;
    const int listFd = ::dup(parentFd);
    DIR *list = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!list) {
        if (listFd >= 0)
            ::close(listFd);
        ::close(parentFd);
        return;
    }
    const uid_t user = ::geteuid();
    while (const struct dirent *entry = ::readdir(list)) {
        if (!isLeftover(entry->d_name, ownNamespace))
            continue;
        // A folder of this user's, not a link to one.
        struct stat named {};
        if (::fstatat(parentFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(named.st_mode)
            || named.st_uid != user)
            continue;
        const int folderFd = ::openat(parentFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folderFd < 0)
            continue;
        struct stat opened {};
        struct stat copy {};
        const bool same = ::fstat(folderFd, &opened) == 0 && opened.st_dev == named.st_dev
                          && opened.st_ino == named.st_ino;
        if (same && holdsOnlyTheCopy(folderFd) && ::fstatat(folderFd, kFileName, &copy, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(copy.st_mode) && copy.st_uid == user)
            ::unlinkat(folderFd, kFileName, 0);
        ::close(folderFd);
        // Only an empty folder goes.
        if (same)
            ::unlinkat(parentFd, entry->d_name, AT_REMOVEDIR);
    }
    ::closedir(list);
    ::close(parentFd);
}

} // namespace

X11AuthorityCopy::X11AuthorityCopy(X11AuthorityCopy &&other) noexcept
    : m_folder(std::exchange(other.m_folder, QByteArray())), m_file(std::exchange(other.m_file, QByteArray())),
      m_usersValue(std::exchange(other.m_usersValue, std::nullopt))
{
}

X11AuthorityCopy &X11AuthorityCopy::operator=(X11AuthorityCopy &&other) noexcept
{
    if (this != &other) {
        remove();
        m_folder = std::exchange(other.m_folder, QByteArray());
        m_file = std::exchange(other.m_file, QByteArray());
        m_usersValue = std::exchange(other.m_usersValue, std::nullopt);
    }
    return *this;
}

X11AuthorityCopy X11AuthorityCopy::make(const QByteArray &bytes, QString *error)
{
    X11AuthorityCopy copy;
    // Made anew, so that no one else's file or link is met there. Where
    // XDG_RUNTIME_DIR has no room (or none can be made there), the
    // temporary folder.
    const QByteArrayList parents{qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(QDir::tempPath())};
    QStringList failures;
    for (const QByteArray &parent : parents) {
        if (!parent.startsWith('/'))
            continue;
        const int failure = writeIn(parent, bytes, &copy.m_folder, &copy.m_file);
        if (failure == 0)
            break;
        failures << QStringLiteral("in \"%1\": %2")
                        .arg(QString::fromLocal8Bit(parent), QString::fromLocal8Bit(std::strerror(failure)));
    }
    if (copy.m_file.isEmpty()) {
        *error = QStringLiteral("its private copy cannot be written %1").arg(failures.join(QStringLiteral(", nor ")));
        return copy;
    }
    if (qEnvironmentVariableIsSet("XAUTHORITY"))
        copy.m_usersValue = qgetenv("XAUTHORITY");
    {
        UsersValue &users = usersValue();
        std::lock_guard<std::mutex> lock(users.mutex);
        users.copyNamed = true;
        users.value = copy.m_usersValue;
        qputenv("XAUTHORITY", copy.m_file);
    }
    error->clear();
    return copy;
}

void X11AuthorityCopy::remove()
{
    if (!m_file.isEmpty()) {
        UsersValue &users = usersValue();
        std::lock_guard<std::mutex> lock(users.mutex);
        if (m_usersValue)
            qputenv("XAUTHORITY", *m_usersValue);
        else
            qunsetenv("XAUTHORITY");
        users.copyNamed = false;
        users.value.reset();
        ::unlink(m_file.constData());
    }
    if (!m_folder.isEmpty())
        ::rmdir(m_folder.constData());
    m_file.clear();
    m_folder.clear();
    m_usersValue.reset();
}

QProcessEnvironment X11AuthorityCopy::programsEnvironment()
{
    UsersValue &users = usersValue();
    std::lock_guard<std::mutex> lock(users.mutex);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (users.copyNamed) {
        if (users.value)
            environment.insert(QStringLiteral("XAUTHORITY"), QString::fromLocal8Bit(*users.value));
        else
            environment.remove(QStringLiteral("XAUTHORITY"));
    }
    return environment;
}

void X11AuthorityCopy::removeLeftovers()
{
    const unsigned long long ownNamespace = pidNamespace();
    if (ownNamespace == 0)
        return;
    removeLeftoversIn(qgetenv("XDG_RUNTIME_DIR"), ownNamespace);
    removeLeftoversIn(QFile::encodeName(QDir::tempPath()), ownNamespace);
}
