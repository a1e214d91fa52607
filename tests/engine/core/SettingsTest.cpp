/*
 * Checks the global engine settings: program-start values and start-up values, the ranges setters
 * clamp to, and how the calculation mode follows recorded allocation sizes. It also covers
 * luminance weights and presets, image size limiting, theme colours, the random generators, and a
 * few derived values. Every setting is process-wide state, so each test starts and ends from the
 * program-start values.
 */
#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { MP_SettingsResetToProgramStart(); }
    void TearDown() override { MP_SettingsResetToProgramStart(); }
};

TEST_F(SettingsTest, ValuesBeforeAndAfterStartUp)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 1.0f);
    EXPECT_EQ(MP_UI_GetGamma(), 1.0f);
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.5f);
    EXPECT_EQ(MP_UI_GetThreadCount(), 64);
    EXPECT_EQ(MP_UI_GetCalcMode(), 0);

    MP_UI_SetPreviewScalingFactor(0.5f);
    // Worker count and screen size are stored first. Applying the start values then replaces the
    // weights, exponent, gamma, loop-step multiplier and progress delay.
    MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, 0.3333f);
    EXPECT_EQ(g, 0.3334f);
    EXPECT_EQ(b, 0.3333f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_EQ(MP_UI_GetThreadCount(), 8);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f); // start-up leaves it alone
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
}

TEST_F(SettingsTest, WorkerCountIsClamped)
{
    // The worker count is kept within 1 to 64.
    MP_SettingsSetWorkersAndScreen(0, 0, 0);
    EXPECT_EQ(MP_UI_GetThreadCount(), 1);
    MP_SettingsSetWorkersAndScreen(200, 0, 0);
    EXPECT_EQ(MP_UI_GetThreadCount(), 64);
}

TEST_F(SettingsTest, CalcModeFollowsRecordedAllocations)
{
    // Without a recorded allocation size, any request, even 0 or 7, gives mode 1. Once mode 2 has
    // a size, a request for 3 falls to 2, and after mode 3 records one, 3 is kept.
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetCalcMode(0);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetCalcMode(7);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetMaxMemAllocSize(2, 1e9);
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 2);
    MP_UI_SetMaxMemAllocSize(3, 2e9);
    MP_UI_SetCalcMode(3);
    EXPECT_EQ(MP_UI_GetCalcMode(), 3);
    // The picture size limit is the recorded size divided by 12 and then by 1e6.
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxPictureSize(3), 2e9 / 12.0 / 1e6);
    MP_UI_SetMaxMemAllocSize(9, 5.0); // ignored
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(9), 0.0);
}

TEST_F(SettingsTest, Clamps)
{
    // Gamma is kept within 0.01 to 9.99, and a NaN input ends at the lower bound.
    struct Case { float in; float gamma; } gammas[] = {{0.0f, 0.01f}, {12.0f, 9.99f}, {1.8f, 1.8f}, {NAN, 0.01f}};
    for (const auto& c : gammas) {
        MP_UI_SetGamma(c.in);
        EXPECT_EQ(MP_UI_GetGamma(), c.gamma) << c.in;
    }
    // Other setters clamp too: compression to 0..5, preview scaling to 0..1, TM3d to at least 0,
    // and the exposure label index to at most 31. An MTB size of 5 becomes 4 while 6 is kept, and
    // a delay of 0 falls back to 250.
    MP_UI_SetCompressionLevel(-3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
    MP_UI_SetCompressionLevel(9);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    MP_UI_SetPreviewScalingFactor(1.5f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    MP_UI_SetPreviewScalingFactor(-0.2f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 0.0f);
    MP_UI_SetTM3d(-4);
    EXPECT_EQ(MP_UI_GetTM3d(), 0);
    MP_UI_SetExposureLabelIndex(40.0f);
    EXPECT_EQ(MP_UI_GetExposureLabelIndex(), 31.0f);
    MP_UI_SetAlignMTBSize(5);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    MP_UI_SetAlignMTBSize(6);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    MP_UI_SetProgressBarUpdateDelayTime(0);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 1000);
}

TEST_F(SettingsTest, LuminanceWeightsAndPresets)
{
    float r, g, b;
    // Weights are divided by their sum, so 2, 6, 2 become 0.2, 0.6, 0.2. All zeros read back as
    // zeros, and a null output pointer is skipped.
    MP_UI_SetLuminanceWeights(2, 6, 2);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2f);
    EXPECT_FLOAT_EQ(g, 0.6f);
    EXPECT_FLOAT_EQ(b, 0.2f);
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);

    r = g = b = -1.0f;
    // Preset 4 is outside the presets and leaves the outputs untouched.
    MP_UI_GetLuminancePreset(4, &r, &g, &b);
    EXPECT_EQ(r, -1.0f);
    MP_UI_GetLuminancePreset(3, &r, &g, &b);
    EXPECT_EQ(r, 0.299f);
    EXPECT_EQ(g, 0.587f);
    EXPECT_EQ(b, 0.114f);
}

