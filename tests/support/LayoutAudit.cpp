#include "support/LayoutAudit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include "support/ShownWidgets.h"
#include "widgets/TextMoveWidget.h"

namespace {

// One pixel of rounding either way is not a cut.
const int kSlack = 1;

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A scroll area shows part of what it holds on purpose, and a marquee
// swings a text longer than itself.
bool cutOnPurpose(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const TextMoveWidget *>(p))
            return true;
    }
    return false;
}

bool smaller(const QSize &shown, const QSize &whole)
{
    return shown.width() + kSlack < whole.width() || shown.height() + kSlack < whole.height();
}

} // namespace

QStringList LayoutAudit::cutWidgets()
{
    QStringList cut;
    QSet<const QWidget *> cutOnes;
    const QList<QWidget *> widgets = shownWidgets();
    // Parents come before their children in the list.
    for (QWidget *w : widgets) {
        if (w->isWindow() || w->width() <= 0 || w->height() <= 0 || cutOnPurpose(w))
            continue;
        // What of the widget its parents leave, parent by parent up to the window.
        QRect shown = w->rect();
        const QWidget *cutter = nullptr;
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect left = shown.intersected(QRect(w->mapFrom(p, QPoint(0, 0)), p->size()));
            if (left.size() != shown.size() && !cutter)
                cutter = p;
            shown = left;
            if (p->isWindow())
                break;
        }
        if (!cutter || !smaller(shown.size(), w->size()))
            continue;
        cutOnes.insert(w);
        // What a cut widget holds is cut with it: only the outermost is named.
        if (cutOnes.contains(w->parentWidget()))
            continue;
        cut << QStringLiteral("%1 (%2) cut to %3x%4 by %5")
                   .arg(widgetPath(w), rectText(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())))
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(widgetPath(cutter));
    }
    return cut;
}

QStringList LayoutAudit::pastTheScreen()
{
    QStringList past;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (!top->isVisible() || !top->windowHandle())
            continue;
        QScreen *screen = top->windowHandle()->screen();
        if (!screen)
            continue;
        const QRect frame = top->frameGeometry();
        if (!screen->geometry().contains(frame))
            past << QStringLiteral("%1 at %2 past the screen %3")
                        .arg(widgetPath(top), rectText(frame), rectText(screen->geometry()));
    }
    // A drop-down list open now ends on a whole row.
    for (QWidget *top : tops) {
        if (!top->isVisible() || !top->inherits("QComboBoxPrivateContainer"))
            continue;
        auto *view = top->findChild<QAbstractItemView *>();
        if (!view)
            continue;
        const int bottom = view->viewport()->height() - 1;
        const QModelIndex last = view->indexAt(QPoint(view->viewport()->width() / 2, bottom));
        if (last.isValid() && view->visualRect(last).bottom() > bottom + kSlack)
            past << QStringLiteral("%1: the row \"%2\" is cut at the foot of the list")
                        .arg(widgetPath(top), last.data().toString());
    }
    return past;
}

QStringList LayoutAudit::cutEditTexts()
{
    QStringList cut;
    for (QWidget *w : shownWidgets()) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // The edit keeps a margin of two pixels either side of its text.
        const int needs = edit->fontMetrics().horizontalAdvance(edit->text()) + 4;
        if (needs > room.width() + kSlack)
            cut << QStringLiteral("%1: \"%2\" (needs %3 px, has %4 px)")
                       .arg(widgetPath(edit), edit->text())
                       .arg(needs)
                       .arg(room.width());
    }
    return cut;
}
