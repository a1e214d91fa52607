// The texture database reader and writer over a user texture folder, and the edge matching of
// texture making on small fixtures whose results are known by hand.
#include "dormant/selectivepainter/SePa_TextureDatabase.h"
#include "dormant/selectivepainter/SePa_UserTextureBuild.h"

#include "engine/core/MP_Buffers.h"
#include "tests/common/FileBytes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

using namespace SePa;

namespace {

using TestFiles::readAll;
using TestFiles::writeBytes;

// A database: count, flags, then a picture of one repeated byte per marked entry.
QByteArray database(qint32 count, const std::map<int, quint8> &pictures, int flagsWritten = -1)
{
    // Layout: a 4-byte little-endian signed count, then one flag byte per entry (1 where a picture
    // follows), then kUserTextureSlotBytes bytes per marked entry.
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(count, bytes.data());
    // A non-negative flagsWritten overrides the flag count to build broken files, e.g.
    // database(64, {}, 10) writes count 64 but only 10 flags.
    const int flags = flagsWritten >= 0 ? flagsWritten : count;
    for (int i = 0; i < flags; ++i)
        bytes.append(char(pictures.count(i) ? 1 : 0));
    // std::map iterates in entry order, so the pictures follow the flags in the same order.
    for (const auto &[entry, value] : pictures)
        bytes.append(QByteArray(int(kUserTextureSlotBytes), char(value)));
    return bytes;
}

// A slot picture of w x h x bpp bytes of one value.
void fillSlot(int slot, int w, int h, int bpp, quint8 value)
{
    // Frees the slot first because MP_UI_SetTexture takes the new block without freeing the old
    // one.
    MP_UI_FreeTexture(slot);
    auto *pixels = static_cast<unsigned char *>(MP_Alloc(std::size_t(w) * std::size_t(h) * std::size_t(bpp)));
    std::memset(pixels, value, std::size_t(w) * std::size_t(h) * std::size_t(bpp));
    // The slot owns the block from here on, and TearDown frees it with the other user slots.
    MP_UI_SetTexture(slot, w, h, pixels, bpp);
}

class TextureDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        folder = tmp.path() + QStringLiteral("/textures/");
        QDir().mkpath(folder);
        // Texture slots are process-wide, so each test starts and ends with the user slots empty.
        for (int i = 0; i < kUserTextureCount; ++i)
            MP_UI_FreeTexture(kUserTextureFirstSlot + i);
    }
    void TearDown() override
    {
        for (int i = 0; i < kUserTextureCount; ++i)
            MP_UI_FreeTexture(kUserTextureFirstSlot + i);
    }
    QString at(const QString &name) const { return tmp.path() + QLatin1Char('/') + name; }
    QString file(int entry) const { return folder + UserTextureFileName(entry); }
    // Hidden entries are listed too, so a stray temporary file left in the folder shows as a
    // change.
    QStringList listing() const { return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir tmp;
    QString folder;
};

} // namespace

