// The circular-kernel operators and chroma balance through the mpop binary: worker counts and
// in-place runs give one result, panorama mode wraps the kernel walk's columns.

#include "tests/tools/MpopFixture.h"

#include <string>
#include <vector>

namespace {

class MpopCircularTest : public MpopFixture {
protected:
    // Runs a key with a small radius, a strength that is not neutral, the flat masking curve at 1
    // and a neutral layer row.
    void run(const std::string& key, const std::vector<std::string>& extra, const std::string& in,
             const std::string& out) const
    {
        std::vector<std::string> args = {"run", key, "--row", "0=0.03", "--row", "1=0.8", "--row",
                                         "2=0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1", "--layer", "0,100"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {in, out});
        EXPECT_NE(mpop(args).find("result 0"), std::string::npos) << key;
    }
};

TEST_F(MpopCircularTest, WorkersInPlaceAndPanorama)
{
    // A smooth ramp: flat enough for the colour smoothing, with different colours at the two edges.
    mpop({"gen", "ramp", "48", "40", "@ramp.ppm"});
    struct Key {
        const char* key;
        bool wraps;
    };
    const Key keys[] = {{"MP_calcPixelDeNoiseColor", true},   {"MP_calcPixelColorClouds", true},
                        {"MP_calcPixelDeNoiseBanding", true}, {"MP_calcPixelLocalContour", true},
                        {"MP_calcPixelColorContrast", true},  {"MP_calcPixelBalanceChroma", false}};
    for (const Key& k : keys) {
        run(k.key, {"--threads", "1"}, "@ramp.ppm", "@a.ppm");
        run(k.key, {"--threads", "7", "--in-place"}, "@ramp.ppm", "@b.ppm");
        mpop({"diff", "@a.ppm", "@b.ppm"});
        mpop({"diff", "@ramp.ppm", "@a.ppm"}, 1);
        run(k.key, {"--panorama"}, "@ramp.ppm", "@c.ppm");
        mpop({"diff", "@a.ppm", "@c.ppm"}, k.wraps ? 1 : 0);
    }
}

} // namespace
