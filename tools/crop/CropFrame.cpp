// The crop selection: placement, handles, dragging with free or fixed ratios, keyboard moves and
// the painting of frame and handles.
#include "tools/crop/CropFrame.h"

#include "engine/core/MP_Settings.h"
#include "gui/PainterHelpers.h"
#include "tools/SCropData.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <algorithm>
#include <cmath>

namespace {

// One edge value into bounds that may be reversed: the bounds are never reordered.
int clampEdge(int v, int min, int max)
{
    // With reversed bounds, which symmetric limits can give for a small selection, min 10 and max
    // 4: v 2 becomes 4, v 12 becomes 10, v 7 stays 7.
    if (max < min)
        return v < max ? max : (v > min ? min : v);
    return v < min ? min : (v > max ? max : v);
}

float clampFloat(float v, float a, float b)
{
    if (b < a)
        return v < b ? b : (v > a ? a : v);
    return v < a ? a : (v > b ? b : v);
}

QPoint eventPosition(const QMouseEvent *event)
{
    return event->position().toPoint();
}

} // namespace

// ---- Handles ------------------------------------------------------------------------------------

bool CCropHandle::HitTest(const QPoint &point) const
{
    // Round hit area of radius 3 units around the handle centre; with a unit of 4 that is 12
    // pixels.
    if (!m_bVisible)
        return false;
    const float dx = float(point.x() - m_Centre.x());
    const float dy = float(point.y() - m_Centre.y());
    return std::sqrt(dx * dx + dy * dy) <= float(3 * m_pFrame->Unit());
}

void CCropHandle::UpdateHover(Qt::MouseButtons buttons, const QPoint &position)
{
    // Hover is frozen while this handle is pressed or any button is held, so a drag keeps its
    // handle highlighted.
    if (!m_bVisible || m_bPressed || buttons != Qt::NoButton)
        return;
    // The move handle counts as hovered anywhere inside a changed selection, the others only
    // within their radius.
    m_bHovered = m_iMask == eMOVE ? m_pFrame->HitSelection(position) : HitTest(position);
}

void CCropHandle::Clear()
{
    m_bHovered = false;
    m_bPressed = false;
    m_GrabOffset = QPoint(0, 0);
}

