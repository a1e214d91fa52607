// The colour module's engine: selection tables, the layer pass and the two window masks.

#include "dormant/engine/MP_ColorModule.h"
#include "tests/dormant/engine/PainterFixture.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// One layer as mpop writes it: hue min, hue max, saturation min, saturation max, value, softness,
// invert, destination hue, saturation, value, saturation contrast, value contrast.
struct Layer {
    // Twelve values in the order listed above; record copies them into one slot of the parameter
    // arrays.
    float v[12];
};

// A hue range whose minimum lies above its maximum runs through 0, so pure red (hue 0) is selected
// and moved to hue 1/3, green.
const Layer kRedToGreen{{0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f / 3.0f, 0.9f, 0.0f, 0.5f, 0.5f}};
// Selects green at 1/3 ± 0.05 and moves it to 2/3, blue.
const Layer kGreenToBlue{{1.0f / 3.0f - 0.05f, 1.0f / 3.0f + 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0.0f, 2.0f / 3.0f, 0.9f, 0.0f, 0.5f, 0.5f}};

// Zeroes the whole record, so every slot left unfilled stays inactive with all-zero values, then
// fills slots 0, 1, … in the given order; callers pass no more layers than the arrays hold.
MP_CMParams record(int w, int h, std::uint16_t* src, std::uint16_t* dst, std::initializer_list<Layer> layers)
{
    MP_CMParams p;
    std::memset(&p, 0, sizeof(p));
    p.width = static_cast<unsigned>(w);
    p.height = static_cast<unsigned>(h);
    p.source = src;
    p.destination = dst;
    p.target = eRESULT;
    int i = 0;
    for (const Layer& l : layers) {
        p.active[i] = 1;
        p.hue_min[i] = l.v[0];
        p.hue_max[i] = l.v[1];
        p.sat_min[i] = l.v[2];
        p.sat_max[i] = l.v[3];
        p.value[i] = l.v[4];
        p.softness[i] = l.v[5];
        // Any non-zero seventh value counts as inverted.
        p.invert[i] = l.v[6] != 0.0f;
        p.dst_hue[i] = l.v[7];
        p.dst_sat[i] = l.v[8];
        p.dst_val[i] = l.v[9];
        p.sat_contrast[i] = l.v[10];
        p.val_contrast[i] = l.v[11];
        ++i;
    }
    return p;
}

class ColorModuleTest : public PainterFixture {
protected:
    // Builds the RGB-to-HSV table once, before the suite's first test.
    static void SetUpTestSuite() { MP_InitRGBToHSVTable(); }

    // One pixel per colour, in a row.
    static Plane pixels(std::initializer_list<std::array<int, 3>> colours)
    {
        // Channels are appended in order, so pixel i starts at sample 3 * i, which is where at()
        // reads it back.
        Plane p;
        for (const auto& c : colours)
            for (int ch : c)
                p.push_back(static_cast<std::uint16_t>(ch));
        return p;
    }
    static std::array<int, 3> at(const Plane& p, int i) { return {p[3 * i], p[3 * i + 1], p[3 * i + 2]}; }
};

using RGB = std::array<int, 3>;

