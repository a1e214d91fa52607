// The geometry operators through mpop, with the texture, video and scale options.

#include "tests/tools/MpopFixture.h"

namespace {

class MpopGeometryTest : public MpopFixture {};

TEST_F(MpopGeometryTest, TextureVideoAndScaleOptions)
{
    mpop({"gen", "noise", "32", "24", "5", "@in.ppm"});
    mpop({"gen", "flat", "8", "8", "32768", "@tex.ppm"});
    const std::string tex = "2=" + dir.filePath("tex.ppm").toStdString();
    // The glass needs a 16-bit picture in slot 2: refused without one and with an 8-bit one.
    mpop({"run", "MP_calcPixelGlasStruct", "--row", "0=0.2", "--row", "1=0.5", "--row", "2=0.5,0.5", "@in.ppm", "@a.ppm"}, 1);
    mpop({"run", "MP_calcPixelGlasStruct", "--texture8", tex, "--row", "0=0.2", "--row", "1=0.5", "--row",
          "2=0.5,0.5", "@in.ppm", "@a.ppm"},
         1);
    mpop({"run", "MP_calcPixelGlasStruct", "--texture", tex, "--row", "0=0.2", "--row", "1=0.5", "--row",
          "2=0.5,0.5", "@in.ppm", "@a.ppm"});
    // The video frame moves the waves.
    const std::vector<std::string> wave = {"--row", "0=0.3", "--row", "1=0.3", "--row", "2=0.3", "--row", "3=0.3",
                                           "--row", "4=0", "--row", "5=0,0,0.2,0,0.5,0,0.6,0,0.8,0,1,0"};
    std::vector<std::string> still = {"run", "MP_calcPixelWaveDistort"};
    still.insert(still.end(), wave.begin(), wave.end());
    std::vector<std::string> moving = still;
    moving.insert(moving.end(), {"--video", "40,25"});
    still.insert(still.end(), {"@in.ppm", "@still.ppm"});
    moving.insert(moving.end(), {"@in.ppm", "@moving.ppm"});
    mpop(still);
    mpop(moving);
    mpop({"diff", "@still.ppm", "@moving.ppm"}, 1);
    // The preview scale shortens Dissolve's walk: a different picture.
    mpop({"run", "MP_calcPixelDissolve", "--row", "0=1", "--row", "1=0.5", "--row", "2=0", "@in.ppm", "@full.ppm"});
    mpop({"run", "MP_calcPixelDissolve", "--scale", "0.1", "--row", "0=1", "--row", "1=0.5", "--row", "2=0", "@in.ppm",
          "@small.ppm"});
    mpop({"diff", "@full.ppm", "@small.ppm"}, 1);
    // Bad values are refused as bad input.
    mpop({"run", "MP_calcPixelOffset", "--video", "3", "@in.ppm", "@x.ppm"}, 2);
    mpop({"run", "MP_calcPixelOffset", "--scale", "0", "@in.ppm", "@x.ppm"}, 2);
    mpop({"run", "MP_calcPixelOffset", "--texture", "2000=@tex.ppm", "@in.ppm", "@x.ppm"}, 2);
}

} // namespace
