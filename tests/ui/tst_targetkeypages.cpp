// The Remap Key and Key Combination pages on real profile files: entry
// sequences on the virtual keyboard and from captured keys as tables, what
// a stored value shows (malformed ones included), the light / heavy press
// fallback and the selector hidden for good, one start and one stop of the
// capture per pop-up, the field reached by Tab and left at once, and a store
// that cannot write.
#include <QtTest>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QScreen>

#include <memory>

#include "core/DDataManager.h"
#include "device/RecordFieldText.h"
#include "sdk/store/AtomicFileWriter.h"
#include "support/EventWait.h"
#include "support/KeyPageSignals.h"
#include "support/ProfileFileFixture.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/customKeys/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/customKeys/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/customKeys/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/customKeys/DVirtualKeyboardTool.h"
#include "widgets/ArrowWidget.h"

using lumtar::store::AtomicFileWriter;
using Fixture = ProfileFileFixture;

namespace {

// Key codes used throughout, as the soft keyboard's buttons report them.
const int kA = 4, kB = 5;
const int kCtrl = 224, kShift = 225, kAlt = 226, kRightAlt = 230;
// kFn is the code named "Fn" by the layout; kNoName is a code the layout gives no name to.
const int kC = 6, kZ = 29, kEnter = 40, kEsc = 41, kFn = -10, kNoName = 9999;

QByteArray storedValue(const QByteArray &path, int keyCode, const char *profile = "1")
{
    const auto item = Fixture::item(path, profile, keyCode);
    return item ? recordFieldText(item->value) : QByteArray("<none>");
}

QByteArray storedType(const QByteArray &path, int keyCode)
{
    const auto item = Fixture::item(path, "1", keyCode);
    return item ? recordFieldText(item->type) : QByteArray("<none>");
}

// Clicks the real button when the layout has that key; otherwise it calls the page's slot
// directly, which is how kNoName reaches the page.
void clickSoftKey(DTargetKeyPage *page, int keyCode)
{
    SoftKeyboardButCustom *button = page->virtualKeyboard()->softKeyboard()->keyButtons().value(keyCode);
    if (button)
        button->click();
    else // a key the layout lacks reaches the page all the same
        page->onSoftKeyboardClicked_VirtualKB(keyCode);
}

void focusField(DTargetKeyPage *page)
{
    // A FocusIn event is sent straight to the field rather than giving it focus, so the pop-up
    // opens without needing an active window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->findChild<QLineEdit *>(), &focusIn);
}

// The field's bottom centre, the point the pop-up's arrow points at.
QPoint fieldPoint(DTargetKeyPage *page)
{
    const QLineEdit *field = page->findChild<QLineEdit *>();
    // Maps to global coordinates, since the pop-up is a window of its own.
    return field->mapToGlobal(QPoint(field->width() / 2, field->height()));
}

// Where the pop-up goes: 467 pixels left of and 375 above that point, kept
// on the screen.
QPoint popupPlace(DTargetKeyPage *page)
{
    // Uses the screen that contains the field point, so the expected place is clamped to the same
    // screen the pop-up opens on.
    const QRect screen = QGuiApplication::screenAt(fieldPoint(page))->availableGeometry();
    return ArrowWidget::placeWithin(fieldPoint(page) - QPoint(467, 375), QSize(1050, 345), 460, screen).topLeft;
}

} // namespace

class tst_TargetKeyPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void remapChoices_data();
    void remapChoices();
    void remapShowsStored_data();
    void remapShowsStored();
    void combinationEntries_data();
    void combinationEntries();
    void combinationShowsStored_data();
    void combinationShowsStored();
    void combinationEntryGoesOnAcrossThePopup();
    void lightHeavyFallbackAndSelector_data();
    void lightHeavyFallbackAndSelector();
    void oneStartAndOneStopPerPopup_data();
    void oneStartAndOneStopPerPopup();
    void popupStaysOnTheScreen_data();
    void popupStaysOnTheScreen();
    void pressElsewhereClosesAPopupNeverActivated_data();
    void pressElsewhereClosesAPopupNeverActivated();
    void tabPassesOverTheFieldOpeningThePopup_data();
    void tabPassesOverTheFieldOpeningThePopup();
    void failedStoreIsReported_data();
    void failedStoreIsReported();

