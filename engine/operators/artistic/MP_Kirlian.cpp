// Kirlian glow: streaks grow from the edges of the smoothed picture and are added to it.

#include "engine/operators/artistic/MP_Kirlian.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Kirlian;

namespace {

// min(1, smoothed x base + glow) per channel.
inline MP_float3 kirlianEffect(const MP_Operators::MP_JobBlock& j, std::size_t at)
{
    const MP_float3 s = pixelOf(j.smoothed + 3 * at);
    // The glow plane holds three floats per pixel in the same order as the picture.
    const float* g = j.glow_plane + 3 * at;
    return MP_float3{MP_fmin(1.0f, s.r * j.base_factor + g[0]), MP_fmin(1.0f, s.g * j.base_factor + g[1]),
                     MP_fmin(1.0f, s.b * j.base_factor + g[2])};
}

// Shared is true when other tasks of the chunk add into the same plane at once, which makes each
// flush atomic. Each task walks rows tp.y0..y1 of its chunk and its own contiguous part of the
// columns. Every pixel with a strong enough edge sends one streak of deposits through the plane.
template <bool Shared>
void kirlianStreaksRows(const TaskFuncParams& tp)
{
    const auto& j = jobOf(tp);
    const int w = j.width, h = j.height;
    // On pictures with a side of 32767 or more, turbulence and steering are applied even at zero
    // sliders.
    const bool big = w >= 32767 || h >= 32767;
    const bool steer = big || MP_fabs(j.steering) >= 0.001f;
    const bool turb = big || j.turbulence >= 0.001f;
    // (w x h)^(1/4) x 2500: a 1000 x 1000 picture gives about 79057.
    const float lengthScale = MP_sqrt(MP_sqrt(static_cast<float>(h) * static_cast<float>(w))) * 0.5f * 5000.0f;
    const float limit = static_cast<float>(j.step_limit);
    int x0, x1;
    MP_KirlianPart(w, tp.band, tp.bands, &x0, &x1);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            const std::uint16_t* e = j.edge_image + 3 * at;
            // Edge strength is the green channel's distance from mid-grey in either direction.
            // e[1] = 40000 gives (0.2207 - 0.005) x 79057, about 17050 steps, which is cut to
            // step_limit below. Mid-grey gives a negative length and no streak.
            float o = (MP_fabs(static_cast<float>(e[1]) * kInv65535 - 0.5f) * 2.0f - 0.005f) * lengthScale;
            // The negated test also skips NaN.
            if (!(o >= 1.0f))
                continue;
            o = MP_fmin(o, limit);
            const int count = static_cast<int>(o);
            float J = (static_cast<float>(e[0]) * kInv65535 - 0.5f) * j.direction_scale;
            float I = (static_cast<float>(e[2]) * kInv65535 - 0.5f) * j.direction_scale;
            MP_float3 c = pixelOf(j.smoothed + 3 * at);
            // The colour moves from the smoothed pixel towards the glow colour by 1/o of the gap
            // per step, so after count steps it is within one step of the glow colour.
            const MP_float3 dc{(j.glow_colour[0] - c.r) / o, (j.glow_colour[1] - c.g) / o, (j.glow_colour[2] - c.b) / o};
            float a = j.start_intensity;
            float px = static_cast<float>(x), py = static_cast<float>(y);
            // One per streak; its destructor flushes the last pixel's sum when the streak ends.
            MP_KirlianDeposits<Shared, 3> deposits(j.deposit_plane);
            for (int k = 0; k < count; ++k) {
                const float fx = floorf(px), fy = floorf(py);
                // Testing the floored position before converting it keeps the index inside the
                // plane; a streak stops at the picture's border.
                if (!(fx >= 0.0f && fx < static_cast<float>(w) && fy >= 0.0f && fy < static_cast<float>(h)))
                    break;
                const std::size_t hit = static_cast<std::size_t>(fy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(fx);
                const float v[3] = {c.r * a, c.g * a, c.b * a};
                deposits.add(hit, v);
                a *= j.decay;
                c.r += dc.r;
                c.g += dc.g;
                c.b += dc.b;
                if (turb) {
                    const std::int16_t* n = j.noise_field + 2 * hit;
                    // Turbulence nudges the direction by the noise stored for the pixel the streak
                    // is on.
                    J = J + j.turbulence * static_cast<float>(n[0]) / 65535.0f;
                    I = I + j.turbulence * static_cast<float>(n[1]) / 65535.0f;
                }
                if (steer) {
                    const std::uint16_t* eh = j.edge_image + 3 * hit;
                    // Steering reads the edge field at the streak's current pixel, with 32767
                    // meaning no change.
                    J = J + j.steering * static_cast<float>(eh[0] - 32767) / 65535.0f;
                    I = I + j.steering * static_cast<float>(eh[2] - 32767) / 65535.0f;
                }
                px += J;
                py += I;
            }
        }
}

} // namespace

