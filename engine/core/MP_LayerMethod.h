#pragma once
// Layer blend modes: how an operator's result colour R is laid over its source colour O.
//
// Every rule exists once, as MP_LayerRule<T>. The per-pixel entry points dispatch on the type
// with one switch per call; row loops should instead switch once per row or band through
// MP_DispatchLayerMethod and run a loop instantiated for the type.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"

#include <type_traits>

// A colour of three floats, nominally 0..1 (results may lie outside).
struct MP_float3 {
    float r, g, b;
};

// The blend-mode numbers of a layer row. 48, 49, 59, 69 and above and all negative numbers
// are no mode and leave the result unchanged, as does the normal mode.
enum MP_LayerMethod {
    MP_LAYER_NORMAL = 0,
    MP_LAYER_LIGHTEN = 1,
    MP_LAYER_DARKEN = 2,
    MP_LAYER_MULTIPLY = 3,
    MP_LAYER_AVERAGE = 4,
    MP_LAYER_LENGTH = 5,
    MP_LAYER_DOUBLE_DISTANCE = 6,
    MP_LAYER_DIFFERENCE = 7,
    MP_LAYER_NEGATION = 8,
    MP_LAYER_SCREEN = 9,
    MP_LAYER_EXCLUSION = 10,
    MP_LAYER_SQUARE_DIVIDE = 11,
    MP_LAYER_SOFT_LIGHT = 12,
    MP_LAYER_HARD_LIGHT = 13,
    MP_LAYER_COLOR_DODGE = 14,
    MP_LAYER_COLOR_BURN = 15,
    MP_LAYER_LINEAR_DODGE = 16,
    MP_LAYER_LINEAR_BURN = 17,
    MP_LAYER_LINEAR_LIGHT = 18,
    MP_LAYER_VIVID_LIGHT = 19,
    MP_LAYER_PIN_LIGHT = 20,
    MP_LAYER_HARD_MIX = 21,
    MP_LAYER_REFLECT = 22,
    MP_LAYER_GLOW = 23,
    MP_LAYER_PHOENIX = 24,
    MP_LAYER_DIVIDE = 25,
    MP_LAYER_CUBIC = 26,
    MP_LAYER_EUCLIDEAN = 27,
    MP_LAYER_COLOR_EXPAND = 28,
    MP_LAYER_COLOR_COMPRESS = 29,
    MP_LAYER_OVERLAY = 30,
    MP_LAYER_INVERSE_ADD = 31,
    MP_LAYER_SHADOWS_DOMINATE = 32,
    MP_LAYER_MIDTONES_DOMINATE = 33,
    MP_LAYER_HIGHLIGHTS_DOMINATE = 34,
    MP_LAYER_GREYS_DOMINATE = 35,
    MP_LAYER_COLORS_DOMINATE = 36,
    MP_LAYER_RED_CHANNEL = 37,
    MP_LAYER_GREEN_CHANNEL = 38,
    MP_LAYER_BLUE_CHANNEL = 39,
    MP_LAYER_NO_RED_CHANNEL = 40,
    MP_LAYER_NO_GREEN_CHANNEL = 41,
    MP_LAYER_NO_BLUE_CHANNEL = 42,
    MP_LAYER_DEEP_SHADOWS = 43,
    MP_LAYER_BRIGHT_HIGHLIGHTS = 44,
    MP_LAYER_ADD = 45,
    MP_LAYER_LIMITED_ADD = 46,
    MP_LAYER_DIFFERENCE_ADD = 47,
    MP_LAYER_HSV_HUE = 50,
    MP_LAYER_HSV_SATURATION = 51,
    MP_LAYER_HSV_COLOR = 52,
    MP_LAYER_HSV_VALUE = 53,
    MP_LAYER_HSV_GEOMETRIC = 54,
    MP_LAYER_HSV_MIN_VALUE = 55,
    MP_LAYER_HSV_MAX_VALUE = 56,
    MP_LAYER_HSV_MIN_SATURATION = 57,
    MP_LAYER_HSV_MAX_SATURATION = 58,
    MP_LAYER_HSL_HUE = 60,
    MP_LAYER_HSL_SATURATION = 61,
    MP_LAYER_HSL_COLOR = 62,
    MP_LAYER_HSL_LIGHTNESS = 63,
    MP_LAYER_HSL_GEOMETRIC = 64,
    MP_LAYER_HSL_MIN_LIGHTNESS = 65,
    MP_LAYER_HSL_MAX_LIGHTNESS = 66,
    MP_LAYER_HSL_MIN_SATURATION = 67,
    MP_LAYER_HSL_MAX_SATURATION = 68
};

