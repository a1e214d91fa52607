// Focus-stack weight maps. Pass 1 stores a sharpness measure per pixel and window sums of d
// measures per row; pass 2 averages the measure over the kernel footprint through those sums,
// carrying the footprint sum from pixel to pixel inside each row. lin and lum sum luminance
// footprints in full.

#include "engine/operators/hdr/MP_HDRFocusStack.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/hdr/MP_HDRWeightCommon.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace MP_HDR {

namespace {

// Window length of the window sums, set by every plain or pyramid run.
int g_focusWindow = 4;

inline std::size_t at(int x, int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x; }
// Clamps an index to 0..n-1, so neighbours outside the image repeat the edge pixels.
inline int clampTo(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

inline int luminance(const MP_JobBlock& j, const std::uint16_t* px)
{
    return static_cast<int>((px[0] * j.wr + px[1] * j.wg + px[2] * j.wb) >> 14);
}

float measure(const MP_JobBlock& j, int x, int y)
{
    const int w = j.width;
    const std::uint16_t* s = j.src;
    const std::uint16_t* c = s + at(x, y, w) * 3;
    switch (j.kind) {
    // Cubic compares the channel sums of the eight edge-clamped neighbours with the centre's. Each
    // difference is scaled to 0..1 and cubed, then the cubes are averaged over eight and
    // square-rooted. One neighbour differing by full scale in all channels gives sqrt(1/8), about
    // 0.354.
    case MP_FOCUS_CUBIC: {
        const int k = c[0] + c[1] + c[2];
        float sum = 0.0f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy)
                    continue;
                const std::uint16_t* n = s + at(clampTo(x + dx, w), clampTo(y + dy, j.height), w) * 3;
                const float e = static_cast<float>(std::abs(n[0] + n[1] + n[2] - k)) / 65535.0f * 0.33333f;
                sum += e * e * e;
            }
        return std::sqrt(sum * 0.125f);
    }
    // RMS and ABS compare the four neighbours from MP_HDRNeighbours channel by channel, giving
    // twelve differences. They take the root mean square or the mean absolute difference, both
    // scaled to 0..1.
    case MP_FOCUS_RMS:
    case MP_FOCUS_ABS: {
        std::size_t nb[4];
        MP_HDRNeighbours(j, x, y, nb);
        if (j.kind == MP_FOCUS_RMS) {
            float sum = 0.0f;
            for (std::size_t i : nb)
                for (int ch = 0; ch < 3; ++ch) {
                    const float e = static_cast<float>(s[i * 3 + ch] - c[ch]) / 65535.0f;
                    sum += e * e;
                }
            return std::sqrt(sum / 12.0f);
        }
        int sum = 0;
        for (std::size_t i : nb)
            for (int ch = 0; ch < 3; ++ch)
                sum += std::abs(s[i * 3 + ch] - c[ch]);
        return static_cast<float>(sum) / 65535.0f / 12.0f;
    }
    // Any other kind uses the mean absolute deviation of the luminances of the centre and its four
    // neighbours from their truncated integer mean. Luminances 0, 0, 0, 0 and 500 have mean 100
    // and give 800 / 65535 / 5.
    default: {
        std::size_t nb[4];
        MP_HDRNeighbours(j, x, y, nb);
        int L[5] = {luminance(j, c), 0, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            L[i + 1] = luminance(j, s + nb[i] * 3);
        const int a = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
        int dev = 0;
        for (int v : L)
            dev += std::abs(v - a);
        return static_cast<float>(dev) / 65535.0f / 5.0f;
    }
    }
}

// Pass 1: measure m at plane[2i], window sum S at plane[2i + 1] for x = 0 .. W - d - 2.
void taskMeasure(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    float* plane = static_cast<float*>(j.plane1);
    const int w = j.width, d = g_focusWindow;
    for (int y = tp.y0; y < tp.y1; ++y) {
        float* row = plane + at(0, y, w) * 2;
        for (int x = 0; x < w; ++x)
            row[2 * x] = measure(j, x, y);
        // Rows narrower than d + 2 keep only their measures. taskFootprint then never reads a
        // window sum in them, because its sum loop needs c + d + 1 <= b < w.
        if (w - d - 2 < 0)
            continue;
        double s = 0.0;
        for (int x = 0; x < d; ++x)
            s += row[2 * x];
        // Slides the sum so that plane[2x + 1] holds m(x) + ... + m(x + d - 1). The bound keeps
        // m(x + d) inside the row: with w = 10 and d = 4, sums exist for x = 0..4, the last being
        // m4..m7.
        for (int x = 0; x <= w - d - 2; ++x) {
            row[2 * x + 1] = static_cast<float>(s);
            s += row[2 * (x + d)] - row[2 * x];
        }
    }
}

// Pass 2: footprint mean of m through the window sums, carried across the row interior.
void taskFootprint(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float* plane = static_cast<const float*>(j.plane1);
    // Reads the measures of rows up to r above and below its band, so pass 1 must have finished
    // those rows first. lx gives each footprint row's half-width at index 500 + dy.
    const int w = j.width, h = j.height, r = j.K, d = g_focusWindow;
    const short* lx = j.lx;
    int lmax = 0;
    for (int dy = -r; dy <= r; ++dy)
        lmax = lx[500 + dy] > lmax ? lx[500 + dy] : lmax;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int dy0 = y < r ? -y : -r;
        const int dy1 = h - 1 - y < r ? h - 1 - y : r;
        // interiorN counts the footprint's pixels when no row is clipped at the sides. Rows beyond
        // the top or bottom are already left out through dy0 and dy1.
        int interiorN = 0;
        for (int dy = dy0; dy <= dy1; ++dy)
            interiorN += 2 * lx[500 + dy] + 1;
        double sum = 0.0;
        bool carried = false;
        std::uint16_t* out = j.dst + at(0, y, w);
        for (int x = 0; x < w; ++x) {
            int n;
            // Inside the interior each footprint row slides right by one pixel: m(x + l) enters
            // and m(x - l - 1) leaves. carried needs a full sum at an earlier pixel of the row, so
            // the first interior pixel follows the full sum at x = lmax.
            if (carried && x >= lmax + 1 && x <= w - lmax - 2) {
                for (int dy = dy0; dy <= dy1; ++dy) {
                    const float* row = plane + at(0, y + dy, w) * 2;
                    const int l = lx[500 + dy];
                    sum += row[2 * (x + l)] - row[2 * (x - l - 1)];
                }
                n = interiorN;
            } else {
                // The full sum adds whole d-wide window sums while they fit in a..b, then single
                // measures. With l = 10, d = 4 and x = 50, it adds the window sums at 40, 44, 48
                // and 52 and the measures 56..60, 21 pixels in all.
                sum = 0.0;
                n = 0;
                for (int dy = dy0; dy <= dy1; ++dy) {
                    const float* row = plane + at(0, y + dy, w) * 2;
                    const int l = lx[500 + dy];
                    const int a = x < l ? 0 : x - l;
                    const int b = w - 1 - x < l ? w - 1 : x + l;
                    int c = a;
                    for (; c + d + 1 <= b; c += d)
                        sum += row[2 * c + 1];
                    for (; c <= b; ++c)
                        sum += row[2 * c];
                    n += b - a + 1;
                }
                carried = true;
            }
            // The footprint mean is scaled by the gain and lowered by the threshold before
            // MP_HDRStoreWeight turns it into the stored weight.
            out[x] = MP_HDRStoreWeight(static_cast<float>(sum / n) * j.W - j.threshold);
        }
    }
}