private:
    // A fresh set of profile files for each test, created in init() and removed in cleanup().
    std::unique_ptr<Fixture> m_files;
};

void tst_TargetKeyPages::init()
{
    m_files.reset(new Fixture);
    QVERIFY(m_files->isValid());
    // Every test starts with key A as the key being edited.
    DDataManager::getInstance()->setClickedKey(kA, QStringLiteral("A"));
}

void tst_TargetKeyPages::cleanup()
{
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
    // The magnetic keyboard flag is set by the light / heavy test; clearing it keeps the selector
    // hidden in the tests after it.
    DDataManager::getInstance()->setMagneticKeyboard(false);
    m_files.reset();
}

// ---- remap ---------------------------------------------------------------------------

void tst_TargetKeyPages::remapChoices_data()
{
    // Soft keyboard clicks come first, then the captured keys, so one row can mix both.
    QTest::addColumn<QList<int>>("soft");     // soft-keyboard clicks
    QTest::addColumn<QList<int>>("captured"); // then captured keys
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("saves");

    QTest::newRow("Esc") << QList<int>{kEsc} << QList<int>{} << "Esc" << QByteArray("41") << 1;
    QTest::newRow("Fn") << QList<int>{kFn} << QList<int>{} << "Fn" << QByteArray("-10") << 1;
    // Each choice is stored even when it repeats the last one, so Esc twice saves twice.
    QTest::newRow("same key twice") << QList<int>{kEsc, kEsc} << QList<int>{} << "Esc" << QByteArray("41") << 2;
    QTest::newRow("captured F5") << QList<int>{} << QList<int>{62} << "F5" << QByteArray("62") << 1;
    QTest::newRow("click, then capture") << QList<int>{kEsc} << QList<int>{kEnter} << "Enter" << QByteArray("40")
                                         << 2;
    // A key without a name shows nothing and stores nothing, and it leaves an earlier choice as it
    // was.
    QTest::newRow("key without a name") << QList<int>{} << QList<int>{kNoName} << "" << QByteArray("<none>") << 0;
    QTest::newRow("nameless after a key") << QList<int>{kEsc} << QList<int>{kNoName} << "Esc" << QByteArray("41")
                                          << 1;
}

void tst_TargetKeyPages::remapChoices()
{
    QFETCH(QList<int>, soft);
    QFETCH(QList<int>, captured);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(int, saves);

    DChangeKeyPage page;
    page.show();
    page.loadKeyOperateInfo();
    // Records the page's success, update and failure signals from this point on.
    KeyPageSignals told(&page);
    for (int code : soft)
        clickSoftKey(&page, code);
    for (int code : captured)
        page.setTargetKey(code);
    QCOMPARE(page.fieldText(), shown);
    if (!shown.isEmpty())
        QCOMPARE(page.findChild<QLineEdit *>()->maxLength(), shown.size());
    QCOMPARE(storedValue(m_files->profilePath(), kA), stored);
    if (saves)
        QCOMPARE(storedType(m_files->profilePath(), kA), QByteArray("0"));
    // Each save sends exactly one success signal and one update signal.
    QCOMPARE(told.success.count(), saves);
    QCOMPARE(told.update.count(), saves);
    QVERIFY(told.failure.isEmpty());
}

void tst_TargetKeyPages::remapShowsStored_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Esc") << QByteArray("0") << QByteArray("41") << "Esc";
    QTest::newRow("Enter, whole") << QByteArray("0") << QByteArray("40") << "Enter";
    QTest::newRow("Fn") << QByteArray("0") << QByteArray("-10") << "Fn";
    // Values that name no key, that are not numbers, or that are stored under another type all
    // show an empty field.
    QTest::newRow("not a key") << QByteArray("0") << QByteArray("9999") << "";
    QTest::newRow("not a number") << QByteArray("0") << QByteArray("Esc") << "";
    QTest::newRow("another type") << QByteArray("3") << QByteArray("4") << "";
}

