// Every text a user reads, in every shipped theme: the main window over a
// simulated keyboard at 1366 x 768, each feature page, the key-assignment
// pages, the custom-scheme list, the hover card of a key, the profile menu,
// every dialog, and every drop-down list of each of them opened. Each text
// and what is painted behind it must differ by a contrast ratio of at least
// 4.5:1, and the picture of every button (the window buttons, the gear, the
// side menus, the key types, the light directions, the macro tools ...) by
// at least 3:1, measured on the rendered windows. A mark drawn on a fill of
// its own (the tick of a check box, the logo's letter on its plate) differs
// from that fill by at least 3:1 too; each mark's ratio is told in the log.
// The core of the knob of every stepped slider (brightness and speed of
// the lighting page, the trigger page's two) differs by at least 3:1 from
// the page and from its groove, and the highlighted lines of a key's hover
// card (the Fn key's) read at 4.5:1; each of their ratios is told in the log
// as well. A compositor draws a popup at its window's opacity over what lies
// behind it: the texts of the key's hover cards, the trigger page's
// explanation cards, the tool buttons' explanations, the key capture
// pop-up, the profile menu, the gamepad controls' names, the advanced-key
// editor's explanations and a macro's menu read at 4.5:1 over the keyboard
// picture and over the title bar, blended so, and a popup of a dialog over
// that dialog as well. The short notice of the macro and advanced-key
// editors ("Add macro successful", "Create senior keys successful") reads at
// 4.5:1 on what it shows as it opens over its editor; each ratio is told.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

#include "core/DDataManager.h"
#include "support/ShownWidgets.h"
#include "support/SimMainWindow.h"
#include "support/TempHome.h"
#include "support/TestParts.h"
#include "support/TextContrast.h"
#include "support/WindowWait.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/macro/DMacroListItem.h"
#include "ui/macro/DMacroPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DProfileMenuToolWidget.h"
#include "ui/mainwidget/devicePage/customKeys/CustomKeysPageTable.h"
#include "ui/mainwidget/devicePage/customKeys/DCustomKeysPage.h"
#include "ui/mainwidget/devicePage/customKeys/DGamePadView.h"
#include "ui/mainwidget/devicePage/customKeys/DTargetKeyPage.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "ui/seniorKeys/DSeniorKeysPage.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/DCustomEventTipExplain.h"
#include "widgets/DropDownLook.h"
#include "widgets/sliderCustomWidget.h"

namespace {

const double kLeast = 4.5;
const double kLeastPicture = 3.0;
const int kKeyA = 4;
const int kKeyFn = -10;
const int kListed = 30;

const char *const kThemes[] = {"Black", "Light", "Blue", "Pink", "Other"};

// The pictures whose marks stand on a plate of their own: the logos.
const QStringList kPlates = {QStringLiteral("lumtarLogo.png"), QStringLiteral("aboutLogo.png")};

void settle(int ms = 150)
{
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

QString line(const TextContrast::Text &t)
{
    return QStringLiteral("%1 \"%2\": %3 on %4 = %5:1")
        .arg(t.where, t.text.left(40), t.ink.name(), t.ground.name())
        .arg(t.ratio, 0, 'f', 2);
}

// The texts below the least ratio, each once.
QStringList unreadable(const QVector<TextContrast::Text> &texts, const QString &view)
{
    QStringList lines;
    for (const TextContrast::Text &t : texts) {
        if (t.ratio < kLeast)
            lines << view + QStringLiteral(": ") + line(t);
    }
    lines.removeDuplicates();
    return lines;
}

// The button pictures below their least ratio, each once.
QStringList faintPictures(const QVector<TextContrast::Text> &pictures, const QString &view)
{
    QStringList lines;
    for (const TextContrast::Text &p : pictures) {
        if (p.ratio < kLeastPicture)
            lines << QStringLiteral("%1: %2 picture (%3x%4): %5 on %6 = %7:1")
                         .arg(view, p.where)
                         .arg(p.box.width())
                         .arg(p.box.height())
                         .arg(p.ink.name(), p.ground.name())
                         .arg(p.ratio, 0, 'f', 2);
    }
    lines.removeDuplicates();
    return lines;
}

QString markLine(const TextContrast::Text &m)
{
    return QStringLiteral("%1 %2 (%3x%4): %5 on %6 = %7:1")
        .arg(m.where, m.text)
        .arg(m.box.width())
        .arg(m.box.height())
        .arg(m.ink.name(), m.ground.name())
        .arg(m.ratio, 0, 'f', 2);
}

// The marks (or knobs) below their least ratio against their own fill, each once.
QStringList faintMarks(const QVector<TextContrast::Text> &marks, const QString &view, const QString &kind)
{
    QStringList lines;
    for (const TextContrast::Text &m : marks) {
        if (m.ratio < kLeastPicture)
            lines << view + QStringLiteral(": ") + kind + QLatin1Char(' ') + markLine(m);
    }
    lines.removeDuplicates();
    return lines;
}

bool onHoverCard(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const DCustomEventTipExplain *>(w))
            return true;
    }
    return false;
}

