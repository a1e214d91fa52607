/*
 * Holds the split line as an orientation plus a position 0..1 along a travel path across an
 * inclusive pixel rectangle, and derives every query from these. GetBaseLine is the line through
 * the centre; GetLine shifts it along the base line's normal and clips it; GetDistance,
 * GetMidpoint and GetRelativeLine build on GetLine. The mouse handlers turn hover and drag into
 * position changes through MoveTowards. Reset leaves a zero rectangle, so nothing works until
 * SetRect gets one of at least 10 by 10.
 */
#include "tools/compare/CompareSplitLine.h"

#include "engine/core/MP_Settings.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>
#include <limits>

namespace {

QColor frameColor(int variant)
{
    return QColor(QRgb(MP_UI_GetFrameColor(variant)));
}

// The hover reach: a line within 12 pixels may be grabbed.
constexpr int kHoverReach = 13;

} // namespace

CCompareSplitLine::CCompareSplitLine()
{
    Reset();
}

void CCompareSplitLine::Reset()
{
    m_bHover = false;
    m_bDrag = false;
    m_iOrientation = eNONE;
    m_DragOffset = QPoint(0, 0);
    m_Position.SetValue(0.0f);
    m_Rect.SetValues(0, 0, 0, 0);
}

void CCompareSplitLine::SetRect(const Helper::CClampedRect<int> &rect)
{
    // Cleared first, so a rectangle that is too small leaves the line unusable instead of keeping
    // the old one.
    m_Rect.SetValues(0, 0, 0, 0);
    if (rect.Right() - rect.Left() < 10 || rect.Bottom() - rect.Top() < 10)
        return;
    m_Rect = rect;
    // Inclusive coordinates: the last pixel column and row lie one inside the edges.
    m_Rect.SetBottom(m_Rect.Bottom() - 1);
    m_Rect.SetRight(m_Rect.Right() - 1);
    m_Rect.LimitToValues();
}

float CCompareSplitLine::GetTravelLength() const
{
    if (!IsUsable())
        return 0.0f;
    const float w = m_Rect.Right() - m_Rect.Left() < 1 ? 0.0f : float(m_Rect.Right() - m_Rect.Left());
    const float h = m_Rect.Bottom() - m_Rect.Top() < 1 ? 0.0f : float(m_Rect.Bottom() - m_Rect.Top());
    switch (m_iOrientation) {
    case eVERTICAL: return w;
    case eHORIZONTAL: return h;
    case eDIAGONAL1:
    // Twice the distance from the centre diagonal to each free corner: for w 300 and h 400, 2 *
    // 120000 / 500 = 480.
    case eDIAGONAL2: return w > 0.0f && h > 0.0f ? 2.0f * w * h / std::sqrt(w * w + h * h) : 0.0f;
    default: return 0.0f;
    }
}

QLineF CCompareSplitLine::GetBaseLine() const
{
    if (!IsUsable())
        return QLineF();
    const qreal l = m_Rect.Left(), t = m_Rect.Top(), r = m_Rect.Right(), b = m_Rect.Bottom();
    switch (m_iOrientation) {
    case eVERTICAL: {
        const qreal cx = l + 0.5 * std::max<qreal>(0.0, r - l);
        return QLineF(cx, t, cx, b);
    }
    case eHORIZONTAL: {
        const qreal cy = t + 0.5 * std::max<qreal>(0.0, b - t);
        return QLineF(l, cy, r, cy);
    }
    case eDIAGONAL1: return QLineF(r, t, l, b);
    case eDIAGONAL2: return QLineF(l, t, r, b);
    default: return QLineF();
    }
}

