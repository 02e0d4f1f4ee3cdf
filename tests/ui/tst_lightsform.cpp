// The lighting page's form, its colour wheel, the "Using" swap rule and a
// scheme row, without a keyboard: object names and classes the code relies
// on with their first state, the wheel's press zones, knob values, signal
// order and picked colour, the swap as a table, names cut to the store's
// field, and the keyboard/ambient explanation in the theme shown.
#include <QtTest>

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/lightDeal/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/lightDeal/CustomSchemeSwap.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CustomButton.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ThemeColorText.h"

#include "ui_DLightsConfigPage.h"

#include "support/EventWait.h"
#include "support/WindowWait.h"

// These declarations let QVariant hold a scheme and a colour record. The usingSwap table keeps a
// QVector of schemes in a data column, which QFETCH reads back through QVariant.
Q_DECLARE_METATYPE(CustomSchemeSwap::Scheme)
Q_DECLARE_METATYPE(colorInfoData)

class tst_LightsForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any other slot and registers colorInfoData by name, so the meta-type system
    // can give it a type id wherever a signal or spy carries it.
    void initTestCase() { qRegisterMetaType<colorInfoData>("colorInfoData"); }
    void objects_data();
    void objects();
    void customListEndsWithItsSpacer();
    void slotsConnectedByName();
    void retranslateChangesOnlyTexts();
    void colorWheelTool();
    void switchAndSwatchesStandOut_data();
    void switchAndSwatchesStandOut();
    // Reuses the four theme rows, so the tip test runs for themes 0 to 3 just like the swatch
    // test.
    void modeTipFollowsTheTheme_data() { switchAndSwatchesStandOut_data(); }
    void modeTipFollowsTheTheme();

    void pressZones_data();
    void pressZones();
    void knobValues_data();
    void knobValues();
    void discClickSignalOrder();
    void dragFromTheDiscNeverTurnsTheKnob();
    void pickedColourIsTheRenderedPixel();

    void usingSwap_data();
    void usingSwap();
    void schemeNameLimit_data();
    void schemeNameLimit();
    void uncheckedBoxChecksItselfAgain();
    void schemeRowRenameAndLongName();
};

// ---- form ------------------------------------------------------------------------------

