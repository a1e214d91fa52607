/*
 * Checks the photo-style drivers (Buttercream, Holga, Orton, Lomo, Dragan, LithPrint, Infrared,
 * HighKey, LowKey, Cross and IndianSummer) by replacing the dispatch entries of every operator
 * they chain with recorders. Each recorder copies the parameter record it is sent, its buffers and
 * the progress span into g_calls, and writes the inverse of its input. The fixture swaps the
 * entries in SetUp and restores them in TearDown, so each test must run between the two.
 * styleCases lists each style's expected chain, and expectRows compares one recorded call against
 * one expected Step. The last test runs every style with the real operators on odd sizes.
 */
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

Image noise(int w, int h, unsigned seed)
{
    // A fixed seed makes the image repeat from run to run, so in-place and distinct-buffer results
    // can be compared.
    std::mt19937 rng(seed);
    Image im(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : im)
        v = static_cast<std::uint16_t>(rng() & 65535u);
    return im;
}

// Every operator a style chains.
const char* const kChained[] = {
    "MP_calcPixelLightShadow",      "MP_calcPixelColorMix",        "MP_calcPixelSepia",
    "MP_calcPixelBasicTools",       "MP_calcPixelGammaColor",      "MP_calcPixelGradationLagrange",
    "MP_calcPixelBleachBypass",     "MP_calcPixelColorFilter",     "MP_calcPixelColorIntensity",
    "MP_calcPixelColorTint",        "MP_calcPixelColorGradation",  "MP_calcPixelDeNoiseAverage",
    "MP_calcPixelImageBloom",       "MP_calcPixelLocalContrast",   "MP_calcPixelImageSmooth",
    "MP_calcPixelEnhance",          "MP_calcPixelSharpen",         "MP_calcPixelSoftBorderlight",
    "MP_calcPixelSoftRGBContrast",  "MP_calcPixelChromaticMove",   "MP_calcPixelAddGrain",
    "MP_calcPixelCenterLight",      "MP_calcPixelFocus",           "MP_calcPixelDynamicLuminance",
    "MP_calcPixelWeighedBW",
};
// 25 names: eight lines of three, plus one.
constexpr int kChainedCount = sizeof(kChained) / sizeof(kChained[0]);

// One recorded operator call. rec is a full copy of the record, so later changes the style makes
// to its own record do not alter what was recorded.
struct Call {
    std::string key;
    MP_Params rec;
    const unsigned short* in;
    unsigned short* out;
    float offset;
    float range;
};
// Global because a kernel driver is a plain function pointer with no context to carry a list.
std::vector<Call> g_calls;

// Records the call and writes the inverse of its input, so the chain's result is known.
template <int N>
int recorder(int w, int h, unsigned short* s, unsigned short* d, int, int, MP_Params* p)
{
    // N picks the name, so each recorder reports the key whose entry it replaced.
    g_calls.push_back(Call{kChained[N], *p, s, d, MP_CurrentProgressOffset, MP_CurrentProgressRange});
    const std::size_t n = static_cast<std::size_t>(w) * h * 3;
    for (std::size_t i = 0; i < n; ++i)
        d[i] = static_cast<std::uint16_t>(65535 - s[i]);
    return 0;
}

template <std::size_t... I>
constexpr std::array<MP_KernelDriver, sizeof...(I)> recorders(std::index_sequence<I...>)
{
    // The pack expansion creates one recorder<I> for each index, in kChained order, so drivers[i]
    // matches kChained[i].
    return {&recorder<static_cast<int>(I)>...};
}

class PhotoStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto drivers = recorders(std::make_index_sequence<kChainedCount>{});
        for (int i = 0; i < kChainedCount; ++i) {
            MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(kChained[i]);
            // A fatal failure here leaves SetUp early, and gtest then skips the test body.
            // TearDown restores only the entries already pushed to saved_.
            ASSERT_NE(e, nullptr) << kChained[i];
            saved_.push_back(*e);
            // Each driver is replaced, and driverWithLead is cleared with it. TearDown writes back
            // the whole saved entry, so both fields return.
            e->driver = drivers[static_cast<std::size_t>(i)];
            e->driverWithLead = nullptr;
        }
        reset();
    }
    // A fresh record, no calls, the progress span 0.2 .. 0.6.
    void reset()
    {
        params_ = std::make_unique<MP_Params>();
        params_->previewscalingfactor = 1.0f;
        params_->unit_kernel_multiplier = 0.5f;
        params_->kernel_exponent = 2.0f;
        // The kernel test expects this value to reach unchanged the steps that do not change it,
        // and to still be in the caller's record after the call.
        params_->lx_max = 123;
        params_->lumr = 0.299f;
        params_->lumg = 0.587f;
        params_->lumb = 0.114f;
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        g_calls.clear();
        // With a span of 0.2 to 0.6, each test can check how the style splits the span among its
        // steps.
        MP_CurrentProgressOffset = 0.2f;
        MP_CurrentProgressRange = 0.4f;
    }
    void TearDown() override
    {
        for (int i = 0; i < static_cast<int>(saved_.size()); ++i)
            *MP_FindKernelDispatchEntry(kChained[i]) = saved_[static_cast<std::size_t>(i)];
        // 0 disarms the allocation failure that some tests arm with 1.
        MP_FailAllocationAt(0);
        // Releases the geometry store that PrepareGeometrySets grows.
        MP_FreeGeometryBuffers();
        g_calls.clear();
    }
    void layer(int row, float mode, float percent)
    {
        // Column 0 of a layer row holds the blend mode and column 1 holds the percent.
        params_->p[row][0] = mode;
        params_->p[row][1] = percent;
    }
    // A hard-edged area set on geometry row g.
    void area(int g, float hw, float hh, float cx, float cy, float opacity = 1.0f)
    {
        // Only the first eight entries of row g are written, so the caller zeroes the row first
        // when older values must not remain.
        const float set[8] = {1.0f, hw, hh, 1.0f, 0.5f, opacity, cx, cy};
        std::memcpy(params_->p[g], set, sizeof set);
    }
    std::unique_ptr<MP_Params> params_;
    std::vector<MP_KernelDispatchEntry> saved_;
};

