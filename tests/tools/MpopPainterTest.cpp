// mpop painter: the painter's effect pass through the tool.

#include "tests/tools/MpopFixture.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// These helpers duplicate the ones in the mask test: raw 16-bit PNM writing and reading in dir.
class MpopPainterTest : public MpopFixture {
protected:
    // Writes a 16-bit picture (P6) or plane (P5), samples big-endian.
    void write(const std::string& name, int w, int h, int channels, const std::vector<std::uint16_t>& samples) const
    {
        // The header ends in maxval 65535, so each sample that follows is two bytes, high byte
        // first.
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
    // A flat grey picture: three channels of v for each of the w * h pixels.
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
        // The size is checked on the decoded samples; a short file shows up here as a count
        // mismatch.
        EXPECT_EQ(v.size(), static_cast<std::size_t>(w) * h * 3);
        return v;
    }
    // The full file name in dir, for option values that take a path directly.
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
};

TEST_F(MpopPainterTest, ContrastThroughThePassAndItsMidToneVariant)
{
    writeGrey("u.ppm", 6, 4, 1000);
    writeGrey("p.ppm", 6, 4, 40000);
    // Slot 10 at 1 over a flat 1000 and a flat 40000 gives 47232 in every sample.
    std::string out = mpop({"painter", "--slot", "10=1", "@u.ppm", "@p.ppm", "@out.ppm"});
    EXPECT_NE(out.find("result 0\n"), std::string::npos) << out;
    EXPECT_EQ(read("out.ppm", 6, 4), std::vector<std::uint16_t>(6 * 4 * 3, 47232));

    // The same slot with variant 10=1 gives 45634 instead, on two threads.
    out = mpop({"painter", "--slot", "10=1", "--variant", "10=1", "--threads", "2", "@u.ppm", "@p.ppm", "@mid.ppm"});
    EXPECT_NE(out.find("result 0\n"), std::string::npos) << out;
    EXPECT_EQ(read("mid.ppm", 6, 4), std::vector<std::uint16_t>(6 * 4 * 3, 45634));

    // A 2 x 1 mask covers the left half; the brush square [0, 3] x [0, 3] of the picture-sized
    // masks ends before column 3; flags 0 only copy.
    write("half.pgm", 2, 1, 1, {65535, 0});
    // The 2 x 1 mask stretches over the 6-column picture, so its white half covers columns 0 to 2.
    // Those columns get the effect and columns 3 to 5 keep 40000.
    mpop({"painter", "--slot", "10=1@" + path("half.pgm"), "@u.ppm", "@p.ppm", "@half.ppm"});
    mpop({"painter", "--slot", "10=1", "--brush", "1,1,0.003", "@u.ppm", "@p.ppm", "@brush.ppm"});
    // With flags 0, the output is the second picture unchanged.
    mpop({"painter", "--slot", "10=1", "--flags", "0", "@u.ppm", "@p.ppm", "@none.ppm"});
    const std::vector<std::uint16_t> half = read("half.ppm", 6, 4), brush = read("brush.ppm", 6, 4);
    // Only row 0 and the first channel are compared.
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
    // small.ppm is one column narrower than u.ppm, for the size mismatch at the end of the test.
    writeGrey("small.ppm", 5, 4, 40000);
    // Two masks of different shapes, 2 x 1 and 1 x 2, are used in one run in the refused list
    // below.
    write("a.pgm", 2, 1, 1, {1, 2});
    write("b.pgm", 1, 2, 1, {1, 2});
    // All of these are refused with exit 2. The list covers: slot 15, a nan weight, an empty mask
    // path, a slot without a value, a variant with no slot set, variant 2, a brush with two
    // values, negative flags, zero threads, masks of different shapes, a P6 picture given as a
    // mask, and an unknown option.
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
    // The two input pictures differ in size.
    mpop({"painter", "@u.ppm", "@small.ppm", "@x.ppm"}, 2);
    // The output file is missing.
    mpop({"painter", "@u.ppm", "@p.ppm"}, 2);
    // None of the refused runs above may have written x.ppm.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.ppm")));
}

