// The grey ramp of the compare dock: its geometry, the two markers' gap rule under every kind of
// mouse use, its refusal to draw without area and what it paints while disabled.
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "tools/compare/LuminanceLabel.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The markers' values after construction and after ResetMarkers, 1/22 ≈ 0.04545 and 21/22 ≈
// 0.95455; a double click on marker 1 also returns it to kDefault1.
constexpr float kDefault0 = 1.0f / 22.0f;
constexpr float kDefault1 = 21.0f / 22.0f;

// Each test gets a shell and a label that has already been rendered once, because a label without
// a picture ignores the mouse, as the end of the mouse-state test shows.
struct LuminanceLabelFixture : ::testing::Test {
    IShellServices shell; // the pixmaps are made on its GUI thread
    CLuminanceLabel label;

    void SetUp() override
    {
        // The ramp is inset 4 pixels on each side, 8 rows from the top and 7 from the bottom, so
        // 408 x 25 leaves 400 x 10 and one ramp pixel is worth 0.0025.
        label.resize(408, 25); // a ramp of 400 x 10 pixels
        label.Render(0);
    }
    void mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Row 12 lies inside the ramp's rows 8 to 17, where the markers are hit.
        const QPointF p(x, 12);
        QMouseEvent e(type, p, label.mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&label, &e);
    }
    void hover(int x) { mouse(QEvent::MouseMove, x, Qt::NoButton, Qt::NoButton); }
    // The cursor first moves to the press point. Then the left button is pressed, the cursor moves
    // once with the button held, and the button is released there.
    void drag(int from, int to)
    {
        hover(from);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // The marker's column in label pixels, for example 4 + 0.3 × 400 = 124 for a value of 0.3.
    int x(int index) const { return label.Marker(index).GetX(); }
};

} // namespace

