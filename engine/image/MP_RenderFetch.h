#pragma once
// Nearest-texel fetches of the preview and panorama renderers: edge clamping or wrap-around,
// trunc toward zero. Kept inline and private to the renderers: they run once per output pixel.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"

#include <cstddef>
#include <cstdint>

namespace MP_RenderFetch {

constexpr int kIndexLimit = 1 << 30;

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
inline MP_float3 MP_tex2D16intSeemlessXY(float x, float y, int width, int height, const std::uint16_t* s)
{
    const std::uint16_t* p = s + (static_cast<std::size_t>(wrapIndex(y, height)) * width + wrapIndex(x, width)) * 3;
    return {static_cast<float>(p[0]) * MP_INV65535, static_cast<float>(p[1]) * MP_INV65535,
            static_cast<float>(p[2]) * MP_INV65535};
}

} // namespace MP_RenderFetch
