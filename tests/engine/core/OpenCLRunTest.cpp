// Whole-image device runs with chained buffers, kernel packs and stripes, on the real CPU
// device; failures come from the fake runtime.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_Settings.h"

#include <cstring>

using namespace ocltest;

namespace {

// The default image is 64 x 48 pixels with three 16-bit channels, so one whole image is 64 * 48 *
// 6 = 18432 bytes.
constexpr int W = 64;
constexpr int H = 48;

// Step describes one run of a chain: the kernel key, whether the run uploads the host image first,
// and whether it downloads the result at its end.
struct Step {
    const char* key;
    bool upload;
    bool download;
};

// Runs the steps as one chain on one buffer, the way the post-processing chain does.
std::vector<unsigned short> runChain(OpenCLManager* m, std::vector<unsigned short> img, const std::vector<Step>& steps,
                                     int width = W, int height = H)
{
    // Every run passes the same vector as both source and destination. A run with upload off takes
    // its input from the device buffer left by the previous run, so only the first upload and the
    // last download touch host memory.
    for (const Step& s : steps) {
        MP_Params params;
        // Zeroing the whole record makes every field the test does not set read as zero.
        std::memset(&params, 0, sizeof(params));
        params.width = width;
        params.height = height;
        EXPECT_EQ(m->executeWholeImage(s.key, width, height, img.data(), img.data(), 6, 6, &params, -1, 0.0f, 0.0f,
                                       s.upload, s.download),
                  0);
    }
    return img;
}

// cpuChain builds the reference result by running each key through executeOnCPU in order on one
// buffer. With the fixture's TestDrivers in place, these keys dispatch to the CPU twins.
std::vector<unsigned short> cpuChain(OpenCLManager* m, std::vector<unsigned short> img, const std::vector<const char*>& keys)
{
    for (const char* key : keys) {
        MP_Params params;
        std::memset(&params, 0, sizeof(params));
        EXPECT_EQ(m->executeOnCPU(key, W, H, img.data(), img.data(), 6, 6, &params, -1, 0.0f, 0.0f), 0);
    }
    return img;
}

// The chain inverts, adds 1000 with a clamp, then takes a vertical three-row average. Because of
// the clamp and the integer division, the result depends on this order.
const std::vector<const char*> kChainKeys = {kInvertKey, kAddKey, kVerticalKey};

} // namespace

// The drivers member keeps the CPU twins installed for each test's lifetime. CPU fallbacks and
// reference runs therefore compute the same operations as the device kernels.
class OpenCLRun : public DeviceTest {
protected:
    TestDrivers drivers;
};

TEST_F(OpenCLRun, ChainOfThreeUploadsOnceDownloadsOnceAndMatchesTheCPU)
{
    useFake();
    const std::vector<unsigned short> src = MakeImage(W, H);
    const std::vector<unsigned short> expected = cpuChain(manager, src, kChainKeys);
    // imageBytes is set only after the CPU reference has run, so only device-side transfers of
    // 18432 bytes are counted.
    Fake().imageBytes = static_cast<std::size_t>(W) * H * 6;
    // Any ERROR line would reveal a failed call or a fallback hidden behind a correct result.
    testing::internal::CaptureStdout();
    const std::vector<unsigned short> got =
        runChain(manager, src, {{kInvertKey, true, false}, {kAddKey, false, false}, {kVerticalKey, false, true}});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    EXPECT_EQ(got, expected);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    // Exactly one write and one read show that the middle run moved no image through the host.
    EXPECT_EQ(Fake().imageWrites, 1);
    EXPECT_EQ(Fake().imageReads, 1);
    EXPECT_FALSE(manager->hasChainBuffers());
    // Every event created by a write, read or launch must have been released.
    EXPECT_EQ(Fake().releasedEvents, Fake().createdEvents);
}

