/*
 * Tests the routines that move pixels between FreeImage bitmaps and the engine's interleaved
 * 16-bit RGB buffers, and the noise estimate and 64-bit accumulation that work on those buffers.
 * FreeImage scanline 0 is the bottom row while engine row 0 is the top, so every copy check
 * expects rows mirrored. Most checks run once per worker count in kWorkerCounts and expect the
 * same result each time, so splitting work into bands must not change any value. SetUp saves the
 * worker count and gamma and TearDown restores them, so a test that changes either through
 * setWorkers or MP_UI_SetGamma does not affect later tests.
 */
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_FreeImageTransfer.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

// Lets Bitmap release its FIBITMAP through FreeImage_Unload when it leaves scope, including when
// an ASSERT ends a test early.
struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// One worker, an uneven split, and more workers than the 3 or 9 rows of the small test images.
constexpr int kWorkerCounts[] = {1, 3, 16};

class FreeImageTransferTest : public ::testing::Test {
protected:
    // Stores the values a test may overwrite so that TearDown can put them back.
    void SetUp() override
    {
        savedWorkers_ = MP_UI_GetThreadCount();
        savedGamma_ = MP_UI_GetGamma();
    }
    void TearDown() override
    {
        // Passes 0 for the two other arguments, the same as setWorkers does.
        MP_SettingsSetWorkersAndScreen(savedWorkers_, 0, 0);
        MP_UI_SetGamma(savedGamma_);
    }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

    // An FIT_RGBF pixel is three floats, so pixel x starts 3 * x floats into the scanline; scan
    // counts from the bottom row.
    static float* floatPixel(FIBITMAP* b, int x, int scan) { return reinterpret_cast<float*>(FreeImage_GetScanLine(b, scan)) + 3 * x; }
    // Takes the rows in bottom-up order, so the first w * 3 floats become scanline 0. Each row is
    // w * 12 bytes (three 4-byte floats per pixel) and is copied to the address
    // FreeImage_GetScanLine gives for that row.
    static Bitmap floatBitmap(int w, int h, const std::vector<float>& rgbBottomUp)
    {
        Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
        for (int i = 0; i < h; ++i)
            std::memcpy(FreeImage_GetScanLine(b.get(), i), rgbBottomUp.data() + static_cast<std::size_t>(i) * w * 3, w * 12);
        return b;
    }

private:
    int savedWorkers_ = 1;
    float savedGamma_ = 2.2f;
};

// An 8-bit sample v becomes v << 8, FreeImage's blue-green-red bytes come out in R, G, B order,
// and with 32 bpp the fourth byte (77) is skipped.
TEST_F(FreeImageTransferTest, EightBitPixelsBecomeHighBytesWithRowsMirrored)
{
    for (int bpp : {24, 32}) {
        const int w = 5, h = 3;
        Bitmap b(FreeImage_Allocate(w, h, bpp));
        ASSERT_TRUE(b);
        // Bytes per pixel: 3 at 24 bpp, 4 at 32 bpp.
        const int step = bpp / 8;
        for (int i = 0; i < h; ++i) {
            BYTE* s = FreeImage_GetScanLine(b.get(), i);
            for (int x = 0; x < w; ++x) {
                // Blue follows the scanline and green follows the column, so the output shows both
                // the row mapping and the column mapping.
                s[x * step + 0] = static_cast<BYTE>(10 + i);  // blue
                s[x * step + 1] = static_cast<BYTE>(20 + x);  // green
                s[x * step + 2] = 255;                        // red
                if (step == 4)
                    s[x * step + 3] = 77;
            }
        }
        for (int n : kWorkerCounts) {
            setWorkers(n);
            // One extra element holding 0xABCD is checked at the end, which proves nothing is
            // written past w * h * 3 samples.
            std::vector<std::uint16_t> dst(w * h * 3 + 1, 0xABCD);
            MP_MT_CopyFIBitmap8ToRGB16(w, h, b.get(), static_cast<int>(FreeImage_GetPitch(b.get())), dst.data());
            // Engine row 2 is scanline 0: (10, 20, 255) becomes (65280, 5120, 2560).
            const std::uint16_t* last = dst.data() + 2 * w * 3;
            EXPECT_EQ(last[0], 65280);
            EXPECT_EQ(last[1], 5120);
            EXPECT_EQ(last[2], 2560);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint16_t* p = dst.data() + (y * w + x) * 3;
                    // Green is (20 + x) << 8 on every row, and blue comes from scanline h - 1 - y.
                    ASSERT_EQ(p[1], (20 + x) << 8) << bpp;
                    ASSERT_EQ(p[2], (10 + (h - 1 - y)) << 8) << bpp;
                }
            EXPECT_EQ(dst.back(), 0xABCD);
        }
    }
}

