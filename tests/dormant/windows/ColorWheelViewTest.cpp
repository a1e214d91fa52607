/*
 * Tests the wheel view of a layer's source range, CColorImage, created by hand at 400 x 400 for
 * the first layer. Saturation maps to a radius between an inner ring and the rim, and hue maps to
 * an angle. The mouse first selects a hovered marker and then drags it, while the layer's range is
 * kept within its bounds and recentred. Further tests cover the update flags sent for presses,
 * drags and double-clicks, the brightness of selected and unselected colours, greying of an
 * inactive or disabled wheel, a throwing paint, very small sizes, and the pictures all views share
 * and release with the last view.
 */
#include "tests/dormant/windows/ColorModuleFixture.h"

#include "dormant/colourmodule/ColorModuleTypes.h"
#include "dormant/colourmodule/ColorWheelView.h"

#include <QtCore/QLineF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace ColorModule;

namespace {

// One gtest capture of standard output around the body, returned as text.
QString CaptureLog(const std::function<void()> &body)
{
    testing::internal::CaptureStdout();
    body();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

// Compares only red, green and blue; alpha is ignored.
bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

// A wheel view of an active layer in the colour module, 400 x 400, driven as the list's update
// pass drives the open layer's wheel.
class ColorWheelViewTest : public cmtest::ColorModuleFixture {
protected:
    void SetUp() override
    {
        ColorModuleFixture::SetUp();
        Open();
        AddLayers(1, true);
        layer = Layer(0);
        s = &layer->m_Settings;
        view = new CColorImage(layer);
        // 400 x 400 puts the centre at (200, 200) and the rim at radius 194, the numbers the tests
        // below rely on.
        view->resize(400, 400);
    }

    // Sets the four bounds, then recentres so the middle hue and saturation match them before the
    // view reads them.
    void SetRange(float hueMin, float hueMax, float satMin, float satMax)
    {
        s->m_fSrcHueMin = hueMin;
        s->m_fSrcHueMax = hueMax;
        s->m_fSrcSatMin = satMin;
        s->m_fSrcSatMax = satMax;
        s->Recentre();
    }
    // The point of a hue at a distance from the centre.
    QPointF At(float hue, float radius) const
    {
        // QLineF angles run counterclockwise on a y-down screen, so angle 90 points up: hue 0 is
        // at 12 o'clock and hue 0.25 at 3 o'clock.
        return QPointF(view->GetCenter()) + QLineF::fromPolar(radius, CColorImage::HueToAngle(hue)).p2();
    }
    void Send(QEvent::Type type, const QPointF &p, Qt::MouseButton button = Qt::NoButton)
    {
        // Moves and releases carry the left button as held only while a press is in progress;
        // presses and double-clicks carry their own button.
        const Qt::MouseButtons held = (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
                                          ? (pressed ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons())
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, p, view->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    void Update()
    {
        view->UpdateHoverMarker();
        view->UpdateDrag();
    }
    // Each move is followed by the hover and drag updates, as the list's update pass would run
    // them.
    void MoveTo(const QPointF &p)
    {
        Send(QEvent::MouseMove, p);
        Update();
    }
    void Press(const QPointF &p)
    {
        MoveTo(p);
        Send(QEvent::MouseButtonPress, p, Qt::LeftButton);
        pressed = true;
    }
    // Clears the pressed state before sending, so the release event carries no held button.
    void Release(const QPointF &p)
    {
        pressed = false;
        Send(QEvent::MouseButtonRelease, p, Qt::LeftButton);
        Update();
    }

    CColorLayer *layer = nullptr;
    SLayerSettings *s = nullptr;
    CColorImage *view = nullptr;   // owned by the layer
    bool pressed = false;
};

TEST_F(ColorWheelViewTest, GeometryOfTheWheel)
{
    EXPECT_EQ(view->GetCenter(), QPoint(200, 200));
    EXPECT_FLOAT_EQ(view->GetWheelRadius(), 194.0f);

    const struct {
        float saturation, radius;
    } radii[] = {{0.1f, 50.0f}, {0.55f, 122.0f}, {1.0f, 194.0f}, {0.0f, 50.0f}, {1.5f, 194.0f}};
    // Saturations 0.1 to 1 map linearly onto radii 50 to 194, so 0.55 gives 50 + 0.45 / 0.9 * 144
    // = 122. Values outside are clamped, so 0 gives 50 and 1.5 gives 194; only in-range values map
    // back exactly.
    for (const auto &c : radii) {
        EXPECT_NEAR(view->SatToRadius(c.saturation), c.radius, 1e-3f) << c.saturation;
        if (c.saturation >= 0.1f && c.saturation <= 1.0f) {
            EXPECT_NEAR(view->RadiusToSat(c.radius), c.saturation, 1e-5f) << c.radius;
        }
    }
    // Radii inside the inner ring or beyond the rim clamp to 0.1 and 1.
    EXPECT_FLOAT_EQ(view->RadiusToSat(10.0f), 0.1f);
    EXPECT_FLOAT_EQ(view->RadiusToSat(400.0f), 1.0f);

    const struct {
        float hue, angle;
    } angles[] = {{0.0f, 90.0f}, {0.25f, 0.0f}, {0.5f, 270.0f}, {0.75f, 180.0f}, {0.125f, 45.0f}};
    // Angle = 90 - 360 * hue, wrapped into a turn, so 0.5 gives -90, that is 270, and 0.125 gives
    // 45.
    for (const auto &c : angles) {
        EXPECT_NEAR(CColorImage::HueToAngle(c.hue), c.angle, 1e-3f) << c.hue;
        EXPECT_NEAR(CColorImage::AngleToHue(c.angle), c.hue, 1e-5f) << c.angle;
    }

    const struct {
        float hueMin, hueMax, middle;
    } middles[] = {{0.9f, 0.1f, 0.0f}, {0.2f, 0.4f, 0.3f}, {0.7f, 0.1f, 0.9f}, {0.95f, 0.25f, 0.1f}};
    // The middle of a wrapping range adds a turn to the maximum: 0.95..0.25 gives (0.95 + 1.25) /
    // 2 = 1.1, that is 0.1.
    for (const auto &c : middles) {
        SetRange(c.hueMin, c.hueMax, 0.3f, 0.9f);
        EXPECT_NEAR(view->GetCenterHue(), c.middle, 1e-5f) << c.hueMin << ".." << c.hueMax;
    }
    SetRange(0.2f, 0.4f, 0.3f, 0.9f);
    // The sector's centre lies at the middle hue 0.3 and the middle saturation 0.6 of 0.3..0.9.
    const QPointF sector = view->GetSectorCenter();
    const QPointF expected = At(0.3f, view->SatToRadius(0.6f));
    EXPECT_NEAR(sector.x(), expected.x(), 1e-3);
    EXPECT_NEAR(sector.y(), expected.y(), 1e-3);
}

TEST_F(ColorWheelViewTest, TheHoveredMarkerFollowsTheMouseInItsOrder)
{
    // Hue 0.2..0.4 around 3 o'clock; arcs at radii 82 and 178.
    SetRange(0.2f, 0.4f, 0.3f, 0.9f);
    // 82 is 50 + 0.2 / 0.9 * 144 and 178 is 50 + 0.8 / 0.9 * 144. 88 is still within the inner
    // arc's reach, while 199 and 205 test how far beyond the rim at 194 an edge still catches.
    const struct {
        QPointF at;
        int marker;
    } cases[] = {
        {At(0.3f, 82.0f), CColorImage::eM_SAT_MIN},
        {At(0.3f, 88.0f), CColorImage::eM_SAT_MIN},
        {At(0.3f, 178.0f), CColorImage::eM_SAT_MAX},
        {At(0.2f, 130.0f), CColorImage::eM_HUE_MIN},
        {At(0.4f, 130.0f), CColorImage::eM_HUE_MAX},
        {At(0.2f, 199.0f), CColorImage::eM_HUE_MIN},     // beyond the rim, within the tolerance
        {At(0.2f, 82.0f), CColorImage::eM_HUE_MIN},      // an arc's end on an edge belongs to the edge
        {At(0.21f, 82.0f), CColorImage::eM_HUE_MIN},
        {At(0.3f, 130.0f), CColorImage::eM_SECTOR},
        {At(0.6f, 130.0f), CColorImage::eM_NONE},
        {At(0.3f, 30.0f), CColorImage::eM_NONE},
        {At(0.2f, 45.0f), CColorImage::eM_NONE},        // inside the inner ring
        {At(0.2f, 205.0f), CColorImage::eM_NONE},
        {At(0.3f, 190.0f), CColorImage::eM_NONE},       // outside the saturation range
    };
    // MoveTo runs the hover update after each move, so the marker reflects the new position.
    for (const auto &c : cases) {
        MoveTo(c.at);
        EXPECT_EQ(view->GetHoveredMarker(), c.marker) << c.at.x() << "," << c.at.y();
    }

    // Leaving forgets the position; the next update removes the highlight.
    MoveTo(At(0.3f, 130.0f));
    QSignalSpy spy(view, &CColorImage::SigUpdate);
    // Leave resets the stored position without touching the marker; UpdateHoverMarker then reports
    // the change and sends one signal with flag 0.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(view->GetMousePosition(), QPointF(0.0, 0.0));
    EXPECT_FALSE(view->IsMouseInside());
    EXPECT_EQ(view->GetHoveredMarker(), CColorImage::eM_SECTOR);
    EXPECT_TRUE(view->UpdateHoverMarker());
    EXPECT_EQ(view->GetHoveredMarker(), CColorImage::eM_NONE);
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{0}));
}

// Radius 130 is saturation 0.6. A moving edge stays 0.05 from the other (0.4 - 0.05 = 0.35) and
// the hue span stops at 0.5 (0.2 + 0.5 = 0.7). The arcs keep 0.2 apart (0.3 + 0.2 = 0.5), and an
// arc follows the mouse only within half the 72-degree span plus 20, that is 56 degrees.
TEST_F(ColorWheelViewTest, DraggingKeepsTheRangeInItsBounds)
{
    struct Bounds {
        float hueMin, hueMax, satMin, satMax;
    };
    const struct {
        const char *what;
        Bounds start;
        QPointF from;
        std::vector<QPointF> path;
        Bounds end;
    } cases[] = {
        {"start edge clockwise past the end: 0.05 stays behind it", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.2f, 130.0f),
         {At(0.3f, 130.0f), At(0.38f, 130.0f), At(0.45f, 130.0f)}, {0.35f, 0.4f, 0.3f, 0.9f}},
        {"start edge widened", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.2f, 130.0f), {At(0.1f, 130.0f)},
         {0.1f, 0.4f, 0.3f, 0.9f}},
        {"end edge: the span stops at half a turn", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.4f, 130.0f),
         {At(0.5f, 130.0f), At(0.65f, 130.0f), At(0.8f, 130.0f)}, {0.2f, 0.7f, 0.3f, 0.9f}},
        {"end edge past the start through 0", {0.9f, 0.1f, 0.3f, 0.9f}, At(0.1f, 130.0f),
         {At(0.0f, 130.0f), At(0.88f, 130.0f)}, {0.9f, 0.95f, 0.3f, 0.9f}},
        {"edge near the centre changes nothing", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.2f, 130.0f),
         {At(0.3f, 40.0f), At(0.1f, 20.0f)}, {0.2f, 0.4f, 0.3f, 0.9f}},
        {"outer arc inward", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.3f, 178.0f), {At(0.3f, 130.0f)},
         {0.2f, 0.4f, 0.3f, 0.6f}},
        {"outer arc keeps 0.2 above the inner one", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.3f, 178.0f),
         {At(0.3f, 60.0f)}, {0.2f, 0.4f, 0.3f, 0.5f}},
        {"arc within half the span + 20 degrees follows", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.3f, 178.0f),
         {At(0.3f + 50.0f / 360.0f, 130.0f)}, {0.2f, 0.4f, 0.3f, 0.6f}},
        {"arc further away stays", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.3f, 178.0f),
         {At(0.3f + 60.0f / 360.0f, 130.0f), At(0.3f - 60.0f / 360.0f, 130.0f)}, {0.2f, 0.4f, 0.3f, 0.9f}},
        {"inner arc cannot leave 0.1 below a maximum of 0.25", {0.2f, 0.4f, 0.1f, 0.25f}, At(0.3f, 52.0f),
         {At(0.3f, 70.0f), At(0.3f, 150.0f)}, {0.2f, 0.4f, 0.1f, 0.25f}},
        {"inner arc outward", {0.2f, 0.4f, 0.3f, 0.9f}, At(0.3f, 82.0f), {At(0.3f, 130.0f)},
         {0.2f, 0.4f, 0.6f, 0.9f}},
        {"sector moved keeps both spans", {0.2f, 0.4f, 0.3f, 0.7f}, At(0.3f, 130.0f), {At(0.55f, 130.0f)},
         {0.45f, 0.65f, 0.3f, 0.7f}},
        {"sector pushed out stops at the rim", {0.2f, 0.4f, 0.3f, 0.7f}, At(0.3f, 130.0f), {At(0.55f, 300.0f)},
         {0.45f, 0.65f, 0.6f, 1.0f}},
        {"sector across 0", {0.2f, 0.4f, 0.3f, 0.7f}, At(0.3f, 130.0f), {At(0.0f, 130.0f)},
         {0.9f, 0.1f, 0.3f, 0.7f}},
    };
    // Each case starts from its own range, presses on its marker, moves along the path and
    // releases on the last point.
    for (const auto &c : cases) {
        SetRange(c.start.hueMin, c.start.hueMax, c.start.satMin, c.start.satMax);
        Press(c.from);
        EXPECT_NE(view->GetDraggedMarker(), CColorImage::eM_NONE) << c.what;
        for (const QPointF &p : c.path)
            MoveTo(p);
        Release(c.path.back());
        EXPECT_NEAR(s->m_fSrcHueMin, c.end.hueMin, 2e-3f) << c.what;
        EXPECT_NEAR(s->m_fSrcHueMax, c.end.hueMax, 2e-3f) << c.what;
        EXPECT_NEAR(s->m_fSrcSatMin, c.end.satMin, 2e-3f) << c.what;
        EXPECT_NEAR(s->m_fSrcSatMax, c.end.satMax, 2e-3f) << c.what;
        // Every change recentres the layer's middle values.
        const float wrap = s->m_fSrcHueMin > s->m_fSrcHueMax ? 1.0f : 0.0f;
        // For a wrapping range a turn is added before halving, matching the middle the view
        // computes.
        EXPECT_NEAR(s->m_fSrcHue, std::fmod((s->m_fSrcHueMin + s->m_fSrcHueMax + wrap) * 0.5f, 1.0f), 1e-5f)
            << c.what;
        EXPECT_NEAR(s->m_fSrcSat, (s->m_fSrcSatMin + s->m_fSrcSatMax) * 0.5f, 1e-6f) << c.what;
        // The release ends the drag.
        EXPECT_EQ(view->GetDraggedMarker(), CColorImage::eM_NONE) << c.what;
    }
}

