/*
 * Draws a square grid of points for the DKS actions of a SeniorKeyInfoStu and lets the mouse edit
 * them. Every point shows the add picture; taps and hold bars are painted on top. Hovering arms a
 * handle when the pointer is over a hold handle. A press then either starts a drag from that
 * handle, toggles a tap on a non-hold point, or removes a hold under the pointer. Moves during a
 * drag rebuild a working row, and the release writes it back into m_record and emits
 * sigTheSeniorKeyInfoStuNeedUpdate_DKS. DksGridGeometry maps pixels to cells and widths, and
 * DksRowModel computes the row edits.
 */
#include "ui/seniorKeys/DDksShowWidget.h"

#include "core/DDataManager.h"
#include "widgets/ThemeColorText.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {

// Pictures and bars are offset by half their size so that they sit centred on a grid point.
constexpr int kHalfPicture = DksGridGeometry::PictureSize / 2;
constexpr int kBarRadius = 8;
// The preview bar is drawn translucent under the opaque drag bar.
constexpr int kPreviewAlpha = 160;
// Room right of the last point before the row lines end.
constexpr int kLineEndMargin = 50;

} // namespace

DDksShowWidget::DDksShowWidget(QWidget *parent)
    : QWidget(parent)
    , m_addPicture(QStringLiteral("pictures:DKS/addEventDef.png"))
    , m_selectedPicture(QStringLiteral("pictures:DKS/addEventSel.png"))
{
    // Mouse tracking delivers moves with no button held, which the hover highlight and the handle
    // cursor depend on.
    setMouseTracking(true);
    m_accent = themeRgb(DDataManager::getInstance()->themeColor().TextCheckedColor, 255);
    // A tap takes the theme's accent, like the holds.
    if (!m_selectedPicture.isNull()) {
        QPainter tint(&m_selectedPicture);
        // SourceIn keeps the picture's alpha but replaces its colour with the accent, tinting the
        // picture in place.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(m_selectedPicture.rect(), m_accent);
    }
    // m_record starts zeroed; editing and action painting stay off until setSeniorKeyInfo sets
    // m_recordSet.
    std::memset(&m_record, 0, sizeof m_record);
    m_geometry.setSize(width(), height());
}

void DDksShowWidget::setGridSize(int width, int height)
{
    // The geometry is resized both here and on every resize event, so pixel mapping matches what
    // is drawn.
    m_geometry.setSize(width, height);
    update();
}

void DDksShowWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setGridSize(width(), height());
}

void DDksShowWidget::setSeniorKeyInfo(SeniorKeyInfoStu info)
{
    // The record is held by value, so edits change only this copy until the update signal is
    // emitted.
    m_record = info;
    m_recordSet = true;
    update();
}

DksRowModel::Row DDksShowWidget::row(int index) const
{
    // The index is not checked; it must be a valid row of dksAction.
    DksRowModel::Row r{};
    for (int c = 0; c < DksRowModel::Columns; ++c)
        r[c] = m_record.dksAction[index][c];
    return r;
}

void DDksShowWidget::setRow(int index, const DksRowModel::Row &r)
{
    for (int c = 0; c < DksRowModel::Columns; ++c)
        m_record.dksAction[index][c] = r[c];
}

