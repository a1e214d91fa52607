// Film grain: the position-hash, fractal and analog grains with their HSV and HSL variants.
// Drivers called directly on small pictures; grain pictures put into their slots by the tests.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/texture/MP_GrainCommon.h"
#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <set>
#include <string>

using namespace painttest;

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Ties each grain key to its driver and to the record rows the tests rewrite. maskRow gets the
// curve from curveOne, layerRow holds blend mode in column 0 and opacity in column 1, and layerRow
// + 1 is used as the area row in AreaAndProgress.
struct GrainKey {
    const char* key;
    Driver driver;
    int maskRow, layerRow;
    int allocations;  // the driver's own blocks, in the order it asks for them
    // Analog keys get a four-row default record with a white tint, and SmallAndWildInputsRun sets
    // their row 2 to 1.
    bool analog;
};

// Most tests iterate all seven entries. key() matches the strings tests pass against these names,
// so a renamed key must be changed here too.
const GrainKey kKeys[] = {
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain, 2, 3, 1, false},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain, 3, 4, 3, false},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain, 3, 4, 3, false},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain, 3, 4, 3, false},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain, 4, 6, 2, true},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain, 4, 6, 2, true},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain, 4, 6, 2, true},
};

// Does a linear scan and returns a reference to the static entry, so callers can keep it for the
// whole test.
const GrainKey& key(const std::string& name)
{
    for (const GrainKey& k : kKeys)
        if (name == k.key)
            return k;
    // Throws with the unknown name, so a misspelled key fails the test with that name rather than
    // running a wrong driver.
    throw std::runtime_error(name);
}

// A grain picture: soft dots on black, green only meaningful, not point-symmetric.
int grainTexel(int x, int y, int c)
{
    // The x % 8 - 3 offsets run from -3 to 4, so each 8-pixel cell has its bright centre at (3, 3)
    // rather than in the middle. At (3, 3) the sum is 0 and v is 60000. At (0, 3) it is 60000 -
    // 6000 × 9 = 6000. From a squared distance of 10 upward the term is clamped to 0.
    const int dx = (x % 8) - 3, dy = (y % 8) - 3;
    // The extra 3000 on the first eight columns breaks the 8-pixel period. A picture shifted by
    // whole cells therefore still samples differently. Example: (3, 3) gives 63000, while (11, 3)
    // gives 60000.
    const int v = std::max(0, 60000 - 6000 * (dx * dx + dy * dy)) + (x < 8 ? 3000 : 0);
    // Only channel 1 carries the dots. The other channels are the constant 1234.
    return c == 1 ? v : 1234;
}

class FilmGrainTest : public PaintingTest {
protected:
    // Starts every case at frame 0 and 30 fps, because
    // SeedingFollowsTheFrameIndexAndLeavesTheGenerators shows both values decide the seed.
    void SetUp() override
    {
        PaintingTest::SetUp();
        MP_UI_SetVideoFrameIndex(0);
        MP_UI_SetVideoFrameRate(30.0f);
        // Empties all eighteen slots 900 to 917 first, so no grain picture from an earlier case is
        // left behind.
        for (int slot = 900; slot <= 917; ++slot)
            MP_TestSetTexture(slot, 0, 0, 6, grainTexel);
        MP_TestSetTexture(900 + 4, 24, 24, 6, grainTexel);  // "Typ" 0.25
        // Slot 900 is the slot a "Typ" of 0 reads, per the cases in AnalogTintTypeAndSlots.
        MP_TestSetTexture(900, 16, 16, 6, grainTexel);
    }
    void TearDown() override
    {
        // Frame index and slots are reset here as well, so suites that run later see an empty
        // grain range at frame 0.
        MP_UI_SetVideoFrameIndex(0);
        for (int slot = 900; slot <= 917; ++slot)
            MP_TestSetTexture(slot, 0, 0, 6, grainTexel);
        PaintingTest::TearDown();
    }