// 16-bit samples must arrive unchanged and in their stored order; the fixed seed 4 makes the
// random values the same on every run.
TEST_F(FreeImageTransferTest, SixteenBitRowsAreCopiedExactlyBottomUp)
{
    const int w = 7, h = 9;
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, w, h));
    std::mt19937 rng(4);
    for (int i = 0; i < h; ++i) {
        auto* s = reinterpret_cast<std::uint16_t*>(FreeImage_GetScanLine(b.get(), i));
        for (int k = 0; k < w * 3; ++k)
            s[k] = static_cast<std::uint16_t>(rng());
    }
    for (int n : kWorkerCounts) {
        setWorkers(n);
        std::vector<std::uint16_t> dst(w * h * 3, 0);
        MP_MT_CopyFIBitmapRGB16(w, h, b.get(), static_cast<int>(FreeImage_GetPitch(b.get())), dst.data());
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(std::memcmp(dst.data() + y * w * 3, FreeImage_GetScanLine(b.get(), h - 1 - y), w * 6), 0) << "row " << y;
    }
}

// Every call below has an input the routine must refuse, and each refusal must leave dst
// unchanged. dst holds 8 x 8 pixels, so even the oversized request has room and any write would
// show up as a change.
TEST_F(FreeImageTransferTest, MismatchedBitmapsAreLeftAlone)
{
    Bitmap grey(FreeImage_Allocate(4, 4, 8));
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 4, 4));
    Bitmap f(FreeImage_AllocateT(FIT_RGBF, 4, 4));
    std::vector<std::uint16_t> dst(8 * 8 * 3, 0x1234);
    const std::vector<std::uint16_t> untouched = dst;
    MP_MT_CopyFIBitmap8ToRGB16(4, 4, grey.get(), 0, dst.data());           // a palette bitmap
    MP_MT_CopyFIBitmap8ToRGB16(4, 4, rgb16.get(), 0, dst.data());          // wrong type
    MP_MT_CopyFIBitmapRGB16(8, 8, rgb16.get(), 48, dst.data());            // larger than the bitmap
    MP_MT_CopyFIBitmapRGB16(4, 4, rgb16.get(), 1 << 20, dst.data());       // pitch beyond the bitmap
    MP_MT_ConvertFIBitmapFloatToRGB16(4, 4, rgb16.get(), 48, dst.data());  // wrong type
    MP_MT_CopyFIBitmapRGB16(4, 4, nullptr, 24, dst.data());
    EXPECT_EQ(dst, untouched);
    const std::vector<std::uint16_t> src(16 * 3, 100);
    // Asks for 5 x 4 pixels from a 4 x 4 bitmap; the first float sample must keep its zero.
    MP_MT_ConvertRGB16ToFIBitmapFloat(5, 4, f.get(), src.data());
    EXPECT_EQ(floatPixel(f.get(), 0, 0)[0], 0.0f);
}

