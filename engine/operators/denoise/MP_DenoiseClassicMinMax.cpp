// Min-max denoise: one gain per pixel pulls its luminance towards the 3 x 3 mean of the
// luminance plane, fading out where the neighbourhood's range is large. Each pixel reads only
// its own colour besides the plane, so the destination is written directly (in place is safe,
// and callers may pass the engine scratch block as the destination).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"

#include <cmath>
#include <cstddef>

namespace MP_DenoiseClassic {

namespace {

// Direct: the reciprocal 0.111111 / (c + 0.001) computed per pixel instead of read from the
// table (the iterative steps, which leave MP_WorkTable alone).
template <bool Blended, bool Panorama, bool Direct = false>
void minMaxRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    // minmax stays below 0.99; for minmax 0.5, a = 0.0625, b is about 0.841 and spread = 10.375,
    // while 0.99 gives a spread of about 1.39.
    const float a = powf(j.minmax, 4.0f);
    const float b = powf(j.minmax, 0.25f);
    const float spread = (1.0f - a) * 10.0f + 1.0f;
    const bool geometry = Blended && p->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(W);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // One luminance value a pixel; edge rows repeat where the window has no neighbour.
        const std::uint16_t* l0 = j.lumplane + w * static_cast<std::size_t>(y > 0 ? y - 1 : 0);
        const std::uint16_t* l1 = j.lumplane + w * static_cast<std::size_t>(y);
        const std::uint16_t* l2 = j.lumplane + w * static_cast<std::size_t>(y < H - 1 ? y + 1 : H - 1);
        const std::uint16_t* srow = j.source + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* drow = j.dest + 3 * w * static_cast<std::size_t>(y);
        // Every column is processed; tp.x0 and tp.x1 are not read here.
        for (int x = 0; x < W; ++x) {
            const std::uint16_t* v = srow + 3 * x;
            std::uint16_t* o = drow + 3 * x;
            float wa = 1.0f;
            if (geometry) {
                wa = MP_calcGeometryMethodOpacity(x, y, W, H, 3, p);
                if (wa <= 0.0f) {
                    MP_StoreConverted(o, MP_Converted(v));
                    continue;
                }
            }
            const int xl = MP_LeftColumn(x, W, Panorama), xr = MP_RightColumn(x, W, Panorama);
            const int c = l1[x];
            const int win[9] = {l0[xl], l0[x], l0[xr], l1[xl], c, l1[xr], l2[xl], l2[x], l2[xr]};
            // Minimum, maximum and sum of the nine luminances; the sum is at most 9 x 65535 and
            // fits in int.
            int lo = win[0], hi = win[0], S = 0;
            for (int k = 0; k < 9; ++k) {
                lo = win[k] < lo ? win[k] : lo;
                hi = win[k] > hi ? win[k] : hi;
                S += win[k];
            }
            float g = 1.0f;
            // A flat window would give a mean ratio of 1 and e = 0, which yields g = 1 anyway, so
            // it is skipped along with a zero centre.
            if (c != 0 && lo != hi) {
                // A range of 3000 with spread 10.375 gives e of about 0.475; e is capped at 1.
                const float e = MP_fmin(1.0f, static_cast<float>(hi - lo) * kToFloat * spread);
                // Both forms give S / (9 (c + 0.001)), the window mean over the centre luminance.
                const float mean = Direct ? static_cast<float>(S) * 0.111111f / (static_cast<float>(c) + 0.001f)
                                          : static_cast<float>(S) * MP_WorkTable[c];
                // e = 1 leaves g = 1; with b 0.841, ratio 0.9 and e 0.475 the inner term is 0.9475
                // and g is about 0.956.
                g = 1.0f - b + (mean * (1.0f - e) + e) * b;
            }
            const float m = MP_SplineTable[c];
            if constexpr (Blended) {
                const MP_float3 src = MP_Converted(v);
                // One gain scales all three channels, so their ratios are kept.
                const MP_float3 f{(1.0f - m) * src.r + m * g * src.r, (1.0f - m) * src.g + m * g * src.g,
                                  (1.0f - m) * src.b + m * g * src.b};
                MP_StoreBlendedTail(o, src, f, wa, j.layertype, j.layeropa);
            } else {
                // m = 0.5 and g = 0.956 give a gain of about 0.978.
                const float gain = m * g + (1.0f - m);
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = MP_ClampU16(static_cast<float>(v[ch]) * gain);
            }
        }
    }
}

template <bool Blended>
void minMaxTask(const TaskFuncParams& tp)
{
    if (MP_UI_GetPanoramaMode() != 0)
        minMaxRows<Blended, true>(tp);
    else
        minMaxRows<Blended, false>(tp);
}

} // namespace

void MP_TaskDeNoiseMinMaxLUT(TaskFuncParams tp)
{
    // Indices are clamped to 0..65536 whatever rows the part received.
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    for (int i = first; i < end; ++i)
        MP_WorkTable[i] = 0.111111f / (static_cast<float>(i) + 0.001f);
    // The same parts fill the masking curve, so one table pass serves both tables.
    MP_TaskSplineLUTRow1(tp);
}

void MP_TaskDeNoiseMinMax(TaskFuncParams tp) { minMaxTask<false>(tp); }
void MP_TaskDeNoiseMinMaxBlend(TaskFuncParams tp) { minMaxTask<true>(tp); }

void MP_TaskDeNoiseIterative(TaskFuncParams tp)
{
    // Plain workers only; the iterative run blends in its own final pass.
    if (MP_UI_GetPanoramaMode() != 0)
        minMaxRows<false, true, true>(tp);
    else
        minMaxRows<false, false, true>(tp);
}

} // namespace MP_DenoiseClassic

using namespace MP_DenoiseClassic;

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (const int a = MP_ClassicArguments(width, height, src, dst, params); a != MP_ClassicGoOn)
        return a;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * sizeof(std::uint16_t)));
    if (!plane)
        return MP_OUTOFMEMORY;
    // Selection set 3 and the luminance plane of src must exist before the workers read them.
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);
    const int workers = MP_ClassicWorkers();
    MP_JobBlock& j = g_ClassicJob;
    // Reset the shared block so no field of an earlier run leaks in.
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    MP_RunTableFill(MP_TaskDeNoiseMinMaxLUT, params, MP_min(16, workers));

    // p[0][0] = 0.0625 gives 0.99 x 0.5 = 0.495; the 0.99 keeps a below 1 and spread above 1.
    j.minmax = 0.99f * powf(params->p[0][0], 0.25f);
    j.layertype = MP_GetLayerType(params->p[2][0]);
    j.layeropa = MP_GetLayerOpacity(params->p[2][1]);
    j.source = src;
    j.dest = dst;
    j.lumplane = plane;
    MP_RunFilterGroups(MP_ClassicBlended(params, 2) ? MP_TaskDeNoiseMinMaxBlend : MP_TaskDeNoiseMinMax, params, 8);
    j.lumplane = nullptr;
    MP_Free(plane);
    return MP_SUCCESS;
}
