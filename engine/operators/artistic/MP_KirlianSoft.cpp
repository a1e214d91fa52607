// Soft and fluid Kirlian: every pixel becomes the average of the source along a short path that
// accelerates along the picture's own edge field (Fluid's paths also rise).

#include "engine/operators/artistic/MP_Kirlian.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Kirlian;

namespace {

// Soft keeps its increments in the edge field's slope channels (32769 +- 16383).
struct SoftSlopes {
    // Maps channels 0 and 2 of a 16-bit edge pixel to per-step increments: 49152 gives about 0.5,
    // and 32767 gives 0.
    const std::uint16_t* e;
    float dx(std::size_t i) const { return static_cast<float>(e[3 * i] - 32767) / 32768.0f; }
    float dy(std::size_t i) const { return static_cast<float>(e[3 * i + 2] - 32767) / 32768.0f; }
};
// Fluid's horizontal increments reach 65536 / 32768: they live in a float plane.
struct FluidSlopes {
    // One interleaved (dx, dy) pair of floats per pixel.
    const float* s;
    float dx(std::size_t i) const { return s[2 * i]; }
    float dy(std::size_t i) const { return s[2 * i + 1]; }
};

// The average of the source along the path from (x + 0.5, y + 0.5).
template <class Slopes>
inline void smearPixel(const MP_Operators::MP_JobBlock& j, const MP_Params* p, const Slopes& slopes, int x, int y)
{
    const int w = j.width, h = j.height;
    // Geometry opacity shortens the path; at g = 0 count is still 1, so the pixel averages only
    // itself.
    const float g = p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, w, h, 4, p) : 1.0f;
    const int count = MP_max(1, MP_TruncToInt(static_cast<float>(j.path_length) * g, 0, 1 << 30));
    float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    float vx = 0.0f, vy = 0.0f;
    std::uint64_t sr = 0, sg = 0, sb = 0;
    int n = 0;
    // Velocity accumulates the slope of every pixel passed, and position adds velocity, so paths
    // accelerate: a steady dx of 0.1 moves x by 0.1, 0.3, 0.6. The first sample is always the
    // start pixel itself.
    for (int k = 0; k < count; ++k) {
        const float fx = floorf(px), fy = floorf(py);
        // The negated test also stops the path on a NaN position.
        if (!(fx >= 0.0f && fx < static_cast<float>(w) && fy >= 0.0f && fy < static_cast<float>(h)))
            break;
        const std::size_t hit = static_cast<std::size_t>(fy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(fx);
        const std::uint16_t* s = j.src + 3 * hit;
        sr += s[0];
        sg += s[1];
        sb += s[2];
        ++n;
        vx += slopes.dx(hit);
        vy += slopes.dy(hit);
        px += vx;
        py += vy;
    }
    // The average stays in source units, 0..65535 per channel, and the output blend rescales it.
    float* a = j.glow_plane + 3 * indexOf(x, y, w);
    const float fn = static_cast<float>(MP_max(1, n));
    a[0] = static_cast<float>(sr) / fn;
    a[1] = static_cast<float>(sg) / fn;
    a[2] = static_cast<float>(sb) / fn;
}

// The luminance plane, the edge field of the source and its blur; null when a plane is missing.
std::uint16_t* softEdgeField(int width, int height, const std::uint16_t* src, MP_Params* params)
{
    // The luminance plane takes 4 bytes and the edge field 6 bytes (three 16-bit channels) per
    // pixel. Only edges is returned, and the caller frees it with std::free.
    const std::size_t N = MP_KirlianPixels(width, height);
    auto* luminance = reinterpret_cast<float*>(MP_GetBuffer(4 * N));
    auto* edges = luminance ? static_cast<std::uint16_t*>(MP_AllocImageMemory(6 * N)) : nullptr;
    if (!edges)
        return nullptr;
    // Geometry sets are prepared here for the smear and output tasks that read geometry opacity.
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_KirlianEdgeField(params, width, height, MP_KirlianWeightRadius(params), src, luminance, edges);
    const int G = MP_KirlianBlurRadius(MP_KirlianScale(params), MP_KirlianFraction(params, 0));
    // A blur radius of 0 leaves the edge field unblurred; otherwise it is blurred in place.
    if (G > 0)
        MP_MT_BlurRGB16Glow(5 * G, 5, width, height, edges, edges, 6, 6);
    return edges;
}

void fillFrame(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params)
{
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.width = width;
    j.height = height;
    j.src = src;
    j.dst = dst;
    // Fraction 0..1 becomes steering -1..1: 0.25 gives -0.5, and 0.5 gives 0.
    j.steering = (MP_KirlianFraction(params, 2) - 0.5f) * 2.0f;
    // The path is sqrt(scale) * fraction * 100 steps, at least 1: scale 1 with fraction 0.3 gives
    // 30.
    j.path_length = MP_max(1, MP_TruncToInt(MP_sqrt(MP_KirlianScale(params)) * MP_KirlianFraction(params, 1) * 100.0f,
                                            0, 1 << 20));
    // Row 3 holds the layer type and opacity for the output blend.
    j.blend_type = MP_GetLayerType(params->p[3][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[3][1]));
}

} // namespace

