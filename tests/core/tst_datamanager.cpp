// The shared state: first-start and version-change rules of the settings
// file, the store-path buffers, and the relays whose routing depends on state.
#include <QtTest>

#include <QSettings>

#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/DDataManager.h"
#include "core/UserSettings.h"
#include "support/LogCapture.h"
#include "support/NoAccessOverride.h"
#include "support/SettingsFileKinds.h"
#include "support/TempHome.h"

namespace {

QString settingsPath(const DDataManager &data)
{
    return data.userConfigDir() + QStringLiteral("/LumtarConfig.ini");
}

} // namespace

class tst_DataManager : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesDefaultsOnce();
    void versionChange_data();
    void versionChange();
    void otherThemeRefusedWithoutUserThemes();
    void fileTakingNoWriteGetsNoDefaults_data();
    void fileTakingNoWriteGetsNoDefaults();
    void outsideWriteRightAfterOwnWriteRead();
    void pathBuffers_data();
    void pathBuffers();
    void sensitivityReplyRouting();
    void hookRequestResult();
    void clickedKey();
};

void tst_DataManager::firstStartWritesDefaultsOnce()
{
    TempHome home;
    {
        DDataManager first;
        QVERIFY(first.userConfigDir().startsWith(home.dataHome()));
        QVERIFY(QDir(first.userConfigDir()).exists());
        QVERIFY(first.isVersionChanged());
        QSettings user(settingsPath(first), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 0);
        QCOMPARE(user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool(), false);
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")).toString(), QStringLiteral("V_2.04.02"));
    }
    DDataManager second;
    QVERIFY(!second.isVersionChanged());
}

void tst_DataManager::versionChange_data()
{
    QTest::addColumn<QString>("stored"); // what the settings file is at the start
    QTest::addColumn<bool>("changed");
    QTest::newRow("an older version") << "older" << true;
    // A file that cannot be read keeps the stored version unknown: no change
    // at this start nor at the next, and the file is left as it was.
    QTest::newRow("a file larger than is read") << "too large" << false;
    QTest::newRow("a file of mode 0200") << "0200" << false;
}

void tst_DataManager::versionChange()
{
    QFETCH(QString, stored);
    QFETCH(bool, changed);

    TempHome home;
    QString path;
    {
        DDataManager first;
        path = settingsPath(first);
    }
    {
        QSettings user(path, QSettings::IniFormat);
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("V_2.04.01"));
    }
    if (stored == QLatin1String("too large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        const QByteArray filler = "; kept by hand, far past what is read of a settings file\n";
        while (file.size() <= 17 * 1024 * 1024)
            QCOMPARE(file.write(filler), qint64(filler.size()));
    }
    const auto fileBytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    const QByteArray before = fileBytes();
    if (stored == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    for (int start = 0; start < (changed ? 1 : 2); ++start) {
        // As another user, or root without its override, meets such a file.
        std::unique_ptr<NoAccessOverride> asAnotherUser;
        if (stored == QLatin1String("0200")) {
            asAnotherUser.reset(new NoAccessOverride);
            QVERIFY(asAnotherUser->applied());
        }
        DDataManager data;
        QCOMPARE(data.isVersionChanged(), changed);
    }
    if (changed) {
        // Read from the file itself: QSettings keeps this process's earlier
        // copy of it while size and modification time (to the millisecond)
        // are the same, as they are after a quick rewrite of one length.
        const QByteArray text = fileBytes();
        QVERIFY2(text.contains("\nVersionInfo=V_2.04.02\n") && !text.contains("V_2.04.01"), text.constData());
    } else {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(fileBytes(), before);
    }
}

void tst_DataManager::otherThemeRefusedWithoutUserThemes()
{
    TempHome home;
    QString path;
    {
        DDataManager first;
        path = settingsPath(first);
    }
    {
        QSettings user(path, QSettings::IniFormat);
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 4);
    }
    DDataManager data;
    QVERIFY(!data.isUserConfig());
    QCOMPARE(data.themeColor().AllThemeColor, QStringLiteral("56,149,245")); // Black
    // Read from the file itself: this process's QSettings would still give
    // its copy of the file written above, of the same length, within the
    // same millisecond.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("\nselectThemeIndex=0\n"), text.constData());
}

