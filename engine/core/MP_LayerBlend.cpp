/*
 * Lays an operator's result over its 16-bit RGB source and stores 16-bit samples, row by row.
 * blendRow picks a span loop once per row, instantiated for the type and the geometry flag. It
 * feeds that loop kChunk-pixel chunks, converting a 16-bit result to floats and filling the area
 * opacity for each chunk. MP_MT_BlendLayerImage checks its arguments and copies the result when no
 * blend is needed. Otherwise it stores the call in g_blendJob, which taskBlendRows reads on the
 * task pool.
 */
#include "engine/core/MP_LayerBlend.h"

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"

#include <cstddef>
#include <cstring>

namespace {

// Pixels per chunk; it sizes the stack buffers of blendRow (1024 area floats, 3072 result floats).
// A 2500-pixel row runs as chunks of 1024, 1024 and 452.
constexpr int kChunk = 1024;

inline float toFloat(std::uint16_t v) { return static_cast<float>(v) * MP_INV65535; }

// Per pixel, source and result are read into locals and the full layer step of T runs: rule,
// opacity mix, then clamp. With Geometry the result is then pulled back towards the source by the
// area opacity; every pointer advances three samples per pixel.
template <int T, bool Geometry>
void blendSpan(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n, float opacity,
               const float* area)
{
    for (int i = 0; i < n; ++i, src += 3, res += 3, dst += 3) {
        float g = 1.0f;
        if constexpr (Geometry) {
            g = area[i];
            // An area of 0 or below copies the source and skips the step. A NaN area fails both
            // this test and the g < 1 test below, so that pixel gets the unmixed step result.
            if (g <= 0.0f) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
                continue;
            }
        }
        // Both colours are copied out before any store, which is what lets dst be the same buffer
        // as src.
        const MP_float3 O{toFloat(src[0]), toFloat(src[1]), toFloat(src[2])};
        MP_float3 R{res[0], res[1], res[2]};
        MP_LayerStep<T>(O, R, opacity);
        if constexpr (Geometry) {
            // Mixing after the clamp keeps the value in 0..1, since O and the clamped R both are;
            // O = 0.2, R = 0.8, g = 0.25 stores from 0.35.
            if (g < 1.0f)
                mp_layer_detail::mixTowards(O, R, g);
        }
        dst[0] = MP_StoreU16(R.r);
        dst[1] = MP_StoreU16(R.g);
        dst[2] = MP_StoreU16(R.b);
    }
}

// A span's results as the floats the layer step takes: a 16-bit result is converted into buf
// (before anything is written: dst may be res), a float one is used as it is.
inline const float* spanResult(const float* res, int, float*) { return res; }
inline const float* spanResult(const std::uint16_t* res, int n, float* buf)
{
    for (int i = 0; i < 3 * n; ++i)
        buf[i] = toFloat(res[i]);
    return buf;
}

// The span loop of a blend type, chosen once per row: compiled once per type for float results;
// 16-bit results go through it a chunk at a time.
using BlendSpanFn = void (*)(const std::uint16_t*, const float*, std::uint16_t*, int, float, const float*);

BlendSpanFn blendSpanFor(int type, bool geometry)
{
    return MP_DispatchLayerMethod(type, [&](auto t) -> BlendSpanFn {
        constexpr int T = decltype(t)::value;
        return geometry ? &blendSpan<T, true> : &blendSpan<T, false>;
    });
}

template <class Res>
void blendRow(const std::uint16_t* src, const Res* res, std::uint16_t* dst, int width, int y, int type,
              float opacity, const MP_Params* params)
{
    if (!src || !res || !dst || width <= 0)
        return;
    const bool geometry = params && params->geometry_needed != 0;
    const BlendSpanFn span = blendSpanFor(type, geometry);
    float area[kChunk];
    float buf[3 * kChunk];
    for (int x0 = 0; x0 < width; x0 += kChunk) {
        const int n = width - x0 < kChunk ? width - x0 : kChunk;
        const std::size_t at = 3 * static_cast<std::size_t>(x0);
        const float* r = spanResult(res + at, n, buf);
        if (geometry)
            MP_calcGeometryRowOpacity(y, x0, x0 + n, params, area);
        span(src + at, r, dst + at, n, opacity, geometry ? area : nullptr);
    }
}

struct BlendJob {
    int width;
    int type;
    float opacity;
    const std::uint16_t* src;
    const std::uint16_t* res;
    std::uint16_t* dst;
    const MP_Params* params;
};

// Shared by every task of a call, through tp.job.
BlendJob g_blendJob;

void taskBlendRows(TaskFuncParams tp)
{
    const BlendJob& j = *static_cast<const BlendJob*>(tp.job);
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t at = stride * static_cast<std::size_t>(y);
        MP_BlendLayerRowRGB16(j.src + at, j.res + at, j.dst + at, j.width, y, j.type, j.opacity, j.params);
    }
}

} // namespace

void MP_BlendLayerRow(const std::uint16_t* src, const float* res, std::uint16_t* dst, int width, int y, int type,
                      float opacity, const MP_Params* params)
{
    blendRow(src, res, dst, width, y, type, opacity, params);
}

void MP_BlendLayerRowRGB16(const std::uint16_t* src, const std::uint16_t* res, std::uint16_t* dst, int width, int y,
                           int type, float opacity, const MP_Params* params)
{
    blendRow(src, res, dst, width, y, type, opacity, params);
}

int MP_MT_BlendLayerImage(int width, int height, const std::uint16_t* src, const std::uint16_t* res,
                          std::uint16_t* dst, int type, float opacity, const MP_Params* params)
{
    if (!src || !res || !dst)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    // memmove because dst and res may overlap; src is not read on this path.
    if (!MP_NeedsLayerBlend(type, opacity, params)) {
        if (dst != res)
            std::memmove(dst, res, 3 * sizeof(std::uint16_t) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return MP_SUCCESS;
    }
    g_blendJob = BlendJob{width, type, opacity, src, res, dst, params};
    TaskFuncParams tp{};
    tp.job = &g_blendJob;
    MP_MT_RunRowPasses(taskBlendRows, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    return MP_SUCCESS;
}
