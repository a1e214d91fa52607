/*
 * Draws one layer's hue–saturation wheel and lets the pointer edit that layer's source selection:
 * two hue edges, two saturation arcs and the sector between them. All views share one
 * function-static set of pictures (the plain wheel, the shaded background, a grey copy and the
 * pixel buffer that selection pictures wrap) together with a count of living views, and the last
 * view destroyed frees them. Move, press, release and leave events store pointer state and emit
 * SigUpdate. UpdateHoverMarker and UpdateDrag turn that state into a hovered marker or new bounds,
 * and the Set and Move methods clamp the bounds before calling Recentre. An active layer is
 * painted straight to the widget; an inactive one is painted once into the shared grey picture,
 * converted to greyscale and reused.
 */
#include "dormant/colourmodule/ColorWheelView.h"

#include "dormant/colourmodule/ColorControls.h"
#include "dormant/colourmodule/ColorLayer.h"
#include "dormant/colourmodule/ColorModuleDialog.h"
#include "dormant/colourmodule/ColorModuleTypes.h"
#include "dormant/colourmodule/LayerSettings.h"
#include "dormant/engine/MP_ColorModule.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_TaskPool.h"
#include "gui/Modal.h"
#include "gui/ToolWindowHelpers.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QLineF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace ColorModule {

namespace {

// The pictures all wheel views share, and the count of living views.
struct SSharedPictures {
    // The uncoloured wheel at the present side length, rebuilt only when the side changes.
    QImage wheel;
    // Radial shading behind the wheel, also kept per side length.
    QImage background;
    // Greyscale rendering of an inactive view at its contents size.
    QImage grey;
    // Pixel memory of the selection picture; each view's m_Image wraps it without copying.
    Helper::CARGB32Buffer buffer;
    // Raised by each constructor and lowered by each destructor; CleanUp frees the shared pictures
    // only at zero.
    int count = 0;
};

// A function-local static, so it is created on the first call and one instance serves every view.
SSharedPictures &Shared()
{
    static SSharedPictures shared;
    return shared;
}

const QColor kMarkerGrey(159, 159, 159);
const QColor kDimGrey(111, 111, 111);
const QColor kHighlight(255, 255, 255);
const QColor kRingDark(31, 31, 31);
const QColor kRingLight(63, 63, 63);
const QColor kBackgroundDark(23, 23, 23);

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// x kept between two bounds given in either order.
float ClampBetween(float x, float a, float b) { return std::clamp(x, std::min(a, b), std::max(a, b)); }

// Clockwise distance on the wheel from hue a to hue b, in turns.
float ClockwiseSpan(float a, float b)
{
    // Both hues are clamped into 0..1 before the distance is taken.
    a = Clamp01(a);
    b = Clamp01(b);
    // A hue past the start wraps by one turn: a = 0.9 and b = 0.1 give 1.1 − 0.9 = 0.2. Equal hues
    // give 0, not a full turn.
    return Clamp01((b < a ? b + 1.0f : b) - a);
}

QPointF Polar(const QPointF &centre, float length, float angle)
{
    // The angle is in degrees, counter-clockwise from 3 o'clock on screen as QLineF measures it,
    // so 90 lands straight above the centre.
    return centre + QLineF::fromPolar(qreal(length), qreal(angle)).p2();
}

// True only for a square n by n picture with n above zero, so a null picture never matches.
bool SameSize(const QImage &image, int n) { return image.width() == n && image.height() == n && n > 0; }

// True only when the buffer has memory and is exactly n by n.
bool BufferHolds(const Helper::CARGB32Buffer &buffer, int n)
{
    const QSize size = buffer.Size();
    return buffer.Count() > 0 && size.width() > 0 && size.height() > 0 && size == QSize(n, n);
}

// One band of rows of the selection picture.
struct SSelectionJob {
    const uint32_t *wheel = nullptr;
    uint32_t *out = nullptr;
    int n = 0;
    // Pixel index of the centre. It is set from (n − 1) / 2 in integer arithmetic, so n = 200
    // gives 99.
    float q = 0.0f;
    float outer2 = 0.0f;
    // Brightness factor from the layer's value: 1 at value 1, down to 0.25 at value 0.
    float k = 1.0f;
    float hueMin = 0.0f, hueMax = 0.0f, satMin = 0.0f, satMax = 0.0f, softness = 0.0f;
    int invert = 0;
};

// Fills output rows y0 up to y1, excluding y1, from the same rows of the wheel, so bands on
// different threads never touch the same pixels.
void SelectionRows(const SSelectionJob &job, int y0, int y1)
{
    constexpr float kInner2 = 48.0f * 48.0f;
    for (int y = y0; y < y1; ++y) {
        const uint32_t *src = job.wheel + size_t(y) * size_t(job.n);
        uint32_t *dst = job.out + size_t(y) * size_t(job.n);
        const float dy = float(y) - job.q;
        for (int x = 0; x < job.n; ++x) {
            const uint32_t p = src[x];
            // Fully transparent wheel pixels are skipped, leaving whatever the output already held
            // there.
            if (qAlpha(p) == 0)
                continue;
            const float dx = float(x) - job.q;
            const float d2 = dx * dx + dy * dy;
            // Pixels inside 48 px of the centre or outside the outer radius are copied unchanged,
            // so only the coloured ring is shaded.
            if (d2 < kInner2 || d2 > job.outer2) {
                dst[x] = p;
                continue;
            }
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // The largest channel serves as the value passed to the selection weight.
            const float value = float(std::max(r, std::max(g, b))) / 255.0f;
            const float w = MP_CM_CalcSelectionWeight(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f,
                                                      job.hueMin, job.hueMax, job.satMin, job.satMax, value,
                                                      job.softness, job.invert, 0);
            // An unselected colour (w = 0) is kept at half brightness and a fully selected one at
            // full, both scaled by k. For example, w = 0 with value 0.5 gives k = 0.625 and f =
            // 0.3125, so a red of 160 becomes 50.
            const float f = std::clamp(0.5f * w + 0.5f, 0.5f, 1.0f) * job.k;
            dst[x] = qRgb(Helper::Round(float(r) * f), Helper::Round(float(g) * f), Helper::Round(float(b) * f));
        }
    }
}

// Adapter for the task pool, which hands each worker its row band in y0 and y1 and the job pointer
// in job.
void SelectionBand(TaskFuncParams tp)
{
    SelectionRows(*static_cast<const SSelectionJob *>(tp.job), tp.y0, tp.y1);
}

} // namespace

