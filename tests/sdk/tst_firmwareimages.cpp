// The firmware images as files: checksums, the strict .ufw parser, the .bin
// layout, the info string's fields, the firmware table with its file-name
// rule, the update volume's files and the order of removable volumes.
#include "core/LumtarResources.h"
#include "sdk/firmware/BinImage.h"
#include "sdk/firmware/Crc.h"
#include "sdk/firmware/FirmwareTable.h"
#include "sdk/firmware/RemovableVolumes.h"
#include "sdk/firmware/UfwImage.h"
#include "sdk/firmware/UpdateVolume.h"
#include "sdk/hid/DeviceTable.h"
#include "sdk/include/LumtarFirmware.h"

#include <QtTest>

#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fw = lumtar::firmware;

using Bytes = std::vector<uint8_t>;
// Registers the byte vector with Qt's meta-type system so that QTest data columns and QFETCH can
// carry whole files as test rows.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Fills n bytes with i*7+3 cut to a byte (i=0 gives 3, i=1 gives 10, i=37 gives 262-256=6), so a
// flipped, moved or lost byte shows in the CRCs and in the comparisons.
Bytes payload(size_t n)
{
    Bytes p(n);
    for (size_t i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(i * 7 + 3);
    return p;
}

// A valid .ufw file with a 1000-byte payload; the refusal rows below each change one thing in a
// copy of it.
Bytes goodUfw()
{
    return fw::UfwImage::build("LT68HE", "V104", "Dec 01 2024,11:20:03", payload(1000));
}

// Recomputes both CRCs after a change, so that the change itself is judged.
Bytes resealed(Bytes file)
{
    // Anything shorter than the header has no CRC fields to rewrite and is returned as it is.
    if (file.size() < fw::UfwImage::kHeaderSize)
        return file;
    const size_t length = file.size() - fw::UfwImage::kHeaderSize;
    // The payload CRC-32 covers everything after the 64-byte header and is stored low byte first
    // in bytes 56..59. It is written before the header CRC because those bytes lie inside the 60
    // bytes that the header CRC covers.
    const uint32_t pc = fw::crc32(file.data() + 64, length);
    for (int i = 0; i < 4; ++i)
        file[56 + size_t(i)] = uint8_t(pc >> (8 * i));
    // The header CRC-16 covers bytes 0..59, which include the new payload CRC, and is stored low
    // byte first in bytes 60 and 61.
    const uint16_t hc = fw::crc16(file.data(), 60);
    file[60] = uint8_t(hc);
    file[61] = uint8_t(hc >> 8);
    return file;
}

// Looks up a family of the built-in firmware table by its exact name; qFatal ends the run if the
// name is absent, so callers always get a real reference.
const fw::ImageFamily& family(const char* name)
{
    for (const fw::ImageFamily& f : fw::FirmwareTable::builtin().families())
        if (f.name == name)
            return f;
    qFatal("no family %s", name);
}

} // namespace

// Each slot tests one part of the firmware file handling against fixed bytes, built images or
// small JSON tables. None of them needs a device.
class TestFirmwareImages : public QObject {
    Q_OBJECT
private slots:
    void checksumsOfTheCheckValue();
    void ufwRoundTrip();
    void ufwRefusesAnythingOutOfPlace_data();
    void ufwRefusesAnythingOutOfPlace();
    void ufwBuildRefusesTextsThatDoNotFit();
    void binImageLayout();
    void binImageRefusesDamagedOrTruncated_data();
    void binImageRefusesDamagedOrTruncated();
    void infoStringFields_data();
    void infoStringFields();
    void builtinTableAndItsImages();
    void fileNamesByFamilyAndConnection_data();
    void fileNamesByFamilyAndConnection();
    void badFirmwareTablesAreRefused_data();
    void badFirmwareTablesAreRefused();
    void familyThroughTheCSurface();
    void updateVolumeFiles();
    void removableVolumesInFixedOrder();
    void simulatedVolumesOnlyWhenAskedFor_data();
    void simulatedVolumesOnlyWhenAskedFor();
};

// Runs the nine-byte string "123456789" through both checksums against fixed expected values. The
// second crc32 call passes the CRC of the first 4 bytes as a starting value for the last 5, which
// must give the same result as one pass over all 9.
void TestFirmwareImages::checksumsOfTheCheckValue()
{
    const char* check = "123456789";
    const auto* p = reinterpret_cast<const uint8_t*>(check);
    QCOMPARE(fw::crc32(p, 9), 0xCBF43926u);
    QCOMPARE(fw::crc32(p + 4, 5, fw::crc32(p, 4)), 0xCBF43926u);
    QCOMPARE(fw::crc16(p, 9), uint16_t(0x29B1));
}

