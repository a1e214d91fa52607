// What the series relies on of the alignment and deghosting functions: the memory probe, images
// left as they are when nothing is done, and a call record tests can script.
#include "engine/operators/hdr/MP_Alignment.h"
#include "engine/operators/hdr/MP_DeGhost.h"
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(AlignmentStandIns, MemoryProbeAnswersOneToSixtyFour)
{
    EXPECT_EQ(MP_GetMaxImageBufferCount(64, 48, 8), 64);
    EXPECT_EQ(MP_GetMaxImageBufferCount(0, 0, 8), 64);
    // Far more than any machine holds: the lowest answer is 1, never 0.
    EXPECT_EQ(MP_GetMaxImageBufferCount(1 << 30, 1 << 30, 8), 1);
}

TEST(AlignmentStandIns, PassesLeaveTheImageWhenTheyCannotWork)
{
    MP_StandInReset();
    std::vector<uint16_t> master(64 * 48 * 3, 100), image(64 * 48 * 3, 7);
    const std::vector<uint16_t> before = image;
    float eq0 = -1, eq1 = -1;
    int l = -1, t = -1, r = -1, b = -1;
    // No reference bitmap: the pass cannot measure anything.
    EXPECT_EQ(AlignScroll(-1, nullptr, master.data(), image.data(), 64, 48, 0.5f, 0.5f, &eq0, &eq1, &l, &t, &r, &b,
                          nullptr),
              eALIGN_OUT_OF_MEMORY);
    EXPECT_EQ(r, 64);
    EXPECT_EQ(b, 48);
    EXPECT_EQ(AlignMikro(-1, nullptr, master.data(), image.data(), 64, 48, 0, &eq0, &eq1, nullptr),
              eALIGN_OUT_OF_MEMORY);
    std::vector<int16_t> ghost(64 * 48, 3);
    EXPECT_EQ(MP_CalcDeGhostWeights(64, 48, 64, 48, image.data(), nullptr, ghost.data(), ghost.data(), 0.5f), 0);
    EXPECT_EQ(MP_MatchExposureByGamma(64, 48, 64, 48, 0.5f, 0.5f, image.data(), image.data()), 0);
    // Byte planes come back exactly.
    EXPECT_EQ(MP_EncodeBlockDCT(image.data(), 64, 48, 1), 0);
    EXPECT_EQ(MP_DecodeBlockDCT(image.data(), 64, 48, 1), 0);
    EXPECT_EQ(image, before);
    EXPECT_EQ(ghost, std::vector<int16_t>(64 * 48, 3));
    EXPECT_EQ(MP_StandInCalls(), (std::vector<std::string>{"AlignScroll", "AlignMikro", "MP_CalcDeGhostWeights",
                                                           "MP_MatchExposureByGamma", "MP_EncodeBlockDCT",
                                                           "MP_DecodeBlockDCT"}));
}

TEST(AlignmentStandIns, ScriptedResultsCountCallsPerName)
{
    MP_StandInReset();
    MP_StandInSetScript([](const std::string &name, int n, int def) { return name == "AlignZoom" ? -10 - n : def; });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AlignZoom(1, -1, nullptr, nullptr, nullptr, 8, 8, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr),
                  -10 - i);
    EXPECT_EQ(AlignRotate(1, -1, nullptr, nullptr, nullptr, 8, 8, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr),
              eALIGN_MISSING_BUFFER);
    EXPECT_EQ(MP_StandInCallCount("AlignZoom"), 3);
    MP_StandInReset();
    EXPECT_TRUE(MP_StandInCalls().empty());
}

TEST(AlignmentStandIns, BitmapEqualityShare)
{
    const std::vector<uint8_t> a = {0, 1, 2, 3, 0, 1, 2, 3}, b = {0, 1, 2, 0, 0, 1, 2, 0};
    EXPECT_FLOAT_EQ(MP_CalcMTBEqualityFull(a.data(), b.data(), 4, 2), 0.75f);
    // The sampled share sees column 0 of row 0 only.
    EXPECT_FLOAT_EQ(MP_CalcMTBEquality(a.data(), b.data(), 4, 2), 1.0f);
    EXPECT_EQ(MP_CalcMTBEquality(a.data(), nullptr, 4, 2), 0.0f);
}
