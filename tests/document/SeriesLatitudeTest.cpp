// Latitude matching, deghosting and the global weights: which exposures get which job with which
// arguments, seen through the job observer and the stand-in record.
#include "tests/document/SeriesFixture.h"

#include "engine/image/MP_ImageStatistics.h"

#include <QtWidgets/QCheckBox>
#include <cmath>
#include <functional>
#include <vector>

using namespace seriestest;

namespace {

// Both images of an exposure one flat grey.
void setFlat(CExposure *e, uint16_t v)
{
    // Writes v into all three channels of every pixel in both the full-size and the preview image.
    std::fill(e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3, v);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3, v);
}

class SeriesLatitudeTest : public SeriesTest {};

// A series whose measured luminances lie less than 0.1 apart gets gamma-matching jobs toward
// spread targets. The test measures the same luminance the code does, rather than trusting the
// nominal values.
TEST_F(SeriesLatitudeTest, NarrowSeriesWidensAndGetsSpreadTargets)
{
    CJobLog log;
    CExposureSeries s;
    Fill(s, {0.40f, 0.42f, 0.45f});
    std::vector<float> measured;
    for (int i = 0; i < 3; ++i) {
        // Flat greys of round(65535*L): 26214, 27525 and 29491 for 0.40, 0.42 and 0.45.
        setFlat(s.m_Exposures[size_t(i)], uint16_t(std::lround(65535.0 * (i == 0 ? 0.40 : i == 1 ? 0.42 : 0.45))));
        measured.push_back(MP_GetWeightedAverageLuminance(float(s.m_iPreviewWidth), float(s.m_iPreviewHeight),
                                                          s.m_Exposures[size_t(i)]->m_pPreviewImage));
    }
    ASSERT_LT(measured[2] - measured[0], 0.1f);
    s.OptimizeLatitude();

    // The targets run from lo = darkest^(1/0.6) to hi = brightest^0.6. With 0.40 and 0.45 that is
    // about 0.217 and 0.619. The middle target is lo + (hi - lo)*0.5^1.7, about 0.217 +
    // 0.402*0.308 = 0.341.
    const float lo = std::pow(measured[0], 1.6666666f);
    const float hi = std::pow(measured[2], 0.6f);
    const float e = MP_UI_GetLatitudeExponent();
    EXPECT_FLOAT_EQ(e, 1.7f);
    const std::vector<SJob> jobs = log.Of(CAlignmentThread::eJOB_MATCH_EXPOSURE);
    ASSERT_EQ(jobs.size(), 3u);
    const float targets[3] = {lo, lo + (hi - lo) * std::pow(0.5f, 1.7f), hi};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(jobs[k].exposure, s.m_Exposures[k]);
        EXPECT_FLOAT_EQ(jobs[k].luminance, measured[k]);
        EXPECT_NEAR(jobs[k].target, targets[k], 1e-6f);
        // The match job works on the full-size width, not the preview from which the luminances
        // were measured.
        EXPECT_EQ(jobs[k].width, s.m_iWidth);
    }
    EXPECT_EQ(MP_StandInCallCount("MP_MatchExposureByGamma"), 3);
    EXPECT_EQ(MP_UI_GetVerbose(), 1); // left on, as the callers expect
}

TEST_F(SeriesLatitudeTest, FewerThanThreeRealExposuresAreOnlyLogged)
{
    CJobLog log;
    CExposureSeries s;
    Fill(s, {0.2f, 0.5f, 0.8f});
    s.m_Exposures[1]->m_bSynthetic = true;
    s.OptimizeLatitude();
    EXPECT_TRUE(log.jobs.empty());
    EXPECT_EQ(MP_StandInCallCount("MP_MatchExposureByGamma"), 0);
}

