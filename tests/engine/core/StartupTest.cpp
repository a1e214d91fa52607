/*
 * Checks engine start-up through MP_UI_Init and shutdown through MP_UI_Release. Start-up is tested
 * for its worker clamp, the order of its printed lines, the start values it forces over earlier
 * settings, and the lookup tables it builds. Release is tested for which buffers it frees and when
 * it frees nothing. The fixture resets settings before each test. Afterwards it clears the video
 * flag first, because a release keeps the scratch buffer while a video runs, then releases and
 * resets again. initCapturingOutput runs a start-up with a fixed screen and texture path, expects
 * 0, and returns what was printed.
 */
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/image/MP_ShapeOverlayCache.h"
#include "engine/image/MP_WidgetGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { MP_SettingsResetToProgramStart(); }
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        MP_UI_Release();
        MP_SettingsResetToProgramStart();
    }
    static std::string initCapturingOutput(int threads)
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(MP_UI_Init("/textures/", threads, 1920, 1080), 0);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(StartupTest, WorkerCountIsClampedAndScreenStored)
{
    // Worker counts below 1 become 1, and counts above 64 become 64.
    const int cases[][2] = {{0, 1}, {-5, 1}, {1, 1}, {8, 8}, {64, 64}, {200, 64}};
    for (const auto& c : cases) {
        initCapturingOutput(c[0]);
        EXPECT_EQ(MP_UI_GetThreadCount(), c[1]) << "thread count " << c[0];
    }
    EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
    EXPECT_EQ(MP_UI_GetScreenHeight(), 1080);
    EXPECT_EQ(MP_TexturePath, "/textures/");
    // A null texture path is stored as an empty string.
    MP_UI_Init(nullptr, 2, 0, 0);
    EXPECT_EQ(MP_TexturePath, "");
}

TEST_F(StartupTest, LinesAppearInStartUpOrder)
{
    // Verbose off before the call: the MTB line is skipped, but step 6 switches logging on
    // before the zoom table line.
    MP_UI_SetVerbose(0);
    std::string out = initCapturingOutput(4);
    EXPECT_EQ(out.find("MP_UI_SetAlignMTBSize"), std::string::npos);
    // The alignment preset's settings block stands between the progress line and the table line.
    const std::string dashes = "----------------------------------------- \r\n";
    // The start-up output must begin with exactly these lines in this order, each ending in \r\n,
    // and with verbose 0 the MTB line is absent from the front.
    const std::string expected = "MP_UI_SetVideoResolutionModulo(2) \r\n"
                                 "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n" +
                                 dashes + "Align Quality: 1\r\n" + dashes + "MP_align_mtb_size              : 4\r\n";
    const std::string tableLine = "MP_align_rotate_singleskip     : 1\r\n" + dashes + "MP_UI_CalcZoomTable: 1\r\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
    EXPECT_NE(out.find(tableLine), std::string::npos);

    MP_UI_SetVerbose(1);
    out = initCapturingOutput(4);
    // 26 is the length of the line "MP_UI_SetAlignMTBSize: 4\r\n", which verbose 1 adds at the
    // very start.
    EXPECT_EQ(out.substr(0, 26 + expected.size()), "MP_UI_SetAlignMTBSize: 4\r\n" + expected);
    EXPECT_NE(out.find(tableLine), std::string::npos);
}

TEST_F(StartupTest, StartValuesReplaceWhatWasSetBefore)
{
    MP_UI_SetVideoProcessing(1);
    MP_UI_SetAbort(1);
    MP_UI_SetMainWindowFlag2(1);
    MP_UI_SetLoadDownscaleFactor(3);
    MP_UI_SetAlignQuality(3);
    MP_UI_SetAlignMTBSize(6);
    MP_SetStencilQuality(4);
    MP_SetAlignDetailSwitch(0);
    MP_SetGrey16BrushWrap(1);
    MP_SetHDRWeightFloor(0.3f);
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    MP_KS_SAMPLEDIVISOR = 7;
    // Start-up replaces every value set above. The flags go back to 0, the alignment preset to 1
    // with MTB size 4, verbose to 1, gamma to 2.2, and MP_KS_SAMPLEDIVISOR from 7 to 93.
    initCapturingOutput(4);

    EXPECT_EQ(MP_UI_GetVideoProcessing(), 0);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(MP_UI_GetMainWindowFlag2(), 0);
    EXPECT_EQ(MP_UI_GetLoadDownscaleFactor(), 1);
    EXPECT_EQ(MP_UI_GetFloatInputFlag(), 0);
    EXPECT_EQ(MP_UI_GetAlignQuality(), 1);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    // The stencil settings return to 5 points per ray with rings 1 and 0.75, whatever quality 4
    // had set.
    const MP_StencilSearchSettings s = MP_GetStencilSearchSettings();
    EXPECT_EQ(s.pointsPerRay, 5);
    EXPECT_EQ(s.outerRing, 1.0f);
    EXPECT_EQ(s.innerRing, 0.75f);
    EXPECT_EQ(s.rayDensity, 0.25f);
    EXPECT_EQ(MP_GetAlignDetailSwitch(), 1);
    EXPECT_EQ(MP_GetGrey16BrushWrap(), 0);
    EXPECT_EQ(MP_GetHDRWeightFloor(), 0.0f);
    EXPECT_EQ(MP_MAX_KS_KERNELSIZE, 50);
    EXPECT_EQ(MP_KS_SAMPLEDIVISOR, 93);
}

