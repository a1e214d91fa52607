/*
 * Builds the context menus of the three list widgets and turns each chosen action into a signal or
 * a direct change to an item. Every action comes from makeAction, which parents it to its list and
 * connects its triggered() to the list's contextClick(); contextClick() then tells the actions
 * apart by sender(). Each context-menu event first records the item under the pointer in
 * m_pContextItem and then fills and runs a modal menu, so a menu action reads the item recorded
 * for the menu it came from. The stack list wraps Qt's drop handling between a snapshot of the row
 * order and finishReorder().
 */
#include "postprocessing/PPListWidgets.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// The text is translated here, once, in the given context, and a null icon leaves the action
// without one. The list is the action's parent, so the action lives and is deleted with its list.
template <class List>
QAction *makeAction(List *list, const char *context, const char *icon, const char *text)
{
    auto *action = new QAction(QCoreApplication::translate(context, text), list);
    if (icon)
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    // The connection uses strings and is resolved at run time, so contextClick has to stay
    // declared as a slot in every list class.
    QObject::connect(action, SIGNAL(triggered()), list, SLOT(contextClick()));
    return action;
}

} // namespace

// ---- Tone-mapping list ------------------------------------------------------------------------

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget *parent) : QListWidget(parent)
{
    // The tone-mapping list has only this one action.
    m_pAddAct = makeAction(this, "HDRTonemappingListWidget", "KontextMenuTMadd", QT_TR_NOOP("hinzufügen"));
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // itemAt gives null over empty space, and there no menu is shown at all.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        // exec blocks until the menu closes, and the chosen action's contextClick runs inside it
        // while m_pContextItem still holds this item.
        menu.exec(event->globalPos());
    }
    // The scroll area's handler is called directly, after the menu has run, whether or not a menu
    // was shown.
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    // Only the add action is known here, and it hands on the item recorded at the menu's event.
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

// ---- Post-processing list ---------------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget *dock, QWidget *parent)
    : HDRTonemappingListWidget(parent), m_pDock(dock)
{
    // Most labels are translation keys named after their members, for example "m_pFilterAllAct".
    // Without a translation in this context, translate returns the key itself, and that is what
    // the menu shows.
    const char *context = "HDRPostProcessListWidget";
    m_pFilterAllAct = makeAction(this, context, "FilterListAllActive", QT_TR_NOOP("m_pFilterAllAct"));
    m_pFilterEnhanceAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterEnhanceAct"));
    m_pFilterGeometryAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterGeometryAct"));
    m_pFilterExposureAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterExposureAct"));
    m_pFilterColorizeAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterColorizeAct"));
    m_pFilterSmoothAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterSmoothAct"));
    m_pFilterArtisticAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterArtisticAct"));
    m_pFilterMaskAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterMaskAct"));
    m_pFilterPanoramaAct = makeAction(this, context, nullptr, QT_TR_NOOP("m_pFilterPanoramaAct"));
    // "All" and "None" keep fixed icons. The category actions get theirs each time fillContextMenu
    // builds a menu.
    m_pFilterNoneAct = makeAction(this, context, "FilterListAllInActive", QT_TR_NOOP("m_pFilterNoneAct"));
}

