// Cases of the single painting and drawing operators on small pictures.

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Tables.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>

using namespace painttest;

namespace {

constexpr const char* kOil = "MP_calcPixelOilpaint";
constexpr const char* kPencil = "MP_calcPixelPencilPaint";
constexpr const char* kColorPencil = "MP_calcPixelColorPencilPaint";
constexpr const char* kLight = "MP_calcPixelLightPaint";
constexpr const char* kComic = "MP_calcPixelComicPaint";

// ---- Oil painting

TEST_F(PaintingTest, OilRadiusZeroWithStepTwoSamplesTheRowsAboveAndBelowOnly)
{
    // Bright and dark rows in turn: without the centre row every pixel takes the other value.
    const int w = 9, h = 8;
    // Odd rows hold 50000, even rows 10000.
    const Image src = makeImage(w, h, [](int, int y, std::uint16_t* p) { p[0] = p[1] = p[2] = y % 2 ? 50000 : 10000; });
    MP_Params p = record(kOil);
    p.p[0][0] = 0.0f;
    p.loopstep = 2;
    const Image out = run(kOil, src, p, w, h);
    // Border rows and columns are left out; only inner pixels are checked.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            EXPECT_EQ(px(out, w, x, y)[0], y % 2 ? 10000 : 50000) << x << "," << y;
}

TEST_F(PaintingTest, OilFlatPictureStaysAndLoneExtremesMelt)
{
    const int w = 15, h = 13;
    MP_Params p = record(kOil);
    p.p[0][0] = 0.006f; // radius 3
    p.loopstep = 1;
    const Image flatSrc = flat(w, h, 21000, 33000, 45000);
    // A flat picture must come back exactly.
    EXPECT_EQ(run(kOil, flatSrc, p, w, h), flatSrc);
    for (bool bright : {true, false}) {
        Image src = flat(w, h, bright ? 2000 : 60000, bright ? 2000 : 60000, bright ? 2000 : 60000);
        // Offset 3 (6 w + 7) is pixel (7, 6), the middle of the 15 x 13 picture.
        std::uint16_t* c = &src[3 * (6 * w + 7)];
        c[0] = c[1] = c[2] = bright ? 60000 : 2000;
        const Image out = run(kOil, src, p, w, h);
        const int v = px(out, w, 7, 6)[0];
        // The lone pixel must be neither kept nor set to the ground value.
        EXPECT_GT(v, 2000) << bright;
        EXPECT_LT(v, 60000) << bright;
        // The mean of a window of many samples lies close to the ground.
        EXPECT_LT(std::abs(v - (bright ? 2000 : 60000)), 10000) << bright;
    }
}

TEST_F(PaintingTest, OilRankBoundsDecideBetweenKeepAndMean)
{
    // Radius 1, step 1: nine samples, t >> 2 = 2 and (3 t) >> 2 = 6; j counts the darker
    // neighbours of the centre.
    struct Case {
        // How many of the eight neighbours are set to 10000.
        int darker;
        // Whether the centre keeps its 30000 rather than taking the mean.
        bool keeps;
    };
    // Ranks 3 to 5 lie inside the bounds 2 and 6 and keep the centre; 0, 2, 6 and 8 give the mean.
    const Case cases[] = {{0, false}, {2, false}, {3, true}, {5, true}, {6, false}, {8, false}};
    const int w = 5, h = 5;
    MP_Params p = record(kOil);
    p.p[0][0] = 0.0f;
    p.loopstep = 1;
    for (const Case& c : cases) {
        Image src = flat(w, h, 50000, 50000, 50000);
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                std::uint16_t* q = &src[3 * ((2 + dy) * w + 2 + dx)];
                if (dx == 0 && dy == 0)
                    q[0] = q[1] = q[2] = 30000;
                else if (n++ < c.darker)
                    q[0] = q[1] = q[2] = 10000;
            }
        const Image out = run(kOil, src, p, w, h);
        // The mean runs over all nine samples, centre included: darker = 2 gives (30000 + 20000 +
        // 300000) / 9 = 38888.
        const int expected = c.keeps ? 30000 : (30000 + 10000 * c.darker + 50000 * (8 - c.darker)) / 9;
        EXPECT_NEAR(px(out, w, 2, 2)[0], expected, 1) << c.darker;
    }
}

