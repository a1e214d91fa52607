// Translation, rotation and zoom passes on a textured 16-bit scene of 1200 x 800 pixels.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/operators/hdr/MP_AlignSearch.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "tests/engine/operators/hdr/AlignBracket.h"
#include "tests/engine/operators/hdr/AlignTestScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace AlignTest;

namespace {

constexpr int W = 1200, H = 800;
constexpr float kDeg = 3.14159265358979f / 180.0f;

struct SScenes {
    Image master;
    Image shifted[3];  // exposures x 0.5, x 1, x 2, content 5 right and 3 up
    Image rotated;     // turned by 1.5 degrees about the centre
    Image zoomed;      // scaled by 1.03 about the centre
    std::vector<std::uint8_t> reference;
};

const SScenes &Scenes()
{
    static const std::unique_ptr<SScenes> s = [] {
        auto p = std::make_unique<SScenes>();
        p->master = Scene(W, H, 1.0f, nullptr);
        const float factors[3] = {0.5f, 1.0f, 2.0f};
        for (int k = 0; k < 3; ++k)
            p->shifted[k] = Scene(W, H, factors[k], [](float x, float y, float *sx, float *sy) {
                *sx = x - 5.0f;
                *sy = y + 3.0f;
            });
        const float cx = W / 2.0f, cy = H / 2.0f, c = std::cos(-1.5f * kDeg), s = std::sin(-1.5f * kDeg);
        p->rotated = Scene(W, H, 1.0f, [=](float x, float y, float *sx, float *sy) {
            *sx = cx + c * (x - cx) - s * (y - cy);
            *sy = cy + s * (x - cx) + c * (y - cy);
        });
        p->zoomed = Scene(W, H, 1.0f, [=](float x, float y, float *sx, float *sy) {
            *sx = cx + (x - cx) / 1.03f;
            *sy = cy + (y - cy) / 1.03f;
        });
        p->reference.resize(std::size_t(W) * H);
        std::vector<std::uint8_t> scratch(p->reference.size());
        MP_CalcMTB(-1, p->master.data(), p->reference.data(), W, H, nullptr, nullptr, nullptr);
        MP_ReduceMTB(-1, 2, W, H, p->reference.data(), scratch.data());
        return p;
    }();
    return *s;
}

// The exposure's bitmap as the passes see it.
std::vector<std::uint8_t> SmoothedBitmap(const Image &img)
{
    std::vector<std::uint8_t> bmp(std::size_t(W) * H), scratch(bmp.size());
    MP_CalcMTB(-1, img.data(), bmp.data(), W, H, nullptr, nullptr, nullptr);
    MP_ReduceMTB(-1, 2, W, H, bmp.data(), scratch.data());
    return bmp;
}

struct SResult {
    int code;
    float eq0 = -1, eq1 = -1;
    int l = -9, t = -9, r = -9, b = -9;
    Image image;
};

enum EPass { eSCROLL, eROTATE, eZOOM };

SResult RunPass(EPass pass, Image image, int g = -1, std::uint8_t *scratch = nullptr)
{
    SResult res;
    Image master = Scenes().master;
    const std::uint8_t *ref = Scenes().reference.data();
    switch (pass) {
    case eSCROLL:
        res.code = AlignScroll(g, scratch, master.data(), image.data(), W, H, 0.5f, 1.0f, &res.eq0, &res.eq1, &res.l,
                               &res.t, &res.r, &res.b, ref);
        break;
    case eROTATE:
        res.code = AlignRotate(1, g, scratch, master.data(), image.data(), W, H, 1, 0.5f, 0.1f, 0.9f, &res.eq0,
                               &res.eq1, &res.l, &res.t, &res.r, &res.b, ref);
        break;
    case eZOOM:
        res.code = AlignZoom(1, g, scratch, master.data(), image.data(), W, H, 1, 0.5f, 0.1f, 0.9f, &res.eq0, &res.eq1,
                             &res.l, &res.t, &res.r, &res.b, ref);
        break;
    }
    res.image = std::move(image);
    return res;
}

// Mean absolute difference of the green channel inside a margin.
double MeanDifference(const Image &a, const Image &b, int margin)
{
    double sum = 0;
    long n = 0;
    for (int y = margin; y < H - margin; ++y)
        for (int x = margin; x < W - margin; ++x, ++n)
            sum += std::abs(int(a[(std::size_t(y) * W + x) * 3 + 1]) - int(b[(std::size_t(y) * W + x) * 3 + 1]));
    return sum / double(n);
}

class GlobalAlignment : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_verbose = MP_UI_GetVerbose();
        MP_UI_SetVerbose(0);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAlignQuality(1);
        MP_UI_CalcZoomTable(1);
    }
    void TearDown() override
    {
        MP_UI_SetAlignQuality(1);
        MP_UI_SetVerbose(m_verbose);
    }
    int m_verbose = 1;
};

} // namespace

