// The mask plane functions of the operators, the plane-kind mask operators and the shaped and
// colour-range masks, run directly on small pictures with the chain's mask buffers.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_MaskOperators.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Plane = std::vector<std::uint16_t>;
using Rows = std::vector<std::pair<int, std::vector<float>>>;

// Every mask key with its catalogue defaults (radius 0.1 where it has one) and its display row.
struct KeyCase {
    // Dispatch key that run() looks up with MP_FindKernelDispatchEntry.
    const char* key;
    // Pairs of parameter row and values; record() copies each list into p->p[row] starting at
    // column 0.
    Rows rows;
    // Row whose first value record() overwrites with the display weight after the rows are copied.
    int showRow;
};

// Rows 0 to 3 shared by the ten plane-kind keys and the colour key; row 3 is 0 for each of them.
const Rows kKindDefaults = {{0, {0.5f}}, {1, {0.1f}}, {2, {0.5f}}, {3, {0.0f}}};
const Rows kRangeDefaults = {{0, {0.5f}}, {1, {0.1f}}, {2, {0.0f}}};

// Builds one case per mask key, 20 in all, so the loop tests below cover every driver with rows it
// accepts. The plane kinds show on row 4, gradient and vignette on row 2, the colour ranges on row
// 3.
std::vector<KeyCase> allKeys()
{
    std::vector<KeyCase> out;
    for (const char* k : {"MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail", "MP_calcPixelMaskLuminance",
                          "MP_calcPixelMaskSaturation", "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones",
                          "MP_calcPixelMaskShadows", "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG",
                          "MP_calcPixelMaskChannelB"})
        out.push_back({k, kKindDefaults, 4});
    Rows colour = kKindDefaults;
    // The colour key alone adds row 5 with five values on top of the plane-kind rows.
    colour.push_back({5, {0.0f, 0.0f, 0.8f, 0.3f, 0.2f}});
    out.push_back({"MP_calcPixelMaskColor", colour, 4});
    // MinMax uses rows 0 to 4 and shows on row 5, one row past the others.
    out.push_back({"MP_calcPixelMaskMinMax", {{0, {0.251f}}, {1, {0.75f}}, {2, {0.1f}}, {3, {0.5f}}, {4, {0.0f}}}, 5});
    out.push_back({"MP_calcPixelMaskGradation",
                   {{0, {0.1f}}, {1, {0.5f}}, {2, {0.0f}}, {4, {0, 0, 0.2f, 0.1f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1}}},
                   3});
    // Artifacts leaves row 1 unset, so record() keeps it at zero.
    out.push_back({"MP_calcPixelMaskArtifacts", {{0, {0.5f}}, {2, {0.5f}}, {3, {0.0f}}}, 4});
    // Row 3 holds the two gradient points as x, y pairs, here (0.1, 0.5) and (0.9, 0.5).
    out.push_back({"MP_calcPixelMaskGradient", {{0, {0.5f}}, {1, {0.0f}}, {3, {0.1f, 0.5f, 0.9f, 0.5f}}}, 2});
    out.push_back({"MP_calcPixelMaskVignette", {{0, {0.5f}}, {1, {0.0f}}, {3, {0.5f, 0.5f}}}, 2});
    for (const char* k : {"MP_calcPixelMaskSkin", "MP_calcPixelMaskProtectSkin", "MP_calcPixelMaskGrass"})
        out.push_back({k, kRangeDefaults, 3});
    Rows sky = kRangeDefaults;
    sky.push_back({4, {0.5f, 0.6f}});
    out.push_back({"MP_calcPixelMaskSky", sky, 3});
    return out;
}

