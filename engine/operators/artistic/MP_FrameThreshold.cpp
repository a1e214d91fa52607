// Frame, local black-and-white threshold and hue-keeping solarisation.

#include "engine/operators/artistic/MP_FrameThreshold.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>

using MP_Operators::MP_JobBlock;

namespace {

// Shared by this file's drivers; each resets it to defaults before filling it, so no field of an
// earlier run carries over.
MP_JobBlock g_job;

// 65535 × kQ is just under 1.
constexpr float kQ = 65537.0f / 4294967296.0f;
constexpr int kMaxRadius = 500;  // the record's half-widths reach offsets -500..500

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// 0.5 stores 32767; values outside 0..1 clip to 0 or 65535.
inline std::uint16_t plainStore(float v) { return static_cast<std::uint16_t>(MP_TruncToInt(v * 65535.0f, 0, 65535)); }

void runRows(MP_TaskFunc fn, MP_JobBlock& j, MP_Params* params, int height, int every)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{every, 0};
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &progress);
}

// ---- frame ----

struct BorderRow {
    // dy is the row's distance inside the frame edge; py is dy raised to the corner exponent.
    float dy, py;
};

inline BorderRow borderRow(const MP_JobBlock& j, int y)
{
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    const float m = std::fmin(w, h);
    // Distance to the nearer top or bottom edge as a fraction of the height, less the border width
    // scaled by w / min(w, h): in a 100 × 100 picture with border_width 0.1, row 5 gives 0.06 -
    // 0.1 = -0.04 (frame) and row 50 gives 0.49 - 0.1 = 0.39.
    const float dy = 0.5f - std::fabs((h - 1.0f - static_cast<float>(y)) / h - 0.5f) - w * j.border_width / m;
    // py is read only after borderMix has found dy within 0..1.
    return {dy, std::pow(dy, j.corner_exponent)};
}

// The frame share of pixel x on a row: -1 for the frame colour, else L (1 = the source alone).
inline float borderMix(const MP_JobBlock& j, const BorderRow& r, int x)
{
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    const float m = std::fmin(w, h);
    const float dx = 0.5f - std::fabs((w - 1.0f - static_cast<float>(x)) / w - 0.5f) - h * j.border_width / m;
    // A distance outside 0..1 on either axis, or NaN, gives the frame colour.
    if (!(r.dy >= 0.0f && r.dy <= 1.0f && dx >= 0.0f && dx <= 1.0f))
        return -1.0f;
    // The driver sets corner_exponent = 0.1 + 0.25 × p, so p = 0 gives a hard-edged frame with the
    // inside left as the source.
    if (!(j.corner_exponent > 0.1f))
        return 1.0f;
    float I = MP_clamp01(r.py + MP_WorkTable[MP_TruncToInt(dx * 65535.0f, 0, 65535)]);
    I *= I;
    I *= I;
    I *= I;
    return I;
}

// ---- local black and white ----

// The quantile decision of pixel (x, y): 0 (black) or 1 (white). hist holds 256 counters.
float blackWhiteOf(const MP_JobBlock& j, const MP_Params* p, int x, int y, float lum, int* hist, bool panorama)
{
    const int M = j.radius, d = j.loop_step, w = j.width, h = j.height;
    for (int i = 0; i < 256; ++i)
        hist[i] = 0;
    int n = 0;
    // Window rows start on the grid -M + k × d, so every pixel samples the same offsets: M = 10, d
    // = 3 and y = 4 give first = -4, the top row.
    int first = -M;
    if (y - M < 0) {
        // Panorama starts at the top row itself, off the grid; rows are never wrapped.
        if (panorama)
            first = -y;
        else
            first = -M + ((y - M) * -1 + d - 1) / d * d;
    }
    const int last = MP_min(M, h - 1 - y);
    for (int dy = first; dy <= last; dy += d) {
        const std::uint16_t* row = j.lum_plane + static_cast<std::size_t>(y + dy) * w;
        const int A = MP_clampInt(p->lx[kMaxRadius + dy], 0, kMaxRadius);
        if (panorama) {
            for (int dx = -A; dx <= A; dx += d) {
                int c = (x + dx) % w;
                if (c < 0)
                    c += w;
                // lum_plane holds the luminance index shifted right by 8, so each value is a bin
                // in 0..255.
                ++hist[row[c] & 255];
                ++n;
            }
        } else {
            int start = -A;
            if (x - A < 0)
                start = -A + ((A - x) + d - 1) / d * d;
            const int end = MP_min(A, w - 1 - x);
            for (int dx = start; dx <= end; dx += d) {
                ++hist[row[x + dx] & 255];
                ++n;
            }
        }
    }
    // k is the first bin whose running count exceeds n × white_quantile: quantile 0.5 with n = 9
    // gives target 4 and so the bin of the 5th value. With no samples k stays 256, and the pixel
    // turns black unless its luminance is at least 1.
    const int target = static_cast<int>(static_cast<float>(n) * j.white_quantile);
    int k = 256, sum = 0;
    for (int i = 0; i < 256; ++i) {
        sum += hist[i];
        if (sum > target) {
            k = i;
            break;
        }
    }
    // A luminance below the local threshold k / 256 gives black, any other white.
    return static_cast<float>(k) / 256.0f > lum ? 0.0f : 1.0f;
}

