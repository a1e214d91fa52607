/*
 * Checks that setting the alignment quality fills the process-wide alignment globals with a fixed
 * table per quality, and that qualities outside 0 to 4 behave as 1. It also checks what the setter
 * prints when verbose logging is on. Each test spoils some globals before the call, so only values
 * that the setter writes can pass. Each test ends by setting quality 1 again, because the globals
 * outlive it. stdout is captured around the setters to compare their exact output.
 */
#include "engine/core/MP_NeighbourSettings.h"

#include <gtest/gtest.h>

// The preset values the series alignment reads; qualities outside 0..4 select 1.
TEST(AlignPreset, PassValuesFollowTheQuality)
{
    // Passes rise from 4 to 7 with the quality, with 4 sharing 7. -1 and 5 are stored as 1 and
    // take its 5 passes.
    const struct {
        int quality, stored, passes;
    } cases[] = {{0, 0, 4}, {1, 1, 5}, {2, 2, 6}, {3, 3, 7}, {4, 4, 7}, {5, 1, 5}, {-1, 1, 5}};
    for (const auto &c : cases) {
        // Spoiled before each call so that the check sees the setter write them.
        MP_align_skip_on_no_change = 0;
        MP_align_pass_min_improvement = 1.0f;
        MP_UI_SetAlignQuality(c.quality);
        EXPECT_EQ(MP_UI_GetAlignQuality(), c.stored) << c.quality;
        EXPECT_EQ(MP_align_max_passes, c.passes) << c.quality;
        EXPECT_FLOAT_EQ(MP_align_pass_min_improvement, 0.002f);
        EXPECT_EQ(MP_align_skip_on_no_change, 1);
    }
    // Restores quality 1 for the tests that follow, since the globals are shared.
    MP_UI_SetAlignQuality(1);
}

#include "engine/core/MP_Settings.h"

#include <cstdio>
#include <string>

namespace {

std::string SetQualityCapturing(int quality)
{
    testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(quality);
    // printf output may still sit in the stdio buffer; flushing moves it into the capture before
    // it is read.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(AlignPreset, EveryQualitySetsItsTable)
{
    struct Row {
        int quality, skipY, detailSkip;
        float radius, zoomPercent;
        int zoomSteps, zoomCentre, zoomRate;
        float maxAngle;
        int angleSteps, rotateCentre, rotateRate;
    };
    // Quality 4 breaks the steady rise with 360 zoom steps, 325 angle steps and a rate of 200.
    const Row rows[] = {
        {0, 20, 20, 0.06f, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80},
        {1, 30, 30, 0.10f, 0.10f, 20, 3, 100, 5.0f, 10, 2, 100},
        {2, 40, 60, 0.16f, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100},
        {3, 50, 90, 0.24f, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100},
        {4, 70, 120, 0.30f, 0.20f, 360, 7, 200, 8.0f, 325, 7, 200},
    };
    for (const Row &r : rows) {
        // Spoil the fixed values first: every preset sets them again.
        MP_align_use_self_congruence = 1;
        MP_align_scroll_skiplimit_x = 3;
        MP_def_pic_percentil_for_equal = 0.5f;
        MP_align_rotate_singleskip = 0;
        MP_UI_SetAlignQuality(r.quality);
        EXPECT_EQ(MP_align_scroll_skiplimit_y, r.skipY) << r.quality;
        EXPECT_EQ(MP_align_detail_skiplimit, r.detailSkip) << r.quality;
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, r.radius) << r.quality;
        EXPECT_FLOAT_EQ(MP_align_zoom_percent, r.zoomPercent) << r.quality;
        EXPECT_EQ(MP_align_zoom_steps, r.zoomSteps) << r.quality;
        EXPECT_EQ(MP_align_zoom_centersteps, r.zoomCentre) << r.quality;
        EXPECT_EQ(MP_align_zoom_abtastrate, r.zoomRate) << r.quality;
        // For zoom and rotation alike, the centre rate always equals the plain rate.
        EXPECT_EQ(MP_align_zoom_centre_abtastrate, r.zoomRate) << r.quality;
        EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, r.maxAngle) << r.quality;
        EXPECT_EQ(MP_align_rotate_anglesteps, r.angleSteps) << r.quality;
        EXPECT_EQ(MP_align_rotate_centersteps, r.rotateCentre) << r.quality;
        EXPECT_EQ(MP_align_rotate_abtastrate, r.rotateRate) << r.quality;
        EXPECT_EQ(MP_align_rotate_centre_abtastrate, r.rotateRate) << r.quality;

        EXPECT_EQ(MP_align_use_self_congruence, 0);
        EXPECT_EQ(MP_align_pass_reduce, 0);
        EXPECT_FLOAT_EQ(MP_def_pic_min_equality, 0.5f);
        EXPECT_FLOAT_EQ(MP_align_minimum_improvement, 0.001f);
        EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
        EXPECT_EQ(MP_align_zoom_predict_direction, 0);
        EXPECT_FLOAT_EQ(MP_align_zoom_centerspan, 1.0f);
        EXPECT_FLOAT_EQ(MP_align_rotate_centerspan, 1.0f);
        EXPECT_EQ(MP_align_rotate_singleskip, 1);
        EXPECT_EQ(MP_align_scroll_abtastrate, 37);
        // INT_MAX, the largest int.
        EXPECT_EQ(MP_align_scroll_skiplimit_x, 2147483647);
    }
    MP_UI_SetAlignQuality(1);
}

