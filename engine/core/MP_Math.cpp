/*
 * Small numeric helpers: vector normalisation, an in-place sort of 16-bit values, and conversions
 * of 0..1 RGB floats to and from HSV and HSL. Three weights score an HSV colour against a hue
 * window; a higher strength widens that window and lowers the exponent applied to the result.
 */
#include "engine/core/MP_Math.h"

#include <utility>

MP_Vec3 MP_normalize(MP_Vec3* v)
{
    const float len = sqrtf(v->y * v->y + v->x * v->x + v->z * v->z);
    if (len > 0.0f) {
        const float inv = 1.0f / len;
        v->x *= inv;
        v->y *= inv;
        v->z *= inv;
    } else {
        // A zero-length or NaN-length vector fails the test above and is set to this fixed
        // equal-component vector instead of being divided by zero.
        v->x = v->y = v->z = 0.57734996f;
    }
    return *v;
}

void MP_InsertionSortUShort(std::uint16_t* array, int lo, int hiExclusive)
{
    for (int k = lo + 1; k < hiExclusive; ++k) {
        const std::uint16_t v = array[k];
        int i = k - 1;
        // Stops at index 0, not at lo: the values left of a partitioned range are never greater.
        while (i >= 0 && array[i] > v) {
            array[i + 1] = array[i];
            --i;
        }
        array[i + 1] = v;
    }
}

// Sorts array[lo..hi] with hi inclusive. Ranges of 16 or more are partitioned around the middle
// value; the left part recurses and the right part loops. The remainder goes to the insertion
// sort, with hi + 1 as its end.
void MP_QuickSortUShort(std::uint16_t* array, int lo, int hi)
{
    if (lo == hi)
        return;
    while (hi - lo >= 16) {
        const std::uint16_t pivot = array[(lo + hi) / 2];
        int i = lo, j = hi;
        do {
            while (array[i] < pivot)
                ++i;
            while (array[j] > pivot)
                --j;
            if (i <= j) {
                std::swap(array[i], array[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            MP_QuickSortUShort(array, lo, j);
        if (i >= hi)
            return;
        lo = i;
    }
    MP_InsertionSortUShort(array, lo, hi + 1);
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    float K = 0.0f;
    // Two conditional swaps put the largest channel in r, and K records the swaps as a hue offset.
    // For (0, 0, 1) both swaps happen: K = -1/3 - (-1) = 2/3, chroma is 1 and h = 2/3.
    if (g < b) {
        std::swap(g, b);
        K = -1.0f;
    }
    if (r < g) {
        std::swap(r, g);
        K = -0.33333334f - K;
    }
    // Equal channels never swap, so K stays 0; the 1e-20 terms then make grey and black give h = 0
    // and s = 0.
    const float chroma = r - (g < b ? g : b);
    *h = MP_fabs(K + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    // Example h = 0.5, s = 1, v = 1: h6 = 3, so sector 3 with f = 0, p = 0 and q = 1, and the
    // output is (0, 1, 1).
    const float h6 = h * 6.0f;
    const float fl = floorf(h6);
    // A hue outside 0..1 (or NaN) selects no sector and writes nothing.
    if (!(fl >= 0.0f && fl <= 5.0f))
        return;
    const int i = static_cast<int>(fl);
    const float f = h6 - fl;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - s * f) * v;
    const float t = (1.0f - s * (1.0f - f)) * v;
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    case 5: *r = v; *g = p; *b = q; break;
    default: break;
    }
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    float mx = r > g ? r : g;
    mx = mx > b ? mx : b;
    float mn = r < g ? r : g;
    mn = mn < b ? mn : b;
    *l = (mx + mn) * 0.5f;
    if (mx == mn) {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    // Example (1, 0.5, 0): mx 1, mn 0, l = 0.5, which is not above 0.5, so s = 1 / 1 = 1. Red is
    // the max, so h = 0.5 / 6 ≈ 0.083.
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hh;
    if (r == mx)
        hh = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        hh = (b - r) / d + 2.0f;
    else
        hh = (r - g) / d + 4.0f;
    *h = hh / 6.0f;
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

float MP_calcSkinWeight(float h, float s, float v, float strength)
{
    // The hue is shifted by 0.03, wrapped, and must lie within w of 0.113; w runs from 0.0565 at
    // strength 0 to 0.113 at strength 1. The linear falloff is scaled by saturation and value
    // factors and raised to a power that runs from 1 down to 0.15.
    float hs = h + 0.03f;
    if (hs >= 1.0f)
        hs -= 1.0f;
    const float w = (strength * 0.5f + 0.5f) * 0.113f;
    if (!(hs >= 0.113f - w && hs <= 0.113f + w))
        return 0.0f;
    float f = 1.0f - MP_fabs(0.113f - hs) / w;
    if (s < 0.35f)
        f = f * sqrtf(1.0f - MP_fabs(0.35f - s) / 0.35f);
    else
        f = f * (1.0f - MP_fabs(0.35f - s) / 0.65f);
    if (v < 0.6f)
        f = f * (1.0f - MP_fabs(0.6f - v) / 0.6f);
    return powf(f, (1.0f - strength) * 0.85f + 0.15f);
}

float MP_calcSkyWeight(float h, float s, float v, float strength)
{
    const float w = (strength * 0.5f + 0.5f) * 0.125f;
    if (!(h >= 0.6f - w && h <= 0.6f + w))
        return 0.0f;
    float f = 1.0f - MP_fabs(0.6f - h) / w;
    if (s < 0.7f)
        f = f * (1.0f - MP_fabs(0.7f - s) / 0.7f);
    else
        f = f * sqrtf(1.0f - MP_fabs(0.7f - s) / 0.3f);
    float base;
    if (v < 0.1f) {
        base = 0.0f;
    } else {
        const float e = v - 0.1f;
        base = e * f / 0.9f;
        if (v < 0.45f)
            base = base * e / 0.35f * e / 0.35f;
    }
    return powf(base, (1.0f - strength) * 0.8f + 0.2f);
}

float MP_calcFoliageWeight(float h, float s, float v, float strength)
{
    const float w = (strength * 0.5f + 0.5f) * 0.173f;
    if (!(h >= 0.31f - w && h <= 0.31f + w))
        return 0.0f;
    // Zero unless s > 0.025 and v > 0.03. Otherwise the hue falloff is multiplied by the square
    // root of the scaled saturation excess and the fourth root of the value excess.
    float base = 0.0f;
    if (s > 0.025f)
        base = (1.0f - MP_fabs(0.31f - h) / w) * sqrtf((s - 0.025f) / 0.975f);
    if (v > 0.03f)
        base = base * sqrtf(sqrtf((v - 0.03f) / 0.97f));
    else
        base = 0.0f;
    return powf(base, (1.0f - strength) * 0.8f + 0.2f);
}
