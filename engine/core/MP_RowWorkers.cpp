/*
 * Fills the shared circular-kernel weight table and a 14-bit-weighted luminance plane on the task
 * pool, and supplies CPU texel fetches for 8- and 16-bit RGB pictures. Each driver fills a
 * file-static job record, passes its address through TaskFuncParams::job and hands the rows out in
 * bands. Each call overwrites that record. The weight table is addressed from its centre, so row
 * and column offsets -500..500 index entries directly.
 */
#include "engine/core/MP_RowWorkers.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"

#include <climits>
#include <cstddef>

float MP_RadialWeightTable[MP_RADIAL_TABLE_SIDE * MP_RADIAL_TABLE_SIDE];

namespace {

// Half side of the weight table: offsets -500..500 give 1001 rows and 1001 columns.
constexpr int kHalf = 500;

MP_RowWorkerJob g_radialJob;
MP_RowWorkerJob g_luminanceJob;

// trunc toward zero into the int range; NaN gives 0.
int truncPosition(float v)
{
    // v != v holds only for NaN.
    if (v != v)
        return 0;
    return MP_TruncToInt(v, INT_MIN, INT_MAX);
}

int wrap(int v, int n)
{
    // In C++ % keeps the sign of v, so -1 % 5 is -1 and gets n added, giving 4.
    const int m = v % n;
    return m < 0 ? m + n : m;
}

} // namespace

float MP_RadialWeightScale(int r)
{
    const float rf = static_cast<float>(r);
    // For example, r = 4 gives 65535 / 32 ≈ 2048, so a squared distance of 32 (2r²) reaches the
    // last table index.
    return 65535.0f / ((rf * 2.0f) * rf);
}

void MP_TaskRadialKernelWeights(TaskFuncParams tp)
{
    const MP_RowWorkerJob& job = *static_cast<const MP_RowWorkerJob*>(tp.job);
    const int reach = MP_clampInt(job.radius, 0, kHalf);
    const float s = job.scale;
    const int first = MP_max(tp.y0, -kHalf);
    const int last = MP_min(tp.y1, kHalf);
    for (int ky = first; ky <= last; ++ky) {
        // row points at column 0 of kernel row ky, so the negative kx below index to its left.
        float* row = MP_RadialWeightTable + static_cast<std::size_t>(ky + kHalf) * MP_RADIAL_TABLE_SIDE + kHalf;
        for (int kx = -reach; kx <= reach; ++kx) {
            const float d2 = static_cast<float>(kx * kx + ky * ky);
            // For example, with the scale of r = 4, kx = 3 and ky = 2: d2 = 13 and the index is
            // trunc(13 × 2047.97) = 26623.
            row[kx] = MP_ExpTable[MP_TruncToInt(d2 * s, 0, 65535)];
        }
    }
}

void MP_TaskLuminancePlane(TaskFuncParams tp)
{
    const MP_RowWorkerJob& job = *static_cast<const MP_RowWorkerJob*>(tp.job);
    const MP_Params* p = tp.params;
    const std::uint32_t wr = static_cast<std::uint32_t>(MP_TruncToInt(p->lumr * 16384.0f, 0, 16384));
    const std::uint32_t wg = static_cast<std::uint32_t>(MP_TruncToInt(p->lumg * 16384.0f, 0, 16384));
    const std::uint32_t wb = static_cast<std::uint32_t>(MP_TruncToInt(p->lumb * 16384.0f, 0, 16384));
    const std::size_t width = static_cast<std::size_t>(job.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = job.src + 3 * width * static_cast<std::size_t>(y);
        std::uint16_t* g = job.grey + width * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < width; ++x, s += 3) {
            // Each weight is at most 16384, so the sum stays below 2^32 (3 × 16384 × 65535 ≈
            // 3.2e9). The cap below is for weights that add up to more than 16384.
            const std::uint32_t v = (wb * s[2] + wg * s[1] + wr * s[0]) >> 14;
            g[x] = static_cast<std::uint16_t>(v > 65535u ? 65535u : v);
        }
    }
}

void MP_TaskLuminanceGrey16(TaskFuncParams tp) { MP_TaskLuminancePlane(tp); }

