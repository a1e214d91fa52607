/*
 * Computes statistics over the stored ring of video frames, and the before/after split views of a
 * frame. Each entry point fills the single global job through resetJob and passes its task to
 * MP_MT_RunImageBands, which calls ringRows or splitRows on bands of rows. Bands read the shared
 * job and write only their own rows of `frame`. ringRows walks each row in runs of kChunkPixels
 * pixels and hands every run to ringChunk, which streams through all collected frames for that
 * run. Because the job is one global, two calls must not run at the same time.
 */
#include "engine/image/MP_VideoFrame.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageBands.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Pixels of one row handled together: the ring frames are read as runs of this many pixels, so
// every frame is streamed instead of visited once per pixel.
constexpr int kChunkPixels = 64;
// Channel values in one run (64 pixels x 3 = 192). This sizes the stack arrays of ringChunk and is
// the row stride of the median tile.
constexpr int kChunkValues = kChunkPixels * 3;

// Scales a halved deviation, at most 32767 in size, to roughly the range -1..1.
constexpr float kInv32767 = 1.0f / 32767.0f;

// The enumerator values equal the public mode numbers, and the entry point rejects anything above
// kKurtosis.
enum RingMode {
    kMean = 1,
    kMinimum = 2,
    kMaximum = 3,
    kOutlierMean = 4,
    kRobustMean = 5,
    kDeviation = 6,
    kMotionColour = 7,
    kMedian = 8,
    kMidRange = 9,
    kDecayingMean = 10,
    kKurtosis = 11
};

// Filled by the entry points before the bands run. decay is used only by the decaying mean, and
// unprocessed only by the split view.
struct VideoJob {
    const std::uint16_t* frames[MP_VIDEO_RING_MAX];  // newest first
    float decay[MP_VIDEO_RING_MAX];                   // weights of the decaying mean
    int count;
    std::uint16_t* frame;
    const std::uint16_t* unprocessed;
    int width;
    int height;
    int mode;
    TaskFuncParams task;
};

VideoJob g_videoJob;

// frames and decay are not cleared: the ring entry point rewrites entries 0..count-1 before use.
// task.job is pointed back at the job so the band functions can find it.
VideoJob& resetJob()
{
    g_videoJob.count = 0;
    g_videoJob.frame = nullptr;
    g_videoJob.unprocessed = nullptr;
    g_videoJob.width = 0;
    g_videoJob.height = 0;
    g_videoJob.mode = 0;
    g_videoJob.task = TaskFuncParams{};
    g_videoJob.task.job = &g_videoJob;
    return g_videoJob;
}

// Example: d = 16383 gives (16383 / 32767)^2, about 0.25.
inline float squaredDeviation(int d)
{
    const float f = static_cast<float>(d);
    return f * f * kInv32767 * kInv32767;
}

// Weighted mean of mode 4, 5 or 10; W at or below 0.001 becomes 0.001.
inline std::uint16_t weightedMean(float sumVW, float sumW)
{
    // Keeps the division finite. A zero weight sum with a zero value sum yields 0.
    if (sumW <= 0.001f)
        sumW = 0.001f;
    return MP_ClampU16(sumVW / sumW);
}

// One 8-bit ramp value raised to 0, on the 16-bit scale.
inline std::uint16_t rampChannel(float v)
{
    if (v < 0.0f)
        v = 0.0f;
    // Example: 255 becomes 65280, the top of the 8-bit-on-16-bit scale.
    return MP_ClampU16(v * 256.0f);
}

// Maps u in 0..1 through five segments of 0.2: grey 64 to blue, blue to cyan, cyan to green, green
// to yellow, yellow to red. Example: u = 0.5 gives t = 0.5, so r 0, g 255 and b 127.5 before
// scaling by 256.
void motionColour(float u, std::uint16_t* out)
{
    float r, g, b;
    if (u < 0.2f) {
        const float t = u / 0.2f;
        r = 64.0f * (1.0f - t);
        g = 64.0f * (1.0f - t);
        b = 255.0f * t + 64.0f * (1.0f - t);
    } else if (u < 0.4f) {
        const float t = (u - 0.2f) / 0.2f;
        r = 0.0f;
        g = 255.0f * t;
        b = 255.0f;
    } else if (u < 0.6f) {
        const float t = (u - 0.4f) / 0.2f;
        r = 0.0f;
        g = 255.0f;
        b = 255.0f * (1.0f - t);
    } else if (u < 0.8f) {
        const float t = (u - 0.6f) / 0.2f;
        r = 255.0f * t;
        g = 255.0f;
        b = 0.0f;
    } else {
        const float t = (u - 0.8f) / 0.2f;
        r = 255.0f;
        g = 255.0f * (1.0f - t);
        b = 0.0f;
    }
    out[0] = rampChannel(r);
    out[1] = rampChannel(g);
    out[2] = rampChannel(b);
}

