// The light effect (multiple tone-mapping mode and detail protection) and the radar of the
// post-processing dock: sizes, the position rules, the lock, the drawing, the compare window and
// the section state.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_PreviewRender.h"
#include "gui/ClickLabel.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"

#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Settings key of the radar section. The state test removes it from collapsibles.ini in the user
// folder before and after, so stored state from other runs cannot leak in.
const QString kRadarKey = QStringLiteral("PostProcessingDock/Radar");

// The engine's screen width for one test, restored afterwards.
class ScreenScope {
public:
    // Keeps the engine's current width and height so the destructor can put both back after the
    // test has changed them.
    explicit ScreenScope(int width) : m_iWidth(MP_UI_GetScreenWidth()), m_iHeight(MP_UI_GetScreenHeight())
    {
        // The height is derived as for a 16:9 screen, e.g. 1920 gives 1920 * 9 / 16 = 1080. The
        // worker count is read back and passed on unchanged.
        MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), width, width * 9 / 16);
    }
    ~ScreenScope() { MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), m_iWidth, m_iHeight); }

private:
    int m_iWidth, m_iHeight;
};

// A test picture: red carries the column (two columns a step), green the row; the result differs
// from the HDR picture only by a full blue channel.
std::vector<uint16_t> picture(int width, int height, bool result)
{
    // Three interleaved 16-bit channels per pixel, sized in size_t so the product cannot overflow
    // int.
    std::vector<uint16_t> p(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t *px = &p[(size_t(y) * width + x) * 3];
            // The half-step value sits in the high byte, so an 8-bit reading of red is x / 2:
            // column 196 reads 98 and column 399 reads 199.
            px[0] = uint16_t((x / 2) << 8);
            px[1] = uint16_t((y / 2) << 8);
            // Blue is the only difference, so a drawn pixel with blue 255 came from the result and
            // one with blue 0 came from the HDR picture.
            px[2] = result ? 0xFFFF : 0;
        }
    return p;
}

// The main window as the dock sees it: pictures set by the test, the compare window recorded.
struct SShell : IShellServices {
    // Both getters go through give, so a picture the test left at null reports a size of 0 x 0.
    uint16_t *getHDRImage(int *width, int *height) const override { return give(hdr, hdrSize, width, height); }
    uint16_t *getPostProcessedImage(int *width, int *height) const override
    {
        return give(result, resultSize, width, height);
    }
    // Records the call by name and keeps the pointers and both sizes, so the tests can check that
    // each picture arrives with its own size.
    void showSRCompareWindow(const QString &title, const uint16_t *original, int originalWidth, int originalHeight,
                             const uint16_t *processed, int processedWidth, int processedHeight) override
    {
        m_RecordedCalls << QStringLiteral("showSRCompareWindow");
        compareTitle = title;
        compareOriginal = original;
        compareProcessed = processed;
        compareSizes = {QSize(originalWidth, originalHeight), QSize(processedWidth, processedHeight)};
    }
    void addUsageEvent(const QString &id) override { m_RecordedCalls << id; }

    // A null vector yields a null pointer and zero sizes; otherwise it yields the vector's data
    // with the size the test stored next to it.
    static uint16_t *give(std::vector<uint16_t> *p, QSize size, int *width, int *height)
    {
        *width = p ? size.width() : 0;
        *height = p ? size.height() : 0;
        return p ? p->data() : nullptr;
    }

    // Not owning: these point into the fixture's pixel vectors, which givePictures fills before
    // setting them.
    std::vector<uint16_t> *hdr = nullptr, *result = nullptr;
    QSize hdrSize, resultSize;
    QString compareTitle;
    const uint16_t *compareOriginal = nullptr, *compareProcessed = nullptr;
    std::vector<QSize> compareSizes;
};

