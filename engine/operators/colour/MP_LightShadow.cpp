// Light and shadow: highlights and shadows clipped, then bent by two power curves whose weights
// grow toward white and toward black; and the colour variant that changes only the
// colourfulness of highlights and shadows.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cstddef>
#include <cstdint>

using namespace colourdrv;

namespace {

// Job constants: k[0] highlight clip cH, k[1] shadow clip cS, k[2] highlight exponent eH,
// k[3] shadow exponent eS, k[4] table scale (65535 for the fast path, else 1), k[5..7] luminance
// weights; ik[0] = 1 when the clipping step runs.

void taskLightShadowTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // The highlight table raises x to the square of eH, so eH 0.5 gives x^0.25 and eH 1.95 gives
    // about x^3.8; the shadow table uses eS unchanged.
    const float eH2 = j.k[2] * j.k[2];
    const float eS = j.k[3];
    const float scale = j.k[4];
    // Here y0..y1 are table indices, not image rows: each task fills its own slice of both shared
    // tables, from x = 0 at index 0 up to x = 1 at index 65535.
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = static_cast<float>(i) * MP_COLOUR_SCALE;
        // Entries are stored already multiplied by the table scale k[4], so the fast path reads
        // results on the 0..65535 scale and the full path on 0..1 with no further conversion.
        MP_SharedFloatTable[i] = MP_clamp(MP_pow(x, eH2), 0.0f, 1.0f) * scale;
        // The input is lifted to 0.001..1 before the power, so index 0 holds 0.001^eS times the
        // scale rather than 0; with eS 1, entry 0 is 0.001 of full.
        MP_SharedCurveTable[i] = MP_clamp(MP_pow(x * 0.999f + 0.001f, eS), 0.0f, 1.0f) * scale;
    }
}

// c holds the three channels on the table's scale (0..65535 fast, 0..1 full); L is the
// luminance 0..1 of the unclipped pixel.
template <bool Fast>
inline void lightShadowPixel(const MP_ColourJob& j, float* c)
{
    // toIndex turns a channel into a table index: fast values already are indices, and unit values
    // are stretched by 65535. toUnit brings the weighted sum back to 0..1 for L.
    constexpr float toIndex = Fast ? 1.0f : 65535.0f;
    constexpr float toUnit = Fast ? MP_COLOUR_SCALE : 1.0f;
    // L is taken before any clipping, so both clip tests and both curve weights below depend on
    // the pixel's original luminance.
    const float L = (c[0] * j.k[5] + c[1] * j.k[6] + c[2] * j.k[7]) * toUnit;
    if (j.ik[0]) {
        // Highlight clip: all three channels are scaled by cH / L, keeping their ratios; with cH
        // 0.75 and L 0.9 the factor is about 0.83.
        if (L > j.k[0]) {
            const float f = j.k[0] / L;
            c[0] *= f;
            c[1] *= f;
            c[2] *= f;
        }
        // Shadow clip: a pixel whose luminance lies below cS turns fully black rather than being
        // scaled.
        if (j.k[1] > L)
            c[0] = c[1] = c[2] = 0.0f;
    }
    // s = L² weights the highlight curve and grows toward white; t = (1 - L) / 2 weights the
    // shadow curve and reaches at most 0.5 at black. For L 0.8, s is 0.64 and t is 0.1.
    const float s = L * L;
    const float t = (1.0f - L) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        // The highlight pass comes first, and its result c1 is the index into the shadow table, so
        // the shadow curve bends the already bent value.
        const float c1 = s * MP_SharedFloatTable[index16(c[i] * toIndex)] + (1.0f - s) * c[i];
        c[i] = t * MP_SharedCurveTable[index16(c1 * toIndex)] + (1.0f - t) * c1;
    }
}

