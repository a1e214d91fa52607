/*
 * Tests the slider and spin box widgets by driving them with synthetic mouse, key, wheel and hover
 * events and then checking their signals, values and style sheets. Geometry helpers ask the
 * widget's own style for the handle and groove rectangles, so clicks land on the handle or at a
 * chosen value whatever the theme. A replaceable clock function lets the key-thinning test advance
 * time by hand. MP_SettingsSetWorkersAndScreen sets the screen width that caption fonts follow,
 * and tests restore both globals when they finish. Passing true as the second argument of SetValue
 * sets a value without a signal, which most tests use to set up a starting state.
 */
#include "gui/Sliders.h"
#include "gui/SpinBoxes.h"

#include "engine/core/MP_Settings.h"
#include "platform/Platform.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

using GUI::COpacitySlider;
using GUI::CSlider;

namespace {

// Ticks returned by fakeClock once it is installed with Platform::SetClockOverride; tests change
// this value to move time forward.
double g_ticks = 0.0;
double fakeClock() { return g_ticks; }

QRect handleRect(COpacitySlider &s)
{
    // Copies the slider's range and current value into a style option, so the style computes the
    // handle where it is painted; a horizontal orientation is assumed.
    QStyleOptionSlider opt;
    opt.initFrom(&s);
    opt.orientation = Qt::Horizontal;
    opt.minimum = s.minimum();
    opt.maximum = s.maximum();
    opt.sliderPosition = s.value();
    opt.sliderValue = s.value();
    return s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &s);
}

QRect grooveRect(COpacitySlider &s)
{
    // The groove does not depend on the value, so no slider position is set.
    QStyleOptionSlider opt;
    opt.initFrom(&s);
    opt.orientation = Qt::Horizontal;
    opt.minimum = s.minimum();
    opt.maximum = s.maximum();
    return s.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, &s);
}

// A point on the groove, away from the handle, whose jump gives the wanted value.
QPoint pointFor(COpacitySlider &s, int value)
{
    // L and R bound the handle's left edge, and R is held at L or above so that a groove narrower
    // than the handle gives a zero span, not a negative one. With a groove from 0 to 219 and a 20
    // px handle, R is 199; value 50 of 0..100 gives x = 199 * 50 / 100 = 99 by integer division,
    // and the returned point is the handle centre at 109.
    const QRect h = handleRect(s), g = grooveRect(s);
    const int L = g.left(), R = qMax(L, g.right() - h.width());
    const int x = L + (R - L) * (value - s.minimum()) / (s.maximum() - s.minimum());
    return QPoint(x + h.width() / 2, g.center().y());
}