// Writes its calls into the shell's recorded list, so the order of calls across the shell and the
// presets dock can be checked in one list.
struct SPresetsDock : IPresetsDockSurface {
    explicit SPresetsDock(IShellServices &shell) : m_shell(shell) {}
    void stopPreviewCreation() override { m_shell.m_RecordedCalls << QStringLiteral("stopPreviewCreation"); }
    void updatePreviews() override { m_shell.m_RecordedCalls << QStringLiteral("updatePreviews"); }
    IShellServices &m_shell;
};

struct SPreview : IImagePreviewSurface {
    void setResultChanged(bool) override {}
    void setRunCancelled(bool) override {}
    // Lets a test decide whether the pointer counts as over the picture, which gates the lock
    // shortcut.
    bool isPreviewLabelHovered() const override { return hovered; }
    bool hovered = false;
};

class RadarAndLightEffect : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetMultipleTMMode(2);  // the dock takes the mode of its buttons
        MP_UI_SetTMEdgeProtect(0.5f);
        // The presets dock holds a reference to the shell, so the shell is made first; both
        // surfaces are hung on the shell before the dock is built.
        shell_ = std::make_unique<SShell>();
        presets_ = std::make_unique<SPresetsDock>(*shell_);
        shell_->m_pPresetsDock = presets_.get();
        shell_->m_pImagePreview = &preview_;
        build();
    }
    void TearDown() override
    {
        // The dock is destroyed first, while the shell and the surfaces it was given still exist.
        dock_.reset();
        shell_->m_pPresetsDock = nullptr;
        shell_->m_pImagePreview = nullptr;
        shell_.reset();
        // Engine settings are global, so they are put back to neutral values for the tests that
        // follow; the position test changes the downscale factor.
        MP_UI_SetMultipleTMMode(0);
        MP_UI_SetTMEdgeProtect(0.0f);
        MP_UI_SetLoadDownscaleFactor(1);
    }
    void build()
    {
        dock_.reset();
        // Output printed during construction is captured and thrown away to keep the test log
        // quiet.
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
        // Binds the fixture's preset to the dock; tests later read its changed flags.
        dock_->applyPostProcessing(&preset_);
        // Calls made while building are dropped, so each test sees only the calls its own steps
        // cause.
        shell_->m_RecordedCalls.clear();
    }
    // The HDR picture has blue 0 and the result has blue 0xFFFF. The two sizes may differ, which
    // the mismatch and compare tests rely on.
    void givePictures(QSize hdrSize, QSize resultSize)
    {
        hdrPixels_ = picture(hdrSize.width(), hdrSize.height(), false);
        resultPixels_ = picture(resultSize.width(), resultSize.height(), true);
        shell_->hdr = &hdrPixels_;
        shell_->result = &resultPixels_;
        shell_->hdrSize = hdrSize;
        shell_->resultSize = resultSize;
    }
    // Reads back what the radar label shows, as an image whose pixels the drawing tests inspect.
    QImage radarPicture() const { return dock_->m_pRadarLabel->pixmap().toImage(); }

    std::unique_ptr<SShell> shell_;
    std::unique_ptr<SPresetsDock> presets_;
    SPreview preview_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    CPostProcessing preset_;
    std::vector<uint16_t> hdrPixels_, resultPixels_;
};

