/*
 * Checks the painter window's picture view in two ways. First come the pure layout sums that place
 * a zoomed picture in a rectangle. Then a shown window whose view has a fixed size, so zoom,
 * pointer mapping, outline repaints, mouse handling and cursor overrides can be asserted in exact
 * view pixels. PainterViewTest opens and shows the window for each view case, PaintRecorder
 * collects paint regions through an event filter, and OverrideDepth counts the application's
 * override cursor stack without changing it. The radar thumbnail and the scroll area's position
 * keeping while disabled come last, the latter checked through its logged output.
 */
#include "tests/dormant/windows/PainterSupport.h"

#include "engine/image/MP_DisplayConvert.h"
#include "gui/Cursors.h"
#include "gui/Sliders.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QWheelEvent>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The window shown with its view fixed to w x h pixels and no margin, so the inner rectangle is
// known.
class PainterViewTest : public PainterWindowFixture {
protected:
    // Opens the painter on a pictureW x pictureH picture and shows it with the view fixed at viewW
    // x viewH. With the margin zeroed the inner rectangle equals the view, so every expected
    // rectangle below is in plain view pixels. The image update comes after the window is exposed,
    // so the displayed picture is built at the picture's own size, which the last assertion
    // requires.
    void OpenShown(int pictureW, int pictureH, int viewW = 80, int viewH = 60)
    {
        Open(pictureW, pictureH);
        View().SetMargin(0);
        View().setFixedSize(viewW, viewH);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        ASSERT_EQ(View().GetInnerRect(), QRect(0, 0, viewW, viewH));
        m_pWindow->OnUpdate(eSPU_IMAGE);
        ASSERT_EQ(View().GetDisplayedImage().size(), QSize(pictureW, pictureH));
    }
    // The view under test is the image widget of the window's central controls.
    CSePa_Image &View() { return *m_pWindow->GetCentralControls()->GetImage(); }
};

// Records the regions the view paints.
class PaintRecorder : public QObject {
public:
    // Returning false lets every event, paint included, still reach the view, so recording does
    // not change what is drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
    QList<QRegion> regions;
};

// A solid 32 x 32 cursor with its own colour and hot spot, so an override cursor can be told apart
// from the configured ones by comparison.
QCursor TestCursor(const QColor &color, const QPoint &hotSpot)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

// Counts the stacked override cursors by popping each one. They are prepended so the bottom one
// comes first, then pushed again in that order, which leaves the stack as it was. The loop ends
// when the application reports no override cursor.
int OverrideDepth()
{
    int depth = 0;
    QList<QCursor> taken;
    while (QApplication::overrideCursor()) {
        taken.prepend(*QApplication::overrideCursor());
        QApplication::restoreOverrideCursor();
        ++depth;
    }
    for (const QCursor &c : taken)
        QApplication::setOverrideCursor(c);
    return depth;
}

} // namespace

