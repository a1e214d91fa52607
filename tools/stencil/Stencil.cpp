/*
 * Implements the stencil's two handles and the stencil itself. Track tests the pointer against a
 * handle in widget pixels and, while the handle is selected and the left button is held, moves its
 * point in picture-relative units. It keeps the grab offset that Press recorded. Positions go to
 * widget pixels through the owning label. Clamp keeps the record in range, and Paint draws both
 * handles joined by a line.
 */
#include "tools/stencil/Stencil.h"

#include "gui/PainterHelpers.h"
#include "tools/stencil/StencilLabel.h"

#include <QtCore/QLineF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

void SStencilList::Clear()
{
    uiCount = 0;
    std::memset(fTargetX, 0, sizeof(fTargetX));
    std::memset(fTargetY, 0, sizeof(fTargetY));
    std::memset(fSourceX, 0, sizeof(fSourceX));
    std::memset(fSourceY, 0, sizeof(fSourceY));
    std::memset(fRadius, 0, sizeof(fRadius));
}

// ---- Handle ----------------------------------------------------------------------------------

void CStencilHandle::Reset()
{
    m_bHovered = false;
    m_bSelected = false;
    m_dGrabX = 0.0;
    m_dGrabY = 0.0;
}

QPointF CStencilHandle::CenterPoint() const
{
    return m_iKind == eTARGET ? m_pStencil->TargetPoint() : m_pStencil->SourcePoint();
}

float CStencilHandle::PixelRadius() const
{
    return m_pStencil->m_pOwner->PixelRadius(m_pStencil->m_Data.fRadius);
}

QPen CStencilHandle::Pen() const
{
    return m_pStencil->Pen();
}

void CStencilHandle::Track(const QPointF &point, const QPointF &position, bool left)
{
    const CStencilLabel *view = m_pStencil->m_pOwner;
    // The position is picture-relative, so the half-open range 0..1 means the pointer is inside
    // the picture.
    const bool onPicture = position.x() >= 0.0 && position.x() < 1.0 && position.y() >= 0.0 && position.y() < 1.0;
    // Hover is recomputed only for a target over the picture, when sources are shown, or for a
    // used stencil that is selected; otherwise the previous flag stays.
    if ((onPicture && m_iKind == eTARGET) || view->ShowsSources() ||
        (m_pStencil->m_bUsed && m_pStencil->IsSelected()))
        m_bHovered = QLineF(point, CenterPoint()).length() <= double(PixelRadius());
    if (m_bSelected && left) {
        SStencilRecord &d = m_pStencil->m_Data;
        if (m_iKind == eTARGET) {
            // Subtracting the grab offset keeps the point fixed under the cursor: offset 0.02 and
            // cursor at 0.52 leave the target at 0.50.
            d.dTargetX = position.x() - m_dGrabX;
            d.dTargetY = position.y() - m_dGrabY;
        } else {
            d.dSourceX = position.x() - m_dGrabX;
            d.dSourceY = position.y() - m_dGrabY;
            // A dragged source counts as placed by hand, which Paint marks with diagonal ticks.
            d.bAutoSource = false;
        }
    }
}

void CStencilHandle::Press(const QPointF &position, bool left)
{
    // A right press on a hovered handle keeps its selection and offset; a press off the handle
    // deselects it.
    if (m_bHovered) {
        if (!left)
            return;
        const SStencilRecord &d = m_pStencil->m_Data;
        m_bSelected = true;
        m_dGrabX = position.x() - (m_iKind == eTARGET ? d.dTargetX : d.dSourceX);
        m_dGrabY = position.y() - (m_iKind == eTARGET ? d.dTargetY : d.dSourceY);
        return;
    }
    m_bSelected = false;
    m_dGrabX = 0.0;
    m_dGrabY = 0.0;
}

void CStencilHandle::Paint(QPainter &painter) const
{
    painter.save();
    painter.setPen(Pen());
    const QPointF c = CenterPoint();
    const float r = PixelRadius();
    // In edit-scale mode the target is a full circle and the source a broken ring; otherwise both
    // are a 6-pixel cross.
    if (m_pStencil->m_pOwner->IsEditScale()) {
        const QPoint ci = c.toPoint();
        const int ri = int(r);
        if (m_iKind == eTARGET) {
            GUI::DrawShadowedCircle(painter, ci, ri, 2);
        } else {
            for (int k = 0; k < 8; ++k)
                GUI::DrawShadowedCircleArc(painter, ci, ri, -11.0f + 45.0f * float(k), 22.0f, 2);
            if (!m_pStencil->m_Data.bAutoSource) {
                // Four ticks on the diagonals mark a source placed by hand.
                const double dirs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
                for (const auto &d : dirs) {
                    // The diagonals are not unit length, so the outer end lies r·√2 from the
                    // centre, outside the circle, and the inner end r·√2/2, just inside.
                    const QPointF outer = c + QPointF(d[0], d[1]) * double(r);
                    const QPointF inner = c + QPointF(d[0], d[1]) * double(r) * 0.5;
                    GUI::DrawShadowedLine(painter, QLineF(outer, inner).toLine(), 2);
                }
            }
        }
    } else {
        GUI::DrawShadowedCrossF(painter, c, 6.0f, 2);
    }
    painter.restore();
}

