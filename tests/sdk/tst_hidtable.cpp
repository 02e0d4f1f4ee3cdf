// The supported-device table, the udev rules made from it, and the path
// text of an interface.
#include "sdk/firmware/FirmwareTable.h"
#include "sdk/hid/DevicePathText.h"
#include "sdk/hid/DeviceTable.h"
#include "sdk/hid/HidNodeIdentity.h"
#include "sdk/include/LumtarHid.h"

#include <QtTest>

#include <cstring>
#include <set>
#include <tuple>

using lumtar::DevicePathText;
using lumtar::DeviceTable;

class TestHidTable : public QObject {
    Q_OBJECT
private slots:
    void builtinTableCoversEveryKind();
    void badTablesAreRefused_data();
    void badTablesAreRefused();
    void plainModelNamesAreTaken();
    void capabilitiesComeFromTheTable_data();
    void capabilitiesComeFromTheTable();
    void udevRulesMatchOnlyTheTable();
    void defaultRuleOpensOnlyUsbInterfaces();
    void pathTextRoundTrip_data();
    void pathTextRoundTrip();
    void pathTextRefusesForeignText_data();
    void pathTextRefusesForeignText();
    void gamepadMarkersOnlyInGamepadPaths();
    void openedNodeMustBeTheInterfaceListed_data();
    void openedNodeMustBeTheInterfaceListed();
};

// Parses the built-in JSON and checks that it still holds one model of each kind the other tests
// rely on. Each flag below is set by the first model that passes its test, so a table that loses
// every model of one kind fails the QVERIFY for that kind.
void TestHidTable::builtinTableCoversEveryKind()
{
    DeviceTable t;
    std::string error;
    // QVERIFY2 prints the parse error text on failure, so a broken built-in table reports why it
    // was refused.
    QVERIFY2(t.parse(DeviceTable::builtinJson(), &error), error.c_str());
    bool gamepadSideMagnetic = false, receiver = false, compactMagnetic = false, plain = false;
    for (const auto& m : t.models()) {
        // Every model in the built-in table must be of kind "keyboard" and have keys; one entry of
        // any other kind fails the whole test.
        QCOMPARE(QString::fromStdString(m.kind), QString("keyboard"));
        QVERIFY(m.keyCount > 0);
        // This flag needs a magnetic model with side light segments that has ids for all three
        // second arguments 1, 2 and 0 under first argument 0.
        if (m.magnetic && m.sideLightSegments > 0 && m.idsFor(0, 1) && m.idsFor(0, 2) && m.idsFor(0, 0))
            gamepadSideMagnetic = true;
        if (m.idsFor(1, -2))
            receiver = true;
        if (m.magnetic && m.keyCount < 100)
            compactMagnetic = true;
        if (!m.magnetic)
            plain = true;
    }
    QVERIFY(gamepadSideMagnetic);
    QVERIFY(receiver);
    QVERIFY(compactMagnetic);
    QVERIFY(plain);

    // findByIds fills ids with the matching id entry. The test then checks that 1209:7473 resolves
    // to an entry with gamepadMode 1 and connectType 0.
    const lumtar::DeviceIds* ids = nullptr;
    const auto* m = t.findByIds(0x1209, 0x7473, &ids);
    QVERIFY(m && ids);
    QCOMPARE(ids->gamepadMode, 1);
    QCOMPARE(ids->connectType, 0);
    // An unlisted product under a listed vendor gives null, and the two-argument form needs no out
    // pointer.
    QVERIFY(!t.findByIds(0x1209, 0x0001));
    // A lookup by the found model's name returns the same pointer, so lookups by id and by name
    // reach one entry.
    QVERIFY(t.findModel(m->model) == m);
    QVERIFY(!t.findModel("nope"));
}

