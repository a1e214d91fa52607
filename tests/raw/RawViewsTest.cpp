// The RAW module's large view and thumbnails: fitting, zooming and placing the picture, the
// display brightness, the grid, the picked rotation, the pointer colour, the spinner and progress
// ring, and the exposure strip's sizes, painting, clicks and titles.

#include "RawViewsSupport.h"

#include "document/Exposure.h"
#include "engine/core/MP_Progress.h"
#include "gui/ShortcutManager.h"
#include "platform/WholeFile.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleExposure.h"
#include "raw/views/CRawModuleExposureLabel.h"
#include "raw/views/CRawModuleExposureSeries.h"
#include "raw/views/CRawModuleImage.h"

#include <QtCore/QSignalMapper>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A view whose inner rectangle (inside the 3-pixel margin) is w x h, showing a w x h pixmap.
std::unique_ptr<CRawModuleImage> makeView(int innerWidth, int innerHeight, QSize pixmapSize = QSize(),
                                          QColor fill = Qt::red)
{
    auto view = std::make_unique<CRawModuleImage>(nullptr);
    // The inner rectangle sits inside a 3-pixel margin on every side, so 6 is added: makeView(500,
    // 250) gives a 506 x 256 widget whose picture area starts at (3, 3).
    view->setFixedSize(innerWidth + 6, innerHeight + 6);
    // A default QSize is invalid, so callers that pass none get a view with no pixmap at all.
    if (pixmapSize.isValid()) {
        QPixmap pixmap(pixmapSize);
        pixmap.fill(fill);
        view->setPixmap(pixmap);
    }
    return view;
}

