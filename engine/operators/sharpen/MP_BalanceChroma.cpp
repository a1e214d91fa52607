// Chroma-balance row workers.

#include "engine/operators/sharpen/MP_BalanceChroma.h"

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"

#include <cmath>
#include <cstddef>

namespace MP_BalanceChroma {
// Filled by the chroma-balance driver; the row and table workers read it through tp.job.
MP_JobBlock g_job;
}

using MP_BalanceChroma::MP_JobBlock;

namespace {

constexpr float kQ = 1.0f / 65535.0f;

inline int tableIndex(float v) { return MP_TruncToInt(v * 65535.0f, 0, 65535); }

// The balanced colour z of a source colour c (0..1) and the masking weight at its luminance.
inline MP_float3 balanced(const MP_JobBlock& j, const MP_Params* p, const MP_float3& c, float* mask)
{
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const float L0 = lr * c.r + lg * c.g + lb * c.b;
    // f reaches 1 at luminance 1/15. Darker colours keep a share (1 - f) of their own colour at
    // each step.
    const float f = MP_fmin(1.0f, 15.0f * L0);
    float x[3] = {c.r, c.g, c.b};
    for (int it = 0; it < j.iteration_count; ++it) {
        const float Lx = lr * x[0] + lg * x[1] + lb * x[2];
        float q[3];
        for (int i = 0; i < 3; ++i)
            q[i] = x[i] * x[i] + 0.001f;
        // Luminance weights summing above 1 can lift Lx over 1: no reduction then.
        const float room = MP_fmax(0.0f, 1.0f - Lx);
        // k scales the step to the luminance headroom. Because q = x² + 0.001, more is taken from
        // the stronger channels, pulling the colour towards grey.
        const float k = sqrtf(room / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2])) * j.amount;
        float y[3];
        for (int i = 0; i < 3; ++i)
            y[i] = MP_fmax(0.001f, x[i] - k * q[i]);
        // Multiplying by t gives y the luminance Lx x f, so the mix with (1 - f) x x keeps
        // luminance Lx before the clamp to 1.
        const float t = Lx * f / (lr * y[0] + lg * y[1] + lb * y[2]);
        for (int i = 0; i < 3; ++i)
            x[i] = MP_fmin(1.0f, (1.0f - f) * x[i] + y[i] * t);
    }
    const float g[3] = {MP_WorkTable[tableIndex(x[0])], MP_WorkTable[tableIndex(x[1])],
                        MP_WorkTable[tableIndex(x[2])]};
    const float gs = g[0] + g[1] + g[2];
    // Rescaling by the channel sum keeps x's channel total through the curve; if the curve gives 0
    // everywhere, v stays 1.
    const float v = gs > 0.0f ? (x[0] + x[1] + x[2]) / gs : 1.0f;
    *mask = MP_SplineTable[tableIndex(L0)];
    return {MP_fmin(1.0f, g[0] * v), MP_fmin(1.0f, g[1] * v), MP_fmin(1.0f, g[2] * v)};
}

template <bool Blend>
void rows(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, s += 3, d += 3) {
            const MP_float3 c{s[0] * kQ, s[1] * kQ, s[2] * kQ};
            float g = 1.0f;
            if (Blend && p->geometry_needed != 0) {
                g = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 4, p);
                // !(g > 0) also catches NaN; such pixels are written back as the source colour.
                if (!(g > 0.0f)) {
                    d[0] = MP_StoreU16(c.r);
                    d[1] = MP_StoreU16(c.g);
                    d[2] = MP_StoreU16(c.b);
                    continue;
                }
            }
            float M;
            const MP_float3 z = balanced(j, p, c, &M);
            // The masking weight M mixes between source and balanced colour: 0 keeps the source, 1
            // gives the balanced colour.
            MP_float3 res{(1.0f - M) * c.r + M * z.r, (1.0f - M) * c.g + M * z.g, (1.0f - M) * c.b + M * z.b};
            if (Blend) {
                MP_calcLayerMethodOpacity(c, res, j.blend_type, j.opacity);
                if (g < 1.0f)
                    MP_calcGeometryMethodBlend(c, res, g);
            }
            d[0] = MP_StoreU16(res.r);
            d[1] = MP_StoreU16(res.g);
            d[2] = MP_StoreU16(res.b);
        }
    }
}

} // namespace

void MP_TaskBalanceChromaLUT(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // The requested range is clamped to the 65536 table entries.
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    for (int i = first; i < end; ++i)
        MP_WorkTable[i] = powf(logf(static_cast<float>(i) * kQ + 1.0f), j.log_exponent) * j.log_scale;
    // The curve ends at 1 exactly, so white stays white.
    if (first <= 65535 && end > 65535)
        MP_WorkTable[65535] = 1.0f;
    const float* c = tp.params->p[2];
    // Row 2 of the params holds the masking spline; its even and odd entries are passed as two
    // separate sets.
    MP_CalcSplineTable(first, end, MP_SplineTable, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                       c[11]);
}

void MP_TaskBalanceChromaRow(TaskFuncParams tp) { rows<false>(tp); }
void MP_TaskBalanceChromaBlendRow(TaskFuncParams tp) { rows<true>(tp); }
