// Soft contrast and soft detail: neutral settings, the gains, the wrapping plane blur, the
// caller-plane entries, and for both keys in place, worker counts, failed allocations, marker
// coverage and hostile rows.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/sharpen/MP_SoftContrastDetail.h"
#include "engine/operators/sharpen/MP_SoftFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

struct Key {
    const char* key;
    // true selects the SoftContrast caller-plane entry, false the SoftDetail one.
    bool contrast;
    float glaettung, staerke;  // catalogue defaults of rows 0 and 1
};

const Key kKeys[] = {
    {"MP_calcPixelSoftContrast", true, 0.75f, 0.375f},
    {"MP_calcPixelSoftDetail", false, 0.40f, 0.75f},
};

// Every key of the soft family with its catalogue defaults, curve and layer rows and the
// allocations it makes in order (plane, then per blur its scratch plane and column sums).
struct AnyKey {
    const char* key;
    std::vector<float> sliders;
    int curveRow, layerRow, allocations;
};

// For example, Borderlight has six sliders in rows 0 to 5, its curve in row 6 and opacity in row
// 7. RGBContrast makes seven allocations.
const AnyKey kAll[] = {
    {"MP_calcPixelSoftContrast", {0.75f, 0.375f}, 2, 3, 3},
    {"MP_calcPixelSoftDetail", {0.40f, 0.75f}, 2, 3, 3},
    {"MP_calcPixelSoftContour", {0.498f, 0.25f}, 2, 3, 3},
    {"MP_calcPixelSoftRGBContrast", {1.0f, 0.5f}, 2, 3, 7},
    {"MP_calcPixelSoftBorderlight", {0.75f, 0.05f, 0.25f, 0.25f, 0.25f, 0.25f}, 6, 7, 3},
    {"MP_calcPixelLuminanceContrast", {0.5f, 0.5f, 0.5f}, 3, 4, 3},
};

// Same deterministic interleaved noise as the other test file: seed in, w*h*3 values out.
Image noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (auto& x : v)
        x = static_cast<std::uint16_t>(d(rng));
    return v;
}

// Fills from f(x, y, channel). Results are cast to uint16.
Image picture(int w, int h, const std::function<int(int, int, int)>& f)
{
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v[3 * (static_cast<std::size_t>(y) * w + x) + c] = static_cast<std::uint16_t>(f(x, y, c));
    return v;
}

std::size_t at(int w, int x, int y, int c = 0) { return 3 * (static_cast<std::size_t>(y) * w + x) + c; }

// Writes six curve points at x = 0, 0.2, ..., 1.0 into row 2, the curve row of both kKeys entries.
void setCurve(MP_Params& p, const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * static_cast<float>(i);
        p.p[2][2 * i + 1] = y[i];
    }
}

// Rows 0 and 1 get the two sliders, row 2 a flat curve, and p[3][1] opacity 100 for the plain
// path.
MP_Params record(const Key& k, float curve = 1.0f)
{
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = k.glaettung;
    p.p[1][0] = k.staerke;
    const float flat[6] = {curve, curve, curve, curve, curve, curve};
    setCurve(p, flat);
    p.p[3][1] = 100.0f;
    return p;
}

// Same as record, but the curve and layer rows come from the table row, since they differ between
// keys.
MP_Params recordOf(const AnyKey& k, float curve = 1.0f)
{
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    for (std::size_t i = 0; i < k.sliders.size(); ++i)
        p.p[i][0] = k.sliders[i];
    for (int i = 0; i < 6; ++i) {
        p.p[k.curveRow][2 * i] = 0.2f * static_cast<float>(i);
        p.p[k.curveRow][2 * i + 1] = curve;
    }
    p.p[k.layerRow][1] = 100.0f;
    return p;
}

class SoftContrastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        workers_ = MP_UI_GetThreadCount();
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        // Failure injection is reset here too, so an earlier failure never leaks into a test.
        MP_FailAllocationAt(0);
    }
    void TearDown() override
    {
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetPanoramaMode(0);
        MP_FailAllocationAt(0);
    }
    // Without rc the run must succeed. With rc the caller checks the code itself, as the failure
    // tests do.
    static Image run(const char* key, const Image& src, int w, int h, MP_Params p, int* rc = nullptr)
    {
        Image in = src, out(src.size(), 12345);
        const int r = MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, &p, 0, 0.0f, 1.0f);
        if (rc)
            *rc = r;
        else
            EXPECT_EQ(r, MP_SUCCESS) << key;
        EXPECT_EQ(in, src) << key << " changed its source";
        return out;
    }
    // Saved in SetUp and restored in TearDown.
    int workers_ = 1;
};

TEST_F(SoftContrastTest, NeutralStrengthReturnsTheSourceOnThePlainPath)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 1);
    // A curve that is not monotonic, to force values through the curve mix.
    const float ramp[6] = {0.0f, 0.3f, 1.0f, 0.6f, 0.2f, 1.0f};
    for (const Key& k : kKeys)
        for (int curved = 0; curved < 2; ++curved) {
            MP_Params p = record(k);
            // Strength 0.5 is the neutral setting for both keys.
            p.p[1][0] = 0.5f;
            if (curved)
                setCurve(p, ramp);
            const Image out = run(k.key, src, w, h, p);
            if (!curved) {
                // On the flat curve the result must equal the source exactly: the plain path does
                // no conversion.
                EXPECT_EQ(out, src) << k.key;
                continue;
            }
            for (std::size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(out[i], src[i], 1) << k.key << " " << i;
        }
}

TEST_F(SoftContrastTest, DefaultContrastLiftsDarkSurroundingsAndDarkensInBrightOnes)
{
    // s = -1 inverts the plane: dark surroundings give a gain near 2, bright ones near 0.
    const int w = 40, h = 40;
    const Key& k = kKeys[0];
    MP_Params p = record(k);
    // The first slider at 1 for the full effect.
    p.p[0][0] = 1.0f;
    const Image dark = picture(w, h, [](int, int, int) { return 6000; });
    const Image lifted = run(k.key, dark, w, h, p);
    for (std::size_t i = 0; i < dark.size(); ++i)
        ASSERT_GT(lifted[i], 6000 * 17 / 10) << i;
    const Image spot = picture(w, h, [](int x, int y, int) { return x == 20 && y == 20 ? 6000 : 58000; });
    const Image shaded = run(k.key, spot, w, h, p);
    // A dark pixel in bright surroundings must fall below 0.3 times its level.
    EXPECT_LT(shaded[at(w, 20, 20)], 6000 * 3 / 10);
}

TEST_F(SoftContrastTest, PlainWorkerSaturatesAfterTheCurveMixAndTheBlendedOneBefore)
{
    // A bright channel with g = 1.5 and J = 0.5: c x 1.25 saturates on the plain path, while the
    // blended path mixes the clamped unit value with the source by J.
    const std::uint16_t px[3] = {62000, 36000, 30000};
    MP_Params p = record(kKeys[0], 0.5f);
    TaskFuncParams table{};
    table.params = &p;
    table.y0 = 0;
    table.y1 = 65536;
    // Runs the table task over the full y range 0..65536 for p before the row workers are called
    // directly.
    MP_TaskSplineLUTRow2(table);
    // Here L = (0.299*62000+0.587*36000+0.114*30000)/65535 = 43090/65535, about 0.658.
    const float L = (p.lumr * px[0] + p.lumg * px[1] + p.lumb * px[2]) / 65535.0f;
    // P is chosen so that the overlay gain at amount 1 is 1.5. With L about 0.658, P is about
    // 0.982, and the plane value is about 32182.
    const float P = 1.0f - (1.0f - 1.5f * (L + 0.001f)) / (2.0f * (1.0f - L));
    std::int16_t plane = static_cast<std::int16_t>(std::lround(P * 32767.0f));
    // The 15-bit rounding of the plane must keep the gain within 1e-3 of 1.5.
    ASSERT_NEAR(MP_SoftOverlayGain(L, plane / 32767.0f, 1.0f), 1.5f, 1e-3f);

    for (int blended = 0; blended < 2; ++blended) {
        std::uint16_t out[3] = {};
        MP_Operators::MP_JobBlock j{};
        j.width = j.height = 1;
        // Amount -1 is the s = -1 the contrast key uses.
        j.amount = -1.0f;
        // Opacity 0.99 goes with the blended worker and 1.0 with the plain one.
        j.opacity = blended ? 0.99f : 1.0f;
        j.src = px;
        j.dst = out;
        j.grey_plane = &plane;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, &p);
        tp.y0 = 0;
        tp.y1 = 1;
        (blended ? MP_TaskSoftContrastBlendRow : MP_TaskSoftContrastRow)(tp);
        if (blended) {
            EXPECT_LT(out[0], 65000);
            // The blended result stays below saturation but above the source's 62000.
            EXPECT_GT(out[0], 62000);
        } else {
            // The plain path gives 62000*1.25 = 77500, which clips to 65535.
            EXPECT_EQ(out[0], 65535);
        }
    }
}