// Expected rows of one call: a slider value, a curve's six y, a colour or a position.
struct Row {
    // Picks how expectRows reads v: one slider value, six curve y values, three colour values or
    // two position values.
    char kind;  // 's' slider, 'c' curve, 'k' colour, 'p' position
    int row;
    std::vector<float> v;
};
struct Step {
    const char* key;
    int layerRow;
    float mode;
    float opacity;
    std::vector<Row> rows;
};
struct StyleCase {
    const char* name;
    MP_KernelDriver driver;
    // The value at index i goes to p[i][0].
    std::vector<float> sliders;  // p[0][0], p[1][0], ...
    // The test writes position X and Y into columns 0 and 1 of this row, and colour R, G and B
    // into columns 2 to 4.
    int extraRow;                // colour or centre row, -1 without
    int layerRow;
    int geometryRow;
    std::vector<Step> steps;
};

// Slider values the style cases use.
constexpr float I = 0.4f, H = 0.3f, K = 0.2f, D = 0.7f, F = 0.6f, S = 0.35f, G = 0.45f, B = 0.15f;
constexpr float CR = 0.6f, CG = 0.5f, CB = 0.45f, CX = 0.3f, CY = 0.7f;

Row sl(int row, float v) { return {'s', row, {v}}; }
Row cu(int row, std::vector<float> y) { return {'c', row, std::move(y)}; }
Row flat(int row) { return cu(row, {1, 1, 1, 1, 1, 1}); }
// A curve that is 0 at both ends and 1 in the middle.
Row mid(int row) { return cu(row, {0, 0.8f, 1, 1, 0.8f, 0}); }
Row styleColour(int row) { return {'k', row, {CR, CG, CB}}; }
Row centre(int row) { return {'p', row, {CX, CY}}; }
// By default a step expects blend mode 0 at 100 percent.
Step st(const char* key, int layerRow, std::vector<Row> rows, float mode = 0, float opacity = 100)
{
    return {key, layerRow, mode, opacity, std::move(rows)};
}
Step dynLum() { return st("MP_calcPixelDynamicLuminance", 2, {sl(0, H), sl(1, 0)}); }
Step grain() { return st("MP_calcPixelAddGrain", 3, {sl(0, K), sl(1, 0.1f), mid(2)}); }