void tst_LightsForm::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("checked"); // -1: not checkable or not asked
    QTest::addColumn<QString>("text");
    // These are the 22 light-mode buttons, keyboard modes first and side modes last.
    const char *modes[] = {"toolButton_Static",     "toolButton_Neon",       "toolButton_Breath",
                           "toolButton_Wave",       "toolButton_Twinkle",    "toolButton_Radar",
                           "toolButton_AutoRipple", "toolButton_Striation",  "toolButton_Aurora",
                           "toolButton_Ripple",     "toolButton_Reactive",   "toolButton_Cross",
                           "toolButton_Fireworks",  "toolButton_SpeedRespond", "toolButton_MusicalRhythm",
                           "toolButton_CustomLed",  "toolButton_SideStatic", "toolButton_SideNeon",
                           "toolButton_SideBreath", "toolButton_SideWave",   "toolButton_SideCollision",
                           "toolButton_SideClose"};
    // Each mode button must be a CustomButton that can be checked and has no text. Only
    // toolButton_Static starts checked (1); every other one starts unchecked (0).
    for (const char *m : modes)
        QTest::newRow(m) << m << "CustomButton" << (QByteArray(m) == "toolButton_Static" ? 1 : 0) << "";
    // These two are plain QToolButtons. The className compare is exact, so a CustomButton here
    // would fail the row.
    for (const char *m : {"toolButton_Snack", "toolButton_MouseDPI"})
        QTest::newRow(m) << m << "QToolButton" << 0 << "";
    // The eight direction buttons must be checkable and start unchecked.
    for (const char *d : {"pushButton_Left", "pushButton_Right", "pushButton_Up", "pushButton_Down", "pushButton_Gather",
                          "pushButton_Dispersion", "pushButton_CW", "pushButton_UnCW"})
        QTest::newRow(d) << d << "QPushButton" << 0 << "";
    QTest::newRow("top") << "pushButton_TopColor" << "QPushButton" << 0 << "";
    QTest::newRow("bottom") << "pushButton_BottomColor" << "QPushButton" << 0 << "";
    QTest::newRow("full colour") << "checkBox_FullColorMode" << "QCheckBox" << 0 << "";
    // Passes -1, so the switch's checkability is not tested. Its "..." text is what
    // switchAndSwatchesStandOut later proves is never drawn.
    QTest::newRow("switch") << "toolButton_LightSelectTypeChanged" << "QToolButton" << -1 << "...";
    // The three colour edits start at 0, 255, 0. objects() also requires each edit to accept at
    // most three characters.
    QTest::newRow("R") << "lineEdit_R" << "QLineEdit" << -1 << "0";
    QTest::newRow("G") << "lineEdit_G" << "QLineEdit" << -1 << "255";
    QTest::newRow("B") << "lineEdit_B" << "QLineEdit" << -1 << "0";
    QTest::newRow("mode name") << "label_LightMode" << "QLabel" << -1 << "Light mode";
    QTest::newRow("preview") << "label_ColorShow" << "QLabel" << -1 << "";
    // The two-digit pad names the twenty swatches label_Color01 to label_Color20; for example, i =
    // 7 gives "label_Color07". The name goes through Latin-1 because newRow takes a const char *.
    for (int i = 1; i <= 20; ++i) {
        const QByteArray n = QStringLiteral("label_Color%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        QTest::newRow(n.constData()) << QString::fromLatin1(n) << "QLabel" << -1 << "";
    }
    // These rows expect exactly QFrame, so a frame promoted to a subclass would fail here.
    for (const char *f : {"frame_B", "frame_D", "frame_Brightness", "frame_Speed", "frame_DirectionMain", "frame_23",
                          "frame_24", "frame_25", "frame_Color", "frame_SliderBrightness", "frame_SliderSpeed",
                          "frame_3", "frame_CustomLight"})
        QTest::newRow(f) << f << "QFrame" << -1 << "";
    QTest::newRow("stack") << "stackedWidget" << "QStackedWidget" << -1 << "";
    // The className compare is exact: "QWidget" means a plain QWidget, not any widget.
    QTest::newRow("keyboard page") << "page_KeyboardLightMode" << "QWidget" << -1 << "";
    QTest::newRow("side page") << "page_SideLightMode" << "QWidget" << -1 << "";
    QTest::newRow("scroll holder") << "widget_4" << "QWidget" << -1 << "";
    QTest::newRow("rows' parent") << "scrollAreaWidgetContents_3" << "QWidget" << -1 << "";
    QTest::newRow("scroll") << "scrollArea_3" << "QScrollArea" << -1 << "";
}

// Builds only the generated form on a bare QWidget, with no page code, so each row checks the
// form's own starting state.
void tst_LightsForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(int, checked);
    QFETCH(QString, text);
    QWidget page;
    Ui::DLightsConfigPage form;
    form.setupUi(&page);
    // setupUi gives the outer widget the form's object name.
    QCOMPARE(page.objectName(), QStringLiteral("DLightsConfigPage"));
    auto *w = page.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    // metaObject()->className() is the most derived class, so the compare does not follow
    // inheritance.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // Only button rows carry 0 or 1, so the cast cannot be null when checked is 0 or more.
    if (checked >= 0) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        QVERIFY(b->isCheckable());
        QCOMPARE(int(b->isChecked()), checked);
    }
    // Buttons are tried first, which covers the QCheckBox row as well. Frames, stacks, scroll
    // areas and plain widgets match no branch and have no text check.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(b->text(), text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(e->text(), text);
        QCOMPARE(e->maxLength(), 3);
    }
    // Every row also checks that the stack opens on the keyboard page rather than the side-light
    // page.
    QCOMPARE(form.stackedWidget->currentWidget(), form.page_KeyboardLightMode);
}

void tst_LightsForm::customListEndsWithItsSpacer()
{
    QWidget page;
    Ui::DLightsConfigPage form;
    form.setupUi(&page);
    // Before any scheme row is added, the list layout holds only its spacer.
    QCOMPARE(form.verticalLayout_39->count(), 1);
    QVERIFY(form.verticalLayout_39->itemAt(0)->spacerItem());
    // The scroll area must own the contents widget that acts as the rows' parent.
    QCOMPARE(form.scrollArea_3->widget(), form.scrollAreaWidgetContents_3);
    QCOMPARE(form.horizontalLayout_12->count(), 10); // spacer, eight buttons, spacer
}

