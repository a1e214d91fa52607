// Film grain through mpop: every key on a generated picture, the same on every run and in place,
// another grain for another video frame; and the grain picture generator, whose output is
// committed for the program's texture slots 900-917.

#include "tests/tools/MpopFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

// Uses the shared fixture unchanged; each test builds its own argument lists.
class MpopGrainTest : public MpopFixture {};

// One curve row shared by the plain and the fractal grain rows.
const std::string kCurve = "0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1";

TEST_F(MpopGrainTest, EveryKeyRepeatsAndFollowsTheVideoFrame)
{
    mpop({"gen", "noise", "48", "40", "5", "@in.ppm"});
    // Writes the generated grain pictures into a "grain" folder inside the temporary folder.
    mpop({"texture", "write-grain", "@grain"});
    // A grain picture as mpop reads textures: the committed ".dat" is not a PPM, so a square.
    mpop({"gen", "flat", "16", "16", "40000", "@square.ppm"});
    // The last two entries, the texture option and its slot 905 value, are the ones the run
    // without a grain picture drops. The value is a full path because the fixture only rewrites
    // arguments that start with @.
    const std::vector<std::string> analog = {"--row", "0=0.3", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.5",
                                             "--row", "4=" + kCurve, "--row", "5=0,0,1,1,1", "--texture",
                                             "905=" + dir.filePath("square.ppm").toStdString()};
    // One row set shared by the three fractal keys.
    const std::vector<std::string> fractal = {"--row", "0=0.125", "--row", "1=0.5", "--row", "2=0.5125", "--row",
                                              "3=" + kCurve};
    struct Case {
        std::string key;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"MP_calcPixelAddGrain", {"--row", "0=0.5", "--row", "1=0.1", "--row", "2=" + kCurve}},
        {"MP_calcPixelFractalGrain", fractal},
        {"MP_calcPixelFractalHSVGrain", fractal},
        {"MP_calcPixelFractalHSLGrain", fractal},
        {"MP_calcPixelAnalogGrain", analog},
        {"MP_calcPixelAnalogHSVGrain", analog},
        {"MP_calcPixelAnalogHSLGrain", analog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Appends the case's rows, then the extra options, then the input and an @-prefixed
        // output, so the fixture maps both into the temporary folder.
        const auto run = [&](std::vector<std::string> extra, const std::string& out) {
            std::vector<std::string> a = {"run", c.key};
            a.insert(a.end(), c.rows.begin(), c.rows.end());
            a.insert(a.end(), extra.begin(), extra.end());
            a.insert(a.end(), {"@in.ppm", "@" + out});
            EXPECT_NE(mpop(a).find("result 0"), std::string::npos);
        };
        run({}, "still.ppm");
        run({"--threads", "1"}, "again.ppm");
        run({"--threads", "7", "--in-place"}, "inplace.ppm");
        run({"--video", "0,30"}, "frame0.ppm");
        run({"--video", "1,30"}, "frame1.ppm");
        // The grain must change the input at all, or every equality below would hold trivially.
        mpop({"diff", "@in.ppm", "@still.ppm"}, 1);
        // A run with default workers, one with a single worker and one with seven workers in place
        // must all be byte-equal.
        mpop({"diff", "@still.ppm", "@again.ppm"});
        mpop({"diff", "@still.ppm", "@inplace.ppm"});
        // A run without a video option must equal frame 0 of 30, while frame 1 must give other
        // grain.
        mpop({"diff", "@still.ppm", "@frame0.ppm"});
        mpop({"diff", "@frame0.ppm", "@frame1.ppm"}, 1);
    }
    // Without its grain picture the analog grain fails.
    std::vector<std::string> bare = {"run", "MP_calcPixelAnalogGrain"};
    // analog.end() - 2 leaves out "--texture" and its slot 905 value, so the key runs with that
    // slot empty.
    bare.insert(bare.end(), analog.begin(), analog.end() - 2);
    bare.insert(bare.end(), {"@in.ppm", "@out.ppm"});
    // mpop must exit 1 and report "result -1" rather than fail to start.
    EXPECT_NE(mpop(bare, 1).find("result -1"), std::string::npos);
}

TEST_F(MpopGrainTest, DockListsOfferTheThreeRgbKinds)
{
    const std::string lists = mpop({"catalogue", "--list"});
    // Each entry is searched with the tab after the key, its display name and the tab after that,
    // so only a complete, tab-separated list line matches.
    for (const char* offered : {"MP_calcPixelAddGrain\tKörnung hinzufügen\t", "MP_calcPixelFractalGrain\tFraktales_Korn\t",
                                "MP_calcPixelAnalogGrain\tAnaloges_Korn\t"})
        EXPECT_NE(lists.find(offered), std::string::npos) << offered << "\n" << lists;
    // The HSV and HSL kinds must not appear anywhere in the list, not even inside another line.
    for (const char* hidden : {"MP_calcPixelFractalHSVGrain", "MP_calcPixelFractalHSLGrain", "MP_calcPixelAnalogHSVGrain",
                               "MP_calcPixelAnalogHSLGrain"})
        EXPECT_EQ(lists.find(hidden), std::string::npos) << hidden;
}

TEST_F(MpopGrainTest, CommittedGrainPicturesAreTheGeneratorsOutput)
{
    mpop({"texture", "write-grain", "@grain"});
    const QDir generated(dir.filePath("grain"));
    // MP_SOURCE_DIR comes from the build, so the committed copies are read from the source tree
    // and not from the temporary folder.
    const QDir committed(QStringLiteral(MP_SOURCE_DIR "/resources/textures"));
    EXPECT_EQ(generated.entryList(QDir::Files).size(), 18);
    std::vector<int> covered;
    for (int i = 1; i <= 18; ++i) {
        // Pads to two digits: i = 7 gives "an_grain07.dat", and i = 18 gives "an_grain18.dat".
        const QString name = QStringLiteral("an_grain%1.dat").arg(i, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(name.toStdString());
        QFile a(generated.filePath(name)), b(committed.filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        // 64 × 64 pixels at six bytes each makes 24576 bytes.
        ASSERT_EQ(bytes.size(), 64 * 64 * 6);
        EXPECT_TRUE(bytes == b.readAll());
        // Reads bytes 2 and 3 of a pixel's six, low byte first; for x = 1, y = 2 the offset is 6 ×
        // 129 = 774, so it reads bytes 776 and 777.
        const auto green = [&](int x, int y) {
            const int at = 6 * (y * 64 + x);
            return static_cast<unsigned char>(bytes[at + 2]) | static_cast<unsigned char>(bytes[at + 3]) << 8;
        };
        int n = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                n += green(x, y) > 0;
                // The whole one-pixel frame around each picture must stay at zero.
                if (x == 0 || y == 0 || x == 63 || y == 63)
                    ASSERT_EQ(green(x, y), 0) << "edge " << x << "," << y;
            }
        EXPECT_GT(n, 40);
        covered.push_back(n);
    }
    // Fine to coarse: each third of the set covers more than the one before.
    int thirds[3] = {0, 0, 0};
    // Indices 0-5, 6-11 and 12-17 fall into thirds 0, 1 and 2.
    for (int i = 0; i < 18; ++i)
        thirds[i / 6] += covered[static_cast<std::size_t>(i)];
    EXPECT_LT(thirds[0], thirds[1]);
    EXPECT_LT(thirds[1], thirds[2]);
    // Without a target folder, write-grain exits 2 and prints nothing to standard output.
    EXPECT_EQ(mpop({"texture", "write-grain"}, 2), "");
}

} // namespace
