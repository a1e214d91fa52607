// Artefact reduction (a multi-scale average that replaces a pixel where its surroundings are flat,
// then a quantisation whose error diffuses where the strength plane says the place is flat) and
// Floyd-Steinberg dithering. Both quantise in raster order on the calling thread: every pixel
// depends on the errors of the pixels before it.

#include "engine/operators/sharpen/MP_Sharpen.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_SharpenOps;

namespace MP_SharpenOps {

// Dither 0 gives 65535 levels and dither 1 gives 14. Because x^0.001 stays close to 1, the level
// count drops fast: dither 0.5 gives about 0.000693 x 65521 + 14, roughly 59 levels.
float MP_RemoveArtifactsLevels(float dither)
{
    return (1.0f - std::pow(MP_clamp01(dither), 0.001f)) * 65521.0f + 14.0f;
}

// The same curve with other limits: intensity 0 gives 65535 levels, 1 gives 32, and 0.5 gives
// about 77.
float MP_DitherFSLevels(float intensity)
{
    return (1.0f - std::pow(MP_clamp01(intensity), 0.001f)) * 65503.0f + 32.0f;
}

} // namespace MP_SharpenOps

namespace {

// The job block MP_calcPixelRemoveArtifacts fills for its row workers.
MP_JobBlock g_DitherJob = {};

// Caps the level loop and the size of the weight array. level_count is at most 9, and the loop
// uses level_count + 1 weights.
constexpr int kMaxLevels = 10;

inline std::size_t at(int x, int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x; }

// Sample spacing of level radius B: 1 below 4, then half the largest power of two not above B.
inline int levelSpacing(int B)
{
    // For example, B = 3 gives a spacing of 1, B = 4 gives 2, and B = 7 gives 2. This keeps the
    // samples per side of a large square small.
    if (B < 4)
        return 1;
    int p = 1;
    while (p * 2 <= B)
        p *= 2;
    return p / 2;
}

// The two callers run in place: with two buffers the image is the source copied over first.
void intoDestination(const unsigned short* src, unsigned short* dst, std::size_t pixels)
{
    // When src and dst are the same buffer, nothing needs copying.
    if (src != dst)
        std::memcpy(dst, src, pixels * 6u);
}

// Adds (scale x k x e) >> 11 to a 16-bit value, capped at 65535.
inline void diffuse(std::uint16_t& v, int scale, int k, int e)
{
    // Diffusion only ever adds, so a receiver can rise but never fall. A receiver whose scale is 0
    // gets nothing.
    v = static_cast<std::uint16_t>(MP_min(65535, v + ((scale * k * e) >> 11)));
}

// One quantised pixel of the raster pass: the finish of q over the image pixel S, written back.
inline void finishPixel(std::uint16_t* image, const float q[3], int type, float opacity, float t)
{
    const MP_float3 S = MP_Geometry::MP_GeoPixel(image);
    MP_Geometry::MP_GeoStore(image, MP_Geometry::MP_GeoFinish(S, MP_float3{q[0], q[1], q[2]}, type, opacity, t));
}

// The raster pass both operators end in: Q from `work`, quantised to `levels`, error x `errorScale`
// diffused into `work` to the four receivers with the receiver's `scaleOf`(x, y, c).
template <class ScaleOf>
void rasterPass(int width, int height, std::uint16_t* image, std::uint16_t* work, const MP_Params* params,
                int geometryRow, int layerRow, float levels, float errorScale, ScaleOf scaleOf, float progressFrom,
                float progressSpan)
{
    // Blend type and opacity come from record row layerRow.
    const int type = MP_GetLayerType(params->p[layerRow][0]);
    const float opacity = MP_clamp01(MP_GetLayerOpacity(params->p[layerRow][1]));
    const bool area = params->geometry_needed != 0;
    const float inv = 1.0f / levels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint16_t* img = image + 3 * at(x, y, width);
            float t = 1.0f;
            if (area) {
                t = MP_calcGeometryMethodOpacity(x, y, width, height, geometryRow, params);
                // A pixel outside the selection is stored as it is and spreads no error to its
                // neighbours.
                if (!(t > 0.0f)) {
                    MP_Geometry::MP_GeoStore(img, MP_Geometry::MP_GeoPixel(img));
                    continue;
                }
            }
            const std::uint16_t* z = work + 3 * at(x, y, width);
            float q[3];
            int e[3];
            for (int c = 0; c < 3; ++c) {
                const float Q = static_cast<float>(z[c]) / 65535.0f;
                // q is truncated down to a multiple of 1 / levels, so Q - q is never negative. For
                // example, with levels 59.4 and Q = 0.5, q = 29 / 59.4 = 0.488, and the error is
                // 0.0118 x 128, which becomes 1.
                q[c] = static_cast<float>(static_cast<int>(Q * levels)) * inv;
                e[c] = MP_max(0, static_cast<int>((Q - q[c]) * errorScale));
            }
            // The error goes to the right, below-left, below and below-right neighbours with
            // weights 7, 3, 5 and 1. A receiver outside the image is skipped, so error at the
            // right and bottom edges is lost.
            const bool right = x + 1 < width, below = y + 1 < height;
            for (int c = 0; c < 3; ++c) {
                if (right)
                    diffuse(work[3 * at(x + 1, y, width) + c], scaleOf(x + 1, y, c), 7, e[c]);
                if (below && x >= 1)
                    diffuse(work[3 * at(x - 1, y + 1, width) + c], scaleOf(x - 1, y + 1, c), 3, e[c]);
                if (below)
                    diffuse(work[3 * at(x, y + 1, width) + c], scaleOf(x, y + 1, c), 5, e[c]);
                if (below && right)
                    diffuse(work[3 * at(x + 1, y + 1, width) + c], scaleOf(x + 1, y + 1, c), 1, e[c]);
            }
            finishPixel(img, q, type, opacity, t);
        }
        // Progress is reported every 1024 rows, mapped into progressFrom..progressFrom +
        // progressSpan.
        if (y % 1024 == 0)
            MP_ReportStepFraction(progressFrom + progressSpan * static_cast<float>(y) / static_cast<float>(height));
    }
}