void tst_LightsForm::slotsConnectedByName()
{
    // Uses the real page, so the slots that uic connects by name are live.
    DLightsConfigPage page;
    // Each by-name slot reacts: the switch without side light tells so, the
    // full-colour box changes the record, a focused edit takes its text.
    QSignalSpy tips(&page, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    // On a page with no side light, clicking the switch emits exactly one message tip.
    page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"))->click();
    QCOMPARE(tips.count(), 1);
    QSignalSpy changes(&page, &DLightsConfigPage::sigLightConfigHaveChanged);
    // The full-colour box emits one change whose first argument is 1.
    page.findChild<QAbstractButton *>(QStringLiteral("checkBox_FullColorMode"))->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 1);
    // Each edit is given focus before its text is set. Focus needs a shown window, and
    // LUMTAR_TRY_VERIFY waits until focus arrives.
    for (const char *name : {"lineEdit_R", "lineEdit_G", "lineEdit_B"}) {
        auto *edit = page.findChild<QLineEdit *>(QLatin1String(name));
        page.show();
        edit->setFocus();
        LUMTAR_TRY_VERIFY(edit->hasFocus());
        edit->setText(QStringLiteral("7"));
    }
    // One change from the box plus one from each of the three edits gives 4.
    QCOMPARE(changes.count(), 4);
    const colorInfoData r = page.currentColorInfo();
    // Each edit's "7" lands in its own channel of the record.
    QCOMPARE(QVector<int>({r.red1, r.green1, r.blue1}), QVector<int>({7, 7, 7}));
}

void tst_LightsForm::retranslateChangesOnlyTexts()
{
    QWidget page;
    Ui::DLightsConfigPage form;
    form.setupUi(&page);
    form.lineEdit_R->setText(QStringLiteral("12"));
    form.pushButton_CW->setChecked(true);
    // Counts the objects before retranslating, to prove retranslateUi creates none.
    const int children = page.findChildren<QObject *>().size();
    const QString sheet = form.frame_Bg02->styleSheet();
    // The label text is overwritten so that retranslateUi must visibly restore "Type:".
    form.label->setText(QStringLiteral("x"));
    form.retranslateUi(&page);
    QCOMPARE(form.label->text(), QStringLiteral("Type:"));
    // User state (edit text, checked state) and the stylesheet must survive retranslation
    // untouched.
    QCOMPARE(form.lineEdit_R->text(), QStringLiteral("12"));
    QVERIFY(form.pushButton_CW->isChecked());
    QCOMPARE(page.findChildren<QObject *>().size(), children);
    QCOMPARE(form.frame_Bg02->styleSheet(), sheet);
}

void tst_LightsForm::colorWheelTool()
{
    ColorWheelTool tool;
    QCOMPARE(tool.objectName(), QStringLiteral("ColorWheelTool"));
    // These are the form's default size and title, checked on a tool that has not been shown.
    QCOMPARE(tool.size(), QSize(400, 300));
    QCOMPARE(tool.windowTitle(), QStringLiteral("ColorWheelTool"));
}

// ---- colour wheel ------------------------------------------------------------------------

void tst_LightsForm::pressZones_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("disc");
    // The rows bracket the disc's edge, measured from (60,60), the point the "centre" row uses. At
    // 39 px (99,60) and at about 39.6 px (88,88, since √(28²+28²) ≈ 39.6) the press is in the
    // disc. At 40 px (100,60) it is on the ring, and (2,2) is neither.
    QTest::newRow("(100, 60) ring") << QPoint(100, 60) << false;
    QTest::newRow("(99, 60) disc") << QPoint(99, 60) << true;
    QTest::newRow("(88, 88) disc") << QPoint(88, 88) << true;
    QTest::newRow("corner") << QPoint(2, 2) << false;
    QTest::newRow("centre") << QPoint(60, 60) << true;
}

