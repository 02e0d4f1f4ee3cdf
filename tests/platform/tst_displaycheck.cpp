// Where the program points Qt before its window opens: a platform of the
// list that cannot open the window is passed over, so that Qt never tries a
// display that took the connection and stays mute; the list, the user's
// too, is otherwise followed as given. Where none can, one line says why.
// The program's own X connections keep off a display found mute. A platform
// counts only where its plugin is installed, which is read from the plugin
// files in the folders Qt looks in, and one built for another Qt does not
// count; the framebuffer platform only where its device opens. Qt gets the
// names of the list as the check read them. Where the only cause is a
// platform not installed, or the list names none, the line names those that
// are. The plugin folder a qt.conf names is read as Qt reads it, the
// variables its paths name too. The check presents the authorisation
// xcb_connect() would, from the file it would read.
#include <QtTest>

#include <QLibraryInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "platform/DisplayCheck.h"
#include "platform/PlatformPlugins.h"
#include "platform/hostinput/XkbKeyFinder.h"
#include "platform/x11/X11DisplayCheck.h"
#include "platform/x11/X11DisplayName.h"
#include "support/MuteListener.h"
#include "support/SocketFile.h"
#include "support/XvfbServer.h"

namespace {

// A Wayland compositor as far as the check asks: on its socket every
// connection's first request gets a byte back. Ended with the object.
class AnsweringSocket
{
public:
    AnsweringSocket() = default;
    ~AnsweringSocket()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR); // wakes the accept
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    AnsweringSocket(const AnsweringSocket &) = delete;
    AnsweringSocket &operator=(const AnsweringSocket &) = delete;

    bool listenAt(const QString &path)
    {
        const QByteArray file = QFile::encodeName(path);
        m_fd = SocketFile::listenAt(file);
        if (m_fd < 0)
            return false;
        m_path = file;
        const int fd = m_fd;
        m_thread = std::thread([fd] {
            for (;;) {
                const int client = ::accept(fd, nullptr, nullptr);
                if (client < 0)
                    return;
                char request[12];
                if (::recv(client, request, sizeof(request), MSG_WAITALL) > 0)
                    ::send(client, "x", 1, MSG_NOSIGNAL);
                ::close(client);
            }
        });
        return true;
    }

private:
    int m_fd = -1;
    QByteArray m_path;
    std::thread m_thread;
};

// A command line as main() gets it, which pointQtAt() may change.
class CommandLine
{
public:
    explicit CommandLine(const QByteArrayList &arguments) : m_arguments(arguments)
    {
        for (QByteArray &argument : m_arguments)
            m_argv.push_back(argument.data());
        m_argv.push_back(nullptr);
    }
    int argc() const { return int(m_argv.size()) - 1; }
    char **argv() { return m_argv.data(); }
    QByteArrayList now() const
    {
        QByteArrayList out;
        for (int i = 0; i < argc(); ++i)
            out << QByteArray(m_argv[size_t(i)]);
        return out;
    }

private:
    QByteArrayList m_arguments;
    std::vector<char *> m_argv;
};

const char *const kVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY"};

// An authority file's entry: a family and four fields, each told by its
// length (big-endian).
QByteArray authorityEntry(quint16 family, const QByteArray &address, const QByteArray &number,
                          const QByteArray &kind, const QByteArray &cookie)
{
    auto field = [](const QByteArray &data) {
        return QByteArray(1, char(data.size() >> 8)) + char(data.size() & 0xff) + data;
    };
    return QByteArray(1, char(family >> 8)) + char(family & 0xff) + field(address) + field(number) + field(kind)
           + field(cookie);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_DisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: the check finds no display mute before it.
    void keepsOffAMuteDisplay();
    void passesOverWhatCannotOpen_data();
    void passesOverWhatCannotOpen();
    void looksForPluginsWhereQtDoes();
    void readsWhichPlatformsAPluginServes_data();
    void readsWhichPlatformsAPluginServes();
    void readsAQtConfAsQtDoes_data();
    void readsAQtConfAsQtDoes();
    void presentsWhatXcbConnectWould_data();
    void presentsWhatXcbConnectWould();

private:
    QHash<QByteArray, QByteArray> m_saved;
};