TEST_F(SoftContrastTest, DefaultDetailKeepsAUniformPicture)
{
    // Large enough for a blur radius whose sums lose little to the 16-bit scaling.
    const Key& k = kKeys[1];
    const int w = 256, h = 192;
    // Levels from dark to full white, including 65535 where an overshoot would clip.
    for (int level : {3300, 10000, 40000, 65535}) {
        const Image src = picture(w, h, [&](int, int, int) { return level; });
        const Image out = run(k.key, src, w, h, record(k));
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], level, level / 100.0) << level;
    }
}

TEST_F(SoftContrastTest, PanoramaBlurCarriesTheFirstColumnToTheLastOnes)
{
    // Strong settings whose blur reaches well past the first column but not the middle one.
    struct Case {
        const char* key;
        std::vector<float> sliders;
    };
    const Case cases[] = {
        {"MP_calcPixelSoftContrast", {1.0f, 0.0f}},         {"MP_calcPixelSoftDetail", {1.0f, 1.0f}},
        {"MP_calcPixelSoftContour", {1.0f, 1.0f}},          {"MP_calcPixelSoftRGBContrast", {1.0f, 0.5f}},
        {"MP_calcPixelLuminanceContrast", {1.0f, 1.0f, 0.5f}},
    };
    const int w = 200, h = 8;
    // Only column 0 is bright, on a picture 200 wide.
    const Image src = picture(w, h, [](int x, int, int) { return x == 0 ? 60000 : 10000; });
    for (const Case& c : cases)
        for (int pano = 0; pano < 2; ++pano) {
            MP_UI_SetPanoramaMode(pano);
            const AnyKey* k = nullptr;
            for (const AnyKey& any : kAll)
                if (std::string(any.key) == c.key)
                    k = &any;
            ASSERT_NE(k, nullptr);
            MP_Params p = recordOf(*k);
            for (std::size_t i = 0; i < c.sliders.size(); ++i)
                p.p[i][0] = c.sliders[i];
            if (std::string(c.key) == "MP_calcPixelLuminanceContrast")
                std::swap(p.p[0][0], p.p[1][0]);  // "Details" is row 1 there
            const Image out = run(c.key, src, w, h, p);
            // The last column differs from column 100 only if the blur reached it across the wrap
            // from column 0.
            const bool reached = out[at(w, w - 1, 3)] != out[at(w, 100, 3)];
            EXPECT_EQ(reached, pano == 1) << c.key;
        }
}

