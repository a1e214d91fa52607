/*
 * Table-driven checks of the key classifiers: whether a parameter record leaves an operator
 * active, which kinds a key belongs to, whether it must stay on the CPU under the force-CPU flags,
 * its radii and stripe reach, its parameter rows, its loop-step factor and the key matcher itself.
 * Each case builds a zeroed MP_Params through record() and sets only the listed cells, so every
 * other parameter reads 0. Several classifiers accept a key that is only a prefix of an entry,
 * while others need the whole key. The cases pin down which, along with null, empty, longer and
 * wrong-case keys.
 */
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_KernelTables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>

namespace {
// Used as a parameter or scale value to show how each classifier treats NaN: activity counts it as
// a change, the kernel radius turns it into INT_MIN and the shape radius clamps it to 0.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Set {
    int row;
    int column;
    float value;
};

// The whole record is zeroed with memset before the listed cells are written, so the default empty
// list gives an all-zero record. A later set of the same cell overwrites an earlier one.
std::unique_ptr<MP_Params> record(std::initializer_list<Set> sets = {})
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    for (const Set& s : sets)
        p->p[s.row][s.column] = s.value;
    return p;
}

// Clears every force-CPU flag before each test and puts the saved values back afterwards, so flags
// set inside a test do not carry over into later reads of MP_IsCPUOnlyKernel.
class FlagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i) {
            saved_[i] = MP_GetForceCPUFlag(i);
            MP_SetForceCPUFlag(i, 0);
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
            MP_SetForceCPUFlag(i, saved_[i]);
    }
    // One saved value per flag index 0..MP_FORCECPU_COUNT-1, filled in SetUp and written back by
    // TearDown.
    int saved_[MP_FORCECPU_COUNT] = {};
};
} // namespace

