// Gaussian smoothing and aura through the mpop binary and the executor: worker counts and
// in-place runs give one result, the defaults change the picture, and neither wraps in panorama
// mode.

#include "tests/tools/MpopFixture.h"

#include <string>
#include <vector>

namespace {

class MpopGaussTest : public MpopFixture {
protected:
    void run(const std::vector<std::string>& rows, const std::vector<std::string>& extra, const std::string& in,
             const std::string& out) const
    {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), rows.begin(), rows.end());
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {in, out});
        EXPECT_NE(mpop(args).find("result 0"), std::string::npos) << rows[0];
    }
};

TEST_F(MpopGaussTest, WorkersInPlaceAndPanorama)
{
    mpop({"gen", "noise", "48", "32", "9", "@noise.ppm"});
    const std::vector<std::vector<std::string>> keys = {
        {"MP_calcPixelGaussSmooth", "--row", "0=0.1"},
        {"MP_calcPixelGaussAura", "--row", "0=0.2", "--row", "1=0.5", "--row", "2=0.3"},
    };
    for (const auto& k : keys) {
        run(k, {"--threads", "1"}, "@noise.ppm", "@a.ppm");
        run(k, {"--threads", "7", "--in-place"}, "@noise.ppm", "@b.ppm");
        mpop({"diff", "@a.ppm", "@b.ppm"});
        mpop({"diff", "@noise.ppm", "@a.ppm"}, 1);
        run(k, {"--panorama"}, "@noise.ppm", "@c.ppm");
        mpop({"diff", "@a.ppm", "@c.ppm"});
    }
}

} // namespace