inline MP_float3 blackWhiteEffect(const MP_JobBlock& j, const MP_Params* p, int x, int y, const MP_float3& S,
                                  int* hist, bool panorama)
{
    const float lum = S.g * p->lumg + S.r * p->lumr + S.b * p->lumb;
    const float I = blackWhiteOf(j, p, x, y, lum, hist, panorama);
    // t from the spline table sets how far the pixel moves towards black or white; t = 0 keeps the
    // source.
    const float t = MP_SplineTable[MP_TruncToInt(lum * 65535.0f, 0, 65535)];
    return MP_float3{(1.0f - t) * S.r + t * I, (1.0f - t) * S.g + t * I, (1.0f - t) * S.b + t * I};
}

// ---- solarisation ----

inline MP_float3 solarize(const MP_float3& S, const MP_Params* p, float a)
{
    const float lum = S.g * p->lumg + S.r * p->lumr + S.b * p->lumb;
    // lum × a folded into a triangle wave: a = 3 and lum = 0.5 give 1.5, folded to 0.5.
    float t = std::fmod(lum * a, 2.0f);
    // Black, negative luminance and exact multiples of 2 return the pixel unchanged.
    if (!(t > 0.0f && lum > 0.0f))
        return S;
    if (t > 1.0f)
        t = 2.0f - t;
    const float n = 1.0f / std::sqrt(S.g * S.g + S.r * S.r + S.b * S.b + 0.001f);
    const float mx = std::fmax(S.r * n, std::fmax(S.g * n, S.b * n));
    // k scales every channel alike, keeping the hue, so that the largest channel becomes t: (0.5,
    // 0.25, 0) with t = 0.5 stays (0.5, 0.25, 0).
    const float k = n * t / mx;
    return MP_float3{S.r * k, S.g * k, S.b * k};
}

} // namespace

void MP_TaskBorderPowLUT(TaskFuncParams tp)
{
    // The same power table as MP_TaskPowExponentLUT, but with the frame's corner exponent.
    const float q = jobOf(tp).corner_exponent;
    for (int i = MP_clampInt(tp.y0, 0, 65536); i < MP_clampInt(tp.y1, 0, 65536); ++i)
        MP_WorkTable[i] = std::pow(static_cast<float>(i) * kQ, q);
}

void MP_TaskBorderRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const float colour[3] = {j.line_r, j.line_g, j.line_b};
    std::uint16_t frame[3];
    // The frame colour is converted once per task, not per pixel.
    for (int c = 0; c < 3; ++c)
        frame[c] = plainStore(colour[c]);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const BorderRow r = borderRow(j, y);
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x) {
            const float L = borderMix(j, r, x);
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = 3 * static_cast<std::size_t>(x) + c;
                // L < 0 gives the frame colour, 0 ≤ L < 1 a mix with L as the source share, and L
                // ≥ 1 a copy of the source.
                if (L < 0.0f)
                    d[i] = frame[c];
                else if (L < 1.0f)
                    d[i] = static_cast<std::uint16_t>(
                        MP_TruncToInt(L * static_cast<float>(s[i]) + (1.0f - L) * colour[c] * 65535.0f, 0, 65535));
                else
                    d[i] = s[i];
            }
        }
    }
}

void MP_TaskBorderBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    int rowOf = -1;
    BorderRow r{};
    MP_Artistic::MP_FinishRows(tp, 4, [&](int x, int y, std::size_t, const MP_float3& S) {
        // Pixels arrive row by row, so the row values are recomputed only when y changes; pixels
        // skipped outside the selection do not disturb this, since the cache keys on y.
        if (y != rowOf) {
            r = borderRow(j, y);
            rowOf = y;
        }
        const float L = borderMix(j, r, x);
        if (L < 0.0f)
            return MP_float3{j.line_r, j.line_g, j.line_b};
        return MP_float3{L * S.r + (1.0f - L) * j.line_r, L * S.g + (1.0f - L) * j.line_g,
                         L * S.b + (1.0f - L) * j.line_b};
    });
}

