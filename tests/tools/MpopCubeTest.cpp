// mpop cube and chain --cube: the identity file, reading and rejecting, and the LUT step of an
// empty stack against ffmpeg's trilinear lut3d on the same picture and file.

#include "tests/tools/MpopRun.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// This returns -1 when diff prints no "largest ", so EXPECT_GE(…, 0) catches a diff that did not
// run properly.
int largestDifference(const QTemporaryDir &dir, const char *a, const char *b)
{
    const MpopRun d = runMpop(dir, {"diff", a, b});
    const std::size_t at = d.out.find("largest ");
    return at == std::string::npos ? -1 : std::atoi(d.out.c_str() + at + 8);
}

TEST(MpopCubeTest, WritesReadsAndRejects)
{
    QTemporaryDir dir;
    ASSERT_EQ(runMpop(dir, {"cube", "identity", "33", "@id.cube"}).exitCode, 0);
    const MpopRun read = runMpop(dir, {"cube", "read", "@id.cube"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // A size of 33 gives 33^3 = 35937 data lines.
    EXPECT_EQ(read.out, "size 33\ntitle Identity 33\ndata lines 35937\n");

    QFile bad(dir.filePath(QStringLiteral("bad.cube")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file declares size 65 but holds one data line. Reading it exits 1 and names the size it
    // found.
    bad.write("LUT_3D_SIZE 65\n0 0 0\n");
    bad.close();
    const MpopRun rejected = runMpop(dir, {"cube", "read", "@bad.cube"});
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_NE(rejected.out.find("size found 65"), std::string::npos) << rejected.out;
    // Writing an identity of size 65 is refused as a bad argument.
    EXPECT_EQ(runMpop(dir, {"cube", "identity", "65", "@x.cube"}).exitCode, 2);

    // The identity LUT leaves a picture unchanged within 16-bit rounding.
    ASSERT_EQ(runMpop(dir, {"gen", "noise", "64", "48", "5", "@in.ppm"}).exitCode, 0);
    const MpopRun chain = runMpop(dir, {"chain", "--cube", "@id.cube", "@in.ppm", "@out.ppm"});
    ASSERT_EQ(chain.exitCode, 0) << chain.err;
    const int largest = largestDifference(dir, "@in.ppm", "@out.ppm");
    EXPECT_GE(largest, 0);
    EXPECT_LE(largest, 2);
    // The same file that read refused is refused with 2 when given to chain.
    EXPECT_EQ(runMpop(dir, {"chain", "--cube", "@bad.cube", "@in.ppm", "@out.ppm"}).exitCode, 2);
}

TEST(MpopCubeTest, EmptyStackMatchesFfmpegTrilinear)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // The comparison needs an outside reference, so the test is skipped rather than failed when
    // ffmpeg is absent.
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    // A LUT with curvature and channel mixing, so interpolation differences show.
    const int N = 9;
    QByteArray cube = "TITLE \"mix\"\nLUT_3D_SIZE 9\n";
    // Blue is the outer loop and red the inner one, so red varies fastest, the order the .cube
    // format lays out its entries in. r / 8.0 maps grid index 0..8 onto 0..1.
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                const double R = r / 8.0, G = g / 8.0, B = b / 8.0;
                char line[96];
                // Each output channel is a nonlinear function, and red and blue also mix in
                // another input channel, so trilinear and other interpolations give visibly
                // different results between grid points.
                std::snprintf(line, sizeof(line), "%8.6f %8.6f %8.6f\n", std::pow(R, 0.6) * 0.8 + 0.2 * B,
                              0.5 * G + 0.5 * G * G, std::sqrt(0.7 * B + 0.3 * R));
                cube += line;
            }
    QFile f(dir.filePath(QStringLiteral("mix.cube")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cube);
    f.close();
    ASSERT_EQ(runMpop(dir, {"gen", "noise", "64", "48", "11", "@in.ppm"}).exitCode, 0);
    const MpopRun chain = runMpop(dir, {"chain", "--cube", "@mix.cube", "@in.ppm", "@ours.ppm"});
    ASSERT_EQ(chain.exitCode, 0) << chain.err;

    QProcess p;
    // ffmpeg writes the result as rgb48be, 16-bit samples high byte first, so the file can be
    // compared with ours sample for sample.
    p.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                     dir.filePath(QStringLiteral("in.ppm")), QStringLiteral("-vf"),
                     QStringLiteral("lut3d=file=%1:interp=trilinear").arg(dir.filePath(QStringLiteral("mix.cube"))),
                     QStringLiteral("-pix_fmt"), QStringLiteral("rgb48be"), dir.filePath(QStringLiteral("peer.ppm"))});
    // The run is given at most 60 seconds.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const int largest = largestDifference(dir, "@ours.ppm", "@peer.ppm");
    EXPECT_GE(largest, 0);
    // Up to 8 out of 65535 is allowed between the two trilinear results.
    EXPECT_LE(largest, 8);
}

} // namespace