bool isColor(const QImage &image, int x, int y, QRgb rgb)
{
    // Only red, green and blue are compared, so a pixel's alpha, such as the 0xFF of Render's
    // ground, does not matter.
    return (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

} // namespace

TEST(RawModuleImageTest, ZoomLimitsAndPlacement)
{
    // Each case sets a zoom and centre by hand. It gives the expected largest zoom and
    // zoomability, the centre UpdateViewRect should leave and the top-left where it should place
    // the picture.
    struct Case {
        const char *name;
        QSize inner, pixmap;
        float zoom;
        QPointF centre;
        float maxZoom;
        bool zoomable;
        QPointF centreAfter;
        QPointF topLeft; // of the drawn picture, widget coordinates
    };
    // Worked numbers: a 100 x 50 pixmap fits 500 x 250 at 5x, so zoom 2 draws it 1000 x 500. The
    // view then spans half of each axis, so the centre is held in 0.25 .. 0.75, and centre 0.75
    // puts the left edge at 3 + 500 - 1000 = -497. The 50 x 50 square fits at 250 x 250, centred
    // at 3 + (500 - 250) / 2 = 128.
    const Case cases[] = {
        // shown ten times enlarged already: no zoom
        {"large inner", {1000, 500}, {100, 50}, 1.0f, {0.5, 0.5}, 1.0f, false, {0.5, 0.5}, {3, 3}},
        // a zoomed picture of the inner aspect cannot be moved past its edges
        {"zoom 2, centre 0", {500, 250}, {100, 50}, 2.0f, {0.0, 0.0}, 2.0f, true, {0.25, 0.25}, {3, 3}},
        {"zoom 2, centre 1", {500, 250}, {100, 50}, 2.0f, {1.0, 1.0}, 2.0f, true, {0.75, 0.75}, {-497, -247}},
        // a narrower picture is centred whatever the stored centre
        {"narrow at zoom 1", {500, 250}, {50, 50}, 1.0f, {0.1, 0.9}, 2.0f, true, {0.5, 0.5}, {128, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto view = makeView(c.inner.width(), c.inner.height(), c.pixmap);
        // The cases pair a 10x fit with a largest zoom of 1 and a 5x fit with a largest zoom of 2.
        EXPECT_FLOAT_EQ(view->GetMaxZoom(), c.maxZoom);
        EXPECT_EQ(view->IsZoomable(), c.zoomable);
        // The zoom and centre are written straight into the members, so any clamping seen
        // afterwards comes from UpdateViewRect alone.
        view->m_fZoom = c.zoom;
        view->m_dCenterX = c.centre.x();
        view->m_dCenterY = c.centre.y();
        view->UpdateViewRect();
        EXPECT_NEAR(view->m_dCenterX, c.centreAfter.x(), 1e-6);
        EXPECT_NEAR(view->m_dCenterY, c.centreAfter.y(), 1e-6);
        EXPECT_NEAR(view->m_ViewRect.left(), c.topLeft.x(), 1e-3);
        EXPECT_NEAR(view->m_ViewRect.top(), c.topLeft.y(), 1e-3);
    }
}

TEST(RawModuleImageTest, PointerPositionsOnAndOffThePicture)
{
    // 500 x 250 inner, a square picture centred: drawn at x 128 .. 378
    auto view = makeView(500, 250, QSize(2, 1), Qt::black);
    // Replaces the first pixmap with a 2 x 2 one whose left column is red and right column blue,
    // so the colour tells the columns apart.
    QPixmap halves(2, 2);
    halves.fill(Qt::red);
    {
        QPainter painter(&halves);
        painter.fillRect(1, 0, 1, 2, Qt::blue);
    }
    view->setPixmap(halves);
    view->UpdateViewRect();

    // x 253 is 125 pixels into the 250-pixel picture that starts at 128, and y 128 is 125 pixels
    // below its top at 3, giving 0.5 on both axes.
    const QPointF middle = view->ToImagePos(QPoint(253, 128));
    EXPECT_NEAR(middle.x(), 0.5, 1e-6);
    EXPECT_NEAR(middle.y(), 0.5, 1e-6);
    EXPECT_TRUE(view->IsOnImage(QPoint(253, 128)));
    EXPECT_FALSE(view->IsOnImage(QPoint(60, 128))) << "beside the picture";
    EXPECT_FALSE(view->IsOnImage(QPoint(0, 128))) << "on the widget's edge";

    QColor color;
    // x 140 lies 12 pixels into the picture, well inside the red left column.
    EXPECT_TRUE(view->GetPixelColor(color, view->ToImagePos(QPoint(140, 128))));
    EXPECT_EQ(color, QColor(Qt::red));
    EXPECT_TRUE(view->GetPixelColor(color, QPointF(1.5, 0.5))) << "held at the last column";
    EXPECT_EQ(color, QColor(Qt::blue));
}

TEST(RawModuleImageTest, EmptyViewAnswersSafely)
{
    // None of the views has a pixmap: one has a zero size, one is only the 6 pixels of margin, and
    // one has an ordinary size.
    for (const QSize size : {QSize(0, 0), QSize(6, 6), QSize(300, 200)}) {
        SCOPED_TRACE(size.width());
        auto view = std::make_unique<CRawModuleImage>(nullptr);
        view->setFixedSize(size);
        view->UpdateViewRect();
        EXPECT_TRUE(view->m_ViewRect.isEmpty());
        EXPECT_EQ(view->ToImagePos(QPoint(10, 10)), QPointF(-1, -1));
        EXPECT_FALSE(view->IsOnImage(QPoint(10, 10)));
        // Starts green, so the check below shows that GetPixelColor overwrote it with opaque black
        // when it failed.
        QColor color(Qt::green);
        EXPECT_FALSE(view->GetPixelColor(color, QPointF(0.5, 0.5)));
        EXPECT_EQ(color, QColor(0, 0, 0, 255));
        EXPECT_EQ(view->GetMaxZoom(), 0.0f);
        EXPECT_FALSE(view->IsZoomable());
        EXPECT_EQ(view->GetZoomFraction(), 0.0f);
    }
}

TEST(RawModuleImageTest, ZoomStepsStayInRangeAndOnlyWhenIdle)
{
    auto view = makeView(500, 250, QSize(100, 50)); // largest zoom 2
    QSignalSpy updates(view.get(), &CRawModuleLabel::SigUpdate);
    // Each zoom-in multiplies by 1.1 (see the shortcut test), so from 1 the eighth step would pass
    // 2 (1.1^8 ≈ 2.14) and is held at the largest zoom.
    for (int i = 0; i < 10; ++i)
        view->OnZoomIn();
    EXPECT_FLOAT_EQ(view->m_fZoom, 2.0f);
    EXPECT_FLOAT_EQ(view->GetZoomFraction(), 1.0f);
    view->OnZoomOut();
    // The expectation fits log(zoom) / log(largest zoom), here log(2 / 1.1) / log 2 ≈ 0.862.
    EXPECT_NEAR(view->GetZoomFraction(), std::log(2.0f * 0.9090909f) / std::log(2.0f), 1e-5);
    // Ten zoom-ins and one zoom-out give 11 updates, so even the steps held at the largest zoom
    // emit SigUpdate.
    EXPECT_EQ(updates.count(), 11);

    // While a colour is being picked, the wheel neither zooms nor emits, so the zoom and the
    // update count stay as they were.
    view->m_eMode = CRawModuleImage::eMode_PickColor;
    const float before = view->m_fZoom;
    view->OnWheel(120);
    EXPECT_EQ(view->m_fZoom, before);
    EXPECT_EQ(updates.count(), 11);
}

TEST(RawModuleImageTest, BrightnessGammaAndTable)
{
    struct Case {
        float fraction;
        float gamma;
        bool brighter; // a mid grey comes out lighter
    };
    // The expected gammas all equal (0.6 + 0.8 f)^2: 0.25 gives 0.8^2 = 0.64 and 1 gives 1.4^2 =
    // 3.8416. Below gamma 1 a mid grey does not come out lighter.
    const Case cases[] = {{0.0f, 0.36f, false}, {0.25f, 0.64f, false}, {1.0f, 3.8416f, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        // An 8 x 8 view with no pixmap, so only m_ViewImage, filled by hand below, is brightened.
        auto view = makeView(8, 8);
        EXPECT_NEAR(view->SetBrightness(c.fraction), c.gamma, 1e-4);
        view->m_ViewImage = QImage(2, 1, QImage::Format_ARGB32);
        // A mid grey with an unusual alpha, next to a pixel whose channels sit at 0 and 255,
        // checks that alpha is kept and that the ends stay fixed at every gamma.
        view->m_ViewImage.setPixel(0, 0, qRgba(128, 128, 128, 77));
        view->m_ViewImage.setPixel(1, 0, qRgba(0, 255, 64, 200));
        view->ApplyBrightness();
        const QRgb grey = view->m_ViewImage.pixel(0, 0);
        EXPECT_EQ(qRed(grey) > 128, c.brighter);
        // Red and green stay equal, so both channels go through the same mapping.
        EXPECT_EQ(qRed(grey), qGreen(grey));
        EXPECT_EQ(qAlpha(grey), 77);
        const QRgb ends = view->m_ViewImage.pixel(1, 0);
        EXPECT_EQ(qRed(ends), 0);
        EXPECT_EQ(qGreen(ends), 255);
        EXPECT_EQ(qAlpha(ends), 200);
    }

    auto view = makeView(8, 8);
    // Exact equality holds because at the slider's middle the formula gives 1.0^2 with no
    // rounding.
    EXPECT_EQ(view->SetBrightness(0.5f), 1.0f) << "the middle of the slider is exactly gamma 1";
    view->m_ViewImage = QImage(1, 1, QImage::Format_ARGB32);
    view->m_ViewImage.setPixel(0, 0, qRgba(1, 128, 254, 3));
    view->ApplyBrightness();
    EXPECT_EQ(view->m_ViewImage.pixel(0, 0), qRgba(1, 128, 254, 3));
    EXPECT_EQ(view->m_fTableGamma, 0.0f) << "no table is built at gamma 1";

    // Two equal gammas in a row build the table once: a marked entry survives the second call.
    view->SetBrightness(0.75f);
    // The table is built for the gamma that SetBrightness stored; at 0.75, entry 255 still maps to
    // 255.
    view->UpdateBrightnessTable();
    EXPECT_EQ(view->m_BrightnessTable[255], 255);
    // The table never holds -1, so this mark shows whether the next call rebuilt the table.
    view->m_BrightnessTable[17] = -1;
    view->SetBrightness(0.75f);
    view->UpdateBrightnessTable();
    EXPECT_EQ(view->m_BrightnessTable[17], -1);
    // 0.7 gives a different gamma, so this call rebuilds the table and overwrites the mark.
    view->SetBrightness(0.7f);
    view->UpdateBrightnessTable();
    EXPECT_NE(view->m_BrightnessTable[17], -1);
}

TEST(RawModuleImageTest, PickedRotationTurnsTheLineToTheNearestAxis)
{
    struct Case {
        int current;
        double angle;
        int result;
        int direction;
    };
    // Each result is 60 per degree between the line's angle and the nearest axis, added to the
    // current rotation. 80 degrees lies 10 below the 90 axis, giving -600; 200 lies 20 past 180,
    // giving 1200; with 300 set, 10 degrees gives 300 + 600 = 900. The direction numbers the axes
    // 0, 90, 180 and 270 as 0 .. 3.
    const Case cases[] = {
        {0, 30.0, 1800, 0}, {0, 10.0, 600, 0},  {0, 80.0, -600, 1},   {0, 100.0, 600, 1},
        {0, 350.0, -600, 0}, {0, 200.0, 1200, 2}, {0, 260.0, -600, 3}, {300, 10.0, 900, 0},
        {0, 0.0, 0, 0},
    };
    auto view = makeView(8, 8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        view->m_iCurrentRotate = c.current;
        // A 120-pixel line from (50, 50) at the case's angle, measured counter-clockwise from the
        // positive x axis as QLineF::fromPolar does.
        view->m_PickLine = QLineF::fromPolar(120.0, c.angle).translated(50, 50);
        EXPECT_EQ(view->CalcPickedRotate(), c.result);
        EXPECT_EQ(view->m_iLineDirection, c.direction);
    }
}

TEST(RawModuleImageTest, PointerColourOnlyWhenIdleOrPickingOverThePicture)
{
    struct Case {
        CRawModuleImage::EMode mode;
        bool onImage;
        bool visible;
    };
    // Only the idle and colour-picking modes show the colour, and only while the pointer is over
    // the picture. The other cases send false with opaque black.
    const Case cases[] = {{CRawModuleImage::eMode_None, true, true},
                          {CRawModuleImage::eMode_PickColor, true, true},
                          {CRawModuleImage::eMode_Pan, true, false},
                          {CRawModuleImage::eMode_PickRotate, true, false},
                          {CRawModuleImage::eMode_None, false, false}};
    // A 4 x 4 red picture, so any visible colour must be red.
    auto view = makeView(40, 40, QSize(4, 4), Qt::red);
    view->UpdateViewRect();
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        view->m_eMode = c.mode;
        view->m_bMouseOnImage = c.onImage;
        // A fresh spy on each pass, so index 0 is this case's single emission.
        QSignalSpy spy(view.get(), &CRawModuleImage::SigMouseColor);
        view->EmitMouseColor();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toBool(), c.visible);
        EXPECT_EQ(spy.at(0).at(1).value<QColor>(), c.visible ? QColor(Qt::red) : QColor(0, 0, 0, 255));
    }

    // Leaving the widget must clear the flag and emit one SigUpdate whose argument is 0.
    view->m_bMouseOnImage = true;
    QSignalSpy updates(view.get(), &CRawModuleLabel::SigUpdate);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    EXPECT_FALSE(view->m_bMouseOnImage);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
}

TEST(RawModuleImageTest, PickModesCaptureAndEnd)
{
    // The view is built with the module, and the picks below start and end the module's capture.
    CRawModule module;
    auto *view = new CRawModuleImage(&module);
    view->OnPickColor(true);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_PickColor);
    EXPECT_TRUE(module.IsCapturing());
    view->OnPickRotate(true); // ignored while another pick runs
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_PickColor);

    QSignalSpy colorEnds(view, &CRawModuleImage::SigPickColor);
    emit module.SigAbort(); // Escape during the capture
    // The abort ends the colour pick with a false SigPickColor; the mode itself is cleared only by
    // the OnPickColor(false) that follows.
    ASSERT_EQ(colorEnds.count(), 1);
    EXPECT_FALSE(colorEnds.at(0).at(0).toBool());
    view->OnPickColor(false);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
    EXPECT_FALSE(module.IsCapturing());

    view->OnPickRotate(true);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_PickRotate);
    // A freshly started rotation pick holds state 1, and ending it returns the state to 0.
    EXPECT_EQ(view->m_iRotatePickState, 1);
    view->OnPickColor(false); // not this pick
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_PickRotate);
    view->OnPickRotate(false);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMode_None);
    EXPECT_EQ(view->m_iRotatePickState, 0);
    EXPECT_FALSE(module.IsCapturing());
}

