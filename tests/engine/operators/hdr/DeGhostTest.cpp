// Deghosting: bitmaps of an exposure and the reference compared block by block, strokes in the
// preview and full ghost maps where they differ.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/hdr/MP_DeGhost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A deterministic hash of position and seed gives values from 2000 to 61999, so no sample is near
// black or white and the same arguments always give the same value.
std::uint16_t Noise(int x, int y, unsigned seed)
{
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return std::uint16_t(2000 + h % 60000);
}

// A noisy scene with a square of other noise at (sx, 100), 64 x 64.
std::vector<std::uint16_t> Scene(int w, int h, int sx, int squareSeed = 2, int side = 64)
{
    // All three channels get one value, so the scene is grey.
    std::vector<std::uint16_t> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inSquare = x >= sx && x < sx + side && y >= 100 && y < 100 + side;
            // The square's noise is indexed from sx, so its texture moves with it: Scene(w, h,
            // 100) and Scene(w, h, 140) show the same square 40 pixels apart over the same
            // background.
            const std::uint16_t v = inSquare ? Noise(x - sx, y, unsigned(squareSeed)) : Noise(x, y, 1);
            for (int c = 0; c < 3; ++c)
                p[(std::size_t(y) * w + x) * 3 + c] = v;
        }
    return p;
}

class DeGhostTest : public ::testing::Test {
protected:
    // Each test starts from these settings; the preview scale is set here rather than in TearDown,
    // so a test may change it freely.
    void SetUp() override
    {
        MP_FillClampShortTable();
        MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
        MP_UI_SetDeGhostMTBVariant(0);
        MP_UI_SetDeGhostLocalMethod(0);
        MP_UI_SetPanoramaImage(0);
        MP_UI_SetPreviewScalingFactor(0.5f);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaImage(0);
        MP_UI_SetDeGhostLocalMethod(0);
        MP_UI_SetDeGhostMTBVariant(0);
    }
    // Reference bitmap of `master`, then the weights of `exposure`.
    int Run(const std::vector<std::uint16_t>& master, const std::vector<std::uint16_t>& exposure, int w, int h,
            float strength)
    {
        // The reference holds one byte per pixel and the preview one value per pixel; the full map
        // is 2w x 2h, matching the sizes passed to MP_CalcDeGhostWeights, so a preview point (x,
        // y) corresponds to (2x, 2y) in it.
        reference.assign(std::size_t(w) * h, 0);
        MP_CalcDeGhostReferenceMTB(master.data(), reference.data(), w, h, nullptr, nullptr);
        preview.assign(std::size_t(w) * h, 0);
        full.assign(std::size_t(w) * h * 4, 0);
        return MP_CalcDeGhostWeights(w, h, 2 * w, 2 * h, exposure.data(), reference.data(), preview.data(),
                                     full.data(), strength);
    }
    std::vector<std::uint8_t> reference;
    std::vector<std::int16_t> preview, full;
};

} // namespace

TEST_F(DeGhostTest, MovedSquareIsPaintedInBothMaps)
{
    const int w = 400, h = 300;
    // The square spans x 100..163 in the master and 140..203 in the exposure, so pixel (120, 120)
    // differs and must be painted.
    ASSERT_EQ(Run(Scene(w, h, 100), Scene(w, h, 140), w, h, 1.0f), 1);
    EXPECT_LT(preview[120 * w + 120], -20000); // centre of the 16 x 16 block at (112, 112)
    EXPECT_LT(full[240 * (2 * w) + 240], -20000);
    // Pixels far from the square, near the corners, must stay 0 in both maps.
    EXPECT_EQ(preview[290 * w + 390], 0);
    EXPECT_EQ(preview[10 * w + 10], 0);
    EXPECT_EQ(full[580 * (2 * w) + 780], 0);
}

