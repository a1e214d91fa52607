/*
 * Checks the bilinear and nearest image samplers against an integer reference that blends four
 * neighbouring pixels with 14-bit fractions. members() puts every bilinear variant behind one
 * callable that reports three ints on the 16-bit scale, with -1 for channels it does not return,
 * so the random-coordinate and whole-coordinate tests can loop over one table. clampAxis and
 * wrapAxis supply the columns, rows and fractions that each edge rule should pick. The remaining
 * tests pin exact edge values, accumulation into caller totals, fmod reduction of far coordinates,
 * non-finite input and negative coordinates on clamped members.
 */
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Samplers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Five columns by four rows, small enough that the drawn coordinates reach the edges and wrap
// seams often.
constexpr int W = 5;
constexpr int H = 4;

std::vector<std::uint16_t> image16()
{
    // A fixed seed makes the pixel values, and so any failure, repeat from run to run; there are
    // three interleaved channels per pixel.
    std::mt19937 rng(7);
    std::vector<std::uint16_t> v(W * H * 3);
    for (auto& x : v)
        x = static_cast<std::uint16_t>(rng() & 0xFFFF);
    return v;
}

std::vector<std::uint8_t> image8()
{
    // A different seed from the 16-bit image, on the same layout.
    std::mt19937 rng(8);
    std::vector<std::uint8_t> v(W * H * 3);
    for (auto& x : v)
        x = static_cast<std::uint8_t>(rng() & 0xFF);
    return v;
}

// The interpolation written out independently: columns and rows already resolved by the caller.
int reference(const std::vector<int>& s, int w, int c0, int c1, int r0, int r1, long fx, long fy, int ch, int vshift)
{
    // Pixels are row-major with three interleaved channels, so channel ch of pixel (c, r) sits at
    // (r * w + c) * 3 + ch.
    auto at = [&](int c, int r) { return static_cast<long>(s[(r * w + c) * 3 + ch]); };
    // The vertical blend comes first, with fy out of 16384. A vshift of 14 keeps 16-bit input on
    // its scale, while 6 lifts 8-bit input by 256, e.g. 255 * 16384 >> 6 = 65280. Rows of 100 and
    // 200 with fy 8192 give 150.
    const long left = (at(c0, r0) * (16384 - fy) + at(c0, r1) * fy) >> vshift;
    const long right = (at(c1, r0) * (16384 - fy) + at(c1, r1) * fy) >> vshift;
    // The horizontal blend always shifts by 14, and both shifts floor, so a member must match this
    // rounding bit for bit.
    return static_cast<int>((left * (16384 - fx) + right * fx) >> 14);
}

// Every member reduced to "three ints on the 16-bit scale" (channels it does not return are -1),
// so one table of cases checks them all.
struct Member {
    const char* name;
    // Selects the 6-bit vertical shift in the reference and the factor of 256 when checking whole
    // pixels.
    bool eightBit;
    // Selects wrapAxis and the wide signed coordinate range instead of clampAxis.
    bool wrap;
    // Fills three ints, where -1 marks a channel the member does not produce; the tests skip such
    // channels.
    std::function<void(float, float, int*)> sample;
};

