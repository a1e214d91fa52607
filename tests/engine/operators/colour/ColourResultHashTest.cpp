// Results of the per-pixel colour operators pinned by a hash on a picture tall enough for
// several passes of bands, fast path and full epilogue: faster inner loops must keep every
// sample, on the baseline path and on the wide vector path alike.

#include "tests/common/SampleHash.h"
#include "engine/core/MP_Cpu.h"
#include "engine/operators/colour/MP_LUT3D.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cmath>

#include <string>

using namespace colourtest;

namespace {

// Odd widths elsewhere in this file test partial vectors; 320 here is the default width.
constexpr int kW = 320;
constexpr int kH = 600;  // two passes of four bands

// Every call with the same size gives the same picture, so hashes can be compared across runs.
Image picture(int w = kW, int h = kH) { return photoImage(w, h); }

// rows fills columns from 0 onward; layerRow −1 skips setLayer entirely; hash is the expected
// SampleHash of the output.
struct HashCase {
    const char* key;
    std::vector<std::pair<int, std::vector<float>>> rows;
    int layerRow;  // -1: none
    LayerCase layer;
    std::uint64_t hash;
};

// Twelve points whose last two values fall from 1.0 to 0.97.
const std::vector<float> kCurve = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.97f};

class ColourResultHashTest : public ColourTest {};