// A picture with skin, sky, foliage, greys, a ramp and noise in it.
Plane picture(int w, int h, unsigned seed = 7)
{
    // Three 16-bit values per pixel; w is widened before the multiply so the size is computed in
    // size_t.
    Plane px(static_cast<std::size_t>(w) * h * 3);
    unsigned s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 3];
            // Linear congruential step; the same seed gives the same picture on every call, so
            // runs compared across worker counts or keys start from identical input.
            s = s * 1103515245u + 12345u;
            // Twelve bits of the state give 0 to 4095, which later becomes an offset of -2048 to
            // 2047.
            const int noise = static_cast<int>((s >> 16) & 0xfff);
            // 8 x 8 tiles cycle through five contents along diagonals; pixel (9, 3) gives (1 + 0)
            // % 5 = 1, sky.
            switch ((x / 8 + y / 8) % 5) {
            case 0: p[0] = 52000; p[1] = 38000; p[2] = 30000; break;  // skin
            case 1: p[0] = 30000; p[1] = 42000; p[2] = 60000; break;  // sky
            case 2: p[0] = 16000; p[1] = 36000; p[2] = 12000; break;  // foliage
            // A horizontal grey ramp from 0 at x = 0 to 65535 at x = w - 1; the w > 1 guard avoids
            // dividing by zero in one-column pictures.
            case 3: p[0] = p[1] = p[2] = static_cast<std::uint16_t>(x * 65535 / (w > 1 ? w - 1 : 1)); break;
            default: p[0] = p[1] = p[2] = 32768; break;
            }
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint16_t>(MP_clampInt(p[c] + noise - 2048, 0, 65535));
        }
    return px;
}

class MaskOperatorsTest : public ::testing::Test {
protected:
    // Saves the thread count and panorama mode for TearDown, forces panorama off and drops any
    // mask buffers so each test starts without them.
    void SetUp() override
    {
        workers_ = MP_UI_GetThreadCount();
        panorama_ = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(0);
        MP_FreeMaskBuffers();
    }
    void TearDown() override
    {
        // The failure injection is switched off before anything else so the cleanup itself cannot
        // fail.
        MP_FailAllocationAt(0);
        MP_FreeMaskBuffers();
        MP_SettingsSetWorkersAndScreen(workers_, 0, 0);
        MP_UI_SetPanoramaMode(panorama_);
    }
    // Builds a zeroed parameter record with luminance weights summing to 1 and a preview scale of
    // 1, then writes the case's rows and the display weight.
    static std::unique_ptr<MP_Params> record(const Rows& rows, float showValue, int showRow)
    {
        auto p = std::make_unique<MP_Params>();
        std::memset(p.get(), 0, sizeof(MP_Params));
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        p->previewscalingfactor = 1.0f;
        for (const auto& [row, values] : rows)
            for (std::size_t i = 0; i < values.size(); ++i)
                p->p[row][i] = values[i];
        // Written after the rows so the display weight wins over any default in the same slot.
        p->p[showRow][0] = showValue;
        return p;
    }
    // Looks up the key's dispatch entry, checks it is present and built, and returns the driver's
    // status; the tests expect 0 on success.
    static int run(const char* key, int w, int h, Plane& src, Plane& dst, MP_Params* params)
    {
        const MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(key);
        EXPECT_NE(e, nullptr) << key;
        EXPECT_NE(e->driver, MP_KernelNotBuiltYet) << key;
        return e->driver(w, h, src.data(), dst.data(), 6, 6, params);
    }
    // Copies the first w x h values of the mask buffer, the selection the chain keeps.
    static Plane sel(int w, int h) { return Plane(MP_GetMaskBuffer(), MP_GetMaskBuffer() + std::size_t(w) * h); }
    static Plane work(int w, int h)
    {
        // Copies the first w x h values of the mask work buffer, where a key leaves its own plane.
        return Plane(MP_GetMaskWorkBuffer(), MP_GetMaskWorkBuffer() + std::size_t(w) * h);
    }
    // Runs a key on fresh mask buffers and returns its work plane.
    Plane workOf(const char* key, const Rows& rows, int showRow, int w, int h, Plane src)
    {
        MP_FreeMaskBuffers();
        MP_AllocMaskBuffers(w, h);
        Plane dst = src;
        auto p = record(rows, 0.0f, showRow);
        EXPECT_EQ(run(key, w, h, src, dst, p.get()), 0) << key;
        return work(w, h);
    }

private:
    // Saved by SetUp and restored in TearDown.
    int workers_ = 1;
    int panorama_ = 0;
};

// The grey a mask value turns into at full display: scaled to 0..1 and stored back to 16 bits.
std::uint16_t shown(int m) { return MP_StoreU16(static_cast<float>(m) * MP_INV65535); }