// For 4000 x 3000 in 800 x 600, fitting gives magnification 800 / 4000 = 0.2, and zoom 5 reaches
// 1:1 with a zoom area a fifth of the picture wide. The centre is clamped to half the area, so (0,
// 0) becomes (0.1, 0.1), and at the bottom right the picture starts at 10 + 800 - 4000 = -3190.
// The 1000 x 3000 picture fits at 0.2 by its height, so at zoom 2 it is 400 wide, placed at 10 +
// 200 = 210, and shows half its height from 0.25.
TEST(PainterViewLayout, ZoomGeometryForPicturesLargerAndSmallerThanTheView)
{
    const QRect inner(10, 20, 800, 600);
    const struct {
        const char *what;
        QSize picture;
        float zoom;
        QPointF centre, clampedCentre;
        QRect drawn;
        Helper::CRectF area;
        float magnification, fit;
    } cases[] = {
        {"fitted", {4000, 3000}, 1.0f, {0.5, 0.5}, {0.5, 0.5}, {10, 20, 800, 600}, {0, 0, 1, 1}, 0.2f, 0.2f},
        {"1:1 at the top left corner", {4000, 3000}, 5.0f, {0.0, 0.0}, {0.1, 0.1}, {10, 20, 4000, 3000},
         {0, 0, 0.2, 0.2}, 1.0f, 0.2f},
        {"1:1 at the bottom right corner", {4000, 3000}, 5.0f, {1.0, 1.0}, {0.9, 0.9}, {-3190, -2380, 4000, 3000},
         {0.8, 0.8, 0.2, 0.2}, 1.0f, 0.2f},
        {"1:1 in the middle", {4000, 3000}, 5.0f, {0.5, 0.5}, {0.5, 0.5}, {-1590, -1180, 4000, 3000},
         {0.4, 0.4, 0.2, 0.2}, 1.0f, 0.2f},
        // Narrower than the view: centred across, covering along the height.
        {"narrow", {1000, 3000}, 2.0f, {0.0, 0.5}, {0.5, 0.5}, {210, -280, 400, 1200}, {0, 0.25, 1, 0.5}, 0.4f,
         0.2f},
        {"smaller than the view", {100, 50}, 1.0f, {0.2, 0.9}, {0.5, 0.5}, {10, 120, 800, 400}, {0, 0, 1, 1}, 8.0f,
         8.0f},
    };
    // For the 100 x 50 picture the fit is min(800 / 100, 600 / 50) = 8, so it is drawn 800 x 400
    // from row 20 + (600 - 400) / 2 = 120, and its centre is moved to the middle.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const SSePa_ViewLayout l = SePa_CalcViewLayout(inner, c.picture, c.zoom, c.centre);
        EXPECT_EQ(l.m_DrawRect, c.drawn);
        EXPECT_NEAR(l.m_Centre.x(), c.clampedCentre.x(), 1e-6);
        EXPECT_NEAR(l.m_Centre.y(), c.clampedCentre.y(), 1e-6);
        EXPECT_NEAR(l.m_ZoomArea.X(), c.area.X(), 1e-6);
        EXPECT_NEAR(l.m_ZoomArea.Y(), c.area.Y(), 1e-6);
        EXPECT_NEAR(l.m_ZoomArea.Width(), c.area.Width(), 1e-6);
        EXPECT_NEAR(l.m_ZoomArea.Height(), c.area.Height(), 1e-6);
        EXPECT_FLOAT_EQ(l.m_fMagnification, c.magnification);
        EXPECT_FLOAT_EQ(l.m_fFitMagnification, c.fit);
    }
    // Zoom for scale 1 is the scale over the fit, 1 / 0.2 = 5, and the highest zoom is the one
    // reaching magnification 10, 10 / 0.2 = 50. For 100 x 50 the fit is already 8, so scale 1
    // gives zoom 1 and the limit is 10 / 8 = 1.25. For 10 x 5 the fit of 80 already exceeds 10, so
    // the limit stays 1.
    EXPECT_FLOAT_EQ(SePa_ZoomForScale(inner, {4000, 3000}, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(SePa_MaxZoom(inner, {4000, 3000}), 50.0f);
    EXPECT_FLOAT_EQ(SePa_ZoomForScale(inner, {100, 50}, 1.0f), 1.0f);  // no enlargement
    EXPECT_FLOAT_EQ(SePa_MaxZoom(inner, {100, 50}), 1.25f);
    EXPECT_FLOAT_EQ(SePa_MaxZoom(inner, {10, 5}), 1.0f);

    // Nothing to lay out: the reset layout, the centre untouched.
    const std::tuple<QRect, QSize, float> empty[] = {
        {QRect(), QSize(40, 30), 1.0f}, {inner, QSize(0, 0), 1.0f}, {inner, QSize(40, 30), 0.0f}};
    // An empty rectangle, an empty picture and a zero zoom each give the reset layout: empty draw
    // rectangle and zoom area, magnification 1, and the passed centre (0, 2) returned unclamped.
    for (const auto &[in, picture, zoom] : empty) {
        const SSePa_ViewLayout l = SePa_CalcViewLayout(in, picture, zoom, QPointF(0.0, 2.0));
        EXPECT_EQ(l.m_DrawRect, QRect(0, 0, 0, 0));
        EXPECT_TRUE(l.m_ZoomArea == Helper::CRectF());
        EXPECT_EQ(l.m_Centre, QPointF(0.0, 2.0));
        EXPECT_FLOAT_EQ(l.m_fMagnification, 1.0f);
    }
    // Without a rectangle there is no zoom range at all, so the limit is 0 rather than 1.
    EXPECT_FLOAT_EQ(SePa_MaxZoom(QRect(), {40, 30}), 0.0f);
}

TEST_F(PainterViewTest, ZoomSlotsWheelDoubleClickAndTheirSignals)
{
    // One fifth of the picture in the view, as 4000 x 3000 in 800 x 600.
    OpenShown(400, 300);
    CSePa_Image &view = View();
    // A 400 x 300 picture in the 80 x 60 view has the same ratios as the layout cases, so the same
    // fit 0.2 and zooms 5 and 50 appear.
    EXPECT_FLOAT_EQ(view.GetFitMagnification(), 0.2f);
    EXPECT_FLOAT_EQ(view.GetZoomForScale(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(view.GetMaxZoom(), 50.0f);
    view.SetZoom(QPointF(0.0, 0.0), 5.0f);
    // The zoom fraction is logarithmic between 1 and the maximum: ln 5 / ln 50 = 1.609 / 3.912 ≈
    // 0.4114. The centre (0, 0) is again clamped to (0.1, 0.1), and the radar holds the same zoom
    // area.
    EXPECT_NEAR(view.GetZoomFraction(), 0.4114, 1e-4);
    EXPECT_NEAR(view.GetZoomCenter().x(), 0.1, 1e-6);
    EXPECT_NEAR(view.GetZoomCenter().y(), 0.1, 1e-6);
    EXPECT_EQ(m_pWindow->GetMainControls()->GetRadar()->GetZoomAera(), view.GetZoomAera());
    // A zoom above the maximum is cut to 50, and fraction 0 is zoom 1.
    view.SetZoom(QPointF(0.5, 0.5), 500.0f);
    EXPECT_FLOAT_EQ(view.GetZoom(), 50.0f);
    view.SetZoomFraction(0.0f);
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);

    // The wheel: any delta of 0 or above zooms in.
    for (int i = 0; i < 10; ++i)
        view.OnWheel(i == 0 ? 0 : 120);
    // Ten steps of factor 1.1, the first with delta 0, give 1.1^10 ≈ 2.5937. One negative step
    // divides by 1.1, and zoom in followed by zoom out returns to the same value.
    EXPECT_NEAR(view.GetZoom(), 2.5937, 1e-3);
    view.OnWheel(-120);
    EXPECT_NEAR(view.GetZoom(), 2.5937f * 0.9090909f, 1e-3);
    view.OnZoomIn();
    view.OnZoomOut();
    EXPECT_NEAR(view.GetZoom(), 2.5937f * 0.9090909f, 1e-3);

    const struct {
        float zoom;
        QPointF at;
        float zoomAfter;
        QPointF centreAfter;
    } clicks[] = {
        {1.0f, {1.0, 0.5}, 1.0f, {0.5, 0.5}},    {1.0f, {-0.1, 0.5}, 1.0f, {0.5, 0.5}},
        {1.0f, {0.3, 0.7}, 5.0f, {0.3, 0.7}},    {2.0f, {0.3, 0.7}, 1.0f, {0.5, 0.5}},
        {50.0f, {-5.0, 9.0}, 1.0f, {0.5, 0.5}},
    };
    // At fitting zoom a double click goes to 1:1 (zoom 5) centred on the click at (0.3, 0.7), but
    // points at x = 1.0 and x = -0.1 leave zoom 1. From any zoom above 1 it returns to fitting and
    // the middle, wherever the click falls.
    for (const auto &c : clicks) {
        SCOPED_TRACE(testing::Message() << c.zoom << " at " << c.at.x() << "," << c.at.y());
        view.SetZoom(QPointF(0.5, 0.5), c.zoom);
        view.OnDoubleClick(c.at);
        EXPECT_FLOAT_EQ(view.GetZoom(), c.zoomAfter);
        EXPECT_NEAR(view.GetZoomCenter().x(), c.centreAfter.x(), 1e-6);
        EXPECT_NEAR(view.GetZoomCenter().y(), c.centreAfter.y(), 1e-6);
    }

    // 1:1 around the centre, or around the middle for a centre outside the picture.
    view.SetZoom(QPointF(0.3, 0.3), 2.0f);
    // Zoom 5 is exactly 1:1 here, so after the update the 1:1 button is disabled; at the smallest
    // zoom it is enabled again.
    view.OnZoom1To1();
    EXPECT_FLOAT_EQ(view.GetZoom(), 5.0f);
    EXPECT_NEAR(view.GetZoomCenter().x(), 0.3, 1e-6);
    m_pWindow->OnUpdate(0);
    EXPECT_FALSE(m_pWindow->GetMainControls()->Get1To1Button()->isEnabled());
    view.OnZoomMin();
    m_pWindow->OnUpdate(0);
    EXPECT_TRUE(m_pWindow->GetMainControls()->Get1To1Button()->isEnabled());

    // The zoom area goes out before the update, whose flags follow the paint mode.
    QStringList order;
    // Both handlers append to one list, so each of the six zooms shows its area signal before its
    // update signal, with the flag value that the current mode yields.
    QObject::connect(&view, &CSePa_Image::SigSetZoomAera, &view, [&](Helper::CRectF) { order << "area"; });
    QObject::connect(&view, &CSePa_Image::SigUpdate, &view, [&](quint32 f) { order << QString::number(f); });
    for (int mode : {eSPM_ADD, eSPM_BLUR, eSPM_PICK, eSPM_NONE, eSPM_PIPETTE, eSPM_FILL}) {
        Painter().SetActive(mode, -1);
        view.OnZoomIn();
    }
    EXPECT_EQ(order, QStringList({"area", "4", "area", "4", "area", "8", "area", "0", "area", "0", "area", "0"}));

    // The zoom slider drives the view; the view drives the slider silently.
    GUI::CSlider *slider = m_pWindow->GetMainControls()->GetZoomSlider();
    // Moving the slider to its top end still drives the view to the maximum zoom 50. After
    // OnZoomMin the update puts the slider back to 0.
    slider->SetRelativeValue(1.0f, false);
    EXPECT_NEAR(view.GetZoom(), 50.0f, 1e-3);
    view.OnZoomMin();
    m_pWindow->OnUpdate(0);
    EXPECT_FLOAT_EQ(slider->GetRelativeValue(), 0.0f);

    // Hidden behind another page only the smallest zoom still acts.
    view.SetZoom(QPointF(0.5, 0.5), 3.0f);
    m_pWindow->GetCentralControls()->SetPageIndex(1);
    // Asserting the view is hidden makes sure the following slots really run against a view that
    // is not shown.
    ASSERT_FALSE(view.isVisible());
    view.OnWheel(120);
    view.OnZoom1To1();
    view.OnDoubleClick(QPointF(0.5, 0.5));
    view.OnSetZoomCenter(QPointF(0.2, 0.2));
    EXPECT_FLOAT_EQ(view.GetZoom(), 3.0f);
    EXPECT_EQ(view.GetZoomCenter(), QPointF(0.5, 0.5));
    view.OnZoomMin();
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
}

TEST_F(PainterViewTest, PointerMapsToTheNearestPicturePixel)
{
    // A wide picture: drawn 80 x 20 from row 20 of the 80 x 60 view.
    OpenShown(400, 100);
    CSePa_Image &view = View();
    // 400 x 100 fits at min(80 / 400, 60 / 100) = 0.2, so it is drawn 80 x 20 from row (60 - 20) /
    // 2 = 20, and all of it is visible.
    ASSERT_EQ(view.GetDrawRect(), QRect(0, 20, 80, 20));
    EXPECT_EQ(view.GetVisibleImageRect(), QRect(0, 20, 80, 20));
    const struct {
        QPoint pointer;
        QPoint pixel;
    } cases[] = {
        {{40, 30}, {200, 50}},  {{0, 20}, {0, 0}},     {{40, 5}, {200, 0}},  // above the picture: top row
        {{40, 55}, {200, 99}},  {{79, 39}, {390, 90}}, {{500, 500}, {395, 99}},
        {{-1, 30}, {-1, -1}},   {{40, -3}, {-1, -1}},
    };
    // On the picture each view pixel is five picture pixels: (40, 30) maps to (40 / 0.2, (30 - 20)
    // / 0.2) = (200, 50). Points in the view but off the picture are clamped, so (500, 500) gives
    // (395, 99). Points left of or above the view give (-1, -1).
    for (const auto &c : cases)
        EXPECT_EQ(view.ToPixelPos(c.pointer), c.pixel) << c.pointer.x() << "," << c.pointer.y();
    // The picture position is relative, 0 to 1 across the picture, and (-1, -1) outside the view;
    // (40, 30) lies halfway across.
    EXPECT_EQ(view.ToImagePos(QPoint(-1, 0)), QPointF(-1, -1));
    EXPECT_NEAR(view.ToImagePos(QPoint(40, 30)).x(), 0.5, 1e-6);

    // Zoomed in, the picture covers the view: the view's corner is the picture point of the area.
    view.SetZoom(QPointF(1.0, 1.0), 5.0f);
    const Helper::CRectF area = view.GetZoomAera();
    EXPECT_NEAR(area.X() + area.Width(), 1.0, 1e-6);
    EXPECT_EQ(view.GetDrawRect(), QRect(-320, -40, 400, 100));
    EXPECT_EQ(view.ToPixelPos(QPoint(79, 59)), QPoint(398, 98));
    EXPECT_EQ(view.ToPixelPos(QPoint(0, 0)), QPoint(320, 40));  // the area starts at (0.8, 0.4)
}

TEST_F(PainterViewTest, BrushOutlineScalesWithTheZoomAndAloneIsRepainted)
{
    // Magnification 0.5.
    OpenShown(160, 120);
    CSePa_Image &view = View();
    // 160 x 120 in 80 x 60 fits at 0.5, so one view pixel covers two picture pixels.
    ASSERT_FLOAT_EQ(view.GetViewMagnification(), 0.5f);
    Select(0, SP_CONTRAST);
    SetDiameter(60);
    Painter().SetActive(eSPM_ADD, -1);
    PaintRecorder recorder;
    view.installEventFilter(&recorder);

    // The outline is centred on the pointer: (15 + 25, 5 + 25) = (40, 30). Moving the pointer 10
    // to the right moves the outline to x = 25.
    view.SetPointerPos(QPoint(40, 30));
    m_pWindow->OnUpdate(eSPU_BRUSH | eSPU_OUTLINE);
    EXPECT_EQ(view.GetBrushOutline(), QRect(15, 5, 50, 50));
    view.SetPointerPos(QPoint(50, 30));
    recorder.regions.clear();
    m_pWindow->OnUpdate(eSPU_BRUSH | eSPU_OUTLINE);
    EXPECT_EQ(view.GetBrushOutline(), QRect(25, 5, 50, 50));
    // The repainted region is the old and the new outline, each grown by 2 pixels per side: (15 -
    // 2, 5 - 2, 50 + 4, 50 + 4) and the same at x = 23. The recorder must see exactly one paint of
    // it.
    const QRegion expected = QRegion(13, 3, 54, 54) + QRegion(23, 3, 54, 54);
    EXPECT_EQ(view.GetBrushOutlineRegion(), expected);
    ASSERT_EQ(recorder.regions.size(), 1);
    EXPECT_EQ(recorder.regions[0], expected);

    // The picture flag, or no outline, repaints the whole view.
    const struct {
        int mode;
        quint32 flags;
    } whole[] = {{eSPM_ADD, eSPU_IMAGE | eSPU_OUTLINE}, {eSPM_ADD, eSPU_BRUSH}, {eSPM_NONE, eSPU_OUTLINE}};
    // Each of these flag sets gives one paint of the whole view rectangle instead of the outline
    // region. With mode none the outline is left empty.
    for (const auto &c : whole) {
        Painter().SetActive(c.mode, -1);
        recorder.regions.clear();
        m_pWindow->OnUpdate(c.flags);
        ASSERT_EQ(recorder.regions.size(), 1) << c.flags;
        EXPECT_EQ(recorder.regions[0], QRegion(view.rect())) << c.flags;
    }
    EXPECT_TRUE(view.GetBrushOutline().isEmpty());

    // With the button held a stroke is painted: the shown picture follows the result around it
    // without a rebuild, and the stroke's square is repainted with the outline.
    Painter().SetActive(eSPM_ADD, -1);
    // Holding button 1 and beginning a stroke lets the brush flag paint one stroke at the pointer
    // (50, 30), which is picture pixel (100, 60) at magnification 0.5.
    Painter().SetButtonState(1);
    Painter().BeginStroke();
    const QImage before = view.GetDisplayedImage().copy();
    recorder.regions.clear();
    m_pWindow->OnUpdate(eSPU_BRUSH | eSPU_OUTLINE);
    ASSERT_EQ(Painter().GetStrokeCount(), 1);
    const QImage after = view.GetDisplayedImage();
    int changed = 0;
    // Every changed displayed pixel lies within 32 of (100, 60), so only the brushed part of the
    // shown picture was updated.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                ASSERT_LE(std::abs(x - 100), 32) << x << "," << y;
                ASSERT_LE(std::abs(y - 60), 32) << x << "," << y;
            }
    EXPECT_GT(changed, 0);
    const Plane result = Result();
    uint32_t shown = 0;
    // The result has three 16-bit samples per pixel, so pixel (100, 60) starts at (60 * 160 + 100)
    // * 3. Converted to 32-bit colour, it must match the shown pixel with alpha masked off.
    MP_MT_RGB16ToARGB32(1, 1, result.data() + (size_t(60) * 160 + 100) * 3, &shown);
    EXPECT_EQ(after.pixel(100, 60) & 0xFFFFFFu, shown & 0xFFFFFFu);
    ASSERT_EQ(recorder.regions.size(), 1);
    // The single paint covers the whole outline region yet is smaller than the view, so the stroke
    // did not force a full repaint.
    EXPECT_TRUE((view.GetBrushOutlineRegion() - recorder.regions[0]).isEmpty());
    EXPECT_NE(recorder.regions[0], QRegion(view.rect()));
}

TEST_F(PainterViewTest, TheMouseDrivesStrokesPicksAndZoom)
{
    // Two picture pixels per view pixel.
    OpenShown(160, 120);
    CSePa_Image &view = View();
    Select(0, SP_CONTRAST);
    SetDiameter(9);
    Painter().SetActive(eSPM_ADD, -1);
    const Plane before = Result();

    // A drag from picture pixel (20, 60) to (138, 60) paints along the row.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 30));
    EXPECT_EQ(Painter().GetButtonState(), 1);
    for (int x = 12; x <= 70; x += 2)
        QTest::mouseMove(&view, QPoint(x, 30));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(70, 30));
    EXPECT_EQ(Painter().GetButtonState(), 0);
    EXPECT_GT(Painter().GetStrokeCount(), 10);
    const Plane after = Result();
    int start = 0, end = 0;
    // Each changed pixel must stay within 8 rows of row 60 and between columns 12 and 146. Some
    // changes must also fall near each end of the drag, at x < 40 and x > 118, so the whole path
    // was painted.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const size_t i = (size_t(y) * 160 + size_t(x)) * 3;
            if (std::equal(after.begin() + long(i), after.begin() + long(i) + 3, before.begin() + long(i)))
                continue;
            start += x < 40;
            end += x > 118;
            ASSERT_TRUE(std::abs(y - 60) <= 8 && x >= 12 && x <= 146) << "changed off the path at " << x << "," << y;
        }
    EXPECT_GT(start, 0);
    EXPECT_GT(end, 0);
    // Moving without the button paints nothing more.
    const int strokes = Painter().GetStrokeCount();
    QTest::mouseMove(&view, QPoint(40, 50));
    EXPECT_EQ(Painter().GetStrokeCount(), strokes);

    QWheelEvent wheel(QPointF(40, 30), QPointF(view.mapToGlobal(QPoint(40, 30))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    // One wheel notch over the view gives zoom 1.1, the same factor as OnWheel.
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.1f);

    // A double click zooms to 1:1 only while nothing is painted.
    view.OnZoomMin();
    // In add mode the double click does not zoom and the zoom stays 1. With mode none it goes to
    // 1:1, which at fit 0.5 is zoom 1 / 0.5 = 2.
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
    Painter().SetActive(eSPM_NONE, -1);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FLOAT_EQ(view.GetZoom(), 2.0f);
    view.OnZoomMin();

    // A pick click grows a mask into the selected one and shows the new result.
    Container().ClearSelectedMask();
    Painter().SetActive(eSPM_PICK, -1);
    // The cache key of the displayed picture shows whether it was rebuilt. The selected mask was
    // cleared first, so any non-zero sample comes from this pick.
    const qint64 picture = view.GetDisplayedImage().cacheKey();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(40, 30));
    const Plane mask = Samples(Selected());
    EXPECT_TRUE(std::any_of(mask.begin(), mask.end(), [](uint16_t v) { return v != 0; }));
    EXPECT_NE(view.GetDisplayedImage().cacheKey(), picture);
    EXPECT_EQ(Painter().GetButtonState(), 0);
}

