// Soft contrast and soft detail, their caller-plane entries and the elements the other soft
// operators share: half-luminance plane, plane blur, overlay gain and curve weight.

#include "engine/operators/sharpen/MP_SoftContrastDetail.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// Record row for geometry opacity, used both by prepare and by the blended rows.
constexpr int kGeometryRow = 4;

// Job block shared by SoftContrast and SoftDetail; prepare resets and refills it on every run.
MP_JobBlock g_job;
MP_Params g_blurRecord;  // the wrapping blur's size record; one operator runs at a time
// Log of the caller-plane entry calls, read through MP_SoftFinishCalls.
MP_SoftFinishLog g_log;

// Stores one call's arguments, the record rows 0..4 (left zero when params is null) and the
// progress offset and range at the time of the call.
void record(bool contrast, int width, int height, const std::uint16_t* src, std::uint16_t* image,
            const MP_Params* params, std::uint16_t* grey, std::uint16_t* rgb1, std::uint16_t* rgb2)
{
    // The count grows on every call, even past MP_SOFT_FINISH_LOG, so it reports all calls while
    // only the first 64 are kept.
    const int at = g_log.count++;
    if (at >= MP_SOFT_FINISH_LOG)
        return;
    MP_SoftFinishCall& c = g_log.calls[at];
    c = MP_SoftFinishCall{contrast, width, height, src, image, grey, rgb1, rgb2, {}, MP_CurrentProgressOffset,
                          MP_CurrentProgressRange};
    if (params)
        for (int r = 0; r < 5; ++r)
            std::memcpy(c.rows[r], params->p[r], sizeof c.rows[r]);
}

// Reports the end of the current step, that is offset + range.
void reportEnd() { MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange); }


template <bool Invertible>
void planeRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // Only the SoftContrast instance inverts, and only for a negative amount: a value of 10000
    // becomes 22767.
    const bool invert = Invertible && j.amount < 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width);
        const std::uint16_t* s = j.src + 3 * row;
        std::int16_t* g = j.grey_plane + row;
        for (int x = 0; x < j.width; ++x, s += 3) {
            const int v = MP_SoftHalfLuminance(tp.params, s);
            g[x] = static_cast<std::int16_t>(invert ? 32767 - v : v);
        }
    }
}

// Gain and curve weight of one pixel; Contrast picks the overlay gain over unit-scale float
// luminance, else the ratio gain over the 16-bit luminance.
struct PixelGain {
    float g, J;
};

template <bool Contrast>
inline PixelGain gainOf(const MP_Params* p, const MP_JobBlock& j, const std::uint16_t* s, int plane)
{
    // Plane values to unit scale. Because the half-luminance is about lum16 / 2, P is about lum16
    // / 65535, on the same scale as L, so a pixel equal to its blurred surroundings has L close to
    // P.
    const float P = static_cast<float>(plane) * (1.0f / 32767.0f);
    if constexpr (Contrast) {
        const float L = (p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]) / 65535.0f;
        return {MP_SoftOverlayGain(L, P, MP_fabs(j.amount)), MP_SoftCurveWeight(L)};
    } else {
        const float L16 = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
        const float L = L16 / 65535.0f;
        const float J = MP_SplineTable[MP_TruncToInt(L16, 0, 65535)];
        // Ratio gain. Worked example: L = 0.25 against P = 0.5 gives sqrt(0.25 / 0.501), about
        // 0.706; with amount 0.5, g is about 0.853. When L equals P the gain is about 1.
        return {(1.0f - j.amount) + j.amount * sqrtf(L / (P + 0.001f)), J};
    }
}