TEST_F(SoftContrastTest, CallerPlaneEntriesGiveTheDriversPicturesInPlace)
{
    const int w = 64, h = 48;
    const Image src = noise(w, h, 3);
    for (const Key& k : kKeys)
        for (int pano = 0; pano < 2; ++pano)
            for (float opacity : {100.0f, 60.0f}) {
                MP_UI_SetPanoramaMode(pano);
                MP_Params p = record(k);
                p.p[3][1] = opacity;
                // The normal dispatcher's result is what the caller-plane entry must reproduce in
                // place.
                const Image expected = run(k.key, src, w, h, p);
                // The entry uses the caller's planes, so the shared buffer's capacity must not
                // change.
                const std::uint64_t capacity = MP_GetBufferCapacity();
                Image image = src;
                // A grey plane of w*h, a second picture of w*h*3 filled with 777, and a blur
                // scratch plane of w*h.
                std::vector<std::uint16_t> grey(w * h), second(w * h * 3, 777), blur(w * h);
                MP_ClearSoftFinishCalls();
                auto entry = k.contrast ? MP_calcPixelSoftContrastWithBuffers : MP_calcPixelSoftDetailWithBuffers;
                ASSERT_EQ(entry(w, h, image.data(), image.data(), 6, 6, &p, grey.data(), second.data(), blur.data()),
                          MP_SUCCESS);
                EXPECT_EQ(image, expected) << k.key << " " << opacity;
                EXPECT_EQ(MP_GetBufferCapacity(), capacity);
                // The second picture must come back still all 777.
                EXPECT_EQ(second, std::vector<std::uint16_t>(w * h * 3, 777));
                // The finish step must run exactly once per call.
                EXPECT_EQ(MP_SoftFinishCalls().count, 1);
                // The blur's work memory (its column sums) fails: the image stays as it was.
                image = src;
                // With the planes supplied by the caller, the first allocation in the entry is the
                // one set to fail.
                MP_FailAllocationAt(1);
                EXPECT_EQ(entry(w, h, image.data(), image.data(), 6, 6, &p, grey.data(), second.data(), blur.data()),
                          MP_OUTOFMEMORY);
                MP_FailAllocationAt(0);
                // The failed call must leave the picture untouched.
                EXPECT_EQ(image, src) << k.key;
            }
}

TEST_F(SoftContrastTest, CallerPlaneEntriesRefuseMissingPlanes)
{
    struct Case {
        bool contrast;
        int missing;      // 0 grey, 1 second, 2 blur scratch
        bool reportsEnd;  // SoftDetail reports offset + range either way
    };
    const Case cases[] = {{true, 0, false}, {true, 1, false}, {true, 2, false},
                          {false, 0, true}, {false, 1, true}, {false, 2, true}};
    const int w = 16, h = 12;
    const Image src = noise(w, h, 4);
    for (const Case& c : cases) {
        MP_Params p = record(kKeys[c.contrast ? 0 : 1]);
        Image image = src;
        std::vector<std::uint16_t> planes[3] = {std::vector<std::uint16_t>(w * h),
                                                std::vector<std::uint16_t>(w * h * 3), std::vector<std::uint16_t>(w * h)};
        std::uint16_t* ptr[3] = {planes[0].data(), planes[1].data(), planes[2].data()};
        // One of the three planes is null in each case.
        ptr[c.missing] = nullptr;
        MP_UI_ResetProgress();
        // Offset 0.2 and range 0.3: SoftDetail must report 0.5 even when it refuses, and
        // SoftContrast must leave progress at 0.
        MP_CurrentProgressOffset = 0.2f;
        MP_CurrentProgressRange = 0.3f;
        auto entry = c.contrast ? MP_calcPixelSoftContrastWithBuffers : MP_calcPixelSoftDetailWithBuffers;
        EXPECT_EQ(entry(w, h, image.data(), image.data(), 6, 6, &p, ptr[0], ptr[1], ptr[2]), MP_OUTOFMEMORY);
        EXPECT_EQ(image, src);
        EXPECT_NEAR(MP_UI_GetProgress(), c.reportsEnd ? 0.5f : 0.0f, 1e-6f) << c.contrast << c.missing;
    }
    // Restores the globals so later tests do not report progress shifted.
    MP_CurrentProgressOffset = 0.0f;
    MP_CurrentProgressRange = 1.0f;
}

