/*
 * Extends the combo box with guards and extra signals. The wheel acts only with keyboard focus, Up
 * and Down can be withheld, and a right click in the open list is swallowed and turned into
 * SigContextMenu with the row and global position. showPopup connects the list's viewport to
 * eventFilter and the context-menu slot when the list opens, and hidePopup reports SigListClosed.
 * Free helpers set an index with or without signals and mark items unselectable, drawn in italic.
 */
#include "gui/ComboBox.h"

#include "gui/BaseLabel.h"
#include "gui/Modal.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAbstractItemView>

namespace GUI {

CComboBox::CComboBox(QWidget *parent, bool highlightCurrent) : QComboBox(parent), m_bHighlightCurrent(highlightCurrent)
{
    // Focus comes only from Tab or a click, so a wheel passing over an unfocused box reaches
    // wheelEvent without focus and is ignored.
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(ScaleToScreen(24, 1.25f));
    // The list and its container are made when the list first opens: the program builds
    // hundreds of boxes at start-up, and most lists are never opened.
    if (m_bHighlightCurrent)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::showPopup()
{
    // Asking for the view creates the list's container, which filters the viewport itself; this
    // filter is installed later and so sees the events first. Installing again only moves it to
    // the front, and the connection is made once.
    QAbstractItemView *list = view();
    list->viewport()->installEventFilter(this);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu, Qt::UniqueConnection);
    m_bListOpen = true;
    // Announces the current item before the list opens, so listeners of highlighted see it first;
    // an empty box emits nothing.
    if (currentIndex() >= 0 && currentIndex() < count())
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // Emitted only for a list opened through showPopup; a second hidePopup stays quiet.
    if (m_bListOpen)
        emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::showEvent(QShowEvent *event)
{
    if (m_bAutoMinimumWidth) {
        const QSize hint = minimumSizeHint();
        // For example, a hint width of 120 gives a minimum width of 130; this is recomputed at
        // each show.
        if (hint.isValid())
            setMinimumWidth(hint.width() + 10);
    }
    QComboBox::showEvent(event);
}

void CComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus()) {
        Log(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
        QComboBox::wheelEvent(event);
    } else {
        // Ignored, the event goes to the parent: a scrolling dock scrolls instead.
        Log(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
        event->ignore();
    }
}

bool CComboBox::WithholdKey(QKeyEvent *event)
{
    if (m_bArrowKeysAllowed || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up))
        return false;
    Log(QStringLiteral("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent."));
    // Withheld keys are accepted and reach neither the combo box nor the parent, so the selection
    // stays put.
    event->accept();
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!WithholdKey(event))
        QComboBox::keyPressEvent(event);
}

void CComboBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!WithholdKey(event))
        QComboBox::keyReleaseEvent(event);
}

bool CComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Log(QStringLiteral("GUI::CComboBox::eventFilter() -> MouseButtonRelease."));
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // Swallowed: the item under the pointer is not chosen and the list stays open.
            Log(QStringLiteral("GUI::CComboBox::eventFilter() -> RightButton."));
            return true;
        }
        if (mouse->button() == Qt::LeftButton)
            Log(QStringLiteral("GUI::CComboBox::eventFilter() -> LeftButton."));
    }
    // Other events, a left release included, pass on; the list container's own filter sees them
    // after this one.
    return QComboBox::eventFilter(watched, event);
}

void CComboBox::OnContextMenu(const QPoint &position)
{
    // customContextMenuRequested gives viewport coordinates; a point below the last item yields
    // row -1 and is ignored.
    const int row = view()->indexAt(position).row();
    if (row < 0 || row >= count())
        return;
    Log(QStringLiteral("GUI::CComboBox::OnContextMenu() -> Index: ") + QString::number(row));
    emit SigContextMenu(row, view()->viewport()->mapToGlobal(position));
}

void CComboBox::OnCurrentIndexChanged(int index)
{
    QColor select;
    const bool haveColor = ThemeColor(QStringLiteral("STYLE_SELECTCOLOR"), select);
    for (int i = 0; i < count(); ++i) {
        // Every other item's foreground is cleared, so only one row is coloured; without the theme
        // colour all rows are cleared.
        if (i == index && haveColor)
            setItemData(i, select, Qt::ForegroundRole);
        else
            setItemData(i, QVariant(), Qt::ForegroundRole);
    }
}

void SetComboIndex(QComboBox *box, int index, bool blockSignals)
{
    if (!box || index < 0 || index >= box->count())
        return;
    // blockSignals returns the old state, which is restored afterwards; passing false unblocks
    // signals for this one change even when they were blocked before.
    const bool previous = box->blockSignals(blockSignals);
    box->setCurrentIndex(index);
    box->blockSignals(previous);
}

void SetComboItemSelectable(QComboBox *box, int index, bool selectable)
{
    auto *model = box ? qobject_cast<QStandardItemModel *>(box->model()) : nullptr;
    if (!model || index < 0 || index >= box->count())
        return;
    QStandardItem *item = model->item(index);
    if (!item)
        return;
    const Qt::ItemFlags flags = item->flags();
    const Qt::ItemFlags wanted = selectable ? flags | Qt::ItemIsSelectable : flags & ~Qt::ItemIsSelectable;
    // An unchanged flag skips the font pass and the repaint.
    if (wanted == flags)
        return;
    item->setFlags(wanted);
    UpdateComboItemFonts(box);
    box->update();
}

void UpdateComboItemFonts(QComboBox *box)
{
    auto *model = box ? qobject_cast<QStandardItemModel *>(box->model()) : nullptr;
    if (!model)
        return;
    QFont italic = box->font();
    italic.setItalic(true);
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem *item = model->item(i);
        if (!item)
            continue;
        // Clearing the font role returns the item to the view's default font.
        if (item->flags().testFlag(Qt::ItemIsSelectable))
            item->setData(QVariant(), Qt::FontRole);
        else
            item->setData(italic, Qt::FontRole);
    }
}

} // namespace GUI