void tst_TargetKeyPages::remapShowsStored()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);

    // The item is bound to key B, not A, so the page first shows A's value and then has to switch.
    QVERIFY(Fixture::bind(m_files->profilePath(), "1", kB, type.constData(), value.constData()));
    DChangeKeyPage page;
    page.show();
    // After "A" was shown for one key, the next key's whole name shows.
    page.loadKeyOperateInfo();
    // Showing "A" sets the field's maxLength to 1; the reload for B must then still show a whole
    // name such as "Enter" rather than a text cut to that length.
    clickSoftKey(&page, kA);
    QCOMPARE(page.fieldText(), QStringLiteral("A"));
    DDataManager::getInstance()->setClickedKey(kB, QStringLiteral("B"));
    KeyPageSignals told(&page);
    page.loadKeyOperateInfo();
    QCOMPARE(page.fieldText(), shown);
    QCOMPARE(page.findChild<QLineEdit *>()->placeholderText(), QStringLiteral("Remap with key?"));
    // Loading stores nothing.
    QVERIFY(told.silent());
    QCOMPARE(storedValue(m_files->profilePath(), kB), value);
}

// ---- key combination ------------------------------------------------------------------

void tst_TargetKeyPages::combinationEntries_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("captured");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<int>("saves");

    for (bool captured : {false, true}) {
        const char *how = captured ? "captured" : "clicked";
        // As these rows show, the first stored number adds up one value per modifier (L_CTRL 1,
        // L_SHIFT 2, L_ALT 4, R_ALT 64), and the second is the key: Ctrl Shift Z gives "3,29".
        QTest::addRow("%s: Ctrl C", how) << QList<int>{kCtrl, kC} << captured << "L_CTRL+C" << QByteArray("1,6")
                                         << false << 1;
        QTest::addRow("%s: Ctrl Shift Z", how) << QList<int>{kCtrl, kShift, kZ} << captured << "L_CTRL+L_SHIFT+Z"
                                               << QByteArray("3,29") << false << 1;
        QTest::addRow("%s: Ctrl Ctrl C", how) << QList<int>{kCtrl, kCtrl, kC} << captured << "L_CTRL+C"
                                              << QByteArray("1,6") << false << 1;
        // A third modifier is ignored, just as the soft keyboard refuses it, and the entry
        // finishes with A.
        QTest::addRow("%s: third modifier refused", how) << QList<int>{kCtrl, kShift, kAlt, kA} << captured
                                                         << "L_CTRL+L_SHIFT+A" << QByteArray("3,4") << false << 1;
        QTest::addRow("%s: right Alt Enter", how) << QList<int>{kRightAlt, kEnter} << captured << "R_ALT+Enter"
                                                  << QByteArray("64,40") << false << 1;
        // An ordinary key with no modifier before it is ignored; the entry stays open, and the C
        // before Ctrl in the next row is dropped the same way.
        QTest::addRow("%s: ordinary key first", how) << QList<int>{kC} << captured << "" << QByteArray("<none>")
                                                     << true << 0;
        QTest::addRow("%s: C, then Ctrl C", how) << QList<int>{kC, kCtrl, kC} << captured << "L_CTRL+C"
                                                 << QByteArray("1,6") << false << 1;
        // Modifiers alone are shown but not stored, and the entry remains in progress until an
        // ordinary key comes.
        QTest::addRow("%s: only modifiers", how) << QList<int>{kCtrl, kShift} << captured << "L_CTRL+L_SHIFT"
                                                 << QByteArray("<none>") << true << 0;
        // A nameless key ends the entry without storing it; the modifiers stay shown, and the next
        // modifier starts a new entry.
        QTest::addRow("%s: nameless key abandons", how) << QList<int>{kCtrl, kNoName} << captured << "L_CTRL"
                                                        << QByteArray("<none>") << false << 0;
        QTest::addRow("%s: abandoned, then Alt A", how) << QList<int>{kCtrl, kNoName, kAlt, kA} << captured
                                                        << "L_ALT+A" << QByteArray("4,4") << false << 1;
        // Each completed combination is stored, so the last one is what remains.
        QTest::addRow("%s: two combinations", how) << QList<int>{kCtrl, kC, kShift, kZ} << captured << "L_SHIFT+Z"
                                                   << QByteArray("2,29") << false << 2;
    }
}

