/*
 * Drives OpenCLManager::executeKernel through each of its paths: skipped runs, whole-image device
 * runs, striped device runs and the CPU dispatch table. SetUp points every dispatch-table driver
 * at cpuDriver, which writes 2 × src + 1, while FakeDevice writes src + 7, so the destination
 * samples show which path produced them. TearDown puts back the saved table and the program-start
 * settings. FakeDevice records stripe geometry, buffer creation and release, and moves of a chain
 * image to the host. A hook inside its whole-image run lets tests read the calc mode or the busy
 * flag mid-run.
 */
#include "engine/core/OpenCLManager.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the CPU driver saw: the record as it arrived, and how often it ran.
struct DriverLog {
    // Counts every call, including those the executor makes as a fallback after a device failure.
    int calls = 0;
    // A copy of the record exactly as the driver received it, so tests can check the fields the
    // executor filled in, such as y_offset.
    MP_Params seen{};
    int width = 0, height = 0;
};
// The dispatch-table drivers take no context argument, so the log and the forced result live in
// globals that SetUp resets before each test.
DriverLog g_driver;
// Returned by every cpuDriver call; a test sets it to see the CPU driver's error come back out of
// executeKernel.
int g_driverResult = 0;

// Writes 2 x src + 1 (mod 2^16) into dst, so a CPU result differs from any device result below.
int cpuDriver(int w, int h, unsigned short* s, unsigned short* d, int, int, MP_Params* p)
{
    ++g_driver.calls;
    g_driver.seen = *p;
    g_driver.width = w;
    g_driver.height = h;
    // Counts in size_t so that w × h × 3 cannot overflow int; there are three samples per pixel.
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
        d[i] = static_cast<unsigned short>(2 * s[i] + 1);
    return g_driverResult;
}

// Same as cpuDriver for table entries whose driver takes a leading int, which is ignored here, so
// both kinds of entry log alike.
int cpuDriverWithLead(int, int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    return cpuDriver(w, h, s, d, sb, db, p);
}

// One executeStripe call: the rows in the uploaded block, where the output starts inside it, how
// many rows it yields, the record's y_offset at that moment and the image row the block starts at.
struct StripeCall {
    int blockRows, firstRow, rows, yOffset, firstSourceRow;
};

// A device that computes src + 7 and records how it was driven.
class FakeDevice : public OpenCLManager {
public:
    // Set by createStripeBuffers; executeStripe needs it to turn a block pointer into a row
    // number.
    int width = 0;
    // Must point at the image's source samples before a striped run, or firstSourceRow is
    // meaningless. image() sets it for device_, and the case loops set it for their own devices.
    const unsigned short* imageSrc = nullptr;
    int createResult = MP_SUCCESS;
    int failStripe = -1;        // index of the stripe that reports a device failure
    int abortAtStripe = -1;     // index of the stripe during which the user aborts
    int wholeResult = MP_OPENCLFAILED;  // like a manager without OpenCL
    // Stays -1 when createStripeBuffers is never called, which is how DeviceChoice tells that no
    // striped run was set up.
    int createdBlockRows = -1;
    int releases = 0;
    // Counts whole-image entries, also those made with the CPU mode selected, as
    // CPUOnlyKernelNeverReachesADevice shows.
    int wholeCalls = 0;
    int modeAtWhole = -1;
    bool upload = false, download = false;
    std::vector<StripeCall> stripes;
    // Runs inside the whole-image call before any output is written, so a test can read the calc
    // mode or busy flag mid-run, or start a nested run.
    std::function<void()> duringWhole;

