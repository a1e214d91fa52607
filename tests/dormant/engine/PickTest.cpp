// Masks grown from a clicked point and the prepared copy they compare.

#include "dormant/engine/MP_PainterPick.h"
#include "tests/dormant/engine/PainterFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Prepared copies persist in MP_CreateMaskCache between calls, so each test starts and ends with
// that cache released.
class PickTest : public PainterFixture {
protected:
    void SetUp() override
    {
        PainterFixture::SetUp();
        // Without this release, a copy cached by an earlier test with the same size and type would
        // be compared instead of this test's picture.
        MP_UI_ReleaseCreateMaskBuffer();
    }
    void TearDown() override
    {
        MP_UI_ReleaseCreateMaskBuffer();
        PainterFixture::TearDown();
    }
    // 64 x 32: grey 10000 in columns 0..31, 50000 in 32..63.
    static Plane twoRegions() { return columns(64, 32, [](int x) { return x < 32 ? 10000 : 50000; }); }
    // When no mask is passed, it starts as 4321 everywhere, so replace mode must overwrite every
    // pixel. The mask is taken by value, so the caller's plane never changes, and the result is
    // returned after success is expected.
    static Plane pick(int type, int addMode, int x, int y, const Plane& pic, int w, int h, float tol, Plane mask = {})
    {
        if (mask.empty())
            mask.assign(static_cast<std::size_t>(w) * h, 4321);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(type, addMode, x, y, w, h, mask.data(), pic.data(), tol), MP_SUCCESS);
        return mask;
    }
};

TEST_F(PickTest, FlatPictureSelectsEverything)
{
    // In a flat picture every pixel equals the clicked one, so all are selected even at tolerance
    // 0 and from the corner (0, 6).
    const Plane flat = columns(9, 7, [](int) { return 23456; });
    for (int type : {0, 1, 2}) {
        EXPECT_EQ(pick(type, 0, 4, 3, flat, 9, 7, 0.3f), Plane(63, 65535)) << "type " << type;
        EXPECT_EQ(pick(type, 0, 0, 6, flat, 9, 7, 0.0f), Plane(63, 65535)) << "type " << type;
    }
}

TEST_F(PickTest, LuminanceStopsAtTheToleranceAndRaiseNeverLowers)
{
    const Plane pic = twoRegions();
    const Plane mask = pick(0, 0, 5, 16, pic, 64, 32, 0.5f);
    for (int y = 0; y < 32; ++y) {
        // Columns 30 to 33 around the boundary at 32 are not checked; only full selection on the
        // left and none on the right are asserted.
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(mask[y * 64 + x], 65535) << x << ", " << y;
        for (int x = 34; x < 64; ++x)
            ASSERT_EQ(mask[y * 64 + x], 0) << x << ", " << y;
    }
    // Raise mode: the larger of the old value and what replace mode writes.
    const Plane base = noise(64 * 32, 12);
    const Plane raised = pick(0, 1, 5, 16, pic, 64, 32, 0.5f, base);
    for (std::size_t i = 0; i < base.size(); ++i)
        ASSERT_EQ(raised[i], std::max(base[i], mask[i])) << i;
    // This ensures the replace result rose above the noise somewhere, so the max check really
    // tested something.
    EXPECT_NE(raised, base);
    // Through the variant: mode 1 replaces, 0 raises.
    Plane v = base;
    // Mode 1 replaces, so v equals mask even though it started as base.
    ASSERT_EQ(MP_UI_CreateMaskAtPosFromLuminance(1, 5, 16, 64, 32, v.data(), pic.data(), 0.5f), MP_SUCCESS);
    EXPECT_EQ(v, mask);
}

