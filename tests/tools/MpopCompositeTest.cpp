// Composite operators through mpop: the settings whose results are known, with the record and the
// progress step the run leaves behind.

#include "tests/tools/MpopFixture.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// The fixture's mpop runs the tool in a temporary directory and returns its output.
class MpopCompositeTest : public MpopFixture {};

// The value after `label` in mpop's output (NaN when it is missing).
std::vector<double> valuesAfter(const std::string& out, const std::string& label, int count)
{
    std::vector<double> v;
    const std::size_t at = out.find(label + " ");
    if (at == std::string::npos)
        return std::vector<double>(static_cast<std::size_t>(count), NAN);
    std::istringstream in(out.substr(at + label.size() + 1));
    for (int i = 0; i < count; ++i) {
        std::string word;
        in >> word;
        v.push_back(std::strtod(word.c_str(), nullptr));
    }
    return v;
}

TEST_F(MpopCompositeTest, KnownResultsTable)
{
    mpop({"gen", "noise", "48", "32", "7", "@noise.ppm"});
    // The three channels get different flat values, so each channel's stretch can be read
    // separately.
    mpop({"gen", "flat", "48", "32", "29490,32768,36045", "@steps.ppm"});
    mpop({"gen", "flat", "48", "32", "29491", "@step2.ppm"});
    mpop({"gen", "flat", "48", "32", "30000", "@flat.ppm"});
    mpop({"gen", "flat", "48", "32", "0", "@black.ppm"});
    mpop({"gen", "flat", "48", "32", "32768", "@grey.ppm"});
    mpop({"gen", "flat", "2", "2", "1000", "@tiny.ppm"});
    // Rows 0 to 7 are all set to 0.5.
    const std::vector<std::string> half = {"--row", "0=0.5", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.5",
                                           "--row", "4=0.5", "--row", "5=0.5", "--row", "6=0.5", "--row", "7=0.5"};
    struct Case {
        std::string name;
        std::vector<std::string> args;  // key, rows, input
        // An empty string skips the diff.
        std::string compare;            // picture to diff the result with ("" none)
        int largest;                    // largest difference allowed
        // Each entry is a label and the values expected after it in the --record output.
        std::vector<std::pair<std::string, std::vector<double>>> printed;  // expected --record values
        double tolerance;
    };
    std::vector<std::string> bw = {"MP_calcPixelBWcorrection"};
    bw.insert(bw.end(), half.begin(), half.end());
    bw.push_back("@noise.ppm");
    // These are one step below and exactly at the flat picture's 30000, on a 0 to 1 scale.
    const double lo = 29999.0 / 65535.0, hi = 30000.0 / 65535.0;
    // Six x,y pairs on the diagonal, expected back when equalisation has nothing to do.
    const std::vector<double> identity = {0, 0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 1, 1};
    const std::vector<Case> cases = {
        {"white correction at its middle", bw, "@noise.ppm", 0, {}, 0},
        {"weighed points without spread", {"MP_calcPixelWeighedBW", "--row", "0=0", "@noise.ppm"}, "@noise.ppm", 1,
         {{"lummin", {0}}, {"lummax", {1}}}, 1e-6},
        {"weighed points at full spread", {"MP_calcPixelWeighedBW", "--row", "0=1", "@steps.ppm"}, "", 0,
         {{"lummin", {0.45}}, {"lummax", {0.55}}}, 1e-6},
        {"half weighed points of a flat picture", {"MP_calcPixelHalfWeighedBW", "--row", "0=0", "@flat.ppm"}, "", 0,
         {{"lummin", {lo}}, {"lummax", {hi}}}, 1e-7},
        {"histogram equalisation without strength", {"MP_calcPixelHistogramEqualize", "--row", "0=0", "@noise.ppm"},
         "", 0, {{"row0", identity}}, 1e-6},
        {"histogram equalisation of a black picture",
         {"MP_calcPixelHistogramEqualize", "--row", "0=1", "@black.ppm"}, "@black.ppm", 0, {{"row0", identity}}, 1e-6},
        {"tone calibration drawing on 2 x 2",
         {"MP_calcPixelToneCalibrate", "--row", "0=0.7", "--row", "5=1", "--row", "6=0,0,0.5,0.5,0.5", "@tiny.ppm"},
         "", 0, {}, 0},
        {"flattening a flat mid grey",
         {"MP_calcPixelFlattenLuminance", "--row", "0=0.75", "--row", "1=0.2", "--row", "2=0.5", "--row",
          "3=0,0,0.15,0.15,0.15", "@grey.ppm"},
         "@grey.ppm", 0, {}, 0},
        {"automatic RGB transform, 5 iterations",
         {"MP_calcPixelAutoRGBTransform", "--row", "0=0.15", "--row", "1=0", "@noise.ppm"}, "", 0,
         {{"progress", {1.0, 0.2}}}, 1e-5},
        {"automatic RGB transform, 11 iterations",
         {"MP_calcPixelAutoRGBTransform", "--row", "0=0.15", "--row", "1=1", "@noise.ppm"}, "", 0,
         {{"progress", {1.0, 1.0 / 11.0}}}, 1e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command line is built in the order: run, key, --record, the rows and input from
        // args, then @out.ppm.
        std::vector<std::string> run = {"run", c.args[0], "--record"};
        run.insert(run.end(), c.args.begin() + 1, c.args.end());
        run.push_back("@out.ppm");
        const std::string out = mpop(run);
        EXPECT_NE(out.find("result 0"), std::string::npos) << out;
        for (const auto& [label, want] : c.printed) {
            const std::vector<double> got = valuesAfter(out, label, static_cast<int>(want.size()));
            for (std::size_t i = 0; i < want.size(); ++i)
                EXPECT_NEAR(got[i], want[i], c.tolerance) << label << " " << i << "\n" << out;
        }
        if (!c.compare.empty()) {
            // runMpop is called directly because diff exits 0 or 1 depending on the case. Only the
            // largest difference is checked.
            const MpopRun d = runMpop(dir, {"diff", c.compare, "@out.ppm"});
            const std::size_t at = d.out.find("largest ");
            ASSERT_NE(at, std::string::npos) << d.out;
            // The number is parsed from just after the 8 characters of "largest ".
            EXPECT_LE(std::atoi(d.out.c_str() + at + 8), c.largest) << d.out;
        }
    }

    // The known stretch: 29490 to 0, 32768 to 32772, 36045 to 65535; 29491 to 2.
    mpop({"run", "MP_calcPixelWeighedBW", "--row", "0=1", "@steps.ppm", "@s1.ppm"});
    const std::string s1 = mpop({"stat", "@s1.ppm"});
    EXPECT_NEAR(valuesAfter(s1, "R min", 1)[0], 0, 1) << s1;
    // Stat's "R min" text doubles as the label, and each channel's minimum stands for the whole
    // flat channel.
    EXPECT_NEAR(valuesAfter(s1, "G min", 1)[0], 32772, 1) << s1;
    EXPECT_NEAR(valuesAfter(s1, "B min", 1)[0], 65535, 1) << s1;
    mpop({"run", "MP_calcPixelWeighedBW", "--row", "0=1", "@step2.ppm", "@s2.ppm"});
    EXPECT_NEAR(valuesAfter(mpop({"stat", "@s2.ppm"}), "R min", 1)[0], 2, 1);
    // Half strength: every value of the flat picture to (65535 + 30000) >> 1.
    mpop({"run", "MP_calcPixelHalfWeighedBW", "--row", "0=0", "@flat.ppm", "@h.ppm"});
    const std::string h = mpop({"stat", "@h.ppm"});
    // The value is 95535 >> 1 = 47767 in each channel.
    for (const char* ch : {"R", "G", "B"})
        EXPECT_NE(h.find(std::string(ch) + " min 47767 max 47767"), std::string::npos) << h;
}

} // namespace
