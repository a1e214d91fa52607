/*
 * Drives the crop window through whole modal runs against a stub shell. The tests check the
 * window's sizes, when the Apply button is enabled, mouse and key editing of the selection, the
 * status text, the crop data handed back and the subtitle row of image mode. CropShell serves a
 * 600 x 400 picture and computes crop sizes from a series size that each test can change, keeping
 * the last query. The fixture's run installs a modal handler that, once the crop window itself is
 * shown, runs the test body and then accepts or rejects, so Show returns only after the body has
 * acted on the open window. The mouse helpers send synthetic events straight to the crop label.
 */
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "tools/CCropWindow.h"
#include "tools/crop/CropControls.h"
#include "tools/crop/CropFrame.h"
#include "tools/crop/CropLabel.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

// The main window as the crop window sees it: a current picture and the crop size on a series of
// the given full size.
class CropShell : public IShellServices {
public:
    // Fills w x h x 3 values with one constant so getCurrentImage hands out a non-null buffer; the
    // size product is taken in size_t so large dimensions cannot overflow int.
    void setPicture(int w, int h)
    {
        m_iWidth = w;
        m_iHeight = h;
        m_Pixels.assign(std::size_t(w) * std::size_t(h) * 3, 20000);
    }
    // Reports zero width and height and a null buffer while no picture was set; each call is
    // counted in m_iImageCalls, which is mutable because the method is const.
    uint16_t *getCurrentImage(int *width, int *height) const override
    {
        ++m_iImageCalls;
        if (width)
            *width = m_Pixels.empty() ? 0 : m_iWidth;
        if (height)
            *height = m_Pixels.empty() ? 0 : m_iHeight;
        return m_Pixels.empty() ? nullptr : const_cast<uint16_t *>(m_Pixels.data());
    }
    // Scales the relative rectangle's width and height by m_SeriesSize and rounds, so with the
    // default 6000 x 4000 series a rectangle from 0.25 to 0.75 across gives 3000. A copy of the
    // queried data is kept so tests can check what the window asked for.
    void CalcCropSizeFromCropData(const SCropData *data, int *width, int *height) override
    {
        m_LastSizeQuery = *data;
        *width = Helper::Round(float(m_SeriesSize.width()) * (data->rectRelative.Right() - data->rectRelative.Left()));
        *height = Helper::Round(float(m_SeriesSize.height()) * (data->rectRelative.Bottom() - data->rectRelative.Top()));
    }
    // Full series size behind the status text; the megapixel test changes it per case.
    QSize m_SeriesSize{6000, 4000};
    SCropData m_LastSizeQuery;
    mutable int m_iImageCalls = 0;

private:
    int m_iWidth = 0, m_iHeight = 0;
    std::vector<uint16_t> m_Pixels;
};

struct CropWindowFixture : ::testing::Test {
    CropShell shell;
    CCropWindow *window = nullptr;

    void SetUp() override
    {
        shell.setPicture(600, 400);  // the preview-sized picture of a 6000 x 4000 series
        window = new CCropWindow(&shell);
    }
    // Clears the handler so dialogs in a later test are not routed into a lambda that captured
    // this fixture's locals.
    void TearDown() override { GUI::SetModalHandler(nullptr); }

    // Runs the window; inside runs while it is open, then it is accepted or rejected.
    SCropResult run(ECropWindowMode mode, bool accept, const std::function<void()> &inside)
    {
        // The handler captures by reference; it runs only while Show below is on the stack, so
        // accept, inside and window are still alive when it is called.
        GUI::SetModalHandler([&](QDialog &dialog) {
            // Other dialogs opened during the run are left to run on their own.
            if (&dialog != window)
                return;
            inside();
            // Ending the dialog from inside the handler is what lets Show return its result.
            accept ? window->OnAccept() : window->OnReject();
        });
        return window->Show(mode);
    }
    CCropFrame *frame() const { return window->CropLabel()->Frame(); }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The local position is in label coordinates and the global one is mapped from it, so a
        // handler reading either sees the same point.
        QMouseEvent e(type, QPointF(p), window->CropLabel()->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(window->CropLabel(), &e);
    }
    // Drags the left edge handle of the selection by dx.
    void dragLeftEdge(int dx)
    {
        // Starts at the handle centre the frame computed, so the press lands on the handle.
        const QPoint from = frame()->m_Handles[CCropFrame::eLEFT_EDGE].m_Centre;
        // A buttonless move comes before the press, as a real pointer hovers over the handle
        // before it grabs it.
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
    }
    // Apply's enabled state is the test's view of whether the frame counts as changed.
    bool applyEnabled() const { return window->BottomControls()->ApplyButton()->isEnabled(); }
};

} // namespace

