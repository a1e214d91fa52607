// The painter's effect pass: region, copy, mask lookup, slot order, scratch preparation,
// failures and their codes, timing lines, and results that do not depend on workers, buffers or
// what the scratch plane held before.

#include "dormant/engine/MP_PainterEffects.h"
#include "dormant/engine/MP_PainterLocalEffects.h"
#include "tests/dormant/engine/EffectRecord.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

class EffectPassTest : public PainterFixture {
protected:
    void TearDown() override
    {
        // Sets allocation-failure injection back to 0, the value every test uses to stop it, so a
        // test that halts at a failed ASSERT while a failure is armed cannot make later tests'
        // allocations fail.
        MP_FailAllocationAt(0);
        PainterFixture::TearDown();
    }
};

// Contrast at full strength turns grey 40000 into 47232; the result starts at 777 so that the
// copy of the region shows, and pixels of the region under a mask of 0 show 40000.
TEST_F(EffectPassTest, RegionCopyAndMaskLookup)
{
    // One region case: the picture is always 100 x 100 and the mask mw x mh, and the expected
    // region x0..x1, y0..y1 is half-open.
    struct Case {
        const char* name;
        int mw, mh;
        int bx, by, radius;  // brush in mask pixels; negative: whole picture
        std::function<int(int, int)> mask;  // mask value at mask point
        int x0, y0, x1, y1;  // expected region in picture pixels
    };
    auto full = [](int, int) { return 65535; };
    // Mask pixels scale to picture pixels: with 50 x 50 masks the brush at (25, 25) radius 5
    // covers mask 20..30, which times 2 is 40..60. At (150, 20) the columns clip to 100..100, an
    // empty range, so no pixel counts as inside.
    const Case cases[] = {
        {"whole picture", 100, 100, -1, -1, 0, full, 0, 0, 100, 100},
        {"one negative coordinate", 100, 100, 50, -1, 10, full, 0, 0, 100, 100},
        {"2 x 2 mask, two blocks", 2, 2, -1, -1, 0, [](int x, int y) { return x == y ? 65535 : 0; }, 0, 0, 100, 100},
        {"brush square", 100, 100, 50, 50, 10, full, 40, 40, 60, 60},
        {"brush square, half-size masks", 50, 50, 25, 25, 5, full, 40, 40, 60, 60},
        {"near a corner, clipped", 100, 100, 3, 97, 10, full, 0, 87, 13, 100},
        {"beyond the mask", 100, 100, 150, 20, 10, full, 100, 10, 100, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In place the result is the processed picture, so pixels outside the region keep 40000;
        // with a separate result they keep the 777 it was filled with.
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(inPlace ? "in place" : "separate result");
            EffectRecord r(100, 100, flat(100, 100, 40000), flat(100, 100, 1000), c.mw, c.mh);
            Plane mask(static_cast<std::size_t>(c.mw) * c.mh);
            // Row-major mask, mask[y * mw + x], filled from the case's function.
            for (int y = 0; y < c.mh; ++y)
                for (int x = 0; x < c.mw; ++x)
                    mask[static_cast<std::size_t>(y) * c.mw + x] = static_cast<std::uint16_t>(c.mask(x, y));
            r.enable(SP_CONTRAST, mask);
            // Assigning a new plane can move its storage, so point has to re-aim d.result
            // afterwards; it also picks in place or separate.
            r.result = flat(100, 100, 777);
            r.point(inPlace);
            // Only a brush with both coordinates negative is left unset; the case with one
            // negative coordinate still passes a brush, and its expected region is still the whole
            // picture.
            if (c.bx >= 0 || c.by >= 0)
                r.brush(c.bx, c.by, c.radius);
            ASSERT_EQ(r.run(), MP_SUCCESS);
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 100; ++x) {
                    const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                    // Pixel (x, y) reads the mask at (x * mw / 100, y * mh / 100), truncated: with
                    // the 2 x 2 mask, pixel (30, 70) reads point (0, 1), which is 0, so it keeps
                    // 40000.
                    const bool masked = c.mask(x * c.mw / 100, y * c.mh / 100) != 0;
                    const int outside = inPlace ? 40000 : 777;
                    const int expected = !inside ? outside : (masked ? 47232 : 40000);
                    // The pictures are grey, so all three channels must hold the same expected
                    // value.
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(r.at(x, y, ch), expected) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(EffectPassTest, FlagsZeroCopiesTheRegionOnlyAndInPlaceCopiesNothing)
{
    const int w = 31, h = 23;
    // 31 x 23 noise pictures with different seeds, so a copy of processed can be told apart from
    // the earlier result.
    EffectRecord r(w, h, noise(static_cast<std::size_t>(w) * h * 3, 1), noise(static_cast<std::size_t>(w) * h * 3, 2));
    // Every slot is on with a full mask, yet flags 0 must apply none of them.
    for (int k = 0; k < SP_EFFECT_SLOTS; ++k)
        r.enableFull(k);
    const Plane before = noise(static_cast<std::size_t>(w) * h * 3, 3);
    r.result = before;
    r.point();
    r.brush(4, 20, 3);  // columns 1..6, rows 17..22
    // With flags 0 the region gets a plain copy of processed, and everything outside keeps the
    // earlier result.
    ASSERT_EQ(r.run(0), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                // The brush square in half-open form; row 23 would lie past the picture.
                const bool inside = x >= 1 && x < 7 && y >= 17 && y < 23;
                ASSERT_EQ(r.result[i], inside ? r.processed[i] : before[i]) << x << ", " << y;
            }
    // Bits other than the three flags change nothing either.
    const Plane processed = r.processed;
    // In place with no effect bits there is no copy to make, so processed must come out as it went
    // in.
    r.point(true);
    ASSERT_EQ(r.run(2u | 16u | 0x80000000u), MP_SUCCESS);
    EXPECT_EQ(r.processed, processed);
}

TEST_F(EffectPassTest, SkippedSlotsAndTheOrderOfTheSecondPass)
{
    // Enabled only at active exactly 1 and a strength above 0.
    for (const auto& [active, strength] : {std::pair{2, 1.0f}, {0, 1.0f}, {1, 0.0f}, {1, -1.0f}}) {
        EffectRecord r(4, 3, flat(4, 3, 40000), flat(4, 3, 30000));
        r.enableFull(SP_CONTRAST, strength);
        // Overrides the 1 that enableFull set.
        r.d.effect_active[SP_CONTRAST] = active;
        ASSERT_EQ(r.run(), MP_SUCCESS);
        // Pixel (2, 1) keeping the processed 40000 shows that Contrast did not run.
        EXPECT_EQ(r.at(2, 1), 40000) << active << " " << strength;
    }
    // OriginalBlend runs before Contrast: (40000 -> 30000) -> 27233; the other order gives 30001.
    EffectRecord r(4, 3, flat(4, 3, 40000), flat(4, 3, 30000));
    r.enableFull(SP_ORIGINALBLEND);
    r.enableFull(SP_CONTRAST);
    ASSERT_EQ(r.run(), MP_SUCCESS);
    EXPECT_EQ(r.at(3, 2), 27233);
    // EffectBlend belongs to the first pass: at mask 0 it shows the unprocessed picture, which
    // the second pass then stretches.
    EffectRecord e(4, 3, flat(4, 3, 40000), flat(4, 3, 30000));
    // A 4 x 3 mask of zeros, so EffectBlend shows the unprocessed 30000 everywhere.
    e.enable(SP_EFFECTBLEND, Plane(12, 0));
    e.enableFull(SP_CONTRAST);
    ASSERT_EQ(e.run(), MP_SUCCESS);
    // 30000 stretched by Contrast gives 27233, the same value as OriginalBlend followed by
    // Contrast above.
    EXPECT_EQ(e.at(0, 0), 27233);
}

TEST_F(EffectPassTest, StrengthsAreTakenIntoZeroToOne)
{
    // 4 x 16384 x 65535 does not fit 32 bits; the slider never gives more than 1.
    const Plane proc = flat(5, 4, 40000, 20000, 10000);
    // Reference at strength 1; the channels are unequal, because ColorIntensity leaves a grey
    // pixel unchanged.
    EffectRecord one(5, 4, proc, flat(5, 4, 1000));
    one.enableFull(SP_CONTRAST, 1.0f);
    one.enableFull(SP_COLORINTENSITY, 1.0f);
    ASSERT_EQ(one.run(), MP_SUCCESS);
    // Each strength above 1, infinity included, must give exactly the strength-1 output.
    for (float strength : {2.5f, 4.0f, 1e30f, std::numeric_limits<float>::infinity()}) {
        EffectRecord big(5, 4, proc, flat(5, 4, 1000));
        big.enableFull(SP_CONTRAST, strength);
        big.enableFull(SP_COLORINTENSITY, strength);
        ASSERT_EQ(big.run(), MP_SUCCESS);
        EXPECT_EQ(big.output(), one.output()) << strength;
    }
    // NaN does not enable a slot, and run alone it weighs nothing.
    EffectRecord nan(5, 4, proc, flat(5, 4, 1000));
    nan.enableFull(SP_CONTRAST, std::numeric_limits<float>::quiet_NaN());
    ASSERT_EQ(nan.run(), MP_SUCCESS);
    EXPECT_EQ(nan.output(), proc);
    // The direct slot call with row worker 0 must also leave the picture unchanged at NaN
    // strength.
    ASSERT_EQ(MP_CalcSPEffectSlot(&nan.d, SP_CONTRAST, 0), MP_SUCCESS);
    EXPECT_EQ(nan.output(), proc);
}

TEST_F(EffectPassTest, FailuresChangeNothing)
{
    const int w = 9, h = 7;
    // Each case gets a fresh 9 x 7 record with Contrast on and a result of 5, so any write would
    // show as a value other than 5.
    auto make = [&] {
        auto r = std::make_unique<EffectRecord>(w, h, flat(w, h, 40000), flat(w, h, 1000));
        r->enableFull(SP_CONTRAST);
        r->result = flat(w, h, 5);
        r->point();
        return r;
    };
    const Plane untouched = flat(w, h, 5);
    {
        auto r = make();
        // A null processed picture must be refused before anything is written; a null record is
        // refused too.
        r->d.processed = nullptr;
        EXPECT_EQ(r->run(), MP_ZEROPOINTER);
        EXPECT_EQ(r->result, untouched);
        EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 1), MP_ZEROPOINTER);
    }
    for (int which : {0, 1, 2, 3}) {
        auto r = make();
        // Each of the four sizes is set to 0 in turn, and each must be refused on its own.
        unsigned* dim[] = {&r->d.mask_width, &r->d.mask_height, &r->d.width, &r->d.height};
        *dim[which] = 0;
        EXPECT_EQ(r->run(), MP_NORESOLUTION) << which;
        EXPECT_EQ(r->result, untouched);
    }
    // The column table, the row table and the scratch plane, in that order; the plane is only
    // allocated when it has to grow.
    for (int n : {1, 2, 3}) {
        auto r = make();
        // Freeing first makes the plane grow on this run, so the third allocation is the plane.
        MP_FreeSPScratchPlane();
        MP_FailAllocationAt(n);
        EXPECT_EQ(r->run(), MP_OUTOFMEMORY) << n;
        // Reset right after the run, so the checks and the next cases allocate normally.
        MP_FailAllocationAt(0);
        EXPECT_EQ(r->result, untouched);
        // A failure at any of the three allocations leaves no scratch plane behind.
        EXPECT_EQ(MP_GetSPScratchPlaneCapacity(), 0u);
    }
    {
        auto r = make();
        // While the engine is held, both the pass and a direct slot call must report busy without
        // writing.
        ASSERT_TRUE(MP_TryEnterEngine());
        EXPECT_EQ(r->run(), MP_ENGINEBUSY);
        EXPECT_EQ(MP_CalcSPEffectSlot(&r->d, SP_CONTRAST, 1), MP_ENGINEBUSY);
        MP_LeaveEngine();
        EXPECT_EQ(r->result, untouched);
        // Once the engine is released the same record runs, turning 40000 into Contrast's 47232,
        // and the pass does not leave the engine held.
        EXPECT_EQ(r->run(), MP_SUCCESS);
        EXPECT_EQ(r->at(0, 0), 47232);
        EXPECT_FALSE(MP_IsEngineBusy());
    }
}

TEST_F(EffectPassTest, ScratchPlaneGrowsZeroFilledAndIsReleased)
{
    // Start without a plane, so the first request allocates.
    MP_FreeSPScratchPlane();
    std::uint16_t* a = MP_GetSPScratchPlane(1000);
    ASSERT_NE(a, nullptr);
    // Fill with 0xFF bytes, so the later check can tell zero filling from leftovers.
    std::memset(a, 0xFF, 1000 * sizeof(std::uint16_t));
    EXPECT_EQ(MP_GetSPScratchPlane(500), a);  // big enough: kept as it is
    std::uint16_t* b = MP_GetSPScratchPlane(3000);
    ASSERT_NE(b, nullptr);
    // Growing to 3000 gives a plane of zeros, not the 0xFF the old one held.
    EXPECT_EQ(Plane(b, b + 3000), Plane(3000, 0));
    MP_UI_Release();
    EXPECT_EQ(MP_GetSPScratchPlaneCapacity(), 0u);
    // After release, a request for 0 gets no plane.
    EXPECT_EQ(MP_GetSPScratchPlane(0), nullptr);
}

TEST_F(EffectPassTest, EachLocalToneEffectMakesItsOwnMapFromTheResultSoFar)
{
    const int w = 40, h = 30;
    const Plane proc = noise(static_cast<std::size_t>(w) * h * 3, 11, 5000, 60000);
    const Plane unproc = noise(static_cast<std::size_t>(w) * h * 3, 12);
    const Plane mask = noise(static_cast<std::size_t>(w) * h, 13);
    // Beauty (slot 13) runs before Details (slot 8): Details must see Beauty's result.
    EffectRecord first(w, h, proc, unproc);
    first.enable(SP_BEAUTY, mask);
    ASSERT_EQ(first.run(), MP_SUCCESS);
    // second takes first's result as its processed picture, so it runs Details on Beauty's output.
    EffectRecord second(w, h, first.result, unproc);
    second.enable(SP_DETAILS, mask, 0.8f);
    ASSERT_EQ(second.run(), MP_SUCCESS);
    EffectRecord both(w, h, proc, unproc);
    both.enable(SP_BEAUTY, mask);
    both.enable(SP_DETAILS, mask, 0.8f);
    ASSERT_EQ(both.run(), MP_SUCCESS);
    EXPECT_EQ(both.result, second.result);
    // The two-effect result must differ from Beauty alone, so Details did change something.
    EXPECT_NE(both.result, first.result);
}

// While painting only the square around the brush is blurred: its values must be those of a
// blur of the whole picture.
TEST_F(EffectPassTest, BrushSquaresSeeTheBlurOfTheWholePicture)
{
    const int w = 300, h = 200;  // luminance blurs of size 6, picture blur of size 30
    const Plane proc = noise(static_cast<std::size_t>(w) * h * 3, 31, 3000, 62000);
    const Plane unproc = noise(static_cast<std::size_t>(w) * h * 3, 32);
    const Plane mask = noise(static_cast<std::size_t>(w) * h, 33);
    Plane lum(static_cast<std::size_t>(w) * h), blurred(proc.size());
    // The test's own luminance is the channel sum times 5461, shifted right by 14: grey 30000
    // gives 90000 * 5461 >> 14 = 29998.
    for (std::size_t i = 0; i < lum.size(); ++i)
        lum[i] = static_cast<std::uint16_t>(((proc[3 * i] + proc[3 * i + 1] + proc[3 * i + 2]) * 5461) >> 14);
    // Blurs lum in place; the same plane then serves all three tone drivers.
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(6, 3, w, h, lum.data(), lum.data(), 2, 2), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurRGB16KernelSize(30, 2, w, h, proc.data(), blurred.data(), 6, 6), MP_SUCCESS);
    // Tables that map each index to itself, handed to the drivers together with the whole-picture
    // blurs.
    std::vector<int> columns(w), rows(h);
    for (int i = 0; i < w; ++i)
        columns[i] = i;
    for (int i = 0; i < h; ++i)
        rows[i] = i;
    // Centres in the middle, at two corners, by the top edge and by the right edge, so the square
    // is clipped in different ways.
    const int centres[][2] = {{150, 100}, {5, 5}, {295, 195}, {150, 3}, {290, 100}};
    for (const auto& c : centres) {
        // Square of half-width 20 around the centre, clipped: centre (5, 5) gives [0, 25) both
        // ways.
        const int x0 = std::max(0, c[0] - 20), x1 = std::min(w, c[0] + 20);
        const int y0 = std::max(0, c[1] - 20), y1 = std::min(h, c[1] + 20);
        for (int slot : {SP_BLUR, SP_DETAILS, SP_DETAILS_NEG, SP_BEAUTY}) {
            SCOPED_TRACE(std::string(MP_SPEffectName(slot)) + " at " + std::to_string(c[0]) + ", "
                         + std::to_string(c[1]));
            EffectRecord r(w, h, proc, unproc);
            r.enable(slot, mask);
            r.brush(c[0], c[1], 20);
            ASSERT_EQ(r.run(), MP_SUCCESS);
            EffectRecord ref(w, h, proc, unproc);
            ref.enable(slot, mask);
            const int* ct = columns.data();
            const int* rt = rows.data();
            // The reference applies only the slot's driver, variant 0, over the same square, fed
            // with the whole-picture planes.
            if (slot == SP_BLUR)
                MP_CalcSPEffects_Blur(&ref.d, slot, x0, y0, x1, y1, ct, rt, blurred.data());
            else if (slot == SP_DETAILS)
                MP_CalcSPEffects_Details(&ref.d, slot, x0, y0, x1, y1, ct, rt, lum.data(), 0);
            else if (slot == SP_DETAILS_NEG)
                MP_CalcSPEffects_Details_Neg(&ref.d, slot, x0, y0, x1, y1, ct, rt, lum.data(), 0);
            else
                MP_CalcSPEffects_Beauty(&ref.d, slot, x0, y0, x1, y1, ct, rt, lum.data(), 0);
            // Checks that the driver changed something, so the equality below cannot hold just
            // because nothing was written.
            ASSERT_NE(ref.result, proc);
            EXPECT_EQ(r.result, ref.result);
        }
    }
}