TEST_F(MaskOperatorsTest, MinimumAndMaskDisplay)
{
    Plane a = {0, 5, 65535, 100, 7, 9};
    const Plane b = {1, 4, 65535, 0, 7, 65535};
    // Writes the element-wise minimum of a and b into a, read as a 3 x 2 plane.
    MP_MT_MinGrey16(a.data(), b.data(), 3, 2, nullptr);
    EXPECT_EQ(a, (Plane{0, 4, 65535, 0, 7, 9}));

    // Every mask value at full weight, in a 256 x 256 picture of mid grey.
    const int w = 256, h = 256;
    // 65536 pixels, so each mask value 0 to 65535 occurs exactly once.
    Plane mask(w * h), img(std::size_t(w) * h * 3, 40000);
    for (int i = 0; i < w * h; ++i)
        mask[i] = static_cast<std::uint16_t>(i);
    Plane before = img;
    // Weight 2 falls below the threshold of 3 and must leave the picture as it was.
    MP_MT_ShowMaskInRGB16(img.data(), mask.data(), w, h, 2, nullptr);
    EXPECT_EQ(img, before) << "weight below 3 changes nothing";
    // 16384 is full weight: each channel becomes shown(mask) exactly.
    MP_MT_ShowMaskInRGB16(img.data(), mask.data(), w, h, 16384, nullptr);
    int lowered = 0;
    for (int i = 0; i < w * h; ++i) {
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(img[3 * i + c], shown(i)) << i;
        // A value that does not round-trip through shown() must come out exactly one lower; 512 of
        // the 65536 do.
        if (img[3 * i] != i) {
            ASSERT_EQ(img[3 * i], i - 1);
            ++lowered;
        }
    }
    EXPECT_EQ(lowered, 512);
    // Pixel 257 has mask value 257 but shows 256, one of the lowered values.
    EXPECT_EQ(img[3 * 257], 256);
    // Half weight: the mean of channel and mask.
    Plane one(3, 1000);
    const Plane m1 = {3000};
    // Half weight 8192: (1000 x 8192 + 8192 x 3000) >> 14 = 32768000 / 16384 = 2000, the mean of
    // 1000 and 3000.
    MP_MT_ShowMaskInRGB16(one.data(), m1.data(), 1, 1, 8192, nullptr);
    EXPECT_EQ(one[0], shown((1000 * 8192 + 8192 * 3000) >> 14));
}