void MP_TaskBlackWhitePlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Lum14 lw = MP_Lum14Of(tp.params);
    // The job block holds lum_plane as const; this pass is the one that fills it.
    std::uint16_t* plane = const_cast<std::uint16_t*>(j.lum_plane);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = plane + w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x)
            d[x] = static_cast<std::uint16_t>(MP_Lum14Index(lw, s + 3 * x) >> 8);
    }
}

void MP_TaskBlackWhiteRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // One histogram per task, cleared inside blackWhiteOf for each pixel.
    int hist[256];
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x) {
            const MP_float3 e = blackWhiteEffect(j, tp.params, x, y, MP_Geometry::MP_GeoPixel(s + 3 * x), hist, panorama);
            d[3 * x] = plainStore(e.r);
            d[3 * x + 1] = plainStore(e.g);
            d[3 * x + 2] = plainStore(e.b);
        }
    }
}

void MP_TaskBlackWhiteBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    int hist[256];
    MP_Artistic::MP_FinishRows(tp, 4, [&](int x, int y, std::size_t, const MP_float3& S) {
        return blackWhiteEffect(j, tp.params, x, y, S, hist, panorama);
    });
}

void MP_TaskColorSolarizeRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < 3 * w; i += 3) {
            const MP_float3 e = solarize(MP_Geometry::MP_GeoPixel(s + i), tp.params, j.solarize_scale);
            d[i] = plainStore(e.r);
            d[i + 1] = plainStore(e.g);
            d[i + 2] = plainStore(e.b);
        }
    }
}

void MP_TaskColorSolarizeBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    MP_Artistic::MP_FinishRows(tp, 2, [&](int, int, std::size_t, const MP_float3& S) {
        return solarize(S, tp.params, j.solarize_scale);
    });
}

int MP_calcPixelBorder(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    // corner_exponent spans 0.1..0.35 and border_width 0.001..0.321 for p in 0..1.
    j.corner_exponent = MP_clamp01(params->p[0][0]) * 0.25f + 0.1f;
    j.border_width = MP_clamp01(params->p[1][0]) * 0.32f + 0.001f;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The table reads only corner_exponent, so it can run before the rest of the block is filled;
    // borderMix reads it in every row.
    MP_MT_RunTableParts(MP_TaskBorderPowLUT, &tp, MP_UI_GetThreadCount());
    j.line_r = MP_clamp01(params->p[2][2]);
    j.line_g = MP_clamp01(params->p[2][3]);
    j.line_b = MP_clamp01(params->p[2][4]);
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.dst = dst;
    // Layer row 3 is set after the geometry preparation, as MP_SetLayerRow requires, and picks the
    // blended or plain worker.
    runRows(MP_Artistic::MP_SetLayerRow(j, params, 3) ? MP_TaskBorderBlendRow : MP_TaskBorderRow, j, params, height, 8);
    return MP_SUCCESS;
}

int MP_calcPixelBlackWhite(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    // p = 0.05 with both factors at 1 gives M = 25.
    int M = static_cast<int>(MP_clamp01(params->p[0][0]) * 500.0f * params->previewscalingfactor *
                             params->unit_kernel_multiplier);
    M = MP_clampInt(M, 0, kMaxRadius);
    const int d = MP_max(1, MP_calcLoopstep(params->loopstep, M, params));
    // M is rounded down to a multiple of the loop step, at least 1: M = 23 with d = 4 gives 20.
    M = MP_max(1, M - M % d);
    // 4 bytes per pixel, of which the 16-bit plane uses 2.
    auto* plane = reinterpret_cast<std::uint16_t*>(
        MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.lum_plane = plane;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    const int W = MP_UI_GetThreadCount();
    // The plane must be complete before any row runs, since each window reads rows of other bands;
    // the call waits for all bands.
    MP_MT_RunWorkerBands(MP_TaskBlackWhitePlane, &tp, height, W);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, W);
    j.radius = M;
    j.loop_step = d;
    j.white_quantile = MP_clamp01(params->p[1][0]);
    j.dst = dst;
    runRows(MP_Artistic::MP_SetLayerRow(j, params, 3) ? MP_TaskBlackWhiteBlendRow : MP_TaskBlackWhiteRow, j, params, height, 4);
    return MP_SUCCESS;
}

int MP_calcPixelColorSolarize(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    float a = params->p[0][0];
    if (!(a >= 0.0f))
        a = 0.0f;
    // A negative or NaN parameter becomes 0, giving scale 0.999: lum × 0.999 then stays below 1,
    // so t is just under lum and never folds.
    j.solarize_scale = a * 5.0f + 0.999f;
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.dst = dst;
    // Layer row 1 decides the worker; the blended one uses geometry row 2, the row prepared above.
    runRows(MP_Artistic::MP_SetLayerRow(j, params, 1) ? MP_TaskColorSolarizeBlendRow : MP_TaskColorSolarizeRow, j, params, height, 8);
    return MP_SUCCESS;
}
