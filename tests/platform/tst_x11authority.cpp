// The X authority file as the display check reads it: once, whole, a
// regular file to its end and anything else no further than an authority
// file goes. The entry it presents is the one xcb_connect() picks from the
// same bytes. A file that gives its bytes only
// once (a pipe, as XAUTHORITY=<(command) makes, or one written once) is
// handed on as the check read it: XAUTHORITY names a private copy while the
// check's result is kept, and a connection made then, as Qt's is, opens the
// display; the copy goes with the result, and goes to the temporary folder
// where XDG_RUNTIME_DIR has no room. Programs the program starts get the
// user's XAUTHORITY, and a copy a killed program left goes at a later check.
// A file that never ends (/dev/zero) is no authority file: the check says so
// at once, without reading it for good, and the program's own connections
// keep off that display.
#include <QtTest>

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "platform/KeyboardProperties.h"
#include "platform/hostinput/HostInput.h"
#include "platform/x11/X11Authority.h"
#include "platform/x11/X11AuthorityCopy.h"
#include "platform/x11/X11DisplayCheck.h"
#include "platform/x11/X11DisplayName.h"
#include "support/EventWait.h"
#include "support/FullDisk.h"
#include "support/XvfbServer.h"

namespace {

// An authority file's entry: a family and four fields, each told by its
// length (big-endian).
QByteArray authorityEntry(quint16 family, const QByteArray &address, const QByteArray &number,
                          const QByteArray &kind, const QByteArray &data)
{
    auto field = [](const QByteArray &bytes) {
        return QByteArray(1, char(bytes.size() >> 8)) + char(bytes.size() & 0xff) + bytes;
    };
    return QByteArray(1, char(family >> 8)) + char(family & 0xff) + field(address) + field(number) + field(kind)
           + field(data);
}

const QByteArray kCookie("MIT-MAGIC-COOKIE-1");
const QByteArray kXdm("XDM-AUTHORIZATION-1");
constexpr quint16 kLocal = 256;
constexpr quint16 kWild = 0xffff;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// XAUTHORITY as the test found it, given back with the object.
class SavedAuthority
{
public:
    SavedAuthority() : m_was(qEnvironmentVariableIsSet("XAUTHORITY")), m_value(qgetenv("XAUTHORITY")) {}
    ~SavedAuthority()
    {
        if (m_was)
            qputenv("XAUTHORITY", m_value);
        else
            qunsetenv("XAUTHORITY");
    }
    SavedAuthority(const SavedAuthority &) = delete;
    SavedAuthority &operator=(const SavedAuthority &) = delete;

private:
    bool m_was;
    QByteArray m_value;
};

// Whether an X connection opened now, as Qt's opens (it reads the file
// XAUTHORITY names), is let in. Made in a thread of its own: a pipe written
// once would keep it waiting for a writer, which unblock() then is.
bool connectsAsQtWould(const QByteArray &display, const std::function<void()> &unblock)
{
    struct Outcome
    {
        std::atomic<bool> done{false};
        std::atomic<bool> opened{false};
    };
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, display] {
        xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
        outcome->opened = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        outcome->done = true;
    }).detach();
    const bool done = EventWait::until([&] { return outcome->done.load(); }, "Qt's connection is opened or refused",
                                       LUMTAR_EVENT_WAIT_HERE);
    if (!done) {
        unblock();
        EventWait::until([&] { return outcome->done.load(); }, "the connection gives up once unblocked",
                         LUMTAR_EVENT_WAIT_HERE);
        return false;
    }
    return outcome->opened;
}

// Starts `server` with its authority file at `file`: the entries the server
// wrote there, empty (with a warning) where it did not start.
QByteArray startWithAuthority(XvfbServer &server, const QString &file)
{
    server.setAuthorityFile(file);
    QString error;
    if (!server.start(&error)) {
        qWarning("%s", qPrintable(error));
        return QByteArray();
    }
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

} // namespace

