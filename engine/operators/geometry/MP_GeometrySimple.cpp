// Offset, the two mirrors and AddFrame: remaps that need no tables.

#include "engine/core/MP_DriversGeometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cstdlib>

using MP_Operators::MP_JobBlock;
using namespace MP_Geometry;

namespace {

// Reads the job block this task was started with; tp.job must point at an MP_JobBlock, here always
// g_GeometryJob.
const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// ---- Offset: wraps on both axes, no inside test.

void offsetMap(const MP_JobBlock& j, float x, float y, float& xs, float& ys)
{
    // amount_x and amount_y lie in -0.5..0.5 of the frame, and the wrapping samplers bring
    // positions back inside. Example: width 1000 and amount 0.25 shift by 250 pixels.
    xs = x + static_cast<float>(j.width) * j.amount_x;
    ys = y + static_cast<float>(j.height) * j.amount_y;
}

// ---- Mirrors: effect of pixel x against its mirror m = 2a - x on one axis.

template <bool Rows>
MP_float3 mirrorEffect(const MP_JobBlock& j, int x, int y)
{
    // s lies in -1..1. A negative s reflects the part after the axis onto the part before it. A
    // positive s reflects the part before the axis onto the part after it. |s| is the mix toward
    // the mirrored pixel.
    const float s = j.strength;
    const int a = Rows ? static_cast<int>(j.pivot_y) : static_cast<int>(j.pivot_x);
    const int c = Rows ? y : x;
    const int n = Rows ? j.height : j.width;
    // The mirror position is computed in 64 bits. A pixel whose mirror falls outside 0..n-1 is
    // left unchanged. Example: axis a = 100 and c = 30 give m = 170; with n = 150 the pixel stays
    // as it is.
    const long long m = 2LL * a - c;
    const std::size_t w = static_cast<std::size_t>(j.width);
    auto at = [&](long long k) {
        const std::size_t px = Rows ? static_cast<std::size_t>(x) : static_cast<std::size_t>(k);
        const std::size_t py = Rows ? static_cast<std::size_t>(k) : static_cast<std::size_t>(y);
        return MP_GeoPixel(j.src + 3 * (py * w + px));
    };
    const MP_float3 P = at(c);
    float k = 0.0f;
    if (s < 0.0f && c < a && m < n)
        k = -s;
    else if (s > 0.0f && c > a && m >= 0)
        k = s;
    else
        return P;
    const MP_float3 M = at(m);
    return MP_float3{k * M.r + (1.0f - k) * P.r, k * M.g + (1.0f - k) * P.g, k * M.b + (1.0f - k) * P.b};
}

template <bool Rows>
void mirrorRows(const TaskFuncParams& tp, bool blended)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Params* params = tp.params;
    // Per-pixel area opacity is only computed when the params ask for it. A t of zero or below, or
    // NaN, copies the source pixel and skips the mirror.
    const bool area = blended && params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3, s += 3) {
            if (!blended) {
                MP_GeoStore(d, mirrorEffect<Rows>(j, x, y));
                continue;
            }
            const MP_float3 S = MP_GeoPixel(s);
            float t = 1.0f;
            if (area) {
                t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 3, params);
                if (!(t > 0.0f)) {
                    MP_GeoStore(d, S);
                    continue;
                }
            }
            MP_GeoStore(d, MP_GeoFinish(S, mirrorEffect<Rows>(j, x, y), j.blend_type, j.opacity, t));
        }
    }
}

// ---- AddFrame: shrinks about the centre control.

void addFrameMap(const MP_JobBlock& j, float x, float y, float& xs, float& ys)
{
    // zoom lies in 0.5..1, so 1 / zoom is at least 1. Source positions spread away from the pivot
    // and the picture shrinks inside a black border.
    const float f = (1.0f / j.zoom) * 0.9995f;
    xs = (x - j.pivot_x) * f + j.pivot_x;
    ys = (y - j.pivot_y) * f + j.pivot_y;
}

int runSimple(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
              MP_TaskFunc blended, MP_TaskFunc plain, void (*fill)(MP_JobBlock&, const MP_Params*, int, int))
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    // The job fields must be filled before MP_GeoRunFrame starts the row tasks that read them.
    // Rows 2 and 3 go to the frame runner, so each fill function uses only rows 0 and 1.
    fill(g_GeometryJob, params, width, height);
    return MP_GeoRunFrame(width, height, src, dst, params, 2, 3, blended, plain, 8);
}

