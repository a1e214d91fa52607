/*
 * Holds the row workers and shared helpers of the composite operators. Each task reads one job
 * block through tp.job and handles rows tp.y0 up to tp.y1 of interleaved RGB16 buffers (src, aux,
 * dst) or single Grey16 planes. A composite driver fills g_CompositeJob, then runs its
 * sub-operators with RunStep on a copied record whose rows it sets with ClearRow, NormalLayer and
 * SetCurveY. It calls FinishOwnLayer or BlendOwnLayer last. Channel histograms are counted in
 * eight row bands and summed afterwards; luminance sampling runs on one thread.
 */
#include "engine/operators/texture/MP_CompositeWorkers.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using Job = MP_Operators::MP_JobBlock;

const Job& jobOf(const TaskFuncParams& tp) { return *static_cast<const Job*>(tp.job); }

constexpr float kScale = 1.0f / 65535.0f;

// Pixel index of the row start, in size_t so large images don't overflow int; RGB callers multiply
// by 3.
std::size_t rowStartOf(int width, int y) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(y); }
std::size_t rowStart(const Job& j, int y) { return rowStartOf(j.width, y); }

} // namespace

void MP_TaskOpacityMixInt(TaskFuncParams tp)
{
    const Job& j = jobOf(tp);
    // Opacity as a 14-bit fraction. Example: opacity 0.25 gives f = 4096 and f2 = 12288, so aux
    // 40000 and src 20000 give 409,600,000 >> 14 = 25000.
    const std::int32_t f = static_cast<std::int32_t>(j.opacity * 16384.0f);
    const std::int32_t f2 = 16384 - f;
    // Three samples per pixel; each row is treated as a flat array.
    const std::size_t n = 3 * static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t at = 3 * rowStart(j, y);
        const std::uint16_t* s = j.src + at;
        const std::uint16_t* p = j.aux + at;
        std::uint16_t* d = j.dst + at;
        for (std::size_t i = 0; i < n; ++i)
            d[i] = static_cast<std::uint16_t>((p[i] * f + s[i] * f2) >> 14);
    }
}

void MP_TaskChannelHistogram(TaskFuncParams tp)
{
    const Job& j = jobOf(tp);
    // Each band has its own 65,536-int histogram, so concurrent tasks never share counters. The
    // block must hold tp.bands of them.
    std::int32_t* hist = j.histogram_block + static_cast<std::size_t>(tp.band) * 65536;
    std::memset(hist, 0, 65536 * sizeof(std::int32_t));
    const std::size_t n = 3 * static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * rowStart(j, y);
        // All three channels count into the same histogram.
        for (std::size_t i = 0; i < n; ++i)
            ++hist[s[i]];
    }
}

void MP_MT_CountChannelHistograms(MP_Operators::MP_JobBlock* job, MP_Params* params)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(job, params);
    // Always eight bands, whatever the thread count.
    tp.bands = 8;
    int start = 0;
    for (int i = 0; i < 8; ++i) {
        // Example: height 100 gives band ends 12, 25, 37 .. 100. min keeps float rounding from
        // passing the height, and max keeps y1 >= y0.
        const int end = std::min(static_cast<int>(static_cast<float>(i + 1) * 0.125f * static_cast<float>(job->height)),
                                 job->height);
        tp.band = i;
        tp.y0 = start;
        tp.y1 = std::max(start, end);
        MP_MT_StartTask(MP_TaskChannelHistogram, &tp);
        start = tp.y1;
    }
    // Every band must be finished before the sums read them.
    MP_MT_WaitForTasks();
    std::int32_t* sum = job->histogram_block;
    // Totals land in band 0, which then holds 3 x W x H counts in all.
    for (int i = 1; i < 8; ++i) {
        const std::int32_t* h = job->histogram_block + static_cast<std::size_t>(i) * 65536;
        for (int v = 0; v < 65536; ++v)
            sum[v] += h[v];
    }
}

namespace {

// h, s, v back to RGB; sectors outside 0..5 keep (r, g, b) as they came.
inline void hsvToRgb(float h, float s, float v, float& r, float& g, float& b)
{
    if (s == 0.0f) {
        r = g = b = v;
        return;
    }
    // Degrees to sector: h = 90 gives k = 1.5, sector 1, f = 0.5.
    const float k = h * 0.016666666f;
    const float fi = std::floor(k);
    const float f = k - fi;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - s * f) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    switch (static_cast<int>(fi)) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    case 5: r = v; g = p; b = q; break;
    default: break;
    }
}

} // namespace

