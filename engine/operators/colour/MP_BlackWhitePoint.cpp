// Black and white point operators: a 65,536-entry 16-bit stretch table applied to every
// channel, and the percentile curve on the luminance.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <emmintrin.h>

namespace {

// One 16-bit output for each 16-bit input value, 131072 bytes.
constexpr std::size_t kTableBytes = 65536 * sizeof(std::uint16_t);

// job.intermediate: the table being built; job.ik[0]: 1 for the per-channel builder, whose
// factor is 1 (not identity) when white is not above black.
void taskBWTable(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::uint16_t* t = static_cast<std::uint16_t*>(j.intermediate);
    const float b = tp.params->lummin;
    const float w = tp.params->lummax;
    const float span = w - b;
    // When white is not above black, the shared builder writes the identity.
    if (!(span > 0.0f) && j.ik[0] == 0) {
        for (int i = tp.y0; i < tp.y1; ++i)
            t[i] = static_cast<std::uint16_t>(i);
        return;
    }
    // In that case the per-channel builder uses factor 1, giving clamp(x - b). With b = 0.1 and w
    // = 0.9 the factor is 1.25, so an input at 0.5 maps to (0.5 - 0.1) x 1.25 = 0.5. Inputs at or
    // below 0.1 become 0, and those at or above 0.9 become 1.
    const float k = span > 0.0f ? 1.0f / span : 1.0f;
    for (int i = tp.y0; i < tp.y1; ++i)
        t[i] = MP_StoreU16(MP_clamp((static_cast<float>(i) * MP_COLOUR_SCALE - b) * k, 0.0f, 1.0f));
}

void buildBWTable(std::uint16_t* table, MP_Params* params, bool perChannel, int parts)
{
    // Uses the shared MP_ColourJobBlock. Its task is reset to carry only params and the job
    // pointer, and the table stage hands each part a range of entries as y0..y1.
    MP_ColourJob& j = MP_ColourJobBlock;
    j.task = TaskFuncParams{};
    j.task.params = params;
    j.task.job = &j;
    j.intermediate = table;
    j.ik[0] = perChannel ? 1 : 0;
    MP_ColourRunTableStage(taskBWTable, parts);
}

// job.intermediate: the table(s); job.ik[1]: the distance between the channel tables (0 or 65536).
void taskBWFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::uint16_t* t = static_cast<const std::uint16_t*>(j.intermediate);
    // With ik[1] = 0 all three pointers name one table; with 65536 they name three consecutive
    // tables for red, green and blue.
    const std::uint16_t* tg = t + j.ik[1];
    const std::uint16_t* tb = tg + j.ik[1];
    // Rows y0..y1 become a flat range of interleaved samples.
    const std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; i += 3) {
        j.dst[i] = t[j.src[i]];
        j.dst[i + 1] = tg[j.src[i + 1]];
        j.dst[i + 2] = tb[j.src[i + 2]];
    }
}

void taskBWHalf(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::uint16_t* t = static_cast<const std::uint16_t*>(j.intermediate);
    const std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned v = j.src[i];
        // Half strength takes the mean of the mapped and the original value: 1000 mapped to 3000
        // gives 2000. The unsigned sum cannot overflow.
        j.dst[i] = static_cast<std::uint16_t>((t[v] + v) >> 1);
    }
}

void taskBWFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::uint16_t* t = static_cast<const std::uint16_t*>(j.intermediate);
    const std::uint16_t* tg = t + j.ik[1];
    const std::uint16_t* tb = tg + j.ik[1];
    // Same lookups as taskBWFast, but hands unit floats to colourdrv::fullRowsInArea instead of
    // storing 16-bit values.
    colourdrv::fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* res, int n) {
        for (int i = 0; i < 3 * n; i += 3) {
            res[i] = static_cast<float>(t[s[i]]) * MP_COLOUR_SCALE;
            res[i + 1] = static_cast<float>(tg[s[i + 1]]) * MP_COLOUR_SCALE;
            res[i + 2] = static_cast<float>(tb[s[i + 2]]) * MP_COLOUR_SCALE;
        }
    });
}