// The add entry and its separator appear only over an item. All and None always come next, then
// the seven categories in the array's order, with mask first.
void HDRPostProcessListWidget::fillContextMenu(QMenu *menu)
{
    if (m_pContextItem) {
        menu->addAction(m_pAddAct);
        menu->addSeparator();
    }
    menu->addAction(m_pFilterAllAct);
    menu->addAction(m_pFilterNoneAct);
    menu->addSeparator();
    struct SCategory {
        QAction *action;
        QPushButton *button;
        const char *icon;
    };
    // m_pDock may be null. Every button is then null, and every category shows its inactive icon.
    HDRPostProcessingDockWidget *d = m_pDock;
    const SCategory categories[] = {
        {m_pFilterMaskAct, d ? d->m_pFilterMaskButton : nullptr, "FilterListMask"},
        {m_pFilterEnhanceAct, d ? d->m_pFilterEnhanceButton : nullptr, "FilterListEnhance"},
        {m_pFilterGeometryAct, d ? d->m_pFilterGeometryButton : nullptr, "FilterListGeometry"},
        {m_pFilterExposureAct, d ? d->m_pFilterExposureButton : nullptr, "FilterListLuminance"},
        {m_pFilterColorizeAct, d ? d->m_pFilterColorizeButton : nullptr, "FilterListColor"},
        {m_pFilterSmoothAct, d ? d->m_pFilterSmoothButton : nullptr, "FilterListSmooth"},
        {m_pFilterArtisticAct, d ? d->m_pFilterArtisticButton : nullptr, "FilterListArtistic"},
    };
    // The panorama action is never offered here.
    for (const SCategory &c : categories) {
        // Example: a checked mask button gives the theme icon "FilterListMaskActive", while an
        // unchecked button or no dock gives "FilterListMaskInActive". Because the icon is set
        // again on every build, it follows the button's current state.
        const bool checked = c.button && c.button->isChecked();
        c.action->setIcon(QIcon::fromTheme(QString::fromLatin1(c.icon) +
                                           (checked ? QStringLiteral("Active") : QStringLiteral("InActive"))));
        menu->addAction(c.action);
    }
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Unlike the tone-mapping list, this menu also opens over empty space, where only the filter
    // entries are in it.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    fillContextMenu(&menu);
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick()
{
    QObject *s = sender();
    // Each action maps to exactly one signal. The list changes no filter state itself; that is
    // left to whatever receives these signals.
    if (s == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    else if (s == m_pFilterAllAct)
        emit contextFilterAll();
    else if (s == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (s == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (s == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (s == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (s == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (s == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (s == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (s == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (s == m_pFilterNoneAct)
        emit contextFilterNone();
}

// ---- Stack list -------------------------------------------------------------------------------

_QListWidget::_QListWidget(QWidget *parent) : QListWidget(parent)
{
    // Labels such as "m_pFilterAllActivateAct" are translation keys, shown as they stand when no
    // translation exists.
    const char *context = "_QListWidget";
    m_pActivateAct = makeAction(this, context, "KontextMenuInactive", QT_TR_NOOP("aktivieren"));
    m_pDeactivateAct = makeAction(this, context, "KontextMenuActive", QT_TR_NOOP("deaktivieren"));
    m_pFilterAllActivateAct = makeAction(this, context, "StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct"));
    m_pFilterAllToggleAct = makeAction(this, context, "StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct"));
    m_pFilterAllSingleAct = makeAction(this, context, "StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct"));
    m_pFilterAllDeactivateAct =
        makeAction(this, context, "StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct"));
    m_pCopyAct = makeAction(this, context, "KontextMenuDuplicate", QT_TR_NOOP("kopieren"));
    m_pResetAct = makeAction(this, context, "KontextMenuToDefault", QT_TR_NOOP("zurücksetzen"));
    m_pTopAct = makeAction(this, context, "KontextMenuTop", QT_TR_NOOP("zum Listenanfang"));
    m_pBottomAct = makeAction(this, context, "KontextMenuBottom", QT_TR_NOOP("zum Listenende"));
    m_pRemoveAct = makeAction(this, context, "KontextMenuDelete", QT_TR_NOOP("entfernen"));
    m_pRemoveAllAct = makeAction(this, context, "KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen"));
}

// Over an item, one entry offers the opposite of its state. A checked item gets deactivate; an
// unchecked or partially checked item gets activate, because only Qt::Checked counts as on.
void _QListWidget::fillContextMenu(QMenu *menu)
{
    if (m_pContextItem) {
        menu->addAction(m_pContextItem->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu->addSeparator();
    }
    menu->addAction(m_pFilterAllActivateAct);
    // Toggle and single refer to the clicked item, so they appear only over one, and reset does
    // likewise.
    if (m_pContextItem) {
        menu->addAction(m_pFilterAllToggleAct);
        menu->addAction(m_pFilterAllSingleAct);
    }
    menu->addAction(m_pFilterAllDeactivateAct);
    menu->addSeparator();
    if (m_pContextItem)
        menu->addAction(m_pResetAct);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    fillContextMenu(&menu);
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject *s = sender();
    // Activate and deactivate change the item's check state directly, with no signal from this
    // list. The null check covers a trigger that has no context item.
    if (s == m_pActivateAct) {
        if (m_pContextItem)
            m_pContextItem->setCheckState(Qt::Checked);
    } else if (s == m_pDeactivateAct) {
        if (m_pContextItem)
            m_pContextItem->setCheckState(Qt::Unchecked);
    } else if (s == m_pFilterAllActivateAct) {
        emit contextFilterAllActivate();
    } else if (s == m_pFilterAllToggleAct) {
        emit contextFilterAllToggle();
    } else if (s == m_pFilterAllSingleAct) {
        emit contextFilterAllSingle();
    } else if (s == m_pFilterAllDeactivateAct) {
        emit contextFilterAllDeactivate();
    } else if (s == m_pCopyAct) {
        emit itemContextCopyClicked(m_pContextItem);
    } else if (s == m_pResetAct) {
        emit itemContextResetClicked(m_pContextItem);
    } else if (s == m_pTopAct) {
        // Top and bottom move the row within the list itself instead of emitting a context signal.
        moveContextRow(true);
    } else if (s == m_pBottomAct) {
        moveContextRow(false);
    } else if (s == m_pRemoveAct) {
        emit itemContextRemoveClicked(m_pContextItem);
    } else if (s == m_pRemoveAllAct) {
        emit itemContextRemoveAllClicked();
    }
}

void _QListWidget::dropEvent(QDropEvent *event)
{
    // The order is taken before Qt moves any rows, so that finishReorder can compare the old
    // positions with the new ones. Example: rows A, B, C with C dropped on top become C, A, B,
    // which gives the permutation 2, 0, 1.
    const QList<QListWidgetItem *> snapshot = snapshotOrder();
    QListWidget::dropEvent(event);
    finishReorder(snapshot);
}
