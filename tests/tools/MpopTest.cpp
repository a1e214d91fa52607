// Runs the mpop binary as a user would and checks its output and exit status.

#include "engine/core/MP_Dispatcher.h"
#include "tests/tools/MpopRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Result = MpopRun;

// Unlike MpopFixture, this fixture hands back the whole MpopRun, so tests can inspect standard
// error, the exit code and whether mpop crashed.
class MpopTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Absolute path inside the temporary folder, for files the test itself writes or reads.
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile f(QString::fromStdString(path(name)));
        // ASSERT_TRUE in a void helper leaves only the helper; the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const char* name) const
    {
        QFile f(QString::fromStdString(path(name)));
        // A missing or unreadable file yields an empty array, which then fails the comparison
        // instead of stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Arguments of the form @name become paths inside the temporary folder. The commands
    // themselves are tested here: every one runs mpop.
    Result mpop(const std::vector<std::string>& args) const { return runMpop(dir, args, MpopTools::Process); }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(MpopTest, GeneratedImagesMeasureAsMade)
{
    struct Case {
        std::vector<std::string> gen;
        std::vector<std::string> lines;
    };
    // Each case generates img.ppm and stat must print every listed line; in the 2 x 3 ramp R and B
    // average 0 and 65535 to 32767.5, G averages 0, 32767 and 65535 to 98302 / 3 = 32767.3333, and
    // a 1 x 1 ramp gives R 0, G 0 and B 65535.
    const std::vector<Case> cases = {
        {{"gen", "flat", "8", "4", "1000,2000,65535", "@img.ppm"},
         {"size 8 4", "R min 1000 max 1000 mean 1000.0000", "G min 2000 max 2000 mean 2000.0000",
          "B min 65535 max 65535 mean 65535.0000"}},
        {{"gen", "flat", "3", "3", "7", "@img.ppm"}, {"R min 7 max 7", "G min 7 max 7", "B min 7 max 7"}},
        // Two columns: 0 and 65535; three rows: 0, 32767, 65535.
        {{"gen", "ramp", "2", "3", "@img.ppm"},
         {"size 2 3", "R min 0 max 65535 mean 32767.5000", "G min 0 max 65535 mean 32767.3333",
          "B min 0 max 65535 mean 32767.5000"}},
        {{"gen", "ramp", "1", "1", "@img.ppm"}, {"R min 0 max 0", "G min 0 max 0", "B min 65535 max 65535"}},
    };
    for (const Case& c : cases) {
        const Result g = mpop(c.gen);
        // ASSERT stops at the first failed generation, so stat never measures the img.ppm left by
        // the previous case.
        ASSERT_EQ(g.exitCode, 0) << c.gen[1] << ": " << g.err;
        const Result s = mpop({"stat", "@img.ppm"});
        ASSERT_EQ(s.exitCode, 0) << s.err;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(contains(s.out, line)) << c.gen[1] << ": missing '" << line << "' in\n" << s.out;
    }
}

TEST_F(MpopTest, WritesBigEndianSixteenBitPpm)
{
    // 258 is 0x0102, 1 is 0x0001 and 65535 is 0xFFFF; written high byte first, the two equal
    // pixels give the twelve bytes expected after the header.
    ASSERT_EQ(mpop({"gen", "flat", "2", "1", "258,1,65535", "@px.ppm"}).exitCode, 0);
    const QByteArray expected = QByteArray("P6\n2 1\n65535\n")
                                + QByteArray::fromHex("01020001ffff01020001ffff");
    EXPECT_EQ(readFile("px.ppm"), expected);

    // A header with comments and other whitespace reads the same samples.
    writeFile("hand.ppm", QByteArray("P6 # made by hand\n2\t1\n# maxval next\n65535\n")
                              + QByteArray::fromHex("01020001ffff01020001ffff"));
    // The hand-written header must read the same as the generated one: 2 x 1 pixels times 3
    // channels is 6 samples, none differing.
    const Result d = mpop({"diff", "@px.ppm", "@hand.ppm"});
    EXPECT_EQ(d.exitCode, 0) << d.err;
    EXPECT_TRUE(contains(d.out, "samples 6 differing 0 largest 0")) << d.out;
}

TEST_F(MpopTest, DiffCountsDifferencesAndNoiseFollowsItsSeed)
{
    ASSERT_EQ(mpop({"gen", "flat", "4", "2", "100", "@a.ppm"}).exitCode, 0);
    ASSERT_EQ(mpop({"gen", "flat", "4", "2", "100,103,100", "@b.ppm"}).exitCode, 0);
    Result d = mpop({"diff", "@a.ppm", "@b.ppm"});
    EXPECT_EQ(d.exitCode, 1);
    // 4 x 2 pixels times 3 channels is 24 samples; only G differs, by 103 - 100 = 3 in each of the
    // 8 pixels.
    EXPECT_TRUE(contains(d.out, "samples 24 differing 8 largest 3")) << d.out;

    ASSERT_EQ(mpop({"gen", "noise", "16", "8", "42", "@n1.ppm"}).exitCode, 0);
    ASSERT_EQ(mpop({"gen", "noise", "16", "8", "42", "@n2.ppm"}).exitCode, 0);
    ASSERT_EQ(mpop({"gen", "noise", "16", "8", "43", "@n3.ppm"}).exitCode, 0);
    // The same seed 42 must give identical pictures with exit 0, while seed 43 must differ.
    EXPECT_EQ(mpop({"diff", "@n1.ppm", "@n2.ppm"}).exitCode, 0);
    d = mpop({"diff", "@n1.ppm", "@n3.ppm"});
    EXPECT_EQ(d.exitCode, 1);
    // 16 x 8 pixels times 3 channels is 384 samples.
    EXPECT_TRUE(contains(d.out, "samples 384 differing")) << d.out;
    const Result s = mpop({"stat", "@n1.ppm"});
    // No channel of the noise picture may be all zero.
    EXPECT_FALSE(contains(s.out, "min 0 max 0")) << s.out;
}

// A key the dispatcher does not know, or one whose operator is not built yet, is an error: the
// input is not passed off as a result.
TEST_F(MpopTest, RunOfUnknownOrUnbuiltKeyFails)
{
    ASSERT_EQ(mpop({"gen", "ramp", "64", "48", "@in.ppm"}).exitCode, 0);
    // Each run pairs arguments with the text expected on standard error; the second run adds
    // parsed options and the third uses a prefix of real keys, and both must still be refused by
    // key.
    std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"run", "MP_calcPixelNoSuchOperator", "@in.ppm", "@out.ppm"}, "unknown kernel key"},
        {{"run", "MP_calcPixelNoSuchOperator", "--threads", "3", "--row", "0=0.5,-1,2e-3", "--row", "2=1", "--layer",
          "5,50", "@in.ppm", "@out.ppm"},
         "unknown kernel key"},
        // A prefix of real keys names none of them.
        {{"run", "MP_calcPixelTM", "@in.ppm", "@out.ppm"}, "unknown kernel key"},
    };
    // Adds a run for the first table entry whose driver is MP_KernelNotBuiltYet; when no entry has
    // it, only the three unknown-key runs are checked.
    for (int i = 0; i < MP_KernelDispatchTableSize; ++i)
        if (MP_KernelDispatchTable[i].driver == MP_KernelNotBuiltYet) {
            runs.push_back({{"run", MP_KernelDispatchTable[i].key, "@in.ppm", "@out.ppm"}, "no driver built yet"});
            break;
        }
    for (const auto& [args, message] : runs) {
        // out.ppm is removed before each run, so the existence check below can only see a file
        // written by that run.
        QFile::remove(QString::fromStdString(path("out.ppm")));
        const Result r = mpop(args);
        // Both refusals exit 2; args[1] is the key, streamed to name the failing run.
        EXPECT_EQ(r.exitCode, 2) << args[1];
        EXPECT_TRUE(contains(r.err, message)) << r.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path("out.ppm")))) << args[1];
    }
}

