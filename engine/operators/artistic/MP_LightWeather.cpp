// Rain streaks and snow flakes: seeded patterns drawn into the output image, wrapped around
// every edge, then blended over the unchanged picture.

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

// Draws rain streaks or snow flakes straight into dst over a copy of the source, wrapping every
// mark around the image edges, then optionally blends the result over the unchanged picture. Both
// entry points copy src to dst, keep a base copy when blending in place, and fill the shared job
// block g_LightJob from seeded random draws. They run their drawing tasks before blendRows. Rain
// drops are grouped by the columns they can touch, so tasks running at the same time never write
// the same pixel. Snow tasks instead split the image into row bands, and each task walks every
// flake but writes only rows in its own band.
constexpr int kSnowLayers = 10;
constexpr int kSnowPerLayer = 40000;
// Each flake record holds 12 ints: [0] size class, [1..3] shape tile columns, [4..6] mask tile
// rows, [7..9] gains, [10] x and [11] y.
constexpr int kFlakeInts = 12;
constexpr std::size_t kFlakeBytes = static_cast<std::size_t>(kSnowLayers) * kSnowPerLayer * kFlakeInts * 4;

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

inline float unitDraw() { return static_cast<float>(MP_Random()) / 32768.0f; }

inline int wrapIndex(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

// The column class of a drop: four quarter tasks, two half tasks, one task for the rest.
int rainClass(float x, float len, int width)
{
    // With a slope of magnitude at most 1, a drop's x stays within len of its start, so lo and hi,
    // one column further out on each side, bound every column a streak step touches, including the
    // neighbour column.
    const int xi = static_cast<int>(x), li = static_cast<int>(len);
    const int lo = xi - li - 1, hi = xi + li + 1;
    const int q1 = width / 4, q2 = 2 * width / 4, q3 = 3 * width / 4, q4 = width, half = width / 2;
    // With width 400, x = 50 and len = 20 give 29..71, which is class 0. x = 95 gives 74..116,
    // which crosses two quarters but fits the left half, so it is class 10.
    if (lo >= 0 && hi < q1)
        return 0;
    if (lo >= q1 && hi < q2)
        return 1;
    if (lo >= q2 && hi < q3)
        return 2;
    if (lo >= q3 && hi < q4)
        return 3;
    if (lo >= 0 && hi < half)
        return 10;
    if (lo >= half && hi < width)
        return 11;
    // Drops around the middle of the image or touching an edge go to the single last task.
    return -1;
}

inline void rainMix(std::uint16_t* p, int c)
{
    // c is a share out of 16384 that moves each channel from its value towards 52428, e.g. c =
    // 8192 takes 0 to 26214.
    for (int ch = 0; ch < 3; ++ch)
        p[ch] = static_cast<std::uint16_t>((static_cast<int>(p[ch]) * (16384 - c) + 52428 * c) >> 14);
}

// The final blend of `image` over `base` in the engine's row bands.
void blendRows(MP_TaskFunc member, const std::uint16_t* base, std::uint16_t* image, int height, bool progress,
               bool singlePass)
{
    // The blend tasks read the unchanged picture from src and the drawn image from aux, and they
    // write back into the image itself.
    g_LightJob.src = base;
    g_LightJob.aux = image;
    g_LightJob.dst = image;
    // Single pass runs member once over the height with the thread count; otherwise
    // MP_LightRunRows runs it with the progress flag.
    if (singlePass) {
        TaskFuncParams tp = MP_Operators::MP_JobTask(&g_LightJob, g_LightJob.params);
        MP_MT_RunSinglePass(member, &tp, height, MP_UI_GetThreadCount());
    } else {
        MP_LightRunRows(member, height, progress);
    }
}

} // namespace