// The averaging pass covers 0..0.7 of the step's progress; the raster pass reports the remaining
// 0.3.
void artifactsAfterGroup(void*, int endRow, int height)
{
    MP_ReportStepFraction(0.7f * static_cast<float>(endRow) / static_cast<float>(height));
}

} // namespace

// For each pixel, the averaging grows a square of radius B = 0, 1, 3, 7, 15, and so on, while B
// stays within 2^n and below the width. For example, n = 2 samples B = 0, 1, 3, which is n + 1
// levels. Each level adds its mean colour and the squared luminance deviations of its samples.
void MP_TaskRemoveArtifactsRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int w = j.width, h = j.height, n = j.level_count;
    const float k3 = 0.3333f / 65535.0f;
    float weight[kMaxLevels];
    for (int l = 0; l <= n && l < kMaxLevels; ++l)
        weight[l] = std::pow(1.0f - static_cast<float>(l) / static_cast<float>(2 * n + 1), 8.0f * j.level_falloff + 1.0f);
    const int reach = 1 << n;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* px = j.src + 3 * at(x, y, w);
            const float c3 = static_cast<float>(px[0] + px[1] + px[2]) * k3;
            float D = 0.0f, V = 0.0f, A[3] = {0.0f, 0.0f, 0.0f};
            int T = 0, B = 0, step = 0, level = 0;
            while (B < w && level < kMaxLevels) {
                const int hB = levelSpacing(B);
                // L is the number of samples per side. B = 3 with spacing 1 gives 7; B = 7 with
                // spacing 2 gives 8 (-7, -5, ..., 7).
                const int L = 2 * B / hB + 1;
                int S[3] = {0, 0, 0};
                for (int dy = -B; dy <= B; dy += hB) {
                    // Rows and columns are clamped, so samples past the border repeat the edge
                    // pixels.
                    const std::uint16_t* row = j.src + 3 * at(0, MP_clampInt(y + dy, 0, h - 1), w);
                    for (int dx = -B; dx <= B; dx += hB) {
                        const std::uint16_t* s = row + 3 * MP_clampInt(x + dx, 0, w - 1);
                        S[0] += s[0];
                        S[1] += s[1];
                        S[2] += s[2];
                        const float dev = static_cast<float>(s[0] + s[1] + s[2]) * k3 - c3;
                        D += dev * dev;
                    }
                }
                const float wl = weight[level];
                for (int c = 0; c < 3; ++c)
                    A[c] += static_cast<float>(S[c]) * wl / static_cast<float>(L * L);
                V += wl;
                T += L * L;
                step = step == 0 ? 1 : step * 2;
                B += step;
                ++level;
                if (B > reach)
                    break;
            }
            // m is the mean squared luminance deviation from the centre over all T samples. A flat
            // place gives a strength near full. a = min(1, 1.5 x sqrt(m)), so an RMS deviation of
            // 0.2 keeps 30 % of the pixel and takes 70 % of the average.
            const float m = D / static_cast<float>(T);
            j.strength_plane[at(x, y, w)] = MP_StoreU16(1.0f - m);
            const float a = MP_fmin(1.0f, std::sqrt(m) * 1.5f);
            std::uint16_t* z = j.dst + 3 * at(x, y, w);
            for (int c = 0; c < 3; ++c)
                z[c] = MP_ClampU16(A[c] / V * (1.0f - a) + a * static_cast<float>(px[c]));
        }
}

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (!MP_Geometry::MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The strength plane is allocated only if Z was. On either failure, Z is freed and -1 is
    // returned.
    auto* Z = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6u));
    auto* strength = Z ? static_cast<std::uint16_t*>(MP_Alloc(pixels * 2u)) : nullptr;
    if (!strength) {
        MP_Free(Z);
        return -1;
    }
    // dst then holds the image, serves as the source of the averaging pass, and finally receives
    // the quantised result. Z takes the averaged image.
    intoDestination(src, dst, pixels);
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_JobBlock& j = g_DitherJob;
    j.width = width;
    j.height = height;
    // The level count runs from 1 to 9 as p[1][0] goes from 0 to 1.
    j.level_falloff = 1.0f - MP_clamp01(params->p[0][0]);
    j.level_count = static_cast<int>(MP_clamp01(params->p[1][0]) * 8.0f + 1.0f);
    j.src = dst;
    j.dst = Z;
    j.strength_plane = strength;
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(MP_TaskRemoveArtifactsRow, &tp, height, MP_UI_GetThreadCount(), artifactsAfterGroup, nullptr);
    // An abort skips the quantisation, leaving dst as the copied source, but both buffers are
    // still freed. The receiver's strength value scales its error, so error spreads fully only
    // where the place is flat.
    if (!MP_UI_GetAbort())
        rasterPass(width, height, dst, Z, params, 4, 3, MP_RemoveArtifactsLevels(params->p[2][0]), 128.0f,
                   [&](int x, int y, int) { return static_cast<int>(strength[at(x, y, width)]); }, 0.7f, 0.3f);
    MP_Free(Z);
    MP_Free(strength);
    return 0;
}

int MP_calcPixelDitherFS(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!MP_Geometry::MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The work copy collects the diffused error, while dst keeps the unquantised values until each
    // pixel is finished.
    auto* work = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u));
    if (!work)
        return -1;
    intoDestination(src, dst, pixels);
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    // The whole image, whatever the caller's byte count says.
    std::memcpy(work, dst, pixels * 6u);
    const std::uint16_t* image = dst;
    // Each receiver's error is scaled by its own channel value in the image, so a black receiver
    // gets none. Receivers always lie later in raster order, so image still holds their unfinished
    // values when they are read.
    rasterPass(width, height, dst, work, params, 2, 1, MP_DitherFSLevels(params->p[0][0]), 512.0f,
               [&](int x, int y, int c) { return static_cast<int>(image[3 * at(x, y, width) + c]); }, 0.0f, 1.0f);
    return 0;
}
