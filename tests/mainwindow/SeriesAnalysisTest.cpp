// The series analysis, the removal of unused images and the deghost commands on small generated
// series; every box is answered by its button text.
#include "tests/mainwindow/SharedWindowTest.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "mainwindow/HDRImagePreview.h"

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Record = HDRMainWindow::SAnalysisRecord;

// Size of every generated exposure in pixels; each preview is half of it, 32 by 24.
constexpr int W = 64;
constexpr int H = 48;

// One shown box: its text, informative text and button texts; answered with the given text.
struct Shown {
    // The box's main text and its informative text; the report list appears in the informative
    // text.
    QString text, informative;
    // Button texts, sorted so that the order of roles in the button box does not matter.
    QStringList buttons;
    // Whether the preview's mode switch was checked at the moment the box was shown.
    bool previewModeChecked = false;
    // The box's style sheet, which carries the minimum button size.
    QString styleSheet;
    // Texts of the buttons with the reject role.
    QStringList rejecting;
};

// Fixture that gives the shared window a series built in memory. The fixture owns the series, and
// the window only points at it.
class SeriesAnalysis : public SharedWindowTest {
protected:
    void SetUp() override
    {
        // Detaches any series left from before, shows the series dock and starts with preview mode
        // off, both in the preview and in the options.
        window->m_pExposureSeries = nullptr;
        window->m_pExposureSeriesDock->setVisible(true);
        window->imagePreview()->setPreviewModeChecked(false);
        COptions::instance()->m_bPreviewMode = false;
        MP_UI_SetPreviewScalingFactor(1.0f);
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        window->imagePreview()->setPreviewModeChecked(false);
        // The window's pointer is cleared before the series is freed, so the window never points
        // at freed memory.
        window->m_pExposureSeries = nullptr;
        series.reset();
    }

    // Exposures of W x H; fill(i, image) paints exposure i.
    template <typename Fill>
    void makeSeries(int count, Fill fill)
    {
        // Builds a series and count exposures of W x H with allocated buffers. Only the full-size
        // image is painted by fill; every other buffer gets fixed values.
        series = std::make_unique<CExposureSeries>();
        series->m_iWidth = W;
        series->m_iHeight = H;
        series->m_iPreviewWidth = W / 2;
        series->m_iPreviewHeight = H / 2;
        ASSERT_TRUE(series->Allocate());
        for (int i = 0; i < count; ++i) {
            auto *e = new CExposure;
            e->m_iWidth = W;
            e->m_iHeight = H;
            e->m_iPreviewWidth = W / 2;
            e->m_iPreviewHeight = H / 2;
            ASSERT_TRUE(e->Allocate());
            // Two-digit names counted from 1: exposure index 4 becomes "bild05.tif", the form the
            // report checks search for.
            e->m_strFileName = QStringLiteral("bild%1.tif").arg(i + 1, 2, 10, QLatin1Char('0'));
            // These paths are never opened; the removal tests compare them only as strings.
            e->m_strFilePath = QStringLiteral("/serie/") + e->m_strFileName;
            fill(i, e->m_pImage);
            // Previews are filled with 300 and every weight map with 1000, so exposures differ
            // only in their full image unless a test overwrites the weights.
            std::fill(e->m_pPreviewImage, e->m_pPreviewImage + W / 2 * H / 2 * 3, std::uint16_t(300));
            std::fill(e->m_pWeightMap, e->m_pWeightMap + W * H, std::uint16_t(1000));
            std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + W / 2 * H / 2, std::uint16_t(1000));
            series->m_Exposures.push_back(e);
        }
        // The window uses the series through a raw pointer while the unique_ptr keeps it alive.
        window->m_pExposureSeries = series.get();
    }
    // Uniformly very dark pictures: no measurable sharpness, every one "very dark".
    void makeDarkSeries(int count)
    {
        // Every channel of every pixel is 200 of 65535: far below any brightness limit and without
        // any contrast.
        makeSeries(count, [](int, std::uint16_t *image) { std::fill(image, image + W * H * 3, std::uint16_t(200)); });
    }
    // Black pictures with one textured patch (amplitude by exposure): very dark, but sharp where
    // the amplitude is large.
    void makePatchSeries(const std::vector<int> &amplitudes)
    {
        // Black except a 16 by 16 checkerboard at columns and rows 8 to 23 around 6000. An
        // amplitude of 4000 gives pixels of 2000 and 10000; an amplitude of 0 gives a flat patch.
        makeSeries(int(amplitudes.size()), [&](int i, std::uint16_t *image) {
            std::fill(image, image + W * H * 3, std::uint16_t(0));
            for (int y = 8; y < 24; ++y)
                for (int x = 8; x < 24; ++x) {
                    const int v = 6000 + (((x + y) & 1) ? amplitudes[std::size_t(i)] : -amplitudes[std::size_t(i)]);
                    for (int c = 0; c < 3; ++c)
                        image[(y * W + x) * 3 + c] = std::uint16_t(v);
                }
        });
    }
    // Answers each box with the next text and records what it showed.
    void answer(QStringList answers)
    {
        // The script is consumed one entry per dialog, also for dialogs that are not message
        // boxes, so the answers stay in step with the order of dialogs.
        script = std::move(answers);
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            const QString reply = script.isEmpty() ? QString() : script.takeFirst();
            if (!box) {
                dialog.reject();
                return;
            }
            // Captures preview mode now, while the box is open.
            Shown s{box->text(), box->informativeText(), {}, window->imagePreview()->isPreviewModeChecked()};
            // The button box orders by role: compare the set.
            for (QAbstractButton *b : box->buttons())
                s.buttons << b->text();
            s.buttons.sort();
            s.styleSheet = box->styleSheet();
            // Collects the buttons with the reject role, so the tests can check which button
            // counts as the rejection.
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::RejectRole)
                    s.rejecting << b->text();
            shown.push_back(s);
            // Clicks the button whose text equals the reply. Without a match, including when the
            // script has run out, the box is rejected.
            for (QAbstractButton *b : box->buttons())
                if (b->text() == reply) {
                    b->click();
                    return;
                }
            dialog.reject();
        });
    }
    // Active flag of each exposure, in series order.
    std::vector<bool> activeFlags() const
    {
        std::vector<bool> flags;
        for (CExposure *e : series->m_Exposures)
            flags.push_back(e->m_bActive);
        return flags;
    }

    // Owned here; TearDown frees it after detaching the window.
    std::unique_ptr<CExposureSeries> series;
    // Replies not yet used by answer.
    QStringList script;
    // Every message box seen, in order.
    std::vector<Shown> shown;
};