TEST_F(GlobalAlignment, ScrollFindsTheExactShiftAtEveryExposure)
{
    for (int k = 0; k < 3; ++k) {
        const SResult r = RunPass(eSCROLL, Scenes().shifted[k]);
        ASSERT_EQ(r.code, eALIGN_IMPROVED) << k;
        EXPECT_EQ(r.l, -5) << k;
        EXPECT_EQ(r.t, 3) << k;
        EXPECT_EQ(r.r, W - 5) << k;
        EXPECT_EQ(r.b, H + 3) << k;
        EXPECT_GT(r.eq1, r.eq0 + 0.001f);
        // The moved picture is the exposure read 5 columns right and 3 rows up, edges repeated.
        const Image &src = Scenes().shifted[k];
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{600, 400}, std::pair{W - 1, H - 1}, std::pair{W - 3, 1}})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(r.image[(std::size_t(y) * W + x) * 3 + c],
                          src[(std::size_t(std::clamp(y - 3, 0, H - 1)) * W + std::clamp(x + 5, 0, W - 1)) * 3 + c]);
    }
}

TEST_F(GlobalAlignment, RotationIsFoundWithinATenthOfADegree)
{
    // Quality 2 steps through 1.5 degrees exactly; its neighbours lie a third of a degree away.
    MP_UI_SetAlignQuality(2);
    const Image &img = Scenes().rotated;
    const std::vector<std::uint8_t> bmp = SmoothedBitmap(img);
    const MP_Align::SBitmapPair pair{bmp.data(), Scenes().reference.data(), W, H};
    const float b0 = MP_Align::MP_CalcRotateEquality(pair, 0.0f, W / 2.0f, H / 2.0f, 0.0f);
    const MP_Align::SMove m = MP_Align::SearchRotation(pair, 1, b0);
    EXPECT_NEAR(m.value / kDeg, 1.5f, 0.1f);

    const SResult r = RunPass(eROTATE, img);
    ASSERT_EQ(r.code, eALIGN_IMPROVED);
    EXPECT_LT(MeanDifference(r.image, Scenes().master, 40), 0.5 * MeanDifference(img, Scenes().master, 40));
    EXPECT_GT(r.l, 0);
    EXPECT_LT(r.r, W);
    EXPECT_GT(r.t, 0);
    EXPECT_LT(r.b, H);
}

TEST_F(GlobalAlignment, ZoomIsFoundWithinThreeThousandths)
{
    const Image &img = Scenes().zoomed;
    const std::vector<std::uint8_t> bmp = SmoothedBitmap(img);
    const MP_Align::SBitmapPair pair{bmp.data(), Scenes().reference.data(), W, H};
    const float b0 = MP_Align::MP_CalcZoomEquality(pair, 1.0f, W / 2.0f, H / 2.0f, 0.0f);
    EXPECT_NEAR(MP_Align::SearchZoom(pair, 1, b0).value, 1.03f, 0.003f);

    const SResult r = RunPass(eZOOM, img);
    ASSERT_EQ(r.code, eALIGN_IMPROVED);
    EXPECT_LT(MeanDifference(r.image, Scenes().master, 40), 0.5 * MeanDifference(img, Scenes().master, 40));
    // Zooming out leaves a border: the rectangle shrinks by about 3 % of the half size.
    EXPECT_NEAR(r.l, 18, 2);
    EXPECT_NEAR(r.t, 12, 2);
    EXPECT_NEAR(r.r, W - 18, 2);
    EXPECT_NEAR(r.b, H - 12, 2);
}

