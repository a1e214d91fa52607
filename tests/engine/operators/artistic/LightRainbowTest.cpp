// Rainbow through the dispatcher: the arc above the centre row, its faded ends, neutral
// settings, the blended path and hostile parameter rows.

#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <limits>

using namespace painttest;

namespace {

// The pictures are 64 x 48, so the centre row 0.5 H used below is row 24 and the centre column is
// 32.
constexpr int W = 64, H = 48;
const char* const kRainbow = "MP_calcPixelRegenbogen";

class LightRainbowTest : public PaintingTest {
protected:
    // Builds the base record: rows 0 to 4 take their first column from s, row 5 its first two
    // columns, and row 6 column 1 is 100; each test changes single cells of it, such as row 6
    // column 1 for the blended path or row 6 column 0 for the mode.
    static MP_Params rainbow()
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        const float s[5] = {0.5f, 0.5f, 0.4f, 0.1f, 0.9f};
        for (int i = 0; i < 5; ++i)
            p.p[i][0] = s[i];
        p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
        p.p[6][1] = 100.0f;
        return p;
    }
    static Image call(const Image& src, MP_Params p, int w, int h, int* rc = nullptr, bool inPlace = false)
    {
        // The destination starts as 0x5a5a in every channel, so any pixel the kernel does not
        // write stays recognisable.
        Image in = src, out(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(kRainbow, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p, -1,
                                            0.0f, 1.0f);
        if (rc)
            *rc = r;
        // In-place runs pass one buffer as source and destination and return it; out-of-place runs
        // must leave the source copy equal to src.
        if (inPlace)
            return in;
        EXPECT_EQ(in, src) << "the rainbow wrote into its source";
        return out;
    }
};

TEST_F(LightRainbowTest, ArcAboveTheCentreFadedEndsAndNeutralSettings)
{
    const Image dark = flat(W, H, 2000, 2000, 2000);
    MP_Params p = rainbow();
    p.p[0][0] = 1.0f, p.p[1][0] = 0.3f, p.p[3][0] = 0.0f, p.p[4][0] = 1.0f;
    p.p[5][1] = 0.2f;  // centre row 0.5 H = 24, radius 19.2
    const Image out = call(dark, p, W, H);
    // Rows 25 to 47, below the centre row 24, must keep the dark red 2000 in every column: the arc
    // lies only above the centre.
    for (int y = 25; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(px(out, W, x, y)[0], 2000) << x << "," << y;
    // Row 5 lies near 24 - 19.2 = 4.8, the top of the arc over column 32; (13, 23) lies near 32 -
    // 19.2 = 12.8, the arc's end just above the centre row; both values are the green rise above
    // 2000.
    const int top = px(out, W, 32, 5)[1] - 2000, end = px(out, W, 13, 23)[1] - 2000;
    EXPECT_GT(top, 1000);
    EXPECT_LT(end, top / 2);
    EXPECT_EQ(px(out, W, 13, 24)[1], 2000);  // a = 0: the end has faded out

    const Image src = textured(W, H, 3);
    for (int row : {0, 1}) {
        p = rainbow();
        p.p[row][0] = 0.0f;  // Intensität 0 or radius 0
        // The neutral settings must give back the source exactly, not just nearly.
        EXPECT_EQ(call(src, p, W, H), src) << row;
    }
}

TEST_F(LightRainbowTest, BlendedPathInPlaceAndWorkerCounts)
{
    const Image src = textured(W, H, 5);
    // The plain result must differ from the source, or the blend check below would prove nothing.
    const Image plain = call(src, rainbow(), W, H);
    EXPECT_NE(plain, src);
    MP_Params most = rainbow();
    most.p[6][1] = 99.0f;
    const Image m = call(src, most, W, H);
    // With row 6 column 1 at 99 each channel is expected to be 99 % plain and 1 % source, within
    // 2: plain 30000 over source 10000 gives 29800.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(m[i], 0.99f * plain[i] + 0.01f * src[i], 2.0f) << i;
    MP_Params mode = rainbow();
    mode.p[6][0] = 5.0f;
    MP_Params area = rainbow();
    putArea(area, 7);
    area.geometry_needed = 1;
    // For each record the in-place run and the runs with 1 and 7 workers must equal its first
    // result; 4 workers are set after each record, so the next reference is made with 4.
    for (const MP_Params& q : {rainbow(), most, mode, area}) {
        const Image a = call(src, q, W, H);
        EXPECT_EQ(call(src, q, W, H, nullptr, true), a);
        for (int workers : {1, 7}) {
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            EXPECT_EQ(call(src, q, W, H), a) << workers << " workers";
        }
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
    }
    // The mode and area records must change the result, so those paths were really taken.
    EXPECT_NE(call(src, mode, W, H), plain);
    EXPECT_NE(call(src, area, W, H), plain);
}

TEST_F(LightRainbowTest, TinyPicturesAndHostileRowsFinish)
{
    // Huge, NaN and infinite values for every filled cell; the calls only have to return 0.
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const auto& s : sizes) {
        const Image src = textured(s[0], s[1], 5);
        for (float v : wild) {
            MP_Params p = rainbow();
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 12; ++c)
                    p.p[r][c] = v;
            // rc starts at 1 so that the check proves the call stored 0.
            int rc = 1;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
            // The second call also makes the two row 6 cells wild.
            p.p[6][0] = v;
            p.p[6][1] = v;
            call(src, p, s[0], s[1], &rc);
            EXPECT_EQ(rc, 0);
        }
    }
}

} // namespace
