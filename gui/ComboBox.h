#pragma once
// The drop-down list of every window. It guards against accidental changes: the wheel changes
// the selection only with keyboard focus, Up and Down can be withheld, and a right click in the
// open list asks the owner for a context menu instead of choosing the item.

#include <QtCore/QPoint>
#include <climits>
#include <QtWidgets/QComboBox>

namespace GUI {

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    // With highlightCurrent the current item is drawn in the theme's selection colour in the list.
    explicit CComboBox(QWidget *parent = nullptr, bool highlightCurrent = false);

    void SetArrowKeysAllowed(bool allowed) { m_bArrowKeysAllowed = allowed; }
    bool ArrowKeysAllowed() const { return m_bArrowKeysAllowed; }
    // Makes the box at least as wide as its contents when shown.
    void SetAutoMinimumWidth(bool enabled) { m_bAutoMinimumWidth = enabled; }
    bool IsListOpen() const { return m_bListOpen; }
    // The owner's own number for the box; INT_MIN until set.
    void SetIndex(int index) { m_iIndex = index; }
    int GetIndex() const { return m_iIndex; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int row, QPoint globalPosition);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnCurrentIndexChanged(int index);
    void OnContextMenu(const QPoint &position);

private:
    bool WithholdKey(QKeyEvent *event);

    bool m_bHighlightCurrent;
    bool m_bArrowKeysAllowed = true;
    bool m_bListOpen = false;
    bool m_bAutoMinimumWidth = false;
    int m_iIndex = INT_MIN;
};

// Sets the index with the box's signals blocked or not, then restores the previous blocking
// state; an index outside the list changes nothing.
void SetComboIndex(QComboBox *box, int index, bool blockSignals);
// For a QStandardItemModel: makes the item selectable or not and renews the item fonts.
void SetComboItemSelectable(QComboBox *box, int index, bool selectable);
// Unselectable items in the box's font in italic, all others in the default font.
void UpdateComboItemFonts(QComboBox *box);

} // namespace GUI