TEST_F(RadarAndLightEffect, SizesFollowTheScreenWidth)
{
    struct Case {
        int screenWidth;
        QSize label;
        int section;
        int buttonHeight;
    };
    // In each row the section width is the label width plus 24, e.g. 280 + 24 = 304, and the label
    // height is three quarters of the width, truncated: 330 * 3 / 4 = 247.
    for (const Case &c : {Case{1920, {280, 210}, 304, 24}, Case{2560, {330, 247}, 354, 24},
                          Case{3840, {380, 285}, 404, 36}}) {
        SCOPED_TRACE(c.screenWidth);
        ScreenScope screen(c.screenWidth);
        // The sizes are taken when the dock is built, so a new dock is needed after the width
        // changes.
        build();
        EXPECT_EQ(HDRPostProcessingDockWidget::radarSize(), c.label);
        EXPECT_EQ(dock_->m_pRadarLabel->minimumSize(), c.label);
        EXPECT_EQ(dock_->m_pRadarLabel->maximumSize(), c.label);
        EXPECT_EQ(dock_->m_pRadarCollapsible->minimumWidth(), c.section);
        EXPECT_EQ(dock_->m_pRadarCollapsible->maximumWidth(), c.section);
        EXPECT_EQ(dock_->m_pTonemappingMultipleGroupBox->maximumWidth(), c.section);
        EXPECT_EQ(dock_->m_pRadarWindowButton->height(), c.buttonHeight);
        // The reset picture has the radar's size too.
        dock_->resetRadarPicture();
        // Even with no pictures set, the placeholder has exactly the label's size.
        EXPECT_EQ(dock_->m_pRadarLabel->pixmap().size(), c.label);
    }
}

TEST_F(RadarAndLightEffect, BuiltStateOfBothAreas)
{
    // The radar heads the content column and is not hidden; the light effect is built hidden.
    QLayout *column = dock_->m_pRadarCollapsible->parentWidget()->layout();
    ASSERT_NE(column, nullptr);
    // The radar section is the first item of the column it sits in.
    EXPECT_EQ(column->itemAt(0)->widget(), dock_->m_pRadarCollapsible);
    EXPECT_FALSE(dock_->m_pRadarCollapsible->isHidden());
    EXPECT_TRUE(dock_->m_pRadarCollapsible->isExpanded());
    EXPECT_FALSE(dock_->m_pRadarWindowButton->isCheckable());
    // The button's icon comes from a theme icon of this name, which must exist for the icon check
    // below to mean anything.
    EXPECT_TRUE(QIcon::hasThemeIcon(QStringLiteral("RadarCompareWindow")));
    EXPECT_FALSE(dock_->m_pRadarWindowButton->icon().isNull());
    EXPECT_EQ(dock_->m_iRadarMode, 0);
    EXPECT_FALSE(dock_->m_bRadarLocked);
    EXPECT_EQ(dock_->m_fRadarActualX, 0.5f);
    EXPECT_EQ(dock_->m_fRadarActualY, 0.5f);

    EXPECT_TRUE(dock_->m_pTonemappingMultipleGroupBox->isHidden());
    EXPECT_TRUE(dock_->m_pTonemappingEdgeProtectSlider->isHidden());
    EXPECT_TRUE(dock_->m_pTonemappingDaylightButton->isChecked());
    EXPECT_FALSE(dock_->m_pTonemappingDuskButton->isChecked());
    EXPECT_FALSE(dock_->m_pTonemappingNightButton->isChecked());
    // The engine follows the buttons and the slider, whatever it held before.
    EXPECT_EQ(MP_UI_GetMultipleTMMode(), 0);
    // SetUp put the engine at mode 2 and protection 0.5, so these zeros show that the built dock
    // wrote its own state to the engine.
    EXPECT_EQ(MP_UI_GetTMEdgeProtect(), 0.0f);
    HDRSlider *slider = dock_->m_pTonemappingEdgeProtectSlider;
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(slider->defaultValue(), 0);
    EXPECT_EQ(slider->innerSlider()->keyInterval(), 400.0);
}