// A stepped slider whose knob carries one dark pixel at its centre, drawn
// over the knob the slider paints.
class DottedKnobSlider : public sliderCustomWidget
{
public:
    using sliderCustomWidget::sliderCustomWidget;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        sliderCustomWidget::paintEvent(event);
        QPainter(this).fillRect(QRect(knobX(), knobY(), 1, 1), QColor(20, 20, 20));
    }
};

// The window of the hover card shown now.
QWidget *hoverCardWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (DCustomEventTipExplain *card : top->findChildren<DCustomEventTipExplain *>()) {
            if (card->isVisible())
                return card->window();
        }
    }
    return nullptr;
}

template <typename Dialog>
Dialog *shownDialog(QWidget *window)
{
    for (Dialog *d : window->findChildren<Dialog *>()) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

} // namespace

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void measuresWhatIsPainted();
    void everyViewInEveryTheme_data();
    void everyViewInEveryTheme();

private:
    DMainWidget *window() const { return qobject_cast<DMainWidget *>(m_window.page()->window()); }
    DDevicePage *page() const { return m_window.page(); }
    void showMainPage(const char *button);
    // What the visible windows show (or only `dialog`, when one is open
    // over the dimmed main window), then each visible drop-down list of
    // them opened in turn.
    QStringList measureWithLists(const QString &view, QWidget *dialog = nullptr);
    // The knobs of the stepped sliders the visible windows (or `dialog`)
    // show, each ratio told; the faint ones.
    QStringList measureKnobs(const QString &view, QWidget *dialog = nullptr);
    // The texts of `popup`, a window a compositor draws at its opacity, as
    // they show over what may lie behind it: the keyboard picture, or the
    // title bar for a popup that opens above the upper rows, or `dialog`,
    // the window of a dialog the popup opens over. Each ratio told; the
    // unreadable ones.
    QStringList measureOverBackdrops(const QString &view, QWidget *popup, QWidget *dialog = nullptr);
    // Each popup a hover over one of `buttons` (named children of the page)
    // opens, measured over the backdrops; popupOf finds the popup open now.
    QStringList measureHoverPopups(const QString &view, const QStringList &buttons,
                                   const std::function<QWidget *()> &popupOf);
    // The popup a hover over `button` opens, measured so.
    QStringList measureHoverPopup(const QString &view, QWidget *button, const std::function<QWidget *()> &popupOf,
                                  QWidget *dialog = nullptr);
    // The function page of `pageId` shown by its `button`, for `kKeyA`;
    // null when it does not show.
    DKeyFunctionPage *showKeyPage(const char *button, int pageId);

    SimMainWindow m_window;
    int m_theme = -1;
    // The marks and knobs whose ratio the log told in this theme.
    QSet<QString> m_toldMarks;
    // The sliders whose knob this row measured.
    QSet<QWidget *> m_measuredKnobs;
};

void tst_Contrast::initTestCase()
{
    QVERIFY(SimMainWindow::initialise());
    QVERIFY(m_window.start("LT108HE"));
    window()->resize(1366, 768);
    window()->show();
    QVERIFY(WindowWait::exposed(window(), LUMTAR_EVENT_WAIT_HERE));
    // A fresh home offers the keyboard's firmware a while after the start;
    // the firmware window has a row of its own.
    QVERIFY(m_window.dismissFirmwareOffer());
    settle();
}

void tst_Contrast::cleanupTestCase()
{
    m_window.close();
}

