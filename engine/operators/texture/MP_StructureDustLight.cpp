// Dust and light structures. Dust scatters seeded specks cut from a 4 x 4 sprite sheet over the
// image (dark, or light with a negative strength); the light structure adds the coloured light
// of a picture centred on the "Position" and then stretches the result's black and white point.

#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/texture/MP_Structure.h"
#include "engine/operators/texture/MP_StructureExposure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

using namespace MP_Structure;

namespace {

// Sprite cell side in sheet pixels. Drawing steps sheet coordinates by q = 128 / n for a sprite
// drawn n pixels wide.
constexpr int kCell = 128;           // sprite cell size of the sheet
constexpr int kSheet = 4 * kCell;    // the sheet is 4 x 4 cells
constexpr int kMaxParticles = 128;
constexpr int kNoDust = 65000;       // green at or above: no dust

// Row marks: a sprite row is set when it or the row below holds some dust.
void MarkSpriteRows(const std::uint16_t* sheet, int stride, std::int32_t* marks)
{
    // The 16 cells are numbered row by row. Cell s sits at column s & 3 and row s >> 2; for
    // example, s = 6 starts at sheet pixel (256, 128).
    for (int s = 0; s < 16; ++s) {
        bool rowHas[kCell];
        const std::size_t ox = static_cast<std::size_t>(kCell * (s & 3));
        const std::size_t oy = static_cast<std::size_t>(kCell * (s >> 2));
        for (int j = 0; j < kCell; ++j) {
            // The sheet is packed 16-bit RGB, stride pixels wide, so a pixel starts 3 values after
            // the one before it.
            const std::uint16_t* row = sheet + 3 * ((oy + static_cast<std::size_t>(j)) * static_cast<std::size_t>(stride) + ox);
            bool has = false;
            // Only the green channel decides; the scan stops at the first speck pixel of the row.
            for (int k = 0; k < kCell && !has; ++k)
                has = row[3 * k + 1] < kNoDust;
            rowHas[j] = has;
        }
        // The bilinear sample at a row position between j and j + 1 mixes in row j + 1, so a clean
        // row above a dusty one still has to be drawn.
        for (int j = 0; j < kCell; ++j)
            marks[s * kCell + j] = (rowHas[j] || (j + 1 < kCell && rowHas[j + 1])) ? 1 : 0;
    }
}

// The dark branch scales c by f = 1024 - A x (1 - v / 65536) over 1024. With A = 512: v = 0 halves
// c, and v = 32768 keeps 3/4 of it. The light branch adds about A / 1024 x (65000 - v) to c,
// capped at 65535.
inline int DustChannel(int c, int v, int A, bool dark)
{
    if (dark) {
        const int f = ((A * v) >> 16) - A + 1024;
        return (c * f) >> 10;
    }
    const int e = kNoDust - v;
    return std::min(65535, (((e + c) * A) >> 10) + (((1024 - A) * c) >> 10));
}

template <bool Blend>
void LightRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const MP_Params* params = tp.params;
    // H is a fraction of a full turn (the driver passes -0.5..0.5), and S is a shift in
    // saturation.
    const float I = j.struct_strength, H = j.hue_shift, S = j.sat_shift;
    const HalfTextureMap map(j);
    StructRows<Blend>(tp, 7, [&](int x, int y, const MP_float3& Sc) {
        const float tx = map.X(x), ty = map.Y(y);
        // The 16-bit slot picture is sampled at the half-texture position moved by the "Position"
        // sliders.
        const MP_float3 t = MP_SampleRGB16Bilinear(tx, ty, j.texture_width, j.texture_height, j.struct_texture16);
        MP_float3 L = MP_StructAdjustColour<true, true>(t, H, S);
        if (S > 0.0f) {
            // Saturated light keeps some of the picture's own colour where it is bright.
            const float a = (t.r + t.g + t.b) * 0.33333f;
            // a is the picture's mean brightness. At a = 1 the light is the raw picture colour; at
            // a = 0 it is the adjusted colour.
            L = MP_float3{(1.0f - a) * L.r + a * t.r, (1.0f - a) * L.g + a * t.g, (1.0f - a) * L.b + a * t.b};
        }
        float K;
        // The mask reads MP_SplineTable. The driver runs its table pass before these row passes.
        const float D = MP_StructMask(params, Sc, K);
        // The light is added, never subtracted, and each channel is capped at 1. For example, Sc.r
        // = 0.6, D = 1, I = 0.5, L.r = 0.9 gives 1.05, which becomes 1.
        return MP_float3{std::fmin((1.0f - D) * Sc.r + D * (Sc.r + I * L.r), 1.0f),
                         std::fmin((1.0f - D) * Sc.g + D * (Sc.g + I * L.g), 1.0f),
                         std::fmin((1.0f - D) * Sc.b + D * (Sc.b + I * L.b), 1.0f)};
    });
}

