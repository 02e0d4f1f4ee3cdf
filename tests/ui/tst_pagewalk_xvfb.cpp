// Every page in every theme on a real screen (a private Xvfb, 1366 x 768
// unless LUMTAR_WALK_SCREEN names another size such as 1920x1080): the main
// window as the program sizes it over a simulated keyboard, each feature
// page, the lighting page's side modes, custom schemes and the rename field,
// each key-assignment page, the hover cards of the top row's keys, the
// profile menu and every dialog, and each drop-down list of them opened. Nothing may be cut by its window or a
// parent, no text may be cut, no edit field may hide part of its text, and
// no window or list may reach past the screen.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "core/DDataManager.h"
#include "support/LanguageWalk.h"
#include "support/LayoutAudit.h"
#include "support/ShownWidgets.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/WindowWait.h"
#include "support/XvfbServer.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"

namespace {

bool g_haveDisplay = false;
QSize g_screen(1366, 768);
const int kListed = 40;

const char *const kThemes[] = {"Black", "Light", "Blue", "Pink", "Other"};

void settle(int ms = 120)
{
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// What is wrong with the screen as it shows now, each open drop-down list
// of the visible windows included.
QStringList faults(const QString &view)
{
    QStringList lines = LayoutAudit::cutWidgets() + LayoutAudit::pastTheScreen() + LayoutAudit::cutEditTexts()
                        + LanguageWalk::clippedTexts();
    withEachListOpened(
        openableComboBoxes(), [](bool opened) { settle(opened ? 60 : 30); },
        [&lines](QComboBox *combo, QWidget *) {
            for (const QString &line : LayoutAudit::pastTheScreen())
                lines << QStringLiteral("list of ") + combo->objectName() + QStringLiteral(": ") + line;
        });
    for (QString &line : lines)
        line.prepend(view + QStringLiteral(": "));
    return lines;
}

} // namespace

class tst_PageWalkXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void findsWhatIsCut();
    void everyPageInEveryTheme_data();
    void everyPageInEveryTheme();

private:
    DMainWidget *window() const { return qobject_cast<DMainWidget *>(m_window.page()->window()); }
    QStringList lightingViews();
    QStringList topRowHoverCards();

    SimMainWindow m_window;
};

void tst_PageWalkXvfb::initTestCase()
{
    if (!g_haveDisplay)
        QSKIP("no private X server");
    QVERIFY(SimMainWindow::initialise());
    QVERIFY(m_window.start("LT108HE"));
    window()->show();
    QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
    QVERIFY(m_window.dismissFirmwareOffer());
    settle();
    QCOMPARE(QGuiApplication::primaryScreen()->size(), g_screen);
}

void tst_PageWalkXvfb::cleanupTestCase()
{
    m_window.close();
}

// The checks on small windows of known sizes: a button its frame cuts, a
// row a scroll area shows in part, an edit field too narrow for its text,
// and a window past the screen's edge.
void tst_PageWalkXvfb::findsWhatIsCut()
{
    QWidget fixture;
    fixture.setObjectName(QStringLiteral("fixture"));
    fixture.setGeometry(50, 50, 300, 200);
    auto *holder = new QWidget(&fixture);
    holder->setObjectName(QStringLiteral("fixtureHolder"));
    holder->setGeometry(0, 0, 300, 60);
    auto *button = new QPushButton(QStringLiteral("OK"), holder);
    button->setObjectName(QStringLiteral("fixtureCutButton"));
    button->setGeometry(10, 40, 80, 30);
    auto *area = new QScrollArea(&fixture);
    area->setGeometry(0, 80, 300, 50);
    auto *rows = new QWidget;
    rows->resize(280, 200);
    auto *scrolled = new QPushButton(QStringLiteral("Row"), rows);
    scrolled->setObjectName(QStringLiteral("fixtureScrolledRow"));
    scrolled->setGeometry(0, 30, 100, 40);
    area->setWidget(rows);
    auto *edit = new QLineEdit(QStringLiteral("WASD+Arrows"), &fixture);
    edit->setObjectName(QStringLiteral("fixtureNarrowEdit"));
    edit->setGeometry(10, 140, 45, 20);
    auto *wide = new QLineEdit(QStringLiteral("WASD+Arrows"), &fixture);
    wide->setObjectName(QStringLiteral("fixtureWideEdit"));
    wide->setGeometry(10, 170, 200, 20);
    fixture.show();
    QVERIFY(WindowWait::exposed(&fixture, LUMTAR_EVENT_WAIT_HERE));

    const auto named = [](const QStringList &lines) {
        QStringList names;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("fixture")))
                names << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
        }
        names.removeDuplicates();
        return names;
    };
    QCOMPARE(named(LayoutAudit::cutWidgets()), QStringList{QStringLiteral("fixtureCutButton")});
    QCOMPARE(named(LayoutAudit::cutEditTexts()), QStringList{QStringLiteral("fixtureNarrowEdit")});
    QVERIFY(LayoutAudit::pastTheScreen().filter(QStringLiteral("fixture")).isEmpty());
    fixture.move(g_screen.width() - 100, 50);
    settle();
    QCOMPARE(named(LayoutAudit::pastTheScreen()), QStringList{QStringLiteral("fixture")});
}

