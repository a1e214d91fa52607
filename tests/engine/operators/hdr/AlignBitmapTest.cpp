// Threshold bitmaps against a plain reference of the percentile rule, the smoothing against a
// brute-force box, and the equality measures.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_Alignment.h"
#include "platform/Platform.h"
#include "tests/engine/operators/hdr/AlignTestScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace AlignTest;

namespace {

// Reference outcome: the level bitmap and the low, mid and high thresholds as fractions of 16383.
struct SReference {
    std::vector<std::uint8_t> bitmap;
    float low, mid, high;
};

// The percentile rule written out plainly: each threshold from the running sum from bin 0.
SReference ReferenceMTB(const Image &img, int w, int h, int size)
{
    float lr, lg, lb;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // Weights truncated to 14 bits; a 16-bit value times a 14-bit weight sum fits in 30 bits, so
    // >> 16 leaves a bin in 0..16383.
    const int wr = int(lr * 16384.0f), wg = int(lg * 16384.0f), wb = int(lb * 16384.0f);
    auto bin = [&](std::size_t i) {
        return std::clamp((wr * img[3 * i] + wg * img[3 * i + 1] + wb * img[3 * i + 2]) >> 16, 0, 16383);
    };
    // Size 2 counts every pixel; other sizes step by max(1, w / 400) columns and max(1, h / 400)
    // rows, so a width of 800 steps by 2 and 799 by 1.
    const int sx = size == 2 ? 1 : std::max(1, w / 400), sy = size == 2 ? 1 : std::max(1, h / 400);
    std::vector<long long> hist(16384, 0);
    long long n = 0;
    for (int y = 0; y < h; y += sy)
        for (int x = 0; x < w; x += sx, ++n)
            ++hist[bin(std::size_t(y) * w + x)];
    // Percentiles per size: 2 uses 17, 50 and 95; 6 uses five; any other size uses 17, 50 and 83.
    std::vector<int> ps = size == 2 ? std::vector<int>{17, 50, 95}
                                    : (size == 6 ? std::vector<int>{17, 33, 50, 66, 83} : std::vector<int>{17, 50, 83});
    std::vector<float> f;
    std::vector<int> bounds;
    for (int p : ps) {
        // The threshold is the first bin whose running count exceeds the truncated share; if no
        // bin before 16383 exceeds it, the threshold is 16383.
        const long long limit = (long long)(std::trunc(double(n) * p / 100.0));
        long long sum = 0;
        int t = 16383;
        for (int b = 0; b < 16383; ++b) {
            sum += hist[b];
            if (sum > limit) {
                t = b;
                break;
            }
        }
        f.push_back(float(t) * (1.0f / 16383.0f));
        // Boundaries go through the stored float and back to int, so the reference compares with
        // the same rounded threshold as the fraction it reports.
        bounds.push_back(int(f.back() * 16383.0f));
    }
    // Size 2 keeps only the 95th-percentile boundary, giving levels 0 and 1.
    if (size == 2)
        bounds = {bounds[2]};
    SReference r;
    r.bitmap.resize(std::size_t(w) * h);
    for (std::size_t i = 0; i < r.bitmap.size(); ++i) {
        const int b = bin(i);
        // A pixel's level is the number of boundaries at or below its bin, at most size - 1.
        r.bitmap[i] = std::uint8_t(std::count_if(bounds.begin(), bounds.end(), [b](int k) { return k <= b; }));
    }
    r.low = f[0];
    r.mid = size == 6 ? f[2] : f[1];
    r.high = size == 6 ? f[4] : f[2];
    return r;
}

// A 4 x 4 box over x-1..x+2 and y-1..y+2, edges clamped, rounded down after each direction.
std::vector<std::uint8_t> BruteBox(const std::vector<std::uint8_t> &in, int w, int h)
{
    // The box spans x-1..x+2; dividing by 4 truncates after the horizontal pass and again after
    // the vertical one.
    std::vector<std::uint8_t> mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = -1; k <= 2; ++k)
                s += in[std::size_t(y) * w + std::clamp(x + k, 0, w - 1)];
            mid[std::size_t(y) * w + x] = std::uint8_t(s / 4);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = -1; k <= 2; ++k)
                s += mid[std::size_t(std::clamp(y + k, 0, h - 1)) * w + x];
            out[std::size_t(y) * w + x] = std::uint8_t(s / 4);
        }
    return out;
}

