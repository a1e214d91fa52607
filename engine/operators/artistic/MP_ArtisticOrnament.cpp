// Ornament: soft curves of a seeded random path, drawn as discs into a curve plane with eight-fold
// mirror symmetry, then laid over the picture in a tint.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/artistic/MP_ArtisticThree.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <atomic>
#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_ArtisticThree;

namespace {

// Upper bound on the path length N, and the size of the pull and radius tables.
constexpr int kPathCapacity = 100000;
// The path is cut into a fixed number of bands per quarter, whatever the worker count: a band
// restarts the half-pixel skip of every ray, so the cut decides which points are drawn.
constexpr int kBandsPerQuarter = 64;
constexpr float kPi = 3.14159265f;

// Concurrent bands draw overlapping discs: the plane keeps the maximum whatever the order.
inline void storeMax(std::uint16_t* p, std::uint16_t v)
{
    // The loop stops once the stored value is at least v. compare_exchange_weak reloads cur on
    // failure, so the largest value always survives.
    std::atomic_ref<std::uint16_t> a(*p);
    std::uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < v && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

} // namespace

// Handles path indices tp.y0 to tp.y1 - 1 for every ray. Each index gives a point built from three
// sine waves, around which a disc is drawn whose value falls from the centre to the rim. The disc
// is stored with eight-fold symmetry through storeMax.
void MP_TaskOrnamentCurves(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int W = j.width, H = j.height;
    const std::size_t w = static_cast<std::size_t>(W);
    std::uint16_t* plane = j.ornament_plane;
    // The truncated count: j.rays = 1.1 draws one ray and 40.1 draws 40.
    const int rays = static_cast<int>(j.rays);
    // The bound for both axes, because the swapped copies exchange x and y.
    const int reach = MP_max(W, H);
    auto put = [&](int col, int row, std::uint16_t v) {
        storeMax(plane + w * static_cast<std::size_t>(row) + static_cast<std::size_t>(col), v);
    };
    // Later rays get higher frequencies. With rays = 10.1, ray 0 has fi = 1 and ray 1 has fi of
    // about 1.24.
    for (int i = 0; i < rays; ++i) {
        const float ir = static_cast<float>(i) / j.rays;
        const float fi = (static_cast<float>(i) * 0.5f + 1.9f) * ir + 1.0f;
        // The amplitude grows with the ray index and with spread.
        const float ei = (ir + 0.5f) * j.spread;
        const float k0 = fi * j.wave_scale * kPi;
        const float wx1 = k0 * j.wave_x1, wy1 = k0 * j.wave_y1, wx2 = k0 * j.wave_x2, wy2 = k0 * j.wave_y2;
        const float wx3 = k0 * j.wave_x3, wy3 = k0 * j.wave_y3;
        // The far-off start makes the first point of each ray in this band always count as moved.
        float lx = -100000000.0f, ly = -100000000.0f;
        for (int k = tp.y0; k < tp.y1; ++k) {
            const float kf = static_cast<float>(k);
            // The kf x wave_scale term advances the path along x. Y has no linear term and is
            // scaled by pull_table[k].
            const float X = (0.4f * sinf(kf * wx1) + kf * j.wave_scale + 0.2f * sinf(kf * wx2) + 0.1f * sinf(kf * wx3))
                            * ei * 0.5f * static_cast<float>(W);
            const float Y = (0.2f * sinf(kf * wy2) + 0.4f * sinf(kf * wy1) + 0.1f * sinf(kf * wy3)) * ei * 0.25f
                            * j.pull_table[k] * static_cast<float>(H);
            // Skips a point that lies within half a pixel of the last drawn one on both axes.
            if (!(fabsf(X - lx) > 0.5f || fabsf(Y - ly) > 0.5f))
                continue;
            lx = X;
            ly = Y;
            const float r = j.radius_table[k];
            const float r2 = r * r;
            // Written as negated comparisons so that NaN positions or radii are skipped too, as
            // are discs entirely outside 0..reach.
            if (!(r2 > 0.0f) || !(X > -r) || !(Y > -r) || X - r >= static_cast<float>(reach)
                || Y - r >= static_cast<float>(reach))
                continue;
            // Integer half-width of the scanned square: r = 3.4 gives u = 3.
            const int u = static_cast<int>(r + 0.5f);
            const int xi = static_cast<int>(X), yi = static_cast<int>(Y);
            // Maps d2 in [0, r2) onto table indices 0..65535.
            const float scale = 65535.0f / r2;
            const int yEnd = MP_min(yi + u, reach - 1), xEnd = MP_min(xi + u, reach - 1);
            for (int y = MP_max(0, yi - u); y <= yEnd; ++y) {
                const float dy = static_cast<float>(y) - Y;
                const float dy2 = dy * dy;
                if (!(r2 > dy2))
                    continue;
                for (int x = MP_max(0, xi - u); x <= xEnd; ++x) {
                    const float dx = static_cast<float>(x) - X;
                    const float d2 = dx * dx + dy2;
                    if (!(d2 < r2))
                        continue;
                    // The table, filled by MP_calcPixelOrnament before any task starts, holds
                    // sqrt(1 - sqrt(d2 / r2)) x 65535. The centre gives 65535, and d2 / r2 = 0.25
                    // gives about 46340.
                    const int v32 = MP_SharedIntLUT[MP_TruncToInt(d2 * scale, 0, 65535)];
                    if (v32 <= 0)
                        continue;
                    const auto v = static_cast<std::uint16_t>(MP_min(v32, 65535));
                    // With W = 100 and H = 80, point (10, 5) is also put at (89, 5), (10, 74) and
                    // (89, 74). Its swapped twins go to (5, 10), (94, 10), (5, 69) and (94, 69).
                    // Each set is written only when it fits inside the image.
                    if (x < W && y < H) {
                        put(x, y, v);
                        put(W - 1 - x, y, v);
                        put(x, H - 1 - y, v);
                        put(W - 1 - x, H - 1 - y, v);
                    }
                    if (y < W && x < H) {
                        put(y, x, v);
                        put(W - 1 - y, x, v);
                        put(y, H - 1 - x, v);
                        put(W - 1 - y, H - 1 - x, v);
                    }
                }
            }
        }
    }
}

namespace {

// Line colour component for channel c (0 red, 1 green, 2 blue).
inline float tintOf(const MP_JobBlock& j, int c) { return c == 0 ? j.line_r : (c == 1 ? j.line_g : j.line_b); }

} // namespace

// Covers columns tp.x0 to tp.x1 - 1 over every row. The plane value drops to 14 bits (m from 0 to
// 16383) and weights the tint against the source. For example, a plane value of 32768 gives m =
// 8192, an even mix. The products stay below 2^31.
void MP_TaskOrnamentRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const int tint[3] = {static_cast<int>(j.line_r * 65535.0f), static_cast<int>(j.line_g * 65535.0f),
                         static_cast<int>(j.line_b * 65535.0f)};
    for (int y = 0; y < j.height; ++y) {
        const std::size_t row = w * static_cast<std::size_t>(y);
        for (int x = tp.x0; x < tp.x1; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x);
            const int m = j.ornament_plane[at] >> 2;
            const std::uint16_t* s = j.src + 3 * at;
            std::uint16_t* d = j.dst + 3 * at;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint16_t>((tint[c] * m + s[c] * (16384 - m)) >> 14);
        }
    }
}