void send(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // Only the release reports no buttons held; press and double click report the left button as
    // held, as a real mouse does.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// What a widget receives for a real double click: the second press arrives as the double click.
void doubleClick(QWidget *w, const QPoint &pos)
{
    send(w, QEvent::MouseButtonPress, pos);
    send(w, QEvent::MouseButtonRelease, pos);
    send(w, QEvent::MouseButtonDblClick, pos);
    send(w, QEvent::MouseButtonRelease, pos);
}

struct SliderFixture : testing::Test {
    // Every fixture test starts at screen width 1920, so widgets built here do not depend on the
    // width left by another test.
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

} // namespace

TEST(SliderSteps, DefaultSingleStepBySpan)
{
    // Each row is a range and the step expected for it; neighbouring spans such as 29 and 30 pin
    // where the step changes.
    struct { int lo, hi, step; } cases[] = {{0, 100, 5},    {0, 20000, 1000}, {0, 29, 1},  {0, 30, 2},
                                            {-100, 100, 10}, {0, 14999, 500}, {0, 1500, 100}, {0, 7499, 250}};
    for (auto c : cases)
        EXPECT_EQ(CSlider::DefaultSingleStep(c.lo, c.hi), c.step) << c.lo << ".." << c.hi;
}

TEST_F(SliderFixture, GrooveClickJumpsOnceHandleClickDoesNot)
{
    COpacitySlider s(0, 100);
    s.resize(220, 24);
    s.show();
    // Silent start at 0, so the spy counts only the click's change.
    s.SetValue(0, true);
    QSignalSpy spy(&s, &COpacitySlider::SigValueChanged);
    const QPoint mid = pointFor(s, 50);
    QTest::mouseClick(&s, Qt::LeftButton, {}, mid);
    EXPECT_EQ(s.value(), 50);
    EXPECT_EQ(spy.count(), 1);

    // A click on the handle itself neither moves the value nor emits.
    const QPoint onHandle = handleRect(s).center();
    QTest::mouseClick(&s, Qt::LeftButton, {}, onHandle);
    EXPECT_EQ(s.value(), 50);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(SliderFixture, DoubleClickRestoresResetUnlessTheFirstClickJumped)
{
    COpacitySlider s(0, 100);
    s.resize(220, 24);
    s.show();
    s.SetResetValue(20);
    s.SetValue(70, true);
    // Both clicks hit the handle, so nothing jumps, and the double click restores the reset value
    // 20 from 70.
    doubleClick(&s, handleRect(s).center());
    EXPECT_EQ(s.value(), 20);

    // The first click lands on the groove and jumps; the double click restores nothing.
    s.SetValue(0, true);
    // The groove point for 60 lies away from the handle at 0, so the first press jumps there and
    // the double click keeps 60.
    doubleClick(&s, pointFor(s, 60));
    EXPECT_EQ(s.value(), 60);
}

TEST_F(SliderFixture, MarkingRuleFollowsTheDefault)
{
    COpacitySlider s(0, 10);
    s.show();
    s.SetDefaultEnabled(true);
    s.SetDefaultValue(5);
    s.SetValue(5, true);
    // At the default value the slider carries no handle style at all.
    EXPECT_FALSE(s.styleSheet().contains("handle"));
    s.SingleStepPlus();
    // One step off the default colours the handle red and adds a lighter red made with
    // lighter(130); stepping back empties the sheet completely.
    EXPECT_TRUE(s.styleSheet().contains("QSlider::handle:horizontal { background: #ff0000; }"));
    EXPECT_TRUE(s.styleSheet().contains(QColor(Qt::red).lighter(130).name()));
    s.SingleStepMinus();
    EXPECT_EQ(s.styleSheet(), "");
}

TEST_F(SliderFixture, OtherKeysActAtMostOncePer100ms)
{
    Platform::SetClockOverride(fakeClock);
    // The increment below is 0.101 times ClockFrequency, which the test treats as 101 ms, just
    // past the 100 ms limit.
    g_ticks = 1000.0 * Platform::ClockFrequency();
    COpacitySlider s(0, 100);
    s.setPageStep(10);
    s.SetValue(0, true);
    QTest::keyClick(&s, Qt::Key_PageUp);
    // This press comes at the same clock reading as the first, so it is dropped and the value
    // stays at one page step, 10.
    QTest::keyClick(&s, Qt::Key_PageUp);
    EXPECT_EQ(s.value(), 10);
    g_ticks += 0.101 * Platform::ClockFrequency();
    QTest::keyClick(&s, Qt::Key_PageUp);
    EXPECT_EQ(s.value(), 20);
    // Left and Right are single steps, never thinned.
    QTest::keyClick(&s, Qt::Key_Right);
    QTest::keyClick(&s, Qt::Key_Right);
    EXPECT_EQ(s.value(), 22);
    // Removing the override gives the global clock back to the platform for later tests.
    Platform::SetClockOverride(nullptr);
}

TEST_F(SliderFixture, CSliderReportsOncePerUserAction)
{
    // Runs the same drag with tracking off and then on, each time on a fresh widget with fresh
    // spies.
    for (bool tracking : {false, true}) {
        CSlider w(nullptr, "Strength", "", "", "%", 0, 100, 0);
        w.resize(300, 60);
        w.show();
        w.SetTracking(tracking);
        QSignalSpy changed(&w, &CSlider::SigValueChanged);
        QSignalSpy finished(&w, &CSlider::SigControlFinished);
        COpacitySlider *s = w.Slider();
        const QPoint start = handleRect(*s).center();
        QTest::mousePress(s, Qt::LeftButton, {}, start);
        for (int dx = 10; dx <= 40; dx += 10) {
            // Each move reports no button change but the left button held, as in a real drag; four
            // 10 px moves end 40 px right of the start.
            QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)), s->mapToGlobal(QPointF(start + QPoint(dx, 0))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s, &move);
        }
        // Counted before the release, so signals sent during the drag can be told apart from the
        // one sent on release.
        const int duringDrag = int(changed.count());
        QTest::mouseRelease(s, Qt::LeftButton, {}, start + QPoint(40, 0));
        EXPECT_NE(w.Value(), 50) << tracking;
        EXPECT_EQ(w.ValueBox()->value(), w.Value());
        // With tracking the value is reported during the drag; without it nothing comes until the
        // release, then exactly one change. In both cases the control reports finished once.
        if (tracking) {
            EXPECT_GE(duringDrag, 1);
        } else {
            EXPECT_EQ(duringDrag, 0);
            EXPECT_EQ(changed.count(), 1);
        }
        EXPECT_EQ(finished.count(), 1) << tracking;
    }
}