TEST_F(TextureDatabase, WriterMarksOnlyWholeTexturesWithAFile)
{
    // No files: the count 64 and 64 zero flags.
    ASSERT_EQ(WriteTextureDatabase(at(QStringLiteral("none.tdb")), folder), 0);
    QByteArray expected = QByteArray::fromHex("40000000") + QByteArray(64, '\0');
    EXPECT_EQ(readAll(at(QStringLiteral("none.tdb"))), expected);

    // Slot 0 whole with its file, 1 file without pixels, 2 half size, 3 with 6 bytes per pixel,
    // 4 whole without a file.
    for (int i : {0, 1, 2, 3})
        ASSERT_TRUE(writeBytes(file(i), QByteArray("x")));
    // Slot 800 + entry holds each entry's picture. Only entry 0 has both a file and a full 1024 x
    // 1024 picture of 3 bytes per pixel, so it alone is marked.
    fillSlot(800, 1024, 1024, 3, 0x11);
    fillSlot(802, 512, 512, 3, 0x22);
    fillSlot(803, 1024, 1024, 6, 0x33);
    fillSlot(804, 1024, 1024, 3, 0x44);
    std::vector<float> fractions;
    // The progress callback runs once per entry with the fraction done: 1/64 after the first entry
    // and 1 after the 64th.
    ASSERT_EQ(WriteTextureDatabase(at(QStringLiteral("set.tdb")), folder, [&](float f) { fractions.push_back(f); }), 0);
    const QByteArray bytes = readAll(at(QStringLiteral("set.tdb")));
    // 4 count bytes, 64 flags, then the one picture of entry 0.
    ASSERT_EQ(bytes.size(), 68 + kUserTextureSlotBytes);
    EXPECT_EQ(bytes.mid(4, 6), QByteArray::fromHex("010000000000"));
    EXPECT_EQ(bytes.mid(68), QByteArray(int(kUserTextureSlotBytes), char(0x11)));
    ASSERT_EQ(fractions.size(), 64u);
    EXPECT_FLOAT_EQ(fractions.front(), 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
}

TEST_F(TextureDatabase, ReaderReplacesTheSetWithTheMarkedEntriesWidened)
{
    for (int i : {0, 5, 63})
        ASSERT_TRUE(writeBytes(file(i), QByteArray("old")));
    // Entries 0, 5 and 63 have files, but only 5 is marked, so the import must leave just
    // sp_005.dat.
    QByteArray db = database(64, {{5, 0x80}});
    // The last pixel of the entry: 0xFF.
    db[db.size() - 1] = char(0xFF);
    ASSERT_TRUE(writeBytes(at(QStringLiteral("in.tdb")), db));
    STextureDatabaseInfo info;
    // The check takes no folder; it reports the count and the number of marks.
    ASSERT_EQ(CheckTextureDatabase(at(QStringLiteral("in.tdb")), &info), 0);
    EXPECT_EQ(info.count, 64);
    EXPECT_EQ(info.marked, 1);

    ASSERT_EQ(ImportTextureDatabase(at(QStringLiteral("in.tdb")), folder), 0);
    EXPECT_EQ(listing(), QStringList{QStringLiteral("sp_005.dat")});
    const QByteArray wide = readAll(file(5));
    ASSERT_EQ(wide.size(), kUserTextureFileBytes);
    // Each 8-bit byte becomes a 16-bit sample by repeating it: 0x80 gives 0x8080, and the last
    // byte, 0xFF, gives 0xFFFF.
    EXPECT_EQ(wide.left(4), QByteArray::fromHex("80808080"));
    EXPECT_EQ(wide.right(2), QByteArray::fromHex("ffff"));
}

TEST_F(TextureDatabase, RefusedInputsChangeNothing)
{
    const QByteArray old0("first texture"), old9 = QByteArray(100, 'z');
    ASSERT_TRUE(writeBytes(file(0), old0));
    ASSERT_TRUE(writeBytes(file(9), old9));
    const QStringList before = listing();
    // cut ends one byte short of the picture, and trailing has one byte too many.
    QByteArray cut = database(64, {{3, 1}});
    cut.chop(1);
    QByteArray trailing = database(64, {{3, 1}});
    trailing.append('\0');
    // Marks at 64 and beyond would name files no slot owns.
    const QByteArray beyond = database(65, {{64, 7}});
    // The cases are: count -1, count 65 with a mark at 64, INT_MAX with only 8 flags, a picture
    // one byte short, one byte over, no bytes, half a count, and 10 of 64 flags. Check and import
    // must refuse each one alike.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"negative", database(-1, {}, 0)},
        {"sixty-five", beyond},
        {"huge", database(2147483647, {}, 8)},
        {"cut inside an entry", cut},
        {"one trailing byte", trailing},
        {"empty", QByteArray()},
        {"count only, half", QByteArray::fromHex("4000")},
        {"flags cut", database(64, {}, 10)},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = at(QStringLiteral("case%1.tdb").arg(n++));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        EXPECT_EQ(CheckTextureDatabase(path), UserTextureFileFailed);
        EXPECT_EQ(ImportTextureDatabase(path, folder), UserTextureFileFailed);
        // A refused file changes nothing: the listing and both old files stay as they were.
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(readAll(file(0)), old0);
        EXPECT_EQ(readAll(file(9)), old9);
    }
    // A folder or a missing file in place of a database; no name at all.
    EXPECT_EQ(ImportTextureDatabase(tmp.path(), folder), UserTextureFileFailed);
    EXPECT_EQ(ImportTextureDatabase(at(QStringLiteral("missing.tdb")), folder), UserTextureFileFailed);
    // An empty path gives its own code, UserTextureNoPath, rather than the file failure.
    EXPECT_EQ(ImportTextureDatabase(QString(), folder), UserTextureNoPath);
    EXPECT_EQ(WriteTextureDatabase(QString(), folder), UserTextureNoPath);
    EXPECT_EQ(listing(), before);
}

