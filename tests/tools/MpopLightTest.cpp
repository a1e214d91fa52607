// The light effects through mpop: textures, video time and preview scale from the command line.

#include "tests/tools/MpopFixture.h"

namespace {

// Adds nothing to MpopFixture; the test uses the fixture's mpop helper and dir. Where a call
// passes a second argument, that argument is the exit code expected from that run.
class MpopLightTest : public MpopFixture {};

TEST_F(MpopLightTest, CasesThroughTheExecutor)
{
    // Three generated noise pictures: the 40 x 30 input, a 576 x 640 atlas and a 32 x 32 moon
    // texture. The texture options below refer to the atlas and the moon by their full paths.
    mpop({"gen", "noise", "40", "30", "5", "@in.ppm"});
    mpop({"gen", "noise", "576", "640", "9", "@atlas.ppm"});
    mpop({"gen", "noise", "32", "32", "3", "@moon.ppm"});
    // Each texture option takes slot=path. The atlas goes into slot 32 and the moon into slot 1,
    // loaded as 16-bit with --texture or as 8-bit with --texture8 depending on the case.
    const std::string atlas = "32=" + dir.filePath("atlas.ppm").toStdString();
    const std::string moon = "1=" + dir.filePath("moon.ppm").toStdString();
    // A changed value of -1 marks a case whose run is expected to fail, so the in-place run and
    // both diffs are skipped.
    struct Case {
        std::vector<std::string> args;
        int exit;     // expected exit code of the run
        int changed;  // expected exit of "diff in out": 0 unchanged, 1 changed
    };
    // The cases come in contrasting pairs. Rain changes the picture with row 3 at 0.5 but not at
    // 1. Snow changes it only with the atlas given as 16-bit; the same atlas as 8-bit, or no
    // atlas, leaves it unchanged. Stars change it only when given --video. The moon accepts its
    // texture as 8-bit and exits 1 when given it as 16-bit.
    const std::vector<Case> cases = {
        {{"MP_calcPixelRain", "--row", "0=0.5", "--row", "1=0.4", "--row", "2=0.39", "--row", "3=0.5", "--row", "4=0,100"}, 0, 1},
        {{"MP_calcPixelRain", "--row", "0=0.5", "--row", "1=0.4", "--row", "2=0.39", "--row", "3=1", "--row", "4=0,100"}, 0, 0},
        {{"MP_calcPixelSnow", "--texture", atlas, "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.75", "--row", "3=0,100"}, 0, 1},
        {{"MP_calcPixelSnow", "--texture8", atlas, "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.75", "--row", "3=0,100"}, 0, 0},
        {{"MP_calcPixelSnow", "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.75", "--row", "3=0,100"}, 0, 0},
        {{"MP_calcPixelDaytime", "--row", "0=0.65", "--row", "1=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--row", "2=0,100"}, 0, 1},
        {{"MP_calcPixelYeartime", "--row", "0=0.5", "--row", "1=0,100"}, 0, 1},
        {{"MP_calcPixelFlash", "--row", "0=0.25", "--row", "1=0.75", "--row", "2=0.2", "--row", "3=0.5", "--row", "4=0.5",
          "--row", "5=0", "--row", "6=0.5,0.1,0.5,0.8", "--row", "7=0,0,0.31,0.31,0.35", "--row", "8=0,100"}, 0, 1},
        {{"MP_calcPixelStars", "--video", "40,25", "--row", "0=0.15", "--row", "1=0.35", "--row", "2=0.5", "--row", "3=0.5,0.5",
          "--row", "4=0,0,0.2,0.3,0.5", "--row", "5=0,100"}, 0, 1},
        {{"MP_calcPixelStars", "--row", "0=0.15", "--row", "1=0.35", "--row", "2=0.5", "--row", "3=0.5,0",
          "--row", "4=0,0,0.2,0.3,0.5", "--row", "5=0,100"}, 0, 0},
        {{"MP_calcPixelMoon", "--texture8", moon, "--scale", "0.5", "--row", "0=0.2", "--row", "1=0.5", "--row", "2=0.8",
          "--row", "3=0.25", "--row", "4=0.2", "--row", "5=0.5,0.2", "--row", "6=0,100"}, 0, 1},
        {{"MP_calcPixelMoon", "--texture", moon, "--row", "0=0.2", "--row", "1=0.5", "--row", "2=0.8", "--row", "3=0.25",
          "--row", "4=0.2", "--row", "5=0.5,0.2", "--row", "6=0,100"}, 1, -1},
    };
    for (const Case& c : cases) {
        // run and inPlace start from the same prefix, so the two runs differ only in --in-place
        // and the output name.
        std::vector<std::string> run = {"run"};
        run.insert(run.end(), c.args.begin(), c.args.end());
        std::vector<std::string> inPlace = run;
        run.insert(run.end(), {"@in.ppm", "@out.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        // This run comes first, so a case expected to fail is checked before anything else is
        // compared.
        mpop(run, c.exit);
        if (c.changed < 0)
            continue;
        mpop(inPlace);
        // diff exits 0 when the two pictures match and 1 when they differ, which is what the
        // changed field encodes.
        mpop({"diff", "@in.ppm", "@out.ppm"}, c.changed);
        // The in-place output must agree with the out-of-place output.
        mpop({"diff", "@out.ppm", "@inplace.ppm"});
    }
}

} // namespace
