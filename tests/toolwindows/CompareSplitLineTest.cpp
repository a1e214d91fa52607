// The split line of the compare dock: where it stands for each orientation and position, how it
// is clipped, hovered, grabbed and dragged, and when its rectangle is unusable.
#include "tools/compare/CompareSplitLine.h"

#include <QtGui/QMouseEvent>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// A picture area as the compare label makes it: ranges [0, w] x [0, h], set to the full range.
Helper::CClampedRect<int> area(int w, int h)
{
    Helper::CClampedRect<int> r;
    r.SetHorizontalRange(0, w);
    r.SetVerticalRange(0, h);
    r.SetToFullRange();
    return r;
}

CCompareSplitLine lineIn(int w, int h, int orientation, float position)
{
    CCompareSplitLine line;
    line.SetOrientation(orientation);
    line.SetPosition(position);
    line.SetRect(area(w, h));
    return line;
}

void press(CCompareSplitLine &line, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(p), button, button, Qt::NoModifier);
    line.OnMousePress(&e);
}

void release(CCompareSplitLine &line, QPoint p)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), QPointF(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    line.OnMouseRelease(&e);
}

} // namespace

TEST(CompareSplitLine, StandsWhereOrientationAndPositionSay)
{
    struct Case {
        int w, h, orientation;
        float position;
        QLine expected;
    };
    const Case cases[] = {
        // The rectangle (0, 0, 400, 300) becomes (0, 0, 399, 299): inclusive coordinates.
        {400, 300, eVERTICAL, 0.0f, QLine(10, 0, 10, 299)},
        {400, 300, eVERTICAL, 1.0f, QLine(389, 0, 389, 299)},
        {400, 300, eVERTICAL, 0.5f, QLine(200, 0, 200, 299)},
        {400, 300, eHORIZONTAL, 0.0f, QLine(0, 289, 399, 289)},
        {400, 300, eHORIZONTAL, 1.0f, QLine(0, 10, 399, 10)},
        // Through both corners at the centre.
        {400, 300, eDIAGONAL1, 0.5f, QLine(399, 0, 0, 299)},
        {400, 300, eDIAGONAL2, 0.5f, QLine(0, 0, 399, 299)},
        // Travel of 20 or less: the line stays at the centre whatever the position.
        {20, 300, eVERTICAL, 0.0f, QLine(10, 0, 10, 299)},
        {20, 300, eVERTICAL, 1.0f, QLine(10, 0, 10, 299)},
        // No orientation: no line.
        {400, 300, eNONE, 0.5f, QLine()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " orientation " << c.orientation << " at "
                                        << c.position);
        EXPECT_EQ(lineIn(c.w, c.h, c.orientation, c.position).GetLine(), c.expected);
    }

    EXPECT_NEAR(lineIn(400, 300, eDIAGONAL1, 0.5f).GetTravelLength(), 478.54f, 0.01f);
    EXPECT_FLOAT_EQ(lineIn(400, 300, eHORIZONTAL, 0.5f).GetTravelLength(), 299.0f);

    // Off the centre a diagonal is cut at the rectangle's edges and keeps its slope.
    for (int orientation : {eDIAGONAL1, eDIAGONAL2})
        for (float position : {0.0f, 0.2f, 0.8f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << orientation << " at " << position);
            const QLine l = lineIn(400, 300, orientation, position).GetLine();
            for (QPoint p : {l.p1(), l.p2()}) {
                EXPECT_GE(p.x(), 0);
                EXPECT_LE(p.x(), 399);
                EXPECT_GE(p.y(), 0);
                EXPECT_LE(p.y(), 299);
            }
            ASSERT_NE(l.dx(), 0);
            const float slope = float(l.dy()) / float(l.dx());
            EXPECT_NEAR(std::fabs(slope), 299.0f / 399.0f, 0.03f);
            EXPECT_GT(slope * (orientation == eDIAGONAL1 ? -1.0f : 1.0f), 0.0f);
        }
    // Position 0 lies towards the top-left corner for the first diagonal and the bottom-left one for
    // the second.
    EXPECT_LT(lineIn(400, 300, eDIAGONAL1, 0.0f).GetMidpoint().x(), 200);
    EXPECT_LT(lineIn(400, 300, eDIAGONAL1, 0.0f).GetMidpoint().y(), 150);
    EXPECT_LT(lineIn(400, 300, eDIAGONAL2, 0.0f).GetMidpoint().x(), 200);
    EXPECT_GT(lineIn(400, 300, eDIAGONAL2, 0.0f).GetMidpoint().y(), 150);

    const QLineF relative = lineIn(400, 300, eVERTICAL, 0.0f).GetRelativeLine();
    EXPECT_FLOAT_EQ(float(relative.x1()), 10.0f / 399.0f);
    EXPECT_FLOAT_EQ(float(relative.y1()), 0.0f);
    EXPECT_FLOAT_EQ(float(relative.y2()), 1.0f);
}