// The same for N groups of eight pixels, stage by stage across the groups so that the table
// reads of one group overlap the arithmetic of the others; the clipping steps become lane
// selections.
template <bool Fast, int N>
MP_AVX2 inline void lightShadowGroups(const MP_ColourJob& j, __m256 (*c)[3])
{
    using namespace rgblanes;
    const __m256 kR = _mm256_set1_ps(j.k[5]), kG = _mm256_set1_ps(j.k[6]), kB = _mm256_set1_ps(j.k[7]);
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f), toIndex = _mm256_set1_ps(65535.0f);
    __m256 L[N], s[N], t[N];
    for (int g = 0; g < N; ++g) {
        L[g] = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[g][0], kR), _mm256_mul_ps(c[g][1], kG)),
                             _mm256_mul_ps(c[g][2], kB));
        // Fast lanes hold 0..65535, so L is brought to 0..1 here, as toUnit does in the scalar
        // routine.
        if constexpr (Fast)
            L[g] = _mm256_mul_ps(L[g], _mm256_set1_ps(MP_COLOUR_SCALE));
    }
    if (j.ik[0]) {
        const __m256 cH = _mm256_set1_ps(j.k[0]), cS = _mm256_set1_ps(j.k[1]);
        for (int g = 0; g < N; ++g) {
            // Lane masks replace the scalar branches: high where L > cH, low where L < cS. Ordered
            // compares leave NaN lanes unclipped.
            const __m256 high = _mm256_cmp_ps(L[g], cH, _CMP_GT_OQ);
            const __m256 low = _mm256_cmp_ps(cS, L[g], _CMP_GT_OQ);
            // The division only for groups with a clipped highlight.
            if (_mm256_movemask_ps(high) != 0) {
                const __m256 f = _mm256_div_ps(cH, L[g]);
                for (int i = 0; i < 3; ++i)
                    c[g][i] = select8(high, _mm256_mul_ps(c[g][i], f), c[g][i]);
            }
            // andnot zeroes the channels of lanes in the low mask, the lane form of setting them
            // to 0.
            for (int i = 0; i < 3; ++i)
                c[g][i] = _mm256_andnot_ps(low, c[g][i]);
        }
    }
    for (int g = 0; g < N; ++g) {
        s[g] = _mm256_mul_ps(L[g], L[g]);
        t[g] = _mm256_mul_ps(_mm256_sub_ps(one, L[g]), half);
    }
    // c1 holds the highlight results. The loops run with the channel outside and the group inside,
    // so the gathers of different groups do not depend on each other.
    __m256 c1[N][3];
    for (int i = 0; i < 3; ++i)
        for (int g = 0; g < N; ++g) {
            // This matches toIndex in the scalar routine: fast lanes are indices already, and unit
            // lanes are stretched by 65535.
            const __m256 x = Fast ? c[g][i] : _mm256_mul_ps(c[g][i], toIndex);
            c1[g][i] = _mm256_add_ps(_mm256_mul_ps(s[g], gather8(MP_SharedFloatTable, index16x8(x))),
                                     _mm256_mul_ps(_mm256_sub_ps(one, s[g]), c[g][i]));
        }
    for (int i = 0; i < 3; ++i)
        for (int g = 0; g < N; ++g) {
            const __m256 x = Fast ? c1[g][i] : _mm256_mul_ps(c1[g][i], toIndex);
            c[g][i] = _mm256_add_ps(_mm256_mul_ps(t[g], gather8(MP_SharedCurveTable, index16x8(x))),
                                    _mm256_mul_ps(_mm256_sub_ps(one, t[g]), c1[g][i]));
        }
}

// Loads N groups of eight interleaved RGB pixels (24 samples each) as floats, runs the curves on
// the 16-bit scale and stores the results clamped back to 16 bits.
template <int N>
MP_AVX2 inline void lightShadowFastGroups(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    __m256 c[N][3];
    for (int g = 0; g < N; ++g)
        load8f(s + 24 * g, c[g][0], c[g][1], c[g][2]);
    lightShadowGroups<true, N>(j, c);
    for (int g = 0; g < N; ++g)
        store8(d + 24 * g, clampU16x8(c[g][0]), clampU16x8(c[g][1]), clampU16x8(c[g][2]));
}

