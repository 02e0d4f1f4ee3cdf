// The device page's relays for magnetic-switch keyboards: the trigger
// settings page's requests become 0x29 reports on the shown keyboard, the
// keyboard's calibration replies reach the key buttons, and the keyboard
// view goes into and out of its calibration display.
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui_DDevicePage.h"

#include <QDebug>

#include "core/DDataManager.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/KeyTravelQueries.h"
#include "device/MagneticCommands.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/dragShowArea.h"
#include "ui/mainwidget/devicePage/hidDeviceJoinFrame.h"
#include "ui/mainwidget/devicePage/keySelectFrame.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/trigger/DTriggerSettingPage.h"
#include "widgets/CbNotice.h"

namespace {

// Collects the grid (row, column) of each non-null key and turns those points into the key bitmap
// the reports carry. Null entries are skipped, so a list holding only nulls gives the bitmap of an
// empty point set.
MagneticCommands::KeyBitmap bitmapOf(const QList<keyboardButCustom *> &keys)
{
    QVector<QPoint> positions;
    for (const keyboardButCustom *key : keys)
        if (key)
            positions.append(QPoint(key->gridRow(), key->gridColumn()));
    return MagneticCommands::keyBitmap(positions);
}

} // namespace

// Sends one report through the shown keyboard's HID interface. It returns false when there is no
// interface or writeHidCmd returns a negative value. The sender number appears only in the failure
// log and tells the callers apart: 1 drag selection, 2 apply, 3 defaults, 5 anti-shake, 6 report
// rate, 7 calibration mode, 8 calibration point, 9 single-key calibration, 10 all-keys
// calibration.
bool DDevicePage::writeMagnetic(const HidReportBuff &report, int sender)
{
    if (!m_currentHidInterface || m_currentHidInterface->writeHidCmd(report.constData()) < 0) {
        qDebug().noquote() << QStringLiteral("USB serial port [Write Sensitivity-data] Failed ... %1").arg(sender);
        return false;
    }
    return true;
}

void DDevicePage::showOperateOutcome(bool queued)
{
    // "Successful" here only means writeHidCmd accepted the report; it says nothing of how the
    // keyboard answered.
    m_notice->showNotice(queued ? QObject::tr("Operate successful") : QObject::tr("Operate failed"), noticePoint());
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    // Asks the shown keyboard for the travel settings of the key at (row,
    // column), ahead of any reading of its keys; the panel shows the reply
    // of the key clicked last, on the keyboard still shown.
    if (m_clickedTravelLink)
        m_clickedTravelLink->travelQueries()->cancel(m_clickedTravelTicket);
    // The ticket is zeroed before the new ask, so an early return below leaves no stale ticket for
    // the next click to cancel.
    m_clickedTravelTicket = 0;
    m_clickedTravelLink = m_currentKeyboardLink;
    if (!m_clickedTravelLink)
        return;
    // The callback holds a QPointer, so a link destroyed before its reply is seen as null by
    // isShownLink rather than used.
    QPointer<DDeviceKeyboardLink> link = m_currentKeyboardLink;
    m_clickedTravelTicket = link->travelQueries()->ask(
        indexX, indexY, KeyTravelQueries::Urgency::Clicked, this, [this, link](const QVector<int> &values) {
            // The query is over, so a later click has nothing of this ask left to cancel.
            m_clickedTravelTicket = 0;
            // Fewer than six values counts as no reply. Values 0 to 3 and 5 are passed on; value 4
            // is not.
            if (values.size() < 6) {
                qDebug().noquote() << QStringLiteral("USB serial port [Query one key's travel] no reply");
                return;
            }
            if (isShownLink(link))
                DDataManager::getInstance()->emitDynamicDisplaySensitivityBackInfo(values.at(0), values.at(1),
                                                                                   values.at(2), values.at(3),
                                                                                   values.at(5));
        });
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus);
    // Selection changes only reach the keyboard while the trigger settings page is up and a
    // keyboard view exists.
    if (m_currentMainPage != TriggerSettingPage || !m_hidDeviceJoinFrame)
        return;
    // The whole current selection is sent on every change, not just the key that changed.
    writeMagnetic(MagneticCommands::selectKeys(bitmapOf(m_hidDeviceJoinFrame->selectedKeys())), 1);
    // The dynamic display belongs to the old selection, so it is cleared before any new query
    // fills it.
    triggerSettingPage()->clearDynamicSensitivity();
    // Only operate type 1 asks for the travel settings of the key at (indexX, indexY).
    if (operateType == 1)
        DDataManager::getInstance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    if (!m_currentHidInterface)
        return;
    const QList<keyboardButCustom *> keys =
        m_hidDeviceJoinFrame ? m_hidDeviceJoinFrame->selectedKeys() : QList<keyboardButCustom *>();
    // An empty or missing selection sends nothing and only tells the user to pick a key.
    if (keys.isEmpty()) {
        m_notice->showNotice(QObject::tr("Please select one Key first"), noticePoint());
        return;
    }
    for (keyboardButCustom *key : keys) {
        if (!key)
            continue;
        key->setTravelValues(selMode, strengthNum_L, strengthNum_R, strengthNum_QuickTrigger_L,
                             strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R, true);
        // While the key travel reader still runs, the key is recorded as row * 22 + column, so its
        // pending read reply cannot overwrite the values just set. For example, row 2, column 5
        // gives 49, the same index onKeyTravelKeyRead checks.
        if (m_keyTravelReader->isRunning())
            m_travelSetWhileReading.insert(key->gridRow() * 22 + key->gridColumn());
    }
    const bool queued = writeMagnetic(MagneticCommands::apply(selMode, bitmapOf(keys), strengthNum_L, strengthNum_R,
                                                              strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R),
                                      2);
    showOperateOutcome(queued);
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    // The keyboard restores the default travel settings of every key.
    if (!m_currentHidInterface)
        return;
    // The write result is not checked; the settings page is reset to its starting data either way.
    writeMagnetic(MagneticCommands::report(MagneticCommands::DefaultTravel), 3);
    triggerSettingPage()->initTriggerSettingData();
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    if (!m_currentHidInterface)
        return;
    const bool queued = writeMagnetic(MagneticCommands::setValue(MagneticCommands::AntiShake, KeyAntiShakeNum), 5);
    // The value is stored only when the write was accepted, so the stored number follows what was
    // sent.
    if (queued)
        DDataManager::getInstance()->setKeyAntiShakeNum(KeyAntiShakeNum);
    showOperateOutcome(queued);
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    if (!m_currentHidInterface)
        return;
    const bool queued =
        writeMagnetic(MagneticCommands::setValue(MagneticCommands::ReportRate, rateOfReturnNumDel), 6);
    if (queued)
        DDataManager::getInstance()->setKeyRateOfReturnNum(rateOfReturnNumDel);
    showOperateOutcome(queued);
}

