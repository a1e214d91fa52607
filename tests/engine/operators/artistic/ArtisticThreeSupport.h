#pragma once
// Fixtures for abstract painting, cubes, ornament, warp rays, mosaics and bubbles: catalogue
// records of the nine keys and the textures they read, all generated here.

#include "engine/core/MP_Buffers.h"
#include "tests/engine/operators/artistic/PaintingTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace art3test {

using painttest::Image;

struct ArtKey {
    const char* key;
    int layerRow;
    int geometryRow;
    bool canFail;  // returns -1 when its buffers cannot be had
};

inline const std::vector<ArtKey>& artKeys()
{
    static const std::vector<ArtKey> k = {
        {"MP_calcPixelPointilize", 2, 3, true}, {"MP_calcPixelCubify", 4, 5, true},
        {"MP_calcPixelOrnament", 8, 9, true},   {"MP_calcPixelWarp", 4, 5, true},
        {"MP_calcPixelFotoMosaik", 3, 4, true}, {"MP_calcPixelThemeMosaik", 3, 4, true},
        {"MP_calcPixelBubble", 3, 4, true},     {"MP_calcPixelAirBubbles", 5, 6, false},
        {"MP_calcPixelSoapBubbles", 5, 6, false},
    };
    return k;
}

// A slot filled with w x h pixels of `bytes` bytes from f(x, y, rgb).
inline void putTexture(int slot, int w, int h, int bytes, const std::function<void(int, int, std::uint16_t*)>& f)
{
    auto* px = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w) * h * bytes));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint16_t c[3];
            f(x, y, c);
            unsigned char* d = px + (static_cast<std::size_t>(y) * w + x) * bytes;
            if (bytes == 6)
                std::memcpy(d, c, 6);
            else
                for (int i = 0; i < 3; ++i)
                    d[i] = static_cast<unsigned char>(c[i] >> 8);
        }
    MP_UI_FreeTexture(slot);  // setting a filled slot does not release its pixels
    MP_UI_SetTexture(slot, w, h, px, bytes);
}

// Cube sheet: texels transparent on a diagonal pattern, the others two thirds of full scale.
inline void cubeSheet(int w = 512, int h = 512, int bytes = 6, bool allTransparent = false)
{
    putTexture(3, w, h, bytes, [allTransparent](int x, int y, std::uint16_t* c) {
        const bool clear = allTransparent || (x + 2 * y) % 7 == 0;
        c[0] = clear ? 0 : 43690;
        c[1] = 43690;
        c[2] = 43690;
    });
}

// Bubble pictures: a bright ring in a dark square; `dark` keeps every texel at brightness 128 or less.
inline void bubbleSlots(int size = 32, bool dark = false)
{
    for (int s = 40; s < 46; ++s)
        putTexture(s, size, size, 6, [size, dark, s](int x, int y, std::uint16_t* c) {
            const int dx = 2 * x - size, dy = 2 * y - size;
            const bool ring = dx * dx + dy * dy < size * size;
            const std::uint16_t v = dark ? static_cast<std::uint16_t>(128 + (x % 2)) : (ring ? 30000 + 2000 * (s - 40) : 100);
            c[0] = c[1] = c[2] = dark && x % 2 ? 127 : v;
        });
}

// Theme sheet: 6 x 6 pictures of `pic` pixels, picture p a grey level of its own.
inline void themeSheet(int slot, int pic = 10)
{
    putTexture(slot, 6 * pic, 6 * pic, 6, [pic](int x, int y, std::uint16_t* c) {
        const int p = 6 * (y / pic) + x / pic;
        c[0] = static_cast<std::uint16_t>(1000 + 1800 * p);
        c[1] = static_cast<std::uint16_t>(60000 - 1500 * p);
        c[2] = static_cast<std::uint16_t>((x % pic) * 5000);
    });
}

class ArtisticThreeTest : public painttest::PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        cubeSheet();
        bubbleSlots();
        themeSheet(540);
        themeSheet(541);
        themeSheet(542);
    }
    void TearDown() override
    {
        for (int s : {3, 40, 41, 42, 43, 44, 45, 540, 541, 542})
            MP_UI_FreeTexture(s);
        PaintingTest::TearDown();
    }

    static MP_Params artRecord(const char* key)
    {
        MP_Params p;
        MP_InitParamsFromSettings(&p, 1.0f);
        const std::string k = key;
        auto sliders = [&p](std::initializer_list<float> v) {
            int i = 0;
            for (float f : v)
                p.p[i++][0] = f;
        };
        int layer = 0;
        if (k == "MP_calcPixelPointilize") {
            sliders({0.1f, 0.0f});
            layer = 2;
        } else if (k == "MP_calcPixelCubify") {
            sliders({0.43f, 0.0f, 0.125f});
            painttest::curveOne(p, 3);
            layer = 4;
        } else if (k == "MP_calcPixelOrnament") {
            sliders({0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f});
            p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
            layer = 8;
        } else if (k == "MP_calcPixelWarp") {
            sliders({0.5f, 0.8f});
            p.p[2][0] = p.p[2][1] = 0.5f;
            painttest::curveOne(p, 3);
            layer = 4;
        } else if (k == "MP_calcPixelFotoMosaik") {
            sliders({0.75f, 0.56f, 0.5f});
            layer = 3;
        } else if (k == "MP_calcPixelThemeMosaik") {
            sliders({0.0f, 0.75f, 0.5f});
            layer = 3;
        } else if (k == "MP_calcPixelBubble") {
            sliders({0.25f, 0.5f});
            p.p[2][0] = 0.65f;
            p.p[2][1] = 0.35f;
            layer = 3;
        } else if (k == "MP_calcPixelAirBubbles") {
            sliders({0.495f, 0.495f, 0.3f, 0.1f});
            p.p[4][0] = p.p[4][1] = 0.5f;
            layer = 5;
        } else {
            sliders({0.495f, 0.8f, 0.5f, 1.0f});
            p.p[4][0] = p.p[4][1] = 0.5f;
            layer = 5;
        }
        p.p[layer][0] = 0.0f;
        p.p[layer][1] = 100.0f;
        return p;
    }
};

} // namespace art3test
