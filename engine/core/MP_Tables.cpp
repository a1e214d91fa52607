/*
 * Fills 65,536-entry float and short lookup tables and evaluates the six-knot cubic spline behind
 * the curve tables. The Calc functions store their arguments in the shared block g_job and split
 * the fill across the task pool; the Task functions read g_job back, so it must be set before the
 * parts run. The inverse-power and power fills remember their last arguments and skip a refill
 * when nothing changed. The spline routines rebuild their coefficients from the knots on each
 * call.
 */
#include "engine/core/MP_Tables.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"

#include <cmath>
#include <limits>

float MP_InvPowTable[65536];
float MP_PowTable[65536];
short MP_CurveTable[65536];
float MP_SplineTable[65536];
float MP_WorkTable[65536];
std::int32_t MP_SharedIntLUT[65536];
float MP_SharedLUT2[65536];
float MP_SharedLUT3[65536];

namespace {

constexpr int kEntries = 65536;

// Job block of the three fillers.
struct TablesJob {
    float p;  // MP_InvPowTable exponent
    float a;  // MP_InvPowTable factor
    float e;  // MP_PowTable exponent
    float s;  // MP_CurveTable strength
};
TablesJob g_job;

// Last arguments of the inverse-power and power fills, compared before each refill.
float g_invPowP = -1.0f;
float g_invPowA = -1.0f;
float g_powX = -1.0f;

// NaN compares equal to nothing, not even itself, so storing it forces the next call to refill.
constexpr float kNoCache = std::numeric_limits<float>::quiet_NaN();

inline int firstEntry(const TaskFuncParams& tp) { return tp.y0 < 0 ? 0 : tp.y0; }
inline int endEntry(const TaskFuncParams& tp) { return tp.y1 > kEntries ? kEntries : tp.y1; }
inline float entryValue(int i) { return static_cast<float>(i) * MP_INV65535; }

void runTableParts(MP_TaskFunc fn, int parts)
{
    TaskFuncParams tp{};
    tp.job = &g_job;
    MP_MT_RunTableParts(fn, &tp, parts);
}

// Knots and coefficients at indices 1..6.
struct Spline {
    float X[7];
    float a[7];
    float b[7];
    float c[7];
    float d[7];
};

// A natural cubic spline through six knots. The tridiagonal sweep starts with l[1] = 1 and z[1] =
// mu[1] = 0, and c[6] = 0, so the curvature c is zero at both ends.
void computeSpline(float x2, float x3, float x4, float x5,
                   float y1, float y2, float y3, float y4, float y5, float y6, Spline& s)
{
    s.X[0] = 0.0f;
    s.X[1] = -0.01f;
    s.X[2] = x2;
    s.X[3] = x3;
    s.X[4] = x4;
    s.X[5] = x5;
    s.X[6] = 1.01f;
    s.a[0] = 0.0f;
    s.a[1] = y1;
    s.a[2] = y2;
    s.a[3] = y3;
    s.a[4] = y4;
    s.a[5] = y5;
    s.a[6] = y6;
    const float* X = s.X;
    const float* a = s.a;

    // Equal knots give a zero width; it is replaced before the first division by it, so the
    // curve stays finite instead of filling tables with infinities and NaN.
    float T[6] = {};
    for (int i = 1; i <= 5; ++i) {
        T[i] = X[i + 1] - X[i];
        if (T[i] == 0.0f)
            T[i] = 0.001f;
    }

    float alpha[6] = {};
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (a[i + 1] * T[i - 1] - a[i] * (X[i + 1] - X[i - 1]) + a[i - 1] * T[i])
                   / (T[i] * T[i - 1]);

    float l[6] = {};
    float mu[6] = {};
    float z[6] = {};
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = T[i] / l[i];
        z[i] = (alpha[i] - T[i - 1] * z[i - 1]) / l[i];
    }

