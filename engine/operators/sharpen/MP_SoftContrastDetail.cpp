#include "engine/operators/sharpen/MP_SoftContrastDetail.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Types.h"

#include <cstring>

namespace {

MP_SoftFinishLog g_log;

void record(bool contrast, int width, int height, const std::uint16_t* src, std::uint16_t* image,
            const MP_Params* params, std::uint16_t* grey, std::uint16_t* rgb1, std::uint16_t* rgb2)
{
    const int at = g_log.count++;
    if (at >= MP_SOFT_FINISH_LOG)
        return;
    MP_SoftFinishCall& c = g_log.calls[at];
    c = MP_SoftFinishCall{contrast, width, height, src, image, grey, rgb1, rgb2, {}, MP_CurrentProgressOffset,
                          MP_CurrentProgressRange};
    if (params)
        for (int r = 0; r < 5; ++r)
            std::memcpy(c.rows[r], params->p[r], sizeof c.rows[r]);
}

void reportEnd() { MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange); }

} // namespace

MP_SoftFinishLog& MP_SoftFinishCalls() { return g_log; }

void MP_ClearSoftFinishCalls() { g_log.count = 0; }

int MP_calcPixelSoftDetailWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                      int, int, MP_Params* params, std::uint16_t* grey, std::uint16_t* rgb1,
                                      std::uint16_t* rgb2)
{
    record(false, width, height, src, image, params, grey, rgb1, rgb2);
    const int result = (!grey || !rgb1 || !rgb2) ? MP_OUTOFMEMORY : MP_SUCCESS;
    reportEnd();
    return result;
}

int MP_calcPixelSoftContrastWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                        int, int, MP_Params* params, std::uint16_t* grey, std::uint16_t* rgb1,
                                        std::uint16_t* rgb2)
{
    record(true, width, height, src, image, params, grey, rgb1, rgb2);
    if (!grey || !rgb1)
        return MP_OUTOFMEMORY;
    reportEnd();
    return MP_SUCCESS;
}
