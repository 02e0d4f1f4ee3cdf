// The user settings file through its class: every value of the stored types
// written and read back equal by a new object on the same file, types the
// file does not keep refused, files of earlier versions read as they were
// meant, a file with lines that name no key read but never written over,
// and a file that cannot be read whole (too large, no access, a pipe) or is
// not the program's text (UTF-16) neither read nor written over; the lock
// beside it never waited for past a moment.
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QSize>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <memory>

#include "core/UserSettings.h"
#include "support/HangBreaker.h"
#include "support/LogCapture.h"
#include "support/ProcessWait.h"
#include "support/NoAccessOverride.h"

Q_DECLARE_METATYPE(QSettings::SettingsMap)

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// Settings of other programs, grown by hand, of about bytes.
QByteArray foreignSettings(int bytes)
{
    QByteArray out = "; kept by hand\n[OtherProgram]\n";
    for (int i = 0; out.size() < bytes; ++i)
        out += "entry" + QByteArray::number(i) + "=a value some other program stores here " + QByteArray::number(i)
               + "\n# a comment line between them\n";
    return out;
}

QByteArray utf16(const QString &text, QSysInfo::Endian order)
{
    QByteArray out;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xff);
        out += order == QSysInfo::LittleEndian ? QByteArray() + low + high : QByteArray() + high + low;
    }
    return out;
}

QByteArray utf32le(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        out += QByteArray() + char(c.unicode() & 0xff) + char(c.unicode() >> 8) + '\0' + '\0';
    return out;
}

// Sets the file's modification time ms milliseconds before now.
bool ageFile(const QString &path, int ms)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addMSecs(-ms), QFileDevice::FileModificationTime);
}

} // namespace

class tst_UserSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valuesComeBackEqual_data();
    void valuesComeBackEqual();
    void otherTypesRefused_data();
    void otherTypesRefused();
    void earlierFilesRead_data();
    void earlierFilesRead();
    void fileReadWholeOrLeftAlone_data();
    void fileReadWholeOrLeftAlone();
    void lockNeverWaitedForLong_data();
    void lockNeverWaitedForLong();
    void takesWritesAsTheWriteDoes_data();
    void takesWritesAsTheWriteDoes();

private:
    QString newFolder()
    {
        const QString folder = m_dir.path() + QStringLiteral("/home") + QString::number(++m_no);
        QDir().mkpath(folder);
        return folder;
    }

    QTemporaryDir m_dir;
    int m_no = 0;
};

void tst_UserSettings::init()
{
    QVERIFY(m_dir.isValid());
}

void tst_UserSettings::valuesComeBackEqual_data()
{
    QTest::addColumn<QVariant>("value");
    const auto text = [](const char *name, const QString &value) { QTest::newRow(name) << QVariant(value); };
    text("plain", QStringLiteral("V_2.04.02"));
    text("empty", QString());
    text("spaces at both ends", QStringLiteral("  padded  "));
    text("only spaces", QStringLiteral("   "));
    text("tab and new line at the ends", QStringLiteral("\tin\n"));
    text("no-break space at the ends", QStringLiteral("\u00a0x\u00a0"));
    text("next-line character at the ends", QStringLiteral("\u0085x\u0085"));
    text("quotes", QStringLiteral("say \"hi\""));
    text("a quote at each end", QStringLiteral("\"quoted\""));
    text("at sign", QStringLiteral("@home"));
    text("two at signs", QStringLiteral("@@"));
    text("at sign needing quotes", QStringLiteral("@ a, b "));
    text("looks like a list mark", QStringLiteral("@StringList(a, b)"));
    text("equals", QStringLiteral("a=b="));
    text("semicolon", QStringLiteral("a ; not a comment"));
    text("starts with a semicolon", QStringLiteral(";x"));
    text("hash", QStringLiteral("#not a comment"));
    text("comma", QStringLiteral("a,b"));
    text("backslashes", QStringLiteral("C:\\dir\\"));
    text("escape look-alikes", QStringLiteral("\\n\\x41\\\""));
    text("control character before a hex digit", QStringLiteral("\x01" "a\x1f" "F"));
    text("every control character", [] {
        QString all;
        for (int c = 0; c < 0x20; ++c)
            all += QChar(c);
        return all;
    }());
    text("NUL inside", QString::fromUtf8("a\0b", 3));
    text("line ends", QStringLiteral("one\r\ntwo\rthree"));
    text("non-ASCII", QStringLiteral("Türkçe عربي 中文"));
    text("outside the basic plane", QString::fromUcs4(U"\U0001F3AE keys"));
    text("a lone surrogate", QString(QChar(0xD800)) + QStringLiteral("x"));
    text("reads as true", QStringLiteral("true"));
    text("brackets", QStringLiteral("[Group]"));
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    QTest::newRow("zero") << QVariant(0);
    QTest::newRow("negative") << QVariant(-5);
    QTest::newRow("largest int") << QVariant(2147483647);
    QTest::newRow("64-bit") << QVariant(qlonglong(-9000000000LL));
    QTest::newRow("list of none") << QVariant(QStringList());
    QTest::newRow("list of one") << QVariant(QStringList{QStringLiteral("alone")});
    QTest::newRow("list of one empty text") << QVariant(QStringList{QString()});
    QTest::newRow("list of two") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QTest::newRow("list of awkward texts")
        << QVariant(QStringList{QStringLiteral("a, b"), QStringLiteral(" c "), QStringLiteral("@d"), QString(),
                                QStringLiteral("e;f"), QStringLiteral("\"g\""), QStringLiteral("\x02" "3")});
    QTest::newRow("list of one awkward text") << QVariant(QStringList{QStringLiteral(" x, y) ")});
}

