/*
 * Tests image statistics on interleaved 16-bit RGB and ARGB32 buffers: colour-temperature gains,
 * white balance, luminance means and extremes, mirroring and flipping, border colour, and fitting
 * a size to a megapixel budget. The pooled MP_MT_ forms are checked against the one-thread forms
 * over several worker counts. SetUp saves the worker count, luminance weights and preview scaling
 * factor because the tests change them. TearDown restores all three and clears the abort flag, so
 * an abort test that fails cannot leave it set for later tests.
 */
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

class ImageStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = MP_UI_GetThreadCount();
        MP_UI_GetLuminanceWeights(&wr_, &wg_, &wb_);
        savedScale_ = MP_UI_GetPreviewScalingFactor();
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(saved_, 0, 0);
        MP_UI_SetLuminanceWeights(wr_, wg_, wb_);
        MP_UI_SetPreviewScalingFactor(savedScale_);
        // Clears the abort flag even when a test stopped while it was set.
        MP_UI_SetAbort(0);
    }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

    // Fixed-seed random samples covering the full 0..65535 range, the same on every run.
    static std::vector<std::uint16_t> randomRGB16(int w, int h, unsigned seed)
    {
        std::mt19937 rng(seed);
        std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
        for (auto& x : v)
            x = static_cast<std::uint16_t>(rng() & 0xFFFF);
        return v;
    }

private:
    int saved_ = 1;
    float wr_ = 0, wg_ = 0, wb_ = 0, savedScale_ = 1;
};