TEST(RawModuleImageTest, ZoomShortcutsFromTheModulesGroup)
{
    // The shortcut table is read from a temporary INI file that binds only the zoom-in key of the
    // RawModule group.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
    ASSERT_TRUE(Platform::WriteWholeFile(path, QByteArray("[RawModule]\nzoomIn=Qt::Key_Plus\n")));
    CShortcutManager table(path);
    CRawModule module;
    auto *view = new CRawModuleImage(&module);
    // m_pImage is set before CreateShortcuts, and the shortcuts are then expected among the view's
    // children.
    module.m_pImage = view;
    module.CreateShortcuts(&table);
    const QList<QShortcut *> shortcuts = view->findChildren<QShortcut *>();
    ASSERT_EQ(shortcuts.size(), 1) << "no key for zoomOut, no shortcut";
    EXPECT_EQ(shortcuts.front()->key(), QKeySequence(Qt::Key_Plus));

    QPixmap pixmap(100, 50);
    pixmap.fill(Qt::red);
    // The same 500 x 250 inner area and 100 x 50 picture as the zoom tests, so the view can zoom
    // and one step from 1 gives 1.1.
    view->setFixedSize(506, 256);
    view->setPixmap(pixmap);
    emit shortcuts.front()->activated();
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.1f);
}

