/*
 * Tests MP_ExecuteKernelOnCPU, MP_FindKernelDispatchEntry and MP_GetPixelPerKernelPack. The
 * DispatcherTest fixture copies the whole dispatch table and points every entry at a driver that
 * records its arguments into g_calls and returns g_result. It copies the table back after each
 * test, so calls, pointers and result codes can be checked without running real kernels. The
 * DispatcherTableTest cases use the real table, and the pack tests vary only the record fields
 * that size a pack.
 */
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {
// Buffers hold kW x kH x 3 = 144 samples and are passed with 6 for both bpp arguments.
constexpr int kW = 8;
constexpr int kH = 6;

// One recorded driver call; lead stays -1 for drivers without a leading argument, so a lead
// driver's value can be told apart.
struct Call {
    int lead;
    int width, height;
    unsigned short* src;
    unsigned short* dst;
    int srcBpp, dstBpp;
    MP_Params* params;
};
// Shared by the drivers and the tests; SetUp clears the list and resets g_result to 0 before each
// fixture test.
std::vector<Call> g_calls;
int g_result = 0;

int recordingDriver(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    g_calls.push_back({-1, w, h, s, d, sb, db, p});
    // Writing 4242 to the first sample makes any run through this driver fail dstUntouched().
    if (d)
        d[0] = 4242;
    return g_result;
}

// Records the same fields plus the leading value and writes nothing to the destination.
int recordingLeadDriver(int lead, int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    g_calls.push_back({lead, w, h, s, d, sb, db, p});
    return g_result;
}

std::unique_ptr<MP_Params> zeroParams()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

// Every entry of the table replaced by a recording driver (the lead-taking entry keeps its shape).
class DispatcherTest : public ::testing::Test {
protected:
    // The table is saved before any entry changes. GaussAura gets driver nullptr and the lead
    // driver; every other entry has only driver replaced and keeps its driverWithLead.
    void SetUp() override
    {
        saved_.assign(MP_KernelDispatchTable, MP_KernelDispatchTable + MP_KernelDispatchTableSize);
        for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
            MP_KernelDispatchEntry& e = MP_KernelDispatchTable[i];
            if (std::strcmp(e.key, "MP_calcPixelGaussAura") == 0) {
                e.driver = nullptr;
                e.driverWithLead = recordingLeadDriver;
            } else {
                e.driver = recordingDriver;
            }
        }
        g_calls.clear();
        g_result = 0;
        src_.assign(kW * kH * 3, 1000);
        dst_.assign(kW * kH * 3, 7);
    }
    // Copies every saved entry back, undoing both SetUp's swaps and any change a test made.
    void TearDown() override { std::copy(saved_.begin(), saved_.end(), MP_KernelDispatchTable); }

    // The defaults give no progress step and a zero progress window; sizes, buffers and record are
    // the fixture's own.
    int run(const char* key, int stepId = -1, float offset = 0.0f, float range = 0.0f)
    {
        return MP_ExecuteKernelOnCPU(key, kW, kH, src_.data(), dst_.data(), 6, 6, params_.get(), stepId, offset, range);
    }
    bool dstUntouched() const
    {
        for (unsigned short v : dst_)
            if (v != 7)
                return false;
        return true;
    }

    std::vector<MP_KernelDispatchEntry> saved_;
    std::vector<unsigned short> src_, dst_;
    std::unique_ptr<MP_Params> params_ = zeroParams();
};
} // namespace

