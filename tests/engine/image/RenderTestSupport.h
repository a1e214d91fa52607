/*
 * A gtest fixture that saves the worker count, background colour and gamma before each test and
 * puts them back afterwards, and that pins the background, the calculating flag and the
 * show-limits flag to known values in the meantime. The picture helpers build interleaved 16-bit
 * RGB buffers of w x h x 3 samples in row order. coordinateRGB16 is paired with columnOf and
 * rowOf, so a test can read back which source pixel reached a given view pixel.
 */
#pragma once
// Small fixtures shared by the renderer tests: worker-count and settings restore, pictures.

#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace RenderTest {

// Worker counts that the pooled renders are compared against after a one-worker reference render;
// the list mixes odd counts with a large one.
constexpr int kWorkerCounts[] = {1, 3, 7, 64};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These three values are saved before anything is changed, so that TearDown can put them
        // back even when a test alters them with setWorkers or MP_UI_SetGamma.
        workers_ = MP_UI_GetThreadCount();
        background_ = MP_UI_GetBackgroundColor();
        gamma_ = MP_UI_GetGamma();
        // The tests' kBg, 0xFF123456, is this colour with an opaque alpha byte.
        MP_UI_SetBackgroundColor(0x123456);
        MP_UI_SetCalculating(0);
        MP_UI_SetShowLimits(0);
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetBackgroundColor(background_);
        MP_UI_SetGamma(gamma_);
        MP_UI_SetCalculating(0);
        MP_UI_SetShowLimits(0);
    }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

private:
    int workers_ = 1;
    int background_ = 0;
    float gamma_ = 2.2f;
};

inline std::vector<std::uint16_t> uniformRGB16(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

// Each sample is the low 16 bits of one mt19937 draw, so a given seed always gives the same
// picture for the single-worker and pooled runs.
inline std::vector<std::uint16_t> randomRGB16(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
    for (auto& x : v)
        x = static_cast<std::uint16_t>(rng() & 0xFFFF);
    return v;
}

// A picture whose high bytes name the pixel: R = column & 0xFF, G = row & 0xFF, B = the high
// nibbles of column and row. Decode with columnOf / rowOf.
inline std::vector<std::uint16_t> coordinateRGB16(int w, int h)
{
    std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &v[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = static_cast<std::uint16_t>((x & 0xFF) << 8);
            p[1] = static_cast<std::uint16_t>((y & 0xFF) << 8);
            p[2] = static_cast<std::uint16_t>((((x >> 8) & 0xF) | (((y >> 8) & 0xF) << 4)) << 8);
        }
    return v;
}
// The column's low byte comes back from the red byte and its bits 8 to 11 from the low nibble of
// blue; for example, column 300 stores red 44 and nibble 1, and 44 | (1 << 8) = 300.
inline int columnOf(std::uint32_t pixel) { return static_cast<int>(((pixel >> 16) & 0xFF) | ((pixel & 0x0F) << 8)); }
// The row's low byte comes from green, and its high nibble, taken from blue bits 4 to 7, is
// shifted left by 4 to land on bits 8 to 11.
inline int rowOf(std::uint32_t pixel) { return static_cast<int>(((pixel >> 8) & 0xFF) | ((pixel & 0xF0) << 4)); }

// Multiplying by 0x010101 copies g into all three colour bytes, for example grey(47) = 0xFF2F2F2F;
// g is expected to be in 0..255.
inline std::uint32_t grey(int g) { return 0xFF000000u | static_cast<std::uint32_t>(g) * 0x010101u; }

} // namespace RenderTest
