/*
 * Builds an N^3 colour table from a PP_LUT_IMAGE_SIDE-square RGB16 picture in two parallel passes
 * over the task pool. countRows fills one per-channel histogram per band and, for type 2, each
 * pixel's hue bin and weight. PPMakeLUTFromPicture merges these, turns them into running counts,
 * and picks node levels, exponents and, for type 2, smoothed hue weights. It stores them in the
 * shared job before tableSlices writes the table one blue slice at a time.
 */
#include "postprocessing/LUTFromImage.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_TaskPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kPixels = PP_LUT_IMAGE_SIDE * PP_LUT_IMAGE_SIDE;
// Each band keeps its own 3 x 65,536 histogram; more bands than this only cost memory.
constexpr int kMaxWorkers = 16;

int hueBin(float r, float g, float b, float *saturation)
{
    float h = 0, s = 0, v = 0;
    MP_RGBtoHSV(r, g, b, &h, &s, &v);
    *saturation = s;
    // Clamping keeps the bin in 0..359, so it can index the 360-entry hue arrays whatever
    // MP_RGBtoHSV returns.
    const int bin = int(h * 359.0f);
    return bin < 0 ? 0 : (bin > 359 ? 359 : bin);
}

struct SLUTFromPictureJob {
    const std::uint16_t *picture;
    int N;
    int type;
    std::uint32_t *bandHists;      // one 3 x 65,536 histogram per band
    std::uint16_t *pixelBins;      // type 2: each pixel's hue bin and weight, summed in pixel order
    double *pixelWeights;          // afterwards so the sums do not depend on the band count
    // Null during the counting pass; set to the node outputs and smoothed hue weights before
    // tableSlices runs.
    const double (*out)[64];
    const double *smooth;
    float *table;
};

void countRows(TaskFuncParams tp)
{
    const auto *job = static_cast<const SLUTFromPictureJob *>(tp.job);
    // Each band writes only its own histogram and its own pixel indices, so workers share no
    // counters and need no locks.
    std::uint32_t *hist = job->bandHists + size_t(tp.band) * 3 * 65536;
    const size_t first = size_t(tp.y0) * PP_LUT_IMAGE_SIDE, last = size_t(tp.y1) * PP_LUT_IMAGE_SIDE;
    for (size_t i = first; i < last; ++i) {
        const std::uint16_t *p = job->picture + i * 3;
        ++hist[p[0]];
        ++hist[65536 + p[1]];
        ++hist[2 * 65536 + p[2]];
    }
    if (job->type != 2)
        return;
    for (size_t i = first; i < last; ++i) {
        const std::uint16_t *p = job->picture + i * 3;
        float s = 0;
        job->pixelBins[i] = std::uint16_t(hueBin(p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f, &s));
        // The tenth root lifts weak saturation strongly: s = 0.01 gives a weight of about 0.63.
        job->pixelWeights[i] = std::pow(double(s), 0.1);
    }
}

// Rows of the table are its blue slices.
void tableSlices(TaskFuncParams tp)
{
    const auto *job = static_cast<const SLUTFromPictureJob *>(tp.job);
    const int N = job->N;
    for (int k = tp.y0; k < tp.y1; ++k) {
        float *dst = job->table + size_t(k) * N * N * 3;
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                double R = job->out[0][i], G = job->out[1][j], B = job->out[2][k];
                if (job->type == 2) {
                    float s = 0;
                    const int bin = hueBin(float(i) / float(N - 1), float(j) / float(N - 1), float(k) / float(N - 1), &s);
                    // The fourth root keeps K near 1 unless the hue is rare: smooth 0.0625 gives K
                    // = 0.5, halfway between the colour and its luma Y.
                    const double K = std::pow(job->smooth[bin], 0.25);
                    const double Y = 0.299 * R + 0.587 * G + 0.114 * B;
                    R = K * R + (1 - K) * Y;
                    G = K * G + (1 - K) * Y;
                    B = K * B + (1 - K) * Y;
                }
                *dst++ = float(R);
                *dst++ = float(G);
                *dst++ = float(B);
            }
    }
}

} // namespace

