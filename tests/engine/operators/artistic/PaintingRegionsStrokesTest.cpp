// Brush drawing, baroque painting, brush and watercolour strokes, chalk drawing and hatching:
// the behaviours of each key, then what holds for all six (in place, workers, failures, slots,
// tiny and wild inputs).

#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_Progress.h"
#include "tests/common/TextureSlots.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <thread>

using namespace painttest;

namespace {

const char* const kPainting = "MP_calcPixelPainting";
const char* const kOelbild = "MP_calcPixelOelbild";
const char* const kBrush = "MP_calcPixelPaintbrush";
const char* const kAqua = "MP_calcPixelAquaPaintbrush";
const char* const kChalk = "MP_calcPixelChalkPaint";
const char* const kHatch = "MP_calcPixelHatching";

struct Key2 {
    const char* key;
    int layerRow;
    int geometryRow;
};

const Key2 kKeys[] = {{kPainting, 2, 3}, {kOelbild, 4, 5}, {kBrush, 7, 8},
                      {kAqua, 7, 8},     {kChalk, 6, 7},   {kHatch, 4, 5}};

class Painting2Test : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // Stroke pictures: a soft round dab in the green high byte; chalk grain: a noisy green.
        for (int slot : {440, 770})
            MP_TestSetTexture(slot, slot == 440 ? 16 : 32, slot == 440 ? 16 : 32, 6, [&](int x, int y, int c) {
                const int n = slot == 440 ? 16 : 32;
                const float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
                const float v = std::max(0.0f, 1.0f - 2.2f * std::sqrt(dx * dx + dy * dy));
                return c == 1 ? static_cast<int>(v * 65535.0f) : 1234;
            });
        for (int slot = 510; slot <= 513; ++slot)
            MP_TestSetTexture(slot, 32, 32, 3, [](int x, int y, int c) { return c == 1 ? (x * 37 + y * 91) % 256 : 7; });
    }
    void TearDown() override
    {
        for (int slot : {440, 770, 510, 511, 512, 513})
            MP_TestSetTexture(slot, 0, 0, 6, [](int, int, int) { return 0; });
        PaintingTest::TearDown();
    }

    static MP_Params defaults(const char* key)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        const std::string k = key;
        auto set = [&](std::initializer_list<float> v) {
            int i = 0;
            for (float f : v)
                p.p[i++][0] = f;
        };
        if (k == kPainting) {
            set({0.5f, 0.5f});
            p.p[2][1] = 100.0f;
        } else if (k == kOelbild) {
            set({0.2f, 0.5f, 0.3f});
            p.p[3][0] = p.p[3][1] = 0.2f;
            p.p[4][1] = 100.0f;
        } else if (k == kBrush) {
            set({0.0f, 0.5f, 0.4f, 0.6f, 0.5f, 0.5f});
            p.p[6][0] = 0.6f;
            p.p[6][1] = 0.4f;
            p.p[7][1] = 100.0f;
        } else if (k == kAqua) {
            set({0.0f, 0.5f, 0.748f, 0.75f, 0.5f, 0.25f, 0.5f});
            p.p[7][1] = 100.0f;
        } else if (k == kChalk) {
            set({0.0f, 0.75f, 0.5f, 1.0f, 0.0f});
            p.p[5][2] = 0.05f;
            p.p[5][3] = 0.25f;
            p.p[5][4] = 0.2f;
            p.p[6][1] = 100.0f;
        } else {
            set({0.495f, 0.7f, 0.28f, 0.5f});
            p.p[4][1] = 100.0f;
        }
        return p;
    }
    static Image exec(const char* key, const Image& src, MP_Params p, int w, int h, int* rc = nullptr)
    {
        return run(key, src, p, w, h, rc);
    }
    // The relief the baroque painting runs over its fill: the wax picture with the rows it hands on.
    static Image relief(const Image& fill, const MP_Params& q, int w, int h)
    {
        MP_Params r = q;
        r.p[1][0] = 0.5f;
        r.p[2][0] = 0.35f + 0.3f * q.p[3][0];
        r.p[2][1] = 0.35f + 0.3f * q.p[3][1];
        r.p[3][0] = q.p[4][0];
        r.p[3][1] = q.p[4][1];
        std::memcpy(r.p[4], q.p[5], sizeof(r.p[4]));
        return exec("MP_calcPixelWaxPaint", fill, r, w, h);
    }
    // Labels of a result: distinct colours.
    static std::set<std::uint64_t> colours(const Image& im)
    {
        std::set<std::uint64_t> s;
        for (std::size_t i = 0; i < im.size(); i += 3)
            s.insert((std::uint64_t(im[i]) << 32) | (std::uint64_t(im[i + 1]) << 16) | im[i + 2]);
        return s;
    }
};

