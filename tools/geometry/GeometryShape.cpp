/*
 * Models one shape of the painter: a record of a kind and seven values limited to 0..1, eight
 * handles on its outline, and a mouse state machine that moves and resizes it. Center and half
 * sizes are fractions of the label's image rectangle, and each pixel position is recomputed from
 * them on demand. Idle and hovered shapes only track hover over their center, and a press on a
 * hovered center selects the shape. A press inside the selected rectangle or on a hovered handle
 * starts a move or a resize, and the release returns the shape to selected and emits
 * SigUpdateGeometry. The record is also exchanged with the position picker and written into the
 * preview row the label passes to the engine.
 */
#include "tools/geometry/GeometryShape.h"

#include "gui/PainterHelpers.h"
#include "postprocessing/HDRPositionPicker.h"
#include "tools/geometry/GeometryLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The label's image rectangle as plain edges; usable only with a positive extent both ways.
struct SEdges {
    int l = 0, t = 0, r = 0, b = 0;
    // Extents are edge differences, one less than the pixel count: edges 6 and 405 give 399.
    int w() const { return r - l; }
    int h() const { return b - t; }
    bool usable() const { return w() > 0 && h() > 0; }
};

SEdges imageEdges(const CGeometryLabel *label)
{
    // Without a label the edges stay zero and usable() is false, and every mapping function
    // returns early on that.
    SEdges e;
    if (label) {
        const Helper::CClampedRect<int> &i = label->ImageRect();
        e = {i.Left(), i.Top(), i.Right(), i.Bottom()};
    }
    return e;
}

int distance(const QPoint &a, const QPoint &b)
{
    const double dx = double(a.x() - b.x()), dy = double(a.y() - b.y());
    // Euclidean distance truncated to whole pixels: offsets 3 and 4 give 5, and offsets 1 and 1
    // give 1.
    return int(std::sqrt(dx * dx + dy * dy));
}

// Edge bits for the eight handles, assigned once in the constructor and read by Place, HoverRadius
// and Paint.
constexpr int kHandleMasks[8] = {3, 6, 12, 9, 1, 2, 4, 8};
// Pixel radius around the center within which an idle or hovered shape counts as hovered.
constexpr int kCenterHitRadius = 30;
// Smallest half width or half height, in pixels, that a handle drag can set.
constexpr int kMinimumHalfSize = 11;

