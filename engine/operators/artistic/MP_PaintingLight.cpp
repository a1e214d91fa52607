// Light drawing: the edges in their own colours, added up over steps of growing blur into
// glowing lines on black, then scaled, desaturated or saturated and faded over the source.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/artistic/MP_Painting.h"

#include <cmath>
#include <cstring>

using MP_Operators::MP_JobBlock;
using namespace MP_Painting;

namespace {

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

void reportFraction(float f)
{
    // Maps a fraction of this operator's work into the current progress range: with offset 40 and
    // range 20, f = 0.25 reports 45.
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * f);
}

// Compose pass: chunks of rows, each cut into `bands` column-interleaved tasks.
void runCompose(int width, int height)
{
    // The schedule gives the number of row chunks (passes) and the column-interleaved tasks per
    // chunk (bands) for the thread count.
    const MP_BandSchedule s = MP_MakeBandSchedule(height, MP_UI_GetThreadCount());
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_PaintingJob, g_PaintingJob.params);
    tp.x1 = width;
    tp.bands = s.bands;
    for (int k = 0; k < s.passes; ++k) {
        const float fh = static_cast<float>(height), q = static_cast<float>(s.passes);
        // Chunk k covers rows k·h/q up to (k+1)·h/q: height 100 in 3 passes gives 0–33, 33–66 and
        // 66–100. The last chunk ends at the height itself, so rounding drops no rows.
        tp.y0 = MP_min(height, static_cast<int>(static_cast<float>(k) * fh / q));
        tp.y1 = k == s.passes - 1 ? height : MP_min(height, static_cast<int>(static_cast<float>(k + 1) * fh / q));
        if (tp.y1 > tp.y0) {
            for (int l = 0; l < s.bands; ++l) {
                // Band l starts at column l and the compose task steps by tp.bands, so the bands
                // of a chunk cover each column of its rows once.
                tp.x0 = l;
                tp.band = l;
                MP_MT_StartTask(MP_TaskLightPaintCompose, &tp);
            }
        }
        // All band tasks of this chunk finish before tp is set to the next chunk's rows.
        MP_MT_WaitForTasks();
    }
}

} // namespace

void MP_TaskLightPaintEdges(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const int W = j.width, H = j.height;
    const std::size_t w = static_cast<std::size_t>(W);
    const float k = j.paint_threshold;
    // Maps gradients from k up to 1 onto 0..1. With k = 0.5 the spread is 2, so a gradient of 0.75
    // yields E = 0.5, and any gradient at or below k yields 0.
    const float spread = 1.0f / (1.0f - k);
    auto M = [&](int x, int y) {
        const std::uint16_t* p = j.src + 3 * (w * static_cast<std::size_t>(y) + static_cast<std::size_t>(x));
        // The mean of the three channels at (x, y), scaled by MP_INV65535.
        return static_cast<float>(static_cast<int>(p[0]) + p[1] + p[2]) * MP_INV65535 / 3.0f;
    };
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Neighbours past the border repeat the edge row, and the column bounds below do the same,
        // so row 0 serves as its own upper neighbour.
        const int ym = MP_max(y - 1, 0), yp = MP_min(y + 1, H - 1);
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < W; ++x, s += 3, d += 3) {
            const int xm = MP_max(x - 1, 0), xp = MP_min(x + 1, W - 1);
            // The left column minus the right column, weighted 1, 3, 1; gy does the same with the
            // top row minus the bottom row.
            const float gx = M(xm, ym) + 3.0f * M(xm, y) + M(xm, yp) - M(xp, ym) - 3.0f * M(xp, y) - M(xp, yp);
            const float gy = M(xm, ym) + 3.0f * M(x, ym) + M(xp, ym) - M(xm, yp) - 3.0f * M(x, yp) - M(xp, yp);
            const float E = MP_clamp01((sqrtf(gx * gx + gy * gy) - k) * spread);
            // The pixel keeps its own colour scaled by E, so flat areas turn black and strong
            // edges keep the source colour.
            d[0] = MP_ClampU16(static_cast<float>(s[0]) * E);
            d[1] = MP_ClampU16(static_cast<float>(s[1]) * E);
            d[2] = MP_ClampU16(static_cast<float>(s[2]) * E);
        }
    }
}

// Adds paint_weight times the current edge plane (j.src) onto the light plane over every channel
// value of each row. The clamp makes repeated steps saturate at 65535 instead of wrapping.
void MP_TaskLightPaintAccumulate(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float wj = j.paint_weight;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* b = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* l = j.paint_light + 3 * w * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < 3 * w; ++i)
            l[i] = MP_ClampU16(static_cast<float>(b[i]) * wj + static_cast<float>(l[i]));
    }
}

