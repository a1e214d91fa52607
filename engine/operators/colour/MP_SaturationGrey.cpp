// Grey conversion with six hue weights, the photographic colour filter, colour intensity and
// the two vibrance operators.

#include "engine/operators/colour/MP_SaturationGrey.h"

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace colourdrv;

// The wide pixel forms are inlined into their loops, so their lanes stay in registers.
#define SG_INLINE __attribute__((always_inline)) inline

namespace {

// hueDegrees of eight colours. One quotient serves all three sectors; the red sector takes it
// without the offset so that a -0 stays -0 as in the scalar form.
MP_AVX2 SG_INLINE __m256 hueDegrees8(__m256 r, __m256 g, __m256 b, __m256 mx, __m256 d)
{
    using namespace rgblanes;
    // Lanes where r equals the maximum take the red sector, then lanes where g does take green,
    // and the rest blue. The nested selects below keep that order, so a tie between r and g counts
    // as red.
    const __m256 isR = _mm256_cmp_ps(r, mx, _CMP_EQ_OQ);
    const __m256 isG = _mm256_cmp_ps(g, mx, _CMP_EQ_OQ);
    // The numerator per sector: g - b for red, b - r for green, r - g for blue. All three are
    // computed for every lane and the masks pick one.
    const __m256 num = select8(isR, _mm256_sub_ps(g, b), select8(isG, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g)));
    // One division serves all lanes. Both callers pass d from spread8, so the divisor is positive.
    const __m256 q = _mm256_div_ps(num, d);
    // Green adds 2 sectors and blue adds 4; red lanes ignore this offset in the next line.
    const __m256 off = select8(isG, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f));
    __m256 h = select8(isR, q, _mm256_add_ps(q, off));
    h = _mm256_mul_ps(h, _mm256_set1_ps(60.0f));
    // Only the red sector can go below zero. For example, r = 1, g = 0, b = 0.5 gives d = 1, q =
    // -0.5 and h = -30, which becomes 330. The ordered less-than is false for -0, so -0 is kept as
    // it is.
    const __m256 negative = _mm256_cmp_ps(h, _mm256_setzero_ps(), _CMP_LT_OQ);
    return select8(negative, _mm256_add_ps(h, _mm256_set1_ps(360.0f)), h);
}

// The spread of eight colours with its floor (d = 0.001 where max - min is not positive).
MP_AVX2 SG_INLINE __m256 spread8(__m256 mx, __m256 mn)
{
    const __m256 d = _mm256_sub_ps(mx, mn);
    // The greater-than test is false for zero, negative and NaN spreads, and all of these take the
    // 0.001 floor. For example, a grey pixel with r = g = b = 100 gets d = 0.001 instead of 0.
    return rgblanes::select8(_mm256_cmp_ps(d, _mm256_setzero_ps(), _CMP_GT_OQ), d, _mm256_set1_ps(0.001f));
}

} // namespace

// Greyscale ------------------------------------------------------------------------------------

namespace {

// k[0..6]: the hue weights w0..w6 (w6 = w0).
inline float greyValue(const float* w, float R, float G, float B)
{
    // MP_fmax and MP_fmin rather than plain comparisons; the wide form below relies on 16-bit
    // inputs to get the same values from plain max and min.
    const float mx = MP_fmax(MP_fmax(R, G), B);
    const float mn = MP_fmin(MP_fmin(R, G), B);
    // The same floor as spread8, so a grey pixel never divides by zero in hueDegrees.
    float d = mx - mn;
    if (!(d > 0.0f))
        d = 0.001f;
    // The mean uses 0.3333, not an exact third; the wide form multiplies by the same constant so
    // both paths agree.
    const float mean = (R + G + B) * 0.3333f;
    float S = 0.0f, H = 0.0f;
    // A black pixel keeps S = 0 and H = 0, so the result below reduces to the mean itself.
    if (mx > 0.0f) {
        S = d / mx;
        H = hueDegrees(R, G, B, mx, d);
    }
    // Sector 0..5 of the hue. The clamp keeps k + 1 within w[0..6] even when H / 60 rounds up to 6
    // or is NaN.
    const int k = MP_TruncToInt(H / 60.0f, 0, 5);
    const float lo = 60.0f * static_cast<float>(k);
    // Linear interpolation between w[k] at the sector start lo and w[k+1] at lo + 60, with
    // 0.016666668 standing for 1/60. For example, H = 90 gives k = 1, lo = 60 and W = (30 w1 + 30
    // w2) / 60, the average of the two weights.
    const float W = ((lo + 60.0f - H) * w[k] + (H - lo) * w[k + 1]) * 0.016666668f;
    // Saturation blends the hue weight with 1. A grey pixel (S = 0) keeps its mean, and S = 0.5
    // with W = 2 scales the mean by 1.5.
    return (W * S + (1.0f - S)) * mean;
}

// greyValue of eight colours; w holds the seven weights and one more entry.
MP_AVX2 SG_INLINE __m256 greyValue8(__m256 w, __m256 R, __m256 G, __m256 B)
{
    using namespace rgblanes;
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), sixty = _mm256_set1_ps(60.0f);
    // 16-bit values are finite and never -0: plain max and min give MP_fmax's and MP_fmin's values.
    const __m256 mx = _mm256_max_ps(_mm256_max_ps(R, G), B);
    // mn and mx feed only the spread and the hue, as in the scalar form.
    const __m256 mn = _mm256_min_ps(_mm256_min_ps(R, G), B);
    const __m256 d = spread8(mx, mn);
    const __m256 mean = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(R, G), B), _mm256_set1_ps(0.3333f));
    // The lanes that the scalar test mx > 0 lets through. The masks on S and H give +0 elsewhere,
    // and this hides the infinity or NaN that d / mx gives at mx = 0.
    const __m256 lit = _mm256_cmp_ps(mx, zero, _CMP_GT_OQ);
    const __m256 S = _mm256_and_ps(lit, _mm256_div_ps(d, mx));
    const __m256 H = _mm256_and_ps(lit, hueDegrees8(R, G, B, mx, d));
    // clampTrunc8 with a limit of 5 turns NaN into 0 and caps the index at 5, like
    // MP_TruncToInt(.., 0, 5).
    const __m256i k = clampTrunc8(_mm256_div_ps(H, sixty), _mm256_set1_ps(5.0f));
    const __m256 lo = _mm256_mul_ps(sixty, _mm256_cvtepi32_ps(k));
    // The permute uses the low three bits of each index. k lies in 0..5 and k + 1 in 1..6, so the
    // eighth entry of w is never picked and every lane reads the weight a table lookup would give.
    const __m256 wk = _mm256_permutevar8x32_ps(w, k);
    const __m256 wk1 = _mm256_permutevar8x32_ps(w, _mm256_add_epi32(k, _mm256_set1_epi32(1)));
    // The same interpolation as the scalar form, done in the same order of operations.
    const __m256 W = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(lo, sixty), H), wk),
                                                 _mm256_mul_ps(_mm256_sub_ps(H, lo), wk1)),
                                   _mm256_set1_ps(0.016666668f));
    return _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(W, S), _mm256_sub_ps(one, S)), mean);
}