TEST_F(SoftContrastTest, InPlaceWorkersFailuresAndEveryPixelWritten)
{
    // Wide enough that every key's blur has a radius.
    const int w = 160, h = 48;
    const Image src = noise(w, h, 5);
    for (const AnyKey& k : kAll)
        for (float opacity : {100.0f, 70.0f}) {
            // Curve 0.8 keeps each key away from its neutral result.
            MP_Params p = recordOf(k, 0.8f);
            // Opacity 100 takes the plain workers and 70 the blended ones.
            p.p[k.layerRow][1] = opacity;
            MP_SettingsSetWorkersAndScreen(1, 0, 0);
            const Image one = run(k.key, src, w, h, p);
            MP_SettingsSetWorkersAndScreen(7, 0, 0);
            const Image seven = run(k.key, src, w, h, p);
            EXPECT_EQ(one, seven) << k.key;
            EXPECT_NE(one, src) << k.key;
            Image inPlace = src;
            MP_Params q = p;
            ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, inPlace.data(), inPlace.data(), 6, 6, &q, 0, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(inPlace, one) << k.key;
            for (int n = 1; n <= k.allocations; ++n) {
                MP_ClearBuffer();
                MP_FailAllocationAt(n);
                int rc = 0;
                const Image failed = run(k.key, src, w, h, p, &rc);
                MP_FailAllocationAt(0);
                // Each failed allocation must return MP_OUTOFMEMORY and leave the 12345 marker
                // everywhere.
                EXPECT_EQ(rc, MP_OUTOFMEMORY) << k.key << " " << n;
                EXPECT_EQ(failed, Image(src.size(), 12345)) << k.key << " " << n;
            }
        }
}

TEST_F(SoftContrastTest, PlanePassBandCountsCoverEveryRow)
{
    // 2, 4 and 8 bands per group of SoftContrast's plane pass, and the worker count itself.
    struct Case {
        int workers, w, h;
    };
    // Worker counts and sizes that split the plane pass into different band counts.
    const Case cases[] = {{7, 300, 300}, {7, 450, 500}, {9, 500, 520}, {3, 64, 48}};
    for (const Case& c : cases)
        for (const Key& k : kKeys) {
            MP_SettingsSetWorkersAndScreen(c.workers, 0, 0);
            const Image src = noise(c.w, c.h, 6);
            MP_Params p = record(k);
            p.p[0][0] = 0.0f;
            p.p[1][0] = 0.5f;
            // Neutral settings must give back the exact source. A band of rows that was never
            // written would still hold 12345.
            EXPECT_EQ(run(k.key, src, c.w, c.h, p), src) << k.key << " " << c.w;
        }
}

TEST_F(SoftContrastTest, TinyPicturesAndHostileRowsRunCleanly)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Rows {
        float glaettung, staerke, opacity;
    };
    // A normal record, huge values, NaN everywhere, and an out-of-range smoothing value with a
    // hugely negative strength.
    const Rows rows[] = {{0.5f, 0.2f, 100.0f}, {4.29e6f, 4.29e6f, 4.29e6f}, {nan, nan, nan}, {3.0f, -4.29e6f, 50.0f}};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {40, 3}};
    for (const AnyKey& k : kAll)
        for (const auto& s : sizes)
            for (int pano = 0; pano < 2; ++pano)
                for (const Rows& r : rows) {
                    MP_UI_SetPanoramaMode(pano);
                    MP_Params p = recordOf(k);
                    for (std::size_t i = 0; i < k.sliders.size(); ++i)
                        p.p[i][0] = i == 0 ? r.glaettung : r.staerke;
                    p.p[k.layerRow][1] = r.opacity;
                    // The luminance red weight comes from the damaged strength as well.
                    p.lumr = r.staerke;  // weights from a damaged record too
                    const Image src = noise(s[0], s[1], 7);
                    // Two markers: a pixel left unwritten shows as a difference.
                    Image a(src.size(), 12345), b(src.size(), 54321), in = src;
                    // q is copied before the first run, so both runs start from the same record
                    // whatever the first does to p.
                    MP_Params q = p;
                    ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, s[0], s[1], in.data(), a.data(), 6, 6, &p, 0, 0.0f, 1.0f),
                              MP_SUCCESS);
                    ASSERT_EQ(MP_ExecuteKernelOnCPU(k.key, s[0], s[1], in.data(), b.data(), 6, 6, &q, 0, 0.0f, 1.0f),
                              MP_SUCCESS);
                    // Equal outputs from different markers show every value was written, and
                    // written the same way both times.
                    ASSERT_EQ(a, b) << k.key << " " << s[0] << "x" << s[1];
                }
}

