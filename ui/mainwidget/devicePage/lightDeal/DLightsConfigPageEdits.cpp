// The lighting page's edits: mode choices, the keyboard/side switch, colours,
// levels, direction and full colour, the apply step and the light reports.
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "device/LightReportPacket.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/LightModeTable.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "widgets/CustomButton.h"
#include "widgets/sliderCustomWidget.h"

#include "sdk/include/LumtarXml.h"

#include <QButtonGroup>
#include <QDebug>

// ---- the apply step and the reports -------------------------------------------------

void DLightsConfigPage::applyLightConfigChanged(int lightConfigChangedFrom)
{
    // While the wheel is held, nothing is stored, reported or sent. onSVColorAreaMouseIsPress
    // clears this flag on release and calls here again, so one drag applies once, at its end.
    if (m_wheelPressed)
        return; // the wheel's release applies
    // A reference, so every change below edits the page's own record, which later edits build on.
    colorInfoData &r = m_currentColorInfo;
    // Origin 0 is a colour edit: both staged colour sets go into the record. Other origins (1 full
    // colour, 2 brightness, 3 speed, 4 direction) leave the record's colours as they were,
    // whatever has been staged since.
    if (lightConfigChangedFrom == 0) {
        r.red1 = m_topColor[0];
        r.green1 = m_topColor[1];
        r.blue1 = m_topColor[2];
        r.red2 = m_bottomColor[0];
        r.green2 = m_bottomColor[1];
        r.blue2 = m_bottomColor[2];
    }
    const QByteArray profile = profileText();
    // Because of the short-circuit, the record is written only when the profile already has an
    // entry for this kind and mode. Without an entry nothing is stored, yet the record is still
    // reported and sent below.
    if (CLumtarXML_IsProFileAlreadyHaveLightInfo(m_profilePath, profile.constData(), r.lightKind, r.modeCode)
        && !CLumtarXML_ModifyProFileLightInfoItem(m_profilePath, profile.constData(), r.lightKind, r.modeCode, r)) {
        // Refused by the store: told, nothing goes to the keyboard, and the
        // page and the keys show the light as it is stored.
        emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
        // storeMode false reloads the stored record of the current mode into m_currentColorInfo
        // without storing the mode choice again.
        loadColorInfo(r.lightKind, false);
        // Listeners get the reloaded record, not the refused one.
        emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_currentColorInfo);
        return;
    }
    // Listeners are told before the report goes out, so they are told even when the write fails;
    // queueReport only logs that.
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, r);
    // The record's kind picks the report. A record of any other kind is reported but never sent.
    if (r.lightKind == LUMTAR_LIGHT_KIND_KEYBOARD)
        writeKeyboardLightConfig(r);
    else if (r.lightKind == LUMTAR_LIGHT_KIND_SIDE)
        writeSideLightConfig(r);
    // Only colour edits in the custom mode raise the custom signal. Level, direction and
    // full-colour changes do not.
    if (r.modeCode == LightMode_Custom && lightConfigChangedFrom == 0)
        emit sigLightConfigHaveChanged_Custom(0, r);
}

// A cleared interface (the QPointer is null once its object is destroyed) and a negative
// writeHidCmd result are handled the same way: log failureLine and return false. The callers here
// ignore the result.
bool DLightsConfigPage::queueReport(const char *report, const char *failureLine)
{
    // Read once, so the null check and the write use the same pointer.
    MainHidInterFace *hid = m_hidInterface;
    if (!hid || hid->writeHidCmd(report) < 0) {
        qDebug() << failureLine;
        return false;
    }
    return true;
}

void DLightsConfigPage::writeKeyboardLightConfig(colorInfoData data)
{
    // The report is built from the record together with the keyboard's support info.
    const HidReportBuff report = LightReportPacket::keyboardReport(data, m_keyboardSupport);
    queueReport(report.constData(), "USB serial port [Write Led] Failed ...");
}

