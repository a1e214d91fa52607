// What holds for every key of the variance, iterative, gap-fill, flatten and detail-recovery
// denoise: worker counts do not change the result, every pixel is written, tiny pictures run
// clean in and out of panorama mode, and the catalogue rows match what the drivers read.

#include "engine/core/MP_Buffers.h"
#include "tests/engine/operators/denoise/CatalogueRows.h"
#include "tests/engine/operators/denoise/RadiusKernelSupport.h"

using namespace radiustest;

namespace {

// One row per denoise key: the key the executor looks up, the row that holds its masking curve,
// and its layer row (blend type in column 0, opacity in percent in column 1). In every entry the
// layer row directly follows the curve row.
struct Key {
    const char* key;
    int splineRow, layerRow;
    float p0, p1, p2;  // the first three slider rows (p2 unused where row 2 is the curve)
};

// For the keys whose curve is in row 2, p2 is written into column 0 of row 2 and then overwritten
// when keyRecord draws the rising curve there.
const Key kKeys[] = {{"MP_calcPixelDeNoiseVariance", 2, 3, 0.2f, 0.4f, 0.0f},
                     {"MP_calcPixelDeNoiseIterative", 3, 4, 0.2f, 0.5f, 0.6f},
                     {"MP_calcPixelDeNoiseGapfill", 3, 4, 0.4f, 0.5f, 0.3f},
                     {"MP_calcPixelDeNoiseFlatten", 2, 3, 0.2f, 0.75f, 0.0f},
                     {"MP_calcPixelDeNoiseRecover", 2, 3, 0.2f, 0.5f, 0.0f}};

class RadiusKernelKeysTest : public RadiusKernelTest {
protected:
    // Builds the record in this order: sliders first, then the curve, then the layer row. That
    // order lets the curve replace p2 where row 2 is the curve. The blended variant sets blend
    // type 3 at 80 % and puts an ellipse selection in the row after the layer row.
    static MP_Params keyRecord(const Key& k, int w, int h, bool blended)
    {
        MP_Params p = record();
        p.width = w;
        p.height = h;
        p.p[0][0] = k.p0;
        p.p[1][0] = k.p1;
        p.p[2][0] = k.p2;
        risingSpline(p, k.splineRow);
        // Full opacity for the plain run. The blended branch below lowers it to 80.
        p.p[k.layerRow][1] = 100.0f;
        if (blended) {
            p.p[k.layerRow][0] = 3.0f;
            p.p[k.layerRow][1] = 80.0f;
            putEllipse(p, k.layerRow + 1);
        }
        return p;
    }
    // The key through the executor with the destination starting as `fill`; the detail recovery
    // reads the destination as its current image, so it gets the blurred source there and its
    // scratch block filled instead.
    static Image runMarked(const Key& k, const Image& src, int w, int h, bool blended, std::uint16_t fill)
    {
        MP_Params p = keyRecord(k, w, h, blended);
        const std::size_t bytes = src.size() * sizeof(std::uint16_t);
        // The detail-recovery key is recognised by its name alone.
        const bool recover = std::string(k.key).find("Recover") != std::string::npos;
        // Example of the recovery start: a source value of 40000 becomes 40000 / 2 + 8000 = 28000.
        // The other keys start from a destination filled with the marker.
        Image start = recover ? src : Image(src.size(), fill);
        if (recover) {
            for (auto& v : start)
                v = static_cast<std::uint16_t>(v / 2 + 8000);
            // The scratch block gets the marker instead. Two runs with different markers then
            // differ if recovery reads scratch it never wrote.
            std::fill_n(reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes)), src.size(), fill);
        }
        // -5 is a sentinel, so a run that never reports a result fails the check below.
        int result = -5;
        const Image out = runOver(k.key, src, start, p, w, h, &result);
        EXPECT_EQ(result, 0) << k.key;
        return out;
    }
};

// Runs 1 worker with marker 0x5a5a and 7 workers with 0xa5a5. Equal outputs show both that the
// worker count has no effect and that no destination pixel kept its marker.
TEST_F(RadiusKernelKeysTest, WorkerCountsAndMarkersGiveOneResult)
{
    const Image src = noisyRamp(W, H, 2500.0f, 29);
    for (const Key& k : kKeys)
        for (bool blended : {false, true}) {
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            const Image one = runMarked(k, src, W, H, blended, 0x5a5a);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            EXPECT_EQ(runMarked(k, src, W, H, blended, 0xa5a5), one) << k.key << " blended " << blended;
        }
}

