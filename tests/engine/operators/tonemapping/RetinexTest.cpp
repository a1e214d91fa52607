// Retinex on RGB and on luminance: scale widths, the recursive line filter, band bounds, the
// cores on flat pictures, the final mix, bad rows and allocation failures.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversToneMapping.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/tonemapping/MP_Retinex.h"
#include "tests/engine/operators/tonemapping/ToneMapTestSupport.h"

#include <cmath>
#include <limits>
#include <numeric>

using namespace tmtest;

namespace {

// The two dispatcher keys: index 0 selects the RGB core in direct(), and tests compare a key
// against kKeys[1] to tell that the luminance core is in use.
const char* const kKeys[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};

class Retinex : public ToneMapTest {
protected:
    // Disarms the allocation failure before the base teardown, so a test that stopped while still
    // armed cannot make teardown or later tests fail.
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        ToneMapTest::TearDown();
    }
    // Row 1 carries the strength and row 2 starts at 0, with a flat gradation at 1;
    // BadRowsAreTakenInRange shows that these rows are clamped, so callers can pass out-of-range
    // values on purpose.
    static MP_Params retinexRecord(float strength = 1.0f)
    {
        MP_Params p = record(Path::Plain);
        p.p[0][0] = 0.5f;
        p.p[1][0] = strength;
        p.p[2][0] = 0.0f;
        setGradation(p, 1.0f);
        return p;
    }
    // Calls the core entry points directly rather than through run(), so the test sees their
    // return code and the destination exactly as the core leaves them. The key is compared by
    // content, not by pointer.
    static int direct(const char* key, std::uint16_t* src, std::uint16_t* dst, MP_Params& p, int w = W, int h = H)
    {
        return std::string(key) == kKeys[0] ? MP_calcPixelRetinex(w, h, src, dst, 6, 6, &p)
                                            : MP_calcPixelLumRetinex(w, h, src, dst, 6, 6, &p);
    }
};

