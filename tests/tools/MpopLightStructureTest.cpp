// Light structures, micro structure and aberration correction through mpop: generated pictures in
// the texture slots, runs through the executor.

#include "tests/tools/MpopFixture.h"

namespace {

// Uses the shared fixture unchanged.
class MpopLightStructureTest : public MpopFixture {};

TEST_F(MpopLightStructureTest, CasesThroughTheExecutor)
{
    mpop({"gen", "noise", "40", "30", "5", "@in.ppm"});
    mpop({"gen", "noise", "48", "48", "9", "@tex.ppm"});
    // The spot picture sits in the lower right of its canvas: at its stored size its body lies
    // under the placement centre.
    mpop({"gen", "noise", "600", "600", "4", "@spot.ppm"});
    const std::string tex = dir.filePath("tex.ppm").toStdString();
    // Already carries slot 740 and a full path, unlike the slot helper below, which uses the 48 ×
    // 48 picture.
    const std::string spot = "740=" + dir.filePath("spot.ppm").toStdString();
    // slot(600) gives "600=" followed by the texture's full path; the fixture only rewrites
    // arguments that start with @.
    auto slot = [&](int n) { return std::to_string(n) + "=" + tex; };
    const std::string curve = "0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1";
    const std::string zero = "0,0,0.2,0,0.4,0,0.6,0,0.8,0,1,0";
    struct Case {
        std::vector<std::string> args;
        int exit;     // expected exit code of the run
        int changed;  // expected exit of "diff in out": 0 unchanged, 1 changed
    };
    // Each key gets a run that changes the picture; the glow and the micro structure also get runs
    // that must fail, with a 16-bit texture, with no texture, or with only one of the seven micro
    // slots.
    const std::vector<Case> cases = {
        {{"MP_calcPixelStructureGlow", "--texture8", slot(600), "--row", "1=0.25", "--row", "2=0.5", "--row", "3=0.75",
          "--row", "4=0.5", "--row", "5=0.5", "--row", "6=0.5,0.5", "--row", "7=" + curve, "--row", "8=0,100"}, 0, 1},
        {{"MP_calcPixelStructureGlow", "--texture8", slot(600), "--row", "1=0.25", "--row", "3=0.75",
          "--row", "6=0.5,0.5", "--row", "7=" + zero, "--row", "8=0,100"}, 0, 0},
        {{"MP_calcPixelStructureGlow", "--texture", slot(600), "--row", "7=" + curve, "--row", "8=0,100"}, 1, -1},
        {{"MP_calcPixelStructureGlow", "--row", "7=" + curve, "--row", "8=0,100"}, 1, -1},
        {{"MP_calcPixelLightBorder", "--texture8", slot(630), "--row", "3=0.75", "--row", "4=0.5", "--row", "5=0.5",
          "--row", "6=0.5", "--row", "7=" + curve, "--row", "8=0,100"}, 0, 1},
        {{"MP_calcPixelStructureLaser", "--texture8", slot(930), "--row", "3=0.5", "--row", "4=0.15",
          "--row", "5=0.5", "--row", "6=0.5", "--row", "7=" + curve, "--row", "8=0,100"}, 0, 1},
        {{"MP_calcPixelLightWindow", "--texture8", slot(790), "--row", "3=0.25", "--row", "5=" + curve,
          "--row", "6=0,100"}, 0, 1},
        {{"MP_calcPixelStructureSpot", "--texture8", spot, "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.5",
          "--row", "4=0.5", "--row", "5=0.5,0.25", "--row", "6=0,0,1,1,1", "--row", "7=0,100"}, 0, 1},
        {{"MP_calcPixelStructureFirework", "--texture8", slot(720), "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.5",
          "--row", "4=0.5", "--row", "5=0.5", "--row", "6=0.5", "--row", "7=0.5,0.25", "--row", "8=0,100"}, 0, 1},
        {{"MP_calcPixelFaultExposure", "--texture8", slot(680), "--row", "3=0.4", "--row", "4=0.1", "--row", "5=0.5",
          "--row", "6=0.5", "--row", "7=" + curve, "--row", "8=0,100"}, 0, 1},
        {{"MP_calcPixelAddMicroStructure", "--texture8", slot(1000), "--texture8", slot(1001), "--texture8", slot(1002),
          "--texture8", slot(1003), "--texture8", slot(1004), "--texture8", slot(1005), "--texture8", slot(1006),
          "--row", "1=0.8", "--row", "2=0.5", "--row", "3=0.5", "--row", "4=0.5", "--row", "5=0.5", "--row", "6=0.5",
          "--row", "7=0.5", "--row", "8=0.5", "--row", "9=0,100"}, 0, 1},
        {{"MP_calcPixelAddMicroStructure", "--texture8", slot(1000), "--row", "1=0.8", "--row", "9=0,100"}, 1, -1},
        {{"MP_calcPixelChromaticAberration", "--row", "0=0.4", "--row", "1=1", "--row", "2=0,100"}, 0, 1},
        {{"MP_calcPixelChromaticAberration", "--panorama", "--row", "0=0.4", "--row", "1=1", "--row", "2=0,100"}, 0, 1},
        {{"MP_calcPixelChromaticAberration", "--row", "0=0.4", "--row", "1=0", "--row", "2=0,100"}, 0, 0},
    };
    for (const Case& c : cases) {
        // The index comes from the element's position, which tells apart the several cases of one
        // key.
        SCOPED_TRACE(c.args[0] + ", case " + std::to_string(&c - cases.data()));
        std::vector<std::string> run = {"run"};
        run.insert(run.end(), c.args.begin(), c.args.end());
        // Copied before the paths so the in-place list gets its own.
        std::vector<std::string> inPlace = run;
        run.insert(run.end(), {"@in.ppm", "@out.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        // Runs with the case's expected exit; a failing run has no output to compare, so it is
        // marked with -1 and skipped below.
        mpop(run, c.exit);
        if (c.changed < 0)
            continue;
        mpop(inPlace);
        // diff must exit with the case's expected value: 0 for an unchanged picture, 1 for a
        // changed one.
        mpop({"diff", "@in.ppm", "@out.ppm"}, c.changed);
        // The in-place run must match the run into a new file.
        mpop({"diff", "@out.ppm", "@inplace.ppm"});
    }
}

} // namespace