void tst_UserSettings::valuesComeBackEqual()
{
    QFETCH(QVariant, value);
    const QString folder = newFolder();
    {
        UserSettings user(folder);
        QVERIFY(user.setValue(QStringLiteral("Group/key"), value));
        user.setValue(QStringLiteral("Group/after"), 7);
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
    }
    const UserSettings again(folder);
    const QVariant read = again.value(QStringLiteral("Group/key"));
    switch (value.userType()) {
    case QMetaType::QString:
        QCOMPARE(read.userType(), int(QMetaType::QString));
        QCOMPARE(read.toString(), value.toString());
        break;
    case QMetaType::QStringList:
        QCOMPARE(read.userType(), int(QMetaType::QStringList));
        QCOMPARE(read.toStringList(), value.toStringList());
        break;
    case QMetaType::Bool: QCOMPARE(read.toBool(), value.toBool()); break;
    default: QCOMPARE(read.toLongLong(), value.toLongLong());
    }
    // The value took its own line: the key after it is whole.
    QCOMPARE(again.value(QStringLiteral("Group/after")).toInt(), 7);
}

void tst_UserSettings::otherTypesRefused_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("typeName");
    QTest::newRow("QRect") << QVariant(QRect(1, 2, 3, 4)) << "QRect";
    QTest::newRow("QSize") << QVariant(QSize(5, 6)) << "QSize";
    QTest::newRow("bytes that are not UTF-8") << QVariant(QByteArray("\xff\xfe\x00x", 4)) << "QByteArray";
    QTest::newRow("double") << QVariant(0.5) << "double";
    QTest::newRow("no value") << QVariant() << "(none)";
}

void tst_UserSettings::otherTypesRefused()
{
    QFETCH(QVariant, value);
    QFETCH(QString, typeName);
    const QString folder = newFolder();
    LogCapture log;
    {
        UserSettings user(folder);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 2);
        QVERIFY(!user.setValue(QStringLiteral("Odd/value"), value));
        QVERIFY(!user.contains(QStringLiteral("Odd/value")));
        QVERIFY(!user.value(QStringLiteral("Odd/value")).isValid());
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
    }
    QCOMPARE(log.countContaining(QStringLiteral("Odd/value")), 1);
    QCOMPARE(log.countContaining(typeName), 1);
    const UserSettings again(folder);
    QVERIFY(!again.contains(QStringLiteral("Odd/value")));
    QCOMPARE(again.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    QVERIFY(!fileBytes(UserSettings::filePath(folder)).contains("Odd"));
}

