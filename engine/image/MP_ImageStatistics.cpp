/*
 * Computes statistics of RGB16 images (mean, weighted mean, minimum and maximum luminance, white
 * value), mirrors and flips them in place, averages the border colour of an ARGB32 picture, turns
 * a colour temperature into channel gains and fits a size to a megapixel budget. Luminance weights
 * are read from the settings on each call. Each pooled routine builds a StatJob on its own stack,
 * hands it to the tasks through tp.job and runs them with MP_MT_RunImageBands. Each band writes
 * only its own slot, chosen by tp.band, and the caller combines the slots after the wait returns.
 */
#include "engine/image/MP_ImageStatistics.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace {

// Rows at least this wide are summed pixel by pixel in float: their integer channel sums could
// pass 2^31.
constexpr int kWideRow = 30000;
// 65535 x 16384: the 14-bit fixed-point luminance of white.
constexpr float kMinMaxScale = 1073725440.0f;
// This value stays when no pixel is seen, so an empty image reports a minimum of 2147483647 /
// 1073725440, about 2.0.
constexpr std::int64_t kMinStart = 2147483647;

// Counts the pixels of a float size; anything that is not a positive size gives 0.
int pixelCount(float v)
{
    return MP_TruncToInt(v, 0, 1 << 30);
}

struct Weights {
    float r, g, b;
};

Weights luminanceWeights()
{
    Weights w{};
    MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
    return w;
}

const std::uint16_t* rowOf(const std::uint16_t* image, int width, int y)
{
    return image + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
}

// The luminance sum of rows y0..y1-1 without the 1/65535 factor (scaled = false), or with it
// applied per row to narrow rows (scaled = true; wide rows are then scaled by the caller).
float luminanceSum(const std::uint16_t* image, int width, int y0, int y1, const Weights& w, bool scaled)
{
    float total = 0.0f;
    // Narrow rows sum each channel in an int32 and add to the float total once per row, so
    // rounding happens per row rather than per pixel. For example, 29999 white pixels give
    // 1,966,084,465, which is still below 2^31.
    if (width < kWideRow) {
        for (int y = y0; y < y1; ++y) {
            const std::uint16_t* s = rowOf(image, width, y);
            std::int32_t rs = 0, gs = 0, bs = 0;
            for (int x = 0; x < width; ++x) {
                rs += s[3 * x];
                gs += s[3 * x + 1];
                bs += s[3 * x + 2];
            }
            // Scaling here is done per channel and per row. Wide rows are never scaled inside this
            // function.
            if (scaled)
                total += static_cast<float>(rs) * MP_INV65535 * w.r + static_cast<float>(gs) * MP_INV65535 * w.g
                         + static_cast<float>(bs) * MP_INV65535 * w.b;
            else
                total += static_cast<float>(rs) * w.r + static_cast<float>(gs) * w.g + static_cast<float>(bs) * w.b;
        }
    } else {
        for (int y = y0; y < y1; ++y) {
            const std::uint16_t* s = rowOf(image, width, y);
            for (int x = 0; x < width; ++x)
                total += static_cast<float>(s[3 * x]) * w.r + static_cast<float>(s[3 * x + 1]) * w.g
                         + static_cast<float>(s[3 * x + 2]) * w.b;
        }
    }
    return total;
}

