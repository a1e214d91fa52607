/*
 * Computes a multi-scale Retinex image with colour restoration and mixes it into the source.
 * runRetinex first fills the row-5 weight table. calcRetinex then builds a float plane for each
 * channel, or one luminance plane, and blurs it with separable recursive Gaussians, one scale
 * after another. After each scale it adds the log of the blurred plane into an interleaved
 * accumulator, and finally turns that sum into the restored, normalised 16-bit Retinex image.
 * Every parallel step reads the one global job g_rtx, so its fields must be set before each
 * runStep or row pass and left alone while tasks run.
 */
#include "engine/operators/tonemapping/MP_Retinex.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversToneMapping.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// State shared by every Retinex task, which gets only a pointer to g_rtx and a band index. P1 and
// P2 are width x height float planes, acc holds three floats per pixel, and src, retinex and dst
// are interleaved RGB16.
struct RetinexJob {
    int width;
    int height;
    int bands;
    const std::uint16_t* src;
    std::uint16_t* retinex;
    std::uint16_t* dst;
    float* P1;
    float* P2;
    float* acc;
    double* lines;          // per band: the buffer of a block of lines
    std::size_t bandBuffer; // values per band
    MP_RecursiveGaussCoefficients coef;
    bool columns;           // the blur pass filters columns of P2 into P1, else rows of P1 into P2
    int channel;            // source channel of the plane and accumulator slot
    int scales;
    float lo, span;
    float lumr, lumg, lumb;
    float strength;         // a of the weight curve
    int layerType;
    float opacity;
};
RetinexJob g_rtx;

std::int64_t pixelCount(const RetinexJob& j)
{
    return static_cast<std::int64_t>(j.width) * static_cast<std::int64_t>(j.height);
}

void bandOf(const TaskFuncParams& tp, std::int64_t T, std::int64_t* first, std::int64_t* end)
{
    MP_RetinexBand(T, tp.bands, tp.band, first, end);
}

// One step of the core: n bands of T items, then wait.
void runStep(MP_TaskFunc fn, std::int64_t T)
{
    // Tasks work out their own range from band and bands through MP_RetinexBand. The same split is
    // computed here only to skip empty bands: T = 2 over 4 bands gives [0,0), [0,1), [1,1), [1,2),
    // so only two tasks start.
    TaskFuncParams tp{};
    tp.job = &g_rtx;
    tp.bands = g_rtx.bands;
    for (int j = 0; j < g_rtx.bands; ++j) {
        std::int64_t first, end;
        MP_RetinexBand(T, g_rtx.bands, j, &first, &end);
        if (first >= end)
            continue;
        tp.band = j;
        MP_MT_StartTask(fn, &tp);
    }
    MP_MT_WaitForTasks();
}

// A third-order forward pass into w, then a backward pass into y. The edges are padded with the
// first input and the last forward value, so a flat line of value x gives w = x and y = x. The at
// callback maps a sample index to an offset, so one body serves both contiguous and strided lines.
template <class At>
inline void gaussLine(const float* in, float* out, At at, double* wbuf, double* ybuf, int n,
                      const MP_RecursiveGaussCoefficients& c)
{
    if (n <= 0)
        return;
    // w[-3..-1] live in wbuf[0..2], which is why wbuf needs n + 3 values; y[n..n+2] likewise need
    // ybuf to hold n + 3.
    double* w = wbuf + 3;
    w[-1] = w[-2] = w[-3] = in[0];
    for (int i = 0; i < n; ++i)
        w[i] = c.B * in[at(i)] + (c.b1 * w[i - 1] + c.b2 * w[i - 2] + c.b3 * w[i - 3]) * c.invB0;
    double* y = ybuf;
    y[n] = y[n + 1] = y[n + 2] = w[n - 1];
    for (int i = n - 1; i >= 0; --i)
        y[i] = c.B * w[i] + (c.b1 * y[i + 1] + c.b2 * y[i + 2] + c.b3 * y[i + 3]) * c.invB0;
    for (int i = 0; i < n; ++i)
        out[at(i)] = static_cast<float>(y[i]);
}

void progress(int step, float offset, float range, float fraction)
{
    MP_ReportProgress(step, offset + fraction * range);
}

} // namespace

