/*
 * Builds the clickable keyboard picture for a model from its layout file. Each load creates one
 * sideLightButtonCustom per segment and one keyboardButCustom per key, offset by MarginX/MarginY
 * and entered in a 6×22 grid. It then publishes the key map and list to the DDataManager
 * singleton, with this frame as the current one. A click selects one key at a time and reports
 * either a calibration point or the clicked key; hovering shows at most one ArrowWidget card.
 * clearLayer runs before every load, and the destructor withdraws the shared state only while this
 * frame is still the current one.
 */
#include "ui/mainwidget/devicePage/keySelectFrame.h"
#include "ui_keySelectFrame.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include "core/DDataManager.h"
#include "core/ResourceCopy.h"
#include "sdk/include/LumtarXml.h"
#include "ui/mainwidget/devicePage/KeyLayoutFile.h"
#include "ui/mainwidget/devicePage/KeyboardModelTable.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/sideLightButtonCustom.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DCustomEventTipExplain.h"
#include "widgets/ThemeColorText.h"

namespace {

// Keys that a click does not select outside key calibration.
bool isUnselectableCaption(const QString &caption)
{
    // Exact, case-sensitive matches only; for example, "fN" would still be selectable.
    return caption == QLatin1String("fn") || caption == QLatin1String("Fn") || caption == QLatin1String("FN")
        || caption == QLatin1String("Win+D");
}

// The hover card: its size and the place of its arrow's left end, which
// puts the arrow's point in the middle.
constexpr int kCardWidth = 260;
constexpr int kCardHeight = 120;
constexpr int kCardArrowPos = 123;
// A card with its arrow on top has a body shorter by this, for the same size.
constexpr int kTopArrowRoom = 10;

} // namespace

QString keySelectFrame::layoutResourcePath(const QString &modelName)
{
    // For example, model "X" gives ":/images/configDir/KeyInfo_X.config" inside the Qt resources.
    return QStringLiteral(":/images/configDir/KeyInfo_%1.config").arg(modelName);
}

