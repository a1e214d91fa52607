/*
 * Checks how HDRProgressThread picks its single active operation, sets its show delay, and handles
 * its window when an operation ends. ProgressFixture installs the fake window hooks and a frozen
 * test clock. It also installs a Recorder, which the create hook attaches to each new thread. A
 * thread takes the active slot in its constructor only when the option is not 0 and no other
 * thread holds it. The static announce and report calls go to whichever thread is active.
 */
#include "tests/engine/core/ProgressTestSupport.h"

#include <memory>

namespace {

using namespace progresstest;

class ProgressThreadTest : public ProgressFixture {};

TEST_F(ProgressThreadTest, ShowDelayFollowsTheOption)
{
    struct Case {
        int option;
        int callerDelay;
        int delay;
    };
    // Options 1 and 2 fix the delay at 500 and 1000 whatever the caller asks, while option 3 takes
    // the caller's delay, so {3, 0} gives 0.
    const Case cases[] = {{1, 0, 500}, {1, 1000, 500}, {2, 0, 1000}, {2, 500, 1000}, {3, 0, 0}, {3, 500, 500}};
    for (const Case& c : cases) {
        MP_UI_SetProgressWindowOption(c.option);
        // Each thread is destroyed at the end of its loop pass, which frees the slot for the next
        // one and leaves it empty after the loop.
        HDRProgressThread t(1, c.callerDelay);
        EXPECT_EQ(HDRProgressThread::active(), &t);
        EXPECT_EQ(t.showDelay(), c.delay) << "option " << c.option << ", caller " << c.callerDelay;
    }
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
}

TEST_F(ProgressThreadTest, OptionNeverLeavesTheThreadInactive)
{
    // With option 0 the thread is inert: it makes no create call, and the static calls find no
    // active thread to send to.
    MP_UI_SetProgressWindowOption(0);
    {
        HDRProgressThread t(1, 0);
        EXPECT_EQ(HDRProgressThread::active(), nullptr);
        EXPECT_FALSE(t.isRunning());
        EXPECT_EQ(t.window(), nullptr);
        HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);
        HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
    }
    EXPECT_EQ(g_createCalls, 0);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ProgressThreadTest, DelayZeroShowsBeforeTheFirstReport)
{
    {
        HDRProgressThread t(1, 0);
        // Both events are already recorded when the constructor returns, with no event processing,
        // so a zero delay shows the window during construction.
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"show", "repaint"}));
    }
    recorder.clear();
    {
        HDRProgressThread t(1, 500);
        EXPECT_TRUE(recorder.events.empty());
    }
}

TEST_F(ProgressThreadTest, SecondThreadStaysInactiveAndItsReportsReachTheFirst)
{
    auto first = std::make_unique<HDRProgressThread>(2, 500);
    HDRProgressThread::announceStep(CATEGORY_LOADIMAGE, false);
    {
        HDRProgressThread second(1, 0);
        EXPECT_EQ(HDRProgressThread::active(), first.get());
        EXPECT_FALSE(second.isRunning());
        EXPECT_EQ(g_createCalls, 1);
        // These calls reach the first thread. HDR joins its step list, and the finished LOADIMAGE
        // step alone gives an overall of 1/1.5 across the two announced steps. Once HDR also
        // reports 1.0 below, the overall is 1.
        HDRProgressThread::announceStep(CATEGORY_HDR, false);
        HDRProgressThread::reportProgress(CATEGORY_LOADIMAGE, 1.0f);
    }
    // Destroying the second one left the first one, its steps and fractions alone.
    EXPECT_EQ(HDRProgressThread::active(), first.get());
    HDRProgressThread::reportProgress(CATEGORY_HDR, 1.0f);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_FLOAT_EQ(recorder.messages[0].overall, 1.0f / 1.5f);
    EXPECT_FLOAT_EQ(recorder.messages[1].overall, 1.0f);

    first.reset();
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
    HDRProgressThread third(1, 500);
    EXPECT_EQ(HDRProgressThread::active(), &third);
}

TEST_F(ProgressThreadTest, NewOperationStartsWithAnEmptyStepList)
{
    {
        HDRProgressThread t(1, 500);
        // The true argument freezes this operation's step list. The next thread starts with an
        // empty, unfrozen list, so POSTPROCESSING is accepted there, and the report for BATCH,
        // which that operation never announced, sends nothing.
        HDRProgressThread::announceStep(CATEGORY_BATCH, true);
    }
    HDRProgressThread t(1, 500);
    HDRProgressThread::announceStep(CATEGORY_POSTPROCESSING, false);  // not frozen any more
    HDRProgressThread::reportProgress(CATEGORY_BATCH, 1.0f);
    HDRProgressThread::reportProgress(CATEGORY_POSTPROCESSING, 0.5f);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].message.iStepId, CATEGORY_POSTPROCESSING);
}

TEST_F(ProgressThreadTest, SwitchingOffDuringAnOperationStillEndsIt)
{
    auto t = std::make_unique<HDRProgressThread>(1, 500);
    ASSERT_TRUE(t->isRunning());
    MP_UI_SetProgressWindowOption(0);
    t.reset();
    EXPECT_EQ(HDRProgressThread::active(), nullptr);
    MP_UI_SetProgressWindowOption(3);
    HDRProgressThread next(1, 500);
    EXPECT_EQ(HDRProgressThread::active(), &next);
}

TEST_F(ProgressThreadTest, ShortOperationWithoutErrorNeverShowsTheWindow)
{
    FakeWindow window;
    g_fakeWindow = &window;
    {
        HDRProgressThread t(1, 500);
        EXPECT_EQ(t.window(), reinterpret_cast<HDRProgressWindow*>(&window));
    }
    // Flushes queued signals before counting, so a late show would still be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.count("show"), 0);
    EXPECT_EQ(window.errorStates, 0);
    EXPECT_EQ(window.destroyed, 1);
}

TEST_F(ProgressThreadTest, ErrorKeepsTheWindowUntilContinue)
{
    struct Case {
        int highestType;
        bool waits;
    };
    // Type 2 makes the ending thread call showErrorState. Its queued continue press is handled
    // while the operation is still finishing, so the press finds the thread running. Type 1 ends
    // with no press.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        FakeWindow window;
        window.highestType = c.highestType;
        g_fakeWindow = &window;
        recorder.clear();
        {
            HDRProgressThread t(1, 500);
            HDRProgressThread::finishActive();  // the main window closing first
        }
        EXPECT_EQ(window.continuePresses, c.waits ? 1 : 0) << c.highestType;
        EXPECT_EQ(window.runningAtContinue, c.waits) << c.highestType;
        QCoreApplication::processEvents();
        EXPECT_EQ(window.errorStates, c.waits ? 1 : 0) << c.highestType;
        // Ended within the show delay: shown at the end only when it waits for continue.
        EXPECT_EQ(recorder.count("show"), c.waits ? 1 : 0) << c.highestType;
        EXPECT_EQ(window.destroyed, 1);
    }
}

TEST_F(ProgressThreadTest, HideWindowOnlyActsOnAChange)
{
    FakeWindow window;
    // The window starts visible, so only the second and fourth calls change it, and only those
    // reach the setHidden hook.
    window.hidden = false;
    g_fakeWindow = &window;
    HDRProgressThread t(1, 500);
    HDRProgressThread::hideWindow(false);
    HDRProgressThread::hideWindow(true);
    HDRProgressThread::hideWindow(true);
    HDRProgressThread::hideWindow(false);
    EXPECT_EQ(window.hideCalls, (std::vector<bool>{true, false}));
}

} // namespace
