// Hue shift and hue exposure of six hue families. Hue and saturation are judged on the squared
// channels, which separates the families on a darker, more even scale.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_ColourWide.h"
#include "engine/operators/colour/MP_HsvPixel.h"

#include <cmath>
#include <cstdint>

using namespace colourdrv;

namespace {

constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;

// Hue, saturation and value of the squared channels, the family j of the hue and the hue's
// distance to the family's centre (0..30 degrees).
struct HueFamily {
    float sq[3];
    float H, S, V;
    int j;
    float distance;
};

inline void familyOf(const float* c, HueFamily& f)
{
    f.sq[0] = c[0] * c[0];
    f.sq[1] = c[1] * c[1];
    f.sq[2] = c[2] * c[2];
    hsvOf(f.sq[0], f.sq[1], f.sq[2], f.H, f.S, f.V);
    const float H = f.H;
    if (H >= 330.0f || H < 30.0f || !(H == H)) {
        f.j = 0;
        f.distance = H >= 330.0f ? 360.0f - H : (H == H ? H : 0.0f);
    } else {
        f.j = int((H + 30.0f) * (1.0f / 60.0f));
        if (f.j > 5)
            f.j = 5;
        f.distance = MP_fabs(float(f.j) * 60.0f - H);
    }
}

// ---- hue shift ---------------------------------------------------------------------------------

// The x^0.8 and x^0.6 curves side by side (entry 2i and 2i + 1), so that the wide loops read
// the weight of eight pixels of those families with one gather.
alignas(64) float g_curvePairs[2 * 65536];

// Job constants: k[0..5] the angles of the six families in degrees.
void taskHueShiftTables(TaskFuncParams tp)
{
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = float(i) * MP_COLOUR_SCALE;
        MP_SharedFloatTable[i] = MP_pow(x, 0.1f);
        MP_SharedCurveTable[i] = MP_pow(x, 0.6f);
        MP_SharedFloatTable2[i] = MP_pow(x, 0.8f);
        MP_SharedFloatTable3[i] = sqrtf(x);
        g_curvePairs[2 * i] = MP_SharedFloatTable2[i];
        g_curvePairs[2 * i + 1] = MP_SharedCurveTable[i];
    }
}

// The family weight: linear for red and yellow, x^0.8 green, x^0.6 cyan and violet, sqrt blue.
template <bool Fast>
inline float shiftWeight(const HueFamily& f)
{
    const float x = 1.0f - f.distance * 0.033333335f;
    if (f.j <= 1)
        return x;
    const int i = Fast ? index16(65535.0f - f.distance * 2184.5f) : index16(x * 65535.0f);
    switch (f.j) {
    case 2: return MP_SharedFloatTable2[i];
    case 4: return Fast ? MP_SharedFloatTable3[i] : sqrtf(x);
    default: return MP_SharedCurveTable[i];
    }
}

// The shifted colour back in the linear domain (c') and the mix weight k.
template <bool Fast>
inline float hueShifted(const MP_ColourJob& j, const float* c, float* shifted)
{
    HueFamily f;
    familyOf(c, f);
    const float w = shiftWeight<Fast>(f);
    float H = f.H + j.k[f.j];
    if (H < 0.0f)
        H += 360.0f;
    else if (H >= 360.0f)
        H -= 360.0f;
    const float S = MP_clamp(f.S, 0.001f, 1.0f);
    const float sigma = MP_SharedFloatTable[index16(S * 65535.0f)];
    float sq[3];
    if (!hsvSectorColour(H * 0.016666666f, S, f.V, sq)) {
        sq[0] = f.sq[0];
        sq[1] = f.sq[1];
        sq[2] = f.sq[2];
    }
    for (int i = 0; i < 3; ++i)
        shifted[i] = MP_SharedFloatTable3[index16(sq[i] * 65535.0f)];
    return w * sigma;
}

} // namespace

// The wide forms of hue shift at both widths.
MP_TARGET_AVX2_BEGIN
namespace {
namespace hue8 {
using namespace lanes8;
using namespace colourdrv::w8;
#include "engine/operators/colour/MP_HueLanes.inc"
} // namespace hue8
} // namespace
MP_TARGET_END

MP_TARGET_AVX512_BEGIN
namespace {
namespace hue16 {
using namespace lanes16;
using namespace colourdrv::w16;
#include "engine/operators/colour/MP_HueLanes.inc"
} // namespace hue16
} // namespace
MP_TARGET_AVX512_END

namespace {

void hueShiftFull(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3], n[3];
    unitColour(s, c);
    const float k = hueShifted<false>(j, c, n);
    for (int i = 0; i < 3; ++i)
        out[i] = k * n[i] + (1.0f - k) * c[i];
}

void taskHueShiftFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t i = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    if (MP_CpuUseAVX512())
        i = hue16::hueShiftFastSteps(j, i, end);
    if (MP_CpuUseAVX2())
        i = hue8::hueShiftFastSteps(j, i, end);
    for (; i < end; i += 3) {
        float c[3], n[3];
        unitColour(j.src + i, c);
        const float K = hueShifted<true>(j, c, n) * 65535.0f;
        for (int k = 0; k < 3; ++k)
            j.dst[i + k] = std::uint16_t(MP_TruncToInt(K * n[k] + (65535.0f - K) * c[k], 0, 65535));
    }
}

// ---- hue exposure ------------------------------------------------------------------------------

// Job constants: k[0..5] the amounts of the six families, k[6..8] the luminance weights.
void hueExposePixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    HueFamily f;
    familyOf(c, f);
    float w = 1.0f - f.distance * 0.0333333f;
    if (!(w > 0.0f))
        w = 0.0f;
    const float L = j.k[6] * c[0] + j.k[7] * c[1] + j.k[8] * c[2];
    const float F = (sqrtf(w) * f.S * j.k[f.j] + 1.0f) * L / (L + 0.001f);
    for (int i = 0; i < 3; ++i)
        out[i] = MP_clamp(c[i] * F, 0.0f, 1.0f);
}

} // namespace

int MP_calcPixelHueShift(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, kLayerRow, kGeometryRow);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int f = 0; f < 6; ++f)
        j.k[f] = params->p[f][0] * 360.0f - 180.0f;
    MP_ColourRunTableStage(taskHueShiftTables, MP_ColourSmallTableParts());
    MP_ColourRunPasses(full ? taskUnitFullWide<hueShiftFull, hue8::hueShiftPixels, 1, hue16::hueShiftPixels> : taskHueShiftFast, 8);
    return MP_SUCCESS;
}

int MP_calcPixelHueExpose(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, kLayerRow, kGeometryRow);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int f = 0; f < 6; ++f)
        j.k[f] = params->p[f][0] * 2.0f - 1.0f;
    j.k[6] = params->lumr;
    j.k[7] = params->lumg;
    j.k[8] = params->lumb;
    MP_ColourRunPasses(full ? taskUnitFullWide<hueExposePixel, hue8::hueExposePixels, 1, hue16::hueExposePixels>
                            : taskUnitFastWide<hueExposePixel, hue8::hueExposePixels, 1, hue16::hueExposePixels>, 8);
    return MP_SUCCESS;
}
