#pragma once
// Records of the circular-kernel smoothing, glare and local-contrast benchmarks: the catalogue
// defaults with the radius of the case, the kernel shape filled as a direct caller fills it.

#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"

#include <string>

struct MP_BenchSmoothCase {
    const char* key;
    float radius;  // row 0
};

inline MP_Params MP_BenchSmoothRecord(const MP_BenchSmoothCase& c, int width, int height)
{
    MP_Params p;
    MP_InitParamsFromSettings(&p, 1.0f);
    p.width = width;
    p.height = height;
    p.p[0][0] = c.radius;
    const std::string k = c.key;
    const int curveRow = 2, layerRow = k == "MP_calcPixelChannelSmooth" ? 4 : 3;
    if (k == "MP_calcPixelChannelSmooth") {
        p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    } else {
        p.p[1][0] = k == "MP_calcPixelImageSmooth" ? 0.25f : 0.5f;
        for (int i = 0; i < 6; ++i) {
            p.p[curveRow][2 * i] = 0.2f * i;
            p.p[curveRow][2 * i + 1] = 1.0f;
        }
    }
    p.p[layerRow][1] = 100.0f;
    const float r = c.radius * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    MP_calcKernelShape(MP_max(1, MP_TruncToInt(r, 0, 500)), &p);
    return p;
}

// The kernel radius the drivers use for a record: trunc(p x 500 x psf x multiplier) reduced to
// a multiple of the loop step.
inline int MP_BenchSmoothRadius(const MP_Params& p)
{
    const int r0 = MP_TruncToInt(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, 0, 500);
    const int step = MP_max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    return MP_max(1, r0 - r0 % step);
}
