/*
 * Unit tests pin the exact results of the tool-window helper functions and of a few small widgets.
 * Pure arithmetic (angle wrapping, interpolation, rectangle and point clamping) and picture
 * painting (normalised and grey colours, checkerboards, a colour wheel, circles) are checked
 * against hand-computed number and pixel tables. Every refused paint call must leave the picture
 * untouched. The label, colour-element and slider tests build real widgets through the fixture,
 * which first sets the engine to one worker and a 1920x1080 screen. ThemedShell replaces a single
 * style-sheet key, so the label's second background colour can be steered while a shell exists.
 */
#include "gui/ToolWindowHelpers.h"

#include "gui/BaseLabel.h"
#include "gui/ButtonGroup.h"
#include "gui/ColorElement.h"
#include "gui/HelperBuffers.h"
#include "gui/PushButtons.h"
#include "gui/ShellServices.h"
#include "gui/Sliders.h"

#include "engine/core/MP_Settings.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOptionSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A theme whose second background step differs from everything else.
class ThemedShell : public IShellServices {
public:
    using IShellServices::expandStyleSheet;
    // Only the exact key "STYLE_BACKGROUND+2" yields m_strBackground2; every other sheet goes
    // through the base expansion, so the theme differs in that one step. The using-declaration
    // above keeps the base class's other expandStyleSheet overloads visible, which declaring this
    // override would otherwise hide.
    QString expandStyleSheet(const QString &styleSheet, int unused) const override
    {
        return styleSheet == QLatin1String("STYLE_BACKGROUND+2") ? m_strBackground2
                                                                 : IShellServices::expandStyleSheet(styleSheet, unused);
    }
    // Public and mutable so a test can change it while the shell is alive. "102030" reads back as
    // qRgb(0x10, 0x20, 0x30), and a text that is no colour makes the label fall back to black.
    QString m_strBackground2 = QStringLiteral("102030");
};

struct ToolWindowHelpers : testing::Test {
    // The engine is set up before any widget is built. At a width of 1920, ValueHelpersTest shows
    // that ScaleToScreen(24, …) returns 24 for both factors, so the sizes expected here are the
    // ones passed in.
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

} // namespace

// WrapAngle folds an angle into one turn: -725 + 3·360 = 355, and -1 becomes 359. The table also
// pins that 360 and -360 give 0 while 720 and 1080 give 360, so 360 is a possible result.
TEST(ToolWindowArithmetic, AnglesWrapIntoOneTurn)
{
    const struct {
        float in, out;
    } wraps[] = {{360, 0}, {-360, 0}, {-180, 180}, {540, 180}, {720, 360}, {0, 0}, {359.5f, 359.5f}, {-1, 359},
                 {1080, 360}, {-725, 355}};
    for (const auto &w : wraps)
        EXPECT_NEAR(Helper::WrapAngle(w.in), w.out, 1e-4) << w.in;

    // AngleDegrees measures from p to q with screen y growing downward. A q to the right gives 0,
    // above p (smaller y) gives 90, below gives 270 and to the left gives 180. (20, 0) is dx 10,
    // dy -10, which gives 45. Coincident points, and a q only 1e-13 below p, give 0 rather than
    // 270.
    const QPointF p(10, 10);
    const struct {
        QPointF q;
        float degrees;
    } angles[] = {{{10, 10}, 0}, {{10, 10 + 1e-13}, 0}, {{10, 0}, 90}, {{10, 20}, 270}, {{20, 10}, 0},
                  {{0, 10}, 180}, {{20, 0}, 45}};
    for (const auto &a : angles)
        EXPECT_NEAR(Helper::AngleDegrees(p, a.q), a.degrees, 1e-3) << a.q.x() << "," << a.q.y();

    EXPECT_FLOAT_EQ(Helper::SquaredDistance(QPointF(1, 2), QPointF(4, 6)), 25.0f);
    EXPECT_FLOAT_EQ(Helper::Distance(QPointF(1, 2), QPointF(4, 6)), 5.0f);
}

