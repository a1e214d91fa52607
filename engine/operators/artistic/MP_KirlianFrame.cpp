// The frame of the edge-field operators: job block, band schemes, edge field, normalisation.

#include "engine/operators/artistic/MP_Kirlian.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/artistic/MP_EdgeWorkers.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace MP_Kirlian {

// Shared job block for all Kirlian passes: each entry point writes the fields its tasks read, then
// launches tasks built from it. Fields stay set until a later call overwrites them.
MP_Operators::MP_JobBlock g_KirlianJob = {};

namespace {

// Thread count, at least 1, times MP_BandsPerThread; this sizes the tasks per chunk and the slots
// of the normalisation maxima.
int bandCount() { return MP_max(1, MP_UI_GetThreadCount()) * MP_BandsPerThread; }

// Per-band largest entry of rows y0..y1 into array0[band].
void taskPlaneMaximum(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    // Rows are scanned as flat runs of 3 * width floats, so each channel counts as its own entry.
    const std::size_t w3 = 3 * static_cast<std::size_t>(j.width);
    const float* row = j.glow_plane + static_cast<std::size_t>(tp.y0) * w3;
    const float* end = j.glow_plane + static_cast<std::size_t>(tp.y1) * w3;
    // Because the search starts at 0, an all-negative or empty row range reports 0.
    float k = 0.0f;
    for (; row < end; ++row)
        k = *row > k ? *row : k;
    // Each band writes only its own slot; MP_KirlianNormalise reduces the slots afterwards.
    tp.array0[tp.band] = k;
}

// Rows y0..y1 of the plane times *array0.
void taskPlaneScale(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const float f = *tp.array0;
    const std::size_t w3 = 3 * static_cast<std::size_t>(j.width);
    float* row = j.glow_plane + static_cast<std::size_t>(tp.y0) * w3;
    float* end = j.glow_plane + static_cast<std::size_t>(tp.y1) * w3;
    for (; row < end; ++row)
        *row *= f;
}

} // namespace

float MP_KirlianFraction(const MP_Params* params, int row, int column)
{
    return MP_clamp01(params->p[row][column]);
}

float MP_KirlianScale(const MP_Params* params)
{
    const float s = params->previewscalingfactor;
    // Only NaN fails s == s, so a NaN scale falls back to 1; otherwise 250 becomes 100 and 0
    // becomes 0.01.
    if (!(s == s))
        return 1.0f;
    return MP_clamp(s, 0.01f, 100.0f);
}

int MP_KirlianWeightRadius(const MP_Params* params)
{
    const float s = MP_KirlianScale(params);
    // trunc(s * 25 * unit_kernel_multiplier) is bounded to 0..MP_GRADIENT_HALF and then raised to
    // at least 1: s = 0.02 with multiplier 1 gives trunc(0.5) = 0, so the radius is 1.
    return MP_max(1, MP_TruncToInt(s * 25.0f * params->unit_kernel_multiplier, 0, MP_GRADIENT_HALF));
}

int MP_KirlianBlurRadius(float s, float fraction)
{
    // s = 4 with fraction 0.5 gives 2 * 0.5 * 25 = 25.
    return MP_TruncToInt(MP_sqrt(s) * fraction * 25.0f, 0, 100000);
}

int MP_KirlianStepLimit(float start, float decay, int cap)
{
    float v = start;
    int k = 0;
    // Counts multiplications by decay until v drops below 0.0001 or cap is reached: start 1 with
    // decay 0.5 gives 14, since 0.5^13 is about 0.000122. A start already below 0.0001 gives 0; a
    // decay of 1 or more, or a NaN start, runs to cap.
    while (k < cap && !(v < 0.0001f)) {
        v *= decay;
        ++k;
    }
    return k;
}

TaskFuncParams MP_KirlianTask(MP_Params* params)
{
    g_KirlianJob.params = params;
    return MP_Operators::MP_JobTask(&g_KirlianJob, params);
}

void MP_KirlianPlainBands(MP_TaskFunc fn, MP_Params* params, int height)
{
    const TaskFuncParams tp = MP_KirlianTask(params);
    MP_MT_RunSinglePass(fn, &tp, height, MP_UI_GetThreadCount());
}