std::vector<StyleCase> styleCases()
{
    // For example, with I = 0.4 this curve is {0, 0.232, 0.496, 0.688, 0.852, 1}: raised in the
    // middle. lk lowers the middle by mirrored amounts.
    const std::vector<float> hk{0, 0.2f + 0.08f * I, 0.4f + 0.24f * I, 0.6f + 0.22f * I, 0.8f + 0.13f * I, 1};
    const std::vector<float> lk{0, 0.2f - 0.13f * I, 0.4f - 0.22f * I, 0.6f - 0.24f * I, 0.8f - 0.08f * I, 1};
    const std::vector<float> hiMask{0, 0.1f, 0.25f, 0.65f, 1, 0};
    const std::vector<float> loMask{0, 1, 0.35f, 0.1f, 0.05f, 0};
    const char* lc = "MP_calcPixelLocalContrast";
    const char* gl = "MP_calcPixelGradationLagrange";
    // Cross at R 0.7, G 0.4, B 0.5.
    const float sr = 0.2f, sg = -0.1f, sb = 0.0f;
    auto cross = [](float d) {
        // When d is 0, every y equals its x. That is why the middle-slider test expects identity
        // curves.
        return std::vector<float>{0, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d, 1};
    };
    return {
        {"Buttercream", MP_calcPixelStyleButtercream, {I, H, K}, 3, 4, 5,
         {st("MP_calcPixelLightShadow", 4, {sl(0, 1), sl(1, 0), sl(2, 0.5f - 0.25f * I), sl(3, 0.5f + 0.25f * I)}),
          st("MP_calcPixelColorMix", 2, {sl(0, 0.8f * I), styleColour(1)}),
          st("MP_calcPixelSepia", 2, {cu(0, {1, 0.8f, 0.2f, 0.04f, 0.02f, 0}), {'k', 1, {0.1f, 0.1f, 0.8f}}}, 0, 100 * I),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f - 0.25f * I), mid(2)}),
          st("MP_calcPixelBasicTools", 4, {sl(0, 0.5f), sl(1, 0.5f), sl(2, 0.5f + 0.25f * I), flat(3)}), dynLum(),
          grain()}},
        {"Holga", MP_calcPixelStyleHolga, {I, H, K}, 3, 4, 5,
         {st("MP_calcPixelChromaticMove", 5, {sl(0, 1), sl(1, 1), sl(2, 0), sl(3, 0), centre(4)}, 1, 100 * I),
          st("MP_calcPixelFocus", 3, {sl(0, 0.16f), sl(1, 0.7f), centre(2)}, 6, 100 * I),
          st("MP_calcPixelLightShadow", 4, {sl(0, 1), sl(1, 0), sl(2, 0.5f - 0.3f * I), sl(3, 0.5f + 0.25f * I)}),
          st("MP_calcPixelCenterLight", 4, {sl(0, 0.5f + 0.25f * I), sl(1, 0.5f - 0.4f * I), sl(2, 1), centre(3)}),
          dynLum(), grain()}},
        {"Orton", MP_calcPixelStyleOrton, {I, H, K}, -1, 3, 4,
         {st("MP_calcPixelBasicTools", 4, {sl(0, 0.5f), sl(1, 0.5f), sl(2, 0.5f + 0.1f * I), mid(3)}),
          st("MP_calcPixelImageSmooth", 3, {sl(0, 0.2f), sl(1, 0.5f), mid(2)}, 0, 100 * I),
          st(lc, 3, {sl(0, 0.2f), sl(1, 0.25f + 0.5f * I), mid(2)}),
          st("MP_calcPixelSoftRGBContrast", 3, {sl(0, 0.5f), sl(1, I), cu(2, {0, 0.8f, 1, 0.9f, 0.5f, 0})}), dynLum(),
          grain()}},
        {"Lomo", MP_calcPixelStyleLomo, {I, H, K}, 3, 4, 5,
         {st("MP_calcPixelCenterLight", 4, {sl(0, 0.5f + 0.15f * I), sl(1, 0.5f - 0.5f * I), sl(2, 1), centre(3)}),
          st("MP_calcPixelBasicTools", 4, {sl(0, 0.5f - 0.05f * I), sl(1, 0.5f + 0.25f * I), sl(2, 0.5f), mid(3)}),
          st("MP_calcPixelFocus", 3, {sl(0, 0.2f), sl(1, 0.7f), centre(2)}, 6, 100 * I),
          st("MP_calcPixelGammaColor", 3, {sl(0, 0.5f + 0.15f * I), sl(1, 0.5f + 0.1f * I), sl(2, 0.5f - 0.075f * I)}),
          st(gl, 1, {cu(0, {0, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1})}), dynLum(), grain()}},
        {"Dragan", MP_calcPixelStyleDragan, {I, H, D, F}, -1, 4, 5,
         {st("MP_calcPixelBleachBypass", 3, {sl(0, 0.3f * I), sl(1, 1 - F), mid(2)}),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f - 0.125f * I), flat(2)}),
          st("MP_calcPixelEnhance", 4, {sl(0, 0.1f), sl(1, 0.1f * I + 0.5f * D), sl(2, I), flat(3)}),
          st(lc, 3, {sl(0, 0.3f), sl(1, 0.25f + 0.5f * I), mid(2)}),
          st(lc, 3, {sl(0, 1), sl(1, 0.25f + 0.5f * I), mid(2)}), st("MP_calcPixelSharpen", 2, {sl(0, I), flat(1)}),
          st("MP_calcPixelDeNoiseAverage", 2, {sl(0, I), flat(1)}), st("MP_calcPixelSharpen", 2, {sl(0, I), flat(1)}),
          dynLum()}},
        {"LithPrint", MP_calcPixelStyleLithPrint, {I, H, K}, 3, 4, 5,
         {st(gl, 1, {cu(0, {0, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1})}),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f - 0.25f * I), mid(2)}),
          st(lc, 3, {sl(0, 1), sl(1, 0.25f + 0.5f * I), mid(2)}),
          st("MP_calcPixelSepia", 2, {flat(0), styleColour(1)}),
          st("MP_calcPixelImageBloom", 4,
             {sl(0, 0.15f), sl(1, I), sl(2, 0.353852f), cu(3, {0, 0.04f, 0.1f, 0.6f, 0.8f, 1})}),
          dynLum(), grain()}},
        {"Infrared", MP_calcPixelStyleInfrared, {I, H, K}, -1, 3, 4,
         {st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f - 0.25f * I), flat(2)}), dynLum(),
          st("MP_calcPixelColorFilter", 3, {sl(0, 0), sl(1, 0.5f * I), sl(2, 0)}),
          st("MP_calcPixelColorFilter", 3, {sl(0, 0.291f), sl(1, 0.95f * I), sl(2, 1)}),
          st("MP_calcPixelImageBloom", 4, {sl(0, 0.1f), sl(1, 0.3f * I), sl(2, 0.348148f), cu(3, {0, 0.6f, 1, 1, 0.6f, 0})}),
          grain()}},
        {"HighKey", MP_calcPixelStyleHighKey, {I, D, S, G, B}, -1, 5, 6,
         {st("MP_calcPixelColorIntensity", 2, {sl(0, 0.5f * S), flat(1)}),
          st(lc, 3, {sl(0, 0.05f), sl(1, 0.25f - 0.2f * G), flat(2)}),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f + 0.5f * D), cu(2, hiMask)}), st(gl, 1, {cu(0, hk)}),
          st(lc, 3, {sl(0, 0.2f), sl(1, 0.25f + 0.5f * D), cu(2, hiMask)}), st(gl, 1, {cu(0, hk)}),
          st(lc, 3, {sl(0, 0.3f), sl(1, 0.25f + 0.5f * D), cu(2, hiMask)}), st(gl, 1, {cu(0, hk)}),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f - 0.2f * G), flat(2)}), st("MP_calcPixelWeighedBW", 1, {sl(0, 0)}),
          st("MP_calcPixelColorTint", 2, {sl(0, 0.5f * B), flat(1)})}},
        {"LowKey", MP_calcPixelStyleLowKey, {I, D, S, G}, -1, 4, 5,
         {st("MP_calcPixelColorIntensity", 2, {sl(0, 0.5f * S), flat(1)}),
          st(lc, 3, {sl(0, 0.05f), sl(1, 0.25f - 0.2f * G), flat(2)}),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f + 0.5f * D), cu(2, loMask)}), st(gl, 1, {cu(0, lk)}),
          st(lc, 3, {sl(0, 0.2f), sl(1, 0.25f + 0.5f * D), cu(2, loMask)}), st(gl, 1, {cu(0, lk)}),
          st(lc, 3, {sl(0, 0.3f), sl(1, 0.25f + 0.5f * D), cu(2, loMask)}), st(gl, 1, {cu(0, lk)}),
          st(lc, 3, {sl(0, 0.1f), sl(1, 0.25f - 0.2f * G), flat(2)}), st("MP_calcPixelWeighedBW", 1, {sl(0, 0)})}},
        {"Cross", MP_calcPixelStyleCross, {0.7f, 0.4f, 0.5f, H, K, 0.8f}, -1, 6, 7,
         {st("MP_calcPixelColorGradation", 3,
             {cu(0, cross(sr - (sg + sb) * 0.25f)), cu(1, cross(sg - (sr + sb) * 0.25f)), cu(2, cross(sb - (sr + sg) * 0.25f))}),
          dynLum(), grain(),
          st("MP_calcPixelSoftBorderlight", 7,
             {sl(0, 0.75f), sl(1, 0.05f), sl(2, 0.8f), sl(3, 0.8f), sl(4, 0.8f), sl(5, 0.8f), flat(6)})}},
    };
}

