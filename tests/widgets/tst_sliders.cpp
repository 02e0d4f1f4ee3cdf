/*
 * Tests two sliders. sliderCustomWidget places its knob on ticks computed from width, margin and
 * step count, and reports the tick index through sigBackCurrentPositionNum. MySlider is a QSlider
 * whose handle position follows the value, which ignores presses outside a tolerance around the
 * handle and never moves on the wheel. configure and setUpSlider apply size and range before the
 * value or steps, so ticks and handle positions are computed against the final geometry.
 */
#include "widgets/MySlider.h"
#include "widgets/sliderCustomWidget.h"
#include "support/EventWait.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

class TestSliders : public QObject
{
    Q_OBJECT
private slots:
    void stepsBuildTicks_data();
    void stepsBuildTicks();
    void zeroStepsKeepTheTicks();
    void setCurrentIndexPlacesTheKnobSilently();
    void pressSnapsOrSteps_data();
    void pressSnapsOrSteps();
    void dragEmitsAtEachTick();
    void stepSliderPaints();

    void handleFollowsTheStyleGeometry_data();
    void handleFollowsTheStyleGeometry();
    void pressAwayFromTheHandleIsIgnored_data();
    void pressAwayFromTheHandleIsIgnored();
    void dragFromTheHandleMovesTheValue();
    void wheelNeverChangesTheValue();
    void emptyRangeDoesNotDivideByZero();
};

// Sets size, then margin, then steps. The tick list follows all three.
static void configure(sliderCustomWidget &s, int w, int h, int margin, int steps)
{
    s.setSliderSize(w, h);
    s.setMargin(margin);
    s.setSteps(steps);
}

void TestSliders::stepsBuildTicks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("rightEnd");
    // Rows fit a tick spacing of (width − 2·margin) / steps rounded down. For 140/6/5 that is 128
    // / 5 = 25, giving ticks 6 to 131. The right end is the last tick, not width − margin.
    QTest::newRow("lighting 140/6/5") << 140 << 6 << 5 << QList<int>{6, 31, 56, 81, 106, 131} << 131;
    QTest::newRow("trigger 220/6/7") << 220 << 6 << 7 << QList<int>{6, 35, 64, 93, 122, 151, 180, 209} << 209;
    // 208 / 3 = 69, so the last tick is 213, seven short of width − margin.
    QTest::newRow("trigger 220/6/3") << 220 << 6 << 3 << QList<int>{6, 75, 144, 213} << 213;
    // 100 / 5 = 20 divides evenly, so the right end reaches exactly width − margin.
    QTest::newRow("exact multiple") << 120 << 10 << 5 << QList<int>{10, 30, 50, 70, 90, 110} << 110;
}

void TestSliders::stepsBuildTicks()
{
    QFETCH(int, width);
    QFETCH(int, margin);
    QFETCH(int, steps);
    sliderCustomWidget s;
    configure(s, width, 40, margin, steps);
    QTEST(s.ticks(), "ticks");
    QTEST(s.rightEnd(), "rightEnd");
    // For a height of 40 the line sits at half height, and the knob one pixel above it.
    QCOMPARE(s.lineY(), 20);
    QCOMPARE(s.knobY(), 19);
    QCOMPARE(s.size(), QSize(width, 40));
}

void TestSliders::zeroStepsKeepTheTicks()
{
    sliderCustomWidget s;
    configure(s, 140, 40, 6, 5);
    // A step count of 0 is ignored, so the ticks and the count stay those of 5 steps.
    s.setSteps(0);
    QCOMPARE(s.ticks(), (QList<int>{6, 31, 56, 81, 106, 131}));
    QCOMPARE(s.steps(), 5);
}

void TestSliders::setCurrentIndexPlacesTheKnobSilently()
{
    sliderCustomWidget s;
    configure(s, 140, 40, 6, 5);
    QSignalSpy spy(&s, &sliderCustomWidget::sigBackCurrentPositionNum);
    // Index 3 puts the knob on the fourth tick, 81, and emits no signal; only user input reports a
    // position.
    s.setCurrentIndex(3);
    QCOMPARE(s.knobX(), 81);
    QCOMPARE(spy.count(), 0);
}

