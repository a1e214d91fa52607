// The series alignment with the real passes on a bracket of -2, 0 and +2 EV made in code: every
// moved exposure must end within a pixel of where it belongs.
#include "tests/document/SeriesFixture.h"
#include "tests/engine/operators/hdr/AlignBracket.h"

#include "document/AlignWithRawSettings.h"
#include "engine/image/MP_ImageStatistics.h"

#include <cmath>
#include <cstring>
#include <thread>

using namespace seriestest;
using AlignBracket::Image;

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

struct SMove {
    float dx, dy, degrees;
};

// Exposures in load order -2, 0, +2 EV; the 0 EV one stays where it is.
struct SBracketCase {
    const char *name;
    SMove dark, bright;
};

class SeriesAlignBracketTest : public SeriesTest {
protected:
    void TearDown() override
    {
        for (CExposure *e : series.m_Exposures)
            delete e;
        series.m_Exposures.clear();
        MP_UI_SetMultithreading(1);
        SeriesTest::TearDown();
    }
    // The series of three exposures as loading leaves it: luminances measured, master chosen.
    void Make(const SBracketCase &c)
    {
        for (CExposure *e : series.m_Exposures)
            delete e;
        series.m_Exposures.clear();
        Fill(series, {0.0f, 0.0f, 0.0f}, scene.width, scene.height);
        const SMove moves[3] = {c.dark, {0, 0, 0}, c.bright};
        for (int k = 0; k < 3; ++k) {
            const Image img = AlignBracket::Exposure(scene, float(2 * k - 2), moves[k].dx, moves[k].dy,
                                                     moves[k].degrees * kDeg, unsigned(k + 1));
            CExposure *e = series.m_Exposures[size_t(k)];
            std::memcpy(e->m_pImage, img.data(), img.size() * 2);
            e->m_fAvgLuminance = MP_GetAverageLuminanceFast(float(scene.width), float(scene.height), e->m_pImage);
        }
        series.UpdateMaster();
    }
    // Aligns with the RAW development window's defaults and the given methods on 1 worker and on
    // all, and measures where the -2 and +2 EV exposures ended against noisy copies of their own
    // that lie where they belong.
    void Check(const SBracketCase cases[], size_t count, bool rotate)
    {
        const Image targets[2] = {AlignBracket::Exposure(scene, -2.0f, 0, 0, 0, 100),
                                  AlignBracket::Exposure(scene, 2.0f, 0, 0, 0, 102)};
        const int all = int(std::max(2u, std::thread::hardware_concurrency()));
        for (const int workers : {1, all})
            for (size_t i = 0; i < count; ++i) {
                const SBracketCase &c = cases[i];
                SCOPED_TRACE(testing::Message() << c.name << ", " << workers << " workers");
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                MP_UI_SetMultithreading(workers > 1 ? 1 : 0);
                Make(c);
                ASSERT_TRUE(series.m_Exposures[1]->m_bMaster) << "the 0 EV exposure is the master";

                AlignWithRawSettings(series, true, rotate, false, false, false, nullptr);

                const SMove moves[2] = {c.dark, c.bright};
                for (int k : {0, 1}) {
                    const CExposure *e = series.m_Exposures[size_t(2 * k)];
                    const Image moved(e->m_pImage, e->m_pImage + targets[k].size());
                    const AlignBracket::SResidual r =
                        AlignBracket::Residual(moved, targets[k], scene.width, scene.height, 48);
                    EXPECT_GE(r.crops, 5) << k;
                    EXPECT_LE(std::hypot(r.x, r.y), 1.0f)
                        << (k ? "+2" : "-2") << " EV moved by (" << moves[k].dx << ", " << moves[k].dy << ", "
                        << moves[k].degrees << " deg) still lies (" << r.x << ", " << r.y << ") off";
                    EXPECT_LE(r.spread, 1.5f) << (k ? "+2" : "-2") << " EV: crops disagree, a turn is left";
                }
            }
    }

    // A faint texture: few pixels of the threshold bitmaps tell one shift from the next.
    AlignBracket::SScene scene = [] {
        AlignBracket::SScene s;
        s.texture = 0.5f;
        return s;
    }();
    CMessages messages;
    CExposureSeries series;
};

TEST_F(SeriesAlignBracketTest, ShiftedExposuresEndWithinAPixel)
{
    const SBracketCase cases[] = {
        {"right up / left down", {5, -3, 0}, {-4, 6, 0}},
        {"left down / right up", {-5, 3, 0}, {4, -6, 0}},
        {"right down / left up", {5, 3, 0}, {-4, -6, 0}},
        {"left up / right down", {-5, -3, 0}, {4, 6, 0}},
        {"five percent of the short side", {38, -25, 0}, {-30, 40, 0}},
    };
    Check(cases, std::size(cases), false);
}

TEST_F(SeriesAlignBracketTest, TurnedAndShiftedExposuresEndWithinAPixel)
{
    const SBracketCase cases[] = {
        {"not turned", {5, -3, 0}, {-4, 6, 0}},
        {"turned half a degree", {5, -3, 0.5f}, {-4, 6, -0.5f}},
        {"turned the other way", {-5, 3, -0.5f}, {4, -6, 0.5f}},
    };
    Check(cases, std::size(cases), true);
}

} // namespace