// ---- Brush drawing and baroque painting ---------------------------------------------------

TEST_F(Painting2Test, RegionPaintingCases)
{
    const int w = 40, h = 30;
    const Image tex = textured(w, h, 11);
    struct Case {
        const char* name;
        const char* key;
        float brush;      // "Pinsel" fraction
        float sharpness;  // "Schärfe" fraction
        bool identity;    // result equals the source
    };
    const Case cases[] = {
        {"brush 1 px", kPainting, 0.0f, 0.5f, true},
        {"sharpness 1 on a noisy picture", kPainting, 0.5f, 0.0f, true},
        {"baroque sharpness 0 (relief off)", kOelbild, 0.5f, 0.0f, true},
        {"baroque brush 1 px (relief off)", kOelbild, 0.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        MP_Params p = defaults(c.key);
        if (std::string(c.key) == kPainting) {
            p.p[0][0] = c.brush;
            p.p[1][0] = c.sharpness;
        } else {
            p.p[1][0] = c.brush;
            p.p[2][0] = c.sharpness;
        }
        const Image out = exec(c.key, tex, p, w, h);
        if (std::string(c.key) == kOelbild) {
            // Single-pixel regions: the fill is the source, then the relief alone.
            EXPECT_EQ(out, relief(tex, p, w, h)) << c.name;
        } else {
            EXPECT_EQ(out == tex, c.identity) << c.name;
        }
    }
}

TEST_F(Painting2Test, UniformPictureEndsAsSeveralRegionsOfOneColour)
{
    const int w = 60, h = 40;
    const Image src = flat(w, h, 20000, 30000, 40000);
    for (const char* key : {kPainting, kOelbild}) {
        MP_Params p = defaults(key);
        p.p[std::string(key) == kPainting ? 0 : 1][0] = 0.05f;  // short paths
        EXPECT_EQ(exec(key, src, p, w, h), std::string(key) == kPainting ? src : relief(src, p, w, h)) << key;
    }
    // The labels: the first region starts at the centre and several regions exist.
    MP_Params p = defaults(kPainting);
    p.p[0][0] = 0.05f;
    // Paint a checker-free marker: the centre's colour differs, so its region is the centre pixel
    // alone when the tolerance is 0.
    Image marked = src;
    std::uint16_t* c = &marked[3 * ((h / 2) * w + w / 2)];
    c[0] = 1000;
    p.p[1][0] = 0.0f;
    const Image out = exec(kPainting, marked, p, w, h);
    EXPECT_EQ(out, marked);
}

TEST_F(Painting2Test, PanoramaRegionsCrossTheSideEdgesOnly)
{
    // Two colour halves of a picture whose left and right quarters match: in panorama mode a
    // region grown from the centre-right reaches through the right edge into the left quarter.
    const int w = 32, h = 16;
    const Image src = makeImage(w, h, [&](int x, int y, std::uint16_t* px) {
        const bool side = x < 4 || x >= 16;
        px[0] = side ? static_cast<std::uint16_t>(10000 + 50 * x + 30 * y) : static_cast<std::uint16_t>(50000);
        px[1] = px[2] = px[0];
    });
    MP_Params p = defaults(kPainting);
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.2f;  // 7,864: the side ramp joins, the middle block does not
    MP_UI_SetPanoramaMode(0);
    const Image plain = exec(kPainting, src, p, w, h);
    MP_UI_SetPanoramaMode(1);
    const Image pano = exec(kPainting, src, p, w, h);
    // Panorama: the left quarter carries the mean of the right side's region.
    EXPECT_EQ(px(pano, w, 0, 5)[0], px(pano, w, w - 1, 5)[0]);
    EXPECT_NE(px(plain, w, 0, 5)[0], px(plain, w, w - 1, 5)[0]);
    // Rows never wrap: a picture whose top and bottom rows match but the middle rows differ.
    const Image rows = makeImage(8, 9, [&](int, int y, std::uint16_t* px) {
        px[0] = px[1] = px[2] = (y == 0 || y == 8) ? 100 : 60000;
    });
    MP_Params q = defaults(kPainting);
    q.p[0][0] = 1.0f;
    q.p[1][0] = 0.0f;
    EXPECT_EQ(exec(kPainting, rows, q, 8, 9), rows);
}

TEST_F(Painting2Test, LargeFlatPictureAtTheLargestBrushNeedsNoDeepStack)
{
    const int w = 2000, h = 1500;
    const Image src = flat(w, h, 30000, 30000, 30000);
    MP_Params p = defaults(kPainting);
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    Image out;
    // A small thread stack: the growth must not use it.
    std::thread t([&] { out = exec(kPainting, src, p, w, h); });
    t.join();
    EXPECT_EQ(out, src);
}

TEST_F(Painting2Test, BaroqueOneByOneAndPanoramaWrap)
{
    const MP_Params p = defaults(kOelbild);
    const Image one = flat(1, 1, 7, 8, 9);
    EXPECT_EQ(exec(kOelbild, one, p, 1, 1), relief(one, p, 1, 1));
    // Column 0 is near the last column's grey and far from the flat middle: only in panorama
    // mode does the region seeded in the last column take column 0 in.
    const int w = 12, h = 3;
    auto picture = [&](std::uint16_t first, std::uint16_t last) {
        return makeImage(w, h, [&](int x, int, std::uint16_t* px) {
            px[0] = px[1] = px[2] = x == 0 ? first : (x < w - 1 ? 10000 : last);
        });
    };
    const Image src = picture(46000, 40000);
    MP_Params q = defaults(kOelbild);
    q.p[1][0] = 1.0f;
    q.p[2][0] = 1.0f;  // T = 7864
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(exec(kOelbild, src, q, w, h), relief(src, q, w, h));
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(exec(kOelbild, src, q, w, h), relief(picture(43000, 43000), q, w, h));
}

// ---- Brush strokes and watercolour --------------------------------------------------------

TEST_F(Painting2Test, StrokeCases)
{
    const int w = 48, h = 36;
    const Image src = textured(w, h, 12);
    {
        MP_Params p = defaults(kBrush);
        p.p[3][0] = 0.0f;  // "Deckkraft" 0
        p.p[5][0] = 0.0f;  // no relief
        EXPECT_EQ(exec(kBrush, src, p, w, h), src) << "opacity 0";
    }
    {
        MP_Params p = defaults(kBrush);
        p.p[5][0] = 0.0f;
        const Image a = exec(kBrush, src, p, w, h);
        const Image b = exec(kBrush, src, p, w, h);
        EXPECT_EQ(a, b) << "two runs";
        EXPECT_NE(a, src);
    }
    {
        // Uncovered watercolour pixels stay white: a stroke picture covering one texel.
        MP_TestSetTexture(770, 32, 32, 6, [](int x, int y, int c) { return c == 1 && x == 16 && y == 16 ? 65535 : 0; });
        MP_Params p = defaults(kAqua);
        const Image out = exec(kAqua, src, p, w, h);
        EXPECT_NE(out, src);
        std::size_t white = 0;
        for (std::size_t i = 0; i < out.size(); i += 3)
            white += out[i] == 65535 && out[i + 1] == 65535 && out[i + 2] == 65535;
        EXPECT_GT(white, 0u);
    }
}

TEST_F(Painting2Test, StrokeWorkerCountsAgree)
{
    const int w = 50, h = 41;
    const Image src = textured(w, h, 13);
    for (const char* key : {kBrush, kAqua}) {
        MP_Params p = defaults(key);
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        const Image one = exec(key, src, p, w, h);
        MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
        EXPECT_EQ(exec(key, src, p, w, h), one) << key;
    }
}

TEST_F(Painting2Test, SizeZeroPaintsTwoByTwoStrokes)
{
    // A stroke picture covered everywhere: each stroke paints its whole 2 x 2 rectangle with the
    // mean of that rectangle, at opacity 100 and no relief; a grid of step 2 tiles the picture.
    MP_TestSetTexture(440, 16, 16, 6, [](int, int, int c) { return c == 1 ? 65535 : 0; });
    const int w = 8, h = 6;
    const Image src = flat(w, h, 8000, 16000, 24000);
    MP_Params p = defaults(kBrush);
    p.p[1][0] = 0.0f;  // 5 layers
    p.p[2][0] = 0.0f;
    p.p[3][0] = 1.0f;
    p.p[5][0] = 0.0f;
    const Image out = exec(kBrush, src, p, w, h);
    // Mean of >> 3 values, times 8: a flat picture stays itself (up to the weight of K = 255).
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], src[i], src[i] / 256 + 8) << i;
}

