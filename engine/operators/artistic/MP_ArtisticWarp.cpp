// Warp: every pixel averaged along its ray towards a centre, brightened into a glow and mixed
// with the pixel by a curve of its luminance.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/artistic/MP_ArtisticThree.h"
#include "engine/operators/artistic/MP_FinalBlend.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_ArtisticThree;

namespace {

// Pivot held inside the picture on the high side, the picture diagonal and the sample count a ray
// as long as that diagonal would take; computed once per task and shared by all its pixels.
struct WarpRay {
    float cx, cy, diagonal;
    int len;
};

inline WarpRay warpRay(const MP_JobBlock& j)
{
    WarpRay r;
    // A pivot fraction of 1 gives pivot_x = width, one past the last column, so it is pulled back
    // to width - 1.
    r.cx = j.pivot_x >= static_cast<float>(j.width) ? static_cast<float>(j.width - 1) : j.pivot_x;
    r.cy = j.pivot_y >= static_cast<float>(j.height) ? static_cast<float>(j.height - 1) : j.pivot_y;
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    r.diagonal = sqrtf(w * w + h * h);
    // ray_length 1 gives len 10 and 251 gives 2510; len is never below 1.
    r.len = MP_max(1, static_cast<int>(j.ray_length * 10.0f));
    return r;
}

// The warped colour of pixel (x, y) with source colour c0.
inline MP_float3 warpPixel(const MP_JobBlock& j, const MP_Params* params, const WarpRay& r, int x, int y,
                           const MP_float3& c0)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float ex = r.cx - fx, ey = r.cy - fy;
    const float d = sqrtf(ex * ex + ey * ey);
    // Samples grow with the distance to the pivot: len 10, diagonal 800 and a pixel 400 away give
    // n = 5; a pixel on the pivot gets n = 1, so its average is its own colour.
    const int n = MP_max(1, static_cast<int>(static_cast<float>(r.len) / r.diagonal * d));
    // Each step moves the fraction s of the remaining distance towards the pivot; len 10 with n =
    // 5 gives s = 0.0006.
    const float s = static_cast<float>(r.len) * 0.0003f / static_cast<float>(n);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const std::uint16_t* p = j.src + 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x));
    unsigned sr = p[0], sg = p[1], sb = p[2];
    float px = fx, py = fy;
    // The pixel itself is sample 0; the n - 1 further positions are truncated to whole pixels
    // before reading.
    for (int i = 1; i < n; ++i) {
        px += (r.cx - px) * s;
        py += (r.cy - py) * s;
        const std::uint16_t* q =
            j.src + 3 * (w * static_cast<std::size_t>(static_cast<int>(py)) + static_cast<std::size_t>(static_cast<int>(px)));
        sr += q[0];
        sg += q[1];
        sb += q[2];
    }
    // k divides by both the sample count and 65535, turning the channel sums into means in 0..1.
    const float k = MP_INV65535 / static_cast<float>(n);
    const MP_float3 A{static_cast<float>(sr) * k, static_cast<float>(sg) * k, static_cast<float>(sb) * k};
    // Glow 0 gives the ray average a alone; glow 1 gives min(1, 0.707(a² + c²)), which rises with
    // both the average and the pixel's own channel.
    auto ray = [&j](float a, float c) {
        const float g = MP_fmin(1.0f, (a * a + c * c) * 0.707f);
        return j.glow * g + (1.0f - j.glow) * a;
    };
    const float Y = params->lumr * c0.r + params->lumg * c0.g + params->lumb * c0.b;
    // v, looked up by the source luminance, sets the mix: v = 0 keeps the source pixel and v = 1
    // takes the glowing ray colour.
    const float v = MP_WorkTable[MP_TruncToInt(Y * 65535.0f, 0, 65535)];
    return MP_float3{v * ray(A.r, c0.r) + (1.0f - v) * c0.r, v * ray(A.g, c0.g) + (1.0f - v) * c0.g,
                     v * ray(A.b, c0.b) + (1.0f - v) * c0.b};
}

} // namespace

void MP_TaskWarpRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const WarpRay r = warpRay(j);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = row + 3 * static_cast<std::size_t>(x);
            // Reads only j.src and writes j.dst, the driver's scratch buffer, so the rays sample
            // unchanged pixels of other rows.
            MP_ArtStore(j.dst + at, warpPixel(j, tp.params, r, x, y, MP_ArtPixel(j.src + at)));
        }
    }
}

void MP_TaskWarpBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const WarpRay r = warpRay(j);
    const MP_Params* params = tp.params;
    // Geometry row 5 is the row the driver prepared.
    MP_Artistic::MP_FinishRows(tp, 5, [&](int x, int y, std::size_t, const MP_float3& S) {
        return warpPixel(j, params, r, x, y, S);
    });
}

int MP_calcPixelWarp(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // A missing buffer or an empty picture returns success with dst untouched.
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t pixels = MP_ArtPixels(width, height);
    // Three 16-bit channels per pixel; the result reaches dst only after the rows have finished
    // and no abort is pending, so an aborted run leaves dst as it was.
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6u));
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    MP_ArtRunTable(MP_TaskSplineFloatLUTRow3, params, MP_min(16, MP_UI_GetThreadCount()));
    MP_JobBlock& j = g_ArtJob;
    MP_ArtFillFrame(width, height, params, 4);
    j.ray_length = MP_ArtFraction(params, 0) * 500.0f + 1.0f;
    j.glow = MP_ArtFraction(params, 1);
    j.pivot_x = static_cast<float>(width) * MP_ArtFraction(params, 2, 0);
    j.pivot_y = static_cast<float>(height) * MP_ArtFraction(params, 2, 1);
    j.src = src;
    j.dst = scratch;
    // The blended worker when the finish is needed, else the plain one.
    MP_ArtRunGroups(MP_ArtNeedsFinish(params, 4) ? MP_TaskWarpBlendRow : MP_TaskWarpRow, height, 8, 1);
    if (!MP_UI_GetAbort())
        std::memcpy(dst, scratch, pixels * 6u);
    return MP_SUCCESS;
}
