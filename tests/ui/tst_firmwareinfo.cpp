// The firmware information dialog: the listing key and value of a firmware
// record (read within each field, also when a field is not terminated),
// one row per identity in key order, the row's two lines, and the listing
// of attached simulated keyboards 200 ms after the dialog is made.
#include <QtTest>

#include <QLabel>
#include <QLayout>

#include <cstring>

#include "core/DDataManager.h"
#include "sdk/include/LumtarHid.h"
#include "sdk/sim/SimController.h"
#include "support/EventWait.h"
#include "support/TempHome.h"
#include "ui/firmware/DFirwareInfoItem.h"
#include "ui/firmware/DFirwareInfoShow.h"

using lumtar::sim::SimController;

namespace {

// Checks the firmware information dialog, DFirwareInfoShow, and its rows, DFirwareInfoItem.
// Records built with lumtarCopyField feed listingEntry, whose key and value strings are then split
// into a row's two labels by setInfo. fillRows and clearRows are checked through the dialog's
// scroll layout, which rowsOf reads. The last test plugs simulated keyboards before making the
// dialog, which fills its rows after a delay. cleanup unplugs every simulated keyboard, so each
// test starts with none attached.
FirmwareInfoStu firmware(const char *family, const char *code, const char *cls, const char *customer,
                         const char *model, const char *version, const char *date)
{
    // Starts all-zero, so bytes past each copied text stay zero.
    FirmwareInfoStu f = {};
    lumtarCopyField(f.chipFamily, family);
    lumtarCopyField(f.chipCode, code);
    lumtarCopyField(f.deviceClass, cls);
    lumtarCopyField(f.customerCode, customer);
    lumtarCopyField(f.model, model);
    lumtarCopyField(f.firmwareVersion, version);
    lumtarCopyField(f.dateTime, date);
    return f;
}

QList<DFirwareInfoItem *> rowsOf(DFirwareInfoShow *dialog)
{
    QList<DFirwareInfoItem *> rows;
    // qobject_cast skips layout items that are not rows, such as the trailing spacer that
    // clearRows leaves.
    QLayout *layout = dialog->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents_2"))->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<DFirwareInfoItem *>(layout->itemAt(i)->widget()))
            rows << row;
    return rows;
}

QStringList linesOf(DFirwareInfoItem *row)
{
    return {row->findChild<QLabel *>(QStringLiteral("label_HidInfo"))->text(),
            row->findChild<QLabel *>(QStringLiteral("label_DataTimeInfo"))->text()};
}

} // namespace

class tst_FirmwareInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void listingEntryOfARecord();
    void unterminatedFieldsStayInside();
    void rowLines_data();
    void rowLines();
    void rowsInKeyOrderAndCleared();
    void listsTheAttachedKeyboards();

private:
    TempHome m_home;
};

void tst_FirmwareInfo::initTestCase()
{
    QVERIFY(m_home.isValid());
    DDataManager::getInstance();
    // The HID library must be initialised, returning 0, before the simulated keyboards can be
    // listed.
    QCOMPARE(CLumtarHid_Init(), 0);
}

void tst_FirmwareInfo::cleanup()
{
    SimController::instance().unplugAll();
}

void tst_FirmwareInfo::listingEntryOfARecord()
{
    const auto entry = DFirwareInfoShow::listingEntry(firmware("AB", "01", "KB", "CD", "M1", "V1.0", "T"));
    // The key joins chip family, chip code, device class and customer code, then a comma and the
    // model: "AB"+"01"+"KB"+"CD"+","+"M1".
    QCOMPARE(entry.first, QStringLiteral("AB01KBCD,M1"));
    // The value is the version, "---", then the date.
    QCOMPARE(entry.second, QStringLiteral("V1.0---T"));
    // Texts are UTF-8.
    const auto utf8 = DFirwareInfoShow::listingEntry(firmware("", "", "", "", "Täst", "", ""));
    // Empty fields add nothing, so only the comma and the model remain.
    QCOMPARE(utf8.first, QStringLiteral(",Täst"));
    QCOMPARE(utf8.second, QStringLiteral("---"));
}

