// Chroma balance: the driver and its row workers against the iteration, the log curve and the
// masking written out directly, and the cases a user sees (grey stays grey, neutral curve,
// in-place runs, luminance weights that sum above 1).

#include "engine/core/MP_Tables.h"
#include "engine/operators/sharpen/MP_BalanceChroma.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <cmath>

using namespace colourtest;

namespace {

// The operator key passed to run, execute and direct to choose chroma balance.
constexpr const char* kKey = "MP_calcPixelBalanceChroma";

// Uniform random 16-bit channels with a fixed seed, giving strongly saturated colours that come
// out the same on every run.
Image saturatedNoise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> v(0, 65535);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (auto& c : img)
        c = static_cast<std::uint16_t>(v(rng));
    return img;
}

// One pixel written out from the definition.
void referencePixel(const std::uint16_t* s, const MP_Params& p, const std::vector<float>& M, std::uint16_t* d)
{
    const float a = p.p[0][0] * 0.1f;
    // Iteration count: iterations 0, 0.3, 0.49 and 1.0 give 1, 6, 10 and 20 (e.g. 0.49 x 19 + 0.1
    // = 9.41, truncated to 9, plus 1), the counts the cases below expect.
    const int n = static_cast<int>(p.p[1][0] * 19.0f + 0.1f) + 1;
    // Curve exponent; for strength 0.5 and n = 10 it is (0.05 x 1.5 x 10 / 20 + 0.125) x 10 =
    // 1.625.
    const float e = (p.p[0][0] * 0.1f * 1.5f * n / 20.0f + 0.5f - 0.375f) * 10.0f;
    // Dividing by ln(2)^e makes the curve reach 1 at a channel value of 1, where ln(1 + 1) = ln 2.
    const float inv = 1.0f / std::pow(std::log(2.0f), e);
    const float c[3] = {s[0] * Q, s[1] * Q, s[2] * Q};
    const float lr = p.lumr, lg = p.lumg, lb = p.lumb;
    const float L0 = lr * c[0] + lg * c[1] + lb * c[2];
    // Dark pixels are only partly pulled: f reaches 1 at luminance 1/15, so L0 = 0.02 gives f =
    // 0.3.
    const float f = std::min(1.0f, 15.0f * L0);
    float x[3] = {c[0], c[1], c[2]};
    for (int it = 0; it < n; ++it) {
        const float Lx = lr * x[0] + lg * x[1] + lb * x[2];
        float q[3], y[3];
        for (int i = 0; i < 3; ++i)
            q[i] = x[i] * x[i] + 0.001f;
        // max(0, 1 - Lx) keeps the square root real when luminance weights summing above 1 push Lx
        // past 1; k then becomes 0 and y equals x.
        const float k = std::sqrt(std::max(0.0f, 1.0f - Lx) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2])) * a;
        for (int i = 0; i < 3; ++i)
            y[i] = std::max(0.001f, x[i] - k * q[i]);
        // t scales y so its luminance matches Lx x f before the mix below.
        const float t = Lx * f / (lr * y[0] + lg * y[1] + lb * y[2]);
        for (int i = 0; i < 3; ++i)
            x[i] = std::min(1.0f, (1.0f - f) * x[i] + y[i] * t);
    }
    float g[3];
    for (int i = 0; i < 3; ++i) {
        const int idx = std::clamp(static_cast<int>(x[i] * 65535.0f), 0, 65535);
        // The top index is pinned to exactly 1 rather than trusting pow and log to round there.
        g[i] = idx == 65535 ? 1.0f : std::pow(std::log(idx * Q + 1.0f), e) * inv;
    }
    const float gs = g[0] + g[1] + g[2];
    // v rescales the curved channels so their sum equals the sum of x; a zero sum falls back to 1.
    const float v = gs > 0.0f ? (x[0] + x[1] + x[2]) / gs : 1.0f;
    // The mask weight comes from the original luminance L0, not from the iterated colour.
    const float w = M[std::clamp(static_cast<int>(L0 * 65535.0f), 0, 65535)];
    float res[3];
    for (int i = 0; i < 3; ++i)
        res[i] = (1.0f - w) * c[i] + w * std::min(1.0f, g[i] * v);
    const int mode = static_cast<int>(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    // Any blend mode or an opacity below 100 goes through the shared epilogue; otherwise the
    // result is stored directly.
    if (mode > 0 || opacity < 1.0f) {
        epilogue(s, res, 1.0f, mode, opacity, d);
        return;
    }
    for (int i = 0; i < 3; ++i)
        d[i] = store(res[i]);
}

