/*
 * Checks HDRImagePreview by driving its slots and members directly and reading back the zoom
 * slider, the fit-to-screen button, the label size and the scroll bars. Pictures are solid pixmaps
 * that showPixmap puts into the label. The zoom slider holds the percentage, and label size
 * follows from picture size times zoom. While the fit button is checked, every resize of the
 * scroll area fits the picture again, and any manual zoom unchecks it. Tests that change globals
 * (screen width, preview-mode option, load downscale factor) set them back before they end.
 */
#include "mainwindow/HDRImagePreview.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRSlider.h"
#include "mainwindow/HDRPreviewLabel.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Changes the screen size in the global settings for one scope: the height is derived as 16:9
// (1920 gives 1080). The destructor puts back the old width and keeps the saved thread count.
struct ScreenWidth {
    explicit ScreenWidth(int width) : old(MP_UI_GetScreenWidth()), threads(MP_UI_GetThreadCount())
    {
        MP_SettingsSetWorkersAndScreen(threads, width, width * 9 / 16);
    }
    ~ScreenWidth() { MP_SettingsSetWorkersAndScreen(threads, old, old * 9 / 16); }
    int old, threads;
};

// A shown view whose scroll area has the given size (the status row stays hidden, so the scroll
// area takes the whole view).
struct View {
    // The events are processed after show so that layouts have given the scroll area its real size
    // before a test reads sizes or scroll ranges.
    explicit View(QSize area = QSize(800, 700))
    {
        view = std::make_unique<HDRImagePreview>();
        view->resize(area);
        view->show();
        QApplication::processEvents();
    }
    // A filled pixmap of one colour, so two pictures of equal size can still be told apart by a
    // pixel.
    QPixmap picture(int w, int h, QColor colour = QColor(90, 120, 150)) const
    {
        QPixmap p(w, h);
        p.fill(colour);
        return p;
    }
    // The scroll bars only have a range once the label is larger than the area, so tests show big
    // pictures before setting values.
    QScrollBar *h() const { return view->m_pScrollArea->horizontalScrollBar(); }
    QScrollBar *v() const { return view->m_pScrollArea->verticalScrollBar(); }
    std::unique_ptr<HDRImagePreview> view;
};

} // namespace

// From a value off the grid, the step goes to the next multiple of 25 in that direction: 110 gives
// 125 going in and 100 going out. Going out from 25 or 10 stops at the floor of 5, and 1000 stays
// at 1000 going in. Each click unchecks fitting and resizes the label to the truncated product: at
// 75 the 64x48 picture becomes 48x36.
TEST(ImagePreview, ZoomButtonsStepByQuarters)
{
    View f;
    f.view->showPixmap(f.picture(64, 48));
    struct Case {
        int from;
        bool in;
        int to;
    };
    const Case cases[] = {{100, true, 125}, {100, false, 75}, {110, true, 125}, {110, false, 100},
                          {25, false, 5},   {10, false, 5},   {1000, true, 1000}};
    for (const Case &c : cases) {
        f.view->m_pZoomSlider->setValueSilent(c.from);
        f.view->m_pFitToScreenButton->setChecked(true);
        c.in ? f.view->zoomInClicked() : f.view->zoomOutClicked();
        EXPECT_EQ(f.view->zoom(), c.to) << c.from << (c.in ? " in" : " out");
        EXPECT_FALSE(f.view->m_pFitToScreenButton->isChecked());
        EXPECT_EQ(f.view->m_pLabel->size(), QSize(int(64 * (float(c.to) / 100.0f)), int(48 * (float(c.to) / 100.0f))));
    }
    // The actual-size button sets 100 whatever the zoom was before, here 300.
    f.view->m_pZoomSlider->setValueSilent(300);
    f.view->actualSizeClicked();
    EXPECT_EQ(f.view->zoom(), 100);
}