void tst_DisplayCheck::init()
{
    for (const char *name : kVariables) {
        m_saved.insert(name, qgetenv(name));
        qunsetenv(name);
    }
}

void tst_DisplayCheck::cleanup()
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        if (it.value().isEmpty())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
}

void tst_DisplayCheck::passesOverWhatCannotOpen_data()
{
    // QT_QPA_PLATFORM, and -platform on the command line; empty: not given.
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("platformArgument");
    // The X display: "mute" takes the connection and never answers; empty:
    // DISPLAY is not set.
    QTest::addColumn<QString>("x");
    // The Wayland display: "answers", "mute"; empty: none there.
    QTest::addColumn<QString>("wayland");
    // What Qt is pointed at (QT_QPA_PLATFORM and the value of -platform);
    // empty: the list as it is.
    QTest::addColumn<QByteArray>("pointedAt");
    // What the line to the log or, where nothing opens, the failure says;
    // what it does not say, after a "!".
    QTest::addColumn<QStringList>("says");

    const QByteArray none;
    const QString muteX = QStringLiteral("cannot be opened: no X server answers there within 5 seconds");
    QTest::newRow("X mute, Wayland answers")
        << QByteArray("xcb;wayland") << none << "mute" << "answers" << QByteArray("wayland")
        << QStringList{QStringLiteral("Starting on wayland: the X display"), muteX};
    QTest::newRow("X mute, the rest kept as given")
        << QByteArray("xcb;wayland-egl;wayland:option") << none << "mute" << "answers"
        << QByteArray("wayland-egl;wayland:option") << QStringList{QStringLiteral("Starting on wayland-egl"), muteX};
    QTest::newRow("-platform, X mute") << none << QByteArray("xcb;wayland") << "mute" << "answers"
                                       << QByteArray("wayland") << QStringList{muteX};
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << QByteArray("wayland") << QByteArray("xcb;offscreen") << "mute" << "answers" << QByteArray("offscreen")
        << QStringList{QStringLiteral("Starting on offscreen"), muteX};
    QTest::newRow("no DISPLAY, Wayland answers")
        << QByteArray("xcb;wayland") << none << QString() << "answers" << QByteArray("wayland")
        << QStringList{QStringLiteral("Starting on wayland: DISPLAY is not set")};
    // The X display is not asked.
    QTest::newRow("Wayland first and answering") << QByteArray("wayland;xcb") << none << "mute" << "answers" << none
                                                 << QStringList();
    // DISPLAY is set: the advice is not to set it.
    QTest::newRow("the X platform alone, mute")
        << QByteArray("xcb") << none << "mute" << QString() << none
        << QStringList{QStringLiteral("Cannot start: no display to open its window on"), muteX,
                       QStringLiteral("Start it in a desktop session"), QStringLiteral("!set DISPLAY")};
    QTest::newRow("no DISPLAY, Wayland mute")
        << QByteArray("xcb;wayland") << none << QString() << "mute" << none
        << QStringList{QStringLiteral("Cannot start: no display to open its window on (DISPLAY is not set"),
                       QStringLiteral("set DISPLAY to the X display to use")};
    QTest::newRow("X and Wayland mute")
        << QByteArray("xcb;wayland") << none << "mute" << "mute" << none
        << QStringList{QStringLiteral("Cannot start"), muteX, QStringLiteral("no Wayland compositor answers on")};
    // Qt would abort on a platform whose plugin is not installed.
    const QString noPlugin = QStringLiteral("no platform plugin \"nosuchplugin\" is installed");
    QTest::newRow("X mute, then a plugin not installed")
        << QByteArray("xcb;nosuchplugin") << none << "mute" << "answers" << none
        << QStringList{QStringLiteral("Cannot start"), muteX, noPlugin};
    // With DISPLAY set, the advice is to name a platform that is there.
    QTest::newRow("a plugin not installed alone")
        << QByteArray("NoSuchPlugin") << none << "mute" << "answers" << none
        << QStringList{QStringLiteral("Cannot start"), QStringLiteral("\"nosuchplugin\" is installed"),
                       QStringLiteral(". The platforms installed here are "), QStringLiteral(", xcb"),
                       QStringLiteral("name one in QT_QPA_PLATFORM or -platform"),
                       QStringLiteral("!desktop session")};
    QTest::newRow("a plugin not installed, then Wayland")
        << QByteArray("nosuchplugin;wayland") << none << "mute" << "answers" << QByteArray("wayland")
        << QStringList{QStringLiteral("Starting on wayland"), noPlugin};
    QTest::newRow("-platform, a plugin not installed, then another platform")
        << QByteArray("wayland") << QByteArray("nosuchplugin:option;offscreen") << "mute" << "answers"
        << QByteArray("offscreen") << QStringList{QStringLiteral("Starting on offscreen"), noPlugin};
    // Qt takes a name as it is given, spaces and all: it gets the names as
    // the check read them.
    QTest::newRow("a space before the name") << QByteArray(" wayland") << none << "mute" << "answers"
                                             << QByteArray("wayland") << QStringList();
    QTest::newRow("spaces in the list, X mute")
        << QByteArray("xcb; wayland:option ") << none << "mute" << "answers" << QByteArray("wayland:option ")
        << QStringList{QStringLiteral("Starting on wayland: the X display"), muteX};
    QTest::newRow("spaces in the list, a plugin not installed")
        << QByteArray("nosuchplugin ; wayland") << none << "mute" << "answers" << QByteArray("wayland")
        << QStringList{QStringLiteral("Starting on wayland"), noPlugin};
    QTest::newRow("-platform with an empty name") << QByteArray("wayland") << QByteArray(";offscreen") << "mute"
                                                  << "answers" << QByteArray("offscreen") << QStringList();
    // Qt would look for a plugin of no name: the line says that the list
    // names none, and which are there.
    QTest::newRow("a list of a separator alone")
        << QByteArray(";") << none << "mute" << "answers" << none
        << QStringList{QStringLiteral("Cannot start: no display to open its window on (QT_QPA_PLATFORM names no"
                                      " platform: \";\")."),
                       QStringLiteral(" The platforms installed here are "), QStringLiteral("!desktop session")};
    QTest::newRow("-platform of a space alone")
        << QByteArray("wayland") << QByteArray(" ") << "mute" << "answers" << none
        << QStringList{QStringLiteral("Cannot start: no display to open its window on (-platform names no platform:"
                                      " \" \")."),
                       QStringLiteral("name one in QT_QPA_PLATFORM or -platform")};
    // The framebuffer platform opens its device as Qt would: without one Qt
    // would go on and abort at the first window.
    QTest::newRow("a framebuffer that is not there, then Wayland")
        << QByteArray("linuxfb:fb=/nonexistent/fb7;wayland") << none << "mute" << "answers" << QByteArray("wayland")
        << QStringList{QStringLiteral("Starting on wayland: linuxfb cannot open the framebuffer "
                                      "\"/nonexistent/fb7\": No such file or directory")};
    QTest::newRow("a framebuffer that is no framebuffer")
        << QByteArray("linuxfb:fb=/dev/null") << none << "mute" << "answers" << none
        << QStringList{QStringLiteral("Cannot start"),
                       QStringLiteral("linuxfb cannot open the framebuffer \"/dev/null\""),
                       QStringLiteral("Start it in a desktop session"), QStringLiteral("!platforms installed")};
}