void tst_LightsForm::pressZones()
{
    QFETCH(QPoint, at);
    QFETCH(bool, disc);
    SVColorArea wheel;
    QSignalSpy picks(&wheel, &SVColorArea::sigGetRGB);
    QSignalSpy presses(&wheel, &SVColorArea::sigMouseIsPress);
    // Both buttons are pressed. A disc press picks a colour with either button, so a disc row
    // expects 2 picks.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(&wheel, button, {}, at);
        QCOMPARE(wheel.isPressedInside(), disc);
        QTest::mouseRelease(&wheel, button, {}, at);
    }
    QCOMPARE(picks.count(), disc ? 2 : 0);
    // The press signal fires on every press and release wherever they land: 2 buttons × 2 events =
    // 4, with true for the press and false for the release.
    QCOMPARE(presses.count(), 4);
    QCOMPARE(presses.at(0).at(0).toBool(), true);
    QCOMPARE(presses.at(1).at(0).toBool(), false);
}

void tst_LightsForm::knobValues_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("value");
    // These are presses on the ring at its four quarter points. Each quarter turn is worth 25:
    // left 25, bottom 50, right 75, and the top reads 100.
    QTest::newRow("top") << QPoint(59, 5) << 100;
    QTest::newRow("left") << QPoint(5, 59) << 25;
    QTest::newRow("bottom") << QPoint(59, 115) << 50;
    QTest::newRow("right") << QPoint(115, 59) << 75;
}

void tst_LightsForm::knobValues()
{
    QFETCH(QPoint, at);
    QFETCH(int, value);
    SVColorArea wheel;
    // The wheel is shown and exposed before the press, so the knob works on its laid-out geometry.
    wheel.show();
    QVERIFY(WindowWait::exposed(&wheel, LUMTAR_EVENT_WAIT_HERE));
    QSignalSpy moves(&wheel, &SVColorArea::sigMoveingStatus);
    QTest::mousePress(&wheel, Qt::LeftButton, {}, at);
    QCOMPARE(qRound(wheel.rotateValue()), value);
    // The move signal is awaited instead of assumed to be synchronous. Its value is the knob value
    // cut to an int, whereas the table compare rounds it.
    LUMTAR_TRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toInt(), int(wheel.rotateValue()));
    // Resetting returns the knob to exactly 0.0.
    wheel.resetRotateValue();
    QCOMPARE(wheel.rotateValue(), 0.0);
}

void tst_LightsForm::discClickSignalOrder()
{
    SVColorArea wheel;
    wheel.show();
    QVERIFY(WindowWait::exposed(&wheel, LUMTAR_EVENT_WAIT_HERE));
    // First the knob is turned to 75 through the ring, and pending events are drained so that the
    // lambdas connected next record only the disc click.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(115, 59));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(115, 59));
    QCoreApplication::processEvents();
    QStringList order;
    connect(&wheel, &SVColorArea::sigMouseIsPress, this, [&](bool p) { order << (p ? "press" : "release"); });
    connect(&wheel, &SVColorArea::svChangedSignal, this, [&] { order << "sv"; });
    connect(&wheel, &SVColorArea::sigGetRGB, this, [&] { order << "rgb"; });
    connect(&wheel, &SVColorArea::sigGetHexRGB, this, [&] { order << "hex"; });
    connect(&wheel, &SVColorArea::sigMoveingStatus, this,
            [&](int v, int d) { order << QStringLiteral("move %1 %2").arg(v).arg(d); });
    // A disc press at (50,60), 10 px from (60,60), emits press, sv, rgb and hex in that order. It
    // also emits "move 0 0", taking the knob from 75 back to 0.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(50, 60));
    LUMTAR_TRY_VERIFY(order.contains(QStringLiteral("move 0 0")));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(50, 60));
    QCOMPARE(order.mid(0, 4), QStringList({"press", "sv", "rgb", "hex"}));
    // The release signal comes last, after every colour signal.
    QCOMPARE(order.last(), QStringLiteral("release"));
    QCOMPARE(wheel.rotateValue(), 0.0);
}

void tst_LightsForm::dragFromTheDiscNeverTurnsTheKnob()
{
    SVColorArea wheel;
    // This drag starts in the disc. The move carries LeftButton as held, so the widget sees a
    // drag, yet the knob stays at 0 even when the pointer reaches the ring point worth 75.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(60, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(115, 59), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&wheel, &move);
    QCOMPARE(wheel.rotateValue(), 0.0);
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(115, 59));
    // A drag from the ring turns the knob even across the disc.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(115, 59));
    QMouseEvent across(QEvent::MouseMove, QPointF(59, 70), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&wheel, &across);
    QCOMPARE(qRound(wheel.rotateValue()), 50);
}

