// The X authority file as the display check reads it: once, whole, and no
// further than an authority file goes. The entry it presents is the one
// xcb_connect() picks from the same bytes. A file that gives its bytes only
// once (a pipe, as XAUTHORITY=<(command) makes, or one written once) is
// handed on as the check read it: XAUTHORITY names a private copy while the
// check's result is kept, and a connection made then, as Qt's is, opens the
// display; the copy goes with the result. A file that never ends (/dev/zero)
// is no authority file: the check says so at once, without reading it for
// good, and the program's own connections keep off that display.
#include <QtTest>

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "platform/x11/X11Authority.h"
#include "platform/x11/X11DisplayCheck.h"
#include "platform/x11/X11DisplayName.h"
#include "support/EventWait.h"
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

} // namespace

class tst_X11Authority : public QObject
{
    Q_OBJECT

private slots:
    void picksAsXcbConnectDoes_data();
    void picksAsXcbConnectDoes();
    void readsNoFurtherThanAnAuthorityFileGoes();
    void handsOnAFileReadOnce_data();
    void handsOnAFileReadOnce();
    void endlessFileIsNoAuthorityFile();
};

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

// The read ends past the most an authority file holds, and nothing it read
// is kept; a file of that size is read whole.
void tst_X11Authority::readsNoFurtherThanAnAuthorityFileGoes()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    X11Authority::Contents endless = X11Authority::read("/dev/zero", deadline);
    QCOMPARE(endless.status, X11Authority::Contents::TooLarge);
    QVERIFY(endless.bytes.isEmpty());
    QVERIFY(!endless.readableAgain);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString largest = dir.filePath(QStringLiteral("largest"));
    QVERIFY(writeFile(largest, QByteArray(X11Authority::kMostBytes, 'a')));
    const X11Authority::Contents whole = X11Authority::read(QFile::encodeName(largest), deadline);
    QCOMPARE(whole.status, X11Authority::Contents::Read);
    QCOMPARE(whole.bytes.size(), X11Authority::kMostBytes);
    QVERIFY(whole.readableAgain);
    QVERIFY(writeFile(largest, QByteArray(X11Authority::kMostBytes + 1, 'a')));
    QCOMPARE(X11Authority::read(QFile::encodeName(largest), deadline).status, X11Authority::Contents::TooLarge);
    // Not there: nothing to read, as for the X libraries.
    const X11Authority::Contents missing = X11Authority::read(QFile::encodeName(dir.filePath("none")), deadline);
    QCOMPARE(missing.status, X11Authority::Contents::Read);
    QVERIFY(missing.bytes.isEmpty());
}

void tst_X11Authority::handsOnAFileReadOnce_data()
{
    // What XAUTHORITY names: "file" the server's authority file itself,
    // "pipe" a pipe the file was written to and closed (as <(cat file)),
    // "fifo" a named pipe the file is written to once.
    QTest::addColumn<QString>("kind");
    QTest::newRow("a regular file") << "file";
    QTest::newRow("a pipe written once, as <(cat file)") << "pipe";
    QTest::newRow("a named pipe written once") << "fifo";
}

void tst_X11Authority::handsOnAFileReadOnce()
{
    QFETCH(QString, kind);
    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    SavedAuthority savedAuthority;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString serverFile = dir.filePath(QStringLiteral("server-authority"));
    XvfbServer server(QSize(320, 200));
    server.setAuthorityFile(serverFile);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QByteArray display = server.displayName().toLatin1();
    QFile written(serverFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(!bytes.isEmpty());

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

QTEST_GUILESS_MAIN(tst_X11Authority)
#include "tst_x11authority.moc"
