// The exposure-series dock against a recording main window: what the group box shows for each
// exposure state, the refusals, the weight presets, the order commands and the project key.

#include "docks/HDRExposureDockWidget.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "document/Project.h"
#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Implements IShellServices and the dock's receiving slots by appending one string per call to
// calls. Booleans print as 1 or 0, as in "recalculateHDR:1:0", so a test compares the exact
// sequence the dock produced. getExposureSeries returns whatever series the test assigned.
class CRecordingMainWindow : public IShellServices {
    Q_OBJECT
public:
    QStringList calls;
    CExposureSeries *series = nullptr;
    HDRExposureDockWidget *dock = nullptr;
    // The exposure's weight as it was when globalWeightChanged arrived, before that slot
    // overwrites it.
    float weightAtSignal = 0.0f;

    CExposureSeries *getExposureSeries() const override { return series; }
    void recalculateHDR(bool refreshView, bool fullSizeOnly) override
    {
        calls << QStringLiteral("recalculateHDR:%1:%2").arg(refreshView).arg(fullSizeOnly);
    }
    void ClearAllSelectedExposureDockStates() override
    {
        calls << QStringLiteral("clearSelected");
        // Forwarding to clearSelectedStates only when both pointers are set lets the highlight
        // tests see selections cleared.
        if (dock && series)
            dock->clearSelectedStates(series);
    }
    void removeUnusedImages() override { calls << QStringLiteral("removeUnusedImages"); }
    void resetAnalyseExposureSeries() override { calls << QStringLiteral("resetAnalyseExposureSeries"); }
    void analyseExposureSeries() override { calls << QStringLiteral("analyseExposureSeries"); }
    void addUsageEvent(const QString &id) override { calls << QStringLiteral("usage:") + id; }

public slots:
    void activateExposure(CExposure *e, bool active)
    {
        // Each slot records the exposure's file name and its arguments, for example
        // "activateExposure:e0:0" for a deactivation.
        calls << QStringLiteral("activateExposure:%1:%2").arg(e->GetFileName()).arg(active);
    }
    void syntheticExposure(CExposure *e) { calls << QStringLiteral("syntheticExposure:") + e->GetFileName(); }
    void deleteExposure(CExposure *e) { calls << QStringLiteral("deleteExposure:") + e->GetFileName(); }
    void displayExposureColour(CExposure *e) { calls << QStringLiteral("displayExposureColour:") + e->GetFileName(); }
    void displayExposureWeightmap(CExposure *e)
    {
        calls << QStringLiteral("displayExposureWeightmap:") + e->GetFileName();
    }
    // Stores the weight as the main window does.
    void globalWeightChanged(CExposure *e, float weight)
    {
        calls << QStringLiteral("globalWeightChanged:%1:%2").arg(e->GetFileName()).arg(weight);
        // Read before the assignment, so it shows what the dock left in the exposure when it
        // emitted.
        weightAtSignal = e->m_fGlobalWeight;
        e->m_fGlobalWeight = weight;
    }
    void synExposureValueChanged(CExposure *e, float value)
    {
        calls << QStringLiteral("synExposureValueChanged:%1:%2").arg(e->GetFileName()).arg(value);
    }
};

std::uint16_t *plane(int w, int h)
{
    // Holds w*h pixels of three 16-bit channels (6 bytes each); the fill value i*977 wraps when
    // narrowed to 16 bits.
    auto *p = static_cast<std::uint16_t *>(std::malloc(std::size_t(w) * std::size_t(h) * 6));
    for (int i = 0; i < w * h * 3; ++i)
        p[i] = std::uint16_t(i * 977);
    return p;
}

// A series of n exposures named "e0".."e{n-1}"; the first has small pictures.
std::unique_ptr<CExposureSeries> makeSeries(int n)
{
    // Each exposure is allocated with new and pushed into m_Exposures. Only e0 gets 32 by 24 image
    // and preview buffers, so only its thumbnails have pixels.
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i) {
        auto *e = new CExposure;
        e->m_strFileName = QStringLiteral("e%1").arg(i);
        if (i == 0) {
            e->m_iWidth = e->m_iPreviewWidth = 32;
            e->m_iHeight = e->m_iPreviewHeight = 24;
            e->m_pImage = plane(32, 24);
            e->m_pPreviewImage = plane(32, 24);
        }
        series->m_Exposures.push_back(e);
    }
    return series;
}

