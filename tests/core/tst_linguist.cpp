// Languages: the system-language table, the start-language rule and loading
// a translation from beside the program.
#include <QtTest>

#include <sys/stat.h>

#include <QSettings>

#include "core/QtLinguist.h"

// Tests QtLinguist's mapping from system locale to language index, the index-to-file table, the
// start-language rule applied through the user's LumtarConfig.ini, and loading of each translation
// shipped in the program's "translation" folder.
class tst_Linguist : public QObject
{
    Q_OBJECT

private slots:
    void systemLanguage_data();
    void systemLanguage();
    void languageFiles();
    void startLanguage_data();
    void startLanguage();
    void startLanguageOfAFileTakingNoWrite_data();
    void startLanguageOfAFileTakingNoWrite();
    void setLanguage();
    void everyLanguageLoads_data();
    void everyLanguageLoads();
};

void tst_Linguist::systemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");
    // Index 1 is simplified Chinese; zh_TW and zh_HK share index 2, and a locale with no row of
    // its own, such as nl_NL, falls back to index 3, English.
    QTest::newRow("Chinese, China") << "zh_CN" << 1;
    QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
    QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
    QTest::newRow("English") << "en_US" << 3;
    QTest::newRow("Japanese") << "ja_JP" << 4;
    QTest::newRow("Korean") << "ko_KR" << 5;
    QTest::newRow("Russian") << "ru_RU" << 6;
    QTest::newRow("Arabic") << "ar_EG" << 7;
    QTest::newRow("Spanish") << "es_ES" << 8;
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
    QTest::newRow("German") << "de_DE" << 10;
    QTest::newRow("Italian") << "it_IT" << 11;
    QTest::newRow("Polish") << "pl_PL" << 12;
    QTest::newRow("French") << "fr_FR" << 13;
    QTest::newRow("Ukrainian") << "uk_UA" << 14;
    QTest::newRow("Czech") << "cs_CZ" << 15;
    QTest::newRow("Turkish") << "tr_TR" << 16;
    QTest::newRow("Dutch falls back to English") << "nl_NL" << 3;
}

void tst_Linguist::systemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, index);
    QCOMPARE(QtLinguist::languageIndexFor(QLocale(locale)), index);
}

void tst_Linguist::languageFiles()
{
    QtLinguist linguist;
    // Valid indexes run from 1 to 16; the checks below show that 0 and 17, one past each end, give
    // an empty file name rather than a name.
    QCOMPARE(linguist.translationFile(1), QStringLiteral("Zh_SM.qm"));
    QCOMPARE(linguist.translationFile(3), QStringLiteral("English.qm"));
    QCOMPARE(linguist.translationFile(16), QStringLiteral("Turkish.qm"));
    QVERIFY(linguist.translationFile(0).isEmpty());
    QVERIFY(linguist.translationFile(17).isEmpty());
}

void tst_Linguist::startLanguage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<int>("applied");
    // Taken from a fresh object on the machine running the test, so the rows that expect the
    // system language hold whatever locale it has.
    const int system = QtLinguist().systemLanguageIndex();
    QTest::newRow("nothing stored: system language") << QVariant() << true << system;
    QTest::newRow("-1 counts as nothing stored") << QVariant(-1) << true << system;
    QTest::newRow("stored French stays") << QVariant(13) << true << 13;
    // A stored 0 is applied as 0 and is not replaced by the system language, unlike -1 or a
    // missing key.
    QTest::newRow("stored 0 stays") << QVariant(0) << true << 0;
    QTest::newRow("no folder: system language") << QVariant() << false << system;
}