void MP_TaskLightPaintCompose(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const MP_Params* params = tp.params;
    const bool area = params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    const float d = j.paint_saturation, c = j.paint_gain, e = j.paint_source;
    // Each task owns columns x0, x0 + bands, and so on; a band count below 1 is treated as 1.
    const int step = MP_max(tp.bands, 1);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* srow = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* lrow = j.paint_light + 3 * w * static_cast<std::size_t>(y);
        for (int x = tp.x0; x < j.width; x += step) {
            const MP_float3 S = MP_PaintPixel(srow + 3 * static_cast<std::size_t>(x));
            std::uint16_t* lp = lrow + 3 * static_cast<std::size_t>(x);
            float a = 1.0f;
            if (area) {
                a = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 6, params);
                // Outside the area, where the opacity is not above zero (NaN included), the source
                // is stored unchanged into the light plane.
                if (!(a > 0.0f)) {
                    MP_PaintStore(lp, S);
                    continue;
                }
            }
            const MP_float3 Lc = MP_PaintPixel(lp);
            // The light's grey scaled by d. The term (1 − d)·l + m gives the grey for d = 1, the
            // light itself for d = 0, and 2l − grey, a stronger colour, for d = −1.
            const float m = (Lc.r + Lc.g + Lc.b) * 0.3333f * d;
            auto mix = [&](float s, float l) {
                // The area opacity weighs the light here and again in the area blend below.
                const float r = (1.0f - a) * s + a * (c * ((1.0f - d) * l + m) + e * s);
                return r > 1.0f ? 1.0f : r;
            };
            // With a = 1, c = 2, d = 0 and e = 0.5, a source of 0.4 and a light of 0.2 give 2·0.2
            // + 0.5·0.4 = 0.6. Results above 1 are capped.
            const MP_float3 R{mix(S.r, Lc.r), mix(S.g, Lc.g), mix(S.b, Lc.b)};
            // The result overwrites the light pixel it was read from; the driver later copies the
            // whole light plane to dst.
            MP_PaintStore(lp, MP_PaintFinish(S, R, j.blend_type, j.opacity, a));
        }
    }
}

int MP_calcPixelLightPaint(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    // Missing buffers or an empty size return success without touching dst.
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u;
    auto* L = static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes));
    // B is only requested when L was obtained. Either failure frees L and reports out of memory.
    auto* B = L ? static_cast<std::uint16_t*>(MP_AllocImageMemory(bytes)) : nullptr;
    if (!B) {
        MP_Free(L);
        return MP_OUTOFMEMORY;
    }
    // Geometry row 6 is the row the compose tasks ask for their area opacity.
    MP_MT_PrepareGeometrySets(width, height, 6, params);
    MP_JobBlock& j = g_PaintingJob;
    MP_PaintFillFrame(width, height, src, params, 5);
    // The scale enters as a power and a blur size: keep it finite and small.
    float ps = params->previewscalingfactor;
    // NaN and non-positive scales become 0; scales above 4 become 4.
    if (!(ps > 0.0f))
        ps = 0.0f;
    if (ps > 4.0f)
        ps = 4.0f;
    // Fraction 0 gives one accumulation step, 0.5 gives 5 (5.5 truncated) and 1 gives 10.
    const int N = static_cast<int>(MP_PaintFraction(params, 3) * 9.0f + 1.0f);
    // Box blur size applied between steps: scale 1 gives 30 and scale 0 gives 0.
    const int blur = static_cast<int>(ps * 30.0f);
    j.paint_threshold = MP_PaintFraction(params, 1) * 0.95f;
    // Fraction 0 gives 1 (grey light), 0.5 gives 0 and 1 gives −1; the compose pass turns this
    // into desaturation or saturation.
    j.paint_saturation = (1.0f - MP_PaintFraction(params, 2)) * 2.0f - 1.0f;
    // Fraction 0.5 at scale 1 gives 0.7 · 3 = 2.1. The first factor falls with the scale and is
    // −0.2 at scale 4.
    j.paint_gain = (1.0f - ps * 0.3f) * (MP_PaintFraction(params, 0) * 6.0f);
    j.paint_source = MP_PaintFraction(params, 4);
    j.paint_light = L;

    // The edge pass reads the source and writes the coloured edges into B.
    j.dst = B;
    MP_PaintRunChunks(MP_TaskLightPaintEdges, height, false);
    reportFraction(0.25f);
    // The light plane starts black and only receives the weighted sums below.
    std::memset(L, 0, bytes);
    // Scale 0 gives weight 0, so the light stays black; scale 1 gives 1.
    const float scale = powf(ps, 0.85f);
    j.src = B;
    for (int step = 0; step < N; ++step) {
        // The weights fall by 0.01 per step, so at scale 1 they run 0.30, 0.29, 0.28 and onward.
        j.paint_weight = scale * (0.3f - static_cast<float>(step) * 0.01f);
        MP_PaintRunChunks(MP_TaskLightPaintAccumulate, height, false);
        // B is blurred in place between steps, so each later step adds a softer copy. After the
        // last step B is no longer read.
        if (step != N - 1)
            MP_MT_BlurRGB16KernelSize(blur, 2, width, height, B, B, 6, 6);
        // The accumulation steps fill progress from 0.25 to 0.75.
        reportFraction(0.25f + 0.5f * static_cast<float>(step + 1) / static_cast<float>(N));
    }
    // The compose pass reads the source again, not the edges.
    j.src = src;
    runCompose(width, height);
    reportFraction(1.0f);
    // After an abort, dst keeps its old content.
    if (!MP_UI_GetAbort())
        std::memcpy(dst, L, bytes);
    MP_Free(L);
    MP_Free(B);
    return MP_SUCCESS;
}
