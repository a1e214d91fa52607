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
