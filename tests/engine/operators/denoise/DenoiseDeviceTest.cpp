// The device kernels of the HD luminance denoise and sharpen, the U2HD sharpen, colour clouds
// and banding against their CPU drivers on the OpenCL CPU device, whole and in 500-row stripes,
// and the executor's fallback to the CPU when the device fails (skipped where no OpenCL runtime
// with a CPU device is installed).

#include "engine/core/MP_KernelShape.h"
#include "tests/engine/operators/colour/ColourDeviceTestSupport.h"

#include <QLibrary>

#include <cstdlib>
#include <cstring>
#include <string>

using namespace colourtest;

namespace {

constexpr const char* kLumHD = "MP_calcPixelDeNoiseLumHD";
constexpr const char* kSharpenHD = "MP_calcPixelHDLumSharpen";
constexpr const char* kSharpenU2HD = "MP_calcPixelU2HDLumSharpen";
constexpr const char* kClouds = "MP_calcPixelColorClouds";
constexpr const char* kBanding = "MP_calcPixelDeNoiseBanding";
const char* const kAllKeys[] = {kLumHD, kSharpenHD, kSharpenU2HD, kClouds, kBanding};

bool isCircular(const char* key) { return std::strcmp(key, kClouds) == 0 || std::strcmp(key, kBanding) == 0; }

// The tall picture of the striped runs: more than 500 rows plus any reach tested here.
constexpr int kTallW = 24;
constexpr int kTallH = 720;

// A rising masking curve, 0.3 in the shadows to 1 in the highlights.
void risingCurve(MP_Params& p)
{
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * static_cast<float>(k);
        p.p[2][2 * k + 1] = 0.3f + 0.14f * static_cast<float>(k);
    }
}

// A smooth diagonal ramp with mild seeded noise, as photographs are (the HD windows find
// similar patches; pure noise finds few).
Image noisyRamp(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, 1500.0f);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float base = 8000.0f + 40000.0f * static_cast<float>(x + (c + 1) * y) / static_cast<float>(w + 3 * h);
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(std::clamp(base + n(rng), 0.0f, 65535.0f));
            }
    return img;
}

// Uniform noise of 8,000 around a mid grey (full-range noise shows so much detail that banding
// keeps every pixel).
Image mildNoise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (auto& v : img)
        v = static_cast<std::uint16_t>(20000 + rng() % 8000);
    return img;
}

// The failing runtime: the real one, except that no kernel object can be created.
cl_kernel CL_API_CALL failCreateKernel(cl_program, const char*, cl_int* err)
{
    if (err)
        *err = CL_INVALID_KERNEL_NAME;
    return nullptr;
}

const OpenCLApi* failingApi()
{
    static QLibrary lib;
    static OpenCLApi api;
    static bool loaded = false;
    if (!loaded) {
        OpenCL_SetRuntimeOverride(nullptr);
        if (!OpenCL_LoadRuntime(lib, &api))
            return nullptr;
        api.clCreateKernel = failCreateKernel;
        loaded = true;
    }
    return &api;
}

class DenoiseDeviceTest : public ColourDeviceTest {
protected:
    void TearDown() override
    {
        OpenCL_SetRuntimeOverride(nullptr);
        ColourDeviceTest::TearDown();
    }

    // The operator's record: moderate strength, medium quality (HD: K 2, L 5), the rising
    // curve, blend and selection when asked.
    static MP_Params makeRecord(const char* key, bool blended, float quality, float radius)
    {
        MP_Params p = record();
        p.previewscalingfactor = 1.0f;
        if (isCircular(key)) {
            p.p[0][0] = radius;
            p.p[1][0] = 0.6f;
        } else {
            p.p[0][0] = 0.6f;
            p.p[1][0] = quality;
        }
        risingCurve(p);
        p.p[3][0] = blended ? 3.0f : 0.0f;
        p.p[3][1] = blended ? 50.0f : 100.0f;
        if (blended)
            putEllipse(p, 4);
        return p;
    }

    // The CPU driver through the executor.
    Image onCpu(const char* key, const Image& src, const MP_Params& rec, int w, int h)
    {
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_Params p = rec;
        Image in = src, out(src.size(), 0x5a5a);
        EXPECT_EQ(manager->executeKernel(key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true), 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }

    // The executor on the device, with the CPU driver replaced by a marker so that a silent
    // fallback shows. striped: a largest allocation that keeps the picture from running whole.
    Image onDeviceRun(const char* key, const Image& src, const MP_Params& rec, int w, int h, bool striped)
    {
        MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(key);
        const MP_KernelDriver saved = e->driver;
        e->driver = markerDriver;
        const double wholeLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        if (striped)
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * w * h);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        MP_Params p = rec;
        Image in = src, out(src.size(), 0x5a5a);
        EXPECT_EQ(manager->executeKernel(key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true), 0);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, wholeLimit);
        e->driver = saved;
        return out;
    }

    static void expectWithinOne(const Image& device, const Image& cpu, int w, const std::string& what)
    {
        ASSERT_EQ(device.size(), cpu.size());
        int worst = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < device.size(); ++i) {
            const int d = std::abs(static_cast<int>(device[i]) - static_cast<int>(cpu[i]));
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        const std::size_t px = at / 3;
        EXPECT_LE(worst, 1) << what << " at x " << px % w << " y " << px / w << " channel " << at % 3 << ": device "
                            << device[at] << ", CPU " << cpu[at];
    }

    void compare(const char* key, const Image& src, const MP_Params& p, int w, int h, bool striped,
                 const std::string& what)
    {
        const Image cpu = onCpu(key, src, p, w, h);
        const Image device = onDeviceRun(key, src, p, w, h, striped);
        expectWithinOne(device, cpu, w, std::string(key) + " " + what);
        EXPECT_NE(cpu, src) << key << " " << what << ": the case changes nothing";
    }
};