TEST_F(ColourResultHashTest, ResultsKeepTheirHashes)
{
    // Three layer settings: plain at full opacity, mode 3 at 80 % with an area, and mode 0 at 55 %
    // with no area.
    const LayerCase plain{0.0f, 100.0f, false};
    const LayerCase blended{3.0f, 80.0f, true};
    const LayerCase opacityOnly{0.0f, 55.0f, false};
    // The automaticbwpoint case (layer row 0) and the bwpoint case (no layer row) expect the same
    // hash, so both keys must give identical output on this picture.
    const std::vector<HashCase> cases = {
        {"MP_calcPixelExposureValue", {{0, {0.6f}}, {1, {0.5f}}}, 2, plain, 0x70f0da4c16a49be8ull},
        {"MP_calcPixelExposureValue", {{0, {0.3f}}, {1, {0.4f}}}, 2, plain, 0xc5470a8a14050707ull},
        {"MP_calcPixelExposureValue", {{0, {0.3f}}, {1, {0.4f}}}, 2, blended, 0x5562ca77bedf790eull},
        {"MP_calcPixelExposureValue", {{0, {0.8f}}, {1, {0.5f}}}, 2, opacityOnly, 0xeea006c56038bf75ull},
        {"MP_calcPixelBalanceShadowLight", {{0, {0.5f}}, {1, {0.5f}}}, 2, plain, 0x050d4c62655eab31ull},
        {"MP_calcPixelBalanceShadowLight", {{0, {0.5f}}, {1, {0.5f}}}, 2, blended, 0x0e16b6f66e06bffbull},
        {"MP_calcPixelmanualbwpoint", {{0, {0.1f}}, {1, {0.8f}}}, 2, plain, 0xa35c6d829a8f86bbull},
        {"MP_calcPixelmanualbwpoint", {{0, {0.1f}}, {1, {0.8f}}}, 2, blended, 0xf34ed5ae4673de4aull},
        {"MP_calcPixelautomaticbwpoint", {}, 0, plain, 0x033993dea38fdb5bull},
        {"MP_calcPixelManualRGBpoint", {{0, {0.1f}}, {1, {0.8f}}, {2, {0.0f}}, {3, {0.9f}}, {4, {0.2f}}, {5, {1.0f}}}, 6,
         plain, 0x71d47a4f94cf0ad1ull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.2f}}, {1, {0.5f}}, {2, {0.9f}}}, 3, blended, 0x626c23d3490925f5ull},
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1, plain, 0x32deefb5c7ffd223ull},
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1, blended, 0xc5d438ce59c726a0ull},
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1, opacityOnly, 0xc3ca5a9097ab7764ull},
        {"MP_calcPixelLogGradationLagrange", {{0, kCurve}}, 1, plain, 0x61b28bdc77f808c1ull},
        {"MP_calcPixelColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3, plain, 0x2cf8a77fa01f31d2ull},
        {"MP_calcPixelColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3, blended, 0x077164d4561c172aull},
        {"MP_calcPixelAdjustLuminance",
         {{0, {0.15f}}, {1, {0.25f}}, {2, {0.35f}}, {3, {0.45f}}, {4, {0.55f}}, {5, {0.65f}}, {6, {0.75f}}, {7, {0.9f}}},
         8, plain, 0x73a84b4179118aa0ull},
        {"MP_calcPixelAdjustLuminance",
         {{0, {0.15f}}, {1, {0.25f}}, {2, {0.35f}}, {3, {0.45f}}, {4, {0.55f}}, {5, {0.65f}}, {6, {0.75f}}, {7, {0.9f}}},
         8, blended, 0x81f2aae2e511dbe6ull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.2f}}, {1, {0.5f}}, {2, {0.9f}}}, 3, plain, 0xf6c03b69468dcfcbull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.6f}}, {1, {0.1f}}, {2, {0.3f}}}, 3, opacityOnly, 0x4f42d158836430f2ull},
        {"MP_calcPixelBalanceRGBShadowLight", {{0, {0.5f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.5f}}, {5, {0.5f}}},
         6, plain, 0xbd45453fb8a00de8ull},
        {"MP_calcPixelLogColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3, plain, 0x6aca14d1612a7325ull},
        {"MP_calcPixelLogColorGradation", {{0, kCurve}, {1, kCurve}, {2, kCurve}}, 3, {60.0f, 70.0f, true}, 0xaa94167970a480fcull},
        {"MP_calcPixelbwpoint", {}, -1, plain, 0x033993dea38fdb5bull},
        {"MP_calcPixelExposureValue", {{0, {0.3f}}, {1, {0.4f}}}, 2, {9.0f, 70.0f, true}, 0x4398780cde241ca1ull},
        {"MP_calcPixelExposureValue", {{0, {0.6f}}, {1, {0.5f}}}, 2, {30.0f, 100.0f, true}, 0x10e5a4f6d6d726b4ull},
        {"MP_calcPixelExposureValue", {{0, {0.6f}}, {1, {0.5f}}}, 2, {12.0f, 45.0f, false}, 0x51ba319448704f36ull},
        {"MP_calcPixelExposureValue", {{0, {0.7f}}, {1, {0.5f}}}, 2, {7.0f, 100.0f, true}, 0x5bb0ee982f18480cull},
        {"MP_calcPixelExposureValue", {{0, {0.7f}}, {1, {0.5f}}}, 2, {62.0f, 80.0f, true}, 0xf946d539c236aacfull},
        {"MP_calcPixelExposureValue", {{0, {0.7f}}, {1, {0.5f}}}, 2, {53.0f, 60.0f, false}, 0x9a488174ee537a1eull},
        {"MP_calcPixelBalanceShadowLight", {{0, {0.5f}}, {1, {0.5f}}}, 2, opacityOnly, 0x8d172a01950a9940ull},
        {"MP_calcPixelBalanceRGBShadowLight", {{0, {0.5f}}, {1, {0.4f}}, {2, {0.5f}}, {3, {0.6f}}, {4, {0.5f}}, {5, {0.5f}}},
         6, blended, 0x62a0f8da1e661c15ull},
        {"MP_calcPixelBalanceRGBShadowLight", {{0, {0.9f}}, {1, {0.1f}}, {2, {0.7f}}, {3, {0.9f}}, {4, {0.2f}}, {5, {0.3f}}},
         6, {35.0f, 90.0f, true}, 0x5417c2651fa99d8aull},
    };
    const Image src = picture();
    // Each case expects one hash under all three vector limits, so every vector path must give the
    // same samples.
    for (int limit : {0, 1, 2})
    for (const HashCase& c : cases) {
        MP_CpuSetVectorLimit(limit);
        MP_Params p = record();
        // The record also carries the picture size, matching what is passed to run.
        p.width = kW;
        p.height = kH;
        for (const auto& [row, values] : c.rows)
            for (std::size_t i = 0; i < values.size(); ++i)
                p.p[row][i] = values[i];
        // With no layer row the record keeps its defaults from record().
        if (c.layerRow >= 0)
            setLayer(p, c.layerRow, c.layerRow + 1, c.layer);
        const Image out = run(c.key, src, p, kW, kH);
        const std::uint64_t h = SampleHash(out);
        EXPECT_EQ(h, c.hash) << c.key << " layer " << c.layer.mode << "/" << c.layer.opacity << " vector limit "
                             << limit;
    }
    // Restores all vector paths so that tests run later are not held to a lower limit.
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