// The measure on small fixtures of known colours: a label's text on its
// frame, a list whose rows take the system's white under a light text (the
// profile box's fault), and the same list in the theme's colours.
void tst_Contrast::measuresWhatIsPainted()
{
    QWidget fixture;
    fixture.resize(400, 300);
    QPalette dark = fixture.palette();
    dark.setColor(QPalette::Window, QColor(34, 34, 58));
    fixture.setPalette(dark);
    fixture.setAutoFillBackground(true);
    auto *readable = new QLabel(QStringLiteral("Readable"), &fixture);
    readable->setObjectName(QStringLiteral("fixtureReadable"));
    readable->setStyleSheet(QStringLiteral("color: rgb(205,205,205);"));
    readable->setGeometry(10, 10, 150, 30);
    auto *faint = new QLabel(QStringLiteral("Faint"), &fixture);
    faint->setObjectName(QStringLiteral("fixtureFaint"));
    faint->setStyleSheet(QStringLiteral("color: rgb(60,60,90);"));
    faint->setGeometry(10, 50, 150, 30);
    auto *combo = new QComboBox(&fixture);
    combo->setObjectName(QStringLiteral("fixtureCombo"));
    combo->addItems({QStringLiteral("Profile 1"), QStringLiteral("Profile 2"), QStringLiteral("Profile 3")});
    // The text colour reaches the list, its background does not.
    combo->setStyleSheet(QStringLiteral("QComboBox{background-color: rgb(26,27,49); color: rgb(205,205,205);}"));
    combo->setGeometry(10, 100, 200, 30);
    fixture.show();
    QVERIFY(WindowWait::exposed(&fixture, LUMTAR_EVENT_WAIT_HERE));

    const auto ratioOf = [](const QVector<TextContrast::Text> &texts, const QString &text) {
        for (const TextContrast::Text &t : texts) {
            if (t.text == text)
                return t.ratio;
        }
        return -1.0;
    };
    const QVector<TextContrast::Text> page = TextContrast::measure(&fixture);
    QVERIFY(ratioOf(page, QStringLiteral("Readable")) > 7);
    const double faintRatio = ratioOf(page, QStringLiteral("Faint"));
    QVERIFY2(faintRatio > 0 && faintRatio < 2, qPrintable(QString::number(faintRatio)));

    combo->showPopup();
    settle();
    QWidget *list = combo->view()->window();
    QVERIFY(list->isVisible());
    const double plain = ratioOf(TextContrast::measure(list), QStringLiteral("Profile 2"));
    QVERIFY2(plain > 0 && plain < kLeast, qPrintable(QString::number(plain)));
    combo->hidePopup();
    settle();

    ThemeColor theme;
    theme.DeviceRightBgColor = QStringLiteral("26,27,49");
    theme.TextDefaultColor = QStringLiteral("205,205,205");
    theme.DeviceBorderColor = QStringLiteral("52,52,86");
    theme.MacroListItemSelectedColor = QStringLiteral("42,42,65");
    theme.TextCheckedColor = QStringLiteral("56,149,245");
    DropDownLook::apply(combo, DropDownLook::devicePage(theme), QString());
    combo->showPopup();
    settle();
    const double themed = ratioOf(TextContrast::measure(combo->view()->window()), QStringLiteral("Profile 2"));
    QVERIFY2(themed >= kLeast, qPrintable(QString::number(themed)));
    combo->hidePopup();

    // A picture button whose text is painted invisible (as the lighting
    // page's keyboard/ambient switch and the editor's question marks are):
    // the picture under the invisible text is what is measured.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Its ink lies in the middle, under the invisible text.
    QPainter(&picture).fillRect(QRect(18, 18, 12, 12), QColor(106, 42, 0));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("fixtureSwitch.png"))));
    // Named as the program names its pictures.
    QDir::addSearchPath(QStringLiteral("pictures"), dir.path());
    auto *lightGround = new QWidget(&fixture);
    lightGround->setGeometry(250, 10, 100, 60);
    lightGround->setStyleSheet(QStringLiteral("background-color: rgb(230,230,230);"));
    auto *pictureButton = new QToolButton(lightGround);
    pictureButton->setObjectName(QStringLiteral("fixturePictureButton"));
    pictureButton->setText(QStringLiteral("..."));
    pictureButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(pictures:fixtureSwitch.png); color: transparent;}"));
    pictureButton->setGeometry(10, 10, 24, 24);
    lightGround->show();
    settle();
    double pictureRatio = -1;
    for (const TextContrast::Text &p : TextContrast::measurePictures(&fixture)) {
        if (p.widget == pictureButton)
            pictureRatio = p.ratio;
    }
    QVERIFY2(pictureRatio >= 7, qPrintable(QString::number(pictureRatio)));

    // Marks on their own fill: a check box, not ticked now, whose ticked
    // picture draws a dark tick on a dark brown fill, and a plate with a
    // light mark and a dark one on navy; each is measured by its faintest
    // mark, whatever the ground around it.
    QImage ticked(13, 13, QImage::Format_ARGB32);
    ticked.fill(Qt::transparent);
    {
        QPainter p(&ticked);
        p.fillRect(QRect(1, 1, 11, 11), QColor(106, 42, 0));
        p.fillRect(QRect(4, 6, 5, 2), QColor(34, 34, 58));
    }
    QVERIFY(ticked.save(dir.filePath(QStringLiteral("fixtureTicked.png"))));
    QImage plate(20, 20, QImage::Format_ARGB32);
    plate.fill(Qt::transparent);
    {
        QPainter p(&plate);
        p.fillRect(QRect(1, 1, 18, 18), QColor(34, 34, 58));
        p.fillRect(QRect(5, 5, 3, 10), QColor(106, 42, 0));
        p.fillRect(QRect(12, 5, 3, 3), QColor(245, 245, 245));
    }
    QVERIFY(plate.save(dir.filePath(QStringLiteral("fixturePlate.png"))));
    auto *box = new QCheckBox(QStringLiteral("Box"), lightGround);
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator{width: 13px; height: 13px;}"
                                      "QCheckBox::indicator:checked{image: url(pictures:fixtureTicked.png);}"));
    box->setGeometry(40, 10, 55, 20);
    box->show();
    auto *logo = new QFrame(lightGround);
    logo->setObjectName(QStringLiteral("fixturePlate"));
    logo->setStyleSheet(QStringLiteral("QFrame#fixturePlate{border-image: url(pictures:fixturePlate.png);}"));
    logo->setGeometry(40, 35, 20, 20);
    logo->show();
    settle();
    QVERIFY(!box->isChecked());
    double tickRatio = -1;
    double plateRatio = -1;
    for (const TextContrast::Text &m : TextContrast::measureMarks(&fixture, {QStringLiteral("fixturePlate.png")})) {
        if (m.widget == box)
            tickRatio = m.ratio;
        if (m.widget == logo)
            plateRatio = m.ratio;
    }
    QVERIFY2(tickRatio > 1 && tickRatio < 1.5, qPrintable(QString::number(tickRatio)));
    QVERIFY2(plateRatio > 1 && plateRatio < 1.6, qPrintable(QString::number(plateRatio)));

    // Stepped sliders on a light page: an orange knob on a light grey
    // groove, faint against both, a black knob on the slider's own
    // groove, which reads on both, and one whose knob is the page's own
    // colour but for one dark pixel at its centre, which reads on neither.
    auto *sliderGround = new QWidget(&fixture);
    sliderGround->setGeometry(10, 150, 380, 110);
    sliderGround->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240);"));
    auto *faintSlider = new sliderCustomWidget(sliderGround);
    faintSlider->setGeometry(0, 10, 140, 40);
    faintSlider->setSliderSize(140, 40);
    faintSlider->setMargin(6);
    faintSlider->setSteps(5);
    faintSlider->setCurrentIndex(2);
    faintSlider->setKnobColor(QColor(255, 143, 31));
    faintSlider->setLineColor(QColor(200, 200, 200));
    faintSlider->setTickColor(QColor(200, 200, 200));
    auto *plainSlider = new sliderCustomWidget(sliderGround);
    plainSlider->setGeometry(200, 10, 140, 40);
    plainSlider->setSliderSize(140, 40);
    plainSlider->setMargin(6);
    plainSlider->setSteps(5);
    plainSlider->setCurrentIndex(2);
    plainSlider->setKnobColor(Qt::black);
    auto *dottedSlider = new DottedKnobSlider(sliderGround);
    dottedSlider->setGeometry(0, 60, 140, 40);
    dottedSlider->setSliderSize(140, 40);
    dottedSlider->setMargin(6);
    dottedSlider->setSteps(5);
    dottedSlider->setCurrentIndex(2);
    dottedSlider->setKnobColor(QColor(240, 240, 240));
    dottedSlider->setLineColor(QColor(200, 200, 200));
    dottedSlider->setTickColor(QColor(200, 200, 200));
    sliderGround->show();
    settle();
    QMap<QString, double> knobRatios;
    for (const TextContrast::Text &k : TextContrast::measureKnobs(&fixture)) {
        QCOMPARE(k.box.size(), QSize(13, 13));
        const QString name = k.widget == faintSlider  ? QStringLiteral("faint ")
                             : k.widget == dottedSlider ? QStringLiteral("dotted ")
                                                        : QStringLiteral("plain ");
        knobRatios.insert(name + k.text, k.ratio);
        qInfo().noquote() << "fixture" << name + markLine(k);
    }
    QCOMPARE(knobRatios.size(), 6);
    const double faintOnPage = knobRatios.value(QStringLiteral("faint knob on the page"));
    const double faintOnGroove = knobRatios.value(QStringLiteral("faint knob on the groove"));
    QVERIFY2(faintOnPage > 1.5 && faintOnPage < 2.2, qPrintable(QString::number(faintOnPage)));
    QVERIFY2(faintOnGroove > 1.1 && faintOnGroove < 1.6, qPrintable(QString::number(faintOnGroove)));
    QVERIFY2(knobRatios.value(QStringLiteral("plain knob on the page")) >= kLeastPicture,
             qPrintable(QString::number(knobRatios.value(QStringLiteral("plain knob on the page")))));
    QVERIFY2(knobRatios.value(QStringLiteral("plain knob on the groove")) >= kLeastPicture,
             qPrintable(QString::number(knobRatios.value(QStringLiteral("plain knob on the groove")))));
    const double dottedOnPage = knobRatios.value(QStringLiteral("dotted knob on the page"));
    const double dottedOnGroove = knobRatios.value(QStringLiteral("dotted knob on the groove"));
    QVERIFY2(dottedOnPage < 1.1, qPrintable(QString::number(dottedOnPage)));
    QVERIFY2(dottedOnGroove < kLeastPicture, qPrintable(QString::number(dottedOnGroove)));
}

