/*
 * Builds marked style sheets and a check box that restyles itself when its state differs from a
 * set default. User toggles and SetChecked both compare against m_bLastEmitted, so SigValueChanged
 * fires only when the state moves away from the last reported one.
 */
#include "gui/CheckBox.h"

namespace GUI {

QString MarkedStyleSheet(const QString &baseStyle, bool marking, const QString &markingText, const QColor &color)
{
    QString style = baseStyle;
    if (marking) {
        // QString::replace works in place, so the copy keeps the caller's marking text unchanged.
        QString text = markingText;
        style += text.replace(QStringLiteral("COLOR_TAG"), color.name(QColor::HexRgb));
    }
    return style;
}

void ApplyStyleSheetIfChanged(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

CCheckBox::CCheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyle();
}

bool CCheckBox::IsDefaultValue() const
{
    return m_bDefaultMarking && isChecked() == m_bDefaultValue;
}

void CCheckBox::UpdateStyle()
{
    static const QString marking = QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                                  "QCheckBox::indicator:unchecked { background: COLOR_TAG; }");
    const bool differs = m_bDefaultMarking && isChecked() != m_bDefaultValue;
    ApplyStyleSheetIfChanged(this, MarkedStyleSheet(m_strBaseStyle, differs, marking, m_HighlightColor));
}

void CCheckBox::Toggled(bool checked)
{
    UpdateStyle();
    if (checked != m_bLastEmitted) {
        m_bLastEmitted = checked;
        emit SigValueChanged();
    }
}

void CCheckBox::SetChecked(bool checked, bool silent)
{
    const bool blocked = blockSignals(true);
    setChecked(checked);
    blockSignals(blocked);
    // Signals were blocked, so Toggled did not run; recording the state here means a silent
    // SetChecked(true) followed by a click to false still emits once.
    if (isChecked() != m_bLastEmitted) {
        m_bLastEmitted = isChecked();
        if (!silent)
            emit SigValueChanged();
    }
    UpdateStyle();
}

} // namespace GUI
