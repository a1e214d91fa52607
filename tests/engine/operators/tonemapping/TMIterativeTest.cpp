// The iterative tone mapping with its recorded finishing passes: the sequence of base and
// finishing calls, their rows and progress shares, the luminance mask, the final blend or copy,
// in-place runs, allocation failures, an abort and the catalogue entries.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/sharpen/MP_SoftContrastDetail.h"
#include "engine/operators/tonemapping/MP_TMBase.h"
#include "engine/operators/tonemapping/MP_TMIterative.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"
#include "tests/engine/operators/denoise/CatalogueRows.h"
#include "tests/engine/operators/tonemapping/ToneMapTestSupport.h"

#include <cmath>
#include <string>

using namespace tmtest;

namespace {

// Describes one of the two iterative modes: whether the finishing pass is the brilliance one, the
// base strength k, the finishing strength at intensity 0 and 1, and the six spline y values of the
// finishing row 2.
struct Variant {
    const char* name;
    bool brilliance;
    float k;                 // base strength of every iteration
    float finish[2];         // finishing p[1][0] at "Intensität" 0 and 1
    float spline[6];         // finishing row-2 y values
};

const Variant kVariants[] = {
    {"contrast", false, 0.4f, {0.505f, 1.0f}, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f}},
    {"brilliance", true, 0.25f, {0.499f, 0.4f}, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}},
};

class TMIterative : public ToneMapTest {
protected:
    // Clears the log of finishing calls, so that each test counts only the calls of its own runs,
    // and starts with no allocation failure armed.
    void SetUp() override
    {
        ToneMapTest::SetUp();
        MP_ClearSoftFinishCalls();
        MP_FailAllocationAt(0);
    }
    void TearDown() override
    {
        MP_FailAllocationAt(0);
        ToneMapTest::TearDown();
    }

    // Intensity goes into row 1 and the kernel half-widths are computed from row 0, as the
    // executor would do it, so both the driver and expectedBasePasses see the same kernel.
    static MP_Params iterRecord(float intensity = 0.6f)
    {
        MP_Params p = record(Path::Plain);
        p.p[1][0] = intensity;
        p.p[2][0] = 0.25f;
        setGradation(p, 1.0f);
        // What the executor fills: full-size scaling and the half-widths of the kernel rows.
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 1.0f;
        p.loopstep = 1;
        p.cpu_loopstep_mulitplier = 16.0f;  // radius 25 on a grid of 2
        MP_calcKernelShape(static_cast<int>(p.p[0][0] * 500.0f), &p);
        return p;
    }

    // The two flags are always opposite, so exactly one finishing mode is on for each variant.
    static int iterate(const Variant& v, std::uint16_t* src, std::uint16_t* dst, MP_Params& p, int w = W, int h = H)
    {
        return MP_calcTMiterative(w, h, src, dst, 6, 6, &p, v.brilliance, !v.brilliance);
    }

    // Four base passes as the driver runs them, from the source on, each followed by its
    // finishing pass with the rows the recording test checks.
    static Image expectedBasePasses(const Variant& v, const Image& src, const MP_Params& caller)
    {
        Image work(src.size());
        // The grey plane is a third of the RGB size. The copy and blur buffers are full RGB, and
        // all three are reused across the four passes.
        std::vector<std::uint16_t> plane(src.size() / 3), copy(src.size()), blur(src.size());
        const float intensity = caller.p[1][0];
        // Only pass 0 reads the source. Later passes read and write work in place, so each base
        // pass builds on the previous finishing pass.
        for (int i = 0; i < 4; ++i) {
            MP_Params local = caller;
            // Each base pass gets the flat gradation at k, full opacity in row 6 and a cleared row
            // 7, so there is no geometry and no layer mix.
            setGradation(local, v.k);
            local.p[6][0] = 0.0f;
            local.p[6][1] = 100.0f;
            std::memset(local.p[7], 0, sizeof local.p[7]);
            MP_calcPixelTMbaseWithBuffers(W, H, i == 0 ? src.data() : work.data(), work.data(), 6, 6, &local,
                                          plane.data(), copy.data());
            // The finishing radius grows with each pass: 0.75, 1.5, 2.25 and 3.0.
            local.p[0][0] = 0.75f * static_cast<float>(i + 1);
            local.p[1][0] = v.finish[0] + (v.finish[1] - v.finish[0]) * intensity;
            // The spline x values are spread evenly at 0, 0.2, …, 1.0, with the variant's y
            // values.
            for (int k = 0; k < 6; ++k) {
                local.p[2][2 * k] = 0.2f * static_cast<float>(k);
                local.p[2][2 * k + 1] = v.spline[k];
            }
            local.p[3][0] = 0.0f;
            local.p[3][1] = 100.0f;
            std::memset(local.p[4], 0, sizeof local.p[4]);
            // Brilliance selects the soft-contrast pass and the other variant the soft-detail
            // pass. Both run in place on work with the shared buffers.
            const int r = v.brilliance ? MP_calcPixelSoftContrastWithBuffers(W, H, work.data(), work.data(), 6, 6,
                                                                             &local, plane.data(), copy.data(),
                                                                             blur.data())
                                       : MP_calcPixelSoftDetailWithBuffers(W, H, work.data(), work.data(), 6, 6,
                                                                           &local, plane.data(), copy.data(),
                                                                           blur.data());
            EXPECT_EQ(r, MP_SUCCESS);
        }
        return work;
    }
};