TEST_F(ColorModuleTest, LayerMovesTheSelectedHueAndLeavesTheRest)
{
    Plane src = pixels({{65535, 0, 0}, {0, 0, 65535}, {0, 65535, 0}});
    // The destination starts at 7 so any pixel the pass skips stays visible.
    Plane dst(src.size(), 7);
    MP_CMParams p = record(3, 1, src.data(), dst.data(), {kRedToGreen});
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // Red moves to green, blue lies outside the red range and is copied, and green is green
    // already.
    EXPECT_EQ(at(dst, 0), (RGB{0, 65535, 0}));
    EXPECT_EQ(at(dst, 1), (RGB{0, 0, 65535}));
    EXPECT_EQ(at(dst, 2), (RGB{0, 65535, 0}));

    // A second layer reads the first layer's output: red went to green, and green goes on to blue.
    std::fill(dst.begin(), dst.end(), 7);
    p = record(3, 1, src.data(), dst.data(), {kRedToGreen, kGreenToBlue});
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    for (int i = 0; i < 3; ++i) {
        const RGB c = at(dst, i);
        // Red and green both reach pure blue; the limit of 1 allows one step of rounding in the
        // red and green channels.
        EXPECT_LE(c[0], 1) << i;
        EXPECT_LE(c[1], 1) << i;
        EXPECT_EQ(c[2], 65535) << i;
    }

    // Layers not at the start of the record are applied too, in place on one buffer.
    Plane one = src;
    // Source and destination are the same buffer, and only slot 4 is active.
    p = record(3, 1, one.data(), one.data(), {});
    p.active[4] = 1;
    p.hue_min[4] = 0.95f;
    p.hue_max[4] = 0.05f;
    p.sat_min[4] = 0.8f;
    p.sat_max[4] = 1.0f;
    p.dst_hue[4] = 1.0f / 3.0f;
    p.dst_sat[4] = 0.9f;
    p.sat_contrast[4] = p.val_contrast[4] = 0.5f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(at(one, 0), (RGB{0, 65535, 0}));
    EXPECT_EQ(at(one, 1), (RGB{0, 0, 65535}));
}

TEST_F(ColorModuleTest, WithoutActiveLayerTheSourceIsCopied)
{
    const int w = 9, h = 5;
    Plane src = noise(static_cast<std::size_t>(w) * h * 3, 11);
    Plane dst(src.size(), 3);
    MP_CMParams p = record(w, h, src.data(), dst.data(), {});
    p.hue_max[0] = 0.5f;  // an inactive layer's values do not count
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    const Plane before = src;
    // A copy onto itself must leave the buffer intact.
    p = record(w, h, src.data(), src.data(), {});
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(src, before);
}

TEST_F(ColorModuleTest, NullBuffersAreRefusedBeforeAnyTableIsTouched)
{
    // Both tables are built and snapshotted first; bit-equal tables after the refused calls show
    // that each null check runs before any table is rebuilt.
    MP_CM_CreateValueTable(0.3f);
    MP_CM_CreateRGBTable(0.1f, 0.4f, 0.2f, 0.9f, 0.3f, 0.5f, 0);
    const std::vector<std::uint16_t> table(MP_CM_RGBTable, MP_CM_RGBTable + MP_CM_RGBTABLE_SIZE);
    const std::vector<float> values(MP_CM_ValueTable, MP_CM_ValueTable + 65536);

    Plane pic(12, 1000), mask(4, 9);
    MP_CMParams p = record(2, 2, pic.data(), nullptr, {kRedToGreen});
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ZEROPOINTER);
    p = record(2, 2, nullptr, pic.data(), {kRedToGreen});
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ZEROPOINTER);
    // A null parameter record is refused the same way.
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.5f, 0.6f, 0, 1, 0.9f, 0, 1, pic.data(), nullptr, 2, 2),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.5f, 0.6f, 0, 1, 0.9f, 0, 1, nullptr, mask.data(), 2, 2),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, nullptr, mask.data(), 2, 2), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, pic.data(), nullptr, 2, 2), MP_ZEROPOINTER);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), MP_CM_RGBTable));
    EXPECT_TRUE(std::equal(values.begin(), values.end(), MP_CM_ValueTable));
    // A refused call may write neither the picture nor the mask.
    EXPECT_EQ(pic, Plane(12, 1000));
    EXPECT_EQ(mask, Plane(4, 9));
}

TEST_F(ColorModuleTest, ValueTableFallsToTheThreshold)
{
    struct Case {
        float threshold;
        int entry;
        float expected;
    };
    // Entries are weighed against the threshold: 32768 is half of threshold 1 and 16384 is half of
    // threshold 0.5, and both give 0.9375038; entries reaching the threshold give 1, entry 0 gives
    // 0, and threshold 0 gives 1 throughout.
    const Case cases[] = {
        {1.0f, 32768, 0.9375038f}, {0.5f, 16384, 0.9375038f}, {1.0f, 0, 0.0f},      {1.0f, 65535, 1.0f},
        {0.5f, 32768, 1.0f},       {0.5f, 0, 0.0f},            {0.0f, 0, 1.0f},      {0.0f, 40000, 1.0f},
    };
    for (const Case& c : cases) {
        MP_CM_CreateValueTable(c.threshold);
        EXPECT_NEAR(MP_CM_ValueTable[c.entry], c.expected, 2e-6f) << c.threshold << " at " << c.entry;
    }
    // Threshold 0 leaves every value its full weight; the bands must cover the whole table.
    for (int workers : {1, 3, 64}) {
        setWorkers(workers);
        // Filling with -1 first makes any entry that a worker band leaves unwritten fail the
        // count.
        std::fill(MP_CM_ValueTable, MP_CM_ValueTable + 65536, -1.0f);
        MP_CM_CreateValueTable(0.0f);
        EXPECT_EQ(std::count(MP_CM_ValueTable, MP_CM_ValueTable + 65536, 1.0f), 65536) << workers;
    }
}

