// Local white balance: the bilateral neighbourhood average taken as the local cast.

#include "engine/core/MP_KernelShape.h"
#include "tests/engine/operators/colour/ColourPaths.h"

#include <cmath>

using namespace colourtest;

namespace {

class LocalWhiteBalanceTest : public ColourPathTest {
protected:
    // The record as the executor completes it for radius fraction r: unit multiplier 1 and the
    // kernel row half-widths of the radius.
    static MP_Params lwb(float r, float strength, float unit = 1.0f)
    {
        MP_Params p = record();
        p.p[0][0] = r;
        p.p[1][0] = strength;
        p.p[2][1] = 100.0f;
        p.unit_kernel_multiplier = unit;
        p.cpu_loopstep_mulitplier = 1.0f;
        MP_calcKernelShape(std::max(1, std::min(500, int(r * 500.0f * unit))), &p);
        return p;
    }
    static Image runLwb(const Image& src, MP_Params p, int w = W, int h = H)
    {
        return direct("MP_calcPixelLocalWhitebalance", src, p, w, h);
    }
};

TEST_F(LocalWhiteBalanceTest, NeutralNeighbourhoodsAndZeroStrengthKeepTheSource)
{
    const Image grey = flatImage(W, H, 30000, 30000, 30000);
    EXPECT_LE(largestDifference(runLwb(grey, lwb(0.02f, 1.0f)), grey), 2);
    const Image noise = noiseImage(W, H, 3);
    EXPECT_LE(largestDifference(runLwb(noise, lwb(0.02f, 0.0f)), noise), 1);
    // A cast is pulled back: a flat reddish picture comes out more neutral.
    const Image cast = flatImage(W, H, 40000, 30000, 30000);
    const Image out = runLwb(cast, lwb(0.02f, 1.0f));
    const std::size_t mid = 3 * (std::size_t(H / 2) * W + W / 2);
    EXPECT_LT(int(out[mid]) - int(out[mid + 1]), 5000);
}

// A radius below the loop step becomes 1 (the same walk for radii 1 to 3 on a step of 4, the
// kernel rows kept alike); beyond 500 the radius is kept at 500.
TEST_F(LocalWhiteBalanceTest, RadiusLimits)
{
    const Image noise = noiseImage(W, H, 9);
    auto stepOfFour = [](float r) {
        MP_Params p = lwb(r, 0.8f);
        p.loopstep = 4;
        p.cpu_loopstep_mulitplier = 100.0f;
        MP_calcKernelShape(5, &p);
        return p;
    };
    const Image one = runLwb(noise, stepOfFour(0.002f));
    EXPECT_EQ(one, runLwb(noise, stepOfFour(0.004f)));
    EXPECT_EQ(one, runLwb(noise, stepOfFour(0.006f)));
    EXPECT_NE(one, runLwb(noise, stepOfFour(0.008f))) << "radius 4 is a step of its own";
    const Image big = runLwb(noise, lwb(1.0f, 0.8f, 3.0f));
    EXPECT_NE(big, Image(noise.size(), 0x5a5a));
}

// Border pixels read only the part of the kernel inside the picture, or the wrapped columns in
// panorama mode: a blue strip at the right edge reaches the left edge only when wrapped.
TEST_F(LocalWhiteBalanceTest, BordersAndPanoramaWrap)
{
    Image src = flatImage(W, H, 30000, 30000, 30000);
    for (int y = 0; y < H; ++y)
        for (int x = W - 3; x < W; ++x) {
            std::uint16_t* px = &src[3 * (std::size_t(y) * W + x)];
            px[0] = 30000;
            px[1] = 30000;
            px[2] = 60000;
        }
    const MP_Params p = lwb(0.01f, 1.0f); // radius 5
    MP_UI_SetPanoramaMode(0);
    const Image plain = runLwb(src, p);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = runLwb(src, p);
    MP_UI_SetPanoramaMode(0);
    const std::size_t left = 3 * std::size_t(H / 2) * W;
    EXPECT_NEAR(plain[left + 2], 30000, 2) << "nothing of the strip at the left edge";
    EXPECT_LT(int(wrapped[left + 2]) + 100, int(plain[left + 2])) << "the wrapped strip's blue is divided out";
    const std::size_t middle = left + 3 * (W / 2);
    EXPECT_EQ(plain[middle + 2], wrapped[middle + 2]);
}

// A picture one pixel wide, where a walk on the step grid may meet no sample, stays defined:
// grey rows of any brightness come back as they were.
TEST_F(LocalWhiteBalanceTest, OnePixelWidePicture)
{
    Image strip(3 * H);
    for (int y = 0; y < H; ++y)
        strip[3 * y] = strip[3 * y + 1] = strip[3 * y + 2] = std::uint16_t(1000 + y * 1300);
    for (float r : {0.004f, 0.02f, 0.1f}) {
        MP_Params p = lwb(r, 1.0f);
        p.loopstep = 4;
        p.width = 1;
        const Image out = runLwb(strip, p, 1, H);
        EXPECT_LE(largestDifference(out, strip), 2) << r;
    }
}

} // namespace