void DDksShowWidget::trackHover(const QPoint &pos)
{
    m_hovered = m_geometry.pointAt(pos);
    // The handle arms only when no button is down, a record exists, and the pointer is on a valid
    // point's handle. The row model must also report a handle in that column.
    m_handleArmed = !m_buttonDown && m_recordSet && m_hovered.isValid() && m_geometry.onHandle(m_hovered, pos)
                    && DksRowModel::hasHandle(row(m_hovered.row), m_hovered.column);
    setCursor(m_handleArmed ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void DDksShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The position is emitted on every move, including during drags.
    emit sigDksPageMouseMovePointXY(event->x(), event->y());
    // During a drag the hover state and the cursor stay as they were at the press.
    if (m_buttonDown && m_dragging)
        dragTo(event->x());
    else
        trackHover(event->pos());
    update();
}

void DDksShowWidget::dragTo(int x)
{
    // The first move of a drag takes a snapshot of the starting row and its free cells. Later
    // moves compute from that snapshot, not from the previous move's result.
    if (!m_dragPrepared) {
        m_startRow = row(m_origin.row);
        m_freeCells = DksRowModel::freeCells(m_startRow, m_origin.column);
        m_workingRowIndex = m_origin.row;
        m_rowModified = false;
        m_dragPrepared = true;
    }
    // The row follows from where the pointer is, whatever way it took.
    m_barWidth = m_geometry.dragBarWidth(m_origin, x, m_freeCells);
    m_previewWidth = m_geometry.previewBarWidth(m_origin, x, m_freeCells);
    m_preview = m_geometry.showsPreview(m_origin, x);
    // Once any move changes the row, m_rowModified stays set even if the pointer returns to the
    // origin.
    if (DksGridGeometry::changesRow(m_barWidth))
        m_rowModified = true;
    // Because the row is rebuilt from the start row each time, pulling the bar back also undoes
    // the cells it had covered.
    m_workingRow = DksRowModel::dragHold(m_startRow, m_origin.column, m_geometry.coveredCells(m_barWidth));
}

void DDksShowWidget::mousePressEvent(QMouseEvent *event)
{
    // The press decides from where it happens, not from the last move.
    trackHover(event->pos());
    // Each press resets the drag flags, so a new drag always prepares itself afresh.
    m_buttonDown = true;
    m_dragPrepared = false;
    m_dragging = false;
    if (!m_recordSet) {
        update();
        return;
    }

    // An armed handle only marks the origin here; the row changes on later moves.
    if (m_handleArmed) {
        // The drag starts with the next move.
        m_dragging = true;
        m_origin = m_hovered;
    } else if (m_hovered.isValid() && !DksRowModel::isHold(row(m_hovered.row)[m_hovered.column])) {
        // A tap is written to the record at once, and the signal goes out on the press, not on the
        // release.
        setRow(m_hovered.row, DksRowModel::toggleTap(row(m_hovered.row), m_hovered.column));
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    } else {
        // Otherwise a press on a hold bar removes that hold. The change waits in the working row
        // until the release.
        const DksGridGeometry::Cell cell = m_geometry.holdCellAt(event->pos());
        if (cell.isValid() && DksRowModel::isHold(row(cell.row)[cell.column])) {
            m_workingRowIndex = cell.row;
            m_workingRow = DksRowModel::removeHold(row(cell.row), cell.column);
            m_rowModified = true;
        }
    }
    update();
}

void DDksShowWidget::mouseReleaseEvent(QMouseEvent *)
{
    // The release clears all hover and drag state, so the next press starts clean.
    m_hovered = DksGridGeometry::Cell();
    m_handleArmed = false;
    m_dragging = false;
    m_dragPrepared = false;
    m_origin = DksGridGeometry::Cell();
    m_buttonDown = false;
    m_preview = false;
    m_barWidth = 0;
    m_previewWidth = 0;
    m_freeCells = 0;
    setCursor(Qt::ArrowCursor);

    // Only a modified row is written back, giving one update signal per drag or hold removal.
    if (m_rowModified) {
        m_rowModified = false;
        setRow(m_workingRowIndex, m_workingRow);
        m_workingRowIndex = -1;
        m_workingRow = DksRowModel::Row{};
        emit sigTheSeniorKeyInfoStuNeedUpdate_DKS();
    }
    update();
}

void DDksShowWidget::paintPicture(QPainter &painter, const QPixmap &picture, const DksGridGeometry::Cell &cell) const
{
    const QPoint p = m_geometry.point(cell);
    painter.drawPixmap(QRect(p.x() - kHalfPicture, p.y() - kHalfPicture, DksGridGeometry::PictureSize,
                             DksGridGeometry::PictureSize),
                       picture);
}

void DDksShowWidget::paintBar(QPainter &painter, int x, int y, int width, int alpha) const
{
    QColor colour = m_accent;
    colour.setAlpha(alpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The bar starts half a picture left of and above (x, y). A width of one column pitch
    // therefore reaches from one point's picture edge to the next point's.
    painter.drawRoundedRect(QRect(x - kHalfPicture, y - kHalfPicture, width, DksGridGeometry::PictureSize),
                            kBarRadius, kBarRadius);
}

void DDksShowWidget::paintRowBars(QPainter &painter, int rowIndex) const
{
    const DksRowModel::Row r = row(rowIndex);
    const int p = m_geometry.columnPitch();
    const int y = m_geometry.pointY(rowIndex);
    // Each hold gets a bar of one pitch. The last column is skipped because no bar extends past
    // it.
    for (int k = 0; k < DksRowModel::Columns - 1; ++k) {
        if (DksRowModel::isHold(r[k]))
            paintBar(painter, m_geometry.pointX(k), y, p, 255);
    }
    // A hold over several cells is one continuous bar.
    using M = DksRowModel;
    // The wider bars are drawn over the single ones. For example, Hold, Hold, Hold gives one bar
    // three pitches wide from column 0. OwnHold then Hold starts a two-pitch bar at column 1.
    if (r[0] == M::Hold && r[1] == M::Hold && r[2] == M::Hold)
        paintBar(painter, m_geometry.pointX(0), y, 3 * p, 255);
    else if (r[0] == M::Hold && r[1] == M::Hold)
        paintBar(painter, m_geometry.pointX(0), y, 2 * p, 255);
    else if ((r[1] == M::Hold && r[2] == M::Hold) || (r[1] == M::OwnHold && r[2] == M::Hold))
        paintBar(painter, m_geometry.pointX(1), y, 2 * p, 255);
}

void DDksShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Grid.
    painter.setPen(QPen(QColor(98, 98, 98, 128), 2));
    // Horizontal lines stop kLineEndMargin short of the right edge, while vertical lines run the
    // full height.
    for (int i = 0; i < DksGridGeometry::Cells; ++i)
        painter.drawLine(0, m_geometry.pointY(i), m_geometry.width() - kLineEndMargin, m_geometry.pointY(i));
    for (int j = 0; j < DksGridGeometry::Cells; ++j)
        painter.drawLine(m_geometry.pointX(j), 0, m_geometry.pointX(j), m_geometry.height());
    for (int i = 0; i < DksGridGeometry::Cells; ++i)
        for (int j = 0; j < DksGridGeometry::Cells; ++j)
            paintPicture(painter, m_addPicture, DksGridGeometry::Cell{i, j});

    // The bars of a drag in progress.
    if (m_buttonDown && m_dragging && m_dragPrepared && m_barWidth > 0) {
        const QPoint origin = m_geometry.point(m_origin);
        if (m_preview && m_previewWidth > 0)
            paintBar(painter, origin.x(), origin.y(), m_previewWidth, kPreviewAlpha);
        paintBar(painter, origin.x(), origin.y(), m_barWidth, 255);
    }

    // The record's actions.
    if (m_recordSet) {
        for (int i = 0; i < DksGridGeometry::Cells; ++i) {
            for (int j = 0; j < DksGridGeometry::Cells; ++j) {
                // Any non-Empty action shows the tinted picture over the add picture.
                if (m_record.dksAction[i][j] != DksRowModel::Empty)
                    paintPicture(painter, m_selectedPicture, DksGridGeometry::Cell{i, j});
            }
            paintRowBars(painter, i);
        }
    }

    // The hovered point is painted last, so its highlight shows above bars and actions.
    if (m_hovered.isValid())
        paintPicture(painter, m_selectedPicture, m_hovered);
}
