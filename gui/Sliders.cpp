/*
 * Implements the two slider widgets. COpacitySlider wraps QSlider: Qt's valueChanged and
 * sliderReleased run its ValueChanged and SliderReleased, which restyle the handle and re-emit as
 * SigValueChanged (only on a real change) and SigSliderReleased. A mouse release jumps to the
 * clicked point and a double click on the handle restores the reset value, with two flags keeping
 * these from acting on the same click. CSlider lays captions, an optional CSpinBoxExt and a
 * COpacitySlider into one widget and keeps its own value in step with both parts. Both parts
 * report into SliderUpdated or SpinBoxUpdated, which store the value with ApplyValue and emit
 * through ReportNotHeld once the handle is no longer held.
 */
#include "gui/Sliders.h"

#include "engine/core/MP_Settings.h"
#include "gui/CheckBox.h"
#include "gui/Modal.h"
#include "gui/SpinBoxes.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QVBoxLayout>

namespace GUI {

// ---------------------------------------------------------------------------------------------
// COpacitySlider

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget *parent) : COpacityBase<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    setRange(minimum, maximum);
    const int middle = (minimum + maximum) / 2;
    m_iResetValue = m_iDefaultValue = m_iLastEmitted = middle;
    {
        // Signals are blocked so the starting value does not reach ValueChanged. The earlier
        // blocking state is restored rather than unblocked outright.
        const bool blocked = blockSignals(true);
        setValue(middle);
        blockSignals(blocked);
    }
    setSingleStep(1);
    // A page step of 0 makes a press on the groove page by nothing; mouseReleaseEvent moves the
    // value to the pressed point instead.
    setPageStep(0);
    // Hover events must arrive whatever the style.
    setAttribute(Qt::WA_Hover);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

bool COpacitySlider::SetValue(int v, bool silent)
{
    // m_iLastEmitted is passed in so that setting a value and ValueChanged share one record of
    // what was last reported.
    return MarkedSetValue(*this, v, silent, m_iLastEmitted);
}

void COpacitySlider::SetResetValue(int v)
{
    // Clamped so a double click can never set a value outside the range.
    m_iResetValue = qBound(minimum(), v, maximum());
}

void COpacitySlider::SetDefaultValue(int v)
{
    m_iDefaultValue = qBound(minimum(), v, maximum());
}

void COpacitySlider::SetGrooveGradient(const QString &stops)
{
    // An empty stop list drops the gradient and leaves the style's own groove.
    m_strBaseStyle = stops.isEmpty()
                         ? QString()
                         : QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, "
                                          "y2:0, ") + stops + QStringLiteral("); }");
    // A hidden slider is restyled by showEvent when it appears.
    if (isVisible())
        UpdateStyle();
}

void COpacitySlider::UpdateStyle()
{
    QString style = m_strBaseStyle;
    // The handle is tinted only while default marking is on and the value is off the default;
    // otherwise only the groove rule remains. Hover uses the highlight color made 30% lighter.
    if (m_bDefaultMarking && value() != m_iDefaultValue) {
        QString marking = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                         "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
        marking.replace(QStringLiteral("COLOR_TAG0"), m_HighlightColor.name(QColor::HexRgb));
        marking.replace(QStringLiteral("COLOR_TAG1"), m_HighlightColor.lighter(130).name(QColor::HexRgb));
        style += marking;
    }
    ApplyStyleSheetIfChanged(this, style);
}

