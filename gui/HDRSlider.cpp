/*
 * Builds a composite operator control: a horizontal inner slider under a caption row with low and
 * high labels, a name, a button-less number box and a unit. The outer QAbstractSlider holds the
 * value that counts, multiplied by a divisor, and the inner slider and the box mirror it.
 * setValueSilent writes all three with signals blocked, so only the slots sliderUpdated and
 * spinboxUpdated turn user input into valueUpdated, controlUpdated and controlFinished.
 * m_iLastReported limits reports to one per changed value, and the relative setters turn fractions
 * of the range into values. Font sizes and box widths come from three screen-width classes.
 */
#include "gui/HDRSlider.h"

#include "engine/core/MP_Settings.h"
#include "gui/SpinBoxes.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Sentinel for m_iLastReported, equal to INT_MAX. A slider value matches it only if the value
// itself is INT_MAX, so the next sliderUpdated or spinboxUpdated reports.
const int kNothingReported = 2147483647;
// Sets the up and down buttons to zero size. Every style sheet given to the value box starts from
// this text, so the buttons stay hidden.
const char *kValueBoxBaseStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Maps the screen width to 0, 1 or 2, the index into the per-class tables in init: 3840 and wider
// gives 2, 2560 to 3839 gives 1, anything narrower gives 0.
int screenClass()
{
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 2 : (w >= 2560 ? 1 : 0);
}

// Catalogue ranges may reach the ends of int: spans and offsets are taken in 64 bits.
qint64 widthOf(int minimum, int maximum) { return qint64(maximum) - qint64(minimum); }
// Saturates instead of wrapping, so a computed value above INT_MAX becomes INT_MAX.
int toInt(qint64 v) { return int(std::clamp<qint64>(v, INT_MIN, INT_MAX)); }
// Helper::Round without its int result.
qint64 round64(float x) { return x >= 0.0f ? qint64(x + 0.5f) : qint64(x - 0.5f); }

// Single step of a catalogue slider by its span.
int spanStep(int minimum, int maximum)
{
    // About a twentieth of the span, truncated, picks the first row whose threshold it reaches, so
    // the largest fitting step wins. For 0..100, n = 5.1 → 5 gives step 5; for 0..1000, n = 50.1 →
    // 50 gives 50; for 0..10, n = 0.6 → 0 falls through to 1.
    const int n = int(float(widthOf(minimum, maximum)) / 20.0f + 0.1f);
    static const struct { int from; int step; } table[] = {
        {6000, 8000}, {3000, 4000}, {1500, 2000}, {750, 1000}, {375, 500}, {175, 250},
        {75, 100},    {37, 50},     {16, 25},     {8, 10},     {3, 5},     {2, 2},
    };
    for (const auto &row : table)
        if (n >= row.from)
            return row.step;
    return 1;
}

// Scope guard for QObject::blockSignals. It blocks on construction and restores the earlier state
// on destruction, so nested guards on one object unblock only when the outermost ends. A null
// object is ignored.
class SignalBlock {
public:
    explicit SignalBlock(QObject *o) : m_o(o), m_old(o ? o->blockSignals(true) : false) {}
    ~SignalBlock()
    {
        if (m_o)
            m_o->blockSignals(m_old);
    }

private:
    QObject *m_o;
    bool m_old;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// _QSlider

void _QSlider::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
}

// A release while the handle is not held jumps the value to the clicked spot, over a span widened
// by one on each side. For range 0..100 and width 204, x = 102 gives 102/204·102 − 1 = 50,
// truncated by the qint64 conversion. setValue bounds the result to the range before the base
// handler runs.
void _QSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isSliderDown() && width() > 0) {
        const float x = float(event->position().x());
        const float v = x / float(width()) * float(widthOf(minimum(), maximum()) + 2) + float(qint64(minimum()) - 1);
        QAbstractSlider::setValue(toInt(qint64(v)));
    }
    QSlider::mouseReleaseEvent(event);
}

