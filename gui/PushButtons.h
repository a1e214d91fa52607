#pragma once
// Buttons and containers of the tool windows: a push button with icons for the enabled and the
// disabled state, hover signals, switchable tooltips and a coloured border; a button that asks its
// owner for a context menu; the hide capsules that show exactly one of several buttons or sliders
// in one place; a scroll area with an optional theme border; and the styled section frame.

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

#include <climits>
#include <vector>

namespace GUI {

class CPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPushButton(QWidget *parent = nullptr, bool wheelWhileDisabled = false);
    CPushButton(const QString &text, QWidget *parent, bool wheelWhileDisabled = false);

    // Stores both icons and resets the index to none.
    void SetIcons(const QIcon &enabledIcon, const QIcon &disabledIcon);
    void SetIndex(int index) { m_iIndex = index; }
    int GetIndex() const { return m_iIndex; }
    void SetTooltipsShown(bool shown) { m_bTooltipsShown = shown; }
    // A two-pixel border in the highlight colour; off leaves the button without a style sheet.
    void SetBorderHighlight(bool on);
    void SetHighlightColor(const QColor &color) { m_HighlightColor = color; }

    static constexpr int kNoIndex = INT_MIN;

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent *event) override;

private:
    void UpdateIcon();

    bool m_bWheelWhileDisabled = false;
    bool m_bTooltipsShown = true;
    QColor m_HighlightColor = Qt::red;
    QIcon m_EnabledIcon;
    QIcon m_DisabledIcon;
    int m_iIndex = kNoIndex;
};

class CContextMenuPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget *parent = nullptr);
    void SetId(int id) { m_iId = id; }
    void SetOnlyWhenChecked(bool onlyWhenChecked) { m_bOnlyWhenChecked = onlyWhenChecked; }

signals:
    void SigContextMenu(int id, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_iId = -1;
    bool m_bOnlyWhenChecked = false;
};

// Shows exactly one of several objects in the same place; page 0 is an empty placeholder of the
// objects' size, shown when none is chosen. The objects are not owned.
template <typename T>
class CHideCapsuleBase : public QStackedWidget {
public:
    explicit CHideCapsuleBase(QWidget *parent = nullptr);

    // Returns the object's index, or -1 for none; an object already held is not added again.
    int AddObject(T *object);
    // Enables only object n and shows it; any other n shows the placeholder and disables all.
    void ShowObject(int n);
    T *GetObject(int index) const;

    virtual void SetObjectEnabled(int index, bool enabled) = 0;
    virtual bool IsObjectEnabled(int index) const = 0;

protected:
    std::vector<T *> m_Objects;
};

extern template class CHideCapsuleBase<QPushButton>;

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
public:
    explicit CPushButtonHideCapsule(QWidget *parent = nullptr) : CHideCapsuleBase<QPushButton>(parent) {}
    void SetObjectEnabled(int index, bool enabled) override;
    bool IsObjectEnabled(int index) const override;
};

class CSlider;

extern template class CHideCapsuleBase<CSlider>;

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
public:
    explicit CSliderHideCapsule(QWidget *parent = nullptr) : CHideCapsuleBase<CSlider>(parent) {}
    void SetObjectEnabled(int index, bool enabled) override;
    bool IsObjectEnabled(int index) const override;
};

class CScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *parent = nullptr, bool withBorder = false);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_bWithBorder = false;
};

// Styled by the theme's rule for "QFrame#GlobalFrame".
class CGlobalSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget *parent = nullptr);
};

// Styled by the theme's rule for "QFrame#LocalFrame".
class CLocalSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget *parent = nullptr);
};

// Always leaves the button's signals unblocked, also when they were blocked before.
void SetCheckedSilently(QAbstractButton *button, bool checked, bool blockSignals);
// The main window's green style: the checkable variant for a checkable button.
void ApplyButtonStyle(QAbstractButton *button);

} // namespace GUI