void tst_Contrast::showMainPage(const char *button)
{
    if (auto *b = page()->findChild<QAbstractButton *>(QLatin1String(button))) {
        b->click();
        settle();
    }
}

QStringList tst_Contrast::measureWithLists(const QString &view, QWidget *dialog)
{
    QStringList lines = unreadable(dialog ? TextContrast::measure(dialog) : TextContrast::measure(), view);
    lines += faintPictures(dialog ? TextContrast::measurePictures(dialog) : TextContrast::measurePictures(), view);
    const QVector<TextContrast::Text> marks =
        dialog ? TextContrast::measureMarks(dialog, kPlates) : TextContrast::measureMarks(kPlates);
    for (const TextContrast::Text &m : marks) {
        const QString told = markLine(m);
        if (!m_toldMarks.contains(told)) {
            m_toldMarks.insert(told);
            qInfo().noquote() << "mark in" << kThemes[m_theme] << QStringLiteral("(%1):").arg(view) << told;
        }
    }
    lines += faintMarks(marks, view, QStringLiteral("mark"));
    lines += measureKnobs(view, dialog);
    withEachListOpened(
        openableComboBoxes(dialog), [](bool opened) { settle(opened ? 150 : 60); },
        [&lines, &view](QComboBox *combo, QWidget *list) {
            // The row under the pointer is shown picked: measure one unpicked row too.
            lines += unreadable(TextContrast::measure(list), view + QStringLiteral(", list of ") + combo->objectName());
        });
    return lines;
}

