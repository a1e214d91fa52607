// Focus, bokeh and light bokeh: the drivers called directly on small pictures, with shape
// pictures the test puts into the texture slots.

#include "engine/core/MP_DriversTexture.h"
#include "engine/operators/texture/MP_LensFocus.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace painttest;

namespace {

using Driver = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// An upward triangle (apex at the top) of w x h, graded edge; grey.
std::vector<std::uint16_t> triangleShape(int w, int h)
{
    // Stores three 16-bit samples per pixel. A pixel is 65535 when its centre lies inside the
    // triangle and 0 otherwise.
    std::vector<std::uint16_t> s(3 * static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fy = (y + 0.5f) / h, fx = (x + 0.5f) / w;
            // Apex at (0.5, 0.1), base at y = 0.9 from 0.1 to 0.9.
            const float half = 0.4f * (fy - 0.1f) / 0.8f;
            const bool in = fy >= 0.1f && fy <= 0.9f && std::fabs(fx - 0.5f) <= half;
            const std::uint16_t v = in ? 65535 : 0;
            for (int c = 0; c < 3; ++c)
                s[3 * (static_cast<std::size_t>(y) * w + x) + c] = v;
        }
    return s;
}

// A picture into texture slot `slot` (the slot owns a malloc'd copy).
void putShape(int slot, int w, int h, const std::vector<std::uint16_t>& pixels)
{
    MP_UI_FreeTexture(slot);  // the slot takes the new block without freeing the old one
    // Each sample is two bytes, so the copy holds size × 2 bytes. The slot then owns it.
    void* copy = std::malloc(pixels.size() * 2);
    std::memcpy(copy, pixels.data(), pixels.size() * 2);
    MP_UI_SetTexture(slot, w, h, copy, 6);
}

// Ties each key to its driver, its blend row and its area row. light marks the light bokeh, which
// has its own slots and a default of 0.625 in row 3.
struct FocusKey {
    const char* key;
    Driver driver;
    int layerRow;
    int geometryRow;
    bool light;
};

const FocusKey kKeys[] = {
    {"MP_calcPixelFocus", MP_calcPixelFocus, 3, 4, false},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur, 6, 7, false},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight, 6, 7, true},
};

class LensFocusBokehTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // Every shape slot holds the triangle unless a case says otherwise.
        const auto tri = triangleShape(64, 64);
        // These are the slots the bokehs read: 68 and 99 for the blur, 660 and 677 for the light
        // bokeh, as WorkSizeAndTinyPictures and UnusableShapesLeaveEverything show.
        for (int slot : {68, 99, 660, 677})
            putShape(slot, 64, 64, tri);
    }
    void TearDown() override
    {
        // Frees every slot, so shapes installed by one case never reach another suite.
        MP_ResetTextureSlots();
        PaintingTest::TearDown();
    }
    // The catalogue defaults of a key, normal blend at 100 %.
    static MP_Params record(const FocusKey& k, float psf = 1.0f)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, psf);
        if (k.driver == MP_calcPixelFocus) {
            p.p[0][0] = 0.75f;
            p.p[1][0] = 0.5f;
            p.p[2][0] = p.p[2][1] = 0.5f;
        } else {
            // The six bokeh rows differ only in row 3, which is 0.625 for the light bokeh and 0.25
            // for the blur.
            const float d[6] = {0.0f, 0.5f, 0.5f, k.light ? 0.625f : 0.25f, 0.5f, 0.5f};
            for (int r = 0; r < 6; ++r)
                p.p[r][0] = d[r];
        }
        p.p[k.layerRow][0] = 0.0f;
        p.p[k.layerRow][1] = 100.0f;
        // Runs on the finished record, after every row and the blend are set.
        MP_calcKernelShape(175, &p);
        return p;
    }
    // The driver from a copy of src into a destination of 0x5a5a (or into the copy itself).
    static Image call(const FocusKey& k, const Image& src, MP_Params p, int w, int h, int* rc = nullptr,
                      bool inPlace = false, MP_Params* after = nullptr)
    {
        Image in = src, out(src.size(), 0x5a5a);
        const int r = k.driver(w, h, in.data(), inPlace ? in.data() : out.data(), 6, 6, &p);
        if (rc)
            *rc = r;
        if (after)
            *after = p;
        if (!inPlace) {
            EXPECT_EQ(in, src) << k.key << " wrote into its source";
        }
        return inPlace ? in : out;
    }
    static void expectNear(const Image& a, const Image& b, int tolerance, const std::string& what)
    {
        // Uses ASSERT, so the first sample out of tolerance stops the comparison and names its
        // index.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            ASSERT_NEAR(a[i], b[i], tolerance) << what << " sample " << i;
    }
};

