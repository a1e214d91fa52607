// Lens operators through mpop: every key on a generated picture, changed or unchanged as its
// settings say, and the same in place.

#include "tests/tools/MpopFixture.h"

namespace {

class MpopLensTest : public MpopFixture {};

TEST_F(MpopLensTest, EveryKeyThroughTheExecutor)
{
    mpop({"gen", "noise", "40", "70", "3", "@in.ppm"});
    const std::string curve = "0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1";
    struct Case {
        std::vector<std::string> args;
        int changed;  // exit of "diff in out": 0 unchanged, 1 changed
    };
    // Some keys appear twice with one row changed, so that one setting decides between a changed
    // and an unchanged picture.
    const std::vector<Case> cases = {
        {{"MP_calcPixelVignette", "--row", "0=0.45", "--row", "1=0.1", "--row", "2=0.5", "--row", "3=0.5,0.5",
          "--row", "4=0,0,0.9,0.8,0.45"}, 1},
        {{"MP_calcPixelVignette", "--row", "0=0.5", "--row", "1=0.1", "--row", "2=0.5", "--row", "3=0.5,0.5",
          "--row", "4=0,0,0.9,0.8,0.45"}, 0},
        {{"MP_calcPixelCenterLight", "--row", "0=0.6", "--row", "1=0.4", "--row", "2=0.5", "--row", "3=0.5,0.5"}, 1},
        {{"MP_calcPixelTiltShift", "--row", "0=0.35", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.1,0.4,0.9,0.6"},
         1},
        {{"MP_calcPixelTiltColor", "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.1,0.4,0.9,0.6",
          "--row", "3=0,0,0.9,0.8,0.45"}, 1},
        {{"MP_calcPixelTiltGamma", "--row", "0=0.25", "--row", "1=0.5", "--row", "2=0.1,1,0.9,1"}, 1},
        {{"MP_calcPixelChromaticZoom", "--row", "0=0.7", "--row", "1=0.4", "--row", "2=0.6", "--row", "3=0",
          "--row", "4=0.5,0.5"}, 1},
        {{"MP_calcPixelDirBlur", "--row", "0=0.8", "--row", "1=0.4,0.55,0.6,0.45", "--row", "2=" + curve}, 1},
        {{"MP_calcPixelDirBlur", "--panorama", "--row", "0=0.8", "--row", "1=0.4,0.55,0.6,0.45", "--row", "2=" + curve},
         1},
        {{"MP_calcPixelHorBlur", "--row", "0=0", "--row", "1=0.1,0.5,0.9,0.5", "--row", "2=" + curve}, 1},
        {{"MP_calcPixelHorBlur", "--row", "0=0", "--row", "1=0.45,0.5,0.55,0.5", "--row", "2=" + curve}, 0},
        {{"MP_calcPixelVerBlur", "--row", "0=0", "--row", "1=0.5,0.4,0.5,0.6", "--row", "2=" + curve}, 1},
        {{"MP_calcPixelDirSharpen", "--row", "0=0.5", "--row", "1=0.4,0.55,0.6,0.45", "--row", "2=" + curve}, 1},
        {{"MP_calcPixelRadialBlur", "--row", "0=0.3", "--row", "1=0.55"}, 1},
        {{"MP_calcPixelRadialBlur", "--row", "0=0", "--row", "1=0.55"}, 0},
    };
    for (const Case& c : cases) {
        // The index comes from the element's position; the second vignette case, for example, is
        // traced as "case 1".
        SCOPED_TRACE(c.args[0] + ", case " + std::to_string(&c - cases.data()));
        std::vector<std::string> run = {"run", c.args[0]};
        // The key comes right after "run", and the rest of the case's arguments follow it.
        run.insert(run.end(), c.args.begin() + 1, c.args.end());
        // Copied before the paths are added, so the in-place list gets its own paths.
        std::vector<std::string> inPlace = run;
        run.insert(run.end(), {"@in.ppm", "@out.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        EXPECT_NE(mpop(run).find("result 0"), std::string::npos);
        mpop(inPlace);
        // Unchanged pictures may differ by the last bit of the float round trip.
        if (c.changed)
            mpop({"diff", "@in.ppm", "@out.ppm"}, 1);
        else {
            // Bypasses the fixture, whose exit check would reject the 1 that diff may return for
            // such a small difference.
            const MpopRun d = runMpop(dir, {"diff", "@in.ppm", "@out.ppm"});
            // The newline after "largest 1" keeps values such as 10 or 12 from matching.
            EXPECT_TRUE(d.out.find("largest 0") != std::string::npos || d.out.find("largest 1\n") != std::string::npos)
                << d.out;
        }
        // Each case, changed or not, must give the same picture in place as into a new file.
        mpop({"diff", "@out.ppm", "@inplace.ppm"});
    }
}

} // namespace