void tst_Linguist::startLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, folderExists);
    QFETCH(int, applied);

    QTemporaryDir dir;
    // With folderExists false the path names a subfolder that is never made, and the row stores
    // nothing, so the check below proves applyStartLanguage creates neither the folder nor the
    // file.
    const QString userConfig = folderExists ? dir.path() : dir.filePath(QStringLiteral("missing"));
    const QString settingsPath = userConfig + QStringLiteral("/LumtarConfig.ini");
    if (stored.isValid()) {
        QSettings user(settingsPath, QSettings::IniFormat);
        user.setValue(QStringLiteral("Language/selectLanguageIndex"), stored);
    }

    struct stat before = {};
    // The inode before the call is recorded so a rewrite can be told from no write; existed is
    // false when nothing was stored.
    const bool existed = ::stat(QFile::encodeName(settingsPath).constData(), &before) == 0;

    QtLinguist linguist;
    QCOMPARE(linguist.applyStartLanguage(userConfig), applied);
    QSettings user(settingsPath, QSettings::IniFormat);
    if (folderExists)
        QCOMPARE(user.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), applied);
    else
        QVERIFY(!QFile::exists(settingsPath));
    // A file that holds the language in force already is not written again
    // (a write replaces the file, which then has another inode).
    struct stat after = {};
    // Only a file that already held the applied value is checked; with -1 stored, for example, the
    // system index replaces it, which is checked through the value instead.
    if (existed && stored.toInt() == applied) {
        QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
    }
}

void tst_Linguist::startLanguageOfAFileTakingNoWrite_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("applied");
    const int system = QtLinguist().systemLanguageIndex();
    // Read, the line skipped: the stored language holds.
    QTest::newRow("a line that names no key")
        << QByteArray("[Language]\nselectLanguageIndex=13\na note of mine\n") << 13;
    QTest::newRow("a line that names no key, no language stored")
        << QByteArray("[Theme]\nselectThemeIndex=3\na note of mine\n") << system;
    // Nothing read: the system language.
    QTest::newRow("UTF-16 with its mark")
        << QByteArray("\xff\xfe[\0L\0]\0\n\0s\0=\0" "1\0" "3\0\n\0", 20) << system;
}

// A settings file that takes no write gives the language it stores, if any,
// and is left as it was: the language applied is not stored.
void tst_Linguist::startLanguageOfAFileTakingNoWrite()
{
    QFETCH(QByteArray, file);
    QFETCH(int, applied);
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("LumtarConfig.ini"));
    {
        QFile out(settingsPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), qint64(file.size()));
    }
    QtLinguist linguist;
    QCOMPARE(linguist.applyStartLanguage(dir.path()), applied);
    QFile in(settingsPath);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // The file must come back byte for byte, showing the applied language was not written into it.
    QCOMPARE(in.readAll(), file);
}

void tst_Linguist::setLanguage()
{
    QtLinguist linguist;
    // A new object has no language in force, reported as 0.
    QCOMPARE(linguist.language(), 0);
    QVERIFY(linguist.setLanguage(QtLinguist::English)); // built beside the program
    QCOMPARE(linguist.language(), int(QtLinguist::English));
    // Out-of-range indexes are refused with false and leave English loaded.
    QVERIFY(!linguist.setLanguage(0));
    QVERIFY(!linguist.setLanguage(17));
    // The translation in use stays, and so does its language.
    QCOMPARE(linguist.language(), int(QtLinguist::English));
    linguist.dropLanguage();
    QCOMPARE(linguist.language(), 0);
}

void tst_Linguist::everyLanguageLoads_data()
{
    QTest::addColumn<int>("language");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    // Asserting 16 keys keeps this table in step with translationFile's 1..16 range; each row is
    // named by the enum key and carries its value.
    QCOMPARE(languages.keyCount(), 16);
    for (int i = 0; i < languages.keyCount(); ++i)
        QTest::newRow(languages.key(i)) << languages.value(i);
}

void tst_Linguist::everyLanguageLoads()
{
    // Each of the sixteen ships beside the program, in the folder
    // "translation", and loads there.
    QFETCH(int, language);
    QtLinguist linguist;
    // The file must exist at this path before setLanguage is tried, so a missing translation is
    // reported with its path instead of only as a failed load.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/translation/")
        + linguist.translationFile(language);
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QVERIFY(linguist.setLanguage(language));
    // After loading any of the sixteen, the application's layout direction is still left to right.
    QCOMPARE(qApp->layoutDirection(), Qt::LeftToRight);
}

// QTEST_MAIN supplies the application object whose applicationDirPath and layoutDirection these
// tests read.
QTEST_MAIN(tst_Linguist)
#include "tst_linguist.moc"
