/*
 * Tests three image routines through GoogleTest: a per-pixel statistic over a ring of stored
 * 16-bit RGB frames, a before/after split view, and a two-picture compare view written as ARGB32.
 * Frames are interleaved RGB, with three uint16 values per pixel. Helpers build uniform or random
 * frames and place them in ring slots so that the newest frame sits at a chosen position. The
 * fixture saves the worker count before each test and restores it afterwards, because several
 * tests change it to show that results do not depend on how many workers run. Expected values are
 * either worked numbers or recomputed with a plain sort or sum.
 */
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_VideoFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Frame = std::vector<std::uint16_t>;

// Shared by every test here; TearDown puts the saved worker count back, so a test that calls
// setWorkers cannot change threading for the tests that follow.
class VideoFrameTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = MP_UI_GetThreadCount(); }
    void TearDown() override { MP_SettingsSetWorkersAndScreen(saved_, 0, 0); }
    // Only the worker count is meant here; the other two arguments are passed as 0.
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

    // The size is computed in size_t, so w x h x 3 is not evaluated in int.
    static Frame uniform(int w, int h, std::uint16_t v) { return Frame(static_cast<std::size_t>(w) * h * 3, v); }
    // Each channel gets the low 16 bits of the generator; the fixed seed in each test makes the
    // frames repeatable.
    static Frame random(int w, int h, std::mt19937& rng)
    {
        Frame f(static_cast<std::size_t>(w) * h * 3);
        for (auto& v : f)
            v = static_cast<std::uint16_t>(rng() & 0xFFFF);
        return f;
    }

    // Ring of the given frames, newest first, stored so that the newest sits in slot p.
    static std::vector<std::uint16_t*> ringOf(std::vector<Frame>& frames, int n, int p)
    {
        // Slots that receive no frame stay null, and the filter has to skip them.
        std::vector<std::uint16_t*> ring(n, nullptr);
        // Frame k goes k slots behind p, wrapping round. With n = 4 and p = 2, frames 0, 1, 2 land
        // in slots 2, 1, 0 and slot 3 stays null. The double modulo keeps the index non-negative
        // when p - k is below zero. With more frames than slots, older frames overwrite newer
        // ones.
        for (std::size_t k = 0; k < frames.size(); ++k)
            ring[((p - static_cast<int>(k)) % n + n) % n] = frames[k].data();
        return ring;
    }

private:
    // Worker count in force when the test began, put back by TearDown.
    int saved_ = 1;
};

// Every pixel is the same, so each mode must turn the whole output into one uniform frame.
TEST_F(VideoFrameTest, RingStatisticsOfThreeFrames)
{
    struct Case {
        int mode;
        std::uint16_t out;
    };
    // Newest first: 100, 200, 600. m = 300; d = 100, 50, -150.
    const Case cases[] = {
        {1, 300},  // mean
        {2, 100},  // minimum
        {3, 600},  // maximum
        {4, 301},  // outlier-weighted: the far value 600 weighs a little more
        {5, 299},  // robust: the far value weighs a little less
        {8, 200},  // median
        {9, 350},  // mid-range
        {10, 120}, // (100 x 1 + 200 x 0.25 + 600 x 0) / 1.25
    };
    for (const Case& c : cases) {
        std::vector<Frame> frames = {uniform(5, 3, 100), uniform(5, 3, 200), uniform(5, 3, 600)};
        // Ring of 4 with the newest frame at slot 2: slots 2, 1, 0 hold 100, 200, 600 and slot 3
        // is null.
        auto ring = ringOf(frames, 4, 2);
        // Pre-filled with 7 so that a mode which writes nothing shows up as a mismatch.
        Frame out = uniform(5, 3, 7);
        // After the sizes come the newest position (2), the ring size (4) and the mode.
        MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 5, 3, 2, 4, c.mode);
        EXPECT_EQ(out, uniform(5, 3, c.out)) << "mode " << c.mode;
    }
}