// Applies the table(s) in one pass with the worker the layer and geometry rows ask for.
void applyTables(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                 int layerRow, int geometryRow, std::uint16_t* tables, int channelStride)
{
    // MP_ColourFillJob fills the job for the layer and geometry rows and reports whether the full
    // path is needed. The table fields are set after it, so the pass sees them.
    const bool full = MP_ColourFillJob(width, height, src, dst, params, layerRow, geometryRow);
    MP_ColourJobBlock.intermediate = tables;
    MP_ColourJobBlock.ik[1] = channelStride;
    MP_ColourRunSinglePass(full ? taskBWFull : taskBWFast, 0);
}

bool badArguments(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    // A zero or negative size counts as bad. Callers then return MP_SUCCESS, except that null
    // buffer pointers with params present give MP_ZEROPOINTER.
    return width <= 0 || height <= 0 || !src || !dst || !p;
}

} // namespace

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return params && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
    // For row values in 0..1, the black point lies in 0..0.499 and the white point in 0.501..1, so
    // the span is at least 0.002. Both are written into params, where taskBWTable reads them.
    params->lummin = params->p[0][0] * 0.499f;
    params->lummax = params->p[1][0] * 0.499f + 0.501f;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    std::uint16_t* table = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(kTableBytes));
    // Without a buffer the image is left as it is; progress is still reported and MP_SUCCESS
    // returned.
    if (table) {
        buildBWTable(table, params, false, MP_UI_GetThreadCount());
        applyTables(width, height, src, dst, params, 2, 3, table, 0);
    }
    MP_ColourReportProgress(height, height);
    return MP_SUCCESS;
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return params && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
    // The automatic operator uses lummin and lummax as they already stand in params.
    MP_MT_PrepareGeometrySets(width, height, 1, params);
    std::uint16_t* table = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(kTableBytes));
    if (!table)
        return MP_SUCCESS;
    buildBWTable(table, params, false, MP_UI_GetThreadCount());
    applyTables(width, height, src, dst, params, 0, 1, table, 0);
    return MP_SUCCESS;
}

int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return params && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    // Three tables back to back, 3 x 131072 bytes.
    std::uint16_t* tables = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(3 * kTableBytes));
    if (!tables)
        return MP_SUCCESS;
    // Rows 2c and 2c + 1 give channel c's black and white points. Each table is built before
    // params changes for the next one, and the blue values stay in params afterwards.
    for (int c = 0; c < 3; ++c) {
        params->lummin = params->p[2 * c][0] * 0.499f;
        params->lummax = params->p[2 * c + 1][0] * 0.499f + 0.501f;
        buildBWTable(tables + 65536 * c, params, true, MP_UI_GetThreadCount());
    }
    // Stride 65536 makes the workers use one table per channel.
    applyTables(width, height, src, dst, params, 6, 7, tables, 65536);
    return MP_SUCCESS;
}

int MP_calcPixelbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return params && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
    // Its own table, so that callers holding the scratch buffer may run it.
    std::uint16_t* table = static_cast<std::uint16_t*>(MP_Alloc(kTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    buildBWTable(table, params, false, MP_ColourSmallTableParts());
    // With no layer or geometry rows (-1), the result of the fill is not used and the fast path
    // runs.
    MP_ColourFillJob(width, height, src, dst, params, -1, -1);
    MP_ColourJobBlock.intermediate = table;
    MP_ColourJobBlock.ik[1] = 0;
    MP_ColourRunSinglePass(taskBWFast, 0);
    // The private table is freed once the pass has returned.
    std::free(table);
    return MP_SUCCESS;
}

int MP_CalcHalfBWPoint(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return params && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
    // This variant takes the shared buffer, unlike MP_calcPixelbwpoint. taskBWHalf reads a single
    // table, so ik[1] is not set.
    std::uint16_t* table = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(kTableBytes));
    if (!table)
        return MP_OUTOFMEMORY;
    buildBWTable(table, params, false, MP_ColourSmallTableParts());
    MP_ColourFillJob(width, height, src, dst, params, -1, -1);
    MP_ColourJobBlock.intermediate = table;
    MP_ColourRunSinglePass(taskBWHalf, 0);
    return MP_SUCCESS;
}