    // Back substitution gives c from the end; b and d then follow from c and the knot heights.
    s.c[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        s.c[j] = z[j] - mu[j] * s.c[j + 1];
        s.b[j] = (a[j + 1] - a[j]) / T[j] - T[j] * (s.c[j + 1] + 2.0f * s.c[j]) / 3.0f;
        s.d[j] = (s.c[j + 1] - s.c[j]) / (3.0f * T[j]);
    }
    s.b[0] = s.c[0] = s.d[0] = 0.0f;
    s.b[6] = s.d[6] = 0.0f;
}

// Each test on its own: with knots out of order the last test that holds wins.
inline int segmentOf(float x, const float* X)
{
    // Anything below X[2], including x below X[1], uses segment 1. Any x at or past X[6] uses
    // segment 6, whose b, c and d are zero, so the curve stays at y6 there.
    int idx = 1;
    if (x >= X[2])
        idx = 2;
    if (x >= X[3])
        idx = 3;
    if (x >= X[4])
        idx = 4;
    if (x >= X[5])
        idx = 5;
    if (x >= X[6])
        idx = 6;
    return idx;
}

// Row p[row] holds the knots interleaved, with x at even and y at odd indices; a null params
// record leaves the band unwritten.
void splineRowTask(const TaskFuncParams& tp, int row)
{
    if (!tp.params)
        return;
    const float* r = tp.params->p[row];
    MP_CalcSplineTable(tp.y0, tp.y1, MP_SplineTable, r[0], r[2], r[4], r[6], r[8], r[10],
                       r[1], r[3], r[5], r[7], r[9], r[11]);
}

} // namespace

void MP_TaskInvPowTable(TaskFuncParams tp)
{
    const float p = g_job.p;
    const float a = g_job.a;
    for (int i = firstEntry(tp), end = endEntry(tp); i < end; ++i)
        MP_InvPowTable[i] = 1.0f - MP_pow(entryValue(i), p) * a;
}

void MP_TaskPowTable(TaskFuncParams tp)
{
    const float e = g_job.e;
    for (int i = firstEntry(tp), end = endEntry(tp); i < end; ++i)
        MP_PowTable[i] = MP_pow(entryValue(i), e);
}

// t runs from -1 at entry 0 to just under 1 at entry 65535. From strength 1 up the curve is linear
// and clipped: s = 2 and t = 0.75 give 1.5, which is clamped to 1 and stored as 32767.
void MP_TaskCurveTable(TaskFuncParams tp)
{
    const float s = g_job.s;
    for (int i = firstEntry(tp), end = endEntry(tp); i < end; ++i) {
        const float t = static_cast<float>(i - 32768) * 3.0517578e-05f;
        float v;
        if (s < 1.0f)
            v = MP_pow(MP_fabs(t), s * 0.5f + 0.5f) * (MP_sign(t) * s);
        else
            v = MP_clamp(t * s, -1.0f, 1.0f);
        const float w = v * 32767.0f;
        // A negative strength can give 0 x infinity at t = 0; NaN stores 0.
        MP_CurveTable[i] = static_cast<short>(std::isnan(w) ? 0 : MP_TruncToInt(w, -32767, 32767));
    }
}

void MP_CalcInvPowTable(float p, float a)
{
    if (p == g_invPowP && a == g_invPowA)
        return;
    // A factor below 0.001 leaves the table as it is, yet the arguments are still recorded, so the
    // same call next time also skips.
    if (a >= 0.001f) {
        g_job.p = p;
        g_job.a = a;
        runTableParts(MP_TaskInvPowTable, MP_min(16, MP_WorkerCount()));
    }
    g_invPowP = p;
    g_invPowA = a;
    // An abort skips parts of the fill; the next call must not take the table as current.
    if (MP_UI_GetAbort())
        g_invPowP = g_invPowA = kNoCache;
}

