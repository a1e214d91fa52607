// Keystone, perspective, shear, stretch, horizon and free rotation: one global mapping from
// output to source positions each.

#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>

using MP_Operators::MP_JobBlock;
using namespace MP_Geometry;

namespace {

constexpr float kPi = 3.1415927f;


// A keystone on y, then on x, then a stretch. All four amounts lie in -1..1.
struct TrapezMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
        const float k0 = j.amount_x, k1 = j.amount_y, k2 = j.stretch_y, k3 = j.stretch_x;
        float x1 = x, y1 = y;
        if (k0 != 0.0f) {
            float e;
            if (k0 < 0.0f) {
                // Either branch leaves rows 0 and h fixed and bends the rows between. The inset e
                // grows toward the narrow edge: the top for negative k0, the bottom for positive
                // k0. x1 maps 0..w into e..w - e. Example: k0 = 1 at y = h gives e = w/4, so the
                // bottom row samples only w/4..3w/4 and is widened.
                y1 = (2.0f / (2.0f - y / h) - 1.0f) * (-k0) * h + (k0 + 1.0f) * y;
                e = (1.0f - y1 / h) * (w * 0.25f * (-k0));
            } else {
                y1 = (1.0f - (2.0f / (y / h + 1.0f) - 1.0f)) * k0 * h + (1.0f - k0) * y;
                e = w * 0.25f * k0 * (y1 / h);
            }
            x1 = e + (w - e - e) * (x / w);
        }
        float x2 = x1, y2 = y1;
        if (k1 != 0.0f) {
            float e;
            if (k1 < 0.0f) {
                // Same curve along x, fed from the first pass, so the two keystones combine.
                x2 = (2.0f / (2.0f - x1 / w) - 1.0f) * (-k1) * w + (k1 + 1.0f) * x1;
                e = (1.0f - x2 / w) * (h * 0.25f * (-k1));
            } else {
                x2 = (1.0f - (2.0f / (x1 / w + 1.0f) - 1.0f)) * k1 * w + (1.0f - k1) * x1;
                e = h * 0.25f * k1 * (x2 / w);
            }
            y2 = e + (h - e - e) * (y1 / h);
        }
        // A negative amount scales about the bottom or right edge, a positive one about the top or
        // left. Example: k2 = 1 samples only the top half, doubling its height.
        ys = k2 < 0.0f ? h - (1.0f - (-k2) * 0.5f) * (h - y2) : (k2 > 0.0f ? y2 * (1.0f - k2 * 0.5f) : y2);
        xs = k3 < 0.0f ? w - (1.0f - (-k3) * 0.5f) * (w - x2) : (k3 > 0.0f ? x2 * (1.0f - k3 * 0.5f) : x2);
    }
};

// The row logarithm is kept for the row last asked.
struct PerspectiveMap {
    const MP_JobBlock& j;
    mutable float rowY = -1.0f, ys1 = 0.0f, kV = 0.0f;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
        const float px = j.pivot_x, py = j.pivot_y;
        if (y != rowY) {
            rowY = y;
            // The zoom is applied first. kV = ln(1 + amount_y * (ys0 - py) / h) then pulls both
            // coordinates toward the pivot by that fraction. Example: amount_y 0.5 and ys0 - py =
            // h/2 give ln 1.25, about 0.223.
            const float ys0 = (y - py) * j.zoom + py;
            kV = logf((1.0f / h) * j.amount_y * (ys0 - py) + 1.0f);
            ys1 = ys0 - (ys0 - py) * kV;
        }
        const float xs0 = (x - px) * j.zoom + px;
        const float xs1 = xs0 - (xs0 - px) * kV;
        // kH depends on x, so it is recomputed for every pixel and applied to both coordinates.
        const float kH = logf((1.0f / w) * j.amount_x * (xs1 - px) + 1.0f);
        xs = xs1 - (xs1 - px) * kH;
        ys = ys1 - (ys1 - py) * kH;
    }
};