// Texts of the analysis report's buttons, matched exactly by answer and compared as sets.
const QString kExposureButton = QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren");
const QString kBlurButton = QStringLiteral("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren");
const QString kAllButton = QStringLiteral("Belichtungsreihenanalyse: Alle entfernen");
const QString kCloseButton = QStringLiteral("Belichtungsreihenanalyse: Schließen");

// ---- Classes ----

struct ClassCase {
    // Name shown on failure, sharpness and active flag per exposure, and the expected sharpness
    // class per record.
    const char *name;
    std::vector<double> sharpness;
    std::vector<bool> active;
    std::vector<int> expected;
};

TEST(SeriesAnalysisClasses, SharpnessNeedsAMeasurableValueAndACountingNeighbour)
{
    const std::vector<ClassCase> cases = {
        {"own value at the limit", {0.01, 0.001, 0.01}, {true, true, true}, {0, 0, 0}},
        {"neighbours not counting", {0.0005, 0.005, 0.001}, {true, true, true}, {0, 0, 0}},
        {"first against next only", {0.005, 0.01}, {true, true}, {2, 0}},
        {"last against previous only", {0.01, 0.005}, {true, true}, {0, 2}},
        {"first: next just above the slight limit", {0.1, 0.107}, {true, true}, {1, 0}},
        {"slightly blurred between two", {0.012, 0.01, 0.012}, {true, true, true}, {0, 1, 0}},
        {"not enough below the next", {0.02, 0.01, 0.0102}, {true, true, true}, {0, 0, 0}},
        {"inactive neighbour still counts", {0.02, 0.01, 0.0}, {false, true, true}, {0, 2, 0}},
        {"inactive exposure is not classed", {0.02, 0.01, 0.02}, {true, false, true}, {0, 0, 0}},
    };
    for (const ClassCase &c : cases) {
        std::vector<Record> records;
        for (std::size_t i = 0; i < c.sharpness.size(); ++i) {
            Record r;
            r.index = int(i);
            r.sharpness = c.sharpness[i];
            r.luminance = 0.5;
            records.push_back(r);
        }
        // Records are filled in place.
        HDRMainWindow::classifyAnalysis(records, c.active, 0.25, 0.02, 0.9);
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].sharpnessClass, c.expected[i]) << c.name << " record " << i;
            EXPECT_EQ(records[i].luminanceClass, 0) << c.name;
        }
    }
}

