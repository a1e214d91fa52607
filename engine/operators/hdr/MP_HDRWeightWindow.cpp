// The windowed HDR weight operators that compare a pixel with its neighbourhood: the mean
// powered luminance difference, and five bilateral measures whose samples count less the more
// their luminance differs from the centre's.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_HDRWeight.h"
#include "engine/operators/hdr/MP_HDRWeightCommon.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace MP_HDR;

namespace {

// Eight Q entries for each of the 65536 levels, so entry k stands for k / 524287 across 0..1.
constexpr int kQEntries = 524288;

// Tables shared by the members. Each member's table pass refills the ones it uses before any row
// pass reads them.
float g_tableC[65536];
// The signed tables hold twice the level count and are read through a pointer offset by
// MP_HDR_SIGNED_ZERO, so a difference of two level indices indexes them directly whether it is
// negative or not.
float g_signedA[2 * 65536];
float g_signedB[2 * 65536];
int g_signedT[2 * 65536];
int g_intG[65536];

inline float unit(int i) { return static_cast<float>(i) / 65535.0f; }
inline float nightDay(float d, float x) { return 1.0f - MP_fabs(d - x); }
inline std::size_t pixelCount(const MP_JobBlock& j)
{
    return static_cast<std::size_t>(j.width) * static_cast<std::size_t>(j.height);
}
inline std::uint32_t lumIndex(const MP_JobBlock& j, const std::uint16_t* s)
{
    // The weighted channel sum is divided by 16384 by the shift and capped by MP_HDRCapIndex;
    // every plane pass uses it as the pixel's level.
    return MP_HDRCapIndex((j.wr * s[0] + j.wg * s[1] + j.wb * s[2]) >> 14);
}

// ---------------------------------------------------------------- linear
// plane0: Y (x 16383); g_intG: G; g_signedT: T; g_tableC: Dn.

void linearTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        // G maps a level to its globalev-powered level. T, read by the difference of two G values,
        // holds the bilateral-powered level. g_tableC is indexed by the raw level but built from
        // G, so g_tableC[Y] already includes the power.
        const int g = MP_HDRPowIndex(i, j.globalev);
        g_intG[i] = g;
        MP_HDRPutSigned(g_signedT, i, MP_HDRPowIndex(i, j.bilateralpower));
        g_tableC[i] = nightDay(j.daynight, unit(g)) * j.W;
    }
}

void lumPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    std::uint16_t* y = static_cast<std::uint16_t*>(j.plane0);
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; ++i)
        y[i] = static_cast<std::uint16_t>(lumIndex(j, j.src + 3 * i));
}

void linearWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t* Y = static_cast<const std::uint16_t*>(j.plane0);
    const int* T = g_signedT + MP_HDR_SIGNED_ZERO;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            // o is the centre's powered level. Each window sample adds T at its own powered level
            // minus o; the spatial weight from the walk is ignored, so every sample counts alike.
            const int o = g_intG[Y[c]];
            std::int64_t s = 0;
            int n = 0;
            MP_HDRWalkWindow(j, x, y, j.L, [&](std::size_t i, float) {
                s += T[g_intG[Y[i]] - o];
                ++n;
            });
            // Sum over count gives the mean, the /65535 brings it to a 0..1 scale, and the result
            // is multiplied by the night-day factor of the centre's powered level and by W.
            const float w = static_cast<float>(s) / 65535.0f * nightDay(j.daynight, unit(o)) / static_cast<float>(n) * j.W;
            j.dst[c] = MP_HDRStoreWeight(w);
        }
}

void linearNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t* Y = static_cast<const std::uint16_t*>(j.plane0);
    const int* T = g_signedT + MP_HDR_SIGNED_ZERO;
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            const int o = g_intG[Y[c]];
            // Sums the four neighbours and scales by 1/16383 instead of averaging. g_tableC at the
            // centre level equals nightDay(unit(o)) * W.
            const int s = T[g_intG[Y[n[1]]] - o] + T[g_intG[Y[n[0]]] - o] + T[g_intG[Y[n[2]]] - o] + T[g_intG[Y[n[3]]] - o];
            j.dst[c] = MP_HDRStoreWeight(static_cast<float>(s) * (1.0f / 16383.0f) * g_tableC[Y[c]]);
        }
}

// ---------------------------------------------------------------- lumrgb
// plane0: (L, spread) pairs (L x 16384); g_tableA: A; g_signedA: Rc; g_tableB: Dn.