// First pass of lin and lum: the luminance of every pixel goes into plane0, which
// taskLuminanceFootprint later reads for rows up to r away.
void taskLuminance(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    auto* plane = static_cast<std::uint16_t*>(j.plane0);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t i = at(x, y, j.width);
            plane[i] = static_cast<std::uint16_t>(luminance(j, j.src + i * 3));
        }
}

// lin (kind LIN) or lum over the full footprint of every pixel.
void taskLuminanceFootprint(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const auto* plane = static_cast<const std::uint16_t*>(j.plane0);
    const int w = j.width, h = j.height, r = j.K;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int dy0 = y < r ? -y : -r;
        const int dy1 = h - 1 - y < r ? h - 1 - y : r;
        for (int x = 0; x < w; ++x) {
            const int centre = plane[at(x, y, w)];
            std::int64_t sum = 0;
            std::int64_t n = 0;
            for (int dy = dy0; dy <= dy1; ++dy) {
                const int l = j.lx[500 + dy];
                const int a = x < l ? 0 : x - l;
                const int b = w - 1 - x < l ? w - 1 : x + l;
                const std::uint16_t* row = plane + at(0, y + dy, w);
                if (j.kind == MP_FOCUS_LIN)
                    for (int c = a; c <= b; ++c)
                        sum += row[c];
                else
                    for (int c = a; c <= b; ++c)
                        sum += std::abs(centre - row[c]);
                n += b - a + 1;
            }
            // lin: |n x centre - sum| / n is the distance of the centre from the footprint's mean
            // luminance, so a centre of 1000 in a footprint averaging 800 gives 200 / 65535. lum:
            // the mean absolute difference between the centre and each footprint pixel.
            const double v = j.kind == MP_FOCUS_LIN ? static_cast<double>(std::llabs(n * centre - sum)) / n / 65535.0
                                                    : static_cast<double>(sum) / n / 65535.0;
            j.dst[at(x, y, w)] = MP_HDRStoreWeight(static_cast<float>(v) * j.W - j.threshold);
        }
    }
}

