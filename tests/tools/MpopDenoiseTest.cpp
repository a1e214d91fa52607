// The HD luminance filters through the mpop binary: in place, panorama mode, worker counts and
// out-of-range quality values from a record.

#include "tests/tools/MpopFixture.h"

#include <string>
#include <vector>

namespace {

// Adds one helper that builds the argument list every test here shares, so the cases below differ
// only in key, quality, extra options and file names.
class MpopDenoiseTest : public MpopFixture {
protected:
    // Runs a key with strength 0.5, the flat masking curve at 1, a neutral layer row and extras.
    void run(const std::string& key, const std::string& quality, const std::vector<std::string>& extra,
             const std::string& in, const std::string& out) const
    {
        // Row 1 takes the quality string as typed, so values such as "3" or "-1" reach mpop
        // unchanged.
        std::vector<std::string> args = {"run", key, "--row", "0=0.5", "--row", "1=" + quality};
        // Only the iterating key gets an extra row 2 of 0.05, which moves its curve from row 2 to
        // row 3.
        const int curveRow = key == "MP_calcPixelDeNoiseLumIterHD" ? 3 : 2;
        if (curveRow == 3)
            args.insert(args.end(), {"--row", "2=0.05"});
        args.insert(args.end(), {"--row", std::to_string(curveRow) + "=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer",
                                 "0,100"});
        // Extra options go between the rows and the two paths, which must stay last.
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {in, out});
        // The fixture already demands exit 0; this also needs "result 0" on standard output and
        // names the key on failure.
        EXPECT_NE(mpop(args).find("result 0"), std::string::npos) << key;
    }
};

const char* const kKeys[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelDeNoiseLumUHD",
                             "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelHDLumSharpen", "MP_calcPixelUHDLumSharpen",
                             "MP_calcPixelU2HDLumSharpen"};

TEST_F(MpopDenoiseTest, InPlacePanoramaAndWorkerCountGiveOneResult)
{
    mpop({"gen", "noise", "48", "40", "9", "@noise.ppm"});
    for (const char* key : kKeys) {
        run(key, "0.3", {"--threads", "1"}, "@noise.ppm", "@a.ppm");
        // Seven workers writing in place must match one worker writing a new file; diff exits 0
        // only when they are equal.
        run(key, "0.3", {"--threads", "7", "--in-place"}, "@noise.ppm", "@b.ppm");
        mpop({"diff", "@a.ppm", "@b.ppm"});
        // The filters cut their windows at the border and never wrap.
        run(key, "0.3", {"--panorama"}, "@noise.ppm", "@c.ppm");
        mpop({"diff", "@a.ppm", "@c.ppm"});
        // Exit 1 shows the filter changed the noise, so the matches above are not just copies of
        // the input.
        mpop({"diff", "@noise.ppm", "@a.ppm"}, 1);
    }
}

TEST_F(MpopDenoiseTest, QualityOutsideTheRangeRunsAsTheClampedValue)
{
    mpop({"gen", "noise", "40", "30", "4", "@noise.ppm"});
    for (const char* key : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelU2HDLumSharpen"}) {
        // Quality 1 and 3 must match, as must 0 and -1 below; only the first denoise key and the
        // last sharpen key are checked.
        run(key, "1", {}, "@noise.ppm", "@high.ppm");
        run(key, "3", {}, "@noise.ppm", "@above.ppm");
        mpop({"diff", "@high.ppm", "@above.ppm"});
        run(key, "0", {}, "@noise.ppm", "@low.ppm");
        run(key, "-1", {}, "@noise.ppm", "@below.ppm");
        mpop({"diff", "@low.ppm", "@below.ppm"});
    }
}

TEST_F(MpopDenoiseTest, FlatPictureComesBack)
{
    mpop({"gen", "flat", "33", "17", "12345,30000,60000", "@flat.ppm"});
    for (const char* key : kKeys) {
        // At quality 1 each key must give the flat picture back unchanged, even in place.
        run(key, "1", {"--in-place"}, "@flat.ppm", "@out.ppm");
        mpop({"diff", "@flat.ppm", "@out.ppm"});
    }
}

} // namespace