MP_RecursiveGaussCoefficients MP_CalcRecursiveGaussCoefficients(float sigma)
{
    const double sd = sigma;
    double q;
    // q follows sigma over three ranges. For example, sigma 10 gives q = 9.8711 - 0.9633 = 8.9078,
    // and anything below 0.5 uses a fixed q.
    if (sd >= 2.5)
        q = 0.98711 * sd - 0.96330;
    else if (sd >= 0.5)
        q = 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sd);
    else
        q = 0.1147705;
    const double q2 = q * q, q3 = q2 * q;
    MP_RecursiveGaussCoefficients c;
    c.b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    c.b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
    c.b2 = -(1.4281 * q2 + 1.26661 * q3);
    c.b3 = 0.422205 * q3;
    // This B makes B + (b1 + b2 + b3) / b0 equal 1, so each recursion passes a constant signal
    // through at unit gain.
    c.B = 1.0 - (c.b1 + c.b2 + c.b3) / c.b0;
    c.invB0 = 1.0 / c.b0;
    return c;
}

void MP_CalcRetinexScales(int n, int L, float* sigma)
{
    // top is at least 1, so n = 1 gives the single sigma 2. With n = 3 and L = 100, t is 0, 0.5
    // and 1, and sigma is 2, 14.5 and 52.
    const float top = static_cast<float>(MP_max(1, n - 1));
    for (int k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / top;
        sigma[k] = (static_cast<float>(L) * 0.5f) * (t * t) + 2.0f;
    }
}

int MP_RetinexLargestScale(int width, int height)
{
    // A 4000 x 3000 image gives 200; a 300-pixel side gives 15, raised to 20; a 6000-pixel side
    // gives 300, cut to 250.
    return MP_clampInt(static_cast<int>(static_cast<float>(MP_max(width, height)) / 20.0f), 20, 250);
}

// 0 gives 1 scale, 0.3 gives (int)2.2 = 2, and 1 gives 5.
int MP_RetinexScaleCount(float p0) { return MP_clampInt(static_cast<int>(MP_clamp01(p0) * 4.0f + 1.0f), 1, 5); }

void MP_RecursiveGaussLine(const float* in, float* out, double* wbuf, double* ybuf, int n,
                           const MP_RecursiveGaussCoefficients& c)
{
    gaussLine(in, out, [](int i) { return static_cast<std::ptrdiff_t>(i); }, wbuf, ybuf, n, c);
}

void MP_RecursiveGaussLineStrided(const float* in, float* out, std::ptrdiff_t stride, double* wbuf, double* ybuf, int n,
                                  const MP_RecursiveGaussCoefficients& c)
{
    gaussLine(in, out, [stride](int i) { return static_cast<std::ptrdiff_t>(i) * stride; }, wbuf, ybuf, n, c);
}

std::size_t MP_RetinexBlockBufferSize(int n)
{
    // n samples plus three padding values at each end, for each of the 8 lines of a block. A
    // non-positive n still reserves the 6 padding rows.
    return (static_cast<std::size_t>(n > 0 ? n : 0) + 6) * MP_RETINEX_LINE_BLOCK;
}

void MP_RecursiveGaussLines(const float* in, float* out, int lines, int n, std::ptrdiff_t lineStride,
                            std::ptrdiff_t sampleStride, double* buf, const MP_RecursiveGaussCoefficients& c)
{
    if (n <= 0)
        return;
    constexpr int K = MP_RETINEX_LINE_BLOCK;
    // buf row r (r = 0..n+5) holds sample r - 3 of each line of the block: three start values
    // before the line and three after it, as in the line buffers. Independent lines side by
    // side keep the recursion's latency hidden.
    for (int first = 0; first < lines; first += K) {
        // The last block may be partial: 20 lines run as blocks of 8, 8 and 4.
        const int m = MP_min(K, lines - first);
        const float* src = in + first * lineStride;
        float* dst = out + first * lineStride;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < m; ++k)
                buf[r * K + k] = src[k * lineStride];
        for (int i = 0; i < n; ++i) {
            const float* x = src + i * sampleStride;
            double* o = buf + static_cast<std::size_t>(i + 3) * K;
            for (int k = 0; k < m; ++k)
                o[k] = c.B * x[k * lineStride] + (c.b1 * o[k - K] + c.b2 * o[k - 2 * K] + c.b3 * o[k - 3 * K]) * c.invB0;
        }
        // The last forward value of each line, copied into rows n+3..n+5, starts the backward
        // pass, as y[n..n+2] = w[n-1] does in gaussLine.
        const double* last = buf + static_cast<std::size_t>(n + 2) * K;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < m; ++k)
                buf[static_cast<std::size_t>(n + 3 + r) * K + k] = last[k];
        // Backward in place: each forward value is read once, just before its output replaces it.
        for (int i = n - 1; i >= 0; --i) {
            double* o = buf + static_cast<std::size_t>(i + 3) * K;
            float* y = dst + i * sampleStride;
            for (int k = 0; k < m; ++k) {
                o[k] = c.B * o[k] + (c.b1 * o[k + K] + c.b2 * o[k + 2 * K] + c.b3 * o[k + 3 * K]) * c.invB0;
                y[k * lineStride] = static_cast<float>(o[k]);
            }
        }
    }
}