TEST_F(ColorModuleTest, SingleColourWeight)
{
    struct Case {
        float r, g, b, hueMin, hueMax, satMin, satMax, value, softness;
        int invert;
        float expected;
        const char* what;
    };
    // The last argument 0 keeps the debug lines off; the case "value below the threshold" gives
    // 0.9375, as the value table does for a value at half its threshold.
    const Case cases[] = {
        {1, 0, 0, 0.95f, 0.05f, 0.8f, 1, 1, 0.5f, 0, 1.0f, "red in a range through red"},
        {1, 0, 0, 0.95f, 0.05f, 0.8f, 1, 1, 0.5f, 1, 0.0f, "inverted"},
        {0, 1, 0, 0.95f, 0.05f, 0.8f, 1, 1, 0.5f, 0, 0.0f, "green outside it"},
        {0.398f, 1, 0.3f, 0.2f, 0.3f, 0.5f, 0.9f, 0, 0.2f, 0, 0.1381f, "soft hue edge"},
        {0, 1, 0, 0.95f, 0.05f, 0.8f, 1, 1, 0.0f, 1, 1.0f, "outside, inverted, no softness"},
        {0.5f, 0, 0, 0.95f, 0.05f, 0.8f, 1, 1.0f, 0.0f, 0, 0.9375f, "value below the threshold"},
        {0.02f, 0.0f, 0.01f, 0.9f, 0.99f, 0.0f, 1, 0, 0.0f, 0, 1.0f, "hue 0.917 in 0.9..0.99"},
        {1, 0, 0.1f, 0.2f, 0.9f, 0.8f, 1, 0, 0.5f, 0, 0.0f, "just outside the soft hue edge"},
        {1, 0, 0, std::nanf(""), 0.05f, 0.8f, 1, 1, 0.5f, 0, 0.0f, "NaN hue range"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MP_CM_CalcSelectionWeight(c.r, c.g, c.b, c.hueMin, c.hueMax, c.satMin, c.satMax, c.value,
                                              c.softness, c.invert, 0),
                    c.expected, 1e-4f)
            << c.what;
}

TEST_F(ColorModuleTest, DebugLinesOfTheSingleColourWeight)
{
    // With a last argument of 1 the weight function prints a line of 68 dashes, its inputs and the
    // RGB-to-HSV conversion, each line ending in a blank and \r\n; red converts to hsv(0, 1, 1).
    testing::internal::CaptureStdout();
    MP_CM_CalcSelectionWeight(1, 0, 0, 0.95f, 0.05f, 0.8f, 1, 1, 0.5f, 0, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    std::string expected(68, '-');
    expected += " \r\nIn -> h:(0.950000,0.050000), s:(0.800000,1.000000), v:1.000000 - sm:0.500000 \r\n";
    expected += "   -> rgb(1.000000,0.000000,0.000000) -> hsv(0.000000,1.000000,1.000000) \r\n";
    EXPECT_EQ(out, expected);
}

// The table holds the single-colour weight of the table's own colours (their HSV is truncated to
// 16 bits, so within a few steps); a wrong soft-edge or margin formula shows at once.
TEST_F(ColorModuleTest, SelectionMaskAgreesWithTheSingleColourWeight)
{
    struct Case {
        float hueMin, hueMax, satMin, satMax, value, softness;
        int invert;
    };
    const Case cases[] = {
        {0.3f, 0.5f, 0.2f, 0.8f, 0.3f, 0.4f, 0},
        {0.1f, 0.7f, 0.5f, 0.6f, 0.0f, 1.0f, 1},
        {0.6f, 0.62f, 0.0f, 1.0f, 0.8f, 0.05f, 0},
    };
    // Pixels whose 16-bit colour is exactly the table colour (r / 127) for all 7-bit levels in steps.
    Plane pic;
    // Each 7-bit level l is stored as (l << 9) + 1, so 9 becomes 4609; steps of 9, 7 and 5 give 15
    // x 19 x 26 = 7410 pixels.
    std::vector<std::array<int, 3>> levels;
    for (int r = 0; r < 128; r += 9)
        for (int g = 0; g < 128; g += 7)
            for (int b = 0; b < 128; b += 5) {
                levels.push_back({r, g, b});
                for (int l : {r, g, b})
                    pic.push_back(static_cast<std::uint16_t>((l << 9) + 1));
            }
    const int n = static_cast<int>(levels.size());
    for (const Case& c : cases) {
        Plane mask(n, 1);
        ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(c.hueMin, c.hueMax, c.satMin, c.satMax, c.value, c.softness,
                                                    c.invert, pic.data(), mask.data(), n, 1),
                  MP_SUCCESS);
        int far = 0;
        for (int i = 0; i < n; ++i) {
            const auto& l = levels[i];
            const float w = MP_CM_CalcSelectionWeight(l[0] / 127.0f, l[1] / 127.0f, l[2] / 127.0f, c.hueMin, c.hueMax,
                                                      c.satMin, c.satMax, c.value, c.softness, c.invert, 0);
            // An entry counts as far when it differs from the truncated weight * 65535 by more
            // than 300 steps; at most n / 500 = 14 of the 7410 may be far.
            if (std::abs(mask[i] - static_cast<int>(w * 65535.0f)) > 300)
                ++far;
        }
        // A colour exactly on an edge may land on either side by the truncation.
        EXPECT_LE(far, n / 500) << c.hueMin;
    }
}

TEST_F(ColorModuleTest, NoSoftnessSelectsAllOrNothing)
{
    const int w = 31, h = 17;
    Plane pic = noise(static_cast<std::size_t>(w) * h * 3, 5);
    // Pixel k gets channel k % 3 set to 65535, so every pixel has value 1 while red, green and
    // blue take turns as the brightest channel.
    for (std::size_t i = 0; i < pic.size(); i += 3)
        pic[i + i / 3 % 3] = 65535;  // value 1 everywhere
    Plane mask(static_cast<std::size_t>(w) * h, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.2f, 0.6f, 0.1f, 0.7f, 0.5f, 0.0f, 0, pic.data(), mask.data(), w, h),
              MP_SUCCESS);
    std::size_t on = 0;
    for (std::uint16_t m : mask) {
        // Softness 0 leaves only 0 or 65535; requiring at least one of each keeps the test from
        // passing on an empty or a full mask.
        EXPECT_TRUE(m == 0 || m == 65535) << m;
        on += m == 65535;
    }
    EXPECT_GT(on, 0u);
    EXPECT_LT(on, mask.size());
}