TEST_F(DeGhostTest, NothingIsPaintedWhenThereIsNothingToSee)
{
    const int w = 400, h = 300;
    const auto scene = Scene(w, h, 100);
    // Identical pictures return 0 and paint nothing.
    EXPECT_EQ(Run(scene, scene, w, h, 1.0f), 0);
    EXPECT_EQ(preview, std::vector<std::int16_t>(preview.size(), 0));
    // Strength 0 still finds the ghost, but its strokes weigh nothing.
    EXPECT_EQ(Run(scene, Scene(w, h, 140), w, h, 0.0f), 1);
    EXPECT_EQ(preview, std::vector<std::int16_t>(preview.size(), 0));
    EXPECT_EQ(full, std::vector<std::int16_t>(full.size(), 0));
    // An almost black exposure is skipped whatever the reference.
    std::vector<std::uint16_t> dark = Scene(w, h, 140);
    // Dividing by 100 brings every sample to at most 619.
    for (auto& v : dark)
        v = std::uint16_t(v / 100);
    EXPECT_EQ(Run(scene, dark, w, h, 1.0f), 0);
    EXPECT_EQ(preview, std::vector<std::int16_t>(preview.size(), 0));
    // Without working memory: -1, maps untouched.
    reference.assign(std::size_t(w) * h, 0);
    MP_FailAllocationAt(1);
    // This call passes no full map, with full sizes equal to the preview.
    EXPECT_EQ(MP_CalcDeGhostWeights(w, h, w, h, dark.data(), reference.data(), preview.data(), nullptr, 1.0f), -1);
    MP_FailAllocationAt(0);
}

TEST_F(DeGhostTest, FullMapWithoutPreviewScaleUsesTheSizes)
{
    const int w = 400, h = 300;
    // Zero, NaN and a negative factor must all still place the full-map stroke at twice the
    // preview position, (240, 240) for (120, 120).
    for (const float p : {0.0f, NAN, -1.0f}) {
        MP_UI_SetPreviewScalingFactor(p);
        ASSERT_EQ(Run(Scene(w, h, 100), Scene(w, h, 140), w, h, 1.0f), 1);
        EXPECT_LT(full[240 * (2 * w) + 240], -20000) << p;
        EXPECT_EQ(full[580 * (2 * w) + 780], 0) << p;
    }
}

