// Variance denoise: a bilateral mean over a circular kernel, mixed back toward the pixel by the
// weighted mean of a power of the luminance differences, so that textured neighbourhoods keep
// their pixel. The iterative denoise runs it and then min-max steps of falling strength.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseClassic.h"
#include "engine/operators/sharpen/MP_ImageSmooth.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace MP_DenoiseClassic {

namespace {

// Centre offset of p->lx and of the radial weight rows, so ky in -500..500 stays in range,
// matching the radius cap of 500.
constexpr int kHalf = 500;

// Weight total, weighted sum of the power table and weighted colour sums.
struct Sums {
    float w = 0.0f, p = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// The bilateral sums around (x, y): kernel rows cut to the picture (in panorama mode too),
// columns of each row out to its half-width, cut or wrapped. The centre sample is always in.
template <bool Panorama>
inline Sums kernelSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, int lc)
{
    Sums s;
    const int r = j.radius, W = j.width;
    const std::size_t w = static_cast<std::size_t>(W);
    // Both tables are shifted by the centre luminance, so index L reads the entry for L - lc; lc
    // 1000 and L 1200 read ZERO + 200.
    const float* range = MP_RangeWeightTable + MP_SIGNED_TABLE_ZERO - lc;
    const float* power = MP_SignedPowTable + MP_SIGNED_TABLE_ZERO - lc;
    // Rows outside the picture are left out, not wrapped, which shrinks the kernel at the top and
    // bottom.
    const int ky0 = MP_max(-r, -y), ky1 = MP_min(r, j.height - 1 - y);
    for (int ky = ky0; ky <= ky1; ++ky) {
        const int hw = MP_clampInt(p->lx[kHalf + ky], 0, j.reach);
        // Points at the centre column of radial row ky, so ws[kx] serves kx from -hw to hw.
        const float* ws = MP_RadialWeightTable + static_cast<std::size_t>(ky + kHalf) * MP_RADIAL_TABLE_SIDE + kHalf;
        const std::size_t row = static_cast<std::size_t>(y + ky) * w;
        const std::uint16_t* lum = j.lumplane + row;
        const std::uint16_t* col = j.source + 3 * row;
        auto add = [&](int kx, int cx) {
            const int L = lum[cx];
            const float wt = ws[kx] * range[L];
            const std::uint16_t* c = col + 3 * static_cast<std::size_t>(cx);
            s.w += wt;
            s.p += wt * power[L];
            s.r += wt * static_cast<float>(c[0]);
            s.g += wt * static_cast<float>(c[1]);
            s.b += wt * static_cast<float>(c[2]);
        };
        if constexpr (Panorama) {
            // C++ % keeps the sign: W = 100, x = 2, hw = 5 gives -3, corrected to 97, and the walk
            // visits 97, 98, 99, then 0 to 7.
            int cx = (x - hw) % W;
            if (cx < 0)
                cx += W;
            for (int kx = -hw; kx <= hw; ++kx) {
                add(kx, cx);
                if (++cx == W)
                    cx = 0;
            }
        } else {
            // Columns are cut to 0..W - 1 on both sides.
            const int kx1 = MP_min(hw, W - 1 - x);
            for (int kx = MP_max(-hw, -x); kx <= kx1; ++kx)
                add(kx, x + kx);
        }
    }
    return s;
}

template <bool Blended, bool Panorama>
void varianceRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int W = j.width, H = j.height;
    const bool geometry = Blended && p->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(W);
        for (int x = 0; x < W; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x);
            const std::uint16_t* v = j.source + 3 * at;
            std::uint16_t* o = j.dest + 3 * at;
            float wa = 1.0f;
            if (geometry) {
                wa = MP_calcGeometryMethodOpacity(x, y, W, H, 4, p);
                // Written as !(wa > 0) so a NaN opacity also passes the pixel through.
                if (!(wa > 0.0f)) {
                    MP_StoreConverted(o, MP_Converted(v));
                    continue;
                }
            }
            const int lc = j.lumplane[at];
            const Sums s = kernelSums<Panorama>(j, p, x, y, lc);
            // t is the share of the pixel kept: t = 0 gives the bilateral mean, t = 1 the pixel
            // itself.
            const float t = s.p / s.w;
            const float m = MP_SplineTable[lc];
            if constexpr (Blended) {
                const MP_float3 c = MP_Converted(v);
                // q scales the 16-bit sums and divides by the weight total in one step.
                const float q = kToFloat / s.w;
                const MP_float3 rc{s.r * q * (1.0f - t) + t * c.r, s.g * q * (1.0f - t) + t * c.g,
                                   s.b * q * (1.0f - t) + t * c.b};
                const MP_float3 f{(1.0f - m) * c.r + m * rc.r, (1.0f - m) * c.g + m * rc.g,
                                  (1.0f - m) * c.b + m * rc.b};
                MP_StoreBlendedTail(o, c, f, wa, j.layertype, j.layeropa);
            } else {
                const float sums[3] = {s.r, s.g, s.b};
                for (int ch = 0; ch < 3; ++ch) {
                    const float val = static_cast<float>(v[ch]);
                    const float rc = sums[ch] / s.w * (1.0f - t) + t * val;
                    o[ch] = MP_ClampU16((1.0f - m) * val + m * rc);
                }
            }
        }
    }
}

