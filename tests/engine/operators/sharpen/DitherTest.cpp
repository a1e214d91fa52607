/*
 * Tests the sharpen family's level counts, its artefact reduction and its Floyd–Steinberg
 * dithering by running the kernels through the CPU executor on small 16-bit RGB pictures. Each
 * test compares the result with a reference written here. gradientNoise builds the inputs. record
 * fills slider rows plus one layer row. run executes a key into a marked destination. smoothed and
 * ditherFS recompute the expected pixels the same way the operator does.
 */
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/sharpen/MP_Sharpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Image = std::vector<std::uint16_t>;

// Offset of channel c of pixel (x, y) in interleaved RGB; e.g. w = 40, x = 2, y = 1, c = 1 gives 3
// * 42 + 1 = 127.
std::size_t at(int w, int x, int y, int c = 0) { return 3 * (static_cast<std::size_t>(y) * w + x) + c; }

// A gentle gradient with noise of the given amplitude: flat enough in places to be averaged.
Image gradientNoise(int w, int h, int amplitude, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(-amplitude, amplitude);
    // Each channel is 8000 + 900x + 300y + 5000c plus noise in [-amplitude, amplitude], clamped to
    // 0..65535, so the same seed always yields the same picture.
    Image v(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                v[at(w, x, y, c)] = static_cast<std::uint16_t>(std::clamp(8000 + 900 * x + 300 * y + 5000 * c + d(rng), 0, 65535));
    return v;
}

// Slider values fill column 0 of rows 0, 1, 2… in order, and column 1 of layerRow is set to 100.
MP_Params record(std::initializer_list<float> sliders, int layerRow)
{
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    int r = 0;
    for (float s : sliders)
        p.p[r++][0] = s;
    p.p[layerRow][1] = 100.0f;
    return p;
}

Image run(const char* key, const Image& src, int w, int h, MP_Params p)
{
    // The destination starts at 12345 so that unwritten pixels stand out, and the source is copied
    // so the caller's image is never passed in.
    Image in = src, out(src.size(), 12345);
    EXPECT_EQ(MP_ExecuteKernelOnCPU(key, w, h, in.data(), out.data(), 6, 6, &p, 0, 0.0f, 1.0f), 0);
    return out;
}

// The smoothed image of the artefact reduction, as the operator defines it.
Image smoothed(const Image& im, int w, int h, float f, int n)
{
    const float k3 = 0.3333f / 65535.0f;
    Image Z(im.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float c3 = static_cast<float>(im[at(w, x, y)] + im[at(w, x, y, 1)] + im[at(w, x, y, 2)]) * k3;
            float D = 0, V = 0, A[3] = {0, 0, 0};
            int T = 0, B = 0, step = 0, level = 0;
            // Rings grow as B = 0, 1, 3, 7, 15…, and the loop stops once B exceeds 2^n or reaches
            // the width. For n = 1 only B = 0 and B = 1 run; a 3-wide picture also stops after
            // those two.
            while (B < w) {
                // 1 below 4, 2 for 4..7, 4 for 8..15 ...
                int hB = 1;
                // B = 7 gives hB = 2 and L = 8 samples per axis (-7, -5 … 7); B = 15 gives hB = 4
                // and again L = 8 (-15 … 13).
                for (int lim = 4; lim <= B; lim *= 2)
                    hB = lim / 2;
                const int L = 2 * B / hB + 1;
                long S[3] = {0, 0, 0};
                for (int dy = -B; dy <= B; dy += hB)
                    for (int dx = -B; dx <= B; dx += hB) {
                        // Samples outside the picture repeat the nearest border pixel.
                        const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                        float sum = 0;
                        for (int c = 0; c < 3; ++c) {
                            S[c] += im[at(w, xx, yy, c)];
                            sum += im[at(w, xx, yy, c)];
                        }
                        // D sums the squared deviation of each sample's grey (a third of the RGB
                        // sum, scaled to 0..1) from the centre's grey, over every level.
                        D += (sum * k3 - c3) * (sum * k3 - c3);
                    }
                // Level 0 always weighs 1; later levels fade as (1 - level / (2n + 1))^(8f + 1).
                // For n = 1 and f = 0.7, level 1 weighs (2/3)^6.6.
                const float wl = std::pow(1.0f - static_cast<float>(level) / static_cast<float>(2 * n + 1), 8.0f * f + 1.0f);
                for (int c = 0; c < 3; ++c)
                    A[c] += static_cast<float>(S[c]) * wl / static_cast<float>(L * L);
                V += wl;
                T += L * L;
                step = step == 0 ? 1 : 2 * step;
                B += step;
                ++level;
                if (B > (1 << n))
                    break;
            }
            const float m = D / static_cast<float>(T);
            // The spread a pulls textured pixels back toward the original; a = 1 once the RMS grey
            // deviation reaches 2/3.
            const float a = std::min(1.0f, std::sqrt(m) * 1.5f);
            for (int c = 0; c < 3; ++c)
                Z[at(w, x, y, c)] = MP_ClampU16(A[c] / V * (1.0f - a) + a * im[at(w, x, y, c)]);
        }
    return Z;
}

TEST(DitherTest, LevelCountsOfTheSliders)
{
    struct Row {
        float slider, E, u;
    } const rows[] = {{0.0f, 65535.0f, 65535.0f}, {0.01f, 315.04f, 332.96f}, {0.1f, 164.70f, 182.65f},
                      {0.3f, 92.84f, 110.82f},     {0.5f, 59.40f, 77.39f},     {1.0f, 14.0f, 32.0f}};
    for (const Row& r : rows) {
        EXPECT_NEAR(MP_SharpenOps::MP_RemoveArtifactsLevels(r.slider), r.E, 0.01f) << r.slider;
        EXPECT_NEAR(MP_SharpenOps::MP_DitherFSLevels(r.slider), r.u, 0.01f) << r.slider;
    }
    // Wild rows stay at the ends instead of reaching 0 levels.
    EXPECT_NEAR(MP_SharpenOps::MP_RemoveArtifactsLevels(1.24f), 14.0f, 0.01f);
    EXPECT_NEAR(MP_SharpenOps::MP_DitherFSLevels(std::nanf("")), 65535.0f, 0.01f);
}

TEST(DitherTest, RemoveArtifactsWithoutDitherGivesTheSmoothedImage)
{
    struct Case {
        int w, h, amplitude;
        float streuung;  // n = (int)(p x 8 + 1)
        int n;
    } const cases[] = {{40, 30, 400, 0.0f, 1}, {40, 30, 3000, 0.5f, 5}, {40, 30, 20000, 1.0f, 9}, {3, 20, 400, 1.0f, 9}};
    for (const Case& c : cases) {
        const Image src = gradientNoise(c.w, c.h, c.amplitude, 3);
        const Image out = run("MP_calcPixelRemoveArtifacts", src, c.w, c.h, record({0.3f, c.streuung, 0.0f}, 3));
        const Image Z = smoothed(src, c.w, c.h, 0.7f, c.n);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], Z[i], 2.0f) << c.w << "x" << c.h << " n " << c.n << " value " << i;
        // Guards against a case in which smoothing would do nothing and the comparison would pass
        // trivially.
        EXPECT_NE(Z, src);
    }
}

