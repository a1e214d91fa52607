// Detail and micro alignment: derived values, the grid search on a locally displaced scene and
// the frame's result codes.
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_AlignDetail.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "tests/engine/operators/hdr/AlignTestScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace AlignTest;

namespace {

// Every test here except the 60 x 40 cases works on a 320 x 240 picture.
constexpr int W = 320, H = 240;

// The master's bitmap: MP_CalcMTB, then MP_ReduceMTB with 2, using a scratch buffer of the same
// size. The result is passed as the last argument of AlignDetail and AlignMikro.
std::vector<std::uint8_t> Reference(const Image& master)
{
    std::vector<std::uint8_t> ref(std::size_t(W) * H), scratch(ref.size());
    MP_CalcMTB(-1, master.data(), ref.data(), W, H, nullptr, nullptr, nullptr);
    MP_ReduceMTB(-1, 2, W, H, ref.data(), scratch.data());
    return ref;
}

// The scene moved by a smooth field of up to 2 pixels.
Image Displaced()
{
    // The lambda maps each result pixel to the scene position it shows. For example, at x = 78.5
    // and y = 0, sin(1.57) is about 1, so sx is about x + 2.
    return Scene(W, H, 1.0f, [](float x, float y, float* sx, float* sy) {
        *sx = x + 2.0f * std::sin(x * 0.02f) * std::cos(y * 0.015f);
        *sy = y + 2.0f * std::cos(x * 0.017f + 0.5f);
    });
}

// Root mean square over every sample of all three channels. It walks a's length, so b must be at
// least as long.
double Rms(const Image& a, const Image& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    return std::sqrt(sum / double(a.size()));
}

class DetailAlignment : public ::testing::Test {
protected:
    // These global settings are set again before each test, so no test depends on what an earlier
    // one left behind.
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_CalcZoomTable(1);
    }
};

} // namespace

TEST(DetailGeometry, DerivedValues)
{
    // Worked number: the expected need of 16 is int(18 * 0.9) = int(16.2).
    const MP_Align::SDetailGeometry m = MP_Align::DetailGeometry(1600, 1200, 0.0f, 0.0f, 10, 0.9f);
    EXPECT_EQ(m.n, 101);
    EXPECT_EQ(m.r0, 4);
    EXPECT_EQ(m.rx, 3);
    EXPECT_EQ(m.ry, 2);
    EXPECT_EQ(m.patch, 10);
    EXPECT_EQ(m.samples, 18);
    EXPECT_EQ(m.need, 16);
    // The fraction is clamped to 0.8 .. 0.99999988.
    EXPECT_EQ(MP_Align::DetailGeometry(1600, 1200, 0.0f, 0.0f, 10, 0.5f).need, int(18 * 0.8f));
    EXPECT_EQ(MP_Align::DetailGeometry(1600, 1200, 1.0f, 0.0f, 10, 0.95f).need,
              int(float(MP_Align::DetailGeometry(1600, 1200, 1.0f, 0.0f, 10, 0.95f).samples) * 0.95f));
    // With patch 64 the grid has 21 points and r0 grows by 14.
    const MP_Align::SDetailGeometry big = MP_Align::DetailGeometry(1600, 1200, 1.0f, 1.0f, 64, 0.9f);
    EXPECT_EQ(big.n, 21);
    EXPECT_EQ(big.patch, 64);
    EXPECT_EQ(big.r0, 4 + 14);
    // Small pictures get the 2-point grid; its last column lies at x = width.
    EXPECT_EQ(MP_Align::DetailGeometry(60, 40, 0.5f, 1.0f, 64, 0.9f).n, 2);
    // The 60 x 40 case gives a grid whose x reaches the full width, 60, while y stops at the last
    // row, 39.
    const auto grid = MP_Align::DetailGrid(60, 40, 2);
    EXPECT_EQ(grid[1].x, 60.0f);
    EXPECT_EQ(grid[3].y, 39.0f);
}