void MP_TaskRainStreaks(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    // S is the class this task draws: only drops whose rain_class equals it are handled.
    const int W = j.width, H = j.height, S = tp.band, N = j.light_count;
    // Drops start at evenly spaced rows in index order: with H = 1000 and N = 50000, U = 0.02 and
    // drop 100 starts at row 2.
    const float U = (1.0f / static_cast<float>(N)) * static_cast<float>(H);
    const float k = j.light_slope;
    std::uint16_t* img = j.dst;
    const std::size_t w = static_cast<std::size_t>(W);
    for (int i = 0; i < N; ++i) {
        if (j.rain_class[i] != S)
            continue;
        const float a = j.rain_weight[i], len = j.rain_length[i];
        const int li = static_cast<int>(len);
        const float inv = 1.0f / len;
        const int y = wrapIndex(static_cast<int>(static_cast<float>(i) * U), H);
        float x = j.rain_x[i];
        const int xs = static_cast<int>(x);
        // When the whole streak, neighbour column included, lies inside the image, the per-step
        // wrapIndex calls are skipped.
        const bool fast = y + li < H && xs - li >= 1 && xs + li + 1 < W;
        for (int s = 0; s < li; ++s, x += k) {
            const float t = static_cast<float>(s) * inv;
            // The streak brightens linearly to full strength at 80% of its length and fades to
            // zero at its end: t = 0.4 and t = 0.9 both give 0.5.
            const float prof = t < 0.8f ? 1.25f * t : 1.0f - 5.0f * (t - 0.8f);
            const float xf = std::floor(x), f = x - xf;
            // The step's weight is split between the two columns around x by its fraction: x =
            // 10.25 gives 75% to column 10 and 25% to column 11.
            const int c1 = static_cast<int>((1.0f - f) * prof * a * 16384.0f);
            const int c2 = static_cast<int>(f * prof * a * 16384.0f);
            int xi = static_cast<int>(xf), xn = xi + 1, row = y + s;
            if (!fast) {
                xi = wrapIndex(xi, W);
                xn = wrapIndex(xn, W);
                row = wrapIndex(row, H);
            }
            std::uint16_t* line = img + 3 * w * static_cast<std::size_t>(row);
            rainMix(line + 3 * static_cast<std::size_t>(xi), c1);
            rainMix(line + 3 * static_cast<std::size_t>(xn), c2);
        }
    }
}

int MP_calcPixelRain(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    const float d = 0.01f + 0.99f * MP_LightFraction(params, 0);
    // Length grows with height to the power 0.6. A 1000-row image at full length setting gives L
    // of about 63, and each drop draws between half of L and all of it.
    const float L = powf(static_cast<float>(height), 0.6f) * (0.01f + 0.99f * MP_LightFraction(params, 1));
    // The slope, in -1..1, is the number of columns a streak moves per row.
    const float k = (MP_LightFraction(params, 2) - 0.5f) * 2.0f;
    // A higher clearness setting lowers the drop weights, which stay below 0.4 times clear.
    const float clear = 1.0f - MP_LightFraction(params, 3);
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    const bool blend = MP_LightBlendWanted(params, 4);
    const std::size_t bytes = MP_LightPixels(width, height) * 6;

    // Out of place the source stays as it is and serves as the base; in place the base is a copy.
    if (src != dst)
        std::memcpy(dst, src, bytes);
    const std::uint16_t* base = src != dst ? src : nullptr;
    if (blend && !base) {
        unsigned char* saved = MP_GetBuffer(bytes);
        if (saved) {
            std::memcpy(saved, src, bytes);
            base = reinterpret_cast<const std::uint16_t*>(saved);
        }
    }

    const float nf = (static_cast<float>(width) + static_cast<float>(height)) * 50.0f * d;
    // There are (width + height) * 50 * d drops, e.g. 1800 * 50 * 0.5 = 45000, and the cap keeps
    // the count within int.
    const int N = nf >= 2.0e9f ? 2000000000 : static_cast<int>(nf);
    float* xs = nullptr;
    float* ws = nullptr;
    float* ls = nullptr;
    std::int32_t* cs = nullptr;
    // Each array is only allocated if the previous one was. A failure leaves cs null, so no
    // streaks are drawn and dst keeps the plain copy of src.
    if (N > 0) {
        const std::size_t n = static_cast<std::size_t>(N);
        xs = static_cast<float*>(MP_Alloc(n * sizeof(float)));
        ws = xs ? static_cast<float*>(MP_Alloc(n * sizeof(float))) : nullptr;
        ls = ws ? static_cast<float*>(MP_Alloc(n * sizeof(float))) : nullptr;
        cs = ls ? static_cast<std::int32_t*>(MP_Alloc(n * sizeof(std::int32_t))) : nullptr;
    }
    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.blend_type = MP_LightBlendMode(params, 4);
    job.opacity = MP_LightOpacity(params, 4);
    if (cs) {
        MP_SetRandomSeed(0x12345678);
        const float xScale = static_cast<float>(width) / 32768.0f;
        const float wScale = clear * 0.4f / 32768.0f;
        for (int i = 0; i < N; ++i) {
            float x = static_cast<float>(MP_Random()) * xScale;
            // Keeps x inside the image when the scaled draw reaches the width.
            if (x >= static_cast<float>(width))
                x = 0.0f;
            xs[i] = x;
            ws[i] = static_cast<float>(MP_Random()) * wScale;
            // Lengths are at least one row, since MP_TaskRainStreaks divides by the length.
            ls[i] = MP_fmax((unitDraw() * 0.5f + 0.5f) * L, 1.0f);
            cs[i] = rainClass(xs[i], ls[i], width);
        }
        job.light_density = d;
        job.light_slope = k;
        job.light_count = N;
        job.rain_x = xs;
        job.rain_weight = ws;
        job.rain_length = ls;
        job.rain_class = cs;
        job.dst = dst;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
        // Pass 1 runs the four quarter classes together, pass 2 the two halves, and pass 3 the
        // rest alone. Waiting after each pass keeps tasks whose columns overlap from running at
        // once. Entries beyond counts[p] in a row are never read.
        static const int passes[3][4] = {{0, 1, 2, 3}, {10, 11, 0, 0}, {-1, 0, 0, 0}};
        static const int counts[3] = {4, 2, 1};
        for (int p = 0; p < 3; ++p) {
            for (int t = 0; t < counts[p]; ++t) {
                tp.band = passes[p][t];
                MP_MT_StartTask(MP_TaskRainStreaks, &tp);
            }
            MP_MT_WaitForTasks();
        }
    }
    MP_Free(xs);
    MP_Free(ws);
    MP_Free(ls);
    MP_Free(cs);
    // Blending is skipped when no base could be kept.
    if (blend && base)
        blendRows(MP_TaskLayerBlendGeo5, base, dst, height, true, false);
    return 0;
}