TEST(RawModuleImageTest, GridLinesLeaveTheCentreInACell)
{
    struct Case {
        int m;
        float size;
        int spacing;
    };
    // A negative size gives the same spacing as 0, and the spacing grows with both the length and
    // the size.
    const Case cases[] = {{600, 0.0f, 12}, {600, 1.0f, 120}, {600, -3.0f, 12}, {100, 0.0f, 3}, {100, 1.0f, 20}};
    for (const Case &c : cases)
        EXPECT_EQ(CRawModuleImage::GetGridSpacing(c.m, c.size), c.spacing) << c.m << " " << c.size;

    // 95 x 75 inner plus the margin makes a 101 x 81 widget, so a fully lit column has 81 pixels
    // and a fully lit row 101.
    auto view = makeView(95, 75); // contents 0..100 x 0..80, centre (50, 40)
    const auto draw = [&](int spacing, QPoint offset) {
        // A fresh black image on each call, so white pixels come only from this drawing.
        QImage image(view->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        view->DrawGridLines(painter, Qt::white, offset, spacing);
        return image;
    };
    const auto columnLit = [](const QImage &image, int x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += isColor(image, x, y, 0xFFFFFF) ? 1 : 0;
        return n;
    };
    const auto rowLit = [](const QImage &image, int y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += isColor(image, x, y, 0xFFFFFF) ? 1 : 0;
        return n;
    };
    // Lines lie at the centre ± half a spacing and then a spacing apart: for 12 at x 44, 56, 32
    // and 68, for 3 at x 49, 51, 46 and 54. The centre column and row themselves are never fully
    // lit.
    for (const int spacing : {12, 3}) {
        SCOPED_TRACE(spacing);
        const QImage image = draw(spacing, QPoint(0, 0));
        const int half = spacing / 2;
        EXPECT_LT(columnLit(image, 50), 81) << "a line through the centre column";
        EXPECT_LT(rowLit(image, 40), 101) << "a line through the centre row";
        for (const int x : {50 + half, 50 - half, 50 - half - spacing, 50 + half + spacing})
            EXPECT_EQ(columnLit(image, x), 81) << x;
        for (const int y : {40 + half, 40 - half})
            EXPECT_EQ(rowLit(image, y), 101) << y;
    }
    // A spacing below one pixel is held at one: the drawing ends.
    for (const int spacing : {0, -4})
        EXPECT_EQ(columnLit(draw(spacing, QPoint(0, 0)), 50), 81);

    // The offset moves the shadow pass.
    const QImage shifted = draw(12, QPoint(1, 1));
    // With offset (1, 1) the line at x 56 is drawn at x 57 and loses one of its 81 pixels, which
    // fits a line moved down by one as well. Column 56 is no longer fully lit.
    EXPECT_EQ(columnLit(shifted, 57), 80);
    EXPECT_LT(columnLit(shifted, 56), 80);

    // Centre lines only at the fitted zoom.
    for (const float zoom : {1.0f, 2.0f}) {
        // Row 40 is the centre row; at zoom 2 it must stay black.
        view->m_fZoom = zoom;
        QImage image(view->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            view->DrawCenterLines(painter, Qt::white);
        }
        int lit = 0;
        for (int x = 0; x < image.width(); ++x)
            lit += isColor(image, x, 40, 0xFFFFFF) ? 1 : 0;
        EXPECT_EQ(lit > 0, zoom == 1.0f) << zoom;
    }
}

TEST(RawModuleLabelTest, SpinnerOnlyWhereItFits)
{
    struct Case {
        bool thumbnail;
        int side;
        bool painted;
    };
    // The smallest sides that still show the spinner are 54 for a thumbnail and 90 for the large
    // view; one pixel less paints nothing at the dot's place.
    const Case cases[] = {{true, 53, false}, {true, 54, true}, {false, 89, false}, {false, 90, true}};
    // The thumbnail labels are built with this exposure entry, which outlives every label in the
    // loop.
    CRawModuleExposure owner(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side);
        std::unique_ptr<CRawModuleLabel> label;
        if (c.thumbnail)
            label = std::make_unique<CRawModuleExposureLabel>(&owner);
        else
            label = std::make_unique<CRawModuleImage>(nullptr);
        label->setFixedSize(c.side, c.side);
        label->m_bSpinnerVisible = true;
        // The spinner's dot radius: 24 pixels on a thumbnail, 40 on the large view.
        const int ring = c.thumbnail ? 24 : 40;
        const QImage image = rawtest::Render(*label);
        // dot 0, the white one, at 3 o'clock
        EXPECT_EQ(isColor(image, c.side / 2 + ring, c.side / 2, 0xFFFFFF), c.painted);
        // Hiding the spinner must clear the same pixel on the next render.
        label->m_bSpinnerVisible = false;
        EXPECT_FALSE(isColor(rawtest::Render(*label), c.side / 2 + ring, c.side / 2, 0xFFFFFF));
        // Destroys each label at the end of its pass, while owner still exists.
        label.reset();
    }
}