TEST_F(TMIterative, FourBaseAndFourFinishingPassesWithTheirRowsAndShares)
{
    const Image src = gradientNoise(W, H, 21);
    for (const Variant& v : kVariants)
        for (int end = 0; end < 2; ++end) {
            MP_ClearSoftFinishCalls();
            MP_Params p = iterRecord(static_cast<float>(end));
            Image in = src, out(src.size(), 0x5a5a);
            // There are eight passes with 0.1 each, so the offset goes from 0.2 to 0.2 + 8 · 0.1 =
            // 1.0.
            MP_CurrentProgressOffset = 0.2f;
            MP_CurrentProgressRange = 0.8f;
            ASSERT_EQ(iterate(v, in.data(), out.data(), p), MP_SUCCESS);
            EXPECT_EQ(in, src);
            // Each pass advanced the offset by one eighth of the call's range.
            EXPECT_NEAR(MP_CurrentProgressOffset, 1.0f, 1e-6f);
            EXPECT_NEAR(MP_CurrentProgressRange, 0.1f, 1e-7f);
            // The last base pass ran with the flat spline at k.
            for (int i : {0, 30000, 65535})
                EXPECT_NEAR(TMGradationLUT[i], v.k, 1e-5f) << v.name;

            const MP_SoftFinishLog& log = MP_SoftFinishCalls();
            ASSERT_EQ(log.count, 4) << v.name;
            for (int i = 0; i < 4; ++i) {
                const MP_SoftFinishCall& c = log.calls[i];
                const std::string at = std::string(v.name) + " pass " + std::to_string(i);
                EXPECT_EQ(c.contrast, v.brilliance) << at;
                // Every finishing pass works in place on one internal image that is never the
                // caller's destination, so the destination is written only at the end.
                EXPECT_EQ(c.image, log.calls[0].image) << at;
                EXPECT_EQ(static_cast<const void*>(c.src), static_cast<const void*>(c.image)) << at;
                EXPECT_NE(c.image, out.data()) << at;
                EXPECT_NE(c.grey, nullptr);
                EXPECT_NE(c.rgb1, nullptr);
                EXPECT_NE(c.rgb2, nullptr);
                EXPECT_FLOAT_EQ(c.rows[0][0], 0.75f * static_cast<float>(i + 1)) << at;
                // At intensity 0 or 1 the interpolated finishing strength must be the
                // corresponding endpoint exactly, within 1e-6.
                EXPECT_NEAR(c.rows[1][0], v.finish[end], 1e-6f) << at;
                for (int k = 0; k < 6; ++k) {
                    EXPECT_FLOAT_EQ(c.rows[2][2 * k], 0.2f * static_cast<float>(k)) << at;
                    EXPECT_FLOAT_EQ(c.rows[2][2 * k + 1], v.spline[k]) << at;
                }
                EXPECT_EQ(c.rows[3][0], 0.0f);
                EXPECT_EQ(c.rows[3][1], 100.0f);
                for (float f : c.rows[4])
                    EXPECT_EQ(f, 0.0f) << at;
                // Finishing pass i runs after its own base pass, so it sees 0.2 + 0.1 · (2i + 1):
                // 0.3 for the first and 0.9 for the last.
                EXPECT_NEAR(c.progressOffset, 0.2f + 0.1f * static_cast<float>(2 * i + 1), 1e-6f) << at;
                EXPECT_NEAR(c.progressRange, 0.1f, 1e-7f) << at;
            }
        }
}

