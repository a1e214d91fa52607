/*
 * Checks that MP_InitParamsFromSettings overwrites a block filled with 0x5A bytes: the
 * caller-facing fields take the started settings and the given preview scale, and every other
 * field, the depth map included, becomes zero.
 */
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"

#include <gtest/gtest.h>

TEST(ParamsTest, CallerFieldsComeFromSettings)
{
    MP_SettingsResetToProgramStart();
    MP_SettingsSetWorkersAndScreen(4, 1920, 1080);
    MP_SettingsApplyStartValues();
    MP_Params p;
    std::memset(&p, 0x5A, sizeof p);
    MP_InitParamsFromSettings(&p, 0.25f);
    EXPECT_EQ(p.loopstep, 1);
    EXPECT_EQ(p.lumg, 0.3334f);
    EXPECT_EQ(p.previewscalingfactor, 0.25f);
    EXPECT_EQ(p.kernel_exponent, 4.0f);
    // Everything else is zero, the depth-map reference included.
    EXPECT_EQ(p.p[10][255], 0.0f);
    EXPECT_EQ(p.lx[1000], 0);
    EXPECT_EQ(p.depthmap, 0u);
    MP_SettingsResetToProgramStart();
}
