// Numeric classifiers: reach, curve row, geometry row and loop-step factor.
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_KernelTables.h"
#include "engine/core/MP_Math.h"

#include <climits>
#include <cstring>

namespace {

// Truncation toward zero; NaN or a value outside the int range gives the most negative int,
// which the executor's raise to at least 1 then catches.
int truncRadius(float v)
{
    if (!(v >= -2147483648.0f && v < 2147483648.0f))
        return INT_MIN;
    return static_cast<int>(v);
}

// Products in single precision, in the order written.
int radiusOf(MP_KernelRadiusRule rule, float p, float s)
{
    switch (rule) {
    case MP_RADIUS_P0_X500: return truncRadius(p * 500.0f * s);
    case MP_RADIUS_P0_X200: return truncRadius(p * 200.0f * s);
    case MP_RADIUS_P0_X50: return truncRadius(p * 50.0f * s);
    case MP_RADIUS_P0_X50_DIV3: return truncRadius(p * 50.0f / 3.0f * s);
    case MP_RADIUS_P0_X30: return truncRadius(p * 30.0f * s);
    case MP_RADIUS_P0_PIXELS: return truncRadius(p);
    case MP_RADIUS_SCALE_X500: return truncRadius(s * 500.0f);
    case MP_RADIUS_SCALE_X100: return truncRadius(s * 100.0f);
    case MP_RADIUS_SCALE_X80: return truncRadius(s * 80.0f);
    case MP_RADIUS_SCALE_X50: return truncRadius(s * 50.0f);
    case MP_RADIUS_SCALE_X25: return truncRadius(s * 25.0f);
    case MP_RADIUS_SCALE_X5: return truncRadius(s * 5.0f);
    case MP_RADIUS_FIXED_500: return 500;
    case MP_RADIUS_FIXED_256: return 256;
    case MP_RADIUS_FIXED_100: return 100;
    case MP_RADIUS_FIXED_80: return 80;
    case MP_RADIUS_FIXED_25: return 25;
    case MP_RADIUS_FIXED_10: return 10;
    case MP_RADIUS_FIXED_2: return 2;
    case MP_RADIUS_FIXED_1: return 1;
    case MP_RADIUS_FIXED_0: return 0;
    }
    return 500;
}

// First entry of the table that matches the key, or null.
template <typename List>
auto firstMatch(const List& list, const char* key) -> decltype(list.entries)
{
    const MP_KernelKeyMatcher match(key);
    for (int i = 0; i < list.count; ++i)
        if (match.matches(list.entries[i].key))
            return &list.entries[i];
    return nullptr;
}

} // namespace

int MP_GetKernelRadius(const char* key, const MP_Params* params)
{
    const MP_KernelRadiusEntry* e = firstMatch(MP_KernelRadiusTable, key);
    return e ? radiusOf(e->rule, params ? params->p[0][0] : 0.0f, params ? params->previewscalingfactor : 1.0f) : 500;
}

int MP_GetShapeRadius(const char* key, const MP_Params* params)
{
    if (!params || !MP_KernelKeyListMatches(MP_SliderClampKernelList, key))
        return MP_GetKernelRadius(key, params);
    const MP_KernelRadiusEntry* e = firstMatch(MP_KernelRadiusTable, key);
    return e ? radiusOf(e->rule, MP_clamp01(params->p[0][0]), params->previewscalingfactor) : 500;
}

int MP_GetStripeReach(const char* key, const MP_Params* params, int radius)
{
    if (!params || !key)
        return radius;
    int reach = radius;
    if (std::strcmp(key, "MP_calcPixelPencilPaint") == 0) {
        const float r = 25.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
        reach = r >= 500.0f ? 500 : (r >= 2.0f ? static_cast<int>(r) : 2);
    } else if (std::strcmp(key, "MP_calcPixelDeNoiseLumHD") == 0 || std::strcmp(key, "MP_calcPixelHDLumSharpen") == 0) {
        // Search radius L = q + 1 plus patch radius K (1 below quality index 2, else 2).
        const int q = MP_TruncToInt(params->p[1][0] * 9.0f + 0.1f, 0, 9);
        reach = q + 1 + (q < 2 ? 1 : 2);
    } else if (std::strcmp(key, "MP_calcPixelU2HDLumSharpen") == 0) {
        // Search radius L = q (1..50) plus patch radius 2.
        reach = MP_TruncToInt(params->p[1][0] * 49.0f + 1.0f + 0.001f, 1, 50) + 2;
    } else if (std::strcmp(key, "MP_calcPixelColorClouds") == 0 || std::strcmp(key, "MP_calcPixelDeNoiseBanding") == 0) {
        // The walk's radius is truncated once from the whole product, which can exceed the
        // profile radius truncated twice.
        reach = MP_TruncToInt(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier,
                              0, 500);
    }
    return reach > radius ? reach : radius;
}

int MP_GetSplineRow(const char* key)
{
    const MP_KernelRowEntry* e = firstMatch(MP_KernelSplineRowTable, key);
    return e ? e->row : -1;
}

int MP_GetGeometryRow(const char* key)
{
    const MP_KernelRowEntry* e = firstMatch(MP_KernelGeometryRowTable, key);
    return e ? e->row : -1;
}

float MP_GetLoopstepFactor(const char* key)
{
    return MP_KernelKeyListMatches(MP_Loopstep09KernelList, key) ? 0.9f : 1.0f;
}