// Each setter returns true only when its bound really changed.
TEST_F(ColorWheelViewTest, BoundSettersReportOnlyChanges)
{
    SetRange(0.2f, 0.4f, 0.3f, 0.9f);
    EXPECT_FALSE(view->SetHueMin(0.2f));
    EXPECT_FALSE(view->SetSatMax(0.9f));
    // Narrowing to 0.2..0.3 moves the middle hue to 0.25.
    EXPECT_TRUE(view->SetHueMax(0.3f));
    EXPECT_FLOAT_EQ(s->m_fSrcHue, 0.25f);
    // A bound pushed against the other gives way, and an unchanged result is no change.
    EXPECT_TRUE(view->SetSatMin(0.8f));
    // 0.8 would leave less than 0.2 below the maximum 0.9, so the minimum stops at 0.7. Asking for
    // 0.75 ends at 0.7 again and counts as no change.
    EXPECT_NEAR(s->m_fSrcSatMin, 0.7f, 1e-6f);
    EXPECT_FALSE(view->SetSatMin(0.75f));
    // The sector keeps its 0.2 saturation span. Centred on 0.95 it would reach 1.05, so it is
    // pushed back to 0.8..1.0.
    EXPECT_TRUE(view->MoveSector(0.3f, 0.95f));
    EXPECT_NEAR(s->m_fSrcSatMin, 0.8f, 1e-6f);
    EXPECT_NEAR(s->m_fSrcSatMax, 1.0f, 1e-6f);
}