TEST_F(PainterViewTest, PickAndFillCursorsOverThePictureKeepOverridesBalanced)
{
    OpenShown(400, 100);
    CSePa_Image &view = View();
    const QCursor pipette = TestCursor(Qt::red, {0, 29});
    const QCursor fill = TestCursor(Qt::blue, {10, 21});
    // The configured cursors are replaced by the test cursors so the override on top can be
    // compared with them; both are set back to arrows at the end.
    g_CursorPipette = pipette;
    g_CursorFill = fill;
    const QPoint over = view.mapToGlobal(QPoint(40, 30));
    const QPoint beside = view.mapToGlobal(QPoint(40, 5));  // in the view, above the picture
    // The stack must start empty, or the depth counts below would include overrides left by
    // others.
    ASSERT_EQ(OverrideDepth(), 0);

    const struct {
        int mode;
        QPoint at;
        int depth;
        const QCursor *shown;
    } steps[] = {
        {eSPM_PICK, over, 1, &pipette},   {eSPM_PIPETTE, over, 1, &pipette}, {eSPM_FILL, over, 1, &fill},
        {eSPM_FILL, beside, 0, nullptr},  {eSPM_FILL, over, 1, &fill},       {eSPM_ADD, over, 0, nullptr},
        {eSPM_NONE, over, 0, nullptr},
    };
    // Pick and pipette show the pipette and fill shows its own cursor, only over the picture and
    // with at most one override. Going from pipette to fill replaces it, moving above the picture
    // removes it, and add and none have no override. The cursor position is set before the update
    // that reacts to it.
    for (const auto &s : steps) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode);
        QCursor::setPos(s.at);
        Painter().SetActive(s.mode, -1);
        m_pWindow->OnUpdate(0);
        EXPECT_EQ(OverrideDepth(), s.depth);
        if (s.shown) {
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(*QApplication::overrideCursor() == *s.shown);
        }
    }

    // Another owner's override stays when the view gives up its own.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCursor::setPos(over);
    Painter().SetActive(eSPM_PICK, -1);
    m_pWindow->OnUpdate(0);
    EXPECT_EQ(OverrideDepth(), 2);
    Painter().SetActive(eSPM_NONE, -1);
    m_pWindow->OnUpdate(0);
    m_pWindow->OnUpdate(0);
    ASSERT_EQ(OverrideDepth(), 1);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    g_CursorPipette = QCursor(Qt::ArrowCursor);
    g_CursorFill = QCursor(Qt::ArrowCursor);
}