struct ScissorMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
        // Each axis is shifted in proportion to the offset on the other axis, then zoomed about
        // the pivot. Example: amount_x 0.5 and y - py = h/2 shift x by w/4 before the zoom.
        xs = ((y - j.pivot_y) / h * j.amount_x * w + (x - j.pivot_x)) * j.zoom + j.pivot_x;
        ys = ((x - j.pivot_x) / w * j.amount_y * h + (y - j.pivot_y)) * j.zoom + j.pivot_y;
    }
};

struct StretchMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        // Each axis is scaled by 1 + amount, which is 0.5..1.5. A larger factor samples farther
        // out and so shrinks the picture on that axis.
        xs = ((x - j.pivot_x) * j.amount_x + (x - j.pivot_x)) * j.zoom + j.pivot_x;
        ys = ((y - j.pivot_y) * j.amount_y + (y - j.pivot_y)) * j.zoom + j.pivot_y;
    }
};

// Horizon (Twist false) and Rotate: sines from the shared table, the cosine a quarter later.
template <bool Twist>
struct RotationMap {
    const MP_JobBlock& j;
    void operator()(float x, float y, float& xs, float& ys) const
    {
        const float* T = MP_WorkTable;
        const float dx = x - j.pivot_x, dy = y - j.pivot_y;
        const float r = sqrtf(dx * dx + dy * dy);
        // The radius is scaled by 1 / zoom. With twist, the added angle grows with this scaled
        // radius.
        const float rs = (1.0f / j.zoom) * 0.9995f * r;
        const float a = Twist ? atan2f(dy, dx) + j.angle_offset + rs * j.twist : atan2f(dy, dx) + j.angle_offset;
        const int n = MP_GeoAngleIndex(a);
        xs = j.pivot_x - rs * T[n];
        ys = rs * T[(n + 16384) & 65535] + j.pivot_y;
    }
};

void fillSineTable(int parts, MP_Params* params)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_GeometryJob, params);
    // Uses at least one part even when the thread count is zero.
    MP_MT_RunTableParts(MP_TaskSineLUT, &tp, MP_max(1, parts));
}

// Zoom slider 0..1 as 1 / (p + 1), pivot of a centre control in pixels.
void fillZoomPivot(MP_JobBlock& j, const MP_Params* p, int zoomRow, int pivotRow, int w, int h, bool reciprocal)
{
    const float z = MP_GeoFraction(p, zoomRow);
    // Perspective, Scissor and Stretch multiply by zoom and pass reciprocal as true. Horizon and
    // Rotate divide by zoom and pass false. Both give a magnification of p + 1.
    j.zoom = reciprocal ? 1.0f / (z + 1.0f) : z + 1.0f;
    j.pivot_x = static_cast<float>(w) * MP_GeoFraction(p, pivotRow, 0);
    j.pivot_y = static_cast<float>(h) * MP_GeoFraction(p, pivotRow, 1);
}

bool valid(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    return MP_GeoValidCall(width, height, src, dst, params);
}

} // namespace

void MP_TaskTrapezBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<TrapezMap>(tp, 5); }
void MP_TaskTrapezRow(TaskFuncParams tp) { MP_GeoMapPlainRows<TrapezMap>(tp); }
void MP_TaskPerspectiveBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<PerspectiveMap>(tp, 5); }
void MP_TaskPerspectiveRow(TaskFuncParams tp) { MP_GeoMapPlainRows<PerspectiveMap>(tp); }
void MP_TaskScissorBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<ScissorMap>(tp, 5); }
void MP_TaskScissorRow(TaskFuncParams tp) { MP_GeoMapPlainRows<ScissorMap>(tp); }
void MP_TaskStretchBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<StretchMap>(tp, 5); }
void MP_TaskStretchRow(TaskFuncParams tp) { MP_GeoMapPlainRows<StretchMap>(tp); }
void MP_TaskHorizonBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<RotationMap<false>>(tp, 4); }
void MP_TaskHorizonRow(TaskFuncParams tp) { MP_GeoMapPlainRows<RotationMap<false>>(tp); }
void MP_TaskRotateBlendRow(TaskFuncParams tp) { MP_GeoMapBlendRows<RotationMap<true>>(tp, 5); }
void MP_TaskRotateRow(TaskFuncParams tp) { MP_GeoMapPlainRows<RotationMap<true>>(tp); }