class MTBSize : public ::testing::Test {
protected:
    // The MTB size is a global setting; it is saved and restored because these tests change it.
    void SetUp() override { m_size = MP_UI_GetAlignMTBSize(); }
    void TearDown() override { MP_UI_SetAlignMTBSize(m_size); }
    int m_size = 4;
};

} // namespace

TEST_F(MTBSize, BitmapsFollowThePercentileRule)
{
    struct Pic {
        const char *name;
        int w, h;
        Image img;
    };
    // A photograph-like scene, noise, a ramp, and sizes around the 800-pixel sampling step.
    std::vector<Pic> pics;
    pics.push_back({"scene", 96, 64, Scene(96, 64, 1.0f, nullptr)});
    pics.push_back({"noise", 64, 48, Noise(64, 48, 5)});
    pics.push_back({"ramp", 64, 48, Ramp(64, 48)});
    pics.push_back({"ramp 799", 799, 20, Ramp(799, 20)});
    // Index i counts pixels; the width 800 is even, so even i are the even columns of every row.
    Image striped = Noise(800, 9, 11);
    for (std::size_t i = 0; i < striped.size() / 3; i += 2)
        striped[3 * i] = striped[3 * i + 1] = striped[3 * i + 2] = 65535; // every even column white
    pics.push_back({"striped 800", 800, 9, striped});
    pics.push_back({"noise 1700x900", 1700, 900, Noise(1700, 900, 3)});
    for (const int size : {2, 4, 6}) {
        MP_UI_SetAlignMTBSize(size);
        for (const Pic &p : pics) {
            const SReference ref = ReferenceMTB(p.img, p.w, p.h, size);
            // Both values of the first argument must give the same bitmap and thresholds.
            for (const int g : {-1, 5}) {
                // Prefilled with 99, above any level, so unwritten pixels fail the comparison.
                std::vector<std::uint8_t> bmp(std::size_t(p.w) * p.h, 99);
                float lo = -1, mi = -1, hi = -1;
                MP_CalcMTB(g, p.img.data(), bmp.data(), p.w, p.h, &lo, &mi, &hi);
                EXPECT_EQ(bmp, ref.bitmap) << p.name << " size " << size << " g " << g;
                EXPECT_EQ(lo, ref.low) << p.name << " size " << size;
                EXPECT_EQ(mi, ref.mid) << p.name << " size " << size;
                EXPECT_EQ(hi, ref.high) << p.name << " size " << size;
                EXPECT_LE(*std::max_element(bmp.begin(), bmp.end()), size - 1);
            }
        }
    }
}

TEST_F(MTBSize, ColumnStepBecomesTwoAtWidth800)
{
    // Even columns white, odd ones black: counting every column puts the 50 % split between them,
    // counting every second one sees only white.
    MP_UI_SetAlignMTBSize(4);
    // At width 799 every column is counted and half the pixels are black, so the 17th percentile
    // falls in bin 0; at width 800 only white columns are sampled and it lands at 1.0.
    for (const auto &c : {std::pair{799, 0.0f}, std::pair{800, 1.0f}}) {
        Image img = Uniform(c.first, 4, 0);
        for (int i = 0; i < c.first * 4; i += 2)
            img[3 * i] = img[3 * i + 1] = img[3 * i + 2] = 65535;
        std::vector<std::uint8_t> bmp(std::size_t(c.first) * 4);
        float lo = -1;
        // Null pointers for mid and high are accepted; only the low threshold is read.
        MP_CalcMTB(-1, img.data(), bmp.data(), c.first, 4, &lo, nullptr, nullptr);
        EXPECT_NEAR(lo, c.second, 0.001f) << c.first;
    }
}