TEST(RawModuleLabelTest, ProgressRingFollowsTheProgress)
{
    struct Case {
        float progress;
        bool ring;
        QRgb right, left; // 3 and 9 o'clock on the ring
    };
    // At 0.002 both sample points stay black, half progress whitens only the 3 o'clock side, and
    // full progress whitens both. With the ring off, both points show the ground.
    const Case cases[] = {{0.002f, true, 0x000000, 0x000000},
                          {0.5f, true, 0xFFFFFF, 0x000000},
                          {1.0f, true, 0xFFFFFF, 0xFFFFFF},
                          {0.5f, false, 0x808080, 0x808080}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.progress);
        // The progress is global, so it is reset before each case and again after the loop for the
        // tests that follow.
        MP_UI_ResetProgress();
        MP_UpdateProgress(c.progress);
        CRawModuleImage view(nullptr);
        view.setFixedSize(200, 200); // centre (99, 99), ring radius 30, 6 wide
        view.m_bSpinnerVisible = true;
        view.m_bProgressRing = c.ring;
        const QImage image = rawtest::Render(view);
        // The view paints its own ground (0x808080 in the table) under the ring.
        const QRgb ground = view.GetBackgroundColor().rgb();
        // The table's 0x808080 is replaced by the view's own ground colour before comparing.
        const auto shown = [ground](QRgb rgb) { return rgb == 0x808080 ? ground : rgb; };
        EXPECT_TRUE(isColor(image, 99 + 28, 99, shown(c.right)));
        EXPECT_TRUE(isColor(image, 99 - 28, 99, shown(c.left)));
        EXPECT_TRUE(isColor(image, 99, 99, ground)) << "the ring's hole";
    }
    MP_UI_ResetProgress();

    // A thumbnail never shows the ring.
    CRawModuleExposure owner(nullptr);
    CRawModuleExposureLabel thumbnail(&owner);
    thumbnail.setFixedSize(200, 200);
    thumbnail.m_bSpinnerVisible = true;
    thumbnail.m_bProgressRing = true;
    // Even with the flag set and half progress, the thumbnail's 3 o'clock point must not turn
    // white.
    MP_UpdateProgress(0.5f);
    const QImage image = rawtest::Render(thumbnail);
    EXPECT_FALSE(isColor(image, 99 + 28, 99, 0xFFFFFF));
    MP_UI_ResetProgress();
}