// The modes in the order the layer combo boxes list them. Entries of one group are shown
// together; a separator stands between consecutive groups.
struct MP_LayerMethodEntry {
    int id;
    int group;            // 0..15
    const char* textKey;  // UTF-8 translation key, context "HDRPostProcessingDockWidget"
};
constexpr int MP_LAYERMETHOD_COUNT = 66;
constexpr int MP_LAYERMETHOD_GROUPS = 16;
extern const MP_LayerMethodEntry MP_LayerMethodTable[MP_LAYERMETHOD_COUNT];

// Layer row values: the stored float type truncated toward zero (NaN and every value that is
// no mode end up on a neutral type), and the percent opacity as a fraction.
inline int MP_GetLayerType(float stored) { return MP_TruncToInt(stored, 0, 69); }
inline float MP_GetLayerOpacity(float percent) { return percent * 0.01f; }
// True when a driver must take its blending worker rather than write the result directly.
inline bool MP_NeedsLayerBlend(int type, float opacity, const MP_Params* params)
{
    return type > 0 || opacity < 1.0f || (params && params->geometry_needed != 0);
}

namespace mp_layer_detail {

// The mean of a colour as the blend rules take it (weight 0.333, not 1/3).
inline float mean333(const MP_float3& c) { return (c.r + c.g + c.b) * 0.333f; }

template <class Fn>
inline void eachChannel(const MP_float3& O, MP_float3& R, Fn fn)
{
    R.r = fn(O.r, R.r);
    R.g = fn(O.g, R.g);
    R.b = fn(O.b, R.b);
}

inline float vividLight(float o, float r)
{
    if (o <= 0.5f)
        return 1.0f - (1.0f - r) / (2.0f * o + 0.001f);
    return r / (2.0f * (1.0f - o) + 0.001f);
}

inline float capAtOne(float v) { return v > 1.0f ? 1.0f : v; }
inline float smaller(float a, float b) { return b < a ? b : a; }
inline float larger(float a, float b) { return b > a ? b : a; }

// (1 - t) x O + t x R per channel.
inline void mixTowards(const MP_float3& O, MP_float3& R, float t)
{
    const float u = 1.0f - t;
    R.r = u * O.r + t * R.r;
    R.g = u * O.g + t * R.g;
    R.b = u * O.b + t * R.b;
}

inline float deviation(const MP_float3& O, float mO)
{
    return (MP_fabs(mO - O.g) + MP_fabs(mO - O.r) + MP_fabs(mO - O.b)) * 0.333f;
}

// Types 50..58 (HSV) and 60..68 (HSL) share one shape: convert both colours, combine
// hue, saturation and value (or lightness), convert back into R.
template <int K>
inline void hueSatMix(float hO, float sO, float vO, float hR, float sR, float vR,
                      float* h, float* s, float* v)
{
    *h = hO;
    *s = sO;
    *v = vO;
    if constexpr (K == 0) {
        *h = hR;
    } else if constexpr (K == 1) {
        *s = sR;
    } else if constexpr (K == 2) {
        *h = hR;
        *s = sR;
    } else if constexpr (K == 3) {
        *v = vR;
    } else if constexpr (K == 4) {
        *s = MP_sqrt(sO * sR);
        *v = MP_sqrt(vO * vR);
    } else if constexpr (K == 5) {
        *v = smaller(vO, vR);
    } else if constexpr (K == 6) {
        *v = larger(vO, vR);
    } else if constexpr (K == 7) {
        *s = smaller(sO, sR);
    } else {
        *s = larger(sO, sR);
    }
}

template <int K>
inline void hsvRule(const MP_float3& O, MP_float3& R)
{
    float hO, sO, vO, hR, sR, vR, h, s, v;
    MP_RGBtoHSV(O.r, O.g, O.b, &hO, &sO, &vO);
    MP_RGBtoHSV(R.r, R.g, R.b, &hR, &sR, &vR);
    hueSatMix<K>(hO, sO, vO, hR, sR, vR, &h, &s, &v);
    MP_HSVtoRGB(h, s, v, &R.r, &R.g, &R.b);
}

template <int K>
inline void hslRule(const MP_float3& O, MP_float3& R)
{
    float hO, sO, lO, hR, sR, lR, h, s, l;
    MP_RGBtoHSL(O.r, O.g, O.b, &hO, &sO, &lO);
    MP_RGBtoHSL(R.r, R.g, R.b, &hR, &sR, &lR);
    hueSatMix<K>(hO, sO, lO, hR, sR, lR, &h, &s, &l);
    MP_HSLtoRGB(h, s, l, &R.r, &R.g, &R.b);
}

} // namespace mp_layer_detail