TEST_F(LensFocusBokehTest, FocusKernelAndSharpZone)
{
    MP_Params p = record(kKeys[0]);
    struct Case {
        float p0, psf, multiplier, loopMultiplier;
        int loopstep;
        int r, step;
    } cases[] = {
        {0.75f, 1.0f, 1.0f, 1.0f, 1, 1, 376},    // a step above r leaves r - r mod s = 0: held at 1
        {0.75f, 1.0f, 1.0f, 100.0f, 1, 372, 4},   // 375 - 375 mod 4
        {1.0f, 1.0f, 2.0f, 0.5f, 0, 500, 500},    // r held at 500; a multiplier below 1 divides by 1
        {0.002f, 1.0f, 1.0f, 1.0f, 4, 1, 5},      // a radius below the loop step works with r = 1
        {NAN, 1.0f, 1.0f, 1.0f, 1, 1, 1},
        {7.0f, 0.1f, 1.0f, 100.0f, 1, 50, 1},     // the slider held at 1
    };
    // Each case sets all five fields, so no value leaks from one case into the next.
    for (const Case& c : cases) {
        p.p[0][0] = c.p0;
        p.previewscalingfactor = c.psf;
        p.unit_kernel_multiplier = c.multiplier;
        p.cpu_loopstep_mulitplier = c.loopMultiplier;
        p.loopstep = c.loopstep;
        const MP_Lens::MP_FocusKernel k = MP_Lens::MP_FocusKernelOf(&p);
        EXPECT_EQ(k.r, c.r) << c.p0 << " " << c.loopMultiplier;
        EXPECT_EQ(k.step, c.step) << c.p0 << " " << c.loopMultiplier;
    }
    p.p[1][0] = 1.0f;
    // Zone 1 gives 2, zone 0 gives 0.01, and NaN falls back to the same 0.01 as 0.
    EXPECT_FLOAT_EQ(MP_Lens::MP_FocusZone(&p), 2.0f);
    p.p[1][0] = 0.0f;
    EXPECT_NEAR(MP_Lens::MP_FocusZone(&p), 0.01f, 1e-6f);
    p.p[1][0] = NAN;
    EXPECT_NEAR(MP_Lens::MP_FocusZone(&p), 0.01f, 1e-6f);
}