// Returns file names in series order, so that reorder commands can be checked.
QStringList order(const CExposureSeries &series)
{
    QStringList names;
    for (const CExposure *e : series.m_Exposures)
        names << e->GetFileName();
    return names;
}

class ExposureDockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        window = std::make_unique<CRecordingMainWindow>();
        // The dock is given the recording window as parent, and the window keeps a pointer back to
        // it for clearSelected.
        dock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), window.get());
        window->dock = dock;
        box = dock->m_pGroupBox;
    }
    void TearDown() override
    {
        // The modal handler is cleared first so that no test's lambda remains installed; the
        // window is then destroyed before the series.
        GUI::SetModalHandler(nullptr);
        window.reset();
        series.reset();
    }
    // Opens a series in the window and the dock.
    void open(int n)
    {
        // The old series goes first: its destructor clears the current-series pointer.
        series.reset();
        // The window's pointer is set before the dock receives the series, so calls back to
        // getExposureSeries see the new one.
        series = makeSeries(n);
        window->series = series.get();
        dock->setExposureSeries(series.get(), false);
    }
    // The dock's widget is a scroll area, and its inner widget holds the group box.
    QWidget *content() const { return static_cast<QScrollArea *>(dock->widget())->widget(); }

    std::unique_ptr<CRecordingMainWindow> window;
    std::unique_ptr<CExposureSeries> series;
    HDRExposureDockWidget *dock = nullptr;
    HDRExposureGroupBox *box = nullptr;
};

TEST_F(ExposureDockTest, ConstructionLeavesThePresetHiddenAtEqualWeights)
{
    // Five presets with index 1 current, and the preset row starts hidden.
    EXPECT_EQ(dock->m_pWeightPresetComboBox->count(), 5);
    EXPECT_EQ(dock->m_pWeightPresetComboBox->currentIndex(), 1);
    EXPECT_TRUE(dock->m_pWeightPresetComboBox->parentWidget()->isHidden());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isCheckable());
    // Constructing the dock registers it in g_ProjectParticipants.
    EXPECT_NE(std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), dock),
              g_ProjectParticipants.end());
    EXPECT_FALSE(dock->getInfoText().isEmpty());
    // The sliders' ranges and defaults.
    const struct {
        HDRSlider *slider;
        int minimum, maximum, single, def;
    } sliders[] = {{box->m_pGlobalWeightSlider, 0, 100, 5, 50}, {box->m_pEVSlider, -100, 100, 10, 0}};
    for (const auto &s : sliders) {
        EXPECT_EQ(s.slider->minimum(), s.minimum);
        EXPECT_EQ(s.slider->maximum(), s.maximum);
        EXPECT_EQ(s.slider->singleStep(), s.single);
        EXPECT_EQ(s.slider->defaultValue(), s.def);
    }
    EXPECT_EQ(box->m_pGlobalWeightSlider->minimumWidth(), 246);
    EXPECT_EQ(box->maximumWidth(), 310);
}

TEST_F(ExposureDockTest, SeriesShowsItsFirstExposureAndClosingHidesIt)
{
    open(3);
    dock->setHighlighted(false);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Belichtungsreihe mit 3 Bild(ern)"));
    EXPECT_EQ(box->m_pExposure, series->GetExposure(0));
    EXPECT_EQ(box->title(), QStringLiteral("e0"));
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(dock->m_iGroupBoxCount, 1);
    // The content may be no taller than the single box plus 20.
    EXPECT_EQ(content()->maximumHeight(), box->height() + 20);
    EXPECT_FALSE(box->m_pColourLabel->pixmap().isNull());

    // Thumbnails only: nothing else follows the exposure.
    series->GetExposure(0)->m_strFileName = QStringLiteral("renamed");
    series->GetExposure(0)->m_bActive = false;
    // With true as the second argument, the renamed and deactivated exposure still shows the old
    // title and a ticked box.
    dock->setExposureSeries(series.get(), true);
    EXPECT_EQ(box->title(), QStringLiteral("e0"));
    EXPECT_TRUE(box->isChecked());

    // A null series empties the box, drops its pixmap and makes it uncheckable.
    dock->setExposureSeries(nullptr, false);
    dock->setHighlighted(false);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Belichtungsreihe"));
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->m_pExposure, nullptr);
    EXPECT_TRUE(box->m_pColourLabel->pixmap().isNull());
    EXPECT_FALSE(box->isCheckable());
}