keySelectFrame::keySelectFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keySelectFrame)
{
    ui->setupUi(this);
    // The connected slot ignores all three values it receives.
    connect(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo,
            this, &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

keySelectFrame::~keySelectFrame()
{
    // Deletes any hover card before the keys it points at go.
    onCustomButMouseLeave();
    // The shared state must not hand out keys that die with this layer.
    DDataManager *data = DDataManager::getInstance();
    // Another frame may have become current since; its published keys are left alone.
    if (data->currentKeySelectFrame() == this) {
        data->setKeyButtonMap({});
        data->setKeyButtonList({});
        data->setCurrentKeySelectFrame(nullptr);
    }
    delete ui;
}

void keySelectFrame::setKeyboardModel(HidDeviceInfoStu info)
{
    // info is a copy, so terminating it here keeps fromLocal8Bit inside the array.
    info.hidModel[sizeof info.hidModel - 1] = '\0';
    m_modelName = QString::fromLocal8Bit(info.hidModel);
    loadKeyboardInfo(m_modelName);
}

void keySelectFrame::loadKeyboardInfo(QString modelName)
{
    const QString name = QStringLiteral("KeyInfo_%1.config").arg(modelName);

    // The layout is read from a plain copy of the embedded file. A model
    // name that is not a plain file name finds no layout.
    QString path;
    // The directory and the copy are removed when dir goes out of scope, which is why the file is
    // read in full before that.
    QTemporaryDir dir;
    // A name with a separator would put the copy outside the temporary directory.
    const bool plainName = !modelName.contains(QLatin1Char('/')) && !modelName.contains(QLatin1Char('\\'));
    if (dir.isValid() && plainName) {
        const QString copy = dir.filePath(name);
        if (copyResourcePlainly(layoutResourcePath(modelName), copy))
            path = copy;
    }

    QFile file(path);
    // Publishing no keys keeps DDataManager from handing out keys of an earlier load.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qDebug().noquote()
            << "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL -------------------------";
        publishNoKeys();
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    parseKeyboardInfo(text, name);
}

void keySelectFrame::clearLayer()
{
    // The card and m_clickedKey are reset before the key widgets they refer to are deleted.
    onCustomButMouseLeave();
    m_clickedKey = nullptr;
    m_hasSideLights = false;
    m_specialEnterKey = false;
    m_specialEnterKeyShape = 0;
    m_hidDeviceType = 0;
    // Keys of an earlier load go: the shared state is handed the new ones.
    qDeleteAll(m_sideLights);
    m_sideLights.clear();
    m_sideLightMap.clear();
    m_sideLightRecords.clear();
    qDeleteAll(m_keyButtons);
    m_keyButtons.clear();
    m_keyButtonMap.clear();
    m_keyRecords.clear();
    // Empty cells are null; keyButtonAt and the theme loop in parseKeyboardInfo rely on this.
    for (auto &row : m_keyGrid)
        for (keyboardButCustom *&cell : row)
            cell = nullptr;
}

void keySelectFrame::publishNoKeys()
{
    clearLayer();
    DDataManager *data = DDataManager::getInstance();
    data->setKeyButtonMap({});
    data->setKeyButtonList({});
    // Claiming the current frame even with no keys lets the destructor clear the shared state
    // later.
    data->setCurrentKeySelectFrame(this);
}

bool keySelectFrame::parseKeyboardInfo(const QByteArray &text, const QString &fileName)
{
    // Clearing before the parse means a rejected file also leaves no keys.
    clearLayer();
    DDataManager *data = DDataManager::getInstance();
    const QColor accent = themeRgb(data->themeColor().TextCheckedColor, 255);

    KeyLayoutFile layout;
    if (!layout.parse(text)) {
        qDebug().noquote() << QStringLiteral("keySelectFrame: layout file %1 rejected: %2")
                                  .arg(fileName, layout.errorText());
        publishNoKeys();
        return false;
    }

    // Without a header, the defaults from clearLayer stay and DDataManager's Enter shape and
    // device type are not touched.
    if (layout.hasHeader()) {
        m_hasSideLights = layout.hasSideLights();
        m_specialEnterKey = layout.hasSpecialEnterKey();
        m_specialEnterKeyShape = layout.specialEnterKeyShape();
        m_hidDeviceType = layout.hidDeviceType();
        data->setSpecialEnterKey(m_specialEnterKey);
        data->setHidDeviceType(m_hidDeviceType);
    }

    for (const KeyLayoutFile::Segment &s : layout.segments()) {
        const KeyLayoutInfoStu &r = s.record;
        auto *segment = new sideLightButtonCustom(this);
        segment->setSegmentSize(r.width, r.height);
        segment->setGeometry(r.x + MarginX, r.y + MarginY, r.width, r.height);
        segment->setSegmentPos(r.x + MarginX, r.y + MarginY);
        segment->setIndexInfo(r.code, s.validStatus);
        segment->setRounded(false);
        // Segments start hidden; setSideLightsVisible shows only those with validStatus 1.
        segment->hide();
        segment->setLightColor(QColor(255, 0, 0));
        m_sideLights.append(segment);
        m_sideLightMap.insert(r.code, segment);
        m_sideLightRecords.append(r);
    }

    const int notchTop = KeyboardModelTable::enterNotchTopHeight(m_modelName);
    for (const KeyLayoutFile::Key &k : layout.keys()) {
        const KeyLayoutInfoStu &r = k.record;
        auto *key = new keyboardButCustom(this);
        key->setKeySize(r.width, r.height);
        key->setModelName(m_modelName);
        connect(key, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
        connect(key, &keyboardButCustom::sigCustomButMouseEnter, this, &keySelectFrame::onCustomButMouseEnter);
        connect(key, &keyboardButCustom::sigCustomButMouseLeave, this, &keySelectFrame::onCustomButMouseLeave);
        // Key 40 gets the notched L outline only when the header asks for the special Enter key.
        if (r.code == 40 && m_specialEnterKey) {
            key->setSpecialShape(true);
            key->setShapeType(1);
            key->setEnterNotch(KeyboardModelTable::enterNotchWidth(), notchTop);
        }
        key->setGeometry(r.x + MarginX, r.y + MarginY, r.width, r.height);
        key->setKeyPos(r.x + MarginX, r.y + MarginY);
        key->setChecked(false, false);
        key->setKeyInfo(r.code, k.caption);
        key->setGridIndex(k.row, k.column);
        key->show();
        m_keyButtonMap.insert(r.code, key);
        m_keyGrid[k.row][k.column] = key;
        m_keyButtons.append(key);
        m_keyRecords.append(r);
    }

    // Published before the signal, so receivers already find the new keys in DDataManager.
    data->setKeyButtonMap(m_keyButtonMap);
    data->setKeyButtonList(m_keyButtons);
    data->setCurrentKeySelectFrame(this);

    emit sigKeyboardAlreadyLoad();

    for (auto &row : m_keyGrid) {
        for (keyboardButCustom *key : row) {
            if (!key)
                continue;
            // Checked keys always use this red; hover, mark and highlight take the theme's accent.
            key->setThemeColors(QColor(220, 40, 45), accent);
            key->setLightColorShow(true);
        }
    }
    return true;
}

keyboardButCustom *keySelectFrame::keyButtonAt(int row, int column) const
{
    // For example, (6, 0) or (0, 22) returns null.
    if (row < 0 || row >= 6 || column < 0 || column >= 22)
        return nullptr;
    return m_keyGrid[row][column];
}

void keySelectFrame::setKeysMode(bool lightMode, bool hoverEnabled)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        key->setHoverEnabled(hoverEnabled);
        key->setLightMode(lightMode);
    }
    // Drops the single selection and repaints the key that held it.
    if (m_clickedKey) {
        m_clickedKey->setChecked(false, true);
        m_clickedKey = nullptr;
    }
}

void keySelectFrame::setKeysHoverEnabled(bool enabled)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setHoverEnabled(enabled);
}