    // The catalogue defaults, curve flat at 1, normal blend at 100 %.
    static MP_Params record(const GrainKey& k, float psf = 1.0f)
    {
        MP_Params p;
        // Starts from the settings defaults at the given preview scale, then overwrites only the
        // rows each grain family reads.
        MP_InitParamsFromSettings(&p, psf);
        if (std::string(k.key) == "MP_calcPixelAddGrain") {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.1f;
        } else if (!k.analog) {
            p.p[0][0] = 0.125f;
            p.p[1][0] = 0.5f;
            p.p[2][0] = 0.5125f;
        } else {
            p.p[0][0] = 0.25f;  // slot 904
            p.p[1][0] = 0.125f;
            p.p[2][0] = 0.251f;
            p.p[3][0] = 0.5f;
            // Columns 2 to 4 of row 5 are the tint's red, green and blue, as
            // AnalogTintTypeAndSlots varies them. All three at 1 leave the grain untinted.
            p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
        }
        curveOne(p, k.maskRow);
        // Column 0 is the blend mode and column 1 the opacity in percent. 100 lets
        // ZeroCurveKeepsPixelsExactOrThroughTheConversion hit the exact path.
        p.p[k.layerRow][0] = 0.0f;
        p.p[k.layerRow][1] = 100.0f;
        return p;
    }
    // The destination starts as 0x5a5a everywhere, so a failing driver can be recognised by a
    // destination equal to Image(src.size(), 0x5a5a). The record is taken by value, so anything
    // the driver writes into it never reaches the caller's copy.
    static Image call(const GrainKey& k, const Image& src, MP_Params p, int w, int h, int* rc = nullptr,
                      bool inPlace = false)
    {
        Image in = src, out(src.size(), 0x5a5a);
        // In place, source and destination are the same buffer, which checks that the driver reads
        // nothing it has already overwritten.
        const int r = k.driver(w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p);
        if (rc)
            *rc = r;
        if (!inPlace) {
            // Only checked for separate buffers, since in place the source is meant to change.
            EXPECT_EQ(in, src) << k.key << " wrote into its source";
        }
        return inPlace ? in : out;
    }
};

// The expected results are: the same picture on repeated still-frame calls, a different one at
// frame 1, the same one for 1, 7 and 4 workers, and the same one in place.
TEST_F(FilmGrainTest, StillFramesRepeatVideoFramesDifferWorkersDoNotMatter)
{
    const int w = 64, h = 48;
    const Image src = textured(w, h, 5);
    for (const GrainKey& k : kKeys) {
        SCOPED_TRACE(k.key);
        const MP_Params p = record(k);
        const Image first = call(k, src, p, w, h);
        EXPECT_NE(first, src) << "no grain";
        EXPECT_EQ(call(k, src, p, w, h), first);
        MP_UI_SetVideoFrameIndex(1);
        const Image frame1 = call(k, src, p, w, h);
        // Frame 0 is restored before the worker loop, so every later comparison against first uses
        // the same seed.
        MP_UI_SetVideoFrameIndex(0);
        EXPECT_NE(frame1, first);
        for (int workers : {1, 7}) {
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            EXPECT_EQ(call(k, src, p, w, h), first) << workers << " workers";
        }
        // Four workers are set back before the in-place run and for later keys.
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        // Source and destination one buffer.
        EXPECT_EQ(call(k, src, p, w, h, nullptr, true), first);
    }
}

