// The keyboard view of the shipped models: zoom and its rounding, the key
// table, rectangle selection, hover by row band, toggling single keys, the
// pictures, the drag overlay, and a screenshot check that every key button
// lies on its keycap in the rendered picture.
#include <QtTest>

#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

#include "core/DDataManager.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "ui/mainwidget/devicePage/KeyboardModelTable.h"
#include "ui/mainwidget/devicePage/dragShowArea.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardImageFrameItem.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

namespace {

using ViewPtr = std::unique_ptr<hidDeviceJoinFrame>;

// Uses the view's own rounding, so expected geometry is rounded exactly the way the view rounds
// it.
int R(float v)
{
    return hidDeviceJoinFrame::roundScaled(v);
}

// Builds the event with both the local and the global position and hands it straight to the
// widget's handlers, without the event queue.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

int brightness(QRgb c)
{
    // Mean of the red, green and blue channels, from 0 for black to 255 for white.
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

} // namespace

// Each slot opens a frame for one model, or makes a drag overlay, and checks geometry, selection,
// hover, signals or rendered pixels against values computed from the layout records.
class TestKeyboardView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rounding_data();
    void rounding();
    void zoomPlacesKeysAndSegments_data();
    void zoomPlacesKeysAndSegments();
    void keyTableAndRowHeads();
    void unknownModelHasTheSmallestCanvas();
    void rectangleSelection();
    void hoverByRowBand();
    void hoverIsFrozenWhileTheMouseIsHeld();
    void leavingAKeyOnTheTriggerPageClearsTheTip();
    void pressingTogglesTheHoveredKey();
    void lightShowModeClearsTheSelection();
    void pictures_data();
    void pictures();
    void screenshotKeysLieOnTheirKeycaps_data();
    void screenshotKeysLieOnTheirKeycaps();

    void overlayDisabledIgnoresEverything();
    void overlayDragsABand();
    void overlayRightPressCancels();
    void overlaySingleKeyMode();

private:
    ViewPtr openView(const char *model, float zoom);
    keyboardButCustom *key(hidDeviceJoinFrame *view, int code) const;
    QPoint keyCorner(hidDeviceJoinFrame *view, int code) const;
    QPoint keyCentre(hidDeviceJoinFrame *view, int code) const;

    // Made in initTestCase and held until the test object is destroyed, so it outlives every view.
    std::unique_ptr<TempHome> m_home;
};

void TestKeyboardView::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    DDataManager::getInstance()->loadThemeConfig(0);
}

// Returns nullptr when the window never becomes exposed, so callers end on QVERIFY(view) instead
// of measuring a frame that was never shown.
ViewPtr TestKeyboardView::openView(const char *model, float zoom)
{
    ViewPtr view = std::make_unique<hidDeviceJoinFrame>();
    view->resize(1200, 520);
    hidStructInfoAll info = {};
    lumtarCopyField(info.hidModel, model);
    view->loadKeyboard(info);
    view->setZoom(zoom);
    view->show();
    if (!WindowWait::exposed(view.get(), LUMTAR_EVENT_WAIT_HERE))
        return nullptr;
    // Lets posted layout and paint events run, so the geometry read afterwards is final.
    QApplication::processEvents();
    return view;
}

keyboardButCustom *TestKeyboardView::key(hidDeviceJoinFrame *view, int code) const
{
    // value() gives a null pointer for a code that has no button.
    return view->keyLayer()->keyButtonMap().value(code);
}

// The key's top-left corner in view coordinates, as the selection computes it.
QPoint TestKeyboardView::keyCorner(hidDeviceJoinFrame *view, int code) const
{
    // The canvas's origin in view coordinates, added to every layout position.
    const QPoint c = view->canvas()->mapTo(view, QPoint(0, 0));
    for (const KeyLayoutInfoStu &r : view->keyLayer()->keyLayoutRecords()) {
        if (r.code == code) {
            const float f = view->zoomFactor();
            // Scaled in float and then truncated, not rounded, plus the 10-pixel margin; at zoom
            // 1.4 a record at x 100 with the canvas at x 30 gives int(140 + 30 + 10) = 180.
            return QPoint(int(float(r.x) * f + float(c.x()) + 10), int(float(r.y) * f + float(c.y()) + 10));
        }
    }
    // (-1, -1) when no layout record has the code.
    return QPoint(-1, -1);
}

