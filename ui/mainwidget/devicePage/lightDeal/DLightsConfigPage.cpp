// The lighting page's construction, capabilities, loading and display.
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "core/DDataManager.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/LightModeTable.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CustomButton.h"
#include "widgets/DToolTipExplain.h"
#include "widgets/LanguageChangeHook.h"
#include "widgets/LayoutRows.h"
#include "widgets/ThemeColorText.h"
#include "widgets/sliderCustomWidget.h"

#include "sdk/include/LumtarHid.h"
#include "sdk/include/LumtarXml.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QTimer>

#include <cstring>

namespace {

// The 20 palette colours, label_Color01 first.
const char *const kPalette[] = {
    "255,0,0",   "255,85,0",  "255,170,0", "255,255,0", "170,255,170", "85,255,85",  "0,255,0",
    "0,255,85",  "0,255,170", "0,255,255", "0,170,255", "0,85,255",    "0,0,255",    "85,0,255",
    "170,0,255", "255,0,255", "255,85,255", "255,170,255", "0,0,0",    "255,255,255",
};
// kPaletteCount must match the entries of kPalette and the form's labels label_Color01 to
// label_Color20. setPaletteColors reads kPalette[i] for each index below it, and both
// setPaletteColors and onInstallEventFilterOpen use the label found for each index without a null
// check.
constexpr int kPaletteCount = 20;
// Colours nearer to each other than this (as r, g, b distance) hardly tell
// apart on screen.
constexpr int kFaintSwatchDistance = 48;

// The picture name of a mode button: its object name without "toolButton_".
QString iconName(const char *buttonName)
{
    // Cuts off as many characters as "toolButton_" has (11), without checking that the name starts
    // with it. For example, "toolButton_Static" gives "Static".
    return QString::fromLatin1(buttonName).mid(int(std::strlen("toolButton_")));
}

QString keyboardIconPath(const char *buttonName)
{
    // The name from iconName goes between the folder and the "Def.png" ending. For example,
    // "toolButton_Static" gives "pictures:deviceLed/keyboard/StaticDef.png".
    return QStringLiteral("pictures:deviceLed/keyboard/%1Def.png").arg(iconName(buttonName));
}

// mid(4) drops the four characters after the prefix, and the pattern adds "side" in front again,
// so a side button's name must carry those four characters or the path is cut in the wrong place.
QString sideIconPath(const char *buttonName)
{
    // "toolButton_SideStatic" -> "sideStatic"
    return QStringLiteral("pictures:deviceLed/side/side%1Def.png").arg(iconName(buttonName).mid(4));
}

} // namespace