// Floats are scaled by their range and passed through a power curve. With range 1 the exponent is
// 1 / 2.2, so 0.25 gives powf(0.25, 0.4545) * 65535 = 34898.8, which is truncated to 34898. The
// cases with negative, infinite or NaN samples expect the same numbers as the clean 0..1 case, so
// those samples become 0 before the range is found. A constant image maps to 0.
TEST_F(FreeImageTransferTest, FloatBitmapsAreStretchedToTheirRange)
{
    MP_UI_SetGamma(2.2f);
    struct Case {
        const char* name;
        std::vector<float> samples;  // one row of pixels
        std::vector<std::uint16_t> expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"constant", {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}, {0, 0, 0, 0, 0, 0}},
        {"min 0 max 1", {0.0f, 0.25f, 1.0f, 0.25f, 0.0f, 0.0f}, {0, 34898, 65535, 34898, 0, 0}},
        {"negative is 0", {-5.0f, 0.25f, 1.0f, 0.0f, -0.1f, 0.0f}, {0, 34898, 65535, 0, 0, 0}},
        {"+inf and NaN are 0", {inf, 0.25f, 1.0f, nan, -inf, 0.0f}, {0, 34898, 65535, 0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int n : kWorkerCounts) {
            setWorkers(n);
            Bitmap b = floatBitmap(2, 1, c.samples);
            // Filled with 1, so the all-zero result of the constant case proves the routine wrote
            // the output.
            std::vector<std::uint16_t> dst(6, 1);
            MP_MT_ConvertFIBitmapFloatToRGB16(2, 1, b.get(), static_cast<int>(FreeImage_GetPitch(b.get())), dst.data());
            EXPECT_EQ(dst, c.expected) << c.name;
            // The conversion also writes the cleared samples back into the source bitmap.
            for (int k = 0; k < 6; ++k)  // the bad samples are cleared in the bitmap as well
                ASSERT_TRUE(floatPixel(b.get(), 0, 0)[k] >= 0.0f && std::isfinite(floatPixel(b.get(), 0, 0)[k])) << c.name;
        }
}

TEST_F(FreeImageTransferTest, WideFloatRangesAreCompressed)
{
    MP_UI_SetGamma(2.2f);
    // Range 100: add = ln(ln(100) + 1) = 1.7237, e = 1 / 3.9237.
    const int w = 2, h = 2;
    // Rows are listed bottom-up, so these first six values are scanline 0, which is engine row 1.
    const std::vector<float> s = {0.0f, 100.0f, 50.0f, 25.0f, 1.0f, 0.5f, 10.0f, 75.0f, 99.0f, 0.0f, 0.0f, 0.0f};
    Bitmap b = floatBitmap(w, h, s);
    std::vector<std::uint16_t> dst(w * h * 3);
    MP_MT_ConvertFIBitmapFloatToRGB16(w, h, b.get(), static_cast<int>(FreeImage_GetPitch(b.get())), dst.data());
    // Repeats the float and double rounding steps of the expected formula so the truncated output
    // can be compared exactly with EXPECT_EQ.
    const float add = static_cast<float>(std::log(static_cast<double>(static_cast<float>(std::log(100.0)) + 1.0f)));
    EXPECT_NEAR(add, 1.7237f, 1e-4f);
    const float e = 1.0f / (2.2f + add);
    EXPECT_NEAR(e, 0.2549f, 1e-4f);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < w * 3; ++k) {
            const float v = s[(h - 1 - y) * w * 3 + k];
            // 100 maps to 65535 and 0 maps to 0; the cast truncates, as the routine is expected
            // to.
            EXPECT_EQ(dst[y * w * 3 + k], static_cast<std::uint16_t>(powf(v / 100.0f, e) * 65535.0f)) << v;
        }
}

