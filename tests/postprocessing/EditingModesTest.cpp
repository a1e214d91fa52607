// The dock's finishing and expert pages, the send-to buttons of a plug-in hand-off, the web
// animation and stencil areas and the copy of the result into the series, on a small catalogue
// with a recording main window.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "gui/LineEdit.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The stencil test uses this recorder to check the order of the preset dock's calls.
struct SPresets : IPresetsDockSurface {
    void stopPreviewCreation() override { calls << QStringLiteral("stop"); }
    void updatePreviews() override { calls << QStringLiteral("previews"); }
    QStringList calls;
};

// The main window as the dock reaches it: every call is recorded, reruns with the engine's stencil
// flags of the moment.
struct SShell : IShellServices {
    void sendResultImageToImportApplication() override { calls << QStringLiteral("send"); }
    void exit() override { calls << QStringLiteral("exit"); }
    void saveWebAnimation(int quality, const QString &author, const QString &title) override
    {
        calls << QStringLiteral("web %1 [%2] [%3]").arg(quality).arg(author, title);
    }
    void setUndo() override { calls << QStringLiteral("undo"); }
    void recalculateHDR(bool refresh, bool fullSizeOnly) override
    {
        calls << QStringLiteral("hdr %1 %2").arg(int(refresh)).arg(int(fullSizeOnly));
    }
    void updateCurrentPostProcessing() override
    {
        calls << QStringLiteral("rerun s%1 w%2").arg(MP_UI_GetStencilActive()).arg(MP_UI_GetStencilWindowOpen());
    }
    // The post-processed image is a fixed 3 × 2 buffer of 18 values, three per pixel, and the
    // painter override checks that it receives this same buffer.
    uint16_t *getPostProcessedImage(int *width, int *height) const override
    {
        *width = 3;
        *height = 2;
        return const_cast<uint16_t *>(postProcessed);
    }
    bool showStencilPainter(uint16_t *image, int width, int height) override
    {
        // p%5 records preview mode as it stands while the painter is open.
        calls << QStringLiteral("painter %1x%2 s%3 w%4 p%5")
                     .arg(width)
                     .arg(height)
                     .arg(MP_UI_GetStencilActive())
                     .arg(MP_UI_GetStencilWindowOpen())
                     .arg(int(COptions::instance()->m_bPreviewMode));
        EXPECT_EQ(image, postProcessed);
        // acceptPainter decides whether the painter reports acceptance, which is what controls the
        // reruns that follow it.
        return acceptPainter;
    }
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        *width = resultWidth;
        *height = resultHeight;
        // An empty result reports a null image but still passes out the configured size.
        return result.empty() ? nullptr : const_cast<uint16_t *>(result.data());
    }
    QStringList calls;
    bool acceptPainter = false;
    uint16_t postProcessed[18] = {};
    std::vector<uint16_t> result;
    int resultWidth = 0;
    int resultHeight = 0;
};

// The preview-mode button switches the application's flag and reruns, as the central view's does.
struct SView : IImagePreviewSurface {
    void setResultChanged(bool) override {}
    void setRunCancelled(bool) override {}
    void saveViewState() override { shell->calls << QStringLiteral("save view"); }
    void restoreViewState() override { shell->calls << QStringLiteral("restore view"); }
    bool isPreviewModeChecked() const override { return COptions::instance()->m_bPreviewMode; }
    // Every toggle records "preview N" followed by exactly one rerun, so the sequences the tests
    // expect show each switch as that pair.
    void setPreviewModeChecked(bool checked) override
    {
        COptions::instance()->m_bPreviewMode = checked;
        shell->calls << QStringLiteral("preview %1").arg(int(checked));
        shell->updateCurrentPostProcessing();
    }
    SShell *shell = nullptr;
};