std::vector<Member> members(const std::vector<std::uint16_t>& s16, const std::vector<std::uint8_t>& s8)
{
    const std::uint16_t* p = s16.data();
    const std::uint8_t* q = s8.data();
    // Float members scale the 16-bit result by MP_INV65535. Dividing by it and rounding recovers
    // the integer, so their output can be compared exactly with the integer reference.
    auto f = [](float v) { return static_cast<int>(std::lround(v / MP_INV65535)); };
    std::vector<Member> m;
    m.push_back({"RGB16Bilinear", false, false, [=](float x, float y, int* o) {
                     const MP_float3 v = MP_SampleRGB16Bilinear(x, y, W, H, p);
                     o[0] = f(v.r), o[1] = f(v.g), o[2] = f(v.b);
                 }});
    m.push_back({"RGB16BilinearR/G/B", false, false, [=](float x, float y, int* o) {
                     o[0] = f(MP_SampleRGB16BilinearR(x, y, W, H, p));
                     o[1] = f(MP_SampleRGB16BilinearG(x, y, W, H, p));
                     o[2] = f(MP_SampleRGB16BilinearB(x, y, W, H, p));
                 }});
    m.push_back({"RGB16BilinearInt", false, false, [=](float x, float y, int* o) { MP_SampleRGB16BilinearInt(x, y, W, H, p, o, o + 1, o + 2); }});
    m.push_back({"RGB16BilinearAddInt", false, false, [=](float x, float y, int* o) {
                     // Preloading 100 and subtracting it afterwards checks that the member adds to
                     // the totals rather than overwriting them.
                     o[0] = o[1] = o[2] = 100;
                     MP_SampleRGB16BilinearAddInt(x, y, W, H, p, o, o + 1, o + 2);
                     o[0] -= 100, o[1] -= 100, o[2] -= 100;
                 }});
    m.push_back({"RGB16BilinearShort", false, false, [=](float x, float y, int* o) {
                     std::uint16_t v[3];
                     MP_SampleRGB16BilinearShort(x, y, W, H, p, v, v + 1, v + 2);
                     o[0] = v[0], o[1] = v[1], o[2] = v[2];
                 }});
    m.push_back({"RGB16BilinearShortPair", false, false, [=](float x, float y, int* o) {
                     std::uint16_t v[2];
                     MP_SampleRGB16BilinearShortPair(x, y, W, H, p, v, v + 1);
                     // The pair fills only the first two channels.
                     o[0] = v[0], o[1] = v[1], o[2] = -1;
                 }});
    m.push_back({"RGB16GreenBilinearInt", false, false, [=](float x, float y, int* o) {
                     // Green-only members leave red and blue marked -1.
                     o[0] = o[2] = -1;
                     o[1] = MP_SampleRGB16GreenBilinearInt(x, y, W, H, p);
                 }});
    m.push_back({"RGB16BilinearIntUpperClamp", false, false, [=](float x, float y, int* o) { MP_SampleRGB16BilinearIntUpperClamp(x, y, W, H, p, o, o + 1, o + 2); }});
    m.push_back({"RGB24Bilinear", true, false, [=](float x, float y, int* o) {
                     const MP_float3 v = MP_SampleRGB24Bilinear(x, y, W, H, q);
                     o[0] = f(v.r), o[1] = f(v.g), o[2] = f(v.b);
                 }});
    m.push_back({"RGB24BilinearPair", true, false, [=](float x, float y, int* o) {
                     const MP_float2 v = MP_SampleRGB24BilinearPair(x, y, W, H, q);
                     o[0] = f(v.r), o[1] = f(v.g), o[2] = -1;
                 }});
    m.push_back({"RGB24GreenBilinear", true, false, [=](float x, float y, int* o) {
                     o[0] = o[2] = -1;
                     o[1] = MP_SampleRGB24GreenBilinear(x, y, W, H, q);
                 }});
    m.push_back({"RGB16BilinearWrap", false, true, [=](float x, float y, int* o) {
                     const MP_float3 v = MP_SampleRGB16BilinearWrap(x, y, W, H, p);
                     o[0] = f(v.r), o[1] = f(v.g), o[2] = f(v.b);
                 }});
    m.push_back({"RGB16BilinearWrapInt", false, true, [=](float x, float y, int* o) { MP_SampleRGB16BilinearWrapInt(x, y, W, H, p, o, o + 1, o + 2); }});
    m.push_back({"RGB16GreenBilinearWrap", false, true, [=](float x, float y, int* o) {
                     o[0] = o[2] = -1;
                     o[1] = f(MP_SampleRGB16GreenBilinearWrap(x, y, W, H, p));
                 }});
    m.push_back({"RGB24BilinearWrap", true, true, [=](float x, float y, int* o) {
                     const MP_float3 v = MP_SampleRGB24BilinearWrap(x, y, W, H, q);
                     o[0] = f(v.r), o[1] = f(v.g), o[2] = f(v.b);
                 }});
    m.push_back({"RGB24GreenBilinearWrap", true, true, [=](float x, float y, int* o) {
                     o[0] = o[2] = -1;
                     o[1] = MP_SampleRGB24GreenBilinearWrap(x, y, W, H, q);
                 }});
    m.push_back({"RGB24GreenBilinearWrapFloat", true, true, [=](float x, float y, int* o) {
                     o[0] = o[2] = -1;
                     o[1] = f(MP_SampleRGB24GreenBilinearWrapFloat(x, y, W, H, q));
                 }});
    m.push_back({"RGB24BilinearWrapFmod(first)", true, true, [=](float x, float y, int* o) {
                     // Distinct starting values let each subtraction isolate what the call added,
                     // in the order r1, g1, b1, r2, b2 that the checks read them back.
                     MP_SampleAccumulators acc{1, 2, 3, 4, 5};
                     // Passing the same picture as both inputs means the second picture's red and
                     // blue sums must equal the first's.
                     MP_SampleRGB24BilinearWrapFmod(x, y, W, H, q, q, &acc);
                     o[0] = acc.r1 - 1, o[1] = acc.g1 - 2, o[2] = acc.b1 - 3;
                     EXPECT_EQ(acc.r2 - 4, o[0]);
                     EXPECT_EQ(acc.b2 - 5, o[2]);
                 }});
    return m;
}