    int executeWholeImage(const char*, int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params*,
                          int, float, float, bool up, bool down) override
    {
        ++wholeCalls;
        modeAtWhole = MP_UI_GetCalcMode();
        upload = up;
        download = down;
        if (duringWhole)
            duringWhole();
        // dst is written only on success, so after a failed whole-image run every sample comes
        // from the CPU fallback.
        if (wholeResult == MP_SUCCESS)
            for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 3; ++i)
                dst[i] = static_cast<unsigned short>(src[i] + 7);
        return wholeResult;
    }
    int createStripeBuffers(int, const char*, int w, int blockRows, int, int) override
    {
        width = w;
        createdBlockRows = blockRows;
        return createResult;
    }
    int executeStripe(const unsigned short* srcBlock, int blockRows, int firstRow, int rows, unsigned short* dstRows,
                      MP_Params* params, int) override
    {
        const int index = static_cast<int>(stripes.size());
        // Pointer distance in samples divided by samples per row. For example, width 4 and a block
        // starting at sample 3000 give 3000 / 12 = row 250.
        const int firstSourceRow = static_cast<int>((srcBlock - imageSrc) / (3 * width));
        stripes.push_back({blockRows, firstRow, rows, params->y_offset, firstSourceRow});
        // The stripe still finishes successfully, so the executor has to notice the flag itself
        // after the call.
        if (index == abortAtStripe)
            MP_UI_SetAbort(1);
        if (index == failStripe)
            return MP_OPENCLFAILED;
        const std::size_t n = static_cast<std::size_t>(rows) * width * 3;
        // Skips the leading overlap rows of the block; output starts at row firstRow of the block.
        const unsigned short* s = srcBlock + static_cast<std::size_t>(firstRow) * width * 3;
        for (std::size_t i = 0; i < n; ++i)
            dstRows[i] = static_cast<unsigned short>(s[i] + 7);
        return MP_SUCCESS;
    }
    void releaseStripeBuffers() override { ++releases; }

    // A chain whose current image (all samples kChainSample) is on the device.
    static constexpr unsigned short kChainSample = 1234;
    // True while the device holds the chain's current image. A move fills the host with
    // kChainSample and clears the flag, so a second move finds nothing.
    bool chainOnDevice = false;
    // Counts every call, also those that found nothing, so a count of 0 proves the executor never
    // asked.
    int chainMoves = 0;
    bool moveChainToHost(unsigned short* host, int w, int h, int) override
    {
        ++chainMoves;
        if (!chainOnDevice)
            return false;
        std::fill(host, host + static_cast<std::size_t>(w) * h * 3, kChainSample);
        chainOnDevice = false;
        return true;
    }
};

// The first dispatch key the predicate accepts.
std::string findKey(const std::function<bool(const char*)>& accept)
{
    // Linear scan in table order. An empty string means no entry fits, and every caller asserts
    // against that.
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i)
        if (accept(MP_KernelDispatchTable[i].key))
            return MP_KernelDispatchTable[i].key;
    return {};
}

class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsResetToProgramStart();
        MP_UI_SetVerbose(0);
        // The table is global, so the real drivers are saved here and restored in TearDown;
        // otherwise later tests would run the fakes.
        saved_.assign(MP_KernelDispatchTable, MP_KernelDispatchTable + MP_KernelDispatchTableSize);
        for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
            MP_KernelDispatchEntry& e = MP_KernelDispatchTable[i];
            // Entries with a lead-taking driver get the matching fake; the other pointer of that
            // entry is left as it was.
            if (e.driverWithLead)
                e.driverWithLead = cpuDriverWithLead;
            else
                e.driver = cpuDriver;
        }
        g_driver = DriverLog{};
        g_driverResult = 0;
        // Every test starts from a zeroed record; fields a test needs are set after SetUp.
        std::memset(params_.get(), 0, sizeof(MP_Params));
        // An operator that changes the image with an all-zero record, may use a device and is
        // not tied to the whole image.
        key_ = findKey([this](const char* k) {
            return MP_IsKernelActive(k, params_.get()) && !MP_IsCPUOnlyKernel(k) && !MP_IsWholeImageKernel(k);
        });
        ASSERT_FALSE(key_.empty());
    }
    void TearDown() override
    {
        std::copy(saved_.begin(), saved_.end(), MP_KernelDispatchTable);
        MP_SettingsResetToProgramStart();
    }

    // Sample values i × 37 mod 30000 stay below 30000, so both 2 × src + 1 and src + 7 fit in 16
    // bits and dstIs can compare exactly. dst starts at 5 everywhere as the untouched marker.
    void image(int w, int h)
    {
        w_ = w;
        h_ = h;
        src_.resize(static_cast<std::size_t>(w) * h * 3);
        for (std::size_t i = 0; i < src_.size(); ++i)
            src_[i] = static_cast<unsigned short>(i * 37 % 30000);
        dst_.assign(src_.size(), 5);
        device_.imageSrc = src_.data();
    }
    int run(OpenCLManager& m, const std::string& key, bool upload = true, bool download = true)
    {
        // Runs on the current image with the shared record. Upload and download default to true;
        // with upload true the host src counts as current, so no chain image is fetched first, as
        // the chain tests show.
        return m.executeKernel(key.c_str(), w_, h_, src_.data(), dst_.data(), 6, 6, params_.get(), -1, 0.0f, 0.0f,
                               upload, download);
    }
    // dstIs(7) matches a device result and dstIs(1, 2) a CPU driver result; the arithmetic wraps
    // at 2^16 like the writers.
    bool dstIs(int add, int mul = 1) const
    {
        for (std::size_t i = 0; i < src_.size(); ++i)
            if (dst_[i] != static_cast<unsigned short>(mul * src_[i] + add))
                return false;
        return true;
    }
    bool dstUntouched() const
    {
        for (unsigned short v : dst_)
            if (v != 5)
                return false;
        return true;
    }
    // A striped device run on request: the GPU forced with a largest allocation far too small
    // for the whole image, a fixed reach of 500 and the unit multiplier 0.5, so R = 250.
    std::string stripedSetUp()
    {
        // The 1024-byte allowance forces the striped path. With R = 250 the block buffer holds 250
        // + 500 + 250 = 1000 rows, as SmallDeviceRunsInStripesWithRadiusOverlap checks.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1024.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_GPU);
        MP_UI_SetUnitKernelMultiplier(0.5f);
        params_->previewscalingfactor = 1.0f;
        // With these two fields set, the search below accepts only an operator whose radius comes
        // out as exactly 500.
        params_->p[0][0] = 1.0f;
        return findKey([this](const char* k) {
            return MP_IsKernelActive(k, params_.get()) && !MP_IsCPUOnlyKernel(k) && !MP_IsWholeImageKernel(k)
                   && MP_GetKernelRadius(k, params_.get()) == 500;
        });
    }

    std::vector<MP_KernelDispatchEntry> saved_;
    std::unique_ptr<MP_Params> params_ = std::make_unique<MP_Params>();
    std::string key_;
    std::vector<unsigned short> src_, dst_;
    int w_ = 0, h_ = 0;
    // A fresh FakeDevice per test, since gtest builds a new fixture for each test.
    FakeDevice device_;
};