// Percentile curve ----------------------------------------------------------------------------

namespace {

// k[0..2]: S, M, H; k[3..5]: luminance weights.
inline void percentPixel(const float* k, float r, float g, float b, float* out)
{
    // The curve has three pieces on luminance L. Below S the result is black. From S to M, a
    // parabola rises from 0 to 0.5; from M to H, an easing curve rises from 0.5 to 1; above H, Y
    // is 1 - d²/2 and falls slowly. The colour is then scaled by Y / (L + 0.001), moving its
    // luminance toward Y with the channel ratios kept. With S = 0.1, M = 0.4, H = 0.8 and L =
    // 0.25: t = 0.15 / 0.301 = 0.498, Y = 0.124 and the scale is 0.495.
    const float S = k[0], M = k[1], H = k[2];
    const float L = r * k[3] + g * k[4] + b * k[5];
    float Y;
    if (L >= H) {
        const float d = L - H;
        Y = 0.5f + 0.5f * (1.0f - d * d);
    } else if (L >= M) {
        const float t = 1.0f - (L - M) / (H - M + 0.001f);
        Y = 0.5f + 0.5f * (1.0f - t * t);
    } else if (L >= S) {
        const float t = (L - S) / (M - S + 0.001f);
        Y = 0.5f * (t * t);
    } else {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    // The 0.001 keeps black from dividing by zero; the same 0.001 in the spans keeps S = M or M =
    // H finite.
    const float q = L + 0.001f;
    out[0] = r * Y / q;
    out[1] = g * Y / q;
    out[2] = b * Y / q;
}

// percentPixel for the fast path with both fractions in one vector division and the three
// channel quotients in another, the curve piece chosen by selects: the same operations on
// the same values, without a data-dependent jump.
inline __m128 percentPixelX4(const float* k, __m128 rgb, float r, float g, float b)
{
    const float S = k[0], M = k[1], H = k[2];
    const float L = r * k[3] + g * k[4] + b * k[5];
    alignas(16) float q2[4];
    // Lanes 2 and 3 divide 0 by 1 and go unused.
    _mm_store_ps(q2, _mm_div_ps(_mm_setr_ps(L - M, L - S, 0.0f, 0.0f),
                                _mm_setr_ps(H - M + 0.001f, M - S + 0.001f, 1.0f, 1.0f)));
    const float d = L - H;
    const float yHigh = 0.5f + 0.5f * (1.0f - d * d);
    const float t2 = 1.0f - q2[0];
    const float yMid = 0.5f + 0.5f * (1.0f - t2 * t2);
    const float t3 = q2[1];
    const float yLow = 0.5f * (t3 * t3);
    // The selection replays the scalar branches. A NaN L fails every test and ends at the zero
    // return.
    const float Y = L >= H ? yHigh : (L >= M ? yMid : yLow);
    const float q = L + 0.001f;
    const __m128 out = _mm_div_ps(_mm_mul_ps(rgb, _mm_set1_ps(Y)), _mm_set1_ps(q));
    // Below the shadow point (and for NaN) the result is black.
    return L >= S ? out : _mm_setzero_ps();
}

// percentPixel on eight pixels: every curve segment computed and the one the luminance asks for
// selected (comparisons are false for NaN, as the scalar branches are), the same operations in
// the same order.
struct PercentWide {
    // Every constant is broadcast to eight lanes; midSpan and lowSpan include the 0.001 of the
    // scalar code.
    __m256 S, M, H, kr, kg, kb, midSpan, lowSpan;
};

MP_AVX2 inline PercentWide percentConstants(const float* k)
{
    return {_mm256_set1_ps(k[0]),
            _mm256_set1_ps(k[1]),
            _mm256_set1_ps(k[2]),
            _mm256_set1_ps(k[3]),
            _mm256_set1_ps(k[4]),
            _mm256_set1_ps(k[5]),
            _mm256_set1_ps(k[2] - k[1] + 0.001f),
            _mm256_set1_ps(k[1] - k[0] + 0.001f)};
}

MP_AVX2 inline void percentPixel8(const PercentWide& c, __m256& r, __m256& g, __m256& b)
{
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, c.kr), _mm256_mul_ps(g, c.kg)), _mm256_mul_ps(b, c.kb));
    // Each mask is set only where L is ordered and at least the threshold, so NaN lanes fall to
    // the low piece and are then cleared by aboveS.
    const __m256 aboveH = _mm256_cmp_ps(L, c.H, _CMP_GE_OQ);
    const __m256 aboveM = _mm256_cmp_ps(L, c.M, _CMP_GE_OQ);
    const __m256 aboveS = _mm256_cmp_ps(L, c.S, _CMP_GE_OQ);
    const __m256 d = _mm256_sub_ps(L, c.H);
    const __m256 yHigh = _mm256_add_ps(half, _mm256_mul_ps(half, _mm256_sub_ps(one, _mm256_mul_ps(d, d))));
    // Only one of the two fractions is used: one division for the segment the pixel is on.
    const __m256 fraction = _mm256_div_ps(_mm256_blendv_ps(_mm256_sub_ps(L, c.S), _mm256_sub_ps(L, c.M), aboveM),
                                          _mm256_blendv_ps(c.lowSpan, c.midSpan, aboveM));
    const __m256 t2 = _mm256_sub_ps(one, fraction);
    const __m256 yMid = _mm256_add_ps(half, _mm256_mul_ps(half, _mm256_sub_ps(one, _mm256_mul_ps(t2, t2))));
    const __m256 yLow = _mm256_mul_ps(half, _mm256_mul_ps(fraction, fraction));
    // Lanes at or above H take yHigh whatever the fraction held; the others take yMid or yLow by
    // aboveM.
    const __m256 Y = _mm256_blendv_ps(_mm256_blendv_ps(yLow, yMid, aboveM), yHigh, aboveH);
    const __m256 q = _mm256_add_ps(L, _mm256_set1_ps(0.001f));
    // AND with the aboveS mask zeroes the lanes below S.
    r = _mm256_and_ps(_mm256_div_ps(_mm256_mul_ps(r, Y), q), aboveS);
    g = _mm256_and_ps(_mm256_div_ps(_mm256_mul_ps(g, Y), q), aboveS);
    b = _mm256_and_ps(_mm256_div_ps(_mm256_mul_ps(b, Y), q), aboveS);
}