void expectRows(const Call& c, const Step& s, const std::string& where)
{
    // Fixed x positions of the six curve points. A curve row stores them as x,y pairs in columns 0
    // to 11.
    static const float kX[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    EXPECT_EQ(c.key, s.key) << where;
    for (const Row& r : s.rows) {
        const float* p = c.rec.p[r.row];
        switch (r.kind) {
        case 's': EXPECT_NEAR(p[0], r.v[0], 1e-6f) << where << " row " << r.row; break;
        case 'c':
            for (int k = 0; k < 6; ++k) {
                EXPECT_FLOAT_EQ(p[2 * k], kX[k]) << where << " row " << r.row;
                EXPECT_NEAR(p[2 * k + 1], r.v[static_cast<std::size_t>(k)], 1e-6f) << where << " row " << r.row << " y" << k;
            }
            break;
        case 'k':
            for (int k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(p[2 + k], r.v[static_cast<std::size_t>(k)]) << where << " row " << r.row;
            break;
        case 'p':
            EXPECT_FLOAT_EQ(p[0], r.v[0]) << where;
            EXPECT_FLOAT_EQ(p[1], r.v[1]) << where;
            break;
        }
    }
    // Each chained call must get its own layer mode and opacity in its layer row, whatever the
    // caller's layer row held.
    EXPECT_EQ(c.rec.p[s.layerRow][0], s.mode) << where << " layer mode";
    EXPECT_NEAR(c.rec.p[s.layerRow][1], s.opacity, 1e-4f) << where << " layer opacity";
    // The row after a step's layer row must be all zero, so no geometry area from the caller or
    // from a leftover reaches the chained operator.
    for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
        ASSERT_EQ(c.rec.p[s.layerRow + 1][k], 0.0f) << where << " geometry row not cleared";
}

TEST_F(PhotoStyleTest, RecipesSendTheirRowsInOrder)
{
    constexpr int w = 8, h = 5;
    for (const StyleCase& sc : styleCases()) {
        SCOPED_TRACE(sc.name);
        reset();
        for (std::size_t i = 0; i < sc.sliders.size(); ++i)
            params_->p[i][0] = sc.sliders[i];
        if (sc.extraRow >= 0) {
            params_->p[sc.extraRow][0] = CX;
            params_->p[sc.extraRow][1] = CY;
            params_->p[sc.extraRow][2] = CR;
            params_->p[sc.extraRow][3] = CG;
            params_->p[sc.extraRow][4] = CB;
        }
        // Leftovers in every row a step does not list must not reach the chained operators.
        for (int r = sc.layerRow + 1; r < MP_MAX_PARAMETER; ++r)
            for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
                params_->p[r][k] = 0.25f;
        layer(sc.layerRow, 0, 100);
        std::memset(params_->p[sc.geometryRow], 0, sizeof(params_->p[0]));
        area(sc.geometryRow, 0.3f, 0.3f, 0.5f, 0.5f);
        MP_Params expected = *params_;
        // The driver may prepare its geometry row in the caller's record. The test prepares a copy
        // the same way and requires the record to equal it afterwards.
        ASSERT_EQ(MP_MT_PrepareGeometrySets(w, h, sc.geometryRow, &expected), 0);

        Image src = noise(w, h, 3), dst(src.size(), 0);
        ASSERT_EQ(sc.driver(w, h, src.data(), dst.data(), 6, 6, params_.get()), 0);
        ASSERT_EQ(g_calls.size(), sc.steps.size());
        const float n = static_cast<float>(sc.steps.size());
        for (std::size_t i = 0; i < g_calls.size(); ++i) {
            const Call& c = g_calls[i];
            const std::string where = std::string(sc.name) + " step " + std::to_string(i + 1);
            expectRows(c, sc.steps[i], where);
            // The first step reads the source. Every later step works in place, so its input and
            // output are the same buffer.
            EXPECT_EQ(c.in, i == 0 ? static_cast<const unsigned short*>(src.data()) : c.out) << where;
            // No step writes the destination, which is left for the style's final blend.
            EXPECT_NE(c.out, dst.data()) << where;
            // For example, Buttercream has 7 steps, so step 2 starts at 0.2 + 0.4/7 ≈ 0.2571 with
            // a range of about 0.0571, and after the last step the offset reaches 0.6.
            EXPECT_NEAR(c.offset, 0.2f + static_cast<float>(i) * 0.4f / n, 1e-6f) << where;
            EXPECT_NEAR(c.range, 0.4f / n, 1e-7f) << where;
        }
        EXPECT_NEAR(MP_CurrentProgressOffset, 0.6f, 1e-6f);
        EXPECT_EQ(std::memcmp(&expected, params_.get(), sizeof(MP_Params)), 0)
            << "the caller's record changed beyond its prepared geometry row";
    }
}

TEST_F(PhotoStyleTest, KernelProfileFollowsTheMarkedRadii)
{
    constexpr int w = 4, h = 3;
    Image src = noise(w, h, 4), dst(src.size());
    layer(4, 0, 100);
    // Row 4 is Dragan's layer row. The test expects each step's lx_max, in order, to be the listed
    // value.
    ASSERT_EQ(MP_calcPixelStyleDragan(w, h, src.data(), dst.data(), 6, 6, params_.get()), 0);
    const short dragan[9] = {123, 25, 25, 75, 251, 251, 251, 251, 251};
    ASSERT_EQ(g_calls.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g_calls[static_cast<std::size_t>(i)].rec.lx_max, dragan[i]) << "Dragan step " << i + 1;
    EXPECT_EQ(params_->lx_max, 123);

    g_calls.clear();
    ASSERT_EQ(MP_calcPixelStyleButtercream(w, h, src.data(), dst.data(), 6, 6, params_.get()), 0);
    // Buttercream's steps are all expected to keep the caller's 123.
    for (const Call& c : g_calls)
        EXPECT_EQ(c.rec.lx_max, 123) << c.key;
}

TEST_F(PhotoStyleTest, CrossAtTheMiddleSendsIdentityCurves)
{
    // With all three sliders at 0.5, each channel's d is 0, so every curve point has y equal to x.
    for (int r = 0; r < 3; ++r)
        params_->p[r][0] = 0.5f;
    layer(6, 0, 100);
    Image src = noise(3, 2, 5), dst(src.size());
    ASSERT_EQ(MP_calcPixelStyleCross(3, 2, src.data(), dst.data(), 6, 6, params_.get()), 0);
    ASSERT_FALSE(g_calls.empty());
    const float identity[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 12; ++k)
            EXPECT_FLOAT_EQ(g_calls[0].rec.p[r][k], identity[k]) << "curve " << r;
}

// Blend cases of the frame on Buttercream (7 steps: the private image is the inverted source).
TEST_F(PhotoStyleTest, FrameBlendsThePrivateImageOverTheSource)
{
    constexpr int w = 16, h = 12;
    const Image src = noise(w, h, 6);
    Image inverted(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        inverted[i] = static_cast<std::uint16_t>(65535 - src[i]);

    struct Case {
        const char* name;
        float mode, percent;
        bool leftHalf;
    };
    // Three cases: full opacity everywhere, zero opacity, and an area covering only the left side.
    const Case cases[] = {{"plain", 0, 100, false}, {"opacity 0", 0, 0, false}, {"left half", 0, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // params_ is not reset between cases, so the geometry row is zeroed each time. This keeps
        // the area only in the third case.
        std::memset(params_->p[5], 0, sizeof(params_->p[5]));
        layer(4, c.mode, c.percent);
        if (c.leftHalf)
            area(5, 0.35f, 1.0f, 0.0f, 0.5f);
        Image dst(src.size(), 7);
        ASSERT_EQ(MP_calcPixelStyleButtercream(w, h, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6,
                                               params_.get()),
                  0);
        int inside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // geometry_needed is read after the call. When it is not set, the whole image
                // counts as fully covered.
                const float t = params_->geometry_needed ? MP_calcGeometryMethodOpacity(x, y, w, h, 5, params_.get()) : 1.0f;
                inside += t >= 1.0f;
                if (c.leftHalf && x >= w / 2)
                    ASSERT_EQ(t, 0.0f) << x << "," << y;
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + ch;
                    if (c.percent == 100 && !c.leftHalf) {
                        ASSERT_EQ(dst[i], inverted[i]);
                    } else if (c.percent == 0 || !(t > 0.0f)) {
                        // At zero opacity the source must come back, allowing for one step of
                        // rounding down.
                        ASSERT_TRUE(dst[i] == src[i] || dst[i] + 1 == src[i]) << x << "," << y;
                    } else {
                        // For example, t 0.5 with a source of 1000 and an inverse of 64535 wants
                        // about 32767.5, within 1.5.
                        const float want = ((1.0f - t) * src[i] + t * inverted[i]) / 65535.0f;
                        ASSERT_NEAR(dst[i], want * 65535.0f, 1.5f) << x << "," << y;
                    }
                }
            }
        if (c.leftHalf)
            EXPECT_GT(inside, 0);
    }
}

TEST_F(PhotoStyleTest, InPlaceEqualsDistinctBuffers)
{
    constexpr int w = 21, h = 9;
    const Image src = noise(w, h, 7);
    // Mode 3 at 60 percent with an area gives a partial blend, which is harder to match when
    // buffers overlap.
    layer(6, 3, 60);
    area(7, 0.3f, 0.4f, 0.4f, 0.5f);
    MP_Params keep = *params_;
    Image dst(src.size());
    Image copy = src;
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, copy.data(), dst.data(), 6, 6, params_.get()), 0);
    *params_ = keep;
    Image inPlace = src;
    ASSERT_EQ(MP_calcPixelStyleCross(w, h, inPlace.data(), inPlace.data(), 6, 6, params_.get()), 0);
    EXPECT_EQ(inPlace, dst);
}