void DLightsConfigPage::writeSideLightConfig(colorInfoData data)
{
    // The side report is built the same way, from the side's support info.
    const HidReportBuff report = LightReportPacket::sideReport(data, m_sideSupport);
    queueReport(report.constData(), "USB serial port [Write Side Led] Failed ...");
}

// ---- colour wheel, palette and R/G/B ------------------------------------------------------

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // On press the call below returns at once because the flag is already set. On release it
    // applies whatever the drag staged.
    m_wheelPressed = isMousePress;
    applyLightConfigChanged(0);
}

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    // The wheel's pick becomes the base colour that onMoveingStatus darkens.
    m_editRed = r;
    m_editGreen = g;
    m_editBlue = b;
    // Shown and staged only. Applying waits for the wheel's release.
    showColor(r, g, b);
    stageColor(r, g, b);
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate);
    // A rotate value of 0 changes nothing.
    if (valueRotate == 0)
        return;
    // The rotate value maps inversely onto HSV value, truncated: 20 gives 80 * 2.55 = 204, and 100
    // gives 0. qBound clamps anything outside 0..255; for example, 120 gives -51, which becomes 0.
    const int v = int((100 - valueRotate) * 2.55);
    const QColor picked(m_editRed, m_editGreen, m_editBlue);
    // Hue and saturation come from the unchanged base pick, so repeated moves never compound. For
    // a grey, hsvHue() is -1, and qMax turns it into 0.
    const QColor c = QColor::fromHsv(qMax(0, picked.hsvHue()), picked.hsvSaturation(), qBound(0, v, 255), 255);
    showColor(c.red(), c.green(), c.blue());
    stageColor(c.red(), c.green(), c.blue());
}

void DLightsConfigPage::onColorItemSelcSignal(QColor color)
{
    // Palette clicks are ignored while the wheel is held.
    if (m_wheelPressed)
        return;
    m_editRed = color.red();
    m_editGreen = color.green();
    m_editBlue = color.blue();
    showColor(m_editRed, m_editGreen, m_editBlue);
    stageColor(m_editRed, m_editGreen, m_editBlue);
    // Unlike a wheel pick, a palette pick is applied at once.
    applyLightConfigChanged(0);
}

void DLightsConfigPage::stageColor(int r, int g, int b)
{
    // The checked state of the top colour button picks the slot: checked stages into the top set,
    // unchecked into the bottom set.
    int *staged = ui->pushButton_TopColor->isChecked() ? m_topColor : m_bottomColor;
    staged[0] = r;
    staged[1] = g;
    staged[2] = b;
}

void DLightsConfigPage::showColor(int r, int g, int b)
{
    // The edits only apply what has their focus: texts set here never do.
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
    setColorShowStyle(r, g, b);
    // Only the swatch of the slot being edited takes the new colour.
    setSwatchStyle(ui->pushButton_TopColor->isChecked() ? ui->pushButton_TopColor : ui->pushButton_BottomColor, r, g,
                   b);
}

void DLightsConfigPage::componentTextChanged(int component, const QString &text)
{
    // Component 0 is R, 1 is G, and any other value is B.
    QLineEdit *edit = component == 0 ? ui->lineEdit_R : component == 1 ? ui->lineEdit_G : ui->lineEdit_B;
    if (!edit->hasFocus())
        return;
    // The digits deleted: 0. Anything but a number of 0..255 ("-5", "-",
    // "300") is no colour component and is refused alike.
    bool ok = true;
    // An empty text counts as 0 with ok still true. A text such as "12a" sets ok to false.
    const int value = text.isEmpty() ? 0 : text.toInt(&ok);
    // "300" converts fine, but it fails the upper bound and is refused like a non-number.
    if (!ok || value < 0 || value > 255) {
        // Only 0..255 is a colour component: put the last accepted value
        // back, which this slot then applies.
        edit->setText(QString::number(m_lastComponentValue));
        return;
    }
    // Only an accepted value becomes the one restored after the next refusal.
    m_lastComponentValue = value;
    if (component == 0)
        applyRedComponent(value);
    else if (component == 1)
        applyGreenComponent(value);
    else
        applyBlueComponent(value);
}