TEST_F(ColorWheelViewTest, MouseUpdatesCarryTheirFlags)
{
    SetRange(0.2f, 0.4f, 0.3f, 0.9f);
    QSignalSpy spy(view, &CColorImage::SigUpdate);

    // A click on empty space: the press sends 0, the release always 115.
    Press(At(0.7f, 130.0f));
    Release(At(0.7f, 130.0f));
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{0, 0, kUpdateLayerValue}));

    // A drag sends 115 per move with the real-time switch on, 16 with it off.
    for (const bool realtime : {true, false}) {
        dialog->m_pDisplayControls->m_bRealtime = realtime;
        SetRange(0.2f, 0.4f, 0.3f, 0.9f);
        Press(At(0.3f, 130.0f));
        // Cleared after the press, so only the signal of the single move is checked.
        spy.clear();
        MoveTo(At(0.32f, 130.0f));
        EXPECT_EQ(Flags(spy), (std::vector<unsigned>{realtime ? kUpdateLayerValue : unsigned(eCMU_WHEELS)}));
        Release(At(0.32f, 130.0f));
    }

    // Double-clicks reset arcs, and report only a change.
    const struct {
        const char *what;
        float satMin, satMax;
        QPointF at;
        float endMin, endMax;
        bool sends;
    } clicks[] = {
        {"inner arc already at 0.1", 0.1f, 0.9f, At(0.3f, 52.0f), 0.1f, 0.9f, false},
        {"inner arc", 0.3f, 0.9f, At(0.3f, 82.0f), 0.1f, 0.9f, true},
        {"outer arc", 0.3f, 0.7f, At(0.3f, view->SatToRadius(0.7f)), 0.3f, 1.0f, true},
        {"outer arc already at 1", 0.3f, 1.0f, At(0.3f, 193.0f), 0.3f, 1.0f, false},
        {"sector", 0.3f, 0.7f, At(0.3f, 130.0f), 0.1f, 1.0f, true},
        {"edge", 0.3f, 0.7f, At(0.2f, 130.0f), 0.3f, 0.7f, false},
    };
    // A double-click on the inner arc resets it to 0.1, on the outer arc to 1, and on the sector
    // to both. A double-click on an edge keeps the range, and a reset that changes nothing adds no
    // update flag.
    for (const auto &c : clicks) {
        SetRange(0.2f, 0.4f, c.satMin, c.satMax);
        MoveTo(c.at);
        spy.clear();
        // The double-click is sent where the preceding MoveTo chose the hovered marker.
        Send(QEvent::MouseButtonDblClick, c.at, Qt::LeftButton);
        EXPECT_NEAR(s->m_fSrcSatMin, c.endMin, 1e-6f) << c.what;
        EXPECT_NEAR(s->m_fSrcSatMax, c.endMax, 1e-6f) << c.what;
        // The base handling takes the double-click as a press as well (0); its release ends it.
        const std::vector<unsigned> sent =
            c.sends ? std::vector<unsigned>{kUpdateLayerValue, 0u} : std::vector<unsigned>{0u};
        EXPECT_EQ(Flags(spy), sent) << c.what;
        Release(c.at);
    }
}