TEST_F(EffectPassTest, AFailedBlurSkipsOnlyItsEffect)
{
    const int w = 30, h = 20;
    const Plane proc = noise(static_cast<std::size_t>(w) * h * 3, 21, 10000, 50000);
    for (int slot : {SP_BLUR, SP_DETAILS, SP_DETAILS_NEG, SP_BEAUTY}) {
        SCOPED_TRACE(MP_SPEffectName(slot));
        // Reference with Contrast alone at half strength over a black unprocessed picture.
        EffectRecord contrastOnly(w, h, proc, flat(w, h, 0));
        contrastOnly.enableFull(SP_CONTRAST, 0.5f);
        ASSERT_EQ(contrastOnly.run(), MP_SUCCESS);

        EffectRecord r(w, h, proc, flat(w, h, 0));
        r.enableFull(SP_CONTRAST, 0.5f);
        r.enableFull(slot);
        ASSERT_EQ(r.run(), MP_SUCCESS);  // the scratch plane has its size now
        ASSERT_NE(r.result, contrastOnly.result);
        // Back to the unaltered processed picture and re-aimed, so the second run starts from the
        // same input as contrastOnly.
        r.result = proc;
        r.point();
        // Column table, row table, then the blur's own work memory.
        MP_FailAllocationAt(3);
        // The pass still succeeds; only the slot whose blur memory failed is skipped, and Contrast
        // still applies.
        ASSERT_EQ(r.run(), MP_SUCCESS);
        MP_FailAllocationAt(0);
        EXPECT_EQ(r.result, contrastOnly.result);
    }
}

