// The circular-kernel smoothing, glare and local-contrast keys through the mpop binary and the
// executor: neutral settings leave the picture, the defaults change it.

#include "tests/tools/MpopFixture.h"

#include <string>
#include <vector>

namespace {

// Each test runs mpop through the fixture, whose helper checks the exit status given as its second
// argument and returns what mpop wrote to standard output.
class MpopSmoothTest : public MpopFixture {};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(MpopSmoothTest, NeutralRowsKeepThePictureAndDefaultsChangeIt)
{
    mpop({"gen", "noise", "48", "32", "5", "@noise.ppm"});
    // Each string is six x,y pairs: in one every second value is 1, in zero every second value is
    // 0, and the curve is the only difference between the two image-smooth cases.
    const std::string one = "0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", zero = "0,0,0.2,0,0.4,0,0.6,0,0.8,0,1,0";
    struct Case {
        std::vector<std::string> args;
        bool changes;
    };
    // Each case pairs a key and its rows with whether the output must differ from the input:
    // channel smooth with rows 1 to 3 at 0, image smooth with the zero curve, glare with row 1 at
    // 0 and local contrast with row 1 at 0.25 keep it, while the raised values change it; the mask
    // case is checked only for a change.
    const std::vector<Case> cases = {
        {{"MP_calcPixelChannelSmooth", "--row", "0=0.02", "--row", "1=0", "--row", "2=0", "--row", "3=0", "--layer", "0,100"}, false},
        {{"MP_calcPixelChannelSmooth", "--row", "0=0.02", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.5", "--layer", "0,100"}, true},
        {{"MP_calcPixelImageSmooth", "--row", "0=0.02", "--row", "1=0.25", "--row", "2=" + zero, "--layer", "0,100"}, false},
        {{"MP_calcPixelImageSmooth", "--row", "0=0.02", "--row", "1=0.25", "--row", "2=" + one, "--layer", "0,100"}, true},
        {{"MP_calcPixelVeilingGlare", "--row", "0=0.02", "--row", "1=0", "--row", "2=" + one, "--layer", "0,100"}, false},
        {{"MP_calcPixelVeilingGlare", "--row", "0=0.02", "--row", "1=0.5", "--row", "2=" + one, "--layer", "0,100"}, true},
        {{"MP_calcPixelLocalContrast", "--row", "0=0.02", "--row", "1=0.25", "--row", "2=" + one, "--layer", "0,100"}, false},
        {{"MP_calcPixelLocalContrast", "--row", "0=0.02", "--row", "1=0.5", "--row", "2=" + one, "--layer", "0,100"}, true},
        {{"MP_calcPixelMaskLocalContrast", "--row", "0=0.02", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.2",
          "--row", "4=0.5", "--row", "5=0", "--row", "6=0", "--row", "7=" + one, "--layer", "0,100"},
         true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Input and output names go last, after all options, so the same tail fits every case.
        args.insert(args.end(), {"@noise.ppm", "@out.ppm"});
        EXPECT_TRUE(contains(mpop(args), "result 0")) << c.args[0];
        // diff exits 1 when the pictures differ and 0 when they match, so the expected status
        // follows changes before the returned text is checked too.
        const std::string diff = mpop({"diff", "@noise.ppm", "@out.ppm"}, c.changes ? 1 : 0);
        // The diff line reads "samples N differing D largest L", and "differing 0 " with its
        // trailing space matches only a count of exactly zero.
        EXPECT_EQ(contains(diff, "differing 0 "), !c.changes) << c.args[0] << ": " << diff;
    }
}

} // namespace