void MP_KirlianSubPasses(MP_TaskFunc fn, MP_Params* params, int height)
{
    const TaskFuncParams tp = MP_KirlianTask(params);
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
}

// Cuts 0..size into P chunks and starts bandCount() tasks on each. All tasks of a chunk get the
// same range but their own band index, so each task decides how the bands share it. With columns
// the range is an x range over the full height; otherwise it is a y range over the job width.
void MP_KirlianChunks(MP_TaskFunc fn, MP_Params* params, int size, int chunks, bool columns, int height)
{
    const int B = bandCount();
    const int P = MP_max(1, chunks);
    const TaskFuncParams base = MP_KirlianTask(params);
    int start = 0;
    for (int l = 1; l <= P; ++l) {
        // Ends are l / P of size, truncated, with the last forced to size: size 100 with P = 3
        // gives 33, 66, 100.
        int end = MP_min(size, static_cast<int>(static_cast<float>(l) / static_cast<float>(P) * static_cast<float>(size)));
        if (l == P)
            end = size;
        // Repeated ends are skipped: size 2 with P = 4 gives ends 0, 1, 1, 2, so only two chunks
        // run.
        if (end <= start)
            continue;
        for (int m = 0; m < B; ++m) {
            TaskFuncParams t = base;
            t.band = m;
            t.bands = B;
            if (columns) {
                t.x0 = start;
                t.x1 = end;
                t.y0 = 0;
                t.y1 = height;
            } else {
                t.x0 = 0;
                t.x1 = g_KirlianJob.width;
                t.y0 = start;
                t.y1 = end;
            }
            MP_MT_StartTask(fn, &t);
        }
        // All tasks of a chunk finish before progress is reported and the next chunk starts.
        MP_MT_WaitForTasks();
        MP_ReportRowProgress(end, size);
        start = end;
    }
}

void MP_KirlianFillWeights(int radius)
{
    const int R = MP_clampInt(radius, 1, MP_GRADIENT_HALF);
    MP_FillGradientRatioWeights(R, R);
    // A run with a larger radius left its entries: the edge pass reads one column past R.
    for (int k = R + 1; k <= MP_GRADIENT_HALF; ++k) {
        MP_GradientWeights[MP_GRADIENT_HALF + k] = MP_GradientWeights[MP_GRADIENT_HALF - k] = 0.0f;
        MP_GradientAbsWeights[MP_GRADIENT_HALF + k] = MP_GradientAbsWeights[MP_GRADIENT_HALF - k] = 0.0f;
    }
}

void MP_KirlianEdgeField(MP_Params* params, int width, int height, int radius, const std::uint16_t* imageA,
                         float* luminance, std::uint16_t* edgeField)
{
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.width = width;
    j.height = height;
    j.radius = radius;
    j.src = imageA;
    j.dst = edgeField;
    j.float_plane = luminance;
    // The luminance plane is built and the weights are filled before the edge task runs, because
    // it reads both.
    MP_KirlianPlainBands(MP_TaskLuminanceFloatPlane, params, height);
    MP_KirlianFillWeights(radius);
    MP_KirlianSubPasses(MP_TaskKirlianEdges, params, height);
}

void MP_KirlianNormalise(MP_Params* params, float* plane, int width, int height, float level)
{
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.width = width;
    j.height = height;
    j.glow_plane = plane;
    std::vector<float> maxima(static_cast<std::size_t>(bandCount()), 0.0f);
    TaskFuncParams tp = MP_KirlianTask(params);
    tp.array0 = maxima.data();
    MP_MT_RunSinglePass(taskPlaneMaximum, &tp, height, MP_UI_GetThreadCount());
    float K = 0.0f;
    for (float m : maxima)
        K = m > K ? m : K;
    // Maps the largest entry to level: K = 4 with level 1 gives 0.25. With no positive entry,
    // every value is multiplied by 0.
    float factor = K > 0.0f ? level / K : 0.0f;
    tp.array0 = &factor;
    MP_MT_RunSinglePass(taskPlaneScale, &tp, height, MP_UI_GetThreadCount());
}

