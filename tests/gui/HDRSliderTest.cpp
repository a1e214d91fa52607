/*
 * Tests HDRSlider: how its single step comes from the span and grating, how relative values map
 * onto the range, the 200 ms double press that restores the default, reporting once at the end of
 * a drag, radius rescaling at paint, hiding the number while disabled, and thinning of key
 * presses. The fixture installs fakeClock through Platform::SetClockOverride, so the slider's
 * timing sees only the time added by advanceMs. TearDown removes the override and resets the
 * kernel multiplier, because one test changes that global setting.
 */
#include "gui/HDRSlider.h"
#include "gui/SpinBoxes.h"

#include "engine/core/MP_Settings.h"
#include "platform/Platform.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionSlider>
#include <gtest/gtest.h>

namespace {

// Fake clock reading in ticks. SetUp resets it for each test, and only advanceMs moves it forward.
double g_ticks = 1.0;
double fakeClock() { return g_ticks; }
// Converts milliseconds to ticks with the platform clock frequency in ticks per second. At 1e6
// ticks per second, 150 ms adds 150000 ticks.
void advanceMs(double ms) { g_ticks += ms / 1000.0 * Platform::ClockFrequency(); }

// Asks the slider's own style where the handle is drawn, so presses land on the handle under any
// style. The option must copy the range and the current value, or the rectangle describes another
// position.
QPoint handleCentre(QSlider *s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    // Every slider these tests press is horizontal, so the orientation is set here rather than
    // read from the slider.
    opt.orientation = Qt::Horizontal;
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->value();
    opt.sliderValue = s->value();
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // Press and move events report the left button as held. A release reports no buttons held but
    // still names the left button as the one that changed, as Qt does for real input.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the slider's state can be checked on the next
    // line.
    QApplication::sendEvent(w, &e);
}

struct HDRSliderTest : testing::Test {
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        Platform::SetClockOverride(fakeClock);
        // Starts the clock at 1000 seconds' worth of ticks, so no test depends on time added by an
        // earlier one.
        g_ticks = 1000.0 * Platform::ClockFrequency();
    }
    void TearDown() override
    {
        Platform::SetClockOverride(nullptr);
        // Puts back 0.5, the multiplier the radius test's doubling starts from, because that test
        // sets it to 1.0.
        MP_UI_SetUnitKernelMultiplier(0.5f);
    }
    static HDRSlider *catalogueSlider(int lo, int hi, int grating = 1)
    {
        // Builds a slider over lo..hi with the given grating. The other arguments are the same for
        // every test.
        return new HDRSlider(nullptr, "Radius", "", "", "px", lo, hi, 5, grating, false, " ", false, 1);
    }
};

} // namespace

TEST_F(HDRSliderTest, SingleStepFromTheSpanAndGrating)
{
    // In each of the first four cases the step is a twentieth of the span: 100 gives 5, 1000 gives
    // 50, 200 gives 10 and 20 gives 1. A span of 200000 gives 8000 rather than 10000.
    struct { int lo, hi, step; } steps[] = {{0, 100, 5}, {0, 1000, 50}, {-100, 100, 10}, {0, 20, 1}, {0, 200000, 8000}};
    for (auto c : steps) {
        std::unique_ptr<HDRSlider> s(catalogueSlider(c.lo, c.hi));
        EXPECT_EQ(s->singleStep(), c.step) << c.lo << ".." << c.hi;
        // The inner QSlider must carry the same step, because keyboard and page steps act on it
        // directly.
        EXPECT_EQ(s->innerSlider()->singleStep(), c.step);
    }
    std::unique_ptr<HDRSlider> s(catalogueSlider(0, 360, 90));
    // A grating of 90 snaps to the nearest multiple, and halves round up: 44 gives 0, 45 gives 90,
    // 134 gives 90 and 135 gives 180.
    struct { int in, out; } grating[] = {{44, 0}, {45, 90}, {47, 90}, {134, 90}, {135, 180}, {360, 360}};
    for (auto c : grating) {
        s->setValueSilent(c.in);
        EXPECT_EQ(s->value(), c.out) << c.in;
        EXPECT_EQ(s->innerSlider()->value(), c.out);
        // The snapped value must reach both the inner slider and the value box, so the three never
        // disagree.
        EXPECT_EQ(s->valueBox()->value(), c.out);
    }
}