TEST_F(RadiusKernelKeysTest, TinyPicturesRunClean)
{
    // Pictures of one pixel, one column, one row and 3x2, all far narrower than the kernels. They
    // are run both with and without panorama wrapping.
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const Key& k : kKeys)
        for (const auto& sz : sizes)
            for (int pano : {0, 1})
                for (bool blended : {false, true}) {
                    MP_UI_SetPanoramaMode(pano);
                    const int w = sz[0], h = sz[1];
                    const Image flat = flatImage(w, h, 40000, 40000, 40000);
                    const Image a = runMarked(k, flat, w, h, blended, 0x5a5a);
                    EXPECT_EQ(runMarked(k, flat, w, h, blended, 0xa5a5), a)
                        << k.key << " " << w << "x" << h << " pano " << pano;
                    // A flat grey of 40000 must stay within 1 % in the plain runs. Recovery is
                    // left out because it starts from the altered picture (28000 here). The
                    // blended runs are left out because the blend type changes the value.
                    if (!blended && std::string(k.key).find("Recover") == std::string::npos) {
                        for (std::size_t i = 0; i < a.size(); ++i)
                            ASSERT_NEAR(a[i], 40000, 400) << k.key << " " << w << "x" << h << " pano " << pano;
                    }
                    const Image noise = noiseImage(w, h, 5);
                    const Image b = runMarked(k, noise, w, h, blended, 0x5a5a);
                    EXPECT_EQ(runMarked(k, noise, w, h, blended, 0xa5a5), b)
                        << k.key << " " << w << "x" << h << " pano " << pano;
                }
}

TEST_F(RadiusKernelKeysTest, RadiusAndCountsFromAFileRunClean)
{
    const Image src = noiseImage(24, 16, 3);
    for (const Key& k : kKeys)
        for (float v : {40.0f, std::nanf(""), -3.0f}) {
            MP_Params p = keyRecord(k, 24, 16, false);
            p.p[0][0] = v;
            p.p[1][0] = v;
            // Only the keys with their curve in row 3 have a third slider in row 2; for the others
            // row 2 is the curve and is left alone.
            if (k.splineRow == 3)
                p.p[2][0] = v;
            p.loopstep = 0;
            // The executor is bypassed here. The record therefore gets its multipliers and kernel
            // shape the way the executor would complete them, from the same wild radius value.
            completeKernel50(p);
            int result = -5;
            direct(k.key, src, p, 24, 16, nullptr, &result);
            EXPECT_EQ(result, 0) << k.key << " value " << v;
        }
}

TEST_F(RadiusKernelKeysTest, CatalogueEntries)
{
    const CatalogueRows cat = readCatalogueRows({"name", "type", "version", "pano"},
                                                {"visible", "isradius", "name", "min", "max", "default"});
    // A failed read stops the test here, before at() is used on empty maps. A key missing from a
    // read catalogue makes at() throw, which the test reports as a failure.
    ASSERT_TRUE(cat.error.empty()) << cat.error;
    const std::string spline = "spline 1  Maskierung   1", combo = "combo 1", geometry = "geometry 1";
    // Heads hold name, type, version and pano. Each row holds the element kind followed by the
    // requested attributes. Where an element lacks an attribute its field stays empty, which gives
    // the double spaces in the spline row.
    const std::map<std::string, std::pair<std::string, std::vector<std::string>>> expect = {
        {"MP_calcPixelDeNoiseVariance",
         {"Entrauschen (Varianz) enhance 14 1",
          {"slider 1 1 Radius 1 50 0.20", "slider 1 0 Schärfe 0 100 0.25", spline, combo, geometry}}},
        {"MP_calcPixelDeNoiseIterative",
         {"Entrauschen (Iterativ) enhance 0 1",
          {"slider 0 1 Radius 1 50 0.20", "slider 1 0 Iterationen 1 10 0.334", "slider 1 0 Schärfe 0 100 0.25",
           spline, combo, geometry}}},
        {"MP_calcPixelDeNoiseGapfill",
         {"Entrauschen (Gap Fill) enhance 14 1",
          {"slider 1 0 Grenzwert 0 100 0.25", "slider 1 0 Iterationen 1 10 0.30", "slider 1 0 Glätten 0 100 0.00",
           spline, combo}}},
        {"MP_calcPixelDeNoiseFlatten",
         {"Entrauschen (Flächen glätten) enhance 14 1",
          {"slider 0 1 Radius 1 50 1.0", "slider 1 0 Intensität 0 100 0.75", spline, combo, geometry}}},
        {"MP_calcPixelDeNoiseRecover",
         {"Details restaurieren enhance 14 1", {"slider 0 1 Radius 1 50 1.0", "slider 1 0 Intensität 0 100 0.5", spline, combo}}},
    };
    for (const auto& [key, e] : expect) {
        EXPECT_EQ(cat.heads.at(key), e.first) << key;
        std::vector<std::string> rows;
        for (const std::string& r : cat.rows.at(key)) {
            // Only the attributes each element has.
            std::string t = r;
            // Empty trailing attributes leave trailing spaces; removing them lets rows be compared
            // with the short expected strings.
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            rows.push_back(t);
        }
        EXPECT_EQ(rows, e.second) << key;
    }
}

} // namespace