TEST_F(ExecutorTest, AbortReturnsAtOnceAndTouchesNothing)
{
    image(16, 12);
    // A marker: the executor fills width on a normal run, so -3 surviving shows the record was
    // left alone.
    params_->width = -3;
    MP_UI_SetAbort(1);
    // An abort counts as success, not as an error.
    EXPECT_EQ(run(device_, key_), MP_SUCCESS);
    EXPECT_TRUE(dstUntouched());
    EXPECT_EQ(g_driver.calls, 0);
    EXPECT_EQ(device_.wholeCalls, 0);
    EXPECT_EQ(params_->width, -3);
}

TEST_F(ExecutorTest, InactiveOperatorLeavesSeparateDestinationUntouched)
{
    image(16, 12);
    // Sharpening with zero strength changes nothing.
    ASSERT_FALSE(MP_IsKernelActive("MP_calcPixelSharpen", params_.get()));
    // With separate buffers, a skipped operator neither runs nor copies src into dst.
    EXPECT_EQ(run(device_, "MP_calcPixelSharpen"), MP_SUCCESS);
    EXPECT_TRUE(dstUntouched());
    EXPECT_EQ(g_driver.calls, 0);
    EXPECT_EQ(device_.wholeCalls, 0);
}

TEST_F(ExecutorTest, WithoutOpenCLEveryRunGoesToTheCPU)
{
    image(16, 12);
    // getInstance hands back the object published in g_OpenCLManager, and the same one on each
    // call.
    OpenCLManager* m = OpenCLManager::getInstance();
    ASSERT_EQ(m, g_OpenCLManager);
    EXPECT_EQ(OpenCLManager::getInstance(), m);
    // Without OpenCL the run goes to the CPU driver, and the driver's error comes back unchanged
    // from executeKernel.
    g_driverResult = MP_OUTOFMEMORY;
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    const int result = run(*m, key_);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(g_driver.calls, 1);
    EXPECT_TRUE(dstIs(1, 2));
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    // "%11.4f ms key/mode/run(R,500),Err:result"
    const std::string tail = " ms " + key_ + "/CPU/komplett(";
    ASSERT_NE(out.find(tail), std::string::npos) << out;
    // The time is printed in an 11-character field, so " ms " begins at index 11.
    EXPECT_EQ(out.find(" ms "), 11u) << out;
    EXPECT_NE(out.find(",500),Err:-1\r\n"), std::string::npos) << out;
    // Clears the global so that the next getInstance starts afresh.
    OpenCLManager::deleteInstance();
    EXPECT_EQ(g_OpenCLManager, nullptr);
}