TEST_F(OpenCLRun, DownloadOffLeavesDestinationAndKeepsTheResultOnTheDevice)
{
    std::vector<unsigned short> src = MakeImage(W, H);
    // The destination is filled with 5 so that any write to it shows.
    std::vector<unsigned short> dst(src.size(), 5);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    ASSERT_EQ(manager->executeWholeImage(kInvertKey, W, H, src.data(), dst.data(), 6, 6, &params, -1, 0, 0, true, false), 0);
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 5));
    EXPECT_TRUE(manager->hasChainBuffers());
    // The chain ends on the host: the next run reads the device's copy, not src.
    std::vector<unsigned short> out(src.size());
    // The upload is off, so dst (still all 5) is ignored. The device buffer holding the inverted
    // src is inverted again, giving src back. A run that read dst would give 65530 everywhere
    // instead.
    ASSERT_EQ(manager->executeWholeImage(kInvertKey, W, H, dst.data(), out.data(), 6, 6, &params, -1, 0, 0, false, true), 0);
    EXPECT_EQ(out, src);
    EXPECT_FALSE(manager->hasChainBuffers());
}

TEST_F(OpenCLRun, FailureInTheMiddleOfAChainStillGivesTheCPUResult)
{
    const std::vector<unsigned short> src = MakeImage(W, H);
    const std::vector<unsigned short> expected = cpuChain(manager, src, kChainKeys);
    // failKernel is the value of the fake's running clCreateKernel count at which creation fails,
    // with -1 for none. failBuffers fails every buffer larger than the parameter record.
    // middleOnCPU forces the add operator onto the CPU.
    struct Case {
        const char* what;
        int failKernel;
        bool failBuffers;
        bool middleOnCPU;
    };
    for (const Case& c : {Case{"kernel of the second run", 1, false, false},
                          Case{"kernel of the last run", 2, false, false}, Case{"device memory", -1, true, false},
                          Case{"CPU-only operator in the middle", -1, false, true}}) {
        SCOPED_TRACE(c.what);
        // A fresh manager is built on each pass, so chain buffers from the previous case cannot
        // carry over.
        useFake();
        Fake().failCreateKernelAt = c.failKernel;
        Fake().failImageBuffers = c.failBuffers;
        // The flag is written on every pass, so each case starts from its own value.
        MP_SetForceCPUFlag(MP_FORCECPU_SYNTHETICEXPOSEPICTURE, c.middleOnCPU ? 1 : 0);
        const std::vector<unsigned short> got =
            runChain(manager, src, {{kInvertKey, true, false}, {kAddKey, false, false}, {kVerticalKey, false, true}});
        // Whichever path a failure takes, the result must equal the CPU chain and no buffers may
        // remain on the device.
        EXPECT_EQ(got, expected);
        EXPECT_FALSE(manager->hasChainBuffers());
    }
}

