// The presets' pictures: rendered by the dock's timer on the GUI thread, two at most per tick, the
// checked category first; remade at once for the selected preset.

#include "tests/presets/PresetsTestSupport.h"

#include "platform/Platform.h"

namespace {

// Fixture with four system presets, A and B in "landscape" and C and D in "natural", so the render
// order can show which category goes first.
class PresetThumbnails : public PresetsDockTest {
protected:
    void SetUp() override
    {
        PresetsDockTest::SetUp();
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_a.ini"), QStringLiteral("A"), QStringLiteral("landscape"));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_b.ini"), QStringLiteral("B"), QStringLiteral("landscape"));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_c.ini"), QStringLiteral("C"), QStringLiteral("natural"));
        writePreset(systemFolder() + QStringLiteral("tavrelpp_v3_d.ini"), QStringLiteral("D"), QStringLiteral("natural"));
        // The preset files are written before makeDock, because the dock reads its presets while
        // it is built.
        makeDock();
        // The window the dock lives in is on screen.
        shell->show();
    }
    // Calls the slot by name and synchronously, so each call is exactly one timer tick with no
    // waiting on the 20 ms timer; if the slot is renamed, invokeMethod returns false, tick ignores
    // that, and nothing runs.
    void tick() { QMetaObject::invokeMethod(dock.get(), "createOnePreview", Qt::DirectConnection); }
    // Returns the titles of the boxes flagged as rendered, in box order; each flagged box must
    // also hold a non-null pixmap, so a flag set without a picture fails the test.
    QStringList rendered() const
    {
        QStringList list;
        for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes)
            if (box->m_bPreviewCalculated) {
                list << box->title();
                EXPECT_FALSE(box->m_pPreviewLabel->pixmap().isNull()) << box->title().toStdString();
            }
        return list;
    }
};

TEST_F(PresetThumbnails, TicksRenderTheCheckedCategoryFirstTwoAtMost)
{
    SSmallSeries series;
    dock->show();
    // The category buttons are hidden but still choose: "Natürlich".
    dock->m_vecFilterButtons[0]->setChecked(false);
    dock->m_vecFilterButtons[2]->setChecked(true);
    // Each entry is the list after one more tick: A and C after the first, B and D added by the
    // second, and nothing new on the third once all four are done.
    const QStringList expected[] = {{"A", "C"}, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}};
    for (const QStringList &after : expected) {
        tick();
        EXPECT_EQ(rendered(), after);
    }
    // The timer keeps running after every picture is made, and the busy count is back to 0, so
    // each tick leaves it balanced.
    EXPECT_TRUE(dock->m_timerPreview.isActive());
    EXPECT_EQ(dock->m_timerPreview.interval(), 20);
    EXPECT_EQ(dock->m_iPreviewBusy, 0);
}

TEST_F(PresetThumbnails, NothingIsRenderedWhileHiddenOrWithoutASeries)
{
    dock->show();
    tick();  // no series
    EXPECT_TRUE(rendered().isEmpty());
    {
        SSmallSeries series;
        dock->hide();
        // Started by hand so the test can check that a tick while hidden leaves the timer running.
        dock->m_timerPreview.start(20);
        tick();
        EXPECT_TRUE(rendered().isEmpty());
        EXPECT_TRUE(dock->m_timerPreview.isActive());
        // Shown again, the pending pictures follow.
        dock->show();
        tick();
        // With "Alle" checked the order is the box order, so one tick after showing gives the
        // first two.
        EXPECT_EQ(rendered(), (QStringList{"A", "B"}));
    }
    EXPECT_EQ(dock->m_iPreviewBusy, 0);
}

TEST_F(PresetThumbnails, UpdateRemakesTheSelectedPictureAtOnceAndAppliesIt)
{
    SSmallSeries series;
    shell->renderThumbnails = true;
    // Box 0 is marked as already pictured and box 2 (C) as the applied one; afterwards only C
    // counts as rendered, so the update drops the other flag and remakes the applied picture
    // before running it.
    dock->m_vecPresetGroupBoxes[0]->m_bPreviewCalculated = true;
    dock->m_vecPresetGroupBoxes[2]->m_bCalculated = true;
    dock->updatePreviews();
    EXPECT_EQ(shell->calls, (QStringList{"thumbnail:C", "run:C"}));
    EXPECT_EQ(rendered(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(highlightedTitles(), QStringList{QStringLiteral("C")});
    EXPECT_TRUE(dock->m_timerPreview.isActive());

    // Nothing applied and nothing shown: the first box is run without a highlight.
    for (HDRPresetGroupBox *box : dock->m_vecPresetGroupBoxes) {
        box->m_bCalculated = false;
        box->m_bVisibleState = false;
        box->setHighlighted(false);
    }
    shell->calls.clear();
    dock->updatePreviews();
    EXPECT_EQ(shell->calls, (QStringList{"thumbnail:A", "run:A"}));
    EXPECT_TRUE(highlightedTitles().isEmpty());
}

// Raw tick counter shared with fakeClock; it is never reset, so the test measures differences from
// a reading taken just before each call.
double g_FakeTicks = 0.0;
double fakeClock()
{
    // Every reading is 10 ms later.
    g_FakeTicks += Platform::ClockFrequency() / 100.0;
    return g_FakeTicks;
}

TEST_F(PresetThumbnails, StopWaitsForARunningTickAtMostTwoSeconds)
{
    Platform::SetClockOverride(fakeClock);
    const double frequency = Platform::ClockFrequency();
    dock->m_timerPreview.start(20);
    dock->m_iPreviewBusy = 1;  // as inside a tick
    const double before = g_FakeTicks;
    // The fake clock moves only when it is read, so waitedMs counts the readings the stop made:
    // 200 readings of 10 ms give 2000 ms, and the check allows fewer than 210.
    dock->stopPreviewCreation();
    const double waitedMs = (g_FakeTicks - before) / frequency * 1000.0;
    dock->m_iPreviewBusy = 0;
    const double idleBefore = g_FakeTicks;
    dock->stopPreviewCreation();
    // With nothing busy, the stop must return after fewer than 10 readings.
    const double idleMs = (g_FakeTicks - idleBefore) / frequency * 1000.0;
    // Cleared before the checks so the fake clock does not carry into later tests.
    Platform::SetClockOverride(nullptr);
    EXPECT_GE(waitedMs, 2000.0);
    EXPECT_LT(waitedMs, 2100.0);
    EXPECT_LT(idleMs, 100.0);
    EXPECT_FALSE(dock->m_timerPreview.isActive());
}

} // namespace