// All five frames are equal, so every spread is zero and the outputs show the lower limits these
// modes apply.
TEST_F(VideoFrameTest, EqualFramesGiveTheFloorsOfDeviationMotionAndKurtosis)
{
    std::vector<Frame> frames(5, uniform(4, 2, 12345));
    auto ring = ringOf(frames, 5, 0);

    Frame out = uniform(4, 2, 0);
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 4, 2, 0, 5, 6);
    EXPECT_EQ(out, uniform(4, 2, 2072));  // sqrt(0.001) x 65535

    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 4, 2, 0, 5, 11);
    EXPECT_EQ(out, uniform(4, 2, 0));

    // u = 0.008: dark blue-grey, red and green about 61 x 256, blue about 72 x 256.
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 4, 2, 0, 5, 7);
    // Mode 7 runs on the zeros left in out by the mode 11 call. Red and green must match, and blue
    // must be higher.
    for (std::size_t i = 0; i < out.size(); i += 3) {
        EXPECT_NEAR(out[i], 61.44 * 256, 8);
        EXPECT_EQ(out[i + 1], out[i]);
        EXPECT_NEAR(out[i + 2], 71.64 * 256, 8);
    }
}

// Mode 7 treats the output buffer as the current picture. Alternating black and white frames give
// a large change, so the pre-filled 4321 must come back untouched.
TEST_F(VideoFrameTest, MotionColourKeepsStronglyChangingPixels)
{
    // Alternating black and white frames: u far above 1, the current picture stays.
    std::vector<Frame> frames;
    // k = 0 is the newest frame and is black; odd k are white.
    for (int k = 0; k < 6; ++k)
        frames.push_back(uniform(3, 3, k % 2 ? 65535 : 0));
    auto ring = ringOf(frames, 6, 5);
    Frame out = uniform(3, 3, 4321);
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 3, 3, 5, 6, 7);
    EXPECT_EQ(out, uniform(3, 3, 4321));
}

TEST_F(VideoFrameTest, SingleStoredFrameIsReproduced)
{
    std::mt19937 rng(3);
    const int w = 70, h = 5;  // more than one run of pixels per row
    std::vector<Frame> frames = {random(w, h, rng)};
    for (int mode : {1, 2, 3, 4, 5, 8, 9, 10}) {
        // Ring of 7 with only slot 3 set, so six null slots surround the one frame.
        auto ring = ringOf(frames, 7, 3);
        Frame out(frames[0].size(), 0);
        MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), w, h, 3, 7, mode);
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Modes 4 and 5 may be off by one; every other listed mode must copy the frame
            // exactly.
            if (mode == 4 || mode == 5)
                ASSERT_NEAR(out[i], frames[0][i], 1) << "mode " << mode << " at " << i;
            else
                ASSERT_EQ(out[i], frames[0][i]) << "mode " << mode << " at " << i;
        }
    }
}

TEST_F(VideoFrameTest, ThousandFramesMedianAndMeanMatchAPlainComputation)
{
    std::mt19937 rng(11);
    const int w = 3, h = 2, n = 1000;
    std::vector<Frame> frames;
    for (int k = 0; k < n; ++k)
        frames.push_back(random(w, h, rng));
    // With 1000 frames and the newest at 999, frame k goes to slot 999 - k, so no slot is null and
    // none is overwritten.
    auto ring = ringOf(frames, n, 999);
    // The same data on one worker and on three must both agree with the plain computation.
    for (int workers : {1, 3}) {
        setWorkers(workers);
        Frame median(frames[0].size()), mean(frames[0].size());
        MP_MT_CalcVideoFrameRingFilter(ring.data(), median.data(), w, h, 999, n, 8);
        MP_MT_CalcVideoFrameRingFilter(ring.data(), mean.data(), w, h, 999, n, 1);
        for (std::size_t i = 0; i < median.size(); ++i) {
            std::vector<std::uint16_t> v;
            // At most 1000 x 65535 = 65,535,000, which fits.
            long sum = 0;
            for (const Frame& f : frames) {
                v.push_back(f[i]);
                sum += f[i];
            }
            std::sort(v.begin(), v.end());
            // With an even count the expected median is the upper of the two middle values: index
            // 1000 >> 1 = 500.
            EXPECT_EQ(median[i], v[n >> 1]);
            // The mean is truncated, e.g. a sum of 1999 over 1000 frames gives 1.
            EXPECT_EQ(mean[i], sum / n);
        }
    }
}

