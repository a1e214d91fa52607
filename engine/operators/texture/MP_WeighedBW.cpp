// Weighed black and white point: the stand-in until the stretch is built.

#include "engine/operators/texture/MP_WeighedBW.h"

#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_Types.h"

#include <cstring>

namespace {

std::vector<MP_WeighedBWCall> g_calls;

} // namespace

const std::vector<MP_WeighedBWCall>& MP_WeighedBWCalls() { return g_calls; }

void MP_WeighedBWResetCalls() { g_calls.clear(); }

int MP_calcPixelWeighedBW(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    MP_WeighedBWCall call{width, height, src, dst, {}};
    for (int r = 0; r < 3; ++r)
        std::memcpy(call.rows[r].data(), params->p[r], sizeof params->p[r]);
    // Only the latest calls are kept: a long session must not grow the record.
    if (g_calls.size() >= 64)
        g_calls.erase(g_calls.begin());
    g_calls.push_back(call);
    if (src != dst)
        std::memcpy(dst, src, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
    return MP_SUCCESS;
}
