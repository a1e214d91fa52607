#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int W = 64;
constexpr int H = 48;
constexpr int G = 6;  // geometry row used by the tests

struct Shape {
    float direction;
    float halfWidth;
    float halfHeight;
    float sharpness;
    float exponent;
    float opacity;
    float cx;
    float cy;
};

class GeometrySetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAbort(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAbort(0);
        MP_FreeGeometryBuffers();
    }
    void put(int s, const Shape& shape)
    {
        float* f = &p.p[G][8 * s];
        f[0] = shape.direction;
        f[1] = shape.halfWidth;
        f[2] = shape.halfHeight;
        f[3] = shape.sharpness;
        f[4] = shape.exponent;
        f[5] = shape.opacity;
        f[6] = shape.cx;
        f[7] = shape.cy;
    }
    float at(int x, int y) const { return MP_calcGeometryMethodOpacity(x, y, W, H, G, &p); }
    int prepare(int w = W, int h = H) { return MP_MT_PrepareGeometrySets(w, h, G, &p); }

    MP_Params p{};
};

TEST_F(GeometrySetsTest, ExecutorCountIsLastSetInUsePlusOne)
{
    EXPECT_EQ(MP_CalcGeometryNeeded(&p, G), 0);
    p.p[G][8 * 0] = 1.0f;
    p.p[G][8 * 5] = 2.0f;
    EXPECT_EQ(MP_CalcGeometryNeeded(&p, G), 6);
    p.p[G][8 * 0] = 0.0f;
    p.p[G][8 * 5] = 0.0f;
    p.p[G][8 * 3] = 3.0f;
    p.p[G][8 * 7] = -1.0f;
    EXPECT_EQ(MP_CalcGeometryNeeded(&p, G), 8);
    p.p[G][8 * 31] = NAN;
    EXPECT_EQ(MP_CalcGeometryNeeded(&p, G), 32);
    // Only the first float of a set decides; other rows and bad rows are not read.
    MP_Params q{};
    q.p[G][1] = 1.0f;
    q.p[G - 1][0] = 1.0f;
    EXPECT_EQ(MP_CalcGeometryNeeded(&q, G), 0);
    EXPECT_EQ(MP_CalcGeometryNeeded(&q, -1), 0);
    EXPECT_EQ(MP_CalcGeometryNeeded(&q, MP_MAX_PARAMETER), 0);
    EXPECT_EQ(MP_CalcGeometryNeeded(nullptr, G), 0);
}

TEST_F(GeometrySetsTest, PreparationCountsListsAndRewritesTheSets)
{
    put(0, {1, 0.25f, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.25f});
    put(5, {2, 0.1f, 0.1f, 1, 0, 1, 0.1f, 0.1f});
    put(9, {3, 0.1f, 0.1f, 1, 0, 1, 0.1f, 0.1f});
    put(12, {NAN, 0.1f, 0.1f, 1, 0, 1, 0.1f, 0.1f});
    put(20, {1, 0.1f, 0.1f, 0, 1, 1, 0.9f, 0.9f});
    p.geometry_needed = 21;  // as the executor left it
    EXPECT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 5);
    ASSERT_EQ(p.geometry_addam, 2);
    EXPECT_EQ(p.geometry_addidx[0], 0);
    EXPECT_EQ(p.geometry_addidx[1], 20);
    ASSERT_EQ(p.geometry_subam, 1);
    EXPECT_EQ(p.geometry_subidx[0], 5);

    const float* s0 = &p.p[G][0];
    EXPECT_FLOAT_EQ(s0[1], 1.0f / ((0.25f * 0.999f + 0.001f) * W));
    EXPECT_FLOAT_EQ(s0[2], 1.0f / ((0.5f * 0.999f + 0.001f) * H));
    EXPECT_FLOAT_EQ(s0[3], 0.5f * 1.999f + 0.001f);
    EXPECT_NEAR(s0[4], 2.000016f, 1e-6f);  // ellipse: f = 0.5005, ((f - 0.5) x 8)^2 + 2
    EXPECT_FLOAT_EQ(s0[6], 32.0f);
    EXPECT_FLOAT_EQ(s0[7], 12.0f);
    EXPECT_FLOAT_EQ(p.p[G][8 * 5 + 4], 1.002f);              // diamond: f x 2 + 1
    EXPECT_NEAR(p.p[G][8 * 20 + 4], 18.0f, 1e-4f);            // nearly a rectangle
    EXPECT_FLOAT_EQ(p.p[G][8 * 20 + 3], 2.0f);                 // soft edge
    EXPECT_FLOAT_EQ(p.p[G][8 * 1 + 1], 0.0f);                  // unused sets stay as they were

    MP_Params none{};
    EXPECT_EQ(MP_MT_PrepareGeometrySets(W, H, G, &none), MP_SUCCESS);
    EXPECT_EQ(none.geometry_needed, 0);
}

