// Hatching: short slanted tapered strokes in the colour at their midpoint. A stroke is drawn by
// the band that holds all of its rows; strokes crossing a band border wait for one task that runs
// alone afterwards, so the banded tasks never touch a shared pixel. The result therefore depends
// on the band count, which is min(4, workers).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/artistic/MP_Painting.h"

#include <cmath>
#include <cstring>

using namespace MP_Painting;

namespace {

// Strokes are generated and drawn in batches of this size; `kPending` marks a stroke not yet
// claimed.
constexpr int kChunk = 65536;
constexpr int kPending = 0xffff;

// Per stroke: start row, start column, ink weight and half-length.
float g_HatchY[kChunk], g_HatchX[kChunk], g_HatchW[kChunk], g_HatchL[kChunk];
int g_HatchState[kChunk];

struct HatchJob {
    int width = 0, height = 0;
    std::uint16_t* image = nullptr;
    int count = 0;  // strokes of the current chunk
    // Columns moved per row, -2..2.
    float slope = 0.0f;
};

HatchJob g_Hatch;

// Moves the pixel towards the colour by P/16384. Example: P = 8192 lands halfway.
inline void inkPixel(std::uint16_t* p, const int* colour, int P)
{
    P = MP_clampInt(P, 0, 16384);
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint16_t>((colour[c] * P + p[c] * (16384 - P)) >> 14);
}

struct HatchPassState {
    int pass = 0;
};

// Reports progress on the first pass and then on every eighth.
void afterBlendPass(void* ctx, int endRow, int height)
{
    auto* s = static_cast<HatchPassState*>(ctx);
    if (s->pass % 8 == 0)
        MP_ReportRowProgress(endRow, height);
    ++s->pass;
}

} // namespace

// A task claims each pending stroke whose start row and last row + 1 both lie in its rows, so
// claimed strokes touch only those rows. Claimed strokes that are wholly off the image are dropped
// without drawing.
void MP_TaskHatchStrokes(TaskFuncParams tp)
{
    const HatchJob& j = g_Hatch;
    const int W = j.width, H = j.height;
    const float s = j.slope;
    for (int i = 0; i < j.count; ++i) {
        if (g_HatchState[i] != kPending)
            continue;
        const float Y = g_HatchY[i], X = g_HatchX[i];
        const int y0 = static_cast<int>(Y);
        const float len = 2.0f * g_HatchL[i];
        const int n = static_cast<int>(len);
        if (y0 < tp.y0 || y0 + n >= tp.y1)
            continue;
        g_HatchState[i] = 0;
        if (y0 >= H || y0 + n < 0)
            continue;
        // The ink colour is read at the stroke's midpoint, clamped into the image.
        const int mx = MP_TruncToInt(len * s * 0.5f + X, 0, W - 1);
        const int my = MP_TruncToInt(len * 0.5f + Y, 0, H - 1);
        const std::uint16_t* m = j.image + 3 * (static_cast<std::size_t>(my) * W + mx);
        const int colour[3] = {m[0], m[1], m[2]};
        const float ink = g_HatchW[i];
        const float invLen = 1.0f / len;
        float x = X;
        const int yEnd = MP_min(y0 + n, H);
        for (int y = y0, t = 0; y < yEnd; ++y, ++t, x += s) {
            const int c = static_cast<int>(x);
            if (c < 0 || c >= W || y < 0)
                continue;
            const float q = static_cast<float>(t) * invLen;
            // The taper rises to 1 at 80% of the length and falls to 0 at the end. Example: q =
            // 0.4 or q = 0.9 gives 0.5.
            const float g = q < 0.8f ? 1.25f * q : 1.0f - (q - 0.8f) * 5.0f;
            // The column receives ink reduced by the fractional part of x, and the next column is
            // inked too.
            const float Ol = (1.0f - (x - static_cast<float>(c))) * ink * g;
            std::uint16_t* p = j.image + 3 * (static_cast<std::size_t>(y) * W + c);
            inkPixel(p, colour, MP_TruncToInt(Ol * 16383.0f, 0, 16384));
            if (c + 1 < W)
                inkPixel(p + 3, colour, MP_TruncToInt((1.0f - Ol) * ink * g * 16383.0f, 0, 16384));
        }
    }
}

