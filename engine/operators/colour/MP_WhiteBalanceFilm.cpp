// Manual white balance, the bleach-bypass look, and the two looks that keep one colour and turn
// the rest grey (or the reverse).

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace colourdrv;

// White balance -----------------------------------------------------------------------------------

namespace {

// Job constants: k[0..2] the picked colour. The fast path takes the mean with 0.33333, the full
// path divides by 3, so the neutral colour gives 0.99998 and 1.
template <bool Fast>
inline void balanceFactors(const MP_ColourJob& j, float* f)
{
    const float sum = j.k[0] + j.k[1] + j.k[2];
    const float m = (Fast ? sum * 0.33333f : sum / 3.0f) + 1.0f;
    for (int c = 0; c < 3; ++c)
        f[c] = (m - j.k[c]) * (m - j.k[c]);
}

void taskWhiteFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    float f[3];
    balanceFactors<true>(j, f);
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        for (int c = 0; c < 3; ++c)
            d[c] = MP_StoreU16(static_cast<float>(s[c]) * MP_COLOUR_SCALE * f[c]);
    });
}

void taskWhiteFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    float f[3];
    balanceFactors<false>(j, f);
    fullUnitRows(tp, j, [&](const std::uint16_t* s, float* r) {
        unitColour(s, r);
        r[0] *= f[0];
        r[1] *= f[1];
        r[2] *= f[2];
    });
}

} // namespace

int MP_calcPixelWhitebalance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 1, 2);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = params->p[0][2];
    j.k[1] = params->p[0][3];
    j.k[2] = params->p[0][4];
    MP_ColourRunPasses(full ? taskWhiteFull : taskWhiteFast, 8);
    return MP_SUCCESS;
}

// Bleach bypass -------------------------------------------------------------------------------------

namespace {

// Job constants: k[0] y2, k[1] y3 of the contrast curve, k[2] d = 1 - "Entfärbung", k[3..5]
// luminance weights.
void taskBleachTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float y2 = j.k[0], y3 = j.k[1];
    float* G = MP_SharedFloatTable;
    MP_CalcSplineTable(tp.y0, tp.y1, G, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, y2, y3, 1.0f - y3, 1.0f - y2, 1.0f);
    // The curve as a gain; entry 0 is divided as entry 1.
    for (int k = tp.y0; k < tp.y1; ++k)
        G[k] = G[k] / (static_cast<float>(k < 1 ? 1 : k) * MP_COLOUR_SCALE);
    splineRowToTable(tp.params, 2, MP_SharedCurveTable, tp.y0, tp.y1);
}

// c holds the channels on the scale `top` (65535 fast, 1 full); index scale turns a luminance on
// that scale into a table position.
template <bool Fast>
inline void bleachPixel(const MP_ColourJob& j, const float* c, float* out)
{
    constexpr float top = Fast ? 65535.0f : 1.0f;
    constexpr float toIndex = Fast ? 1.0f : 65535.0f;
    const int k = index16((j.k[3] * c[0] + j.k[4] * c[1] + j.k[5] * c[2]) * toIndex);
    const float gain = MP_SharedFloatTable[k];
    float cc[3];
    for (int i = 0; i < 3; ++i)
        cc[i] = MP_fmin(gain * c[i], top);
    const float L = j.k[3] * cc[0] + j.k[4] * cc[1] + j.k[5] * cc[2];
    const float d = j.k[2];
    const float w = MP_SharedCurveTable[k];
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - w) * c[i] + w * (cc[i] * d + L * (1.0f - d));
}

void bleachUnitPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    bleachPixel<false>(j, c, out);
}