TEST(CompareSplitLine, NarrowRectanglesAreUnusable)
{
    for (const QSize size : {QSize(9, 300), QSize(400, 9), QSize(0, 0)}) {
        SCOPED_TRACE(size.width() * 1000 + size.height());
        CCompareSplitLine line = lineIn(size.width(), size.height(), eVERTICAL, 0.5f);
        EXPECT_FALSE(line.IsUsable());
        EXPECT_EQ(line.GetTravelLength(), 0.0f);
        EXPECT_TRUE(line.GetLine().isNull());
        EXPECT_EQ(line.GetDistance(QPoint(5, 5)), std::numeric_limits<float>::max());
        line.OnMouseMove(QPoint(4, 4), true);
        press(line, QPoint(4, 4));
        EXPECT_FALSE(line.IsHovered());
        EXPECT_FALSE(line.IsDragged());
    }
    // A usable line handed a narrow rectangle loses its old one too.
    CCompareSplitLine line = lineIn(400, 300, eVERTICAL, 0.5f);
    ASSERT_TRUE(line.IsUsable());
    line.SetRect(area(9, 300));
    EXPECT_FALSE(line.IsUsable());
}

TEST(CompareSplitLine, HoverGrabAndDrag)
{
    CCompareSplitLine line = lineIn(400, 300, eVERTICAL, 0.5f); // at x 200
    EXPECT_FLOAT_EQ(line.GetDistance(QPoint(250, 40)), -50.0f);
    EXPECT_FLOAT_EQ(line.GetDistance(QPoint(150, 40)), 50.0f);

    struct Hover {
        QPoint point;
        bool allow;
        bool expected;
    };
    const Hover hovers[] = {
        {{212, 150}, true, true},  {{213, 150}, true, false}, {{188, 150}, true, true},
        {{187, 150}, true, false}, {{200, 300}, true, false}, // below the rectangle
        {{205, 150}, false, false},                           // a held button keeps the state
    };
    for (const Hover &h : hovers) {
        SCOPED_TRACE(h.point.x() * 1000 + h.point.y());
        line.OnMouseMove(h.point, h.allow);
        EXPECT_EQ(line.IsHovered(), h.expected);
    }

    // A right press does nothing; a left click 50 pixels off moves the line there and grabs it.
    press(line, QPoint(250, 150), Qt::RightButton);
    EXPECT_FALSE(line.IsDragged());
    press(line, QPoint(250, 150));
    EXPECT_EQ(line.GetLine(), QLine(250, 0, 250, 299));
    EXPECT_TRUE(line.IsHovered());
    EXPECT_TRUE(line.IsDragged());

    // Dragging keeps the grab point on the line and stops 10 inside the right edge.
    line.OnMouseMove(QPoint(300, 20), false);
    EXPECT_NEAR(line.GetLine().x1(), 300, 1);
    line.OnMouseMove(QPoint(1000, 150), false);
    EXPECT_FLOAT_EQ(line.Position(), 1.0f);
    EXPECT_EQ(line.GetLine().x1(), 389);
    release(line, QPoint(1000, 150));
    EXPECT_FALSE(line.IsDragged());
    EXPECT_FALSE(line.IsHovered()) << "the release point lies outside the rectangle";

    // A grab on the line keeps the offset between the press and the line.
    line.SetPosition(0.5f);
    line.OnMouseMove(QPoint(205, 150), true);
    press(line, QPoint(205, 150));
    ASSERT_TRUE(line.IsDragged());
    line.OnMouseMove(QPoint(255, 150), false);
    EXPECT_NEAR(line.GetLine().x1(), 250, 1);
    line.OnMouseLeave();
    EXPECT_FALSE(line.IsDragged());
    EXPECT_FALSE(line.IsHovered());
}