// DitherFS as the operator defines it, on one buffer, without layer or area.
Image ditherFS(Image im, int w, int h, float u)
{
    // work carries the diffused error, and im receives the quantised output in scan order.
    Image work = im;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float Q = work[at(w, x, y, c)] / 65535.0f;
                // q truncates down to a level; with u = 32, Q = 0.33 gives 10.56 → 10 → 0.3125.
                const float q = static_cast<float>(static_cast<int>(Q * u)) * (1.0f / u);
                const int e = std::max(0, static_cast<int>((Q - q) * 512.0f));
                auto add = [&](int xx, int yy, int k) {
                    if (xx < 0 || xx >= w || yy >= h)
                        return;
                    std::uint16_t& v = work[at(w, xx, yy, c)];
                    // The pushed amount scales with the neighbour's original value. For example, e
                    // = 5, an original of 30000 and k = 7 give 30000 * 35 >> 11 = 512. The weights
                    // 7, 3, 5 and 1 only reach pixels not yet visited.
                    v = static_cast<std::uint16_t>(std::min(65535, v + ((im[at(w, xx, yy, c)] * e * k) >> 11)));
                };
                add(x + 1, y, 7);
                add(x - 1, y + 1, 3);
                add(x, y + 1, 5);
                add(x + 1, y + 1, 1);
                im[at(w, x, y, c)] = MP_StoreU16(q);
            }
    return im;
}

TEST(DitherTest, DitherFSQuantisesAndDiffusesToFourNeighbours)
{
    const int w = 9, h = 6;
    const Image src = gradientNoise(w, h, 4000, 5);
    for (float intensity : {0.5f, 1.0f}) {
        const Image out = run("MP_calcPixelDitherFS", src, w, h, record({intensity}, 1));
        EXPECT_EQ(out, ditherFS(src, w, h, MP_SharpenOps::MP_DitherFSLevels(intensity))) << intensity;
    }
    // At 0 the picture comes back within one level.
    const Image same = run("MP_calcPixelDitherFS", src, w, h, record({0.0f}, 1));
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(same[i] - src[i]), 1) << i;
    // At 1 every channel is a multiple of 1 / 32, and a flat area between two levels mixes both.
    const Image flat(static_cast<std::size_t>(32) * 16 * 3, static_cast<std::uint16_t>(65535 * 10.5 / 32));
    const Image out = run("MP_calcPixelDitherFS", flat, 32, 16, record({1.0f}, 1));
    int low = 0, high = 0;
    for (std::uint16_t v : out) {
        const int k = static_cast<int>(std::lround(v * 32.0 / 65535.0));
        ASSERT_EQ(v, MP_StoreU16(static_cast<float>(k) * (1.0f / 32.0f))) << v;
        low += k == 10;
        high += k == 11;
    }
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
}

} // namespace
