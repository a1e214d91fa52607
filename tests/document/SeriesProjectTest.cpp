// The series in a project file and its side files.
#include "tests/document/SeriesFixture.h"

#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_DeGhost.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>

#include <string>

using namespace seriestest;

namespace {

// Saves a series into projekt.ini plus side files under the Daten folder, then loads it into a
// fresh series and compares the results.
class SeriesProjectTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        // Without compression the image side files are raw 16-bit RGB: 3000 x 2000 x 3 x 2 =
        // 36,000,000 bytes, which the slice sizes below are checked against.
        MP_UI_SetCompressData(0);
        HDRProgressThread::announceStep(9, false);
        HDRProgressThread::announceStep(10, false);
    }
    void TearDown() override
    {
        // The block coder hooks are static and some tests replace them, so the DCT functions are
        // put back after every test.
        CAlignmentThread::s_pEncodeBlock = MP_EncodeBlockDCT;
        CAlignmentThread::s_pDecodeBlock = MP_DecodeBlockDCT;
        SeriesTest::TearDown();
    }
    QString Data() const { return folder.Path(QStringLiteral("Daten")); }
    // Each call opens a new QSettings on the same file; the tests close one, by ending its scope,
    // before another reads the file, because QSettings writes pending changes back when it is
    // destroyed.
    std::unique_ptr<QSettings> Settings()
    {
        return std::make_unique<QSettings>(folder.Path(QStringLiteral("projekt.ini")), QSettings::IniFormat);
    }
    void Save(CExposureSeries &s)
    {
        // The data folder must exist beforehand: when SaveProject is given a missing folder it
        // reports a file error instead of success.
        QDir().mkpath(Data());
        auto settings = Settings();
        s.SaveProject(settings.get(), Data());
    }
    void Load(CExposureSeries &s)
    {
        auto settings = Settings();
        s.LoadProject(settings.get(), Data());
    }
    // QFileInfo gives 0 for a file that does not exist, so a missing slice fails the size checks
    // instead of crashing.
    qint64 SizeOf(const QString &name) const { return QFileInfo(Data() + QLatin1Char('/') + name).size(); }
    bool Exists(const QString &name) const { return QFile::exists(Data() + QLatin1Char('/') + name); }
    // Copies width * height * 3 samples, so images can be compared as vectors.
    static std::vector<uint16_t> Image(const CExposure *e)
    {
        return {e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3};
    }

    CTestFolder folder;
    CMessages messages;
};

} // namespace

TEST_F(SeriesProjectTest, SlicesFollowTheMultithreadOption)
{
    // With 8 workers, the multithreaded save splits the 36,000,000 bytes into 8 slices of
    // 4,500,000: CMap0000.dat, then .dat1 to .dat7.
    MP_SettingsSetWorkersAndScreen(8, 1920, 1080);
    for (const bool multithread : {true, false}) {
        SCOPED_TRACE(multithread);
        // A new folder per round, so slices left over from the multithreaded round cannot satisfy
        // the checks of the single-file round.
        folder = CTestFolder();
        windows.options->m_pMultithreadCompressionCheckBox->setChecked(multithread);
        CExposureSeries s;
        Fill(s, {0.5f}, 3000, 2000);
        s.m_Exposures.front()->m_bMaster = true;
        // One ghost-map entry is set so the test can check that the ghost map is written and read
        // back as well.
        s.m_Exposures.front()->m_pGhostMap[4321] = -77;
        Save(s);
        if (multithread) {
            EXPECT_EQ(SizeOf(QStringLiteral("CMap0000.dat")), 4500000);
            for (int i = 1; i < 8; ++i)
                EXPECT_EQ(SizeOf(QStringLiteral("CMap0000.dat%1").arg(i)), 4500000);
            EXPECT_FALSE(Exists(QStringLiteral("CMap0000.dat8")));
        } else {
            EXPECT_EQ(SizeOf(QStringLiteral("CMap0000.dat")), 36000000);
            EXPECT_FALSE(Exists(QStringLiteral("CMap0000.dat1")));
        }
        EXPECT_TRUE(messages.Contains(QStringLiteral("Projekt gespeichert")));

        CExposureSeries loaded;
        Load(loaded);
        ASSERT_EQ(loaded.GetExposureCount(), 1);
        EXPECT_EQ(std::memcmp(loaded.m_Exposures.front()->m_pImage, s.m_Exposures.front()->m_pImage, 36000000), 0);
        EXPECT_EQ(loaded.m_Exposures.front()->m_pGhostMap[4321], -77);
        // After loading, the synthetic source points at the one loaded exposure.
        EXPECT_EQ(loaded.m_pSyntheticSource, loaded.m_Exposures.front());
    }
}