TEST_F(SliderFixture, SilentSetReportsNothingLater)
{
    CSlider w(nullptr, "Strength", "", "");
    w.resize(300, 60);
    w.show();
    QSignalSpy changed(&w, &CSlider::SigValueChanged);
    QSignalSpy finished(&w, &CSlider::SigControlFinished);
    // A silent set emits nothing, and the later click on the handle leaves the value as it is, so
    // it emits nothing either.
    w.SetValue(80, true);
    EXPECT_EQ(w.Value(), 80);
    COpacitySlider *s = w.Slider();
    const QPoint h = handleRect(*s).center();
    QTest::mouseClick(s, Qt::LeftButton, {}, h);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    // Relative value 1.0 maps to the top of the 0..100 range, and false lets the call emit one
    // change and one finish.
    w.SetRelativeValue(1.0f, false);
    EXPECT_EQ(w.Value(), 100);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FLOAT_EQ(w.GetRelativeValue(), 1.0f);
}

TEST_F(SliderFixture, EnterInTheValueBoxCommitsAndMovesTheFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *w = new CSlider(&window, "Radius", "", "", "px", 0, 100, 30);
    layout->addWidget(w);
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy changed(w, &CSlider::SigValueChanged);
    QSignalSpy finished(w, &CSlider::SigControlFinished);
    w->ValueBox()->setFocus();
    ASSERT_TRUE(w->ValueBox()->hasFocus());
    w->ValueBox()->selectAll();
    // Typing replaces the selected 30 with 73 but emits nothing until Return commits it.
    QTest::keyClicks(w->ValueBox(), "73");
    EXPECT_EQ(changed.count(), 0);  // no keyboard tracking
    QTest::keyClick(w->ValueBox(), Qt::Key_Return);
    EXPECT_EQ(w->Value(), 73);
    EXPECT_EQ(w->Slider()->value(), 73);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    // After the commit the focus moves from the value box to the slider.
    EXPECT_TRUE(w->Slider()->hasFocus());
}

