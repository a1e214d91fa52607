/*
 * Tests the preview label inside HDRImagePreview: the navigator's size and when a press shows it,
 * panning by drag, mapping mouse positions to picture pixels, the busy texts and the colour-pick
 * loupe. Most tests build a LargePicture, send mouse events straight to the label, and grab the
 * label into an image to see what it paints. The static helpers navigatorSize, remainingTimeText
 * and busyLines are checked with plain numbers. Global state the tests set, such as
 * g_iActivePickMode and the preview generation flag, is put back before each test ends.
 */
#include "mainwindow/HDRPreviewLabel.h"

#include "engine/core/MP_Settings.h"
#include "gui/HDRSlider.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPositionPicker.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The event carries both the label-local position and the matching global one. It is sent
// synchronously, so the label's handler has finished when this returns.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A 1000 x 700 view showing a 4000 x 3000 picture at 100 %, scrolled to the top left.
struct LargePicture {
    // setValueSilent(100) sets 100 % zoom without emitting the slider's signal. resizeLabel(false)
    // then sizes the label to the picture, 4000 × 3000. Both scroll bars at 0 put the visible part
    // at the picture's top left.
    LargePicture()
    {
        view = std::make_unique<HDRImagePreview>();
        view->resize(1000, 700);
        view->show();
        QApplication::processEvents();
        QPixmap pixmap(4000, 3000);
        pixmap.fill(QColor(200, 100, 60));
        view->showPixmap(pixmap);
        view->m_pZoomSlider->setValueSilent(100);
        view->resizeLabel(false);
        view->m_pScrollArea->horizontalScrollBar()->setValue(0);
        view->m_pScrollArea->verticalScrollBar()->setValue(0);
    }
    _QPreviewLabel *label() const { return view->m_pLabel; }
    // Paints the label once, as the next repaint would.
    QImage paint() const { return label()->grab().toImage(); }
    std::unique_ptr<HDRImagePreview> view;
};

} // namespace

TEST(PreviewLabel, NavigatorIsThirtyPercentFittedToThePicture)
{
    // The navigator box is 30 % of 1000 × 700, which is 300 × 210. A 4:3 picture fitted into it
    // gives 280 × 210 (210 × 4/3 = 280). A 3:4 picture gives 210 × 3/4 = 157.5, which is held as
    // 157.
    EXPECT_EQ(_QPreviewLabel::navigatorSize(QSize(1000, 700), QSize(4000, 3000)), QSize(280, 210));
    EXPECT_EQ(_QPreviewLabel::navigatorSize(QSize(1000, 700), QSize(3000, 4000)), QSize(157, 210));
    // Never larger than the picture.
    EXPECT_EQ(_QPreviewLabel::navigatorSize(QSize(1000, 700), QSize(200, 100)), QSize(200, 100));
}