// Clicking a mode button checks only that button. A new mode stops preview creation, reruns the
// post-processing and updates the previews, in that order, and marks the preset's area changed;
// clicking the mode already set does none of this.
TEST_F(RadarAndLightEffect, LightEffectClicksRerunOnlyOnAChangedMode)
{
    const QStringList rerun = {QStringLiteral("stopPreviewCreation"), QStringLiteral("updateCurrentPostProcessing"),
                               QStringLiteral("updatePreviews")};
    struct Step {
        QPushButton *HDRPostProcessingDockWidget::*button;
        int mode;
        bool reruns;
    };
    const Step steps[] = {
        {&HDRPostProcessingDockWidget::m_pTonemappingDaylightButton, 0, false},  // the checked one
        {&HDRPostProcessingDockWidget::m_pTonemappingDuskButton, 1, true},
        {&HDRPostProcessingDockWidget::m_pTonemappingDuskButton, 1, false},
        {&HDRPostProcessingDockWidget::m_pTonemappingNightButton, 2, true},
        {&HDRPostProcessingDockWidget::m_pTonemappingDaylightButton, 0, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        shell_->m_RecordedCalls.clear();
        // The flags are cleared before each click so the checks below show what that click alone
        // did.
        preset_.m_bChanged = preset_.m_bAreaChanged = false;
        // Member pointers let one table choose which of the three buttons a step clicks.
        QPushButton *clicked = dock_.get()->*steps[i].button;
        clicked->click();
        EXPECT_EQ(MP_UI_GetMultipleTMMode(), steps[i].mode);
        for (QPushButton *b : {dock_->m_pTonemappingDaylightButton, dock_->m_pTonemappingDuskButton,
                               dock_->m_pTonemappingNightButton})
            EXPECT_EQ(b->isChecked(), b == clicked);
        EXPECT_EQ(shell_->m_RecordedCalls, steps[i].reruns ? rerun : QStringList());
        EXPECT_EQ(preset_.m_bAreaChanged, steps[i].reruns);
    }
}

TEST_F(RadarAndLightEffect, ButtonsFollowTheEngineModeSilently)
{
    QSignalSpy toggled(dock_->m_pTonemappingNightButton, &QPushButton::toggled);
    // 7 and -1 are outside the three modes: for them the daylight button is checked and the engine
    // keeps the value as set.
    for (int mode : {2, 1, 0, 7, -1}) {
        SCOPED_TRACE(mode);
        MP_UI_SetMultipleTMMode(mode);
        dock_->updateTonemappingMultipleButtons();
        EXPECT_EQ(dock_->m_pTonemappingDaylightButton->isChecked(), mode != 1 && mode != 2);
        EXPECT_EQ(dock_->m_pTonemappingDuskButton->isChecked(), mode == 1);
        EXPECT_EQ(dock_->m_pTonemappingNightButton->isChecked(), mode == 2);
        EXPECT_EQ(MP_UI_GetMultipleTMMode(), mode);
    }
    // Night turns checked at mode 2 and unchecked at mode 1, so a count of 0 shows that the
    // buttons change without emitting toggled.
    EXPECT_EQ(toggled.count(), 0);
    // Nothing reruns either, so following the engine is not treated as a user change.
    EXPECT_TRUE(shell_->m_RecordedCalls.isEmpty());
}

TEST_F(RadarAndLightEffect, DetailProtectionSetsTheEngineFractionAndReruns)
{
    HDRSlider *slider = dock_->m_pTonemappingEdgeProtectSlider;
    // The value is set silently and valueUpdated is then emitted by hand, since that is the signal
    // the dock reacts to.
    slider->setValueSilent(40);
    emit slider->valueUpdated();
    // The engine takes the slider value as a fraction of its 0..100 range: 40 gives 0.4.
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtect(), 0.4f);
    // Unlike a mode change, only the post-processing reruns: preview creation is not stopped and
    // the previews are not updated.
    EXPECT_EQ(shell_->m_RecordedCalls, QStringList{QStringLiteral("updateCurrentPostProcessing")});
    EXPECT_TRUE(preset_.m_bChanged);
    EXPECT_TRUE(preset_.m_bAreaChanged);
}

