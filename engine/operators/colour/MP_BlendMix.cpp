// Blending the chain input back in, mixing a colour in, colour temperature, and the two
// two-stage channel operators (RGB transform, weighed channels) that finish with a final blend.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace colourdrv;

namespace {

void reportWholeStep() { MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange); }

void taskMaskRow1(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedCurveTable, tp.y0, tp.y1); }

} // namespace

// Original blend ----------------------------------------------------------------------------------

namespace {

// Job constants: k[0] d, k[1..3] luminance weights. The current colour is the destination, the
// chain input the source.
inline float blendMask(const MP_ColourJob& j, const std::uint16_t* cur)
{
    return MP_SharedCurveTable[index16(cur[0] * j.k[1] + cur[1] * j.k[2] + cur[2] * j.k[3])];
}

// (1 - m) x k + m x ((1 - d) x k + d x u) for eight pixels, channels k and u on the same scale.
MP_AVX2 inline __m256 originalMix8(__m256 m, __m256 rest, __m256 keep, __m256 d, __m256 k, __m256 u)
{
    return _mm256_add_ps(_mm256_mul_ps(rest, k),
                         _mm256_mul_ps(m, _mm256_add_ps(_mm256_mul_ps(keep, k), _mm256_mul_ps(d, u))));
}

// The mask of eight current colours given as 16-bit values in float lanes.
MP_AVX2 inline __m256 blendMask8(const MP_ColourJob& j, const __m256* k)
{
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(k[0], _mm256_set1_ps(j.k[1])),
                                                 _mm256_mul_ps(k[1], _mm256_set1_ps(j.k[2]))),
                                   _mm256_mul_ps(k[2], _mm256_set1_ps(j.k[3])));
    return rgblanes::gather8(MP_SharedCurveTable, rgblanes::index16x8(L));
}

// Eight pixels: the current colour at cur is replaced in place.
MP_AVX2 inline void originalFast8(const MP_ColourJob& j, const std::uint16_t* u, std::uint16_t* cur)
{
    using namespace rgblanes;
    __m256 k[3], v[3];
    load8f(cur, k[0], k[1], k[2]);
    load8f(u, v[0], v[1], v[2]);
    const __m256 m = blendMask8(j, k);
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
    const __m256 keep = _mm256_set1_ps(1.0f - j.k[0]), d = _mm256_set1_ps(j.k[0]);
    __m256i out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = clampU16x8(originalMix8(m, rest, keep, d, k[c], v[c]));
    store8(cur, out[0], out[1], out[2]);
}

MP_AVX2 int originalFull8(const MP_ColourJob& j, const std::uint16_t* cur, const std::uint16_t* u, float* res, int n)
{
    using namespace rgblanes;
    const __m256 scale = _mm256_set1_ps(MP_COLOUR_SCALE);
    const __m256 keep = _mm256_set1_ps(1.0f - j.k[0]), d = _mm256_set1_ps(j.k[0]);
    int p = 0;
    for (; p + 8 <= n; p += 8) {
        __m256 k[3], v[3];
        load8f(cur + 3 * p, k[0], k[1], k[2]);
        load8f(u + 3 * p, v[0], v[1], v[2]);
        const __m256 m = blendMask8(j, k);
        const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
        __m256 r[3];
        for (int c = 0; c < 3; ++c)
            r[c] = originalMix8(m, rest, keep, d, _mm256_mul_ps(k[c], scale), _mm256_mul_ps(v[c], scale));
        store8f(res + 3 * p, r[0], r[1], r[2]);
    }
    return p;
}

void taskOriginalFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float d = j.k[0];
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX2())
        i = fastWideSteps<originalFast8>(j, i, end);
    for (; i < end; i += 3) {
        std::uint16_t* k = j.dst + i;
        const std::uint16_t* u = j.src + i;
        const float m = blendMask(j, k);
        for (int c = 0; c < 3; ++c) {
            const float kc = k[c];
            k[c] = MP_ClampU16((1.0f - m) * kc + m * ((1.0f - d) * kc + d * static_cast<float>(u[c])));
        }
    }
}

void taskOriginalFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float d = j.k[0];
    const bool wide = MP_CpuUseAVX2();
    float res[3 * MP_COLOUR_SPAN];
    // The current colour is the epilogue's source: outside the area the result stays.
    spansInArea(tp, j, j.dst, [&](std::size_t at, int n, const float* area) {
        const std::uint16_t* k = j.dst + at;
        const std::uint16_t* u = j.src + at;
        const int first = wide ? originalFull8(j, k, u, res, n) : 0;
        for (int i = 3 * first; i < 3 * n; i += 3) {
            const float m = blendMask(j, k + i);
            for (int c = 0; c < 3; ++c) {
                const float kc = k[i + c] * MP_COLOUR_SCALE;
                const float uc = u[i + c] * MP_COLOUR_SCALE;
                res[i + c] = (1.0f - m) * kc + m * ((1.0f - d) * kc + d * uc);
            }
        }
        MP_ColourEpilogueSpanArea(j.dst + at, res, j.dst + at, n, area, j);
    });
}

} // namespace

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // With one buffer the chain input is the current result: nothing to blend.
    if (src == dst)
        return MP_SUCCESS;
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourRunTableStage(taskMaskRow1, MP_UI_GetThreadCount());
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = 2.0f * params->p[0][0] - 1.0f;
    j.k[1] = params->lumr;
    j.k[2] = params->lumg;
    j.k[3] = params->lumb;
    MP_ColourRunPasses(full ? taskOriginalFull : taskOriginalFast, 8);
    return MP_SUCCESS;
}

// Colour mix ---------------------------------------------------------------------------------------

namespace {

// Job constants: k[0] strength a, k[1..3] colour, k[4] f, k[5..7] luminance weights.
void mixPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float L = (c[0] * j.k[5] + c[1] * j.k[6] + c[2] * j.k[7]) * j.k[4];
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - j.k[0]) * c[i] + L * j.k[1 + i];
}

MP_AVX2 inline void mixPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    const __m256 L = _mm256_mul_ps(w8::weightedSum(p.c, j.k + 5),
                                   _mm256_set1_ps(j.k[4]));
    const __m256 keep = _mm256_set1_ps(1.0f - j.k[0]);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(keep, p.c[i]), _mm256_mul_ps(L, _mm256_set1_ps(j.k[1 + i])));
}

} // namespace

int MP_calcPixelColorMix(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    float r = params->p[1][2], g = params->p[1][3], b = params->p[1][4];
    if (!(r * r + g * g + b * b > 0.0f))
        r = g = b = 0.57734996f;
    j.k[0] = params->p[0][0];
    j.k[1] = r;
    j.k[2] = g;
    j.k[3] = b;
    j.k[4] = j.k[0] / (r * params->lumr + g * params->lumg + b * params->lumb + 0.001f);
    j.k[5] = params->lumr;
    j.k[6] = params->lumg;
    j.k[7] = params->lumb;
    MP_ColourRunPasses(full ? taskUnitFullWide<mixPixel, mixPixels8> : taskUnitFastWide<mixPixel, mixPixels8>, 8);
    return MP_SUCCESS;
}

// Colour temperature ----------------------------------------------------------------------------------

namespace {

// Job constants: k[0..2] balanced exponents of red, green and blue, k[3..5] luminance weights.
// Tables: red MP_SharedFloatTable, green MP_SharedCurveTable, blue MP_SharedFloatTable2,
// mask MP_SharedFloatTable3.

void taskTemperatureMask(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedFloatTable3, tp.y0, tp.y1); }

void taskTemperaturePowers(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = static_cast<float>(i) * MP_COLOUR_SCALE;
        MP_SharedFloatTable[i] = MP_pow(x, j.k[0]);
        MP_SharedCurveTable[i] = MP_pow(x, j.k[1]);
        MP_SharedFloatTable2[i] = MP_pow(x, j.k[2]);
    }
}

void temperaturePixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float m = MP_SharedFloatTable3[index16((c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5]) * 65535.0f)];
    out[0] = (1.0f - m) * c[0] + m * MP_SharedFloatTable[s[0]];
    out[1] = (1.0f - m) * c[1] + m * MP_SharedCurveTable[s[1]];
    out[2] = (1.0f - m) * c[2] + m * MP_SharedFloatTable2[s[2]];
}