class tst_X11Authority : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picksAsXcbConnectDoes_data();
    void picksAsXcbConnectDoes();
    void readsNoFurtherThanAnAuthorityFileGoes_data();
    void readsNoFurtherThanAnAuthorityFileGoes();
    void opensWithALargeAuthorityFile_data();
    void opensWithALargeAuthorityFile();
    void handsOnAFileReadOnce_data();
    void handsOnAFileReadOnce();
    void endlessFileIsNoAuthorityFile();
    void startedProgramsGetTheUsersAuthority_data();
    void startedProgramsGetTheUsersAuthority();
    void removesCopiesLeftByKilledPrograms();
};

void tst_X11Authority::initTestCase()
{
    // A named pipe's writer learns of its reader's end by EPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

void tst_X11Authority::picksAsXcbConnectDoes_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("contents");
    // Whether xcb_connect()'s choice is known here, and the data presented.
    QTest::addColumn<bool>("known");
    QTest::addColumn<QByteArray>("data");

    const QByteArray host("thishost");
    const QByteArray entry = authorityEntry(kLocal, host, "3", kCookie, "right");
    QTest::newRow("this host's display") << QByteArray(":3") << entry << true << QByteArray("right");
    QTest::newRow("through its socket's name") << QByteArray("unix:3.0") << entry << true << QByteArray("right");
    QTest::newRow("another display") << QByteArray(":4") << entry << true << QByteArray();
    QTest::newRow("an entry that ends past the file ends it")
        << QByteArray(":3") << entry.left(entry.size() - 1) << true << QByteArray();
    QTest::newRow("the entries before one cut short count")
        << QByteArray(":3") << entry + authorityEntry(kWild, "", "", kCookie, "later").left(9) << true
        << QByteArray("right");
    QTest::newRow("the first matching cookie") << QByteArray(":3")
                                               << authorityEntry(kWild, "", "", kCookie, "wild") + entry << true
                                               << QByteArray("wild");
    QTest::newRow("a cookie of no bytes is none") << QByteArray(":3") << authorityEntry(kLocal, host, "3", kCookie, "")
                                                  << true << QByteArray();
    // Built from the connection itself: only xcb_connect() can tell.
    QTest::newRow("an XDM entry wins over a cookie")
        << QByteArray(":3") << entry + authorityEntry(kLocal, host, "3", kXdm, "xdm") << false << QByteArray();
    QTest::newRow("a display over TCP") << QByteArray("otherhost:3") << entry << false << QByteArray();
    QTest::newRow("no display") << QByteArray("nonsense") << entry << false << QByteArray();
}

void tst_X11Authority::picksAsXcbConnectDoes()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, contents);
    QFETCH(bool, known);
    QFETCH(QByteArray, data);
    const X11Authority::Presented presented =
        X11Authority::presented(display, contents, std::optional<QByteArray>("thishost"));
    QCOMPARE(presented.known, known);
    QCOMPARE(presented.data, data);
    QCOMPARE(presented.name, data.isEmpty() ? QByteArray() : kCookie);
    // Without this host's name libxcb presents nothing to a local display.
    const X11Authority::Presented nameless = X11Authority::presented(display, contents, std::nullopt);
    QVERIFY(nameless.data.isEmpty());
}

// What is not a regular file is read no further than an authority file
// goes, and nothing it read is kept: it may never end. A regular file is
// read to its end, whatever its size.
void tst_X11Authority::readsNoFurtherThanAnAuthorityFileGoes_data()
{
    // "zero" /dev/zero, "fifo" a named pipe whose writer never stops,
    // "regular" a regular file of size bytes, "none" no file.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("readableAgain");
    const int read = X11Authority::Contents::Read;
    const int tooLarge = X11Authority::Contents::TooLarge;
    QTest::newRow("/dev/zero") << "zero" << 0 << tooLarge << false;
    QTest::newRow("a named pipe that never ends") << "fifo" << 0 << tooLarge << false;
    QTest::newRow("a regular file of 1 MiB") << "regular" << X11Authority::kMostBytes << read << true;
    QTest::newRow("a regular file a byte past 1 MiB") << "regular" << X11Authority::kMostBytes + 1 << read << true;
    QTest::newRow("a regular file of 8 MiB") << "regular" << 8 * X11Authority::kMostBytes << read << true;
    // Nothing to read, as for the X libraries.
    QTest::newRow("no file") << "none" << 0 << read << true;
}

