// The soft keyboard: reading the US layout and the key maps it hands the
// application, layouts that are refused as a whole, the selection rules of
// single and multiple selection, and the virtual keyboard window around it.
#include <QtTest>

#include <QLabel>
#include <QTextCodec>

#include "core/DDataManager.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "ui/mainwidget/devicePage/customKeys/SoftKeyLayoutFile.h"

namespace {

// One element of a layout row.
QByteArray element(int code, int vk, const QByteArray &character, int x = 10)
{
    // Builds the JSON text of one key with PosY 4, Width 30 and Height 33 fixed, code as "Dec" and
    // vk as "qtDec"; character is spliced in raw, so callers pass it with its quotes, or without
    // them to make a non-string Character. For example, element(4, 65, "\"A\"") gives {"PosX": 10,
    // "PosY": 4, "Width": 30, "Height": 33, "Dec": 4, "qtDec": 65, "Character": "A"}.
    return QByteArrayLiteral("{\"PosX\": ") + QByteArray::number(x)
        + ", \"PosY\": 4, \"Width\": 30, \"Height\": 33, \"Dec\": " + QByteArray::number(code)
        + ", \"qtDec\": " + QByteArray::number(vk) + ", \"Character\": " + character + "}";
}

// Sentinel vk-to-code map; no real layout produces it, so finding it unchanged after a parse
// proves the parse wrote nothing.
const QMap<int, int> kSentinelVk{{1, 2}};
const QMap<int, QString> kSentinelNames{{1, QStringLiteral("sentinel")}};

} // namespace

// Each private slot is a test function that QtTest runs in declaration order, with init() called
// before each; a slot whose name ends in _data supplies the rows for the slot of the same name.
class tst_SoftKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Every parse writes both key maps into the DDataManager singleton, so without this reset a
    // test would start from the maps left by the one before it.
    void init();

    void usLayout();
    void extraRowsAndMembersIgnored();
    void refusedLayoutsLeaveTheMaps_data();
    void refusedLayoutsLeaveTheMaps();
    void laterElementTakesTheKeysPlace();
    void labelsAreUtf8WhateverTheLocale();
    void variantLayoutNamesItsOwnKeys();

    void selection_data();
    void selection();
    void clearingLetsTwoNewModifiersIn();
    void selectKeyJoinsInItsNormalLook();
    void virtualKeyboardRelaysTheCode();
    void everyKeyShowsItsWholeName();
};

// Installs the one-entry sentinel maps; a test that expects a layout to be refused can then tell
// "left alone" from "emptied" by comparing against exactly these.
void tst_SoftKeyboard::init()
{
    DDataManager::getInstance()->setVkToKeyCodeMap(kSentinelVk);
    DDataManager::getInstance()->setKeyCodeNameMap(kSentinelNames);
}

