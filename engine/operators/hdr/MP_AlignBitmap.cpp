// Threshold bitmaps: percentile levels of luminance, their smoothing and the equality measures.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_AlignJob.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace MP_Align {

namespace {

// There is one job block per task group, so that bands running in different groups read separate
// blocks.
MP_JobBlock g_blocks[MP_TASK_GROUPS];

} // namespace

void RunBands(int g, int bands, int rows, MP_TaskFunc fn, const MP_JobBlock& job)
{
    TaskFuncParams tp{};
    const int group = UsableGroup(g);
    // With no usable group, or no bands, the worker runs on the caller's thread as a single band
    // over all rows and reads the caller's block directly. Otherwise the job is copied into the
    // group's own block.
    if (group < 0 || bands < 1) {
        tp.y0 = 0;
        tp.y1 = rows;
        tp.bands = 1;
        tp.job = const_cast<MP_JobBlock*>(&job);
        fn(tp);
        return;
    }
    g_blocks[group] = job;
    tp.job = &g_blocks[group];
    tp.bands = bands;
    int first = 0;
    // Band k (1..bands) covers rows from the end of band k-1 to MP_SinglePassBandEnd(rows, bands,
    // k). tp.band is the zero-based index that workers use to address per-band results.
    for (int k = 1; k <= bands; ++k) {
        const int end = MP_SinglePassBandEnd(rows, bands, k);
        tp.y0 = first;
        tp.y1 = end;
        tp.band = k - 1;
        MP_MT_StartTaskInGroup(fn, &tp, group);
        first = end;
    }
    MP_MT_WaitForTaskGroup(group);
}

void LogOutOfMemory(const char* where, std::size_t bytes)
{
    printf("%s: out of memory (%llu bytes)\r\n", where, static_cast<unsigned long long>(bytes));
}

} // namespace MP_Align

using namespace MP_Align;

namespace {

// Luminance is indexed with 14 bits, so both the histogram and the level table have 16384 entries.
constexpr int kBins = 16384;

// Luminance bin of a pixel, kept inside the level table whatever the weights are.
inline int LumBin(const std::uint16_t* p, int wr, int wg, int wb)
{
    // The weights are 14-bit (x16384) and the channels are 16-bit, so the >> 16 leaves a 14-bit
    // index. For example, weights summing to 16384 on an all-65535 pixel give 16383.75, which
    // becomes 16383. The clamp covers weights that sum higher or are negative.
    const std::int64_t v = (std::int64_t(wr) * p[0] + std::int64_t(wg) * p[1] + std::int64_t(wb) * p[2]) >> 16;
    return v < 0 ? 0 : (v >= kBins ? kBins - 1 : int(v));
}

void TaskFillMTB(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = std::size_t(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + std::size_t(y) * w * 3;
        std::uint8_t* d = j.dstBytes + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3)
            d[x] = j.levels[LumBin(s, j.wr, j.wg, j.wb)];
    }
}

// out(x) = floor(sum of in(x-1 .. x+2) / 4), columns clamped, as a running sum along the row.
void TaskReduceRows(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int w = j.width;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint8_t* in = j.srcBytes + std::size_t(y) * std::size_t(w);
        std::uint8_t* out = j.dstBytes + std::size_t(y) * std::size_t(w);
        // The window of x = 0 is in(-1..2), with column -1 clamped to column 0, which gives 2 x
        // in[0]. The initial sum reads in[2], so the row needs at least three columns.
        int sum = 2 * in[0] + in[1] + in[2];
        for (int x = 0; x < w; ++x) {
            out[x] = std::uint8_t(sum >> 2);
            // Adding in(x+3) and dropping in(x-1) moves the window to x..x+3 for the next column.
            // For example, a row 4, 4, 8, 8 gives out[0] = (8 + 4 + 8) >> 2 = 5.
            sum += in[std::min(x + 3, w - 1)] - in[std::max(x - 1, 0)];
        }
    }
}