QStringList tst_Contrast::measureKnobs(const QString &view, QWidget *dialog)
{
    const QVector<TextContrast::Text> knobs =
        dialog ? TextContrast::measureKnobs(dialog) : TextContrast::measureKnobs();
    for (const TextContrast::Text &k : knobs) {
        m_measuredKnobs.insert(k.widget);
        const QString told = markLine(k);
        if (!m_toldMarks.contains(told)) {
            m_toldMarks.insert(told);
            qInfo().noquote() << "knob in" << kThemes[m_theme] << QStringLiteral("(%1):").arg(view) << told;
        }
    }
    return faintMarks(knobs, view, QStringLiteral("slider"));
}

QStringList tst_Contrast::measureOverBackdrops(const QString &view, QWidget *popup, QWidget *dialog)
{
    auto *keyboardView = page()->findChild<hidDeviceJoinFrame *>();
    QWidget *titleBar = window()->findChild<QWidget *>(QStringLiteral("frame_Title"));
    QVector<QPair<QString, QColor>> backdrops = {
        {QStringLiteral("over the keyboard picture"),
         keyboardView ? TextContrast::groundOf(keyboardView->canvas()) : QColor()},
        {QStringLiteral("over the title bar"), TextContrast::groundOf(titleBar)}};
    if (dialog)
        backdrops.append({QStringLiteral("over its dialog"), TextContrast::groundOf(dialog)});
    QStringList lines;
    const qreal opacity = popup->windowOpacity();
    for (const auto &backdrop : backdrops) {
        const QString seen =
            QStringLiteral("%1 at opacity %2 %3 (%4)").arg(view).arg(opacity).arg(backdrop.first, backdrop.second.name());
        if (!backdrop.second.isValid()) {
            lines << seen + QStringLiteral(": the backdrop is not shown");
            continue;
        }
        // Told once for each widget of the same colours (the keys of a
        // soft keyboard are many).
        QSet<QString> told;
        for (const TextContrast::Text &t : TextContrast::measure(popup)) {
            const TextContrast::Text over = TextContrast::overBackdrop(t, opacity, backdrop.second);
            const QString colours = over.where + over.ink.name() + over.ground.name();
            if (!told.contains(colours)) {
                told.insert(colours);
                qInfo().noquote() << "popup text in" << kThemes[m_theme] << QStringLiteral("(%1):").arg(seen)
                                  << line(over);
            }
            lines += unreadable({over}, seen);
        }
    }
    return lines;
}

QStringList tst_Contrast::measureHoverPopups(const QString &view, const QStringList &buttons,
                                             const std::function<QWidget *()> &popupOf)
{
    QStringList lines;
    for (const QString &name : buttons) {
        auto *button = page()->findChild<QWidget *>(name);
        if (!button) {
            lines << QStringLiteral("%1: there is no %2").arg(view, name);
            continue;
        }
        if (!button->isVisible()) {
            qInfo().noquote() << view << name << "is not shown: its popup is not measured";
            continue;
        }
        lines += measureHoverPopup(view, button, popupOf);
    }
    return lines;
}

QStringList tst_Contrast::measureHoverPopup(const QString &view, QWidget *button,
                                            const std::function<QWidget *()> &popupOf, QWidget *dialog)
{
    QStringList lines;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    settle();
    QWidget *popup = popupOf();
    if (popup && popup->isVisible())
        lines += measureOverBackdrops(view + QStringLiteral(", popup of ") + button->objectName(), popup, dialog);
    else
        lines << QStringLiteral("%1: the popup of %2 did not open").arg(view, button->objectName());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    settle();
    return lines;
}