TEST_F(HDRSliderTest, RelativeValuesUseOneBinMoreThanTheSpan)
{
    std::unique_ptr<HDRSlider> s(catalogueSlider(0, 100));
    // With 101 bins for 0..100, 0.5 × 101 = 50.5 falls in bin 50, and 0.999 × 101 = 100.9 falls in
    // bin 100. The values 1.5 and -1.0 clamp to the ends.
    struct { float f; int want; } cases[] = {{0.5f, 50}, {1.0f, 100}, {1.5f, 100}, {-1.0f, 0}, {0.999f, 100}};
    for (auto c : cases) {
        s->setRelativeValue(c.f);
        EXPECT_EQ(s->value(), c.want) << c.f;
    }
    s->setRelativeValueRounded(0.505f);
    EXPECT_EQ(s->value(), 51);
    s->setRelativeDefaultValue(0.25f);
    EXPECT_EQ(s->defaultValue(), 25);
    EXPECT_FLOAT_EQ(s->relativeDefaultValue(), 0.25f);

    // A span of zero must give 0 for every relative reading instead of dividing by zero.
    std::unique_ptr<HDRSlider> flat(catalogueSlider(7, 7));
    EXPECT_EQ(flat->relativeValue(), 0.0f);
    EXPECT_EQ(flat->relativeDefaultValue(), 0.0f);
    EXPECT_EQ(flat->relativeValueClamped(), 0.0f);
}

TEST_F(HDRSliderTest, DoublePressWithin200msRestoresTheDefaultOnce)
{
    for (double gap : {150.0, 250.0}) {
        std::unique_ptr<HDRSlider> s(catalogueSlider(0, 100));
        s->resize(300, 50);
        s->show();
        s->setDefaultValue(30);
        // Loads 80 without reporting it, so the first release, at an unchanged value, must emit
        // nothing.
        s->initRelativeValue(0.8f);
        QSignalSpy spy(s.get(), &HDRSlider::valueUpdated);
        QSlider *inner = s->innerSlider();
        mouse(inner, QEvent::MouseButtonPress, handleCentre(inner));
        mouse(inner, QEvent::MouseButtonRelease, handleCentre(inner));
        EXPECT_EQ(spy.count(), 0) << "release at the loaded value";
        // A gap of 150 ms counts as a double press: the value goes back to the default 30, with
        // one report. A gap of 250 ms leaves 80, with no report.
        advanceMs(gap);
        mouse(inner, QEvent::MouseButtonPress, handleCentre(inner));
        mouse(inner, QEvent::MouseButtonRelease, handleCentre(inner));
        if (gap < 200.0) {
            EXPECT_EQ(s->value(), 30);
            EXPECT_EQ(spy.count(), 1);
        } else {
            EXPECT_EQ(s->value(), 80);
            EXPECT_EQ(spy.count(), 0);
        }
    }
}

TEST_F(HDRSliderTest, DragWithoutTrackingReportsOnceAtRelease)
{
    std::unique_ptr<HDRSlider> s(catalogueSlider(0, 100));
    s->resize(300, 50);
    s->show();
    // Without tracking, the moves below only move the inner slider. valueUpdated fires once, at
    // release.
    s->initRelativeValue(0.5f);
    QSignalSpy updated(s.get(), &HDRSlider::valueUpdated);
    QSignalSpy finished(s.get(), &HDRSlider::controlFinished);
    QSlider *inner = s->innerSlider();
    const QPoint start = handleCentre(inner);
    mouse(inner, QEvent::MouseButtonPress, start);
    for (int dx = 10; dx <= 60; dx += 10)
        mouse(inner, QEvent::MouseMove, start + QPoint(dx, 0));
    EXPECT_EQ(updated.count(), 0);
    mouse(inner, QEvent::MouseButtonRelease, start + QPoint(60, 0));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_GT(s->value(), 50);
    EXPECT_EQ(s->value(), inner->value());
    EXPECT_EQ(s->valueBox()->value(), inner->value());

    // Dragging away and back to the reported value reports nothing.
    advanceMs(500);
    // The 500 ms wait keeps this press outside the double-press window, which would otherwise
    // restore the default instead of starting a drag.
    const QPoint again = handleCentre(inner);
    mouse(inner, QEvent::MouseButtonPress, again);
    mouse(inner, QEvent::MouseMove, again + QPoint(30, 0));
    mouse(inner, QEvent::MouseMove, again);
    mouse(inner, QEvent::MouseButtonRelease, again);
    EXPECT_EQ(updated.count(), 1);
    // controlFinished fires at each release, including the second, which reports no value because
    // it ends where it started.
    EXPECT_GE(finished.count(), 2);
}

