/*
 * Drives the style selection window through its public members. Committing a colour decides
 * whether the bright box is ticked, and presses on the colour field emit fractional positions
 * clamped inside the field. Confirm commits the pending colour and border, while discard and
 * Escape keep the committed ones. The sizes grow with the screen width. In these tests setStyle
 * comes before show, and discard hides the window, so each case shows it again.
 */
#include "dialogs/HDRStyleSelectWindow.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

TEST(StyleSelectWindow, BrightVariantFromTheCommittedColour)
{
    HDRStyleSelectWindow window;
    EXPECT_TRUE(window.m_pBrightCheckBox->isChecked());
    EXPECT_TRUE(window.m_pBorderCheckBox->isChecked());
    const struct {
        int colour;
        bool bright;
    } cases[] = {{0x808080, true}, {0x7F7F7F, false}, {0xFF0000, false}, {0xFF8100, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colour);
        // The second argument is the border flag, so false is why the border box is expected
        // unticked after the ticked default checked above.
        window.setStyle(c.colour, false);
        window.show();
        EXPECT_EQ(window.m_pBrightCheckBox->isChecked(), c.bright);
        EXPECT_FALSE(window.m_pBorderCheckBox->isChecked());
        window.m_pDiscardButton->click();
        EXPECT_FALSE(window.isVisible());
        // Discarding leaves the colour passed to setStyle as the committed one.
        EXPECT_EQ(window.m_iCommittedColor, c.colour);
    }
}

TEST(StyleSelectWindow, PressesGiveClampedPositions)
{
    HDRStyleSelectWindow window;
    window.show();
    HDRStyleColorLabel *field = window.m_pColorFieldLabel;
    // The expected fractions below are computed against this 350 by 150 size.
    ASSERT_EQ(field->size(), QSize(350, 150));
    QSignalSpy spy(field, &HDRStyleColorLabel::valueSelected);
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(0, 75));
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(349, 0));
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(175, 60));
    {
        // A move past the bottom-right corner with the left button held counts as a fourth
        // selection. The following hover carries no button and must add no signal, which the count
        // of four checks.
        QMouseEvent move(QEvent::MouseMove, QPointF(500, 200), field->mapToGlobal(QPointF(500, 200)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QMouseEvent hover(QEvent::MouseMove, QPointF(10, 10), field->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(field, &hover);
    }
    ASSERT_EQ(spy.size(), 4);
    // Pixel positions become fractions of 350 and 150, clamped to 0.001..0.999: x=0 gives 0.001
    // and y=75 gives 0.5; x=349 gives 349/350 unclamped; (175,60) gives 0.5 and 0.4; the drag to
    // (500,200) clamps to 0.999 on both axes.
    const float expected[4][2] = {{0.001f, 0.5f}, {349.0f / 350.0f, 0.001f}, {0.5f, 0.4f}, {0.999f, 0.999f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(spy[i][0].toFloat(), expected[i][0]) << i;
        EXPECT_FLOAT_EQ(spy[i][1].toFloat(), expected[i][1]) << i;
    }
    // The last position is the marker, and its colour the pending one.
    EXPECT_FLOAT_EQ(window.m_fMarkerX, 0.999f);
    // The scratch image only receives the drawing. The function's return value for the marker
    // position and the bright state must equal the window's pending colour.
    QImage probe(350, 150, QImage::Format_ARGB32);
    EXPECT_EQ(window.m_iPendingColor,
              MP_UI_DrawStyleSelectPreview(reinterpret_cast<std::uint32_t *>(probe.bits()), 350, 150, 350, 0.999f,
                                           0.999f, window.m_pBrightCheckBox->isChecked()));
    window.close();
}

TEST(StyleSelectWindow, ConfirmDiscardAndBrightToggle)
{
    HDRStyleSelectWindow window;
    // Confirmed without a move: the nearest field colour, which may differ from the one given.
    window.setStyle(0x123456, true);
    window.show();
    // Read after show and before any move, this is the colour the window picked for 0x123456.
    const int nearest = window.m_iPendingColor;
    window.m_pConfirmButton->click();
    EXPECT_EQ(window.m_iCommittedColor, nearest);
    EXPECT_TRUE(window.m_bCommittedBorder);

    // A move, the bright variant and the border changed, then discarded: nothing committed.
    window.setStyle(0x123456, true);
    window.show();
    // Stands in for a pick on the field at 20 percent across and 30 percent down.
    window.styleColorSelected(0.2f, 0.3f);
    const int dark = window.m_iPendingColor;
    window.m_pBrightCheckBox->click();
    // Ticking the bright box recomputes the pending colour from the same position.
    EXPECT_NE(window.m_iPendingColor, dark);
    window.m_pBorderCheckBox->click();
    EXPECT_FALSE(window.m_bPendingBorder);
    window.m_pDiscardButton->click();
    EXPECT_EQ(window.m_iCommittedColor, 0x123456);
    EXPECT_TRUE(window.m_bCommittedBorder);

    // Escape keeps them too.
    window.show();
    window.styleColorSelected(0.8f, 0.1f);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.m_iCommittedColor, 0x123456);

    // The swatch shows the pending colour opaque.
    window.show();
    window.styleColorSelected(0.5f, 0.5f);
    const QImage swatch = window.m_pSwatchLabel->pixmap().toImage();
    // The swatch pixel is the pending RGB with the alpha byte forced to 0xFF.
    EXPECT_EQ(swatch.pixel(10, 10), 0xFF000000u | uint(window.m_iPendingColor));
    window.close();
}

TEST(StyleSelectWindow, LargeScreenSizes)
{
    CScreenWidth screen(3840);
    HDRStyleSelectWindow window;
    // The field's 525 by 225 is one and a half times the 350 by 150 measured at the default width.
    EXPECT_EQ(window.m_pColorFieldLabel->size(), QSize(525, 225));
    EXPECT_EQ(window.m_pSwatchLabel->size(), QSize(225, 225));
    EXPECT_EQ(window.m_pConfirmButton->size(), QSize(126, 42));
}