template <bool Contrast, bool Blended>
void softRows(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    auto planeAt = [&](int x, int y) {
        return j.grey_plane[static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x];
    };
    if constexpr (!Blended) {
        MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int x, int y) {
            const PixelGain k = gainOf<Contrast>(p, j, s, planeAt(x, y));
            // J = 0 keeps the source and J = 1 applies the whole gain. The products are clamped to
            // 16 bits on store.
            const float f = k.J * k.g + 1.0f - k.J;
            const float r = s[0] * f, g = s[1] * f, b = s[2] * f;
            d[0] = MP_ClampU16(r);
            d[1] = MP_ClampU16(g);
            d[2] = MP_ClampU16(b);
        });
    } else {
        MP_SoftBlendRows(tp, kGeometryRow, [&](const std::uint16_t* s, const MP_float3& O, int x, int y) {
            const PixelGain k = gainOf<Contrast>(p, j, s, planeAt(x, y));
            auto mix = [&](float S) {
                // The detail gain can fall below 0 for negative amounts (with amount -1, once L /
                // P exceeds 4), so it is clamped at both ends. The overlay gain is never negative,
                // so only its top is capped.
                const float gs = Contrast ? MP_fmin(k.g * S, 1.0f) : MP_clamp01(k.g * S);
                return (1.0f - k.J) * S + k.J * gs;
            };
            return MP_float3{mix(O.r), mix(O.g), mix(O.b)};
        });
    }
}

// SoftContrast's plane pass cuts small pictures into fewer bands per group.
int contrastPlaneBands(std::size_t pixels, int workers)
{
    if (pixels < 125000 && workers > 2)
        return 2;
    if (pixels < 250000 && workers > 4)
        return 4;
    if (pixels < 500000 && workers > 8)
        return 8;
    return workers;
}

// Driver means the engine entry with its own plane buffer; WithBuffers means the caller-plane
// entries. The choice changes task counts and progress.
enum class Entry { Driver, WithBuffers };

// Fills the job block and the curve table; `tableTasks` tasks of the row-2 spline.
void prepare(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params, float s,
             std::int16_t* plane, int tableTasks)
{
    // The reset clears every field a previous run left behind before this run's values are set.
    g_job = MP_JobBlock{};
    g_job.width = width;
    g_job.height = height;
    g_job.amount = s;
    g_job.blend_type = MP_GetLayerType(params->p[3][0]);
    // A non-finite opacity value falls back to 100.
    g_job.opacity = MP_GetLayerOpacity(MP_SoftFinite(params->p[3][1], 100.0f));
    g_job.params = params;
    g_job.src = src;
    g_job.dst = dst;
    g_job.grey_plane = plane;
    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_job, params);
    // Fills MP_SplineTable from row 2 before any main-pass row reads the curve weight.
    MP_MT_RunTableParts(MP_TaskSplineLUTRow2, &tp, tableTasks);
}

void mainPass(bool contrast, MP_Params* params, bool groupProgress)
{
    // The blended workers run only when the layer mode, opacity or geometry require it; otherwise
    // the cheaper plain rows run.
    const bool blended = MP_NeedsLayerBlend(g_job.blend_type, g_job.opacity, params);
    MP_TaskFunc fn = contrast ? (blended ? MP_TaskSoftContrastBlendRow : MP_TaskSoftContrastRow)
                              : (blended ? MP_TaskSoftDetailBlendRow : MP_TaskSoftDetailRow);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_job, params);
    MP_GroupProgress progress{8, 0};
    // Without groupProgress the main pass reports nothing.
    MP_MT_RunRowPasses(fn, &tp, g_job.height, MP_UI_GetThreadCount(), groupProgress ? MP_ReportEveryNthGroup : nullptr,
                       &progress);
}