void DLightsConfigPage::on_lineEdit_R_textChanged(const QString &text)
{
    componentTextChanged(0, text);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(const QString &text)
{
    componentTextChanged(1, text);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(const QString &text)
{
    componentTextChanged(2, text);
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    const colorInfoData &r = m_currentColorInfo;
    // Index 0 loads the record's first (top) colour set; any other index loads the second. The
    // record is read, not the staged arrays.
    m_editRed = selIndex == 0 ? r.red1 : r.red2;
    m_editGreen = selIndex == 0 ? r.green1 : r.green2;
    m_editBlue = selIndex == 0 ? r.blue1 : r.blue2;
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B}) {
        // Blocked so the swapped texts never reach componentTextChanged, even when an edit has
        // focus.
        const QSignalBlocker blocker(edit);
        edit->setText(QString::number(edit == ui->lineEdit_R ? m_editRed
                                      : edit == ui->lineEdit_G ? m_editGreen
                                                               : m_editBlue));
    }
    setColorShowStyle(m_editRed, m_editGreen, m_editBlue);
    m_colorWheel->resetRotateValue();
}

// ---- levels, direction, full colour -----------------------------------------------------

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    // Slider positions start at 0, while the record's levels start at 1: position 0 stores
    // brightness 1.
    m_currentColorInfo.brightness = currPositionIndex + 1;
    applyLightConfigChanged(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    // Speed works the same way: position 4 stores speed 5. Origin 3 marks a speed change.
    m_currentColorInfo.speed = currPositionIndex + 1;
    applyLightConfigChanged(3);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    // Cleared first, so an index with no button leaves no direction checked. The index is still
    // stored and applied.
    uncheckAll(m_directionGroup);
    if (QAbstractButton *button = m_directionGroup->button(selIndex))
        button->setChecked(true);
    m_currentColorInfo.direction = selIndex;
    applyLightConfigChanged(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    // Stored as 1 or 0 and applied as origin 1.
    m_currentColorInfo.fullColor = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightConfigChanged(1);
}

// ---- mode choices -------------------------------------------------------------------------

bool DLightsConfigPage::storeModeChoice(int kind, int code)
{
    const QByteArray profile = profileText();
    // On success the caller updates its mode code. Until then m_keyboardModeCode and
    // m_sideModeCode still hold the stored mode, and that is the one showCurrentModeButton shows
    // again.
    if (CLumtarXML_ModifyProFileMouseLightUsingIndex(m_profilePath, profile.constData(), kind, code))
        return true;
    // The stored mode stays chosen, and nothing goes to the keyboard.
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Operate failed"));
    showCurrentModeButton(kind);
    return false;
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    // The button index is mapped to a mode code with the current code passed in as well.
    const int chosen = LightModeTable::keyboardCodeForButton(indexSel, m_keyboardModeCode);
    if (!storeModeChoice(LUMTAR_LIGHT_KIND_KEYBOARD, chosen))
        return;
    // The custom frame is hidden first and shown again below only for the custom mode.
    ui->frame_D->hide();
    setModeButtonIcons(LUMTAR_LIGHT_KIND_KEYBOARD);
    m_keyboardModeCode = chosen;
    // The mode's button is found by object name and marked selected. An unknown code or a missing
    // button skips this.
    if (const LightModeTable::Mode *m = LightModeTable::keyboardMode(m_keyboardModeCode)) {
        if (auto *button = findChild<CustomButton *>(QLatin1String(m->buttonName)))
            button->setSelected(true);
    }
    const QString name = LightModeTable::keyboardCaption(m_keyboardModeCode);
    if (m_keyboardModeCode == LightMode_Custom) {
        ui->frame_D->show();
        // When the flag is set, the slot resets to 0 before the scheme list loads.
        if (m_resetUsingIndexOnCustom)
            m_currentFlagIndex = 0;
        loadCustomLightList();
    }
    m_currentModeName = name;
    ui->label_LightMode->setText(name);
    qDebug() << "Operate changed Start [LightsConfig->NextItem]:" << m_keyboardModeCode;
    // storeMode is false because storeModeChoice has already stored the mode.
    loadColorInfo(LUMTAR_LIGHT_KIND_KEYBOARD, false);
    showKeyboardModeControls(m_keyboardModeCode);
    if (m_keyboardModeCode == LightMode_Custom && m_selectedCustomItem) {
        emit sigCustomLightItemHaveChanged(m_selectedCustomItem->usingFlagIndex(),
                                           m_selectedCustomItem->customLightIndex(),
                                           m_selectedCustomItem->customLightName());
    }
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardModeCode, m_currentColorInfo);
    // Sent only when the loaded record is of the keyboard kind.
    if (m_currentColorInfo.lightKind == LUMTAR_LIGHT_KIND_KEYBOARD) {
        writeKeyboardLightConfig(m_currentColorInfo);
        // The keys now show the scheme in use in the current slot; the
        // keyboard's slot gets the same colours, or it would keep what it
        // held before (nothing, on a new keyboard) until a key is painted.
        if (m_keyboardModeCode == LightMode_Custom && m_selectedCustomItem
            && (m_currentFlagIndex == 0 || m_currentFlagIndex == 1)
            && m_selectedCustomItem->usingFlagIndex() == m_currentFlagIndex)
            writeCustomLightColors(m_currentFlagIndex);
    }
    qDebug() << "Operate changed Over [LightsConfig]";
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    // Side buttons map to codes from the index alone.
    const int chosen = LightModeTable::sideCodeForButton(indexSel);
    if (!storeModeChoice(LUMTAR_LIGHT_KIND_SIDE, chosen))
        return;
    setModeButtonIcons(LUMTAR_LIGHT_KIND_SIDE);
    m_sideModeCode = chosen;
    if (const LightModeTable::Mode *m = LightModeTable::sideMode(m_sideModeCode)) {
        if (auto *button = findChild<CustomButton *>(QLatin1String(m->buttonName)))
            button->setSelected(true);
    }
    m_currentModeName = LightModeTable::sideCaption(m_sideModeCode);
    ui->label_LightMode->setText(m_currentModeName);
    loadColorInfo(LUMTAR_LIGHT_KIND_SIDE, false);
    showSideModeControls(m_sideModeCode);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideModeCode, m_currentColorInfo);
    // Sent only when the loaded record is of the side kind.
    if (m_currentColorInfo.lightKind == LUMTAR_LIGHT_KIND_SIDE)
        writeSideLightConfig(m_currentColorInfo);
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    const QByteArray profile = profileText();
    // Each click switches between the keyboard and side pages. Going to the side page is refused,
    // with a message, when the side supports no modes.
    if (m_keyboardPageShown) {
        if (m_sideSupport.modeCodes.empty()) {
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The device has no atmosphere lamp"));
            return;
        }
        ui->frame_D->hide();
        // The sliders' steps follow the support info of the light now shown.
        setSliderSteps(m_sideSupport);
        m_keyboardPageShown = false;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLightMode);
        // The mode is read back from the profile on every switch, not kept from before.
        m_sideModeCode =
            CLumtarXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, profile.constData(), LUMTAR_LIGHT_KIND_SIDE);
        // The default storeMode also stores this mode as the side's current one.
        loadColorInfo(LUMTAR_LIGHT_KIND_SIDE);
        showSideModeControls(m_sideModeCode);
        return;
    }
    setSliderSteps(m_keyboardSupport);
    m_keyboardPageShown = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    m_keyboardModeCode =
        CLumtarXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath, profile.constData(), LUMTAR_LIGHT_KIND_KEYBOARD);
    loadColorInfo(LUMTAR_LIGHT_KIND_KEYBOARD);
    showKeyboardModeControls(m_keyboardModeCode);
    // The custom frame shows only on the keyboard page in the custom mode.
    if (m_keyboardModeCode == LightMode_Custom)
        ui->frame_D->show();
}