// Loads the shipped LT108HE layout and checks the result: one load signal, layout id 31, and 112
// buttons keyed by code.
void tst_SoftKeyboard::usLayout()
{
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo(QStringLiteral("LT108HE"));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.layoutId(), 31);
    QCOMPARE(page.keyButtons().size(), 112);

    const QMap<int, int> vk = DDataManager::getInstance()->vkToKeyCodeMap();
    // One vk entry per button; vk 13 is absent because the two Enter keys carry the vks 999 and
    // 998, which map to codes 40 and 88.
    QCOMPARE(vk.size(), 112);
    QVERIFY(!vk.contains(13)); // both Enter keys have codes of their own
    QCOMPARE(vk.value(999), 40);
    QCOMPARE(vk.value(998), 88);
    QCOMPARE(vk.value(27), 41);
    QCOMPARE(vk.value(160), 225);
    // vk -1 leads to code -10, the code that the name map calls "Fn".
    QCOMPARE(vk.value(-1), -10);

    const QMap<int, QString> names = DDataManager::getInstance()->keyCodeNameMap();
    // The name map also has 112 entries even though an Fn entry is always added: the layout's own
    // Fn key and the added one share code -10, so the map keeps one entry.
    QCOMPARE(names.size(), 112); // the file's own Fn key and the added one coincide
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    QCOMPARE(names.value(36), QStringLiteral("7&"));
    QCOMPARE(names.value(52), QStringLiteral("' \""));
    QCOMPARE(names.value(-10), QStringLiteral("Fn"));
    QCOMPARE(names.value(145), QStringLiteral("Chinese"));
    QCOMPARE(names.value(144), QStringLiteral("Korean/English"));
    // Code 401 is only used as a Row00 key in the next test; the shipped layout names no key 401.
    QVERIFY(!names.contains(401));

    SoftKeyboardButCustom *esc = page.keyButtons().value(41);
    // Geometry is taken straight from the file's PosX, PosY, Width and Height, and each button is
    // a direct child of the page.
    QCOMPARE(esc->geometry(), QRect(19, 4, 30, 33));
    QCOMPARE(esc->parentWidget(), &page);
    QCOMPARE(page.keyButtons().value(87)->geometry(), QRect(951, 89, 30, 73));
    // The button text doubles the ampersand so that Qt shows it literally instead of treating it
    // as a mnemonic marker; keyCharacter() keeps the single one, and this is the value the click
    // signal carries.
    QCOMPARE(page.keyButtons().value(36)->text(), QStringLiteral("7&&"));
    QCOMPARE(page.keyButtons().value(36)->keyCharacter(), QStringLiteral("7&"));
    // After a load the page has the fixed size 1000 x 245, whatever the keys' positions.
    QCOMPARE(page.size(), QSize(1000, 245));
}

void tst_SoftKeyboard::extraRowsAndMembersIgnored()
{
    // Only Row03 is read here: Row00 and Row07 are ignored, and so are the "Keyboard" object and
    // each key's "keyFlags" member. Of the three keys, only code 4 therefore becomes a button.
    const QByteArray text = "{\"Keyboard\": {\"KeyboardIntroduction\": \"x\", \"flag\": 1},"
                            "\"EveryKeyInfo_Row00\": [" + element(401, 1401, "\"Mute\"") + "],"
                            "\"EveryKeyInfo_Row03\": [{\"PosX\": 1, \"PosY\": 2, \"Width\": 3, \"Height\": 4, "
                            "\"Dec\": 4, \"qtDec\": 65, \"Character\": \"A\", \"keyFlags\": 7}],"
                            "\"EveryKeyInfo_Row07\": [{\"PosX\": 1, \"PosY\": 2, \"Width\": 3, \"Height\": 4, "
                            "\"Dec\": 502, \"qtDec\": 1502, \"Character\": \"X\", \"keyFlags\": 1}]}";
    DSoftKeyboardPage page;
    page.parseSoftKeyInfo(text.constData());
    QCOMPARE(page.keyButtons().keys(), QList<int>({4}));
    QCOMPARE(page.keyButtons().value(4)->geometry(), QRect(1, 2, 3, 4));
    QCOMPARE(DDataManager::getInstance()->vkToKeyCodeMap(), (QMap<int, int>{{65, 4}}));
    // The name map holds A plus the Fn entry for -10, which is added even when the layout has no
    // Fn key.
    QCOMPARE(DDataManager::getInstance()->keyCodeNameMap(),
             (QMap<int, QString>{{4, QStringLiteral("A")}, {-10, QStringLiteral("Fn")}}));
}