TEST_F(ExecutorTest, FillsEveryExecutorFieldOfTheRecord)
{
    // Needs an operator with both a geometry row and a spline row, so one run exercises geometry
    // counting and spline fitting.
    const std::string key = findKey([this](const char* k) {
        return MP_IsKernelActive(k, params_.get()) && MP_GetGeometryRow(k) >= 0 && MP_GetSplineRow(k) >= 0;
    });
    ASSERT_FALSE(key.empty());
    const int g = MP_GetGeometryRow(key.c_str());
    const int k = MP_GetSplineRow(key.c_str());
    ASSERT_NE(g, k);
    // Sets 0 and 5 in use (set 5 through a NaN direction), set 3 unused.
    params_->p[g][0] = 1.0f;
    params_->p[g][8 * 5] = std::nanf("");
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float ys[6] = {0.0f, 0.3f, 0.5f, 0.65f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        params_->p[k][2 * i] = xs[i];
        params_->p[k][2 * i + 1] = ys[i];
    }
    // The caller's count, which the executor replaces with its own.
    params_->geometry_needed = 31;
    // Must come back as 0 for a whole-image run.
    params_->y_offset = 77;
    ASSERT_TRUE(MP_IsKernelActive(key.c_str(), params_.get()));
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetTMEdgeProtect(0.25f);
    MP_UI_SetUnitKernelMultiplier(0.75f);
    MP_UI_SetAnimCount(3.0f);
    MP_UI_SetLoopstepMultiplier(0.65f);
    image(20, 10);
    // Snapshot of the inputs, used below as scratch to build the expected spline and kernel shape.
    MP_Params before = *params_;

    EXPECT_EQ(run(device_, key), MP_SUCCESS);
    ASSERT_EQ(g_driver.calls, 1);
    const MP_Params& seen = g_driver.seen;
    EXPECT_EQ(seen.geometry_needed, 6);
    EXPECT_EQ(seen.panoramamode, 1);
    EXPECT_EQ(seen.tmedgeprotectmul, 0.25f);
    EXPECT_EQ(seen.tmedgeprotectexp, MP_UI_GetTMEdgeProtectExp());
    EXPECT_EQ(seen.width, 20);
    EXPECT_EQ(seen.height, 10);
    EXPECT_EQ(seen.y_offset, 0);
    EXPECT_EQ(seen.unit_kernel_multiplier, 0.75f);
    EXPECT_EQ(seen.anim_count, 3.0f);
    // Both loop-step multipliers get the same product of the operator's factor, the user
    // multiplier 0.65 and 17.5.
    const float m = MP_GetLoopstepFactor(key.c_str()) * 0.65f * 17.5f;
    EXPECT_EQ(seen.gpu_loopstep_mulitplier, m);
    EXPECT_EQ(seen.cpu_loopstep_mulitplier, m);

    // Fits the same six points into the snapshot; the byte comparison demands bit-identical
    // coefficients, not just close ones.
    MP_CalcSplineCoefficients(xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5],
                              &before);
    EXPECT_EQ(std::memcmp(seen.a, before.a, sizeof before.a), 0);
    EXPECT_EQ(std::memcmp(seen.b, before.b, sizeof before.b), 0);
    EXPECT_EQ(std::memcmp(seen.c, before.c, sizeof before.c), 0);
    EXPECT_EQ(std::memcmp(seen.d, before.d, sizeof before.d), 0);
    EXPECT_EQ(std::memcmp(seen.xp, before.xp, sizeof before.xp), 0);

    // Shape for the unit-scaled radius, with each step floored at 1. For example, a radius of 40
    // gives 30, and a radius of 1 gives max(1, 0) = 1.
    const int r0 = std::max(1, MP_GetKernelRadius(key.c_str(), params_.get()));
    MP_calcKernelShape(std::max(1, static_cast<int>(static_cast<float>(r0) * 0.75f)), &before);
    EXPECT_EQ(seen.lx_max, before.lx_max);
    EXPECT_EQ(std::memcmp(seen.lx, before.lx, sizeof before.lx), 0);
}

TEST_F(ExecutorTest, GeometryCountIsZeroWithoutGeometryRow)
{
    const std::string key = findKey([this](const char* k) {
        return MP_IsKernelActive(k, params_.get()) && MP_GetGeometryRow(k) < 0;
    });
    ASSERT_FALSE(key.empty());
    // A stale nonzero count that must drop to 0.
    params_->geometry_needed = 9;
    params_->p[4][0] = 1.0f;
    image(8, 4);
    EXPECT_EQ(run(device_, key), MP_SUCCESS);
    EXPECT_EQ(g_driver.seen.geometry_needed, 0);
}

TEST(KernelStripePlan, RowsAndOverlap)
{
    struct Case {
        int top, height, radius;
        MP_KernelStripe want;
    };
    // Fields are top, start, end, offsetInBlock, outputRows. Take top 500, height 800, radius 250:
    // the block runs from 500 − 250 = 250 to 800 (top + 500 + 250, clamped to the height). Its
    // output starts 250 rows in and yields 300 rows. No case yields more than 500 output rows.
    const Case cases[] = {
        {0, 800, 250, {0, 0, 750, 0, 500}},
        {500, 800, 250, {500, 250, 800, 250, 300}},
        {0, 1600, 1, {0, 0, 501, 0, 500}},
        {500, 1600, 1, {500, 499, 1001, 1, 500}},
        {1500, 1600, 1, {1500, 1499, 1600, 1, 100}},
        {1000, 1001, 600, {1000, 400, 1001, 600, 1}},
    };
    for (const Case& c : cases) {
        const MP_KernelStripe s = MP_PlanKernelStripe(c.top, c.height, c.radius);
        EXPECT_EQ(s.top, c.want.top);
        EXPECT_EQ(s.start, c.want.start) << c.top << "/" << c.height;
        EXPECT_EQ(s.end, c.want.end) << c.top << "/" << c.height;
        EXPECT_EQ(s.offsetInBlock, c.want.offsetInBlock) << c.top << "/" << c.height;
        EXPECT_EQ(s.outputRows, c.want.outputRows) << c.top << "/" << c.height;
    }
}