// Passes without progress: the dust structure reports none.
void RunQuietPasses(MP_TaskFunc worker, int height)
{
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_StructureJob, g_StructureJob.params);
    // The two null arguments are the progress callback and its state.
    MP_MT_RunRowPasses(worker, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
}

} // namespace

void MP_TaskStructureDustSprites(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    // n is the drawn sprite side in image pixels. For example, 1920 x 1080 with a size slider of
    // 0.5 gives dust_size 1.5, n = 192 and q = 0.667.
    const int n = static_cast<int>(j.dust_size * 128.0f);
    if (n <= 0)
        return;
    const float q = 128.0f / static_cast<float>(n);
    const float fn = static_cast<float>(n);
    // Strength is -1..1: zero or above darkens, below zero lightens. A is its size on a 0..1024
    // scale.
    const bool dark = j.dust_strength >= 0.0f;
    const int A = static_cast<int>(std::fabs(j.dust_strength) * 1024.0f);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int i = 0; i < j.dust_count; ++i) {
        // Particle i uses cell i mod 16. Its column i & 3 and row (i >> 2) & 3 are that cell's s &
        // 3 and s >> 2, so 128 particles share 16 sprites.
        const int s = i & 15;
        const float cx = static_cast<float>(kCell * (i & 3));
        const float cy = static_cast<float>(kCell * ((i >> 2) & 3));
        // The sprite is centred on the particle, so x0 and y0 can be negative. The clipping below
        // keeps each write inside this band's rows and the image's columns.
        const int x0 = j.dust_x[i] - (n >> 1), y0 = j.dust_y[i] - (n >> 1);
        // Only the sprite rows inside this band and the columns inside the image.
        const int jFirst = std::max(0, tp.y0 - y0), jEnd = std::min(n, tp.y1 - y0);
        const int kFirst = std::max(0, -x0), kEnd = std::min(n, j.width - x0);
        for (int r = jFirst; r < jEnd; ++r) {
            // The same truncation as the marks gives the cell row, held at 127. A row with no mark
            // is skipped without sampling.
            const int cellRow = std::min(kCell - 1, static_cast<int>(static_cast<float>(r) * q));
            if (!j.dust_marks[s * kCell + cellRow])
                continue;
            // ty equals r x q + cy: sheet rows step at the same rate as the columns.
            const float ty = static_cast<float>(r) / fn * 128.0f + cy;
            // Specks are written in place over what is already there, so overlapping particles
            // compound.
            std::uint16_t* row = j.dst + 3 * w * static_cast<std::size_t>(y0 + r);
            for (int k = kFirst; k < kEnd; ++k) {
                const int v = MP_SampleRGB16GreenBilinearInt(static_cast<float>(k) * q + cx, ty, j.texture_width,
                                                             j.texture_height, j.struct_texture16);
                // Sheet pixels with green at or above the threshold are background and leave the
                // image untouched.
                if (v >= kNoDust)
                    continue;
                std::uint16_t* p = row + 3 * static_cast<std::size_t>(x0 + k);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint16_t>(DustChannel(p[c], v, A, dark));
            }
        }
    }
}

void MP_TaskStructureLightBlend(TaskFuncParams tp) { LightRows<true>(tp); }
void MP_TaskStructureLightDirect(TaskFuncParams tp) { LightRows<false>(tp); }