// Builds the form, then the colour wheel, the brightness and speed sliders, and the groups for
// modes, colour choice and direction. Static, SideStatic, the top colour and Left start checked.
// The palette labels and the switch button get this page as event filter only 500 ms later,
// through onInstallEventFilterOpen.
DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLightsConfigPage)
{
    ui->setupUi(this);
    m_customListLayout = ui->verticalLayout_39;
    // This first run styles the swatches' hover edge with m_highlightColorText's starting value.
    // updateAppTheme sets that member and then calls setPaletteColors again.
    setPaletteColors();
    setTexts();
    // Also without a keyboard, when the main window does not reach this page.
    LanguageChangeHook::install(this, [this] { updateAllUI(); });

    // Six direction buttons are visible. CW and UnCW stay hidden but still join the direction
    // group below, so a record with one of their ids checks a button that cannot be seen.
    ui->pushButton_Left->show();
    ui->pushButton_Right->show();
    ui->pushButton_Up->show();
    ui->pushButton_Down->show();
    ui->pushButton_Gather->show();
    ui->pushButton_Dispersion->show();
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    m_colorWheel = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_colorWheel);
    // The holder is never narrower than the wheel, or a tight row cuts it.
    ui->frame_Color->setMinimumSize(ui->frame_Color->minimumSize().expandedTo(m_colorWheel->size()));
    connect(m_colorWheel, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorWheel, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_colorWheel, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);

    // The theme is copied once, and makeSlider captures it by reference, so both sliders get the
    // same colours.
    const ThemeColor theme = DDataManager::getInstance()->themeColor();
    // Each slider is 140x40 with margin 6 and starts with 5 steps until setSliderSteps sets the
    // counts from the support info. position is the starting index.
    const auto makeSlider = [&](QFrame *holder, int position) {
        auto *slider = new sliderCustomWidget(holder);
        holder->layout()->addWidget(slider);
        slider->setSliderSize(140, 40);
        slider->setMargin(6);
        slider->setSteps(5);
        slider->setCurrentIndex(position);
        slider->setKnobColor(themeRgb(theme.DeviceSliderEllipseColor));
        slider->setLineColor(themeRgb(theme.DeviceSliderHorizontalVerticalColor, 255));
        slider->setTickColor(themeRgb(theme.DeviceSliderHorizontalVerticalColor, 255));
        return slider;
    };
    // Brightness starts at index 2 and speed at index 3. loadColorInfo later sets both from the
    // profile record.
    m_brightnessSlider = makeSlider(ui->frame_SliderBrightness, 2);
    m_brightnessSlider->setObjectName(QStringLiteral("slider_Brightness"));
    m_speedSlider = makeSlider(ui->frame_SliderSpeed, 3);
    m_speedSlider->setObjectName(QStringLiteral("slider_Speed"));
    connect(m_brightnessSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    connect(m_speedSlider, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);

    // A button's id in this group is the table's buttonId, the same value keyboardButtonForCode
    // returns for a mode code. This is how a code read from the profile finds its button through
    // button(id). The DPI button joins under DpiButtonId.
    m_keyboardModeGroup = new QButtonGroup(this);
    m_keyboardModeGroup->addButton(ui->toolButton_MouseDPI, LightModeTable::DpiButtonId);
    for (const LightModeTable::Mode &m : LightModeTable::keyboardModes())
        m_keyboardModeGroup->addButton(findChild<QAbstractButton *>(QLatin1String(m.buttonName)), m.buttonId);
    m_sideModeGroup = new QButtonGroup(this);
    for (const LightModeTable::Mode &m : LightModeTable::sideModes())
        m_sideModeGroup->addButton(findChild<QAbstractButton *>(QLatin1String(m.buttonName)), m.buttonId);
    // idClicked fires on clicks only and passes the button id. setChecked calls made in code reach
    // the handlers only when the code also calls them directly, as reloadLightConfig does.
    connect(m_keyboardModeGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_KB_LightMode);
    connect(m_sideModeGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    ui->toolButton_Static->setChecked(true);
    ui->toolButton_SideStatic->setChecked(true);
    // Each call fills one set of mode buttons. A value equal to LUMTAR_LIGHT_KIND_KEYBOARD does
    // the keyboard modes; any other value does the side modes.
    setModeButtonIcons(0);
    setModeButtonIcons(1);

    // Id 0 is the top colour and id 1 the bottom colour; onCurIndexChanged_LightTopOrBottomColor
    // receives them. loadColorInfo checks the top one again on every load.
    m_colorChoiceGroup = new QButtonGroup(this);
    m_colorChoiceGroup->addButton(ui->pushButton_TopColor, 0);
    m_colorChoiceGroup->addButton(ui->pushButton_BottomColor, 1);
    ui->pushButton_TopColor->setChecked(true);
    connect(m_colorChoiceGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);

    // The ids are the LightDirection values. loadColorInfo checks the button whose id equals the
    // record's direction, so these ids must be the numbers stored in the profile.
    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->addButton(ui->pushButton_Right, LightDirection_Right);
    m_directionGroup->addButton(ui->pushButton_Left, LightDirection_Left);
    m_directionGroup->addButton(ui->pushButton_Up, LightDirection_Up);
    m_directionGroup->addButton(ui->pushButton_Down, LightDirection_Down);
    m_directionGroup->addButton(ui->pushButton_Dispersion, LightDirection_Dispersion);
    m_directionGroup->addButton(ui->pushButton_Gather, LightDirection_Gather);
    m_directionGroup->addButton(ui->pushButton_CW, LightDirection_CW);
    m_directionGroup->addButton(ui->pushButton_UnCW, LightDirection_UnCW);
    ui->pushButton_Left->setChecked(true);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LedDirection);

    // The timer uses this page as its context, so the call is dropped if the page is destroyed
    // first.
    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

DLightsConfigPage::~DLightsConfigPage()
{
    // The popup has no parent: it goes with the page.
    delete m_modeTipPopup;
    // Deletes only the generated form struct; the form's widgets are children of the page and are
    // deleted with it.
    delete ui;
}

// Runs in the constructor and again in updateAllUI after retranslateUi, which would otherwise
// restore the form's own texts. label_LightMode is reset to "Static" here; updateAllUI then writes
// the current mode's caption over it.
void DLightsConfigPage::setTexts()
{
    ui->label_LightMode->setText(QObject::tr("Static"));
    ui->label->setText(QObject::tr("Type:"));
    ui->label_24->setText(QObject::tr("Brightness:"));
    ui->label_25->setText(QObject::tr("Speed:"));
    ui->label_26->setText(QObject::tr("Direction:"));
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));
}

