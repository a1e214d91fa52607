#pragma once
// Check box that marks a state differing from its default and reports each change exactly once.

#include <QtGui/QColor>
#include <QtWidgets/QCheckBox>

namespace GUI {

// Base style plus, while the value differs from the default, the marking text with every
// "COLOR_TAG" replaced by the colour's #rrggbb name. Shared by all marked controls.
QString MarkedStyleSheet(const QString &baseStyle, bool marking, const QString &markingText, const QColor &color);
// Sets the style sheet only when it changes: setting one re-polishes the widget.
void ApplyStyleSheetIfChanged(QWidget *widget, const QString &styleSheet);

// The value setter of the integer marked controls: bounded to the range, set with the control's
// signals blocked, reported once (unless silent) when it differs from the last reported value,
// restyled when visible. False when the value was already set.
template <typename Control>
bool MarkedSetValue(Control &control, int v, bool silent, int &lastEmitted)
{
    v = qBound(control.minimum(), v, control.maximum());
    if (v == control.value())
        return false;
    const bool blocked = control.blockSignals(true);
    control.setValue(v);
    control.blockSignals(blocked);
    if (v != lastEmitted) {
        lastEmitted = v;
        if (!silent)
            emit control.SigValueChanged();
    }
    if (control.isVisible())
        control.UpdateStyle();
    return true;
}

class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CCheckBox(QWidget *parent = nullptr);

    void SetDefaultEnabled(bool enabled) { m_bDefaultMarking = enabled; }
    void SetDefaultValue(bool value) { m_bDefaultValue = value; }
    void SetHighlightColor(const QColor &color) { m_HighlightColor = color; }
    bool IsDefaultValue() const;
    void SetChecked(bool checked, bool silent);
    void UpdateStyle();

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool checked);

private:
    bool m_bDefaultMarking = false;
    bool m_bDefaultValue = false;
    bool m_bLastEmitted = false;
    QColor m_HighlightColor = Qt::red;
    QString m_strBaseStyle;
};

} // namespace GUI
