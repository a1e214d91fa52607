/*
 * Compares every box blur entry point with a straightforward reference that sums each window
 * again, over several worker counts, image sizes and splits of a kernel size K into P passes. The
 * reference copies the engine's integer rounding, dropping the low 8 bits of a sum and scaling by
 * 65536 / (2r + 1), so results must match sample for sample. Further tests pin the edge cases:
 * truncation on constant images, signed shifts, wrap-around windows, and which members split K
 * evenly and which round it up. Others cover glow channels, one-direction passes, float members,
 * results independent of the worker count, calls that do nothing and calls with bad arguments.
 */
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class BoxBlurTest : public ::testing::Test {
protected:
    // Saves the worker count so TearDown can restore it after tests that call setWorkers.
    void SetUp() override { saved_ = MP_UI_GetThreadCount(); }
    void TearDown() override { MP_SettingsSetWorkersAndScreen(saved_, 0, 0); }
    static void setWorkers(int n) { MP_SettingsSetWorkersAndScreen(n, 0, 0); }

private:
    int saved_ = 1;
};

constexpr int kWorkerCounts[] = {1, 3, 8};

struct Size {
    int w, h;
};
// The sizes include a single pixel, single rows and columns, and odd shapes.
const Size kSizes[] = {{64, 48}, {1, 1}, {3, 7}, {7, 3}, {5, 1}, {1, 6}, {13, 11}};

template <typename T>
std::vector<T> randomSamples(std::size_t n, unsigned seed)
{
    // Seeded, so a failure repeats. The low 16 bits are cast to T, so signed planes get negative
    // samples too.
    std::mt19937 rng(seed);
    std::vector<T> v(n);
    for (auto& x : v)
        x = static_cast<T>(rng() & 0xFFFF);
    return v;
}

// Straightforward box blur: every output sums its whole window again. One pass of radius r
// (already limited by the caller), `stride` samples per pixel, blurring the listed channels.
template <typename T>
void naivePass(std::vector<T>& img, int w, int h, int stride, const std::vector<int>& channels, int r, bool wrap,
               bool rows, bool columns)
{
    // Worked example with r = 1 on a constant 65535: d = 21845, the sum 196605 >> 8 is 767, and
    // 767 x 21845 >> 8 is 65449. The column pass on 65449 gives 65364.
    const std::int64_t d = 65536 / (2 * r + 1);
    auto norm = [d](std::int64_t s) { return static_cast<T>(((s >> 8) * d) >> 8); };
    // Edge rule: wrap takes the index modulo n, adding n so negative offsets land on the far side;
    // otherwise the index is clamped to the nearest edge.
    auto fold = [wrap](int k, int n) {
        if (wrap)
            return ((k % n) + n) % n;
        return k < 0 ? 0 : (k >= n ? n - 1 : k);
    };
    // Rows read only the original and write tmp, so channels not listed keep their values.
    std::vector<T> tmp = img;
    if (rows) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c : channels) {
                    std::int64_t s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += img[(static_cast<std::size_t>(y) * w + fold(x + k, w)) * stride + c];
                    tmp[(static_cast<std::size_t>(y) * w + x) * stride + c] = norm(s);
                }
    }
    // Columns read the row results in tmp; when rows is false, tmp is just the input.
    std::vector<T> out = tmp;
    if (columns) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c : channels) {
                    std::int64_t s = 0;
                    for (int k = -r; k <= r; ++k)
                        s += tmp[(static_cast<std::size_t>(fold(y + k, h)) * w + x) * stride + c];
                    out[(static_cast<std::size_t>(y) * w + x) * stride + c] = norm(s);
                }
    }
    img = out;
}