TEST_F(ExecutorTest, SmallDeviceRunsInStripesWithRadiusOverlap)
{
    const std::string key = stripedSetUp();
    ASSERT_FALSE(key.empty());
    image(4, 800);
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    const int result = run(device_, key);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, MP_SUCCESS);
    // One buffer sized for the largest block, 250 + 500 + 250 rows, created once for all stripes.
    EXPECT_EQ(device_.createdBlockRows, 2 * 250 + 500);
    ASSERT_EQ(device_.stripes.size(), 2u);
    // Rows 0..499 from image rows 0..749; rows 500..799 from 250..799.
    const StripeCall& a = device_.stripes[0];
    EXPECT_EQ(a.firstSourceRow, 0);
    EXPECT_EQ(a.blockRows, 750);
    EXPECT_EQ(a.firstRow, 0);
    EXPECT_EQ(a.rows, 500);
    EXPECT_EQ(a.yOffset, 0);
    const StripeCall& b = device_.stripes[1];
    EXPECT_EQ(b.firstSourceRow, 250);
    EXPECT_EQ(b.blockRows, 550);
    EXPECT_EQ(b.firstRow, 250);
    EXPECT_EQ(b.rows, 300);
    // y_offset is the image row where the block starts, 250, not the first output row, 500.
    EXPECT_EQ(b.yOffset, 250);
    // Buffers are released once, after the last stripe.
    EXPECT_EQ(device_.releases, 1);
    EXPECT_EQ(device_.wholeCalls, 0);
    EXPECT_EQ(g_driver.calls, 0);
    EXPECT_TRUE(dstIs(7));
    // The verbose log names the GPU mode and the split run with R and the reach.
    EXPECT_NE(out.find(key + "/OCL_GPU/zerlegt(250,500),Err:0\r\n"), std::string::npos) << out;
}

TEST_F(ExecutorTest, StripedRunReportsProgressPerStripe)
{
    const std::string key = stripedSetUp();
    ASSERT_FALSE(key.empty());
    image(4, 800);
    MP_UI_ResetProgress();
    // Progress base 0.2 and span 0.5 instead of the zeros that run() passes.
    EXPECT_EQ(device_.executeKernel(key.c_str(), w_, h_, src_.data(), dst_.data(), 6, 6, params_.get(), -1, 0.2f,
                                    0.5f, true, true),
              MP_SUCCESS);
    // After the first stripe 0.2 + 0.5 x 500 / 800; the last report (0.2 + 0.5 x 1000 / 800) is the largest.
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.2f + 0.5f * 1000.0f / 800.0f);
    // Progress is global; resetting it keeps it from leaking into other tests.
    MP_UI_ResetProgress();
}

TEST_F(ExecutorTest, HeightBelowRadiusPlusStripeRunsWhole)
{
    const std::string key = stripedSetUp();
    ASSERT_FALSE(key.empty());
    // 700 rows is below R + 500 = 750, so the image goes to the device whole and the upload and
    // download flags reach it unchanged.
    image(4, 700);
    device_.wholeResult = MP_SUCCESS;
    EXPECT_EQ(run(device_, key, true, false), MP_SUCCESS);
    EXPECT_EQ(device_.wholeCalls, 1);
    EXPECT_TRUE(device_.upload);
    EXPECT_FALSE(device_.download);
    EXPECT_TRUE(device_.stripes.empty());
    EXPECT_TRUE(dstIs(7));
}