void MP_MT_CalcRadialKernelWeights(int r, int reach)
{
    MP_MT_CalcRadialKernelWeightsScaled(r, reach, MP_RadialWeightScale(r));
}

void MP_MT_CalcRadialKernelWeightsScaled(int r, int reach, float scale)
{
    g_radialJob = MP_RowWorkerJob{};
    // The table is filled out to the larger of r and reach, so a walk that reads one column past r
    // finds weights from this call.
    g_radialJob.radius = MP_clampInt(MP_max(r, reach), 0, kHalf);
    g_radialJob.scale = scale;
    const int rows = 2 * g_radialJob.radius + 1;
    // There is at least one band and never more bands than kernel rows.
    const int bands = MP_max(1, MP_min(rows, MP_BandsPerThread * MP_UI_GetThreadCount()));
    TaskFuncParams tp{};
    tp.job = &g_radialJob;
    int begin = 0;
    for (int b = 1; b <= bands; ++b) {
        const int end = MP_SinglePassBandEnd(rows, bands, b);
        if (end > begin) {
            // Band rows begin..end-1 of 0..rows-1 become the inclusive offsets the worker expects;
            // for example, radius 2 with one band gives y0 = -2 and y1 = 2.
            tp.y0 = begin - g_radialJob.radius;
            tp.y1 = end - 1 - g_radialJob.radius;
            tp.band = b - 1;
            tp.bands = bands;
            MP_MT_StartTask(MP_TaskRadialKernelWeights, &tp);
        }
        begin = end;
    }
    // The table is complete only after every band has ended, so the caller must not read it before
    // this returns.
    MP_MT_WaitForTasks();
}

int MP_MT_CalcLuminancePlane(int width, int height, const std::uint16_t* src, std::uint16_t* grey,
                             const MP_Params* params)
{
    if (!src || !grey || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    // Aggregate order: radius, scale, width, src, grey.
    g_luminanceJob = MP_RowWorkerJob{0, 0.0f, width, src, grey};
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = const_cast<MP_Params*>(params);
    tp.job = &g_luminanceJob;
    MP_MT_RunSinglePass(MP_TaskLuminancePlane, &tp, height, MP_UI_GetThreadCount());
    return MP_SUCCESS;
}

void MP_tex2D8intClip(float x, float y, int width, int height, const std::uint8_t* picture, int* r, int* g, int* b)
{
    if (!picture || width <= 0 || height <= 0) {
        *r = *g = *b = 0;
        return;
    }
    // A position outside the picture takes the nearest edge texel; x = -3.7 truncates to -3 and
    // clamps to 0.
    const int xi = MP_clampInt(truncPosition(x), 0, width - 1);
    const int yi = MP_clampInt(truncPosition(y), 0, height - 1);
    const std::uint8_t* p = picture + (static_cast<std::size_t>(yi) * width + xi) * 3;
    *r = p[0] << 8;
    *g = p[1] << 8;
    *b = p[2] << 8;
}

void MP_tex2D16intClipInt(float x, float y, int width, int height, const std::uint16_t* picture, int* r, int* g,
                          int* b)
{
    if (!picture || width <= 0 || height <= 0) {
        *r = *g = *b = 0;
        return;
    }
    const int xi = MP_clampInt(truncPosition(x), 0, width - 1);
    const int yi = MP_clampInt(truncPosition(y), 0, height - 1);
    const std::uint16_t* p = picture + (static_cast<std::size_t>(yi) * width + xi) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

void MP_tex2D16intSeemlessXY(float x, float y, int width, int height, const std::uint16_t* picture, float* rgb)
{
    if (!picture || width <= 0 || height <= 0) {
        rgb[0] = rgb[1] = rgb[2] = 0.0f;
        return;
    }
    // Wrapping makes the picture tile; x = -1.5 truncates to -1 and wraps to width - 1.
    const int xi = wrap(truncPosition(x), width);
    const int yi = wrap(truncPosition(y), height);
    const std::uint16_t* p = picture + (static_cast<std::size_t>(yi) * width + xi) * 3;
    rgb[0] = static_cast<float>(p[0]) * MP_INV65535;
    rgb[1] = static_cast<float>(p[1]) * MP_INV65535;
    rgb[2] = static_cast<float>(p[2]) * MP_INV65535;
}
