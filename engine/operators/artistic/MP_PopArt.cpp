// Pop-art tiles and psychedelic colours.

#include "engine/operators/artistic/MP_PopArt.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_Posterize.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// The one job record of this file. runHueOperator clears and fills it on each call, and every row
// worker reads it back through tp.job, so only one run at a time can use it.
MP_JobBlock g_job;

// Valid only for tasks made by MP_Operators::MP_JobTask over a MP_JobBlock, as every task of this
// file is.
inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Tile column or row of position v (0..n-1): the number of k in 1..9 with v x N >= k x size.
inline int tileOf(long long v, int N, int size)
{
    // Counting thresholds keeps the result in 0..N-1 for v below size and N up to 10. With N = 3,
    // size = 300 and v = 150, the product 450 passes k = 1 only, giving tile 1. The product is
    // widened to long long so that large images do not overflow.
    int c = 0;
    for (int k = 1; k <= 9; ++k)
        if (v * N >= static_cast<long long>(k) * size)
            ++c;
    return c;
}

// Sample coordinate of a tile: v x N reduced by the size while above it (0 < s <= size).
inline float tileSample(long long v, int N, int size)
{
    // With N = 3, size = 300 and v = 150, s = 450 is reduced to (449 mod 300) + 1 = 150, the same
    // spot in tile 1 as v = 50 in tile 0.
    long long s = v * N;
    if (s > size)
        s = (s - 1) % size + 1;
    return static_cast<float>(s);
}

inline MP_float3 popartColour(const MP_JobBlock& j, const MP_Params* p, int x, int y)
{
    const int N = j.tile_count;
    // Tile index in row-major order, 0..N x N - 1, which sets the hue offset of the whole tile.
    const int T = tileOf(x, N, j.width) + N * tileOf(y, N, j.height);
    // Hue step per tile. Spread 1 and N = 2 give 0.2, so tiles 0..3 get offsets of -144, -72, 0
    // and 72 degrees before hue_shift is added.
    const float v = j.colour_spread * 0.8f / static_cast<float>(N * N);
    const float offset = (static_cast<float>(T) * v - 0.4f) * 360.0f;
    // The reduced coordinates make each tile sample the whole source shrunk, wrapping at the
    // edges.
    const MP_float3 c = MP_SampleRGB16BilinearWrap(tileSample(x, N, j.width), tileSample(y, N, j.height), j.width,
                                                   j.height, j.src);
    const float lum = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    // MP_WorkTable holds the posterize level factors that MP_TaskPosterizeLUT builds in
    // runHueOperator, so the rotated colour is scaled by the factor of its luminance level.
    const float L = MP_WorkTable[MP_TruncToInt(lum * 65535.0f, 0, 65535)];
    const MP_float3 r = MP_RotateHue(c, offset, j.hue_shift, j.sat_shift);
    // Only the upper bound is applied here; plainStore clamps a negative value to 0 when it is
    // stored.
    return MP_float3{std::fmin(1.0f, L * r.r), std::fmin(1.0f, L * r.g), std::fmin(1.0f, L * r.b)};
}

// Luminance sets both the hue turn and the mix. The turn is (Y - 0.5) x spread x 360, so mid grey
// gets only hue_shift. The mix weight k comes from MP_SplineTable, which MP_TaskSplineLUTRow3
// fills before the rows, and blends the rotated colour over the original.
inline MP_float3 psychoColour(const MP_JobBlock& j, const MP_Params* p, const MP_float3& c)
{
    const float Y = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    const MP_float3 r = MP_RotateHue(c, (Y - 0.5f) * j.colour_spread * 360.0f, j.hue_shift, j.sat_shift);
    const float k = MP_SplineTable[MP_TruncToInt(Y * 65535.0f, 0, 65535)];
    return MP_float3{(1.0f - k) * c.r + k * r.r, (1.0f - k) * c.g + k * r.g, (1.0f - k) * c.b + k * r.b};
}