// Smallest and largest 14-bit fixed-point luminance of rows y0..y1-1.
void minMaxRows(const std::uint16_t* image, int width, int y0, int y1, std::int64_t* lo, std::int64_t* hi)
{
    Weights w = luminanceWeights();
    // The weights become 14-bit fixed point. With weights that sum to 1, white comes out near
    // kMinMaxScale, so the later division gives about 1.
    const std::int64_t wr = static_cast<std::int64_t>(w.r * 16384.0f);
    const std::int64_t wg = static_cast<std::int64_t>(w.g * 16384.0f);
    const std::int64_t wb = static_cast<std::int64_t>(w.b * 16384.0f);
    std::int64_t mn = kMinStart, mx = 0;
    for (int y = y0; y < y1; ++y) {
        const std::uint16_t* s = rowOf(image, width, y);
        for (int x = 0; x < width; ++x) {
            const std::int64_t v = s[3 * x] * wr + s[3 * x + 1] * wg + s[3 * x + 2] * wb;
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
    }
    *lo = mn;
    *hi = mx;
}

// Work context of the pooled routines of this file; tasks only read it.
struct StatJob {
    std::uint16_t* image;
    const std::uint16_t* source;
    int width;
    int height;
    Weights weights;
    float* partial;
    float* minimum;
    float* maximum;
};

// Swaps pixel j with pixel w-1-j across the first half of each row. The middle column of an odd
// width stays where it is. Abort is checked once per band, not once per row.
void mirrorRows(TaskFuncParams tp)
{
    if (MP_UI_GetAbort())
        return;
    const StatJob* job = static_cast<const StatJob*>(tp.job);
    const int w = job->width;
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* row = job->image + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 3;
        for (int j = 0; j < w / 2; ++j) {
            std::uint16_t* a = row + 3 * static_cast<std::size_t>(j);
            std::uint16_t* b = row + 3 * static_cast<std::size_t>(w - 1 - j);
            std::swap(a[0], b[0]);
            std::swap(a[1], b[1]);
            std::swap(a[2], b[2]);
        }
    }
}

// The task is given only rows 0..height/2-1, and each row is swapped with its mirror row. Running
// it over all rows would swap every pair twice and leave the image unchanged. The middle row of an
// odd height is never touched.
void flipRows(TaskFuncParams tp)
{
    if (MP_UI_GetAbort())
        return;
    const StatJob* job = static_cast<const StatJob*>(tp.job);
    const std::size_t rowValues = static_cast<std::size_t>(job->width) * 3;
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* a = job->image + static_cast<std::size_t>(y) * rowValues;
        std::uint16_t* b = job->image + static_cast<std::size_t>(job->height - 1 - y) * rowValues;
        std::swap_ranges(a, a + rowValues, b);
    }
}

// Writes the unscaled sum of this band. MP_MT_GetAverageLuminance applies the 1/65535 factor once
// to the combined total.
void meanRows(TaskFuncParams tp)
{
    const StatJob* job = static_cast<const StatJob*>(tp.job);
    job->partial[tp.band] = luminanceSum(job->source, job->width, tp.y0, tp.y1, job->weights, false);
}

void minMaxBand(TaskFuncParams tp)
{
    const StatJob* job = static_cast<const StatJob*>(tp.job);
    std::int64_t lo = 0, hi = 0;
    minMaxRows(job->source, job->width, tp.y0, tp.y1, &lo, &hi);
    job->minimum[tp.band] = static_cast<float>(lo) / kMinMaxScale;
    job->maximum[tp.band] = static_cast<float>(hi) / kMinMaxScale;
}

// Gain clamped to 0..255 (NaN to 0), scaled to 0..1 and squared: the white-balance exponent is 2.
float gain(float v)
{
    // The form !(v > 0) catches NaN as well as negative values. For example, v = 127.5 gives 0.5,
    // which squares to 0.25.
    if (!(v > 0.0f))
        v = 0.0f;
    else if (v > 255.0f)
        v = 255.0f;
    return static_cast<float>(std::pow(static_cast<double>(v / 255.0f), 2.0));
}

float squared(float v)
{
    return static_cast<float>(std::pow(static_cast<double>(v), 2.0));
}

// Runs an in-place row task over `rows` rows of the image on the pool.
void runInPlace(MP_TaskFunc fn, std::uint16_t* image, int width, int height, int rows)
{
    // The job lives on this stack frame. MP_MT_RunImageBands waits for every task before it
    // returns, so the job outlives the tasks that read it.
    StatJob job{};
    job.image = image;
    job.width = width;
    job.height = height;
    TaskFuncParams tp{};
    tp.job = &job;
    // The band count is the worker count without the size caps. Bands that get no rows are
    // skipped.
    MP_MT_RunImageBands(fn, &tp, rows, MP_WorkerCount(), true);
}

} // namespace

void MP_MT_MirrorRGB16Horizontal(std::uint16_t* image, int width, int height)
{
    if (!image || width < 2 || height < 1)
        return;
    runInPlace(mirrorRows, image, width, height, height);
}

