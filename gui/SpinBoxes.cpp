/*
 * Provides spin boxes that leave the mouse wheel to their parent until they hold keyboard focus,
 * and an arrowless integer spin box that keeps a reset value, a default value and the last value
 * it reported. The template base fixes the look in its constructor and switches the focus policy
 * between StrongFocus and WheelFocus as focus arrives and leaves. CSpinBoxExt starts silently at
 * the middle of its range and routes Qt's valueChanged into ValueChanged, which restyles while
 * visible and emits SigValueChanged only when the value differs from m_iLastEmitted.
 */
#include "gui/SpinBoxes.h"

#include "gui/CheckBox.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QWheelEvent>

namespace GUI {

template <typename T>
CSpinBoxBase<T>::CSpinBoxBase(QWidget *parent) : T(parent)
{
    this->setContextMenuPolicy(Qt::NoContextMenu);
    // Typed input that does not parse or lies outside the range falls back to the value held
    // before editing.
    this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Without keyboard tracking, valueChanged fires once on Enter or focus loss rather than on
    // every keystroke.
    this->setKeyboardTracking(false);
    this->setFocusPolicy(Qt::StrongFocus);
    this->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // ScaleToScreen adds a twelfth at 2560 pixels wide and a quarter at 3840: 40 becomes 43 or 50.
    this->setFixedWidth(ScaleToScreen(40, 1.0f));
    this->setFixedHeight(ScaleToScreen(22, 1.0f));
}

template <typename T>
void CSpinBoxBase<T>::wheelEvent(QWheelEvent *event)
{
    // An ignored event travels on to the parent widget, so an enclosing scroll area scrolls
    // instead.
    if (this->hasFocus())
        T::wheelEvent(event);
    else
        event->ignore();
}

template <typename T>
void CSpinBoxBase<T>::focusInEvent(QFocusEvent *event)
{
    // Focus policy is widened only while focused and narrowed again on focus-out, so the wheel
    // never pulls focus into an unfocused box.
    this->setFocusPolicy(Qt::WheelFocus);
    T::focusInEvent(event);
}

template <typename T>
void CSpinBoxBase<T>::focusOutEvent(QFocusEvent *event)
{
    this->setFocusPolicy(Qt::StrongFocus);
    T::focusOutEvent(event);
}

// The members are defined only in this file, so both instantiations are made here; the header
// declares them extern.
template class CSpinBoxBase<QSpinBox>;
template class CSpinBoxBase<QDoubleSpinBox>;

CSpinBox::CSpinBox(QWidget *parent) : CSpinBoxBase<QSpinBox>(parent) {}

CDoubleSpinBox::CDoubleSpinBox(QWidget *parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

CSpinBoxExt::CSpinBoxExt(QWidget *parent, int minimum, int maximum) : CSpinBox(parent)
{
    setRange(minimum, maximum);
    // Integer division truncates toward zero: 0..100 gives 50, and -5..4 gives 0.
    const int middle = (minimum + maximum) / 2;
    m_iResetValue = m_iDefaultValue = m_iLastEmitted = middle;
    {
        // Blocked signals keep this first value from reaching outside listeners; m_iLastEmitted
        // already holds it.
        const bool blocked = blockSignals(true);
        setValue(middle);
        blockSignals(blocked);
    }
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

bool CSpinBoxExt::SetValue(int v, bool silent)
{
    return MarkedSetValue(*this, v, silent, m_iLastEmitted);
}

void CSpinBoxExt::ResetValue(bool silent)
{
    // SetValue runs only when the value differs from the reset value.
    if (value() != m_iResetValue)
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetResetValue(int v)
{
    // The bound is taken from the current range once; changing the range later does not clamp the
    // stored value again.
    m_iResetValue = qBound(minimum(), v, maximum());
}

void CSpinBoxExt::SetDefaultValue(int v)
{
    m_iDefaultValue = qBound(minimum(), v, maximum());
}

void CSpinBoxExt::UpdateStyle()
{
    // No highlight is requested while default marking is off, whatever the value is.
    const bool differs = m_bDefaultMarking && value() != m_iDefaultValue;
    ApplyStyleSheetIfChanged(
        this, MarkedStyleSheet(m_strBaseStyle, differs, QStringLiteral("QSpinBox { color: COLOR_TAG; }"), m_HighlightColor));
}

void CSpinBoxExt::wheelEvent(QWheelEvent *event)
{
    CSpinBoxBase<QSpinBox>::wheelEvent(event);
}

void CSpinBoxExt::showEvent(QShowEvent *event)
{
    // ValueChanged skips restyling while the box is hidden, so the style is brought up to date
    // here.
    UpdateStyle();
    CSpinBox::showEvent(event);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyle();
    // Repeated values are dropped, so listeners see each distinct value only once.
    if (value() != m_iLastEmitted) {
        m_iLastEmitted = value();
        emit SigValueChanged();
    }
}

} // namespace GUI
