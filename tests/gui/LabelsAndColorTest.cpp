/*
 * Tests CBaseLabel geometry and border drawing, CButtonGroup click and selection rules, and
 * CColorElement. The colour element gives each channel a spin box, sets colours without signals,
 * reports changes made as the user would, and shows a swatch. The theme colours come from an
 * IShellServices instance. Without one the label draws no border and the colour element builds no
 * swatch, so tests create one only where they need themed output.
 */
#include "gui/BaseLabel.h"
#include "gui/ButtonGroup.h"
#include "gui/ColorElement.h"
#include "gui/ShellServices.h"
#include "gui/SpinBoxes.h"

#include "engine/core/MP_Settings.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

using GUI::CBaseLabel;
using GUI::CButtonGroup;
using GUI::CColorElement;

namespace {

struct LabelFixture : testing::Test {
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

QList<GUI::CSpinBoxExt *> boxesOf(CColorElement &e)
{
    // Only direct children. The tests take the first, second and third box as the first, second
    // and third channel.
    return e.findChildren<GUI::CSpinBoxExt *>(Qt::FindDirectChildrenOnly);
}

// The swatch is the element's only label.
QRgb swatchPixel(CColorElement &e)
{
    // Returns 0 when there is no swatch, so callers still compare a value.
    auto *field = e.findChild<QLabel *>();
    return field ? field->pixmap().toImage().pixel(0, 0) : 0;
}

} // namespace

TEST_F(LabelFixture, MarginAndInnerRectangle)
{
    CBaseLabel label;
    label.resize(100, 40);
    // A negative margin is stored as 0.
    label.SetMargin(-3);
    EXPECT_EQ(label.GetMargin(), 0.0f);

    const struct { float margin; QRectF inner; } cases[] = {
        {0, QRectF(0, 0, 100, 40)},
        {5, QRectF(5, 5, 90, 30)},
        {19.5f, QRectF(19.5, 19.5, 61, 1)},
        {20, QRectF(0, 0, 0, 0)},  // 40 is not greater than twice 20
        {60, QRectF(0, 0, 0, 0)},
    };
    for (auto c : cases) {
        label.SetMargin(c.margin);
        EXPECT_EQ(label.GetInnerRectF(), c.inner) << c.margin;
    }
}

TEST_F(LabelFixture, RelativePositionsAreClampedAndIgnoreTheOrigin)
{
    CBaseLabel label;
    label.resize(100, 100);
    const struct { QPointF in, out; } cases[] = {
        {{150, -10}, {1, 0}}, {{50, 25}, {0.5, 0.25}}, {{0, 100}, {0, 1}}, {{-1, 200}, {0, 1}}};
    for (auto c : cases)
        EXPECT_EQ(label.ToRelativePosF(c.in), c.out) << c.in.x() << "," << c.in.y();
    EXPECT_EQ(label.ToRelativePos(QPoint(25, 75)), QPointF(0.25, 0.75));

    // With a frame the contents rectangle starts at (10, 10) but the origin is not subtracted.
    label.setContentsMargins(10, 10, 10, 10);
    // It divides by the 80 × 80 contents size without subtracting the origin, so 40 / 80 = 0.5.
    EXPECT_EQ(label.ToRelativePosF(QPointF(40, 40)), QPointF(0.5, 0.5));

    label.resize(0, 50);
    label.setContentsMargins(0, 0, 0, 0);
    // A zero width gives (0, 0) for both coordinates, even though the height is 50.
    EXPECT_EQ(label.ToRelativePosF(QPointF(10, 10)), QPointF(0, 0));
}

TEST_F(LabelFixture, PixmapRectBorderAndBackground)
{
    CBaseLabel label;
    label.resize(20, 10);
    // Without a pixmap the rectangle is empty. With one it starts at the origin and has the
    // pixmap's size.
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 0, 0));
    QPixmap pixmap(7, 5);
    pixmap.fill(Qt::white);
    label.setPixmap(pixmap);
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 7, 5));

    // Without the main window there is no theme: black background, no border.
    EXPECT_EQ(label.GetBackgroundColor(), QColor(Qt::black));
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        label.DrawBorder(p);
    }
    // With no theme, DrawBorder draws nothing, so the white corner stays white.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));

    IShellServices mainWindow;
    // Reads the themed colours as hex text and forces them opaque, to match pixels drawn by
    // QPainter.
    const QRgb border = 0xFF000000u | mainWindow.expandStyleSheet("STYLE_BORDERCOLOR").toUInt(nullptr, 16);
    const QRgb background = 0xFF000000u | mainWindow.expandStyleSheet("STYLE_BACKGROUND").toUInt(nullptr, 16);
    EXPECT_EQ(label.GetBackgroundColor().rgb(), background);
    {
        QPainter p(&image);
        label.DrawBorder(p);
    }
    // The border covers the outermost pixels on every edge, and the centre stays white.
    for (QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9), QPoint(10, 9), QPoint(19, 5)})
        EXPECT_EQ(image.pixel(corner), border) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));
}

