// Repaints of the keyboard view while the light preview runs, with the real
// main window over the simulated LT108HE: a key repaints only when what it
// draws changed and can be seen. On the page shown at start (no light
// colours drawn) no key repaints on a tick of the animated default effect;
// on the lighting page only keys whose drawn colour changed repaint; a
// minimised window repaints nothing, and a still light changed meanwhile is
// on screen once it is restored; and a theme change on the trigger page
// leaves its keys without light colours.
#include <QtTest>

#include <QHash>

#include "sdk/include/LumtarLight.h"
#include "support/DevicePageProbe.h"
#include "support/EventWait.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightDealMain.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>

Q_DECLARE_METATYPE(colorInfoData)

namespace {

// Long enough for some thirty paint ticks.
const int kWatchMs = 1000;

colorInfoData keyboardRecord(int mode, int full, int r, int g, int b)
{
    return { LUMTAR_LIGHT_KIND_KEYBOARD, mode, 5, 3, r, g, b, 0, 0, 0, 0, full, 0, 0 };
}

// Counts the paint events of the key buttons, and the repaints of a key
// whose outline is the one it painted last time.
class KeyPaintCounter : public QObject
{
public:
    KeyPaintCounter() { qApp->installEventFilter(this); }
    ~KeyPaintCounter() override { qApp->removeEventFilter(this); }

    void reset()
    {
        paints = 0;
        samePaints = 0;
        groundPaints = 0;
        m_last.clear();
    }

    int paints = 0;
    int samePaints = 0;
    // Paints of the view's ground, which the opaque picture hides under the keys.
    int groundPaints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (qobject_cast<hidDeviceJoinFrame *>(watched))
            ++groundPaints;
        auto *key = qobject_cast<keyboardButCustom *>(watched);
        if (!key)
            return false;
        ++paints;
        // A sliver of a neighbour's repaint is not a repaint of this key.
        if (static_cast<QPaintEvent *>(event)->rect() != key->rect())
            return false;
        const QVector<keyboardButCustom::Outline> plan = key->outlinePlan();
        const auto last = m_last.constFind(key);
        if (last != m_last.constEnd() && *last == plan)
            ++samePaints;
        m_last.insert(key, plan);
        return false;
    }

private:
    QHash<QObject *, QVector<keyboardButCustom::Outline>> m_last;
};

// Waits until a preview colour of the keys changes; false when none did.
bool previewsMove(const lightDealMain *engine)
{
    QVector<QColor> before;
    for (int i = 0; i < lightDealMain::KeyCount; ++i)
        before << engine->previewColor(i);
    return EventWait::until(
        [&] {
            for (int i = 0; i < lightDealMain::KeyCount; ++i) {
                if (engine->previewColor(i) != before.at(i))
                    return true;
            }
            return false;
        },
        "a preview colour changes", LUMTAR_EVENT_WAIT_HERE);
}

// The summed red and blue of what the screen shows of `widgets`: the window's
// pixels as last painted, not a fresh rendering.
QPair<qint64, qint64> shownRedAndBlue(QWidget *window, const QList<QWidget *> &widgets)
{
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    qint64 red = 0;
    qint64 blue = 0;
    for (QWidget *w : widgets) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (!shot.rect().contains(x, y))
                    continue;
                const QRgb pixel = shot.pixel(x, y);
                red += qRed(pixel);
                blue += qBlue(pixel);
            }
        }
    }
    return qMakePair(red, blue);
}

} // namespace

class tst_KeyRepaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lightOutlineLooksAsAFilledStroke_data();
    void lightOutlineLooksAsAFilledStroke();
    void startPageRepaintsNoKey();
    void lightingPageRepaintsOnlyChangedKeys_data();
    void lightingPageRepaintsOnlyChangedKeys();
    void minimisedWindowRepaintsNoKey();
    void stillLightChangedWhileMinimisedIsShownOnRestore_data();
    void stillLightChangedWhileMinimisedIsShownOnRestore();
    void themeChangeKeepsTheTriggerPageWithoutLightColours();

private:
    DDevicePage *openWindow();
    QWidget *window() const { return m_sim.page()->window(); }
    TempHome m_home;
    SimMainWindow m_sim;
};

void tst_KeyRepaint::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
    QCOMPARE(CLumtarLight_Init(), 0);
}

void tst_KeyRepaint::cleanup()
{
    m_sim.close();
}