// The count table shows that the scale count grows with p0 (0.25 already gives 2) and is capped at
// 5 (1 and 7 both give 5). Negative values and NaN fall back to 1.
TEST(RetinexScales, CountAndWidths)
{
    const struct {
        float p0;
        int count;
    } counts[] = {{0.0f, 1}, {0.24f, 1}, {0.25f, 2}, {1.0f, 5}, {7.0f, 5}, {-3.0f, 1},
                  {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto& c : counts)
        EXPECT_EQ(MP_RetinexScaleCount(c.p0), c.count) << c.p0;

    float sigma[5];
    // A single scale is still the narrow width 2, even with the largest allowed width of 250.
    MP_CalcRetinexScales(1, 250, sigma);
    EXPECT_EQ(sigma[0], 2.0f);
    const struct {
        int w, h, L;
        float widest;
    } sizes[] = {{399, 300, 20, 12.0f}, {64, 48, 20, 12.0f}, {1000, 2000, 100, 52.0f}, {5000, 10, 250, 127.0f},
                 {9000, 9000, 250, 127.0f}};
    for (const auto& s : sizes) {
        // The largest width has a floor of 20 (399x300 and 64x48 both give 20) and a cap of 250
        // (5000x10 and 9000x9000 both give 250). In every row the widest of the five widths is L/2
        // + 2: 20 gives 12, 100 gives 52 and 250 gives 127.
        const int L = MP_RetinexLargestScale(s.w, s.h);
        EXPECT_EQ(L, s.L) << s.w << "x" << s.h;
        MP_CalcRetinexScales(5, L, sigma);
        EXPECT_EQ(sigma[0], 2.0f);
        EXPECT_FLOAT_EQ(sigma[4], s.widest);
        // Only the order of the middle widths is checked, not their values.
        EXPECT_LT(sigma[1], sigma[2]);
    }
}

TEST(RetinexLineFilter, ConstantImpulseAndStridedForms)
{
    // The widths range from below 1 up to the widest width that the scale test produces.
    for (float sigma : {0.3f, 2.0f, 12.0f, 127.0f}) {
        const MP_RecursiveGaussCoefficients c = MP_CalcRecursiveGaussCoefficients(sigma);
        const int n = 6000;  // the widest response stays far from both ends
        // The scratch buffers are sized for the longest line and reused by the contiguous, strided
        // and block calls below, so all of these forms must accept one buffer pair made for n.
        std::vector<double> wb(MP_RetinexBlockBufferSize(n)), yb(n + 3);
        std::vector<float> line(n, 3.5f), out(n);
        MP_RecursiveGaussLine(line.data(), out.data(), wb.data(), yb.data(), n, c);
        // A constant line must come back within 1e-6, so the filter gain is 1 for every width,
        // near the ends as well.
        for (float v : out)
            ASSERT_NEAR(v, 3.5f, 1e-6f) << sigma;

        std::vector<float> impulse(n, 0.0f);
        impulse[n / 2] = 1.0f;
        MP_RecursiveGaussLine(impulse.data(), out.data(), wb.data(), yb.data(), n, c);
        // An impulse must sum to 1 within 1e-4. The symmetry tolerance of 1e-5 plus 0.1 % of the
        // sample allows the recursive passes a slight skew without hiding a shifted peak.
        EXPECT_NEAR(std::accumulate(out.begin(), out.end(), 0.0), 1.0, 1e-4) << sigma;
        for (int d = 1; d < 300; ++d)
            ASSERT_NEAR(out[n / 2 - d], out[n / 2 + d], 1e-5f + 1e-3f * out[n / 2 + d]) << sigma << " " << d;
        EXPECT_GT(out[n / 2], out[n / 2 + 1]);

        // Columns of an 11-wide plane one by one, the block form over its columns (more than
        // one block) and over its rows: each line as the contiguous filter gives it.
        const int w = 11, h = 300;
        std::vector<float> plane(static_cast<std::size_t>(w) * h), strided(plane.size()), block(plane.size());
        // A fixed pattern: (i * 7919) % 113 lies in 0..112, so each value lies between 1.0 and
        // 29.0 in steps of 0.25.
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = static_cast<float>((i * 7919) % 113) * 0.25f + 1.0f;
        for (int x = 0; x < w; ++x) {
            std::vector<float> col(h), colOut(h);
            for (int y = 0; y < h; ++y)
                col[y] = plane[static_cast<std::size_t>(y) * w + x];
            MP_RecursiveGaussLine(col.data(), colOut.data(), wb.data(), yb.data(), h, c);
            // The strided form with stride w must match the gathered column bit for bit
            // (ASSERT_EQ, not NEAR).
            MP_RecursiveGaussLineStrided(plane.data() + x, strided.data() + x, w, wb.data(), yb.data(), h, c);
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(strided[static_cast<std::size_t>(y) * w + x], colOut[y]) << sigma << " " << x << "," << y;
        }
        // With a line step of 1 and an element step of w, the block form walks the 11 columns, and
        // its result must equal the strided one exactly.
        MP_RecursiveGaussLines(plane.data(), block.data(), w, h, 1, w, wb.data(), c);
        EXPECT_EQ(block, strided) << sigma;
        std::vector<float> rows(plane.size()), rowsInPlace = plane;
        MP_RecursiveGaussLines(plane.data(), rows.data(), h, w, w, 1, wb.data(), c);
        // The same arguments for rows run out of place and in place must agree, so the block form
        // must not read a row after writing it.
        MP_RecursiveGaussLines(rowsInPlace.data(), rowsInPlace.data(), h, w, w, 1, wb.data(), c);
        EXPECT_EQ(rowsInPlace, rows) << sigma;
        for (int y = 0; y < h; ++y) {
            std::vector<float> one(w);
            MP_RecursiveGaussLine(plane.data() + static_cast<std::size_t>(y) * w, one.data(), wb.data(), yb.data(), w,
                                  c);
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(rows[static_cast<std::size_t>(y) * w + x], one[x]) << sigma << " row " << y;
        }
    }
}

TEST(RetinexBands, CoverEveryItemOnceInIntegers)
{
    // 2^24 + 3 lies above the range where a float holds every integer, so the band bounds must be
    // computed in 64-bit integers.
    const std::int64_t T = (std::int64_t{1} << 24) + 3;
    for (int n : {1, 7, 64}) {
        std::int64_t at = 0;
        for (int j = 0; j < n; ++j) {
            std::int64_t first, end;
            // Each band must start where the previous one ended and must not be negative in
            // length, so the bands tile 0..T with no gap or overlap. The last end is checked to
            // equal T.
            MP_RetinexBand(T, n, j, &first, &end);
            ASSERT_EQ(first, at) << n << " " << j;
            ASSERT_GE(end, first);
            at = end;
        }
        EXPECT_EQ(at, T) << n;
    }
    // Single precision could not even hold the end.
    EXPECT_NE(static_cast<std::int64_t>(static_cast<float>(T)), T);
}

// A flat grey must come out as one value per level, within 40, for both 1 and 5 scales: level 0
// gives 0, level 1000 gives 32350 and level 65535 gives 41490. The 0x5a5a fill shows whether every
// pixel was written.
TEST_F(Retinex, FlatPicturesGiveTheRestoredValueOfTheirLevel)
{
    const struct {
        std::uint16_t level;
        int expected;
    } cases[] = {{0, 0}, {1000, 32350}, {65535, 41490}};
    for (const auto& c : cases) {
        const Image src = flatImage(W, H, c.level, c.level, c.level);
        for (int scales : {1, 5}) {
            Image out(src.size(), 0x5a5a);
            ASSERT_TRUE(MP_MT_CalcRetinexRGB(src.data(), out.data(), W, H, 3, 1.0f, scales, -1, 0.0f, 1.0f));
            for (std::uint16_t v : out)
                ASSERT_NEAR(v, c.expected, 40) << c.level << " " << scales;
        }
    }
}

// The expectation below mirrors the luminance law. Channels under 7 are raised to 7, so h becomes
// 8. At level 0, Y = 0 and A = (ln 1024 − ln 3) · ln 8 ≈ 5.833 · 2.079 ≈ 12.13, which is below 17,
// so the result clamps to 0.
TEST_F(Retinex, LuminanceCoreRaisesDarkChannelsToSeven)
{
    MP_Params p = retinexRecord();
    const float lum = p.lumr + p.lumg + p.lumb;
    for (int level : {0, 3, 6, 7, 100, 40000}) {
        const Image src = flatImage(W, H, level, level, level);
        Image out(src.size());
        ASSERT_TRUE(
            MP_MT_CalcRetinexLuminance(src.data(), out.data(), W, H, 3, 1.0f, 3, -1, 0.0f, 1.0f, &p));
        const double h = level < 7 ? 8.0 : level + 1.0;
        const double Y = std::log(level * lum / 256.0 + 1.0);
        const double A = (std::log(128.0 * h) - std::log(3.0 * level + 3.0)) * (std::log(h) - Y);
        const double expected = std::clamp((A - 17.0) * 65535.0 / 6.0, 0.0, 65535.0);
        for (std::uint16_t v : out)
            ASSERT_NEAR(v, expected, 40) << level;
    }
}

// Strength 0, or a gradation curve at 0, must return the source byte for byte through either key.
TEST_F(Retinex, ZeroStrengthWithoutLayerGivesTheSource)
{
    const Image src = gradientNoise(W, H, 31);
    for (const char* key : kKeys) {
        EXPECT_EQ(run(key, src, retinexRecord(0.0f)), src) << key;
        MP_Params curveAtZero = retinexRecord(1.0f);
        setGradation(curveAtZero, 0.0f);
        EXPECT_EQ(run(key, src, curveAtZero), src) << key;
    }
}

// At strength 1 the dispatched run must equal the bare core. At 0.7 the blended worker may differ
// from the fast mix only by rounding (at most 3), and an in-place run must match exactly.
TEST_F(Retinex, FullStrengthGivesTheRetinexImageAndBlendPathsAgree)
{
    const Image src = gradientNoise(W, H, 32);
    for (const char* key : kKeys) {
        const bool lum = std::string(key) == kKeys[1];
        MP_Params p = retinexRecord(1.0f);
        const Image out = run(key, src, p);
        Image core(src.size());
        const bool ok = lum ? MP_MT_CalcRetinexLuminance(src.data(), core.data(), W, H, 3, 1.25f, 3, -1, 0.0f, 1.0f, &p)
                            : MP_MT_CalcRetinexRGB(src.data(), core.data(), W, H, 3, 1.0f, 3, -1, 0.0f, 1.0f);
        ASSERT_TRUE(ok);
        EXPECT_EQ(out, core) << key;
        // The float mix of the blended worker at opacity 100 and layer "normal" with a geometry
        // set covering everything lands within rounding of the fast one.
        MP_Params q = retinexRecord(0.7f);
        const Image fast = run(key, src, q);
        MP_Params b = retinexRecord(0.7f);
        // Setting the second value of row 6 just under 100 sends this run through the blended
        // worker instead of the fast one.
        b.p[6][1] = 99.999f;
        const Image blended = run(key, src, b);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(blended[i], fast[i], 3) << key << " " << i;
        EXPECT_EQ(runInPlace(key, src, retinexRecord(0.7f)), fast) << key;
    }
}

// Out-of-range rows must act like their clamped values: strength 5 with 3 and 9 gives the same
// image as 1, 1 and 1. NaN in all three rows gives the same image as zeros.
TEST_F(Retinex, BadRowsAreTakenInRange)
{
    const Image src = gradientNoise(W, H, 33);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* key : kKeys) {
        MP_Params high = retinexRecord(5.0f);
        high.p[0][0] = 3.0f;
        high.p[2][0] = 9.0f;
        MP_Params top = retinexRecord(1.0f);
        top.p[0][0] = 1.0f;
        top.p[2][0] = 1.0f;
        EXPECT_EQ(run(key, src, high), run(key, src, top)) << key;
        MP_Params bad = retinexRecord(nan);
        bad.p[0][0] = nan;
        bad.p[2][0] = nan;
        MP_Params zero = retinexRecord(0.0f);
        zero.p[0][0] = 0.0f;
        EXPECT_EQ(run(key, src, bad), run(key, src, zero)) << key;
    }
}