// Each row is a table that parse must refuse. ok is a valid model used only inside rows, so the
// duplicate rows are wrong only through the repetition.
void TestHidTable::badTablesAreRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    const QByteArray ok = R"({"model":"A","kind":"keyboard","ids":[{"vendorId":"1209","productId":"0001"}]})";
    QTest::newRow("not json") << QByteArray("{models:");
    QTest::newRow("no models") << QByteArray(R"({"x":[]})");
    QTest::newRow("nameless model") << QByteArray(R"({"models":[{"ids":[{"vendorId":"1","productId":"2"}]}]})");
    QTest::newRow("no ids") << QByteArray(R"({"models":[{"model":"A","ids":[]}]})");
    QTest::newRow("bad hex") << QByteArray(R"({"models":[{"model":"A","ids":[{"vendorId":"12g9","productId":"2"}]}]})");
    // "12099" has five hex digits, one more than the four a 16-bit id needs, so a length limit is
    // checked as well as the digits.
    QTest::newRow("id too long") << QByteArray(R"({"models":[{"model":"A","ids":[{"vendorId":"12099","productId":"2"}]}]})");
    QTest::newRow("bad connection") << QByteArray(R"({"models":[{"model":"A","ids":[{"vendorId":"1","productId":"2","connection":"bt"}]}]})");
    QTest::newRow("bad gamepad") << QByteArray(R"({"models":[{"model":"A","ids":[{"vendorId":"1","productId":"2","gamepadMode":3}]}]})");
    // The same name twice, and on the next row the same vendor and product under two names, are
    // both refused, so a lookup by name or by id can match only one model.
    QTest::newRow("model twice") << QByteArray(R"({"models":[)" + ok + "," + ok + "]}");
    QTest::newRow("ids shared") << QByteArray(R"({"models":[)" + ok + R"(,{"model":"B","ids":[{"vendorId":"1209","productId":"0001"}]}]})");
    // The rows after this one give four modelValues and are refused only for a bad value in them,
    // so this row is refused for its count of three.
    QTest::newRow("three model values") << QByteArray(R"({"models":[{"model":"A","modelValues":[1,2,3],"ids":[{"vendorId":"1","productId":"2"}]}]})");
    // 1e300 is valid JSON but does not fit an int, and 2.5 on the next row is not whole. Both must
    // be refused instead of being read as some other integer.
    QTest::newRow("model value beyond int") << QByteArray(R"({"models":[{"model":"A","modelValues":[1e300,2,3,4],"ids":[{"vendorId":"1","productId":"2"}]}]})");
    QTest::newRow("fractional model value") << QByteArray(R"({"models":[{"model":"A","modelValues":[1,2.5,3,4],"ids":[{"vendorId":"1","productId":"2"}]}]})");
    QTest::newRow("fractional mode") << QByteArray(R"({"models":[{"model":"A","ids":[{"vendorId":"1","productId":"2"}],"simulation":{"lightModes":[1.5]}}]})");
    // Each name holds a path separator, a leading dot, a space, a semicolon or a backslash. The
    // C++ literal "back\\\\slash" puts two backslashes into the JSON, which JSON reads as one.
    for (const char* name : {"../x", "a/b", ".hidden", "with space", "semi;colon", "back\\\\slash"})
        QTest::addRow("model name %s", name)
            << QByteArray(R"({"models":[{"model":")" + QByteArray(name) + R"(","ids":[{"vendorId":"1","productId":"2"}]}]})");
    // Paired with plainModelNamesAreTaken, which accepts a name of exactly kMaxModelNameLength
    // bytes.
    QTest::newRow("model name of 128 bytes")
        << QByteArray(R"({"models":[{"model":")" + QByteArray(128, 'M') + R"(","ids":[{"vendorId":"1","productId":"2"}]}]})");
    // lightBatchFrames must be a positive JSON number: zero and the string "11" are both refused.
    QTest::newRow("no light batch") << QByteArray(R"({"models":[{"model":"A","lightBatchFrames":0,"ids":[{"vendorId":"1","productId":"2"}]}]})");
    QTest::newRow("light batch as text") << QByteArray(R"({"models":[{"model":"A","lightBatchFrames":"11","ids":[{"vendorId":"1","productId":"2"}]}]})");
    // LT108HE is accepted with 41 side LEDs and a lightBatchFrames of 11. This row and the next
    // have no lightBatchFrames of their own, so 61 and 41 are refused here.
    QTest::newRow("side LEDs beyond a side frame") << QByteArray(R"({"models":[{"model":"A","sideLedCount":61,"ids":[{"vendorId":"1","productId":"2"}]}]})");
    QTest::newRow("light batch not one whole frame") << QByteArray(R"({"models":[{"model":"A","sideLedCount":41,"ids":[{"vendorId":"1","productId":"2"}]}]})");
    QTest::newRow("negative side LEDs") << QByteArray(R"({"models":[{"model":"A","sideLedCount":-1,"ids":[{"vendorId":"1","productId":"2"}]}]})");
    // A light mode of 300 is refused, and so is 1.5 above, so modes must be whole numbers inside a
    // range that leaves out 300.
    QTest::newRow("mode out of range") << QByteArray(R"({"models":[{"model":"A","ids":[{"vendorId":"1","productId":"2"}],"simulation":{"lightModes":[300]}}]})");
}