// Switches the key layer into calibration display with its side lights hidden. The drag area goes
// under the keyboard view, so clicks reach the keys instead of starting a drag selection. The
// picked key is reset to -1, so a key picked before cannot be calibrated without a new pick.
void DDevicePage::showCalibrationView(bool lightShow, bool hoverEnabled)
{
    DDataManager *data = DDataManager::getInstance();
    data->setKeyCalibrationMode(true);
    if (keySelectFrame *keyLayer = data->currentKeySelectFrame()) {
        keyLayer->setCalibrationShowMode(true);
        keyLayer->setSideLightsVisible(false);
        keyLayer->setKeysHoverEnabled(hoverEnabled);
    }
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
    if (m_dragShowArea)
        m_dragShowArea->lower();
    if (m_hidDeviceJoinFrame) {
        m_hidDeviceJoinFrame->raise();
        m_hidDeviceJoinFrame->show();
        m_hidDeviceJoinFrame->setLightShowMode(lightShow);
    }
}

// Undoes showCalibrationView. The drag area goes back on top with dragging on, the keys take hover
// again, and every key's light is set to a fully transparent colour and hidden.
void DDevicePage::restoreTriggerView()
{
    DDataManager *data = DDataManager::getInstance();
    data->setKeyCalibrationMode(false);
    keySelectFrame *keyLayer = data->currentKeySelectFrame();
    if (keyLayer)
        keyLayer->setCalibrationShowMode(false);
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
    if (m_hidDeviceJoinFrame) {
        m_hidDeviceJoinFrame->lower();
        m_hidDeviceJoinFrame->setLightShowMode(true);
    }
    if (m_dragShowArea) {
        m_dragShowArea->raise();
        m_dragShowArea->show();
        m_dragShowArea->setDragEnabled(true);
    }
    if (keyLayer) {
        keyLayer->setSideLightsVisible(false);
        keyLayer->setKeysHoverEnabled(true);
    }
    for (keyboardButCustom *key : data->keyButtonList()) {
        if (!key)
            continue;
        key->setLightColorShow(false);
        key->setLightColor(QColor(0, 0, 0, 0));
    }
}