TEST_F(CropWindowFixture, SizesFollowTheScreen)
{
    EXPECT_EQ(window->HandleUnit(), 4);
    EXPECT_EQ(window->size(), QSize(1536, 864));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Window-modal with a close button in its title bar.
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(window->StatusLabel()->text(), QStringLiteral("___EMPTY___"));
}

TEST_F(CropWindowFixture, SeriesRunEnablesApplyOnlyForAChangedFrameAndHandsBackTheCrop)
{
    QString statusAtStart;
    bool enabledAtStart = true, enabledAfterDrag = false, enabledAfterReset = true;
    QRect afterKeys, beforeKeys;
    // Results are captured inside the body and checked after Show returns, while the window is
    // still open during the body.
    const SCropResult result = run(eCROPMODE_EXPOSURE_SERIES, true, [&] {
        statusAtStart = window->StatusLabel()->text();
        enabledAtStart = applyEnabled();
        EXPECT_FALSE(window->Separator()->isVisible());
        EXPECT_FALSE(window->SubtitleControls()->isVisible());
        EXPECT_TRUE(frame()->m_ImageRect.IsUsable());
        // Moves the left edge 100 label pixels to the right, which makes the frame differ from its
        // start.
        dragLeftEdge(100);
        enabledAfterDrag = applyEnabled();
        // A double-click inside the changed selection starts the frame again.
        const QPoint inside = frame()->m_Handles[CCropFrame::eMOVE_HANDLE].m_Centre;
        mouse(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
        enabledAfterReset = applyEnabled();
        // The change made after the reset is the one the accepted result carries.
        dragLeftEdge(200);
        const auto &s = frame()->m_Selection;
        // The selection as a QRect before the key, so the key move can be compared as a plain
        // translation.
        beforeKeys = QRect(QPoint(s.Left(), s.Top()), QPoint(s.Right(), s.Bottom()));
        window->CropLabel()->OnMoveSelection(4);  // Shift + left: 5 pixels
        afterKeys = QRect(QPoint(s.Left(), s.Top()), QPoint(s.Right(), s.Bottom()));
    });
    // The numbers come from the shell's 6000 x 4000 series, not the 600 x 400 preview; 24,000,000
    // pixels make 24 megapixels.
    EXPECT_EQ(statusAtStart, QStringLiteral("6000 x 4000  Pixel  (24 Megapixel)"));
    EXPECT_FALSE(enabledAtStart);
    EXPECT_TRUE(enabledAfterDrag);
    EXPECT_FALSE(enabledAfterReset);
    // Shift plus left shifts the whole selection 5 pixels without changing its size.
    EXPECT_EQ(afterKeys, beforeKeys.translated(-5, 0));

    EXPECT_FALSE(result.bCancelled);
    const SCropData &crop = result.sCropData;
    EXPECT_TRUE(crop.bUsed);
    // The dragged left edge lands between a tenth and half of the width.
    EXPECT_GT(crop.rectRelative.Left(), 0.1f);
    EXPECT_LT(crop.rectRelative.Left(), 0.5f);
    EXPECT_LT(crop.rectRelative.Right(), 1.0f);  // the key moved the whole selection
    EXPECT_GT(crop.rectRelative.Right(), 0.95f);
    // -1 is the aspect of a frame with no ratio preset applied.
    EXPECT_EQ(crop.fAspect, -1.0f);
    EXPECT_TRUE(crop.strText.isEmpty());
    EXPECT_TRUE(window->CropLabel()->pixmap().isNull());  // the preview is released on hiding
}

TEST_F(CropWindowFixture, RejectedRunIsCancelledButTheWindowKeepsTheChangedFrame)
{
    // Text left over as if from an image-mode run, to check that a series-mode result drops it.
    window->m_CropData.strText = QStringLiteral("from an image run");
    const SCropResult result = run(eCROPMODE_EXPOSURE_SERIES, false, [&] { dragLeftEdge(150); });
    // A rejected run reports cancellation, yet the window's own m_CropData keeps the dragged frame
    // for the next showing.
    EXPECT_TRUE(result.bCancelled);
    EXPECT_TRUE(window->m_CropData.bUsed);
    EXPECT_GT(window->m_CropData.rectRelative.Left(), 0.0f);
    // Accepted again without a change: the kept crop comes back, without the subtitle in series mode.
    const SCropResult again = run(eCROPMODE_EXPOSURE_SERIES, true, [] {});
    EXPECT_FALSE(again.bCancelled);
    EXPECT_TRUE(again.sCropData.bUsed);
    EXPECT_TRUE(again.sCropData.strText.isEmpty());
    // The Reset button forgets everything.
    window->OnResetClicked();
    EXPECT_FALSE(window->m_CropData.bUsed);
    EXPECT_TRUE(window->m_CropData.strText.isEmpty());
}

TEST_F(CropWindowFixture, StatusShowsTheFirstNonZeroMegapixelRounding)
{
    // Megapixels are shown to the first non-zero digit: 100 x 100 is 10000 pixels, 0.01; 10 x 10
    // is 100 pixels, 0.0001; 1234 x 567 is 699678 pixels, shown as 0.7. 60000 x 40000 is 2.4
    // billion pixels, beyond the 2147483648 of 2^31.
    struct {
        QSize series;
        QString text;
    } cases[] = {
        {QSize(100, 100), QStringLiteral("100 x 100  Pixel  (0.01 Megapixel)")},
        {QSize(10, 10), QStringLiteral("10 x 10  Pixel  (0.0001 Megapixel)")},
        {QSize(1234, 567), QStringLiteral("1234 x 567  Pixel  (0.7 Megapixel)")},
        // More than 2^31 pixels: no int overflow in the megapixels.
        {QSize(60000, 40000), QStringLiteral("60000 x 40000  Pixel  (2400 Megapixel)")},
    };
    for (const auto &c : cases) {
        shell.m_SeriesSize = c.series;
        QString status;
        // Each case reopens the window after changing the series size and reads the status while
        // it is open; rejecting does not affect the text.
        run(eCROPMODE_EXPOSURE_SERIES, false, [&] { status = window->StatusLabel()->text(); });
        EXPECT_EQ(status, c.text);
    }
    // The size query reached the shell with crop data marked as used.
    EXPECT_TRUE(shell.m_LastSizeQuery.bUsed);
    // Even the longest status keeps the label within 90% of the window width.
    EXPECT_LE(window->StatusLabel()->width(), Helper::Round(float(window->width()) * 0.9f));
}

// Return and keypad Enter sent to an unrelated line edit are swallowed while the crop window runs,
// and reach it again once the run is over.
TEST_F(CropWindowFixture, ReturnAnywhereIsSwallowedOnlyWhileTheWindowRuns)
{
    QLineEdit other;
    int returns = 0;
    QObject::connect(&other, &QLineEdit::returnPressed, [&] { ++returns; });
    auto pressReturn = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&other, &press);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::sendEvent(&other, &enter);
    };
    run(eCROPMODE_EXPOSURE_SERIES, false, pressReturn);
    EXPECT_EQ(returns, 0);
    pressReturn();
    // Two returns after the run: one Return and one keypad Enter, both firing returnPressed.
    EXPECT_EQ(returns, 2);
}

