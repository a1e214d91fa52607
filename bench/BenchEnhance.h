#pragma once
// Catalogue-default records of the edge enhancers and the gradient sharpening for the
// 24-megapixel benchmark picture, shared by the engine benchmark and its OpenCV peers.

#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Params.h"

namespace benchenhance {

constexpr int W = MP_BENCH_WIDTH;
constexpr int H = MP_BENCH_HEIGHT;

inline const char* const kKeys[] = {"MP_calcPixelEnhance", "MP_calcPixelColorEnhance", "MP_calcPixelArtworkEnhance",
                             "MP_calcPixelGradientSharpen"};

inline MP_Params record(int key)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = W;
    p.height = H;
    switch (key) {
    case 0:
        p.p[0][0] = 0.7f;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.1f;
        for (int i = 0; i < 6; ++i) {
            p.p[3][2 * i] = 0.2f * i;
            p.p[3][2 * i + 1] = 1.0f;
        }
        p.p[4][1] = 100.0f;
        break;
    case 1:
        p.p[0][0] = 0.7f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.2f;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
        p.p[4][1] = 100.0f;
        break;
    case 2:
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][1] = 100.0f;
        break;
    default: {
        const float rows[] = {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f};
        for (int i = 0; i < 6; ++i)
            p.p[i][0] = rows[i];
        p.p[6][1] = 100.0f;
    }
    }
    return p;
}

} // namespace benchenhance
