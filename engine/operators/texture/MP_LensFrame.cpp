/*
 * Gives the lens drivers their shared machinery around the one global job block g_LensJob.
 * MP_LensFillFrame fills that block's frame and MP_LensSetLine its line, and both must run before
 * MP_LensRunRows starts tasks that read it. MP_LensRunCombs and MP_LensRunTable instead pass a
 * caller-owned job block to their tasks. MP_LensScratch and MP_LensCopyOut bracket drivers that
 * read neighbouring pixels: they compute into a separate buffer and copy it back at the end.
 * MP_LensMotionSpan turns a line vector into a sample plan once, and MP_LensSpanMean applies that
 * plan at each pixel.
 */
#include "engine/operators/texture/MP_LensFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace MP_Lens {

MP_Operators::MP_JobBlock g_LensJob{};

void MP_LensRunRows(MP_TaskFunc fn, MP_Params* params, int height, int progressEvery)
{
    // MP_JobTask binds g_LensJob as the task's job, so row tasks see whatever the driver stored
    // there before this call.
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_LensJob, params);
    MP_GroupProgress progress{progressEvery, 0};
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &progress);
}

void MP_LensRunCombs(MP_TaskFunc fn, MP_Params* params, void* job, int rows, int columns)
{
    const int workers = MP_UI_GetThreadCount();
    const int n = MP_BandsPerThread * workers;
    // Passes are rows / (64 x workers), truncated, with at least 1: 1000 rows on 8 workers give
    // 1000 / 512 = 1.95, so 1 pass; 4096 rows give 8.
    const int passes = std::max(1, static_cast<int>(static_cast<float>(rows) / static_cast<float>(64 * workers)));
    // With fewer columns than bands, only one task per column starts; bands stays n, so each such
    // task takes just its own column.
    const int tasks = std::min(n, columns);
    TaskFuncParams tp{};
    tp.x1 = columns;
    tp.bands = n;
    tp.params = params;
    tp.job = job;
    int first = 0;
    for (int k = 0; k < passes; ++k) {
        // The last pass ends at exactly `rows`, so float rounding cannot drop the final rows; rows
        // 10 over 3 passes end at 3, 6 and 10.
        const int end = k + 1 == passes
                            ? rows
                            : std::min(rows, static_cast<int>(static_cast<float>(k + 1) / static_cast<float>(passes) *
                                                              static_cast<float>(rows)));
        // Rounding can give an empty pass; it starts no tasks and reports no progress.
        if (end <= first)
            continue;
        tp.y0 = first;
        tp.y1 = end;
        for (int l = 0; l < tasks; ++l) {
            tp.x0 = l;
            tp.band = l;
            MP_MT_StartTask(fn, &tp);
        }
        // Passes run one after another, and progress is reported only once every task of the pass
        // has finished.
        MP_MT_WaitForTasks();
        MP_ReportRowProgress(end, rows);
        first = end;
    }
}

void MP_LensRunTable(MP_TaskFunc fn, MP_Params* params, void* job)
{
    // Only params and job are set; `job` is the caller's block (a table job), not g_LensJob.
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = job;
    MP_MT_RunTableParts(fn, &tp, MP_UI_GetThreadCount());
}

bool MP_LensFillFrame(int width, int height, const std::uint16_t* src, std::uint16_t* out, MP_Params* params,
                      int layerRow)
{
    MP_Geometry::MP_FillJobFrame(g_LensJob, width, height, src, params, layerRow);
    // dst is set after the frame fill because it may be the scratch image rather than the caller's
    // destination.
    g_LensJob.dst = out;
    return MP_Geometry::MP_GeoNeedsFinish(params, layerRow);
}

std::uint16_t* MP_LensScratch(int width, int height)
{
    // 6 bytes per pixel for three 16-bit channels, multiplied in size_t: 1920 x 1080 needs
    // 12,441,600 bytes.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    return reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
}

