// The advanced-key editor's kind pages beyond the key slots: the DKS trigger
// points with their popup, the DKS grid's edits, the MT hold duration, the
// TGL key, and the help popups.
#include "ui/seniorKeys/DSeniorKeysPage.h"

#include "sdk/include/LumtarXml.h"
#include "ui/seniorKeys/DDksShowWidget.h"
#include "ui/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/seniorKeys/DStrokeConfigView.h"
#include "ui/seniorKeys/SeniorKeyRecord.h"
#include "ui/seniorKeys/SeniorKeySlots.h"
#include "ui_DSeniorKeysPage.h"
#include "widgets/ArrowWidget.h"

#include <QDebug>
#include <QEvent>
#include <QStackedWidget>

#include <algorithm>

namespace {

// The slider runs from 15 to 100 units, which is 150 to 1000 ms.
constexpr int kHoldDurationStep = 10; // milliseconds per slider unit

// Translated in DSeniorKeysPage's context, so it shares that context's translations.
QString holdDurationText(int milliseconds)
{
    //: The hold duration of an MT key; %1 is a number of milliseconds.
    return DSeniorKeysPage::tr("%1ms").arg(milliseconds);
}
constexpr int kExplainWidth = 395;
constexpr int kExplainHeight = 320;
// Also used as the lowest y a notice may take.
constexpr int kNoticeAbovePopup = 40; // pixels between a notice's middle and the popup's top

} // namespace

// ---- trigger points ---------------------------------------------------------

QString DSeniorKeysPage::strokeLinkText(const QString &text) const
{
    // The href carries the shown text, but both link handlers ignore their argument, so a click
    // anywhere on either link opens the popup. The text is HTML-escaped before it goes into the
    // markup.
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%2|\" style=\"text-decoration: underline; font-size:8pt; color:rgb(%3);\">"
                          "%2</a>")
        .arg(m_linkFont, text.toHtmlEscaped(), m_linkColor);
}

void DSeniorKeysPage::prepareStrokeLinks()
{
    // Only the first and last trigger point labels are links; the middle two get plain text in
    // writeStrokeLabels. Both links show a travel of 10 until a record is shown.
    for (QLabel *label : {ui->label_Stroke01, ui->label_Stroke04}) {
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        label->setAlignment(Qt::AlignCenter);
        label->setText(strokeLinkText(SeniorKeyRecord::travelText(10)));
    }
    connect(ui->label_Stroke01, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke01);
    connect(ui->label_Stroke04, &QLabel::linkActivated, this, &DSeniorKeysPage::onLickActivited_Stroke04);
}

void DSeniorKeysPage::writeStrokeLabels(const SeniorKeyInfoStu &record)
{
    // The popup writes one value into both triggerPoint[0] and triggerPoint[3], so after an edit
    // the two links read the same.
    ui->label_Stroke01->setText(strokeLinkText(SeniorKeyRecord::travelText(record.triggerPoint[0])));
    ui->label_Stroke02->setText(SeniorKeyRecord::travelText(record.triggerPoint[1]));
    ui->label_Stroke03->setText(SeniorKeyRecord::travelText(record.triggerPoint[2]));
    ui->label_Stroke04->setText(strokeLinkText(SeniorKeyRecord::travelText(record.triggerPoint[3])));
}

void DSeniorKeysPage::fillDksLabels(const SeniorKeyInfoStu &record)
{
    // Each caption is the slot's stored key text, turned into a name through m_keyNames.
    const auto caption = [this, &record](int slot) {
        return SeniorKeySlots::caption(SeniorKeyRecord::slotText(record, slot), m_keyNames);
    };
    switch (record.kind) {
    case LUMTAR_SENIOR_DKS:
        for (int slot = 1; slot <= SeniorKeyRecord::SlotCount; ++slot)
            setKeyButtonText(slot, caption(slot));
        writeStrokeLabels(record);
        if (m_dksShowWidget)
            m_dksShowWidget->setSeniorKeyInfo(record);
        break;
    case LUMTAR_SENIOR_MT:
        setKeyButtonText(SeniorKeySlots::HoldButton, caption(1));
        setKeyButtonText(SeniorKeySlots::ClickButton, caption(2));
        // setValue fires onSliderHoldDurationValue, which writes the slider value times 10; the
        // next line then writes the exact stored value. Example: 305 ms sets the slider to 30 and
        // the label to "305ms".
        ui->horizontalSlider_HoldDuration->setValue(record.holdDuration / kHoldDurationStep);
        ui->label_HoldDuration->setText(holdDurationText(record.holdDuration));
        break;
    case LUMTAR_SENIOR_TGL:
        // A TGL button shows a caption only when toggleAssigned is 1, and is blank otherwise.
        setKeyButtonText(SeniorKeySlots::TglButton, record.toggleAssigned == 1 ? caption(1) : QString());
        break;
    default:
        break;
    }
}