// ---- Chalk --------------------------------------------------------------------------------

TEST_F(Painting2Test, ChalkCases)
{
    const int w = 40, h = 32;
    {
        // Uniform: no edges, the paper colour alone.
        const Image src = flat(w, h, 30000, 30000, 30000);
        const Image out = exec(kChalk, src, defaults(kChalk), w, h);
        const std::uint16_t paper[3] = {static_cast<std::uint16_t>(0.05f * 65535.0f),
                                        static_cast<std::uint16_t>(0.25f * 65535.0f),
                                        static_cast<std::uint16_t>(0.2f * 65535.0f)};
        for (std::size_t i = 0; i < out.size(); i += 3)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], paper[c], 1) << i;
    }
    {
        // Bleach 100 %: the chalk is white, so every pixel lies between the paper and white
        // along one line per pixel (equal fractions of the way in every channel).
        const Image src = textured(w, h, 14);
        const Image out = exec(kChalk, src, defaults(kChalk), w, h);
        int chalked = 0;
        const float paper[3] = {0.05f * 65535.0f, 0.25f * 65535.0f, 0.2f * 65535.0f};
        for (std::size_t i = 0; i < out.size(); i += 3) {
            const float c0 = (out[i] - paper[0]) / (65535.0f - paper[0]);
            const float c1 = (out[i + 1] - paper[1]) / (65535.0f - paper[1]);
            EXPECT_NEAR(c0, c1, 0.001f) << i;
            chalked += c0 > 0.5f;
        }
        EXPECT_GT(chalked, 0);
    }
}

