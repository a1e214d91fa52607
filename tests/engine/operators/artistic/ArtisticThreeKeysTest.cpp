// What holds for every key of abstract painting, cubes, ornament, warp rays, mosaics and
// bubbles: in place, worker counts, repeat runs, allocation failures, tiny and wild inputs.

#include "tests/engine/operators/artistic/ArtisticThreeSupport.h"

#include <limits>

using namespace art3test;
using painttest::px;
using painttest::textured;

namespace {

// Each key runs plain and blended (layer row set to 3 and 70, an area on the geometry row); two
// one-worker runs and one seven-worker run must agree exactly, differ from the source, and equal a
// run whose source and destination are one buffer.
TEST_F(ArtisticThreeTest, InPlaceRepeatAndWorkerCountsAgree)
{
    const int w = 64, h = 48;
    const Image src = textured(w, h, 11);
    for (const ArtKey& k : artKeys())
        for (bool blended : {false, true}) {
            MP_Params p = artRecord(k.key);
            if (blended) {
                p.p[k.layerRow][0] = 3.0f;
                p.p[k.layerRow][1] = 70.0f;
                painttest::putArea(p, k.geometryRow);
            }
            // Only the worker count changes between the batches; the screen size stays the same.
            MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
            const Image one = run(k.key, src, p, w, h);
            const Image again = run(k.key, src, p, w, h);
            MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
            const Image seven = run(k.key, src, p, w, h);
            EXPECT_EQ(one, again) << k.key << " blended " << blended;
            EXPECT_EQ(one, seven) << k.key << " blended " << blended;
            EXPECT_NE(one, src) << k.key << " blended " << blended;
            Image in = src;
            // Both pointers are in.data(); the call must return 0 and leave the seven-worker
            // result.
            ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), in.data(), 6, 6, &p, -1,
                                                                  0.0f, 1.0f, false, false),
                      0)
                << k.key;
            EXPECT_EQ(in, seven) << k.key << " in place, blended " << blended;
        }
}

// Allocation n fails for n from 1 to 4 on keys marked canFail. The first must fail the run with
// -1; a later one is checked only when the run reports it, and then the destination must still
// hold 0x5a5a.
TEST_F(ArtisticThreeTest, FailedAllocationLeavesTheDestination)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 12);
    for (const ArtKey& k : artKeys()) {
        if (!k.canFail)
            continue;
        for (int n = 1; n <= 4; ++n) {
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image out = direct(k.key, src, artRecord(k.key), w, h, 1, &rc);
            MP_FailAllocationAt(0);
            if (n == 1 || rc != 0) {
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
                EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << k.key << " failure " << n;
            }
        }
    }
}

// With the abort flag set, these five keys must still return 0 and leave the destination at
// 0x5a5a.
TEST_F(ArtisticThreeTest, AbortAfterThePassesKeepsTheDestination)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 13);
    for (const char* key : {"MP_calcPixelPointilize", "MP_calcPixelWarp", "MP_calcPixelFotoMosaik",
                            "MP_calcPixelThemeMosaik", "MP_calcPixelBubble"}) {
        MP_UI_SetAbort(1);
        // Starts at -5 so a run that never sets rc cannot pass as 0.
        int rc = -5;
        const Image out = direct(key, src, artRecord(key), w, h, 1, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, 0) << key;
        EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << key;
    }
}

// Tiny and thin pictures, panorama off and on, first with the record, then with ±4.29e6 or NaN;
// every run must return 0.
TEST_F(ArtisticThreeTest, TinyPicturesAndWildRecordsFinish)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {4, 30}, {40, 9}};
    const float wild[] = {4.29e6f, -4.29e6f, std::numeric_limits<float>::quiet_NaN()};
    for (const ArtKey& k : artKeys())
        for (const Size& s : sizes) {
            const Image src = textured(s.w, s.h, 14);
            for (bool panorama : {false, true}) {
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                int rc = -5;
                run(k.key, src, artRecord(k.key), s.w, s.h, &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s.w << "x" << s.h;
                for (float v : wild) {
                    MP_Params p = artRecord(k.key);
                    // Only rows before the layer row are filled, all 12 columns; the layer row and
                    // the geometry row keep the record's values.
                    for (int r = 0; r < k.layerRow; ++r)
                        for (int c = 0; c < 12; ++c)
                            p.p[r][c] = v;
                    rc = -5;
                    run(k.key, src, p, s.w, s.h, &rc);
                    EXPECT_EQ(rc, 0) << k.key << " " << s.w << "x" << s.h << " value " << v;
                }
            }
        }
}

} // namespace