void TestHidTable::badTablesAreRefused()
{
    QFETCH(QByteArray, json);
    DeviceTable t;
    // A valid one-model table is loaded first. The refusal below then shows that parse clears what
    // was there, and not only that an empty table stays empty.
    QVERIFY(t.parse(R"({"models":[{"model":"Z","ids":[{"vendorId":"1","productId":"1"}]}]})"));
    std::string error;
    QVERIFY(!t.parse(json.toStdString(), &error));
    // Every refusal must also explain itself through the error out-parameter.
    QVERIFY(!error.empty());
    QVERIFY(t.models().empty()); // a refused table leaves nothing half-read
}

void TestHidTable::plainModelNamesAreTaken()
{
    DeviceTable t;
    // A name of exactly the limit must pass. Dots, dashes and underscores in the first name must
    // pass too, unlike the characters refused in badTablesAreRefused.
    const QByteArray longest(DeviceTable::kMaxModelNameLength, 'M');
    std::string error;
    QVERIFY2(t.parse(R"({"models":[{"model":"LT-108_HE.v2","ids":[{"vendorId":"1","productId":"1"}]},{"model":")"
                     + longest.toStdString() + R"(","ids":[{"vendorId":"1","productId":"2"}]}]})", &error),
             error.c_str());
    // Both entries are kept; the two distinct id pairs keep them from clashing.
    QCOMPARE(t.models().size(), size_t(2));
}

// Gives the expected ModelCapabilitiesStu fields for each model name, with ints standing for the
// flag fields.
void TestHidTable::capabilitiesComeFromTheTable_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("magnetic");
    QTest::addColumn<int>("sideLightSegments");
    QTest::addColumn<int>("lightBatchFrames");
    QTest::addColumn<int>("reportsKeyboardMode");
    QTest::addColumn<int>("sideLedCount");
    QTest::addColumn<int>("prohibitSleep");
    QTest::newRow("LT108HE") << QByteArray("LT108HE") << true << 1 << 12 << 11 << 1 << 41 << 0;
    QTest::newRow("LT68HE") << QByteArray("LT68HE") << true << 1 << 0 << 10 << 0 << 33 << 0;
    QTest::newRow("LT104RGB") << QByteArray("LT104RGB") << true << 0 << 0 << 10 << 0 << 33 << 1;
    // "LT1" is not in the table, and a null QByteArray on the next row is passed as a null
    // pointer. Both must return false with every field zero.
    QTest::newRow("unknown") << QByteArray("LT1") << false << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("no name") << QByteArray() << false << 0 << 0 << 0 << 0 << 0 << 0;
}

void TestHidTable::capabilitiesComeFromTheTable()
{
    QFETCH(QByteArray, model);
    QFETCH(bool, known);
    QFETCH(int, magnetic);
    QFETCH(int, sideLightSegments);
    QFETCH(int, lightBatchFrames);
    QFETCH(int, reportsKeyboardMode);
    QFETCH(int, sideLedCount);
    QFETCH(int, prohibitSleep);
    ModelCapabilitiesStu c;
    // Filling the struct with 0x5A bytes first turns any field the call leaves unwritten into a
    // mismatch, so the zero rows prove that the call clears the fields on failure.
    std::memset(&c, 0x5A, sizeof c);
    // A null QByteArray becomes a null pointer, so the "no name" row exercises the C API with no
    // name at all.
    QCOMPARE(CLumtarHid_GetModelCapabilities(model.isNull() ? nullptr : model.constData(), &c), known);
    QCOMPARE(c.magnetic, magnetic);
    QCOMPARE(c.sideLightSegments, sideLightSegments);
    QCOMPARE(c.lightBatchFrames, lightBatchFrames);
    QCOMPARE(c.reportsKeyboardMode, reportsKeyboardMode);
    QCOMPARE(c.sideLedCount, sideLedCount);
    QCOMPARE(c.prohibitSleep, prohibitSleep);
    // A null output struct makes the call return false even for a known model.
    QVERIFY(!CLumtarHid_GetModelCapabilities("LT108HE", nullptr));
}