// Below 0.01 gives -2; from 0.01 to below 0.02 gives -1; from 0.02 up to 0.9 inclusive gives 0;
// just above 0.9 up to 0.949 gives 1; 0.951 and above gives 2.
TEST(SeriesAnalysisClasses, LuminanceLimits)
{
    const struct {
        double luminance;
        int expected;
    } cases[] = {{0.0, -2}, {0.0099, -2}, {0.01, -1}, {0.0199, -1}, {0.02, 0}, {0.5, 0},
                 {0.9, 0},  {0.9001, 1}, {0.949, 1},  {0.951, 2},   {1.0, 2}};
    std::vector<Record> records;
    for (const auto &c : cases) {
        Record r;
        r.luminance = c.luminance;
        records.push_back(r);
    }
    // All records active, so none is skipped.
    HDRMainWindow::classifyAnalysis(records, std::vector<bool>(records.size(), true), 0.25, 0.02, 0.9);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].luminanceClass, cases[i].expected) << "L = " << cases[i].luminance;
}

// ---- Report ----

std::vector<Record> flaggedRecords(int count)
{
    // Every record is flagged as dark (luminance class -1), so each one appears in the report
    // list.
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) {
        Record r;
        r.index = i;
        r.luminanceClass = -1;
        records.push_back(r);
    }
    return records;
}

QStringList names(int count)
{
    // Names n1.tif to n<count>.tif, matched to the records by position.
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("n%1.tif").arg(i + 1);
    return list;
}

// With twelve flagged, the report lists entries 1 to 5, one line of dots, then 8 to 12, each as
// "<number> - <name>" in bold. With ten it lists all of them and no dots. The third argument is
// the active count; any value above 1 ends the report with the "at least 1 active" line.
TEST(SeriesAnalysisReport, TwelveFlaggedListFiveAndFiveTenOrFewerListAll)
{
    const QString twelve = HDRMainWindow::analysisReport(flaggedRecords(12), names(12), 12);
    for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12})
        EXPECT_TRUE(twelve.contains(QStringLiteral(": %1 - n%1.tif</b>").arg(n))) << n;
    EXPECT_FALSE(twelve.contains(QStringLiteral("n6.tif")));
    EXPECT_FALSE(twelve.contains(QStringLiteral("n7.tif")));
    EXPECT_EQ(twelve.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);
    EXPECT_LT(twelve.indexOf(QStringLiteral("n5.tif")), twelve.indexOf(QStringLiteral("<br/>.<br/>.<br/>")));
    EXPECT_GT(twelve.indexOf(QStringLiteral("n8.tif")), twelve.indexOf(QStringLiteral("<br/>.<br/>.<br/>")));
    EXPECT_TRUE(twelve.endsWith(QStringLiteral("<hr><br/>Belichtungsreihenanalyse: mind. 1 Bild aktiv<br/>")));

    const QString ten = HDRMainWindow::analysisReport(flaggedRecords(10), names(10), 10);
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(ten.contains(QStringLiteral("n%1.tif").arg(n))) << n;
    EXPECT_FALSE(ten.contains(QStringLiteral("<br/>.<br/>.<br/>")));
}

// A record in both classes lists the luminance class first, comma-separated; a record with only a
// sharpness class lists only that. An active count of 1 switches the closing line and adds a rule
// after it. Default records carry no class, so the report says nothing was found.
TEST(SeriesAnalysisReport, OneActiveNothingFoundAndBothClasses)
{
    std::vector<Record> records = flaggedRecords(2);
    records[0].sharpnessClass = 2;
    records[0].luminanceClass = 2;
    records[1].luminanceClass = 0;
    records[1].sharpnessClass = 1;
    const QString both = HDRMainWindow::analysisReport(records, names(2), 2);
    EXPECT_TRUE(both.contains(QStringLiteral("-> Belichtungsreihenanalyse: Lum 2, Belichtungsreihenanalyse: Sharp 2<br/>")));
    EXPECT_TRUE(both.contains(QStringLiteral("-> Belichtungsreihenanalyse: Sharp 1<br/>")));

    EXPECT_TRUE(HDRMainWindow::analysisReport(records, names(2), 1)
                    .endsWith(QStringLiteral("<hr><br/>Belichtungsreihenanalyse: Nur 1 Bild aktiv<br/><hr>")));
    const QString none = HDRMainWindow::analysisReport(std::vector<Record>(3), names(3), 3);
    EXPECT_TRUE(none.contains(QStringLiteral("Es wurden keine Auffälligkeiten")));
}