// The same float round trip that the neutral glow and luminance contrast results are compared
// with.
std::uint16_t converted(std::uint16_t v) { return MP_StoreU16(v * 1.5259022e-05f); }

// Runs one plane worker over a whole picture and returns the plane.
std::vector<std::int16_t> planeOf(MP_TaskFunc fn, const Image& src, int w, int h, float amount, MP_Params* p,
                                  float edges = 0.0f)
{
    // The plane is prefilled with -1 so that an unwritten entry shows up.
    std::vector<std::int16_t> plane(static_cast<std::size_t>(w) * h, -1);
    MP_Operators::MP_JobBlock j{};
    j.width = w;
    j.height = h;
    j.amount = amount;
    j.src = src.data();
    j.grey_plane = plane.data();
    // Four different edge values: left e, right e+0.25, top e+0.5, bottom e+0.75. With 0.1 these
    // are 0.1, 0.35, 0.6 and 0.85.
    j.edge_left = edges;
    j.edge_right = edges + 0.25f;
    j.edge_top = edges + 0.5f;
    j.edge_bottom = edges + 0.75f;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, p);
    tp.y0 = 0;
    // One call covers every row of the picture.
    tp.y1 = h;
    fn(tp);
    return plane;
}

TEST_F(SoftContrastTest, SoftContourPlaneIsThreeValued)
{
    MP_Params p = recordOf(kAll[2]);
    struct Case {
        int w, h;
        int centre;    // the value of pixel (1, 1); every other pixel is 30000
        float amount;  // s
        std::int16_t expected;
    };
    // Equal gives the middle value 16384, brighter gives 32767 and darker gives 1. A negative s
    // mirrors each as 32767 minus it: 16383, 0 and 32766.
    const Case cases[] = {
        {5, 4, 30000, 1.0f, 16384},   {5, 4, 30000, -1.5f, 16383}, {5, 4, 30001, 1.0f, 32767},
        {5, 4, 29999, 1.0f, 1},       {5, 4, 30001, -1.5f, 0},     {5, 4, 29999, -1.5f, 32766},
        {1, 1, 30001, 1.0f, 16384},  // no neighbour: d = 0
    };
    for (const Case& c : cases) {
        const Image src = picture(c.w, c.h, [&](int x, int y, int) {
            // The altered pixel is (1, 1), clamped into the picture for sizes below 2.
            return (x == MP_min(1, c.w - 1) && y == MP_min(1, c.h - 1)) ? c.centre : 30000;
        });
        const auto plane = planeOf(MP_TaskSoftContourPlane, src, c.w, c.h, c.amount, &p);
        EXPECT_EQ(plane[static_cast<std::size_t>(MP_min(1, c.h - 1)) * c.w + MP_min(1, c.w - 1)], c.expected)
            << c.w << "x" << c.h << " " << c.centre << " " << c.amount;
    }
    // A lone bright pixel makes its neighbours darker than their windows' means.
    const Image spot = picture(9, 9, [](int x, int y, int) { return x == 4 && y == 4 ? 40000 : 30000; });
    const auto plane = planeOf(MP_TaskSoftContourPlane, spot, 9, 9, 1.0f, &p);
    // The spot itself is brighter than its window, its right neighbour darker.
    EXPECT_EQ(plane[4 * 9 + 4], 32767);
    EXPECT_EQ(plane[4 * 9 + 5], 1);
    EXPECT_EQ(plane[0], 16384);  // outside the spot's reach of 3
}

