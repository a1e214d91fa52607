// Whether an operator changes the image: each listed operator is inactive when its controls
// stand at their neutral values and its layer row uses the plain blend mode. Every test
// fails on NaN, so a NaN control keeps the operator active.
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_KernelTables.h"

#include <cmath>

namespace {

enum Rule {
    OFF_0_2,           // p0 <= 0.001, p2 <= 0.001
    OFF_0_3,
    OFF_0_1,
    OFF_1_4,
    OFF_1_3,
    OFF_1_2,
    MANUAL_BWPOINT,    // p0 off, p1 >= 0.999, p2 off
    LIGHT_SHADOW,      // p0 >= 0.999, p1 off, p2 and p3 centred, p4 off
    CENTRED_3_OFF_3,   // p0..p2 centred, p3 off
    CENTRED_2_OFF_2,   // p0, p1 centred, p2 off
    CENTRED_3_OFF_4,   // p0..p2 centred, p4 off
    CENTRED_6_OFF_6,   // p0..p5 centred, p6 off
    CENTRED_8_OFF_8,   // p0..p7 centred, p8 off
    FINE_8_OFF_8,      // p0..p7 within 0.4999..0.5001, p8 off
    COLOR_MIX,         // p0 <= 0, p2 off
    COLOR_TEMPERATURE, // p0 near the default temperature, p2 off
    RADIAL_BLUR,       // p0 off, p1 centred, p2 off
    GREY_COLOUR,       // colour p[0][2..4] grey, p1 off
    IDENTITY_CURVE,    // the six points of row 0 on the diagonal, p1 off
    NEAR_HALF_OFF_3,   // p1 near 0.5, p3 off
    NEAR_QUARTER_OFF_3,
    NEAR_ZERO_OFF_3
};

struct ActivityEntry {
    const char* key;
    Rule rule;
};

const ActivityEntry kActivity[] = {
    {"MP_calcPixelSharpen", OFF_0_2},
    {"MP_calcPixelDeNoiseAverage", OFF_0_2},
    {"MP_calcPixelDeNoiseMedian", OFF_0_2},
    {"MP_calcPixelDeNoiseMinMax", OFF_0_2},
    {"MP_calcPixelColorTint", OFF_0_2},
    {"MP_calcPixelAddGrain", OFF_0_3},
    {"MP_calcPixelRedEyes", OFF_0_1},
    {"MP_calcPixelImageBloom", OFF_1_4},
    {"MP_calcPixelImageSmooth", OFF_1_3},
    {"MP_calcPixelLocalWhitebalance", OFF_1_2},
    {"MP_calcPixelmanualbwpoint", MANUAL_BWPOINT},
    {"MP_calcPixelLightShadow", LIGHT_SHADOW},
    {"MP_calcPixelColorBalance", CENTRED_3_OFF_3},
    {"MP_calcPixelColorLightShadow", CENTRED_2_OFF_2},
    {"MP_calcPixelBasicTools", CENTRED_3_OFF_4},
    {"MP_calcPixelHSL", CENTRED_3_OFF_4},
    {"MP_calcPixelHueShift", CENTRED_6_OFF_6},
    {"MP_calcPixelHueExpose", CENTRED_6_OFF_6},
    {"MP_calcPixelColorPalette", CENTRED_8_OFF_8},
    {"MP_calcPixelColorSpectrum", CENTRED_8_OFF_8},
    {"MP_calcPixelBWcorrection", FINE_8_OFF_8},
    {"MP_calcPixelColorMix", COLOR_MIX},
    {"MP_calcPixelColorTemperature", COLOR_TEMPERATURE},
    {"MP_calcPixelRadialBlur", RADIAL_BLUR},
    {"MP_calcPixelWhitebalance", GREY_COLOUR},
    {"MP_calcPixelGradationLagrange", IDENTITY_CURVE},
    {"MP_calcPixelLogGradationLagrange", IDENTITY_CURVE},
    {"MP_calcPixelSoftContrast", NEAR_HALF_OFF_3},
    {"MP_calcPixelSoftDetail", NEAR_HALF_OFF_3},
    {"MP_calcPixelLocalContour", NEAR_HALF_OFF_3},
    {"MP_calcPixelLocalContrast", NEAR_QUARTER_OFF_3},
    {"MP_calcPixelColorContrast", NEAR_QUARTER_OFF_3},
    {"MP_calcPixelSoftRGBContrast", NEAR_ZERO_OFF_3},
};

// Slider of row k at zero strength (or a plain blend mode in the layer row).
inline bool off(const MP_Params* p, int k) { return p->p[k][0] <= 0.001f; }
inline bool full(const MP_Params* p, int k) { return p->p[k][0] >= 0.999f; }
inline bool centred(const MP_Params* p, int k) { return p->p[k][0] >= 0.499f && p->p[k][0] <= 0.501f; }
inline bool centredRows(const MP_Params* p, int rows)
{
    for (int k = 0; k < rows; ++k)
        if (!centred(p, k))
            return false;
    return true;
}
// The single-precision difference, widened to double, within the single-precision 0.001.
inline bool near(float x, float y)
{
    return std::fabs(static_cast<double>(x - y)) <= static_cast<double>(0.001f);
}

bool neutral(Rule rule, const MP_Params* p)
{
    switch (rule) {
    case OFF_0_2: return off(p, 0) && off(p, 2);
    case OFF_0_3: return off(p, 0) && off(p, 3);
    case OFF_0_1: return off(p, 0) && off(p, 1);
    case OFF_1_4: return off(p, 1) && off(p, 4);
    case OFF_1_3: return off(p, 1) && off(p, 3);
    case OFF_1_2: return off(p, 1) && off(p, 2);
    case MANUAL_BWPOINT: return off(p, 0) && full(p, 1) && off(p, 2);
    case LIGHT_SHADOW: return full(p, 0) && off(p, 1) && centred(p, 2) && centred(p, 3) && off(p, 4);
    case CENTRED_3_OFF_3: return centredRows(p, 3) && off(p, 3);
    case CENTRED_2_OFF_2: return centredRows(p, 2) && off(p, 2);
    case CENTRED_3_OFF_4: return centredRows(p, 3) && off(p, 4);
    case CENTRED_6_OFF_6: return centredRows(p, 6) && off(p, 6);
    case CENTRED_8_OFF_8: return centredRows(p, 8) && off(p, 8);
    case FINE_8_OFF_8:
        for (int k = 0; k < 8; ++k)
            if (!(p->p[k][0] >= 0.4999f && p->p[k][0] <= 0.5001f))
                return false;
        return off(p, 8);
    case COLOR_MIX: return p->p[0][0] <= 0.0f && off(p, 2);
    case COLOR_TEMPERATURE: return near(p->p[0][0], 0.35385185f) && off(p, 2);
    case RADIAL_BLUR: return off(p, 0) && centred(p, 1) && off(p, 2);
    case GREY_COLOUR:
        return near(p->p[0][2], p->p[0][3]) && near(p->p[0][2], p->p[0][4]) && near(p->p[0][3], p->p[0][4]) &&
               off(p, 1);
    case IDENTITY_CURVE:
        for (int i = 0; i < 6; ++i)
            if (!near(p->p[0][2 * i], p->p[0][2 * i + 1]))
                return false;
        return off(p, 1);
    case NEAR_HALF_OFF_3: return near(p->p[1][0], 0.5f) && off(p, 3);
    case NEAR_QUARTER_OFF_3: return near(p->p[1][0], 0.25f) && off(p, 3);
    case NEAR_ZERO_OFF_3: return near(p->p[1][0], 0.0f) && off(p, 3);
    }
    return false;
}

} // namespace

int MP_IsKernelActive(const char* key, const MP_Params* params)
{
    if (!params)
        return 1;
    const MP_KernelKeyMatcher match(key);
    for (const ActivityEntry& e : kActivity)
        if (match.matches(e.key) && neutral(e.rule, params))
            return 0;
    return 1;
}

int MP_ActivityKernelCount() { return static_cast<int>(sizeof(kActivity) / sizeof(kActivity[0])); }
const char* MP_ActivityKernelKey(int i)
{
    return i >= 0 && i < MP_ActivityKernelCount() ? kActivity[i].key : nullptr;
}
