// The shared state: first-start and version-change rules of the settings
// file, the store-path buffers, and the relays whose routing depends on state.
#include <QtTest>

#include <QSaveFile>
#include <QSettings>

#include <cstring>
#include <memory>

#include "core/DDataManager.h"
#include "core/UserSettings.h"
#include "support/NoAccessOverride.h"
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

// Another program replaces the file (a new file renamed into place) right
// after the program wrote it, with a value of the same length and the same
// modification time, as when both writes share one tick of a coarse file
// system clock: the program reads the new value every time.
void tst_DataManager::outsideWriteRightAfterOwnWriteRead()
{
    TempHome home;
    DDataManager data;
    const QString path = settingsPath(data);
    // Kept open, as the main window keeps its own.
    UserSettings own(data.userConfigDir());
    for (int round = 0; round < 100; ++round) {
        own.setValue(QStringLiteral("Theme/selectThemeIndex"), 1);
        own.sync();
        QCOMPARE(own.status(), QSettings::NoError);
        QFile current(path);
        QVERIFY(current.open(QIODevice::ReadOnly));
        QByteArray text = current.readAll();
        current.close();
        QVERIFY(text.contains("selectThemeIndex=1\n"));
        text.replace("selectThemeIndex=1\n", "selectThemeIndex=2\n");
        const QDateTime written = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
        QSaveFile outside(path);
        QVERIFY(outside.open(QIODevice::WriteOnly));
        QCOMPARE(outside.write(text), qint64(text.size()));
        QVERIFY(outside.flush());
        QVERIFY(outside.setFileTime(written, QFileDevice::FileModificationTime));
        QVERIFY(outside.commit());

        const UserSettings reader(data.userConfigDir());
        QCOMPARE(reader.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    }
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