MP_AVX2 inline void unitColour8(const std::uint16_t* s, __m256& r, __m256& g, __m256& b)
{
    // Deinterleaves eight RGB pixels into three planes and scales them to unit values.
    rgblanes::load8f(s, r, g, b);
    const __m256 q = _mm256_set1_ps(MP_COLOUR_SCALE);
    r = _mm256_mul_ps(r, q);
    g = _mm256_mul_ps(g, q);
    b = _mm256_mul_ps(b, q);
}

// Samples [first, end) as far as whole steps of eight pixels go; returns where it stopped.
MP_AVX2 std::size_t percentFastWide(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    const PercentWide c = percentConstants(j.k);
    std::size_t i = first;
    // Works in steps of 24 samples, eight pixels. For 30 samples it does one step and returns
    // first + 24, leaving two pixels to the scalar loop.
    for (; i + 24 <= end; i += 24) {
        __m256 r, g, b;
        unitColour8(j.src + i, r, g, b);
        percentPixel8(c, r, g, b);
        rgblanes::store8(j.dst + i, rgblanes::storeU16x8(r), rgblanes::storeU16x8(g), rgblanes::storeU16x8(b));
    }
    return i;
}

MP_AVX2 int percentSpanWide(const MP_ColourJob& j, const std::uint16_t* s, float* res, int n)
{
    const PercentWide c = percentConstants(j.k);
    int i = 0;
    // Works in pixels and returns how many of the n it did, a multiple of 8.
    for (; i + 8 <= n; i += 8) {
        __m256 r, g, b;
        unitColour8(s + 3 * i, r, g, b);
        percentPixel8(c, r, g, b);
        rgblanes::store8f(res + 3 * i, r, g, b);
    }
    return i;
}

void taskPercentFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    // The wide path runs only when MP_CpuUseAVX2 allows it. The scalar loop finishes from where
    // that path stopped, or covers the whole range.
    if (MP_CpuUseAVX2())
        first = percentFastWide(j, first, end);
    const std::uint16_t* s = j.src;
    std::uint16_t* d = j.dst;
    alignas(16) float out[4];
    for (std::size_t i = first; i < end; i += 3) {
        const float r = static_cast<float>(s[i]) * MP_COLOUR_SCALE;
        const float g = static_cast<float>(s[i + 1]) * MP_COLOUR_SCALE;
        const float b = static_cast<float>(s[i + 2]) * MP_COLOUR_SCALE;
        // Lane 3 is computed but not stored.
        _mm_store_ps(out, percentPixelX4(j.k, _mm_setr_ps(r, g, b, 0.0f), r, g, b));
        d[i] = MP_StoreU16(out[0]);
        d[i + 1] = MP_StoreU16(out[1]);
        d[i + 2] = MP_StoreU16(out[2]);
    }
}

void taskPercentFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    colourdrv::fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* res, int n) {
        // Pixels past the last full step of eight go through the scalar percentPixel.
        const int done = wide ? percentSpanWide(j, s, res, n) : 0;
        for (int i = 3 * done; i < 3 * n; i += 3)
            percentPixel(j.k, static_cast<float>(s[i]) * MP_COLOUR_SCALE, static_cast<float>(s[i + 1]) * MP_COLOUR_SCALE,
                         static_cast<float>(s[i + 2]) * MP_COLOUR_SCALE, res + i);
    });
}

// The merged histogram, which the driver turns cumulative in place.
std::uint32_t g_percentHistogram[65536];

// Two histograms per band, alternate pixels counting into each, so that runs of equal bins (flat
// areas) do not wait on one counter; kept between runs.
constexpr std::size_t kBandHistogram = 2 * 65536;
// Grown to bands x 2 x 65536 counts when needed and never shrunk, so memory for the largest band
// count stays reserved.
std::vector<std::uint32_t> g_bandHistograms;
std::vector<unsigned char> g_bandCounted;  // bands with rows: the others are left out of the sum

inline std::uint32_t histogramBin(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t wr, std::uint32_t wg,
                                  std::uint32_t wb)
{
    // Weights below 2^14: the sum stays below 2^32.
    const std::uint32_t bin = (r * wr + g * wg + b * wb) >> 14;
    // A bin past 65535 occurs when the weights add up past 16384. White with all three weights at
    // 16383 gives 196592, which goes into the top bin.
    return bin > 65535 ? 65535 : bin;
}

