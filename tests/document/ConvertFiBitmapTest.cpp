#include "document/ConvertFiBitmap.h"
#include "engine/core/MP_Settings.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int W = 7;
constexpr int H = 5;

// Fills sample k of pixel (x, y) of a bitmap row by row as FreeImage stores them (bottom-up).
template <typename T>
void fill(FIBITMAP *b, int channels, T (*value)(int x, int y, int k))
{
    for (int y = 0; y < H; ++y) {
        T *row = reinterpret_cast<T *>(FreeImage_GetScanLine(b, H - 1 - y));
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < channels; ++k)
                row[x * channels + k] = value(x, y, k);
    }
}

std::vector<uint16_t> convert(FIBITMAP *b, bool engine)
{
    std::vector<uint16_t> out(size_t(W) * H * 3, 0xABCD);
    ConvertFiBitmapToRGB48(b, out.data(), engine);
    return out;
}

struct SGamma {
    explicit SGamma(float g) : old(MP_UI_GetGamma()) { MP_UI_SetGamma(g); }
    ~SGamma() { MP_UI_SetGamma(old); }
    float old;
};

const uint16_t *px(const std::vector<uint16_t> &v, int x, int y)
{
    return &v[(size_t(y) * W + x) * 3];
}

} // namespace

// Integer bitmaps: 8-bit channels become v x 256 (255 gives 65280), rows come out top-down, grey
// goes into all three channels, alpha is dropped; the pool and the plain path agree.
TEST(ConvertFiBitmap, IntegerTypesTopDown)
{
    for (bool engine : {false, true}) {
        SCOPED_TRACE(engine ? "engine transfer" : "plain");
        {
            SBitmap b(FreeImage_Allocate(W, H, 24));
            fill<uint8_t>(b.p, 3, [](int x, int y, int k) -> uint8_t {
                // FreeImage byte order: blue, green, red.
                return k == 2 ? uint8_t(x == 0 && y == 0 ? 255 : x * 10) : k == 1 ? uint8_t(y * 20) : uint8_t(x + y);
            });
            const auto out = convert(b.p, engine);
            EXPECT_EQ(px(out, 0, 0)[0], 65280);
            EXPECT_EQ(px(out, 3, 2)[0], 30 * 256);
            EXPECT_EQ(px(out, 3, 2)[1], 40 * 256);
            EXPECT_EQ(px(out, 3, 2)[2], 5 * 256);
        }
        {
            SBitmap b(FreeImage_Allocate(W, H, 32));
            fill<uint8_t>(b.p, 4, [](int x, int y, int k) -> uint8_t { return k == 3 ? 7 : uint8_t(x * 30 + y + k); });
            const auto out = convert(b.p, engine);
            EXPECT_EQ(px(out, 4, 1)[0], (4 * 30 + 1 + 2) * 256);
            EXPECT_EQ(px(out, 4, 1)[2], (4 * 30 + 1) * 256);
        }
        {
            // 8-bit grey goes through the 24-bit conversion.
            SBitmap b(FreeImage_Allocate(W, H, 8));
            RGBQUAD *pal = FreeImage_GetPalette(b.p);
            for (int i = 0; i < 256; ++i)
                pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = BYTE(i);
            fill<uint8_t>(b.p, 1, [](int x, int y, int) -> uint8_t { return uint8_t(x * 36 + y); });
            const auto out = convert(b.p, engine);
            EXPECT_EQ(px(out, 6, 4)[0], (6 * 36 + 4) * 256);
            EXPECT_EQ(px(out, 6, 4)[1], (6 * 36 + 4) * 256);
        }
        {
            SBitmap b(FreeImage_AllocateT(FIT_UINT16, W, H));
            fill<uint16_t>(b.p, 1, [](int x, int y, int) -> uint16_t { return uint16_t(x * 9000 + y * 7); });
            const auto out = convert(b.p, engine);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(px(out, 5, 3)[k], 5 * 9000 + 21);
        }
        {
            SBitmap b(FreeImage_AllocateT(FIT_RGB16, W, H));
            fill<uint16_t>(b.p, 3, [](int x, int y, int k) -> uint16_t { return uint16_t(x * 9000 + y * 7 + k); });
            const auto out = convert(b.p, engine);
            EXPECT_EQ(px(out, 2, 4)[0], 18028);
            EXPECT_EQ(px(out, 2, 4)[2], 18030);
        }
        {
            SBitmap b(FreeImage_AllocateT(FIT_RGBA16, W, H));
            fill<uint16_t>(b.p, 4, [](int x, int y, int k) -> uint16_t { return uint16_t(k == 3 ? 1 : x * 9000 + y + k); });
            const auto out = convert(b.p, engine);
            EXPECT_EQ(px(out, 6, 0)[1], 54001);
            EXPECT_EQ(px(out, 6, 0)[2], 54002);
        }
    }
}