// Radii of the passes: equal split K / P each, or ceiling split.
std::vector<int> radii(int k, int p, bool ceiling)
{
    std::vector<int> out;
    if (p < 1)
        return out;
    if (!ceiling) {
        if (k / p >= 1)
            out.assign(static_cast<std::size_t>(p), k / p);
        return out;
    }
    const int step = (k + p - 1) / p;
    int rest = k;
    for (int i = 0; i < p && k >= 1; ++i) {
        const int r = rest < step ? rest : step;
        rest = rest > step ? rest - step : 0;
        if (r > 0)
            out.push_back(r);
    }
    return out;
}

template <typename T>
std::vector<T> naiveBlur(std::vector<T> img, int w, int h, int stride, const std::vector<int>& channels,
                         const std::vector<int>& passRadii, bool wrap)
{
    // Each pass radius is limited to width - 1 in both directions. The height does not limit it,
    // so a radius larger than the height rereads the edge rows.
    for (int r : passRadii)
        naivePass(img, w, h, stride, channels, r < w - 1 ? r : w - 1, wrap, true, true);
    return img;
}

struct SplitCase {
    int k, p;
};
// The splits include K below P (2, 3), K 0, and K 100, whose radius exceeds every width in kSizes.
const SplitCase kSplits[] = {{1, 1}, {5, 2}, {7, 3}, {2, 3}, {0, 1}, {100, 1}, {9, 1}};

std::string label(const char* member, Size s, SplitCase c, int workers)
{
    return std::string(member) + " " + std::to_string(s.w) + "x" + std::to_string(s.h) + " K " + std::to_string(c.k)
           + " P " + std::to_string(c.p) + " workers " + std::to_string(workers);
}

// Builds a parameter record with the size in p[0][0] and the passes in p[1][0]. It is one static
// object, so each call overwrites the previous record, which must be used before the next call.
MP_Params* recordFor(float size, float passes)
{
    static MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = size;
    params.p[1][0] = passes;
    return &params;
}

TEST_F(BoxBlurTest, ConstantImagesLoseTheTruncatedFraction)
{
    setWorkers(4);
    struct Case {
        std::uint16_t value, afterRows, afterColumns;
    };
    // The value 1000 works the same way: 3000 >> 8 = 11 and 11 x 21845 >> 8 = 938, then 2814 >> 8
    // = 10 and 10 x 21845 >> 8 = 853.
    const Case cases[] = {{65535, 65449, 65364}, {1000, 938, 853}};
    for (const Case& c : cases) {
        const std::size_t n = 16 * 16 * 3;
        // The scratch buffer ends up holding the row-pass result, which the first check below
        // reads.
        std::vector<std::uint16_t> img(n, c.value), scratch(n, 0), own(n, c.value);
        ASSERT_EQ(MP_MT_BlurRGB16KernelSizeWithBuffer(1, 1, 16, 16, img.data(), img.data(), 6, 6, scratch.data()),
                  MP_SUCCESS);
        ASSERT_EQ(MP_MT_BlurRGB16KernelSize(1, 1, 16, 16, own.data(), own.data(), 6, 6), MP_SUCCESS);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(scratch[i], c.afterRows) << c.value << " at " << i;
            ASSERT_EQ(img[i], c.afterColumns) << c.value << " at " << i;
            ASSERT_EQ(own[i], c.afterColumns) << c.value << " at " << i;
        }
    }
}

TEST_F(BoxBlurTest, SignedPlanesShiftTowardMinusInfinity)
{
    setWorkers(3);
    struct Case {
        std::int16_t value, afterRows, afterColumns;
    };
    // -3 >> 8 is -1 and (-1 x 21845) >> 8 is -86; the column pass repeats that on -258.
    const Case cases[] = {{-1, -86, -171}, {1, 0, 0}, {-32768, -32768, -32768}};
    for (const Case& c : cases) {
        std::vector<std::int16_t> plane(9 * 5, c.value), scratch(9 * 5, 0);
        ASSERT_EQ(MP_MT_BlurShortBufferKernelSizeWithBuffer(1, 1, 9, 5, plane.data(), plane.data(), 2, 2,
                                                            scratch.data()),
                  MP_SUCCESS);
        for (std::size_t i = 0; i < plane.size(); ++i) {
            ASSERT_EQ(scratch[i], c.afterRows) << c.value;
            ASSERT_EQ(plane[i], c.afterColumns) << c.value;
        }
    }
}

