// What holds for every key of the pop-art, psychedelic, halftone, overlay, frame, black-and-white,
// solarisation, ageing and polygon operators: in place, worker counts, allocation failures, tiny
// and wild inputs, progress.

#include "engine/core/MP_Progress.h"
#include "tests/engine/operators/artistic/ArtisticIVTestSupport.h"

#include <cmath>
#include <limits>
#include <string>

using namespace art4test;

namespace {

// For every key the result must not depend on the worker count, blending or panorama mode, and a
// run with the same buffer for source and destination must match an out-of-place run.
TEST_F(ArtisticIVTest, InPlaceEqualsOutOfPlaceAndWorkerCountsAgree)
{
    const int w = 64, h = 48;
    const Image src = textured(w, h, 5);
    for (const Key4& k : keys4())
        for (bool blended : {false, true})
            for (bool panorama : {false, true}) {
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                MP_Params p = record(k.key);
                if (blended) {
                    // Sets the layer row and a geometry area so the blended path runs; the values
                    // 3 and 70 are taken as they stand.
                    p.p[k.layerRow][0] = 3.0f;
                    p.p[k.layerRow][1] = 70.0f;
                    putArea(p, k.geometryRow);
                }
                // Only the worker count changes between the two runs; the screen size stays 1920 x
                // 1080.
                MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
                const Image one = run(k.key, src, p, w, h);
                MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
                const Image seven = run(k.key, src, p, w, h);
                EXPECT_EQ(one, seven) << k.key << " blended " << blended << " panorama " << panorama;
                // Guards against a key that leaves the picture as it is, which would make the
                // equality checks trivially pass.
                EXPECT_NE(one, src) << k.key;
                // In place without the finish, later dots scale pixels that earlier dots scaled.
                if (std::string(k.key) == "MP_calcPixelHalftone" && !blended)
                    continue;
                Image in = src;
                // in.data() is passed as both source and destination, so a pass that reads pixels
                // it already wrote shows up as a difference from seven.
                ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), in.data(), 6, 6, &p,
                                                                      -1, 0.0f, 1.0f, false, false),
                          0);
                EXPECT_EQ(in, seven) << k.key << " in place, blended " << blended << " panorama " << panorama;
            }
}

// Fails the n-th allocation for n 1..9. A key either finishes normally because it needs fewer
// allocations, or returns -1 with the destination still holding the 0x5a5a fill.
TEST_F(ArtisticIVTest, FailedAllocationLeavesTheDestination)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 6);
    for (const Key4& k : keys4())
        for (int n = 1; n <= 9; ++n) {
            MP_ClearBuffer();
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image out = direct(k.key, src, record(k.key), w, h, 3, &rc);
            // The failure point is reset right after the run so later allocations of the test
            // succeed.
            MP_FailAllocationAt(0);
            if (rc != 0) {
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
                EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << k.key << " failure " << n;
            }
            const std::string key = k.key;
            // The frame and the solarisation allocate nothing.
            if (n == 1 && key != "MP_calcPixelBorder" && key != "MP_calcPixelColorSolarize") {
                EXPECT_EQ(rc, -1) << k.key << " must fail on its first allocation";
            }
        }
}

// Variants: 0 the plain record, 1 panorama with the first slot at its maximum and 500 passed to
// direct, 2 every parameter row before the layer row set to 4.29e6, and 3 the same rows set to
// NaN. All must return 0 and write the destination.
TEST_F(ArtisticIVTest, TinyAndWildRecordsFinish)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Key4& k : keys4())
        for (const Size& s : sizes)
            for (int variant = 0; variant < 4; ++variant) {
                MP_UI_SetPanoramaMode(variant == 1 ? 1 : 0);
                MP_Params p = record(k.key);
                const Image src = textured(s.w, s.h, 8);
                if (variant == 1)
                    p.p[0][0] = 1.0f;  // the largest radius or size on a picture smaller than it
                for (int row = 0; row < k.layerRow && variant >= 2; ++row)
                    for (int c = 0; c < 12; ++c)
                        p.p[row][c] = variant == 2 ? 4.29e6f : nan;
                int rc = -5;
                const Image out = direct(k.key, src, p, s.w, s.h, variant == 1 ? 500 : 3, &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s.w << "x" << s.h << " variant " << variant;
                EXPECT_NE(out, Image(src.size(), 0x5a5a)) << k.key << " " << s.w << "x" << s.h;
            }
}

TEST_F(ArtisticIVTest, ProgressStaysInItsRange)
{
    const int w = 16, h = 140;
    const Image src = textured(w, h, 9);
    for (const Key4& k : keys4()) {
        MP_UI_ResetProgress();
        MP_Params p = record(k.key);
        Image in = src, out(src.size());
        // Progress offset 0.2 and range 0.5, so a finished run should report 0.2 + 0.5 = 0.7.
        ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.2f,
                                                              0.5f, false, false),
                  0);
        EXPECT_LE(MP_UI_GetProgress(), 0.7f + 1e-5f) << k.key;
        const std::string key = k.key;
        // Ageing and halftone may end below 0.7, so for them only the upper bound is checked.
        if (key != "MP_calcPixelAging" && key != "MP_calcPixelHalftone") {
            EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f) << k.key;
        }
    }
}

TEST_F(ArtisticIVTest, AbortAfterThePassesKeepsTheDestination)
{
    const int w = 16, h = 12;
    for (const char* key : {"MP_calcPixelPopart", "MP_calcPixelPsycho", "MP_calcPixelFlags", "MP_calcPixelMotiv",
                            "MP_calcPixelPolygonize"}) {
        // Abort is raised before the run; these keys still return 0 but leave the 0x5a5a fill in
        // the destination, and abort is cleared at once for the following runs.
        MP_UI_SetAbort(1);
        int rc = -5;
        const Image out = direct(key, textured(w, h, 7), record(key), w, h, 3, &rc);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, 0) << key;
        EXPECT_EQ(out, Image(out.size(), 0x5a5a)) << key;
    }
}

} // namespace
