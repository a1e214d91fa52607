// The edge-field operators through mpop: every key runs, in place and with 1 or 7 workers alike.

#include "tests/tools/MpopFixture.h"

namespace {

class MpopKirlianTest : public MpopFixture {};

TEST_F(MpopKirlianTest, EveryKeyRunsAlikeInPlaceAndOnAnyWorkerCount)
{
    mpop({"gen", "noise", "24", "16", "7", "@in.ppm"});
    // Each entry is a key followed by all its rows, and the list is used for every worker count.
    const std::vector<std::vector<std::string>> keys = {
        {"MP_calcPixelKirlian", "--row", "0=0.4", "--row", "1=0.5", "--row", "2=0.35", "--row", "3=1", "--row", "4=1",
         "--row", "5=0.5", "--row", "6=0", "--row", "7=0,0,1,1,1", "--row", "8=0,100"},
        {"MP_calcPixelFire", "--row", "0=0.25", "--row", "1=0.5", "--row", "2=0.4", "--row", "3=0.5", "--row",
         "4=0.5", "--row", "5=0.5", "--row", "6=0", "--row", "7=0,0,0.7,0.22,0.05", "--row", "8=0,100"},
        {"MP_calcPixelSmoke", "--row", "0=0.25", "--row", "1=0.5", "--row", "2=0.75", "--row", "3=0.5", "--row",
         "4=0.4", "--row", "5=0.7", "--row", "6=0", "--row", "7=0,0,0.1,0.1,0.1", "--row", "8=0,100"},
        {"MP_calcPixelSoftKirlian", "--row", "0=0.4", "--row", "1=0.495", "--row", "2=0.25", "--row", "3=0,100"},
        {"MP_calcPixelFluidKirlian", "--row", "0=0.35", "--row", "1=0.748", "--row", "2=0.95", "--row", "3=0,100"},
    };
    for (const auto& k : keys) {
        std::vector<std::string> one = {"run"};
        one.insert(one.end(), k.begin(), k.end());
        // The seven-worker list is copied before the thread options, so it gets only its own
        // option.
        std::vector<std::string> seven = one;
        one.insert(one.end(), {"--threads", "1"});
        seven.insert(seven.end(), {"--threads", "7"});
        // The in-place list is copied after "--threads 7" and before any paths, so it runs with
        // seven workers.
        std::vector<std::string> inPlace = seven;
        one.insert(one.end(), {"@in.ppm", "@one.ppm"});
        inPlace.insert(inPlace.end(), {"--in-place", "@in.ppm", "@inplace.ppm"});
        seven.insert(seven.end(), {"@in.ppm", "@seven.ppm"});
        mpop(one);
        mpop(seven);
        mpop(inPlace);
        // Each key must change the input, so the two comparisons after it are not between copies.
        mpop({"diff", "@in.ppm", "@one.ppm"}, 1);
        mpop({"diff", "@one.ppm", "@seven.ppm"});
        // Together with the line above, one worker, seven workers and seven workers in place must
        // all be identical.
        mpop({"diff", "@seven.ppm", "@inplace.ppm"});
    }
}

} // namespace