void PPMakeLUTFromPicture(const std::uint16_t *picture, int N, int type, float *table)
{
    if (!picture || !table || N < 2 || N > 64)
        return;
    const int workers = std::min(MP_WorkerCount(), kMaxWorkers);
    const int bands = MP_BandsPerThread * workers;
    std::vector<std::uint32_t> bandHists(size_t(bands) * 3 * 65536, 0);
    std::vector<std::uint16_t> pixelBins(type == 2 ? kPixels : 0);
    std::vector<double> pixelWeights(type == 2 ? kPixels : 0);
    SLUTFromPictureJob job{picture, N, type, bandHists.data(), pixelBins.data(), pixelWeights.data(),
                           nullptr, nullptr, table};
    TaskFuncParams tp{};
    tp.job = &job;
    MP_MT_RunSinglePass(countRows, &tp, PP_LUT_IMAGE_SIDE, workers);

    std::vector<std::uint32_t> hist(bandHists.begin(), bandHists.begin() + 3 * 65536);
    for (int b = 1; b < bands; ++b) {
        const std::uint32_t *h = bandHists.data() + size_t(b) * 3 * 65536;
        for (size_t k = 0; k < hist.size(); ++k)
            hist[k] += h[k];
    }
    std::vector<double> hue(360, 0.0);
    // Summed serially in pixel order so the floating-point totals are the same for any band count.
    for (size_t i = 0; i < pixelBins.size(); ++i)
        hue[pixelBins[i]] += pixelWeights[i];
    // Running sums turn each histogram into the number of pixels at or below each level.
    for (int c = 0; c < 3; ++c)
        for (int k = 1; k < 65536; ++k)
            hist[c * 65536 + k] += hist[c * 65536 + k - 1];

    // Node levels: the t / (N - 1) quantile of each channel.
    int q[3][64];
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t *h = hist.data() + c * 65536;
        for (int t = 0; t < N; ++t) {
            // With N = 3 and 1,000,000 pixels, T is 0, 500,000 and 1,000,000. The lower half takes
            // the first level whose count exceeds T, which for t = 0 is the darkest level in use.
            // The upper half takes the first level reaching T, which for t = 2 is the brightest.
            const long long T = (long long)t * kPixels / (N - 1);
            int k = 0;
            if (t < N / 2)
                while (k < 65535 && (long long)h[k] <= T)
                    ++k;
            else
                while (k < 65535 && (long long)h[k] < T)
                    ++k;
            q[c][t] = k;
        }
    }

    double smooth[360] = {};
    if (type == 2) {
        double W[360];
        for (int u = 0; u < 360; ++u)
            W[u] = hue[u] / kPixels * 30.0;
        double wsum = 0;
        for (int m = -60; m <= 60; ++m)
            wsum += std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
        for (int u = 0; u < 360; ++u) {
            double sum = 0;
            for (int m = -60; m <= 60; ++m) {
                const double w = std::pow((60.0 - std::abs(m)) / 60.0, 2.0);
                // A circular window of 121 bins weighted ((60 - |m|) / 60)^2 and normalised by
                // wsum; the double modulo wraps u = 0, m = -60 to bin 300.
                sum += w * W[((u + m) % 360 + 360) % 360];
            }
            const double v = sum / wsum;
            // Clamped to 0..1 so K in tableSlices stays a blend factor.
            smooth[u] = v < 0 ? 0 : (v > 1 ? 1 : v);
        }
    }

    double e[3];
    // The exponent comes from the node at N / 2: level 32768 gives 1.0, a darker level gives more
    // than 1 (level 0 gives 1.55), and a brighter one less.
    for (int c = 0; c < 3; ++c)
        e[c] = 1.0 + 1.1 * (0.5 - q[c][N / 2] / 65536.0);
    // Per-channel node outputs, so the cube is only combinations of them.
    double out[3][64];
    // Each output mixes 40% of the node level with 60% of the even ramp t / (N - 1), raised to the
    // channel's exponent.
    for (int c = 0; c < 3; ++c)
        for (int t = 0; t < N; ++t)
            out[c][t] = std::pow(0.4 * q[c][t] / 65536.0 + 0.6 * t / double(N - 1), e[c]);
    job.out = out;
    job.smooth = smooth;
    MP_MT_RunSinglePass(tableSlices, &tp, N, workers);
}

QString PPLUTTitleFromPath(const QString &path, const QString &fallback)
{
    // Native paths stay as they are: on Linux a backslash is part of a file name.
    QString title = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // For "dir/photo.v2.png" the title is "photo.v2"; with no "/" the whole path is used, and a
    // name like ".png" leaves nothing, so the fallback is returned.
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        title.truncate(dot);
    return title.isEmpty() ? fallback : title;
}