// Types without a rule, and a missing bitmap, leave the destination alone.
TEST(ConvertFiBitmap, UnsupportedTypesLeaveDestination)
{
    for (FREE_IMAGE_TYPE t : {FIT_INT32, FIT_UINT32, FIT_DOUBLE, FIT_INT16}) {
        SBitmap b(FreeImage_AllocateT(t, W, H));
        const auto out = convert(b.p, true);
        EXPECT_EQ(out[0], 0xABCD);
        EXPECT_EQ(out.back(), 0xABCD);
    }
    EXPECT_EQ(convert(nullptr, false)[0], 0xABCD);
}

// Float pictures are stretched over their own range; negatives and non-finite samples count 0 and
// are zeroed in the bitmap itself.
TEST(ConvertFiBitmap, FloatStretchAndBadSamples)
{
    SGamma gamma(2.2f);
    SBitmap b(FreeImage_AllocateT(FIT_FLOAT, W, H));
    fill<float>(b.p, 1, [](int x, int y, int) -> float {
        if (x == 0 && y == 0)
            return -5.0f;
        if (x == 1 && y == 0)
            return std::numeric_limits<float>::quiet_NaN();
        if (x == 2 && y == 0)
            return std::numeric_limits<float>::infinity();
        return float(x * H + y) * 10.0f; // 0 .. 340
    });
    const auto out = convert(b.p, false);
    const float *row0 = reinterpret_cast<float *>(FreeImage_GetScanLine(b.p, H - 1));
    EXPECT_EQ(row0[0], 0.0f);
    EXPECT_EQ(row0[1], 0.0f);
    EXPECT_EQ(row0[2], 0.0f);
    EXPECT_EQ(px(out, 0, 0)[0], 0);
    EXPECT_EQ(px(out, 6, 4)[0], 65535); // the maximum
    // ((v - min) / d)^(1 / (gamma + ln(ln d + 1))) with d = 340.
    const float e = 1.0f / (2.2f + float(std::log(std::log(340.0) + 1.0)));
    const float v = float(3 * H + 2) * 10.0f;
    EXPECT_EQ(px(out, 3, 2)[1], uint16_t(std::pow(v / 340.0f, e) * 65535.0f));
}

// Ranges between 1/e and 1 have no real ln(ln d + 1): the picture must still rise with the
// samples instead of coming out inverted or black. A constant picture maps to black.
TEST(ConvertFiBitmap, FloatNarrowAndConstantRanges)
{
    SGamma gamma(2.2f);
    for (float span : {0.37f, 0.4f, 0.42f, 0.9f}) {
        SCOPED_TRACE(span);
        SBitmap b(FreeImage_AllocateT(FIT_RGBF, W, H));
        const float step = span / float(W * H - 1);
        for (int y = 0; y < H; ++y) {
            float *row = reinterpret_cast<float *>(FreeImage_GetScanLine(b.p, H - 1 - y));
            for (int x = 0; x < W; ++x)
                for (int k = 0; k < 3; ++k)
                    row[x * 3 + k] = 1.0f + float(y * W + x) * step;
        }
        const auto out = convert(b.p, true);
        EXPECT_EQ(px(out, 0, 0)[0], 0);
        EXPECT_EQ(px(out, W - 1, H - 1)[0], 65535);
        EXPECT_GT(px(out, 3, 2)[0], px(out, 2, 2)[0]);
        // Without an added term the exponent is 1 / gamma.
        const float t = (float(2 * W + 3) * step) / span;
        EXPECT_NEAR(px(out, 3, 2)[2], std::pow(t, 1.0f / 2.2f) * 65535.0f, 2.0f);
    }
    SBitmap flat(FreeImage_AllocateT(FIT_RGBAF, W, H));
    fill<float>(flat.p, 4, [](int, int, int) -> float { return 0.25f; });
    const auto out = convert(flat.p, false);
    EXPECT_EQ(px(out, 4, 4)[0], 0);
}

// Float RGB without engine transfer: each channel v^(1/gamma).
TEST(ConvertFiBitmap, FloatRGBPlainIsGammaOnly)
{
    SGamma gamma(2.0f);
    SBitmap b(FreeImage_AllocateT(FIT_RGBF, W, H));
    fill<float>(b.p, 3, [](int x, int, int k) -> float { return k == 0 ? 0.25f : k == 1 ? 4.0f : -1.0f + float(x) * 0.0f; });
    const auto out = convert(b.p, false);
    EXPECT_EQ(px(out, 1, 1)[0], uint16_t(0.5f * 65535.0f));
    EXPECT_EQ(px(out, 1, 1)[1], 65535);
    EXPECT_EQ(px(out, 1, 1)[2], 0);
}
