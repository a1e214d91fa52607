// Chromatic aberration correction: every pixel desaturated toward its own luminance in
// proportion to how much the colours of its neighbourhood differ from its own, neighbours of
// similar brightness weighing most. The device kernel of the same key computes the same values.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/MP_OperatorJob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

void MP_TaskLumDiffWeightTable(TaskFuncParams tp);
void MP_TaskChromaticAberration(TaskFuncParams tp);
void MP_TaskChromaticAberrationBlend(TaskFuncParams tp);

namespace {

// Both job records are filled by MP_calcPixelChromaticAberration before any task starts, and the
// tasks only read them.
MP_Operators::MP_JobBlock g_AberrationJob{};
MP_RowWorkerJob g_AberrationRows{};
// R(d) at [d + 65535] for d = -65535 .. 65535: 1 / (|d| / 65535 + 0.05).
float g_LumDiffWeights[131072];

// kHalf is the largest radius and also the offset of the centre row and column in the weight
// tables and in params->lx.
constexpr int kHalf = 500;

template <bool Blend>
void AberrationRows(TaskFuncParams tp)
{
    const auto& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const int W = j.width, H = j.height, r = j.ca_radius;
    // reach caps each row's half-width at the larger of r and lx_max, kept within 0..500.
    const int reach = std::clamp(std::max(r, static_cast<int>(params->lx_max)), 0, kHalf);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float k = j.ca_strength;
    const std::size_t w = static_cast<std::size_t>(W);
    // RW is centred so that RW[d] is valid for d from -65535 to 65535, which covers any difference
    // of two grey values.
    const float* RW = g_LumDiffWeights + 65535;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Rows are clipped at the top and bottom; the panorama wrap below applies only to columns.
        const int kyLo = std::max(-r, -y), kyHi = std::min(r, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const std::size_t at = w * static_cast<std::size_t>(y) + x;
            const std::uint16_t* c0 = j.src + 3 * at;
            const int g0 = j.ca_grey[at];
            float S = 0.0f, D = 0.0f;
            for (int ky = kyLo; ky <= kyHi; ++ky) {
                // params->lx gives the half-width of kernel row ky.
                const int hw = std::clamp(static_cast<int>(params->lx[kHalf + ky]), 0, reach);
                const float* wrow = MP_RadialWeightTable + static_cast<std::size_t>(ky + kHalf) * MP_RADIAL_TABLE_SIDE
                                    + kHalf;
                const std::size_t rowAt = w * static_cast<std::size_t>(y + ky);
                const std::uint16_t* srow = j.src + 3 * rowAt;
                const std::uint16_t* grow = j.ca_grey + rowAt;
                auto add = [&](int kx, int col) {
                    const std::uint16_t* c1 = srow + 3 * static_cast<std::size_t>(col);
                    // The radial weight is multiplied by the brightness weight. Equal greys weigh
                    // 1 / 0.05, which is 20, and a full-range difference weighs 1 / 1.05, about
                    // 0.95.
                    const float wt = wrow[kx] * RW[grow[col] - g0];
                    // The colour difference is the sum of the absolute channel differences, in
                    // 0..196605.
                    const int diff = std::abs(c0[0] - c1[0]) + std::abs(c0[1] - c1[1]) + std::abs(c0[2] - c1[2]);
                    S += wt * static_cast<float>(diff);
                    D += wt;
                };
                if (!panorama) {
                    const int kxHi = std::min(hw, W - 1 - x);
                    for (int kx = std::max(-hw, -x); kx <= kxHi; ++kx)
                        add(kx, x + kx);
                } else {
                    // In panorama mode the row wraps horizontally. % can be negative in C++, hence
                    // the correction that follows.
                    int col = (x - hw) % W;
                    if (col < 0)
                        col += W;
                    for (int kx = -hw; kx <= hw; ++kx) {
                        add(kx, col);
                        if (++col == W)
                            col = 0;
                    }
                }
            }
            // q is the desaturation amount in 0..1, grown by the strength k.
            const float q = MP_clamp01((S * 5.085832e-06f / D - 0.02f) * k);
            std::uint16_t* d = j.dst + 3 * at;
            if constexpr (!Blend) {
                // Each channel becomes c * (1 - q) + grey * q; q = 1 gives pure grey.
                const float gq = static_cast<float>(g0) * q, p = 1.0f - q;
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<std::uint16_t>(MP_clamp(static_cast<float>(c0[c]) * p + gq, 0.0f, 65535.0f));
            } else {
                const MP_float3 s{static_cast<float>(c0[0]) * (1.0f / 65535.0f),
                                  static_cast<float>(c0[1]) * (1.0f / 65535.0f),
                                  static_cast<float>(c0[2]) * (1.0f / 65535.0f)};
                float h = 1.0f;
                if (params->geometry_needed != 0) {
                    h = MP_calcGeometryMethodOpacity(x, y, W, H, 3, params);
                    // An opacity of 0 or below, or NaN, copies the source pixel unchanged.
                    if (!(h > 0.0f)) {
                        d[0] = c0[0];
                        d[1] = c0[1];
                        d[2] = c0[2];
                        continue;
                    }
                }
                const float gv = static_cast<float>(g0) * (1.0f / 65535.0f);
                MP_float3 v{(1.0f - q) * s.r + q * gv, (1.0f - q) * s.g + q * gv, (1.0f - q) * s.b + q * gv};
                v = MP_calcLayerMethodOpacity(s, v, j.blend_type, j.opacity);
                if (h < 1.0f)
                    v = MP_float3{(1.0f - h) * s.r + h * v.r, (1.0f - h) * s.g + h * v.g, (1.0f - h) * s.b + h * v.b};
                d[0] = MP_StoreU16(v.r);
                d[1] = MP_StoreU16(v.g);
                d[2] = MP_StoreU16(v.b);
            }
        }
    }
}

