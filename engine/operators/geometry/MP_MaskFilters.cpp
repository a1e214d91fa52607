// The two 3 x 3 filters on Grey16 planes: soft erosion and median. Passes alternate between the
// plane and the engine's scratch block, so no pass reads what it writes.

#include "engine/operators/geometry/MP_MaskPlanes.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"

#include <cstddef>
#include <cstring>

namespace MP_MaskFilters {

// Fields of one filter pass: each band reads rows y - 1 to y + 1 of from and writes only its own
// rows of to. The band finds this block through task.job.
struct MP_JobBlock {
    int width;
    int height;
    const std::uint16_t* from;  // plane read by the pass
    std::uint16_t* to;          // plane written by the pass
    TaskFuncParams task;
};

// The one block behind every pass; runFilter rebuilds it before each pass, so a pass sees only the
// planes and size set for it.
MP_JobBlock g_FilterJob;

} // namespace MP_MaskFilters

using MP_MaskFilters::g_FilterJob;

namespace {

inline const MP_MaskFilters::MP_JobBlock& filterJobOf(const TaskFuncParams& tp)
{
    return *static_cast<const MP_MaskFilters::MP_JobBlock*>(tp.job);
}

// Columns of the three neighbours of x, clamped to the row.
struct Cols {
    int l, c, r;
};
// Edge pixels repeat themselves: x = 0 with w = 5 gives {0, 0, 1}, x = 4 gives {3, 4, 4}, and w =
// 1 gives {0, 0, 0}.
inline Cols colsOf(int x, int w) { return {x > 0 ? x - 1 : 0, x, x < w - 1 ? x + 1 : w - 1}; }

struct Sorted3 {
    int lo, mid, hi;
};
inline int min2(int p, int q) { return p < q ? p : q; }
inline int max2(int p, int q) { return p > q ? p : q; }
// Median from min and max: (7, 2, 5) gives min2 2 and max2 7, then min2(7, 5) = 5 and max2(2, 5) =
// 5.
inline int median3(int p, int q, int r) { return max2(min2(p, q), min2(max2(p, q), r)); }
inline Sorted3 sort3(int p, int q, int r)
{
    const int lo = min2(p, q), hi = max2(p, q);
    // (7, 2, 5) sorts to {2, 5, 7}; the middle comes from median3, not from lo and hi.
    return {min2(lo, r), median3(p, q, r), max2(hi, r)};
}
// The median of nine from three sorted columns: the median of the largest low, the median
// middle and the smallest high.
inline int median9(const Sorted3& l, const Sorted3& c, const Sorted3& r)
{
    // Columns {1,2,3}, {4,5,6} and {7,8,9} give a largest low of 7, a median middle of 5 and a
    // smallest high of 3, so median3 returns 5, the median of 1..9.
    return median3(max2(max2(l.lo, c.lo), r.lo), median3(l.mid, c.mid, r.mid), min2(min2(l.hi, c.hi), r.hi));
}

// Returns MP_SUCCESS or the first failing status. With passes of 0 or less, the plane is left
// untouched.
int runFilter(MP_TaskFunc worker, int passes, int width, int height, std::uint16_t* plane)
{
    if (!plane)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    // Two bytes per Grey16 sample, so 4000 x 3000 takes 24,000,000 bytes.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Even passes read the plane and write scratch, and odd passes do the reverse. Three passes go
    // plane to scratch, scratch to plane, then plane to scratch.
    for (int i = 0; i < passes; ++i) {
        // The reset clears task.job as well, so the pointer back to the block is set after it.
        g_FilterJob = MP_MaskFilters::MP_JobBlock{};
        g_FilterJob.task.job = &g_FilterJob;
        g_FilterJob.width = width;
        g_FilterJob.height = height;
        g_FilterJob.from = (i & 1) ? scratch : plane;
        g_FilterJob.to = (i & 1) ? plane : scratch;
        MP_MT_RunImageBands(worker, &g_FilterJob.task, height, MP_WorkerCount(), true);
    }
    // An odd count leaves the result in scratch. The sign test matters because -1 & 1 is 1.
    if (passes > 0 && (passes & 1))
        std::memcpy(plane, scratch, bytes);
    return MP_SUCCESS;
}

} // namespace

// Soft erosion: each neighbour darker than the centre pulls the result toward it. The four
// neighbours sharing a row or column weigh 16, the diagonals 8 and the centre 1, so the output
// never exceeds the centre.
void MP_TaskSoftErodeGrey16Row(TaskFuncParams tp)
{
    const MP_MaskFilters::MP_JobBlock& jb = filterJobOf(tp);
    const int w = jb.width;
    const int h = jb.height;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Top and bottom rows repeat themselves, as colsOf does for the columns.
        const std::uint16_t* rows[3] = {jb.from + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * w,
                                        jb.from + static_cast<std::size_t>(y) * w,
                                        jb.from + static_cast<std::size_t>(y < h - 1 ? y + 1 : h - 1) * w};
        std::uint16_t* out = jb.to + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const Cols cs = colsOf(x, w);
            const int col[3] = {cs.l, cs.c, cs.r};
            const int c = rows[1][x];
            unsigned sum = 0;
            unsigned weights = 0;
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = 0; dx < 3; ++dx) {
                    if (dy == 1 && dx == 1)
                        continue;
                    const int n = rows[dy][col[dx]];
                    if (n < c) {
                        const unsigned wt = (dy == 1 || dx == 1) ? 16u : 8u;
                        weights += wt;
                        sum += wt * static_cast<unsigned>(n);
                    }
                }
            }
            // A centre of 1000 with one darker row neighbour of 0 gives (1000 + 0) / 17 = 58. With
            // no darker neighbour, weights stays 0 and the centre passes through. A weight of at
            // most 96 times 65535 keeps the sum well within unsigned.
            out[x] = static_cast<std::uint16_t>((static_cast<unsigned>(c) + sum) / (1u + weights));
        }
    }
}

void MP_TaskMedianGrey16Row(TaskFuncParams tp)
{
    const MP_MaskFilters::MP_JobBlock& jb = filterJobOf(tp);
    const int w = jb.width;
    const int h = jb.height;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* a = jb.from + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * w;
        const std::uint16_t* b = jb.from + static_cast<std::size_t>(y) * w;
        const std::uint16_t* c = jb.from + static_cast<std::size_t>(y < h - 1 ? y + 1 : h - 1) * w;
        std::uint16_t* out = jb.to + static_cast<std::size_t>(y) * w;
        // Sorted columns slide along the row: each column is sorted once, not three times.
        auto column = [&](int x) { return sort3(a[x], b[x], c[x]); };
        // Column -1 clamps to column 0, so left starts as a copy of centre. A one-pixel row uses
        // column 0 for right as well.
        Sorted3 left = column(0), centre = left, right = column(w > 1 ? 1 : 0);
        for (int x = 0; x < w; ++x) {
            out[x] = static_cast<std::uint16_t>(median9(left, centre, right));
            left = centre;
            centre = right;
            // The next right is column x + 2, clamped to the last column; the one built on the
            // final step is never read.
            right = column(x + 2 < w ? x + 2 : w - 1);
        }
    }
}

// Same return codes as runFilter; passes is the number of 3 x 3 passes, and so is its twin below.
int MP_MT_SoftErodeGrey16(int passes, int width, int height, std::uint16_t* plane)
{
    return runFilter(MP_TaskSoftErodeGrey16Row, passes, width, height, plane);
}

int MP_MT_MedianGrey16(int passes, int width, int height, std::uint16_t* plane)
{
    return runFilter(MP_TaskMedianGrey16Row, passes, width, height, plane);
}