void MP_TaskSnowFlakes(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const int W = j.width, H = j.height, y0 = tp.y0, y1 = tp.y1;
    const std::uint16_t* atlas = j.light_atlas;
    const std::size_t aw = static_cast<std::size_t>(j.light_atlas_width);
    const std::size_t w = static_cast<std::size_t>(W);
    auto green = [&](int col, int row) {
        // Reads the green channel of an atlas pixel, halved to 0..32767.
        return static_cast<int>(atlas[3 * (static_cast<std::size_t>(row) * aw + static_cast<std::size_t>(col)) + 1]) >> 1;
    };
    const int total = kSnowLayers * j.light_count;
    for (int f = 0; f < total; ++f) {
        const std::int32_t* fl = j.snow_flakes + static_cast<std::size_t>(f) * kFlakeInts;
        const int c = fl[0];
        // Class c trims o pixels from each side of the 64 x 64 tile: c = 0 draws all 64 rows,
        // while c = 9 trims 27 and draws 10.
        const int o = MP_min(3 * c, 31);
        const int span = 64 - 2 * o;
        const int first = wrapIndex(fl[11] + o, H);
        // Cull: does any row of the flake, taken modulo the height, lie in the band?
        if (span < H) {
            const int last = first + span;  // exclusive, may pass H
            const bool hit = (first < y1 && last > y0) || (first < y1 + H && last > y0 + H);
            if (!hit)
                continue;
        }
        for (int jr = o; jr < 64 - o; ++jr) {
            const int row = wrapIndex(fl[11] + jr, H);
            if (row < y0 || row >= y1)
                continue;
            std::uint16_t* line = j.dst + 3 * w * static_cast<std::size_t>(row);
            for (int ic = o; ic < 64 - o; ++ic) {
                int v = 0;
                for (int t = 0; t < 3; ++t) {
                    // s comes from the flake's shape tile (columns 0..511, rows of class c), and m
                    // comes from the mask strip at columns 512..575. Rows reach 9 * 64 + 63 = 639,
                    // which is why the atlas needs 576 x 640.
                    const int s = green(fl[1 + t] * 64 + ic, c * 64 + jr);
                    const int m = green(512 + ic, fl[4 + t] * 64 + jr);
                    // Each of the three layers adds ((s * m) >> 14) * gain >> 14, so s = m = 16384
                    // with gain 1638 adds 1638.
                    v += (((s * m) >> 14) * fl[7 + t]) >> 14;
                }
                if (v == 0)
                    continue;
                std::uint16_t* p = line + 3 * static_cast<std::size_t>(wrapIndex(fl[10] + ic, W));
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = static_cast<std::uint16_t>(MP_min(65535, p[ch] + v));
            }
        }
    }
}