TEST_F(DispatcherTest, ExactKeyRunsExactlyItsDriver)
{
    EXPECT_EQ(run("MP_calcPixelSharpen"), 0);
    ASSERT_EQ(g_calls.size(), 1u);
    const Call& c = g_calls[0];
    EXPECT_EQ(c.lead, -1);
    EXPECT_EQ(c.width, kW);
    EXPECT_EQ(c.height, kH);
    EXPECT_EQ(c.src, src_.data());
    EXPECT_EQ(c.dst, dst_.data());
    EXPECT_EQ(c.srcBpp, 6);
    EXPECT_EQ(c.dstBpp, 6);
    EXPECT_EQ(c.params, params_.get());

    // The key is compared by content, whatever buffer holds it.
    g_calls.clear();
    // Built at run time, so its pointer cannot be the literal the table holds.
    const std::string heapKey = std::string("MP_calcPixel") + "Sharpen";
    run(heapKey.c_str());
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(DispatcherTest, KeysThatNameNoDriverRunNothing)
{
    const std::string longKey(5000, 'M');
    const char* keys[] = {
        "",                           // matches every entry by prefix: must not run 321 drivers
        "MP_calcPixel",
        "MP_calcPixelTM",
        "MP_calcPixelSharpenX",       // longer than the entry
        "MP_calcPixelNoSuchOperator",
        "mp_calcpixelsharpen",        // letter case counts
        longKey.c_str(),
        nullptr,
    };
    // The call list is cleared per key, while the destination keeps its 7s across all keys, so a
    // write from any key shows up.
    for (const char* key : keys) {
        g_calls.clear();
        EXPECT_EQ(run(key), 0) << (key ? key : "null");
        EXPECT_TRUE(g_calls.empty()) << (key ? key : "null");
        EXPECT_TRUE(dstUntouched()) << (key ? key : "null");
    }
}

// Both null-buffer calls return MP_ZEROPOINTER without a driver call, yet step 5, offset 0.25 and
// range 0.5 are still left in the progress globals.
TEST_F(DispatcherTest, MissingBufferRunsNothingButStoresProgress)
{
    MP_CurrentProgressStep = 0;
    MP_CurrentProgressOffset = 0.0f;
    MP_CurrentProgressRange = 0.0f;
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelSharpen", kW, kH, nullptr, dst_.data(), 6, 6, params_.get(), 5, 0.25f,
                                    0.5f),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelSharpen", kW, kH, src_.data(), nullptr, 6, 6, params_.get(), 5, 0.25f,
                                    0.5f),
              MP_ZEROPOINTER);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(MP_CurrentProgressStep, 5);
    EXPECT_EQ(MP_CurrentProgressOffset, 0.25f);
    EXPECT_EQ(MP_CurrentProgressRange, 0.5f);

    // A successful run stores its window too, replacing the 5 / 0.25 / 0.5 set above.
    run("MP_calcPixelSharpen", 12, 0.5f, 0.125f);
    EXPECT_EQ(MP_CurrentProgressStep, 12);
    EXPECT_EQ(MP_CurrentProgressOffset, 0.5f);
    EXPECT_EQ(MP_CurrentProgressRange, 0.125f);
}

TEST_F(DispatcherTest, DriverResultIsPassedOn)
{
    // Negative and positive codes alike come back unchanged from the driver.
    for (int code : {-1, -2, 3}) {
        g_result = code;
        EXPECT_EQ(run("MP_calcPixelTMfattal"), code);
    }
}

// GaussAura runs through driverWithLead and receives 4 as its leading argument.
TEST_F(DispatcherTest, GaussAuraGetsLeadingFour)
{
    EXPECT_EQ(run("MP_calcPixelGaussAura"), 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].lead, 4);
    EXPECT_EQ(g_calls[0].width, kW);
    EXPECT_EQ(g_calls[0].dst, dst_.data());
}

// Runs the real table with logging off. Every entry whose driver is MP_KernelNotBuiltYet, plus
// MaskRemove, must return 0 and leave the destination all 7s.
TEST(DispatcherTableTest, EveryKeyRunsAndDriversNotBuiltLeaveTheImage)
{
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    auto params = zeroParams();
    std::vector<unsigned short> src(kW * kH * 3, 1000);
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
        const MP_KernelDispatchEntry& e = MP_KernelDispatchTable[i];
        if (e.driver != MP_KernelNotBuiltYet && std::strcmp(e.key, "MP_calcPixelMaskRemove") != 0)
            continue; // built drivers are tested with their family
        std::vector<unsigned short> dst(kW * kH * 3, 7);
        EXPECT_EQ(MP_ExecuteKernelOnCPU(e.key, kW, kH, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 0.0f), 0)
            << e.key;
        EXPECT_EQ(dst, std::vector<unsigned short>(kW * kH * 3, 7)) << e.key;
    }
    MP_UI_SetVerbose(verbose);
}

