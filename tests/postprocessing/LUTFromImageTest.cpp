// A LUT from a picture: the table for a grey picture to the formula, the pull to luma of type 2,
// and the title taken from the picture's path.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/LUTFromImage.h"

#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Builds a picture of PP_LUT_IMAGE_SIDE by PP_LUT_IMAGE_SIDE pixels, interleaved R, G, B, with
// every pixel the same colour.
std::vector<std::uint16_t> flat(std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    std::vector<std::uint16_t> p(size_t(PP_LUT_IMAGE_SIDE) * PP_LUT_IMAGE_SIDE * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

TEST(LUTFromImage, GreyPictureGivesTheFormulaAndType2PullsToLuma)
{
    const int N = 17;
    const double v = 20000.0;
    const std::vector<std::uint16_t> grey = flat(20000, 20000, 20000);
    std::vector<float> table(size_t(N) * N * N * 3);
    // Type 1 on a grey picture must give the closed formula below at every checked node.
    PPMakeLUTFromPicture(grey.data(), N, 1, table.data());
    // The exponent comes from the grey level: v/65536 is about 0.3052, so e = 1 +
    // 1.1*(0.5-0.3052), about 1.214.
    const double e = 1.0 + 1.1 * (0.5 - v / 65536.0);
    // Node t on an axis of 17 maps to t/16. For t=0 the base is 0.4*0.3052 = 0.122 and the result
    // about 0.078; for t=16 the base is 0.722 and the result about 0.673.
    auto node = [&](int t) { return std::pow(0.4 * v / 65536.0 + 0.6 * t / 16.0, e); };
    for (int k = 0; k < N; k += 5)
        for (int j = 0; j < N; j += 3)
            for (int i = 0; i < N; ++i) {
                // The red index i runs fastest, then green j, then blue k, three floats per node.
                // Strides 5 and 3 check only a sample of nodes.
                const float *x = &table[3 * (i + j * N + k * N * N)];
                ASSERT_NEAR(x[0], node(i), 1e-5);
                ASSERT_NEAR(x[1], node(j), 1e-5);
                ASSERT_NEAR(x[2], node(k), 1e-5);
            }

    // Type 2 of an unsaturated picture: every node becomes its luma.
    PPMakeLUTFromPicture(grey.data(), N, 2, table.data());
    for (int k = 0; k < N; k += 4)
        for (int j = 0; j < N; j += 4)
            for (int i = 0; i < N; i += 4) {
                const float *x = &table[3 * (i + j * N + k * N * N)];
                // Luma weights 0.299, 0.587 and 0.114; for a grey picture, type 2 sets all three
                // channels of a node to this one value.
                const double Y = 0.299 * node(i) + 0.587 * node(j) + 0.114 * node(k);
                ASSERT_NEAR(x[0], Y, 1e-5);
                ASSERT_NEAR(x[1], Y, 1e-5);
                ASSERT_NEAR(x[2], Y, 1e-5);
            }

    // A saturated picture keeps some of the colour at its own hue.
    const std::vector<std::uint16_t> red = flat(60000, 5000, 5000);
    PPMakeLUTFromPicture(red.data(), N, 2, table.data());
    // Node i=16, j=0, k=0 is the pure red corner; with a strongly red picture, type 2 must keep
    // red more than 0.1 above green there.
    const float *x = &table[3 * (16 + 0 * N + 0)];
    EXPECT_GT(x[0] - x[1], 0.1f);
}

// The passes run in bands on the task pool; the table must not depend on how many.
TEST(LUTFromImage, SameTableForAnyWorkerCount)
{
    std::vector<std::uint16_t> picture(size_t(PP_LUT_IMAGE_SIDE) * PP_LUT_IMAGE_SIDE * 3);
    // A fixed pseudo-random sequence, taking the high 16 bits of each step, so both runs work on
    // the same picture.
    std::uint32_t x = 12345;
    for (std::uint16_t &v : picture) {
        x = x * 1664525u + 1013904223u;
        v = std::uint16_t(x >> 16);
    }
    const int N = 25;
    // The current worker count and screen size are saved and set back after each pair of runs.
    const int threads = MP_UI_GetThreadCount();
    const int w = MP_UI_GetScreenWidth(), h = MP_UI_GetScreenHeight();
    for (const int type : {1, 2}) {
        std::vector<float> one(size_t(N) * N * N * 3), many(one.size(), -1.0f);
        MP_SettingsSetWorkersAndScreen(1, w, h);
        PPMakeLUTFromPicture(picture.data(), N, type, one.data());
        MP_SettingsSetWorkersAndScreen(7, w, h);
        PPMakeLUTFromPicture(picture.data(), N, type, many.data());
        MP_SettingsSetWorkersAndScreen(threads, w, h);
        // memcmp asks for bit-identical tables from 1 and 7 workers, not merely close ones, for
        // both types.
        EXPECT_EQ(std::memcmp(one.data(), many.data(), one.size() * sizeof(float)), 0) << "type " << type;
    }
}

TEST(LUTFromImage, TitleFromPath)
{
    const QString fallback = QStringLiteral("fallback");
    const struct {
        const char *path;
        const char *title;
    } cases[] = {
        {"/pics/Sunset.final.jpg", "Sunset.final"},
        {"/pics/noext", "noext"},
        {"/pics/.jpg", "fallback"},
        {"/pics/a\\b.tif", "a\\b"},
        {"", "fallback"},
    };
    // Only the text after the last "/" counts, and only its last extension is dropped:
    // "Sunset.final.jpg" keeps one dot and a backslash stays in the name. An empty result, as for
    // "/pics/.jpg" or "", gives the fallback.
    for (const auto &c : cases)
        EXPECT_EQ(PPLUTTitleFromPath(QString::fromUtf8(c.path), fallback), QString::fromUtf8(c.title)) << c.path;
}

TEST(LUTFromImage, LabelSizeFollowsTheScreenAndStaysBounded)
{
    // 8000 x 500 on a 3840 screen becomes about 3120 x 195, so 3120*500/8000 = 195 keeps the
    // picture's proportions.
    const QSize panorama = HDRPostProcessingDockWidget::lutImageDisplaySize(8000, 500, 3840);
    EXPECT_NEAR(panorama.width(), 3120, 4);
    EXPECT_NEAR(panorama.height(), 195, 1);
    // A 100 x 50 picture on a 1920 screen is enlarged to about 290 x 145, still 2:1.
    const QSize small = HDRPostProcessingDockWidget::lutImageDisplaySize(100, 50, 1920);
    EXPECT_NEAR(small.width(), 290, 2);
    EXPECT_NEAR(small.height(), 145, 1);
    // An extremely wide strip stays at most 4096 wide and is at least 1 high.
    const QSize strip = HDRPostProcessingDockWidget::lutImageDisplaySize(65535, 1, 3840);
    EXPECT_LE(strip.width(), 4096);
    EXPECT_GE(strip.height(), 1);
    // An empty picture still gets a height of about 170.
    const QSize empty = HDRPostProcessingDockWidget::lutImageDisplaySize(0, 0, 2560);
    EXPECT_NEAR(empty.height(), 170, 1);
}

} // namespace