// A value of a row from a file that is not finite would pass the clamp into the pixel mapping.
float finiteOrZero(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace

// ---- Record ----------------------------------------------------------------------------------

SGeometryShape::SGeometryShape()
{
    Clear();
}

void SGeometryShape::Clear()
{
    // Kind 0 and every value 0, each value limited to 0..1.
    iKind = 0;
    for (auto &v : values) {
        v.SetRange(0.0f, 1.0f);
        v.SetValue(0.0f);
    }
}

// ---- Handles ---------------------------------------------------------------------------------

void SGeometryHandle::Clear()
{
    bVisible = bHovered = bDragging = false;
    position = QPoint(0, 0);
    dragOffset = QPoint(0, 0);
}

void SGeometryHandle::Place()
{
    // The handle starts hidden and stays hidden when the image or the rectangle is unusable.
    bVisible = false;
    const SEdges i = imageEdges(pOwner->Label());
    if (!i.usable())
        return;
    const QRect r = pOwner->RectPx();
    if (!r.isValid())
        return;
    const QPoint c = pOwner->CenterPx();
    const int left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
    bool fitX, fitY;
    int x, y;
    // A handle with an edge bit for an axis sits on that edge of the rectangle; without one it
    // sits on the center line of that axis.
    if (iEdges & eLEFT) {
        x = left;
        // The handle needs at least 10 px between center and edge, or 22 px when that edge lies on
        // the image border. With center 100 and left 90 it fits, unless 90 is the image's left
        // edge.
        fitX = c.x() - left >= (left == i.l ? 22 : 10);
    } else if (iEdges & eRIGHT) {
        x = right;
        fitX = right - c.x() >= (right == i.r ? 22 : 10);
    } else {
        x = c.x();
        // A middle handle needs the longer of the two center-to-edge distances to reach 43 px.
        fitX = std::max(c.x() - left, right - c.x()) >= 43;
    }
    if (iEdges & eTOP) {
        y = top;
        fitY = c.y() - top >= (top == i.t ? 22 : 10);
    } else if (iEdges & eBOTTOM) {
        y = bottom;
        fitY = bottom - c.y() >= (bottom == i.b ? 22 : 10);
    } else {
        y = c.y();
        fitY = std::max(c.y() - top, bottom - c.y()) >= 43;
    }
    position = QPoint(x, y);
    // Visible only when both axes fit.
    bVisible = fitX && fitY;
}

// The hit radius follows from the nearest neighbour. For a pure edge handle this starts as the
// distance to the center along its axis, then shrinks to the distance to any visible handle in the
// same row (same top/bottom bits) or the same column (same left/right bits). Half of that minus 1
// is clamped to 10..30: a gap of 40 gives 19, and no neighbour (INT_MAX) gives 30.
int SGeometryHandle::HoverRadius() const
{
    const QPoint c = pOwner->CenterPx();
    int d = INT_MAX;
    if (iEdges == eLEFT || iEdges == eRIGHT)
        d = std::abs(position.x() - c.x());
    else if (iEdges == eTOP || iEdges == eBOTTOM)
        d = std::abs(position.y() - c.y());
    for (int k = 0; k < 8; ++k) {
        const SGeometryHandle &other = pOwner->Handle(k);
        if (&other == this || !other.bVisible)
            continue;
        if ((other.iEdges & (eTOP | eBOTTOM)) == (iEdges & (eTOP | eBOTTOM)))
            d = std::min(d, std::abs(other.position.x() - position.x()));
        if ((other.iEdges & (eLEFT | eRIGHT)) == (iEdges & (eLEFT | eRIGHT)))
            d = std::min(d, std::abs(other.position.y() - position.y()));
    }
    if (d < 1)
        d = 0;
    return std::clamp(d / 2 - 1, 10, 30);
}

bool SGeometryHandle::IsHit(const QPoint &p) const
{
    return distance(p, position) <= HoverRadius();
}

void SGeometryHandle::MouseMove(const QMouseEvent *event)
{
    const SEdges i = imageEdges(pOwner->Label());
    if (!bVisible || !i.usable())
        return;
    // dragOffset, set on the press, keeps the handle from jumping to the pointer; it is zero when
    // no drag is running.
    const QPoint p = event->position().toPoint() - dragOffset;
    if (bDragging) {
        const QPoint c = pOwner->CenterPx();
        const QPoint radius = pOwner->RadiusPx();
        int dx = radius.x(), dy = radius.y();
        // An edge handle changes one half size and a corner changes both, while the center stays
        // put. With center x 200, a left handle dragged to 150 gives a half width of 50; at 195 it
        // is held at 11.
        if (iEdges & eLEFT)
            dx = std::max(kMinimumHalfSize, c.x() - p.x());
        else if (iEdges & eRIGHT)
            dx = std::max(kMinimumHalfSize, p.x() - c.x());
        if (iEdges & eTOP)
            dy = std::max(kMinimumHalfSize, c.y() - p.y());
        else if (iEdges & eBOTTOM)
            dy = std::max(kMinimumHalfSize, p.y() - c.y());
        // SetRadiusPx turns the pixels back into fractions of the image size.
        pOwner->SetRadiusPx(dx, dy);
    } else if (event->buttons() == Qt::NoButton) {
        bHovered = pOwner->Label()->InInteractionArea(p) && IsHit(p);
    }
}

void SGeometryHandle::Paint(QPainter &painter) const
{
    if (!bVisible)
        return;
    // The offset tables outline one corner shape and one bar; sx and sy mirror the corner into the
    // other three corners, and top and bottom use the bar tables as they are.
    static const int kCornerX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int kCornerY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    static const int kBarX[8] = {-9, -7, 7, 9, 9, 7, -7, -9};
    static const int kBarY[8] = {-1, -3, -3, -1, 1, 3, 3, 1};
    const int *xs, *ys;
    int count, sx = 1, sy = 1;
    switch (iEdges) {
    case eLEFT | eTOP: xs = kCornerX, ys = kCornerY, count = 11; break;
    case eRIGHT | eTOP: xs = kCornerX, ys = kCornerY, count = 11, sx = -1; break;
    case eRIGHT | eBOTTOM: xs = kCornerX, ys = kCornerY, count = 11, sx = -1, sy = -1; break;
    case eLEFT | eBOTTOM: xs = kCornerX, ys = kCornerY, count = 11, sy = -1; break;
    case eTOP:
    case eBOTTOM: xs = kBarX, ys = kBarY, count = 8; break;
    default: xs = kBarY, ys = kBarX, count = 8; break;  // left and right: the bar standing
    }
    // Sized for the larger of the two tables.
    QPoint points[11];
    for (int k = 0; k < count; ++k)
        points[k] = QPoint(position.x() + sx * xs[k], position.y() + sy * ys[k]);
    painter.setBrush(QBrush(bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.save();
    GUI::DrawPolygon(painter, points, count);
    painter.restore();
}

// ---- Shape -----------------------------------------------------------------------------------

CGeometry::CGeometry(CGeometryLabel *label, int index) : QObject(nullptr), m_iIndex(index), m_pLabel(label)
{
    for (int k = 0; k < 8; ++k) {
        m_Handles[k].pOwner = this;
        m_Handles[k].iEdges = kHandleMasks[k];
    }
    Clear();
}

CGeometry::~CGeometry() = default;

void CGeometry::Clear()
{
    m_iState = eIDLE;
    m_MoveOffset = QPoint(0, 0);
    m_Shape.Clear();
    for (auto &h : m_Handles)
        h.Clear();
}

void CGeometry::LoadFromPicker(const HDRPositionPicker *picker)
{
    // Cleared first, so a null picker or an invalid kind leaves the slot free.
    Clear();
    if (!picker)
        return;
    float f[kGeometrySetValues] = {};
    // Slot m_iIndex of the picker: f[0] is the kind and f[1..7] are the seven values in record
    // order.
    picker->getGeometry(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], unsigned(m_iIndex));
    // Only a kind near 1 or 2 is a shape; also keeps huge or NaN floats out of the rounding.
    const int kind = std::isfinite(f[0]) && std::fabs(f[0]) < 8.0f ? Helper::Round(f[0]) : 0;
    m_Shape.iKind = kind == 1 || kind == 2 ? kind : 0;
    // Non-finite values become 0 before SetValue limits them to the record's range.
    for (int k = 0; k < 7; ++k)
        m_Shape.SetValue(k, finiteOrZero(f[k + 1]));
}

void CGeometry::StoreToPicker(HDRPositionPicker *picker) const
{
    if (!picker)
        return;
    // Any kind other than 1 or 2 is stored as 0.
    const float kind = m_Shape.iKind == 1 ? 1.0f : (m_Shape.iKind == 2 ? 2.0f : 0.0f);
    picker->setGeometry(kind, m_Shape.Value(0), m_Shape.Value(1), m_Shape.Value(2), m_Shape.Value(3),
                        m_Shape.Value(4), m_Shape.Value(5), m_Shape.Value(6), unsigned(m_iIndex));
}

void CGeometry::WriteSet(float *row) const
{
    if (!row)
        return;
    const int mode = m_pLabel ? m_pLabel->DisplayMode() : 0;
    // In display mode 2 every shape writes its set; otherwise only shapes in the hovered to
    // resizing states do.
    if (mode != 2 && (m_iState < eHOVERED || m_iState > eRESIZING))
        return;
    // Each shape owns the slot at kGeometrySetValues times its index, so shapes never overwrite
    // one another.
    float *set = row + kGeometrySetValues * m_iIndex;
    set[0] = m_Shape.iKind == 1 ? 1.0f : (m_Shape.iKind == 2 ? 2.0f : 0.0f);
    for (int k = 0; k < 7; ++k)
        set[k + 1] = m_Shape.Value(k);
}

void CGeometry::InitNew(bool additive)
{
    Clear();
    // Kind 1 when additive, 2 otherwise; the fresh values follow in record order, the order
    // LoadFromPicker uses.
    m_Shape.iKind = additive ? 1 : 2;
    const float fresh[7] = {0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int k = 0; k < 7; ++k)
        m_Shape.SetValue(k, fresh[k]);
}

void CGeometry::CopyShape(const CGeometry &other)
{
    // Only the record is taken over; state, move offset and handles are reset, and this slot keeps
    // its own index and label.
    m_iState = eIDLE;
    m_MoveOffset = QPoint(0, 0);
    for (auto &h : m_Handles)
        h.Clear();
    m_Shape = other.m_Shape;
}

// ---- Pixel mapping ---------------------------------------------------------------------------

QPoint CGeometry::CenterPx() const
{
    const SEdges i = imageEdges(m_pLabel);
    if (!i.usable())
        return QPoint(0, 0);
    // Fraction to pixel: image left 6, width 399 and center x 0.25 give 6 + 100 = 106, which is
    // then clamped to the image edges.
    const int x = i.l + Helper::Round(float(i.w()) * m_Shape.Value(SGeometryShape::eCENTER_X));
    const int y = i.t + Helper::Round(float(i.h()) * m_Shape.Value(SGeometryShape::eCENTER_Y));
    return QPoint(std::clamp(x, i.l, i.r), std::clamp(y, i.t, i.b));
}

QPoint CGeometry::RadiusPx() const
{
    const SEdges i = imageEdges(m_pLabel);
    if (!i.usable())
        return QPoint(0, 0);
    const int dx = Helper::Round(float(i.w()) * m_Shape.Value(SGeometryShape::eHALF_WIDTH));
    const int dy = Helper::Round(float(i.h()) * m_Shape.Value(SGeometryShape::eHALF_HEIGHT));
    // Half sizes are clamped to the full image extent, not to half of it.
    return QPoint(std::clamp(dx, 0, i.w()), std::clamp(dy, 0, i.h()));
}

QRect CGeometry::RectPx() const
{
    const SEdges i = imageEdges(m_pLabel);
    if (!i.usable())
        return QRect();
    const QPoint c = CenterPx(), r = RadiusPx();
    // Each corner is clamped on its own, so near the border the rectangle is smaller than the
    // radius implies; QRect's two-point constructor makes both corners inclusive.
    return QRect(QPoint(std::clamp(c.x() - r.x(), i.l, i.r), std::clamp(c.y() - r.y(), i.t, i.b)),
                 QPoint(std::clamp(c.x() + r.x(), i.l, i.r), std::clamp(c.y() + r.y(), i.t, i.b)));
}

void CGeometry::SetCenterPx(const QPoint &p)
{
    const SEdges i = imageEdges(m_pLabel);
    if (i.w() < 1 || i.h() < 1)
        return;
    // Inverse of CenterPx, without clamping here; the record's range limits the result.
    m_Shape.SetValue(SGeometryShape::eCENTER_X, float(p.x() - i.l) / float(i.w()));
    m_Shape.SetValue(SGeometryShape::eCENTER_Y, float(p.y() - i.t) / float(i.h()));
}

void CGeometry::SetRadiusPx(int dx, int dy)
{
    const SEdges i = imageEdges(m_pLabel);
    if (i.w() < 1 || i.h() < 1)
        return;
    // Negative sizes become 0.
    m_Shape.SetValue(SGeometryShape::eHALF_WIDTH, std::max(0.0f, float(dx) / float(i.w())));
    m_Shape.SetValue(SGeometryShape::eHALF_HEIGHT, std::max(0.0f, float(dy) / float(i.h())));
}

// ---- Hit tests and handles -------------------------------------------------------------------

bool CGeometry::IsCenterHit(const QPoint &p) const
{
    // Only idle or hovered shapes hover by their center, and only inside the label's interaction
    // area.
    return m_pLabel && m_pLabel->InInteractionArea(p) && (m_iState == eIDLE || m_iState == eHOVERED) &&
           distance(p, CenterPx()) <= kCenterHitRadius;
}

bool CGeometry::IsAreaHit(const QPoint &p) const
{
    const QRect r = RectPx();
    if (r.isValid() && r.contains(p))
        return true;
    for (const auto &h : m_Handles)
        if (h.bVisible && h.bHovered)
            return true;
    return false;
}

void CGeometry::UpdateHandles()
{
    // Free slots keep their cleared, hidden handles.
    if (!IsUsed())
        return;
    for (auto &h : m_Handles)
        h.Place();
}

// ---- Mouse -----------------------------------------------------------------------------------

void CGeometry::MousePress(const QMouseEvent *event, bool forced)
{
    if (!IsUsed() || !m_pLabel)
        return;
    const bool left = GUI::IsLeftButton(event->button());
    // A left press on a hovered center selects this shape and sets every other shape that is not
    // hovered to idle. The press then reruns with forced set, so the same press already starts a
    // move even outside the rectangle.
    if (m_iState == eHOVERED && left) {
        // Shapes hovered in later slots keep their hover, so the highest hovered slot wins.
        for (int k = 0; k < kGeometrySets; ++k) {
            CGeometry *other = m_pLabel->Shape(k);
            if (other && other != this && other->m_iState != eHOVERED)
                other->m_iState = eIDLE;
        }
        m_iState = eSELECTED;
        emit SigSelectionChanged();
        MousePress(event, true);
        return;
    }
    // Only a left press on the selected shape goes further.
    if (m_iState != eSELECTED || !left)
        return;
    const QPoint p = event->position().toPoint();
    bool onHandle = false;
    for (const auto &h : m_Handles)
        onHandle = onHandle || (h.bVisible && h.bHovered);
    const QRect r = RectPx();
    // A press outside the rectangle and off every hovered handle deselects the shape by setting it
    // idle.
    if (!(forced || (r.isValid() && r.contains(p)) || onHandle)) {
        m_iState = eIDLE;
        return;
    }
    bool dragging = false;
    for (auto &h : m_Handles) {
        if (h.bVisible && h.bHovered) {
            h.bDragging = true;
            // The offset keeps the pointer's distance from the handle's position for the whole
            // drag.
            h.dragOffset = p - h.position;
        }
        dragging = dragging || (h.bVisible && h.bDragging);
    }
    // A grabbed handle means resizing. Otherwise the press starts a move, and m_MoveOffset keeps
    // the center's distance from the pointer.
    if (dragging) {
        m_iState = eRESIZING;
    } else {
        m_iState = eMOVING;
        m_MoveOffset = p - CenterPx();
    }
}

void CGeometry::MouseMove(const QMouseEvent *event)
{
    if (!IsUsed())
        return;
    const QPoint p = event->position().toPoint();
    switch (m_iState) {
    case eIDLE:
    case eHOVERED:
        // Hover changes only while no button is held.
        if (event->buttons() == Qt::NoButton)
            m_iState = IsCenterHit(p) ? eHOVERED : eIDLE;
        break;
    case eSELECTED:
    case eRESIZING:
        // Selected and resizing shapes pass the move to their handles, which either hover or
        // resize.
        for (auto &h : m_Handles)
            h.MouseMove(event);
        break;
    // Moves the center so the pointer keeps its press-time offset from it.
    case eMOVING: SetCenterPx(p - m_MoveOffset); break;
    default: break;
    }
}

void CGeometry::MouseRelease(const QMouseEvent *event)
{
    if (!IsUsed())
        return;
    const bool left = GUI::IsLeftButton(event->button());
    // Every handle lets go, also one the drag made invisible: a stale drag would turn the next
    // move of the shape into a resize.
    if (left)
        for (auto &h : m_Handles) {
            h.bHovered = h.bDragging = false;
            h.dragOffset = QPoint(0, 0);
        }
    bool changed = false;
    if (m_iState == eMOVING && left) {
        m_MoveOffset = QPoint(0, 0);
        m_iState = eSELECTED;
        changed = true;
    } else if (m_iState == eRESIZING && left) {
        m_iState = eSELECTED;
        changed = true;
    }
    // Re-evaluates hover at the release point under the new state.
    MouseMove(event);
    // Only a finished move or resize emits; a plain click emits nothing here.
    if (changed)
        emit SigUpdateGeometry();
}

// ---- Drawing ---------------------------------------------------------------------------------

QColor CGeometry::KindColor() const
{
    // Green for kind 1, red for kind 2, black for a free record.
    switch (m_Shape.iKind) {
    case 1: return QColor(128, 255, 128);
    case 2: return QColor(255, 128, 128);
    default: return QColor(0, 0, 0);
    }
}

void CGeometry::PaintOutline(QPainter &painter) const
{
    // Outlines are drawn only in the hovered to resizing states. Selected and later states use
    // difference mode, which inverts the picture under the white lines.
    if (m_iState < eHOVERED || m_iState > eRESIZING)
        return;
    const QRect r = RectPx();
    if (!r.isValid())
        return;
    if (m_iState >= eSELECTED)
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setBrush(Qt::NoBrush);
    // About 21 dashes along every edge, whatever its length; an edge of no length has no pattern.
    const auto edgePen = [](float length) {
        QPen pen(QColor(255, 255, 255), 1, Qt::CustomDashLine);
        // Dash and gap are 1/64 and 1/32 of the edge length in pen widths: a 640 px edge gives
        // dashes of 10 and gaps of 20.
        pen.setDashPattern({qreal(length / 64.0f), qreal(length / 32.0f)});
        return pen;
    };
    const float width = float(r.right() - r.left());
    const float height = float(r.bottom() - r.top());
    if (width > 0.0f) {
        painter.setPen(edgePen(width));
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    if (height > 0.0f) {
        painter.setPen(edgePen(height));
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
}

void CGeometry::PaintAxes(QPainter &painter) const
{
    // Same state filter and composition mode as PaintOutline; dotted lines run from the center to
    // the middle of each edge.
    if (m_iState < eHOVERED || m_iState > eRESIZING || !imageEdges(m_pLabel).usable())
        return;
    if (m_iState >= eSELECTED)
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const QRect r = RectPx();
    const QPoint c = CenterPx();
    painter.drawLine(c, QPoint(r.left(), c.y()));
    painter.drawLine(c, QPoint(r.right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), r.top()));
    painter.drawLine(c, QPoint(c.x(), r.bottom()));
}

void CGeometry::PaintCenter(QPainter &painter) const
{
    const QColor kind = KindColor();
    QColor inner = kind, ring(0, 0, 0);
    // Idle centers pulse on the phase that AdvancePhase wraps at 2000 ms. The inner colour moves
    // between grey and the kind colour, and the ring between black and mid grey with a different
    // last phase argument.
    if (m_iState == eIDLE) {
        const float t = m_pLabel ? m_pLabel->Phase() : 0.0f;
        inner = GUI::MixColor(QColor(64, 64, 64), kind, Helper::CalcPhase(t, 2000.0f, 0.0f));
        ring = GUI::MixColor(QColor(0, 0, 0), QColor(128, 128, 128), Helper::CalcPhase(t, 2000.0f, 0.5f));
    }
    const QPoint c = CenterPx();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    // Three discs: a ring of radius 6, a body of 5 and a lighter core of 3.
    GUI::DrawCircle(painter, c, 6);
    painter.setBrush(inner);
    GUI::DrawCircle(painter, c, 5);
    painter.setBrush(inner.lighter(120));
    GUI::DrawCircle(painter, c, 3);

    // Resets the composition mode that PaintOutline or PaintAxes may have set, then draws a faint
    // sign at 0.4 opacity.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine));
    // Both kinds get a minus, which becomes a plus for kind 1; a free record gets no sign.
    if (m_Shape.iKind == 1 || m_Shape.iKind == 2)
        painter.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    if (m_Shape.iKind == 1)
        painter.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
}
