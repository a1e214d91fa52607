#include "document/SeriesUtils.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/document/Fixtures.h"
#include "tests/document/TestSupport.h"

#include <FreeImage.h>
#include <QtCore/QDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

TEST(ReScale, SizeRule)
{
    struct Case {
        int W, H;
        float percent, factor;
        int fixedW, fixedH;
        int w, h;
    } cases[] = {
        {4000, 3000, 10, 0, 0, 0, 1240, 930},   // k = 31
        {200, 150, 400, 0, 0, 0, 400, 300},
        {500, 100, 100, 0, 0, 0, 601, 120},     // the short side is lifted to 120.25
        {4000, 3000, 100, 0, 1000, 800, 1000, 800},
        {4000, 3000, 100, 0.5f, 0, 0, 2000, 1500},
        {4000, 3000, 100, 0, 0, 0, 4000, 3000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " at " << c.percent);
        float w = 0, h = 0;
        CalcReScaleSize(c.W, c.H, c.percent, c.factor, c.fixedW, c.fixedH, &w, &h);
        EXPECT_EQ(int(w), c.w);
        EXPECT_EQ(int(h), c.h);
    }
    // Shrunk in steps of 0.995 until it holds at most 715.827881 megapixels.
    float w = 0, h = 0;
    CalcReScaleSize(40000, 30000, 100, 0, 0, 0, &w, &h);
    EXPECT_LE(double(w) * double(h), 715827881.0);
    EXPECT_GT(double(w) * double(h), 715827881.0 * 0.99);
    EXPECT_NEAR(w / h, 4.0f / 3.0f, 1e-3f);
}

TEST(ReScale, BitmapsFromTheRawWindowSettings)
{
    STestWindows windows;
    SBitmap b(FreeImage_Allocate(500, 100, 24));
    b.reset(ReScaleImage(nullptr, b.release(), -1.0f, 0, 0));
    ASSERT_TRUE(b.p);
    EXPECT_EQ(FreeImage_GetWidth(b.p), 601u);
    EXPECT_EQ(FreeImage_GetHeight(b.p), 120u);

    // Unchanged size: the very same bitmap comes back.
    SBitmap unchanged(FreeImage_Allocate(300, 200, 24));
    EXPECT_EQ(ReScaleImage(nullptr, unchanged.p, -1.0f, 0, 0), unchanged.p);

    windows.raw->m_pScaleSpinBox->setValue(400);
    SBitmap small(FreeImage_Allocate(200, 150, 24));
    small.reset(ReScaleImage(nullptr, small.release(), -1.0f, 0, 0));
    EXPECT_EQ(FreeImage_GetWidth(small.p), 400u);
    EXPECT_EQ(FreeImage_GetHeight(small.p), 300u);

    // In filter plug-in mode the percentage is ignored.
    windows.main->m_strPluginType = QStringLiteral("FILTER");
    FIBITMAP *kept = small.p;
    EXPECT_EQ(ReScaleImage(nullptr, small.p, -1.0f, 0, 0), kept);
    windows.main->m_strPluginType.clear();

    EXPECT_EQ(ReScaleImage(nullptr, nullptr, -1.0f, 0, 0), nullptr);
}

// A sliver of a picture would be lifted to a side far above what the engine handles: refused and
// released instead of blown up into gigabytes.
TEST(ReScale, ExtremeAspectIsRefused)
{
    STestWindows windows;
    for (auto size : {std::pair{1, 60000}, std::pair{60000, 1}}) {
        FIBITMAP *b = FreeImage_Allocate(size.first, size.second, 24);
        ASSERT_TRUE(b);
        EXPECT_EQ(ReScaleImage(nullptr, b, -1.0f, 0, 0, QStringLiteral("/x/sliver.png")), nullptr);
    }
    // A fixed size above the limit is refused too.
    FIBITMAP *b = FreeImage_Allocate(10, 10, 24);
    EXPECT_EQ(ReScaleImage(nullptr, b, -1.0f, 40000, 100), nullptr);
}

TEST(SeriesUtils, FileNamesAndThumbnails)
{
    EXPECT_EQ(ExtractFileName(QStringLiteral("C:\\Bilder\\Reihe 1\\DSC_0001.NEF")), QStringLiteral("DSC_0001.NEF"));
    EXPECT_EQ(ExtractFileName(QStringLiteral("C:/Bilder/Reihe 1/DSC_0001.NEF")), QStringLiteral("DSC_0001.NEF"));
    EXPECT_EQ(ExtractFileName(QStringLiteral("Bild.tif")), QStringLiteral("Bild.tif"));

    struct Case {
        int W, H, w, h;
    } cases[] = {{1920, 1080, 213, 120}, {4000, 3000, 160, 120}, {150, 100, 150, 100}, {160, 2000, 160, 2000}};
    for (const Case &c : cases) {
        int w = -1, h = -1;
        EXPECT_EQ(CalcThumbnailSize(c.W, c.H, &w, &h), c.h) << c.W << "x" << c.H;
        EXPECT_EQ(w, c.w) << c.W << "x" << c.H;
    }
    EXPECT_EQ(CalcThumbnailSize(1920, 1080), 120);
}

class ChunkFiles : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { MP_UI_SetCompressData(GetParam() ? 1 : 0); }
    void TearDown() override { MP_UI_SetCompressData(0); }
    CTestFolder dir;
};

