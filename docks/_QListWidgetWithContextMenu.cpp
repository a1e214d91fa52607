/*
 * Opens a menu with one entry, a reset action, over list items. Choosing that entry emits
 * itemContextResetClicked with the item that was under the pointer when the menu opened.
 */
#include "docks/_QListWidgetWithContextMenu.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget *parent) : QListWidget(parent)
{
    m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()),
                                 tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent *event)
{
    // Stored before the menu opens, so contextClick, which is triggered from inside exec, reports
    // this item. Over empty space there is no item and no menu appears.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}
