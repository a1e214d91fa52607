// Sharpen: each pixel's luminance stretched within the range of its 3 x 3 neighbourhood, the
// channels scaled by the gain, a curve over luminance deciding how much applies. SubSharpen is
// the chain's reduced form without curve and layer row. Both write the destination directly:
// a worker reads of the source only the pixel it writes, the neighbourhood comes from the plane.

#include "engine/operators/sharpen/MP_Sharpen.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cstddef>
#include <cstdint>

namespace MP_SharpenOps {

// Maps a fraction of the current step onto the overall progress: with offset 0.2 and range 0.5, a
// fraction of 0.5 reports 0.45.
void MP_ReportStepFraction(float fraction)
{
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * fraction);
}

} // namespace MP_SharpenOps

using MP_Operators::MP_JobBlock;
using namespace MP_SharpenOps;

namespace {

// One job block shared by Sharpen and SubSharpen. Each driver fills it before starting the row
// passes, and the workers only read it.
MP_JobBlock g_SharpenJob = {};

// Row-major index, computed in size_t so that y x w cannot overflow int on large pictures. Callers
// multiply it by 3 to step over RGB16 rows.
inline std::size_t at(int x, int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x; }

// Smallest and largest plane value of the 3 x 3 block around (x, y): rows clamped, columns
// wrapped in panorama mode and clamped otherwise (a clamped cell repeats one already inside).
inline void minMax3x3(const std::uint16_t* plane, int x, int y, int w, int h, bool wrap, int& mn, int& mx)
{
    // For x = 0 and w = 100, xl is 99 when wrapping and 0 when clamped. A clamped 0 only repeats
    // the centre column, so it leaves min and max unchanged.
    const int xl = MP_WindowColumn(x - 1, w, wrap), xr = MP_WindowColumn(x + 1, w, wrap);
    // Extreme start values, so that the first cell read replaces both of them.
    mn = 65535;
    mx = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        // For y = 0 the row above clamps to row 0, so the top row is read twice.
        const std::uint16_t* row = plane + at(0, MP_clampInt(y + dy, 0, h - 1), w);
        const int a = row[xl], b = row[x], c = row[xr];
        mn = MP_min(mn, MP_min(a, MP_min(b, c)));
        mx = MP_max(mx, MP_max(a, MP_max(b, c)));
    }
}

// Sharpen's effect colour of one pixel (before the finish).
inline MP_float3 sharpenPixel(const MP_JobBlock& j, const MP_float3& S, int x, int y, bool wrap)
{
    const std::uint16_t* plane = j.lum_plane;
    // The pixel's own luminance. It is also the index into MP_SplineTable further down.
    const int L = plane[at(x, y, j.width)];
    int mn, mx;
    minMax3x3(plane, x, y, j.width, j.height, wrap, mn, mx);
    MP_float3 E = S;
    // In a flat neighbourhood (mx == mn), E stays S, so the curve mix below returns S unchanged.
    if (mx > mn) {
        const float s = j.amount;
        // Local contrast weight. It rises linearly with the range and reaches 1 once the range
        // reaches 65535 / 20, about 3277: a range of 1638 gives q of about 0.5.
        const float q = MP_fmin(1.0f, static_cast<float>(mx - mn) * 20.0f / 65535.0f);
        const int lo = mn >> 1, hi = mx >> 1;
        float ratio = 0.0f;
        // Skipped for L = 0, which would make the denominator 0; ratio then stays 0 and the gain
        // becomes 1 - s x q. Worked example: L = 40000, mn = 30000, mx = 50000 gives lo = 15000,
        // hi = 25000, numerator 25000 and denominator 42768 x 0.61036, so ratio is about 0.958.
        if (L != 0)
            ratio = static_cast<float>(L - lo) /
                    (static_cast<float>(hi - lo + 32768) * (static_cast<float>(L) * (65537.0f / 4294967296.0f)));
        // With s = 0 or q = 0 the gain is 1. Continuing the example with s = 1 and q = 1, g is
        // about 0.958.
        const float g = 1.0f - s + s * (1.0f - q + q * ratio);
        E = MP_float3{g * S.r, g * S.g, g * S.b};
    }
    // Curve weight from the row-1 spline table, which the driver fills before the rows run. c = 0
    // returns the source and c = 1 the full effect.
    const float c = MP_SplineTable[L];
    return MP_float3{c * E.r + (1.0f - c) * S.r, c * E.g + (1.0f - c) * S.g, c * E.b + (1.0f - c) * S.b};
}

template <bool Blend>
void sharpenRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    // Geometry opacity is consulted only in the blended form and only when the record asks for it.
    const bool area = Blend && params->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * at(0, y, j.width);
        std::uint16_t* d = j.dst + 3 * at(0, y, j.width);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const MP_float3 S = MP_Geometry::MP_GeoPixel(s);
            float t = 1.0f;
            if (area) {
                t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 3, params);
                // Written as !(t > 0) so that a NaN opacity also keeps the source. Such pixels
                // skip the neighbourhood work entirely.
                if (!(t > 0.0f)) {
                    MP_Geometry::MP_GeoStore(d, S);
                    continue;
                }
            }
            const MP_float3 E = sharpenPixel(j, S, x, y, wrap);
            // The plain form stores the effect directly. The blended form lets MP_GeoFinish mix
            // source and effect by blend type, layer opacity and geometry opacity.
            MP_Geometry::MP_GeoStore(d, Blend ? MP_Geometry::MP_GeoFinish(S, E, j.blend_type, j.opacity, t) : E);
        }
    }
}