TEST(RawModuleLabelTest, SpinnerStepsAfterTheDelay)
{
    CRawModuleImage view(nullptr);
    view.setFixedSize(200, 200);

    // With m_bCalculating false, the timeout neither shows the spinner nor leaves the spinner
    // timer running.
    view.OnProgressTimeout(); // nothing is calculated
    EXPECT_FALSE(view.m_bSpinnerVisible);
    EXPECT_FALSE(view.m_pSpinnerTimer->isActive());

    view.m_bCalculating = true;
    // While the delay timer is active, the timeout starts the spinner timer but keeps the spinner
    // hidden and its index at 0.
    view.m_pDelayTimer->start(); // the delay still runs
    view.OnProgressTimeout();
    EXPECT_FALSE(view.m_bSpinnerVisible);
    EXPECT_EQ(view.m_iSpinnerIndex, 0);
    EXPECT_TRUE(view.m_pSpinnerTimer->isActive());

    view.m_pDelayTimer->stop(); // the delay is over
    // Once the delay has ended, the spinner shows and the index steps from 0 to 15, one step back
    // around 16 dots of 22.5 degrees each.
    view.OnProgressTimeout();
    EXPECT_TRUE(view.m_bSpinnerVisible);
    EXPECT_EQ(view.m_iSpinnerIndex, 15);
    view.m_pSpinnerTimer->stop();

    // The white dot moved clockwise from 3 o'clock to dot 15, just below it.
    const QImage image = rawtest::Render(view);
    // Dot 15 lies at 15 * 22.5 = 337.5 degrees, which on screen is 22.5 degrees clockwise from 3
    // o'clock. (140, 100), where dot 0 sat, is now black.
    const QPointF dot15 = QLineF::fromPolar(40.0, 15 * 22.5).translated(100, 100).p2();
    EXPECT_TRUE(isColor(image, int(std::lround(dot15.x())), int(std::lround(dot15.y())), 0xFFFFFF));
    EXPECT_TRUE(isColor(image, 140, 100, 0x000000));
}