// Without focus the event is ignored, so Qt passes it to the parent and an enclosing scroll area
// scrolls instead of the value changing.
void _QSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent *event)
{
    // Every step re-runs the operator stack: key repeat is thinned to one step per interval.
    if (m_bKeySeen && MP_GetTimeSince(m_dLastKeyTime) < m_dKeyInterval)
        return;
    // The first press is never thinned. Later presses are measured from the last accepted press,
    // not from rejected ones.
    m_bKeySeen = true;
    m_dLastKeyTime = MP_GetTime();
    QAbstractSlider::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// HDRSlider

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &low, const QString &high,
                     const QString &unit, int minimum, int maximum, int step, int grating, bool tracking,
                     QString gradient, bool centred, int divisor)
    : QAbstractSlider(parent)
{
    // Set before init, which leaves m_bTracking alone, so sliderUpdated sees it from the first
    // signal.
    m_bTracking = tracking;
    init(name, low, high, unit, minimum, maximum, step, grating, gradient, true, centred, divisor);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &low, const QString &high, bool centred)
    : QAbstractSlider(parent)
{
    // Percent preset: 0..100 with step 5, which init swaps for spanStep (also 5 here), grating 1,
    // and a one-character gradient that setGrooveGradient skips.
    init(name, low, high, tr("%"), 0, 100, 5, 1, QStringLiteral(" "), true, centred, 1);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &low, const QString &high) : QAbstractSlider(parent)
{
    // Caption-less variant. The name and unit strings only fill fields, because captionsVisible
    // false hides the name, the value box and the unit label.
    init(QStringLiteral("UNDEFINED"), low, high, QStringLiteral("UNDEFINED"), 0, 100, 5, 1, QStringLiteral(" "), false,
         false, 1);
}

