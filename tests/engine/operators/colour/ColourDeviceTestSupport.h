#pragma once
// Device kernels of the colour family against their CPU drivers on the OpenCL CPU device (the
// tests skip where no OpenCL runtime with a CPU device is installed).

#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

namespace colourtest {

// Stands in for the CPU driver while the device runs, so that a silent fallback shows.
inline int markerDriver(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params*)
{
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width) * height; ++i)
        dst[i] = 0x1234;
    return 0;
}

class ColourDeviceTest : public ColourTest {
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
    // The kernel run as one stripe of the whole picture (the executor may keep the key on the
    // CPU); the CPU driver is replaced meanwhile, so that a fallback would show.
    Image onDevice(const char* key, const Image& src, MP_Params& p)
    {
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(key);
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        Image out(src.size(), 0);
        p.width = W;
        p.height = H;
        p.y_offset = 0;
        EXPECT_EQ(manager->createStripeBuffers(MP_CALCMODE_OPENCL_CPU, key, W, H, 6, 6), 0);
        EXPECT_EQ(manager->executeStripe(src.data(), H, 0, H, out.data(), &p, W * H), 0);
        manager->releaseStripeBuffers();
        e->driver = saved;
        return out;
    }
    OpenCLManager* manager = nullptr;
};

} // namespace colourtest