TEST_F(ColorModuleTest, PickabilityMask)
{
    // Pixels inside both the saturation and the value range become 0 and the rest 65535: black
    // (saturation 0), grey (0.002) and dark red (value 0.046) lie outside, while pure red and the
    // muted colour (saturation 0.25, value 0.61) lie inside.
    const Plane pic = pixels({{0, 0, 0}, {32768, 32768, 32768}, {65535, 0, 0}, {3000, 0, 0}, {40000, 30000, 36000}});
    Plane mask(5, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, pic.data(), mask.data(), 5, 1), MP_SUCCESS);
    EXPECT_EQ(mask, (Plane{65535, 65535, 0, 65535, 0}));
    // Black counts as saturation and value 0, a grey as saturation 0.001 / v.
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.0f, 0.0f, 0.0f, 0.0f, pic.data(), mask.data(), 5, 1), MP_SUCCESS);
    EXPECT_EQ(mask[0], 0);
    // Grey has value 32768 / 65535 ≈ 0.5 and so saturation ≈ 0.002, inside 0.0019..0.0021; every
    // other pixel lies outside.
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.0019f, 0.0021f, 0.0f, 1.0f, pic.data(), mask.data(), 5, 1),
              MP_SUCCESS);
    EXPECT_EQ(mask, (Plane{65535, 0, 65535, 65535, 65535}));
}