TEST_F(SoftContrastTest, BorderlightFrameHoldsTheEdgeValues)
{
    // Edge values 0.1 (left), 0.35 (right), 0.6 (top), 0.85 (bottom).
    auto V = [](float e, bool inverted) {
        // e*32767 truncated, so 0.1 gives 3276. Inverted, the value is 32767 - 3276 = 29491.
        const int v = static_cast<int>(e * 32767.0f);
        return static_cast<std::int16_t>(inverted ? 32767 - v : v);
    };
    MP_Params p = recordOf(kAll[4]);
    for (int inverted = 0; inverted < 2; ++inverted) {
        // A negative amount selects the inverted edge values.
        const float s = inverted ? -3.6f : 1.0f;
        const std::int16_t left = V(0.1f, inverted), right = V(0.35f, inverted), top = V(0.6f, inverted),
                           bottom = V(0.85f, inverted);
        struct Case {
            int w, h;
        };
        // Includes single-row and single-column pictures, where edges overlap.
        for (const Case c : {Case{5, 4}, Case{1, 4}, Case{5, 1}, Case{1, 1}, Case{2, 3}}) {
            const Image src(static_cast<std::size_t>(c.w) * c.h * 3, 1000);
            const auto plane = planeOf(MP_TaskSoftBorderlightFrame, src, c.w, c.h, s, &p, 0.1f);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    // Interior pixels hold 16384. Checked in this order: top first, then bottom,
                    // right and left. So a 5x1 picture is all top, and the inner pixels of a 1x4
                    // picture take the right value.
                    std::int16_t want = 16384;
                    if (y == 0)
                        want = top;
                    else if (y == c.h - 1)
                        want = bottom;
                    else if (x == c.w - 1)
                        want = right;
                    else if (x == 0)
                        want = left;
                    EXPECT_EQ(plane[static_cast<std::size_t>(y) * c.w + x], want)
                        << c.w << "x" << c.h << " at " << x << "," << y << " inverted " << inverted;
                }
        }
    }
}

TEST_F(SoftContrastTest, NeutralGlowAndLuminanceContrastReturnTheSourceThroughTheConversion)
{
    const int w = 40, h = 30;
    const Image src = noise(w, h, 8);
    Image expected = src;
    for (auto& v : expected)
        v = converted(v);
    // RGBContrast and LuminanceContrast.
    for (const AnyKey& k : {kAll[3], kAll[5]}) {
        MP_Params p = recordOf(k, 0.7f);
        // The strength is row 1 for the key whose curve is in row 2 (RGBContrast), otherwise row
        // 0.
        const int strengthRow = k.curveRow == 2 ? 1 : 0;
        p.p[strengthRow][0] = 0.0f;
        // Glow mixes c with itself by the curve weight, which may round one level down.
        const Image out = run(k.key, src, w, h, p);
        // Only RGBContrast may round one level down.
        const int tolerance = k.curveRow == 2 ? 1 : 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], expected[i], tolerance) << k.key << " " << i;
    }
}

TEST_F(SoftContrastTest, LuminanceContrastKeepsBlackAndHasAnIdentityBrightnessAtHalf)
{
    const int w = 40, h = 30;
    // Every third diagonal is black, and the other pixels ramp along x.
    const Image src = picture(w, h, [](int x, int y, int c) { return (x + y) % 3 == 0 ? 0 : 2000 * (x + c); });
    MP_Params p = recordOf(kAll[5]);
    p.p[0][0] = 1.0f;
    const Image out = run(kAll[5].key, src, w, h, p);
    // A pixel black in all three channels must stay black in all three.
    for (std::size_t i = 0; i < src.size(); i += 3)
        if (src[i] == 0 && src[i + 1] == 0 && src[i + 2] == 0)
            ASSERT_TRUE(out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0) << i;
    for (int i : {0, 1, 1000, 32768, 65535})
        EXPECT_NEAR(MP_WorkTable[i], i / 65535.0f, 1e-6f) << i;
    // The picture must still change, so identity brightness does not mean no effect.
    EXPECT_NE(out, src);
}

} // namespace