TEST_F(PhotoStyleTest, FailedPrivateImageAndEmptySizesLeaveEverything)
{
    const Image src = noise(6, 4, 8);
    for (int width : {6, 0}) {
        SCOPED_TRACE(width);
        const MP_Params before = *params_;
        Image dst(src.size(), 9);
        if (width != 0)
            MP_FailAllocationAt(1);
        const int rc = MP_calcPixelStyleLowKey(width, 4, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6,
                                               params_.get());
        MP_FailAllocationAt(0);
        // A failed allocation must return -1, and a zero width must return 0. In both cases dst,
        // the record, g_calls and the progress span must stay as they were.
        EXPECT_EQ(rc, width == 0 ? 0 : -1);
        EXPECT_EQ(dst, Image(src.size(), 9));
        EXPECT_EQ(std::memcmp(&before, params_.get(), sizeof(MP_Params)), 0);
        EXPECT_TRUE(g_calls.empty());
        EXPECT_EQ(MP_CurrentProgressOffset, 0.2f);
        EXPECT_EQ(MP_CurrentProgressRange, 0.4f);
    }
}

TEST_F(PhotoStyleTest, StandInFirstStepLeavesTheSource)
{
    // The first Holga step is a stand-in that writes nothing: the private image starts as the source.
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry("MP_calcPixelChromaticMove");
    // A captureless lambda converts to a driver pointer. It returns 0 without writing anything.
    e->driver = [](int, int, unsigned short*, unsigned short*, int, int, MP_Params*) { return 0; };
    for (const char* key : {"MP_calcPixelFocus", "MP_calcPixelLightShadow", "MP_calcPixelCenterLight",
                            "MP_calcPixelDynamicLuminance", "MP_calcPixelAddGrain"})
        MP_FindKernelDispatchEntry(key)->driver = MP_KernelNotBuiltYet;
    const Image src = noise(5, 3, 9);
    Image dst(src.size(), 1);
    layer(4, 0, 100);
    ASSERT_EQ(MP_calcPixelStyleHolga(5, 3, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6, params_.get()), 0);
    // The destination must equal the source, so the private image has to begin as a copy of the
    // source.
    EXPECT_EQ(dst, src);
}