// The local box is unchecked, so the non-local reference bitmap is made, once per run. Both
// strengths run, to check the two blur radius factors.
TEST_F(SeriesLatitudeTest, DeGhostingSkipsReferenceAndSyntheticAndBlursOnlyMarkedMaps)
{
    windows.raw->m_pDeGhostLocalCheckBox->setChecked(false);
    for (const float strength : {0.0f, 1.0f}) {
        SCOPED_TRACE(strength);
        MP_StandInReset();
        CJobLog log;
        CExposureSeries s;
        Fill(s, {0.2f, 0.4f, 0.6f, 0.8f, 0.9f}, 80, 60);
        s.m_Exposures[1]->m_bMaster = true;    // the reference
        s.m_Exposures[2]->m_bSynthetic = true;
        // Jobs run in series order: exposures 0, 3, 4; only exposure 3 marks ghost areas.
        MP_StandInSetScript([](const std::string &name, int n, int def) {
            return name == "MP_CalcDeGhostWeights" ? (n == 1 ? 1 : 0) : def;
        });
        // The MTB size is set before the call and checked after, so a call that changes it must
        // restore it.
        MP_UI_SetAlignMTBSize(6);
        s.AutoDeGhost(strength);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);

        const std::vector<SJob> weights = log.Of(CAlignmentThread::eJOB_DEGHOST_WEIGHTS);
        // The reference (the master, 1) and the synthetic exposure (2) get no weights job, which
        // leaves 0, 3 and 4 in series order.
        ASSERT_EQ(weights.size(), 3u);
        EXPECT_EQ(weights[0].exposure, s.m_Exposures[0]);
        EXPECT_EQ(weights[1].exposure, s.m_Exposures[3]);
        EXPECT_EQ(weights[2].exposure, s.m_Exposures[4]);

        const std::vector<SJob> blurs = log.Of(CAlignmentThread::eJOB_BLUR_MAP);
        ASSERT_EQ(blurs.size(), 2u);
        // The blur length is width*factor - 1 with factor 0.24 at strength 0 and 0.0096 at
        // strength 1. At strength 0 that gives 80*0.24 - 1 = 18.2 for the full map and 40*0.24 - 1
        // = 8.6 for the preview map.
        const float factor = strength == 0.0f ? 0.24f : 0.0096f;
        // Only the exposure that reported ghost areas gets blurred: first its full-size map, then
        // its preview map at 40x30.
        EXPECT_EQ(blurs[0].map, s.m_Exposures[3]->m_pGhostMap);
        EXPECT_NEAR(blurs[0].p0, 80.0f * factor - 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(blurs[0].p1, 2.0f);
        EXPECT_EQ(blurs[0].width, 80);
        EXPECT_EQ(blurs[1].map, s.m_Exposures[3]->m_pPreviewGhostMap);
        EXPECT_NEAR(blurs[1].p0, 40.0f * factor - 1.0f, 1e-4f);
        EXPECT_EQ(blurs[1].height, 30);
        EXPECT_EQ(MP_StandInCallCount("MP_CalcDeGhostReferenceMTB"), 1);
    }
}

// Without a master, exposure 0 is the reference and only exposure 1 gets a weights job. The
// checked local box chooses the local reference variant.
TEST_F(SeriesLatitudeTest, DeGhostReferenceIsExposureZeroWithoutMasterAndLocalVariantFollowsTheBox)
{
    CJobLog log;
    CExposureSeries s;
    Fill(s, {0.2f, 0.4f});
    windows.raw->m_pDeGhostLocalCheckBox->setChecked(true);
    s.AutoDeGhost(0.5f);
    const std::vector<SJob> weights = log.Of(CAlignmentThread::eJOB_DEGHOST_WEIGHTS);
    ASSERT_EQ(weights.size(), 1u);
    EXPECT_EQ(weights[0].exposure, s.m_Exposures[1]);
    EXPECT_EQ(MP_StandInCallCount("MP_CalcDeGhostReferenceMTBLocal"), 1);
    EXPECT_TRUE(log.Of(CAlignmentThread::eJOB_BLUR_MAP).empty());
}

TEST_F(SeriesLatitudeTest, ClearGhostMapsZeroesBothSizes)
{
    CExposureSeries s;
    Fill(s, {0.2f, 0.4f});
    for (CExposure *e : s.m_Exposures) {
        // The last element of each map is set so that zeroing must reach the end of both the
        // full-size and the preview map.
        e->m_pGhostMap[s.m_iWidth * s.m_iHeight - 1] = 7;
        e->m_pPreviewGhostMap[s.m_iPreviewWidth * s.m_iPreviewHeight - 1] = 7;
    }
    s.ClearGhostMaps();
    for (CExposure *e : s.m_Exposures) {
        EXPECT_EQ(e->m_pGhostMap[s.m_iWidth * s.m_iHeight - 1], 0);
        EXPECT_EQ(e->m_pPreviewGhostMap[s.m_iPreviewWidth * s.m_iPreviewHeight - 1], 0);
    }
}

