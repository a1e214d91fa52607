// Colour and sky smoothing, image bloom and neon light through the executor: what a user sees
// (hue-selective smoothing, a glow around bright areas, a neon glow of one hue), the skip rule,
// the direct call of the photo styles, and the run properties every driver must keep.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/denoise/MP_DenoiseNeon.h"
#include "tests/engine/operators/denoise/CatalogueRows.h"
#include "tests/engine/operators/denoise/RadiusKernelSupport.h"

using namespace radiustest;

namespace {

// Runs the colour smoothing, sky smoothing, image bloom and neon light operators through the
// fixture's run and execute helpers and checks their output against synthetic pictures and
// recomputed formulas. Local helpers build a parameter record from each key's catalogue defaults,
// make test images (noisy halves, a bright disc) and measure them (per-channel standard deviation,
// largest difference over a column range). Smoothing tests compare noise spread before and after,
// bloom tests recompute the expected glow from the tint and the luminance plane, and one neon test
// calls the mask task directly. The last group runs every key across panorama mode, worker count,
// destination fill, tiny sizes and injected allocation failures. Panorama mode and worker count
// are global settings, so each loop sets them before it runs.
const char* const kColor = "MP_calcPixelColorSmooth";
const char* const kSky = "MP_calcPixelSkySmooth";
const char* const kBloom = "MP_calcPixelImageBloom";
const char* const kNeon = "MP_calcPixelNeonLight";

// Colour rows keep red, green and blue in columns 2 to 4 of the row, after the slots used by
// sliders.
void setColour(MP_Params& p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

// The catalogue defaults of each key (layer row normal at 100 %).
MP_Params defaults(const char* key)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    const std::string k = key;
    if (k == kColor || k == kSky) {
        // The sky radius default 0.25 matches its catalogue slider default, which CatalogueEntries
        // checks.
        p.p[0][0] = k == kSky ? 0.25f : 0.5f;
        p.p[1][0] = 0.5f;
        if (k == kSky)
            setColour(p, 2, 0.39f, 0.50f, 0.74f);
        else
            setColour(p, 2, 1.0f, 1.0f, 1.0f);
        // Smoothing keys keep the layer in row 3, while bloom and neon use row 4;
        // RunPropertiesOfEveryKey picks the row by the same split.
        p.p[3][1] = 100.0f;
    } else if (k == kBloom) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        // Temperature default: bloomTint maps it to 0.387097 * 15500 + 1000 = 7000 K.
        p.p[2][0] = 0.387097f;
        for (int i = 0; i < 6; ++i) {  // flat masking curve at 1
            // Six curve points at x = 0, 0.2, …, 1.0, each at y = 1.
            p.p[3][2 * i] = 0.2f * static_cast<float>(i);
            p.p[3][2 * i + 1] = 1.0f;
        }
        p.p[4][1] = 100.0f;
    } else {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.1f;
        // Neon hue default (1.0, 0.2, 0.2), the same as the catalogue colour row.
        setColour(p, 3, 1.0f, 0.2f, 0.2f);
        p.p[4][1] = 100.0f;
    }
    return p;
}

// Clamping before the cast keeps negative noise at 0 and large values at 65535, instead of letting
// them wrap.
std::uint16_t u16(float v) { return static_cast<std::uint16_t>(std::clamp(v, 0.0f, 65535.0f)); }

// Two noisy halves side by side: left of `split` around colour a, right around colour b.
Image halves(int w, int h, int split, const float a[3], const float b[3], float sigma, unsigned seed)
{
    // A fixed seed makes every picture repeatable, so exact comparisons between runs stay valid.
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With split equal to w, every pixel takes colour a, which gives one uniform noisy
            // field.
            const float* c = x < split ? a : b;
            const float e = n(rng);  // one noise value for the three channels keeps the hue
            for (int ch = 0; ch < 3; ++ch)
                img[3 * (static_cast<std::size_t>(y) * w + x) + ch] = u16(c[ch] * 65535.0f + e);
        }
    return img;
}

// Population standard deviation of one channel over columns x0 to x1-1 and all rows, as sqrt(E[v²]
// − E[v]²). The max with 0 absorbs tiny negative rounding, and an empty range divides by zero.
double spread(const Image& img, int x0, int x1, int w, int h, int ch)
{
    double s = 0, s2 = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = img[3 * (static_cast<std::size_t>(y) * w + x) + ch];
            s += v;
            s2 += v * v;
            n += 1;
        }
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

