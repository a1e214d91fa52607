// mpop catalogue: the catalogue's counts and log, its lists, and its checks as the tool prints them.

#include "tests/tools/MpopRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh temporary directory, and mpop runs the tool in that directory. A crash is
// recorded as a non-fatal failure, and the run is still returned so its exit code and output can
// be checked.
class MpopCatalogueTest : public ::testing::Test {
protected:
    // Files are written here by name, and the tool's arguments refer to them as "@name" (main.xml
    // is written, then passed as "@main.xml").
    QTemporaryDir dir;

    MpopRun mpop(const std::vector<std::string> &args) const
    {
        const MpopRun r = runMpop(dir, args);
        EXPECT_FALSE(r.crashed);
        return r;
    }

    // ASSERT_TRUE inside a void helper only returns from the helper, so a file that fails to open
    // leaves the test running without that file.
    void write(const char *name, const QByteArray &text) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

// There are two operators: a color one with pano="1" and a mask one without it. These give the
// "color 1 mask 1" and "panorama: 1" counts checked in the test.
const char kCatalogue[] =
    "<operators>\n"
    "<operator visible=\"1\" version=\"0\" name=\"Negativ\" kernel=\"MP_calcPixelNegative\" type=\"color\" pano=\"1\">"
    "<combo visible=\"1\" version=\"0\"/><geometry visible=\"1\" version=\"0\"/></operator>\n"
    "<operator visible=\"1\" version=\"0\" name=\"Sepia\" kernel=\"MP_calcPixelSepia\" type=\"mask\">"
    "<combo visible=\"1\" version=\"0\"/><geometry visible=\"1\" version=\"0\"/></operator>\n"
    "</operators>\n";

TEST_F(MpopCatalogueTest, StatsListAndCheck)
{
    write("main.xml", kCatalogue);
    // The add-on adds a third operator of type tonemapping, so the built count becomes 2 + 1 = 3.
    write("addon.xml", "<operators><operator visible=\"1\" version=\"0\" name=\"Ton\" kernel=\"MP_X\" "
                       "type=\"tonemapping\"><combo visible=\"1\" version=\"0\"/></operator></operators>");
    MpopRun r = mpop({"catalogue", "--file", "@main.xml", "--addon", "@addon.xml", "--stats"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(" init    "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" ms (2)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("successful\n"), std::string::npos) << r.out;
    // The three types each appear once. Only Negativ carries pano="1", so the panorama count is 1.
    EXPECT_NE(r.out.find("built: 3\ntypes: color 1 mask 1 tonemapping 1\npanorama: 1\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" ms - "), std::string::npos) << "the dock's step times are left out";

    // --list prints each type group with its count, then one tab-separated line per operator. Here
    // the tonemapping group comes first, and both main operators fall under postprocessing.
    r = mpop({"catalogue", "--file", "@main.xml", "--addon", "@addon.xml", "--list"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "tonemapping: 1\n  MP_X\tTon\t0\t0\npostprocessing: 2\n"
                     "  MP_calcPixelNegative\tNegativ\t4\t1\n  MP_calcPixelSepia\tSepia\t7\t0\n");

    // Wrong name, and mask after color: two faults, and the keys still missing.
    r = mpop({"catalogue", "--file", "@main.xml", "--check"});
    // Exit code 1 means the check ran and found faults. This is different from the 2 that a
    // refused command line gives below.
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("fault: MP_calcPixelSepia: \"Sepia\" (mask) instead of"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("fault: MP_calcPixelSepia: stands outside its type group"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("missing: "), std::string::npos) << r.out;

    // Without --file, the check must pass and report ok.
    r = mpop({"catalogue", "--check"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("catalogue ok\n"), std::string::npos) << r.out;

    // --stats and --list together are refused as bad arguments.
    r = mpop({"catalogue", "--stats", "--list"});
    EXPECT_EQ(r.exitCode, 2);
}

} // namespace