template <bool Area>
void subSharpenRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const float s = j.strength;
    // Neighbour weight in steps of 1/16384: 0.25 gives K = 4096 and 1 gives 16384.
    const int K = static_cast<int>(j.neighbour_weight * 16384.0f);
    // Scales the weighted sums back down. Y = mn = 65535 gives 16384 x 65535 x f = 0.5, so lo
    // stays in 0..0.5 and hi in 0.5..1.
    const float f = 1.0f / (32768.0f * 65535.0f);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* src = j.src + 3 * at(0, y, j.width);
        std::uint16_t* d = j.dst + 3 * at(0, y, j.width);
        for (int x = 0; x < j.width; ++x, src += 3, d += 3) {
            const std::uint16_t S[3] = {src[0], src[1], src[2]};
            float t = 1.0f;
            if (Area) {
                t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 2, params);
                if (!(t > 0.0f)) {
                    d[0] = S[0];
                    d[1] = S[1];
                    d[2] = S[2];
                    continue;
                }
            }
            const int Y = j.lum_plane[at(x, y, j.width)];
            int mn, mx;
            minMax3x3(j.lum_plane, x, y, j.width, j.height, wrap, mn, mx);
            // Both sums stay below 16384 x 65535, inside 32 bits.
            const float lo = static_cast<float>((16384 - K) * Y + K * mn) * f;
            // Because mx >= mn, the +0.5 keeps hi - lo at 0.5 or more, so the division below never
            // has a zero range.
            const float hi = static_cast<float>((16384 - K) * Y + K * mx) * f + 0.5f;
            const float c0 = static_cast<float>(Y) * (65537.0f / 4294967296.0f);
            // Worked example with K = 0 and Y = 32768: lo is about 0.25, hi about 0.75 and c0
            // about 0.5, so the ratio is about 0.998 and g about 1. The 0.001 keeps the
            // denominator non-zero when Y is 0.
            const float g = 1.0f - s + s * (c0 - lo) / ((hi - lo) * (c0 + 0.001f));
            for (int c = 0; c < 3; ++c) {
                // Only the top end is capped here; MP_ClampU16 handles the bottom.
                float v = MP_fmin(65535.0f, static_cast<float>(S[c]) * g);
                // Partial geometry opacity mixes linearly with the source channel.
                if (Area && t < 1.0f)
                    v = (1.0f - t) * static_cast<float>(S[c]) + t * v;
                d[c] = MP_ClampU16(v);
            }
        }
    }
}

} // namespace

// Thin wrappers that expose each template instance as a task function.
void MP_TaskSharpenRow(TaskFuncParams tp) { sharpenRows<false>(tp); }
void MP_TaskSharpenBlendRow(TaskFuncParams tp) { sharpenRows<true>(tp); }
void MP_TaskSubSharpenRow(TaskFuncParams tp) { subSharpenRows<false>(tp); }
void MP_TaskSubSharpenBlendRow(TaskFuncParams tp) { subSharpenRows<true>(tp); }

// Returns 0 without processing when MP_GeoValidCall rejects the call, and -1 when the
// luminance-plane buffer (w x h 16-bit values) is unavailable. The geometry sets, the plane and
// the spline table are all ready before any row worker runs.
int MP_calcPixelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!MP_Geometry::MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    auto* plane = reinterpret_cast<std::uint16_t*>(
        MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2u));
    if (!plane)
        return -1;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);
    const int workers = MP_UI_GetThreadCount();
    MP_JobBlock& j = g_SharpenJob;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow1, &tp, MP_min(16, workers));
    // The finish variant is chosen once for all rows; in it, geometry opacity applies only if the
    // record needs geometry.
    const bool finish = MP_Geometry::MP_GeoNeedsFinish(params, 2);
    j.width = width;
    j.height = height;
    j.amount = MP_clamp01(params->p[0][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[2][1]));
    j.blend_type = MP_GetLayerType(params->p[2][0]);
    j.src = src;
    j.dst = dst;
    j.lum_plane = plane;
    tp = MP_Operators::MP_JobTask(&j, params);
    // Reports progress every eighth group of rows during the pass.
    MP_GroupProgress progress{8, 0};
    MP_MT_RunRowPasses(finish ? MP_TaskSharpenBlendRow : MP_TaskSharpenRow, &tp, height, workers,
                       MP_ReportEveryNthGroup, &progress);
    return 0;
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!MP_Geometry::MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    // SubSharpen takes geometry opacity from row 2, has no spline table and no layer finish, and
    // blends only when geometry is needed.
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    auto* plane = reinterpret_cast<std::uint16_t*>(
        MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2u));
    if (!plane)
        return -1;
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);
    MP_JobBlock& j = g_SharpenJob;
    j.width = width;
    j.height = height;
    // The tone-mapping rows can exceed 1: beyond it the gain turns negative.
    j.strength = MP_clamp01(params->p[0][0]);
    // Held to 0..1 so that K stays in 0..16384 and 16384 - K never goes negative.
    j.neighbour_weight = MP_clamp01(params->p[1][0]);
    j.src = src;
    j.dst = dst;
    j.lum_plane = plane;
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{8, 0};
    MP_MT_RunRowPasses(params->geometry_needed != 0 ? MP_TaskSubSharpenBlendRow : MP_TaskSubSharpenRow, &tp, height,
                       MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &progress);
    return 0;
}
