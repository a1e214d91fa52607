// Files into the series: size fixing, capacity, usage events and the steps after loading.
#include "tests/document/SeriesFixture.h"
#include "tests/document/Fixtures.h"

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <string>

using namespace seriestest;

namespace {

// An 8-bit picture file of w x h, a gentle gradient so that it develops quickly and evenly.
bool WritePicture(const QString &path, int w, int h, FREE_IMAGE_FORMAT fif = FIF_JPEG)
{
    SBitmap b(FreeImage_Allocate(w, h, 24));
    if (!b.p)
        return false;
    // Every pixel gets the same value in all three channels, 60 plus (x + y) * 120 / (w + h) in
    // integer steps; for 160 x 120 the top-left pixel is 60 and the far corner is 60 + 278 * 120 /
    // 280 = 179, so no value passes 180.
    for (int y = 0; y < h; ++y) {
        BYTE *row = FreeImage_GetScanLine(b.p, y);
        for (int x = 0; x < w; ++x)
            row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = BYTE(60 + (x + y) * 120 / (w + h));
    }
    // For JPEG the flag 90 is taken as the quality setting; other formats are saved with default
    // flags.
    return FreeImage_Save(fif, b.p, QFile::encodeName(path).constData(), fif == FIF_JPEG ? 90 : 0);
}

// Routes the main window's statistic and the usage-event hook into this fixture, so each test can
// read the largest-image statistic and the ordered list of usage event ids.
class SeriesLoadingTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        // The statistic is a member of this fixture, so TearDown clears this pointer before the
        // fixture's members are destroyed.
        windows.main->m_pHDRStatistic = &statistic;
        // Events are appended in the order they are raised, and the tests compare them as ordered
        // lists.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
    }
    void TearDown() override
    {
        // The static hook captures this; it is reset before the base teardown so that a later test
        // cannot write into a destroyed fixture.
        IShellServices::s_UsageEventHook = nullptr;
        windows.main->m_pHDRStatistic = nullptr;
        // One test turns batch mode on, and it must not carry over into the next test.
        MP_UI_SetBatchMode(0);
        SeriesTest::TearDown();
    }
    // A failed write is reported through EXPECT_TRUE, but the path is still returned, so the test
    // goes on and fails on its own checks.
    QString File(const char *name, int w, int h, FREE_IMAGE_FORMAT fif = FIF_JPEG)
    {
        const QString path = folder.Path(QString::fromUtf8(name));
        EXPECT_TRUE(WritePicture(path, w, h, fif));
        return path;
    }
    // Each request starts with no bitmap and a value of 0; the tests check afterwards that pBitmap
    // is still null once loading is done.
    static VecSExp Requests(const QStringList &paths)
    {
        VecSExp r;
        for (const QString &p : paths)
            r.append(SExp{p, nullptr, 0.0f});
        return r;
    }
    bool Logged(const char *text) const { return messages.Contains(QString::fromUtf8(text)); }

    CTestFolder folder;
    CMessages messages;
    QTemporaryDir statisticFolder;
    // Members are built in the order they are declared, so statisticFolder exists before its path,
    // with a trailing slash, is handed to the statistic.
    HDRStatistic statistic{statisticFolder.path() + QStringLiteral("/")};
    QStringList events;
};

// The test with one file into an empty series expects this text, and the test with three exposures
// already present does not.
const char kFull[] = "Die maximale Anzahl ladbarer Bilddateien ist erreicht.";
// The test expects this text only when some of the requested files do not end up in the series.
const char kNotAll[] = "Es konnten nicht alle Bilder geladen werden.";

} // namespace

