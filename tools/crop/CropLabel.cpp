/*
 * Shows the crop preview and passes mouse and keyboard-move input to the label's CCropFrame,
 * emitting SigUpdate after each so the window can refresh. Each mouse handler forwards only while
 * a valid pixmap is shown, and always still calls the base label's handler. The picture is drawn
 * 2·unit pixels in from the top-left, the same inset SetImagePlacement uses to build the placement
 * rectangle that the frame receives as its image rectangle. Painting draws the picture, then (in
 * image mode) the subtitle preview over the selection mapped through the placement, then the frame
 * on top.
 */
#include "tools/crop/CropLabel.h"

#include "gui/ShortcutManager.h"
#include "tools/CCropWindow.h"
#include "tools/crop/CropFrame.h"

#include <QtCore/QSignalMapper>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>

// The frame reads the window's crop data and handle unit. The placement starts empty until
// SetImagePlacement runs.
CCropLabel::CCropLabel(CCropWindow *window)
    : GUI::CBaseLabel(window), m_pWindow(window),
      m_pFrame(std::make_unique<CCropFrame>(this, &window->CropData(), window->HandleUnit()))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse tracking delivers moves without a pressed button, so the frame can update handle
    // hover.
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    ResetImagePlacement();
}

CCropLabel::~CCropLabel() = default;

void CCropLabel::ResetImagePlacement()
{
    m_Placement.SetValues(0, 0, 0, 0);
}

void CCropLabel::SetImagePlacement(const Helper::CClampedRect<float> &relative)
{
    const int m = m_pFrame->Unit();
    Helper::CClampedRect<int> outer;
    // The outer rectangle is the label inset by 2·unit on each side, matching where paintEvent
    // draws the picture. The relative placement is mapped inside it.
    outer.SetHorizontalRange(2 * m, width() - 2 * m);
    outer.SetVerticalRange(2 * m, height() - 2 * m);
    outer.SetToFullRange();
    m_Placement = Helper::CClampedRect<int>::FromRelative(outer, relative);
    m_pFrame->SetImageRect(m_Placement);
}

void CCropLabel::CreateMoveShortcuts(CShortcutManager *table)
{
    if (!table)
        return;
    // The mapper is created once and reused by later calls.
    if (!m_pMoveMapper) {
        m_pMoveMapper = new QSignalMapper(this);
        connect(m_pMoveMapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
    }
    const char *const names[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int variant = 0; variant < 3; ++variant)
        for (int i = 0; i < 4; ++i) {
            QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(names[i]), variant);
            if (!shortcut)
                continue;
            // Without auto-repeat, holding a key moves the selection only once.
            shortcut->setAutoRepeat(false);
            // The id is 4·variant + i. For example, variant 1 with moveUp (i = 2) maps to 6, which
            // OnMoveSelection turns into a step of (0, −5).
            m_pMoveMapper->setMapping(shortcut, 4 * variant + i);
            connect(shortcut, &QShortcut::activated, m_pMoveMapper, qOverload<>(&QSignalMapper::map));
            m_Shortcuts << shortcut;
        }
}

bool CCropLabel::HasPicture() const
{
    const QPixmap picture = pixmap();
    return GUI::IsValidPixmap(&picture);
}

void CCropLabel::OnMoveSelection(int index)
{
    static const QPoint kSteps[12] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    if (!HasPicture() || index < 0 || index >= 12)
        return;
    m_pFrame->MoveSelection(kSteps[index].x(), kSteps[index].y());
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        m_pFrame->MousePress(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        m_pFrame->MouseRelease(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        const QPoint p = event->position().toPoint();
        const Helper::CClampedRect<int> &s = m_pFrame->m_Selection;
        // A double-click resets the selection only if it has been changed and the click falls
        // inside it, edges inclusive.
        if (m_pFrame->IsChanged() && s.Left() <= p.x() && p.x() <= s.Right() && s.Top() <= p.y() &&
            p.y() <= s.Bottom()) {
            m_pFrame->Reset();
            emit SigUpdate(3);
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        m_pFrame->MouseMove(event);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent *event)
{
    if (HasPicture()) {
        m_pFrame->MouseLeave();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (!GUI::IsValidPixmap(&picture))
        return;
    const int m = m_pFrame->Unit();
    QPainter painter(this);
    // Source mode makes the picture's pixels replace what is beneath them instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(2 * m, 2 * m, picture);
    if (m_pWindow->Mode() == eCROPMODE_IMAGE)
        DrawCropSubtitle(&painter,
                         Helper::CClampedRect<int>::FromRelative(m_Placement, m_pFrame->GetRelativeSelection()),
                         &m_pWindow->CropData(), true);
    // The frame is drawn last, so the selection, handles and guides appear over the picture and
    // subtitle.
    m_pFrame->Paint(painter);
}