// Per pixel: RGB to HSV, value raised to exponent e, saturation reduced by m, then back to RGB.
void MP_TaskPastellTone(TaskFuncParams tp)
{
    const Job& j = jobOf(tp);
    const float a = j.pastell_strength;
    // a = 0 gives e = 1 and m = 0, leaving value and saturation as they were. a = 1 gives e = 0.1
    // and m = 0.95, so saturation becomes 0.2875 x sat.
    const float e = 1.0f - 0.9f * a;
    const float m = 0.95f * a;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * rowStart(j, y);
        std::uint16_t* d = j.dst + 3 * rowStart(j, y);
        for (std::size_t x = 0; x < w; ++x, s += 3, d += 3) {
            const float R = s[0] * kScale, G = s[1] * kScale, B = s[2] * kScale;
            const float mx = std::fmax(R, std::fmax(G, B));
            const float mn = std::fmin(R, std::fmin(G, B));
            float delta = mx - mn;
            // Grey pixels (and NaN) get a small delta, so the hue divisions below never divide by
            // zero.
            if (!(delta > 0.0f))
                delta = 0.001f;
            float h = 0.0f, sat = 0.0f;
            // Black keeps hue 0 and saturation 0.
            if (mx != 0.0f) {
                sat = delta / mx;
                if (R == mx)
                    h = (G - B) / delta;
                else if (G == mx)
                    h = (B - R) / delta + 2.0f;
                else
                    h = (R - G) / delta + 4.0f;
                h *= 60.0f;
                if (h < 0.0f)
                    h += 360.0f;
            }
            float v = powf(mx, e);
            // Value is clamped to 0..1; p, q and t never exceed v, so the products below stay
            // within 0..65535.
            v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
            sat = sat * 0.25f * m + (1.0f - m) * sat;
            if (sat > 1.0f)
                sat = 1.0f;
            // The floor at 0.001 means hsvToRgb never takes its s == 0 branch here.
            if (sat < 0.001f)
                sat = 0.001f;
            if (h < 0.0f)
                h += 360.0f;
            if (h >= 360.0f)
                h -= 360.0f;
            float r = R, g = G, b = B;
            hsvToRgb(h, sat, v, r, g, b);
            d[0] = static_cast<std::uint16_t>(static_cast<int>(r * 65535.0f));
            d[1] = static_cast<std::uint16_t>(static_cast<int>(g * 65535.0f));
            d[2] = static_cast<std::uint16_t>(static_cast<int>(b * 65535.0f));
        }
    }
}

// For each pixel, takes the mean absolute difference between its R+G+B sum and those of its 7 x 7
// neighbourhood, clipped at the image edges. Only src is read, so the row bands don't depend on
// each other.
void MP_TaskFlattenLuminancePlanes(TaskFuncParams tp)
{
    const Job& j = jobOf(tp);
    const int w = j.width;
    const int h = j.height;
    const std::uint16_t* src = j.src;
    auto sum3 = [src](std::size_t at) {
        const std::uint16_t* p = src + 3 * at;
        return static_cast<std::int32_t>(p[0]) + p[1] + p[2];
    };
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int ya = std::max(0, y - 3), yb = std::min(h - 1, y + 3);
        for (int x = 0; x < w; ++x) {
            const int xa = std::max(0, x - 3), xb = std::min(w - 1, x + 3);
            const std::size_t at = rowStart(j, y) + static_cast<std::size_t>(x);
            const std::int32_t c = sum3(at);
            std::int32_t sum = 0;
            for (int yy = ya; yy <= yb; ++yy) {
                const std::uint16_t* p = src + 3 * (rowStart(j, yy) + static_cast<std::size_t>(xa));
                for (int xx = xa; xx <= xb; ++xx, p += 3)
                    sum += std::abs(static_cast<std::int32_t>(p[0]) + p[1] + p[2] - c);
            }
            // Counts only the in-image neighbours: 16 at a corner, 49 inside.
            const std::int32_t n = (yb - ya + 1) * (xb - xa + 1);
            const float d = static_cast<float>((sum / 3) / n) * kScale;
            // Differences below 0.025 count as flat. u reaches 1 at t = 0.25, so the weight (1 -
            // u) is 65535 for flat areas and 0 for textured ones. Example: d = 0.05 gives t of
            // about 0.0256, u of about 0.32, weight of about 44,500.
            const float t = std::clamp((d - 0.025f) / 0.975f, 0.0f, 1.0f);
            const float u = std::clamp(2.0f * std::sqrt(t), 0.0f, 1.0f);
            j.dst[at] = static_cast<std::uint16_t>(static_cast<int>((1.0f - u) * 65535.0f));
            // Grey is the mean of the three channels.
            j.grey16_plane[at] = static_cast<std::uint16_t>(c / 3);
        }
    }
}

// Mixes in two stages. Band weight wt (a 14-bit fraction) moves each channel from src towards the
// power-curved processed value; flatness m then moves that result back towards src where m is
// small.
void MP_TaskFlattenLuminanceMix(TaskFuncParams tp)
{
    const Job& j = jobOf(tp);
    const float x = j.flatten_exponent;
    const std::int32_t* band = MP_SharedChannelTables[0];
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = rowStart(j, y);
        for (std::size_t i = 0; i < w; ++i) {
            const std::size_t at = row + i;
            const std::int32_t wt = band[j.grey16_plane[at]];
            // Maps the 0..65535 flatness to 0..16383.
            const std::int32_t m = j.aux[at] >> 2;
            const std::uint16_t* s = j.src + 3 * at;
            std::uint16_t* p = j.dst + 3 * at;
            for (int c = 0; c < 3; ++c) {
                // p[c] is read before it is overwritten, so the in-place mix uses the processed
                // value.
                const std::int32_t P = static_cast<std::int32_t>(powf(p[c] * kScale, x) * 65535.0f);
                const std::int32_t inner = ((16384 - wt) * s[c] + wt * P) >> 14;
                p[c] = static_cast<std::uint16_t>((m * inner + (16384 - m) * s[c]) >> 14);
            }
        }
    }
}