TEST_F(ExecutorTest, DeviceFailuresFallBackToTheCPU)
{
    const std::string key = stripedSetUp();
    ASSERT_FALSE(key.empty());
    struct Case {
        const char* what;
        int createResult;
        int failStripe;
    };
    // Buffer creation failing with either code, or the second of three stripes failing; 1200 rows
    // give stripes at rows 0, 500 and 1000.
    const Case cases[] = {
        {"buffers", MP_OUTOFMEMORY, -1},
        {"kernel", MP_OPENCLFAILED, -1},
        {"second stripe", MP_SUCCESS, 1},
    };
    for (const Case& c : cases) {
        // A fresh device per case, so counters and flags start clean; its imageSrc must follow the
        // resized src_.
        FakeDevice device;
        device.createResult = c.createResult;
        device.failStripe = c.failStripe;
        image(4, 1200);
        device.imageSrc = src_.data();
        g_driver = DriverLog{};
        EXPECT_EQ(run(device, key), MP_SUCCESS) << c.what;
        EXPECT_EQ(g_driver.calls, 1) << c.what;
        // The fallback runs over the whole image, so the record's y_offset is back at 0 after any
        // stripe set it.
        EXPECT_EQ(g_driver.seen.y_offset, 0) << c.what;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << c.what;
        // Buffers are released once, even when creating them failed.
        EXPECT_EQ(device.releases, 1) << c.what;
        // The whole image recomputed from src; no stripe of the device survives.
        EXPECT_TRUE(dstIs(1, 2)) << c.what;
    }
    // A failing whole-image run also ends on the CPU.
    image(4, 100);
    g_driver = DriverLog{};
    EXPECT_EQ(run(device_, key), MP_SUCCESS);
    EXPECT_EQ(device_.wholeCalls, 1);
    EXPECT_EQ(g_driver.calls, 1);
    EXPECT_TRUE(dstIs(1, 2));
}

TEST_F(ExecutorTest, AbortDuringStripedRunKeepsDestination)
{
    const std::string key = stripedSetUp();
    ASSERT_FALSE(key.empty());
    // 1600 rows would need four stripes (0, 500, 1000, 1500); the abort during the second stops
    // the run after it.
    image(4, 1600);
    device_.abortAtStripe = 1;
    EXPECT_EQ(run(device_, key), MP_SUCCESS);
    EXPECT_EQ(device_.stripes.size(), 2u);
    EXPECT_EQ(device_.releases, 1);
    EXPECT_EQ(g_driver.calls, 0);
    // No device output reaches dst, not even from the first stripe, and no CPU run replaces it.
    EXPECT_TRUE(dstUntouched());
}

TEST_F(ExecutorTest, HostRunsInAChainFetchTheDeviceImageFirst)
{
    const std::string key = stripedSetUp();
    ASSERT_FALSE(key.empty());
    struct Case {
        const char* what;
        int height;
        bool upload;
        bool gpu;
        int moves;
        unsigned short want;  // every sample of the in-place result, when the chain moved
    };
    const unsigned short c = FakeDevice::kChainSample;
    // With upload false and the chain on the device, a striped or CPU run fetches the chain image
    // first and computes from kChainSample. With upload true, or on a whole-image run, the
    // executor does not fetch.
    const Case cases[] = {
        {"stripes", 800, false, true, 1, static_cast<unsigned short>(c + 7)},
        {"CPU", 800, false, false, 1, static_cast<unsigned short>(2 * c + 1)},
        {"stripes after an upload", 800, true, true, 0, 0},
        {"whole image: the device run's own business", 100, false, true, 0, 0},
    };
    for (const Case& k : cases) {
        // 0 bytes for the GPU and no forced mode send the run down the CPU path.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, k.gpu ? 1024.0 : 0.0);
        MP_UI_SetCalcForceMode(k.gpu ? MP_CALCMODE_OPENCL_GPU : MP_CALCMODE_NONE);
        image(4, k.height);
        FakeDevice device;
        device.imageSrc = src_.data();
        device.chainOnDevice = true;
        device.wholeResult = MP_SUCCESS;
        // src is also the destination, so after a move the in-place result replaces the fetched
        // samples.
        EXPECT_EQ(device.executeKernel(key.c_str(), w_, h_, src_.data(), src_.data(), 6, 6, params_.get(), -1, 0.0f,
                                       0.0f, k.upload, true),
                  MP_SUCCESS)
            << k.what;
        EXPECT_EQ(device.chainMoves, k.moves) << k.what;
        if (k.moves) {
            EXPECT_EQ(src_.front(), k.want) << k.what;
            EXPECT_EQ(src_.back(), k.want) << k.what;
        }
    }
}

