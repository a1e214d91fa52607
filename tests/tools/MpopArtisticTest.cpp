// Under water, the fractal, C64, the kaleidoscope, posterize, wax and foil through mpop: every
// key runs, in place and in panorama mode.

#include "tests/tools/MpopFixture.h"

namespace {

class MpopArtisticTest : public MpopFixture {};

TEST_F(MpopArtisticTest, EveryKeyRunsInPlaceAndInPanoramaMode)
{
    // A 24 x 16 noise picture serves as the input for every key.
    mpop({"gen", "noise", "24", "16", "7", "@in.ppm"});
    // Each key comes with the rows it needs, given as --row arguments.
    const std::vector<std::vector<std::string>> keys = {
        {"MP_calcPixelUnderWater", "--row", "0=0.3", "--row", "1=0,100"},
        {"MP_calcPixelMandelbrot", "--row", "0=0.0241", "--row", "1=0", "--row", "2=0.25", "--row", "3=0.5,0.5",
         "--row", "4=0,0,0.5,0.7,0.7", "--row", "5=0,100"},
        {"MP_calcPixelC64", "--row", "0=0.2222", "--row", "1=0,100"},
        {"MP_calcPixelKaleidoskop", "--row", "0=0.25", "--row", "1=0.5", "--row", "2=0", "--row", "3=0.5", "--row",
         "4=0.5,0.5", "--row", "5=0,100"},
        {"MP_calcPixelPosterize", "--row", "0=0.48", "--row", "1=0,100"},
        {"MP_calcPixelWaxPaint", "--row", "0=0.1", "--row", "1=0.5", "--row", "2=0.4,0.4", "--row", "3=0,100"},
        {"MP_calcPixelPlastics", "--row", "0=0.1", "--row", "1=0.6", "--row", "2=0.75,0.25", "--row", "3=0,100"},
    };
    // Each key runs plainly, in place and in panorama mode. The plain output must differ from the
    // input, so the diff is expected to exit 1. The in-place output must equal the plain one. The
    // panorama run only has to succeed.
    for (const auto& k : keys) {
        std::vector<std::string> plain = {"run"};
        plain.insert(plain.end(), k.begin(), k.end());
        // The three argument lists share the key and its rows and differ only in the flag and the
        // output file.
        std::vector<std::string> inPlace = plain, pano = plain;
        plain.insert(plain.end(), {"@in.ppm", "@plain.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        pano.insert(pano.end(), {"--panorama", "@in.ppm", "@pano.ppm"});
        mpop(plain);
        mpop(inPlace);
        mpop(pano);
        mpop({"diff", "@in.ppm", "@plain.ppm"}, 1);
        mpop({"diff", "@plain.ppm", "@inplace.ppm"});
    }
}

} // namespace