// InterpolateUShort clamps t to [0, 1], so t = -1 gives a and t = 2 gives b. It rounds halves up
// in either direction: 200 toward 100 at 0.25 is 175, 0..3 and 3..0 at 0.5 both give 2, and
// 0..65535 at 0.5 is 32767.5, which becomes 32768.
TEST(ToolWindowArithmetic, InterpolationStaysBetweenTheEnds)
{
    const struct {
        quint16 a, b;
        float t;
        quint16 out;
    } cases[] = {{100, 200, -1, 100}, {100, 200, 2, 200}, {200, 100, 0.25f, 175}, {200, 100, 1.5f, 100},
                 {0, 65535, 0.5f, 32768}, {0, 3, 0.5f, 2}, {3, 0, 0.5f, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(Helper::InterpolateUShort(c.a, c.b, c.t), c.out) << c.a << ".." << c.b << " at " << c.t;

    // InterpolateColor works per channel including alpha, and clamps t like the integer version.
    // Red is (10 + 20)/2 = 15, green is 150, and blue and alpha are 127.5, rounded to 128.
    const QColor a(10, 200, 0, 255), b(20, 100, 255, 0);
    EXPECT_EQ(GUI::InterpolateColor(a, b, 0.5f), QColor(15, 150, 128, 128));
    EXPECT_EQ(GUI::InterpolateColor(a, b, -3.0f), a);
    EXPECT_EQ(GUI::InterpolateColor(a, b, 4.0f), b);
    // ColorDistance sums the absolute red, green and blue differences, 10 + 100 + 255 = 365; the
    // alpha difference of 255 is not counted.
    EXPECT_EQ(GUI::ColorDistance(a, b), 10 + 100 + 255);
}

// IsPointInRectSize tests the point against the rectangle's size only and ignores its position. So
// (0, 0) is inside QRect(5, 5, 1, 1), x = 10 is outside a 10-wide rectangle, and a zero width
// contains nothing.
TEST(ToolWindowArithmetic, RectanglesPointsAndSizes)
{
    const QRect r(0, 0, 10, 10);
    EXPECT_TRUE(GUI::IsPointInRectSize(r, QPoint(9, 9)));
    EXPECT_FALSE(GUI::IsPointInRectSize(r, QPoint(10, 0)));
    EXPECT_FALSE(GUI::IsPointInRectSize(QRect(5, 5, 0, 3), QPoint(0, 0)));
    EXPECT_TRUE(GUI::IsPointInRectSize(QRect(5, 5, 1, 1), QPoint(0, 0)));

    // The rectangle spans x -5..24 and y 3..42. Clamping into 0..19 on both axes keeps the
    // overlapping part, (0, 3) to (19, 19).
    QRect clamped(-5, 3, 30, 40);
    GUI::ClampRectToRect(clamped, QRect(0, 0, 20, 20));
    EXPECT_EQ(clamped, QRect(QPoint(0, 3), QPoint(19, 19)));
    // ClampPointF takes the upper bound before the lower one: x -1 rises to 0 and y 7 falls to 5.
    EXPECT_EQ(GUI::ClampPointF(QPointF(-1, 7), QPointF(5, 5), QPointF(0, 0)), QPointF(0, 5));

    // With true, ToSize rounds halves away from zero (2.5 to 3, -2.5 to -3); with false it
    // truncates toward zero (2.9 to 2, -2.9 to -2). Negative sizes pass through unclamped.
    EXPECT_EQ(GUI::ToSize(QSizeF(2.5, -2.5), true), QSize(3, -3));
    EXPECT_EQ(GUI::ToSize(QSizeF(2.9, -2.9), false), QSize(2, -2));
}

TEST(ToolWindowColours, NormalisedAndGreyColours)
{
    // NormalizedColor scales the RGB channels so the largest becomes 255: (64, 32, 0) times 255/64
    // is (255, 127.5, 0), rounded to 128. Black stays black, alpha is kept, and an HSV colour
    // comes back equal and still in HSV spec.
    EXPECT_EQ(GUI::NormalizedColor(QColor(64, 32, 0)).rgba(), qRgb(255, 128, 0));
    EXPECT_EQ(GUI::NormalizedColor(QColor(0, 0, 0)).rgba(), qRgb(0, 0, 0));
    EXPECT_EQ(GUI::NormalizedColor(QColor(0, 0, 51, 100)).alpha(), 100);
    const QColor hsv = QColor::fromHsv(120, 100, 50);
    EXPECT_EQ(GUI::NormalizedColor(hsv), hsv);
    EXPECT_EQ(GUI::NormalizedColor(hsv).spec(), QColor::Hsv);

    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    // ToGreyscaleImage computes (11r + 16g + 5b) >> 5 and keeps alpha. Pure red gives 11·255 =
    // 2805, and 2805 >> 5 = 87. The second pixel gives (110 + 320 + 150) >> 5 = 18.
    ASSERT_TRUE(GUI::ToGreyscaleImage(image));
    EXPECT_EQ(image.pixel(0, 0), qRgba(87, 87, 87, 128));
    const int g = (11 * 10 + 16 * 20 + 5 * 30) >> 5;
    EXPECT_EQ(image.pixel(1, 0), qRgba(g, g, g, 255));
    QImage null;
    EXPECT_FALSE(GUI::ToGreyscaleImage(null));
}

TEST(ToolWindowPictures, CheckerboardSquaresAreAtLeast16Pixels)
{
    const QColor c1(0x58, 0x58, 0x58), c2(0xA8, 0xA8, 0xA8);
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The count is the number of squares along the longer side, but a square is never smaller than
    // 16 pixels; 100/24 is about 4, so 16-pixel squares are used. A pixel gets c1 when x/16 + y/16
    // is even: (99, 39) is 6 + 2, c1; (48, 32) is 3 + 2, c2; (96, 16) is 6 + 1, c2.
    ASSERT_TRUE(GUI::PaintCheckerboard(image, 24, c1, c2));
    const struct {
        int x, y;
        QColor c;
    } pixels[] = {{0, 0, c1}, {16, 0, c2}, {32, 0, c1}, {0, 16, c2}, {16, 16, c1}, {15, 15, c1}, {31, 15, c2},
                  {99, 39, c1}, {48, 32, c2}, {96, 16, c2}};
    for (const auto &p : pixels)
        EXPECT_EQ(QColor(image.pixel(p.x, p.y)), p.c) << p.x << "," << p.y;

    // Few squares on a large picture: the side is the longer side over the count.
    QImage large(200, 100, QImage::Format_RGB32);
    // 200/4 gives 50-pixel squares, so x 49 is still in the first square and x 50 in the second.
    // (0, 99) is 0 + 1, c2, and (199, 99) is 3 + 1, c1.
    ASSERT_TRUE(GUI::PaintCheckerboard(large, 4, c1, c2));
    EXPECT_EQ(QColor(large.pixel(49, 0)), c1);
    EXPECT_EQ(QColor(large.pixel(50, 0)), c2);
    EXPECT_EQ(QColor(large.pixel(0, 99)), c2);
    EXPECT_EQ(QColor(large.pixel(199, 99)), c1);

    QImage untouched(8, 8, QImage::Format_RGB32);
    untouched.fill(Qt::red);
    QImage null;
    // Each refusal (null picture, zero count, invalid colour) returns false before anything is
    // painted; the red pixel checked afterwards proves that.
    EXPECT_FALSE(GUI::PaintCheckerboard(null, 24, c1, c2));
    EXPECT_FALSE(GUI::PaintCheckerboard(untouched, 0, c1, c2));
    EXPECT_FALSE(GUI::PaintCheckerboard(untouched, 24, QColor(), c2));
    EXPECT_EQ(QColor(untouched.pixel(0, 0)), QColor(Qt::red));
}

TEST(ToolWindowPictures, ColourWheelPutsRedAtTheTop)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // A 10-pixel margin in the 200-pixel square gives a radius of 90 around (100, 100). The centre
    // comes out white and the rim fully saturated. Hue starts red at the top and grows clockwise,
    // so the right edge is hue 90 (red about 127.5, green 255) and the bottom is cyan.
    ASSERT_TRUE(GUI::PaintColorWheel(image, 10, 0, {1.0f, 0.0f}, 1.0f, true, true));
    EXPECT_EQ(image.pixel(100, 100), qRgba(255, 255, 255, 255));
    EXPECT_EQ(image.pixel(100, 10), qRgba(255, 0, 0, 255));
    const QRgb right = image.pixel(190, 100);
    EXPECT_EQ(qGreen(right), 255);
    EXPECT_EQ(qBlue(right), 0);
    EXPECT_TRUE(qRed(right) == 127 || qRed(right) == 128) << qRed(right);
    EXPECT_EQ(qBlue(image.pixel(100, 190)), 255);  // cyan at the bottom
    EXPECT_EQ(qGreen(image.pixel(100, 190)), 255);
    // With fill and the opaque flag, everything outside the wheel is opaque black. That covers the
    // corners and (100, 9), one pixel above the rim's top at y 10.
    for (QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 199), QPoint(199, 199), QPoint(100, 9)})
        EXPECT_EQ(image.pixel(corner), qRgba(0, 0, 0, 255)) << corner.x() << "," << corner.y();

    // Without fill only the ring is written; transparent fill leaves alpha 0 outside it.
    QImage ring(50, 50, QImage::Format_ARGB32);
    ring.fill(Qt::blue);
    // On the 50-pixel picture the outer radius is 25 and the inner radius 20. The centre keeps its
    // blue, and (25, 2) lies in the ring at hue 0 with saturation and value 0.5.
    ASSERT_TRUE(GUI::PaintColorWheel(ring, 0, 20, {0.5f, 0.5f}, 0.5f, false, true));
    EXPECT_EQ(ring.pixel(25, 25), QColor(Qt::blue).rgba());
    EXPECT_EQ(ring.pixel(25, 2), QColor::fromHsvF(0.0f, 0.5f, 0.5f).rgba());
    // The same ring, with fill but the last flag false: the corner outside the wheel becomes fully
    // transparent black.
    ASSERT_TRUE(GUI::PaintColorWheel(ring, 0, 20, {0.5f, 0.5f}, 0.5f, true, false));
    EXPECT_EQ(ring.pixel(0, 0), qRgba(0, 0, 0, 0));

    // Refusals leave the picture as it was, also with fill.
    for (const auto &[margin, inner] : {std::pair{0.0f, 26.0f}, std::pair{25.0f, 0.0f}, std::pair{30.0f, 0.0f}}) {
        QImage same(50, 50, QImage::Format_ARGB32);
        same.fill(Qt::green);
        // On a 50-pixel picture the outer radius is 25 minus the margin. An inner radius of 26
        // exceeds 25, a margin of 25 leaves radius 0, and a margin of 30 leaves a negative one.
        // Each is refused before either the fill or the ring is drawn.
        EXPECT_FALSE(GUI::PaintColorWheel(same, margin, inner, {1.0f, 0.0f}, 1.0f, true, true)) << margin;
        EXPECT_EQ(same.pixel(0, 0), QColor(Qt::green).rgba());
        EXPECT_EQ(same.pixel(25, 25), QColor(Qt::green).rgba());
    }
}