// Largest absolute per-sample difference over all three channels, limited to columns x0 to x1-1.
int maxDiffIn(const Image& a, const Image& b, int x0, int x1, int w, int h)
{
    int d = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = 3 * (static_cast<std::size_t>(y) * w + x) + c;
                d = std::max(d, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
            }
    return d;
}

// The expected picture for an operator that leaves pixels alone, because the float conversion and
// back can shift a sample slightly.
Image roundTripped(const Image& src)
{
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        out[i] = roundTrip(src[i]);
    return out;
}

// Points at the first of a pixel's three interleaved channels.
const std::uint16_t* px(const Image& img, int x, int y, int w) { return &img[3 * (static_cast<std::size_t>(y) * w + x)]; }

class SmoothBloomNeonTest : public RadiusKernelTest {};

// ---- colour and sky smoothing ---------------------------------------------------------------

TEST_F(SmoothBloomNeonTest, SmoothingActsOnlyTowardTheTargetHue)
{
    // Sky colour and a saturated red, used both as targets and as area colours.
    const float sky[3] = {0.39f, 0.50f, 0.74f}, red[3] = {0.75f, 0.12f, 0.10f};
    struct Case {
        const char* name;
        const char* key;
        float target[3];
        float area[3];
        float sharpness;
        bool changes;  // the area is smoothed (else unchanged up to the conversion)
    };
    const Case cases[] = {
        {"uniform target colour", kColor, {0.6f, 0.3f, 0.2f}, {0.6f, 0.3f, 0.2f}, 0.5f, false},
        {"uniform sky colour", kSky, {0.39f, 0.50f, 0.74f}, {0.39f, 0.50f, 0.74f}, 0.5f, false},
        {"red area, sky target", kSky, {0.39f, 0.50f, 0.74f}, {red[0], red[1], red[2]}, 1.0f, false},
        {"sky area, sky target", kSky, {0.39f, 0.50f, 0.74f}, {sky[0], sky[1], sky[2]}, 1.0f, true},
        {"grey area, black target", kColor, {0.0f, 0.0f, 0.0f}, {0.4f, 0.4f, 0.4f}, 1.0f, true},
        {"near-black area, grey target", kColor, {0.5f, 0.5f, 0.5f}, {0.002f, 0.002f, 0.002f}, 1.0f, true},
        {"near-black area, red target", kColor, {1.0f, 0.0f, 0.0f}, {0.002f, 0.002f, 0.002f}, 1.0f, false},
    };
    for (const Case& c : cases) {
        // A case is uniform when its name starts with "uniform"; those cases get no noise and a
        // tolerance of 1 instead of 2.
        const bool uniform = std::string(c.name).rfind("uniform", 0) == 0;
        // A near-black area sits at about 131 in 16 bits, so sigma 2500 would clamp about half its
        // samples at 0. Sigma 60 keeps the noise mostly unclipped.
        const float sigma = uniform ? 0.0f : (c.area[0] < 0.01f ? 60.0f : 2500.0f);
        const Image src = halves(W, H, W, c.area, c.area, sigma, 7);
        MP_Params p = defaults(c.key);
        p.p[0][0] = 0.06f;  // k = 15, step 2
        p.p[1][0] = c.sharpness;
        setColour(p, 2, c.target[0], c.target[1], c.target[2]);
        // Without a size, run uses the fixture's W × H picture.
        const Image out = run(c.key, src, p);
        if (!c.changes) {
            EXPECT_LE(largestDifference(out, roundTripped(src)), uniform ? 1 : 2) << c.name;
        } else {
            // A smoothed area must cut the red-channel spread by more than 40 %.
            EXPECT_LT(spread(out, 0, W, W, H, 0), 0.6 * spread(src, 0, W, W, H, 0)) << c.name;
        }
    }
}