// Puts the lower of two rows into a and the higher into b, value by value.
inline void compareExchange(std::uint16_t* __restrict a, std::uint16_t* __restrict b, int n)
{
    for (int i = 0; i < n; ++i) {
        const std::uint16_t lo = std::min(a[i], b[i]);
        const std::uint16_t hi = std::max(a[i], b[i]);
        a[i] = lo;
        b[i] = hi;
    }
}

// Sorts every column of `rows` rows (kChunkValues apart, n values used) ascending with Batcher's
// odd-even merge network. Rows from `rows` up to the next power of two count as larger than any
// value, so every exchange that reaches them changes nothing and is left out.
void sortColumns(std::uint16_t* tile, int rows, int n)
{
    // The network is laid out for a power of two at least as large as rows. For example, 5 rows
    // give size 8.
    int size = 1;
    while (size < rows)
        size <<= 1;
    // p is the size of the sorted blocks being merged and k the compare distance. The test on (i +
    // j) / (2p) keeps each exchange inside one 2p block. The loop bounds skip every pair that
    // reaches row rows or beyond.
    for (int p = 1; p < size; p <<= 1)
        for (int k = p; k >= 1; k >>= 1)
            for (int j = k % p; j + k < rows; j += 2 * k)
                for (int i = 0; i < k && i + j + k < rows; ++i)
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p))
                        compareExchange(tile + static_cast<std::size_t>(i + j) * kChunkValues,
                                        tile + static_cast<std::size_t>(i + j + k) * kChunkValues, n);
}