Image reference(const Image& src, const MP_Params& p)
{
    std::vector<float> M(65536);
    const float* c = p.p[2];
    // The spline table takes the even entries of p.p[2] as one coordinate set and the odd entries
    // as the other, across all 65536 luminance steps.
    MP_CalcSplineTable(0, 65536, M.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); i += 3)
        referencePixel(&src[i], p, M, &out[i]);
    return out;
}

int maxDiff(const Image& a, const Image& b)
{
    int m = 0;
    // Largest absolute channel difference; the tests allow 1 for float rounding between driver and
    // reference.
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return m;
}

class BalanceChromaTest : public ColourTest {
protected:
    // Mode 0 and opacity 100 give a direct store unless a case sets them; the mask spline is flat
    // at 1.
    static MP_Params keyRecord(float strength, float iterations)
    {
        MP_Params p = record();
        p.p[0][0] = strength;
        p.p[1][0] = iterations;
        flatSpline(p, 2, 1.0f);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        return p;
    }
};

TEST_F(BalanceChromaTest, MatchesTheIterationWrittenOut)
{
    const Image src = saturatedNoise(W, H, 12);
    struct Case {
        float strength, iterations, mode, opacity;
        int count;
    };
    const Case cases[] = {{0.5f, 0.0f, 0.0f, 100.0f, 1},  {0.5f, 0.49f, 0.0f, 100.0f, 10},
                          {1.0f, 1.0f, 0.0f, 100.0f, 20}, {0.0f, 0.49f, 0.0f, 100.0f, 10},
                          {0.8f, 0.3f, 3.0f, 60.0f, 6},   {0.8f, 0.3f, 0.0f, 40.0f, 6}};
    for (const Case& c : cases) {
        MP_Params p = keyRecord(c.strength, c.iterations);
        p.p[3][0] = c.mode;
        p.p[3][1] = c.opacity;
        const Image out = run(kKey, src, p);
        // The count is read from the driver's shared job after the run, so it must match the
        // formula in referencePixel.
        EXPECT_EQ(MP_BalanceChroma::g_job.iteration_count, c.count);
        EXPECT_LE(maxDiff(out, reference(src, p)), 1) << c.strength << " " << c.iterations << " mode " << c.mode;
    }
}

TEST_F(BalanceChromaTest, GreyStaysGreyAndAZeroCurveKeepsTheSource)
{
    Image grey(3 * static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i] = grey[i + 1] = grey[i + 2] = static_cast<std::uint16_t>((i * 97) % 65536);
    for (float s : {0.0f, 0.5f, 1.0f}) {
        MP_Params p = keyRecord(s, 1.0f);
        EXPECT_LE(maxDiff(run(kKey, grey, p), grey), 1) << s;
    }
    const Image src = saturatedNoise(W, H, 4);
    MP_Params p = keyRecord(1.0f, 0.49f);
    // A zero curve gives mask weight 0, so each pixel keeps its source up to the store round trip.
    flatSpline(p, 2, 0.0f);
    const Image out = run(kKey, src, p);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(src[i]));
}

TEST_F(BalanceChromaTest, InPlaceAndWorkerCountsGiveOneResult)
{
    const Image src = saturatedNoise(W, H, 8);
    for (bool blended : {false, true}) {
        MP_Params p = keyRecord(0.7f, 0.49f);
        if (blended) {
            p.p[3][0] = 12.0f;
            putEllipse(p, 4);
        }
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        MP_Params p1 = p;
        const Image one = run(kKey, src, p1);
        MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
        MP_Params p7 = p;
        // Seven workers must give exactly the output of one, both plain and blended with an
        // ellipse mask.
        EXPECT_EQ(run(kKey, src, p7), one);
        Image same = src;
        MP_Params pi = p;
        // Source and destination are the same buffer here.
        ASSERT_EQ(execute(kKey, W, H, same.data(), same.data(), pi), 0);
        EXPECT_EQ(same, one);
    }
}

// Luminance weights summing above 1 lift the luminance over 1: the reduction stops there
// instead of turning the colour into a NaN (which would store black).
TEST_F(BalanceChromaTest, LuminanceWeightsAboveOneKeepBrightColours)
{
    const Image src = flatImage(W, H, 60000, 45000, 30000);
    MP_Params p = keyRecord(1.0f, 1.0f);
    // The weights sum to 1.8, so L0 for this bright colour exceeds 1.
    p.lumr = p.lumg = p.lumb = 0.6f;
    // Starting at 1 shows that a 0 was written by the call.
    int result = 1;
    const Image out = direct(kKey, src, p, W, H, nullptr, &result);
    EXPECT_EQ(result, 0);
    EXPECT_LE(maxDiff(out, reference(src, p)), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(out[c], 10000) << c;
}

} // namespace