TEST(PreviewLabel, LeftPressShowsTheNavigatorAtOnceRightPressAfterFivePixels)
{
    LargePicture f;
    ASSERT_EQ(f.label()->size(), QSize(4000, 3000));
    // The comma expression paints first, so the shown flag is always read after a paint, as in the
    // later checks.
    EXPECT_FALSE((f.paint(), f.label()->isNavigatorShown()));

    sendMouse(f.label(), QEvent::MouseButtonPress, QPoint(500, 300), Qt::LeftButton, Qt::LeftButton);
    const QImage shown = f.paint();
    EXPECT_TRUE(f.label()->isNavigatorShown());
    // Navigator at (25, 700 - 210 - 25): outside the visible part darkened, inside undarkened.
    const QRgb dark = shown.pixel(25 + 200, 465 + 150);
    EXPECT_NEAR(qRed(dark), 100, 2);
    EXPECT_NEAR(qGreen(dark), 50, 2);
    const QRgb visible = shown.pixel(25 + 30, 465 + 20);
    EXPECT_EQ(qRed(visible), 200);
    EXPECT_EQ(qGreen(visible), 100);
    // x 600 lies right of the navigator, whose right edge is at 25 + 280 = 305.
    EXPECT_EQ(shown.pixel(600, 100), qRgb(200, 100, 60)) << "the picture itself";
    sendMouse(f.label(), QEvent::MouseButtonRelease, QPoint(500, 300), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.paint().pixel(25 + 200, 465 + 150), qRgb(200, 100, 60));
    EXPECT_FALSE(f.label()->isNavigatorShown());

    // Counts SigSwapImage emissions over the whole right press, move and release.
    QSignalSpy swaps(f.view->m_pScrollArea, &_QScrollArea::SigSwapImage);
    sendMouse(f.label(), QEvent::MouseButtonPress, QPoint(500, 300), Qt::RightButton, Qt::RightButton);
    f.paint();
    EXPECT_FALSE(f.label()->isNavigatorShown());
    // A move of (2, 3) gives 4 + 9 = 13 squared pixels, below 5 × 5 = 25. The move of (3, 4) below
    // gives 9 + 16 = 25 and reaches the threshold.
    sendMouse(f.label(), QEvent::MouseMove, QPoint(502, 303), Qt::NoButton, Qt::RightButton);
    f.paint();
    EXPECT_FALSE(f.label()->isNavigatorShown()) << "13 squared pixels";
    sendMouse(f.label(), QEvent::MouseMove, QPoint(503, 304), Qt::NoButton, Qt::RightButton);
    f.paint();
    EXPECT_TRUE(f.label()->isNavigatorShown()) << "25 squared pixels";
    // Once shown it stays, whatever the distance.
    sendMouse(f.label(), QEvent::MouseMove, QPoint(500, 300), Qt::NoButton, Qt::RightButton);
    f.paint();
    EXPECT_TRUE(f.label()->isNavigatorShown());
    sendMouse(f.label(), QEvent::MouseButtonRelease, QPoint(500, 300), Qt::RightButton, Qt::NoButton);
    // A right press and release emits exactly two swaps, first true and then false.
    ASSERT_EQ(swaps.count(), 2);
    EXPECT_TRUE(swaps.at(0).at(0).toBool());
    EXPECT_FALSE(swaps.at(1).at(0).toBool());
}

