// Gap-fill denoise: passes that replace a pixel by a mix of the 3 x 3 median and mean where the
// largest luminance deviation of its window lies in a band (above a floor, where the area is
// already smooth, below the threshold, where an edge starts). Threshold and smoothing fall from
// pass to pass; the passes alternate between two images and never write the source.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"

#include <cstddef>
#include <cstring>

namespace MP_DenoiseClassic {

namespace {

// Pass worker of the gap fill. Edge rows repeat, columns clamp or wrap by Panorama, and Geometry
// gates pixels by selection row 5. A pixel is filtered only when D, the largest difference between
// a window sample's fixed-point luminance and the centre's index, lies in floor..t. Then (1 - q) x
// median + q x mean of each channel replaces it by the curve share m.
template <bool Geometry, bool Panorama>
void gapfillRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    // Weights scale by 16384 here, against 16383 in the average workers; unsigned keeps three full
    // weights within range.
    const unsigned wr = static_cast<unsigned>(MP_FixedWeight(p->lumr, 16384.0f));
    const unsigned wg = static_cast<unsigned>(MP_FixedWeight(p->lumg, 16384.0f));
    const unsigned wb = static_cast<unsigned>(MP_FixedWeight(p->lumb, 16384.0f));
    const float t = j.threshold, q = j.smoothing;
    // floor = min(t / 4, 0.02): t = 0.04 gives 0.01, t = 0.2 gives 0.02.
    const float floor = MP_fmin(t * 0.25f, 0.02f);
    // Both shares fold in the 1/65535 scale, and the mean share also the 1/9 of the nine-sample
    // sum.
    const float medShare = (1.0f - q) * kToFloat;
    const float meanShare = q * kToFloat * 0.11111111f;
    const std::size_t w3 = 3 * static_cast<std::size_t>(W);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* rows[3] = {j.source + w3 * static_cast<std::size_t>(y > 0 ? y - 1 : 0),
                                        j.source + w3 * static_cast<std::size_t>(y),
                                        j.source + w3 * static_cast<std::size_t>(y < H - 1 ? y + 1 : H - 1)};
        std::uint16_t* drow = j.dest + w3 * static_cast<std::size_t>(y);
        for (int x = 0; x < W; ++x) {
            const std::uint16_t* v = rows[1] + 3 * x;
            std::uint16_t* o = drow + 3 * x;
            const MP_float3 c = MP_Converted(v);
            if constexpr (Geometry) {
                // The selection's strength is applied by the final blend, not here.
                if (!(MP_calcGeometryMethodOpacity(x, y, W, H, 5, p) > 0.0f)) {
                    MP_StoreConverted(o, c);
                    continue;
                }
            }
            const int e = MP_CurveIndex(c.r * p->lumr + c.g * p->lumg + c.b * p->lumb);
            const int cols[3] = {MP_LeftColumn(x, W, Panorama), x, MP_RightColumn(x, W, Panorama)};
            const std::uint16_t* win[9];
            int D = 0;
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    const std::uint16_t* s = rows[r] + 3 * cols[k];
                    win[3 * r + k] = s;
                    const int L = static_cast<int>((s[0] * wr + s[1] * wg + s[2] * wb) >> 14);
                    const int d = L > e ? L - e : e - L;
                    D = d > D ? d : D;
                }
            const float delta = static_cast<float>(D) * kToFloat;
            // The negated test also keeps the pixel when delta or t is NaN. With t = 0.1 and floor
            // 0.02, delta 0.05 is filtered while 0.01 (already smooth) and 0.1 (an edge) are kept.
            if (!(t > delta && floor <= delta)) {
                MP_StoreConverted(o, c);
                continue;
            }
            const float m = MP_SplineTable[e];
            const float cv[3] = {c.r, c.g, c.b};
            for (int ch = 0; ch < 3; ++ch) {
                std::uint16_t vals[9];
                int S = 0;
                for (int k = 0; k < 9; ++k) {
                    vals[k] = win[k][ch];
                    S += vals[k];
                }
                const float rep = static_cast<float>(MP_Median9(vals)) * medShare + static_cast<float>(S) * meanShare;
                o[ch] = MP_StoreU16((1.0f - m) * cv[ch] + m * rep);
            }
        }
    }
}

} // namespace