// Mouse tracking makes moves arrive without a pressed button, which hover highlighting needs. The
// shared count is raised before anything else so the pictures stay alive for this view.
CColorImage::CColorImage(CColorLayer *layer) : GUI::CBaseLabel(layer), m_pLayer(layer)
{
    setMouseTracking(true);
    SSharedPictures &shared = Shared();
    ++shared.count;
    GUI::Log(QStringLiteral("ColorModule::CColorImage::CColorImage() - Init count: %1").arg(shared.count));
    ResetPointerState();
    m_bGreyReady = false;
    m_bInitialised = true;
}

CColorImage::~CColorImage()
{
    // Guards against running the teardown twice.
    if (!m_bInitialised)
        return;
    SSharedPictures &shared = Shared();
    // The count is lowered before CleanUp so that the last view sees zero and frees the shared
    // pictures. It never drops below zero.
    shared.count = std::max(0, shared.count - 1);
    GUI::Log(QStringLiteral("ColorModule::CColorImage::~CColorImage() - Init count: %1").arg(shared.count));
    CleanUp();
    m_bInitialised = false;
}

void CColorImage::ResetPointerState()
{
    m_bMouseInside = false;
    m_pntMousePos = QPointF(0.0, 0.0);
    m_iHoveredMarker = eM_NONE;
    m_iDraggedMarker = eM_NONE;
    m_fAngleOffset = m_fLengthOffset = m_fHalfHueSpan = m_fHalfSatSpan = 0.0f;
}

int CColorImage::GetInitCount() { return Shared().count; }
const QImage &CColorImage::GetWheelImage() { return Shared().wheel; }
const QImage &CColorImage::GetBackgroundImage() { return Shared().background; }
const QImage &CColorImage::GetGreyImage() { return Shared().grey; }
const Helper::CARGB32Buffer &CColorImage::GetSelectionBuffer() { return Shared().buffer; }

// Null when the view has no layer; every caller checks for that before reading.
SLayerSettings *CColorImage::Settings() const { return m_pLayer ? &m_pLayer->m_Settings : nullptr; }

bool CColorImage::IsLayerActive() const
{
    // Both the layer's own active flag and the widget's enabled state must hold.
    return m_pLayer && m_pLayer->m_Settings.m_bActive && m_pLayer->isEnabled();
}

bool CColorImage::IsRealtime() const
{
    // Any missing link from layer to display controls counts as realtime.
    if (m_pLayer && m_pLayer->m_pList && m_pLayer->m_pList->m_pDialog &&
        m_pLayer->m_pList->m_pDialog->m_pDisplayControls)
        return m_pLayer->m_pList->m_pDialog->m_pDisplayControls->m_bRealtime;
    return true;
}

int CColorImage::Side() const { return std::min(width(), height()); }

// ---- Geometry ------------------------------------------------------------------------------

QPoint CColorImage::GetCenter() const { return QPoint(width() / 2, height() / 2); }

// Half the shorter side, rounded, less 6 px of margin: a 200 by 300 view gives 94.
float CColorImage::GetWheelRadius() const { return float(Helper::Round(float(Side()) * 0.5f) - 6); }

// Saturation 0.1 maps to the inner ring and 1 to the outer one, linearly; values below 0.1 stay on
// the inner ring. For example, 0.55 gives t = 0.5, halfway between the rings.
float CColorImage::SatToRadius(float saturation) const
{
    const float R = GetWheelRadius();
    const float t = Clamp01((Clamp01(saturation) - 0.1f) / 0.9f);
    // ClampBetween keeps the result in range even when the wheel is smaller than the inner ring.
    return ClampBetween(kInnerRadius + (R - kInnerRadius) * t, kInnerRadius, R);
}