void taskAccumulate(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    // Adds this level's weights, already at full size, into the 32-bit accumulator.
    for (std::size_t i = static_cast<std::size_t>(tp.y0) * w; i < static_cast<std::size_t>(tp.y1) * w; ++i)
        j.accumulator[i] += j.dst[i];
}

void taskAverage(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    // Divides by the level count, truncating; three levels of 100, 101 and 101 give 100.
    for (std::size_t i = static_cast<std::size_t>(tp.y0) * w; i < static_cast<std::size_t>(tp.y1) * w; ++i)
        j.dst[i] = static_cast<std::uint16_t>(j.accumulator[i] / static_cast<std::uint32_t>(j.levels));
}

// Both helpers run fn over rows 0..height-1 of the shared g_job; each task handles the band
// tp.y0..tp.y1.
void runSingle(MP_TaskFunc fn, MP_Params* p, int height)
{
    TaskFuncParams tp{};
    tp.params = p;
    tp.job = &g_job;
    MP_MT_RunSinglePass(fn, &tp, height, MP_WorkerCount());
}

void runChunked(MP_TaskFunc fn, MP_Params* p, int height)
{
    TaskFuncParams tp{};
    tp.params = p;
    tp.job = &g_job;
    MP_MT_RunRowPasses(fn, &tp, height, MP_WorkerCount(), nullptr, nullptr);
}

// Job block for one run: constants, footprint, luminance weights.
MP_FocusConstants prepare(int rule, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* p)
{
    // Fills g_job and the shared window length for one run. The pyramid then overrides the
    // accumulator, level count, size and buffers for each level.
    const MP_FocusConstants k = MP_FocusStackConstants(rule, width, height, p);
    MP_HDRPrepareJob(g_job, width, height, src, dst, p, 16384.0f);
    MP_HDRSetWindow(g_job, p);
    g_job.W = k.gain;
    g_job.threshold = k.threshold;
    g_job.kind = rule;
    g_job.accumulator = nullptr;
    g_job.levels = 1;
    g_focusWindow = k.d;
    return k;
}

// On bad arguments every entry point returns 0, the same code as success, and leaves dst
// unchanged.
bool usable(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    return width > 0 && height > 0 && src && dst && p;
}

int runLuminanceOperator(int rule, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* p)
{
    if (!usable(width, height, src, dst, p))
        return 0;
    unsigned char* plane = MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2);
    if (!plane)
        return -1;
    prepare(rule, width, height, src, dst, p);
    g_job.plane0 = plane;
    runSingle(taskLuminance, p, height);
    runSingle(taskLuminanceFootprint, p, height);
    return 0;
}

} // namespace

MP_FocusConstants MP_FocusStackConstants(int rule, int width, int height, const MP_Params* p)
{
    MP_FocusConstants k{};
    // r0 is p[0][0] x 50, scaled for the preview and by the unit multiplier. It is rounded down to
    // a multiple of the loop step and kept at least 1, so r0 = 23 with step 5 gives 20.
    int r0 = MP_TruncToInt(p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier, 0, 500);
    int s = MP_calcLoopstep(p->loopstep, r0, p);
    if (s < 1)
        s = 1;
    k.r = r0 - r0 % s;
    if (k.r < 1)
        k.r = 1;
    // The gain is (2 p[2][0])³: 0.5 gives 1 and 1 gives 8.
    const float g2 = 2.0f * p->p[2][0];
    k.gain = g2 * g2 * g2;
    const double M = static_cast<double>(width) * static_cast<double>(height) / 1e6;
    const float t = p->p[3][0];
    static const float kindFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};
    if (rule == MP_FOCUS_LIN) {
        k.threshold = t * 0.13f;
    } else if (rule == MP_FOCUS_LUM) {
        k.threshold = t * 0.29f;
        if (M > 1.0)
            k.threshold /= static_cast<float>(std::pow(M, 0.01));
    } else {
        // The measure kinds take their factor from the low two bits of rule. For factor 0.27, t =
        // 1 and a 16-megapixel image, the threshold is 0.135 / 16^0.08, about 0.108.
        k.threshold = t * 0.5f * kindFactor[rule & 3];
        if (M > 1.0)
            k.threshold /= static_cast<float>(std::pow(M, 0.08));
    }
    // The window length of the sums is about a third of r, divided by the kernel exponent and kept
    // at least 4: r = 30 with exponent 1 gives 9.
    const int d = static_cast<int>(static_cast<float>(k.r) * 0.33f / MP_UI_GetKernelExponent());
    k.d = d > 4 ? d : 4;
    return k;
}