TEST_F(CropWindowFixture, ImageModeEditsTheSubtitleAndRepaintsThePreview)
{
    bool saveEnabled = false, rowShown = false;
    QImage before, after;
    const SCropResult result = run(eCROPMODE_IMAGE, true, [&] {
        saveEnabled = window->BottomControls()->SaveButton()->isEnabled();
        rowShown = window->SubtitleControls()->isVisible() && window->Separator()->isVisible();
        dragLeftEdge(50);
        // Save has to be enabled both before and after the drag.
        saveEnabled = saveEnabled && window->BottomControls()->SaveButton()->isEnabled();
        // Grabbed before and after the subtitle settings change, so the comparison shows that
        // those settings repaint the preview.
        before = window->CropLabel()->grab().toImage();
        window->SubtitleControls()->BackgroundButton()->setChecked(true);
        window->SubtitleControls()->SizeButton(2)->click();
        window->SubtitleControls()->PositionButton(1)->click();
        window->SubtitleControls()->TextField()->setText(QStringLiteral("Subtitle"));
        after = window->CropLabel()->grab().toImage();
    });
    EXPECT_TRUE(saveEnabled);
    EXPECT_TRUE(rowShown);
    EXPECT_NE(before, after);
    EXPECT_FALSE(result.bCancelled);
    EXPECT_EQ(result.sCropData.strText, QStringLiteral("Subtitle"));
    EXPECT_TRUE(result.sCropData.bTextBackground);
    EXPECT_EQ(result.sCropData.iTextSize, 2);
    // PositionButton(1) gives bTextBottom false, and SizeButton(2) gives iTextSize 2.
    EXPECT_FALSE(result.sCropData.bTextBottom);
    EXPECT_TRUE(result.sCropData.bUsed);

    // The next showing takes the data into the row silently; Reset restores the defaults.
    int updates = 0;
    // Connected only after the first run, so it counts updates emitted while the next showing
    // loads the stored settings and while Reset clears them.
    QObject::connect(window->SubtitleControls(), &CCropSubtitleControls::SigUpdate, [&] { ++updates; });
    run(eCROPMODE_IMAGE, false, [&] {
        EXPECT_EQ(window->SubtitleControls()->TextField()->text(), QStringLiteral("Subtitle"));
        EXPECT_TRUE(window->SubtitleControls()->SizeButton(2)->isChecked());
        EXPECT_TRUE(window->SubtitleControls()->PositionButton(1)->isChecked());
        EXPECT_EQ(updates, 0);
        window->BottomControls()->ResetButton()->click();
        EXPECT_TRUE(window->SubtitleControls()->TextField()->text().isEmpty());
        EXPECT_TRUE(window->SubtitleControls()->SizeButton(1)->isChecked());
        EXPECT_TRUE(window->SubtitleControls()->PositionButton(0)->isChecked());
        EXPECT_FALSE(window->SubtitleControls()->BackgroundButton()->isChecked());
        EXPECT_EQ(updates, 1);  // the background button's uncheck
    });
    // The subtitle field takes at most 1000 characters.
    EXPECT_EQ(window->SubtitleControls()->TextField()->maxLength(), 1000);
}

