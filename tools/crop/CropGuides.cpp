// Composition guides over the crop selection: grid, diagonals with a centre mark, and a spiral cut
// recursively at the guide ratio.
#include "tools/crop/CropFrame.h"

#include "gui/PainterHelpers.h"
#include "tools/SCropData.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kDiagonalMinimum = 120;  // smaller selections get no diagonal lines
// Pixels cut from both ends of each diagonal: the corner end moves this far toward the centre, and
// the centre end moves this far back toward the corner.
constexpr int kDiagonalShortening = 18;
// The spiral stops after this many cuts, or once a piece's shorter side (counted inclusively)
// falls below kSpiralMinPiece pixels.
constexpr int kSpiralMaxDepth = 32;
constexpr int kSpiralMinPiece = 5;

// Keeps a cut fraction inside [0.1, 0.9]. A ratio of 0.618 gives cuts at 0.618 and 0.382. A ratio
// of 0.05 gives 0.1 and 0.9, since 0.05 and 0.95 are both clamped.
float guideFraction(float v)
{
    return std::clamp(v, 0.1f, 0.9f);
}

// The point from `from` towards `to`, `by` pixels along the line.
QPointF stepAlong(const QPointF &from, const QPointF &to, float by)
{
    const QPointF d = to - from;
    const float length = std::sqrt(float(d.x() * d.x() + d.y() * d.y()));
    // Coincident points have no direction, so the start point is returned instead of dividing by
    // zero.
    if (length <= 0.0f)
        return from;
    return from + d * (by / length);
}

} // namespace

// Diagonals are painted independently of the guide type. Type 1 adds the grid, type 2 adds the
// spiral, and any other value adds nothing. Without crop data, nothing is painted.
void CCropFrame::PaintGuides(QPainter &painter)
{
    if (!m_pData)
        return;
    if (m_pData->bDiagonals)
        PaintDiagonals(painter);
    if (m_pData->iGuideType == 1)
        PaintGrid(painter);
    else if (m_pData->iGuideType == 2)
        PaintSpiral(painter);
}

void CCropFrame::PaintGrid(QPainter &painter) const
{
    if (!m_pData || m_pData->fGuideRatio <= 0.0f)
        return;
    // f and g mirror each other, so each axis gets two lines. For width 300 and ratio 0.618, the
    // vertical lines sit at l + round(185.4) and l + round(114.6). A ratio of 0.5 draws the same
    // line twice.
    const float f = guideFraction(m_pData->fGuideRatio);
    const float g = guideFraction(1.0f - m_pData->fGuideRatio);
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    // An inverted selection gives zero extents, so all four lines collapse onto the left and top
    // edges.
    const float w = float(std::max(0, r - l)), h = float(std::max(0, b - t));
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    for (float fraction : {f, g}) {
        const int x = l + Helper::Round(w * fraction);
        GUI::DrawShadowedLine(painter, QLine(x, t, x, b), 1);
    }
    for (float fraction : {f, g}) {
        const int y = t + Helper::Round(h * fraction);
        GUI::DrawShadowedLine(painter, QLine(l, y, r, y), 1);
    }
    painter.restore();
}

void CCropFrame::PaintDiagonals(QPainter &painter) const
{
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    const QPoint centre(Helper::Round(float(l + r) / 2.0f), Helper::Round(float(t + b) / 2.0f));
    const int s = std::min(std::max(0, r - l), std::max(0, b - t));
    // With a grid or spiral active, a selection whose shorter side is under 120 gets no centre
    // mark either. With no guide, the mark still shows on small selections.
    if (m_pData && m_pData->iGuideType != 0 && s < kDiagonalMinimum)
        return;
    PaintCenterMark(painter, centre);
    if (s >= kDiagonalMinimum)
        PaintDiagonalLines(painter, centre);
}

void CCropFrame::PaintCenterMark(QPainter &painter, const QPoint &centre) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(QRgb(GUI::kShadowColor)), 5, Qt::SolidLine));
    GUI::DrawCircle(painter, centre, 6);
    painter.setPen(QPen(QColor(Qt::white), 3, Qt::SolidLine));
    GUI::DrawCircle(painter, centre, 6);
    painter.restore();
}

