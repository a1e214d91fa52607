/*
 * Checks the HDR weight members that work one pixel at a time, plus the average member and some
 * driver edge cases. The table workers are filled directly, and every output pixel is compared,
 * within one step, with a float formula recomputed from the record rows. Other tests cover what
 * zero weight writes, that the brightest-channel members ignore hue, that results are unchanged
 * for any worker count and band schedule, and that empty or negative sizes return without writing.
 * Images go through the fixture's run, which fills the destination with 0 so that any unwritten
 * pixel shows up.
 */
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/hdr/MP_HDRWeight.h"
#include "tests/engine/operators/hdr/HDRWeightTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace hdrtest;

namespace {

// This is the picture size used by most tests here.
constexpr int W = 64;
constexpr int H = 48;

class HDRWeightPixelTest : public HDRWeightTest {};

// Fills a table with a table worker directly, as its driver's table pass does.
std::vector<std::uint16_t> table(void (*worker)(TaskFuncParams), float W_, float daynight, float globalev,
                                 float bilateralpower)
{
    // The table has one entry per 16-bit input value. Setting y0 and y1 to 0 and 65536 makes a
    // single worker call fill every entry. The other job fields stay zero.
    std::vector<std::uint16_t> t(65536, 0);
    MP_HDR::MP_JobBlock job{};
    job.table = t.data();
    job.W = W_;
    job.daynight = daynight;
    job.globalev = globalev;
    job.bilateralpower = bilateralpower;
    TaskFuncParams tp{};
    tp.y0 = 0;
    tp.y1 = 65536;
    tp.job = &job;
    worker(tp);
    return t;
}

// Maps a 16-bit value onto 0..1, so 65535 becomes exactly 1.
float u(int i) { return static_cast<float>(i) / 65535.0f; }

// The weight of one pixel, written out from each member's definition.
int expectedPerPixel(const std::string& key, const std::uint16_t* s, const MP_Params& p)
{
    // The weight row enters as (2w)^3. So weight 0.5 gives 1, and weight 0 gives 0, which encodes
    // to 1 for every member.
    const float Wt = std::pow(2.0f * p.p[2][0], 3.0f);
    const float d = p.p[3][0], e = p.p[5][0];
    // The smoothing row becomes an exponent from 0.001 to 1.991. Smoothing 0.5 gives 0.996, the
    // value the distance table test passes in.
    const float b = (1.0f - p.p[1][0]) * 1.99f + 0.001f;
    const int wr = static_cast<int>(p.lumr * 16383.0f), wg = static_cast<int>(p.lumg * 16383.0f),
              wb = static_cast<int>(p.lumb * 16383.0f);
    // The luminance weights are scaled by 16383 and the sum is shifted right by 14, then clamped
    // at 65535.
    const int Y = std::min(65535, (wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
    const int M = std::max({s[0], s[1], s[2]});
    if (key == "MP_calcPixelFastHDRentropy") {
        const float c = std::pow(u(Y), e);
        return encode((1.0f - std::fabs(d - c)) * std::fabs(1.0f - c) * e * Wt);
    }
    if (key == "MP_calcPixelFastHDRmaxentropy") {
        // The 0.001 offset keeps c above zero when all channels are black, so c x log2 c stays
        // finite.
        const float c = std::pow((0.999f * M + 0.001f) / 65535.0f, e);
        const float h = -(c * std::log2(c));
        return encode((1.0f - std::fabs(d - h)) * h * Wt);
    }
    if (key == "MP_calcPixelFastHDRabsdist" || key == "MP_calcPixelFastHDRrgbabsdist") {
        // The two absdist members differ only in their input: luminance for one, brightest channel
        // for the other.
        const float c = u(key == "MP_calcPixelFastHDRabsdist" ? Y : M);
        const float k = 1.0f + 0.5f * d;
        return encode((1.0f - std::fabs(d - c)) * Wt * std::fabs(k - c) * e / k);
    }
    if (key == "MP_calcPixelFastHDRdistance") {
        const float x = std::pow(u(Y), e);
        const float c = std::pow(std::log2(2.0f - 2.0f * std::fabs(0.5f - x)), b);
        return encode((1.0f - std::fabs(d - c)) * c * Wt);
    }
    // rgrbgb: weights x 16384, the channel differences with the crossed weights
    const int r = static_cast<int>(p.lumr * 16384.0f), g = static_cast<int>(p.lumg * 16384.0f),
              bl = static_cast<int>(p.lumb * 16384.0f);
    const int i1 = std::min(65535, (std::abs(s[0] - s[1]) * bl + std::abs(s[0] - s[2]) * g + std::abs(s[1] - s[2]) * r) >> 14);
    const int i2 = std::min(65535, (r * s[0] + g * s[1] + bl * s[2]) >> 14);
    const float A = std::pow(u(i1), b);
    const float D = (1.0f - std::fabs(d - std::pow(u(i2), e))) * Wt;
    return encode(std::min(1.0f, A * D));
}

// The average member writes the encoded weight row itself, with no cube. For example, 0.5 x 65534
// + 1 = 32768. Out-of-range values and NaN clamp to 1 or 65535.
TEST_F(HDRWeightPixelTest, AverageWritesTheWeightRowEverywhere)
{
    const Image src = noiseImage(W, H, 1);
    struct Case {
        float weight;
        int value;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{0.5f, 32768}, Case{1.0f, 65535}, Case{-1.0f, 1}, Case{3.0f, 65535},
                          Case{NAN, 1}}) {
        MP_Params p = record(0.0f, 0.5f, c.weight, 0.5f, 1.0f);
        const Image out = run("MP_calcPixelHDRaverage", src, W, H, p);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], c.value) << "weight " << c.weight << " pixel " << i;
    }
}