namespace {

// The non-comment lines of a generated rule file beside the program.
QStringList ruleLines(const QString& name)
{
    // LUMTAR_BIN_DIR names the directory that holds the built program and the rule files generated
    // for it.
    QFile f(qEnvironmentVariable("LUMTAR_BIN_DIR") + "/" + name);
    // An unreadable file gives one line naming it. The udev test then fails on it through QFAIL,
    // and the default-rule test finds nothing opened, instead of either passing on an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + f.fileName()};
    QStringList lines;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // Lines are trimmed before the checks, so indented comments are dropped too and blank
        // lines are skipped.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

using IdSet = std::set<std::pair<QString, QString>>;

} // namespace

void TestHidTable::udevRulesMatchOnlyTheTable()
{
    DeviceTable t;
    QVERIFY(t.parse(DeviceTable::builtinJson()));
    // Each keyboard's ids with the USB interface of its reports, as sysfs
    // writes bInterfaceNumber.
    std::set<std::tuple<QString, QString, QString>> reportInTable;
    IdSet keyboardsInTable;
    for (const auto& m : t.models()) {
        // Every model must name a report interface, since the rules grant access per interface.
        QVERIFY(m.reportInterface >= 0);
        for (const auto& i : m.ids) {
            // Ids are written as four upper-case hex digits to match the [0-9A-F]{4} captures in
            // the rule patterns; for example 0x3f00 gives "3F00".
            const QString vid = QString::asprintf("%04X", i.vendorId), pid = QString::asprintf("%04X", i.productId);
            // The interface is two lower-case hex digits; for example interface 10 gives "0a", not
            // "10".
            reportInTable.emplace(vid, pid, QString::asprintf("%02x", m.reportInterface));
            keyboardsInTable.emplace(vid, pid);
        }
    }
    // A bootloader has a single interface, 00.
    IdSet bootloadersInTable;
    // Bootloader ids come from the firmware table, not from the device table, but the same rule
    // file must cover them.
    for (const auto& m : lumtar::firmware::FirmwareTable::builtin().models())
        for (const auto& b : m.bootloaders) {
            const QString vid = QString::asprintf("%04X", b.vendorId), pid = QString::asprintf("%04X", b.productId);
            bootloadersInTable.emplace(vid, pid);
            reportInTable.emplace(vid, pid, QStringLiteral("00"));
        }
    // Every keyboard and bootloader pair needs its own usb_id import line.
    IdSet importsInTable = keyboardsInTable;
    importsInTable.insert(bootloadersInTable.begin(), bootloadersInTable.end());

    // The default rule: the report interface's HID node of each keyboard
    // and interface 00 of each bootloader (the interface number copied by
    // usb_id first); no input node, no /dev/uinput.
    const QRegularExpression import(R"re(^SUBSYSTEM=="hidraw", SUBSYSTEMS=="hid", KERNELS=="\*:([0-9A-F]{4}):([0-9A-F]{4})\.\*", IMPORT\{builtin\}="usb_id"$)re");
    const QRegularExpression report(R"re(^SUBSYSTEM=="hidraw", SUBSYSTEMS=="hid", KERNELS=="\*:([0-9A-F]{4}):([0-9A-F]{4})\.\*", ENV\{ID_USB_INTERFACE_NUM\}=="([0-9a-f]{2})", TAG\+="uaccess"$)re");
    IdSet imported;
    std::set<std::tuple<QString, QString, QString>> reports;
    // Every line must have one of the two shapes; any other line fails with its text printed.
    for (const QString& line : ruleLines("70-lumtar.rules")) {
        if (const auto m = import.match(line); m.hasMatch())
            imported.emplace(m.captured(1), m.captured(2));
        else if (const auto m = report.match(line); m.hasMatch())
            reports.emplace(m.captured(1), m.captured(2), m.captured(3));
        else
            QFAIL(qPrintable(line));
    }
    // Set equality checks both directions: no table id lacks its line, and no line names an id
    // outside the tables.
    QVERIFY(imported == importsInTable);
    QVERIFY(reports == reportInTable);

    // The optional rule: the keyboards' input nodes (not the bootloaders')
    // and /dev/uinput.
    const QRegularExpression input(R"re(^SUBSYSTEM=="input", KERNEL=="event\*", SUBSYSTEMS=="hid", KERNELS=="\*:([0-9A-F]{4}):([0-9A-F]{4})\.\*", TAG\+="uaccess"$)re");
    IdSet inputs;
    int uinputRules = 0;
    for (const QString& line : ruleLines("70-lumtar-input.rules")) {
        // The uinput line is compared as exact text and must appear exactly once.
        if (line == R"(SUBSYSTEM=="misc", KERNEL=="uinput", OPTIONS+="static_node=uinput", TAG+="uaccess")")
            ++uinputRules;
        else if (const auto m = input.match(line); m.hasMatch())
            inputs.emplace(m.captured(1), m.captured(2));
        else
            QFAIL(qPrintable(line));
    }
    QCOMPARE(uinputRules, 1);
    // Bootloader ids are not in keyboardsInTable, so an input rule for a bootloader fails this
    // comparison.
    QVERIFY(inputs == keyboardsInTable);
}

void TestHidTable::defaultRuleOpensOnlyUsbInterfaces()
{
    // Whatever the line's shape: a node the default rule opens is one USB
    // interface's (ID_USB_INTERFACE_NUM, which usb_id sets for USB devices
    // alone, holds one number), of ids the rule asked usb_id about first.
    // Ids may be shared with other products; the interface and the bus
    // narrow them.
    const QRegularExpression ids(R"re(KERNELS=="\*:([0-9A-F]{4}:[0-9A-F]{4})\.\*")re");
    const QRegularExpression oneInterface(R"re(, ENV\{ID_USB_INTERFACE_NUM\}=="[0-9a-f]{2}",)re");
    QSet<QString> asked;
    int opened = 0;
    for (const QString& line : ruleLines("70-lumtar.rules")) {
        // A line without a KERNELS match gives an empty id, which the check below refuses for any
        // line that grants access.
        const QString id = ids.match(line).captured(1);
        // Ids are recorded in file order, so a granting line passes only if its import line came
        // earlier in the file.
        if (line.contains(QStringLiteral("IMPORT{builtin}=\"usb_id\"")))
            asked.insert(id);
        // Only lines granting uaccess are checked; import lines and any others are skipped once
        // recorded.
        if (!line.contains(QStringLiteral("uaccess")))
            continue;
        ++opened;
        QVERIFY2(line.endsWith(QStringLiteral(", TAG+=\"uaccess\"")), qPrintable(line));
        QVERIFY2(line.startsWith(QStringLiteral("SUBSYSTEM==\"hidraw\", ")), qPrintable(line));
        QVERIFY2(!id.isEmpty() && asked.contains(id), qPrintable(line));
        // The pattern needs exactly two hex digits between quotes, so a wildcard or a list of
        // interfaces does not match.
        QVERIFY2(oneInterface.match(line).hasMatch(), qPrintable(line));
    }
    // Keeps an empty or unreadable rule file from passing with nothing checked.
    QVERIFY(opened > 0);
}

void TestHidTable::pathTextRoundTrip_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("mi");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("text");
    QTest::newRow("hidraw") << 0x1209 << 0x7472 << 1 << "/dev/hidraw3" << "hid#vid_1209&pid_7472&mi_01#/dev/hidraw3";
    // Upper-case input 0x3F00 is written as "3f00", so format always writes lower-case hex.
    QTest::newRow("upper hex digits") << 0x0416 << 0x3F00 << 0 << "sim/4" << "hid#vid_0416&pid_3f00&mi_00#sim/4";
    // Interface 12 is written as "12", not "0c", so the interface number is decimal.
    QTest::newRow("two-digit interface") << 0xabcd << 0x0001 << 12 << "x" << "hid#vid_abcd&pid_0001&mi_12#x";
}

