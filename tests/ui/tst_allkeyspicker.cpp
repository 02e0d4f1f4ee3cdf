// The all-keys picker: the buttons and key names it builds from the shipped
// key list, the captions of the keys the list writes escaped, what a click
// hands out, and key lists that are broken or repeat a code.
#include <QtTest>

#include <QLabel>
#include <QSignalSpy>

#include <memory>

#include "core/DDataManager.h"
#include "support/TempHome.h"
#include "ui/seniorKeys/DAllKeysItemKey.h"
#include "ui/seniorKeys/DAllKeysShowPage.h"
#include "widgets/FlowLayout.h"

// Tests DAllKeysShowPage, the picker built from the shipped key list. It checks how many buttons
// each group layout holds and how many names the key-name map has, the captions and button texts,
// the signal a click emits, and how parseAllKeysInfo copes with input that is broken, repeats a
// code or names rows it has no place for. Each test builds its own page. initTestCase runs first:
// it sets up the temporary home and then calls the data manager singleton, before any page exists.
// The count and button helpers look widgets up by group index or by key code.
class tst_AllKeysPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedList();
    void captions_data();
    void captions();
    void clicks_data();
    void clicks();
    void clickFromElsewhere();
    void brokenList();
    void repeatedCode();
    void missingRows();

private:
    static int count(const DAllKeysShowPage &page, int group) { return page.groupLayout(group)->count(); }
    // Returns the nth match, counted from zero, in findChildren order; nth is only decremented on
    // a code match, so with nth = 1 the first match takes it to 0 and the second match is
    // returned; fewer matches give nullptr.
    static DAllKeysItemKey *button(const DAllKeysShowPage &page, int code, int nth = 0);

    // Lives for the whole run and is released with the test object, after every test function has
    // finished.
    std::unique_ptr<TempHome> m_home;
};

void tst_AllKeysPicker::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    DDataManager::getInstance(); // the embedded resources
}

DAllKeysItemKey *tst_AllKeysPicker::button(const DAllKeysShowPage &page, int code, int nth)
{
    for (DAllKeysItemKey *b : page.findChildren<DAllKeysItemKey *>()) {
        if (b->keyCode() == code && nth-- == 0)
            return b;
    }
    return nullptr;
}

void tst_AllKeysPicker::shippedList()
{
    DAllKeysShowPage page;
    // The three groups hold 7 + 46 + 58 = 111 buttons, the same count as the button children and
    // the map entries below, so each listed key gets exactly one button and one name.
    QCOMPARE(count(page, 0), 7);
    QCOMPARE(count(page, 1), 46);
    QCOMPARE(count(page, 2), 58);
    QCOMPARE(page.keyNameMap().size(), 111);
    QCOMPARE(page.findChildren<DAllKeysItemKey *>().size(), 111);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_15"))->text(), QStringLiteral("Key Combination"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_16"))->text(), QStringLiteral("Normal Keys"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_17"))->text(), QStringLiteral("Special Keys"));

    // In the list's order, each in its group.
    auto first = [&page](int group) {
        return qobject_cast<DAllKeysItemKey *>(page.groupLayout(group)->itemAt(0)->widget());
    };
    QCOMPARE(first(0)->keyCode(), 225);
    QCOMPARE(first(1)->keyCode(), 4);
    QCOMPARE(first(2)->keyCode(), 58);
    QCOMPARE(first(0)->parentWidget()->objectName(), QStringLiteral("widget_KeyCombination"));
    QCOMPARE(first(2)->parentWidget()->objectName(), QStringLiteral("widget_SpecialKeys"));
    QVERIFY(first(1)->minimumSize() == QSize(30, 30));
}

void tst_AllKeysPicker::captions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("buttonText");
    // Caption and map keep the list's text; the button text differs only for "7&", where the
    // ampersand is doubled so the QPushButton shows it rather than taking it as a mnemonic marker.
    QTest::newRow("49") << 49 << "\\|" << "\\|";
    QTest::newRow("51") << 51 << "; :" << "; :";
    QTest::newRow("52") << 52 << "' \"" << "' \"";
    QTest::newRow("7&") << 36 << "7&" << "7&&";
    QTest::newRow("L_Ctrl") << 224 << "L_Ctrl" << "L_Ctrl";
    QTest::newRow("Num.Ent") << 88 << "Num.Ent" << "Num.Ent";
    // The keys of Japanese and ISO boards by the names they have on the soft
    // keyboard, in the key list and in a slot alike; no soft hyphen.
    QTest::newRow("Muhenkan") << 139 << "Muhenkan" << "Muhenkan";
    QTest::newRow("Henkan") << 138 << "Henkan" << "Henkan";
    QTest::newRow("Yen") << 137 << "Yen" << "Yen";
    QTest::newRow("Korean/English") << 144 << "Korean/English" << "Korean/English";
}

