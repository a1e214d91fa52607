/*
 * Declares the wheel-gated base template with its integer and double spin boxes, and CSpinBoxExt,
 * whose reset, default and last-reported values live in the object. The setters of the reset and
 * default values clamp into the current range. Style changes take effect through UpdateStyle,
 * which is called on show and on value changes while visible. The extern template lines at the end
 * pair with the explicit instantiations in the source file.
 */
#pragma once
// Plain spin boxes of every window, and the arrowless marked spin box of the value controls.

#include <QtGui/QColor>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

namespace GUI {

// Spin boxes take the wheel only with keyboard focus, so an enclosing scroll area scrolls otherwise.
template <typename T>
class CSpinBoxBase : public T {
public:
    explicit CSpinBoxBase(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

class CSpinBox : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    explicit CSpinBox(QWidget *parent = nullptr);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget *parent = nullptr);
};

class CSpinBoxExt : public CSpinBox {
    Q_OBJECT
public:
    CSpinBoxExt(QWidget *parent, int minimum, int maximum);

    bool SetValue(int v, bool silent);
    void ResetValue(bool silent);
    void SetResetValue(int v);
    void SetDefaultValue(int v);
    // Compares against the reset value regardless of default marking.
    bool IsResetValue() const { return value() == m_iResetValue; }
    // False whenever marking is off, even if the value equals the default.
    bool IsDefaultValue() const { return m_bDefaultMarking && value() == m_iDefaultValue; }
    void SetDefaultEnabled(bool enabled) { m_bDefaultMarking = enabled; }
    void SetHighlightColor(const QColor &color) { m_HighlightColor = color; }
    // Takes effect at the next UpdateStyle call, not immediately.
    void SetBaseStyleSheet(const QString &style) { m_strBaseStyle = style; }
    void UpdateStyle();

signals:
    void SigValueChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void ValueChanged();

private:
    // The value ResetValue returns to; set to the range middle by the constructor.
    int m_iResetValue = 0;
    // The value a marked box compares against to decide whether to highlight.
    int m_iDefaultValue = 0;
    // Last value reported through SigValueChanged, shared with MarkedSetValue through SetValue.
    int m_iLastEmitted = 0;
    // Off by default, so there is no highlight and IsDefaultValue is false until
    // SetDefaultEnabled(true).
    bool m_bDefaultMarking = false;
    QColor m_HighlightColor = Qt::red;
    // Base style hides both arrow buttons by giving them zero size; UpdateStyle passes it to
    // MarkedStyleSheet as the base of every sheet it applies.
    QString m_strBaseStyle = QStringLiteral(
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
};

// Stops each including file from instantiating the template members itself.
extern template class CSpinBoxBase<QSpinBox>;
extern template class CSpinBoxBase<QDoubleSpinBox>;

} // namespace GUI