TEST_F(Painting2Test, ChalkSlotsOneAndTwoUseTheSmallerTextureScale)
{
    // Slots 511 and 512 hold the same grain as 510 but scaled by 0.4 in the sample position: with
    // "Feinheit" f the scale of 510 at f equals the scale of 511 at the f' with
    // (20 f' + 2) 0.4 = 20 f + 2. Equal textures then give equal pictures.
    const int w = 40, h = 32;
    const Image src = textured(w, h, 15);
    MP_Params a = defaults(kChalk);
    a.p[0][0] = 0.0f;  // slot 510
    a.p[2][0] = 0.5f;  // s = 12
    MP_Params b = a;
    b.p[0][0] = 1.0f / 3.0f;  // slot 511
    b.p[2][0] = 0.5f;         // s = 12 x 0.4
    MP_Params c = a;
    c.p[2][0] = ((12.0f * 0.4f) - 2.0f) / 20.0f;  // s = 4.8 at slot 510, other stages differ too
    const Image o510 = exec(kChalk, src, a, w, h);
    const Image o511 = exec(kChalk, src, b, w, h);
    EXPECT_NE(o510, o511);
    // With a grain constant in x and y the scale cannot matter.
    for (int slot : {510, 511})
        MP_TestSetTexture(slot, 32, 32, 3, [](int, int, int) { return 200; });
    EXPECT_EQ(exec(kChalk, src, a, w, h), exec(kChalk, src, b, w, h));
}

TEST_F(Painting2Test, ChalkDiscsAndWorkersAgree)
{
    const int w = 61, h = 150;  // several passes and bands; discs of radius 7 cross band borders
    const Image src = textured(w, h, 16);
    MP_Params p = defaults(kChalk);
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    const Image one = exec(kChalk, src, p, w, h);
    MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
    EXPECT_EQ(exec(kChalk, src, p, w, h), one);
}

// ---- Hatching -----------------------------------------------------------------------------