// Green falls from 0.9977 to 0.9701 between 6500 K and 6501 K. At 1000 K blue is 0, and at 700 K
// red and blue are 0. Null output pointers must be accepted.
TEST_F(ImageStatisticsTest, ColourTemperatureGains)
{
    struct Case {
        float kelvin, r, g, b;
    };
    const Case cases[] = {
        {6500, 1.0f, 0.9977f, 1.0f}, {6501, 1.0f, 0.9701f, 1.0f}, {1000, 1.0f, 0.0700f, 0.0f},
        {10000, 0.6406f, 0.7389f, 1.0f}, {700, 0.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float r = -5, g = -5, b = -5;
        MP_ColorTemperatureToRGB(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-4) << c.kelvin;
        // A negative green in the table means green is not checked for that case.
        if (c.g >= 0) {
            EXPECT_NEAR(g, c.g, 1e-4) << c.kelvin;
        }
        EXPECT_NEAR(b, c.b, 1e-4) << c.kelvin;
    }
    MP_ColorTemperatureToRGB(5000, nullptr, nullptr, nullptr);
}

// A positive temperature gives exactly the gains of MP_ColorTemperatureToRGB. A NaN temperature
// must not give a negative red.
TEST_F(ImageStatisticsTest, WhiteBalanceGainsComeFromKelvinOrThePicture)
{
    float r, g, b, tr, tg, tb;
    MP_ColorTemperatureToRGB(4200, &tr, &tg, &tb);
    MP_GetWhiteBalanceGains(4200, 0, 0, nullptr, &r, &g, &b);
    EXPECT_EQ(r, tr);
    EXPECT_EQ(g, tg);
    EXPECT_EQ(b, tb);
    MP_GetWhiteBalanceGains(NAN, 0, 0, nullptr, &r, &g, &b);
    EXPECT_TRUE(std::isnan(r) || r >= 0.0f);

    // Below 0: the squared white value of the picture.
    const int w = 12, h = 8;
    std::vector<std::uint16_t> img(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = 65535;
        img[i + 1] = 32768;
        img[i + 2] = 0;
    }
    // A negative temperature takes the squared white value of the picture: red 65535 gives 1,
    // green 32768 gives about 0.5 squared, so 0.25, and blue gives 0.
    MP_GetWhiteBalanceGains(-1, w, h, img.data(), &r, &g, &b);
    EXPECT_NEAR(r, 1.0f, 1e-5);
    EXPECT_NEAR(g, 0.25f, 1e-4);
    EXPECT_EQ(b, 0.0f);
}

// Samples every fourth row and column but only columns below w - 4. With w = 9 that means columns
// 0 and 4; column 8 is never read, so its green stays out of the result.
TEST_F(ImageStatisticsTest, WhiteValueSkipsTheLastFourColumns)
{
    const int w = 9, h = 5;
    std::vector<std::uint16_t> img(static_cast<std::size_t>(w) * h * 3, 0);
    // Sampled: rows 0 and 4, columns 0 and 4. Column 8 is never sampled.
    for (int y : {0, 4})
        for (int x : {0, 4})
            img[(static_cast<std::size_t>(y) * w + x) * 3] = 65535;
    for (int y = 0; y < h; ++y)
        img[(static_cast<std::size_t>(y) * w + 8) * 3 + 1] = 65535;
    float r = -1, g = -1, b = -1;
    MP_GetWhiteValueFromPicture(w, h, img.data(), &r, &g, &b);
    EXPECT_NEAR(r, 1.0f, 1e-6);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // Four pixels wide or less: nothing is sampled, and nothing divides by zero.
    MP_GetWhiteValueFromPicture(4, h, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    MP_GetWhiteValueFromPicture(w, h, nullptr, &r, nullptr, nullptr);
    EXPECT_EQ(r, 0.0f);
}

// Under weights 1, 1, 1 a mid-grey of 32768 gives 0.5. Each mean returns 0 for a black image, a
// null buffer, a zero width or a NaN width.
TEST_F(ImageStatisticsTest, MeansOfUniformAndBlackImages)
{
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    setWorkers(5);
    const int w = 64, h = 48;
    std::vector<std::uint16_t> grey(static_cast<std::size_t>(w) * h * 3, 32768);
    const float exact = MP_GetAverageLuminance(w, h, grey.data());
    EXPECT_NEAR(exact, 0.5f, 1e-3);
    EXPECT_NEAR(MP_MT_GetAverageLuminance(w, h, grey.data()), exact, 1e-5);
    EXPECT_NEAR(MP_GetAverageLuminanceFast(w, h, grey.data()), 0.5f, 3e-3);
    EXPECT_NEAR(MP_GetWeightedAverageLuminance(w, h, grey.data()), exact, 1e-5);

    std::vector<std::uint16_t> black(grey.size(), 0);
    EXPECT_EQ(MP_GetAverageLuminance(w, h, black.data()), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminance(w, h, black.data()), 0.0f);
    EXPECT_EQ(MP_GetAverageLuminanceFast(w, h, black.data()), 0.0f);
    EXPECT_EQ(MP_GetWeightedAverageLuminance(w, h, black.data()), 0.0f);

    // White with weights summing a hair above 1 must not make the mid-tone weight NaN.
    std::vector<std::uint16_t> white(grey.size(), 65535);
    EXPECT_FALSE(std::isnan(MP_GetWeightedAverageLuminance(w, h, white.data())));

    // All four means share the signature float(float, float, const uint16_t*), so one loop can
    // test them all.
    for (float (*mean)(float, float, const std::uint16_t*) :
         {MP_GetAverageLuminance, MP_MT_GetAverageLuminance, MP_GetAverageLuminanceFast,
          MP_GetWeightedAverageLuminance}) {
        EXPECT_EQ(mean(w, h, nullptr), 0.0f);
        EXPECT_EQ(mean(0, h, grey.data()), 0.0f);
        EXPECT_EQ(mean(NAN, h, grey.data()), 0.0f);
    }
}

// The fast mean uses 8-bit fixed-point weights, here 64, 128 and 64. A white sample gives 65535 *
// 256 / 256 / 65536. The sample missing its red gives (65535 * 128 + 65535 * 64) >> 8 = 49151,
// divided by 65536. Only the nine sampled pixels are white, so any read of an unsampled pixel
// would lower the result.
TEST_F(ImageStatisticsTest, FastMeanSamplesEveryFourthPixel)
{
    // 10 x 10: rows and columns 0, 4 and 8, 9 samples; only they are white.
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    const int w = 10, h = 10;
    std::vector<std::uint16_t> img(static_cast<std::size_t>(w) * h * 3, 0);
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4)
            std::fill_n(img.begin() + (static_cast<std::ptrdiff_t>(y) * w + x) * 3, 3, 65535);
    img[(static_cast<std::size_t>(8) * w + 8) * 3] = 0;  // one sample loses its red quarter
    const float fast = MP_GetAverageLuminanceFast(w, h, img.data());
    const float perSample = 65535.0f * 256.0f / 256.0f / 65536.0f;
    const float lastSample = static_cast<float>((65535 * 128 + 65535 * 64) >> 8) / 65536.0f;
    EXPECT_NEAR(fast, (8.0f * perSample + lastSample) / 9.0f, 1e-6);
}

// The minimum and maximum are exact sums of 14-bit weights (weight * 16384, truncated) divided by
// 65535 * 16384 = 1073725440. The pooled forms must match them exactly. The pooled mean may differ
// from the one-thread mean by at most 2e-5, including for a 30001 x 2 image.
TEST_F(ImageStatisticsTest, PooledMeansAgreeWithTheOneThreadForms)
{
    struct Size {
        int w, h;
    };
    for (Size s : {Size{64, 48}, Size{3, 7}, Size{1, 1}, Size{30001, 2}}) {
        const auto img = randomRGB16(s.w, s.h, static_cast<unsigned>(s.w + s.h));
        const float exact = MP_GetAverageLuminance(s.w, s.h, img.data());
        float lo1, hi1;
        MP_GetMinMaxLuminance(s.w, s.h, img.data(), &lo1, &hi1);
        // The straightforward extremes of the 14-bit luminance.
        float wr, wg, wb;
        MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
        const std::int64_t r14 = static_cast<std::int64_t>(wr * 16384.0f), g14 = static_cast<std::int64_t>(wg * 16384.0f),
                           b14 = static_cast<std::int64_t>(wb * 16384.0f);
        std::int64_t lo = INT64_MAX, hi = 0;
        for (std::size_t i = 0; i < img.size(); i += 3) {
            const std::int64_t v = img[i] * r14 + img[i + 1] * g14 + img[i + 2] * b14;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo1, static_cast<float>(lo) / 1073725440.0f);
        EXPECT_EQ(hi1, static_cast<float>(hi) / 1073725440.0f);
        for (int workers : {1, 3, 16}) {
            setWorkers(workers);
            EXPECT_NEAR(MP_MT_GetAverageLuminance(s.w, s.h, img.data()), exact, 2e-5) << s.w << " " << workers;
            float lo2 = -1, hi2 = -1;
            MP_MT_GetMinMaxLuminance(s.w, s.h, img.data(), &lo2, &hi2);
            EXPECT_EQ(lo2, lo1);
            EXPECT_EQ(hi2, hi1);
        }
    }
    float lo = 0, hi = 1;
    // With no image, the low end keeps INT32_MAX / 1073725440 and the high end keeps 0.
    MP_GetMinMaxLuminance(4, 4, nullptr, &lo, &hi);
    EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
    MP_MT_GetMinMaxLuminance(4, 4, nullptr, &lo, &hi);
    EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);
}