TEST_F(SeriesProjectTest, OnlyTheFirstExposureIsStored)
{
    CExposureSeries s;
    Fill(s, {0.5f, 0.3f, 0.7f});
    CExposure *real = s.m_Exposures.front();
    real->m_bMaster = true;
    real->m_fGlobalWeight = 0.375f;
    real->m_fExposureValue = 0.625f;
    real->m_bDark = true;
    s.m_pSyntheticSource = real;
    for (int i : {1, 2}) {
        s.m_Exposures[size_t(i)]->m_bSynthetic = true;
        s.m_Exposures[size_t(i)]->m_fExposureValue = 0.25f * float(i);
    }
    Save(s);
    {
        auto settings = Settings();
        // Size records all three exposures, but only Exposure0000 gets a file name, and loading
        // gives back one exposure while its message still says 1/3.
        EXPECT_EQ(settings->value(QStringLiteral("ExposureSeries/Size")).toUInt(), 3u);
        EXPECT_EQ(settings->value(QStringLiteral("ExposureSeries/Width")).toUInt(), 64u);
        EXPECT_EQ(settings->value(QStringLiteral("Exposure0000/FileName")).toString(), QStringLiteral("Belichtung 1.tif"));
        EXPECT_FALSE(settings->contains(QStringLiteral("Exposure0001/FileName")));
        // A project without the Flat key restores false.
        settings->remove(QStringLiteral("Exposure0000/Flat"));
    }
    // The first exposure gets two side files, CMap0000.dat and MWMap0000.dat.
    EXPECT_TRUE(Exists(QStringLiteral("CMap0000.dat")));
    EXPECT_TRUE(Exists(QStringLiteral("MWMap0000.dat")));

    CExposureSeries loaded;
    Load(loaded);
    ASSERT_EQ(loaded.GetExposureCount(), 1);
    const CExposure *e = loaded.m_Exposures.front();
    EXPECT_TRUE(messages.Contains(QStringLiteral("Belichtungsreihenbild wird dekomprimiert ... 1/3")));
    EXPECT_TRUE(messages.Contains(QStringLiteral("Projekt geladen")));
    EXPECT_EQ(e->m_fGlobalWeight, 0.375f);
    EXPECT_EQ(e->m_fExposureValue, 0.625f);
    EXPECT_TRUE(e->m_bDark);
    EXPECT_FALSE(e->m_bFlat);
    EXPECT_TRUE(e->m_bMaster);
    EXPECT_EQ(Image(e), Image(real));
}

TEST_F(SeriesProjectTest, EmptySeriesStoresOnlyItsKeys)
{
    CExposureSeries s;
    Save(s);
    auto settings = Settings();
    QStringList keys = settings->allKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("ExposureSeries/Height"), QStringLiteral("ExposureSeries/HeightPrev"),
                                 QStringLiteral("ExposureSeries/ScalingFactor"), QStringLiteral("ExposureSeries/Size"),
                                 QStringLiteral("ExposureSeries/Width"), QStringLiteral("ExposureSeries/WidthPrev")}));
    // An empty series stores its width as 4294967295, the 32-bit all-ones value, and writes no
    // side files.
    EXPECT_EQ(settings->value(QStringLiteral("ExposureSeries/Width")).toUInt(), 4294967295u);
    EXPECT_FALSE(Exists(QStringLiteral("CMap0000.dat")));
    EXPECT_FALSE(Exists(QStringLiteral("MWMap0000.dat")));
    EXPECT_TRUE(messages.Contains(QStringLiteral("Projekt gespeichert")));
}