void tst_DataManager::fileTakingNoWriteGetsNoDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("allThemeColor");
    // Its keys are read, the line skipped: the stored theme (Pink) holds.
    QTest::newRow("a line that names no key") << "stray line" << "235,0,235";
    QTest::newRow("a line with nothing before its '='") << "empty key" << "235,0,235";
    // Nothing is read: the default theme (Black) holds.
    QTest::newRow("mode 0200") << "0200" << "56,149,245";
    QTest::newRow("UTF-16 with its mark") << "UTF-16" << "56,149,245";
}

// A settings file no write is made over, without the keys a first start
// stores, is not given them (nor counted a version change): a start leaves
// it as it was, twice, and tries no write of it.
void tst_DataManager::fileTakingNoWriteGetsNoDefaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, allThemeColor);

    TempHome home;
    QString path;
    {
        DDataManager first;
        path = settingsPath(first);
    }
    const QByteArray keys("[Theme]\nselectThemeIndex=3\n");
    const QByteArray before = settingsFileOfKind(kind, keys);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    if (kind == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    LogCapture log;
    for (int start = 0; start < 2; ++start) {
        // As another user, or root without its override, meets such a file.
        std::unique_ptr<NoAccessOverride> asAnotherUser;
        if (kind == QLatin1String("0200")) {
            asAnotherUser.reset(new NoAccessOverride);
            QVERIFY(asAnotherUser->applied());
        }
        DDataManager data;
        QVERIFY(!data.isVersionChanged());
        QCOMPARE(data.themeColor().AllThemeColor, allThemeColor);
        QVERIFY(!data.isBgImageUsing());
    }
    QCOMPARE(log.countContaining(QStringLiteral("Settings not written")), 0);
    QCOMPARE(log.countContaining(QStringLiteral("Start settings not stored")), 0);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

namespace {

// Puts text in place of the file at path as another program would: a new
// file, of the given modification time, renamed over it. Written with plain
// calls that look at nothing of the new file: a file that was looked at gets
// finer times from the file system than one that was not. Returns the new
// file's status, or a zeroed one on failure.
struct stat replaceFrom(const QByteArray &path, const QByteArray &text, const struct timespec &modified)
{
    struct stat st = {};
    const QByteArray aside = path + ".outside";
    const int fd = ::open(aside.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return st;
    const bool wrote = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    const struct timespec times[2] = {modified, modified};
    if (::close(fd) != 0 || !wrote || ::utimensat(AT_FDCWD, aside.constData(), times, 0) != 0
        || ::rename(aside.constData(), path.constData()) != 0 || ::stat(path.constData(), &st) != 0)
        st = {};
    return st;
}

bool sameTimes(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

// Another program replaces the file (a new file renamed into place) right
// after the program wrote it, and again right after the program read that,
// each time with a value of the same length and the same modification time.
// Where both fall in one tick of the file system's clock, the status change
// time is the same too, and only the file's identity tells the new file
// from the one the program knows. The program reads the new value every
// time.
void tst_DataManager::outsideWriteRightAfterOwnWriteRead()
{
    TempHome home;
    DDataManager data;
    const QString path = settingsPath(data);
    const QByteArray local = QFile::encodeName(path);
    const auto valueText = [](int value) { return "selectThemeIndex=" + QByteArray::number(value) + '\n'; };
    // Kept open, as the main window keeps its own.
    UserSettings own(data.userConfigDir());
    // Replacements whose size and times came out alike, as many as wanted:
    // a replacement that falls in the next tick still checks the value.
    const int wanted = 5;
    int alike = 0;
    int replaced = 0;
    for (int round = 0; round < 2000 && alike < wanted; ++round) {
        own.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
        own.sync();
        QCOMPARE(own.status(), QSettings::NoError);
        QFile current(path);
        QVERIFY(current.open(QIODevice::ReadOnly));
        const QByteArray text = current.readAll();
        current.close();
        QVERIFY(text.contains(valueText(1)));
        struct stat known;
        QCOMPARE(::stat(local.constData(), &known), 0);
        for (const int value : {2, 3}) {
            const struct stat now = replaceFrom(local, QByteArray(text).replace(valueText(1), valueText(value)),
                                                known.st_mtim);
            QVERIFY(now.st_ino != 0);
            QVERIFY(now.st_ino != known.st_ino);
            QCOMPARE(now.st_size, known.st_size);
            ++replaced;
            if (sameTimes(now, known))
                ++alike;
            const UserSettings reader(data.userConfigDir());
            QCOMPARE(reader.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), value);
            known = now;
        }
    }
    qInfo("%d of %d replacements of the same size and times", alike, replaced);
    QVERIFY2(alike >= wanted, qPrintable(QStringLiteral("%1 of %2 replacements").arg(alike).arg(replaced)));
}

void tst_DataManager::pathBuffers_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("stored");
    QTest::newRow("empty") << 0 << true;
    QTest::newRow("255 bytes fit") << 255 << true;
    QTest::newRow("256 bytes are refused") << 256 << false;
    QTest::newRow("far too long") << 4000 << false;
}

void tst_DataManager::pathBuffers()
{
    QFETCH(int, length);
    QFETCH(bool, stored);

    TempHome home;
    DDataManager data;
    QVERIFY(data.setXmlProfilePath("/previous/appProfile_Default.xml"));

    const QByteArray path(length, 'p');
    QCOMPARE(data.setXmlProfilePath(path.constData()), stored);
    QCOMPARE(data.setMacroXmlPath(path.constData()), stored);
    QCOMPARE(data.setMagneticXmlPath(path.constData()), stored);
    QCOMPARE(data.setSeniorKeyXmlPath(path.constData()), stored);

    char out[DDataManager::PathBufferSize];
    std::memset(out, 'x', sizeof out);
    data.copyXmlProfilePath(out);
    QCOMPARE(QByteArray(out), stored ? path : QByteArray("/previous/appProfile_Default.xml"));
    data.copySeniorKeyXmlPath(out);
    QCOMPARE(QByteArray(out), stored ? path : QByteArray());
}

void tst_DataManager::sensitivityReplyRouting()
{
    TempHome home;
    DDataManager data;
    QSignalSpy entered(&data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
    QSignalSpy clicked(&data, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QSignalSpy query(&data, &DDataManager::sigQueryDynamicDisplaySensitivityNum);

    // A reply before any query goes to the clicked receivers with all values.
    data.emitDynamicDisplaySensitivityBackInfo(1, 20, 21, 3, 4);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QList<QVariant>{1, 20, 21, 3, 4}));

    data.queryDynamicDisplaySensitivityNum(0, 7, 2);
    QCOMPARE(query.takeFirst(), (QList<QVariant>{7, 2}));
    data.emitDynamicDisplaySensitivityBackInfo(1, 20, 21, 3, 4);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.first(), (QList<QVariant>{1, 20, 21}));

    data.queryDynamicDisplaySensitivityNum(1, 7, 2);
    data.emitDynamicDisplaySensitivityBackInfo(1, 20, 21, 3, 4);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(entered.count(), 1);
}

void tst_DataManager::hookRequestResult()
{
    TempHome home;
    DDataManager data;
    bool hookCanStart = false;
    connect(&data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this, [&](bool start) {
        data.setHookRunning(start ? hookCanStart : true);
    });
    QCOMPARE(data.emitHookRuningStrtusCtrlMacroRecord(true), false);
    QCOMPARE(data.emitHookRuningStrtusCtrlMacroRecord(false), true);
    hookCanStart = true;
    QCOMPARE(data.emitHookRuningStrtusCtrlMacroRecord(true), true);

    // Once nobody listens, no request succeeds on an earlier one's outcome.
    disconnect(&data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this, nullptr);
    QCOMPARE(data.emitHookRuningStrtusCtrlMacroRecord(true), false);
    QCOMPARE(data.emitHookRuningStrtusCtrlMacroRecord(false), false);
}

void tst_DataManager::clickedKey()
{
    TempHome home;
    DDataManager data;
    QSignalSpy clicked(&data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    data.setClickedKey(4, QStringLiteral("A"));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(data.clickedKeyCode(), 4);
    data.clearClickedKey();
    QCOMPARE(data.clickedKeyCode(), -1);
    QVERIFY(data.clickedKeyChar().isEmpty());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_DataManager)
#include "tst_datamanager.moc"