TEST_F(DeGhostTest, BuildersAndLevels)
{
    const int w = 64, h = 48;
    // A square at x = 1000 lies outside the 64-wide picture, so the scene is plain noise.
    const auto scene = Scene(w, h, 1000);
    // The bitmap is prefilled with 9, so any pixel the builder skips would show up, and would
    // index past counts.
    std::vector<std::uint8_t> bitmap(std::size_t(w) * h, 9);
    float l45 = -1, l55 = -1;
    MP_CalcDeGhostReferenceMTB(scene.data(), bitmap.data(), w, h, &l45, &l55);
    // Uniform noise over 2000..62000: the levels near 45 and 55 % of that span.
    EXPECT_NEAR(l45, (2000 + 0.45f * 60000) / 65536.0f, 0.03f);
    EXPECT_NEAR(l55, (2000 + 0.55f * 60000) / 65536.0f, 0.03f);
    int counts[3] = {};
    for (const std::uint8_t c : bitmap)
        ++counts[c];
    // About 45 % fall below each level and 45 % above, which leaves about 10 % at value 2, between
    // the levels.
    EXPECT_NEAR(counts[0], 0.45 * w * h, 0.03 * w * h);
    EXPECT_NEAR(counts[1], 0.45 * w * h, 0.03 * w * h);
    for (int method = 0; method < 4; ++method) {
        SCOPED_TRACE(method);
        MP_UI_SetDeGhostLocalMethod(method);
        std::vector<std::uint8_t> local(bitmap.size(), 9), fallback(bitmap.size(), 9);
        MP_CalcDeGhostReferenceMTBLocal(scene.data(), local.data(), w, h, &l45, &l55);
        // For every local method the returned levels are exactly 0.45 and 0.55, not measured from
        // the picture.
        EXPECT_EQ(l45, 0.45f);
        EXPECT_EQ(l55, 0.55f);
        // Each local bitmap value must be 0, 1 or 2.
        for (const std::uint8_t c : local)
            ASSERT_LE(c, 2);
        // Without the measure plane the bitmap is the same.
        MP_FailAllocationAt(1);
        MP_CalcDeGhostReferenceMTBLocal(scene.data(), fallback.data(), w, h, nullptr, nullptr);
        MP_FailAllocationAt(0);
        EXPECT_EQ(fallback, local);
    }
    // Method 0 leaves the very dark pixels undecided.
    MP_UI_SetDeGhostLocalMethod(0);
    std::vector<std::uint16_t> darkCorner = scene;
    // The first ten pixels of row 0 get values from 0 to 1160; pixel 0 becomes (0, 40, 80).
    for (int i = 0; i < 3 * 10; ++i)
        darkCorner[std::size_t(i)] = std::uint16_t(i * 40);
    MP_CalcDeGhostReferenceMTBLocal(darkCorner.data(), bitmap.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(bitmap[0], 2);
}

TEST_F(DeGhostTest, BlocksAreCutShortAtTheEdges)
{
    // 20 x 20: at size 16 the bottom-right block is 4 x 4 and is judged on its own 16 pixels.
    const int w = 20, h = 20;
    std::vector<std::uint16_t> master(w * h * 3), exposure;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                master[(std::size_t(y) * w + x) * 3 + c] = Noise(x, y, 5);
    exposure = master;
    for (int y = 16; y < 20; ++y)
        for (int x = 16; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                exposure[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(65535 - master[(std::size_t(y) * w + x) * 3]);
    std::vector<std::uint8_t> own(w * h);
    // The exposure's own bitmap, made by the same builder, is needed to count disagreements.
    MP_CalcDeGhostReferenceMTB(exposure.data(), own.data(), w, h, nullptr, nullptr);
    ASSERT_EQ(Run(master, exposure, w, h, 1.0f), 1);
    int d = 0;
    for (int y = 16; y < 20; ++y)
        for (int x = 16; x < 20; ++x) {
            const std::uint8_t a = own[y * w + x], r = reference[y * w + x];
            // A pixel counts only when both bitmaps have decided it (not 2) and they differ, so d
            // is between 0 and 16.
            d += a != 2 && r != 2 && a != r;
        }
    // One stroke at (24, 24), radius 66, strength -(d / 16)^(1/4).
    const float s = -std::sqrt(std::sqrt(float(d) / 16.0f));
    // With this factor each preview value is (66^2 - distance^2) * k, which comes to s * 32767 at
    // the centre.
    const float k = s * 32767.0f / (66.0f * 66.0f);
    // (0, 0) lies 24 + 24 away in x and y: 4356 - 1152 = 3204, times k.
    EXPECT_EQ(preview[0], int(float(66 * 66 - 24 * 24 - 24 * 24) * k));
    // (19, 19) lies 5 + 5 away: 4356 - 50 = 4306, times k.
    EXPECT_EQ(preview[19 * w + 19], int(float(66 * 66 - 25 - 25) * k));
}

TEST_F(DeGhostTest, MethodThreeFindsSinglePixels)
{
    const int w = 20, h = 20;
    std::vector<std::uint16_t> master(w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                master[(std::size_t(y) * w + x) * 3 + c] = Noise(x, y, 9);
    for (int c = 0; c < 3; ++c)
        master[(std::size_t(10) * w + 10) * 3 + c] = 2500;
    std::vector<std::uint16_t> exposure = master;
    for (int c = 0; c < 3; ++c)
        exposure[(std::size_t(10) * w + 10) * 3 + c] = 62000;
    // One pixel going from 2500 to 62000 is not enough for the default method, which returns 0.
    EXPECT_EQ(Run(master, exposure, w, h, 1.0f), 0);
    MP_UI_SetDeGhostLocalMethod(3);
    EXPECT_EQ(Run(master, exposure, w, h, 1.0f), 1);
    // The 2 x 2 block at (10, 10), radius 12.5 around (11, 11).
    EXPECT_LT(preview[11 * w + 11], -20000);
    // (0, 0) lies farther than 12.5 from (11, 11), so it stays 0.
    EXPECT_EQ(preview[0], 0);
}

TEST_F(DeGhostTest, PanoramaStrokesContinueAcrossTheEdge)
{
    const int w = 400, h = 300;
    for (const int panorama : {0, 1}) {
        MP_UI_SetPanoramaImage(panorama);
        // The square starts at the left edge and moves 40 pixels right.
        ASSERT_EQ(Run(Scene(w, h, 0), Scene(w, h, 40), w, h, 1.0f), 1);
        // Only with the panorama setting must the stroke wrap to column 399, the last column;
        // without it that column stays 0.
        if (panorama)
            EXPECT_LT(preview[120 * w + 399], -1000);
        else
            EXPECT_EQ(preview[120 * w + 399], 0);
    }
}
