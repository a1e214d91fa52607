// Luminance-selective erosion and dilation (pixels pulled toward the weighted mean of their
// darker, or brighter, 3 x 3 neighbours, pass after pass) and Doppler, the average of a window
// weighted by how far each neighbour's luminance lies from the pixel's own.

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

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_SharpenOps;

namespace {

// Erosion, dilation and Doppler all fill this one block through a reference and the row workers
// read it through tp.job, so their runs must not overlap.
MP_JobBlock g_ErodeJob = {};
// The erosion's 3 x 3 weights in the middle of the shared grid layout.
float g_ErodeGrid[kGridSide * kGridSide];

// The product is formed in size_t, so y x w cannot overflow int on large pictures.
inline std::size_t at(int x, int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x; }

// A luminance as a table index: luminance weights summing above 1 would pass the table's end.
inline int lumIndex(float v) { return MP_TruncToInt(v, 0, 65535); }

// Each pixel sums its window neighbours whose plane luminance is strictly below its own (erode) or
// strictly above it (dilate), weighted by the grid. The spline value at the pixel's luminance sets
// how far it moves toward their mean, and j.strength then mixes that against the original. For v =
// 40000, mean 20000, t = 0.5: strength 1 gives 30000 and strength 0.5 gives 35000.
template <bool Dilate>
void erodeRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    // In panorama mode the horizontal window always spans -r..r and MP_WindowColumn maps the
    // columns. Otherwise the window is cut at the picture's left and right edges. Rows are always
    // cut at top and bottom.
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const int r = j.radius, w = j.width;
    const float e = j.strength;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int y0 = MP_max(y - r, 0), y1 = MP_min(y + r, j.height - 1);
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* c = j.src + 3 * at(x, y, w);
            const float L = static_cast<float>(c[1]) * p->lumg + static_cast<float>(c[0]) * p->lumr +
                            static_cast<float>(c[2]) * p->lumb;
            const int a = lumIndex(L);
            const int dx0 = wrap ? -r : MP_max(x - r, 0) - x, dx1 = wrap ? r : MP_min(x + r, w - 1) - x;
            float ws = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                // weight_grid points at the grid's centre, so gw[dx] reaches back for negative dx,
                // and the row stride is kGridSide.
                const float* gw = j.weight_grid + (yy - y) * kGridSide;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const int xx = MP_WindowColumn(x + dx, w, wrap);
                    const int q = j.lum_plane[at(xx, yy, w)];
                    if (Dilate ? q > a : q < a) {
                        // The grid weights carry a 1/65535 factor. Because it scales ws and the
                        // sums alike, it cancels in the means.
                        const float g = gw[dx];
                        const std::uint16_t* n = j.src + 3 * at(xx, yy, w);
                        ws += g;
                        sr += g * static_cast<float>(n[0]);
                        sg += g * static_cast<float>(n[1]);
                        sb += g * static_cast<float>(n[2]);
                    }
                }
            }
            std::uint16_t* d = j.dst + 3 * at(x, y, w);
            if (ws > 0.0f) {
                // A pixel's step toward the mean depends on its own luminance through
                // MP_SplineTable, which the driver fills before the passes.
                const float t = MP_SplineTable[a];
                const float m[3] = {sr / ws, sg / ws, sb / ws};
                for (int k = 0; k < 3; ++k) {
                    const float v = static_cast<float>(c[k]);
                    d[k] = MP_ClampU16(((1.0f - t) * v + t * m[k]) * e + (1.0f - e) * v);
                }
            } else {
                // When no neighbour qualifies, the pixel is copied unchanged. This happens for a
                // pixel that is already the darkest (erode) or brightest (dilate) in its window,
                // or one whose window is flat.
                d[0] = c[0];
                d[1] = c[1];
                d[2] = c[2];
            }
        }
    }
}

// Both images and the record present, a positive size.
bool usable(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* params)
{
    return MP_Geometry::MP_GeoValidCall(width, height, src, dst, params);
}