void tst_TargetKeyPages::combinationEntries()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, captured);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(bool, inProgress);
    QFETCH(int, saves);

    DKeyCombinationPage page;
    page.show();
    page.loadKeyOperateInfo();
    focusField(&page); // multiple selection on, as while the pop-up is open
    KeyPageSignals told(&page);
    // The same sequence is fed either through the capture path or through soft keyboard clicks,
    // and both must give the same result.
    for (int code : keys) {
        if (captured)
            page.addCapturedKey(code);
        else
            clickSoftKey(&page, code);
    }
    QCOMPARE(page.fieldText(), shown);
    if (!shown.isEmpty())
        QCOMPARE(page.findChild<QLineEdit *>()->maxLength(), shown.size());
    QCOMPARE(storedValue(m_files->profilePath(), kA), stored);
    QCOMPARE(told.success.count(), saves);
    QCOMPARE(told.update.count(), saves);
    QCOMPARE(page.isEntryInProgress(), inProgress);
    QVERIFY(told.failure.isEmpty());
    if (stored != "<none>") {
        // A key combination is stored with type "2".
        QCOMPARE(storedType(m_files->profilePath(), kA), QByteArray("2"));
        // A saved entry leaves no highlighted key on the soft keyboard.
        QVERIFY(page.virtualKeyboard()->softKeyboard()->selectedButtons().isEmpty());
    }
    // Closes the pop-up so that the capture started by focusField() is stopped before the page is
    // destroyed.
    page.closePopup();
}

void tst_TargetKeyPages::combinationShowsStored_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    // "5,43" gives Ctrl and Alt from 5 = 1 + 4, with 43 shown as Tab.
    QTest::newRow("Ctrl Alt Tab") << QByteArray("2") << QByteArray("5,43") << "L_CTRL+L_ALT+Tab";
    QTest::newRow("Ctrl Shift Z, whole") << QByteArray("2") << QByteArray("3,29") << "L_CTRL+L_SHIFT+Z";
    // A nameless key part is dropped and the modifiers are still shown.
    QTest::newRow("key without a name") << QByteArray("2") << QByteArray("3,9999") << "L_CTRL+L_SHIFT";
    // Only exactly two numeric parts are shown; every malformed form, and an item of another type,
    // shows an empty field.
    QTest::newRow("one part") << QByteArray("2") << QByteArray("5") << "";
    QTest::newRow("three parts") << QByteArray("2") << QByteArray("1,6,7") << "";
    QTest::newRow("empty") << QByteArray("2") << QByteArray("") << "";
    QTest::newRow("not numbers") << QByteArray("2") << QByteArray("ctrl,c") << "";
    QTest::newRow("trailing comma") << QByteArray("2") << QByteArray("1,") << "";
    QTest::newRow("another type") << QByteArray("0") << QByteArray("41") << "";
}

void tst_TargetKeyPages::combinationShowsStored()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);

    QVERIFY(Fixture::bind(m_files->profilePath(), "1", kB, type.constData(), value.constData()));
    DKeyCombinationPage page;
    page.show();
    // After "Ctrl" and "C" were entered for one key ...
    page.loadKeyOperateInfo();
    focusField(&page);
    clickSoftKey(&page, kCtrl);
    // Ctrl C sets the field's maxLength to 8 before the page switches to key B.
    clickSoftKey(&page, kC);
    QCOMPARE(page.fieldText(), QStringLiteral("L_CTRL+C"));
    page.closePopup();
    // ... the next key shows its own whole text and stores nothing.
    DDataManager::getInstance()->setClickedKey(kB, QStringLiteral("B"));
    KeyPageSignals told(&page);
    page.loadKeyOperateInfo();
    QCOMPARE(page.fieldText(), shown);
    QCOMPARE(page.findChild<QLineEdit *>()->placeholderText(), QStringLiteral("Enter key?"));
    QVERIFY(told.silent());
    QCOMPARE(storedValue(m_files->profilePath(), kB), value);
    // The next key entered starts a new combination.
    page.addCapturedKey(kAlt);
    page.addCapturedKey(kA);
    QCOMPARE(storedValue(m_files->profilePath(), kB), QByteArray("4,4"));
    QCOMPARE(page.fieldText(), QStringLiteral("L_ALT+A"));
}

