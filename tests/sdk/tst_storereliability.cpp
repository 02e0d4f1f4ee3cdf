// What the stores do with damaged files, interrupted writes, files changed
// behind their back, bad arguments and texts longer than the record fields.
#include "sdk/include/LumtarXml.h"
#include "sdk/store/AtomicFileWriter.h"
#include "sdk/store/XmlDocumentCache.h"
#include "support/NoAccessOverride.h"
#include "support/StoreTestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

using lumtar::store::AtomicFileWriter;

namespace {

using storetest::collectLog;
using storetest::readFile;

// Truncate drops any earlier content, so a row's bytes replace the file whole; the path keeps its
// inode, unlike the store's own writes.
void writeFile(const std::string &path, const QByteArray &data)
{
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// 0 stands for a file that stat could not reach; writesOnlyOnChange compares these values to tell
// whether a write replaced the file.
ino_t inodeOf(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Bytes of a text that repeats a piece up to a length.
QByteArray repeated(const QByteArray &piece, int bytes)
{
    // Only whole pieces are added, so the result may fall short of bytes, e.g. a 4-byte piece with
    // 18 bytes gives 16; a multi-byte character is never split here.
    QByteArray out;
    while (out.size() + piece.size() <= bytes)
        out += piece;
    return out;
}

QByteArray xmlEscaped(const QByteArray &text)
{
    // toHtmlEscaped turns &, <, > and " into entities, so any text can sit inside a double-quoted
    // attribute; the pieces used in boundedCopies hold none of them, so the parsed value equals
    // the raw text.
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

// A profile file of one profile padded past the bound of files from outside
// the program's own folder (16 MiB).
QByteArray oversizedProfileFile()
{
    // The padding sits inside an XML comment, so the file stays well-formed with just one profile
    // while being larger than 16 MiB.
    return "<lumtarStore version=\"1\"><profile index=\"1\" name=\"Profile1\"/><!--" + QByteArray(16 * 1024 * 1024, 'x')
           + "--></lumtarStore>";
}

// The program's own store folder, set for a scope.
struct OwnStoreFolder
{
    // The destructor calls the setter once more, so a folder set by one test does not carry into
    // the next.
    explicit OwnStoreFolder(const std::string &folder) { CLumtarXML_SetStoreFolder(folder.c_str()); }
    ~OwnStoreFolder() { CLumtarXML_SetStoreFolder(""); }
};

} // namespace

class TestStoreReliability : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole run. newPath numbers every file in it, e.g. a third
    // call with "pipe" gives ".../3pipe", so no two tests share a path.
    QTemporaryDir m_dir;
    std::string m_path;
    int m_no = 0;

    // Clears the document cache, so the next call has to parse the file as it stands on disk.
    static void fromDisk() { lumtar::store::XmlDocumentCache::instance().clear(); }
    std::string newPath(const char *name)
    {
        return m_dir.path().toStdString() + "/" + std::to_string(++m_no) + name;
    }
    // True only when key code in profile 1 is found and its value matches; item is zeroed first so
    // a failed select leaves nothing to match.
    bool holdsKey(const std::string &path, const char *code, const char *value)
    {
        KeyOperateInfoStu item;
        std::memset(&item, 0, sizeof item);
        std::strcpy(item.type, "-1");
        return CLumtarXML_SelectProFileKeyOperateInfo(path.c_str(), "1", code, &item)
               && std::strcmp(item.value, value) == 0;
    }
    int leftoverTemporaryFiles()
    {
        // Counts hidden files matching .*.tmp-*, which is how the writer's temporaries are named;
        // tests compare the count before and after a write to show that none was left behind.
        return QDir(m_dir.path()).entryList(QStringList() << ".*.tmp-*", QDir::Files | QDir::Hidden).size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(CLumtarXML_Init(), 0);
        // Messages the store logs are gathered here, so tests can check that a refusal names the
        // file it refused.
        CLumtarXML_SetLogCallback(collectLog);
    }
    void cleanupTestCase() { CLumtarXML_SetLogCallback(nullptr); }

    void init()
    {
        storetest::log().clear();
        AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
        // Each test starts with a fresh store file holding profile 1 with key 4 set to "old",
        // which later checks compare against.
        m_path = newPath("appProfile_Default.xml");
        QVERIFY(CLumtarXML_CreateXMLFile(m_path.c_str()));
        QVERIFY(CLumtarXML_CreateProFileXmlParentNode(m_path.c_str(), "1", "Profile1", 0));
        QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(m_path.c_str(), "1", "4", "A", "0", "1", "1", "old"));
    }
    // The fault is reset here as well, because a failed check in a faulted test returns before its
    // own reset.
    void cleanup() { AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None); }

    void damagedFileIsRefusedAndLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?>\n<lumtarStore version=\"1\"><profile index=\"1\" na");
        // Twelve bytes; the explicit length keeps the leading NUL, which a plain C string would
        // end at.
        QTest::newRow("not XML") << QByteArray("\x00\x01\x02 garbage", 12);
        QTest::newRow("empty") << QByteArray();
        // 100000 opening <a> tags followed by as many closing ones: well-formed, but nested 100000
        // deep.
        QTest::newRow("nested far too deep")
            << QByteArray("<lumtarStore version=\"1\"><profile index=\"1\" name=\"x\"/>") + QByteArray(100000, 'x').replace("x", "<a>")
                   + QByteArray(100000, 'x').replace("x", "</a>") + "</lumtarStore>";
        // Well-formed XML, but its root is not lumtarStore.
        QTest::newRow("another program's file") << QByteArray("<settings><profile index=\"1\" name=\"x\"/></settings>");
    }
    void damagedFileIsRefusedAndLeftUntouched()
    {
        QFETCH(QByteArray, content);
        const char *p = m_path.c_str();
        // Reading once first puts the good content in the cache, so the checks below show that a
        // damaged file is not answered from it.
        CLumtarXML_GetCreateXMLFileProfileIndex(p); // the good version is cached
        writeFile(m_path, content);
        const QByteArray before = readFile(m_path);

        LumtarIndexNameList profiles;
        // Every read and write below must fail, CreateXMLFile included, which would otherwise
        // overwrite the damaged file, and the bytes on disk must stay as written.
        QVERIFY(!CLumtarXML_SelectProFileAllNodes(p, &profiles));
        QVERIFY(!holdsKey(m_path, "4", "old"));
        QVERIFY(!CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "B", "0", "1", "1", "new"));
        QVERIFY(!CLumtarXML_DeleteProFileSelectedNode(p, "1"));
        QVERIFY(!CLumtarXML_ModifyXMLFileProfileIndex(p, 3));
        QVERIFY(!CLumtarXML_CreateProFileXmlParentNode(p, "2", "Profile2", 0));
        QVERIFY(!CLumtarXML_CreateXMLFile(p));
        QCOMPARE(readFile(m_path), before);
        QVERIFY(storetest::log().join('\n').contains(QString::fromStdString(m_path)));
    }

    void pipeOrFolderIsRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a named pipe") << "link to a pipe";
        QTest::newRow("folder") << "folder";
        // A profile file of more than any real one holds, outside the
        // program's own folder (an import or export file).
        QTest::newRow("larger than any profile file") << "large";
        // A file of another user's, or one a chmod took the read bit from.
        QTest::newRow("no read access (mode 0200)") << "no access";
    }
    void pipeOrFolderIsRefusedWithoutWaiting()
    {
        // Nobody writes to the pipe: opening it for reading would wait for good.
        QFETCH(QString, kind);
        // The program's own folder is set elsewhere, so path counts as a file from outside it and
        // the 16 MiB bound applies to it.
        const std::string own = newPath("own");
        QVERIFY(QDir().mkpath(QString::fromStdString(own)));
        const OwnStoreFolder ownFolder(own);
        const std::string path = newPath(".xml");
        const std::string pipe = newPath("pipe");
        if (kind == "pipe")
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        if (kind == "link to a pipe") {
            QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
            QCOMPARE(::symlink(pipe.c_str(), path.c_str()), 0);
        }
        if (kind == "folder")
            QCOMPARE(::mkdir(path.c_str(), 0700), 0);
        if (kind == "large")
            writeFile(path, oversizedProfileFile());
        QByteArray before;
        std::unique_ptr<NoAccessOverride> asAnotherUser;
        if (kind == "no access") {
            // A copy of the valid store is made write-only, and NoAccessOverride is applied so the
            // mode bits hold for this process too.
            before = readFile(m_path);
            writeFile(path, before);
            QCOMPARE(::chmod(path.c_str(), 0200), 0);
            asAnotherUser.reset(new NoAccessOverride);
            QVERIFY(asAnotherUser->applied());
        }
        const char *p = path.c_str();
        // The program's own small files are read the same way, and say why
        // not; the size bound is the caller's (a mark file's 64 KiB here).
        std::string data("old");
        std::string error;
        // data starts as "old", so the empty result shows that a failed read clears it; a pipe, a
        // folder, a file of over 16 MiB and a write-only file all give LumtarOwnFileUnreadable
        // with a reason.
        QCOMPARE(CLumtarXML_ReadOwnFile(p, 64 * 1024, &data, &error), int(LumtarOwnFileUnreadable));
        QVERIFY(data.empty());
        QVERIFY(!error.empty());
        LumtarIndexNameList profiles;
        QVERIFY(!CLumtarXML_SelectProFileAllNodes(p, &profiles));
        QVERIFY(!CLumtarXML_CreateProFileXmlParentNode(p, "1", "Profile1", 0));
        // Import reads p as its source and export writes p as its target, the argument order seen
        // in linkedOrOwnLargeFileIsRead; both fail, and m_path keeps its one profile.
        QVERIFY(!CLumtarXML_ProFileImport(m_path.c_str(), p, "1"));
        QVERIFY(!CLumtarXML_ProFileExport(m_path.c_str(), p, "1", 0));
        QVERIFY(!CLumtarXML_CreateXMLFile(p));
        QVERIFY(storetest::log().join('\n').contains(QString::fromStdString(path)));
        LumtarIndexNameList own1;
        QVERIFY(CLumtarXML_SelectProFileAllNodes(m_path.c_str(), &own1));
        QCOMPARE(int(own1.size()), 1);
        struct stat st;
        // lstat, not stat, so a link is seen as the link itself: each path must still be the kind
        // made, with nothing written in its place.
        QCOMPARE(::lstat(p, &st), 0);
        QCOMPARE(bool(S_ISFIFO(st.st_mode)), kind == "pipe");
        QCOMPARE(bool(S_ISLNK(st.st_mode)), kind == "link to a pipe");
        QCOMPARE(bool(S_ISDIR(st.st_mode)), kind == "folder");
        if (kind == "no access") {
            // The override is given back first, the mode is checked as still 0200, and only then
            // is the read bit restored to compare the bytes with the copy.
            asAnotherUser.reset();
            QCOMPARE(int(st.st_mode & 0777), 0200);
            // Its owner reads it back as any user can: once it is readable.
            QCOMPARE(::chmod(path.c_str(), 0600), 0);
            QCOMPARE(readFile(path), before);
        }
    }

    // A file of mode 0000 reads only for a process that overrides the mode
    // bits (root with CAP_DAC_OVERRIDE or CAP_DAC_READ_SEARCH). A run that
    // holds root to the mode bits says so (LUMTAR_TEST_MODE_BITS_HELD), and
    // this checks that the test process really is held: otherwise the rows
    // that need the mode bits to count would pass there without proving it.
    void unreadableFileReadsOnlyWithAnOverride()
    {
        const std::string path = newPath("closed");
        writeFile(path, "closed");
        QCOMPARE(::chmod(path.c_str(), 0000), 0);
        const bool overrides = NoAccessOverride::overridden();
        // readFile comes back empty when the read fails; the file holds six bytes, so empty means
        // it could not be read.
        const bool readable = !readFile(path).isEmpty();
        if (qEnvironmentVariableIsSet("LUMTAR_TEST_MODE_BITS_HELD")) {
            QVERIFY2(!overrides, "the run holds root to the mode bits, yet this process may override them");
            QVERIFY2(!readable, "the run holds root to the mode bits, yet a file of mode 0000 was read");
        }
        QCOMPARE(readable, overrides);
        QCOMPARE(::chmod(path.c_str(), 0600), 0);
    }

    // The program's own small files, read whole: a missing one (a dangling
    // link too) is told apart from one that cannot be read, every byte comes
    // back (a NUL too), and the size bound holds to the byte.
    void ownFileReadWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("data");
        // The bound passed below is 100 bytes: 100 bytes are read back whole, while 101 are
        // refused as unreadable instead of being cut.
        QTest::newRow("missing") << "missing" << int(LumtarOwnFileMissing) << QByteArray();
        QTest::newRow("dangling link") << "dangling link" << int(LumtarOwnFileMissing) << QByteArray();
        QTest::newRow("with NUL bytes") << "file" << int(LumtarOwnFileRead) << QByteArray("a\0b\0\n", 5);
        QTest::newRow("empty") << "file" << int(LumtarOwnFileRead) << QByteArray();
        QTest::newRow("at the bound") << "file" << int(LumtarOwnFileRead) << QByteArray(100, 'x');
        QTest::newRow("one byte past the bound") << "file" << int(LumtarOwnFileUnreadable) << QByteArray(101, 'x');
    }
    void ownFileReadWhole()
    {
        QFETCH(QString, kind);
        QFETCH(int, state);
        QFETCH(QByteArray, data);
        const std::string path = newPath("LumtarConfig.ini");
        // The link points at a numbered path that is never created; in the "missing" row nothing
        // is made at path at all.
        if (kind == "dangling link")
            QCOMPARE(::symlink(newPath("gone").c_str(), path.c_str()), 0);
        if (kind == "file")
            writeFile(path, data);
        // read starts as "old": on success it must hold exactly the file's bytes, and otherwise be
        // empty; only the unreadable state fills error.
        std::string read("old");
        std::string error;
        QCOMPARE(CLumtarXML_ReadOwnFile(path.c_str(), 100, &read, &error), state);
        QCOMPARE(QByteArray::fromStdString(read), state == LumtarOwnFileRead ? data : QByteArray());
        QCOMPARE(error.empty(), state != LumtarOwnFileUnreadable);
    }

    void linkedOrOwnLargeFileIsRead()
    {
        // A link to a profile file imports what the file holds.
        const std::string source = newPath("source.xml");
        QVERIFY(CLumtarXML_CreateXMLFile(source.c_str()));
        QVERIFY(CLumtarXML_CreateProFileXmlParentNode(source.c_str(), "1", "Linked", 0));
        const std::string link = newPath("link.xml");
        QCOMPARE(::symlink(source.c_str(), link.c_str()), 0);
        // The link is followed: the import appends profile "Linked" after Profile1, which gives
        // two profiles.
        QVERIFY(CLumtarXML_ProFileImport(m_path.c_str(), link.c_str(), "1"));
        LumtarIndexNameList profiles;
        QVERIFY(CLumtarXML_SelectProFileAllNodes(m_path.c_str(), &profiles));
        QCOMPARE(int(profiles.size()), 2);
        QCOMPARE(QByteArray(profiles.back().second.c_str()), QByteArray("Linked"));

        // The program's own files are not held to the bound of files from
        // elsewhere.
        const std::string own = newPath("own");
        QVERIFY(QDir().mkpath(QString::fromStdString(own)));
        const OwnStoreFolder ownFolder(own);
        // This file is over 16 MiB, like the one refused in pipeOrFolderIsRefusedWithoutWaiting,
        // but because it sits inside the program's own folder it is read.
        const std::string large = own + "/appProfile_Default.xml";
        writeFile(large, oversizedProfileFile());
        LumtarIndexNameList ownProfiles;
        QVERIFY(CLumtarXML_SelectProFileAllNodes(large.c_str(), &ownProfiles));
        QCOMPARE(int(ownProfiles.size()), 1);
    }

    void interruptedWriteLeavesTheOldFile_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("rename never happens") << int(AtomicFileWriter::Fault::NoRename);
        QTest::newRow("disk full") << int(AtomicFileWriter::Fault::DiskFull);
    }
    void interruptedWriteLeavesTheOldFile()
    {
        QFETCH(int, fault);
        const char *p = m_path.c_str();
        const QByteArray before = readFile(m_path);
        const int temporaries = leftoverTemporaryFiles();
        // Both faults make every store write fail, the creation of a new file included.
        AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault(fault));
        QVERIFY(!CLumtarXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "4", "A"));
        QVERIFY(!CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "new"));
        QVERIFY(!CLumtarXML_CreateXMLFile(newPath("never.xml").c_str()));
        AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
        // The file must be byte for byte as before, and holdsKey still finding "old" shows the
        // cache kept no trace of the failed change.
        QCOMPARE(readFile(m_path), before);
        // The failed change is not served from memory either.
        QVERIFY(holdsKey(m_path, "4", "old"));
        // The temporary count is held equal only in the disk-full row.
        if (fault == int(AtomicFileWriter::Fault::DiskFull))
            QCOMPARE(leftoverTemporaryFiles(), temporaries);
        // A later write works and replaces the file whole.
        QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "new"));
        // The cache is dropped so that "new" is seen in the file on disk, not in memory.
        fromDisk();
        QVERIFY(holdsKey(m_path, "4", "new"));
    }

    void newFilesWhereHardLinksAreRefused_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("rename refusing to replace") << int(AtomicFileWriter::Fault::NoHardLinks);
        QTest::newRow("neither") << int(AtomicFileWriter::Fault::NoHardLinksNoRenameat2);
    }
    void newFilesWhereHardLinksAreRefused()
    {
        // As on a FAT-formatted stick: a new store or an export is still
        // made, and an existing file is still never replaced.
        QFETCH(int, fault);
        const int temporaries = leftoverTemporaryFiles();
        const QByteArray before = readFile(m_path);
        AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault(fault));
        // Under these faults the existing file is not created over, yet new files still appear and
        // no temporary is left behind; fresh holds no profile, and the export holds profile 1 with
        // key 4 at "old".
        QVERIFY(!CLumtarXML_CreateXMLFile(m_path.c_str()));
        const std::string fresh = newPath("fresh.xml");
        QVERIFY(CLumtarXML_CreateXMLFile(fresh.c_str()));
        const std::string exported = newPath("export.xml");
        QVERIFY(CLumtarXML_ProFileExport(m_path.c_str(), exported.c_str(), "1", 0));
        AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
        QCOMPARE(readFile(m_path), before);
        QCOMPARE(leftoverTemporaryFiles(), temporaries);
        fromDisk();
        LumtarIndexNameList profiles;
        QVERIFY(CLumtarXML_SelectProFileAllNodes(fresh.c_str(), &profiles));
        QVERIFY(profiles.empty());
        QVERIFY(CLumtarXML_SelectProFileAllNodes(exported.c_str(), &profiles));
        QCOMPARE(profiles.size(), size_t(1));
        QVERIFY(holdsKey(exported, "4", "old"));
    }

    void fileChangedOnDiskIsReadAgain()
    {
        // The value is read first, so a cached copy exists before the file is swapped under it.
        QVERIFY(holdsKey(m_path, "4", "old"));
        // Another copy of the file, changed elsewhere, replaces it on disk.
        const std::string other = newPath("copy.xml");
        QVERIFY(QFile::copy(QString::fromStdString(m_path), QString::fromStdString(other)));
        QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(other.c_str(), "1", "4", "A", "0", "1", "1", "elsewhere"));
        // rename puts a different inode at m_path, and the store reads the new content instead of
        // its cached copy.
        QVERIFY(::rename(other.c_str(), m_path.c_str()) == 0);
        QVERIFY(holdsKey(m_path, "4", "elsewhere"));
        // Removed on disk: gone for the store too.
        QVERIFY(QFile::remove(QString::fromStdString(m_path)));
        QVERIFY(!holdsKey(m_path, "4", "elsewhere"));
        // -1 is what the profile index query gives for a file that is gone.
        QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(m_path.c_str()), -1);
    }

    // A file edited by hand may hold an element twice (or once as "4" and
    // once as "04"): every store acts on the first match, the rest stays.
    void handEditedDuplicates_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("remains");
        const QByteArray keys = "<profile index=\"1\" name=\"P\"><keys>"
                                "<key code=\"4\" name=\"A\" type=\"0\" count=\"1\" mode=\"1\" value=\"first\"/>"
                                "<key code=\"04\" name=\"A\" type=\"0\" count=\"1\" mode=\"1\" value=\"second\"/>"
                                "</keys><macros><macro index=\"3\" name=\"first\"/>"
                                "<macro index=\"03\" name=\"second\"><event mark=\"0\"/></macro></macros></profile>";
        // "01" counts as index 1 for the delete, which removes only the first profile; "01 second"
        // is what the select lists afterwards.
        QTest::newRow("profile") << QByteArray("<profile index=\"1\" name=\"first\"/><profile index=\"01\" name=\"second\"/>")
                                 << 0 << "01 second";
        QTest::newRow("key item") << keys << 1 << "second";
        // Macro 3 has no events and macro 03 has one; deleting macro 3 from profile 1 removes the
        // first, so listing macro 3 then finds 03's single event.
        QTest::newRow("macro copy") << keys << 2 << "1 event";
        QTest::newRow("macro") << QByteArray("<macro index=\"7\" name=\"first\"/><macro index=\"007\" name=\"second\"/>")
                               << 3 << "007 second";
        // Both records carry id 5 exactly as written; deleting id 5 removes only the first.
        QTest::newRow("advanced key") << QByteArray("<seniorKeys><seniorKey id=\"5\" name=\"first\"/>"
                                                    "<seniorKey id=\"5\" name=\"second\"/></seniorKeys>")
                                      << 4 << "5 second";
        // Adding key 4 over an existing "04" changes that element: its code becomes "4" and its
        // value "new", and it is still listed before key 5.
        QTest::newRow("key item added as 4 over 04")
            << QByteArray("<profile index=\"1\" name=\"P\"><keys>"
                          "<key code=\"04\" name=\"A\" type=\"0\" count=\"1\" mode=\"1\" value=\"old\"/>"
                          "<key code=\"5\" name=\"B\" type=\"0\" count=\"1\" mode=\"1\" value=\"other\"/>"
                          "</keys></profile>")
            << 5 << "4 new, 5 other";
    }
    void handEditedDuplicates()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, operation);
        QFETCH(QString, remains);
        const std::string path = newPath("edited.xml");
        writeFile(path, "<lumtarStore version=\"1\">" + content + "</lumtarStore>");
        const char *p = path.c_str();
        QStringList left;
        KeyOperateInfoStu item;
        std::memset(&item, 0, sizeof item);
        // operation picks which store acts: 0 profiles, 1 key items, 2 a macro bound in a profile,
        // 3 macros, 4 advanced keys, 5 adding a key item; left gathers what is listed afterwards.
        switch (operation) {
        case 0: {
            QVERIFY(CLumtarXML_DeleteProFileSelectedNode(p, "1"));
            LumtarIndexNameList profiles;
            QVERIFY(CLumtarXML_SelectProFileAllNodes(p, &profiles));
            for (const auto &pr : profiles)
                left << QString::fromStdString(pr.first + " " + pr.second);
            break;
        }
        case 1:
            QVERIFY(CLumtarXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "4", "A"));
            QVERIFY(CLumtarXML_SelectProFileKeyOperateInfo(p, "1", "4", &item));
            left << QString::fromUtf8(item.value);
            break;
        case 2: {
            QVERIFY(CLumtarXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3"));
            std::list<KeyOrMouseEventStu> events;
            QVERIFY(CLumtarXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &events));
            left << QString::number(events.size()) + " event";
            break;
        }
        case 3: {
            QVERIFY(CLumtarXML_DeleteMacroNode(p, "7"));
            LumtarIndexNameList macros;
            QVERIFY(CLumtarXML_SelectMacroAllNodes(p, &macros));
            for (const auto &m : macros)
                left << QString::fromStdString(m.first + " " + m.second);
            break;
        }
        case 4: {
            QVERIFY(CLumtarXML_SeniorKey_DeleteInfoItem(p, 1, 5));
            std::list<SeniorKeyInfoStu> records;
            QVERIFY(CLumtarXML_SeniorKey_SelectAllInfoItem(p, &records));
            for (const auto &r : records)
                left << QString::number(r.id) + " " + QString::fromUtf8(r.name);
            break;
        }
        case 5: {
            QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "new"));
            std::list<std::string> codes;
            QVERIFY(CLumtarXML_ProFileKeyInfoSelectAll(p, "1", &codes));
            for (const std::string &code : codes) {
                QVERIFY(CLumtarXML_SelectProFileKeyOperateInfo(p, "1", code.c_str(), &item));
                left << QString::fromStdString(code) + " " + QString::fromUtf8(item.value);
            }
            break;
        }
        }
        QCOMPARE(left.join(", "), remains);
    }

    void writesOnlyOnChange()
    {
        const char *p = m_path.c_str();
        // These first three calls set values that may need writing, so the inode taken after them
        // is the baseline.
        QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(p, 1));
        QVERIFY(CLumtarXML_SetProFileIntoSleepTimeInfo(p, "1", 600, 30));
        QVERIFY(CLumtarXML_AddProFileFunctionInfo(p, "1", "0", "0", "0", "1"));
        const ino_t inode = inodeOf(m_path);
        // Every write replaces the file by a new one, so an unchanged inode
        // means nothing was written.
        QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(p, 1));
        QVERIFY(CLumtarXML_SetProFileIntoSleepTimeInfo(p, "1", 600, 30));
        QVERIFY(CLumtarXML_AddProFileFunctionInfo(p, "1", "0", "0", "0", "1"));
        // Re-adding key 4 with the same fields, deleting a code that is not there and renaming
        // Profile1 to its own name all report success without writing.
        QVERIFY(CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "old"));
        QVERIFY(CLumtarXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "99", "x"));
        QVERIFY(CLumtarXML_ModifyProfileNodeInfo(p, "1", "Profile1"));
        QCOMPARE(inodeOf(m_path), inode);
        // A real change, profile index 2, does replace the file.
        QVERIFY(CLumtarXML_ModifyXMLFileProfileIndex(p, 2));
        QVERIFY(inodeOf(m_path) != inode);
    }

    void badArguments()
    {
        const char *p = m_path.c_str();
        // A single 5000-character name, longer than the system allows a file name to be.
        const std::string longPath(5000, 'a');
        KeyOperateInfoStu item;
        std::memset(&item, 0, sizeof item);
        QVERIFY(!CLumtarXML_CreateXMLFile(nullptr));
        QVERIFY(!CLumtarXML_CreateXMLFile(""));
        QVERIFY(!CLumtarXML_CreateXMLFile(longPath.c_str()));
        QVERIFY(!CLumtarXML_CreateXMLFile((m_dir.path().toStdString() + "/no/such/folder.xml").c_str()));
        QVERIFY(!CLumtarXML_SelectProFileKeyOperateInfo(longPath.c_str(), "1", "4", &item));
        QVERIFY(!CLumtarXML_SelectProFileKeyOperateInfo(p, nullptr, "4", &item));
        QVERIFY(!CLumtarXML_SelectProFileKeyOperateInfo(p, "1", nullptr, &item));
        QVERIFY(!CLumtarXML_SelectProFileKeyOperateInfo(p, "1", "4", nullptr));
        // A profile index larger than an integer holds, or one that is not a number, is refused;
        // numbers read from a file are clamped instead (see absurdNumbersInAFile).
        QVERIFY(!CLumtarXML_SelectProFileKeyOperateInfo(p, "99999999999999999999999", "4", &item));
        QVERIFY(!CLumtarXML_SelectProFileKeyOperateInfo(p, "one", "4", &item));
        QVERIFY(!CLumtarXML_SelectProFileAllNodes(p, nullptr));
        QVERIFY(!CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "", "A", "0", "1", "1", "x"));
        QVERIFY(!CLumtarXML_CreateProFileXmlParentNode(p, "", "x", 0));
        const std::string huge(2 * 1024 * 1024, 'h');
        // A 2 MiB value is refused, while a key's value is read back into a 5120-byte field (see
        // boundedCopies).
        QVERIFY(!CLumtarXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "B", "6", "1", "1", huge.c_str()));
        QVERIFY(!CLumtarXML_GetProFileIntoSleepTimeInfo(p, "1", nullptr, nullptr));
        // With no output array, the count query gives 0.
        QCOMPARE(CLumtarXML_GetProFileValueNum(p, "1", nullptr, "3"), 0);
        QVERIFY(!CLumtarXML_SeniorKey_AddInfoItem(p, 1, SeniorKeyInfoStu{})); // id 0
        QVERIFY(!CLumtarXML_UpdateEventItem(p, "1", "0", 7, KeyOrMouseEventStu{}));
        // None of the refused calls touched the store: key 4 still holds "old".
        QVERIFY(holdsKey(m_path, "4", "old"));
    }

    void absurdNumbersInAFile()
    {
        const std::string path = newPath("numbers.xml");
        writeFile(path, "<lumtarStore version=\"1\" currentProfile=\"99999999999999999999\">"
                        "<profile index=\"1\" name=\"n\"><lights>"
                        "<current kind=\"0\" mode=\"-99999999999999999999\"/>"
                        "<light kind=\"0\" mode=\"2\" brightness=\"4294967296\" speed=\"x\" red1=\"-5\"/>"
                        "</lights><sleep lightSeconds=\"1e9\" keyboardMinutes=\"2147483648\"/></profile>"
                        "</lumtarStore>");
        // Out-of-range numbers clamp to the int32 ends: currentProfile beyond INT32_MAX gives
        // INT32_MAX, mode below INT32_MIN gives INT32_MIN, and 4294967296 and 2147483648 both give
        // INT32_MAX.
        QCOMPARE(CLumtarXML_GetCreateXMLFileProfileIndex(path.c_str()), INT32_MAX);
        QCOMPARE(CLumtarXML_SelectProFileMouseLightTypeUsingIndex(path.c_str(), "1", 0), INT32_MIN);
        colorInfoData d;
        // The record is filled with 0x11 first, so extra2, which the file lacks, reading 0 shows
        // every field is written; speed "x" also becomes 0 in this record.
        std::memset(&d, 0x11, sizeof d);
        QVERIFY(CLumtarXML_SelectProfileColorDataInfo(path.c_str(), "1", 0, 2, &d));
        QCOMPARE(d.brightness, INT32_MAX);
        QCOMPARE(d.speed, 0);
        QCOMPARE(d.red1, -5);
        QCOMPARE(d.extra2, 0);
        // "1e9" is not taken as a number: the sleep query leaves that output as it was, unlike
        // speed in the colour record.
        int light = 600, keyboard = 30;
        QVERIFY(CLumtarXML_GetProFileIntoSleepTimeInfo(path.c_str(), "1", &light, &keyboard));
        QCOMPARE(light, 600); // not a number: left as it was
        QCOMPARE(keyboard, INT32_MAX);
    }

    // Texts longer than their fields, in every record a select fills: whole
    // when they fit, cut at a character boundary otherwise, always ending in NUL.
    void boundedCopies_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        // Field widths under test, from 8 for type, count, mode and the flags up to 5120 for a
        // key's value.
        const int caps[] = {8, 16, 64, 256, 640, 5120};
        for (int cap : caps) {
            const QByteArray c = QByteArray::number(cap);
            // "exact" fills a field with cap - 1 bytes plus the NUL; "one over" has cap bytes and
            // loses one.
            QTest::newRow(c + " exact") << cap << QByteArray("a") << cap - 1 << cap - 1;
            QTest::newRow(c + " one over") << cap << QByteArray("a") << cap << cap - 1;
            // A two-byte character whose second byte would be the last one.
            QTest::newRow(c + " split 2") << cap << QByteArray("\xC3\xA9") << cap << ((cap - 1) / 2) * 2;
            // e.g. cap 16: 24 bytes make six four-byte characters; with room for 15, three are
            // kept, 12 = (15 / 4) * 4.
            QTest::newRow(c + " split 4") << cap << QByteArray("\xF0\x9F\x8E\xAE") << cap + 8 << ((cap - 1) / 4) * 4;
        }
    }
    void boundedCopies()
    {
        QFETCH(int, capacity);
        QFETCH(QByteArray, piece);
        QFETCH(int, length);
        QFETCH(int, expected);
        const QByteArray text = repeated(piece, length);
        const QByteArray esc = xmlEscaped(text);
        const std::string path = newPath("edges.xml");
        // The same escaped text goes into every text attribute the selects fill; numeric ones such
        // as altF4 and indexX stay fixed.
        writeFile(path,
                  "<lumtarStore version=\"1\">"
                  "<profile index=\"1\" name=\"" + esc + "\">"
                  "<keys><key code=\"4\" name=\"" + esc + "\" type=\"" + esc + "\" count=\"" + esc
                      + "\" mode=\"" + esc + "\" value=\"" + esc + "\"/></keys>"
                  "<locks altTab=\"" + esc + "\" altF4=\"1\" shiftTab=\"1\" winKey=\"1\"/>"
                  "<macros><macro index=\"1\" name=\"m\"><event mark=\"" + esc + "\" delay=\"" + esc
                      + "\" type=\"" + esc + "\" keyCode=\"" + esc + "\" codeName=\"" + esc
                      + "\" operateExplain=\"" + esc + "\"/></macro></macros>"
                  "<customLights><scheme index=\"0\" name=\"" + esc + "\" isUsing=\"" + esc
                      + "\" usingFlagIndex=\"0\"><item keyCode=\"" + esc + "\" codeName=\"" + esc
                      + "\" indexX=\"1\"/></scheme></customLights>"
                  "</profile>"
                  "<seniorKeys><seniorKey id=\"1\" name=\"" + esc + "\" kind=\"1\" slot1=\"" + esc
                      + "\"/></seniorKeys>"
                  "</lumtarStore>");
        const char *p = path.c_str();

        // Checks one field of the given width against the expected cut.
        auto check = [&](const char *field, int width) {
            const QByteArray got(field);
            // Fields of another width pass unchecked, so each row tests only the fields of its
            // capacity; such a field must be exactly expected bytes long and a prefix of the text.
            if (width != capacity)
                return true;
            if (got.size() != expected || !text.startsWith(got))
                qWarning() << "width" << width << "got" << got.size() << "bytes, expected" << expected;
            return got.size() == expected && text.startsWith(got);
        };

        KeyOperateInfoStu item;
        // Records are filled with 0x41 beforehand, so a copy without its closing NUL would run on
        // into those bytes and fail the size check.
        std::memset(&item, 0x41, sizeof item);
        QVERIFY(CLumtarXML_SelectProFileKeyOperateInfo(p, "1", "4", &item));
        QVERIFY(check(item.keyName, 64));
        QVERIFY(check(item.type, 8));
        QVERIFY(check(item.count, 8));
        QVERIFY(check(item.mode, 8));
        QVERIFY(check(item.value, 5120));

        ProfileNodeInfoStu node;
        std::memset(&node, 0x41, sizeof node);
        QVERIFY(CLumtarXML_SelectProfileNodeInfo(p, "1", &node));
        QVERIFY(check(node.name, 640));

        char flags[4][8];
        std::memset(flags, 0x41, sizeof flags);
        QVERIFY(CLumtarXML_GetProFileFunctionInfo(p, "1", flags));
        QVERIFY(check(flags[0], 8));
        // flags[1], from altF4, still reads "1", so cutting flags[0] left the next 8-byte slot as
        // it was.
        QCOMPARE(QByteArray(flags[1]), QByteArray("1"));

        std::list<KeyOrMouseEventStu> events;
        QVERIFY(CLumtarXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "1", "", &events));
        QCOMPARE(events.size(), size_t(1));
        const KeyOrMouseEventStu &e = events.front();
        QVERIFY(check(e.mark, 64));
        QVERIFY(check(e.delay, 16));
        QVERIFY(check(e.type, 16));
        QVERIFY(check(e.keyCode, 16));
        QVERIFY(check(e.codeName, 64));
        QVERIFY(check(e.operateExplain, 64));

        std::list<CustomLightNodeStu> nodes;
        QVERIFY(CLumtarXML_SelectProFileCustomLightAllNodes(p, "1", &nodes));
        QVERIFY(check(nodes.front().name, 64));
        QVERIFY(check(nodes.front().isUsing, 16));
        std::list<CustomLightItemStu> items;
        QVERIFY(CLumtarXML_ProFileCustomLightInfoSelectAll(p, "1", "0", &items));
        QVERIFY(check(items.front().keyCode, 16));
        QVERIFY(check(items.front().codeName, 64));

        std::list<SeniorKeyInfoStu> records;
        QVERIFY(CLumtarXML_SeniorKey_SelectAllInfoItem(p, &records));
        QVERIFY(check(records.front().name, 256));
        QVERIFY(check(records.front().keySlot[0], 16));
    }
};

QTEST_GUILESS_MAIN(TestStoreReliability)
#include "tst_storereliability.moc"