// Columns (or rows) and fraction of the edge rules, written from their definitions.
void clampAxis(float v, int n, int& i0, int& i1, long& f)
{
    // static_cast truncates toward zero; the clamped draws start at 0, so t is never negative
    // here.
    const int t = static_cast<int>(v);
    f = static_cast<long>((v - static_cast<float>(t)) * 16384.0f);
    i0 = t < 0 ? 0 : t;
    if (i0 >= n)
        i0 = n - 1;
    // Past the last column both indices clamp to n - 1, e.g. v = 6.3 with n = 5 gives i0 = i1 = 4,
    // so the fraction no longer changes the result.
    i1 = i0 + 1 >= n ? n - 1 : i0 + 1;
}

void wrapAxis(float v, int n, int& i0, int& i1, long& f)
{
    // Negative coordinates move up by whole periods before truncating, e.g. -7.3 with n = 5
    // becomes 2.7, giving columns 2 and 3 and a fraction of about 0.7 * 16384.
    while (v < 0.0f)
        v += static_cast<float>(n);
    const int t = static_cast<int>(v);
    f = static_cast<long>((v - static_cast<float>(t)) * 16384.0f);
    i0 = t % n;
    // The right neighbour of the last column is column 0, e.g. 4.6 on width 5 blends columns 4 and
    // 0.
    i1 = i0 + 1 == n ? 0 : i0 + 1;
}

TEST(SamplersTest, EveryMemberMatchesTheFixedPointInterpolation)
{
    const auto s16 = image16();
    const auto s8 = image8();
    const std::vector<int> i16(s16.begin(), s16.end());
    const std::vector<int> i8(s8.begin(), s8.end());
    std::mt19937 rng(3);
    // Clamped members draw from 0 to two pixels past the far edge to cover the clamp. Wrap members
    // draw across three periods either side of zero to cover negative wrapping.
    std::uniform_real_distribution<float> ux(0.0f, W + 2.0f), uy(0.0f, H + 2.0f), wx(-3.0f * W, 3.0f * W), wy(-3.0f * H, 3.0f * H);
    // One generator serves all members in turn, so each member gets its own 400 coordinates.
    for (const Member& m : members(s16, s8)) {
        for (int k = 0; k < 400; ++k) {
            const float x = m.wrap ? wx(rng) : ux(rng);
            const float y = m.wrap ? wy(rng) : uy(rng);
            int c0, c1, r0, r1;
            long fx, fy;
            if (m.wrap) {
                wrapAxis(x, W, c0, c1, fx);
                wrapAxis(y, H, r0, r1, fy);
            } else {
                clampAxis(x, W, c0, c1, fx);
                clampAxis(y, H, r0, r1, fy);
            }
            int out[3];
            m.sample(x, y, out);
            for (int ch = 0; ch < 3; ++ch) {
                if (out[ch] == -1)
                    continue;
                // Exact equality: every member must reproduce the fixed-point formula, not just
                // approximate it.
                const int want = reference(m.eightBit ? i8 : i16, W, c0, c1, r0, r1, fx, fy, ch, m.eightBit ? 6 : 14);
                ASSERT_EQ(out[ch], want) << m.name << " at " << x << ", " << y << " channel " << ch;
            }
        }
    }
}