float CColorImage::RadiusToSat(float radius) const
{
    const float R = GetWheelRadius();
    // A wheel no larger than its inner ring has only the innermost saturation.
    if (!(R > kInnerRadius))
        return 0.1f;
    const float r = std::clamp(radius, kInnerRadius, R);
    // Inverse of SatToRadius: a radius halfway between the rings gives 0.9 × 0.5 + 0.1 = 0.55.
    return std::clamp(0.9f * Clamp01((r - kInnerRadius) / (R - kInnerRadius)) + 0.1f, 0.1f, 1.0f);
}

// Hue 0 gives 90 degrees (straight up), hue 0.25 gives 360, which wraps to 0 (3 o'clock), so
// growing hue runs clockwise.
float CColorImage::HueToAngle(float hue) { return Helper::WrapAngle(450.0f - 360.0f * hue); }

// Inverse of HueToAngle: angle 0 gives 450 wrapped to 90, that is hue 0.25.
float CColorImage::AngleToHue(float angle) { return Clamp01(Helper::WrapAngle(450.0f - angle) / 360.0f); }

float CColorImage::GetCenterHue() const
{
    const SLayerSettings *s = Settings();
    if (!s)
        return 0.0f;
    // A range whose minimum is not below its maximum crosses hue 0, so its maximum is lifted by a
    // turn. For example, 0.9 and 0.1 give (0.9 + 0.1 + 1) / 2 = 1.0, which WrapTurn brings back;
    // 0.2 and 0.4 give 0.3.
    const float turn = s->m_fSrcHueMin >= s->m_fSrcHueMax ? 1.0f : 0.0f;
    return WrapTurn((s->m_fSrcHueMin + s->m_fSrcHueMax + turn) * 0.5f);
}

QPointF CColorImage::GetSectorCenter() const
{
    const SLayerSettings *s = Settings();
    const QPointF c(GetCenter());
    if (!s)
        return c;
    // The sector's middle: mid-saturation radius along the middle hue. StoreDragOffsets and
    // UpdateDrag measure the pointer against this point.
    return Polar(c, SatToRadius((s->m_fSrcSatMin + s->m_fSrcSatMax) * 0.5f), HueToAngle(GetCenterHue()));
}

// ---- Hit tests -----------------------------------------------------------------------------

bool CColorImage::IsOnHueEdge(const QPointF &p, float t, float hue) const
{
    // The band from the inner ring to beyond the outer one, 2t wide, along the hue's direction.
    const QPointF c(GetCenter());
    const double a = qDegreesToRadians(double(HueToAngle(hue)));
    const double ux = std::cos(a), uy = -std::sin(a);   // screen y points down
    const double dx = p.x() - c.x(), dy = p.y() - c.y();
    // Distance along the edge's direction from the centre.
    const double along = dx * ux + dy * uy;
    // Sideways distance from the edge line. The band therefore starts at the inner ring and ends t
    // beyond the outer ring.
    const double across = -dx * uy + dy * ux;
    return along >= double(kInnerRadius) && along <= double(GetWheelRadius() + t) && std::abs(across) <= double(t);
}

bool CColorImage::IsOnAnyHueEdge(const QPointF &p, float t) const
{
    const SLayerSettings *s = Settings();
    return s && (IsOnHueEdge(p, t, s->m_fSrcHueMin) || IsOnHueEdge(p, t, s->m_fSrcHueMax));
}

bool CColorImage::IsInHueRange(const QPointF &p, float t) const
{
    const SLayerSettings *s = Settings();
    if (!s)
        return false;
    const QPointF c(GetCenter());
    // The angle is measured around the widget centre.
    float alpha = Helper::WrapAngle(Helper::AngleDegrees(p, c) + 180.0f);
    const float b = HueToAngle(s->m_fSrcHueMax);
    const float e = HueToAngle(s->m_fSrcHueMin);
    // The sector runs counter-clockwise from the max hue's angle b to the min hue's angle e.
    // Lifting alpha and, for a range crossing 0 degrees, e by 360 measures both forward from b.
    // For example, b = 300 and e = 60 with alpha = 10 test 300 ≤ 370 ≤ 420.
    if (b >= alpha)
        alpha += 360.0f;
    const bool inside = b <= alpha && alpha <= e + (b >= e ? 360.0f : 0.0f);
    // A positive t also accepts the edge bands, which reach past the sector.
    return inside || (t > 0.0f && IsOnAnyHueEdge(p, t));
}

bool CColorImage::IsOnSatArc(const QPointF &p, float t, float saturation) const
{
    // An arc is hit only inside the hue range and off both edge bands, so an edge takes precedence
    // where the two meet.
    if (!IsInHueRange(p, 0.0f) || IsOnAnyHueEdge(p, kHitTolerance))
        return false;
    const float d = Helper::Distance(p, QPointF(GetCenter()));
    const float r = SatToRadius(saturation);
    return r - t <= d && d <= r + t;
}

bool CColorImage::IsOnAnySatArc(const QPointF &p, float t) const
{
    const SLayerSettings *s = Settings();
    return s && (IsOnSatArc(p, t, s->m_fSrcSatMin) || IsOnSatArc(p, t, s->m_fSrcSatMax));
}