TEST_F(LensFocusBokehTest, FocusKeepsTheCentreAndFlatPictures)
{
    const FocusKey& f = kKeys[0];
    const int w = 64, h = 48;
    const Image tex = textured(w, h, 7);
    MP_Params p = record(f);
    p.p[0][0] = 0.05f;
    // The centre pixel (32, 24) must stay within 1 while the picture as a whole changes, so the
    // sharp zone sits in the middle.
    p.cpu_loopstep_mulitplier = 100.0f;  // step 1: every tap
    const Image out = call(f, tex, p, w, h);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(px(out, w, 32, 24)[c], px(tex, w, 32, 24)[c], 1) << c;
    EXPECT_NE(out, tex);

    const Image grey = flat(w, h, 40000, 20000, 9000);
    // A constant picture must stay constant within 1 at small, medium and full radius, so the
    // taps' weights add up to one.
    for (float radius : {0.01f, 0.2f, 1.0f}) {
        MP_Params q = record(f);
        q.p[0][0] = radius;
        q.p[1][0] = 0.0f;
        expectNear(call(f, grey, q, w, h), grey, 1, "flat, radius " + std::to_string(radius));
    }

    // The sharp zone: "Radius" 0 blurs the corner almost fully, 1 keeps much of it.
    const Image checks = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        // Checks of 2 × 2 cells put the strongest detail into every 4 × 4 corner that cornerChange
        // measures.
        q[0] = q[1] = q[2] = ((x / 2 + y / 2) % 2) ? 60000 : 5000;
    });
    auto cornerChange = [&](float zone) {
        MP_Params q = record(f);
        q.p[0][0] = 0.02f;
        q.p[1][0] = zone;
        q.cpu_loopstep_mulitplier = 100.0f;
        const Image o = call(f, checks, q, w, h);
        long sum = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                sum += std::abs(px(o, w, x, y)[0] - px(checks, w, x, y)[0]);
        return sum;
    };
    const long wide = cornerChange(1.0f), narrow = cornerChange(0.0f);
    // A zone of 0 must change the corner more than twice as much as a zone of 1, and a zone of 1
    // must still change it.
    EXPECT_GT(narrow, 2 * wide);
    EXPECT_GT(wide, 0);
}

TEST_F(LensFocusBokehTest, BokehFlatAndSaturation)
{
    const int w = 40, h = 30;
    const Image grey = flat(w, h, 30000, 30000, 30000);
    const Image colour = flat(w, h, 39321, 26214, 13107);  // 0.6, 0.4, 0.2
    // Only the blur runs these checks. The light bokeh is skipped by the branch below.
    for (int k = 1; k < 3; ++k) {
        const FocusKey& key = kKeys[k];
        SCOPED_TRACE(key.key);
        if (!key.light) {
            MP_Params p = record(key);
            p.p[3][0] = 0.0f;  // every pixel weighs 1
            expectNear(call(key, grey, p, w, h), grey, 1, "Leuchten 0");
            p.p[3][0] = 0.25f;
            p.p[4][0] = 0.5f;
            // Saturation 0.5 must keep the flat colour within 1.
            expectNear(call(key, colour, p, w, h), colour, 1, "Sättigung 0.5");
            p.p[4][0] = 1.0f;
            // e = -1 doubles the distance from grey, whose weights are 0.3333 each: about 0.8, 0.4, 0.
            const float m = 1.2f * 0.3333f;
            // The weighted grey is m = 0.39996. at(0.6) is 0.80004 × 65535 ≈ 52430, at(0.4) ≈
            // 26216 and at(0.2) ≈ 2, which allows a tolerance of 2.
            auto at = [m](float v) { return static_cast<std::uint16_t>((2.0f * v - m) * 65535.0f); };
            expectNear(call(key, colour, p, w, h), flat(w, h, at(0.6f), at(0.4f), at(0.2f)), 2, "Sättigung 1");
        }
    }
}

// Centroid row minus the middle of the lit rows: positive for an upward triangle.
float apexSide(const Image& out, int w, int h, std::uint16_t threshold)
{
    // top = h and bottom = -1 are sentinels that the first lit pixel replaces.
    int top = h, bottom = -1;
    double sum = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px(out, w, x, y)[1] > threshold) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                sum += y;
                n += 1;
            }
    // An empty result returns 0, which fails both the > 3 and the < -3 expectations, so a vanished
    // spot is caught.
    if (n == 0)
        return 0.0f;
    // Rows grow downward, and a triangle with its apex up has most of its area low. Its centroid
    // lies below the middle of its lit rows, so the value is positive. For a full triangle the
    // centroid lies one sixth of the height past the middle.
    return static_cast<float>(sum / n - 0.5 * (top + bottom));
}