// Eight grey values 0..65535 stored as 24 samples, each value three times.
MP_AVX2 SG_INLINE void storeGrey8(std::uint16_t* d, __m256i g)
{
    // Each source lane is repeated three times: a fills samples 0..7 (pixels 0,0,0,1,1,1,2,2), b
    // fills samples 8..15 and c fills samples 16..23.
    const __m256i a = _mm256_permutevar8x32_epi32(g, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2));
    const __m256i b = _mm256_permutevar8x32_epi32(g, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5));
    const __m256i c = _mm256_permutevar8x32_epi32(g, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7));
    // packus packs within each 128-bit half, giving a0-3, b0-3, a4-7, b4-7. The 0xD8 quarter order
    // (0,2,1,3) puts all of a ahead of all of b. Values already in 0..65535 pass the saturation
    // unchanged.
    const __m256i ab = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8);
    // Packing the two halves of c with the 128-bit instruction yields c0..c7 in order, so no
    // permute is needed here.
    const __m128i cc = _mm_packus_epi32(_mm256_castsi256_si128(c), _mm256_extracti128_si256(c, 1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), ab);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), cc);
}

MP_AVX2 void greyFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    __m256 R, G, B;
    rgblanes::load8f(s, R, G, B);
    // clampU16x8 clamps to 0..65535 and truncates, the wide form of the scalar MP_ClampU16 below.
    storeGrey8(d, rgblanes::clampU16x8(greyValue8(_mm256_loadu_ps(j.k), R, G, B)));
}

// Two groups of eight pixels a step, both read before either is written (dst may be src); then
// one group. Returns where the scalar form goes on.
MP_AVX2 std::size_t greyFastSteps(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    // The weight vector is loaded once per band, not once per group as in greyFast8.
    const __m256 w = _mm256_loadu_ps(j.k);
    std::size_t i = first;
    // 48 samples are sixteen pixels; the computation for both groups sits between the loads and
    // the stores.
    for (; i + 48 <= end; i += 48) {
        __m256 c[2][3];
        __m256i g[2];
        for (int k = 0; k < 2; ++k)
            rgblanes::load8f(j.src + i + 24 * k, c[k][0], c[k][1], c[k][2]);
        for (int k = 0; k < 2; ++k)
            g[k] = rgblanes::clampU16x8(greyValue8(w, c[k][0], c[k][1], c[k][2]));
        for (int k = 0; k < 2; ++k)
            storeGrey8(j.dst + i + 24 * k, g[k]);
    }
    // Leftover whole groups of 24 samples. For example, 26 pixels (78 samples) take one double
    // step to 48 and one single step to 72, and the scalar loop does the last two pixels.
    for (; i + 24 <= end; i += 24)
        greyFast8(j, j.src + i, j.dst + i);
    return i;
}

MP_AVX2 void greyFull8(const MP_ColourJob& j, const std::uint16_t* s, float* r)
{
    __m256 R, G, B;
    rgblanes::load8f(s, R, G, B);
    // The full path works in floats on 0..1: the grey value is brought to that scale and clamped,
    // NaN to 0.
    const __m256 g = rgblanes::clamp01x8(
        _mm256_mul_ps(greyValue8(_mm256_loadu_ps(j.k), R, G, B), _mm256_set1_ps(MP_COLOUR_SCALE)));
    // The same grey vector goes to all three channels.
    rgblanes::store8f(r, g, g, g);
}

void taskGreyFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // The band's first and end rows, turned into sample offsets into src and dst.
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    // The wide loop runs only where the CPU check allows it. In every case the scalar loop
    // finishes whatever it leaves.
    if (MP_CpuUseAVX2())
        i = greyFastSteps(j, i, end);
    for (; i < end; i += 3) {
        const std::uint16_t* s = j.src + i;
        const std::uint16_t g = MP_ClampU16(greyValue(j.k, s[0], s[1], s[2]));
        // All three channels get the same grey sample.
        j.dst[i] = j.dst[i + 1] = j.dst[i + 2] = g;
    }
}

void taskGreyFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // fullRowsWide takes the wide group function and a scalar lambda that does n pixels from s
    // into r, three floats each.
    fullRowsWide<greyFull8>(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        for (int i = 0; i < n; ++i, s += 3, r += 3)
            r[0] = r[1] = r[2] = MP_clamp01(greyValue(j.k, s[0], s[1], s[2]) * MP_COLOUR_SCALE);
    });
}

} // namespace

int MP_calcPixelGreyscale(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    // Invalid arguments end the call with badResult before any job state is set.
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // beginColourJob's return value picks the full (float) path or the fast (16-bit) path.
    const bool full = beginColourJob(width, height, src, dst, params, 6, 7);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int i = 0; i < 6; ++i)
        j.k[i] = 2.0f * params->p[i][0];
    // The seventh weight repeats the first, so hues just under 360 blend back toward the first
    // sector's weight.
    j.k[6] = j.k[0];
    MP_ColourRunPasses(full ? taskGreyFull : taskGreyFast, 4);
    return MP_SUCCESS;
}