void ReduceFast(int g, int width, int height, std::uint8_t* bitmap, std::uint8_t* scratch)
{
    const std::size_t w = std::size_t(width);
    auto* sums = static_cast<std::uint8_t*>(MP_Alloc(w));
    if (!sums) {
        LogOutOfMemory("MP_ReduceMTB", w);
        return;
    }
    MP_JobBlock job;
    job.width = width;
    job.height = height;
    job.srcBytes = bitmap;
    job.dstBytes = scratch;
    // The horizontal pass runs in bands from bitmap into scratch. The vertical pass below runs on
    // this thread from scratch back into bitmap.
    RunBands(g, MP_UI_GetThreadCount(), height, TaskReduceRows, job);

    // Vertical pass: one running sum per column, four columns per 32-bit word; every byte of a
    // sum stays below 64, so nothing carries into the next column.
    auto row = [&](int y) { return scratch + std::size_t(std::clamp(y, 0, height - 1)) * w; };
    const std::uint8_t* r0 = row(0);
    const std::uint8_t* r1 = row(1);
    const std::uint8_t* r2 = row(2);
    for (std::size_t x = 0; x < w; ++x)
        sums[x] = std::uint8_t(2 * r0[x] + r1[x] + r2[x]);
    const std::size_t words = w / 4;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = bitmap + std::size_t(y) * w;
        const std::uint8_t* add = row(y + 3);
        const std::uint8_t* sub = row(y - 1);
        for (std::size_t k = 0; k < words; ++k) {
            std::uint32_t s, a, b;
            std::memcpy(&s, sums + 4 * k, 4);
            std::memcpy(&a, add + 4 * k, 4);
            std::memcpy(&b, sub + 4 * k, 4);
            // Shifting the whole word moves the low two bits of each byte into the top of the byte
            // below it. The 0x3F mask clears them, leaving a separate floor(sum / 4) in every
            // byte.
            const std::uint32_t q = (s >> 2) & 0x3F3F3F3Fu;
            std::memcpy(out + 4 * k, &q, 4);
            // No byte borrows. The row removed is always inside the current window, so every byte
            // of s + a is at least the matching byte of b.
            s = s + a - b;
            std::memcpy(sums + 4 * k, &s, 4);
        }
        for (std::size_t x = words * 4; x < w; ++x) {
            out[x] = std::uint8_t(sums[x] >> 2);
            sums[x] = std::uint8_t(sums[x] + add[x] - sub[x]);
        }
    }
    MP_Free(sums);
}

void ReduceGeneral(int radius, int width, int height, std::uint8_t* bitmap, std::uint8_t* scratch)
{
    // The radius is capped at width - 1. A radius below 1 returns at once and leaves the bitmap
    // unsmoothed.
    const int r = std::min(radius, width - 1);
    if (r < 1)
        return;
    const std::size_t w = std::size_t(width);
    // Column sums in ints: radii beyond the program's own 2 must not wrap.
    auto* sums = static_cast<int*>(MP_Alloc(w * sizeof(int)));
    if (!sums) {
        LogOutOfMemory("MP_ReduceMTB", w * sizeof(int));
        return;
    }
    // The window x-r+1..x+r has 2r values. Multiplying by 2^20 / (2r) and shifting by 20 takes
    // their mean. At r = 2 the scale is exactly 262144, so the result matches the fast path's
    // floor(sum / 4). Rows beyond the edges are clamped in the vertical pass as well.
    const std::int64_t scale = (std::int64_t(1) << 20) / (2 * r);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = bitmap + std::size_t(y) * w;
        std::uint8_t* out = scratch + std::size_t(y) * w;
        std::int64_t sum = 0;
        for (int k = -r + 1; k <= r; ++k)
            sum += in[std::clamp(k, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            out[x] = std::uint8_t((sum * scale) >> 20);
            sum += in[std::min(x + r + 1, width - 1)] - in[std::max(x - r + 1, 0)];
        }
    }
    auto row = [&](int y) { return scratch + std::size_t(std::clamp(y, 0, height - 1)) * w; };
    for (std::size_t x = 0; x < w; ++x)
        sums[x] = 0;
    for (int k = -r + 1; k <= r; ++k) {
        const std::uint8_t* s = row(k);
        for (std::size_t x = 0; x < w; ++x)
            sums[x] += s[x];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = bitmap + std::size_t(y) * w;
        const std::uint8_t* add = row(y + r + 1);
        const std::uint8_t* sub = row(y - r + 1);
        for (std::size_t x = 0; x < w; ++x) {
            out[x] = std::uint8_t((std::int64_t(sums[x]) * scale) >> 20);
            sums[x] += add[x] - sub[x];
        }
    }
    MP_Free(sums);
}

// The job block of the turned-equality measure, which runs on group 0 only.
struct SEqualityJob {
    // counters holds two entries per band: the count of equal pixels, then the count of equal
    // pixels in the turned comparison.
    const std::uint8_t* a;
    const std::uint8_t* b;
    int width;
    int height;
    std::uint64_t* counters;
};
SEqualityJob g_equalityJob;