void CCropHandle::Paint(QPainter &painter) const
{
    // The move handle has no shape of its own; only the frame shows it.
    if (!m_bVisible || m_iMask == eMOVE)
        return;
    painter.setPen(QPen(m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
    switch (m_iMask) {
    // The sign pair mirrors one L-shaped outline into each corner so its arms point into the
    // selection.
    case eLEFT | eTOP: PaintCorner(painter, 1, 1); break;
    case eRIGHT | eTOP: PaintCorner(painter, -1, 1); break;
    case eRIGHT | eBOTTOM: PaintCorner(painter, -1, -1); break;
    case eLEFT | eBOTTOM: PaintCorner(painter, 1, -1); break;
    case eTOP:
    case eBOTTOM: PaintEdge(painter, true); break;
    case eLEFT:
    case eRIGHT: PaintEdge(painter, false); break;
    default: break;
    }
}

void CCropHandle::PaintCorner(QPainter &painter, int sx, int sy) const
{
    const int c = m_pFrame->Unit();
    // An L with arms 3 units long and 2 units thick around the corner point, with its outer
    // corners cut by 2 pixels.
    const QPoint offsets[11] = {{2 - c, -c}, {3 * c - 2, -c}, {3 * c, 2 - c}, {3 * c, c - 2}, {3 * c - 2, c},
                                {c, c},      {c, 3 * c - 2}, {c - 2, 3 * c}, {2 - c, 3 * c}, {-c, 3 * c - 2},
                                {-c, 2 - c}};
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = m_Centre + QPoint(offsets[i].x() * sx, offsets[i].y() * sy);
    GUI::DrawPolygon(painter, points, 11);
}

void CCropHandle::PaintEdge(QPainter &painter, bool horizontal) const
{
    const int c = m_pFrame->Unit();
    // A bar 6 units long and 2 units thick with cut corners; swapping x and y turns it vertical
    // for the side edges.
    const QPoint bar[8] = {{-3 * c, 2 - c}, {2 - 3 * c, -c}, {3 * c - 2, -c}, {3 * c, 2 - c},
                           {3 * c, c - 2},  {3 * c - 2, c},  {2 - 3 * c, c}, {-3 * c, c - 2}};
    QPoint points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = m_Centre + (horizontal ? bar[i] : QPoint(bar[i].y(), bar[i].x()));
    GUI::DrawPolygon(painter, points, 8);
}

// ---- Frame --------------------------------------------------------------------------------------

CCropFrame::CCropFrame(QWidget *label, const SCropData *data, int unit)
    : m_pLabel(label), m_pData(data), m_iUnit(unit),
      m_Handles{CCropHandle(this, CCropHandle::eLEFT | CCropHandle::eTOP),
                CCropHandle(this, CCropHandle::eRIGHT | CCropHandle::eTOP),
                CCropHandle(this, CCropHandle::eRIGHT | CCropHandle::eBOTTOM),
                CCropHandle(this, CCropHandle::eLEFT | CCropHandle::eBOTTOM), CCropHandle(this, CCropHandle::eTOP),
                CCropHandle(this, CCropHandle::eBOTTOM), CCropHandle(this, CCropHandle::eLEFT),
                CCropHandle(this, CCropHandle::eRIGHT), CCropHandle(this, CCropHandle::eMOVE)}
{
    // Reset leaves the image rectangle unusable, so the first SetImageRect call takes effect.
    Reset();
}

void CCropFrame::Reset()
{
    m_iSpiralOrientation = -1;
    m_ImageRect.SetValues(0, 0, 0, 0);
    m_InitialSelection.SetValues(0, 0, 0, 0);
    m_Selection.SetValues(0, 0, 0, 0);
    m_VerticalLines.clear();
    m_HorizontalLines.clear();
    for (CCropHandle &handle : m_Handles) {
        handle.m_bVisible = false;
        handle.Clear();
        handle.m_Centre = QPoint(0, 0);
    }
}

void CCropFrame::SetImageRect(const Rect &placement)
{
    // Only the first placement after Reset is taken; later calls keep the current selection.
    if (m_ImageRect.IsUsable())
        return;
    m_ImageRect = placement;
    // The stored right and bottom are one less than the placement's, and the selection is compared
    // with these values.
    m_ImageRect.SetRight(placement.Right() - 1);
    m_ImageRect.SetBottom(placement.Bottom() - 1);
    m_ImageRect.LimitToValues();
    // The selection starts at the initial one, which IsChanged uses as reference for preset 1.
    m_InitialSelection = CalcInitialSelection(m_ImageRect);
    m_Selection = m_InitialSelection;
}

CCropFrame::Rect CCropFrame::CalcInitialSelection(const Rect &r) const
{
    const float w = float(r.Width());
    const float h = float(r.Height());
    const float a = m_pData ? m_pData->fAspect : -1.0f;
    // A free ratio or zero height selects the whole image.
    if (a <= 0.0f || h == 0.0f)
        return r;
    float c = 0.0f, d = 0.0f;
    // Fits the largest rectangle of ratio a and centres it: for w 400, h 200, a 1.5, a is at most
    // 2, so c 300, d 200, ox 50, oy 0, and the result spans left+50 to left+350.
    if (a <= w / h) {
        c = h * a;
        d = h;
    } else {
        c = w;
        d = w / a;
    }
    const float ox = std::max(0.0f, (w - c) * 0.5f);
    const float oy = std::max(0.0f, (h - d) * 0.5f);
    Rect result = r;
    result.SetLeft(Helper::Round(float(r.Left()) + ox));
    result.SetTop(Helper::Round(float(r.Top()) + oy));
    result.SetRight(Helper::Round(float(r.Left()) + c + ox));
    result.SetBottom(Helper::Round(float(r.Top()) + d + oy));
    return result;
}

void CCropFrame::UpdateHandles()
{
    // Handles keep their last centres and visibility while no image is placed.
    if (!m_ImageRect.IsUsable())
        return;
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const QPoint centres[eHANDLE_COUNT] = {{l, t}, {r, t}, {r, b}, {l, b}, {cx, t}, {cx, b}, {l, cy}, {r, cy}, {cx, cy}};
    const int minimum = MinimumExtent();
    // Edge handles need at least MinimumExtent across their direction; corners need it both ways
    // and a free ratio.
    const bool wide = r - l >= minimum;
    const bool high = b - t >= minimum;
    const bool free = !m_pData || m_pData->fAspect <= 0.0f;
    for (int i = 0; i < eHANDLE_COUNT; ++i) {
        CCropHandle &handle = m_Handles[std::size_t(i)];
        handle.m_Centre = centres[i];
        // The test relies on the handle array order: the four corners first, then top, bottom,
        // left and right edges, then the move handle.
        if (i <= eBOTTOM_LEFT)
            handle.m_bVisible = free && wide && high;
        else if (i == eTOP_EDGE || i == eBOTTOM_EDGE)
            handle.m_bVisible = high;
        else if (i == eLEFT_EDGE || i == eRIGHT_EDGE)
            handle.m_bVisible = wide;
        else
            handle.m_bVisible = true;
    }
}

bool CCropFrame::IsChanged() const
{
    if (!m_ImageRect.IsUsable())
        return false;
    // With preset 1 the untouched state is the centred initial selection, otherwise the whole
    // image.
    const Rect &reference = m_pData && m_pData->sAspectPreset.iIndex == 1 ? m_InitialSelection : m_ImageRect;
    return m_Selection.Left() != reference.Left() || m_Selection.Top() != reference.Top() ||
           m_Selection.Right() != reference.Right() || m_Selection.Bottom() != reference.Bottom();
}

bool CCropFrame::HitSelection(const QPoint &p) const
{
    // An unchanged selection cannot be grabbed for moving.
    return IsChanged() && m_Selection.Left() <= p.x() && p.x() <= m_Selection.Right() && m_Selection.Top() <= p.y() &&
           p.y() <= m_Selection.Bottom();
}

Helper::CClampedRect<float> CCropFrame::GetRelativeSelection() const
{
    Helper::CClampedRect<float> relative;
    relative.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    // An unchanged or unplaced selection reports the whole image, 0 to 1 both ways.
    if (!IsChanged() || !m_ImageRect.IsUsable())
        return relative;
    const float w = float(m_ImageRect.Width());
    const float h = float(m_ImageRect.Height());
    const float il = float(m_ImageRect.Left()), it = float(m_ImageRect.Top());
    // Edges relative to the image: image left 0, width 200 and selection left 50 give 0.25.
    relative.SetValues((float(m_Selection.Left()) - il) / w, (float(m_Selection.Top()) - it) / h,
                       (float(m_Selection.Right()) - il) / w, (float(m_Selection.Bottom()) - it) / h);
    return relative;
}

void CCropFrame::MousePress(QMouseEvent *event)
{
    if (!m_ImageRect.IsUsable() || event->button() != Qt::LeftButton)
        return;
    // Every visible hovered handle is pressed; when several are, ActiveHandle returns the first in
    // array order.
    for (CCropHandle &handle : m_Handles)
        if (handle.m_bVisible && handle.m_bHovered) {
            handle.m_bPressed = true;
            // The grab offset keeps the handle from jumping to the cursor when the drag starts.
            handle.m_GrabOffset = eventPosition(event) - handle.m_Centre;
        }
}

void CCropFrame::MouseRelease(QMouseEvent *event)
{
    if (!m_ImageRect.IsUsable() || event->button() != Qt::LeftButton)
        return;
    for (CCropHandle &handle : m_Handles) {
        if (!handle.m_bVisible)
            continue;
        handle.Clear();
        // Hover is refreshed only once no button is held.
        if (event->buttons() == Qt::NoButton)
            handle.UpdateHover(event->buttons(), eventPosition(event));
    }
}

void CCropFrame::MouseLeave()
{
    if (!m_ImageRect.IsUsable())
        return;
    for (CCropHandle &handle : m_Handles)
        if (handle.m_bVisible)
            handle.Clear();
}

CCropHandle *CCropFrame::ActiveHandle()
{
    for (CCropHandle &handle : m_Handles)
        if (handle.m_bVisible && handle.m_bPressed)
            return &handle;
    return nullptr;
}

CCropFrame::SEdges CCropFrame::SelectionEdges() const
{
    return SEdges{m_Selection.Left(), m_Selection.Top(), m_Selection.Right(), m_Selection.Bottom()};
}

void CCropFrame::MouseMove(QMouseEvent *event)
{
    if (!m_ImageRect.IsUsable())
        return;
    CCropHandle *active = ActiveHandle();
    if (!active) {
        for (CCropHandle &handle : m_Handles)
            handle.UpdateHover(event->buttons(), eventPosition(event));
        return;
    }
    // The handle's target centre, held inside the image rectangle.
    const QPoint p = GUI::ClampPoint(eventPosition(event) - active->m_GrabOffset,
                                     QPoint(m_ImageRect.Left(), m_ImageRect.Top()),
                                     QPoint(m_ImageRect.Right(), m_ImageRect.Bottom()));
    // Moving shifts the selection by the target's distance from the handle's current centre.
    if (active->m_iMask == CCropHandle::eMOVE) {
        const QPoint delta = p - active->m_Centre;
        MoveSelection(delta.x(), delta.y());
        return;
    }
    const SEdgeLimits limits = CalcEdgeLimits();
    const bool fixed = m_pData && m_pData->fAspect > 0.0f;
    const bool symmetric = m_pData && m_pData->bSymmetric;
    const int mask = active->m_iMask;
    const bool corner = mask == (CCropHandle::eLEFT | CCropHandle::eTOP) ||
                        mask == (CCropHandle::eRIGHT | CCropHandle::eTOP) ||
                        mask == (CCropHandle::eRIGHT | CCropHandle::eBOTTOM) ||
                        mask == (CCropHandle::eLEFT | CCropHandle::eBOTTOM);
    // Corner drags are ignored with a fixed ratio; UpdateHandles also hides corners then.
    if (fixed && corner)
        return;
    SEdges c = SelectionEdges();
    const QPoint centre = m_Selection.GetRect().center();
    if (mask & CCropHandle::eLEFT) {
        c.left = clampEdge(p.x(), limits.left.min, limits.left.max);
        // The opposite edge mirrors the dragged one around the centre taken before the move.
        if (symmetric)
            c.right = clampEdge(2 * centre.x() - c.left, limits.right.min, limits.right.max);
    }
    if (mask & CCropHandle::eTOP) {
        c.top = clampEdge(p.y(), limits.top.min, limits.top.max);
        if (symmetric)
            c.bottom = clampEdge(2 * centre.y() - c.top, limits.bottom.min, limits.bottom.max);
    }
    if (mask & CCropHandle::eRIGHT) {
        c.right = clampEdge(p.x(), limits.right.min, limits.right.max);
        if (symmetric)
            c.left = clampEdge(2 * centre.x() - c.right, limits.left.min, limits.left.max);
    }
    if (mask & CCropHandle::eBOTTOM) {
        c.bottom = clampEdge(p.y(), limits.bottom.min, limits.bottom.max);
        if (symmetric)
            c.top = clampEdge(2 * centre.y() - c.bottom, limits.top.min, limits.top.max);
    }
    // With a fixed ratio the perpendicular edges follow, and unless symmetric the dragged edge is
    // set again from them.
    if (fixed)
        ApplyAspectToEdge(mask, c);
    // A final clamp against the limits computed before the drag.
    m_Selection.SetLeft(clampEdge(c.left, limits.left.min, limits.left.max));
    m_Selection.SetTop(clampEdge(c.top, limits.top.min, limits.top.max));
    m_Selection.SetRight(clampEdge(c.right, limits.right.min, limits.right.max));
    m_Selection.SetBottom(clampEdge(c.bottom, limits.bottom.min, limits.bottom.max));
}

CCropFrame::SEdgeLimits CCropFrame::CalcEdgeLimits() const
{
    const int il = m_ImageRect.Left(), it = m_ImageRect.Top(), ir = m_ImageRect.Right(), ib = m_ImageRect.Bottom();
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    const int minimum = MinimumExtent();
    const float half = float(minimum) / 2.0f;
    const QPoint centre = m_Selection.GetRect().center();
    const int cx = centre.x(), cy = centre.y();
    const bool symmetric = m_pData && m_pData->bSymmetric;
    SEdgeLimits e;
    // Free mode: each edge lies between the image border and the opposite edge moved in by
    // MinimumExtent.
    if (!symmetric) {
        e.left = {il, r - minimum};
        e.right = {l + minimum, ir};
        e.top = {it, b - minimum};
        e.bottom = {t + minimum, ib};
    } else {
        // Symmetric: an edge may reach as far as the mirror of the opposite image border, and no
        // closer than half the minimum to the centre. Image 0..400 with cx 100 gives left from
        // -200, clamped to 0, and right up to 200.
        e.left = {2 * cx - ir, Helper::Round(float(cx) - half)};
        e.right = {Helper::Round(float(cx) + half), 2 * cx - il};
        e.top = {2 * cy - ib, Helper::Round(float(cy) - half)};
        e.bottom = {Helper::Round(float(cy) + half), 2 * cy - it};
    }
    // Every range is pulled into the image rectangle; reversed ranges stay reversed.
    auto clampAll = [&]() {
        for (SRange *range : {&e.left, &e.right}) {
            range->min = clampEdge(range->min, il, ir);
            range->max = clampEdge(range->max, il, ir);
        }
        for (SRange *range : {&e.top, &e.bottom}) {
            range->min = clampEdge(range->min, it, ib);
            range->max = clampEdge(range->max, it, ib);
        }
    };
    clampAll();
    const float a = m_pData ? m_pData->fAspect : -1.0f;
    if (symmetric && a > 0.0f) {
        // Every test reads the widths and heights from before any change.
        const float minW = float(e.right.min - e.left.max), maxW = float(e.right.max - e.left.min);
        const float minH = float(e.bottom.min - e.top.max), maxH = float(e.bottom.max - e.top.min);
        // Raises or lowers ranges so widths and heights agree with the ratio: minW 20, minH 30, a
        // 1 gives 20 < 30, so right.min becomes cx+15 and left.max cx-15.
        if (minW / a < minH) {
            e.right.min = Helper::Round(float(cx) + minH * a / 2.0f);
            e.left.max = Helper::Round(float(cx) - minH * a / 2.0f);
        }
        if (maxH < maxW / a) {
            e.right.max = Helper::Round(float(cx) + maxH * a / 2.0f);
            e.left.min = Helper::Round(float(cx) - maxH * a / 2.0f);
        }
        if (minH < minW / a) {
            e.bottom.min = Helper::Round(float(cy) + minW / a / 2.0f);
            e.top.max = Helper::Round(float(cy) - minW / a / 2.0f);
        }
        if (maxW / a < maxH) {
            e.bottom.max = Helper::Round(float(cy) + maxW / a / 2.0f);
            e.top.min = Helper::Round(float(cy) - maxW / a / 2.0f);
        }
        clampAll();
    }
    return e;
}

void CCropFrame::ApplyAspectToEdge(int mask, SEdges &c) const
{
    const float a = m_pData ? m_pData->fAspect : -1.0f;
    if (a <= 0.0f)
        return;
    const int cx = (m_Selection.Left() + m_Selection.Right()) / 2;
    const int cy = (m_Selection.Top() + m_Selection.Bottom()) / 2;
    // Half the minimum extent, integer-divided before the conversion.
    const float halfL = float(MinimumExtent() / 2);
    const int il = m_ImageRect.Left(), it = m_ImageRect.Top(), ir = m_ImageRect.Right(), ib = m_ImageRect.Bottom();
    // The moved edge follows the perpendicular extent just derived from it, so every move keeps the
    // ratio at once instead of one move late.
    const SEdges before = c;
    float d = 0.0f;
    if (mask & (CCropHandle::eLEFT | CCropHandle::eRIGHT)) {
        // The perpendicular extent may not pass the nearer image border around the centre.
        const float room = float(std::min(ib - cy, cy - it));
        // Half the height from the new width: left 100, right 299 and a 2 give h 50, then top
        // cy-50 and bottom cy+50.
        const float h = clampFloat(float(c.right - c.left + 1) / (2.0f * a), halfL, room);
        c.top = Helper::Round(float(cy) - h);
        c.bottom = Helper::Round(float(cy) + h);
        // In that case d is 101 × 2 = 202, so a left drag puts the left edge at before.right −
        // 202.
        d = float(c.bottom - c.top + 1) * a;
    } else if (mask & (CCropHandle::eTOP | CCropHandle::eBOTTOM)) {
        const float room = float(std::min(ir - cx, cx - il));
        // Half the width from the new height, rounded before the clamp.
        const float h = clampFloat(float(Helper::Round(a * 0.5f * float(c.bottom - c.top + 1))), halfL, room);
        c.left = Helper::Round(float(cx) - h);
        c.right = Helper::Round(float(cx) + h);
        d = float(c.right - c.left + 1) / a;
    } else {
        return;
    }
    // Symmetric drags keep the dragged edge as mirrored; only the perpendicular edges change.
    if (m_pData->bSymmetric)
        return;
    if (mask & CCropHandle::eLEFT)
        c.left = Helper::Round(float(before.right) - d);
    if (mask & CCropHandle::eRIGHT)
        c.right = Helper::Round(float(before.left) + d);
    if (mask & CCropHandle::eTOP)
        c.top = Helper::Round(float(before.bottom) - d);
    if (mask & CCropHandle::eBOTTOM)
        c.bottom = Helper::Round(float(before.top) + d);
}

void CCropFrame::MoveSelection(int dx, int dy)
{
    if ((dx == 0 && dy == 0) || !m_ImageRect.IsUsable() || !m_Selection.IsUsable())
        return;
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    // Width and height are kept through the move; a negative extent counts as zero.
    const int sw = std::max(0, r - l), sh = std::max(0, b - t);
    const int il = m_ImageRect.Left(), it = m_ImageRect.Top(), ir = m_ImageRect.Right(), ib = m_ImageRect.Bottom();
    int nl = l + dx, nr = 0, nt = t + dy, nb = 0;
    // Hitting a border pins the selection there at its full size: left 10, right 60, dx -20 gives
    // left 0, right 50.
    if (nl < il) {
        nl = il;
        nr = il + sw;
    } else {
        nr = r + dx;
    }
    if (nt < it) {
        nt = it;
        nb = it + sh;
    } else {
        nb = b + dy;
    }
    if (nr > ir) {
        nr = ir;
        nl = ir - sw;
    }
    if (nb > ib) {
        nb = ib;
        nt = ib - sh;
    }
    m_Selection.SetLeft(nl);
    m_Selection.SetTop(nt);
    m_Selection.SetRight(nr);
    m_Selection.SetBottom(nb);
}

void CCropFrame::Paint(QPainter &painter)
{
    if (!m_ImageRect.IsUsable())
        return;
    painter.save();
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    // Frame color comes from the settings; the dash-dot line marks the selection edges.
    painter.setPen(QPen(QColor(QRgb(MP_UI_GetFrameColor(1))), 1, Qt::DashDotLine));
    painter.drawLine(l, t, r, t);
    painter.drawLine(l, t, l, b);
    painter.drawLine(r, b, r, t);
    painter.drawLine(r, b, l, b);
    PaintGuides(painter);
    // Handles are hidden while one is dragged so they do not cover the frame.
    const bool dragging =
        std::any_of(m_Handles.begin(), m_Handles.end(), [](const CCropHandle &h) { return h.m_bVisible && h.m_bPressed; });
    if (!dragging)
        for (const CCropHandle &handle : m_Handles)
            handle.Paint(painter);
    painter.restore();
}
