// Setting a widget's style sheet makes Qt polish the widget and everything
// under it again, also when the text is the one it already has. A theme
// applied a second time with the same colours then costs nothing.
#ifndef STYLESHEETUPDATE_H
#define STYLESHEETUPDATE_H

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QString>
#include <QWidget>

#include "core/ThemePictures.h"

// Sets the sheet when it differs from the widget's own; true when it was set.
inline bool setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (!widget || widget->styleSheet() == sheet)
        return false;
    // Qt reads a replaced sheet again only for a widget that was polished; one
    // not yet shown would keep the rules its layouts read from the earlier
    // sheet. Polished first, it takes the new one as a shown widget does.
    if (!widget->styleSheet().isEmpty())
        widget->ensurePolished();
    widget->setStyleSheet(sheet);
    return true;
}

// Sets every sheet that names "pictures:" again, so that its pictures are
// read from the set the theme now points that prefix at; so also the icon of
// each button whose "picture" property names its icon's file (read by the
// file it stands for now: Qt keeps a picture read by the "pictures:" name).
inline void reloadPictureSheets()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        const QString sheet = widget->styleSheet();
        if (sheet.contains(QLatin1String("pictures:")))
            widget->setStyleSheet(sheet);
        const QString picture = widget->property("picture").toString();
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && !picture.isEmpty())
            button->setIcon(QIcon(ThemePictures::resolved(picture)));
    }
}

#endif