void MP_TaskDeNoiseGapfill(TaskFuncParams tp) { gapfillRows<false, false>(tp); }
void MP_TaskDeNoiseGapfillGeometry(TaskFuncParams tp) { gapfillRows<true, false>(tp); }
void MP_TaskDeNoiseGapfillPanorama(TaskFuncParams tp) { gapfillRows<false, true>(tp); }
void MP_TaskDeNoiseGapfillGeometryPanorama(TaskFuncParams tp) { gapfillRows<true, true>(tp); }

} // namespace MP_DenoiseClassic

using namespace MP_DenoiseClassic;

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    // Same argument rule as the scratch drivers: no record or an empty picture is success without
    // work.
    if (const int a = MP_ClassicArguments(width, height, src, dst, params); a != MP_ClassicGoOn)
        return a;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6;
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    // The second image is asked for only when the scratch block exists; either one missing gives
    // MP_OUTOFMEMORY before the selection sets are prepared. Only the second is freed at the end.
    auto* second = scratch ? static_cast<std::uint16_t*>(MP_Alloc(bytes)) : nullptr;
    if (!second)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    MP_JobBlock& j = g_ClassicJob;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = 1;
    // The row-3 curve table fill runs once, before any pass.
    MP_RunTableFill(MP_TaskSplineLUTRow3, params, MP_ClassicWorkers());

    // Pass count 1..10: p[1][0] = 0.5 gives trunc(4.6) + 1 = 5 passes, 1.0 gives trunc(9.1) + 1 =
    // 10; the 0.1 lifts values lying just below a whole step.
    const int n = MP_TruncToInt(params->p[1][0] * 9.0f + 0.1f, 0, 9) + 1;
    const float t0 = params->p[0][0], q0 = params->p[2][0];
    const bool geometry = params->geometry_needed != 0;
    // Pass 0 reads the source; every later pass reads the previous target and writes the other
    // image, so the source is never written.
    std::uint16_t* const images[2] = {scratch, second};
    // Abort is checked before each pass; a pass already started runs to its end.
    for (int pass = 0; pass < n && MP_UI_GetAbort() == 0; ++pass) {
        j.source = pass == 0 ? src : images[(pass - 1) % 2];
        j.dest = images[pass % 2];
        // Threshold and smoothing fall linearly: n = 4 and t0 = 0.2 give 0.2, 0.15, 0.1 and 0.05.
        j.threshold = static_cast<float>(n - pass) * t0 / static_cast<float>(n);
        j.smoothing = static_cast<float>(n - pass) * q0 / static_cast<float>(n);
        const bool pano = MP_UI_GetPanoramaMode() != 0;
        const MP_TaskFunc worker = geometry ? (pano ? MP_TaskDeNoiseGapfillGeometryPanorama : MP_TaskDeNoiseGapfillGeometry)
                                            : (pano ? MP_TaskDeNoiseGapfillPanorama : MP_TaskDeNoiseGapfill);
        // No group progress inside a pass; progress is reported once per finished pass instead.
        MP_RunFilterGroups(worker, params, 0);
        MP_ReportRowProgress(pass + 1, n);
    }
    // The last pass wrote images[(n - 1) % 2]; it is read only when no abort came.
    const std::uint16_t* result = images[(n - 1) % 2];

    // After an abort dst is left untouched and the driver still returns MP_SUCCESS.
    if (MP_UI_GetAbort() == 0) {
        // With the blended worker, the layer rule of row 4 blends the result over src straight
        // into dst; otherwise the result is copied unchanged.
        if (MP_ClassicBlended(params, 4)) {
            j.source = src;
            j.effect = result;
            j.dest = dst;
            j.layertype = MP_GetLayerType(params->p[4][0]);
            j.layeropa = MP_GetLayerOpacity(params->p[4][1]);
            MP_RunFilterGroups(MP_TaskDeNoiseGapfillBlend, params, 0);
        } else {
            std::memcpy(dst, result, bytes);
        }
    }
    // Cleared so the job block keeps no pointer to the image freed next.
    j = MP_JobBlock{};
    MP_Free(second);
    return MP_SUCCESS;
}