// Rewrites channels 0 and 2 of the edge field in place, halving their offset from the centre and
// applying the steering. With t = 1, 49151 becomes 32769 + 8191 = 40960, which SoftSlopes reads as
// 0.25 per step; t = -1 mirrors it. Channel 1 is left alone.
void MP_TaskSoftKirlianSlopeScale(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const float t = j.steering;
    auto* e = const_cast<std::uint16_t*>(j.edge_image);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            std::uint16_t* px = e + 3 * indexOf(x, y, j.width);
            for (int c = 0; c < 3; c += 2) {
                const float v = static_cast<float>(px[c] - 32767) * t * kInv65535 * -32767.0f;
                px[c] = static_cast<std::uint16_t>(32769 - static_cast<int>(v));
            }
        }
}

// Builds float increments from the edge field scaled by steering. The vertical increment is
// lowered by 0.15, so paths rise where there is no edge. With t = 1, 49151 gives a dx near 0.5 in
// both branches.
void MP_TaskFluidKirlianSlopeScale(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const float t = j.steering;
    // When either side reaches 32767, the increments are kept as plain floats. Smaller images
    // quantise them to steps of 1/32768 with an offset of 2: hy = 0 gives (2 - 4915) / 32768,
    // about -0.1499.
    const bool big = j.width >= 32767 || j.height >= 32767;
    float* out = const_cast<float*>(j.slope_plane);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = indexOf(x, y, j.width);
            const std::uint16_t* e = j.edge_image + 3 * at;
            const float hx = static_cast<float>(e[0] - 32767) * t;
            const float hy = static_cast<float>(e[2] - 32767) * t;
            if (big) {
                out[2 * at] = hx / 65535.0f * 2.0f;
                out[2 * at + 1] = hy / 65535.0f - 0.15f;
            } else {
                // 32767 + 32768 x increment would reach 65536: keep the increment itself.
                const int ix = 2 + static_cast<int>(hx * kInv65535 * 2.0f * 32767.0f);
                const int iy = 2 + static_cast<int>((hy * kInv65535 - 0.15f) * 32767.0f);
                out[2 * at] = static_cast<float>(ix) / 32768.0f;
                out[2 * at + 1] = static_cast<float>(iy) / 32768.0f;
            }
        }
}

// Rows come from the chunk, and columns interleave by band: with 8 bands, band 3 smears x = 3, 11,
// 19 .., so each pixel is written by one task.
void MP_TaskSoftKirlianSmear(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const SoftSlopes slopes{j.edge_image};
    const int stride = MP_max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = tp.band; x < j.width; x += stride)
            smearPixel(j, tp.params, slopes, x, y);
}

// Here the chunk is a column range, and the bands interleave rows instead.
void MP_TaskFluidKirlianSmear(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const FluidSlopes slopes{j.slope_plane};
    const int stride = MP_max(1, tp.bands);
    for (int y = tp.band; y < j.height; y += stride)
        for (int x = tp.x0; x < tp.x1; ++x)
            smearPixel(j, tp.params, slopes, x, y);
}