TEST_F(PaintingTest, OilBlendedPathMatchesTheDirectOne)
{
    const int w = 32, h = 24;
    const Image src = textured(w, h, 11);
    MP_Params p = record(kOil);
    p.p[0][0] = 0.01f;
    const Image plain = run(kOil, src, p, w, h);
    // Row 1 column 1 at 99.9 takes the blended path; each channel may differ from the plain result
    // by 0.1 % of the plain change plus 2.
    p.p[1][1] = 99.9f;
    const Image blended = run(kOil, src, p, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        EXPECT_LE(std::abs(blended[i] - plain[i]), 0.001 * std::abs(plain[i] - src[i]) + 2.0) << i;
}

TEST_F(PaintingTest, OilPanoramaWrapsColumnsAndStartsAtRowZero)
{
    const int w = 12, h = 10;
    MP_Params p = record(kOil);
    p.p[0][0] = 0.0f;
    p.loopstep = 1;
    // Dark picture with a bright last column: only the wrapped walk of column 0 sees it.
    const Image src = makeImage(w, h, [&](int x, int, std::uint16_t* q) { q[0] = q[1] = q[2] = x == w - 1 ? 60000 : 1000; });
    const Image plain = run(kOil, src, p, w, h);
    // With panorama mode on, column 0's window wraps round to column 11.
    MP_UI_SetPanoramaMode(1);
    const Image pano = run(kOil, src, p, w, h);
    // Without panorama column 0 sees only dark pixels and stays 1000; with it the bright column
    // raises it.
    EXPECT_EQ(px(plain, w, 0, 5)[0], 1000);
    EXPECT_GT(px(pano, w, 0, 5)[0], 1000);
    // Radius 2 (unit multiplier 0.5), step 2: in row 1 the clipped grid samples rows 1 and 3,
    // the panorama walk rows 0 and 2.
    p.p[0][0] = 0.008f;
    p.loopstep = 2;
    // Row 0 is bright, 60000; the other rows rise slowly from 1100 at row 1.
    const Image rows = makeImage(w, h, [](int, int y, std::uint16_t* q) { q[0] = q[1] = q[2] = y == 0 ? 60000 : 1000 + 100 * y; });
    MP_UI_SetPanoramaMode(0);
    const Image clipped = run(kOil, rows, p, w, h);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = run(kOil, rows, p, w, h);
    // The clipped grid at (5, 1) sees no bright sample and stays under 2000; the wrapped walk
    // reaches row 0 and goes above 20000.
    EXPECT_LT(px(clipped, w, 5, 1)[0], 2000);
    EXPECT_GT(px(wrapped, w, 5, 1)[0], 20000);
}

// ---- Pencil drawings

TEST_F(PaintingTest, PencilFlatPictureAndCurves)
{
    const int w = 16, h = 12;
    const Image src = flat(w, h, 12000, 30000, 50000);
    for (const char* key : {kPencil, kColorPencil}) {
        MP_Params p = record(key);
        // The default record turns a flat picture fully white with both keys.
        EXPECT_EQ(run(key, src, p, w, h), flat(w, h, 65535, 65535, 65535)) << key;
        // After curveOne on row 2 with 0, both keys must return the source within 1.
        curveOne(p, 2, 0.0f);
        const Image kept = run(key, src, p, w, h);
        for (std::size_t i = 0; i < src.size(); ++i)
            EXPECT_NEAR(kept[i], src[i], 1) << key << " " << i;
    }
}

TEST_F(PaintingTest, PencilDifferencesCountAlikeInBothDirections)
{
    const int w = 11, h = 11;
    MP_Params p = record(kPencil);
    // The plane holds the red channel unchanged, so the differences are exactly +-20000.
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    Image out[2];
    for (int s = 0; s < 2; ++s) {
        const Image src = makeImage(w, h, [&](int x, int y, std::uint16_t* q) {
            // s = 0 puts the ring at 10000, s = 1 at 50000, with the centre at 30000 both times.
            const int v = (x == 5 && y == 5) ? 30000 : (s ? 30000 + 20000 : 30000 - 20000);
            q[0] = q[1] = q[2] = static_cast<std::uint16_t>(v);
        });
        out[s] = run(kPencil, src, p, w, h);
    }
    // The centre gets the same value for both signs, and it stays below white, so a line was
    // drawn.
    EXPECT_EQ(px(out[0], w, 5, 5)[0], px(out[1], w, 5, 5)[0]);
    EXPECT_LT(px(out[0], w, 5, 5)[0], 65535);
}

TEST_F(PaintingTest, PencilReachesTwoRowsAtTheSmallestScale)
{
    const int w = 9, h = 11;
    MP_Params p = record(kPencil, 0.01f);
    // A black pixel on white: every neighbour that turns black lowers its line strength.
    Image base = flat(w, h, 65535, 65535, 65535);
    // The black pixel sits at (4, 5).
    base[3 * (5 * w + 4)] = base[3 * (5 * w + 4) + 1] = base[3 * (5 * w + 4) + 2] = 0;
    const Image ref = run(kPencil, base, p, w, h);
    // A second black pixel two rows above (4, 5) must change its value; three rows above it must
    // not.
    for (int dy : {2, 3}) {
        Image src = base;
        std::uint16_t* q = &src[3 * ((5 - dy) * w + 4)];
        q[0] = q[1] = q[2] = 0;
        const Image out = run(kPencil, src, p, w, h);
        if (dy == 2)
            EXPECT_NE(px(out, w, 4, 5)[0], px(ref, w, 4, 5)[0]);
        else
            EXPECT_EQ(px(out, w, 4, 5)[0], px(ref, w, 4, 5)[0]);
    }
}

TEST_F(PaintingTest, ColorPencilKeepsTheCentreColourOnAStrongEdge)
{
    const int w = 9, h = 9;
    MP_Params p = record(kColorPencil);
    p.p[1][0] = 1.0f; // hard lines
    // A centre of (65535, 20000, 65535) on black.
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        const bool centre = x == 4 && y == 4;
        q[0] = centre ? 65535 : 0;
        q[1] = centre ? 20000 : 0;
        q[2] = centre ? 65535 : 0;
    });
    const Image colour = run(kColorPencil, src, p, w, h);
    const Image grey = run(kPencil, src, p, w, h);
    const std::uint16_t* c = px(colour, w, 4, 4);
    // The colour pencil keeps the centre green within 10 % of 45535 around 20000, while the grey
    // pencil puts it under 6554.
    EXPECT_NEAR(c[1], 20000, 0.1 * 45535);
    EXPECT_LT(px(grey, w, 4, 4)[1], 6554);
    // The black corner stays grey in the colour result, red equal to green.
    EXPECT_EQ(px(colour, w, 0, 0)[0], px(colour, w, 0, 0)[1]);
}