void tst_LightsForm::pickedColourIsTheRenderedPixel()
{
    SVColorArea wheel;
    wheel.show();
    QVERIFY(WindowWait::exposed(&wheel, LUMTAR_EVENT_WAIT_HERE));
    // The wheel is grabbed once before any click, so each pick is compared with the pixels as
    // drawn.
    const QImage rendered = wheel.grab().toImage();
    QSignalSpy picks(&wheel, &SVColorArea::sigGetRGB);
    QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
    for (const QPoint &at : {QPoint(30, 60), QPoint(60, 30), QPoint(85, 75), QPoint(60, 60)}) {
        // The spies are cleared each round, so index 0 is always this click's pick.
        picks.clear();
        hex.clear();
        QTest::mousePress(&wheel, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, at);
        QCOMPARE(picks.count(), 1);
        const QColor expected = rendered.pixelColor(at);
        QCOMPARE(QVector<int>({picks.at(0).at(0).toInt(), picks.at(0).at(1).toInt(), picks.at(0).at(2).toInt()}),
                 QVector<int>({expected.red(), expected.green(), expected.blue()}));
        // The hex signal carries the same colour as "#RRGGBB" in upper case.
        QCOMPARE(hex.at(0).at(0).toString(), expected.name(QColor::HexRgb).toUpper());
    }
}

// ---- schemes -------------------------------------------------------------------------------

void tst_LightsForm::usingSwap_data()
{
    using S = CustomSchemeSwap::Scheme;
    QTest::addColumn<QVector<S>>("schemes");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("flag");     // the page's flag before the choice
    QTest::addColumn<int>("replaced"); // -1: nothing changes
    // A scheme is a name plus the slot it holds; "UnUsing" schemes hold slot -1.
    const S u0{QStringLiteral("Using"), 0};
    const S u1{QStringLiteral("Using"), 1};
    const S un{QStringLiteral("UnUsing"), -1};
    // Read from the rows: flags -1 and 0 map to slot 0 and flag 1 to slot 1. The result is the
    // store index of the "Using" scheme in that slot, so in the swapped row slot 1 is found at
    // index 0.
    QTest::newRow("flag -1 takes slot 0") << QVector<S>{u0, u1, un, un, un} << 2 << -1 << 0;
    QTest::newRow("flag 0") << QVector<S>{u0, u1, un, un, un} << 3 << 0 << 0;
    QTest::newRow("flag 1") << QVector<S>{u0, u1, un, un, un} << 3 << 1 << 1;
    QTest::newRow("slots swapped in store") << QVector<S>{u1, u0, un, un, un} << 4 << 1 << 0;
    // Nothing is replaced unless exactly two schemes are "Using" with slots 0 and 1 and the chosen
    // scheme is not already in use.
    QTest::newRow("one in use") << QVector<S>{u0, un, un, un, un} << 2 << 0 << -1;
    QTest::newRow("three in use") << QVector<S>{u0, u1, u1, un, un} << 3 << 1 << -1;
    QTest::newRow("slots 0 and 0") << QVector<S>{u0, u0, un, un, un} << 2 << 1 << -1;
    QTest::newRow("slots 1 and 2") << QVector<S>{u1, S{QStringLiteral("Using"), 2}, un, un, un} << 2 << 0 << -1;
    QTest::newRow("chosen already in use") << QVector<S>{u0, u1, un, un, un} << 1 << 0 << -1;
}

void tst_LightsForm::usingSwap()
{
    QFETCH(QVector<CustomSchemeSwap::Scheme>, schemes);
    QFETCH(int, chosen);
    QFETCH(int, flag);
    QFETCH(int, replaced);
    // The slot is taken from the flag first, then the scheme to replace is found in the store.
    QCOMPARE(CustomSchemeSwap::replaced(schemes, chosen, CustomSchemeSwap::slotFor(flag)), replaced);
}