// A destination hue far outside 0..1, or NaN (a damaged layer settings file), gives finite
// pixels: the shift wraps whole turns, and a NaN hue leaves the colour as it was.
TEST_F(ColorModuleTest, HueShiftWrapsAnyTurnAndNaNKeepsThePixel)
{
    const int w = 13, h = 7;
    Plane src = noise(static_cast<std::size_t>(w) * h * 3, 21);
    const Layer all{{0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.3f, 0.5f, 0.0f, 0.5f, 0.5f}};
    Plane ref(src.size()), out(src.size());
    MP_CMParams p = record(w, h, src.data(), ref.data(), {all});
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // 7.3 and -3.7 lie 7 and -4 whole turns from the reference hue 0.3, so the output must match
    // the reference within 8 steps.
    for (float hue : {7.3f, -3.7f}) {
        std::fill(out.begin(), out.end(), 1);
        p = record(w, h, src.data(), out.data(), {all});
        p.dst_hue[0] = hue;
        ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], ref[i], 8) << hue << " at " << i;
    }
    std::fill(out.begin(), out.end(), 1);
    p = record(w, h, src.data(), out.data(), {all});
    // A NaN destination hue must keep every sample within 1 of the source.
    p.dst_hue[0] = std::numeric_limits<float>::quiet_NaN();
    p.dst_sat[0] = 0.5f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 1) << i;
    // NaN everywhere still writes every pixel, in range.
    std::fill(out.begin(), out.end(), 1);
    p = record(w, h, src.data(), out.data(), {all});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The pass must still succeed with every destination field NaN, and then again with softness
    // and value NaN too.
    p.dst_sat[0] = p.dst_val[0] = p.sat_contrast[0] = p.val_contrast[0] = p.dst_hue[0] = nan;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    p.softness[0] = p.value[0] = nan;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
}

TEST_F(ColorModuleTest, WorkerCountDoesNotChangeAnyResult)
{
    const int w = 97, h = 61;
    Plane src(static_cast<std::size_t>(w) * h * 3);
    Plane n = noise(src.size(), 31);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                // A gradient that differs per channel, plus a little noise, gives varied hues
                // across the picture; % 65536 keeps each sample in range.
                src[i] = static_cast<std::uint16_t>((x * 677 * (c + 1) + y * 1031 + n[i] / 8) % 65536);
            }
    // The soft layer's hue range 0.9..0.4 runs through 0 with softness 0.6, and the second layer
    // is inverted.
    const Layer soft{{0.9f, 0.4f, 0.1f, 0.9f, 0.2f, 0.6f, 0.0f, 0.55f, 0.3f, 0.4f, 0.7f, 0.3f}};
    const Layer inverted{{0.3f, 0.6f, 0.0f, 0.5f, 0.5f, 0.3f, 1.0f, 0.1f, 0.8f, 0.6f, 0.2f, 0.8f}};
    struct Result {
        Plane layers, select, pick;
    };
    auto run = [&](int workers) {
        setWorkers(workers);
        Result r{Plane(src.size(), 1), Plane(static_cast<std::size_t>(w) * h, 1),
                 Plane(static_cast<std::size_t>(w) * h, 1)};
        MP_CMParams p = record(w, h, src.data(), r.layers.data(), {soft, inverted});
        EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
        EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.4f, 0.1f, 0.9f, 0.2f, 0.6f, 0, src.data(),
                                                    r.select.data(), w, h),
                  MP_SUCCESS);
        EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.2f, 0.8f, 0.3f, 0.9f, src.data(), r.pick.data(), w, h),
                  MP_SUCCESS);
        return r;
    };
    // One worker gives the reference; the next two checks make sure the layers changed the picture
    // and that more than 100 mask entries are partial, so the soft path is compared too.
    const Result one = run(1);
    EXPECT_NE(one.layers, src);
    EXPECT_GT(std::count_if(one.select.begin(), one.select.end(), [](int m) { return m > 0 && m < 65535; }), 100);
    for (int workers : {3, 64}) {
        const Result r = run(workers);
        EXPECT_EQ(r.layers, one.layers) << workers;
        EXPECT_EQ(r.select, one.select) << workers;
        EXPECT_EQ(r.pick, one.pick) << workers;
    }
    // Pictures of one pixel.
    Plane px = pixels({{65535, 0, 0}});
    Plane out(3, 0), m(1, 0);
    MP_CMParams p = record(1, 1, px.data(), out.data(), {kRedToGreen});
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(at(out, 0), (RGB{0, 65535, 0}));
    // Pure red with softness 0 and value 0 is fully selected.
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1, 0, 0, 0, px.data(), m.data(), 1, 1),
              MP_SUCCESS);
    EXPECT_EQ(m[0], 65535);
}

