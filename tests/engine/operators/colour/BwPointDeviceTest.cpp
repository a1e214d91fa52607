// The device kernel of the plain black/white stretch against the CPU driver, on the OpenCL CPU
// device (skipped where no OpenCL runtime with a CPU device is installed).
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cstdlib>

using namespace colourtest;

namespace {

// Stands in for the CPU driver while the device runs, so that a silent fallback shows.
int markerDriver(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params*)
{
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width) * height; ++i)
        dst[i] = 0x1234;
    return 0;
}

class BwPointDeviceTest : public ColourTest {
protected:
    void SetUp() override
    {
        ColourTest::SetUp();
        manager = OpenCLManager::getInstance();
        if (!manager->loadLibrary())
            GTEST_SKIP() << "no OpenCL runtime";
        if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0
            || !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    void TearDown() override
    {
        OpenCLManager::deleteInstance();
        MP_SettingsResetToProgramStart();
        ColourTest::TearDown();
    }
    // The executor keeps this key on the CPU, so the kernel is run as one stripe of the whole
    // picture; the CPU driver is replaced meanwhile, so that a fallback would show.
    Image onDevice(const Image& src, MP_Params& p)
    {
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry("MP_calcPixelbwpoint");
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        Image out(src.size(), 0);
        p.width = W;
        p.height = H;
        p.y_offset = 0;
        EXPECT_EQ(manager->createStripeBuffers(MP_CALCMODE_OPENCL_CPU, "MP_calcPixelbwpoint", W, H, 6, 6), 0);
        EXPECT_EQ(manager->executeStripe(src.data(), H, 0, H, out.data(), &p, W * H), 0);
        manager->releaseStripeBuffers();
        e->driver = saved;
        return out;
    }
    OpenCLManager* manager = nullptr;
};

TEST_F(BwPointDeviceTest, DeviceKernelMatchesTheCPUDriver)
{
    const Image src = noiseImage(W, H, 51);
    struct Case {
        float black, white;
    };
    for (const Case& c : {Case{0.25f, 0.75f}, Case{0.0f, 1.0f}, Case{0.1f, 0.3f}, Case{0.5f, 0.5f}, Case{0.7f, 0.2f}}) {
        MP_Params p = record();
        p.lummin = c.black;
        p.lummax = c.white;
        Image cpu = src, cpuOut(src.size());
        ASSERT_EQ(MP_ExecuteKernelOnCPU("MP_calcPixelbwpoint", W, H, cpu.data(), cpuOut.data(), 6, 6, &p, -1, 0, 0), 0);
        const Image dev = onDevice(src, p);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(static_cast<int>(dev[i]) - static_cast<int>(cpuOut[i])), 1)
                << "black " << c.black << " white " << c.white << " sample " << i;
        if (!(c.white > c.black)) {
            EXPECT_EQ(dev, src) << "white not above black leaves the picture as it is";
        }
    }
}

} // namespace