int MP_calcPixelStructureDust(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!params)
        return -1;
    // The 6 asks for 16-bit RGB pictures, which the sprite sampler reads as uint16_t.
    MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], 61, 67), 6);
    // The sheet layout addresses pixels up to (511, 511): a smaller picture cannot hold it.
    if (!slot.pixels || slot.width < kSheet || slot.height < kSheet)
        return -1;
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    std::uint16_t* scratch = MP_StructScratch(width, height);
    if (!scratch)
        return -1;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    // The scratch copy of the source receives the specks when a blend follows.
    std::memcpy(scratch, src, bytes);
    const bool wanted = MP_StructNeedsBlend(params, 6);
    // Without a blend the specks land on the destination: start it from the source.
    if (!wanted && dst != src)
        std::memcpy(dst, src, bytes);

    // Presets may carry any value: the local arrays hold at most 128 particles.
    const int count = static_cast<int>(MP_clamp01(params->p[1][0]) * 127.0f + 1.0f);
    // The seed is fixed, so the same sliders always give the same scatter. The warm-up count
    // (0..1000 reseeds) picks another scatter.
    const int warmUp = static_cast<int>(MP_clamp01(params->p[4][0]) * 1000.0f);
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < warmUp; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        // Each reseed builds the next seed from the low 15 bits of two draws.
        MP_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    // The marks and particle arrays live on this stack frame. The job points at them only until
    // the clearing at the end.
    std::int32_t marks[16 * kCell];
    MarkSpriteRows(reinterpret_cast<const std::uint16_t*>(slot.pixels), slot.width, marks);
    std::int32_t xs[kMaxParticles], ys[kMaxParticles];
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const float px = MP_clamp01(params->p[5][0]), py = MP_clamp01(params->p[5][1]);
    for (int i = 0; i < count; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        // Position sliders shift the whole scatter, and a shifted coordinate wraps once. For
        // example, w = 1000, a draw of 32767 and px = 0.3 give 1300, which becomes 300.
        int x = static_cast<int>(static_cast<float>(r1 & 0x7fff) / 32767.0f * fw + fw * px);
        if (x >= width)
            x -= width;
        int y = static_cast<int>(static_cast<float>(r2 & 0x7fff) / 32767.0f * fh + fh * py);
        if (y >= height)
            y -= height;
        xs[i] = x;
        ys[i] = y;
    }

    MP_StructFillFrame(width, height, src, params, 6);
    auto& j = g_StructureJob;
    // Without a blend the specks go straight onto dst, which already holds the source.
    j.dst = wanted ? scratch : dst;
    j.struct_texture16 = reinterpret_cast<const std::uint16_t*>(slot.pixels);
    j.texture_width = slot.width;
    j.texture_height = slot.height;
    j.dust_size = std::max(fw, fh) * MP_clamp01(params->p[2][0]) / 640.0f;
    j.dust_strength = MP_clamp01(params->p[3][0]) * 2.0f - 1.0f;
    j.dust_count = count;
    j.dust_x = xs;
    j.dust_y = ys;
    j.dust_marks = marks;
    RunQuietPasses(MP_TaskStructureDustSprites, height);
    // The speckled scratch (aux) is laid over the source into dst through MP_TaskLayerBlendGeo7.
    if (wanted) {
        j.src = src;
        j.aux = scratch;
        j.dst = dst;
        RunQuietPasses(MP_TaskLayerBlendGeo7, height);
    }
    // These pointers would dangle once the stack arrays go out of scope at return.
    j.dust_x = j.dust_y = j.dust_marks = nullptr;
    return 0;
}

int MP_calcPixelStructureLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (!params)
        return -1;
    // The light structure reads 16-bit RGB pictures from slots 110..139.
    const MP_StructSlot slot = MP_StructReadSlot(MP_StructSlotIndex(params->p[0][0], 110, 139), 6);
    if (!slot.pixels)
        return -1;
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    // Geometry row 7 is saved now, because every row of the record is cleared below.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[7], sizeof geometry);
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    const bool wanted = MP_StructNeedsBlend(params, 6);
    MP_StructFillFrame(width, height, src, params, 6);
    MP_StructRunTable(MP_TaskSplineLUTRow5);
    auto& j = g_StructureJob;
    // No scratch copy is taken: each pixel reads only its own source pixel and separate texture
    // data.
    j.dst = dst;
    j.struct_texture16 = reinterpret_cast<const std::uint16_t*>(slot.pixels);
    j.texture_width = slot.width;
    j.texture_height = slot.height;
    j.struct_strength = params->p[1][0];
    j.hue_shift = params->p[2][0] - 0.5f;
    j.sat_shift = params->p[3][0] * 2.0f - 1.0f;
    j.struct_pos_x = params->p[4][0];
    j.struct_pos_y = params->p[4][1];
    MP_StructRunPasses(wanted ? MP_TaskStructureLightBlend : MP_TaskStructureLightDirect, height);

    // The black and white point over the light result, by the same blend and area.
    const float mode = static_cast<float>(MP_GetLayerType(params->p[6][0]));
    const float opacity = MP_GetLayerOpacity(params->p[6][1]);
    // The caller's record comes back rewritten: zeroed except for the black and white point's own
    // rows.
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        std::fill(params->p[r], params->p[r] + MP_MAX_PARAMETERSETS, 0.0f);
    // Layout for the black and white point: mode and opacity in row 0, and the saved area in row
    // 1.
    params->p[0][0] = mode;
    params->p[0][1] = opacity * 100.0f;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    // The luminance range is measured on the light result already in dst, not on the source.
    MP_MT_GetMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), dst, &params->lummin,
                             &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, dst, dst, 6, 6, params);
    return 0;
}
