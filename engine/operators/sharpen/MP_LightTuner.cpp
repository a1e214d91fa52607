// Light tuner: the luminance read as a relief, its Gaussian-derivative slope as the surface
// normal, and every pixel scaled by a power of the cosine between that normal and the light.

#include "engine/operators/sharpen/MP_LightTuner.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"

#include <cmath>

using MP_Operators::MP_JobBlock;

namespace {

// Parameter rows: row 3 holds the layer blend type and opacity, and row 4 is the geometry row used
// for the selection sets and the blended pass.
constexpr int kLayerRow = 3, kGeometryRow = 4;
// Equals 1/65535, so a table index of 0..65535 maps onto 0..1 and index 65535 gives exactly 1.
constexpr float kQ = 1.5259022e-05f;

// Shared by every task of a call; each call of MP_calcPixelLightTuner overwrites it before
// starting workers.
MP_JobBlock g_job;

// The lighting factor of pixel (x, y); invL is 1 / |L|.
inline float factorAt(const MP_JobBlock& j, const MP_Params* p, int x, int y, int r, int reach, bool pano,
                      float invL)
{
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
    const MP_GradientSums g =
        MP_GradientAt(j.float_plane, j.width, j.height, x, y, r, reach, p, pano, j.float_plane[at]);
    // Cosine between the relief normal (H, V, 1) and the light: |n·L| / (|n| |L|), in 0..1. On a
    // flat area with the light centred, n = (0,0,1) and L = (0,0,0.1), so b = 0.1 × 10 = 1.
    const float b = MP_fabs(g.H * j.light_x + g.V * j.light_y + j.light_z) / sqrtf(g.H * g.H + g.V * g.V + 1.0f) * invL;
    // The power table must already be filled by MP_TaskScaledPowLUT, since this only looks up the
    // precomputed curve.
    return MP_WorkTable[MP_TruncToInt(b * 65535.0f, 0, 65535)];
}

inline float invLight(const MP_JobBlock& j)
{
    // light_z is fixed at 0.1, so the length is never zero.
    return 1.0f / sqrtf(j.light_x * j.light_x + j.light_y * j.light_y + j.light_z * j.light_z);
}

} // namespace

void MP_TaskScaledPowLUT(TaskFuncParams tp)
{
    const float e = static_cast<const MP_JobBlock*>(tp.job)->pow_exponent;
    // Entry i is (i/65535)^e × (1 + e/2): with e = 1, index 65535 gives 1.5 and 32768 about 0.75.
    // Bands are clamped to the table's 65536 entries.
    const float scale = e * 0.5f + 1.0f;
    for (int i = MP_clampInt(tp.y0, 0, 65536); i < MP_clampInt(tp.y1, 0, 65536); ++i)
        MP_WorkTable[i] = powf(static_cast<float>(i) * kQ, e) * scale;
}

void MP_TaskLightTunerRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    // Radius is held to 1..MP_GRADIENT_HALF however the job was set.
    const int r = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF), reach = MP_GradientReach(r, p);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const float invL = invLight(j);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            // Three interleaved 16-bit channels per pixel, so the index is three times the pixel
            // index.
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x);
            const float f = factorAt(j, p, x, y, r, reach, pano, invL);
            for (int c = 0; c < 3; ++c)
                j.dst[at + c] = MP_ClampU16(static_cast<float>(j.src[at + c]) * f);
        }
}

void MP_TaskLightTunerBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int r = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF), reach = MP_GradientReach(r, p);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const float invL = invLight(j);
    // Same factor as the plain pass, applied to the sample S given by blendedRows, which handles
    // the layer blend and geometry sets.
    MP_CircularSmooth::blendedRows(tp, j, kGeometryRow, [&](int x, int y, std::size_t, const MP_float3& S) {
        const float f = factorAt(j, p, x, y, r, reach, pano, invL);
        return MP_float3{f * S.r, f * S.g, f * S.b};
    });
}

int MP_calcPixelLightTuner(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    // Example: p[0][0] = 0.2 at full scale (psf = ukm = 1) gives radius 10.
    const int r = MP_TruncToInt(params->p[0][0] * 50.0f * psf * ukm, 1, MP_GRADIENT_HALF);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // One float (4 bytes) per pixel for the luminance plane.
    auto* plane = reinterpret_cast<float*>(MP_GetBuffer(pixels * 4));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);

    MP_JobBlock& j = g_job;
    // Reset so no field from an earlier call reaches the workers.
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = r;
    j.src = src;
    j.dst = dst;
    j.float_plane = plane;
    j.params = params;
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The luminance plane must be complete before the row passes, which read neighbouring pixels'
    // gradients from it.
    MP_MT_RunWorkerBands(MP_TaskLuminanceFloatPlane, &tp, height, W);

    MP_FillGradientGaussWeights(r, MP_GradientReach(r, params));
    // Held to the slider's range (stored stacks are not): the exponent stays within 0.001..2.001.
    j.pow_exponent = MP_clamp01(params->p[1][0]) * 2.0f + 0.001f;
    MP_MT_RunTableParts(MP_TaskScaledPowLUT, &tp, W);

    // Slider values 0..1 are centred on 0.5, so the light leans at most ±0.25 in x and y against a
    // fixed 0.1 upward part.
    j.light_x = (params->p[2][0] - 0.5f) * 0.5f;
    j.light_y = (params->p[2][1] - 0.5f) * 0.5f;
    j.light_z = 0.1f;
    j.blend_type = MP_GetLayerType(params->p[kLayerRow][0]);
    j.opacity = MP_GetLayerOpacity(params->p[kLayerRow][1]);
    // The blended worker runs only when the layer blend or opacity requires it.
    const MP_TaskFunc worker =
        MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? MP_TaskLightTunerBlendRow : MP_TaskLightTunerRow;
    MP_MT_RunRowPasses(worker, &tp, height, W, MP_CircularSmooth::reportRows, nullptr);
    // Cleared so the job block holds no pointer into the buffer after the call.
    j.float_plane = nullptr;
    return MP_SUCCESS;
}