// Pointer coordinates are multiplied by the load downscale factor and clamped to 0..1 to give the
// radar position. A y of 0 or less, including the (-1, -1) refresh form, keeps the old position,
// while the raw pointer values are recorded in every step.
TEST_F(RadarAndLightEffect, PositionMovesScaledAndClampedOnlyForPointerPositions)
{
    struct Step {
        int factor;
        float x, y;
        float actualX, actualY;
    };
    // Worked example: factor 2 turns (0.6, 0.3) into (1.2, 0.6), and x is then clamped to 1.0.
    const Step steps[] = {
        {2, 0.25f, 0.25f, 0.5f, 0.5f},  // the middle of a picture shown at half size
        {2, 0.6f, 0.3f, 1.0f, 0.6f},    // clamped to the picture
        {1, 0.3f, 0.0f, 1.0f, 0.6f},    // y must be above 0
        {1, -1.0f, -1.0f, 1.0f, 0.6f},  // the refresh form
        {1, 0.0f, 0.2f, 0.0f, 0.2f},    // x may be 0
        {0, 0.4f, 0.3f, 0.4f, 0.3f},    // no factor counts as 1
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        MP_UI_SetLoadDownscaleFactor(steps[i].factor);
        dock_->updateRadar(steps[i].x, steps[i].y);
        EXPECT_FLOAT_EQ(dock_->m_fRadarActualX, steps[i].actualX);
        EXPECT_FLOAT_EQ(dock_->m_fRadarActualY, steps[i].actualY);
        // The raw pointer values are kept even when the position did not move.
        EXPECT_EQ(dock_->m_fRadarLastX, steps[i].x);
        EXPECT_EQ(dock_->m_fRadarLastY, steps[i].y);
    }
}

TEST_F(RadarAndLightEffect, LockHoldsThePositionAndUnlockJumpsToTheLastPointer)
{
    // The dock is shown and the pointer hovered, the two conditions the lock shortcut needs.
    dock_->show();
    preview_.hovered = true;
    dock_->updateRadar(0.2f, 0.4f);
    dock_->OnRadarLock();
    ASSERT_TRUE(dock_->m_bRadarLocked);
    // While locked, pointer moves are recorded but the position stays at (0.2, 0.4).
    dock_->updateRadar(0.7f, 0.8f);
    dock_->updateRadar(0.6f, 0.9f);
    EXPECT_FLOAT_EQ(dock_->m_fRadarActualX, 0.2f);
    EXPECT_FLOAT_EQ(dock_->m_fRadarActualY, 0.4f);
    // Unlocking applies the last recorded pointer, (0.6, 0.9), without another move.
    dock_->OnRadarLock();
    EXPECT_FALSE(dock_->m_bRadarLocked);
    EXPECT_FLOAT_EQ(dock_->m_fRadarActualX, 0.6f);
    EXPECT_FLOAT_EQ(dock_->m_fRadarActualY, 0.9f);

    // The shortcut acts only while the dock shows and the pointer is over the picture.
    struct Case {
        bool visible, hovered, toggles;
    };
    for (const Case &c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.visible << c.hovered);
        dock_->setVisible(c.visible);
        preview_.hovered = c.hovered;
        // Each case starts unlocked, so a true result means the call toggled the lock.
        dock_->m_bRadarLocked = false;
        dock_->OnRadarLock();
        EXPECT_EQ(dock_->m_bRadarLocked, c.toggles);
    }
    // The last case left the lock on; with no preview surface the call changes nothing, so it
    // stays on.
    shell_->m_pImagePreview = nullptr;  // no central view: nothing to point at
    dock_->OnRadarLock();
    EXPECT_TRUE(dock_->m_bRadarLocked);
}

