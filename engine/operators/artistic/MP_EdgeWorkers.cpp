// Shared edge workers: power tables, float luminance and gradient planes.

#include "engine/operators/artistic/MP_EdgeWorkers.h"

#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/MP_OperatorJob.h"

#include <cmath>
#include <cstdint>

// Read through pointers at the centre entry, so offsets -500..500 index directly; the first table
// holds signed weights (negative on the left), the second their absolute values.
float MP_GradientWeights[2 * MP_GRADIENT_HALF + 1];
float MP_GradientAbsWeights[2 * MP_GRADIENT_HALF + 1];

namespace {

// 65537 / 2^32, so 65535 × kQ = (2^32 - 1) / 2^32, just under 1.
constexpr float kQ = 1.5259022e-05f;

inline const MP_Operators::MP_JobBlock& jobOf(const TaskFuncParams& tp)
{
    return *static_cast<const MP_Operators::MP_JobBlock*>(tp.job);
}

// Needs float_plane already filled by MP_TaskLuminanceFloatPlane, the weight tables filled out to
// the reach, and MP_WorkTable filled before the rows run.
template <bool Inverse>
void magnitudeRows(const TaskFuncParams& tp)
{
    const auto& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const int w = j.width, h = j.height;
    const int r = MP_clampInt(j.radius, 1, MP_GRADIENT_HALF);
    const int reach = MP_GradientReach(r, p);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x;
            const std::uint16_t* s = j.src + 3 * at;
            // The centre value uses the float weights, not the truncated 14-bit ones of the plane,
            // so even a flat area can give small nonzero differences.
            const float m = s[0] * kQ * p->lumr + s[1] * kQ * p->lumg + s[2] * kQ * p->lumb;
            const MP_GradientSums g = MP_GradientAt(j.float_plane, w, h, x, y, r, reach, p, false, m);
            // H = 0.1 and V = -0.05 give u = 0.5 + 0.25 = 0.75; any |H| + |V| of 0.2 or more clips
            // to 1.
            float u = MP_fabs(5.0f * g.H) + MP_fabs(5.0f * g.V);
            u = u < 1.0f ? u : 1.0f;
            const float t = Inverse ? 1.0f - u : u;
            const float v = MP_WorkTable[MP_TruncToInt(t * 65535.0f, 0, 65535)];
            // One Grey16 value per pixel, so dst is indexed by at, not 3 × at.
            j.dst[at] = MP_StoreU16(v);
        }
}

} // namespace

void MP_TaskPowExponentLUT(TaskFuncParams tp)
{
    const float e = jobOf(tp).pow_exponent;
    // Task rows are table indices here, held to the 65,536 entries; e = 2 turns entry 32768 into
    // about 0.25.
    for (int i = MP_clampInt(tp.y0, 0, 65536); i < MP_clampInt(tp.y1, 0, 65536); ++i)
        MP_WorkTable[i] = powf(static_cast<float>(i) * kQ, e);
}

void MP_TaskLuminanceFloatPlane(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const MP_Lum14 lw = MP_Lum14Of(p);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width);
        for (int x = 0; x < j.width; ++x)
            j.float_plane[row + x] = static_cast<float>(MP_Lum14Index(lw, j.src + 3 * (row + x))) * kQ;
    }
}

void MP_TaskGradientMagnitudePlane(TaskFuncParams tp) { magnitudeRows<false>(tp); }
void MP_TaskInvGradientMagnitudePlane(TaskFuncParams tp) { magnitudeRows<true>(tp); }

int MP_GradientReach(int r, const MP_Params* p)
{
    // r = 3 with lx_max 40 gives 40, so the tables cover the widest row of the kernel.
    return MP_clampInt(MP_max(r, static_cast<int>(p->lx_max)), 1, MP_GRADIENT_HALF);
}

void MP_FillGradientRatioWeights(int r, int reach)
{
    const float fr = static_cast<float>(r);
    const int n = MP_clampInt(reach, 0, MP_GRADIENT_HALF);
    float* W = MP_GradientWeights + MP_GRADIENT_HALF;
    float* A = MP_GradientAbsWeights + MP_GRADIENT_HALF;
    W[0] = A[0] = 0.0f;
    for (int k = 1; k <= n; ++k) {
        // r = 4 gives 2 at |k| = 1 and 1 at |k| = 3; the centre weight stays 0, so the centre
        // column adds nothing to H.
        const float v = fr / static_cast<float>(k + 1);
        W[k] = v;
        W[-k] = -v;
        A[k] = A[-k] = v;
    }
}

