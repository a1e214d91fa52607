/*
 * Checks the overlay routines against fixed expected values: the 256-entry false-colour ramp, the
 * heat map that colours each pixel by its mean brightness, the row recomputation that scales RGB
 * by a luminance-derived weight, and the 16-bit grey plane built from luminance and correction.
 * Record owns every buffer and wires raw pointers to them into one OverlayObject, which each
 * routine receives together with a row range. Output buffers start at 0xABCD, so any pixel a call
 * leaves alone can be seen. The curve table set by MP_CalcCurveTable is shared state, so a test
 * that changes it sets it back to 0.0f before it ends.
 */
#include "engine/core/MP_Tables.h"
#include "engine/image/MP_Overlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The pairs 51/52, 102/103 and 204/205 sit on either side of a point where the channel that moves
// changes, so the ends of every run of the ramp are checked.
TEST(OverlayTest, FalseColourRampEntries)
{
    struct Case {
        int i;
        std::uint16_t r, g, b;
    };
    const Case cases[] = {
        {0, 65535, 0, 65535},   {51, 255, 0, 65535},    {52, 0, 1023, 65535},  {102, 0, 65023, 65535},
        {103, 0, 65535, 64767}, {128, 0, 65535, 32767}, {154, 511, 65535, 0},  {204, 64511, 65535, 0},
        {205, 65535, 65279, 0}, {255, 65535, 1279, 0},
    };
    // Entry i is stored at 3 * i as red, green and blue.
    std::uint16_t ramp[256 * 3];
    MP_BuildFalseColorRamp(ramp);
    for (const Case& c : cases) {
        EXPECT_EQ(ramp[3 * c.i], c.r) << c.i;
        EXPECT_EQ(ramp[3 * c.i + 1], c.g) << c.i;
        EXPECT_EQ(ramp[3 * c.i + 2], c.b) << c.i;
    }
}

struct Record {
    int w, h;
    std::vector<std::uint16_t> image, luminance, outputImage, outputPlane;
    std::vector<std::int16_t> correction;
    // obj holds raw pointers into the vectors above, so the tests only refill those vectors at
    // their original size and never copy a Record.
    OverlayObject obj;
    // Both output buffers start at 0xABCD so that pixels a call did not write can be told apart.
    Record(int width, int height)
        : w(width), h(height), image(static_cast<std::size_t>(w) * h * 3), luminance(static_cast<std::size_t>(w) * h),
          outputImage(static_cast<std::size_t>(w) * h * 3, 0xABCD), outputPlane(static_cast<std::size_t>(w) * h, 0xABCD),
          correction(static_cast<std::size_t>(w) * h)
    {
        // Aggregate initialisation, so the order of these arguments must follow the field order of
        // OverlayObject.
        obj = OverlayObject{w, h, image.data(), luminance.data(), correction.data(), outputImage.data(),
                            outputPlane.data()};
    }
    void setPixel(int i, std::uint16_t r, std::uint16_t g, std::uint16_t b)
    {
        image[3 * i] = r;
        image[3 * i + 1] = g;
        image[3 * i + 2] = b;
    }
};

// The ramp entry is the mean of the three channels shifted right by 8. For example, 700 + 68 + 0 =
// 768, and 768 / 3 = 256, which gives entry 1. A sum of 767 gives 255 and so stays at entry 0.
TEST(OverlayTest, HeatMapPicksTheRampEntryOfTheMeanBrightness)
{
    std::uint16_t ramp[256 * 3];
    MP_BuildFalseColorRamp(ramp);
    struct Case {
        std::uint16_t r, g, b;
        int entry;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {65535, 65535, 65535, 255},
        {767, 0, 0, 0},      // S = 767: 255 >> 8
        {700, 68, 0, 1},     // S = 768: 256 >> 8
        {32768, 32768, 32768, 128},
    };
    // In a 5-wide picture, pixels 5 to 9 make up row 1.
    Record rec(5, 2);
    for (int i = 0; i < 5; ++i)
        rec.setPixel(5 + i, cases[i].r, cases[i].g, cases[i].b);
    // The rows run from 1 up to but not including 2, so only row 1 is drawn.
    MP_CalcFalseColorHeatmap(&rec.obj, 1, 2);
    for (int i = 0; i < 5; ++i) {
        const int e = cases[i].entry;
        EXPECT_EQ(rec.outputImage[3 * (5 + i)], ramp[3 * e]) << i;
        EXPECT_EQ(rec.outputImage[3 * (5 + i) + 1], ramp[3 * e + 1]) << i;
        EXPECT_EQ(rec.outputImage[3 * (5 + i) + 2], ramp[3 * e + 2]) << i;
    }
    // Row 0 lies outside the range; ranges beyond the picture stop at its edge.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(rec.outputImage[i], 0xABCD);
    // This range is clamped to rows 0 and 1. Pixel 0 is black, which gives ramp entry 0, and that
    // entry's red channel is 65535.
    MP_CalcFalseColorHeatmap(&rec.obj, -5, 50);
    EXPECT_EQ(rec.outputImage[0], 65535);
}