// Band boundaries come from T x j / n in 64-bit integers. T = 10 over n = 3 gives [0,3), [3,6),
// [6,10), and n below 1 is treated as one band.
void MP_RetinexBand(std::int64_t T, int n, int j, std::int64_t* first, std::int64_t* end)
{
    if (n < 1)
        n = 1;
    *first = T * j / n;
    *end = j + 1 >= n ? T : T * (j + 1) / n;
    if (*end > T)
        *end = T;
}

// Fills the blend weight for indices [y0, y1) from the row-5 curve, scaled by the strength set in
// g_rtx before this task runs. The blends index the table 0..65535 by mean intensity.
void MP_TaskRetinexWeightLUT(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    MP_ToneMap::fillSplineRow5(MP_SplineTable, first, end, tp.params);
    for (int i = first; i < end; ++i)
        MP_SplineTable[i] *= j.strength;
}

void MP_TaskRetinexChannelPlane(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    std::int64_t first, end;
    bandOf(tp, pixelCount(j), &first, &end);
    const std::uint16_t* s = j.src + j.channel;
    for (std::int64_t i = first; i < end; ++i)
        j.P1[i] = static_cast<float>(s[3 * i]) * 0.00390625f + 1.0f;
}

void MP_TaskLumRetinexPlane(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    std::int64_t first, end;
    // Bands split rows here, not pixels, and cover first x width to end x width. The luminance
    // goes into P1 on the same /256 + 1 scale as a single channel.
    bandOf(tp, j.height, &first, &end);
    const std::int64_t w = j.width;
    for (std::int64_t i = first * w; i < end * w; ++i) {
        const std::uint16_t* s = j.src + 3 * i;
        const float l = static_cast<float>(s[0]) * j.lumr + static_cast<float>(s[1]) * j.lumg
                        + static_cast<float>(s[2]) * j.lumb;
        j.P1[i] = l / 256.0f + 1.0f;
    }
}

void MP_TaskRecursiveGauss(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    // Each band has its own slice of lines, sized for max(width, height), so both the row pass and
    // the column pass fit without sharing between tasks.
    double* buf = j.lines + j.bandBuffer * static_cast<std::size_t>(tp.band);
    const std::ptrdiff_t w = j.width;
    std::int64_t first, end;
    if (j.columns) {
        bandOf(tp, j.width, &first, &end);
        // The column pass writes back into P1. The fully blurred plane therefore ends where the
        // log tasks and the next scale read it.
        MP_RecursiveGaussLines(j.P2 + first, j.P1 + first, static_cast<int>(end - first), j.height, 1, w, buf, j.coef);
        return;
    }
    bandOf(tp, j.height, &first, &end);
    // The row pass reads P1 and writes P2. The caller must run it before the column pass.
    MP_RecursiveGaussLines(j.P1 + first * w, j.P2 + first * w, static_cast<int>(end - first), j.width, w, 1, buf,
                           j.coef);
}

void MP_TaskRetinexLogSet(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    std::int64_t first, end;
    bandOf(tp, pixelCount(j), &first, &end);
    // Scale 0 overwrites the accumulator slot, so no clearing is needed; later scales add through
    // MP_TaskRetinexLogAdd.
    for (std::int64_t i = first; i < end; ++i)
        j.acc[3 * i + j.channel] = logf(j.P1[i]);
}

void MP_TaskRetinexLogAdd(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    std::int64_t first, end;
    bandOf(tp, pixelCount(j), &first, &end);
    for (std::int64_t i = first; i < end; ++i)
        j.acc[3 * i + j.channel] += logf(j.P1[i]);
}

