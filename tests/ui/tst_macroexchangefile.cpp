// The macro exchange file alone: what export writes, what import takes, and
// the files import refuses whole.
#include "ui/macro/MacroExchangeFile.h"
#include "ui/macro/MacroEventText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>

namespace {

// The data folder comes from the LUMTAR_TEST_DATA environment variable. When it is unset, the path
// becomes "/macro/" from the root, so the data-driven refusal rows fail their count check rather
// than running with no rows.
QString dataDir()
{
    return QString::fromLocal8Bit(qgetenv("LUMTAR_TEST_DATA")) + QStringLiteral("/macro/");
}

// A file that cannot be opened yields an empty array, so a missing data file reaches read() as
// empty input and is refused like any damaged one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes every field as a Latin-1 C string except the code name. The name is a QString so that
// non-ASCII names keep their characters.
KeyOrMouseEventStu ev(const char *mark, const char *delay, const char *type, const char *code, const QString &name,
                      const char *op)
{
    return macroEventRecord(QLatin1String(mark), QLatin1String(delay), QLatin1String(type), QLatin1String(code), name,
                            QLatin1String(op));
}

// Flattens each event into its six fields, joined by '|' in the same order the data tables use, so
// a round trip compares as two string lists. An empty field, such as a missing delay, stays empty,
// as in "1||key|4|A|up".
QStringList describe(const std::list<KeyOrMouseEventStu> &events)
{
    QStringList out;
    for (const KeyOrMouseEventStu &e : events)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(macroLatin1Field(e.mark), macroLatin1Field(e.delay), macroLatin1Field(e.type),
                        macroLatin1Field(e.keyCode), macroCodeName(e), macroLatin1Field(e.operateExplain));
    return out;
}

} // namespace