QPoint TestKeyboardView::keyCentre(hidDeviceJoinFrame *view, int code) const
{
    keyboardButCustom *k = key(view, code);
    return k->mapTo(view, QPoint(k->width() / 2, k->height() / 2));
}

void TestKeyboardView::rounding_data()
{
    // The rows pin the cut-off: 2.39 stays at 2 while 2.4 goes to 3, 25 x 1.1 = 27.5 goes to 28,
    // and 25 x 1.01 = 25.25 stays at 25.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.35") << 2.35f << 2;
    QTest::newRow("2.39") << 2.39f << 2;
    QTest::newRow("2.4") << 2.4f << 3;
    QTest::newRow("2.95") << 2.95f << 3;
    QTest::newRow("25 x 1.1") << 25 * 1.1f << 28;
    QTest::newRow("25 x 1.01") << 25 * 1.01f << 25;
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("whole") << 7.0f << 7;
    QTest::newRow("9.99") << 9.99f << 10;
    QTest::newRow("723 x 1.4") << 723 * 1.4f << 1012;
}

void TestKeyboardView::rounding()
{
    QFETCH(float, value);
    QFETCH(int, rounded);
    QCOMPARE(R(value), rounded);
}

void TestKeyboardView::zoomPlacesKeysAndSegments_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<float>("zoom");
    // Twelve rows: three models, each at four zooms.
    for (const char *model : {"LT108HE", "LT68HE", "LT104RGB"}) {
        for (float zoom : {1.0f, 1.1f, 1.4f, 1.7f})
            QTest::addRow("%s at %.1f", model, double(zoom)) << QByteArray(model) << zoom;
    }
}