void TestFirmwareImages::ufwRoundTrip()
{
    const Bytes file = goodUfw();
    // The file is 64 header bytes followed by the payload exactly, with no padding after it.
    QCOMPARE(file.size(), size_t(64 + 1000));
    fw::UfwImage image;
    std::string error;
    QVERIFY2(fw::UfwImage::parse(file.data(), file.size(), &image, &error), error.c_str());
    QCOMPARE(QString::fromStdString(image.identity), QString("LT68HE"));
    QCOMPARE(QString::fromStdString(image.versionText()), QString("V104"));
    QCOMPARE(QString::fromStdString(image.date), QString("Dec 01 2024,11:20:03"));
    QCOMPARE(image.payload, payload(1000));
    // The stored CRCs are compared with freshly computed ones, so parse is shown to keep the
    // values it checked.
    QCOMPARE(image.payloadCrc, fw::crc32(image.payload.data(), image.payload.size()));
    QCOMPARE(image.headerCrc, fw::crc16(file.data(), 60));
    // An empty date is allowed, a 15-character identity fits.
    const Bytes undated = fw::UfwImage::build("ABCDEFGHIJKLMNO", "1234", "", payload(1));
    QVERIFY(fw::UfwImage::parse(undated.data(), undated.size(), &image));
    QCOMPARE(image.identity.size(), size_t(15));
}

void TestFirmwareImages::ufwRefusesAnythingOutOfPlace_data()
{
    QTest::addColumn<Bytes>("file");
    const Bytes good = goodUfw();
    // Applies (offset, value) edits to a copy of the good file and by default reseals both CRCs,
    // so each row fails only on its own edit and not on a checksum.
    auto with = [&](std::initializer_list<std::pair<size_t, uint8_t>> changes, bool reseal = true) {
        Bytes f = good;
        for (const auto& c : changes)
            f[c.first] = c.second;
        return reseal ? resealed(f) : f;
    };
    QTest::newRow("empty") << Bytes();
    QTest::newRow("header only") << Bytes(good.begin(), good.begin() + 64);
    QTest::newRow("magic") << with({ { 0, 'X' } });
    QTest::newRow("format version") << with({ { 4, 2 } });
    QTest::newRow("reserved after format") << with({ { 6, 1 } });
    QTest::newRow("reserved at the end of the header") << with({ { 63, 1 } });
    // "LT68HE" sits in bytes 8..13, so zeroing those six bytes leaves an identity of length zero.
    QTest::newRow("empty identity") << with({ { 8, 0 }, { 9, 0 }, { 10, 0 }, { 11, 0 }, { 12, 0 }, { 13, 0 } });
    QTest::newRow("space in identity") << with({ { 10, ' ' } });
    // A non-zero byte after the identity's terminating zero is refused, so the padding must be all
    // zeros.
    QTest::newRow("bytes after the identity's end") << with({ { 20, 'Z' } });
    // Writing 'A' into 14..23 makes a 16-character identity with no zero left in its 16-byte
    // field.
    QTest::newRow("identity without its zero") << with({ { 14, 'A' }, { 15, 'A' }, { 16, 'A' }, { 17, 'A' }, { 18, 'A' },
                                                          { 19, 'A' }, { 20, 'A' }, { 21, 'A' }, { 22, 'A' }, { 23, 'A' } });
    // Byte 25 is the '1' of "V104"; a zero there makes a version that is shorter than four
    // printable bytes.
    QTest::newRow("version byte not printable") << with({ { 25, 0 } });
    QTest::newRow("control character in date") << with({ { 30, '\n' } });
    QTest::newRow("date without its zero") << [&] {
        Bytes f = good;
        // Fills the whole 24-byte date field at 28..51 with text, leaving no room for its
        // terminating zero.
        std::memset(f.data() + 28, 'x', 24);
        return resealed(f);
    }();
    QTest::newRow("payload length zero") << with({ { 52, 0 }, { 53, 0 }, { 54, 0 }, { 55, 0 } });
    // The length field is little-endian at 52..55: 1000 is 0x03E8, and raising the low byte to
    // 0xE9 gives 1001, one byte more than the file holds.
    QTest::newRow("payload length past the end") << with({ { 52, 0xE9 } }); // 1001
    // Resealed over the 999 bytes that remain, so only the stored length of 1000 disagrees with
    // the file.
    QTest::newRow("truncated") << resealed(Bytes(good.begin(), good.end() - 1));
    QTest::newRow("byte after the payload") << [&] {
        // Left unsealed on purpose: the CRCs still match the declared 1000 bytes, so the extra
        // byte at the end is the only fault.
        Bytes f = good;
        f.push_back(0);
        return f;
    }();
    // These three rows are not resealed, so each one tests that a CRC check catches a single
    // changed bit: in the header CRC itself, in the payload, or in the stored payload CRC.
    QTest::newRow("header CRC") << with({ { 60, uint8_t(good[60] ^ 1) } }, false);
    QTest::newRow("payload changed") << with({ { 500, uint8_t(good[500] ^ 0x10) } }, false);
    QTest::newRow("payload CRC") << with({ { 56, uint8_t(good[56] ^ 1) } }, false);
}