TEST_F(ExecutorTest, SkippedLastOperatorOfAChainStillDelivers)
{
    image(8, 4);
    device_.chainOnDevice = true;
    ASSERT_FALSE(MP_IsKernelActive("MP_calcPixelSharpen", params_.get()));
    // An inactive operator running in place with download true still has to bring the chain image
    // to the host, so the image lands in dst.
    EXPECT_EQ(device_.executeKernel("MP_calcPixelSharpen", w_, h_, dst_.data(), dst_.data(), 6, 6, params_.get(), -1,
                                    0.0f, 0.0f, false, true),
              MP_SUCCESS);
    EXPECT_EQ(device_.chainMoves, 1);
    EXPECT_EQ(dst_[0], FakeDevice::kChainSample);
    // With separate buffers the chain's image comes back into src; dst stays as it was. The same
    // holds for a chain that ends in an abort.
    for (const bool abort : {false, true}) {
        image(8, 4);
        device_.chainOnDevice = true;
        MP_UI_SetAbort(abort ? 1 : 0);
        // The abort case uses the active key_, whose run would otherwise compute; both cases must
        // still deliver the chain image.
        EXPECT_EQ(device_.executeKernel(abort ? key_.c_str() : "MP_calcPixelSharpen", w_, h_, src_.data(),
                                        dst_.data(), 6, 6, params_.get(), -1, 0.0f, 0.0f, false, true),
                  MP_SUCCESS);
        // Abort is global, so it is cleared before the next run.
        MP_UI_SetAbort(0);
        EXPECT_FALSE(device_.chainOnDevice) << "abort " << abort;
        EXPECT_EQ(src_.front(), FakeDevice::kChainSample) << "abort " << abort;
        EXPECT_EQ(src_.back(), FakeDevice::kChainSample) << "abort " << abort;
        EXPECT_TRUE(dstUntouched()) << "abort " << abort;
    }
    // A skipped operator in the middle of a chain, or outside one, touches nothing.
    device_.chainMoves = 0;
    device_.chainOnDevice = true;
    image(8, 4);
    // download false marks the middle of a chain; run() below passes upload true, a run outside
    // any chain.
    EXPECT_EQ(device_.executeKernel("MP_calcPixelSharpen", w_, h_, dst_.data(), dst_.data(), 6, 6, params_.get(), -1,
                                    0.0f, 0.0f, false, false),
              MP_SUCCESS);
    EXPECT_EQ(run(device_, "MP_calcPixelSharpen"), MP_SUCCESS);
    // Neither call fetched the chain, even though chainOnDevice stayed true.
    EXPECT_EQ(device_.chainMoves, 0);
    EXPECT_TRUE(dstUntouched());
}

TEST_F(ExecutorTest, DeviceChoice)
{
    // Mode the whole-image run is entered with (the executor's own choice).
    struct Case {
        const char* what;
        int width, height;
        double cpuAlloc, gpuAlloc;
        int forced;
        int wantMode;
    };
    // r0 + 250 rows of source and destination, twice: need = (r0 + 250) x 12 x 2 x width.
    const int r0 = MP_GetKernelRadius(key_.c_str(), params_.get());
    // For example, a radius of 10 gives (10 + 250) × 24 × 64 = 399360 bytes, and the allowance
    // must exceed that strictly.
    const double need = (std::max(r0, 1) + 250.0) * 24.0 * 64;
    // A forced GPU with 0 GPU bytes still reaches the OpenCL CPU device at only 5 bytes. A forced
    // GPU above the pixel limit keeps the GPU, while unforced runs there stay on the CPU.
    const Case cases[] = {
        {"no OpenCL", 64, 8, 0.0, 0.0, MP_CALCMODE_NONE, MP_CALCMODE_CPU},
        {"GPU fits", 64, 8, 0.0, need + 1, MP_CALCMODE_NONE, MP_CALCMODE_OPENCL_GPU},
        {"exactly need is too small", 64, 8, 0.0, need, MP_CALCMODE_NONE, MP_CALCMODE_CPU},
        {"GPU wins over CPU device", 64, 8, need + 1, need + 1, MP_CALCMODE_NONE, MP_CALCMODE_OPENCL_GPU},
        {"only CPU device", 64, 8, need + 1, 100.0, MP_CALCMODE_NONE, MP_CALCMODE_OPENCL_CPU},
        {"forced CPU", 64, 8, 0.0, need + 1, MP_CALCMODE_CPU, MP_CALCMODE_CPU},
        {"forced GPU steps down", 64, 8, 5.0, 0.0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU},
        {"above the pixel limit", 26755, 26755, 0.0, 1e15, MP_CALCMODE_NONE, MP_CALCMODE_CPU},
        {"above the limit, forced", 26755, 26755, 0.0, 1e15, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_GPU},
    };
    // The claimed size may exceed the buffer: the fake device and the drivers below only look
    // at the mode, and a run that reaches no device is a CPU run.
    std::vector<unsigned short> buffer(64 * 8 * 3, 0);
    // No-op drivers that write nothing, so claimed sizes beyond the buffer are never touched.
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i) {
        MP_KernelDispatchEntry& e = MP_KernelDispatchTable[i];
        if (e.driverWithLead)
            e.driverWithLead = [](int, int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return 0; };
        else
            e.driver = [](int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return 0; };
    }
    for (const Case& c : cases) {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.cpuAlloc);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.gpuAlloc);
        MP_UI_SetCalcForceMode(c.forced);
        FakeDevice device;
        int modeSeen = MP_CALCMODE_CPU;
        // modeSeen keeps the CPU mode when the whole-image call is never entered.
        device.duringWhole = [&] { modeSeen = MP_UI_GetCalcMode(); };
        device.executeKernel(key_.c_str(), c.width, c.height, buffer.data(), buffer.data(), 6, 6, params_.get(), -1,
                             0.0f, 0.0f, true, true);
        EXPECT_EQ(modeSeen, c.wantMode) << c.what;
        // No case here takes the striped path.
        EXPECT_EQ(device.createdBlockRows, -1) << c.what;
    }
}