TEST_F(SmoothBloomNeonTest, SharpnessZeroHardlyChangesNoise)
{
    const float grey[3] = {0.45f, 0.45f, 0.45f};
    const Image src = halves(W, H, W, grey, grey, 3000.0f, 3);
    // Mean absolute change per sample for one sharpness value, with the target at mid grey near
    // the grey noise.
    auto meanChange = [&](float sharpness) {
        MP_Params p = defaults(kColor);
        p.p[0][0] = 0.06f;
        p.p[1][0] = sharpness;
        setColour(p, 2, 0.5f, 0.5f, 0.5f);
        const Image out = run(kColor, src, p);
        double s = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            s += std::abs(static_cast<int>(out[i]) - static_cast<int>(src[i]));
        return s / static_cast<double>(src.size());
    };
    const double soft = meanChange(1.0f), sharp = meanChange(0.0f);
    // Sharpness 1 must move samples by over 500 on average, and sharpness 0 by less than a tenth
    // of that.
    EXPECT_GT(soft, 500.0);
    EXPECT_LT(sharp, 0.1 * soft);
}

TEST_F(SmoothBloomNeonTest, SkySmoothCleansTheSkyAndLeavesRedAlone)
{
    const int w = 256, h = 48;
    const float sky[3] = {0.39f, 0.50f, 0.74f}, red[3] = {0.75f, 0.12f, 0.10f};
    // Sky on columns 0 to 127 and red on 128 to 255, each with sigma 2500.
    const Image src = halves(w, h, w / 2, sky, red, 2500.0f, 11);
    MP_Params p = defaults(kSky);
    const Image out = run(kSky, src, p, w, h);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_LT(spread(out, 0, w / 2, w, h, ch), 0.6 * spread(src, 0, w / 2, w, h, ch)) << "channel " << ch;
    // Away from the border (further than the kernel reach) the red half keeps its values.
    const int reach = std::max<int>(p.lx_max, 62);
    EXPECT_LT(maxDiffIn(out, src, w / 2 + reach + 1, w, w, h), 0.05 * 65535 * 0.1);

    // Both keys share the rule; only the hue-table index is written differently.
    MP_Params c = defaults(kSky);
    // The colour key run with the sky defaults must come within 2 of the sky key's picture.
    const Image colour = run(kColor, src, c, w, h);
    EXPECT_LE(largestDifference(colour, out), 2);
}

// ---- image bloom -----------------------------------------------------------------------------