TEST_F(RadarAndLightEffect, DrawsBothPicturesAtOneToOneAndClickTogglesTheView)
{
    ScreenScope screen(1920);
    build();
    givePictures({400, 300}, {400, 300});
    const QSize size = HDRPostProcessingDockWidget::radarSize();
    // The radar is 280 x 210 at width 1920, so left and right sample columns 70 and 210 on row
    // 105.
    const int row = size.height() / 2, left = size.width() / 4, right = size.width() * 3 / 4;

    // (-1, -1) redraws at the current position, the middle of the picture: column 200, row 150 of
    // the 400 x 300 picture.
    dock_->updateRadar(-1.0f, -1.0f);
    QImage image = radarPicture();
    ASSERT_EQ(image.size(), size);
    // Split view: the HDR picture left, the result right, one run of columns around the centre.
    EXPECT_EQ(qBlue(image.pixel(left, row)), 0);
    EXPECT_EQ(qBlue(image.pixel(right, row)), 255);
    // At one to one, 4 pixels left of the label centre is picture column 196, whose red reads 196
    // / 2 = 98.
    EXPECT_NEAR(qRed(image.pixel(size.width() / 2 - 4, row)), (200 - 4) / 2, 1);
    // Columns advance one per label pixel across the split, so the red difference is half the
    // pixel distance: (210 - 70) / 2 = 70.
    EXPECT_NEAR(qRed(image.pixel(right, row)) - qRed(image.pixel(left, row)), (right - left) / 2, 1);
    // The label's middle row is picture row 150, whose green reads 75.
    EXPECT_NEAR(qGreen(image.pixel(left, row)), 150 / 2, 1);

    // A click on the label switches between mode 0, the split view, and mode 1, side by side.
    dock_->m_pRadarLabel->clicked();
    EXPECT_EQ(dock_->m_iRadarMode, 1);
    image = radarPicture();
    // Side by side: both halves show the same columns.
    EXPECT_EQ(qRed(image.pixel(left, row)), qRed(image.pixel(right, row)));
    EXPECT_EQ(qBlue(image.pixel(right, row)), 255);
    dock_->m_pRadarLabel->clicked();
    EXPECT_EQ(dock_->m_iRadarMode, 0);

    // A new position moves the window over the picture: column 160 in the middle now.
    dock_->updateRadar(0.4f, 0.5f);
    image = radarPicture();
    // Position 0.4 of width 400 is column 160, so the pixel 4 left of the centre is column 156,
    // red 78.
    EXPECT_NEAR(qRed(image.pixel(size.width() / 2 - 4, row)), (160 - 4) / 2, 1);
}

TEST_F(RadarAndLightEffect, KeepsItsPictureWhenThePicturesDoNotMatch)
{
    struct Case {
        const char *name;
        bool hdr, result;
        QSize resultSize;
    };
    for (const Case &c : {Case{"no HDR picture", false, true, {400, 300}},
                          Case{"no result", true, false, {400, 300}},
                          Case{"other size", true, true, {400, 299}}}) {
        SCOPED_TRACE(c.name);
        // The HDR picture is 400 x 300 in every case; the result is 400 x 300 or, in the last
        // case, one row short.
        givePictures({400, 300}, c.resultSize);
        if (!c.hdr)
            shell_->hdr = nullptr;
        if (!c.result)
            shell_->result = nullptr;
        // Each case starts from a fresh placeholder, so its cache key shows whether updateRadar
        // replaced the pixmap.
        dock_->resetRadarPicture();
        const qint64 before = dock_->m_pRadarLabel->pixmap().cacheKey();
        dock_->updateRadar(0.3f, 0.3f);
        // The same cache key means the label still shows the placeholder.
        EXPECT_EQ(dock_->m_pRadarLabel->pixmap().cacheKey(), before);
        // The pointer is recorded even though nothing was drawn.
        EXPECT_EQ(dock_->m_fRadarLastX, 0.3f);
    }
}

