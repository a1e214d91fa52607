// Photo reflector: light of a chosen colour added to every pixel, in proportion to its
// luminance and to a high power of the cosine between the luminance relief's normal and the
// reflector's direction.

#include "engine/operators/sharpen/MP_PhotoReflector.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"

#include <cmath>

using MP_Operators::MP_JobBlock;

namespace {

// Adds a tinted reflector light to each pixel. The driver builds a float luminance plane and
// Gaussian gradient weights, then puts the light vector, exponent and tint into the shared job
// block. Row workers take each pixel's relief normal from the gradient and add light in proportion
// to luminance and to a power of the normal's alignment with the light. The plain and blended
// workers share frameOf and lightAt; the blended one hands its result to the selection and layer
// blend of row 3.
constexpr int kLayerRow = 2, kGeometryRow = 3;
// About 1/65535, turning 16-bit values into 0..1.
constexpr float kQ = 1.5259022e-05f;

MP_JobBlock g_job;

// Values fixed for a whole band, computed once per worker call instead of per pixel.
struct Frame {
    int r, reach;
    bool pano;
    float len;     // |L|
    float tint[3]; // T / (max(T) + 0.001)
};

Frame frameOf(const MP_JobBlock& j, const MP_Params* p)
{
    Frame f{};
    // The radius is clamped to 1..MP_GRADIENT_HALF.
    f.r = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF);
    f.reach = MP_GradientReach(f.r, p);
    f.pano = MP_UI_GetPanoramaMode() != 0;
    // With light_z set to 0.15 by the driver, len is never below 0.15, so the division in lightAt
    // stays finite.
    f.len = sqrtf(j.light_x * j.light_x + j.light_y * j.light_y + j.light_z * j.light_z);
    // Dividing by the largest component plus 0.001 makes the brightest channel about 1: (1, 0.5,
    // 0) becomes about (0.999, 0.4995, 0).
    const float m = fmaxf(j.line_r, fmaxf(j.line_g, j.line_b)) + 0.001f;
    f.tint[0] = j.line_r / m;
    f.tint[1] = j.line_g / m;
    f.tint[2] = j.line_b / m;
    return f;
}

// The added light s of pixel (x, y).
inline float lightAt(const MP_JobBlock& j, const MP_Params* p, const Frame& f, int x, int y)
{
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
    const float Y = j.float_plane[at];
    const MP_GradientSums g = MP_GradientAt(j.float_plane, j.width, j.height, x, y, f.r, f.reach, p, f.pano, Y);
    // The relief normal is (H, V, 0.125), 0.015625 being 0.125 squared; c is the absolute cosine
    // between it and the light, in 0..1.
    const float c = MP_fabs(g.H * j.light_x + g.V * j.light_y + 0.125f * j.light_z) /
                    (sqrtf(g.H * g.H + g.V * g.V + 0.015625f) * f.len);
    const float e = j.pow_exponent;
    // The factor 1 + e / 2 lifts the narrowed peak; with e = 4.001, c = 1, Y = 0.5 and the light
    // at p[0] = (1, 1), len ≈ 0.384 and s ≈ 3.0 x 0.475 x 0.384 ≈ 0.55.
    return powf(c, e) * (1.0f + e / 2.0f) * (0.95f * Y) * f.len;
}

} // namespace

void MP_TaskAddReflectorRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const Frame f = frameOf(j, p);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x);
            const float s = lightAt(j, p, f, x, y);
            for (int c = 0; c < 3; ++c)
                j.dst[at + c] = MP_StoreU16(MP_clamp01(j.src[at + c] * kQ + s * f.tint[c]));
        }
}

void MP_TaskAddReflectorBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const Frame f = frameOf(j, p);
    MP_CircularSmooth::blendedRows(tp, j, kGeometryRow, [&](int x, int y, std::size_t, const MP_float3& S) {
        const float l = lightAt(j, p, f, x, y);
        return MP_float3{S.r + l * f.tint[0], S.g + l * f.tint[1], S.b + l * f.tint[2]};
    });
}

int MP_calcPixelAddReflector(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    // The gradient radius follows the preview scale and the kernel multiplier, clamped the same
    // way as in frameOf.
    const int R = MP_TruncToInt(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier, 1,
                                MP_GRADIENT_HALF);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // One float per pixel, taken from the shared buffer and not freed here.
    auto* plane = reinterpret_cast<float*>(MP_GetBuffer(pixels * 4));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);

    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = R;
    j.src = src;
    j.dst = dst;
    j.float_plane = plane;
    j.params = params;
    const int W = MP_UI_GetThreadCount();
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The luminance plane must be filled before the row passes read any gradient.
    MP_MT_RunWorkerBands(MP_TaskLuminanceFloatPlane, &tp, height, W);
    MP_FillGradientGaussWeights(R, MP_GradientReach(R, params));

    j.pow_exponent = 4.001f;
    // The position slider is centred, so light_x and light_y lie in -0.25..0.25 for p[0] in 0..1.
    j.light_x = (params->p[0][0] - 0.5f) * 0.5f;
    j.light_y = (params->p[0][1] - 0.5f) * 0.5f;
    j.light_z = 0.15f;
    j.line_r = params->p[1][2];
    j.line_g = params->p[1][3];
    j.line_b = params->p[1][4];
    j.blend_type = MP_GetLayerType(params->p[kLayerRow][0]);
    j.opacity = MP_GetLayerOpacity(params->p[kLayerRow][1]);
    const MP_TaskFunc worker =
        MP_NeedsLayerBlend(j.blend_type, j.opacity, params) ? MP_TaskAddReflectorBlendRow : MP_TaskAddReflectorRow;
    MP_MT_RunRowPasses(worker, &tp, height, W, MP_CircularSmooth::reportRows, nullptr);
    // Cleared so the global job keeps no pointer into the shared buffer.
    j.float_plane = nullptr;
    return MP_SUCCESS;
}