void keySelectFrame::setLightShowMode(bool lightMode)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        key->setLightMode(lightMode);
        // Also clears each key's selected flag, not only the clicked key.
        key->setSelected(false);
    }
    if (m_clickedKey) {
        m_clickedKey->setChecked(false, true);
        m_clickedKey = nullptr;
    }
}

void keySelectFrame::setCalibrationShowMode(bool show)
{
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setCalibrationShow(show);
}

void keySelectFrame::setSideLightsVisible(bool visible)
{
    if (!m_hasSideLights)
        return;
    // A segment stays hidden unless its validStatus is 1, even when visible is true.
    for (sideLightButtonCustom *segment : qAsConst(m_sideLights))
        segment->setVisible(visible && segment->validStatus() == 1);
}

void keySelectFrame::clearHoverTip()
{
    m_clickedKey = nullptr;
    onCustomButMouseLeave();
}

QString keySelectFrame::reportedCaption(const keyboardButCustom *key) const
{
    // Key 52 always reports its fixed caption; any other key loses its double quotes.
    if (key->keyCode() == 52)
        return QStringLiteral("' \"");
    QString caption = key->keyCaption();
    caption.remove(QLatin1Char('"'));
    return caption;
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // Clicking the key that is already chosen changes nothing; sender() is null when the slot is
    // called directly.
    if (!key || key == m_clickedKey)
        return;
    const QString caption = reportedCaption(key);
    DDataManager *data = DDataManager::getInstance();
    const bool calibrating = data->isKeyCalibrationMode();
    // During calibration every key is selectable, Fn and non-editable keys included.
    if (!calibrating && (isUnselectableCaption(caption) || !key->isEditable()))
        return;

    if (m_clickedKey)
        m_clickedKey->setChecked(false, true);
    key->setChecked(true, true);
    m_clickedKey = key;

    // Calibration reports the grid position; otherwise the key's code and caption are reported.
    if (calibrating)
        data->emitTheMagneticKeyboardCalibrationPoint(key->gridRow(), key->gridColumn());
    else
        data->setClickedKey(key->keyCode(), caption);
}