TEST_F(BoxBlurTest, OnePixelWideImageOnlyClearsTheLowByte)
{
    setWorkers(2);
    std::vector<std::uint16_t> img(1 * 5 * 3, 65535);
    // Width 1 limits every radius to 0, so d is 65536 and each pass only clears the low byte:
    // 65535 becomes 65280, and the second pass leaves it there.
    ASSERT_EQ(MP_MT_BlurRGB16KernelSize(6, 2, 1, 5, img.data(), img.data(), 6, 6), MP_SUCCESS);
    for (std::uint16_t v : img)
        EXPECT_EQ(v, 65280);
}

TEST_F(BoxBlurTest, RGB16MembersMatchTheStraightforwardBlur)
{
    for (int workers : kWorkerCounts) {
        setWorkers(workers);
        for (Size s : kSizes) {
            const std::size_t n = static_cast<std::size_t>(s.w) * s.h * 3;
            const auto src = randomSamples<std::uint16_t>(n, 7u * s.w + s.h);
            for (SplitCase c : kSplits) {
                // RGB16 members split K evenly and clamp at the edges; the separate, in-place and
                // scratch forms must all match.
                const auto expected = naiveBlur(src, s.w, s.h, 3, {0, 1, 2}, radii(c.k, c.p, false), false);
                // Destinations are prefilled with 1 and 2 so unwritten samples show.
                std::vector<std::uint16_t> dst(n, 1), inPlace = src, scratch(n, 0), viaScratch(n, 2);
                ASSERT_EQ(MP_MT_BlurRGB16KernelSize(c.k, c.p, s.w, s.h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
                ASSERT_EQ(MP_MT_BlurRGB16KernelSize(c.k, c.p, s.w, s.h, inPlace.data(), inPlace.data(), 6, 6),
                          MP_SUCCESS);
                ASSERT_EQ(MP_MT_BlurRGB16KernelSizeWithBuffer(c.k, c.p, s.w, s.h, src.data(), viaScratch.data(), 6,
                                                              6, scratch.data()),
                          MP_SUCCESS);
                const std::string what = label("RGB16", s, c, workers);
                ASSERT_EQ(dst, expected) << what;
                ASSERT_EQ(inPlace, expected) << what;
                ASSERT_EQ(viaScratch, expected) << what;
            }
        }
    }
}

// Wide windows on pictures wider than a worker's columns: the row results are handed from row
// to column pass per column range, with vectors inside the rows and scalar steps at the edges.
TEST_F(BoxBlurTest, WideRGB16WindowsMatchTheStraightforwardBlur)
{
    const Size sizes[] = {{300, 20}, {130, 131}, {9000, 3}};
    // Radii 50, 63 and 64 in one pass, and 60 and 63 in two.
    const SplitCase splits[] = {{50, 1}, {63, 1}, {64, 1}, {120, 2}, {126, 2}};
    for (int workers : {1, 3}) {
        setWorkers(workers);
        for (Size s : sizes) {
            const std::size_t n = static_cast<std::size_t>(s.w) * s.h * 3;
            const auto src = randomSamples<std::uint16_t>(n, 11u * s.w + s.h);
            for (SplitCase c : splits) {
                const auto expected = naiveBlur(src, s.w, s.h, 3, {0, 1, 2}, radii(c.k, c.p, false), false);
                std::vector<std::uint16_t> dst(n, 1), inPlace = src;
                ASSERT_EQ(MP_MT_BlurRGB16KernelSize(c.k, c.p, s.w, s.h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
                ASSERT_EQ(MP_MT_BlurRGB16KernelSize(c.k, c.p, s.w, s.h, inPlace.data(), inPlace.data(), 6, 6),
                          MP_SUCCESS);
                const std::string what = label("RGB16", s, c, workers);
                ASSERT_EQ(dst, expected) << what;
                ASSERT_EQ(inPlace, expected) << what;
            }
        }
    }
}

TEST_F(BoxBlurTest, PlaneMembersMatchTheStraightforwardBlur)
{
    for (int workers : kWorkerCounts) {
        setWorkers(workers);
        for (Size s : kSizes) {
            const std::size_t n = static_cast<std::size_t>(s.w) * s.h;
            const auto usrc = randomSamples<std::uint16_t>(n, 11u * s.w + s.h);
            const auto ssrc = randomSamples<std::int16_t>(n, 13u * s.w + s.h);
            // The reference each member must match: all signed plane members split evenly, and
            // MP_BlurBoxWrap also wraps. For unsigned planes the pooled member rounds the split
            // up, the scratch member splits evenly, and MP_BlurUnsignedShortBuffer rounds up and
            // wraps.
            for (SplitCase c : kSplits) {
                {
                    const auto clampEq = naiveBlur(ssrc, s.w, s.h, 1, {0}, radii(c.k, c.p, false), false);
                    const auto wrapEq = naiveBlur(ssrc, s.w, s.h, 1, {0}, radii(c.k, c.p, false), true);
                    auto pooled = ssrc, scratchOut = ssrc, box = ssrc, boxWrap = ssrc;
                    std::vector<std::int16_t> scratch(n, 0);
                    ASSERT_EQ(MP_MT_BlurShortBufferKernelSize(c.k, c.p, s.w, s.h, pooled.data(), pooled.data(), 2, 2),
                              MP_SUCCESS);
                    ASSERT_EQ(MP_MT_BlurShortBufferKernelSizeWithBuffer(c.k, c.p, s.w, s.h, scratchOut.data(),
                                                                        scratchOut.data(), 2, 2, scratch.data()),
                              MP_SUCCESS);
                    ASSERT_EQ(MP_BlurBox(s.w, s.h, box.data(), box.data(), 2, 2,
                                         recordFor(static_cast<float>(c.k), static_cast<float>(c.p))),
                              MP_SUCCESS);
                    ASSERT_EQ(MP_BlurBoxWrap(s.w, s.h, boxWrap.data(), boxWrap.data(), 2, 2,
                                             recordFor(static_cast<float>(c.k), static_cast<float>(c.p))),
                              MP_SUCCESS);
                    const std::string what = label("signed", s, c, workers);
                    ASSERT_EQ(pooled, clampEq) << what;
                    ASSERT_EQ(scratchOut, clampEq) << what;
                    ASSERT_EQ(box, clampEq) << what;
                    ASSERT_EQ(boxWrap, wrapEq) << what;
                }
                {
                    const auto clampCeil = naiveBlur(usrc, s.w, s.h, 1, {0}, radii(c.k, c.p, true), false);
                    const auto clampEq = naiveBlur(usrc, s.w, s.h, 1, {0}, radii(c.k, c.p, false), false);
                    const auto wrapCeil = naiveBlur(usrc, s.w, s.h, 1, {0}, radii(c.k, c.p, true), true);
                    auto pooled = usrc, scratchOut = usrc, wrapped = usrc;
                    std::vector<std::uint16_t> scratch(n, 0);
                    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.k, c.p, s.w, s.h, pooled.data(),
                                                                      pooled.data(), 2, 2),
                              MP_SUCCESS);
                    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(c.k, c.p, s.w, s.h, scratchOut.data(),
                                                                                scratchOut.data(), 2, 2,
                                                                                scratch.data()),
                              MP_SUCCESS);
                    ASSERT_EQ(MP_BlurUnsignedShortBuffer(s.w, s.h, wrapped.data(), wrapped.data(), 2, 2,
                                                         recordFor(static_cast<float>(c.k), static_cast<float>(c.p))),
                              MP_SUCCESS);
                    const std::string what = label("unsigned", s, c, workers);
                    ASSERT_EQ(pooled, clampCeil) << what;
                    ASSERT_EQ(scratchOut, clampEq) << what;
                    ASSERT_EQ(wrapped, wrapCeil) << what;
                }
            }
        }
    }
}

TEST_F(BoxBlurTest, CeilingAndEqualSplitsDiffer)
{
    // K = 5, P = 2: passes of radius 3 and 2 against two of radius 2.
    EXPECT_EQ(radii(5, 2, true), (std::vector<int>{3, 2}));
    EXPECT_EQ(radii(5, 2, false), (std::vector<int>{2, 2}));
    EXPECT_EQ(radii(2, 3, true), (std::vector<int>{1, 1}));
    setWorkers(4);
    const int w = 40, h = 30;
    const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(w) * h, 5);
    auto ceil = src, equal = src;
    std::vector<std::uint16_t> scratch(src.size());
    // The pooled unsigned member rounds the split up and the scratch member splits evenly, so on
    // the same input their results must differ.
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(5, 2, w, h, ceil.data(), ceil.data(), 2, 2), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(5, 2, w, h, equal.data(), equal.data(), 2, 2,
                                                                scratch.data()),
              MP_SUCCESS);
    EXPECT_NE(ceil, equal);
    EXPECT_EQ(ceil, naiveBlur(src, w, h, 1, {0}, {3, 2}, false));
}

