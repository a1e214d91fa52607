/*
 * Tests the histogram dock through its child widgets and signals. Clicking a channel checkbox must
 * emit updateHistogram exactly once, and pressing the histogram label must emit showHistogram. The
 * label and dock sizes follow the screen width stored in the settings, and closeClicked is emitted
 * while the dock is still visible. The fixture sets one worker on a 1920x1080 screen both before
 * and after each test, so a screen width changed by one test does not carry into the next.
 */
#include "docks/HDRHistogramDockWidget.h"
#include "engine/core/MP_Settings.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class HistogramDockTest : public ::testing::Test {
protected:
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
    void TearDown() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

} // namespace

TEST_F(HistogramDockTest, EachSwitchAsksForOneRedraw)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    QSignalSpy redraw(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy recompute(&dock, &HDRHistogramDockWidget::showHistogram);
    QCheckBox *boxes[5] = {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox,
                           dock.m_pBlueCheckBox, dock.m_pCumulativeCheckBox};
    int switches[5];
    dock.getSwitches(switches);
    // Luminance, red, green and blue start switched on; cumulative starts off.
    EXPECT_EQ(std::vector<int>(switches, switches + 5), (std::vector<int>{1, 1, 1, 1, 0}));
    for (int i = 0; i < 5; ++i) {
        // Two clicks per box turn it one way and then back, so both directions are checked and
        // every box ends in its starting state.
        for (int round = 0; round < 2; ++round) {
            redraw.clear();
            QTest::mouseClick(boxes[i], Qt::LeftButton);
            EXPECT_EQ(redraw.count(), 1) << i << " " << round;
            dock.getSwitches(switches);
            // getSwitches must follow the checkbox state after every single click, not only at the
            // end.
            EXPECT_EQ(switches[i], boxes[i]->isChecked() ? 1 : 0);
        }
    }
    // Checkbox clicks only ask for a redraw; none of them asks for a new histogram computation.
    EXPECT_EQ(recompute.count(), 0);
}

TEST_F(HistogramDockTest, LabelPressAsksForOneRecomputation)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    QSignalSpy redraw(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy recompute(&dock, &HDRHistogramDockWidget::showHistogram);
    QTest::mousePress(dock.m_pHistogramLabel, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    EXPECT_EQ(recompute.count(), 1);
    // A press near the top-left corner and a press on the bottom-right pixel each give one more
    // emission, so presses anywhere on the label count.
    QTest::mousePress(dock.m_pHistogramLabel, Qt::LeftButton, Qt::NoModifier,
                      QPoint(dock.m_pHistogramLabel->width() - 1, dock.m_pHistogramLabel->height() - 1));
    EXPECT_EQ(recompute.count(), 2);
    EXPECT_EQ(redraw.count(), 0);
}

TEST_F(HistogramDockTest, SizesFollowTheScreenClass)
{
    struct SCase {
        int screen;
        QSize label;
    };
    // Each case pairs a screen width with the fixed label size expected for it; the screen height
    // is 1080 in every case.
    for (const SCase &c : {SCase{1920, {298, 187}}, SCase{2560, {348, 225}}, SCase{3840, {398, 262}}}) {
        MP_SettingsSetWorkersAndScreen(1, c.screen, 1080);
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
        EXPECT_EQ(dock.m_pHistogramLabel->minimumSize(), c.label) << c.screen;
        EXPECT_EQ(dock.m_pHistogramLabel->maximumSize(), c.label) << c.screen;
        // Fixed height: the content and 26 pixels of title.
        EXPECT_GT(dock.minimumHeight(), c.label.height() + 26) << c.screen;
        // Equal minimum and maximum height means the dock cannot be resized vertically.
        EXPECT_EQ(dock.minimumHeight(), dock.maximumHeight()) << c.screen;
        // 7 is Qt's closable, movable and floatable dock features together (1 + 2 + 4).
        EXPECT_EQ(int(dock.features()), 7);
    }
}

TEST_F(HistogramDockTest, PixmapAndClosing)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    QPixmap picture(20, 10);
    picture.fill(Qt::red);
    dock.setPixmap(picture);
    EXPECT_EQ(dock.m_pHistogramLabel->pixmap().size(), QSize(20, 10));

    bool visibleWhenReported = false;
    // The lambda records visibility at the moment the signal fires, which shows closeClicked is
    // emitted before the dock hides.
    QObject::connect(&dock, &HDRHistogramDockWidget::closeClicked,
                     [&] { visibleWhenReported = dock.isVisible(); });
    dock.show();
    dock.close();
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(dock.isVisible());
}