TEST_F(MaskOperatorsTest, ThreeByThreeFilters)
{
    // Soft erosion: centre c between eight darker neighbours n: (c + 96 n) / 97.
    Plane p(9, 1000);
    p[4] = 50000;
    // The first argument is the pass count, 1 here.
    ASSERT_EQ(MP_MT_SoftErodeGrey16(1, 3, 3, p.data()), 0);
    // (50000 + 96000) / 97 = 1505 in integer division.
    EXPECT_EQ(p[4], (50000 + 96 * 1000) / 97);
    EXPECT_EQ(p[0], 1000) << "nothing darker: unchanged";
    // A bright corner of a 2 x 2 plane: of its clamped neighbours the copies of itself are not
    // darker; the rest give two edges (16) and three diagonals (8): weight 56.
    Plane q = {60000, 100, 100, 100};
    // (60000 + 5600) / 57 = 1150.
    ASSERT_EQ(MP_MT_SoftErodeGrey16(1, 2, 2, q.data()), 0);
    EXPECT_EQ(q[0], (60000 + 56 * 100) / 57);
    // Its neighbours are 60000 and 100, none darker than 100, so it keeps its value.
    EXPECT_EQ(q[1], 100);

    // Median: a spike disappears; one and three passes end in the plane.
    Plane r(25, 300);
    // The corner 0 is seen four times by clamping, against five 300s, so the fifth sorted value is
    // 300 and the corner heals too.
    r[12] = 65535;
    r[0] = 0;
    ASSERT_EQ(MP_MT_MedianGrey16(1, 5, 5, r.data()), 0);
    EXPECT_EQ(r, Plane(25, 300));
    Plane ramp(6 * 4);
    for (int i = 0; i < 24; ++i)
        ramp[i] = static_cast<std::uint16_t>((i * 7919) % 65536);
    Plane once = ramp, thrice = ramp, twice = ramp;
    MP_MT_MedianGrey16(1, 6, 4, once.data());
    MP_MT_MedianGrey16(2, 6, 4, twice.data());
    MP_MT_MedianGrey16(3, 6, 4, thrice.data());
    Plane again = once;
    MP_MT_MedianGrey16(1, 6, 4, again.data());
    // Two passes must equal one pass applied to the result of one pass; the next check does the
    // same for three.
    EXPECT_EQ(twice, again);
    MP_MT_MedianGrey16(1, 6, 4, again.data());
    EXPECT_EQ(thrice, again);

    // Against the fifth of the nine clamped neighbours, sorted, on random planes of odd shapes.
    for (auto [w, h] : {std::pair{13, 9}, std::pair{1, 5}, std::pair{6, 1}, std::pair{2, 2}}) {
        Plane v(w * h);
        unsigned seed = 99;
        for (auto& x : v) {
            seed = seed * 1103515245u + 12345u;
            x = static_cast<std::uint16_t>(seed >> 16);
        }
        Plane expected(v.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::vector<std::uint16_t> nb;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nb.push_back(v[MP_clampInt(y + dy, 0, h - 1) * w + MP_clampInt(x + dx, 0, w - 1)]);
                std::sort(nb.begin(), nb.end());
                // nb[4] is the fifth of nine sorted values, the median.
                expected[y * w + x] = nb[4];
            }
        ASSERT_EQ(MP_MT_MedianGrey16(1, w, h, v.data()), 0);
        EXPECT_EQ(v, expected) << w << " x " << h;
    }

    // Errors leave the plane unchanged.
    struct Case {
        int w, h;
        bool null;
        bool failAlloc;
        int expected;
    };
    // A null plane gives MP_ZEROPOINTER, zero width or negative height MP_NORESOLUTION, and a
    // failed allocation MP_OUTOFMEMORY.
    const Case cases[] = {{4, 4, true, false, MP_ZEROPOINTER}, {0, 4, false, false, MP_NORESOLUTION},
                          {4, -1, false, false, MP_NORESOLUTION}, {4, 4, false, true, MP_OUTOFMEMORY}};
    for (const Case& c : cases) {
        for (auto fn : {MP_MT_SoftErodeGrey16, MP_MT_MedianGrey16}) {
            MP_ClearBuffer();
            Plane v = ramp;
            if (c.failAlloc)
                MP_FailAllocationAt(1);
            EXPECT_EQ(fn(1, c.w, c.h, c.null ? nullptr : v.data()), c.expected);
            MP_FailAllocationAt(0);
            // Even on each error the plane must equal the ramp it started as.
            EXPECT_EQ(v, ramp);
        }
    }
}

TEST_F(MaskOperatorsTest, EveryKeyNeedsMaskBuffersOfItsSize)
{
    const int w = 16, h = 12;
    // For each key, a run without mask buffers, or with buffers one column wider or one row
    // shorter than the picture, must return MP_ZEROPOINTER and leave dst as filled.
    for (const KeyCase& k : allKeys()) {
        SCOPED_TRACE(k.key);
        Plane src = picture(w, h);
        Plane dst(src.size(), 4242);
        auto p = record(k.rows, 1.0f, k.showRow);
        MP_FreeMaskBuffers();
        EXPECT_EQ(run(k.key, w, h, src, dst, p.get()), MP_ZEROPOINTER);
        EXPECT_EQ(dst, Plane(src.size(), 4242));
        for (auto [bw, bh] : {std::pair{w + 1, h}, std::pair{w, h - 1}}) {
            MP_FreeMaskBuffers();
            MP_AllocMaskBuffers(bw, bh);
            EXPECT_EQ(run(k.key, w, h, src, dst, p.get()), MP_ZEROPOINTER);
            EXPECT_EQ(dst, Plane(src.size(), 4242));
            // A freshly allocated selection holds 65535 everywhere, and the rejected run must not
            // have written to it.
            EXPECT_EQ(Plane(MP_GetMaskBuffer(), MP_GetMaskBuffer() + bw * bh), Plane(bw * bh, 65535));
        }
    }
}