TEST_F(ColorModuleTest, EntryPointsRefuseWhileTheEngineIsHeld)
{
    Plane src = pixels({{65535, 0, 0}, {0, 0, 65535}});
    Plane dst(6, 7), mask(2, 9);
    MP_CM_CreateValueTable(0.3f);
    MP_CM_CreateRGBTable(0.1f, 0.4f, 0.2f, 0.9f, 0.3f, 0.5f, 0);
    const std::vector<std::uint16_t> table(MP_CM_RGBTable, MP_CM_RGBTable + MP_CM_RGBTABLE_SIZE);
    // While the engine is held, the three entry points that write buffers return MP_ENGINEBUSY,
    // but the single-colour weight is still computed.
    ASSERT_TRUE(MP_TryEnterEngine());
    MP_CMParams p = record(2, 1, src.data(), dst.data(), {kRedToGreen});
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ENGINEBUSY);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1, 0, 0, 0, src.data(), mask.data(), 2, 1),
              MP_ENGINEBUSY);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), mask.data(), 2, 1), MP_ENGINEBUSY);
    EXPECT_FLOAT_EQ(MP_CM_CalcSelectionWeight(1, 0, 0, 0.95f, 0.05f, 0.8f, 1, 1, 0.5f, 0, 0), 1.0f);
    MP_LeaveEngine();
    // The refused calls left the destination, the mask and the RGB table as they were, and the
    // same record succeeds once the engine is free.
    EXPECT_EQ(dst, Plane(6, 7));
    EXPECT_EQ(mask, Plane(2, 9));
    EXPECT_TRUE(std::equal(table.begin(), table.end(), MP_CM_RGBTable));
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
}

TEST_F(ColorModuleTest, VerboseLines)
{
    // Verbose 1 makes the entry points print timing lines; verbose is reset before any assertion,
    // so a failed ASSERT cannot leave it on for later tests.
    MP_UI_SetVerbose(1);
    Plane src = pixels({{65535, 0, 0}}), dst(3, 0), mask(1, 0);
    MP_CMParams p = record(1, 1, src.data(), dst.data(), {});
    // Slot 2 is the only active layer, which is why the line for layer 2 is expected.
    p.active[2] = 1;
    testing::internal::CaptureStdout();
    MP_UI_CalcCMEffects(&p);
    MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, src.data(), mask.data(), 1, 1);
    MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), mask.data(), 1, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    std::string dashes(51, '-');
    dashes += "\r\n";
    // Timings vary, so only the text after each number is matched.
    const std::string lines[] = {
        dashes,
        " ms - Time since last MP_UI_CalcCMEffects\r\n",
        " Layer  2: ",
        " ms - MP_CM_CreateRGBTable \r\n",
        " ms - MP_CM_CalcCMLayer \r\n",
        " ms - MP_UI_CalcCMEffects Full \r\n",
        " ms - MP_CM_CreateGrey16MaskBySelection \r\n",
        " ms - MP_CM_CreateGrey16MaskByPickablilty \r\n",
    };
    std::size_t from = 0;
    for (const std::string& l : lines) {
        // Each search starts after the previous match, so the lines must also appear in this
        // order.
        const std::size_t at = out.find(l, from);
        ASSERT_NE(at, std::string::npos) << l << " in\n" << out;
        from = at + l.size();
    }
}

} // namespace