// Cases sit around each operator's neutral settings: a value within a small tolerance of neutral
// is inactive and one just past it active, as Sharpen's p[0][0] shows with 0.001 inactive and
// 0.0011 active. NaN in a tested cell is active in every case here.
TEST(ClassifiersTest, Activity)
{
    struct Case {
        const char* key;
        std::initializer_list<Set> sets;
        int active;
    } cases[] = {
        {"MP_calcPixelSharpen", {}, 0},
        {"MP_calcPixelSharpen", {{0, 0, 0.001f}}, 0},
        {"MP_calcPixelSharpen", {{0, 0, 0.0011f}}, 1},
        {"MP_calcPixelSharpen", {{2, 0, 1.0f}}, 1}, // another blend mode
        {"MP_calcPixelSharpen", {{0, 0, kNaN}}, 1},
        {"MP_calcPixelSharpen", {{2, 0, kNaN}}, 1},
        {"MP_calcPixelSharpen", {{1, 0, 0.7f}}, 0}, // rows it does not test
        {"MP_calcPixelColorMix", {{0, 0, 0.0005f}}, 1},
        {"MP_calcPixelColorMix", {{0, 0, 0.0f}}, 0},
        {"MP_calcPixelColorMix", {{0, 0, -0.25f}}, 0},
        {"MP_calcPixelColorTemperature", {{0, 0, 0.3545f}}, 0},
        {"MP_calcPixelColorTemperature", {{0, 0, 0.35385185f}}, 0},
        {"MP_calcPixelColorTemperature", {{0, 0, 0.356f}}, 1},
        {"MP_calcPixelColorTemperature", {{0, 0, 0.3545f}, {2, 0, 0.5f}}, 1},
        {"MP_calcPixelColorTemperature", {{0, 0, kNaN}}, 1},
        {"MP_calcPixelWhitebalance", {{0, 2, 0.3f}, {0, 3, 0.3f}, {0, 4, 0.3005f}}, 0},
        {"MP_calcPixelWhitebalance", {{0, 2, 0.3f}, {0, 3, 0.3f}, {0, 4, 0.302f}}, 1},
        {"MP_calcPixelWhitebalance", {{0, 2, 0.3f}, {0, 3, 0.3f}, {0, 4, 0.3f}, {1, 0, 0.1f}}, 1},
        {"MP_calcPixelBWcorrection",
         {{0, 0, 0.5002f}, {1, 0, 0.5002f}, {2, 0, 0.5002f}, {3, 0, 0.5002f},
          {4, 0, 0.5002f}, {5, 0, 0.5002f}, {6, 0, 0.5002f}, {7, 0, 0.5002f}}, 1},
        {"MP_calcPixelBWcorrection",
         {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.5f}, {5, 0, 0.5f}, {6, 0, 0.5f}, {7, 0, 0.5f}},
         0},
        {"MP_calcPixelColorPalette",
         {{0, 0, 0.5002f}, {1, 0, 0.5002f}, {2, 0, 0.5002f}, {3, 0, 0.5002f},
          {4, 0, 0.5002f}, {5, 0, 0.5002f}, {6, 0, 0.5002f}, {7, 0, 0.5002f}}, 0},
        {"MP_calcPixelColorPalette",
         {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.5f}, {5, 0, 0.5f}, {6, 0, 0.5f}}, 1},
        {"MP_calcPixelHueShift", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.5f}, {5, 0, 0.5f}}, 0},
        {"MP_calcPixelHueExpose", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.5f}, {5, 0, 0.6f}}, 1},
        {"MP_calcPixelLightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.501f}}, 0},
        {"MP_calcPixelLightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.502f}}, 1},
        {"MP_calcPixelmanualbwpoint", {{1, 0, 1.0f}}, 0},
        {"MP_calcPixelmanualbwpoint", {{1, 0, 0.99f}}, 1},
        {"MP_calcPixelGradationLagrange",
         {{0, 0, 0.0f}, {0, 1, 0.0f}, {0, 2, 0.2f}, {0, 3, 0.2f}, {0, 4, 0.4f}, {0, 5, 0.4f},
          {0, 6, 0.6f}, {0, 7, 0.6f}, {0, 8, 0.8f}, {0, 9, 0.8f}, {0, 10, 1.0f}, {0, 11, 1.0f}}, 0},
        {"MP_calcPixelLogGradationLagrange",
         {{0, 0, 0.0f}, {0, 1, 0.0f}, {0, 2, 0.2f}, {0, 3, 0.25f}, {0, 4, 0.4f}, {0, 5, 0.4f},
          {0, 6, 0.6f}, {0, 7, 0.6f}, {0, 8, 0.8f}, {0, 9, 0.8f}, {0, 10, 1.0f}, {0, 11, 1.0f}}, 1},
        {"MP_calcPixelSoftContrast", {{1, 0, 0.5f}}, 0},
        {"MP_calcPixelSoftContrast", {{1, 0, 0.25f}}, 1},
        {"MP_calcPixelLocalContrast", {{1, 0, 0.25f}}, 0},
        {"MP_calcPixelSoftRGBContrast", {}, 0},
        {"MP_calcPixelSoftRGBContrast", {{3, 0, 0.002f}}, 1},
        {"MP_calcPixelRadialBlur", {{1, 0, 0.5f}}, 0},
        {"MP_calcPixelRadialBlur", {}, 1},
        // Operators without neutral settings, unknown keys and keys longer than any entry.
        {"MP_calcPixelNegative", {}, 1},
        {"MP_calcPixelSharpenX", {}, 1},
        {"MP_calcPixelNoSuchOperator", {}, 1},
        // A prefix or the empty key matches every entry it begins: a neutral Sharpen record
        // makes them inactive.
        {"MP_calcPixelSh", {}, 0},
        {"", {}, 0},
        {nullptr, {}, 1},
    };
    // Each case gets a fresh record, so cells from one case cannot reach the next; a null key is
    // printed as text on failure.
    for (const Case& c : cases) {
        auto p = record(c.sets);
        EXPECT_EQ(MP_IsKernelActive(c.key, p.get()), c.active) << (c.key ? c.key : "null");
    }
}