void DDevicePage::onCalibrationMode(int selMode)
{
    if (selMode != 0)
        showCalibrationView(true, true);
    else
        restoreTriggerView();
    // An empty bitmap deselects every key on the keyboard, both on entering and on leaving
    // calibration.
    writeMagnetic(MagneticCommands::selectKeys(MagneticCommands::KeyBitmap{}), 7);
    triggerSettingPage()->clearDynamicSensitivity();
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    m_calibrationKeyRow = keyPointX;
    m_calibrationKeyColumn = keyPointY;
    // The keyboard is told to select just the picked key, and the pick is kept for
    // onKeyCalibrationStartRuning.
    writeMagnetic(MagneticCommands::selectKeys(MagneticCommands::keyBitmap({QPoint(keyPointX, keyPointY)})), 8);
    triggerSettingPage()->clearDynamicSensitivity();
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    if (!DDataManager::getInstance()->isKeyCalibrationMode()) {
        onEveryPageBackTip(QObject::tr("Please switch to key calibration mode first"));
        return;
    }
    // -1 is the "no key picked" value set by showCalibrationView, restoreTriggerView and
    // endCalibrationOfShownKeyboard.
    if (m_calibrationKeyRow < 0 || m_calibrationKeyColumn < 0) {
        onEveryPageBackTip(QObject::tr("Please select one Key first"));
        return;
    }
    if (!m_currentHidInterface)
        return;
    showOperateOutcome(writeMagnetic(MagneticCommands::calibrateKey(m_calibrationKeyRow, m_calibrationKeyColumn), 9));
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    // Status 0 is success, 1 still running, 2 failed; any other value shows the unknown tip.
    switch (keyCalibrationStatus) {
    case 0:
        onEveryPageBackTip(QObject::tr("The key calibration successful"));
        break;
    case 1:
        onEveryPageBackTip(QObject::tr("The key calibration runing"));
        break;
    case 2:
        onEveryPageBackTip(QObject::tr("The key calibration failed"));
        break;
    default:
        onEveryPageBackTip(QObject::tr("Unknow"));
        break;
    }
}

void DDevicePage::onAllKeysCalibrationMode(int selMode)
{
    if (selMode != 0) {
        ui->widget_MoveTip->show();
        onEveryPageBackTip(QObject::tr("The key calibration runing"));
        // All-keys calibration shows the view with the light show and key hover both off.
        showCalibrationView(false, false);
        m_allKeysCalibrationRunning = true;
    } else {
        ui->widget_MoveTip->hide();
        clearAllKeysCalibrationMarks();
        m_allKeysCalibrationRunning = false;
        restoreTriggerView();
    }
    // The start or stop report goes out in both branches, after the view has changed.
    writeMagnetic(MagneticCommands::calibrateAllKeys(selMode != 0), 10);
}

void DDevicePage::clearAllKeysCalibrationMarks()
{
    // QPointer entries let keys deleted with a rebuilt view be skipped instead of used.
    for (const QPointer<keyboardButCustom> &key : qAsConst(m_allKeysCalibrationKeys))
        if (key)
            key->setChecked(false, true);
    m_allKeysCalibrationKeys.clear();
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    // A late reply of a calibration that was stopped, or that another
    // program started, marks nothing and claims nothing.
    if (!m_allKeysCalibrationRunning)
        return;
    // Statuses 0 and 1 both redraw the marks from the link's current map, so the map's latest
    // state replaces the earlier marks.
    if (keyCalibrationStatus == 0 || keyCalibrationStatus == 1) {
        clearAllKeysCalibrationMarks();
        // The map goes from column to a bitmask of rows, where bit r marks row r. For example,
        // column 3 with value 5 (binary 101) marks rows 0 and 2. Keys outside the 6 by 22 grid
        // come back null from keyButtonAt and are skipped.
        const QMap<int, int> columns =
            m_currentKeyboardLink ? m_currentKeyboardLink->allKeysCalibrationMap() : QMap<int, int>();
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            for (int row = 0; row < 6; ++row) {
                if (!(it.value() & (1 << row)))
                    continue;
                if (keyboardButCustom *key = keyButtonAt(row, it.key())) {
                    key->setChecked(true, true);
                    m_allKeysCalibrationKeys.append(key);
                }
            }
        }
        // While the calibration is running, the marks and the running flag stay as they are until
        // a final status comes.
        if (keyCalibrationStatus == 1)
            return;
        clearAllKeysCalibrationMarks();
        onEveryPageBackTip(QObject::tr("The key calibration successful"));
    } else {
        clearAllKeysCalibrationMarks();
        onEveryPageBackTip(QObject::tr("The key calibration failed"));
    }
    // Success and failure both end here: the tip is hidden, the settings page's running state is
    // cleared, and the trigger view comes back.
    endAllKeysCalibration();
}

void DDevicePage::endAllKeysCalibration()
{
    ui->widget_MoveTip->hide();
    triggerSettingPage()->clearAllKeysCalibrationRunning();
    clearAllKeysCalibrationMarks();
    m_allKeysCalibrationRunning = false;
    restoreTriggerView();
}

// Leaves either calibration without changing view layering or key lights and without sending any
// report. It also takes the settings page out of its calibration mode, and does nothing when
// neither calibration is on.
void DDevicePage::endCalibrationOfShownKeyboard()
{
    const bool calibrating = DDataManager::getInstance()->isKeyCalibrationMode() || m_allKeysCalibrationRunning;
    if (!calibrating)
        return;
    ui->widget_MoveTip->hide();
    triggerSettingPage()->clearAllKeysCalibrationRunning();
    triggerSettingPage()->exitCalibrationMode();
    clearAllKeysCalibrationMarks();
    m_allKeysCalibrationRunning = false;
    DDataManager *data = DDataManager::getInstance();
    data->setKeyCalibrationMode(false);
    if (keySelectFrame *keyLayer = data->currentKeySelectFrame())
        keyLayer->setCalibrationShowMode(false);
    m_calibrationKeyRow = -1;
    m_calibrationKeyColumn = -1;
}