TEST_F(DetailAlignment, LocalDisplacementIsReduced)
{
    const Image master = Scene(W, H, 1.0f, nullptr);
    const auto ref = Reference(master);
    for (const bool mikro : {false, true})
        for (const int interpolation : {1, 0}) {
            // The trace number encodes both loop values: 11 means micro alignment with
            // interpolation 1, and 0 means detail alignment without interpolation.
            SCOPED_TRACE(mikro * 10 + interpolation);
            // Fresh copies are made each round because the call changes image in place, as the
            // later Rms against master shows.
            Image image = Displaced(), m = master;
            const double before = Rms(image, master);
            float eq0 = -1, eq1 = -1;
            const int code =
                mikro ? AlignMikro(-1, nullptr, m.data(), image.data(), W, H, interpolation, &eq0, &eq1, ref.data())
                      : AlignDetail(-1, nullptr, m.data(), image.data(), W, H, interpolation, 0.5f, 1.0f, 64, 0.9f,
                                    &eq0, &eq1, ref.data());
            ASSERT_EQ(code, eALIGN_IMPROVED) << eq0 << " -> " << eq1;
            // The equality must rise by more than 0.01, not merely by rounding noise.
            EXPECT_GT(eq1, eq0 + 0.01f);
            EXPECT_LT(Rms(image, master), before);
        }
}

TEST_F(DetailAlignment, ResultCodesOfTheFrame)
{
    const Image master = Scene(W, H, 1.0f, nullptr);
    const auto ref = Reference(master);
    Image m = master, same = master;
    float eq0 = -1, eq1 = -1;
    // An identical image gives eALIGN_NOT_NEEDED and is left bit for bit as it was.
    EXPECT_EQ(AlignDetail(-1, nullptr, m.data(), same.data(), W, H, 1, 0.5f, 1.0f, 64, 0.9f, &eq0, &eq1, ref.data()),
              eALIGN_NOT_NEEDED);
    EXPECT_EQ(same, master);
    // 60 x 40: only the four corners, none of which may move.
    Image small = Scene(60, 40, 1.0f, nullptr), smallMaster = small;
    const Image moved = Scene(60, 40, 1.0f, [](float x, float y, float* sx, float* sy) {
        *sx = x + 3.0f;
        *sy = y;
    });
    std::vector<std::uint8_t> smallRef(60 * 40), scratch(60 * 40);
    MP_CalcMTB(-1, small.data(), smallRef.data(), 60, 40, nullptr, nullptr, nullptr);
    MP_ReduceMTB(-1, 2, 60, 40, smallRef.data(), scratch.data());
    Image image = moved;
    // A uniform 3-pixel shift cannot be undone when only fixed corners exist. So the result is no
    // improvement, equal eq values and an untouched image.
    EXPECT_EQ(AlignDetail(-1, nullptr, smallMaster.data(), image.data(), 60, 40, 1, 0.5f, 1.0f, 64, 0.9f, &eq0, &eq1,
                          smallRef.data()),
              eALIGN_NO_IMPROVEMENT);
    EXPECT_EQ(eq1, eq0);
    EXPECT_EQ(image, moved);
    // A missing master gives eALIGN_MISSING_BUFFER, while a missing reference is reported as out
    // of memory.
    EXPECT_EQ(AlignMikro(-1, nullptr, nullptr, image.data(), 60, 40, 1, &eq0, &eq1, smallRef.data()),
              eALIGN_MISSING_BUFFER);
    EXPECT_EQ(AlignMikro(-1, nullptr, smallMaster.data(), image.data(), 60, 40, 1, &eq0, &eq1, nullptr),
              eALIGN_OUT_OF_MEMORY);
}

TEST_F(DetailAlignment, TaskGroupsGiveTheCallingThreadsResult)
{
    const Image master = Scene(W, H, 1.0f, nullptr);
    const auto ref = Reference(master);
    Image a = Displaced(), b = a, m = master;
    // Group 2 gets caller scratch of W * H * 8 bytes; the group -1 call passes none.
    std::vector<std::uint8_t> scratch(std::size_t(W) * H * 8);
    float e0a, e1a, e0b, e1b;
    const int ra = AlignMikro(-1, nullptr, m.data(), a.data(), W, H, 1, &e0a, &e1a, ref.data());
    const int rb = AlignMikro(2, scratch.data(), m.data(), b.data(), W, H, 1, &e0b, &e1b, ref.data());
    // Group and scratch choice must not change anything: the code, the final equality and every
    // pixel must match exactly.
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(e1a, e1b);
    EXPECT_EQ(a, b);
}