// ---- what a mode shows -----------------------------------------------------------------------

namespace {

// Everything is shown first. When the mode is known, what its controls don't list is hidden; a
// null mode leaves all controls shown. Direction code n maps to directions[n]: 0 Right, 1 Left, 2
// Up, and so on up to 7 UnCW.
void showControls(Ui::DLightsConfigPage *ui, const LightModeTable::Mode *mode, bool colourChoices)
{
    ui->frame_Brightness->show();
    ui->frame_Speed->show();
    ui->frame_DirectionMain->show();
    QAbstractButton *const directions[] = {ui->pushButton_Right,      ui->pushButton_Left,   ui->pushButton_Up,
                                           ui->pushButton_Down,       ui->pushButton_Dispersion,
                                           ui->pushButton_Gather,     ui->pushButton_CW,     ui->pushButton_UnCW};
    for (QAbstractButton *button : directions)
        button->show();
    if (mode) {
        const LightModeTable::Controls &c = mode->controls;
        ui->frame_Brightness->setVisible(c.brightness);
        ui->frame_Speed->setVisible(c.speed);
        ui->frame_DirectionMain->setVisible(!c.directions.isEmpty());
        for (int code = 0; code < 8; ++code)
            directions[code]->setVisible(c.directions.contains(code));
    }
    // Both frames follow colourChoices alone, whatever the mode's controls say.
    ui->frame_23->setVisible(colourChoices);
    ui->frame_25->setVisible(colourChoices);
}

} // namespace