void tst_FirmwareInfo::unterminatedFieldsStayInside()
{
    // Every byte set: each text ends with its field, the date with the record.
    auto *record = static_cast<FirmwareInfoStu *>(std::malloc(sizeof(FirmwareInfoStu)));
    // No byte is zero, so no field has a terminator.
    std::memset(record, 'x', sizeof(FirmwareInfoStu));
    const auto entry = DFirwareInfoShow::listingEntry(*record);
    std::free(record);
    // Four 64-character fields, the comma and the 128-character model give 256 + 1 + 128 = 385.
    QCOMPARE(entry.first.size(), 64 * 4 + 1 + 128);
    // A 64-character version, "---" and a 384-character date give 451.
    QCOMPARE(entry.second.size(), 64 + 3 + 384);
}

void tst_FirmwareInfo::rowLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::newRow("no dash") << "AB01KBCD,M1" << "AB01KBCD,M1";
    // The first line drops everything up to and including the first dash, and a dash at the end
    // leaves it empty.
    QTest::newRow("after the first dash") << "AB-01-KBCD,M1" << "01-KBCD,M1";
    QTest::newRow("dash at the end") << "ABCD,M1-" << "";
}

void tst_FirmwareInfo::rowLines()
{
    QFETCH(QString, key);
    QFETCH(QString, first);
    DFirwareInfoItem row;
    row.setInfo(key, QStringLiteral("V1.0---T"));
    QCOMPARE(linesOf(&row), QStringList({first, QStringLiteral("V1.0---T")}));
}

void tst_FirmwareInfo::rowsInKeyOrderAndCleared()
{
    DFirwareInfoShow dialog;
    QCOMPARE(dialog.size(), QSize(350, 370));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware Info"));
    // The rows are added b, a, c but listed by key, so "a,1" comes first.
    dialog.fillRows({{"b,2", "v2"}, {"a,1", "v1"}, {"c,3", "v3"}});
    auto rows = rowsOf(&dialog);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(linesOf(rows[0]).first(), QStringLiteral("a,1"));
    QCOMPARE(linesOf(rows[2]).last(), QStringLiteral("v3"));
    // Refilling replaces the earlier rows rather than adding to them.
    dialog.fillRows({{"z", "v"}});
    QCOMPARE(rowsOf(&dialog).size(), 1);
    dialog.clearRows();
    QVERIFY(rowsOf(&dialog).isEmpty());
    QLayout *layout = dialog.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents_2"))->layout();
    // Once cleared, only the spacer is left in the layout.
    QCOMPARE(layout->count(), 1);
    QVERIFY(layout->itemAt(0)->spacerItem());
}

void tst_FirmwareInfo::listsTheAttachedKeyboards()
{
    auto &sim = SimController::instance();
    sim.plug("LT108HE");
    sim.plug("LT104RGB");
    sim.plug("LT108HE"); // the same identity: one row
    DFirwareInfoShow dialog;
    // Right after construction, the dialog has not loaded yet, so the wait below is needed.
    QVERIFY(rowsOf(&dialog).isEmpty());
    LUMTAR_TRY_COMPARE(rowsOf(&dialog).size(), 2);
    const auto rows = rowsOf(&dialog);
    // In key order, not in the order they were attached.
    QCOMPARE(linesOf(rows[0]),
             QStringList({QStringLiteral("LTK1603KBLUMTAR,LT104RGB"), QStringLiteral("V2.01.00---Jan 15 2024,08:45:00")}));
    QCOMPARE(linesOf(rows[1]),
             QStringList({QStringLiteral("LTK3201KBLUMTAR,LT108HE"), QStringLiteral("V1.00.06---Mar 26 2024,20:50:50")}));

    // Nothing attached: an empty list.
    sim.unplugAll();
    DFirwareInfoShow empty;
    // Waiting twice the load delay lets the delayed load run before the empty list is checked.
    QTest::qWait(DFirwareInfoShow::LoadDelayMs * 2);
    QVERIFY(rowsOf(&empty).isEmpty());
}

QTEST_MAIN(tst_FirmwareInfo)
#include "tst_firmwareinfo.moc"
