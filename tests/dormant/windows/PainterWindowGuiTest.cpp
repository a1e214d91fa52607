#include "tests/dormant/windows/PainterSupport.h"

#include "gui/ComboBox.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using PainterWindowGuiTest = PainterWindowFixture;

} // namespace

// The whole window as a person uses it: choose a mask in the panel, press a paint button, drag over
// the view, pick with a click and zoom with the wheel.
TEST_F(PainterWindowGuiTest, PaintingPickingAndZoomingByHand)
{
    // Large enough that the view can zoom in beyond fitting it.
    constexpr int kW = 320, kH = 240;
    Open(kW, kH, 3);
    m_pWindow->resize(1000, 700);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    CSePa_MaskControls &panel = *m_pWindow->GetMaskControls();
    CSePa_Image &view = *m_pWindow->GetCentralControls()->GetImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.GetDrawRect().isEmpty(); }));

    // The Contrast effect mask from the panel's lists.
    panel.GetTypeList()->setCurrentIndex(0);
    GUI::CComboBox &subTypes = *panel.GetSubTypeList();
    const int contrast = subTypes.findText(QStringLiteral("Kontrast erhöhen"));
    ASSERT_GE(contrast, 0);
    subTypes.setCurrentIndex(contrast);
    ASSERT_EQ(Container().GetSelected(), CSePa_MaskDescription(0, 10));
    SetDiameter(6);

    // The add button, then a drag with the left button along a row of the picture.
    PaintControls().GetPaintButton(0)->click();
    ASSERT_EQ(Painter().GetMode(), eSPM_ADD);
    const Plane before = Result();
    const QRect draw = view.GetDrawRect();
    const int y = draw.top() + draw.height() / 2;
    std::vector<QPoint> path;
    for (int i = 1; i <= 8; ++i)
        path.push_back(QPoint(draw.left() + draw.width() * (2 + i) / 16, y));
    QTest::mouseMove(&view, path.front());
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, path.front());
    for (const QPoint &p : path)
        QTest::mouseMove(&view, p);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, path.back());
    EXPECT_GT(Painter().GetStrokeCount(), 1);

    // Changed only within the brush around the path's pixels; the outline stands at the pointer.
    std::vector<QPoint> pixels;
    for (const QPoint &p : path)
        pixels.push_back(view.ToPixelPos(p));
    const Plane after = Result();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0, outside = 0;
    const int reach = 6 / 2 + 2;
    for (int py = 0; py < kH; ++py)
        for (int px = 0; px < kW; ++px) {
            const size_t at = (size_t(py) * kW + size_t(px)) * 3;
            if (std::equal(before.begin() + long(at), before.begin() + long(at) + 3, after.begin() + long(at)))
                continue;
            ++changed;
            const bool near = std::any_of(pixels.begin(), pixels.end(), [&](const QPoint &c) {
                return std::abs(c.x() - px) <= reach && std::abs(c.y() - py) <= reach;
            });
            outside += near ? 0 : 1;
        }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(view.GetBrushOutline().contains(path.back())) << view.GetBrushOutline().x();

    // A pick-mode click grows a mask into the selected one.
    panel.OnTypeSelected(4);
    ASSERT_EQ(Container().GetSelected(), CSePa_MaskDescription(4, 400));
    PaintControls().GetPaintButton(5)->click();
    ASSERT_EQ(Painter().GetMode(), eSPM_PICK);
    QTest::mouseMove(&view, draw.center());
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, draw.center());
    const Plane grown = Samples(Selected());
    EXPECT_TRUE(std::any_of(grown.begin(), grown.end(), [](uint16_t v) { return v != 0; }));
    EXPECT_TRUE(Container().GetState(Container().GetSelected()).m_bContent);

    // The wheel zooms in.
    const float zoom = view.GetZoom();
    const QPoint at = draw.center();
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    ASSERT_GT(view.GetMaxZoom(), zoom);
    EXPECT_GT(view.GetZoom(), zoom);
    m_pWindow->hide();
}