TEST(DispatcherTableTest, NotBuiltDriverLogsItsKeyOnce)
{
    // Every key has a driver by now: lend one entry the stand-in for this run.
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry("MP_calcPixelAddGrain");
    ASSERT_NE(e, nullptr);
    // Puts the original driver back in its destructor, so the entry is restored on every exit from
    // the test.
    struct Restore {
        MP_KernelDispatchEntry* entry;
        MP_KernelDriver driver;
        ~Restore() { entry->driver = driver; }
    } restore{e, e->driver};
    e->driver = MP_KernelNotBuiltYet;
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    auto params = zeroParams();
    std::vector<unsigned short> img(kW * kH * 3, 7);
    ::testing::internal::CaptureStdout();
    // Three calls but one expected line: the message for a key is printed once, ending in CR LF.
    for (int i = 0; i < 3; ++i)
        MP_ExecuteKernelOnCPU("MP_calcPixelAddGrain", kW, kH, img.data(), img.data(), 6, 6, params.get(), -1, 0, 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(verbose);
    EXPECT_EQ(out, "MP_ExecuteKernelOnCPU: no driver built yet for MP_calcPixelAddGrain\r\n");
}

// Lookup needs the whole key: the last table entry is found at its own address, while a prefix,
// the empty key and null give nullptr.
TEST(DispatcherTableTest, FindEntryIsExact)
{
    ASSERT_NE(MP_FindKernelDispatchEntry("MP_calcPixelCombinedPrePass"), nullptr);
    EXPECT_EQ(MP_FindKernelDispatchEntry("MP_calcPixelHDRlinBlurHorVer"),
              &MP_KernelDispatchTable[MP_KernelDispatchTableSize - 1]);
    EXPECT_EQ(MP_FindKernelDispatchEntry("MP_calcPixelHDRlin"), nullptr);
    EXPECT_EQ(MP_FindKernelDispatchEntry(""), nullptr);
    EXPECT_EQ(MP_FindKernelDispatchEntry(nullptr), nullptr);
}

// Expected packs are rows x 8192 pixels, with rows clamped to 2..256. Radius 0 gives 128 rows.
// TMfattal with p0 2.0 has radius 1000, so with multiplier 0.5 k = 500 and 32 rows; exponent 4
// multiplies that by 2.5 to 80. A NaN reach or multiplier falls back to 128 rows, a NaN exponent
// to the lower clamp of 2.
TEST(PixelPerKernelPackTest, RowsFollowReachExponentAndWorkUnits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        float p0;      // p[0][0]
        float p1;      // p[1][0]
        float unit;    // unit_kernel_multiplier
        float exponent;
        int pixels;
    } cases[] = {
        {"MP_calcPixelNegative", 0.5f, 0.0f, 0.5f, 4.0f, 128 * 8192},   // radius 0
        {"MP_calcPixelTMfattal", 2.0f, 0.0f, 0.5f, 1.0f, 32 * 8192},    // radius 1000, k = 500
        {"MP_calcPixelTMfattal", 2.0f, 0.0f, 0.5f, 4.0f, 80 * 8192},    // 2.5 x 32
        {"MP_calcPixelDeNoiseUHD", 0.0f, 0.5f, 1.0f, 4.0f, 4 * 8192},   // HD work units replace the rows
        {"MP_calcPixelDeNoiseHD", 0.0f, 0.0f, 1.0f, 1.0f, 64 * 8192},
        {"MP_calcPixelSharpen", 0.0f, 0.0f, 3.0f, 1.0f, 112 * 8192},     // k = 3
        {"MP_calcPixelDeNoiseAverage", 0.0f, 0.0f, 1.0f, 9.0f, 128 * 8192}, // k = 2: no exponent factor
        {"MP_calcPixelTMfattal", 0.5f, 0.0f, 1.0f, 999.0f, 256 * 8192}, // clamped to 256 rows
        {"MP_calcPixelTMfattal", 0.5f, 0.0f, 1.0f, -5.0f, 2 * 8192},    // clamped to 2 rows
        {"MP_calcPixelTMfattal", nan, 0.0f, 1.0f, 1.0f, 128 * 8192},    // NaN reach counts as none
        {"MP_calcPixelTMfattal", 0.5f, 0.0f, nan, 1.0f, 128 * 8192},
        {"MP_calcPixelTMfattal", 0.5f, 0.0f, 1.0f, nan, 2 * 8192},
        {"MP_calcPixelNoSuchOperator", 0.0f, 0.0f, 1.0f, 1.0f, 32 * 8192}, // radius 500
    };
    // Each case starts from an all-zero record with preview scale 1, so only the four listed
    // fields vary.
    for (const Case& c : cases) {
        auto p = zeroParams();
        p->p[0][0] = c.p0;
        p->p[1][0] = c.p1;
        p->previewscalingfactor = 1.0f;
        p->unit_kernel_multiplier = c.unit;
        p->kernel_exponent = c.exponent;
        EXPECT_EQ(MP_GetPixelPerKernelPack(c.key, p.get()), c.pixels) << c.key << " " << c.p0 << " " << c.exponent;
    }
}

// With the unit at 1<<30, even the 2-row minimum gives 2^31 pixels, past INT_MAX, so the result
// must saturate at INT_MAX. The previous unit is read first and restored at the end.
TEST(PixelPerKernelPackTest, LargePackUnitDoesNotOverflow)
{
    auto p = zeroParams();
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    const int unit = MP_UI_GetMaxPixelPerKernelPack();
    MP_UI_SetMaxPixelPerKernelPack(1 << 30);
    EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelNegative", p.get()), INT_MAX);
    MP_UI_SetMaxPixelPerKernelPack(unit);
}