bool CColorImage::IsInSatRange(const QPointF &p, float t) const
{
    const SLayerSettings *s = Settings();
    if (!s)
        return false;
    const float d = Helper::Distance(p, QPointF(GetCenter()));
    // Between the two saturation radii, borders included.
    const bool inside = SatToRadius(s->m_fSrcSatMin) <= d && d <= SatToRadius(s->m_fSrcSatMax);
    return inside || (t > 0.0f && IsOnAnySatArc(p, t));
}

bool CColorImage::IsInSector(const QPointF &p) const { return IsInHueRange(p, 0.0f) && IsInSatRange(p, 0.0f); }

bool CColorImage::UpdateHoverMarker()
{
    const int before = m_iHoveredMarker;
    // While a drag runs, the hover is pinned to the dragged marker so the highlight does not jump
    // as the pointer moves.
    if (m_iDraggedMarker != eM_NONE) {
        m_iHoveredMarker = m_iDraggedMarker;
    } else {
        m_iHoveredMarker = eM_NONE;
        const SLayerSettings *s = Settings();
        if (m_bMouseInside && s) {
            const QPointF &m = m_pntMousePos;
            // Precedence when several match: min arc, max arc, min edge, max edge, then the
            // sector's inside.
            if (IsOnSatArc(m, kHitTolerance, s->m_fSrcSatMin))
                m_iHoveredMarker = eM_SAT_MIN;
            else if (IsOnSatArc(m, kHitTolerance, s->m_fSrcSatMax))
                m_iHoveredMarker = eM_SAT_MAX;
            else if (IsOnHueEdge(m, kHitTolerance, s->m_fSrcHueMin))
                m_iHoveredMarker = eM_HUE_MIN;
            else if (IsOnHueEdge(m, kHitTolerance, s->m_fSrcHueMax))
                m_iHoveredMarker = eM_HUE_MAX;
            else if (IsInSector(m))
                m_iHoveredMarker = eM_SECTOR;
        }
    }
    // Reports a change so the caller can repaint only when the highlight moved.
    return m_iHoveredMarker != before;
}

// ---- Bounds --------------------------------------------------------------------------------

bool CColorImage::SetHueMin(float hue)
{
    SLayerSettings *s = Settings();
    if (!s)
        return false;
    const float end = Clamp01(s->m_fSrcHueMax);
    // Keeps the clockwise span from the new min to the max between 0.05 and 0.5 turns. A span
    // above 0.75 counts as dragged past the max and snaps to 0.05. For example, with max 0.3: hue
    // 0.28 (span 0.02) gives 0.25, hue 0.7 (span 0.6) gives −0.2 wrapped, and hue 0.5 (span 0.8)
    // gives 0.25.
    const float span = ClockwiseSpan(hue, end);
    float v = hue;
    if (span < 0.05f || span > 0.75f)
        v = end - 0.05f;
    else if (span > 0.5f)
        v = end - 0.5f;
    v = Clamp01(WrapTurn(v));
    // Returns false when nothing changed, so the double-click handler emits only on real changes.
    if (v == s->m_fSrcHueMin)
        return false;
    s->m_fSrcHueMin = v;
    s->Recentre();
    return true;
}

bool CColorImage::SetHueMax(float hue)
{
    SLayerSettings *s = Settings();
    if (!s)
        return false;
    const float start = Clamp01(s->m_fSrcHueMin);
    // Mirror of SetHueMin measured from the min: with min 0.9, hue 0.92 gives span 0.02 and snaps
    // to 0.95.
    const float span = ClockwiseSpan(start, hue);
    float v = hue;
    if (span < 0.05f || span > 0.75f)
        v = start + 0.05f;
    else if (span > 0.5f)
        v = start + 0.5f;
    v = Clamp01(WrapTurn(v));
    if (v == s->m_fSrcHueMax)
        return false;
    s->m_fSrcHueMax = v;
    s->Recentre();
    return true;
}

bool CColorImage::SetSatMin(float saturation)
{
    SLayerSettings *s = Settings();
    if (!s)
        return false;
    // Keeps the min at 0.1 or more and at least 0.2 below the max: with max 0.5, a request of 0.45
    // becomes 0.3. When the max is under 0.3, the result is 0.1.
    const float v = std::clamp(ClampBetween(saturation, 0.1f, std::max(0.0f, s->m_fSrcSatMax - 0.2f)), 0.1f, 1.0f);
    if (v == s->m_fSrcSatMin)
        return false;
    s->m_fSrcSatMin = v;
    s->Recentre();
    return true;
}

bool CColorImage::SetSatMax(float saturation)
{
    SLayerSettings *s = Settings();
    if (!s)
        return false;
    // Keeps the max at least 0.2 above the min, at most 1: with min 0.3, a request of 0.35 becomes
    // 0.5.
    const float v = std::clamp(ClampBetween(saturation, std::min(1.0f, s->m_fSrcSatMin + 0.2f), 1.0f), 0.1f, 1.0f);
    if (v == s->m_fSrcSatMax)
        return false;
    s->m_fSrcSatMax = v;
    s->Recentre();
    return true;
}