// Statistics of one run of n channel values starting at `offset` in every frame.
void ringChunk(const VideoJob& jb, std::size_t offset, int n, std::uint16_t* tile)
{
    const int c = jb.count;
    const std::uint16_t* const* frames = jb.frames;
    std::uint16_t* out = jb.frame + offset;

    switch (jb.mode) {
    case kMean: {
        // An int32 sum holds at most 1000 frames x 65535, about 65.5 million, without overflow.
        std::int32_t sum[kChunkValues] = {};
        for (int k = 0; k < c; ++k) {
            const std::uint16_t* s = frames[k] + offset;
            for (int i = 0; i < n; ++i)
                sum[i] += s[i];
        }
        // With no frame collected the sums stay 0, and the divisor of 1 writes 0.
        const int divisor = c > 1 ? c : 1;
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<std::uint16_t>(sum[i] / divisor);
        return;
    }
    case kMinimum:
    case kMaximum:
    case kMidRange: {
        std::uint16_t lo[kChunkValues];
        std::uint16_t hi[kChunkValues];
        // With no frame collected, minimum writes 65535, maximum writes 0 and mid-range writes
        // 32767.
        std::fill(lo, lo + n, std::uint16_t(65535));
        std::fill(hi, hi + n, std::uint16_t(0));
        for (int k = 0; k < c; ++k) {
            const std::uint16_t* s = frames[k] + offset;
            for (int i = 0; i < n; ++i) {
                lo[i] = std::min(lo[i], s[i]);
                hi[i] = std::max(hi[i], s[i]);
            }
        }
        for (int i = 0; i < n; ++i) {
            if (jb.mode == kMinimum)
                out[i] = lo[i];
            else if (jb.mode == kMaximum)
                out[i] = hi[i];
            else
                out[i] = static_cast<std::uint16_t>((lo[i] + hi[i]) >> 1);
        }
        return;
    }
    case kMedian: {
        // Value c >> 1 of the ascending order of each channel value. The values of a run are
        // sorted together by a merge network over the frames (row k of the tile holds frame k),
        // which works on all channel values at once without data-dependent branches.
        for (int k = 0; k < c; ++k)
            std::memcpy(tile + static_cast<std::size_t>(k) * kChunkValues, frames[k] + offset,
                        static_cast<std::size_t>(n) * sizeof(std::uint16_t));
        // For an even count the upper of the two middle values is taken. For example, c = 4 takes
        // row 2.
        sortColumns(tile, c, n);
        const std::uint16_t* median = tile + static_cast<std::size_t>(c >> 1) * kChunkValues;
        std::memcpy(out, median, static_cast<std::size_t>(n) * sizeof(std::uint16_t));
        return;
    }
    default:
        break;
    }

    // Modes built on the integer mean m and the halved deviations d_k = (m - v_k) >> 1.
    std::int32_t m[kChunkValues] = {};
    for (int k = 0; k < c; ++k) {
        const std::uint16_t* s = frames[k] + offset;
        for (int i = 0; i < n; ++i)
            m[i] += s[i];
    }
    // c is at least 1 here, because the entry point returns early when these modes have no stored
    // frame.
    for (int i = 0; i < n; ++i)
        m[i] /= c;

    float a[kChunkValues] = {};
    float b[kChunkValues] = {};
    switch (jb.mode) {
    case kOutlierMean:
    case kRobustMean:
    case kDecayingMean:
        for (int k = 0; k < c; ++k) {
            const std::uint16_t* s = frames[k] + offset;
            for (int i = 0; i < n; ++i) {
                float w;
                if (jb.mode == kDecayingMean) {
                    // The newest frame, k = 0, has weight 1, and the oldest has 0 when more than
                    // one frame is stored.
                    w = jb.decay[k];
                } else {
                    // The outlier mean gives frames far from the mean more weight, and the robust
                    // mean gives them less. Example: d = 16383 gives q of about 0.25, so the
                    // outlier weight is 0.251 and the robust weight is 1 - 0.5 + 0.001 = 0.501.
                    const float q = squaredDeviation((m[i] - s[i]) >> 1);
                    w = jb.mode == kOutlierMean ? q + 0.001f : 1.0f - MP_sqrt(q) + 0.001f;
                }
                a[i] += static_cast<float>(s[i]) * w;
                b[i] += w;
            }
        }
        for (int i = 0; i < n; ++i)
            out[i] = weightedMean(a[i], b[i]);
        return;
    case kDeviation:
    case kMotionColour:
        for (int k = 0; k < c; ++k) {
            const std::uint16_t* s = frames[k] + offset;
            for (int i = 0; i < n; ++i)
                a[i] += squaredDeviation((m[i] - s[i]) >> 1) + 0.001f;
        }
        if (jb.mode == kDeviation) {
            for (int i = 0; i < n; ++i)
                out[i] = MP_ClampU16(MP_sqrt(a[i] / static_cast<float>(c)) * 65535.0f);
            return;
        }
        // u is the mean of the pixel's three channel averages, times 8. Example: 0.0625 in each
        // channel gives u of about 0.5, cyan turning to green. When u is 1 or more the pixel in
        // `frame` is left as it was.
        for (int i = 0; i + 2 < n; i += 3) {
            const float cf = static_cast<float>(c);
            const float u = (a[i] / cf + a[i + 1] / cf + a[i + 2] / cf) * 0.33333f * 8.0f;
            if (u < 1.0f)
                motionColour(u, out + i);
        }
        return;
    case kKurtosis: {
        for (int k = 0; k < c; ++k) {
            const std::uint16_t* s = frames[k] + offset;
            for (int i = 0; i < n; ++i)
                a[i] += squaredDeviation((m[i] - s[i]) >> 1);
        }
        const float cf = static_cast<float>(c);
        for (int i = 0; i < n; ++i)
            a[i] = MP_sqrt(a[i] / cf);  // s, the deviation
        for (int k = 0; k < c; ++k) {
            const std::uint16_t* s = frames[k] + offset;
            for (int i = 0; i < n; ++i) {
                if (a[i] == 0.0f)
                    continue;
                const float x = (static_cast<float>((m[i] - s[i]) >> 1) * kInv32767) / a[i];
                const float x2 = x * x;
                b[i] += x2 * x2;
            }
        }
        for (int i = 0; i < n; ++i) {
            // The mean fourth power of the standardized deviations is capped at 256 and mapped
            // onto 0..65535. A kurtosis of 3 gives about 768.
            float kurt = b[i] / cf;
            if (kurt > 256.0f)
                kurt = 256.0f;
            out[i] = MP_ClampU16(kurt * (1.0f / 256.0f) * 65535.0f);
        }
        return;
    }
    default:
        return;
    }
}

void ringRows(TaskFuncParams tp)
{
    const VideoJob& jb = *static_cast<const VideoJob*>(tp.job);
    if (tp.y1 <= tp.y0)
        return;
    std::vector<std::uint16_t> tile;
    // Only the median needs the tile: count rows of kChunkValues values. Other modes get an empty
    // vector and never touch it.
    if (jb.mode == kMedian)
        tile.resize(static_cast<std::size_t>(kChunkValues) * static_cast<std::size_t>(jb.count));
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        for (std::size_t x = 0; x < w; x += kChunkPixels) {
            // The last run of a row can be shorter. For example, width 100 gives runs of 64 and 36
            // pixels.
            const std::size_t pixels = std::min<std::size_t>(kChunkPixels, w - x);
            ringChunk(jb, (static_cast<std::size_t>(y) * w + x) * 3, static_cast<int>(pixels * 3), tile.data());
        }
    }
}

