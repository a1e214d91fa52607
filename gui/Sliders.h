/*
 * Declares COpacitySlider, a QSlider with an opacity base that adds a reset value, default-value
 * marking and its own change signals. It also declares CSlider, which combines one COpacitySlider
 * with captions and an optional CSpinBoxExt. CSlider holds the value itself, sets its parts
 * silently and reports through SigValueChanged and SigControlFinished, so callers set and read the
 * value through CSlider.
 */
#pragma once
// The horizontal value slider (jumps to a clicked position, resets on a double click, marks a value
// that differs from its default) and the captioned slider with an optional value box.

#include "gui/OpacityWidgets.h"

#include <QtGui/QColor>
#include <QtWidgets/QSlider>

namespace GUI {

class CSpinBoxExt;

class COpacitySlider : public COpacityBase<QSlider> {
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget *parent = nullptr);

    // The returned flag feeds the change test in CSlider::ApplyValue.
    bool SetValue(int v, bool silent);
    void SetResetValue(int v);
    void SetDefaultValue(int v);
    // The value restored by a double click on the handle.
    int ResetValue() const { return m_iResetValue; }
    // The value the handle marking compares against; CSlider::IsDefaultValue also uses it.
    int DefaultValue() const { return m_iDefaultValue; }
    void SetDefaultEnabled(bool enabled) { m_bDefaultMarking = enabled; }
    bool IsDefaultEnabled() const { return m_bDefaultMarking; }
    void SetHighlightColor(const QColor &color) { m_HighlightColor = color; }
    void SetGrooveGradient(const QString &stops);
    void UpdateStyle();
    // 2 while the pointer is over the handle, else 0.
    int HoverControl() const { return m_iHoverControl; }

signals:
    // Emitted only when the value differs from the last one emitted.
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void ValueChanged();
    void SliderReleased();

private:
    QRect HandleRect() const;
    QRect GrooveRect() const;
    void UpdateHover(const QPoint &pos);

    // Set by a reset double click so the release that follows does not jump.
    bool m_bResetDone = false;
    // Set when a release jumped to the pointer; it stops a double click on the same spot from
    // resetting.
    bool m_bJumped = false;
    bool m_bDefaultMarking = false;
    int m_iResetValue = 0;
    int m_iDefaultValue = 0;
    // The last value reported through SigValueChanged, shared with SetValue.
    int m_iLastEmitted = 0;
    double m_fKeyTimerStart = -1.0;  // clock ticks of the last key passed on; < 0 when none is due
    int m_iHoverControl = 0;
    QColor m_HighlightColor = Qt::red;
    // The groove gradient rule from SetGrooveGradient, to which UpdateStyle appends the handle
    // marking.
    QString m_strBaseStyle;
};

class CSlider : public QWidget {
    Q_OBJECT
public:
    CSlider(QWidget *parent, const QString &name, const QString &minText, const QString &maxText);
    CSlider(QWidget *parent, const QString &name, const QString &minText, const QString &maxText, const QString &unit,
            int minimum, int maximum, int boxWidth);

    static int DefaultSingleStep(int minimum, int maximum);

    void SetValue(int v, bool silent);
    void SetRelativeValue(float f, bool silent);
    float GetRelativeValue() const;
    int Value() const { return m_iValue; }
    int Minimum() const { return m_iMinimum; }
    int Maximum() const { return m_iMaximum; }
    void SetResetRelativeValue(float f);
    // The value a double click restores, clamped to the range.
    void SetResetValue(int v);
    void SetDefaultRelativeValue(float f);
    void SetDefaultEnabled(bool enabled);
    void SetHighlightColor(const QColor &color);
    bool IsDefaultValue() const;
    // With tracking, changes are reported while the handle is still held; without it, only after
    // release.
    void SetTracking(bool tracking) { m_bTracking = tracking; }
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetEnabled(bool enabled);
    void SetGrooveGradient(const QString &stops);
    void SetOpacity(float opacity);

    COpacitySlider *Slider() const { return m_pSlider; }
    CSpinBoxExt *ValueBox() const { return m_pValueBox; }

signals:
    void SigValueChanged();
    // Emitted once a change is done: on release, after a value box change, or after a non-silent
    // SetValue that changed something.
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

protected:
    bool event(QEvent *event) override;

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

private:
    void Init(const QString &name, QString minText, QString maxText, const QString &unit, int minimum, int maximum,
              bool withValueBox, int boxWidth);
    bool ApplyValue(int v, bool silent);
    void ReportNotHeld(bool silent);

    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iValue = 50;
    // The last value reported by SigValueChanged.
    int m_iLastEmitted = 50;
    // Forces full opacity in SetOpacity.
    bool m_bHasValueBox = false;
    bool m_bTracking = false;
    // A change has been reported or recorded, but SigControlFinished has not yet been emitted for
    // it.
    bool m_bChanged = false;
    COpacitySlider *m_pSlider = nullptr;
    CSpinBoxExt *m_pValueBox = nullptr;
    COpacityLabel *m_pMinLabel = nullptr;
    COpacityLabel *m_pNameLabel = nullptr;
    COpacityLabel *m_pMaxLabel = nullptr;
    COpacityLabel *m_pUnitLabel = nullptr;
};

} // namespace GUI
