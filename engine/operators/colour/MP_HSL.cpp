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

// The wide forms at both widths.
MP_TARGET_AVX2_BEGIN
namespace {
namespace hsl8 {
using namespace lanes8;
using namespace colourdrv::w8;
#include "engine/operators/colour/MP_HslLanes.inc"
} // namespace hsl8
} // namespace
MP_TARGET_END

MP_TARGET_AVX512_BEGIN
namespace {
namespace hsl16 {
using namespace lanes16;
using namespace colourdrv::w16;
#include "engine/operators/colour/MP_HslLanes.inc"
} // namespace hsl16
} // namespace
MP_TARGET_AVX512_END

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
    MP_ColourRunPasses(full ? taskUnitFullWide<hslPixel, hsl8::hslPixels, 2, hsl16::hslPixels>
                            : taskUnitFastWide<hslPixel, hsl8::hslPixels, 2, hsl16::hslPixels>, 8);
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
    MP_ColourRunPasses(full ? taskUnitFullWide<adjustPixel, hsl8::adjustPixels, 2, hsl16::adjustPixels>
                            : taskUnitFastWide<adjustPixel, hsl8::adjustPixels, 2, hsl16::adjustPixels>, 8);
    return MP_SUCCESS;
}