// Going back to float, a 16-bit value v becomes powf(v / 65535, gamma) and a float value v becomes
// powf(v, gamma). So 0 stays 0 and 65535 becomes 1 for every gamma, and the rows are mirrored
// again.
TEST_F(FreeImageTransferTest, SixteenBitAndFloatRGBToFloatBitmapApplyGamma)
{
    for (float gamma : {0.5f, 1.0f, 2.2f}) {
        MP_UI_SetGamma(gamma);
        const int w = 3, h = 2;
        // The first nine values are engine row 0, which lands in scanline 1.
        const std::vector<std::uint16_t> src = {0, 65535, 32768, 1, 2, 3, 4, 5, 6, 65535, 0, 100, 7, 8, 9, 10, 11, 12};
        Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
        MP_MT_ConvertRGB16ToFIBitmapFloat(w, h, b.get(), src.data());
        // Scanline 0 is the last engine row.
        EXPECT_EQ(floatPixel(b.get(), 0, 1)[0], 0.0f);
        EXPECT_EQ(floatPixel(b.get(), 0, 1)[1], 1.0f);
        EXPECT_EQ(floatPixel(b.get(), 0, 0)[0], 1.0f);
        EXPECT_EQ(floatPixel(b.get(), 0, 0)[1], 0.0f);
        // Uses the same MP_INV65535 factor as the routine so the result can be compared exactly.
        EXPECT_EQ(floatPixel(b.get(), 0, 1)[2], powf(32768.0f * MP_INV65535, gamma));

        const std::vector<float> fsrc = {0.25f, 4.0f, -1.0f, 0.0f, 1.0f, 2.0f, 9.0f, 0.5f, 0.1f, 1.5f, 2.5f, 3.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
        Bitmap fb(FreeImage_AllocateT(FIT_RGBF, w, h));
        MP_MT_ConvertFloatRGBToFIBitmap(w, h, fb.get(), fsrc.data());
        EXPECT_EQ(floatPixel(fb.get(), 0, 1)[0], powf(0.25f, gamma));
        EXPECT_EQ(floatPixel(fb.get(), 0, 1)[1], powf(4.0f, gamma));
        // At gamma 1 powf(-1) would be -1, so the expected 0 shows that negative samples are
        // clamped for every gamma, not only where powf would give NaN.
        EXPECT_EQ(floatPixel(fb.get(), 0, 1)[2], 0.0f);  // no NaN from a negative sample
        EXPECT_EQ(floatPixel(fb.get(), 2, 0)[2], powf(0.6f, gamma));
    }
}

// A flat image and a linear ramp give 0, so the noise mask cancels constant and linear content. A
// checkerboard gives a value that can be worked out by hand. Step 0 behaves like step 1.
TEST_F(FreeImageTransferTest, NoiseEstimate)
{
    const int w = 16, h = 12;
    // Builds an interleaved RGB16 image where each sample is f(x, y, c).
    auto image = [&](auto f) {
        std::vector<std::uint16_t> v(w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    v[(y * w + x) * 3 + c] = static_cast<std::uint16_t>(f(x, y, c));
        return v;
    };
    const auto flat = image([](int, int, int) { return 31000; });
    const auto ramp = image([](int x, int y, int c) { return 1000 * x + 700 * y + 50 * c; });
    const auto checker = image([](int x, int y, int) { return (x + y) % 2 ? 0 : 65535; });
    for (int n : kWorkerCounts) {
        setWorkers(n);
        EXPECT_EQ(MP_EstimateDeNoise(w, h, flat.data(), 2), 0.0f);
        EXPECT_EQ(MP_EstimateDeNoise(w, h, ramp.data(), 1), 0.0f);
        // Every response of the checkerboard is 8 x 196605, at (w - 2) x (h - 2) places for step 1.
        const double sum = 8.0 * 196605.0 * (w - 2) * (h - 2);
        // 196605 is 3 * 65535, so sum * 0.33333 / 65535 = 8 * 140 * 0.99999 = 1119.99. Dividing by
        // (12 * 8 * 6) = 576 gives 1.9444, and multiplying by sqrt(1.5707964) = 1.2533 gives
        // 2.437. The estimate is 10 times that, about 24.37.
        const double sigma = std::sqrt(1.5707964) * (sum * 0.33333 / 65535.0) / ((w - 4) * (h - 4) * 6.0);
        EXPECT_NEAR(MP_EstimateDeNoise(w, h, checker.data(), 1), 10.0 * sigma, 1e-3 * sigma);
        EXPECT_NEAR(MP_EstimateDeNoise(w, h, checker.data(), 0), 10.0 * sigma, 1e-3 * sigma);  // step 0 is 1
    }
    // Too small for the mask: 0, nothing read outside.
    for (int size : {1, 2, 3, 7}) {
        const std::vector<std::uint16_t> tiny(size * size * 3, 500);
        const float v = MP_EstimateDeNoise(size, size, tiny.data(), 2);
        EXPECT_EQ(v, 0.0f) << size;
    }
}

// Each call adds every source sample into its own 64-bit slot. src[k] = 65535 - 97k stays positive
// because k is at most 89.
TEST_F(FreeImageTransferTest, AccumulationAddsEverySampleWithoutWrapping)
{
    const int w = 6, h = 5;
    std::vector<std::uint16_t> src(w * h * 3);
    for (std::size_t k = 0; k < src.size(); ++k)
        src[k] = static_cast<std::uint16_t>(65535 - k * 97);
    for (int n : kWorkerCounts) {
        setWorkers(n);
        std::vector<std::int64_t> acc(src.size() + 1, 0);
        // Starting the first slot at 2^40 shows the sum is kept in 64 bits rather than cut down to
        // 32.
        acc[0] = std::int64_t(1) << 40;  // far past what 32 bits hold
        EXPECT_EQ(MP_MT_AccumulateRGB16(w, h, acc.data(), src.data()), 0);
        EXPECT_EQ(MP_MT_AccumulateRGB16(w, h, acc.data(), src.data()), 0);
        EXPECT_EQ(acc[0], (std::int64_t(1) << 40) + 2 * 65535);
        for (std::size_t k = 1; k < src.size(); ++k)
            ASSERT_EQ(acc[k], 2 * static_cast<std::int64_t>(src[k])) << k;
        // The slot after the last sample must stay 0.
        EXPECT_EQ(acc.back(), 0);
    }
    // A null accumulator returns MP_ZEROPOINTER rather than 0.
    EXPECT_EQ(MP_MT_AccumulateRGB16(w, h, nullptr, src.data()), MP_ZEROPOINTER);
}

TEST_F(FreeImageTransferTest, FilesWithSpacesAndUmlautsRoundTrip)
{
    // FreeImage's wide-character calls do nothing on Linux: paths go through the char* calls as UTF-8.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int w = 4, h = 3;
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, w, h));
    for (int i = 0; i < h; ++i) {
        auto* s = reinterpret_cast<std::uint16_t*>(FreeImage_GetScanLine(b.get(), i));
        for (int k = 0; k < w * 3; ++k)
            s[k] = static_cast<std::uint16_t>(1000 * i + 37 * k);
    }
    const QString path = QDir(dir.path()).filePath(QString::fromUtf8("Bild mit Ümläuten ß.png"));
    // QFile::encodeName turns the path into the local 8-bit encoding that FreeImage's char* calls
    // take.
    const QByteArray name = QFile::encodeName(path);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, b.get(), name.constData(), 0));
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(FreeImage_GetFileType(name.constData(), 0), FIF_PNG);
    Bitmap loaded(FreeImage_Load(FIF_PNG, name.constData(), 0));
    ASSERT_TRUE(loaded);
    std::vector<std::uint16_t> dst(w * h * 3);
    MP_MT_CopyFIBitmapRGB16(w, h, loaded.get(), static_cast<int>(FreeImage_GetPitch(loaded.get())), dst.data());
    // Engine row 0 is scanline 2 with k = 0, giving 1000 * 2 = 2000; engine row 2 is scanline 0
    // with k = 5, giving 37 * 5 = 185. The PNG save and load kept the 16-bit samples.
    EXPECT_EQ(dst[0], 2000);  // top engine row is the last scanline
    EXPECT_EQ(dst[(h - 1) * w * 3 + 5], 37 * 5);
}

} // namespace