TEST_F(StartupTest, ScalarTablesHoldTheirValues)
{
    initCapturingOutput(4);
    EXPECT_EQ(MP_Log2Table[0], 0.001f);
    EXPECT_EQ(MP_Log2Table[65535], 1.0f);
    EXPECT_GT(MP_Log2Table[1], 0.0f);
    EXPECT_LT(MP_Log2Table[1], 0.001f);  // only entries of 0 or less become 0.001
    EXPECT_EQ(MP_ExpTable[0], 1.0f);
    EXPECT_EQ(MP_ExpTable[65535], static_cast<float>(std::exp(-1.0)));
    EXPECT_EQ(MP_SqrtTable[0], 0.0f);
    EXPECT_EQ(MP_SqrtTable[65535], 1.0f);
    EXPECT_EQ(MP_Root4Table[65535], 1.0f);
    EXPECT_NEAR(MP_Root4Table[4096], 0.5f, 1e-5f);  // (4096 / 65535)^(1/4) is about 0.5
    // Exp strictly falls across the table, sqrt never falls, and log2 never falls from entry 1 on,
    // since entry 0 holds the floor value.
    for (int i = 1; i < 65536; ++i) {
        ASSERT_GT(MP_ExpTable[i - 1], MP_ExpTable[i]) << i;
        ASSERT_LE(MP_SqrtTable[i - 1], MP_SqrtTable[i]) << i;
        if (i > 1) {
            ASSERT_LE(MP_Log2Table[i - 1], MP_Log2Table[i]) << i;
        }
    }

    struct Clamp {
        int j;
        int value;
    };
    // MP_ClampShortTable is indexed by j + 65536 and clamps to -32767..32767, so -32768 also
    // becomes -32767 and the range is symmetric.
    const Clamp clamps[] = {{-65536, -32767}, {-40000, -32767}, {-32768, -32767}, {-32767, -32767},
                            {0, 0},           {123, 123},       {32767, 32767},   {40000, 32767}, {65535, 32767}};
    for (const Clamp& c : clamps)
        EXPECT_EQ(MP_ClampShortTable[c.j + 65536], c.value) << "j = " << c.j;

    // ZoomTable runs from 0 at entry 0 to 16384 at entry 255.
    EXPECT_EQ(ZoomTable[0], 0);
    EXPECT_EQ(ZoomTable[1], 64);
    EXPECT_EQ(ZoomTable[128], 8224);
    EXPECT_EQ(ZoomTable[255], 16384);
}

TEST_F(StartupTest, NormalTableHoldsUnitDirections)
{
    initCapturingOutput(4);
    // The index is i × 1024 + j × 32 + k with 5-bit components. Each entry packs the normalised
    // direction scaled toward 255, with the i component in the high byte.
    EXPECT_EQ(MP_NormalTable[0], 0u);
    // Axis directions: 255 x (31/32) / (31/32 + 0.001) truncates to 254.
    EXPECT_EQ(MP_NormalTable[31], 0x0000FEu);
    EXPECT_EQ(MP_NormalTable[31 * 32], 0x00FE00u);
    EXPECT_EQ(MP_NormalTable[31 * 1024], 0xFE0000u);
    // The direction does not depend on the length: (1, 1, 1) and (31, 31, 31) nearly agree.
    const std::uint32_t small = MP_NormalTable[1 * 1024 + 1 * 32 + 1];
    const std::uint32_t large = MP_NormalTable[31 * 1024 + 31 * 32 + 31];
    EXPECT_EQ(large, 0x939393u);  // 255 / sqrt(3) = 147.2
    EXPECT_EQ(small & 0xFF, (small >> 8) & 0xFF);
    EXPECT_NEAR(static_cast<int>(small & 0xFF), 147, 4);
    // Components are packed red high, blue low: (i, j, k) = (31, 0, 15).
    const std::uint32_t mixed = MP_NormalTable[31 * 1024 + 15];
    EXPECT_GT((mixed >> 16) & 0xFF, mixed & 0xFF);
    EXPECT_EQ((mixed >> 8) & 0xFF, 0u);
}

