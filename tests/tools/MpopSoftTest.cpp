// The soft operators through the mpop binary and the executor: neutral settings leave the
// picture, the defaults change it, and panorama mode changes what the wrapping blur sees.

#include "tests/tools/MpopFixture.h"

#include <string>
#include <vector>

namespace {

class MpopSoftTest : public MpopFixture {};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(MpopSoftTest, NeutralRowsKeepThePictureAndDefaultsChangeIt)
{
    mpop({"gen", "noise", "48", "32", "5", "@noise.ppm"});
    struct Case {
        std::vector<std::string> args;
        bool changes;
    };
    // The first three cases keep the picture and the rest change it, and the same key can fall
    // either way: SoftContrast is neutral with row 1 at 0.5 and changes the picture at 0.375,
    // SoftDetail is neutral at 0.5 and changes it at 0.75, and SoftRGBContrast is neutral at 0 and
    // changes it at 0.5.
    const std::vector<Case> cases = {
        {{"MP_calcPixelSoftContrast", "--row", "0=0.75", "--row", "1=0.5", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, false},
        {{"MP_calcPixelSoftDetail", "--row", "0=0.4", "--row", "1=0.5", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, false},
        {{"MP_calcPixelSoftRGBContrast", "--row", "0=0.5", "--row", "1=0", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, false},
        {{"MP_calcPixelSoftContrast", "--row", "0=0.75", "--row", "1=0.375", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, true},
        {{"MP_calcPixelSoftDetail", "--row", "0=0.4", "--row", "1=0.75", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, true},
        {{"MP_calcPixelSoftContour", "--row", "0=0.498", "--row", "1=0.25", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, true},
        {{"MP_calcPixelSoftRGBContrast", "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"}, true},
        {{"MP_calcPixelLuminanceContrast", "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.5", "--row",
          "3=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"},
         true},
        {{"MP_calcPixelSoftBorderlight", "--row", "0=0.75", "--row", "1=0.05", "--row", "2=0.25", "--row", "3=0.25",
          "--row", "4=0.25", "--row", "5=0.25", "--row", "6=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"},
         true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"@noise.ppm", "@out.ppm"});
        // A finished run prints "result 0"; the key is streamed with any failure so the failing
        // case can be told apart inside the loop.
        EXPECT_TRUE(contains(mpop(args), "result 0")) << c.args[0];
        // Expected diff status: 1 for a case that must change the picture, 0 for one that must
        // keep it.
        const std::string diff = mpop({"diff", "@noise.ppm", "@out.ppm"}, c.changes ? 1 : 0);
        EXPECT_EQ(contains(diff, "differing 0 "), !c.changes) << c.args[0] << ": " << diff;
    }
}

// The same operator and rows run twice on one noise picture, once plain and once with --panorama;
// if the option did not reach the wrapping blur, the two outputs would be identical.
TEST_F(MpopSoftTest, PanoramaModeWrapsThePlaneBlur)
{
    mpop({"gen", "noise", "48", "32", "6", "@noise.ppm"});
    // Both runs share these rows and layer, so --panorama is the only difference between them.
    const std::vector<std::string> base = {"run",   "MP_calcPixelSoftDetail", "--row", "0=1", "--row", "1=1", "--row",
                                           "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"};
    std::vector<std::string> plain = base, pano = base;
    plain.insert(plain.end(), {"@noise.ppm", "@plain.ppm"});
    // --panorama goes among the options, before the input and output names.
    pano.insert(pano.end(), {"--panorama", "@noise.ppm", "@pano.ppm"});
    mpop(plain);
    mpop(pano);
    // diff must exit 1 and report a nonzero count of differing samples between the plain and
    // panorama outputs.
    EXPECT_FALSE(contains(mpop({"diff", "@plain.ppm", "@pano.ppm"}, 1), "differing 0 "));
}

} // namespace