void tst_TargetKeyPages::combinationEntryGoesOnAcrossThePopup()
{
    DKeyCombinationPage page;
    page.show();
    page.loadKeyOperateInfo();
    focusField(&page);
    clickSoftKey(&page, kCtrl);
    page.closePopup();
    // Highlighted keys stay highlighted; the entry goes on with the next key.
    QCOMPARE(page.virtualKeyboard()->softKeyboard()->selectedButtons().size(), 1);
    QVERIFY(page.isEntryInProgress());
    focusField(&page);
    clickSoftKey(&page, kC);
    // C after reopening completes the Ctrl entry that was started before the close.
    QCOMPARE(storedValue(m_files->profilePath(), kA), QByteArray("1,6"));
    page.closePopup();
}

// ---- both pages ----------------------------------------------------------------------

void tst_TargetKeyPages::lightHeavyFallbackAndSelector_data()
{
    // The single column chooses the page kind; three other tests reuse this data function.
    QTest::addColumn<bool>("combination");
    QTest::newRow("remap") << false;
    QTest::newRow("combination") << true;
}

void tst_TargetKeyPages::lightHeavyFallbackAndSelector()
{
    QFETCH(bool, combination);

    DDataManager *data = DDataManager::getInstance();
    // With a magnetic keyboard the light / heavy selector is shown.
    data->setMagneticKeyboard(true);
    const char *type = combination ? "2" : "0";
    // The item is stored only in the heavy-press file.
    QVERIFY(Fixture::bind(m_files->heavyPath(), "1", kA, type, combination ? "1,6" : "41"));
    std::unique_ptr<DTargetKeyPage> page;
    if (combination)
        page = std::make_unique<DKeyCombinationPage>();
    else
        page = std::make_unique<DChangeKeyPage>();
    page->show();
    auto *selector = page->findChild<QFrame *>(QStringLiteral("frame_Top2"));
    auto *heavy = page->findChild<QRadioButton *>(QStringLiteral("radioButton_HeavyPress"));
    auto *light = page->findChild<QRadioButton *>(QStringLiteral("radioButton_LightPress"));
    const QString text = combination ? QStringLiteral("L_CTRL+C") : QStringLiteral("Esc");
    // Reads the field at the moment of each call, not when the lambda is made.
    const auto shown = [&] { return page->findChild<QLineEdit *>()->text(); };

    // Only the heavy press holds an item: the load falls back to it.
    page->loadKeyOperateInfo();
    QVERIFY(selector->isVisible());
    QVERIFY(heavy->isChecked());
    QCOMPARE(shown(), text);
    // Neither holds one on key B: back to the light press.
    data->setClickedKey(kB, QStringLiteral("B"));
    page->loadKeyOperateInfo();
    QVERIFY(light->isChecked());
    QCOMPARE(shown(), QString());
    // A choice on the heavy press goes to the heavy-press file.
    QTest::mouseClick(heavy, Qt::LeftButton, Qt::NoModifier, QPoint(6, heavy->height() / 2));
    QVERIFY(heavy->isChecked());
    if (combination) {
        page->onSoftKeyboardClicked_VirtualKB(kShift);
        page->onSoftKeyboardClicked_VirtualKB(kZ);
    } else {
        page->onSoftKeyboardClicked_VirtualKB(kEnter);
    }
    // The choice goes only to the heavy-press file; the light-press profile has no item for key B.
    QCOMPARE(storedValue(m_files->heavyPath(), kB), combination ? QByteArray("2,29") : QByteArray("40"));
    QCOMPARE(storedValue(m_files->profilePath(), kB), QByteArray("<none>"));

    // Whatever the argument, the selector is hidden for good.
    static_cast<DTargetKeyPage *>(page.get())->setLightHeavySelectVisible(true);
    QVERIFY(!selector->isVisible());
    data->setClickedKey(kA, QStringLiteral("A"));
    page->loadKeyOperateInfo();
    QVERIFY(!selector->isVisible());
    QVERIFY(light->isChecked());
    // Key A's heavy item still exists, yet the field is empty, because only the light press is
    // loaded now.
    QCOMPARE(shown(), QString()); // the heavy press is no longer read
}

