// Reflection through the dispatcher: the mirror rows, the wave and the video time, the
// horizon at the edge, the blended path, abort, allocation failures and hostile rows.

#include "engine/core/MP_Settings.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace painttest;

namespace {

constexpr int W = 64, H = 48;
const char* const kReflection = "MP_calcPixelReflection";

class LightReflectionTest : public PaintingTest {
protected:
    // Resets the video frame to 0 before the base tear-down, so a frame set by one test does not
    // carry into later tests.
    void TearDown() override
    {
        MP_UI_SetVideoFrameIndex(0);
        PaintingTest::TearDown();
    }
    // Base record: rows 0 to 3 in their first columns, row 3 column 1 at 0.5, the horizon row 24
    // the tests expect, and row 4 column 1 at 100; the tests change row 4 for the blended path and
    // the mode.
    static MP_Params reflection()
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.p[0][0] = 0.5f, p.p[1][0] = 0.25f, p.p[2][0] = 0.25f;
        p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
        p.p[4][1] = 100.0f;
        return p;
    }
    static Image call(const Image& src, MP_Params p, int w, int h, int* rc = nullptr, bool inPlace = false)
    {
        Image in = src, out(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(kReflection, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p,
                                            -1, 0.0f, 1.0f);
        if (rc)
            *rc = r;
        if (inPlace)
            return in;
        EXPECT_EQ(in, src) << "the reflection wrote into its source";
        return out;
    }
    // Compares channel by channel within tol and stops at the first miss, reporting the pixel as i
    // / 3 and the channel as i % 3.
    static void near(const Image& a, const Image& b, float tol)
    {
        for (std::size_t i = 0; i < a.size(); ++i)
            ASSERT_NEAR(a[i], b[i], tol) << "pixel " << i / 3 << " channel " << i % 3;
    }
};

TEST_F(LightReflectionTest, StraightMirrorNeutralSettingsAndHorizonAtTheBottom)
{
    // Rows of their own grey: row y shows a (1 - sqrt(d)) of row Hy - k (y - Hy).
    const Image rows = makeImage(W, H, [](int, int y, std::uint16_t* p) { p[0] = p[1] = p[2] = 1000 + 1200 * y; });
    MP_Params p = reflection();
    p.p[0][0] = 1.0f;
    p.p[2][0] = 0.0f;
    // Each case pairs a value for row 1 column 0 with the mirror factor k the formula below
    // expects for it.
    const struct {
        float winkel, k;
    } cases[] = {{0.25f, 1.0f}, {0.0f, 0.5f}, {1.0f, 2.5f}};
    for (const auto& c : cases) {
        p.p[1][0] = c.winkel;
        const Image out = call(rows, p, W, H);
        for (int y = 0; y < H; ++y) {
            float expect = 1000.0f + 1200.0f * y;
            // From the horizon row 24 on, row y shows source row 24 - k (y - 24) darkened by 1 -
            // sqrt((y - 24) / 48): for k = 1 and y = 30 that is row 18, grey 22600, times 0.646,
            // about 14610.
            if (y >= 24) {
                // Source rows above the picture clamp to row 0: for k = 2.5 and y = 40 the row
                // would be -16, so grey 1000 times 1 - sqrt(16 / 48), about 423.
                const float ys = std::max(0.0f, 24.0f - c.k * (y - 24.0f));
                expect = (1.0f - std::sqrt((y - 24.0f) / H)) * (1000.0f + 1200.0f * ys);
            }
            // Three columns across the width: the straight mirror must not vary along a row.
            for (int x : {0, 31, W - 1})
                ASSERT_NEAR(px(out, W, x, y)[1], expect, 3.0f) << "k " << c.k << " row " << y;
        }
    }

    // Intensität 0 and a horizon at the last row: the source through the conversion.
    const Image src = textured(W, H, 6);
    p = reflection();
    p.p[0][0] = 0.0f;
    // A tolerance of 1 because the source still goes through the kernel's conversion when nothing
    // is drawn.
    near(call(src, p, W, H), src, 1.0f);
    p = reflection();
    // Row 3 column 1 at 1 puts the horizon at the last row, leaving nothing below it to mirror.
    p.p[3][1] = 1.0f;
    near(call(src, p, W, H), src, 1.0f);
}

TEST_F(LightReflectionTest, VideoTimeMovesOnlyThePlainWave)
{
    const Image src = textured(W, H, 9);
    MP_Params blended = reflection();
    // Row 4 column 1 below 100 takes the blended path.
    blended.p[4][1] = 80.0f;
    MP_UI_SetVideoFrameIndex(0);
    const Image plain0 = call(src, reflection(), W, H), blend0 = call(src, blended, W, H);
    MP_UI_SetVideoFrameIndex(37);
    // Frame 37 must give a non-zero video time, or the comparisons below would test nothing.
    ASSERT_NE(MP_UI_GetVideoTime(), 0.0f);
    // The plain wave moves with the video time, while the blended result must stay as it was at
    // frame 0.
    EXPECT_NE(call(src, reflection(), W, H), plain0);
    EXPECT_EQ(call(src, blended, W, H), blend0);
}

TEST_F(LightReflectionTest, BlendedPathInPlaceWorkersAbortAndAllocationFailure)
{
    const Image src = textured(W, H, 5);
    const Image plain = call(src, reflection(), W, H);
    EXPECT_NE(plain, src);
    MP_Params mode = reflection();
    mode.p[4][0] = 5.0f;
    MP_Params area = reflection();
    putArea(area, 5);
    area.geometry_needed = 1;
    MP_Params most = reflection();
    most.p[4][1] = 99.0f;
    // For each record the in-place run and the runs with 1 and 7 workers must equal its first
    // result; 4 workers are set again after each record.
    for (const MP_Params& q : {reflection(), most, mode, area}) {
        const Image a = call(src, q, W, H);
        EXPECT_EQ(call(src, q, W, H, nullptr, true), a);
        for (int workers : {1, 7}) {
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            EXPECT_EQ(call(src, q, W, H), a) << workers << " workers";
        }
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
    }
    // The mode record must change the result, so the mode path was really taken.
    EXPECT_NE(call(src, mode, W, H), plain);

    // An abort raised during the passes leaves the destination as it was.
    MP_UI_SetAbort(1);
    // The abort flag is set before the call, so the destination must still hold 0x5a5a everywhere.
    EXPECT_EQ(call(src, reflection(), W, H), Image(src.size(), 0x5a5a));
    MP_UI_SetAbort(0);

    // The buffer is cleared and the first allocation is made to fail: the call must report -1 and
    // leave the destination unwritten.
    MP_ClearBuffer();
    MP_FailAllocationAt(1);
    int rc = 0;
    const Image failed = call(src, reflection(), W, H, &rc);
    // Reset at once so the later calls allocate normally.
    MP_FailAllocationAt(0);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(failed, Image(src.size(), 0x5a5a));
}

TEST_F(LightReflectionTest, TinyPicturesAndHostileRowsFinish)
{
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const auto& s : sizes) {
        const Image src = textured(s[0], s[1], 5);
        for (float v : wild) {
            MP_Params p = reflection();
            // Only rows 0 to 3 go wild first; the two row 4 cells follow in the second call.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 12; ++c)
                    p.p[r][c] = v;
            int rc = 1;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
            p.p[4][0] = v;
            p.p[4][1] = v;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
        }
    }
}

} // namespace
