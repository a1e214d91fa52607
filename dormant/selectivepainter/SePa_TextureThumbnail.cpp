/*
 * Draws a texture thumbnail with an overlay of painted buttons and routes the mouse to them.
 * CSePa_ThumbnailButton is a QObject, not a widget: it keeps a rectangle inside its owner, visible
 * and hover flags and its tooltip state, and repaints by asking the owner to update that
 * rectangle. The thumbnail creates five of these buttons. A corner open button appears after a
 * delay while the pointer is over the thumbnail, and pressing it swaps in an action row of load,
 * save and delete plus a close button in the same corner. Moves and presses go to the buttons
 * before the base thumbnail, and painting goes to them after it.
 */
#include "dormant/selectivepainter/SePa_TextureThumbnail.h"

#include "gui/Modal.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

// ---- CSePa_ThumbnailButton ----

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget *owner, const QRect &rect, const QIcon &icon,
                                             const QString &tooltip, int delayMs)
    : QObject(owner), m_pOwner(owner), m_bDelayed(delayMs > 0), m_strTooltip(tooltip), m_Rect(rect),
      m_pShowTimer(new QTimer(this)), m_Icon(icon)
{
    // Single-shot, so each delayed Show makes the button appear once rather than on every
    // interval.
    m_pShowTimer->setSingleShot(true);
    m_pShowTimer->setInterval(delayMs > 0 ? delayMs : 0);
    connect(m_pShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bVisible)
        return;
    // A delayed button only arms its timer here and becomes visible in OnShowTimer. A second Show
    // while the timer is armed does not restart the wait.
    if (m_bDelayed) {
        if (!m_pShowTimer->isActive())
            m_pShowTimer->start();
        return;
    }
    m_bVisible = true;
    if (m_pOwner)
        m_pOwner->update(m_Rect);
}

void CSePa_ThumbnailButton::Hide()
{
    // Stopping the timer first cancels a pending delayed show, so a pointer that leaves before the
    // delay ends never sees the button.
    if (m_pShowTimer->isActive())
        m_pShowTimer->stop();
    if (!m_bVisible)
        return;
    m_bVisible = false;
    if (m_pOwner)
        m_pOwner->update(m_Rect);
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    // A button disabled while its timer was running does not appear.
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    if (m_pOwner) {
        // When the button appears under a resting pointer, no move event follows, so hover and
        // tooltip are set from the current cursor position.
        UpdateHover(m_pOwner->mapFromGlobal(QCursor::pos()));
        m_pOwner->update(m_Rect);
    }
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint &pos)
{
    // contains with proper = true excludes the edge pixels. Hover changes only on a transition, so
    // the tooltip is shown once on entering and hidden once on leaving, not on every move.
    const bool inside = m_Rect.contains(pos, true);
    if (m_iHover == 0 && inside) {
        m_iHover = 1;
        if (!m_bTooltipShown) {
            QToolTip::showText(QCursor::pos(), m_strTooltip, m_pOwner);
            m_bTooltipShown = true;
        }
        if (m_pOwner)
            m_pOwner->update(m_Rect);
    } else if (m_iHover == 1 && !inside) {
        m_iHover = 0;
        if (m_bTooltipShown) {
            QToolTip::hideText();
            m_bTooltipShown = false;
        }
        if (m_pOwner)
            m_pOwner->update(m_Rect);
    }
}