void tst_UserSettings::earlierFilesRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSettings::SettingsMap>("values");
    // The program's keys, as every earlier version wrote them.
    QTest::newRow("the program's keys")
        << QByteArray("[General]\nisAutoStart=true\nisMinimizeToTray=true\n\n[AutoStart]\nisAutoStart=false\n\n"
                      "[CloseToTray]\nisCloseToTray=true\n\n[Language]\nselectLanguageIndex=16\n\n[Theme]\n"
                      "selectThemeIndex=3\n\n[ThemeBgImage]\nBgImageIsUsing=false\n\n[oldVersion]\n"
                      "VersionInfo=V_2.04.02\n")
        << QSettings::SettingsMap{{"isAutoStart", "true"},
                                  {"isMinimizeToTray", "true"},
                                  {"AutoStart/isAutoStart", "false"},
                                  {"CloseToTray/isCloseToTray", "true"},
                                  {"Language/selectLanguageIndex", "16"},
                                  {"Theme/selectThemeIndex", "3"},
                                  {"ThemeBgImage/BgImageIsUsing", "false"},
                                  {"oldVersion/VersionInfo", "V_2.04.02"}};
    // Texts as the earlier writer put them: quoted, escaped, an '@' doubled
    // before the quotes, a control character in as few hex digits as it has.
    QTest::newRow("texts of the earlier writer")
        << QByteArray("[T]\npadded=\"  padded  \"\nat=@@home\nquotedAt=\"@@ a, b \"\nquote=\"say \\\"hi\\\"\"\n"
                      "control=\\x1z\ntab=\\tx\nslash=C:\\\\dir\nunicode=T\xc3\xbcrk\xc3\xa7" "e\n"
                      "list=a, b, \"c, d\"\n")
        << QSettings::SettingsMap{{"T/padded", "  padded  "},
                                  {"T/at", "@home"},
                                  {"T/quotedAt", "@ a, b "},
                                  {"T/quote", "say \"hi\""},
                                  {"T/control", QStringLiteral("\x01z")},
                                  {"T/tab", "\tx"},
                                  {"T/slash", "C:\\dir"},
                                  {"T/unicode", QStringLiteral("Türkçe")},
                                  {"T/list", QStringList{"a", "b", "c, d"}}};
    // Written by hand: comments, white space, Windows line ends, a comment
    // after a value, escaped key names, "[%General]".
    QTest::newRow("written by hand")
        << QByteArray("; mine\r\n# also mine\r\n[Theme]  \r\n  selectThemeIndex = 2 ; blue\r\n[%General]\r\n"
                      "a%20b=1\r\n[General]\r\nsub\\key=x\r\n")
        << QSettings::SettingsMap{{"Theme/selectThemeIndex", "2"}, {"General/a b", "1"}, {"sub/key", "x"}};
    // Lines may end in "\r" alone (as older Mac editors write), "\r\n" or
    // "\n", also mixed in one file.
    QTest::newRow("line ends of CR alone")
        << QByteArray("; kept\r[Language]\rselectLanguageIndex=16\r\r[Theme]\rselectThemeIndex=3\r"
                      "[Other]\rtheirs=1\r")
        << QSettings::SettingsMap{{"Language/selectLanguageIndex", "16"}, {"Theme/selectThemeIndex", "3"},
                                  {"Other/theirs", "1"}};
    QTest::newRow("line ends of CR and LF")
        << QByteArray("[Language]\r\nselectLanguageIndex=16\r\n\r\n[Theme]\r\nselectThemeIndex=3\r\n")
        << QSettings::SettingsMap{{"Language/selectLanguageIndex", "16"}, {"Theme/selectThemeIndex", "3"}};
    QTest::newRow("line ends mixed")
        << QByteArray("[Language]\rselectLanguageIndex=16\n[Theme]\r\nselectThemeIndex=3\n\r[Other]\r\r\n"
                      "theirs=\"a\\r\\nb\"\r")
        << QSettings::SettingsMap{{"Language/selectLanguageIndex", "16"}, {"Theme/selectThemeIndex", "3"},
                                  {"Other/theirs", "a\r\nb"}};
    // An editor's UTF-8 mark before the first line.
    QTest::newRow("a UTF-8 mark at the start")
        << QByteArray("\xef\xbb\xbf[Theme]\nselectThemeIndex=3\n")
        << QSettings::SettingsMap{{"Theme/selectThemeIndex", "3"}};
    // A backslash at the end of a key stands for a '/' that adds nothing,
    // and a group may have any name, the first control character too.
    QTest::newRow("a key ending in a backslash")
        << QByteArray("[General]\nctl0\\=v\n[Theme]\nselectThemeIndex=3\n")
        << QSettings::SettingsMap{{"ctl0", "v"}, {"Theme/selectThemeIndex", "3"}};
    QTest::newRow("a group named U+0001")
        << QByteArray("[%01]\nfirst=1\n[Theme]\nselectThemeIndex=3\n")
        << QSettings::SettingsMap{{QStringLiteral("\x01/first"), "1"}, {"Theme/selectThemeIndex", "3"}};
    // A NUL byte is a character: what follows it is read too.
    static const char withNul[] = "[A]\nbefore=1\nodd=x\0y\n[Theme]\nselectThemeIndex=4\n";
    QTest::newRow("a NUL byte")
        << QByteArray(withNul, sizeof withNul - 1)
        << QSettings::SettingsMap{{"A/before", "1"}, {"A/odd", QString::fromUtf8("x\0y", 3)},
                                  {"Theme/selectThemeIndex", "4"}};
}