TEST_F(OpenCLRun, ChainBuffersFollowTheImageSize)
{
    useFake();
    // A chain left on the device at 64 x 48 must not serve a larger image.
    std::vector<unsigned short> small = MakeImage(W, H, 1);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    // Download is off here, which leaves a 64 x 48 chain on the device.
    ASSERT_EQ(manager->executeWholeImage(kInvertKey, W, H, small.data(), small.data(), 6, 6, &params, -1, 0, 0, true, false), 0);
    const int W2 = 100, H2 = 70;
    std::vector<unsigned short> big = MakeImage(W2, H2, 2);
    std::vector<unsigned short> expected(big.size());
    // The expected result is a plain inversion of big. The run must read big into new 100 x 70
    // buffers rather than reuse the smaller device copy.
    for (std::size_t i = 0; i < big.size(); ++i)
        expected[i] = static_cast<unsigned short>(65535 - big[i]);
    testing::internal::CaptureStdout();
    ASSERT_EQ(manager->executeWholeImage(kInvertKey, W2, H2, big.data(), big.data(), 6, 6, &params, -1, 0, 0, true, true), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    EXPECT_EQ(big, expected);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
}

TEST_F(OpenCLRun, KernelPacksCoverEveryPixelWithAMarginAndFailOnAnEmptyPack)
{
    // Width 1000 is not a multiple of the work-group width: the margin is launched apart.
    const int w = 1000, h = 9;
    // At 1000 pixels across and 9 rows, the launch needs the separate margin part as well as the
    // main part.
    std::vector<unsigned short> img = MakeImage(w, h);
    std::vector<unsigned short> expected(img.size());
    for (std::size_t i = 0; i < img.size(); ++i)
        expected[i] = static_cast<unsigned short>(65535 - img[i]);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    std::vector<unsigned short> out(img.size());
    ASSERT_EQ(manager->executeWholeImage(kInvertKey, w, h, img.data(), out.data(), 6, 6, &params, -1, 0, 0, true, true), 0);
    EXPECT_EQ(out, expected);

    // A pack smaller than one row of the band cannot advance.
    const OpenCLApi& cl = manager->api();
    cl_int err = 0;
    // The kernel is created straight from the manager's program so that enqueueKernelPacks can be
    // called on its own.
    cl_kernel k = cl.clCreateKernel(manager->program(MP_CALCMODE_OPENCL_CPU), kInvertKey, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    testing::internal::CaptureStdout();
    // The call must report MP_OPENCLFAILED rather than loop. The captured output is read only to
    // end the capture.
    EXPECT_EQ(manager->enqueueKernelPacks(k, 0, w, h, 0, manager->queue(MP_CALCMODE_OPENCL_CPU), -1, 0, 0), MP_OPENCLFAILED);
    testing::internal::GetCapturedStdout();
    cl.clReleaseKernel(k);
}

TEST_F(OpenCLRun, StripesOverlapByTheRadiusAndMatchTheCPU)
{
    // Three stripes of a vertical filter with one row of reach, computed block by block.
    const int w = 40, h = 1100, R = 1;
    const std::vector<unsigned short> src = MakeImage(w, h);
    std::vector<unsigned short> expected = src;
    {
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        ASSERT_EQ(manager->executeOnCPU(kVerticalKey, w, h, expected.data(), expected.data(), 6, 6, &p, -1, 0, 0), 0);
    }
    // The stripe buffers hold a block of 500 rows plus R overlap rows on each side, which is 502
    // rows of width 40.
    ASSERT_EQ(manager->createStripeBuffers(MP_CALCMODE_OPENCL_CPU, kVerticalKey, w, 2 * R + 500, 6, 6), 0);
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    std::vector<unsigned short> got(src.size());
    // One image row is 40 pixels times 3 channels, which is 120 values.
    const std::size_t row = static_cast<std::size_t>(w) * 3;
    // Blocks start at rows 0, 500 and 1000, and the last block holds 100 rows.
    for (int top = 0; top < h; top += 500) {
        // Trace for top = 500: start is 499, end is min(1001, 1100) = 1001, and q is 500. For top
        // = 1000: start is 999, end is clamped to 1100, and q is 100. The first block has start 0
        // and no overlap above.
        const int start = top - R > 0 ? top - R : 0;
        const int end = top + 500 + R < h ? top + 500 + R : h;
        const int q = h - top < 500 ? h - top : 500;
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        p.y_offset = start;
        // The input begins at row start and spans end - start rows. top - start is 0 for the first
        // block and 1 after it. q output rows are written at row top of got.
        ASSERT_EQ(manager->executeStripe(src.data() + row * start, end - start, top - start, q, got.data() + row * top, &p,
                                         8192 * 16),
                  0);
    }
    manager->releaseStripeBuffers();
    // The kernel sees only its block; the overlap rows make the block edges invisible.
    EXPECT_EQ(got, expected);
}

TEST_F(OpenCLRun, StripeBuffersReportDeviceMemoryExhaustion)
{
    useFake();
    // Every buffer larger than the parameter record fails, so stripe creation must report
    // MP_OUTOFMEMORY.
    Fake().failImageBuffers = true;
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager->createStripeBuffers(MP_CALCMODE_OPENCL_CPU, kInvertKey, 64, 502, 6, 6), MP_OUTOFMEMORY);
    Fake().failImageBuffers = false;
    // Setting the failure point to the current count fails the very next clCreateKernel. The
    // second attempt gets past memory and fails at the kernel, reporting MP_OPENCLFAILED.
    Fake().failCreateKernelAt = Fake().createKernelCalls;
    EXPECT_EQ(manager->createStripeBuffers(MP_CALCMODE_OPENCL_CPU, kInvertKey, 64, 502, 6, 6), MP_OPENCLFAILED);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR checkErr: clCreateKernel ("), std::string::npos);
}
