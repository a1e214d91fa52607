// Exposure matching by gamma and by gain: direction of the search, trial counts and what is
// applied to the two images.
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/hdr/MP_ExposureMatch.h"
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Pair {
    std::vector<std::uint16_t> full, preview;
    Pair(int fw, int fh, int pw, int ph, std::uint16_t value)
        : full(std::size_t(fw) * fh * 3, value), preview(std::size_t(pw) * ph * 3, value)
    {
        // A ramp, so the curves have something to bend.
        for (std::size_t i = 0; i < preview.size(); ++i)
            preview[i] = std::uint16_t(value / 2 + (i * 37) % value);
        for (std::size_t i = 0; i < full.size(); ++i)
            full[i] = std::uint16_t(value / 2 + (i * 37) % value);
    }
};

float Mean(const std::vector<std::uint16_t>& image, int w, int h)
{
    return MP_GetWeightedAverageLuminance(float(w), float(h), image.data());
}

} // namespace

TEST(ExposureMatch, GammaSearchesOnTheSideOfTheTarget)
{
    struct Case {
        float target;
        bool brighter;
    };
    for (const Case c : {Case{0.6f, true}, Case{0.2f, false}}) {
        SCOPED_TRACE(c.target);
        Pair p(40, 30, 20, 15, 24000);
        const float current = Mean(p.preview, 20, 15);
        MP_StandInReset();
        ASSERT_EQ(MP_MatchExposureByGamma(40, 30, 20, 15, current, c.target, p.full.data(), p.preview.data()), 0);
        // Up to seven trials on the copy, then the full image and the preview.
        const int applied = MP_StandInCallCount("MP_ApplyReExposeTable");
        EXPECT_GE(applied, 3);
        EXPECT_LE(applied, 7 + 2);
        const float after = Mean(p.preview, 20, 15);
        EXPECT_EQ(after > current, c.brighter);
        EXPECT_NEAR(after, c.target, 0.03f);
        EXPECT_EQ(Mean(p.full, 40, 30) > current, c.brighter);
    }
}

TEST(ExposureMatch, NothingChangesWithoutACloserTrialOrWithoutMemory)
{
    // The caller's current mean lies closer to the target than any darkening of the real picture.
    Pair p(16, 12, 7, 5, 16000);
    const auto full = p.full, preview = p.preview;
    EXPECT_EQ(MP_MatchExposureByGamma(16, 12, 7, 5, 0.5f, 0.49f, p.full.data(), p.preview.data()), 0);
    EXPECT_EQ(p.full, full);
    EXPECT_EQ(p.preview, preview);
    // Within 0.001: nothing searched.
    MP_StandInReset();
    EXPECT_EQ(MP_MatchExposureByGain(16, 12, 7, 5, 0.3f, 0.3005f, p.full.data(), p.preview.data()), 0);
    EXPECT_EQ(MP_StandInCallCount("MP_GetAverageLuminanceWithGain"), 0);
    for (const int failing : {1, 2}) {
        MP_FailAllocationAt(failing);
        EXPECT_EQ(MP_MatchExposureByGamma(16, 12, 7, 5, 0.2f, 0.8f, p.full.data(), p.preview.data()),
                  MP_OUTOFMEMORY);
        MP_FailAllocationAt(0);
    }
    MP_FailAllocationAt(1);
    EXPECT_EQ(MP_MatchExposureByGain(16, 12, 7, 5, 0.2f, 0.8f, p.full.data(), p.preview.data()), MP_OUTOFMEMORY);
    MP_FailAllocationAt(0);
    EXPECT_EQ(p.full, full);
    EXPECT_EQ(p.preview, preview);
}

TEST(ExposureMatch, GainSearchEnds)
{
    // A dark picture that needs more than gain 11: index 10000, gain 11, values cut at 65535.
    {
        std::vector<std::uint16_t> full(8 * 8 * 3, 1000), preview(7 * 5 * 3, 1000);
        full[0] = 30000;
        MP_StandInReset();
        ASSERT_EQ(MP_MatchExposureByGain(8, 8, 7, 5, 0.02f, 0.9f, full.data(), preview.data()), 0);
        EXPECT_LE(MP_StandInCallCount("MP_GetAverageLuminanceWithGain"), 68);
        EXPECT_EQ(full[1], 11000);
        EXPECT_EQ(full[0], 65535);
        EXPECT_EQ(preview[0], 11000);
    }
    // A picture already at the target ends at index 5000 and stays; the search tries 68 gains.
    {
        std::vector<std::uint16_t> full(8 * 8 * 3, 20000), preview(12 * 8 * 3, 20000);
        MP_Params half{};
        half.p[1][0] = 0.5f;
        const float mean = MP_GetAverageLuminanceWithGain(12, 8, preview.data(), &half);
        MP_StandInReset();
        ASSERT_EQ(MP_MatchExposureByGain(8, 8, 12, 8, mean + 0.2f, mean, full.data(), preview.data()), 0);
        EXPECT_EQ(MP_StandInCallCount("MP_GetAverageLuminanceWithGain"), 11 + 19 + 19 + 19);
        EXPECT_EQ(full, std::vector<std::uint16_t>(8 * 8 * 3, 20000));
        EXPECT_EQ(preview, std::vector<std::uint16_t>(12 * 8 * 3, 20000));
    }
}

TEST(ExposureMatch, GainTableAndMean)
{
    const std::vector<std::uint16_t> image = {1000, 2000, 65535};
    std::vector<std::uint16_t> out(3);
    struct Case {
        float v;
        std::uint16_t first, last;
    };
    for (const Case c : {Case{1.0f, 11000, 65535}, Case{0.0f, 90, 5957}, Case{0.5f, 1000, 65535}}) {
        MP_Params p{};
        p.p[1][0] = c.v;
        ASSERT_EQ(MP_ApplyGainTable(1, 1, image.data(), out.data(), 6, 6, &p), 0);
        EXPECT_EQ(out[0], c.first) << c.v;
        EXPECT_EQ(out[2], c.last) << c.v;
    }
    MP_Params p{};
    p.p[1][0] = 0.5f;
    const std::vector<std::uint16_t> white(4 * 3, 65535);
    EXPECT_NEAR(MP_GetAverageLuminanceWithGain(2, 2, white.data(), &p), 1.0f, 0.001f);
}