void CCropFrame::PaintDiagonalLines(QPainter &painter, const QPoint &centre) const
{
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(), b = m_Selection.Bottom();
    const QPointF c(centre);
    QLineF lines[4];
    const QPointF corners[4] = {QPointF(l, t), QPointF(r, t), QPointF(l, b), QPointF(r, b)};
    for (int i = 0; i < 4; ++i) {
        // The selection is at least 120 pixels on its shorter side here, so each corner lies far
        // enough from the centre that both 18-pixel trims leave a non-empty line.
        const QPointF end = stepAlong(corners[i], c, float(kDiagonalShortening));
        const QPointF start = stepAlong(c, end, float(kDiagonalShortening));
        lines[i] = QLineF(start, end);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    // A 3-pixel shadow is drawn first and a 1-pixel white line over it, both at half opacity.
    painter.setPen(QPen(QColor(QRgb(GUI::kShadowColor)), 3, Qt::SolidLine));
    painter.drawLines(lines, 4);
    painter.setPen(QPen(QColor(Qt::white), 1, Qt::SolidLine));
    painter.drawLines(lines, 4);
    painter.restore();
}

void CCropFrame::PaintSpiral(QPainter &painter)
{
    if (!m_Selection.IsUsable())
        return;
    const float x = float(m_Selection.Width()) / float(m_Selection.Height());
    // Hysteresis: a selection near square keeps the orientation it had.
    switch (m_iSpiralOrientation) {
    // Hysteresis example: a landscape selection stays landscape until width/height drops below
    // 0.95. A portrait one turns landscape only above 1.05, so dragging across square does not
    // make the spiral flip back and forth.
    case 0: m_iSpiralOrientation = x >= 0.95f ? 0 : 1; break;
    case 1: m_iSpiralOrientation = x > 1.05f ? 0 : 1; break;
    default: m_iSpiralOrientation = x >= 1.0f ? 0 : 1; break;
    }
    // The drawn-line lists are emptied on each paint, so PaintPieceBorders' duplicate check
    // applies only within this spiral.
    m_VerticalLines.clear();
    m_HorizontalLines.clear();
    painter.save();
    PaintSpiralStep(painter, m_iSpiralOrientation, SelectionEdges(), 0);
    painter.restore();
}

// Each step cuts the piece at the guide ratio, gives one part a quarter arc and recurses on the
// rest with the next type. Types cycle 0..3 through WrapToRange, so cuts alternate horizontal and
// vertical and rotate around the spiral.
void CCropFrame::PaintSpiralStep(QPainter &painter, int type, const SEdges &piece, int depth)
{
    if (piece.right < piece.left || piece.bottom < piece.top || !m_pData || m_pData->fGuideRatio <= 0.0f ||
        depth >= kSpiralMaxDepth ||
        std::min(piece.right - piece.left + 1, piece.bottom - piece.top + 1) < kSpiralMinPiece)
        return;
    const float f = guideFraction(m_pData->fGuideRatio);
    const float g = guideFraction(1.0f - m_pData->fGuideRatio);
    const bool fx = m_pData->bSpiralFlipX, fy = m_pData->bSpiralFlipY;
    SEdges arc, rest;
    switch (type) {
    case 0: {
        // Without a flip, the arc takes the left part cut at g, e.g. 38.2% for ratio 0.618. With
        // fx, the cut moves to f and the arc takes the right part, which is the same width
        // mirrored.
        const float cut = fx ? f : g;
        const SEdges left = SplitHorizontally(piece, cut, true), right = SplitHorizontally(piece, cut, false);
        arc = fx ? right : left;
        rest = fx ? left : right;
        break;
    }
    case 1: {
        const float cut = fy ? f : g;
        const SEdges top = SplitVertically(piece, cut, true), bottom = SplitVertically(piece, cut, false);
        arc = fy ? bottom : top;
        rest = fy ? top : bottom;
        break;
    }
    case 2: {
        const float cut = fx ? g : f;
        const SEdges left = SplitHorizontally(piece, cut, true), right = SplitHorizontally(piece, cut, false);
        arc = fx ? left : right;
        rest = fx ? right : left;
        break;
    }
    default: {
        const float cut = fy ? g : f;
        const SEdges top = SplitVertically(piece, cut, true), bottom = SplitVertically(piece, cut, false);
        arc = fy ? top : bottom;
        rest = fy ? bottom : top;
        break;
    }
    }
    // An inverted arc piece ends the spiral here.
    if (arc.right < arc.left || arc.bottom < arc.top)
        return;
    PaintPieceBorders(painter, rest);
    PaintPieceBorders(painter, arc);
    int shift = 0;
    // The shift rotates the arc's quadrant to follow the flips. Both flips turn it by two
    // quadrants. On horizontal cuts (types 0 and 2) fx adds 1 and fy subtracts 1, and on vertical
    // cuts the signs are swapped.
    if (type == 0 || type == 2)
        shift = fx && fy ? 2 : (fx ? 1 : (fy ? -1 : 0));
    else
        shift = fx && fy ? 2 : (fx ? -1 : (fy ? 1 : 0));
    PaintSpiralArc(painter, arc, Helper::WrapToRange(type + shift, 0, 3));
    PaintSpiralStep(painter, Helper::WrapToRange(type + 1, 0, 3), rest, depth + 1);
}

CCropFrame::SEdges CCropFrame::SplitHorizontally(const SEdges &piece, float fraction, bool keepLeft)
{
    // The cut column is left + round(width·fraction), clamped inside the piece. For left 10, right
    // 110 and fraction 0.382, c = 48, so the parts are [10,48] and [48,110]. Both keep column 48
    // as a shared border.
    const int c = std::clamp(piece.left + Helper::Round(float(std::max(0, piece.right - piece.left)) * fraction),
                             std::min(piece.left, piece.right), std::max(piece.left, piece.right));
    SEdges result = piece;
    if (keepLeft)
        result.right = c;
    else
        result.left = c;
    return result;
}

CCropFrame::SEdges CCropFrame::SplitVertically(const SEdges &piece, float fraction, bool keepTop)
{
    const int c = std::clamp(piece.top + Helper::Round(float(std::max(0, piece.bottom - piece.top)) * fraction),
                             std::min(piece.top, piece.bottom), std::max(piece.top, piece.bottom));
    SEdges result = piece;
    if (keepTop)
        result.bottom = c;
    else
        result.top = c;
    return result;
}

void CCropFrame::PaintPieceBorders(QPainter &painter, const SEdges &piece)
{
    painter.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    auto horizontal = [&](int y) {
        // Duplicates are detected by coordinate alone, so a later border at an already drawn y or
        // x is skipped even if it spans a different range.
        if (m_HorizontalLines.contains(y))
            return;
        painter.drawLine(piece.left, y, piece.right, y);
        m_HorizontalLines.append(y);
    };
    auto vertical = [&](int x) {
        if (m_VerticalLines.contains(x))
            return;
        painter.drawLine(x, piece.top, x, piece.bottom);
        m_VerticalLines.append(x);
    };
    horizontal(piece.top);
    vertical(piece.right);
    horizontal(piece.bottom);
    vertical(piece.left);
}

void CCropFrame::PaintSpiralArc(QPainter &painter, const SEdges &piece, int quadrant)
{
    const int w = piece.right - piece.left + 1;
    const int h = piece.bottom - piece.top + 1;
    static const QPoint kShift[4] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
    static const float kStart[4] = {90.0f, 0.0f, 270.0f, 180.0f};
    const int q = std::clamp(quadrant, 0, 3);
    // The bounds are a (2w−1)×(2h−1) rectangle shifted so its centre lands on one corner of the
    // piece: 0 bottom-right, 1 bottom-left, 2 top-left, 3 top-right. A 90° sweep from kStart then
    // stays inside the piece.
    const QRect bounds(piece.left + kShift[q].x() * w, piece.top + kShift[q].y() * h, 2 * w - 1, 2 * h - 1);
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    GUI::DrawShadowedArc(painter, bounds, kStart[q], 90.0f, 1);
}