TEST_F(TextureDatabase, WriteThenReadRestoresTheSlots)
{
    // Distinct bytes per entry and position, so a shifted or swapped entry shows.
    for (int i : {0, 17, 63}) {
        ASSERT_TRUE(writeBytes(file(i), QByteArray("x")));
        MP_UI_FreeTexture(800 + i);
        auto *pixels = static_cast<unsigned char *>(MP_Alloc(std::size_t(kUserTextureSlotBytes)));
        for (qint64 k = 0; k < kUserTextureSlotBytes; ++k)
            pixels[k] = static_cast<unsigned char>(k * 31 + i);
        MP_UI_SetTexture(800 + i, 1024, 1024, pixels, 3);
    }
    std::vector<QByteArray> original;
    // Copies are taken before the slots are reloaded from the imported files below.
    for (int i : {0, 17, 63})
        original.emplace_back(reinterpret_cast<const char *>(MP_GetTextureData(800 + i)), int(kUserTextureSlotBytes));
    ASSERT_EQ(WriteTextureDatabase(at(QStringLiteral("round.tdb")), folder), 0);

    const QString other = at(QStringLiteral("other/textures/"));
    // The target folder does not exist yet; the import creates it and writes the three marked
    // entries.
    ASSERT_EQ(ImportTextureDatabase(at(QStringLiteral("round.tdb")), other), 0);
    EXPECT_EQ(QDir(other).entryList(QDir::Files).size(), 3);
    int n = 0;
    for (int i : {0, 17, 63}) {
        // Loading brings the 16-bit file back to 3 bytes per pixel, and these bytes must equal the
        // ones first written.
        ASSERT_TRUE(LoadUserTextureFile(other + UserTextureFileName(i), 800 + i));
        const TextureSlot slot = MP_GetTextureSlot(800 + i);
        ASSERT_EQ(slot.bytesPerPixel, 3);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(slot.pixels), int(kUserTextureSlotBytes)), original[size_t(n++)])
            << i;
    }
}

TEST_F(TextureDatabase, AFailedWriteKeepsTheOldFiles)
{
    // The target of an entry is a folder: nothing can be put in its place.
    ASSERT_TRUE(writeBytes(file(1), QByteArray("one")));
    ASSERT_TRUE(QDir().mkpath(file(5) + QStringLiteral("/inside")));
    ASSERT_TRUE(writeBytes(at(QStringLiteral("in.tdb")), database(64, {{1, 9}, {5, 9}})));
    // The import fails as a whole: entry 1's old file is not overwritten, although it could have
    // been, and no other file is left in the folder.
    EXPECT_EQ(ImportTextureDatabase(at(QStringLiteral("in.tdb")), folder), UserTextureFileFailed);
    EXPECT_EQ(readAll(file(1)), QByteArray("one"));
    EXPECT_TRUE(QFileInfo(file(5)).isDir());
    EXPECT_EQ(listing(), (QStringList{QStringLiteral("sp_001.dat"), QStringLiteral("sp_005.dat")}));

    // A database into a folder that does not exist.
    EXPECT_EQ(WriteTextureDatabase(at(QStringLiteral("no/such/folder/x.tdb")), folder), UserTextureFileFailed);
}

// ---- Edge matching ----

