// Box blur and area reduction results pinned by a hash on a picture wide and tall enough for
// several column ranges and row bands: faster inner loops must keep every sample, on the
// baseline path and on the wide vector path, on one worker and on several.

#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_Resample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kW = 283;  // odd, so column ranges and vector steps do not end evenly
// Odd as well, so row bands do not end evenly either.
constexpr int kH = 171;

using Image = std::vector<std::uint16_t>;

// A diagonal ramp with noise and a few full-scale pixels: sums near their largest values.
Image picture(int samplesPerPixel)
{
    Image img(static_cast<std::size_t>(kW) * kH * samplesPerPixel);
    // A fixed seed, so the picture, and with it every hash, is the same on each run.
    std::uint32_t s = 12345u;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < samplesPerPixel; ++c) {
                // A linear congruential step. Its top 11 bits, shifted down below, give noise from
                // -1024 to 1023.
                s = s * 1664525u + 1013904223u;
                int v = (x * 200 + y * 150 + c * 9000) + static_cast<int>(s >> 21) - 1024;
                // Scattered pixels where 7x + 3y is a multiple of 61 are set to full scale.
                if ((x * 7 + y * 3) % 61 == 0)
                    v = 65535;
                // Clamped to 0..65535 before being stored as 16-bit.
                img[(static_cast<std::size_t>(y) * kW + x) * samplesPerPixel + c] =
                    static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
    return img;
}

// A named result generator and the hash its output must reproduce.
struct HashCase {
    const char* name;
    std::function<Image()> run;
    std::uint64_t hash;
};

// Takes a kernel size split over passes, so size 150 in 3 passes is radius 50 each.
Image blurRGB(int size, int passes, bool inPlace)
{
    Image img = picture(3);
    Image scratch(img.size());
    // In place: the image is both source and destination, with a scratch buffer supplied.
    if (inPlace) {
        EXPECT_EQ(MP_MT_BlurRGB16KernelSizeWithBuffer(size, passes, kW, kH, img.data(), img.data(), 6, 6,
                                                      scratch.data()),
                  MP_SUCCESS);
        return img;
    }
    // The destination is prefilled with 1, so any sample left unwritten changes the hash.
    Image out(img.size(), 1);
    EXPECT_EQ(MP_MT_BlurRGB16KernelSizeWithBuffer(size, passes, kW, kH, img.data(), out.data(), 6, 6, scratch.data()),
              MP_SUCCESS);
    return out;
}

// Blurs in one direction only, rows or columns, with the given radius.
Image blurDirection(bool vertical, int radius)
{
    const Image img = picture(3);
    Image out(img.size(), 1);
    const int rc = vertical ? MP_MT_BlurRGB16Vertical(radius, kW, kH, img.data(), out.data())
                            : MP_MT_BlurRGB16Horizontal(radius, kW, kH, img.data(), out.data());
    EXPECT_EQ(rc, MP_SUCCESS);
    return out;
}

Image blurGrey(int size, int passes)
{
    const Image img = picture(1);
    Image out(img.size(), 1);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, kW, kH, img.data(), out.data(), 2, 2), MP_SUCCESS);
    return out;
}

Image area(float dw, float dh, float x0, float y0, float x1, float y1)
{
    const Image img = picture(3);
    // The destination holds dw x dh pixels of three samples. The source rectangle runs from (x0,
    // y0) to (x1, y1).
    Image out(static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh) * 3, 1);
    EXPECT_EQ(MP_MT_ResampleRGB16AreaAverage(dw, dh, dw, kW, kH, x0, y0, x1, y1, img.data(), out.data()),
              MP_SUCCESS);
    return out;
}

class BlurResampleHashTest : public ::testing::Test {
protected:
    // Remembers the worker count so TearDown can restore it, together with the vector limit.
    void SetUp() override { saved_ = MP_UI_GetThreadCount(); }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(saved_, 0, 0);
        MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
    }

private:
    int saved_ = 1;
};

TEST_F(BlurResampleHashTest, ResultsKeepTheirHashes)
{
    // The area factors in the names come from the rectangles, for example 280 / 70 = 4 and 283 /
    // 70 ≈ 4.04.
    const std::vector<HashCase> cases = {
        {"RGB16 radius 50, one pass", [] { return blurRGB(50, 1, false); }, 0x2667f9b4fc550edfull},
        {"RGB16 radius 50, three passes", [] { return blurRGB(150, 3, false); }, 0xd27af3bccc382536ull},
        {"RGB16 radius 7, two passes in place", [] { return blurRGB(14, 2, true); }, 0x3765a69cdfcdb977ull},
        {"RGB16 radius 70, one pass", [] { return blurRGB(70, 1, false); }, 0x1d7502e48f1a6e17ull},
        {"RGB16 rows radius 50", [] { return blurDirection(false, 50); }, 0xc8545e5956efd0ccull},
        {"RGB16 columns radius 50", [] { return blurDirection(true, 50); }, 0x3f4c88cd0121da90ull},
        {"grey radius 50, two passes", [] { return blurGrey(100, 2); }, 0x6b419f64b96b22f5ull},
        {"area by 4", [] { return area(70, 42, 0, 0, 280, 168); }, 0x5ffaf301867067b6ull},
        {"area by 4.04", [] { return area(70, 42, 0, 0, kW, kH); }, 0x8759c9202b6c1cfbull},
        {"area by 2 from an offset", [] { return area(60, 40, 13, 7, 133, 87); }, 0x4edd8e6850c08f32ull},
        {"area by 3.7", [] { return area(76, 46, 0, 0, kW, kH); }, 0xeb1b271f0a808fbaull},
        {"area by 2.5 from a fractional corner", [] { return area(50, 30, 10.25f, 20.5f, 135.25f, 95.5f); }, 0x23658b2878fb251full},
    };
    // Vector limits 0, 1 and 2 with one and with four workers: every path must give the same hash,
    // so the limit and worker count are set again before each case.
    for (int limit : {0, 1, 2})
        for (int workers : {1, 4})
            for (const HashCase& c : cases) {
                MP_CpuSetVectorLimit(limit);
                MP_SettingsSetWorkersAndScreen(workers, 0, 0);
                const std::uint64_t h = SampleHash(c.run());
                // Reports the computed hash in hex beside the case name.
                EXPECT_EQ(h, c.hash) << c.name << " vector limit " << limit << " workers " << workers << std::hex
                                     << " got 0x" << h;
            }
}

} // namespace