// With weight 0, every per-pixel and windowed member must write 1 at both radii.
TEST_F(HDRWeightPixelTest, ZeroWeightGivesValueOneInEveryMember)
{
    const Image src = noiseImage(W, H, 2);
    std::vector<const char*> keys(std::begin(kPerPixelKeys), std::end(kPerPixelKeys));
    keys.insert(keys.end(), std::begin(kWindowedKeys), std::end(kWindowedKeys));
    for (const char* key : keys)
        for (float kernel : {0.01f, 0.2f}) {
            MP_Params p = record(kernel, 0.3f, 0.0f, 0.4f, 0.8f);
            const Image out = run(key, src, W, H, p);
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint16_t v) { return v == 1; }))
                << key << " kernel " << kernel;
        }
}

TEST_F(HDRWeightPixelTest, TableEntriesAtTheirEdges)
{
    // entropy, exponent 1, night-day 0.5, W 1: 0.5 weighs about 1/2, white nothing
    const std::vector<std::uint16_t> ent = table(MP_HDR::MP_TaskHDREntropyTable, 1.0f, 0.5f, 1.0f, 1.0f);
    // At entry 32768, c is just over 0.5, so (1 - |0.5 - c|) x (1 - c) comes out slightly under
    // 1/2 and encodes to 32767. At entry 65535, c = 1 and the (1 - c) factor makes the weight 0,
    // which encodes to 1.
    EXPECT_EQ(ent[32768], 32767);
    EXPECT_EQ(ent[65535], 1);
    // distance: log2 of 1 at both ends
    for (float e : {1.0f, 0.5f, 2.0f}) {
        // At both ends x is 0 or 1, so log2(2 - 2 x 1/2) = 0 and the weight is 0. At the middle
        // with exponent 1, log2 2 = 1 and (1 - 0.5) x 1 gives about 32768.
        const std::vector<std::uint16_t> dist = table(MP_HDR::MP_TaskHDRDistanceTable, 1.0f, 0.5f, e, 0.996f);
        EXPECT_EQ(dist[0], 1) << e;
        EXPECT_EQ(dist[65535], 1) << e;
        EXPECT_GT(dist[32768], 30000) << e;
    }
    // maxentropy: entry 0 is a finite positive measure, not NaN from 0 x log 0
    const std::vector<std::uint16_t> me = table(MP_HDR::MP_TaskHDRMaxEntropyTable, 1.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(me[0], 1);  // -c log2 c of c = 1.5e-8 is about 4e-7: below one step
    EXPECT_NEAR(me[16383], 16384, 8);  // c = 1/4: h = 1/2, (1 - 1/2) x 1/2
    // absdist: W x |k - c| x globalev / k with k = 1 + d/2
    const std::vector<std::uint16_t> ad = table(MP_HDR::MP_TaskHDRAbsDistTable, 1.0f, 0.0f, 1.0f, 1.0f);
    // With d = 0 the divisor k is 1. Black gives 1 x |1 - 0| = 1, which encodes to 65535; white
    // gives |1 - 1| = 0, which encodes to 1.
    EXPECT_EQ(ad[0], 65535);
    EXPECT_EQ(ad[65535], 1);
}

TEST_F(HDRWeightPixelTest, EveryMemberMatchesItsDefinitionPixelByPixel)
{
    Image src = noiseImage(W, H, 3);
    // Black, white and one-channel pixels reach the table ends.
    const std::uint16_t corners[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {65535, 0, 0}, {0, 0, 65535}};
    // The first four pixels are overwritten with black, white, pure red and pure blue.
    for (int k = 0; k < 4; ++k)
        std::copy(corners[k], corners[k] + 3, &src[3 * k]);
    struct Rows {
        float smoothing, weight, daynight, globalev;
    };
    for (const Rows& r : {Rows{0.5f, 0.5f, 0.5f, 1.0f}, Rows{0.2f, 0.6f, 0.3f, 0.7f}, Rows{0.9f, 0.45f, 0.8f, 1.6f}})
        for (const char* key : kPerPixelKeys) {
            MP_Params p = record(0.0f, r.smoothing, r.weight, r.daynight, r.globalev);
            const Image out = run(key, src, W, H, p);
            int spread = 0;
            for (std::size_t i = 0; i < out.size(); ++i) {
                const int want = expectedPerPixel(key, &src[3 * i], p);
                ASSERT_NEAR(out[i], want, 1) << key << " pixel " << i << " exponent " << r.globalev;
                spread += out[i] > 1 && out[i] < 65535;
            }
            // Requiring more than a quarter of the pixels to fall strictly between 1 and 65535
            // keeps the comparison from passing only on clamped values.
            EXPECT_GT(spread, static_cast<int>(out.size()) / 4) << key << ": the rows chosen should give weights between";
        }
}

TEST_F(HDRWeightPixelTest, BrightestChannelMembersIgnoreTheHue)
{
    const int v = 40000;
    // Pure red, green and blue of the same value: their brightest channel is equal, while their
    // luminance differs through the three unequal weights.
    const Image src = {static_cast<std::uint16_t>(v), 0, 0, 0, static_cast<std::uint16_t>(v), 0,
                       0, 0, static_cast<std::uint16_t>(v)};
    for (const char* key : kPerPixelKeys) {
        MP_Params p = record(0.0f, 0.5f, 0.5f, 0.3f, 1.0f);
        p.lumr = 0.299f;
        p.lumg = 0.587f;
        p.lumb = 0.114f;
        const Image out = run(key, src, 3, 1, p);
        const std::string k = key;
        if (k == "MP_calcPixelFastHDRmaxentropy" || k == "MP_calcPixelFastHDRrgbabsdist") {
            EXPECT_EQ(out[0], out[1]) << key;
            EXPECT_EQ(out[1], out[2]) << key;
        } else {
            EXPECT_TRUE(out[0] != out[1] && out[1] != out[2] && out[0] != out[2])
                << key << ": " << out[0] << " " << out[1] << " " << out[2];
        }
    }
}

// Each height is checked pixel by pixel against the formula for each worker count. A row that was
// skipped, or written by the wrong band, would fail. Heights below 64 per worker must be scheduled
// in one pass.
TEST_F(HDRWeightPixelTest, BandsCoverEveryRowWithAnyWorkerCount)
{
    constexpr int w = 5;
    for (int workers : {1, 2, 8})
        for (int h : {1, 7, 1282, 3074}) {
            MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
            if (h < 64 * workers) {
                EXPECT_EQ(MP_MakeBandSchedule(h, workers).passes, 1) << h;
            }
            const Image src = noiseImage(w, h, static_cast<unsigned>(h));
            for (const char* key : {"MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRrgrbgb"}) {
                MP_Params p = record(0.0f, 0.4f, 0.5f, 0.5f, 1.0f);
                const Image out = run(key, src, w, h, p);
                for (std::size_t i = 0; i < out.size(); ++i)
                    ASSERT_NEAR(out[i], expectedPerPixel(key, &src[3 * i], p), 1)
                        << key << " workers " << workers << " height " << h << " pixel " << i;
            }
        }
}

TEST_F(HDRWeightPixelTest, EmptyImagesReturnAtOnce)
{
    // A height of 0 still builds the table; nothing is written.
    std::uint16_t src[3] = {1, 2, 3};
    std::uint16_t dst[1] = {7};
    MP_Params p = record(0.1f, 0.5f, 0.5f, 0.5f, 1.0f);
    // All fifteen drivers share this signature, so a single loop can feed each of them the same
    // sizes.
    const std::vector<int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)> drivers = {
        MP_calcPixelHDRaverage,    MP_calcPixelFastHDRentropy,   MP_calcPixelFastHDRmaxentropy,
        MP_calcPixelFastHDRabsdist, MP_calcPixelFastHDRrgbabsdist, MP_calcPixelFastHDRdistance,
        MP_calcPixelFastHDRrgrbgb, MP_calcPixelHDRlinear,         MP_calcPixelHDRlumrgb,
        MP_calcPixelHDRloglinear,  MP_calcPixelHDRquadriclinear,  MP_calcPixelHDRsatlig,
        MP_calcPixelHDRlumentropy, MP_calcPixelHDRdetail,         MP_calcPixelHDRrgbdetail};
    for (std::size_t k = 0; k < drivers.size(); ++k)
        for (auto size : {std::pair<int, int>{1, 0}, {0, 1}, {-3, 2}, {2, -3}}) {
            // A zero or negative width or height must return 0 and leave the destination's 7
            // untouched.
            EXPECT_EQ(drivers[k](size.first, size.second, src, dst, 6, 2, &p), 0) << k;
            EXPECT_EQ(dst[0], 7) << k;
        }
}

} // namespace
