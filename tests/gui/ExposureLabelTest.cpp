// The thumbnail label: what a click does under each switch, its border styles and its size by
// screen class.

#include "engine/core/MP_Settings.h"
#include "gui/HDRExposureLabel.h"
#include "gui/ShellServices.h"

#include <QtGui/QEnterEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The label's size depends on the screen class, and one test changes it, so each test resets it
// first.
class ExposureLabelTest : public ::testing::Test {
protected:
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

// A plain label toggles on a click. keepSelected keeps a highlighted label highlighted. Disabled
// clicks emit nothing and leave the state alone. With highlighting off, the click still emits but
// never highlights.
TEST_F(ExposureLabelTest, ClickFollowsTheSwitchesAndTheStateBeforeTheClick)
{
    struct Case {
        const char *name;
        bool keepSelected, clicksDisabled, highlightEnabled, before;
        int clicks;      // clicked() emitted
        bool after;      // m_bHighlighted after the click
    } const cases[] = {
        {"plain, off", false, false, true, false, 1, true},
        {"plain, on", false, false, true, true, 1, false},
        {"keep selected, off", true, false, true, false, 1, true},
        {"keep selected, on", true, false, true, true, 1, true},
        {"clicks disabled, on", false, true, true, true, 0, true},
        {"clicks disabled, off", true, true, true, false, 0, false},
        {"highlight disabled, off", false, false, false, false, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDRExposureLabel label;
        label.setHighlighted(c.before);
        label.m_bKeepSelected = c.keepSelected;
        label.m_bClicksDisabled = c.clicksDisabled;
        label.m_bHighlightEnabled = c.highlightEnabled;
        const QString styleBefore = label.styleSheet();
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        // A receiver that resets the label, as the docks do, must not change the outcome.
        QObject::connect(&label, &HDRExposureLabel::clicked, &label, [&label] { label.setHighlighted(false); });
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), c.clicks);
        // The receiver has already set the label to false, so an expected true here means the
        // label's own result wins over the receiver's reset.
        EXPECT_EQ(label.m_bHighlighted, c.after);
        // In these two modes the style sheet must be left unchanged as well as the state.
        if (!c.highlightEnabled || c.clicksDisabled) {
            EXPECT_EQ(label.styleSheet(), styleBefore);
        }
    }
}

TEST_F(ExposureLabelTest, BorderStylesAreExpandedAndFollowTheBorderWidth)
{
    IShellServices shell;
    HDRExposureLabel label;
    EXPECT_EQ(label.m_iBorderWidth, 2);
    label.setHighlighted(true);
    // The highlighted border is drawn at the border width plus 2: 2 gives 4px, and 5 gives 7px
    // below.
    EXPECT_TRUE(label.styleSheet().contains(QLatin1String("border-width: 4px")));
    EXPECT_FALSE(label.styleSheet().contains(QLatin1String("STYLE_")));
    label.m_iBorderWidth = 5;
    label.updateStyle(true);
    EXPECT_TRUE(label.styleSheet().contains(QLatin1String("border-width: 7px")));
    label.setHighlighted(false);
    // The unhighlighted style uses a 1px border with a gradient, whatever the border width is.
    EXPECT_TRUE(label.styleSheet().contains(QLatin1String("border-width: 1px")));
    EXPECT_TRUE(label.styleSheet().contains(QLatin1String("qlineargradient")));
    EXPECT_FALSE(label.styleSheet().contains(QLatin1String("STYLE_")));
    // The style alone leaves the state.
    label.updateStyle(true);
    EXPECT_FALSE(label.m_bHighlighted);
}

TEST_F(ExposureLabelTest, SizeBySreenClass)
{
    const struct {
        int screen, w, h;
    } cases[] = {{1920, 129, 78}, {2560, 154, 97}, {3840, 179, 116}};
    for (const auto &c : cases) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        HDRExposureLabel label;
        EXPECT_EQ(label.size(), QSize(c.w, c.h)) << c.screen;
        EXPECT_EQ(label.minimumSize(), label.maximumSize()) << c.screen;
    }
}

TEST_F(ExposureLabelTest, PointerAndDoubleClickSignals)
{
    HDRExposureLabel label;
    QSignalSpy entered(&label, &HDRExposureLabel::entered);
    QSignalSpy left(&label, &HDRExposureLabel::left);
    QSignalSpy doubled(&label, &HDRExposureLabel::doubleClicked);
    // Enter and leave are sent directly instead of moving a real pointer, so each signal is
    // expected exactly once.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(doubled.count(), 1);
}

} // namespace
