// Bleaching toward white under a luminance mask, red-eye removal, and the luminance band weight
// table of the luminance-flattening operator.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cmath>
#include <cstdint>

using namespace colourdrv;

// Tint ----------------------------------------------------------------------------------------------

namespace {

// Job constants: k[0] bleaching b, k[1..3] luminance weights. Mask in MP_SharedFloatTable.
void taskTintMask(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedFloatTable, tp.y0, tp.y1); }

void tintPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float b = j.k[0];
    const float t = MP_SharedFloatTable[index16((c[0] * j.k[1] + c[1] * j.k[2] + c[2] * j.k[3]) * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - t) * c[i] + t * ((1.0f - b) * c[i] + b);
}

void taskTintFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    // 64 bits: three weights of up to 16384 from a damaged record would overflow 32.
    const std::int64_t wr = weight14(j.k[1]), wg = weight14(j.k[2]), wb = weight14(j.k[3]);
    const float b = j.k[0];
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
        const std::int64_t sum = (s[0] * wr + s[1] * wg + s[2] * wb) >> 14;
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
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = params->p[0][0];
    j.k[1] = params->lumr;
    j.k[2] = params->lumg;
    j.k[3] = params->lumb;
    MP_ColourRunTableStage(taskTintMask, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskUnitFull<tintPixel> : taskTintFast, 8);
    return MP_SUCCESS;
}

// Red eyes ------------------------------------------------------------------------------------------

namespace {

// Job constant: k[0] threshold of the red ratio. The 0.001 guard serves the ratio only; the new
// red mixes toward the unguarded mean.
inline float redEyeRed(float k, float R, float G, float B)
{
    const float m = (G + B) * 0.5f;
    const float q = R / (m > 0.0f ? m : 0.001f);
    if (!(q > k))
        return R;
    const float t = MP_fmin(1.0f, (q - k) * 0.75f);
    return (1.0f - t) * R + t * m;
}

void taskRedEyesFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float k = j.k[0];
    fastRows(tp, j, [&](const std::uint16_t* s, std::uint16_t* d) {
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

} // namespace

int MP_calcPixelRedEyes(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 1, 2);
    MP_ColourJobBlock.k[0] = (1.0f - params->p[0][0]) * 5.0f;
    MP_ColourRunPasses(full ? taskUnitFull<redEyesPixel> : taskRedEyesFast, 8);
    return MP_SUCCESS;
}

// Luminance band table --------------------------------------------------------------------------------

void MP_CalcLuminanceBandTable(float centre, float strength, float width)
{
    std::int32_t* table = MP_SharedChannelTables[0];
    const float d = width * 0.15f + 0.1f;
    const float top = 16383.0f * strength;
    for (int i = 0; i < 65536; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        const float delta = MP_fmin(MP_fabs(centre - x), d);
        // A non-positive width from a damaged record gives NaN here, which the clamp turns to 0.
        const float w = MP_clamp01(MP_sqrt(1.0f - delta / d));
        const float v = w * top;
        table[i] = v == v ? MP_TruncToInt(v, -(1 << 30), 1 << 30) : 0;
    }
}
