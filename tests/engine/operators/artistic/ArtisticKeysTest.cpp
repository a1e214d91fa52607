// What holds for every key of the under-water, fractal, C64, kaleidoscope, posterize, wax and
// foil operators: in place, worker counts, allocation failures, tiny and wild inputs, abort.

#include "engine/core/MP_Progress.h"
#include "tests/engine/operators/artistic/ArtisticTestSupport.h"

#include <cmath>
#include <limits>
#include <string>

using namespace arttest;

namespace {

TEST_F(ArtisticTest, InPlaceEqualsOutOfPlaceAndWorkerCountsAgree)
{
    const int w = 64, h = 48;
    const Image src = textured(w, h, 5);
    for (const ArtKey& k : artKeys())
        for (bool blended : {false, true})
            for (bool panorama : {false, true}) {
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                MP_Params p = record(k.key);
                if (blended) {
                    // Column 0 of the layer row becomes 3 and column 1 drops from record's 100 to
                    // 70. putArea then fills the geometry row.
                    p.p[k.layerRow][0] = 3.0f;
                    p.p[k.layerRow][1] = 70.0f;
                    putArea(p, k.geometryRow);
                }
                // The same record must give identical pictures with one worker and with seven, in
                // every blend and panorama case.
                MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
                const Image one = run(k.key, src, p, w, h);
                MP_SettingsSetWorkersAndScreen(7, 1920, 1080);
                const Image seven = run(k.key, src, p, w, h);
                EXPECT_EQ(one, seven) << k.key << " blended " << blended << " panorama " << panorama;
                EXPECT_NE(one, src) << k.key;
                Image in = src;
                // Source and destination are the same buffer. The 0.0 and 1.0 before the flags are
                // the progress start and span, as the progress test below shows with 0.2 + 0.5 =
                // 0.7.
                ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), in.data(), 6, 6, &p,
                                                                      -1, 0.0f, 1.0f, false, false),
                          0);
                EXPECT_EQ(in, seven) << k.key << " in place, blended " << blended << " panorama " << panorama;
            }
}

TEST_F(ArtisticTest, FailedAllocationLeavesTheDestination)
{
    const int w = 16, h = 12;
    const Image src = textured(w, h, 6);
    for (const ArtKey& k : artKeys()) {
        // The kaleidoscope's two images; the relief's plane.
        for (int n = 1; n <= 2; ++n) {
            MP_ClearBuffer();
            // Makes the n-th allocation fail. A key that reports no failure is not checked further
            // unless it is listed below.
            MP_FailAllocationAt(n);
            int rc = 0;
            const Image out = direct(k.key, src, record(k.key), w, h, 3, &rc);
            MP_FailAllocationAt(0);
            if (rc != 0) {
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
                // On failure the destination keeps the 0x5a5a words it held before the call.
                EXPECT_EQ(out, Image(src.size(), 0x5a5a)) << k.key << " failure " << n;
            }
            const std::string key = k.key;
            // The kaleidoscope must fail at both allocations, while wax and foil must fail when
            // the first one fails.
            if (key == "MP_calcPixelKaleidoskop" || (n == 1 && (key == "MP_calcPixelWaxPaint" || key == "MP_calcPixelPlastics")))
                EXPECT_EQ(rc, -1) << k.key << " failure " << n;
        }
    }
}

TEST_F(ArtisticTest, AbortBeforeTheKaleidoscopeCopyKeepsTheDestination)
{
    const int w = 16, h = 12;
    // With abort set before the call, rc is 0, not -1, and the destination is left untouched.
    MP_UI_SetAbort(1);
    int rc = -5;
    const Image out = direct("MP_calcPixelKaleidoskop", textured(w, h, 7), record("MP_calcPixelKaleidoskop"), w, h, 3, &rc);
    MP_UI_SetAbort(0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, Image(out.size(), 0x5a5a));
}

TEST_F(ArtisticTest, TinyPanoramaAndWildRecordsFinish)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const ArtKey& k : artKeys())
        for (const Size& s : sizes)
            for (int variant = 0; variant < 4; ++variant) {
                // Variant 0 is the plain record, 1 is panorama with the largest radius, 2 puts
                // huge values and 3 puts NaN in every row before the layer row.
                MP_UI_SetPanoramaMode(variant == 1 ? 1 : 0);
                MP_Params p = record(k.key);
                const Image src = textured(s.w, s.h, 8);
                if (variant == 1)
                    p.p[0][0] = 1.0f;  // the largest radius on a picture narrower than it
                // The loop stops before the layer row. All 12 columns of the earlier rows are
                // overwritten, while record's blend settings stay as they are.
                for (int row = 0; row < k.layerRow && variant >= 2; ++row)
                    for (int c = 0; c < 12; ++c)
                        p.p[row][c] = variant == 2 ? 4.29e6f : nan;
                int rc = -5;
                const Image out = direct(k.key, src, p, s.w, s.h, variant == 1 ? 500 : 3, &rc);
                EXPECT_EQ(rc, 0) << k.key << " " << s.w << "x" << s.h << " variant " << variant;
                // Besides returning 0, each run must write into the destination.
                EXPECT_NE(out, Image(src.size(), 0x5a5a)) << k.key << " " << s.w << "x" << s.h;
            }
}

TEST_F(ArtisticTest, ProgressEndsAtTheEndOfTheRange)
{
    for (const ArtKey& k : artKeys()) {
        // C64 reports after rows of cells ending on a multiple of 1,024 rows: the last one here.
        const bool c64 = std::string(k.key) == "MP_calcPixelC64";
        // C64 runs 4 wide and 1024 tall so that its last report falls on the last row. The other
        // keys use 16 x 140.
        const int w = c64 ? 4 : 16, h = c64 ? 1024 : 140;
        const Image src = textured(w, h, 9);
        MP_UI_ResetProgress();
        MP_Params p = record(k.key);
        Image in = src, out(src.size());
        ASSERT_EQ(OpenCLManager::getInstance()->executeKernel(k.key, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.2f,
                                                              0.5f, false, false),
                  0);
        // The call was given start 0.2 and span 0.5, so progress must end at 0.7.
        EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f) << k.key;
    }
}

} // namespace