TEST_F(FilmGrainTest, SeedingFollowsTheFrameIndexAndLeavesTheGenerators)
{
    // The engine generator after the call is the frame's state: 0x12345678 advanced n times by
    // a x 65536 + b (AddGrain, no streams, no discards).
    const auto expected = [](int n) {
        std::uint32_t s = 0x12345678u;
        for (int i = 0; i < n; ++i) {
            // a is moved into the high 16 bits and b added. The product wraps modulo 2^32 as
            // unsigned arithmetic does.
            const std::uint32_t a = MP_Grain::MP_GrainStep(s), b = MP_Grain::MP_GrainStep(s);
            s = a * 65536u + b;
        }
        return s;
    };
    const GrainKey& k = key("MP_calcPixelAddGrain");
    const Image src = textured(8, 8, 1);
    struct Case {
        int index;
        float rate;
        int frames;
    } cases[] = {{0, 30.0f, 0}, {1, 30.0f, 1}, {250, 25.0f, 250}, {7, 0.0f, 0}, {3, NAN, 0}};
    for (const Case& c : cases) {
        MP_UI_SetVideoFrameIndex(c.index);
        MP_UI_SetVideoFrameRate(c.rate);
        call(k, src, record(k), 8, 8);
        // Only the low 32 bits of the engine seed are compared. After the driver returns, the seed
        // must equal the frame's state and nothing more.
        EXPECT_EQ(static_cast<std::uint32_t>(MP_GetRandomSeed()), expected(c.frames)) << c.index << " " << c.rate;
    }
}

TEST_F(FilmGrainTest, AddGrainAtStrengthZeroMovesBySmoothedSteps)
{
    // A = 1: noise -1 or 0; one radius-1 pass floors the negative sums: 0, -86 or -171.
    const GrainKey& k = key("MP_calcPixelAddGrain");
    const int w = 64, h = 48;
    // The largest sample is 10000 + 300 × 63 + 200 × 47 + 2000 = 40300, so a drop of 171 never
    // clips at 0 or 65535.
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>(10000 + 300 * x + 200 * y + 1000 * c);
    });
    MP_Params p = record(k);
    // Strength 0 leaves only the unit noise described above. p[1][0] stays at its default of 0.1.
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.1f;
    const Image out = call(k, src, p, w, h);
    std::set<int> moves;
    for (std::size_t i = 0; i < src.size(); ++i)
        moves.insert(static_cast<int>(out[i]) - static_cast<int>(src[i]));
    // The set must be exactly these three moves: on 3072 samples each of them occurs and no other.
    EXPECT_EQ(moves, (std::set<int>{-171, -86, 0}));
}

// With a zero curve no grain is added. At 100 % opacity the picture must come back bit for bit. At
// 99.9 % it goes through the blend, which may lower a sample by one.
TEST_F(FilmGrainTest, ZeroCurveKeepsPixelsExactOrThroughTheConversion)
{
    const int w = 16, h = 8;
    const Image src = makeImage(w, h, [](int x, int y, std::uint16_t* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>(x == 0 && y == 0 ? 257 : 400 * x + 4000 * y + 17 * c);
    });
    for (const GrainKey& k : kKeys) {
        SCOPED_TRACE(k.key);
        MP_Params p = record(k);
        curveOne(p, k.maskRow, 0.0f);
        EXPECT_EQ(call(k, src, p, w, h), src) << "fast path";
        p.p[k.layerRow][1] = 99.9f;
        const Image slow = call(k, src, p, w, h);
        // Pins the conversion's rounding: 257 comes back as 256.
        EXPECT_EQ(slow[0], 256);
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_TRUE(slow[i] == src[i] || slow[i] + 1 == src[i]) << i << ": " << src[i] << " -> " << slow[i];
    }
}