TEST_F(StartupTest, RGBToHSVTableMatchesTheColourConversion)
{
    initCapturingOutput(4);
    // There are 128 levels per channel and three 16-bit values per entry. The inputs below scale
    // levels by 1/127, so level 127 is full intensity.
    auto entry = [](int r, int g, int b) { return &MP_RGBToHSVTable[((r * 128 + g) * 128 + b) * 3]; };
    // Red, blue and grey.
    EXPECT_EQ(entry(127, 0, 0)[0], 0);
    EXPECT_EQ(entry(127, 0, 0)[1], 65535);
    EXPECT_EQ(entry(127, 0, 0)[2], 65535);
    // Blue's hue sits two thirds of the way round, so 65535 × 2 / 3 gives about 43690.
    EXPECT_NEAR(entry(0, 0, 127)[0], 43690, 1);
    EXPECT_EQ(entry(64, 64, 64)[1], 0);
    EXPECT_NEAR(entry(64, 64, 64)[2], 64.0 / 127.0 * 65535.0, 1.0);
    EXPECT_EQ(entry(0, 0, 0)[2], 0);
    // A sample of entries against the colour conversion.
    for (int r = 0; r < 128; r += 9)
        for (int g = 0; g < 128; g += 7)
            for (int b = 0; b < 128; b += 5) {
                float h, s, v;
                MP_RGBtoHSV(r * 0.007874016f, g * 0.007874016f, b * 0.007874016f, &h, &s, &v);
                const std::uint16_t* e = entry(r, g, b);
                ASSERT_EQ(e[0], MP_StoreU16(h)) << r << " " << g << " " << b;
                ASSERT_EQ(e[1], MP_StoreU16(s));
                ASSERT_EQ(e[2], MP_StoreU16(v));
            }
}

TEST_F(StartupTest, RGBToHSVTableDoesNotDependOnTheWorkerCount)
{
    initCapturingOutput(1);
    const std::vector<std::uint16_t> one(std::begin(MP_RGBToHSVTable), std::end(MP_RGBToHSVTable));
    for (int workers : {3, 7, 64}) {
        // Overwriting the table with 0xAB bytes before each start-up shows that the rebuild writes
        // every entry and matches the one-worker table for 3, 7 and 64 workers.
        std::memset(MP_RGBToHSVTable, 0xAB, sizeof(MP_RGBToHSVTable));
        initCapturingOutput(workers);
        ASSERT_EQ(std::memcmp(one.data(), MP_RGBToHSVTable, sizeof(MP_RGBToHSVTable)), 0) << workers << " workers";
    }
}

TEST_F(StartupTest, ColourWheelPictureSamplesTheWheel)
{
    initCapturingOutput(4);
    // Column 40, row 20 is the wheel at (0.5, 0.25).
    const std::uint16_t* px = &MP_ColorWheelPicture[(20 * 80 + 40) * 3];
    EXPECT_NEAR(px[0], 32767, 1);
    EXPECT_NEAR(px[1], 16383, 1);
    EXPECT_NEAR(px[2], 16383, 1);
    for (int r = 0; r < 80; r += 13)
        for (int c = 0; c < 80; c += 11) {
            float red, green, blue;
            MP_GetColorWheelRGB(c / 80.0f, r / 80.0f, &red, &green, &blue);
            const std::uint16_t* p = &MP_ColorWheelPicture[(r * 80 + c) * 3];
            EXPECT_EQ(p[0], MP_StoreU16(red));
            EXPECT_EQ(p[1], MP_StoreU16(green));
            EXPECT_EQ(p[2], MP_StoreU16(blue));
        }
}

TEST_F(StartupTest, ReleaseFreesEverythingAndInitWorksAgain)
{
    initCapturingOutput(4);
    ASSERT_NE(MP_GetBuffer(4096), nullptr);
    MP_UI_AllocTexture(5, 8, 4, 6, 1);
    ASSERT_NE(MP_GetTextureData(5), nullptr);
    MP_AllocMaskBuffers(16, 8);
    ASSERT_NE(MP_GetMaskBuffer(), nullptr);
    ASSERT_EQ(MP_AllocGeometryBuffers(32, 16), 0);
    // Both caches get malloc'd pixels and sizes, so the release has something to free and reset.
    MP_CreateMaskCache.pixels = static_cast<std::uint16_t*>(std::malloc(16 * 8 * 6));
    MP_CreateMaskCache.width = 16;
    MP_CreateMaskCache.height = 8;
    MP_CreateMaskCache.type = 1;
    MP_PreviewShapeOverlay.pixels = static_cast<std::uint32_t*>(std::malloc(16 * 8 * 4));
    MP_PreviewShapeOverlay.width = 16;
    MP_PreviewShapeOverlay.height = 8;

    testing::internal::CaptureStdout();
    MP_UI_Release();
    // At verbose 1, the level start-up sets, the release prints only this line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");

    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), -1);
    EXPECT_EQ(MP_GetTextureHeight(5), -1);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskImageBuffer(), nullptr);
    EXPECT_EQ(MP_CreateMaskCache.pixels, nullptr);
    EXPECT_EQ(MP_CreateMaskCache.width, 0);
    // A released mask cache reads 0 wide and -1 high.
    EXPECT_EQ(MP_CreateMaskCache.height, -1);
    EXPECT_EQ(MP_CreateMaskCache.type, 1);  // the preparation type survives a release
    EXPECT_EQ(MP_PreviewShapeOverlay.pixels, nullptr);
    EXPECT_EQ(MP_PreviewShapeOverlay.width, 0);
    // Tables and settings are not released.
    EXPECT_EQ(ZoomTable[255], 16384);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);

    // A second start-up after the release rebuilds the engine's state.
    MP_UI_AllocTexture(7, 2, 2, 6, 0);
    initCapturingOutput(2);
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(7), -1);
    EXPECT_EQ(MP_Log2Table[0], 0.001f);
    EXPECT_NE(MP_GetBuffer(1024), nullptr);
    MP_UI_Release();
    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
}