void tst_DisplayCheck::passesOverWhatCannotOpen()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, platformArgument);
    QFETCH(QString, x);
    QFETCH(QString, wayland);
    QFETCH(QByteArray, pointedAt);
    QFETCH(QStringList, says);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    MuteListener muteX;
    MuteListener muteWayland;
    AnsweringSocket compositor;
    QString display;
    if (x == QLatin1String("mute")) {
        display = muteX.listenAsLocalXDisplay();
        QVERIFY2(!display.isEmpty(), "no free local X display");
        qputenv("DISPLAY", display.toLatin1());
    }
    const QString socket = runtime.filePath(QStringLiteral("wayland-check"));
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(socket));
    if (wayland == QLatin1String("answers"))
        QVERIFY(compositor.listenAt(socket));
    else if (wayland == QLatin1String("mute"))
        QVERIFY(muteWayland.listenAt(socket));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QByteArrayList arguments{"lumtar"};
    if (!platformArgument.isEmpty())
        arguments << "-style" << "fusion" << "-platform" << platformArgument;
    CommandLine line(arguments);

    DisplayCheck::Outcome outcome = DisplayCheck::check(line.argc(), line.argv());
    const bool opens = says.isEmpty() || !says.first().startsWith(QLatin1String("Cannot start"));
    const QString told = opens ? outcome.passedOver : outcome.failure;
    QCOMPARE(outcome.failure.isEmpty(), opens);
    QCOMPARE(outcome.platforms, pointedAt);
    QCOMPARE(told.isEmpty(), says.isEmpty());
    for (const QString &part : qAsConst(says)) {
        if (part.startsWith(QLatin1Char('!')))
            QVERIFY2(!told.contains(part.mid(1)), qPrintable(told));
        else
            QVERIFY2(told.contains(part), qPrintable(told));
    }
    if (!display.isEmpty() && says.join(QString()).contains(QLatin1String("X display")))
        QVERIFY2(told.contains(QLatin1Char('"') + display + QLatin1Char('"')), qPrintable(told));
    // The X display was asked only where it came first.
    const QByteArray given = platformArgument.isEmpty() ? platform : platformArgument;
    QCOMPARE(muteX.called(), x == QLatin1String("mute") && given.startsWith("xcb"));

    DisplayCheck::pointQtAt(outcome, line.argc(), line.argv());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), pointedAt.isEmpty() ? platform : pointedAt);
    QByteArrayList expected = arguments;
    if (!platformArgument.isEmpty() && !pointedAt.isEmpty())
        expected.last() = pointedAt;
    QCOMPARE(line.now(), expected);
}