TEST_F(CropWindowFixture, PresetOneTakesTheImageRatioAndATinyLabelDrawsNothing)
{
    // Preset 1 takes the picture's own ratio: 600 x 400 gives 1.5 : 1 with aspect 1.5, and 400 x
    // 600 gives 1 : 1.5 with aspect 0.6667. Preset 0 is 1 : 1 with the free aspect -1, and preset
    // 2 is 1 : 1 with aspect 1.
    struct {
        QSize picture;
        int preset;
        float width, height, aspect;
    } cases[] = {{QSize(600, 400), 1, 1.5f, 1.0f, 1.5f},
                 {QSize(400, 600), 1, 1.0f, 1.5f, 0.6667f},
                 {QSize(600, 400), 0, 1.0f, 1.0f, -1.0f},
                 {QSize(600, 400), 2, 1.0f, 1.0f, 1.0f}};
    for (const auto &c : cases) {
        // The picture changes between cases, and preset 1 reads it when the preset is set.
        shell.setPicture(c.picture.width(), c.picture.height());
        run(eCROPMODE_EXPOSURE_SERIES, false, [&] {
            window->SetAspect(c.preset);
            EXPECT_FLOAT_EQ(window->m_CropData.sAspectPreset.fWidth, c.width);
            EXPECT_FLOAT_EQ(window->m_CropData.sAspectPreset.fHeight, c.height);
            EXPECT_NEAR(window->m_CropData.fAspect, c.aspect, 1e-4);
        });
    }

    run(eCROPMODE_EXPOSURE_SERIES, false, [&] {
        const qint64 before = window->CropLabel()->pixmap().cacheKey();
        // A label only three handle units wide leaves no room to draw a preview; the pixmap's
        // cache key stays the same, so nothing new was drawn.
        window->CropLabel()->setFixedSize(3 * window->HandleUnit(), 100);
        window->UpdatePreview(3);
        EXPECT_EQ(window->CropLabel()->pixmap().cacheKey(), before);
    });
}