void TestFirmwareImages::ufwRefusesAnythingOutOfPlace()
{
    QFETCH(Bytes, file);
    fw::UfwImage image;
    // A marker value that must survive a failed parse, which shows that parse writes nothing to
    // its output unless it succeeds.
    image.identity = "untouched";
    std::string error;
    QVERIFY(!fw::UfwImage::parse(file.data(), file.size(), &image, &error));
    QVERIFY(!error.empty());
    QCOMPARE(QString::fromStdString(image.identity), QString("untouched"));
}

void TestFirmwareImages::ufwBuildRefusesTextsThatDoNotFit()
{
    // build returns an empty vector for an empty identity, a 16-character identity, a version
    // other than four bytes, a date of 24 characters and an empty payload.
    QVERIFY(fw::UfwImage::build("", "V104", "", payload(1)).empty());
    QVERIFY(fw::UfwImage::build("ABCDEFGHIJKLMNOP", "V104", "", payload(1)).empty()); // 16 characters
    QVERIFY(fw::UfwImage::build("LT68HE", "V10", "", payload(1)).empty());
    QVERIFY(fw::UfwImage::build("LT68HE", "V104", std::string(24, 'd'), payload(1)).empty());
    QVERIFY(fw::UfwImage::build("LT68HE", "V104", "", Bytes()).empty());
}

void TestFirmwareImages::binImageLayout()
{
    const fw::ImageFamily& f = family("bin512");
    const Bytes code = payload(300);
    const Bytes image = fw::BinImage::build(f, "LTK32,01,KB,LUMTAR,LT108HE,V1.00.07", "Nov 18 2024,09:30:12", code);
    // 524288 bytes is the size of the "bin512" family; the code goes first and the bytes after it
    // are padded with 0xFF.
    QCOMPARE(image.size(), size_t(524288));
    QVERIFY(std::equal(code.begin(), code.end(), image.begin()));
    QCOMPARE(image[300], uint8_t(0xFF));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()) + 0x10840),
             QByteArray("LTK32,01,KB,LUMTAR,LT108HE,V1.00.07"));
    fw::BinImage bin;
    std::string error;
    // examine is given only the bytes and the table, and finds the family itself; the table
    // refuses two .bin families of one size, so the size alone can tell the family.
    QVERIFY2(fw::BinImage::examine(image.data(), image.size(), fw::FirmwareTable::builtin(), &bin, &error),
             error.c_str());
    QCOMPARE(bin.family, &f);
    QCOMPARE(QString::fromStdString(bin.model()), QString("LT108HE"));
    QCOMPARE(QString::fromStdString(bin.version()), QString("V1.00.07"));
    QCOMPARE(QString::fromStdString(bin.date), QString("Nov 18 2024,09:30:12"));
    // The CRC covers every byte except the last four, which hold the CRC itself.
    QCOMPARE(bin.crc, fw::crc32(image.data(), image.size() - 4));

    // The 256 KB family keeps its info string at its own offset.
    const Bytes small = fw::BinImage::build(family("bin256"), "A,B,C,D,LT104RGB,V2", "", code);
    QVERIFY(fw::BinImage::examine(small.data(), small.size(), fw::FirmwareTable::builtin(), &bin));
    QCOMPARE(QString::fromStdString(bin.model()), QString("LT104RGB"));
    // The info string's first field begins exactly at this family's own offset, 0x1FE1C.
    QCOMPARE(small[0x1FE1C], uint8_t('A'));

    // Texts and code that do not fit make no image.
    QVERIFY(fw::BinImage::build(f, std::string(51, 'x'), "", code).empty());
    QVERIFY(fw::BinImage::build(f, "a,b", std::string(24, 'd'), code).empty());
    // 0x10841 bytes of code would reach past the info string's offset of 0x10840, so no image is
    // made.
    QVERIFY(fw::BinImage::build(f, "a,b", "", Bytes(0x10841)).empty());
}