TEST_F(GlobalAlignment, ResultCodesLeaveTheImage)
{
    const Image black = Uniform(W, H, 0), grey = Uniform(W, H, 20000);
    struct Case {
        const char *name;
        EPass pass;
        const Image *image;
        int want;
    } cases[] = {
        {"identical scroll", eSCROLL, &Scenes().master, eALIGN_NOT_NEEDED},
        {"identical rotate", eROTATE, &Scenes().master, eALIGN_NOT_NEEDED},
        {"identical zoom", eZOOM, &Scenes().master, eALIGN_NOT_NEEDED},
        {"black scroll", eSCROLL, &black, eALIGN_TOO_LITTLE_INFORMATION},
        {"black rotate", eROTATE, &black, eALIGN_TOO_LITTLE_INFORMATION},
        {"black zoom", eZOOM, &black, eALIGN_TOO_LITTLE_INFORMATION},
        // Equal thresholds stop the translation only; the other two search and find nothing better.
        {"grey scroll", eSCROLL, &grey, eALIGN_TOO_LITTLE_INFORMATION},
        {"grey rotate", eROTATE, &grey, eALIGN_NO_IMPROVEMENT},
        {"grey zoom", eZOOM, &grey, eALIGN_NO_IMPROVEMENT},
    };
    for (const Case &c : cases) {
        const SResult r = RunPass(c.pass, *c.image);
        EXPECT_EQ(r.code, c.want) << c.name;
        EXPECT_TRUE(r.image == *c.image) << c.name;
        if (c.pass == eSCROLL) {
            EXPECT_EQ(r.l, 0) << c.name;
            EXPECT_EQ(r.r, W) << c.name;
        } else {
            EXPECT_EQ(r.l, -9) << c.name << ": the rectangle is written on success only";
        }
    }
    // Missing images come first; a missing reference or work memory is -1.
    float eq0 = -7, eq1 = -7;
    Image img = Scenes().shifted[1];
    EXPECT_EQ(AlignZoom(1, -1, nullptr, nullptr, img.data(), W, H, 1, 0, 0, 0, &eq0, &eq1, nullptr, nullptr, nullptr,
                        nullptr, Scenes().reference.data()),
              eALIGN_MISSING_BUFFER);
    EXPECT_EQ(eq0, -7.0f);
    for (const int failAt : {1, 2, 3}) {
        MP_FailAllocationAt(failAt);
        Image master = Scenes().master;
        EXPECT_EQ(AlignScroll(-1, nullptr, master.data(), img.data(), W, H, 0, 1, &eq0, &eq1, nullptr, nullptr,
                              nullptr, nullptr, Scenes().reference.data()),
                  eALIGN_OUT_OF_MEMORY)
            << failAt;
        MP_FailAllocationAt(0);
    }
    EXPECT_TRUE(img == Scenes().shifted[1]);
}

TEST_F(GlobalAlignment, TooSmallAnImprovementIsRefused)
{
    MP_align_minimum_improvement = 1.0f;
    SResult r = RunPass(eSCROLL, Scenes().shifted[1]);
    EXPECT_EQ(r.code, eALIGN_NO_IMPROVEMENT);
    EXPECT_GT(r.eq1, r.eq0) << "the new equality is still reported";
    EXPECT_TRUE(r.image == Scenes().shifted[1]);
    EXPECT_EQ(r.l, 0);
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_min_equality = 1.0f;
    r = RunPass(eROTATE, Scenes().rotated);
    EXPECT_EQ(r.code, eALIGN_NO_IMPROVEMENT);
    EXPECT_TRUE(r.image == Scenes().rotated);
}