TEST_F(Retinex, FailedAllocationLeavesTheDestinationAndReportsTheWholeStep)
{
    const Image src = gradientNoise(W, H, 34);
    for (const char* key : kKeys)
        for (int n = 1; n <= 5; ++n) {
            // With the buffer cleared, each iteration makes the same sequence of allocations, so
            // failure n always hits the nth one.
            MP_ClearBuffer();  // the accumulator is allocated anew
            MP_Params p = retinexRecord();
            Image in = src, out(src.size(), 0x5a5a);
            MP_UI_ResetProgress();
            // With an offset of 0.1 and a range of 0.6, a failed step must still report 0.7
            // (offset plus range), as if the whole step had finished.
            MP_CurrentProgressStep = -1;
            MP_CurrentProgressOffset = 0.1f;
            MP_CurrentProgressRange = 0.6f;
            // Each of the first five allocations is made to fail in turn. Each must return
            // MP_OUTOFMEMORY and leave the 0x5a5a destination untouched.
            MP_FailAllocationAt(n);
            EXPECT_EQ(direct(key, in.data(), out.data(), p), MP_OUTOFMEMORY) << key << " " << n;
            MP_FailAllocationAt(0);
            EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << key << " " << n;
            EXPECT_NEAR(MP_UI_GetProgress(), 0.7f, 1e-6f) << key << " " << n;
        }
}

} // namespace