// ---- Light drawing

TEST_F(PaintingTest, LightPaintFlatPictureIsBlack)
{
    const int w = 16, h = 12;
    // A flat picture has no gradient, so the whole output must be black.
    EXPECT_EQ(run(kLight, flat(w, h, 30000, 40000, 50000), record(kLight), w, h), flat(w, h, 0, 0, 0));
}

TEST_F(PaintingTest, LightPaintStepsWeightsAndBlur)
{
    // A vertical step: the edge pixels light up; with more steps the blur spreads a halo.
    const int w = 40, h = 8;
    // Columns 0 to 19 are black, columns 20 onward 40000.
    const Image src = makeImage(w, h, [](int x, int, std::uint16_t* q) { q[0] = q[1] = q[2] = x < 20 ? 0 : 40000; });
    MP_Params p = record(kLight);
    p.p[0][0] = 1.0f / (0.7f * 6.0f); // gain 1
    p.p[1][0] = 0.0f;
    p.p[3][0] = 0.0f;                 // one step
    const Image one = run(kLight, src, p, w, h);
    // With gain 1 and one step the edge pixel (20, 4) reaches 0.3 of the 40000 step, 12000, and
    // column 24 stays 0.
    EXPECT_NEAR(px(one, w, 20, 4)[0], 40000 * 0.3, 3);
    EXPECT_EQ(px(one, w, 24, 4)[0], 0);
    p.p[3][0] = 1.0f; // ten steps, nine blurs
    const Image ten = run(kLight, src, p, w, h);
    // With ten steps the blur must carry light out to column 24.
    EXPECT_GT(px(ten, w, 24, 4)[0], 0);
}

TEST_F(PaintingTest, LightPaintFullContrastLightsOnlySteepGradients)
{
    const int w = 24, h = 6;
    MP_Params p = record(kLight);
    // Row 1 column 0 at 1 is the full contrast of the test name.
    p.p[1][0] = 1.0f;
    for (int step : {12000, 24000}) { // a gradient of 5 x step / 65535: 0.92 and 1.83
        const Image src = makeImage(w, h, [&](int x, int, std::uint16_t* q) { q[0] = q[1] = q[2] = x < 12 ? 0 : step; });
        const Image out = run(kLight, src, p, w, h);
        // The gentler step must leave the whole picture black; the steeper one must light column
        // 12.
        if (step == 12000)
            EXPECT_EQ(out, flat(w, h, 0, 0, 0));
        else
            EXPECT_GT(px(out, w, 12, 3)[0], 0);
    }
}

