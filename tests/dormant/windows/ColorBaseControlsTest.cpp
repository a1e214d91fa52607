/*
 * Tests the colour module's three base sliders for hue, saturation and value. They check that the
 * slider ranges follow the kind of control (source or destination), that values outside a range
 * are clamped, and that a double click on a handle resets hue, saturation and value to 0, 100 and
 * 100. They also check that dragging a slider emits only that slider's finished signal, once, on
 * release. The helpers find the handle's centre through the slider's own style and send raw mouse
 * events, so the clicks land where the handle is actually drawn.
 */
#include "dormant/colourmodule/ColorBaseControls.h"

#include "gui/Sliders.h"
#include "gui/ValueHelpers.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionSlider>

#include <gtest/gtest.h>

using ColorModule::CColorBaseControls;

namespace {

// The slider's own style option: the groove gradient's style sheet moves the handle.
struct SOption : QSlider {
    using QSlider::initStyleOption;
};

// The cast gives access to QSlider's protected initStyleOption, so the handle rectangle comes from
// the slider's current style, which its style sheet affects.
QPoint handleCentre(GUI::COpacitySlider *s)
{
    QStyleOptionSlider opt;
    static_cast<SOption *>(static_cast<QSlider *>(s))->initStyleOption(&opt);
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

void send(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // A release carries no held buttons; a press or double click carries the left button.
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

} // namespace

TEST(ColorBaseControls, RangesByKindAndTheResetToPureRed)
{
    CScreenWidth screen(1920);
    struct SCase {
        int kind;
        int low;
        const char *hueTitle;
    };
    // Saturation and value start at 10 for a source and at 0 for a destination; hue spans 0 to 359
    // for both.
    for (const SCase &c : {SCase{CColorBaseControls::eSOURCE, 10, "Quell Farbton"},
                           SCase{CColorBaseControls::eDESTINATION, 0, "Ziel Farbton"}}) {
        SCOPED_TRACE(c.kind);
        CColorBaseControls controls(c.kind, nullptr);
        controls.resize(500, 200);
        controls.show();
        GUI::CSlider *hue = controls.m_pHueSlider;
        GUI::CSlider *sliders[3] = {hue, controls.m_pSatSlider, controls.m_pValSlider};
        for (GUI::CSlider *s : sliders)
            ASSERT_NE(s, nullptr);
        EXPECT_EQ(hue->Minimum(), 0);
        EXPECT_EQ(hue->Maximum(), 359);
        EXPECT_EQ(hue->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        EXPECT_EQ(hue->maximumWidth(), 372);
        EXPECT_TRUE(hue->toolTip().startsWith(QStringLiteral("<H4><p>tooltip Color Adjust Window ")));
        bool titled = false;
        for (const QLabel *label : hue->findChildren<QLabel *>())
            titled = titled || label->text() == QString::fromUtf8(c.hueTitle);
        EXPECT_TRUE(titled);
        for (GUI::CSlider *s : {controls.m_pSatSlider, controls.m_pValSlider}) {
            EXPECT_EQ(s->Minimum(), c.low);
            EXPECT_EQ(s->Maximum(), 100);
            // 0 lies below a source's minimum, so the value reads back as the kind's low end.
            s->SetValue(0, true);
            EXPECT_EQ(s->Value(), c.low);
        }
        hue->SetValue(400, true);
        EXPECT_EQ(hue->Value(), 359);

        // A double click on a handle returns to pure red: 0 degrees, 100 %, 100 %.
        hue->SetValue(200, true);
        for (GUI::CSlider *s : {controls.m_pSatSlider, controls.m_pValSlider})
            s->SetValue(50, true);
        const int expected[3] = {0, 100, 100};
        for (int i = 0; i < 3; ++i) {
            doubleClick(sliders[i]->Slider(), handleCentre(sliders[i]->Slider()));
            EXPECT_EQ(sliders[i]->Value(), expected[i]) << i;
        }
    }
    // Kind 7 matches neither kind and creates no sliders.
    CColorBaseControls none(7, nullptr);
    EXPECT_EQ(none.m_pHueSlider, nullptr);
    EXPECT_EQ(none.m_pValSlider, nullptr);
}

TEST(ColorBaseControls, ADragReportsItsSliderOnceOnRelease)
{
    CScreenWidth screen(1920);
    CColorBaseControls controls(CColorBaseControls::eSOURCE, nullptr);
    controls.resize(500, 200);
    controls.show();
    QSignalSpy hue(&controls, &CColorBaseControls::SigHueFinished);
    QSignalSpy sat(&controls, &CColorBaseControls::SigSatFinished);
    QSignalSpy val(&controls, &CColorBaseControls::SigValFinished);
    struct SCase {
        GUI::CSlider *slider;
        QSignalSpy *mine;
    };
    for (const SCase &c : {SCase{controls.m_pHueSlider, &hue}, SCase{controls.m_pSatSlider, &sat},
                           SCase{controls.m_pValSlider, &val}}) {
        GUI::COpacitySlider *s = c.slider->Slider();
        const int before = c.slider->Value();
        const QPoint start = handleCentre(s);
        QTest::mousePress(s, Qt::LeftButton, {}, start);
        // The moves carry the left button as held, while the event button is none, as in a real
        // drag.
        for (int dx = 10; dx <= 60; dx += 10) {
            const QPoint at = start + QPoint(dx, 0);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), s->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s, &move);
        }
        // Nothing is emitted while the handle is still held.
        EXPECT_EQ(hue.count() + sat.count() + val.count(), 0);
        QTest::mouseRelease(s, Qt::LeftButton, {}, start + QPoint(60, 0));
        EXPECT_NE(c.slider->Value(), before);
        EXPECT_EQ(c.mine->count(), 1);
        EXPECT_EQ(hue.count() + sat.count() + val.count(), 1);
        // The spies are cleared so the next slider's totals start at zero.
        hue.clear();
        sat.clear();
        val.clear();
    }
}