namespace MP_Composite {

// One shared job block, so only one composite may use it at a time.
MP_Operators::MP_JobBlock g_CompositeJob{};

void ClearRow(MP_Params& rec, int row) { std::memset(rec.p[row], 0, sizeof rec.p[row]); }

void ClearAllRows(MP_Params& rec) { std::memset(rec.p, 0, sizeof rec.p); }

void NormalLayer(MP_Params& rec, int row)
{
    rec.p[row][0] = 0.0f;
    rec.p[row][1] = 100.0f;
}

// Row layout is x0, y0, x1, y1 .. x5, y5: twelve interleaved values.
void SetCurve(MP_Params& rec, int row, const float x[6], const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        rec.p[row][2 * i] = x[i];
        rec.p[row][2 * i + 1] = y[i];
    }
}

void SetCurveY(MP_Params& rec, int row, const float y[6])
{
    static constexpr float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    SetCurve(rec, row, kX, y);
}

// 6 bytes per pixel (three 16-bit channels), multiplied in size_t.
std::uint16_t* AllocImage(int width, int height)
{
    return static_cast<std::uint16_t*>(
        MP_AllocImageMemory(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u));
}

void CopyImage(std::uint16_t* dst, const std::uint16_t* src, int width, int height)
{
    // Identical pointers skip the copy.
    if (dst != src)
        std::memcpy(dst, src, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
}

bool NeedsOwnBlend(const MP_Params* params, int layerRow, int geometryRow)
{
    // Blend mode comes from the layer row's first value, opacity from its second (held to 0..1).
    const int mode = MP_GetLayerType(params->p[layerRow][0]);
    const float opacity = MP_clamp01(MP_GetLayerOpacity(params->p[layerRow][1]));
    return mode > 0 || opacity < 1.0f || MP_CalcGeometryNeeded(params, geometryRow) != 0;
}

void BlendOwnLayer(MP_TaskFunc blend, int width, int height, const std::uint16_t* src, const std::uint16_t* result,
                   std::uint16_t* dst, MP_Params* params, int layerRow, int geometryRow)
{
    // Geometry sets are prepared after the last sub-operator, so theirs don't replace the
    // caller's.
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    Job& j = g_CompositeJob;
    j.width = width;
    j.height = height;
    j.params = params;
    MP_Artistic::MP_SetLayerRow(j, params, layerRow);
    j.src = src;
    j.aux = result;
    j.dst = dst;
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(blend, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
}

void FinishOwnLayer(MP_TaskFunc blend, bool needed, int width, int height, const std::uint16_t* src,
                    const std::uint16_t* result, std::uint16_t* dst, MP_Params* params, int layerRow, int geometryRow)
{
    if (needed) {
        BlendOwnLayer(blend, width, height, src, result, dst, params, layerRow, geometryRow);
        return;
    }
    // Geometry sets are prepared even when no blend follows, then the result is copied.
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    CopyImage(dst, result, width, height);
}

int RunStep(const char* key, int width, int height, std::uint16_t* in, std::uint16_t* out, MP_Params* rec)
{
    return MP_RunChainedOperator(key, width, height, in, out, 6, 6, rec);
}

void ReportFraction(float fraction)
{
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * fraction);
}

std::int64_t CountLuminanceSamples(int width, int height, const std::uint16_t* src, const MP_Params* params,
                                   std::int32_t* bins)
{
    // Every bin is cleared first.
    std::memset(bins, 0, 16384 * sizeof(std::int32_t));
    const auto weight = [](float lum) {
        // Example: a weight of 0.299 gives 4898.
        return static_cast<std::uint32_t>(MP_TruncToInt(16383.0f * lum, 0, 16383));
    };
    const std::uint32_t wr = weight(params->lumr), wg = weight(params->lumg), wb = weight(params->lumb);
    std::int64_t n = 0;
    // Samples every third column of every third row: a 9 x 9 image gives 9 samples.
    for (int y = 0; y < height; y += 3) {
        const std::uint16_t* row = src + 3 * rowStartOf(width, y);
        for (int x = 0; x < width; x += 3) {
            const std::uint16_t* q = row + 3 * static_cast<std::size_t>(x);
            // Weights summing above 1 would reach past the table.
            const std::uint32_t bin = (wr * q[0] + wg * q[1] + wb * q[2]) >> 16;
            ++bins[bin > 16383u ? 16383u : bin];
            ++n;
        }
    }
    return n;
}

} // namespace MP_Composite
