// Moon: the picture of texture slot 1 on a bulging disc, lit by the phase, tinted and wrapped in
// a glow that follows the same light; the moon layer is added to the picture.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Lit-side shading of offset (i, j) for the radius of the pass; false outside the disc or in shadow.
inline bool moonShade(const MP_JobBlock& jb, int i, int j, float& shade, float& d)
{
    // d is the distance from the centre divided by the radius of the current pass (disc or glow).
    // Values of 1 or more, and NaN, leave the disc.
    const float rho = jb.moon_radius;
    const float fi = static_cast<float>(i), fj = static_cast<float>(j);
    d = sqrtf(fi * fi + fj * fj) / rho;
    if (!(d < 1.0f))
        return false;
    // The bulge height falls from 1 at the centre to 0 at the rim. For example, d = 0.75 gives z =
    // 0.5.
    const float z = sqrtf(1.0f - d);
    const float nx = fi / rho, ny = fj / rho;
    const float* L = jb.moon_light;
    const float dot = nx * L[0] + ny * L[1] + z * L[2];
    // Only normals facing against the light vector are lit. A zero or positive dot, or NaN, counts
    // as shadow.
    if (!(dot < 0.0f))
        return false;
    const float nl = sqrtf(nx * nx + ny * ny + z * z) * sqrtf(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    // shade is the cosine times z, mapped to 0.01 … 1. For example, cosine 0.5 and z 0.5 give
    // 0.25·0.99 + 0.01 = 0.2575.
    shade = (-dot / nl) * z * 0.99f + 0.01f;
    return true;
}

// Every image column of a relative row once: fn(offset i, column X).
template <class Fn>
inline void moonColumns(const MP_JobBlock& jb, Fn fn)
{
    // Offsets i run over [-K, K) around the centre column cx, and fn receives each offset with its
    // image column X.
    const int W = jb.width, cx = jb.moon_cx, K = jb.moon_extent;
    if (!jb.light_panorama) {
        // Without panorama, the range is cut to the picture. For example, cx = 5, K = 10 and W =
        // 100 give i from -5 to 9, which is columns 0 to 14.
        const int a = MP_max(-K, -cx), b = MP_min(K - 1, W - 1 - cx);
        for (int i = a; i <= b; ++i)
            fn(i, cx + i);
        return;
    }
    if (2 * K <= W) {
        for (int i = -K; i < K; ++i) {
            // C++ % keeps the sign of the dividend, so negative results are moved up by W. For
            // example, cx = 2, i = -5 and W = 100 give -3, which becomes 97.
            int X = (cx + i) % W;
            fn(i, X < 0 ? X + W : X);
        }
        return;
    }
    // The moon or its glow is wider than the picture: each column takes its nearest offset.
    for (int X = 0; X < W; ++X) {
        // i0 is the forward offset in [0, W). The nearer of i0 and i0 − W is taken, and the other
        // is used when the nearer one falls outside [-K, K). For example, W = 100, cx = 10 and X =
        // 80 give i0 = 70 and i = -30.
        int i0 = (X - cx) % W;
        if (i0 < 0)
            i0 += W;
        int i = i0 <= W - i0 ? i0 : i0 - W;
        if (i < -K || i >= K)
            i = i == i0 ? i0 - W : i0;
        if (i >= -K && i < K)
            fn(i, X);
    }
}

} // namespace