TEST(AlignPreset, VerboseBlockOfQualityOne)
{
    // Saved here and restored at the end, since the verbose level and the MTB size are
    // process-wide too.
    const int verbose = MP_UI_GetVerbose();
    const int mtb = MP_UI_GetAlignMTBSize();
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignMTBSize(4);
    // Nothing is printed at verbose level 0.
    EXPECT_EQ(SetQualityCapturing(1), "") << "silent without verbose logging";
    MP_UI_SetVerbose(1);
    // The block uses \r\n line ends and prints floats with six decimals. Its values are quality
    // 1's row, and the MTB line shows the 4 set above.
    const std::string expected = "----------------------------------------- \r\n"
                                 "Align Quality: 1\r\n"
                                 "----------------------------------------- \r\n"
                                 "MP_align_mtb_size              : 4\r\n"
                                 "MP_align_skip_on_no_change     : 1\r\n"
                                 "MP_align_use_self_congruence   : 0\r\n"
                                 "MP_align_pass_reduce           : 0\r\n"
                                 "\r\n"
                                 "MP_def_pic_min_equality        : 0.500000\r\n"
                                 "MP_align_minimum_improvement   : 0.001000\r\n"
                                 "MP_def_pic_percentil_for_equal : 0.990000\r\n"
                                 "\r\n"
                                 "MP_align_zoom_predict_direction: 0\r\n"
                                 "\r\n"
                                 "MP_align_scroll_radius         : 0.100000\r\n"
                                 "MP_align_scroll_abtastrate     : 37\r\n"
                                 "\r\n"
                                 "MP_align_zoom_percent          : 0.100000\r\n"
                                 "MP_align_zoom_steps            : 20\r\n"
                                 "MP_align_zoom_centersteps      : 3\r\n"
                                 "MP_align_zoom_abtastrate       : 100\r\n"
                                 "MP_align_zoom_centerspan       : 1.000000\r\n"
                                 "\r\n"
                                 "MP_align_rotate_maxangle       : 5.000000\r\n"
                                 "MP_align_rotate_anglesteps     : 10\r\n"
                                 "MP_align_rotate_centersteps    : 2\r\n"
                                 "MP_align_rotate_abtastrate     : 100\r\n"
                                 "MP_align_rotate_centerspan     : 1.000000\r\n"
                                 "MP_align_rotate_singleskip     : 1\r\n"
                                 "----------------------------------------- \r\n";
    EXPECT_EQ(SetQualityCapturing(1), expected);
    // Out-of-range qualities act as 1, and say so.
    for (const int q : {-1, 7}) {
        const std::string out = SetQualityCapturing(q);
        EXPECT_EQ(out, expected) << q;
        EXPECT_EQ(MP_align_zoom_steps, 20) << q;
    }
    // The MTB size setter stores 4 for anything but 2 and 6, and prints what it stored.
    for (const auto &c : {std::pair{3, 4}, std::pair{2, 2}, std::pair{6, 6}, std::pair{-1, 4}}) {
        testing::internal::CaptureStdout();
        MP_UI_SetAlignMTBSize(c.first);
        fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP_UI_SetAlignMTBSize: " + std::to_string(c.second) + "\r\n");
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.second);
    }
    MP_UI_SetAlignMTBSize(mtb);
    MP_UI_SetVerbose(verbose);
}