// Every layer mode over the exposure result, with opacity and an area of two shapes (one added,
// one cut away, both reaching past the picture's edge), on a width that leaves partial spans and
// partial vectors at each row's end. A few modes of each kind of rule are pinned one by one; the
// hash over all modes keeps the rest.
TEST_F(ColourResultHashTest, EveryLayerModeKeepsItsHash)
{
    // 1037 leaves a remainder at the end of each row for every vector width, as the comment above
    // requires.
    constexpr int w = 1037;
    constexpr int h = 23;
    const Image src = picture(w, h);
    // Mode 0 is pinned as well; a pinned mode whose id is not in the table is simply never
    // compared.
    const std::vector<std::pair<int, std::uint64_t>> pinned = {
        {3, 0xf758cd02b83b6fc6ull}, {7, 0xca2018ea56cce886ull}, {9, 0x38ef83388f047d5dull}, {12, 0x8d955a022cc3c2f1ull},
        {19, 0xf32c5a1f570dea39ull}, {20, 0xfe6617c6757b306aull}, {21, 0x99e62d3c67a93f6cull}, {28, 0x52d7a71381a0f9ccull},
        {30, 0x4219f8ef1093bc72ull}, {35, 0xbc6f6eb088e253e7ull}, {39, 0xd98ce35236c01f50ull}, {46, 0x5fac994afd6aa07eull},
        {52, 0x931aeaaf16b5986full}, {62, 0x55fc8a367256b68cull}, {64, 0xdcc4b82653170dc8ull}, {0, 0x7371d6260c114090ull}};
    for (int limit : {0, 1, 2}) {
        MP_CpuSetVectorLimit(limit);
        // The running hash starts from a fixed seed and folds in each mode's hash by xor and then
        // multiplication, so both the order of the table and each mode's result affect it.
        std::uint64_t all = 1469598103934665603ull;
        for (const MP_LayerMethodEntry& e : MP_LayerMethodTable) {
            MP_Params p = record();
            p.width = w;
            p.height = h;
            // The two exposure sliders stay fixed; only the layer mode varies.
            p.p[0][0] = 0.65f;
            p.p[1][0] = 0.5f;
            // Layer in row 2 at 70 % with the ellipse in row 3; the mode is the table entry's id,
            // passed as a float.
            setLayer(p, 2, 3, {static_cast<float>(e.id), 70.0f, true});
            const float cut[8] = {2.0f, 0.25f, 0.6f, 0.2f, 0.6f, 1.0f, 0.95f, 0.3f};
            // Columns 8 to 15 of the area row hold the second shape, next to the ellipse that
            // setLayer puts there.
            for (int i = 0; i < 8; ++i)
                p.p[3][8 + i] = cut[i];
            const std::uint64_t hash = SampleHash(run("MP_calcPixelExposureValue", src, p, w, h));
            all = (all ^ hash) * 1099511628211ull;
            for (const auto& [mode, expected] : pinned) {
                if (mode == e.id) {
                    EXPECT_EQ(hash, expected) << "mode " << mode << " vector limit " << limit;
                }
            }
        }
        // The combined hash covers every mode, pinned or not, and is checked once for each vector
        // limit.
        EXPECT_EQ(all, 0x7e242585e4a1793dull) << "vector limit " << limit;
    }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

// Pictures whose rows do not fill whole vector steps, curves that leave 0..1 or are degenerate,
// and luminance weights whose index runs past the table (kept to its low 16 bits) or below 0.
TEST_F(ColourResultHashTest, EdgeResultsKeepTheirHashes)
{
    // 317 is not a multiple of any vector width, and 403 rows leave a partial last band.
    constexpr int w = 317, h = 403;
    struct EdgeCase {
        const char* key;
        std::vector<std::pair<int, std::vector<float>>> rows;
        int layerRow;
        LayerCase layer;
        float lum[3];
        std::uint64_t hash;
    };
    // wild zigzags between 0 and 1; every even-indexed entry of flat is 0.5.
    const std::vector<float> wild = {0.0f, 0.9f, 0.1f, 0.0f, 0.3f, 1.0f, 0.5f, 0.0f, 0.7f, 1.0f, 1.0f, 0.2f};
    const std::vector<float> flat = {0.5f, 0.2f, 0.5f, 0.7f, 0.5f, 0.1f, 0.5f, 0.9f, 0.5f, 0.3f, 0.5f, 1.0f};
    // Eight rows alternating 1 and 0.
    const std::vector<std::pair<int, std::vector<float>>> zigzag = {
        {0, {1.0f}}, {1, {0.0f}}, {2, {1.0f}}, {3, {0.0f}}, {4, {1.0f}}, {5, {0.0f}}, {6, {1.0f}}, {7, {0.0f}}};
    const LayerCase plain{0.0f, 100.0f, false};
    const LayerCase blended{3.0f, 80.0f, true};
    const LayerCase screen{5.0f, 100.0f, false};
    // These weights sum to 1.0; past sums to 1.3 − 0.2 + 0.9 = 2.0 and has one negative weight.
    const float normal[3] = {0.299f, 0.587f, 0.114f};
    const float past[3] = {1.3f, -0.2f, 0.9f};
    // A NaN weight in two cases of different operators; both expect the same hash.
    const float nan = std::nanf("");
    const std::vector<EdgeCase> cases = {
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1, plain, {normal[0], normal[1], normal[2]}, 0xa5aed530e756e6ceull},
        {"MP_calcPixelGradationLagrange", {{0, wild}}, 1, plain, {past[0], past[1], past[2]}, 0x0a47185cac589730ull},
        {"MP_calcPixelGradationLagrange", {{0, wild}}, 1, blended, {past[0], past[1], past[2]}, 0x610c84beabca082bull},
        {"MP_calcPixelGradationLagrange", {{0, flat}}, 1, plain, {normal[0], normal[1], normal[2]}, 0x4065e8a700f212f5ull},
        {"MP_calcPixelGradationLagrange", {{0, kCurve}}, 1, plain, {nan, 0.5f, 0.5f}, 0x90395597138c6bdbull},
        {"MP_calcPixelLogGradationLagrange", {{0, wild}}, 1, blended, {normal[0], normal[1], normal[2]}, 0x387de598ea530d2eull},
        {"MP_calcPixelLogGradationLagrange", {{0, kCurve}}, 1, plain, {-0.5f, 0.2f, 0.1f}, 0x5634bc2e9c9bd266ull},
        {"MP_calcPixelColorGradation", {{0, wild}, {1, kCurve}, {2, flat}}, 3, plain, {past[0], past[1], past[2]}, 0x589d136bba139442ull},
        {"MP_calcPixelColorGradation", {{0, wild}, {1, kCurve}, {2, flat}}, 3, screen, {normal[0], normal[1], normal[2]}, 0x34da277d562c8ae9ull},
        {"MP_calcPixelLogColorGradation", {{0, kCurve}, {1, wild}, {2, kCurve}}, 3, blended, {past[0], past[1], past[2]}, 0x34bf376513c8db05ull},
        {"MP_calcPixelAdjustLuminance", zigzag, 8, plain, {normal[0], normal[1], normal[2]}, 0x3a5cf683fb725c52ull},
        {"MP_calcPixelAdjustLuminance", zigzag, 8, plain, {past[0], past[1], past[2]}, 0x35b4df0c9eadce4bull},
        {"MP_calcPixelAdjustLuminance", zigzag, 8, screen, {-0.5f, 0.2f, 0.1f}, 0xd8082eecb2e6092bull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.2f}}, {1, {0.5f}}, {2, {0.9f}}}, 3, plain, {normal[0], normal[1], normal[2]}, 0xb3d1a8eee4130cf3ull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.9f}}, {1, {0.0f}}, {2, {0.1f}}}, 3, plain, {past[0], past[1], past[2]}, 0xe1a4bc6bcf398f92ull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.4f}}, {1, {0.7f}}, {2, {0.6f}}}, 3, screen, {0.5f, nan, 0.2f}, 0x90395597138c6bdbull},
        {"MP_calcPixelpercentbwpoint", {{0, {0.4f}}, {1, {0.7f}}, {2, {0.6f}}}, 3, blended, {0.2f, 0.3f, 0.5f}, 0xe6be09edc2c252f1ull},
    };
    Image src = picture();
    // Keeps the first 3·317·403 samples of the 320×600 picture, so its content wraps into rows of
    // width 317.
    src.resize(3 * static_cast<std::size_t>(w) * h);
    // Pure black and white pixels and single bright channels, where quotients and clamps meet.
    for (std::size_t i = 0; i < src.size(); i += 3 * 97) {
        src[i] = src[i + 1] = src[i + 2] = (i / 97) % 2 ? 65535 : 0;
        // The next pixel gets one channel at 65535, and the channel cycles: i = 0 sets channel 0,
        // and i = 291 gives (291/3)%3 = 1. The guard keeps the last write inside the buffer.
        if (i + 3 < src.size())
            src[i + 3 + (i / 3) % 3] = 65535;
    }
    for (int limit : {0, 1, 2})
    for (const EdgeCase& c : cases) {
        MP_CpuSetVectorLimit(limit);
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.lumr = c.lum[0];
        p.lumg = c.lum[1];
        p.lumb = c.lum[2];
        for (const auto& [row, values] : c.rows)
            for (std::size_t i = 0; i < values.size(); ++i)
                p.p[row][i] = values[i];
        setLayer(p, c.layerRow, c.layerRow + 1, c.layer);
        // geometry_needed is set only when the layer has an area, from that layer's area row.
        if (c.layer.geometry)
            p.geometry_needed = MP_CalcGeometryNeeded(&p, c.layerRow + 1);
        const Image out = direct(c.key, src, p, w, h);
        // The case number is its index in cases, found from the pointer difference.
        EXPECT_EQ(SampleHash(out), c.hash) << c.key << " case " << (&c - cases.data()) << " vector limit " << limit;
    }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