TEST(SamplersTest, WholeCoordinatesReturnThePixel)
{
    const auto s16 = image16();
    const auto s8 = image8();
    for (const Member& m : members(s16, s8)) {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                int out[3];
                // A zero fraction puts the full weight on one pixel, so the result is the pixel
                // itself, with 8-bit values multiplied by 256 as the 6-bit vertical shift implies.
                m.sample(static_cast<float>(x), static_cast<float>(y), out);
                for (int ch = 0; ch < 3; ++ch) {
                    const int i = (y * W + x) * 3 + ch;
                    if (out[ch] == -1)
                        continue;
                    ASSERT_EQ(out[ch], m.eightBit ? s8[i] * 256 : s16[i]) << m.name << " pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST(SamplersTest, FloatMembersScaleByTheNearestFloatToOneOver65535)
{
    const std::vector<std::uint16_t> white16(W * H * 3, 65535);
    const std::vector<std::uint8_t> white8(W * H * 3, 255);
    // 65535 times MP_INV65535 must compare equal to 1.0f exactly.
    EXPECT_EQ(MP_SampleRGB16Bilinear(1.5f, 2.25f, W, H, white16.data()).g, 1.0f);
    EXPECT_EQ(MP_SampleRGB16BilinearWrap(-7.3f, 9.1f, W, H, white16.data()).b, 1.0f);
    // 8-bit white reaches 65280 on the 16-bit scale, so the float is 65280 * MP_INV65535, about
    // 0.99611.
    EXPECT_EQ(MP_SampleRGB24Bilinear(1.5f, 2.25f, W, H, white8.data()).r, 65280.0f * MP_INV65535);
    EXPECT_NEAR(MP_SampleRGB24BilinearWrap(0.5f, 0.5f, W, H, white8.data()).r, 0.99611f, 1e-5f);
    EXPECT_EQ(MP_SampleRGB24GreenBilinearWrapFloat(3.5f, 0.5f, W, H, white8.data()), 65280.0f * MP_INV65535);
}

TEST(SamplersTest, EdgeValuesOfTheFamily)
{
    // One row 0, 65535, 0, 65535 in every channel.
    const std::vector<std::uint16_t> row = {0, 0, 0, 65535, 65535, 65535, 0, 0, 0, 65535, 65535, 65535};
    int r, g, b;
    // H = 1 makes both rows the same, so only x blends: values 0 and 65535 with fraction 8192 give
    // (65535 * 8192) >> 14 = 32767 after flooring.
    MP_SampleRGB16BilinearInt(0.5f, 0.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 32767);
    // Beyond the right edge: the last column.
    MP_SampleRGB16BilinearInt(4.0f + 3.7f, 0.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 65535);
    // Wrap at -0.5 on width 4: the mean of the last and the first column.
    MP_SampleRGB16BilinearWrapInt(-0.5f, 0.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 32767);
    // Wrap at the width: column 0.
    MP_SampleRGB16BilinearWrapInt(4.0f, 0.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    // 5.0 reduces to column 1, which holds 65535.
    MP_SampleRGB16BilinearWrapInt(5.0f, 0.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 65535);
    // The nearest fetch truncates and holds the far edge.
    MP_SampleRGB16NearestInt(1.99f, 0.7f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 65535);
    // 2.01 truncates to column 2, which holds 0.
    MP_SampleRGB16NearestInt(2.01f, 0.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    // Both coordinates clamp, to column 3 and the only row.
    MP_SampleRGB16NearestInt(100.0f, 50.0f, 4, 1, row.data(), &r, &g, &b);
    EXPECT_EQ(r, 65535);
}

TEST(SamplersTest, AddIntAccumulates)
{
    const auto s16 = image16();
    int r = 0, g = 0, b = 0, rr, gg, bb;
    MP_SampleRGB16BilinearAddInt(2.3f, 1.6f, W, H, s16.data(), &r, &g, &b);
    MP_SampleRGB16BilinearAddInt(2.3f, 1.6f, W, H, s16.data(), &r, &g, &b);
    // Two additions starting from zero must equal twice one plain result, so each addition adds
    // exactly the plain member's value.
    MP_SampleRGB16BilinearInt(2.3f, 1.6f, W, H, s16.data(), &rr, &gg, &bb);
    EXPECT_EQ(r, 2 * rr);
    EXPECT_EQ(g, 2 * gg);
    EXPECT_EQ(b, 2 * bb);
}

TEST(SamplersTest, FmodMemberReducesFarCoordinates)
{
    std::mt19937 rng(5);
    const int w = 8, h = 3;
    std::vector<std::uint8_t> a(w * h * 3), b(w * h * 3);
    for (auto& v : a)
        v = static_cast<std::uint8_t>(rng());
    for (auto& v : b)
        v = static_cast<std::uint8_t>(rng());
    MP_SampleAccumulators far{0, 0, 0, 0, 0}, near{0, 0, 0, 0, 0};
    // 90.5 reduced modulo the width 8 is 2.5, so both calls read the same pixels and must produce
    // identical sums.
    MP_SampleRGB24BilinearWrapFmod(90.5f, 1.25f, w, h, a.data(), b.data(), &far);
    MP_SampleRGB24BilinearWrapFmod(2.5f, 1.25f, w, h, a.data(), b.data(), &near);
    EXPECT_EQ(far.r1, near.r1);
    EXPECT_EQ(far.g1, near.g1);
    EXPECT_EQ(far.b1, near.b1);
    EXPECT_EQ(far.r2, near.r2);
    EXPECT_EQ(far.b2, near.b2);
    // The second picture's green is not sampled; its red and blue are.
    const MP_float3 second = MP_SampleRGB24BilinearWrap(2.5f, 1.25f, w, h, b.data());
    EXPECT_EQ(near.r2, static_cast<int>(std::lround(second.r / MP_INV65535)));
    EXPECT_EQ(near.b2, static_cast<int>(std::lround(second.b / MP_INV65535)));
}

TEST(SamplersTest, NonFiniteAndFarCoordinatesStayInsideTheImage)
{
    const auto s16 = image16();
    const auto s8 = image8();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN, infinities, huge magnitudes and a value just below zero, each paired with every other
    // on both axes.
    const float coords[] = {nan, inf, -inf, 1e30f, -1e30f, -1e-9f, 3e9f, -123456.75f};
    for (const Member& m : members(s16, s8))
        for (float x : coords)
            for (float y : coords) {
                int out[3];
                m.sample(x, y, out);  // must return (no endless wrapping) without reading outside
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_TRUE(out[ch] >= -1 && out[ch] <= 65535) << m.name << " " << x << " " << y;
            }
    // NaN and infinities wrap to column 0; clamped members hold NaN and negative values at 0.
    int r, g, b;
    MP_SampleRGB16BilinearWrapInt(nan, inf, W, H, s16.data(), &r, &g, &b);
    // The red of pixel (0, 0).
    EXPECT_EQ(r, s16[0]);
    MP_SampleRGB16BilinearInt(-0.75f, nan, W, H, s16.data(), &r, &g, &b);
    // -0.75 holds at column 0 and the NaN y at row 0.
    EXPECT_EQ(r, s16[0]);
    MP_SampleRGB16BilinearInt(-inf, inf, W, H, s16.data(), &r, &g, &b);
    // -inf clamps to column 0 and +inf to the last row, giving the red of pixel (0, H - 1).
    EXPECT_EQ(r, s16[(H - 1) * W * 3]);
    MP_SampleRGB16NearestInt(-5.0f, nan, W, H, s16.data(), &r, &g, &b);
    // Index 1 is the green of pixel (0, 0).
    EXPECT_EQ(g, s16[1]);
}

TEST(SamplersTest, NegativeCoordinatesOfClampedMembersGiveTheEdgePixel)
{
    // Truncation toward zero would give a negative weight and extrapolate past the edge pixel.
    const std::vector<std::uint16_t> row = {60000, 60000, 60000, 0, 0, 0, 0, 0, 0};
    // Covers fractions of a pixel and whole pixels beyond the edge. Each must hold at the first
    // pixel's 60000 rather than blend toward its neighbour's 0.
    for (float x : {-0.25f, -0.5f, -0.99f, -1.5f, -40.0f}) {
        int r, g, b;
        MP_SampleRGB16BilinearInt(x, 0.0f, 3, 1, row.data(), &r, &g, &b);
        EXPECT_EQ(r, 60000) << x;
        std::uint16_t s[3];
        MP_SampleRGB16BilinearShort(x, 0.0f, 3, 1, row.data(), s, s + 1, s + 2);
        EXPECT_EQ(s[0], 60000) << x;
    }
}

} // namespace