// ---- set by the device page ---------------------------------------------------------

void DLightsConfigPage::setCurrentProfileIndex(int index)
{
    // profileText turns this index into decimal text, for example 2 into "2". That text is the
    // profile key passed to every XML call on this page.
    m_profileIndex = index;
}

void DLightsConfigPage::setXmlProfilePath(const char *path)
{
    // A null path counts as empty and stores an empty path. A path as long as the buffer, or
    // longer, has no room for the terminator and is refused. For example, a 260-byte buffer takes
    // at most 259 characters.
    const size_t length = path ? std::strlen(path) : 0;
    if (length >= sizeof m_profilePath) {
        // Cut, it would name another file: keep the one we have.
        qDebug() << "Lighting page: profile path of" << length << "bytes refused:" << path;
        return;
    }
    lumtarCopyField(m_profilePath, path ? path : "");
}

void DLightsConfigPage::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
}

MainHidInterFace *DLightsConfigPage::hidInterface() const
{
    return m_hidInterface;
}

void DLightsConfigPage::uncheckAll(QButtonGroup *group)
{
    // An exclusive group does not let its checked button be unchecked. Exclusivity is therefore
    // turned off while clearing and then restored to its earlier value, so a non-exclusive group
    // stays non-exclusive.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(exclusive);
}

QByteArray DLightsConfigPage::profileText() const
{
    return QByteArray::number(m_profileIndex);
}

// Hides every mode button, the DPI button included, then shows only the buttons for the codes the
// offered lists return. A code whose button id is not in the group gets a null from button() and
// is skipped. Both support records are kept for setSliderSteps.
void DLightsConfigPage::setLightSupportInfo(LightSupportInfo keyboard, LightSupportInfo side)
{
    m_keyboardSupport = keyboard;
    m_sideSupport = side;
    for (QAbstractButton *button : m_keyboardModeGroup->buttons())
        button->hide();
    for (int code : LightModeTable::offeredKeyboardModes(keyboard.modeCodes)) {
        if (QAbstractButton *button = m_keyboardModeGroup->button(LightModeTable::keyboardButtonForCode(code)))
            button->show();
    }
    for (QAbstractButton *button : m_sideModeGroup->buttons())
        button->hide();
    for (int code : LightModeTable::offeredSideModes(side.modeCodes)) {
        if (QAbstractButton *button = m_sideModeGroup->button(LightModeTable::sideButtonForCode(code)))
            button->show();
    }
    // With no side modes at all, the side frame is hidden.
    ui->frame_B->setVisible(!side.modeCodes.empty());
}

void DLightsConfigPage::setSliderSteps(const LightSupportInfo &support)
{
    // A count of 0 is not known yet: the steps stay.
    m_speedSlider->setSteps(support.speedLevels);
    m_brightnessSlider->setSteps(support.brightnessLevels);
}