// True for the rules that treat each channel alone: result sample from source and result sample.
template <int T>
constexpr bool MP_LayerRuleIsPerSample = (T >= MP_LAYER_LIGHTEN && T <= MP_LAYER_EUCLIDEAN) ||
                                         T == MP_LAYER_INVERSE_ADD || T == MP_LAYER_ADD ||
                                         T == MP_LAYER_DIFFERENCE_ADD;

// The rule of a per-sample type T for one channel: source o, operator result r. Loops over whole
// rows of samples written with it vectorise.
template <int T>
inline float MP_LayerSampleRule(float o, float r)
{
    using namespace mp_layer_detail;
    static_assert(MP_LayerRuleIsPerSample<T>);
    if constexpr (T == MP_LAYER_LIGHTEN) {
        return r < o ? o : r;
    } else if constexpr (T == MP_LAYER_DARKEN) {
        return r > o ? o : r;
    } else if constexpr (T == MP_LAYER_MULTIPLY) {
        return r * o;
    } else if constexpr (T == MP_LAYER_AVERAGE) {
        return (o + r) * 0.5f;
    } else if constexpr (T == MP_LAYER_LENGTH) {
        return MP_sqrt((o + r) * (r * o) * 0.5f);
    } else if constexpr (T == MP_LAYER_DOUBLE_DISTANCE) {
        return (r - o) * 2.0f + o;
    } else if constexpr (T == MP_LAYER_DIFFERENCE) {
        return MP_fabs(r - o);
    } else if constexpr (T == MP_LAYER_NEGATION) {
        return 1.0f - MP_fabs(1.0f - r - o);
    } else if constexpr (T == MP_LAYER_SCREEN) {
        return 1.0f - (1.0f - o) * (1.0f - r);
    } else if constexpr (T == MP_LAYER_EXCLUSION) {
        return o + r - o * 2.0f * r;
    } else if constexpr (T == MP_LAYER_SQUARE_DIVIDE) {
        return r > o ? o * o / (r + 0.001f) : r * r / (o + 0.001f);
    } else if constexpr (T == MP_LAYER_SOFT_LIGHT) {
        if (r < 0.0f)
            r = 0.0f;
        if (o <= 0.5f)
            return (r - r * r) * (2.0f * o - 1.0f) + r;
        return (MP_sqrt(r) - r) * (2.0f * o - 1.0f) + r;
    } else if constexpr (T == MP_LAYER_HARD_LIGHT) {
        return o <= 0.5f ? 2.0f * o * r : 1.0f - 2.0f * (1.0f - o) * (1.0f - r);
    } else if constexpr (T == MP_LAYER_COLOR_DODGE) {
        return r / (1.0f - o + 0.001f);
    } else if constexpr (T == MP_LAYER_COLOR_BURN) {
        return 1.0f - (1.0f - r) / (o + 0.001f);
    } else if constexpr (T == MP_LAYER_LINEAR_DODGE) {
        return o + r;
    } else if constexpr (T == MP_LAYER_LINEAR_BURN) {
        return o + r - 1.0f;
    } else if constexpr (T == MP_LAYER_LINEAR_LIGHT) {
        return 2.0f * o + r - 1.0f;
    } else if constexpr (T == MP_LAYER_VIVID_LIGHT) {
        return vividLight(o, r);
    } else if constexpr (T == MP_LAYER_PIN_LIGHT) {
        const float lo = 2.0f * o - 1.0f;
        const float hi = 2.0f * o;
        if (r < lo)
            return lo;
        if (r > hi)
            return hi;
        return r;
    } else if constexpr (T == MP_LAYER_HARD_MIX) {
        return vividLight(o, r) < 0.5f ? 0.0f : 1.0f;
    } else if constexpr (T == MP_LAYER_REFLECT) {
        return r * r / (1.0f - o + 0.001f);
    } else if constexpr (T == MP_LAYER_GLOW) {
        float d = 1.0f - r;
        if (d < 0.0f)
            d = 0.0f;
        return o * o / (d + 0.001f);
    } else if constexpr (T == MP_LAYER_PHOENIX) {
        return smaller(o, r) - larger(o, r) + 1.0f;
    } else if constexpr (T == MP_LAYER_DIVIDE) {
        return r / (o + 0.001f);
    } else if constexpr (T == MP_LAYER_CUBIC) {
        return MP_sqrt(r * r * r + o * o * o);
    } else if constexpr (T == MP_LAYER_EUCLIDEAN) {
        return MP_sqrt((r * r + o * o) * 0.5f);
    } else if constexpr (T == MP_LAYER_INVERSE_ADD) {
        return (1.0f - r) * r + o;
    } else if constexpr (T == MP_LAYER_ADD) {
        return capAtOne(o + r);
    } else {
        return capAtOne(r + MP_fabs(r - o));
    }
}

