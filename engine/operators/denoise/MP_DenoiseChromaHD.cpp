// Per-channel HD denoise and sharpen: the patch-weighted mean of every pixel computed for each
// colour channel on its own, each channel's candidate weights from that channel's patch
// distance. Drivers for the four kernel keys.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace MP_DenoiseHD;

namespace {

// Runs a patch-weighted mean denoise or sharpen over 16-bit RGB. runChroma builds the range table
// from p[0][0] and converts the source to a float scratch copy, then MP_RunStripePass hands bands
// of rows to one of four chromaTask instantiations. For each pixel, channelMeans compares a
// diamond patch around every candidate in a diamond search window with the patch around the pixel,
// and turns each channel's Gaussian-weighted squared difference into that channel's weight.
// chromaTask then mixes the pixel toward that mean (denoise) or pushes it away from it (sharpen),
// scaled by a masking curve over the pixel's luminance and optionally layer- and
// selection-blended. Every pass reads the global g_HDJob, so the order of steps in runChroma
// matters.
constexpr int kMaxRadius = 20;
constexpr int kSpan = 2 * kMaxRadius + 1;  // 41 x 41 spatial table

// Clamps a patch distance to the 65,536 entries of the range table; every distance of 65535 or
// more shares the last entry.
inline int rangeIndex(float scaled) { return MP_TruncToInt(scaled, 0, 65535); }

// Index into MP_SplineTable: the luminance is scaled by 65535 and truncated, and the mask keeps
// the index in 0..65535; a luminance of 0.5 gives 32767.
inline int curveIndex(float lum) { return MP_TruncToInt(lum * 65535.0f, -(1 << 30), 1 << 30) & 0xFFFF; }

// F per channel at (x, y): candidates of the diamond window of radius L whose cut patch lies
// inside the picture, each channel weighted by the range table at its own patch distance.
MP_float3 channelMeans(const MP_JobBlock& j, const float (&G)[kSpan][kSpan], int K, int L, int x, int y)
{
    const int W = j.width, H = j.height;
    const float* fs = j.fsource;
    const float* T = MP_WorkTable;
    // The patch: the diamond |dx| + |dy| <= K cut to the picture around the pixel.
    const int kxS = MP_max(-K, -x), kxE = MP_min(K, W - 1 - x);
    const int kyS = MP_max(-K, -y), kyE = MP_min(K, H - 1 - y);
    // Room for the largest diamond, since |dx| + |dy| <= 20 holds 2·20² + 2·20 + 1 = 841 offsets;
    // the clamp of K in chromaTask keeps m within it.
    std::ptrdiff_t off[2 * kMaxRadius * kMaxRadius + 2 * kMaxRadius + 1];
    float g[2 * kMaxRadius * kMaxRadius + 2 * kMaxRadius + 1];
    int m = 0;
    float sumG = 0.0f;
    for (int dy = kyS; dy <= kyE; ++dy) {
        const int r = K - (dy < 0 ? -dy : dy);
        for (int dx = MP_max(kxS, -r); dx <= MP_min(kxE, r); ++dx) {
            // Offset in floats, three per pixel, so one offset serves the pixel's patch and every
            // candidate's patch.
            off[m] = (static_cast<std::ptrdiff_t>(dy) * W + dx) * 3;
            g[m] = G[dy + kMaxRadius][dx + kMaxRadius];
            sumG += g[m];
            ++m;
        }
    }
    // Scales the spatial weights to sum 65535, so a distance is 65535 times the weighted mean
    // squared difference; a uniform difference of 0.01 gives 6.5535, which is entry 6. The centre
    // offset always lies in the patch with weight exp(0) = 1, so sumG is at least 1.
    const float scale = 65535.0f / sumG;
    for (int o = 0; o < m; ++o)
        g[o] *= scale;
    const std::ptrdiff_t p = (static_cast<std::ptrdiff_t>(y) * W + x) * 3;
    const float* c0 = fs + p;
    float swr = 0.0f, swg = 0.0f, swb = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    // Candidate rows span y − L..y + L but stop where a candidate's patch, cut like the pixel's,
    // would leave the picture; with y = 1, K = 2, L = 3: kyS = −1 and yFirst = max(0, −3) + 1 = 1.
    const int yFirst = MP_max(0, y + kyS - L) - kyS;
    const int yLast = MP_min(H - 1, y + kyE + L) - kyE;
    for (int yc = yFirst; yc <= yLast; ++yc) {
        // The half-width shrinks with the row's distance from y, which makes the window a diamond;
        // the row limits keep it at 0 or more.
        const int Ll = L - (yc < y ? y - yc : yc - y);
        const int xFirst = MP_max(0, x + kxS - Ll) - kxS;
        const int xLast = MP_min(W - 1, x + kxE + Ll) - kxE;
        const float* c = fs + (static_cast<std::ptrdiff_t>(yc) * W + xFirst) * 3;
        for (int xc = xFirst; xc <= xLast; ++xc, c += 3) {
            float dr = 0.0f, dg = 0.0f, db = 0.0f;
            // Each channel's distance sums only that channel's differences, so a candidate can
            // weigh heavily in red and little in blue.
            for (int o = 0; o < m; ++o) {
                const float* a = c + off[o];
                const float* b = c0 + off[o];
                const float er = a[0] - b[0], eg = a[1] - b[1], eb = a[2] - b[2];
                dr += g[o] * (er * er);
                dg += g[o] * (eg * eg);
                db += g[o] * (eb * eb);
            }
            const float wr = T[rangeIndex(dr)], wg = T[rangeIndex(dg)], wb = T[rangeIndex(db)];
            swr += wr;
            swg += wg;
            swb += wb;
            sr += wr * (c[0] - c0[0]);
            sg += wg * (c[1] - c0[1]);
            sb += wb * (c[2] - c0[2]);
        }
    }
    // Differences to the pixel: equal candidates give its own value exactly.
    return {c0[0] + sr / swr, c0[1] + sg / swg, c0[2] + sb / swb};
}

inline void store(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

template <bool Sharpen, bool Blended>
void chromaTask(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    // Clamping to 0..20 keeps the 41×41 table and the 841-entry arrays of channelMeans from
    // overrunning.
    const int K = MP_clampInt(j.K, 0, kMaxRadius);
    const int L = MP_clampInt(j.L, 0, kMaxRadius);
    // The spatial weights, rebuilt for every band.
    float G[kSpan][kSpan];
    // G is filled only over the square |dx|, |dy| <= K, which covers every diamond offset
    // channelMeans reads; with j.a = 1 from runChroma this is exp(−(dx² + dy²)).
    const float aa = j.a * j.a;
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            G[dy + kMaxRadius][dx + kMaxRadius] = expf(-static_cast<float>(dx * dx + dy * dy) / aa);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const bool geometry = Blended && params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
            const float* px = j.fsource + 3 * at;
            std::uint16_t* out = j.dest + 3 * at;
            const MP_float3 c0{px[0], px[1], px[2]};
            float t = 1.0f;
            if (geometry) {
                t = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 4, params);
                // A pixel outside the selection keeps its source colour and skips the search.
                if (t <= 0.0f) {
                    store(out, c0);
                    continue;
                }
            }
            const MP_float3 F = channelMeans(j, G, K, L, x, y);
            // v sets how much of the mean (denoise) or of the distance from it (sharpen) is
            // applied.
            const float v = MP_SplineTable[curveIndex(lr * c0.r + lg * c0.g + lb * c0.b)];
            MP_float3 res;
            if constexpr (Sharpen) {
                // Each channel moves away from its mean: c0 = 0.6, F = 0.5 and v = 0.5 give 0.65.
                // Only the plain worker clamps to 0..1.
                res = {c0.r + v * (c0.r - F.r), c0.g + v * (c0.g - F.g), c0.b + v * (c0.b - F.b)};
                if constexpr (!Blended)
                    res = {MP_clamp01(res.r), MP_clamp01(res.g), MP_clamp01(res.b)};
            } else {
                // v = 1 gives the mean and v = 0 gives the source.
                res = {v * F.r + (1.0f - v) * c0.r, v * F.g + (1.0f - v) * c0.g, v * F.b + (1.0f - v) * c0.b};
            }
            if constexpr (Blended) {
                res = MP_calcLayerMethodOpacity(c0, res, j.layertype, j.layeropa);
                if (t > 0.0f)
                    res = MP_calcGeometryMethodBlend(c0, res, t);
            }
            store(out, res);
        }
    }
}

