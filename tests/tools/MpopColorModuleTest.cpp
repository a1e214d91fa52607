// mpop cm and cm-mask: the colour module's layers and masks through the tool.

#include "tests/tools/MpopFixture.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The picture helpers read and write 16-bit binary PNM files in the fixture's directory.
class MpopColorModuleTest : public MpopFixture {
protected:
    // A one-row picture of the given colours.
    void writeRow(const std::string& name, const std::vector<std::vector<int>>& colours) const
    {
        // Each colour is a list of 16-bit channel values, written high byte first after a P6
        // header of width n and height 1.
        QByteArray bytes = "P6\n" + QByteArray::number(static_cast<int>(colours.size())) + " 1\n65535\n";
        for (const auto& c : colours)
            for (int v : c) {
                bytes.append(static_cast<char>(v >> 8));
                bytes.append(static_cast<char>(v & 0xFF));
            }
        QFile f(dir.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The samples of a one-row P5 or P6 file of n pixels.
    std::vector<int> readRow(const std::string& name, int n, int channels) const
    {
        QFile f(dir.filePath(QString::fromStdString(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        const QByteArray header =
            QByteArray(channels == 1 ? "P5\n" : "P6\n") + QByteArray::number(n) + " 1\n65535\n";
        EXPECT_TRUE(all.startsWith(header));
        EXPECT_EQ(all.size(), header.size() + static_cast<qsizetype>(n) * channels * 2);
        std::vector<int> v;
        // The loop stops before an odd trailing byte, so a short file gives fewer samples rather
        // than reading past the end.
        for (qsizetype i = header.size(); i + 1 < all.size(); i += 2)
            v.push_back((static_cast<unsigned char>(all[i]) << 8) | static_cast<unsigned char>(all[i + 1]));
        return v;
    }
};

TEST_F(MpopColorModuleTest, LayersRecolourThePicture)
{
    writeRow("in.ppm", {{65535, 0, 0}, {0, 0, 65535}});
    const std::string out =
        mpop({"cm", "--layer", "0.95,0.05,0.8,1,0,0,0,0.33333334,0.9,0,0.5,0.5", "--threads", "3", "@in.ppm", "@out.ppm"});
    EXPECT_NE(out.find("result 0"), std::string::npos) << out;
    // The layer's twelve values turn pure red into pure green with three workers and leave pure
    // blue as it was.
    EXPECT_EQ(readRow("out.ppm", 2, 3), (std::vector<int>{0, 65535, 0, 0, 0, 65535}));

    // Layers run in the given order: green made by the first goes on to blue.
    mpop({"cm", "--layer", "0.95,0.05,0.8,1,0,0,0,0.33333334,0.9,0,0.5,0.5", "--layer",
          "0.28333334,0.38333334,0.8,1,0,0,0,0.6666667,0.9,0,0.5,0.5", "@in.ppm", "@two.ppm"});
    const std::vector<int> two = readRow("two.ppm", 2, 3);
    ASSERT_EQ(two.size(), 6u);
    // The red pixel, made green by the first layer and then blue by the second, may keep up to 1
    // of red and green from rounding.
    EXPECT_LE(two[0], 1);
    EXPECT_LE(two[1], 1);
    EXPECT_EQ(two[2], 65535);

    // Without a layer the picture is copied.
    mpop({"cm", "@in.ppm", "@copy.ppm"});
    EXPECT_EQ(readRow("copy.ppm", 2, 3), (std::vector<int>{65535, 0, 0, 0, 0, 65535}));
}

TEST_F(MpopColorModuleTest, Masks)
{
    // The four pixels are black, mid grey, pure red and pure green.
    writeRow("in.ppm", {{0, 0, 0}, {32768, 32768, 32768}, {65535, 0, 0}, {0, 65535, 0}});
    mpop({"cm-mask", "pickable", "0.1,1,0.1,1", "@in.ppm", "@pick.pgm"});
    // Black and mid grey are picked; the two saturated colours are not.
    EXPECT_EQ(readRow("pick.pgm", 4, 1), (std::vector<int>{65535, 65535, 0, 0}));
    const std::string out = mpop({"cm-mask", "select", "0.95,0.05,0.8,1,0,0,0", "@in.ppm", "@sel.pgm"});
    EXPECT_NE(out.find("result 0"), std::string::npos) << out;
    EXPECT_EQ(readRow("sel.pgm", 4, 1), (std::vector<int>{0, 0, 65535, 0}));
    mpop({"cm-mask", "select", "0.95,0.05,0.8,1,0,0,1", "--threads", "2", "@in.ppm", "@inv.pgm"});
    // Changing the seventh value from 0 to 1 gives the exact complement of the select mask {0, 0,
    // 65535, 0}.
    EXPECT_EQ(readRow("inv.pgm", 4, 1), (std::vector<int>{65535, 65535, 0, 65535}));
}

TEST_F(MpopColorModuleTest, BadArgumentsAreRefused)
{
    writeRow("in.ppm", {{1, 2, 3}});
    // The refused cases are: eleven layer values instead of twelve, a 2 in the seventh place, a
    // NaN, zero threads, no output, a missing input, three pickable values, six select values, and
    // an unknown mask kind.
    const std::vector<std::vector<std::string>> cases = {
        {"cm", "--layer", "0.95,0.05,0.8,1,0,0,0,0.3,0.9,0,0.5", "@in.ppm", "@out.ppm"},
        {"cm", "--layer", "0.95,0.05,0.8,1,0,0,2,0.3,0.9,0,0.5,0.5", "@in.ppm", "@out.ppm"},
        {"cm", "--layer", "nan,0.05,0.8,1,0,0,0,0.3,0.9,0,0.5,0.5", "@in.ppm", "@out.ppm"},
        {"cm", "--threads", "0", "@in.ppm", "@out.ppm"},
        {"cm", "@in.ppm"},
        {"cm", "@missing.ppm", "@out.ppm"},
        {"cm-mask", "pickable", "0.1,1,0.1", "@in.ppm", "@out.pgm"},
        {"cm-mask", "select", "0.1,1,0.1,1,0,0", "@in.ppm", "@out.pgm"},
        {"cm-mask", "other", "0.1,1,0.1,1", "@in.ppm", "@out.pgm"},
    };
    for (const auto& args : cases)
        mpop(args, 2);
    // Seven layers are built, each well-formed on its own, and the tool refuses this count.
    std::vector<std::string> seven = {"cm"};
    for (int i = 0; i < 7; ++i) {
        seven.push_back("--layer");
        seven.push_back("0,1,0,1,0,0,0,0.5,0.5,0.5,0.5,0.5");
    }
    seven.push_back("@in.ppm");
    seven.push_back("@out.ppm");
    mpop(seven, 2);
    // Every refused case names out.ppm, so its absence shows that none of them wrote output.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.ppm")));
}

} // namespace