TEST_F(VideoFrameTest, MedianOfEveryRingLengthMatchesASort)
{
    std::mt19937 rng(17);
    const int w = 70, h = 2;  // two runs per row, the second one short
    // Lengths cover the smallest rings, odd and even ones, and powers of two with their
    // neighbours.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 31, 33, 64, 100, 257}) {
        std::vector<Frame> frames;
        for (int k = 0; k < n; ++k) {
            Frame f = random(w, h, rng);
            // Values divisible by 7 become 65535 and the rest are masked with 0x0F0F, so many
            // samples tie.
            for (auto& v : f)
                v = static_cast<std::uint16_t>(v % 7 == 0 ? 65535 : v & 0x0F0F);  // many ties
            frames.push_back(f);
        }
        // With p = 0, frame 0 sits in slot 0 and frame 1 in slot n - 1, so the ring wraps.
        auto ring = ringOf(frames, n, 0);
        Frame out(frames[0].size());
        MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), w, h, 0, n, 8);
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::vector<std::uint16_t> v;
            for (const Frame& f : frames)
                v.push_back(f[i]);
            std::sort(v.begin(), v.end());
            ASSERT_EQ(out[i], v[n >> 1]) << n << " frames, value " << i;
        }
    }
}

TEST_F(VideoFrameTest, RingSizeAboveThousandUsesTheFirstThousandSlots)
{
    // Slot 1000 lies beyond the largest ring and is never read.
    std::vector<Frame> frames(1000, uniform(2, 1, 50));
    auto ring = ringOf(frames, 1000, 0);
    Frame outsider = uniform(2, 1, 65535);
    // Slot 1000 holds 65535 and could only be reached if all 1001 slots were used.
    ring.push_back(outsider.data());
    Frame out = uniform(2, 1, 0);
    // Mode 3 is the maximum, so reading slot 1000 would give 65535 instead of 50.
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 2, 1, 0, 1001, 3);
    EXPECT_EQ(out, uniform(2, 1, 50));
}

TEST_F(VideoFrameTest, IndexAndNullSlotsAndEmptyRing)
{
    Frame a = uniform(2, 2, 1000), b = uniform(2, 2, 3000);
    // Slots 0 and 2 hold frames; slots 1 and 3 are null.
    std::vector<std::uint16_t*> ring = {a.data(), nullptr, b.data(), nullptr};
    // Positions outside 0..N-1 are taken modulo N: -3 and 5 both mean slot 1.
    for (int p : {1, -3, 5}) {
        Frame out = uniform(2, 2, 0);
        MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 2, 2, p, 4, 10);
        // From slot 1 backwards: a (newest, weight 1), then b (weight 0).
        EXPECT_EQ(out, uniform(2, 2, 1000)) << p;
    }

    std::vector<std::uint16_t*> empty(3, nullptr);
    struct Case {
        int mode;
        std::uint16_t out;
    };
    // With no frame, the mean and maximum come out as 0 and the minimum as 65535, while modes 4, 8
    // and 11 leave the output's 77 in place.
    const Case cases[] = {{1, 0}, {2, 65535}, {3, 0}, {4, 77}, {8, 77}, {11, 77}};
    for (const Case& c : cases) {
        Frame out = uniform(2, 2, 77);
        MP_MT_CalcVideoFrameRingFilter(empty.data(), out.data(), 2, 2, 0, 3, c.mode);
        EXPECT_EQ(out, uniform(2, 2, c.out)) << "mode " << c.mode;
    }

    // Bad arguments write nothing.
    Frame out = uniform(2, 2, 77);
    // Each call has one bad argument: mode 12, mode 0, ring size 0, then a null ring.
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 2, 2, 0, 4, 12);
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 2, 2, 0, 4, 0);
    MP_MT_CalcVideoFrameRingFilter(ring.data(), out.data(), 2, 2, 0, 0, 1);
    MP_MT_CalcVideoFrameRingFilter(nullptr, out.data(), 2, 2, 0, 4, 1);
    EXPECT_EQ(out, uniform(2, 2, 77));
}

TEST_F(VideoFrameTest, RingResultsDoNotDependOnTheWorkerCount)
{
    std::mt19937 rng(5);
    const int w = 67, h = 9;
    std::vector<Frame> frames;
    for (int k = 0; k < 7; ++k)
        frames.push_back(random(w, h, rng));
    // Seven frames in 9 slots with the newest at 4: slots 4 down to 0, then 8 and 7, are filled,
    // and slots 5 and 6 stay null.
    auto ring = ringOf(frames, 9, 4);
    const Frame current = random(w, h, rng);
    for (int mode = 1; mode <= 11; ++mode) {
        setWorkers(1);
        // Both runs start from the same current picture, because mode 7 reads the output buffer
        // before writing it.
        Frame one = current;
        MP_MT_CalcVideoFrameRingFilter(ring.data(), one.data(), w, h, 4, 9, mode);
        setWorkers(16);
        Frame many = current;
        MP_MT_CalcVideoFrameRingFilter(ring.data(), many.data(), w, h, 4, 9, mode);
        EXPECT_EQ(one, many) << "mode " << mode;
    }
}

