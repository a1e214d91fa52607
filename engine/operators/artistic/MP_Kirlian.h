#pragma once
// What the edge-field operators share (Kirlian glow, fire, smoke, soft and fluid Kirlian): the
// job block, the slider guards, the band schemes, the edge field and the glow normalisation.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/MP_OperatorJob.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace MP_Kirlian {

extern MP_Operators::MP_JobBlock g_KirlianJob;

// A slider fraction as the drivers use it: stored stacks are not clamped, NaN counts as 0.
float MP_KirlianFraction(const MP_Params* params, int row, int column = 0);
// The preview scale, held to 0.01..100 (NaN as 1), so no derived quantity becomes infinite.
float MP_KirlianScale(const MP_Params* params);
// Weight radius R = max(1, (int)(s x 25 x u)), at most 500.
int MP_KirlianWeightRadius(const MP_Params* params);
// Edge blur radius G = (int)(sqrt(s) x fraction x 25).
int MP_KirlianBlurRadius(float s, float fraction);
// Smallest k with start x decay^k < 0.0001 (multiplying k times in single precision), at most cap.
int MP_KirlianStepLimit(float start, float decay, int cap);
// Pixels of a width x height picture, in 64 bits.
inline std::size_t MP_KirlianPixels(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// A task record of the job block.
TaskFuncParams MP_KirlianTask(MP_Params* params);
// Plain bands over rows 0..height-1, then waits.
void MP_KirlianPlainBands(MP_TaskFunc fn, MP_Params* params, int height);
// Sub-passes of bands over the rows, waiting after each.
void MP_KirlianSubPasses(MP_TaskFunc fn, MP_Params* params, int height);
// Chunks over `size` rows (columns = false) or columns: chunk l ends at (int)(l / chunks x size);
// for a non-empty chunk B tasks with band m of B carry the chunk in y0..y1 (or x0..x1, rows then
// 0..height); after every chunk a wait and a progress report of end / size.
void MP_KirlianChunks(MP_TaskFunc fn, MP_Params* params, int size, int chunks, bool columns, int height);

// Luminance pass and edge pass of image A into the edge field (job block src, width, height and
// radius set by the caller; float_plane the luminance plane, dst the edge field).
void MP_KirlianEdgeField(MP_Params* params, int width, int height, int radius, const std::uint16_t* imageA,
                         float* luminance, std::uint16_t* edgeField);
// The weight tables for offsets -R..R, every entry beyond cleared.
void MP_KirlianFillWeights(int radius);
// Largest of the 3N floats of the plane (from 0) scaled to `level`; an empty plane stays zero.
void MP_KirlianNormalise(MP_Params* params, float* plane, int width, int height, float level);
// Copies the record for a pre-pass with the flat masking spline in row 2, the layer row 3 at
// normal 100 % and row 4 cleared.
void MP_KirlianPrePassRecord(const MP_Params* params, MP_Params* copy, float radius, float amount);

// A 16-bit channel to 0..1.
constexpr float kInv65535 = 1.5259022e-05f;

// Small accessors the Kirlian files share.
inline const MP_Operators::MP_JobBlock& jobOf(const TaskFuncParams& tp)
{
    return *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
}

inline MP_float3 pixelOf(const std::uint16_t* p)
{
    return MP_float3{static_cast<float>(p[0]) * kInv65535, static_cast<float>(p[1]) * kInv65535,
                     static_cast<float>(p[2]) * kInv65535};
}

inline void store(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

inline std::size_t indexOf(int x, int y, int w)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
}

// The trace tasks of one chunk add into one shared plane: no addition may be lost. They add
// fixed-point values (40 fraction bits) into 64-bit sums, so the order of the additions, and
// with it the worker count, cannot change the result.
constexpr float kDepositScale = 1099511627776.0f;  // 2^40
// The deposits of one path: consecutive steps on one pixel are summed locally (as fixed-point
// values, so the totals are the same) and reach the shared plane once per pixel.
template <bool Shared, int C>
class MP_KirlianDeposits {
public:
    explicit MP_KirlianDeposits(std::int64_t* plane) : m_plane(plane) {}
    ~MP_KirlianDeposits() { flush(); }
    // Adds v[0..C-1] at entry C x at.
    void add(std::size_t at, const float* v)
    {
        if (at != m_at) {
            flush();
            m_at = at;
        }
        for (int c = 0; c < C; ++c)
            if (v[c] > 0.0f)
                m_sum[c] += static_cast<std::int64_t>(v[c] * kDepositScale);
    }
    void flush()
    {
        if (m_at == kNone)
            return;
        std::int64_t* p = m_plane + C * m_at;
        for (int c = 0; c < C; ++c) {
            if (m_sum[c] == 0)
                continue;
            if constexpr (Shared)
                std::atomic_ref<std::int64_t>(p[c]).fetch_add(m_sum[c], std::memory_order_relaxed);
            else
                p[c] += m_sum[c];
            m_sum[c] = 0;
        }
        m_at = kNone;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};
    std::int64_t* m_plane;
    std::size_t m_at = kNone;
    std::int64_t m_sum[C] = {};
};

// Part `band` of `bands` of the range 0..n-1: the trace tasks of a chunk take contiguous parts,
// so that neighbouring streaks, which add into the same cache lines, mostly come from one
// thread. The sums do not depend on the order of the additions, so neither does the result.
inline void MP_KirlianPart(int n, int band, int bands, int* first, int* end)
{
    const int b = bands > 0 ? bands : 1;
    *first = static_cast<int>(static_cast<long long>(n) * band / b);
    *end = static_cast<int>(static_cast<long long>(n) * (band + 1) / b);
}
// Turns `count` sums into floats in place: float i takes bytes 4i.. of the block the sums
// started in, so a block of 8 x count bytes ends up holding count floats at its start.
void MP_KirlianDepositsToFloat(void* plane, std::size_t count);

} // namespace MP_Kirlian

// Row workers of the file.
void MP_TaskKirlianEdges(TaskFuncParams tp);
void MP_TaskKirlianStreaks(TaskFuncParams tp);
void MP_TaskKirlianOutput(TaskFuncParams tp);
void MP_TaskKirlianOutputBlend(TaskFuncParams tp);
void MP_TaskFireFlames(TaskFuncParams tp);
void MP_TaskFireOutput(TaskFuncParams tp);
void MP_TaskFireOutputBlend(TaskFuncParams tp);
void MP_TaskSmokeFlowField(TaskFuncParams tp);
void MP_TaskSmokeTrails(TaskFuncParams tp);
void MP_TaskSmokeOutputBlend(TaskFuncParams tp);
void MP_TaskSoftKirlianSlopeScale(TaskFuncParams tp);
void MP_TaskSoftKirlianSmear(TaskFuncParams tp);
void MP_TaskSoftKirlianOutputBlend(TaskFuncParams tp);
void MP_TaskFluidKirlianSlopeScale(TaskFuncParams tp);
void MP_TaskFluidKirlianSmear(TaskFuncParams tp);
void MP_TaskFluidKirlianOutputBlend(TaskFuncParams tp);
