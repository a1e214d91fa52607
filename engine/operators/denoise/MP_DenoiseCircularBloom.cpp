// Image bloom: the mean luminance of a circular neighbourhood spread over the pixel's own colour
// (dark pixels receive it as grey), tinted with the complement of a light colour, squared and
// added over the picture through a masking curve over the pixel's luminance.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "engine/operators/sharpen/MP_KernelSharpen.h"

#include <cstring>

using namespace MP_DenoiseCircular;

namespace {

// The bloom of (x, y) before the layer blend; c is the source colour in 0..1.
inline MP_float3 bloomColour(const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at,
                             const MP_float3& c)
{
    const std::uint16_t* plane = j.plane;
    const int l0 = plane[at];
    float sw = 0.0f, swl = 0.0f;
    walk(j, p, x, y, [&](float w, std::size_t i) {
        sw += w;
        swl += w * static_cast<float>(plane[i]);
    });
    const float mu = swl * (kQ / sw);
    const float lam = static_cast<float>(l0) * kQ;
    const float Q = MP_SqrtTable[l0];
    const float spread = Q / (lam + 0.001f);
    const float s = j.strength;
    const float S = curveAt(l0);
    auto channel = [&](float cc, float tint) {
        const float b = mu * (cc * spread + (1.0f - Q)) * tint;
        const float r = (1.0f - s) * cc + s * 1.7f * b * b;
        return S * r + (1.0f - S) * cc;
    };
    return MP_float3{channel(c.r, j.tint[0]), channel(c.g, j.tint[1]), channel(c.b, j.tint[2])};
}

void reportRows(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

} // namespace

namespace MP_DenoiseCircular {

void MP_TaskImageBloom(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const MP_float3 r = bloomColour(j, p, x, y, at, MP_float3{s[0] * kQ, s[1] * kQ, s[2] * kQ});
        d[0] = MP_StoreU16(r.r);
        d[1] = MP_StoreU16(r.g);
        d[2] = MP_StoreU16(r.b);
    });
}

void MP_TaskImageBloomBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) { return bloomColour(j, p, x, y, at, c); });
    });
}

} // namespace MP_DenoiseCircular

// The three photo styles call this directly, in place, with a record whose lx they filled.
int MP_calcPixelImageBloom(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t rgbBytes = pixels * 6;

    // The output image, then the luminance plane, in one scratch block.
    std::uint16_t* out = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 8));
    if (!out)
        return MP_OUTOFMEMORY;
    std::uint16_t* plane = out + pixels * 3;
    // The pre-filtered copy is read only under a positive flag word.
    const bool prefilter = MP_UI_GetPreFilterFlags() > 0;
    std::uint16_t* copy = nullptr;
    if (prefilter) {
        copy = static_cast<std::uint16_t*>(MP_Alloc(rgbBytes));
        if (!copy)
            return MP_OUTOFMEMORY;
        MP_MT_PreFilter(params->p[0][0], src, copy, width, height, 6, 6);
    }

    const MP_KernelSize k = MP_CircularKernelSize(params);
    MP_JobBlock& j = g_job;
    j.width = width;
    j.height = height;
    j.radius = k.r;
    j.step = k.step;
    j.reach = MP_clampInt(MP_max(k.r, params->lx_max), 0, kHalf);
    j.scale = 1.0f / (static_cast<float>(k.r) * static_cast<float>(k.r));
    j.strength = params->p[1][0] * 0.5f;
    j.blend = MP_GetLayerType(params->p[4][0]);
    j.opacity = MP_GetLayerOpacity(params->p[4][1]);
    j.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    j.source = src;
    j.out = out;
    j.plane = plane;
    j.current = dst;

    MP_MT_PrepareGeometrySets(width, height, 5, params);

    const int n = MP_UI_GetThreadCount();
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &j;
    MP_MT_CalcRadialKernelWeightsScaled(k.r, j.reach, j.scale);
    MP_MT_RunTableParts(MP_TaskSplineLUTRow3, &tp, n);

    // The luminance worker of camera-shake sharpening reads its own job block.
    static MP_KernelSharpen::MP_JobBlock lumJob;
    lumJob = MP_KernelSharpen::MP_JobBlock{};
    lumJob.width = width;
    lumJob.height = height;
    lumJob.source = src;
    lumJob.L = plane;
    lumJob.P = copy;
    TaskFuncParams lp = tp;
    lp.job = &lumJob;
    MP_MT_RunSinglePass(MP_KernelSharpen::MP_TaskLuminancePlaneFiltered, &lp, height, n);

    float t[3] = {0.0f, 0.0f, 0.0f};
    MP_ColorTemperatureToRGB(params->p[2][0] * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float V = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    for (int c = 0; c < 3; ++c)
        j.tint[c] = V - t[c];

    const MP_TaskFunc worker =
        MP_NeedsLayerBlend(j.blend, j.opacity, params) ? MP_TaskImageBloomBlend : MP_TaskImageBloom;
    MP_MT_RunRowPasses(worker, &tp, height, n, reportRows, nullptr);

    // After an abort the output holds rows no pass computed: the destination keeps its picture.
    if (MP_UI_GetAbort() == 0)
        std::memcpy(dst, out, rgbBytes);
    MP_Free(copy);
    return MP_SUCCESS;
}
