// Hue, saturation and value shifts: of every pixel under a luminance mask, and of the pixels
// near a chosen colour.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"
#include "engine/operators/colour/MP_HsvPixel.h"

#include <cstdint>

using namespace colourdrv;

namespace {

// HSV back to RGB after the shifts; a hue of a full turn or more is reduced once.
inline void hsvToColour(float H, float S, float V, const float* own, float* out)
{
    if (S == 0.0f) {
        out[0] = out[1] = out[2] = V;
        return;
    }
    const float c = (H >= 360.0f ? H - 360.0f : H) * 0.016666666f;
    if (!hsvSectorColour(c, S, V, out)) {
        out[0] = own[0];
        out[1] = own[1];
        out[2] = own[2];
    }
}

// Both callers clamp S to 0.001 or more, so the grey case of the scalar form never arises here.
MP_AVX2 inline void hsvToColourWide(__m256 H, __m256 S, __m256 V, const __m256* own, __m256* out)
{
    using namespace rgblanes;
    const __m256 turn = _mm256_set1_ps(360.0f);
    const __m256 once = select8(_mm256_cmp_ps(H, turn, _CMP_GE_OQ), _mm256_sub_ps(H, turn), H);
    __m256 n[3];
    const __m256 valid = w8::hsvSectorColour(_mm256_mul_ps(once, _mm256_set1_ps(0.016666666f)), S, V, n);
    for (int i = 0; i < 3; ++i)
        out[i] = select8(valid, n[i], own[i]);
}

// Job constants: k[0] hue shift h (fraction of a turn), k[1] saturation shift s, k[2] value
// shift v, k[3..5] luminance weights.
void setShifts(MP_ColourJob& j, const MP_Params* params)
{
    j.k[0] = params->p[0][0] - 0.5f;
    j.k[1] = 2.0f * params->p[1][0] - 1.0f;
    j.k[2] = 2.0f * params->p[2][0] - 1.0f;
}

void hslPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float m = MP_SharedCurveTable[index16((c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5]) * 65535.0f)];
    // Unmasked pixels keep their colour exactly; no need to convert them.
    if (m == 0.0f) {
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
        return;
    }
    float H, S, V;
    hsvOf(c[0], c[1], c[2], H, S, V);
    V = MP_clamp(V + j.k[2], 0.0f, 1.0f);
    S = MP_clamp(S + j.k[1], 0.001f, 1.0f);
    H += j.k[0] * 360.0f;
    if (H < 0.0f)
        H += 360.0f;
    float n[3];
    hsvToColour(H, S, V, c, n);
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - m) * c[i] + m * n[i];
}

MP_AVX2 inline void hslPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 L = weightedSum8(p.c, j.k + 3);
    const __m256 m = gather8(MP_SharedCurveTable, index16x8(_mm256_mul_ps(L, _mm256_set1_ps(65535.0f))));
    const __m256 unmasked = _mm256_cmp_ps(m, zero, _CMP_EQ_OQ);
    if (_mm256_movemask_ps(unmasked) == 0xFF) {
        for (int i = 0; i < 3; ++i)
            out[i] = p.c[i];
        return;
    }
    __m256 H, S, V;
    w8::hsvOf(p.c[0], p.c[1], p.c[2], H, S, V);
    V = rgblanes::clamp8(_mm256_add_ps(V, _mm256_set1_ps(j.k[2])), zero, one);
    S = rgblanes::clamp8(_mm256_add_ps(S, _mm256_set1_ps(j.k[1])), _mm256_set1_ps(0.001f), one);
    H = _mm256_add_ps(H, _mm256_set1_ps(j.k[0] * 360.0f));
    H = select8(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, _mm256_set1_ps(360.0f)), H);
    __m256 n[3];
    hsvToColourWide(H, S, V, p.c, n);
    const __m256 rest = _mm256_sub_ps(one, m);
    for (int i = 0; i < 3; ++i)
        out[i] = select8(unmasked, p.c[i], _mm256_add_ps(_mm256_mul_ps(rest, p.c[i]), _mm256_mul_ps(m, n[i])));
}

void taskHslMask(TaskFuncParams tp) { splineRowToTable(tp.params, 3, MP_SharedCurveTable, tp.y0, tp.y1); }

} // namespace

int MP_calcPixelHSL(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 4, 5);
    MP_ColourJob& j = MP_ColourJobBlock;
    setShifts(j, params);
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    MP_ColourRunTableStage(taskHslMask, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskUnitFullWide<hslPixel, hslPixels8, 2> : taskUnitFastWide<hslPixel, hslPixels8, 2>, 8);
    return MP_SUCCESS;
}