// Builds the catalogue from three enhance operators, KA, KB and KC, each with a single slider
// running from 0 to 100 with default 50.
QByteArray smallCatalogue()
{
    QByteArray operators;
    for (const char *kernel : {"KA", "KB", "KC"})
        operators += QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + kernel + "\" kernel=\"" + kernel +
                     "\" type=\"enhance\"><slider visible=\"1\" version=\"0\" name=\"s\" min=\"0\" max=\"100\" "
                     "default=\"50\"/></operator>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + operators + "</operators>\n";
}

class EditingModes : public ::testing::Test {
protected:
    // The catalogue file is written and its path set before the dock is built, so the dock builds
    // its pages from these three operators instead of the built-in resource.
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        COptions::instance()->m_bPreviewMode = true;
        const QString path = home_.filePath(QStringLiteral("PPOperators.xml"));
        QFile file(path);
        // If the catalogue cannot be written, ASSERT stops the test here, before the path is set
        // or the dock is built.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(smallCatalogue());
        file.close();
        HDRPostProcessingDockWidget::s_strCataloguePath = path;
        shell_ = std::make_unique<SShell>();
        view_.shell = shell_.get();
        shell_->m_pImagePreview = &view_;
        shell_->m_pPresetsDock = &presets_;
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
        // The hook is installed after construction, so events_ holds only the usage events caused
        // by the test's own actions.
        IShellServices::s_UsageEventHook = [this](const QString &id) { events_ << id; };
    }
    // TearDown restores the global state that other tests start from: the built-in catalogue path,
    // preview mode on, the stencil active with its window closed, and no unsaved changes.
    void TearDown() override
    {
        // The hook is cleared first because it captures this fixture, which is about to be taken
        // apart.
        IShellServices::s_UsageEventHook = nullptr;
        // The dock points at preset_ once a preset is applied, and preset_ is declared after
        // dock_, so it would be destroyed first. Resetting the dock here keeps the dock from
        // outliving the preset.
        dock_.reset();
        shell_.reset();
        HDRPostProcessingDockWidget::s_strCataloguePath = QStringLiteral(":/operators/PPOperators.xml");
        COptions::instance()->m_bPreviewMode = true;
        MP_UI_SetStencilActive(1);
        MP_UI_SetStencilWindowOpen(0);
        MP_UI_SetUnsavedChanges(0);
    }

    // A preset of catalogue operators by index; inactive where the flag is false. Row i's slider
    // stands at 0.1 + 0.35 i.
    void show(const std::vector<int> &kernels, const std::vector<bool> &active = {})
    {
        preset_.m_vecOperators.clear();
        for (std::size_t i = 0; i < kernels.size(); ++i) {
            // The operator is a copy of the catalogue entry, given its id from the kernel name,
            // and is active unless the flag list is long enough and says otherwise.
            SPPOperator op = dock_->m_vecCatalogueEntries[kernels[i]];
            op.uiID = PPOperatorId(op.Kernel);
            op.bActive = i < active.size() ? bool(active[i]) : true;
            SPPParameter slider;
            slider.eType = eSLIDER;
            slider.fValues[0] = 0.1f + 0.35f * float(i);  // 0.1, 0.45, 0.8, ...
            op.Parameters.append(slider);
            preset_.m_vecOperators.append(op);
        }
        // The preset is applied through the dock, and the calls recorded during that apply are
        // dropped, so tests see only their own calls.
        dock_->applyPostProcessing(&preset_);
        shell_->calls.clear();
    }

    // "L" LUT area, "S" stack group, "P" page stack: the ones not hidden.
    QString page() const
    {
        QString s;
        if (!dock_->m_pLUTGroupBox->isHidden())
            s += QLatin1Char('L');
        if (!dock_->m_pChoosenGroupBox->isHidden())
            s += QLatin1Char('S');
        if (!dock_->m_pFilterStackedWidget->isHidden())
            s += QLatin1Char('P');
        return s;
    }
    // Returns two letters, F for finishing and E for expert, with "-" for an unchecked button.
    QString modeChecks() const
    {
        return QString::fromLatin1(dock_->m_pFinishModeButton->isChecked() ? "F" : "-") +
               QString::fromLatin1(dock_->m_pExpertModeButton->isChecked() ? "E" : "-");
    }

    QTemporaryDir home_;
    std::unique_ptr<SShell> shell_;
    SView view_;
    SPresets presets_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    CPostProcessing preset_;
    QStringList events_;
};