DKeyFunctionPage *tst_Contrast::showKeyPage(const char *button, int pageId)
{
    showMainPage("toolButton_CustomKey");
    keyboardButCustom *key = DDataManager::getInstance()->keyButtonMap().value(kKeyA, nullptr);
    auto *host = page()->findChild<DCustomKeysPage *>();
    auto *pageButton = host ? host->findChild<QAbstractButton *>(QLatin1String(button)) : nullptr;
    if (!key || !pageButton)
        return nullptr;
    key->click();
    settle();
    pageButton->click();
    settle();
    DKeyFunctionPage *shown = host->functionPage(pageId);
    return shown && shown->isVisible() ? shown : nullptr;
}

void tst_Contrast::everyViewInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("view");
    const QStringList views = {QStringLiteral("key assignment"), QStringLiteral("key pages"),
                               QStringLiteral("key hover card"), QStringLiteral("key hover card of Fn"),
                               QStringLiteral("lighting"),
                               QStringLiteral("custom schemes"), QStringLiteral("trigger"),
                               QStringLiteral("performance"), QStringLiteral("profile menu"),
                               QStringLiteral("settings"), QStringLiteral("macro editor"),
                               QStringLiteral("advanced-key editor"), QStringLiteral("firmware window"),
                               QStringLiteral("key capture pop-up"), QStringLiteral("gamepad control tip"),
                               QStringLiteral("advanced-key explanations"), QStringLiteral("macro item menu"),
                               QStringLiteral("macro editor notice"), QStringLiteral("advanced-key editor notice")};
    int row = 0;
    for (int theme = 0; theme < 5; ++theme) {
        for (const QString &view : views)
            if (TestParts::takesRow(row++))
                QTest::addRow("%s, %s", kThemes[theme], qPrintable(view)) << theme << view;
    }
}

