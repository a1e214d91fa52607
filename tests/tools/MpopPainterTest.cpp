// mpop painter: the painter's effect pass through the tool.

#include "tests/tools/MpopFixture.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class MpopPainterTest : public MpopFixture {
protected:
    // Writes a 16-bit picture (P6) or plane (P5), samples big-endian.
    void write(const std::string& name, int w, int h, int channels, const std::vector<std::uint16_t>& samples) const
    {
        QByteArray bytes = QByteArray(channels == 1 ? "P5\n" : "P6\n") + QByteArray::number(w) + ' '
                           + QByteArray::number(h) + "\n65535\n";
        for (std::uint16_t v : samples) {
            bytes.append(static_cast<char>(v >> 8));
            bytes.append(static_cast<char>(v & 0xFF));
        }
        QFile f(dir.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeGrey(const std::string& name, int w, int h, std::uint16_t v) const
    {
        write(name, w, h, 3, std::vector<std::uint16_t>(static_cast<std::size_t>(w) * h * 3, v));
    }
    // The samples of a P6 file of the expected size.
    std::vector<std::uint16_t> read(const std::string& name, int w, int h) const
    {
        QFile f(dir.filePath(QString::fromStdString(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        const QByteArray header = "P6\n" + QByteArray::number(w) + ' ' + QByteArray::number(h) + "\n65535\n";
        EXPECT_TRUE(all.startsWith(header));
        std::vector<std::uint16_t> v;
        for (qsizetype i = header.size(); i + 1 < all.size(); i += 2)
            v.push_back(static_cast<std::uint16_t>((static_cast<unsigned char>(all[i]) << 8)
                                                   | static_cast<unsigned char>(all[i + 1])));
        EXPECT_EQ(v.size(), static_cast<std::size_t>(w) * h * 3);
        return v;
    }
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
};

TEST_F(MpopPainterTest, ContrastThroughThePassAndItsMidToneVariant)
{
    writeGrey("u.ppm", 6, 4, 1000);
    writeGrey("p.ppm", 6, 4, 40000);
    std::string out = mpop({"painter", "--slot", "10=1", "@u.ppm", "@p.ppm", "@out.ppm"});
    EXPECT_NE(out.find("result 0\n"), std::string::npos) << out;
    EXPECT_EQ(read("out.ppm", 6, 4), std::vector<std::uint16_t>(6 * 4 * 3, 47232));

    out = mpop({"painter", "--slot", "10=1", "--variant", "10=1", "--threads", "2", "@u.ppm", "@p.ppm", "@mid.ppm"});
    EXPECT_NE(out.find("result 0\n"), std::string::npos) << out;
    EXPECT_EQ(read("mid.ppm", 6, 4), std::vector<std::uint16_t>(6 * 4 * 3, 45634));

    // A 2 x 1 mask covers the left half; the brush square [0, 3] x [0, 3] of the picture-sized
    // masks ends before column 3; flags 0 only copy.
    write("half.pgm", 2, 1, 1, {65535, 0});
    mpop({"painter", "--slot", "10=1@" + path("half.pgm"), "@u.ppm", "@p.ppm", "@half.ppm"});
    mpop({"painter", "--slot", "10=1", "--brush", "1,1,0.003", "@u.ppm", "@p.ppm", "@brush.ppm"});
    mpop({"painter", "--slot", "10=1", "--flags", "0", "@u.ppm", "@p.ppm", "@none.ppm"});
    const std::vector<std::uint16_t> half = read("half.ppm", 6, 4), brush = read("brush.ppm", 6, 4);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(half[x * 3], x < 3 ? 47232 : 40000) << x;
        EXPECT_EQ(brush[x * 3], x < 3 ? 47232 : 40000) << x;
    }
    EXPECT_EQ(read("none.ppm", 6, 4), std::vector<std::uint16_t>(6 * 4 * 3, 40000));
}

TEST_F(MpopPainterTest, BadInputIsRefused)
{
    writeGrey("u.ppm", 6, 4, 1000);
    writeGrey("p.ppm", 6, 4, 40000);
    writeGrey("small.ppm", 5, 4, 40000);
    write("a.pgm", 2, 1, 1, {1, 2});
    write("b.pgm", 1, 2, 1, {1, 2});
    const std::vector<std::vector<std::string>> refused = {
        {"--slot", "15=1"},
        {"--slot", "3=nan"},
        {"--slot", "3=1@"},
        {"--slot", "3"},
        {"--variant", "3=1"},
        {"--slot", "3=1", "--variant", "3=2"},
        {"--slot", "3=1", "--brush", "1,2"},
        {"--slot", "3=1", "--flags", "-1"},
        {"--slot", "3=1", "--threads", "0"},
        {"--slot", "3=1@" + path("a.pgm"), "--slot", "4=1@" + path("b.pgm")},
        {"--slot", "3=1@" + path("u.ppm")},
        {"--frobnicate"},
    };
    for (const auto& options : refused) {
        std::vector<std::string> a = {"painter"};
        a.insert(a.end(), options.begin(), options.end());
        a.insert(a.end(), {"@u.ppm", "@p.ppm", "@x.ppm"});
        mpop(a, 2);
    }
    mpop({"painter", "@u.ppm", "@small.ppm", "@x.ppm"}, 2);
    mpop({"painter", "@u.ppm", "@p.ppm"}, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.ppm")));
}

} // namespace