void MP_CalcPowTable(float x)
{
    if (x != g_powX) {
        // The exponent runs from 1.001 at x = 0 to 2.0 at x = 1.
        g_job.e = (x * 0.999f + 1.0f) + 0.001f;
        runTableParts(MP_TaskPowTable, MP_min(16, MP_WorkerCount()));
    }
    g_powX = MP_UI_GetAbort() ? kNoCache : x;
}

// No cache, so each call refills; x = 0.5 gives strength 1, the linear branch.
void MP_CalcCurveTable(float x)
{
    g_job.s = x * 2.0f;
    runTableParts(MP_TaskCurveTable, MP_WorkerCount());
}

// Rows 1, 2, 3, 5, 6 and 7 each fill the same MP_SplineTable from their own knots.
void MP_TaskSplineLUTRow1(TaskFuncParams tp) { splineRowTask(tp, 1); }
void MP_TaskSplineLUTRow2(TaskFuncParams tp) { splineRowTask(tp, 2); }
void MP_TaskSplineLUTRow3(TaskFuncParams tp) { splineRowTask(tp, 3); }
void MP_TaskSplineLUTRow5(TaskFuncParams tp) { splineRowTask(tp, 5); }
void MP_TaskSplineLUTRow6(TaskFuncParams tp) { splineRowTask(tp, 6); }
void MP_TaskSplineLUTRow7(TaskFuncParams tp) { splineRowTask(tp, 7); }

void MP_TaskSineLUT(TaskFuncParams tp)
{
    for (int i = firstEntry(tp), end = endEntry(tp); i < end; ++i)
        MP_WorkTable[i] = sinf(entryValue(i) * 2.0f * 3.1415927f);
}

void MP_TaskPowLUT(TaskFuncParams tp)
{
    // Unlike the Calc fillers, this one takes its exponent from the job pointer the caller passes,
    // not from g_job; a null job writes nothing.
    const auto* job = static_cast<const MP_PowLUTJob*>(tp.job);
    if (!job)
        return;
    const float e = job->exponent;
    for (int i = firstEntry(tp), end = endEntry(tp); i < end; ++i)
        MP_WorkTable[i] = MP_pow(entryValue(i), e);
}

float MP_cubicSpline(float x, float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                     float y1, float y2, float y3, float y4, float y5, float y6, int clampFlag)
{
    // Equal heights return y1 at once, without the clamp even when clampFlag is set.
    if (y1 == y2 && y2 == y3 && y3 == y4 && y4 == y5 && y5 == y6)
        return y1;
    Spline s;
    computeSpline(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
    const int k = segmentOf(x, s.X);
    const float delta = x - s.X[k];
    const float y = s.a[k] + delta * s.b[k] + (delta * s.c[k]) * delta + ((delta * s.d[k]) * delta) * delta;
    return clampFlag ? MP_clamp01(y) : y;
}

void MP_CalcSplineCoefficients(float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                               float y1, float y2, float y3, float y4, float y5, float y6,
                               MP_Params* params)
{
    if (!params)
        return;
    Spline s;
    computeSpline(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
    for (int i = 0; i < 7; ++i) {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.X[i];
    }
    // After the copy, xp[0] becomes -0.02 instead of the 0 that computeSpline leaves there.
    params->c[6] = 0.0f;
    params->xp[0] = -0.02f;
}

void MP_CalcSplineTable(int first, int end, float* table,
                        float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                        float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table)
        return;
    if (first < 0)
        first = 0;
    if (end > kEntries)
        end = kEntries;
    // The coefficients are rebuilt on every call, so each task part of a band recomputes them.
    Spline s;
    computeSpline(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
    for (int i = first; i < end; ++i) {
        const float xi = entryValue(i);
        const int k = segmentOf(xi, s.X);
        const float delta = xi - s.X[k];
        const float y = ((s.d[k] * delta + s.c[k]) * delta + s.b[k]) * delta + s.a[k];
        table[i] = MP_clamp01(y);
    }
}