// The first slider times 10 gives P, and N + 1 passes run. Pass k has strength P - k, held to
// 0..1. For P = 2.5 the strengths are 1, 1, 0.5. For P = 3.0 they are 1, 1, 1, 0, and the
// strength-0 pass copies. Returns 0 on bad arguments or abort, and -1 when memory fails.
int runErodeDilate(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                   MP_TaskFunc pass)
{
    if (!usable(width, height, src, dst, params))
        return 0;
    const float P = MP_clamp01(params->p[0][0]) * 10.0f;
    const int N = static_cast<int>(P);
    const float s = MP_clamp01(params->p[1][0]);
    // Weights are exp(-(1.96 s + 1) / 2 x d²) / 65535, so the second slider narrows the 3 x 3
    // falloff. At s = 0 the side and corner weights are 0.61 and 0.37; at s = 1 they are 0.23 and
    // 0.05.
    float* centre = g_ErodeGrid + kGridReach * kGridSide + kGridReach;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            centre[dy * kGridSide + dx] =
                std::exp(-((s * 0.98f * 2.0f + 1.0f) * 0.5f * static_cast<float>(dx * dx + dy * dy))) *
                (1.0f / 65535.0f);

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The allocations are chained: each is tried only when the one before succeeded. The scratch
    // comes from MP_GetBuffer and is never passed to MP_Free here, unlike plane and work.
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2u));
    auto* scratch = plane ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u)) : nullptr;
    auto* work = scratch ? static_cast<std::uint16_t*>(MP_Alloc(pixels * 6u)) : nullptr;
    if (!work) {
        MP_Free(plane);
        return -1;
    }
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_JobBlock& j = g_ErodeJob;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // Fills MP_SplineTable before any pass reads it.
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, MP_UI_GetThreadCount());
    // Passes alternate between the buffers. Each reads work and writes scratch, then scratch is
    // copied back into work, except after the last pass. The final result therefore stays in
    // scratch.
    std::memcpy(work, src, pixels * 6u);
    j.width = width;
    j.height = height;
    j.radius = 1;
    j.weight_grid = centre;
    j.lum_plane = plane;
    for (int k = 0; k <= N; ++k) {
        // The plane is rebuilt from the current work image, so each pass compares neighbours as
        // the previous pass left them.
        MP_MT_CalcLuminancePlane(width, height, work, plane, params);
        const float rest = P - static_cast<float>(k);
        j.strength = rest > 1.0f ? 1.0f : MP_clamp01(rest);
        j.src = work;
        j.dst = scratch;
        tp = MP_Operators::MP_JobTask(&j, params);
        MP_MT_RunRowPassesOfGroup(pass, &tp, height, MP_UI_GetThreadCount(), 16, nullptr, nullptr);
        if (k < N)
            std::memcpy(work, scratch, pixels * 6u);
        // Reports (k + 1) / N capped at 1. For N = 4 that is 0.25, 0.5, 0.75, 1, 1, because there
        // are N + 1 passes.
        MP_ReportStepFraction(N == 0 ? 1.0f : MP_fmin(1.0f, static_cast<float>(k + 1) / static_cast<float>(N)));
    }
    MP_Free(plane);
    MP_Free(work);
    // Stopped passes leave rows of the shared block uncomputed: keep the destination then.
    if (MP_UI_GetAbort())
        return 0;
    const float opacity = MP_GetLayerOpacity(params->p[3][1]);
    // Without a finish the result goes to dst as it is. With one, the geometry blend reads the
    // original from src and the result from aux.
    if (!MP_Geometry::MP_GeoNeedsFinish(params, 3)) {
        std::memcpy(dst, scratch, pixels * 6u);
        return 0;
    }
    j.blend_type = MP_GetLayerType(params->p[3][0]);
    j.opacity = MP_clamp01(opacity);
    j.src = src;
    j.aux = scratch;
    j.dst = dst;
    tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(MP_TaskErodeDilateBlendRow, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    return 0;
}