bool CColorImage::MoveSector(float hue, float saturation)
{
    SLayerSettings *s = Settings();
    if (!s)
        return false;
    // The hue span and saturation width are kept; only their middle moves.
    const float span = ClockwiseSpan(s->m_fSrcHueMin, s->m_fSrcHueMax);
    const float f = Clamp01(s->m_fSrcSatMax - s->m_fSrcSatMin) * 0.5f;
    // The middle is held so the band stays within 0.1..1. For example, min 0.2 and max 0.6 give f
    // = 0.2; a request of 0.9 is held at 0.8, so the band becomes 0.6..1.0.
    const float middle = ClampBetween(saturation, 0.1f + f, 1.0f - f);
    s->m_fSrcSatMin = std::clamp(middle - f, 0.1f, 1.0f);
    s->m_fSrcSatMax = std::clamp(middle + f, 0.1f, 1.0f);
    s->m_fSrcHueMin = WrapTurn(hue - span * 0.5f);
    s->m_fSrcHueMax = WrapTurn(hue + span * 0.5f);
    s->Recentre();
    // Reports true even when the sector did not move.
    return true;
}

// Runs on press. It records how far the grab point lies from the sector centre, in angle and
// radius, and the half spans in degrees and pixels. For example, a hue span of 0.2 gives 36
// degrees. Later drags subtract these, so the grabbed part follows the pointer without jumping.
void CColorImage::StoreDragOffsets(const QPointF &position)
{
    const SLayerSettings *s = Settings();
    if (!s)
        return;
    const QPointF c(GetCenter());
    const QLineF toMouse(c, position);
    const QLineF toSector(c, GetSectorCenter());
    m_fAngleOffset = float(toMouse.angle() - toSector.angle());
    m_fLengthOffset = float(toMouse.length() - toSector.length());
    m_fHalfHueSpan = ClockwiseSpan(s->m_fSrcHueMin, s->m_fSrcHueMax) * 0.5f * 360.0f;
    // Pixels per unit of saturation are (R − inner) / 0.9, matching SatToRadius.
    m_fHalfSatSpan = Clamp01(s->m_fSrcSatMax - s->m_fSrcSatMin) * 0.5f / 0.9f * (GetWheelRadius() - kInnerRadius);
}

bool CColorImage::UpdateDrag()
{
    if (m_iDraggedMarker == eM_NONE || !Settings())
        return false;
    const QPointF c(GetCenter());
    const QLineF line(c, m_pntMousePos);
    float angle = float(line.angle());
    float length = float(line.length());
    float d = angle - float(QLineF(c, GetSectorCenter()).angle());
    // Folds the pointer's angle from the sector centre toward ±90: angle 10 against a centre at
    // 350 gives −340, then 20.
    if (d < -90.0f)
        d += 360.0f;
    else if (d > 90.0f)
        d -= 360.0f;
    if (!(length > 0.0f))
        return false;
    switch (m_iDraggedMarker) {
    case eM_HUE_MIN:
        if (!(length > kInnerRadius))
            return false;
        // The min edge lies half a span counter-clockwise of the centre, so removing the grab
        // offset but keeping the half span puts the edge under the pointer.
        angle -= m_fAngleOffset - m_fHalfHueSpan;
        break;
    case eM_HUE_MAX:
        if (!(length > kInnerRadius))
            return false;
        angle -= m_fAngleOffset + m_fHalfHueSpan;
        break;
    case eM_SAT_MIN:
        // Saturation drags count only while the pointer stays within the half span plus 20 degrees
        // of the sector's direction.
        if (!(std::abs(d) < m_fHalfHueSpan + 20.0f))
            return false;
        length -= m_fLengthOffset + m_fHalfSatSpan;
        break;
    case eM_SAT_MAX:
        if (!(std::abs(d) < m_fHalfHueSpan + 20.0f))
            return false;
        length -= m_fLengthOffset - m_fHalfSatSpan;
        break;
    case eM_SECTOR:
        if (!(length > kInnerRadius))
            return false;
        angle -= m_fAngleOffset;
        length -= m_fLengthOffset;
        break;
    default:
        return false;
    }
    // The length is clamped to the ring before conversion, so saturation stays in 0.1..1.
    length = ClampBetween(length, kInnerRadius, GetWheelRadius());
    const float saturation = RadiusToSat(length);
    const float hue = AngleToHue(angle);
    switch (m_iDraggedMarker) {
    case eM_HUE_MIN: SetHueMin(hue); break;
    case eM_HUE_MAX: SetHueMax(hue); break;
    case eM_SAT_MIN: SetSatMin(saturation); break;
    case eM_SAT_MAX: SetSatMax(saturation); break;
    // Only the sector reaches the default case; every other marker returned earlier.
    default: MoveSector(hue, saturation); break;
    }
    // True means the pointer was usable, not that a bound changed.
    return true;
}

// ---- Pictures ------------------------------------------------------------------------------