TEST_F(ExposureDockTest, ExposureStatesSetTheControls)
{
    const struct {
        bool active, master;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("active %1 master %2").arg(c.active).arg(c.master).toStdString());
        series.reset();
        series = makeSeries(2);
        window->series = series.get();
        CExposure *e = series->GetExposure(0);
        e->m_bActive = c.active;
        e->m_bMaster = c.master;
        e->m_fGlobalWeight = 0.3f;
        e->m_fExposureValue = 0.75f;
        dock->setExposureSeries(series.get(), false);
        EXPECT_TRUE(box->isCheckable());
        EXPECT_EQ(box->isChecked(), c.active);
        // The delete button and both sliders follow the active flag, and a master exposure shows
        // its label where the delete button would be.
        EXPECT_EQ(box->m_pDeleteButton->isEnabled(), c.active);
        EXPECT_EQ(box->m_pGlobalWeightSlider->isEnabled(), c.active);
        EXPECT_EQ(box->m_pEVSlider->isEnabled(), c.active);
        EXPECT_EQ(box->m_pMasterLabel->isVisibleTo(box), c.master);
        EXPECT_EQ(box->m_pDeleteButton->isVisibleTo(box), !c.master);
        EXPECT_FALSE(box->m_pSyntheticCheckBox->isVisibleTo(box));
        // The tolerance of 0.011 allows for slider rounding of the stored 0.3 and 0.75.
        EXPECT_NEAR(box->m_pGlobalWeightSlider->relativeValue(), 0.3f, 0.011f);
        EXPECT_NEAR(box->m_pEVSlider->relativeValue(), 0.75f, 0.011f);
    }
    // Filling the controls told the main window nothing.
    EXPECT_TRUE(window->calls.isEmpty()) << window->calls.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ExposureDockTest, UntickingTheLastActiveExposureIsRefusedSilently)
{
    open(2);
    series->GetExposure(1)->m_bActive = false;
    QSignalSpy toggled(box, &QGroupBox::toggled);
    box->setChecked(false); // the user's click
    // The signal from the simulated click itself is discarded, so the count below only sees what
    // activateClicked emits.
    toggled.clear();
    // With e1 inactive, e0 is the last active exposure, so the box is ticked again without a
    // toggled signal or any call.
    box->activateClicked(false);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_TRUE(window->calls.isEmpty());

    // With another active exposure the main window hears of it.
    series->GetExposure(1)->m_bActive = true;
    box->setChecked(false);
    box->activateClicked(false);
    // Deactivation is reported as activateExposure with 0 and disables the controls.
    EXPECT_EQ(window->calls, QStringList{QStringLiteral("activateExposure:e0:0")});
    EXPECT_FALSE(box->m_pDeleteButton->isEnabled());
    EXPECT_FALSE(box->m_pGlobalWeightSlider->isEnabled());
}

TEST_F(ExposureDockTest, DeletingNeedsAnotherActiveExposure)
{
    const struct {
        int active;
        QStringList calls;
        int boxes;
    } cases[] = {{2, {QStringLiteral("clearSelected"), QStringLiteral("deleteExposure:e0")}, 0}, {1, {}, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.active);
        open(2);
        series->GetExposure(1)->m_bActive = c.active > 1;
        window->calls.clear();
        int boxes = 0;
        // The handler receives each modal dialog in place of showing it, checks the message box
        // and presses its only button.
        GUI::SetModalHandler([&boxes](QDialog &dialog) {
            ++boxes;
            auto *message = qobject_cast<HDRMessageBox *>(&dialog);
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->windowTitle(), QStringLiteral("Löschen nicht möglich"));
            EXPECT_EQ(message->buttons().size(), 1);
            EXPECT_EQ(message->m_pNoButton->text(), QStringLiteral("Ok"));
            EXPECT_TRUE(message->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_TRUE(message->styleSheet().contains(QLatin1String("min-width:50px")));
            message->m_pNoButton->click();
        });
        box->deleteClicked();
        EXPECT_EQ(window->calls, c.calls);
        EXPECT_EQ(boxes, c.boxes);
        // The count stays 2 because the recording slot only logs the delete.
        EXPECT_EQ(series->GetExposureCount(), 2);
    }
}