// Same coverage as MP_TaskOrnamentRow. Its effect lambda does the same tint mix in floats, and
// each pixel is handed to MP_FinishPixel with that lambda.
void MP_TaskOrnamentBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    auto effect = [&j](int, int, std::size_t at, const MP_float3& S) {
        const float m = MP_ArtToFloat(j.ornament_plane[at]);
        return MP_float3{(1.0f - m) * S.r + m * tintOf(j, 0), (1.0f - m) * S.g + m * tintOf(j, 1),
                         (1.0f - m) * S.b + m * tintOf(j, 2)};
    };
    for (int y = 0; y < j.height; ++y)
        for (int x = tp.x0; x < tp.x1; ++x)
            MP_Artistic::MP_FinishPixel(j, tp.params, 9, x, y, w * static_cast<std::size_t>(y) + x, effect);
}

// Order matters: seed the generator, fill the path tables and the shared disc table, draw the
// curves in four waited quarters, then tint in column stripes.
int MP_calcPixelOrnament(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    // NaN or non-positive scaling becomes 0, which makes every radius 0 so no disc is drawn.
    // Scaling is capped at 16.
    float psf = params->previewscalingfactor;
    if (!(psf > 0.0f))
        psf = 0.0f;
    if (psf > 16.0f)
        psf = 16.0f;
    // Fraction 0.5 at scaling 1 gives a disc radius of 25.5 pixels.
    const float R = (MP_ArtFraction(params, 1) * 49.0f + 1.0f) * psf;
    const float spread = MP_ArtFraction(params, 2) * 1.5f;
    // Ray count from 1.1 to 40.1; MP_TaskOrnamentCurves truncates it.
    const float rays = MP_ArtFraction(params, 3) * 39.0f + 1.1f;
    // Frequency factor from 0.1 to 4.1.
    const float F = (MP_ArtFraction(params, 4) * 2.0f + 0.05f) * 2.0f;
    const float a = MP_ArtFraction(params, 5);
    const int n = static_cast<int>(MP_ArtFraction(params, 6) * 10000.0f);
    const std::size_t pixels = MP_ArtPixels(width, height);
    auto* plane = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 2u));
    auto* pull = plane ? static_cast<float*>(MP_Alloc(kPathCapacity * sizeof(float))) : nullptr;
    auto* radius = pull ? static_cast<float*>(MP_Alloc(kPathCapacity * sizeof(float))) : nullptr;
    if (!radius) {
        MP_Free(pull);
        return MP_OUTOFMEMORY;
    }
    // A fixed seed followed by n + 1 reseeds, each built from the low 15 bits of two draws. The
    // same slider value therefore always gives the same path.
    MP_SetRandomSeed(static_cast<int>(0x87654321u));
    for (int i = 0; i <= n; ++i) {
        const int r1 = MP_Random(), r2 = MP_Random();
        MP_SetRandomSeed(((r1 & 0x7FFF) << 16) + (r2 & 0x7FFF));
    }
    MP_MT_PrepareGeometrySets(width, height, 9, params);
    // Cleared because storeMax can only raise values.
    std::memset(plane, 0, pixels * 2u);
    // Fraction 0.5 with spread 1.5 gives L = 37501. N is capped at 100000, and when L exceeds
    // that, t stops short of 1.
    const float L = MP_ArtFraction(params, 0) * 50000.0f * spread + 1.0f;
    const int N = MP_clampInt(static_cast<int>(L), 1, kPathCapacity);
    // Six random fractions in 0..1, one for each wave frequency.
    float d[6];
    for (float& v : d)
        v = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
    MP_JobBlock& j = g_ArtJob;
    MP_ArtFillFrame(width, height, params, 8);
    j.wave_x1 = (d[0] * 0.75f + 0.25f) * F;
    j.wave_y1 = (d[1] * 0.75f + 0.25f) * F;
    j.wave_x2 = (d[2] * 1.5f + 0.5f) * F;
    j.wave_y2 = (d[3] * 1.5f + 0.5f) * F;
    j.wave_x3 = (d[4] * 2.0f + 1.0f) * F;
    j.wave_y3 = (d[5] * 2.0f + 1.0f) * F;
    const float invL = 1.0f / L;
    for (int k = 0; k < N; ++k) {
        const float t = static_cast<float>(k) * invL;
        // The radius is 0 at both path ends and reaches R at t = 0.5.
        radius[k] = sqrtf(MP_fmax(0.0f, sinf(t * kPi))) * R;
        // The pull runs from 1 at t = 0 down to 1 - a at t = 1.
        pull[k] = (1.0f - MP_pow(t, 0.25f)) * a + (1.0f - a);
    }
    for (int i = 0; i < 65536; ++i) {
        const float v = static_cast<float>(i) * MP_INV65535;
        MP_SharedIntLUT[i] = static_cast<int>(sqrtf(MP_fmax(0.0f, 1.0f - sqrtf(v))) * 65535.0f);
    }
    j.dst = nullptr;
    j.ornament_plane = plane;
    j.spread = spread;
    j.rays = rays;
    j.wave_scale = 0.00002f;
    j.pull_table = pull;
    j.radius_table = radius;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // 256 bands, 64 per quarter. With N = 1000, quarter 1 band 0 covers indices 250 to 252.
    const float bands = static_cast<float>(4 * kBandsPerQuarter);
    const float fN = static_cast<float>(N);
    for (int h = 0; h < 4; ++h) {
        for (int b = 0; b < kBandsPerQuarter; ++b) {
            const float base = static_cast<float>(h) * 0.25f * fN;
            tp.y0 = MP_min(N, static_cast<int>(static_cast<float>(b) * fN / bands + base));
            tp.y1 = MP_min(N, static_cast<int>(static_cast<float>(b + 1) * fN / bands + base));
            // Forces the last band to end at N, picking up indices lost to truncation.
            if (h == 3 && b == kBandsPerQuarter - 1)
                tp.y1 = N;
            tp.band = b;
            if (tp.y1 > tp.y0)
                MP_MT_StartTask(MP_TaskOrnamentCurves, &tp);
        }
        // Waits after each quarter and reports 0.25 of progress per quarter.
        MP_MT_WaitForTasks();
        MP_ArtProgress(static_cast<float>(h + 1) * 0.25f);
    }
    // Final pass in column stripes.
    j.src = src;
    j.dst = dst;
    // Line colour from row 7, columns 2 to 4.
    j.line_r = MP_ArtFraction(params, 7, 2);
    j.line_g = MP_ArtFraction(params, 7, 3);
    j.line_b = MP_ArtFraction(params, 7, 4);
    const MP_TaskFunc fn = MP_ArtNeedsFinish(params, 8) ? MP_TaskOrnamentBlendRow : MP_TaskOrnamentRow;
    const int workers = MP_UI_GetThreadCount();
    // Passes and bands come from a schedule for the height. Only the span is replaced with the
    // width, so MP_BandEndRow returns column ends.
    const MP_BandSchedule s = MP_MakeBandSchedule(height, workers);
    MP_BandSchedule cols = s;
    cols.height = width;
    int first = 0;
    for (int g = 0; g < s.passes; ++g) {
        for (int b = 1; b <= s.bands; ++b) {
            const int end = MP_BandEndRow(cols, g, b);
            // first carries over between passes, so the stripes join without gaps or overlaps.
            if (end > first) {
                tp.x0 = first;
                tp.x1 = end;
                tp.y0 = 0;
                tp.y1 = height;
                MP_MT_StartTask(fn, &tp);
                first = end;
            }
        }
        MP_MT_WaitForTasks();
    }
    MP_Free(pull);
    MP_Free(radius);
    return MP_SUCCESS;
}
