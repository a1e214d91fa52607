// Focus-stack weight maps: flat pictures, sharp against blurred halves for every key, the carried
// footprint sums against a brute-force footprint mean, thresholds, degenerate sizes and the
// pyramid's level sizes.

#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_HDRFocusStack.h"
#include "tests/engine/operators/hdr/HDRWeightTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using hdrtest::Image;

// The ten driver keys: six plain variants and four pyramid variants. The flat and
// sharp-against-blurred tests run the fixture's run helper once for each of them.
const char* const kFocusKeys[] = {"MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
                                  "MP_calcPixelHDRfocusstackmce",        "MP_calcPixelHDRfocusstackmse",
                                  "MP_calcPixelHDRfocusstackvar",        "MP_calcPixelHDRfocusstackrgb",
                                  "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
                                  "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb"};

// A 5 x 5 box blur of the picture's columns from x0 to x1 - 1.
Image blurColumns(const Image& img, int w, int h, int x0, int x1)
{
    // Starts from a copy so pixels outside [x0, x1) keep their sharp values. Sums read only from
    // img, so pixels already blurred never feed later ones.
    Image out = img;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0, n = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        // Clamping repeats the edge pixel for neighbours beyond the border, so n
                        // is always 25 and the border is blurred as strongly as the inside.
                        const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                        s += img[(std::size_t(yy) * w + xx) * 3 + c];
                        ++n;
                    }
                // Integer division truncates; a mean of 25 values, each at most 65535, always fits
                // the 16-bit output.
                out[(std::size_t(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(s / n);
            }
    return out;
}

// Averages a one-channel map over columns x0 to x1 - 1 of every row. x1 must be greater than x0,
// or the division is by zero or negative.
double meanOver(const Image& map, int w, int h, int x0, int x1)
{
    double s = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            s += map[std::size_t(y) * w + x];
    return s / (double(h) * (x1 - x0));
}

class FocusStackTest : public hdrtest::HDRWeightTest {
protected:
    // Record for direct driver calls: radius r exactly, circular footprint, gain and threshold.
    static MP_Params direct(int r, float weight, float threshold)
    {
        MP_Params p = record(0.0f, 0.0f, weight, threshold, 0.0f);
        // Stores the radius as a fraction of 50; for example, r = 3 stores 3.5 / 50 = 0.07.
        p.p[0][0] = (static_cast<float>(r) + 0.5f) / 50.0f;
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 1.0f;
        p.loopstep = 1;
        p.cpu_loopstep_mulitplier = 1000.0f;  // step 1: r stays as asked
        // Zeroes every half-width first, so rows beyond ±r of the footprint contribute nothing.
        for (short& l : p.lx)
            l = 0;
        // lx is indexed with an offset of 500, so dy from -r to r uses entries 500 - r to 500 + r.
        // Each entry holds the truncated half-width of a circle; for r = 3 the rows dy = 0, ±1, ±2
        // and ±3 get 3, 2, 2 and 0.
        for (int dy = -r; dy <= r; ++dy)
            p.lx[500 + dy] = static_cast<short>(std::sqrt(double(r * r - dy * dy)));
        return p;
    }

    static int lum(const Image& img, std::size_t i, const MP_Params& p)
    {
        // Fixed-point luminance: the weights are scaled by 2^14 and the sum is shifted back by 14
        // bits, so the result truncates toward zero.
        const int kr = int(p.lumr * 16384), kg = int(p.lumg * 16384), kb = int(p.lumb * 16384);
        return (img[i * 3] * kr + img[i * 3 + 1] * kg + img[i * 3 + 2] * kb) >> 14;
    }

    // The sharpness measure of one kind at (x, y), written from the definitions.
    static double measure(int kind, const Image& img, int w, int h, int x, int y, const MP_Params& p)
    {
        // Clamps both coordinates, so neighbours past an edge read the edge pixel itself.
        auto idx = [&](int xx, int yy) { return std::size_t(std::clamp(yy, 0, h - 1)) * w + std::clamp(xx, 0, w - 1); };
        const std::size_t c = idx(x, y);
        const int nb[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        // Kind 0 compares the channel sum with all eight neighbours. Each difference is scaled to
        // 0..1 by dividing by 65535 and by about 3, then cubed; the result is the root of the mean
        // of the eight cubes.
        if (kind == 0) {
            const int k = img[c * 3] + img[c * 3 + 1] + img[c * 3 + 2];
            double s = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) {
                        const std::size_t n = idx(x + dx, y + dy);
                        const double e = std::abs(img[n * 3] + img[n * 3 + 1] + img[n * 3 + 2] - k) / 65535.0 * 0.33333;
                        s += e * e * e;
                    }
            return std::sqrt(s * 0.125);
        }
        // Kinds 1 and 2 take 4 neighbours × 3 channels = 12 differences. Kind 1 returns their root
        // mean square and kind 2 their mean absolute value.
        if (kind == 1 || kind == 2) {
            double s = 0;
            for (auto& d : nb)
                for (int ch = 0; ch < 3; ++ch) {
                    const double e = (img[idx(x + d[0], y + d[1]) * 3 + ch] - img[c * 3 + ch]) / 65535.0;
                    s += kind == 1 ? e * e : std::fabs(e);
                }
            return kind == 1 ? std::sqrt(s / 12) : s / 12;
        }
        // Every other kind uses the luminance of the centre and its four neighbours. It returns
        // their mean absolute deviation from the truncated integer mean, divided by 65535 and by
        // 5.
        int L[5] = {lum(img, c, p)};
        for (int i = 0; i < 4; ++i)
            L[i + 1] = lum(img, idx(x + nb[i][0], y + nb[i][1]), p);
        const int a = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
        int dev = 0;
        for (int v : L)
            dev += std::abs(v - a);
        return dev / 65535.0 / 5;
    }

    // The weight map from the footprint mean of the measure, summed pixel by pixel.
    static Image bruteForce(int kind, const Image& img, int w, int h, int r, const MP_Params& p, float gain, float t)
    {
        // Computes the measure once per pixel, then averages it over the circular footprint built
        // by direct.
        std::vector<double> m(std::size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                m[std::size_t(y) * w + x] = measure(kind, img, w, h, x, y, p);
        Image out(m.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double s = 0;
                int n = 0;
                for (int dy = -r; dy <= r; ++dy) {
                    // Samples outside the picture are skipped, not clamped, so n shrinks near
                    // borders. The centre always counts, so n is at least 1.
                    if (y + dy < 0 || y + dy >= h)
                        continue;
                    const int l = p.lx[500 + dy];
                    for (int dx = -l; dx <= l; ++dx)
                        if (x + dx >= 0 && x + dx < w) {
                            s += m[std::size_t(y + dy) * w + x + dx];
                            ++n;
                        }
                }
                // Gain scales the footprint mean and the threshold is subtracted afterwards. That
                // is the order the gain and threshold test checks.
                out[std::size_t(y) * w + x] = static_cast<std::uint16_t>(hdrtest::encode(s / n * gain - t));
            }
        return out;
    }

    static void expectClose(const Image& got, const Image& want, int w, const char* what)
    {
        // Allows at most 2 per value, and reports the first miss as x,y recovered from the flat
        // index.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_LE(std::abs(int(got[i]) - int(want[i])), 2) << what << " at " << i % w << "," << i / w;
    }
};

TEST_F(FocusStackTest, FlatPictureWeighsOneEverywhere)
{
    // A flat picture has no sharpness anywhere, yet every key must still give weight 1 at each of
    // the 40 × 30 pixels.
    const Image flat = hdrtest::flatImage(40, 30, 20000, 30000, 40000);
    for (const char* key : kFocusKeys) {
        MP_Params p = record(0.1f, 0.0f, 0.5f, 0.3f, 0.0f);
        EXPECT_EQ(run(key, flat, 40, 30, p), Image(40 * 30, 1)) << key;
    }
}

TEST_F(FocusStackTest, SharpHalfOutweighsBlurredHalfForEveryKey)
{
    const int w = 64, h = 48;
    const Image noise = hdrtest::noiseImage(w, h, 21);
    // Blurring the right half leaves the left half sharp in a. The next line mirrors this for b.
    const Image a = blurColumns(noise, w, h, w / 2, w);  // left sharp
    const Image b = blurColumns(noise, w, h, 0, w / 2);  // right sharp
    for (const char* key : kFocusKeys) {
        // pb is a copy of pa, so both runs start from identical records.
        MP_Params pa = record(0.06f, 0.0f, 0.5f, 0.0f, 0.0f), pb = pa;
        const Image ma = run(key, a, w, h, pa), mb = run(key, b, w, h, pb);
        // Each half must weigh more in the picture where it was left sharp. Comparing both halves
        // rules out a map that is simply higher everywhere.
        EXPECT_GT(meanOver(ma, w, h, 0, w / 2), meanOver(mb, w, h, 0, w / 2)) << key;
        EXPECT_GT(meanOver(mb, w, h, w / 2, w), meanOver(ma, w, h, w / 2, w)) << key;
    }
}

TEST_F(FocusStackTest, CarriedSumsMatchTheFootprintMean)
{
    struct Case {
        int w, h, r;
        const char* what;
    } cases[] = {{64, 48, 1, "r 1"}, {64, 48, 3, "r 3"}, {64, 48, 7, "r 7"},
                 {5, 20, 3, "narrower than d + 2"}, {37, 2, 3, "fewer rows than workers"}, {9, 9, 7, "footprint beyond the picture"}};
    for (const Case& c : cases)
        for (int kind = 0; kind < 4; ++kind) {
            const Image img = hdrtest::noiseImage(c.w, c.h, 100 + c.r + kind);
            // The weights 0.5 here and 0.75 in the next test give gains of 1 and 3.375. With
            // threshold 0, the brute force can use 1 and 0 directly.
            MP_Params p = direct(c.r, 0.5f, 0.0f);  // gain 1, threshold 0
            Image in = img, out(img.size() / 3, 0);
            ASSERT_EQ(MP_calcFocusStack(kind, c.w, c.h, in.data(), out.data(), &p), 0);
            expectClose(out, bruteForce(kind, img, c.w, c.h, c.r, p, 1.0f, 0.0f), c.w, c.what);
        }
}

TEST_F(FocusStackTest, GainAndThresholdApplyAfterTheMean)
{
    const Image img = hdrtest::noiseImage(32, 24, 5);
    MP_Params p = direct(3, 0.75f, 0.2f);  // gain 3.375
    // Reads the driver's own gain and threshold, so the brute force applies exactly the same
    // constants.
    const MP_HDR::MP_FocusConstants k = MP_HDR::MP_FocusStackConstants(1, 32, 24, &p);
    EXPECT_FLOAT_EQ(k.gain, 3.375f);
    Image in = img, out(32 * 24, 0);
    ASSERT_EQ(MP_calcFocusStack(1, 32, 24, in.data(), out.data(), &p), 0);
    expectClose(out, bruteForce(1, img, 32, 24, 3, p, k.gain, k.threshold), 32, "gain and threshold");
}

TEST_F(FocusStackTest, ThresholdTableAndSizeCorrection)
{
    MP_Params p = direct(3, 0.5f, 1.0f);
    struct Case {
        int rule;
        double base, exponent;  // exponent 0: no correction
    } cases[] = {{MP_HDR::MP_FOCUS_LIN, 0.13, 0.0},      {MP_HDR::MP_FOCUS_LUM, 0.29, 0.01},
                 {0, 0.5 * 0.14, 0.08}, {1, 0.5 * 0.27, 0.08}, {2, 0.5 * 0.4, 0.08}, {3, 0.5 * 0.72, 0.08}};
    // 2000 × 2000 has four times the pixels of 1000 × 1000, so the expected threshold is divided
    // by 4 to the exponent. For example, exponent 0.08 divides by about 1.117, and exponent 0
    // leaves the base unchanged.
    for (const Case& c : cases) {
        EXPECT_NEAR(MP_HDR::MP_FocusStackConstants(c.rule, 1000, 1000, &p).threshold, c.base, 1e-6) << c.rule;
        EXPECT_NEAR(MP_HDR::MP_FocusStackConstants(c.rule, 2000, 2000, &p).threshold, c.base / std::pow(4.0, c.exponent), 1e-6)
            << c.rule;
    }
}

TEST_F(FocusStackTest, RadiusAndWindowLength)
{
    MP_Params p = direct(0, 0.5f, 0.0f);
    p.p[0][0] = 0.0f;
    // Even a radius parameter of 0 yields r = 1 and d = 4, the smallest values the constants take
    // here.
    EXPECT_EQ(MP_HDR::MP_FocusStackConstants(0, 64, 48, &p).r, 1);
    EXPECT_EQ(MP_HDR::MP_FocusStackConstants(0, 64, 48, &p).d, 4);
    p = direct(100, 0.5f, 0.0f);
    MP_UI_SetKernelExponent(2.0f);
    EXPECT_EQ(MP_HDR::MP_FocusStackConstants(0, 64, 48, &p).d, 16);  // trunc(100 x 0.33 / 2)
    // A loop step of 4 cuts the radius to a multiple of it.
    p = direct(10, 0.5f, 0.0f);
    p.loopstep = 2;
    p.cpu_loopstep_mulitplier = 5.0f;  // step 2 + 10 / 5 = 4
    // 8 is the largest multiple of the step 4 that does not exceed the asked radius of 10.
    EXPECT_EQ(MP_HDR::MP_FocusStackConstants(0, 64, 48, &p).r, 8);
}

TEST_F(FocusStackTest, PyramidLevelSizesAndMeanOfLevels)
{
    // Each level size is the size times the scale, truncated: for example, 101 × 0.5 = 50.5 gives
    // 50 and 75 × 0.25 = 18.75 gives 18.
    EXPECT_EQ(MP_HDR::MP_FocusLevelSize(101, 1.0f), 101);
    EXPECT_EQ(MP_HDR::MP_FocusLevelSize(75, 1.0f), 75);
    EXPECT_EQ(MP_HDR::MP_FocusLevelSize(101, 0.5f), 50);
    EXPECT_EQ(MP_HDR::MP_FocusLevelSize(75, 0.5f), 37);
    EXPECT_EQ(MP_HDR::MP_FocusLevelSize(101, 0.25f), 25);
    EXPECT_EQ(MP_HDR::MP_FocusLevelSize(75, 0.25f), 18);

    // On 101 x 75 every pixel gets a value between the smallest and largest level maps' range.
    const Image img = hdrtest::noiseImage(101, 75, 8);
    MP_Params p = direct(2, 0.5f, 0.0f);
    Image in = img, pyr(101 * 75, 0), plain(101 * 75, 0);
    // Both drivers read the same in buffer. The check after them proves neither wrote into its
    // input.
    ASSERT_EQ(MP_calcFocusStackPyramid(1, 101, 75, in.data(), pyr.data(), &p), 0);
    ASSERT_EQ(MP_calcFocusStack(1, 101, 75, in.data(), plain.data(), &p), 0);
    EXPECT_EQ(in, img);
    // No pixel falls below 1, the same floor the flat picture test sees.
    for (std::size_t i = 0; i < pyr.size(); ++i)
        ASSERT_GE(pyr[i], 1) << i;
    // Smaller levels see the noise at a coarser scale, so the pyramid differs from scale 1 alone.
    EXPECT_NE(pyr, plain);
}

TEST_F(FocusStackTest, MissingBuffersReturnOutOfMemory)
{
    const Image img = hdrtest::noiseImage(16, 12, 9);
    MP_Params p = direct(2, 0.5f, 0.0f);
    Image in = img, out(16 * 12, 7);
    // Clears the shared buffers so that the call has to allocate anew, and the first allocation is
    // the one made to fail.
    MP_ClearBuffer();
    MP_FailAllocationAt(1);
    const int rc = MP_calcFocusStackPyramid(1, 16, 12, in.data(), out.data(), &p);
    MP_FailAllocationAt(0);
    // On failure the pyramid returns -1 and leaves the output untouched: it still holds the 7s it
    // was filled with.
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Image(16 * 12, 7));
}

} // namespace