TEST_F(ExposureDockTest, WeightPresetMarksTheFirstExposureOnlyWhileTheMainWindowStoresIt)
{
    const struct {
        const char *name;
        int preset;
        bool withWindow;
        float expected; // the first exposure's weight afterwards
    } cases[] = {{"equal", 1, true, 0.5f}, {"custom keeps the weights", 0, true, 0.3f}, {"no receiver", 1, false, 0.5f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A dock without a main window to connect to.
        std::unique_ptr<HDRExposureDockWidget> lone;
        HDRExposureDockWidget *d = dock;
        if (!c.withWindow) {
            lone = std::make_unique<HDRExposureDockWidget>(QStringLiteral("Belichtungsreihe"));
            d = lone.get();
        }
        series.reset();
        series = makeSeries(3);
        window->series = series.get();
        const float weights[] = {0.3f, 0.8f, 0.1f};
        for (int i = 0; i < 3; ++i)
            series->GetExposure(i)->m_fGlobalWeight = weights[i];
        d->setExposureSeries(series.get(), false);
        {
            // Signals are blocked while the combo moves off the tested preset, so only the next
            // change reaches the dock.
            const QSignalBlocker quiet(d->m_pWeightPresetComboBox);
            d->m_pWeightPresetComboBox->setCurrentIndex(c.preset == 0 ? 2 : 0);
        }
        window->calls.clear();
        window->weightAtSignal = 0.0f;
        d->m_pWeightPresetComboBox->setCurrentIndex(c.preset);

        CExposure *first = series->GetExposure(0);
        EXPECT_NEAR(first->m_fGlobalWeight, c.expected, 0.011f);
        // The slider shows exactly the weight stored in e0.
        EXPECT_FLOAT_EQ(first->m_fGlobalWeight, d->m_pGroupBox->m_pGlobalWeightSlider->relativeValue());
        if (c.withWindow) {
            ASSERT_EQ(window->calls.size(), 1);
            EXPECT_TRUE(window->calls[0].startsWith(QLatin1String("globalWeightChanged:e0:")));
            // The dock had written -1 into e0 before emitting; the slot then stored the real
            // weight.
            EXPECT_EQ(window->weightAtSignal, -1.0f);
        } else {
            EXPECT_TRUE(window->calls.isEmpty());
        }
        // e1 gets 0.5 under the equal preset and keeps 0.8 under the custom one.
        EXPECT_NEAR(series->GetExposure(1)->m_fGlobalWeight, c.preset == 1 ? 0.5f : 0.8f, 1e-6f);
    }

    // Without a series nothing happens.
    series.reset();
    window->series = nullptr;
    window->calls.clear();
    // With no series, a preset change calls nothing.
    dock->m_pWeightPresetComboBox->setCurrentIndex(2);
    EXPECT_TRUE(window->calls.isEmpty());
}

TEST_F(ExposureDockTest, OrderCommandsSwapInsideTheSeriesAndRecomputeOnce)
{
    // refreshView true and fullSizeOnly false.
    const QString recompute = QStringLiteral("recalculateHDR:1:0");
    const struct {
        const char *name;
        int n;
        void (*act)(HDRExposureDockWidget *);
        QStringList order;
        QStringList calls;
    } cases[] = {
        {"reverse 4", 4, [](HDRExposureDockWidget *d) { d->invertOrder(); }, {"e3", "e2", "e1", "e0"}, {recompute}},
        {"reverse 5", 5, [](HDRExposureDockWidget *d) { d->invertOrder(); }, {"e4", "e3", "e2", "e1", "e0"},
         {recompute}},
        {"up on one", 1, [](HDRExposureDockWidget *d) { d->m_pGroupBox->upButtonClicked(); }, {"e0"}, {}},
        {"down on one", 1, [](HDRExposureDockWidget *d) { d->m_pGroupBox->downButtonClicked(); }, {"e0"}, {}},
        {"up on the first", 2, [](HDRExposureDockWidget *d) { d->m_pGroupBox->upButtonClicked(); }, {"e0", "e1"},
         {}},
        {"down on two", 2, [](HDRExposureDockWidget *d) { d->m_pGroupBox->downButtonClicked(); }, {"e1", "e0"},
         {recompute}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.n);
        window->calls.clear();
        c.act(dock);
        EXPECT_EQ(order(*series), c.order);
        EXPECT_EQ(window->calls, c.calls);
    }
}

TEST_F(ExposureDockTest, SeriesCommandsNeedASeries)
{
    QTemporaryDir statisticFolder;
    // The statistic writes into a temporary folder, and its counter for the analysis command is
    // read back below.
    HDRStatistic statistic(statisticFolder.path() + QStringLiteral("/"));
    window->m_pHDRStatistic = &statistic;
    auto all = [this] {
        dock->invertOrder();
        dock->removeUnused();
        dock->resetAnalyseExposureSeries();
        dock->analyseExposureSeries();
    };
    // Without a series, every command returns before calling the window or counting.
    all();
    EXPECT_TRUE(window->calls.isEmpty());
    EXPECT_EQ(statistic.value(QStringLiteral("m_iAnalyseExposureSeries")), 0);

    open(2);
    window->calls.clear();
    all();
    // The analysis sends its usage event before analyseExposureSeries and increments the counter
    // once.
    EXPECT_EQ(window->calls,
              (QStringList{QStringLiteral("recalculateHDR:1:0"), QStringLiteral("removeUnusedImages"),
                           QStringLiteral("resetAnalyseExposureSeries"), QStringLiteral("usage:0325_SmartExposureAnalyse"),
                           QStringLiteral("analyseExposureSeries")}));
    EXPECT_EQ(statistic.value(QStringLiteral("m_iAnalyseExposureSeries")), 1);
    // The statistic is local to this test, so the window's pointer to it is cleared before it goes
    // out of scope.
    window->m_pHDRStatistic = nullptr;
}

TEST_F(ExposureDockTest, AnalysisValuesSkipNullPointers)
{
    float dark = 0.0f, bright = 0.0f, sharpness = 0.0f;
    // Null outputs are skipped: dark and bright receive 0.02 and 0.9, and a later call fills only
    // sharpness with 0.25.
    HDRExposureDockWidget::GetAnalyseExposureValues(nullptr, &dark, &bright);
    EXPECT_FLOAT_EQ(dark, 0.02f);
    EXPECT_FLOAT_EQ(bright, 0.9f);
    HDRExposureDockWidget::GetAnalyseExposureValues(&sharpness, nullptr, nullptr);
    EXPECT_FLOAT_EQ(sharpness, 0.25f);
}

TEST_F(ExposureDockTest, ThumbnailClicksHighlightOnlyTheClickedOne)
{
    open(2);
    HDRExposureLabel *colour = box->m_pColourLabel, *weightmap = box->m_pWeightmapLabel;
    const struct {
        HDRExposureLabel *label;
        const char *signal;
        bool colourAfter, weightmapAfter;
    } clicks[] = {
        {colour, "displayExposureColour:e0", true, false},
        {colour, "displayExposureColour:e0", false, false},
        {weightmap, "displayExposureWeightmap:e0", false, true},
        {colour, "displayExposureColour:e0", true, false},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.signal);
        window->calls.clear();
        QTest::mouseClick(c.label, Qt::LeftButton);
        EXPECT_EQ(window->calls, (QStringList{QStringLiteral("clearSelected"), QString::fromLatin1(c.signal)}));
        EXPECT_EQ(colour->m_bHighlighted, c.colourAfter);
        EXPECT_EQ(weightmap->m_bHighlighted, c.weightmapAfter);
        // The box's selection flag follows the clicked label's highlight.
        EXPECT_EQ(box->m_bLabelSelected, c.label->m_bHighlighted);
    }
    dock->clearSelectedStates(series.get());
    EXPECT_FALSE(box->m_bLabelSelected);
}