// A file an earlier version (or a hand) wrote reads as it was meant, and a
// change through this version keeps every other value of it.
void tst_UserSettings::earlierFilesRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QSettings::SettingsMap, values);
    const QString folder = newFolder();
    QVERIFY(writeBytes(UserSettings::filePath(folder), file));
    const auto check = [&values, &folder] {
        const UserSettings user(folder);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QVERIFY2(user.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(user.value(it.key()), it.value());
        }
    };
    check();
    {
        UserSettings user(folder);
        user.setValue(QStringLiteral("Added/key"), 1);
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
    }
    check();
}

void tst_UserSettings::fileReadWholeOrLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keysRead"); // the program's keys in it come
    QTest::addColumn<bool>("written");
    // Far more than the program writes, well within what is read whole.
    QTest::newRow("2 MiB, the program's keys at its end") << "2 MiB" << true << true;
    QTest::newRow("larger than is read") << "17 MiB" << false << false;
    QTest::newRow("mode 0200") << "0200" << false << false;
    QTest::newRow("a pipe") << "pipe" << false << false;
    QTest::newRow("a folder") << "folder" << false << false;
    // Text that is the program's dialect but not only it: its keys are read,
    // the stray lines skipped (as earlier versions did), and it is never
    // written, which would drop them.
    QTest::newRow("a line that names no key") << "no key" << true << false;
    QTest::newRow("a line with nothing before its '='") << "empty key" << true << false;
    QTest::newRow("a line whose key is only a backslash") << "backslash key" << true << false;
    QTest::newRow("a line that names no key before the keys") << "no key first" << true << false;
    // Text that is not the program's dialect.
    QTest::newRow("UTF-16 with its mark") << "UTF-16" << false << false;
    QTest::newRow("UTF-16 big endian with its mark") << "UTF-16BE" << false << false;
    QTest::newRow("UTF-32 with its mark") << "UTF-32" << false << false;
    // Without a group line every line of it has its '=': only the mark
    // tells it is no text of the program's.
    QTest::newRow("UTF-16 with its mark, no group line") << "UTF-16 keys only" << false << false;
    QTest::newRow("UTF-16 big endian with its mark, no group line") << "UTF-16BE keys only" << false << false;
    // Nothing to read is no reason to refuse a change.
    QTest::newRow("only comments") << "comments" << false << true;
    QTest::newRow("a bare [General]") << "General" << false << true;
}