// ---- loading ------------------------------------------------------------------------

void DLightsConfigPage::reloadLightConfig()
{
    // A press whose release never came (page hidden, keyboard gone) must not
    // hold back every later edit.
    m_wheelPressed = false;
    // Every key of the keyboard view shows its light colour again; null entries are skipped.
    for (keyboardButCustom *key : DDataManager::getInstance()->keyButtonList()) {
        if (key)
            key->setLightColorShow(true);
    }
    // updateAllUI reads this flag to choose keyboard or side icons and captions.
    m_keyboardPageShown = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    setSliderSteps(m_keyboardSupport);
    ui->frame_D->hide();
    // Cleared before the profile is read, so a stored mode that has no button leaves no mode
    // button checked.
    uncheckAll(m_keyboardModeGroup);

    m_keyboardModeCode = CLumtarXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, profileText().constData(),
                                                                           LUMTAR_LIGHT_KIND_KEYBOARD);
    // A negative id means the code has no button, and the DPI button is excluded as well.
    // m_keyboardModeCode still keeps the code read from the profile.
    const int id = LightModeTable::keyboardButtonForCode(m_keyboardModeCode);
    if (id < 0 || id == LightModeTable::DpiButtonId)
        return; // a mode without a button: nothing is selected or sent
    // The handler is called directly because setChecked does not emit idClicked. The button is
    // checked afterwards.
    onCurIndexChanged_KB_LightMode(id);
    if (QAbstractButton *button = m_keyboardModeGroup->button(id))
        button->setChecked(true);
}

void DLightsConfigPage::loadColorInfo(int kind, bool storeMode)
{
    // The mode code of the kind (keyboard or side) picks which colour record of the profile is
    // read.
    const int mode = kind == LUMTAR_LIGHT_KIND_KEYBOARD ? m_keyboardModeCode : m_sideModeCode;
    const QByteArray profile = profileText();
    colorInfoData record{};
    if (CLumtarXML_SelectProfileColorDataInfo(m_profilePath, profile.constData(), kind, mode, &record)) {
        m_currentColorInfo = record;
    } else {
        // With no stored record, the table's default for this kind and mode is written into the
        // profile and used, so the next load finds it.
        record = LightModeTable::defaultRecord(kind, mode);
        CLumtarXML_AddProFileLightInfoItem(m_profilePath, profile.constData(), record);
        m_currentColorInfo = record;
    }
    const colorInfoData &r = m_currentColorInfo;
    m_topColor[0] = r.red1;
    m_topColor[1] = r.green1;
    m_topColor[2] = r.blue1;
    m_bottomColor[0] = r.red2;
    m_bottomColor[1] = r.green2;
    m_bottomColor[2] = r.blue2;
    ui->checkBox_FullColorMode->setChecked(r.fullColor == 1);
    m_colorWheel->resetRotateValue();

    m_editRed = r.red1;
    m_editGreen = r.green1;
    m_editBlue = r.blue1;
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B}) {
        // Blocks the edit's signals while the loaded value is written, so filling the three fields
        // fires none of their handlers.
        const QSignalBlocker blocker(edit);
        edit->setText(QString::number(edit == ui->lineEdit_R ? m_editRed
                                      : edit == ui->lineEdit_G ? m_editGreen
                                                               : m_editBlue));
    }
    // The preview and the edits show the top colour, matching the top swatch checked below.
    setColorShowStyle(m_editRed, m_editGreen, m_editBlue);
    setSwatchStyle(ui->pushButton_TopColor, r.red1, r.green1, r.blue1);
    setSwatchStyle(ui->pushButton_BottomColor, r.red2, r.green2, r.blue2);
    ui->pushButton_TopColor->setChecked(true);

    uncheckAll(m_directionGroup);
    // A direction with no button in the group leaves every direction unchecked.
    if (QAbstractButton *button = m_directionGroup->button(r.direction))
        button->setChecked(true);
    // The record stores levels counting from 1, and the sliders count from 0. For example, speed 3
    // becomes index 2.
    m_speedSlider->setCurrentIndex(r.speed - 1);
    m_brightnessSlider->setCurrentIndex(r.brightness - 1);

    if (storeMode)
        CLumtarXML_ModifyProFileMouseLightUsingIndex(m_profilePath, profile.constData(), kind, mode);
    showCurrentModeButton(kind);
}

