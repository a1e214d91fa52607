// The executor on the OpenCL CPU device (mode 2): chains, stripes and fallbacks end to end.

#include "OpenCLTestSupport.h"

#include "engine/core/MP_Settings.h"

#include <cstring>

using namespace ocltest;

namespace {

// The small image for the chain tests; the stripe tests use 40 x 1100 instead.
constexpr int W = 64;
constexpr int H = 48;

// upload sends the host image to the device before the kernel runs and download reads the result
// back, so a chain uploads only at its first step and downloads only at its last.
struct Step {
    const char* key;
    bool upload;
    bool download;
};

MP_Params zeroParams()
{
    // Every byte is zeroed, so each operator starts from zero controls.
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    return p;
}

// Runs the steps through the executor on one buffer, as the post-processing chain does.
std::vector<unsigned short> runChain(OpenCLManager* m, std::vector<unsigned short> img, const std::vector<Step>& steps,
                                     int width, int height)
{
    // Source and destination are the same buffer, as in the chain, so each step works on the
    // previous step's output.
    for (const Step& s : steps) {
        MP_Params p = zeroParams();
        EXPECT_EQ(m->executeKernel(s.key, width, height, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 0.0f, s.upload,
                                   s.download),
                  0);
    }
    return img;
}

// The reference: the same operators run one after another by executeOnCPU, with no device buffers.
std::vector<unsigned short> cpuChain(OpenCLManager* m, std::vector<unsigned short> img,
                                     const std::vector<const char*>& keys, int width, int height)
{
    for (const char* key : keys) {
        MP_Params p = zeroParams();
        EXPECT_EQ(m->executeOnCPU(key, width, height, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 0.0f), 0);
    }
    return img;
}

} // namespace

class OpenCLExecutor : public DeviceTest {
protected:
    TestDrivers drivers;
};

TEST_F(OpenCLExecutor, ChainOfThreeDeviceOperatorsCrossesTheBusTwice)
{
    // On the fake device, three chained operators must write the image once and read it once, keep
    // the OpenCL CPU mode and free the chain buffers.
    useFake();
    const std::vector<unsigned short> src = MakeImage(W, H);
    const std::vector<unsigned short> expected = cpuChain(manager, src, {kInvertKey, kAddKey, kVerticalKey}, W, H);
    // 6 bytes per pixel: three 16-bit samples.
    Fake().imageBytes = static_cast<std::size_t>(W) * H * 6;
    const std::vector<unsigned short> got = runChain(
        manager, src, {{kInvertKey, true, false}, {kAddKey, false, false}, {kVerticalKey, false, true}}, W, H);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    EXPECT_EQ(Fake().imageWrites, 1);
    EXPECT_EQ(Fake().imageReads, 1);
    EXPECT_FALSE(manager->hasChainBuffers());
}

TEST_F(OpenCLExecutor, SmallLargestAllocationRunsStripesThatMatchTheCPU)
{
    // 40 x 1100 pixels need 528,000 bytes; 300,000 bytes hold a stripe but not the image.
    const int w = 40, h = 1100;
    // Limits the largest single allocation on the OpenCL CPU device for the rest of this test.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 300000.0);
    const std::vector<unsigned short> src = MakeImage(w, h);
    const std::vector<unsigned short> expected = cpuChain(manager, src, {kVerticalKey}, w, h);
    // Verbose output is captured so the log line for the operator and its split can be checked.
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    const std::vector<unsigned short> got = runChain(manager, src, {{kVerticalKey, true, true}}, w, h);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MP_calcPixelChromaticAberration/OCL_CPU/zerlegt(1,500),Err:0"), std::string::npos) << out;
    EXPECT_EQ(got, expected);
}

TEST_F(OpenCLExecutor, ChainThatTurnsToStripesOrTheCPUKeepsTheDeviceResult)
{
    const int w = 40, h = 1100;
    const std::vector<unsigned short> src = MakeImage(w, h);
    const std::vector<unsigned short> expected = cpuChain(manager, src, {kInvertKey, kVerticalKey, kAddKey}, w, h);
    struct Case {
        const char* what;
        int forcedMode;
    };
    for (const Case& c : {Case{"stripes", MP_CALCMODE_NONE}, Case{"CPU", MP_CALCMODE_CPU}}) {
        SCOPED_TRACE(c.what);
        // The limit and forced mode are reset around the middle step so that only it is
        // constrained; the final step must still see the device's earlier result.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
        std::vector<unsigned short> img = src;
        MP_Params p = zeroParams();
        ASSERT_EQ(manager->executeKernel(kInvertKey, w, h, img.data(), img.data(), 6, 6, &p, -1, 0, 0, true, false), 0);
        // The next operator cannot run whole on the device.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 300000.0);
        MP_UI_SetCalcForceMode(c.forcedMode);
        p = zeroParams();
        ASSERT_EQ(manager->executeKernel(kVerticalKey, w, h, img.data(), img.data(), 6, 6, &p, -1, 0, 0, false, false), 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
        p = zeroParams();
        ASSERT_EQ(manager->executeKernel(kAddKey, w, h, img.data(), img.data(), 6, 6, &p, -1, 0, 0, false, true), 0);
        EXPECT_EQ(img, expected);
        EXPECT_FALSE(manager->hasChainBuffers());
    }
}

TEST_F(OpenCLExecutor, InjectedFailureInTheMiddleStillGivesTheCPUResult)
{
    useFake();
    const std::vector<unsigned short> src = MakeImage(W, H);
    const std::vector<unsigned short> expected = cpuChain(manager, src, {kInvertKey, kAddKey, kVerticalKey}, W, H);
    // The failure is set one call past the current kernel-creation count, so a later step of the
    // chain fails while the result must still equal the CPU chain.
    Fake().failCreateKernelAt = Fake().createKernelCalls + 1;
    testing::internal::CaptureStdout();
    const std::vector<unsigned short> got = runChain(
        manager, src, {{kInvertKey, true, false}, {kAddKey, false, false}, {kVerticalKey, false, true}}, W, H);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR checkErr: clCreateKernel ("), std::string::npos);
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(manager->hasChainBuffers());
}

TEST_F(OpenCLExecutor, EarlyReturnWithDownloadStillDeliversTheChainImage)
{
    // An upload-only invert step, then a download step that returns early must still deliver the
    // inverted image.
    const std::vector<unsigned short> src = MakeImage(W, H);
    const std::vector<unsigned short> inverted = cpuChain(manager, src, {kInvertKey}, W, H);
    struct Case {
        const char* what;
        const char* key;
        bool abort;
    };
    // "MP_calcPixelSharpen" with zeroed controls changes nothing.
    for (const Case& c : {Case{"inactive operator", "MP_calcPixelSharpen", false}, Case{"abort", kAddKey, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned short> img = src;
        MP_Params p = zeroParams();
        ASSERT_EQ(manager->executeKernel(kInvertKey, W, H, img.data(), img.data(), 6, 6, &p, -1, 0, 0, true, false), 0);
        // Abort is cleared right after the step so it does not reach later cases.
        MP_UI_SetAbort(c.abort ? 1 : 0);
        p = zeroParams();
        ASSERT_EQ(manager->executeKernel(c.key, W, H, img.data(), img.data(), 6, 6, &p, -1, 0, 0, false, true), 0);
        MP_UI_SetAbort(0);
        EXPECT_EQ(img, inverted);
        EXPECT_FALSE(manager->hasChainBuffers());
    }
}