TEST_F(EditingModes, ModeButtonsSwitchPagesAndNeverEndCheckedTogether)
{
    // Built: the finishing page; the expert button exists but is hidden.
    EXPECT_EQ(modeChecks(), QStringLiteral("F-"));
    EXPECT_TRUE(dock_->m_pExpertModeButton->isHidden());
    EXPECT_EQ(page(), QStringLiteral("L"));
    EXPECT_TRUE(dock_->m_pWebAnimGroupBox->isHidden());
    EXPECT_TRUE(dock_->m_pStencilGroupBox->isHidden());

    // Clicking the checked finishing button keeps it checked and shows the LUT area again.
    dock_->m_pLUTGroupBox->hide();
    dock_->m_pFinishModeButton->click();
    EXPECT_EQ(modeChecks(), QStringLiteral("F-"));
    EXPECT_EQ(page(), QStringLiteral("L"));

    // The expert page without stack rows: the stack group without the page stack.
    dock_->m_pExpertModeButton->click();
    EXPECT_EQ(modeChecks(), QStringLiteral("-E"));
    // Expert mode with no rows shows the stack group but hides the page stack, and the first
    // switch records one usage event.
    EXPECT_EQ(page(), QStringLiteral("S"));
    EXPECT_EQ(events_, QStringList{QStringLiteral("0701_ExpertMode")});

    // Clicking it again keeps it checked, without a second usage event.
    dock_->m_pExpertModeButton->click();
    EXPECT_EQ(modeChecks(), QStringLiteral("-E"));
    EXPECT_EQ(events_.size(), 1);

    // Rows bring the page stack; the fixed areas stay hidden on either page.
    show({0, 1});
    EXPECT_EQ(page(), QStringLiteral("SP"));
    dock_->m_pWebAnimGroupBox->show();
    dock_->m_pTonemappingCollapsible->show();
    // Switching back to finishing hides the web animation area and the tonemapping collapsible
    // even when they were shown.
    dock_->m_pFinishModeButton->click();
    EXPECT_EQ(modeChecks(), QStringLiteral("F-"));
    EXPECT_EQ(page(), QStringLiteral("L"));
    EXPECT_TRUE(dock_->m_pWebAnimGroupBox->isHidden());
    EXPECT_TRUE(dock_->m_pTonemappingCollapsible->isHidden());
}

TEST_F(EditingModes, SetupByModeWithBothOrNeitherButtonChecked)
{
    show({0});
    // Each case sets the visibility first, then the button states, so the result shows what
    // SetupDockWidgetByMode itself changes.
    struct {
        bool finish, expert;
        const char *before;
        const char *after;
    } cases[] = {
        {true, true, "SP", "L"},   // both: the finishing page wins
        {false, false, "SP", "SP"}, // neither: nothing changes
        {false, false, "L", "L"},
    };
    for (const auto &c : cases) {
        const QString before = QString::fromLatin1(c.before);
        dock_->m_pLUTGroupBox->setVisible(before.contains(QLatin1Char('L')));
        dock_->m_pChoosenGroupBox->setVisible(before.contains(QLatin1Char('S')));
        dock_->m_pFilterStackedWidget->setVisible(before.contains(QLatin1Char('P')));
        dock_->m_pFinishModeButton->setChecked(c.finish);
        dock_->m_pExpertModeButton->setChecked(c.expert);
        dock_->SetupDockWidgetByMode();
        EXPECT_EQ(page(), QString::fromLatin1(c.after)) << c.finish << c.expert << c.before;
    }
}

