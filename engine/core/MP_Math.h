#pragma once
// Small stateless maths and colour-space helpers shared by every operator family.

#include <cmath>
#include <cstdint>

inline float MP_fabs(float x) { return static_cast<float>(std::fabs(static_cast<double>(x))); }
inline float MP_log(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }
inline float MP_log2(float x)
{
    return static_cast<float>(std::log(static_cast<double>(x))) / static_cast<float>(std::log(2.0));
}
inline float MP_logb(float x, float b)
{
    return static_cast<float>(std::log(static_cast<double>(x))) / static_cast<float>(std::log(static_cast<double>(b)));
}
inline float MP_exp(float x) { return static_cast<float>(std::exp(static_cast<double>(x))); }
inline float MP_sqrt(float x) { return sqrtf(x); }
inline float MP_pow(float base, float exponent) { return powf(base, exponent); }
inline float MP_fmin(float a, float b) { return b >= a ? a : b; }
inline float MP_fmax(float a, float b) { return a >= b ? a : b; }
inline int MP_min(int a, int b) { return a <= b ? a : b; }
inline int MP_max(int a, int b) { return a >= b ? a : b; }
inline float MP_sign(float x)
{
    if (x == 0.0f)
        return 0.0f;
    return x > 0.0f ? 1.0f : -1.0f;
}
inline float MP_clamp(float v, float lo, float hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}
inline int MP_clampInt(int v, int lo, int hi)
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}
// 0..1, with NaN as 0, so the result can always become a table index.
inline float MP_clamp01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}
// An index into count entries (count >= 1).
inline int MP_clampIndex(int i, int count)
{
    if (i < 0)
        return 0;
    return i >= count ? count - 1 : i;
}

// Every float that becomes a 16-bit sample goes through these: NaN becomes 0 and the value
// is clamped before it is truncated (converting NaN or out-of-range floats is undefined).
// MP_StoreU16: a value in 0..1, stored as truncate(v x 65535).
inline std::uint16_t MP_StoreU16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 65535;
    return static_cast<std::uint16_t>(v * 65535.0f);
}
// MP_ClampU16: a value already on the 0..65535 scale, truncated.
inline std::uint16_t MP_ClampU16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 65535.0f)
        return 65535;
    return static_cast<std::uint16_t>(v);
}
// MP_TruncToInt: float to int for indices; NaN becomes lo (0 for the usual 0..n-1 ranges),
// other values are clamped to lo..hi first. Callers pass lo = -1 to mark NaN as "off the picture".
inline int MP_TruncToInt(float v, int lo, int hi)
{
    if (!(v >= static_cast<float>(lo)))
        return lo;
    if (v >= static_cast<float>(hi))
        return hi;
    return static_cast<int>(v);
}

struct MP_Vec3 {
    float x, y, z;
};
MP_Vec3 MP_normalize(MP_Vec3* v);

void MP_InsertionSortUShort(std::uint16_t* array, int lo, int hiExclusive);
void MP_QuickSortUShort(std::uint16_t* array, int lo, int hi);

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_hue2rgb(float p, float q, float t);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);

float MP_calcSkinWeight(float h, float s, float v, float strength);
float MP_calcSkyWeight(float h, float s, float v, float strength);
float MP_calcFoliageWeight(float h, float s, float v, float strength);
