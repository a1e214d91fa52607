// Mirroring, rotating and cropping the open series from the main window.
#include "mainwindow/HDRMainWindow.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "tools/SCropData.h"
#include "tests/document/SeriesFixture.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The value of each channel depends on x, y, channel and seed, so after a crop or a turn the value
// at a pixel tells which source pixel and exposure it came from. The uint16_t cast wraps large
// sums. Example: pattern(15, 15, 0, 1) = 14955 + 1965 + 0 + 4099 = 21019.
uint16_t pattern(int x, int y, int c, int seed) { return uint16_t(x * 997 + y * 131 + c * 7 + seed * 4099); }

// The seed sets both the first argument, in steps of 0.2, and the seed that later pattern() checks
// are compared against.
CExposure *makeExposure(int w, int h, int seed) { return seriestest::MakeExposure(0.2f * float(seed), seed, w, h); }

// Builds two exposures with seeds 1 and 2 and marks the first as master. The preview size is half
// the full size, using integer division.
void fill(CExposureSeries &s, int w, int h)
{
    for (int seed = 1; seed <= 2; ++seed)
        s.m_Exposures.push_back(makeExposure(w, h, seed));
    s.m_Exposures.front()->m_bMaster = true;
    s.m_iWidth = w;
    s.m_iHeight = h;
    s.m_iPreviewWidth = w / 2;
    s.m_iPreviewHeight = h / 2;
}

SCropData cropOf(float left, float top, float right, float bottom)
{
    SCropData data;
    data.bUsed = true;
    data.rectRelative.SetValues(left, top, right, bottom);
    return data;
}

class GeometryCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the worker count and screen size and turns verbose output off, so results do not
        // depend on the machine running the tests.
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetProgressWindowOption(3);
        // Every usage event id is collected so tests can check which commands reported themselves
        // and in what order.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events << id; };
    }
    void TearDown() override
    {
        // The hook, the modal handler and the settings are all reset, so nothing set here carries
        // into the next test.
        IShellServices::s_UsageEventHook = nullptr;
        GUI::SetModalHandler(nullptr);
        MP_SettingsResetToProgramStart();
    }
    // Counts the boxes and keeps the texts; each is closed with its only button.
    void watchBoxes()
    {
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *box = qobject_cast<HDRMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            boxTexts << box->windowTitle() + QLatin1Char('|') + box->text();
            box->m_pNoButton->click();
        });
    }
    QStringList events;
    QStringList boxTexts;
};

} // namespace

TEST_F(GeometryCommandsTest, CropRectangleIsClampedAndWidenedToTheMinimum)
{
    HDRMainWindow window{QString(), QString()};
    // Each row gives the picture size, the relative crop, the expected return value and the
    // expected pixel edges. A return of -9 marks a widened rectangle and 0 an unchanged one.
    // Example, first row: 0.5 and 0.525 of 4000 give 2000 to 2100, only 100 wide, so it is widened
    // by 10 on each side to 1990 to 2110. Its height, 300 to 600, already meets the minimum. A
    // picture narrower than 120 ends at its own width.
    const struct {
        const char *name;
        int w, h;
        float l, t, r, b;
        int result, left, right, top, bottom;
    } cases[] = {
        {"narrow crop widens on both sides", 4000, 3000, 0.5f, 0.1f, 0.525f, 0.2f, -9, 1990, 2110, 300, 600},
        {"at the left border the right edge moves", 4000, 3000, 0.0f, 0.1f, 0.025f, 0.2f, -9, 0, 120, 300, 600},
        {"at the right border the left edge moves", 4000, 3000, 0.975f, 0.1f, 1.0f, 0.2f, -9, 3880, 4000, 300, 600},
        {"large enough", 4000, 3000, 0.25f, 0.25f, 0.75f, 0.75f, 0, 1000, 3000, 750, 2250},
        {"picture narrower than the minimum ends at its width", 100, 3000, 0.0f, 0.0f, 1.0f, 1.0f, -9, 0, 100, 0,
         3000},
        {"tiny picture in both directions", 100, 80, 0.2f, 0.25f, 0.8f, 0.75f, -9, 0, 100, 0, 80},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own series of the given size, because the expected edges change
        // with c.w and c.h.
        CExposureSeries series;
        series.m_iWidth = c.w;
        series.m_iHeight = c.h;
        SCropData data = cropOf(c.l, c.t, c.r, c.b);
        qint32 left = -1, right = -1, top = -1, bottom = -1;
        EXPECT_EQ(window.CalcCropRectCoordsFromCropData(&data, &left, &right, &top, &bottom), c.result);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
        // Null out-pointers are skipped.
        EXPECT_EQ(window.CalcCropRectCoordsFromCropData(&data, nullptr, nullptr, nullptr, nullptr), c.result);
    }
}