// The four kind checks accept a key that starts an entry of that kind, the empty key included, and
// reject a longer key, different letter case or null. MaskLocalContrast and MaskDeNoiseLumHD are
// not mask operators although MP_calcPixelMask matches that kind, so membership is not decided by
// the name's prefix alone.
TEST(ClassifiersTest, Kinds)
{
    struct Case {
        const char* key;
        int whole, mask, toneMapping, originalBlend;
    } cases[] = {
        {"MP_calcPixelRotate", 1, 0, 0, 0},
        {"MP_calcPixelLightPaint", 1, 0, 0, 0},
        {"MP_calcPixelSharpen", 0, 0, 0, 0},
        {"MP_calcPixelMaskRemove", 0, 1, 0, 0},
        {"MP_calcPixelMaskArtifacts", 0, 1, 0, 0},
        {"MP_calcPixelMaskLocalContrast", 0, 0, 0, 0}, // a masked filter, not a mask operator
        {"MP_calcPixelMaskDeNoiseLumHD", 0, 0, 0, 0},
        {"MP_calcPixelTMfattal", 0, 0, 1, 0},
        {"MP_calcPixelLumRetinex", 0, 0, 1, 0},
        {"MP_calcPixelOriginalBlend", 0, 0, 0, 1},
        {"MP_calcPixelDeNoiseRecover", 0, 0, 0, 1},
        {"MP_calcPixelTM", 0, 0, 1, 0},   // a prefix of the tone mappers
        {"MP_calcPixelMask", 0, 1, 0, 0}, // a prefix of the mask operators
        {"", 1, 1, 1, 1},                 // the empty key matches everything
        {"MP_calcPixelSharpenX", 0, 0, 0, 0},
        {"mp_calcpixelrotate", 0, 0, 0, 0}, // letter case counts
        {nullptr, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const char* name = c.key ? c.key : "null";
        EXPECT_EQ(MP_IsWholeImageKernel(c.key), c.whole) << name;
        EXPECT_EQ(MP_IsMaskKernel(c.key), c.mask) << name;
        EXPECT_EQ(MP_IsToneMappingKernel(c.key), c.toneMapping) << name;
        EXPECT_EQ(MP_IsOriginalBlendKernel(c.key), c.originalBlend) << name;
    }
}

// SetUp has cleared every flag, so the first check sees the ColorSpaceConversion flag at 0 and the
// next sees it at 1.
TEST_F(FlagsTest, CPUOnly)
{
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelColorSpaceConversion"), 0);
    MP_SetForceCPUFlag(MP_FORCECPU_COLORSPACECONVERSION, 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelColorSpaceConversion"), 1);

    // Disabled device kernels stay on the CPU although a flag is kept for them.
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelSharpen"), 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelDeNoiseMedian"), 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelColorIntensity"), 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelDeNoiseLumIterHD"), 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelReExposePicture"), 1);

    // DeNoiseLumIterHD reads the flag of DeNoiseLumHD before it is disabled; DeNoiseLumHD and
    // HDLumSharpen follow their own flags.
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelDeNoiseLumHD"), 0);
    // Setting this flag changes the DeNoiseLumHD answer here; DeNoiseLumIterHD already returned 1
    // above with it clear.
    MP_SetForceCPUFlag(MP_FORCECPU_DENOISELUMHD, 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelDeNoiseLumHD"), 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelHDLumSharpen"), 0);
    MP_SetForceCPUFlag(MP_FORCECPU_HDLUMSHARPEN, 1);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelHDLumSharpen"), 1);

    // Device kernels, longer keys and unknown keys may use a device whatever the flags.
    for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
        MP_SetForceCPUFlag(i, 1);
    // With every flag at 1 these keys still return 0, so flags only act on keys that have one;
    // null returns 0 too.
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelWarp"), 0);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelHDRfocusstackmse"), 0);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelSharpenX"), 0);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelNoSuchOperator"), 0);
    EXPECT_EQ(MP_IsCPUOnlyKernel(nullptr), 0);

    // A prefix takes the last matching entry in table order: of the HDRl... kernels that is
    // HDRloglinear with its own flag.
    for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
        MP_SetForceCPUFlag(i, 0);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelHDRl"), 0);
    // The stored flag value is returned as it is, not reduced to 0 or 1: setting 7 yields 7.
    MP_SetForceCPUFlag(MP_FORCECPU_HDRLOGLINEAR, 7);
    EXPECT_EQ(MP_IsCPUOnlyKernel("MP_calcPixelHDRl"), 7);
    // The empty key is a prefix of every entry and takes the answer of the last one matched, here
    // 1 with the other flags clear.
    EXPECT_EQ(MP_IsCPUOnlyKernel(""), 1);
}