TEST_F(BoxBlurTest, WrapAroundWindowsReachTheOppositeEdge)
{
    // A single bright column at the right edge shows up in the first column only with wrapping.
    const int w = 8, h = 4;
    std::vector<std::int16_t> wrap(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        wrap[static_cast<std::size_t>(y) * w + w - 1] = 30000;
    auto clamp = wrap;
    ASSERT_EQ(MP_BlurBoxWrap(w, h, wrap.data(), wrap.data(), 2, 2, recordFor(1, 1)), MP_SUCCESS);
    ASSERT_EQ(MP_BlurBox(w, h, clamp.data(), clamp.data(), 2, 2, recordFor(1, 1)), MP_SUCCESS);
    EXPECT_GT(wrap[0], 0);
    EXPECT_EQ(clamp[0], 0);
    // Columns 0 and 6 are each one step from the bright column 7 once wrapping joins the edges, so
    // they get equal values.
    EXPECT_EQ(wrap[0], wrap[static_cast<std::size_t>(w) - 2]);
}

TEST_F(BoxBlurTest, GlowBlursOnlyTheOuterSamples)
{
    for (int workers : kWorkerCounts) {
        setWorkers(workers);
        for (Size s : kSizes) {
            const std::size_t n = static_cast<std::size_t>(s.w) * s.h * 3;
            auto src = randomSamples<std::uint16_t>(n, 3u * s.w + s.h);
            // The middle samples get a fixed value. The reference blurs only samples 0 and 2, with
            // K 6 in 2 passes of radius 3 each.
            for (std::size_t i = 1; i < n; i += 3)
                src[i] = 12345;
            auto expected = naiveBlur(src, s.w, s.h, 3, {0, 2}, radii(6, 2, false), false);
            auto inPlace = src;
            std::vector<std::uint16_t> other(n, 777);
            ASSERT_EQ(MP_MT_BlurRGB16Glow(6, 2, s.w, s.h, inPlace.data(), inPlace.data(), 6, 6), MP_SUCCESS);
            // In a separate destination the middle samples must stay 777: glow neither blurs nor
            // copies them.
            ASSERT_EQ(MP_MT_BlurRGB16Glow(6, 2, s.w, s.h, src.data(), other.data(), 6, 6), MP_SUCCESS);
            ASSERT_EQ(inPlace, expected) << s.w << "x" << s.h;
            for (std::size_t i = 0; i < n; ++i) {
                if (i % 3 == 1)
                    ASSERT_EQ(other[i], 777) << "middle sample written at " << i;
                else
                    ASSERT_EQ(other[i], expected[i]) << i;
            }
        }
    }
}

TEST_F(BoxBlurTest, SingleDirectionMembersRunOnePass)
{
    for (int workers : kWorkerCounts) {
        setWorkers(workers);
        for (Size s : kSizes) {
            const std::size_t n = static_cast<std::size_t>(s.w) * s.h * 3;
            const auto src = randomSamples<std::uint16_t>(n, 17u * s.w + s.h);
            // Radius 0 leaves the reference unchanged, so the members must then copy the source.
            // Radius 50 is limited to width - 1.
            for (int r : {0, 1, 4, 50}) {
                const int lim = r < s.w - 1 ? r : s.w - 1;
                auto rowsOnly = src, columnsOnly = src;
                if (r >= 1) {
                    naivePass(rowsOnly, s.w, s.h, 3, {0, 1, 2}, lim, false, true, false);
                    naivePass(columnsOnly, s.w, s.h, 3, {0, 1, 2}, lim, false, false, true);
                }
                // Prefilled with 9 so unwritten samples show.
                std::vector<std::uint16_t> h(n, 9), v(n, 9);
                auto hIn = src, vIn = src;
                ASSERT_EQ(MP_MT_BlurRGB16Horizontal(r, s.w, s.h, src.data(), h.data()), MP_SUCCESS);
                ASSERT_EQ(MP_MT_BlurRGB16Vertical(r, s.w, s.h, src.data(), v.data()), MP_SUCCESS);
                // One buffer for both still reads the unblurred samples.
                ASSERT_EQ(MP_MT_BlurRGB16Horizontal(r, s.w, s.h, hIn.data(), hIn.data()), MP_SUCCESS);
                ASSERT_EQ(MP_MT_BlurRGB16Vertical(r, s.w, s.h, vIn.data(), vIn.data()), MP_SUCCESS);
                const std::string what = std::to_string(s.w) + "x" + std::to_string(s.h) + " r " + std::to_string(r);
                ASSERT_EQ(h, rowsOnly) << what;
                ASSERT_EQ(v, columnsOnly) << what;
                ASSERT_EQ(hIn, rowsOnly) << what;
                ASSERT_EQ(vIn, columnsOnly) << what;
            }
        }
    }
}

// Float members against sums taken in double: the running float sums drift only slightly.
TEST_F(BoxBlurTest, FloatMembersAverageTheirWindows)
{
    for (int workers : kWorkerCounts) {
        setWorkers(workers);
        for (Size s : kSizes) {
            // Radius 2, limited to width - 1 for narrow images.
            const int r = 2 < s.w - 1 ? 2 : s.w - 1;
            std::mt19937 rng(static_cast<unsigned>(s.w * 31 + s.h));
            std::uniform_real_distribution<float> dist(-0.5f, 1.0f);
            const std::size_t n = static_cast<std::size_t>(s.w) * s.h;
            std::vector<float> plane(n), rgb(n * 3);
            for (auto& v : plane)
                v = dist(rng);
            for (auto& v : rgb)
                v = dist(rng);
            auto fold = [](int k, int m) { return k < 0 ? 0 : (k >= m ? m - 1 : k); };
            // A double-precision reference with clamped edges. Only the plane member clamps
            // negative results to 0 after the column pass, and the flag selects that.
            auto expectBox = [&](const std::vector<float>& in, int stride, bool clampColumns) {
                std::vector<double> rows(in.size()), out(in.size());
                for (int y = 0; y < s.h; ++y)
                    for (int x = 0; x < s.w; ++x)
                        for (int c = 0; c < stride; ++c) {
                            double sum = 0;
                            for (int k = -r; k <= r; ++k)
                                sum += in[(static_cast<std::size_t>(y) * s.w + fold(x + k, s.w)) * stride + c];
                            rows[(static_cast<std::size_t>(y) * s.w + x) * stride + c] = sum / (2 * r + 1);
                        }
                for (int y = 0; y < s.h; ++y)
                    for (int x = 0; x < s.w; ++x)
                        for (int c = 0; c < stride; ++c) {
                            double sum = 0;
                            for (int k = -r; k <= r; ++k)
                                sum += rows[(static_cast<std::size_t>(fold(y + k, s.h)) * s.w + x) * stride + c];
                            double v = sum / (2 * r + 1);
                            out[(static_cast<std::size_t>(y) * s.w + x) * stride + c] =
                                clampColumns && v < 0 ? 0.0 : v;
                        }
                return out;
            };
            const auto wantPlane = expectBox(plane, 1, true);
            const auto wantRGB = expectBox(rgb, 3, false);
            auto gotPlane = plane, gotRGB = rgb;
            ASSERT_EQ(MP_BlurFloatBuffer(2, 1, s.w, s.h, gotPlane.data(), gotPlane.data(), 4, 4), MP_SUCCESS);
            ASSERT_EQ(MP_MT_BlurFloatRGB(2, 1, s.w, s.h, gotRGB.data(), gotRGB.data(), 12, 12), MP_SUCCESS);
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_GE(gotPlane[i], 0.0f);
                // The 1e-5 tolerance allows for drift in the float running sums.
                ASSERT_NEAR(gotPlane[i], wantPlane[i], 1e-5) << i;
            }
            for (std::size_t i = 0; i < 3 * n; ++i)
                ASSERT_NEAR(gotRGB[i], wantRGB[i], 1e-5) << i;
        }
    }
}