TEST_F(PhotoStyleTest, SliderFractionsAreHeldToTheirRange)
{
    const float odd[] = {NAN, -2.0f, 7.0f};
    // NaN and -2 are expected to be held to 0, and 7 to 1.
    const float held[] = {0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        // reset is not called in this loop, so the calls from the previous round are cleared here.
        g_calls.clear();
        params_->p[0][0] = odd[i];
        layer(4, 0, 100);
        Image src = noise(2, 2, 1), dst(src.size());
        ASSERT_EQ(MP_calcPixelStyleButtercream(2, 2, src.data(), dst.data(), 6, 6, params_.get()), 0);
        ASSERT_FALSE(g_calls.empty());
        // The second Buttercream step is ColorMix, whose slider is 0.8 times the first style
        // slider, as in styleCases.
        EXPECT_FLOAT_EQ(g_calls[1].rec.p[0][0], 0.8f * held[i]) << i;
    }
}

// Indian Summer.
class IndianSummerTest : public PhotoStyleTest {
protected:
    void defaults()
    {
        params_->p[0][0] = 0.60f;
        params_->p[1][0] = 0.55f;
        params_->p[2][0] = 0.65f;
        // With rows 3 and 4 at 0, the tests below expect no chained operator to be called.
        params_->p[3][0] = 0.0f;
        params_->p[4][0] = 0.0f;
        layer(5, 0, 100);
    }
};

