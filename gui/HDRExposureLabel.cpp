/*
 * Implements the highlightable thumbnail. A click toggles the highlight through setHighlighted,
 * which restyles through updateStyle only while highlighting is enabled. Hover and double clicks
 * are passed on as signals. The label's size depends only on the screen class.
 */
#include "gui/HDRExposureLabel.h"
#include "gui/ScreenStep.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtGui/QMouseEvent>

namespace {

QString expandedSheet(const QString &sheet)
{
    return g_pShellServices ? g_pShellServices->expandStyleSheet(sheet, 2147483647) : sheet;
}

} // namespace

QSize HDRExposureLabel::thumbnailSize()
{
    const int screen = MP_UI_GetScreenWidth();
    const int s = GUI::ScreenStep(screen);
    // Both sides grow by half the screen step. With a step of 100 this gives 154 x 97, because (50
    // * 3) / 4 truncates to 37.
    return QSize(s / 2 + 104, (s / 2) * 3 / 4 + 60);
}

HDRExposureLabel::HDRExposureLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(thumbnailSize());
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::setHighlighted(bool highlighted)
{
    // While highlighting is disabled, m_bHighlighted also stays as it was.
    if (!m_bHighlightEnabled)
        return;
    updateStyle(highlighted);
    m_bHighlighted = highlighted;
}

void HDRExposureLabel::updateStyle(bool highlighted)
{
    QString sheet;
    if (highlighted) {
        sheet = QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                               "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                    .arg(m_iBorderWidth + 2);
    } else {
        sheet = QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                               "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 "
                               "#STYLE_BORDERCOLOR+2, stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                    .arg(1);
    }
    setStyleSheet(expandedSheet(sheet));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (m_bClicksDisabled)
        return;
    // The new state follows the state before the click, whatever the receivers do to the label.
    const bool was = m_bHighlighted;
    emit clicked();
    // A label that is not highlighted becomes highlighted. A highlighted one turns plain unless
    // m_bKeepSelected holds it. With highlighting disabled, clicked is still emitted but nothing
    // else changes.
    setHighlighted(!was || m_bKeepSelected);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent *event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent *event)
{
    emit left();
    QLabel::leaveEvent(event);
}
