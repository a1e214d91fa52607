// Brush drawing, baroque painting, strokes, chalk and hatching through mpop: the texture
// options feed the slots, a wrong-format slot is refused, in place equals out of place.

#include "tests/tools/MpopFixture.h"

namespace {

// Adds nothing to MpopFixture.
class MpopPaintingStrokesTest : public MpopFixture {};

TEST_F(MpopPaintingStrokesTest, KeysRunWithTheirSlots)
{
    // A 24 x 16 noise input and a 16 x 16 noise texture. The texture is named by full path in the
    // slot options.
    mpop({"gen", "noise", "24", "16", "7", "@in.ppm"});
    mpop({"gen", "noise", "16", "16", "3", "@tex.ppm"});
    const std::string tex = dir.filePath("tex.ppm").toStdString();
    struct Case {
        std::vector<std::string> args;
    };
    // Slots 440 and 770 are given 16-bit textures and slot 510 an 8-bit one, each matching its
    // operator. Oilbild, Painting and Hatching take no texture.
    const std::vector<Case> cases = {
        {{"MP_calcPixelPainting", "--row", "0=0.5", "--row", "1=0.5", "--row", "2=0,100"}},
        {{"MP_calcPixelOelbild", "--row", "0=0.2", "--row", "1=0.5", "--row", "2=0.3", "--row", "3=0.2,0.2", "--row",
          "4=0,100"}},
        {{"MP_calcPixelPaintbrush", "--texture", "440=" + tex, "--row", "0=0", "--row", "1=0.5", "--row", "2=0.4",
          "--row", "3=0.6", "--row", "4=0.5", "--row", "5=0.5", "--row", "6=0.6,0.4", "--row", "7=0,100"}},
        {{"MP_calcPixelAquaPaintbrush", "--texture", "770=" + tex, "--row", "0=0", "--row", "1=0.5", "--row",
          "2=0.748", "--row", "3=0.75", "--row", "4=0.5", "--row", "5=0.25", "--row", "6=0.5", "--row", "7=0,100"}},
        {{"MP_calcPixelChalkPaint", "--texture8", "510=" + tex, "--row", "0=0", "--row", "1=0.75", "--row", "2=0.5",
          "--row", "3=1", "--row", "4=0", "--row", "5=0,0,0.05,0.25,0.2", "--row", "6=0,100"}},
        {{"MP_calcPixelHatching", "--row", "0=0.495", "--row", "1=0.7", "--row", "2=0.28", "--row", "3=0.5", "--row",
          "4=0,100"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> plain = {"run"};
        plain.insert(plain.end(), c.args.begin(), c.args.end());
        // plain and inPlace share the whole prefix and differ only in --in-place and the output
        // name.
        std::vector<std::string> inPlace = plain;
        plain.insert(plain.end(), {"@in.ppm", "@plain.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        mpop(plain);
        mpop(inPlace);
        // Every case must change the noise picture (diff exit 1), and the in-place result must
        // match the plain one.
        mpop({"diff", "@in.ppm", "@plain.ppm"}, 1);
        mpop({"diff", "@plain.ppm", "@inplace.ppm"});
    }
    // A stroke slot given as 8-bit and a chalk slot given as 16-bit are refused.
    mpop({"run", "MP_calcPixelPaintbrush", "--texture8", "440=" + tex, "@in.ppm", "@x.ppm"}, 1);
    mpop({"run", "MP_calcPixelChalkPaint", "--texture", "510=" + tex, "@in.ppm", "@x.ppm"}, 1);
}

} // namespace