void TestHidTable::pathTextRoundTrip()
{
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(int, mi);
    QFETCH(QString, os);
    QFETCH(QString, text);
    DevicePathText p;
    p.vendorId = vid;
    p.productId = pid;
    p.interfaceNumber = mi;
    p.osPath = os.toStdString();
    // format must give exactly the row's text, and parse must recover every field from it, so the
    // two directions agree.
    QCOMPARE(QString::fromStdString(p.format()), text);
    DevicePathText q;
    QVERIFY(DevicePathText::parse(text.toStdString(), &q));
    QCOMPARE(q.vendorId, vid);
    QCOMPARE(q.productId, pid);
    QCOMPARE(q.interfaceNumber, mi);
    QCOMPARE(QString::fromStdString(q.osPath), os);
}

void TestHidTable::pathTextRefusesForeignText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // A head with nothing after the last '#' has no OS path and is refused.
    QTest::newRow("head only") << "hid#vid_1209&pid_7472&mi_01#";
    // Upper-case hex is refused, which matches the lower case that format writes.
    QTest::newRow("upper-case hex") << "hid#vid_1209&pid_7A72&mi_01#/dev/hidraw0";
    QTest::newRow("windows form") << "\\\\?\\hid#vid_1209&pid_7472&mi_01#7&1&0000#{4d1e55b2}";
    QTest::newRow("letter in interface") << "hid#vid_1209&pid_7472&mi_0a#/dev/hidraw0";
    // A bare OS path without the hid# head is refused.
    QTest::newRow("os path") << "/dev/hidraw0";
}