// Radius from p[0][0] and previewscalingfactor, truncated toward zero: TMfattal gives 0.5 x 500 x
// 0.25 = 62.5, returned as 62, and keeps the sign of -0.5. A NaN input or a product past int range
// gives INT_MIN. HDRlinBlurHorVer truncates 12.7 to 12 at either scale. StyleHolga gives 80 x
// scale whatever p0 is. Unknown and longer keys give 500 at these inputs.
TEST(ClassifiersTest, Radius)
{
    struct Case {
        const char* key;
        float p0;
        float scale;
        int radius;
    } cases[] = {
        {"MP_calcPixelTMfattal", 0.5f, 1.0f, 250},
        {"MP_calcPixelTMfattal", 0.5f, 0.25f, 62}, // 62.5 truncated
        {"MP_calcPixelTMfattal", -0.5f, 1.0f, -250},
        {"MP_calcPixelTMfattal", kNaN, 1.0f, INT_MIN},
        {"MP_calcPixelTMfattal", 1e30f, 1.0f, INT_MIN},
        {"MP_calcPixelTMfattal", 0.5f, kNaN, INT_MIN},
        {"MP_calcPixelRadialBlur", 0.5f, 1.0f, 100},
        {"MP_calcPixelWaxPaint", 0.5f, 0.5f, 12},
        {"MP_calcPixelDeNoiseColor", 0.3f, 1.0f, 5},
        {"MP_calcPixelChromaticAberration", 0.5f, 1.0f, 15},
        {"MP_calcPixelHDRlinBlurHorVer", 12.7f, 1.0f, 12},
        {"MP_calcPixelHDRlinBlurHorVer", 12.7f, 0.25f, 12},
        {"MP_calcPixelStyleHolga", 0.9f, 1.0f, 80},
        {"MP_calcPixelStyleHolga", 0.0f, 0.5f, 40},
        {"MP_calcPixelDirBlur", 0.0f, 0.5f, 250},
        {"MP_calcPixelStyleLomo", 0.0f, 1.0f, 100},
        {"MP_calcPixelStyleButtercream", 0.0f, 1.0f, 50},
        {"MP_calcPixelKirlian", 0.0f, 1.0f, 25},
        {"MP_calcPixelPaintbrush", 0.0f, 1.0f, 5},
        {"MP_calcPixelGradationLagrange", 0.5f, 1.0f, 500},
        {"MP_calcPixelNoSuchOperator", 0.5f, 1.0f, 500},
        {"MP_calcPixelSharpenX", 0.5f, 1.0f, 500},
        {"MP_calcPixelLogGradationLagrange", 0.5f, 1.0f, 0},
        {"MP_calcPixelBokehBlur", 0.5f, 1.0f, 256},
        {"MP_calcPixelDeNoiseU2HD", 0.5f, 1.0f, 100},
        {"MP_calcPixelHDSharpen", 0.5f, 1.0f, 80},
        {"MP_calcPixelKernelSharpen", 0.5f, 1.0f, 25},
        {"MP_calcPixelErode", 0.5f, 1.0f, 10},
        {"MP_calcPixelDeNoiseAverage", 0.5f, 1.0f, 2},
        {"MP_calcPixelSharpen", 0.5f, 1.0f, 1},
        {"MP_calcPixelMaskSky", 0.5f, 1.0f, 1},
        {"MP_calcPixelNegative", 0.5f, 1.0f, 0},
    };
    // Only p[0][0] and the preview scale differ between cases; every other parameter is 0.
    for (const Case& c : cases) {
        auto p = record({{0, 0, c.p0}});
        p->previewscalingfactor = c.scale;
        EXPECT_EQ(MP_GetKernelRadius(c.key, p.get()), c.radius) << c.key << " " << c.p0 << " " << c.scale;
    }
}