// `base` keeps the picture before the strokes for the final blend; strokes are drawn straight into
// dst.
int MP_calcPixelHatching(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6u;
    // The blend base: the picture before the strokes.
    auto* base = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!base)
        return MP_OUTOFMEMORY;
    std::memcpy(base, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);

    const float H = static_cast<float>(height), Wf = static_cast<float>(width);
    const float ink = MP_PaintFraction(params, 3);
    // Example: 1000 × 1000 at slider 1 gives 500000 strokes, drawn in 8 batches.
    const int N = MP_TruncToInt((H + Wf) * 250.0f * (MP_PaintFraction(params, 0) * 0.99f + 0.01f), 0, 1 << 30);
    const float L0 = std::pow(H, 0.6f) * (MP_PaintFraction(params, 1) * 0.99f + 0.01f)
                   * std::sqrt(MP_clamp01(params->previewscalingfactor));
    const int bands = MP_min(4, MP_max(1, MP_UI_GetThreadCount()));
    g_Hatch.width = width;
    g_Hatch.height = height;
    g_Hatch.image = dst;
    g_Hatch.slope = (MP_PaintFraction(params, 2) - 0.5f) * 4.0f;
    // A fixed seed gives the same strokes on every run.
    MP_SetRandomSeed(0x12345678);
    const float r15 = 1.0f / 32768.0f;
    for (int off = 0; off < N && !MP_UI_GetAbort(); off += kChunk) {
        // The last batch stops at N-1. Example: N = 100000 gives 65536 strokes, then 34463.
        const int r = off + kChunk < N ? off + kChunk : N - 1;
        const int count = r - off;
        const float spread = static_cast<float>(count + 1);
        for (int k = 0; k < count; ++k) {
            // Start rows rise evenly with the index over -0.2H..1.2H; columns are random over
            // -0.1W..1.1W.
            g_HatchY[k] = (static_cast<float>(k) / spread * 1.4f - 0.2f) * H;
            g_HatchX[k] = (static_cast<float>(MP_Random()) * r15 * 1.2f - 0.1f) * Wf;
            g_HatchW[k] = static_cast<float>(MP_Random()) * r15 * 0.4f * ink;
            g_HatchL[k] = MP_max(1.0f, (static_cast<float>(MP_Random()) * r15 * 0.5f + 0.5f) * L0);
            g_HatchState[k] = kPending;
        }
        g_Hatch.count = MP_max(0, count);
        TaskFuncParams tp{};
        tp.x1 = width;
        tp.bands = bands;
        for (int b = 0; b < bands; ++b) {
            // 64-bit products keep the band borders from overflowing.
            tp.y0 = MP_max(0, static_cast<int>(static_cast<long long>(b) * height / bands));
            tp.y1 = MP_min(height, static_cast<int>(static_cast<long long>(b + 1) * height / bands));
            tp.band = b;
            MP_MT_StartTask(MP_TaskHatchStrokes, &tp);
        }
        MP_MT_WaitForTasks();
        // Runs alone after the bands. Its rows -height..2*height-1 take up the pending strokes
        // that crossed a band border or lay outside the image.
        tp.y0 = -height;
        tp.y1 = 2 * height;
        tp.band = 0;
        tp.bands = 1;
        MP_MT_StartTask(MP_TaskHatchStrokes, &tp);
        MP_MT_WaitForTasks();
        MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset
                                                      + MP_CurrentProgressRange * static_cast<float>(off)
                                                            / static_cast<float>(N));
    }

    MP_MT_PrepareGeometrySets(width, height, 5, params);
    // Blends the stroked dst over the base in place, using layer row 4 and geometry set 5.
    if (MP_PaintNeedsBlend(params, 4)) {
        MP_PaintFillFrame(width, height, base, params, 4);
        g_PaintingJob.aux = dst;
        g_PaintingJob.dst = dst;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&g_PaintingJob, params);
        HatchPassState state;
        MP_MT_RunRowPasses(MP_TaskLayerBlendGeo5, &tp, height, MP_UI_GetThreadCount(), afterBlendPass, &state);
    }
    return MP_SUCCESS;
}