TEST_F(LensFocusBokehTest, ABrightPixelSpreadsIntoTheShape)
{
    const FocusKey& b = kKeys[1];
    const int w = 160, h = 160;
    const Image dot = makeImage(w, h, [](int x, int y, std::uint16_t* q) {
        // A 6 × 6 white dot at 77 to 82 sits in the middle of the 160 × 160 picture, so the spot
        // has room on every side.
        q[0] = q[1] = q[2] = (x >= 77 && x <= 82 && y >= 77 && y <= 82) ? 65535 : 0;
    });
    struct Case {
        float angle;
        bool up;
    } cases[] = {{0.5f, true}, {0.0f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        MP_Params p = record(b);
        p.p[1][0] = 0.4f;  // u = 0.4 x 5 x 0.4: D = 51 -> 50 reduced pixels
        p.p[2][0] = c.angle;
        p.p[5][0] = 0.5f;
        const Image out = call(b, dot, p, w, h);
        const float side = apexSide(out, w, h, 20000);
        if (c.up)
            EXPECT_GT(side, 3.0f) << c.angle;
        else
            EXPECT_LT(side, -3.0f) << c.angle;
        // The spot is much larger than the dot.
        int lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                lit += px(out, w, x, y)[1] > 20000;
        // More than 1000 lit pixels, against 36 in the dot, show the dot was spread into the
        // shape.
        EXPECT_GT(lit, 1000) << c.angle;
    }
}

TEST_F(LensFocusBokehTest, WorkSizeAndTinyPictures)
{
    MP_Params p = record(kKeys[1]);
    struct Case {
        float p5;
        int w, h, rw, rh;
    } cases[] = {{0.0f, 100, 37, 30, 11}, {1.0f, 100, 37, 50, 18}, {NAN, 10, 10, 3, 3}, {-4.0f, 3, 3, 0, 0}};
    for (const Case& c : cases) {
        p.p[5][0] = c.p5;
        const MP_Lens::MP_BokehWork work = MP_Lens::MP_BokehWorkOf(c.w, c.h, &p);
        EXPECT_EQ(work.width, c.rw) << c.p5;
        EXPECT_EQ(work.height, c.rh) << c.p5;
    }
    p.p[0][0] = 1.0f;
    // Row 0 at 1 picks slot 99 for the blur and 677 for the light bokeh. NaN falls back to slot
    // 68.
    EXPECT_EQ(MP_Lens::MP_BokehSlotOf(&p, false), 99);
    EXPECT_EQ(MP_Lens::MP_BokehSlotOf(&p, true), 677);
    p.p[0][0] = NAN;
    EXPECT_EQ(MP_Lens::MP_BokehSlotOf(&p, false), 68);
    // A picture too small to reduce comes back as it was.
    const Image src = textured(3, 3, 2);
    for (int k = 1; k < 3; ++k) {
        MP_Params q = record(kKeys[k]);
        q.p[5][0] = 0.0f;
        int rc = 5;
        // A 3 × 3 picture must come back unchanged with 0, both into a separate buffer and in
        // place.
        EXPECT_EQ(call(kKeys[k], src, q, 3, 3, &rc), src) << kKeys[k].key;
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(call(kKeys[k], src, q, 3, 3, &rc, true), src) << kKeys[k].key;
    }
}

TEST_F(LensFocusBokehTest, UnusableShapesLeaveEverything)
{
    const int w = 30, h = 20;
    const Image src = textured(w, h, 3);
    struct Case {
        const char* what;
        std::function<void(int)> fill;
    } cases[] = {
        {"empty", [](int slot) { MP_UI_FreeTexture(slot); }},
        {"257 x 257", [](int slot) { putShape(slot, 257, 257, triangleShape(257, 257)); }},
        {"64 x 65", [](int slot) { putShape(slot, 64, 65, triangleShape(64, 65)); }},
        {"8-bit",
         [](int slot) {
             MP_UI_FreeTexture(slot);
             void* px8 = std::malloc(64 * 64 * 3);
             std::memset(px8, 200, 64 * 64 * 3);
             MP_UI_SetTexture(slot, 64, 64, px8, 3);
         }},
    };
    for (int k = 1; k < 3; ++k) {
        const FocusKey& key = kKeys[k];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key.key) + " " + c.what);
            // The default row 0 of 0 makes the blur read slot 68 and the light bokeh slot 660, so
            // each case spoils exactly the slot in use.
            c.fill(key.light ? 660 : 68);
            MP_Params p = record(key);
            // An area of opacity 0.8 puts live data into row 7, so the record check also covers a
            // driver that fails early.
            putArea(p, 7, 0.8f);
            MP_Params after;
            int rc = 5;
            const Image out = call(key, src, p, w, h, &rc, false, &after);
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(out, Image(src.size(), 0x5a5a));
            // Row 7 must be byte-identical after a failed run as well.
            EXPECT_EQ(std::memcmp(after.p[7], p.p[7], sizeof p.p[7]), 0);
        }
        // A 256-wide shape is the widest the extents hold.
        putShape(key.light ? 660 : 68, 256, 200, triangleShape(256, 200));
        int rc = 5;
        call(key, src, record(key), w, h, &rc);
        EXPECT_EQ(rc, 0) << key.key;
    }
}