TEST_F(SeriesLoadingTest, OneFileBecomesTheMasterAndIsCalculatedOnce)
{
    CExposureSeries s;
    VecSExp requests = Requests({File("Einzelbild.jpg", 160, 120)});
    s.LoadExposures(requests);

    ASSERT_EQ(s.GetExposureCount(), 1);
    EXPECT_TRUE(s.m_Exposures.front()->m_bMaster);
    EXPECT_FALSE(s.m_bFresh);
    EXPECT_TRUE(Logged(kFull));
    EXPECT_FALSE(Logged(kNotAll));
    // The test expects exactly one calculation after loading.
    EXPECT_EQ(windows.main->m_iChangeCounter, 1); // one calculation
    // The amount event comes before the size event; 160 x 120 = 19200 pixels falls into the 001
    // megapixel bucket.
    EXPECT_EQ(events, (QStringList{QStringLiteral("0171_ImageAmount001"), QStringLiteral("0151_ImageSizeTo001MP")}));
    // The statistic stores a pixel count, 160 * 120 = 19200, not a megapixel value.
    EXPECT_EQ(statistic.value(QStringLiteral("m_iLargestImageLoaded")), 160 * 120);
    EXPECT_EQ(s.m_iMemoryReserveCount, 0);
    EXPECT_EQ(s.m_pMemoryReserve, nullptr);
    // The request's bitmap pointer is still null after loading.
    EXPECT_EQ(requests.front().pBitmap, nullptr);
}

TEST_F(SeriesLoadingTest, FilesBeyondTheFirstAreDropped)
{
    // A file that does not decode comes first: it neither fixes the size nor stops the walk.
    QFile::remove(folder.Path(QStringLiteral("kaputt.jpg")));
    // Twelve bytes that do not decode as a picture, so this request yields nothing and the walk
    // goes on to the next file.
    ASSERT_TRUE(Fixture::WriteFile(folder.Path(QStringLiteral("kaputt.jpg")), QByteArray("\xFF\xD8\xFF garbage", 12)));
    CExposureSeries s;
    VecSExp requests = Requests({folder.Path(QStringLiteral("kaputt.jpg")), File("eins.jpg", 160, 120),
                                 File("zwei.jpg", 160, 120), File("drei.jpg", 200, 100)});
    s.LoadExposures(requests);

    // An empty series takes a single file, so zwei and drei are dropped; that is why both kFull
    // and kNotAll are logged.
    ASSERT_EQ(s.GetExposureCount(), 1);
    EXPECT_EQ(s.m_Exposures.front()->GetFileName(), QStringLiteral("eins.jpg"));
    // The size is fixed by the first file that decodes (eins, 160 x 120), not by the broken one
    // before it.
    EXPECT_EQ(s.m_iWidth, 160);
    EXPECT_EQ(s.m_iHeight, 120);
    EXPECT_TRUE(Logged(kFull));
    EXPECT_TRUE(Logged(kNotAll));
    for (const SExp &r : requests)
        EXPECT_EQ(r.pBitmap, nullptr);
}

TEST_F(SeriesLoadingTest, SizeFixingRescalesOnlyCloseSizes)
{
    // Three batch exposures keep the walk going; the new images do not fit them and are refused.
    CExposureSeries s;
    Fill(s, {0.2f, 0.4f, 0.6f});
    MP_UI_SetVerbose(1);
    // The empty path is skipped, but it still counts as one of the four requests in the amount
    // event.
    VecSExp requests = Requests({File("fest.jpg", 3000, 2000), File("nah.jpg", 4000, 3000), QString(),
                                 File("quadrat.jpg", 1000, 1000)});
    // The size-fixing trace only goes to stdout in verbose mode, so stdout is captured while
    // verbose mode is on.
    testing::internal::CaptureStdout();
    s.LoadExposures(requests);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);

    // None of the new images fits the three exposures already there, so the count stays at 3.
    EXPECT_EQ(s.GetExposureCount(), 3);
    EXPECT_NE(out.find("Size Fixed: 3000,2000 - Actual: 4000,3000"), std::string::npos);
    // What reached the series: the close one rescaled to the fixed size, the square as it was.
    EXPECT_EQ(out.find("- 4000,3000"), std::string::npos);
    size_t fixedCount = 0;
    for (size_t at = out.find("- 3000,2000"); at != std::string::npos; at = out.find("- 3000,2000", at + 1))
        ++fixedCount;
    // Two traces at 3000,2000: fest.jpg itself and nah.jpg after it was rescaled. None at
    // 4000,3000, so the close size never reaches the series at its own size.
    EXPECT_EQ(fixedCount, 2u);
    // The square is too far from 3:2 to be rescaled and is passed on at 1000,1000.
    EXPECT_NE(out.find("- 1000,1000"), std::string::npos);
    EXPECT_FALSE(Logged(kFull));
    EXPECT_FALSE(Logged(kNotAll));
    // Only the amount event is raised here (4 requests, bucket 004); no size event follows.
    EXPECT_EQ(events, QStringList{QStringLiteral("0174_ImageAmount004")});
}