TEST_F(ExecutorTest, CPUOnlyKernelNeverReachesADevice)
{
    const std::string key = findKey([this](const char* k) {
        return MP_IsKernelActive(k, params_.get()) && MP_IsCPUOnlyKernel(k);
    });
    ASSERT_FALSE(key.empty());
    // The GPU is forced with room to spare, which would send a device-capable operator to the GPU.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e12);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_GPU);
    image(16, 8);
    int modeSeen = -1;
    device_.duringWhole = [&] { modeSeen = MP_UI_GetCalcMode(); };
    EXPECT_EQ(run(device_, key), MP_SUCCESS);
    // The whole-image call is still entered, but with the CPU mode selected, and the CPU driver
    // then does the work.
    EXPECT_EQ(modeSeen, MP_CALCMODE_CPU);
    EXPECT_EQ(g_driver.calls, 1);
}

TEST_F(ExecutorTest, NestedRunIsRefusedWhileTheEngineIsBusy)
{
    image(8, 4);
    std::vector<unsigned short> other(8 * 4 * 3, 9);
    int nested = 1;
    bool busyInside = false;
    device_.duringWhole = [&] {
        busyInside = MP_IsEngineBusy();
        // A separate zeroed record, so the nested call cannot alter the outer run's record.
        MP_Params p{};
        nested = device_.executeKernel(key_.c_str(), 8, 4, other.data(), other.data(), 6, 6, &p, -1, 0.0f, 0.0f,
                                       true, true);
    };
    EXPECT_FALSE(MP_IsEngineBusy());
    EXPECT_EQ(run(device_, key_), MP_SUCCESS);
    EXPECT_TRUE(busyInside);
    // The nested run is refused with MP_ENGINEBUSY and leaves its buffer of 9s as it was.
    EXPECT_EQ(nested, MP_ENGINEBUSY);
    for (unsigned short v : other)
        ASSERT_EQ(v, 9);
    EXPECT_FALSE(MP_IsEngineBusy());
    // The engine is free again for the next run.
    device_.duringWhole = nullptr;
    EXPECT_EQ(run(device_, key_), MP_SUCCESS);
    // Only the two outer runs reached the device; the refused nested call did not.
    EXPECT_EQ(device_.wholeCalls, 2);
}

TEST_F(ExecutorTest, MissingBuffersReachOnlyTheCPUDispatcher)
{
    image(8, 4);
    // A GPU allowance large enough that valid inputs would be sent to the device.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e12);
    EXPECT_EQ(device_.executeKernel(key_.c_str(), 8, 4, nullptr, dst_.data(), 6, 6, params_.get(), -1, 0.0f, 0.0f,
                                    true, true),
              MP_ZEROPOINTER);
    EXPECT_EQ(device_.wholeCalls, 0);
    // A null record is refused the same way, and dst stays untouched.
    EXPECT_EQ(device_.executeKernel(key_.c_str(), 8, 4, src_.data(), dst_.data(), 6, 6, nullptr, -1, 0.0f, 0.0f,
                                    true, true),
              MP_ZEROPOINTER);
    EXPECT_TRUE(dstUntouched());
}

TEST(EngineBusy, ScopeTakesAndGivesBack)
{
    ASSERT_FALSE(MP_IsEngineBusy());
    {
        MP_EngineBusyScope outer;
        EXPECT_TRUE(outer.entered());
        EXPECT_TRUE(MP_IsEngineBusy());
        MP_EngineBusyScope inner;
        // A second scope on the same thread does not enter while the outer one is held.
        EXPECT_FALSE(inner.entered());
        EXPECT_FALSE(MP_TryEnterEngine());
        // The scratch buffer stays while a run may be using it.
        ASSERT_NE(MP_GetBuffer(4096), nullptr);
        MP_ClearBuffer();
        EXPECT_GE(MP_GetBufferCapacity(), 4096u);
    }
    EXPECT_FALSE(MP_IsEngineBusy());
    // Once the engine is free, clearing releases the buffer down to zero capacity.
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetBufferCapacity(), 0u);
}

} // namespace