TEST_F(MaskOperatorsTest, DisplayAndWorkerCounts)
{
    const int w = 64, h = 48;
    for (const KeyCase& k : allKeys()) {
        SCOPED_TRACE(k.key);
        const Plane src0 = picture(w, h);
        // Per worker count: [0] the selection, [1] the work plane.
        Plane results[2][2];
        int slot = 0;
        for (int workers : {1, 7}) {
            // Runs the same key with 1 worker and with 7, which the last two checks require to
            // give identical planes.
            MP_SettingsSetWorkersAndScreen(workers, 0, 0);
            MP_FreeMaskBuffers();
            MP_AllocMaskBuffers(w, h);
            Plane src = src0, dst = src0;
            auto hidden = record(k.rows, 0.0f, k.showRow);
            ASSERT_EQ(run(k.key, w, h, src, dst, hidden.get()), 0);
            // Display 0 must leave the destination equal to the untouched source.
            EXPECT_EQ(dst, src0) << "display 0 leaves the destination bit for bit";
            EXPECT_EQ(src, src0);
            // A second mask at full display: the destination shows the selection as grey.
            Plane dst2(src0.size(), 1);
            auto full = record(k.rows, 1.0f, k.showRow);
            ASSERT_EQ(run(k.key, w, h, src, dst2, full.get()), 0);
            const Plane s = sel(w, h);
            for (int i = 0; i < w * h; ++i)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst2[3 * i + c], shown(s[i])) << i;
            results[slot][0] = s;
            results[slot][1] = work(w, h);
            ++slot;
        }
        // Splitting the rows among 7 workers must not change the selection or the work plane.
        EXPECT_EQ(results[0][0], results[1][0]);
        EXPECT_EQ(results[0][1], results[1][1]);
    }
}

// Only the return status is checked: tiny pictures, panorama on and off, and extreme or NaN
// parameters must all end with status 0.
TEST_F(MaskOperatorsTest, TinyPicturesPanoramaAndWildRows)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const KeyCase& k : allKeys()) {
        for (auto [w, h] : sizes) {
            for (int pano : {0, 1}) {
                // At 0.5 the catalogue rows stay and only the display weight changes; the other
                // values overwrite 12 columns of every parameter row.
                for (float wild : {0.5f, 4.29e6f, -4.29e6f, nan}) {
                    SCOPED_TRACE(std::string(k.key) + " " + std::to_string(w) + "x" + std::to_string(h));
                    MP_UI_SetPanoramaMode(pano);
                    MP_FreeMaskBuffers();
                    MP_AllocMaskBuffers(w, h);
                    Plane src = picture(w, h), dst = src;
                    auto p = record(k.rows, wild, k.showRow);
                    if (wild != 0.5f)
                        for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                            for (int i = 0; i < 12; ++i)
                                p->p[r][i] = wild;
                    p->previewscalingfactor = wild;  // huge radii and NaN reach the blurs too
                    EXPECT_EQ(run(k.key, w, h, src, dst, p.get()), 0);
                }
            }
        }
    }
}

// For the plane-kind keys, a failed first allocation must return MP_OUTOFMEMORY and leave the
// destination, the selection and the work plane as they were.
TEST_F(MaskOperatorsTest, LuminancePlaneAllocationFailureTouchesNothing)
{
    const int w = 16, h = 12;
    for (const KeyCase& k : allKeys()) {
        const std::string key = k.key;
        // Gradient, vignette and the colour ranges are skipped; "Skin" also matches ProtectSkin.
        const bool planeKind = key.find("Gradient") == std::string::npos && key.find("Vignette") == std::string::npos
                               && key.find("Skin") == std::string::npos && key.find("Sky") == std::string::npos
                               && key.find("Grass") == std::string::npos;
        if (!planeKind)
            continue;
        SCOPED_TRACE(key);
        MP_FreeMaskBuffers();
        MP_AllocMaskBuffers(w, h);
        const Plane work0 = work(w, h);
        Plane src = picture(w, h), dst(src.size(), 99);
        auto p = record(k.rows, 1.0f, k.showRow);
        MP_FailAllocationAt(1);
        EXPECT_EQ(run(k.key, w, h, src, dst, p.get()), MP_OUTOFMEMORY);
        MP_FailAllocationAt(0);
        EXPECT_EQ(dst, Plane(src.size(), 99));
        // The selection stays at the 65535 it had after allocation.
        EXPECT_EQ(sel(w, h), Plane(w * h, 65535));
        EXPECT_EQ(work(w, h), work0);
    }
}