// Colour filter -----------------------------------------------------------------------------------

namespace {

// Corner colours of the six hue sectors, each channel 1 or 0.1. The filter colour is interpolated
// between two neighbours.
const float kSectorColours[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// k[0..2]: filter F, k[3]: 1 / (F_R + F_G + F_B) or 1, k[4]: colour kept, k[5]: limit of o
// (65535 on the fast path, 1 on the full path).
inline void filterPixel(const float* k, float R, float G, float B, float* out)
{
    // The filter-weighted sum of the channels, normalised by k[3] and capped at k[5], so o stays
    // on the scale of the path.
    const float o = MP_fmin((R * k[0] + G * k[1] + B * k[2]) * k[3], k[5]);
    // The floor keeps a black pixel from dividing by zero in the next line.
    const float mean = MP_fmax((R + G + B) * 0.33333f, 0.001f);
    // u scales the colour so that its mean becomes o, weighted by the kept share k[4]. With k[4] =
    // 1 the hue is kept, and with k[4] = 0 the output is the grey o.
    const float u = o / mean * k[4];
    // The share of o not given to colour is added as the same grey to each channel.
    const float rest = (1.0f - k[4]) * o;
    out[0] = u * R + rest;
    out[1] = u * G + rest;
    out[2] = u * B + rest;
}

MP_AVX2 SG_INLINE void filterPixel8(const float* k, const __m256* c, __m256* out)
{
    using namespace rgblanes;
    // fminLanes and fmaxLanes keep the NaN behaviour of the scalar MP_fmin and MP_fmax, which
    // plain min and max would not.
    const __m256 o = w8::fminLanes(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(k[0])),
                                                                     _mm256_mul_ps(c[1], _mm256_set1_ps(k[1]))),
                                                       _mm256_mul_ps(c[2], _mm256_set1_ps(k[2]))),
                                         _mm256_set1_ps(k[3])),
                           _mm256_set1_ps(k[5]));
    const __m256 mean = w8::fmaxLanes(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), _mm256_set1_ps(0.33333f)),
                              _mm256_set1_ps(0.001f));
    const __m256 u = _mm256_mul_ps(_mm256_div_ps(o, mean), _mm256_set1_ps(k[4]));
    const __m256 rest = _mm256_mul_ps(_mm256_set1_ps(1.0f - k[4]), o);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(u, c[i]), rest);
}

MP_AVX2 void filterFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    __m256 c[3], r[3];
    load8f(s, c[0], c[1], c[2]);
    filterPixel8(j.k, c, r);
    // Results are clamped to 0..65535 and truncated, the same as MP_ClampU16 in the scalar lambda.
    store8(d, clampU16x8(r[0]), clampU16x8(r[1]), clampU16x8(r[2]));
}

MP_AVX2 void filterFull8(const MP_ColourJob& j, const std::uint16_t* s, float* res)
{
    using namespace rgblanes;
    const Pixels8 p = w8::loadPixels(s);
    __m256 r[3];
    filterPixel8(j.k, p.c, r);
    // Clamped to 0..1 with NaN to 0, the same as MP_clamp01 in the scalar lambda.
    store8f(res, clamp01x8(r[0]), clamp01x8(r[1]), clamp01x8(r[2]));
}

void taskFilterFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // fastRowsWide runs filterFast8 over whole groups and calls the lambda once per pixel for the
    // rest.
    fastRowsWide<filterFast8>(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        float r[3];
        filterPixel(j.k, s[0], s[1], s[2], r);
        d[0] = MP_ClampU16(r[0]);
        d[1] = MP_ClampU16(r[1]);
        d[2] = MP_ClampU16(r[2]);
    });
}

void taskFilterFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fullRowsWide<filterFull8>(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        for (int i = 0; i < n; ++i, s += 3, r += 3) {
            // The scalar full path scales samples by MP_COLOUR_SCALE before filtering, so o is
            // capped by k[5] = 1.
            filterPixel(j.k, s[0] * MP_COLOUR_SCALE, s[1] * MP_COLOUR_SCALE, s[2] * MP_COLOUR_SCALE, r);
            r[0] = MP_clamp01(r[0]);
            r[1] = MP_clamp01(r[1]);
            r[2] = MP_clamp01(r[2]);
        }
    });
}

} // namespace

int MP_calcPixelColorFilter(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // Six sectors per turn of hue. A non-finite hue falls back to 0, the first sector.
    float h = params->p[0][0] * 6.0f;
    if (!std::isfinite(h))
        h = 0.0f;
    // l is the whole sector count and f the fraction between sector l and the next one.
    const float l = std::floor(h);
    const float f = h - l;
    // The sector index modulo 6, also for hues far outside one turn.
    int sector = static_cast<int>(std::fmod(l, 6.0f));
    // fmod keeps the sign of l. For example, h = -0.5 gives l = -1, f = 0.5 and fmod = -1, which
    // becomes sector 5.
    if (sector < 0)
        sector += 6;
    const float d = 4.0f * params->p[1][0];
    // a offsets every channel. With d = 0 all three are 0.5, and with d = 1 the offset is 0, so
    // sector 0 at f = 0 gives (1, 0.1, 0.1).
    const float a = (1.0f - d) * 0.5f;

    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int c = 0; c < 3; ++c)
        j.k[c] = (f * kSectorColours[(sector + 1) % 6][c] + (1.0f - f) * kSectorColours[sector][c]) * d + a;
    const float sum = j.k[0] + j.k[1] + j.k[2];
    // When the channel sum is not positive (for example, a large d drives a negative), the
    // normalisation factor falls back to 1 instead of dividing by zero or by a negative sum.
    j.k[3] = sum > 0.0f ? 1.0f / sum : 1.0f;
    j.k[4] = 1.0f - params->p[2][0];
    // The cap on o matches the scale of the chosen path: 1 for floats, 65535 for 16-bit samples.
    j.k[5] = full ? 1.0f : 65535.0f;
    MP_ColourRunPasses(full ? taskFilterFull : taskFilterFast, 4);
    return MP_SUCCESS;
}