int MP_calcPixelSnow(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (width <= 0 || height <= 0 || !src || !dst)
        return 0;
    const float d = 0.01f + 0.99f * MP_LightFraction(params, 0);
    const float s = 0.01f + 0.99f * MP_LightFraction(params, 1);
    const float intensity = MP_LightFraction(params, 2);
    const float psf = MP_clamp01(params->previewscalingfactor);
    // The atlas must be 16-bit RGB of at least 576 x 640 pixels; anything else draws no flakes.
    const TextureSlot atlas = MP_GetTextureSlot(32);
    const bool atlasOk = atlas.pixels && atlas.bytesPerPixel == 6 && atlas.width >= 576 && atlas.height >= 640;
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    // The record block is sized for the largest flake count, whatever the density.
    std::int32_t* flakes = static_cast<std::int32_t*>(MP_Alloc(kFlakeBytes));
    if (!flakes)
        return -1;
    const bool blend = MP_LightBlendWanted(params, 3);
    const std::size_t bytes = MP_LightPixels(width, height) * 6;
    if (src != dst)
        std::memcpy(dst, src, bytes);
    const std::uint16_t* base = src != dst ? src : nullptr;
    if (blend && !base) {
        unsigned char* saved = MP_GetBuffer(bytes);
        if (saved) {
            std::memcpy(saved, src, bytes);
            base = reinterpret_cast<const std::uint16_t*>(saved);
        }
    }
    MP_JobBlock& job = g_LightJob;
    job = MP_JobBlock{};
    job.width = width;
    job.height = height;
    job.params = params;
    job.blend_type = MP_LightBlendMode(params, 3);
    job.opacity = MP_LightOpacity(params, 3);
    MP_SetRandomSeed(0x12345678);
    if (atlasOk) {
        // Flakes per layer: d = 0.5 at preview scale 1 gives 20000, which is 200000 over all
        // layers.
        const int n = MP_min(kSnowPerLayer, static_cast<int>(d * 40000.0f * psf));
        const float gScale = intensity * 0.166f / 32768.0f;
        const float xScale = static_cast<float>(width) / 32768.0f, yScale = static_cast<float>(height) / 32768.0f;
        for (int i = 0; i < kSnowLayers; ++i) {
            for (int f = 0; f < n; ++f) {
                // Layers are packed with stride n, which matches the loop over kSnowLayers *
                // light_count records in MP_TaskSnowFlakes.
                std::int32_t* fl = flakes + (static_cast<std::size_t>(i) * n + f) * kFlakeInts;
                // grow is zero in layer 0, so all of that layer's flakes get class 9, the
                // smallest; later layers can lower the class and so draw larger flakes.
                const float grow = static_cast<float>(MP_Random()) * (static_cast<float>(i) * psf) / 32768.0f * s;
                fl[0] = 9 - MP_TruncToInt(grow, 0, 9);
                for (int t = 0; t < 3; ++t)
                    fl[1 + t] = MP_Random() & 7;
                for (int t = 0; t < 3; ++t)
                    fl[4 + t] = MP_Random() % 10;
                for (int t = 0; t < 3; ++t)
                    fl[7 + t] = static_cast<int>(static_cast<float>(MP_Random()) * gScale * 16384.0f);
                fl[10] = MP_min(width - 1, static_cast<int>(static_cast<float>(MP_Random()) * xScale));
                fl[11] = MP_min(height - 1, static_cast<int>(static_cast<float>(MP_Random()) * yScale));
            }
        }
        job.light_count = n;
        job.snow_flakes = flakes;
        job.light_atlas = reinterpret_cast<const std::uint16_t*>(atlas.pixels);
        job.light_atlas_width = atlas.width;
        job.dst = dst;
        // With no flakes the drawing pass is skipped, and dst keeps the copy of src.
        if (n > 0) {
            TaskFuncParams tp = MP_Operators::MP_JobTask(&job, params);
            MP_MT_RunSinglePass(MP_TaskSnowFlakes, &tp, height, MP_UI_GetThreadCount());
        }
    }
    if (blend && base)
        blendRows(MP_TaskLayerBlendGeo4, base, dst, height, false, true);
    MP_Free(flakes);
    return 0;
}