TEST_F(SeriesLoadingTest, UsageEventsCountRequestsAndMegapixels)
{
    CExposureSeries s;
    QStringList paths;
    for (int i = 0; i < 11; ++i)
        paths << QString(); // counted, never loaded
    paths << File("gross.jpg", 6000, 4000);
    VecSExp requests = Requests(paths);
    s.LoadExposures(requests);
    ASSERT_EQ(s.GetExposureCount(), 1);
    // 6000 x 4000 = 24 million pixels falls into the 030 megapixel bucket.
    EXPECT_EQ(events, (QStringList{QStringLiteral("0181_ImageAmount015"), QStringLiteral("0156_ImageSizeTo030MP")}));
    EXPECT_TRUE(messages.Contains(QStringLiteral("gross.jpg: Bild wird vorbereitet")));
}

TEST_F(SeriesLoadingTest, BatchModeSendsNoEventButKeepsTheStatistic)
{
    MP_UI_SetBatchMode(1);
    // 1,000,000 is more than the 200 * 150 = 30000 pixels loaded below, so the stored largest
    // value must survive the load.
    statistic.addValue(QStringLiteral("m_iLargestImageLoaded"), 1000000);
    CExposureSeries s;
    VecSExp requests = Requests({File("Stapel.png", 200, 150, FIF_PNG)});
    s.LoadExposures(requests);
    ASSERT_EQ(s.GetExposureCount(), 1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(statistic.value(QStringLiteral("m_iLargestImageLoaded")), 1000000); // the largest stays
    // A larger value does replace the stored one.
    statistic.addValue(QStringLiteral("m_iLargestImageLoaded"), 2000000);
    EXPECT_EQ(statistic.value(QStringLiteral("m_iLargestImageLoaded")), 2000000);
}

TEST_F(SeriesLoadingTest, SyntheticExposureLeavesASeriesOfOneAlone)
{
    CExposureSeries s;
    Fill(s, {0.5f});
    // The only exposure is the synthetic source, so no synthetic exposure can be added next to it.
    s.m_pSyntheticSource = s.m_Exposures.front();
    // With a single exposure the call returns true and changes nothing; the change counter stays
    // at 0, so no calculation was started.
    EXPECT_TRUE(s.SetSyntheticExposure(nullptr, -1.0f, true, true));
    EXPECT_EQ(s.GetExposureCount(), 1);
    EXPECT_EQ(windows.main->m_iChangeCounter, 0);
    // The source itself or a stranger changes nothing either.
    CExposure stranger;
    EXPECT_TRUE(s.SetSyntheticExposure(s.m_Exposures.front(), 0.3f, true, true));
    // The source itself, or an exposure that is not in the series, also returns true and leaves
    // the series alone.
    EXPECT_TRUE(s.SetSyntheticExposure(&stranger, 0.3f, true, true));
    EXPECT_FALSE(s.m_Exposures.front()->m_bSynthetic);

    // Two real exposures: one more, made from the source, appended or in front.
    Fill(s, {0.7f});
    // With two real exposures the call returns false, adds a third exposure and puts it at the
    // front of the list.
    EXPECT_FALSE(s.SetSyntheticExposure(nullptr, 0.25f, false, false));
    ASSERT_EQ(s.GetExposureCount(), 3);
    EXPECT_TRUE(s.m_Exposures.front()->m_bSynthetic);
}