// The balance statistics on a picture whose darkest and brightest parts are large flat areas
// (a clipped sky over a grey wall): many samples share the limit values, so their sums grow large.
TEST_F(ColourResultHashTest, BalanceOnLargeFlatAreasKeepsItsHash)
{
    Image src = picture();
    // The first half of the samples becomes a flat bright area: 60000, 60900 and 61800 for the
    // three channels.
    for (std::size_t i = 0; i < src.size() / 2; ++i)
        src[i] = static_cast<std::uint16_t>(60000 + (i % 3) * 900);
    // The second half becomes a near-flat grey, 15000 plus 0, 700 or 1400 by channel, plus the old
    // sample >> 10 (0 to 63), so a trace of texture stays.
    for (std::size_t i = src.size() / 2; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>(15000 + (i % 3) * 700 + (src[i] >> 10));
    struct Case {
        const char* key;
        int layerRow;
        LayerCase layer;
        std::uint64_t hash;
    };
    const Case cases[] = {{"MP_calcPixelBalanceShadowLight", 2, {0.0f, 100.0f, false}, 0x85578c40743743ebull},
                          {"MP_calcPixelBalanceShadowLight", 2, {3.0f, 80.0f, true}, 0xb87762bd2cdd13deull},
                          {"MP_calcPixelBalanceRGBShadowLight", 6, {0.0f, 100.0f, false}, 0x786cbac0cf7fef48ull}};
    for (int limit : {0, 1, 2})
        for (const Case& c : cases) {
            MP_CpuSetVectorLimit(limit);
            MP_Params p = record();
            p.width = kW;
            p.height = kH;
            // Rows below the layer row get 0.3, 0.4 and 0.5 in turn in column 0.
            for (int row = 0; row < c.layerRow; ++row)
                p.p[row][0] = 0.3f + 0.1f * static_cast<float>(row % 3);
            setLayer(p, c.layerRow, c.layerRow + 1, c.layer);
            const Image out = run(c.key, src, p, kW, kH);
            EXPECT_EQ(SampleHash(out), c.hash) << c.key << " vector limit " << limit;
        }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

// A picture with fewer rows than bands leaves bands without rows: the counts of an earlier,
// larger picture must not reach its percentiles.
TEST_F(ColourResultHashTest, PercentileCountsOnlyTheCurrentPicture)
{
    MP_Params p = record();
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.9f;
    setLayer(p, 3, 4, {0.0f, 100.0f, false});
    // A 7×2 picture, with fewer rows than bands as the comment above says.
    const Image small = noiseImage(7, 2, 5);
    // Each run gets its own copy of p, so no run starts from a record that an earlier run was
    // handed.
    MP_Params first = p;
    const Image alone = direct("MP_calcPixelpercentbwpoint", small, first, 7, 2);
    MP_Params big = p;
    // A large black picture runs in between; its output is discarded, and only the counts it may
    // leave behind matter.
    direct("MP_calcPixelpercentbwpoint", flatImage(kW, kH, 0, 0, 0), big, kW, kH);
    MP_Params again = p;
    // The operator must change the small picture, otherwise the equality below would hold
    // trivially.
    EXPECT_NE(alone, small);
    EXPECT_EQ(direct("MP_calcPixelpercentbwpoint", small, again, 7, 2), alone);
}

// A cube far from the identity, with values beyond 0..1 that the store clamps.
std::vector<float> cube(int N)
{
    // Entries run with r fastest, then g, then b, three floats each.
    std::vector<float> lut(3 * static_cast<std::size_t>(N) * N * N);
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                const float x = static_cast<float>(r) / (N - 1), y = static_cast<float>(g) / (N - 1),
                            z = static_cast<float>(b) / (N - 1);
                float* o = &lut[3 * ((static_cast<std::size_t>(b) * N + g) * N + r)];
                // Goes past 1, to 0.9 + 0.15 = 1.05 at x = 1, z = 1.
                o[0] = std::sqrt(x) * 0.9f + 0.15f * z;
                // Drops below 0, to −0.05 at x = y = 0.
                o[1] = y * y * 0.8f + 0.3f * x - 0.05f;
                // Stays at 0.5 or above because 3z ≤ 3 < π keeps the sine non-negative; it peaks
                // at 1.1.
                o[2] = 0.5f + 0.6f * std::sin(3.0f * z) * (1.0f - 0.5f * y);
            }
    return lut;
}

TEST_F(ColourResultHashTest, LutResultsKeepTheirHashes)
{
    // width: rows whose length is no multiple of the vector width end in single pixels;
    // damaged: a few entries of the table are NaN or infinite, as a broken file gives.
    struct LutCase {
        // N values cover 1, 2, 3, 17, 33, 64, 129 and 130; blend modes 0, 3, 5 and 12.
        int N;
        int blendMode;
        int width;
        bool damaged;
        std::uint64_t hash;
    };
    const LutCase cases[] = {{33, 0, kW, false, 0x0437f0a2e8bcc1beull},
                              {17, 3, kW, false, 0x4aba5a5087b53db6ull},
                              {2, 12, kW, false, 0x2093debfb5c2dca1ull},
                              {1, 0, kW, false, 0x5897133d67da4f83ull},
                              {64, 0, kW, false, 0x2faf8f0bf8dec5edull},
                              {129, 0, kW, false, 0x8035779ed39abf7eull},
                              {130, 0, kW, false, 0xddbd436434aaac7bull},
                              {33, 0, kW - 3, false, 0x35fdfef03a620e43ull},
                              {33, 5, kW - 5, false, 0xb05a65ed85425741ull},
                              {3, 0, kW - 1, false, 0xc7090537345a78a5ull},
                              {17, 0, kW, true, 0xf043402846cc6c48ull},
                              {17, 3, kW, true, 0x42020b25eb8bd5ffull}};
    for (int limit : {0, 1, 2})
    for (const LutCase& c : cases) {
        MP_CpuSetVectorLimit(limit);
        // cube divides by N − 1, so a size of 1 builds a two-point cube; the call below still
        // passes N = 1.
        std::vector<float> lut = cube(c.N == 1 ? 2 : c.N);
        if (c.damaged)
            for (std::size_t i = 7; i < lut.size(); i += 97)
                lut[i] = (i / 97) % 3 == 0 ? INFINITY : ((i / 97) % 3 == 1 ? -INFINITY : NAN);
        // A fresh picture each time, because MP_calcLUTtoImage writes its result into img.
        Image img = picture(c.width, kH);
        MP_calcLUTtoImage(c.width, kH, c.N, lut.data(), c.blendMode, img.data());
        const std::uint64_t h = SampleHash(img);
        // All three vector limits must reproduce the same hash.
        EXPECT_EQ(h, c.hash) << "N " << c.N << " mode " << c.blendMode << " width " << c.width << " damaged "
                             << c.damaged << " vector limit " << limit;
    }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace

namespace {

// Every layer mode over the table's colours, on the padded table and on one interpolated from the
// caller's table directly, with a row that ends in single pixels: one hash over all modes, the
// same on every vector path. A few entries are damaged, so NaN and infinite colours reach the
// rules too.
TEST_F(ColourResultHashTest, LutEveryLayerModeKeepsItsHash)
{
    // A width of 315 ends each row in single pixels, as the comment above says.
    constexpr int w = kW - 5;
    constexpr int h = 24;
    for (int limit : {0, 1, 2}) {
        MP_CpuSetVectorLimit(limit);
        for (const int N : {17, 130}) {
            std::vector<float> lut = cube(N);
            // Damage starts at index 11 and repeats every 389th entry, cycling +∞, −∞ and NaN.
            for (std::size_t i = 11; i < lut.size(); i += 389)
                lut[i] = (i / 389) % 3 == 0 ? INFINITY : ((i / 389) % 3 == 1 ? -INFINITY : NAN);
            std::uint64_t all = 1469598103934665603ull;
            for (const MP_LayerMethodEntry& e : MP_LayerMethodTable) {
                // Rebuilt for each mode, since the previous mode overwrote it.
                Image img = picture(w, h);
                MP_calcLUTtoImage(w, h, N, lut.data(), e.id, img.data());
                all = (all ^ SampleHash(img)) * 1099511628211ull;
            }
            // One expected combined hash per table size, the same under every vector limit.
            EXPECT_EQ(all, N == 17 ? 0xb62653dbd0891ea5ull : 0x13c1632b11650aa9ull)
                << "N " << N << " vector limit " << limit;
        }
    }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