void DSeniorKeysPage::onLickActivited_Stroke01(QString)
{
    openStrokeConfigView();
}

void DSeniorKeysPage::onLickActivited_Stroke04(QString)
{
    openStrokeConfigView();
}

void DSeniorKeysPage::openStrokeConfigView()
{
    // A record has to be shown, and only one popup may be open at a time; m_strokeView clears
    // itself once the popup is deleted.
    if (!m_currentRow || m_strokeView)
        return;
    // One dimming overlay, shown under each popup.
    if (!m_strokeOverlay) {
        // Made once as a child of the editor and then reused for every popup.
        m_strokeOverlay = new QWidget(this, Qt::FramelessWindowHint);
        m_strokeOverlay->setObjectName(QStringLiteral("widget"));
        m_strokeOverlay->setStyleSheet(
            QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:0px;}"));
    }
    // Resized and raised each time, so it covers the whole dialog above its other children.
    m_strokeOverlay->resize(size());
    m_strokeOverlay->raise();
    m_strokeOverlay->show();

    m_strokeView = new DStrokeConfigView(this);
    m_strokeView->setSeniorKeyInfo(m_currentRecord);
    connect(m_strokeView, &DStrokeConfigView::sigTheStrokeConfigViewClose, this,
            &DSeniorKeysPage::onTheStrokeConfigViewClose);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuChanged, this,
            &DSeniorKeysPage::onTheDKSStrokeStuChanged);
    connect(m_strokeView, &DStrokeConfigView::sigTheDKSStrokeStuRefused, this,
            &DSeniorKeysPage::onTheDKSStrokeStuRefused);
    // However the popup goes, the editor must not stay dimmed.
    connect(m_strokeView, &QObject::destroyed, this, &DSeniorKeysPage::onTheStrokeConfigViewClose);
    // The popup is its own tool window, so it is placed from the editor's position to sit centred
    // over it.
    m_strokeView->move(pos().x() + (width() - m_strokeView->width()) / 2,
                       pos().y() + (height() - m_strokeView->height()) / 2);
    m_strokeView->setWindowModality(Qt::WindowModal);
    m_strokeView->show();
}

void DSeniorKeysPage::onTheStrokeConfigViewClose()
{
    if (m_strokeOverlay)
        m_strokeOverlay->hide();
}

void DSeniorKeysPage::onTheDKSStrokeStuChanged()
{
    // Only a popup can send this; any other sender is ignored.
    auto *view = qobject_cast<DStrokeConfigView *>(sender());
    if (!view)
        return;
    // The popup has already stored the record, so this only updates the local copy, the map entry
    // with the same id, the grid and the labels.
    m_currentRecord = view->seniorKeyInfo();
    if (m_dksShowWidget)
        m_dksShowWidget->setSeniorKeyInfo(m_currentRecord);
    m_recordMap.insert(m_currentRecord.id, m_currentRecord);
    writeStrokeLabels(m_currentRecord);
}

void DSeniorKeysPage::onTheDKSStrokeStuRefused()
{
    qDebug().noquote() << "Advanced key" << m_currentRecord.id << ": the trigger points could not be stored";
    // The reload rereads the stored record, so the labels and grid go back to what the store
    // holds.
    reloadSeniorKeyList(EditRefused);
    // Above the popup, which covers the editor's middle.
    QPoint above = rect().center();
    // Example: a 650 px editor and a 150 px popup give (650 - 150) / 2 - 40 = 210; the max keeps
    // the notice at least 40 px down when the popup is tall.
    if (m_strokeView)
        above.setY(std::max(kNoticeAbovePopup, (height() - m_strokeView->height()) / 2 - kNoticeAbovePopup));
    showNotice(tr("Modify senior keys failed"), above);
}

// ---- DKS grid ------------------------------------------------------------------

void DSeniorKeysPage::onTheSeniorKeyInfoStuNeedUpdate_DKS()
{
    if (!m_dksShowWidget)
        return;
    // The grid can still send edits with no record selected, so the last record is pushed back
    // into it to undo the change.
    if (!m_currentRow) {
        // Nothing is shown (the store could not be read): the grid goes back.
        m_dksShowWidget->setSeniorKeyInfo(m_currentRecord);
        return;
    }
    // The grid's copy replaces the shown record and its map entry before it is stored; on failure,
    // storeShownRecord reloads from the store.
    m_currentRecord = m_dksShowWidget->seniorKeyInfo();
    m_recordMap.insert(m_currentRecord.id, m_currentRecord);
    storeShownRecord();
}