// An applied preset of three operators, the second inactive: rows, checks and the shown page.
TEST_F(EditingModes, ThreeOperatorPresetShowsRowZeroPage)
{
    dock_->m_pExpertModeButton->click();
    show({2, 0, 1}, {true, false, true});
    _QListWidget *list = dock_->m_pChoosenListWidget;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    // Row 0 holds KC, which is catalogue index 2, so the page stack shows KC's page.
    EXPECT_EQ(dock_->m_pFilterStackedWidget->currentIndex(), dock_->catalogueIndexOf(PPOperatorId("KC")));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(page(), QStringLiteral("SP"));
    // The last row was selected while the rows were added (its page took its value), then row 0's
    // page was loaded; the inactive middle row's page was never loaded.
    const auto pageSlider = [this](const char *kernel) {
        return dock_->pageControls(dock_->catalogueIndexOf(PPOperatorId(kernel))).sliders[0]->relativeValue();
    };
    // From show, the sliders are KC 0.1 in row 0, KA 0.45 in row 1 and KB 0.8 in row 2. KA's page
    // never loaded its row, so it must not read 0.45.
    EXPECT_NEAR(pageSlider("KC"), 0.1f, 1e-3f);
    EXPECT_NEAR(pageSlider("KB"), 0.8f, 1e-3f);
    EXPECT_GT(std::abs(pageSlider("KA") - 0.45f), 0.01f);
}

TEST_F(EditingModes, ExportButtonsFollowTheHost)
{
    struct {
        const char *application;
        const char *mode;
        const char *shown;  // L, P, E (Elements), C (cancel)
    } cases[] = {
        {"Photoshop", "FILTER", "PC"},
        {"Lightroom", "", "L"},
        {"Photoshop Elements", "filter", "E"},
        {"none", "", ""},
    };
    // Each host string and mode decides which send buttons are visible; a host the dock does not
    // handle shows none of them.
    for (const auto &c : cases) {
        dock_->setImportApplication(QString::fromLatin1(c.application), QString::fromLatin1(c.mode));
        QString shown;
        if (!dock_->m_pExportLRButton->isHidden())
            shown += QLatin1Char('L');
        if (!dock_->m_pExportPSButton->isHidden())
            shown += QLatin1Char('P');
        if (!dock_->m_pExportPSEButton->isHidden())
            shown += QLatin1Char('E');
        if (!dock_->m_pExportCancelButton->isHidden())
            shown += QLatin1Char('C');
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.application;
    }

    // Every send button hands the result back once; cancel ends without the save question.
    for (QPushButton *button : {dock_->m_pExportLRButton, dock_->m_pExportPSButton, dock_->m_pExportPSEButton}) {
        shell_->calls.clear();
        button->click();
        EXPECT_EQ(shell_->calls, QStringList{QStringLiteral("send")});
    }
    shell_->calls.clear();
    // Unsaved changes are set first, so the cleared flag afterwards shows that cancel drops them
    // before exiting.
    MP_UI_SetUnsavedChanges(1);
    dock_->m_pExportCancelButton->click();
    EXPECT_EQ(shell_->calls, QStringList{QStringLiteral("exit")});
    EXPECT_EQ(MP_UI_GetUnsavedChanges(), 0);

    // Green send buttons and a red cancel button, again after a style change.
    QPushButton green, red;
    shell_->greenButtonStyleSheet(&green);
    shell_->redButtonStyleSheet(&red);
    // The green and red references must differ, or the two checks below could not tell the styles
    // apart.
    ASSERT_NE(green.styleSheet(), red.styleSheet());
    // The sheets are cleared first, so a match afterwards proves that SetDynamicStyleSheets
    // applies them again.
    dock_->m_pExportPSButton->setStyleSheet(QString());
    dock_->m_pExportCancelButton->setStyleSheet(QString());
    dock_->SetDynamicStyleSheets();
    EXPECT_EQ(dock_->m_pExportPSButton->styleSheet(), green.styleSheet());
    EXPECT_EQ(dock_->m_pExportCancelButton->styleSheet(), red.styleSheet());
}

