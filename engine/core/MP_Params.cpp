/*
 * Starts an operator parameter record from the engine settings.
 */
#include "engine/core/MP_Params.h"

#include "engine/core/MP_Settings.h"

#include <cstring>

void MP_InitParamsFromSettings(MP_Params* params, float previewScalingFactor)
{
    // Zeroes every field, padding and depth-map reference included, before the few settings are
    // filled.
    std::memset(params, 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = previewScalingFactor;
    params->kernel_exponent = MP_UI_GetKernelExponent();
}