TEST_F(MTBSize, UniformAndBlackPictures)
{
    for (const int size : {2, 4, 6}) {
        MP_UI_SetAlignMTBSize(size);
        for (const std::uint16_t v : {std::uint16_t(0), std::uint16_t(30000), std::uint16_t(65535)}) {
            const Image img = Uniform(20, 10, v);
            std::vector<std::uint8_t> bmp(200, 99);
            float lo = -1, mi = -1, hi = -1;
            MP_CalcMTB(-1, img.data(), bmp.data(), 20, 10, &lo, &mi, &hi);
            // Every boundary lies at or below the one bin: all pixels get the top level.
            EXPECT_EQ(bmp, std::vector<std::uint8_t>(200, std::uint8_t(size - 1))) << size << " " << v;
            EXPECT_EQ(lo, mi);
            EXPECT_EQ(mi, hi);
            if (v == 0)
                EXPECT_EQ(hi, 0.0f);
        }
    }
}

TEST(MTBSmoothing, EqualsTheBruteForceBox)
{
    std::mt19937 rng(7);
    // Sizes include 1 x 1, sizes below and above the 4-pixel window, and long thin strips, so the
    // edge clamping is exercised on every side.
    const std::pair<int, int> sizes[] = {{1, 1}, {4, 4}, {5, 5}, {37, 23}, {1000, 3}, {3, 40}, {64, 48}};
    for (const auto &[w, h] : sizes) {
        std::vector<std::uint8_t> bmp(std::size_t(w) * h);
        for (auto &b : bmp)
            b = std::uint8_t(rng() % 6);
        const std::vector<std::uint8_t> want = BruteBox(bmp, w, h);
        // Both values of the first argument must equal the brute-force box.
        for (const int g : {-1, 2}) {
            std::vector<std::uint8_t> got = bmp, scratch(bmp.size());
            MP_ReduceMTB(g, 2, w, h, got.data(), scratch.data());
            EXPECT_EQ(got, want) << w << "x" << h << " g " << g;
        }
    }
}

TEST(MTBSmoothing, IsolatedOneVanishesAndFailuresChangeNothing)
{
    std::vector<std::uint8_t> bmp(81, 0), scratch(81);
    // An isolated 1 at (4, 4) contributes 1 to each box sum, which truncates to 0 after dividing
    // by 4.
    bmp[40] = 1;
    MP_ReduceMTB(-1, 2, 9, 9, bmp.data(), scratch.data());
    EXPECT_EQ(bmp, std::vector<std::uint8_t>(81, 0));

    // Without its row buffer the bitmap stays as it was, on both paths.
    for (const auto &[w, h] : {std::pair{9, 9}, std::pair{4, 4}}) {
        std::vector<std::uint8_t> b(std::size_t(w) * h), s(b.size());
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = std::uint8_t(i % 4);
        const auto before = b;
        // Forced allocation failure; resetting it to 0 right after keeps later calls allocating
        // normally.
        MP_FailAllocationAt(1);
        MP_ReduceMTB(-1, 2, w, h, b.data(), s.data());
        MP_FailAllocationAt(0);
        EXPECT_EQ(b, before) << w;
    }
    // Width 1: nothing to smooth across.
    std::vector<std::uint8_t> column = {0, 5, 0, 5, 5}, s(5);
    MP_ReduceMTB(-1, 2, 1, 5, column.data(), s.data());
    EXPECT_EQ(column, (std::vector<std::uint8_t>{0, 5, 0, 5, 5}));
}

TEST(MTBEquality, SampledFullAndTurned)
{
    const int w = 37, h = 23;
    std::mt19937 rng(3);
    std::vector<std::uint8_t> a(std::size_t(w) * h), turned(a.size());
    for (auto &v : a)
        v = std::uint8_t(rng() % 4);
    // Reversing the whole array is a 180-degree turn of the bitmap.
    std::reverse_copy(a.begin(), a.end(), turned.begin());
    EXPECT_EQ(MP_CalcMTBEquality(a.data(), a.data(), w, h), 1.0f);
    EXPECT_EQ(MP_CalcMTBEqualityFull(a.data(), a.data(), w, h), 1.0f);
    float same = -1, turn = -1;
    // The turned measure compares against the first bitmap rotated 180 degrees, so the turned copy
    // scores 1 while the unturned comparison stays low.
    MP_MT_CalcMTBEquality(a.data(), turned.data(), w, h, &same, &turn);
    EXPECT_EQ(turn, 1.0f);
    EXPECT_LT(same, 0.5f);
    MP_MT_CalcMTBEquality(a.data(), a.data(), w, h, &same, nullptr);
    EXPECT_EQ(same, 1.0f);
    // A null second bitmap gives 0.
    EXPECT_EQ(MP_CalcMTBEqualityFull(a.data(), nullptr, w, h), 0.0f);

    // Only rows 0, 4, ... and columns 0, 4, ... are sampled: three rows compare row 0.
    std::vector<std::uint8_t> b3(30, 1), c3(30, 1);
    for (int i = 10; i < 30; ++i)
        c3[i] = 2;
    // Row 0 differs only at columns 1..3, which the sampling skips; rows 1 and 2 differ
    // everywhere, leaving 7 equal pixels out of 30.
    c3[1] = c3[2] = c3[3] = 2;
    EXPECT_EQ(MP_CalcMTBEquality(b3.data(), c3.data(), 10, 3), 1.0f);
    EXPECT_NEAR(MP_CalcMTBEqualityFull(b3.data(), c3.data(), 10, 3), 7.0f / 30.0f, 1e-6f);
}