// A buffer split over three chunk files reads back identical, from the path, then the path with
// 1 and 2 appended; offsets beyond 32 bits are accepted by the writer's interface.
TEST_P(ChunkFiles, RoundTrip)
{
    std::vector<uint8_t> data(10007);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t((i * 7919) >> 3);
    const QString path = dir.Path(QStringLiteral("CMap0000.dat"));
    const int64_t parts[3][2] = {{0, 4000}, {4000, 4000}, {8000, 2007}};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(WriteBufferChunk(data.data(), parts[i][0], parts[i][1], BufferChunkPath(path, i)), eCHUNK_WRITTEN);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("1")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("2")));
    EXPECT_EQ(QFile(path).size() < 4000, GetParam());

    std::vector<uint8_t> back(data.size(), 0xEE);
    EXPECT_TRUE(ReadBufferChunks(back.data(), int64_t(back.size()), path));
    EXPECT_EQ(back, data);
}

// Missing, short, empty and oversized chunks: reported, the unread part zeroed, nothing written
// past the buffer.
TEST_P(ChunkFiles, DamagedChunksAreReported)
{
    std::vector<uint8_t> data(3000, 0x5A);
    const QString path = dir.Path(QStringLiteral("MWMap0000.dat"));
    ASSERT_EQ(WriteBufferChunk(data.data(), 0, 2000, path), eCHUNK_WRITTEN);

    // The second chunk is missing.
    std::vector<uint8_t> back(3000 + 16, 0xEE);
    EXPECT_FALSE(ReadBufferChunks(back.data(), 3000, path));
    EXPECT_EQ(back[1999], 0x5A);
    EXPECT_EQ(back[2000], 0);
    EXPECT_EQ(back[2999], 0);
    EXPECT_EQ(back[3000], 0xEE);

    // Chunks holding more than the buffer.
    ASSERT_EQ(WriteBufferChunk(data.data(), 0, 2000, path + QStringLiteral("1")), eCHUNK_WRITTEN);
    std::fill(back.begin(), back.end(), 0xEE);
    EXPECT_FALSE(ReadBufferChunks(back.data(), 3000, path));
    EXPECT_EQ(back[3000], 0xEE);

    // An empty chunk ends the reading.
    ASSERT_TRUE(Fixture::WriteFile(path + QStringLiteral("1"), QByteArray()));
    EXPECT_FALSE(ReadBufferChunks(back.data(), 3000, path));
    EXPECT_EQ(back[2500], 0);
}

TEST_P(ChunkFiles, WriteFailures)
{
    std::vector<uint8_t> data(5000, 1);
    EXPECT_EQ(WriteBufferChunk(data.data(), 0, 5000, dir.Path(QStringLiteral("no folder/x.dat"))), eCHUNK_CANNOT_OPEN);
    // A full disk: the write or the flush fails, which is not success.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        EXPECT_EQ(WriteBufferChunk(data.data(), 0, 5000, QStringLiteral("/dev/full")), eCHUNK_WRITE_FAILED);
    }
}

// A filling disk: a chunk cut off by a file-size limit is reported failed and the last good chunk
// file stays byte for byte (it used to be reported written with 16 of 100 bytes).
TEST_P(ChunkFiles, FileSizeLimitFailsAndKeepsTheOldChunk)
{
    // Noise, so that the compressed chunk is as large as the plain one.
    std::vector<uint8_t> data(300000);
    uint32_t state = 2463534242u;
    for (uint8_t &byte : data) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = uint8_t(state);
    }
    const QString path = dir.Path(QStringLiteral("CMap0000.dat"));
    ASSERT_EQ(WriteBufferChunk(data.data(), 0, 100, path), eCHUNK_WRITTEN);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    for (const int64_t length : {int64_t(100), int64_t(300000)}) {
        for (const long long limit : {16LL, 50LL, 70000LL}) {
            if (limit >= 70000 && length == 100)
                continue;
            const auto outcome = TestSupport::RunWithFileSizeLimit(
                limit, [&] { return WriteBufferChunk(data.data(), 0, length, path) == eCHUNK_WRITTEN; });
            EXPECT_EQ(outcome, TestSupport::LimitedOutcome::ReportedFailure) << length << " bytes, limit " << limit;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), old) << length << " bytes, limit " << limit;
            file.close();
        }
    }
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files), QStringList{QStringLiteral("CMap0000.dat")});
}

INSTANTIATE_TEST_SUITE_P(CompressionOffOn, ChunkFiles, testing::Bool());

// A compressed chunk whose header claims more than the buffer holds is not unpacked at all.
TEST(ChunkFilesCompressed, InflatedLengthIsRefused)
{
    CTestFolder dir;
    MP_UI_SetCompressData(1);
    const QByteArray packed = qCompress(QByteArray(100000, 'a'));
    const QString path = dir.Path(QStringLiteral("bomb.dat"));
    ASSERT_TRUE(Fixture::WriteFile(path, packed));
    std::vector<uint8_t> back(1000 + 8, 0xEE);
    EXPECT_FALSE(ReadBufferChunks(back.data(), 1000, path));
    EXPECT_EQ(back[0], 0);
    EXPECT_EQ(back[1000], 0xEE);
    // Garbage after a plausible header.
    QByteArray broken = qCompress(QByteArray(500, 'b'));
    broken.truncate(broken.size() - 6);
    ASSERT_TRUE(Fixture::WriteFile(path, broken));
    EXPECT_FALSE(ReadBufferChunks(back.data(), 500, path));
    MP_UI_SetCompressData(0);
}