// Turns a unit value into 16 bits, clamped: 0.5 becomes 32767 and any negative value becomes 0.
inline std::uint16_t plainStore(float v) { return static_cast<std::uint16_t>(MP_TruncToInt(v * 65535.0f, 0, 65535)); }

// The two operators read different parameter rows. Pop art spends row 0 on the tile count and row
// 4 on the levels, so its hue, saturation and spread rows start at 1, its layer row is 5 and its
// geometry row is 6. Psychedelic reads rows 0..2 for hue, saturation and spread, row 4 for the
// layer and row 5 for geometry.
int runHueOperator(int width, int height, unsigned short* src, unsigned short* dst, int dstBytes, MP_Params* params,
                   bool popart)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    const int first = popart ? 1 : 0;
    if (popart) {
        // Maps 0..1 to 1..10 tiles. A value of 0.5 gives 5.505, truncated to 5; a value of 1 gives
        // 10.01, so 10 tiles can be reached.
        j.tile_count = static_cast<int>(MP_clamp01(params->p[0][0]) * 9.01f + 1.0f);
        // Level step runs from 0.5 (row 4 at 0) down to 0.005 (row 4 at 1).
        j.level_step = (0.5f - 0.5f * MP_clamp01(params->p[4][0])) * 0.99f + 0.005f;
    }
    // hue_shift lies in -0.5..0.5 turns and sat_shift in -1..1. Spread is 0..10, plus 1 for pop
    // art, so the pop-art step per tile is never zero.
    j.hue_shift = MP_clamp01(params->p[first][0]) - 0.5f;
    j.sat_shift = MP_clamp01(params->p[first + 1][0]) * 2.0f - 1.0f;
    j.colour_spread = MP_clamp01(params->p[first + 2][0]) * 10.0f + (popart ? 1.0f : 0.0f);
    const int layerRow = popart ? 5 : 4, geometryRow = popart ? 6 : 5;
    // Scratch size uses dstBytes per pixel, or 6 when the caller passes no positive value.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              static_cast<std::size_t>(dstBytes > 0 ? dstBytes : 6);
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The table stage runs first because every row worker reads the table it fills.
    MP_MT_RunTableParts(popart ? MP_TaskPosterizeLUT : MP_TaskSplineLUTRow3, &tp, W);
    MP_Geometry::MP_FillJobFrame(j, width, height, src, params, layerRow);
    // The workers write into the scratch block, not into dst.
    j.dst = scratch;
    const bool finish = MP_NeedsLayerBlend(j.blend_type, j.opacity, params);
    // MP_NeedsLayerBlend chooses between the plain workers and the blend workers, which go through
    // MP_Artistic::MP_FinishRows.
    MP_TaskFunc fn = popart ? (finish ? MP_TaskPopartBlendRow : MP_TaskPopartRow)
                            : (finish ? MP_TaskPsychoBlendRow : MP_TaskPsychoRow);
    tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{8, 0};
    MP_MT_RunRowPasses(fn, &tp, height, W, MP_ReportEveryNthGroup, &progress);
    // A stopped pass leaves rows of the scratch block unwritten.
    if (!MP_UI_GetAbort())
        std::memcpy(dst, scratch, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
    // Success is returned after an abort as well; dst then keeps its earlier content.
    return MP_SUCCESS;
}

} // namespace

float MP_WrapDegrees(float h)
{
    // fmod leaves a value in (-360, 360). Adding 360 to a tiny negative such as -1e-6 rounds up to
    // exactly 360, which the last test brings back to 0. In other cases -30 becomes 330 and 725
    // becomes 5.
    h = std::fmod(h, 360.0f);
    if (h < 0.0f)
        h += 360.0f;
    if (h >= 360.0f)
        h -= 360.0f;
    return h;
}

