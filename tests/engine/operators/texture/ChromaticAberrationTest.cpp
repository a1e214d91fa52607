// Chromatic aberration correction: the CPU driver through the executor and the dispatcher, and
// its device kernel against it on the OpenCL CPU device (skipped without an OpenCL runtime).

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/OpenCLProgramSource.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <algorithm>
#include <cstdlib>

using namespace painttest;

namespace {

// Tests the chromatic aberration operator under the key kCA in two ways. On the CPU it runs
// through the dispatcher with run and through the cpu helper, covering cases with nothing to
// correct, fringe removal, panorama wrap, worker counts, in-place runs, blending, abort and tiny
// sizes. On the OpenCL CPU device its output must stay within one code value of the forced CPU
// path. While the kernel runs, the device fixture swaps the dispatch entry's driver for
// markerDriver, so a silent fallback to the CPU shows as 0x1234 samples. Panorama mode, calc force
// mode, worker count and abort are global settings, so each test switches back what it sets.
constexpr const char* kCA = "MP_calcPixelChromaticAberration";

// Builds a record on top of the settings. Row 0 feeds the radius that cpu derives, row 1 is the
// correction strength, and row 2 holds the layer mode and opacity that the device cases vary.
MP_Params caRecord(float sharpness, float psf = 1.0f)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, psf);
    p.p[0][0] = 0.4f;
    p.p[1][0] = sharpness;
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    return p;
}

// A grey step edge at column w / 2 with a magenta fringe of two columns on its dark side.
Image fringed(int w, int h)
{
    // For w = 40 the edge is column 20. Columns 0 to 17 are 12000 grey, columns 18 and 19 carry
    // the fringe with a chroma of 40000 - 8000 = 32000, and columns from 20 on are 52000 grey.
    return makeImage(w, h, [&](int x, int, std::uint16_t* q) {
        const int edge = w / 2;
        std::uint16_t v = x < edge ? 12000 : 52000;
        q[0] = q[1] = q[2] = v;
        if (x == edge - 1 || x == edge - 2) {
            q[0] = 40000;
            q[1] = 8000;
            q[2] = 40000;
        }
    });
}

int chroma(const std::uint16_t* p)
{
    // Spread between the largest and smallest channel: 0 for any grey, and 32000 for a fringe
    // pixel of fringed.
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
}

class ChromaticAberrationTest : public PaintingTest {
protected:
    static Image cpu(const Image& src, const MP_Params& p, int w, int h, int* rc = nullptr, Image* inPlace = nullptr)
    {
        // Radius passed on to direct. With previewscalingfactor 1, 0.4 * 30 = 12; at 0.01 the
        // product 0.12 truncates to 0 and max lifts it to 1.
        const int r = std::max(1, static_cast<int>(p.p[0][0] * 30.0f * p.previewscalingfactor));
        return direct(kCA, src, p, w, h, r, rc, inPlace);
    }
};

TEST_F(ChromaticAberrationTest, KeepsTheSourceWhereThereIsNothingToCorrect)
{
    const int w = 40, h = 30;
    const Image tex = textured(w, h, 2);
    struct Case {
        const char* what;
        Image src;
        float sharpness;
    } cases[] = {{"Schärfe 0", tex, 0.0f},
                 {"one colour", flat(w, h, 30000, 12000, 50000), 1.0f},
                 {"Schärfe 0 on the fringe", fringed(w, h), 0.0f}};
    // Each case runs through the dispatcher and must come back equal to its source. Zero strength
    // leaves even the fringe alone, and a single colour has no edge to correct.
    for (const Case& c : cases)
        EXPECT_EQ(run(kCA, c.src, caRecord(c.sharpness), w, h), c.src) << c.what;
}