void MP_TaskKirlianStreaks(TaskFuncParams tp)
{
    // With a single band no other task writes the plane during the chunk, so plain additions
    // suffice.
    if (tp.bands > 1)
        kirlianStreaksRows<true>(tp);
    else
        kirlianStreaksRows<false>(tp);
}

void MP_TaskKirlianOutput(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + static_cast<std::size_t>(x);
            store(j.dst + 3 * at, kirlianEffect(j, at));
        }
}

void MP_TaskKirlianOutputBlend(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const bool geo = p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + static_cast<std::size_t>(x);
            const MP_float3 src = pixelOf(j.src + 3 * at);
            // The geometry opacity uses set 9, prepared in MP_calcPixelKirlian. A t of 0 or NaN
            // keeps the source pixel, and 0 < t < 1 mixes the layered result back towards it.
            const float t = geo ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 9, p) : 1.0f;
            if (!(t > 0.0f)) {
                store(j.dst + 3 * at, src);
                continue;
            }
            MP_float3 v = kirlianEffect(j, at);
            MP_float3 b = MP_calcLayerMethodOpacity(src, v, j.blend_type, j.opacity);
            if (t < 1.0f)
                b = MP_calcGeometryMethodBlend(src, b, t);
            store(j.dst + 3 * at, b);
        }
}