void TestFirmwareImages::binImageRefusesDamagedOrTruncated_data()
{
    QTest::addColumn<Bytes>("image");
    // A valid 256 KB image; every row below is one change to a copy of it, or a file of some other
    // kind.
    const Bytes good = fw::BinImage::build(family("bin256"), "A,B,C,D,LT104RGB,V2.01.01", "", payload(64));
    QTest::newRow("truncated") << Bytes(good.begin(), good.end() - 1);
    QTest::newRow("one byte more") << [&] {
        Bytes b = good;
        b.push_back(0);
        return b;
    }();
    QTest::newRow("damaged code") << [&] {
        Bytes b = good;
        b[10] ^= 1;
        return b;
    }();
    QTest::newRow("damaged CRC") << [&] {
        Bytes b = good;
        b.back() ^= 0x80;
        return b;
    }();
    // Only four fields, so the fifth one, which model() reads, is empty and the image is refused.
    QTest::newRow("no model") << fw::BinImage::build(family("bin256"), "A,B,C,D", "", payload(64));
    // A .ufw file matches the size of no .bin family.
    QTest::newRow("a .ufw file") << goodUfw();
    QTest::newRow("nothing") << Bytes();
}

void TestFirmwareImages::binImageRefusesDamagedOrTruncated()
{
    QFETCH(Bytes, image);
    std::string error;
    // A null output pointer is accepted, so examine can be used only to check an image.
    QVERIFY(!fw::BinImage::examine(image.data(), image.size(), fw::FirmwareTable::builtin(), nullptr, &error));
    QVERIFY(!error.empty());
}

void TestFirmwareImages::infoStringFields_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("six fields") << QByteArray("LTK32,01,KB,LUMTAR,LT108HE,V1.00.07\0\0", 38)
                                << QStringList{ "LTK32", "01", "KB", "LUMTAR", "LT108HE", "V1.00.07" };
    // The result always has six entries; missing fields come back as empty strings.
    QTest::newRow("under six fields") << QByteArray("AB,01\0", 6) << QStringList{ "AB", "01", "", "", "", "" };
    QTest::newRow("empty fields") << QByteArray(",,,,,\0", 6) << QStringList{ "", "", "", "", "", "" };
    QTest::newRow("text after the sixth field") << QByteArray("a,b,c,d,e,f,g,h\0", 16)
                                                << QStringList{ "a", "b", "c", "d", "e", "f" };
    // Text ends at the first zero byte even when more bytes follow it inside the zone.
    QTest::newRow("ends at the first zero") << QByteArray("a,b\0c,d", 7) << QStringList{ "a", "b", "", "", "", "" };
    // Without a zero the text ends after 50 bytes.
    QTest::newRow("unterminated") << QByteArray(60, 'x')
                                  << QStringList{ QString(50, 'x'), "", "", "", "", "" };
    // A zone shorter than 50 bytes with no zero in it ends at the zone's own end.
    QTest::newRow("shorter zone") << QByteArray("a,b,c", 5) << QStringList{ "a", "b", "c", "", "", "" };
}

void TestFirmwareImages::infoStringFields()
{
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, fields);
    const auto got = lumtarInfoStringFields(reinterpret_cast<const unsigned char*>(zone.constData()),
                                            static_cast<size_t>(zone.size()));
    QStringList list;
    for (const std::string& f : got)
        list << QString::fromStdString(f);
    QCOMPARE(list, fields);
}

