// Bleaching toward white under a luminance mask, red-eye removal, and the luminance band weight
// table of the luminance-flattening operator.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cmath>
#include <cstdint>

using namespace colourdrv;

// Tint ----------------------------------------------------------------------------------------------

namespace {

// Job constants: k[0] bleaching b, k[1..3] luminance weights. Mask in MP_SharedFloatTable.
void taskTintMask(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedFloatTable, tp.y0, tp.y1); }

// Full-path tint of one pixel: the mask value t, looked up at the pixel's weighted luminance,
// blends each channel toward (1 - b)c + b, which moves it toward white by b. For example, c = 0.5,
// b = 0.5 and t = 1 give 0.75.
void tintPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float b = j.k[0];
    const float t = MP_SharedFloatTable[index16((c[0] * j.k[1] + c[1] * j.k[2] + c[2] * j.k[3]) * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - t) * c[i] + t * ((1.0f - b) * c[i] + b);
}

// Eight-lane form of tintPixel with the same formula. The factors 1 - t and 1 - b are computed
// once and shared by all three channels.
MP_AVX2 void tintPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 one = _mm256_set1_ps(1.0f), b = _mm256_set1_ps(j.k[0]);
    const __m256 L = w8::weightedSum(p.c, j.k + 1);
    const __m256 t = gather8(MP_SharedFloatTable, index16x8(_mm256_mul_ps(L, _mm256_set1_ps(65535.0f))));
    const __m256 keep = _mm256_sub_ps(one, t), rb = _mm256_sub_ps(one, b);
    for (int i = 0; i < 3; ++i) {
        const __m256 c = p.c[i];
        out[i] = _mm256_add_ps(_mm256_mul_ps(keep, c), _mm256_mul_ps(t, _mm256_add_ps(_mm256_mul_ps(rb, c), b)));
    }
}

// The fast path's 14-bit weights. Three products of at most 65535 x 16384 pass INT_MAX (hence
// 64 bits in the scalar form) but stay below 2^32: unsigned 32-bit lanes hold the sum exactly.
struct TintWeights {
    std::int64_t r, g, b;
};

TintWeights tintWeights(const MP_ColourJob& j) { return {weight14(j.k[1]), weight14(j.k[2]), weight14(j.k[3])}; }

// Fast-path tint on raw 16-bit samples. The blend (1 - t)c + t((1 - b)c + 65535b) is regrouped as
// c(1 - tb) + 65535tb, so each channel needs only one multiply and one add. For example, c =
// 32768, t = 1 and b = 0.5 give 49151.5 before clamping.
MP_AVX2 void tintFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    const TintWeights w = tintWeights(j);
    __m256i v[3];
    load8(s, v[0], v[1], v[2]);
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(v[0], _mm256_set1_epi32(static_cast<int>(w.r))),
                                                          _mm256_mullo_epi32(v[1], _mm256_set1_epi32(static_cast<int>(w.g)))),
                                         _mm256_mullo_epi32(v[2], _mm256_set1_epi32(static_cast<int>(w.b))));
    // The minimum is unsigned because the sum can exceed 2^31. A signed minimum would read such a
    // sum as negative. The shift by 14 removes the weight scale, which leaves an index on the
    // 0..65535 scale.
    const __m256i index = _mm256_min_epu32(_mm256_srli_epi32(sum, 14), _mm256_set1_epi32(65535));
    const __m256 t = gather8(MP_SharedFloatTable, index);
    const __m256 b = _mm256_set1_ps(j.k[0]);
    const __m256 keep = _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(b, t));
    const __m256 add = _mm256_mul_ps(_mm256_mul_ps(t, b), _mm256_set1_ps(65535.0f));
    __m256i r[3];
    for (int c = 0; c < 3; ++c)
        r[c] = clampU16x8(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v[c]), keep), add));
    store8(d, r[0], r[1], r[2]);
}

void taskTintFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const TintWeights w = tintWeights(j);
    const float b = j.k[0];
    fastRowsWide<tintFast8>(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        // Weights that add up to more than 1 can push the shifted sum past 65535, so the next line
        // clamps it to the last table entry.
        const std::int64_t sum = (s[0] * w.r + s[1] * w.g + s[2] * w.b) >> 14;
        const int index = sum > 65535 ? 65535 : static_cast<int>(sum);
        const float v = MP_SharedFloatTable[index];
        const float keep = 1.0f - b * v;
        const float add = v * b * 65535.0f;
        for (int c = 0; c < 3; ++c)
            d[c] = MP_ClampU16(static_cast<float>(s[c]) * keep + add);
    });
}

} // namespace

int MP_calcPixelColorTint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // The returned flag chooses between the float unit-scale path and the 16-bit fast path.
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = params->p[0][0];
    j.k[1] = params->lumr;
    j.k[2] = params->lumg;
    j.k[3] = params->lumb;
    // The mask table has to be complete before the pixel passes start, because every pass reads
    // MP_SharedFloatTable.
    MP_ColourRunTableStage(taskTintMask, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskUnitFullWide<tintPixel, tintPixels8> : taskTintFast, 8);
    return MP_SUCCESS;
}