namespace {

// (ln(128 h) - ln S) x (ln h - A / n_s) per channel, S = R + G + B + 3. The RGB core takes A
// from the channel's own slot and h = I + 1; the luminance core takes A from the luminance slot
// (read before the slots are overwritten) and raises h to 8 below 7, since black would give
// ln 1 = 0 and drop the pixel's restoration altogether.
template <bool kLuminance>
void restoreBand(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    std::int64_t first, end;
    bandOf(tp, pixelCount(j), &first, &end);
    const float ns = static_cast<float>(j.scales);
    for (std::int64_t i = first; i < end; ++i) {
        const std::uint16_t* s = j.src + 3 * i;
        float* a = j.acc + 3 * i;
        const float Y = a[2];
        const float lnS = logf(static_cast<float>(s[0]) + static_cast<float>(s[1]) + static_cast<float>(s[2]) + 3.0f);
        for (int c = 0; c < 3; ++c) {
            // Luminance values 0..7 all give h = 8, since 7 + 1 is already 8.
            const float h = kLuminance && s[c] < 7 ? 8.0f : static_cast<float>(s[c]) + 1.0f;
            // For a grey pixel (1000, 1000, 1000), S = 3003 and h = 1001, so the first factor is
            // ln(128128 / 3003) ≈ ln 42.67 ≈ 3.75.
            a[c] = (logf(128.0f * h) - lnS) * (logf(h) - (kLuminance ? Y : a[c]) / ns);
        }
    }
}

} // namespace

void MP_TaskRetinexColorRestore(TaskFuncParams tp) { restoreBand<false>(tp); }
void MP_TaskLumRetinexColorRestore(TaskFuncParams tp) { restoreBand<true>(tp); }

void MP_TaskRetinexNormalize(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    std::int64_t first, end;
    // Runs over all 3 x pixels values, mapping lo..lo + span linearly onto 0..65535 and clamping
    // outside it. With d = 1, lo = 17 and span = 6, so an accumulator value of 20 lands near half
    // scale.
    bandOf(tp, 3 * pixelCount(j), &first, &end);
    const float k = 65535.0f / j.span;
    for (std::int64_t i = first; i < end; ++i)
        j.retinex[i] = MP_ClampU16((j.acc[i] - j.lo) * k);
}

void MP_TaskRetinexBlend(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    const MP_Params* p = tp.params;
    const std::size_t w = static_cast<std::size_t>(j.width);
    constexpr float q = 1.0f / 65535.0f;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
            const std::uint16_t* s = j.src + at;
            const std::uint16_t* r = j.retinex + at;
            std::uint16_t* d = j.dst + at;
            // Row 7 here matches the geometry sets that runRetinex prepares with row 7 before this
            // pass.
            const float g = p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 7, p) : 1.0f;
            // Written as !(g > 0) so that a NaN opacity also copies the source unchanged.
            if (!(g > 0.0f)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            const MP_float3 O{s[0] * q, s[1] * q, s[2] * q};
            // The weight index is the mean of the three 0..1 values scaled back to 0..65535 and
            // truncated into range.
            const float f = MP_SplineTable[MP_TruncToInt((O.r + O.g + O.b) * 0.33333f * 65535.0f, 0, 65535)];
            MP_float3 m{(1.0f - f) * O.r + f * (r[0] * q), (1.0f - f) * O.g + f * (r[1] * q),
                        (1.0f - f) * O.b + f * (r[2] * q)};
            MP_float3 v = MP_calcLayerMethodOpacity(O, m, j.layerType, j.opacity);
            v = MP_calcGeometryMethodBlend(O, v, g);
            d[0] = MP_StoreU16(v.r);
            d[1] = MP_StoreU16(v.g);
            d[2] = MP_StoreU16(v.b);
        }
}

// The path for no layer method, full opacity and no geometry: a straight mix in 16-bit units.
void MP_TaskRetinexBlendFast(TaskFuncParams tp)
{
    const RetinexJob& j = *static_cast<const RetinexJob*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const std::size_t first = 3 * w * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * w * static_cast<std::size_t>(tp.y1);
    for (std::size_t at = first; at < end; at += 3) {
        const std::uint16_t* s = j.src + at;
        const std::uint16_t* r = j.retinex + at;
        std::uint16_t* d = j.dst + at;
        // The same index as the full blend, computed from raw values: (300, 600, 900) gives 1800 x
        // 0.33333 = 599.994, which truncates to 599.
        const float f = MP_SplineTable[MP_TruncToInt(static_cast<float>(s[0] + s[1] + s[2]) * 0.33333f, 0, 65535)];
        const float s0 = s[0], s1 = s[1], s2 = s[2];
        d[0] = MP_ClampU16(static_cast<float>(r[0]) * f + (1.0f - f) * s0);
        d[1] = MP_ClampU16(static_cast<float>(r[1]) * f + (1.0f - f) * s1);
        d[2] = MP_ClampU16(static_cast<float>(r[2]) * f + (1.0f - f) * s2);
    }
}