// Mirror and flip must give the same images with 1, 4 or 64 workers, including 1 x 1 and 2 x 1
// images, where there are fewer rows than workers.
TEST_F(ImageStatisticsTest, MirrorAndFlipOnEveryWorkerCount)
{
    struct Size {
        int w, h;
    };
    for (Size s : {Size{64, 48}, Size{3, 7}, Size{1, 1}, Size{7, 3}, Size{2, 1}}) {
        const auto img = randomRGB16(s.w, s.h, static_cast<unsigned>(s.w * 3 + s.h));
        auto pixel = [&](const std::vector<std::uint16_t>& v, int x, int y, int c) {
            return v[(static_cast<std::size_t>(y) * s.w + x) * 3 + c];
        };
        for (int workers : {1, 4, 64}) {
            setWorkers(workers);
            auto mirrored = img, flipped = img;
            MP_MT_MirrorRGB16Horizontal(mirrored.data(), s.w, s.h);
            MP_MT_FlipRGB16Vertical(flipped.data(), s.w, s.h);
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        ASSERT_EQ(pixel(mirrored, x, y, c), pixel(img, s.w - 1 - x, y, c));
                        ASSERT_EQ(pixel(flipped, x, y, c), pixel(img, x, s.h - 1 - y, c));
                    }
        }
    }
    // Bands that start while the abort flag is set leave the image alone.
    auto img = randomRGB16(8, 6, 1);
    const auto before = img;
    // Both calls run while the abort flag is set, so they must return with the image unchanged.
    MP_UI_SetAbort(1);
    MP_MT_MirrorRGB16Horizontal(img.data(), 8, 6);
    MP_MT_FlipRGB16Vertical(img.data(), 8, 6);
    MP_UI_SetAbort(0);
    EXPECT_EQ(img, before);
}