bool CColorImage::UpdateBackgroundImage()
{
    SSharedPictures &shared = Shared();
    const int n = Side();
    // One picture serves all views, so it is rebuilt only when the side length changes.
    if (shared.background.size() == QSize(n, n))
        return false;
    QImage image(n, n, QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    image.fill(Qt::black);
    const QPointF c(GetCenter());
    const float D = Helper::Distance(c, QPointF(contentsRect().topLeft()));
    const float E = GetWheelRadius() + 10.0f;
    const QColor bg = GetBackgroundColor2();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto disc = [&](const QColor &colour, float radius) {
        painter.setPen(QPen(colour, 1.0, Qt::SolidLine));
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        GUI::DrawCircleF(painter, c, radius);
    };
    for (int k = 0; k < 32; ++k) {
        const float t = float(k) / 32.0f;
        // Discs are painted from the corner distance D inward to E, largest first so each smaller
        // one covers the last. Their colour goes from the background colour to dark along t².
        disc(GUI::InterpolateColor(bg, kBackgroundDark, t * t), ClampBetween(D + (E - D) * t, E, D));
    }
    disc(kBackgroundDark, E);
    // A small glow at the middle: discs shrink from 40 px toward the centre while lightening back
    // to the background colour.
    for (int k = 0; k < 32; ++k)
        disc(GUI::InterpolateColor(kBackgroundDark, bg, float(k) / 32.0f),
             std::clamp(40.0f - 40.0f * float(k) / 32.0f, 0.0f, 40.0f));
    painter.end();
    shared.background = image;
    return true;
}

bool CColorImage::UpdateColorImage()
{
    SSharedPictures &shared = Shared();
    const int n = Side();
    // The shared wheel is rebuilt only for a new side length; a failed allocation or paint leaves
    // everything as it was.
    if (!SameSize(shared.wheel, n)) {
        QImage wheel(std::max(n, 0), std::max(n, 0), QImage::Format_ARGB32);
        if (wheel.isNull() || !GUI::PaintColorWheel(wheel, 6.0f, kInnerRadius, {1.0f, 0.1f}, 1.0f, true, false))
            return false;
        shared.wheel = wheel;
        GUI::Log(QStringLiteral("ColorModule::CColorImage(): Base color circle image generated."));
    }
    const float value = Settings() ? Settings()->m_fSrcVal : 1.0f;
    // When the buffer already fits and this view wraps it, only the colours are redone.
    if (BufferHolds(shared.buffer, n)) {
        if (HasSelectionPicture(n))
            return UpdateSelectionImage(value);
    } else {
        // A buffer of the wrong size is replaced, which moves its memory and leaves other views'
        // pictures stale until they rewrap.
        shared.buffer.Create(QSize(n, n), Helper::eCP_ON_CREATE);
        GUI::Log(QStringLiteral("ColorModule::CColorImage(): Image buffer created."));
    }
    // The QImage takes the buffer's memory without copying, at 4 bytes per pixel per row, so
    // writes to the buffer show in the picture.
    m_Image = QImage(reinterpret_cast<uchar *>(shared.buffer.HandleClearPolicy()), n, n, 4 * n,
                     QImage::Format_ARGB32);
    // Clears the shared memory, so other views of this size lose their colours until their next
    // recolouring.
    m_Image.fill(Qt::transparent);
    GUI::Log(QStringLiteral("ColorModule::CColorImage(): image object created."));
    return UpdateSelectionImage(value);
}

bool CColorImage::HasSelectionPicture(int n) const
{
    // A picture counts only while it wraps the present buffer memory: a larger buffer made for
    // another view size moves the memory and leaves older pictures pointing at freed memory.
    Helper::CARGB32Buffer &buffer = Shared().buffer;
    return BufferHolds(buffer, n) && SameSize(m_Image, n) &&
           m_Image.constBits() == reinterpret_cast<const uchar *>(buffer.HandleClearPolicy());
}

bool CColorImage::UpdateSelectionImage(float value)
{
    SSharedPictures &shared = Shared();
    const SLayerSettings *s = Settings();
    const int n = Side();
    // Needs settings, this view's wrapping picture and a wheel of the same size; otherwise nothing
    // is written.
    if (!s || !HasSelectionPicture(n) || !SameSize(shared.wheel, n))
        return false;
    if (shared.wheel.format() != QImage::Format_ARGB32)
        shared.wheel = shared.wheel.convertToFormat(QImage::Format_ARGB32);
    SSelectionJob job;
    job.wheel = reinterpret_cast<const uint32_t *>(shared.wheel.constBits());
    // Written through the buffer: the picture only wraps it.
    job.out = shared.buffer.HandleClearPolicy();
    job.n = n;
    job.q = float((n - 1) / 2);
    // The shaded ring reaches 2 px past the outer ring so its antialiased rim is included.
    const float outer = GetWheelRadius() + 2.0f;
    job.outer2 = outer * outer;
    job.k = std::clamp(0.75f * value + 0.25f, 0.25f, 1.0f);
    job.hueMin = s->m_fSrcHueMin;
    job.hueMax = s->m_fSrcHueMax;
    job.satMin = s->m_fSrcSatMin;
    job.satMax = s->m_fSrcSatMax;
    job.softness = s->m_fSrcSoftness;
    job.invert = s->m_bInverted ? 1 : 0;
    // Rows on the pool unless an operator run holds the engine; then on this thread.
    MP_EngineBusyScope busy;
    // With one worker, or when the scope could not be entered, all n rows run here.
    if (busy.entered() && MP_WorkerCount() > 1) {
        TaskFuncParams tp{};
        tp.job = &job;
        MP_MT_RunSinglePass(SelectionBand, &tp, n, MP_WorkerCount());
    } else {
        SelectionRows(job, 0, n);
    }
    return true;
}

void CColorImage::CleanUp()
{
    GUI::Log(QStringLiteral("ColorModule::CColorImage::CleanUp()"));
    // The view drops its own picture first, since it may wrap the shared buffer.
    m_Image = QImage();
    SSharedPictures &shared = Shared();
    // While other views live, the shared pictures stay.
    if (shared.count > 0)
        return;
    const QSize size = shared.buffer.Size();
    const bool noBuffer = shared.buffer.Count() == 0 || size.width() <= 0 || size.height() <= 0;
    if (noBuffer && shared.wheel.isNull() && shared.background.isNull() && shared.grey.isNull()) {
        GUI::Log(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources."));
        return;
    }
    shared.buffer.Destroy();
    shared.wheel = QImage();
    shared.background = QImage();
    shared.grey = QImage();
    GUI::Log(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."));
}

// ---- Events --------------------------------------------------------------------------------

void CColorImage::mousePressEvent(QMouseEvent *event)
{
    // The marker under the pointer at press becomes the dragged one, possibly none.
    m_iDraggedMarker = m_iHoveredMarker;
    StoreDragOffsets(event->position());
    emit SigUpdate(0u);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CColorImage::mouseMoveEvent(QMouseEvent *event)
{
    m_bMouseInside = true;
    m_pntMousePos = event->position();
    if (m_iDraggedMarker == eM_NONE)
        emit SigUpdate(0u);
    else
        emit SigUpdate(IsRealtime() ? kUpdateLayerValue : (unsigned int)eCMU_WHEELS);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent *event)
{
    m_iDraggedMarker = eM_NONE;
    // Sends the full layer update on every release, dragged or not.
    emit SigUpdate(kUpdateLayerValue);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    bool changed = false;
    if (m_iHoveredMarker == eM_SAT_MIN || m_iHoveredMarker == eM_SECTOR)
        changed = SetSatMin(0.1f) || changed;
    if (m_iHoveredMarker == eM_SAT_MAX || m_iHoveredMarker == eM_SECTOR)
        changed = SetSatMax(1.0f) || changed;
    if (changed)
        emit SigUpdate(kUpdateLayerValue);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CColorImage::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    // Clears the stored position so hit tests no longer find a marker.
    m_pntMousePos = QPointF(0.0, 0.0);
    emit SigUpdate(0u);
    GUI::CBaseLabel::leaveEvent(event);
}

void CColorImage::showEvent(QShowEvent *event)
{
    // Forces the grey copy to be painted again on the next paint.
    m_bGreyReady = false;
    GUI::CBaseLabel::showEvent(event);
}

void CColorImage::paintEvent(QPaintEvent *)
{
    // Nothing may leave an event handler: a failed paint leaves the view as it is.
    try {
        const QRect cr = contentsRect();
        if (cr.isEmpty())
            return;
        SSharedPictures &shared = Shared();
        const int n = Side();
        const bool active = IsLayerActive();
        bool paint = true;
        // An active layer is painted directly each time; its grey state is dropped so a later
        // switch to inactive rebuilds it.
        if (active) {
            m_bGreyReady = false;
        } else {
            if (shared.grey.isNull() || shared.grey.size() != cr.size()) {
                shared.grey = QImage(cr.size(), QImage::Format_ARGB32);
                m_bGreyReady = false;
            }
            // An inactive view paints into the grey picture only when it is not yet ready.
            paint = !m_bGreyReady && !shared.grey.isNull();
        }
        if (paint) {
            QPainter painter;
            if (active) {
                painter.begin(this);
            } else {
                painter.begin(&shared.grey);
                // Shifts contents coordinates onto the picture's origin.
                painter.translate(-cr.topLeft());
            }
            PaintWheel(painter, active);
            painter.end();
            // Readiness is set only after a successful greyscale conversion at the right size, so
            // a failure retries on the next paint.
            if (!active && shared.grey.size() == cr.size() && GUI::ToGreyscaleImage(shared.grey)) {
                m_bGreyReady = true;
                GUI::Log(QStringLiteral("ColorModule::CColorImage::paintEvent(): Greyscale image generated."));
            }
        }
        // The background is drawn in colour beneath the grey copy, which was painted without it.
        if (!active && m_bGreyReady && shared.grey.size() == cr.size()) {
            QPainter painter(this);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(cr, Qt::black);
            if (SameSize(shared.background, n))
                painter.drawImage(cr, shared.background);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(cr, shared.grey);
        }
    } catch (...) {
    }
}

void CColorImage::PaintWheel(QPainter &painter, bool active)
{
    SSharedPictures &shared = Shared();
    const QRect cr = contentsRect();
    const int n = Side();
    // Source mode makes the fill replace the pixels: black for the widget, transparent for the
    // grey copy.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (active) {
        painter.fillRect(cr, Qt::black);
        if (SameSize(shared.background, n))
            painter.drawImage(cr, shared.background);
    } else {
        painter.fillRect(cr, Qt::transparent);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (HasSelectionPicture(n))
        painter.drawImage(cr, m_Image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintRings(painter);
    if (!Settings())
        return;
    PaintGuideCircles(painter);
    // The group of markers near the pointer is drawn last, so it lies on top of the others.
    if (IsOnAnyHueEdge(m_pntMousePos, kHitTolerance)) {
        PaintSatArc(painter, eM_SAT_MIN);
        PaintSatArc(painter, eM_SAT_MAX);
        PaintHueEdge(painter, eM_HUE_MIN);
        PaintHueEdge(painter, eM_HUE_MAX);
    } else if (IsOnAnySatArc(m_pntMousePos, kHitTolerance)) {
        PaintHueEdge(painter, eM_HUE_MIN);
        PaintHueEdge(painter, eM_HUE_MAX);
        PaintSatArc(painter, eM_SAT_MIN);
        PaintSatArc(painter, eM_SAT_MAX);
    } else {
        PaintHueEdge(painter, eM_HUE_MIN);
        PaintSatArc(painter, eM_SAT_MIN);
        PaintHueEdge(painter, eM_HUE_MAX);
        PaintSatArc(painter, eM_SAT_MAX);
    }
}

void CColorImage::PaintRings(QPainter &painter)
{
    const QPointF c(GetCenter());
    const float R = GetWheelRadius();
    painter.setBrush(Qt::NoBrush);
    // A dark 3 px ring with a light 1 px ring over it gives each ring an outline.
    painter.setPen(QPen(kRingDark, 3.0, Qt::SolidLine));
    GUI::DrawCircleF(painter, c, R);
    GUI::DrawCircleF(painter, c, kInnerRadius);
    painter.setPen(QPen(kRingLight, 1.0, Qt::SolidLine));
    GUI::DrawCircleF(painter, c, R);
    GUI::DrawCircleF(painter, c, kInnerRadius);
}

void CColorImage::PaintGuideCircles(QPainter &painter)
{
    const SLayerSettings *s = Settings();
    const QPointF c(GetCenter());
    const float inner = SatToRadius(s->m_fSrcSatMin);
    const float outer = SatToRadius(s->m_fSrcSatMax);
    painter.save();
    painter.setOpacity(0.25);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kHighlight, 1.0, Qt::DotLine));
    // A guide circle is hidden when it would crowd the inner ring (at 55 px or less) or lie within
    // 5 px of the outer ring.
    if (inner > 55.0f)
        GUI::DrawCircleF(painter, c, inner);
    if (outer < GetWheelRadius() - 5.0f)
        GUI::DrawCircleF(painter, c, outer);
    painter.restore();
}

void CColorImage::PaintHueEdge(QPainter &painter, int marker)
{
    const SLayerSettings *s = Settings();
    const QPointF c(GetCenter());
    const float angle = HueToAngle(marker == eM_HUE_MIN ? s->m_fSrcHueMin : s->m_fSrcHueMax);
    const float radii[4] = {kInnerRadius, SatToRadius(s->m_fSrcSatMin), SatToRadius(s->m_fSrcSatMax),
                            GetWheelRadius()};
    const bool hovered = m_iHoveredMarker == marker;
    const QColor outerColour = hovered ? kHighlight : kDimGrey;
    const QColor middleColour = hovered || m_iHoveredMarker == eM_SECTOR ? kHighlight : kMarkerGrey;
    // The edge is drawn in three pieces between the inner ring, both saturation radii and the
    // outer ring. The middle piece, inside the sector, also lights up when the whole sector is
    // hovered.
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(i == 1 ? middleColour : outerColour, 3.0, Qt::SolidLine));
        painter.drawLine(Polar(c, radii[i], angle), Polar(c, radii[i + 1], angle));
    }
}

void CColorImage::PaintSatArc(QPainter &painter, int marker)
{
    const SLayerSettings *s = Settings();
    const bool lit = m_iHoveredMarker == marker || m_iHoveredMarker == eM_SECTOR;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lit ? kHighlight : kMarkerGrey, 3.0, Qt::SolidLine));
    const float start = HueToAngle(s->m_fSrcHueMax);
    // The arc runs counter-clockwise from the max hue's angle to the min hue's angle. For example,
    // a start of 300 and an end of 60 give −240, wrapped to 120.
    const float span = Helper::WrapAngle(HueToAngle(s->m_fSrcHueMin) - start);
    GUI::DrawCircleArcF(painter, QPointF(GetCenter()),
                        SatToRadius(marker == eM_SAT_MIN ? s->m_fSrcSatMin : s->m_fSrcSatMax), start, span);
}

} // namespace ColorModule