TEST(MTBEquality, TurnedMeasureWritesNothingWhenItCannotRun)
{
    const std::vector<std::uint8_t> a(64, 1);
    float same = -1, turned = -1;
    // While the test holds the engine, the threaded measure must not run and leaves the outputs as
    // they were.
    ASSERT_TRUE(MP_TryEnterEngine());
    MP_MT_CalcMTBEquality(a.data(), a.data(), 8, 8, &same, &turned);
    MP_LeaveEngine();
    EXPECT_EQ(same, -1.0f);
    // The same applies when an allocation fails.
    MP_FailAllocationAt(1);
    MP_MT_CalcMTBEquality(a.data(), a.data(), 8, 8, &same, &turned);
    MP_FailAllocationAt(0);
    EXPECT_EQ(turned, -1.0f);
}

TEST(MTBDifference, IsTheFullShareOfTheSmoothedBitmap)
{
    const int w = 64, h = 48;
    const Image img = Scene(w, h, 1.0f, nullptr);
    std::vector<std::uint8_t> ref(std::size_t(w) * h), bmp(ref.size()), scratch(ref.size());
    // Null threshold outputs are accepted when only the bitmap is needed.
    MP_CalcMTB(-1, img.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
    MP_ReduceMTB(-1, 2, w, h, ref.data(), scratch.data());
    // The smoothed bitmap compared with itself must score 1, and the routine's own smoothed
    // bitmap, written to bmp, must match it.
    EXPECT_EQ(MP_CalcMTBDifference(1, ref.data(), scratch.data(), bmp.data(), img.data(), w, h), 1.0f);
    EXPECT_EQ(bmp, ref);
}

namespace {
Platform::MemoryStatus g_fakeMemory;
// The memory override returns whatever the test put into g_fakeMemory.
Platform::MemoryStatus FakeMemory() { return g_fakeMemory; }
} // namespace

TEST(MemoryProbe, CountsBuffersIntoTheAvailableMemory)
{
    // One 100 x 50 buffer at 8 bytes per pixel is 40000 bytes; the cases show 65536 bytes held
    // back, a minimum of 1, a cap of 64, and 1 when the probe fails.
    const std::uint64_t a = 100ull * 50 * 8;
    struct Case {
        bool ok;
        std::uint64_t available;
        int want;
    } cases[] = {{true, 10 * a + 65536, 10}, {true, 10 * a + 65535, 9}, {true, 2 * a + 65535, 1},
                 {true, 0, 1},                {true, 1ull << 40, 64},      {false, 1ull << 40, 1}};
    Platform::SetMemoryOverride(FakeMemory);
    for (const Case &c : cases) {
        g_fakeMemory = {c.ok, c.available, c.available};
        EXPECT_EQ(MP_GetMaxImageBufferCount(100, 50, 8), c.want) << c.available;
    }
    // 32,767 x 32,767 x 8 bytes: sizes in 64 bits, no wrap to a small block.
    const std::uint64_t big = 32767ull * 32767ull * 8ull;
    g_fakeMemory = {true, 3 * big + 65536, 3 * big + 65536};
    EXPECT_EQ(MP_GetMaxImageBufferCount(32767, 32767, 8), 3);
    // Clearing the override so later tests read the real memory status.
    Platform::SetMemoryOverride(nullptr);
}