TEST_F(EditingModes, WebAnimationPassesQualityAuthorAndTitle)
{
    HDRSlider *slider = dock_->m_pWebAnimQualitySlider;
    struct {
        int value;  // -1: as built
        const char *author;
        const char *title;
        const char *call;
    } cases[] = {
        {-1, "", "", "web 80 [] []"},
        {10, "Ann", "", "web 10 [Ann] []"},
        {100, "Ann", "Dusk", "web 100 [Ann] [Dusk]"},
        {55, "", "Dusk", "web 55 [] [Dusk]"},
    };
    for (const auto &c : cases) {
        if (c.value >= 0)
            slider->setValueSilent(c.value);
        dock_->m_pWebAnimAuthorEdit->setText(QString::fromUtf8(c.author));
        dock_->m_pWebAnimTitleEdit->setText(QString::fromUtf8(c.title));
        shell_->calls.clear();
        dock_->m_pWebAnimSaveButton->click();
        EXPECT_EQ(shell_->calls, QStringList{QString::fromLatin1(c.call)});
    }
    // Each of the four saves records one usage event.
    EXPECT_EQ(events_.count(QStringLiteral("0460_WebAnimAsHtml")), 4);
    // Positions outside the range are clamped before truncation.
    EXPECT_EQ(HDRPostProcessingDockWidget::webAnimQuality(-1.0f), 1);
    EXPECT_EQ(HDRPostProcessingDockWidget::webAnimQuality(2.0f), 100);
    // 0.999 × 100 is 99.9, which truncates to 99; -1 reads 1 and 2 reads 100.
    EXPECT_EQ(HDRPostProcessingDockWidget::webAnimQuality(0.999f), 99);
}

TEST_F(EditingModes, StencilPainterRunsAroundPreviewMode)
{
    show({0});
    struct {
        bool previewAtStart;
        bool accept;
        QStringList calls;
        bool previewAtEnd;
    } cases[] = {
        // Preview mode off: switched on for the painter, back after an accepted one.
        {false, true,
         {"save view", "preview 1", "rerun s0 w1", "painter 3x2 s1 w0 p1", "preview 0", "rerun s1 w0", "restore view"},
         false},
        // A cancelled painter reruns nothing and leaves preview mode on.
        {false, false, {"save view", "preview 1", "rerun s0 w1", "painter 3x2 s1 w0 p1", "restore view"}, true},
        // Preview mode on: one rerun for the painter, one after it.
        {true, true, {"save view", "rerun s0 w1", "painter 3x2 s1 w0 p1", "rerun s1 w0", "restore view"}, true},
    };
    // Each round unchecks the active button and sets the engine flag to 1, so the checks
    // afterwards show that the painter run leaves the button checked and the flag at 1.
    for (const auto &c : cases) {
        COptions::instance()->m_bPreviewMode = c.previewAtStart;
        shell_->acceptPainter = c.accept;
        dock_->m_pStencilActiveButton->setChecked(false);
        MP_UI_SetStencilActive(1);
        preset_.m_bChanged = preset_.m_bAreaChanged = false;
        shell_->calls.clear();
        presets_.calls.clear();
        dock_->m_pStencilOpenButton->click();
        // In every sequence the painter's own rerun sees the stencil off with its window open (s0
        // w1), and the painter and any later rerun see it on and closed (s1 w0).
        EXPECT_EQ(shell_->calls, c.calls) << c.previewAtStart << c.accept;
        EXPECT_EQ(COptions::instance()->m_bPreviewMode, c.previewAtEnd);
        EXPECT_TRUE(dock_->m_pStencilActiveButton->isChecked());
        EXPECT_EQ(MP_UI_GetStencilActive(), 1);
        EXPECT_EQ(MP_UI_GetStencilWindowOpen(), 0);
        // The preset dock stops its preview creation and then refreshes its previews, once per
        // painter run, whether the painter was accepted or cancelled.
        EXPECT_EQ(presets_.calls, (QStringList{"stop", "previews"}));
    }
    // One usage event per open click, three in all.
    EXPECT_EQ(events_.count(QStringLiteral("0403_SensorCorrection")), 3);

    // The on/off switch sets the engine flag and reruns.
    shell_->calls.clear();
    // The button was left checked, so this click turns the stencil off.
    dock_->m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    EXPECT_EQ(shell_->calls, QStringList{QStringLiteral("rerun s0 w0")});
}