void tst_TargetKeyPages::oneStartAndOneStopPerPopup_data()
{
    lightHeavyFallbackAndSelector_data();
}

void tst_TargetKeyPages::oneStartAndOneStopPerPopup()
{
    QFETCH(bool, combination);

    std::unique_ptr<DTargetKeyPage> page;
    if (combination)
        page = std::make_unique<DKeyCombinationPage>();
    else
        page = std::make_unique<DChangeKeyPage>();
    page->show();
    page->loadKeyOperateInfo();
    // Each emission carries true when the key capture starts and false when it stops.
    QSignalSpy hook(page.get(), &DTargetKeyPage::sigMesgStartOrStopHook);
    for (int round = 0; round < 2; ++round) {
        focusField(page.get());
        QVERIFY(page->popup()->isVisible());
        const QPoint pos = page->popup()->pos();
        // The pop-up opens at the place that popupPlace() works out for the field.
        QCOMPARE(pos, popupPlace(page.get()));
        focusField(page.get()); // while open: nothing moves, nothing is said
        QCOMPARE(page->popup()->pos(), pos);
        // Sending the pop-up's hide signal by hand acts as if the pop-up had hidden itself; the
        // page must then stop the capture.
        emit page->popup()->sigArrowWidgetHide();
        page->closePopup(); // closed already: nothing more
        QVERIFY(page->popup()->isHidden());
    }
    // Two rounds give four emissions, alternating start and stop, so neither refocusing while open
    // nor closing twice adds any.
    QCOMPARE(hook.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(hook.at(i).first().toBool(), i % 2 == 0);
    // Destroyed while open: the capture is ended.
    focusField(page.get());
    // The start from the focus above and a stop sent during the page's destruction bring the count
    // to six.
    page.reset();
    QCOMPARE(hook.count(), 6);
    QCOMPARE(hook.last().first().toBool(), false);
}

void tst_TargetKeyPages::popupStaysOnTheScreen_data()
{
    QTest::addColumn<bool>("combination");
    // 0 puts the window on the screen's left edge, 1 on its right edge, and 2 in its bottom-right
    // corner.
    QTest::addColumn<int>("edge"); // the window's place: 0 left edge, 1 right edge, 2 bottom right
    for (int edge : {0, 1, 2}) {
        QTest::addRow("Remap, edge %d", edge) << false << edge;
        QTest::addRow("Key Combination, edge %d", edge) << true << edge;
    }
}

void tst_TargetKeyPages::popupStaysOnTheScreen()
{
    QFETCH(bool, combination);
    QFETCH(int, edge);

    std::unique_ptr<DTargetKeyPage> page;
    if (combination)
        page = std::make_unique<DKeyCombinationPage>();
    else
        page = std::make_unique<DChangeKeyPage>();
    // A fixed page size, so that the frame size used for the edge places is known before the move.
    page->resize(300, 362);
    page->show();
    const QRect screen = page->screen()->availableGeometry();
    // For the right-hand cases, subtracting the frame's width puts the window flush against the
    // right edge of the available area.
    const int x = edge == 0 ? screen.left() : screen.left() + screen.width() - page->frameGeometry().width();
    const int y = edge == 2 ? screen.top() + screen.height() - page->frameGeometry().height() : screen.top() + 100;
    page->move(x, y);
    // The window system can apply the move later, so the position is polled until it matches.
    LUMTAR_TRY_COMPARE(page->pos(), QPoint(x, y));
    page->loadKeyOperateInfo();

    focusField(page.get());
    const QRect popup = page->popup()->geometry();
    QVERIFY(page->popup()->isVisible());
    QCOMPARE(popup.size(), QSize(1050, 345));
    // On the screen, as far as it fits; a screen narrower than the pop-up
    // shows its left part.
    if (popup.width() <= screen.width())
        QVERIFY2(screen.contains(popup), qPrintable(QStringLiteral("%1,%2").arg(popup.x()).arg(popup.y())));
    else
        QCOMPARE(popup.left(), screen.left());
    // The vertical check holds whether or not the pop-up fits across the screen.
    QVERIFY(popup.top() >= screen.top() && popup.bottom() <= screen.bottom());
    // Where it fits, as far from the field as ever.
    const QPoint wanted = fieldPoint(page.get()) - QPoint(467, 375);
    if (screen.contains(QRect(wanted, popup.size())))
        QCOMPARE(popup.topLeft(), wanted);
    // Its arrow's tip, 7 pixels right of the arrow's place, still points at
    // the field.
    QCOMPARE(popup.left() + page->popup()->arrowPos() + 7, fieldPoint(page.get()).x());
    page->closePopup();
}

void tst_TargetKeyPages::pressElsewhereClosesAPopupNeverActivated_data()
{
    lightHeavyFallbackAndSelector_data();
}

namespace {

// Keeps activation changes from a window, as a window manager that never
// gives tool-tip windows the focus does.
class NoActivation : public QObject
{
protected:
    // Returning true swallows both activation events, so the pop-up never learns that it became
    // active or inactive.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    }
};

} // namespace

void tst_TargetKeyPages::pressElsewhereClosesAPopupNeverActivated()
{
    QFETCH(bool, combination);

    std::unique_ptr<DTargetKeyPage> page;
    if (combination)
        page = std::make_unique<DKeyCombinationPage>();
    else
        page = std::make_unique<DChangeKeyPage>();
    page->show();
    page->loadKeyOperateInfo();
    NoActivation noActivation;
    // The filter is installed before the pop-up first opens, so it never sees an activation.
    page->popup()->installEventFilter(&noActivation);
    QSignalSpy hook(page.get(), &DTargetKeyPage::sigMesgStartOrStopHook);
    focusField(page.get());
    // The page stays the active window while the pop-up is open, so closing on a click elsewhere
    // cannot rely on the pop-up losing activation.
    QApplication::setActiveWindow(page.get());
    QVERIFY(page->popup()->isVisible());
    QVERIFY(QApplication::activeWindow() != page->popup());

    // Presses in the pop-up and on its field keep it open.
    SoftKeyboardButCustom *esc = page->virtualKeyboard()->softKeyboard()->keyButtons().value(kEsc);
    // Press and release are sent separately, as two mouse events, on a key inside the pop-up.
    QTest::mousePress(esc, Qt::LeftButton);
    QTest::mouseRelease(esc, Qt::LeftButton);
    QTest::mouseClick(page->findChild<QLineEdit *>(), Qt::LeftButton);
    QVERIFY(page->popup()->isVisible());
    // Only the start has been reported so far.
    QCOMPARE(hook.count(), 1);

    // A press elsewhere in the program closes it and ends the capture, once.
    QTest::mouseClick(page->findChild<QFrame *>(QStringLiteral("frame")), Qt::LeftButton);
    QVERIFY(!page->popup()->isVisible());
    QVERIFY(!page->isPopupOpen());
    QCOMPARE(hook.count(), 2);
    QCOMPARE(hook.last().first().toBool(), false);
    // A second click elsewhere finds nothing open and sends no further stop.
    QTest::mouseClick(page->findChild<QFrame *>(QStringLiteral("frame")), Qt::LeftButton);
    QCOMPARE(hook.count(), 2);
}

void tst_TargetKeyPages::tabPassesOverTheFieldOpeningThePopup_data()
{
    QTest::addColumn<bool>("combination");
    QTest::addColumn<bool>("backwards");
    for (bool backwards : {false, true}) {
        const char *key = backwards ? "Backtab" : "Tab";
        QTest::addRow("Remap, %s", key) << false << backwards;
        QTest::addRow("Key Combination, %s", key) << true << backwards;
    }
}

void tst_TargetKeyPages::tabPassesOverTheFieldOpeningThePopup()
{
    QFETCH(bool, combination);
    QFETCH(bool, backwards);

    // The page between two buttons, as in its window.
    QWidget window;
    // The window owns all three widgets through its layout, so the raw new calls need no deletes.
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("before"));
    DTargetKeyPage *page = combination ? static_cast<DTargetKeyPage *>(new DKeyCombinationPage)
                                       : static_cast<DTargetKeyPage *>(new DChangeKeyPage);
    auto *after = new QPushButton(QStringLiteral("after"));
    layout->addWidget(before);
    layout->addWidget(page);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    // Tab moves focus only inside the active window, so the test waits until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    page->loadKeyOperateInfo();
    QLineEdit *field = page->findChild<QLineEdit *>();
    // The widgets on either side of the field in the Tab order.
    const auto tabStop = [](const QWidget *w) {
        // The tests a widget has to pass to count as a Tab stop here: visible, enabled, and
        // accepting Tab focus.
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    // Walks the focus chain in each direction, skipping widgets that are not Tab stops; if no stop
    // is found, the walk comes back round to the field and the check below fails.
    QWidget *previous = field->previousInFocusChain();
    while (previous != field && !tabStop(previous))
        previous = previous->previousInFocusChain();
    QWidget *next = field->nextInFocusChain();
    while (next != field && !tabStop(next))
        next = next->nextInFocusChain();
    QVERIFY(previous != field && next != field && previous != next);

    // Starts from the neighbour the key leaves: the widget before the field for Tab, the one after
    // it for Backtab.
    QWidget *from = backwards ? next : previous;
    from->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), from);
    QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    // Opened, and the focus went on the way it came.
    QVERIFY(page->isPopupOpen());
    QVERIFY(!field->hasFocus());
    // Focus passes over the field to the widget beyond it on the same side, while the pop-up still
    // opens.
    QCOMPARE(QApplication::focusWidget(), backwards ? previous : next);
    page->closePopup();
}