TEST_F(PickTest, ToleranceAndFalloff)
{
    // Inputs above 1 clamp to 16383, and NaN behaves as 0.
    EXPECT_EQ(MP_SPPickTolerance(0.0f), 1);
    EXPECT_EQ(MP_SPPickTolerance(0.5f), 4095);
    EXPECT_EQ(MP_SPPickTolerance(1.0f), 16383);
    EXPECT_EQ(MP_SPPickTolerance(2.0f), 16383);
    EXPECT_EQ(MP_SPPickTolerance(std::numeric_limits<float>::quiet_NaN()), 1);
    // RGB value at tolerance 0.25 (k = 1023): the selection falls linearly with the mean channel
    // distance D of the prepared copy, (k - D) x 65535 / k; greys 50000 apart select nothing.
    const Plane near = columns(64, 4, [](int x) { return x < 32 ? 10000 : 10300; });
    const Plane m = pick(2, 0, 0, 0, near, 64, 4, 0.25f);
    EXPECT_EQ(m[0], 65535);
    // After a pick, the cache holds the prepared copy with three values per pixel; pixel 63 of row
    // 0 sits in the 10300 half and pixel 0 in the 10000 half.
    const std::uint16_t* prepared = MP_CreateMaskCache.pixels;
    int D = 0;
    for (int c = 0; c < 3; ++c)
        D += std::abs(prepared[63 * 3 + c] - prepared[c]);
    D /= 3;
    // These bounds keep D strictly between no falloff and full falloff. For D = 500, for example,
    // (1023 - 500) x 65535 / 1023 = 33504.
    ASSERT_GT(D, 200);
    ASSERT_LT(D, 1023);
    EXPECT_EQ(m[63], (1023 - D) * 65535 / 1023);
    const Plane ramp = columns(64, 4, [](int x) { return x < 32 ? 0 : 60000; });
    // Without this release, the ramp would be compared against the cached copy of near, which has
    // the same size and type.
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(pick(2, 0, 0, 0, ramp, 64, 4, 0.25f)[63], 0);
    // Tolerance 0: only distance 0 selects.
    const Plane t0 = pick(2, 0, 0, 0, ramp, 64, 4, 0.0f);
    EXPECT_EQ(t0[0], 65535);
    // At tolerance 0 every one of the 64 x 4 = 256 pixels is either 65535 or 0.
    EXPECT_EQ(std::count(t0.begin(), t0.end(), 65535) + std::count(t0.begin(), t0.end(), 0), 256);
    EXPECT_EQ(t0[40], 0);
}

TEST_F(PickTest, PreparedCopyIsCachedBySizeAndType)
{
    const Plane regions = twoRegions();
    const Plane flat = columns(64, 32, [](int) { return 50000; });
    const Plane first = pick(0, 0, 5, 16, regions, 64, 32, 0.5f);
    // Same size and type: the flat picture is not looked at, the first one's copy is compared.
    EXPECT_EQ(pick(0, 0, 5, 16, flat, 64, 32, 0.5f), first);
    // RGB value prepares as luminance does: still the cached copy.
    EXPECT_EQ(MP_CreateMaskCache.type, 0);
    MP_UI_ReleaseCreateMaskBuffer();
    // After a release, the size reads as width 0 and height -1.
    EXPECT_EQ(MP_CreateMaskCache.width, 0);
    EXPECT_EQ(MP_CreateMaskCache.height, -1);
    EXPECT_EQ(MP_CreateMaskCache.type, 0) << "the type stays across a release";
    // Prepared afresh from the flat picture, every pixel matches the click.
    EXPECT_EQ(pick(0, 0, 5, 16, flat, 64, 32, 0.5f), Plane(64 * 32, 65535));
    // Colour prepares again.
    pick(1, 0, 5, 16, regions, 64, 32, 0.5f);
    EXPECT_EQ(MP_CreateMaskCache.type, 1);
    EXPECT_EQ(MP_CreateMaskCache.width, 64);
    EXPECT_EQ(MP_CreateMaskCache.height, 32);
}