// The stack group's engine switches: each click sets its engine mode and reruns once.
TEST_F(EditingModes, PanoramaAndRadiusSwitchesSetTheEngineModes)
{
    show({0});
    QCheckBox *panorama = dock_->m_pPanoramaModeCheckBox;
    QPushButton *radius = dock_->m_pRadiusDisplayButton;
    // Two rounds test each switch turning on and then off again.
    for (int round = 0; round < 2; ++round) {
        shell_->calls.clear();
        panorama->click();
        EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama->isChecked() ? 1 : 0);
        radius->click();
        EXPECT_EQ(MP_UI_GetRadiusDisplay(), radius->isChecked() ? 1 : 0);
        // Two calls per round: one rerun for each click.
        EXPECT_EQ(shell_->calls.size(), 2);
        EXPECT_TRUE(preset_.m_bAreaChanged);
    }
    // The fixture's TearDown does not reset these engine modes, so the test restores them itself.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplay(0);
}

TEST_F(EditingModes, ResetFilterToAllShowsEveryCategory)
{
    // Clicking a checked category button unchecks it, as the assertion on the enhance button
    // shows.
    dock_->m_pFilterEnhanceButton->click();
    dock_->m_pFilterMaskButton->click();
    ASSERT_FALSE(dock_->m_pFilterEnhanceButton->isChecked());
    dock_->resetFilterToAll();
    for (QPushButton *b : {dock_->m_pFilterMaskButton, dock_->m_pFilterEnhanceButton, dock_->m_pFilterGeometryButton,
                           dock_->m_pFilterExposureButton, dock_->m_pFilterColorizeButton, dock_->m_pFilterSmoothButton,
                           dock_->m_pFilterArtisticButton})
        EXPECT_TRUE(b->isChecked());
    // After the reset no catalogue row is hidden.
    for (int row = 0; row < dock_->m_pPostProcessListWidget->count(); ++row)
        EXPECT_FALSE(dock_->m_pPostProcessListWidget->item(row)->isHidden());
}

// A series of 8 x 6 (preview 4 x 3): a real, a dark and a synthetic exposure.
class CopyToSeries : public EditingModes {
protected:
    void SetUp() override
    {
        EditingModes::SetUp();
        series_ = std::make_unique<CExposureSeries>();
        // The series itself and its three exposures get the same sizes: full buffers of 8 × 6 × 3
        // = 144 values and preview buffers of 4 × 3 × 3 = 36 values, filled with 7 as a marker for
        // untouched data.
        for (IExposure *e : {static_cast<IExposure *>(series_.get()), static_cast<IExposure *>(real_),
                             static_cast<IExposure *>(dark_), static_cast<IExposure *>(synthetic_)}) {
            e->m_iWidth = 8;
            e->m_iHeight = 6;
            e->m_iPreviewWidth = 4;
            e->m_iPreviewHeight = 3;
            ASSERT_TRUE(e->Allocate());
            std::fill_n(e->m_pImage, 8 * 6 * 3, uint16_t(7));
            std::fill_n(e->m_pPreviewImage, 4 * 3 * 3, uint16_t(7));
        }
        dark_->m_bDark = true;
        synthetic_->m_bSynthetic = true;
        for (CExposure *e : {real_, dark_, synthetic_})
            series_->m_Exposures.push_back(e);
        // Two active stack rows are applied, so the tests can see the copy switch the stack off.
        show({0, 1});
    }
    void TearDown() override
    {
        series_.reset();
        EditingModes::TearDown();
    }
    static bool all(const uint16_t *p, int n, uint16_t v)
    {
        return std::all_of(p, p + n, [v](uint16_t x) { return x == v; });
    }

