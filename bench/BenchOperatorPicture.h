#pragma once
// The 24-megapixel picture the operator benchmarks run on, made once, with the engine set up
// for every worker of the machine.

#include "bench/BenchNoise.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"

#include <QThread>

#include <cstdint>
#include <vector>

constexpr int MP_BENCH_WIDTH = 6000;
constexpr int MP_BENCH_HEIGHT = 4000;

struct MP_BenchImages {
    std::vector<std::uint16_t> src, dst;
    MP_BenchImages() : src(MP_BenchSmoothPicture(MP_BENCH_WIDTH, MP_BENCH_HEIGHT)), dst(src.size())
    {
        // As the program starts the engine: settings and the start-up tables some operators read.
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

inline MP_BenchImages& MP_BenchOperatorImages()
{
    static MP_BenchImages im;
    return im;
}

// The record the denoise benchmarks run with: rows 0 and 1 from the case, a rising masking curve
// in row 2 and the normal layer at full opacity in row 3.
inline MP_Params MP_BenchDenoiseRecord(float row0, float row1)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = MP_BENCH_WIDTH;
    p.height = MP_BENCH_HEIGHT;
    p.p[0][0] = row0;
    p.p[1][0] = row1;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * i;
        p.p[2][2 * i + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
    return p;
}

// A record with the given sliders in rows 0.., a flat masking curve at 1 in `curveRow` and the
// normal layer at full opacity in `layerRow`.
inline MP_Params MP_BenchSliderRecord(const std::vector<float>& sliders, int curveRow, int layerRow)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = MP_BENCH_WIDTH;
    p.height = MP_BENCH_HEIGHT;
    for (std::size_t r = 0; r < sliders.size(); ++r)
        p.p[r][0] = sliders[r];
    for (int i = 0; i < 6; ++i) {
        p.p[curveRow][2 * i] = 0.2f * static_cast<float>(i);
        p.p[curveRow][2 * i + 1] = 1.0f;
    }
    p.p[layerRow][0] = 0.0f;
    p.p[layerRow][1] = 100.0f;
    return p;
}