// The same for the full path: samples are scaled to 0..1 after loading, and the float results go
// to r unclamped.
template <int N>
MP_AVX2 inline void lightShadowFullGroups(const MP_ColourJob& j, const std::uint16_t* s, float* r)
{
    using namespace rgblanes;
    const __m256 scale = _mm256_set1_ps(MP_COLOUR_SCALE);
    __m256 c[N][3];
    for (int g = 0; g < N; ++g) {
        load8f(s + 24 * g, c[g][0], c[g][1], c[g][2]);
        for (__m256& v : c[g])
            v = _mm256_mul_ps(v, scale);
    }
    lightShadowGroups<false, N>(j, c);
    for (int g = 0; g < N; ++g)
        store8f(r + 24 * g, c[g][0], c[g][1], c[g][2]);
}

// Two groups of eight pixels are in flight per step of the wide loops.
constexpr int kGroups = 2;

// Samples i .. end (whole pixels) in steps of 8 x kGroups pixels, then of 8; returns where the
// scalar pixels begin.
MP_AVX2 std::size_t lightShadowFastSteps(const MP_ColourJob& j, std::size_t i, std::size_t end)
{
    // i and end count samples, three per pixel: a step of 48 samples is 16 pixels, and the
    // single-group step of 24 samples is 8.
    for (; i + 24 * kGroups <= end; i += 24 * kGroups)
        lightShadowFastGroups<kGroups>(j, j.src + i, j.dst + i);
    for (; i + 24 <= end; i += 24)
        lightShadowFastGroups<1>(j, j.src + i, j.dst + i);
    return i;
}

// Counts pixels rather than samples, with offsets three times as far. Returns how many pixels it
// handled, leaving fewer than eight to the caller's scalar loop.
MP_AVX2 int lightShadowFullSteps(const MP_ColourJob& j, const std::uint16_t* s, float* r, int n)
{
    int i = 0;
    for (; i + 8 * kGroups <= n; i += 8 * kGroups)
        lightShadowFullGroups<kGroups>(j, s + 3 * i, r + 3 * i);
    for (; i + 8 <= n; i += 8)
        lightShadowFullGroups<1>(j, s + 3 * i, r + 3 * i);
    return i;
}

void taskLightShadowFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // i and end are the sample offsets of the band's first row and of the row after its last.
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    // The wide steps run only when AVX2 is usable; either way, the scalar loop finishes from the
    // returned offset.
    if (MP_CpuUseAVX2())
        i = lightShadowFastSteps(j, i, end);
    for (; i < end; i += 3) {
        const std::uint16_t* s = j.src + i;
        std::uint16_t* d = j.dst + i;
        // Fast scalar pixels stay on the 0..65535 scale, because the tables were built with scale
        // 65535.
        float c[3] = {static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])};
        lightShadowPixel<true>(j, c);
        d[0] = MP_ClampU16(c[0]);
        d[1] = MP_ClampU16(c[1]);
        d[2] = MP_ClampU16(c[2]);
    }
}

void taskLightShadowFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* r, int n) {
        // m pixels of each run are done eight at a time, and the scalar loop picks up from m.
        const int m = wide ? lightShadowFullSteps(j, s, r, n) : 0;
        s += 3 * m;
        r += 3 * m;
        for (int i = m; i < n; ++i, s += 3, r += 3) {
            // Samples are converted to 0..1 in the result buffer and transformed there in place,
            // matching the scaling of the wide loader.
            r[0] = s[0] * MP_COLOUR_SCALE;
            r[1] = s[1] * MP_COLOUR_SCALE;
            r[2] = s[2] * MP_COLOUR_SCALE;
            lightShadowPixel<false>(j, r);
        }
    });
}

