/*
 * Collects every string a dock can show its user. These are the title and, for an HDRDockWidget,
 * the info text. For each child widget it adds the tooltip and the text of buttons, group box
 * titles, labels, combo and list items, list tooltips and attached actions, then the texts of all
 * child actions. Empty strings are kept in place, so two docks built the same way give lists of
 * equal length that compare index by index.
 */
#pragma once
// The texts a dock shows its user, for the translation tests.

#include "gui/HDRDockWidget.h"

#include <QtCore/QStringList>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

// Everything a user can read on the dock, in construction order.
inline QStringList DockShownTexts(QWidget *dock)
{
    QStringList shown{dock->windowTitle()};
    if (auto *d = dynamic_cast<HDRDockWidget *>(dock))
        shown << d->getInfoText();
    for (QWidget *w : dock->findChildren<QWidget *>()) {
        shown << w->toolTip();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            shown << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            shown << g->title();
        if (auto *l = qobject_cast<QLabel *>(w))
            shown << l->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                shown << c->itemText(i);
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text() << list->item(i)->toolTip();
        for (QAction *a : w->actions())
            shown << a->text() << a->toolTip();
    }
    for (QAction *a : dock->findChildren<QAction *>())
        shown << a->text();
    return shown;
}