void DLightsConfigPage::showKeyboardModeControls(int code)
{
    // The static and custom keyboard modes hide the colour choice frames.
    const bool bare = code == LightMode_Static || code == LightMode_Custom;
    showControls(ui, LightModeTable::keyboardMode(code), !bare);
}

void DLightsConfigPage::showSideModeControls(int code)
{
    // On the side, the static and close modes hide them.
    const bool bare = code == SideLightMode_Static || code == SideLightMode_Close;
    showControls(ui, LightModeTable::sideMode(code), !bare);
}

void DLightsConfigPage::showCurrentModeButton(int kind)
{
    if (kind == LUMTAR_LIGHT_KIND_KEYBOARD) {
        setModeButtonIcons(LUMTAR_LIGHT_KIND_KEYBOARD);
        uncheckAll(m_keyboardModeGroup);
        const LightModeTable::Mode *m = LightModeTable::keyboardMode(m_keyboardModeCode);
        // The DPI code gets its caption, but every keyboard mode button stays unchecked.
        if (m_keyboardModeCode == LightModeTable::DpiCode) {
            ui->label_LightMode->setText(LightModeTable::keyboardCaption(m_keyboardModeCode));
        } else if (m) {
            QAbstractButton *button = m_keyboardModeGroup->button(m->buttonId);
            // A CustomButton is also marked selected. Any button found is checked.
            if (auto *custom = qobject_cast<CustomButton *>(button))
                custom->setSelected(true);
            if (button)
                button->setChecked(true);
            ui->label_LightMode->setText(LightModeTable::keyboardCaption(m_keyboardModeCode));
        } else {
            // An unknown code clears the caption, with no button checked.
            ui->label_LightMode->clear();
        }
        return;
    }
    setModeButtonIcons(LUMTAR_LIGHT_KIND_SIDE);
    uncheckAll(m_sideModeGroup);
    if (const LightModeTable::Mode *m = LightModeTable::sideMode(m_sideModeCode)) {
        QAbstractButton *button = m_sideModeGroup->button(m->buttonId);
        if (auto *custom = qobject_cast<CustomButton *>(button))
            custom->setSelected(true);
        if (button)
            button->setChecked(true);
        ui->label_LightMode->setText(LightModeTable::sideCaption(m_sideModeCode));
    } else {
        ui->label_LightMode->clear();
    }
}