void TestHidTable::pathTextRefusesForeignText()
{
    QFETCH(QString, text);
    // The output pointer is null, so only the return value is checked.
    QVERIFY(!DevicePathText::parse(text.toStdString(), nullptr));
}

// The application takes the gamepad mode from the path: "7472", "7473" or
// "7474" found after the first character. Only gamepad-mode ids may make a
// marker appear, and each must give its own mode.
void TestHidTable::gamepadMarkersOnlyInGamepadPaths()
{
    DeviceTable t;
    QVERIFY(t.parse(DeviceTable::builtinJson()));
    // A marker's index here is the mode it stands for: "7472" gives 0, "7473" gives 1 and "7474"
    // gives 2.
    const char* markers[] = { "7472", "7473", "7474" };
    for (const auto& m : t.models()) {
        for (const auto& i : m.ids) {
            DevicePathText p;
            p.vendorId = i.vendorId;
            p.productId = i.productId;
            p.interfaceNumber = m.reportInterface;
            // A fixed OS path with none of the markers in it, so any marker found comes from the
            // vid and pid part.
            p.osPath = "/dev/hidraw1";
            const QString text = QString::fromStdString(p.format());
            int mode = -1;
            // The search starts at index 1 and needs a position above 0. For example
            // "hid#vid_1209&pid_7473&mi_01#/dev/hidraw1" finds "7473" and gives mode 1.
            for (int k = 0; k < 3 && mode < 0; ++k)
                if (text.indexOf(markers[k], 1) > 0)
                    mode = k;
            // An id whose text holds no marker leaves mode at -1, so its gamepadMode must be -1. A
            // vendor id that happened to contain a marker would also fail here.
            QCOMPARE(mode, i.gamepadMode);
        }
    }
}

namespace {

// Report descriptors as our keyboards' interfaces give them.
QByteArray reportInterfaceDescriptor()
{
    // Vendor page 0xFF60, one collection with 64-byte input and output reports.
    return QByteArray::fromHex("0660ff0961a1010962150026ff0075089540810209639540910" "2c0");
}

QByteArray typingInterfaceDescriptor()
{
    // The boot keyboard: Generic Desktop, Keyboard.
    return QByteArray::fromHex("05010906a101050719e029e71500250175019508810295017508810195067508150025650507190029"
                               "658100c0");
}

} // namespace