void fillMirror(MP_JobBlock& j, const MP_Params* params, int width, int height)
{
    // Maps the first slider to -1..1 and takes the axis position in pixels from the centre control
    // in row 1.
    j.strength = MP_GeoFraction(params, 0) * 2.0f - 1.0f;
    j.pivot_x = static_cast<float>(width) * MP_GeoFraction(params, 1, 0);
    j.pivot_y = static_cast<float>(height) * MP_GeoFraction(params, 1, 1);
}

} // namespace

void MP_TaskOffsetBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    MP_GeoBlendRows<false>(
        tp, 3, [&](float x, float y, float& xs, float& ys) { offsetMap(j, x, y, xs, ys); },
        [&](float xs, float ys) { return MP_SampleRGB16BilinearWrap(xs, ys, j.width, j.height, j.src); });
}

void MP_TaskOffsetRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3) {
            float xs, ys;
            offsetMap(j, static_cast<float>(x), static_cast<float>(y), xs, ys);
            int r, g, b;
            MP_SampleRGB16BilinearWrapInt(xs, ys, j.width, j.height, j.src, &r, &g, &b);
            d[0] = static_cast<std::uint16_t>(r);
            d[1] = static_cast<std::uint16_t>(g);
            d[2] = static_cast<std::uint16_t>(b);
        }
    }
}

// false mirrors across a vertical axis at pivot_x; true mirrors across a horizontal axis at
// pivot_y.
void MP_TaskHorMirrorBlendRow(TaskFuncParams tp) { mirrorRows<false>(tp, true); }
void MP_TaskHorMirrorRow(TaskFuncParams tp) { mirrorRows<false>(tp, false); }
void MP_TaskVerMirrorBlendRow(TaskFuncParams tp) { mirrorRows<true>(tp, true); }
void MP_TaskVerMirrorRow(TaskFuncParams tp) { mirrorRows<true>(tp, false); }

void MP_TaskAddFrameBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    MP_GeoBlendRows(
        tp, 3, [&](float x, float y, float& xs, float& ys) { addFrameMap(j, x, y, xs, ys); },
        [&](float xs, float ys) { return MP_SampleRGB16Bilinear(xs, ys, j.width, j.height, j.src); });
}

void MP_TaskAddFrameRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float fw = static_cast<float>(j.width), fh = static_cast<float>(j.height);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        float xs, ys;
        // The source row depends only on y, so one test per row can blacken a whole row that falls
        // outside.
        addFrameMap(j, 0.0f, static_cast<float>(y), xs, ys);
        if (!(ys >= 0.0f && ys < fh)) {
            std::fill(d, d + 3 * w, std::uint16_t{0});
            continue;
        }
        for (int x = 0; x < j.width; ++x, d += 3) {
            addFrameMap(j, static_cast<float>(x), static_cast<float>(y), xs, ys);
            // Columns whose source falls outside the frame are written black.
            if (xs >= 0.0f && xs < fw) {
                int r, g, b;
                MP_SampleRGB16BilinearInt(xs, ys, j.width, j.height, j.src, &r, &g, &b);
                d[0] = static_cast<std::uint16_t>(r);
                d[1] = static_cast<std::uint16_t>(g);
                d[2] = static_cast<std::uint16_t>(b);
            } else {
                d[0] = d[1] = d[2] = 0;
            }
        }
    }
}

int MP_calcPixelOffset(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runSimple(width, height, src, dst, params, MP_TaskOffsetBlendRow, MP_TaskOffsetRow,
                     [](MP_JobBlock& j, const MP_Params* p, int, int) {
                         // Both sliders are reversed and centred to -0.5..0.5.
                         j.amount_x = (1.0f - MP_GeoFraction(p, 0)) - 0.5f;
                         j.amount_y = (1.0f - MP_GeoFraction(p, 1)) - 0.5f;
                     });
}

int MP_calcPixelHorMirror(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return runSimple(width, height, src, dst, params, MP_TaskHorMirrorBlendRow, MP_TaskHorMirrorRow, fillMirror);
}

int MP_calcPixelVerMirror(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return runSimple(width, height, src, dst, params, MP_TaskVerMirrorBlendRow, MP_TaskVerMirrorRow, fillMirror);
}

int MP_calcPixelAddFrame(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    return runSimple(width, height, src, dst, params, MP_TaskAddFrameBlendRow, MP_TaskAddFrameRow,
                     [](MP_JobBlock& j, const MP_Params* p, int w, int h) {
                         // A fraction in 0..1 gives zoom 0.5..1.
                         j.zoom = MP_GeoFraction(p, 0) * 0.5f + 0.5f;
                         j.pivot_x = static_cast<float>(w) * MP_GeoFraction(p, 1, 0);
                         j.pivot_y = static_cast<float>(h) * MP_GeoFraction(p, 1, 1);
                     });
}
