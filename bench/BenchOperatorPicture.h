#pragma once
// The 24-megapixel picture the operator benchmarks run on, made once, with the engine set up
// for every worker of the machine.

#include "bench/BenchNoise.h"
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
