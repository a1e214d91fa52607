// Fixed per-channel maps: the negative, a sepia toning under a luminance mask, a gamma per
// channel and a logistic curve per channel.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ChannelTables.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace colourdrv;

// Negative --------------------------------------------------------------------------------------

namespace {

// Inverts each 16-bit sample directly, with no float round trip: 0 becomes 65535 and 1000 becomes
// 64535. Since a sample is at most 65535, the result never leaves the range.
void taskNegativeFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRows(tp, j, [](const std::uint16_t* s, std::uint16_t* d) {
        d[0] = static_cast<std::uint16_t>(65535 - s[0]);
        d[1] = static_cast<std::uint16_t>(65535 - s[1]);
        d[2] = static_cast<std::uint16_t>(65535 - s[2]);
    });
}

// The float form used when the job needs the full path: unitColour gives the channels in unit
// range, and each becomes 1 - c.
void negativePixel(const MP_ColourJob&, const std::uint16_t* s, float* out)
{
    unitColour(s, out);
    out[0] = 1.0f - out[0];
    out[1] = 1.0f - out[1];
    out[2] = 1.0f - out[2];
}

} // namespace

int MP_calcPixelNegative(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // full picks between the float unit path and the integer fast path above.
    const bool full = beginColourJob(width, height, src, dst, params, 0, 1);
    MP_ColourRunPasses(full ? taskUnitFull<negativePixel> : taskNegativeFast, 8);
    return MP_SUCCESS;
}

// Sepia -------------------------------------------------------------------------------------------

namespace {

// Job constants: k[0..2] tint factors, k[3..5] luminance weights.

void taskSepiaMask(TaskFuncParams tp) { splineRowToTable(tp.params, 0, MP_SharedFloatTable, tp.y0, tp.y1); }

// The luminance L is looked up in the mask table to give a weight w, and each channel is mixed
// from its own value towards L times its tint factor. For example, grey 0.5 with weights summing
// to 1 gives L = 0.5; with w = 1 and factors (1.2, 1, 0.8) it gives (0.6, 0.5, 0.4).
void sepiaPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float L = c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5];
    const float w = MP_SharedFloatTable[index16(L * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - w) * c[i] + w * L * j.k[i];
}

// The same mix as sepiaPixel, done lane by lane; w x L is shared by all three channels.
MP_AVX2 inline void sepiaPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 L = w8::weightedSum(p.c, j.k + 3);
    const __m256 w = gather8(MP_SharedFloatTable, index16x8(_mm256_mul_ps(L, _mm256_set1_ps(65535.0f))));
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), w);
    const __m256 wL = _mm256_mul_ps(w, L);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(rest, p.c[i]), _mm256_mul_ps(wL, _mm256_set1_ps(j.k[i])));
}

// 14 fractional bits. Colours outside 0..1 give factors below 0 or above 5/3; only what 32-bit
// lanes hold is kept (-2..2), and NaN counts as 0.
inline std::int64_t tint14(float k) { return k != k ? 0 : MP_TruncToInt(k * 16383.0f, -32768, 32767); }

