// mpop chain: a system preset run over a small picture, with its engine runs traced.

#include "tests/tools/MpopRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MpopChainTest, RunsASystemPresetAndTracesItsRuns)
{
    QTemporaryDir dir;
    // A 64 x 48 ramp serves as the input picture.
    ASSERT_EQ(runMpop(dir, {"gen", "ramp", "64", "48", "@in.ppm"}).exitCode, 0);
    // MP_SOURCE_DIR is joined to the path by string-literal concatenation, so it must expand to a
    // string literal.
    const std::string preset = MP_SOURCE_DIR "/resources/settings/tavrelpp_v3_natural_01.ini";
    const MpopRun run = runMpop(dir, {"chain", "--preset", preset, "--trace", "@in.ppm", "@out.ppm"});
    ASSERT_FALSE(run.crashed);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("run MP_calcPixel"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(" ms - "), std::string::npos);
    // diff exits 1 when the pictures differ, so the preset must have changed the picture.
    EXPECT_EQ(runMpop(dir, {"diff", "@in.ppm", "@out.ppm"}).exitCode, 1);

    // A chain with no preset, and a preset with a missing input, are both refused with 2.
    EXPECT_EQ(runMpop(dir, {"chain", "@in.ppm", "@out.ppm"}).exitCode, 2);
    EXPECT_EQ(runMpop(dir, {"chain", "--preset", preset, "@missing.ppm", "@out.ppm"}).exitCode, 2);
}

} // namespace