// Constants, tables and job block of both light-and-shadow drivers; returns whether the full
// epilogue is needed.
bool prepareLightShadow(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, bool clip)
{
    // full chooses between the float path and the fast 16-bit path, and it fixes the table scale
    // below.
    const bool full = beginColourJob(width, height, src, dst, params, 4, 5);
    MP_ColourJob& j = MP_ColourJobBlock;
    // For parameters 0..1, cH runs from 0.5 to 1 and cS from 0 to 0.5.
    j.k[0] = params->p[0][0] * 0.5f + 0.5f;
    j.k[1] = params->p[1][0] * 0.5f;
    // Exponents run from 1.95 down to 0.05 as the parameter goes from 0 to 1. At 0.5 both are 1,
    // so the squared highlight exponent is 1 and both curves are close to identity.
    j.k[2] = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    j.k[3] = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    // Scale 65535 lets the fast path read table values directly on the 16-bit scale.
    j.k[4] = full ? 1.0f : 65535.0f;
    j.k[5] = params->lumr;
    j.k[6] = params->lumg;
    j.k[7] = params->lumb;
    // Only the plain driver clips; the buffered driver passes false.
    j.ik[0] = clip ? 1 : 0;
    // The pixel tasks all read these tables, so the tables must be complete before any pass
    // starts.
    MP_ColourRunTableStage(taskLightShadowTables, MP_ColourSmallTableParts());
    return full;
}

} // namespace

int MP_calcPixelLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = prepareLightShadow(width, height, src, dst, params, true);
    MP_ColourRunPasses(full ? taskLightShadowFull : taskLightShadowFast, 8);
    return MP_SUCCESS;
}

int MP_CalcLightShadowWithBuffers(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params, unsigned short* work1, unsigned short* work2)
{
    // A missing work buffer ends the call with success and leaves dst untouched.
    if (!work1 || !work2)
        return MP_SUCCESS;
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = prepareLightShadow(width, height, src, dst, params, false);
    // Runs one pass with clipping off, followed by a single progress report covering the whole
    // height.
    MP_ColourRunSinglePass(full ? taskLightShadowFull : taskLightShadowFast, 0);
    MP_ColourReportProgress(height, height);
    return MP_SUCCESS;
}

// Colour light and shadow ---------------------------------------------------------------------------

namespace {

// Job constants: k[0] highlight exponent, k[1] shadow exponent; ik[0..2] the 14-bit luminance
// weights.

float colourExponent(float v)
{
    // g runs from 0.01 to 1 and is quartered below 0.5. The result is 0.025..1.25 below that point
    // and 1.25..6.25 above it, and the two ranges meet at 1.25. A parameter of 0.5 gives g 0.505
    // and exponent 1.3.
    float g = v * 0.99f + 0.01f;
    if (g < 0.5f)
        g *= 0.25f;
    return g >= 0.5f ? 10.0f * (g - 0.375f) : 10.0f * g;
}

// The highlight curve, then the shadow curve: one table, so that a pixel's three values come
// from one gather whichever curve its luminance picks.
float colourCurves[2 * 65536];
// Offset of the shadow curve inside colourCurves.
constexpr int kShadowCurve = 65536;

void taskColourLightShadowTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // Each task fills the same index range of both curves: the highlight curve from k[0] and the
    // shadow curve from k[1].
    fillLogPowTable(colourCurves, tp.y0, tp.y1, j.k[0], logPowFactor(j.k[0]));
    fillLogPowTable(colourCurves + kShadowCurve, tp.y0, tp.y1, j.k[1], logPowFactor(j.k[1]));
}

void colourLightShadowPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    // Integer luminance: the 14-bit weights sum the channels, and the shift by 14 divides by
    // 16384, capped at 65535. The sum is unsigned, as in the eight-lane version.
    const int k = static_cast<int>(MP_min((s[0] * static_cast<unsigned>(j.ik[0]) + s[1] * static_cast<unsigned>(j.ik[1]) + s[2] * static_cast<unsigned>(j.ik[2])) >> 14, 65535u));
    const float L = static_cast<float>(k) * MP_COLOUR_SCALE;
    const float* T;
    float w;
    // Pixels at or above the middle index use the highlight curve, with w rising from 0 there to 1
    // at white. Darker pixels use the shadow curve, with w rising to 1 at black. For L 0.75, w is
    // 0.5.
    if (k >= 32767) {
        T = colourCurves;
        w = (L - 0.5f) * 2.0f;
    } else {
        T = colourCurves + kShadowCurve;
        w = (0.5f - L) * 2.0f;
    }
    float c[3];
    unitColour(s, c);
    // The curve is looked up by the raw 16-bit channel values.
    const float sumT = T[s[0]] + T[s[1]] + T[s[2]];
    // q rescales the curve values so that their sum equals the sum of the pixel's unit channels.
    // The curve therefore changes how far the channels spread, not their total. A zero or NaN sum
    // leaves q at 1.
    const float q = sumT > 0.0f ? (c[0] + c[1] + c[2]) / sumT : 1.0f;
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - w) * c[i] + w * q * T[s[i]];
}

MP_AVX2 inline void colourLightShadowPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    // Three products of at most 65535 x 16384 stay below 2^32: unsigned lanes as in the scalar sum.
    const __m256i sum = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_mullo_epi32(p.v[0], _mm256_set1_epi32(j.ik[0])),
                         _mm256_mullo_epi32(p.v[1], _mm256_set1_epi32(j.ik[1]))),
        _mm256_mullo_epi32(p.v[2], _mm256_set1_epi32(j.ik[2])));
    // The minimum is unsigned, so large sums are capped just like the scalar unsigned value.
    const __m256i k = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), _mm256_set1_epi32(65535));
    const __m256 L = _mm256_mul_ps(_mm256_cvtepi32_ps(k), _mm256_set1_ps(MP_COLOUR_SCALE));
    // k > 32766 is the scalar test k >= 32767.
    const __m256 high = _mm256_castsi256_ps(_mm256_cmpgt_epi32(k, _mm256_set1_epi32(32766)));
    const __m256 half = _mm256_set1_ps(0.5f), two = _mm256_set1_ps(2.0f), one = _mm256_set1_ps(1.0f);
    const __m256 w = select8(high, _mm256_mul_ps(_mm256_sub_ps(L, half), two), _mm256_mul_ps(_mm256_sub_ps(half, L), two));
    // The curve offset is 0 in highlight lanes and kShadowCurve elsewhere. It is added to each
    // channel value, so one gather per channel reads from whichever curve each lane chose.
    const __m256i curve = _mm256_andnot_si256(_mm256_castps_si256(high), _mm256_set1_epi32(kShadowCurve));
    __m256 T[3];
    for (int i = 0; i < 3; ++i)
        T[i] = gather8(colourCurves, _mm256_add_epi32(p.v[i], curve));
    const __m256 sumT = _mm256_add_ps(_mm256_add_ps(T[0], T[1]), T[2]);
    const __m256 sumC = _mm256_add_ps(_mm256_add_ps(p.c[0], p.c[1]), p.c[2]);
    // Ordered compare: lanes with a zero or NaN curve sum take q = 1, as in the scalar code.
    const __m256 q = select8(_mm256_cmp_ps(sumT, _mm256_setzero_ps(), _CMP_GT_OQ), _mm256_div_ps(sumC, sumT), one);
    const __m256 rest = _mm256_sub_ps(one, w), wq = _mm256_mul_ps(w, q);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(rest, p.c[i]), _mm256_mul_ps(wq, T[i]));
}

} // namespace

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = colourExponent(params->p[0][0]);
    j.k[1] = colourExponent(params->p[1][0]);
    j.ik[0] = weight14(params->lumr);
    j.ik[1] = weight14(params->lumg);
    j.ik[2] = weight14(params->lumb);
    // Both curves must be filled before the passes read them.
    MP_ColourRunTableStage(taskColourLightShadowTables, MP_ColourSmallTableParts());
    MP_ColourRunPasses(full ? taskUnitFullWide<colourLightShadowPixel, colourLightShadowPixels8, 2>
                            : taskUnitFastWide<colourLightShadowPixel, colourLightShadowPixels8, 2>,
                       8);
    return MP_SUCCESS;
}