// A file read whole gives its keys and takes a change with the rest kept; a
// file with lines that name no key gives its keys, refuses every change and
// is left as it was; a file that cannot be read whole, or is not the
// program's text, gives the defaults, refuses every change and is left as
// it was; the log says so.
void tst_UserSettings::fileReadWholeOrLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, keysRead);
    QFETCH(bool, written);
    const QString folder = newFolder();
    const QString path = UserSettings::filePath(folder);
    const QByteArray own("[Language]\nselectLanguageIndex=3\n[Theme]\nselectThemeIndex=2\n");
    // The same keys outside any group, every line a key with its value (no
    // line end after the last: in UTF-16 little endian the zero byte after
    // it would be a line of its own).
    const QByteArray ownKeysOnly("Language\\selectLanguageIndex=3\nTheme\\selectThemeIndex=2");
    QByteArray before;
    if (kind == QLatin1String("2 MiB"))
        before = foreignSettings(2 * 1024 * 1024) + own;
    else if (kind == QLatin1String("17 MiB"))
        before = foreignSettings(17 * 1024 * 1024) + own;
    else if (kind == QLatin1String("0200"))
        before = own;
    else if (kind == QLatin1String("no key"))
        before = own + "[Other]\nthis line names no key\n";
    else if (kind == QLatin1String("empty key"))
        before = own + "[Other]\n=a value\n";
    else if (kind == QLatin1String("backslash key"))
        before = own + "[Other]\n\\=a value\n";
    else if (kind == QLatin1String("no key first"))
        before = "a note of mine\n" + own;
    else if (kind == QLatin1String("UTF-16"))
        before = QByteArray("\xff\xfe") + utf16(QString::fromLatin1(own), QSysInfo::LittleEndian);
    else if (kind == QLatin1String("UTF-16BE"))
        before = QByteArray("\xfe\xff") + utf16(QString::fromLatin1(own), QSysInfo::BigEndian);
    else if (kind == QLatin1String("UTF-32"))
        before = QByteArray("\xff\xfe\0\0", 4) + utf32le(QString::fromLatin1(own));
    else if (kind == QLatin1String("UTF-16 keys only"))
        before = QByteArray("\xff\xfe") + utf16(QString::fromLatin1(ownKeysOnly), QSysInfo::LittleEndian);
    else if (kind == QLatin1String("UTF-16BE keys only"))
        before = QByteArray("\xfe\xff") + utf16(QString::fromLatin1(ownKeysOnly), QSysInfo::BigEndian);
    else if (kind == QLatin1String("comments"))
        before = "; nothing here\n# nor here\n\n";
    else if (kind == QLatin1String("General"))
        before = "[General]\n";
    const bool holdsOwn = keysRead;
    const bool strayLines = keysRead && !written;
    if (!before.isEmpty())
        QVERIFY(writeBytes(path, before));
    if (kind == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));

    LogCapture log;
    {
        std::unique_ptr<NoAccessOverride> asAnotherUser;
        if (kind == QLatin1String("0200")) {
            asAnotherUser.reset(new NoAccessOverride);
            QVERIFY(asAnotherUser->applied());
        }
        // Should the reader wait on the pipe, its other end is opened.
        const HangBreaker breaker(HangBreaker::openPipe(path), LUMTAR_EVENT_WAIT_HERE);
        UserSettings user(folder);
        QCOMPARE(user.value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt(), holdsOwn ? 3 : -1);
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt(), holdsOwn ? 2 : 0);
        QCOMPARE(user.refusesWrites(), !written);
        QCOMPARE(user.takesWrites(), written);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
        user.sync();
        QVERIFY(!breaker.fired());
        QCOMPARE(user.status(), written ? QSettings::NoError : QSettings::AccessError);
        // A refused change is not kept as if it were stored.
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt(), written ? 1 : holdsOwn ? 2 : 0);
    }
    if (kind == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    if (written) {
        const UserSettings again(folder);
        QCOMPARE(again.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 1);
        QCOMPARE(again.value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt(), holdsOwn ? 3 : -1);
        if (kind == QLatin1String("2 MiB"))
            QVERIFY(again.value(QStringLiteral("OtherProgram/entry1000")).toString().startsWith(QLatin1String("a value")));
        return;
    }
    // Met, then a write refused.
    QCOMPARE(log.countContaining(QStringLiteral("cannot be read")), strayLines ? 0 : 2);
    QCOMPARE(log.countContaining(QStringLiteral("holds lines that name no key")), strayLines ? 2 : 0);
    if (strayLines) {
        // Read again, it gives the same keys.
        const UserSettings again(folder);
        QCOMPARE(again.value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt(), 3);
        QCOMPARE(again.value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt(), 2);
    }
    const QFileInfo info(path);
    QCOMPARE(info.isDir(), kind == QLatin1String("folder"));
    if (kind == QLatin1String("pipe")) {
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (!before.isEmpty()) {
        QVERIFY(fileBytes(path) == before);
    }
    // Nothing beside it either.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList() << QStringLiteral("LumtarConfig.ini"));
}

void tst_UserSettings::lockNeverWaitedForLong_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("a folder in place of the lock") << "folder" << false;
    QTest::newRow("a pipe in place of the lock") << "pipe" << false;
    QTest::newRow("a link in place of the lock") << "link" << false;
    QTest::newRow("held by a live process") << "held" << false;
    QTest::newRow("left by a process that is gone") << "stale" << true;
    // A kill between the lock's making and the writing of its process id
    // leaves it empty: taken once older than a live process leaves one so.
    QTest::newRow("empty, left 3 s ago") << "empty old" << true;
    QTest::newRow("empty, made 0.5 s ago") << "empty young" << false;
    QTest::newRow("naming no process, left 3 s ago") << "nameless old" << true;
    // A live process's lock keeps its protection however old.
    QTest::newRow("held by a live process for 3 s") << "held old" << false;
}

