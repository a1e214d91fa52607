// Lightning: a recursive random walk along a drawn line stamps soft discs into a float light
// buffer; the light is added to the picture, blurred into an aura and added again.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

// Counts the MP_FlashStreak calls currently running. The driver resets it, and branches are only
// spawned while it stays under 300.
int g_FlashNesting = 0;

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Returns a value in [-1, 32767/16384 − 1], from the low 15 bits of MP_Random.
inline float drawSigned() { return static_cast<float>((MP_Random() & 0x7fff) - 16384) / 16384.0f; }

// Timing lines for the console, only while the engine is verbose (video and batch runs are not).
void timing(double& start, const char* what)
{
    if (MP_UI_GetVerbose()) {
        std::printf("%8.2f ms %s\n", static_cast<float>(MP_GetTimeSince(start)), what);
        std::fflush(stdout);
    }
    start = MP_GetTime();
}

} // namespace

// Walks from (x, y) step by step and stamps one soft disc per step. Energy falls by `decrement`
// and the branch chance grows by `increment` each step, until the energy drops below 0.001.
void MP_FlashStreak(int mainStreak, float b, float radius, float energy, float decrement, float accumulator,
                    float increment, float x, float y, float dx, float dy, float d0x, float d0y, const float colour[3],
                    int width, int height, MP_Params* params)
{
    ++g_FlashNesting;
    // The negated test also stops on NaN energy.
    if (!(energy >= 0.001f)) {
        --g_FlashNesting;
        return;
    }
    float* light = g_LightJob.light_plane;
    const std::size_t w = static_cast<std::size_t>(width);
    const float E0 = energy;
    const float R = radius;
    float E = energy, acc = accumulator;
    for (;;) {
        // Truncation is bounded so that far-off coordinates cannot overflow int.
        const int px = MP_TruncToInt(x, -2000000000, 2000000000), py = MP_TruncToInt(y, -2000000000, 2000000000);
        const bool inside = px >= 0 && px < width && py >= 0 && py < height;
        // Geometry opacity shrinks the disc radius rather than dimming it. Outside the picture or
        // without geometry, the opacity is 1.
        const float o = params->geometry_needed != 0 && inside
                            ? MP_calcGeometryMethodOpacity(px, py, width, height, 9, params)
                            : 1.0f;
        const float Re = o * R;
        const int K = MP_TruncToInt(Re, 0, 1 << 20);
        // The main streak fades in over the first 5 % of its energy. For example, E0 = 1 and E =
        // 0.975 give J = 0.025·0.975/0.05 ≈ 0.49.
        const float J = mainStreak && E > 0.95f * E0 ? (E0 - E) * E / (0.05f * E0) : E;
        // Radii below 1 still stamp the centre pixel with K = 0. A radius of 1 or more that
        // geometry pushes under 1 draws nothing.
        if ((K >= 1 || R < 1.0f) && Re > 0.0f) {
            const float inv = 1.0f / (Re * Re);
            // The window is clipped to the picture, so a centre off the picture yields empty
            // loops.
            const int ya = MP_max(-K, -py), yb = MP_min(K, height - 1 - py);
            const int xa = MP_max(-K, -px), xb = MP_min(K, width - 1 - px);
            for (int j = ya; j <= yb; ++j) {
                float* row = light + 3 * (w * static_cast<std::size_t>(py + j));
                for (int i = xa; i <= xb; ++i) {
                    const float d = static_cast<float>(i * i + j * j) * inv;
                    if (d < 1.0f) {
                        // The falloff is (1 − d)^4, where d is the squared distance over Re².
                        const float e = 1.0f - d, f = J * e * e * e * e;
                        float* q = row + 3 * static_cast<std::size_t>(px + i);
                        q[0] += colour[0] * f;
                        q[1] += colour[1] * f;
                        q[2] += colour[2] * f;
                    }
                }
            }
        }
        x += dx;
        y += dy;
        // Wander scales with energy through q in 0.5..1. The 0.875/0.125 mix pulls the direction
        // back toward the start direction d0 each step.
        const float q = 0.5f + 0.5f * E;
        dx = (drawSigned() * 0.5f * q * b + dx) * 0.875f + d0x * 0.125f;
        dy = (drawSigned() * 0.5f * q * b + dy) * 0.875f + d0y * 0.125f;
        E -= decrement;
        acc += increment;
        if (g_FlashNesting < 300) {
            const int r3 = MP_Random() & 0x7fff;
            // The branch chance per step is acc, read as a fraction of 32767, and acc grows by
            // `increment` every step.
            if (static_cast<float>(r3) < static_cast<float>(static_cast<int>(acc * 32767.0f))) {
                // A branch takes 50–75 % of the current radius and energy, a fixed decrement, and
                // a fresh accumulator. Its direction lies midway between this streak's start
                // direction and its current one.
                const float k = static_cast<float>(MP_Random() & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                const float bx = (d0x + dx) * 0.5f, by = (d0y + dy) * 0.5f;
                MP_FlashStreak(0, b, k * R, k * E, 0.001f, 0.0f, increment, x, y, bx, by, bx, by, colour, width,
                               height, params);
            }
        }
        if (!(E >= 0.001f))
            break;
    }
    --g_FlashNesting;
}

void MP_TaskFlashAddLight(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t n = static_cast<std::size_t>(j.width) * 3;
    // light_factor is 1 for the sharp streaks and 16·aura for the blurred pass.
    const float f = j.light_factor;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = n * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + row;
        std::uint16_t* d = j.dst + row;
        const float* l = j.light_plane + row;
        for (std::size_t i = 0; i < n; ++i)
            d[i] = MP_StoreU16(MP_fmin(1.0f, static_cast<float>(s[i]) * MP_INV65535 + f * l[i]));
    }
}

