/*
 * Checks that GridReflow, installed on a QGridLayout whose widgets sit in rows of three, lowers
 * the column count to what the host's width can hold and gives the rows back their form spacing
 * when there is room. Each test builds an Options fixture, installs the reflow, fixes the host's
 * size and shows it. Checks that depend on a layout pass use the LUMTAR_TRY_ forms. A grid with a
 * spanning cell is refused at install time and gets no reflow.
 */
#include "widgets/GridReflow.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QtTest>

#include "support/EventWait.h"

// A form's grid of options in rows of three: texts that no longer fit side
// by side take fewer columns, in reading order, and come back to the form's
// columns when they fit again.
class TestGridReflow : public QObject
{
    Q_OBJECT
private slots:
    void columnsFollowTheRoom_data();
    void columnsFollowTheRoom();
    void textsGrowingAfterALanguageChange();
    void spanningGridIsLeftAlone();
    void hiddenOptionLeavesNoHole();
    void rowsComeCloserInALowHolder();
};

namespace {

// Owns the host widget, which owns the grid and the buttons. Button i goes to row i / 3 and column
// i % 3, so the default seven give rows of 3, 3 and 1.
struct Options
{
    QWidget host;
    QGridLayout *grid = nullptr;
    QList<QRadioButton *> buttons;

    explicit Options(const QString &text, int count = 7)
    {
        grid = new QGridLayout(&host);
        for (int i = 0; i < count; ++i) {
            auto *button = new QRadioButton(text + QString::number(i), &host);
            buttons << button;
            grid->addWidget(button, i / 3, i % 3);
        }
    }

    // Looks the button up in the grid every time, so after a reflow it gives the button's current
    // column. The span values are read and dropped.
    int columnOf(int i) const
    {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &row, &column, &rowSpan, &columnSpan);
        return column;
    }
    // Same lookup as columnOf, returning the row.
    int rowOf(int i) const
    {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &row, &column, &rowSpan, &columnSpan);
        return row;
    }
};

} // namespace

void TestGridReflow::columnsFollowTheRoom_data()
{
    QTest::addColumn<int>("roomInTexts"); // the host's width in widest option widths
    QTest::addColumn<int>("columns");
    // Room for four still gives three columns: the reflow never goes above the form's own column
    // count.
    QTest::newRow("room for four") << 4 << 3;
    QTest::newRow("room for three") << 3 << 3;
    QTest::newRow("room for two") << 2 << 2;
    QTest::newRow("room for one") << 1 << 1;
}

void TestGridReflow::columnsFollowTheRoom()
{
    QFETCH(int, roomInTexts);
    QFETCH(int, columns);
    Options options(QStringLiteral("A rather long option name "));
    GridReflow *reflow = GridReflow::install(options.grid);
    QVERIFY(reflow);
    const int widest = options.buttons.first()->sizeHint().width();
    const QMargins margins = options.grid->contentsMargins();
    // A grid's horizontal spacing can come back as -1, so it is clamped to 0 before it goes into
    // the width sum.
    const int spacing = qMax(options.grid->horizontalSpacing(), 0);
    // Margins, plus roomInTexts widest hints, plus the gaps between them, plus 2 px of slack. With
    // roomInTexts 2 that is exactly two texts and one gap, so a third column cannot fit.
    options.host.setFixedWidth(margins.left() + margins.right() + roomInTexts * widest + (roomInTexts - 1) * spacing + 2);
    options.host.show();
    LUMTAR_TRY_VERIFY(QTest::qWaitForWindowExposed(&options.host, 0));
    LUMTAR_TRY_COMPARE(reflow->columns(), columns);
    for (int i = 0; i < options.buttons.size(); ++i) {
        // Reading order is kept. With 2 columns, button 5 lands at row 2, column 1.
        QCOMPARE(options.rowOf(i), i / columns);
        QCOMPARE(options.columnOf(i), i % columns);
    }
    // The last button gets at least its size-hint width, so its text is not cut off.
    LUMTAR_TRY_VERIFY(options.buttons.last()->width() >= options.buttons.last()->sizeHint().width());
}

