// Local contrast and local contrast with an adjustable mask: the pixel's luminance pushed away
// from (or toward) an edge-aware mean over a circular kernel on a lightly denoised copy, as one
// gain for the three channels, weighted by a detail mask and the masking curve.

#include "engine/operators/sharpen/MP_LocalContrast.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"
#include "engine/operators/sharpen/MP_CircularSmooth.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_CircularSmooth;

namespace {

// Runs local contrast in three forms that share one pipeline. A min-max denoise pre-pass writes an
// RGB16 copy; table workers fill the masking curve, contrast curve and range weights; a luminance
// plane is taken from the copy and a detail mask is built from it. Row workers then push each
// pixel's luminance away from its kernel mean and apply that change as one gain. The module-level
// job block and pre-pass record are read by every worker, so one run must finish before the next
// starts. The masked form differs in mask settings, curve and geometry rows, owning its copy, and
// optional mask display.
MP_JobBlock g_job;
MP_Params g_prePass;  // the pre-pass's record; one operator runs at a time

// w accumulates the combined spatial and range weights and z the weighted luminance, so z / w is
// the edge-aware mean in 0..65535 units.
struct Sums {
    float w = 0.0f, z = 0.0f;
};

// Each tap's weight is its spatial weight times the range weight looked up at the neighbour's
// luminance Z in the table chosen for the centre value F, so neighbours far from F in value count
// less.
inline Sums sumsAt(const MP_JobBlock& j, const MP_DenoiseCircular::MP_JobBlock& wj, const MP_Params* p, int x, int y,
                   int F, bool interior)
{
    const float* range = rangeFor(F);
    const std::uint16_t* plane = j.lum_plane;
    Sums s;
    walkAt(wj, p, x, y, interior, [&](float ws, std::size_t i) {
        const int Z = plane[i];
        const float w = ws * range[Z];
        s.w += w;
        s.z += static_cast<float>(Z) * w;
    });
    return s;
}

void fillTables(const TaskFuncParams& tp, int curveRow)
{
    // Both ends are clamped to the 65536 table entries, so a band lying past the table writes
    // nothing.
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    fillCurve(first, end, tp.params, curveRow);
    for (int i = first; i < end; ++i) {
        // x is about i / 65535 and the exponent rises from 1 to 5 across the table, so i = 32768
        // gives about 0.5^3 = 0.125 while small differences give almost nothing.
        const float x = static_cast<float>(i) * 1.5259022e-05f;
        MP_SharedLUT3[i] = powf(x, static_cast<float>(i) * 4.0f / 65535.0f + 1.0f);
    }
    fillRangeWeights(first, end, 0.01f);
}

template <int GeometryRow>
void blendRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    const float s = j.amount;
    // The blended form always passes interior false to sumsAt, taking the bounds-checked walk for
    // every pixel.
    plainRowsOf(tp, j.width, [&](int x, int y, std::size_t at, bool) {
        const std::uint16_t* src = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        const float t = selectionOf(p, x, y, j.width, j.height, GeometryRow);
        // A selection of zero, below zero or NaN copies the source pixel unchanged.
        if (!(t > 0.0f)) {
            MP_DenoiseCircular::storeSource(src, d);
            return;
        }
        const MP_float3 S{src[0] * kQ, src[1] * kQ, src[2] * kQ};
        MP_float3 R = S;
        const int M = j.mask_plane[at];
        // Mask values of 255 or less leave R equal to S, so only the layer blend applies.
        if (M > 255) {
            const int F = j.lum_plane[at];
            const float f = static_cast<float>(F) * kQ;
            const Sums a = sumsAt(j, wj, p, x, y, F, false);
            // dv is the luminance's signed distance from the kernel mean, both on the 0..1 scale.
            const float dv = f - (1.0f / a.w) * a.z / 65535.0f;
            // The contrast curve is read at |dv|; with dv = 0.5 the index is 32767 and Y is about
            // 0.125 x s.
            const float Y = MP_SharedLUT3[MP_TruncToInt(MP_fabs(dv) * 65535.0f, 0, 65535)] * s;
            // Moving f in the direction of dv pushes it away from the mean for positive s and
            // pulls it toward the mean for negative s.
            const float f2 = dv >= 0.0f ? f + Y : f - Y;
            // The luminance ratio becomes one gain for all three channels; the 0.001 keeps black
            // pixels from dividing by zero.
            const float gain = f2 / (f + 0.001f);
            // X weighs the effect by the detail mask and by the masking curve at the pixel's
            // luminance.
            const float X = static_cast<float>(M) * MP_SplineTable[F] * (1.0f / 65535.0f);
            R.r = MP_clamp01(gain * S.r) * X + (1.0f - X) * S.r;
            R.g = MP_clamp01(gain * S.g) * X + (1.0f - X) * S.g;
            R.b = MP_clamp01(gain * S.b) * X + (1.0f - X) * S.b;
        }
        MP_DenoiseCircular::blendedTail(S, R, t, j.blend_type, j.opacity, d);
    });
}

