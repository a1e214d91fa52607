// Starry sky: twinkling star discs in a star picture, mixed into the sky above a horizon where
// a pixel's colour resembles the sky colour and is not bright.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_LightEffects.h"

#include <cmath>
#include <cstring>

using namespace MP_Light;
using MP_Operators::MP_JobBlock;

namespace {

// Builds a picture of soft, twinkling star discs and mixes it into the rows above a horizon. The
// mixing weight grows for pixels whose colour direction matches a chosen sky colour, for dark
// pixels, and for rows far above the horizon. MP_calcPixelStars reads the settings into the shared
// job block g_LightJob and fills the power table g_SkyTable in parallel. It then draws the stars
// from fixed seeds into a scratch picture and runs either the plain row task or the blending row
// task. The table must be filled before any row task runs, because skyWeight reads it through
// job.light_table.
constexpr int kMaxStars = 10000;
// Holds (i/65535)^light_exponent for i in 0..65535; it is indexed by the colour similarity scaled
// to 16 bits.
float g_SkyTable[65536];

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Wraps negative values too, e.g. wrapIndex(-3, 100) = 97, so a star disc crossing an edge
// continues on the opposite side.
inline int wrapIndex(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

// Uses only the low 15 bits, so results run from 0 to 1 inclusive.
inline float unitDraw() { return static_cast<float>(MP_Random() & 0x7fff) / 32767.0f; }

// Star weight of a sky pixel in row r: 0 at and below the horizon.
inline float skyWeight(const MP_JobBlock& j, const MP_Params* p, int r, const float c[3])
{
    // Adding 0.001 to each channel keeps len above zero for black pixels, which then take the
    // direction (0.577, 0.577, 0.577).
    const float R = c[0] + 0.001f, G = c[1] + 0.001f, B = c[2] + 0.001f;
    const float len = sqrtf(R * R + G * G + B * B);
    // sim is one minus the mean absolute difference between the unit sky direction and the pixel's
    // unit colour, so equal directions give 1.
    const float sim = 1.0f - 0.33333f * (MP_fabs(j.sky_dir[0] - R / len) + MP_fabs(j.sky_dir[1] - G / len) +
                                         MP_fabs(j.sky_dir[2] - B / len));
    const float Y = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    // The pow table sharpens sim: with light_exponent 47, sim 0.99 gives about 0.62, so only close
    // matches keep much weight.
    const int idx = MP_TruncToInt(sim * 65535.0f, 0, 65535);
    // Callers only pass rows above the horizon, so horizon is positive here. The first factor
    // falls linearly (1 at row 0 and 0.5 at row 50 for horizon 100), and (1 - Y*Y) fades the stars
    // out over bright pixels.
    return (j.horizon - static_cast<float>(r)) / j.horizon * j.light_table[idx] * (1.0f - Y * Y);
}

inline void skyMix(const MP_JobBlock& j, const MP_Params* p, int r, std::size_t at, const float c[3], float out[3])
{
    // J blends towards the star picture at the same index, which is zero where no star was drawn,
    // so a high J also darkens empty sky.
    const float J = skyWeight(j, p, r, c);
    const std::uint16_t* st = j.light_layer + 3 * at;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = (1.0f - J) * c[ch] + J * static_cast<float>(st[ch]) * MP_INV65535;
}

} // namespace

// Each call fills only its own range tp.y0..tp.y1-1 of g_SkyTable, so parts can run in parallel.
void MP_TaskStarsPowTable(TaskFuncParams tp)
{
    const float e = jobOf(tp).light_exponent;
    for (int i = tp.y0; i < tp.y1; ++i)
        g_SkyTable[i] = powf(static_cast<float>(i) / 65535.0f, e);
}

// Rows at or below the horizon are copied as they are (the copy is skipped when working in place);
// every other pixel gets the star mix.
void MP_TaskStars(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = w * static_cast<std::size_t>(y);
        const std::uint16_t* s = j.src + 3 * row;
        std::uint16_t* d = j.dst + 3 * row;
        if (static_cast<float>(y) >= j.horizon) {
            if (d != s)
                std::memcpy(d, s, 6 * w);
            continue;
        }
        for (std::size_t x = 0; x < w; ++x) {
            const float c[3] = {s[3 * x] * MP_INV65535, s[3 * x + 1] * MP_INV65535, s[3 * x + 2] * MP_INV65535};
            float m[3];
            skyMix(j, tp.params, y, row + x, c, m);
            d[3 * x] = MP_StoreU16(m[0]);
            d[3 * x + 1] = MP_StoreU16(m[1]);
            d[3 * x + 2] = MP_StoreU16(m[2]);
        }
    }
}

void MP_TaskStarsBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // Applies the same mix as MP_TaskStars but returns each colour to MP_FinishRows instead of
    // storing it; rows at or below the horizon return the incoming colour S unchanged. The 6
    // matches the count given to MP_MT_PrepareGeometrySets.
    MP_Artistic::MP_FinishRows(tp, 6, [&](int, int y, std::size_t at, const MP_float3& S) {
        if (static_cast<float>(y) >= j.horizon)
            return S;
        const std::uint16_t* s = j.src + 3 * at;
        const float c[3] = {s[0] * MP_INV65535, s[1] * MP_INV65535, s[2] * MP_INV65535};
        float m[3];
        skyMix(j, tp.params, y, at, c, m);
        return MP_float3{m[0], m[1], m[2]};
    });
}