QLine CCompareSplitLine::GetLine() const
{
    const QLineF base = GetBaseLine();
    if (base.isNull())
        return QLine();
    const float travel = GetTravelLength();
    const QPointF middle = base.center();
    // Unit normal of the base line: direction (dy, -dx).
    const qreal length = base.length();
    // For a vertical base (dx 0, dy > 0) this is (1, 0), so position 0 is on the left; for a
    // horizontal base it is (0, -1), so position 0 is at the bottom.
    const QPointF normal(base.dy() / length, -base.dx() / length);
    // The position-0 end of the path, half the travel back from the centre.
    const QPointF start = middle - normal * (travel / 2.0);
    const float margin = m_iOrientation == eDIAGONAL1 || m_iOrientation == eDIAGONAL2 ? 20.0f : 10.0f;
    // The line keeps margin pixels from each end of the path, or stays centred when the path is
    // too short: a vertical path of 200 gives d 10 at position 0 and 190 at position 1; a path of
    // 15 always gives 7.5.
    const float d = travel > 2.0f * margin ? Helper::CClampedValue<float>(travel * Position(), margin, travel - margin).Value()
                                           : travel / 2.0f;
    const QLineF moved = base.translated(start + normal * d - middle);
    int x1 = Helper::Round(float(moved.x1())), y1 = Helper::Round(float(moved.y1()));
    int x2 = Helper::Round(float(moved.x2())), y2 = Helper::Round(float(moved.y2()));

    // Clip each end to the rectangle along the rounded line's slopes, truncating as it goes.
    const float k = x1 == x2 ? 0.0f : float(y2 - y1) / float(x2 - x1);
    const float kInverse = y1 == y2 ? 0.0f : float(x2 - x1) / float(y2 - y1);
    const int left = m_Rect.Left(), top = m_Rect.Top(), right = m_Rect.Right(), bottom = m_Rect.Bottom();
    // Shifted diagonals stick out past the rectangle. Example in 0..100 square with k 1: (10, -10)
    // becomes (20, 0), and (110, 90) becomes (100, 80).
    const auto clip = [&](int &x, int &y) {
        if (x < left) {
            y -= int(float(x - left) * k);
            x = left;
        }
        if (y < top) {
            x -= int(float(y - top) * kInverse);
            y = top;
        }
        if (x > right) {
            y -= int(float(x - right) * k);
            x = right;
        }
        if (y > bottom) {
            x -= int(float(y - bottom) * kInverse);
            y = bottom;
        }
    };
    clip(x1, y1);
    clip(x2, y2);
    return QLine(x1, y1, x2, y2);
}

QPoint CCompareSplitLine::GetMidpoint() const
{
    const QLine line = GetLine();
    // The middle of the clipped line, rounded to whole pixels.
    return QPoint(Helper::Round(float(line.x1() + line.x2()) * 0.5f), Helper::Round(float(line.y1() + line.y2()) * 0.5f));
}

float CCompareSplitLine::GetDistance(const QPoint &p) const
{
    const QLine line = GetLine();
    const float x1 = float(line.x1()), y1 = float(line.y1()), x2 = float(line.x2()), y2 = float(line.y2());
    const float length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (length == 0.0f)
        return std::numeric_limits<float>::max();
    const float px = float(p.x()), py = float(p.y());
    // The cross product over the length, signed so MoveTowards brings the line to the point:
    // vertical line at x 50, point at x 30, gives 20, and with travel 100 the position drops by
    // 0.2.
    return ((y1 - py) * (x1 - x2) - (x1 - px) * (y1 - y2)) / length;
}

QLineF CCompareSplitLine::GetRelativeLine() const
{
    if (!IsUsable())
        return QLineF();
    const QLine line = GetLine();
    const float l = float(m_Rect.Left()), t = float(m_Rect.Top());
    const float w = float(m_Rect.Right() - m_Rect.Left()), h = float(m_Rect.Bottom() - m_Rect.Top());
    const auto fraction = [](float v) { return Helper::CClampedValue<float>(v, 0.0f, 1.0f).Value(); };
    return QLineF(fraction((float(line.x1()) - l) / w), fraction((float(line.y1()) - t) / h),
                  fraction((float(line.x2()) - l) / w), fraction((float(line.y2()) - t) / h));
}