DDevicePage *tst_KeyRepaint::openWindow()
{
    DDevicePage *page = m_sim.start("LT108HE");
    window()->setGeometry(0, 0, 1366, 768);
    window()->show();
    if (!EventWait::until([&] { return DevicePageProbe(page).isKeyboardShown(); }, "the keyboard shown",
                          LUMTAR_EVENT_WAIT_HERE))
        qWarning("the keyboard was not shown");
    // The update offer of a fresh home comes up over the window a while
    // after the open: gone before anything is counted.
    if (!m_sim.dismissFirmwareOffer())
        qWarning("no update offer came");
    QTest::qWait(200);
    return page;
}

void tst_KeyRepaint::lightOutlineLooksAsAFilledStroke_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("light");
    QTest::newRow("one unit, preview red") << QSize(34, 38) << QColor(255, 0, 0, 180);
    QTest::newRow("wide, odd colour") << QSize(75, 38) << QColor(12, 200, 99, 77);
    QTest::newRow("tall, opaque") << QSize(34, 80) << QColor(250, 250, 10);
}

void tst_KeyRepaint::lightOutlineLooksAsAFilledStroke()
{
    // The light outline as it was always painted: the key's inner rectangle
    // filled, then the rounded rectangle's 3-pixel stroke filled, both in
    // the light colour.
    QFETCH(QSize, size);
    QFETCH(QColor, light);
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1), light);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(QPointF(0, 0), size), 6, 6, Qt::AbsoluteSize);
        QPainterPathStroker stroker;
        stroker.setWidth(3);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        painter.fillPath(stroker.createStroke(outline), light);
    }
    keyboardButCustom key;
    key.setKeySize(size.width(), size.height());
    key.setLightColorShow(true);
    key.setLightMode(true);
    key.setHoverEnabled(false);
    key.setLightColor(light);
    // Twice: the second paint reuses what the first one kept.
    for (int i = 0; i < 2; ++i) {
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        key.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(painted, expected);
    }
}

void tst_KeyRepaint::startPageRepaintsNoKey()
{
    DDevicePage *page = openWindow();
    QVERIFY(page->lightEngine()->isKeyboardPreviewRunning());
    QVERIFY(page->currentMainPage() != DDevicePage::LightsConfigPage);
    QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
    KeyPaintCounter counter;
    QTest::qWait(200);
    counter.reset();
    // The default effect is animated: the previews move, the keys stay.
    QVERIFY(previewsMove(page->lightEngine()));
    QTest::qWait(kWatchMs);
    QCOMPARE(counter.paints, 0);
}

void tst_KeyRepaint::lightingPageRepaintsOnlyChangedKeys_data()
{
    QTest::addColumn<colorInfoData>("record");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("static red") << keyboardRecord(LightMode_Static, 0, 255, 0, 0) << false;
    QTest::newRow("wave, full colour") << keyboardRecord(LightMode_Wave, 1, 255, 0, 0) << true;
}

void tst_KeyRepaint::lightingPageRepaintsOnlyChangedKeys()
{
    QFETCH(colorInfoData, record);
    QFETCH(bool, repaints);
    DDevicePage *page = openWindow();
    page->onCurIndexChangedMainPage(DDevicePage::LightsConfigPage);
    QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
    lightDealMain *engine = page->lightEngine();
    engine->setKeyboardColorInfo(record);
    // The keys show the new light before the count starts; a still light
    // shows it whole.
    DevicePageProbe probe(page);
    QVERIFY(repaints || EventWait::until(
        [&] {
            for (int i = 0; i < lightDealMain::KeyCount; ++i) {
                const keyboardButCustom *key = probe.gridKey(i / lightDealMain::Columns, i % lightDealMain::Columns);
                if (key && key->keyCode() != 0 && key->lightColor() != engine->previewColor(i))
                    return false;
            }
            return engine->previewColor(0).alpha() > 0;
        },
        "the keys show the still light", LUMTAR_EVENT_WAIT_HERE));
    QTest::qWait(repaints ? 1000 : 300);
    KeyPaintCounter counter;
    QTest::qWait(100);
    counter.reset();
    // Only moving light is waited for: a still one would never move.
    const bool moving = repaints && previewsMove(engine);
    QTest::qWait(kWatchMs);
    if (repaints) {
        QVERIFY(moving);
        QVERIFY(counter.paints > 0);
    } else {
        QCOMPARE(counter.paints, 0);
    }
    // A key never repaints what it painted last, and a frame repaints
    // nothing beneath the picture.
    QCOMPARE(counter.samePaints, 0);
    QCOMPARE(counter.groundPaints, 0);
}