void TaskEquality(TaskFuncParams tp)
{
    const SEqualityJob& j = *static_cast<const SEqualityJob*>(tp.job);
    const std::size_t w = std::size_t(j.width);
    const std::size_t n = w * std::size_t(j.height);
    std::uint64_t same = 0, turned = 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t o = std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            same += j.a[o + x] == j.b[o + x];
            // Pixel i of a is compared with pixel n-1-i of b, which is b turned by 180 degrees.
            // For example, with w = 4 and h = 2, a[0] is compared with b[7].
            turned += j.a[o + x] == j.b[n - 1 - o - x];
        }
    }
    // Each band writes only its own pair, so the bands need no shared sum.
    j.counters[2 * tp.band] = same;
    j.counters[2 * tp.band + 1] = turned;
}

} // namespace

void MP_CalcMTB(int g, const std::uint16_t* image, std::uint8_t* bitmap, int width, int height, float* low, float* mid,
                float* high)
{
    int size = MP_UI_GetAlignMTBSize();
    // The size setting is 2, 4 or 6. Any other value is treated as 4.
    if (size != 2 && size != 6)
        size = 4;
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    const int wr = int(lr * 16384.0f), wg = int(lg * 16384.0f), wb = int(lb * 16384.0f);

    std::uint32_t hist[kBins] = {};
    std::uint64_t n = 0;
    const std::size_t w = std::size_t(std::max(width, 0));
    // Sizes 4 and 6 sample about 400 columns and 400 rows; for example, a width of 4000 samples
    // every 10th column. Size 2 samples every pixel.
    const int sx = size == 2 ? 1 : std::max(1, width / 400);
    const int sy = size == 2 ? 1 : std::max(1, height / 400);
    for (int y = 0; y < height; y += sy) {
        const std::uint16_t* row = image + std::size_t(y) * w * 3;
        for (int x = 0; x < width; x += sx) {
            ++hist[LumBin(row + std::size_t(x) * 3, wr, wg, wb)];
            ++n;
        }
    }

    // These are the percentile levels for each size. Size 6 has five levels and the other sizes
    // have three.
    static constexpr int kP2[] = {17, 50, 95}, kP4[] = {17, 50, 83}, kP6[] = {17, 33, 50, 66, 83};
    const int* percentiles = size == 2 ? kP2 : (size == 6 ? kP6 : kP4);
    const int count = size == 6 ? 5 : 3;
    float fractions[5] = {};
    int bounds[5] = {};
    int bin = 0;
    // Each threshold is the first bin at which the running count exceeds trunc(n x p / 100). For
    // example, with n = 100 and 50 %, it is the first bin whose cumulative count is above 50.
    std::uint64_t running = hist[0];
    for (int k = 0; k < count; ++k) {
        const std::uint64_t limit = std::uint64_t(std::trunc(double(n) * percentiles[k] / 100.0));
        // The scan goes on where the last one stopped, so thresholds never decrease.
        while (bin < kBins - 1 && running <= limit)
            running += hist[++bin];
        fractions[k] = float(bin) * (1.0f / 16383.0f);
        bounds[k] = int(fractions[k] * 16383.0f);
    }

    // Level k from boundary k up to boundary k + 1; size 2 splits at the 95 % boundary only.
    std::uint8_t levels[kBins];
    // The table turns each bin into a level. Size 4 gives levels 0..3 at its three bounds and size
    // 6 gives levels 0..5. Size 2 gives 0 below the 95 % bound and 1 at or above it.
    const int* b = size == 2 ? bounds + 2 : bounds;
    const int nb = size == 2 ? 1 : count;
    int level = 0;
    for (int i = 0; i < kBins; ++i) {
        while (level < nb && i >= b[level])
            ++level;
        levels[i] = std::uint8_t(level);
    }

    MP_JobBlock job;
    job.width = width;
    job.height = height;
    job.src = image;
    job.dstBytes = bitmap;
    job.wr = wr;
    job.wg = wg;
    job.wb = wb;
    job.levels = levels;
    // An empty image is not filled. The low, mid and high outputs below are still written.
    if (width > 0 && height > 0)
        RunBands(g, MP_UI_GetThreadCount(), height, TaskFillMTB, job);

    // The returned percentiles are 17, 50 and 83 for sizes 4 and 6, and 17, 50 and 95 for size 2.
    const int hi = size == 6 ? 4 : 2;
    const int mi = size == 6 ? 2 : 1;
    if (low)
        *low = fractions[0];
    if (mid)
        *mid = fractions[mi];
    if (high)
        *high = fractions[hi];
}