// Colour intensity and vibrance --------------------------------------------------------------------

// Job constants: k[0] exponent P, k[1] factor a, k[2] strength s, k[3..5] luminance weights.

void MP_TaskColorIntensityTable(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // Fills rows y0..y1 of the shared float table from the exponent k[0] and factor k[1]; each
    // band writes only its own range.
    fillLogPowTable(MP_SharedFloatTable, tp.y0, tp.y1, j.k[0], j.k[1]);
}

namespace {

// The curve value of each 16-bit sample's lifted colour, for the wide loops (after the curve).
void taskSampleCurveTable(TaskFuncParams tp)
{
    // Here i is a 16-bit sample value, so the table gets one entry for each of them.
    for (int i = tp.y0; i < tp.y1; ++i) {
        // The same lifting as lifted(), so the entry equals what the scalar path looks up for that
        // sample.
        const float c = static_cast<float>(i) * MP_COLOUR_SCALE * 0.999f + 0.001f;
        // The wide loops then index by raw sample and skip index16 of the lifted value. This stage
        // reads MP_SharedFloatTable, so it must follow the intensity stage.
        MP_SharedFloatTable2[i] = MP_SharedFloatTable[index16(c * 65535.0f)];
    }
}

// Spline row 1 of the parameters becomes the mask table, band by band.
void taskMaskTable(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedCurveTable, tp.y0, tp.y1); }

// The vibrance operators fill both tables band by band.
void taskVibranceTables(TaskFuncParams tp)
{
    // The two tables are independent, so one stage can fill both.
    MP_TaskColorIntensityTable(tp);
    taskMaskTable(tp);
}

// The lifted source colour c' of a pixel (also the epilogue's source colour).
inline void lifted(const std::uint16_t* s, float* c)
{
    // A zero sample lifts to 0.001, never 0; the largest sample lifts to 0.001 + 0.999 times its
    // scaled value.
    for (int i = 0; i < 3; ++i)
        c[i] = static_cast<float>(s[i]) * MP_COLOUR_SCALE * 0.999f + 0.001f;
}

// The curve colour V = min(F x q, 1) and the mask m of a lifted colour c.
inline float curveAndMask(const MP_ColourJob& j, const float* c, float* V)
{
    float F[3];
    for (int i = 0; i < 3; ++i)
        F[i] = MP_SharedFloatTable[index16(c[i] * 65535.0f)];
    const float sumF = F[0] + F[1] + F[2];
    // q rescales the curve colour so its channel sum equals that of c. A non-positive sum keeps q
    // = 1.
    const float q = sumF > 0.0f ? (c[0] + c[1] + c[2]) / sumF : 1.0f;
    for (int i = 0; i < 3; ++i)
        V[i] = MP_fmin(F[i] * q, 1.0f);
    // The luminance with the job's weights k[3..5] indexes the mask table.
    const float L = c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5];
    return MP_SharedCurveTable[index16(L * 65535.0f)];
}

inline void intensityPixel(const MP_ColourJob& j, const float* c, float* out)
{
    float V[3];
    const float m = curveAndMask(j, c, V);
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - m) * c[i] + m * V[i];
}

// Smart: 0 plain vibrance, 1 weighted once more by saturation.
template <int Smart>
inline void vibrancePixel(const MP_ColourJob& j, const float* c, float* out)
{
    float V[3];
    const float m = curveAndMask(j, c, V);
    const float mx = MP_fmax(MP_fmax(c[0], c[1]), c[2]);
    const float mn = MP_fmin(MP_fmin(c[0], c[1]), c[2]);
    float d = mx - mn;
    if (!(d > 0.0f))
        d = 0.001f;
    float S = 0.0f, D = 150.0f;
    // D starts at 150, the value kept when the pixel has no hue.
    if (mx != 0.0f) {
        S = d / mx;
        const float H = hueDegrees(c[0], c[1], c[2], mx, d);
        // D is the hue's distance from 210 degrees, with hues under 30 taken as H + 150. For
        // example, H = 210 gives 0, H = 30 gives 180 and H = 0 gives 150.
        D = H < 30.0f ? H + 150.0f : MP_fabs(210.0f - H);
    }
    const float s = j.k[2];
    // Below strength 0.5, k grows with saturation squared and with s. From 0.5 up it grows with
    // hue distance and saturation. For example, s = 0.8, S = 0.5 and H = 30 give k = (1 + 0.5) / 2
    // = 0.75, so E = 0.25.
    const float k = s < 0.5f ? 0.6f * S * S + 0.4f * s : (MP_sqrt(D / 180.0f) + S) * 0.5f;
    float E = 1.0f - k;
    if constexpr (Smart != 0)
        E *= s < 0.5f ? S : 1.0f - S;
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - E) * c[i] + E * ((1.0f - m) * c[i] + m * V[i]);
}

// The wide forms over eight lifted colours c (channel vectors).
MP_AVX2 SG_INLINE void lifted8(const __m256i* v, __m256* c)
{
    // The same lifting as the scalar lifted(), in the same order of operations.
    for (int i = 0; i < 3; ++i)
        c[i] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v[i]), _mm256_set1_ps(MP_COLOUR_SCALE)),
                                           _mm256_set1_ps(0.999f)),
                             _mm256_set1_ps(0.001f));
}

// Table values for eight indices. Eight loads beat one gather instruction on processors whose
// gathers are microcoded, by about two to one.
MP_AVX2 SG_INLINE __m256 lookup8(const float* t, __m256i k)
{
    // Indices must lie inside the table; every caller passes index16x8 values in 0..65535.
    alignas(32) std::int32_t i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), k);
    return _mm256_setr_ps(t[i[0]], t[i[1]], t[i[2]], t[i[3]], t[i[4]], t[i[5]], t[i[6]], t[i[7]]);
}