TEST(ToolWindowPictures, CirclesAreDrawnOnlyWithARadius)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        // A zero or negative radius draws nothing, for both the circle and the arc, as the
        // all-white scan below requires.
        GUI::DrawCircleF(p, QPointF(10, 10), 0.0f);
        GUI::DrawCircleArcF(p, QPointF(10, 10), -2.0f, 0, 360);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        // Both shapes are centred on (10, 10). The circle's right end is at x 15 and the arc's top
        // at y 2; a lower half of the arc would reach y 18.
        GUI::DrawCircleF(p, QPointF(10, 10), 5.0f);
        // The upper half only: angles grow counter-clockwise from 3 o'clock.
        GUI::DrawCircleArcF(p, QPointF(10, 10), 8.0f, 0, 180);
    }
    // Rims land on one of two pixels, depending on the raster's rounding.
    const auto dark = [&](int x0, int x1, int y0, int y1) {
        // Counts exact-black pixels in the inclusive box x0..x1, y0..y1. The two- or three-pixel
        // ranges allow for the raster's rounding.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    EXPECT_GT(dark(14, 15, 10, 10), 0);  // the circle's right end
    EXPECT_GT(dark(10, 10, 1, 3), 0);    // the arc's top
    // Rows 16 to 19 lie below the circle, which ends at y 15, but within the arc's radius. Any
    // black pixel there would mean the lower half of the arc was drawn.
    EXPECT_EQ(dark(0, 19, 16, 19), 0);   // nothing of the arc below the circle
}