void TestGridReflow::textsGrowingAfterALanguageChange()
{
    Options options(QStringLiteral("Short "));
    GridReflow *reflow = GridReflow::install(options.grid);
    // Three short texts plus 60 px leaves room for the form's three columns.
    const int roomy = options.buttons.first()->sizeHint().width() * 3 + 60;
    options.host.setFixedWidth(roomy);
    options.host.show();
    LUMTAR_TRY_VERIFY(QTest::qWaitForWindowExposed(&options.host, 0));
    LUMTAR_TRY_COMPARE(reflow->columns(), 3);

    for (QRadioButton *button : qAsConst(options.buttons))
        button->setText(button->text().repeated(3));
    QEvent change(QEvent::LanguageChange);
    // The texts alone do not prompt a new layout here; the test sends a LanguageChange to the host
    // and expects the reflow to measure again.
    QCoreApplication::sendEvent(&options.host, &change);
    LUMTAR_TRY_VERIFY(reflow->columns() < 3);
    for (QRadioButton *button : qAsConst(options.buttons))
        LUMTAR_TRY_VERIFY(button->width() >= button->sizeHint().width() || reflow->columns() == 1);

    for (QRadioButton *button : qAsConst(options.buttons))
        button->setText(QStringLiteral("S"));
    QCoreApplication::sendEvent(&options.host, &change);
    LUMTAR_TRY_COMPARE(reflow->columns(), 3);
}

void TestGridReflow::spanningGridIsLeftAlone()
{
    QWidget host;
    auto *grid = new QGridLayout(&host);
    grid->addWidget(new QRadioButton(QStringLiteral("one"), &host), 0, 0, 1, 2);
    grid->addWidget(new QRadioButton(QStringLiteral("two"), &host), 1, 0);
    // Button "one" spans two columns, so install returns nullptr and leaves the grid untouched.
    QCOMPARE(GridReflow::install(grid), nullptr);
}

void TestGridReflow::hiddenOptionLeavesNoHole()
{
    Options options(QStringLiteral("Short "));
    // Button 1 is hidden before install. The visible buttons 0, 2, 3 then fill row 0 and 4, 5, 6
    // fill row 1, with no empty cell.
    options.buttons.at(1)->hide();
    GridReflow *reflow = GridReflow::install(options.grid);
    options.host.setFixedWidth(options.buttons.first()->sizeHint().width() * 3 + 60);
    options.host.show();
    LUMTAR_TRY_VERIFY(QTest::qWaitForWindowExposed(&options.host, 0));
    // Waits on the first moved button because the new positions only exist after the shown host
    // has been laid out.
    LUMTAR_TRY_COMPARE(options.columnOf(2), 1);
    QCOMPARE(reflow->columns(), 3);
    QCOMPARE(options.rowOf(2), 0);
    QCOMPARE(options.rowOf(3), 0);
    QCOMPARE(options.columnOf(3), 2);
    QCOMPARE(options.rowOf(6), 1);
    QCOMPARE(options.columnOf(6), 2);
}

void TestGridReflow::rowsComeCloserInALowHolder()
{
    Options options(QStringLiteral("A rather long option name "));
    // The form asks for 10 px between rows.
    options.grid->setVerticalSpacing(10);
    GridReflow *reflow = GridReflow::install(options.grid);
    // Room for one column only: seven rows.
    const QMargins margins = options.grid->contentsMargins();
    const int rowHeight = options.buttons.first()->sizeHint().height();
    options.host.setFixedWidth(margins.left() + margins.right() + options.buttons.first()->sizeHint().width() + 2);
    // Room for the rows 4 px apart, not 10.
    const int low = margins.top() + margins.bottom() + 7 * rowHeight + 6 * 4;
    options.host.setFixedHeight(low);
    options.host.show();
    LUMTAR_TRY_VERIFY(QTest::qWaitForWindowExposed(&options.host, 0));
    LUMTAR_TRY_COMPARE(reflow->columns(), 1);
    // The reflow narrows the spacing to what fits instead of squeezing the rows, so each button
    // keeps its hint height.
    LUMTAR_TRY_COMPARE(options.grid->verticalSpacing(), 4);
    LUMTAR_TRY_VERIFY(options.buttons.last()->geometry().bottom() < low);
    for (QRadioButton *button : qAsConst(options.buttons))
        QCOMPARE(button->height(), rowHeight);

    // Room again: the form's spacing comes back.
    options.host.setFixedHeight(low + 6 * 10);
    // Adding back the six 10 px gaps lets the form's own spacing return.
    LUMTAR_TRY_COMPARE(options.grid->verticalSpacing(), 10);
}

QTEST_MAIN(TestGridReflow)
#include "tst_gridreflow.moc"
