#pragma once
// Edge enhancers on the circular kernel: the plain, hue-selective and artistic forms. The job
// block and the tables are static to the source file, so one enhancer runs at a time.

#include "engine/operators/denoise/MP_DenoiseCircular.h"

namespace MP_Enhance {

struct MP_JobBlock {
    MP_DenoiseCircular::MP_JobBlock frame;  // size, radius, step, walk reach, blend, buffers
    int georow;      // geometry row of the selection sets
    float amount;    // p[1][0]: detail amount a (Enhance)
    float micro;     // p[2][0]: micro share mu (Enhance, ColorEnhance)
    float exponent;  // e of the difference table
    float hue[3];    // ColorEnhance: the normalised colour + 0.001
};

extern MP_JobBlock g_enhanceJob;
extern float MP_EnhanceRangeLUT[131072];  // entry 65536 + d: 1 / (|d| / 65535 + 0.001)
extern float MP_EnhanceDiffLUT[131072];   // entry 65536 + d: -sign(d) (|d| / 65535)^e
extern float MP_EnhanceHueLUT[65536];     // (i / 65535)^24

void MP_TaskEnhanceLUT(TaskFuncParams tp);
void MP_TaskColorEnhanceLUT(TaskFuncParams tp);
void MP_TaskArtworkEnhanceLUT(TaskFuncParams tp);
void MP_TaskEnhance(TaskFuncParams tp);
void MP_TaskEnhanceBlend(TaskFuncParams tp);
void MP_TaskColorEnhance(TaskFuncParams tp);
void MP_TaskColorEnhanceBlend(TaskFuncParams tp);
void MP_TaskArtworkEnhance(TaskFuncParams tp);
void MP_TaskArtworkEnhanceBlend(TaskFuncParams tp);

} // namespace MP_Enhance