namespace {

// Job constants: k[0..2] as HSL, k[3] tolerance t, k[4..6] the chosen colour, k[7..9] its hue,
// saturation and value.
void adjustPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    float H, S, V;
    hsvOf(c[0], c[1], c[2], H, S, V);
    const float t = j.k[3];
    const float dh = MP_fabs(j.k[7] - H);
    float w = MP_fmax(0.0f, 1.0f - MP_fmin(dh, 360.0f - dh) / 360.0f - t) / (1.0f - t) *
              (1.0f - MP_fabs(j.k[8] - S)) * (1.0f - MP_fabs(j.k[9] - V));
    // A tolerance of 1 or more from a damaged record selects nothing.
    if (!(w > 0.0f))
        w = 0.0f;
    V = MP_clamp(V + w * j.k[2] * 0.25f, 0.0f, 1.0f);
    S = MP_clamp(S + w * j.k[1] * S * 2.0f, 0.001f, 1.0f);
    H += j.k[0] * 360.0f * w;
    if (H < 0.0f)
        H += 360.0f;
    hsvToColour(H, S, V, c, out);
}

MP_AVX2 inline void adjustPixels8(const MP_ColourJob& j, const Pixels8& p, __m256* out)
{
    using namespace rgblanes;
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), turn = _mm256_set1_ps(360.0f);
    __m256 H, S, V;
    w8::hsvOf(p.c[0], p.c[1], p.c[2], H, S, V);
    const __m256 t = _mm256_set1_ps(j.k[3]);
    const __m256 dh = abs8(_mm256_sub_ps(_mm256_set1_ps(j.k[7]), H));
    const __m256 arc = fmin8(dh, _mm256_sub_ps(turn, dh));
    // Hues clearly beyond the tolerance get weight 0 whatever the other factors are (0, -0 and
    // NaN all end as 0); the product with the reciprocal is within a few ulps of the quotient,
    // far inside the margin, so the divisions are needed only where a lane may be near.
    const __m256 far = _mm256_cmp_ps(
        _mm256_sub_ps(_mm256_sub_ps(one, _mm256_mul_ps(arc, _mm256_set1_ps(1.0f / 360.0f))), t),
        _mm256_set1_ps(-1e-5f), _CMP_LT_OQ);
    __m256 w = zero;
    if (_mm256_movemask_ps(far) != 0xFF) {
        const __m256 near = _mm256_sub_ps(_mm256_sub_ps(one, _mm256_div_ps(arc, turn)), t);
        w = _mm256_div_ps(fmax8(zero, near), _mm256_set1_ps(1.0f - j.k[3]));
        w = _mm256_mul_ps(w, _mm256_sub_ps(one, abs8(_mm256_sub_ps(_mm256_set1_ps(j.k[8]), S))));
        w = _mm256_mul_ps(w, _mm256_sub_ps(one, abs8(_mm256_sub_ps(_mm256_set1_ps(j.k[9]), V))));
        w = _mm256_and_ps(_mm256_cmp_ps(w, zero, _CMP_GT_OQ), w);
    }
    const __m256 V1 = rgblanes::clamp8(
        _mm256_add_ps(V, _mm256_mul_ps(_mm256_mul_ps(w, _mm256_set1_ps(j.k[2])), _mm256_set1_ps(0.25f))), zero, one);
    const __m256 dS = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(w, _mm256_set1_ps(j.k[1])), S), _mm256_set1_ps(2.0f));
    const __m256 S1 = rgblanes::clamp8(_mm256_add_ps(S, dS), _mm256_set1_ps(0.001f), one);
    H = _mm256_add_ps(H, _mm256_mul_ps(_mm256_set1_ps(j.k[0] * 360.0f), w));
    H = select8(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, turn), H);
    hsvToColourWide(H, S1, V1, p.c, out);
}

} // namespace

int MP_calcPixelAdjustHSL(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 5, 6);
    MP_ColourJob& j = MP_ColourJobBlock;
    setShifts(j, params);
    j.k[3] = MP_pow(params->p[3][0], 0.1f) * 0.4f + 0.55f;
    j.k[4] = params->p[4][2];
    j.k[5] = params->p[4][3];
    j.k[6] = params->p[4][4];
    hsvOf(j.k[4], j.k[5], j.k[6], j.k[7], j.k[8], j.k[9]);
    MP_ColourRunPasses(full ? taskUnitFullWide<adjustPixel, adjustPixels8, 2> : taskUnitFastWide<adjustPixel, adjustPixels8, 2>, 8);
    return MP_SUCCESS;
}