void HDRSlider::init(const QString &name, const QString &low, const QString &high, const QString &unit, int minimum,
                     int maximum, int step, int grating, const QString &gradient, bool captionsVisible, bool centred,
                     int divisor)
{
    // Values are stored multiplied by the divisor, and the box shows them divided back. A divisor
    // below 1 becomes 1, so boxValue never divides by zero.
    m_iDivisor = divisor < 1 ? 1 : divisor;
    {
        // Blocked so the range change emits nothing while the widget is half built.
        SignalBlock block(this);
        QAbstractSlider::setRange(minimum * m_iDivisor, maximum * m_iDivisor);
    }
    // Read back from the base class, so they hold the range as QAbstractSlider stored it.
    // rescaleRadius rebuilds the range from them.
    m_iOrigMinimum = QAbstractSlider::minimum();
    m_iOrigMaximum = QAbstractSlider::maximum();
    m_bStyled = false;
    m_dLastPressTime = 0.0;
    m_iLastReported = kNothingReported;
    // init clears the radius flag, so it has to be set after construction.
    m_bIsRadius = false;
    m_strName = name;
    m_strUnit = unit;
    const int cls = screenClass();
    static const int namePx[3] = {12, 14, 16}, unitPx[3] = {10, 12, 14}, edgePx[3] = {9, 11, 13};
    m_iNameFontPx = namePx[cls];
    m_iUnitFontPx = unitPx[cls];
    m_iLowFontPx = m_iHighFontPx = edgePx[cls];

    // A step of exactly 5 means "choose by span", so 0..1000 steps by 50, not 5. Any other step is
    // taken as given. Both are scaled by the divisor.
    const int single = step == 5 ? m_iDivisor * spanStep(minimum, maximum) : step * m_iDivisor;
    setSingleStep(single);
    // With page step 0, page actions leave the value unchanged.
    setPageStep(0);

    // The default starts at the midpoint, for example 50 on 0..100. It needs the range set above.
    setRelativeDefaultValue(0.5f);
    // A grating of 0 or 1 means setValueSilent does no snapping.
    m_uGrating = grating == 0 ? 1u : uint32_t(grating);

    auto *outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignTop);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row1 = new QHBoxLayout();
    auto *row2 = new QHBoxLayout();
    for (QHBoxLayout *row : {row1, row2}) {
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        outer->addLayout(row);
    }

    m_pLowLabel = new QLabel(low, this);
    m_pHighLabel = new QLabel(high, this);
    m_pNameLabel = new QLabel(name, this);
    m_pUnitLabel = new QLabel(unit, this);
    m_pValueBox = new GUI::CSpinBox(this);

    static const int plainBox[3] = {40, 45, 55}, centredBox[3] = {48, 56, 65}, nameMin[3] = {98, 106, 115};
    m_pValueBox->setFixedWidth(centred ? centredBox[cls] : plainBox[cls]);
    if (cls == 2)
        m_pValueBox->setFixedHeight(26);
    m_pValueBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pValueBox->setRange(QAbstractSlider::minimum() / m_iDivisor, QAbstractSlider::maximum() / m_iDivisor);
    m_pValueBox->setContextMenuPolicy(Qt::NoContextMenu);
    // With keyboard tracking off, the box emits valueChanged only when an entry is committed.
    // spinboxUpdated and its controlFinished therefore run once per entry, not once per keystroke.
    m_pValueBox->setKeyboardTracking(false);
    connect(m_pValueBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);

    row1->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    // In the centred layout, stretches on both sides keep name, box and unit in the middle, and
    // the two 4-pixel spacers are the ones setLabelsVisible collapses. In the plain layout the
    // name sits in a column of fixed minimum width and the spacers stay null.
    if (centred) {
        auto *group = new QHBoxLayout();
        group->addStretch(8);
        group->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
        m_pSpacer1 = new QSpacerItem(4, 0);
        group->addSpacerItem(m_pSpacer1);
        m_pValueBox->setAlignment(m_pValueBox->alignment() | Qt::AlignVCenter);
        group->addWidget(m_pValueBox);
        m_pSpacer2 = new QSpacerItem(4, 0);
        group->addSpacerItem(m_pSpacer2);
        group->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        group->addStretch(8);
        row1->addLayout(group);
    } else {
        m_pNameLabel->setMinimumWidth(nameMin[cls]);
        row1->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        row1->addSpacing(2);
        row1->addWidget(m_pValueBox);
        row1->addSpacing(2);
        row1->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    row1->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    if (!captionsVisible) {
        m_pNameLabel->hide();
        setLabelsVisible(false);
    }

    m_pSlider = new _QSlider(this);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setFixedHeight(14);
    // The inner slider uses the same scaled units as the outer value, so values pass between them
    // unchanged.
    m_pSlider->setRange(QAbstractSlider::minimum(), QAbstractSlider::maximum());
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(0);
    // Tracking stays on in the inner slider. Whether drag values are adopted is decided by
    // m_bTracking in sliderUpdated.
    m_pSlider->setTracking(true);
    row2->addWidget(m_pSlider);
    setGrooveGradient(gradient);

    // Slots run in connection order, so the box is updated before sliderUpdated reports. The
    // release also runs sliderUpdated, which adopts and finishes an untracked drag; a press only
    // feeds the double-press reset.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

int HDRSlider::boxValue(int v) const
{
    // Rounds to nearest, halves upward, for non-negative values: with divisor 10, v = 25 gives (25
    // + 5)/10 = 3.
    return (v + m_iDivisor / 2) / m_iDivisor;
}

void HDRSlider::setValueSilent(int v)
{
    // Snaps to the nearest multiple of the grating, halves upward: with grating 4, 6 becomes 8 and
    // 5 becomes 4.
    if (m_uGrating > 1) {
        const uint32_t g = m_uGrating;
        const uint32_t u = uint32_t(v) + g / 2;
        v = int(u - u % g);
    }
    {
        // Each of the three writes runs with that object's signals blocked, so the inner slider's
        // valueChanged does not reach sliderUpdated and nothing is reported.
        // QAbstractSlider::setValue bounds v to the range.
        SignalBlock block(this);
        QAbstractSlider::setValue(v);
    }
    if (m_pValueBox) {
        SignalBlock block(m_pValueBox);
        m_pValueBox->setValue(boxValue(v));
    }
    if (m_pSlider) {
        SignalBlock block(m_pSlider);
        m_pSlider->setValue(v);
    }
}

void HDRSlider::setDefaultValue(int v)
{
    // Clamped, so 150 on 0..100 becomes 100.
    m_iDefaultValue = qBound(minimum(), v, maximum());
}

void HDRSlider::setRelativeDefaultValue(float f)
{
    f = qBound(0.0f, f, 1.0f);
    // Truncates: 0..100 with f = 0.5 gives 50, and 0..9 with f = 0.5 gives 4.
    setDefaultValue(toInt(minimum() + qint64(float(widthOf(minimum(), maximum())) * f)));
}

float HDRSlider::relativeDefaultValue() const
{
    // A range of zero width has no position inside it.
    if (widthOf(minimum(), maximum()) == 0)
        return 0.0f;
    return float(widthOf(minimum(), m_iDefaultValue)) / float(widthOf(minimum(), maximum()));
}

void HDRSlider::resetToDefault()
{
    setValueSilent(m_iDefaultValue);
    // The reset itself reports nothing. Clearing the last report makes the next slider or box
    // action emit valueUpdated, even when its value equals the default.
    m_iLastReported = kNothingReported;
}

float HDRSlider::relativeValue() const
{
    if (widthOf(minimum(), maximum()) == 0)
        return 0.0f;
    return float(double(widthOf(minimum(), value())) / double(widthOf(minimum(), maximum())));
}

void HDRSlider::setRelativeValue(float f)
{
    f = qBound(0.0f, f, 1.0f);
    // Uses one more bin than the span (more for divisors of 200 and up) so truncation still
    // reaches the top. On 0..100 with divisor 1, f = 1 gives 101, which setValue bounds to 100,
    // and f = 0.5 gives 50.
    const double bins = double(widthOf(minimum(), maximum())) + double(qMax(1, m_iDivisor / 100));
    setValueSilent(toInt(minimum() + qint64(std::trunc(bins * double(f)))));
}

void HDRSlider::initRelativeValue(float f)
{
    setRelativeValue(f);
    // The loaded value counts as already reported, so a first action that leaves it unchanged
    // emits no valueUpdated.
    m_iLastReported = m_pSlider->value();
}

void HDRSlider::setRelativeValueRounded(float f)
{
    // Rounds instead of truncating and clamps the result, not f: 0..100 with f = 0.257 gives 25.7
    // → 26.
    const qint64 v = minimum() + round64(float(widthOf(minimum(), maximum())) * f);
    setValueSilent(toInt(std::clamp<qint64>(v, minimum(), maximum())));
}

float HDRSlider::relativeValueClamped() const
{
    // Returns 0 for a span of zero or less, and otherwise a fraction kept within 0..1.
    if (widthOf(minimum(), maximum()) <= 0)
        return 0.0f;
    return qBound(0.0f, float(widthOf(minimum(), value())) / float(widthOf(minimum(), maximum())), 1.0f);
}

void HDRSlider::setRelativeDefaultValueRounded(float f)
{
    // Rounds to nearest like setRelativeValueRounded. f is not clamped here; setDefaultValue
    // bounds the result.
    setDefaultValue(toInt(minimum() + round64(float(widthOf(minimum(), maximum())) * f)));
}

void HDRSlider::setEnabledSilent(bool enabled)
{
    {
        SignalBlock block(this);
        // QWidget::setEnabled is called directly, past the private setEnabled slot. The style is
        // refreshed afterwards because the disabled look depends on isEnabled().
        QWidget::setEnabled(enabled);
    }
    updateValueBoxStyle();
}

void HDRSlider::updateValueBoxStyle()
{
    if (!m_pValueBox)
        return;
    QString style = QLatin1String(kValueBoxBaseStyle);
    if (!isEnabled()) {
        // When disabled, the text colour is set to the box's own background colour from its
        // palette, so the number blends into the box.
        const QColor c = m_pValueBox->palette().color(m_pValueBox->backgroundRole());
        style += QStringLiteral(" QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                     .arg(c.red())
                     .arg(c.green())
                     .arg(c.blue())
                     .arg(c.alpha());
    }
    m_pValueBox->setStyleSheet(style);
}

void HDRSlider::setGrooveGradient(const QString &stops)
{
    // A string of one character or none, like the default " ", leaves the groove unstyled.
    // Otherwise the text is spliced into a left-to-right qlineargradient, so it must be valid stop
    // syntax.
    if (!m_pSlider || stops.size() <= 1)
        return;
    m_pSlider->setStyleSheet(QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, "
                                            "y2:0, ") + stops + QStringLiteral("); }"));
}

void HDRSlider::setLabelsVisible(bool visible)
{
    // Box and unit toggle together, and only when both exist. The spacers exist only in the
    // centred layout and shrink to 0 width when hidden; invalidating the layout makes the new
    // sizes take effect.
    if (m_pValueBox && m_pUnitLabel) {
        m_pValueBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    for (QSpacerItem *s : {m_pSpacer1, m_pSpacer2})
        if (s)
            s->changeSize(visible ? 4 : 0, 0);
    if (layout())
        layout()->invalidate();
}

void HDRSlider::setNameText(const QString &text)
{
    m_strName = text;
    if (m_pNameLabel)
        m_pNameLabel->setText(text);
}

void HDRSlider::sliderUpdated()
{
    // Reached from valueChanged and from sliderReleased. While the handle is held without tracking
    // nothing is adopted, and the release adopts the final value. A drag from 10 to 40 without
    // tracking emits one valueUpdated and one controlFinished, both on release.
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bTracking) {
        setValueSilent(m_pSlider->value());
        if (m_pSlider->value() != m_iLastReported) {
            m_iLastReported = m_pSlider->value();
            emit valueUpdated();
        }
    }
    if (!down)
        emit controlFinished();
    else if (m_bTracking)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    // The box number is scaled back and snapped, so box 3 with divisor 10 becomes 30. Every
    // committed entry ends with controlFinished, even when nothing changed; valueUpdated comes
    // only when the value differs from the last report.
    setValueSilent(m_pValueBox->value() * m_iDivisor);
    SignalBlock block(m_pValueBox);
    if (m_pSlider->value() != m_iLastReported) {
        m_iLastReported = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
}

void HDRSlider::updateSpinBoxValue(int v)
{
    // Blocked so mirroring the slider into the box does not re-enter spinboxUpdated.
    SignalBlock block(m_pValueBox);
    m_pValueBox->setValue(boxValue(v));
}

void HDRSlider::sliderClicked()
{
    // A second press within 200 of the first, as MP_GetTimeSince measures, restores the default,
    // and the sentinel makes the release's sliderUpdated report it. Every press becomes the new
    // reference, so a quick triple press resets twice.
    if (!m_bDoubleClickReset)
        return;
    // A press time of 0 means no earlier press.
    if (m_dLastPressTime != 0.0 && MP_GetTimeSince(m_dLastPressTime) <= 200.0) {
        setValueSilent(m_iDefaultValue);
        m_iLastReported = kNothingReported;
    }
    m_dLastPressTime = MP_GetTime();
}

void HDRSlider::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(event);
    else
        event->ignore();
}

void HDRSlider::rescaleRadius()
{
    // The maximum becomes twice the MP_UI_GetUnitKernelMultiplier result times the original
    // maximum, rounded: original maximum 50 with multiplier 1.5 gives 150. Nothing happens while
    // it is unchanged.
    const float m = MP_UI_GetUnitKernelMultiplier();
    const int newMax = int(m * float(m_iOrigMaximum) * 2.0f + 0.5f);
    if (newMax == maximum())
        return;
    // All three widgets stay silent for the whole rebuild. The fraction is captured before
    // setRange can clamp the value, and the default scales by newMax/oldMax: default 40 on 0..100
    // with a new maximum of 150 gives 40·1.5 + 0.5 → 60.
    SignalBlock outer(this);
    SignalBlock inner(m_pSlider);
    SignalBlock box(m_pValueBox);
    const float r = relativeValue();
    const int d = m_iDefaultValue;
    const int oldMax = maximum();
    const int oldMin = minimum();
    QAbstractSlider::setRange(m_iOrigMinimum, newMax);
    if (oldMax > 0)
        setDefaultValue(int(float(d - oldMin) * (float(newMax) / float(oldMax)) + float(m_iOrigMinimum) + 0.5f));
    m_pSlider->setRange(m_iOrigMinimum, newMax);
    m_pValueBox->setRange(m_iOrigMinimum / m_iDivisor, newMax / m_iDivisor);
    setRelativeValue(r);
}

void HDRSlider::paintEvent(QPaintEvent *event)
{
    // The range is rebuilt lazily, so it follows multiplier changes on the next repaint.
    if (m_bIsRadius)
        rescaleRadius();
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent *event)
{
    // Runs once, on the first show: each caption gets its pixel font size, and the box gets the
    // base style.
    if (!m_bStyled) {
        m_bStyled = true;
        const struct { QLabel *label; int px; } captions[] = {
            {m_pNameLabel, m_iNameFontPx}, {m_pUnitLabel, m_iUnitFontPx},
            {m_pLowLabel, m_iLowFontPx},   {m_pHighLabel, m_iHighFontPx}};
        for (const auto &c : captions)
            if (c.label && c.px > 0)
                c.label->setStyleSheet(QStringLiteral("font: %1px;").arg(c.px));
        if (m_pValueBox)
            m_pValueBox->setStyleSheet(QLatin1String(kValueBoxBaseStyle));
        // A slider disabled itself before it was shown keeps its number hidden.
        if (testAttribute(Qt::WA_ForceDisabled))
            updateValueBoxStyle();
    }
    QAbstractSlider::showEvent(event);
}
