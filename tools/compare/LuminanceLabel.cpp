/*
 * Shows an engine-rendered luminance ramp with two markers the user drags, keeping them ordered
 * with at least kMinimumGap between them. Marker values are fractions 0..1 mapped to x by ValueToX
 * across the ramp from x 4 to width - 5; CCompareLabel reads them through GetMarkerValue. The
 * mouse handlers act only once a picture exists, set the markers' hover and drag flags and emit
 * SigUpdate. paintEvent draws the ramp, the default positions, the frame and the markers with
 * their triangles.
 */
#include "tools/compare/LuminanceLabel.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PreviewRender.h"
#include "gui/ShellServices.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <cstdlib>

namespace {

// v clamped between two bounds given in either order.
float clampEither(float v, float bound1, float bound2)
{
    return Helper::CClampedValue<float>(v, bound1, bound2).Value();
}
int clampEither(int v, int bound1, int bound2)
{
    return Helper::CClampedValue<int>(v, bound1, bound2).Value();
}

QColor frameColor(int variant)
{
    return QColor(QRgb(MP_UI_GetFrameColor(variant)));
}

} // namespace

CLuminanceMarker::CLuminanceMarker(CLuminanceLabel *label) : m_pLabel(label) {}

int CLuminanceMarker::GetX() const
{
    return m_pLabel->ValueToX(m_Value.Value());
}

bool CLuminanceMarker::IsNear(int mouseX) const
{
    // A marker can be grabbed within 8 pixels of it.
    return std::abs(mouseX - GetX()) < 9;
}

void CLuminanceMarker::ClearMouseState()
{
    m_bHover = false;
    m_bDrag = false;
    m_iDragOffset = 0;
}

CLuminanceLabel::CLuminanceLabel(QWidget *parent) : GUI::CBaseLabel(parent)
{
    // The markers must exist before ResetMarkers, which dereferences them.
    for (auto &marker : m_pMarkers)
        marker = std::make_unique<CLuminanceMarker>(this);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    ResetMarkers();
}

CLuminanceLabel::~CLuminanceLabel() = default;

float CLuminanceLabel::GetMarkerValue(int index) const
{
    return index == 0 || index == 1 ? m_pMarkers[index]->m_Value.Value() : 0.0f;
}

QRect CLuminanceLabel::RampRect() const
{
    // 4 pixels clear at each side, 8 at the top for the marker triangles, 7 below.
    return QRect(4, 8, width() - 8, height() - 15);
}

int CLuminanceLabel::ValueToX(float value) const
{
    // For width 108, value 0 gives x 4 and 0.5 gives 54; 1 would give 104 and is clamped to 103.
    return clampEither(Helper::Round(value * float(width() - 8) + 4.0f), 4, width() - 5);
}

void CLuminanceLabel::Render(int luminanceType)
{
    const int n = width() - 8;
    const int m = height() - 15;
    // A ramp without area keeps the previous picture: two negative sides would ask for a huge buffer.
    if (n <= 0 || m <= 0)
        return;
    // n and m are positive here, so the unsigned product is the exact pixel count.
    m_Buffer.tCreate(std::uint32_t(n) * std::uint32_t(m), Helper::eCP_ON_CREATE);
    std::uint32_t *buffer = m_Buffer.HandleClearPolicy();
    // A refused drawing keeps the previous picture.
    if (!MP_UI_DrawLuminanceLabel(n, m, buffer, GetMarkerValue(0), GetMarkerValue(1), luminanceType, 2))
        return;
    // The QImage borrows m_Buffer with rows of n * 4 bytes, so the pixmap is made while the buffer
    // still holds the ramp.
    const QImage picture(reinterpret_cast<const uchar *>(buffer), n, m, n * 4, QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.m_Pixmap);
}

void CLuminanceLabel::SetMarker(int index, float value)
{
    if (index != 0 && index != 1)
        return;
    value = clampEither(value, 0.0f, 1.0f);
    CLuminanceMarker &own = *m_pMarkers[index];
    CLuminanceMarker &other = *m_pMarkers[1 - index];
    own.m_Value.SetValue(value);
    // The other marker is pushed, never the one set: with markers at 0.2 and 0.6, setting marker 0
    // to 0.7 moves marker 1 to 0.7 + kMinimumGap.
    if (index == 0)
        other.m_Value.SetValue(clampEither(other.m_Value.Value(), value + kMinimumGap, 1.0f));
    else
        other.m_Value.SetValue(clampEither(other.m_Value.Value(), 0.0f, value - kMinimumGap));
}