void TestFirmwareImages::builtinTableAndItsImages()
{
    const fw::FirmwareTable& t = fw::FirmwareTable::builtin();
    std::string error;
    fw::FirmwareTable again;
    // Parses the built-in JSON once more into a fresh table, to show that the text the program
    // carries passes the same strict parser.
    QVERIFY2(again.parse(fw::FirmwareTable::builtinJson(), &error), error.c_str());
    lumtar::DeviceTable devices;
    QVERIFY(devices.parse(lumtar::DeviceTable::builtinJson()));

    const fw::FirmwareModel* big = t.findModel("LT108HE");
    const fw::FirmwareModel* rgb = t.findModel("LT104RGB");
    const fw::FirmwareModel* compact = t.findModel("LT68HE");
    QVERIFY(big && rgb && compact);
    // Model lookup is case-sensitive, so the lower-case name finds nothing.
    QVERIFY(!t.findModel("lt108he")); // names are exact
    QCOMPARE(QString::fromStdString(big->family->name), QString("bin512"));
    QCOMPARE(QString::fromStdString(rgb->family->name), QString("bin256"));
    QCOMPARE(QString::fromStdString(compact->family->name), QString("ufw"));
    // Connection 1 is the receiver and 0 is USB, as in the file-name rows below.
    QVERIFY(big->imageFor(1)); // with the receiver's image
    QVERIFY(big->bootloaderFor(0) && big->bootloaderFor(1) && rgb->bootloaderFor(0));
    QVERIFY(compact->bootloaders.empty());
    // Vendor and product IDs are compared as numbers here, and the C list below gives the same IDs
    // as four hex digits.
    QVERIFY(t.isBootloader(0x0416, 0x3f00) && t.isBootloader(0x1fc9, 0xf7df) && t.isBootloader(0x0416, 0x3f01));
    QVERIFY(!t.isBootloader(0x1209, 0x7472));

    // Each image is newer than what the simulated keyboard runs, and in the
    // same form, so that the text comparison orders them.
    for (const fw::FirmwareModel& m : t.models()) {
        const lumtar::DeviceModel* d = devices.findModel(m.model);
        QVERIFY2(d, m.model.c_str());
        for (const fw::ImageEntry& e : m.images) {
            // With equal lengths the text comparison orders versions character by character.
            // "V104" sorts after "V103", whereas "V1.00.10" against "V1.00.9" would sort the wrong
            // way, which is why the lengths are compared too.
            QVERIFY2(strcasecmp(e.version.c_str(), d->simFirmwareVersion.c_str()) > 0, m.model.c_str());
            QCOMPARE(e.version.size(), d->simFirmwareVersion.size());
        }
    }

    // The images the program carries, made at build time, are whole and
    // say what the table says.
    lumtarInitResources();
    int images = 0;
    for (const fw::FirmwareModel& m : t.models()) {
        for (const fw::ImageEntry& e : m.images) {
            // The file name comes from the family's rule for this model and connection, so a
            // mismatch between the table and the carried files fails here.
            const QString name = QString::fromStdString(m.family->imageFileName(m.model, e.connectType));
            QFile file(":/images/UpdateFirmwareFile/" + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray data = file.readAll();
            const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
            if (m.family->format == fw::ImageFormat::Bin) {
                fw::BinImage bin;
                QVERIFY2(fw::BinImage::examine(bytes, size_t(data.size()), t, &bin, &error), error.c_str());
                QCOMPARE(bin.model(), m.model);
                QCOMPARE(bin.version(), e.version);
                QCOMPARE(bin.date, e.date);
                const lumtar::DeviceModel* d = devices.findModel(m.model);
                // Field 0 and field 3 of the info string must match the device table's chip family
                // and customer code.
                QCOMPARE(bin.fields[0], d->chipFamily);
                QCOMPARE(bin.fields[3], d->customerCode);
            } else {
                fw::UfwImage ufw;
                QVERIFY2(fw::UfwImage::parse(bytes, size_t(data.size()), &ufw, &error), error.c_str());
                QCOMPARE(ufw.identity, m.model);
                QCOMPARE(ufw.versionText(), e.version);
            }
            ++images;
        }
    }
    // Four images in all across the table's models; adding one or removing one changes this count.
    QCOMPARE(images, 4);
}

void TestFirmwareImages::fileNamesByFamilyAndConnection_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("connectType");
    QTest::addColumn<QString>("name");
    QTest::newRow(".ufw on USB") << "ufw" << 0 << "M1.ufw";
    QTest::newRow(".ufw on the receiver") << "ufw" << 1 << "M1_Dongle.ufw";
    QTest::newRow("512 KB on USB") << "bin512" << 0 << "M1.bin";
    QTest::newRow("512 KB on the receiver") << "bin512" << 1 << "M1_Dongle.bin";
    // For "bin512" every connection value other than 0 picks the receiver's file name.
    QTest::newRow("512 KB, any other connection value") << "bin512" << 7 << "M1_Dongle.bin";
    QTest::newRow("256 KB on USB") << "bin256" << 0 << "M1.bin";
    // The "bin256" family names one file for both connections.
    QTest::newRow("256 KB on the receiver: the same file") << "bin256" << 1 << "M1.bin";
}

