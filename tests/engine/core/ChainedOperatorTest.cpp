/*
 * Checks MP_RunChainedOperator against one dispatch entry whose driver is swapped during the test
 * and restored from a saved copy at the end. With MP_KernelNotBuiltYet as driver and no lead
 * driver, the call returns 0 and copies source to destination. It leaves an in-place buffer as it
 * was and writes nothing when width is 0. With a recording driver, that driver's result and writes
 * come back, and the driver sees the caller's progress offset and range unchanged.
 */
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

int g_seen = 0;
float g_offset = -1.0f, g_range = -1.0f;

// Counts its runs, keeps the progress window it saw, fills all w*h*3 samples with 42 and returns
// -1, so the test can tell that its result is passed through.
int marking(int w, int h, unsigned short*, unsigned short* d, int, int, MP_Params*)
{
    ++g_seen;
    g_offset = MP_CurrentProgressOffset;
    g_range = MP_CurrentProgressRange;
    for (int i = 0; i < w * h * 3; ++i)
        d[i] = 42;
    return -1;
}

// A key that stays a stand-in while this runs: its entry is set back afterwards.
constexpr const char* kKey = "MP_calcPixelAddGrain";

TEST(ChainedOperatorTest, StandInCopiesAndDriverRunsUnderTheCallersProgress)
{
    MP_KernelDispatchEntry* e = MP_FindKernelDispatchEntry(kKey);
    ASSERT_NE(e, nullptr);
    const MP_KernelDispatchEntry saved = *e;
    auto params = std::make_unique<MP_Params>();
    std::vector<unsigned short> src = {1, 2, 3, 4, 5, 6}, dst(6, 9);

    e->driver = MP_KernelNotBuiltYet;
    e->driverWithLead = nullptr;
    EXPECT_EQ(MP_RunChainedOperator(kKey, 2, 1, src.data(), dst.data(), 6, 6, params.get()), 0);
    EXPECT_EQ(dst, src);
    std::vector<unsigned short> same = src;
    EXPECT_EQ(MP_RunChainedOperator(kKey, 2, 1, same.data(), same.data(), 6, 6, params.get()), 0);
    EXPECT_EQ(same, src);
    std::vector<unsigned short> untouched(6, 9);
    EXPECT_EQ(MP_RunChainedOperator(kKey, 0, 1, src.data(), untouched.data(), 6, 6, params.get()), 0);
    EXPECT_EQ(untouched, std::vector<unsigned short>(6, 9));

    e->driver = marking;
    // Set just before the call, so the driver can be checked for these exact values rather than a
    // rescaled window.
    MP_CurrentProgressOffset = 0.3f;
    MP_CurrentProgressRange = 0.05f;
    EXPECT_EQ(MP_RunChainedOperator(kKey, 2, 1, src.data(), dst.data(), 6, 6, params.get()), -1);
    EXPECT_EQ(g_seen, 1);
    EXPECT_EQ(g_offset, 0.3f);
    EXPECT_EQ(g_range, 0.05f);
    EXPECT_EQ(dst, std::vector<unsigned short>(6, 42));
    *e = saved;
}

} // namespace