// ---- reports from the keyboard ------------------------------------------------------

void DLightsConfigPage::showLightTypeFromDevice(int hidType, int ledType)
{
    Q_UNUSED(ledType);
    // The flag is false for a keyboard report and true for any other kind. The switch handler
    // called next starts from that value.
    m_keyboardPageShown = hidType != LUMTAR_LIGHT_KIND_KEYBOARD;
    ui->frame_D->hide();
    on_toolButton_LightSelectTypeChanged_clicked();
    // The first argument is -1 after a light-type report and -2 after a custom-light report
    // (below), so receivers can tell the two apart.
    emit sigLightConfigHaveChanged(-1, m_currentColorInfo);
}

void DLightsConfigPage::showCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType);
    Q_UNUSED(ledType);
    m_currentFlagIndex = usingCustomIndex;
    ui->frame_D->show();
    // False only for this one call, and set back right after, so the mode handler sees false only
    // when the custom mode comes from a device report with its index already stored.
    m_resetUsingIndexOnCustom = false;
    onCurIndexChanged_KB_LightMode(LightModeTable::keyboardButtonForCode(LightMode_Custom));
    m_resetUsingIndexOnCustom = true;
    emit sigLightConfigHaveChanged(-2, m_currentColorInfo);
}

void DLightsConfigPage::sendSideLightConfig(colorInfoData data)
{
    writeSideLightConfig(data);
}

// ---- colour entry helpers -------------------------------------------------------------

void DLightsConfigPage::applyPaletteColor(const QString &rgbText)
{
    m_colorWheel->resetRotateValue();
    // A part that is missing or not a number becomes 0. For example, "255,85" gives (255, 85, 0).
    const QStringList parts = rgbText.split(QLatin1Char(','));
    const int r = parts.value(0).toInt();
    const int g = parts.value(1).toInt();
    const int b = parts.value(2).toInt();
    m_colorFromEdits = false;
    onColorItemSelcSignal(QColor(r, g, b, 255));
}

void DLightsConfigPage::applyRedComponent(int value)
{
    // The new red is combined with the current green and blue edit texts; a text that is not a
    // number counts as 0.
    m_colorFromEdits = true;
    onColorItemSelcSignal(QColor(value, ui->lineEdit_G->text().toInt(), ui->lineEdit_B->text().toInt(), 255));
}

void DLightsConfigPage::applyGreenComponent(int value)
{
    m_colorFromEdits = true;
    onColorItemSelcSignal(QColor(ui->lineEdit_R->text().toInt(), value, ui->lineEdit_B->text().toInt(), 255));
}

void DLightsConfigPage::applyBlueComponent(int value)
{
    m_colorFromEdits = true;
    onColorItemSelcSignal(QColor(ui->lineEdit_R->text().toInt(), ui->lineEdit_G->text().toInt(), value, 255));
}