TEST_F(RadarAndLightEffect, ResetBringsBackTheStartStateAndTheEmptyPicture)
{
    givePictures({400, 300}, {400, 300});
    dock_->show();
    preview_.hovered = true;
    // Moves, switches the mode and locks, so every field the reset touches holds a non-start
    // value.
    dock_->updateRadar(0.1f, 0.2f);
    dock_->RadarLabelClicked();
    dock_->OnRadarLock();
    ASSERT_TRUE(dock_->m_bRadarLocked);

    // resetRadarState puts the fields back; resetRadarPicture replaces the drawn picture with the
    // empty one.
    dock_->resetRadarState();
    dock_->resetRadarPicture();
    EXPECT_EQ(dock_->m_fRadarActualX, 0.5f);
    EXPECT_EQ(dock_->m_fRadarActualY, 0.5f);
    EXPECT_EQ(dock_->m_fRadarLastX, 0.5f);
    EXPECT_EQ(dock_->m_fRadarLastY, 0.5f);
    EXPECT_FALSE(dock_->m_bRadarLocked);
    EXPECT_EQ(dock_->m_iRadarMode, 0);

    const QSize size = HDRPostProcessingDockWidget::radarSize();
    QImage empty(size, QImage::Format_ARGB32);
    // The expected empty picture is drawn by the engine's own clear routine into a buffer of the
    // radar's size, with a stride in pixels equal to the width.
    MP_UI_ClearSplitPreview(reinterpret_cast<std::uint32_t *>(empty.bits()), size.width(), size.height(),
                            size.width());
    // Both sides are converted to one format because QImage equality also compares formats.
    EXPECT_EQ(radarPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              empty.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(RadarAndLightEffect, CompareWindowGetsBothPicturesUnderItsTitle)
{
    givePictures({400, 300}, {200, 150});
    dock_->m_pRadarWindowButton->click();
    // The usage event is recorded before the window is asked to show.
    EXPECT_EQ(shell_->m_RecordedCalls,
              (QStringList{QStringLiteral("0210_RadarCompareWindow"), QStringLiteral("showSRCompareWindow")}));
    EXPECT_EQ(shell_->compareTitle, QStringLiteral("Vergleichsansicht"));
    EXPECT_EQ(shell_->compareOriginal, hdrPixels_.data());
    EXPECT_EQ(shell_->compareProcessed, resultPixels_.data());
    // Each picture travels with its own size, so pictures of different sizes reach the window as
    // they are.
    EXPECT_EQ(shell_->compareSizes, (std::vector<QSize>{{400, 300}, {200, 150}}));

    // Without pictures the window still opens, on null pictures of size 0.
    shell_->hdr = shell_->result = nullptr;
    // Calling the slot directly takes the same path as the click.
    dock_->RadarWindowButtonClicked();
    EXPECT_EQ(shell_->compareOriginal, nullptr);
    EXPECT_EQ(shell_->compareProcessed, nullptr);
    EXPECT_EQ(shell_->compareSizes, (std::vector<QSize>{{0, 0}, {0, 0}}));
}

TEST_F(RadarAndLightEffect, SectionStateIsRestoredOnlyWhenStored)
{
    // Starts from no stored state for the radar key.
    QSettings(shell_->getUserFolder() + QStringLiteral("collapsibles.ini"), QSettings::IniFormat).remove(kRadarKey);
    dock_->m_pRadarCollapsible->setExpanded(false);
    // With nothing stored, restoring leaves the section collapsed, as it was set.
    dock_->restoreRadarPanelState();
    EXPECT_FALSE(dock_->m_pRadarCollapsible->isExpanded());  // nothing stored: left as it is
    EXPECT_FALSE(shell_->hasCollapsibleState(kRadarKey));

    // Stores the collapsed state, so the shell now holds the key with false.
    dock_->storeRadarPanelState();
    ASSERT_TRUE(shell_->hasCollapsibleState(kRadarKey));
    EXPECT_FALSE(shell_->getCollapsibleState(kRadarKey));
    dock_->m_pRadarCollapsible->setExpanded(true);
    // The stored false wins over the section being expanded.
    dock_->restoreRadarPanelState();
    EXPECT_FALSE(dock_->m_pRadarCollapsible->isExpanded());
    // Collapsed, the button stays and the picture goes.
    EXPECT_FALSE(dock_->m_pRadarWindowButton->isHidden());
    EXPECT_TRUE(dock_->m_pRadarLabel->isHidden());
    // Removes the stored state again so later runs start without it.
    QSettings(shell_->getUserFolder() + QStringLiteral("collapsibles.ini"), QSettings::IniFormat).remove(kRadarKey);
}

} // namespace
