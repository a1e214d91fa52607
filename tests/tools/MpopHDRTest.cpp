// HDR weight maps through the mpop binary: Grey16 results written as PGM, read back by stat
// and diff.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Has its own process runner instead of the shared fixture, so a test can also read what mpop
// wrote to standard error.
class MpopHDRTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Runs mpop; arguments of the form @name become paths inside the temporary folder.
    std::string mpop(const std::vector<std::string>& args, int expectedExit = 0, std::string* err = nullptr) const
    {
        QStringList list;
        for (const std::string& a : args)
            list << (a.size() > 1 && a[0] == '@' ? dir.filePath(QString::fromStdString(a.substr(1)))
                                                 : QString::fromStdString(a));
        QProcess p;
        p.start(QStringLiteral(MPOP_PATH), list);
        // Waits at most 60000 ms; after a timeout the failure is recorded and the checks below
        // still run.
        EXPECT_TRUE(p.waitForFinished(60000));
        // A crash fails here even when the exit code happens to match.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        const std::string e = p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), expectedExit) << e;
        // Standard error is read once, then used both in the failure message and, when asked for,
        // in the caller's string.
        if (err)
            *err = e;
        return p.readAllStandardOutput().toStdString();
    }
    QByteArray file(const char* name) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // An unreadable or missing file gives an empty array, so the header and size checks fail
        // instead of the helper.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(MpopHDRTest, WeightMapsComeOutAsGrey16)
{
    mpop({"gen", "flat", "40", "30", "20000,30000,40000", "@flat.ppm"});
    struct Case {
        std::vector<std::string> run;
        std::string stat;
    };
    // Each case pairs run arguments with the summary text that stat must print for the weight map.
    const std::vector<Case> cases = {
        {{"MP_calcPixelHDRaverage", "--row", "2=0.5"}, "Grey min 32768 max 32768 mean 32768.0000"},
        {{"MP_calcPixelHDRaverage", "--row", "2=1"}, "Grey min 65535 max 65535 mean 65535.0000"},
        {{"MP_calcPixelHDRlinear", "--row", "0=0.2", "--row", "2=0.5", "--row", "5=1"}, "Grey min 1 max 1 mean 1.0000"},
        {{"MP_calcPixelHDRdetail", "--row", "0=0.01", "--row", "2=0.5", "--row", "5=1"}, "Grey min 1 max 1 mean 1.0000"},
        {{"MP_calcPixelFastHDRentropy", "--row", "2=0"}, "Grey min 1 max 1 mean 1.0000"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run"};
        args.insert(args.end(), c.run.begin(), c.run.end());
        // The grey-out option must come before the two paths, which stay last.
        args.insert(args.end(), {"--grey-out", "@flat.ppm", "@w.pgm"});
        mpop(args);
        EXPECT_TRUE(file("w.pgm").startsWith("P5\n40 30\n65535\n")) << c.run[0];
        // The header "P5\n40 30\n65535\n" is 3 + 6 + 6 = 15 bytes, and 40 × 30 two-byte samples
        // add 2400, making 2415.
        EXPECT_EQ(file("w.pgm").size(), 15 + 40 * 30 * 2) << c.run[0];
        const std::string stat = mpop({"stat", "@w.pgm"});
        EXPECT_TRUE(contains(stat, "size 40 30")) << stat;
        EXPECT_TRUE(contains(stat, c.stat)) << c.run[0] << ": " << stat;
    }
}

TEST_F(MpopHDRTest, DiffComparesWeightMaps)
{
    // 33 × 17 gives the 561 samples that diff counts below.
    mpop({"gen", "noise", "33", "17", "5", "@n.ppm"});
    mpop({"run", "MP_calcPixelHDRsatlig", "--row", "0=0.15", "--row", "2=0.5", "--row", "5=1", "--threads", "1",
          "--grey-out", "@n.ppm", "@a.pgm"});
    mpop({"run", "MP_calcPixelHDRsatlig", "--row", "0=0.15", "--row", "2=0.5", "--row", "5=1", "--threads", "7",
          "--grey-out", "@n.ppm", "@b.pgm"});
    // One worker and seven workers must give weight maps with no differing sample.
    EXPECT_TRUE(contains(mpop({"diff", "@a.pgm", "@b.pgm"}), "samples 561 differing 0"));
    mpop({"run", "MP_calcPixelHDRaverage", "--row", "2=0.5", "--grey-out", "@n.ppm", "@c.pgm"});
    // Another key gives another map: diff exits 1 but still compares all 561 samples.
    EXPECT_TRUE(contains(mpop({"diff", "@a.pgm", "@c.pgm"}, 1), "samples 561 differing"));
    std::string err;
    // Comparing a grey map with a colour picture is refused with exit 2, and the error mentions
    // grey.
    mpop({"diff", "@a.pgm", "@n.ppm"}, 2, &err);
    EXPECT_TRUE(contains(err, "grey")) << err;
    // A weight map is not an exposure.
    mpop({"run", "MP_calcPixelHDRaverage", "@a.pgm", "@d.pgm"}, 2, &err);
    // Running a key on a grey map exits 2, and the error names the P6 format it expects.
    EXPECT_TRUE(contains(err, "P6")) << err;
}

TEST_F(MpopHDRTest, DamagedGreyFilesAreRefused)
{
    struct Case {
        QByteArray bytes;
        std::string message;
    };
    // A 2 × 2 map at 65535 needs 8 sample bytes, so 7 is truncated; maxval 255, a zero width and
    // the P4 magic are each refused.
    const std::vector<Case> cases = {
        {QByteArray("P5\n2 2\n65535\n") + QByteArray(7, '\1'), "truncated"},
        {QByteArray("P5\n2 2\n255\n") + QByteArray(4, '\1'), "maxval"},
        {QByteArray("P5\n0 2\n65535\n"), "at least 1 x 1"},
        {QByteArray("P4\n2 2\n"), "magic"},
    };
    for (const Case& c : cases) {
        QFile f(dir.filePath("bad.pgm"));
        // Truncate makes each case replace the previous file completely.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        std::string err;
        // stat must refuse every damaged file with exit 2 and a message that names the fault.
        mpop({"stat", "@bad.pgm"}, 2, &err);
        EXPECT_TRUE(contains(err, c.message)) << err;
    }
}

} // namespace