struct Tint {
    // Per-channel bloom tint weights.
    float v[3];
};
// Recomputes the bloom tint from the temperature row: row * 15500 + 1000 kelvin, converted to RGB.
// Each weight is V minus the channel, with V = 1 + channel mean, so the channel with less of the
// temperature colour gets more weight.
Tint bloomTint(float row)
{
    float t[3];
    MP_ColorTemperatureToRGB(row * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float V = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    return {{V - t[0], V - t[1], V - t[2]}};
}

// Black picture with every pixel within distance r of (cx, cy) set to v in all channels.
Image disc(int w, int h, int cx, int cy, int r, std::uint16_t v)
{
    Image img(3 * static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                for (int c = 0; c < 3; ++c)
                    img[3 * (static_cast<std::size_t>(y) * w + x) + c] = v;
    return img;
}

TEST_F(SmoothBloomNeonTest, BloomGlowsAroundBrightAreas)
{
    const int w = 200, h = 200;
    // A disc of radius 40 at (100, 100) with value 60000.
    const Image src = disc(w, h, 100, 100, 40, 60000);
    MP_Params p = defaults(kBloom);
    const Image out = run(kBloom, src, p, w, h);
    // 15 pixels outside the disc a black pixel receives a neutral glow in the tint's ratios.
    const std::uint16_t* o = px(out, 155, 100, w);
    ASSERT_GT(o[1], 50);
    const Tint t = bloomTint(p.p[2][0]);
    for (int c : {0, 2}) {
        // The glow is the squared tinted value (b * b in the grey test below), so channel ratios
        // to green are squared tint ratios.
        const float want = (t.v[c] * t.v[c]) / (t.v[1] * t.v[1]);
        EXPECT_NEAR(static_cast<float>(o[c]) / static_cast<float>(o[1]), want, 0.05f * want) << "channel " << c;
    }
    // Far corners light up less than the rim.
    EXPECT_LT(px(out, 0, 0, w)[1], o[1]);
}

TEST_F(SmoothBloomNeonTest, BloomOnUniformGreyUsesItsOwnLuminance)
{
    for (std::uint16_t v : {std::uint16_t(8000), std::uint16_t(30000), std::uint16_t(52000)}) {
        const Image src = flatImage(W, H, v, v, v);
        MP_Params p = defaults(kBloom);
        p.p[0][0] = 0.08f;
        const Image out = run(kBloom, src, p);
        const std::vector<int> plane = plane14(src, p);
        // lam is the luminance the plane holds for the flat picture, and c is the pixel value,
        // both scaled by Q.
        const float lam = static_cast<float>(plane[0]) * Q, c = v * Q;
        const float Qs = std::sqrt(lam);
        const Tint t = bloomTint(p.p[2][0]);
        const float s = p.p[1][0] * 0.5f;
        for (int ch = 0; ch < 3; ++ch) {
            // The tinted bloom value. The sqrt(lam) weight mixes the pixel relative to the
            // luminance with a flat term.
            const float b = lam * (c * Qs / (lam + 0.001f) + (1.0f - Qs)) * t.v[ch];
            // Blend at half the strength row (0.25 for the default 0.5) with the 1.7 * b² glow,
            // capped at 1 before scaling back to 16 bits.
            const float want = std::min(1.0f, (1.0f - s) * c + s * 1.7f * b * b) * 65535.0f;
            EXPECT_NEAR(out[ch], want, 2.0f) << "grey " << v << " channel " << ch;
        }
    }
}

TEST_F(SmoothBloomNeonTest, BloomStrengthCurveAndClamp)
{
    const Image src = noisyRamp(W, H, 2000.0f, 5);
    {  // no strength, normal blend: skipped, the destination is not written
        MP_Params p = defaults(kBloom);
        p.p[1][0] = 0.0f;
        // The expected picture is the fill the destination holds when nothing is written.
        EXPECT_EQ(run(kBloom, src, p), Image(src.size(), 0x5a5a));
    }
    {  // no strength, another blend mode: the image blended with itself
        MP_Params p = defaults(kBloom);
        p.p[1][0] = 0.0f;
        // Layer row 4 column 0 chooses the blend mode; 3 is a mode other than the one the defaults
        // use.
        p.p[4][0] = 3.0f;
        const Image out = run(kBloom, src, p);
        Image want(src.size());
        for (std::size_t i = 0; i < src.size(); i += 3) {
            const float c[3] = {src[i] * Q, src[i + 1] * Q, src[i + 2] * Q};
            // The expected output comes from the fixture's epilogue, given the source's own floats
            // as the effect.
            epilogue(&src[i], c, 1.0f, 3, 1.0f, &want[i]);
        }
        EXPECT_LE(largestDifference(out, want), 1);
    }
    {  // a masking curve of 0 returns the source
        MP_Params p = defaults(kBloom);
        // A masking curve flat at 0 in row 3.
        flatSpline(p, 3, 0.0f);
        EXPECT_EQ(run(kBloom, src, p), roundTripped(src));
    }
    {  // full strength on white clamps at 65535 instead of wrapping
        MP_Params p = defaults(kBloom);
        p.p[1][0] = 1.0f;
        const Image white = flatImage(W, H, 65535, 65535, 65535);
        const Image out = run(kBloom, white, p);
        // The smallest sample equal to 65535 proves every sample saturated and none wrapped to a
        // small value.
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), 65535);
    }
}

TEST_F(SmoothBloomNeonTest, BloomDirectCallOfThePhotoStylesEqualsTheExecutor)
{
    const Image src = noisyRamp(W, H, 2000.0f, 9);
    MP_Params p = defaults(kBloom);
    p.p[0][0] = 0.1f;
    MP_Params viaExecutor = p;
    const Image expected = run(kBloom, src, viaExecutor);

    // A style's copy of its record: multipliers as the executor sets them, lx from the shape.
    MP_Params style = p;
    style.unit_kernel_multiplier = 0.5f;
    // 17.5 * 0.65 = 11.375, with the same value for the CPU and GPU loop step.
    style.cpu_loopstep_mulitplier = 17.5f * 0.65f;
    style.gpu_loopstep_mulitplier = style.cpu_loopstep_mulitplier;
    // The kernel size is radius row 0.1 * 500 = 50, halved to 25 and kept at least 1.
    MP_calcKernelShape(std::max(1, static_cast<int>(static_cast<float>(static_cast<int>(0.1f * 500.0f)) * 0.5f)),
                       &style);
    Image inPlace = src;
    // Source and destination share one buffer, and the result must match the executor's output
    // exactly.
    ASSERT_EQ(MP_calcPixelImageBloom(W, H, inPlace.data(), inPlace.data(), 6, 6, &style), 0);
    EXPECT_EQ(inPlace, expected);
}