// Table values for channel s[0] of eight interleaved pixels, indexed by the samples in place.
MP_AVX2 SG_INLINE __m256 lookupSamples8(const float* t, const std::uint16_t* s)
{
    // Stride 3 walks one channel across the eight interleaved pixels. Raw 16-bit samples index t,
    // so t needs an entry for each of them.
    return _mm256_setr_ps(t[s[0]], t[s[3]], t[s[6]], t[s[9]], t[s[12]], t[s[15]], t[s[18]], t[s[21]]);
}

// s: the eight pixels' 16-bit values, whose curve values the sample table holds.
MP_AVX2 SG_INLINE __m256 curveAndMask8(const MP_ColourJob& j, const std::uint16_t* s, const __m256* c, __m256* V)
{
    using namespace rgblanes;
    const __m256 full = _mm256_set1_ps(65535.0f), one = _mm256_set1_ps(1.0f);
    __m256 F[3];
    for (int i = 0; i < 3; ++i)
        F[i] = lookupSamples8(MP_SharedFloatTable2, s + i);
    const __m256 sumF = _mm256_add_ps(_mm256_add_ps(F[0], F[1]), F[2]);
    // The same q as the scalar form: the lifted sum over the curve sum, or 1 where the curve sum
    // is not positive.
    const __m256 q = select8(_mm256_cmp_ps(sumF, _mm256_setzero_ps(), _CMP_GT_OQ),
                             _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), sumF), one);
    for (int i = 0; i < 3; ++i)
        V[i] = w8::fminLanes(_mm256_mul_ps(F[i], q), one);
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], _mm256_set1_ps(j.k[3])),
                                                 _mm256_mul_ps(c[1], _mm256_set1_ps(j.k[4]))),
                                   _mm256_mul_ps(c[2], _mm256_set1_ps(j.k[5])));
    // index16x8 clamps the index to 0..65535, with NaN to 0, before the table read.
    return lookup8(MP_SharedCurveTable, index16x8(_mm256_mul_ps(L, full)));
}

MP_AVX2 SG_INLINE void intensityPixel8(const MP_ColourJob& j, const std::uint16_t* s, const __m256* c, __m256* out)
{
    __m256 V[3];
    const __m256 m = curveAndMask8(j, s, c, V);
    // The weight of the lifted colour, 1 - m.
    const __m256 rest = _mm256_sub_ps(_mm256_set1_ps(1.0f), m);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(rest, c[i]), _mm256_mul_ps(m, V[i]));
}

// Low: the strength lies below 0.5 (a choice of the whole job).
template <int Smart, bool Low>
MP_AVX2 SG_INLINE void vibrancePixel8(const MP_ColourJob& j, const std::uint16_t* px, const __m256* c, __m256* out)
{
    using namespace rgblanes;
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    __m256 V[3];
    const __m256 m = curveAndMask8(j, px, c, V);
    // Lifted colours are positive and finite: plain max and min give MP_fmax's and MP_fmin's values.
    const __m256 mx = _mm256_max_ps(_mm256_max_ps(c[0], c[1]), c[2]);
    const __m256 mn = _mm256_min_ps(_mm256_min_ps(c[0], c[1]), c[2]);
    const __m256 d = spread8(mx, mn);
    // The unordered not-equal is true for NaN as well, as the scalar mx != 0.0f is.
    const __m256 lit = _mm256_cmp_ps(mx, zero, _CMP_NEQ_UQ);
    const __m256 S = _mm256_and_ps(lit, _mm256_div_ps(d, mx));
    // The strength is one value for the whole job, so Low, chosen per band from it, gives the same
    // branch as the scalar per-pixel test.
    const float s = j.k[2];
    __m256 k;
    if constexpr (Low) {
        k = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(0.6f), S), S), _mm256_set1_ps(0.4f * s));
    } else {
        // Hue is needed only on the high branch, so the low branch saves the division and selects.
        const __m256 H = hueDegrees8(c[0], c[1], c[2], mx, d);
        const __m256 low = _mm256_cmp_ps(H, _mm256_set1_ps(30.0f), _CMP_LT_OQ);
        // |210 - H|, taken by clearing the sign bit.
        const __m256 far = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(_mm256_set1_ps(210.0f), H));
        // Unlit lanes take 150, the scalar's default D.
        const __m256 D =
            select8(lit, select8(low, _mm256_add_ps(H, _mm256_set1_ps(150.0f)), far), _mm256_set1_ps(150.0f));
        k = _mm256_mul_ps(_mm256_add_ps(_mm256_sqrt_ps(_mm256_div_ps(D, _mm256_set1_ps(180.0f))), S),
                          _mm256_set1_ps(0.5f));
    }
    __m256 E = _mm256_sub_ps(one, k);
    if constexpr (Smart != 0)
        E = _mm256_mul_ps(E, Low ? S : _mm256_sub_ps(one, S));
    // keep and rest are the weights 1 - E and 1 - m of the scalar blend.
    const __m256 keep = _mm256_sub_ps(one, E), rest = _mm256_sub_ps(one, m);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(keep, c[i]),
                               _mm256_mul_ps(E, _mm256_add_ps(_mm256_mul_ps(rest, c[i]), _mm256_mul_ps(m, V[i]))));
}

using LiftedPixel8 = void (*)(const MP_ColourJob&, const std::uint16_t*, const __m256*, __m256*);

// Loads integer samples, lifts them, runs the pixel form and stores through storeU16x8, the wide
// MP_StoreU16.
template <LiftedPixel8 Pixel8>
MP_AVX2 SG_INLINE void liftedFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    __m256i v[3];
    __m256 c[3], r[3];
    load8(s, v[0], v[1], v[2]);
    lifted8(v, c);
    Pixel8(j, s, c, r);
    store8(d, storeU16x8(r[0]), storeU16x8(r[1]), storeU16x8(r[2]));
}