void tst_DisplayCheck::looksForPluginsWhereQtDoes()
{
    const QByteArrayList variables{"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"};
    QHash<QByteArray, QByteArray> saved;
    for (const QByteArray &name : variables) {
        if (qEnvironmentVariableIsSet(name.constData()))
            saved.insert(name, qgetenv(name.constData()));
    }
    const auto restore = qScopeGuard([&] {
        for (const QByteArray &name : variables) {
            if (saved.contains(name))
                qputenv(name.constData(), saved.value(name));
            else
                qunsetenv(name.constData());
        }
    });
    const QString own = QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/platforms");
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    CommandLine plain({"lumtar"});
    QCOMPARE(PlatformPlugins::folders(plain.argc(), plain.argv()), (QStringList{own, beside}));
    QVERIFY(PlatformPlugins::installed({own}).contains("xcb"));

    qputenv("QT_PLUGIN_PATH", "/first:/second");
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", "/named");
    QCOMPARE(PlatformPlugins::folders(plain.argc(), plain.argv()),
             (QStringList{"/named", "/named/platforms", "/first/platforms", "/second/platforms", own, beside}));
    // The command line's folder wins over the variable's.
    CommandLine named({"lumtar", "-platformpluginpath", "/given", "-style", "fusion"});
    QCOMPARE(PlatformPlugins::folders(named.argc(), named.argv()).mid(0, 3),
             (QStringList{"/given", "/given/platforms", "/first/platforms"}));
}