void TestSliders::pressSnapsOrSteps_data()
{
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("knobX");
    QTest::addColumn<int>("signal"); // -1: none
    // Ticks 6, 31, 56, 81, 106, 131 with the knob at 56.
    QTest::newRow("near the knob's tick") << 59 << 56 << 2;
    // 100 is not within 4 px of any tick, so the knob moves one tick toward the press, from 56 to
    // 81 (index 3).
    QTest::newRow("right, not near a tick") << 100 << 81 << 3;
    // 10 is 4 px from tick 6, so the knob snaps there, jumping two ticks.
    QTest::newRow("near the first tick") << 10 << 6 << 0;
    // A press left of the knob and away from ticks steps one tick left, to 31.
    QTest::newRow("left, not near a tick") << 20 << 31 << 1;
    // 111 is 5 px from tick 106, which is too far to snap, so the knob steps once right from 56 to
    // 81.
    QTest::newRow("5 away is not near") << 111 << 81 << 3;
    // 110 is 4 px from 106, within the snap distance, so it lands there (index 4).
    QTest::newRow("4 away is near") << 110 << 106 << 4;
}

void TestSliders::pressSnapsOrSteps()
{
    QFETCH(int, pressX);
    sliderCustomWidget s;
    configure(s, 140, 40, 6, 5);
    s.setCurrentIndex(2);
    QSignalSpy spy(&s, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(pressX, 20));
    QTEST(s.knobX(), "knobX");
    QFETCH(int, signal);
    // No data row uses −1, so this branch is never taken by the current rows.
    if (signal < 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), signal);
    }
}

void TestSliders::dragEmitsAtEachTick()
{
    sliderCustomWidget s;
    configure(s, 140, 40, 6, 5);
    s.setCurrentIndex(0);
    QSignalSpy spy(&s, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(6, 20));
    QList<int> seen;
    // Moves run from 6 to 90 in 4 px steps with the left button held and no release.
    for (int x = 6; x <= 90; x += 4) {
        // Buttons carries LeftButton while button is NoButton, which is how a drag move looks to
        // the widget.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &move);
        if (x == 44)
            QCOMPARE(s.knobX(), 31); // between ticks the knob stays
    }
    // The signal may repeat for the same tick across moves, so runs of equal indices are collapsed
    // before comparing.
    for (const QList<QVariant> &args : qAsConst(spy)) {
        if (seen.isEmpty() || seen.last() != args.at(0).toInt())
            seen.append(args.at(0).toInt());
    }
    QCOMPARE(seen, (QList<int>{0, 1, 2, 3}));
    // The last move, 90, is 9 px past tick 81 and short of 106, so the knob stays at 81.
    QCOMPARE(s.knobX(), 81);
}

void TestSliders::stepSliderPaints()
{
    sliderCustomWidget s;
    configure(s, 220, 35, 6, 7);
    s.setLineColor(Qt::gray);
    s.setTickColor(Qt::gray);
    s.setKnobColor(QColor(56, 149, 245));
    s.setCurrentIndex(4);
    // Only checks that painting with every colour set and a mid index produces an image.
    QVERIFY(!s.grab().isNull());
}

// Orientation and range come before the value so that it is clamped to the final range. The fixed
// 300 × 24 size gives the pixel checks a known width.
static void setUpSlider(MySlider &slider, int minimum, int maximum, int value)
{
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    slider.setValue(value);
    slider.resize(300, 24);
}

void TestSliders::handleFollowsTheStyleGeometry_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("from zero") << 0 << 40;
    // A nonzero minimum checks that the handle position counts from the minimum, not from 0.
    QTest::newRow("hold time from 100") << 100 << 1000;
}