// Red eyes ------------------------------------------------------------------------------------------

namespace {

// Job constant: k[0] threshold of the red ratio. The 0.001 guard serves the ratio only; the new
// red mixes toward the unguarded mean.
inline float redEyeRed(float k, float R, float G, float B)
{
    // The threshold is compared against the red-to-mean ratio, so it does not depend on the scale
    // of the samples. Raw 0..65535 values and unit values therefore use the same k.
    const float m = (G + B) * 0.5f;
    const float q = R / (m > 0.0f ? m : 0.001f);
    // A NaN ratio also fails this test, so the pixel keeps its red.
    if (!(q > k))
        return R;
    // Worked example: k = 2.5, R = 0.6 and G = B = 0.2 give m = 0.2 and q = 3. Then t = 0.375 and
    // the new red is 0.45.
    const float t = MP_fmin(1.0f, (q - k) * 0.75f);
    return (1.0f - t) * R + t * m;
}

// This is declared here because redEyesFast8 uses it before its definition further down.
MP_AVX2 inline __m256 redEyeRed8(__m256 k, __m256 R, __m256 G, __m256 B);

MP_AVX2 inline void redEyesFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    __m256i v[3];
    load8(s, v[0], v[1], v[2]);
    const __m256 R = redEyeRed8(_mm256_set1_ps(j.k[0]), _mm256_cvtepi32_ps(v[0]), _mm256_cvtepi32_ps(v[1]),
                                _mm256_cvtepi32_ps(v[2]));
    // Only red is clamped and stored as new. Green and blue go back to the output as their
    // original integer samples.
    store8(d, clampU16x8(R), v[1], v[2]);
}

void taskRedEyesFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float k = j.k[0];
    fastRowsWide<redEyesFast8>(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        const std::uint16_t g = s[1], b = s[2];
        d[0] = MP_ClampU16(redEyeRed(k, s[0], g, b));
        d[1] = g;
        d[2] = b;
    });
}

void redEyesPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    unitColour(s, out);
    out[0] = redEyeRed(j.k[0], out[0], out[1], out[2]);
}

// Eight pixels of redEyeRed: the correction's arithmetic only where a lane of the group passes the
// threshold (most groups of a picture have none).
MP_AVX2 inline __m256 redEyeRed8(__m256 k, __m256 R, __m256 G, __m256 B)
{
    using namespace rgblanes;
    const __m256 m = _mm256_mul_ps(_mm256_add_ps(G, B), _mm256_set1_ps(0.5f));
    // The same guard as the scalar form. The ordered compare also routes a NaN mean to 0.001.
    const __m256 guard = select8(_mm256_cmp_ps(m, _mm256_setzero_ps(), _CMP_GT_OQ), m, _mm256_set1_ps(0.001f));
    const __m256 q = _mm256_div_ps(R, guard);
    const __m256 hit = _mm256_cmp_ps(q, k, _CMP_GT_OQ);
    // If no lane passes the threshold, the whole group is returned with its red unchanged.
    if (_mm256_movemask_ps(hit) == 0)
        return R;
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 t = w8::fminLanes(one, _mm256_mul_ps(_mm256_sub_ps(q, k), _mm256_set1_ps(0.75f)));
    // The select keeps the original R in lanes that miss the threshold. In those lanes q - k would
    // give a negative t.
    return select8(hit, _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, t), R), _mm256_mul_ps(t, m)), R);
}

MP_AVX2 inline void redEyesPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    out[0] = redEyeRed8(_mm256_set1_ps(j.k[0]), p.c[0], p.c[1], p.c[2]);
    out[1] = p.c[1];
    out[2] = p.c[2];
}

} // namespace

int MP_calcPixelRedEyes(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 1, 2);
    // The slider maps to the ratio threshold: a value of 0 gives 5, 0.5 gives 2.5, and 1 gives 0.
    MP_ColourJobBlock.k[0] = (1.0f - params->p[0][0]) * 5.0f;
    MP_ColourRunPasses(full ? taskUnitFullWide<redEyesPixel, redEyesPixels8, 2> : taskRedEyesFast, 8);
    return MP_SUCCESS;
}

// Luminance band table --------------------------------------------------------------------------------

void MP_CalcLuminanceBandTable(float centre, float strength, float width)
{
    // This writes the table as integers into the first shared channel table. The half-width d
    // ranges from 0.1 at width 0 to 0.25 at width 1.
    std::int32_t* table = MP_SharedChannelTables[0];
    const float d = width * 0.15f + 0.1f;
    const float top = 16383.0f * strength;
    for (int i = 0; i < 65536; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        const float delta = MP_fmin(MP_fabs(centre - x), d);
        // A non-positive width from a damaged record gives NaN here, which the clamp turns to 0.
        const float w = MP_clamp01(MP_sqrt(1.0f - delta / d));
        const float v = w * top;
        // The comparison v == v fails only for NaN, which is written as 0. Any other value is
        // truncated into the range ±2^30.
        table[i] = v == v ? MP_TruncToInt(v, -(1 << 30), 1 << 30) : 0;
    }
}