TEST_F(LabelFixture, ButtonGroupClickHandling)
{
    for (bool noneAllowed : {false, true}) {
        QWidget window;
        CButtonGroup group(nullptr, noneAllowed);
        std::vector<QPushButton *> buttons;
        for (int id : {10, 20, 30}) {
            buttons.push_back(new QPushButton(&window));
            group.AddButton(buttons.back(), id);
        }
        window.show();
        QSignalSpy pressed(&group, &CButtonGroup::SigButtonPressed);

        // A click reports the button's id, not its index. The next click moves the check, because
        // the group is exclusive.
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        ASSERT_EQ(pressed.count(), 1);
        EXPECT_EQ(pressed.at(0).at(0).toInt(), 20);
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        EXPECT_EQ(pressed.at(1).at(0).toInt(), 30);
        EXPECT_FALSE(buttons[1]->isChecked());
        EXPECT_TRUE(buttons[2]->isChecked());

        // Clicking the checked button again.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        // When no selection is allowed, clicking the checked button again unchecks all and reports
        // −1. Otherwise the button stays checked and nothing is reported.
        if (noneAllowed) {
            ASSERT_EQ(pressed.count(), 3);
            EXPECT_EQ(pressed.at(2).at(0).toInt(), -1);
            for (QPushButton *b : buttons)
                EXPECT_FALSE(b->isChecked());
        } else {
            EXPECT_EQ(pressed.count(), 2);
            EXPECT_TRUE(buttons[2]->isChecked());
        }

        // Selecting from program code, silently and not.
        pressed.clear();
        // With true the selection changes silently. Without it the change is reported, as the next
        // call shows.
        group.SetPressed(10, true);
        EXPECT_TRUE(buttons[0]->isChecked());
        EXPECT_FALSE(buttons[2]->isChecked());
        EXPECT_EQ(pressed.count(), 0);
        group.SetPressed(30);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_TRUE(buttons[2]->isChecked());
        // Indices follow the order of AddButton, and an unknown id gives −1.
        EXPECT_EQ(group.IndexOfId(30), 2);
        EXPECT_EQ(group.IndexOfId(99), -1);
        group.CheckExclusive(7);  // invalid: all unchecked
        for (QPushButton *b : buttons)
            EXPECT_FALSE(b->isChecked());
    }
}