void TestFirmwareImages::fileNamesByFamilyAndConnection()
{
    QFETCH(QString, family);
    QFETCH(int, connectType);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(::family(family.toLatin1().constData()).imageFileName("M1", connectType)), name);
}

void TestFirmwareImages::badFirmwareTablesAreRefused_data()
{
    QTest::addColumn<QString>("json");
    // One valid family whose file names contain %1 for the model; the table lambda wraps whatever
    // model list a row gives.
    const QString families = R"("families":[{"family":"b","format":"bin","imageSize":4096,"infoOffset":100,"fileName":"%1.bin","receiverFileName":"%1_D.bin"}])";
    auto table = [&](const QString& models) { return "{" + families + R"(,"models":[)" + models + "]}"; };
    QTest::newRow("not JSON") << "{";
    QTest::newRow("no lists") << "{}";
    QTest::newRow("unknown format") << R"({"families":[{"family":"x","format":"zip","fileName":"%1","receiverFileName":"%1"}],"models":[]})";
    QTest::newRow("file name without %1") << R"({"families":[{"family":"x","format":"ufw","fileName":"a.ufw","receiverFileName":"%1"}],"models":[]})";
    QTest::newRow("file name with a folder") << R"({"families":[{"family":"x","format":"ufw","fileName":"../%1","receiverFileName":"%1"}],"models":[]})";
    // An info offset of 4010 in a 4096-byte image is refused as reaching past the end.
    QTest::newRow("info string past the end") << R"({"families":[{"family":"x","format":"bin","imageSize":4096,"infoOffset":4010,"fileName":"%1","receiverFileName":"%1"}],"models":[]})";
    QTest::newRow("two .bin families of one size") << R"({"families":[{"family":"x","format":"bin","imageSize":4096,"infoOffset":0,"fileName":"%1","receiverFileName":"%1"},{"family":"y","format":"bin","imageSize":4096,"infoOffset":0,"fileName":"%1","receiverFileName":"%1"}],"models":[]})";
    QTest::newRow("unknown family") << table(R"({"model":"M","family":"z"})");
    QTest::newRow("model name too long") << table(R"({"model":"ABCDEFGHIJKLMNOP","family":"b"})");
    QTest::newRow("model twice") << table(R"({"model":"M","family":"b"},{"model":"M","family":"b"})");
    QTest::newRow("image without version") << table(R"({"model":"M","family":"b","images":[{"connection":"usb"}]})");
    // The first image has no connection and the second says usb, so both count as the USB image
    // and the table is refused.
    QTest::newRow("two images for USB") << table(R"({"model":"M","family":"b","images":[{"version":"1"},{"connection":"usb","version":"2"}]})");
    QTest::newRow("bad connection") << table(R"({"model":"M","family":"b","images":[{"connection":"bt","version":"1"}]})");
    QTest::newRow("bad bootloader id") << table(R"({"model":"M","family":"b","bootloaders":[{"vendorId":"xyz","productId":"1"}]})");
}

void TestFirmwareImages::badFirmwareTablesAreRefused()
{
    QFETCH(QString, json);
    fw::FirmwareTable t;
    std::string error;
    QVERIFY(!t.parse(json.toStdString(), &error));
    QVERIFY(!error.empty());
    // After a failed parse the table is left with no families and no models, not with a partial
    // table.
    QVERIFY(t.models().empty() && t.families().empty());
}

void TestFirmwareImages::familyThroughTheCSurface()
{
    FirmwareFamilyStu f;
    // The C entry point fills a plain struct from the built-in table for a model name and returns
    // false for unknown names.
    QVERIFY(CLumtarHid_GetFirmwareFamily("LT108HE", &f));
    QCOMPARE(f.format, int(LUMTAR_IMAGE_BIN));
    QCOMPARE(f.imageSize, 524288);
    QCOMPARE(f.infoOffset, 0x10840);
    QCOMPARE(f.hasBootloader, 1);
    QCOMPARE(QByteArray(f.fileName), QByteArray("LT108HE.bin"));
    QCOMPARE(QByteArray(f.receiverFileName), QByteArray("LT108HE_Dongle.bin"));
    QVERIFY(CLumtarHid_GetFirmwareFamily("LT68HE", &f));
    QCOMPARE(f.format, int(LUMTAR_IMAGE_UFW));
    QCOMPARE(f.hasBootloader, 0);
    QVERIFY(!CLumtarHid_GetFirmwareFamily("LT999", &f));
    // On failure the struct's model name is cleared to an empty string.
    QCOMPARE(f.hidModel[0], '\0');
    QVERIFY(!CLumtarHid_GetFirmwareFamily(nullptr, &f));

    std::list<SupportInfoStu> ids;
    // Returns how many bootloader IDs it appended; the first one belongs to LT108HE, in the
    // table's order.
    QCOMPARE(CLumtarHid_GetBootloaderIdList(&ids), 3);
    QCOMPARE(QByteArray(ids.front().hidModel), QByteArray("LT108HE"));
    QCOMPARE(QByteArray(ids.front().vendorId), QByteArray("0416"));
    QCOMPARE(QByteArray(ids.front().productId), QByteArray("3f00"));
}