// The lighting page's own views beyond its first: the side modes, the
// custom schemes and the rename field of a scheme with a long name.
QStringList tst_PageWalkXvfb::lightingViews()
{
    QStringList lines;
    DDevicePage *page = m_window.page();
    auto *lighting = page->findChild<DLightsConfigPage *>();
    if (!lighting || !lighting->isVisible())
        return {QStringLiteral("lighting: the page does not show")};
    auto *sides = lighting->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"));
    sides->click();
    settle();
    lines += faults(QStringLiteral("lighting, side modes"));
    sides->click();
    settle();

    lighting->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"))->click();
    settle(300);
    lines += faults(QStringLiteral("custom schemes"));
    const QList<DCustomLightListItem *> rows = lighting->customItems();
    if (rows.size() < 2)
        return lines << QStringLiteral("custom schemes: fewer than two rows");
    DCustomLightListItem *row = rows.at(1);
    QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    settle();
    auto *field = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
    if (!field || !field->isVisible())
        return lines << QStringLiteral("custom schemes: the rename field does not open");
    lines += faults(QStringLiteral("custom scheme rename"));
    row->findChild<QAbstractButton *>(QStringLiteral("pushButton_Cancel"))->click();
    settle();
    lighting->findChild<QAbstractButton *>(QStringLiteral("toolButton_Static"))->click();
    settle();
    return lines;
}

// The hover cards of the top row's keys at both ends (Esc, F12), which
// have the least room above them.
QStringList tst_PageWalkXvfb::topRowHoverCards()
{
    QStringList lines;
    const QMap<int, QString> keys = {{41, QStringLiteral("Esc")}, {69, QStringLiteral("F12")}};
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        keyboardButCustom *key = DDataManager::getInstance()->keyButtonMap().value(it.key(), nullptr);
        if (!key || !key->isVisible()) {
            lines << QStringLiteral("hover card: the key %1 does not show").arg(it.value());
            continue;
        }
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(key, &enter);
        settle();
        const QWidgetList tops = QApplication::topLevelWidgets();
        if (std::none_of(tops.cbegin(), tops.cend(), [](QWidget *w) { return w->isVisible() && w->inherits("ArrowWidget"); }))
            lines << QStringLiteral("hover card: %1 shows no card").arg(it.value());
        lines += faults(QStringLiteral("hover card of ") + it.value());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(key, &leave);
        settle();
    }
    return lines;
}

void tst_PageWalkXvfb::everyPageInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(kThemes[theme]) << theme;
}

void tst_PageWalkXvfb::everyPageInEveryTheme()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->loadThemeConfig(theme);
    window()->onChangAppTheme(theme);
    settle();

    QStringList lines;
    LanguageWalk walk(window());
    walk.run([&](const QString &view) {
        lines += faults(view);
        if (view == QLatin1String("toolButton_LightConfig"))
            lines += lightingViews();
        if (view == QLatin1String("toolButton_CustomKey")) {
            lines += topRowHoverCards();
            m_window.page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate"))->click();
            settle();
            lines += faults(QStringLiteral("profile menu"));
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top != window() && top->isVisible())
                    top->hide();
            }
            settle();
        }
    });

    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    window()->grab().save(dir + QStringLiteral("/page_walk_%1_%2x%3.png")
                                    .arg(QLatin1String(kThemes[theme]))
                                    .arg(g_screen.width())
                                    .arg(g_screen.height()));

    lines.removeDuplicates();
    for (const QString &line : qAsConst(lines))
        qInfo().noquote() << "cut:" << line;
    if (lines.size() > kListed)
        lines = lines.mid(0, kListed) << QStringLiteral("... and more (see the log above)");
    QVERIFY2(lines.isEmpty(), qPrintable(QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    const QByteArray size = qgetenv("LUMTAR_WALK_SCREEN");
    if (!size.isEmpty()) {
        const QList<QByteArray> parts = size.split('x');
        if (parts.size() == 2)
            g_screen = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    TempHome home;
    XvfbServer xvfb(g_screen);
    g_haveDisplay = xvfb.startForApplication();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_PageWalkXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagewalk_xvfb.moc"