TEST_F(PickTest, NormalisedColour)
{
    struct Case {
        std::uint16_t in[3];
        std::uint16_t out[3];
    };
    const Case cases[] = {
        {{65535, 0, 0}, {65534, 65, 65}},
        {{0, 0, 0}, {37836, 37836, 37836}},
        {{1234, 1234, 1234}, {37836, 37836, 37836}},
        {{65535, 65535, 65535}, {37836, 37836, 37836}},
    };
    for (const Case& c : cases) {
        // The prefill 1 appears in no expected output, so each channel must be written.
        std::uint16_t out[3] = {1, 1, 1};
        MP_SPNormalisedColour(c.in, out);
        EXPECT_EQ(out[0], c.out[0]) << c.in[0] << ", " << c.in[1] << ", " << c.in[2];
        EXPECT_EQ(out[1], c.out[1]);
        EXPECT_EQ(out[2], c.out[2]);
    }
    // The prepared copy of a flat picture is its normalised colour, evened by the box blur.
    const Plane red = columns(5, 4, [](int) { return 0; });
    Plane pic = red;
    for (std::size_t i = 0; i < pic.size(); i += 3)
        pic[i] = 65535;
    const std::uint16_t* prepared = MP_UI_AllocCreateMaskBuffer(5, 4, pic.data(), 1);
    ASSERT_NE(prepared, nullptr);
    // Pure red normalises to (65534, 65, 65); after the blur, red stays high and green and blue
    // stay low and equal.
    EXPECT_GT(prepared[0], 65000);
    EXPECT_LT(prepared[1], 100);
    EXPECT_EQ(prepared[1], prepared[2]);
}

TEST_F(PickTest, VerboseLinesAndBlurSize)
{
    MP_UI_SetVerbose(1);
    struct Case {
        int w, h;
        const char* line;
    };
    // The blur size steps from 2 to 4 between widths 1999 and 2000 at height 1500. Each allocation
    // also prints the release line.
    for (const Case& c : {Case{1999, 1500, "MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: 2 \r\n"},
                          Case{2000, 1500, "MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: 4 \r\n"}}) {
        const Plane pic(static_cast<std::size_t>(c.w) * c.h * 3, 100);
        testing::internal::CaptureStdout();
        EXPECT_NE(MP_UI_AllocCreateMaskBuffer(c.w, c.h, pic.data(), 0), nullptr);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n"), std::string::npos) << log;
    }
    MP_UI_ReleaseCreateMaskBuffer();
    const Plane pic = twoRegions();
    // Each type logs its own name, followed by a timing in ms.
    for (auto [type, name] : {std::pair{0, "MP_UI_CreateMaskAtPosFromLuminance "}, {1, "MP_UI_CreateMaskAtPosFromColor "},
                              {2, "MP_UI_CreateMaskAtPosFromDetail "}}) {
        testing::internal::CaptureStdout();
        pick(type, 0, 1, 1, pic, 64, 32, 0.5f);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(name), std::string::npos) << log;
        EXPECT_NE(log.find(" ms \r\n"), std::string::npos) << log;
    }
    // Quiet when verbose is off.
    MP_UI_SetVerbose(0);
    testing::internal::CaptureStdout();
    pick(1, 0, 1, 1, pic, 64, 32, 0.5f);
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(PickTest, FailuresLeaveTheMaskUnchanged)
{
    const Plane pic = twoRegions();
    const Plane base = noise(64 * 32, 77);
    struct Case {
        int type, x, y, w, h;
        bool nullMask, nullImage, failAlloc;
        int expected;
    };
    // The cases, in order: type 3 and type -1 are refused as MP_BADSIZE. Type 3 with a null mask
    // gives MP_ZEROPOINTER, so pointers are checked before the type. x = 64, y = 32 and x = -1
    // fall outside the picture, width 0 is refused, and a failed first allocation gives
    // MP_OUTOFMEMORY.
    const Case cases[] = {
        {3, 5, 5, 64, 32, false, false, false, MP_BADSIZE},
        {-1, 5, 5, 64, 32, false, false, false, MP_BADSIZE},
        {3, 5, 5, 64, 32, true, false, false, MP_ZEROPOINTER},
        {0, 5, 5, 64, 32, false, true, false, MP_ZEROPOINTER},
        {2, 64, 5, 64, 32, false, false, false, MP_BADSIZE},
        {2, 5, 32, 64, 32, false, false, false, MP_BADSIZE},
        {2, -1, 5, 64, 32, false, false, false, MP_BADSIZE},
        {2, 0, 0, 0, 32, false, false, false, MP_BADSIZE},
        {1, 5, 5, 64, 32, false, false, true, MP_OUTOFMEMORY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.x << ", " << c.y << " size " << c.w);
        Plane mask = base;
        if (c.failAlloc)
            MP_FailAllocationAt(1);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(c.type, 0, c.x, c.y, c.w, c.h, c.nullMask ? nullptr : mask.data(),
                                        c.nullImage ? nullptr : pic.data(), 0.5f),
                  c.expected);
        MP_FailAllocationAt(0);
        EXPECT_EQ(mask, base);
        if (c.failAlloc) {
            // A failed allocation leaves the cache empty, with a null pointer and the released
            // size 0 x -1.
            EXPECT_EQ(MP_CreateMaskCache.pixels, nullptr);
            EXPECT_EQ(MP_CreateMaskCache.width, 0);
            EXPECT_EQ(MP_CreateMaskCache.height, -1);
        }
    }
    // An unknown type or a null picture yields no prepared copy.
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(64, 32, pic.data(), 3), nullptr);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(64, 32, nullptr, 0), nullptr);
}

