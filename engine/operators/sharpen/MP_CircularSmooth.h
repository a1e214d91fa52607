#pragma once
// What the circular-kernel smoothing, glare and local-contrast workers share: the walk of the
// circular-kernel frame seen from the operators' job block, its test-free interior form, the
// three row zones of the plain workers, and the selection and store steps of the blended ones.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "engine/operators/sharpen/MP_ImageSmooth.h"

#include <cstddef>
#include <cstdint>

namespace MP_CircularSmooth {

using MP_DenoiseCircular::kHalf;
using MP_DenoiseCircular::kQ;

// The frame's walk settings for one task: the weight table holds columns out to
// max(r, lx_max) (at most 500), and no half-width is read past that.
inline MP_DenoiseCircular::MP_JobBlock walkOf(const MP_Operators::MP_JobBlock& j, const MP_Params* p)
{
    MP_DenoiseCircular::MP_JobBlock w{};
    w.width = j.width;
    w.height = j.height;
    w.radius = MP_clampInt(j.radius, 1, kHalf);
    w.step = MP_max(1, j.loop_step);
    w.reach = MP_clampInt(MP_max(w.radius, p->lx_max), 0, kHalf);
    w.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    return w;
}

// The walk of a pixel whose every column offset -reach..reach stays inside the row: the same
// taps as the frame's walk, without column tests (panorama or not).
template <class Add>
inline void interiorWalk(const MP_DenoiseCircular::MP_JobBlock& j, const MP_Params* p, int x, int y, Add&& add)
{
    const int r = j.radius, step = j.step, h = j.height;
    const std::size_t sw = static_cast<std::size_t>(j.width);
    int ky = -r;
    if (y - r < 0)
        ky = j.panorama ? -y : MP_DenoiseCircular::firstOnGrid(-r, -y, step);
    const int kyEnd = MP_min(r, h - 1 - y);
    bool any = false;
    for (; ky <= kyEnd; ky += step) {
        const int hw = MP_clampInt(p->lx[kHalf + ky], 0, j.reach);
        std::size_t at = static_cast<std::size_t>(y + ky) * sw + static_cast<std::size_t>(x - hw);
        const float* wrow = MP_DenoiseCircular::weightRow(ky);
        for (int kx = -hw; kx <= hw; kx += step, at += static_cast<std::size_t>(step)) {
            add(wrow[kx], at);
            any = true;
        }
    }
    if (!any)
        add(MP_DenoiseCircular::weightRow(0)[0], static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x));
}

// The walk around (x, y): the interior form when the pixel lies in the interior zone.
template <class Add>
inline void walkAt(const MP_DenoiseCircular::MP_JobBlock& j, const MP_Params* p, int x, int y, bool interior,
                   Add&& add)
{
    if (interior)
        interiorWalk(j, p, x, y, add);
    else
        MP_DenoiseCircular::walk(j, p, x, y, add);
}

// Runs pixel(x, y, index, interior) over the task's rows, each row in three zones: the left
// border [0, min(L, w)), the interior [L, m) with m = max(L, w - L - 1), the right border [m, w),
// L being the widest half-width the walk reads.
template <class Pixel>
inline void zonedRows(const TaskFuncParams& tp, const MP_DenoiseCircular::MP_JobBlock& wj, Pixel&& pixel)
{
    const int w = wj.width, L = wj.reach;
    const int left = MP_min(L, w), m = MP_max(L, w - L - 1);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < left; ++x)
            pixel(x, y, row + x, false);
        for (int x = L; x < m; ++x)
            pixel(x, y, row + x, true);
        for (int x = MP_max(left, m); x < w; ++x)
            pixel(x, y, row + x, false);
    }
}

// Every pixel of the task's rows with the full sampling rules (the blended workers).
template <class Pixel>
inline void plainRowsOf(const TaskFuncParams& tp, int w, Pixel&& pixel)
{
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x)
            pixel(x, y, row + x, false);
    }
}

// The selection opacity of pixel (x, y) from the geometry sets of `row`; 1 without them.
inline float selectionOf(const MP_Params* p, int x, int y, int w, int h, int row)
{
    return p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, w, h, row, p) : 1.0f;
}

// Every pixel of a blended worker's rows: outside the selection of geometry `row` the source is
// stored through the conversion; inside, result(x, y, at, c) on the source colour c in 0..1 (at is
// the pixel's index) goes through the blend tail.
template <class Result>
inline void blendedRows(const TaskFuncParams& tp, const MP_Operators::MP_JobBlock& j, int row, Result&& result)
{
    const MP_Params* p = tp.params;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const std::uint16_t* s = j.src + 3 * at;
            std::uint16_t* d = j.dst + 3 * at;
            const float t = selectionOf(p, x, y, j.width, j.height, row);
            if (!(t > 0.0f)) {
                MP_DenoiseCircular::storeSource(s, d);
                continue;
            }
            const MP_float3 S{s[0] * MP_DenoiseCircular::kQ, s[1] * MP_DenoiseCircular::kQ, s[2] * MP_DenoiseCircular::kQ};
            MP_DenoiseCircular::blendedTail(S, result(x, y, at, S), t, j.blend_type, j.opacity, d);
        }
}

// Range-weight table pointer of a centre luminance: entry [Ln] is MP_RangeWeightTable at
// 65536 + Ln - Lc.
inline const float* rangeFor(int lc)
{
    return MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO - MP_clampInt(lc, 0, 65535);
}

// Radius and step of the circular-kernel operators (radius held to 1..500, step at least 1).
MP_DenoiseCircular::MP_KernelSize kernelOf(const MP_Params* p);

// Fills the job block's radius, loop step and radial scale from the record.
void setKernel(MP_Operators::MP_JobBlock& j, const MP_Params* p);

// A row value that is not a number taken as `fallback`.
inline float finiteOr(float v, float fallback) { return v == v && v - v == 0.0f ? v : fallback; }

// MP_RangeWeightTable at i and -1 - i for [first, end): 1 / (i / 65535 + e).
void fillRangeWeights(int first, int end, float e);
// MP_SplineTable over [first, end) from the six points of `row`.
void fillCurve(int first, int end, const MP_Params* p, int row);

// Progress of the main passes: offset + range x rows / height after every group.
void reportRows(void*, int endRow, int height);

} // namespace MP_CircularSmooth