void tst_LightsForm::schemeNameLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    const QString a63(63, QLatin1Char('a'));
    QTest::newRow("short") << "Gaming" << "Gaming";
    // The limit is 63 UTF-8 bytes: 63 ASCII letters stay, and a 64th is cut.
    QTest::newRow("63 bytes") << a63 << a63;
    QTest::newRow("64 bytes") << a63 + "b" << a63;
    // 62 ASCII bytes and a two-byte letter: the letter does not fit whole.
    QTest::newRow("no half letter") << QString(62, QLatin1Char('a')) + QStringLiteral("é") << QString(62, QLatin1Char('a'));
    // U+4E2D takes three bytes in UTF-8: 21 × 3 = 63 fits, while a 22nd would make 66.
    QTest::newRow("21 three-byte") << QString(25, QChar(0x4E2D)) << QString(21, QChar(0x4E2D));
    // This emoji is a surrogate pair of four bytes: 61 + 4 = 65 is over the limit. Both halves go,
    // never one.
    QTest::newRow("emoji pair") << QString(61, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80")
                                << QString(61, QLatin1Char('a'));
}

void tst_LightsForm::schemeNameLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, kept);
    const QString limited = DCustomLightListItem::limitedName(name);
    QCOMPARE(limited, kept);
    // Whatever the row, the kept name must fit the store's field.
    QVERIFY(limited.toUtf8().size() <= DCustomLightListItem::NameBytes);
}

void tst_LightsForm::uncheckedBoxChecksItselfAgain()
{
    DCustomLightListItem row;
    // The row is set up as "Using" in slot 1.
    row.setCustomLightNode(QStringLiteral("1"), QStringLiteral("WASD+Arrows"), QStringLiteral("Using"), 1);
    QSignalSpy using_(&row, &DCustomLightListItem::sigCustomLightUsingStatus);
    auto *box = row.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QVERIFY(box->isChecked());
    box->click();
    // A row in use cannot be unchecked: the box checks itself again and nothing is emitted.
    QVERIFY(box->isChecked());
    QCOMPARE(using_.count(), 0);
    row.setUsingStatus(false);
    box->click();
    // Once the row is marked unused, a click emits the using signal once, with true.
    QCOMPARE(using_.count(), 1);
    QCOMPARE(using_.at(0).at(0).toBool(), true);
    // isVisibleTo works on a row that was never shown, so this checks only the row's own hidden
    // flag.
    QVERIFY(!row.findChild<QPushButton *>(QStringLiteral("pushButton_CustomOperate"))->isVisibleTo(&row));
    // The name as given (a row not laid out yet shows it cut to its default width).
    QCOMPARE(row.findChild<ElidedLabel *>(QStringLiteral("label_CustomItemName"))->fullText(),
             QStringLiteral("WASD+Arrows"));
}

// A name longer than its row ends in "…" (the whole name in the tooltip);
// a double click opens the rename field with the cursor in it, the old name
// selected to be typed over.
void tst_LightsForm::schemeRowRenameAndLongName()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *row = new DCustomLightListItem(&window);
    layout->addWidget(row);
    // The window is 180 px wide, so this long name cannot fit and must be elided.
    window.resize(180, 60);
    const QString name = QStringLiteral("Evening colours for the long winter nights");
    row->setCustomLightNode(QStringLiteral("2"), name, QStringLiteral("UnUsing"), -1);
    // The theme is applied before showing, so the label is laid out in its final style.
    row->updateAppTheme();
    window.show();
    QVERIFY(WindowWait::exposed(&window, LUMTAR_EVENT_WAIT_HERE));

    auto *label = row->findChild<QLabel *>(QStringLiteral("label_CustomItemName"));
    QVERIFY(label);
    // U+2026 is the ellipsis character. The elided text must still fit the label's contents
    // rectangle.
    QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(label->toolTip(), name);
    QVERIFY(row->width() <= window.width());

    // The double click goes to the row itself, not to its label.
    QTest::mouseDClick(row, Qt::LeftButton);
    auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
    QVERIFY(edit->isVisible());
    // The edit must hold the window's focus, with the whole old name selected so typing replaces
    // it.
    QCOMPARE(window.focusWidget(), edit);
    QCOMPARE(edit->selectedText(), name);
}