void tst_SoftKeyboard::refusedLayoutsLeaveTheMaps_data()
{
    // Every row is a layout that must be refused as a whole.
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = element(4, 65, "\"A\"");
    // Places a valid key A in Row01 ahead of the bad element, so that the refusal is shown to drop
    // keys that had already been read.
    auto row = [&](const QByteArray &bad) {
        return QByteArrayLiteral("{\"EveryKeyInfo_Row01\": [") + good + "], \"EveryKeyInfo_Row02\": [" + bad + "]}";
    };
    QTest::newRow("not JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    QTest::newRow("row not an array") << QByteArray("{\"EveryKeyInfo_Row01\": {\"Dec\": 4}}");
    QTest::newRow("element not an object") << row("5");
    QTest::newRow("no qtDec") << row("{\"PosX\": 1, \"PosY\": 1, \"Width\": 1, \"Height\": 1, \"Dec\": 5, "
                                     "\"Character\": \"B\"}");
    QTest::newRow("no Character") << row("{\"PosX\": 1, \"PosY\": 1, \"Width\": 1, \"Height\": 1, \"Dec\": 5, "
                                         "\"qtDec\": 66}");
    // replace() swaps the value of one member in an otherwise valid element.
    QTest::newRow("Dec not whole") << row(element(5, 66, "\"B\"").replace("\"Dec\": 5", "\"Dec\": 5.5"));
    QTest::newRow("PosX a text") << row(element(5, 66, "\"B\"").replace("\"PosX\": 10", "\"PosX\": \"10\""));
    QTest::newRow("Width negative") << row(element(5, 66, "\"B\"").replace("\"Width\": 30", "\"Width\": -3"));
    QTest::newRow("Character a number") << row(element(5, 66, "7"));
}

void tst_SoftKeyboard::refusedLayoutsLeaveTheMaps()
{
    QFETCH(QByteArray, text);
    DSoftKeyboardPage page;
    // Loads the real layout first so that the page holds buttons and layout id 31, which the
    // refusal message names.
    page.loadKeyboardInfo(QStringLiteral("LT108HE"));
    // The load overwrote both maps; putting the sentinels back lets the comparisons below detect
    // any write made by the refused parse.
    init();
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    LogCapture log;

    page.parseSoftKeyInfo(text.constData());

    // A refused layout leaves the page with no buttons at all, so the 112 from the load are gone
    // as well, and no load signal is sent.
    QVERIFY(page.keyButtons().isEmpty());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(DDataManager::getInstance()->vkToKeyCodeMap(), kSentinelVk);
    QCOMPARE(DDataManager::getInstance()->keyCodeNameMap(), kSentinelNames);
    // Exactly one log line reports the refusal, and it names the page's current layout id.
    QCOMPARE(log.countContaining(QStringLiteral("Soft keyboard layout 31 refused")), 1);
    // SoftKeyLayoutFile refuses the same text by itself, with a non-empty error and no keys, so
    // the refusal does not depend on the page.
    SoftKeyLayoutFile file;
    QVERIFY(!file.parse(text));
    QVERIFY(!file.errorText().isEmpty());
    QVERIFY(file.keys().isEmpty());
}

void tst_SoftKeyboard::laterElementTakesTheKeysPlace()
{
    // Code 4 appears twice: as "A" at x 10 in Row01, and as "A2" at x 90 in Row02.
    const QByteArray text = "{\"EveryKeyInfo_Row01\": [" + element(4, 65, "\"A\"", 10) + ","
                            + element(5, 66, "\"B\"", 50) + "], \"EveryKeyInfo_Row02\": ["
                            + element(4, 67, "\"A2\"", 90) + "]}";
    DSoftKeyboardPage page;
    page.parseSoftKeyInfo(text.constData());
    // The later element replaces the earlier one, so there are 2 buttons rather than 3 and key 4
    // shows A2 at x 90.
    QCOMPARE(page.keyButtons().size(), 2);
    QCOMPARE(page.keyButtons().value(4)->keyCharacter(), QStringLiteral("A2"));
    QCOMPARE(page.keyButtons().value(4)->geometry().x(), 90);
    // The replaced button is no longer a child of the page, so no stale button stays behind under
    // the new one.
    QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 2);
    QCOMPARE(DDataManager::getInstance()->keyCodeNameMap().value(4), QStringLiteral("A2"));
    // Each element still adds its own vk, so both 65 and 67 lead to code 4.
    QCOMPARE(DDataManager::getInstance()->vkToKeyCodeMap(), (QMap<int, int>{{65, 4}, {66, 5}, {67, 4}}));
}