TEST(OverlayTest, RowRecomputationKeepsOrLowersEachChannelByOne)
{
    MP_CalcCurveTable(0.0f);  // every entry 0: w is the luminance
    Record rec(4, 1);
    rec.setPixel(0, 65535, 1000, 0);
    rec.setPixel(1, 65535, 1000, 0);
    rec.setPixel(2, 65535, 1000, 0);
    rec.setPixel(3, 12345, 54321, 7);
    // A luminance of 0 or 31 is raised to the floor of 32, and a power-of-two weight leaves the
    // channels exactly as they were.
    rec.luminance = {0, 100, 4096, 31};  // w = 32 (raised), 100, 4096 and 32 (31 raised)
    MP_CalcOverlayRows(&rec.obj, 0, 1);
    const std::vector<std::uint16_t> want = {
        65535, 1000, 0,   // power of two: exact
        65534, 999, 0,    // 2^31 / 100 truncated: one less
        65535, 1000, 0,
        12345, 54321, 7,
    };
    EXPECT_EQ(rec.outputImage, want);

    // The correction plane enters through the curve table, read at value + 32768.
    MP_CalcCurveTable(0.5f);  // entry 32768 + 16384 = 16383
    rec.luminance = {0, 0, 0, 0};
    rec.correction = {16384, 16384, 16384, 16384};
    rec.outputImage.assign(12, 0);
    MP_CalcOverlayRows(&rec.obj, 0, 1);
    EXPECT_EQ(rec.outputImage[0], 65534);  // w = 32766
    // Later tests expect an all-zero curve table again.
    MP_CalcCurveTable(0.0f);

    // No output image: nothing happens.
    rec.obj.outputImage = nullptr;
    // The test passes if this returns without writing anywhere, because there is no buffer left to
    // inspect.
    MP_CalcOverlayRows(&rec.obj, 0, 1);
}

TEST(OverlayTest, Grey16RowsHoldTheClampedSum)
{
    Record rec(4, 2);
    rec.luminance = {100, 60000, 10, 0, 1, 2, 3, 4};
    rec.correction = {50, 10000, -100, 0, 0, 0, 0, 0};
    MP_CalcOverlayGrey16Rows(&rec.obj, 0, 1, false);
    // Only row 0 is written, and each result is clamped to 0..65535: 60000 with 10000 saturates,
    // and 10 with -100 drops to 0. Row 1 keeps its 0xABCD fill.
    EXPECT_EQ(rec.outputPlane, (std::vector<std::uint16_t>{200, 65535, 0, 0, 0xABCD, 0xABCD, 0xABCD, 0xABCD}));
    // Inverted, each value becomes 65535 minus the plain result: 65535 - 200 = 65335, and a result
    // of 0 becomes 65535.
    MP_CalcOverlayGrey16Rows(&rec.obj, 0, 1, true);
    EXPECT_EQ(rec.outputPlane[0], 65335);
    EXPECT_EQ(rec.outputPlane[2], 65535);

    // With no output image the grey routine also leaves outputPlane alone.
    rec.obj.outputImage = nullptr;
    rec.outputPlane.assign(8, 7);
    MP_CalcOverlayGrey16Rows(&rec.obj, 0, 2, false);
    EXPECT_EQ(rec.outputPlane, std::vector<std::uint16_t>(8, 7));
}

} // namespace