enum class Entry { Driver, WithBuffers, Masked };

void reportStep(float fraction) { MP_ReportProgress(MP_CurrentProgressStep, fraction); }

// The pre-pass: the min-max denoise with a flat curve at 1, strength 0.5, normal blend at full
// opacity and no selection, from src into the copy.
int prePass(int width, int height, unsigned short* src, std::uint16_t* copy, const MP_Params* params, bool scaleRange)
{
    g_prePass = *params;
    g_prePass.p[0][0] = 0.5f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(g_prePass.p[1], flat, sizeof flat);
    g_prePass.p[2][0] = 0.0f;
    g_prePass.p[2][1] = 100.0f;
    std::memset(g_prePass.p[3], 0, sizeof g_prePass.p[3]);
    // When this run reports progress, the denoise reports into a tenth of the current step; the
    // range is put back afterwards so the later marks use the whole step.
    const float range = MP_CurrentProgressRange;
    if (scaleRange)
        MP_CurrentProgressRange = range / 10.0f;
    const int r = MP_calcPixelDeNoiseMinMax(width, height, src, copy, 6, 6, &g_prePass);
    MP_CurrentProgressRange = range;
    return r;
}

int runContrast(Entry entry, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                std::uint16_t* callerMask, std::uint16_t* callerCopy)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const bool masked = entry == Entry::Masked, reports = entry != Entry::WithBuffers;
    const int W = MP_UI_GetThreadCount();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const float psf = params->previewscalingfactor;
    const float s = MP_LocalContrastStrength(params->p[1][0]);

    std::uint16_t* mask = callerMask;
    std::uint16_t* copy = callerCopy;
    std::uint16_t* ownMask = nullptr;
    std::uint16_t* ownCopy = nullptr;
    if (entry != Entry::WithBuffers) {
        // Driver and masked runs own a one-value-per-pixel mask; the RGB16 copy is owned and freed
        // only in the masked run, while the driver takes the shared buffer.
        mask = ownMask = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
        if (mask)
            copy = masked ? (ownCopy = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6)))
                          : reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 6));
        // Only the mask is freed here, since the shared buffer is not owned and an owned copy that
        // failed is null.
        if (!mask || !copy) {
            MP_Free(ownMask);
            return MP_OUTOFMEMORY;
        }
    }
    auto release = [&] {
        MP_Free(ownCopy);
        MP_Free(ownMask);
        ownCopy = ownMask = nullptr;
    };
    if (prePass(width, height, src, copy, params, reports) != MP_SUCCESS) {
        release();
        return MP_OUTOFMEMORY;
    }
    if (masked)
        MP_ClearBuffer();
    auto* lum = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    if (!lum) {
        release();
        return MP_OUTOFMEMORY;
    }

    // The pre-pass refilled the curve table with its own curve: the tables come after it.
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The masked tables take curve row 7 and may use every worker; the plain ones take row 2 on at
    // most 16 parts.
    if (masked)
        MP_MT_RunTableParts(MP_TaskMaskLocalContrastTables, &tp, W);
    else
        MP_MT_RunTableParts(MP_TaskLocalContrastTables, &tp, MP_min(16, W));
    // Luminance comes from the denoised copy rather than src, so noise drives neither the mask nor
    // the kernel mean.
    MP_MT_CalcLuminancePlane(width, height, copy, lum, params);
    // The masked run drops its copy once the luminance exists, since nothing later reads it.
    if (masked) {
        MP_Free(ownCopy);
        ownCopy = nullptr;
    }
    // Read after the pre-pass has restored the range, so the 0.2 and 0.5 marks fall within the
    // caller's step.
    const float offset = MP_CurrentProgressOffset, range = MP_CurrentProgressRange;
    if (reports)
        reportStep(offset + 0.2f * range);

    if (masked) {
        const float dl = params->p[4][0] - 0.5f;
        // The lightness slider becomes a signed square: p[4][0] = 0.75 gives dl = 0.25 and lumAdd
        // = 0.25, 0.25 gives -0.25, and 0.5 gives 0.
        const float lumAdd = (dl * 2.0f) * (dl * 2.0f) * MP_sign(dl);
        // The blur radius scales with the preview factor; below 0.001 the blur and its extra
        // normalisation are skipped.
        const float ms = params->p[3][0] * 50.0f * psf;
        MP_MT_CalcGrey16DetailMask(params->p[2][0], lumAdd, 1.0f, 1, W, width, height, lum, mask, params);
        if (ms >= 0.001f) {
            MP_MT_NormalizeGrey16(mask, width, height, params);
            MP_MT_BlurGrey16(mask, width, height, ms);
        }
        MP_MT_NormalizeGrey16(mask, width, height, params);
        // p[5][0] + 0.4 truncated to 0..1 selects inversion, so values from about 0.6 upward
        // invert the mask.
        MP_MT_InvertGrey16(mask, width, height, MP_TruncToInt(params->p[5][0] + 0.4f, 0, 1), params);
    } else {
        // The plain run uses fixed mask settings, with the strength s as third argument and a blur
        // of 20 times the preview factor.
        MP_MT_CalcGrey16DetailMask(0.8f, 0.0f, s, 1, W, width, height, lum, mask, params);
        if (psf * 20.0f >= 0.001f) {
            MP_MT_NormalizeGrey16(mask, width, height, params);
            MP_MT_BlurGrey16(mask, width, height, psf * 20.0f);
        }
        MP_MT_NormalizeGrey16(mask, width, height, params);
    }

    // Kernel radius and radial weights are set before any row runs, since sumsAt walks them.
    setKernel(j, params);
    MP_MT_CalcRadialKernelWeights(j.radius, params->lx_max);
    if (reports)
        reportStep(offset + 0.5f * range);
    // The masked operator keeps its selection in row 9 and its layer in row 8; the plain one uses
    // rows 4 and 3.
    const int geometryRow = masked ? 9 : 4, layerRow = masked ? 8 : 3;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    if (reports) {
        // The main pass reports into the upper half of the step; callers count on the values
        // staying so after the run.
        MP_CurrentProgressOffset = offset + range * 0.5f;
        MP_CurrentProgressRange = range * 0.5f;
    }

    j.width = width;
    j.height = height;
    j.amount = s;
    j.blend_type = MP_GetLayerType(params->p[layerRow][0]);
    j.opacity = MP_GetLayerOpacity(params->p[layerRow][1]);
    j.params = params;
    j.src = src;
    j.dst = dst;
    j.lum_plane = lum;
    j.mask_plane = mask;
    tp = MP_Operators::MP_JobTask(&j, params);
    const bool blended = MP_NeedsLayerBlend(j.blend_type, j.opacity, params);
    // Without a layer blend both operators use the same plain row worker, which takes no
    // selection; blending picks the form with the matching selection row.
    const MP_TaskFunc worker = !blended ? MP_TaskLocalContrastRow
                               : masked ? MP_TaskMaskLocalContrastBlendRow
                                        : MP_TaskLocalContrastBlendRow;
    // Rows report progress only outside the caller-plane entry.
    MP_MT_RunRowPasses(worker, &tp, height, W, reports ? reportRows : nullptr, nullptr);

    // p[6][0] is scaled to 0..16384; only a masked run with 3 or more that was not aborted
    // overlays the mask onto dst.
    const int show = MP_TruncToInt(params->p[6][0] * 16384.0f, 0, 16384);
    if (masked && show >= 3 && MP_UI_GetAbort() == 0) {
        MP_DenoiseHD::MP_JobBlock& h = MP_DenoiseHD::g_HDJob;
        h.width = width;
        h.height = height;
        h.lumplane = lum;
        h.maskplane = mask;
        h.dest = dst;
        h.georow = geometryRow;
        h.showmask = show;
        TaskFuncParams sp{};
        sp.x1 = width;
        sp.params = params;
        sp.job = &h;
        MP_MT_RunImageBands(MP_DenoiseHD::MP_TaskMaskShow, &sp, height, W, true);
        // The HD job is a shared global, so its plane pointers are cleared before lum is freed.
        h.lumplane = h.maskplane = nullptr;
        h.dest = nullptr;
    }
    // Cleared so the shared job keeps no pointer to the freed luminance plane.
    j.lum_plane = nullptr;
    j.mask_plane = nullptr;
    MP_Free(lum);
    release();
    return MP_SUCCESS;
}

} // namespace