// Composite and texture masks with their fields: the neutral composite takes its picture with
// weights of 16383 (8000 -> 7999, 65535 -> 65531); zoom 0.5 over 8 x 8 masks on a 64 x 64
// picture touches only the centre square 31..32 without tiling; a flat mid-grey 8-bit texture
// shades grey 32768 to 28973.
TEST_F(MpopPainterTest, CompositeAndTextureMasks)
{
    writeGrey("u.ppm", 8, 8, 1000);
    writeGrey("p.ppm", 8, 8, 30000);
    writeGrey("c8000.ppm", 8, 8, 8000);
    writeGrey("cwhite.ppm", 8, 8, 65535);
    // The composite picture must be the same 8 x 8 size as the inputs.
    std::string out = mpop({"painter", "--composite", "2=" + path("c8000.ppm"), "@u.ppm", "@p.ppm", "@a.ppm"});
    EXPECT_NE(out.find("result 0\n"), std::string::npos) << out;
    EXPECT_EQ(read("a.ppm", 8, 8), std::vector<std::uint16_t>(8 * 8 * 3, 7999));
    // Slot 7 with strength=1 over white gives 65531.
    mpop({"painter", "--composite", "7=" + path("cwhite.ppm") + ",strength=1", "@u.ppm", "@p.ppm", "@b.ppm"});
    EXPECT_EQ(read("b.ppm", 8, 8), std::vector<std::uint16_t>(8 * 8 * 3, 65531));
    // --flags without 4 leaves the composite out.
    mpop({"painter", "--composite", "2=" + path("c8000.ppm"), "--flags", "1", "@u.ppm", "@p.ppm", "@c.ppm"});
    // The result is the second input, untouched.
    EXPECT_EQ(read("c.ppm", 8, 8), std::vector<std::uint16_t>(8 * 8 * 3, 30000));

    writeGrey("u64.ppm", 64, 64, 1000);
    writeGrey("p64.ppm", 64, 64, 30000);
    write("full.pgm", 8, 8, 1, std::vector<std::uint16_t>(64, 65535));
    // Both passes write z.ppm, so each reads back its own result before the next pass overwrites
    // it.
    for (int tiling : {0, 1}) {
        mpop({"painter", "--composite",
              "0=" + path("c8000.ppm") + ",zoom=0.5,tiling=" + std::to_string(tiling) + ",mask=" + path("full.pgm"),
              "--threads", "3", "@u64.ppm", "@p64.ppm", "@z.ppm"});
        const std::vector<std::uint16_t> z = read("z.ppm", 64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool centre = x >= 31 && x <= 32 && y >= 31 && y <= 32;
                // With tiling every sample becomes 7999; without it, only the centre square does.
                // Only the first channel is compared.
                ASSERT_EQ(z[(static_cast<std::size_t>(y) * 64 + x) * 3], tiling || centre ? 7999 : 30000)
                    << x << ", " << y << " tiling " << tiling;
            }
    }

    // 128 << 8 is 32768, a mid-grey 8-bit value stored in the 16-bit file and loaded into texture
    // id 1003.
    writeGrey("t.ppm", 16, 16, 128 << 8);
    writeGrey("g32.ppm", 32, 32, 32768);
    writeGrey("u32.ppm", 32, 32, 0);
    // Texture slot 4 refers to id 1003, which is loaded in the same run.
    out = mpop({"painter", "--texture8", "1003=" + path("t.ppm"), "--texture", "4=1003,quality=4,contrast=0",
                "@u32.ppm", "@g32.ppm", "@t32.ppm"});
    EXPECT_NE(out.find("result 0\n"), std::string::npos) << out;
    // A tolerance of 1 is allowed around 28973.
    for (std::uint16_t v : read("t32.ppm", 32, 32))
        ASSERT_NEAR(v, 28973, 1);
    // A slot without a texture changes nothing.
    mpop({"painter", "--texture", "4=1003", "@u32.ppm", "@g32.ppm", "@none.ppm"});
    EXPECT_EQ(read("none.ppm", 32, 32), std::vector<std::uint16_t>(32 * 32 * 3, 32768));
}

TEST_F(MpopPainterTest, BadCompositeAndTextureOptionsAreRefused)
{
    writeGrey("u.ppm", 6, 4, 1000);
    writeGrey("p.ppm", 6, 4, 40000);
    writeGrey("c.ppm", 6, 4, 5000);
    writeGrey("small.ppm", 5, 4, 5000);
    // The composite value is a full path, not an @name.
    const std::string c = path("c.ppm");
    // Each entry is refused with exit 2. The list covers: composite slot 8, an empty path, a field
    // without a value, an unknown field, a nan zoom, a fractional tiling, a size mismatch, and a
    // missing file; for textures, slot 16, a non-numeric id, an unknown field, a non-numeric
    // quality, texture8 id 1280, a missing texture file, and a bare --texture.
    const std::vector<std::vector<std::string>> refused = {
        {"--composite", "8=" + c},
        {"--composite", "0="},
        {"--composite", "0=" + c + ",zoom"},
        {"--composite", "0=" + c + ",frobnicate=1"},
        {"--composite", "0=" + c + ",zoom=nan"},
        {"--composite", "0=" + c + ",tiling=0.5"},
        {"--composite", "0=" + path("small.ppm")},
        {"--composite", "0=" + path("missing.ppm")},
        {"--texture", "16=3"},
        {"--texture", "0=three"},
        {"--texture", "0=3,gamma=1"},
        {"--texture", "0=3,quality=x"},
        {"--texture8", "1280=" + c},
        {"--texture8", "3=" + path("missing.ppm")},
        {"--texture"},
    };
    for (const auto& options : refused) {
        std::vector<std::string> a = {"painter"};
        a.insert(a.end(), options.begin(), options.end());
        a.insert(a.end(), {"@u.ppm", "@p.ppm", "@x.ppm"});
        mpop(a, 2);
    }
    // The refused runs must leave no output behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.ppm")));
}

} // namespace