void tst_X11Authority::readsNoFurtherThanAnAuthorityFileGoes()
{
    QFETCH(QString, kind);
    QFETCH(int, size);
    QFETCH(int, status);
    QFETCH(bool, readableAgain);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("authority")));
    std::atomic<bool> stop{false};
    std::thread writer;
    const auto joinWriter = qScopeGuard([&] {
        stop = true;
        if (kind == QLatin1String("fifo")) {
            // A writer still waiting for its reader gets one.
            const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer.joinable())
                writer.join();
            if (fd >= 0)
                ::close(fd);
        }
    });
    if (kind == QLatin1String("zero")) {
        file = "/dev/zero";
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        writer = std::thread([file, &stop] {
            const int fd = ::open(file.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            const QByteArray block(4096, 'a');
            // Ends when the reader has gone (EPIPE, SIGPIPE ignored).
            while (!stop && ::write(fd, block.constData(), size_t(block.size())) > 0) {
            }
            ::close(fd);
        });
    } else if (kind == QLatin1String("regular")) {
        QVERIFY(writeFile(QFile::decodeName(file), QByteArray(size, 'a')));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EventWait::kLimitMs);
    const X11Authority::Contents contents = X11Authority::read(file, deadline);
    QCOMPARE(int(contents.status), status);
    QCOMPARE(contents.readableAgain, readableAgain);
    QCOMPARE(contents.bytes.size(), status == X11Authority::Contents::Read ? size : 0);
    if (kind == QLatin1String("regular"))
        QCOMPARE(contents.bytes, QByteArray(size, 'a'));
}

// A regular authority file past 1 MiB, of many hosts' entries, with the
// display's cookie first or last: X accepts it, and so does the check.
void tst_X11Authority::opensWithALargeAuthorityFile_data()
{
    QTest::addColumn<bool>("cookieFirst");
    QTest::newRow("its cookie first, 25000 other hosts' entries after it") << true;
    QTest::newRow("25000 other hosts' entries, its cookie last") << false;
}

void tst_X11Authority::opensWithALargeAuthorityFile()
{
    QFETCH(bool, cookieFirst);
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    SavedAuthority savedAuthority;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString serverFile = dir.filePath(QStringLiteral("server-authority"));
    XvfbServer server(QSize(320, 200));
    const QByteArray own = startWithAuthority(server, serverFile);
    QVERIFY(!own.isEmpty());
    const QByteArray display = server.displayName().toLatin1();
    QByteArray others;
    for (int i = 0; i < 25000; ++i)
        others += authorityEntry(kLocal, "otherhost" + QByteArray::number(i), display.mid(1), kCookie,
                                 QByteArray(16, char('a' + i % 26)));
    const QByteArray bytes = cookieFirst ? own + others : others + own;
    QVERIFY(bytes.size() > 1250000);
    const QString file = dir.filePath(QStringLiteral("authority"));
    QVERIFY(writeFile(file, bytes));
    qputenv("XAUTHORITY", QFile::encodeName(file));
    // libxcb itself lets it in.
    xcb_connection_t *ownConnection = xcb_connect(display.constData(), nullptr);
    const bool xcbOpened = xcb_connection_has_error(ownConnection) == 0;
    xcb_disconnect(ownConnection);
    QVERIFY(xcbOpened);

    // What is asked here is the file's size, not the start's time: a
    // sanitizer build on a loaded machine may take more than the start's
    // 5 s to read and pick from 25,000 entries, so the check gets the
    // shared limit.
    X11DisplayCheck::Result result = X11DisplayCheck::open(display, EventWait::limitMs());
    QVERIFY(!result.authorityTooLarge);
    QVERIFY(!result.authorityUnread);
    QVERIFY(!result.mute);
    QVERIFY2(result.opened, qPrintable(result.refusal));
    QVERIFY(!result.authorityCopy.isMade());
    QVERIFY(!X11DisplayCheck::foundMute(display));
}