int softContrast(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                 std::int16_t* plane, std::int16_t* scratch, Entry entry)
{
    const int W = MP_UI_GetThreadCount();
    // Maps 0..1 onto -4..4: 0.5 gives 0, and a non-finite value falls back to 0.5, so also 0.
    const float s = MP_SoftFinite(params->p[1][0], 0.5f) * 8.0f - 4.0f;
    // Blur size as a fraction of the longer side: p = 1 on a 4000 x 3000 picture gives a kernel of
    // 1000, blurred in 2 passes.
    const float a = MP_SoftFinite(params->p[0][0], 0.0f) * 0.25f;
    const bool driver = entry == Entry::Driver;
    prepare(width, height, src, dst, params, s, plane, driver ? MP_min(16, W) : W);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_job, params);
    if (driver) {
        const int nb = contrastPlaneBands(MP_SoftPixels(width, height), W);
        // The driver entry runs the plane pass in the band count from contrastPlaneBands.
        MP_MT_RunRowPassesOfGroup(MP_TaskSoftContrastPlane, &tp, height, nb, 64 * W / nb, nullptr, nullptr);
    } else {
        MP_MT_RunRowPasses(MP_TaskSoftContrastPlane, &tp, height, W, nullptr, nullptr);
    }
    // A failed blur returns before the main pass, so the destination is not written.
    if (MP_SoftBlurPlane(width, height, plane, MP_SoftKernelSize(width, height, a), 2, scratch) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    mainPass(true, params, true);
    return MP_SUCCESS;
}

int softDetail(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
               std::int16_t* plane, std::int16_t* scratch, Entry entry)
{
    const int W = MP_UI_GetThreadCount();
    // Maps 0..1 onto -1..1.
    const float s = MP_SoftFinite(params->p[1][0], 0.5f) * 2.0f - 1.0f;
    // The + 0.01 gives even p = 0 a kernel of 2 once the longer side reaches 200 pixels; below
    // that the kernel is 0 and the blur is skipped.
    const float a = MP_SoftFinite(params->p[0][0], 0.0f) * 0.25f + 0.01f;
    const bool driver = entry == Entry::Driver;
    prepare(width, height, src, dst, params, s, plane, MP_min(16, W));
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_job, params);
    if (driver)
        MP_MT_RunRowPasses(MP_TaskSoftDetailPlane, &tp, height, W, nullptr, nullptr);
    else
        MP_MT_RunSinglePass(MP_TaskSoftDetailPlane, &tp, height, W);
    if (MP_SoftBlurPlane(width, height, plane, MP_SoftKernelSize(width, height, a), 2, scratch) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    mainPass(false, params, driver);
    return MP_SUCCESS;
}

} // namespace

int MP_SoftCheckArguments(int width, int height, const void* src, const void* dst, const MP_Params* params)
{
    // Pointers are checked first, so a null buffer with a bad size reports MP_ZEROPOINTER.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    return MP_SUCCESS;
}

int MP_SoftHalfLuminance(const MP_Params* p, const std::uint16_t* px)
{
    // Weights in steps of 1/16384, held to 0..16384: weights of 0.299, 0.587 and 0.114 give 4898,
    // 9617 and 1867.
    const std::int64_t wr = MP_TruncToInt(p->lumr * 16384.0f, 0, 16384);
    const std::int64_t wg = MP_TruncToInt(p->lumg * 16384.0f, 0, 16384);
    const std::int64_t wb = MP_TruncToInt(p->lumb * 16384.0f, 0, 16384);
    // 64-bit, because three 16384 x 65535 products can exceed 32 bits. The shift by 15 halves the
    // result: white with the weights above gives 32763.
    const std::int64_t v = (wr * px[0] + wg * px[1] + wb * px[2]) >> 15;
    // Capped for weight sums above 1.
    return v > 32767 ? 32767 : static_cast<int>(v);
}

int MP_SoftKernelSize(int width, int height, float a)
{
    const int m = MP_max(width, height);
    // m = 4000 and a = 0.25 give half = 500, so k = 1000.
    const int half = MP_TruncToInt(static_cast<float>(m) * MP_SoftFinite(a, 0.0f) * 0.5f, 0, m);
    return 2 * half;
}

int MP_SoftBlurPlane(int width, int height, std::int16_t* plane, int k, int n, std::int16_t* scratch, bool allowWrap)
{
    // When the pass radius is 0 (for example k = 2 with n = 3), success is returned and nothing is
    // blurred.
    if (n < 1 || k / n < 1)
        return MP_SUCCESS;
    if (allowWrap && MP_UI_GetPanoramaMode() != 0) {
        // The wrapping blur reads its size from row 0 and its pass count from row 1 of this zeroed
        // record.
        std::memset(&g_blurRecord, 0, sizeof g_blurRecord);
        g_blurRecord.p[0][0] = static_cast<float>(k);
        g_blurRecord.p[1][0] = static_cast<float>(n);
        return MP_BlurBoxWrap(width, height, plane, plane, 2, 2, &g_blurRecord);
    }
    if (scratch)
        return MP_MT_BlurShortBufferKernelSizeWithBuffer(k, n, width, height, plane, plane, 2, 2, scratch);
    return MP_MT_BlurShortBufferKernelSize(k, n, width, height, plane, plane, 2, 2);
}