TEST_F(FilmGrainTest, FractalLevelsAndPattern)
{
    const GrainKey& k = key("MP_calcPixelFractalGrain");
    // Too narrow for any level: the picture comes back as it was.
    const Image narrow = textured(15, 40, 2);
    // A width of 15 is below what any level needs, so the driver returns its source unchanged.
    EXPECT_EQ(call(k, narrow, record(k), 15, 40), narrow);

    // One full-size level of amplitude 6889.
    const int w = 256, h = 256;
    // Mid grey of 32768 leaves room for ±6889 without clipping at either end, so the extremes
    // measure the level's amplitude itself.
    const Image grey = flat(w, h, 32768, 32768, 32768);
    MP_Params p = record(k);
    p.p[2][0] = 0.0f;
    const Image one = call(k, grey, p, w, h);
    double sum = 0;
    int largest = 0;
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const int d = static_cast<int>(one[i]) - 32768;
        sum += d;
        largest = std::max(largest, std::abs(d));
    }
    EXPECT_LE(largest, 6889);
    EXPECT_GT(largest, 6000);
    // A mean deviation under 200 on 65536 pixels shows the noise is centred on zero rather than
    // biased.
    EXPECT_LT(std::fabs(sum / static_cast<double>(grey.size())), 200.0);

    // "Zufall" picks the pattern.
    const Image small = textured(64, 64, 4);
    const auto withPattern = [&](float z) {
        MP_Params q = record(k);
        q.p[1][0] = z;
        return call(k, small, q, 64, 64);
    };
    // A step of 0.001 in "Zufall" must pick another pattern, while equal values must repeat
    // exactly.
    EXPECT_NE(withPattern(0.5f), withPattern(0.501f));
    EXPECT_EQ(withPattern(0.501f), withPattern(0.501f));
}

TEST_F(FilmGrainTest, ShadeVariantsKeepGreyGrey)
{
    const int w = 64, h = 64;
    const Image grey = makeImage(w, h, [](int x, int y, std::uint16_t* p) {
        // The largest value is 8000 + 700 × 63 + 100 × 63 = 58400, so no channel clips and grey
        // stays representable.
        p[0] = p[1] = p[2] = static_cast<std::uint16_t>(8000 + 700 * x + 100 * y);
    });
    for (const char* name : {"MP_calcPixelFractalHSVGrain", "MP_calcPixelFractalHSLGrain", "MP_calcPixelAnalogHSVGrain",
                             "MP_calcPixelAnalogHSLGrain"}) {
        SCOPED_TRACE(name);
        const GrainKey& k = key(name);
        // 80 % runs the blend as well as the plain 100 % result. Grey must survive both to within
        // one step per channel.
        for (float opacity : {100.0f, 80.0f}) {
            MP_Params p = record(k);
            p.p[k.layerRow][1] = opacity;
            const Image out = call(k, grey, p, w, h);
            EXPECT_NE(out, grey);
            for (std::size_t i = 0; i < out.size(); i += 3) {
                ASSERT_LE(std::abs(out[i] - out[i + 1]), 1) << i;
                ASSERT_LE(std::abs(out[i + 1] - out[i + 2]), 1) << i;
            }
        }
    }
}