TEST_F(GeometryCommandsTest, CropRectangleWithoutSeriesOrData)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries *const saved = g_pCurrentExposureSeries;
    g_pCurrentExposureSeries = nullptr;
    SCropData data = cropOf(0.1f, 0.1f, 0.9f, 0.9f);
    qint32 v[4] = {-1, -1, -1, -1};
    // With no current series the call returns -2 and still writes a 120 by 120 rectangle at the
    // origin.
    EXPECT_EQ(window.CalcCropRectCoordsFromCropData(&data, &v[0], &v[1], &v[2], &v[3]), -2);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 120);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[3], 120);
    g_pCurrentExposureSeries = saved;

    CExposureSeries series;
    series.m_iWidth = 400;
    series.m_iHeight = 300;
    // Null crop data also returns -2, even though a series exists, and again gives a right edge of
    // 120.
    EXPECT_EQ(window.CalcCropRectCoordsFromCropData(nullptr, &v[0], &v[1], &v[2], &v[3]), -2);
    EXPECT_EQ(v[1], 120);
}

TEST_F(GeometryCommandsTest, SmallCropWarnsAndCropsTheWidenedRectangle)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries series;
    fill(series, 200, 150);
    watchBoxes();
    // 50 x 90 pixels from (50, 30): widened to 120 x 120 from (15, 15).
    SCropData data = cropOf(0.25f, 0.2f, 0.5f, 0.8f);
    // The crop shows exactly one warning box and then crops every exposure to the widened
    // rectangle.
    window.CropExposureSeriesFromCropData(&data);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts[0], QString::fromUtf8("Warnung|Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt "
                                             "wird anpasst"));
    EXPECT_EQ(series.m_iWidth, 120);
    EXPECT_EQ(series.m_iHeight, 120);
    for (int i = 0; i < 2; ++i) {
        const CExposure *e = series.m_Exposures[size_t(i)];
        ASSERT_EQ(e->m_iWidth, 120);
        ASSERT_EQ(e->m_iHeight, 120);
        EXPECT_EQ(e->m_pImage[0], pattern(15, 15, 0, i + 1));
        // The last pixel (119, 119), channel 2 of 3, must come from source pixel (134, 134), which
        // is 15 + 119 in each direction.
        EXPECT_EQ(e->m_pImage[(size_t(119) * 120 + 119) * 3 + 2], pattern(134, 134, 2, i + 1));
    }

    // A crop above the minimum asks nothing.
    boxTexts.clear();
    SCropData whole = cropOf(0.0f, 0.0f, 1.0f, 1.0f);
    // After the first crop the series is 120 pixels wide, so the whole picture is already at the
    // minimum. No box appears and the width stays 120.
    window.CropExposureSeriesFromCropData(&whole);
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(series.m_iWidth, 120);
}

TEST_F(GeometryCommandsTest, RotationIsRefusedInFilterModeMirrorAndFlipWork)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries series;
    fill(series, 64, 48);
    // In FILTER mode turning is refused, because it swaps width and height. Mirror and flip keep
    // the size and still run.
    window.m_strPluginType = QStringLiteral("FILTER");
    watchBoxes();

    window.RotateLeft();
    window.RotateRight();
    // Each refused turn shows one box but records no usage event and no geometryClicked call.
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_TRUE(boxTexts[0].contains(QString::fromUtf8(
        "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.")));
    EXPECT_EQ(series.m_iWidth, 64);
    EXPECT_EQ(series.m_Exposures[0]->m_iWidth, 64);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(window.m_RecordedCalls.contains(QStringLiteral("geometryClicked")));

    // The statistic object may be null; in that case its counter is neither read nor checked.
    const qint64 before = window.m_pHDRStatistic ? window.m_pHDRStatistic->value(QStringLiteral("m_iHMirrorClicked")) : 0;
    window.Mirror();
    // After the mirror, pixel 0 holds source column 63 of the 64. The flip then brings row 47 of
    // the 48 to the top.
    EXPECT_EQ(series.m_Exposures[0]->m_pImage[0], pattern(63, 0, 0, 1));
    window.Flip();
    EXPECT_EQ(series.m_Exposures[0]->m_pImage[0], pattern(63, 47, 0, 1));
    EXPECT_EQ(events, (QStringList{QStringLiteral("0412_Mirror"), QStringLiteral("0413_Flip")}));
    EXPECT_EQ(window.m_RecordedCalls.count(QStringLiteral("geometryClicked")), 2);
    if (window.m_pHDRStatistic) {
        EXPECT_EQ(window.m_pHDRStatistic->value(QStringLiteral("m_iHMirrorClicked")), before + 1);
    }

    // Outside filter mode the turn happens.
    window.m_strPluginType.clear();
    // A right turn outside filter mode swaps 64 by 48 to 48 by 64 and shows no further box.
    window.RotateRight();
    EXPECT_EQ(series.m_iWidth, 48);
    EXPECT_EQ(series.m_iHeight, 64);
    EXPECT_EQ(events.last(), QStringLiteral("0414_RotateRight"));
    EXPECT_EQ(boxTexts.size(), 2);
}