// Counts samples [first, end) in whole steps of eight pixels; returns where it stopped.
MP_AVX2 std::size_t histogramWide(const MP_ColourJob& j, std::uint32_t* __restrict h0, std::uint32_t* __restrict h1,
                                  std::size_t first, std::size_t end)
{
    // Uses the same bin rule as histogramBin. Even pixels of each step count into h0 and odd ones
    // into h1; a step covers eight pixels, so the scalar loop continues the same pairing.
    const __m256i wr = _mm256_set1_epi32(j.ik[0]), wg = _mm256_set1_epi32(j.ik[1]), wb = _mm256_set1_epi32(j.ik[2]);
    const __m256i top = _mm256_set1_epi32(65535);
    alignas(32) std::uint32_t bins[8];
    std::size_t i = first;
    for (; i + 24 <= end; i += 24) {
        __m256i r, g, b;
        rgblanes::load8(j.src + i, r, g, b);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(r, wr), _mm256_mullo_epi32(g, wg)),
                                             _mm256_mullo_epi32(b, wb));
        _mm256_store_si256(reinterpret_cast<__m256i*>(bins), _mm256_min_epu32(_mm256_srli_epi32(sum, 14), top));
        ++h0[bins[0]];
        ++h1[bins[1]];
        ++h0[bins[2]];
        ++h1[bins[3]];
        ++h0[bins[4]];
        ++h1[bins[5]];
        ++h0[bins[6]];
        ++h1[bins[7]];
    }
    return i;
}

// job.ik[0..2]: the integer luminance weights (0..16383).
void taskPercentHistogram(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // Each band owns two 65536-count arrays at its index, and the memset clears both.
    std::uint32_t* h0 = g_bandHistograms.data() + static_cast<std::size_t>(tp.band) * kBandHistogram;
    std::uint32_t* h1 = h0 + 65536;
    std::memset(h0, 0, kBandHistogram * sizeof(std::uint32_t));
    // Marks the band so the merge adds it. Bands that got no call keep 0, and their old counts are
    // skipped.
    g_bandCounted[static_cast<std::size_t>(tp.band)] = 1;
    const std::uint16_t* s = j.src;
    const std::uint32_t wr = static_cast<std::uint32_t>(j.ik[0]), wg = static_cast<std::uint32_t>(j.ik[1]),
                        wb = static_cast<std::uint32_t>(j.ik[2]);
    std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    if (MP_CpuUseAVX2())
        first = histogramWide(j, h0, h1, first, end);
    for (; first + 6 <= end; first += 6) {
        ++h0[histogramBin(s[first], s[first + 1], s[first + 2], wr, wg, wb)];
        ++h1[histogramBin(s[first + 3], s[first + 4], s[first + 5], wr, wg, wb)];
    }
    // An odd last pixel goes into h0.
    if (first < end)
        ++h0[histogramBin(s[first], s[first + 1], s[first + 2], wr, wg, wb)];
}

// The band histograms added up over the bins [y0, y1) (job.ik[3]: the band count).
void taskPercentMerge(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // There are two arrays per band, and a / 2 is the band of array a. Each part owns bins y0..y1
    // of the result, so no two parts write the same bin.
    const std::size_t arrays = 2 * static_cast<std::size_t>(j.ik[3]);
    const std::uint32_t* h = g_bandHistograms.data();
    for (int i = tp.y0; i < tp.y1; ++i)
        g_percentHistogram[i] = 0;
    for (std::size_t a = 0; a < arrays; ++a)
        if (g_bandCounted[a / 2])
            for (int i = tp.y0; i < tp.y1; ++i)
                g_percentHistogram[i] += h[a * 65536 + static_cast<std::size_t>(i)];
}

// Integer luminance weight; out-of-range engine weights are kept to what the bins can hold.
std::int64_t histogramWeight(float w)
{
    // Clamps to 0..16383, the bound that keeps histogramBin's sum below 2^32. A weight of 0.299
    // gives 4898.
    return MP_TruncToInt(w * 16383.0f, 0, 16383);
}

int firstBinReaching(const std::uint32_t* cumulative, std::int64_t count)
{
    // Returns the first bin whose cumulative count reaches count. A count of 0 gives bin 0, and a
    // count above every total gives 65535.
    for (int i = 0; i < 65536; ++i)
        if (static_cast<std::int64_t>(cumulative[i]) >= count)
            return i;
    return 65535;
}