TEST_F(GeometrySetsTest, AdditiveSetGivesItsOpacityAtTheCentreAndNothingOutside)
{
    put(0, {1, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    prepare();
    EXPECT_FLOAT_EQ(at(32, 24), 0.5f);
    EXPECT_EQ(at(0, 0), 0.0f);
    EXPECT_EQ(at(63, 24), 0.0f);  // beyond the half-width of 16 columns
    EXPECT_EQ(at(32, 47), 0.0f);  // beyond the half-height of 12 rows
    const float mid = at(40, 24);
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 0.5f);
}

// The value inside a set comes from its 16,384-entry table at the fixed-point shape value.
TEST_F(GeometrySetsTest, OpacityFollowsTheQuantisedShapeValue)
{
    put(0, {1, 0.4f, 0.4f, 0.3f, 0.5f, 0.8f, 0.5f, 0.5f});
    prepare();
    const float* s = &p.p[G][0];
    const float kx = s[1], ky = s[2], falloff = s[3], e = s[4], opacity = s[5];
    const float q = 1.0f / 16383.0f;
    const float inv = 1.0f / (e * 0.08f + 1.0f - 0.08f);
    for (auto [x, y] : {std::pair{40, 27}, std::pair{20, 30}, std::pair{50, 15}, std::pair{33, 24}}) {
        const int tx = static_cast<int>(std::pow(std::fabs(x - 32.0f) * kx, e) * 268435456.0f);
        const int ty = static_cast<int>(std::pow(std::fabs(y - 24.0f) * ky, e) * 268435456.0f);
        const int index = (tx + ty) >> 14;
        ASSERT_LT(index, 16384);
        float want = std::pow(1.0f - std::pow(static_cast<float>(index) * q, inv), falloff) * opacity;
        if (want < 0.0025f)
            want = 0.0f;
        EXPECT_EQ(at(x, y), want) << x << "," << y;
    }
}

TEST_F(GeometrySetsTest, SubtractiveSets)
{
    // Only subtractive sets: full coverage outside, none at the centre of a hard, opaque one.
    put(2, {2, 0.2f, 0.2f, 1, 0.5f, 1, 0.5f, 0.5f});
    prepare();
    EXPECT_EQ(p.geometry_addam, 0);
    EXPECT_EQ(at(0, 0), 1.0f);
    EXPECT_EQ(at(32, 24), 0.0f);

    // An additive and a subtractive set of equal opacity on top of each other cancel.
    MP_Params fresh{};
    p = fresh;
    put(0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 0.7f, 0.5f, 0.5f});
    put(1, {2, 0.2f, 0.2f, 0.5f, 0.5f, 0.7f, 0.5f, 0.5f});
    prepare();
    for (int y = 0; y < H; y += 3)
        for (int x = 0; x < W; x += 3)
            ASSERT_EQ(at(x, y), 0.0f) << x << "," << y;

    // A weaker subtractive set takes its strength off the additive one.
    p = fresh;
    put(0, {1, 0.2f, 0.2f, 1, 0.5f, 0.9f, 0.5f, 0.5f});
    put(1, {2, 0.2f, 0.2f, 1, 0.5f, 0.3f, 0.5f, 0.5f});
    prepare();
    EXPECT_NEAR(at(32, 24), 0.6f, 1e-6f);
}

TEST_F(GeometrySetsTest, LowValuesAreClippedAndOtherDirectionsChangeNothing)
{
    put(0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 0.002f, 0.5f, 0.5f});
    prepare();
    EXPECT_EQ(at(32, 24), 0.0f);
    put(0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 0.003f, 0.5f, 0.5f});
    prepare();
    EXPECT_FLOAT_EQ(at(32, 24), 0.003f);

    MP_Params fresh{};
    p = fresh;
    put(4, {3, 0.2f, 0.2f, 1, 0.5f, 1, 0.5f, 0.5f});
    prepare();
    EXPECT_EQ(p.geometry_needed, 1);
    for (int y = 0; y < H; y += 4)
        for (int x = 0; x < W; x += 4)
            ASSERT_EQ(at(x, y), 1.0f);
}