TEST(ToolWindowBuffers, CheckerboardBufferAndGrey16Buffer)
{
    Helper::CRGB48Buffer buffer;
    // Capture starts before the first call because SetCheckerboard prints its name, and that
    // output is checked after painting.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(buffer.SetCheckerboard());  // nothing to paint
    buffer.Create(QSize(48, 24), Helper::eCP_ON_CREATE);
    ASSERT_TRUE(buffer.SetCheckerboard());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRGB48Buffer::SetCheckerboard()\n"), std::string::npos);
    // HandleClearPolicy yields the 16-bit data with three channels per pixel in row order, so at()
    // indexes (y·48 + x)·3 + c.
    const uint16_t *p = buffer.HandleClearPolicy();
    const auto at = [&](int x, int y, int c) { return p[(size_t(y) * 48 + size_t(x)) * 3 + size_t(c)]; };
    for (int c = 0; c < 3; ++c) {
        // The 8-bit colours 0x58 and 0xA8 of the picture checkerboard appear here in both bytes,
        // and the squares are again 16 pixels. (47, 15) is 2 + 0, dark; (47, 23) is 2 + 1, light.
        EXPECT_EQ(at(0, 0, c), 0x5858);
        EXPECT_EQ(at(15, 15, c), 0x5858);
        EXPECT_EQ(at(16, 0, c), 0xA8A8);
        EXPECT_EQ(at(47, 15, c), 0x5858);
        EXPECT_EQ(at(0, 16, c), 0xA8A8);
        EXPECT_EQ(at(47, 23, c), 0xA8A8);
    }

    Helper::CImageBuffer<uint16_t, 1> grey;
    // A zero or negative side throws CExceptionInvalidParameter rather than returning false.
    EXPECT_THROW(grey.Create(QSize(0, 5), Helper::eCP_ON_CREATE), Helper::CExceptionInvalidParameter);
    EXPECT_THROW(grey.Create(QSize(5, -1), Helper::eCP_ON_CREATE), Helper::CExceptionInvalidParameter);
    testing::internal::CaptureStdout();
    // Create prints to stdout; the output is captured and dropped. Count is pixels times the
    // single channel, 7·3 = 21.
    EXPECT_TRUE(grey.Create(QSize(7, 3), Helper::eCP_ON_CREATE));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(grey.Count(), 21u);
    EXPECT_EQ(grey.Size(), QSize(7, 3));

    uint16_t pixel = 5;
    const Helper::SImageRef ref(&pixel, QSize(1, 1));
    EXPECT_TRUE(ref.IsValid());
    EXPECT_EQ(Helper::SImageRef().size, QSize(-1, -1));
}

