// Focus: an edge-preserving blur whose share grows away from a chosen centre by the natural
// vignetting law, so the centre stays sharp. The blurred picture is computed into the scratch
// image from the source and the luminance plane, and copied at the end, so source and
// destination may be one buffer (the photo styles call it in place).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"
#include "engine/operators/texture/MP_LensFocus.h"
#include "engine/operators/texture/MP_LensFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

void MP_TaskFocusRangeTable(TaskFuncParams tp);
void MP_TaskFocus(TaskFuncParams tp);
void MP_TaskFocusDirect(TaskFuncParams tp);

using MP_Lens::g_LensJob;
using MP_Operators::MP_JobBlock;

namespace MP_Lens {

MP_FocusKernel MP_FocusKernelOf(const MP_Params* p)
{
    const float v = MP_LensFraction(p, 0) * 500.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
    const int r0 = MP_TruncToInt(v, 0, MP_DenoiseCircular::kHalf);
    // MP_calcLoopstep divides by max(1, trunc(multiplier)); a damaged loop step is held at 1.
    const int step = std::max(1, MP_calcLoopstep(p->loopstep, r0, p));
    return MP_FocusKernel{std::max(1, r0 - r0 % step), step};
}

float MP_FocusZone(const MP_Params* p) { return 2.0f - 1.99f * MP_pow(1.0f - MP_LensFraction(p, 1), 0.33f); }

} // namespace MP_Lens

namespace {

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// The circular-kernel walk of the job block: no wrap, half-widths read out to max(r, lx_max).
inline MP_DenoiseCircular::MP_JobBlock walkOf(const MP_JobBlock& j, const MP_Params* p)
{
    MP_DenoiseCircular::MP_JobBlock w{};
    w.width = j.width;
    w.height = j.height;
    w.radius = j.radius;
    w.step = j.loop_step;
    w.reach = MP_clampInt(std::max(j.radius, static_cast<int>(p->lx_max)), 0, MP_DenoiseCircular::kHalf);
    w.source = j.src;
    w.plane = j.lum_plane;
    return w;
}

// Sharpness share P of pixel (x, y): 1 at the centre, falling off by the fourth power.
struct Sharpness {
    float invW, invH, kx, ky, cx, cy, b2;
    Sharpness(const MP_JobBlock& j)
    {
        const float W = static_cast<float>(j.width), H = static_cast<float>(j.height);
        const float m = std::min(W, H);
        invW = 1.0f / W;
        invH = 1.0f / H;
        kx = W / m;
        ky = H / m;
        cx = j.lens_cx;
        cy = j.lens_cy;
        b2 = j.lens_amount * j.lens_amount;
    }
    float at(int x, int y) const
    {
        const float dx = (static_cast<float>(x) * invW - cx) * kx, dy = (static_cast<float>(y) * invH - cy) * ky;
        const float q = dx * dx + dy * dy + b2;
        return b2 * b2 / (q * q);
    }
};

// The focus colour of (x, y) in sample units.
inline void focusPixel(const MP_DenoiseCircular::MP_JobBlock& w, const MP_Params* p, const Sharpness& sh, int x,
                       int y, std::size_t at, float out[3])
{
    const float* range = MP_CircularSmooth::rangeFor(w.plane[at]);
    const MP_DenoiseCircular::MP_WalkSums s = MP_DenoiseCircular::rangeColourSums(w, p, x, y, range);
    const std::uint16_t* c = w.source + 3 * at;
    const float P = sh.at(x, y);
    const float inv = s.w > 0.0f ? (1.0f - P) / s.w : 0.0f;
    const float keep = s.w > 0.0f ? P : 1.0f;
    out[0] = keep * c[0] + inv * s.r;
    out[1] = keep * c[1] + inv * s.g;
    out[2] = keep * c[2] + inv * s.b;
}

} // namespace

void MP_TaskFocusRangeTable(TaskFuncParams tp) { MP_CircularSmooth::fillRangeWeights(tp.y0, tp.y1, 0.25f); }

void MP_TaskFocus(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_DenoiseCircular::MP_JobBlock w = walkOf(j, tp.params);
    const Sharpness sh(j);
    MP_Lens::MP_LensFinishRows(tp, 4, [&](int x, int y, std::size_t at, const MP_float3&) {
        float v[3];
        focusPixel(w, tp.params, sh, x, y, at, v);
        return MP_float3{v[0] * MP_INV65535, v[1] * MP_INV65535, v[2] * MP_INV65535};
    });
}

void MP_TaskFocusDirect(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_DenoiseCircular::MP_JobBlock w = walkOf(j, tp.params);
    const Sharpness sh(j);
    const std::size_t width = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = width * static_cast<std::size_t>(y) + static_cast<std::size_t>(x);
            float v[3];
            focusPixel(w, tp.params, sh, x, y, at, v);
            std::uint16_t* d = j.dst + 3 * at;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint16_t>(MP_TruncToInt(v[c], 0, 65535));
        }
}

int MP_calcPixelFocus(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!MP_Lens::MP_LensValidCall(width, height, src, dst, params))
        return 0;
    const MP_Lens::MP_FocusKernel k = MP_Lens::MP_FocusKernelOf(params);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* plane = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2u));
    std::uint16_t* scratch = plane ? MP_Lens::MP_LensScratch(width, height) : nullptr;
    if (!scratch) {
        MP_Free(plane);
        return -1;
    }
    MP_MT_PrepareGeometrySets(width, height, 4, params);
    MP_MT_CalcLuminancePlane(width, height, src, plane, params);
    MP_MT_CalcRadialKernelWeights(k.r, params->lx_max);
    MP_Lens::MP_LensRunTable(MP_TaskFocusRangeTable, params, nullptr);

    MP_JobBlock& j = g_LensJob;
    const bool full = MP_Lens::MP_LensFillFrame(width, height, src, scratch, params, 3);
    j.radius = k.r;
    j.loop_step = k.step;
    j.lum_plane = plane;
    j.lens_amount = MP_Lens::MP_FocusZone(params);
    j.lens_cx = MP_Lens::MP_LensFraction(params, 2, 0);
    j.lens_cy = MP_Lens::MP_LensFraction(params, 2, 1);
    MP_Lens::MP_LensRunRows(full ? MP_TaskFocus : MP_TaskFocusDirect, params, height, 1);
    MP_Lens::MP_LensCopyOut(scratch, dst, width, height);
    j.lum_plane = nullptr;
    MP_Free(plane);
    return 0;
}