void tst_X11Authority::handsOnAFileReadOnce_data()
{
    // What XAUTHORITY names: "file" the server's authority file itself,
    // "pipe" a pipe the file was written to and closed (as <(cat file)),
    // "fifo" a named pipe the file is written to once.
    QTest::addColumn<QString>("kind");
    // Whether XDG_RUNTIME_DIR has no room left: the copy goes to the
    // temporary folder.
    QTest::addColumn<bool>("runtimeFull");
    QTest::newRow("a regular file") << "file" << false;
    QTest::newRow("a pipe written once, as <(cat file)") << "pipe" << false;
    QTest::newRow("a named pipe written once") << "fifo" << false;
    QTest::newRow("a named pipe written once, XDG_RUNTIME_DIR full") << "fifo" << true;
}

void tst_X11Authority::handsOnAFileReadOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, runtimeFull);
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    SavedAuthority savedAuthority;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    std::unique_ptr<FullDisk> full;
    if (runtimeFull) {
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        full = std::make_unique<FullDisk>(runtime);
        // Elsewhere every write of file data fails, in any folder.
        if (!full->isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system over the runtime folder: ") + full->error()));
    }
    const QString serverFile = dir.filePath(QStringLiteral("server-authority"));
    XvfbServer server(QSize(320, 200));
    QByteArray bytes = startWithAuthority(server, serverFile);
    QVERIFY(!bytes.isEmpty());
    const QByteArray display = server.displayName().toLatin1();
    // More than the page the full folder has left.
    for (int i = 0; runtimeFull && bytes.size() < 3 * 4096; ++i)
        bytes += authorityEntry(kLocal, "otherhost" + QByteArray::number(i), "0", kCookie, QByteArray(16, 'o'));

    QByteArray named = QFile::encodeName(serverFile);
    int pipeEnds[2] = {-1, -1};
    const auto closePipe = qScopeGuard([&] {
        for (int end : pipeEnds) {
            if (end >= 0)
                ::close(end);
        }
    });
    std::thread writer;
    const auto joinWriter = qScopeGuard([&] {
        if (writer.joinable())
            writer.join();
    });
    // A reader held open by a named pipe with no writer left gets one that
    // writes nothing.
    std::function<void()> unblock = [] {};
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::pipe2(pipeEnds, O_CLOEXEC), 0);
        QVERIFY(size_t(bytes.size()) <= PIPE_BUF);
        QCOMPARE(::write(pipeEnds[1], bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(pipeEnds[1]);
        pipeEnds[1] = -1;
        named = "/proc/self/fd/" + QByteArray::number(pipeEnds[0]);
    } else if (kind == QLatin1String("fifo")) {
        named = QFile::encodeName(dir.filePath(QStringLiteral("authority-fifo")));
        QCOMPARE(::mkfifo(named.constData(), 0600), 0);
        writer = std::thread([named, bytes] {
            const int fd = ::open(named.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            const ssize_t put = ::write(fd, bytes.constData(), size_t(bytes.size()));
            Q_UNUSED(put);
            ::close(fd);
        });
        unblock = [named] {
            const int fd = ::open(named.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        };
    }
    qputenv("XAUTHORITY", named);

    QByteArray copyPath;
    {
        X11DisplayCheck::Result result = X11DisplayCheck::open(display);
        QVERIFY(!result.mute);
        QVERIFY2(result.opened, qPrintable(result.refusal));
        QCOMPARE(result.authorityFile, named);
        const bool once = kind != QLatin1String("file");
        QCOMPARE(result.authorityCopy.isMade(), once);
        if (once) {
            copyPath = result.authorityCopy.path();
            const QString parent = runtimeFull ? QDir::tempPath() : QString();
            QVERIFY2(!runtimeFull || copyPath.startsWith(QFile::encodeName(parent) + "/lumtar-authority-"),
                     copyPath.constData());
            QCOMPARE(qgetenv("XAUTHORITY"), copyPath);
            QFile copy(QFile::decodeName(copyPath));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), bytes);
            struct stat status {};
            QCOMPARE(::lstat(copyPath.constData(), &status), 0);
            QVERIFY(S_ISREG(status.st_mode));
            QCOMPARE(int(status.st_mode & 07777), 0600);
            const QByteArray folder = QFileInfo(QFile::decodeName(copyPath)).path().toLocal8Bit();
            QCOMPARE(::lstat(folder.constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 07777), 0700);
        } else {
            QCOMPARE(qgetenv("XAUTHORITY"), named);
        }
        // Qt's own connection, made while the check's result is kept.
        QVERIFY(connectsAsQtWould(display, unblock));
        result.connection.close();
    }
    // The copy went with the result, and XAUTHORITY is the user's again.
    QCOMPARE(qgetenv("XAUTHORITY"), named);
    if (!copyPath.isEmpty()) {
        QVERIFY(!QFile::exists(QFile::decodeName(copyPath)));
        QVERIFY(!QFileInfo::exists(QFileInfo(QFile::decodeName(copyPath)).path()));
    }
}

