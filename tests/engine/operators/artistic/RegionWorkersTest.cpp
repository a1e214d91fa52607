// The region workers of the polygon picture: outlines, fills, the luminance restore and its
// finish.

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_Posterize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

// A minimal job for calling a row worker directly: Rec. 601 luminance weights, size, and a pointer
// to its own params, so a Rig must stay where it was built; tests fill src, dst, aux and the label
// plane themselves.
struct Rig {
    int w, h;
    MP_Params params{};
    MP_Operators::MP_JobBlock job{};
    Rig(int width, int height) : w(width), h(height)
    {
        params.lumr = 0.299f;
        params.lumg = 0.587f;
        params.lumb = 0.114f;
        job.width = w;
        job.height = h;
        job.params = &params;
    }
    // Rows [y0, y1) as one band.
    void run(void (*worker)(TaskFuncParams), int y0, int y1)
    {
        // MP_JobTask builds the task from the job; only the row range is overwritten afterwards.
        TaskFuncParams tp = MP_Operators::MP_JobTask(&job, &params);
        tp.y0 = y0;
        tp.y1 = y1;
        worker(tp);
    }
};

TEST(RegionWorkersTest, OutlineMarksEveryBorderPixelOnly)
{
    const int w = 6, h = 4;
    // Labels: columns 0-2 region 1, columns 3-5 region 2, and a single pixel of region 3.
    std::vector<std::int32_t> labels(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            labels[y * w + x] = x < 3 ? 1 : 2;
    // A region 3 pixel at (0,1) makes a border against its four direct neighbours, while the
    // diagonal ones (1,0) and (1,2) stay interior.
    labels[1 * w + 0] = 3;
    struct Case {
        float strength;
        int g;
    };
    // g is (1 - strength) in 14-bit fixed point: 1.0 gives 0, 0.25 gives 12288 and 0 gives 16384.
    for (const Case& c : {Case{1.0f, 0}, Case{0.25f, 12288}, Case{0.0f, 16384}}) {
        Rig rig(w, h);
        Image img(3 * w * h, 20000);
        rig.job.src = img.data();
        rig.job.label_plane = labels.data();
        rig.job.strength = c.strength;
        rig.job.line_r = 1.0f;
        rig.job.line_g = 0.5f;
        rig.job.line_b = 0.0f;
        // Bands of one row: a band reads the labels of the rows beside it.
        for (int y = 0; y < h; ++y)
            rig.run(MP_TaskRegionOutlineRow, y, y + 1);
        // With g = 12288, red on a border is (12288*20000 + 65535*4096) >> 14 = 31383; with g =
        // 16384 the pixel keeps 20000, and with g = 0 it takes the pure line colour.
        const int k = 16384 - c.g;
        // The line colour 1, 0.5, 0 scaled to 16 bits, with 0.5*65535 truncated to 32767.
        const int line[3] = {65535, 32767, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Columns 2 and 3 meet across the region 1 and 2 boundary; the other border pixels
                // are the region 3 pixel and the pixels directly above, below and right of it.
                const bool border = x == 2 || x == 3 || (x == 0 && y <= 2) || (x == 1 && y == 1);
                for (int ch = 0; ch < 3; ++ch) {
                    const int want = border ? (c.g * 20000 + line[ch] * k) >> 14 : 20000;
                    ASSERT_EQ(img[3 * (y * w + x) + ch], want) << x << "," << y << " strength " << c.strength;
                }
            }
    }
}

TEST(RegionWorkersTest, FillTakesTheFirstThreeValuesOfTheEntry)
{
    const int w = 5, h = 3;
    std::vector<std::int32_t> labels(w * h);
    for (int i = 0; i < w * h; ++i)
        labels[i] = i % 3;
    // Entries are four values wide and labels 0, 1, 2 pick one; pixel 7 has label 1 and gets 400,
    // 500, 600, while the fourth value is never written.
    const Image table = {100, 200, 300, 7, 400, 500, 600, 8, 700, 800, 900, 9};
    Rig rig(w, h);
    Image img(3 * w * h, 1);
    rig.job.src = img.data();
    rig.job.aux = table.data();
    rig.job.label_plane = labels.data();
    // Only rows 1 and 2 are filled, so the first row keeps its value of 1.
    rig.run(MP_TaskRegionFillRow, 1, 3);
    for (int i = 0; i < w * h; ++i)
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_EQ(img[3 * i + ch], i < w ? 1 : table[4 * (i % 3) + ch]) << i;
}

TEST(RegionWorkersTest, LuminanceRestorePullsTowardTheReference)
{
    const int w = 3, h = 1;
    const Image ref = {2000, 2000, 2000, 40000, 40000, 40000, 30000, 30000, 30000};
    struct Case {
        float strength;
        Image in;
    };
    const Case cases[] = {{0.5f, {1000, 1000, 1000, 0, 0, 0, 60000, 60000, 60000}},
                          {1.0f, {1000, 2000, 3000, 100, 100, 100, 10, 20, 30}},
                          {0.0f, {1000, 2000, 3000, 100, 100, 100, 10, 20, 30}}};
    for (const Case& c : cases) {
        Rig rig(w, h);
        Image dst = c.in;
        rig.job.src = ref.data();
        rig.job.dst = dst.data();
        rig.job.strength = c.strength;
        rig.run(MP_TaskLuminanceRestoreRow, 0, 1);
        const MP_Params& p = rig.params;
        for (int x = 0; x < w; ++x) {
            const std::uint16_t* d = &c.in[3 * x];
            const std::uint16_t* s = &ref[3 * x];
            // The expected value mirrors the restore: target luminance = s*Ys + (1-s)*Yd, and each
            // channel is scaled by target/Yd with Yd floored at 0.001.
            float Yd = p.lumr * d[0] + p.lumg * d[1] + p.lumb * d[2];
            const float Ys = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
            const float target = c.strength * Ys + (1.0f - c.strength) * Yd;
            if (!(Yd > 0.0f))
                Yd = 0.001f;
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(dst[3 * x + ch], MP_ClampU16(d[ch] * (target / Yd))) << x << " strength " << c.strength;
        }
        // At strength 0 the target equals Yd and the ratio is 1, so the row must come back
        // unchanged.
        if (c.strength == 0.0f) {
            EXPECT_EQ(dst, c.in);
        }
    }
    // A black pixel stays black (its luminance is floored, not divided by zero); a bright one caps.
    Rig rig(w, h);
    Image dst = cases[0].in;
    rig.job.src = ref.data();
    rig.job.dst = dst.data();
    rig.job.strength = 0.5f;
    rig.run(MP_TaskLuminanceRestoreRow, 0, 1);
    // For the black pixel the target is 0.5*40000 = 20000, but 0 times any ratio stays 0.
    EXPECT_EQ(dst[3], 0);
    // The third pixel has Yd 60000 and Ys 30000, so the target is 45000 and 60000*0.75 = 45000;
    // the tolerance allows for float rounding in the weights.
    EXPECT_NEAR(dst[6], 45000, 1);
}

TEST(RegionWorkersTest, PolygonFinishIsTheFinalBlendOfRowNine)
{
    const int w = 9, h = 5;
    std::mt19937 rng(3);
    Image base(3 * w * h), effect(3 * w * h);
    for (std::size_t i = 0; i < base.size(); ++i) {
        base[i] = static_cast<std::uint16_t>(rng());
        effect[i] = static_cast<std::uint16_t>(rng());
    }
    Image a(base.size()), b(base.size());
    using Worker = void (*)(TaskFuncParams);
    const std::pair<Worker, Image*> runs[] = {{MP_TaskPolygonizeBlendRow, &a}, {MP_TaskLayerBlendGeo9, &b}};
    // Each worker gets a fresh Rig with the same blend type, opacity and inputs, writing into its
    // own output.
    for (auto [worker, out] : runs) {
        Rig rig(w, h);
        rig.job.blend_type = 4;
        rig.job.opacity = 0.8f;
        rig.job.src = base.data();
        rig.job.aux = effect.data();
        rig.job.dst = out->data();
        rig.run(worker, 0, h);
    }
    // The two outputs must match bit for bit; the inequality with base shows the blend actually
    // changed the pixels.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
}

} // namespace