TEST_F(ChromaticAberrationTest, RemovesMostOfAFringe)
{
    const int w = 40, h = 12;
    const Image src = fringed(w, h);
    // rc starts at 5 so that the check below proves the driver wrote 0.
    int rc = 5;
    const Image out = cpu(src, caRecord(1.0f), w, h, &rc);
    EXPECT_EQ(rc, 0);
    // Both fringe columns must lose at least half their chroma on row 6.
    for (int x : {w / 2 - 2, w / 2 - 1})
        EXPECT_LE(chroma(px(out, w, x, 6)), chroma(px(src, w, x, 6)) / 2) << "column " << x;
    // Far from the fringe the grey stays grey.
    EXPECT_EQ(px(out, w, 3, 6)[0], px(src, w, 3, 6)[0]);
    // At the smallest preview scale the radius stays 1 and still reaches across the fringe.
    const Image small = cpu(src, caRecord(1.0f, 0.01f), w, h, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_LT(chroma(px(small, w, w / 2 - 2, 6)), chroma(px(src, w, w / 2 - 2, 6)));
}

TEST_F(ChromaticAberrationTest, PanoramaModeWrapsTheColumns)
{
    const int w = 30, h = 8;
    const Image src = makeImage(w, h, [&](int x, int, std::uint16_t* q) {
        q[0] = q[1] = q[2] = 30000;
        if (x >= w - 2) {
            q[0] = 45000;
            q[1] = 20000;
        }
    });
    // A weak strength, so that the coloured columns keep some colour.
    const Image plain = cpu(src, caRecord(0.1f), w, h);
    // Without panorama, column 0 keeps its value, since every column within its radius is grey.
    EXPECT_EQ(px(plain, w, 0, 4)[0], 30000);
    // Panorama mode is global, so it is switched off right after the run and later runs see the
    // plain layout.
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = cpu(src, caRecord(0.1f), w, h);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(wrapped, plain);
    // Column 0 is grey: desaturating toward its own grey leaves it grey, but column w - 1 sees
    // the grey of column 0 across the seam and loses colour.
    EXPECT_LT(chroma(px(wrapped, w, w - 1, 4)), chroma(px(plain, w, w - 1, 4)));
}

TEST_F(ChromaticAberrationTest, WorkersInPlaceBlendAbortAndTinyPictures)
{
    const int w = 37, h = 150;
    const Image src = textured(w, h, 6);
    const MP_Params p = caRecord(0.8f);
    // The same output from 1 and 7 workers shows that splitting the rows does not change the
    // result; the screen size arguments stay fixed.
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image one = cpu(src, p, w, h);
    MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
    const Image seven = cpu(src, p, w, h);
    EXPECT_EQ(one, seven);
    EXPECT_NE(seven, src);
    Image inPlace;
    // inPlace makes the helper run with source and destination on one buffer, and the result must
    // match the separate-buffer one.
    cpu(src, p, w, h, nullptr, &inPlace);
    EXPECT_EQ(inPlace, seven);
    MP_Params b = p;
    // An opacity just below 100 blends, yet it must stay within one code value of the
    // full-strength result.
    b.p[2][1] = 99.9999f;
    const Image blended = cpu(src, b, w, h);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(blended[i], seven[i], 1) << i;
    // With abort raised the driver still returns 0, but the destination must stay at its 0x5a5a
    // fill.
    MP_UI_SetAbort(1);
    int rc = 5;
    const Image aborted = cpu(src, p, w, h, &rc);
    MP_UI_SetAbort(0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(aborted, Image(src.size(), 0x5a5a));

    // Degenerate sizes, one pixel wide or high plus one 5000 wide, run in both panorama modes;
    // only the return code is checked.
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {5000, 2}, {1, 40}, {40, 1}};
    for (const auto& s : sizes)
        for (int pano = 0; pano < 2; ++pano) {
            MP_UI_SetPanoramaMode(pano);
            rc = 5;
            cpu(textured(s[0], s[1], 7), caRecord(1.0f), s[0], s[1], &rc);
            EXPECT_EQ(rc, 0) << s[0] << "x" << s[1];
        }
    MP_UI_SetPanoramaMode(0);
}

// ---------------------------------------------------------------------------------------------

// Stands in for the CPU driver while the device runs, so that a silent fallback shows.
int markerDriver(int width, int height, unsigned short*, unsigned short* dst, int, int, MP_Params*)
{
    // Fills the whole destination, three samples per pixel, with 0x1234, so a run of the CPU path
    // instead of the kernel shows in onDevice's output.
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(width) * height; ++i)
        dst[i] = 0x1234;
    return 0;
}

class ChromaticAberrationDeviceTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        manager = OpenCLManager::getInstance();
        // Skips rather than fails when no OpenCL library loads or no platform reports a CPU device
        // with a positive allocation limit.
        if (!manager->loadLibrary())
            GTEST_SKIP() << "no OpenCL runtime";
        if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0
            || !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0))
            GTEST_SKIP() << "no OpenCL platform with a CPU device";
        ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    }
    void TearDown() override
    {
        // Drops the singleton so each test starts from a fresh manager; the build-failure test
        // relies on this to initialise with its own kernels.
        OpenCLManager::deleteInstance();
        PaintingTest::TearDown();
    }
    Image onCpu(const Image& src, const MP_Params& p, int w, int h)
    {
        // Forcing CPU mode gives the reference that the device result is measured against; the
        // mode is cleared afterward because it is global.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        const Image out = run(kCA, src, p, w, h);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }
    Image onDevice(const Image& src, const MP_Params& p, int w, int h)
    {
        // The real driver is put back before returning, so later tests and the CPU reference use
        // it.
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(kCA);
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        Image in = src, out(src.size(), 0x5a5a);
        MP_Params rec = p;
        EXPECT_EQ(manager->executeKernel(kCA, w, h, in.data(), out.data(), 6, 6, &rec, -1, 0.0f, 1.0f, true, true), 0);
        // The calc mode must still be the OpenCL CPU one after the run, which shows the device did
        // not give up on the kernel.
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
    OpenCLManager* manager = nullptr;
};

TEST_F(ChromaticAberrationDeviceTest, MatchesTheCpuDriver)
{
    const Image one = flat(32, 24, 20000, 30000, 40000);
    // A single colour has nothing to correct and must come back exactly from the device.
    EXPECT_EQ(onDevice(one, caRecord(1.0f), 32, 24), one);
    const int w = 96, h = 64;
    struct Case {
        const char* what;
        float blend;
        float opacity;
        bool area;
        bool panorama;
    } cases[] = {{"plain", 0.0f, 100.0f, false, false},
                 {"panorama", 0.0f, 100.0f, false, true},
                 {"blended", 3.0f, 60.0f, false, false},
                 {"selection", 0.0f, 100.0f, true, true}};
    for (const Image& src : {textured(w, h, 21), fringed(w, h)})
        for (const Case& c : cases) {
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            MP_Params p = caRecord(0.7f);
            // Every device case uses a smaller radius factor than caRecord's 0.4.
            p.p[0][0] = 0.15f;
            p.p[2][0] = c.blend;
            p.p[2][1] = c.opacity;
            if (c.area)
                putArea(p, 3);
            expectWithinOne(onDevice(src, p, w, h), onCpu(src, p, w, h), c.what);
        }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(ChromaticAberrationDeviceTest, StripesOfATallPictureMatchTheCpuDriver)
{
    const int w = 48, h = 620;
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        const int v = ((y / 3 + x / 4) % 2) ? 52000 : 9000;
        q[0] = static_cast<std::uint16_t>(v);
        q[1] = static_cast<std::uint16_t>(v / 2 + y * 40);
        q[2] = static_cast<std::uint16_t>(65535 - v);
    });
    for (bool blended : {false, true}) {
        MP_Params p = caRecord(0.6f);
        p.p[0][0] = 0.2f;
        if (blended)
            p.p[2][1] = 70.0f;
        // A low allocation limit for the OpenCL CPU device makes the tall picture run in stripes,
        // and the seams must still match the CPU driver.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 450000.0);
        expectWithinOne(onDevice(src, p, w, h), onCpu(src, p, w, h), blended ? "striped, blended" : "striped");
    }
}


TEST_F(ChromaticAberrationDeviceTest, AKernelThatFailsToBuildLeavesTheRunToTheCpuDriver)
{
    // A fresh manager built from test kernel source that cannot compile must fail init. The test
    // source is then cleared, so the next manager uses the normal kernels.
    OpenCLManager::deleteInstance();
    OpenCL_SetTestKernels("MP_KERNEL(MP_calcPixelChromaticAberration) { this does not build }\n");
    manager = OpenCLManager::getInstance();
    ASSERT_TRUE(manager->loadLibrary());
    manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    EXPECT_NE(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    OpenCL_SetTestKernels(QByteArray());
    const int w = 40, h = 12;
    const Image src = fringed(w, h);
    // With no working device the dispatcher must still correct the fringe, giving exactly the
    // forced CPU result.
    const Image out = run(kCA, src, caRecord(1.0f), w, h);
    EXPECT_EQ(out, onCpu(src, caRecord(1.0f), w, h));
    EXPECT_NE(out, src);
}

} // namespace