// File names are HTML-escaped, so markup in a name shows as text and cannot end the bold span.
TEST(SeriesAnalysisReport, FileNamesShowAsText)
{
    const QString report =
        HDRMainWindow::analysisReport(flaggedRecords(1), {QStringLiteral("<b>fett</b>&.tif")}, 2);
    EXPECT_TRUE(report.contains(QStringLiteral("&lt;b&gt;fett&lt;/b&gt;&amp;.tif")));
    EXPECT_FALSE(report.contains(QStringLiteral("<b>fett")));
}

// ---- Measures ----

TEST(SeriesAnalysisMeasures, StrideByPixelCountAndMeanInSixtyFourBits)
{
    // Below 1,000,000 pixels the stride is 1; up to below 5,000,000 it is 2; at 5,000,000 it is 3;
    // from 10,000,000 to below 20,000,000 it is 4; at 20,000,000 it is 5.
    const struct {
        qint64 pixels;
        int stride;
    } strides[] = {{999999, 1}, {1000000, 2}, {4999999, 2}, {5000000, 3}, {10000000, 4}, {19999999, 4}, {20000000, 5}};
    for (const auto &c : strides)
        EXPECT_EQ(HDRMainWindow::analysisStride(c.pixels), c.stride) << c.pixels;

    // 70,000 values of 65535 overflow 32 bits.
    std::vector<std::uint16_t> plane(70000, 65535);
    // The 70,000 values sum to about 4.59e9, yet the mean of equal values must come out as that
    // value exactly.
    EXPECT_DOUBLE_EQ(HDRMainWindow::planeMean(plane.data(), 700, 100), 65535.0);
    plane[0] = 0;
    // One zero lowers the mean by exactly one 70,000th of the full value.
    EXPECT_NEAR(HDRMainWindow::planeMean(plane.data(), 700, 100), 65535.0 * 69999 / 70000, 1e-9);
}

TEST(SeriesAnalysisMeasures, MostDetailedRectangleFirstOfEqualWindowsWins)
{
    const int w = 64, h = 48;
    std::vector<std::uint16_t> mask(std::size_t(w) * h, 0);
    // The rectangle is passed in and out: the whole image on entry, with x2 and y2 exclusive,
    // hence the minus one for the inclusive QRect. With a zero mask no window scores above 0 and
    // the values come back unchanged.
    int x1 = 0, x2 = w, y1 = 0, y2 = h;
    HDRMainWindow::mostDetailedRect(mask.data(), w, h, x1, x2, y1, y2);
    EXPECT_EQ(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), QRect(0, 0, w, h)) << "no window beats 0";

    // Windows are 8 wide with a margin of 4 (columns) and 6 high with a margin of 3 (rows).
    // Full values: every window's mean is exactly 1.
    mask.assign(mask.size(), 65535);
    // All windows tie, and the first one at the top left stays; cut at the image edge, its margins
    // give columns 0 to 12 and rows 0 to 9.
    HDRMainWindow::mostDetailedRect(mask.data(), w, h, x1, x2, y1, y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 12);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 9);

    // One bright spot inside four overlapping windows of equal area: the first (row band 4,
    // column band 2) wins.
    mask.assign(mask.size(), 0);
    // The spot sits at column 27, row 31. The winning rectangle spans 28 − 12 = 16 columns (8 + 2
    // × 4) and 33 − 21 = 12 rows (6 + 2 × 3): a full window with its margin on both sides.
    mask[std::size_t(31) * w + 27] = 65535;
    HDRMainWindow::mostDetailedRect(mask.data(), w, h, x1, x2, y1, y2);
    EXPECT_EQ(x1, 12);
    EXPECT_EQ(x2, 28);
    EXPECT_EQ(y1, 21);
    EXPECT_EQ(y2, 33);
}