// Rebuilds m_paletteColors from scratch on every call. Comparing squared distances avoids a square
// root: the limit is 48² = 2304. For example, a swatch differing from the background by (30, 30,
// 20) gives 900 + 900 + 400 = 2200, which is below the limit, so the swatch gets a rim.
void DLightsConfigPage::setPaletteColors()
{
    // A swatch of nearly the page's own colour (magenta on the pink theme,
    // white on the light one) gets a thin rim in the text colour, or it
    // could not be seen.
    const ThemeColor theme = DDataManager::getInstance()->themeColor();
    const QColor background = themeRgb(theme.DeviceRightBgColor, 255);
    m_paletteColors.clear();
    for (int i = 0; i < kPaletteCount; ++i) {
        m_paletteColors << QString::fromLatin1(kPalette[i]);
        const QColor colour = themeRgb(m_paletteColors.last(), 255);
        const int dr = colour.red() - background.red(), dg = colour.green() - background.green(),
                  db = colour.blue() - background.blue();
        const bool faint = dr * dr + dg * dg + db * db < kFaintSwatchDistance * kFaintSwatchDistance;
        const QString rim =
            faint ? QStringLiteral(" border: 1px solid rgb(%1);").arg(theme.TextDefaultColor) : QString();
        // The width is 2, in base 10, padded with '0': index 0 looks up "label_Color01" and index
        // 19 looks up "label_Color20".
        auto *label = findChild<QLabel *>(QStringLiteral("label_Color%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // The placeholders are filled by number: %1 is the swatch colour, %2 the hover edge and %3
        // the rim, which is empty for swatches that are not faint.
        label->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(%1); border-radius: 7px;%3}"
                                            "QLabel:hover{border: 2px solid rgb(%2);}")
                                 .arg(m_paletteColors.last(), m_highlightColorText, rim));
    }
}

void DLightsConfigPage::setColorShowStyle(int r, int g, int b)
{
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel#label_ColorShow{background-color: rgb(%1, %2, %3); border-radius: 4px;}")
            .arg(r)
            .arg(g)
            .arg(b));
}

void DLightsConfigPage::setSwatchStyle(QAbstractButton *swatch, int r, int g, int b)
{
    // The edge uses m_borderColorText normally and m_highlightColorText on hover, press and
    // checked, so the checked top or bottom swatch stands out. updateAppTheme restyles both
    // swatches once those members change.
    swatch->setStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1, %2, %3); border: 2px solid rgb(%4); "
                                         "border-radius: 7px;}"
                                         "QPushButton:hover{border: 2px solid rgb(%5);}"
                                         "QPushButton:pressed{border: 2px solid rgb(%5);}"
                                         "QPushButton:checked{border: 2px solid rgb(%5);}")
                              .arg(r)
                              .arg(g)
                              .arg(b)
                              .arg(m_borderColorText, m_highlightColorText));
}

// ---- captions, icons and the hover tip ----------------------------------------------

void DLightsConfigPage::setModeButtonIcons(int kind)
{
    // Every button of the kind gets its icon and translated name and is unmarked. setModeCaption
    // must run after this, as in updateAllUI, or its mark would be cleared again.
    if (kind == LUMTAR_LIGHT_KIND_KEYBOARD) {
        for (const LightModeTable::Mode &m : LightModeTable::keyboardModes()) {
            if (auto *button = findChild<CustomButton *>(QLatin1String(m.buttonName))) {
                button->setIconAndText(keyboardIconPath(m.buttonName), QObject::tr(m.name));
                button->setSelected(false);
            }
        }
        return;
    }
    for (const LightModeTable::Mode &m : LightModeTable::sideModes()) {
        if (auto *button = findChild<CustomButton *>(QLatin1String(m.buttonName))) {
            button->setIconAndText(sideIconPath(m.buttonName), QObject::tr(m.name));
            button->setSelected(false);
        }
    }
}

void DLightsConfigPage::setModeCaption(int kind, int code)
{
    // The button of the code (Wave for a code without a row) marked selected
    // and its name shown.
    const bool keyboard = kind == LUMTAR_LIGHT_KIND_KEYBOARD;
    const LightModeTable::Mode *m = keyboard ? LightModeTable::keyboardMode(code) : LightModeTable::sideMode(code);
    // The DPI code changes only the caption; no mode button is marked.
    if (keyboard && code == LightModeTable::DpiCode) {
        ui->label_LightMode->setText(LightModeTable::keyboardCaption(code));
        return;
    }
    if (!m)
        m = keyboard ? LightModeTable::keyboardMode(LightModeTable::FallbackCode)
                     : LightModeTable::sideMode(LightModeTable::FallbackCode);
    if (auto *button = findChild<CustomButton *>(QLatin1String(m->buttonName)))
        button->setSelected(true);
    // The caption comes from the original code, even when the marked button belongs to the
    // fallback row.
    ui->label_LightMode->setText(keyboard ? LightModeTable::keyboardCaption(code) : LightModeTable::sideCaption(code));
}