void COpacitySlider::SingleStepMinus()
{
    if (isEnabled())
        SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (isEnabled())
        SetValue(value() + singleStep(), false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyle();
    // Compares with the last emitted value, so a change that lands back on the value already
    // reported emits nothing.
    if (value() != m_iLastEmitted) {
        m_iLastEmitted = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased()
{
    UpdateStyle();
    emit SigSliderReleased();
}

QRect COpacitySlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect COpacitySlider::GrooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void COpacitySlider::UpdateHover(const QPoint &pos)
{
    // 2 is QStyle::SC_SliderHandle, which paintEvent passes as the active subcontrol so the style
    // draws the handle hovered; 0 means none. Repaints only when this state changes.
    const int hover = HandleRect().contains(pos) ? 2 : 0;
    if (hover != m_iHoverControl) {
        m_iHoverControl = hover;
        update();
    }
}

bool COpacitySlider::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(e);
        // Left and Right are handled here, before keyPressEvent, so they step by singleStep
        // without the key-rate limit applied there.
        if (key->key() == Qt::Key_Left) {
            SingleStepMinus();
            e->accept();
            return true;
        }
        if (key->key() == Qt::Key_Right) {
            SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        UpdateHover(static_cast<QHoverEvent *>(e)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::mousePressEvent(QMouseEvent *e)
{
    // Cleared at each press, so a later double click can reset unless this click's release jumps.
    m_bJumped = false;
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    const QRect handle = HandleRect();
    // A release on the handle ends a normal drag. A release right after a double-click reset is
    // skipped so the reset value is not overwritten.
    if (!handle.contains(pos) && !m_bResetDone) {
        const QRect groove = GrooveRect();
        const int L = groove.left();
        const int R = qMax(L, groove.right() - handle.width());
        // A groove no wider than the handle leaves nowhere to jump to.
        if (R > L) {
            // x is the handle's left edge when the handle is centred on the click. For example, a
            // handle spanning 10..29 and a click at 100 give x = 100 - 19 + 10 = 91.
            const int x = qBound(L, pos.x() - (handle.left() + handle.right()) / 2 + handle.left(), R);
            // Maps the handle position linearly onto the range. With a groove spanning 0..219 and
            // a 20 pixel handle, R is 199; for range 0..100 and x = 91 this gives 100 * 91 / 199 =
            // 45.7, rounded to 46.
            const int v = minimum() + Helper::Round(float(maximum() - minimum()) * float(x - L) / float(R - L));
            SetValue(v, false);
            UpdateHover(pos);
            m_bJumped = true;
        }
    }
    // The reset flag covers only the one release that follows the double click.
    m_bResetDone = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Resets only on the handle, and not when this click's release already jumped to a new point.
    if (HandleRect().contains(e->position().toPoint()) && !m_bJumped) {
        // Uses the plain Qt setter, whose valueChanged runs ValueChanged for the restyle and the
        // signal.
        QAbstractSlider::setValue(m_iResetValue);
        UpdateHover(e->position().toPoint());
        m_bResetDone = true;
    }
    // QSlider's own double-click handling is bypassed.
    QWidget::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent *e)
{
    // Without focus the wheel event is ignored and goes on to the parent, so scrolling over an
    // unfocused slider scrolls what contains it.
    if (hasFocus())
        QSlider::wheelEvent(e);
    else
        e->ignore();
}

void COpacitySlider::keyPressEvent(QKeyEvent *e)
{
    // Other keys act at most once per 100 ms, so key repeat does not flood the stack with runs.
    if (m_fKeyTimerStart >= 0.0 && MP_GetTimeSince(m_fKeyTimerStart) < 100.0)
        return;
    QAbstractSlider::keyPressEvent(e);
    m_fKeyTimerStart = MP_GetTime();
}

void COpacitySlider::focusInEvent(QFocusEvent *e)
{
    // Wheel focus applies only while focused; otherwise the wheel cannot pull focus to the slider.
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent *e)
{
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only groove and handle are drawn, at the opacity held in the opacity base.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iHoverControl);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent *e)
{
    // Picks up a gradient that was set while the slider was hidden.
    UpdateStyle();
    QSlider::showEvent(e);
}

// ---------------------------------------------------------------------------------------------
// CSlider

CSlider::CSlider(QWidget *parent, const QString &name, const QString &minText, const QString &maxText)
    : QWidget(parent)
{
    // Without a value box the range is 0..100.
    Init(name, minText, maxText, QString(), 0, 100, false, 0);
}

CSlider::CSlider(QWidget *parent, const QString &name, const QString &minText, const QString &maxText,
                 const QString &unit, int minimum, int maximum, int boxWidth)
    : QWidget(parent)
{
    Init(name, minText, maxText, unit, minimum, maximum, true, boxWidth);
}

int CSlider::DefaultSingleStep(int minimum, int maximum)
{
    // A 64-bit span avoids overflow for wide int ranges. Rows are checked from the largest: a span
    // of 1000 gives 50, a span of 100 gives 5, and anything under 30, or negative, gives 1.
    const long long d = (long long)maximum - minimum;
    static const struct { long long from; int step; } table[] = {
        {15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50}, {300, 25}, {150, 10}, {60, 5}, {30, 2},
    };
    for (const auto &row : table)
        if (d >= row.from)
            return row.step;
    return 1;
}

static COpacityLabel *caption(const QString &text, int px, QWidget *parent)
{
    auto *label = new COpacityLabel(text, parent);
    label->SetDeferredStyleSheet(QStringLiteral("font: %1px;").arg(px));
    return label;
}

void CSlider::Init(const QString &name, QString minText, QString maxText, const QString &unit, int minimum,
                   int maximum, bool withValueBox, int boxWidth)
{
    // Empty captions show the range ends as numbers.
    if (minText.isEmpty())
        minText = QString::number(minimum);
    if (maxText.isEmpty())
        maxText = QString::number(maximum);
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iValue = m_iLastEmitted = (minimum + maximum) / 2;
    m_bHasValueBox = withValueBox;
    m_bTracking = false;
    m_bChanged = false;

    const int screen = MP_UI_GetScreenWidth();
    // The screen class picks the font sizes: a width of 2560 gives class 1, which means 11 px end
    // captions, a 14 px name and a 12 px unit.
    const int cls = screen >= 3840 ? 2 : (screen >= 2560 ? 1 : 0);
    static const int minMaxPx[3] = {9, 11, 13}, namePx[3] = {12, 14, 16}, unitPx[3] = {10, 12, 14};

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addSpacing(4);
    auto *grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The three cells of the caption row: left, centre and right.
    QHBoxLayout *cells[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = new QHBoxLayout();
        cells[i]->setContentsMargins(0, 0, 0, 0);
        cells[i]->setSpacing(0);
        grid->addLayout(cells[i], 0, i);
    }
    outer->addLayout(grid);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row);

    m_pMinLabel = caption(minText, minMaxPx[cls], this);
    m_pMaxLabel = caption(maxText, minMaxPx[cls], this);
    m_pNameLabel = caption(name, namePx[cls], this);
    cells[0]->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    cells[0]->addStretch();
    // With a value box, the name sits right of the minimum caption and the box and unit follow in
    // the right cell. Without one, the name is centred.
    if (withValueBox) {
        m_pUnitLabel = caption(unit, unitPx[cls], this);
        cells[0]->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        cells[1]->addSpacing(2);
        m_pValueBox = new CSpinBoxExt(this, minimum, maximum);
        if (boxWidth > 0)
            m_pValueBox->setFixedWidth(ScaleToScreen(boxWidth, 1.5f));
        m_pValueBox->SetValue(m_iValue, true);
        connect(m_pValueBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        cells[2]->addWidget(m_pValueBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        cells[2]->addSpacing(2);
        cells[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        cells[2]->addStretch();
        cells[2]->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    } else {
        cells[1]->addWidget(m_pNameLabel, 0, Qt::AlignCenter);
        cells[2]->addStretch();
        cells[2]->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);
    }

    m_pSlider = new COpacitySlider(minimum, maximum, this);
    m_pSlider->SetValue(m_iValue, true);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    // The step comes from DefaultSingleStep, kept within 1..1000.
    m_pSlider->setSingleStep(qBound(1, DefaultSingleStep(minimum, maximum), 1000));
    row->addWidget(m_pSlider);

    SetOpacity(1.0f);
}

bool CSlider::ApplyValue(int v, bool)
{
    // Clamps to the range first, then returns whether any part or the stored value changed.
    v = qBound(m_iMinimum, v, m_iMaximum);
    // The parts are set silently: this slider does its own reporting.
    bool changed = m_pSlider->SetValue(v, true);
    // The box is set before the || so it updates even when the slider already reported a change.
    if (m_pValueBox)
        changed = m_pValueBox->SetValue(v, true) || changed;
    changed = changed || v != m_iValue;
    m_iValue = v;
    return changed;
}

void CSlider::ReportNotHeld(bool silent)
{
    // Emits SigValueChanged only for a value not yet reported, and emits SigControlFinished
    // whenever a change is pending, including one already reported while dragging. A silent call
    // updates this bookkeeping without emitting.
    if (m_iValue != m_iLastEmitted) {
        m_iLastEmitted = m_iValue;
        m_bChanged = true;
        if (!silent)
            emit SigValueChanged();
    }
    if (m_bChanged) {
        m_bChanged = false;
        if (!silent)
            emit SigControlFinished();
    }
}

void CSlider::SliderUpdated()
{
    ApplyValue(m_pSlider->value(), true);
    // While the handle is held, changes are reported only with tracking on. SigControlFinished
    // waits for the release, which also arrives here through SigSliderReleased.
    if (!m_pSlider->isSliderDown()) {
        ReportNotHeld(false);
    } else if (m_bTracking && m_iValue != m_iLastEmitted) {
        m_iLastEmitted = m_iValue;
        m_bChanged = true;
        emit SigValueChanged();
    }
}

void CSlider::SpinBoxUpdated()
{
    ApplyValue(m_pValueBox->value(), true);
    ReportNotHeld(false);
}

void CSlider::SetValue(int v, bool silent)
{
    // Reports only when something changed.
    if (ApplyValue(v, silent))
        ReportNotHeld(silent);
}

void CSlider::SetRelativeValue(float f, bool silent)
{
    SetValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, f), silent);
}

float CSlider::GetRelativeValue() const
{
    // An empty or inverted range reports 0. For range 0..200 and value 50 the result is 0.25.
    const int span = m_iMaximum - m_iMinimum;
    if (span <= 0)
        return 0.0f;
    return qBound(0.0f, float(m_iValue - m_iMinimum) / float(span), 1.0f);
}

void CSlider::SetResetRelativeValue(float f)
{
    m_pSlider->SetResetValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, f));
}

void CSlider::SetResetValue(int v)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(v);
}