void tst_DisplayCheck::readsWhichPlatformsAPluginServes_data()
{
    // A plugin folder holding a copy of one file (empty: nothing), the
    // platform asked for, and whether its plugin is installed there.
    QTest::addColumn<QString>("file");
    // The major version of Qt the copy says it was built for; 0: as it is.
    QTest::addColumn<int>("builtFor");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("installed");
    const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    const QString minimal = plugins + QStringLiteral("/platforms/libqminimal.so");
    QTest::newRow("a platform plugin") << minimal << 0 << QByteArray("minimal") << true;
    QTest::newRow("its name in another case") << minimal << 0 << QByteArray("Minimal") << true;
    QTest::newRow("a platform it does not serve") << minimal << 0 << QByteArray("xcb") << false;
    // Its file name is no platform's name.
    QTest::newRow("a plugin of several names")
        << plugins + QStringLiteral("/platforms/libqwayland-generic.so") << 0 << QByteArray("wayland") << true;
    QTest::newRow("a plugin of another kind")
        << plugins + QStringLiteral("/imageformats/libqgif.so") << 0 << QByteArray("gif") << false;
    QTest::newRow("a library that is no plugin")
        << QLibraryInfo::location(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt5Core.so.5") << 0
        << QByteArray("qt5core") << false;
    QTest::newRow("no file") << QString() << 0 << QByteArray("minimal") << false;
    // Qt loads none, as one found through QT_PLUGIN_PATH may be.
    QTest::newRow("a plugin built for another major version of Qt") << minimal << 6 << QByteArray("minimal") << false;
}

void tst_DisplayCheck::readsWhichPlatformsAPluginServes()
{
    QFETCH(QString, file);
    QFETCH(int, builtFor);
    QFETCH(QByteArray, platform);
    QFETCH(bool, installed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!file.isEmpty()) {
        if (!QFile::exists(file))
            QSKIP(qPrintable(file + QStringLiteral(" is not installed")));
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        if (builtFor != 0) {
            // The description: "QTMETADATA !", its format, then the major
            // and minor version of Qt.
            const int at = bytes.indexOf("QTMETADATA !");
            QVERIFY(at >= 0);
            QCOMPARE(int(bytes.at(at + 13)), QT_VERSION_MAJOR);
            bytes[at + 13] = char(builtFor);
        }
        QVERIFY(writeFile(folder.filePath(QFileInfo(file).fileName()), bytes));
    }
    QCOMPARE(PlatformPlugins::installed({folder.path()}).contains(platform.toLower()), installed);
}

void tst_DisplayCheck::readsAQtConfAsQtDoes_data()
{
    // A qt.conf beside a program in /program, the variables its paths name,
    // and the plugin folder Qt reads from it (as Qt 5.15 does).
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QStringList>("variables"); // "NAME=value"
    QTest::addColumn<QString>("folder");
    const QString own = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    QTest::newRow("Plugins") << QByteArray("[Paths]\nPlugins=lib/plugins\n") << QStringList() << "/program/lib/plugins";
    QTest::newRow("Prefix") << QByteArray("[Paths]\nPrefix=/qt\n") << QStringList() << "/qt/plugins";
    QTest::newRow("no group") << QByteArray() << QStringList() << "/program/plugins";
    QTest::newRow("other groups only") << QByteArray("[Platforms]\nWindowsArguments=dpiawareness=0\n")
                                       << QStringList() << own;
    QTest::newRow("a variable") << QByteArray("[Paths]\nPrefix=/qt\nPlugins=$(LUMTAR_CONF_A)/x\n")
                                << QStringList{"LUMTAR_CONF_A=a"} << "/qt/a/x";
    QTest::newRow("a variable not set") << QByteArray("[Paths]\nPrefix=/qt\nPlugins=x$()$(LUMTAR_CONF_NONE)y\n")
                                        << QStringList() << "/qt/xy";
    // Qt goes on after each value it put in.
    QTest::newRow("a variable naming itself")
        << QByteArray("[Paths]\nPrefix=/qt\nPlugins=x$(LUMTAR_CONF_SELF)y\n")
        << QStringList{"LUMTAR_CONF_SELF=$(LUMTAR_CONF_SELF)"} << "/qt/x$(LUMTAR_CONF_SELF)y";
    QTest::newRow("a variable opening another")
        << QByteArray("[Paths]\nPrefix=/qt\nPlugins=$(LUMTAR_CONF_OPEN)$(LUMTAR_CONF_A)\n")
        << QStringList{"LUMTAR_CONF_OPEN=$(", "LUMTAR_CONF_A=a"} << "/qt/$(a";
    QTest::newRow("one not closed") << QByteArray("[Paths]\nPrefix=/qt\nPlugins=a$(LUMTAR_CONF_A\n")
                                    << QStringList{"LUMTAR_CONF_A=a"} << "/qt/a$(LUMTAR_CONF_A";
    // Up to the first ")", across a line.
    QTest::newRow("a name of two lines") << QByteArray("[Paths]\nPrefix=/qt\nPlugins=\"x$(LUMTAR\\nCONF)y\"\n")
                                         << QStringList() << "/qt/xy";
}

void tst_DisplayCheck::readsAQtConfAsQtDoes()
{
    QFETCH(QByteArray, conf);
    QFETCH(QStringList, variables);
    QFETCH(QString, folder);
    QStringList names;
    const auto unset = qScopeGuard([&] {
        for (const QString &name : qAsConst(names))
            qunsetenv(name.toLatin1().constData());
    });
    for (const QString &variable : qAsConst(variables)) {
        names << variable.section(QLatin1Char('='), 0, 0);
        qputenv(names.last().toLatin1().constData(), variable.section(QLatin1Char('='), 1).toLocal8Bit());
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("qt.conf"));
    QVERIFY(writeFile(path, conf));
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(PlatformPlugins::pluginFolderIn(settings, QStringLiteral("/program")), folder);
}

// Once the check found the X display DISPLAY names mute, the program's own
// X connections (the keyboard map, typed keys, the input hook) do not wait
// on it: there is no X display for them, and they say why.
void tst_DisplayCheck::keepsOffAMuteDisplay()
{
    MuteListener mute;
    const QString display = mute.listenAsLocalXDisplay();
    QVERIFY2(!display.isEmpty(), "no free local X display");
    qputenv("DISPLAY", display.toLatin1());
    QCOMPARE(X11DisplayName::current(), display.toLatin1());

    const X11DisplayCheck::Result result = X11DisplayCheck::open(display.toLatin1(), 100);
    QVERIFY(result.mute);
    QVERIFY(X11DisplayCheck::foundMute(display.toLatin1()));
    QCOMPARE(X11DisplayName::current(), QByteArray());
    const QString why = QStringLiteral("no X server answered on \"%1\" at start").arg(display);
    QCOMPARE(X11DisplayName::whyNone(), why);
    QString error;
    QVERIFY(!XkbKeyFinder::fromDisplay(&error));
    QCOMPARE(error, QStringLiteral("no X display (%1)").arg(why));
}

void tst_DisplayCheck::presentsWhatXcbConnectWould_data()
{
    // Where the entries are: "XAUTHORITY" (the file it names), "home"
    // (.Xauthority in HOME, XAUTHORITY unset), "XAUTHORITY first"
    // (XAUTHORITY names a file of no entries, the home's holds them).
    QTest::addColumn<QString>("where");
    // Each "family host number kind cookie": family local or wild, host this
    // or other, number this, next or -, kind cookie (MIT-MAGIC-COOKIE-1) or
    // other, cookie right or wrong.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("opens");

    const QString xa = QStringLiteral("XAUTHORITY");
    const QString home = QStringLiteral("home");
    QTest::newRow("XAUTHORITY, any display") << xa << QStringList{"wild other - cookie right"} << true;
    QTest::newRow("the home's file, this host's display") << home << QStringList{"local this this cookie right"}
                                                           << true;
    QTest::newRow("XAUTHORITY wins over the home's file")
        << QStringLiteral("XAUTHORITY first") << QStringList{"local this this cookie right"} << false;
    QTest::newRow("no entry") << xa << QStringList() << false;
    QTest::newRow("the display's number, not the next one's")
        << home << QStringList{"local this next cookie right", "local this this cookie wrong"} << false;
    QTest::newRow("the display's number after the next one's")
        << home << QStringList{"local this next cookie wrong", "local this this cookie right"} << true;
    QTest::newRow("an entry of no number serves every display") << xa << QStringList{"local this - cookie right"}
                                                                << true;
    QTest::newRow("another host's entry") << xa << QStringList{"local other this cookie right"} << false;
    QTest::newRow("the first matching entry of a kind")
        << xa << QStringList{"wild other - cookie wrong", "local this this cookie right"} << false;
    QTest::newRow("a kind the X libraries do not know is passed over")
        << xa << QStringList{"local this this other right", "local this this cookie right"} << true;
}

void tst_DisplayCheck::presentsWhatXcbConnectWould()
{
    QFETCH(QString, where);
    QFETCH(QStringList, entries);
    QFETCH(bool, opens);

    if (!XvfbServer::available())
        QSKIP("Xvfb is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    XvfbServer server;
    const QString serverFile = dir.filePath(QStringLiteral("server-authority"));
    server.setAuthorityFile(serverFile);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QFile written(serverFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The server's file ends with its 16-byte cookie.
    const QByteArray cookie = written.readAll().right(16);
    QCOMPARE(cookie.size(), 16);
    const QByteArray display = server.displayName().toLatin1();
    const QByteArray number = display.mid(1);

    char host[256] = {};
    QCOMPARE(::gethostname(host, sizeof(host) - 1), 0);
    QByteArray file;
    for (const QString &entry : qAsConst(entries)) {
        const QStringList part = entry.split(QLatin1Char(' '));
        QCOMPARE(part.size(), 5);
        const quint16 family = part[0] == QLatin1String("wild") ? 0xffff : 256;
        const QByteArray address = part[1] == QLatin1String("this") ? QByteArray(host) : QByteArray("elsewhere");
        const QByteArray entryNumber = part[2] == QLatin1String("this")   ? number
                                       : part[2] == QLatin1String("next") ? QByteArray::number(number.toInt() + 1)
                                                                          : QByteArray();
        const QByteArray kind = part[3] == QLatin1String("cookie") ? QByteArray("MIT-MAGIC-COOKIE-1")
                                                                   : QByteArray("OTHER-COOKIE-1");
        QByteArray data = cookie;
        if (part[4] == QLatin1String("wrong"))
            data[0] = char(data[0] ^ 1);
        file += authorityEntry(family, address, entryNumber, kind, data);
    }
    const QString homeFolder = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(homeFolder));
    if (where == QLatin1String("XAUTHORITY")) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("authority")), file));
        qputenv("XAUTHORITY", QFile::encodeName(dir.filePath(QStringLiteral("authority"))));
    } else {
        QVERIFY(writeFile(homeFolder + QStringLiteral("/.Xauthority"), file));
    }
    if (where == QLatin1String("XAUTHORITY first")) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("authority")), QByteArray()));
        qputenv("XAUTHORITY", QFile::encodeName(dir.filePath(QStringLiteral("authority"))));
    }
    const QByteArray savedHome = qgetenv("HOME");
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", savedHome); });
    qputenv("HOME", QFile::encodeName(homeFolder));

    // libxcb itself, on this thread, agrees with the row.
    xcb_connection_t *own = xcb_connect(display.constData(), nullptr);
    const bool ownOpened = xcb_connection_has_error(own) == 0;
    xcb_disconnect(own);
    QCOMPARE(ownOpened, opens);

    X11DisplayCheck::Result result = X11DisplayCheck::open(display);
    QVERIFY(!result.mute);
    QCOMPARE(result.opened, opens);
    QCOMPARE(result.connection.isOpen(), opens);
    // A refusing server says why.
    QCOMPARE(result.refusal.isEmpty(), opens);
}

QTEST_GUILESS_MAIN(tst_DisplayCheck)
#include "tst_displaycheck.moc"
