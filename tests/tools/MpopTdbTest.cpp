// mpop tdb: texture databases written from a user folder, checked, and imported into another.
#include "tests/common/FileBytes.h"
#include "tests/tools/MpopFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

using TestFiles::readAll;
using TestFiles::writeBytes;

class MpopTdb : public MpopFixture {};

} // namespace

// A user folder without textures writes a 68-byte database, a four-byte header and 64 zero bytes,
// and check reports 64 entries with none marked.
TEST_F(MpopTdb, AnEmptyUserFolderGivesTheSixtyEightByteDatabase)
{
    // The folder must exist even though it is empty.
    QDir().mkpath(dir.filePath(QStringLiteral("user")));
    EXPECT_EQ(mpop({"tdb", "write", "@user", "@empty.tdb"}), "result 0\n");
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("empty.tdb"))), QByteArray::fromHex("40000000") + QByteArray(64, '\0'));
    EXPECT_EQ(mpop({"tdb", "check", "@empty.tdb"}), "count 64\nmarked 0\nentries\n");
}

TEST_F(MpopTdb, WrittenTexturesComeBackWithTheirHighBytesRepeated)
{
    // Samples 0x12AB: the slot keeps the high byte, the import writes 0x1212.
    QByteArray texture;
    texture.reserve(6291456);
    // 3145728 two-byte samples, low byte 0xAB first; every third sample has high byte 0x12 and the
    // others 0xFE, 6291456 bytes in all.
    for (int i = 0; i < 3145728; ++i)
        texture.append(char(0xAB)).append(char(i % 3 == 0 ? 0x12 : 0xFE));
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("user/textures/sp_003.dat")), texture));
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("user/textures/sp_040.dat")), texture));
    EXPECT_EQ(mpop({"tdb", "write", "@user", "@set.tdb"}), "result 0\n");
    // Only the high byte of each sample is stored, so each texture adds 3145728 bytes to the 68 of
    // the empty database.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("set.tdb"))).size(), 68 + 2 * 3145728);
    // The marked entries, 3 and 40, are the numbers in the two file names.
    EXPECT_EQ(mpop({"tdb", "check", "@set.tdb"}), "count 64\nmarked 2\nentries 3 40\n");

    // A file already in the target folder that the database does not hold.
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("other/textures/sp_010.dat")), QByteArray("old")));
    EXPECT_EQ(mpop({"tdb", "read", "@set.tdb", "@other"}), "result 0\n");
    const QDir textures(dir.filePath(QStringLiteral("other/textures")));
    // After the import only the two database textures are left; the old sp_010.dat is gone.
    EXPECT_EQ(textures.entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("sp_003.dat"), QStringLiteral("sp_040.dat")}));
    const QByteArray back = readAll(textures.filePath(QStringLiteral("sp_040.dat")));
    ASSERT_EQ(back.size(), 6291456);
    // Each stored byte returns as both bytes of its sample: 0x12 gives 1212 and 0xFE gives fefe,
    // in the order the samples were written.
    EXPECT_EQ(back.left(12), QByteArray::fromHex("1212fefefefe1212fefefefe"));
}

TEST_F(MpopTdb, RefusedDatabasesExitOneAndLeaveTheFolder)
{
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("user/textures/sp_001.dat")), QByteArray("keep")));
    QByteArray cut = QByteArray::fromHex("40000000") + QByteArray(64, '\0');
    // Sets one of the 64 bytes after the four-byte header of an otherwise empty database, which
    // check and read must both refuse.
    cut[4 + 7] = 1;
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("cut.tdb")), cut));
    EXPECT_EQ(mpop({"tdb", "check", "@cut.tdb"}, 1), "refused\n");
    // read exits 1 with result -3, and the next two checks prove sp_001.dat and the folder's file
    // count unchanged.
    EXPECT_EQ(mpop({"tdb", "read", "@cut.tdb", "@user"}, 1), "result -3\n");
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("user/textures/sp_001.dat"))), QByteArray("keep"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("user/textures"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // check without a database file is a usage error with exit 2.
    mpop({"tdb", "check"}, 2);
}