TEST(RawModuleStripTest, SizesFollowTheScreen)
{
    struct Case {
        int screen;
        int stripWidth;
        QSize thumbnail;
    };
    // Each thumbnail is 50 pixels narrower than the strip and three quarters as high, truncated:
    // 210 * 3 / 4 = 157.5 gives 157, and 310 gives 232.
    const Case cases[] = {{1920, 260, {210, 157}}, {2560, 310, {260, 195}}, {3840, 360, {310, 232}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        // Lives for one pass only, so the previous screen size is restored before the next case.
        rawtest::CScreenWidth screen(c.screen);
        CRawModuleExposureSeries strip(nullptr);
        // The width, minimum and maximum are all equal, so the strip's width is fixed.
        EXPECT_EQ(strip.width(), c.stripWidth);
        EXPECT_EQ(strip.minimumWidth(), c.stripWidth);
        EXPECT_EQ(strip.maximumWidth(), c.stripWidth);
        EXPECT_EQ(strip.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(strip.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        CRawModuleExposure entry(nullptr);
        EXPECT_EQ(entry.m_pLabel->size(), c.thumbnail);
        EXPECT_EQ(entry.m_pLabel->minimumSize(), c.thumbnail);
        EXPECT_EQ(entry.m_pLabel->maximumSize(), c.thumbnail);
    }
}

TEST(RawModuleStripTest, ClickSelectsOneEntry)
{
    // Three entries are added and wired to the signal mapper by hand, each one mapped to its
    // index.
    CRawModuleExposureSeries strip(nullptr);
    for (int i = 0; i < 3; ++i) {
        auto *entry = new CRawModuleExposure(strip.widget());
        strip.m_pLayout->addWidget(entry);
        strip.m_Exposures.append(entry);
        QObject::connect(entry, &CRawModuleExposure::SigClicked, strip.m_pSignalMapper,
                         qOverload<>(&QSignalMapper::map));
        strip.m_pSignalMapper->setMapping(entry, i);
    }
    // Entry 0 starts selected, so the left click must move the selection rather than only add one.
    strip.m_Exposures[0]->m_bSelected = true;
    QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);

    struct Case {
        Qt::MouseButton button;
        int selected; // entry selected afterwards
        int updates;
    };
    // The cases run in order on the same strip. The right and middle presses must change nothing,
    // so the left press still finds entry 0 selected.
    const Case cases[] = {{Qt::RightButton, 0, 0}, {Qt::MiddleButton, 0, 0}, {Qt::LeftButton, 2, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.button));
        QSignalSpy clicks(strip.m_Exposures[2], &CRawModuleExposure::SigClicked);
        QTest::mousePress(strip.m_Exposures[2], c.button, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(clicks.count(), c.button == Qt::LeftButton ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(strip.m_Exposures[i]->m_bSelected, i == c.selected) << i;
        EXPECT_EQ(updates.count(), c.updates);
    }
    // The only update, from the left click, carries the value 5.
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 5u);
}

TEST(RawModuleStripTest, ThumbnailPaintsFittedPictureAndFrame)
{
    // At 1920 the thumbnail is 210 x 157, which the pixel positions below assume.
    rawtest::CScreenWidth screen(1920);
    // The shell's spoilStyles is used below to make the selection colour unreadable.
    rawtest::CViewShell shell;
    const QRgb select = 0x4C8ECF; // the theme's selection colour
    CRawModuleExposure entry(nullptr);
    CRawModuleExposureLabel *thumbnail = entry.m_pLabel;
    ASSERT_EQ(thumbnail->size(), QSize(210, 157));
    const QRgb background = thumbnail->GetBackgroundColor().rgb();

    // 180 x 120 is drawn 210 x 140 at (0, 9): 8.5 rounds up.
    QPixmap picture(180, 120);
    picture.fill(Qt::red);
    thumbnail->setPixmap(picture);
    QImage image = rawtest::Render(*thumbnail);
    // 9 + 140 - 1 gives 148 as the last red row, so rows 8 and 149 fall just outside the picture.
    EXPECT_TRUE(isColor(image, 100, 9, 0xFF0000));
    EXPECT_TRUE(isColor(image, 100, 148, 0xFF0000));
    EXPECT_TRUE(isColor(image, 100, 8, background));
    EXPECT_TRUE(isColor(image, 100, 149, background));
    EXPECT_TRUE(isColor(image, 0, 50, 0xFF0000)) << "not selected: no frame";

    struct Case {
        const char *name;
        bool selected;
        bool spoiled; // the selection colour cannot be read
        bool frame;
    };
    const Case cases[] = {
        {"selected", true, false, true},
        {"not selected", false, false, false},
        {"no colour", true, true, false},
    };
    // With no pixmap, the edge pixels show only the frame or the ground.
    thumbnail->setPixmap(QPixmap());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        entry.m_bSelected = c.selected;
        shell.spoilStyles = c.spoiled;
        const QRgb ground = thumbnail->GetBackgroundColor().rgb();
        // from the edge inwards: dark, selection, selection, dark, then the ground
        const QRgb ring[5] = {c.frame ? 0x2E2E2E : ground, c.frame ? select : ground, c.frame ? select : ground,
                              c.frame ? 0x2E2E2E : ground, ground};
        image = rawtest::Render(*thumbnail);
        // Each ring step is one pixel further in from each of the four edges, sampled at the
        // middle row 78 and the middle column 105.
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(isColor(image, i, 78, ring[i])) << "left " << i;
            EXPECT_TRUE(isColor(image, 209 - i, 78, ring[i])) << "right " << i;
            EXPECT_TRUE(isColor(image, 105, i, ring[i])) << "top " << i;
            EXPECT_TRUE(isColor(image, 105, 156 - i, ring[i])) << "bottom " << i;
        }
    }
}

