/*
 * Checks the shared drawing helpers, the opacity label and line, and the check box that marks
 * values differing from their default. Drawing tests paint into small white ARGB images and then
 * test single pixels or whole images. Widget tests count StyleChange events with
 * StyleChangeCounter and value signals with QSignalSpy, and inspect the resulting style sheets.
 * blank gives the canvas, hasColour compares only RGB, and allWhite compares full ARGB values.
 */
#include "gui/CheckBox.h"
#include "gui/OpacityWidgets.h"
#include "gui/PainterHelpers.h"
#include "gui/ShellServices.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

QImage blank(int w = 40, int h = 40)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

// Alpha is masked off, so only the RGB part has to match.
bool hasColour(const QImage &img, QRgb rgb)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                return true;
    return false;
}

// Compares the full ARGB value, so a change in alpha alone also counts as non-white.
bool allWhite(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

struct StyleChangeCounter : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets the event pass on, so counting changes nothing for the widget.
        return false;
    }
};

} // namespace

TEST(PainterHelpers, NonPositiveSizesDrawNothingButKeepThePainterState)
{
    QImage img = blank();
    QPainter p(&img);
    p.setPen(QPen(Qt::red, 3));
    // A zero radius, an empty rect and a null polygon with a count of 0 each have to draw nothing
    // and leave the pen as it was.
    GUI::DrawCircle(p, QPoint(20, 20), 0);
    GUI::DrawCircleArc(p, QPoint(20, 20), 0, 0, 90);
    GUI::DrawShadowedCircle(p, QPoint(20, 20), 0, 2);
    GUI::DrawShadowedCrossF(p, QPointF(20, 20), 0, 2);
    GUI::DrawRectOutline(p, QRect(), Qt::blue);
    GUI::DrawPolygon(p, nullptr, 0);
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
    EXPECT_EQ(p.pen().width(), 3);
    p.end();
    EXPECT_TRUE(allWhite(img));
}

TEST(PainterHelpers, ShadowFirstThenFigureWithTheUnchangedPen)
{
    QImage img = blank();
    QPainter p(&img);
    // Pen width 0 is Qt's cosmetic one-pixel pen; the figure lies on row 5 and its shadow on row 6
    // just below.
    p.setPen(QPen(Qt::red, 0));
    GUI::DrawShadowedLine(p, QLine(5, 5, 30, 5), 0);
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
    p.end();
    EXPECT_EQ(img.pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(10, 6) & 0xFFFFFF, GUI::kShadowColor);

    // Outline on the border pixels of the rectangle.
    QImage box = blank();
    QPainter q(&box);
    // QRect(2, 2, 10, 10) spans pixels 2 to 11, so (11, 11) is on the outline and (12, 12) is
    // outside.
    GUI::DrawRectOutline(q, QRect(2, 2, 10, 10), Qt::blue);
    q.end();
    EXPECT_EQ(box.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(box.pixel(11, 11), qRgb(0, 0, 255));
    EXPECT_EQ(box.pixel(12, 12), qRgb(255, 255, 255));

    // Raised bevel: light top-left, dark bottom-right.
    QImage bevel = blank();
    bevel.fill(Qt::gray);
    QPainter b(&bevel);
    // Top and left edges take the first colour, right and bottom edges the second.
    GUI::DrawRectTwoColor(b, QRect(2, 2, 10, 10), Qt::white, Qt::black);
    b.end();
    EXPECT_EQ(bevel.pixel(5, 2), qRgb(255, 255, 255));
    EXPECT_EQ(bevel.pixel(2, 5), qRgb(255, 255, 255));
    EXPECT_EQ(bevel.pixel(11, 5), qRgb(0, 0, 0));
    EXPECT_EQ(bevel.pixel(5, 11), qRgb(0, 0, 0));
}

TEST(PainterHelpers, CrossCentreRoundsHalfAwayFromZero)
{
    // 10.5 rounds up to 11, and 19.5 and 20.4 both give 20.
    struct { QPointF centre; QPoint rounded; } cases[] = {
        {QPointF(10.5, 10.5), QPoint(11, 11)}, {QPointF(19.5, 20.4), QPoint(20, 20)}};
    for (auto c : cases) {
        QImage img = blank();
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 1));
        GUI::DrawCrossF(p, c.centre, 4);
        p.end();
        EXPECT_EQ(img.pixel(c.rounded), qRgb(0, 0, 0)) << c.centre.x();
        // The pixel one right and one up of the centre is also black, so the arms run diagonally.
        EXPECT_EQ(img.pixel(c.rounded + QPoint(1, -1)), qRgb(0, 0, 0));
    }
}

TEST(OpacityWidgets, LabelPaintsOnlyItsTextAndAppliesTheDeferredStyleOnShow)
{
    GUI::COpacityLabel label("Hi");
    QPixmap pm(20, 20);
    pm.fill(Qt::green);
    label.setPixmap(pm);  // a pixmap replaces the text of a QLabel: nothing is drawn then
    label.resize(30, 20);
    QImage img = blank(30, 20);
    label.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_FALSE(hasColour(img, qRgb(0, 255, 0)));

    GUI::COpacityLabel deferred("x");
    // The sheet is held back: the widget keeps an empty style sheet until it is shown.
    deferred.SetDeferredStyleSheet("QLabel { color: red; }");
    EXPECT_EQ(deferred.styleSheet(), "");
    deferred.show();
    EXPECT_EQ(deferred.styleSheet(), "QLabel { color: red; }");
}

TEST(OpacityWidgets, LineIsStyledOnceUnderTheSameTheme)
{
    IShellServices main;
    GUI::CLine line;
    EXPECT_EQ(line.objectName(), "CLine");
    StyleChangeCounter counter;
    // Show, hide and show again give a single StyleChange, so the sheet is set once while the
    // theme stays the same.
    line.installEventFilter(&counter);
    line.show();
    line.hide();
    line.show();
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(line.styleSheet().startsWith("#CLine { background-color:#"));
}

TEST(CheckBox, MarkingFollowsTheValueAndEachClickReportsOnce)
{
    GUI::CCheckBox box;
    box.resize(100, 30);
    // Default value false: a tick differs from the default and is marked, unticking returns to the
    // default and removes the mark.
    box.SetDefaultEnabled(true);
    box.SetDefaultValue(false);
    StyleChangeCounter counter;
    box.installEventFilter(&counter);
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);

    // (8, 15) is near the left edge, inside the 100 × 30 box; each click emits SigValueChanged
    // once.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 15));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(box.styleSheet().contains("#ff0000"));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 15));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(box.styleSheet(), "");
    // Setting and then clearing the sheet gives two StyleChange events.
    EXPECT_EQ(counter.count, 2);

    // Colour changes wait for the next value change.
    box.SetHighlightColor(QColor(0, 0, 255));
    EXPECT_EQ(box.styleSheet(), "");
    // The value changes here without adding to the spy count, and the mark uses the new blue.
    box.SetChecked(true, true);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(box.styleSheet().contains("#0000ff"));
    box.SetChecked(true, false);  // unchanged: nothing reported
    EXPECT_EQ(spy.count(), 2);
    // The click unticks the box, emits once more and returns it to its default value.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 15));
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(box.IsDefaultValue());

    // A box with no defaults set: a ticked value does not count as the default, yet no mark is
    // drawn.
    GUI::CCheckBox plain;
    plain.setChecked(true);
    EXPECT_FALSE(plain.IsDefaultValue());
    EXPECT_EQ(plain.styleSheet(), "");
}
