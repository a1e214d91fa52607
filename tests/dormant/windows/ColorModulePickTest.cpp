/*
 * Mouse picks in the colour module's view over a striped picture. One test clicks a red pixel
 * during a source pick, then a strong green on the wheel the view shows during a destination pick,
 * and checks the layer's ranges and the result buffer. The other moves over pickable and
 * unpickable stripes and checks the cursor, the loupe, the end of the pick and the mouse-colour
 * signal.
 */
#include "tests/dormant/windows/ColorModuleFixture.h"

#include "dormant/colourmodule/ColorModuleTypes.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>

using namespace ColorModule;
using cmtest::ColorModuleFixture;

namespace {

// Grey and black columns (never pickable), then red and blue halves.
QColor Stripes(int x, int w)
{
    // For a width of 64, columns 0..7 are grey, 8..15 black, 16..39 red and 40..63 blue.
    if (x < w / 8)
        return QColor(128, 128, 128);
    if (x < w / 4)
        return QColor(0, 0, 0);
    return x < w * 5 / 8 ? QColor(255, 0, 0) : QColor(0, 0, 255);
}

} // namespace

class PickTest : public ColorModuleFixture {
protected:
    void OpenOn(int w, int h)
    {
        shell->Fill(w, h, [w](int x, int) { return Stripes(x, w); });
        Open();
    }
    // The widget position of a pixel's centre in the view.
    QPointF At(int x, int y) const
    {
        // The pixel's centre is scaled from the displayed image into the draw rectangle, so the
        // point follows any zoom or offset.
        const QRectF r = View()->GetDrawRect();
        const QSize s = View()->GetDisplayedImage().size();
        return QPointF(r.left() + (x + 0.5) * r.width() / s.width(), r.top() + (y + 0.5) * r.height() / s.height());
    }
    Qt::CursorShape Cursor() const
    {
        const QCursor *c = QApplication::overrideCursor();
        // CustomCursor stands for having no override cursor at all.
        return c ? c->shape() : Qt::CustomCursor;
    }
};

TEST_F(PickTest, ClickingARedPixelSelectsRedAndAGreenDestinationRecoloursIt)
{
    OpenOn(64, 48);
    List()->OnAddLayer();
    CColorLayer *layer = Layer(0);
    layer->OnPickSrcColor(true);
    ASSERT_FALSE(View()->GetDrawRect().isEmpty());
    QTest::mouseClick(View(), Qt::LeftButton, {}, At(30, 20).toPoint());
    EXPECT_FALSE(layer->m_bPickSrc);
    EXPECT_TRUE(layer->m_Settings.m_bActive);
    // The source range wraps through 0 around red, with the minimum 0.95 above the maximum 0.05.
    EXPECT_NEAR(layer->m_Settings.m_fSrcHueMin, 0.95f, 1e-4);
    EXPECT_NEAR(layer->m_Settings.m_fSrcHueMax, 0.05f, 1e-4);

    // The destination comes from the wheel the view shows during the pick: a point well inside its
    // rim, where green is strong.
    layer->OnPickDstColor(true);
    // A reference to the displayed image, which during the destination pick is the wheel picture.
    const QImage &wheel = View()->GetDisplayedImage();
    ASSERT_EQ(wheel.size(), View()->GetColorWheelImage().size());
    QPoint green;
    int best = 1 << 30;
    // Searches the whole wheel for the pixel nearest to a strong green, so the click does not
    // depend on the wheel's layout.
    for (int y = 0; y < wheel.height(); ++y)
        for (int x = 0; x < wheel.width(); ++x) {
            const QColor c = wheel.pixelColor(x, y);
            const int d = GUI::ColorDistance(c, QColor::fromHsvF(1.0f / 3.0f, 0.85f, 1.0f));
            if (d < best) {
                best = d;
                green = QPoint(x, y);
            }
        }
    QTest::mouseClick(View(), Qt::LeftButton, {}, At(green.x(), green.y()).toPoint());
    EXPECT_FALSE(layer->m_bPickDst);
    EXPECT_NEAR(layer->m_Settings.m_fDstHue, 1.0f / 3.0f, 0.03f);

    const uint16_t *result = dialog->m_ResultBuffer.HandleClearPolicy();
    // Pixel (30, 20) lies in the red stripe, at three values per pixel in a 64-wide row.
    const uint16_t *red = result + (20 * 64 + 30) * 3;
    EXPECT_GT(red[1], 50000) << red[0] << " " << red[1] << " " << red[2];
    EXPECT_LT(red[0], 15000);
    // Blue stays blue.
    const uint16_t *blue = result + (20 * 64 + 60) * 3;
    // Pixel (60, 20) lies in the blue stripe.
    EXPECT_GT(blue[2], 60000);
    EXPECT_LT(blue[1], 2000);
}

TEST_F(PickTest, CursorLoupeAndMouseColourFollowThePick)
{
    OpenOn(640, 480);
    AddLayers(1, true);
    // A wait cursor is pushed before the pick so that the check after the abort can show the pick
    // popped only its own level.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    Layer(0)->OnPickSrcColor(true);
    struct SCase {
        const char *what;
        int x;
        bool pickable;
    };
    // For the 640 width, x 10 is grey, 100 black, 300 red and 600 blue.
    const SCase cases[] = {{"grey", 10, false}, {"black", 100, false}, {"red", 300, true}, {"blue", 600, true}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        View()->SetMousePosition(At(c.x, 240), true);
        View()->Update(0);
        EXPECT_EQ(View()->IsPickable(View()->ToImagePos(At(c.x, 240))), c.pickable);
        EXPECT_EQ(Cursor(), c.pickable ? QCursor(g_CursorPipette).shape() : Qt::ForbiddenCursor);
        EXPECT_TRUE(View()->GetLoupe()->isVisible());
    }
    // Zoomed in beyond five screen pixels per image pixel: no loupe.
    View()->SetZoom(QPointF(0.5, 0.5), View()->GetMaxZoom());
    View()->Update(0);
    EXPECT_GT(View()->GetMagnification(), 5.0f);
    EXPECT_FALSE(View()->GetLoupe()->isVisible());

    // The pick's end gives back exactly the level the view set; later updates leave the rest.
    dialog->OnAbort();
    // After the abort the wait cursor is on top again.
    View()->Update(0);
    EXPECT_EQ(Cursor(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QSignalSpy colours(View(), &CImage::SigMouseColor);
    // A position outside the view reports no colour, with black as its value.
    View()->SetMousePosition(QPointF(-20, -20), false);
    View()->Update(0);
    ASSERT_EQ(colours.count(), 1);
    EXPECT_FALSE(colours.at(0).at(0).toBool());
    EXPECT_EQ(colours.at(0).at(1).value<QColor>(), QColor(0, 0, 0));
}