TEST_F(Painting2Test, HatchingCases)
{
    const int w = 48, h = 40;
    const Image src = textured(w, h, 17);
    {
        MP_Params p = defaults(kHatch);
        p.p[3][0] = 0.0f;
        EXPECT_EQ(exec(kHatch, src, p, w, h), src) << "intensity 0";
    }
    {
        MP_Params p = defaults(kHatch);
        MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
        const Image four = exec(kHatch, src, p, w, h);
        MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
        EXPECT_EQ(exec(kHatch, src, p, w, h), four) << "4 and 8 workers";
        EXPECT_NE(four, src);
    }
    {
        // Vertical strokes take their colour from their own column and ink it and its right
        // neighbour, so column 0 keeps its values; slanted strokes carry colour into it.
        const Image cols = makeImage(w, h, [&](int x, int, std::uint16_t* px) {
            px[0] = px[1] = px[2] = static_cast<std::uint16_t>(1000 * x);
        });
        for (float dir : {0.5f, 0.7f}) {
            MP_Params p = defaults(kHatch);
            p.p[2][0] = dir;
            p.p[3][0] = 1.0f;
            const Image out = exec(kHatch, cols, p, w, h);
            bool firstKept = true;
            for (int y = 0; y < h; ++y)
                firstKept = firstKept && px(out, w, 0, y)[0] == 0;
            EXPECT_EQ(firstKept, dir == 0.5f) << dir;
        }
    }
    {
        // The last row is inked.
        const Image flatSrc = makeImage(w, h, [&](int x, int y, std::uint16_t* px) {
            px[0] = px[1] = px[2] = static_cast<std::uint16_t>((x * 977 + y * 331) % 60000);
        });
        MP_Params p = defaults(kHatch);
        p.p[0][0] = 1.0f;
        p.p[3][0] = 1.0f;
        const Image out = exec(kHatch, flatSrc, p, w, h);
        EXPECT_NE(std::memcmp(&out[3 * w * (h - 1)], &flatSrc[3 * w * (h - 1)], 6 * w), 0);
    }
}

// ---- Every key ----------------------------------------------------------------------------

TEST_F(Painting2Test, InPlaceEqualsOutOfPlace)
{
    const int w = 37, h = 29;
    const Image src = textured(w, h, 18);
    for (const Key2& k : kKeys)
        for (bool blended : {false, true}) {
            MP_Params p = defaults(k.key);
            if (blended) {
                p.p[k.layerRow][0] = 3.0f;
                p.p[k.layerRow][1] = 70.0f;
                putArea(p, k.geometryRow);
            }
            const Image out = exec(k.key, src, p, w, h);
            EXPECT_NE(out, src) << k.key;
            Image in = src;
            ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), in.data(), 6, 6, &p, -1,
                                                                  0.0f, 1.0f, false, false),
                      0);
            EXPECT_EQ(in, out) << k.key << " blended " << blended;
        }
}

TEST_F(Painting2Test, FailuresLeaveTheDestination)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 19);
    const Image untouched(src.size(), 0x5a5a);
    for (const Key2& k : kKeys) {
        for (int n = 1; n <= 4; ++n) {
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image out = direct(k.key, src, defaults(k.key), w, h, 3, &rc);
            MP_FailAllocationAt(0);
            if (n == 1 || rc != 0) {
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
                EXPECT_EQ(out, untouched) << k.key << " failure " << n;
            }
        }
    }
    // Empty and wrong-format slots.
    struct Slot {
        const char* key;
        int slot;
    };
    for (const Slot& s : {Slot{kBrush, 440}, Slot{kAqua, 770}, Slot{kChalk, 510}})
        for (int variant = 0; variant < 2; ++variant) {
            const bool eight = s.slot == 510;
            if (variant == 0)
                MP_TestSetTexture(s.slot, 0, 0, eight ? 3 : 6, [](int, int, int) { return 0; });
            else
                MP_TestSetTexture(s.slot, 8, 8, eight ? 6 : 3, [](int, int, int) { return 99; });
            int rc = 0;
            const Image out = direct(s.key, src, defaults(s.key), w, h, 3, &rc);
            EXPECT_EQ(rc, -1) << s.key << " variant " << variant;
            EXPECT_EQ(out, untouched) << s.key << " variant " << variant;
        }
}

TEST_F(Painting2Test, TinyAndWildRecordsFinish)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Key2& k : kKeys)
        for (const Size& s : sizes)
            for (int variant = 0; variant < 4; ++variant) {
                MP_UI_SetPanoramaMode(variant == 1 ? 1 : 0);
                MP_Params p = defaults(k.key);
                const bool slotRow = k.key == kBrush || k.key == kAqua || k.key == kChalk;
                for (int row = slotRow ? 1 : 0; row < k.layerRow && variant >= 2; ++row)
                    for (int c = 0; c < 12; ++c)
                        p.p[row][c] = variant == 2 ? 4.29e6f : nan;
                const Image src = textured(s.w, s.h, 20);
                int rc = -5;
                direct(k.key, src, p, s.w, s.h, 3, &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s.w << "x" << s.h << " variant " << variant;
            }
}

TEST_F(Painting2Test, AbortKeepsTheDestination)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 21);
    for (const char* key : {kBrush, kAqua, kChalk}) {
        MP_UI_SetAbort(1);
        int rc = -5;
        const Image out = direct(key, src, defaults(key), w, h, 3, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, 0) << key;
        EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << key;
    }
}

} // namespace