MP_AVX2 inline void temperaturePixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 L = w8::weightedSum(p.c, j.k + 3);
    const __m256 m = gather8(MP_SharedFloatTable3, index16x8(_mm256_mul_ps(L, _mm256_set1_ps(65535.0f))));
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
    const float* tables[3] = {MP_SharedFloatTable, MP_SharedCurveTable, MP_SharedFloatTable2};
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(rest, p.c[i]), _mm256_mul_ps(m, gather8(tables[i], p.v[i])));
}

// 0..4, NaN to 0.
float exponentRange(float e) { return !(e > 0.0f) ? 0.0f : (e > 4.0f ? 4.0f : e); }

} // namespace

int MP_calcPixelColorTemperature(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const float s = params->p[0][0];
    const float n = 0.35385185f;
    float eR, eG, eB;
    if (static_cast<double>(s) < 0.353851852) {
        const float g = n - s;
        eR = 1.0f + 0.4f * g / n;
        eG = 1.0f + 0.05f * g / n;
        eB = 1.0f - 0.3f * g / n;
    } else {
        const float g = s - n;
        eR = 1.0f - 0.7f * g / 0.64614815f;
        eG = 1.0f - 0.12f * g / 0.64614815f;
        eB = 1.0f + 0.6f * g / 0.64614815f;
    }
    const float dR = MP_fabs(1.0f - eR), dG = MP_fabs(1.0f - eG), dB = MP_fabs(1.0f - eB);

    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    MP_ColourRunTableStage(taskTemperatureMask, MP_ColourSmallTableParts());
    j.k[0] = exponentRange(eR - (dG - dB) * 0.5f);
    j.k[1] = exponentRange(eG - (dR - dB) * 0.5f);
    j.k[2] = exponentRange(eB - (dR - dG) * 0.5f);
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    MP_ColourRunTableStage(taskTemperaturePowers, MP_ColourSmallTableParts());
    MP_ColourRunPasses(full ? taskUnitFullWide<temperaturePixel, temperaturePixels8>
                            : taskUnitFastWide<temperaturePixel, temperaturePixels8>,
                       8);
    return MP_SUCCESS;
}

// Per-channel lookup tables ------------------------------------------------------------------------------

namespace {

// RGB transform and weighed channels map every sample through a per-channel function of its
// value alone: both fill 16-bit tables with that function, then the passes look the samples up
// (fast path) or lay the looked-up result over the source with the epilogue (full path), so no
// pass writes an intermediate picture and reads it back.
std::uint16_t g_channelTables[3 * MP_COLOUR_LOOKUP_STRIDE];

void taskLookupFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::size_t first = rowStart(j, tp.y0);
    MP_ColourLookupSamples(g_channelTables, MP_COLOUR_LOOKUP_STRIDE, j.src + first, j.dst + first,
                           rowStart(j, tp.y1) - first);
}

// The looked-up samples on the 0..1 scale of the full path, filled beside the 16-bit tables:
// the full path gathers its results straight from them.
float g_channelResults[3 * 65536];

inline void setChannelEntry(int c, int i, std::uint16_t v)
{
    g_channelTables[c * MP_COLOUR_LOOKUP_STRIDE + i] = v;
    g_channelResults[c * 65536 + i] = static_cast<float>(v) * MP_COLOUR_SCALE;
}

MP_AVX2 int lookupResultsAVX2(const std::uint16_t* __restrict s, float* __restrict res, int count)
{
    // Channel of sample 8k + j is (8k + j) mod 3: three offset patterns repeat every 24 samples.
    const __m256i off0 = _mm256_setr_epi32(0, 65536, 131072, 0, 65536, 131072, 0, 65536);
    const __m256i off1 = _mm256_setr_epi32(131072, 0, 65536, 131072, 0, 65536, 131072, 0);
    const __m256i off2 = _mm256_setr_epi32(65536, 131072, 0, 65536, 131072, 0, 65536, 131072);
    int i = 0;
    for (; i + 24 <= count; i += 24) {
        const __m256i s0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        const __m256i s1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8)));
        const __m256i s2 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16)));
        _mm256_storeu_ps(res + i, _mm256_i32gather_ps(g_channelResults, _mm256_add_epi32(s0, off0), 4));
        _mm256_storeu_ps(res + i + 8, _mm256_i32gather_ps(g_channelResults, _mm256_add_epi32(s1, off1), 4));
        _mm256_storeu_ps(res + i + 16, _mm256_i32gather_ps(g_channelResults, _mm256_add_epi32(s2, off2), 4));
    }
    return i;
}