TEST_F(TMIterative, IterationZeroReadsTheSourceAndLaterOnesTheWorkImage)
{
    // Full-strength mask, no layer: the result is the work image after four chained base passes.
    const Image src = gradientNoise(W, H, 22);
    for (const Variant& v : kVariants) {
        MP_Params p = iterRecord();
        const Image expected = expectedBasePasses(v, src, p);
        Image in = src, out(src.size(), 0x5a5a);
        ASSERT_EQ(iterate(v, in.data(), out.data(), p), MP_SUCCESS);
        // The driver must reproduce the hand-chained passes byte for byte.
        EXPECT_EQ(out, expected) << v.name;
        EXPECT_NE(out, src);
    }
}

TEST_F(TMIterative, OneBufferGivesTheSameBytesAsTwo)
{
    const Image src = gradientNoise(W, H, 23);
    for (const Variant& v : kVariants)
        for (float opacity : {100.0f, 60.0f}) {
            MP_Params p = iterRecord();
            p.p[6][1] = opacity;
            p.p[5][3] = 0.3f;  // mask on
            Image in = src, two(src.size());
            ASSERT_EQ(iterate(v, in.data(), two.data(), p), MP_SUCCESS);
            Image one = src;
            MP_Params q = iterRecord();
            q.p[6][1] = opacity;
            q.p[5][3] = 0.3f;
            ASSERT_EQ(iterate(v, one.data(), one.data(), q), MP_SUCCESS);
            EXPECT_EQ(one, two) << v.name << " " << opacity;
        }
}

TEST_F(TMIterative, LuminanceMaskMixesTowardsTheSourceByTheCurve)
{
    const Image src = gradientNoise(W, H, 24);
    const Image processed = gradientNoise(W, H, 25);
    MP_Params p = iterRecord();
    p.lumr = 0.3f;
    p.lumg = 0.59f;
    p.lumb = 0.11f;

    // Every y above 0.999: nothing to do.
    setGradation(p, 0.9995f);
    Image work = processed;
    MP_MT_ApplyLuminanceSplineMask(W, H, src.data(), work.data(), &p);
    EXPECT_EQ(work, processed);

    // A curve at 0 gives the source.
    setGradation(p, 0.0f);
    work = processed;
    MP_MT_ApplyLuminanceSplineMask(W, H, src.data(), work.data(), &p);
    EXPECT_EQ(work, src);

    // One y at 0.999, the rest at 1: the weight of the source luminance in 16383 parts.
    setGradation(p, 1.0f);
    // Lowering one spline y to 0.999 turns the mask on while most of the curve stays at full
    // weight.
    p.p[5][1] = 0.999f;
    work = processed;
    MP_MT_ApplyLuminanceSplineMask(W, H, src.data(), work.data(), &p);
    // The weights are truncated: 4914, 9665 and 1802 sum to 16381, so white gives (65535 · 16381)
    // >> 14 = 65523, not 65535.
    const int wr = static_cast<int>(0.3f * 16383.0f), wg = static_cast<int>(0.59f * 16383.0f),
              wb = static_cast<int>(0.11f * 16383.0f);
    int full = 0;
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const int Y = std::min(65535, (src[i] * wr + src[i + 1] * wg + src[i + 2] * wb) >> 14);
        // The mask weight is the spline value in 14-bit fixed point. The mix (m · processed +
        // (16384 − m) · source) >> 14 gives processed exactly when m is 16384.
        const int m = static_cast<int>(MP_SplineTable[Y] * 16384.0f);
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(work[i + c], (m * processed[i + c] + (16384 - m) * src[i + c]) >> 14) << i;
        if (m == 16384) {
            ++full;
            EXPECT_EQ(work[i], processed[i]);
        }
    }
    // At least one pixel must reach full weight, so the exact-equality branch is exercised.
    EXPECT_GT(full, 0);
}

TEST_F(TMIterative, SelectiveAreasBlendOverTheSourceAndTheNeutralLayerCopies)
{
    const Image src = gradientNoise(W, H, 26);
    const Variant& v = kVariants[0];
    MP_Params plain = iterRecord();
    const Image processed = expectedBasePasses(v, src, plain);

    MP_Params p = iterRecord();
    float* f = p.p[7];
    const float ellipse[8] = {1.0f, 0.25f, 0.3f, 0.5f, 1.0f, 1.0f, 0.5f, 0.5f};
    std::copy(ellipse, ellipse + 8, f);
    // The destination fill of 0x5a5a is not checked here, but every pixel outside the ellipse must
    // be the exact source and every pixel fully inside must be within 1 of the chained passes.
    Image in = src, out(src.size(), 0x5a5a);
    ASSERT_EQ(iterate(v, in.data(), out.data(), p), MP_SUCCESS);
    // The run itself sets geometry_needed, and the opacity lookup below depends on it.
    ASSERT_GT(p.geometry_needed, 0);
    int outside = 0, inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float o = MP_calcGeometryMethodOpacity(x, y, W, H, 7, &p);
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
            for (int c = 0; c < 3; ++c) {
                if (o <= 0.0f)
                    ASSERT_EQ(out[at + c], src[at + c]) << x << "," << y;
                else if (o >= 1.0f)
                    ASSERT_NEAR(out[at + c], processed[at + c], 1) << x << "," << y;
            }
            outside += o <= 0.0f;
            inside += o >= 1.0f;
        }
    // Both regions must be non-empty, or one of the branches above would prove nothing.
    EXPECT_GT(outside, 0);
    EXPECT_GT(inside, 0);
}

