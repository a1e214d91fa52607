// RAW geometry: lens, perspective, rotation and zoom, trapezoids, stretches, aspect and scroll as
// one inverse mapping sampled bilinearly, with an optional search for the smallest zoom whose
// outline maps inside the source. Writes a staging image first, so in place is safe.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/sharpen/MP_RawDevelop.h"

#include <cmath>
#include <cstring>

using MP_RawDevelop::MP_GeometryJob;
using MP_RawDevelop::MP_RAWGeometryMap;

namespace {

// Corrects RAW geometry by mapping every output pixel back to a source position and sampling it
// bilinearly into a staging image, which is copied to dst at the end. The driver fills the shared
// job from the parameter rows. It can first run repeated fit tests that check only the output
// border, to find the smallest zoom that keeps the border inside the source, and then runs the
// render. Fit workers add their outside counts to per-band atomic counters, and afterFitChunk
// raises a stop flag that later bands read before starting.
MP_GeometryJob g_geometry;

// Returns 0 for zero and for NaN.
float signOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// After each chunk of a fit test: stop the test at the first outside position.
void afterFitChunk(void* ctx, int, int)
{
    // The counters are summed across all bands after each chunk; any outside position sets stop.
    MP_GeometryJob& j = *static_cast<MP_GeometryJob*>(ctx);
    int sum = 0;
    for (int i = 0; i < MP_RawDevelop::kFitCounters; ++i)
        sum += j.counters[i].load(std::memory_order_relaxed);
    if (sum > 0)
        j.stop->store(true, std::memory_order_relaxed);
}

} // namespace

void MP_TaskRAWGeometry(TaskFuncParams tp)
{
    const MP_GeometryJob& j = *static_cast<const MP_GeometryJob*>(tp.job);
    const std::int64_t w = j.width;
    const int wi = static_cast<int>(j.width), hi = static_cast<int>(j.height);
    for (std::int64_t y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* out = j.staging + 3 * y * w;
        for (std::int64_t x = 0; x < w; ++x) {
            float xs, ys;
            if (MP_RAWGeometryMap(j, static_cast<float>(x), static_cast<float>(y), xs, ys)) {
                const MP_float3 v = MP_SampleRGB16Bilinear(xs, ys, wi, hi, j.src);
                out[3 * x] = MP_StoreU16(v.r);
                out[3 * x + 1] = MP_StoreU16(v.g);
                out[3 * x + 2] = MP_StoreU16(v.b);
            } else {
                // Positions that map outside the source are written black.
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 0;
            }
        }
    }
}

void MP_TaskRAWGeometryFitTest(TaskFuncParams tp)
{
    const MP_GeometryJob& j = *static_cast<const MP_GeometryJob*>(tp.job);
    // Bands that start after a stop do no work, since one outside position already fails the test.
    if (j.stop->load(std::memory_order_relaxed))
        return;
    const std::int64_t w = j.width, h = j.height;
    // Interior rows test only their first and last columns; the top and bottom rows test every
    // column. For w = 1 the step is 1.
    const std::int64_t step = w - 1 > 1 ? w - 1 : 1;
    int outside = 0;
    for (std::int64_t y = tp.y0; y < tp.y1 && outside == 0; ++y) {
        const std::int64_t dx = (y == 0 || y == h - 1) ? 1 : step;
        for (std::int64_t x = 0; x < w; x += dx) {
            float xs, ys;
            if (!MP_RAWGeometryMap(j, static_cast<float>(x), static_cast<float>(y), xs, ys))
                ++outside;
        }
    }
    // Bands share the 64 counters modulo their index; only the total is read.
    j.counters[tp.band % MP_RawDevelop::kFitCounters].fetch_add(outside, std::memory_order_relaxed);
}