void TestKeyboardView::zoomPlacesKeysAndSegments()
{
    QFETCH(QByteArray, model);
    QFETCH(float, zoom);
    // Opened at 1.0 first, so the unzoomed side-light check below sees the layout as loaded.
    ViewPtr view = openView(model.constData(), 1.0f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();

    // Before any zoom a right-edge segment sits at its layout place plus 10.
    for (const KeyLayoutInfoStu &r : v->keyLayer()->sideLightRecords()) {
        if (r.sidePosition == KeyLayoutInfoStu::SideRight) {
            // A frame that is never shown or zoomed, so the check reads the segment's position
            // straight after loading.
            hidDeviceJoinFrame fresh;
            hidStructInfoAll info = {};
            lumtarCopyField(info.hidModel, model.constData());
            fresh.loadKeyboard(info);
            QCOMPARE(fresh.keyLayer()->sideLightMap().value(r.code)->geometry().topLeft(),
                     QPoint(r.x + 10, r.y + 10));
            break;
        }
    }

    v->setZoom(zoom);
    const QSize base = KeyboardModelTable::canvasBaseSize(QString::fromLatin1(model));
    // The canvas is the scaled base plus 10 pixels of margin on each side; a base width of 100 at
    // 1.1 gives R(110) + 20 = 130.
    const int W = R(float(base.width()) * zoom) + 20;
    const int H = R(float(base.height()) * zoom) + 20;
    QCOMPARE(v->canvas()->size(), QSize(W, H));

    int placed = 0;
    for (const KeyLayoutInfoStu &r : v->keyLayer()->keyLayoutRecords()) {
        // Records with code 0 are empty matrix cells that have no button.
        if (r.code == 0)
            continue;
        // Each of position and size is rounded on its own, so the right edge can differ by a pixel
        // from rounding x + width.
        const QRect expected(R(float(r.x) * zoom) + 10, R(float(r.y) * zoom) + 10, R(float(r.width) * zoom),
                             R(float(r.height) * zoom));
        keyboardButCustom *k = key(v, r.code);
        QCOMPARE(k->geometry(), expected);
        QCOMPARE(k->keyPos(), expected.topLeft());
        QCOMPARE(k->keySize(), expected.size());
        if (zoom == 1.0f)
            QCOMPARE(expected, QRect(r.x + 10, r.y + 10, r.width, r.height));
        ++placed;
    }
    // Every model must place at least 68 keys.
    QVERIFY(placed >= 68);

    for (const KeyLayoutInfoStu &r : v->keyLayer()->sideLightRecords()) {
        const QRect g = v->keyLayer()->sideLightMap().value(r.code)->geometry();
        // A right-edge segment is pinned 10 pixels inside the canvas's right edge with its width
        // unscaled; only its y and height follow the zoom.
        if (r.sidePosition == KeyLayoutInfoStu::SideRight)
            QCOMPARE(g, QRect(W - 10, R(float(r.y) * zoom) + 10, r.width, R(float(r.height) * zoom)));
        else if (r.sidePosition == KeyLayoutInfoStu::SideLeft && r.x == 0)
            QCOMPARE(g, QRect(0, R(float(r.y) * zoom) + 10, r.width, R(float(r.height) * zoom)));
        // The strip stays in the canvas's margin.
        QVERIFY(QRect(QPoint(0, 0), v->canvas()->size()).contains(g));
    }
}

void TestKeyboardView::keyTableAndRowHeads()
{
    ViewPtr view = openView("LT68HE", 1.4f);
    QVERIFY(view);
    const QVector<KeyLayoutInfoStu> records = view->keyLayer()->keyLayoutRecords();
    // The records are row-major in a 6 by 22 matrix, so record n is at row n / 22, column n % 22.
    for (int n = 0; n < 132; ++n)
        QCOMPARE(view->keyRecordAt(n / 22, n % 22).code, records.at(n).code);
    const QVector<KeyLayoutInfoStu> heads = view->rowHeads();
    // One head per matrix row.
    QCOMPARE(heads.size(), 6);
    QCOMPARE(heads.at(0).code, 0); // the compact board leaves the top matrix row empty
    QCOMPARE(heads.at(1).code, 41);
    QCOMPARE(heads.at(5).code, 224);
}

void TestKeyboardView::unknownModelHasTheSmallestCanvas()
{
    hidDeviceJoinFrame view;
    hidStructInfoAll info = {};
    lumtarCopyField(info.hidModel, "NoSuchModel");
    // Loading an unknown model must print this debug line, and QtTest keeps it out of the output.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("fp == NULL")));
    view.loadKeyboard(info);
    // Only the two 10-pixel margins remain, and zooming cannot enlarge them.
    QCOMPARE(view.canvas()->size(), QSize(20, 20));
    view.setZoom(1.4f);
    QCOMPARE(view.canvas()->size(), QSize(20, 20));
    QVERIFY(view.rowHeads().isEmpty());
    QSignalSpy moved(&view, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    // Even with no keys the hover reports, with false for no hit.
    view.hoverKeyAt(15, 15, 1);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toBool(), false);
    QVERIFY(view.pictureLayer()->shownPicture().isEmpty());
}

void TestKeyboardView::rectangleSelection()
{
    ViewPtr view = openView("LT104RGB", 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    QSignalSpy changed(v, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    // The arguments of sigTheDragAreaHaveChanged after a rectangle selection.
    const QList<QVariant> rectangleDone{0, -1, -1, -1};

    // A key whose corner lies exactly on the rectangle's corner is in it.
    const QPoint esc = keyCorner(v, 41);
    // A zero-size rectangle on Esc's corner still selects Esc, so the bounds are inclusive.
    v->selectKeysInRect(esc.x(), esc.y(), esc.x(), esc.y());
    QCOMPARE(v->selectedKeys(), QList<keyboardButCustom *>{key(v, 41)});
    QVERIFY(key(v, 41)->isKeySelected());
    QCOMPARE(changed.takeFirst(), rectangleDone);

    // Q to T by their corners, given either way round, replaces the selection.
    const QPoint q = keyCorner(v, 20), t = keyCorner(v, 23);
    // The rectangle runs between the corners of Q and T, which takes the five keys of that row
    // from Q to T, and the new selection drops Esc.
    v->selectKeysInRect(q.x(), q.y(), t.x(), t.y());
    const QList<keyboardButCustom *> forward = v->selectedKeys();
    QCOMPARE(forward.size(), 5);
    QVERIFY(!key(v, 41)->isKeySelected());
    v->selectKeysInRect(t.x(), t.y(), q.x(), q.y());
    QCOMPARE(v->selectedKeys(), forward);
    for (keyboardButCustom *k : forward)
        QVERIFY(k->isKeySelected());

    // A corner one pixel outside keeps the key out, however much of it is in.
    v->selectKeysInRect(q.x() + 1, q.y(), t.x() + 200, t.y() + 10);
    QVERIFY(!v->selectedKeys().contains(key(v, 20)));
    QVERIFY(v->selectedKeys().contains(key(v, 23)));

    // (0, 0, 0, 0) selects nothing and only clears.
    changed.clear();
    v->selectKeysInRect(0, 0, 0, 0);
    QVERIFY(v->selectedKeys().isEmpty());
    for (keyboardButCustom *k : forward)
        QVERIFY(!k->isKeySelected());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), rectangleDone);

    // The whole canvas takes every key once.
    const QRect canvas(v->canvas()->mapTo(v, QPoint(0, 0)), v->canvas()->size());
    // Corners given bottom-right first still select all 104 keys of this model, each once.
    v->selectKeysInRect(canvas.right(), canvas.bottom(), canvas.left(), canvas.top());
    QCOMPARE(v->selectedKeys().size(), 104);
}

void TestKeyboardView::hoverByRowBand()
{
    ViewPtr view = openView("LT104RGB", 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    QSignalSpy moved(v, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);

    // The third argument of hoverKeyAt names the page; 1 is an ordinary page.
    const QPoint a = keyCentre(v, 4);
    v->hoverKeyAt(a.x(), a.y(), 1);
    QCOMPARE(v->hoveredKey(), key(v, 4));
    QVERIFY(key(v, 4)->isHovered());
    QCOMPARE(moved.takeFirst().at(0).toBool(), true);

    // Moving onto the next key moves the highlight.
    const QPoint s = keyCentre(v, 22);
    v->hoverKeyAt(s.x(), s.y(), 1);
    QCOMPARE(v->hoveredKey(), key(v, 22));
    QVERIFY(!key(v, 4)->isHovered());
    QCOMPARE(moved.takeFirst().at(0).toBool(), true);

    // A point exactly on a key's left edge is not on it.
    const QPoint d = keyCorner(v, 7);
    // Taken at S's height so the point stays in the same row band; the highlight leaves S and the
    // signal carries false.
    v->hoverKeyAt(d.x(), s.y(), 1);
    QVERIFY(!v->hoveredKey());
    QVERIFY(!key(v, 22)->isHovered());
    QCOMPARE(moved.takeFirst().at(0).toBool(), false);

    // The lower half of the tall keypad "+" lies in the next row's band, and
    // only that row is searched.
    keyboardButCustom *plus = key(v, 87);
    const QPoint upper = plus->mapTo(v, QPoint(plus->width() / 2, plus->height() / 4));
    const QPoint lower = plus->mapTo(v, QPoint(plus->width() / 2, plus->height() * 3 / 4));
    v->hoverKeyAt(upper.x(), upper.y(), 1);
    QCOMPARE(v->hoveredKey(), plus);
    v->hoverKeyAt(lower.x(), lower.y(), 1);
    QVERIFY(!v->hoveredKey());

    // Outside the canvas nothing is hit.
    v->hoverKeyAt(2, a.y(), 1);
    QCOMPARE(moved.last().at(0).toBool(), false);
}

void TestKeyboardView::hoverIsFrozenWhileTheMouseIsHeld()
{
    ViewPtr view = openView("LT68HE", 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    const QPoint a = keyCentre(v, 4);
    v->hoverKeyAt(a.x(), a.y(), 1);
    // A press holds the mouse; until the release, hovering neither moves the highlight nor emits
    // anything.
    v->toggleHoveredKey(true);
    QVERIFY(v->isMouseHeld());
    QSignalSpy moved(v, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    const QPoint s = keyCentre(v, 22);
    v->hoverKeyAt(s.x(), s.y(), 1);
    v->hoverKeyAt(1, 1, 1);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(v->hoveredKey(), key(v, 4));
    // After the release, hovering works again and emits once.
    v->toggleHoveredKey(false);
    v->hoverKeyAt(s.x(), s.y(), 1);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(v->hoveredKey(), key(v, 22));
}

void TestKeyboardView::leavingAKeyOnTheTriggerPageClearsTheTip()
{
    ViewPtr view = openView("LT68HE", 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    const QPoint a = keyCentre(v, 4);
    // Clicking makes A the key layer's clicked key.
    key(v, 4)->click();
    QCOMPARE(v->keyLayer()->clickedKey(), key(v, 4));

    v->hoverKeyAt(a.x(), a.y(), 1);
    v->hoverKeyAt(1, 1, 1); // another page: the layer keeps its clicked key
    QCOMPARE(v->keyLayer()->clickedKey(), key(v, 4));

    v->hoverKeyAt(a.x(), a.y(), 4);
    v->hoverKeyAt(1, 1, 4); // the trigger page
    // Leaving a key on page 4 drops the clicked key, where page 1 kept it.
    QVERIFY(!v->keyLayer()->clickedKey());
}

void TestKeyboardView::pressingTogglesTheHoveredKey()
{
    ViewPtr view = openView("LT108HE", 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    QSignalSpy changed(v, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    keyboardButCustom *k = key(v, 9); // F: matrix row 3
    const QPoint p = keyCentre(v, 9);
    v->hoverKeyAt(p.x(), p.y(), 4);

    v->toggleHoveredKey(true);
    QVERIFY(k->isKeySelected());
    QCOMPARE(v->selectedKeys(), QList<keyboardButCustom *>{k});
    // A press on a key emits 1, then 1 for selected or -1 for deselected, then the key's matrix
    // row and column; a release emits nothing.
    QCOMPARE(changed.takeFirst(), (QList<QVariant>{1, 1, k->gridRow(), k->gridColumn()}));
    QCOMPARE(k->gridRow(), 3);
    v->toggleHoveredKey(false);
    QCOMPARE(changed.count(), 0);

    // A second press on the same key deselects it.
    v->toggleHoveredKey(true);
    QVERIFY(!k->isKeySelected());
    QVERIFY(v->selectedKeys().isEmpty());
    QCOMPARE(changed.takeFirst(), (QList<QVariant>{1, -1, k->gridRow(), k->gridColumn()}));
    v->toggleHoveredKey(false);

    // Without a hovered key a press only holds the mouse.
    v->hoverKeyAt(1, 1, 4);
    v->toggleHoveredKey(true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(v->isMouseHeld());
}

void TestKeyboardView::lightShowModeClearsTheSelection()
{
    ViewPtr view = openView("LT104RGB", 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    const QRect canvas(v->canvas()->mapTo(v, QPoint(0, 0)), v->canvas()->size());
    v->selectKeysInRect(canvas.left(), canvas.top(), canvas.right(), canvas.bottom());
    QVERIFY(!v->selectedKeys().isEmpty());
    // Turning light-show mode off keeps the selection; turning it on clears it from the view and
    // from every button.
    v->setLightShowMode(false);
    QVERIFY(!v->selectedKeys().isEmpty());
    v->setLightShowMode(true);
    QVERIFY(v->selectedKeys().isEmpty());
    for (keyboardButCustom *k : v->keyLayer()->keyButtonList())
        QVERIFY(!k->isKeySelected());
}

void TestKeyboardView::pictures_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("0") << 0 << "_0";
    QTest::newRow("1") << 1 << "_1";
    QTest::newRow("2") << 2 << "_2";
    QTest::newRow("3 is plain") << 3 << "";
    QTest::newRow("-1 is plain") << -1 << "";
}

void TestKeyboardView::pictures()
{
    QFETCH(int, variant);
    QFETCH(QString, suffix);
    ViewPtr view = openView("LT108HE", 1.4f);
    QVERIFY(view);
    // The pictures are read from images/hidImages next to the test executable.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/images/hidImages/");
    QCOMPARE(view->pictureLayer()->shownPicture(), dir + QStringLiteral("Keyboard_LT108HE.png"));
    // Variants 0 to 2 pick a suffixed picture; any other value, such as 3 or -1, falls back to the
    // plain one.
    view->setPictureVariant(variant);
    const QString expected = dir + QStringLiteral("Keyboard_LT108HE%1.png").arg(suffix);
    QCOMPARE(view->pictureLayer()->shownPicture(), expected);
    // The chosen file must also exist on disk.
    QVERIFY(QFileInfo(expected).isFile());
}

void TestKeyboardView::screenshotKeysLieOnTheirKeycaps_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::newRow("LT108HE") << QByteArray("LT108HE");
    QTest::newRow("LT68HE") << QByteArray("LT68HE");
    QTest::newRow("LT104RGB") << QByteArray("LT104RGB");
}

void TestKeyboardView::screenshotKeysLieOnTheirKeycaps()
{
    QFETCH(QByteArray, model);
    ViewPtr view = openView(model.constData(), 1.4f);
    QVERIFY(view);
    hidDeviceJoinFrame *v = view.get();
    QVERIFY(!v->pictureLayer()->shownPicture().isEmpty());
    // The rendered view is saved under LUMTAR_BIN_DIR/../screenshots for a person to look at,
    // besides the pixel checks below.
    const QImage shot = v->grab().toImage();
    const QString outDir = qEnvironmentVariable("LUMTAR_BIN_DIR") + QStringLiteral("/../screenshots");
    QVERIFY(QDir().mkpath(outDir));
    QVERIFY(shot.save(outDir + QStringLiteral("/keyboardview_%1.png").arg(QString::fromLatin1(model))));

    const QRect picture(v->pictureLayer()->mapTo(v, QPoint(0, 0)), v->pictureLayer()->size());
    // The picture layer covers exactly the canvas, and the canvas lies inside the view.
    QCOMPARE(picture, QRect(v->canvas()->mapTo(v, QPoint(0, 0)), v->canvas()->size()));
    QVERIFY(QRect(QPoint(0, 0), v->size()).contains(picture));

    int checked = 0;
    for (keyboardButCustom *k : v->keyLayer()->keyButtonList()) {
        if (k->keyCode() == 0)
            continue;
        const QRect r(k->mapTo(v, QPoint(0, 0)), k->size());
        // The key's caption names the failing key in the message.
        QVERIFY2(picture.contains(r), qPrintable(k->keyCaption()));
        // The keycap's face (lighter than the plate) lies under the button,
        // and the plate shows just left of it.
        const QPoint face = r.topLeft() + QPoint(r.width() / 5, r.height() / 6);
        QVERIFY2(brightness(shot.pixel(face)) > 38,
                 qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                .arg(k->keyCaption())
                                .arg(face.x())
                                .arg(face.y())
                                .arg(brightness(shot.pixel(face)))));
        ++checked;
    }
    // At least 68 keys must pass the pixel check.
    QVERIFY(checked >= 68);

    // The outlines of marked keys over the picture, to look at.
    for (keyboardButCustom *k : v->keyLayer()->keyButtonList())
        k->setMarked(k->keyCode() != 0);
    v->keyLayer()->setSideLightsVisible(true);
    QVERIFY(v->grab().save(outDir + QStringLiteral("/keyboardview_%1_marked.png").arg(QString::fromLatin1(model))));

    // Between F4 and F5 (half a key apart) the plate shows.
    if (keyboardButCustom *f4 = key(v, 61)) {
        const QRect a(f4->mapTo(v, QPoint(0, 0)), f4->size());
        const QRect b(key(v, 62)->mapTo(v, QPoint(0, 0)), key(v, 62)->size());
        // The point midway between F4's right edge and F5's left edge, at F4's centre height.
        const QPoint gap((a.right() + b.left()) / 2, a.center().y());
        // Judged on the first, unmarked screenshot, where the plate must be darker than 34.
        QVERIFY(brightness(shot.pixel(gap)) < 34);
    }
}

void TestKeyboardView::overlayDisabledIgnoresEverything()
{
    dragShowArea area;
    area.resize(300, 200);
    QSignalSpy band(&area, &dragShowArea::sigDragArea);
    QSignalSpy moved(&area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QSignalSpy pressed(&area, &dragShowArea::sigDragAreaMousePressOrRelease);
    // Without setDragEnabled the overlay neither draws nor emits, whatever the buttons do.
    const QImage before = area.grab().toImage();
    sendMouse(&area, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&area, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(area.grab().toImage(), before);
    sendMouse(&area, QEvent::MouseButtonRelease, {100, 100}, Qt::LeftButton, Qt::NoButton);
    sendMouse(&area, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    QVERIFY(!area.isDragging());
    QCOMPARE(band.count() + moved.count() + pressed.count(), 0);
}

void TestKeyboardView::overlayDragsABand()
{
    dragShowArea area;
    area.resize(300, 200);
    area.setDragEnabled(true);
    // Green dominates this colour, which the pixel check inside the band relies on.
    area.setColor(10, 200, 30);
    QSignalSpy band(&area, &dragShowArea::sigDragArea);
    QSignalSpy moved(&area, &dragShowArea::sigDragShowAreaMouseMovePoint);

    sendMouse(&area, QEvent::MouseMove, {20, 30}, Qt::NoButton, Qt::NoButton);
    // With no button held, a move reports its point; during a drag it does not.
    QCOMPARE(moved.takeFirst(), (QList<QVariant>{20, 30}));

    const QImage idle = area.grab().toImage();
    sendMouse(&area, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(area.isDragging());
    sendMouse(&area, QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(moved.count(), 0);
    // Size is end minus start minus 2 on each axis: 120 - 50 - 2 = 68 and 90 - 40 - 2 = 48.
    QCOMPARE(area.bandRect(), QRect(50, 40, 68, 48)); // 2 pixels short of the pointer
    const QImage dragging = area.grab().toImage();
    QVERIFY(dragging != idle);
    const QColor inside = dragging.pixelColor(80, 60);
    QVERIFY(inside.green() > inside.red() && inside.green() > inside.blue());

    // Dragged back over the start: the band is reversed, still 2 pixels short.
    sendMouse(&area, QEvent::MouseMove, {10, 5}, Qt::NoButton, Qt::LeftButton);
    // The same rule gives negative sizes: 10 - 50 + 2 = -38 and 5 - 40 + 2 = -33.
    QCOMPARE(area.bandRect(), QRect(50, 40, -38, -33));
    // Outside the overlay the band stops at its edge.
    sendMouse(&area, QEvent::MouseMove, {900, -50}, Qt::NoButton, Qt::LeftButton);
    // The end is clamped to the overlay, at x 300 and y 0, before the rule: 300 - 50 - 2 = 248 and
    // 0 - 40 + 2 = -38.
    QCOMPARE(area.bandRect(), QRect(50, 40, 248, -38));

    sendMouse(&area, QEvent::MouseButtonRelease, {900, -50}, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!area.isDragging());
    QCOMPARE(band.count(), 1);
    // The release reports the start and the clamped end point, without the 2-pixel shortening.
    QCOMPARE(band.at(0), (QList<QVariant>{50, 40, 300, 0}));
    // After the release the band is gone from the render.
    QCOMPARE(area.grab().toImage(), idle);
}

void TestKeyboardView::overlayRightPressCancels()
{
    dragShowArea area;
    area.resize(300, 200);
    area.setDragEnabled(true);
    QSignalSpy band(&area, &dragShowArea::sigDragArea);
    sendMouse(&area, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton, Qt::LeftButton);
    // A right press during a left drag cancels it, and the cancel is reported as an all-zero band.
    sendMouse(&area, QEvent::MouseButtonPress, {60, 50}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(band.count(), 1);
    QCOMPARE(band.at(0), (QList<QVariant>{0, 0, 0, 0}));
    // A right release or a middle press reports nothing.
    sendMouse(&area, QEvent::MouseButtonRelease, {60, 50}, Qt::RightButton, Qt::LeftButton);
    sendMouse(&area, QEvent::MouseButtonPress, {60, 50}, Qt::MiddleButton, Qt::LeftButton | Qt::MiddleButton);
    QCOMPARE(band.count(), 1);
}

void TestKeyboardView::overlaySingleKeyMode()
{
    dragShowArea area;
    area.resize(300, 200);
    area.setDragEnabled(true);
    area.setSingleKeyMode(true);
    QSignalSpy band(&area, &dragShowArea::sigDragArea);
    QSignalSpy moved(&area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QSignalSpy pressed(&area, &dragShowArea::sigDragAreaMousePressOrRelease);

    sendMouse(&area, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton, Qt::LeftButton);
    // In single-key mode a press starts no drag and only reports true.
    QVERIFY(!area.isDragging());
    QCOMPARE(pressed.takeFirst(), QList<QVariant>{true});
    sendMouse(&area, QEvent::MouseButtonRelease, {55, 42}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(pressed.takeFirst(), QList<QVariant>{false});
    // The release reports false and then the point where it happened.
    QCOMPARE(moved.takeFirst(), (QList<QVariant>{55, 42}));
    QCOMPARE(band.count(), 0);
}

QTEST_MAIN(TestKeyboardView)
#include "tst_keyboardview.moc"