void MP_MT_FlipRGB16Vertical(std::uint16_t* image, int width, int height)
{
    if (!image || width < 1 || height < 2)
        return;
    // Only half the rows are passed, because flipRows swaps each of them with its mirror row.
    runInPlace(flipRows, image, width, height, height / 2);
}

void MP_CalcBorderColorARGB32(int width, int height, const std::uint32_t* picture, std::uint8_t* red,
                              std::uint8_t* green, std::uint8_t* blue)
{
    std::uint64_t sum[3] = {0, 0, 0};
    std::uint64_t count = 0;
    auto add = [&](int x, int y) {
        const std::uint32_t p = picture[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
        sum[0] += (p >> 16) & 0xFF;
        sum[1] += (p >> 8) & 0xFF;
        sum[2] += p & 0xFF;
        ++count;
    };
    if (picture && width > 0 && height > 0) {
        // Each border strip is 1/25 of the size, at most 10 pixels deep. A 640 x 480 picture gives
        // 10 for both. Below 25 pixels the depth is 0, nothing is counted and the result is black.
        const int bw = std::clamp(width / 25, 0, 10);
        const int bh = std::clamp(height / 25, 0, 10);
        for (int i = 0; i < bh; ++i) {
            // Samples the top row i and the bottom row height-1-i at every fourth pixel. The
            // columns below sample the left and right strips, so corner pixels can be counted
            // twice.
            for (int y : {i, height - 1 - i}) {
                if (y < 0 || y >= height)
                    continue;
                for (int x = 0; x < width; x += 4)
                    add(x, y);
            }
        }
        for (int i = 0; i < bw; ++i) {
            for (int x : {i, width - 1 - i}) {
                if (x < 0 || x >= width)
                    continue;
                for (int y = 0; y < height; y += 4)
                    add(x, y);
            }
        }
    }
    std::uint8_t out[3] = {0, 0, 0};
    if (count > 0)
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<std::uint8_t>(sum[c] / count);
    if (red)
        *red = out[0];
    if (green)
        *green = out[1];
    if (blue)
        *blue = out[2];
}

float MP_GetAverageLuminanceFast(float width, float height, const std::uint16_t* image)
{
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1)
        return 0.0f;
    const Weights wt = luminanceWeights();
    // The weights become 8-bit fixed point, and each pixel's weighted sum is shifted back by 8.
    // The 1/65536 factor is applied once per row.
    const std::int32_t wr = static_cast<std::int32_t>(wt.r * 256.0f);
    const std::int32_t wg = static_cast<std::int32_t>(wt.g * 256.0f);
    const std::int32_t wb = static_cast<std::int32_t>(wt.b * 256.0f);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const std::uint16_t* s = rowOf(image, w, y);
        std::int64_t rowSum = 0;
        for (int x = 0; x < w; x += 4)
            rowSum += (s[3 * x] * wr + s[3 * x + 1] * wg + s[3 * x + 2] * wb) >> 8;
        total += static_cast<float>(rowSum) * (1.0f / 65536.0f);
    }
    // This count matches the loops, which sample every fourth row and column. For example, w = 10
    // samples x = 0, 4 and 8, which is 3 = (10 + 3) / 4.
    const float samples = static_cast<float>(static_cast<std::int64_t>((w + 3) / 4) * ((h + 3) / 4));
    return MP_clamp01(total / samples);
}

float MP_GetAverageLuminance(float width, float height, const std::uint16_t* image)
{
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1)
        return 0.0f;
    float total = luminanceSum(image, w, 0, h, luminanceWeights(), true);
    // Wide rows were summed without the 1/65535 factor, so it is applied here to the whole total.
    if (w >= kWideRow)
        total *= MP_INV65535;
    return MP_clamp01(total / static_cast<float>(static_cast<std::int64_t>(w) * h));
}