TEST_F(GeometrySetsTest, PanoramaWrapsAroundTheSides)
{
    const int w = 200;
    const int h = 40;
    const Shape edge{1, 0.05f, 0.5f, 1, 0.5f, 1, 0.02f, 0.5f};
    put(0, edge);
    prepare(w, h);
    EXPECT_EQ(MP_calcGeometryMethodOpacity(199, 20, w, h, G, &p), 0.0f);
    EXPECT_GT(MP_calcGeometryMethodOpacity(4, 20, w, h, G, &p), 0.9f);

    MP_UI_SetPanoramaMode(1);
    put(0, edge);
    prepare(w, h);
    // Half-width (0.05 x 0.999 + 0.001) x 200 = 10.19 columns around column 4: the shape
    // reaches back to column 193.81 of the other side.
    std::vector<int> covered;
    for (int x = 100; x < w; ++x)
        if (MP_calcGeometryMethodOpacity(x, 20, w, h, G, &p) > 0.0f)
            covered.push_back(x);
    EXPECT_EQ(covered, (std::vector<int>{194, 195, 196, 197, 198, 199}));
    EXPECT_EQ(MP_calcGeometryMethodOpacity(199, 20, w, h, G, &p), MP_calcGeometryMethodOpacity(9, 20, w, h, G, &p));
}

TEST_F(GeometrySetsTest, TablesFollowChangedSetsAndSurviveFreeing)
{
    put(0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    prepare();
    EXPECT_FLOAT_EQ(at(32, 24), 0.5f);
    // Same falloff and shape, other opacity: the table must be refilled.
    put(0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f});
    prepare();
    EXPECT_FLOAT_EQ(at(32, 24), 0.8f);
    const float soft = at(40, 24);
    // Other sharpness only.
    put(0, {1, 0.3f, 0.3f, 1.0f, 0.5f, 0.8f, 0.5f, 0.5f});
    prepare();
    EXPECT_GT(at(40, 24), soft);
    const float hard = at(40, 24);
    // The same set again after the buffers were freed.
    MP_FreeGeometryBuffers();
    put(0, {1, 0.3f, 0.3f, 1.0f, 0.5f, 0.8f, 0.5f, 0.5f});
    prepare();
    EXPECT_EQ(at(40, 24), hard);
}

TEST_F(GeometrySetsTest, AbortLeavesNoStaleTable)
{
    put(0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f});
    MP_UI_SetAbort(1);
    prepare();
    EXPECT_EQ(p.geometry_needed, 1);
    EXPECT_EQ(at(32, 24), 0.0f);  // nothing was computed: the area is empty
    MP_UI_SetAbort(0);
    put(0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f});
    prepare();
    EXPECT_FLOAT_EQ(at(32, 24), 0.6f);
}

TEST_F(GeometrySetsTest, CoordinatesAndSizesOutOfRange)
{
    put(0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.0f, 0.0f});
    put(1, {2, 0.1f, 0.1f, 0.5f, 0.5f, 1, 1.0f, 1.0f});
    prepare();
    EXPECT_EQ(at(-100, -5), at(0, 0));
    EXPECT_EQ(at(1000, 5000), at(W - 1, H - 1));
    EXPECT_GT(at(-1, -1), 0.9f);

    // A row at once, including columns outside the image, matches pixel by pixel.
    std::vector<float> row(W + 20);
    for (int y : {0, 5, 24, 47}) {
        MP_calcGeometryRowOpacity(y, -10, W + 10, &p, row.data());
        for (int x = -10; x < W + 10; ++x)
            ASSERT_EQ(row[x + 10], at(x, y)) << x << "," << y;
    }

    // Shapes with broken floats cover nothing and never read outside a table.
    MP_Params fresh{};
    p = fresh;
    put(0, {1, NAN, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f});
    put(1, {1, 0.2f, 0.2f, 0.5f, NAN, 1, 0.5f, 0.5f});
    put(2, {1, 0.2f, 0.2f, 0.5f, -40.0f, 1, 0.5f, 0.5f});
    put(3, {1, -0.001f / 0.999f, 0.2f, 0.5f, 0.5f, 1, INFINITY, 0.5f});
    prepare();
    for (int y = 0; y < H; y += 2)
        for (int x = 0; x < W; x += 2) {
            const float v = at(x, y);
            ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << x << "," << y;
        }

    EXPECT_EQ(MP_MT_PrepareGeometrySets(0, H, G, &p), MP_BADSIZE);
    EXPECT_EQ(p.geometry_needed, 0);
    EXPECT_EQ(MP_MT_PrepareGeometrySets(W, H, G, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_AllocGeometryBuffers(-1, 5), MP_BADSIZE);
}

// A set whose width or height float is 0 still covers a strip of 0.001 of the image.
TEST_F(GeometrySetsTest, ZeroWidthKeepsAThinStrip)
{
    const int w = 4000;
    const int h = 10;
    put(0, {1, 0.0f, 0.5f, 1, 0.5f, 1, 0.5f, 0.5f});
    prepare(w, h);
    EXPECT_GT(MP_calcGeometryMethodOpacity(2000, 5, w, h, G, &p), 0.9f);
    EXPECT_GT(MP_calcGeometryMethodOpacity(2003, 5, w, h, G, &p), 0.0f);
    EXPECT_EQ(MP_calcGeometryMethodOpacity(2004, 5, w, h, G, &p), 0.0f);
}

} // namespace
