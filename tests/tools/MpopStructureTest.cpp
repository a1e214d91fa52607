// The structure overlays through mpop: slot pictures from the command line, in the right format
// and in the other one.

#include "tests/tools/MpopFixture.h"

namespace {

class MpopStructureTest : public MpopFixture {};

// For every structure key, a slot picture in the wrong sample format makes the run fail, and in
// the right format the operator must change the input.
TEST_F(MpopStructureTest, EveryKeyWithItsSlotPicture)
{
    // Three noise pictures: in.ppm (40 x 30) is the input, pic.ppm (48 x 36) fills most slots, and
    // sheet.ppm (512 x 512) fills slot 61.
    mpop({"gen", "noise", "40", "30", "5", "@in.ppm"});
    mpop({"gen", "noise", "48", "36", "8", "@pic.ppm"});
    mpop({"gen", "noise", "512", "512", "3", "@sheet.ppm"});
    const std::string spline = "0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1";
    struct Case {
        const char* key;
        int slot;
        bool wide;  // 16-bit RGB slot
        std::vector<std::string> rows;
    };
    // slot is the number written before the picture path; wide true means --texture is the right
    // option and --texture8 the wrong one, and false means the other way round.
    const std::vector<Case> cases = {
        {"MP_calcPixelStructureTone", 140, true, {"0=0", "1=0.5", "2=0.5", "3=0.5", "4=0.5", "5=0.1", "6=0.1", "7=" + spline}},
        {"MP_calcPixelStructureDouble", 281, false, {"0=0.1", "1=0.5", "2=0.5", "3=0.5", "4=0.5,0.5", "5=" + spline}},
        {"MP_calcPixelStructureFilmframe", 300, false, {"0=0", "1=0.7"}},
        {"MP_calcPixelStructureProjection", 340, false, {"0=0", "1=0.498", "2=0.7", "3=1"}},
        {"MP_calcPixelStructureVignette", 240, false, {"0=0", "1=0.75", "2=0", "3=0.5,0.5"}},
        {"MP_calcPixelStructureCloth", 4, false, {"0=0", "1=0.1", "2=0.5", "3=0.25"}},
        {"MP_calcPixelStructureLinen", 46, false, {"0=0", "1=0.1", "2=0.5", "3=0.25"}},
        {"MP_calcPixelStructureCrack", 11, false, {"0=0", "1=0.1", "2=0.5", "3=0.25"}},
        {"MP_calcPixelStructureStone", 200, false, {"0=0", "1=0.25", "2=0.5", "3=0.25", "4=0", "5=0.5,0.5"}},
        {"MP_calcPixelStructurePaper", 18, false, {"0=0", "1=0.1", "2=0.5", "3=0,0,1,1,1"}},
        {"MP_calcPixelStructureMetal", 25, false, {"0=0", "1=0.1", "2=0.5", "3=0.25", "4=0.75,0.25"}},
        {"MP_calcPixelStructureWave", 400, false, {"0=0", "1=0.5", "2=0.5", "3=0.75,0.25"}},
        {"MP_calcPixelStructurePuzzle", 33, false, {"0=0", "1=0", "2=0.5", "3=0.9,0.1"}},
        {"MP_calcPixelStructureDust", 61, true, {"0=0", "1=0.4", "2=0.25", "3=0.9", "4=0.5", "5=0.5,0.5"}},
        {"MP_calcPixelStructureLight", 110, true, {"0=0", "1=0.5", "2=0.5", "3=0.5", "4=0.5,0.5", "5=" + spline}},
    };
    for (const Case& c : cases) {
        const std::string file = c.slot == 61 ? "sheet.ppm" : "pic.ppm";
        // The slot argument is built as SLOT=PATH with the full path, because only an argument
        // that starts with @ becomes a path in the temporary folder, so 61=@sheet.ppm would reach
        // mpop as written.
        const std::string picture = std::to_string(c.slot) + "=" + dir.filePath(QString::fromStdString(file)).toStdString();
        std::vector<std::string> base = {"run", c.key};
        for (const std::string& r : c.rows)
            base.insert(base.end(), {"--row", r});
        // Right format: a result (checked in place for double exposure, dust and light); the other
        // format: the operator fails.
        std::vector<std::string> other = base;
        other.insert(other.end(), {c.wide ? "--texture8" : "--texture", picture, "@in.ppm", "@out.ppm"});
        // The mismatched picture must end in exit 1 before the right-format run is tried.
        mpop(other, 1);
        std::vector<std::string> run = base;
        run.insert(run.end(), {c.wide ? "--texture" : "--texture8", picture});
        // inPlace is copied before the file names are added, so it can take --in-place and an
        // output name of its own.
        std::vector<std::string> inPlace = run;
        run.insert(run.end(), {"@in.ppm", "@out.ppm"});
        mpop(run);
        // diff exiting 1 shows that the overlay changed the input.
        mpop({"diff", "@in.ppm", "@out.ppm"}, 1);
        if (c.slot == 281 || c.slot == 61 || c.slot == 110) {
            inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
            mpop(inPlace);
            // diff exiting 0: the in-place run must give exactly the picture of the run with a
            // separate output.
            mpop({"diff", "@out.ppm", "@inplace.ppm"});
        }
    }
}

} // namespace
