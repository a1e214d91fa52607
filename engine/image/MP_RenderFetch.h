#pragma once
// Pixel fetches of the preview, view and panorama renderers: 14-bit bilinear samples with clamped
// or wrapped edges and nearest-texel fetches. They follow the engine's sampler and texel-fetch
// rules bit for bit (weights trunc(fraction x 16384), the vertical pass first), so a renderer
// gives the same pixels as an operator sampling the same picture.
//
// Kept inline and private to the renderers: they run once per output pixel.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace MP_RenderFetch {

constexpr int kIndexLimit = 1 << 30;

// Clamped edge: c0 = max(trunc(x), 0) limited to the last index, c1 = c0 + 1 likewise; the
// weight is taken from the fraction of the unclamped coordinate.
inline void clampIndices(float x, int n, int* c0, int* c1, int* f)
{
    const int ix = MP_TruncToInt(x, -kIndexLimit, kIndexLimit);
    int a = ix < 0 ? 0 : ix;
    if (a >= n)
        a = n - 1;
    int b = a + 1;
    if (b >= n)
        b = n - 1;
    *c0 = a;
    *c1 = b;
    const float frac = x - static_cast<float>(ix);
    *f = MP_TruncToInt(frac * 16384.0f, -16384, 16384);
}

// Wrapped edge (tiling). Non-finite coordinates read 0; far ones are reduced with fmodf first, so
// the wrap loops stay short.
inline void wrapIndices(float x, int n, int* c0, int* c1, int* f)
{
    if (!std::isfinite(x))
        x = 0.0f;
    const float fn = static_cast<float>(n);
    if (std::fabs(x) > 10.0f * fn)
        x = std::fmod(x, fn);
    while (x < 0.0f)
        x += fn;
    int ix = static_cast<int>(x);
    while (ix >= n)
        ix -= n;
    *c0 = ix;
    *c1 = ix + 1 == n ? 0 : ix + 1;
    *f = static_cast<int>((x - std::trunc(x)) * 16384.0f);
}

inline int lerp14(int a, int b, int f) { return (a * (16384 - f) + b * f) >> 14; }

// One channel of an RGB16 picture at the four neighbours.
inline int bilinear16(const std::uint16_t* s, std::size_t i00, std::size_t i01, std::size_t i10, std::size_t i11,
                      int fx, int fy)
{
    const int left = lerp14(s[i00], s[i01], fy);
    const int right = lerp14(s[i10], s[i11], fy);
    return lerp14(left, right, fx);
}

// Bilinear RGB16 with clamped edges, three ints 0..65535.
inline void MP_SampleRGB16BilinearInt(float x, float y, int width, int height, const std::uint16_t* s, int* r,
                                      int* g, int* b)
{
    int c0, c1, fx, r0, r1, fy;
    clampIndices(x, width, &c0, &c1, &fx);
    clampIndices(y, height, &r0, &r1, &fy);
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t i00 = (static_cast<std::size_t>(r0) * w + c0) * 3;  // column c0, row r0
    const std::size_t i01 = (static_cast<std::size_t>(r1) * w + c0) * 3;  // column c0, row r1
    const std::size_t i10 = (static_cast<std::size_t>(r0) * w + c1) * 3;
    const std::size_t i11 = (static_cast<std::size_t>(r1) * w + c1) * 3;
    *r = bilinear16(s, i00, i01, i10, i11, fx, fy);
    *g = bilinear16(s, i00 + 1, i01 + 1, i10 + 1, i11 + 1, fx, fy);
    *b = bilinear16(s, i00 + 2, i01 + 2, i10 + 2, i11 + 2, fx, fy);
}

// Green channel only, 0..65535.
inline int MP_SampleRGB16GreenBilinearInt(float x, float y, int width, int height, const std::uint16_t* s)
{
    int c0, c1, fx, r0, r1, fy;
    clampIndices(x, width, &c0, &c1, &fx);
    clampIndices(y, height, &r0, &r1, &fy);
    const std::size_t w = static_cast<std::size_t>(width);
    return bilinear16(s, (static_cast<std::size_t>(r0) * w + c0) * 3 + 1, (static_cast<std::size_t>(r1) * w + c0) * 3 + 1,
                      (static_cast<std::size_t>(r0) * w + c1) * 3 + 1, (static_cast<std::size_t>(r1) * w + c1) * 3 + 1,
                      fx, fy);
}

