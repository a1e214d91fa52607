// The shared framework of the local tone-mapping operators: buffers, bands and workers,
// kernel walk at the borders, tables, pre-filter plane and the guards against bad input.

#include "engine/core/MP_DriversToneMapping.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"
#include "tests/engine/operators/tonemapping/ToneMapTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace tmtest;

namespace {

// Each test that loops over kPaths runs every case once on each of the three row workers that
// record() can select.
const Path kPaths[] = {Path::Plain, Path::Small3x3, Path::Blended};

class ToneMapFramework : public ToneMapTest {};

// The test gives one buffer as both source and destination, and expects the same bytes as with
// separate buffers. It passes only if no worker reads a source pixel after its own output has
// overwritten it.
TEST_F(ToneMapFramework, OneBufferGivesTheSameBytesAsTwo)
{
    const Image src = gradientNoise(W, H, 3);
    for (const char* key : allKeys())
        for (Path path : kPaths) {
            // The same record serves both runs. run() takes it by reference and hands it back
            // completed by the executor, while runInPlace() works on a copy of that completed
            // record.
            MP_Params p = record(path);
            EXPECT_EQ(run(key, src, p), runInPlace(key, src, p)) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, WorkerCountDoesNotChangeTheResult)
{
    const Image src = gradientNoise(W, H, 4);
    for (const char* key : allKeys())
        for (Path path : kPaths) {
            // setWorkers() re-applies the start settings, and record() reads the settings through
            // MP_InitParamsFromSettings. That is why the record is built after each setWorkers()
            // call, not once outside the loop.
            setWorkers(1);
            const Image one = run(key, src, record(path));
            setWorkers(8);
            const Image eight = run(key, src, record(path));
            EXPECT_EQ(one, eight) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, EveryRowOfATallPictureIsComputed)
{
    // 1282 rows in 10 passes of 2 bands: float rounding of the schedule must not lose the last row.
    const int w = 600, h = 1282;
    setWorkers(2);
    const Image src = gradientNoise(w, h, 5);
    for (const char* key : {"MP_calcPixelTMmeandiff", "MP_calcPixelTMfattal", "MP_calcPixelTMsigmoid"})
        for (Path path : kPaths) {
            MP_Params p = record(path, w, h);
            // The 3x3 path keeps the zero radius that record() gives it. The other paths get a
            // small nonzero radius in place of record()'s 0.05.
            p.p[0][0] = path == Path::Small3x3 ? 0.0f : 0.004f;
            // Whatever the scratch held before must not show through.
            std::memset(MP_GetBuffer(static_cast<std::size_t>(w) * h * 6), 0x77, static_cast<std::size_t>(w) * h * 6);
            // The two runs differ both in the scratch pattern and in the destination fill (0x1111
            // against 0xeeee). Equal outputs therefore mean that every destination pixel, the last
            // row included, was written from the source alone.
            const Image a = run(key, src, p, w, h, 0x1111);
            std::memset(MP_GetBuffer(static_cast<std::size_t>(w) * h * 6), 0x33, static_cast<std::size_t>(w) * h * 6);
            const Image b = run(key, src, p, w, h, 0xeeee);
            ASSERT_EQ(a, b) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, PanoramaModeWrapsColumnsOnlyWhenOn)
{
    const Image src = gradientNoise(W, H, 6);
    // XOR with 0x7fff flips the low fifteen bits of every channel in the last three columns. This
    // guarantees those samples differ from the source.
    Image changed = src;
    for (int y = 0; y < H; ++y)
        for (int x = W - 3; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                changed[3 * (static_cast<std::size_t>(y) * W + x) + c] ^= 0x7fff;
    // The lambda compares only column 0, at index 3 * y * W + c, between the original and the
    // altered picture. A difference there can only come from a neighbourhood that reaches the far
    // edge.
    auto firstColumnDiffers = [&](const char* key, Path path) {
        MP_Params p = record(path);
        const Image a = run(key, src, p);
        const Image b = run(key, changed, p);
        for (int y = 0; y < H; ++y)
            for (int c = 0; c < 3; ++c)
                if (a[3 * static_cast<std::size_t>(y) * W + c] != b[3 * static_cast<std::size_t>(y) * W + c])
                    return true;
        return false;
    };
    for (const char* key : {"MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlin", "MP_calcPixelTMlummeangrad"})
        for (Path path : kPaths) {
            // With panorama off, column 0's neighbourhood is clipped at the left border and never
            // reaches columns W-3 to W-1. With it on, columns wrap, so even the 3x3 worker's reach
            // of one column lands on column W-1.
            MP_UI_SetPanoramaMode(0);
            EXPECT_FALSE(firstColumnDiffers(key, path)) << key << " " << pathName(path);
            MP_UI_SetPanoramaMode(1);
            EXPECT_TRUE(firstColumnDiffers(key, path)) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, PixelsOutsideTheSelectiveAreaKeepTheirSource)
{
    const Image src = gradientNoise(W, H, 7);
    for (const char* key : allKeys()) {
        MP_Params p = record(Path::Plain);
        // The values in row 7 configure the selective area that MP_calcGeometryMethodOpacity
        // evaluates for each pixel below.
        float* f = p.p[7];
        f[0] = 1.0f;   // additive ellipse with a soft edge
        f[1] = 0.25f;
        f[2] = 0.3f;
        f[3] = 0.5f;
        f[4] = 1.0f;
        f[5] = 1.0f;
        f[6] = 0.5f;
        f[7] = 0.5f;
        const Image out = run(key, src, p);
        // geometry_needed can only be checked after the run, because run() returns the record as
        // the executor completed it.
        ASSERT_GT(p.geometry_needed, 0);
        int outside = 0, changedInside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * W + x);
                const float o = MP_calcGeometryMethodOpacity(x, y, W, H, 7, &p);
                for (int c = 0; c < 3; ++c) {
                    // At opacity 0 or below, the output must equal the source after its float
                    // round trip, not the raw source value. At full opacity, at least some sample
                    // must change. The soft edge between the two is left unchecked.
                    if (o <= 0.0f) {
                        ASSERT_EQ(out[at + c], roundTrip(src[at + c])) << key << " at " << x << "," << y;
                    } else if (o >= 1.0f) {
                        changedInside += out[at + c] != roundTrip(src[at + c]);
                    }
                }
                // This counts pixels, not channels. The check only needs to know that some part of
                // the picture lies outside the area.
                outside += o <= 0.0f;
            }
        EXPECT_GT(outside, 0) << key;
        EXPECT_GT(changedInside, 0) << key;
    }
}

TEST_F(ToneMapFramework, DetailRowsChangeNothing)
{
    const Image src = gradientNoise(W, H, 8);
    for (const char* key : allKeys())
        for (Path path : {Path::Plain, Path::Blended}) {
            MP_Params p = record(path);
            const Image a = run(key, src, p);
            // Rows 3 and 4 are set to nonzero values, and the output must not change. The 3x3 path
            // is not part of this check.
            p.p[3][0] = 0.8f;
            p.p[4][0] = 0.35f;
            EXPECT_EQ(a, run(key, src, p)) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, StaleWeightTableLeavesNoTrace)
{
    const Image src = gradientNoise(W, H, 9);
    for (const char* key : allKeys())
        for (Path path : kPaths) {
            // The table is filled first with 0.25 and then with NaN before otherwise identical
            // runs. Equal outputs mean that nothing the table held before a run, NaN included,
            // reaches the picture.
            std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), 0.25f);
            const Image clean = run(key, src, record(path));
            std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable),
                      std::numeric_limits<float>::quiet_NaN());
            EXPECT_EQ(clean, run(key, src, record(path))) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, RadiusIsReducedToTheLoopStepGrid)
{
    const Image src = gradientNoise(W, H, 10);
    for (float slider : {0.0f, 0.001f, 0.03f, 0.25f, 0.61f}) {
        MP_Params p = record(Path::Plain);
        p.p[0][0] = slider;
        // The run has to come first, because MP_calcLoopstep reads p.loopstep, and the executor
        // fills that in.
        run("MP_calcPixelTMmeanlin", src, p);
        const int R = static_cast<int>(slider * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
        const int step = MP_calcLoopstep(p.loopstep, R, &p);
        EXPECT_EQ(MP_ToneMap::g_job.loopstep, step) << slider;
        // The job radius is R rounded down to a multiple of the loop step, and at least 1. For
        // example, R = 25 with a step of 2 gives 24, and R = 0 gives 0, which is raised to 1.
        EXPECT_EQ(MP_ToneMap::g_job.radius, std::max(R - R % step, 1)) << slider;
        EXPECT_EQ(MP_ToneMap::g_job.radius % step == 0 || MP_ToneMap::g_job.radius == 1, true) << slider;
    }
}

TEST_F(ToneMapFramework, TablesHoldTheirDefinedEntries)
{
    const Image src = gradientNoise(W, H, 12);
    MP_Params p = record(Path::Plain);
    p.p[1][0] = 0.5f;
    // With strength 0.5, the run of this operator leaves the range, square-root and log-ratio
    // tables filled for the values checked below.
    run("MP_calcPixelTMmeanlog", src, p);
    // The two range-weight ends fit entry i = 1 / (i / 65535 + 0.001). Entry 0 is about 1 / 0.001
    // and entry 65535 is 1 / 1.001, the same weight the walk reference uses for a luminance
    // difference.
    EXPECT_FLOAT_EQ(TMRangeWeightLUT[0], 999.99994f);
    EXPECT_FLOAT_EQ(TMRangeWeightLUT[65535], 1.0f / 1.001f);
    EXPECT_FLOAT_EQ(TMSqrtLUT[16384], std::sqrt(16384.0f / 65535.0f));
    // e is 0.999 times the strength plus 0.001. For 0.5 that gives about 0.5005, and level comes
    // to about 32800.
    const float e = 0.999f * 0.501f;
    const int level = static_cast<int>(e * 65535.0f);
    // The log-ratio table is 1 at that level, above 1 below it and below 1 above it.
    EXPECT_NEAR(TMLogRatioLUT[level], 1.0f, 1e-6f);
    EXPECT_GT(TMLogRatioLUT[level / 2], 1.0f);
    EXPECT_LT(TMLogRatioLUT[(level + 65535) / 2], 1.0f);
    run("MP_calcPixelTMlummeangrad", src, p);
    EXPECT_EQ(TMGradPowerLUT[0], 0.0f);
    // The gradient power table holds (i / 65535) raised to 1 - 0.5 * 0.501. Its entry 0 is exactly
    // 0.
    EXPECT_NEAR(TMGradPowerLUT[16384], std::pow(16384.0f / 65535.0f, 1.0f - 0.5f * 0.501f), 1e-6f);
}

TEST_F(ToneMapFramework, PreFilterFlagSwitchesToTheCopyWeightedPlane)
{
    // The plane of the eight scratch-plane operators stays in the engine's scratch after the run.
    const Image src = gradientNoise(W, H, 13);
    for (int flags : {0, 0x100, 0x200}) {
        // Flag value 0 selects the fixed-point luminance plane. Both 0x100 and 0x200 select the
        // plane weighted by the pre-filtered guide picture.
        MP_UI_SetPreFilterFlags(flags);
        MP_Params p = record(Path::Plain);
        run("MP_calcPixelTMmeanlin", src, p);
        // The plane is read as the first W * H 16-bit entries of the engine scratch that the run
        // left behind.
        const std::uint16_t* plane = reinterpret_cast<const std::uint16_t*>(MP_GetBuffer(W * H * 2));
        Image guide(src.size());
        if (flags > 0)
            MP_MT_PreFilter(p.p[0][0], src.data(), guide.data(), W, H);
        // The luminance weights are truncated to 14-bit fixed point, so a shift right by 14
        // divides by 16384. A guide weight of 32768 passes a sample whole through the shift by 15.
        const int cr = static_cast<int>(p.lumr * 16384.0f), cg = static_cast<int>(p.lumg * 16384.0f),
                  cb = static_cast<int>(p.lumb * 16384.0f);
        for (int i = 0; i < W * H; ++i) {
            const std::uint16_t* s = &src[3 * i];
            std::uint64_t v;
            if (flags > 0)
                v = (std::uint64_t{s[0]} * guide[3 * i] + std::uint64_t{s[1]} * guide[3 * i + 1]
                     + std::uint64_t{s[2]} * guide[3 * i + 2])
                    >> 15;
            else
                v = (std::uint64_t{s[0]} * cr + std::uint64_t{s[1]} * cg + std::uint64_t{s[2]} * cb) >> 14;
            ASSERT_EQ(plane[i], std::min<std::uint64_t>(v, 65535)) << "flags " << flags << " pixel " << i;
        }
    }
}

TEST_F(ToneMapFramework, PreFilterPathRunsEveryOperator)
{
    // With the pre-filter on, every operator on every path must still give the same bytes in place
    // as with two buffers.
    MP_UI_SetPreFilterFlags(0x100);
    const Image src = gradientNoise(W, H, 14);
    for (const char* key : allKeys())
        for (Path path : kPaths) {
            MP_Params p = record(path);
            EXPECT_EQ(run(key, src, p), runInPlace(key, src, p)) << key << " " << pathName(path);
        }
}

TEST_F(ToneMapFramework, SmallPicturesAtFullRadiusStayDefined)
{
    // At full radius the loop step is larger than these pictures: most pixels find no grid
    // sample and count as their own neighbourhood, as in a flat picture.
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{10, 10}, {7, 300}, {300, 3}, {1, 1}};
    for (const char* key : allKeys()) {
        MP_Params ref = record(Path::Plain);
        // The reference is a 64 x 48 flat picture at full radius. For the blended path, the
        // reference is instead the blended record at its default radius.
        ref.p[0][0] = 1.0f;
        const Image big = run(key, flatImage(W, H, 30000, 22000, 15000), ref);
        for (const Size& sz : sizes)
            for (Path path : {Path::Plain, Path::Blended}) {
                MP_Params p = record(path, sz.w, sz.h);
                p.p[0][0] = 1.0f;
                const Image src = flatImage(sz.w, sz.h, 30000, 22000, 15000);
                const Image out = run(key, src, p, sz.w, sz.h);
                const Image expect = path == Path::Plain ? big : run(key, flatImage(W, H, 30000, 22000, 15000),
                                                                     record(Path::Blended));
                // A flat picture gives a flat result, so each pixel of a small picture is compared
                // with the first pixel of the reference, within one level. The 1 x 1 case has a
                // single pixel.
                for (std::size_t i = 0; i < out.size(); i += 3)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(out[i + c], expect[c], 1) << key << " " << sz.w << "x" << sz.h << " "
                                                              << pathName(path) << " pixel " << i / 3;
            }
    }
}

TEST_F(ToneMapFramework, OutOfRangeSlidersRunLikeTheirClampedValues)
{
    const Image src = gradientNoise(32, 24, 15);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int row;
        float bad;
        float clamped;
    };
    // Strength and light compression: the same picture as the clamped value.
    const Case cases[] = {{1, 5.0f, 1.0f}, {1, -3.0f, 0.0f}, {1, nan, 0.0f}, {2, nan, 0.0f}, {2, 7.0f, 1.0f}};
    for (const char* key : allKeys())
        for (const Case& k : cases) {
            // Rows 1 and 2 behave as clamped to 0..1, and NaN behaves as 0.
            MP_Params bad = record(Path::Plain, 32, 24);
            bad.p[k.row][0] = k.bad;
            MP_Params good = record(Path::Plain, 32, 24);
            good.p[k.row][0] = k.clamped;
            EXPECT_EQ(run(key, src, bad, 32, 24), run(key, src, good, 32, 24)) << key << " row " << k.row << " value "
                                                                               << k.bad;
        }
    // The radius: the executor shapes the kernel from the raw value, so only a clean, complete
    // run is asked for (every pixel written whatever the destination held).
    for (const char* key : allKeys())
        for (float radius : {1e6f, nan, -1.0f, 2.5f}) {
            MP_Params p = record(Path::Plain, 32, 24);
            p.p[0][0] = radius;
            // The fills 0x0101 and 0xfefe differ, so a pixel that was never written would show up
            // as a difference.
            const Image a = run(key, src, p, 32, 24, 0x0101);
            // The record is rebuilt because the executor completed the previous one. The second
            // run must start from the same raw radius.
            p = record(Path::Plain, 32, 24);
            p.p[0][0] = radius;
            EXPECT_EQ(a, run(key, src, p, 32, 24, 0xfefe)) << key << " radius " << radius;
        }
    // A NaN layer type counts as no layer mode.
    for (const char* key : allKeys()) {
        MP_Params p = record(Path::Blended, 32, 24);
        p.p[6][0] = nan;
        // Row 6 at NaN must match record()'s layer type of 0 on the blended path.
        EXPECT_EQ(run(key, src, p, 32, 24), run(key, src, record(Path::Blended, 32, 24), 32, 24)) << key;
    }
}

// The radius row is taken clamped as well, and the kernel's shape follows it: out of range it
// gives the picture of its clamped value (1e6 once widened the shape past its table, so each walk
// row read its centre column only).
TEST_F(ToneMapFramework, OutOfRangeRadiusShapesTheKernelOfItsClampedValue)
{
    const int w = 12, h = 9;
    const Image src = gradientNoise(w, h, 17);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each pair holds a raw radius and the value it must behave exactly like.
    const float cases[][2] = {{1e6f, 1.0f}, {2.5f, 1.0f}, {-1.0f, 0.0f}, {nan, 0.0f}};
    for (const char* key : allKeys())
        for (const auto& c : cases) {
            MP_Params bad = record(Path::Plain, w, h);
            bad.p[0][0] = c[0];
            MP_Params good = record(Path::Plain, w, h);
            good.p[0][0] = c[1];
            EXPECT_EQ(run(key, src, bad, w, h), run(key, src, good, w, h)) << key << " radius " << c[0];
        }
}

TEST_F(ToneMapFramework, AbortedMeandiffLeavesTheDestinationAlone)
{
    const Image src = gradientNoise(W, H, 16);
    MP_Params p = record(Path::Plain);
    // The operator is called directly, not through the executor, so the kernel shape has to be
    // prepared here first.
    MP_calcKernelShape(15, &p);
    std::memset(MP_GetBuffer(W * H * 6), 0x42, W * H * 6);
    Image in = src;
    Image dst(src.size(), 0x1234);
    // Even with the abort flag set, the call returns 0. The destination keeps its 0x1234 fill in
    // every sample.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelTMmeandiff(W, H, in.data(), dst.data(), 6, 6, &p), 0);
    MP_UI_SetAbort(0);
    EXPECT_EQ(dst, Image(src.size(), 0x1234));
}

TEST_F(ToneMapFramework, MissingScratchReturnsOutOfMemoryAndWritesNothing)
{
    const Image src = gradientNoise(W, H, 17);
    const MP_ToneMap::ScratchSource saved = MP_ToneMap::g_scratchSource;
    // Every scratch request now fails. The executor must then return -1 without touching the
    // 0x2222 fill. Only EXPECT checks follow, so the original source is always restored.
    MP_ToneMap::g_scratchSource = [](std::size_t) -> unsigned char* { return nullptr; };
    for (const char* key : allKeys()) {
        int rc = 0;
        Image in = src;
        Image dst(src.size(), 0x2222);
        MP_Params p = record(Path::Plain);
        rc = execute(key, W, H, in.data(), dst.data(), p);
        EXPECT_EQ(rc, -1) << key;
        EXPECT_EQ(dst, Image(src.size(), 0x2222)) << key;
    }
    MP_ToneMap::g_scratchSource = saved;
}

TEST_F(ToneMapFramework, EdgeProtectionAndItsThreshold)
{
    const Image src = gradientNoise(W, H, 18);
    for (const char* key : allKeys()) {
        MP_UI_SetTMEdgeProtect(0.0f);
        const Image off = run(key, src, record(Path::Plain));
        // A strength of 0.0009 must give exactly the picture with edge protection off. A strength
        // of 3.0 must change it.
        MP_UI_SetTMEdgeProtect(0.0009f);
        EXPECT_EQ(off, run(key, src, record(Path::Plain))) << key << ": below 0.001 the step is skipped";
        MP_UI_SetTMEdgeProtect(3.0f);
        EXPECT_NE(off, run(key, src, record(Path::Plain))) << key;
    }
    MP_UI_SetTMEdgeProtect(0.0f);
}

TEST_F(ToneMapFramework, ProgressEndsAtTheEndOfTheCallsRange)
{
    const Image src = gradientNoise(32, 600, 19);
    for (const char* key : {"MP_calcPixelTMmeandiff", "MP_calcPixelTMgradlum"})
        for (Path path : kPaths) {
            // The progress is reset so that the value read afterwards comes from this call alone.
            MP_UI_ResetProgress();
            Image in = src, out(src.size());
            MP_Params p = record(path, 32, 600);
            // The helper passes a progress start of 0 and a span of 1. This call passes 0.2 and
            // 0.5, so the progress must end at 0.2 + 0.5 = 0.7.
            ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(key, 32, 600, in.data(), out.data(), 6, 6, &p, -1,
                                                                  0.2f, 0.5f, false, false),
                      0);
            EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f) << key << " " << pathName(path);
        }
}

} // namespace