// The markers stay at least 0.05 apart inside 0..1, and at an end the gap may shrink to nothing.
// Setting a marker pushes the other one. A drag stops the dragged marker where the gap still fits
// and pushes the other marker to its end. A drag to x = 16 asks for (16 − 4) / 400 = 0.03, so it
// stops at 0.05 and marker 0 goes to 0. A drag of 40 pixels moves 0.1. A press 30 pixels off
// marker 0 is beyond its 8-pixel reach. kDefault1 − 0.05 ≈ 0.9045 is below a marker 0 at 0.93.
TEST_F(LuminanceLabelFixture, MarkersKeepTheirGapWhateverMovesThem)
{
    struct Case {
        const char *name;
        float start0, start1;
        std::function<void(LuminanceLabelFixture &)> act;
        float expect0, expect1;
    };
    const Case cases[] = {
        {"marker 0 set near marker 1 pushes it up", 0.5f, 0.92f, [](auto &f) { f.label.SetMarker(0, 0.9f); }, 0.9f,
         0.95f},
        {"marker 1 set below the gap pushes marker 0 to 0", 0.3f, 0.6f, [](auto &f) { f.label.SetMarker(1, 0.02f); },
         0.0f, 0.02f},
        {"values outside 0..1 are clamped", 0.3f, 0.6f, [](auto &f) { f.label.SetMarker(0, 1.7f); }, 1.0f, 1.0f},
        {"marker 0 dragged to the far right stops at 0.95", kDefault0, kDefault1,
         [](auto &f) { f.drag(f.x(0), 2000); }, 0.95f, 1.0f},
        {"marker 1 dragged to 0.03 stops at 0.05", kDefault0, kDefault1, [](auto &f) { f.drag(f.x(1), 4 + 12); },
         0.0f, 0.05f},
        {"a drag keeps the grab offset", 0.3f, 0.7f, [](auto &f) { f.drag(f.x(0) + 5, f.x(0) + 45); }, 0.4f, 0.7f},
        {"a press beside both markers moves nothing", 0.3f, 0.7f, [](auto &f) { f.drag(f.x(0) + 30, 300); }, 0.3f,
         0.7f},
        {"double click on marker 1 leaves a low marker 0", 0.5f, 0.6f,
         [](auto &f) {
             f.hover(f.x(1));
             f.mouse(QEvent::MouseButtonDblClick, f.x(1), Qt::LeftButton, Qt::LeftButton);
         },
         0.5f, kDefault1},
        {"double click on marker 1 pushes a high marker 0 down", 0.93f, 1.0f,
         [](auto &f) {
             f.hover(f.x(1));
             f.mouse(QEvent::MouseButtonDblClick, f.x(1), Qt::LeftButton, Qt::LeftButton);
         },
         kDefault1 - 0.05f, kDefault1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        label.ResetMarkers();
        // Marker 1 is placed before marker 0, so marker 0 is set against the case's own marker 1
        // and both starts stay as given; the asserts confirm this.
        label.SetMarker(1, c.start1);
        label.SetMarker(0, c.start0);
        ASSERT_FLOAT_EQ(label.GetMarkerValue(0), c.start0);
        ASSERT_FLOAT_EQ(label.GetMarkerValue(1), c.start1);
        c.act(*this);
        EXPECT_NEAR(label.GetMarkerValue(0), c.expect0, 1e-6f);
        EXPECT_NEAR(label.GetMarkerValue(1), c.expect1, 1e-6f);
        // Moving the cursor far off the label clears the hover flags, so they do not carry into
        // the next case.
        hover(-100);
    }
}

TEST_F(LuminanceLabelFixture, MouseStatesAndUpdatesNeedAPicture)
{
    QSignalSpy updates(&label, &CLuminanceLabel::SigUpdate);
    EXPECT_FLOAT_EQ(label.GetMarkerValue(0), 0.04545455f);
    EXPECT_FLOAT_EQ(label.GetMarkerValue(1), 0.95454544f);

    // Hover reaches 8 pixels; a held button freezes the hover flags.
    hover(x(1) + 8);
    EXPECT_TRUE(label.Marker(1).m_bHover);
    // Nine pixels off, the cursor is already outside the reach.
    hover(x(1) - 9);
    EXPECT_FALSE(label.Marker(1).m_bHover);
    hover(x(1));
    // The move carries a held right button, so the hover flag set over the marker stays set even
    // though the cursor is now 50 pixels away.
    mouse(QEvent::MouseMove, x(1) + 50, Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(label.Marker(1).m_bHover);
    // A release tests the hover again where it happens.
    mouse(QEvent::MouseButtonRelease, x(1) + 50, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(label.Marker(1).m_bHover);

    // Leaving clears every flag.
    hover(x(0));
    mouse(QEvent::MouseButtonPress, x(0), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(label.Marker(0).m_bDrag);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(label.Marker(0).m_bDrag);
    EXPECT_FALSE(label.Marker(0).m_bHover);
    EXPECT_EQ(label.Marker(0).m_iDragOffset, 0);
    // This pins the total number of SigUpdate signals sent by the hovers, the press and the leave
    // above.
    EXPECT_EQ(updates.count(), 8);

    // Without a picture the mouse changes nothing and nothing is announced.
    CLuminanceLabel blank;
    blank.resize(408, 25);
    QSignalSpy blankUpdates(&blank, &CLuminanceLabel::SigUpdate);
    const QPointF p(blank.Marker(0).GetX(), 12);
    QMouseEvent move(QEvent::MouseMove, p, blank.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&blank, &move);
    EXPECT_FALSE(blank.Marker(0).m_bHover);
    EXPECT_EQ(blankUpdates.count(), 0);
}

TEST(LuminanceLabel, GeometryAndRefusedRamps)
{
    IShellServices shell;
    CLuminanceLabel label;
    label.resize(108, 25);
    // For 108 x 25 the ramp starts at the 4-pixel side inset and the 8-row top inset, and it is 10
    // rows high.
    EXPECT_EQ(label.RampRect(), QRect(4, 8, 100, 10));
    // The column is 4 + value × 100, rounded, so 0.5 gives 54. A value of 1.0 would give 104, but
    // it is held at 103, the right edge of RampRect().
    EXPECT_EQ(label.ValueToX(0.5f), 54);
    EXPECT_EQ(label.ValueToX(0.0f), 4);
    EXPECT_EQ(label.ValueToX(0.125f), 17) << "16.5 rounds away from zero";
    // The far end stays one inside the label's last column.
    EXPECT_EQ(label.ValueToX(1.0f), 103);

    // Render draws a pixmap the size of the ramp, here 100 x 10.
    label.Render(2);
    const QPixmap drawn = label.pixmap();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), QSize(100, 10));
    // No width, no height, or both negative (a product that looks like a size): the old picture stays.
    for (const QSize size : {QSize(8, 25), QSize(108, 15), QSize(5, 10)}) {
        // The trace holds the size as one number, for example 8025 for 8 x 25.
        SCOPED_TRACE(size.width() * 1000 + size.height());
        // These three sizes leave ramps of 0 x 10, 100 x 0 and −3 x −5.
        label.resize(size);
        label.Render(2);
        // An unchanged cache key shows that the pixmap was not replaced.
        EXPECT_EQ(label.pixmap().cacheKey(), drawn.cacheKey());
    }
}

TEST(LuminanceLabel, DisabledRampShowsNoMarkersAndADarkerFrame)
{
    IShellServices shell;
    CLuminanceLabel label;
    label.resize(108, 25);
    label.SetMarker(0, 0.3f);
    label.SetMarker(1, 0.7f);
    label.Render(0);
    // The colour the enabled label shows at the ramp's left edge.
    const QColor frame(QRgb(MP_UI_GetFrameColor(1)));
    const int marker = label.ValueToX(0.3f), defaultLine = label.ValueToX(kDefault0);
    const int rampGap = 40; // a ramp column away from every line

    const QImage enabled = label.grab().toImage();
    // While enabled, row 12 at marker 0's column shows its red line. Row 13 at each default
    // position shows that marker's default line, (192, 0, 255) for marker 0 and (255, 192, 0) for
    // marker 1.
    EXPECT_EQ(QColor(enabled.pixel(marker, 12)), QColor(192, 0, 0));
    EXPECT_EQ(QColor(enabled.pixel(defaultLine, 13)), QColor(192, 0, 255));
    EXPECT_EQ(QColor(enabled.pixel(label.ValueToX(kDefault1), 13)), QColor(255, 192, 0));
    EXPECT_EQ(QColor(enabled.pixel(4, 12)), frame);

    label.setEnabled(false);
    const QImage disabled = label.grab().toImage();
    // Only the ramp itself shows where the marker and the default line stood.
    const QImage ramp = label.pixmap().toImage();
    // Pixmap coordinates are label coordinates less the ramp origin (4, 8).
    EXPECT_EQ(QColor(disabled.pixel(marker, 12)), QColor(ramp.pixel(marker - 4, 12 - 8)));
    EXPECT_EQ(QColor(disabled.pixel(defaultLine, 13)), QColor(ramp.pixel(defaultLine - 4, 13 - 8)));
    EXPECT_EQ(QColor(disabled.pixel(rampGap, 13)), QColor(enabled.pixel(rampGap, 13)));
    // While disabled, the frame is drawn with QColor::darker(255), which divides the brightness by
    // 2.55.
    EXPECT_EQ(QColor(disabled.pixel(4, 12)).rgb(), frame.darker(255).rgb());
    // This check makes sure the darkened colour really differs, so the frame check above cannot
    // pass with an unchanged frame.
    EXPECT_NE(frame.darker(255).rgb(), frame.rgb());
}
