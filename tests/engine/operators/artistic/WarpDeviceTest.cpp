// Warp's device kernel against its CPU driver on the OpenCL CPU device (skipped where no OpenCL
// runtime with a CPU device is installed).

#include "tests/engine/operators/artistic/ArtisticThreeSupport.h"

#include <cstdlib>

using namespace art3test;
using painttest::flat;
using painttest::makeImage;
using painttest::textured;

namespace {

// Stands in for the CPU driver while the device runs, so that a silent fallback shows.
int markerDriver(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params*)
{
    // The sample count is worked out in std::size_t after the cast, so 3 × width × height cannot
    // overflow int. Every channel of every pixel gets the same fixed value.
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width) * height; ++i)
        dst[i] = 0x1234;
    return 0;
}

constexpr const char* kWarp = "MP_calcPixelWarp";

class WarpDeviceTest : public ArtisticThreeTest {
protected:
    void SetUp() override
    {
        ArtisticThreeTest::SetUp();
        manager = OpenCLManager::getInstance();
        if (!manager->loadLibrary())
            GTEST_SKIP() << "no OpenCL runtime";
        // setMaxMemAllocSize has to run before the limit is read. A nonzero return, or a limit
        // that is not positive (NaN included, through the negated comparison), skips the test
        // instead of failing it.
        if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0
            || !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    }
    void TearDown() override
    {
        OpenCLManager::deleteInstance();
        ArtisticThreeTest::TearDown();
    }
    Image onCpu(const Image& src, const MP_Params& p, int w, int h)
    {
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const Image out = run(kWarp, src, p, w, h);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }
    Image onDevice(const Image& src, const MP_Params& p, int w, int h)
    {
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(kWarp);
        // The real driver is saved here and put back at the end. The checks in between are EXPECT
        // rather than ASSERT, so a failing one does not return before the restore.
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        // The destination starts as 0x5a5a in every sample, so a kernel that writes nothing cannot
        // match the CPU result either.
        Image in = src, out(src.size(), 0x5a5a);
        // executeKernel gets its own copy of the record, so whatever it changes there never
        // reaches the p that onCpu uses next.
        MP_Params rec = p;
        EXPECT_EQ(manager->executeKernel(kWarp, w, h, in.data(), out.data(), 6, 6, &rec, -1, 0.0f, 1.0f, true, true),
                  0);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        e->driver = saved;
        return out;
    }
    OpenCLManager* manager = nullptr;
};

TEST_F(WarpDeviceTest, SmoothAndNoisePicturesMatchTheCpuDriver)
{
    const int w = 96, h = 64;
    // Channels stay in range: red peaks at 95 × 600 = 57000 and green at 63 × 900 = 56700. Blue
    // spans 30000 − 6300 = 23700 to 30000 + 9500 = 39500.
    const Image smooth = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        q[0] = static_cast<std::uint16_t>(x * 600);
        q[1] = static_cast<std::uint16_t>(y * 900);
        q[2] = static_cast<std::uint16_t>(30000 + (x - y) * 100);
    });
    const Image noise = textured(w, h, 31);
    struct Case {
        const char* what;
        float length, glow, cx, cy;
        float blend, opacity;
        bool area;
    };
    const Case cases[] = {{"default", 0.5f, 0.8f, 0.5f, 0.5f, 0.0f, 100.0f, false},
                          {"long, corner", 1.0f, 0.3f, 1.0f, 0.0f, 0.0f, 100.0f, false},
                          {"blended", 0.7f, 1.0f, 0.3f, 0.6f, 3.0f, 60.0f, false},
                          {"selection", 0.2f, 0.5f, 0.5f, 0.5f, 0.0f, 100.0f, true}};
    for (const Image* src : {&smooth, &noise})
        for (const Case& c : cases) {
            MP_Params p = artRecord(kWarp);
            p.p[0][0] = c.length;
            p.p[1][0] = c.glow;
            p.p[2][0] = c.cx;
            p.p[2][1] = c.cy;
            const float ys[6] = {0.0f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f};
            for (int i = 0; i < 6; ++i)
                p.p[3][2 * i + 1] = ys[i];
            p.p[4][0] = c.blend;
            p.p[4][1] = c.opacity;
            if (c.area)
                painttest::putArea(p, 5);
            // The device run comes first and restores the real driver before onCpu runs, so the
            // CPU reference goes through the actual driver and not the marker.
            const Image device = onDevice(*src, p, w, h);
            const Image cpu = onCpu(*src, p, w, h);
            int worst = 0;
            std::size_t at = 0;
            // The subtraction is done in int after promotion, so std::abs never sees a wrapped
            // unsigned value. The first sample with the largest gap is the one reported.
            for (std::size_t i = 0; i < cpu.size(); ++i)
                if (std::abs(device[i] - cpu[i]) > worst) {
                    worst = std::abs(device[i] - cpu[i]);
                    at = i;
                }
            EXPECT_LE(worst, 1) << c.what << " at sample " << at << ": " << device[at] << " vs " << cpu[at];
        }
}

} // namespace