// bleachPixel over eight pixels, lane by lane the same operations.
template <bool Fast>
MP_AVX2 inline void bleachPixels8(const MP_ColourJob& j, const __m256* c, __m256* out)
{
    using namespace rgblanes;
    const __m256 top = _mm256_set1_ps(Fast ? 65535.0f : 1.0f);
    const __m256 toIndex = _mm256_set1_ps(Fast ? 1.0f : 65535.0f);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 w0 = _mm256_set1_ps(j.k[3]), w1 = _mm256_set1_ps(j.k[4]), w2 = _mm256_set1_ps(j.k[5]);
    const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w0, c[0]), _mm256_mul_ps(w1, c[1])), _mm256_mul_ps(w2, c[2]));
    const __m256i k = index16x8(_mm256_mul_ps(lum, toIndex));
    const __m256 gain = gather8(MP_SharedFloatTable, k);
    __m256 cc[3];
    for (int i = 0; i < 3; ++i)
        cc[i] = w8::fminLanes(_mm256_mul_ps(gain, c[i]), top);
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(w0, cc[0]), _mm256_mul_ps(w1, cc[1])), _mm256_mul_ps(w2, cc[2]));
    const __m256 d = _mm256_set1_ps(j.k[2]);
    const __m256 Lrest = _mm256_mul_ps(L, _mm256_sub_ps(one, d));
    const __m256 w = gather8(MP_SharedCurveTable, k);
    const __m256 wrest = _mm256_sub_ps(one, w);
    for (int i = 0; i < 3; ++i)
        out[i] = _mm256_add_ps(_mm256_mul_ps(wrest, c[i]), _mm256_mul_ps(w, _mm256_add_ps(_mm256_mul_ps(cc[i], d), Lrest)));
}

MP_AVX2 void bleachFast8(const MP_ColourJob& j, const std::uint16_t* s, std::uint16_t* d)
{
    using namespace rgblanes;
    __m256 c[3], r[3];
    load8f(s, c[0], c[1], c[2]);
    bleachPixels8<true>(j, c, r);
    store8(d, clampU16x8(r[0]), clampU16x8(r[1]), clampU16x8(r[2]));
}

MP_AVX2 inline void bleachUnit8(const MP_ColourJob& j, const Pixels8& p, __m256* out) { bleachPixels8<false>(j, p.c, out); }

void taskBleachFastWide(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    fastRowsWide<bleachFast8>(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        const float c[3] = {static_cast<float>(s[0]), static_cast<float>(s[1]), static_cast<float>(s[2])};
        float r[3];
        bleachPixel<true>(j, c, r);
        d[0] = MP_ClampU16(r[0]);
        d[1] = MP_ClampU16(r[1]);
        d[2] = MP_ClampU16(r[2]);
    });
}

} // namespace