TEST_F(TMIterative, FailedAllocationOrAbortLeavesTheDestination)
{
    const Image src = gradientNoise(W, H, 27);
    for (const Variant& v : kVariants) {
        for (int n = 1; n <= 4; ++n) {
            MP_Params p = iterRecord();
            Image in = src, out(src.size(), 0x5a5a);
            // Failing any of the first four allocations must return MP_OUTOFMEMORY without
            // touching the destination.
            MP_FailAllocationAt(n);
            EXPECT_EQ(iterate(v, in.data(), out.data(), p), MP_OUTOFMEMORY) << v.name << " " << n;
            MP_FailAllocationAt(0);
            EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << v.name << " " << n;
        }
        MP_Params p = iterRecord();
        Image in = src, out(src.size(), 0x5a5a);
        // An abort still returns MP_SUCCESS, yet the destination stays untouched, so the final
        // copy or blend is skipped.
        MP_UI_SetAbort(1);
        EXPECT_EQ(iterate(v, in.data(), out.data(), p), MP_SUCCESS);
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << v.name;
    }
}

TEST_F(TMIterative, TheDispatcherRunsBothKeys)
{
    const Image src = gradientNoise(W, H, 28);
    // Both keys must reach the iterative driver through the dispatcher and change the image.
    for (const char* key : {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance"}) {
        MP_Params p = iterRecord();
        const Image out = run(key, src, p);
        EXPECT_NE(out, src) << key;
    }
}

TEST_F(TMIterative, CatalogueEntriesCarryTheirRowsAboveThePageLimit)
{
    const CatalogueRows cat =
        readCatalogueRows({"name", "version", "type", "pano", "precalcSmooth", "readBWpoint", "calcBW", "calcGradation",
                           "visible"},
                          {"visible", "name", "low", "high", "unit", "min", "max", "default", "tooltip", "category",
                           "isradius", "hastexture"});
    ASSERT_EQ(cat.error, "");
    const std::vector<std::string> rows = {
        "slider 0 Radius klein groß px 1 500 0.0 tooltip TM Radius  0 0",
        "slider 1 Intensität niedrig hoch % 0 100 0.501 tooltip TM Intensität  0 0",
        "slider 1 Lichtkompression gering stark % 0 100 0.25 tooltip TM Lichtkompression  0 0",
        "slider 0 Makrodetail   % 0 100 0.0 tooltip TM Makrodetail  0 0",
        "slider 0 Mikrodetail   % 0 100 0.0 tooltip TM Mikrodetail  0 0",
        "spline 1 Maskierung      1 tooltip TM Maskierung 1  ",
        "combo 1        tooltip LayerEffekt Combo   ",
        "geometry 1        tooltip Geometry   ",
    };
    const struct {
        const char* key;
        const char* head;
    } entries[] = {
        {"MP_calcPixelTMitercontrast", "Iter Tonemapping Kontrast 14 tonemapping 1 0 0 0 1 1"},
        {"MP_calcPixelTMiterbrillance", "Iter Tonemapping Brillanz 14 tonemapping 1 0 0 0 1 1"},
    };
    for (const auto& e : entries) {
        // Each key must appear exactly once, with the expected head and the same eight rows for
        // both modes.
        ASSERT_EQ(cat.heads.count(e.key), 1u) << e.key;
        EXPECT_EQ(cat.heads.at(e.key), e.head);
        EXPECT_EQ(cat.rows.at(e.key), rows) << e.key;
        // Pages are built up to version 3 only.
        EXPECT_GT(std::stoi(cat.heads.at(e.key).substr(cat.heads.at(e.key).find(" 14 ") + 1)), 3);
    }
    // The Retinex keys are dispatched in tests but have no catalogue entry.
    EXPECT_EQ(cat.heads.count("MP_calcPixelRetinex"), 0u);
    EXPECT_EQ(cat.heads.count("MP_calcPixelLumRetinex"), 0u);
}

} // namespace