void MP_ReduceMTB(int g, int radius, int width, int height, std::uint8_t* bitmap, std::uint8_t* scratch)
{
    if (!bitmap || !scratch || width < 1 || height < 1)
        return;
    // The fast path needs more than four rows and columns. Any other radius or size goes through
    // the general path, which gives the same result at radius 2.
    if (radius == 2 && width > 4 && height > 4)
        ReduceFast(g, width, height, bitmap, scratch);
    else
        ReduceGeneral(radius, width, height, bitmap, scratch);
}

float MP_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const std::size_t w = std::size_t(width);
    std::uint64_t same = 0, compared = 0;
    // Only every 4th row and column is compared. For example, a 1000 x 1000 bitmap gives 62,500
    // comparisons. The checks above keep the count above zero.
    for (int y = 0; y < height; y += 4) {
        const std::size_t o = std::size_t(y) * w;
        for (std::size_t x = 0; x < w; x += 4) {
            same += a[o + x] == b[o + x];
            ++compared;
        }
    }
    return float(same) / float(compared);
}

float MP_CalcMTBEqualityFull(const std::uint8_t* a, const std::uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const std::size_t n = PixelCount(width, height);
    std::uint64_t same = 0;
    for (std::size_t i = 0; i < n; ++i)
        same += a[i] == b[i];
    return float(same) / float(n);
}

void MP_MT_CalcMTBEquality(const std::uint8_t* a, const std::uint8_t* b, int width, int height, float* same,
                           float* turned)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    // Group 0 and this file's job block belong to whoever holds the engine.
    const MP_EngineBusyScope busy;
    // While the engine is busy, or when counters cannot be allocated, the function returns without
    // writing same or turned.
    if (!busy.entered())
        return;
    const int bands = std::max(1, MP_UI_GetThreadCount());
    const std::size_t bytes = std::size_t(bands) * 2 * sizeof(std::uint64_t);
    auto* counters = static_cast<std::uint64_t*>(MP_Alloc(bytes));
    if (!counters) {
        LogOutOfMemory("MP_MT_CalcMTBEquality", bytes);
        return;
    }
    // Bands with no rows start no task. The memset is what keeps their counters at zero for the
    // sums below.
    std::memset(counters, 0, bytes);
    g_equalityJob = {a, b, width, height, counters};
    TaskFuncParams tp{};
    tp.job = &g_equalityJob;
    tp.bands = bands;
    int first = 0;
    for (int k = 1; k <= bands; ++k) {
        const int end = MP_SinglePassBandEnd(height, bands, k);
        if (end > first) {
            tp.y0 = first;
            tp.y1 = end;
            tp.band = k - 1;
            MP_MT_StartTaskInGroup(TaskEquality, &tp, 0);
        }
        first = end;
    }
    // All bands must finish before their counters are summed and freed.
    MP_MT_WaitForTasks();
    std::uint64_t s = 0, t = 0;
    for (int k = 0; k < bands; ++k) {
        s += counters[2 * k];
        t += counters[2 * k + 1];
    }
    MP_Free(counters);
    // Both results are fractions of all pixels, 0..1.
    const double n = double(PixelCount(width, height));
    if (same)
        *same = float(double(s) / n);
    if (turned)
        *turned = float(double(t) / n);
}

float MP_CalcMTBDifference(int g, const std::uint8_t* reference, std::uint8_t* scratch, std::uint8_t* bitmap,
                           const std::uint16_t* image, int width, int height)
{
    // The bitmap of image is built, smoothed at radius 2, and compared with reference byte by
    // byte. The result is the share of equal bytes.
    MP_CalcMTB(g, image, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_ReduceMTB(g, 2, width, height, bitmap, scratch);
    return MP_CalcMTBEqualityFull(reference, bitmap, width, height);
}

int MP_GetMaxImageBufferCount(int width, int height, int bytesPerPixel)
{
    // What the system can really give: under overcommit a trial allocation proves nothing.
    const Platform::MemoryStatus m = Platform::QueryMemory();
    // When the memory query fails, the function answers 1.
    if (!m.ok)
        return 1;
    const std::uint64_t a = std::uint64_t(std::max(width, 0)) * std::uint64_t(std::max(height, 0)) *
                            std::uint64_t(std::max(bytesPerPixel, 0));
    // The answer is the largest n from 64 down to 2 for which n buffers plus 64 KiB fit in the
    // available memory. For example, 24,000,000-byte buffers with 500,000,000 bytes available give
    // 20. A zero-size buffer gives 64.
    for (int n = 64; n >= 2; --n) {
        // a < 2^63 (three ints), so n x a cannot wrap for a below 2^57; larger never fits anyway.
        if (a > (std::uint64_t(1) << 56))
            break;
        if (std::uint64_t(n) * a + 65536u <= m.availableBytes)
            return n;
    }
    return 1;
}
