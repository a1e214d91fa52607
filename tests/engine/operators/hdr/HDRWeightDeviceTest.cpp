// The six windowed members a device may be asked for: the device program has no kernel for
// them, so with their CPU flags off they still run on the CPU and give the same maps (skipped
// where no OpenCL runtime with a CPU device is installed).
#include "engine/core/MP_KernelFlags.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "tests/engine/operators/hdr/HDRWeightTestSupport.h"

using namespace hdrtest;

namespace {

class HDRWeightDeviceTest : public HDRWeightTest {
protected:
    void SetUp() override
    {
        HDRWeightTest::SetUp();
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
        for (int f = MP_FORCECPU_HDRLUMENTROPY; f <= MP_FORCECPU_HDRSATLIG; ++f)
            MP_SetForceCPUFlag(f, 1);
        OpenCLManager::deleteInstance();
        HDRWeightTest::TearDown();
    }
    OpenCLManager* manager = nullptr;
};

TEST_F(HDRWeightDeviceTest, FlagsOffGiveTheCPUMaps)
{
    const char* const keys[] = {"MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRlinear",
                                "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig"};
    // One picture fits the device whole; the tall one is cut into stripes that collect in the
    // scratch buffer the drivers also use.
    for (auto size : {std::pair<int, int>{64, 48}, {24, 1100}}) {
        const int w = size.first, h = size.second;
        // A device that takes a few rows at a time, not the whole picture.
        if (h > 500)
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 8.0 * w * h / 2);
        const Image src = noiseImage(w, h, 8);
        for (const char* key : keys)
            for (float kernel : {0.05f, 0.3f}) {
                Image maps[2];
                for (int flag : {1, 0}) {
                    for (int f = MP_FORCECPU_HDRLUMENTROPY; f <= MP_FORCECPU_HDRSATLIG; ++f)
                        MP_SetForceCPUFlag(f, flag);
                    MP_Params p = record(kernel, 0.3f, 0.5f, 0.45f, 0.9f);
                    maps[flag] = run(key, src, w, h, p);
                }
                EXPECT_EQ(maps[0], maps[1]) << key << " " << w << " x " << h << " kernel " << kernel;
                EXPECT_TRUE(std::none_of(maps[0].begin(), maps[0].end(), [](std::uint16_t v) { return v == 0; }))
                    << key;
            }
    }
}

} // namespace