void MP_TaskFlashBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = 3 * w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + row;
        // aux holds the lit effect and src the original picture; the layer method mixes them per
        // pixel.
        const std::uint16_t* e = j.aux + row;
        std::uint16_t* d = j.dst + row;
        for (std::size_t x = 0; x < w; ++x, s += 3, e += 3, d += 3) {
            const MP_float3 O{s[0] * MP_INV65535, s[1] * MP_INV65535, s[2] * MP_INV65535};
            MP_float3 L{e[0] * MP_INV65535, e[1] * MP_INV65535, e[2] * MP_INV65535};
            const MP_float3 v = MP_calcLayerMethodOpacity(O, L, j.blend_type, j.opacity);
            d[0] = MP_StoreU16(v.r);
            d[1] = MP_StoreU16(v.g);
            d[2] = MP_StoreU16(v.b);
        }
    }
}

int MP_calcPixelFlash(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Invalid input returns 0 without writing dst.
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    const float s = params->previewscalingfactor;
    // The start radius is 1..16 pixels, scaled for the preview.
    const float R0 = s * (15.0f * MP_LightFraction(params, 0) + 1.0f);
    const float E0 = MP_LightFraction(params, 1);
    const float increment = powf(MP_LightFraction(params, 2), 1.5f) * 0.00007f;
    const float aura = MP_LightFraction(params, 3);
    const float b = 2.0f * MP_LightFraction(params, 4);
    // The seed is fixed and then reseeded n times. The same settings therefore always draw the
    // same bolt, and this slider picks a different one.
    const int reseeds = static_cast<int>(MP_LightFraction(params, 5) * 1000.0f);
    // The aura blur radius goes up to 45 % of the shorter side.
    const int auraRadius = MP_TruncToInt(static_cast<float>(MP_min(width, height)) * 0.45f * aura * s, 0, 1 << 20);
    const float colour[3] = {MP_LightFraction(params, 7, 2), MP_LightFraction(params, 7, 3),
                             MP_LightFraction(params, 7, 4)};

    const std::size_t pixels = MP_LightPixels(width, height);
    // Twelve bytes per pixel: three floats.
    auto* light = reinterpret_cast<float*>(MP_GetBuffer(pixels * 12));
    auto* inter = light ? static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6)) : nullptr;
    // On failure, progress is completed before returning -1.
    if (!light || !inter) {
        MP_Free(inter);
        MP_LightReport(1.0f);
        return -1;
    }
    MP_MT_PrepareGeometrySets(width, height, 9, params);
    double clock = MP_GetTime();
    // Streaks accumulate with +=, so the light buffer must start at zero.
    std::memset(light, 0, pixels * 12);
    timing(clock, "Clear Buffer");

    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.light_plane = light;
    job.blend_type = MP_LightBlendMode(params, 8);
    job.opacity = MP_LightOpacity(params, 8);

    MP_SetRandomSeed(0x12345678);
    for (int k = 0; k < reseeds; ++k) {
        const int hi = MP_Random() & 0x7fff;
        const int lo = MP_Random() & 0x7fff;
        MP_SetRandomSeed((hi << 16) + lo);
    }
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    // End points map slider fractions 0..1 to −2 %..102 % of the picture.
    const float Px = fw * (MP_LightFraction(params, 6, 0) * 1.04f - 0.02f);
    const float Py = fh * (MP_LightFraction(params, 6, 1) * 1.04f - 0.02f);
    const float Qx = fw * (MP_LightFraction(params, 6, 2) * 1.04f - 0.02f);
    const float Qy = fh * (MP_LightFraction(params, 6, 3) * 1.04f - 0.02f);
    const float L = sqrtf((Qx - Px) * (Qx - Px) + (Qy - Py) * (Qy - Py));
    g_FlashNesting = 0;
    // A line of length 0 has no direction: nothing is drawn.
    if (L > 0.0f) {
        // Steps are 1/√2 pixel long, and the decrement of 0.5/L gives the main streak about 2·E0·L
        // steps. For example, L = 100 and E0 = 0.5 give about 100 steps, roughly 71 pixels.
        const float ux = (Qx - Px) / (L * sqrtf(2.0f)), uy = (Qy - Py) / (L * sqrtf(2.0f));
        MP_FlashStreak(1, b, R0, E0, 0.5f / L, 0.0f, increment, Px, Py, ux, uy, ux, uy, colour, width, height,
                       params);
    }
    timing(clock, "Calc Streaks");
    MP_LightReport(0.1f);

    job.src = src;
    job.dst = inter;
    job.light_factor = 1.0f;
    // The first pass adds the sharp light into inter.
    MP_LightRunRows(MP_TaskFlashAddLight, height, false);
    timing(clock, "Add Streaks to Image");
    MP_LightReport(0.2f);

    const bool blend = MP_LightBlendWanted(params, 8);
    // The light is blurred in place, so the aura pass reuses the same buffer.
    MP_MT_BlurFloatRGB(auraRadius, 5, width, height, light, light, 12, 12);
    timing(clock, "gauss-soften Aura");
    job.src = inter;
    // With a blend, the aura result stays in inter for the blend pass; otherwise it goes straight
    // to dst.
    job.dst = blend ? inter : dst;
    job.light_factor = 16.0f * aura;
    MP_LightRunRows(MP_TaskFlashAddLight, height, false);
    timing(clock, "Add Aura to Image");
    MP_LightReport(0.9f);

    if (blend) {
        job.src = src;
        job.aux = inter;
        job.dst = dst;
        MP_LightRunRows(MP_TaskFlashBlend, height, false);
    }
    MP_Free(inter);
    MP_LightReport(1.0f);
    return 0;
}
