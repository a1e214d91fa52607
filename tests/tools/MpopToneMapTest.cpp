// The local tone-mapping operators through the mpop binary.

#include "tests/tools/MpopFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class MpopToneMapTest : public MpopFixture {};

// Rows and layer shared by every run in this file; row 5 is six x,y pairs whose second values are
// all 1.
const std::vector<std::string> kRows = {"--row", "0=0.03", "--row", "1=0.6", "--row", "2=0",
                                        "--row", "3=0",    "--row", "4=0",   "--row", "5=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1",
                                        "--layer", "0,100"};

TEST_F(MpopToneMapTest, SigmoidOnFlatGreyMatchesItsClosedForm)
{
    // The sigmoid reads the log2 table of engine start-up: mpop has to fill it as the program does.
    mpop({"gen", "flat", "32", "24", "30000", "@grey.ppm"});
    std::vector<std::string> args = {"run", "MP_calcPixelTMsigmoid"};
    args.insert(args.end(), kRows.begin(), kRows.end());
    args.insert(args.end(), {"@grey.ppm", "@out.ppm"});
    mpop(args);
    const std::string stat = mpop({"stat", "@out.ppm"});
    int mn = -1, mx = -1;
    // Reads the two numbers after "R min "; if parsing fails both stay -1, which passes the
    // equality check but fails EXPECT_NEAR.
    std::sscanf(stat.c_str() + stat.find("R min ") + 6, "%d max %d", &mn, &mx);

    // The closed form uses one grey value, c0 = 30000 / 65535, about 0.458, as both colour and
    // luminance.
    const float c0 = 30000.0f / 65535.0f, lum0 = c0, s = 0.601f;
    const float n = std::sqrt(3.0f * c0 * c0 + 0.001f);
    const float f = (1.0f - s) + 0.5f * s * (1.0f / n + 1.0f) * lum0 * (1.0f + std::exp(4.0f - 8.0f * std::log2(1.0f + lum0)));
    const float ce = c0 * f;
    // d is about 0.084, so pow(d, 6) is below 1e-6 and a is almost 1 - 0.7 * ce.
    const float d = (0.5f - lum0) * 2.0f;
    const float a = (1.0f - 0.7f * ce) * (1.0f - std::pow(d, 6.0f));
    const float out = (a * ce + (1.0f - a) * c0) * 65535.0f;
    EXPECT_EQ(mn, mx) << stat;
    // The expected sample is the blend scaled back to 0..65535, with 4 allowed for rounding.
    EXPECT_NEAR(mn, out, 4.0f) << stat;
}

TEST_F(MpopToneMapTest, WorkerCountDoesNotChangeTheResult)
{
    mpop({"gen", "noise", "40", "30", "3", "@noise.ppm"});
    // Each key runs with 1 and with 5 workers into out1.ppm and out5.ppm, which must match
    // exactly.
    for (const char* key : {"MP_calcPixelTMmeandiff", "MP_calcPixelTMfattal"}) {
        for (const char* threads : {"1", "5"}) {
            std::vector<std::string> args = {"run", key, "--threads", threads};
            args.insert(args.end(), kRows.begin(), kRows.end());
            args.insert(args.end(), {"@noise.ppm", std::string("@out") + threads + ".ppm"});
            mpop(args);
        }
        const std::string diff = mpop({"diff", "@out1.ppm", "@out5.ppm"});
        // The "differing 0 " count, with its trailing space, proves the two worker counts gave
        // identical samples.
        EXPECT_NE(diff.find("differing 0 "), std::string::npos) << key << ": " << diff;
        // And the operator changed the picture.
        mpop({"diff", "@noise.ppm", "@out1.ppm"}, 1);
    }
}

} // namespace