void CCompareSplitLine::UpdateHover(const QPoint &p)
{
    if (!IsUsable()) {
        m_bHover = false;
        return;
    }
    const bool inside = m_Rect.Left() <= p.x() && p.x() <= m_Rect.Right() && m_Rect.Top() <= p.y() &&
                        p.y() <= m_Rect.Bottom();
    // The distance truncated to whole pixels is below the reach exactly when the distance is; the
    // largest float of a line without length stays outside it.
    m_bHover = inside && std::fabs(GetDistance(p)) < float(kHoverReach);
}

void CCompareSplitLine::MoveTowards(const QPoint &point)
{
    const float travel = GetTravelLength();
    // No travel means no path to move along, and the division would be meaningless.
    if (travel > 0.0f)
        m_Position.SetValue(m_Position.Value() - GetDistance(point) / travel);
}

void CCompareSplitLine::StartDrag(const QPoint &point)
{
    // The offset from the midpoint keeps the line from jumping to the cursor: right after the
    // grab, point minus offset is the midpoint, at distance 0.
    m_DragOffset = point - GetMidpoint();
    m_bDrag = true;
}

void CCompareSplitLine::OnMouseMove(const QPoint &point, bool allowHover)
{
    if (m_bDrag) {
        if (GetTravelLength() > 0.0f)
            MoveTowards(point - m_DragOffset);
    } else if (allowHover) {
        UpdateHover(point);
    }
}

void CCompareSplitLine::OnMousePress(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (!IsUsable() || !GUI::IsLeftButton(event->button()))
        return;
    if (p.x() < m_Rect.Left() || p.x() > m_Rect.Right() || p.y() < m_Rect.Top() || p.y() > m_Rect.Bottom())
        return;
    // Already on the line: grab it where it stands.
    if (m_bHover && !m_bDrag) {
        StartDrag(p);
        return;
    }
    // A click off the line brings the line there and grabs it.
    MoveTowards(p);
    // The margin may stop the line short of the click: a diagonal halts 20 pixels from a corner,
    // beyond the hover reach, so a corner click moves the line without grabbing it.
    UpdateHover(p);
    if (m_bHover)
        StartDrag(p);
}

void CCompareSplitLine::OnMouseRelease(QMouseEvent *event)
{
    if (!IsUsable() || !GUI::IsLeftButton(event->button()))
        return;
    m_bHover = false;
    m_bDrag = false;
    m_DragOffset = QPoint(0, 0);
    // Hover is re-evaluated at the release point, so the line stays highlighted while the cursor
    // is still on it.
    UpdateHover(event->position().toPoint());
}

void CCompareSplitLine::OnMouseLeave()
{
    if (!IsUsable())
        return;
    m_bHover = false;
    m_bDrag = false;
    m_DragOffset = QPoint(0, 0);
}

void CCompareSplitLine::Paint(QPainter &painter) const
{
    // Without a usable rectangle nothing is drawn over the picture.
    if (!IsUsable())
        return;
    painter.save();
    // The QRect of two points is inclusive, like m_Rect, so nothing is drawn outside the picture.
    painter.setClipRect(QRect(QPoint(m_Rect.Left(), m_Rect.Top()), QPoint(m_Rect.Right(), m_Rect.Bottom())));
    const QLine line = GetLine();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Hover shifts both colour variants of the line up by one.
    const int outer = m_bHover ? 1 : 0;
    // A 3-pixel line under a 1-pixel line of the next variant gives the line an outline.
    painter.setPen(QPen(QBrush(frameColor(outer)), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(QBrush(frameColor(outer + 1)), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const int l = m_Rect.Left(), t = m_Rect.Top(), r = m_Rect.Right(), b = m_Rect.Bottom();
    painter.setPen(QPen(frameColor(0), 1));
    // Two 1-pixel frames, the inner one a pixel in from the outer, in the two base variants.
    painter.drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
    painter.setPen(QPen(frameColor(1), 1));
    painter.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    painter.restore();
}
