// Focus and the bokehs through mpop, with shape pictures from the command line; and the shape
// generator, whose output is committed for the program's texture slots.

#include "tests/tools/MpopFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

class MpopBokehTest : public MpopFixture {};

TEST_F(MpopBokehTest, EveryKeyThroughTheExecutor)
{
    // A noise picture the filters visibly change, a flat one the tested blurs leave unchanged, and
    // a flat 32 x 32 square used as the bokeh shape.
    mpop({"gen", "noise", "48", "40", "4", "@in.ppm"});
    mpop({"gen", "flat", "48", "40", "30000,20000,10000", "@flat.ppm"});
    mpop({"gen", "flat", "32", "32", "65535", "@square.ppm"});
    // The square's full path in the test folder, used by the --texture arguments.
    const std::string square = dir.filePath("square.ppm").toStdString();
    const std::vector<std::string> bokeh = {"--row", "0=0", "--row", "1=0.5", "--row", "2=0.5", "--row", "3=0.25",
                                            "--row", "4=0.5", "--row", "5=0.5"};
    struct Case {
        std::vector<std::string> args;
        const char* input;
        int exit;     // 1: the operator failed
        int changed;  // exit of "diff": 0 unchanged (within 1), 1 changed
    };
    // Appends more to a copy of a, so the shared bokeh rows are reused unchanged.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    // The blur without a shape texture fails, and so does the light bokeh when its shape comes
    // through --texture8. Cases with exit 1 expect "result -1" and run nothing further.
    const std::vector<Case> cases = {
        {{"MP_calcPixelFocus", "--row", "0=0.75", "--row", "1=0.5", "--row", "2=0.5,0.5"}, "in.ppm", 0, 1},
        {{"MP_calcPixelFocus", "--row", "0=0.75", "--row", "1=0", "--row", "2=0.5,0.5"}, "flat.ppm", 0, 0},
        {with({"MP_calcPixelBokehBlur"}, with(bokeh, {"--texture", "68=" + square})), "in.ppm", 0, 1},
        {with({"MP_calcPixelBokehBlur"}, with(bokeh, {"--texture", "68=" + square})), "flat.ppm", 0, 0},
        {with({"MP_calcPixelBokehBlur"}, bokeh), "in.ppm", 1, 0},
        {with({"MP_calcPixelBokehLight"}, with(bokeh, {"--texture", "660=" + square})), "in.ppm", 0, 1},
        {with({"MP_calcPixelBokehLight"}, with(bokeh, {"--texture8", "660=" + square})), "in.ppm", 1, 0},
    };
    for (const Case& c : cases) {
        // Names the case by its key and by its index, found from its address in the vector.
        SCOPED_TRACE(c.args[0] + ", case " + std::to_string(&c - cases.data()));
        std::vector<std::string> run = {"run"};
        run.insert(run.end(), c.args.begin(), c.args.end());
        std::vector<std::string> inPlace = run;
        run.insert(run.end(), {std::string("@") + c.input, "@out.ppm"});
        // Runs the key on the input, expecting the case's exit code, and keeps the output for the
        // result check.
        const std::string out = mpop(run, c.exit);
        if (c.exit != 0) {
            EXPECT_NE(out.find("result -1"), std::string::npos) << out;
            continue;
        }
        EXPECT_NE(out.find("result 0"), std::string::npos);
        inPlace.insert(inPlace.end(), {"--in-place", std::string("@") + c.input, "@inplace.ppm"});
        mpop(inPlace);
        if (c.changed)
            mpop({"diff", std::string("@") + c.input, "@out.ppm"}, 1);
        else {
            // runMpop is called directly so that the diff's output can be read whatever it exits
            // with. "largest 0" or "largest 1\n" means no value moved by more than 1, and the
            // newline keeps "largest 10" and the like from matching.
            const MpopRun d = runMpop(dir, {"diff", std::string("@") + c.input, "@out.ppm"});
            EXPECT_TRUE(d.out.find("largest 0") != std::string::npos || d.out.find("largest 1\n") != std::string::npos)
                << d.out;
        }
        // In every successful case the in-place run must match the normal run exactly.
        mpop({"diff", "@out.ppm", "@inplace.ppm"});
    }
}

TEST_F(MpopBokehTest, DockListsOfferFocusAndLightBokehOnly)
{
    // "Bokeh" (version 14) runs by key only.
    const std::string lists = mpop({"catalogue", "--list"});
    // The list gives each key followed by its tab-separated display name.
    EXPECT_NE(lists.find("MP_calcPixelFocus\tFokus\t"), std::string::npos) << lists;
    EXPECT_NE(lists.find("MP_calcPixelBokehLight\tLicht-Bokeh\t"), std::string::npos);
    EXPECT_EQ(lists.find("MP_calcPixelBokehBlur"), std::string::npos);
}

TEST_F(MpopBokehTest, CommittedShapesAreTheGeneratorsOutput)
{
    // Writes every shape into the folder shapes in the test directory.
    mpop({"texture", "write-bokeh", "@shapes"});
    const QDir generated(dir.filePath("shapes"));
    const QDir committed(QStringLiteral(MP_SOURCE_DIR "/resources/textures"));
    QStringList names;
    // 32 an_ files and 18 li_ files, numbered with two digits from 01; the generator must write
    // exactly these 50 files.
    for (int i = 1; i <= 32; ++i)
        names << QStringLiteral("an_Bokeh%1.dat").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 18; ++i)
        names << QStringLiteral("li_bokeh%1.dat").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(generated.entryList(QDir::Files).size(), names.size());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile a(generated.filePath(name)), b(committed.filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        // 64 x 64 pixels at 6 bytes each; byte 3 of each pixel is read as the mask below.
        ASSERT_EQ(bytes.size(), 64 * 64 * 6);
        EXPECT_TRUE(bytes == b.readAll());
        // The mask (the green high byte) has an inside of at least 9 and an outside of 0 on the border.
        int inside = 0;
        for (int i = 0; i < 64 * 64; ++i)
            inside += static_cast<unsigned char>(bytes[6 * i + 3]) >= 9;
        // More than 200 of the 4096 pixels must be inside. Only the an_ shapes are also required
        // to be empty along the top row.
        EXPECT_GT(inside, 200);
        if (name.startsWith(QLatin1String("an_"))) {
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(bytes[6 * i + 3], 0) << "top row " << i;
        }
    }
    // The triangle points up: it is not point-symmetric, so the turn shows.
    QFile tri(generated.filePath(QStringLiteral("an_Bokeh05.dat")));
    ASSERT_TRUE(tri.open(QIODevice::ReadOnly));
    const QByteArray t = tri.readAll();
    // Counts the pixels of row y whose mask byte is at least 128.
    auto width = [&](int y) {
        int n = 0;
        for (int x = 0; x < 64; ++x)
            n += static_cast<unsigned char>(t[6 * (y * 64 + x) + 3]) >= 128;
        return n;
    };
    // Row 16 being narrower than row 40 means the shape widens downwards, with its point at the
    // top.
    EXPECT_LT(width(16), width(40));
    // Without a target folder, write-bokeh exits 2 and prints nothing.
    EXPECT_EQ(mpop({"texture", "write-bokeh"}, 2), "");
}

} // namespace
