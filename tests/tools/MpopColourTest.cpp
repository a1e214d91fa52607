// Round trips of the tonal and colour operators through the mpop binary.

#include "tests/tools/MpopFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class MpopColourTest : public MpopFixture {};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Minimum, maximum and mean of one channel line of "mpop stat" ("R min 9 max 65482 mean 24335.2").
struct ChannelStat {
    int min = -1, max = -1;
    double mean = -1.0;
};
ChannelStat channel(const std::string& stat, char name)
{
    ChannelStat c;
    const std::size_t at = stat.find(std::string(1, name) + " min ");
    if (at != std::string::npos)
        std::sscanf(stat.c_str() + at + 6, "%d max %d mean %lf", &c.min, &c.max, &c.mean);
    return c;
}

TEST_F(MpopColourTest, NeutralSettingsOnlyLoseTheFloatRoundTrip)
{
    // Every 16-bit value once in red and blue: 512 of them come out one lower in each channel.
    // The executor skips a black/white point at its defaults: the picture stays as it was.
    mpop({"gen", "ramp", "65536", "1", "@ramp.ppm"});
    struct Case {
        std::vector<std::string> rows;
        int diffExit;
        std::string diff;
    };
    const std::vector<Case> cases = {
        {{"MP_calcPixelExposureValue", "--row", "0=0.5", "--row", "1=0.5"}, 1, "samples 196608 differing 1024 largest 1"},
        {{"MP_calcPixelmanualbwpoint", "--row", "0=0", "--row", "1=1"}, 0, "samples 196608 differing 0 largest 0"}};
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), c.rows.begin(), c.rows.end());
        args.insert(args.end(), {"--layer", "0,100", "@ramp.ppm", "@out.ppm"});
        EXPECT_TRUE(contains(mpop(args), "result 0"));
        const std::string diff = mpop({"diff", "@ramp.ppm", "@out.ppm"}, c.diffExit);
        EXPECT_TRUE(contains(diff, c.diff)) << c.rows[0] << ": " << diff;
    }
}

TEST_F(MpopColourTest, FullExposureReachesTheLastRowWithTwoWorkers)
{
    mpop({"gen", "flat", "600", "1282", "30000", "@flat.ppm"});
    mpop({"run", "MP_calcPixelExposureValue", "--threads", "2", "--row", "0=1", "--row", "1=1", "--layer", "0,100",
          "@flat.ppm", "@out.ppm"});
    const std::string stat = mpop({"stat", "@out.ppm"});
    EXPECT_TRUE(contains(stat, "R min 65535 max 65535")) << stat;
    EXPECT_TRUE(contains(stat, "B min 65535 max 65535")) << stat;
}

TEST_F(MpopColourTest, GradationGainOnAFlatPicture)
{
    // The diagonal points lift index 1000 by about 1.55. On their own the executor takes them for
    // the identity and skips the run; through "lighten" the lifted colour is kept.
    mpop({"gen", "flat", "64", "48", "1000", "@flat.ppm"});
    mpop({"run", "MP_calcPixelGradationLagrange", "--row", "0=0,0,0.2,0.2,0.4,0.4,0.6,0.6,0.8,0.8,1,1", "--layer",
          "1,100", "@flat.ppm", "@out.ppm"});
    const std::string stat = mpop({"stat", "@out.ppm"});
    EXPECT_NEAR(channel(stat, 'R').min, 1550.0, 20.0) << stat;
    EXPECT_NEAR(channel(stat, 'G').max, 1550.0, 20.0) << stat;
}

TEST_F(MpopColourTest, SelectiveBlendChangesTheResult)
{
    // Opacity 50 % of a full stretch of black 0.499: dark values fall, and nothing goes up.
    mpop({"gen", "noise", "64", "48", "7", "@noise.ppm"});
    mpop({"run", "MP_calcPixelmanualbwpoint", "--row", "0=1", "--row", "1=1", "--layer", "0,50", "@noise.ppm",
          "@out.ppm"});
    const std::string stat = mpop({"stat", "@out.ppm"});
    EXPECT_LT(channel(stat, 'R').mean, 32768.0 * 0.8) << stat;
    EXPECT_GT(channel(stat, 'R').max, 60000) << stat;
}