TEST(SeriesAnalysisMeasures, SharpnessFollowsContrastAndSkipsDarkAndBrightPixels)
{
    // A full mask weighs every pixel; checker builds base ± amplitude in all three channels,
    // alternating per pixel.
    const int w = 16, h = 16;
    std::vector<std::uint16_t> mask(std::size_t(w) * h, 65535);
    const auto checker = [&](int base, int amplitude) {
        std::vector<std::uint16_t> image(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    image[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(base + (((x + y) & 1) ? amplitude : -amplitude));
        return image;
    };
    const auto sharp = checker(10000, 4000);
    const auto soft = checker(10000, 1000);
    const double s1 = HDRMainWindow::measureSharpness(sharp.data(), mask.data(), w, h, 0, w, 0, h);
    const double s2 = HDRMainWindow::measureSharpness(soft.data(), mask.data(), w, h, 0, w, 0, h);
    // Four times the amplitude must score more than three times the sharpness, and even the soft
    // pattern stays above 0.001.
    EXPECT_GT(s1, 3.0 * s2);
    EXPECT_GT(s2, 0.001);
    // Channel sums of 3 x 30000 are above 0.95 of 65535: nothing is measured.
    const auto bright = checker(30000, 4000);
    // Even the darker pixels, 3 × 26000, lie above that limit.
    EXPECT_EQ(HDRMainWindow::measureSharpness(bright.data(), mask.data(), w, h, 0, w, 0, h), 0.0);
    // A mask of zero weighs nothing.
    std::vector<std::uint16_t> empty(mask.size(), 0);
    EXPECT_EQ(HDRMainWindow::measureSharpness(sharp.data(), empty.data(), w, h, 0, w, 0, h), 0.0);
}

TEST(SeriesAnalysisMeasures, ContentSignificanceWeighsStructure)
{
    const int w = 8, h = 8;
    // Weights of 1000 scale the result: 1000 × 16 / 64 = 250.
    std::vector<std::uint16_t> weights(std::size_t(w) * h, 1000);
    std::vector<std::uint16_t> flat(std::size_t(w) * h * 3, 20000);
    // No structure anywhere: every difference is 0 of the fallback maximum.
    EXPECT_EQ(HDRMainWindow::contentSignificance(flat.data(), weights.data(), w, h), 0.0);
    std::vector<std::uint16_t> edge = flat;
    // The right half is set to 40000, making a vertical edge between columns 3 and 4.
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                edge[(std::size_t(y) * w + x) * 3 + c] = 40000;
    const double value = HDRMainWindow::contentSignificance(edge.data(), weights.data(), w, h);
    // Only the two columns beside the edge differ, both by the same amount: 16 of 64 samples.
    EXPECT_NEAR(value, 1000.0 * 16 / 64, 1e-6);
}

// ---- The analysis command ----

TEST_F(SeriesAnalysis, WithoutASeriesNothingHappens)
{
    // SetUp left no series, so each command must return without showing a box, the deghost
    // commands included.
    answer({});
    window->analyseExposureSeries();
    window->removeUnusedImages();
    window->resetAnalyseExposureSeries();
    window->autoDeGhost(true);
    window->clearDeGhost(true);
    EXPECT_TRUE(shown.empty());
}

TEST_F(SeriesAnalysis, TwelveDarkExposuresAreListedFiveAndFiveAndTheOneNearestTheMasterStaysOn)
{
    // Twelve equal dark exposures with the master at index 7. The exposure-problem button switches
    // off every flagged exposure except the one nearest the master, here the master itself, and
    // the reset makes all of them active again.
    makeDarkSeries(12);
    series->m_Exposures[7]->m_bMaster = true;
    window->imagePreview()->setPreviewModeChecked(true);
    answer({kExposureButton});
    window->analyseExposureSeries();

    ASSERT_EQ(shown.size(), 1u);
    const Shown &box = shown[0];
    EXPECT_EQ(box.text, QStringLiteral("Belichtungsreihenanalyse: Window Caption"));
    // Two buttons give a minimum width of 310 pixels; the single close button gets 500 and four
    // buttons get 230.
    QStringList buttons{kExposureButton, kCloseButton};
    buttons.sort();
    EXPECT_EQ(box.buttons, buttons);
    EXPECT_TRUE(box.previewModeChecked) << "preview mode is back before the report";
    EXPECT_TRUE(box.styleSheet.contains(QStringLiteral("min-width:310px; min-height: 32px;")));
    EXPECT_FALSE(box.styleSheet.contains(QStringLiteral("STYLE_"))) << "expanded";
    // Close is the only button with the reject role.
    EXPECT_EQ(box.rejecting, QStringList{kCloseButton});
    EXPECT_TRUE(box.informative.contains(QStringLiteral(": 5 - bild05.tif")));
    EXPECT_FALSE(box.informative.contains(QStringLiteral("bild06.tif")));
    EXPECT_TRUE(box.informative.contains(QStringLiteral(": 8 - bild08.tif")));
    EXPECT_TRUE(box.informative.contains(QStringLiteral("Belichtungsreihenanalyse: Lum -2")));

    std::vector<bool> expected(12, false);
    expected[7] = true;
    EXPECT_EQ(activeFlags(), expected);
    EXPECT_TRUE(window->imagePreview()->isPreviewModeChecked());

    window->resetAnalyseExposureSeries();
    EXPECT_EQ(activeFlags(), std::vector<bool>(12, true));
}

TEST_F(SeriesAnalysis, OneActiveExposureGivesTheOneActiveText)
{
    // Only the middle one of three stays active, so the report ends with the one-active line.
    makeDarkSeries(3);
    series->m_Exposures[0]->m_bActive = false;
    series->m_Exposures[2]->m_bActive = false;
    answer({kCloseButton});
    window->analyseExposureSeries();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].informative.contains(QStringLiteral("Belichtungsreihenanalyse: Nur 1 Bild aktiv")));
}