TEST_F(SettingsTest, LimitImageSize)
{
    // Each oversized picture is divided by a whole factor that the getter reports afterwards; for
    // example, 70000 × 100 needs 4, giving 17500 × 25.
    struct Case { int w, h, w2, h2, factor; } cases[] = {
        {40000, 20000, 20000, 10000, 2},
        {70000, 100, 17500, 25, 4},
        {30000, 30000, 15000, 15000, 2}, // 9e8 pixels exceed the pixel limit
        {4000, 3000, 4000, 3000, 1},
    };
    for (const auto& c : cases) {
        int w2 = 0, h2 = 0;
        MP_UI_LimitImageSize(c.w, c.h, &w2, &h2);
        EXPECT_EQ(w2, c.w2) << c.w << "x" << c.h;
        EXPECT_EQ(h2, c.h2) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetLoadDownscaleFactor(), c.factor) << c.w << "x" << c.h;
    }
    // Small pictures keep the previous factor.
    int w2 = 0, h2 = 0;
    MP_UI_LimitImageSize(70000, 100, &w2, &h2);
    // Besides keeping the factor, the small picture is returned undivided.
    MP_UI_LimitImageSize(100, 100, &w2, &h2);
    EXPECT_EQ(w2, 100);
    EXPECT_EQ(h2, 100);
    EXPECT_EQ(MP_UI_GetLoadDownscaleFactor(), 4);
}

TEST_F(SettingsTest, ThemeColours)
{
    EXPECT_EQ(MP_UI_GetFrameColor(2), 0xD6D6D6);
    EXPECT_EQ(MP_UI_GetFrameColor(3), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetFrameColor(0), 0x474747);
    EXPECT_EQ(MP_UI_GetFrameColor(7), 0x8F8F8F);
    // (30 x 0x2E + 70 x 0xFF) / 100 = 192, (30 x 0x2E + 70 x 0x85) / 100 = 106, (30 x 0x2E + 70 x 0x28) / 100 = 41
    EXPECT_EQ(MP_UI_GetMixedBackgroundColor(), (192 << 16) | (106 << 8) | 41);
    // t = (46 + 60) x 50 / 100 = 53; 53 x 200 / 100 = 106; percent clamped to 1000 gives 255
    EXPECT_EQ(MP_UI_GetBackgroundShade(200), 0x6A6A6A);
    EXPECT_EQ(MP_UI_GetBackgroundShade(5000), 0xFFFFFF);
    // A negative percentage gives black.
    EXPECT_EQ(MP_UI_GetBackgroundShade(-5), 0);
}

TEST_F(SettingsTest, RandomGenerators)
{
    // Seed 0 yields 38 and then 7719, both from the global generator and from a seeded slot. An
    // unseeded slot also starts with 38 after the reset, and slot numbers outside the table return
    // 0.
    MP_SetRandomSeed(0);
    EXPECT_EQ(MP_Random(), 38);
    EXPECT_EQ(MP_Random(), 7719);
    MP_SetRandomSeedAt(3, 0);
    EXPECT_EQ(MP_RandomAt(3), 38);
    EXPECT_EQ(MP_RandomAt(3), 7719);
    EXPECT_EQ(MP_RandomAt(4), 38); // slots are independent
    EXPECT_EQ(MP_RandomAt(-1), 0);
    EXPECT_EQ(MP_RandomAt(1000), 0);
    MP_SetRandomSeed(0);
    // Advancing the seed stores the generator's next output, which is 38 after seed 0.
    MP_UI_AdvanceRandomSeed();
    EXPECT_EQ(MP_GetRandomSeed(), 38);
}

TEST_F(SettingsTest, VideoTimeAndEdgeProtection)
{
    MP_UI_SetVideoFrameIndex(90);
    MP_UI_SetVideoFrameRate(30.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoTime(), 3.0f);
    // A frame rate of 0 is treated as 0.001, so frame 90 gives 90000.
    MP_UI_SetVideoFrameRate(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoTime(), 90.0f / 0.001f);

    // Edge protection 0 gives an exponent of 1, and edge protection 1 gives 0.3.
    MP_UI_SetTMEdgeProtect(0.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
    MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
}

TEST_F(SettingsTest, IterativeToneMappingSettings)
{
    // After a reset the count reads 4, the first two factors read 3 and 1, and the other ten read
    // 0.
    int n = 0;
    float f[12];
    MP_GetTMIterSettings(&n, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11]);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(f[0], 3.0f);
    EXPECT_EQ(f[1], 1.0f);
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(f[i], 0.0f);
}

} // namespace