// Bands of a small range [first, last] (inclusive when `inclusive`) in min(16, workers) parts.
void RunSmallRange(MP_TaskFunc fn, void* job, MP_Params* params, int first, int count, bool inclusive)
{
    // Uses at least 1 band and at most 16, never more than the thread count or the count of items.
    const int bands = std::max(1, std::min({16, MP_UI_GetThreadCount(), count}));
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = job;
    tp.bands = bands;
    int begin = 0;
    for (int b = 1; b <= bands; ++b) {
        // Empty bands are skipped. An inclusive range hands the worker y1 as its last index, not
        // one past it.
        const int end = MP_SinglePassBandEnd(count, bands, b);
        if (end > begin) {
            tp.y0 = first + begin;
            tp.y1 = first + (inclusive ? end - 1 : end);
            tp.band = b - 1;
            MP_MT_StartTask(fn, &tp);
        }
        begin = end;
    }
    MP_MT_WaitForTasks();
}

void AfterPass(void*, int endRow, int height) { MP_ReportRowProgress(endRow, height); }

} // namespace

void MP_TaskLumDiffWeightTable(TaskFuncParams tp)
{
    float* R = g_LumDiffWeights + 65535;
    // Each d fills both signs. d is limited to 0..65535 whatever band the task receives.
    for (int d = std::max(tp.y0, 0); d < std::min(tp.y1, 65536); ++d) {
        const float v = 1.0f / (static_cast<float>(d) * (1.0f / 65535.0f) + 0.05f);
        R[d] = v;
        R[-d] = v;
    }
}

void MP_TaskChromaticAberration(TaskFuncParams tp) { AberrationRows<false>(tp); }
void MP_TaskChromaticAberrationBlend(TaskFuncParams tp) { AberrationRows<true>(tp); }

int MP_calcPixelChromaticAberration(int W, int H, unsigned short* src, unsigned short* dst, int, int,
                                    MP_Params* params)
{
    // A null params returns -1. A bad size or a null buffer returns 0 and leaves dst untouched.
    if (!params)
        return -1;
    if (W <= 0 || H <= 0 || !src || !dst)
        return 0;
    // With p = 1, a preview scale of 1 and a multiplier of 1 the radius is 30. p = 0 gives 0,
    // which is raised to a radius of 1.
    const float rv = MP_clamp01(params->p[0][0]) * 30.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r = std::max(1, MP_TruncToInt(rv, 0, kHalf));
    const std::size_t pixels = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    // Eight bytes per pixel: a 16-bit grey plane, followed by a three-channel 16-bit result.
    auto* block = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 8u));
    if (!block)
        return -1;
    std::uint16_t* grey = block;
    std::uint16_t* out = block + pixels;

    MP_MT_PrepareGeometrySets(W, H, 3, params);
    auto& j = g_AberrationJob;
    j = MP_Operators::MP_JobBlock{};
    j.width = W;
    j.height = H;
    j.src = src;
    j.dst = out;
    j.ca_grey = grey;
    j.ca_radius = r;
    j.ca_strength = MP_clamp01(params->p[1][0]) * 20.0f;
    j.blend_type = MP_GetLayerType(params->p[2][0]);
    j.opacity = MP_GetLayerOpacity(params->p[2][1]);
    j.params = params;

    // The luminance of src goes into grey before the row workers read ca_grey.
    g_AberrationRows = MP_RowWorkerJob{0, 0.0f, W, src, grey};
    {
        TaskFuncParams tp{};
        tp.x1 = W;
        tp.params = params;
        tp.job = &g_AberrationRows;
        MP_MT_RunSinglePass(MP_TaskLuminancePlane, &tp, H, MP_UI_GetThreadCount());
    }
    // Weights out to the widest row the walk reads: an even radius's shape reaches r + 1.
    MP_RowWorkerJob radial{};
    radial.radius = std::clamp(std::max(r, static_cast<int>(params->lx_max)), 0, kHalf);
    // For r = 4 the scale is 1/16.
    radial.scale = 1.0f / (static_cast<float>(r) * static_cast<float>(r));
    // Offsets -R..R are passed inclusively, 2R + 1 of them.
    RunSmallRange(MP_TaskRadialKernelWeights, &radial, params, -radial.radius, 2 * radial.radius + 1, true);
    // Indices 0..65535 are passed as an exclusive range, so every difference weight is filled
    // before the rows run.
    RunSmallRange(MP_TaskLumDiffWeightTable, nullptr, params, 0, 65536, false);

    // Any layer type other than normal, an opacity below 1, or a selective area takes the blending
    // worker.
    const bool blend = j.blend_type > 0 || !(j.opacity >= 1.0f) || params->geometry_needed != 0;
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunRowPasses(blend ? MP_TaskChromaticAberrationBlend : MP_TaskChromaticAberration, &tp, H,
                       MP_UI_GetThreadCount(), AfterPass, nullptr);
    // Rows skipped after an abort hold no result: keep the destination as it was.
    if (MP_UI_GetAbort())
        return 0;
    // The result reaches dst only after every row has finished.
    std::memcpy(dst, out, pixels * 6u);
    return 0;
}