TEST_F(MpopTest, RunGoesThroughTheExecutor)
{
    ASSERT_EQ(mpop({"gen", "ramp", "64", "48", "@in.ppm"}).exitCode, 0);
    // The executor logs every run it computes, with the device and the run kind.
    Result r = mpop({"run", "MP_calcPixelExposureValue", "--row", "0=0.5", "--row", "1=0.5", "@in.ppm", "@out.ppm"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The log line holds the time in ms, then the key, device and run kind separated by slashes.
    EXPECT_TRUE(contains(r.out, " ms MP_calcPixelExposureValue/CPU/komplett(")) << r.out;
    // Black and white points at 0 and 1 change nothing: the executor skips them without a log line.
    r = mpop({"run", "MP_calcPixelmanualbwpoint", "--row", "0=0", "--row", "1=1", "@in.ppm", "@out.ppm"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The skipped run still prints result 0 but no log line, and its output must match the input
    // exactly.
    EXPECT_TRUE(contains(r.out, "result 0\n")) << r.out;
    EXPECT_FALSE(contains(r.out, "komplett")) << r.out;
    const Result d = mpop({"diff", "@in.ppm", "@out.ppm"});
    EXPECT_EQ(d.exitCode, 0) << d.out;
}

TEST_F(MpopTest, BadInputGivesMessageAndFailure)
{
    const QByteArray pixels16(4 * 4 * 6, '\x10');
    // ok.ppm is a valid 4 x 4 picture (96 sample bytes of 0x10) and other.ppm a valid 2 x 2 one;
    // the other files each break the reader in one way.
    writeFile("ok.ppm", QByteArray("P6\n4 4\n65535\n") + pixels16);
    writeFile("other.ppm", QByteArray("P6\n2 2\n65535\n") + QByteArray(24, '\0'));
    // short.ppm announces 4 x 4 but carries only 10 of the 96 sample bytes.
    writeFile("short.ppm", QByteArray("P6\n4 4\n65535\n") + QByteArray(10, '\0'));
    writeFile("eight.ppm", QByteArray("P6\n4 4\n255\n") + QByteArray(48, '\0'));
    writeFile("ascii.ppm", QByteArray("P3\n1 1\n65535\n1 2 3\n"));
    // A 1000000000 x 1000000000 header with 12 bytes behind it, refused by its announced size.
    writeFile("huge.ppm", QByteArray("P6\n1000000000 1000000000\n65535\n") + QByteArray(12, '\0'));
    writeFile("cut.ppm", QByteArray("P6\n4\n"));
    writeFile("zero.ppm", QByteArray("P6\n0 4\n65535\n"));
    // No whitespace between the maxval and the six sample bytes.
    writeFile("glued.ppm", QByteArray("P6\n1 1\n65535") + QByteArray(6, '\0'));
    writeFile("empty.ppm", QByteArray());

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Every case must exit 2 with its message on standard error; the MP_calcPixelX cases expect
    // option and file messages rather than an unknown key, so those checks come before the key is
    // looked up.
    const std::vector<Case> cases = {
        {{}, "usage"},
        {{"frobnicate"}, "unknown command"},
        {{"gen"}, "pattern missing"},
        {{"gen", "spiral", "4", "4", "@x.ppm"}, "unknown pattern"},
        {{"gen", "ramp", "4", "4"}, "expected WIDTH HEIGHT OUT.ppm"},
        {{"gen", "ramp", "0", "10", "@x.ppm"}, "at least 1"},
        {{"gen", "ramp", "-5", "10", "@x.ppm"}, "at least 1"},
        {{"gen", "ramp", "100000", "100000", "@x.ppm"}, "too large"},
        {{"gen", "flat", "4", "4", "70000", "@x.ppm"}, "0..65535"},
        {{"gen", "flat", "4", "4", "1,2", "@x.ppm"}, "V or R,G,B"},
        {{"gen", "noise", "4", "4", "abc", "@x.ppm"}, "seed"},
        {{"gen", "flat", "4", "4", "1", "@no/such/folder/x.ppm"}, "cannot create"},
        {{"stat"}, "expected IMG.ppm"},
        {{"stat", "@missing.ppm"}, "cannot open"},
        {{"stat", "@short.ppm"}, "truncated"},
        {{"stat", "@eight.ppm"}, "maxval 255"},
        {{"stat", "@ascii.ppm"}, "P6"},
        {{"stat", "@huge.ppm"}, "too large"},
        {{"stat", "@cut.ppm"}, "damaged PPM header"},
        {{"stat", "@zero.ppm"}, "at least 1 x 1"},
        {{"stat", "@glued.ppm"}, "whitespace expected"},
        {{"stat", "@empty.ppm"}, "P6"},
        {{"diff", "@ok.ppm"}, "expected A.ppm B.ppm"},
        {{"diff", "@ok.ppm", "@other.ppm"}, "sizes differ"},
        {{"diff", "@ok.ppm", "@short.ppm"}, "truncated"},
        {{"run"}, "kernel key missing"},
        {{"run", "MP_calcPixel", "@ok.ppm", "@x.ppm"}, "kernel key"},
        {{"run", "Sharpen", "@ok.ppm", "@x.ppm"}, "kernel key"},
        {{"run", "MP_calcPixelX", "@ok.ppm"}, "expected IN.ppm and OUT.ppm"},
        {{"run", "MP_calcPixelX", "@short.ppm", "@x.ppm"}, "truncated"},
        {{"run", "MP_calcPixelX", "--threads", "0", "@ok.ppm", "@x.ppm"}, "--threads must be 1..64"},
        {{"run", "MP_calcPixelX", "--threads"}, "--threads needs a value"},
        {{"run", "MP_calcPixelX", "--row", "11=1", "@ok.ppm", "@x.ppm"}, "K=v0,v1"},
        {{"run", "MP_calcPixelX", "--row", "0=0.5,nan", "@ok.ppm", "@x.ppm"}, "not a finite number"},
        {{"run", "MP_calcPixelX", "--row", "0:1", "@ok.ppm", "@x.ppm"}, "K=v0,v1"},
        {{"run", "MP_calcPixelX", "--layer", "70,50", "@ok.ppm", "@x.ppm"}, "MODE,OPACITY"},
        {{"run", "MP_calcPixelX", "--layer", "1,150", "@ok.ppm", "@x.ppm"}, "MODE,OPACITY"},
        {{"run", "MP_calcPixelX", "--row", "10=1", "--layer", "0,100", "@ok.ppm", "@x.ppm"}, "no row left"},
        {{"run", "MP_calcPixelX", "--fast", "@ok.ppm", "@x.ppm"}, "unknown option"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The joined argument line only labels failure messages.
        for (const std::string& a : c.args)
            line += a + " ";
        const Result r = mpop(c.args);
        // crashed is set on a timeout or an abnormal exit, which the exit code alone would not
        // show.
        EXPECT_FALSE(r.crashed) << line;
        EXPECT_EQ(r.exitCode, 2) << line << "\n" << r.err;
        EXPECT_TRUE(contains(r.err, c.message)) << line << ": expected '" << c.message << "' in\n" << r.err;
    }
    // No case, including those naming x.ppm as output, may leave x.ppm behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.ppm"))));
}

} // namespace