// Split view: frames of one row whose pixels carry their column number.
Frame columns(int w, std::uint16_t base)
{
    Frame f(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            f[3 * x + c] = static_cast<std::uint16_t>(base + x);
    return f;
}

// Halves the value and lifts it into the upper half of the range: bright(100) = 50 + 32767 =
// 32817. The split-view tests expect this on the dividing columns.
std::uint16_t bright(std::uint16_t v) { return static_cast<std::uint16_t>((v >> 1) + 32767); }

TEST_F(VideoFrameTest, SplitModeOneShowsTheUnprocessedLeftHalf)
{
    const Frame before = columns(9, 100);
    Frame frame = columns(9, 1000);
    MP_MT_CalcVideoSplitView(before.data(), frame.data(), 9, 1, 1);
    for (int x = 0; x < 9; ++x) {
        // On 9 columns, columns 0 to 4 show the before frame and 5 to 8 the processed one; only
        // the red channel is checked.
        std::uint16_t want = x <= 4 ? static_cast<std::uint16_t>(100 + x) : static_cast<std::uint16_t>(1000 + x);
        if (x == 3 || x == 4)
            want = bright(want);
        EXPECT_EQ(frame[3 * x], want) << x;
    }
}

// Width 1: the single pixel of both rows comes from before and is brightened. All six values are
// checked, so a divider spilling into the other row would fail.
TEST_F(VideoFrameTest, SplitModeOneOnOnePixelWideFrameStaysInItsRow)
{
    const Frame before = {10, 20, 30, 40, 50, 60};
    Frame frame = {1, 2, 3, 4, 5, 6};  // 1 x 2
    MP_MT_CalcVideoSplitView(before.data(), frame.data(), 1, 2, 1);
    const Frame want = {bright(10), bright(20), bright(30), bright(40), bright(50), bright(60)};
    EXPECT_EQ(frame, want);
}

TEST_F(VideoFrameTest, SplitModeTwoPutsBothMiddleHalvesSideBySide)
{
    const int w = 1000;
    const Frame before = columns(w, 0);
    Frame frame = columns(w, 2000);
    MP_MT_CalcVideoSplitView(before.data(), frame.data(), w, 1, 2);
    for (int x = 0; x < w; ++x) {
        // Each side shows a middle half: x = 0 reads before column 250, and x = 500 reads frame
        // column 250, giving 2250.
        std::uint16_t want = x < 500 ? static_cast<std::uint16_t>(250 + x) : static_cast<std::uint16_t>(2000 + x - 250);
        if (x == 500)
            want = bright(want);
        ASSERT_EQ(frame[3 * x], want) << x;
    }

    // Narrow frames stay inside their row; other modes change nothing.
    struct Narrow {
        int width;
        std::vector<std::uint16_t> red;
    };
    // Width 1 shows only the processed column unbrightened; widths 2 and 3 brighten one column
    // taken from before.
    const Narrow narrow[] = {
        {1, {500}},
        {2, {bright(0), 500}},
        {3, {0, bright(1), 501}},
    };
    for (const Narrow& n : narrow) {
        const Frame b = columns(n.width, 0);
        Frame f = columns(n.width, 500);
        MP_MT_CalcVideoSplitView(b.data(), f.data(), n.width, 1, 2);
        for (int x = 0; x < n.width; ++x)
            EXPECT_EQ(f[3 * x], n.red[x]) << n.width << " " << x;
    }
    // Mode 3 is not a split mode, so the frame must stay as built.
    Frame unchanged = columns(8, 500);
    MP_MT_CalcVideoSplitView(before.data(), unchanged.data(), 8, 1, 3);
    EXPECT_EQ(unchanged, columns(8, 500));
}

// Compare picture on 4 x 1 pictures whose red channel carries the column (x 256).
struct ComparePictures {
    // Only the red channel is set; green and blue stay 0.
    Frame first = Frame(12), second = Frame(12);
    // A canary in all eight output pixels exposes any pixel left unwritten.
    std::vector<std::uint32_t> out = std::vector<std::uint32_t>(8, 0xDEADBEEFu);
    ComparePictures()
    {
        for (int x = 0; x < 4; ++x) {
            first[3 * x] = static_cast<std::uint16_t>(x * 256);
            second[3 * x] = static_cast<std::uint16_t>((x + 10) * 256);
        }
    }
    MP_SuReImageViewRecord record(int mode, float x0, float x1)
    {
        // The record points into this object's vectors, so it is only valid while the object
        // lives.
        return MP_SuReImageViewRecord{first.data(), 4, 1, second.data(), 4, 1, out.data(), 8, 1, 4,
                                      0.0f, x0, 1.0f, x1, mode, 0};
    }
};

// Opaque pixel with red byte r. Since red is column x 256, the output's red byte is the sampled
// column: second picture column 2 gives redPixel(12).
std::uint32_t redPixel(int r) { return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16); }