TEST_F(ExposureDockTest, ProjectKeyHoldsThePresetIndex)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        // Saved before any series, the key holds 1, the preset current since construction.
        dock->SaveProject(&settings, dir.path());
        EXPECT_EQ(settings.value(QStringLiteral("ExposureDock/Preset")).toInt(), 1);
    }
    open(2);
    series->GetExposure(0)->m_fGlobalWeight = 0.3f;
    const struct {
        const char *name;
        QVariant stored; // invalid: no key
        int index;
    } cases[] = {{"missing", QVariant(), 0}, {"valid", 3, 3}, {"above the list", 7, 0}, {"negative", -1, 0},
                 {"no number", QStringLiteral("x"), 0}, {"last", 4, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings(path, QSettings::IniFormat);
        settings.clear();
        if (c.stored.isValid())
            settings.setValue(QStringLiteral("ExposureDock/Preset"), c.stored);
        // Each case starts from index 2, so every expected index is a visible change.
        dock->ResetPresetToIndex(2);
        window->calls.clear();
        dock->LoadProject(&settings, dir.path());
        EXPECT_EQ(dock->m_pWeightPresetComboBox->currentIndex(), c.index);
        // Loading sets the combo without telling the window and leaves e0's weight at 0.3.
        EXPECT_TRUE(window->calls.isEmpty());
        EXPECT_FLOAT_EQ(series->GetExposure(0)->m_fGlobalWeight, 0.3f);
    }
}

} // namespace

#include "ExposureDockTest.moc"