// Kind workers run directly on a luminance plane and a picture.
class KindWorkers : public MaskOperatorsTest {
protected:
    // Runs one row worker on a single row of n pixels through the shared job block and returns the
    // plane the worker wrote.
    Plane runWorker(MP_TaskFunc fn, const Plane& lum, const Plane& rgb, float amount, float tr = 0, float tg = 0,
                    float tb = 0)
    {
        const int n = static_cast<int>(lum.size());
        // Starts at 1 so an output the worker never wrote would fail the checks.
        Plane out(n, 1);
        auto& jb = MP_MaskPlanes::g_MaskJob;
        // The job block is global and reused, so it is reset first to keep fields from an earlier
        // call out.
        jb = MP_MaskPlanes::MP_JobBlock{};
        jb.width = n;
        jb.height = 1;
        jb.amount = amount;
        jb.polarity = 1.0f;
        jb.lum_plane = lum.data();
        jb.src = rgb.data();
        jb.work_plane = out.data();
        jb.target_r = tr;
        jb.target_g = tg;
        jb.target_b = tb;
        // The task covers rows 0 to 1 of the job, the whole one-row plane.
        TaskFuncParams tp{};
        tp.job = &jb;
        tp.y0 = 0;
        tp.y1 = 1;
        fn(tp);
        return out;
    }
};