// A turn of 120 moves 100 to 110 and 90 to 99. Back down, 110 becomes 100 rather than 99, and 100
// becomes 90. At 5 a turn in still moves one percent to 6, while a turn out stays at the floor. A
// delta of 0 changes nothing, and 15 counts as a whole step in.
TEST(ImagePreview, WheelZoomsByTenPercentWithTheOneStepRule)
{
    View f;
    f.view->showPixmap(f.picture(64, 48));
    struct Case {
        int from, delta, to;
    };
    const Case cases[] = {{100, 120, 110}, {100, -120, 90}, {90, 120, 99}, {110, -120, 100}, {10, 120, 11},
                          {5, 120, 6},     {5, -120, 5},    {100, 0, 100}, {100, 15, 110}};
    for (const Case &c : cases) {
        f.view->m_pZoomSlider->setValueSilent(c.from);
        f.view->m_pFitToScreenButton->setChecked(true);
        f.view->wheelZoom(c.delta, QPoint(3, 4));
        EXPECT_EQ(f.view->zoom(), c.to) << c.from << " by " << c.delta;
        EXPECT_FALSE(f.view->m_pFitToScreenButton->isChecked());
    }
}

// For a 4000x3000 picture in 800x700 the width limits, because 4000/800 is larger than 3000/700,
// giving 19% and 760x570. In 1000x500 the height limits, giving 16% and 640x480. Doubling the area
// re-fits to 39 and 33.
TEST(ImagePreview, FitUsesTheLimitingSideWithAMargin)
{
    for (const auto &[area, zoom, label, doubled] : {std::tuple{QSize(800, 700), 19, QSize(760, 570), 39},
                                                     std::tuple{QSize(1000, 500), 16, QSize(640, 480), 33}}) {
        View f(area);
        ASSERT_EQ(f.view->m_pScrollArea->size(), area);
        f.view->showPixmap(f.picture(4000, 3000));
        f.view->fitToScreen();
        EXPECT_EQ(f.view->zoom(), zoom);
        EXPECT_EQ(f.view->m_pLabel->size(), label);
        EXPECT_TRUE(f.view->m_pFitToScreenButton->isChecked());

        // While checked every resize of the area re-fits; a wheel turn ends that.
        f.view->resize(area * 2);
        // The resize reaches the scroll area only through the event loop, so events are processed
        // before the zoom is read.
        QApplication::processEvents();
        EXPECT_EQ(f.view->zoom(), doubled) << "re-fitted to the doubled area";
        f.view->wheelZoom(120, QPoint());
        const int wheeled = f.view->zoom();
        f.view->resize(area);
        QApplication::processEvents();
        EXPECT_EQ(f.view->zoom(), wheeled);
    }
}

TEST(ImagePreview, AnEmptyOrMissingPictureFitsToTheSmallestZoom)
{
    View f;
    // Before the first picture the size is (-1, -1).
    f.view->fitToScreenClicked();
    EXPECT_EQ(f.view->zoom(), 5);
    // A swap picture without a buffer is a null pixmap of 0 x 0: no division, no NaN.
    f.view->m_pZoomSlider->setValueSilent(100);
    f.view->m_pFitToScreenButton->setChecked(true);
    f.view->showPixmap(QPixmap());
    // With the button checked this re-fits; a 0x0 picture ends at the smallest zoom and a 0x0
    // label.
    f.view->fitToScreenResize();
    EXPECT_EQ(f.view->zoom(), 5);
    EXPECT_EQ(f.view->m_pLabel->size(), QSize(0, 0));
}

TEST(ImagePreview, SameSizedPicturesKeepZoomAndScrollOthersAreCentred)
{
    View f;
    f.view->showPixmap(f.picture(4000, 3000));
    f.view->m_pZoomSlider->setValueSilent(50);
    f.view->resizeLabel(false);
    ASSERT_EQ(f.view->m_pLabel->size(), QSize(2000, 1500));
    // At 50% the label is 2000x1500 inside 800x700, so a horizontal range above 1100 makes the
    // value 300 reachable.
    ASSERT_GT(f.h()->maximum(), 1100);
    f.h()->setValue(300);
    f.v()->setValue(100);

    // Same size, different colour: zoom and both scroll values are kept as they were.
    f.view->showPixmap(f.picture(4000, 3000, Qt::red));
    EXPECT_EQ(f.view->zoom(), 50);
    EXPECT_EQ(f.h()->value(), 300);
    EXPECT_EQ(f.v()->value(), 100);

    // Another size at the same zoom: centred.
    f.view->showPixmap(f.picture(3000, 3000));
    EXPECT_EQ(f.view->zoom(), 50);
    EXPECT_EQ(f.h()->value(), f.h()->maximum() / 2);
    EXPECT_EQ(f.v()->value(), f.v()->maximum() / 2);

    // Zooming keeps the relative position.
    f.h()->setValue(f.h()->maximum() / 4);
    // The position is taken as a fraction of the range, because zooming in changes the maximum;
    // the fraction stays within 0.01.
    const float before = float(f.h()->value()) / float(f.h()->maximum());
    f.view->zoomInClicked();
    EXPECT_NEAR(float(f.h()->value()) / float(f.h()->maximum()), before, 0.01f);
}