// /dev/zero as the authority file: the check says at once that it is none,
// opens nothing, and the program's own connections keep off the display,
// saying why.
void tst_X11Authority::endlessFileIsNoAuthorityFile()
{
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    SavedAuthority savedAuthority;
    XvfbServer server(QSize(320, 200));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QByteArray display = server.displayName().toLatin1();
    qputenv("XAUTHORITY", "/dev/zero");

    const X11DisplayCheck::Result result = X11DisplayCheck::open(display);
    QVERIFY(result.authorityTooLarge);
    QVERIFY(!result.authorityUnread);
    QVERIFY(!result.mute);
    QVERIFY(!result.opened);
    QVERIFY(!result.authorityCopy.isMade());
    QCOMPARE(qgetenv("XAUTHORITY"), QByteArray("/dev/zero"));
    QVERIFY(X11DisplayCheck::foundMute(display));
    QCOMPARE(X11DisplayName::current(), QByteArray());
    QVERIFY2(X11DisplayName::whyNone().contains(QLatin1String("\"/dev/zero\"")), qPrintable(X11DisplayName::whyNone()));
}

// A program the program starts (a program a key is bound to, a document
// opened with the desktop's handler, the keyboard settings) gets XAUTHORITY
// as the user had it, not the private copy, which goes when the program
// ends while the started one may go on.
void tst_X11Authority::startedProgramsGetTheUsersAuthority_data()
{
    // "program" a program file a key is bound to, "document" a document
    // opened with the desktop's handler (xdg-open), "settings" the
    // keyboard settings program.
    QTest::addColumn<QString>("how");
    // XAUTHORITY as the user had it; empty: not set.
    QTest::addColumn<QByteArray>("users");
    for (const char *how : {"program", "document", "settings"}) {
        QTest::addRow("%s, XAUTHORITY set", how) << QString::fromLatin1(how) << QByteArray("/dev/fd/63");
        QTest::addRow("%s, XAUTHORITY not set", how) << QString::fromLatin1(how) << QByteArray();
    }
}

void tst_X11Authority::startedProgramsGetTheUsersAuthority()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, users);
    SavedAuthority savedAuthority;
    const QByteArray savedPath = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", savedPath); });
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writes what it got as XAUTHORITY ("unset": none) and its arguments.
    const QString marker = dir.filePath(QStringLiteral("marker"));
    const QByteArray script = "#!/bin/sh\nif [ -n \"${XAUTHORITY+set}\" ]; then v=\"$XAUTHORITY\"; else v=unset; fi\n"
                              "printf '%s\\n' \"$v\" \"$@\" > '"
        + QFile::encodeName(marker) + ".tmp'\nmv '" + QFile::encodeName(marker) + ".tmp' '" + QFile::encodeName(marker)
        + "'\n";
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString program = bin + QLatin1Char('/')
        + (how == QLatin1String("document")   ? QStringLiteral("xdg-open")
           : how == QLatin1String("settings") ? QStringLiteral("xfce4-keyboard-settings")
                                               : QStringLiteral("bound-program"));
    QVERIFY(writeFile(program, script));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString document = dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(document, "notes"));
    qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");

    if (users.isEmpty())
        qunsetenv("XAUTHORITY");
    else
        qputenv("XAUTHORITY", users);
    QString error;
    X11AuthorityCopy copy = X11AuthorityCopy::make(authorityEntry(kWild, "", "", kCookie, "cookie"), &error);
    QVERIFY2(copy.isMade(), qPrintable(error));
    QCOMPARE(qgetenv("XAUTHORITY"), copy.path());

    if (how == QLatin1String("program")) {
        QVERIFY(HostInput::systemInput()->launch(program));
    } else if (how == QLatin1String("document")) {
        QVERIFY(HostInput::systemInput()->launch(document));
    } else {
        const KeyboardProperties::Command settings = KeyboardProperties::find(QStringLiteral("XFCE"),
                                                                              QFile::decodeName(qgetenv("PATH")));
        QCOMPARE(settings.program, program);
        QVERIFY(KeyboardProperties::open(settings));
    }
    LUMTAR_TRY_VERIFY(QFile::exists(marker));
    QFile got(marker);
    QVERIFY(got.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = got.readAll().split('\n');
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), users.isEmpty() ? QByteArray("unset") : users);
    if (how == QLatin1String("document"))
        QCOMPARE(lines.value(1), QUrl::fromLocalFile(document).toEncoded());
    // The program keeps its copy meanwhile.
    QCOMPARE(qgetenv("XAUTHORITY"), copy.path());
}

