/*
 * Builds parameter records for eleven operator keys, from pop-art to polygonize, on top of the
 * painting fixtures, and fills texture slots with generated 8-bit pictures. keys4 pairs each key
 * with the row whose column 1 record sets to 100 and with the row after it. Tests loop over that
 * list and call record for each key's defaults. Every ArtisticIVTest starts with six slots holding
 * ramps and ends with all textures freed, so a test can read those slots without filling them
 * itself.
 */
#pragma once
// Records of the pop-art, psychedelic, halftone, overlay, frame, black-and-white, solarisation,
// ageing and polygon keys with their catalogue defaults, and test-made overlay textures.

#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include "engine/core/MP_Buffers.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace art4test {

using namespace painttest;

// In every entry geometryRow is layerRow + 1, and layerRow is the row whose column 1 record sets
// to 100.
struct Key4 {
    const char* key;
    int layerRow;
    int geometryRow;
};

// Built once on the first call and returned by reference, so loops always see the keys in this
// order.
inline const std::vector<Key4>& keys4()
{
    static const std::vector<Key4> k = {
        {"MP_calcPixelPopart", 5, 6},        {"MP_calcPixelPsycho", 4, 5},     {"MP_calcPixelHalftone", 3, 4},
        {"MP_calcPixelFlags", 2, 3},         {"MP_calcPixelMotiv", 2, 3},      {"MP_calcPixelHWMotiv", 2, 3},
        {"MP_calcPixelBorder", 3, 4},        {"MP_calcPixelBlackWhite", 3, 4}, {"MP_calcPixelColorSolarize", 1, 2},
        {"MP_calcPixelAging", 3, 4},         {"MP_calcPixelPolygonize", 8, 9},
    };
    return k;
}

// An 8-bit texture into a slot: a colour ramp across, tinted by `seed`.
inline void putTexture(int slot, int w, int h, int seed, int bytesPerPixel = 3)
{
    auto* px = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w) * h * bytesPerPixel));
    // Each byte is (x * 255 / w + c * 70 + seed * 37 + y * 3) mod 256. For w = 40, x = 20, c = 1,
    // seed = 360 and y = 2 that is 127 + 70 + 13320 + 6 = 13523, stored as 211.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < bytesPerPixel; ++c)
                px[(static_cast<std::size_t>(y) * w + x) * bytesPerPixel + c] =
                    static_cast<unsigned char>((x * 255 / w + c * 70 + seed * 37 + y * 3) & 255);
    MP_UI_SetTexture(slot, w, h, px, bytesPerPixel);
}

inline void putFlatTexture(int slot, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    auto* px = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w) * h * 3));
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) {
        px[3 * i] = r;
        px[3 * i + 1] = g;
        px[3 * i + 2] = b;
    }
    MP_UI_SetTexture(slot, w, h, px, 3);
}

class ArtisticIVTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // The slot number doubles as the seed, so the six 40 x 30 ramps differ from each other.
        for (int slot : {360, 391, 420, 429, 480, 497})
            putTexture(slot, 40, 30, slot);
    }
    void TearDown() override
    {
        MP_FreeAllTextures();
        PaintingTest::TearDown();
    }

    static MP_Params record(const char* key, float psf = 1.0f)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, psf);
        const std::string k = key;
        // Writes the listed values into column 0 of rows 0, 1, 2 and so on, in order. Later rows
        // keep what MP_InitParamsFromSettings gave them.
        auto sliders = [&](std::initializer_list<float> v) {
            int r = 0;
            for (float f : v)
                p.p[r++][0] = f;
        };
        if (k == "MP_calcPixelPopart") {
            sliders({0.12f, 0.5f, 0.5f, 0.0f, 1.0f});
            p.p[5][1] = 100.0f;
        } else if (k == "MP_calcPixelPsycho") {
            sliders({0.5f, 0.5f, 0.25f});
            curveOne(p, 3);
            p.p[4][1] = 100.0f;
        } else if (k == "MP_calcPixelHalftone") {
            sliders({0.49f, 0.5f, 0.5f});
            p.p[3][1] = 100.0f;
        } else if (k == "MP_calcPixelFlags" || k == "MP_calcPixelMotiv" || k == "MP_calcPixelHWMotiv") {
            sliders({0.0f, 0.25f});
            p.p[2][1] = 100.0f;
        } else if (k == "MP_calcPixelBorder") {
            sliders({0.4f, 0.05f});
            p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f;
            p.p[3][1] = 100.0f;
        } else if (k == "MP_calcPixelBlackWhite") {
            sliders({0.01f, 0.5f});
            curveOne(p, 2);
            p.p[3][1] = 100.0f;
        } else if (k == "MP_calcPixelColorSolarize") {
            sliders({0.2f});
            p.p[1][1] = 100.0f;
        } else if (k == "MP_calcPixelAging") {
            sliders({0.5f, 0.5f});
            p.p[2][2] = 0.7f;
            p.p[2][3] = 0.5f;
            p.p[2][4] = 0.2f;
            p.p[3][1] = 100.0f;
        } else {
            sliders({0.0f, 0.505f, 0.5f, 1.0f, 0.25f, 0.0f, 0.0f});
            p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
            p.p[8][1] = 100.0f;
        }
        return p;
    }
};

} // namespace art4test