TEST_F(LabelFixture, ColourElementBoxesRangesAndStyles)
{
    CColorElement rgb(CColorElement::eMODE_RGB, false);
    const QList<GUI::CSpinBoxExt *> r = boxesOf(rgb);
    ASSERT_EQ(r.size(), 3);
    const char *colours[] = {"#bf2f2f", "#1f6f1f", "#3f3fdf"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i]->minimum(), 0);
        EXPECT_EQ(r[i]->maximum(), 255);
        // Every box hides its arrow buttons and gets a solid 2 px border coloured for its channel.
        EXPECT_TRUE(r[i]->styleSheet().startsWith(
            "QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; height: 0px; }"
            "QSpinBox { border-style: solid; border-width: 2px; }QSpinBox:enabled { border-color: "));
        EXPECT_TRUE(r[i]->styleSheet().contains(colours[i]));
    }
    CColorElement hsl(CColorElement::eMODE_HSL, false);
    const QList<GUI::CSpinBoxExt *> h = boxesOf(hsl);
    ASSERT_EQ(h.size(), 3);
    // Hue runs from 0 to 359, and the lightness box's gradient ends at #bfbfbf.
    EXPECT_EQ(h[0]->maximum(), 359);
    EXPECT_EQ(h[1]->maximum(), 255);
    EXPECT_TRUE(h[2]->styleSheet().contains("stop: 1.00 #bfbfbf"));

    CColorElement field(CColorElement::eMODE_FIELD, true);
    EXPECT_TRUE(boxesOf(field).isEmpty());
    // Field mode has no boxes and starts at opaque black.
    EXPECT_EQ(field.GetColor(), QColor(0, 0, 0, 255));
    // Without the main window no swatch is built.
    EXPECT_EQ(field.findChild<QLabel *>(), nullptr);
}

TEST_F(LabelFixture, ColourElementSetsSilentlyAndReportsUserChanges)
{
    CColorElement e(CColorElement::eMODE_RGB, false);
    const QList<GUI::CSpinBoxExt *> boxes = boxesOf(e);
    QSignalSpy changed(&e, &CColorElement::SigValueChanged);
    QSignalSpy boxChanged(boxes[0], &GUI::CSpinBoxExt::SigValueChanged);

    // SetColor fills the boxes without any signal, from either the element or its boxes.
    e.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(boxes[0]->value(), 10);
    EXPECT_EQ(boxes[1]->value(), 20);
    EXPECT_EQ(boxes[2]->value(), 30);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(boxChanged.count(), 0);

    // A change in one box is reported once, and GetColor rebuilds the colour from all the boxes.
    boxes[1]->setValue(99);  // as the user does
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(e.GetColor(), QColor(10, 99, 30, 255));

    CColorElement hsl(CColorElement::eMODE_HSL, false);
    // The read-only state is passed on to every box.
    hsl.SetReadOnly(true);
    hsl.SetColor(QColor(128, 128, 128));
    const QList<GUI::CSpinBoxExt *> h = boxesOf(hsl);
    EXPECT_EQ(h[0]->value(), 0);  // grey has no hue
    EXPECT_EQ(h[1]->value(), 0);
    EXPECT_EQ(h[2]->value(), 128);
    for (auto *box : h)
        EXPECT_TRUE(box->isReadOnly());
    h[0]->setValue(120);
    // Saturation is 0, so the colour is compared in RGB.
    EXPECT_EQ(hsl.GetColor().toRgb(), QColor::fromHsl(120, 0, 128).toRgb());
}

TEST_F(LabelFixture, ColourElementSwatchIsBlackWhileDisabled)
{
    IShellServices mainWindow;
    CColorElement e(CColorElement::eMODE_RGB, true);
    auto *field = e.findChild<QLabel *>();
    ASSERT_NE(field, nullptr);
    // The swatch is 20 × 20 and shows the colour that was set.
    EXPECT_EQ(field->size(), QSize(20, 20));
    e.SetColor(QColor(200, 100, 50));
    EXPECT_EQ(swatchPixel(e), qRgb(200, 100, 50));
    e.setEnabled(false);
    // While disabled, the swatch is painted black, and a new colour stays unseen until the element
    // is enabled again.
    EXPECT_EQ(swatchPixel(e), qRgb(0, 0, 0));
    e.SetColor(QColor(1, 2, 3));
    EXPECT_EQ(swatchPixel(e), qRgb(0, 0, 0));
    e.setEnabled(true);
    EXPECT_EQ(swatchPixel(e), qRgb(1, 2, 3));
    e.show();
    // Once shown, the swatch's style sheet has the theme's border colour in place of the STYLE_
    // token.
    EXPECT_TRUE(field->styleSheet().startsWith("border: 2px solid; border-color: #"));
    EXPECT_FALSE(field->styleSheet().contains("STYLE_"));
}
