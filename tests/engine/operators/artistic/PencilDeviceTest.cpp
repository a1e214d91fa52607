// The pencil drawing's device kernel against its CPU driver on the OpenCL CPU device (skipped
// where no OpenCL runtime with a CPU device is installed).

#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cstdlib>

using namespace painttest;

namespace {

// Stands in for the CPU driver while the device runs, so that a silent fallback shows.
int markerDriver(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params*)
{
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width) * height; ++i)
        dst[i] = 0x1234;
    return 0;
}

constexpr const char* kPencil = "MP_calcPixelPencilPaint";

class PencilDeviceTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        manager = OpenCLManager::getInstance();
        // The runtime library must load before the device limit can be queried; without it the
        // whole fixture is skipped rather than failed.
        if (!manager->loadLibrary())
            GTEST_SKIP() << "no OpenCL runtime";
        // A nonzero return or a limit that is not positive both count as no usable CPU device; the
        // negated comparison also skips when the stored limit is NaN.
        if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0
            || !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        // Runs only once a CPU device has been found, so a failing init here is a real failure,
        // not a skip.
        ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    }
    void TearDown() override
    {
        // The manager is a singleton; deleting it here gives the next test's SetUp a fresh
        // instance, before the base fixture resets the settings.
        OpenCLManager::deleteInstance();
        PaintingTest::TearDown();
    }
    Image onCpu(const Image& src, const MP_Params& p, int w, int h)
    {
        // Forcing CPU mode sends run() down the driver path; resetting to NONE afterwards keeps
        // the force from reaching the next call.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const Image out = run(kPencil, src, p, w, h);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }
    Image onDevice(const Image& src, const MP_Params& p, int w, int h)
    {
        // The real driver is swapped for the marker only around the device call and restored after
        // the checks; EXPECT failures do not return early, so the restore always runs.
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(kPencil);
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        // A single operator: its picture goes up and its result comes back.
        Image in = src, out(src.size(), 0x5a5a);
        // executeKernel takes a non-const record, so it gets a copy and p stays identical for the
        // matching CPU run.
        MP_Params rec = p;
        EXPECT_EQ(manager->executeKernel(kPencil, w, h, in.data(), out.data(), 6, 6, &rec, -1, 0.0f, 1.0f, true, true),
                  0);
        // The mode still reading OpenCL CPU after the call shows the executor did not drop to
        // another mode.
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        e->driver = saved;
        return out;
    }
    static void expectWithinOne(const Image& a, const Image& b, const char* what)
    {
        ASSERT_EQ(a.size(), b.size());
        int worst = 0;
        std::size_t at = 0;
        // The samples are promoted to int before subtracting, so 100 against 102 gives 2 rather
        // than a wrapped unsigned value; on ties the first index is kept.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > worst) {
                worst = std::abs(a[i] - b[i]);
                at = i;
            }
        EXPECT_LE(worst, 1) << what << " at sample " << at << ": " << a[at] << " vs " << b[at];
    }
    OpenCLManager* manager = nullptr;
};

TEST_F(PencilDeviceTest, FlatAndTexturedPicturesMatchTheCpuDriver)
{
    // A flat input at the catalogue defaults must come back all white, which neither the marker
    // pattern nor the 0x5a5a fill could pass.
    EXPECT_EQ(onDevice(flat(32, 24, 20000, 30000, 40000), record(kPencil), 32, 24), flat(32, 24, 65535, 65535, 65535));
    const int w = 256, h = 256;
    const Image src = textured(w, h, 21);
    struct Case {
        const char* what;
        float blend;
        float opacity;
        bool area;
        bool panorama;
    };
    const Case cases[] = {{"direct", 0.0f, 100.0f, false, false},
                          {"panorama", 0.0f, 100.0f, false, true},
                          {"blended", 3.0f, 60.0f, false, false},
                          {"selection", 0.0f, 100.0f, true, false}};
    for (const Case& c : cases) {
        // Panorama mode is global state, set for each case; TearDown resets it to 0.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        MP_Params p = record(kPencil);
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.8f;
        // A curve that is not flat, so that a device that ignored row 2 would differ from the
        // driver.
        const float ys[6] = {0.0f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f};
        for (int i = 0; i < 6; ++i)
            p.p[2][2 * i + 1] = ys[i];
        p.p[3][0] = c.blend;
        p.p[3][1] = c.opacity;
        if (c.area)
            putArea(p, 4);
        expectWithinOne(onDevice(src, p, w, h), onCpu(src, p, w, h), c.what);
    }
}

TEST_F(PencilDeviceTest, StripesOfATallPictureMatchTheCpuDriver)
{
    // Stripes of 500 rows; at this preview scale the executor's radius (1) is below the kernel's
    // reach (2), so the overlap has to come from the reach.
    const int w = 64, h = 600;
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        const int v = ((y / 3 + x / 4) % 2) ? 52000 : 9000;
        q[0] = static_cast<std::uint16_t>(v);
        q[1] = static_cast<std::uint16_t>(v / 2 + y * 40);
        q[2] = static_cast<std::uint16_t>(65535 - v);
    });
    for (float psf : {0.05f, 1.0f}) {
        const MP_Params p = record(kPencil, psf);
        // The small allocation cap makes the device split the tall picture into stripes; it is set
        // again before every device run.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 450000.0);
        const Image device = onDevice(src, p, w, h);
        expectWithinOne(device, onCpu(src, p, w, h), psf < 0.5f ? "scale 0.05" : "scale 1");
    }
}

} // namespace