MP_float3 MP_RotateHue(const MP_float3& c, float offsetDegrees, float hueShift, float satShift)
{
    float V = std::fmax(c.r, std::fmax(c.g, c.b));
    const float m = std::fmin(c.r, std::fmin(c.g, c.b));
    // V and m are the largest and smallest channels, and their difference d is the chroma.
    float d = V - m;
    // A grey or NaN chroma becomes 0.001 so that the hue divisions stay finite. For grey the
    // numerators are 0, so the hue comes out 0.
    if (!(d > 0.0f))
        d = 0.001f;
    float H = 0.0f, S = 0.0f;
    // Black skips the hue. S stays 0 and V is 0, so p, q and t are all 0 and black comes back.
    if (V != 0.0f) {
        float h;
        if (c.r == V)
            h = (c.g - c.b) / d;
        else if (c.g == V)
            h = (c.b - c.r) / d + 2.0f;
        else
            h = (c.r - c.g) / d + 4.0f;
        H = 60.0f * h;
        if (H < 0.0f)
            H += 360.0f;
        S = d / V;
        V = MP_clamp(V, 0.0f, 1.0f);
    } else {
        V = 0.0f;
    }
    // Saturation keeps a floor of 0.001 after satShift, so p stays below V for any lit colour.
    S = MP_clamp(S + satShift, 0.001f, 1.0f);
    H = MP_WrapDegrees(H + offsetDegrees + hueShift * 360.0f);
    // Finds the sector 0..5 of the hue wheel and the fraction f within it. H = 200 gives sector 3
    // and f = 0.333, returning {p, q, V}, a blue-dominant colour. A NaN hue matches no sector, and
    // c is returned.
    const float sf = std::floor(H / 60.0f);
    const float f = H / 60.0f - sf;
    const float p = (1.0f - S) * V, q = (1.0f - f * S) * V, t = (1.0f - (1.0f - f) * S) * V;
    if (sf == 0.0f)
        return {V, t, p};
    if (sf == 1.0f)
        return {q, V, p};
    if (sf == 2.0f)
        return {p, V, t};
    if (sf == 3.0f)
        return {p, q, V};
    if (sf == 4.0f)
        return {t, p, V};
    if (sf == 5.0f)
        return {V, p, q};
    return c;
}

void MP_TaskPopartRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    // The output depends only on position; src is read through the wrap sampler inside
    // popartColour.
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3) {
            const MP_float3 e = popartColour(j, tp.params, x, y);
            d[0] = plainStore(e.r);
            d[1] = plainStore(e.g);
            d[2] = plainStore(e.b);
        }
    }
}

void MP_TaskPopartBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // Uses geometry row 6, the pop-art geometry row. The lambda ignores the source colour and
    // recomputes the tile colour from x and y.
    MP_Artistic::MP_FinishRows(tp, 6, [&](int x, int y, std::size_t, const MP_float3&) {
        return popartColour(j, tp.params, x, y);
    });
}

void MP_TaskPsychoRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        // Each pixel is read and written at the same sample index, independent of its neighbours,
        // so bands can run in any order.
        for (std::size_t i = 0; i < 3 * w; i += 3) {
            const MP_float3 e = psychoColour(j, tp.params, MP_Geometry::MP_GeoPixel(s + i));
            d[i] = plainStore(e.r);
            d[i + 1] = plainStore(e.g);
            d[i + 2] = plainStore(e.b);
        }
    }
}

void MP_TaskPsychoBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // Uses geometry row 5, the psychedelic geometry row, and takes the finish's source colour as
    // input.
    MP_Artistic::MP_FinishRows(tp, 5, [&](int, int, std::size_t, const MP_float3& S) {
        return psychoColour(j, tp.params, S);
    });
}

int MP_calcPixelPopart(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytes,
                       MP_Params* params)
{
    // The unnamed int is not used; both operators share runHueOperator.
    return runHueOperator(width, height, src, dst, dstBytes, params, true);
}

int MP_calcPixelPsycho(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytes,
                       MP_Params* params)
{
    return runHueOperator(width, height, src, dst, dstBytes, params, false);
}