float MP_LocalContrastStrength(float slider)
{
    // Below 0.25 the strength is linear; above it a 0.75 power curve is doubled, so 0.5 gives e =
    // 0.25, then 0.75 x (1/3)^0.75 ≈ 0.329, doubled to 0.658, and s ≈ 3.29.
    float e = finiteOr(slider, 0.25f) - 0.25f;
    if (e > 0.0f) {
        e = 0.75f * powf(e / 0.75f, 0.75f);
        if (e > 0.0f)
            e = 2.0f * e;
    }
    return 5.0f * e;
}

void MP_TaskLocalContrastTables(TaskFuncParams tp) { fillTables(tp, 2); }
void MP_TaskMaskLocalContrastTables(TaskFuncParams tp) { fillTables(tp, 7); }

void MP_TaskLocalContrastRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const auto wj = walkOf(j, p);
    // The plain worker stays in 16-bit units, so the strength is scaled by 65535 once here.
    const float s65535 = j.amount * 65535.0f;
    // zonedRows passes interior so sumsAt can skip bounds checks away from the edges.
    zonedRows(tp, wj, [&](int x, int y, std::size_t at, bool interior) {
        const std::uint16_t* src = j.src + 3 * at;
        std::uint16_t* d = j.dst + 3 * at;
        const int M = j.mask_plane[at];
        if (M <= 255) {
            d[0] = src[0];
            d[1] = src[1];
            d[2] = src[2];
            return;
        }
        const int F = j.lum_plane[at];
        const Sums a = sumsAt(j, wj, p, x, y, F, interior);
        const float m = a.z / a.w;
        const float Ff = static_cast<float>(F);
        // |F - m| indexes the contrast curve; at F = m the index is 0, the curve gives 0 and H
        // ends up close to 1.
        int k = MP_TruncToInt(Ff - m, -65535, 65535);
        k = k < 0 ? -k : k;
        const float Y = s65535 * MP_SharedLUT3[k];
        // The luminance moves away from the mean for positive strength and toward it for negative.
        const float F2 = m > Ff ? Ff - Y : Ff + Y;
        const float X = static_cast<float>(M) * MP_SplineTable[F] * (1.0f / 65535.0f);
        // 65.536 is the blended form's 0.001 guard on the 16-bit scale; the ratio is mixed with 1
        // by the mask weight X.
        float H = (1.0f - X) + X * F2 / (Ff + 65.536f);
        // A negative or NaN gain becomes 0.
        if (!(H > 0.0f))
            H = 0.0f;
        d[0] = MP_ClampU16(src[0] * H);
        d[1] = MP_ClampU16(src[1] * H);
        d[2] = MP_ClampU16(src[2] * H);
    });
}

void MP_TaskLocalContrastBlendRow(TaskFuncParams tp) { blendRows<4>(tp); }
void MP_TaskMaskLocalContrastBlendRow(TaskFuncParams tp) { blendRows<9>(tp); }

int MP_calcPixelLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return runContrast(Entry::Driver, width, height, src, dst, params, nullptr, nullptr);
}

int MP_calcPixelLocalContrastWithBuffers(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                         MP_Params* params, std::uint16_t* maskPlane, void*,
                                         std::uint16_t* denoisePlane)
{
    // Both caller planes are required before any work starts.
    if (!maskPlane || !denoisePlane)
        return MP_OUTOFMEMORY;
    return runContrast(Entry::WithBuffers, width, height, src, dst, params, maskPlane, denoisePlane);
}

int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    return runContrast(Entry::Masked, width, height, src, dst, params, nullptr, nullptr);
}