TEST(ImagePreview, SetFitToScreenFitsOnlyWhenTheStateChanges)
{
    View f;
    f.view->showPixmap(f.picture(4000, 3000));
    f.view->setFitToScreen(true);
    EXPECT_EQ(f.view->zoom(), 19);
    EXPECT_TRUE(f.view->fitToScreenState());
    f.view->m_pZoomSlider->setValueSilent(50);
    // The state is already on, so no fit happens and the 50 set by hand stays.
    f.view->setFitToScreen(true);
    EXPECT_EQ(f.view->zoom(), 50);
    // A new picture clears the state: the next call fits again.
    f.view->showPixmap(f.picture(4000, 3000));
    EXPECT_FALSE(f.view->fitToScreenState());
    // setFitToScreen fits again once the state was cleared, but it leaves the toolbar button
    // unchecked.
    f.view->setFitToScreen(true);
    EXPECT_EQ(f.view->zoom(), 19);
    EXPECT_FALSE(f.view->m_pFitToScreenButton->isChecked());
}

TEST(ImagePreview, DoubleClickTogglesFittedAndActualSize)
{
    View f;
    f.view->showPixmap(f.picture(4000, 3000));
    // The first double-click checks the button and fits (19); the second unchecks it and goes to
    // 100.
    f.view->doubleClick();
    EXPECT_TRUE(f.view->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(f.view->zoom(), 19);
    f.view->doubleClick();
    EXPECT_FALSE(f.view->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(f.view->zoom(), 100);
}

TEST(ImagePreview, ViewStateRoundTripsAndEndsFitting)
{
    View f;
    f.view->showPixmap(f.picture(4000, 3000));
    f.view->m_pZoomSlider->setValueSilent(40);
    f.view->resizeLabel(false);
    f.h()->setValue(123);
    f.v()->setValue(45);
    IImagePreviewSurface *surface = f.view.get();
    surface->saveViewState();

    f.view->fitToScreen();
    ASSERT_NE(f.view->zoom(), 40);
    // Restoring puts back zoom 40 and the scroll values saved under it, and it ends fitting by
    // unchecking the button.
    surface->restoreViewState();
    EXPECT_EQ(f.view->zoom(), 40);
    EXPECT_FALSE(f.view->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(f.h()->value(), 123);
    EXPECT_EQ(f.v()->value(), 45);
}

TEST(ImagePreview, ControlsAndTheSurfaceFollowTheButtons)
{
    View f;
    // Constructing the view fills the globals that lower code uses to reach the view and its
    // label.
    EXPECT_EQ(g_pImagePreview, f.view.get());
    EXPECT_EQ(g_pPreviewLabel, static_cast<QLabel *>(f.view->m_pLabel));
    EXPECT_FALSE(f.view->m_pStatusRow->isVisible());
    EXPECT_EQ(f.view->m_pActualSizeButton->toolTip(), QStringLiteral("<H4><p>Originalgröße</p></H4><p></p>"));

    IImagePreviewSurface *surface = f.view.get();
    QSignalSpy toggled(f.view->m_pPreviewModeButton, &QPushButton::toggled);
    const bool mode = surface->isPreviewModeChecked();
    // Setting the opposite state emits toggled exactly once; the old state is put back afterwards.
    surface->setPreviewModeChecked(!mode);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(surface->isPreviewModeChecked(), !mode);
    surface->setPreviewModeChecked(mode);

    QSignalSpy limits(f.view.get(), &HDRImagePreview::showLimitsClicked);
    f.view->showLimitsButton();
    EXPECT_TRUE(f.view->m_pLimitsAction->isVisible());
    // A click both sets the global show-limits flag to 1 and emits showLimitsClicked; hiding the
    // button resets the flag to 0 and unchecks it.
    f.view->m_pLimitsButton->click();
    EXPECT_EQ(MP_UI_GetShowLimits(), 1);
    EXPECT_EQ(limits.count(), 1);
    f.view->hideLimitsButton();
    EXPECT_EQ(MP_UI_GetShowLimits(), 0);
    EXPECT_FALSE(f.view->m_pLimitsButton->isChecked());
    EXPECT_FALSE(f.view->m_pLimitsAction->isVisible());

    f.view->hidePreviewModeButton();
    EXPECT_FALSE(f.view->m_pPreviewModeAction->isVisible());
    // resetControls shows the preview-mode entry again and checks it from the preview-mode option.
    f.view->resetControls();
    EXPECT_TRUE(f.view->m_pPreviewModeAction->isVisible());
    EXPECT_EQ(f.view->m_pPreviewModeButton->isChecked(), COptions::instance()->m_bPreviewMode);
}

TEST(ImagePreview, SizesFollowTheScreenWidth)
{
    // At 1920 the buttons are 40 square, the slider is 220 wide with maximum 1000, and the colour
    // swatch is 20. At 3840 these are 48, 300, 2000 and 30. The zoom starts at 100 in both.
    for (const auto &[width, button, slider, maximum, colour] :
         {std::tuple{1920, 40, 220, 1000, 20}, std::tuple{3840, 48, 300, 2000, 30}}) {
        ScreenWidth screen(width);
        HDRImagePreview view;
        EXPECT_EQ(view.m_pFitToScreenButton->size(), QSize(button, button)) << width;
        EXPECT_EQ(view.m_pPreviewModeButton->size(), QSize(button, button));
        EXPECT_EQ(view.m_pZoomSlider->width(), slider);
        EXPECT_EQ(view.m_pZoomSlider->maximum(), maximum);
        EXPECT_EQ(view.m_pColorLabel->size(), QSize(colour, colour));
        EXPECT_EQ(view.zoom(), 100);
    }
}

TEST(ImagePreview, StatusShowsTheFilePixelAndCameraAsPlainText)
{
    View f;
    const bool previewMode = COptions::instance()->m_bPreviewMode;
    COptions::instance()->m_bPreviewMode = true;
    // Without a series nothing is written.
    g_pCurrentExposureSeries = nullptr;
    f.view->updateStatusBar(QPoint(1, 1), qRgb(1, 2, 3));
    EXPECT_TRUE(f.view->m_pPositionLabel->text().isEmpty());

    auto series = std::make_unique<CExposureSeries>();
    series->m_iWidth = 4000;
    series->m_iHeight = 3000;
    series->m_iPreviewWidth = 2000;
    series->m_iPreviewHeight = 1500;
    auto *master = new CExposure();
    master->m_bMaster = true;
    master->m_strFilePath = QStringLiteral("/photos/a<i>b</i>.tif");
    master->m_strCameraModel = QStringLiteral("<b>x</b>");
    master->m_iISO = 200;
    series->m_Exposures.push_back(master);

    // The series is 4000 wide with a 2000-wide preview. Preview x 1999 is reported as 3999 and y 0
    // as 1, so positions are one-based in full-size pixels.
    f.view->updateStatusBar(QPoint(1999, 0), qRgb(10, 20, 30));
    EXPECT_EQ(f.view->m_pPositionLabel->text(), QStringLiteral("(3999,1) -"));
    f.view->updateStatusBar(QPoint(0, 1499), qRgb(10, 20, 30));
    EXPECT_EQ(f.view->m_pPositionLabel->text(), QStringLiteral("(1,2999) -"));
    EXPECT_EQ(f.view->m_pFileLabel->text(),
              QStringLiteral("/photos/a<i>b</i>.tif - 4000x3000 Pixel (12.00 Abkürzung Megapixel)"));
    EXPECT_EQ(f.view->m_pCameraLabel->text(), QStringLiteral(" - ISO 200 - <b>x</b>"));
    // Plain text keeps the tags in the path and camera name as literal characters; they are not
    // rendered.
    for (QLabel *label : {f.view->m_pFileLabel, f.view->m_pCameraLabel})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.view->m_pRedLabel->text(), QStringLiteral("10"));
    EXPECT_EQ(f.view->m_pBlueLabel->text(), QStringLiteral("30"));
    EXPECT_EQ(f.view->m_pColorLabel->styleSheet(),
              QStringLiteral("QLabel { background: rgb(10, 20, 30); border: 1px solid; border-color: #6f6f7f; }"));

    // The loaded file was halved: positions count in its pixels.
    MP_UI_SetLoadDownscaleFactor(2);
    // With a load factor of 2 the one-based (3999,1) is doubled to (7998,2). The factor is put
    // back to 1 afterwards.
    f.view->updateStatusBar(QPoint(1999, 0), qRgb(0, 0, 0));
    EXPECT_EQ(f.view->m_pPositionLabel->text(), QStringLiteral("(7998,2) -"));
    MP_UI_SetLoadDownscaleFactor(1);

    master->m_iISO = -1;
    master->m_strCameraModel.clear();
    // An ISO of -1 together with an empty camera name leaves the camera text empty.
    f.view->updateStatusBar(QPoint(0, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(f.view->m_pCameraLabel->text().isEmpty());

    f.view->clearStatusBar();
    EXPECT_TRUE(f.view->m_pFileLabel->text().isEmpty());
    EXPECT_TRUE(f.view->m_pColorLabel->styleSheet().isEmpty());
    COptions::instance()->m_bPreviewMode = previewMode;
}

TEST(ImagePreview, AWheelTurnOverThePictureZoomsOnceAndNeverScrolls)
{
    View f;
    f.view->showPixmap(f.picture(4000, 3000));
    f.h()->setValue(0);
    f.v()->setValue(0);
    QSignalSpy requests(f.view->m_pLabel, &_QPreviewLabel::wheelZoom);
    // A turn towards the user (angle delta -120) sent straight to the label.
    QWheelEvent wheel(QPointF(10, 10), f.view->m_pLabel->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view->m_pLabel, &wheel);
    // The label turns the event into one zoom request (100 to 90) and does not pass it on, so
    // neither scroll bar moves.
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(f.view->zoom(), 90);
    EXPECT_EQ(f.h()->value(), 0);
    EXPECT_EQ(f.v()->value(), 0);
}

// A new picture of the shown size replaces the old one without both being held: the view lets
// the old one go only when the sizes match, and keeps zoom and scroll position for the new one.
TEST(ImagePreview, DropsTheShownPictureOnlyForOneOfItsSize)
{
    View f;
    f.view->showPixmap(f.picture(4000, 3000));
    f.view->m_pZoomSlider->setValueSilent(50);
    // The actual-size click replaces the 50 set silently, so the label is 4000x3000 and scroll
    // values of 700 and 400 fit in its range.
    f.view->actualSizeClicked();
    f.h()->setValue(700);
    f.v()->setValue(400);
    const QSize label = f.view->m_pLabel->size();

    // Neither a different size nor an empty size matches, so the picture stays.
    f.view->dropPixmapOfSize(QSize(400, 300));
    f.view->dropPixmapOfSize(QSize());
    EXPECT_EQ(f.view->shownPixmap().size(), QSize(4000, 3000));

    f.view->dropPixmapOfSize(QSize(4000, 3000));
    EXPECT_TRUE(f.view->shownPixmap().isNull());
    f.view->showPixmap(f.picture(4000, 3000, QColor(10, 20, 30)));
    EXPECT_EQ(f.view->shownPixmap().toImage().pixel(5, 5), QColor(10, 20, 30).rgb());
    // The label size and both scroll values match those read before the drop.
    EXPECT_EQ(f.view->m_pLabel->size(), label);
    EXPECT_EQ(f.h()->value(), 700);
    EXPECT_EQ(f.v()->value(), 400);
}