// The index is the unit luminance scaled to 0..65535 and clamped there.
float MP_SoftCurveWeight(float L) { return MP_SplineTable[MP_TruncToInt(L * 65535.0f, 0, 65535)]; }

void MP_TaskSoftContrastPlane(TaskFuncParams tp) { planeRows<true>(tp); }
void MP_TaskSoftDetailPlane(TaskFuncParams tp) { planeRows<false>(tp); }
void MP_TaskSoftContrastRow(TaskFuncParams tp) { softRows<true, false>(tp); }
void MP_TaskSoftContrastBlendRow(TaskFuncParams tp) { softRows<true, true>(tp); }
void MP_TaskSoftDetailRow(TaskFuncParams tp) { softRows<false, false>(tp); }
void MP_TaskSoftDetailBlendRow(TaskFuncParams tp) { softRows<false, true>(tp); }

int MP_calcPixelSoftContrast(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    // The plane comes from MP_GetBuffer and is not released here.
    auto* plane = reinterpret_cast<std::int16_t*>(MP_GetBuffer(MP_SoftPixels(width, height) * 2));
    const int result = plane ? softContrast(width, height, src, dst, params, plane, nullptr, Entry::Driver)
                             : MP_OUTOFMEMORY;
    // The end is reported on success and on a missing plane, but not when the arguments are
    // rejected.
    reportEnd();
    return result;
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    auto* plane = reinterpret_cast<std::int16_t*>(MP_GetBuffer(MP_SoftPixels(width, height) * 2));
    const int result = plane ? softDetail(width, height, src, dst, params, plane, nullptr, Entry::Driver)
                             : MP_OUTOFMEMORY;
    reportEnd();
    return result;
}

MP_SoftFinishLog& MP_SoftFinishCalls() { return g_log; }

// Only the count is reset; later calls overwrite the kept entries from the first one on.
void MP_ClearSoftFinishCalls() { g_log.count = 0; }

int MP_calcPixelSoftDetailWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                      int, int, MP_Params* params, std::uint16_t* grey, std::uint16_t* rgb1,
                                      std::uint16_t* rgb2)
{
    // Recorded before any check, so rejected calls are logged too.
    record(false, width, height, src, image, params, grey, rgb1, rgb2);
    int result = MP_SoftCheckArguments(width, height, src, image, params);
    if (result == MP_SUCCESS)
        result = (!grey || !rgb1 || !rgb2)
                     ? MP_OUTOFMEMORY
                     : softDetail(width, height, src, image, params, reinterpret_cast<std::int16_t*>(grey),
                                  reinterpret_cast<std::int16_t*>(rgb2), Entry::WithBuffers);
    reportEnd();
    return result;
}

int MP_calcPixelSoftContrastWithBuffers(int width, int height, const std::uint16_t* src, std::uint16_t* image,
                                        int, int, MP_Params* params, std::uint16_t* grey, std::uint16_t* rgb1,
                                        std::uint16_t* rgb2)
{
    record(true, width, height, src, image, params, grey, rgb1, rgb2);
    // The planes are checked before the arguments, and no end report follows on any path.
    if (!grey || !rgb1 || !rgb2)
        return MP_OUTOFMEMORY;
    if (const int bad = MP_SoftCheckArguments(width, height, src, image, params))
        return bad;
    return softContrast(width, height, src, image, params, reinterpret_cast<std::int16_t*>(grey),
                        reinterpret_cast<std::int16_t*>(rgb2), Entry::WithBuffers);
}