float MP_MT_GetAverageLuminance(float width, float height, const std::uint16_t* image)
{
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1)
        return 0.0f;
    // One slot per band; the worker count never passes 64, so the slots need no allocation.
    const int n = std::min(MP_WorkerCount(), 64);
    float partial[64];
    // Bands that get no rows are skipped, and their slots stay 0, so they add nothing to the sum.
    std::fill(partial, partial + 64, 0.0f);
    StatJob job{};
    job.source = image;
    job.width = w;
    job.height = h;
    job.weights = luminanceWeights();
    job.partial = partial;
    TaskFuncParams tp{};
    tp.job = &job;
    MP_MT_RunImageBands(meanRows, &tp, h, n, true);
    float total = 0.0f;
    for (int i = 0; i < n; ++i)
        total += partial[i];
    return MP_clamp01(total * MP_INV65535 / static_cast<float>(static_cast<std::int64_t>(w) * h));
}

float MP_GetWeightedAverageLuminance(float width, float height, const std::uint16_t* image)
{
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1)
        return 0.0f;
    const Weights wt = luminanceWeights();
    // Double sums: a float sum of weights stops growing at 2^24 on large images.
    double s = 0.0, t = 0.0;
    for (int y = 0; y < h; ++y) {
        const std::uint16_t* p = rowOf(image, w, y);
        for (int x = 0; x < w; ++x) {
            const float l = (static_cast<float>(p[3 * x]) * wt.r + static_cast<float>(p[3 * x + 1]) * wt.g
                             + static_cast<float>(p[3 * x + 2]) * wt.b) * MP_INV65535;
            // Weights that sum to a hair above 1 could push white past 1: no negative root.
            const float q = sqrtf(std::max(0.0f, 1.0f - 2.0f * MP_fabs(0.5f - l)));
            s += q;
            t += static_cast<double>(q * l);
        }
    }
    // The floor prevents a division by zero. An image of pure black or pure white has t = 0 and
    // returns 0.
    if (s <= 0.001)
        s = 0.001;
    return MP_clamp01(static_cast<float>(t / s));
}

void MP_GetMinMaxLuminance(float width, float height, const std::uint16_t* image, float* minimum, float* maximum)
{
    const int w = pixelCount(width), h = pixelCount(height);
    // Without usable input, the results are the start values: a minimum of about 2 and a maximum
    // of 0.
    std::int64_t lo = kMinStart, hi = 0;
    if (image && w > 0 && h > 0)
        minMaxRows(image, w, 0, h, &lo, &hi);
    if (minimum)
        *minimum = static_cast<float>(lo) / kMinMaxScale;
    if (maximum)
        *maximum = static_cast<float>(hi) / kMinMaxScale;
}

void MP_MT_GetMinMaxLuminance(float width, float height, const std::uint16_t* image, float* minimum, float* maximum)
{
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1) {
        // Passing a null image reports the same empty results as MP_GetMinMaxLuminance.
        MP_GetMinMaxLuminance(width, height, nullptr, minimum, maximum);
        return;
    }
    int n = std::min(MP_WorkerCount(), 64);
    // The band count is chosen from the float sizes given by the caller. For example, 300,000
    // pixels fall through to the last branch and allow at most 8 bands.
    const float p = width * height;
    if (p < 125000.0f && n > 1)
        n = 1;
    else if (p < 250000.0f && n > 2)
        n = 2;
    else if (p < 500000.0f && n > 4)
        n = 4;
    else if (p < 1000000.0f)
        n = std::min(n, 8);
    float mins[64], maxs[64];
    // Slots of skipped bands keep 1e9 and 0, so they never win the reduction.
    std::fill(mins, mins + 64, 1e9f);
    std::fill(maxs, maxs + 64, 0.0f);
    StatJob job{};
    job.source = image;
    job.width = w;
    job.height = h;
    job.minimum = mins;
    job.maximum = maxs;
    TaskFuncParams tp{};
    tp.job = &job;
    MP_MT_RunImageBands(minMaxBand, &tp, h, n, true);
    float lo = 1e9f, hi = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (mins[i] < lo)
            lo = mins[i];
        if (maxs[i] > hi)
            hi = maxs[i];
    }
    if (minimum)
        *minimum = lo;
    if (maximum)
        *maximum = hi;
}