    std::unique_ptr<CExposureSeries> series_;
    CExposure *real_ = new CExposure;
    CExposure *dark_ = new CExposure;
    CExposure *synthetic_ = new CExposure;
};

TEST_F(CopyToSeries, OnlyRealExposuresTakeTheResult)
{
    // The result is the full 8 × 6 size, so the copy happens; 40000 marks the copied values.
    shell_->result.assign(8 * 6 * 3, 40000);
    shell_->resultWidth = 8;
    shell_->resultHeight = 6;
    dock_->copyToOriginalClicked();
    EXPECT_TRUE(all(real_->m_pImage, 8 * 6 * 3, 40000));
    EXPECT_TRUE(all(real_->m_pPreviewImage, 4 * 3 * 3, 40000));
    EXPECT_TRUE(all(dark_->m_pImage, 8 * 6 * 3, 7));
    EXPECT_TRUE(all(dark_->m_pPreviewImage, 4 * 3 * 3, 7));
    EXPECT_TRUE(all(synthetic_->m_pImage, 8 * 6 * 3, 7));
    // A dark exposure keeps its data but stays active, while the synthetic one is switched off.
    EXPECT_TRUE(real_->m_bActive);
    EXPECT_TRUE(dark_->m_bActive);
    EXPECT_FALSE(synthetic_->m_bActive);
    // Undo point, full size for the copy, the stack switched off, a forced merge without a view
    // refresh, then back to preview mode.
    EXPECT_EQ(shell_->calls, (QStringList{"undo", "save view", "preview 0", "rerun s1 w0", "rerun s1 w0",
                                          "hdr 0 0", "preview 1", "rerun s1 w0", "restore view"}));
    // Every stack row ends up unchecked, so the stack no longer applies on top of the copied
    // result.
    for (int row = 0; row < dock_->m_pChoosenListWidget->count(); ++row)
        EXPECT_EQ(dock_->m_pChoosenListWidget->item(row)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(COptions::instance()->m_bPreviewMode);
    EXPECT_EQ(events_.count(QStringLiteral("0117_CopyResultToSource")), 1);
}

TEST_F(CopyToSeries, ResultOfAnotherSizeCopiesNothing)
{
    COptions::instance()->m_bPreviewMode = false;
    struct {
        int width, height;
    } sizes[] = {{4, 3}, {16, 12}, {8, 5}};
    // Any size other than the full 8 × 6 is skipped: the preview size 4 × 3, double size, or one
    // row short.
    for (const auto &s : sizes) {
        shell_->result.assign(std::size_t(s.width) * s.height * 3, 40000);
        shell_->resultWidth = s.width;
        shell_->resultHeight = s.height;
        // The synthetic exposure is made active again each round, so its deactivation can be seen
        // every time.
        synthetic_->m_bActive = true;
        preset_.m_bChanged = preset_.m_bAreaChanged = false;
        shell_->calls.clear();
        testing::internal::CaptureStdout();
        dock_->copyToOriginalClicked();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("Copy to the series skipped"), std::string::npos);
        EXPECT_TRUE(all(real_->m_pImage, 8 * 6 * 3, 7));
        EXPECT_TRUE(all(real_->m_pPreviewImage, 4 * 3 * 3, 7));
        // The rest still happens: undo point, deactivation, merge, then the preset's rerun.
        EXPECT_FALSE(synthetic_->m_bActive);
        EXPECT_TRUE(shell_->calls.contains(QStringLiteral("undo")));
        EXPECT_TRUE(shell_->calls.contains(QStringLiteral("hdr 0 0")));
        EXPECT_EQ(shell_->calls.last(), QStringLiteral("restore view"));
        // The preset is marked changed but not area-changed, after both flags were cleared before
        // the click.
        EXPECT_TRUE(preset_.m_bChanged);
        EXPECT_FALSE(preset_.m_bAreaChanged);
    }
}

} // namespace