// ---- Stencil ---------------------------------------------------------------------------------

CStencil::CStencil(CStencilLabel *owner) : m_pOwner(owner)
{
    Reset();
}

void CStencil::Reset()
{
    m_bUsed = false;
    // Restores the default record: radius 0.025, both points centred, source automatic.
    m_Data = SStencilRecord();
    m_Target.Reset();
    m_Source.Reset();
}

void CStencil::ClearSelection()
{
    m_Target.m_bSelected = false;
    m_Source.m_bSelected = false;
}

void CStencil::ClearHover()
{
    m_Target.m_bHovered = false;
    m_Source.m_bHovered = false;
}

void CStencil::SetRecord(const SStencilRecord &record)
{
    m_Data = record;
    m_bUsed = true;
}

void CStencil::Clamp()
{
    // A floor of 1 avoids dividing by zero when there is no picture.
    const double w = std::max(m_pOwner->PictureWidth(), 1);
    const double h = std::max(m_pOwner->PictureHeight(), 1);
    SStencilRecord &d = m_Data;
    d.fRadius = std::clamp(d.fRadius, 0.009f, 0.05f);
    // The target stays on the last pixel at most: for width 100, x is at most 0.99.
    d.dTargetX = std::clamp(d.dTargetX, 0.0, (w - 1.0) / w);
    d.dTargetY = std::clamp(d.dTargetY, 0.0, (h - 1.0) / h);
    const double r = d.fRadius;
    // The radius is relative to the shorter side, so along the longer side it is a smaller
    // fraction. For 200 by 100 with r 0.05, rx is 0.025 and ry 0.05, keeping the source circle
    // inside the picture.
    double rx = r, ry = r;
    if (w < h)
        ry = r * w / h;
    else
        rx = r * h / w;
    d.dSourceX = std::clamp(d.dSourceX, rx, 1.0 - rx);
    d.dSourceY = std::clamp(d.dSourceY, ry, 1.0 - ry);
}

bool CStencil::Overlaps(const CStencil &other) const
{
    if (!m_bUsed || !other.m_bUsed)
        return false;
    // Only this source against the other's target, so the test is not symmetric.
    const double distance = QLineF(other.TargetPoint(), SourcePoint()).length();
    return distance <= double(m_pOwner->PixelRadius(m_Data.fRadius)) +
                           double(m_pOwner->PixelRadius(other.m_Data.fRadius));
}

void CStencil::Press(const QPointF &position, bool left)
{
    if (!m_bUsed)
        return;
    for (CStencilHandle *handle : {&m_Target, &m_Source}) {
        // While the owner reports a selected index of 0 or more, neither handle receives the
        // press.
        if (m_pOwner->SelectedIndex() >= 0)
            continue;
        handle->Press(position, left);
    }
}

QPen CStencil::Pen() const
{
    // Grey unless in edit-scale mode on a used stencil, where selection gives white and hover
    // yellow.
    QRgb colour = 0xA0A0A0;
    if (m_pOwner->IsEditScale() && m_bUsed) {
        if (IsSelected())
            colour = 0xFFFFFF;
        else if (IsHovered())
            colour = 0xE0E064;
    }
    return QPen(QBrush(QColor(colour)), 1.0, Qt::SolidLine);
}

QPointF CStencil::TargetPoint() const
{
    return m_pOwner->ToWidgetPos(QPointF(m_Data.dTargetX, m_Data.dTargetY));
}

QPointF CStencil::SourcePoint() const
{
    return m_pOwner->ToWidgetPos(QPointF(m_Data.dSourceX, m_Data.dSourceY));
}

void CStencil::Paint(QPainter &painter) const
{
    if (!m_bUsed)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLineF line(SourcePoint(), TargetPoint());
    if (m_pOwner->IsEditScale()) {
        // From rim to rim.
        const double r = m_pOwner->PixelRadius(m_Data.fRadius);
        const double length = line.length();
        // The line is trimmed by the radius at both ends to run rim to rim. Length 100 with r 20
        // leaves 60 pixels. If the circles touch, it collapses to the midpoint.
        if (length > 2.0 * r) {
            const QPointF unit = (line.p2() - line.p1()) / length;
            line = QLineF(line.p1() + unit * r, line.p2() - unit * r);
        } else {
            const QPointF mid = (line.p1() + line.p2()) / 2.0;
            line = QLineF(mid, mid);
        }
    }
    // Unless sources are shown or the stencil is hovered or selected, only the target is drawn.
    if (!m_pOwner->ShowsSources() && !IsHovered() && !IsSelected()) {
        m_Target.Paint(painter);
        painter.restore();
        return;
    }
    painter.setPen(Pen());
    GUI::DrawShadowedLine(painter, line.toLine(), 2);
    m_Source.Paint(painter);
    m_Target.Paint(painter);
    painter.restore();
}