void tst_AllKeysPicker::captions()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    DAllKeysShowPage page;
    QCOMPARE(page.keyNameMap().value(code), caption);
    DAllKeysItemKey *b = button(page, code);
    QVERIFY(b);
    QCOMPARE(b->caption(), caption);
    QTEST(b->text(), "buttonText");
}

void tst_AllKeysPicker::clicks_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::newRow("L_Ctrl") << 224 << "L_Ctrl";
    // Two keys that both read 0: the signal tells them apart by code, and its second argument is
    // the button's caption, "0" for the numeric pad and "0)" for the main row.
    QTest::newRow("numeric-pad 0") << 98 << "0";
    QTest::newRow("main-row 0") << 39 << "0)";
}

void tst_AllKeysPicker::clicks()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    DAllKeysShowPage page;
    // Shown with a size so the button is laid out and can take the synthetic mouse click.
    page.resize(432, 516);
    page.show();
    QSignalSpy clicked(&page, &DAllKeysShowPage::sigKeyListClicked);
    DAllKeysItemKey *b = button(page, code);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), code);
    QCOMPARE(clicked.at(0).at(1).toString(), caption);
}

void tst_AllKeysPicker::clickFromElsewhere()
{
    DAllKeysShowPage page;
    QSignalSpy clicked(&page, &DAllKeysShowPage::sigKeyListClicked);
    // Neither a call with no sender nor a click relayed from a plain QPushButton emits the signal;
    // only a key button's click may.
    page.onKeyButtonClicked(); // no sender
    QPushButton other;
    connect(&other, &QPushButton::clicked, &page, &DAllKeysShowPage::onKeyButtonClicked);
    other.click();
    QCOMPARE(clicked.count(), 0);
}

void tst_AllKeysPicker::brokenList()
{
    DAllKeysShowPage page;
    QSignalSpy loaded(&page, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA);
    // Truncated JSON, empty input, a top-level array and bytes that are not UTF-8: each still
    // emits the loaded signal once, so the count is 4, and the 111 shipped keys stay untouched.
    for (const QByteArray &text : {QByteArray("{\"EveryKeyInfo_Row01\": [ {\"Dec\": 4, "), QByteArray(),
                                   QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
        page.parseAllKeysInfo(text);
    }
    QCOMPARE(loaded.count(), 4);
    QCOMPARE(page.findChildren<DAllKeysItemKey *>().size(), 111);
    QCOMPARE(page.keyNameMap().size(), 111);
}

void tst_AllKeysPicker::repeatedCode()
{
    DAllKeysShowPage page;
    const int before = count(page, 0);
    // Both entries with code 500 get a button in the first group, so the count grows by 2; the map
    // keeps the later name, while each button keeps its own caption. Text after the closing brace
    // does not stop the parse.
    page.parseAllKeysInfo("{\"EveryKeyInfo_Row01\": [ {\"Dec\": 500, \"Character\": \"first\"},"
                          " {\"Dec\": 500, \"Character\": \"later\"} ] } trailing text");
    QCOMPARE(count(page, 0), before + 2);
    QCOMPARE(page.keyNameMap().value(500), QStringLiteral("later"));
    QCOMPARE(button(page, 500, 0)->caption(), QStringLiteral("first"));
    QCOMPARE(button(page, 500, 1)->caption(), QStringLiteral("later"));
}

void tst_AllKeysPicker::missingRows()
{
    DAllKeysShowPage page;
    const int before[3] = {count(page, 0), count(page, 1), count(page, 2)};
    // An unknown row name, an empty row and a row that is an object rather than an array all leave
    // the three groups as they were, and code 401 never reaches the map.
    page.parseAllKeysInfo("{\"EveryKeyInfo_Row00\": [ {\"Dec\": 401, \"Character\": \"Mail\"} ],"
                          " \"EveryKeyInfo_Row02\": [], \"EveryKeyInfo_Row03\": {\"Dec\": 1} }");
    QCOMPARE(count(page, 0), before[0]);
    QCOMPARE(count(page, 1), before[1]);
    QCOMPARE(count(page, 2), before[2]);
    QVERIFY(!page.keyNameMap().contains(401));
}

QTEST_MAIN(tst_AllKeysPicker)
#include "tst_allkeyspicker.moc"