void MP_ColorTemperatureToRGB(float kelvin, float* red, float* green, float* blue)
{
    // Uses a = kelvin^-1.5 and l = ln kelvin, with piecewise curves on a 0..255 scale that are
    // then passed to gain. At 6500 K, red is 107.05 + 148 = 255.05, which clamps to 255 and gives
    // 1. Green is 100.04 x 8.7796 - 623.6 = 254.7, which gives about 0.998. Blue is about 256.2,
    // which gives 1.
    const float a = static_cast<float>(std::pow(static_cast<double>(kelvin), -1.5));
    const float l = static_cast<float>(std::log(static_cast<double>(kelvin)));
    const float r = kelvin >= 800.0f ? 56100000.0f * a + 148.0f : 36.09f * l - 2204.0f;
    const float g = kelvin > 6500.0f ? 35200000.0f * a + 184.0f : 100.04f * l - 623.6f;
    const float b = 194.18f * l - 1448.6f;
    if (red)
        *red = gain(r);
    if (green)
        *green = gain(g);
    if (blue)
        *blue = gain(b);
}

void MP_GetWhiteValueFromPicture(float width, float height, const std::uint16_t* image, float* red, float* green,
                                 float* blue)
{
    const int w = pixelCount(width), h = pixelCount(height);
    float total[3] = {0.0f, 0.0f, 0.0f};
    std::int64_t count = 0;
    // Rows narrower than 5 pixels give no samples. Only every fourth row is used, and only columns
    // below w-4. For example, w = 10 samples x = 0 and 4, so the last four columns are never read.
    if (image && w > 4) {
        for (int y = 0; y < h; y += 4) {
            const std::uint16_t* s = rowOf(image, w, y);
            std::int64_t rs = 0, gs = 0, bs = 0;
            for (int x = 0; x < w - 4; x += 4) {
                rs += s[3 * x];
                gs += s[3 * x + 1];
                bs += s[3 * x + 2];
                ++count;
            }
            total[0] += static_cast<float>(rs);
            total[1] += static_cast<float>(gs);
            total[2] += static_cast<float>(bs);
        }
    }
    float out[3] = {0.0f, 0.0f, 0.0f};
    if (count > 0)
        for (int c = 0; c < 3; ++c)
            out[c] = total[c] * MP_INV65535 / static_cast<float>(count);
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", static_cast<double>(out[0]),
                static_cast<double>(out[1]), static_cast<double>(out[2]));
    if (red)
        *red = out[0];
    if (green)
        *green = out[1];
    if (blue)
        *blue = out[2];
}

void MP_GetWhiteBalanceGains(float kelvin, float width, float height, const std::uint16_t* image, float* red,
                             float* green, float* blue)
{
    // All three outputs are required; if any is null, nothing is written.
    if (!red || !green || !blue)
        return;
    // Zero and NaN also take the temperature path. Only a negative value measures the picture, and
    // its means are squared to match the exponent 2 used by gain.
    if (!(kelvin < 0.0f)) {
        MP_ColorTemperatureToRGB(kelvin, red, green, blue);
        return;
    }
    MP_GetWhiteValueFromPicture(width, height, image, red, green, blue);
    *red = squared(*red);
    *green = squared(*green);
    *blue = squared(*blue);
}

void MP_CalcSizeForMegapixels(float width, float height, float megapixels, float* fittedWidth, float* fittedHeight,
                              float* scale)
{
    const float budget = megapixels * 1000000.0f;
    float w = width, h = height, f = 1.0f;
    // Shrinks the factor in steps of about 0.0001, stopping at the first size that fits the
    // budget, and never below a factor of about 0.0002. For example, 4000 x 3000 at 3 megapixels
    // ends near f = 0.5, which gives 2000 x 1500 and a scale of 0.5. This can take up to about
    // 10,000 passes.
    while (w * h > budget) {
        if (f < 0.0002f)
            break;
        w = f * width;
        h = f * height;
        f = f - 0.0001f;
    }
    if (fittedWidth)
        *fittedWidth = std::trunc(w);
    if (fittedHeight)
        *fittedHeight = std::trunc(h);
    float s = w / width;
    if (scale)
        *scale = s;
    // An empty or unreadable size keeps previews at full scale rather than at 0.
    if (!std::isfinite(s))
        s = 1.0f;
    // The preview factor is clamped to 0..1. The value written to *scale is not clamped.
    MP_UI_SetPreviewScalingFactor(MP_clamp01(s));
}