TEST_F(ColorWheelViewTest, SelectedColoursKeepTheirBrightnessAndOthersFallToHalf)
{
    // A red range wrapping through hue 0, with saturations 0.8 to 1 and no softness, so each
    // sampled pixel is either fully in or fully out.
    SetRange(0.95f, 0.05f, 0.8f, 1.0f);
    s->m_fSrcSoftness = 0.0f;
    ASSERT_TRUE(view->UpdateColorImage());
    const QImage &wheel = CColorImage::GetWheelImage();
    ASSERT_EQ(wheel.size(), QSize(400, 400));
    ASSERT_EQ(view->GetImage().size(), QSize(400, 400));
    // Red at the rim of 12 o'clock is selected; cyan at 6 o'clock is not.
    const QPoint inside(199, 199 - 178);
    // (199, 21) is 178 pixels above the centre, at hue 0 and saturation 0.9, inside the range;
    // (199, 319) is 120 pixels below it, at hue 0.5, outside.
    const QPoint outside(199, 199 + 120);
    // A selected colour keeps 0.25 + 0.75 * value of the wheel's brightness: 1 at value 1, 0.25 at
    // 0 and 0.625 at 0.5. An unselected one gets half of that, and inversion swaps the two, giving
    // 0.5 inside and 1 outside.
    const struct {
        float value;
        bool inverted;
        float inFactor, outFactor;
    } cases[] = {{1.0f, false, 1.0f, 0.5f}, {0.0f, false, 0.25f, 0.125f}, {1.0f, true, 0.5f, 1.0f},
                 {0.5f, false, 0.625f, 0.3125f}};
    for (const auto &c : cases) {
        s->m_fSrcVal = c.value;
        s->m_bInverted = c.inverted;
        ASSERT_TRUE(view->UpdateColorImage());
        // Each sampled pixel is compared, channel by channel, with the base wheel times the
        // expected factor, within one step.
        for (const auto &[p, f] : {std::pair{inside, c.inFactor}, std::pair{outside, c.outFactor}}) {
            const QRgb w = wheel.pixel(p);
            const QRgb v = view->GetImage().pixel(p);
            EXPECT_EQ(qAlpha(v), 255);
            EXPECT_NEAR(qRed(v), qRed(w) * f, 1.0) << c.value << c.inverted << " at " << p.y();
            EXPECT_NEAR(qGreen(v), qGreen(w) * f, 1.0) << c.value << c.inverted << " at " << p.y();
            EXPECT_NEAR(qBlue(v), qBlue(w) * f, 1.0) << c.value << c.inverted << " at " << p.y();
        }
    }
    // Pixels outside the wheel stay transparent; the corner keeps the wheel's own pixel.
    EXPECT_EQ(qAlpha(view->GetImage().pixel(2, 2)), 0);
    // A second update without a change of size reuses the picture and its buffer.
    const uchar *bits = view->GetImage().constBits();
    // The bits and the wheel's cache key before the update; equal values afterwards show that no
    // new picture or buffer was made.
    const qint64 key = wheel.cacheKey();
    const QString log = CaptureLog([&] { ASSERT_TRUE(view->UpdateColorImage()); });
    EXPECT_EQ(view->GetImage().constBits(), bits);
    EXPECT_EQ(CColorImage::GetWheelImage().cacheKey(), key);
    EXPECT_FALSE(log.contains(QStringLiteral("ColorModule::CColorImage()")));
}