TEST_F(ToolWindowHelpers, LabelRectanglesAndSecondBackground)
{
    GUI::iCBaseLabel label;
    label.resize(10, 30);
    // A 10-wide label with margin 5 leaves 10 - 2·5 = 0 pixels of width, so the inner rectangle is
    // the null QRect.
    label.SetMargin(5);
    EXPECT_EQ(label.GetInnerRect(), QRect());
    EXPECT_TRUE(label.GetInnerRect().isEmpty());
    label.SetMargin(4);
    // Margin 4 leaves x 4..5 and y 4..25, a rectangle 2 wide and 22 high. A negative margin is
    // stored as 0.
    EXPECT_EQ(label.GetInnerRect(), QRect(QPoint(4, 4), QPoint(5, 25)));
    EXPECT_EQ(label.GetInnerRectF(), QRectF(4, 4, 2, 22));  // the float margin follows
    label.SetMargin(-2);
    EXPECT_EQ(label.GetMargin(), 0);

    label.resize(100, 50);
    label.setContentsMargins(10, 10, 10, 10);
    EXPECT_EQ(label.GetContentsRect(), QRect(10, 10, 80, 30));
    EXPECT_EQ(label.GetContentsRectF(), QRectF(10, 10, 80, 30));
    // ToRelativePos divides by the contents size and clamps to [0, 1]. 40/80 and 15/30 both give
    // 0.5, and (-4, 300) clamps to (0, 1).
    EXPECT_EQ(label.ToRelativePos(QPoint(40, 15)), QPointF(0.5, 0.5));  // the origin is not subtracted
    EXPECT_EQ(label.ToRelativePos(QPoint(-4, 300)), QPointF(0, 1));
    label.setContentsMargins(0, 0, 0, 0);
    label.resize(0, 50);
    // With a zero width the position maps to (0, 0) rather than being divided by zero.
    EXPECT_EQ(label.ToRelativePos(QPoint(5, 5)), QPointF(0, 0));

    // No shell exists here, so the second background falls back to black. Inside the block the
    // ThemedShell is alive and supplies "102030".
    EXPECT_EQ(label.GetBackgroundColor2(), QColor(Qt::black));
    {
        ThemedShell shell;
        EXPECT_EQ(label.GetBackgroundColor2().rgba(), qRgb(0x10, 0x20, 0x30));
        shell.m_strBackground2 = QStringLiteral("xyz");  // not a colour: black
        EXPECT_EQ(label.GetBackgroundColor2(), QColor(Qt::black));
    }

    GUI::CLocalSectionFrame frame;
    EXPECT_EQ(frame.objectName(), QStringLiteral("LocalFrame"));
}