TEST_F(SeriesProjectTest, UnwritableSliceIsAnErrorNotASuccess)
{
    for (const bool multithread : {true, false}) {
        SCOPED_TRACE(multithread);
        // Messages are cleared each round so the second round cannot pass on the first round's
        // text.
        messages.texts.clear();
        windows.options->m_pMultithreadCompressionCheckBox->setChecked(multithread);
        CExposureSeries s;
        Fill(s, {0.5f});
        auto settings = Settings();
        // The target folder does not exist, so writing the slices fails in both modes.
        s.SaveProject(settings.get(), folder.Path(QStringLiteral("fehlt/gar/nicht")));
        EXPECT_TRUE(messages.Contains(QStringLiteral("Dateifehler: Eine Datei konnte nicht geschrieben werden")));
        EXPECT_FALSE(messages.Contains(QStringLiteral("Projekt gespeichert")));
    }
    // The slice writer itself: every failed slice counts.
    const std::vector<uint8_t> bytes(100, 7);
    // For a missing folder the writer returns 1 in both modes; a zero-length buffer returns 0 and
    // creates no file.
    EXPECT_EQ(CExposureSeries::WriteBufferFiles(bytes.data(), 100, folder.Path(QStringLiteral("no/dir/x")), true), 1);
    EXPECT_EQ(CExposureSeries::WriteBufferFiles(bytes.data(), 100, folder.Path(QStringLiteral("no/dir/x")), false), 1);
    EXPECT_EQ(CExposureSeries::WriteBufferFiles(bytes.data(), 0, folder.Path(QStringLiteral("leer")), false), 0);
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("leer"))));
}

TEST_F(SeriesProjectTest, MissingImageFileLoadsZeroedWithALogLine)
{
    CExposureSeries s;
    Fill(s, {0.5f});
    Save(s);
    // Only the image side file is removed; the weight file MWMap0000.dat stays.
    QFile::remove(Data() + QStringLiteral("/CMap0000.dat"));

    testing::internal::CaptureStdout();
    CExposureSeries loaded;
    Load(loaded);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(loaded.GetExposureCount(), 1);
    // The missing image loads as all zeros, 64 * 48 * 3 samples, and its file name is printed to
    // stdout; the load still counts as a success, and no message of type 2 is sent.
    EXPECT_EQ(Image(loaded.m_Exposures.front()), std::vector<uint16_t>(64 * 48 * 3, 0));
    EXPECT_NE(out.find("CMap0000.dat"), std::string::npos);
    EXPECT_EQ(out.find("MWMap0000.dat"), std::string::npos);
    EXPECT_TRUE(messages.Contains(QStringLiteral("Projekt geladen")));
    EXPECT_EQ(std::count(messages.types.begin(), messages.types.end(), 2), 0);
}

TEST_F(SeriesProjectTest, ImplausibleSizesAreRefused)
{
    struct SCase {
        qint64 w, h, pw, ph;
    };
    // Each case is refused: a width of all ones, a width of 0, 32768 wide, 30000 x 30000, a
    // preview wider than the image (65 > 64), and a preview width of 0.
    const SCase cases[] = {
        {4294967295LL, 48, 32, 24}, {0, 48, 1, 1},       {32768, 10, 10, 5},
        {30000, 30000, 100, 100},   {64, 48, 65, 24},    {64, 48, 0, 24},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.w);
        messages.texts.clear();
        {
            auto settings = Settings();
            // The file is cleared first, so only these five keys are present.
            settings->clear();
            settings->setValue(QStringLiteral("ExposureSeries/Size"), 1u);
            settings->setValue(QStringLiteral("ExposureSeries/Width"), c.w);
            settings->setValue(QStringLiteral("ExposureSeries/Height"), c.h);
            settings->setValue(QStringLiteral("ExposureSeries/WidthPrev"), c.pw);
            settings->setValue(QStringLiteral("ExposureSeries/HeightPrev"), c.ph);
        }
        CExposureSeries loaded;
        Load(loaded);
        EXPECT_EQ(loaded.GetExposureCount(), 0);
        EXPECT_TRUE(messages.Contains(QStringLiteral("Projekt could not be loaded")));
    }
}