// Each row gives the endpoint as enumeration listed it (bus and usage page), then the node
// actually opened (bus, ids and report descriptor), and whether matches must accept that node.
void TestHidTable::openedNodeMustBeTheInterfaceListed_data()
{
    QTest::addColumn<int>("listedBus");
    QTest::addColumn<int>("listedPage");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<bool>("accepted");
    const int usb = 0x03, bluetooth = 0x05, ours = 0xff60;
    const QByteArray report = reportInterfaceDescriptor();
    const QByteArray typing = typingInterfaceDescriptor();
    QTest::newRow("the report interface") << usb << ours << usb << 0x1209 << 0x7472 << report << true;
    QTest::newRow("the typing interface of the same keyboard") << usb << ours << usb << 0x1209 << 0x7472 << typing
                                                              << false;
    QTest::newRow("another vendor") << usb << ours << usb << 0x1208 << 0x7472 << report << false;
    QTest::newRow("another product") << usb << ours << usb << 0x1209 << 0x7473 << report << false;
    QTest::newRow("another bus") << usb << ours << bluetooth << 0x1209 << 0x7472 << report << false;
    // A listed bus of 0 lets any opened bus pass. Likewise a listed page of 0, on the next row,
    // skips the page check even for the typing descriptor.
    QTest::newRow("bus not known when listed") << 0 << ours << bluetooth << 0x1209 << 0x7472 << report << true;
    QTest::newRow("usage page not known when listed") << usb << 0 << usb << 0x1209 << 0x7472 << typing << true;
    // Our page need not come first: a descriptor with the typing collection first and the report
    // collection second is accepted.
    QTest::newRow("ours the second top-level collection")
        << usb << ours << usb << 0x1209 << 0x7472 << typing + report << true;
    // The page is taken as the enumeration lists it: at every collection,
    // nested and physical ones too, that a usage precedes; Push and Pop do not
    // change it; a 4-byte usage does not bring its own.
    QTest::newRow("ours on a collection nested in another page's")
        << usb << ours << usb << 0x1209 << 0x7472
        << QByteArray::fromHex("05010906a1010660ff0961a10109621500") + QByteArray::fromHex("26ff00750895408102c0c0")
        << true;
    // Setting the page with no usage before the collection does not count.
    QTest::newRow("ours nested, without a usage")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("05010906a1010660ffa102c0c0") << false;
    QTest::newRow("ours on a physical collection")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("0660ff0961a100c0") << true;
    QTest::newRow("ours on a physical collection inside another page's")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("05010902a1010660ff0901a100c0c0") << true;
    QTest::newRow("ours pushed, another page set, then popped")
        << usb << ours << usb << 0x1209 << 0x7472
        << QByteArray::fromHex("0660ffa4050109060561b4") + report.mid(3) << false;
    QTest::newRow("ours set between push and pop")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("0501a40660ffb4") + report.mid(3) << true;
    QTest::newRow("ours only in a 4-byte usage") << usb << ours << usb << 0x1209 << 0x7472
                                                 << QByteArray::fromHex("05010b6100") + QByteArray::fromHex("60ffa101c0")
                                                 << false;
    QTest::newRow("ours in effect at a 4-byte usage of another page")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("0660ff0b06000100a101c0") << true;
    // A usage of our page still open when the descriptor ends counts as listed.
    QTest::newRow("a usage left in scope without a collection")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("0660ff0961") << true;
    // A main item other than a collection ends the pending usage, so the page set before it no
    // longer counts.
    QTest::newRow("a usage ended by a main item without a collection")
        << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("0660ff09618102") << false;
    QTest::newRow("long item skipped") << usb << ours << usb << 0x1209 << 0x7472
                                       << QByteArray::fromHex("fe0201aabb") + report << true;
    // The rows from here on are malformed and must be refused: a cut-short descriptor, an item cut
    // short, an extra end of collection, or no bytes at all.
    QTest::newRow("descriptor cut short") << usb << ours << usb << 0x1209 << 0x7472 << report.left(report.size() - 3)
                                          << false;
    QTest::newRow("item cut short") << usb << ours << usb << 0x1209 << 0x7472 << QByteArray::fromHex("0660") << false;
    QTest::newRow("collection closed twice") << usb << ours << usb << 0x1209 << 0x7472 << report + "\xc0" << false;
    QTest::newRow("empty descriptor") << usb << ours << usb << 0x1209 << 0x7472 << QByteArray() << false;
}

void TestHidTable::openedNodeMustBeTheInterfaceListed()
{
    QFETCH(int, listedBus);
    QFETCH(int, listedPage);
    QFETCH(int, bus);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QByteArray, descriptor);
    QFETCH(bool, accepted);
    // The listed endpoint always carries 1209:7472, interface 1 and /dev/hidraw3; the rows vary
    // only its bus and page.
    lumtar::HidEndpoint listed;
    listed.osPath = "/dev/hidraw3";
    listed.vendorId = 0x1209;
    listed.productId = 0x7472;
    listed.interfaceNumber = 1;
    listed.bus = listedBus;
    listed.usagePage = listedPage;
    // The descriptor goes in as a raw pointer and a size; an empty QByteArray gives size 0.
    const auto* bytes = reinterpret_cast<const uint8_t*>(descriptor.constData());
    QCOMPARE(lumtar::HidNodeIdentity::matches(listed, bus, vendor, product, bytes, size_t(descriptor.size())),
             accepted);
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestHidTable)
#include "tst_hidtable.moc"