// The blend rule of type T applied to R in place (no opacity, no clamp). Neutral types do nothing.
template <int T>
inline void MP_LayerRule(const MP_float3& O, MP_float3& R)
{
    using namespace mp_layer_detail;
    if constexpr (MP_LayerRuleIsPerSample<T>) {
        R.r = MP_LayerSampleRule<T>(O.r, R.r);
        R.g = MP_LayerSampleRule<T>(O.g, R.g);
        R.b = MP_LayerSampleRule<T>(O.b, R.b);
    } else if constexpr (T == MP_LAYER_COLOR_EXPAND) {
        const float mR = mean333(R);
        eachChannel(O, R, [mR](float o, float r) { return r - (mR - o) * 0.5f; });
    } else if constexpr (T == MP_LAYER_COLOR_COMPRESS) {
        const float mR = mean333(R);
        eachChannel(O, R, [mR](float o, float r) { return r + (mR - o) * 0.5f; });
    } else if constexpr (T == MP_LAYER_OVERLAY) {
        if ((R.r + R.g + R.b) * 0.33333f < 0.5f)
            eachChannel(O, R, [](float o, float r) { return 2.0f * o * r; });
        else
            eachChannel(O, R, [](float o, float r) { return 1.0f - 2.0f * (1.0f - o) * (1.0f - r); });
    } else if constexpr (T == MP_LAYER_SHADOWS_DOMINATE) {
        mixTowards(O, R, 1.0f - mean333(O));
    } else if constexpr (T == MP_LAYER_MIDTONES_DOMINATE) {
        mixTowards(O, R, 1.0f - 2.0f * MP_fabs(0.5f - mean333(O)));
    } else if constexpr (T == MP_LAYER_HIGHLIGHTS_DOMINATE) {
        mixTowards(O, R, mean333(O));
    } else if constexpr (T == MP_LAYER_GREYS_DOMINATE) {
        const float a = 1.0f - deviation(O, mean333(O));
        mixTowards(O, R, a * a * a * a);
    } else if constexpr (T == MP_LAYER_COLORS_DOMINATE) {
        mixTowards(O, R, MP_sqrt(MP_sqrt(deviation(O, mean333(O)))));
    } else if constexpr (T == MP_LAYER_RED_CHANNEL) {
        R.g = O.g;
        R.b = O.b;
    } else if constexpr (T == MP_LAYER_GREEN_CHANNEL) {
        R.r = O.r;
        R.b = O.b;
    } else if constexpr (T == MP_LAYER_BLUE_CHANNEL) {
        R.r = O.r;
        R.g = O.g;
    } else if constexpr (T == MP_LAYER_NO_RED_CHANNEL) {
        R.r = O.r;
    } else if constexpr (T == MP_LAYER_NO_GREEN_CHANNEL) {
        R.g = O.g;
    } else if constexpr (T == MP_LAYER_NO_BLUE_CHANNEL) {
        R.b = O.b;
    } else if constexpr (T == MP_LAYER_DEEP_SHADOWS) {
        const float a = 1.0f - mean333(O);
        mixTowards(O, R, a * a);
    } else if constexpr (T == MP_LAYER_BRIGHT_HIGHLIGHTS) {
        const float m = mean333(O);
        mixTowards(O, R, m * m);
    } else if constexpr (T == MP_LAYER_LIMITED_ADD) {
        const float k = 1.0f - mean333(O);
        eachChannel(O, R, [k](float o, float r) { return capAtOne(o + r * k); });
    } else if constexpr (T >= MP_LAYER_HSV_HUE && T <= MP_LAYER_HSV_MAX_SATURATION) {
        hsvRule<T - MP_LAYER_HSV_HUE>(O, R);
    } else if constexpr (T >= MP_LAYER_HSL_HUE && T <= MP_LAYER_HSL_MAX_SATURATION) {
        hslRule<T - MP_LAYER_HSL_HUE>(O, R);
    } else {
        // Normal and every number that is no mode: R unchanged.
        (void)O;
        (void)R;
    }
}

