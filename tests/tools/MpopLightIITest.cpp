// Lens flare, lens glow, rainbow, polar light, reflection and fog through mpop: catalogue
// defaults, neutral settings, fog slots from the command line and the reflection's video time.

#include "tests/tools/MpopFixture.h"

#include <cstdio>

namespace {

// Adds a reader for the diff summary so cases can check how large a difference is, not only
// whether there is one.
class MpopLightIITest : public MpopFixture {
protected:
    // The largest sample difference that "mpop diff" reports (its exit status unchecked when
    // `exit` is negative).
    int largest(const std::string& a, const std::string& b, int exit)
    {
        // Calls runMpop directly so that a negative exit skips the exit check, which the fixture
        // would not allow.
        const MpopRun r = runMpop(dir, {"diff", a, b});
        EXPECT_FALSE(r.crashed);
        if (exit >= 0) {
            EXPECT_EQ(r.exitCode, exit) << r.err;
        }
        const std::string& out = r.out;
        unsigned long long samples = 0, differing = 0;
        int l = -1;
        // All three fields must parse; otherwise -1 is returned and the failure shows the output.
        EXPECT_EQ(std::sscanf(out.c_str(), "samples %llu differing %llu largest %d", &samples, &differing, &l), 3) << out;
        return l;
    }
};

using Rows = std::vector<std::string>;

// Puts "--row" before each entry: {"0=1", "1=2"} gives {"--row", "0=1", "--row", "1=2"}.
Rows rows(std::initializer_list<const char*> r)
{
    Rows out;
    for (const char* s : r)
        out.insert(out.end(), {"--row", s});
    return out;
}

// Takes the left list by value and returns it with the right list appended, so the case lists
// below can be chained.
Rows operator+(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(MpopLightIITest, CasesThroughTheExecutor)
{
    mpop({"gen", "noise", "40", "30", "5", "@in.ppm"});
    mpop({"gen", "noise", "64", "64", "8", "@fog.ppm"});
    // A full path, because a texture value such as "520=path" does not start with @ and so is not
    // rewritten.
    const std::string fog = dir.filePath("fog.ppm").toStdString();
    // Skip checks only the run's exit; Same needs diff exit 0 and largest 0; WithinOne ignores
    // diff's exit and needs largest at most 1; Changed needs exit 1 and largest above 1.
    enum Expect { Skip, Same, WithinOne, Changed };
    struct Case {
        Rows args;
        int exit;
        Expect expect;
    };
    const Rows flare = {"MP_calcPixelLensFlare"};
    const Rows flareTail = rows({"5=0.75,0.35", "6=0,0,1,1,1", "7=0,100"});
    const Rows glow = {"MP_calcPixelLensGlow"};
    const Rows glowTail = rows({"5=0.5,0.5", "6=0,0,0.9,0.9,0.7", "7=0,100"});
    const Rows rainbow = {"MP_calcPixelRegenbogen"};
    const Rows rainbowTail = rows({"1=0.5", "2=0.4", "3=0.1", "4=0.9", "5=0.5,0.5", "6=0,100"});
    const Rows polar = {"MP_calcPixelPolarLight"};
    const Rows polarTail = rows({"1=0.25", "2=0.7", "3=0.3", "4=0.1,0.15,0.9,0.35", "5=0,0,0.55,0.98,0.69", "6=0,100"});
    const Rows mirror = {"MP_calcPixelReflection"};
    const Rows mirrorTail = rows({"1=0.25", "2=0.25", "3=0.5,0.5", "4=0,100"});
    const Rows tilt = {"MP_calcPixelTiltFog"};
    const Rows tiltTail = rows({"1=0.5", "3=0.5", "4=0.1,0.85,0.9,0.85", "5=0,0,0.9,0.9,0.9", "6=0,100"});
    // Most keys come in pairs with the first row set to a working value and then to 0.
    const std::vector<Case> cases = {
        {flare + rows({"0=0.6", "1=0.5", "2=0.5", "3=0.15", "4=0.2"}) + flareTail, 0, Changed},
        {flare + rows({"0=0", "1=0.5", "2=0.5", "3=0.15", "4=0.2"}) + flareTail, 0, WithinOne},
        {glow + rows({"0=0.6", "1=0.5", "2=0.5", "3=0.2", "4=0.3"}) + glowTail, 0, Changed},
        {glow + rows({"0=0.6", "1=0", "2=0.5", "3=0.2", "4=0.3"}) + glowTail, 0, WithinOne},
        {rainbow + rows({"0=0.5"}) + rainbowTail, 0, Changed},
        {rainbow + rows({"0=0"}) + rainbowTail, 0, Same},
        {polar + rows({"0=0.5"}) + polarTail, 0, Changed},
        {polar + rows({"0=0"}) + polarTail, 0, Same},
        {mirror + rows({"0=0.5"}) + mirrorTail, 0, Changed},
        {mirror + rows({"0=0"}) + mirrorTail, 0, WithinOne},
        {tilt + Rows{"--texture8", "520=" + fog} + rows({"0=0", "2=0.8"}) + tiltTail, 0, Changed},
        {tilt + Rows{"--texture8", "520=" + fog} + rows({"0=0", "2=0"}) + tiltTail, 0, Same},
        // "Typ" 0.5 reads slot 523; an empty or 16-bit slot fails.
        {tilt + Rows{"--texture8", "523=" + fog} + rows({"0=0.5", "2=0.8"}) + tiltTail, 0, Changed},
        {tilt + Rows{"--texture8", "523=" + fog} + rows({"0=0", "2=0.8"}) + tiltTail, 1, Skip},
        {tilt + Rows{"--texture", "520=" + fog} + rows({"0=0", "2=0.8"}) + tiltTail, 1, Skip},
    };
    for (const Case& c : cases) {
        // Elements 0, 2 and 4 are the key and the values after the first two options; for the fog
        // cases these are the slot path and row 0.
        SCOPED_TRACE(c.args[0] + " " + c.args[2] + " " + c.args[4]);
        Rows run = Rows{"run"} + c.args;
        // The in-place list is built from the run before the output paths are added to the run.
        Rows inPlace = run + Rows{"--in-place", "@in.ppm", "@inplace.ppm"};
        run.insert(run.end(), {"@in.ppm", "@out.ppm"});
        // Cases with an expected exit of 1 end at the Skip check right below.
        mpop(run, c.exit);
        if (c.expect == Skip)
            continue;
        // In place through the executor where the picture changes (the tests of the drivers cover the rest).
        if (c.expect == Changed) {
            mpop(inPlace);
            mpop({"diff", "@out.ppm", "@inplace.ppm"});
        }
        // Maps the expected diff exit: 0 for Same, none for WithinOne and 1 for Changed.
        const int l = largest("@in.ppm", "@out.ppm", c.expect == Same ? 0 : (c.expect == WithinOne ? -1 : 1));
        if (c.expect == Same) {
            EXPECT_EQ(l, 0);
        } else if (c.expect == WithinOne) {
            EXPECT_LE(l, 1);
        } else {
            EXPECT_GT(l, 1);
        }
    }
}

TEST_F(MpopLightIITest, ReflectionWaveMovesWithTheVideoTimeOnlyOnThePlainPath)
{
    mpop({"gen", "noise", "40", "30", "5", "@in.ppm"});
    const Rows plain = Rows{"run", "MP_calcPixelReflection"} + rows({"0=0.5", "1=0.25", "2=0.25", "3=0.5,0.5", "4=0,100"});
    // Differs from the plain rows only in the last value of row 4.
    const Rows blended = Rows{"run", "MP_calcPixelReflection"} + rows({"0=0.5", "1=0.25", "2=0.25", "3=0.5,0.5", "4=0,99"});
    mpop(plain + Rows{"@in.ppm", "@plain0.ppm"});
    mpop(plain + Rows{"--video", "40,25", "@in.ppm", "@plain1.ppm"});
    mpop(blended + Rows{"@in.ppm", "@blend0.ppm"});
    mpop(blended + Rows{"--video", "40,25", "@in.ppm", "@blend1.ppm"});
    // The plain path must change between video times, and the blended path below must give the
    // same picture at both times.
    EXPECT_GT(largest("@plain0.ppm", "@plain1.ppm", 1), 0);
    EXPECT_EQ(largest("@blend0.ppm", "@blend1.ppm", 0), 0);
}

} // namespace