void tst_Contrast::everyViewInEveryTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, view);
    DDataManager *data = DDataManager::getInstance();
    if (m_theme != theme) {
        m_theme = theme;
        m_toldMarks.clear();
        data->loadThemeConfig(theme);
        window()->onChangAppTheme(theme);
        settle();
    }

    QStringList lines;
    m_measuredKnobs.clear();
    if (view == QLatin1String("key assignment")) {
        showMainPage("toolButton_CustomKey");
        lines = measureWithLists(view);
    } else if (view == QLatin1String("key pages") || view.startsWith(QLatin1String("key hover card"))) {
        showMainPage("toolButton_CustomKey");
        keyboardButCustom *key = data->keyButtonMap().value(kKeyA, nullptr);
        QVERIFY(key);
        key->click();
        settle();
        if (view.startsWith(QLatin1String("key hover card"))) {
            // The Fn key's card shows its name and detail highlighted.
            const bool fn = view.endsWith(QLatin1String("Fn"));
            keyboardButCustom *hovered = fn ? data->keyButtonMap().value(kKeyFn, nullptr) : key;
            QVERIFY(hovered);
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(hovered, &enter);
            settle();
            lines = measureWithLists(view);
            bool titleMeasured = false;
            for (const TextContrast::Text &t : TextContrast::measure()) {
                if (!onHoverCard(t.widget))
                    continue;
                titleMeasured = titleMeasured || t.text == hovered->keyCaption();
                qInfo().noquote() << "card text in" << kThemes[m_theme] << QStringLiteral("(%1):").arg(view) << line(t);
            }
            QWidget *card = hoverCardWindow();
            QVERIFY2(card, "the hover card did not open");
            lines += measureOverBackdrops(view, card);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(hovered, &leave);
            QVERIFY2(titleMeasured, "the hover card's title was not measured");
        } else {
            auto *host = page()->findChild<DCustomKeysPage *>();
            QVERIFY(host);
            const QList<QToolButton *> buttons =
                host->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^toolButton_")));
            for (QToolButton *button : buttons) {
                if (!button->isVisible() || !button->isEnabled() || !button->isCheckable())
                    continue;
                button->click();
                settle();
                lines += measureWithLists(view + QLatin1Char(' ') + button->objectName());
            }
        }
    } else if (view == QLatin1String("lighting") || view == QLatin1String("custom schemes")) {
        showMainPage("toolButton_LightConfig");
        if (view == QLatin1String("custom schemes")) {
            auto *custom = page()->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"));
            QVERIFY(custom);
            custom->click();
            settle(300);
        }
        lines = measureWithLists(view);
        if (view == QLatin1String("lighting")) {
            // The static light shows no speed; a breathing one does.
            auto *lighting = page()->findChild<DLightsConfigPage *>();
            QVERIFY(lighting);
            auto *breath = lighting->findChild<QAbstractButton *>(QStringLiteral("toolButton_Breath"));
            auto *still = lighting->findChild<QAbstractButton *>(QStringLiteral("toolButton_Static"));
            QVERIFY(breath && still);
            breath->click();
            settle(300);
            lines += measureWithLists(view + QStringLiteral(", breathing"));
            still->click();
            settle(300);
            // The explanation of the keyboard/ambient switch.
            lines += measureHoverPopups(view, {QStringLiteral("toolButton_LightSelectTypeChanged")},
                                        [lighting]() -> QWidget * { return lighting->modeTipPopup(); });
            QVERIFY2(m_measuredKnobs.contains(lighting->brightnessSlider()), "the brightness knob was not measured");
            QVERIFY2(m_measuredKnobs.contains(lighting->speedSlider()), "the speed knob was not measured");
        }
    } else if (view == QLatin1String("trigger")) {
        showMainPage("toolButton_TriggerSetting");
        lines = measureWithLists(view);
        auto *trigger = page()->findChild<DTriggerSettingPage *>();
        QVERIFY(trigger);
        // The explanation cards and the press and release explanations.
        lines += measureHoverPopups(view,
                                    {QStringLiteral("toolButton_Explain"), QStringLiteral("toolButton_QuickTriggerExplain"),
                                     QStringLiteral("toolButton_MagneticKeyExplain"), QStringLiteral("toolButton_Explain_2"),
                                     QStringLiteral("toolButton_LeftIco"), QStringLiteral("toolButton_RightIco")},
                                    [trigger]() -> QWidget * { return trigger->popup(); });
        // The page's stepped sliders (anti-shake, rate of return) stand in
        // frames it keeps hidden for now: their knobs are measured with
        // those frames shown for the while, scrolled into view.
        const QList<sliderCustomWidget *> sliders = {trigger->antiShakeSlider(), trigger->rateSlider()};
        QList<QWidget *> revealed;
        QHash<QStackedWidget *, QWidget *> stackPages;
        for (sliderCustomWidget *slider : sliders) {
            for (QWidget *w = slider; w && w != trigger; w = w->parentWidget()) {
                if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget())) {
                    if (!stackPages.contains(stack))
                        stackPages.insert(stack, stack->currentWidget());
                    stack->setCurrentWidget(w);
                } else if (w->isHidden()) {
                    w->show();
                    revealed << w;
                }
            }
        }
        settle();
        for (sliderCustomWidget *slider : sliders) {
            for (QWidget *w = slider; w; w = w->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(w)) {
                    area->ensureWidgetVisible(slider);
                    settle();
                    break;
                }
            }
            lines += measureKnobs(view + QStringLiteral(", hidden sliders shown"));
        }
        for (QWidget *w : qAsConst(revealed))
            w->hide();
        for (auto it = stackPages.cbegin(); it != stackPages.cend(); ++it)
            it.key()->setCurrentWidget(it.value());
        settle();
        for (sliderCustomWidget *slider : sliders) {
            QVERIFY2(m_measuredKnobs.contains(slider),
                     qPrintable(slider->objectName() + QStringLiteral(": the knob was not measured")));
        }
    } else if (view == QLatin1String("performance")) {
        showMainPage("toolButton_Performance");
        lines = measureWithLists(view);
    } else if (view == QLatin1String("profile menu")) {
        showMainPage("toolButton_CustomKey");
        auto *operate = page()->findChild<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate"));
        QVERIFY(operate);
        operate->click();
        settle();
        lines = measureWithLists(view);
        QWidget *menu = nullptr;
        for (DProfileMenuToolWidget *entries : page()->findChildren<DProfileMenuToolWidget *>()) {
            if (entries->isVisible())
                menu = entries->window();
        }
        QVERIFY2(menu, "the profile menu did not open");
        lines += measureOverBackdrops(view, menu);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible())
                top->hide();
        }
        settle();
    } else if (view == QLatin1String("key capture pop-up")) {
        auto *remap =
            qobject_cast<DTargetKeyPage *>(showKeyPage("toolButton_RemapKey", CustomKeysPageTable::RemapKeyPage));
        QVERIFY2(remap, "the remap page is not shown");
        // A press on the field opens the pop-up.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(remap->findChild<QLineEdit *>(), &focusIn);
        settle();
        QWidget *popup = remap->popup();
        QVERIFY2(popup->isVisible(), "the key capture pop-up did not open");
        lines = measureWithLists(view, popup);
        const QString title = QObject::tr("Virtual Keyboard");
        bool titleMeasured = false;
        for (const TextContrast::Text &t : TextContrast::measure(popup)) {
            if (t.text == title) {
                titleMeasured = true;
                qInfo().noquote() << "pop-up title in" << kThemes[m_theme] << QStringLiteral("(%1):").arg(view)
                                  << line(t);
            }
        }
        lines += measureOverBackdrops(view, popup);
        remap->closePopup();
        settle();
        QVERIFY2(titleMeasured, "the pop-up's title was not measured");
    } else if (view == QLatin1String("gamepad control tip")) {
        auto *gamepad =
            qobject_cast<DGamePadView *>(showKeyPage("toolButton_GamePad", CustomKeysPageTable::GamePadPage));
        QVERIFY2(gamepad, "the gamepad page is not shown");
        // Both sets of controls name theirs in the same popup: one of the
        // set shown.
        QAbstractButton *control = gamepad->xbox360Button(0);
        if (!control || !control->isVisible())
            control = gamepad->classicalButton(0);
        QVERIFY2(control && control->isVisible(), "no gamepad control is shown");
        lines = measureHoverPopup(view, control, [gamepad]() -> QWidget * { return gamepad->hoverPopup(); });
    } else {
        QWidget *dialog = nullptr;
        if (view == QLatin1String("settings")) {
            window()->findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"))->click();
            dialog = shownDialog<DSettingsDia>(window());
        } else if (view.startsWith(QLatin1String("macro "))) {
            page()->findChild<QAbstractButton *>(QStringLiteral("toolButton_MacroDialog"))->click();
            dialog = shownDialog<DMacroPage>(window());
        } else if (view.startsWith(QLatin1String("advanced-key "))) {
            page()->findChild<QAbstractButton *>(QStringLiteral("toolButton_SeniorKey"))->click();
            dialog = shownDialog<DSeniorKeysPage>(window());
        } else if (view == QLatin1String("firmware window")) {
            window()->onUpdateFirmwareWindowOpen();
            dialog = shownDialog<DUpdateFirmwareDia>(window());
        }
        QVERIFY2(dialog, "the dialog did not open");
        settle(300);
        if (view == QLatin1String("advanced-key explanations")) {
            auto *editor = qobject_cast<DSeniorKeysPage *>(dialog);
            for (const char *name : {"toolButton_ExplainInfo", "toolButton_ExplainInfo02"}) {
                auto *button = editor->findChild<QWidget *>(QLatin1String(name));
                if (button && button->isVisible())
                    lines += measureHoverPopup(
                        view, button, [editor]() -> QWidget * { return editor->explainPopup(); }, dialog->window());
                else
                    lines << QStringLiteral("%1: %2 is not shown").arg(view, QLatin1String(name));
            }
        } else if (view == QLatin1String("macro item menu")) {
            auto *macros = qobject_cast<DMacroPage *>(dialog);
            // A fresh home lists no macro: one is added, and kept for the
            // later rows.
            if (macros->macroRows().isEmpty()) {
                macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Add"))->click();
                settle();
            }
            DMacroListItem *item = macros->macroRows().value(0);
            if (auto *operate =
                    item ? item->findChild<QAbstractButton *>(QStringLiteral("pushButton_MacroOperate")) : nullptr) {
                operate->click();
                settle();
            }
            QWidget *menu = item ? item->menuPopup() : nullptr;
            if (menu && menu->isVisible()) {
                lines = measureOverBackdrops(view, menu, dialog->window());
                menu->hide();
            } else {
                lines << QStringLiteral("%1: the menu of a listed macro did not open").arg(view);
            }
        } else if (view.endsWith(QLatin1String(" notice"))) {
            // A new macro or advanced key: the editor tells it in its notice.
            const bool macros = view.startsWith(QLatin1String("macro "));
            const QString expected = macros ? QStringLiteral("Add macro successful")
                                            : QStringLiteral("Create senior keys successful");
            auto *add = dialog->findChild<QAbstractButton *>(macros ? QStringLiteral("pushButton_Add")
                                                                     : QStringLiteral("pushButton_NewCreate"));
            QVERIFY(add);
            add->click();
            settle();
            auto *notice = dialog->findChild<CbNotice *>();
            QVERIFY2(notice && notice->isVisible(), "the editor's notice did not show");
            QCOMPARE(notice->text(), expected);
            bool measured = false;
            for (const TextContrast::Text &t : TextContrast::measure(dialog->window())) {
                if (t.widget != notice)
                    continue;
                measured = true;
                qInfo().noquote() << "notice in" << kThemes[m_theme] << QStringLiteral("(%1):").arg(view) << line(t);
                lines += unreadable({t}, view);
            }
            QVERIFY2(measured, "the notice's text was not measured");
        } else {
            lines = measureWithLists(view, dialog->window());
        }
        if (view == QLatin1String("settings")) {
            if (auto *about = dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))) {
                about->click();
                settle();
                lines += measureWithLists(view + QStringLiteral(": about"), dialog->window());
            }
        }
        delete dialog;
        settle();
    }

    lines.removeDuplicates();
    for (const QString &l : qAsConst(lines))
        qInfo().noquote() << "too faint:" << l;
    if (lines.size() > kListed)
        lines = lines.mid(0, kListed) << QStringLiteral("... and more (see the log above)");
    QVERIFY2(lines.isEmpty(), qPrintable(QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    TempHome home;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumtar-test"));
    tst_Contrast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