namespace {

// Two 1024 x 1024 pictures of three 16-bit samples per pixel. p is the picture the blends change
// in place and q the second buffer they are given; at addresses a sample of p by column, row and
// channel.
struct SPictures {
    std::vector<std::uint16_t> p = std::vector<std::uint16_t>(1024 * 1024 * 3), q = p;
    std::uint16_t &at(int x, int y, int c = 0) { return p[(std::size_t(y) * 1024 + std::size_t(x)) * 3 + std::size_t(c)]; }
};

} // namespace

TEST(TextureEdges, MirrorBlendMatchesTheBordersByTheSquareRootLaw)
{
    SPictures pic;
    for (int y = 0; y < 1024; ++y)
        for (int x = 512; x < 1024; ++x)
            for (int c = 0; c < 3; ++c)
                pic.at(x, y, c) = 65535;
    // The left half is 0 and the right half 65535, and after the blend each column holds one
    // value, checked on four rows. At x 0 the halves meet as 32767, half of 65535 rounded down,
    // and x 512 keeps 65535.
    MirrorBlendTexture(pic.p.data(), pic.q.data());
    const std::pair<int, int> expected[] = {{0, 32767}, {1, 31319}, {511, 35}, {512, 65535}, {1023, 34215}};
    for (int y : {0, 1, 600, 1023})
        for (const auto &[x, v] : expected)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pic.at(x, y, c), v) << "x " << x << " y " << y;
}

TEST(TextureEdges, RadialBlendKeepsTheCentreAndGivesTheCornersTheShiftedCopy)
{
    SPictures pic;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            pic.at(x, y) = std::uint16_t(x * 64 + y / 16);
    // Copied before the blend, which overwrites pic in place.
    const SPictures in = pic;
    auto original = [&](int x, int y) { return in.p[(std::size_t(y) * 1024 + std::size_t(x)) * 3]; };
    RadialBlendTexture(pic.p.data(), pic.q.data());
    EXPECT_EQ(pic.at(512, 512), original(512, 512));
    // The corners get the copy shifted by half a side: (0,0) shows the centre pixel, and (1023,0)
    // shows the pixel one column left of it.
    EXPECT_EQ(pic.at(0, 0), original(512, 512));
    EXPECT_EQ(pic.at(1023, 0), original(511, 512));
    EXPECT_EQ(pic.at(1023, 1023), original(511, 511));
    // Within half the radius of the centre the picture stays.
    EXPECT_EQ(pic.at(512 + 200, 512 - 100), original(712, 412));
}

TEST(TextureEdges, StencilStampsZigzagAlongBothSeams)
{
    const struct {
        float t;
        int n;
    } cases[] = {{0.03f, 25}, {0.06f, 12}, {0.1f, 7}, {0.05f, 15}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t);
        // Stamps come in pairs, one per seam, so the count is twice n.
        ASSERT_EQ(StencilSeamStampCount(c.t), 2 * c.n);
        std::vector<float> x(size_t(2 * c.n)), y = x, r = x;
        StencilSeamStamps(c.t, x.data(), y.data(), r.data());
        // Stamps at even indices run down the vertical seam from 0.8 t to 1 - 0.8 t, e.g. 0.08 to
        // 0.92 for t 0.1.
        EXPECT_FLOAT_EQ(y[0], 0.8f * c.t);
        EXPECT_FLOAT_EQ(y[size_t(2 * c.n - 2)], 1.0f - 0.8f * c.t);
        for (int k = 0; k < c.n; ++k) {
            // Vertical seam left of the middle for even k, right for odd; the horizontal mirrored.
            EXPECT_EQ(x[size_t(2 * k)] <= 0.5f, k % 2 == 0);
            // Each odd stamp mirrors its even one: its x is the even stamp's y, and its y is 1
            // minus the even stamp's x.
            EXPECT_NEAR(x[size_t(2 * k)] - 0.5f, 0.5f - y[size_t(2 * k + 1)], 1e-6f);
            EXPECT_FLOAT_EQ(x[size_t(2 * k + 1)], y[size_t(2 * k)]);
            // Only the radii of the vertical stamps are checked; each equals t.
            EXPECT_FLOAT_EQ(r[size_t(2 * k)], c.t);
        }
    }
}