void DLightsConfigPage::updateAllUI()
{
    // retranslateUi restores the form's own texts, setTexts puts this page's labels back, and the
    // mode buttons and caption are then redone for whichever kind is shown.
    ui->retranslateUi(this);
    setTexts();
    if (m_keyboardPageShown) {
        setModeButtonIcons(LUMTAR_LIGHT_KIND_KEYBOARD);
        setModeCaption(LUMTAR_LIGHT_KIND_KEYBOARD, m_keyboardModeCode);
    } else {
        setModeButtonIcons(LUMTAR_LIGHT_KIND_SIDE);
        setModeCaption(LUMTAR_LIGHT_KIND_SIDE, m_sideModeCode);
    }
    if (m_modeTip)
        m_modeTip->setText(QObject::tr("Keyboard/Ambient"));
}

void DLightsConfigPage::showModeTip(int id)
{
    if (id != SwitchTipId)
        return;
    // The popup and its text widget are built on the first hover and kept for later hovers.
    if (!m_modeTipPopup) {
        m_modeTip = new DToolTipExplain;
        m_modeTipPopup = new ArrowWidget(1, nullptr);
        m_modeTipPopup->setWidgetSize(260, 70);
        m_modeTipPopup->setArrowPos(30);
        m_modeTipPopup->setCenterWidget(m_modeTip);
    }
    QWidget *button = ui->toolButton_LightSelectTypeChanged;
    // The anchor is the bottom centre of the button in screen coordinates. For example, a 40x30
    // button at (500, 200) gives the anchor (520, 230); the popup then moves to (520 - 37, 230 -
    // 104) = (483, 126).
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_modeTipPopup->move(anchor - QPoint(37, button->height() + 74));
    m_modeTip->setText(QObject::tr("Keyboard/Ambient"));
    m_modeTipPopup->show();
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        if (name.startsWith(QLatin1String("label_Color"))) {
            // Takes the number after the 11-character "label_Color". For example, "label_Color07"
            // gives 7 and picks m_paletteColors[6]; numbers out of range do nothing.
            const int n = name.mid(11).toInt();
            if (n >= 1 && n <= m_paletteColors.size())
                applyPaletteColor(m_paletteColors.at(n - 1));
        }
    } else if (watched == ui->toolButton_LightSelectTypeChanged) {
        if (event->type() == QEvent::Enter)
            showModeTip(SwitchTipId);
        else if (event->type() == QEvent::Leave && m_modeTipPopup)
            m_modeTipPopup->hide();
    }
    // Every event is passed on to the base class, so the page never swallows a press or a hover.
    return QWidget::eventFilter(watched, event);
}

void DLightsConfigPage::hideEvent(QHideEvent *event)
{
    // The wheel's release may never come once the page is gone.
    m_wheelPressed = false;
    // The tip would otherwise stay on screen, since it has no parent and is not hidden with the
    // page.
    if (m_modeTipPopup)
        m_modeTipPopup->hide();
    QWidget::hideEvent(event);
}