TEST_F(EffectPassTest, TimingLinesWhileVerbose)
{
    // Sharpen and Contrast are on; timing lines go to stdout only while verbose is 1.
    EffectRecord r(6, 5, flat(6, 5, 30000), flat(6, 5, 1000));
    r.enableFull(SP_SHARPEN);
    r.enableFull(SP_CONTRAST);
    MP_UI_SetVerbose(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(r.run(), MP_SUCCESS);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    // Each line ends with the function's name, a space and CR LF.
    const auto contrast = out.find(" ms - MP_CalcSPEffects_Contrast \r\n");
    const auto sharpen = out.find(" ms - MP_CalcSPEffects_Sharpen \r\n");
    const auto full = out.find(" ms - MP_UI_CalcSPEffects Full \r\n");
    ASSERT_NE(contrast, std::string::npos) << out;
    ASSERT_NE(sharpen, std::string::npos) << out;
    ASSERT_NE(full, std::string::npos) << out;
    // Contrast's line comes before Sharpen's, and the Full line for the whole pass comes last and
    // ends the output.
    EXPECT_LT(contrast, sharpen);
    EXPECT_LT(sharpen, full);
    EXPECT_EQ(full + std::strlen(" ms - MP_UI_CalcSPEffects Full \r\n"), out.size());
    // A slot that is not enabled prints no line.
    EXPECT_EQ(out.find("Contrast_Neg"), std::string::npos);

    testing::internal::CaptureStdout();
    ASSERT_EQ(r.run(), MP_SUCCESS);
    // With verbose back at 0, nothing is printed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Every slot over a textured picture, masks of another size than the picture.
class AllSlots : public PainterFixture {
protected:
    // 97 x 61 picture with 13 x 7 masks: neither size divides the other, so mask points cover
    // blocks of uneven size.
    static constexpr int W = 97, H = 61, MW = 13, MH = 7;

    // Record with every slot on, each with its own noise mask seeded seed + 2 + k and strength 0.3
    // + 0.05 k; the tests rely on one seed giving the same record each time.
    static std::unique_ptr<EffectRecord> record(unsigned seed)
    {
        auto r = std::make_unique<EffectRecord>(W, H, noise(static_cast<std::size_t>(W) * H * 3, seed, 2000, 63000),
                                                noise(static_cast<std::size_t>(W) * H * 3, seed + 1), MW, MH);
        for (int k = 0; k < SP_EFFECT_SLOTS; ++k)
            r->enable(k, noise(static_cast<std::size_t>(MW) * MH, seed + 2 + k), 0.3f + 0.05f * k);
        return r;
    }
};

TEST_F(AllSlots, WorkersBuffersAndScratchContentsDoNotChangeTheResult)
{
    auto reference = record(100);
    // The single-worker run is the reference; 3 and 64 workers must match it exactly, with a
    // separate result and in place.
    setWorkers(1);
    ASSERT_EQ(reference->run(), MP_SUCCESS);
    // Makes sure the slots changed the picture at all.
    ASSERT_NE(reference->result, reference->processed);
    for (int workers : {3, 64}) {
        setWorkers(workers);
        auto r = record(100);
        ASSERT_EQ(r->run(), MP_SUCCESS);
        EXPECT_EQ(r->result, reference->result) << workers;
        auto inPlace = record(100);
        inPlace->point(true);
        ASSERT_EQ(inPlace->run(), MP_SUCCESS);
        EXPECT_EQ(inPlace->processed, reference->result) << workers;
    }
    // Brush squares at the corners, with the plane holding zeros or ones beforehand. Blur is
    // off: its copy would cover the whole plane before the luminance maps are made.
    const int corners[4][2] = {{0, 0}, {MW - 1, 0}, {0, MH - 1}, {MW - 1, MH - 1}};
    for (const auto& c : corners) {
        Plane results[2];
        for (int fill : {0x00, 0xFF}) {
            auto r = record(200);
            r->d.effect_active[SP_BLUR] = 0;
            // Brush at a mask corner, radius 2 in mask pixels.
            r->brush(c[0], c[1], 2);
            // Free, then request exactly W * H * 3 values, so the run finds a plane of that size
            // already filled.
            MP_FreeSPScratchPlane();
            std::uint16_t* plane = MP_GetSPScratchPlane(static_cast<std::uint64_t>(W) * H * 3);
            ASSERT_NE(plane, nullptr);
            std::memset(plane, fill, static_cast<std::size_t>(W) * H * 3 * sizeof(std::uint16_t));
            ASSERT_EQ(r->run(), MP_SUCCESS);
            results[fill ? 1 : 0] = r->result;
        }
        // The result must not depend on what the plane held before.
        EXPECT_EQ(results[0], results[1]) << c[0] << ", " << c[1];
    }
}

TEST_F(AllSlots, TinyPicturesAndMasks)
{
    struct Case {
        int w, h, mw, mh;
    };
    // Single pixels, 1 x 1 masks over 7 x 5, masks larger than the picture, and a 2 x 1 picture
    // with a 1 x 2 mask.
    for (const Case& c : {Case{1, 1, 1, 1}, Case{7, 5, 1, 1}, Case{1, 1, 4, 3}, Case{2, 1, 1, 2}}) {
        EffectRecord r(c.w, c.h, noise(static_cast<std::size_t>(c.w) * c.h * 3, 5, 1000, 64000),
                       noise(static_cast<std::size_t>(c.w) * c.h * 3, 6), c.mw, c.mh);
        for (int k = 0; k < SP_EFFECT_SLOTS; ++k)
            r.enableFull(k, 0.7f);
        // All three flags over the whole picture; only the return code is checked.
        EXPECT_EQ(r.run(SP_FLAG_EFFECTS | SP_FLAG_COMPOSITES | SP_FLAG_TEXTURES), MP_SUCCESS);
        // Then a brush at the first mask pixel, radius 1, over the same record.
        r.brush(0, 0, 1);
        EXPECT_EQ(r.run(), MP_SUCCESS);
    }
}

} // namespace