void tst_SoftKeyboard::labelsAreUtf8WhateverTheLocale()
{
    // The locale codec is switched to ISO-8859-1 only around the parse and restored before any
    // check, so a failing check cannot leave the codec changed for later tests.
    QTextCodec *before = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    SoftKeyLayoutFile file;
    // The Character string holds a multi-byte UTF-8 sequence followed by an escaped backslash; it
    // must decode as UTF-8, not through the locale codec, to give the label compared below.
    const bool parsed = file.parse("{\"EveryKeyInfo_Row01\": [" + element(47, 219, "\"\xC3\xBC\\\"\"") + "]}");
    QTextCodec::setCodecForLocale(before);
    QVERIFY(parsed);
    QCOMPARE(file.keys().first().label, QStringLiteral("\u00FC\\"));
}

void tst_SoftKeyboard::variantLayoutNamesItsOwnKeys()
{
    // Four keys whose Character values differ from several of the names the layout id assigns to
    // them; the same text is parsed for ids 31 and 91.
    const QByteArray text = "{\"EveryKeyInfo_Row01\": [" + element(47, 219, "\"[{\"") + "," + element(51, 186, "\"; :\"")
                            + "," + element(52, 222, "\"\\\"\"") + "," + element(100, 226, "\"x\"") + "]}";
    SoftKeyLayoutFile us, variant;
    QVERIFY(us.parse(text, 31));
    QVERIFY(variant.parse(text, 91));
    // For the names of these codes the layout id counts rather than Character: with id 31, code 52
    // is named "' \"" and code 100 "ISO \\|", although their Characters are "\"" and "x".
    QCOMPARE(us.keyCodeNameMap().value(47), QStringLiteral("[{"));
    QCOMPARE(us.keyCodeNameMap().value(52), QStringLiteral("' \""));
    QCOMPARE(us.keyCodeNameMap().value(100), QStringLiteral("ISO \\|"));
    // With id 91, codes 47, 51 and 52 get names of their own, none of them equal to their
    // Character.
    QCOMPARE(variant.keyCodeNameMap().value(47), QStringLiteral("\u00B4 `"));
    QCOMPARE(variant.keyCodeNameMap().value(51), QStringLiteral("\u00C7"));
    QCOMPARE(variant.keyCodeNameMap().value(52), QStringLiteral("~^"));
    // Id 31 maps to its own fixed file name; other ids map to the pattern
    // softKeyInfoNormal_<id>.config, for example softKeyInfoNormal_91.config.
    QCOMPARE(SoftKeyLayoutFile::fileNameFor(31), QStringLiteral("softKeyInfoNormalUS.config"));
    QCOMPARE(SoftKeyLayoutFile::fileNameFor(91), QStringLiteral("softKeyInfoNormal_91.config"));
}

void tst_SoftKeyboard::selection_data()
{
    // mode 0 is single and 1 is multiple selection; highlighted lists the codes that
    // selectedButtons() must give, in order; modifiers is the expected modifierCount().
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("highlighted");
    QTest::addColumn<int>("modifiers");

    const int ctrl = 224, shift = 225, alt = 226, a = 4, b = 5;
    QTest::newRow("single: nothing stays") << 0 << true << QList<int>{a, ctrl} << QList<int>{} << 0;
    QTest::newRow("multiple: keys stay") << 1 << true << QList<int>{a, b} << QList<int>{a, b} << 0;
    // At most two modifiers are kept, so the third (Alt) is reported as a click but not
    // highlighted.
    QTest::newRow("multiple: two modifiers") << 1 << true << QList<int>{ctrl, shift, alt} << QList<int>{ctrl, shift}
                                             << 2;
    // A second click on an already selected Ctrl is kept as a second entry and counts as a second
    // modifier, so the later Shift is refused while A is still accepted.
    QTest::newRow("multiple: a modifier twice")
        << 1 << true << QList<int>{ctrl, ctrl, shift, a} << QList<int>{ctrl, ctrl, a} << 2;
    // Multiple mode without enabling it keeps nothing, just as single mode does.
    QTest::newRow("multiple, not enabled") << 1 << false << QList<int>{ctrl, a} << QList<int>{} << 0;
    // Fn (-10) and keypad Enter (88) are clickable buttons and are reported like any other key.
    QTest::newRow("Fn and keypad Enter") << 0 << true << QList<int>{-10, 88} << QList<int>{} << 0;
}

