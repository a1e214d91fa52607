// The painting and drawing operators through mpop: every key runs, panorama and in place.

#include "tests/tools/MpopFixture.h"

namespace {

// Adds nothing to MpopFixture.
class MpopPaintingTest : public MpopFixture {};

TEST_F(MpopPaintingTest, EveryKeyRunsInPlaceAndInPanoramaMode)
{
    mpop({"gen", "noise", "24", "16", "7", "@in.ppm"});
    // Each entry is a key followed by its rows; the loop adds the mode and the file names.
    const std::vector<std::vector<std::string>> keys = {
        {"MP_calcPixelOilpaint", "--row", "0=0.02", "--row", "1=0,100"},
        {"MP_calcPixelPencilPaint", "--row", "0=0.75", "--row", "1=0.5", "--row", "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1",
         "--row", "3=0,100"},
        {"MP_calcPixelColorPencilPaint", "--row", "0=0.75", "--row", "1=0.5", "--row",
         "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--row", "3=0,100"},
        {"MP_calcPixelLightPaint", "--row", "0=0.75", "--row", "1=0.25", "--row", "2=0.5", "--row", "3=0.223", "--row",
         "4=0", "--row", "5=0,100"},
        {"MP_calcPixelComicPaint", "--row", "0=0.5", "--row", "1=0.2", "--row", "2=0.15", "--row", "3=0.48", "--row",
         "4=0,0,0.01,0.01,0.01", "--row", "5=0,100"},
    };
    for (const auto& k : keys) {
        std::vector<std::string> plain = {"run"};
        plain.insert(plain.end(), k.begin(), k.end());
        // Three runs from the same prefix: plain, in place, and panorama.
        std::vector<std::string> inPlace = plain, pano = plain;
        plain.insert(plain.end(), {"@in.ppm", "@plain.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        pano.insert(pano.end(), {"--panorama", "@in.ppm", "@pano.ppm"});
        mpop(plain);
        mpop(inPlace);
        // The panorama run is checked only by its exit code; its output is not compared.
        mpop(pano);
        // The plain run must change the picture, and the in-place run must reproduce it.
        mpop({"diff", "@in.ppm", "@plain.ppm"}, 1);
        mpop({"diff", "@plain.ppm", "@inplace.ppm"});
    }
}

} // namespace