// ---- neon light ------------------------------------------------------------------------------

TEST_F(SmoothBloomNeonTest, NeonDarkensAndGlows)
{
    const Image ramp = noisyRamp(W, H, 2000.0f, 13);
    {  // no darkening, no strength: the source up to the conversion
        MP_Params p = defaults(kNeon);
        // Rows 0 and 2 both at 0 must leave the ramp within 1 of the source.
        p.p[0][0] = 0.0f;
        p.p[2][0] = 0.0f;
        EXPECT_LE(largestDifference(run(kNeon, ramp, p), ramp), 1);
    }
    {  // no strength: each channel raised to e
        MP_Params p = defaults(kNeon);
        p.p[0][0] = 0.0f;
        p.p[2][0] = 0.5f;
        // Row 2 at 0.5 gives the exponent 0.25 * 10 + 1 = 3.5.
        const float e = 0.25f * 10.0f + 1.0f;
        const Image out = run(kNeon, ramp, p);
        Image want(ramp.size());
        for (std::size_t i = 0; i < ramp.size(); ++i)
            want[i] = store(powf(ramp[i] * Q, e));
        EXPECT_LE(largestDifference(out, want), 1);
    }
    {  // a red patch on grey: grey pixels a few pixels outside gain red, far ones do not
        const int w = 96, h = 64;
        Image src = flatImage(w, h, 30000, 30000, 30000);
        // An 8 × 8 red patch over x 44 to 51 and y 28 to 35.
        for (int y = 28; y < 36; ++y)
            for (int x = 44; x < 52; ++x) {
                std::uint16_t* s = &src[3 * (static_cast<std::size_t>(y) * w + x)];
                s[0] = 60000;
                s[1] = s[2] = 12000;
            }
        MP_Params p = defaults(kNeon);
        p.p[1][0] = 1.0f;
        const Image out = run(kNeon, src, p, w, h);
        // Grey itself lies within the mask's reach of this red and glows faintly everywhere.
        const std::uint16_t* near = px(out, 54, 32, w);
        const std::uint16_t* far = px(out, 5, 5, w);
        // The red-over-green excess near the patch must beat the far excess by over 1000.
        EXPECT_GT(static_cast<int>(near[0]) - static_cast<int>(near[1]),
                  static_cast<int>(far[0]) - static_cast<int>(far[1]) + 1000);
    }
}

TEST_F(SmoothBloomNeonTest, NeonMarksExactlyTheNeonDirection)
{
    const float colour[3] = {40000 * Q, 9000 * Q, 20000 * Q};
    // Four pixels. Pixel 0 is the target colour, pixel 1 the same colour halved, pixel 2 grey, and
    // pixel 3 keeps the target colour from the flat fill.
    Image src = flatImage(4, 1, 40000, 9000, 20000);
    src[3] = 40000 / 2;  // the same hue darker: the 0.001 terms weigh more
    src[4] = 9000 / 2;
    src[5] = 20000 / 2;
    src[6] = src[7] = src[8] = 30000;  // grey
    // Filled with -1 so that any entry the task does not write shows up.
    std::vector<std::int16_t> plane(4, -1);
    MP_DenoiseNeon::MP_JobBlock j{};
    j.width = 4;
    j.height = 1;
    // The job's colour is the float form of pixel 0, so pixels 0 and 3 match it exactly.
    std::copy(colour, colour + 3, j.colour);
    j.source = src.data();
    j.plane = plane.data();
    TaskFuncParams tp{};
    // The task range covers the single row.
    tp.y0 = 0;
    tp.y1 = 1;
    tp.job = &j;
    MP_DenoiseNeon::MP_TaskNeonLightMask(tp);
    // Exact matches get the full mark 32767, the darker copy scores just below it, and grey scores
    // under 1000.
    EXPECT_EQ(plane[0], 32767);
    EXPECT_LT(plane[1], 32767);
    EXPECT_GT(plane[1], 30000);
    EXPECT_LT(plane[2], 1000);  // grey is D = 0.385 away from this colour
    EXPECT_EQ(plane[3], 32767);
}