template <bool Blended>
void varianceTask(const TaskFuncParams& tp)
{
    if (MP_UI_GetPanoramaMode() != 0)
        varianceRows<Blended, true>(tp);
    else
        varianceRows<Blended, false>(tp);
}

} // namespace

void MP_TaskDeNoiseVariance(TaskFuncParams tp) { varianceTask<false>(tp); }
void MP_TaskDeNoiseVarianceBlend(TaskFuncParams tp) { varianceTask<true>(tp); }

} // namespace MP_DenoiseClassic

using namespace MP_DenoiseClassic;

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (const int a = MP_ClassicArguments(width, height, src, dst, params); a != MP_ClassicGoOn)
        return a;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * sizeof(std::uint16_t)));
    // Six bytes a pixel hold one RGB16 image; the scratch is only requested once the plane exists.
    auto* scratch = plane ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6)) : nullptr;
    if (!scratch) {
        MP_Free(plane);
        return MP_OUTOFMEMORY;
    }
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);

    // p[0][0] = 0.2 at preview factor 0.5 and multiplier 1 gives a radius of 5.
    const float radius = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Truncated into 0..500, then raised to at least 1.
    const int r = MP_max(1, MP_TruncToInt(radius, 0, 500));
    // The kernel rows read columns out to their half-width, which can pass r by one.
    const int reach = MP_clampInt(MP_max(r, params->lx_max), 1, 500);
    MP_MT_CalcRadialKernelWeights(r, reach);

    const int workers = MP_ClassicWorkers();
    // p[1][0] is mapped onto 0.001..1, so a zero setting still gives 0.001.
    MP_ImageSmoothLUTJob lut{params->p[1][0] * 0.999f + 0.001f};
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &lut;
    MP_MT_RunTableParts(MP_TaskImageSmoothLUT, &tp, workers);

    MP_JobBlock& j = g_ClassicJob;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    j.radius = r;
    j.step = 1;
    j.reach = reach;
    j.weightscale = MP_RadialWeightScale(r);
    j.strength = lut.smooth_exponent;
    j.layertype = MP_GetLayerType(params->p[3][0]);
    j.layeropa = MP_GetLayerOpacity(params->p[3][1]);
    j.source = src;
    // The kernel reads neighbours from source, so results go to scratch and are copied afterwards;
    // this lets dst be src.
    j.dest = scratch;
    j.lumplane = plane;
    MP_RunFilterGroups(MP_ClassicBlended(params, 3) ? MP_TaskDeNoiseVarianceBlend : MP_TaskDeNoiseVariance, params, 1);
    // An abort leaves dst untouched, though the call still returns MP_SUCCESS.
    if (MP_UI_GetAbort() == 0)
        std::memcpy(dst, scratch, pixels * 6);
    j.lumplane = nullptr;
    MP_Free(plane);
    return MP_SUCCESS;
}

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (const int a = MP_ClassicArguments(width, height, src, dst, params); a != MP_ClassicGoOn)
        return a;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Images A and B and the luminance plane in one block, reused by every step.
    auto* block = static_cast<std::uint16_t*>(MP_Alloc(pixels * (6 + 1) * 2));
    if (!block)
        return MP_OUTOFMEMORY;
    std::uint16_t* A = block;
    std::uint16_t* B = block + 3 * pixels;
    std::uint16_t* plane = block + 6 * pixels;

    // The variance step reports into the first half of the progress range, the min-max steps into
    // the second.
    MP_CurrentProgressRange *= 0.5f;
    // The variance call reads its radius from p[0], exponent from p[1] and layer from p[3]; here
    // p[1][0] takes this run's p[2][0], p[2] takes p[3], layer row 3 becomes type 0 at opacity 100
    // and row 4 is zeroed.
    MP_Params variance = *params;
    variance.p[1][0] = params->p[2][0];
    std::memcpy(variance.p[2], params->p[3], sizeof variance.p[2]);
    std::memset(variance.p[3], 0, sizeof variance.p[3]);
    variance.p[3][1] = 100.0f;
    std::memset(variance.p[4], 0, sizeof variance.p[4]);
    // Any failure of the variance step, whatever its code, is returned as MP_OUTOFMEMORY.
    if (MP_calcPixelDeNoiseVariance(width, height, src, A, 6, 6, &variance) != MP_SUCCESS) {
        MP_Free(block);
        return MP_OUTOFMEMORY;
    }
    MP_CurrentProgressOffset += MP_CurrentProgressRange;

    MP_MT_PrepareGeometrySets(width, height, 5, params);
    MP_JobBlock& j = g_ClassicJob;
    j = MP_JobBlock{};
    j.width = width;
    j.height = height;
    // Only the curve is filled; MP_WorkTable is left alone because the iterative workers compute
    // the reciprocal directly.
    MP_RunTableFill(MP_TaskSplineLUTRow3, params, MP_ClassicWorkers());

    // p[1][0] = 0.5 gives trunc(5.5) = 5 steps, held in 1..10.
    const int n = MP_TruncToInt(params->p[1][0] * 9.0f + 1.0f, 1, 10);
    const float w = 0.99f * params->p[2][0];
    for (int step = 0; step < n && MP_UI_GetAbort() == 0; ++step) {
        // Rebuilt each step, since every step changes A.
        MP_MT_CalcLuminancePlane(width, height, A, plane, params);
        j.source = A;
        j.dest = B;
        j.lumplane = plane;
        // Strength falls linearly and never reaches 0: w = 0.99 and n = 5 give 0.99, 0.792, 0.594,
        // 0.396, 0.198.
        j.minmax = w - w * static_cast<float>(step) / static_cast<float>(n);
        MP_RunFilterGroups(MP_TaskDeNoiseIterative, params, 0);
        // B becomes the next step's source.
        std::memcpy(A, B, pixels * 6);
        MP_ReportRowProgress(step + 1, n);
    }

    if (MP_UI_GetAbort() == 0) {
        // The final pass mixes src with the filtered A into dst under layer row 4, without a
        // luminance plane.
        j.source = src;
        j.effect = A;
        j.dest = dst;
        j.lumplane = nullptr;
        j.layertype = MP_GetLayerType(params->p[4][0]);
        j.layeropa = MP_GetLayerOpacity(params->p[4][1]);
        MP_RunFilterGroups(MP_TaskDeNoiseIterativeBlend, params, 0);
    }
    // The job block is cleared before the block it points into is freed.
    j = MP_JobBlock{};
    MP_Free(block);
    return MP_SUCCESS;
}