int MP_calcPixelBleachBypass(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const float e = params->p[0][0] + 1.0f;
    const bool full = beginColourJob(width, height, src, dst, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = MP_pow(0.2f, e);
    j.k[1] = MP_pow(0.4f, e);
    j.k[2] = 1.0f - params->p[1][0];
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    MP_ColourRunTableStage(taskBleachTables, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskUnitFullWide<bleachUnitPixel, bleachUnit8> : taskBleachFastWide, 4);
    return MP_SUCCESS;
}

// The two colour-key looks --------------------------------------------------------------------------

namespace {

// Job constants: k[0..2] the target colour, k[3] the log table factor F, k[4..6] luminance
// weights, k[7..9] the target normalised. Tables: grey tone T in MP_SharedFloatTable; the log
// curve Q in MP_SharedCurveTable, indexed by the 16-bit sample itself: entry v holds Q at the
// position its 0..1 value maps back to (not always v), so a pixel reads it without rescaling.
void taskKeyTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    splineRowToTable(tp.params, 0, MP_SharedFloatTable, tp.y0, tp.y1);
    const float F = j.k[3];
    for (int v = tp.y0; v < tp.y1; ++v) {
        const int k = index16(static_cast<float>(v) * MP_COLOUR_SCALE * 65535.0f);
        MP_SharedCurveTable[v] = powf(logf(1.0f + static_cast<float>(k) * MP_COLOUR_SCALE), 3.0f) * F;
    }
}

MP_Vec3 keyTarget(const MP_ColourJob& j)
{
    MP_Vec3 t{j.k[0] + 0.001f, j.k[1] + 0.001f, j.k[2] + 0.001f};
    return MP_normalize(&t);
}

// Inverse: 0 keeps the target's colour and greys the rest, 1 the reverse.
template <int Inverse>
void keyPixel(const MP_ColourJob& j, const MP_Vec3& t, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    MP_Vec3 u{c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
    MP_normalize(&u);
    const float d = (MP_fabs(u.x - t.x) + MP_fabs(u.y - t.y) + MP_fabs(u.z - t.z)) * 0.333333f;
    float q[3];
    for (int i = 0; i < 3; ++i)
        q[i] = MP_SharedCurveTable[s[i]];
    const float sumQ = q[0] + q[1] + q[2];
    const float f = sumQ > 0.0f ? (c[0] + c[1] + c[2]) / sumQ : 1.0f;
    const float y = MP_SharedFloatTable[index16((j.k[4] * c[0] + j.k[5] * c[1] + j.k[6] * c[2]) * 65535.0f)];
    float keep;  // weight of the coloured value
    if constexpr (Inverse == 0) {
        const float a = (1.0f - d) * (1.0f - d);
        const float b = a * a;
        keep = b * b;
    } else {
        float e = d * 1.2f - 0.2f;
        if (e < 0.0f)
            e = 0.0f;
        const float a = (1.0f - e) * (1.0f - e);
        keep = 1.0f - a * a;
    }
    for (int i = 0; i < 3; ++i)
        out[i] = keep * MP_fmin(q[i] * f, 1.0f) + (1.0f - keep) * y;
}

// keyPixel with the target normalised once by the driver (k[7..9]).
template <int Inverse>
void keyUnitPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    const MP_Vec3 t{j.k[7], j.k[8], j.k[9]};
    keyPixel<Inverse>(j, t, s, out);
}


// keyPixel over eight pixels, lane by lane the same operations.
template <int Inverse>
MP_AVX2 inline void keyPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps(), full = _mm256_set1_ps(65535.0f);
    const __m256* c = p.c;
    __m256 ux, uy, uz;
    w8::unitDirection(c, ux, uy, uz);
    const __m256 d = _mm256_mul_ps(
        _mm256_add_ps(_mm256_add_ps(abs8(_mm256_sub_ps(ux, _mm256_set1_ps(j.k[7]))), abs8(_mm256_sub_ps(uy, _mm256_set1_ps(j.k[8])))),
                      abs8(_mm256_sub_ps(uz, _mm256_set1_ps(j.k[9])))),
        _mm256_set1_ps(0.333333f));
    __m256 q[3];
    for (int i = 0; i < 3; ++i)
        q[i] = gather8(MP_SharedCurveTable, p.v[i]);
    const __m256 sumQ = _mm256_add_ps(_mm256_add_ps(q[0], q[1]), q[2]);
    const __m256 sumC = _mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]);
    const __m256 f = select8(_mm256_cmp_ps(sumQ, zero, _CMP_GT_OQ), _mm256_div_ps(sumC, sumQ), one);
    const __m256 lum = w8::weightedSum(c, j.k + 4);
    const __m256 y = gather8(MP_SharedFloatTable, index16x8(_mm256_mul_ps(lum, full)));
    __m256 keep;
    if constexpr (Inverse == 0) {
        const __m256 rest = _mm256_sub_ps(one, d);
        const __m256 a = _mm256_mul_ps(rest, rest);
        const __m256 b = _mm256_mul_ps(a, a);
        keep = _mm256_mul_ps(b, b);
    } else {
        __m256 t = _mm256_sub_ps(_mm256_mul_ps(d, _mm256_set1_ps(1.2f)), _mm256_set1_ps(0.2f));
        // maxps turns -0 into +0 where the scalar form keeps -0; 1 - t is the same for both.
        t = _mm256_max_ps(t, zero);
        const __m256 rest = _mm256_sub_ps(one, t);
        const __m256 a = _mm256_mul_ps(rest, rest);
        keep = _mm256_sub_ps(one, _mm256_mul_ps(a, a));
    }
    const __m256 grey = _mm256_mul_ps(_mm256_sub_ps(one, keep), y);
    for (int i = 0; i < 3; ++i)
        // minps(a, 1) is MP_fmin(a, 1) for every a, NaN included.
        out[i] = _mm256_add_ps(_mm256_mul_ps(keep, _mm256_min_ps(_mm256_mul_ps(q[i], f), one)), grey);
}

template <int Inverse>
int runKey(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = params->p[1][2];
    j.k[1] = params->p[1][3];
    j.k[2] = params->p[1][4];
    j.k[3] = static_cast<float>(1.0 / std::pow(std::log(2.0), 3.0));
    j.k[4] = params->lumr;
    j.k[5] = params->lumg;
    j.k[6] = params->lumb;
    const MP_Vec3 t = keyTarget(j);
    j.k[7] = t.x;
    j.k[8] = t.y;
    j.k[9] = t.z;
    MP_ColourRunTableStage(taskKeyTables, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskUnitFullWide<keyUnitPixel<Inverse>, keyPixels8<Inverse>, 2>
                            : taskUnitFastWide<keyUnitPixel<Inverse>, keyPixels8<Inverse>, 2>,
                       8);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelSinCity(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params)
{
    return runKey<0>(width, height, src, dst, params);
}

int MP_calcPixelInvSinCity(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    return runKey<1>(width, height, src, dst, params);
}