// ---- MT hold duration ------------------------------------------------------------

void DSeniorKeysPage::setUpHoldDurationSlider()
{
    // These settings match the label set below: 15 units times 10 gives "150ms".
    MySlider *slider = ui->horizontalSlider_HoldDuration;
    slider->setMaximum(100);
    slider->setMinimum(15);
    slider->setValue(15);
    slider->setHandleTolerance(11, 15);
    slider->setHandleFromZero(false);
    ui->label_HoldDuration->setText(QStringLiteral("150ms"));
    connect(slider, &QSlider::valueChanged, this, &DSeniorKeysPage::onSliderHoldDurationValue);
    connect(slider, &QSlider::sliderReleased, this, &DSeniorKeysPage::onSliderHoldDurationReleased);
}

void DSeniorKeysPage::onSliderHoldDurationValue(int HoldDurationValue)
{
    // While dragging only the label changes; the record is stored on release.
    ui->label_HoldDuration->setText(holdDurationText(HoldDurationValue * kHoldDurationStep));
}

void DSeniorKeysPage::onSliderHoldDurationReleased()
{
    // With no record shown, a drag changes only the label.
    if (!m_currentRow)
        return;
    m_currentRecord.holdDuration = ui->horizontalSlider_HoldDuration->value() * kHoldDurationStep;
    storeEdit(false);
}

// ---- hover: key buttons and help popups ------------------------------------------

bool DSeniorKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter and Leave events are acted on, and every event still goes on to the base class
    // handling.
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        // Entering a help button shows its page, and leaving either one hides the shared popup.
        if (watched == ui->toolButton_ExplainInfo || watched == ui->toolButton_ExplainInfo02) {
            if (type == QEvent::Leave) {
                if (m_explainPopup)
                    m_explainPopup->hide();
            } else if (watched == ui->toolButton_ExplainInfo) {
                showExplainPage1();
            } else {
                showExplainPage2();
            }
        } else {
            // A watched object that is not a key button maps to NoButton and leaves the hover
            // state unchanged.
            const int hover = hoverNumberOf(watched);
            if (hover != SeniorKeySlots::NoButton)
                m_hoveredKeyButton = type == QEvent::Enter ? hover : int(SeniorKeySlots::NoButton);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DSeniorKeysPage::showExplainPage1()
{
    showExplainPage(DSeniorKeysRecordExplainDia::RecordingModes);
}

void DSeniorKeysPage::showExplainPage2()
{
    showExplainPage(DSeniorKeysRecordExplainDia::Kinds);
}

void DSeniorKeysPage::showExplainPage(int type)
{
    if (!m_explainPopup) {
        // Made once and kept: a child window of the editor, gone with it.
        // It only shows text, so the pointer passes through it.
        m_explainPopup = new ArrowWidget(0, this);
        // Drawn opaque: a compositor that applies a window's opacity would
        // let the editor or the title bar behind the popup fade its text.
        m_explainPopup->setWindowOpacity(1);
        m_explainPopup->setWindowFlag(Qt::WindowTransparentForInput);
        m_explainPopup->setWidgetSize(kExplainWidth, kExplainHeight);
        // Pages are added in the order RecordingModes then Kinds, which is why showExplainPage
        // indexes them as 0 and 1.
        m_explainPages = new QStackedWidget;
        for (int page : {int(DSeniorKeysRecordExplainDia::RecordingModes), int(DSeniorKeysRecordExplainDia::Kinds)}) {
            m_explainPages->addWidget(new DSeniorKeysRecordExplainDia(page, m_explainPages));
        }
        m_explainPopup->setCenterWidget(m_explainPages);
    }
    const bool modes = type == DSeniorKeysRecordExplainDia::RecordingModes;
    QToolButton *button = modes ? ui->toolButton_ExplainInfo : ui->toolButton_ExplainInfo02;
    m_explainPages->setCurrentIndex(modes ? 0 : 1);
    m_explainPopup->setArrowPos(modes ? 353 : 193);
    // The popup is placed from the hovered button's bottom centre in global coordinates; the arrow
    // position and the horizontal offset differ between the two buttons.
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_explainPopup->move(bottomCentre.x() - (modes ? 360 : 200), bottomCentre.y() - (button->height() - 11));
    m_explainPopup->show();
    m_explainPopup->update();
}
