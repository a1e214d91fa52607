/*
 * Holds the catalogue-default parameter records for seven operator keys, from under water to foil,
 * built on the painting fixtures. artKeys pairs each key with the row whose column 1 record sets
 * to 100 and with the row after it. record starts from MP_InitParamsFromSettings and then writes
 * that key's sliders.
 */
#pragma once
// Records of the under-water, fractal, C64, kaleidoscope, posterize, wax and foil keys with their
// catalogue defaults, on the painting fixtures.

#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <string>
#include <vector>

namespace arttest {

using namespace painttest;

// In every entry geometryRow is layerRow + 1.
struct ArtKey {
    const char* key;
    int layerRow;
    int geometryRow;
};

// Built once on first use, and tests loop over it in this order.
inline const std::vector<ArtKey>& artKeys()
{
    static const std::vector<ArtKey> k = {
        {"MP_calcPixelUnderWater", 1, 2}, {"MP_calcPixelMandelbrot", 5, 6}, {"MP_calcPixelC64", 1, 2},
        {"MP_calcPixelKaleidoskop", 5, 6}, {"MP_calcPixelPosterize", 1, 2}, {"MP_calcPixelWaxPaint", 3, 4},
        {"MP_calcPixelPlastics", 3, 4},
    };
    return k;
}

class ArtisticTest : public PaintingTest {
protected:
    // The catalogue defaults of a key, normal blend at 100 %.
    static MP_Params record(const char* key, float psf = 1.0f)
    {
        MP_Params p;
        // psf is passed through unchanged, and every field not set below keeps its initialised
        // value.
        MP_InitParamsFromSettings(&p, psf);
        const std::string k = key;
        if (k == "MP_calcPixelUnderWater") {
            p.p[0][0] = 0.3f;
            p.p[1][1] = 100.0f;
        } else if (k == "MP_calcPixelMandelbrot") {
            p.p[0][0] = 0.0241f;
            p.p[2][0] = 0.25f;
            p.p[3][0] = p.p[3][1] = 0.5f;
            p.p[4][2] = 0.5f;
            p.p[4][3] = p.p[4][4] = 0.7f;
            p.p[5][1] = 100.0f;
        } else if (k == "MP_calcPixelC64") {
            p.p[0][0] = 0.2222f;
            p.p[1][1] = 100.0f;
        } else if (k == "MP_calcPixelKaleidoskop") {
            // The first four sliders go into column 0 of rows 0 to 3.
            const float s[4] = {0.25f, 0.5f, 0.0f, 0.5f};
            for (int i = 0; i < 4; ++i)
                p.p[i][0] = s[i];
            p.p[4][0] = p.p[4][1] = 0.5f;
            p.p[5][1] = 100.0f;
        } else if (k == "MP_calcPixelPosterize") {
            p.p[0][0] = 0.48f;
            p.p[1][1] = 100.0f;
        } else if (k == "MP_calcPixelWaxPaint") {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.5f;
            p.p[2][0] = p.p[2][1] = 0.4f;
            p.p[3][1] = 100.0f;
        } else {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.6f;
            p.p[2][0] = 0.75f;
            p.p[2][1] = 0.25f;
            p.p[3][1] = 100.0f;
        }
        return p;
    }
};

} // namespace arttest
