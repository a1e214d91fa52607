/*
 * Builds the icon and clear button as children laid over the text area, and pads the text with a
 * style sheet so it does not run under them. Edit-end reports come from QLineEdit's
 * editingFinished, muted while the focus is leaving, plus an explicit signal for Tab; m_bFocusLost
 * is the state the focus handlers share with that slot.
 */
#include "gui/LineEdit.h"
#include "gui/Tooltip.h"

#include "gui/Modal.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace GUI {

CLineEdit::CLineEdit(int mode, const QString &iconName, QWidget *parent)
    : QLineEdit(parent), m_iMode(mode), m_strIconName(iconName)
{
    setFixedHeight(ScaleToScreen(24, 1.0f));
    const bool clearButton = (m_iMode & eMODE_CLEAR_BUTTON) != 0;
    if (!m_strIconName.isEmpty() || clearButton) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!m_strIconName.isEmpty()) {
            layout->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(QIcon::fromTheme(m_strIconName).pixmap(20, 20));
            layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (clearButton) {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
            m_pClearButton->setIcon(QIcon::fromTheme(QStringLiteral("LineeditClear")));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(GUI::TooltipHtml(tr("tooltip LineEdit Clear Button")));
            // Starts disabled and hidden; OnUpdateClearBtn shows it once textChanged reports text,
            // which includes text set by code.
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn);
            layout->addSpacing(2);
        }
    }
    // Direct, so the slot reads m_bFocusLost as it is at the moment of the emit, which
    // focusOutEvent has set before the base handler emits.
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::UpdatePadding()
{
    // Children are square, two pixels less than the field's height; at height 24 they are 22 px,
    // with padding-left 30 and padding-right 26.
    const int h = height();
    const QSize child(h - 2, h - 2);
    QString left, right;
    if (m_pIconLabel) {
        left = QStringLiteral("padding-left: %1px;").arg(h + 6);
        if (m_pIconLabel->size() != child)
            m_pIconLabel->setFixedSize(child);
    }
    if (m_pClearButton) {
        right = QStringLiteral("padding-right: %1px;").arg(h + 2);
        if (m_pClearButton->size() != child)
            m_pClearButton->setFixedSize(child);
    }
    if (left.isEmpty() && right.isEmpty())
        return;
    const QString style = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
    // Set only on change, so repeated resizes do not restyle the field each time.
    if (styleSheet() != style)
        setStyleSheet(style);
}

void CLineEdit::showEvent(QShowEvent *event)
{
    Log(QStringLiteral("GUI::CLineEdit::showEvent()"));
    UpdatePadding();
    QLineEdit::showEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent *event)
{
    Log(QStringLiteral("GUI::CLineEdit::resizeEvent()"));
    UpdatePadding();
    QLineEdit::resizeEvent(event);
}

bool CLineEdit::event(QEvent *event)
{
    const bool handled = QLineEdit::event(event);
    // When Tab moves the focus, the base call has already sent the focus-out editingFinished,
    // which the flag mutes, so this emit is the one report for Tab.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept(); // keeps the window's default button from firing
    }
    return handled;
}

void CLineEdit::focusInEvent(QFocusEvent *event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Set before the base handler, which emits editingFinished on focus loss, so that emission is
    // dropped.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnUpdateClearBtn(const QString &text)
{
    m_pClearButton->setEnabled(!text.isEmpty());
    m_pClearButton->setVisible(!text.isEmpty());
}

void CLineEdit::OnClearBtn()
{
    Log(QStringLiteral("GUI::CLineEdit::OnClearBtn()"));
    // clear() emits textChanged, which hides the button again; it does not count as finishing an
    // edit.
    clear();
}

} // namespace GUI
