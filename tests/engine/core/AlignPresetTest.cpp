#include "engine/core/MP_NeighbourSettings.h"

#include <gtest/gtest.h>

// The preset values the series alignment reads; qualities outside 0..4 select 1.
TEST(AlignPreset, PassValuesFollowTheQuality)
{
    const struct {
        int quality, stored, passes;
    } cases[] = {{0, 0, 4}, {1, 1, 5}, {2, 2, 6}, {3, 3, 7}, {4, 4, 7}, {5, 1, 5}, {-1, 1, 5}};
    for (const auto &c : cases) {
        MP_align_skip_on_no_change = 0;
        MP_align_pass_min_improvement = 1.0f;
        MP_UI_SetAlignQuality(c.quality);
        EXPECT_EQ(MP_UI_GetAlignQuality(), c.stored) << c.quality;
        EXPECT_EQ(MP_align_max_passes, c.passes) << c.quality;
        EXPECT_FLOAT_EQ(MP_align_pass_min_improvement, 0.002f);
        EXPECT_EQ(MP_align_skip_on_no_change, 1);
    }
    MP_UI_SetAlignQuality(1);
}