void TestFirmwareImages::updateVolumeFiles()
{
    namespace volume = fw::volume;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    volume::Identity id;
    // readIdentity returns -1 when there is no identity file, 0 when it reads a valid one and -2
    // when the file is malformed.
    QCOMPARE(volume::readIdentity(folder, &id), -1);
    QVERIFY(volume::writeIdentity(folder, { "LT68HE", "V103" }));
    QCOMPARE(volume::readIdentity(folder, &id), 0);
    QCOMPARE(QString::fromStdString(id.model), QString("LT68HE"));
    QCOMPARE(QString::fromStdString(id.version), QString("V103"));
    auto writeRaw = [&](const char* name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << text;
    };
    // Refused contents in turn: a missing version, an unknown key, a line without '=', a model
    // with a space in it, and a five-character version.
    for (const char* bad : { "model=LT68HE\n", "model=LT68HE\nversion=V103\ncolour=red\n", "model LT68HE\n",
                             "model=A B\nversion=V1\n", "model=LT68HE\nversion=V1000\n" }) {
        writeRaw(volume::kIdentityFile, bad);
        QCOMPARE(volume::readIdentity(folder, &id), -2);
    }
    // 300 bytes of text with no line break is refused as malformed.
    writeRaw(volume::kIdentityFile, std::string(300, 'x'));
    QCOMPARE(volume::readIdentity(folder, &id), -2);

    int code = -1;
    // readVerdict returns 0 when there is no verdict file, 1 when it has read a code, and -1 for
    // text it does not recognise.
    QCOMPARE(volume::readVerdict(folder, &code), 0);
    QVERIFY(volume::writeVerdict(folder, volume::kVerdictOk));
    QCOMPARE(volume::readVerdict(folder, &code), 1);
    QCOMPARE(code, 0);
    QVERIFY(volume::writeVerdict(folder, volume::kVerdictWrongModel));
    QCOMPARE(volume::readVerdict(folder, &code), 1);
    QCOMPARE(code, 2);
    writeRaw(volume::kVerdictFile, "MAYBE\n");
    QCOMPARE(volume::readVerdict(folder, &code), -1);
}

void TestFirmwareImages::removableVolumesInFixedOrder()
{
    // A mount table in /proc/mounts form: the third and fourth lines differ from the others only
    // by the device node, and the KEYBOARD mount appears twice.
    const std::string table = "/dev/sda2 / ext4 rw 0 0\n"
                              "proc /proc proc rw 0 0\n"
                              "/dev/sdc1 /media/u/STICK\\040TWO vfat rw 0 0\n"
                              "/dev/sdb1 /media/u/KEYBOARD vfat rw 0 0\n"
                              "/dev/sdb1 /media/u/KEYBOARD vfat rw 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n";
    const auto volumes = fw::RemovableVolumes::mountedRemovable(
        table, [](const std::string& node) { return node == "/dev/sdb1" || node == "/dev/sdc1"; });
    // The duplicate mount is listed once, \040 is decoded to a space, and the order does not
    // follow the order of the mount table.
    QCOMPARE(volumes, (std::vector<std::string>{ "/media/u/KEYBOARD", "/media/u/STICK TWO" }));
    // Three-digit octal escapes are decoded (\011 is a tab, \134 a backslash); "\9" is not one and
    // stays as it is.
    QCOMPARE(QString::fromStdString(fw::RemovableVolumes::unescapeMountField("a\\011b\\134c\\9")),
             QString("a\tb\\c\\9"));

    QTemporaryDir dir;
    for (const char* name : { "10", "2", "x", "3a" })
        QVERIFY(QDir(dir.path()).mkdir(name));
    QFile plainFile(dir.path() + "/7");
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    const std::string root = dir.path().toStdString();
    // Only folders whose names are all digits count, in numeric order, so 2 comes before 10 where
    // text order would put 10 first. "x", "3a" and the plain file "7" are skipped.
    QCOMPARE(fw::RemovableVolumes::numberedFolders(root), (std::vector<std::string>{ root + "/2", root + "/10" }));
    // '@' and '[' are the characters just before 'A' and just after 'Z', and both give no folder.
    QVERIFY(fw::RemovableVolumes::folderOf('@').empty());
    QVERIFY(fw::RemovableVolumes::folderOf('[').empty());
}