TEST_F(PaintingTest, LightPaintAreaOpacityActsTwice)
{
    const int w = 32, h = 24;
    const Image src = textured(w, h, 12);
    MP_Params p = record(kLight);
    p.p[4][0] = 0.3f;
    const Image full = run(kLight, src, p, w, h);
    // Area on row 6 at 0.5; the next line puts the whole picture inside the set.
    putArea(p, 6, 0.5f);
    p.p[6][1] = p.p[6][2] = 2.0f; // the whole picture inside the set
    const Image half = run(kLight, src, p, w, h);
    int checked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Only pixels with opacity strictly between 0 and 1 are checked; NaN fails the first
            // test and is skipped too.
            const float a = MP_calcGeometryMethodOpacity(x, y, w, h, 6, &p);
            if (!(a > 0.0f) || a >= 1.0f)
                continue;
            for (int c = 0; c < 3; ++c) {
                const float s = px(src, w, x, y)[c], f = px(full, w, x, y)[c];
                // Channels that reached 65535 in the full run are skipped, as a clipped value does
                // not follow the linear mix.
                if (f >= 65535.0f)
                    continue;
                // The opacity is expected to act twice, so the mix uses a squared: a = 0.5, s =
                // 10000, f = 30000 gives 15000.
                EXPECT_NEAR(px(half, w, x, y)[c], s + a * a * (f - s), 3.0) << x << "," << y;
                ++checked;
            }
        }
    // More than 100 checked channels, so the test cannot pass by skipping every pixel.
    EXPECT_GT(checked, 100);
}

// ---- Comic style

TEST_F(PaintingTest, ComicFlatAreaDrawsNoLine)
{
    const int w = 16, h = 12;
    MP_Params p = record(kComic);
    p.p[4][2] = 1.0f; // red lines
    // Green and blue parts of the line colour are 0, so any drawn line would show as red above
    // green.
    p.p[4][3] = p.p[4][4] = 0.0f;
    const Image out = run(kComic, flat(w, h, 30000, 30000, 30000), p, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red equal to green everywhere means no line; above 0 means the area is not black.
            EXPECT_EQ(px(out, w, x, y)[0], px(out, w, x, y)[1]) << x << "," << y;
            EXPECT_GT(px(out, w, x, y)[0], 0);
        }
}

TEST_F(PaintingTest, ComicStrongEdgeTakesTheLineColourAndRowZeroSamplesItself)
{
    // Radius 1: rows -1 and 1 away from the border, only the centre row in row 0.
    const int w = 9, h = 8;
    // Odd rows are white, even rows black.
    const Image src = makeImage(w, h, [](int, int y, std::uint16_t* q) { q[0] = q[1] = q[2] = y % 2 ? 65535 : 0; });
    MP_Params p = record(kComic);
    p.p[0][0] = 0.0f;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.4f;
    p.p[4][4] = 0.6f;
    const Image out = run(kComic, src, p, w, h);
    // q = (0.3 - 0.144) 0.99 + 0.005 = 0.15944, and P1 = 1 - fmod(1, q) = 1 - 0.04336 = 0.95664,
    // the factor the white rows carry.
    const float q = (0.3f - 0.48f * 0.3f) * 0.99f + 0.005f;
    const float P1 = std::max(0.001f, 1.0f - std::fmod(1.0f, q));
    for (int y = 1; y < h - 1; ++y) {
        const std::uint16_t* c = px(out, w, 4, y);
        const float k = y % 2 ? P1 : 1.0f;
        // The white centre's plane value is a little below 65535: a relative tolerance.
        for (int ch = 0; ch < 3; ++ch) {
            // Channel ch is expected at (ch + 1) 0.2 of full scale times k: on a black row red
            // 13107, green 26214, blue 39321.
            const float e = 0.2f * static_cast<float>(ch + 1) * k * 65535.0f;
            EXPECT_NEAR(c[ch], e, 0.0005f * e + 1.0f) << y << " " << ch;
        }
    }
    // Row 0 samples only itself, which is black, so red and blue stay 0.
    EXPECT_EQ(px(out, w, 4, 0)[0], 0);
    EXPECT_EQ(px(out, w, 4, 0)[2], 0);
}

TEST_F(PaintingTest, ComicFiveStepsPosterise)
{
    MP_Params p = record(kComic);
    p.p[3][0] = 0.0f;
    const Image src = textured(8, 6, 13);
    // The run's result is not checked; the table is read after it.
    run(kComic, src, p, 8, 6);
    struct Case {
        float v;
        float step;
    };
    // Each case gives a value and the step it should map to; a negative step stands for the
    // expected factor 1.
    const Case cases[] = {{0.0005f, -1.0f}, {0.2f, 0.0f}, {0.35f, 0.302f}, {0.7f, 0.604f}, {0.95f, 0.906f}};
    for (const Case& c : cases) {
        // The value is rounded down to the table's grid: 0.35 gives i = 22937.
        const int i = static_cast<int>(c.v * 65535.0f);
        const float v = static_cast<float>(i) / 65535.0f;
        // The expected factor is step over value: for 0.35, 0.302 / 0.35 is about 0.863; for 0.2
        // the step 0 is raised to 0.001, giving 0.005.
        const float expected = c.step < 0.0f ? 1.0f : std::max(0.001f, c.step) / v;
        // The tolerance is relative, 1e-4 of the expected factor.
        EXPECT_NEAR(MP_SharedLUT3[i], expected, 1e-4f * expected) << c.v;
    }
}

} // namespace