int runChroma(MP_LumMember member, bool sharpen, int width, int height, unsigned short* src, unsigned short* dst,
              MP_Params* params)
{
    // Missing params or an empty picture returns MP_SUCCESS and leaves dst unwritten, even when
    // src or dst is null.
    if (!params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    const MP_Quality qk = MP_LumQuality(member, params->p[1][0]);
    const int layerRow = 3, geometryRow = 4;
    const bool blended = MP_UseBlendedWorker(params, layerRow);

    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Float RGB scratch of three 4-byte floats per pixel.
    float* fs = reinterpret_cast<float*>(MP_GetBuffer(static_cast<std::size_t>(pixels * 12u)));
    if (!fs)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);

    MP_JobBlock& j = g_HDJob;
    // Resets the shared job so no field from an earlier run carries over. The range table is built
    // from h before any picture field is set.
    j = MP_JobBlock{};
    j.h = MP_RangeParameter(params->p[0][0], params->previewscalingfactor, 0.27f);
    j.splinerow = 2;
    MP_RunTablePass(MP_TaskRangeLUTRow2, params, workers);

    j.width = width;
    j.height = height;
    j.source = src;
    j.fsource = fs;
    // The conversion needs width, height, source and fsource, so it runs only after they are set.
    MP_RunConversionPass(MP_TaskRGB16ToFloatRGB, params, workers);

    j.a = 1.0f;
    j.layertype = MP_TruncToInt(params->p[layerRow][0], -1, 1 << 20);
    // A percentage becomes a fraction, so 50 gives 0.5.
    j.layeropa = params->p[layerRow][1] * 0.01f;
    j.georow = geometryRow;
    j.K = qk.K;
    j.L = qk.L;
    j.dest = dst;
    MP_TaskFunc worker;
    if (sharpen)
        worker = blended ? MP_TaskHDSharpenBlend : MP_TaskHDSharpen;
    else
        worker = blended ? MP_TaskDeNoiseHDBlend : MP_TaskDeNoiseHD;
    // qk.q only decides how often progress is reported.
    MP_RunStripePass(worker, params, workers, qk.q);
    return MP_SUCCESS;
}

} // namespace