TEST_F(SeriesAnalysis, NothingFoundOffersOnlyTheCloseButton)
{
    // Mid-grey 30000 is about 0.46 of full scale, so it gets luminance class 0, and the flat
    // picture has no measurable sharpness: nothing is flagged.
    makeSeries(3, [](int, std::uint16_t *image) { std::fill(image, image + W * H * 3, std::uint16_t(30000)); });
    answer({kCloseButton});
    window->analyseExposureSeries();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].informative.contains(QStringLiteral("Es wurden keine Auffälligkeiten")));
    EXPECT_EQ(shown[0].buttons, QStringList{kCloseButton});
    EXPECT_TRUE(shown[0].styleSheet.contains(QStringLiteral("min-width:500px; min-height: 32px;")));
    EXPECT_EQ(activeFlags(), std::vector<bool>(3, true));
}

TEST_F(SeriesAnalysis, AllButtonKeepsTheFirstExposureWhenItIsNearestTheMaster)
{
    // The soft middle exposure is blurred; all three are very dark.
    makePatchSeries({4000, 500, 4000});
    // The master at index 0 is the only exposure the remove-all button keeps.
    series->m_Exposures[0]->m_bMaster = true;
    answer({kAllButton});
    window->analyseExposureSeries();
    ASSERT_EQ(shown.size(), 1u);
    QStringList buttons{kBlurButton, kExposureButton, kAllButton, kCloseButton};
    buttons.sort();
    EXPECT_EQ(shown[0].buttons, buttons);
    EXPECT_TRUE(shown[0].styleSheet.contains(QStringLiteral("min-width:230px; min-height: 32px;")));
    EXPECT_TRUE(shown[0].informative.contains(QStringLiteral(": 2 - bild02.tif")));
    EXPECT_TRUE(shown[0].informative.contains(QStringLiteral("Belichtungsreihenanalyse: Sharp")));
    EXPECT_EQ(activeFlags(), std::vector<bool>({true, false, false}));
}

TEST_F(SeriesAnalysis, BlurButtonSwitchesOffOnlyTheBlurredExposure)
{
    // The blur button switches off only the soft middle exposure, although all three are flagged
    // as very dark.
    makePatchSeries({4000, 500, 4000});
    series->m_Exposures[0]->m_bMaster = true;
    answer({kBlurButton});
    window->analyseExposureSeries();
    EXPECT_EQ(activeFlags(), std::vector<bool>({true, false, true}));
}

TEST_F(SeriesAnalysis, CloseChangesNoFlagComputesNothingAndPreviewModeIsBack)
{
    // Exposure 1 is inactive beforehand, and closing must leave it so.
    makeDarkSeries(4);
    series->m_Exposures[1]->m_bActive = false;
    window->imagePreview()->setPreviewModeChecked(true);
    std::vector<std::uint16_t> before;
    GUI::SetModalHandler([&](QDialog &dialog) {
        // The picture as the report finds it; nothing may change it afterwards.
        before.assign(series->m_pPreviewImage, series->m_pPreviewImage + W / 2 * H / 2 * 3);
        // A marker that a merge after the box closes would overwrite; the check below finds it
        // intact.
        std::fill(series->m_pPreviewImage, series->m_pPreviewImage + W / 2 * H / 2 * 3, std::uint16_t(4321));
        EXPECT_TRUE(window->imagePreview()->isPreviewModeChecked());
        // The handler assumes the only dialog is the report box.
        for (QAbstractButton *b : static_cast<QMessageBox &>(dialog).buttons())
            if (b->text() == kCloseButton)
                b->click();
    });
    window->analyseExposureSeries();
    // A non-empty snapshot shows the box was actually shown.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(activeFlags(), std::vector<bool>({true, false, true, true}));
    EXPECT_EQ(series->m_pPreviewImage[0], 4321) << "no merge after closing";
    EXPECT_TRUE(window->imagePreview()->isPreviewModeChecked());
}

