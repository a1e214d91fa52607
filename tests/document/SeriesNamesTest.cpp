// Camera text and series file name.
#include "tests/document/SeriesFixture.h"

using namespace seriestest;

namespace {

// Maker, model and ISO written into a master exposure; an ISO of 0 or -1 does not show up in the
// expected texts.
struct SCamera {
    const char *make;
    const char *model;
    int iso;
};

class SeriesNamesTest : public SeriesTest {
protected:
    // Each exposure is numbered from the current size plus one, so exposures added one after
    // another get distinct numbers.
    CExposure *Master(const SCamera &c)
    {
        CExposure *e = MakeExposure(0.5f, int(series.m_Exposures.size()) + 1, 8, 8);
        e->m_bMaster = true;
        e->m_strCameraMake = QString::fromUtf8(c.make);
        e->m_strCameraModel = QString::fromUtf8(c.model);
        e->m_iISO = c.iso;
        series.m_Exposures.push_back(e);
        return e;
    }
    // Adds exposures that are not masters and carry only a file name, which is all
    // GetSeriesFileName uses.
    void Files(std::initializer_list<const char *> names)
    {
        for (const char *n : names) {
            CExposure *e = MakeExposure(0.5f, int(series.m_Exposures.size()) + 1, 8, 8);
            e->m_strFileName = QString::fromUtf8(n);
            series.m_Exposures.push_back(e);
        }
    }
    CExposureSeries series;
};

} // namespace

TEST_F(SeriesNamesTest, CameraTextFollowsTheMakerTable)
{
    struct SCase {
        SCamera camera;
        bool withISO;
        const char *text;
    };
    // In the long case the maker is cut to its first 20 characters, "Tavrel Camera Works " with
    // its trailing space, then a space, then the first 25 characters of the model; the ISO of -1
    // is left out. In the last case both one-letter texts are dropped, which leaves an empty
    // string.
    const SCase cases[] = {
        {{"NIKON CORPORATION", "NIKON D800", 100}, true, "Nikon D800 - ISO 100"},
        {{"NIKON CORPORATION", "NIKON D800", 100}, false, "Nikon D800"},
        {{"Canon", "EOS 5D Mark III", 0}, true, "Canon EOS 5D Mark III"},
        // The last matching entry wins: "Sony Ericsson" after "Sony".
        {{"SONY ERICSSON MOBILE", "K800i", 200}, true, "Sony Ericsson K800i - ISO 200"},
        // Model cut to 25 and maker to 20 characters; one-character texts are left out.
        {{"Tavrel Camera Works Limited", "Model With A Very Long Name Indeed", -1}, true,
         "Tavrel Camera Works  Model With A Very Long Na"},
        {{"X", "Y", 50}, true, ""},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.camera.model);
        // Each case expects exactly one master, so the exposures from the case before are deleted
        // before the list is cleared.
        for (CExposure *e : series.m_Exposures)
            delete e;
        series.m_Exposures.clear();
        Master(c.camera);
        EXPECT_EQ(series.GetCameraText(c.withISO), QString::fromUtf8(c.text));
    }
}

TEST_F(SeriesNamesTest, TwoMastersAreJoinedWithoutSeparator)
{
    Master({"Canon", "EOS R", 0});
    Master({"", "D800", 0});
    series.m_Exposures.push_back(MakeExposure(0.3f, 9, 8, 8)); // not a master: not named
    series.m_Exposures.back()->m_strCameraModel = QStringLiteral("Ignored");
    // Only the masters are named: "Canon EOS R" followed directly by "D800", because an empty
    // maker leaves the model on its own.
    EXPECT_EQ(series.GetCameraText(true), QStringLiteral("Canon EOS RD800"));
}

TEST_F(SeriesNamesTest, CameraNameIsUnknownOrMadeSafe)
{
    // With no master at all, and also with an empty maker and model, the name is "Unknown".
    EXPECT_EQ(series.GetCameraName(true), QStringLiteral("Unknown"));
    Master({"", "", 100});
    EXPECT_EQ(series.GetCameraName(false), QStringLiteral("Unknown"));
    series.m_Exposures.front()->m_strCameraModel = QStringLiteral("D800/E ");
    series.m_Exposures.front()->m_iISO = 0;
    // With true the name is made usable as a file name: the trailing space is trimmed and '/'
    // becomes '_'.
    EXPECT_EQ(series.GetCameraName(true), QStringLiteral("D800_E"));
    series.m_Exposures.front()->m_strCameraModel = QStringLiteral("Büro:Kamera");
    // ':' and the non-ASCII ü each become '_' with true; with false the model text is returned
    // unchanged.
    EXPECT_EQ(series.GetCameraName(true), QStringLiteral("B_ro_Kamera"));
    EXPECT_EQ(series.GetCameraName(false), QStringLiteral("Büro:Kamera"));
}

TEST_F(SeriesNamesTest, SeriesFileNameDropsTheCommonPrefix)
{
    // An empty series gives an empty name.
    EXPECT_EQ(series.GetSeriesFileName(30), QString());
    Files({"IMG_0002.jpg", "IMG_0003.jpg", "IMG_0001.JPG"});
    // After sorting, IMG_0001.JPG comes first and keeps its stem; from the others the shared
    // "IMG_000" and the extensions are dropped, which leaves _2 and _3.
    EXPECT_EQ(series.GetSeriesFileName(30), QStringLiteral("IMG_0001_2_3"));
    windows.main->m_strHostApplication = QStringLiteral("Lightroom");
    // Only the exact host name "Lightroom" reverses the order; the lowercase spelling two lines
    // below does not.
    EXPECT_EQ(series.GetSeriesFileName(30), QStringLiteral("IMG_0003_2_1"));
    windows.main->m_strHostApplication = QStringLiteral("lightroom");
    EXPECT_EQ(series.GetSeriesFileName(30), QStringLiteral("IMG_0001_2_3"));

    // Synthetic exposures carry no file name of their own.
    series.m_Exposures.push_back(MakeExposure(0.5f, 20, 8, 8));
    series.m_Exposures.back()->m_bSynthetic = true;
    // The synthetic exposure adds nothing to the name.
    EXPECT_EQ(series.GetSeriesFileName(30), QStringLiteral("IMG_0001_2_3"));
}

TEST_F(SeriesNamesTest, LongSeriesNameIsShortened)
{
    for (int i = 0; i < 12; ++i)
        Files({qPrintable(QStringLiteral("Sommerurlaub_Strand_%1.tif").arg(i + 10))});
    // The first name is kept whole, then as many remainders as fit, then a gap and the last
    // remainder, "21", for exactly 30 characters.
    EXPECT_EQ(series.GetSeriesFileName(30), QStringLiteral("Sommerurlaub_Strand_10_11___21"));
    // Below the limit every remainder is kept; a name without extension stays whole.
    for (CExposure *e : series.m_Exposures)
        delete e;
    series.m_Exposures.clear();
    Files({"Abend", "Abend.hell"});
    // "Abend" has no extension and stays whole; "Abend.hell" loses the shared "Abend" and its
    // extension, which leaves an empty remainder after the '_'.
    EXPECT_EQ(series.GetSeriesFileName(30), QStringLiteral("Abend_"));
}