// Green channel of packed 8-bit RGB, 0..65280: the vertical pass shifts by 6.
inline int MP_SampleRGB24GreenBilinear(float x, float y, int width, int height, const std::uint8_t* s)
{
    int c0, c1, fx, r0, r1, fy;
    clampIndices(x, width, &c0, &c1, &fx);
    clampIndices(y, height, &r0, &r1, &fy);
    const std::size_t w = static_cast<std::size_t>(width);
    const int tl = s[(static_cast<std::size_t>(r0) * w + c0) * 3 + 1];
    const int bl = s[(static_cast<std::size_t>(r1) * w + c0) * 3 + 1];
    const int tr = s[(static_cast<std::size_t>(r0) * w + c1) * 3 + 1];
    const int br = s[(static_cast<std::size_t>(r1) * w + c1) * 3 + 1];
    const int left = (tl * (16384 - fy) + bl * fy) >> 6;
    const int right = (tr * (16384 - fy) + br * fy) >> 6;
    return lerp14(left, right, fx);
}

struct RGBf {
    float r, g, b;
};

// Bilinear RGB16 with clamped edges, three floats 0..1.
inline RGBf MP_SampleRGB16Bilinear(float x, float y, int width, int height, const std::uint16_t* s)
{
    int r, g, b;
    MP_SampleRGB16BilinearInt(x, y, width, height, s, &r, &g, &b);
    return {static_cast<float>(r) * MP_INV65535, static_cast<float>(g) * MP_INV65535,
            static_cast<float>(b) * MP_INV65535};
}

// Bilinear RGB16 wrapping both coordinates, three floats 0..1.
inline RGBf MP_SampleRGB16BilinearWrap(float x, float y, int width, int height, const std::uint16_t* s)
{
    int c0, c1, fx, r0, r1, fy;
    wrapIndices(x, width, &c0, &c1, &fx);
    wrapIndices(y, height, &r0, &r1, &fy);
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t i00 = (static_cast<std::size_t>(r0) * w + c0) * 3;
    const std::size_t i01 = (static_cast<std::size_t>(r1) * w + c0) * 3;
    const std::size_t i10 = (static_cast<std::size_t>(r0) * w + c1) * 3;
    const std::size_t i11 = (static_cast<std::size_t>(r1) * w + c1) * 3;
    return {static_cast<float>(bilinear16(s, i00, i01, i10, i11, fx, fy)) * MP_INV65535,
            static_cast<float>(bilinear16(s, i00 + 1, i01 + 1, i10 + 1, i11 + 1, fx, fy)) * MP_INV65535,
            static_cast<float>(bilinear16(s, i00 + 2, i01 + 2, i10 + 2, i11 + 2, fx, fy)) * MP_INV65535};
}

// Nearest texel with edge clamping; 8-bit channels come back x 256.
inline void MP_tex2D8intClip(float x, float y, int width, int height, const std::uint8_t* s, int* r, int* g, int* b)
{
    const int xi = MP_TruncToInt(x, 0, width - 1);
    const int yi = MP_TruncToInt(y, 0, height - 1);
    const std::uint8_t* p = s + (static_cast<std::size_t>(yi) * width + xi) * 3;
    *r = p[0] << 8;
    *g = p[1] << 8;
    *b = p[2] << 8;
}

inline void MP_tex2D16intClipInt(float x, float y, int width, int height, const std::uint16_t* s, int* r, int* g,
                                 int* b)
{
    const int xi = MP_TruncToInt(x, 0, width - 1);
    const int yi = MP_TruncToInt(y, 0, height - 1);
    const std::uint16_t* p = s + (static_cast<std::size_t>(yi) * width + xi) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

// trunc(v) wrapped into 0..n-1; NaN reads index 0.
inline int wrapIndex(float v, int n)
{
    int i = MP_TruncToInt(v, -kIndexLimit, kIndexLimit) % n;
    if (i < 0)
        i += n;
    return i;
}

// Nearest texel, both coordinates wrapped into the picture, three floats 0..1.
inline RGBf MP_tex2D16intSeemlessXY(float x, float y, int width, int height, const std::uint16_t* s)
{
    const std::uint16_t* p = s + (static_cast<std::size_t>(wrapIndex(y, height)) * width + wrapIndex(x, width)) * 3;
    return {static_cast<float>(p[0]) * MP_INV65535, static_cast<float>(p[1]) * MP_INV65535,
            static_cast<float>(p[2]) * MP_INV65535};
}

} // namespace MP_RenderFetch
