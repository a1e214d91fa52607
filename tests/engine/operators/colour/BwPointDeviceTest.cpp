// The device kernel of the plain black/white stretch against the CPU driver, on the OpenCL CPU
// device (skipped where no OpenCL runtime with a CPU device is installed).
#include "tests/engine/operators/colour/ColourDeviceTestSupport.h"

#include <cstdlib>

using namespace colourtest;

namespace {

class BwPointDeviceTest : public ColourDeviceTest {};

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
        const Image dev = onDevice("MP_calcPixelbwpoint", src, p);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(static_cast<int>(dev[i]) - static_cast<int>(cpuOut[i])), 1)
                << "black " << c.black << " white " << c.white << " sample " << i;
        if (!(c.white > c.black)) {
            EXPECT_EQ(dev, src) << "white not above black leaves the picture as it is";
        }
    }
}

} // namespace