// Scales the path averages to 0..1 and layers them on the source with the job's blend type and
// opacity. Geometry acts here only through path length.
void MP_TaskSoftKirlianOutputBlend(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = indexOf(x, y, j.width);
            const MP_float3 s = pixelOf(j.src + 3 * at);
            const float* a = j.glow_plane + 3 * at;
            MP_float3 e{a[0] * kInv65535, a[1] * kInv65535, a[2] * kInv65535};
            store(j.dst + 3 * at, MP_calcLayerMethodOpacity(s, e, j.blend_type, j.opacity));
        }
}

void MP_TaskFluidKirlianOutputBlend(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const bool geo = p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = indexOf(x, y, j.width);
            const float t = geo ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 4, p) : 1.0f;
            // A zero or NaN geometry weight copies the source pixel's 6 bytes; memmove allows src
            // and dst to be the same buffer.
            if (!(t > 0.0f)) {
                std::memmove(j.dst + 3 * at, j.src + 3 * at, 6);
                continue;
            }
            const MP_float3 s = pixelOf(j.src + 3 * at);
            const float* a = j.glow_plane + 3 * at;
            MP_float3 e{a[0] * kInv65535, a[1] * kInv65535, a[2] * kInv65535};
            MP_float3 b = MP_calcLayerMethodOpacity(s, e, j.blend_type, j.opacity);
            // Partial weights mix the layered result back toward the source.
            if (t < 1.0f)
                b = MP_calcGeometryMethodBlend(s, b, t);
            store(j.dst + 3 * at, b);
        }
}

int MP_calcPixelSoftKirlian(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    const std::size_t N = MP_KirlianPixels(width, height);
    // The edge field is built first; the average plane holds three floats per pixel.
    std::uint16_t* edges = softEdgeField(width, height, src, params);
    if (!edges)
        return MP_OUTOFMEMORY;
    auto* average = static_cast<float*>(MP_AllocImageMemory(12 * N));
    if (!average) {
        std::free(edges);
        return MP_OUTOFMEMORY;
    }
    fillFrame(width, height, src, dst, params);
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.edge_image = edges;
    j.glow_plane = average;
    // Slopes are rescaled before the smear, which reads them through SoftSlopes.
    MP_KirlianPlainBands(MP_TaskSoftKirlianSlopeScale, params, height);
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    // Rows are cut into height / (8 * workers) chunks, at least 1: 1000 rows with 4 workers give
    // 31.
    MP_KirlianChunks(MP_TaskSoftKirlianSmear, params, height,
                     MP_max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(8 * workers))), false,
                     height);
    MP_KirlianPlainBands(MP_TaskSoftKirlianOutputBlend, params, height);
    std::free(edges);
    std::free(average);
    j.edge_image = nullptr;
    return MP_SUCCESS;
}

int MP_calcPixelFluidKirlian(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    const std::size_t N = MP_KirlianPixels(width, height);
    std::uint16_t* edges = softEdgeField(width, height, src, params);
    if (!edges)
        return MP_OUTOFMEMORY;
    // The increments take the luminance plane's block, which is no longer needed.
    auto* slopes = reinterpret_cast<float*>(MP_GetBuffer(8 * N));
    // If the buffer or the allocation fails, the edge field is freed and out of memory is
    // reported.
    auto* average = slopes ? static_cast<float*>(MP_AllocImageMemory(12 * N)) : nullptr;
    if (!average) {
        std::free(edges);
        return MP_OUTOFMEMORY;
    }
    std::memset(average, 0, 12 * N);
    fillFrame(width, height, src, dst, params);
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.edge_image = edges;
    j.slope_plane = slopes;
    j.glow_plane = average;
    MP_KirlianPlainBands(MP_TaskFluidKirlianSlopeScale, params, height);
    // The edge field is freed as soon as the increments exist, since the smear reads only the
    // slope plane.
    std::free(edges);
    j.edge_image = nullptr;
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    // Columns are cut into width / (32 * workers) chunks: 4000 columns with 8 workers give 15.
    MP_KirlianChunks(MP_TaskFluidKirlianSmear, params, width,
                     MP_max(1, static_cast<int>(static_cast<float>(width) / static_cast<float>(32 * workers))), true,
                     height);
    MP_KirlianPlainBands(MP_TaskFluidKirlianOutputBlend, params, height);
    std::free(average);
    j.slope_plane = nullptr;
    return MP_SUCCESS;
}