TEST_F(DenoiseDeviceTest, EveryKernelMatchesItsCpuDriverWholeAndInStripes)
{
    struct Picture {
        const char* name;
        Image small, tall;
    };
    const Picture pictures[] = {{"noise", mildNoise(W, H, 61), mildNoise(kTallW, kTallH, 62)},
                                {"ramp", noisyRamp(W, H, 63), noisyRamp(kTallW, kTallH, 64)}};
    for (const char* key : kAllKeys)
        for (const Picture& pic : pictures)
            for (bool blended : {false, true})
                for (int panorama : isCircular(key) ? std::vector<int>{0, 1} : std::vector<int>{0})
                    for (bool striped : {false, true}) {
                        MP_UI_SetPanoramaMode(panorama);
                        // Circular radii: 5 on a step of 1 whole, 24 on a step of 3 in stripes.
                        const MP_Params p = makeRecord(key, blended, std::strcmp(key, kSharpenU2HD) == 0 ? 0.195f : 0.5f,
                                                       striped ? 0.1f : 0.02f);
                        compare(key, striped ? pic.tall : pic.small, p, striped ? kTallW : W, striped ? kTallH : H,
                                striped,
                                std::string(pic.name) + (blended ? " blended" : " plain")
                                    + (panorama ? " panorama" : "") + (striped ? " striped" : " whole"));
                    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseDeviceTest, HDKernelsKeepLowStrengthAndSmallQualityAsTheCpuDoes)
{
    // At low strength the range weight of every nonzero quantised distance is still close to
    // 1 and of distance 0 exactly 1; quality 0 gives patch radius 1 and search radius 1.
    const Image src = noisyRamp(W, H, 71);
    struct Case {
        float strength, quality;
    };
    for (const char* key : {kLumHD, kSharpenHD})
        for (const Case& c : {Case{0.05f, 0.5f}, Case{0.6f, 0.0f}, Case{1.0f, 1.0f}}) {
            MP_Params p = makeRecord(key, false, c.quality, 0.0f);
            p.p[0][0] = c.strength;
            const Image cpu = onCpu(key, src, p, W, H);
            expectWithinOne(onDeviceRun(key, src, p, W, H, false), cpu, W,
                            std::string(key) + " strength " + std::to_string(c.strength) + " quality "
                                + std::to_string(c.quality));
        }
}

TEST_F(DenoiseDeviceTest, U2HDSharpenAtFullQualityShowsNoSeamsBetweenStripes)
{
    // Quality 1.0 reaches 52 rows, beyond the executor's radius of 50 (multiplier 0.5) or 25
    // (0.25): the stripes must overlap by the reach.
    const int w = 8;
    const Image src = noisyRamp(w, kTallH, 81);
    for (float multiplier : {0.5f, 0.25f}) {
        MP_UI_SetUnitKernelMultiplier(multiplier);
        const MP_Params p = makeRecord(kSharpenU2HD, false, 1.0f, 0.0f);
        const Image cpu = onCpu(kSharpenU2HD, src, p, w, kTallH);
        expectWithinOne(onDeviceRun(kSharpenU2HD, src, p, w, kTallH, true), cpu, w,
                        "multiplier " + std::to_string(multiplier));
    }
}

TEST_F(DenoiseDeviceTest, AFailingDeviceFallsBackToTheCpuResultExactly)
{
    const OpenCLApi* api = failingApi();
    ASSERT_NE(api, nullptr);
    const Image small = noisyRamp(W, H, 91);
    const Image tall = noisyRamp(kTallW, kTallH, 92);
    std::vector<std::pair<std::string, Image>> expected;
    for (const char* key : kAllKeys)
        for (bool striped : {false, true}) {
            const MP_Params p = makeRecord(key, true, 0.4f, 0.05f);
            expected.emplace_back(std::string(key) + (striped ? " striped" : " whole"),
                                  onCpu(key, striped ? tall : small, p, striped ? kTallW : W, striped ? kTallH : H));
        }

    OpenCLManager::deleteInstance();
    OpenCL_SetRuntimeOverride(api);
    manager = OpenCLManager::getInstance();
    ASSERT_TRUE(manager->loadLibrary());
    ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    std::size_t n = 0;
    for (const char* key : kAllKeys)
        for (bool striped : {false, true}) {
            const int w = striped ? kTallW : W, h = striped ? kTallH : H;
            const double wholeLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
            if (striped)
                MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * w * h);
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            MP_Params p = makeRecord(key, true, 0.4f, 0.05f);
            Image in = striped ? tall : small, out(in.size(), 0x5a5a);
            EXPECT_EQ(manager->executeKernel(key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true), 0);
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << expected[n].first;
            EXPECT_EQ(out, expected[n].second) << expected[n].first;
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, wholeLimit);
            ++n;
        }
}

} // namespace