TEST_F(StartupTest, ReleaseKeepsTheScratchBufferWhileAVideoRuns)
{
    initCapturingOutput(4);
    MP_UI_SetVerbose(2);  // the release line is printed only at verbose level 1
    ASSERT_NE(MP_GetBuffer(4096), nullptr);
    MP_UI_SetVideoProcessing(1);
    testing::internal::CaptureStdout();
    MP_UI_Release();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // With video processing on, the release keeps at least the scratch buffer's earlier capacity.
    EXPECT_GE(MP_GetBufferCapacity(), 4096u);
    MP_UI_SetVideoProcessing(0);
}

TEST_F(StartupTest, InitAndReleaseLeaveTheEngineAloneWhileAnOperatorRuns)
{
    // The progress channel processes events during a run; a start-up or release reached from
    // there must not rebuild or free what the running operator reads.
    initCapturingOutput(4);
    MP_UI_AllocTexture(3, 8, 4, 6, 1);
    ASSERT_EQ(MP_AllocGeometryBuffers(32, 16), 0);
    MP_AllocMaskBuffers(16, 8);
    unsigned char* texture = MP_GetTextureData(3);
    ASSERT_NE(texture, nullptr);
    MP_UI_SetGamma(1.5f);

    // While MP_TryEnterEngine holds the engine, release frees nothing, and start-up returns
    // MP_ENGINEBUSY without touching the texture, mask buffer, gamma or texture path. After
    // MP_LeaveEngine, the same release frees them.
    ASSERT_TRUE(MP_TryEnterEngine());
    MP_UI_Release();
    EXPECT_EQ(MP_UI_Init("/elsewhere/", 2, 640, 480), MP_ENGINEBUSY);
    EXPECT_EQ(MP_GetTextureData(3), texture);
    EXPECT_NE(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetGamma(), 1.5f);
    EXPECT_EQ(MP_TexturePath, "/textures/");
    MP_LeaveEngine();

    MP_UI_Release();
    EXPECT_EQ(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
}

// This test has no fixture, so settings carry over from earlier tests, and it checks only the
// values each call sets.
TEST(NeighbourSettingsTest, PresetSettersKeepTheirRules)
{
    struct Align {
        int quality;
        int stored;
    };
    // Align qualities 0, 2 and 4 are kept, while 7 and -1 are stored as 1.
    for (const Align& a : {Align{0, 0}, Align{4, 4}, Align{7, 1}, Align{-1, 1}, Align{2, 2}}) {
        MP_UI_SetAlignQuality(a.quality);
        EXPECT_EQ(MP_UI_GetAlignQuality(), a.stored) << a.quality;
    }
    struct Stencil {
        int quality;
        int points;
        float density;
    };
    // Each stencil quality sets points per ray and ray density. Qualities 0, -4 and 100 share one
    // setting, as do 57 and 99.
    const Stencil stencils[] = {{0, 3, 0.2f}, {100, 3, 0.2f}, {-4, 3, 0.2f}, {3, 9, 0.35f},
                                {99, 2, 0.1f}, {57, 2, 0.1f}, {4, 11, 0.4f}};
    for (const Stencil& s : stencils) {
        MP_SetStencilQuality(s.quality);
        EXPECT_EQ(MP_GetStencilSearchSettings().pointsPerRay, s.points) << s.quality;
        EXPECT_EQ(MP_GetStencilSearchSettings().rayDensity, s.density) << s.quality;
    }
    EXPECT_EQ(MP_GetStencilSearchSettings().outerRing, 1.2f);
    // The quality is set to 1 before the test ends, because nothing resets settings after this
    // test.
    MP_SetStencilQuality(1);
}

} // namespace