// The theme's background in a colour, so that a greyed picture shows whether it kept it.
class CThemedShell : public cmtest::CPictureShell {
public:
    using IShellServices::expandStyleSheet;
    // Answers the background key with a coloured value so that greying would show on the
    // background; other keys go to the base shell. The using declaration above keeps the base's
    // other overloads visible beside this override.
    QString expandStyleSheet(const QString &sheet, int unused) const override
    {
        if (sheet == QLatin1String("STYLE_BACKGROUND+2"))
            return QStringLiteral("2050a0");
        return cmtest::CPictureShell::expandStyleSheet(sheet, unused);
    }
};

class ColorWheelPictureTest : public ColorWheelViewTest {
protected:
    void SetUp() override
    {
        // This set-up replaces the whole chain, the fixture's included, so the themed shell serves
        // the dialog from the start.
        shell.reset();
        shell = std::make_unique<CThemedShell>();
        shell->Fill(32, 24, [](int x, int y) { return QColor::fromHsv((x * 11) % 360, 120 + y, 200); });
        Open();
        AddLayers(1, true);
        layer = Layer(0);
        s = &layer->m_Settings;
        view = new CColorImage(layer);
        view->resize(400, 400);
    }
};

TEST_F(ColorWheelPictureTest, AnInactiveWheelIsGreyOverTheColouredBackground)
{
    SetRange(0.95f, 0.05f, 0.3f, 1.0f);
    // The second call returns false because the background is already current.
    ASSERT_TRUE(view->UpdateBackgroundImage());
    EXPECT_FALSE(view->UpdateBackgroundImage());
    ASSERT_TRUE(view->UpdateColorImage());
    // Points between the inner ring and the rim, 110 to 130 pixels from the centre, in several
    // directions.
    const QPoint ring[] = {{200, 90}, {310, 200}, {200, 330}, {80, 200}, {280, 120}};
    const QPoint corner(3, 3);

    const QImage active = view->grab().toImage();
    EXPECT_FALSE(IsGrey(active.pixel(ring[1])));
    EXPECT_FALSE(IsGrey(active.pixel(corner)));
    EXPECT_EQ(active.pixel(corner), CColorImage::GetBackgroundImage().pixel(corner));

    // An inactive layer paints its wheel grey; the first paint builds the grey picture and logs
    // that once.
    s->m_bActive = false;
    QImage grey;
    QString log = CaptureLog([&] { grey = view->grab().toImage(); });
    for (const QPoint &p : ring)
        EXPECT_TRUE(IsGrey(grey.pixel(p))) << p.x() << "," << p.y();
    // ring[1] lies at 3 o'clock, 110 pixels out.
    EXPECT_GT(qRed(grey.pixel(ring[1])), 60) << "the wheel is drawn, not only the dark disc";
    EXPECT_EQ(grey.pixel(corner), active.pixel(corner)) << "the background keeps its colours";
    EXPECT_TRUE(view->IsGreyReady());
    EXPECT_EQ(log.count(QStringLiteral("ColorModule::CColorImage::paintEvent(): Greyscale image generated.")), 1);

    // The greyed picture is reused until something asks for a new one.
    log = CaptureLog([&] { EXPECT_EQ(view->grab().toImage(), grey); });
    // A repeated paint reuses the grey picture without logging until ClearGreyReady asks for a new
    // one.
    EXPECT_FALSE(log.contains(QStringLiteral("Greyscale")));
    view->ClearGreyReady();
    log = CaptureLog([&] { view->grab(); });
    EXPECT_EQ(log.count(QStringLiteral("Greyscale image generated.")), 1);

    // A disabled layer greys its active wheel too.
    s->m_bActive = true;
    // Active again but disabled, the wheel is greyed as well; enabling the layer restores the
    // coloured pixel.
    layer->setEnabled(false);
    const QImage disabled = view->grab().toImage();
    EXPECT_TRUE(IsGrey(disabled.pixel(ring[1])));
    layer->setEnabled(true);
    EXPECT_EQ(view->grab().toImage().pixel(ring[1]), active.pixel(ring[1]));
}