// ---- looks in every theme -----------------------------------------------------------------

void tst_LightsForm::switchAndSwatchesStandOut_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Dark") << 0;
    QTest::newRow("Light") << 1;
    QTest::newRow("Blue") << 2;
    QTest::newRow("Pink") << 3;
}

// The page switch shows only its picture, never the form's "..." over it; each
// palette swatch differs visibly from the page background of the theme.
void tst_LightsForm::switchAndSwatchesStandOut()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    // The theme is loaded before the page is built. The guard reloads theme 0 afterwards, so later
    // tests start in Dark.
    data->loadThemeConfig(theme);
    const auto backToDark = qScopeGuard([data] { data->loadThemeConfig(0); });
    const QColor background = themeRgb(data->themeColor().DeviceRightBgColor, 255);
    DLightsConfigPage page;
    page.updateAppTheme();
    QPalette palette = page.palette();
    // The page is filled with the theme's right-panel colour, so every grab shows the real
    // background behind the swatches.
    palette.setColor(QPalette::Window, background);
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    page.resize(1470, 345);
    page.show();
    QVERIFY(WindowWait::exposed(&page, LUMTAR_EVENT_WAIT_HERE));

    auto *switchButton = page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"));
    QCOMPARE(switchButton->text(), QStringLiteral("..."));
    const QImage withText = switchButton->grab().toImage();
    switchButton->setText(QString());
    // A grab with "..." that matches a grab with no text proves the text is never painted.
    QCOMPARE(switchButton->grab().toImage(), withText);

    // This is the Euclidean distance in RGB, from 0 for equal colours up to about 441.7 for black
    // against white.
    const auto distance = [](QColor a, QColor b) {
        const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
        return std::sqrt(double(dr * dr + dg * dg + db * db));
    };
    for (int n = 1; n <= 20; ++n) {
        auto *swatch = page.findChild<QLabel *>(QStringLiteral("label_Color%1").arg(n, 2, 10, QLatin1Char('0')));
        // The grab is taken through the page at the swatch's rectangle, so any transparent swatch
        // pixels show the background.
        const QImage shot = page.grab(QRect(swatch->mapTo(&page, QPoint(0, 0)), swatch->size())).toImage();
        double most = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                most = std::max(most, distance(shot.pixelColor(x, y), background));
        // At least one pixel of each swatch must lie 48 or more from the background.
        QVERIFY2(most >= 48, qPrintable(QStringLiteral("swatch %1 differs by %2 at most").arg(n).arg(most)));
    }
}

// The keyboard/ambient explanation, built in another theme and kept, takes
// this theme's panel colour with the page.
void tst_LightsForm::modeTipFollowsTheTheme()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    const auto backToDark = qScopeGuard([data] { data->loadThemeConfig(0); });
    // The page is built in a different theme (Light for Dark, Dark otherwise), so the tip starts
    // with the wrong colour.
    data->loadThemeConfig(theme == 0 ? 1 : 0);
    DLightsConfigPage page;
    page.updateAppTheme();
    page.resize(1470, 345);
    page.show();
    QVERIFY(WindowWait::exposed(&page, LUMTAR_EVENT_WAIT_HERE));
    // The page watches its switch a moment after it is built; at once here.
    page.onInstallEventFilterOpen();
    auto *switchButton = page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"));
    QEvent enter(QEvent::Enter);
    // Entering the switch shows the tip popup, and leaving hides it.
    QApplication::sendEvent(switchButton, &enter);
    ArrowWidget *tip = page.modeTipPopup();
    QVERIFY(tip && tip->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(switchButton, &leave);
    QVERIFY(!tip->isVisible());

    data->loadThemeConfig(theme);
    const QRgb panel = themeRgb(data->themeColor().AllBgColor, 255).rgb();
    // Loading the theme alone does not recolour the kept tip.
    QVERIFY(tip->backgroundColor().rgb() != panel);
    page.updateAppTheme();
    // updateAppTheme keeps the same popup rather than building a new one, and gives it this
    // theme's panel colour.
    QCOMPARE(page.modeTipPopup(), tip);
    QCOMPARE(tip->backgroundColor().rgb(), panel);
}

QTEST_MAIN(tst_LightsForm)
#include "tst_lightsform.moc"