void keySelectFrame::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    onCustomButMouseLeave(); // one card at a time

    const QString caption = reportedCaption(key);
    const int code = key->keyCode();
    auto *content = new DCustomEventTipExplain;

    // "-1" in both fields means no stored operation. The profile is only consulted outside
    // calibration, so during calibration the defaults stay.
    KeyOperateInfoStu item = {};
    qstrncpy(item.keyCode, "-1", sizeof item.keyCode);
    qstrncpy(item.type, "-1", sizeof item.type);
    DDataManager *data = DDataManager::getInstance();
    if (!data->isKeyCalibrationMode()) {
        char profilePath[DDataManager::PathBufferSize] = {};
        data->copyXmlProfilePath(profilePath);
        const QByteArray profileIndex = QByteArray::number(data->currentProfileIndex());
        const QByteArray keyCode = QByteArray::number(code);
        CLumtarXML_SelectProFileKeyOperateInfo(profilePath, profileIndex.constData(), keyCode.constData(), &item);
        // Terminated so the qstrcmp below stays inside the array.
        item.keyCode[sizeof item.keyCode - 1] = '\0';
    }
    const QString typeText = data->keyFunctionDisplayText(item);

    if (qstrcmp(item.keyCode, "-1") == 0) {
        // Fn (-10), code 252 and non-editable keys with no stored operation are shown as not
        // remappable.
        if (code == -10 || code == 252 || !key->isEditable())
            content->setInfo(caption, typeText, tr("Cannot remapped"), false);
        else
            content->setInfo(caption, typeText, caption, true);
    } else {
        content->setInfo(caption, typeText, data->currentFunctionDetailText(), true);
    }

    // The card stands above the key, its arrow on its lower edge pointing
    // down at the key. Where the screen ends above the key (the top row on
    // a small screen) it hangs below the key instead, its arrow on top; its
    // body keeps its size, so that card is higher by the arrow's room.
    const QPoint keyTop = key->mapToGlobal(QPoint(key->width() / 2, 0));
    const QPoint keyBottom = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    const QRect area = ArrowWidget::screenAreaAt(keyTop, this);
    // For example, a key top at y 100 on a screen starting at 0 gives 100 - 120 < 0, so the card
    // hangs below and is 130 high. An invalid area keeps the card above.
    const bool below = area.isValid() && keyTop.y() - kCardHeight < area.top();
    // 0 puts the arrow on top, 1 on the lower edge.
    m_tip = new ArrowWidget(below ? 0 : 1);
    // Drawn opaque: a compositor that applies a window's opacity would let
    // the keyboard picture or the title bar behind the card fade its lines.
    m_tip->setWindowOpacity(1);
    m_tip->setWidgetSize(kCardWidth, below ? kCardHeight + kTopArrowRoom : kCardHeight);
    m_tip->setArrowPos(kCardArrowPos);
    m_tip->setCenterWidget(content);
    m_tipContent = content;
    // For example, a key centre at x 500 puts the card's left edge at 370; above the key, its top
    // is keyTop.y - 120.
    const QPoint wanted = below ? keyBottom - QPoint(kCardWidth / 2, 0) : keyTop - QPoint(kCardWidth / 2, kCardHeight);
    m_tip->moveOnScreen(wanted, kCardArrowPos, below ? keyBottom : keyTop);
    m_tip->show();
}

void keySelectFrame::onCustomButMouseLeave()
{
    if (!m_tip)
        return;
    // The content is deleted before the card that holds it.
    delete m_tipContent;
    m_tipContent = nullptr;
    m_tip->hide();
    delete m_tip;
    m_tip = nullptr;
}

void keySelectFrame::ontheArrowWillHide()
{
    clearHoverTip();
}

void keySelectFrame::onArrowWidgetMouseEnter()
{
    // 100 ms after the pointer enters the card, the card closes and the clicked key is forgotten.
    QTimer::singleShot(100, this, &keySelectFrame::ontheArrowWillHide);
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum)
{
    Q_UNUSED(type);
    Q_UNUSED(pressNum);
    Q_UNUSED(releaseNum);
}