// 790 of the 3000 samples are white, so each channel is 255 * 790 / 3000, which truncates to 67.
TEST_F(ImageStatisticsTest, BorderColourIncludesEveryBand)
{
    // 300 x 300: bands 10 thick; the right 10 columns are white. Top and bottom rows sample
    // columns 0, 4, ..., 296 (two of them white), the right band 75 rows per column.
    const int w = 300, h = 300;
    std::vector<std::uint32_t> pic(static_cast<std::size_t>(w) * h, 0xFF000000u);
    for (int y = 0; y < h; ++y)
        for (int x = w - 10; x < w; ++x)
            pic[static_cast<std::size_t>(y) * w + x] = 0xFFFFFFFFu;
    std::uint8_t r = 0, g = 0, b = 0;
    MP_CalcBorderColorARGB32(w, h, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 255 * 790 / 3000);
    EXPECT_EQ(g, r);
    EXPECT_EQ(b, r);

    // Narrower than 25 pixels: no column bands, only the top and bottom four rows.
    const int nw = 20, nh = 100;
    std::vector<std::uint32_t> narrow(static_cast<std::size_t>(nw) * nh, 0xFF102030u);
    for (int y = 4; y < nh - 4; ++y)
        narrow[static_cast<std::size_t>(y) * nw] = 0xFFFFFFFFu;  // left column outside the row bands
    // The white left column lies outside the top and bottom four rows, so the result is the fill
    // colour.
    MP_CalcBorderColorARGB32(nw, nh, narrow.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);
    MP_CalcBorderColorARGB32(nw, nh, narrow.data(), nullptr, nullptr, nullptr);
    // A zero-sized null image writes 0, and r held 0x10 before this call.
    MP_CalcBorderColorARGB32(0, 0, nullptr, &r, &g, &b);
    EXPECT_EQ(r, 0);
}

// 4000 x 3000 at 1 megapixel gives the whole sizes 1154 x 865 and a scale near 0.28864, which is
// also stored as the preview scaling factor. An 800 x 600 image is already within the limit: its
// size is kept and the factor becomes 1. A zero size also sets the factor to 1.
TEST_F(ImageStatisticsTest, MegapixelFit)
{
    float fw = 0, fh = 0, scale = 0;
    MP_CalcSizeForMegapixels(4000, 3000, 1.0f, &fw, &fh, &scale);
    EXPECT_EQ(fw, 1154.0f);
    EXPECT_EQ(fh, 865.0f);
    EXPECT_NEAR(scale, 0.28864f, 1e-4);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), scale);

    MP_CalcSizeForMegapixels(800, 600, 1.0f, &fw, &fh, nullptr);
    EXPECT_EQ(fw, 800.0f);
    EXPECT_EQ(fh, 600.0f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);

    MP_CalcSizeForMegapixels(0, 0, 1.0f, &fw, &fh, nullptr);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

} // namespace