// The final blend of the looked-up picture: each span's results gathered on the scale the
// final-blend workers give the intermediate, then the epilogue; spans outside the area keep the
// source.
void taskLookupFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    fullRowsInArea(tp, j, [wide](const std::uint16_t* s, float* res, int n) {
        const int count = 3 * n;
        int i = wide ? lookupResultsAVX2(s, res, count) : 0;
        for (; i < count; ++i)
            res[i] = g_channelResults[(i % 3) * 65536 + s[i]];
    });
}

} // namespace

// RGB transform -----------------------------------------------------------------------------------------

namespace {

// Job constants per channel c: k[3c] black point B x 0.975, k[3c + 1] the divisor W - B x 0.975,
// k[3c + 2] the exponent.
void taskTransformTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    for (int c = 0; c < 3; ++c) {
        std::uint16_t* table = g_channelTables + c * MP_COLOUR_LOOKUP_STRIDE;
        for (int i = tp.y0; i < tp.y1; ++i) {
            const float x = MP_clamp01((static_cast<float>(i) * MP_COLOUR_SCALE - j.k[3 * c]) / j.k[3 * c + 1]);
            setChannelEntry(c, i, MP_StoreU16(MP_pow(x, j.k[3 * c + 2])));
        }
        if (tp.y1 == 65536)
            table[65536] = 0;
    }
}

} // namespace

int MP_calcPixelRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int,
                             int dstBytesPerPixel, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    float constants[9];
    for (int c = 0; c < 3; ++c) {
        const float black = params->p[3 * c][0];
        const float q = params->p[3 * c + 1][0];
        const float white = params->p[3 * c + 2][0];
        const float W = white * 0.999f + 0.001f;
        float B = black * 0.999f;
        if (B > W)
            B = W - 0.001f;
        const float t = (1.0f - q) * 2.0f - 1.0f;
        constants[3 * c] = B * 0.975f;
        constants[3 * c + 1] = W - B * 0.975f;
        constants[3 * c + 2] = MP_sign(t) * MP_pow(MP_fabs(t), 1.5f) * 0.99f + 1.0f;
    }
    // The intermediate picture is still claimed, so that a picture too large for the memory left
    // fails before any work as it always did; the passes below no longer write it (untouched
    // pages cost nothing).
    const int bpp = dstBytesPerPixel > 6 ? dstBytesPerPixel : 6;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bpp;
    void* mid = MP_Alloc(bytes);
    if (!mid) {
        reportWholeStep();
        return MP_OUTOFMEMORY;
    }
    const bool full = beginColourJob(width, height, src, dst, params, 9, 10);
    MP_ColourJob& j = MP_ColourJobBlock;
    std::memcpy(j.k, constants, sizeof constants);
    MP_ColourRunTableStage(taskTransformTables, MP_ColourSmallTableParts());
    MP_ColourRunPasses(full ? taskLookupFull : taskLookupFast, 8);
    reportWholeStep();
    std::free(mid);
    return MP_SUCCESS;
}

// Weighed channels ---------------------------------------------------------------------------------------