// Dragging the left button from (500, 300) to (400, 250) moves the scroll bars the opposite way,
// by 100 and 50. At 10 % zoom the label is 400 × 300, which fits inside the 1000 × 700 view, so a
// press shows no navigator.
TEST(PreviewLabel, DraggingPansAndASmallPictureShowsNoNavigator)
{
    LargePicture f;
    sendMouse(f.label(), QEvent::MouseButtonPress, QPoint(500, 300), Qt::LeftButton, Qt::LeftButton);
    sendMouse(f.label(), QEvent::MouseMove, QPoint(400, 250), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.view->m_pScrollArea->horizontalScrollBar()->value(), 100);
    EXPECT_EQ(f.view->m_pScrollArea->verticalScrollBar()->value(), 50);
    sendMouse(f.label(), QEvent::MouseButtonRelease, QPoint(400, 250), Qt::LeftButton, Qt::NoButton);

    f.view->m_pZoomSlider->setValueSilent(10);
    f.view->resizeLabel(false);
    sendMouse(f.label(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    f.paint();
    EXPECT_FALSE(f.label()->isNavigatorShown());
    sendMouse(f.label(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
}

// The label is 200 wide and shows a 100-wide picture, a ratio of 2. x 0 and 1 map to pixel 0, x 2
// to pixel 1, and x 199 to pixel 99. The second signal argument is the colour at that pixel.
TEST(PreviewLabel, MovesReportPicturePixelsByTheWidthRatio)
{
    auto *area = new _QScrollArea();
    std::unique_ptr<_QScrollArea> owner(area);
    auto *label = new _QPreviewLabel(area);
    area->setWidget(label);
    label->setScaledContents(true);
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);

    // Without a picture nothing is reported.
    sendMouse(label, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(moves.count(), 0);

    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(99, 0, qRgb(250, 0, 0));
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(200, 100);
    for (const auto &[x, px] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}, std::pair{199, 99}}) {
        sendMouse(label, QEvent::MouseMove, QPoint(x, 0), Qt::NoButton, Qt::NoButton);
        ASSERT_FALSE(moves.isEmpty());
        EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(px, 0)) << x;
    }
    // Masking drops the alpha byte; pixel (99, 0) is red 250, which is 0xfa.
    EXPECT_EQ(moves.last().at(1).value<QRgb>() & 0xffffffu, 0xfa0000u);
}

TEST(PreviewLabel, BusyLinesCountDownTheRemainingTime)
{
    struct Case {
        float progress, ms;
        const char *text;
    };
    // Under a minute there is no minute part. One minute takes the singular "Minute" and more take
    // "Minuten".
    const Case cases[] = {{0.5f, 10000.0f, "12 Sekunden"},
                          {0.25f, 40000.0f, "2 Minuten 13 Sekunden"},
                          {0.1f, 60000.0f, "9 Minuten 54 Sekunden"},
                          {0.5f, 60000.0f, "1 Minute 7 Sekunden"}};
    for (const Case &c : cases)
        EXPECT_EQ(_QPreviewLabel::remainingTimeText(c.progress, c.ms), QString::fromUtf8(c.text)) << c.progress;

    // With no time yet (0 ms), only two lines come back; the progress of 0.35 is shown as 35%.
    const QStringList browsers = _QPreviewLabel::busyLines(1, 0.35f, 0.0f);
    ASSERT_EQ(browsers.size(), 2) << "no time yet, no third line";
    EXPECT_EQ(browsers[0], QStringLiteral("Vorschaubilder werden erzeugt ...  35%"));
    EXPECT_EQ(browsers[1], QStringLiteral(". . . Bitte einen Moment Geduld . . ."));

    const QStringList gallery = _QPreviewLabel::busyLines(2, 0.5f, 10000.0f);
    ASSERT_EQ(gallery.size(), 3);
    EXPECT_EQ(gallery[0], QStringLiteral("Galerie wird erstellt ...  50%"));
    EXPECT_TRUE(gallery[1].startsWith(QStringLiteral(". . . . . ESC zum abbrechen")));
    EXPECT_EQ(gallery[2], QStringLiteral("verbleibende Berechnungszeit: 12 Sekunden"));

    // They are painted only while a generation runs.
    LargePicture f;
    // The same label is painted before and during a preview generation. The busy lines must change
    // the image. The flag is set back to 0 afterwards, so later paints are quiet.
    const QImage quiet = f.paint();
    MP_UI_SetPreviewGeneration(1);
    MP_UI_SetPreviewGenerationProgress(0.5f);
    MP_UI_SetPreviewGenerationTime(10000.0f);
    const QImage busy = f.paint();
    MP_UI_SetPreviewGeneration(0);
    EXPECT_NE(quiet, busy);
}

// Pick mode 0 tracks hover but shows no loupe. Mode 4 shows the loupe while the cursor is over the
// label and hides it on leave. With no pick mode (-1), entering shows nothing.
TEST(PreviewLabel, LoupeAndHoverFollowTheColourPick)
{
    LargePicture f;
    IImagePreviewSurface *surface = f.view.get();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(f.label()->mapToGlobal(QPoint(5, 5))));
    QEvent leave(QEvent::Leave);

    // A position pick shows no loupe.
    g_iActivePickMode = 0;
    // The cross cursor is overridden for the pick and restored at the end, so it does not outlast
    // the test.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    QApplication::sendEvent(f.label(), &enter);
    EXPECT_TRUE(surface->isPreviewLabelHovered());
    EXPECT_FALSE(f.label()->loupe()->isVisible());
    QApplication::sendEvent(f.label(), &leave);
    EXPECT_FALSE(surface->isPreviewLabelHovered());

    g_iActivePickMode = 4;
    QApplication::sendEvent(f.label(), &enter);
    EXPECT_TRUE(f.label()->loupe()->isVisible());
    sendMouse(f.label(), QEvent::MouseMove, QPoint(0, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(f.label()->loupe()->pixmap().isNull()) << "a corner is clamped to a whole 7 x 7 block";
    // 105 is 7 × 15. The loupe is placed 10 pixels right of and below the cursor, in global
    // coordinates.
    EXPECT_EQ(f.label()->loupe()->pixmap().size(), QSize(105, 105));
    EXPECT_EQ(f.label()->loupe()->pos(), f.label()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(f.label(), &leave);
    EXPECT_FALSE(f.label()->loupe()->isVisible());

    QApplication::restoreOverrideCursor();
    // Set back to -1 so no pick mode reaches later tests.
    g_iActivePickMode = -1;
    QApplication::sendEvent(f.label(), &enter);
    EXPECT_FALSE(f.label()->loupe()->isVisible());
    QApplication::sendEvent(f.label(), &leave);
}