TEST_F(IndianSummerTest, HuePassAtTheDefaults)
{
    defaults();
    // The turned green pixel, then pixels that come back bit for bit: blue-dominant, blue equal
    // to the largest, black, near-grey, and one outside the hue band is close to itself.
    Image src = {15291, 32767, 6553, 1000, 2000, 30000, 20000, 5000, 20000, 0, 0, 0, 30000, 31000, 32000, 40000, 5000, 3000};
    Image dst(src.size());
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(6, 1, src.data(), dst.data(), 6, 6, params_.get()), 0);
    EXPECT_NEAR(dst[0], 34077, 1);
    EXPECT_NEAR(dst[1], 32892, 1);
    EXPECT_NEAR(dst[2], 4770, 1);
    for (int i = 3; i < 15; ++i)
        EXPECT_EQ(dst[static_cast<std::size_t>(i)], src[static_cast<std::size_t>(i)]) << i;
    for (int i = 15; i < 18; ++i)
        EXPECT_NEAR(dst[static_cast<std::size_t>(i)], src[static_cast<std::size_t>(i)], 2) << i;
    // Only the hue pass runs: no recorded calls, yet progress still ends at 0.6.
    EXPECT_TRUE(g_calls.empty());
    EXPECT_NEAR(MP_CurrentProgressOffset, 0.6f, 1e-6f);
}

TEST_F(IndianSummerTest, WritesTheDestinationDirectlyWithoutABlend)
{
    defaults();
    const Image src = noise(9, 7, 11);
    Image dst(src.size());
    MP_Params keep = *params_;
    MP_Params warm = *params_;
    MP_MT_PrepareGeometrySets(9, 7, 6, &warm);  // the geometry store is grown before the failure is armed
    // Any request for a private image now fails, so a return of 0 shows the style wrote dst
    // without one.
    MP_FailAllocationAt(1);  // no private image may be asked for
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(9, 7, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6,
                                            params_.get()),
              0);
    *params_ = keep;
    Image inPlace = src;
    MP_FailAllocationAt(1);
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(9, 7, inPlace.data(), inPlace.data(), 6, 6, params_.get()), 0);
    MP_FailAllocationAt(0);
    EXPECT_EQ(inPlace, dst);
    // The image must actually change, so the equality above does not pass trivially.
    EXPECT_NE(dst, src);
}