// The shape radius: the local tone mappers' radius row clamped to 0..1 (NaN as 0); every other
// key as MP_GetKernelRadius.
TEST(ClassifiersTest, ShapeRadius)
{
    struct Case {
        const char* key;
        float p0;
        float scale;
        int radius;
    } cases[] = {
        {"MP_calcPixelTMmeanlin", 1e6f, 1.0f, 500},   {"MP_calcPixelTMfattal", 1e30f, 0.5f, 250},
        {"MP_calcPixelTMsigmoid", -0.5f, 1.0f, 0},    {"MP_calcPixelTMintense", kNaN, 1.0f, 0},
        {"MP_calcPixelTMmeandiff", 0.5f, 0.25f, 62},  {"MP_calcPixelTMitercontrast", 1e6f, 1.0f, 500000000},
        {"MP_calcPixelLocalContrast", -0.5f, 1.0f, -250}, {"MP_calcPixelRadialBlur", 0.5f, 1.0f, 100},
    };
    // For the clamped tone mappers, 1e6 becomes 1 and gives 500, 1e30 at scale 0.5 gives 250, and
    // -0.5 or NaN give 0. TMitercontrast is not clamped, so 1e6 x 500 = 500000000, and
    // LocalContrast keeps -250.
    for (const Case& c : cases) {
        auto p = record({{0, 0, c.p0}});
        p->previewscalingfactor = c.scale;
        EXPECT_EQ(MP_GetShapeRadius(c.key, p.get()), c.radius) << c.key << " " << c.p0 << " " << c.scale;
    }
    // With no parameter record, both functions return the same value for a tone mapper.
    EXPECT_EQ(MP_GetShapeRadius("MP_calcPixelTMmeanlin", nullptr), MP_GetKernelRadius("MP_calcPixelTMmeanlin", nullptr));
}

// Each case passes the profile radius directly and expects the larger of it and the kernel's
// reach. ColorClouds truncates after multiplying, trunc(3.9 x 0.9) = 3, which beats the radius 2.
// A kernel that runs only on the CPU returns the radius unchanged.
TEST(ClassifiersTest, StripeReachCoversEachDeviceKernel)
{
    // The overlap of device stripes: the profile radius, raised to the kernel's own reach.
    struct Case {
        const char* key;
        float p0, p1, scale, multiplier;
        int radius;
        int reach;
    } cases[] = {
        {"MP_calcPixelU2HDLumSharpen", 0.5f, 1.0f, 1.0f, 0.5f, 50, 52},     // L 50 + K 2
        {"MP_calcPixelU2HDLumSharpen", 0.5f, 1.0f, 1.0f, 0.25f, 25, 52},
        {"MP_calcPixelU2HDLumSharpen", 0.5f, 0.195f, 1.0f, 0.5f, 50, 50},   // L 10: the radius holds
        {"MP_calcPixelU2HDLumSharpen", 0.5f, kNaN, 1.0f, 0.01f, 1, 3},      // NaN quality: L 1
        {"MP_calcPixelDeNoiseLumHD", 0.5f, 1.0f, 1.0f, 0.1f, 8, 12},        // L 10 + K 2
        {"MP_calcPixelHDLumSharpen", 0.5f, 0.0f, 1.0f, 0.01f, 1, 2},        // L 1 + K 1
        {"MP_calcPixelDeNoiseLumHD", 0.5f, 1.0f, 1.0f, 0.5f, 40, 40},
        {"MP_calcPixelColorClouds", 0.0078f, 0.5f, 1.0f, 0.9f, 2, 3},      // trunc(3.9 x 0.9) > trunc(3) x 0.9
        {"MP_calcPixelDeNoiseBanding", 2.0f, 0.5f, 1.0f, 1.0f, 400, 500},  // the walk stops at 500
        {"MP_calcPixelDeNoiseBanding", 0.1f, 0.5f, 1.0f, 0.5f, 25, 25},
        {"MP_calcPixelPencilPaint", 0.5f, 0.5f, 0.05f, 0.5f, 1, 2},
        {"MP_calcPixelDeNoiseLumUHD", 0.5f, 1.0f, 1.0f, 0.1f, 8, 8},        // runs on the CPU only
    };
    // p0 and p1 fill p[0][0] and p[1][0]. The U2HDLumSharpen cases with multiplier 0.5 and 0.25
    // both reach 52, so there the reach does not follow the multiplier.
    for (const Case& c : cases) {
        auto p = record({{0, 0, c.p0}, {1, 0, c.p1}});
        p->previewscalingfactor = c.scale;
        p->unit_kernel_multiplier = c.multiplier;
        EXPECT_EQ(MP_GetStripeReach(c.key, p.get(), c.radius), c.reach) << c.key << " " << c.p1 << " " << c.multiplier;
    }
}