TEST(RawModuleStripTest, TitleAndTooltipFromTheFileName)
{
    rawtest::CViewShell shell;
    // The series holds one exposure, so only index 0 is valid.
    CExposureSeries series;
    auto *exposure = new CExposure;
    const QString name = QStringLiteral("<b>bold</b>_and_a_rather_long_file_name_of_the_camera_0001.CR2");
    exposure->m_strFileName = name;
    series.m_Exposures.push_back(exposure);
    shell.series = &series;

    CRawModuleExposure entry(nullptr);
    // 160 pixels is narrower than the name needs, so the title must be shortened.
    entry.resize(160, 200);
    entry.m_iExposureIndex = 3; // not in the series
    entry.UpdateTitle();
    // An index outside the series gives the empty title and no tooltip.
    EXPECT_EQ(entry.title(), QStringLiteral("___EMPTY___"));
    EXPECT_TRUE(entry.toolTip().isEmpty());

    entry.m_iExposureIndex = 0;
    entry.UpdateTitle();
    // The name is shortened in the middle: the title keeps its start and its extension and
    // contains an ellipsis.
    EXPECT_TRUE(entry.title().contains(QStringLiteral("...")));
    EXPECT_LT(entry.title().size(), name.size());
    EXPECT_TRUE(entry.title().startsWith(QStringLiteral("<b>")));
    EXPECT_TRUE(entry.title().endsWith(QStringLiteral(".CR2")));
    // The tooltip shows the full name HTML-escaped, so the markup in it appears as plain text.
    EXPECT_EQ(entry.toolTip(), QStringLiteral("<H4><p>") + name.toHtmlEscaped() + QStringLiteral("</p></H4><p></p>"));
    EXPECT_TRUE(entry.toolTip().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));

    // Everything that Clear should reset is set first, including the label's own index and
    // picture.
    entry.m_bSelected = entry.m_bMaster = true;
    entry.m_pLabel->m_bCalculating = true;
    entry.m_pLabel->m_iExposureIndex = 0;
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    entry.m_pLabel->setPixmap(picture);
    entry.Clear();
    EXPECT_EQ(entry.title(), QStringLiteral("___EMPTY___"));
    EXPECT_FALSE(entry.m_bSelected || entry.m_bMaster || entry.m_pLabel->m_bCalculating);
    EXPECT_EQ(entry.m_iExposureIndex, -1);
    EXPECT_EQ(entry.m_pLabel->m_iExposureIndex, -1);
    EXPECT_TRUE(entry.m_pLabel->pixmap().isNull());
    EXPECT_TRUE(entry.m_pMasterLabel->isHidden());
    // Cleared so the shell keeps no pointer to the series once the series is destroyed at the end
    // of the scope.
    shell.series = nullptr;
}