// With self congruence the starting share is the pass's own measure at rest and the final one
// the best share of the search.
TEST_F(GlobalAlignment, SelfCongruenceReportsTheSearchShares)
{
    MP_UI_SetAlignQuality(2);
    MP_align_use_self_congruence = 1;
    const Image &img = Scenes().rotated;
    const std::vector<std::uint8_t> bmp = SmoothedBitmap(img);
    const MP_Align::SBitmapPair pair{bmp.data(), Scenes().reference.data(), W, H};
    const float b0 = MP_Align::MP_CalcRotateEquality(pair, 0.0f, W / 2.0f, H / 2.0f, 0.0f);
    const MP_Align::SMove m = MP_Align::SearchRotation(pair, 1, b0);
    const SResult r = RunPass(eROTATE, img);
    EXPECT_EQ(r.code, eALIGN_IMPROVED);
    EXPECT_EQ(r.eq0, b0);
    EXPECT_EQ(r.eq1, m.best);
    EXPECT_FALSE(r.image == img);
}

TEST_F(GlobalAlignment, GroupsAndThreadsGiveTheSameResult)
{
    const EPass passes[] = {eSCROLL, eROTATE, eZOOM};
    const Image *images[] = {&Scenes().shifted[0], &Scenes().rotated, &Scenes().zoomed, &Scenes().shifted[2]};
    for (const EPass pass : passes) {
        const SResult a = RunPass(pass, *images[int(pass)], -1);
        const SResult b = RunPass(pass, *images[int(pass)], 3);
        // The caller's scratch memory gives the same as buffers of the pass's own.
        std::vector<std::uint8_t> scratch(std::size_t(W) * H * 8);
        const SResult c = RunPass(pass, *images[int(pass)], 7, scratch.data());
        EXPECT_EQ(a.code, eALIGN_IMPROVED) << pass;
        EXPECT_TRUE(a.image == b.image && a.image == c.image) << pass;
        EXPECT_EQ(a.eq0, b.eq0);
        EXPECT_EQ(a.eq1, b.eq1);
        EXPECT_EQ(a.eq1, c.eq1);
    }
    // Four scrolls at once on groups 0..3 equal the same four one after another.
    std::vector<SResult> serial, parallel(4);
    for (int k = 0; k < 4; ++k)
        serial.push_back(RunPass(eSCROLL, *images[k == 3 ? 3 : 0], k));
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k)
        threads.emplace_back([&parallel, &images, k] { parallel[k] = RunPass(eSCROLL, *images[k == 3 ? 3 : 0], k); });
    for (std::thread &t : threads)
        t.join();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(parallel[k].code, serial[k].code) << k;
        EXPECT_TRUE(parallel[k].image == serial[k].image) << k;
        EXPECT_EQ(parallel[k].eq1, serial[k].eq1) << k;
    }
}

TEST_F(GlobalAlignment, VerboseLinesComeAfterThePass)
{
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    RunPass(eZOOM, Uniform(W, H, 0));
    Image master = Scenes().master;
    AlignRotate(1, -1, nullptr, master.data(), nullptr, W, H, 1, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr);
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    EXPECT_EQ(out.rfind("AlignZoom   -1.000000 -> -1.000000 | Time:", 0), 0u) << out;
    EXPECT_EQ(out.find("AlignRotate"), std::string::npos) << "a missing image returns before the print";
    EXPECT_EQ(out.substr(out.size() - 6), " ms \r\n");
}

