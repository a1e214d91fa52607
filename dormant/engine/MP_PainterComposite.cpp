// The composite and texture steps of the painter's effect pass and its luminance plane.

#include "dormant/engine/MP_PainterComposite.h"

#include "dormant/engine/MP_PainterBands.h"

#include <cstddef>

namespace {

struct LuminanceJob {
    const std::uint16_t* picture;
    std::uint16_t* plane;
    int width;
};

LuminanceJob g_LuminanceJob;

} // namespace

void MP_TaskSPLuminanceMap(TaskFuncParams tp)
{
    const LuminanceJob& jb = *static_cast<const LuminanceJob*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* p = jb.picture + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* out = jb.plane + static_cast<std::size_t>(y) * w;
        for (int x = tp.x0; x < tp.x1; ++x) {
            const int sum = p[3 * x] + p[3 * x + 1] + p[3 * x + 2];
            out[x] = static_cast<std::uint16_t>((sum * 5461) >> 14);
        }
    }
}

void MP_CalcSPLuminanceMap(SPEffectData* data, std::uint16_t* plane, int x0, int y0, int x1, int y1, int border)
{
    if (!data || !data->result || !plane)
        return;
    const int w = static_cast<int>(data->width);
    const int h = static_cast<int>(data->height);
    const int b = border > 0 ? border : 0;
    const int cx0 = x0 - b > 0 ? x0 - b : 0;
    const int cx1 = x1 + b < w ? x1 + b : w;
    const int cy0 = y0 - b > 0 ? y0 - b : 0;
    const int cy1 = y1 + b < h ? y1 + b : h;
    if (cx1 <= cx0 || cy1 <= cy0)
        return;
    g_LuminanceJob = LuminanceJob{data->result, plane, w};
    TaskFuncParams tp{};
    tp.x0 = cx0;
    tp.x1 = cx1;
    tp.job = &g_LuminanceJob;
    MP_SPRunEffectBands(MP_TaskSPLuminanceMap, &tp, cy0, cy1);
}

// Not rendered yet: the steps below leave the result as it is.
void MP_CalcSPCompositeTable(SPEffectData*, int) {}

void MP_CalcSPCompositeMask(SPEffectData*, int, int, int, int, int, const int*, const int*) {}

void MP_CalcGradientFromLuminanceMap(SPEffectData*, std::uint16_t*, int, int, int, int, int, float) {}

void MP_CalcSPPhongTable(SPEffectData*, int) {}

unsigned char* MP_CalcSPUVMap(SPEffectData*, int) { return nullptr; }

void MP_CalcSPTextureMask(SPEffectData*, int, int, int, int, int, int, int, const int*, const int*, std::uint16_t*,
                          unsigned char*)
{
}