struct LumSpread {
    std::int32_t L;
    float s;
};

void lumrgbPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    LumSpread* out = static_cast<LumSpread*>(j.plane0);
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; ++i) {
        const std::uint16_t* s = j.src + 3 * i;
        const int L = static_cast<int>(lumIndex(j, s));
        // Spread is the total absolute distance of the channels from the level, integer-divided by
        // 4 before conversion: (1000, 2000, 3000) with L 2000 gives 2000 and stores 500.
        const int spread = std::abs(s[0] - L) + std::abs(s[1] - L) + std::abs(s[2] - L);
        out[i].L = L;
        out[i].s = static_cast<float>(spread / 4);
    }
}

void lumrgbTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        // A[i] = (4i/65535)^bilateralpower, so the index range 0..65535 stands for ratios 0..4.
        g_tableA[i] = MP_pow(4.0f * static_cast<float>(i) / 65535.0f, j.bilateralpower);
        MP_HDRPutSigned(g_signedA, i, MP_HDRReciprocal(i));
        g_tableB[i] = nightDay(j.daynight, unit(i)) * j.W;
    }
}

// The index is truncated and clamped to 0..65535, so every spread too large for a dark centre
// reads the last entry.
inline float spreadValue(float inv, float s) { return g_tableA[MP_TruncToInt(inv * s, 0, 65535)]; }

void lumrgbWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const LumSpread* P = static_cast<const LumSpread*>(j.plane0);
    const float* Rc = g_signedA + MP_HDR_SIGNED_ZERO;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const std::uint16_t* s = j.src + 3 * c;
            // The window centre's luminance is recomputed in float from the params' lumr, lumg and
            // lumb and scaled to 0..1, not taken from the plane. The 0.001 below keeps inv finite
            // for black.
            const float lum0 = (static_cast<float>(s[0]) * p->lumr + static_cast<float>(s[1]) * p->lumg
                                + static_cast<float>(s[2]) * p->lumb)
                               / 65535.0f;
            const float inv = 1.0f / (lum0 + 0.001f);
            const int L0 = MP_TruncToInt(lum0 * 65535.0f, 0, 65535);
            float sg = 0.0f, sa = 0.0f;
            MP_HDRWalkWindow(j, x, y, j.L, [&](std::size_t i, float S) {
                // The range weight Rc of centre level minus sample level is multiplied by the
                // spatial weight S. sa / sg is then the weighted mean of the spread values.
                const float g = Rc[L0 - P[i].L] * S;
                sg += g;
                sa += g * spreadValue(inv, P[i].s);
            });
            j.dst[c] = MP_HDRStoreWeight(nightDay(j.daynight, lum0) * sa / sg * j.W);
        }
}

void lumrgbNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const LumSpread* P = static_cast<const LumSpread*>(j.plane0);
    const float* Rc = g_signedA + MP_HDR_SIGNED_ZERO;
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            const int L = P[c].L;
            // The neighbour form takes inv from Rc at the centre level and gives each neighbour
            // equal spatial weight. g_tableB[L] already holds nightDay * W.
            const float inv = Rc[L];
            float sg = 0.0f, sa = 0.0f;
            for (std::size_t i : n) {
                const float g = Rc[L - P[i].L];
                sg += g;
                sa += g * spreadValue(inv, P[i].s);
            }
            j.dst[c] = MP_HDRStoreWeight(g_tableB[L] * sa / sg);
        }
}

// ---------------------------------------------------------------- loglinear
// plane0: (P, Lg) pairs (Y x 16383); g_tableA: P; g_tableB: Lg; plane2: Q, the call's own.

struct PowLog {
    float P;
    float Lg;
};

void loglinearTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        // P is the level powered by globalev and Lg its log2. At level 0 with positive globalev, v
        // is 0 and the logarithm is minus infinity, which logDistance absorbs.
        const float v = MP_pow(unit(i), j.globalev);
        g_tableA[i] = v;
        g_tableB[i] = MP_log2(v);
    }
    // Q has eight entries for each of the pass's entries.
    float* Q = static_cast<float*>(j.plane2);
    const float b = j.bilateralpower;
    // The exponent is twice bilateralpower, except within 0.001 of 1 where it is exactly 2: b =
    // 1.0005 gives 2, and b = 2 gives 4.
    const float e = MP_fabs(1.0f - b) <= 0.001f ? 2.0f : 2.0f * b;
    // Each pass fills entries y0*8 up to y1*8, so passes covering levels 0..65536 fill all 524288
    // entries.
    for (int k = tp.y0 * 8; k < tp.y1 * 8; ++k)
        Q[k] = MP_pow(static_cast<float>(k) / 524287.0f, e);
}

void loglinearPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    PowLog* out = static_cast<PowLog*>(j.plane0);
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; ++i) {
        const std::uint32_t Y = lumIndex(j, j.src + 3 * i);
        out[i].P = g_tableA[Y];
        out[i].Lg = g_tableB[Y];
    }
}

// The sample's log difference: two equal infinite logarithms (both black) differ by nothing.
inline float logDistance(float diff)
{
    const float D = MP_fabs(diff);
    // NaN fails self-equality, so minus infinity minus minus infinity yields 0 here instead of
    // NaN.
    return D == D ? D : 0.0f;
}

inline float loglinearResult(float w)
{
    // Clamps to 0..1, then takes the fourth root, which lifts small weights: 0.0625 becomes 0.5.
    return MP_sqrt(MP_sqrt(MP_clamp01(w)));
}

void loglinearWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const PowLog* P = static_cast<const PowLog*>(j.plane0);
    const float* Q = static_cast<const float*>(j.plane2);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const float Lg0 = P[c].Lg;
            float sg = 0.0f, sq = 0.0f;
            MP_HDRWalkWindow(j, x, y, j.L, [&](std::size_t i, float S) {
                const float diff = P[i].Lg - Lg0;
                // Samples closer in log luminance weigh more: an equal sample gets S / 0.001, that
                // is 1000 * S.
                const float g = S / (logDistance(diff) + 0.001f);
                sg += g;
                // sq / sg is the weighted mean of Q, read at the log index of the signed
                // difference.
                sq += g * Q[MP_HDRLogIndex(diff)];
            });
            // The factor 150 is applied before the fourth root, whose clamp holds the result to at
            // most 1.
            const float w = nightDay(j.daynight, P[c].P) * sq / sg * j.W * 150.0f;
            j.dst[c] = MP_HDRStoreWeight(loglinearResult(w));
        }
}

void loglinearNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const PowLog* P = static_cast<const PowLog*>(j.plane0);
    const float* Q = static_cast<const float*>(j.plane2);
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            const float Lg0 = P[c].Lg;
            float sg = 0.0f, sq = 0.0f;
            for (std::size_t i : n) {
                const float D = logDistance(P[i].Lg - Lg0);
                // All four neighbours share one spatial weight, and Q is indexed by the absolute
                // distance D.
                const float g = 1.0f / (D + 0.001f);
                sg += g;
                sq += g * Q[MP_HDRLogIndex(D)];
            }
            // One-sided: only a centre darker than the night-day point loses weight.
            const float w = sq / sg * (1.0f - MP_fmax(0.0f, j.daynight - P[c].P)) * j.W * 150.0f;
            j.dst[c] = MP_HDRStoreWeight(loglinearResult(w));
        }
}

// ---------------------------------------------------------------- quadriclinear
// plane0: G(Y) (x 16384); g_signedA: Rc; g_signedB: V; g_tableC: Dn; g_intG: G.

void quadricTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        // V = level^bilateralpower * Rc, so sv / sg is the Rc-weighted mean of the powered
        // difference. g_tableC also carries the factor 150.
        const float rc = MP_HDRReciprocal(i);
        MP_HDRPutSigned(g_signedA, i, rc);
        MP_HDRPutSigned(g_signedB, i, MP_pow(unit(i), j.bilateralpower) * rc);
        g_tableC[i] = nightDay(j.daynight, unit(i)) * j.W * 150.0f;
        g_intG[i] = MP_HDRPowIndex(i, j.globalev);
    }
}

void poweredLumPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    std::uint16_t* out = static_cast<std::uint16_t*>(j.plane0);
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; ++i)
        out[i] = static_cast<std::uint16_t>(g_intG[lumIndex(j, j.src + 3 * i)]);
}

inline float eighthRoot(float w) { return MP_sqrt(MP_sqrt(MP_sqrt(MP_clamp01(w)))); }

void quadricWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t* G = static_cast<const std::uint16_t*>(j.plane0);
    const float* Rc = g_signedA + MP_HDR_SIGNED_ZERO;
    const float* V = g_signedB + MP_HDR_SIGNED_ZERO;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const int g0 = G[c];
            float sg = 0.0f, sv = 0.0f;
            MP_HDRWalkWindow(j, x, y, j.L, [&](std::size_t i, float S) {
                const int d = g0 - G[i];
                sg += S * Rc[d];
                sv += S * V[d];
            });
            // g_tableC is read at the centre's powered level g0, so the night-day factor uses the
            // powered luminance. The eighth root clamps to 0..1 first.
            j.dst[c] = MP_HDRStoreWeight(eighthRoot(sv * g_tableC[g0] / sg));
        }
}

void quadricNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t* G = static_cast<const std::uint16_t*>(j.plane0);
    const float* Rc = g_signedA + MP_HDR_SIGNED_ZERO;
    const float* V = g_signedB + MP_HDR_SIGNED_ZERO;
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            const int g0 = G[c];
            float sg = 0.0f, sv = 0.0f;
            for (std::size_t i : n) {
                sg += Rc[g0 - G[i]];
                sv += V[g0 - G[i]];
            }
            j.dst[c] = MP_HDRStoreWeight(eighthRoot(g_tableC[g0] * sv / sg));
        }
}

// ---------------------------------------------------------------- satlig
// plane0: (V, Mn) pairs; plane1: Y (x 16384), the call's own; g_signedA: P; g_signedB: Rc;
// g_tableC: Dn.

struct ValueMin {
    std::int32_t V;
    std::int32_t Mn;
};

void satligPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    ValueMin* out = static_cast<ValueMin*>(j.plane0);
    std::uint16_t* Y = static_cast<std::uint16_t*>(j.plane1);
    const std::size_t first = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    for (std::size_t i = first; i < end; ++i) {
        const std::uint16_t* s = j.src + 3 * i;
        const int hi = MP_max(s[0], MP_max(s[1], s[2]));
        const int lo = MP_min(s[0], MP_min(s[1], s[2]));
        out[i].V = hi;
        // Mn is min/max scaled to 65535, and a black pixel (hi 0) gets 0 instead of a division.
        // (1000, 2000, 4000) gives V 4000 and Mn 16383.
        out[i].Mn = hi == 0 ? 0 : static_cast<int>(static_cast<float>(lo) / static_cast<float>(hi) * 65535.0f);
        Y[i] = static_cast<std::uint16_t>(lumIndex(j, s));
    }
}

void satligTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        MP_HDRPutSigned(g_signedA, i, MP_pow(unit(i), j.bilateralpower));
        MP_HDRPutSigned(g_signedB, i, MP_HDRReciprocal(i));
        g_tableC[i] = nightDay(j.daynight, unit(i)) * j.W * 10.0f;
    }
}

void satligWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const ValueMin* VM = static_cast<const ValueMin*>(j.plane0);
    const std::uint16_t* Y = static_cast<const std::uint16_t*>(j.plane1);
    const float* P = g_signedA + MP_HDR_SIGNED_ZERO;
    const float* Rc = g_signedB + MP_HDR_SIGNED_ZERO;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const int y0 = Y[c], V0 = VM[c].V, Mn0 = VM[c].Mn;
            float sg = 0.0f, sum = 0.0f;
            MP_HDRWalkWindow(j, x, y, j.L, [&](std::size_t i, float S) {
                const float g = S * Rc[y0 - Y[i]];
                sg += g;
                // Each sample adds the powered change in min/max ratio plus the powered change in
                // its brightest channel, weighted by S and by the range weight of the luminance
                // difference.
                sum += g * (P[VM[i].Mn - Mn0] + P[VM[i].V - V0]);
            });
            // g_tableC carries nightDay * W * 10; the product is clamped to 0..1 before the square
            // root.
            j.dst[c] = MP_HDRStoreWeight(MP_sqrt(MP_clamp01(sum * g_tableC[y0] / sg)));
        }
}

void satligNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const ValueMin* VM = static_cast<const ValueMin*>(j.plane0);
    const std::uint16_t* Y = static_cast<const std::uint16_t*>(j.plane1);
    const float* P = g_signedA + MP_HDR_SIGNED_ZERO;
    const float* Rc = g_signedB + MP_HDR_SIGNED_ZERO;
    // Reads row 0 of the spatial table that runMember builds before any row pass: the four
    // neighbours share weight S10, and the centre gets Rc[0] times the row's first entry.
    const float S10 = MP_HDRSpatialRow(0)[1];
    const float centre = Rc[0] * MP_HDRSpatialRow(0)[0];
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            const int y0 = Y[c], V0 = VM[c].V, Mn0 = VM[c].Mn;
            float sg = 0.0f, sum = 0.0f;
            for (std::size_t i : n) {
                const float g = Rc[y0 - Y[i]];
                sg += g;
                sum += g * (P[VM[i].Mn - Mn0] + P[VM[i].V - V0]);
            }
            // The centre's weight enters only the denominator, so it dilutes the neighbours' sum
            // without adding to it.
            const float w = S10 * sum * g_tableC[y0] / (S10 * sg + centre);
            j.dst[c] = MP_HDRStoreWeight(MP_sqrt(MP_clamp01(w)));
        }
}

