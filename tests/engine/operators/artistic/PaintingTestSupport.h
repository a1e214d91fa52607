#pragma once
// Fixtures for the painting and drawing operators: small 16-bit pictures, records as the chain
// fills them, and runs through the executor (CPU) or the dispatcher alone.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace painttest {

using Image = std::vector<std::uint16_t>;

inline Image makeImage(int w, int h, const std::function<void(int, int, std::uint16_t*)>& f)
{
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f(x, y, &img[3 * (static_cast<std::size_t>(y) * w + x)]);
    return img;
}

inline Image flat(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    return makeImage(w, h, [&](int, int, std::uint16_t* p) {
        p[0] = r;
        p[1] = g;
        p[2] = b;
    });
}

// Smooth gradients with noise: edges of every strength.
inline Image textured(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> n(-6000, 6000);
    return makeImage(w, h, [&](int x, int y, std::uint16_t* p) {
        const int base[3] = {x * 50000 / w + 4000, y * 50000 / h + 6000, ((x / 5 + y / 7) % 2) * 30000 + 12000};
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>(std::min(65535, std::max(0, base[c] + n(rng))));
    });
}

inline const std::uint16_t* px(const Image& im, int w, int x, int y)
{
    return &im[3 * (static_cast<std::size_t>(y) * w + x)];
}

// Key, its layer row and geometry row, and the slider rows of its catalogue defaults.
struct PaintKey {
    const char* key;
    int layerRow;
    int geometryRow;
};

inline const std::vector<PaintKey>& paintKeys()
{
    static const std::vector<PaintKey> k = {
        {"MP_calcPixelOilpaint", 1, 2},       {"MP_calcPixelPencilPaint", 3, 4},
        {"MP_calcPixelColorPencilPaint", 3, 4}, {"MP_calcPixelLightPaint", 5, 6},
        {"MP_calcPixelComicPaint", 5, 6},
    };
    return k;
}

// Flat curve at 1 in a spline row.
inline void curveOne(MP_Params& p, int row, float y = 1.0f)
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = xs[i];
        p.p[row][2 * i + 1] = y;
    }
}

inline void putArea(MP_Params& p, int row, float opacity = 1.0f)
{
    float* f = p.p[row];
    f[0] = 1.0f;
    f[1] = 0.3f;
    f[2] = 0.35f;
    f[3] = 0.5f;
    f[4] = 1.0f;
    f[5] = opacity;
    f[6] = 0.5f;
    f[7] = 0.5f;
}

class PaintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_FillScalarTables();
        MP_UI_SetVerbose(0);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_SettingsResetToProgramStart();
        MP_FreeGeometryBuffers();
    }

    // The catalogue defaults of a key: sliders, curve at 1, line colour, normal blend at 100 %.
    static MP_Params record(const char* key, float psf = 1.0f)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, psf);
        const std::string k = key;
        if (k == "MP_calcPixelOilpaint") {
            p.p[0][0] = 0.25f;
            p.p[1][1] = 100.0f;
        } else if (k == "MP_calcPixelPencilPaint" || k == "MP_calcPixelColorPencilPaint") {
            p.p[0][0] = 0.75f;
            p.p[1][0] = 0.5f;
            curveOne(p, 2);
            p.p[3][1] = 100.0f;
        } else if (k == "MP_calcPixelLightPaint") {
            const float s[5] = {0.75f, 0.25f, 0.5f, 0.223f, 0.0f};
            for (int i = 0; i < 5; ++i)
                p.p[i][0] = s[i];
            p.p[5][1] = 100.0f;
        } else {
            const float s[4] = {0.5f, 0.2f, 0.15f, 0.48f};
            for (int i = 0; i < 4; ++i)
                p.p[i][0] = s[i];
            p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
            p.p[5][1] = 100.0f;
        }
        return p;
    }
    // Through the executor, from a copy of src into a destination filled with 0x5a5a.
    static Image run(const char* key, const Image& src, MP_Params p, int w, int h, int* rc = nullptr)
    {
        Image in = src, out(src.size(), 0x5a5a);
        const int r = OpenCLManager::getInstance()->executeKernel(key, w, h, in.data(), out.data(), 6, 6, &p, -1,
                                                                  0.0f, 1.0f, false, false);
        if (rc)
            *rc = r;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
    // The driver alone with the kernel profile of radius r and the record's loop step divisor.
    static Image direct(const char* key, const Image& src, MP_Params p, int w, int h, int r, int* rc = nullptr,
                        Image* inPlace = nullptr)
    {
        p.unit_kernel_multiplier = 1.0f;
        p.cpu_loopstep_mulitplier = 17.5f;
        MP_calcKernelShape(r, &p);
        Image in = src, out(src.size(), 0x5a5a);
        std::uint16_t* d = inPlace ? in.data() : out.data();
        const int res = MP_ExecuteKernelOnCPU(key, w, h, in.data(), d, 6, 6, &p, -1, 0.0f, 1.0f);
        if (rc)
            *rc = res;
        if (inPlace) {
            *inPlace = in;
            return in;
        }
        return out;
    }
};

} // namespace painttest
