// Gradient HD sharpening and gradient softening. The local contrast runs between the mask and
// the mix passes with its own scratch block and job block, so these drivers keep every plane
// of theirs in buffers of their own.

#include "engine/operators/sharpen/MP_GradientMix.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"

#include <cstring>
#include <memory>

using MP_Operators::MP_JobBlock;

namespace {

// Rows 0..4 feed the mask and the local contrast. Rows 5 and 6 are the final layer and geometry.
constexpr int kLayerRow = 5, kGeometryRow = 6;
constexpr float kQ = 1.5259022e-05f;

MP_JobBlock g_job;

// Pass one builds a gradient mask from the luminance plane. The local contrast then fills the
// effect image from src. The mix finally blends src toward the effect image, weighted by the mask.
// The record is rewritten in between and restored afterwards.
int gradientDriver(bool sharpen, int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                   int dstBpp, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // The radius is trunc(p00 x 50 x previewscalingfactor x unit_kernel_multiplier), held to
    // 1..MP_GRADIENT_HALF.
    const int r = MP_TruncToInt(params->p[0][0] * 50.0f * psf * ukm, 1, MP_GRADIENT_HALF);
    const float contours = MP_clamp01(params->p[1][0]);
    const float a = sharpen ? (1.0f - contours) * 0.75f : contours * 0.75f;
    // Sharpening with contours 0 gives a = 0.75 and e = 2.251, and contours 1 gives e = 0.001.
    // Softening runs the other way.
    const float e = a * a * 4.0f + 0.001f;
    // Above 1 the mix would push channels past white and overflow the fixed-point product.
    const float strength = MP_clamp01(params->p[2][0]);
    const int blendType = MP_GetLayerType(params->p[kLayerRow][0]);
    const float opacity = MP_GetLayerOpacity(params->p[kLayerRow][1]);
    // The whole record is saved because the local contrast call below rewrites rows 0 to 4.
    auto saved = std::make_unique<MP_Params>(*params);

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The allocations are chained: the luminance float plane, then the 16-bit mask, then the RGB16
    // effect image.
    auto* plane = static_cast<float*>(MP_Alloc(pixels * 4));
    auto* mask = plane ? static_cast<std::uint16_t*>(MP_Alloc(pixels * 2)) : nullptr;
    auto* effect = mask ? static_cast<std::uint16_t*>(MP_Alloc(pixels * 6)) : nullptr;
    if (!effect) {
        MP_Free(mask);
        MP_Free(plane);
        return MP_OUTOFMEMORY;
    }

    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = r;
    j.pow_exponent = e;
    j.src = src;
    j.float_plane = plane;
    j.dst = mask;
    j.params = params;
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunTableParts(MP_TaskPowExponentLUT, &tp, W);
    MP_MT_RunWorkerBands(MP_TaskLuminanceFloatPlane, &tp, height, W);
    MP_FillGradientRatioWeights(r, MP_GradientReach(r, params));

    // The mask reports into the first half of the range, the local contrast into the second.
    MP_CurrentProgressRange *= 0.5f;
    MP_MT_RunRowPasses(sharpen ? MP_TaskGradientMagnitudePlane : MP_TaskInvGradientMagnitudePlane, &tp, height, W,
                       MP_CircularSmooth::reportRows, nullptr);
    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    // The float plane is needed only by the mask pass. It is released before the local contrast
    // allocates its own buffers.
    j.float_plane = nullptr;
    MP_Free(plane);

    // Sets up the local contrast: p00 = 0.1, a kernel of 50 x scale, row 1 chosen by mode, row 2
    // from the caller's row 4, row 3 normal at 100 %, and row 4 cleared.
    params->p[0][0] = 0.1f;
    MP_calcKernelShape(MP_TruncToInt(psf * 50.0f * ukm, 0, MP_GRADIENT_HALF), params);
    params->p[1][0] = sharpen ? 1.0f : 0.0f;
    std::memcpy(params->p[2], saved->p[4], sizeof params->p[2]);
    std::memset(params->p[3], 0, sizeof params->p[3]);
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof params->p[4]);
    const int contrast = MP_calcPixelLocalContrast(width, height, src, effect, srcBpp, dstBpp, params);
    *params = *saved;
    // The record was restored just above, so the caller gets it back whether the call succeeded or
    // failed.
    if (contrast != MP_SUCCESS) {
        // The effect image holds nothing defined: leave the destination as it is.
        MP_Free(mask);
        MP_Free(effect);
        return contrast;
    }

    // Geometry is prepared from the restored record's row 6.
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.src = src;
    j.dst = dst;
    j.aux = mask;
    j.effect_image = effect;
    j.strength = strength;
    j.opacity = opacity;
    j.blend_type = blendType;
    j.params = params;
    tp = MP_Operators::MP_JobTask(&j, params);
    const MP_TaskFunc worker =
        MP_NeedsLayerBlend(blendType, opacity, params) ? MP_TaskGradientMixBlendRow : MP_TaskGradientMixRow;
    MP_MT_RunRowPasses(worker, &tp, height, W, nullptr, nullptr);
    j.aux = nullptr;
    j.effect_image = nullptr;
    MP_Free(mask);
    MP_Free(effect);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskGradientMixRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // Strength becomes a Q14 factor. For mask 32768 and strength 0.5: m = 8192 x 8192 >> 14 =
    // 4096. With S = 40000 and LC = 20000 the mix gives (12288 x 40000 + 4096 x 20000) >> 14 =
    // 35000.
    const int a = MP_TruncToInt(j.strength * 16384.0f, 0, 16384);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const int m = ((j.aux[at] >> 2) * a) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int S = j.src[3 * at + c], LC = j.effect_image[3 * at + c];
                j.dst[3 * at + c] = MP_ClampU16(static_cast<float>(((16384 - m) * S + m * LC) >> 14));
            }
        }
}

void MP_TaskGradientMixBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // The floating-point form of the same mix: weight = mask / 65535 x strength, then finished
    // through the layer blend with geometry row 6.
    MP_CircularSmooth::blendedRows(tp, j, kGeometryRow, [&](int, int, std::size_t at, const MP_float3& S) {
        const float w = j.aux[at] * kQ * j.strength;
        const std::uint16_t* lc = j.effect_image + 3 * at;
        return MP_float3{(1.0f - w) * S.r + w * lc[0] * kQ, (1.0f - w) * S.g + w * lc[1] * kQ,
                         (1.0f - w) * S.b + w * lc[2] * kQ};
    });
}

int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                                  int dstBpp, MP_Params* params)
{
    return gradientDriver(true, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelGradientSoften(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp,
                               int dstBpp, MP_Params* params)
{
    return gradientDriver(false, width, height, src, dst, srcBpp, dstBpp, params);
}