// ---------------------------------------------------------------- lumentropy
// plane0: G(Y) (x 16384); g_signedA: Dd; g_tableA: H; g_tableB: E; g_signedB: Rc;
// g_tableC: Dn; g_intG: G.

void lumentropyTables(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = unit(i);
        MP_HDRPutSigned(g_signedA, i, MP_pow(v, 0.1f));
        // The log2 argument stays at least 0.001 so it is finite, and H(0) is 0.
        g_tableA[i] = -v * MP_log2(0.999f * static_cast<float>(i) / 65535.0f + 0.001f);
        // E[i] = (2i/65535)^bilateralpower, so its index range stands for 0..2.
        g_tableB[i] = MP_pow(2.0f * static_cast<float>(i) / 65535.0f, j.bilateralpower);
        MP_HDRPutSigned(g_signedB, i, MP_HDRReciprocal(i));
        g_tableC[i] = nightDay(j.daynight, v) * j.W;
        g_intG[i] = MP_HDRPowIndex(i, j.globalev);
    }
}

// E at x clamped to 0..2 (NaN as 0), its index taken modulo 65536.
inline float entropyValue(float x)
{
    // x = 1 reads index 32767, x = 2 reads 65535, and negative or NaN x reads 0.
    const float c = !(x > 0.0f) ? 0.0f : (x > 2.0f ? 2.0f : x);
    return g_tableB[static_cast<int>(c * 32767.5f) & 0xFFFF];
}

void lumentropyWindow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t* G = static_cast<const std::uint16_t*>(j.plane0);
    const float* Dd = g_signedA + MP_HDR_SIGNED_ZERO;
    const float* Rc = g_signedB + MP_HDR_SIGNED_ZERO;
    // daynight becomes an integer level, so the night-day factor below is worked out in levels
    // against the powered centre g0.
    const int dayInt = MP_TruncToInt(j.daynight * 65535.0f, -(1 << 30), 1 << 30);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            const int g0 = G[c];
            float sg = 0.0f, sum = 0.0f;
            MP_HDRWalkWindow(j, x, y, j.L, [&](std::size_t i, float S) {
                const int v = G[i];
                const float g = S * Rc[g0 - v];
                sg += g;
                // Each sample contributes E of its own H plus Dd of its level difference from the
                // centre.
                sum += g * entropyValue(g_tableA[v] + Dd[g0 - v]);
            });
            const float nd = 1.0f - static_cast<float>(std::abs(dayInt - g0)) / 65535.0f;
            j.dst[c] = MP_HDRStoreWeight(nd * sum / sg * j.W);
        }
}

void lumentropyNeighbours(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::uint16_t* G = static_cast<const std::uint16_t*>(j.plane0);
    const float* Dd = g_signedA + MP_HDR_SIGNED_ZERO;
    const float* Rc = g_signedB + MP_HDR_SIGNED_ZERO;
    const float S10 = MP_HDRSpatialRow(0)[1];
    const float centre = Rc[0] * MP_HDRSpatialRow(0)[0];
    std::size_t n[4];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t c = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
            MP_HDRNeighbours(j, x, y, n);
            const int g0 = G[c];
            // The centre is counted too, with weight centre and with its own H plus Dd[0].
            float sg = centre;
            float sum = centre * entropyValue(g_tableA[g0] + Dd[0]);
            for (std::size_t i : n) {
                const int v = G[i];
                const float g = Rc[g0 - v] * S10;
                sg += g;
                sum += g * entropyValue(g_tableA[v] + Dd[g0 - v]);
            }
            j.dst[c] = MP_HDRStoreWeight(g_tableC[g0] * sum / sg);
        }
}

// A member's steps: its plane in the scratch buffer (bytes per pixel), the table and plane
// passes in its order, then the final pass.
struct Member {
    // Bytes per pixel for plane0; runMember asks MP_GetBuffer for pixelCount times this.
    std::size_t planeBytes;
    MP_TaskFunc tables;
    MP_TaskFunc plane;
    MP_TaskFunc window;
    MP_TaskFunc neighbours;
    bool planeFromTables;  // the plane reads the tables: they come first
};