// Doppler: one band's weight grid for offsets -R..R, then the window average.
template <bool Blend>
void dopplerRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    // R is held to kGridReach because the worker's grid on the stack reaches no further. sigma is
    // still computed from the driver's unclamped radius.
    const int R = MP_clampInt(j.radius, 0, kGridReach), w = j.width;
    float grid[kGridSide * kGridSide];
    float* centre = grid + kGridReach * kGridSide + kGridReach;
    const float inv = 1.0f / (j.sigma * j.sigma);
    const float c = j.gauss_share;
    // Each weight is c x exp(-d² / sigma²) + (1 - c), scaled by 1/65535. c = 0 gives a flat box
    // and c = 1 a pure Gaussian.
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx)
            centre[dy * kGridSide + dx] =
                (std::exp(-static_cast<float>(dx * dx + dy * dy) * inv) * c + (1.0f - c)) * (1.0f / 65535.0f);
    // Area opacity is computed only in the blended worker, and only when the record asks for
    // geometry.
    const bool area = Blend && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int y0 = MP_max(y - R, 0), y1 = MP_min(y + R, j.height - 1);
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* s = j.src + 3 * at(x, y, w);
            std::uint16_t* d = j.dst + 3 * at(x, y, w);
            const MP_float3 S = MP_Geometry::MP_GeoPixel(s);
            float t = 1.0f;
            if (area) {
                t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 4, p);
                // Zero, negative or NaN opacity stores the source pixel unchanged and skips the
                // window.
                if (!(t > 0.0f)) {
                    MP_Geometry::MP_GeoStore(d, S);
                    continue;
                }
            }
            const int J = lumIndex((S.g * p->lumg + S.r * p->lumr + S.b * p->lumb) * 65535.0f);
            const int dx0 = wrap ? -R : MP_max(x - R, 0) - x, dx1 = wrap ? R : MP_min(x + R, w - 1) - x;
            float ws = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                const float* gw = centre + (yy - y) * kGridSide;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const int xx = MP_WindowColumn(x + dx, w, wrap);
                    const int q = j.lum_plane[at(xx, yy, w)];
                    // A neighbour weighs its grid value times its luminance distance from the
                    // pixel, so equal-luminance neighbours, including any that match exactly, add
                    // nothing. The average leans toward the neighbours that differ most.
                    if (q != J) {
                        const float g = static_cast<float>(std::abs(q - J)) * gw[dx];
                        const std::uint16_t* n = j.src + 3 * at(xx, yy, w);
                        ws += g;
                        sr += g * static_cast<float>(n[0]);
                        sg += g * static_cast<float>(n[1]);
                        sb += g * static_cast<float>(n[2]);
                    }
                }
            }
            MP_float3 A = S;
            if (ws > 0.0f) {
                // The extra 1/65535 turns the weighted mean of 16-bit values into 0..1, the scale
                // of S. When every neighbour matches, A stays S.
                const float k = (1.0f / 65535.0f) / ws;
                A = MP_float3{sr * k, sg * k, sb * k};
            }
            const float tc = MP_SplineTable[J];
            const MP_float3 E{(1.0f - tc) * S.r + tc * A.r, (1.0f - tc) * S.g + tc * A.g, (1.0f - tc) * S.b + tc * A.b};
            MP_Geometry::MP_GeoStore(d, Blend ? MP_Geometry::MP_GeoFinish(S, E, j.blend_type, j.opacity, t) : E);
        }
    }
}

} // namespace

void MP_TaskErodeRow(TaskFuncParams tp) { erodeRows<false>(tp); }
void MP_TaskDilateRow(TaskFuncParams tp) { erodeRows<true>(tp); }
// The finish is the geometry file's final blend: S from src, R from aux, area row 4.
void MP_TaskErodeDilateBlendRow(TaskFuncParams tp) { MP_TaskGeometryBlendRow(tp); }
void MP_TaskDopplerRow(TaskFuncParams tp) { dopplerRows<false>(tp); }
void MP_TaskDopplerBlendRow(TaskFuncParams tp) { dopplerRows<true>(tp); }

int MP_calcPixelErode(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runErodeDilate(width, height, src, dst, params, MP_TaskErodeRow);
}

int MP_calcPixelDilate(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runErodeDilate(width, height, src, dst, params, MP_TaskDilateRow);
}

int MP_calcPixelDoppler(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!usable(width, height, src, dst, params))
        return 0;
    const float q = MP_clamp01(params->p[0][0]), sharp = MP_clamp01(params->p[1][0]);
    // The radius runs 1..10: q = 0 gives int(1.01) = 1, and q = 1 gives int(10.01) = 10.
    const int r = static_cast<int>(q * 9.0f + 1.01f);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2u));
    auto* scratch = plane ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u)) : nullptr;
    if (!scratch) {
        MP_Free(plane);
        return -1;
    }
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);
    MP_JobBlock& j = g_ErodeJob;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, MP_UI_GetThreadCount());
    const bool finish = MP_Geometry::MP_GeoNeedsFinish(params, 3);
    j.width = width;
    j.height = height;
    j.radius = r;
    // For r = 4, sigma is 2 at sharpness 0 and 4 at sharpness 1, and c = sharp^0.75.
    j.gauss_share = std::pow(sharp, 0.75f);
    j.sigma = (sharp * 0.5f + 0.5f) * static_cast<float>(r);
    j.blend_type = MP_GetLayerType(params->p[3][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[3][1]));
    j.src = src;
    j.dst = scratch;
    j.lum_plane = plane;
    tp = MP_Operators::MP_JobTask(&j, params);
    // Progress is reported every 4 row groups for radii above 4 and every 8 otherwise.
    MP_GroupProgress progress{r > 4 ? 4 : 8, 0};
    // Both workers write into scratch. dst receives the picture only after every row is done, so
    // an abort leaves dst as it was.
    MP_MT_RunRowPassesOfGroup(finish ? MP_TaskDopplerBlendRow : MP_TaskDopplerRow, &tp, height, MP_UI_GetThreadCount(),
                              16, MP_ReportEveryNthGroup, &progress);
    MP_Free(plane);
    if (MP_UI_GetAbort())
        return 0;
    std::memcpy(dst, scratch, pixels * 6u);
    return 0;
}