// ---- Removal of unused images ----

TEST(SeriesRemoval, ThresholdByActiveRealExposures)
{
    // Four active exposures give half the threshold of one, 655.35 being one hundredth of 65535;
    // zero gives the same as one.
    EXPECT_DOUBLE_EQ(HDRMainWindow::removalThreshold(4), 327.675);
    EXPECT_DOUBLE_EQ(HDRMainWindow::removalThreshold(1), 655.35);
    EXPECT_DOUBLE_EQ(HDRMainWindow::removalThreshold(0), 655.35);
}

TEST_F(SeriesAnalysis, RemovalThresholdDecidesWhatIsUnused)
{
    const QString noneFound = QStringLiteral("Es konnten keine ungenutzten Bilder gefunden werden.");
    // Each weight map is uniform, and the answers are the weight-based method followed by
    // cancelling. A weight of 330 stays above 327.675 and 325 falls below it. With one active
    // exposure, 650 is below 655.35. With none active nothing is measured, so nothing is found.
    const struct {
        int exposures, active;
        std::uint16_t weight;
        bool unused;
    } cases[] = {
        {4, 4, 330, false},  // above 327.675
        {4, 4, 325, true},
        {4, 1, 650, true},   // one active: 655.35
        {4, 0, 0, false},    // nothing measured
    };
    for (const auto &c : cases) {
        makeDarkSeries(c.exposures);
        for (int i = 0; i < c.exposures; ++i) {
            CExposure *e = series->m_Exposures[std::size_t(i)];
            // The first active exposures are switched on, the rest off.
            e->m_bActive = i < c.active;
            std::fill(e->m_pWeightMap, e->m_pWeightMap + W * H, c.weight);
        }
        shown.clear();
        answer({QStringLiteral("Gewichtsbasiert"), QStringLiteral("Abbrechen")});
        window->removeUnusedImages();
        ASSERT_EQ(shown.size(), 2u) << c.weight;
        EXPECT_EQ(shown[0].text, QStringLiteral("Methode auswählen?"));
        EXPECT_TRUE(shown[0].styleSheet.contains(QStringLiteral("min-width:250px; min-height: 24px;")));
        EXPECT_EQ(shown[0].rejecting, QStringList{QStringLiteral("Abbrechen")});
        EXPECT_EQ(shown[1].text.contains(QStringLiteral("entfernen?")), c.unused) << c.weight << " " << c.active;
        EXPECT_EQ(shown[1].text == noneFound, !c.unused);
        // Cancelling at the removal question removes nothing.
        EXPECT_EQ(series->GetExposureCount(), c.exposures) << "cancelled: nothing removed";
        // Detached before freeing, every round.
        window->m_pExposureSeries = nullptr;
        series.reset();
    }
}

TEST_F(SeriesAnalysis, RemovalDropsUnusedExposuresAndListsTheKeptFilesFromTheLast)
{
    // Weights of 100 and 50 fall below the threshold, and 1000 stays above it, whichever active
    // count is used. Exposures 2 and 5 are therefore removed.
    makeDarkSeries(5);
    const std::uint16_t weights[5] = {1000, 100, 1000, 1000, 50};
    for (int i = 0; i < 5; ++i) {
        CExposure *e = series->m_Exposures[std::size_t(i)];
        std::fill(e->m_pWeightMap, e->m_pWeightMap + W * H, weights[i]);
    }
    series->m_Exposures[3]->m_bSynthetic = true;  // never measured, never listed
    // Declining the reload keeps the document: bild01, bild03 and the synthetic bild04 remain,
    // while the kept-file list runs from the last file to the first and leaves the synthetic one
    // out.
    answer({QStringLiteral("Gewichtsbasiert"), QStringLiteral("Entfernen"), QStringLiteral("Nicht neu laden")});
    window->removeUnusedImages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, QStringLiteral("Ungenutzte Bilder entfernen?"));
    EXPECT_EQ(shown[2].text, QStringLiteral("Reduzierte Bildasequenz laden?"));
    EXPECT_EQ(window->m_ReducedSeriesFiles,
              QStringList({QStringLiteral("/serie/bild03.tif"), QStringLiteral("/serie/bild01.tif")}));
    QStringList left;
    for (CExposure *e : series->m_Exposures)
        left << e->GetFileName();
    EXPECT_EQ(left, QStringList({QStringLiteral("bild01.tif"), QStringLiteral("bild03.tif"), QStringLiteral("bild04.tif")}));
}