// -1 from either row lookup means the key has no such row. Unknown, longer and null keys get -1
// and a factor of 1.0; only TMmeanlog and TMiterbrillance here use 0.9.
TEST(ClassifiersTest, RowsAndLoopstepFactor)
{
    struct Case {
        const char* key;
        int spline, geometry;
        float factor;
    } cases[] = {
        {"MP_calcPixelSharpen", 1, 3, 1.0f},
        {"MP_calcPixelColorSpaceConversion", -1, -1, 1.0f},
        {"MP_calcPixelAging", -1, 4, 1.0f},
        {"MP_calcPixelBokehBlur", -1, 7, 1.0f},
        {"MP_calcPixelBokehLight", -1, 7, 1.0f},
        {"MP_calcPixelStructureStone", -1, 7, 1.0f},
        {"MP_calcPixelMaskHDLumSharpen", 7, 9, 1.0f},
        {"MP_calcPixelGradientSoften", 4, 6, 1.0f},
        {"MP_calcPixelSepia", 0, 3, 1.0f},
        {"MP_calcPixelAddMicroStructure", -1, 10, 1.0f},
        {"MP_calcPixelMaskRemove", -1, 1, 1.0f},
        {"MP_calcPixelSubSharpen", -1, -1, 1.0f},
        {"MP_calcPixelTMsigmoid", 5, 7, 1.0f},
        {"MP_calcPixelTMintense", 5, 7, 1.0f},
        {"MP_calcPixelTMmeanlog", 5, 7, 0.9f},
        {"MP_calcPixelTMiterbrillance", 5, 7, 0.9f},
        {"MP_calcPixelSharpenX", -1, -1, 1.0f},
        {"MP_calcPixelNoSuchOperator", -1, -1, 1.0f},
        {nullptr, -1, -1, 1.0f},
    };
    for (const Case& c : cases) {
        const char* name = c.key ? c.key : "null";
        EXPECT_EQ(MP_GetSplineRow(c.key), c.spline) << name;
        EXPECT_EQ(MP_GetGeometryRow(c.key), c.geometry) << name;
        // Compared with EXPECT_EQ, so the factor must equal 1.0f or 0.9f exactly.
        EXPECT_EQ(MP_GetLoopstepFactor(c.key), c.factor) << name;
    }
}

// matches() holds when the key is a prefix of the entry, empty key included, and equals() needs
// the whole entry. Comparison is case-sensitive byte by byte: MP_calcPixeL fails at its last
// letter, MQ at its second, and a null key matches nothing.
TEST(ClassifiersTest, KeyMatcher)
{
    struct Case {
        const char* key;
        const char* entry;
        bool matches;
        bool equals;
    } cases[] = {
        {"MP_calcPixelSharpen", "MP_calcPixelSharpen", true, true},
        {"MP_calcPixelSharp", "MP_calcPixelSharpen", true, false},
        {"MP_calcPixelS", "MP_calcPixelSharpen", true, false},
        {"MP_calcPixel", "MP_calcPixelSharpen", true, false},
        {"MP_calc", "MP_calcPixelSharpen", true, false},
        {"", "MP_calcPixelSharpen", true, false},
        {"MP_calcPixelSharpenX", "MP_calcPixelSharpen", false, false},
        {"MP_calcPixelSharpen", "MP_calcPixelSubSharpen", false, false},
        {"MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen", false, false},
        {"MP_calcPixelsharpen", "MP_calcPixelSharpen", false, false},
        {"XP_calcPixelSharpen", "MP_calcPixelSharpen", false, false},
        {"MP_calcPixeL", "MP_calcPixelSharpen", false, false},
        {"MQ", "MP_calcPixelSharpen", false, false},
        {nullptr, "MP_calcPixelSharpen", false, false},
    };
    for (const Case& c : cases) {
        // Built once per key and queried through const, so both checks see the same matcher.
        const MP_KernelKeyMatcher m(c.key);
        EXPECT_EQ(m.matches(c.entry), c.matches) << (c.key ? c.key : "null") << " / " << c.entry;
        EXPECT_EQ(m.equals(c.entry), c.equals) << (c.key ? c.key : "null") << " / " << c.entry;
    }
}