const Member kLinear{sizeof(std::uint16_t), linearTables, lumPlane, linearWindow, linearNeighbours, false};
const Member kLumrgb{sizeof(LumSpread), lumrgbTables, lumrgbPlane, lumrgbWindow, lumrgbNeighbours, false};
const Member kLoglinear{sizeof(PowLog), loglinearTables, loglinearPlane, loglinearWindow, loglinearNeighbours, true};
const Member kQuadric{sizeof(std::uint16_t), quadricTables, poweredLumPlane, quadricWindow, quadricNeighbours, true};
const Member kSatlig{sizeof(ValueMin), satligTables, satligPlane, satligWindow, satligNeighbours, false};
const Member kLumentropy{sizeof(std::uint16_t), lumentropyTables, poweredLumPlane, lumentropyWindow,
                         lumentropyNeighbours, true};

// Fills the job; false for an empty picture, which gets nothing.
bool start(int width, int height, const unsigned short* src, unsigned short* dst, const MP_Params* p,
           float lumScale)
{
    MP_HDRPrepareJob(g_job, width, height, src, dst, p, lumScale);
    MP_HDRSetWindow(g_job, p);
    // An empty picture returns false, and the callers then return MP_SUCCESS without touching dst.
    return pixelCount(g_job) != 0;
}

int runMember(const Member& m, const MP_Params* p)
{
    unsigned char* plane = MP_GetBuffer(pixelCount(g_job) * m.planeBytes);
    // If the plane cannot be had, no pass runs and MP_OUTOFMEMORY is returned.
    if (!plane)
        return MP_OUTOFMEMORY;
    g_job.plane0 = plane;
    if (m.planeFromTables)
        MP_HDRRunTable(m.tables, p);
    MP_HDRRunPlanes(m.plane, p, g_job.height);
    if (!m.planeFromTables)
        MP_HDRRunTable(m.tables, p);
    // The spatial table is built before the rows, since the window passes and some neighbour
    // passes read it.
    MP_HDRSpatialTable(g_job.K);
    // K above 1 selects the windowed pass; otherwise the four-neighbour pass runs.
    MP_HDRRunRows(g_job.K > 1 ? m.window : m.neighbours, p, g_job.height);
    return MP_SUCCESS;
}

// runMember with a block of the call's own in the job's slot, freed on every return.
int runWithOwnBlock(const Member& m, const MP_Params* p, std::size_t bytes, void*& slot)
{
    void* own = std::malloc(bytes);
    if (!own)
        return MP_OUTOFMEMORY;
    slot = own;
    const int result = runMember(m, p);
    // The slot is cleared before the block is freed, so the job keeps no pointer to freed memory.
    slot = nullptr;
    std::free(own);
    return result;
}

} // namespace

int MP_calcPixelHDRlinear(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return start(width, height, src, dst, params, 16383.0f) ? runMember(kLinear, params) : MP_SUCCESS;
}

int MP_calcPixelHDRlumrgb(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return start(width, height, src, dst, params, 16384.0f) ? runMember(kLumrgb, params) : MP_SUCCESS;
}

int MP_calcPixelHDRloglinear(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    if (!start(width, height, src, dst, params, 16383.0f))
        return MP_SUCCESS;
    // bilateralpower is remapped after start and before the tables read it: p[1][0] of 0 gives
    // 2.0, and 1 gives 0.001.
    g_job.bilateralpower = (1.0f - params->p[1][0]) * 1.999f + 0.001f;
    // Q lives in plane2 as a block of 524288 floats owned by this call.
    return runWithOwnBlock(kLoglinear, params, kQEntries * sizeof(float), g_job.plane2);
}

int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return start(width, height, src, dst, params, 16384.0f) ? runMember(kQuadric, params) : MP_SUCCESS;
}

int MP_calcPixelHDRsatlig(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!start(width, height, src, dst, params, 16384.0f))
        return MP_SUCCESS;
    // Allocates the call's own luminance plane in plane1, one 16-bit value per pixel.
    return runWithOwnBlock(kSatlig, params, pixelCount(g_job) * sizeof(std::uint16_t), g_job.plane1);
}

int MP_calcPixelHDRlumentropy(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return start(width, height, src, dst, params, 16384.0f) ? runMember(kLumentropy, params) : MP_SUCCESS;
}