// Rows here are offsets j from moon_cy, not image rows. The disc pass overwrites layer pixels
// inside the disc and leaves the rest of the layer as it is.
void MP_TaskMoonDisc(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const float K = static_cast<float>(jb.moon_extent);
    const float tw = static_cast<float>(jb.moon_tex_w), th = static_cast<float>(jb.moon_tex_h);
    for (int j = tp.y0; j < tp.y1; ++j) {
        const int y = jb.moon_cy + j;
        // Offsets that land above or below the picture are skipped, so a moon near an edge is cut
        // off.
        if (y < 0 || y >= jb.height)
            continue;
        std::uint16_t* line = jb.light_layer + 3 * w * static_cast<std::size_t>(y);
        moonColumns(jb, [&](int i, int X) {
            float shade, d;
            if (!moonShade(jb, i, j, shade, d))
                return;
            // Offsets -K … K map onto 0 … 1 of the texture. For example, i = 0 samples the
            // texture's middle column.
            const MP_float3 s = MP_SampleRGB24Bilinear((static_cast<float>(i) / K * 0.5f + 0.5f) * tw,
                                                       (static_cast<float>(j) / K * 0.5f + 0.5f) * th, jb.moon_tex_w,
                                                       jb.moon_tex_h, jb.moon_texture);
            std::uint16_t* p = line + 3 * static_cast<std::size_t>(X);
            p[0] = MP_ClampU16(s.r * jb.light_rgb[0] * 65535.0f * shade);
            p[1] = MP_ClampU16(s.g * jb.light_rgb[1] * 65535.0f * shade);
            p[2] = MP_ClampU16(s.b * jb.light_rgb[2] * 65535.0f * shade);
        });
    }
}

// This pass runs after the disc pass with the larger glow radius, and adds onto what the disc
// wrote.
void MP_TaskMoonGlow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const float g = 65535.0f * jb.moon_glow * 0.25f;
    for (int j = tp.y0; j < tp.y1; ++j) {
        const int y = jb.moon_cy + j;
        if (y < 0 || y >= jb.height)
            continue;
        std::uint16_t* line = jb.light_layer + 3 * w * static_cast<std::size_t>(y);
        moonColumns(jb, [&](int i, int X) {
            float shade, d;
            if (!moonShade(jb, i, j, shade, d))
                return;
            // The amount is 0 at the glow rim (d = 1) and in shadow, and it scales with the phase
            // weight.
            const float amount = jb.moon_phase * (1.0f - d) * shade;
            std::uint16_t* p = line + 3 * static_cast<std::size_t>(X);
            // Each addition is truncated to an integer before it is added and clamped.
            for (int c = 0; c < 3; ++c)
                p[c] = MP_ClampU16(static_cast<float>(p[c]) +
                                   static_cast<float>(static_cast<int>(amount * jb.light_rgb[c] * g)));
        });
    }
}

// Computes s + I·l in 14-bit fixed point. For example, I = 0.5 gives i14 = 8192, and l = 1000 with
// s = 2000 gives (8192·3000 + 8192·2000) >> 14 = 2500.
void MP_TaskMoonAdd(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t n = 3 * static_cast<std::size_t>(jb.width);
    const std::int64_t i14 = static_cast<std::int64_t>(jb.light_intensity * 16384.0f);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = n * static_cast<std::size_t>(y);
        const std::uint16_t* s = jb.src + row;
        const std::uint16_t* l = jb.light_layer + row;
        std::uint16_t* d = jb.dst + row;
        for (std::size_t k = 0; k < n; ++k) {
            const std::int64_t v = (i14 * (l[k] + s[k]) + (16384 - i14) * s[k]) >> 14;
            d[k] = static_cast<std::uint16_t>(v > 65535 ? 65535 : v);
        }
    }
}

void MP_TaskMoonBlend(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const float I = jb.light_intensity;
    // Uses the same s + I·l rule in float, capped at 1, for the source colour S that MP_FinishRows
    // passes in.
    MP_Artistic::MP_FinishRows(tp, 7, [&](int, int, std::size_t at, const MP_float3& S) {
        const std::uint16_t* l = jb.light_layer + 3 * at;
        auto ch = [&](float s, std::uint16_t v) {
            return MP_fmin(1.0f, (1.0f - I) * s + (static_cast<float>(v) * MP_INV65535 + s) * I);
        };
        return MP_float3{ch(S.r, l[0]), ch(S.g, l[1]), ch(S.b, l[2])};
    });
}

