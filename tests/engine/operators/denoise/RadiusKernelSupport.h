#pragma once
// Shared pieces of the variance, gap-fill, flatten and detail-recovery tests: the record as the
// executor completes it, the 14-bit luminance plane, a masking curve, noisy pictures and the
// comparison helpers.

#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Tables.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace radiustest {

using namespace colourtest;

// What the executor writes into the record before the driver runs: the multipliers and the
// kernel shape for max(1, trunc(trunc(p[0][0] x 50 x psf) x multiplier)).
inline void completeKernel50(MP_Params& p)
{
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = 17.5f * 0.65f;
    p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
    const int R = MP_TruncToInt(p.p[0][0] * 50.0f * p.previewscalingfactor, 0, 1 << 20);
    MP_calcKernelShape(std::max(1, MP_TruncToInt(static_cast<float>(R) * p.unit_kernel_multiplier, 0, 1 << 20)), &p);
}

inline std::vector<int> plane14(const Image& src, const MP_Params& p)
{
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    std::vector<int> plane(src.size() / 3);
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = std::min(65535, (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14);
    return plane;
}

inline std::vector<float> curveOf(const MP_Params& p, int row)
{
    std::vector<float> M(65536);
    const float* c = p.p[row];
    MP_CalcSplineTable(0, 65536, M.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    return M;
}

// A rising masking curve (0.2 in the shadows to 1 in the highlights).
inline void risingSpline(MP_Params& p, int row)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * static_cast<float>(k);
        p.p[row][2 * k + 1] = 0.2f + 0.16f * static_cast<float>(k);
    }
}

// Grey-ish noise of `sigma` on a diagonal ramp.
inline Image noisyRamp(int w, int h, float sigma, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float base = 12000.0f + 30000.0f * static_cast<float>(x + y) / static_cast<float>(w + h);
            for (int c = 0; c < 3; ++c)
                img[3 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<std::uint16_t>(std::clamp(base + (c == 1 ? 2000.0f : 0.0f) + n(rng), 0.0f, 65535.0f));
        }
    return img;
}

inline double channelSpread(const Image& img, int x0, int x1, int w, int h)
{
    double s = 0, s2 = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = img[3 * (static_cast<std::size_t>(y) * w + x)];
            s += v;
            s2 += v * v;
            n += 1;
        }
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

class RadiusKernelTest : public ColourTest {
protected:
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetPanoramaMode(0);
        ColourTest::TearDown();
    }
    // Runs the key through the executor with an explicit destination start (the current image of
    // detail recovery).
    static Image runOver(const char* key, const Image& src, const Image& dstStart, MP_Params& p, int w = W,
                         int h = H, int* result = nullptr)
    {
        Image in = src, out = dstStart;
        const int r = execute(key, w, h, in.data(), out.data(), p);
        if (result)
            *result = r;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
};

} // namespace radiustest
