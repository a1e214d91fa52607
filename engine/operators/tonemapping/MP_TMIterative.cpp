/*
 * Runs N rounds of the base tone mapping on a work image W, with N taken from the settings and
 * never below 1. Each round finishes with a SoftDetail pass (contrast) or a SoftContrast pass
 * (brilliance), and each round reads the previous round's W. The first round reads the source
 * instead. The caller's row-5 curve of the source luminance then mixes W back towards the source.
 * Finally W is layer- and geometry-blended into dst, or copied into it when no blend is needed.
 * Both row tasks read the one global g_iter record, so runs must not overlap, and each caller
 * fills g_iter before starting its rows.
 */
#include "engine/operators/tonemapping/MP_TMIterative.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversToneMapping.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerBlend.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/sharpen/MP_SoftContrastDetail.h"
#include "engine/operators/tonemapping/MP_TMBase.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// What the mask and the final blend read; one run at a time, like the rest of the family.
struct IterJob {
    // Fields are read by MP_TaskLuminanceSplineMask (width, src, work, wr/wg/wb) and by
    // MP_TaskLayerGeometryBlend (width, src, work, dst, layerType, opacity). wr, wg and wb are
    // 14-bit luminance weights in 0..16383.
    int width;
    int height;
    const std::uint16_t* src;
    std::uint16_t* work;
    std::uint16_t* dst;
    int wr, wg, wb;
    int layerType;
    float opacity;
};
IterJob g_iter;

// Fixed x positions of the six curve points; setSpline pairs them with caller y values.
const float kSplineX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Writes a curve row in the interleaved layout that fillSplineRow5 reads: x at even indices, y at
// odd ones. For example, row[2] = 0.2 and row[3] = y[1].
void setSpline(float* row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = kSplineX[k];
        row[2 * k + 1] = y[k];
    }
}

void fillSplineTableRow5(TaskFuncParams tp)
{
    // Band bounds are clamped to 0..65536, so no band writes outside the 65536-entry
    // MP_SplineTable.
    MP_ToneMap::fillSplineRow5(MP_SplineTable, MP_clampInt(tp.y0, 0, 65536), MP_clampInt(tp.y1, 0, 65536), tp.params);
}

// A 0..1 weight becomes 0..16383, so that 0.299 gives 4898. Out-of-range weights are clamped
// first.
int lumWeight16383(float w) { return MP_TruncToInt(w * 16383.0f, 0, 16383); }

} // namespace

void MP_TaskLuminanceSplineMask(TaskFuncParams tp)
{
    const IterJob& j = *static_cast<const IterJob*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.work + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x, s += 3, d += 3) {
            // The weighted sum is shifted down by 14 bits, so 65535 in all channels with weights
            // summing to 16383 gives 65531. Three weights of up to 16383 each can sum past 16384,
            // which is why Y is clamped before indexing the table.
            std::uint32_t Y = (static_cast<std::uint32_t>(s[0]) * static_cast<std::uint32_t>(j.wr)
                               + static_cast<std::uint32_t>(s[1]) * static_cast<std::uint32_t>(j.wg)
                               + static_cast<std::uint32_t>(s[2]) * static_cast<std::uint32_t>(j.wb))
                              >> 14;
            if (Y > 65535u)
                Y = 65535u;
            // m is the curve value at Y scaled to 0..16384. An m of 16384 keeps the processed
            // pixel, 0 restores the source, and 8192 averages the two. The products use 64 bits so
            // they never overflow.
            const std::int64_t m = MP_TruncToInt(MP_SplineTable[Y] * 16384.0f, 0, 16384);
            for (int c = 0; c < 3; ++c) {
                const std::int64_t v = (m * d[c] + (16384 - m) * s[c]) >> 14;
                d[c] = static_cast<std::uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    }
}

void MP_MT_ApplyLuminanceSplineMask(int width, int height, const std::uint16_t* source, std::uint16_t* processed,
                                    const MP_Params* params)
{
    // If every curve y is above 0.999, each m would keep the processed value, so the whole pass is
    // skipped.
    const float* row = params->p[5];
    bool full = true;
    for (int k = 0; k < 6; ++k)
        full = full && row[2 * k + 1] > 0.999f;
    if (full)
        return;
    TaskFuncParams tp{};
    tp.params = const_cast<MP_Params*>(params);
    tp.job = &g_iter;
    const int n = MP_UI_GetThreadCount();
    // MP_SplineTable is filled from the caller's row 5 before any row pass reads it.
    MP_MT_RunTableParts(fillSplineTableRow5, &tp, n);
    g_iter.width = width;
    g_iter.height = height;
    g_iter.src = source;
    g_iter.work = processed;
    g_iter.wr = lumWeight16383(params->lumr);
    g_iter.wg = lumWeight16383(params->lumg);
    g_iter.wb = lumWeight16383(params->lumb);
    // Only width, src, work and the weights are set here; dst and the blend fields of g_iter are
    // not touched.
    MP_MT_RunRowPasses(MP_TaskLuminanceSplineMask, &tp, height, n, nullptr, nullptr);
}

void MP_TaskLayerGeometryBlend(TaskFuncParams tp)
{
    const IterJob& j = *static_cast<const IterJob*>(tp.job);
    const std::size_t row = 3 * static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t at = row * static_cast<std::size_t>(y);
        MP_BlendLayerRowRGB16(j.src + at, j.work + at, j.dst + at, j.width, y, j.layerType, j.opacity, tp.params);
    }
}