void tst_SoftKeyboard::selection()
{
    QFETCH(int, mode);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, highlighted);
    QFETCH(int, modifiers);

    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QStringLiteral("LT108HE"));
    page.setMultiSelectMode(mode);
    page.setMultiSelectEnabled(enabled);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // Clicking through the button itself exercises the button-to-page connection rather than a
    // page slot.
    for (int code : clicks)
        page.keyButtons().value(code)->click();

    // Every click is reported, highlighted or not.
    QCOMPARE(clicked.count(), clicks.size());
    for (int i = 0; i < clicks.size(); ++i) {
        // Each signal carries the key code and the unescaped keyCharacter() of that button.
        QCOMPARE(clicked.at(i).at(0).toInt(), clicks.at(i));
        QCOMPARE(clicked.at(i).at(1).toString(), page.keyButtons().value(clicks.at(i))->keyCharacter());
    }
    QList<int> selected;
    for (SoftKeyboardButCustom *button : page.selectedButtons())
        selected << button->keyCode();
    // selectedButtons() keeps click order and repeats, which is why the "modifier twice" row lists
    // Ctrl twice.
    QCOMPARE(selected, highlighted);
    QCOMPARE(page.modifierCount(), modifiers);
    // Each button's own flag must agree with the list: it is set exactly for the codes that appear
    // in the list at least once.
    for (SoftKeyboardButCustom *button : page.keyButtons())
        QCOMPARE(button->isKeySelected(), highlighted.contains(button->keyCode()));
}

void tst_SoftKeyboard::clearingLetsTwoNewModifiersIn()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QStringLiteral("LT108HE"));
    page.setMultiSelectMode(1);
    page.setMultiSelectEnabled(true);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // Ctrl, Shift and A fill the modifier limit before the clear.
    for (int code : {224, 225, 4})
        page.keyButtons().value(code)->click();
    QCOMPARE(clicked.first(), (QList<QVariant>{224, QStringLiteral("Ctrl")}));

    // Clearing empties the list, unflags every button and resets the modifier count; without that
    // reset, 230 and 228 would be refused below as a third and fourth modifier.
    page.clearSelectedKeys();
    QVERIFY(page.selectedButtons().isEmpty());
    QCOMPARE(page.modifierCount(), 0);
    for (SoftKeyboardButCustom *button : page.keyButtons())
        QVERIFY(!button->isKeySelected());

    for (int code : {230, 228})
        page.keyButtons().value(code)->click();
    QCOMPARE(page.selectedButtons().size(), 2);
    QCOMPARE(page.modifierCount(), 2);
}

void tst_SoftKeyboard::selectKeyJoinsInItsNormalLook()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QStringLiteral("LT108HE"));
    page.setMultiSelectMode(1);
    // selectKey() honours the enabled flag just as clicks do.
    page.selectKey(4); // selection not enabled: nothing
    QVERIFY(page.selectedButtons().isEmpty());

    page.setMultiSelectEnabled(true);
    // Selecting the same code twice adds it once, and an unknown code is ignored, so the list
    // holds a single entry.
    page.selectKey(4);
    page.selectKey(4);
    page.selectKey(9999); // no such key
    QCOMPARE(page.selectedButtons().size(), 1);
    // Unlike a click, selectKey() adds the key without setting its selected flag, so it keeps its
    // normal look, and it leaves the modifier count at 0 even for a selected key.
    QVERIFY(!page.keyButtons().value(4)->isKeySelected());
    QCOMPARE(page.modifierCount(), 0);
}

