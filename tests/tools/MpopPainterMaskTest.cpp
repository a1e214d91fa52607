// mpop mask: the painter's picker and brush through the tool, against the engine in this process.

#include "tests/tools/MpopFixture.h"

#include "dormant/engine/MP_PainterBrush.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Writes and reads raw 16-bit PNM files directly, so the tool's output can be checked sample by
// sample.
class MpopPainterMaskTest : public MpopFixture {
protected:
    // Writes a 16-bit picture (P6) or plane (P5), samples big-endian.
    void write(const std::string& name, int w, int h, int channels, const std::vector<std::uint16_t>& samples) const
    {
        // The maxval of 65535 makes every sample two bytes. For example, w=2, h=1 with one channel
        // gives the header "P5\n2 1\n65535\n".
        QByteArray bytes = QByteArray(channels == 1 ? "P5\n" : "P6\n") + QByteArray::number(w) + ' '
                           + QByteArray::number(h) + "\n65535\n";
        for (std::uint16_t v : samples) {
            // The high byte is written first; the reader below reassembles samples in the same
            // order.
            bytes.append(static_cast<char>(v >> 8));
            bytes.append(static_cast<char>(v & 0xFF));
        }
        QFile f(dir.filePath(QString::fromStdString(name)));
        // A failing ASSERT in a void helper returns only from the helper, not from the test, so
        // the caller then runs against a missing file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The samples of a P5 file of the expected size.
    std::vector<std::uint16_t> readGrey(const std::string& name, int w, int h) const
    {
        QFile f(dir.filePath(QString::fromStdString(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        const QByteArray header = "P5\n" + QByteArray::number(w) + ' ' + QByteArray::number(h) + "\n65535\n";
        EXPECT_TRUE(all.startsWith(header));
        // The expected byte count is the header plus two bytes per sample. The w * h product is
        // taken in qsizetype.
        EXPECT_EQ(all.size(), header.size() + static_cast<qsizetype>(w) * h * 2);
        std::vector<std::uint16_t> v;
        // The i + 1 bound drops a trailing odd byte rather than reading past the end.
        for (qsizetype i = header.size(); i + 1 < all.size(); i += 2)
            v.push_back(static_cast<std::uint16_t>((static_cast<unsigned char>(all[i]) << 8)
                                                   | static_cast<unsigned char>(all[i + 1])));
        return v;
    }
    // 64 x 32: grey 10000 in columns 0..31, 50000 in 32..63.
    void writeTwoRegions(const std::string& name) const
    {
        std::vector<std::uint16_t> s;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                s.insert(s.end(), 3, static_cast<std::uint16_t>(x < 32 ? 10000 : 50000));
        write(name, 64, 32, 3, s);
    }
};

TEST_F(MpopPainterMaskTest, PickReplacesOrRaises)
{
    writeTwoRegions("in.ppm");
    // The arguments are type 0, point (5, 16), which lies in the left half, and 0.5.
    const std::string out = mpop({"mask", "pick", "0", "5", "16", "0.5", "@in.ppm", "@mask.pgm"});
    EXPECT_NE(out.find("result 0"), std::string::npos) << out;
    const std::vector<std::uint16_t> mask = readGrey("mask.pgm", 64, 32);
    ASSERT_EQ(mask.size(), 64u * 32u);
    // Columns 30 to 33 beside the boundary are not checked, so the transition between full and
    // empty selection is left open.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(mask[y * 64 + x], 65535) << x << ", " << y;
        for (int x = 34; x < 64; ++x)
            ASSERT_EQ(mask[y * 64 + x], 0) << x << ", " << y;
    }
    // Raised into a base of 30000: the selected side rises, the rest keeps the base.
    write("base.pgm", 64, 32, 1, std::vector<std::uint16_t>(64 * 32, 30000));
    // Same pick as above, but merged into a flat plane of 30000 and run on three threads.
    mpop({"mask", "pick", "0", "5", "16", "0.5", "--raise", "@base.pgm", "--threads", "3", "@in.ppm", "@raised.pgm"});
    const std::vector<std::uint16_t> raised = readGrey("raised.pgm", 64, 32);
    ASSERT_EQ(raised.size(), 64u * 32u);
    // raised[0] is pixel (0, 0) on the picked side; raised[63] is pixel (63, 0) on the other side.
    EXPECT_EQ(raised[0], 65535);
    EXPECT_EQ(raised[63], 30000);

    // Refusals: an unknown type and a point outside print the code and write nothing; bad input
    // is exit 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"3", "5", "16", "0.5"}, {"0", "64", "0", "0.5"}}) {
        std::vector<std::string> a = {"mask", "pick"};
        a.insert(a.end(), args.begin(), args.end());
        a.insert(a.end(), {"@in.ppm", "@refused.pgm"});
        // Type 3 is refused, and so is x = 64, which equals the width and therefore lies past
        // column 63. Both exit 1 and print result -99.
        EXPECT_NE(mpop(a, 1).find("result -99"), std::string::npos);
        EXPECT_FALSE(QFile::exists(dir.filePath("refused.pgm")));
    }
    // The next three calls are refused as bad input with exit 2. Here the value 0.5 is replaced by
    // nan.
    mpop({"mask", "pick", "0", "5", "16", "nan", "@in.ppm", "@x.pgm"}, 2);
    // --raise is given the P6 input picture instead of a plane.
    mpop({"mask", "pick", "0", "5", "16", "0.5", "--raise", "@in.ppm", "@in.ppm", "@x.pgm"}, 2);
    // The fourth number is missing.
    mpop({"mask", "pick", "0", "5", "16", "@in.ppm", "@x.pgm"}, 2);
    // An unknown mask action with no further arguments.
    mpop({"mask", "paint"}, 2);
}

TEST_F(MpopPainterMaskTest, BrushWritesTheShapePlane)
{
    // This builds a gradient picture with R = x * 1000 and G = y * 1500. The largest values, 49000
    // and 58500, stay within 16 bits.
    std::vector<std::uint16_t> pic;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            pic.insert(pic.end(), {static_cast<std::uint16_t>(x * 1000), static_cast<std::uint16_t>(y * 1500), 20000});
    write("in.ppm", 50, 40, 3, pic);
    const std::string out =
        mpop({"mask", "brush", "2", "20", "18", "0.05", "0.8", "0.3", "0.2", "--threads", "3", "@in.ppm", "@shape.pgm"});
    EXPECT_NE(out.find("result 0"), std::string::npos) << out;
    // The tool writes the brush shape as a square P5 plane of MP_SP_BRUSH_SIZE on each side.
    const std::vector<std::uint16_t> shape = readGrey("shape.pgm", MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE);
    // The same brush is computed in this process, with the picture's 50 x 40 size passed
    // explicitly, so the tool's plane can be compared with the engine's buffer.
    MP_UI_CalcSPBrushShape(2, 20, 18, 50, 40, pic.data(), 0.05f, 0.8f, 0.3f, 0.2f);
    const std::vector<std::uint16_t> here(MP_UI_GetSPBrushBuffer(), MP_UI_GetSPBrushBuffer() + MP_SP_BRUSH_POINTS);
    EXPECT_EQ(shape, here);
    // Guards against both shapes being empty and matching trivially: the centre sample must be
    // above zero.
    EXPECT_GT(here[MP_SP_BRUSH_CENTRE * MP_SP_BRUSH_SIZE + MP_SP_BRUSH_CENTRE], 0);
    // One number short, so the call is refused as bad input with exit 2.
    mpop({"mask", "brush", "2", "20", "18", "0.05", "0.8", "0.3", "@in.ppm", "@shape.pgm"}, 2);
}

} // namespace