int MP_calcPixelRAWGeometry(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_Params& p = *params;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6;
    auto* staging = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!staging)
        return MP_OUTOFMEMORY;

    MP_GeometryJob& j = g_geometry;
    j.width = width;
    j.height = height;
    j.W = static_cast<float>(width);
    j.H = static_cast<float>(height);
    j.lens = p.p[0][0];
    const float dl = std::fabs(j.lens - 0.5f);
    // For lens 0.75: dl = 0.25, pl ≈ 0.854, sl ≈ 9.5 x 0.917 ≈ 8.71, ql ≈ 1.29, bulge = 0.025 and
    // kf = 1.025.
    const float pl = 0.5f * signOf(j.lens - 0.5f) * std::sqrt(2.0f * dl) + 0.5f;
    j.sl = 9.5f * std::pow(2.0f * std::fabs(pl - 0.5f), 0.25f);
    j.ql = 10.0f - std::fabs(j.sl);
    const float bulge = 0.4f * std::pow(2.0f * dl, 4.0f);
    j.kf = j.lens <= 0.5f ? 1.0f / (1.0f + bulge) : 1.0f + bulge;
    j.kv = p.p[1][0] - 0.5f;
    j.kh = p.p[2][0] - 0.5f;
    // p[3][0] = 0.5 gives 1.5 pi, meaning no rotation; the ends 0 and 1 turn by 1/18 of a turn
    // either way.
    j.theta = (1.0f - (p.p[3][0] - 0.5f) / 9.0f + 0.5f - 0.75f) * 2.0f * 3.1415927f;
    j.alpha = (p.p[5][0] - 0.5f) * 2.0f * 0.2f;
    j.sx = (p.p[6][0] - 0.5f) * 2.0f * 0.2f;
    j.sy = (p.p[6][1] - 0.5f) * 2.0f * 0.2f;
    j.cx = p.p[7][0] * j.W;
    j.cy = p.p[7][1] * j.H;
    // A slider of 0.5 gives 0, which skips that trapezoid or stretch; 0 and 1 give 1 and -1.
    j.th = (1.0f - p.p[9][0] - 0.5f) * 2.0f;
    j.tv = (1.0f - p.p[9][1] - 0.5f) * 2.0f;
    j.ev = (1.0f - p.p[9][2] - 0.5f) * 2.0f;
    j.eh = (1.0f - p.p[9][3] - 0.5f) * 2.0f;
    j.params = params;
    j.src = src;
    j.staging = staging;
    std::atomic<int> counters[MP_RawDevelop::kFitCounters];
    std::atomic<bool> stop{false};
    j.counters = counters;
    j.stop = &stop;

    const int workers = MP_WorkerCount();
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &j;

    float v = 5.01f;
    // Truncation to -1..1 means only values whose magnitude reaches 1 start the zoom search.
    if (MP_TruncToInt(p.p[8][0], -1, 1) != 0) {
        float c = 5.01f, d = 5.0f;
        // Twenty halving steps from zoom 5.01: a fitting test keeps c in v and tries smaller, a
        // failing one tries larger; for example 5.01 fits, then 0.01 fails, then 2.51 is tried.
        for (int test = 0; test < 20; ++test) {
            j.z = c;
            for (auto& n : counters)
                n.store(0, std::memory_order_relaxed);
            stop.store(false, std::memory_order_relaxed);
            MP_MT_RunRowPasses(MP_TaskRAWGeometryFitTest, &tp, height, workers, afterFitChunk, &j);
            if (!stop.load(std::memory_order_relaxed)) {
                v = c;
                c -= std::fabs(d);
            } else {
                c += std::fabs(d);
            }
            d *= 0.5f;
        }
        // If no test fits, v stays 5.01; the zoom slider adds to the value found.
        j.z = p.p[4][0] + v;
    } else {
        // Without the search the base zoom is 1.
        j.z = p.p[4][0] + 1.0f;
    }

    MP_GroupProgress progress{1, 0};
    MP_MT_RunRowPasses(MP_TaskRAWGeometry, &tp, height, workers, MP_ReportEveryNthGroup, &progress);
    // Copying only after every row is rendered lets dst be the same buffer as src.
    std::memcpy(dst, staging, bytes);
    // The counters and the stop flag live in this stack frame, so the shared job drops them before
    // returning.
    j.counters = nullptr;
    j.stop = nullptr;
    return MP_SUCCESS;
}