TEST_F(GeometryCommandsTest, LabelClickedTwiceGoesBackToTheResult)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries series;
    fill(series, 64, 48);
    window.m_pExposureSeries = &series;
    CExposure *e = series.m_Exposures[1];
    const struct {
        const char *name;
        void (HDRMainWindow::*click)(CExposure *);
        bool colour;
    } cases[] = {{"colour", &HDRMainWindow::displayExposureColour, true},
                 {"weight map", &HDRMainWindow::displayExposureWeightmap, false}};
    // Clicking the same label twice selects the exposure and then clears the selection again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        (window.*c.click)(e);
        EXPECT_EQ(window.m_pSelectedExposure, e);
        EXPECT_EQ(window.m_bSelectedExposureShowsImage, c.colour);
        (window.*c.click)(e);
        EXPECT_EQ(window.m_pSelectedExposure, nullptr);
    }
    // The other label of a selected exposure switches the picture instead of leaving it.
    window.displayExposureColour(e);
    window.displayExposureWeightmap(e);
    EXPECT_EQ(window.m_pSelectedExposure, e);
    EXPECT_FALSE(window.m_bSelectedExposureShowsImage);
    // A null exposure leaves the current selection as it is.
    window.displayExposureColour(nullptr);
    EXPECT_EQ(window.m_pSelectedExposure, e);
    // The window is declared before the series, so the series is destroyed first. Clearing the
    // pointers means the window never holds a destroyed series.
    window.m_pSelectedExposure = nullptr;
    window.m_pExposureSeries = nullptr;
}

TEST_F(GeometryCommandsTest, WithoutRealTimeModeSwitchingMarksTheDocumentOnly)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries series;
    fill(series, 64, 48);
    window.m_pExposureSeries = &series;
    // COptions is one shared instance, so the real-time flag is saved here and restored at the
    // end.
    const bool realTime = COptions::instance()->m_bRealtimeMode;
    COptions::instance()->m_bRealtimeMode = false;
    const int changes = window.m_iChangeCounter;
    // With real-time mode off, deactivating an exposure flips its flag and raises the change
    // counter by exactly one.
    window.activateExposure(series.m_Exposures[1], false);
    EXPECT_FALSE(series.m_Exposures[1]->m_bActive);
    EXPECT_EQ(window.m_iChangeCounter, changes + 1);
    // Not merged: the recorded inputs still differ from the series.
    EXPECT_TRUE(series.HasCalcStateChanged(false));
    COptions::instance()->m_bRealtimeMode = realTime;
    window.m_pExposureSeries = nullptr;
}

TEST_F(GeometryCommandsTest, GlobalWeightResetsThePresetBoxUnlessThePreviousWeightWasUnset)
{
    HDRMainWindow window{QString(), QString()};
    CExposureSeries series;
    fill(series, 64, 48);
    window.m_pExposureSeries = &series;
    QComboBox box;
    box.addItems({"0", "1", "2", "3", "4"});
    // The window's own box is restored at the end, because the local box is destroyed when the
    // test ends.
    QComboBox *const savedBox = window.m_pWeightPresetComboBox;
    window.m_pWeightPresetComboBox = &box;
    const bool realTime = COptions::instance()->m_bRealtimeMode;
    COptions::instance()->m_bRealtimeMode = false;
    CExposure *e = series.m_Exposures[0];
    const struct {
        float previous;
        int boxAfter;
    } cases[] = {{0.5f, 0}, {-1.0f, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.previous);
        box.setCurrentIndex(3);
        e->m_fGlobalWeight = c.previous;
        window.globalWeightChanged(e, 0.8f);
        EXPECT_EQ(box.currentIndex(), c.boxAfter);
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.8f);
    }
    COptions::instance()->m_bRealtimeMode = realTime;
    window.m_pWeightPresetComboBox = savedBox;
    window.m_pExposureSeries = nullptr;
}