namespace MP_DenoiseHD {

// Splits the rows into u rounds of N bands each. It starts every band of a round and waits for
// them before reporting progress and starting the next round.
void MP_RunStripePass(MP_TaskFunc worker, MP_Params* params, int workers, int q)
{
    workers = MP_max(1, workers);
    const int height = g_HDJob.height;
    const int N = MP_BandsPerThread * workers;
    // u is height / (16 × workers), at least 1; 1000 rows with 4 workers give 15 rounds.
    const int u = MP_max(1, height / ((64 * workers) / 4));
    const float fh = static_cast<float>(height);
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_HDJob;
    tp.x1 = g_HDJob.width;
    tp.bands = N;
    int start = 0;
    for (int k = 0; k < u; ++k) {
        int e = start;
        for (int l = 1; l <= N; ++l) {
            // Round k covers rows k/u·height to (k+1)/u·height split into N parts; with height
            // 100, u = 6 and N = 4, band 1 of round 1 ends at trunc(4.17 + 16.67) = 20.
            e = MP_min(height, static_cast<int>(static_cast<float>(l) * fh / static_cast<float>(N * u)
                                                + static_cast<float>(k) / static_cast<float>(u) * fh));
            // The last band ends at height, so float rounding cannot leave rows out.
            if (k == u - 1 && l == N)
                e = height;
            // A band that rounds to no rows is skipped, and its rows join the next band.
            if (e > start) {
                tp.y0 = start;
                tp.y1 = e;
                tp.band = l - 1;
                MP_MT_StartTask(worker, &tp);
                start = e;
            }
        }
        MP_MT_WaitForTasks();
        // Reports after every round when q >= 5, otherwise after rounds 0, 4, 8 and so on; e is
        // the round's end row.
        if (q >= 5 || k % 4 == 0)
            MP_ReportProgress(MP_CurrentProgressStep,
                              MP_CurrentProgressOffset + MP_CurrentProgressRange * static_cast<float>(e) / fh);
    }
}

// Each task entry fixes one combination of sharpen and blend for chromaTask.
void MP_TaskDeNoiseHD(TaskFuncParams tp) { chromaTask<false, false>(tp); }
void MP_TaskDeNoiseHDBlend(TaskFuncParams tp) { chromaTask<false, true>(tp); }
void MP_TaskHDSharpen(TaskFuncParams tp) { chromaTask<true, false>(tp); }
void MP_TaskHDSharpenBlend(TaskFuncParams tp) { chromaTask<true, true>(tp); }

} // namespace MP_DenoiseHD

// The two unnamed int parameters are ignored; the three denoise drivers pass HD, UHD or U2HD to
// MP_LumQuality, and sharpening uses HD.
int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runChroma(MP_LumMember::HD, false, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runChroma(MP_LumMember::UHD, false, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return runChroma(MP_LumMember::U2HD, false, width, height, src, dst, params);
}

int MP_calcPixelHDSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runChroma(MP_LumMember::HD, true, width, height, src, dst, params);
}
