/*
 * Each widget paints its own look with a painter whose opacity is m_fOpacity from COpacityBase,
 * going through the widget's style where it has one. The label and the line apply their style
 * sheets when shown rather than when set.
 */
#include "gui/OpacityWidgets.h"

#include "gui/ShellServices.h"

#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QStylePainter>

namespace GUI {

COpacityLabel::COpacityLabel(const QString &text, QWidget *parent) : COpacityBase<QLabel>(text, parent) {}

void COpacityLabel::SetDeferredStyleSheet(const QString &styleSheet)
{
    m_strDeferredStyleSheet = styleSheet;
}

void COpacityLabel::paintEvent(QPaintEvent *)
{
    // Only the text: pixmap, alignment and frame of the label are not painted.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent *event)
{
    // Applied on show and only when it differs, so setting the same sheet again does not restyle
    // the label.
    if (!m_strDeferredStyleSheet.isEmpty() && m_strDeferredStyleSheet != styleSheet())
        setStyleSheet(m_strDeferredStyleSheet);
    QLabel::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget *parent) : COpacityBase<QGroupBox>(parent) {}

// Only the box's frame and title go through this painter; child widgets paint themselves and are
// not faded.
void COpacityGroupBox::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

COpacityPushButton::COpacityPushButton(QWidget *parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent *)
{
    // The option carries the button's state, text and icon, so the style draws it as usual, only
    // faded.
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

CLine::CLine(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setObjectName(QStringLiteral("CLine"));
}

void CLine::showEvent(QShowEvent *event)
{
    // Styled on show, so the line follows a theme change made after it was built.
    if (g_pShellServices) {
        // Without g_pShellServices no style is set and the plain frame remains.
        const QString style = g_pShellServices->expandStyleSheet(
            QStringLiteral("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }"));
        if (style != styleSheet())
            setStyleSheet(style);
    }
    QFrame::showEvent(event);
}

} // namespace GUI