TEST_F(VideoFrameTest, ComparePictureModes)
{
    struct Case {
        int mode;
        float x0, x1;
        std::vector<std::uint32_t> want;
    };
    const std::uint32_t T = 0;  // transparent black
    const Case cases[] = {
        // One region: x = k / 8; columns below the split show the second picture in mode 0.
        {0, 0.0f, 1.0f, {redPixel(10), redPixel(10), redPixel(11), redPixel(11), redPixel(2), redPixel(2), redPixel(3), redPixel(3)}},
        {1, 0.0f, 1.0f, {redPixel(0), redPixel(0), redPixel(1), redPixel(1), redPixel(12), redPixel(12), redPixel(13), redPixel(13)}},
        // Side by side with the window's doubled region 0..2: r = 0.25.
        {2, 0.0f, 2.0f, {redPixel(10), redPixel(11), redPixel(12), redPixel(13), redPixel(0), redPixel(1), redPixel(2), redPixel(3)}},
        {3, 0.0f, 2.0f, {redPixel(0), redPixel(1), redPixel(2), redPixel(3), redPixel(10), redPixel(11), redPixel(12), redPixel(13)}},
        // Region shifted right: x beyond 1 is transparent.
        {2, 0.5f, 2.5f, {redPixel(12), redPixel(13), redPixel(13), T, redPixel(2), redPixel(3), redPixel(3), T}},
    };
    // A fresh ComparePictures per case resets the canary in out.
    for (const Case& c : cases) {
        ComparePictures p;
        MP_SuReImageViewRecord rec = p.record(c.mode, c.x0, c.x1);
        ASSERT_EQ(MP_MT_CalcSuReImageView(&rec), 0);
        EXPECT_EQ(p.out, c.want) << "mode " << c.mode << " x0 " << c.x0;
    }
}

TEST_F(VideoFrameTest, ComparePictureBilinearAndFailures)
{
    ComparePictures p;
    // Mode 3 over region 0 to 2: the first picture fills the left half and the second the right.
    MP_SuReImageViewRecord rec = p.record(3, 0.0f, 2.0f);
    rec.bilinear = 1;
    ASSERT_EQ(MP_MT_CalcSuReImageView(&rec), 0);
    // x = 0.125 on a 4-pixel picture: 4 x 0.125 - 0.5 = 0, column 0 exactly; x = 0.375 gives 1.
    EXPECT_EQ(p.out[0], redPixel(0));
    EXPECT_EQ(p.out[1], redPixel(0));  // 4 x 0.25 - 0.5 = 0.5: half-way between 0 and 256, high byte 0
    EXPECT_EQ(p.out[4], redPixel(10));

    // Regions reaching before the pictures clamp to the first column.
    rec = p.record(0, -1.0f, 0.0f);
    ASSERT_EQ(MP_MT_CalcSuReImageView(&rec), 0);
    EXPECT_EQ(p.out[0], redPixel(10));
    EXPECT_EQ(p.out[7], redPixel(0));

    // Each failure case rebuilds the record, so only one field differs from a valid call.
    rec = p.record(0, 0.0f, 1.0f);
    rec.second = nullptr;
    // A null second picture and a null record both give -2; an output width of 0 gives -99.
    EXPECT_EQ(MP_MT_CalcSuReImageView(&rec), -2);
    rec = p.record(0, 0.0f, 1.0f);
    rec.outputWidth = 0;
    EXPECT_EQ(MP_MT_CalcSuReImageView(&rec), -99);
    EXPECT_EQ(MP_MT_CalcSuReImageView(nullptr), -2);
}

} // namespace
