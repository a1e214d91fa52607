// Single-thread resampling entry used by the position picker.
// Temporary: the full resampling family replaces this file.

#include "engine/image/MP_Resample.h"

#include "engine/core/MP_Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

inline int edgeIndex(int k, float size)
{
    int c = k < 0 ? 0 : k;
    if (static_cast<float>(c) >= size)
        c = static_cast<int>(size) - 1;
    return c;
}

} // namespace

int MP_ResampleRGB16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                     float y1, const std::uint16_t* source, std::uint16_t* target)
{
    if (!source || !target)
        return MP_ZEROPOINTER;
    const int tw = static_cast<int>(dstW), th = static_cast<int>(dstH);
    const int sw = static_cast<int>(srcW), sh = static_cast<int>(srcH);
    const std::size_t stride = static_cast<std::size_t>(dstStride);
    if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0 || static_cast<int>(stride) < tw)
        return MP_BADSIZE;
    const float sx = (x1 - x0) / dstW;
    const float sy = (y1 - y0) / dstH;
    auto S = [&](int c, int r, int ch) {
        return static_cast<int>(source[(static_cast<std::size_t>(r) * sw + c) * 3 + ch]);
    };
    if (x1 - x0 == dstW && y1 - y0 == dstH) {
        for (int j = 0; j < th; ++j)
            for (int i = 0; i < tw; ++i)
                for (int ch = 0; ch < 3; ++ch)
                    target[(j * stride + i) * 3 + ch] =
                        static_cast<std::uint16_t>(S(static_cast<int>(x0) + i, static_cast<int>(y0) + j, ch));
        return MP_SUCCESS;
    }
    if (sx < 2.0f || sy < 2.0f) {
        for (int j = 0; j < th; ++j) {
            const float t = static_cast<float>(j) * sy + y0;
            const int m = static_cast<int>(t);
            const int r0 = edgeIndex(m, srcH), r1 = edgeIndex(r0 + 1, srcH);
            const int fy = static_cast<int>((t - static_cast<float>(m)) * 16384.0f);
            for (int i = 0; i < tw; ++i) {
                const float s = static_cast<float>(i) * sx + x0;
                const int k = static_cast<int>(s);
                const int c0 = edgeIndex(k, srcW), c1 = edgeIndex(c0 + 1, srcW);
                const int fx = static_cast<int>((s - static_cast<float>(k)) * 16384.0f);
                for (int ch = 0; ch < 3; ++ch) {
                    const int left = (S(c0, r0, ch) * (16384 - fy) + S(c0, r1, ch) * fy) >> 14;
                    const int right = (S(c1, r0, ch) * (16384 - fy) + S(c1, r1, ch) * fy) >> 14;
                    target[(j * stride + i) * 3 + ch] = static_cast<std::uint16_t>((left * (16384 - fx) + right * fx) >> 14);
                }
            }
        }
        return MP_SUCCESS;
    }
    for (int j = 0; j < th; ++j) {
        const float top = static_cast<float>(j) * sy + y0, bottom = static_cast<float>(j + 1) * sy + y0;
        const int rf = static_cast<int>(top) < 0 ? 0 : static_cast<int>(top);
        const int rl = static_cast<int>(bottom) < sh - 1 ? static_cast<int>(bottom) : sh - 1;
        for (int i = 0; i < tw; ++i) {
            const float left = static_cast<float>(i) * sx + x0, right = static_cast<float>(i + 1) * sx + x0;
            const int cf = static_cast<int>(left) < 0 ? 0 : static_cast<int>(left);
            const int cl = static_cast<int>(right) < sw - 1 ? static_cast<int>(right) : sw - 1;
            float sum[3] = {0.0f, 0.0f, 0.0f}, weights = 0.0f;
            for (int k = rf; k <= rl; ++k) {
                const float rw = k == rf ? static_cast<float>(k + 1) - top : (k == rl ? bottom - static_cast<float>(k) : 1.0f);
                for (int c = cf; c <= cl; ++c) {
                    const float cw = c == cf ? static_cast<float>(c + 1) - left : (c == cl ? right - static_cast<float>(c) : 1.0f);
                    const float w = rw * cw;
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += w * static_cast<float>(S(c, k, ch));
                    weights += w;
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                target[(j * stride + i) * 3 + ch] =
                    (rf > rl || cf > cl) ? 0 : static_cast<std::uint16_t>((1.0f / weights) * sum[ch]);
        }
    }
    return MP_SUCCESS;
}