int MP_calcPixelStars(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    const float density = MP_LightFraction(params, 0);
    // Density enters squared: 0.5 gives 2500 stars and 1 gives 10000, the size the phase table is
    // allocated for.
    const float N = density * density * 10000.0f;
    const int count = N > 0.0f ? MP_min(kMaxStars, static_cast<int>(std::ceil(N))) : 0;
    const float size = MP_LightFraction(params, 1) * params->previewscalingfactor;
    // The horizon as a row position: 0.25 on a 400-row image puts it at row 100, and rows from
    // there down stay unchanged.
    const float stop = MP_LightFraction(params, 3, 1) * static_cast<float>(height);
    MP_Vec3 sky{MP_LightFraction(params, 4, 2) + 0.001f, MP_LightFraction(params, 4, 3) + 0.001f,
                MP_LightFraction(params, 4, 4) + 0.001f};
    MP_normalize(&sky);
    const float t = MP_UI_GetVideoTime();

    // Two floats per star: a twinkle phase and a twinkle speed.
    auto* table = static_cast<float*>(MP_Alloc(kMaxStars * 2 * sizeof(float)));
    const std::size_t pixels = MP_LightPixels(width, height);
    auto* pic = table ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6)) : nullptr;
    if (!table || !pic) {
        MP_Free(table);
        return -1;
    }
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.src = src;
    job.dst = dst;
    job.light_layer = pic;
    job.sky_dir[0] = sky.x;
    job.sky_dir[1] = sky.y;
    job.sky_dir[2] = sky.z;
    job.horizon = stop;
    job.light_exponent = MP_LightFraction(params, 2) * 46.0f + 1.0f;
    job.light_table = g_SkyTable;
    job.blend_type = MP_LightBlendMode(params, 5);
    job.opacity = MP_LightOpacity(params, 5);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
    MP_MT_RunTableParts(MP_TaskStarsPowTable, &tp, MP_UI_GetThreadCount());

    // A fixed seed gives every star the same phase in 0..2π and speed in 0..1 on each call, so
    // only the video time changes the twinkle.
    MP_SetRandomSeed(0x56781234);
    for (int i = 0; i < count; ++i) {
        table[2 * i] = unitDraw() * 3.14159265f * 2.0f;
        table[2 * i + 1] = unitDraw();
    }
    // Only the rows the row tasks read are cleared: a horizon at 99.5 clears rows 0 to 99, and at
    // least one row is always cleared.
    const int clearRows = MP_min(height, MP_max(1, static_cast<int>(std::ceil(stop))));
    std::memset(pic, 0, static_cast<std::size_t>(clearRows) * static_cast<std::size_t>(width) * 6);

    // A second fixed seed keeps positions, sizes and colours stable across calls. Each star
    // consumes six draws in this order, so changing the number of draws moves every later star.
    MP_SetRandomSeed(0x12345678);
    const std::size_t w = static_cast<std::size_t>(width);
    for (int i = 0; i < count; ++i) {
        const float r1 = unitDraw(), r2 = unitDraw(), r3 = unitDraw(), r4 = unitDraw();
        (void)MP_Random();
        const int r6 = MP_Random() & 0x3fff, r7 = MP_Random() & 0x3fff;
        // twinkle runs from 0.5 to 1.0 as the sine moves through -1..1, scaling the radius over
        // video time.
        const float twinkle = (sinf(t * table[2 * i + 1] * 2.2f + table[2 * i]) + 1.0f) * 0.25f + 0.5f;
        const float R = static_cast<float>(r6) / 16384.0f * size * twinkle * 40.0f + 0.001f;
        // c in 0..2 picks a tint and its mix with white, with D being 0 at both ends and 1 at c =
        // 1. c = 0 gives (26214, 39321, 65535) and c near 2 gives (65535, 39321, 26214). Any D of
        // 0.5 or more clamps all channels to 65535.
        const float c = static_cast<float>(r7) / 16383.0f * 2.0f;
        float D;
        float f[3];
        if (c < 1.0f) {
            D = c;
            f[0] = 0.2f, f[1] = 0.3f, f[2] = 0.5f;
        } else {
            D = 2.0f - c;
            f[0] = 0.5f, f[1] = 0.3f, f[2] = 0.2f;
        }
        float ch[3];
        for (int k = 0; k < 3; ++k)
            ch[k] = MP_fmin(65535.0f, ((1.0f - D) * f[k] + D) * 131070.0f);
        const int x = MP_min(width - 1, static_cast<int>(static_cast<float>(width) * r1));
        const int y = MP_min(height - 1, static_cast<int>(static_cast<float>(height) * r2));
        // K bounds the square scanned around the star, and r3 and r4 shift the disc centre by a
        // sub-pixel amount.
        const int K = MP_TruncToInt(R + 1.0f, 0, 1 << 20);
        const float R2 = R * R;
        for (int l = -K; l < K; ++l) {
            std::uint16_t* line = pic + 3 * w * static_cast<std::size_t>(wrapIndex(y + l, height));
            for (int k = -K; k < K; ++k) {
                const float dx = static_cast<float>(k) + r3, dy = static_cast<float>(l) + r4;
                const float d2 = dx * dx + dy * dy;
                if (!(d2 < R2))
                    continue;
                // The weight falls as the cube of (1 - distance/R): half the radius gives 0.125.
                const float q = 1.0f - sqrtf(d2) / R, wgt = q * q * q;
                std::uint16_t* p = line + 3 * static_cast<std::size_t>(wrapIndex(x + k, width));
                for (int m = 0; m < 3; ++m)
                    p[m] = static_cast<std::uint16_t>(MP_max(p[m], static_cast<int>(wgt * ch[m])));
            }
        }
    }
    MP_LightRunRows(MP_LightBlendWanted(params, 5) ? MP_TaskStarsBlend : MP_TaskStars, height, true);
    MP_Free(table);
    return 0;
}