// Throws from the painter's set-up inside the paint handler.
class CThrowingView : public CColorImage {
public:
    using CColorImage::CColorImage;
    bool armed = false;

protected:
    // Marks the span of the base paint handler, so the override below throws only from inside it.
    void paintEvent(QPaintEvent *event) override
    {
        painting = true;
        CColorImage::paintEvent(event);
        painting = false;
    }
    QPainter *sharedPainter() const override
    {
        // Throwing only while armed and painting leaves the set-up updates and any painter use
        // outside paintEvent alone.
        if (armed && painting)
            throw Helper::CExceptionInvalidParameter();
        return CColorImage::sharedPainter();
    }

private:
    bool painting = false;
};

// Renders the throwing view over magenta for an active and an inactive layer. No exception reaches
// the test, and neither the wheel nor the corner is painted.
TEST_F(ColorWheelViewTest, AFailingPaintPaintsNothingAndLetsNothingOut)
{
    auto *throwing = new CThrowingView(layer);
    throwing->resize(400, 400);
    // Either this call builds the shared background now, or an earlier view already built it.
    ASSERT_TRUE(throwing->UpdateBackgroundImage() || !CColorImage::GetBackgroundImage().isNull());
    ASSERT_TRUE(throwing->UpdateColorImage());
    throwing->armed = true;
    for (const bool active : {true, false}) {
        s->m_bActive = active;
        QImage target(400, 400, QImage::Format_ARGB32);
        target.fill(Qt::magenta);
        EXPECT_NO_THROW(throwing->render(&target, QPoint(), QRegion(), QWidget::DrawChildren)) << active;
        // (200, 60) is on the wheel, 140 pixels above the centre, and (3, 3) is on the background.
        EXPECT_EQ(target.pixel(200, 60), QColor(Qt::magenta).rgba()) << active;
        EXPECT_EQ(target.pixel(3, 3), QColor(Qt::magenta).rgba()) << active;
    }
}