TEST_F(IndianSummerTest, ChainsBloomAndGrainAndPreparesRowSixOnce)
{
    defaults();
    // The grain step is expected to carry this value as its first slider.
    params_->p[3][0] = 0.3f;  // K
    // The bloom step is expected to carry 0.75 times this value, that is 0.6, as its second
    // slider.
    params_->p[4][0] = 0.8f;  // L
    layer(5, 0, 50);
    area(6, 0.4f, 0.4f, 0.5f, 0.5f);
    MP_Params expected = *params_;
    ASSERT_EQ(MP_MT_PrepareGeometrySets(10, 6, 6, &expected), 0);
    const Image src = noise(10, 6, 12);
    Image dst(src.size());
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(10, 6, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6,
                                            params_.get()),
              0);
    ASSERT_EQ(g_calls.size(), 2u);
    expectRows(g_calls[0],
               st("MP_calcPixelImageBloom", 4,
                  {sl(0, 0.05f), sl(1, 0.75f * 0.8f), sl(2, 0.348148f), cu(3, {0, 0.6f, 1, 1, 0.6f, 0})}),
               "bloom");
    EXPECT_EQ(g_calls[0].rec.lx_max, 13);  // (int)(1 x 25 x 0.5) = 12, made odd
    expectRows(g_calls[1], st("MP_calcPixelAddGrain", 3, {sl(0, 0.3f), sl(1, 0.1f), cu(2, {0.3f, 0.8f, 1, 1, 0.8f, 0.3f})}),
               "grain");
    for (const Call& c : g_calls) {
        // Both steps work in place on the private image and never on dst.
        EXPECT_EQ(c.in, c.out);
        EXPECT_NE(c.out, dst.data());
    }
    // The span is split into thirds. The hue pass takes 0.2 to about 0.333, bloom starts there and
    // grain starts at about 0.467.
    EXPECT_NEAR(g_calls[0].offset, 0.2f + 0.4f / 3, 1e-6f);
    EXPECT_NEAR(g_calls[1].offset, 0.2f + 0.8f / 3, 1e-6f);
    EXPECT_NEAR(MP_CurrentProgressOffset, 0.6f, 1e-6f);
    EXPECT_EQ(std::memcmp(&expected, params_.get(), sizeof(MP_Params)), 0);
}

TEST_F(IndianSummerTest, FailedPrivateImageReturnsMinusOne)
{
    defaults();
    // Unlike mode 0 in the test above, the test expects this call to need a private image, so the
    // armed failure gives -1.
    layer(5, 2, 100);
    const Image src = noise(4, 4, 13);
    Image dst(src.size(), 5);
    MP_Params warm = *params_;
    MP_MT_PrepareGeometrySets(4, 4, 6, &warm);  // the geometry store is grown before the failure is armed
    MP_FailAllocationAt(1);
    EXPECT_EQ(MP_calcPixelStyleIndianSummer(4, 4, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6,
                                            params_.get()),
              -1);
    MP_FailAllocationAt(0);
    EXPECT_EQ(dst, Image(src.size(), 5));
    // A zero width returns 0 and leaves dst alone.
    EXPECT_EQ(MP_calcPixelStyleIndianSummer(0, 4, const_cast<std::uint16_t*>(src.data()), dst.data(), 6, 6,
                                            params_.get()),
              0);
    EXPECT_EQ(dst, Image(src.size(), 5));
}

// Odd sizes and long rows through every style with the chained operators as built.
TEST(PhotoStyleSizesTest, OddSizesRun)
{
    // This test has no fixture, so the real chained operators run, and the geometry store is freed
    // by hand at the end.
    auto params = std::make_unique<MP_Params>();
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 1.0f;
    params->kernel_exponent = 2.0f;
    params->lumr = 0.299f;
    params->lumg = 0.587f;
    params->lumb = 0.114f;
    const MP_KernelDriver drivers[] = {MP_calcPixelStyleIndianSummer, MP_calcPixelStyleButtercream,
                                       MP_calcPixelStyleHolga,        MP_calcPixelStyleOrton,
                                       MP_calcPixelStyleLomo,         MP_calcPixelStyleDragan,
                                       MP_calcPixelStyleLithPrint,    MP_calcPixelStyleInfrared,
                                       MP_calcPixelStyleHighKey,      MP_calcPixelStyleLowKey,
                                       MP_calcPixelStyleCross};
    // Single pixels, single rows and columns, and a 5000-pixel row.
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {5000, 2}};
    for (auto [w, h] : sizes)
        for (std::size_t d = 0; d < std::size(drivers); ++d) {
            // Each run gets a fresh copy, since a style may prepare geometry in its record.
            MP_Params rec = *params;
            for (int r = 0; r < 6; ++r)
                rec.p[r][0] = 0.5f;
            // Rows 3 to 8 overwrite part of the rows above, so whichever of them a style reads as
            // its layer row has mode 1 at 70 percent.
            for (int r = 3; r < 9; ++r) {
                rec.p[r][0] = 1.0f;
                rec.p[r][1] = 70.0f;
            }
            Image src = noise(w, h, 14), dst(src.size());
            EXPECT_EQ(drivers[d](w, h, src.data(), dst.data(), 6, 6, &rec), 0) << d << " " << w << "x" << h;
        }
    MP_FreeGeometryBuffers();
}

} // namespace