// The fixed-point pixel eight at a time, in signed 32-bit lanes: the tint product |t x Y| stays
// below 32768 x 65536, and the blend sum, a mix of v and tY with weights summing to 16384, within
// 16384 x max(|v|, |tY|) < 2^31. A negative tone ends at 0.
MP_AVX2 std::size_t sepiaFastWide(const MP_ColourJob& j, std::size_t i, std::size_t end, const std::int64_t* wt,
                                  const std::int64_t* t)
{
    using namespace rgblanes;
    const __m256i wR = _mm256_set1_epi32(static_cast<int>(wt[0])), wG = _mm256_set1_epi32(static_cast<int>(wt[1])),
                  wB = _mm256_set1_epi32(static_cast<int>(wt[2]));
    const __m256i tc[3] = {_mm256_set1_epi32(static_cast<int>(t[0])), _mm256_set1_epi32(static_cast<int>(t[1])),
                           _mm256_set1_epi32(static_cast<int>(t[2]))};
    const __m256i white = _mm256_set1_epi32(65535), one14 = _mm256_set1_epi32(16384), zero = _mm256_setzero_si256();
    const __m256 one14f = _mm256_set1_ps(16384.0f);
    // Each step takes eight pixels, 24 samples. The returned index is the first sample not done,
    // and the scalar loop finishes from there: with 30 samples left, one step runs and 6 samples
    // (two pixels) remain.
    for (; i + 24 <= end; i += 24) {
        __m256i c[3];
        load8(j.src + i, c[0], c[1], c[2]);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(c[0], wR), _mm256_mullo_epi32(c[1], wG)),
                                             _mm256_mullo_epi32(c[2], wB));
        // The 14-bit weighted sum is shifted back to sample scale and capped at 65535, as the
        // scalar loop caps Y.
        const __m256i Y = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), white);
        // The mask weight becomes a 14-bit factor q, the counterpart of the scalar loop's 0..16384
        // value.
        const __m256i q = clampTrunc8(_mm256_mul_ps(gather8(MP_SharedFloatTable, Y), one14f), one14f);
        const __m256i rest = _mm256_sub_epi32(one14, q);
        __m256i o[3];
        for (int k = 0; k < 3; ++k) {
            // An arithmetic shift keeps a negative tint product negative until the final clamp.
            const __m256i tY = _mm256_srai_epi32(_mm256_mullo_epi32(tc[k], Y), 14);
            const __m256i v = _mm256_srai_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(rest, c[k]), _mm256_mullo_epi32(q, tY)), 14);
            // Clamps to 0..65535 before the store narrows the lanes to 16 bits.
            o[k] = _mm256_min_epi32(_mm256_max_epi32(v, zero), white);
        }
        store8(j.dst + i, o[0], o[1], o[2]);
    }
    return i;
}

void taskSepiaFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // The fixed-point weights and tints come again from the job's floats in each task; 64-bit
    // integers keep the scalar products from overflowing.
    const std::int64_t wR = weight14(j.k[3]), wG = weight14(j.k[4]), wB = weight14(j.k[5]);
    const std::int64_t t[3] = {tint14(j.k[0]), tint14(j.k[1]), tint14(j.k[2])};
    const std::int64_t wt[3] = {wR, wG, wB};
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX2())
        i = sepiaFastWide(j, i, end, wt, t);
    for (; i < end; i += 3) {
        const std::uint16_t* s = j.src + i;
        std::uint16_t* d = j.dst + i;
        // With weights summing to 16384 and a grey pixel of 32768 on every channel, Y = 32768.
        std::int64_t Y = (s[0] * wR + s[1] * wG + s[2] * wB) >> 14;
        if (Y > 65535)
            Y = 65535;
        const std::int64_t q = MP_TruncToInt(MP_SharedFloatTable[Y] * 16384.0f, 0, 16384);
        for (int c = 0; c < 3; ++c) {
            // Worked example: q = 16384 (full mask), a tint of 1.2 giving t = 19659, and Y =
            // 32768. Then tY = 19659 x 32768 >> 14 = 39318, the source term drops out, and v =
            // 39318.
            const std::int64_t v = ((16384 - q) * s[c] + q * ((t[c] * Y) >> 14)) >> 14;
            d[c] = static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
}

} // namespace

int MP_calcPixelSepia(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    const float* col = params->p[1];
    // The three colour sliders are centred on their mean and shifted by 1, so the tint factors
    // average 1. For example, (0.7, 0.5, 0.3) gives m = 0.5 and factors (1.2, 1.0, 0.8).
    const float m = (col[2] + col[3] + col[4]) / 3.0f;
    for (int c = 0; c < 3; ++c)
        j.k[c] = col[2 + c] - m + 1.0f;
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    // The mask table must be filled before the passes read it.
    MP_ColourRunTableStage(taskSepiaMask, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskUnitFullWide<sepiaPixel, sepiaPixels8> : taskSepiaFast, 8);
    return MP_SUCCESS;
}

// Gamma per channel -------------------------------------------------------------------------------

void MP_TaskChannelPowTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // One table per channel, each filled over the index range y0..y1; index i stands for the unit
    // value i x MP_COLOUR_SCALE.
    float* tables[3] = {MP_SharedFloatTable, MP_SharedCurveTable, MP_SharedFloatTable2};
    for (int c = 0; c < 3; ++c) {
        const float e = j.k[c];
        float* T = tables[c];
        for (int i = tp.y0; i < tp.y1; ++i)
            T[i] = powf(static_cast<float>(i) * MP_COLOUR_SCALE, e);
    }
}