// Halves the value and lifts it into the upper half: 0 becomes 32767 and 65535 becomes 65534, so
// the result always fits in uint16.
inline void brighten(std::uint16_t* p)
{
    for (int ch = 0; ch < 3; ++ch)
        p[ch] = static_cast<std::uint16_t>((p[ch] >> 1) + 32767);
}

inline void copyPixel(std::uint16_t* d, const std::uint16_t* s)
{
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

void splitRows(TaskFuncParams tp)
{
    const VideoJob& jb = *static_cast<const VideoJob*>(tp.job);
    const int w = jb.width;
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* row = jb.frame + static_cast<std::size_t>(y) * w * 3;
        const std::uint16_t* before = jb.unprocessed + static_cast<std::size_t>(y) * w * 3;
        if (jb.mode == 1) {
            // Example: width 9 gives h = 4. Columns 0..4 come from the unprocessed frame, and
            // columns 3 and 4 are brightened. Width 1 gives h = 0: column 0 is copied and
            // brightened.
            const int h = static_cast<int>(static_cast<float>(w) * 0.5f);
            for (int x = 0; x <= h; ++x)
                copyPixel(row + 3 * x, before + 3 * x);
            // A frame one pixel wide has no column h - 1.
            if (h >= 1)
                brighten(row + 3 * (h - 1));
            brighten(row + 3 * h);
        } else if (jb.mode == 2) {
            // Example for width 8: q1 = 2, q3 = 6, mid = 4 and shift = 2. Processed columns 2..5
            // move to 4..7, and unprocessed columns 2..5 go to 0..3. Column 4, the first moved
            // processed column, is then brightened.
            const int q1 = static_cast<int>(static_cast<float>(w) * 0.25f);
            const int q3 = static_cast<int>(static_cast<float>(w) * 0.75f);
            const int mid = (q1 + q3) / 2;
            const int shift = w - q3;
            // Walking from the right reads every source column before it is overwritten, since
            // each destination x + shift lies to the right of its source.
            for (int x = q3 - 1; x >= q1; --x)
                copyPixel(row + 3 * (x + shift), row + 3 * x);
            for (int x = q1; x < q3; ++x) {
                copyPixel(row + 3 * (x - q1), before + 3 * x);
                if (x == mid)
                    brighten(row + 3 * mid);
            }
        }
    }
}

} // namespace

void MP_MT_CalcVideoFrameRingFilter(std::uint16_t* const* ring, std::uint16_t* frame, int width, int height,
                                    int current, int ringSize, int mode)
{
    if (!ring || !frame || width <= 0 || height <= 0 || mode <= 0 || mode > kKurtosis || ringSize <= 0)
        return;
    // current is reduced modulo the capped size. For example, current = -1 with n = 5 gives p = 4.
    const int n = std::min(ringSize, MP_VIDEO_RING_MAX);
    const int p = ((current % n) + n) % n;

    VideoJob& jb = resetJob();
    for (int i = 0; i < n; ++i) {
        // Frames are gathered newest first from p backwards. For example, p = 1 and n = 5 visit
        // slots 1, 0, 4, 3, 2.
        const std::uint16_t* f = ring[(p - i + n) % n];
        if (f)
            jb.frames[jb.count++] = f;
    }
    const int c = jb.count;
    // Modes beyond the plain minimum, maximum and mean divide by the frame count.
    if (c == 0 && mode > kMaximum)
        return;
    // The weights fall quadratically from 1 to 0. For example, c = 5 gives 1, 0.5625, 0.25, 0.0625
    // and 0; a single frame gets 1.
    const float last = static_cast<float>(std::max(c - 1, 1));
    for (int k = 0; k < c; ++k) {
        const float t = 1.0f - static_cast<float>(k) / last;
        jb.decay[k] = t * t;
    }
    jb.frame = frame;
    jb.width = width;
    jb.height = height;
    jb.mode = mode;
    // `frame` is overwritten in place, row band by row band.
    MP_MT_RunImageBands(ringRows, &jb.task, height, MP_WorkerCount(), false);
}

void MP_MT_CalcVideoSplitView(const std::uint16_t* unprocessed, std::uint16_t* frame, int width, int height,
                              int mode)
{
    if (!unprocessed || !frame || width <= 0 || height <= 0 || mode <= 0)
        return;
    if (mode != 1 && mode != 2)
        return;
    VideoJob& jb = resetJob();
    jb.frame = frame;
    jb.unprocessed = unprocessed;
    jb.width = width;
    jb.height = height;
    jb.mode = mode;
    MP_MT_RunImageBands(splitRows, &jb.task, height, MP_WorkerCount(), false);
}