void CLuminanceLabel::ResetMarkers()
{
    for (int i = 0; i < 2; ++i) {
        CLuminanceMarker &marker = *m_pMarkers[i];
        marker.ClearMouseState();
        marker.m_Value.SetValue(0.0f);
        marker.m_Value.SetValue(kDefaultValues[i]);
    }
}

bool CLuminanceLabel::HasPicture() const
{
    const QPixmap picture = pixmap();
    return GUI::IsValidPixmap(&picture);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        const int mouseX = event->position().toPoint().x();
        int dragged = -1;
        // The first dragged marker wins.
        for (int i = 0; i < 2 && dragged < 0; ++i)
            if (m_pMarkers[i]->m_bDrag)
                dragged = i;
        if (dragged >= 0) {
            // The drag offset keeps the grab point under the cursor; x is held on the ramp, then
            // turned back into a value: width 108 and x 54 give 0.5.
            const int x = clampEither(m_pMarkers[dragged]->m_iDragOffset + mouseX, 4, width() - 5);
            float v = clampEither(float(x - 4) / float(width() - 8), 0.0f, 1.0f);
            // Each marker stops kMinimumGap short of the far end, leaving room for the other.
            v = dragged == 0 ? clampEither(v, 0.0f, 1.0f - kMinimumGap) : clampEither(v, kMinimumGap, 1.0f);
            SetMarker(dragged, v);
        } else if (event->buttons() == Qt::NoButton) {
            for (auto &marker : m_pMarkers)
                if (!marker->m_bDrag)
                    marker->m_bHover = marker->IsNear(mouseX);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        if (GUI::IsLeftButton(event->button())) {
            const int mouseX = event->position().toPoint().x();
            // Both markers may be near the press and both get flagged; mouseMoveEvent then moves
            // only marker 0.
            for (auto &marker : m_pMarkers)
                if (marker->m_bHover) {
                    marker->m_bDrag = true;
                    marker->m_iDragOffset = marker->GetX() - mouseX;
                }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        if (GUI::IsLeftButton(event->button())) {
            const int mouseX = event->position().toPoint().x();
            for (auto &marker : m_pMarkers) {
                marker->ClearMouseState();
                // Hover is recomputed at the release point, so a marker still under the cursor
                // stays highlighted.
                marker->m_bHover = marker->IsNear(mouseX);
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        // Only the first hovered marker returns to its default; SetMarker may push the other.
        for (int i = 0; i < 2; ++i)
            if (m_pMarkers[i]->m_bHover) {
                SetMarker(i, kDefaultValues[i]);
                break;
            }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent *event)
{
    if (HasPicture()) {
        for (auto &marker : m_pMarkers)
            marker->ClearMouseState();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (!GUI::IsValidPixmap(&picture))
        return;
    const QRect ramp = RampRect();
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The pixmap is (width - 8) by (height - 15), the size of RampRect, so it is drawn unscaled.
    painter.drawPixmap(ramp, picture);

    if (enabled) {
        const QColor defaultColours[2] = {QColor(192, 0, 255), QColor(255, 192, 0)};
        for (int i = 0; i < 2; ++i) {
            const int x = ValueToX(kDefaultValues[i]);
            painter.setPen(QPen(defaultColours[i], 1));
            painter.drawLine(x, ramp.top(), x, ramp.bottom());
        }
    }

    QColor frame = frameColor(1);
    if (!enabled)
        frame = frame.darker(255);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    // The frame ends one pixel inside the ramp's right and bottom edges.
    painter.drawRect(QRect(QPoint(4, 8), QPoint(ramp.right() - 1, ramp.bottom() - 1)));

    // A disabled label shows the ramp and a darker frame, but no markers.
    if (!enabled)
        return;
    const int h = height();
    for (const auto &marker : m_pMarkers) {
        const int x = marker->GetX();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(marker->m_bHover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
        // The marker line runs over the ramp; the triangles above and below point at it from the
        // label's top and bottom edges.
        painter.drawLine(x, 9, x, h - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(frameColor(marker->m_bHover ? 1 : 0), 1));
        painter.setBrush(QBrush(frameColor(marker->m_bHover ? 2 : 1), Qt::SolidPattern));
        painter.drawPolygon(QPolygon({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)}));
        painter.drawPolygon(QPolygon({QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1)}));
    }
}