void tst_KeyRepaint::minimisedWindowRepaintsNoKey()
{
    DDevicePage *page = openWindow();
    page->onCurIndexChangedMainPage(DDevicePage::LightsConfigPage);
    page->lightEngine()->setKeyboardColorInfo(keyboardRecord(LightMode_Wave, 1, 255, 0, 0));
    window()->showMinimized();
    LUMTAR_TRY_VERIFY(window()->isMinimized());
    QTest::qWait(100);
    KeyPaintCounter counter;
    QVERIFY(previewsMove(page->lightEngine()));
    QTest::qWait(kWatchMs);
    QCOMPARE(counter.paints, 0);
    // Shown again, the keys show the colours of now.
    window()->showNormal();
    LUMTAR_TRY_VERIFY(counter.paints > 0);
}

void tst_KeyRepaint::stillLightChangedWhileMinimisedIsShownOnRestore_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("keys, static") << int(LUMTAR_LIGHT_KIND_KEYBOARD);
    QTest::newRow("side light, static") << int(LUMTAR_LIGHT_KIND_SIDE);
}

void tst_KeyRepaint::stillLightChangedWhileMinimisedIsShownOnRestore()
{
    QFETCH(int, kind);
    DDevicePage *page = openWindow();
    page->onCurIndexChangedMainPage(DDevicePage::LightsConfigPage);
    QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
    lightDealMain *engine = page->lightEngine();
    const bool side = kind == LUMTAR_LIGHT_KIND_SIDE;
    const auto still = [&](int r, int b) {
        colorInfoData record = keyboardRecord(LightMode_Static, 0, r, 0, b);
        record.lightKind = kind;
        if (side)
            engine->setSideColorInfo(record);
        else
            engine->setKeyboardColorInfo(record);
    };
    QList<QWidget *> lit;
    if (side) {
        for (sideLightButtonCustom *segment : window()->findChildren<sideLightButtonCustom *>())
            if (segment->isVisible() && segment->isPainted())
                lit << segment;
    } else {
        DevicePageProbe probe(page);
        for (int i = 0; i < lightDealMain::KeyCount; ++i) {
            keyboardButCustom *key = probe.gridKey(i / lightDealMain::Columns, i % lightDealMain::Columns);
            if (key && key->keyCode() != 0 && key->isVisible())
                lit << key;
        }
    }
    QVERIFY(!lit.isEmpty());
    const auto lightOf = [&](QWidget *w) {
        if (auto *key = qobject_cast<keyboardButCustom *>(w))
            return key->lightColor();
        return static_cast<sideLightButtonCustom *>(w)->lightColor();
    };
    const auto allLit = [&](bool blue) {
        for (QWidget *w : qAsConst(lit)) {
            const QColor c = lightOf(w);
            if (c.alpha() == 0 || (blue ? c.blue() <= c.red() : c.red() <= c.blue()))
                return false;
        }
        return true;
    };
    // Red on screen first.
    still(255, 0);
    LUMTAR_TRY_VERIFY(allLit(false));
    LUMTAR_TRY_VERIFY(shownRedAndBlue(window(), lit).first > shownRedAndBlue(window(), lit).second);

    // Blue while minimised (as when the keyboard's own keys change it).
    window()->showMinimized();
    LUMTAR_TRY_VERIFY(window()->isMinimized());
    still(0, 255);
    LUMTAR_TRY_VERIFY(allLit(true));
    window()->showNormal();
    QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
    // Restored, the screen shows blue, with no further change of the light.
    LUMTAR_TRY_VERIFY(shownRedAndBlue(window(), lit).second > shownRedAndBlue(window(), lit).first);
}

void tst_KeyRepaint::themeChangeKeepsTheTriggerPageWithoutLightColours()
{
    DDevicePage *page = openWindow();
    page->onCurIndexChangedMainPage(DDevicePage::TriggerSettingPage);
    page->lightEngine()->setKeyboardColorInfo(keyboardRecord(LightMode_Wave, 1, 255, 0, 0));
    page->updateAppTheme();
    QVERIFY(previewsMove(page->lightEngine()));
    QTest::qWait(200);
    DevicePageProbe probe(page);
    for (int row = 0; row < lightDealMain::Rows; ++row) {
        for (int column = 0; column < lightDealMain::Columns; ++column) {
            if (keyboardButCustom *key = probe.gridKey(row, column))
                QCOMPARE(key->lightColor(), QColor(0, 0, 0, 0));
        }
    }
}

QTEST_MAIN(tst_KeyRepaint)
#include "tst_keyrepaint.moc"