// Samples first .. end-1 in steps of two groups of eight pixels, then one; returns where the
// scalar form goes on.
template <LiftedPixel8 Pixel8>
MP_AVX2 std::size_t liftedFastSteps(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    // The same stepping as greyFastSteps: 48 samples per double step, 24 per single step, and a
    // remainder of under eight pixels returned to the scalar loop.
    std::size_t i = first;
    using namespace rgblanes;
    for (; i + 48 <= end; i += 48) {
        // Both groups are read before either is written (dst may be src).
        __m256i v[2][3];
        __m256 c[2][3], r[2][3];
        for (int g = 0; g < 2; ++g) {
            load8(j.src + i + 24 * g, v[g][0], v[g][1], v[g][2]);
            lifted8(v[g], c[g]);
        }
        for (int g = 0; g < 2; ++g)
            Pixel8(j, j.src + i + 24 * g, c[g], r[g]);
        for (int g = 0; g < 2; ++g)
            store8(j.dst + i + 24 * g, storeU16x8(r[g][0]), storeU16x8(r[g][1]), storeU16x8(r[g][2]));
    }
    for (; i + 24 <= end; i += 24)
        liftedFast8<Pixel8>(j, j.src + i, j.dst + i);
    return i;
}

// Pixel is the scalar form, and Low8 and High8 are the wide forms for strengths below and from
// 0.5.
template <void (*Pixel)(const MP_ColourJob&, const float*, float*), LiftedPixel8 Low8, LiftedPixel8 High8>
void taskLiftedFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX2())
        i = j.k[2] < 0.5f ? liftedFastSteps<Low8>(j, i, end) : liftedFastSteps<High8>(j, i, end);
    for (; i < end; i += 3) {
        float c[3], r[3];
        lifted(j.src + i, c);
        Pixel(j, c, r);
        // MP_StoreU16 clamps to 0..1 (NaN to 0), multiplies by 65535 and truncates, as storeU16x8
        // does.
        j.dst[i] = MP_StoreU16(r[0]);
        j.dst[i + 1] = MP_StoreU16(r[1]);
        j.dst[i + 2] = MP_StoreU16(r[2]);
    }
}

// The epilogue for operators whose source colour is not the stored source pixel: o holds the
// 3n source colours (0..1), res the 3n results; pixels x0 .. x0+n-1 of row y go to dst.
template <int T>
void epilogueFromColours(const float* o, const float* res, std::uint16_t* dst, int n, float opacity,
                         const float* area)
{
    for (int i = 0; i < n; ++i, o += 3, res += 3, dst += 3) {
        const MP_float3 O{o[0], o[1], o[2]};
        float w = 1.0f;
        if (area) {
            w = area[i];
            // A weight that is not positive, NaN included, leaves the source colour, so no blend
            // mode or opacity applies outside the area.
            if (!(w > 0.0f)) {
                dst[0] = MP_StoreU16(O.r);
                dst[1] = MP_StoreU16(O.g);
                dst[2] = MP_StoreU16(O.b);
                continue;
            }
        }
        MP_float3 R{res[0], res[1], res[2]};
        // The blend mode T and the opacity act on R before the area weight is applied.
        MP_LayerStep<T>(O, R, opacity);
        // Area weight blend. For example, w = 0.25 stores 0.75 O + 0.25 R, and w = 1 stores R.
        const float u = 1.0f - w;
        dst[0] = MP_StoreU16(u * O.r + w * R.r);
        dst[1] = MP_StoreU16(u * O.g + w * R.g);
        dst[2] = MP_StoreU16(u * O.b + w * R.b);
    }
}

void epilogueSpanFromColours(const float* o, const float* res, std::uint16_t* dst, int x0, int n, int y,
                             const MP_ColourJob& job)
{
    // Geometry applies only when there are parameters that ask for it.
    const bool geometry = job.params && job.params->geometry_needed != 0;
    // Sized for one span, so n may not exceed MP_COLOUR_SPAN.
    float area[MP_COLOUR_SPAN];
    if (geometry)
        MP_calcGeometryRowOpacity(y, x0, x0 + n, job.params, area);
    // The run-time blend mode becomes the compile-time T of epilogueFromColours.
    MP_DispatchLayerMethod(job.blendMode, [&](auto t) {
        epilogueFromColours<decltype(t)::value>(o, res, dst, n, job.opacity, geometry ? area : nullptr);
    });
}

// The epilogue takes c', not the stored pixel, as its source colour.
template <void (*Pixel)(const MP_ColourJob&, const float*, float*)>
void liftedFullScalar(const TaskFuncParams& tp, const MP_ColourJob& j)
{
    // Lifted colours and results of one span, interleaved three floats per pixel.
    float o[3 * MP_COLOUR_SPAN], res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = spanLength(j, x0);
            const std::size_t at = rowStart(j, y) + 3 * static_cast<std::size_t>(x0);
            for (int i = 0; i < 3 * n; i += 3) {
                // The lifted colour is kept in o because it, not the stored sample, serves as the
                // epilogue's source colour.
                lifted(j.src + at + i, o + i);
                Pixel(j, o + i, res + i);
            }
            epilogueSpanFromColours(o, res, j.dst + at, x0, n, y, j);
        }
}

// The wide full path: a span's lifted colours and results as channel rows, then the layer step
// of the scalar epilogue eight pixels at a time. The last group of a span reads and writes
// through a padded copy.
struct LiftedSpan {
    // Channel rows rather than interleaved pixels, aligned to 32 bytes for the aligned vector
    // loads and stores.
    alignas(32) float o[3][MP_COLOUR_SPAN];
    alignas(32) float r[3][MP_COLOUR_SPAN];
    alignas(32) float area[MP_COLOUR_SPAN];
};

// m is the number of real pixels in the group, 1..8.
MP_AVX2 SG_INLINE void storeGroup(std::uint16_t* d, int m, const __m256* r)
{
    using namespace rgblanes;
    if (m == 8) {
        store8(d, storeU16x8(r[0]), storeU16x8(r[1]), storeU16x8(r[2]));
        return;
    }
    // A partial group goes through a 24-sample buffer, so only 3m samples reach d and nothing past
    // the span's end is written.
    std::uint16_t pad[24];
    store8(pad, storeU16x8(r[0]), storeU16x8(r[1]), storeU16x8(r[2]));
    std::memcpy(d, pad, 3 * static_cast<std::size_t>(m) * sizeof(std::uint16_t));
}

