// The foil relief's device kernel against its CPU driver on the OpenCL CPU device (skipped where
// no OpenCL runtime with a CPU device is installed).

#include "tests/engine/operators/artistic/ArtisticTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <random>

using namespace arttest;

namespace {

// Stands in for the CPU driver while the device runs, so that a silent fallback shows.
int markerDriver(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params*)
{
    // Returns 0 like a real driver, so a fallback to the CPU path reports success and is caught
    // only by the 0x1234 samples it leaves behind.
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width) * height; ++i)
        dst[i] = 0x1234;
    return 0;
}

constexpr const char* kPlastics = "MP_calcPixelPlastics";

class PlasticsDeviceTest : public ArtisticTest {
protected:
    void SetUp() override
    {
        ArtisticTest::SetUp();
        manager = OpenCLManager::getInstance();
        // Without the runtime library nothing about devices can be queried, so the test is skipped
        // instead of failed.
        if (!manager->loadLibrary())
            GTEST_SKIP() << "no OpenCL runtime";
        // A nonzero return or a limit that is not positive, NaN included, both mean no usable CPU
        // device.
        if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0
            || !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    }
    void TearDown() override
    {
        // The singleton is torn down before the base TearDown resets settings, so every test
        // starts from a new manager.
        OpenCLManager::deleteInstance();
        ArtisticTest::TearDown();
    }
    Image onCpu(const Image& src, const MP_Params& p, int w, int h)
    {
        // With the force set to CPU, run() goes through the real driver, which onDevice has
        // already put back.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const Image out = run(kPlastics, src, p, w, h);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }
    Image onDevice(const Image& src, const MP_Params& p, int w, int h)
    {
        // The marker replaces the driver only for the device call and is put back after the
        // checks.
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(kPlastics);
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        Image in = src, out(src.size(), 0x5a5a);
        // The device call receives a copy, so the caller's record stays the same for onCpu.
        MP_Params rec = p;
        EXPECT_EQ(manager->executeKernel(kPlastics, w, h, in.data(), out.data(), 6, 6, &rec, -1, 0.0f, 1.0f, true,
                                         true),
                  0);
        // A calc mode other than OpenCL CPU after the call would mean the executor switched away
        // from the device.
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        e->driver = saved;
        return out;
    }
    static void expectWithinOne(const Image& a, const Image& b, const std::string& what)
    {
        ASSERT_EQ(a.size(), b.size());
        int worst = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > worst) {
                worst = std::abs(a[i] - b[i]);
                at = i;
            }
        EXPECT_LE(worst, 1) << what << " at sample " << at << ": " << a[at] << " vs " << b[at];
    }
    static Image noise(int w, int h, unsigned seed)
    {
        std::mt19937 rng(seed);
        // Each sample takes the low 16 bits of one generator draw, so neighbours are unrelated
        // across the full range.
        return makeImage(w, h, [&](int, int, std::uint16_t* q) {
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<std::uint16_t>(rng() & 65535u);
        });
    }
    static Image smooth(int w, int h)
    {
        return makeImage(w, h, [w, h](int x, int y, std::uint16_t* q) {
            // Red swings between about 5000 and 55000; green and blue are ramps that reach 30000
            // at the middle column (x 48 of 96) and middle row.
            q[0] = static_cast<std::uint16_t>(30000 + 25000 * std::sin(x * 0.11) * std::cos(y * 0.07));
            q[1] = static_cast<std::uint16_t>(x * 60000 / w);
            q[2] = static_cast<std::uint16_t>(y * 60000 / h);
        });
    }
    OpenCLManager* manager = nullptr;
};

TEST_F(PlasticsDeviceTest, PicturesMatchTheCpuDriver)
{
    const int w = 96, h = 64;
    struct Case {
        const char* what;
        float blend;
        float opacity;
        bool area;
    };
    const Case cases[] = {{"plain", 0.0f, 100.0f, false}, {"blended", 3.0f, 60.0f, false},
                          {"selection", 0.0f, 100.0f, true}};
    // Two pictures, three cases and two panorama settings give twelve comparisons, each labelled
    // with its picture, case and mode.
    for (int picture = 0; picture < 2; ++picture) {
        const Image src = picture == 0 ? smooth(w, h) : noise(w, h, 31);
        for (const Case& c : cases)
            for (bool panorama : {false, true}) {
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                MP_Params p = record(kPlastics);
                p.p[0][0] = 0.1f;
                p.p[3][0] = c.blend;
                p.p[3][1] = c.opacity;
                if (c.area)
                    putArea(p, 4);
                expectWithinOne(onDevice(src, p, w, h), onCpu(src, p, w, h),
                                std::string(picture ? "noise " : "smooth ") + c.what + (panorama ? " panorama" : ""));
            }
    }
}

TEST_F(PlasticsDeviceTest, StripesOfATallPictureMatchTheCpuDriver)
{
    // Taller than one stripe of 500 rows plus the overlap.
    const int w = 48, h = 620;
    const Image src = smooth(w, h);
    for (bool blended : {false, true}) {
        // A record at preview scale 0.5; the blended run adds blend 5 at 80 % opacity and the
        // selection of row 4.
        MP_Params p = record(kPlastics, 0.5f);
        p.p[0][0] = 0.2f;
        if (blended) {
            p.p[3][0] = 5.0f;
            p.p[3][1] = 80.0f;
            putArea(p, 4);
        }
        // The cap forces the device to process the 620 rows in stripes; it is set before each
        // device run.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 450000.0);
        expectWithinOne(onDevice(src, p, w, h), onCpu(src, p, w, h), blended ? "striped blended" : "striped");
    }
}

} // namespace