// Converts count 64-bit fixed-point sums to floats divided by kDepositScale, packed in place into
// the first 4 * count bytes.
void MP_KirlianDepositsToFloat(void* plane, std::size_t count)
{
    // Front to back: float i overwrites only sums already read (bytes 4i.. lie below 8i + 8).
    auto* bytes = static_cast<unsigned char*>(plane);
    constexpr float inv = 1.0f / kDepositScale;
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t v;
        std::memcpy(&v, bytes + 8 * i, sizeof v);
        const float f = static_cast<float>(v) * inv;
        std::memcpy(bytes + 4 * i, &f, sizeof f);
    }
}

// Copies params, then sets row 0 to radius and row 1 to amount. Row 2 gets six (x, y) points, x =
// 0, 0.2 .. 1, all at y = 1. Row 3 gets the pair 0, 100, and row 4 is zeroed.
void MP_KirlianPrePassRecord(const MP_Params* params, MP_Params* copy, float radius, float amount)
{
    *copy = *params;
    copy->p[0][0] = radius;
    copy->p[1][0] = amount;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        copy->p[2][2 * i] = xs[i];
        copy->p[2][2 * i + 1] = 1.0f;
    }
    copy->p[3][0] = 0.0f;
    copy->p[3][1] = 100.0f;
    std::memset(copy->p[4], 0, sizeof(copy->p[4]));
}

} // namespace MP_Kirlian

using MP_Kirlian::kInv65535;

// Compares each pixel's source luminance c with float_plane entries in a window R rows high each
// way; each window row's half-width comes from params->lx. The differences build a column-weighted
// sum X, a row-weighted sum Y and a plain total S.
void MP_TaskKirlianEdges(TaskFuncParams tp)
{
    const auto& j = *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int w = j.width, h = j.height;
    const int R = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF);
    const float* W = MP_GradientWeights + MP_GRADIENT_HALF;
    const float* A = MP_GradientAbsWeights + MP_GRADIENT_HALF;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // The window is clipped to the image: y = 0 with R = 3 gives dy 0..3. Columns below are
        // clipped the same way.
        const int ja = MP_max(-R, -y), jb = MP_min(R, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            const std::uint16_t* s = j.src + 3 * at;
            const float c = (lr * static_cast<float>(s[0]) + lg * static_cast<float>(s[1]) + lb * static_cast<float>(s[2])) * kInv65535;
            float X = 0.0f, XA = 0.0f, Y = 0.0f, YA = 0.0f, S = 0.0f;
            int T = 0;
            for (int dy = ja; dy <= jb; ++dy) {
                const int F = MP_clampInt(p->lx[MP_GRADIENT_HALF + dy], 0, MP_GRADIENT_HALF);
                const int ka = MP_max(-F, -x), kb = MP_min(F, w - 1 - x);
                const float* row = j.float_plane + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(w) + x;
                float Sj = 0.0f;
                for (int k = ka; k <= kb; ++k) {
                    const float d = c - row[k];
                    Sj += d;
                    X += d * W[k];
                    XA += A[k];
                }
                const int n = MP_max(0, kb - ka + 1);
                S += Sj;
                Y += Sj * W[dy];
                T += n;
                YA += static_cast<float>(n) * A[dy];
            }
            // Each slope is divided by the absolute weight actually visited, then gained by 10, so
            // a window clipped at the border is divided by its own smaller total.
            if (XA > 0.0f)
                X = X * 10.0f / XA;
            if (YA > 0.0f)
                Y = Y * 10.0f / YA;
            const float q = T > 0 ? 1.0f / static_cast<float>(T) : 0.0f;
            std::uint16_t* e = j.dst + 3 * at;
            e[0] = MP_StoreU16(X + 0.5f);
            // Channel 1 is the mean difference relative to c, halved; the 0.001 keeps black pixels
            // from dividing by zero. In a flat area, where every d is 0, all three channels are
            // passed 0.5.
            e[1] = MP_StoreU16(S / (c + 0.001f) * q * 0.5f + 0.5f);
            e[2] = MP_StoreU16(Y + 0.5f);
        }
    }
}