TEST_F(SmoothBloomNeonTest, PanoramaGlowCrossesEveryEdge)
{
    // A red strip along the left edge and one along the top edge.
    Image src = flatImage(W, H, 30000, 30000, 30000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if ((x < 3 && y > 20 && y < 28) || (y < 3 && x > 30 && x < 38)) {
                std::uint16_t* s = &src[3 * (static_cast<std::size_t>(y) * W + x)];
                s[0] = 60000;
                s[1] = s[2] = 12000;
            }
    int rightExcess[2], bottomExcess[2];
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        MP_Params p = defaults(kNeon);
        p.p[1][0] = 1.0f;
        const Image out = run(kNeon, src, p);
        const std::uint16_t* right = px(out, W - 1, 24, W);
        const std::uint16_t* bottom = px(out, 34, H - 1, W);
        // Arrays are indexed by panorama mode. Wrapping must carry the red glow across the picture
        // edge.
        rightExcess[pano] = static_cast<int>(right[0]) - static_cast<int>(right[1]);
        bottomExcess[pano] = static_cast<int>(bottom[0]) - static_cast<int>(bottom[1]);
    }
    // Without panorama mode those pixels keep the faint glow of grey alone.
    EXPECT_GT(rightExcess[1], rightExcess[0] + 500);
    EXPECT_GT(bottomExcess[1], bottomExcess[0] + 500);
}

// ---- every key -------------------------------------------------------------------------------

const char* const kKeys[] = {kColor, kSky, kBloom, kNeon};

MP_Params smallRecord(const char* key)
{
    MP_Params p = defaults(key);
    // Radius 0.06 keeps the runs short; neon keeps its row-0 default.
    if (std::string(key) != kNeon)
        p.p[0][0] = 0.06f;
    return p;
}

TEST_F(SmoothBloomNeonTest, RunPropertiesOfEveryKey)
{
    const Image src = noisyRamp(W, H, 3000.0f, 21);
    for (const char* key : kKeys)
        for (int pano : {0, 1})
            for (bool blended : {false, true}) {
                MP_UI_SetPanoramaMode(pano);
                MP_Params p = smallRecord(key);
                // Layer row 3 for the smoothing keys and 4 for bloom and neon, matching defaults.
                const int layer = std::string(key) == kColor || std::string(key) == kSky ? 3 : 4;
                if (blended)
                    setLayer(p, layer, layer + 1, LayerCase{3.0f, 80.0f, true});
                const std::string what = std::string(key) + (pano ? " pano" : "") + (blended ? " blended" : "");
                // One worker against seven must give an identical picture, so the work split
                // cannot change results.
                MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
                MP_Params p1 = p;
                const Image one = run(key, src, p1);
                MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
                MP_Params p7 = p;
                EXPECT_EQ(run(key, src, p7), one) << what << " with 7 workers";
                // Every pixel written: another destination fill gives the same picture.
                Image in = src, other(src.size(), 0xa5a5);
                MP_Params po = p;
                ASSERT_EQ(execute(key, W, H, in.data(), other.data(), po), 0) << what;
                EXPECT_EQ(other, one) << what << " destination fill";
                // Source and destination as the same buffer must give the same picture as well.
                Image same = src;
                MP_Params pi = p;
                ASSERT_EQ(execute(key, W, H, same.data(), same.data(), pi), 0) << what;
                EXPECT_EQ(same, one) << what << " in place";
            }
}

TEST_F(SmoothBloomNeonTest, TinyPicturesRunClean)
{
    struct Size {
        int w, h;
    };
    for (const char* key : kKeys)
        for (Size s : {Size{1, 1}, Size{1, 7}, Size{7, 1}, Size{3, 2}})
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                const Image src = noiseImage(s.w, s.h, 3);
                MP_Params p = defaults(key);
                p.p[1][0] = 1.0f;
                // Starts at 1 so that a run which never sets the result fails the check.
                int result = 1;
                const Image a = run(key, src, p, s.w, s.h, &result);
                EXPECT_EQ(result, 0) << key << " " << s.w << "x" << s.h << " pano " << pano;
                MP_Params q = defaults(key);
                q.p[1][0] = 1.0f;
                // A second run with a fresh record must repeat the first picture.
                EXPECT_EQ(run(key, src, q, s.w, s.h), a) << key << " " << s.w << "x" << s.h << " twice";
            }
}

