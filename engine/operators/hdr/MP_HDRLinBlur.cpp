// Box blur of a Grey16 weight plane: P passes of radius c = trunc(p[0][0] / p[1][0]), each a
// horizontal then a vertical running sum over 2c samples, pure integer arithmetic.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Settings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

inline int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
inline int wrapIndex(int i, int n)
{
    const int m = i % n;
    return m < 0 ? m + n : m;
}
// Fixed-point mean of a 2c-sample sum: ((S >> 8) x q) >> 8 with q = 65536 / (2c).
inline std::uint16_t normalise(std::int64_t s, std::int64_t q) { return static_cast<std::uint16_t>(((s >> 8) * q) >> 8); }

// One row: samples x - c + 1 .. x + c of in, columns clamped (or wrapped) into the row.
void blurRow(const std::uint16_t* in, std::uint16_t* out, int w, int c, std::int64_t q, bool wrap)
{
    auto at = [&](int i) { return static_cast<std::int64_t>(in[wrap ? wrapIndex(i, w) : clampIndex(i, w)]); };
    std::int64_t s = 0;
    for (int k = -c + 1; k <= c; ++k)
        s += at(k);
    for (int x = 0; x < w; ++x) {
        out[x] = normalise(s, q);
        s += at(x + c + 1) - at(x - c + 1);
    }
}

} // namespace

int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short* src, unsigned short* dst, int /*srcBytesPerPixel*/,
                                 int dstBytesPerPixel, MP_Params* params)
{
    if (!params || !src || !dst || width <= 0 || height <= 0)
        return 0;
    const float radius = params->p[0][0];
    const float passes = params->p[1][0];
    // The pass count is tested before it divides: 0 would give an infinite radius.
    if (!std::isfinite(radius) || !std::isfinite(passes) || passes < 1.0f)
        return 0;
    const float perPass = radius / passes;
    if (!(perPass >= 1.0f) || perPass > 2147483647.0f)
        return 0;
    int c = static_cast<int>(perPass);
    const int P = passes > 2147483647.0f ? 2147483647 : static_cast<int>(passes);

    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t plane = w * static_cast<std::size_t>(height);
    // A single column has no window of two samples: the plane is passed through.
    if (width == 1) {
        if (src != dst)
            std::memmove(dst, src, plane * sizeof(std::uint16_t));
        return 0;
    }

    const std::size_t bpp = dstBytesPerPixel > 2 ? static_cast<std::size_t>(dstBytesPerPixel) : 2;
    auto* scratch = static_cast<std::uint16_t*>(MP_Alloc(plane * bpp));
    auto* columns = static_cast<std::int64_t*>(MP_Alloc(w * sizeof(std::int64_t)));
    if (!scratch || !columns) {
        MP_Free(scratch);
        MP_Free(columns);
        return -1;
    }

    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int pass = 0; pass < P; ++pass) {
        if (c >= width)
            c = width - 1;
        const std::int64_t q = 65536 / (2 * static_cast<std::int64_t>(c));
        // Every pass after the first blurs the previous result, so P passes of radius c add up
        // to one blur of the whole radius.
        const std::uint16_t* in = pass == 0 ? src : dst;
        for (int y = 0; y < height; ++y)
            blurRow(in + y * w, scratch + y * w, width, c, q, wrap);

        auto row = [&](int y) { return scratch + static_cast<std::size_t>(clampIndex(y, height)) * w; };
        for (std::size_t x = 0; x < w; ++x)
            columns[x] = 0;
        for (int k = -c + 1; k <= c; ++k) {
            const std::uint16_t* r = row(k);
            for (std::size_t x = 0; x < w; ++x)
                columns[x] += r[x];
        }
        for (int y = 0; y < height; ++y) {
            std::uint16_t* out = dst + y * w;
            for (std::size_t x = 0; x < w; ++x)
                out[x] = normalise(columns[x], q);
            const std::uint16_t* enter = row(y + c + 1);
            const std::uint16_t* leave = row(y - c + 1);
            for (std::size_t x = 0; x < w; ++x)
                columns[x] += static_cast<std::int64_t>(enter[x]) - leave[x];
        }
    }
    MP_Free(scratch);
    MP_Free(columns);
    return 0;
}