TEST_F(FilmGrainTest, AnalogTintTypeAndSlots)
{
    const GrainKey& k = key("MP_calcPixelAnalogGrain");
    const int w = 40, h = 30;
    const Image src = textured(w, h, 6);
    const auto tinted = [&](float r, float g, float b) {
        MP_Params p = record(k);
        p.p[5][2] = r;
        p.p[5][3] = g;
        p.p[5][4] = b;
        return call(k, src, p, w, h);
    };
    // A black tint gives the same picture as a white one.
    EXPECT_EQ(tinted(0, 0, 0), tinted(1, 1, 1));
    // Only the tint's proportions matter: halving all three components changes nothing.
    EXPECT_EQ(tinted(0.5f, 0.25f, 0.25f), tinted(1, 0.5f, 0.5f));
    const Image red = tinted(1, 0, 0);
    // Pure red may touch only channel 0. Green and blue must equal the source exactly, while the
    // picture as a whole must change.
    for (std::size_t i = 0; i < src.size(); i += 3) {
        ASSERT_EQ(red[i + 1], src[i + 1]);
        ASSERT_EQ(red[i + 2], src[i + 2]);
    }
    EXPECT_NE(red, src);

    // "Typ" picks the slot; only that one is filled.
    struct Case {
        float type;
        int slot;
    } cases[] = {{0.97f, 916}, {1.0f, 917}, {0.0f, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // All slots are emptied each time, so a good result proves the driver read exactly the
        // chosen slot.
        for (int slot = 900; slot <= 917; ++slot)
            MP_TestSetTexture(slot, 0, 0, 6, grainTexel);
        MP_Params p = record(k);
        p.p[0][0] = c.type;
        MP_TestSetTexture(c.slot, 32, 32, 6, grainTexel);
        int rc = 1;
        EXPECT_NE(call(k, src, p, w, h, &rc), src);
        EXPECT_EQ(rc, 0);
        // Empty, packed 8-bit or sizeless: no grain picture.
        for (int kind : {0, 1, 2}) {
            if (kind == 0)
                MP_TestSetTexture(c.slot, 0, 0, 6, grainTexel);
            else if (kind == 1)
                MP_TestSetTexture(c.slot, 32, 32, 3, grainTexel);
            else {
                // The old block is freed by hand because MP_UI_SetTexture takes the new block
                // without freeing it. Width 0 with height 4 makes the picture sizeless.
                std::free(MP_GetTextureData(c.slot));
                MP_UI_SetTexture(c.slot, 0, 4, std::malloc(6 * 4), 6);
            }
            // Without a grain picture the driver returns -1 and leaves the destination at its
            // fill.
            EXPECT_EQ(call(k, src, p, w, h, &rc), Image(src.size(), 0x5a5a)) << kind;
            EXPECT_EQ(rc, -1) << kind;
        }
    }
}

TEST_F(FilmGrainTest, FailedAllocationsLeaveTheDestination)
{
    const int w = 24, h = 20;
    const Image src = textured(w, h, 7);
    for (const GrainKey& k : kKeys)
        for (int n = 1; n <= k.allocations; ++n) {
            SCOPED_TRACE(std::string(k.key) + " allocation " + std::to_string(n));
            // The engine buffer is cleared before the failure is armed, so the failure counter
            // meets the same allocations on every run.
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 0;
            EXPECT_EQ(call(k, src, record(k), w, h, &rc), Image(src.size(), 0x5a5a));
            // The failure is disarmed right after the call, so record() and the next iteration
            // allocate normally.
            MP_FailAllocationAt(0);
            EXPECT_EQ(rc, -1);
        }
}

TEST_F(FilmGrainTest, SmallAndWildInputsRun)
{
    // Splats of radius 11 on pictures narrower or lower than them wrap by true modulo.
    struct Size {
        int w, h;
    } sizes[] = {{1, 1}, {5, 40}, {20, 20}, {40, 5}};
    for (const GrainKey& k : kKeys)
        for (const Size& s : sizes) {
            SCOPED_TRACE(std::string(k.key) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const Image src = textured(s.w, s.h, 8);
            MP_Params p = record(k);
            // Slot 917 gets a picture because the wild 1e6 "Typ" is held to 1 and so reads slot
            // 917.
            MP_TestSetTexture(917, 20, 20, 6, grainTexel);  // "Typ" 1e6 held to 1
            if (k.analog)
                p.p[2][0] = 1.0f;
            int rc = 1;
            call(k, src, p, s.w, s.h, &rc);
            EXPECT_EQ(rc, 0);
            for (float wild : {NAN, 1e6f, -1e6f}) {
                MP_Params q = record(k);
                // Every column of rows 0 to 7 is set to NaN, 1e6 or -1e6. Only the blend row is
                // set back to normal at 100 %, so the driver must keep the grain rows in range
                // itself and still return 0.
                for (int r = 0; r < 8; ++r)
                    for (int i = 0; i < 12; ++i)
                        q.p[r][i] = wild;
                q.p[k.layerRow][0] = 0.0f;
                q.p[k.layerRow][1] = 100.0f;
                call(k, src, q, s.w, s.h, &rc);
                EXPECT_EQ(rc, 0) << wild;
            }
        }
}

TEST_F(FilmGrainTest, AreaAndProgress)
{
    // Outside a selective area the picture stays (through the conversion).
    const int w = 48, h = 32;
    const Image src = textured(w, h, 9);
    for (const GrainKey& k : kKeys) {
        SCOPED_TRACE(k.key);
        MP_Params p = record(k);
        // The area lies one row after the blend row, matching the layout FocusKey uses.
        const int geometryRow = k.layerRow + 1;
        putArea(p, geometryRow);
        const Image out = call(k, src, p, w, h);
        EXPECT_NE(out, src);
        int kept = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            kept += out[i] == src[i] || out[i] + 1 == src[i];
        EXPECT_GT(kept, 0);
    }

    // One worker on 512 rows: progress after the first of eight passes only, or at the end of the
    // fractal's level step.
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image tall = textured(3, 512, 2);
    struct Case {
        const char* key;
        float reached;
    } cases[] = {{"MP_calcPixelAddGrain", 0.2f + 0.5f * 64.0f / 512.0f},
                 {"MP_calcPixelAnalogGrain", 0.2f + 0.5f * 64.0f / 512.0f},
                 {"MP_calcPixelFractalGrain", 0.7f}};
    for (const Case& c : cases) {
        MP_UI_ResetProgress();
        // The progress globals are set by hand to place this driver's share between 0.2 and 0.7.
        MP_CurrentProgressStep = -1;
        MP_CurrentProgressOffset = 0.2f;
        MP_CurrentProgressRange = 0.5f;
        call(key(c.key), tall, record(key(c.key)), 3, 512);
        EXPECT_NEAR(MP_UI_GetProgress(), c.reached, 1e-6f) << c.key;
    }
    // These globals are restored, so later suites do not report progress inside this range.
    MP_CurrentProgressOffset = 0.0f;
    MP_CurrentProgressRange = 0.0f;
    MP_CurrentProgressStep = 0;
}

TEST_F(FilmGrainTest, DispatcherAndPhotoStyleRunTheDrivers)
{
    const int w = 32, h = 24;
    const Image src = textured(w, h, 10);
    for (const GrainKey& k : kKeys) {
        MP_Params p = record(k);
        Image viaKey = src;
        // Dispatching by name, with source and destination in one buffer, must return 0 and equal
        // the direct call.
        EXPECT_EQ(MP_ExecuteKernelOnCPU(k.key, w, h, viaKey.data(), viaKey.data(), 6, 6, &p, -1, 0.0f, 0.0f), 0);
        EXPECT_EQ(viaKey, call(k, src, record(k), w, h)) << k.key;
    }
    // A photo style adds its grain through the real driver.
    const auto style = [&] {
        MP_Params rec;
        MP_InitParamsFromSettings(&rec, 1.0f);
        const float rows[5] = {0.5f, 0.5f, 0.5f, 0.8f, 0.0f};  // intensity, hue, saturation, grain, bloom
        for (int r = 0; r < 5; ++r)
            rec.p[r][0] = rows[r];
        rec.p[5][1] = 100.0f;
        Image in = src, out(src.size());
        EXPECT_EQ(MP_calcPixelStyleIndianSummer(w, h, in.data(), out.data(), 6, 6, &rec), 0);
        return out;
    };
    const Image grained = style();
    // The style must repeat exactly, so its grain is seeded like the driver's.
    EXPECT_EQ(style(), grained);
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry("MP_calcPixelAddGrain");
    // Swapping the dispatch entry shows the style reaches its grain through the table: the plain
    // result must differ. The entry is restored before the expectation, so a failure does not
    // leave the table changed.
    e->driver = MP_KernelNotBuiltYet;
    const Image plain = style();
    e->driver = MP_calcPixelAddGrain;
    EXPECT_NE(plain, grained);
}

} // namespace