void DLightsConfigPage::onInstallEventFilterOpen()
{
    for (int i = 1; i <= kPaletteCount; ++i)
        findChild<QLabel *>(QStringLiteral("label_Color%1").arg(i, 2, 10, QLatin1Char('0')))->installEventFilter(this);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

void DLightsConfigPage::onScrollSheetSet()
{
    // Applies the scroll-bar sheet that updateAppTheme built, 200 ms after that call.
    ui->widget_4->setStyleSheet(m_scrollBarStyle);
}

// ---- theme ----------------------------------------------------------------------------

void DLightsConfigPage::updateAppTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColor t = data->themeColor();
    // These two colour texts are set first because setPaletteColors and setSwatchStyle, called
    // further down, read them.
    m_borderColorText = t.DeviceBorderColor;
    m_highlightColorText = t.TextCheckedColor;

    const QString family = t.TextFont;
    const auto caption = [&](QLabel *label, int points) {
        label->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1); font: 75 %2pt \"%3\";}")
                                 .arg(t.TextDefaultColor)
                                 .arg(points)
                                 .arg(family));
    };
    // The section headings use 12 pt and the colour and RGB labels use 8 pt, all in the theme's
    // text colour and font family.
    for (QLabel *label : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23})
        caption(label, 12);
    for (QLabel *label : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B})
        caption(label, 8);
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("QLabel#label_LightMode{color: rgb(%1); font: 75 12pt \"%3\"; border: 3px solid rgb(%2); "
                       "border-radius: 8px;}")
            .arg(t.TextCheckedColor, t.DeviceBorderColor, family));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border: 0px solid rgb(%1); border-radius: 8px;}").arg(t.DeviceBorderColor));
    const QString editSheet =
        QStringLiteral("QLineEdit{background-color: rgb(%1); color: rgb(%2); font: 75 8pt \"%5\"; "
                       "border: 1px solid rgb(%3); border-radius: 4px;}"
                       "QLineEdit:hover{border: 1px solid rgb(%4);}"
                       "QLineEdit:pressed{border: 1px solid rgb(%4);}")
            .arg(t.DeviceRightBgColor, t.TextDefaultColor, t.DeviceBorderColor, t.TextCheckedColor, family);
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        edit->setStyleSheet(editSheet);

    // Run again with the new background, so every swatch's rim is worked out again against it.
    setPaletteColors();
    for (DCustomLightListItem *item : m_customItems)
        item->updateAppTheme();
    // The keyboard/ambient explanation, kept once built, in the theme's colours as a new one.
    if (m_modeTipPopup)
        m_modeTipPopup->useThemeBackground();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: rgb(%1);}").arg(t.DeviceRightBgColor));
    m_scrollBarStyle =
        QStringLiteral("QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: rgb(%1); min-height: 20px; border-radius: 2px;}"
                       "QScrollBar::handle:vertical:hover{background: rgb(%2);}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%3); "
                       "border-radius: 3px;}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}")
            .arg(t.AllScrollBarColorDef, t.AllScrollBarColorHover, t.AllScrollBgColor);
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);

    // Both sliders get the same knob, line and tick colours that makeSlider gave them at
    // construction.
    for (sliderCustomWidget *slider : {m_brightnessSlider, m_speedSlider}) {
        slider->setKnobColor(themeRgb(t.DeviceSliderEllipseColor));
        slider->setLineColor(themeRgb(t.DeviceSliderHorizontalVerticalColor, 255));
        slider->setTickColor(themeRgb(t.DeviceSliderHorizontalVerticalColor, 255));
    }
    // Every CustomButton below the page, the mode buttons among them, takes the new border, hover,
    // selected and text colours.
    for (CustomButton *button : findChildren<CustomButton *>()) {
        button->setThemeColors(themeRgb(t.DeviceBorderColor), themeRgb(t.MacroListItemHoverColor),
                               themeRgb(t.MacroListItemSelectedColor), themeRgb(t.TextDefaultColor),
                               themeRgb(t.TextCheckedColor), family);
    }
    // The swatches are redrawn from the current record with the new border and highlight colours.
    setSwatchStyle(ui->pushButton_TopColor, m_currentColorInfo.red1, m_currentColorInfo.green1,
                   m_currentColorInfo.blue1);
    setSwatchStyle(ui->pushButton_BottomColor, m_currentColorInfo.red2, m_currentColorInfo.green2,
                   m_currentColorInfo.blue2);
    // The form's holder frames carry no edge of their own.
    setStyleSheet(QStringLiteral("#DLightsConfigPage{background-color: rgb(%1);} QFrame{border: none;}")
                      .arg(t.DeviceRightBgColor));
}