void CSlider::SetDefaultRelativeValue(float f)
{
    m_pSlider->SetDefaultValue(Helper::InterpolateInt(m_iMinimum, m_iMaximum, f));
}

void CSlider::SetDefaultEnabled(bool enabled)
{
    m_pSlider->SetDefaultEnabled(enabled);
}

void CSlider::SetHighlightColor(const QColor &color)
{
    m_pSlider->SetHighlightColor(color);
}

bool CSlider::IsDefaultValue() const
{
    // True only while default marking is on.
    return m_pSlider->IsDefaultEnabled() && m_pSlider->value() == m_pSlider->DefaultValue();
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    m_pSlider->triggerAction(action);
}

void CSlider::SetEnabled(bool enabled)
{
    m_pSlider->setEnabled(enabled);
    if (m_pValueBox)
        m_pValueBox->setEnabled(enabled);
}

void CSlider::SetGrooveGradient(const QString &stops)
{
    m_pSlider->SetGrooveGradient(stops);
}

void CSlider::SetOpacity(float opacity)
{
    // With a value box, every part stays fully opaque.
    if (m_bHasValueBox)
        opacity = 1.0f;
    // Repaints only the parts whose opacity changes. Parts that were not created, such as the unit
    // label without a box, are skipped.
    auto apply = [opacity](auto *w) {
        if (w && w->m_fOpacity != opacity) {
            w->m_fOpacity = opacity;
            w->update();
        }
    };
    apply(m_pMinLabel);
    apply(m_pMaxLabel);
    apply(m_pNameLabel);
    apply(m_pUnitLabel);
    apply(m_pSlider);
}

void CSlider::SingleStepMinus()
{
    // Steps down through the inner slider's SetValue, while SingleStepPlus goes through the inner
    // slider's slot.
    if (m_pSlider->isEnabled())
        m_pSlider->SetValue(m_pSlider->value() - m_pSlider->singleStep(), false);
}

void CSlider::SingleStepPlus()
{
    m_pSlider->SingleStepPlus();
}

bool CSlider::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Return and Enter are always consumed here. If the value box has focus, focus moves to
        // the slider.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_pValueBox && m_pValueBox->hasFocus()) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                Log(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
            }
            e->accept();
            return true;
        }
        // Other key presses are not passed on to QWidget::event.
        return false;
    }
    return QWidget::event(e);
}

} // namespace GUI