// Returns -1 when texture slot 1 is unusable or no layer buffer is available. The order is disc
// pass, then glow pass, then add or blend into dst.
int MP_calcPixelMoon(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // The moon picture must be packed 8-bit RGB.
    const TextureSlot tex = MP_GetTextureSlot(1);
    if (!tex.pixels || tex.bytesPerPixel != 3 || tex.width <= 0 || tex.height <= 0)
        return -1;
    const std::size_t pixels = MP_LightPixels(width, height);
    auto* layer = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6));
    if (!layer)
        return -1;
    const float size = MP_LightFraction(params, 0), phase = MP_LightFraction(params, 1);
    const float glowAmount = MP_LightFraction(params, 4);
    // The +1 keeps the radius at least 1. For example, 800×600 with size 0.5 gives 0.5 · 600 · 0.5
    // + 1 = 151.
    const float R = 0.5f * static_cast<float>(MP_min(width, height)) * size + 1.0f;
    const float a = phase * 2.0f * 3.14159265f;
    // The glow radius spans R (amount 0) to 7R (amount 1).
    const float Rg = R * (6.0f * glowAmount + 1.0f);
    // e runs from 0 to 2 and picks the tint below.
    const float e = 2.0f * MP_LightFraction(params, 3);

    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = dst;
    job.light_layer = layer;
    job.moon_texture = tex.pixels;
    job.moon_tex_w = tex.width;
    job.moon_tex_h = tex.height;
    // Fraction 1 would give column width, so the centre is held on the last column or row.
    job.moon_cx = MP_min(width - 1, static_cast<int>(static_cast<float>(width) * MP_LightFraction(params, 5, 0)));
    job.moon_cy = MP_min(height - 1, static_cast<int>(static_cast<float>(height) * MP_LightFraction(params, 5, 1)));
    // At phase 0 the light is (0, 0, 2). Every visible normal then has a positive dot, so nothing
    // is lit. At phase 0.5 it is (0, 0, −2) and the whole disc is lit.
    job.moon_light[0] = 2.0f * sinf(a);
    job.moon_light[1] = -0.4f * sinf(a);
    job.moon_light[2] = 2.0f * cosf(a);
    job.light_rgb[0] = 1.0f;
    // e = 0 gives white, e = 1 gives (1, 240/255, 96/255), and e = 2 gives (1, 96/255, 32/255).
    if (e < 1.0f) {
        job.light_rgb[1] = (240.0f * e + 255.0f * (1.0f - e)) / 255.0f;
        job.light_rgb[2] = (96.0f * e + 255.0f * (1.0f - e)) / 255.0f;
    } else {
        const float f = e - 1.0f;
        job.light_rgb[1] = (240.0f * (1.0f - f) + 96.0f * f) / 255.0f;
        job.light_rgb[2] = (96.0f * (1.0f - f) + 32.0f * f) / 255.0f;
    }
    job.moon_glow = 3.0f * glowAmount;
    // The glow weight is 1.5 at phase 0.5 and 0 at phases 0 and 1.
    job.moon_phase = (1.0f - MP_fabs(phase - 0.5f) * 2.0f) * 1.5f;
    job.light_intensity = MP_LightFraction(params, 2);
    job.light_panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    job.blend_type = MP_LightBlendMode(params, 6);
    job.opacity = MP_LightOpacity(params, 6);

    MP_MT_PrepareGeometrySets(width, height, 7, params);
    // The disc pass writes only inside the disc and the glow pass adds, so the layer must start at
    // zero.
    std::memset(layer, 0, pixels * 6);
    // The tasks read radius and extent from the shared job, so each pair must be set before its
    // own pass starts.
    job.moon_radius = R;
    job.moon_extent = static_cast<int>(R + 1.0f);
    MP_LightRunRelativeRows(MP_TaskMoonDisc, height, job.moon_extent);
    job.moon_radius = Rg;
    job.moon_extent = static_cast<int>(Rg + 1.0f);
    MP_LightRunRelativeRows(MP_TaskMoonGlow, height, job.moon_extent);
    MP_LightRunRows(MP_LightBlendWanted(params, 6) ? MP_TaskMoonBlend : MP_TaskMoonAdd, height, true);
    return 0;
}