void CSePa_ThumbnailButton::Paint(QPainter &painter) const
{
    if (!m_bVisible)
        return;
    // A dark plate keeps the icon readable over any texture; hovering lightens its frame.
    painter.save();
    // Full opacity keeps the buttons solid even while the thumbnail underneath is faded.
    painter.setOpacity(1.0);
    painter.setPen(m_iHover == 1 ? QColor(0xF0, 0xF0, 0xF0) : QColor(0x20, 0x20, 0x20));
    painter.setBrush(QColor(0x2E, 0x2E, 0x2E, 200));
    // Shrinking by one on the right and bottom keeps the outline inside m_Rect, and the icon is
    // inset one pixel within the frame.
    painter.drawRect(m_Rect.adjusted(0, 0, -1, -1));
    m_Icon.paint(&painter, m_Rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

bool CSePa_ThumbnailButton::Press(const QPoint &pos)
{
    // A hidden button ignores presses although its rectangle still lies on the thumbnail; this
    // matters because open and close share the corner.
    if (!m_bVisible || !m_Rect.contains(pos, true))
        return false;
    emit SigPressed();
    return true;
}

// ---- CSePa_TextureThumbnail ----

namespace {
QIcon selectorIcon(const char *name)
{
    return QIcon(QStringLiteral(":/icons/silk/16x16/%1.png").arg(QLatin1String(name)));
}
} // namespace

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget *parent) : CSePa_Thumbnail(parent, false)
{
    // 76 x 76 with a 68 x 68 picture: eight in a row fit the painter's central area on a 1920
    // screen, and the 16-pixel buttons still leave most of the picture visible.
    setFixedSize(kSide, kSide);
    setIconSize(QSize(kIconSide, kIconSide));
    setMouseTracking(true);
    const int b = 16;
    const int m = 4;
    // For a side of 76 with b = 16 and m = 4, the corner is at (56, 4) and the row is at y = 56,
    // with load at x = 4, save at x = 24 and delete at x = 44.
    const QRect corner(kSide - m - b, m, b, b);
    const int row = kSide - m - b;
    m_Buttons[eOPEN] = new CSePa_ThumbnailButton(this, corner, selectorIcon("SP_texture_additional"),
                                                 tr("tooltip Textur Aktionen zeigen"), kOpenDelayMs);
    m_Buttons[eLOAD] = new CSePa_ThumbnailButton(this, QRect(m, row, b, b), selectorIcon("SP_texture_Load"),
                                                 tr("tooltip Textur aus Bild erzeugen"));
    m_Buttons[eSAVE] = new CSePa_ThumbnailButton(this, QRect(m + b + m, row, b, b), selectorIcon("SP_texture_Save"),
                                                 tr("tooltip Textur als Bild speichern"));
    m_Buttons[eDELETE] = new CSePa_ThumbnailButton(this, QRect(m + 2 * (b + m), row, b, b),
                                                   selectorIcon("SP_texture_Delete"), tr("tooltip Textur löschen"));
    m_Buttons[eCLOSE] = new CSePa_ThumbnailButton(this, corner, selectorIcon("SP_texture_hide"),
                                                  tr("tooltip Textur Aktionen schließen"));
    connect(m_Buttons[eOPEN], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnOpenPresssed);
    connect(m_Buttons[eLOAD], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(m_Buttons[eSAVE], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnSavePressed);
    connect(m_Buttons[eDELETE], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnDeletePresssed);
    connect(m_Buttons[eCLOSE], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnClosePresssed);
    // Appears only while the pointer is over the thumbnail.
    m_Buttons[eOPEN]->SetEnabled(false);
}

CSePa_ThumbnailButton *CSePa_TextureThumbnail::GetButton(int index) const
{
    // An index outside 0..m_iButtonCount-1 yields null rather than reading past the array.
    return index >= 0 && index < m_iButtonCount ? m_Buttons[size_t(index)] : nullptr;
}

void CSePa_TextureThumbnail::SetOpacity(float opacity)
{
    // Skipping equal values avoids a repaint when the same opacity is set again.
    if (m_fOpacity == opacity)
        return;
    m_fOpacity = opacity;
    update();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    GUI::Log(QStringLiteral("CSePa_TextureThumbnail::OnOpenPresssed()"));
    m_Buttons[eOPEN]->Hide();
    for (int i = eLOAD; i <= eCLOSE; ++i)
        m_Buttons[size_t(i)]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    GUI::Log(QStringLiteral("CSePa_TextureThumbnail::OnClosePresssed()"));
    m_Buttons[eOPEN]->Show();
    for (int i = eLOAD; i <= eCLOSE; ++i)
        m_Buttons[size_t(i)]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    GUI::Log(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    GUI::Log(QStringLiteral("CSePa_TextureThumbnail::OnSavePressed()"));
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    GUI::Log(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
    emit SigDelete();
}

void CSePa_TextureThumbnail::enterEvent(QEnterEvent *event)
{
    // The open button is enabled before Show so that its delayed timer can make it visible. While
    // the action row is open, the close button holds the corner and open stays hidden.
    m_Buttons[eOPEN]->SetEnabled(true);
    if (!IsActionRowOpen())
        m_Buttons[eOPEN]->Show();
    CSePa_Thumbnail::enterEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event)
{
    m_Buttons[eOPEN]->SetEnabled(false);
    if (!IsActionRowOpen())
        m_Buttons[eOPEN]->Hide();
    // (-1, -1) lies outside every button, so each one drops its hover and hides its tooltip.
    for (CSePa_ThumbnailButton *button : m_Buttons)
        button->UpdateHover(QPoint(-1, -1));
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A hidden button counts as left, so its tooltip never outlives it.
    for (CSePa_ThumbnailButton *button : m_Buttons)
        button->UpdateHover(button->IsVisible() ? pos : QPoint(-1, -1));
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        // Stopping at the first button that takes the press matters: open and close share the
        // corner, and pressing one shows the other at once, so continuing could press the newly
        // shown one with the same click.
        for (CSePa_ThumbnailButton *button : m_Buttons)
            if (button->Press(pos)) {
                // Taken by the overlay: the thumbnail itself is not clicked.
                event->accept();
                return;
            }
    }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event)
{
    // The base thumbnail is painted first, so the buttons land on top of the picture.
    CSePa_Thumbnail::paintEvent(event);
    QPainter painter(this);
    for (CSePa_ThumbnailButton *button : m_Buttons)
        button->Paint(painter);
}