TEST_F(SmoothBloomNeonTest, AllocationFailuresLeaveTheDestinationUntouched)
{
    const Image src = noisyRamp(W, H, 3000.0f, 17);
    for (const char* key : kKeys)
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            MP_Params good = smallRecord(key);
            // The reference picture from a run with no injected failure.
            const Image full = run(key, src, good);
            bool sawFailure = false;
            for (int failing = 1; failing <= 6; ++failing) {
                // Clearing the shared buffer forces each run to allocate again, so every failure
                // index can hit.
                MP_ClearBuffer();
                MP_Params p = smallRecord(key);
                Image in = src, out(src.size(), 0x1234);
                MP_FailAllocationAt(failing);
                // Each run either succeeds with the full picture or returns -1 with the 0x1234
                // fill intact; at least one index must fail.
                const int r = execute(key, W, H, in.data(), out.data(), p);
                // Turned off right after execute, so the next run allocates normally.
                MP_FailAllocationAt(0);
                if (r == 0) {
                    EXPECT_EQ(out, full) << key << " failing allocation " << failing;
                } else {
                    sawFailure = true;
                    EXPECT_EQ(r, -1) << key << " failing allocation " << failing;
                    EXPECT_EQ(out, Image(src.size(), 0x1234)) << key << " failing allocation " << failing;
                }
            }
            EXPECT_TRUE(sawFailure) << key;
        }
}

TEST_F(SmoothBloomNeonTest, NeonFailingBlurReturnsAnError)
{
    // The scratch block held and large enough: the only allocation left is the blur's.
    const Image src = noisyRamp(W, H, 3000.0f, 19);
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        MP_Params warm = defaults(kNeon);
        // A warm-up run first, so the scratch block is already held and large enough.
        run(kNeon, src, warm);
        MP_Params p = defaults(kNeon);
        Image in = src, out(src.size(), 0x1234);
        bool failed = false;
        // Tries failure indices 1 to 4 and stops at the first -1, which must leave the destination
        // unchanged.
        for (int failing = 1; failing <= 4 && !failed; ++failing) {
            MP_Params q = p;
            MP_FailAllocationAt(failing);
            failed = execute(kNeon, W, H, in.data(), out.data(), q) == -1;
            MP_FailAllocationAt(0);
            if (failed)
                EXPECT_EQ(out, Image(src.size(), 0x1234)) << "pano " << pano;
            else
                out.assign(src.size(), 0x1234);
        }
        EXPECT_TRUE(failed) << "pano " << pano;
    }
}

TEST_F(SmoothBloomNeonTest, CatalogueEntries)
{
    // Reads the catalogue with head columns for each key and parameter row columns. heads maps a
    // key to its joined head fields, and rows maps it to its joined parameter rows.
    const CatalogueRows cat = readCatalogueRows({"name", "type", "version", "pano"},
                                                {"name", "visible", "isradius", "min", "max", "default", "r", "g", "b"});
    ASSERT_TRUE(cat.error.empty()) << cat.error;
    EXPECT_EQ(cat.heads.at(kColor), "Farbton Weichzeichnung smooth 0 1");
    EXPECT_EQ(cat.heads.at(kSky), "Himmel entrauschen enhance 0 1");
    EXPECT_EQ(cat.heads.at(kBloom), "Bildleuchten smooth 0 1");
    EXPECT_EQ(cat.heads.at(kNeon), "Neon Leuchten smooth 0 1");
    EXPECT_EQ(cat.rows.at(kSky).at(0), "slider Radius 0 1 1 500 0.25   ");
    EXPECT_EQ(cat.rows.at(kSky).at(2), "color Himmelfarbe 1     0.39 0.50 0.74");
    EXPECT_EQ(cat.rows.at(kBloom).at(2), "slider Temperatur 1 0 1000 14500 0.387097   ");
    EXPECT_EQ(cat.rows.at(kNeon).at(3), "color Farbton 1     1.0 0.2 0.2");
    // Parameter row counts: 5 for colour smoothing and 6 each for bloom and neon.
    EXPECT_EQ(cat.rows.at(kColor).size(), 5u);
    EXPECT_EQ(cat.rows.at(kBloom).size(), 6u);
    EXPECT_EQ(cat.rows.at(kNeon).size(), 6u);
}

} // namespace