// A bracket with a faint texture: the dark exposure's bitmap differs from the master's by noise,
// the bright one's by clipping, and few pixels tell one shift from the next. The translation
// search must still land on the exact shift in every direction, and the dense share it and the
// pass judge by must peak there.
TEST_F(GlobalAlignment, BracketShiftIsFoundExactlyInEveryDirection)
{
    AlignBracket::SScene scene;
    scene.texture = 0.5f;
    const std::vector<std::uint8_t> reference = SmoothedBitmap(AlignBracket::Exposure(scene, 0.0f, 0, 0, 0, 2));
    const int shifts[4][2] = {{5, -3}, {-5, 3}, {5, 3}, {-5, -3}};
    for (const float ev : {-2.0f, 2.0f})
        for (const auto &s : shifts) {
            SCOPED_TRACE(testing::Message() << ev << " EV moved by (" << s[0] << ", " << s[1] << ")");
            const std::vector<std::uint8_t> bmp =
                SmoothedBitmap(AlignBracket::Exposure(scene, ev, float(s[0]), float(s[1]), 0, 1));
            const MP_Align::SBitmapPair pair{bmp.data(), reference.data(), W, H};
            int dx = 0, dy = 0;
            EXPECT_TRUE(MP_Align::SearchShift(pair, 0.5f, &dx, &dy));
            EXPECT_EQ(dx, s[0]);
            EXPECT_EQ(dy, s[1]);
            const float atTruth = MP_Align::ShiftedEquality(pair, s[0], s[1]);
            for (int oy = -3; oy <= 3; ++oy)
                for (int ox = -3; ox <= 3; ++ox)
                    if (ox || oy)
                        EXPECT_LT(MP_Align::ShiftedEquality(pair, s[0] + ox, s[1] + oy), atTruth) << ox << ", " << oy;
        }
    // At no shift the dense share is the pass's own equality.
    const std::vector<std::uint8_t> bmp = SmoothedBitmap(AlignBracket::Exposure(scene, -2.0f, 5, -3, 0, 1));
    EXPECT_EQ(MP_Align::ShiftedEquality({bmp.data(), reference.data(), W, H}, 0, 0),
              MP_CalcMTBEquality(reference.data(), bmp.data(), W, H));
}

// The angle steps grow with the square of the step number: at the default quality a turn of 0.6
// degrees lies between the 0.45 and 0.8 degree steps, about 2 pixels at these corners. The
// refinement must bring it within 0.75 pixel at the corners, with the exposure's shift that goes
// with it, for the dark and the bright exposure and both directions.
TEST_F(GlobalAlignment, BracketTurnIsRefinedBetweenTheAngleSteps)
{
    AlignBracket::SScene scene;
    scene.texture = 0.5f;
    const std::vector<std::uint8_t> reference = SmoothedBitmap(AlignBracket::Exposure(scene, 0.0f, 0, 0, 0, 2));
    const float reach = 0.5f * std::sqrt(float(W * W + H * H));
    for (const float ev : {-2.0f, 2.0f})
        for (const float degrees : {0.6f, -0.6f}) {
            SCOPED_TRACE(testing::Message() << ev << " EV turned by " << degrees);
            const std::vector<std::uint8_t> bmp =
                SmoothedBitmap(AlignBracket::Exposure(scene, ev, 5.0f, -3.0f, degrees * kDeg, 1));
            MP_Align::SBitmapPair pair{bmp.data(), reference.data(), W, H};
            MP_Align::SearchShift(pair, 1.0f, &pair.dx, &pair.dy);
            const float b0 = MP_Align::MP_CalcRotateEquality(pair, 0.0f, W / 2.0f, H / 2.0f, 0.0f);
            const MP_Align::SMove coarse = MP_Align::SearchRotation(pair, 1, b0);
            const MP_Align::SMove fine = MP_Align::RefineRotation(pair, coarse);
            // The search's convention turns the other way round.
            EXPECT_GT(std::fabs(coarse.value + degrees * kDeg) * reach, 1.5f) << "the case shows no gap";
            EXPECT_LT(std::fabs(fine.value + degrees * kDeg) * reach, 0.75f) << fine.value / kDeg;
            EXPECT_EQ(fine.cx, W / 2.0f);
            EXPECT_EQ(fine.cy, H / 2.0f);
            EXPECT_NEAR(pair.dx, 5, 1);
            EXPECT_NEAR(pair.dy, -3, 1);
        }
    // Nothing found stays nothing.
    const MP_Align::SMove none{0.0f, W / 2.0f, H / 2.0f, 0.9f};
    const std::vector<std::uint8_t> bmp = SmoothedBitmap(AlignBracket::Exposure(scene, 0.0f, 0, 0, 0, 1));
    MP_Align::SBitmapPair pair{bmp.data(), reference.data(), W, H};
    EXPECT_EQ(MP_Align::RefineRotation(pair, none).value, 0.0f);
}
