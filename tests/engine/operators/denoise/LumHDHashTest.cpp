// Results of the HD luminance filters pinned by a hash: patch radius 1 and 2, narrow and wide
// windows, plain and blended workers, the masked drivers that run the same filter step, and
// luminance weights that push the range index past the table. A width that leaves partial
// vector steps, border columns and rows on every side, and worker counts that cut the rows and
// columns at odd places: faster filter loops must keep every sample on the baseline path and on
// every wide vector path alike.

#include "engine/core/MP_Cpu.h"
#include "tests/common/SampleHash.h"
#include "tests/engine/operators/colour/ColourTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace colourtest;

namespace {

constexpr int kW = 203;
constexpr int kH = 71;

struct HashCase {
    const char* key;
    float strength, quality;
    int curveRow;  // the layer row follows
    bool blended;
    bool pastTable;  // luminance weights summing above 1
    std::uint64_t hash;
};

// A ramp with noise, a hard vertical edge and a bright square, so that weights fall anywhere
// between 0 and 1.
Image picture()
{
    Image img = edgeLevelsImage(kW, kH, 37);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint16_t* p = &img[3 * (static_cast<std::size_t>(y) * kW + x)];
            if (x > 120 && x < 128)
                p[0] = p[1] = p[2] = 60000;
            else if (x > 20 && x < 50 && y > 10 && y < 40)
                p[1] = static_cast<std::uint16_t>(p[1] / 2 + 20000);
        }
    return img;
}

class LumHDHashTest : public ColourTest {};

TEST_F(LumHDHashTest, ResultsKeepTheirHashes)
{
    const std::vector<HashCase> cases = {
        {"MP_calcPixelDeNoiseLumHD", 0.3f, 0.223f, 2, false, false, 0x4f1798a195817329ull},
        {"MP_calcPixelDeNoiseLumHD", 0.3f, 0.223f, 2, true, false, 0xc3786599f4ada833ull},
        {"MP_calcPixelDeNoiseLumHD", 0.6f, 0.0f, 2, false, false, 0x42e14a5ced404d2eull},
        {"MP_calcPixelDeNoiseLumHD", 0.5f, 1.0f, 2, false, false, 0x47ffb17b4d72a7abull},
        {"MP_calcPixelDeNoiseLumHD", 0.0f, 0.223f, 2, false, false, 0xa9b62073ea6e2912ull},
        {"MP_calcPixelDeNoiseLumHD", 0.8f, 0.223f, 2, false, true, 0x7c8d6e1d80456658ull},
        {"MP_calcPixelDeNoiseLumIterHD", 0.4f, 0.6f, 3, false, false, 0x17e8821192512df4ull},
        {"MP_calcPixelDeNoiseLumUHD", 0.3f, 0.5f, 2, true, false, 0xf4492749034b5475ull},
        {"MP_calcPixelDeNoiseLumU2HD", 0.3f, 0.195f, 2, false, false, 0x0acde226475ef91aull},
        {"MP_calcPixelHDLumSharpen", 0.5f, 0.223f, 2, false, false, 0x7065e0e982359367ull},
        {"MP_calcPixelHDLumSharpen", 0.5f, 0.0f, 2, true, true, 0x047a298fa6ce860dull},
        {"MP_calcPixelUHDLumSharpen", 0.5f, 0.5f, 2, false, false, 0x417982194687f567ull},
        {"MP_calcPixelU2HDLumSharpen", 0.4f, 0.1f, 2, false, false, 0xb212b08aae1ba578ull},
        {"MP_calcPixelMaskDeNoiseLumHD", 0.3f, 0.223f, 7, false, false, 0x5274dc4210fab1daull},
        {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 0.3f, 0.223f, 7, true, false, 0x1f0acbd1f6bb7776ull},
        {"MP_calcPixelMaskHDLumSharpen", 0.5f, 0.223f, 7, false, false, 0x49443b6b2f0ebb81ull},
    };
    const Image src = picture();
    const std::vector<float> curve = {0.0f, 0.3f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f, 0.6f};
    for (int limit : {0, 1, 2})
        for (int workers : {1, 3, 8})
            for (const HashCase& c : cases) {
                MP_CpuSetVectorLimit(limit);
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                MP_Params p = record();
                p.width = kW;
                p.height = kH;
                p.p[0][0] = c.strength;
                p.p[1][0] = c.quality;
                for (std::size_t i = 0; i < curve.size(); ++i)
                    p.p[c.curveRow][i] = curve[i];
                if (c.curveRow == 7) {  // the masked drivers' own rows: luminance mask, soft edge
                    p.p[2][0] = 0.5f;
                    p.p[3][0] = 0.1f;
                    p.p[4][0] = 0.5f;
                }
                setPinnedLayer(p, c.curveRow + 1, c.blended);
                if (c.pastTable) {
                    p.lumr = 1.3f;
                    p.lumg = -0.2f;
                    p.lumb = 0.9f;
                }
                const std::uint64_t h = SampleHash(run(c.key, src, p, kW, kH));
                EXPECT_EQ(h, c.hash) << std::hex << "0x" << h << " " << c.key << " strength " << c.strength
                                     << " quality " << c.quality << (c.blended ? " blended" : "")
                                     << (c.pastTable ? " past the table" : "") << " vector limit " << limit
                                     << " workers " << workers;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

// A wide picture: one worker's interior row is cut into several runs of the wide loops, the last
// one short and ending in a partial vector step.
TEST_F(LumHDHashTest, RunsAcrossAWideRowKeepTheirHashes)
{
    constexpr int w = 611, h = 19;
    struct WideCase {
        const char* key;
        float quality;
        bool blended;
        std::uint64_t hash;
    } const cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 0.223f, false, 0x5f27ad2e38f806fbull},
        {"MP_calcPixelDeNoiseLumHD", 0.0f, true, 0x1c2f8421ae360992ull},
        {"MP_calcPixelHDLumSharpen", 0.5f, false, 0x54f768b4d05e1824ull},
    };
    const Image src = edgeLevelsImage(w, h, 23);
    for (int limit : {0, 1, 2})
        for (int workers : {1, 2})
            for (const WideCase& c : cases) {
                MP_CpuSetVectorLimit(limit);
                MP_SettingsSetWorkersAndScreen(workers, 1920, 1080);
                MP_Params p = record();
                p.width = w;
                p.height = h;
                p.p[0][0] = 0.4f;
                p.p[1][0] = c.quality;
                for (int i = 0; i < 6; ++i) {
                    p.p[2][2 * i] = 0.2f * static_cast<float>(i);
                    p.p[2][2 * i + 1] = 0.9f;
                }
                setPinnedLayer(p, 3, c.blended);
                const std::uint64_t got = SampleHash(run(c.key, src, p, w, h));
                EXPECT_EQ(got, c.hash) << std::hex << "0x" << got << " " << c.key << " quality " << c.quality
                                       << " vector limit " << limit << " workers " << workers;
            }
    MP_CpuSetVectorLimit(MP_VECTOR_LIMIT_ALL);
}

} // namespace
