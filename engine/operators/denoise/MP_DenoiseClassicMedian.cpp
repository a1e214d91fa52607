// Median denoise: each channel replaced by its 3 x 3 median, mixed back by the strength and the
// masking curve. The workers write the scratch image, so the RAW development may run it in place.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"

#include <cstddef>
#include <cstring>

namespace MP_DenoiseClassic {

namespace {

inline void sort2(std::uint16_t& a, std::uint16_t& b)
{
    const std::uint16_t lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

template <bool Blended, bool Panorama>
void medianRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    const std::size_t stride = 3 * static_cast<std::size_t>(W);
    const float s = j.strength;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const bool geometry = Blended && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* r0 = j.source + stride * static_cast<std::size_t>(y > 0 ? y - 1 : 0);
        const std::uint16_t* r1 = j.source + stride * static_cast<std::size_t>(y);
        const std::uint16_t* r2 = j.source + stride * static_cast<std::size_t>(y < H - 1 ? y + 1 : H - 1);
        std::uint16_t* row = j.dest + stride * static_cast<std::size_t>(y);
        for (int x = tp.x0; x < tp.x1; ++x) {
            const int xl = 3 * MP_LeftColumn(x, W, Panorama), xc = 3 * x, xr = 3 * MP_RightColumn(x, W, Panorama);
            const std::uint16_t* v = r1 + xc;
            std::uint16_t* o = row + xc;
            float w = 1.0f;
            if (geometry) {
                w = MP_calcGeometryMethodOpacity(x, y, W, H, 3, p);
                if (w <= 0.0f) {
                    MP_StoreConverted(o, MP_Converted(v));
                    continue;
                }
            }
            float med[3];
            for (int c = 0; c < 3; ++c) {
                std::uint16_t win[9] = {r0[xl + c], r0[xc + c], r0[xr + c], r1[xl + c], r1[xc + c],
                                        r1[xr + c], r2[xl + c], r2[xc + c], r2[xr + c]};
                med[c] = static_cast<float>(MP_Median9(win));
            }
            if constexpr (Blended) {
                const MP_float3 src = MP_Converted(v);
                MP_float3 t{med[0] * s * kToFloat + (1.0f - s) * src.r, med[1] * s * kToFloat + (1.0f - s) * src.g,
                            med[2] * s * kToFloat + (1.0f - s) * src.b};
                const float m = MP_SplineTable[MP_CurveIndex(src.r * lr + src.g * lg + src.b * lb)];
                if (m < 1.0f) {
                    t.r = m * t.r + (1.0f - m) * src.r;
                    t.g = m * t.g + (1.0f - m) * src.g;
                    t.b = m * t.b + (1.0f - m) * src.b;
                }
                MP_StoreBlendedTail(o, src, t, w, j.layertype, j.layeropa);
            } else {
                const float fv[3] = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
                const float m = MP_SplineTable[MP_TableIndex(fv[0] * lr + fv[1] * lg + fv[2] * lb)];
                for (int c = 0; c < 3; ++c) {
                    const float t = med[c] * s + (1.0f - s) * fv[c];
                    o[c] = MP_ClampU16(m < 1.0f ? m * t + (1.0f - m) * fv[c] : t);
                }
            }
        }
    }
}

} // namespace

std::uint16_t MP_Median9(std::uint16_t* p)
{
    sort2(p[1], p[2]); sort2(p[4], p[5]); sort2(p[7], p[8]);
    sort2(p[0], p[1]); sort2(p[3], p[4]); sort2(p[6], p[7]);
    sort2(p[1], p[2]); sort2(p[4], p[5]); sort2(p[7], p[8]);
    sort2(p[0], p[3]); sort2(p[5], p[8]); sort2(p[4], p[7]);
    sort2(p[3], p[6]); sort2(p[1], p[4]); sort2(p[2], p[5]);
    sort2(p[4], p[7]); sort2(p[4], p[2]); sort2(p[6], p[4]);
    sort2(p[4], p[2]);
    return p[4];
}

void MP_TaskDeNoiseMedian(TaskFuncParams tp) { medianRows<false, false>(tp); }
void MP_TaskDeNoiseMedianBlend(TaskFuncParams tp) { medianRows<true, false>(tp); }
void MP_TaskDeNoiseMedianPanorama(TaskFuncParams tp) { medianRows<false, true>(tp); }
void MP_TaskDeNoiseMedianBlendPanorama(TaskFuncParams tp) { medianRows<true, true>(tp); }

} // namespace MP_DenoiseClassic

using namespace MP_DenoiseClassic;

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (!params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    const int workers = MP_ClassicWorkers();
    MP_RunTableFill(MP_TaskSplineLUTRow1, params, MP_min(16, workers));

    MP_JobBlock& j = g_ClassicJob;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = 1;
    j.strength = params->p[0][0];
    j.layertype = MP_GetLayerType(params->p[2][0]);
    j.layeropa = MP_GetLayerOpacity(params->p[2][1]);
    j.source = src;
    j.dest = scratch;
    const bool blended = MP_ClassicBlended(params, 2);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_TaskFunc worker = blended ? (panorama ? MP_TaskDeNoiseMedianBlendPanorama : MP_TaskDeNoiseMedianBlend)
                                 : (panorama ? MP_TaskDeNoiseMedianPanorama : MP_TaskDeNoiseMedian);
    MP_RunFilterGroups(worker, params, 8);
    std::memcpy(dst, scratch, bytes);
    return MP_SUCCESS;
}