// Runs a smoothing pre-pass, then the edge field of the smoothed picture and its optional blur,
// then the noise field. Next come the streak pass into a fixed-point plane, conversion and
// normalisation, and finally the output pass. Every failure before the output frees what it
// allocated and leaves dst alone.
int MP_calcPixelKirlian(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                        int dstBytesPerPixel, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    const float s = MP_KirlianScale(params);
    const float u = params->unit_kernel_multiplier;
    float pf[7];
    for (int i = 0; i < 7; ++i)
        pf[i] = MP_KirlianFraction(params, i);
    const int R = MP_KirlianWeightRadius(params);
    const int G = MP_KirlianBlurRadius(s, pf[0]);
    // Decay starts at 0.989; pf1 = 1 and s = 1 give 0.999.
    const float decay = 0.989f + 0.01f * MP_sqrt(pf[1]) * MP_sqrt(s);
    // pf2 = 0.5 and s = 1 give 0.007.
    const float start = 0.001f + 0.012f * pf[2] / MP_sqrt(s);
    // pf2 = 0.5 and s = 1 give 12 x 0.25 x 2 + 0.25 = 6.25, the value the largest glow entry is
    // scaled to.
    const float level = 12.0f * pf[2] * pf[2] * (s + 1.0f) + 0.25f;
    // Basis runs from 1 (pf4 = 0) to -1 (pf4 = 1); its sign turns both the streak direction and
    // the steering round.
    const float basis = (1.0f - pf[4]) * 2.0f - 1.0f;
    const float cr = MP_clamp01(params->p[7][2]), cg = MP_clamp01(params->p[7][3]), cb = MP_clamp01(params->p[7][4]);
    // The glow colour is scaled to unit length, so (1, 1, 1) becomes about 0.577 each. The floor
    // of 0.001 keeps a black colour from dividing by zero.
    const float norm = MP_sqrt(MP_fmax(cr * cr + cg * cg + cb * cb, 0.001f));
    const int blendType = MP_GetLayerType(params->p[8][0]);
    const float opacity = MP_clamp01(MP_GetLayerOpacity(params->p[8][1]));
    const std::size_t N = MP_KirlianPixels(width, height);

    MP_Params smooth;
    MP_KirlianPrePassRecord(params, &smooth, 0.1f, pf[0]);
    MP_calcKernelShape(MP_TruncToInt(s * 50.0f * u, 0, 500), &smooth);

    auto* smoothed = static_cast<std::uint16_t*>(MP_AllocImageMemory(6 * N));
    if (!smoothed)
        return MP_OUTOFMEMORY;
    // The smoothing pre-pass reports in the first tenth of the range. Afterwards the offset moves
    // past that tenth and the range becomes the remaining nine tenths.
    MP_CurrentProgressRange *= 0.1f;
    const int rc = MP_calcPixelImageSmooth(width, height, src, smoothed, srcBytesPerPixel, dstBytesPerPixel, &smooth);
    if (rc != MP_SUCCESS) {
        // Its destination would hold no picture.
        std::free(smoothed);
        return rc;
    }
    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    MP_CurrentProgressRange *= 9.0f;

    auto* luminance = reinterpret_cast<float*>(MP_GetBuffer(4 * N));
    auto* edges = luminance ? static_cast<std::uint16_t*>(MP_AllocImageMemory(6 * N)) : nullptr;
    // The fixed-point sums of the streaks, then (converted in place) the float glow plane.
    auto* glow = edges ? static_cast<float*>(MP_AllocImageMemory(24 * N)) : nullptr;
    // Each allocation runs only if the previous one succeeded, so one null test covers all three.
    // The luminance block comes from MP_GetBuffer and is not freed here.
    if (!glow) {
        std::free(edges);
        std::free(smoothed);
        return MP_OUTOFMEMORY;
    }
    MP_MT_PrepareGeometrySets(width, height, 9, params);

    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.opacity = opacity;
    j.blend_type = blendType;
    MP_KirlianEdgeField(params, width, height, R, smoothed, luminance, edges);
    // Blur radius 5G; G = 0 leaves the edge field sharp.
    if (G > 0)
        MP_MT_BlurRGB16Glow(5 * G, 5, width, height, edges, edges, 6, 6);

    // The noise field takes the luminance plane's block, which is no longer needed.
    auto* noise = reinterpret_cast<std::int16_t*>(MP_GetBuffer(4 * N));
    if (!noise) {
        std::free(glow);
        std::free(edges);
        std::free(smoothed);
        return MP_OUTOFMEMORY;
    }
    // A fixed seed gives the same noise on every run, with values spread from -32767 to 32767.
    MP_SetRandomSeed(0x12345678);
    for (std::size_t i = 0; i < N; ++i) {
        noise[2 * i] = static_cast<std::int16_t>((MP_Random() & 0x7fff) * 2 - 32767);
        noise[2 * i + 1] = static_cast<std::int16_t>((MP_Random() & 0x7fff) * 2 - 32767);
    }
    // The streak pass adds into the plane, so it must start at zero.
    std::memset(glow, 0, 24 * N);

    j.width = width;
    j.height = height;
    j.glow_colour[0] = cr / norm;
    j.glow_colour[1] = cg / norm;
    j.glow_colour[2] = cb / norm;
    j.decay = decay;
    j.start_intensity = start;
    // Example: pf5 = 1 and a positive basis give -0.05.
    j.steering = MP_sign(basis) * (2.0f * pf[5] - 1.0f) * (-0.01f) * 5.0f;
    j.direction_scale = 5.0f * basis;
    j.turbulence = pf[6] * 0.02f;
    // Streaks are at most 5000 steps long.
    j.step_limit = MP_KirlianStepLimit(start, decay, 5000);
    j.noise_field = noise;
    j.src = smoothed;
    j.smoothed = smoothed;
    j.deposit_plane = reinterpret_cast<std::int64_t*>(glow);
    j.edge_image = edges;
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    // Row chunks of about height / (2 x workers): 1000 rows and 4 workers give 125 chunks, and
    // each chunk's bands split the columns.
    MP_KirlianChunks(MP_TaskKirlianStreaks, params, height, MP_max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(2 * workers))),
                     false, height);
    // The job pointers are cleared as their planes are released or reused, so no later pass reads
    // them.
    std::free(edges);
    j.edge_image = nullptr;
    j.deposit_plane = nullptr;
    // Afterwards the first 12N bytes of glow hold 3N floats, which the output reads as glow_plane.
    MP_KirlianDepositsToFloat(glow, 3 * N);

    MP_KirlianNormalise(params, glow, width, height, level);

    j.width = width;
    j.height = height;
    j.opacity = opacity;
    j.base_factor = pf[3];
    j.blend_type = blendType;
    // The blend compares against the original picture, while the effect itself is built on the
    // smoothed one.
    j.src = src;
    j.dst = dst;
    j.smoothed = smoothed;
    j.glow_plane = glow;
    MP_KirlianPlainBands(MP_NeedsLayerBlend(blendType, opacity, params) ? MP_TaskKirlianOutputBlend : MP_TaskKirlianOutput,
                         params, height);
    std::free(glow);
    std::free(smoothed);
    return MP_SUCCESS;
}