TEST_F(SeriesProjectTest, LossyBlockTransformLeavesMemoryAsALoadGivesIt)
{
    // An encoder that changes every sample and a decoder that loses the low bits on the way back.
    CAlignmentThread::s_pEncodeBlock = [](uint16_t *image, int w, int h, int) {
        for (size_t i = 0; i < size_t(w) * h * 3; ++i)
            image[i] = uint16_t(image[i] ^ 0x5A5A);
        return 0;
    };
    CAlignmentThread::s_pDecodeBlock = [](uint16_t *image, int w, int h, int) {
        for (size_t i = 0; i < size_t(w) * h * 3; ++i)
            image[i] = uint16_t((image[i] ^ 0x5A5A) & 0xFFF0);
        return 0;
    };
    MP_UI_SetCompressData(1);
    for (const int level : {1, 5}) {
        SCOPED_TRACE(level);
        MP_UI_SetCompressionLevel(level);
        CExposureSeries s;
        Fill(s, {0.5f});
        const std::vector<uint16_t> original = Image(s.m_Exposures.front());
        Save(s);
        // Saving leaves in memory the decoded buffer, not the original; the low bits are lost, so
        // it differs from the original.
        EXPECT_NE(Image(s.m_Exposures.front()), original);
        CExposureSeries loaded;
        Load(loaded);
        ASSERT_EQ(loaded.GetExposureCount(), 1);
        // What a load gives equals what the save left in memory, at compression levels 1 and 5.
        EXPECT_EQ(Image(loaded.m_Exposures.front()), Image(s.m_Exposures.front()));
    }
}

TEST_F(SeriesProjectTest, BlockTransformThatCannotRunFailsTheSaveOrZeroesTheLoad)
{
    MP_UI_SetCompressData(1);
    // The encoder fails at once: the save reports a file error, and the image in memory is left as
    // it was.
    CAlignmentThread::s_pEncodeBlock = [](uint16_t *, int, int, int) { return int(MP_OUTOFMEMORY); };
    {
        CExposureSeries s;
        Fill(s, {0.5f});
        const std::vector<uint16_t> original = Image(s.m_Exposures.front());
        Save(s);
        EXPECT_TRUE(messages.Contains(QStringLiteral("Dateifehler: Eine Datei konnte nicht geschrieben werden")));
        EXPECT_FALSE(messages.Contains(QStringLiteral("Projekt gespeichert")));
        EXPECT_EQ(Image(s.m_Exposures.front()), original);
    }
    // A save that wrote the file but could not decode the buffer back fails as well.
    messages.texts.clear();
    // The real encoder is back, so the file is written and only decoding the buffer back fails.
    CAlignmentThread::s_pEncodeBlock = MP_EncodeBlockDCT;
    CAlignmentThread::s_pDecodeBlock = [](uint16_t *, int, int, int) { return int(MP_OUTOFMEMORY); };
    CExposureSeries s;
    Fill(s, {0.5f});
    Save(s);
    EXPECT_TRUE(messages.Contains(QStringLiteral("Dateifehler:")));
    EXPECT_FALSE(messages.Contains(QStringLiteral("Projekt gespeichert")));
    // Loading with a decoder that fails gives a zeroed image and no message box.
    messages.texts.clear();
    CExposureSeries loaded;
    Load(loaded);
    ASSERT_EQ(loaded.GetExposureCount(), 1);
    const std::vector<uint16_t> image = Image(loaded.m_Exposures.front());
    // With a failing decoder the load gives an all-zero image but still reports success.
    EXPECT_EQ(image, std::vector<uint16_t>(image.size(), 0));
    EXPECT_TRUE(messages.Contains(QStringLiteral("Projekt geladen")));
}