namespace {

// Each band counts the three channels' values of its rows into its own histograms (static: no
// allocation per run, pages touched only by the bands that run); the table stage adds them up.
constexpr std::size_t kHistogramSize = 3 * 65536;
constexpr int kCountBands = 16;
std::uint32_t g_bandHistograms[kCountBands][kHistogramSize];
bool g_bandCounted[kCountBands];  // empty bands do not run
std::uint64_t g_channelHistograms[3][65536];

void taskCountBand(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    g_bandCounted[tp.band] = true;
    std::uint32_t* h = g_bandHistograms[tp.band];
    std::memset(h, 0, kHistogramSize * sizeof(std::uint32_t));
    std::uint32_t* r = h;
    std::uint32_t* g = h + 65536;
    std::uint32_t* b = h + 2 * 65536;
    const std::uint16_t* s = j.src + rowStart(j, tp.y0);
    const std::uint16_t* end = j.src + rowStart(j, tp.y1);
    for (; s < end; s += 3) {
        ++r[s[0]];
        ++g[s[1]];
        ++b[s[2]];
    }
}

void taskAddHistograms(TaskFuncParams tp)
{
    const int bands = MP_ColourJobBlock.ik[0];
    for (int c = 0; c < 3; ++c) {
        std::uint64_t* __restrict sum = g_channelHistograms[c];
        for (int i = tp.y0; i < tp.y1; ++i)
            sum[i] = 0;
        // Band by band over contiguous counts, which the compiler vectorises.
        for (int b = 0; b < bands; ++b) {
            if (!g_bandCounted[b])
                continue;
            const std::uint32_t* __restrict h = g_bandHistograms[b] + 65536 * c;
            for (int i = tp.y0; i < tp.y1; ++i)
                sum[i] += h[i];
        }
    }
}

// lo of one channel: k / 65535 for the last value k whose accumulated share of the pixels is at
// most the spread z, 0 when even the darkest value holds more.
float channelLow(const std::uint64_t* histogram, std::size_t pixels, float z)
{
    const float total = static_cast<float>(pixels);
    std::uint64_t sum = 0;
    int last = -1;
    for (int k = 0; k < 65536; ++k) {
        sum += histogram[k];
        if (static_cast<float>(sum) / total <= z)
            last = k;
        else
            break;
    }
    return last < 0 ? 0.0f : static_cast<float>(last) * MP_COLOUR_SCALE;
}

// Job constants per channel c: k[2c] lo, k[2c + 1] gain g.
void taskWeighTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    for (int c = 0; c < 3; ++c) {
        std::uint16_t* table = g_channelTables + c * MP_COLOUR_LOOKUP_STRIDE;
        const float lo = j.k[2 * c], g = j.k[2 * c + 1];
        for (int i = tp.y0; i < tp.y1; ++i)
            setChannelEntry(c, i, MP_StoreU16(MP_clamp01((static_cast<float>(i) * MP_COLOUR_SCALE - lo) * g)));
        if (tp.y1 == 65536)
            table[65536] = 0;
    }
}

} // namespace

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* src, unsigned short* dst, int,
                           int dstBytesPerPixel, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Claimed as the two-stage form always did, so that too large a picture fails before any work;
    // the tables below make the intermediate picture itself unnecessary.
    const int bpp = dstBytesPerPixel > 6 ? dstBytesPerPixel : 6;
    void* mid = MP_Alloc(pixels * bpp);
    if (!mid)
        return MP_OUTOFMEMORY;

    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    const int threads = MP_UI_GetThreadCount();
    // Two bands a worker, so that a worker that loses its core holds up the pass less.
    const int bands = threads < 1 ? 1 : (2 * threads > kCountBands ? kCountBands : 2 * threads);
    j.ik[0] = bands;
    std::memset(g_bandCounted, 0, sizeof g_bandCounted);
    MP_ColourRunSinglePass(taskCountBand, bands);
    MP_ColourRunTableStage(taskAddHistograms, MP_ColourSmallTableParts());
    for (int c = 0; c < 3; ++c) {
        const float z = MP_pow(params->p[c][0], 1.5f) * 0.25f + 0.0001f;
        const float lo = channelLow(g_channelHistograms[c], pixels, z);
        j.k[2 * c] = lo;
        j.k[2 * c + 1] = 1.0f - lo > 0.0f ? 1.0f / (1.0f - lo) : 1.0f;
    }
    MP_ColourRunTableStage(taskWeighTables, MP_ColourSmallTableParts());
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * 0.5f);

    if (full)
        MP_ColourRunPasses(taskLookupFull, 0);
    else
        MP_ColourRunSinglePass(taskLookupFast, MP_UI_GetThreadCount());
    reportWholeStep();
    std::free(mid);
    return MP_SUCCESS;
}