// The full layer step of type T: the rule (types above 0), then the opacity mix when the
// opacity is below 1, then every channel clamped to 0..1 (a NaN stays NaN).
template <int T>
inline void MP_LayerStep(const MP_float3& O, MP_float3& R, float opacity)
{
    if constexpr (T > 0)
        MP_LayerRule<T>(O, R);
    if (opacity < 1.0f)
        mp_layer_detail::mixTowards(O, R, opacity);
    R.r = R.r < 0.0f ? 0.0f : (R.r > 1.0f ? 1.0f : R.r);
    R.g = R.g < 0.0f ? 0.0f : (R.g > 1.0f ? 1.0f : R.g);
    R.b = R.b < 0.0f ? 0.0f : (R.b > 1.0f ? 1.0f : R.b);
}

// Calls f(std::integral_constant<int, T>{}) with T the rule of `type` (0 for every number that
// is no mode). Switch here once per row or band, then run a loop instantiated for T.
template <class F>
inline decltype(auto) MP_DispatchLayerMethod(int type, F&& f)
{
#define MP_LAYER_CASE(n) \
    case n:              \
        return f(std::integral_constant<int, n>{});
    switch (type) {
        MP_LAYER_CASE(1) MP_LAYER_CASE(2) MP_LAYER_CASE(3) MP_LAYER_CASE(4) MP_LAYER_CASE(5) MP_LAYER_CASE(6)
        MP_LAYER_CASE(7) MP_LAYER_CASE(8) MP_LAYER_CASE(9) MP_LAYER_CASE(10) MP_LAYER_CASE(11) MP_LAYER_CASE(12)
        MP_LAYER_CASE(13) MP_LAYER_CASE(14) MP_LAYER_CASE(15) MP_LAYER_CASE(16) MP_LAYER_CASE(17)
        MP_LAYER_CASE(18) MP_LAYER_CASE(19) MP_LAYER_CASE(20) MP_LAYER_CASE(21) MP_LAYER_CASE(22)
        MP_LAYER_CASE(23) MP_LAYER_CASE(24) MP_LAYER_CASE(25) MP_LAYER_CASE(26) MP_LAYER_CASE(27)
        MP_LAYER_CASE(28) MP_LAYER_CASE(29) MP_LAYER_CASE(30) MP_LAYER_CASE(31) MP_LAYER_CASE(32)
        MP_LAYER_CASE(33) MP_LAYER_CASE(34) MP_LAYER_CASE(35) MP_LAYER_CASE(36) MP_LAYER_CASE(37)
        MP_LAYER_CASE(38) MP_LAYER_CASE(39) MP_LAYER_CASE(40) MP_LAYER_CASE(41) MP_LAYER_CASE(42)
        MP_LAYER_CASE(43) MP_LAYER_CASE(44) MP_LAYER_CASE(45) MP_LAYER_CASE(46) MP_LAYER_CASE(47)
        MP_LAYER_CASE(50) MP_LAYER_CASE(51) MP_LAYER_CASE(52) MP_LAYER_CASE(53) MP_LAYER_CASE(54)
        MP_LAYER_CASE(55) MP_LAYER_CASE(56) MP_LAYER_CASE(57) MP_LAYER_CASE(58) MP_LAYER_CASE(60)
        MP_LAYER_CASE(61) MP_LAYER_CASE(62) MP_LAYER_CASE(63) MP_LAYER_CASE(64) MP_LAYER_CASE(65)
        MP_LAYER_CASE(66) MP_LAYER_CASE(67) MP_LAYER_CASE(68)
    default:
        return f(std::integral_constant<int, 0>{});
    }
#undef MP_LAYER_CASE
}

// Per-pixel entry points. R is updated in place and a copy returned.
// MP_calcLayerMethod: the rule of the type only (no opacity, no clamp).
MP_float3 MP_calcLayerMethod(const MP_float3& O, MP_float3& R, int type);
// MP_calcLayerMethodOpacity: rule (type > 0), opacity mix (opacity < 1), clamp to 0..1.
MP_float3 MP_calcLayerMethodOpacity(const MP_float3& O, MP_float3& R, int type, float opacity);
// MP_calcGeometryMethodBlend: (1 - t) x O + t x R per channel; no clamp.
MP_float3 MP_calcGeometryMethodBlend(const MP_float3& O, MP_float3& R, float t);