void TestSliders::handleFollowsTheStyleGeometry()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    MySlider slider;
    setUpSlider(slider, minimum, maximum, minimum);
    const int atMinimum = slider.handlePosition();
    slider.setValue(maximum);
    const int atMaximum = slider.handlePosition();
    slider.setValue((minimum + maximum) / 2);
    const int inMiddle = slider.handlePosition();

    // The handle stays on the widget over the whole range and moves with the value.
    QVERIFY(atMinimum >= 0 && atMinimum < slider.width() / 4);
    QVERIFY(atMaximum <= slider.width() && atMaximum > slider.width() * 3 / 4);
    // The handle's midpoint value must sit within 2 px of halfway between the end positions.
    QVERIFY(qAbs(inMiddle - (atMinimum + atMaximum) / 2) <= 2);
}

void TestSliders::pressAwayFromTheHandleIsIgnored_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("offset"); // from the handle position
    QTest::addColumn<bool>("accepted");
    // With tolerance (18, 5), a press may be up to 18 px left or 5 px right of the handle, both
    // ends included. So −20 and +6 are refused, while −18 and +5 are taken.
    QTest::newRow("20 left, tolerance 18") << 20 << -20 << false;
    QTest::newRow("18 left") << 20 << -18 << true;
    QTest::newRow("on the handle") << 20 << 0 << true;
    QTest::newRow("5 right") << 20 << 5 << true;
    QTest::newRow("6 right") << 20 << 6 << false;
    // The ends of the range keep the handle pressable even where the tolerance would run off the
    // widget.
    QTest::newRow("at the maximum") << 40 << 0 << true;
    QTest::newRow("at the minimum") << 0 << 0 << true;
}

void TestSliders::pressAwayFromTheHandleIsIgnored()
{
    QFETCH(int, value);
    QFETCH(int, offset);
    QFETCH(bool, accepted);
    MySlider slider;
    setUpSlider(slider, 0, 40, value);
    slider.setHandleTolerance(18, 5);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    const QPoint at(slider.handlePosition() + offset, slider.height() / 2);
    QTest::mousePress(&slider, Qt::LeftButton, {}, at);
    // Even an accepted press leaves the value alone. Only a drag changes it.
    QCOMPARE(slider.value(), value); // a press never makes the value jump
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
    QCOMPARE(slider.value(), value);
    // Only refused presses are checked for sliderPressed; accepted rows do not check the count.
    if (!accepted)
        QCOMPARE(pressed.count(), 0);
}

void TestSliders::dragFromTheHandleMovesTheValue()
{
    MySlider slider;
    setUpSlider(slider, 0, 40, 0);
    slider.setHandleTolerance(18, 5);
    slider.show();
    LUMTAR_TRY_VERIFY(QTest::qWaitForWindowExposed(&slider, 0));
    const QPoint start(slider.handlePosition(), slider.height() / 2);
    QTest::mousePress(&slider, Qt::LeftButton, {}, start);
    QVERIFY(slider.isSliderDown());
    // Dragging to 2 px from the right edge with the left button held takes the value to the
    // maximum, 40.
    QMouseEvent move(QEvent::MouseMove, QPointF(slider.width() - 2, start.y()), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(slider.width() - 2, start.y()));
    QCOMPARE(slider.value(), 40);
}

void TestSliders::wheelNeverChangesTheValue()
{
    MySlider slider;
    setUpSlider(slider, 0, 40, 20);
    // One notch up (delta 120) over the centre of the slider.
    QWheelEvent wheel(QPointF(150, 12), QPointF(150, 12), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
    QCOMPARE(slider.value(), 20);
    // The wheel event is accepted though the value stays put, so it is not passed on to the
    // parent.
    QVERIFY(wheel.isAccepted());
}

void TestSliders::emptyRangeDoesNotDivideByZero()
{
    // Both handle-origin modes are run with an empty range. The handle must stay on the widget,
    // and a press, release and paint must complete.
    for (bool fromZero : {true, false}) {
        MySlider slider;
        slider.setHandleFromZero(fromZero);
        setUpSlider(slider, 0, 0, 0);
        const int h = slider.handlePosition();
        QVERIFY(h >= 0 && h <= slider.width());
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(h, 12));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(h, 12));
        // A second empty range away from zero, 5 to 5.
        setUpSlider(slider, 5, 5, 5);
        QVERIFY(slider.handlePosition() >= 0);
        QVERIFY(!slider.grab().isNull());
    }
}

QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
