/*
 * Checks the engine hold. While one thread holds it, other threads cannot enter, but the holder
 * can still start runs one at a time, with no re-entry during a run. A hold is refused during a
 * run or while another hold exists, and only the holding thread can release it.
 */
#include "engine/core/MP_EngineBusy.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Tries to enter on a new thread and leaves at once if it got in. The join comes before the flag
// is read, so the thread's write is seen.
bool EnterFromOtherThread()
{
    bool entered = false;
    std::thread t([&] {
        entered = MP_TryEnterEngine();
        if (entered)
            MP_LeaveEngine();
    });
    t.join();
    return entered;
}

} // namespace

TEST(EngineHoldTest, HolderEntersBetweenItsRunsOthersNever)
{
    ASSERT_FALSE(MP_IsEngineBusy());
    {
        MP_EngineHoldScope hold;
        ASSERT_TRUE(hold.held());
        EXPECT_FALSE(MP_TakeEngineHold()) << "one hold at a time, even on the same thread";
        EXPECT_FALSE(MP_IsEngineBusy()) << "free for the holder between runs";
        EXPECT_FALSE(EnterFromOtherThread());
        {
            MP_EngineBusyScope run;
            ASSERT_TRUE(run.entered());
            MP_EngineBusyScope reentered; // event processing during the run
            EXPECT_FALSE(reentered.entered());
        }
        MP_EngineBusyScope second;
        EXPECT_TRUE(second.entered());
    }
    EXPECT_TRUE(EnterFromOtherThread()) << "released with the scope";
    // No hold while a run is going.
    {
        MP_EngineBusyScope run;
        EXPECT_FALSE(MP_TakeEngineHold());
    }
    // Another thread cannot give the hold back.
    ASSERT_TRUE(MP_TakeEngineHold());
    std::thread([] { MP_ReleaseEngineHold(); }).join();
    EXPECT_FALSE(EnterFromOtherThread());
    MP_ReleaseEngineHold();
    EXPECT_TRUE(EnterFromOtherThread());
}