TEST_F(SeriesAnalysis, AnExposureWithoutWeightMapIsNeverCountedUnused)
{
    makeDarkSeries(2);
    // Without a weight map the exposure is not counted as unused, and the other exposure's 1000 is
    // above the threshold, so nothing is found.
    std::free(series->m_Exposures[1]->m_pWeightMap);
    series->m_Exposures[1]->m_pWeightMap = nullptr;
    answer({QStringLiteral("Gewichtsbasiert"), QStringLiteral("Abbrechen")});
    window->removeUnusedImages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, QStringLiteral("Es konnten keine ungenutzten Bilder gefunden werden."));
}

TEST_F(SeriesAnalysis, ContentBasedRemovalKeepsStructuredExposures)
{
    // Content-based removal: the second exposure's patch is flat 6000, so only it lacks structure
    // and the singular wording appears.
    makePatchSeries({4000, 0});
    for (CExposure *e : series->m_Exposures)
        std::fill(e->m_pWeightMap, e->m_pWeightMap + W * H, std::uint16_t(8000));
    answer({QStringLiteral("Inhaltsbasiert"), QStringLiteral("Abbrechen")});
    window->removeUnusedImages();
    ASSERT_EQ(shown.size(), 2u);
    // The flat second one has no structure: one unused image.
    EXPECT_EQ(shown[1].text, QStringLiteral("Ungenutztes Bild entfernen?"));
}

// ---- Deghosting ----

TEST_F(SeriesAnalysis, ClearDeGhostEmptiesTheCorrectionPlanes)
{
    makeDarkSeries(2);
    for (CExposure *e : series->m_Exposures)
        std::fill(e->m_pGhostMap, e->m_pGhostMap + W * H, std::int16_t(-77));
    // Every ghost map value, set to -77 beforehand, must be reset to 0.
    window->clearDeGhost(false);
    for (CExposure *e : series->m_Exposures)
        EXPECT_TRUE(std::all_of(e->m_pGhostMap, e->m_pGhostMap + W * H, [](std::int16_t v) { return v == 0; }));
}

} // namespace

namespace {

// Writes a 64 by 48 uniform grey PNG and returns its path so it can be assigned directly.
QString writePicture(const QString &path, int grey)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// The reduced sequence replaces the document without the save question, and the ask-to-save
// switch is back afterwards.
TEST_F(SeriesAnalysis, ReloadOpensTheKeptFilesWithoutTheSaveQuestion)
{
    // Real picture files, so the reload can open them. Only p1 has weight 1 and is unused; the
    // kept files are listed from the last, p2 before p0.
    makeDarkSeries(3);
    const int greys[3] = {60, 120, 200};
    for (int i = 0; i < 3; ++i) {
        CExposure *e = series->m_Exposures[std::size_t(i)];
        e->m_strFilePath = writePicture(at(QStringLiteral("p%1.png").arg(i)), greys[i]);
        std::fill(e->m_pWeightMap, e->m_pWeightMap + W * H, std::uint16_t(i == 1 ? 1 : 30000));
    }
    const QStringList kept = {at(QStringLiteral("p2.png")), at(QStringLiteral("p0.png"))};
    // The reload replaces the document: the window owns it from here on.
    series.release();

    // Unsaved work is marked and saving enabled, yet the reload must show only the three answered
    // boxes.
    MP_UI_SetUnsavedChanges(1);
    window->saveProjectAct->setEnabled(true);
    answer({QStringLiteral("Gewichtsbasiert"), QStringLiteral("Entfernen"), QStringLiteral("Neu Laden")});
    window->removeUnusedImages();
    ASSERT_EQ(shown.size(), 3u) << "no save question";
    EXPECT_EQ(window->m_ReducedSeriesFiles, kept);
    // The new series holds only kept files.
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    ASSERT_GE(window->m_pExposureSeries->GetExposureCount(), 1);
    for (CExposure *e : window->m_pExposureSeries->m_Exposures)
        EXPECT_TRUE(kept.contains(e->GetFilePath())) << e->GetFilePath().toStdString();
    // The unsaved-changes flag is unchanged after the reload.
    EXPECT_EQ(MP_UI_GetUnsavedChanges(), 1);
    MP_UI_SetUnsavedChanges(0);
    // With the flag cleared, a new project returns the shared window to an empty document for the
    // tests that follow.
    window->newProject();
}

} // namespace
