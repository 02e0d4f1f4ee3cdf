// The widgets a user sees now, and how a failure message names one.
#ifndef SHOWNWIDGETS_H
#define SHOWNWIDGETS_H

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QWidget>

// Every visible window and the visible widgets of each, a parent before
// what it holds.
inline QList<QWidget *> shownWidgets()
{
    QList<QWidget *> shown;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (!top->isVisible())
            continue;
        shown << top;
        const QList<QWidget *> children = top->findChildren<QWidget *>();
        for (QWidget *w : children) {
            if (w->isVisible() && w->window() == top)
                shown << w;
        }
    }
    return shown;
}

// The drop-downs a user can open now (shown, enabled, not empty), of every
// visible window or of one alone.
inline QList<QComboBox *> openableComboBoxes(const QWidget *only = nullptr)
{
    QList<QComboBox *> combos;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (!top->isVisible() || (only && top != only))
            continue;
        const QList<QComboBox *> children = top->findChildren<QComboBox *>();
        for (QComboBox *combo : children) {
            if (combo->isVisible() && combo->isEnabled() && combo->count() > 0 && combo->window() == top)
                combos << combo;
        }
    }
    return combos;
}

// Opens each drop-down in turn, calls whileOpen(combo, its list's window)
// while the list shows, and closes it again; settle(opened) lets the
// screen follow each step.
template <typename Settle, typename WhileOpen>
void withEachListOpened(const QList<QComboBox *> &combos, Settle settle, WhileOpen whileOpen)
{
    for (QComboBox *combo : combos) {
        combo->showPopup();
        settle(true);
        whileOpen(combo, combo->view()->window());
        combo->hidePopup();
        settle(false);
    }
}

// The class of the page or dialog a widget is on and its own object name:
// enough to find it in the form.
inline QString widgetPath(const QWidget *w)
{
    QString owner;
    for (const QObject *o = w->parent(); o && owner.isEmpty(); o = o->parent()) {
        const QString className = QString::fromLatin1(o->metaObject()->className());
        if (className.startsWith(QLatin1Char('D')) || className == QLatin1String("macroMenuToolWidget"))
            owner = className;
    }
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName();
    return owner.isEmpty() ? name : owner + QLatin1Char('/') + name;
}

#endif
