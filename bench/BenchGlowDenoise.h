#pragma once
// Cases of the colour and sky smoothing, image bloom and neon light benchmarks: each key at its
// catalogue defaults on the 24-megapixel picture, run through the executor.

#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <algorithm>
#include <chrono>

struct MP_BenchGlowCase {
    const char* key;
};

inline const MP_BenchGlowCase MP_BenchGlowCases[] = {
    {"MP_calcPixelColorSmooth"}, {"MP_calcPixelSkySmooth"}, {"MP_calcPixelImageBloom"}, {"MP_calcPixelNeonLight"}};

inline MP_Params MP_BenchGlowRecord(int index)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = MP_BENCH_WIDTH;
    p.height = MP_BENCH_HEIGHT;
    auto colour = [&](int row, float r, float g, float b) {
        p.p[row][2] = r;
        p.p[row][3] = g;
        p.p[row][4] = b;
    };
    switch (index) {
    case 0:
    case 1:
        p.p[0][0] = index == 1 ? 0.25f : 0.5f;
        p.p[1][0] = 0.5f;
        if (index == 1)
            colour(2, 0.39f, 0.50f, 0.74f);
        else
            colour(2, 1.0f, 1.0f, 1.0f);
        p.p[3][1] = 100.0f;
        break;
    case 2:
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.387097f;
        for (int i = 0; i < 6; ++i) {
            p.p[3][2 * i] = 0.2f * static_cast<float>(i);
            p.p[3][2 * i + 1] = 1.0f;
        }
        p.p[4][1] = 100.0f;
        break;
    default:
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.1f;
        colour(3, 1.0f, 0.2f, 0.2f);
        p.p[4][1] = 100.0f;
        break;
    }
    return p;
}

// The kernel radius of the smoothing and the bloom at row 0 (before the step cut).
inline int MP_BenchGlowRadius(int index)
{
    const float row0 = index == 1 ? 0.25f : 0.5f;
    return std::max(1, MP_TruncToInt(row0 * 500.0f * MP_UI_GetUnitKernelMultiplier(), 0, 500));
}

// The neon's blur size R.
inline int MP_BenchNeonBlurSize()
{
    const float R = MP_fmax(static_cast<float>(MP_BENCH_WIDTH) * (0.5f * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
    return static_cast<int>(R);
}

// Seconds of one run through the executor.
inline double MP_BenchGlowRun(int index)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_Params p = MP_BenchGlowRecord(index);
    const auto t0 = std::chrono::steady_clock::now();
    OpenCLManager::getInstance()->executeKernel(MP_BenchGlowCases[index].key, MP_BENCH_WIDTH, MP_BENCH_HEIGHT,
                                                im.src.data(), im.dst.data(), 6, 6, &p, -1, 0.0f, 1.0f, false,
                                                false);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