TEST_F(MpopColourTest, GreyConversionsGiveEqualChannels)
{
    mpop({"gen", "noise", "64", "48", "5", "@noise.ppm"});
    const std::vector<std::vector<std::string>> runs = {
        {"MP_calcPixelGreyscale", "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.5", "--row",
         "4=0.5", "--row", "5=0.5", "--layer", "0,100"},
        {"MP_calcPixelColorFilter", "--row", "0=0.4", "--row", "1=0.3", "--row", "2=1", "--layer", "0,100"}};
    for (const std::vector<std::string>& run : runs) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), run.begin(), run.end());
        args.insert(args.end(), {"@noise.ppm", "@grey.ppm"});
        EXPECT_TRUE(contains(mpop(args), "result 0"));
        const std::string stat = mpop({"stat", "@grey.ppm"});
        EXPECT_EQ(channel(stat, 'R').mean, channel(stat, 'G').mean) << run[0] << ": " << stat;
        EXPECT_EQ(channel(stat, 'R').mean, channel(stat, 'B').mean) << run[0] << ": " << stat;
        EXPECT_GT(channel(stat, 'R').max, 20000) << run[0] << ": " << stat;
    }
}

TEST_F(MpopColourTest, HighlightRecoveryReadsTheStartUpTables)
{
    // The recovery weighs each pixel by the square-root table of the engine start: bright pixels
    // under a bright mask come down; with an empty table nothing would move.
    mpop({"gen", "flat", "64", "48", "62000,60000,58000", "@bright.ppm"});
    mpop({"run", "MP_calcPixelHighlightRecover", "--row", "0=1", "--row", "1=0.5", "--row", "2=1", "--layer", "0,100",
          "@bright.ppm", "@out.ppm"});
    const std::string stat = mpop({"stat", "@out.ppm"});
    EXPECT_LT(channel(stat, 'R').max, 50000) << stat;
    EXPECT_GT(channel(stat, 'R').min, channel(stat, 'G').max) << stat;
}

} // namespace

namespace {

TEST_F(MpopColourTest, NegativeTwiceAndChannelSwapsByKey)
{
    mpop({"gen", "noise", "64", "48", "9", "@noise.ppm"});
    mpop({"run", "MP_calcPixelNegative", "--layer", "0,100", "@noise.ppm", "@neg.ppm"});
    mpop({"run", "MP_calcPixelNegative", "--layer", "0,100", "@neg.ppm", "@back.ppm"});
    EXPECT_TRUE(contains(mpop({"diff", "@noise.ppm", "@back.ppm"}), "differing 0"));

    // Blue falls to the right in the ramp; after the three swaps red does.
    mpop({"gen", "ramp", "64", "48", "@ramp.ppm"});
    mpop({"run", "MP_calcPixelColorExchange", "--row", "0=1", "--row", "1=1", "--row", "2=1", "--layer", "0,100",
          "@ramp.ppm", "@swapped.ppm"});
    const std::string in = mpop({"stat", "@ramp.ppm"});
    const std::string out = mpop({"stat", "@swapped.ppm"});
    EXPECT_EQ(channel(out, 'R').mean, channel(in, 'B').mean) << out;
    EXPECT_EQ(channel(out, 'B').mean, channel(in, 'R').mean) << out;
    EXPECT_EQ(channel(out, 'G').mean, channel(in, 'G').mean) << out;

    // Full bleaching under a mask of 1 everywhere: white.
    mpop({"run", "MP_calcPixelColorTint", "--row", "0=1", "--row", "1=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer",
          "0,100", "@noise.ppm", "@white.ppm"});
    EXPECT_TRUE(contains(mpop({"stat", "@white.ppm"}), "R min 65535 max 65535")) << "tint";
}

TEST_F(MpopColourTest, WithoutLayerTheOperatorRunsAtFullOpacity)
{
    // The same result as "--layer 0,100"; an empty layer row would give back the input.
    mpop({"gen", "noise", "64", "48", "9", "@noise.ppm"});
    const std::vector<std::string> op = {"run", "MP_calcPixelExposureValue", "--row", "0=0.8", "--row", "1=0.5"};
    std::vector<std::string> bare = op, layered = op;
    bare.insert(bare.end(), {"@noise.ppm", "@bare.ppm"});
    layered.insert(layered.end(), {"--layer", "0,100", "@noise.ppm", "@layered.ppm"});
    EXPECT_TRUE(contains(mpop(bare), "result 0"));
    EXPECT_TRUE(contains(mpop(layered), "result 0"));
    EXPECT_TRUE(contains(mpop({"diff", "@bare.ppm", "@layered.ppm"}), "differing 0"));
    EXPECT_FALSE(contains(mpop({"diff", "@noise.ppm", "@bare.ppm"}, 1), "differing 0"));
    const std::string usage = mpop({"help"});
    EXPECT_TRUE(contains(usage, "defaults to 0,100")) << usage;
}

} // namespace