template <LiftedPixel8 Pixel8>
MP_AVX2 void liftedSpan8(const MP_ColourJob& j, const std::uint16_t* s, int n, LiftedSpan& sp, bool compute)
{
    // When compute is false, only the lifted colours are stored and sp.r is left alone.
    int p = 0;
    // Two groups a step where there are results to compute, for the scheduler to interleave.
    if (compute)
        for (; p + 16 <= n; p += 16) {
            __m256i v[2][3];
            __m256 c[2][3], r[2][3];
            for (int g = 0; g < 2; ++g) {
                rgblanes::load8(s + 3 * (p + 8 * g), v[g][0], v[g][1], v[g][2]);
                lifted8(v[g], c[g]);
            }
            for (int g = 0; g < 2; ++g)
                Pixel8(j, s + 3 * (p + 8 * g), c[g], r[g]);
            for (int g = 0; g < 2; ++g)
                for (int i = 0; i < 3; ++i) {
                    _mm256_store_ps(sp.o[i] + p + 8 * g, c[g][i]);
                    _mm256_store_ps(sp.r[i] + p + 8 * g, r[g][i]);
                }
        }
    for (; p < n; p += 8) {
        __m256i v[3];
        __m256 c[3], r[3];
        const std::uint16_t* g = s + 3 * p;
        // The last partial group reads a zero-padded copy, so load8 never reads past the span. Its
        // padded lanes are computed but storeGroup never writes them out.
        std::uint16_t pad[24] = {};
        if (n - p < 8) {
            std::memcpy(pad, g, 3 * static_cast<std::size_t>(n - p) * sizeof(std::uint16_t));
            g = pad;
        }
        rgblanes::load8(g, v[0], v[1], v[2]);
        lifted8(v, c);
        for (int i = 0; i < 3; ++i)
            _mm256_store_ps(sp.o[i] + p, c[i]);
        if (compute) {
            // The pixel form gets g, the padded copy where there is one, since it indexes tables
            // with those samples.
            Pixel8(j, g, c, r);
            for (int i = 0; i < 3; ++i)
                _mm256_store_ps(sp.r[i] + p, r[i]);
        }
    }
}

// MP_LayerStep<T> and the area weight over eight pixels. Mix and Geometry as in
// MP_ColourStepTaken, with the call's flags mix and geometry.
template <int T, int Mix, int Geometry>
MP_AVX2 SG_INLINE void layerStep8(const __m256* O, __m256* R, __m256 w, float opacity, bool mix, bool geometry)
{
    using namespace rgblanes;
    // Multiply stays in vectors. Other modes with a rule (T > 0) go lane by lane through the
    // scalar MP_LayerRule, and the normal mode leaves R unchanged.
    if constexpr (T == MP_LAYER_MULTIPLY) {
        for (int i = 0; i < 3; ++i)
            R[i] = _mm256_mul_ps(R[i], O[i]);
    } else if constexpr (T > 0) {
        alignas(32) float o[3][8], r[3][8];
        for (int i = 0; i < 3; ++i) {
            _mm256_store_ps(o[i], O[i]);
            _mm256_store_ps(r[i], R[i]);
        }
        for (int l = 0; l < 8; ++l) {
            const MP_float3 src{o[0][l], o[1][l], o[2][l]};
            MP_float3 res{r[0][l], r[1][l], r[2][l]};
            MP_LayerRule<T>(src, res);
            r[0][l] = res.r;
            r[1][l] = res.g;
            r[2][l] = res.b;
        }
        for (int i = 0; i < 3; ++i)
            R[i] = _mm256_load_ps(r[i]);
    }
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 t = _mm256_set1_ps(opacity), u = _mm256_set1_ps(1.0f - opacity);
    // The ordered compare is false for NaN too, as the scalar test !(w > 0) is.
    const __m256 inside = _mm256_cmp_ps(w, zero, _CMP_GT_OQ);  // false for NaN too
    const __m256 uw = _mm256_sub_ps(one, w);
    for (int i = 0; i < 3; ++i) {
        __m256 x = R[i];
        if (MP_ColourStepTaken(Mix, mix))
            x = _mm256_add_ps(_mm256_mul_ps(u, O[i]), _mm256_mul_ps(t, x));
        // Clamps to 0..1. Both ordered compares are false for NaN, so NaN passes through and
        // storeU16x8 turns it into 0.
        x = select8(_mm256_cmp_ps(x, zero, _CMP_LT_OQ), zero, select8(_mm256_cmp_ps(x, one, _CMP_GT_OQ), one, x));
        // Without an area the weight is 1: 0 x O + 1 x R stores as R.
        if (MP_ColourStepTaken(Geometry, geometry))
            x = select8(inside, _mm256_add_ps(_mm256_mul_ps(uw, O[i]), _mm256_mul_ps(w, x)), O[i]);
        R[i] = x;
    }
}

template <int T, int Mix, int Geometry>
MP_AVX2 void liftedEpilogue8(const LiftedSpan& sp, std::uint16_t* d, int n, float opacity, bool geometry)
{
    // The mix is needed only below full opacity.
    const bool mix = opacity < 1.0f;
    for (int p = 0; p < n; p += 8) {
        __m256 O[3], R[3];
        for (int i = 0; i < 3; ++i) {
            O[i] = _mm256_load_ps(sp.o[i] + p);
            R[i] = _mm256_load_ps(sp.r[i] + p);
        }
        // Without geometry every weight is 1, so sp.area is not read.
        const __m256 w =
            MP_ColourStepTaken(Geometry, geometry) ? _mm256_load_ps(sp.area + p) : _mm256_set1_ps(1.0f);
        layerStep8<T, Mix, Geometry>(O, R, w, opacity, mix, geometry);
        // The last group of a span may hold fewer than eight pixels.
        storeGroup(d + 3 * p, n - p < 8 ? n - p : 8, R);
    }
}

