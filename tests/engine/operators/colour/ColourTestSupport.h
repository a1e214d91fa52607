#pragma once
// Fixtures for the tonal and colour operators: small 16-bit pictures, records as the chain
// fills them, a selective area with soft edges, and the per-pixel epilogue written out from
// its definition (source o, area weight w, layer rule, opacity, clamp, weight mix, truncation).

#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/OpenCLManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace colourtest {

constexpr int W = 64;
constexpr int H = 48;
constexpr float Q = 1.5259022e-05f;

using Image = std::vector<std::uint16_t>;

inline Image rampImage(int w, int h)
{
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &img[3 * (static_cast<std::size_t>(y) * w + x)];
            p[0] = static_cast<std::uint16_t>(x * 65535 / (w - 1));
            p[1] = static_cast<std::uint16_t>(y * 65535 / (h - 1));
            p[2] = static_cast<std::uint16_t>(65535 - p[0]);
        }
    return img;
}

inline Image noiseImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (auto& v : img)
        v = static_cast<std::uint16_t>(rng() & 0xffff);
    return img;
}

inline Image flatImage(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image img(3 * static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// A ramp with noise, as photographs are: every channel level is met in many pixels.
inline Image photoImage(int w, int h)
{
    Image img = rampImage(w, h);
    const Image noise = noiseImage(w, h, 77);
    for (std::size_t i = 0; i < img.size(); ++i) {
        const int v = static_cast<int>(img[i]) + (static_cast<int>(noise[i]) >> 6) - 512;
        img[i] = static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
    return img;
}

// img with every `every`-th pixel set to one of the levels where clamps and quotients meet
// (0, 1, 257, 32768, 65534, 65535), in every combination, greys included.
inline Image withEdgeLevels(Image img, int every)
{
    const std::uint16_t levels[6] = {0, 1, 257, 32768, 65534, 65535};
    std::size_t n = 0;
    for (std::size_t i = 0; i < img.size(); i += 3 * static_cast<std::size_t>(every), ++n) {
        img[i] = levels[n % 6];
        img[i + 1] = levels[(n / 6) % 6];
        img[i + 2] = levels[(n / 36) % 6];
    }
    return img;
}

inline Image edgeLevelsImage(int w, int h, int every = 5) { return withEdgeLevels(photoImage(w, h), every); }

// Every 16-bit value once in each channel: red i, green 65535 - i, blue i (256 x 256).
inline Image allValuesImage()
{
    Image img(3 * 65536);
    for (int i = 0; i < 65536; ++i) {
        img[3 * i] = static_cast<std::uint16_t>(i);
        img[3 * i + 1] = static_cast<std::uint16_t>(65535 - i);
        img[3 * i + 2] = static_cast<std::uint16_t>(i);
    }
    return img;
}

// The largest difference of two pictures' samples.
inline int largestDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return d;
}

// The trunc(v x 1.5259022e-05 x 65535) round trip of a pixel written back unchanged.
inline std::uint16_t roundTrip(std::uint16_t v)
{
    const float o = static_cast<float>(v) * Q;
    return static_cast<std::uint16_t>(o * 65535.0f);
}

inline std::uint16_t store(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 65535;
    return static_cast<std::uint16_t>(v * 65535.0f);
}

// An additive ellipse in the middle with a soft edge: weights 0 outside, 1 inside, between on
// the edge.
inline void putEllipse(MP_Params& p, int row)
{
    float* f = p.p[row];
    f[0] = 1.0f;   // additive
    f[1] = 0.3f;   // half-width
    f[2] = 0.35f;  // half-height
    f[3] = 0.5f;   // sharpness
    f[4] = 1.0f;   // exponent
    f[5] = 1.0f;   // opacity
    f[6] = 0.5f;
    f[7] = 0.5f;
}

// The epilogue of one pixel with operator result r.
inline void epilogue(const std::uint16_t* src, const float* r, float w, int mode, float opacity, std::uint16_t* out)
{
    const float o[3] = {src[0] * Q, src[1] * Q, src[2] * Q};
    if (!(w > 0.0f)) {
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<std::uint16_t>(o[c] * 65535.0f);
        return;
    }
    MP_float3 O{o[0], o[1], o[2]};
    MP_float3 R{r[0], r[1], r[2]};
    if (mode > 0)
        MP_calcLayerMethod(O, R, mode);
    float v[3] = {R.r, R.g, R.b};
    for (int c = 0; c < 3; ++c) {
        if (opacity < 1.0f)
            v[c] = (1.0f - opacity) * o[c] + opacity * v[c];
        v[c] = v[c] < 0.0f ? 0.0f : (v[c] > 1.0f ? 1.0f : v[c]);
        out[c] = store((1.0f - w) * o[c] + w * v[c]);
    }
}

struct LayerCase {
    float mode;     // as stored in the layer row
    float opacity;  // percent
    bool geometry;
};

// Layer settings that each take the full-epilogue path.
inline std::vector<LayerCase> fullEpilogueCases()
{
    return {{0.0f, 99.9f, false}, {3.0f, 60.0f, false}, {12.0f, 100.0f, true},
            {0.0f, 100.0f, true}, {52.0f, 75.0f, true},  {7.0f, 100.0f, false}};
}

class ColourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        MP_SettingsApplyStartValues();
        // The start-up tables, as the program has them before any operator runs.
        MP_FillScalarTables();
        MP_UI_SetVerbose(0);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_FreeGeometryBuffers(); }

    static MP_Params record()
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        p.width = W;
        p.height = H;
        return p;
    }
    static void setLayer(MP_Params& p, int layerRow, int geometryRow, const LayerCase& lc)
    {
        p.p[layerRow][0] = lc.mode;
        p.p[layerRow][1] = lc.opacity;
        if (lc.geometry)
            putEllipse(p, geometryRow);
    }
    // The two layers of the pinning tests: plain, or multiply at 80 % in an area.
    static void setPinnedLayer(MP_Params& p, int layerRow, bool blended)
    {
        setLayer(p, layerRow, layerRow + 1, blended ? LayerCase{3.0f, 80.0f, true} : LayerCase{0.0f, 100.0f, false});
        if (blended)
            p.geometry_needed = MP_CalcGeometryNeeded(&p, layerRow + 1);
    }
    // Runs the operator as the program does, through the executor (which skips settings that
    // change nothing and completes the record), from a copy of src into a fresh destination.
    static int execute(const char* key, int w, int h, std::uint16_t* src, std::uint16_t* dst, MP_Params& p,
                       int step = -1, float offset = 0.0f, float range = 1.0f)
    {
        return OpenCLManager::getInstance()->executeKernel(key, w, h, src, dst, 6, 6, &p, step, offset, range, false,
                                                           false);
    }
    static Image run(const char* key, const Image& src, MP_Params& p, int w = W, int h = H, int* result = nullptr)
    {
        Image in = src;
        Image out(src.size(), 0x5a5a);
        const int r = execute(key, w, h, in.data(), out.data(), p);
        if (result)
            *result = r;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
    // Runs the driver through the dispatcher alone (no executor: settings that change nothing
    // still run) from a copy of src into a destination that starts as dstStart (or a fill).
    static Image direct(const char* key, const Image& src, MP_Params& p, int w = W, int h = H,
                        const Image* dstStart = nullptr, int* result = nullptr)
    {
        Image in = src;
        Image out = dstStart ? *dstStart : Image(src.size(), 0x5a5a);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        if (result)
            *result = r;
        EXPECT_EQ(in, src) << key << " wrote into its source";
        return out;
    }
    // A spline row whose six points all lie at height y.
    static void flatSpline(MP_Params& p, int row, float y)
    {
        for (int k = 0; k < 6; ++k) {
            p.p[row][2 * k] = 0.2f * static_cast<float>(k);
            p.p[row][2 * k + 1] = y;
        }
    }
    // Area weight of a pixel for the record the driver prepared last.
    static float weight(const MP_Params& p, int geometryRow, int x, int y, int w = W, int h = H)
    {
        return p.geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, geometryRow, &p) : 1.0f;
    }
};

} // namespace colourtest
