// Fractal grain: a copy of the source for now, with a record of every call.

#include "engine/operators/texture/MP_FractalGrain.h"

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Types.h"

#include <cstring>

namespace {
int g_result = MP_SUCCESS;
}

std::vector<MP_FractalGrainCall>& MP_FractalGrainCalls()
{
    static std::vector<MP_FractalGrainCall> calls;
    return calls;
}

void MP_FractalGrainSetResult(int code) { g_result = code; }

int MP_calcPixelFractalGrain(int width, int height, unsigned short* src, unsigned short* dst, int,
                             int dstBytesPerPixel, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    MP_FractalGrainCall call{};
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 12; ++i)
            call.rows[r][i] = params->p[r][i];
    call.progressOffset = MP_CurrentProgressOffset;
    call.progressRange = MP_CurrentProgressRange;
    call.inPlace = src == dst;
    MP_FractalGrainCalls().push_back(call);
    if (g_result != MP_SUCCESS)
        return g_result;
    if (src != dst)
        std::memcpy(dst, src,
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                        static_cast<std::size_t>(dstBytesPerPixel > 0 ? dstBytesPerPixel : 6));
    return MP_SUCCESS;
}