TEST_F(KindWorkers, MeasuresAtTheCentreSetting)
{
    // At amount 0.5: (0.5 x 0.99 + 0.01) x 0.0001 = 0.0000505, the floor the mapping lifts 0 to.
    const float f = ((1.0f - 0.5f) * 0.99f + 0.01f) * 0.0001f;
    // Maps x to (x(1 - f) + f) x 65535, truncated; powf with exponent 1 leaves its base unchanged.
    auto expect = [f](float x) { return static_cast<int>(powf(x * (1.0f - f) + f, 1.0f) * 65535.0f); };
    Plane ramp(1024), rgb(3 * 1024);
    for (int i = 0; i < 1024; ++i)
        ramp[i] = static_cast<std::uint16_t>(i * 64);
    const Plane lum = runWorker(MP_TaskLuminanceMaskRow, ramp, rgb, 0.5f);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(lum[i], expect(static_cast<float>(ramp[i]) * MP_INV65535)) << i;

    // Colour: 65535 at the picked colour whatever the tolerance.
    const Plane picked = {13107, 39321, 52428};
    const Plane l1 = {30000};
    for (float tol : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(runWorker(MP_TaskColorMaskRow, l1, picked, tol, 13107 * MP_INV65535, 39321 * MP_INV65535,
                            52428 * MP_INV65535)[0],
                  65535);

    // Saturation: black 0, grey 0.5 gives 0.001 / 0.5.
    const Plane greys = {0, 0, 0, 32768, 32768, 32768};
    const Plane l2 = {0, 32768};
    // Black gives expect(0) = 0.0000505 x 65535, truncated to 3; grey gives about 0.002, mapped to
    // about 134.
    const Plane sat = runWorker(MP_TaskSaturationMaskRow, l2, greys, 0.5f);
    EXPECT_EQ(sat[0], expect(0.0f));
    EXPECT_EQ(sat[1], expect(0.001f / (32768 * MP_INV65535)));
}

TEST_F(MaskOperatorsTest, MinMaxNarrowsToTheBlackPoint)
{
    const int w = 256, h = 4;
    Plane src(std::size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = static_cast<std::uint16_t>(49000 + i * 4);
    // Row 0 at 0.8 sets the black point.
    const Rows rows = {{0, {0.8f}}, {1, {0.5f}}, {2, {0.0f}}, {3, {0.5f}}, {4, {0.0f}}};
    const Plane wk = workOf("MP_calcPixelMaskMinMax", rows, 5, w, h, src);
    Plane lum(w * h);
    auto p = record(rows, 0.0f, 5);
    // The same record gives the same luminance weights the key used, so the reference matches its
    // input.
    MP_MT_CalcGrey16Luminance(src.data(), nullptr, lum.data(), w, h, p.get());
    // Window from 0.7992 to 0.8002, about 65 grey levels, which holds roughly sixteen ramp steps.
    const float lo = 0.8f * 0.999f, hi = lo + 0.001f;
    int selected = 0;
    for (int i = 0; i < w * h; ++i) {
        const float l = lum[i] * MP_INV65535;
        const bool inside = lo <= l && l <= hi;
        // Each pixel is selected exactly when its luminance lies inside the window.
        ASSERT_EQ(wk[i] != 0, inside) << i << " " << l;
        selected += inside;
    }
    EXPECT_GT(selected, 10);
    EXPECT_LT(selected, w * h / 2);
}

TEST_F(MaskOperatorsTest, NonDetailIsTheInvertedDetailMask)
{
    const int w = 40, h = 30;
    const Plane src = picture(w, h);
    // Row 0 is the setting, row 3 the inversion flag.
    auto rows = [](float p, float inv) { return Rows{{0, {p}}, {1, {0.05f}}, {2, {0.5f}}, {3, {inv}}}; };
    const Plane detail = workOf("MP_calcPixelMaskDetail", rows(0.7f, 0.0f), 4, w, h, src);
    const Plane plain = workOf("MP_calcPixelMaskNonDetail", rows(0.3f, 1.0f), 4, w, h, src);
    const Plane inverted = workOf("MP_calcPixelMaskNonDetail", rows(0.3f, 0.0f), 4, w, h, src);
    // NonDetail at 0.3 with row 3 set must match Detail at 0.7 without it.
    EXPECT_EQ(plain, detail);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(inverted[i], 65535 - plain[i]);
}

TEST_F(MaskOperatorsTest, ShapeMasks)
{
    const int w = 100, h = 100;
    const Plane src = picture(w, h);
    // Equal points: a spot around the point, highest there and falling in every direction.
    const Plane spot = workOf("MP_calcPixelMaskGradient", {{0, {0.5f}}, {1, {0.0f}}, {3, {0.5f, 0.5f, 0.5f, 0.5f}}},
                              2, w, h, src);
    EXPECT_EQ(spot[50 * w + 50], 65535);
    for (auto [x, y] : {std::pair{0, 50}, std::pair{99, 50}, std::pair{50, 0}, std::pair{50, 99}, std::pair{0, 0}}) {
        EXPECT_LT(spot[y * w + x], spot[50 * w + 50]);
        // Compares each edge or corner point with the point halfway to the centre, e.g. (0, 0)
        // with (25, 25), so values fall off outward.
        EXPECT_LE(spot[y * w + x], spot[(y + (50 - y) / 2) * w + x + (50 - x) / 2]);
    }
    // Full extent along a horizontal line: (1 - min(1, d2)) x 65535.
    const Plane stripe = workOf("MP_calcPixelMaskGradient", {{0, {1.0f}}, {1, {0.0f}}, {3, {0.1f, 0.5f, 0.9f, 0.5f}}},
                                2, w, h, src);
    EXPECT_EQ(stripe[50 * w + 7], 65535);
    const float d = 0.25f;
    // Row 25 lies (50 - 25) / 100 = 0.25 from the line: (1 - 0.0625) x 65535 is about 61439,
    // within 2.
    EXPECT_NEAR(stripe[25 * w + 30], (1.0f - d * d) * 65535.0f, 2.0f);

    // Vignette: full at the centre; at radius 0 nothing beyond a hundredth of the picture.
    const Plane vig = workOf("MP_calcPixelMaskVignette", {{0, {0.0f}}, {1, {0.0f}}, {3, {0.5f, 0.5f}}}, 2, w, h, src);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool centre = x == 50 && y == 50;
            ASSERT_EQ(vig[y * w + x], centre ? 65535 : 0) << x << "," << y;
        }
}

TEST_F(MaskOperatorsTest, ColourRanges)
{
    const int w = 64, h = 48;
    // A picture of sky-blue only: at horizon 0 only rows with y / height below 0.001 (row 0).
    Plane blue(std::size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i) {
        blue[3 * i] = 30000;
        blue[3 * i + 1] = 42000;
        blue[3 * i + 2] = 60000;
    }
    // Row 4 holds two values; the second, 0 here, is the horizon setting the comment above refers
    // to.
    const Rows sky0 = {{0, {1.0f}}, {1, {0.0f}}, {2, {0.0f}}, {4, {0.5f, 0.0f}}};
    const Plane sky = workOf("MP_calcPixelMaskSky", sky0, 3, w, h, blue);
    // From index w on, every pixel of rows 1 and below must be 0.
    for (int i = w; i < w * h; ++i)
        ASSERT_EQ(sky[i], 0) << i;
    // At horizon 0.5, row 2 is selected but row 24, at y / height = 0.5, is not.
    const Rows skyMid = {{0, {1.0f}}, {1, {0.0f}}, {2, {0.0f}}, {4, {0.5f, 0.5f}}};
    const Plane sky2 = workOf("MP_calcPixelMaskSky", skyMid, 3, w, h, blue);
    EXPECT_GT(sky2[w * 2], 0);
    EXPECT_EQ(sky2[w * 24], 0);

    // ProtectSkin is Skin inverted before the median (no blur at radius 0).
    const Plane src = picture(w, h);
    const Rows rows = {{0, {0.5f}}, {1, {0.0f}}, {2, {0.0f}}};
    const Plane skin = workOf("MP_calcPixelMaskSkin", rows, 3, w, h, src);
    const Plane protect = workOf("MP_calcPixelMaskProtectSkin", rows, 3, w, h, src);
    bool some = false;
    for (int i = 0; i < w * h; ++i) {
        // ProtectSkin must equal 65535 minus Skin at each pixel.
        ASSERT_EQ(protect[i], 65535 - skin[i]);
        some = some || skin[i] > 30000;
    }
    EXPECT_TRUE(some) << "the skin patches are selected";
    // Raising "Maske invertieren" undoes the inversion.
    const Rows inv = {{0, {0.5f}}, {1, {0.0f}}, {2, {1.0f}}};
    // Row 2 set to 1 must give back the plain skin plane.
    EXPECT_EQ(workOf("MP_calcPixelMaskProtectSkin", inv, 3, w, h, src), skin);
}

TEST_F(MaskOperatorsTest, TwoMasksSelectTheStretchedIntersection)
{
    const int w = 64, h = 48;
    const Plane src = picture(w, h);
    const Rows lumRows = {{0, {0.5f}}, {1, {0.1f}}, {2, {0.5f}}, {3, {0.0f}}};
    Rows colRows = lumRows;
    colRows.push_back({5, {0, 0, 0.8f, 0.6f, 0.45f}});
    // The luminance key alone, whose selection is kept as first.
    workOf("MP_calcPixelMaskLuminance", lumRows, 4, w, h, src);
    const Plane first = sel(w, h);
    // The colour key alone, on fresh buffers, whose work plane is kept.
    const Plane colour = workOf("MP_calcPixelMaskColor", colRows, 4, w, h, src);
    // Both in one chain.
    MP_FreeMaskBuffers();
    MP_AllocMaskBuffers(w, h);
    Plane s = src, d = src;
    auto p1 = record(lumRows, 0.0f, 4);
    auto p2 = record(colRows, 0.0f, 4);
    // The same two keys in order on shared buffers: the second key combines with the selection the
    // first left.
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", w, h, s, d, p1.get()), 0);
    ASSERT_EQ(run("MP_calcPixelMaskColor", w, h, s, d, p2.get()), 0);
    Plane expected(w * h);
    for (int i = 0; i < w * h; ++i)
        expected[i] = std::min(first[i], colour[i]);
    MP_MT_NormalizeGrey16(expected.data(), w, h, nullptr);
    EXPECT_EQ(sel(w, h), expected);
}

} // namespace