// The lifted colours stored: what the epilogue writes outside the area.
MP_AVX2 SG_INLINE void liftedOnly8(const LiftedSpan& sp, std::uint16_t* d, int n)
{
    // Used for spans reported as outside the area, where liftedSpan8 filled sp.o only.
    for (int p = 0; p < n; p += 8) {
        __m256 O[3];
        for (int i = 0; i < 3; ++i)
            O[i] = _mm256_load_ps(sp.o[i] + p);
        storeGroup(d + 3 * p, n - p < 8 ? n - p : 8, O);
    }
}

// The layer step of a span, chosen once per band: one copy of each for every operator here,
// instead of one inlined into every operator's loop for every blend mode. The normal mode has a
// loop for each combination of steps; a mode with a rule, one loop that takes them as flagged.
using LiftedEpilogue = void (*)(const LiftedSpan&, std::uint16_t*, int, float, bool);

// Normal mode gets one of four copies with the steps fixed at compile time; modes with a rule get
// one copy with both steps decided by the flags at run time.
MP_AVX2 LiftedEpilogue liftedEpilogueFor(int blendMode, bool mix, bool geometry)
{
    return MP_DispatchLayerMethod(blendMode, [&](auto t) -> LiftedEpilogue {
        constexpr int T = decltype(t)::value;
        if constexpr (T > 0) {
            return &liftedEpilogue8<T, MP_COLOUR_STEP_CHOSEN, MP_COLOUR_STEP_CHOSEN>;
        } else {
            if (mix)
                return geometry ? &liftedEpilogue8<0, 1, 1> : &liftedEpilogue8<0, 1, 0>;
            return geometry ? &liftedEpilogue8<0, 0, 1> : &liftedEpilogue8<0, 0, 0>;
        }
    });
}

template <LiftedPixel8 Pixel8>
MP_AVX2 void liftedFullWide(const TaskFuncParams& tp, const MP_ColourJob& j)
{
    const bool geometry = j.params && j.params->geometry_needed != 0;
    // The epilogue is chosen once per band, since blend mode, opacity and geometry stay the same
    // for the whole job.
    const LiftedEpilogue epilogue = liftedEpilogueFor(j.blendMode, j.opacity < 1.0f, geometry);
    LiftedSpan sp;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = spanLength(j, x0);
            const std::size_t at = rowStart(j, y) + 3 * static_cast<std::size_t>(x0);
            // MP_ColourSpanArea fills sp.area for the span and returns whether the span needs
            // results at all.
            const bool inside = MP_ColourSpanArea(x0, n, y, j, sp.area);
            // Weights past n, up to the next multiple of 8, are set to 0 so the padded lanes of
            // the last group read defined values. For example, n = 13 clears entries 13..15.
            if (geometry)
                for (int i = n; i < (n + 7) / 8 * 8; ++i)
                    sp.area[i] = 0.0f;
            liftedSpan8<Pixel8>(j, j.src + at, n, sp, inside);
            if (!inside)
                liftedOnly8(sp, j.dst + at, n);
            else
                epilogue(sp, j.dst + at, n, j.opacity, geometry);
        }
}

template <void (*Pixel)(const MP_ColourJob&, const float*, float*), LiftedPixel8 Low8, LiftedPixel8 High8>
void taskLiftedFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // Without AVX2 the whole band takes the scalar path with its interleaved epilogue.
    if (!MP_CpuUseAVX2()) {
        liftedFullScalar<Pixel>(tp, j);
        return;
    }
    if (j.k[2] < 0.5f)
        liftedFullWide<Low8>(tp, j);
    else
        liftedFullWide<High8>(tp, j);
}

int runLifted(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, bool vibrance,
              MP_TaskFunc fast, MP_TaskFunc full)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // Two and three are passed through to beginColourJob, whose return value picks the full or the
    // fast task.
    const bool needFull = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    const float s = params->p[0][0];
    // The strength gives the exponent, and the exponent gives the factor; both feed the intensity
    // table.
    j.k[0] = logPowExponent(s);
    j.k[1] = logPowFactor(j.k[0]);
    j.k[2] = s;
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    // The vibrance operators fill both tables in one stage; colour intensity fills them in two
    // stages split by thread count.
    if (vibrance) {
        MP_ColourRunTableStage(taskVibranceTables, MP_ColourSmallTableParts());
    } else {
        MP_ColourRunTableStage(MP_TaskColorIntensityTable, MP_UI_GetThreadCount());
        MP_ColourRunTableStage(taskMaskTable, MP_UI_GetThreadCount());
    }
    // This stage reads the intensity table, so it has to run after the stages above.
    MP_ColourRunTableStage(taskSampleCurveTable, MP_ColourSmallTableParts());
    MP_ColourRunPasses(needFull ? full : fast, 8);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelColorIntensity(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    // Intensity does not depend on strength, so the same wide form serves as both Low8 and High8.
    return runLifted(width, height, src, dst, params, false,
                     taskLiftedFast<intensityPixel, intensityPixel8, intensityPixel8>,
                     taskLiftedFull<intensityPixel, intensityPixel8, intensityPixel8>);
}

int MP_calcPixelColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    // Plain vibrance: Smart 0, with the low form for strengths below 0.5 and the high form
    // otherwise.
    return runLifted(width, height, src, dst, params, true,
                     taskLiftedFast<vibrancePixel<0>, vibrancePixel8<0, true>, vibrancePixel8<0, false>>,
                     taskLiftedFull<vibrancePixel<0>, vibrancePixel8<0, true>, vibrancePixel8<0, false>>);
}

int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                   MP_Params* params)
{
    // Smart vibrance differs from plain vibrance only in the Smart argument, which scales the
    // effect by saturation.
    return runLifted(width, height, src, dst, params, true,
                     taskLiftedFast<vibrancePixel<1>, vibrancePixel8<1, true>, vibrancePixel8<1, false>>,
                     taskLiftedFull<vibrancePixel<1>, vibrancePixel8<1, true>, vibrancePixel8<1, false>>);
}
