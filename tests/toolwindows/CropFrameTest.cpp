/*
 * Tests the crop frame's mouse, keyboard and paint handling on a 600 x 400 image placement with no
 * widget. FrameFixture resets the frame and places it. It then reaches into m_Selection and
 * m_Handles to set up states and read results. After every change to the selection it calls
 * UpdateHandles, so handle positions and visibility follow the selection. drag sends the four
 * events a real left-button drag would. GuidesFixture reuses the same setup and reads guide
 * drawing through the alpha of a transparent image.
 */
#include "tools/SCropData.h"
#include "tools/crop/CropFrame.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// A frame with m = 3 (L = 40) over a 600 x 400 placement: image rectangle (0, 0)-(599, 399).
struct FrameFixture : ::testing::Test {
    SCropData data;
    // The last constructor argument is the unit m, which the tests later see as a 40-pixel minimum
    // extent, handle sizes of m and 3m and a hit radius of 3m = 9.
    CCropFrame frame{nullptr, &data, 3};

    void place()
    {
        // Reset comes before SetImageRect so each call starts fresh. The frame reads data when it
        // is placed, so tests change data first and then call place.
        frame.Reset();
        Helper::CClampedRect<int> placement;
        placement.SetHorizontalRange(0, 600);
        placement.SetVerticalRange(0, 400);
        placement.SetToFullRange();
        frame.SetImageRect(placement);
        frame.UpdateHandles();
    }
    QRect selection() const
    {
        const auto &s = frame.m_Selection;
        // The selection is inclusive, so a QRect made from its corners has the pixel width 599 - 0
        // + 1 = 600.
        return QRect(QPoint(s.Left(), s.Top()), QPoint(s.Right(), s.Bottom()));
    }
    void setSelection(int l, int t, int r, int b)
    {
        frame.m_Selection.SetValues(l, t, r, b);
        frame.UpdateHandles();
    }
    static QMouseEvent event(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        return QMouseEvent(type, QPointF(p), QPointF(p), button, buttons, Qt::NoModifier);
    }
    // Hover, press, move and release with the left button.
    void drag(QPoint from, QPoint to)
    {
        // The plain move comes first, as a real pointer would hover over a handle before pressing
        // it.
        QMouseEvent hover = event(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        frame.MouseMove(&hover);
        QMouseEvent press = event(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        frame.MousePress(&press);
        QMouseEvent move = event(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        frame.MouseMove(&move);
        QMouseEvent release = event(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        frame.MouseRelease(&release);
        // After the release the handles are rebuilt around the new selection, so the next drag can
        // grab them at their new places.
        frame.UpdateHandles();
    }
    const CCropHandle &handle(int i) const { return frame.m_Handles[std::size_t(i)]; }
};

} // namespace

TEST_F(FrameFixture, FreeRatioStartsAtTheImageAndEdgesStopAtTheMinimumAndTheBorder)
{
    place();
    // The whole image is selected at first and counts as unchanged. Relative values are divided by
    // 599 and 399, so the right and bottom edges map to exactly 1.
    EXPECT_EQ(frame.MinimumExtent(), 40);
    EXPECT_EQ(selection(), QRect(QPoint(0, 0), QPoint(599, 399)));
    EXPECT_FALSE(frame.IsChanged());
    const auto whole = frame.GetRelativeSelection();
    EXPECT_EQ(QRectF(QPointF(whole.Left(), whole.Top()), QPointF(whole.Right(), whole.Bottom())),
              QRectF(QPointF(0, 0), QPointF(1, 1)));
    EXPECT_FALSE(frame.HitSelection(QPoint(300, 200)));  // the move handle grabs only a changed frame

    // The left handle at (0, 199) dragged far right stops 40 pixels from the right edge.
    drag(QPoint(0, 199), QPoint(590, 199));
    // The right edge is at 599, so the left edge can go no further than 599 - 40 = 559.
    EXPECT_EQ(selection(), QRect(QPoint(559, 0), QPoint(599, 399)));
    EXPECT_TRUE(frame.IsChanged());
    // Dragged past the image's left border it stops at the border.
    drag(QPoint(559, 199), QPoint(-50, 199));
    EXPECT_EQ(selection().left(), 0);
    // A corner moves two edges.
    drag(QPoint(599, 399), QPoint(300, 250));
    EXPECT_EQ(selection(), QRect(QPoint(0, 0), QPoint(300, 250)));
    const auto relative = frame.GetRelativeSelection();
    // The corner drag leaves (0, 0)-(300, 250), which gives a relative right of 300 / 599 and a
    // relative bottom of 250 / 399.
    EXPECT_FLOAT_EQ(relative.Right(), 300.0f / 599.0f);
    EXPECT_FLOAT_EQ(relative.Bottom(), 250.0f / 399.0f);

    // The move handle keeps the size and stops at the borders.
    drag(QPoint(150, 125), QPoint(1000, 125));
    // The move handle is at the centre (150, 125). A 300-wide selection pushed far right ends with
    // its right edge on 599, so its left edge is 299; the top and bottom stay at 0 and 250.
    EXPECT_EQ(selection(), QRect(QPoint(299, 0), QPoint(599, 250)));
}

TEST_F(FrameFixture, SymmetricDragMovesTheOppositeEdge)
{
    data.bSymmetric = true;
    place();
    setSelection(100, 100, 500, 300);
    // Moving the left edge in by 50 also moves the right edge in by 50, from 500 to 450.
    drag(QPoint(100, 200), QPoint(150, 200));
    EXPECT_EQ(selection(), QRect(QPoint(150, 100), QPoint(450, 300)));
}

TEST_F(FrameFixture, FixedRatioCentresTheSelectionAndKeepsItsShape)
{
    data.fAspect = 1.0f;
    data.sAspectPreset.Select(2);
    place();
    // A 1:1 ratio on 600 x 400 gives a 400 x 400 square, centred horizontally at (600 - 400) / 2 =
    // 100, so it spans 100 to 499.
    EXPECT_EQ(selection(), QRect(QPoint(100, 0), QPoint(499, 399)));
    EXPECT_TRUE(frame.IsChanged());  // a fixed preset other than 1 counts as changed at once
    // With a fixed ratio all four corner handles are hidden and the edge handles stay.
    for (int i = CCropFrame::eTOP_LEFT; i <= CCropFrame::eBOTTOM_LEFT; ++i)
        EXPECT_FALSE(handle(i).m_bVisible) << i;
    EXPECT_TRUE(handle(CCropFrame::eRIGHT_EDGE).m_bVisible);

    // An edge drag keeps the ratio: the right edge in by 100 shrinks the height about the centre.
    drag(QPoint(499, 199), QPoint(399, 199));
    const QRect s = selection();
    // Rounding allows the ratio to drift by 2 %; the smaller height shows the ratio was kept by
    // shrinking the other side.
    EXPECT_NEAR(double(s.width()) / double(s.height()), 1.0, 0.02) << s.width() << "x" << s.height();
    EXPECT_LT(s.height(), 400);

    // Preset 1 compares with the initial selection instead.
    data.sAspectPreset.fImageWidth = 1.5f;
    data.sAspectPreset.Select(1);
    data.fAspect = 1.5f;
    // An image ratio of 1.5 with aspect 1.5 gives back the whole image, so the frame does not
    // count as changed.
    place();
    EXPECT_FALSE(frame.IsChanged());
}

TEST_F(FrameFixture, HandlesFollowTheSelectionSizeAndOnlyALeftPressDrags)
{
    place();
    // An edge from 100 to 139 is 39 pixels wide, one less than the 40 the side handles and corners
    // need. The top edge handle and the move handle still show.
    setSelection(100, 100, 139, 300);  // 39 wide
    EXPECT_FALSE(handle(CCropFrame::eLEFT_EDGE).m_bVisible);
    EXPECT_FALSE(handle(CCropFrame::eRIGHT_EDGE).m_bVisible);
    EXPECT_FALSE(handle(CCropFrame::eTOP_LEFT).m_bVisible);
    EXPECT_TRUE(handle(CCropFrame::eTOP_EDGE).m_bVisible);
    EXPECT_TRUE(handle(CCropFrame::eMOVE_HANDLE).m_bVisible);
    setSelection(100, 100, 140, 300);
    EXPECT_TRUE(handle(CCropFrame::eLEFT_EDGE).m_bVisible);
    EXPECT_TRUE(handle(CCropFrame::eTOP_LEFT).m_bVisible);

    // Hit radius 3m = 9.
    EXPECT_TRUE(handle(CCropFrame::eTOP_LEFT).HitTest(QPoint(100 + 9, 100)));
    EXPECT_FALSE(handle(CCropFrame::eTOP_LEFT).HitTest(QPoint(100 + 7, 100 + 7)));

    setSelection(100, 100, 400, 300);
    QMouseEvent hover = event(QEvent::MouseMove, QPoint(100, 200), Qt::NoButton, Qt::NoButton);
    frame.MouseMove(&hover);
    // A right-button press neither presses the handle under the pointer nor lets the next move
    // change the selection.
    QMouseEvent right = event(QEvent::MouseButtonPress, QPoint(100, 200), Qt::RightButton, Qt::RightButton);
    frame.MousePress(&right);
    EXPECT_FALSE(handle(CCropFrame::eLEFT_EDGE).m_bPressed);
    QMouseEvent moved = event(QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::RightButton);
    frame.MouseMove(&moved);
    EXPECT_EQ(selection().left(), 100);

    // Leaving the label ends a drag: the next move changes nothing.
    QMouseEvent press = event(QEvent::MouseButtonPress, QPoint(100, 200), Qt::LeftButton, Qt::LeftButton);
    frame.MousePress(&press);
    EXPECT_TRUE(handle(CCropFrame::eLEFT_EDGE).m_bPressed);
    // Leaving the label releases the pressed handle, so a later move with the left button held
    // leaves the selection as it was.
    frame.MouseLeave();
    EXPECT_FALSE(handle(CCropFrame::eLEFT_EDGE).m_bPressed);
    QMouseEvent after = event(QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::LeftButton);
    frame.MouseMove(&after);
    EXPECT_EQ(selection().left(), 100);
}

TEST_F(FrameFixture, KeyboardMovesKeepTheSizeAtTheBorder)
{
    place();
    // The unchanged whole-image selection ignores keyboard moves, as the move handle does.
    frame.MoveSelection(-5, 0);  // unchanged whole-image selection cannot move
    EXPECT_EQ(selection(), QRect(QPoint(0, 0), QPoint(599, 399)));
    // Moves that would cross a border stop at it and keep the size: (495, 340)-(595, 395) moved by
    // (10, 10) would reach 605 and 405, so it is set back to 599 and 399 with its left and top at
    // 499 and 344.
    struct {
        QRect start;
        int dx, dy;
        QRect want;
    } moves[] = {
        {QRect(QPoint(10, 10), QPoint(110, 60)), -5, 0, QRect(QPoint(5, 10), QPoint(105, 60))},
        {QRect(QPoint(3, 10), QPoint(103, 60)), -5, 0, QRect(QPoint(0, 10), QPoint(100, 60))},
        {QRect(QPoint(495, 340), QPoint(595, 395)), 10, 10, QRect(QPoint(499, 344), QPoint(599, 399))},
        {QRect(QPoint(10, 2), QPoint(110, 60)), 0, -10, QRect(QPoint(10, 0), QPoint(110, 58))},
    };
    for (const auto &m : moves) {
        setSelection(m.start.left(), m.start.top(), m.start.right(), m.start.bottom());
        frame.MoveSelection(m.dx, m.dy);
        EXPECT_EQ(selection(), m.want) << m.dx << "," << m.dy;
    }
}

TEST_F(FrameFixture, CornerHandleReachesThreeUnitsAlongEachEdge)
{
    place();
    setSelection(50, 50, 300, 300);
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        handle(CCropFrame::eTOP_LEFT).Paint(painter);
    }
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                painted |= QRect(x, y, 1, 1);
    // The corner handle paints from 3 pixels outside the corner to 9 pixels inside along each
    // edge, so its box runs from 47 to 59.
    EXPECT_EQ(painted, QRect(QPoint(50 - 3, 50 - 3), QPoint(50 + 9, 50 + 9)));
    // No handle while one is pressed: the frame is dragged bare.
    frame.m_Handles[CCropFrame::eRIGHT_EDGE].m_bPressed = true;
    QImage bare(400, 400, QImage::Format_ARGB32);
    bare.fill(Qt::transparent);
    {
        QPainter painter(&bare);
        frame.Paint(painter);
    }
    EXPECT_EQ(qAlpha(bare.pixel(50 + 8, 50 + 2)), 0);
    bool frameLine = false;  // the dash-dot frame line
    // The line is dashed and dotted, so a 20-pixel span is searched instead of a single pixel.
    for (int x = 140; x < 160; ++x)
        frameLine = frameLine || qAlpha(bare.pixel(x, 50)) != 0;
    EXPECT_TRUE(frameLine);
}

// ---- Guides ---------------------------------------------------------------------------------

namespace {

QImage paintGuides(FrameFixture &f)
{
    // The image is larger than the 600 x 400 placement, so any drawing past the placement would
    // also be caught.
    QImage image(700, 500, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    f.frame.PaintGuides(painter);
    return image;
}

bool anyPainted(const QImage &image, const QRect &area)
{
    // The area is inclusive on both ends, as QRect's right() and bottom() are.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class GuidesFixture : public FrameFixture {};

TEST_F(GuidesFixture, SpiralOrientationHasHysteresisUntilAReset)
{
    // Guide type 2 with a ratio draws the spiral, whose orientation the frame keeps in
    // m_iSpiralOrientation.
    data.iGuideType = 2;
    data.fGuideRatio = 0.618f;
    place();
    struct {
        int w, h, orientation;
    } steps[] = {{100, 60, 0}, {97, 100, 0}, {94, 100, 1}, {104, 100, 1}, {106, 100, 0}, {100, 100, 0}};
    for (const auto &s : steps) {
        setSelection(10, 10, 10 + s.w, 10 + s.h);
        paintGuides(*this);
        EXPECT_EQ(frame.m_iSpiralOrientation, s.orientation) << s.w << "x" << s.h;
    }
    place();
    // place resets the orientation to -1, undecided, so the next square-ish selection is judged by
    // its ratio alone.
    EXPECT_EQ(frame.m_iSpiralOrientation, -1);
    setSelection(10, 10, 107, 110);
    paintGuides(*this);
    EXPECT_EQ(frame.m_iSpiralOrientation, 1);  // undecided: below 1 is portrait

    // A piece smaller than 5 pixels stops the spiral at once.
    setSelection(10, 10, 300, 13);
    EXPECT_FALSE(anyPainted(paintGuides(*this), QRect(0, 0, 700, 500)));
    setSelection(10, 10, 300, 200);
    EXPECT_TRUE(anyPainted(paintGuides(*this), QRect(0, 0, 700, 500)));
    // Without a guide ratio the spiral draws nothing, even on a selection large enough for it.
    data.fGuideRatio = -1.0f;
    EXPECT_FALSE(anyPainted(paintGuides(*this), QRect(0, 0, 700, 500)));
}

TEST_F(GuidesFixture, GridRatioIsClampedAndDiagonalsStepBackOnSmallSelections)
{
    data.iGuideType = 1;
    // A ratio of 0.05 is expected to be raised to 0.1. On the selection from 100 to 200 the lines
    // are then at 110 and 190, not at 105 and 195.
    data.fGuideRatio = 0.05f;
    place();
    setSelection(100, 100, 200, 200);
    const QImage grid = paintGuides(*this);
    EXPECT_TRUE(anyPainted(grid, QRect(110, 101, 1, 98)));   // 10 %
    EXPECT_TRUE(anyPainted(grid, QRect(190, 101, 1, 98)));   // 90 %
    EXPECT_FALSE(anyPainted(grid, QRect(105, 120, 1, 60)));  // not at 5 %
    EXPECT_FALSE(anyPainted(grid, QRect(195, 120, 1, 60)));  // nor at 95 %

    // Diagonals on 100 x 300: the centre mark only (s < 120), nothing with a grid as well.
    data.iGuideType = 0;
    data.bDiagonals = true;
    // On 100 x 300 only the mark at the centre (150, 250) is drawn, and the top-left part where a
    // diagonal would start stays empty.
    setSelection(100, 100, 200, 400);
    const QImage mark = paintGuides(*this);
    EXPECT_TRUE(anyPainted(mark, QRect(144, 244, 12, 12)));
    EXPECT_FALSE(anyPainted(mark, QRect(100, 100, 30, 60)));
    // With the grid type set the diagonals step back, and with no grid ratio the image stays
    // empty.
    data.iGuideType = 1;
    data.fGuideRatio = -1.0f;  // the grid itself draws nothing without a ratio
    EXPECT_FALSE(anyPainted(paintGuides(*this), QRect(0, 0, 700, 500)));
    data.fGuideRatio = 0.05f;
    // Large enough: the lines are drawn, shortened at both ends.
    data.iGuideType = 0;
    // At 300 x 300 the diagonal passes (175, 175). The first 8 pixels from the corner stay empty,
    // as the lines are shortened at their ends.
    setSelection(100, 100, 400, 400);
    const QImage lines = paintGuides(*this);
    EXPECT_TRUE(anyPainted(lines, QRect(175, 175, 3, 3)));   // on the diagonal
    EXPECT_FALSE(anyPainted(lines, QRect(100, 100, 8, 8)));  // shortened at the corner
}