int MP_calcTMiterative(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                       int dstBytesPerPixel, MP_Params* params, bool brilliance, bool contrast)
{
    // A null pointer returns MP_ZEROPOINTER. A zero or negative size returns success with nothing
    // written.
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    int N = 4;
    float F = 3.0f, E = 1.0f;
    MP_GetTMIterSettings(&N, &F, &E, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
    N = MP_max(N, 1);
    // Strength is mapped to 0.01..1, so even a zero slider still drives the finishing passes.
    const float s = MP_clamp01(params->p[1][0]) * 0.99f + 0.01f;
    const int layerType = MP_TruncToInt(params->p[6][0], 0, INT_MAX);
    const float opacity = params->p[6][1] * 0.01f;

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Every pass treats the work image as RGB16.
    const std::size_t workBytes = pixels * static_cast<std::size_t>(dstBytesPerPixel > 6 ? dstBytesPerPixel : 6);
    auto* W = static_cast<std::uint16_t*>(MP_AllocImageMemory(workBytes));
    // G is a 16-bit grey plane. B1 and B2 are RGB16 scratch buffers shared by the base and soft
    // passes.
    auto* G = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2));
    auto* B1 = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6));
    auto* B2 = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 6));
    auto release = [&] {
        std::free(W);
        std::free(G);
        std::free(B1);
        std::free(B2);
    };
    // If any allocation fails, all four are freed; freeing a null pointer does nothing.
    if (!W || !G || !B1 || !B2) {
        release();
        return MP_OUTOFMEMORY;
    }

    // Each pass reports inside its own share of this call's range.
    const float share = MP_CurrentProgressRange / static_cast<float>(2 * N);
    // There are 2·N passes, two per round. With N = 4 each pass gets an eighth of the caller's
    // range, and the offset moves one share after each pass.
    MP_CurrentProgressRange = share;

    const float k0 = brilliance ? 0.25f : 0.4f;
    // Spreads one total gradation over N rounds. k is k0 when N = 4, 0.2 or 0.125 when N = 8, and
    // is capped at 1 when N = 1.
    const float k = MP_fmin(1.0f, k0 / (static_cast<float>(N) * 0.25f));
    const float flat[6] = {k, k, k, k, k, k};
    const float detailCurve[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
    const float contrastCurve[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    auto local = std::make_unique<MP_Params>();
    for (int i = 0; i < N; ++i) {
        *local = *params;
        setSpline(local->p[5], flat);
        local->p[6][0] = 0.0f;
        local->p[6][1] = 100.0f;
        std::memset(local->p[7], 0, sizeof local->p[7]);
        MP_calcPixelTMbaseWithBuffers(width, height, i == 0 ? src : W, W, srcBytesPerPixel, dstBytesPerPixel,
                                      local.get(), G, B1);
        MP_CurrentProgressOffset += share;

        // The radius slider grows over the rounds as F·((i+1)/N)^E. With F = 3, E = 1 and N = 4 it
        // takes the values 0.75, 1.5, 2.25 and 3.
        local->p[0][0] = F * powf(static_cast<float>(i + 1) / static_cast<float>(N), E);
        local->p[3][0] = 0.0f;
        local->p[3][1] = 100.0f;
        std::memset(local->p[4], 0, sizeof local->p[4]);
        if (contrast) {
            // With s = 1 and N = 4 the contrast strength is 1.0. The brilliance branch below gives
            // 0.4 for the same inputs.
            local->p[1][0] = 0.5f + MP_fmin(0.5f, s * 0.5f / (static_cast<float>(N) * 0.25f));
            setSpline(local->p[2], detailCurve);
            MP_calcPixelSoftDetailWithBuffers(width, height, W, W, dstBytesPerPixel, dstBytesPerPixel, local.get(), G,
                                              B1, B2);
        } else {
            local->p[1][0] = 0.5f - MP_fmin(0.5f, s * 0.1f / (static_cast<float>(N) * 0.25f));
            setSpline(local->p[2], contrastCurve);
            MP_calcPixelSoftContrastWithBuffers(width, height, W, W, dstBytesPerPixel, dstBytesPerPixel, local.get(),
                                                G, B1, B2);
        }
        MP_CurrentProgressOffset += share;
    }

    // A stopped run leaves rows of W that no pass wrote: the caller's picture stays as it was.
    if (MP_UI_GetAbort() != 0) {
        release();
        return MP_SUCCESS;
    }

    // The mask and the geometry sets use the caller's parameters, not the per-round copy.
    MP_MT_ApplyLuminanceSplineMask(width, height, src, W, params);
    MP_MT_PrepareGeometrySets(width, height, 7, params);
    // g_iter is filled completely, dst included, before the blend rows start.
    if (layerType > 0 || opacity < 1.0f || params->geometry_needed != 0) {
        g_iter.width = width;
        g_iter.height = height;
        g_iter.src = src;
        g_iter.work = W;
        g_iter.dst = dst;
        g_iter.layerType = layerType;
        g_iter.opacity = opacity;
        TaskFuncParams tp{};
        tp.params = params;
        tp.job = &g_iter;
        MP_MT_RunRowPasses(MP_TaskLayerGeometryBlend, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    } else {
        std::memcpy(dst, W, workBytes);
    }
    release();
    return MP_SUCCESS;
}

int MP_calcPixelTMitercontrast(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                               int dstBytesPerPixel, MP_Params* params)
{
    // Contrast kernel key: each round finishes with SoftDetail.
    return MP_calcTMiterative(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, false, true);
}

int MP_calcPixelTMiterbrillance(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                                int dstBytesPerPixel, MP_Params* params)
{
    // Brilliance kernel key: each round finishes with SoftContrast.
    return MP_calcTMiterative(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, params, true, false);
}