std::int64_t countOf(float pixels, float fraction)
{
    // Turns pixels x fraction into a count. Zero, negative or NaN give 0, and values past the
    // int64 range saturate. 1000 x 800 pixels at 0.335 give 268000.
    const float v = pixels * fraction;
    if (!(v > 0.0f))
        return 0;
    if (v >= 9.0e18f)
        return INT64_MAX;
    return static_cast<std::int64_t>(v);
}

} // namespace

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return params && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
    // Row 0 goes in as its fourth power and row 2 as its fourth root. The shadow fraction
    // (0..0.33) therefore rises slowly from 0, and the highlight fraction (0.67..1) rises quickly.
    // Row 0 at 0.5 gives 0.33 x 0.0625 = 0.0206, about 2 % of the pixels.
    const float s = MP_pow(params->p[0][0], 4.0f);
    const float m = MP_pow(1.0f - params->p[1][0], 1.0f);
    const float h = MP_pow(params->p[2][0], 0.25f);
    const float shadowFraction = 0.33f * s;
    // The middle fraction falls from 0.665 to 0.335 as row 1 rises.
    const float midFraction = 0.33f * m + 0.335f;
    const float highFraction = 0.33f * h + 0.67f;

    MP_MT_PrepareGeometrySets(width, height, 4, params);

    // The histogram in bands, one per worker, then added up (counts modulo 2^32 either way).
    MP_ColourFillJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& hj = MP_ColourJobBlock;
    // The histogram workers take integer luminance weights in ik[0..2].
    hj.ik[0] = static_cast<int>(histogramWeight(params->lumr));
    hj.ik[1] = static_cast<int>(histogramWeight(params->lumg));
    hj.ik[2] = static_cast<int>(histogramWeight(params->lumb));
    // The band count is MP_BandsPerThread times the thread count, and the histogram pass is split
    // into that many parts.
    const int bands = MP_BandsPerThread * MP_UI_GetThreadCount();
    if (g_bandHistograms.size() < static_cast<std::size_t>(bands) * kBandHistogram)
        g_bandHistograms.resize(static_cast<std::size_t>(bands) * kBandHistogram);
    g_bandCounted.assign(static_cast<std::size_t>(bands), 0);
    MP_ColourRunSinglePass(taskPercentHistogram, bands);
    // Set after the histogram pass, which does not read it; the merge needs it to know how many
    // bands to add.
    hj.ik[3] = bands;
    MP_ColourRunTableStage(taskPercentMerge, MP_ColourSmallTableParts());
    // Running sum: entry i becomes the number of pixels in bins 0..i, the array that
    // firstBinReaching searches.
    for (int i = 1; i < 65536; ++i)
        g_percentHistogram[i] += g_percentHistogram[i - 1];

    // A float product, so large images do not overflow an int.
    const float pixels = static_cast<float>(width) * static_cast<float>(height);
    const int shadowIndex = firstBinReaching(g_percentHistogram, countOf(pixels, shadowFraction));
    const int midIndex = firstBinReaching(g_percentHistogram, countOf(pixels, midFraction));
    const int highIndex = firstBinReaching(g_percentHistogram, countOf(pixels, highFraction));

    // The job is filled again for the curve pass, and k[] is set after the fill.
    const bool full = MP_ColourFillJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    // Bin indices become unit thresholds: 52429 / 65536 is about 0.8.
    j.k[0] = static_cast<float>(shadowIndex) / 65536.0f;
    j.k[1] = static_cast<float>(midIndex) / 65536.0f;
    j.k[2] = static_cast<float>(highIndex) / 65536.0f;
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    MP_ColourRunSinglePass(full ? taskPercentFull : taskPercentFast, 0);
    return MP_SUCCESS;
}