namespace {

bool calcRetinex(bool luminance, const std::uint16_t* src, std::uint16_t* out, int width, int height, int channels,
                 float d, int scales, int step, float offset, float range, const MP_Params* params)
{
    // Only three-channel input is accepted; false here or on failed storage leaves out untouched.
    if (!src || !out || width <= 0 || height <= 0 || channels != 3)
        return false;
    RetinexJob& j = g_rtx;
    // Bands are capped at 64, and lines holds one block buffer per band.
    j.bands = MP_clampInt(MP_UI_GetThreadCount(), 1, 64);
    j.width = width;
    j.height = height;
    j.src = src;
    j.retinex = out;
    j.scales = MP_clampInt(scales, 1, 5);
    const int L = MP_RetinexLargestScale(width, height);

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // acc comes from the tone-mapping scratch and is not released here; release frees only P1, P2
    // and lines.
    j.acc = reinterpret_cast<float*>(MP_ToneMap::g_scratchSource(pixels * 3 * sizeof(float)));
    j.P1 = static_cast<float*>(MP_AllocImageMemory(pixels * sizeof(float)));
    j.P2 = static_cast<float*>(MP_AllocImageMemory(pixels * sizeof(float)));
    j.bandBuffer = MP_RetinexBlockBufferSize(MP_max(width, height));
    j.lines = static_cast<double*>(MP_Alloc(j.bandBuffer * static_cast<std::size_t>(j.bands) * sizeof(double)));
    auto release = [&] {
        std::free(j.P1);
        std::free(j.P2);
        std::free(j.lines);
        j.P1 = j.P2 = nullptr;
        j.lines = nullptr;
    };
    if (!j.acc || !j.P1 || !j.P2 || !j.lines) {
        release();
        return false;
    }
    if (luminance) {
        // The RGB core always passes null params, and there the luminance weights are not used. A
        // luminance call without params falls back to 0.299 / 0.587 / 0.114.
        j.lumr = params ? params->lumr : 0.299f;
        j.lumg = params ? params->lumg : 0.587f;
        j.lumb = params ? params->lumb : 0.114f;
    }

    float sigma[5];
    // sigma can hold the largest scale count, since j.scales is clamped to 1..5.
    MP_CalcRetinexScales(j.scales, L, sigma);
    const std::int64_t T = static_cast<std::int64_t>(pixels);
    const int planes = luminance ? 1 : 3;
    int passes = 0;
    for (int c = 0; c < planes; ++c) {
        // The luminance core accumulates only into slot 2, where its colour restoration reads the
        // sum.
        j.channel = luminance ? 2 : c;
        if (luminance)
            runStep(MP_TaskLumRetinexPlane, height);
        else
            runStep(MP_TaskRetinexChannelPlane, T);
        // Each scale blurs P1 again as left by the previous scale, so scale k sees a plane already
        // blurred by every earlier sigma.
        for (int k = 0; k < j.scales; ++k) {
            j.coef = MP_CalcRecursiveGaussCoefficients(sigma[k]);
            j.columns = false;
            runStep(MP_TaskRecursiveGauss, height);
            j.columns = true;
            runStep(MP_TaskRecursiveGauss, width);
            runStep(k == 0 ? MP_TaskRetinexLogSet : MP_TaskRetinexLogAdd, T);
            ++passes;
            // Blurring fills 0..0.7 of the step. The RGB core with 2 scales reports 0.7 x passes /
            // 6, passes 1..6, across its three planes.
            progress(step, offset, range,
                     luminance ? 0.7f * static_cast<float>(k + 1) / static_cast<float>(j.scales)
                               : 0.7f * static_cast<float>(passes) / static_cast<float>(3 * j.scales));
        }
    }
    progress(step, offset, range, 0.7f);
    runStep(luminance ? MP_TaskLumRetinexColorRestore : MP_TaskRetinexColorRestore, T);
    progress(step, offset, range, 0.8f);
    // d = 1 maps 17..23 to the output range. span is zero only for d = 0, which runRetinex never
    // produces but the public cores accept unchecked.
    j.lo = 20.0f - 3.0f * d;
    j.span = (20.0f + 3.0f * d) - j.lo;
    if (j.span == 0.0f)
        j.span = 1.0f;
    runStep(MP_TaskRetinexNormalize, 3 * T);
    progress(step, offset, range, 0.9f);
    release();
    return true;
}

int runRetinex(bool luminance, int width, int height, unsigned short* src, unsigned short* dst, int dstBytesPerPixel,
               MP_Params* params)
{
    // Only null pointers return without reporting progress; every later path ends with the full
    // range reported.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    const int step = MP_CurrentProgressStep;
    const float offset = MP_CurrentProgressOffset, range = MP_CurrentProgressRange;
    if (width <= 0 || height <= 0) {
        MP_ReportProgress(step, offset + range);
        return MP_SUCCESS;
    }
    // Files carry any number: NaN and values outside the sliders' 0..1 would give an undefined
    // scale count or a weight above 1.
    const int scales = MP_RetinexScaleCount(params->p[0][0]);
    const float p1 = MP_clamp01(params->p[1][0]);
    const float p2 = MP_clamp01(params->p[2][0]);
    // a scales the weight curve and d sets the normalisation window: 1..2.5 for RGB and 1.25..3.5
    // for luminance, with p2 in 0..1.
    const float a = luminance ? powf(p1, 0.8f) : p1;
    const float d = luminance ? p2 * 2.25f + 1.25f : p2 * 1.5f + 1.0f;
    const int layerType = MP_TruncToInt(params->p[6][0], 0, INT_MAX);
    // p[6][1] is a percentage, so 100 gives opacity 1.
    const float opacity = params->p[6][1] * 0.01f;

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // At least 6 bytes per pixel, enough for three 16-bit values.
    const std::size_t bytes = pixels * static_cast<std::size_t>(dstBytesPerPixel > 6 ? dstBytesPerPixel : 6);
    auto* retinex = static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes));
    int result = MP_OUTOFMEMORY;
    if (retinex) {
        // The weight table task reads strength, so strength must be set before
        // MP_MT_RunTableParts. calcRetinex leaves it unchanged for the blends.
        g_rtx.strength = a;
        TaskFuncParams tp{};
        tp.params = params;
        tp.job = &g_rtx;
        const int n = MP_UI_GetThreadCount();
        MP_MT_RunTableParts(MP_TaskRetinexWeightLUT, &tp, n);
        // The inputs were checked above, so false here comes only from failed storage, reported as
        // MP_OUTOFMEMORY.
        const bool ok = calcRetinex(luminance, src, retinex, width, height, 3, d, scales, step, offset, range, params);
        if (ok) {
            MP_MT_PrepareGeometrySets(width, height, 7, params);
            RetinexJob& j = g_rtx;
            j.src = src;
            j.retinex = retinex;
            j.dst = dst;
            j.layerType = layerType;
            j.opacity = opacity;
            // Any layer method, opacity below 1 or geometry selects the full blend; otherwise the
            // cheaper mix is used.
            const bool blended = layerType > 0 || opacity < 1.0f || params->geometry_needed != 0;
            MP_MT_RunRowPasses(blended ? MP_TaskRetinexBlend : MP_TaskRetinexBlendFast, &tp, height, n, nullptr,
                               nullptr);
            result = MP_SUCCESS;
        }
        std::free(retinex);
    }
    MP_ReportProgress(step, offset + range);
    return result;
}

} // namespace

bool MP_MT_CalcRetinexRGB(const std::uint16_t* src, std::uint16_t* out, int width, int height, int channels, float d,
                          int scales, int step, float offset, float range)
{
    // Passes null params; the RGB path reads no luminance weights.
    return calcRetinex(false, src, out, width, height, channels, d, scales, step, offset, range, nullptr);
}

bool MP_MT_CalcRetinexLuminance(const std::uint16_t* src, std::uint16_t* out, int width, int height, int channels,
                                float d, int scales, int step, float offset, float range, const MP_Params* params)
{
    return calcRetinex(true, src, out, width, height, channels, d, scales, step, offset, range, params);
}

int MP_calcPixelRetinex(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytesPerPixel,
                        MP_Params* params)
{
    // The unnamed source bytes-per-pixel argument is ignored; the source is read as packed
    // three-value pixels.
    return runRetinex(false, width, height, src, dst, dstBytesPerPixel, params);
}

int MP_calcPixelLumRetinex(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytesPerPixel,
                           MP_Params* params)
{
    return runRetinex(true, width, height, src, dst, dstBytesPerPixel, params);
}