void MP_FillGradientGaussWeights(int r, int reach)
{
    const int rr = r * r;
    const float norm = 1.0f / (3.1415927f * static_cast<float>(rr));
    const int n = MP_clampInt(reach, 0, MP_GRADIENT_HALF);
    float* W = MP_GradientWeights + MP_GRADIENT_HALF;
    float* A = MP_GradientAbsWeights + MP_GRADIENT_HALF;
    W[0] = A[0] = 0.0f;
    for (int k = 1; k <= n; ++k) {
        // r = 2 gives norm ≈ 0.0796 and, at |k| = 2, 0.0796 × e^-1 ≈ 0.0293.
        const float v = norm * expf(-static_cast<float>(k * k) / static_cast<float>(rr));
        W[k] = v;
        W[-k] = -v;
        A[k] = A[-k] = v;
    }
}

void MP_MT_RunWorkerBands(MP_TaskFunc fn, const TaskFuncParams* tp, int height, int workers)
{
    const int W = MP_max(1, workers);
    int start = 0;
    for (int i = 1; i <= W; ++i) {
        // The last band ends at height so rounding cannot drop rows: height 10 with 4 workers
        // gives 0-2, 2-5, 5-7 and 7-10.
        const int end = i == W ? height : MP_min(height, static_cast<int>(static_cast<float>(i) * static_cast<float>(height) / static_cast<float>(W)));
        // With more workers than rows some ends repeat and those bands are skipped, yet band keeps
        // its index i - 1 and bands stays W.
        if (end <= start)
            continue;
        TaskFuncParams t = *tp;
        t.y0 = start;
        t.y1 = end;
        t.band = i - 1;
        t.bands = W;
        MP_MT_StartTask(fn, &t);
        start = end;
    }
    MP_MT_WaitForTasks();
}

MP_GradientSums MP_GradientAt(const float* plane, int w, int h, int x, int y, int r, int reach, const MP_Params* p,
                              bool panorama, float m)
{
    MP_GradientRawSums s = MP_GradientRawAt(plane, w, h, x, y, r, reach, p, panorama, m);
    // Sums are divided only by positive weight totals; a window with no weight returns its raw
    // sums.
    if (s.SH > 0.0f)
        s.H /= s.SH;
    if (s.SV > 0.0f)
        s.V /= s.SV;
    return {s.H, s.V};
}

MP_GradientRawSums MP_GradientRawAt(const float* plane, int w, int h, int x, int y, int r, int reach,
                                    const MP_Params* p, bool panorama, float m)
{
    const float* W = MP_GradientWeights + MP_GRADIENT_HALF;
    const float* A = MP_GradientAbsWeights + MP_GRADIENT_HALF;
    const int ya = MP_max(-r, -y), yb = MP_min(r, h - 1 - y);
    float H = 0.0f, V = 0.0f, SH = 0.0f, SV = 0.0f;
    for (int dy = ya; dy <= yb; ++dy) {
        // Each row of the window has its own half-width from the record, indexed by the row offset
        // and held to the reach the tables were filled to.
        const int hw = MP_clampInt(p->lx[MP_GRADIENT_HALF + dy], 0, reach);
        const float* row = plane + static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(w);
        float D = 0.0f;
        int cols = 0;
        if (panorama) {
            for (int dx = -hw; dx <= hw; ++dx) {
                // The double modulo keeps the column in 0..w-1 for negative x + dx.
                const int c = ((x + dx) % w + w) % w;
                const float d = m - row[c];
                H += d * W[dx];
                SH += A[dx];
                D += d;
            }
            cols = 2 * hw + 1;
        } else {
            const int xa = MP_max(-hw, -x), xb = MP_min(hw, w - 1 - x);
            for (int dx = xa; dx <= xb; ++dx) {
                const float d = m - row[x + dx];
                H += d * W[dx];
                SH += A[dx];
                D += d;
            }
            cols = MP_max(0, xb - xa + 1);
        }
        // The vertical sum weights each row's total difference by its row weight, and SV adds that
        // row's absolute weight once per column read.
        V += D * W[dy];
        SV += static_cast<float>(cols) * A[dy];
    }
    return {H, V, SH, SV};
}