TEST_F(PickTest, ResultsDoNotDependOnTheWorkerCount)
{
    const int w = 97, h = 71;
    // Ramps in three directions under noise: regions of every colour, edges everywhere.
    Plane pic = noise(static_cast<std::size_t>(w) * h * 3, 31, 0, 6000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &pic[(static_cast<std::size_t>(y) * w + x) * 3];
            // The largest sums are 57600 + 6000, 56000 + 6000 and 49800 + 6000, all below 65535,
            // so the casts never wrap.
            p[0] = static_cast<std::uint16_t>(p[0] + x * 600);
            p[1] = static_cast<std::uint16_t>(p[1] + y * 800);
            p[2] = static_cast<std::uint16_t>(p[2] + (x + y) * 300);
        }
    for (int type : {0, 1, 2}) {
        std::vector<Plane> masks;
        std::vector<Plane> prepared;
        for (int workers : {1, 3, 64}) {
            setWorkers(workers);
            // Each worker count prepares its own copy; otherwise the cached one from the first run
            // would be reused.
            MP_UI_ReleaseCreateMaskBuffer();
            masks.push_back(pick(type, 0, 40, 30, pic, w, h, 0.3f));
            const std::uint16_t* p = MP_CreateMaskCache.pixels;
            prepared.emplace_back(p, p + static_cast<std::size_t>(w) * h * 3);
        }
        EXPECT_EQ(masks[0], masks[1]) << "type " << type;
        EXPECT_EQ(masks[0], masks[2]) << "type " << type;
        EXPECT_EQ(prepared[0], prepared[2]) << "type " << type;
        // The mask must be neither fully selected nor empty, so region edges are exercised.
        EXPECT_GT(std::count(masks[0].begin(), masks[0].end(), 0), 0);
        EXPECT_LT(std::count(masks[0].begin(), masks[0].end(), 0), w * h);
    }
}

TEST_F(PickTest, AverageColourClampsItsWindow)
{
    // 3 x 2: red = x, green = y x 100, blue = 7.
    Plane pic(18);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            pic[(y * 3 + x) * 3] = static_cast<std::uint16_t>(x * 90);
            pic[(y * 3 + x) * 3 + 1] = static_cast<std::uint16_t>(y * 100);
            pic[(y * 3 + x) * 3 + 2] = 7;
        }
    int r = -1, g = -1, b = -1;
    // At (0, 0), radius 1: columns 0, 0, 1 and rows 0, 0, 1.
    MP_CalcSPAverageColorAtPos(0, 0, 3, 2, pic.data(), 1, &r, &g, &b);
    // Red: each of the three clamped rows sums 0 + 0 + 90, giving 270 / 9 = 30. Green: only row 1
    // holds 100, over three columns, giving 300 / 9 = 33.
    EXPECT_EQ(r, (0 + 0 + 90) * 3 / 9);
    EXPECT_EQ(g, 3 * 100 / 9);
    EXPECT_EQ(b, 7);
    // With no picture, the outputs given are set to 0, and the null green pointer is skipped.
    MP_CalcSPAverageColorAtPos(0, 0, 3, 2, nullptr, 1, &r, nullptr, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 0);
}

} // namespace