TEST_F(HDRSliderTest, RadiusSliderRescalesAtItsNextPaint)
{
    std::unique_ptr<HDRSlider> s(catalogueSlider(1, 500));
    // Marks the slider as a radius, so its range follows the unit kernel multiplier when it next
    // paints.
    s->m_bIsRadius = true;
    s->setDefaultValue(250);
    s->setValueSilent(250);
    const float before = s->relativeValue();
    // Going from 0.5 to 1.0 doubles the scale, so the maximum of 500 becomes 1000 at the next
    // paint.
    MP_UI_SetUnitKernelMultiplier(1.0f);
    QSignalSpy spy(s.get(), &HDRSlider::valueUpdated);
    s->resize(300, 50);
    s->show();
    s->grab();  // renders, so the paint event runs
    EXPECT_EQ(s->maximum(), 1000);
    EXPECT_EQ(s->innerSlider()->maximum(), 1000);
    EXPECT_EQ(s->valueBox()->maximum(), 1000);
    // The default is rescaled by its offset from the minimum of 1: 1 + 2 × (250 − 1) = 499.
    EXPECT_EQ(s->defaultValue(), 2 * (250 - 1) + 1);
    // The handle keeps its relative position within a tolerance, and the rescale emits no
    // valueUpdated.
    EXPECT_NEAR(s->relativeValue(), before, 0.002f);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(HDRSliderTest, DisabledValueBoxHidesItsNumberAndUnfocusedWheelIsIgnored)
{
    std::unique_ptr<HDRSlider> s(catalogueSlider(0, 100));
    s->show();
    s->setEnabledSilent(false);
    // While the slider is disabled, the value box gets an rgba text colour in its style sheet,
    // which hides the number. Enabling it again removes that colour.
    EXPECT_TRUE(s->valueBox()->styleSheet().contains("QSpinBox { color : rgba("));
    s->setEnabledSilent(true);
    EXPECT_FALSE(s->valueBox()->styleSheet().contains("rgba"));

    s->setValueSilent(40);
    // An angle delta of 120 is one wheel notch. The slider has no focus, so it must refuse the
    // event and leave the value unchanged.
    QWheelEvent ev(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(s->innerSlider(), &ev);
    EXPECT_FALSE(ev.isAccepted());
    EXPECT_EQ(s->value(), 40);
}

TEST_F(HDRSliderTest, SliderDisabledBeforeItsFirstShowKeepsItsNumberHidden)
{
    std::unique_ptr<HDRSlider> s(catalogueSlider(0, 100));
    // Disabling before the first show must still hide the number once the slider is shown. After
    // it is enabled again, a hide and a show bring the number back.
    s->setEnabledSilent(false);
    s->show();
    EXPECT_TRUE(s->valueBox()->styleSheet().contains("QSpinBox { color : rgba("));
    s->setEnabledSilent(true);
    s->hide();
    s->show();
    EXPECT_FALSE(s->valueBox()->styleSheet().contains("rgba"));
}

TEST_F(HDRSliderTest, KeysOnTheInnerSliderAreThinnedTo100ms)
{
    std::unique_ptr<HDRSlider> s(catalogueSlider(0, 100));
    s->initRelativeValue(0.5f);
    QSlider *inner = s->innerSlider();
    // Both presses come at the same fake time. Only the first moves the slider, by one step of 5
    // from 50. After 100 ms a press counts again.
    QTest::keyClick(inner, Qt::Key_Right);
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(s->value(), 55);
    advanceMs(100);
    QTest::keyClick(inner, Qt::Key_Right);
    EXPECT_EQ(s->value(), 60);
}