TEST_F(SliderFixture, WheelOverAnUnfocusedSpinBoxScrollsTheArea)
{
    QScrollArea area;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *box = new GUI::CSpinBox;
    box->setRange(0, 100);
    box->setValue(50);
    layout->addWidget(box);
    // The spacing makes the content taller than the 200 px area, so the area has room to scroll.
    layout->addSpacing(2000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QApplication::setActiveWindow(&area);
    area.setFocus();
    ASSERT_FALSE(box->hasFocus());

    // An ignored wheel event travels on to the scroll area (Qt propagates real wheel events only).
    auto wheel = [&](GUI::CSpinBox *target) {
        const QPointF pos(5, 5);
        // An angle delta of -120 is one wheel notch downwards.
        QWheelEvent ev(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &ev);
        return ev.isAccepted();
    };
    // Without focus the spin box leaves the event unaccepted and its value unchanged, which lets a
    // real event reach the scroll area.
    EXPECT_FALSE(wheel(box));
    EXPECT_EQ(box->value(), 50);

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    // Once focused, the box takes the wheel and changes its value; the WheelFocus policy also lets
    // a wheel give it focus.
    EXPECT_TRUE(wheel(box));
    EXPECT_NE(box->value(), 50);
}

TEST(SpinBoxExt, SilentSettersAndMarking)
{
    GUI::CSpinBoxExt box(nullptr, 0, 10);
    // A new box over 0..10 starts at 5.
    EXPECT_EQ(box.value(), 5);
    box.show();
    QSignalSpy spy(&box, &GUI::CSpinBoxExt::SigValueChanged);
    box.SetDefaultEnabled(true);
    box.SetDefaultValue(5);
    // SetValue returns whether the value changed: 5 is already the value, while 7 is a change but
    // is set silently, so the spy stays at 0.
    EXPECT_FALSE(box.SetValue(5, false));
    EXPECT_TRUE(box.SetValue(7, true));
    EXPECT_EQ(spy.count(), 0);
    // Away from the default value, the text turns red.
    EXPECT_TRUE(box.styleSheet().contains("QSpinBox { color: #ff0000; }"));
    box.SetResetValue(99);  // bounded to the range
    // ResetValue(false) moves to the clamped reset value 10 and emits once.
    box.ResetValue(false);
    EXPECT_EQ(box.value(), 10);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(box.IsResetValue());
    EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
}

TEST_F(SliderFixture, GrooveNoWiderThanTheHandleDoesNotJump)
{
    COpacitySlider s(0, 100);
    s.show();
    const int handleWidth = handleRect(s).width();
    // Narrowing the widget to the handle's width leaves a groove at most one pixel wider than the
    // handle, with no span to jump along.
    s.setFixedSize(handleWidth, 40);
    s.SetValue(30, true);
    const QRect h = handleRect(s);
    ASSERT_LE(grooveRect(s).width(), h.width() + 1);
    QSignalSpy spy(&s, &COpacitySlider::SigValueChanged);
    // Beside the handle but inside the widget: a release there has nowhere to jump to.
    const QPoint outside(h.center().x(), h.bottom() + 2);
    ASSERT_FALSE(h.contains(outside));
    ASSERT_TRUE(s.rect().contains(outside));
    // A press and release below the handle but inside the widget must keep 30 and emit nothing.
    send(&s, QEvent::MouseButtonPress, outside);
    send(&s, QEvent::MouseButtonRelease, outside);
    EXPECT_EQ(s.value(), 30);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(SliderFixture, HoverStateTwoOnlyOverTheHandle)
{
    COpacitySlider s(0, 100);
    s.resize(220, 24);
    s.show();
    s.SetValue(0, true);
    // Hover events reach the slider only with WA_Hover set, so the slider must set it itself.
    EXPECT_TRUE(s.testAttribute(Qt::WA_Hover));
    auto hover = [&](const QPoint &pos) {
        QHoverEvent e(QEvent::HoverMove, QPointF(pos), s.mapToGlobal(QPointF(pos)), QPointF(-1, -1));
        QApplication::sendEvent(&s, &e);
        return s.HoverControl();
    };
    // HoverControl reads 2 with the pointer over the handle and 0 over the groove away from it.
    EXPECT_EQ(hover(handleRect(s).center()), 2);
    EXPECT_EQ(hover(pointFor(s, 80)), 0);
}

TEST_F(SliderFixture, OnlyASliderWithoutValueBoxTurnsTranslucent)
{
    CSlider plain(nullptr, "Strength", "", "");
    plain.SetOpacity(0.25f);
    // m_fOpacity is read directly: the plain slider takes 0.25, while the one with a value box
    // stays at 1.0.
    EXPECT_EQ(plain.Slider()->m_fOpacity, 0.25f);
    CSlider boxed(nullptr, "Strength", "", "", "%", 0, 100, 0);
    boxed.SetOpacity(0.25f);
    EXPECT_EQ(boxed.Slider()->m_fOpacity, 1.0f);
}

TEST(SliderCaptions, FontSizesFollowTheScreenClass)
{
    // Each row gives a screen width and the pixel font sizes expected for the min and max
    // captions, the name and the unit.
    struct { int screen, minMax, name, unit; } cases[] = {{1920, 9, 12, 10}, {2560, 11, 14, 12}, {3840, 13, 16, 14}};
    for (auto c : cases) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        CSlider w(nullptr, "Strength", "lo", "hi", "%", 0, 100, 0);
        w.show();
        // Finds the label by its text and returns its style sheet, or "missing" so that an absent
        // label fails the comparison instead of matching.
        auto style = [&](const QString &text) {
            for (QLabel *l : w.findChildren<QLabel *>())
                if (l->text() == text)
                    return l->styleSheet();
            return QString("missing");
        };
        const auto px = [](int n) { return QString("font: %1px;").arg(n); };
        EXPECT_EQ(style("lo"), px(c.minMax)) << c.screen;
        EXPECT_EQ(style("hi"), px(c.minMax)) << c.screen;
        EXPECT_EQ(style("Strength"), px(c.name)) << c.screen;
        EXPECT_EQ(style("%"), px(c.unit)) << c.screen;
    }
    // Restores width 1920, since this test does not use the fixture and the setting is global.
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
}
