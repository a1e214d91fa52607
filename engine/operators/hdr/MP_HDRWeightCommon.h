#pragma once
// Steps shared by the HDR weight drivers: the job block's common fields, the table pass, the
// row passes and the window walk of the windowed members.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/hdr/MP_HDRWeight.h"

#include <cstddef>
#include <cstdint>

namespace MP_HDR {

extern MP_JobBlock g_job;
// The family's static tables, refilled by every call that uses them.
extern float g_tableA[65536];
extern float g_tableB[65536];

inline std::uint32_t MP_HDRCapIndex(std::uint32_t i) { return i > 65535u ? 65535u : i; }

// Fixed-point luminance weight: trunc(lum x scale), kept in 0..16384 so no sum overflows.
inline std::uint32_t MP_HDRLumWeight(float lum, float scale)
{
    return static_cast<std::uint32_t>(MP_TruncToInt(lum * scale, 0, 16384));
}

// Sizes, buffers, the rows' derived values and the luminance weights (x lumScale).
void MP_HDRPrepareJob(MP_JobBlock& job, int width, int height, const unsigned short* src, unsigned short* dst,
                      const MP_Params* p, float lumScale);
// The 65,536 table entries in the engine's bands, then waits.
void MP_HDRRunTable(MP_TaskFunc fn, const MP_Params* p);
// Rows 0..height-1 in the engine's row passes (nothing for an empty image).
void MP_HDRRunRows(MP_TaskFunc fn, const MP_Params* p, int height);
// Rows 0..height-1 in one pass of bands, then waits.
void MP_HDRRunPlanes(MP_TaskFunc fn, const MP_Params* p, int height);

// The window of the windowed members: K = trunc(p[0][0] x 50 x preview scale x unit multiplier)
// kept in 0..500, L = the loop step for K (at least 1), K cut to a multiple of L and at least 1.
// The kernel profile is copied with every half-width kept in 0..K.
void MP_HDRSetWindow(MP_JobBlock& job, const MP_Params* p);
// Fills the spatial weights S(kx, ky) = exp(-trunc((kx² + ky²) / K²) / 65535) for the job's K
// into MP_RadialWeightTable, on the calling thread.
void MP_HDRSpatialTable(int K);
// S(kx, ky) for |kx|, |ky| <= K after MP_HDRSpatialTable.
inline const float* MP_HDRSpatialRow(int ky)
{
    return MP_RadialWeightTable + static_cast<std::size_t>(ky + 500) * MP_RADIAL_TABLE_SIDE + 500;
}

// Calls f(pixel index, S(kx, ky)) for every sample of the window of (x, y): rows y - K..y + K and
// in row ky columns x - lx..x + lx, both cut to the image, every step-th from the lower bounds.
template <class F>
inline void MP_HDRWalkWindow(const MP_JobBlock& j, int x, int y, int step, F&& f)
{
    const int K = j.K;
    const int ky0 = y < K ? -y : -K;
    const int ky1 = j.height - 1 - y < K ? j.height - 1 - y : K;
    for (int ky = ky0; ky <= ky1; ky += step) {
        const int lx = j.lx[500 + ky];
        const int kx0 = x < lx ? -x : -lx;
        const int kx1 = j.width - 1 - x < lx ? j.width - 1 - x : lx;
        const std::size_t row = static_cast<std::size_t>(y + ky) * static_cast<std::size_t>(j.width) + x;
        const float* s = MP_HDRSpatialRow(ky);
        for (int kx = kx0; kx <= kx1; kx += step)
            f(row + kx, s[kx]);
    }
}

// The four neighbours of (x, y), each coordinate clamped into the image: left, right, above, below.
inline void MP_HDRNeighbours(const MP_JobBlock& j, int x, int y, std::size_t n[4])
{
    const std::size_t w = static_cast<std::size_t>(j.width);
    const std::size_t row = static_cast<std::size_t>(y) * w;
    n[0] = row + static_cast<std::size_t>(x > 0 ? x - 1 : 0);
    n[1] = row + static_cast<std::size_t>(x + 1 < j.width ? x + 1 : x);
    n[2] = static_cast<std::size_t>(y > 0 ? y - 1 : 0) * w + x;
    n[3] = static_cast<std::size_t>(y + 1 < j.height ? y + 1 : y) * w + x;
}

// Signed difference tables hold f(d) at 65536 + d for d >= 0 and f(m - 1) at 65536 - m.
constexpr int MP_HDR_SIGNED_ZERO = 65536;
template <class T>
inline void MP_HDRPutSigned(T* table, int i, T v)
{
    table[MP_HDR_SIGNED_ZERO + i] = v;
    table[MP_HDR_SIGNED_ZERO - 1 - i] = v;
}
// The reciprocal f(k) = 1 / (k / 65535 + 0.001).
inline float MP_HDRReciprocal(int k) { return 1.0f / (static_cast<float>(k) / 65535.0f + 0.001f); }
// G(i) = trunc((i / 65535)^e x 65535), kept in 0..65535.
inline int MP_HDRPowIndex(int i, float e)
{
    return MP_TruncToInt(MP_pow(static_cast<float>(i) / 65535.0f, e) * 65535.0f, 0, 65535);
}

} // namespace MP_HDR