class tst_MacroExchangeFile : public QObject
{
    Q_OBJECT

private slots:
    // Checks only the start of the document, but exactly. The header, a root carrying profileIndex
    // "1", four-space indents, and one self-closed item whose attributes come in a fixed order.
    // The macro's index "3" goes on the macro element, not on the root.
    void writesTheDocumentShape()
    {
        const QByteArray doc = MacroExchangeFile::write(QStringLiteral("3"), QStringLiteral("Macro3"),
                                                        {ev("1", "0", "key", "4", QStringLiteral("A"), "down")});
        QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n"
                               "    <macro index=\"3\" name=\"Macro3\">\n        <item mark=\"1\" delay=\"0\" "
                               "type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>\n    </macro>\n"));
    }

    // Covers an empty macro, delays of 15 and 65535 and an empty one, and names that need XML
    // escaping (<, &, ") or are outside Latin-1.
    void roundTrips_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::newRow("empty macro") << QStringList();
        QTest::newRow("keys and buttons")
            << QStringList{QStringLiteral("1|0|key|4|A|down"), QStringLiteral("2|15|mouse|516|Right Click|down"),
                           QStringLiteral("2|65535|mouse|517|Right Click|up"), QStringLiteral("1||key|4|A|up")};
        QTest::newRow("non-ASCII names")
            << QStringList{QStringLiteral("0|5|key|51|\u00d6 \u20ac \u3042 <&\">|down"),
                           QStringLiteral("0|6|key|51|\u00d6 \u20ac \u3042 <&\">|up")};
    }

    // Each line is split into a record, written and read back. The dotted macro name "Game.Mode"
    // shows that the name given to write() does not disturb the events.
    void roundTrips()
    {
        QFETCH(QStringList, events);
        std::list<KeyOrMouseEventStu> records;
        for (const QString &line : events) {
            const QStringList f = line.split(QLatin1Char('|'));
            records.push_back(macroEventRecord(f[0], f[1], f[2], f[3], f[4], f[5]));
        }
        const MacroExchangeFile::ReadResult read =
            MacroExchangeFile::read(MacroExchangeFile::write(QStringLiteral("1"), QStringLiteral("Game.Mode"), records));
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(describe(read.events), events);
    }

    // Accepts files laid out unlike what write() emits. The first must give exactly two events,
    // its first with an empty delay kept empty. The second only has to yield four events.
    void acceptsOtherNamesAndDepths()
    {
        const MacroExchangeFile::ReadResult read =
            MacroExchangeFile::read(fileBytes(dataDir() + QStringLiteral("accepted/otherNamesAndDepth.xml")));
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(describe(read.events), (QStringList{QStringLiteral("1||key|4|A|down"), QStringLiteral("1|7|key|4|A|up")}));
        const MacroExchangeFile::ReadResult nested =
            MacroExchangeFile::read(fileBytes(dataDir() + QStringLiteral("accepted/nested.xml")));
        QVERIFY2(nested.ok, qPrintable(nested.error));
        QCOMPARE(nested.events.size(), size_t(4));
    }

    // The kind column says what is placed at the picked path. Every .xml in the refused folder
    // becomes a row, and the count check keeps a missing folder from passing with zero rows.
    void refusesDamagedAndHostileFiles_data()
    {
        QTest::addColumn<QString>("kind"); // what lies at the path picked
        QTest::addColumn<QByteArray>("data");
        const QDir dir(dataDir() + QStringLiteral("refused"));
        const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() > 20);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << QStringLiteral("file") << fileBytes(dir.filePath(file));
        // Well-formed and with one good pair, but larger than 1 MiB.
        QByteArray large = "<Parameters><item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                           "operateExplain=\"down\"/><item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" "
                           "codeName=\"A\" operateExplain=\"up\"/><!-- ";
        // The padding alone is kMaxFileBytes long, so the document exceeds the limit by the length
        // of the surrounding markup while staying well-formed with a valid pair. Only its size can
        // refuse it.
        large += QByteArray(MacroExchangeFile::kMaxFileBytes, 'x') + " --></Parameters>";
        QTest::newRow("larger than 1 MiB") << QStringLiteral("file") << large;
        // Nothing writes to the pipes: opening one to read would wait for good.
        QTest::newRow("named pipe") << QStringLiteral("pipe") << QByteArray();
        QTest::newRow("link to a named pipe") << QStringLiteral("link to a pipe") << QByteArray();
        QTest::newRow("folder") << QStringLiteral("folder") << QByteArray();
    }

    // File rows are refused twice, once from bytes through read() and once from disk through
    // readFile(). Pipes, links and folders go only through readFile(). Every refusal must carry
    // error text and no events at all, not a partial list.
    void refusesDamagedAndHostileFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, data);
        if (kind == QLatin1String("file")) {
            const MacroExchangeFile::ReadResult read = MacroExchangeFile::read(data);
            QVERIFY(!read.ok);
            QVERIFY(!read.error.isEmpty());
            QVERIFY(read.events.empty());
        }
        // The same as the file the user picked.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("picked.xml"));
        const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
        if (kind == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(data), qint64(data.size()));
        } else if (kind == QLatin1String("pipe")) {
            // The pipe sits at the picked path itself, with mode 0600 so only the owner can open
            // it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("link to a pipe")) {
            // Here the pipe lies beside the picked path and a link points to it, so the refusal
            // has to look at what the link reaches.
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
            QVERIFY(QFile::link(QFile::decodeName(pipe), path));
        } else {
            // A folder named like the XML file, which readFile() must refuse rather than treat as
            // empty input.
            QVERIFY(QDir().mkpath(path));
        }
        const MacroExchangeFile::ReadResult read = MacroExchangeFile::readFile(path);
        QVERIFY(!read.ok);
        QVERIFY(!read.error.isEmpty());
        QVERIFY(read.events.empty());
    }

    // A link to an accepted file is followed, unlike a link to a pipe, and gives the same four
    // events as the file itself.
    void readsThroughALink()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString link = dir.filePath(QStringLiteral("link.xml"));
        QVERIFY(QFile::link(dataDir() + QStringLiteral("accepted/nested.xml"), link));
        const MacroExchangeFile::ReadResult read = MacroExchangeFile::readFile(link);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.events.size(), size_t(4));
        // A path where nothing exists is refused as well.
        QVERIFY(!MacroExchangeFile::readFile(dir.filePath(QStringLiteral("missing.xml"))).ok);
    }

    // The name is the file name up to its first dot: "Game.Mode.xml" gives "Game", and a name
    // without a dot is kept whole. A leading dot leaves nothing, so the name falls back to "Macro"
    // plus the number passed in, here 7.
    void importedName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("/tmp/Macro2.xml") << QStringLiteral("Macro2");
        QTest::newRow("dotted") << QStringLiteral("/a/Game.Mode.xml") << QStringLiteral("Game");
        QTest::newRow("combo.final") << QStringLiteral("combo.final.xml") << QStringLiteral("combo");
        QTest::newRow("no dot") << QStringLiteral("/a/plain") << QStringLiteral("plain");
        QTest::newRow("leading dot") << QStringLiteral("/a/.x.xml") << QStringLiteral("Macro7");
    }

    // The number 7 is used only by the "leading dot" row; every other row keeps a name of its own.
    void importedName()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(MacroExchangeFile::importedMacroName(file, 7), name);
    }

    // Export base names drop path separators, control characters and leading dots, and keep inner
    // dots and non-ASCII letters. For example "../x" becomes "x", "a/b\c" becomes "abc", and ".."
    // becomes empty.
    void exportName_data()
    {
        QTest::addColumn<QString>("macroName");
        QTest::addColumn<QString>("base");
        QTest::newRow("plain") << QStringLiteral("Macro1") << QStringLiteral("Macro1");
        QTest::newRow("dotted") << QStringLiteral("Game.Mode") << QStringLiteral("Game.Mode");
        QTest::newRow("parent") << QStringLiteral("../x") << QStringLiteral("x");
        QTest::newRow("folders") << QStringLiteral("a/b\\c") << QStringLiteral("abc");
        QTest::newRow("control") << QStringLiteral("a\nb\tc\x01") << QStringLiteral("abc");
        QTest::newRow("hidden") << QStringLiteral(".hidden") << QStringLiteral("hidden");
        QTest::newRow("only dots") << QStringLiteral("..") << QString();
        QTest::newRow("non-ASCII") << QStringLiteral("\u00c4rger") << QStringLiteral("\u00c4rger");
    }

    void exportName()
    {
        QFETCH(QString, macroName);
        QFETCH(QString, base);
        QCOMPARE(MacroExchangeFile::exportBaseName(macroName), base);
    }
};

// No widgets are built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_MacroExchangeFile)
#include "tst_macroexchangefile.moc"