// The lock beside the file: anything but a regular file there fails the
// write at once; a live process's lock is waited for a moment, then the
// write fails; the lock of a process that is gone is taken over. Each
// failure is told and leaves the file as it was.
void tst_UserSettings::lockNeverWaitedForLong()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    const QString folder = newFolder();
    const QString path = UserSettings::filePath(folder);
    const QString lockPath = path + QStringLiteral(".lock");
    const QByteArray before("[Theme]\nselectThemeIndex=2\n");
    // The same write beside a plain lock, in this run: what the write
    // itself costs on this machine now. Made first, so that a lock aged
    // below is met at the age it was given.
    QElapsedTimer control;
    control.start();
    {
        const QString plainFolder = newFolder();
        QVERIFY(writeBytes(UserSettings::filePath(plainFolder), before));
        UserSettings user(plainFolder);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
        user.sync();
        QCOMPARE(user.status(), QSettings::NoError);
    }
    const qint64 controlMs = control.elapsed();
    // What a wait of a second for a live holder takes on this machine now,
    // the wait the program makes for one at each write it tries: a lock of
    // this process tried for a second. Also made before the lock below is
    // aged.
    const bool waitsForHolder = kind.startsWith(QLatin1String("held")) || kind == QLatin1String("empty young");
    qint64 waitControlMs = 0;
    if (waitsForHolder) {
        const QString controlLock = newFolder() + QStringLiteral("/control.lock");
        QLockFile held(controlLock);
        QVERIFY(held.tryLock(0));
        QLockFile waiter(controlLock);
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!waiter.tryLock(1000));
        waitControlMs = waited.elapsed();
    }

    QVERIFY(writeBytes(path, before));
    std::unique_ptr<QLockFile> holder;
    std::function<void()> release;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(lockPath));
        release = [lockPath] { QDir().rmdir(lockPath); };
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        release = HangBreaker::openPipe(lockPath, true);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(folder + QStringLiteral("/elsewhere"), lockPath));
        release = [lockPath] { QFile::remove(lockPath); };
    } else if (kind.startsWith(QLatin1String("held"))) {
        // This process is alive: its lock is not stale.
        holder.reset(new QLockFile(lockPath));
        QVERIFY(holder->tryLock(0));
        if (kind == QLatin1String("held old"))
            QVERIFY(ageFile(lockPath, 3000));
        release = [&holder] { holder->unlock(); };
    } else if (kind.startsWith(QLatin1String("empty")) || kind.startsWith(QLatin1String("nameless"))) {
        QVERIFY(writeBytes(lockPath, kind.startsWith(QLatin1String("empty")) ? QByteArray() : QByteArray("x\n")));
        QVERIFY(ageFile(lockPath, kind.endsWith(QLatin1String("old")) ? 3000 : 500));
        release = [lockPath] { QFile::remove(lockPath); };
    } else {
        // A lock as this process makes one, of a process that has ended.
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(LUMTAR_WAIT_STARTED(gone));
        const qint64 goneId = gone.processId();
        QVERIFY(LUMTAR_WAIT_FINISHED(gone));
        QByteArray lock;
        {
            QLockFile own(lockPath);
            QVERIFY(own.tryLock(0));
            lock = fileBytes(lockPath);
        }
        QVERIFY(lock.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        lock.replace(0, lock.indexOf('\n'), QByteArray::number(goneId));
        QVERIFY(writeBytes(lockPath, lock));
        release = [] {};
    }

    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    {
        const HangBreaker breaker(release, LUMTAR_EVENT_WAIT_HERE);
        UserSettings user(folder);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
        user.sync();
        QVERIFY(!breaker.fired());
        QCOMPARE(user.status(), written ? QSettings::NoError : QSettings::AccessError);
        QCOMPARE(log.countContaining(QStringLiteral("Settings not written: the lock")), written ? 0 : 1);
        // Read before the settings go: their end tries the pending change
        // once more, and by then a young empty lock may have grown old
        // enough to be taken over.
        QCOMPARE(fileBytes(path) == before, !written);
    }
    const qint64 took = clock.elapsed();
    // Each write tried (the sync, and the one its end makes of the change
    // still waiting) that waited for the holder says so once.
    const int waits = log.countContaining(QStringLiteral("is held by another process"));
    QCOMPARE(waits > 0, waitsForHolder);
    if (waitsForHolder) {
        QVERIFY2(took >= 900, qPrintable(QString::number(took))); // it did wait for the holder a while
        // Each wait as long as the control's, over what the plain writes
        // took, with half of one wait for the machine in all: a wait twice
        // as long (or retried until a hang breaker ends it) adds at least a
        // whole one to each, twice that margin.
        const qint64 bound = waits * waitControlMs + waitControlMs / 2 + 2 * controlMs;
        QVERIFY2(took <= bound, qPrintable(QStringLiteral("%1 ms over %2 waits, bound %3 ms: a second's wait %4 ms, "
                                                          "the plain write %5 ms")
                                               .arg(took)
                                               .arg(waits)
                                               .arg(bound)
                                               .arg(waitControlMs)
                                               .arg(controlMs)));
    } else {
        // No wait at all, over what the plain write took: a lock waited for
        // (or retried until a hang breaker ends it) is far beyond it.
        QVERIFY2(took <= 2 * controlMs + 5000,
                 qPrintable(QStringLiteral("%1 ms, the plain write %2 ms").arg(took).arg(controlMs)));
    }
    if (holder) {
        QVERIFY(holder->isLocked());
        QVERIFY(fileBytes(path) == before);
    }
}