TEST_F(BoxBlurTest, PooledResultsDoNotDependOnTheWorkerCount)
{
    const int w = 64, h = 48;
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    std::vector<float> rgb(static_cast<std::size_t>(w) * h * 3);
    for (auto& v : rgb)
        v = dist(rng);
    std::vector<float> first;
    for (int workers : {1, 2, 5, 16, 64}) {
        setWorkers(workers);
        auto out = rgb;
        // K 9 in 3 passes on 1 to 64 workers must give bit-identical output under memcmp, so no
        // sum may depend on how the rows are split.
        ASSERT_EQ(MP_MT_BlurFloatRGB(9, 3, w, h, out.data(), out.data(), 12, 12), MP_SUCCESS);
        if (first.empty())
            first = out;
        else
            ASSERT_EQ(std::memcmp(out.data(), first.data(), out.size() * sizeof(float)), 0) << workers;
    }
}

TEST_F(BoxBlurTest, NoPassCopiesIntoAnotherDestination)
{
    setWorkers(4);
    const int w = 6, h = 5;
    const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(w) * h * 3, 1);
    // K 0, K below P, negative K and P 0 each run no pass, and the destination must still receive
    // an exact copy.
    for (SplitCase c : {SplitCase{0, 1}, SplitCase{2, 3}, SplitCase{-4, 1}, SplitCase{5, 0}}) {
        std::vector<std::uint16_t> dst(src.size(), 0);
        ASSERT_EQ(MP_MT_BlurRGB16KernelSize(c.k, c.p, w, h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(dst, src) << c.k << " / " << c.p;
    }
    // A record with no pass leaves the plane alone.
    std::vector<std::int16_t> plane(static_cast<std::size_t>(w) * h, 77);
    EXPECT_EQ(MP_BlurBox(w, h, plane.data(), plane.data(), 2, 2, recordFor(10, 0)), MP_SUCCESS);
    // NaN size and passes count as no pass too.
    EXPECT_EQ(MP_BlurBox(w, h, plane.data(), plane.data(), 2, 2, recordFor(NAN, NAN)), MP_SUCCESS);
    EXPECT_EQ(plane, std::vector<std::int16_t>(plane.size(), 77));
}

TEST_F(BoxBlurTest, BadArgumentsWriteNothing)
{
    setWorkers(2);
    std::vector<std::uint16_t> img(4 * 4 * 3, 500);
    const auto before = img;
    std::vector<std::int16_t> plane(16, 5);
    // Zero or negative width or height returns MP_BADSIZE, a null scratch returns MP_OUTOFMEMORY,
    // and a null source or record returns MP_ZEROPOINTER. In every case nothing is written.
    EXPECT_EQ(MP_MT_BlurRGB16KernelSize(2, 1, 0, 4, img.data(), img.data(), 6, 6), MP_BADSIZE);
    EXPECT_EQ(MP_MT_BlurRGB16KernelSize(2, 1, 4, -1, img.data(), img.data(), 6, 6), MP_BADSIZE);
    EXPECT_EQ(MP_MT_BlurRGB16Horizontal(2, 0, 0, img.data(), img.data()), MP_BADSIZE);
    EXPECT_EQ(MP_MT_BlurRGB16Vertical(2, 4, 0, img.data(), img.data()), MP_BADSIZE);
    EXPECT_EQ(MP_MT_BlurRGB16KernelSizeWithBuffer(2, 1, 4, 4, img.data(), img.data(), 6, 6, nullptr),
              MP_OUTOFMEMORY);
    // The missing scratch is reported even when no pass would run.
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeWithBuffer(0, 1, 4, 4, plane.data(), plane.data(), 2, 2, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurRGB16KernelSize(2, 1, 4, 4, nullptr, img.data(), 6, 6), MP_ZEROPOINTER);
    EXPECT_EQ(MP_BlurBox(4, 4, plane.data(), plane.data(), 2, 2, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(img, before);
    EXPECT_EQ(plane, std::vector<std::int16_t>(16, 5));
}

TEST_F(BoxBlurTest, RadiusBeyondTheHeightReadsTheEdgeRowsAgain)
{
    // 40 x 3 with radius 30: the column window holds the top row 31 times, the bottom row 30.
    setWorkers(3);
    const int w = 40, h = 3;
    const auto src = randomSamples<std::uint16_t>(static_cast<std::size_t>(w) * h, 21);
    auto clamp = src, wrap = src;
    // Both references keep radius 30, because only the width, 40, limits it.
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(30, 1, w, h, clamp.data(), clamp.data(), 2, 2), MP_SUCCESS);
    ASSERT_EQ(MP_BlurUnsignedShortBuffer(w, h, wrap.data(), wrap.data(), 2, 2, recordFor(30, 1)), MP_SUCCESS);
    EXPECT_EQ(clamp, naiveBlur(src, w, h, 1, {0}, {30}, false));
    EXPECT_EQ(wrap, naiveBlur(src, w, h, 1, {0}, {30}, true));
}

TEST_F(BoxBlurTest, WindowsBeyond32767SamplesDoNotOverflow)
{
    // Radius 16399 on a white row: the sum of 32,799 samples passes 2^31.
    setWorkers(2);
    const int w = 16400;
    // Radius w - 1 gives a window of 32799, so d = 65536 / 32799 truncates to 1. A white row sums
    // to 2149482465, which norm takes to 32798 after the row pass and to 16414 after the column
    // pass.
    const std::int64_t window = 2 * (w - 1) + 1, d = 65536 / window;
    auto norm = [d](std::int64_t s) { return ((s >> 8) * d) >> 8; };
    const std::int64_t afterRows = norm(window * 65535);
    const std::int64_t afterColumns = norm(window * afterRows);
    ASSERT_GT(window * 65535, std::int64_t{2147483647});
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(w), 65535);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(w - 1, 1, w, 1, plane.data(), plane.data(), 2, 2), MP_SUCCESS);
    for (std::uint16_t v : plane)
        ASSERT_EQ(v, afterColumns);
}

} // namespace