int MP_calcPixelTrapez(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // MP_calcPixelTrapez, like every calc function here, returns 0 without touching dst when
    // MP_GeoValidCall rejects the call.
    if (!valid(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    // Each of the four sliders is centred and doubled to -1..1.
    j.amount_x = (MP_GeoFraction(params, 0) - 0.5f) * 2.0f;
    j.amount_y = (MP_GeoFraction(params, 1) - 0.5f) * 2.0f;
    j.stretch_y = (MP_GeoFraction(params, 2) - 0.5f) * 2.0f;
    j.stretch_x = (MP_GeoFraction(params, 3) - 0.5f) * 2.0f;
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskTrapezBlendRow, MP_TaskTrapezRow, 8);
}

int MP_calcPixelPerspective(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (!valid(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    // The sliders are centred and negated to -0.5..0.5; row 0 drives the vertical amount.
    j.amount_y = -(MP_GeoFraction(params, 0) - 0.5f);
    j.amount_x = -(MP_GeoFraction(params, 1) - 0.5f);
    fillZoomPivot(j, params, 2, 3, width, height, true);
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskPerspectiveBlendRow, MP_TaskPerspectiveRow,
                          8);
}

int MP_calcPixelScissor(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!valid(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    j.amount_x = MP_GeoFraction(params, 0) - 0.5f;
    j.amount_y = (1.0f - MP_GeoFraction(params, 1)) - 0.5f;
    fillZoomPivot(j, params, 2, 3, width, height, true);
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskScissorBlendRow, MP_TaskScissorRow, 8);
}

int MP_calcPixelStretch(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!valid(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    j.amount_x = (1.0f - MP_GeoFraction(params, 0)) - 0.5f;
    j.amount_y = (1.0f - MP_GeoFraction(params, 1)) - 0.5f;
    fillZoomPivot(j, params, 2, 3, width, height, true);
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskStretchBlendRow, MP_TaskStretchRow, 8);
}

int MP_calcPixelHorizon(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!valid(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    // This reduces to (0.75 - (f - 0.5) / 18) turns. The slider therefore moves the angle at most
    // 1/36 turn (10 degrees) either side of its value at 0.5.
    j.angle_offset = (((1.0f - (MP_GeoFraction(params, 0) - 0.5f) / 18.0f) + 0.5f) - 0.75f) * 2.0f * kPi;
    fillZoomPivot(j, params, 1, 2, width, height, false);
    fillSineTable(MP_UI_GetThreadCount(), params);
    return MP_GeoRunFrame(width, height, src, dst, params, 3, 4, MP_TaskHorizonBlendRow, MP_TaskHorizonRow, 8);
}

int MP_calcPixelRotate(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!valid(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    // A preview scale of 0 or NaN would make the twist infinite: count it as full size.
    const float psf = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
    // The angle is (0.25 - f) turns, so the slider spans one full turn.
    j.angle_offset = ((1.0f - MP_GeoFraction(params, 0)) - 0.75f) * 2.0f * kPi;
    // Same twist scaling as MP_calcPixelTwirl: dividing by the preview scale keeps the turn at a
    // given picture position the same at any preview size.
    j.twist = ((1.0f - MP_GeoFraction(params, 1)) - 0.5f) * 0.01f / psf;
    fillZoomPivot(j, params, 2, 3, width, height, false);
    // The sine table is split into at most 16 parts.
    fillSineTable(MP_min(16, MP_UI_GetThreadCount()), params);
    return MP_GeoRunFrame(width, height, src, dst, params, 4, 5, MP_TaskRotateBlendRow, MP_TaskRotateRow, 8, true);
}