void tst_SoftKeyboard::virtualKeyboardRelaysTheCode()
{
    // The tool wraps a soft keyboard page inside its frame_SoftKeyboard frame and passes on only
    // the key code of each click in its own signal.
    DVirtualKeyboardTool tool(1);
    QSignalSpy relayed(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
    QCOMPARE(tool.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Virtual Keyboard"));
    QCOMPARE(tool.softKeyboard()->parentWidget()->objectName(), QStringLiteral("frame_SoftKeyboard"));
    // Selection is enabled and cleared through the tool, which forwards these calls to its inner
    // page.
    tool.setMultiSelectEnabled(true);
    tool.softKeyboard()->keyButtons().value(41)->click();
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first(), QList<QVariant>{41});
    QCOMPARE(tool.softKeyboard()->selectedButtons().size(), 1);
    tool.clearSelectedKeys();
    QVERIFY(tool.softKeyboard()->selectedButtons().isEmpty());
    // Refreshing the UI leaves the label with the same text.
    tool.updateAllUI();
    QCOMPARE(tool.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Virtual Keyboard"));
}

// Each key of the shipped layout, at the size the layout gives it, shows its
// whole name inside its edge: no key is named only by its place on the
// board ("K14"), and a long name takes two lines or a smaller font.
void tst_SoftKeyboard::everyKeyShowsItsWholeName()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QStringLiteral("LT108HE"));
    // The page is shown and exposed so that style sheets and fonts are applied before any text is
    // measured.
    page.show();
    QVERIFY(WindowWait::exposed(&page, LUMTAR_EVENT_WAIT_HERE));
    QStringList faults;
    for (SoftKeyboardButCustom *key : page.keyButtons()) {
        // Polishing applies the style's font to the button; before that, font() would not be the
        // font the key is drawn with.
        key->ensurePolished();
        QString shown = key->text();
        // Undo the doubling of ampersands so that the width measured is that of the text actually
        // drawn.
        shown.replace(QLatin1String("&&"), QLatin1String("&"));
        if (QRegularExpression(QStringLiteral("^K\\d+$")).match(shown).hasMatch())
            faults << QStringLiteral("%1 is named by its place: %2").arg(key->keyCode()).arg(shown);
        const QFontMetrics metrics(key->font());
        const QStringList lines = shown.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest > key->width() - 4 || metrics.lineSpacing() * lines.size() > key->height() - 4)
            faults << QStringLiteral("%1 \"%2\" needs %3 x %4 px in a key of %5 x %6")
                          .arg(key->keyCode())
                          .arg(shown)
                          .arg(widest)
                          .arg(metrics.lineSpacing() * lines.size())
                          .arg(key->width())
                          .arg(key->height());
        // pixelSize() is -1 for a font set in points, so the minimum is only checked when the font
        // was given in pixels.
        if (key->font().pixelSize() > 0 && key->font().pixelSize() < SoftKeyboardButCustom::MinCaptionPixels)
            faults << QStringLiteral("%1 \"%2\" in %3 px").arg(key->keyCode()).arg(shown).arg(key->font().pixelSize());
    }
    // All faults are gathered first, so that one failure lists every key that does not fit instead
    // of stopping at the first.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Two lines where a name breaks, whole where it fits.
    QCOMPARE(page.keyButtons().value(144)->text(), QStringLiteral("Korean/\nEnglish"));
    QCOMPARE(page.keyButtons().value(41)->text(), QStringLiteral("Esc"));
}

// QTEST_MAIN supplies main(), creating the application object the widgets need and running every
// test slot.
QTEST_MAIN(tst_SoftKeyboard)
#include "tst_softkeyboard.moc"