void tst_TargetKeyPages::failedStoreIsReported_data()
{
    lightHeavyFallbackAndSelector_data();
}

void tst_TargetKeyPages::failedStoreIsReported()
{
    QFETCH(bool, combination);

    // Key A already holds an item of type "3" with value "2", so a failed write that left the file
    // damaged would show up below.
    QVERIFY(Fixture::bind(m_files->profilePath(), "1", kA, "3", "2"));
    std::unique_ptr<DTargetKeyPage> page;
    if (combination)
        page = std::make_unique<DKeyCombinationPage>();
    else
        page = std::make_unique<DChangeKeyPage>();
    page->show();
    page->loadKeyOperateInfo();
    KeyPageSignals told(page.get());
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::DiskFull);
    // The combination page needs a modifier before C can complete an entry that it then tries to
    // store.
    if (combination)
        page->onSoftKeyboardClicked_VirtualKB(kCtrl);
    page->onSoftKeyboardClicked_VirtualKB(combination ? kC : kEsc);
    AtomicFileWriter::setFaultForTesting(AtomicFileWriter::Fault::None);
    // failures() must read {0, 1} for the remap page and {2, 1} for the combination page; in each
    // case the first entry is the type that the page stores.
    QCOMPARE(told.failures(), (QList<int>{combination ? 2 : 0, 1}));
    QVERIFY(told.success.isEmpty() && told.update.isEmpty());
    // The refused write leaves the earlier value "2" in the file.
    QCOMPARE(storedValue(m_files->profilePath(), kA), QByteArray("2"));
}

// QTEST_MAIN supplies main() and runs every slot of this class.
QTEST_MAIN(tst_TargetKeyPages)
#include "tst_targetkeypages.moc"