TEST_F(ToolWindowHelpers, ColourElementFieldOfAGivenSize)
{
    IShellServices mainWindow;  // the swatch's frame needs the theme
    // The QSize sets the colour field's size. 31x12 yields a QLabel of exactly that size among
    // four direct child widgets, while (0, 0) yields no QLabel at all.
    GUI::CColorElement sized(GUI::CColorElement::eMODE_RGB, QSize(31, 12));
    auto *field = sized.findChild<QLabel *>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->size(), QSize(31, 12));
    EXPECT_EQ(sized.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 4);
    GUI::CColorElement none(GUI::CColorElement::eMODE_HSL, QSize(0, 0));
    EXPECT_EQ(none.findChild<QLabel *>(), nullptr);
}

TEST_F(ToolWindowHelpers, SliderResetValueAndGroupEnabling)
{
    // The slider's range is 0..359 and its initial value 0.
    GUI::CSlider slider(nullptr, "Hue", "", "", "", 0, 359, 0);
    EXPECT_EQ(slider.Minimum(), 0);
    EXPECT_EQ(slider.Maximum(), 359);
    // The slider is sized and shown so the style can place the handle that the mouse events must
    // hit.
    slider.resize(300, 40);
    slider.show();
    // 400 is out of range and is stored as 359. SetValue then moves to 40, so the double-click's
    // reset is visible.
    slider.SetResetValue(400);  // clamped to the range
    slider.SetValue(40, true);
    GUI::COpacitySlider *inner = slider.Slider();
    // The option is filled by hand with the inner slider's range and value, so subControlRect
    // returns the handle where it is drawn for value 40.
    QStyleOptionSlider opt;
    opt.initFrom(inner);
    opt.orientation = Qt::Horizontal;
    opt.minimum = inner->minimum();
    opt.maximum = inner->maximum();
    opt.sliderPosition = opt.sliderValue = inner->value();
    const QPoint handle =
        inner->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, inner).center();
    // The events are press, release, double-click and release at the handle centre. After a
    // release no button is held, hence Qt::NoButton as the button state. The double-click sets the
    // value to the clamped reset value 359.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(handle), inner->mapToGlobal(QPointF(handle)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(inner, &e);
    }
    EXPECT_EQ(slider.Value(), 359);

    QWidget window;
    GUI::CButtonGroup group;
    std::vector<QPushButton *> buttons;
    for (int id : {1, 2, 3}) {
        buttons.push_back(new QPushButton(&window));
        group.AddButton(buttons.back(), id);
    }
    // SetAllEnabled applies to every button given to AddButton, here ids 1 to 3.
    group.SetAllEnabled(false);
    for (QPushButton *b : buttons)
        EXPECT_FALSE(b->isEnabled());
    group.SetAllEnabled(true);
    for (QPushButton *b : buttons)
        EXPECT_TRUE(b->isEnabled());
}