TEST_F(ColorWheelViewTest, AWheelNoLargerThanItsInnerRingHasOnlyTheInnerSaturation)
{
    for (const int side : {100, 112, 60}) {
        view->resize(side, side);
        // Every size here leaves the rim at or inside the inner ring's radius of 50, so all radii
        // map to saturation 0.1.
        ASSERT_LE(view->GetWheelRadius(), 50.0f);
        for (const float r : {0.0f, 30.0f, 50.0f, 80.0f, 500.0f})
            EXPECT_FLOAT_EQ(view->RadiusToSat(r), 0.1f) << side << " " << r;
        // At most a ring without width to paint: no exception, a drag stays in range.
        EXPECT_NO_THROW(view->UpdateColorImage()) << side;
        // A false return is required only below 50; at exactly 50 the ring has no width and either
        // answer passes.
        if (view->GetWheelRadius() < 50.0f) {
            EXPECT_FALSE(view->UpdateColorImage()) << side;
        }
        EXPECT_NO_THROW(view->grab());
        SetRange(0.2f, 0.4f, 0.3f, 0.7f);
        // The moved sector must keep a real saturation minimum of at least 0.1.
        EXPECT_TRUE(view->MoveSector(0.3f, view->RadiusToSat(45.0f)));
        EXPECT_FALSE(std::isnan(s->m_fSrcSatMin));
        EXPECT_GE(s->m_fSrcSatMin, 0.1f);
    }
    // A view with no size has nothing to draw, so both picture updates return false.
    view->resize(0, 0);
    EXPECT_FALSE(view->UpdateColorImage());
    EXPECT_FALSE(view->UpdateBackgroundImage());
}

