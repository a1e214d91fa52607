#pragma once
// Fixtures for the local tone-mapping operators: the ten kernel keys, small pictures, records
// as the chain fills them and runs through the executor.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace tmtest {

constexpr int W = 64;
constexpr int H = 48;
constexpr float Q = 1.0f / 65535.0f;

using Image = std::vector<std::uint16_t>;

inline const std::vector<const char*>& allKeys()
{
    static const std::vector<const char*> keys = {
        "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanlin",
        "MP_calcPixelTMmeanexp",  "MP_calcPixelTMfattal",       "MP_calcPixelTMintense",
        "MP_calcPixelTMgradlum",  "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
        "MP_calcPixelTMlummeangrad"};
    return keys;
}

// Smooth gradients with noise on top, so neighbourhoods differ but stay correlated.
inline Image gradientNoise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-4000, 4000);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &img[3 * (static_cast<std::size_t>(y) * w + x)];
            const int base[3] = {x * 60000 / (w > 1 ? w - 1 : 1) + 2000, y * 50000 / (h > 1 ? h - 1 : 1) + 5000,
                                 (x + y) * 30000 / (w + h) + 8000};
            for (int c = 0; c < 3; ++c) {
                const int v = base[c] + noise(rng);
                p[c] = static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    return img;
}

using colourtest::flatImage;

inline std::uint16_t roundTrip(std::uint16_t v) { return static_cast<std::uint16_t>(static_cast<float>(v) * Q * 65535.0f); }

// The three row workers and the settings that choose them.
enum class Path { Plain, Small3x3, Blended };

inline const char* pathName(Path p)
{
    return p == Path::Plain ? "plain" : (p == Path::Small3x3 ? "3x3" : "blended");
}

// Gradation curve with every y at v.
inline void setGradation(MP_Params& p, float v)
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        p.p[5][2 * k] = xs[k];
        p.p[5][2 * k + 1] = v;
    }
}

class ToneMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setWorkers(4);
        MP_UI_SetVerbose(0);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPreFilterFlags(0);
        MP_UI_SetTMEdgeProtect(0.0f);
        MP_FillScalarTables();
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPreFilterFlags(0);
        MP_FreeGeometryBuffers();
    }

    static void setWorkers(int n)
    {
        MP_SettingsSetWorkersAndScreen(n, 1920, 1080);
        MP_SettingsApplyStartValues();
    }

    // Strength 0.6, light compression 0.4, neutral gradation and layer, radius for the path.
    static MP_Params record(Path path = Path::Plain, int w = W, int h = H)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = w;
        p.height = h;
        p.p[0][0] = path == Path::Small3x3 ? 0.0f : 0.05f;  // radius 12 on a grid of 2
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.4f;
        setGradation(p, 1.0f);
        p.p[6][0] = 0.0f;
        p.p[6][1] = path == Path::Blended ? 99.0f : 100.0f;
        return p;
    }

    static int execute(const char* key, int w, int h, std::uint16_t* src, std::uint16_t* dst, MP_Params& p)
    {
        return OpenCLManager::getInstance()->executeKernel(key, w, h, src, dst, 6, 6, &p, -1, 0.0f, 1.0f, false,
                                                           false);
    }

    // Runs from a copy of src into a destination filled with `fill`; the source must stay as it was.
    // The record comes back as the executor completed it (geometry prepared, loop-step factor).
    static Image run(const char* key, const Image& src, MP_Params&& p, int w = W, int h = H,
                     std::uint16_t fill = 0x5a5a, int* result = nullptr)
    {
        return run(key, src, p, w, h, fill, result);
    }
    static Image run(const char* key, const Image& src, MP_Params& p, int w = W, int h = H, std::uint16_t fill = 0x5a5a,
                     int* result = nullptr)
    {
        Image in = src;
        Image out(src.size(), fill);
        const int r = execute(key, w, h, in.data(), out.data(), p);
        if (result)
            *result = r;
        EXPECT_EQ(r, 0) << key;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }

    // The same with one buffer as source and destination.
    static Image runInPlace(const char* key, const Image& src, MP_Params p, int w = W, int h = H)
    {
        Image buf = src;
        EXPECT_EQ(execute(key, w, h, buf.data(), buf.data(), p), 0) << key;
        return buf;
    }
};

} // namespace tmtest
