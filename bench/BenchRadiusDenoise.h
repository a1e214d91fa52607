#pragma once
// Cases of the variance, iterative, gap-fill, flatten and detail-recovery benchmarks: the
// catalogue defaults (and the variance at its largest radius), each with its record.

#include "bench/BenchOperatorPicture.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"

#include <algorithm>
#include <chrono>

struct MP_BenchRadiusCase {
    const char* key;
    float row0, row1, row2;
    int splineRow;  // the masking curve; the layer row follows it
};

inline const MP_BenchRadiusCase MP_BenchRadiusCases[] = {
    {"MP_calcPixelDeNoiseVariance", 0.20f, 0.25f, 0.0f, 2},  {"MP_calcPixelDeNoiseVariance", 1.0f, 0.25f, 0.0f, 2},
    {"MP_calcPixelDeNoiseIterative", 0.20f, 0.334f, 0.25f, 3}, {"MP_calcPixelDeNoiseGapfill", 0.25f, 0.30f, 0.0f, 3},
    {"MP_calcPixelDeNoiseFlatten", 1.0f, 0.75f, 0.0f, 2},    {"MP_calcPixelDeNoiseRecover", 1.0f, 0.5f, 0.0f, 2}};

inline MP_Params MP_BenchRadiusRecord(const MP_BenchRadiusCase& c)
{
    MP_Params p = MP_BenchDenoiseRecord(c.row0, c.row1);
    if (c.splineRow == 3) {
        std::copy(std::begin(p.p[2]), std::end(p.p[2]), std::begin(p.p[3]));
        p.p[2][0] = c.row2;
        p.p[4][1] = 100.0f;
    }
    return p;
}

// The kernel radius the engine derives from row 0 (variance, flatten, recover).
inline int MP_BenchRadiusOf(const MP_BenchRadiusCase& c)
{
    return std::max(1, MP_TruncToInt(c.row0 * 50.0f * MP_UI_GetUnitKernelMultiplier(), 0, 500));
}

// Seconds of one run through the executor (which completes the kernel shape), the source as the
// chain input and the destination as the current image.
inline double MP_BenchRadiusRun(const MP_BenchRadiusCase& c)
{
    MP_BenchImages& im = MP_BenchOperatorImages();
    MP_Params p = MP_BenchRadiusRecord(c);
    const auto t0 = std::chrono::steady_clock::now();
    OpenCLManager::getInstance()->executeKernel(c.key, MP_BENCH_WIDTH, MP_BENCH_HEIGHT, im.src.data(), im.dst.data(),
                                                6, 6, &p, -1, 0.0f, 1.0f, false, false);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