QTEST_GUILESS_MAIN(tst_UserSettings)
void tst_UserSettings::takesWritesAsTheWriteDoes_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("heldToModeBits"); // as another user, or root without its override
    QTest::addColumn<bool>("takes");
    QTest::newRow("no file yet") << "none" << true << true;
    QTest::newRow("a file of mode 0644") << "0644" << true << true;
    QTest::newRow("a file of mode 0444") << "0444" << true << false;
    // A file without any write bit was made read-only on purpose.
    QTest::newRow("a file of mode 0444, root's override kept") << "0444" << false << false;
    QTest::newRow("a link to a file of mode 0444") << "link to 0444" << true << false;
    QTest::newRow("its folder of mode 0555") << "folder 0555" << true << false;
    QTest::newRow("no file, its folder of mode 0555") << "folder 0555, none" << true << false;
    QTest::newRow("a folder in place of the lock") << "lock folder" << true << false;
    QTest::newRow("a link to a file in place of the lock") << "lock link" << true << false;
}

// Whether a change could be written, asked before any is made, answers as
// the write then does: what it says, a set value's sync does.
void tst_UserSettings::takesWritesAsTheWriteDoes()
{
    QFETCH(QString, place);
    QFETCH(bool, heldToModeBits);
    QFETCH(bool, takes);

    const QString folder = newFolder();
    const QString path = UserSettings::filePath(folder);
    const QString target = folder + QStringLiteral("/elsewhere.ini");
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (!place.endsWith(QLatin1String("none")))
        QVERIFY(writeBytes(place.startsWith(QLatin1String("link")) ? target : path, "[Theme]\nselectThemeIndex=2\n"));
    if (place.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(target, path));
    if (place.endsWith(QLatin1String("0444")))
        QVERIFY(QFile::setPermissions(place.startsWith(QLatin1String("link")) ? target : path,
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (place == QLatin1String("lock folder"))
        QVERIFY(QDir().mkpath(path + QStringLiteral(".lock")));
    if (place == QLatin1String("lock link")) {
        QVERIFY(writeBytes(target, ""));
        QVERIFY(QFile::link(target, path + QStringLiteral(".lock")));
    }
    if (place.startsWith(QLatin1String("folder 0555")))
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    const QByteArray before = fileBytes(path);

    std::unique_ptr<NoAccessOverride> asAnotherUser;
    if (heldToModeBits) {
        asAnotherUser.reset(new NoAccessOverride);
        QVERIFY(asAnotherUser->applied());
    }
    UserSettings user(folder);
    QCOMPARE(user.takesWrites(), takes);
    // Asking wrote nothing.
    QCOMPARE(fileBytes(path), before);
    user.setValue(QStringLiteral("Theme/selectThemeIndex"), 3);
    user.sync();
    QCOMPARE(user.status() == QSettings::NoError, takes);
    if (!takes)
        user.revert(QStringLiteral("Theme/selectThemeIndex"));
}

#include "tst_usersettings.moc"