int MP_FocusLevelSize(int size, float scale)
{
    // Never below 1: 3 pixels at scale 0.25 give 1.
    const int e = static_cast<int>(static_cast<float>(size) * scale);
    return e < 1 ? 1 : e;
}

} // namespace MP_HDR

using namespace MP_HDR;

int MP_calcFocusStack(int kind, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (!usable(width, height, src, dst, params))
        return 0;
    // Eight bytes per pixel hold the float measure and the float window sum, interleaved.
    unsigned char* plane = MP_GetBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 8);
    if (!plane)
        return -1;
    prepare(kind & 3, width, height, src, dst, params);
    g_job.plane1 = plane;
    runSingle(taskMeasure, params, height);
    runChunked(taskFootprint, params, height);
    return 0;
}

// Runs the plain weight map at scales 1, 0.5 and 0.25 and averages the three, each brought back to
// full size. The constants, footprint and window length come from the full-size prepare and are
// reused unchanged on the smaller levels.
int MP_calcFocusStackPyramid(int kind, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (!usable(width, height, src, dst, params))
        return 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    unsigned char* plane = MP_GetBuffer(pixels * 8);
    // Four 16-bit values per pixel hold a reduced level's RGB copy followed by its weight map.
    // Both fit, since a level never has more pixels than the image.
    auto* level = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 8));
    auto* acc = static_cast<std::uint32_t*>(MP_AllocImageMemory(pixels * sizeof(std::uint32_t)));
    if (!plane || !level || !acc) {
        MP_Free(level);
        MP_Free(acc);
        return -1;
    }
    prepare(kind & 3, width, height, src, dst, params);
    // base is restored at the start of each level, because a reduced level rewrites the job's size
    // and buffers.
    const MP_JobBlock base = g_job;
    static const float scales[3] = {1.0f, 0.5f, 0.25f};
    for (std::size_t i = 0; i < pixels; ++i)
        acc[i] = 0;
    for (float s : scales) {
        const int E = MP_FocusLevelSize(width, s), D = MP_FocusLevelSize(height, s);
        g_job = base;
        g_job.plane1 = plane;
        g_job.accumulator = acc;
        g_job.levels = 3;
        std::uint16_t* levelMap = level + static_cast<std::size_t>(E) * D * 3;
        if (s != 1.0f) {
            // A reduced level works on its resampled copy and writes its weights to levelMap; the
            // shared plane is then indexed with the level's own width.
            MP_MT_ResampleRGB16(E, D, E, width, height, 0, 0, width, height, src, level);
            g_job.width = E;
            g_job.height = D;
            g_job.src = level;
            g_job.dst = levelMap;
        }
        runSingle(taskMeasure, params, D);
        runChunked(taskFootprint, params, D);
        if (s != 1.0f) {
            // The level's weights are resampled bilinearly into dst at full size, so
            // taskAccumulate always adds full-size maps. At scale 1, dst already holds them.
            MP_MT_ResampleGrey16Bilinear(width, height, width, E, D, 0, 0, E, D, levelMap, dst);
            g_job.width = width;
            g_job.height = height;
            g_job.dst = dst;
        }
        runSingle(taskAccumulate, params, height);
    }
    runSingle(taskAverage, params, height);
    MP_Free(level);
    MP_Free(acc);
    return 0;
}

int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runLuminanceOperator(MP_FOCUS_LIN, width, height, src, dst, params);
}
int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runLuminanceOperator(MP_FOCUS_LUM, width, height, src, dst, params);
}
// Each entry ignores its two int arguments and passes the kind to the plain or pyramid run.
#define MP_FOCUS_ENTRY(name, fn, kind)                                                                               \
    int name(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)           \
    {                                                                                                                \
        return fn(kind, width, height, src, dst, params);                                                            \
    }
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackmce, MP_calcFocusStack, MP_FOCUS_CUBIC)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackmse, MP_calcFocusStack, MP_FOCUS_RMS)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackvar, MP_calcFocusStack, MP_FOCUS_ABS)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackrgb, MP_calcFocusStack, MP_FOCUS_LUMDEV)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackpyramidmce, MP_calcFocusStackPyramid, MP_FOCUS_CUBIC)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackpyramidmse, MP_calcFocusStackPyramid, MP_FOCUS_RMS)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackpyramidvar, MP_calcFocusStackPyramid, MP_FOCUS_ABS)
MP_FOCUS_ENTRY(MP_calcPixelHDRfocusstackpyramidrgb, MP_calcFocusStackPyramid, MP_FOCUS_LUMDEV)