// A copy a killed program left (its folder named by a process that is no
// more) goes at the next check; the copy of a program still running, the
// folder of another user's, a link, a folder holding other files and
// folders named otherwise stay.
void tst_X11Authority::removesCopiesLeftByKilledPrograms()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    SavedAuthority savedAuthority;

    // A program that made its copy and was killed.
    QProcess killed;
    killed.setProgram(QCoreApplication::applicationFilePath());
    killed.setArguments({QStringLiteral("-makecopyandwait")});
    killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    killed.start();
    QVERIFY(killed.waitForStarted());
    LUMTAR_TRY_VERIFY(killed.canReadLine());
    const QString leftCopy = QString::fromLocal8Bit(killed.readLine().trimmed());
    QVERIFY2(leftCopy.startsWith(runtime.path() + QStringLiteral("/lumtar-authority-")), qPrintable(leftCopy));
    QVERIFY(QFile::exists(leftCopy));
    killed.kill();
    QVERIFY(killed.waitForFinished());
    QVERIFY(QFile::exists(leftCopy));
    const QString leftFolder = QFileInfo(leftCopy).path();

    // This program's own copy, alive.
    QString error;
    X11AuthorityCopy own = X11AuthorityCopy::make("bytes", &error);
    QVERIFY2(own.isMade(), qPrintable(error));
    // Named as a dead program's, but holding another file too; a link to
    // such a folder; a folder named otherwise.
    const QString leftName = QFileInfo(leftFolder).fileName();
    const QString crowded = runtime.filePath(leftName.left(leftName.size() - 6) + QStringLiteral("AAAAAA"));
    QVERIFY(QDir().mkdir(crowded));
    QVERIFY(writeFile(crowded + QStringLiteral("/Xauthority"), "x"));
    QVERIFY(writeFile(crowded + QStringLiteral("/other"), "x"));
    const QString elsewhere = runtime.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(writeFile(elsewhere + QStringLiteral("/Xauthority"), "x"));
    const QString link = runtime.filePath(leftName.left(leftName.size() - 6) + QStringLiteral("BBBBBB"));
    QVERIFY(QFile::link(elsewhere, link));
    const QString otherName = runtime.filePath(QStringLiteral("lumtar-authority-XYZ123"));
    QVERIFY(QDir().mkdir(otherName));

    X11AuthorityCopy::removeLeftovers();
    QVERIFY(!QFileInfo::exists(leftCopy));
    QVERIFY(!QFileInfo::exists(leftFolder));
    QVERIFY(QFile::exists(QFile::decodeName(own.path())));
    QVERIFY(QFile::exists(crowded + QStringLiteral("/other")));
    QVERIFY(QFile::exists(crowded + QStringLiteral("/Xauthority")));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFile::exists(elsewhere + QStringLiteral("/Xauthority")));
    QVERIFY(QFileInfo(otherName).isDir());
}

// Started with -makecopyandwait: makes a copy, says where, and waits to be
// killed.
int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "-makecopyandwait") == 0) {
        QString error;
        X11AuthorityCopy copy = X11AuthorityCopy::make("bytes", &error);
        if (!copy.isMade())
            return 1;
        std::printf("%s\n", copy.path().constData());
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    QCoreApplication app(argc, argv);
    tst_X11Authority test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x11authority.moc"