// Looks up each raw sample in its channel's table, with no unit conversion. The tables must
// already hold the current curve, and both the gamma and the logistic operator fill them before
// their passes.
void MP_ChannelTablePixel(const MP_ColourJob&, const std::uint16_t* s, float* out)
{
    out[0] = MP_SharedFloatTable[s[0]];
    out[1] = MP_SharedCurveTable[s[1]];
    out[2] = MP_SharedFloatTable2[s[2]];
}

namespace {

// The lane form: p.v holds the integer samples used as table indices.
MP_AVX2 inline void channelTablePixels8(const MP_ColourJob&, const Pixels8& p, __m256* out)
{
    out[0] = rgblanes::gather8(MP_SharedFloatTable, p.v[0]);
    out[1] = rgblanes::gather8(MP_SharedCurveTable, p.v[1]);
    out[2] = rgblanes::gather8(MP_SharedFloatTable2, p.v[2]);
}

} // namespace

// Shared by the gamma and logistic operators; only the table contents differ between them.
MP_TaskFunc MP_ChannelTableTask(bool full)
{
    return full ? taskUnitFullWide<MP_ChannelTablePixel, channelTablePixels8>
                : taskUnitFastWide<MP_ChannelTablePixel, channelTablePixels8>;
}

// A slider of 0 gives 1.995, 0.5 gives 1.0 and 1 gives 0.005.
float MP_ChannelGammaExponent(float slider) { return (1.0f - slider) * 1.99f + 0.005f; }

int MP_calcPixelGammaColor(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int c = 0; c < 3; ++c)
        j.k[c] = MP_ChannelGammaExponent(params->p[c][0]);
    // The tables are built before the passes that read them.
    MP_ColourRunTableStage(MP_TaskChannelPowTables, MP_UI_GetThreadCount());
    MP_ColourRunPasses(MP_ChannelTableTask(full), 8);
    return MP_SUCCESS;
}

// Logistic curve per channel ----------------------------------------------------------------------

namespace {

// Job constants: k[0..2] exponents, k[3..5] steepnesses. Per band: y0 and 1 / (y1 - y0).
struct SigmoidBand {
    // The curve's value at the lower end of its input, one per channel.
    float y0[3];
    // The reciprocal of the curve's span, so the ends map to 0 and 1.
    float inv[3];
};

// y0 is the logistic at -s and y1 at +s. With steepness s = 1, y0 = 0.2689, y1 = 0.7311 and inv is
// about 2.164. The steepnesses set below are at least 1 for sliders at or above 0, which keeps y1
// above y0.
SigmoidBand sigmoidBand(const MP_ColourJob& j)
{
    SigmoidBand b;
    for (int c = 0; c < 3; ++c) {
        const float s = j.k[3 + c];
        b.y0[c] = 1.0f / (1.0f + expf(s));
        const float y1 = 1.0f / (1.0f + expf(-s));
        b.inv[c] = 1.0f / (y1 - b.y0[c]);
    }
    return b;
}

// The curve of each channel depends on its own sample alone: it goes into the channel tables.
void taskSigmoidTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const SigmoidBand b = sigmoidBand(j);
    float* tables[3] = {MP_SharedFloatTable, MP_SharedCurveTable, MP_SharedFloatTable2};
    for (int c = 0; c < 3; ++c) {
        float* T = tables[c];
        for (int i = tp.y0; i < tp.y1; ++i) {
            const float x = static_cast<float>(i) * MP_COLOUR_SCALE;
            // x^e is mapped to -1..1 and scaled by the steepness. So x = 0 gives y0 and a table
            // value of 0, and x = 1 gives y1 and a table value of 1.
            const float y = 1.0f / (1.0f + expf(-(2.0f * powf(x, j.k[c]) - 1.0f) * j.k[3 + c]));
            T[i] = (y - b.y0[c]) * b.inv[c];
        }
    }
}

} // namespace

int MP_calcPixelSigmoidColor(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 6, 7);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int c = 0; c < 3; ++c) {
        // The exponent is 1.5 minus the slider (1.5 down to 0.5), and the steepness runs from 1 to
        // 4 as its slider goes from 0 to 1.
        j.k[c] = 1.0f - params->p[2 * c][0] + 0.5f;
        j.k[3 + c] = params->p[2 * c + 1][0] * 3.0f + 1.0f;
    }
    MP_ColourRunTableStage(taskSigmoidTables, MP_UI_GetThreadCount());
    MP_ColourRunPasses(MP_ChannelTableTask(full), 8);
    return MP_SUCCESS;
}