void TestFirmwareImages::simulatedVolumesOnlyWhenAskedFor_data()
{
    QTest::addColumn<bool>("asked");      // simulated keyboards asked for
    QTest::addColumn<QString>("runtime"); // the runtime folder
    QTest::addColumn<bool>("listed");
    QTest::newRow("asked for, private runtime folder") << true << "private" << true;
    QTest::newRow("not asked for") << false << "private" << false;
    QTest::newRow("no runtime folder") << true << "unset" << false;
    QTest::newRow("runtime folder writable by all") << true << "shared" << false;
    QTest::newRow("runtime folder a link to a private one") << true << "link" << false;
}

void TestFirmwareImages::simulatedVolumesOnlyWhenAskedFor()
{
    QFETCH(bool, asked);
    QFETCH(QString, runtime);
    QFETCH(bool, listed);
    // Saves whether each variable was set and its value, so both can be put back exactly as they
    // were after the row.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray savedAsked = qgetenv(fw::RemovableVolumes::kSimulatedDevicesVariable);
    const bool hadAsked = qEnvironmentVariableIsSet(fw::RemovableVolumes::kSimulatedDevicesVariable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString privateDir = dir.path() + "/run";
    const QString sharedDir = dir.path() + "/shared";
    QVERIFY(QDir().mkpath(privateDir) && QDir().mkpath(sharedDir));
    // The private folder is owner-only (0700), and the shared one is writable by everyone with the
    // sticky bit (01777).
    QVERIFY(::chmod(QFile::encodeName(privateDir).constData(), 0700) == 0);
    QVERIFY(::chmod(QFile::encodeName(sharedDir).constData(), 01777) == 0);
    // A symbolic link to the private folder, for the row in which the runtime folder is a link.
    QVERIFY(QFile::link(privateDir, dir.path() + "/link"));
    if (runtime == "unset")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime == "private" ? privateDir : dir.path() + "/" + runtime));
    if (asked)
        qputenv(fw::RemovableVolumes::kSimulatedDevicesVariable, "");
    else
        qunsetenv(fw::RemovableVolumes::kSimulatedDevicesVariable);

    // A volume laid out where simulated ones would be looked for: in the
    // folder named, or in the shared /tmp that served when there was none.
    const std::string pidPart = "/lumtar-sim-" + std::to_string(long(getpid()));
    const std::string base = runtime == "unset" ? std::string("/tmp")
        : runtime == "private"                  ? privateDir.toStdString()
                                                : (dir.path() + "/" + runtime).toStdString();
    const std::string volume = base + pidPart + "/3";
    QVERIFY(QDir().mkpath(QString::fromStdString(volume)));
    // Read before the cleanup below, so that the result reflects the laid-out volume.
    const std::vector<std::string> volumes = fw::RemovableVolumes::list();
    const bool found = std::find(volumes.begin(), volumes.end(), volume) != volumes.end();
    const std::string root = fw::volume::simulatedVolumeRoot();
    // The volume is removed and the environment restored before any check can fail, because a
    // failing QCOMPARE returns at once and would leave both behind for the next row.
    QDir(QString::fromStdString(base + pidPart)).removeRecursively();

    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    if (hadAsked)
        qputenv(fw::RemovableVolumes::kSimulatedDevicesVariable, savedAsked);
    else
        qunsetenv(fw::RemovableVolumes::kSimulatedDevicesVariable);
    QCOMPARE(found, listed);
    // No shared folder ever serves: without a private runtime folder there
    // are no simulated volumes.
    QCOMPARE(root.empty(), runtime != "private");
}

// Runs the tests with a core application only, since none of them needs a GUI.
QTEST_GUILESS_MAIN(TestFirmwareImages)
#include "tst_firmwareimages.moc"