TEST_F(SeriesLatitudeTest, GlobalWeightMethods)
{
    // Five flat greys. L, lo and hi are measured from the preview as the code does, and each
    // expected weight is computed from those values.
    const uint16_t greys[5] = {6554, 19661, 32768, 45875, 58982}; // about 0.1 .. 0.9
    using Expect = std::function<float(size_t i, float L, float lo, float hi, bool master)>;
    struct SCase {
        int method;
        Expect weight;  // null: unchanged
    };
    // Method numbers 0, 9 and -1 leave the weights at the 0.123 set before the call.
    const SCase cases[] = {
        {0, nullptr},
        {9, nullptr},
        {-1, nullptr},
        {1, [](size_t, float, float, float, bool) { return 0.5f; }},
        {2, [](size_t, float L, float, float, bool) { return std::clamp(1.0f - std::sqrt(std::fabs(0.4f - L)), 0.0f, 1.0f); }},
        {3, [](size_t, float, float, float, bool) { return 1.0f; }}, // the stand-in bitmaps agree everywhere
        {4, [](size_t, float L, float, float, bool master) {
             return master ? 1.0f : 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - L), 0.25f);
         }},
        {5, [](size_t i, float, float, float, bool) { return 1.0f - std::pow(std::fabs(2.0f - float(i)) / 5.0f, 0.75f); }},
        {6, [](size_t, float L, float lo, float hi, bool) { return std::clamp(1.0f - (L - lo) / (hi + 0.1f - lo), 0.0f, 1.0f); }},
        {7, [](size_t, float L, float, float, bool) { return std::clamp(std::sqrt(1.0f - 2.0f * std::fabs(0.5f - L)), 0.0f, 1.0f); }},
        {8, [](size_t, float L, float lo, float hi, bool) {
             // Method 8 scales L into 0.001 to 1 before the fourth root, so the darkest exposure
             // gets 0.001^0.25, about 0.178, not 0.
             return std::clamp(std::pow((L - lo) / (hi - lo) * 0.999f + 0.001f, 0.25f), 0.0f, 1.0f);
         }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.method);
        CExposureSeries s;
        Fill(s, {0.1f, 0.3f, 0.5f, 0.7f, 0.9f});
        std::vector<float> L;
        float lo = 1.0f, hi = 0.0f;
        for (size_t i = 0; i < 5; ++i) {
            setFlat(s.m_Exposures[i], greys[i]);
            s.m_Exposures[i]->m_fGlobalWeight = 0.123f;
            L.push_back(MP_MT_GetAverageLuminance(float(s.m_iPreviewWidth), float(s.m_iPreviewHeight),
                                                  s.m_Exposures[i]->m_pPreviewImage));
            lo = std::min(lo, L.back());
            hi = std::max(hi, L.back());
        }
        // The master is the middle exposure, index 2, which methods 4 and 5 depend on.
        s.m_Exposures[2]->m_bMaster = true;
        MP_UI_SetAlignMTBSize(6);
        s.CalcGlobalHDRWeights(c.method);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
        for (size_t i = 0; i < 5; ++i) {
            const float expected = c.weight ? c.weight(i, L[i], lo, hi, i == 2) : 0.123f;
            EXPECT_NEAR(s.m_Exposures[i]->m_fGlobalWeight, expected, 1e-5f) << "exposure " << i;
        }
    }
}

TEST_F(SeriesLatitudeTest, WeightEdgeCases)
{
    // Method 5 mirrored around the master at 2, exactly as the formula gives it.
    CExposureSeries five;
    // Only the index counts here: 0.4^0.75 is about 0.503 and 0.2^0.75 about 0.299, so the weights
    // are about 0.497, 0.701, 1, 0.701, 0.497.
    Fill(five, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    five.m_Exposures[2]->m_bMaster = true;
    five.CalcGlobalHDRWeights(5);
    const float a = 1.0f - std::pow(0.4f, 0.75f), b = 1.0f - std::pow(0.2f, 0.75f);
    const float expected[5] = {a, b, 1.0f, b, a};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(five.m_Exposures[i]->m_fGlobalWeight, expected[i]);

    // Method 6 with equal luminances: 1 for every exposure.
    CExposureSeries equal;
    Fill(equal, {0.4f, 0.4f, 0.4f});
    for (CExposure *e : equal.m_Exposures)
        setFlat(e, 30000);
    // With lo = hi the denominator is hi + 0.1 - lo = 0.1 and L - lo = 0, so each weight is 1 -
    // 0/0.1 = 1.
    equal.CalcGlobalHDRWeights(6);
    for (CExposure *e : equal.m_Exposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 1.0f);

    // Method 3 gives synthetic exposures 1 and scores the others against the master's bitmap.
    CExposureSeries mtb;
    Fill(mtb, {0.2f, 0.4f, 0.6f});
    mtb.m_Exposures[1]->m_bMaster = true;
    mtb.m_Exposures[2]->m_bSynthetic = true;
    // Exposure 0 gets the master's preview, so its threshold bitmap matches the master's
    // everywhere and scores 1.
    CopyPreview(mtb.m_Exposures[0], mtb.m_Exposures[1]);
    mtb.CalcGlobalHDRWeights(3);
    for (CExposure *e : mtb.m_Exposures)
        EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 1.0f);
    // Another picture than the master's scores below 1; the synthetic one stays at 1.
    CExposure *other = MakeExposure(0.2f, 77);
    CopyPreview(mtb.m_Exposures[0], other);
    delete other;
    mtb.CalcGlobalHDRWeights(3);
    EXPECT_LT(mtb.m_Exposures[0]->m_fGlobalWeight, 1.0f);
    EXPECT_FLOAT_EQ(mtb.m_Exposures[2]->m_fGlobalWeight, 1.0f);

    // An empty series changes nothing and does not fail.
    CExposureSeries empty;
    // Every method from 1 to 8 runs on a series with no exposures; the test only requires that
    // none of them fails.
    for (int m = 1; m <= 8; ++m)
        empty.CalcGlobalHDRWeights(m);
}

} // namespace
