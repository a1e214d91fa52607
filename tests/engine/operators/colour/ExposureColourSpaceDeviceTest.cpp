// The device kernels of the re-exposure, the synthetic exposure and the colour space conversion
// against their CPU drivers, on the OpenCL CPU device (skipped where no OpenCL runtime with a
// CPU device is installed).
#include "tests/engine/operators/colour/ColourDeviceTestSupport.h"

#include <cstdlib>
#include <string>

using namespace colourtest;

namespace {

class ExposureColourSpaceDeviceTest : public ColourDeviceTest {
protected:
    // Runs the CPU driver directly and the device kernel, and lets each sample differ by at most
    // 1.
    void expectAgreement(const char* key, const Image& src, MP_Params p, const std::string& what)
    {
        Image cpu = src, cpuOut(src.size());
        // The driver must report success, 0, before the outputs are compared.
        ASSERT_EQ(MP_ExecuteKernelOnCPU(key, W, H, cpu.data(), cpuOut.data(), 6, 6, &p, -1, 0, 0), 0);
        const Image dev = onDevice(key, src, p);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(static_cast<int>(dev[i]) - static_cast<int>(cpuOut[i])), 1)
                << key << " " << what << " sample " << i << " source " << src[i];
    }
};

// Row 0 is black, row 1 white and row 2 a grey ramp 0, 3, ... 189; the other rows keep the noise.
Image mixedImage()
{
    // Noise with black, white and near-black pixels, where the tables and the clamps act.
    Image img = noiseImage(W, H, 77);
    for (int x = 0; x < W; ++x) {
        std::uint16_t* row0 = &img[3 * x];
        std::uint16_t* row1 = &img[3 * (W + x)];
        std::uint16_t* row2 = &img[3 * (2 * W + x)];
        row0[0] = row0[1] = row0[2] = 0;
        row1[0] = row1[1] = row1[2] = 65535;
        row2[0] = row2[1] = row2[2] = static_cast<std::uint16_t>(x * 3);
    }
    return img;
}

TEST_F(ExposureColourSpaceDeviceTest, ReExposureMatchesTheCPUDriver)
{
    const Image src = mixedImage();
    // Pairs of settings for p[0] and p[1], from the neutral 0.5/0.5 to the extremes.
    for (const auto& [from, to] : {std::pair{0.5f, 0.5f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.2f, 0.9f}}) {
        MP_Params p = record();
        p.p[0][0] = from;
        p.p[1][0] = to;
        expectAgreement("MP_calcPixelReExposePicture", src, p, std::to_string(from) + "->" + std::to_string(to));
    }
}

TEST_F(ExposureColourSpaceDeviceTest, SyntheticExposureMatchesTheCPUDriver)
{
    const Image src = mixedImage();
    // Settings around 0.5 and at both ends.
    for (float s : {0.5f, 0.0f, 0.2f, 0.45f, 0.55f, 0.8f, 1.0f}) {
        MP_Params p = record();
        p.p[0][0] = s;
        expectAgreement("MP_calcPixelSyntheticExposePicture", src, p, std::to_string(s));
    }
}

TEST_F(ExposureColourSpaceDeviceTest, ColourSpaceConversionMatchesTheCPUDriver)
{
    const Image src = mixedImage();
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Off-diagonal entries of 0.0009 make a matrix that is close to the identity but not equal to
    // it.
    const float tiny[9] = {1, 0.0009f, 0, 0, 1, 0.0009f, 0.0009f, 0, 1};
    const float adobe[9] = {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f,
                            0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
    const float toSRGB[9] = {3.133856f, -1.616867f, -0.4906146f, -0.9787684f, 1.916142f,
                             0.033454f,  0.0719453f, -0.2289914f, 1.405243f};
    // Negative entries push results below zero, where the clamps act.
    const float negative[9] = {1, -0.5f, 0, 0, 1, 0, 0, 0, -1};
    const float zero[9] = {};
    struct Case {
        const char* name;
        const float* a;
        const float* b;
    };
    for (const Case& c : {Case{"identity", identity, identity}, Case{"tiny", tiny, identity},
                          Case{"adobe", adobe, toSRGB}, Case{"negative", identity, negative},
                          Case{"zero", zero, zero}}) {
        MP_Params p = record();
        for (int k = 0; k < 9; ++k) {
            // Rows 3 and 4 each take the nine entries of one matrix.
            p.p[3][k] = c.a[k];
            p.p[4][k] = c.b[k];
        }
        expectAgreement("MP_calcPixelColorSpaceConversion", src, p, c.name);
    }
}

} // namespace