// Views without a layer: the shared pictures and their life on their own.
TEST(ColorWheelSharedPicturesTest, ViewsShareOnePictureSetThatGoesWithTheLast)
{
    // A nonzero count here means a view from an earlier test was never destroyed.
    ASSERT_EQ(CColorImage::GetInitCount(), 0) << "a wheel view outlived its test";
    std::unique_ptr<CColorImage> a, b, c;
    QString log = CaptureLog([&] {
        a = std::make_unique<CColorImage>(nullptr);
        b = std::make_unique<CColorImage>(nullptr);
        a->resize(300, 300);
        b->resize(300, 300);
        a->UpdateColorImage();
        b->UpdateColorImage();
    });
    // Two views of equal size share one base wheel, one buffer and one bits pointer, while each
    // gets its own image object.
    EXPECT_TRUE(log.contains(QStringLiteral("ColorModule::CColorImage::CColorImage() - Init count: 2")));
    EXPECT_EQ(log.count(QStringLiteral("ColorModule::CColorImage(): Base color circle image generated.")), 1);
    EXPECT_EQ(log.count(QStringLiteral("ColorModule::CColorImage(): Image buffer created.")), 1);
    EXPECT_EQ(log.count(QStringLiteral("ColorModule::CColorImage(): image object created.")), 2);
    ASSERT_FALSE(a->GetImage().isNull());
    EXPECT_EQ(a->GetImage().constBits(), b->GetImage().constBits());
    EXPECT_EQ(CColorImage::GetSelectionBuffer().Size(), QSize(300, 300));
    EXPECT_EQ(CColorImage::GetWheelImage().size(), QSize(300, 300));

    // A larger view moves the buffer; a view of the old size made afterwards and then the
    // first view must both wrap the memory the buffer has now.
    log = CaptureLog([&] {
        c = std::make_unique<CColorImage>(nullptr);
        c->resize(420, 420);
        c->UpdateColorImage();
        b->UpdateColorImage();
        a->UpdateColorImage();
    });
    EXPECT_EQ(a->GetImage().constBits(), b->GetImage().constBits());
    // With the two 300 views updated last, the buffer reports 300 again.
    EXPECT_EQ(CColorImage::GetSelectionBuffer().Size(), QSize(300, 300));

    log = CaptureLog([&] {
        c.reset();
        a.reset();
    });
    // Releasing two of the three views lowers the count to 1 and runs CleanUp, which keeps the
    // shared pictures for the remaining view b.
    EXPECT_TRUE(log.contains(QStringLiteral("ColorModule::CColorImage::~CColorImage() - Init count: 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("ColorModule::CColorImage::CleanUp()")));
    EXPECT_FALSE(log.contains(QStringLiteral("Shared resources destroyed.")));
    EXPECT_FALSE(CColorImage::GetWheelImage().isNull());
    EXPECT_EQ(b->GetImage().size(), QSize(300, 300));

    log = CaptureLog([&] { b.reset(); });
    EXPECT_TRUE(log.contains(QStringLiteral("ColorModule::CColorImage::~CColorImage() - Init count: 0")));
    EXPECT_TRUE(log.contains(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.")));
    // Destroying the last view frees the wheel and the buffer and brings the count back to 0.
    EXPECT_TRUE(CColorImage::GetWheelImage().isNull());
    EXPECT_EQ(CColorImage::GetSelectionBuffer().Count(), 0u);
    EXPECT_EQ(CColorImage::GetInitCount(), 0);

    // A view destroyed without ever drawing finds nothing shared to free.
    log = CaptureLog([&] { CColorImage lone(nullptr); });
    EXPECT_TRUE(
        log.contains(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.")));
}

} // namespace