TEST_F(PainterViewTest, RadarShowsTheWholePictureAndThrowsForAThinOne)
{
    Open(400, 100);
    CSePa_Radar &radar = *m_pWindow->GetMainControls()->GetRadar();
    radar.resize(160, 120);
    radar.UpdateImage();
    // The 160 x 120 radar scales the 400 x 100 picture by 160 / 400 = 0.4, which gives a 160 x 40
    // pixmap.
    EXPECT_EQ(radar.pixmap().size(), QSize(160, 40));

    m_pShell->SetPictures(1, 4000, 3);
    // For the thin picture UpdateImage throws the invalid parameter exception and keeps the
    // previous pixmap.
    EXPECT_THROW(radar.UpdateImage(), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(radar.pixmap().size(), QSize(160, 40));
    // The road logs it and goes on to the panels.
    m_pWindow->GetCentralControls()->SetPageIndex(1);
    const std::string out = Captured([&] { m_pWindow->OnUpdate(eSPU_RADAR); });
    EXPECT_TRUE(Has(out, "CSePa_MainControls::UpdateControls() -> Exception: ")) << out;
    EXPECT_FALSE(m_pWindow->GetPageControls()->isEnabled());
}

TEST(PainterScrollArea, KeepsItsPositionWhileDisabledUnlessTheRangeChanged)
{
    CSePa_ScrollArea area;
    auto *content = new QWidget;
    // Content 1000 high in an area 200 high gives the vertical bar room for position 120.
    content->setFixedSize(100, 1000);
    area.setWidget(content);
    area.resize(120, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.verticalScrollBar();
    ASSERT_GE(bar->maximum(), 500);

    // The area reports its steps on standard output, so each block is checked through the captured
    // text.
    auto captured = [](const std::function<void()> &fn) {
        testing::internal::CaptureStdout();
        fn();
        return testing::internal::GetCapturedStdout();
    };
    const char *restored = "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored.";
    bar->setValue(120);
    std::string out = captured([&] { area.setEnabled(true); });
    EXPECT_TRUE(out.empty()) << out;  // the same state changes nothing
    // Disabling keeps position 120. The bar moved to 0 meanwhile is put back on enabling, which
    // logs the disable, both RestoreVisibleRegion calls and the restore message.
    out = captured([&] {
        area.setEnabled(false);
        bar->setValue(0);
        area.setEnabled(true);
    });
    EXPECT_EQ(bar->value(), 120);
    EXPECT_NE(out.find("CSePa_ScrollArea::setEnabled(): 0\nCSePa_ScrollArea::RestoreVisibleRegion()\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(std::string("CSePa_ScrollArea::setEnabled(): 1\nCSePa_ScrollArea::RestoreVisibleRegion()\n")
                       + restored),
              std::string::npos)
        << out;
    EXPECT_TRUE(area.isEnabled());

    // The content changes while disabled: the old position no longer applies.
    out = captured([&] {
        area.setEnabled(false);
        content->setFixedSize(100, 1200);
        QApplication::processEvents();
        bar->setValue(0);
        area.setEnabled(true);
    });
    EXPECT_NE(out.find("CSePa_ScrollArea::VerticalRangeChanged()"), std::string::npos) << out;
    EXPECT_EQ(out.find(restored), std::string::npos) << out;
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(area.GetSavedPosition(), -1);

    // A disabled parent does not hide the area's own state.
    QWidget parent;
    auto *inner = new CSePa_ScrollArea(&parent);
    parent.setEnabled(false);
    inner->setEnabled(false);
    parent.setEnabled(true);
    EXPECT_FALSE(inner->isEnabled());
}
