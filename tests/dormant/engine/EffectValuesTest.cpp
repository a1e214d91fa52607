// Values of the fifteen painter effects at full mask and strength (w = 16383, t = 1), through the
// pass and through the drivers with a scratch plane the test makes.

#include "dormant/engine/MP_PainterLocalEffects.h"
#include "dormant/engine/MP_PainterPixelEffects.h"
#include "tests/dormant/engine/EffectRecord.h"

#include "engine/core/MP_Startup.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Types.h"

#include <array>

namespace {

using RGB = std::array<int, 3>;

// Fixture that fills the engine's scalar tables once for the whole suite, before any of its tests
// run.
class EffectValuesTest : public PainterFixture {
protected:
    static void SetUpTestSuite()
    {
        // Expose reads the fourth-root table the engine start fills.
        MP_FillScalarTables();
    }
};

TEST_F(EffectValuesTest, OnePixelThroughThePass)
{
    // One-pixel case; the mask defaults to full, 65535.
    struct Case {
        const char* name;
        int slot;
        int variant;  // -1: the pass itself; 0 or 1: the slot alone with that row worker
        RGB processed, unprocessed, expected;
        int mask = 65535;
    };
    // At full mask OriginalBlend moves 10000 to 49997, next to the unprocessed 50000, and at mask
    // 0 leaves it; EffectBlend does the reverse, showing the unprocessed picture at mask 0 and the
    // processed one at full mask.
    const Case cases[] = {
        {"Redeyes pure red", SP_REDEYES, -1, {65535, 0, 0}, {0, 0, 0}, {3, 0, 0}},
        {"Redeyes red eye", SP_REDEYES, -1, {50000, 20000, 20000}, {0, 0, 0}, {20001, 20000, 20000}},
        {"Redeyes below half the mean", SP_REDEYES, -1, {9000, 20000, 20000}, {0, 0, 0}, {9000, 20000, 20000}},
        {"ColorIntensity", SP_COLORINTENSITY, -1, {40000, 20000, 20000}, {0, 0, 0}, {65535, 6668, 6668}},
        {"ColorIntensity Sat", SP_COLORINTENSITY, 1, {40000, 20000, 20000}, {0, 0, 0}, {53333, 13334, 13334}},
        {"ColorIntensity grey", SP_COLORINTENSITY, -1, {30000, 30000, 30000}, {0, 0, 0}, {30000, 30000, 30000}},
        {"ColorIntensity_Neg", SP_COLORINTENSITY_NEG, -1, {40000, 20000, 20000}, {0, 0, 0}, {26666, 26665, 26665}},
        {"ColorIntensity_Neg Sat", SP_COLORINTENSITY_NEG, 1, {40000, 20000, 20000}, {0, 0, 0},
         {26666, 26665, 26665}},
        {"Contrast", SP_CONTRAST, -1, {0, 20000, 40000}, {0, 0, 0}, {0, 7233, 47232}},
        {"Contrast white", SP_CONTRAST, -1, {65535, 65535, 65535}, {0, 0, 0}, {65535, 65535, 65535}},
        {"Contrast variant 0 alone", SP_CONTRAST, 0, {0, 20000, 40000}, {0, 0, 0}, {0, 7233, 47232}},
        {"ContrastMid", SP_CONTRAST, 1, {40000, 40000, 40000}, {0, 0, 0}, {45634, 45634, 45634}},
        {"Contrast_Neg", SP_CONTRAST_NEG, -1, {0, 20000, 40000}, {0, 0, 0}, {32765, 32766, 32767}},
        {"Contrast_Neg white", SP_CONTRAST_NEG, -1, {65535, 65535, 65535}, {0, 0, 0}, {32769, 32769, 32769}},
        {"Expose", SP_EXPOSE, -1, {0, 32768, 0}, {0, 0, 0}, {11630, 55121, 11630}},
        {"ExposeLum", SP_EXPOSE, 1, {16384, 16384, 16384}, {0, 0, 0}, {41688, 41688, 41688}},
        {"Expose_Neg", SP_EXPOSE_NEG, -1, {65535, 32768, 65535}, {0, 0, 0}, {65273, 4079, 65273}},
        {"ExposeNegLum", SP_EXPOSE_NEG, 1, {16384, 16384, 16384}, {0, 0, 0}, {10335, 10335, 10335}},
        {"OriginalBlend", SP_ORIGINALBLEND, -1, {10000, 10000, 10000}, {50000, 50000, 50000}, {49997, 49997, 49997}},
        {"OriginalBlend mask 0", SP_ORIGINALBLEND, -1, {10000, 10000, 10000}, {50000, 50000, 50000},
         {10000, 10000, 10000}, 0},
        {"EffectBlend mask 0", SP_EFFECTBLEND, -1, {10000, 20000, 30000}, {50000, 40000, 1}, {50000, 40000, 1}, 0},
        {"EffectBlend full", SP_EFFECTBLEND, -1, {10000, 20000, 30000}, {50000, 40000, 1}, {10000, 20000, 30000}},
        {"ColorShift", SP_COLORSHIFT, -1, {40000, 20000, 20000}, {10000, 20000, 30000}, {13334, 26666, 39999}},
        {"ColorShift over black", SP_COLORSHIFT, -1, {40000, 20000, 20000}, {0, 0, 0}, {1, 0, 0}},
        {"Blur of a flat picture", SP_BLUR, -1, {10000, 20000, 30000}, {0, 0, 0}, {10000, 20000, 30000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 1 x 1 pictures, so the mask is a single value and any region covers the one pixel.
        EffectRecord r(1, 1, flat(1, 1, c.processed[0], c.processed[1], c.processed[2]),
                       flat(1, 1, c.unprocessed[0], c.unprocessed[1], c.unprocessed[2]));
        r.enable(c.slot, Plane(1, static_cast<std::uint16_t>(c.mask)));
        if (c.variant < 0)
            ASSERT_EQ(r.run(), MP_SUCCESS);
        else
            ASSERT_EQ(MP_CalcSPEffectSlot(&r.d, c.slot, c.variant), MP_SUCCESS);
        // All three channels are checked together.
        EXPECT_EQ((RGB{r.at(0, 0, 0), r.at(0, 0, 1), r.at(0, 0, 2)}), c.expected);
    }
}

// A 3 x 3 picture of one colour, the driver called on its centre with a scratch plane of the
// test's own.
struct DriverCase {
    // Grey of the whole 3 x 3 picture.
    std::uint16_t grey;
    // Value of every point of the luminance plane handed to the driver in place of a computed map.
    std::uint16_t scratch;
    // A value of -1 skips the check for that variant.
    int expected[2];  // variant 0, variant 1
};

void runToneDriver(int slot, const DriverCase& c)
{
    for (int variant : {0, 1}) {
        // Black unprocessed picture; full mask from enableFull.
        EffectRecord r(3, 3, flat(3, 3, c.grey), flat(3, 3, 0));
        r.enableFull(slot);
        const Plane lum(9, c.scratch);
        const int table[3] = {0, 1, 2};
        // Region (1, 1) to (2, 2), half-open, so only the centre pixel is inside.
        if (slot == SP_BEAUTY)
            MP_CalcSPEffects_Beauty(&r.d, slot, 1, 1, 2, 2, table, table, lum.data(), variant);
        else if (slot == SP_DETAILS)
            MP_CalcSPEffects_Details(&r.d, slot, 1, 1, 2, 2, table, table, lum.data(), variant);
        else
            MP_CalcSPEffects_Details_Neg(&r.d, slot, 1, 1, 2, 2, table, table, lum.data(), variant);
        if (c.expected[variant] >= 0) {
            EXPECT_EQ(r.at(1, 1), c.expected[variant]) << "variant " << variant;
            // The picture is grey, so channels 0 and 2 must agree.
            EXPECT_EQ(r.at(1, 1, 2), c.expected[variant]) << "variant " << variant;
        }
        EXPECT_EQ(r.at(0, 0), c.grey);  // outside the region
    }
}

TEST_F(EffectValuesTest, LocalToneAgainstAConstantSurround)
{
    struct Case {
        const char* name;
        int slot;
        DriverCase c;
    };
    // Against a surround equal to its own grey 32768, Beauty still moves the pixel to 32751;
    // variant 1 is not checked there.
    const Case cases[] = {
        {"Beauty, darker surround", SP_BEAUTY, {32768, 16384, {16449, 22552}}},
        {"Beauty, same surround", SP_BEAUTY, {32768, 32768, {32751, -1}}},
        {"Beauty, brighter surround", SP_BEAUTY, {32768, 49152, {42421, 39858}}},
        {"Beauty, white", SP_BEAUTY, {65535, 32768, {65468, -1}}},
        {"Details, darker surround", SP_DETAILS, {32768, 16384, {65404, 45762}}},
        {"Details, brighter surround", SP_DETAILS, {32768, 49152, {17775, 23075}}},
        {"Details_Neg, darker surround", SP_DETAILS_NEG, {32768, 16384, {11448, 20996}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runToneDriver(c.slot, c.c);
    }
}

TEST_F(EffectValuesTest, BlurAndSharpenAgainstTheirScratch)
{
    // Blur toward a blurred copy of 50000.
    {
        EffectRecord r(2, 2, flat(2, 2, 10000), flat(2, 2, 0));
        r.enableFull(SP_BLUR);
        const Plane blurred = flat(2, 2, 50000);
        const int table[2] = {0, 1};
        MP_CalcSPEffects_Blur(&r.d, SP_BLUR, 0, 0, 2, 2, table, table, blurred.data());
        // 10000 pulled toward a blurred 50000 at full mask lands on 49997, the value OriginalBlend
        // gives toward 50000.
        EXPECT_EQ(r.at(1, 1, 1), 49997);
    }
    // Sharpen of a (30000, 20000, 10000) picture at one pixel, the 3 x 3 window clamped to the
    // picture; expected values follow the formula in single precision.
    struct Case {
        const char* name;
        int w;
        Plane lum;  // w x 3
        // Region columns x0..x1 are half-open and rows are always 1..2; px is the column checked.
        int x0, x1, px;
        RGB expected[2];  // variant 0, variant 1
    };
    // wide is row-major 3 x 3, so its column 0 holds 10000, 20000, 30000, the same as the
    // one-column picture's plane, and the two cases expect the same values.
    const Plane wide = {10000, 12000, 50000, 20000, 15000, 60000, 30000, 14000, 5000};
    const RGB flatValue = {30000, 20000, 10000};
    // Cases that share their expected values show that a pixel's result does not depend on how
    // many columns the region covers.
    const Case cases[] = {
        {"flat window", 3, Plane(9, 5), 1, 2, 1, {flatValue, flatValue}},
        {"one-column picture", 1, {10000, 20000, 30000}, 0, 1, 0, {{40074, 26716, 13358}, {36124, 24566, 12598}}},
        {"first column alone", 3, wide, 0, 1, 0, {{40074, 26716, 13358}, {36124, 24566, 12598}}},
        {"last column alone", 3, wide, 2, 3, 2, {{32840, 21893, 10946}, {32249, 21571, 10833}}},
        {"first column of three", 3, wide, 0, 3, 0, {{40074, 26716, 13358}, {36124, 24566, 12598}}},
        {"last column of three", 3, wide, 0, 3, 2, {{32840, 21893, 10946}, {32249, 21571, 10833}}},
        {"range 3277: K = 1.5", 3, {0, 0, 0, 0, 3277, 0, 0, 0, 0}, 1, 2, 1,
         {{65535, 60713, 30356}, {39368, 28623, 19011}}},
        {"range 3276", 3, {0, 0, 0, 0, 3276, 0, 0, 0, 0}, 1, 2, 1, {{65535, 60704, 30352}, {-1, -1, -1}}},
        {"centre 0 in an uneven window", 3, {100, 100, 100, 100, 0, 100, 100, 100, 100}, 1, 2, 1,
         {{0, 0, 0}, {-1, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int variant : {0, 1}) {
            // A value of -1 marks a variant with no expectation.
            if (c.expected[variant][0] < 0)
                continue;
            // Picture w x 3, every pixel (30000, 20000, 10000), over a black unprocessed picture.
            EffectRecord r(c.w, 3, flat(c.w, 3, 30000, 20000, 10000), flat(c.w, 3, 0));
            r.enableFull(SP_SHARPEN);
            const int columns[3] = {0, 1, 2}, rows[3] = {0, 1, 2};
            // Only row 1 is inside, so rows 0 and 2 must stay.
            MP_CalcSPEffects_Sharpen(&r.d, SP_SHARPEN, c.x0, 1, c.x1, 2, columns, rows, c.lum.data(), variant);
            EXPECT_EQ((RGB{r.at(c.px, 1, 0), r.at(c.px, 1, 1), r.at(c.px, 1, 2)}), c.expected[variant])
                << "variant " << variant;
            EXPECT_EQ(r.at(c.px, 0), 30000);  // rows outside the region stay
        }
    }
}

} // namespace