TEST_F(LensFocusBokehTest, LightBokehKeepsBlackAndUnselectedPixels)
{
    const FocusKey& l = kKeys[2];
    const int w = 36, h = 28;
    const Image black(3 * w * h, 0);
    MP_Params direct = record(l);
    EXPECT_EQ(call(l, black, direct, w, h), black);
    MP_Params full = record(l);
    // 99.9999 % just misses full opacity, so black must also survive the blend path.
    full.p[6][1] = 99.9999f;
    EXPECT_EQ(call(l, black, full, w, h), black);
    // Inside an area of opacity 0 the picture stays; row 7 comes back as it was.
    const Image tex = textured(w, h, 5);
    for (int k = 1; k < 3; ++k) {
        MP_Params p = record(kKeys[k]);
        // Opacity 0 keeps the picture within 1. Row 7 must come back unchanged at 0 and at 0.7.
        putArea(p, 7, 0.0f);
        MP_Params after;
        expectNear(call(kKeys[k], tex, p, w, h, nullptr, false, &after), tex, 1, kKeys[k].key);
        EXPECT_EQ(std::memcmp(after.p[7], p.p[7], sizeof p.p[7]), 0) << kKeys[k].key;
        MP_Params partial = record(kKeys[k]);
        putArea(partial, 7, 0.7f);
        call(kKeys[k], tex, partial, w, h, nullptr, false, &after);
        EXPECT_EQ(std::memcmp(after.p[7], partial.p[7], sizeof partial.p[7]), 0) << kKeys[k].key;
    }
}

