// The far-edge and clamped 16-bit samplers used by the compare view.
// Temporary: the full sampler family replaces this file.

#include "engine/image/MP_Samplers.h"

#include <cstddef>
#include <cstdint>

namespace {

inline int clampLow(int i, int size)
{
    int c = i < 0 ? 0 : i;
    return c >= size ? size - 1 : c;
}

inline int clampHigh(int i, int size) { return i >= size ? size - 1 : i; }

inline int at(const std::uint16_t* src, int width, int c, int r, int ch)
{
    return src[(static_cast<std::size_t>(r) * width + c) * 3 + ch];
}

void bilinear(float x, float y, int width, int height, const std::uint16_t* src, bool farOnly, int out[3])
{
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const int c0 = farOnly ? clampHigh(ix, width) : clampLow(ix, width);
    const int c1 = farOnly ? clampHigh(c0 + 1, width) : clampLow(c0 + 1, width);
    const int r0 = farOnly ? clampHigh(iy, height) : clampLow(iy, height);
    const int r1 = farOnly ? clampHigh(r0 + 1, height) : clampLow(r0 + 1, height);
    const int fx = static_cast<int>((x - static_cast<float>(ix)) * 16384.0f);
    const int fy = static_cast<int>((y - static_cast<float>(iy)) * 16384.0f);
    for (int ch = 0; ch < 3; ++ch) {
        const int left = (at(src, width, c0, r0, ch) * (16384 - fy) + at(src, width, c0, r1, ch) * fy) >> 14;
        const int right = (at(src, width, c1, r0, ch) * (16384 - fy) + at(src, width, c1, r1, ch) * fy) >> 14;
        out[ch] = (left * (16384 - fx) + right * fx) >> 14;
    }
}

} // namespace

void MP_SampleRGB16BilinearShort(float x, float y, int width, int height, const std::uint16_t* src,
                                 std::uint16_t* r, std::uint16_t* g, std::uint16_t* b)
{
    int v[3];
    bilinear(x, y, width, height, src, false, v);
    *r = static_cast<std::uint16_t>(v[0]);
    *g = static_cast<std::uint16_t>(v[1]);
    *b = static_cast<std::uint16_t>(v[2]);
}

void MP_SampleRGB16BilinearIntUpperClamp(float x, float y, int width, int height, const std::uint16_t* src,
                                         int* r, int* g, int* b)
{
    int v[3];
    bilinear(x, y, width, height, src, true, v);
    *r = v[0];
    *g = v[1];
    *b = v[2];
}

void MP_SampleRGB16NearestInt(float x, float y, int width, int height, const std::uint16_t* src,
                              int* r, int* g, int* b)
{
    const int c = clampHigh(static_cast<int>(x), width);
    const int row = clampHigh(static_cast<int>(y), height);
    *r = at(src, width, c, row, 0);
    *g = at(src, width, c, row, 1);
    *b = at(src, width, c, row, 2);
}
