#pragma once
// Shared by the tone-mapping benchmarks: the record of a run and the samples its walk visits.

#include "engine/core/MP_Params.h"
#include "engine/core/OpenCLManager.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"

#include <algorithm>
#include <cstdint>

// Runs the operator through the executor at the radius slider with strength 0.6, light
// compression 0.4, a neutral gradation and no layer; the record is left as the executor filled it.
inline void MP_BenchRunToneMap(const char* key, float radius, int width, int height, std::uint16_t* src,
                               std::uint16_t* dst, MP_Params& p)
{
    MP_InitParamsFromSettings(&p, 1.0f);
    p.p[0][0] = radius;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.4f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, p.p[5]);
    p.p[6][1] = 100.0f;
    OpenCLManager::getInstance()->executeKernel(key, width, height, src, dst, 6, 6, &p, -1, 0.0f, 1.0f, false, false);
}

// Samples the last run's walk visits for a pixel away from the borders.
inline double MP_BenchToneMapSamples(const MP_Params& p)
{
    const MP_ToneMap::MP_JobBlock& j = MP_ToneMap::g_job;
    if (j.radius <= 1)
        return 9.0;
    double n = 0.0;
    for (int ky = -j.radius; ky <= j.radius; ky += j.loopstep)
        n += 2 * std::min<int>(p.lx[500 + ky], j.weightReach) / j.loopstep + 1;
    return n;
}