TEST_F(LensFocusBokehTest, EveryKeyInPlaceWorkersAllocationAndAbort)
{
    const int w = 41, h = 140;
    const Image src = textured(w, h, 12);
    for (const FocusKey& k : kKeys) {
        SCOPED_TRACE(k.key);
        for (bool area : {false, true}) {
            // A preview scale of 0.5 keeps the runs on 41 × 140 small. Workers and in place must
            // not change the result, with or without an area.
            MP_Params p = record(k, 0.5f);
            if (area)
                putArea(p, k.geometryRow, 0.6f);
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            const Image one = call(k, src, p, w, h);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            const Image seven = call(k, src, p, w, h);
            EXPECT_EQ(one, seven) << area;
            EXPECT_NE(seven, src) << area;
            EXPECT_EQ(call(k, src, p, w, h, nullptr, true), seven) << area;
        }
        // Every allocation of a run failing in turn: -1 with nothing written, or the full result.
        const MP_Params p = record(k, 0.5f);
        const Image good = call(k, src, p, w, h);
        int failures = 0;
        // Twelve failure points cover more allocations than any of the three drivers makes. Points
        // past a driver's last allocation give 0 and the full result.
        for (int n = 1; n <= 12; ++n) {
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 5;
            const Image out = call(k, src, p, w, h, &rc);
            MP_FailAllocationAt(0);
            if (rc == -1) {
                ++failures;
                EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << n;
            } else {
                EXPECT_EQ(rc, 0) << n;
                EXPECT_EQ(out, good) << n;
            }
        }
        // Focus: plane and scratch; bokehs: four buffers, the scratch, the turn's and the resampling's.
        EXPECT_GE(failures, k.driver == MP_calcPixelFocus ? 2 : 6);
        // With the abort flag set, the destination must keep its fill. The flag is cleared before
        // the expectation, so later runs are not aborted.
        MP_UI_SetAbort(1);
        int rc = 5;
        const Image aborted = call(k, src, p, w, h, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(aborted, Image(src.size(), 0x5a5a));
    }
}

TEST_F(LensFocusBokehTest, TinySizesAndWildRecordsStayInBounds)
{
    const int sizes[][2] = {{1, 1}, {2, 9}, {9, 2}, {4, 4}, {300, 5}};
    for (const FocusKey& k : kKeys) {
        SCOPED_TRACE(k.key);
        for (const auto& s : sizes) {
            // A red ramp of x × 997, full green and zero blue give every channel a different
            // extreme.
            const Image src = makeImage(s[0], s[1], [](int x, int, std::uint16_t* q) {
                q[0] = static_cast<std::uint16_t>(x * 997);
                q[1] = 65535;
                q[2] = 0;
            });
            for (int variant = 0; variant < 4; ++variant) {
                // Variant 1 fills every row with NaN. Variant 2 fills them with 1e6 and sets all
                // three luminance weights to 1. Variant 3 shrinks the preview scale to 0.01.
                MP_Params p = record(k, variant == 3 ? 0.01f : 1.0f);
                if (variant == 1 || variant == 2)
                    for (int r = 0; r < 8; ++r)
                        for (int c = 0; c < 12; ++c)
                            p.p[r][c] = variant == 1 ? NAN : 1e6f;
                if (variant == 2)
                    p.lumr = p.lumg = p.lumb = 1.0f;
                // The loop settings are set outside their usual range: multiplier 0.5, kernel
                // multiplier 2, loop step 0. FocusKernelAndSharpZone shows how the kernel holds
                // such values.
                p.cpu_loopstep_mulitplier = 0.5f;
                p.unit_kernel_multiplier = 2.0f;
                p.loopstep = 0;
                int rc = 5;
                call(k, src, p, s[0], s[1], &rc);
                EXPECT_EQ(rc, 0) << s[0] << "x" << s[1] << " variant " << variant;
            }
        }
    }
}

TEST_F(LensFocusBokehTest, PhotoStylesRunTheFocus)
{
    // Holga and Lomo chain the focus: with the real driver their result differs from the one with
    // a focus that passes the picture through.
    const int w = 48, h = 36;
    const Image src = textured(w, h, 9);
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry("MP_calcPixelFocus");
    ASSERT_NE(e, nullptr);
    // The table must start with the real focus, or the pass-through comparison would prove
    // nothing.
    EXPECT_EQ(e->driver, &MP_calcPixelFocus);
    for (Driver style : {MP_calcPixelStyleHolga, MP_calcPixelStyleLomo}) {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        for (int r = 0; r < 4; ++r)
            p.p[r][0] = 0.5f;
        p.p[4][0] = 0.0f;
        p.p[4][1] = 100.0f;
        Image a = src, real(src.size()), through(src.size());
        MP_Params q = p;
        ASSERT_EQ(style(w, h, a.data(), real.data(), 6, 6, &q), 0);
        // A lambda with no capture converts to the Driver pointer. It copies w × h × 6 bytes
        // unchanged and returns 0.
        e->driver = [](int ww, int hh, unsigned short* s, unsigned short* d, int, int, MP_Params*) {
            std::memmove(d, s, static_cast<std::size_t>(ww) * hh * 6);
            return 0;
        };
        // q is reset from p because the style received &q and may have changed it.
        q = p;
        ASSERT_EQ(style(w, h, a.data(), through.data(), 6, 6, &q), 0);
        // The real driver is put back before the expectation, so a failure does not leave the
        // pass-through in the table.
        e->driver = MP_calcPixelFocus;
        EXPECT_NE(real, through);
    }
}

} // namespace