void MP_LensCopyOut(const std::uint16_t* scratch, std::uint16_t* dst, int width, int height)
{
    // On abort the destination keeps its previous content.
    if (MP_UI_GetAbort())
        return;
    std::memcpy(dst, scratch, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
}

void MP_LensSetLine(MP_Operators::MP_JobBlock& j, const MP_Params* params, int row)
{
    const float x1 = MP_LensFraction(params, row, 0), y1 = MP_LensFraction(params, row, 1);
    const float x2 = MP_LensFraction(params, row, 2), y2 = MP_LensFraction(params, row, 3);
    j.lens_line[0] = x1;
    j.lens_line[1] = y1;
    // The line is stored as its first end plus the vector to the second end.
    j.lens_line[2] = x2 - x1;
    j.lens_line[3] = y2 - y1;
    const float m = j.lens_line[2] * j.lens_line[2] + j.lens_line[3] * j.lens_line[3];
    // m is the squared length; equal ends give 0.001, so distance() stays finite and then measures
    // from the point (x1, y1).
    j.lens_line_m = m > 0.0f ? m : 0.001f;
}

MP_LensLine MP_LensLineOf(const MP_Operators::MP_JobBlock& j)
{
    // invW and invH turn pixel coordinates into the same 0..1 fractions as the line ends.
    return MP_LensLine{j.lens_line[0], j.lens_line[1], j.lens_line[2], j.lens_line[3], j.lens_line_m,
                       1.0f / static_cast<float>(j.width), 1.0f / static_cast<float>(j.height)};
}

MP_MotionSpan MP_LensMotionSpan(float dx, float dy, float previewScale)
{
    MP_MotionSpan s{};
    // A non-finite vector counts as 0: L = 0, B = 1, k = 1, one sample at the pixel itself, and
    // scale 1/65535.
    if (!std::isfinite(dx))
        dx = 0.0f;
    if (!std::isfinite(dy))
        dy = 0.0f;
    // The span covers a quarter of the vector, centred on the pixel: it starts at -dx/8 and count
    // x step adds up to about dx/4.
    const float qx = 0.25f * dx, qy = 0.25f * dy;
    s.length = MP_TruncToInt(MP_sqrt(qx * qx + qy * qy), 0, 1 << 28);
    const int most = MP_TruncToInt(500.0f * previewScale, 0, 1 << 20);
    // B is L held to 1..trunc(500 x previewScale): dx = 400, dy = 0 at scale 1 give L = 100 and B
    // = 100.
    s.reach = std::max(1, std::min(most, s.length));
    const float over = static_cast<float>(std::max(s.length - 1000, 0));
    // k stays 1 up to L = 1000, since 0^0.125 is 0; L = 1257 gives trunc(257^0.125) = 2, so B =
    // 500 takes 250 samples.
    s.thinning = std::max(1, static_cast<int>(MP_pow(over, 0.125f)));
    s.count = (s.reach + s.thinning - 1) / s.thinning;
    s.startX = -0.125f * dx;
    s.startY = -0.125f * dy;
    const float f = static_cast<float>(s.thinning) / static_cast<float>(s.reach);
    s.stepX = qx * f;
    s.stepY = qy * f;
    s.scale = f * (1.0f / 65535.0f);
    return s;
}

void MP_LensSpanMean(const MP_MotionSpan& s, const std::uint16_t* src, int width, int height, int x, int y,
                     bool panorama, bool checked, float mean[3])
{
    const float fx = static_cast<float>(x) + s.startX, fy = static_cast<float>(y) + s.startY;
    // 64-bit sums hold count x 65535 per channel without overflow.
    std::uint64_t sum[3] = {0, 0, 0};
    const std::size_t w = static_cast<std::size_t>(width);
    for (int i = 0; i < s.count; ++i) {
        const float px = fx + static_cast<float>(i) * s.stepX;
        const float py = fy + static_cast<float>(i) * s.stepY;
        // Casting truncates toward zero, so positions between -1 and 0 land on column or row 0.
        int cx = static_cast<int>(px), cy = static_cast<int>(py);
        if (checked) {
            if (panorama) {
                // Panorama wrapping shifts by one width only; offsets beyond that are caught by
                // the clamp below.
                if (cx < 0)
                    cx += width;
                else if (cx >= width)
                    cx -= width;
            }
            cx = MP_clampInt(cx, 0, width - 1);
            cy = MP_clampInt(cy, 0, height - 1);
        }
        const std::uint16_t* p = src + 3 * (w * static_cast<std::size_t>(cy) + static_cast<std::size_t>(cx));
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
    }
    // Multiplying the sum by scale = k / B / 65535 turns it into a 0..1 mean.
    for (int c = 0; c < 3; ++c)
        mean[c] = static_cast<float>(sum[c]) * s.scale;
}

} // namespace MP_Lens
