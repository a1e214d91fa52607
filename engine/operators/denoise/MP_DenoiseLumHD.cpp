// HD luminance denoise and sharpen: the patch-weighted mean N of every pixel, weighted by how
// closely the diamond luminance patch around each candidate of a diamond search window matches
// the one around the pixel; denoise outputs N through the masking curve, sharpen pushes the
// pixel away from it. Drivers for the seven kernel keys.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourLanes.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

using namespace MP_DenoiseHD;

namespace {

// The diamond |dx| + |dy| <= K, row by row.
template <int K>
struct Diamond {
    static constexpr int count = 2 * K * K + 2 * K + 1;
    int dx[count];
    int dy[count];
    constexpr Diamond() : dx(), dy()
    {
        int n = 0;
        for (int y = -K; y <= K; ++y) {
            const int r = K - (y < 0 ? -y : y);
            for (int x = -r; x <= r; ++x) {
                dx[n] = x;
                dy[n] = y;
                ++n;
            }
        }
    }
};

// The range-table index of a weighted squared patch difference already on the table's scale;
// luminance weights summing above 1 could push it beyond the table.
inline int rangeIndex(float scaled) { return MP_TruncToInt(scaled, 0, 65535); }

// Masking-curve index: the low 16 bits of the truncated luminance x 65535.
inline int curveIndex(float lum) { return MP_TruncToInt(lum * 65535.0f, -(1 << 30), 1 << 30) & 0xFFFF; }

struct DenoiseOut {
    static MP_float3 apply(const MP_float3& c0, const MP_float3& n, float v)
    {
        return {(1.0f - v) * c0.r + v * n.r, (1.0f - v) * c0.g + v * n.g, (1.0f - v) * c0.b + v * n.b};
    }
};

struct SharpenOut {
    static float one(float e, float n, float f)
    {
        const float s = 2.0f * e - n;
        const float b = s + 0.2f * (s - e);
        return f * b + (1.0f - f) * e;
    }
    static MP_float3 apply(const MP_float3& e, const MP_float3& n, float f)
    {
        return {one(e.r, n.r, f), one(e.g, n.g, f), one(e.b, n.b, f)};
    }
};

// The weighted mean from the weighted sums of the candidates' differences to the pixel: equal
// candidates give the pixel's own value exactly, however many there are.
inline MP_float3 meanAround(const float* c0, float sw, float sr, float sg, float sb)
{
    const float inv = 1.0f / sw;
    return {c0[0] + sr * inv, c0[1] + sg * inv, c0[2] + sb * inv};
}

inline void store(std::uint16_t* d, const MP_float3& c)
{
    d[0] = MP_StoreU16(c.r);
    d[1] = MP_StoreU16(c.g);
    d[2] = MP_StoreU16(c.b);
}

// Per-task constants of the filter for patch radius K.
template <int K>
struct Filter {
    static constexpr Diamond<K> diamond{};
    static constexpr int n = Diamond<K>::count;

    const float* fs;
    const float* range;
    int W, H, L;
    float G[n];             // exp(-(dx^2 + dy^2) / a^2)
    float Gn[n];            // G x 65535 / sum of G, for interior pixels
    std::ptrdiff_t off[n];  // float offset of the luminance of each patch offset
    int* dist;              // this task's window buffer
    float* ring;            // and its row ring

    Filter(const MP_JobBlock& j, int task)
        : fs(j.fsource), range(MP_WorkTable), W(j.width), H(j.height), L(MP_clampInt(j.L, 0, 100))
    {
        const float aa = j.a * j.a;
        float S = 0.0f;
        for (int o = 0; o < n; ++o) {
            G[o] = expf(-static_cast<float>(diamond.dx[o] * diamond.dx[o] + diamond.dy[o] * diamond.dy[o]) / aa);
            S += G[o];
            off[o] = (static_cast<std::ptrdiff_t>(diamond.dy[o]) * W + diamond.dx[o]) * 4 + 3;
        }
        const float scale = 65535.0f / S;
        for (int o = 0; o < n; ++o)
            Gn[o] = G[o] * scale;
        dist = j.distances + static_cast<std::int64_t>(task) * MP_LumTaskEntries(j.L);
        ring = reinterpret_cast<float*>(dist + MP_LumRingOffset(j.L));
    }

    // Whole patches and the whole search window lie inside the picture: the window's table
    // indices first, then the weighted sums.
    MP_float3 interior(int x, int y) const
    {
        const std::ptrdiff_t p = (static_cast<std::ptrdiff_t>(y) * W + x) * 4;
        float Yp[n];
        for (int o = 0; o < n; ++o)
            Yp[o] = fs[p + off[o]];
        int* d = dist;
        for (int J = -L; J <= L; ++J) {
            const int Ll = L - (J < 0 ? -J : J);
            const float* c = fs + p + (static_cast<std::ptrdiff_t>(J) * W - Ll) * 4;
            for (int i = 0; i <= 2 * Ll; ++i, c += 4) {
                float s = 0.0f;
                for (int o = 0; o < n; ++o) {
                    const float e = c[off[o]] - Yp[o];
                    s += Gn[o] * (e * e);
                }
                *d++ = rangeIndex(s);
            }
        }
        d = dist;
        const float* c0 = fs + p;
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        for (int J = -L; J <= L; ++J) {
            const int Ll = L - (J < 0 ? -J : J);
            const float* c = fs + p + (static_cast<std::ptrdiff_t>(J) * W - Ll) * 4;
            for (int i = 0; i <= 2 * Ll; ++i, c += 4) {
                const float w = range[*d++];
                sw += w;
                sr += w * (c[0] - c0[0]);
                sg += w * (c[1] - c0[1]);
                sb += w * (c[2] - c0[2]);
            }
        }
        return meanAround(c0, sw, sr, sg, sb);
    }

    // Near the border: the patch cut to the picture around the pixel, the window shrunk so that
    // every candidate's cut patch lies inside.
    MP_float3 border(int x, int y) const
    {
        const int kxS = MP_max(-K, -x), kxE = MP_min(K, W - 1 - x);
        const int kyS = MP_max(-K, -y), kyE = MP_min(K, H - 1 - y);
        std::ptrdiff_t used[n];
        float g[n];
        int m = 0;
        float sumG = 0.0f;
        for (int o = 0; o < n; ++o) {
            const int dx = diamond.dx[o], dy = diamond.dy[o];
            if (dx < kxS || dx > kxE || dy < kyS || dy > kyE)
                continue;
            used[m] = off[o];
            g[m] = G[o];
            sumG += G[o];
            ++m;
        }
        const float scale = 65535.0f / sumG;
        const std::ptrdiff_t p = (static_cast<std::ptrdiff_t>(y) * W + x) * 4;
        const float* c0 = fs + p;
        float Yp[n];
        for (int o = 0; o < m; ++o)
            Yp[o] = fs[p + used[o]];
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        const int yFirst = MP_max(0, y + kyS - L) - kyS;
        const int yLast = MP_min(H - 1, y + kyE + L) - kyE;
        for (int yc = yFirst; yc <= yLast; ++yc) {
            const int Ll = L - (yc < y ? y - yc : yc - y);
            const int xFirst = MP_max(0, x + kxS - Ll) - kxS;
            const int xLast = MP_min(W - 1, x + kxE + Ll) - kxE;
            const float* c = fs + (static_cast<std::ptrdiff_t>(yc) * W + xFirst) * 4;
            for (int xc = xFirst; xc <= xLast; ++xc, c += 4) {
                float s = 0.0f;
                for (int o = 0; o < m; ++o) {
                    const float e = c[used[o]] - Yp[o];
                    s += g[o] * (e * e);
                }
                const float w = range[rangeIndex(s * scale)];
                sw += w;
                sr += w * (c[0] - c0[0]);
                sg += w * (c[1] - c0[1]);
                sb += w * (c[2] - c0[2]);
            }
        }
        return meanAround(c0, sw, sr, sg, sb);
    }

    MP_float3 mean(int x, int y) const
    {
        const int reach = L + K;
        if (x - reach >= 0 && x + reach < W && y - reach >= 0 && y + reach < H)
            return interior(x, y);
        return border(x, y);
    }
};

// A run of interior pixels of one row for the wide loops: 2R + 1 planar rows around it (row
// y - R + j at index j), each pointing at the run's first column, and where the means go.
struct WideRun {
    const float* const* lum;
    const float* const* red;
    const float* const* green;
    const float* const* blue;
    const float* gn;     // the fast path's normalised patch weights
    const float* range;  // the range table
    int L, R, count;
    float* nr;
    float* ng;
    float* nb;
};

// The plain workers' output of a run: the pixels' own colours (the ring's middle row), their
// means, the luminance weights, the masking curve and the run's first destination pixel.
struct OutRun {
    const float* r0;
    const float* g0;
    const float* b0;
    const float* nr;
    const float* ng;
    const float* nb;
    float lumr, lumg, lumb;
    const float* curve;
    std::uint16_t* dest;
    int count;
};

} // namespace

MP_TARGET_AVX2_BEGIN
namespace {
namespace w8 {
using namespace lanes8;
#include "engine/operators/denoise/MP_DenoiseLumWide.inc"
} // namespace w8
} // namespace
MP_TARGET_END

MP_TARGET_AVX512_BEGIN
namespace {
namespace w16 {
using namespace lanes16;
#include "engine/operators/denoise/MP_DenoiseLumWide.inc"
} // namespace w16
} // namespace
MP_TARGET_AVX512_END

namespace {

// Lanes of the widest loop the processor and the vector limit allow; 0 keeps the scalar path.
int wideLanes()
{
    if (MP_CpuUseAVX512())
        return 16;
    return MP_CpuUseAVX2() ? 8 : 0;
}

template <int K>
int wideMeans(int lanes, const WideRun& r)
{
    return lanes == 16 ? w16::meanRun<K>(r) : w8::meanRun<K>(r);
}

template <bool Sharpen>
void wideStore(int lanes, const OutRun& r)
{
    if (lanes == 16)
        w16::storeRun<Sharpen>(r);
    else
        w8::storeRun<Sharpen>(r);
}

// The float copy's rows around the current row as planes (luminance, red, green, blue) of the
// columns [xs, xs + span), row r in slot r mod (2R + 1): each row is spread once per run of
// columns, and the wide loops read neighbouring pixels from one plane.
struct RowRing {
    float* base;
    int stride;
    int R;
    int xs, span;
    int W;
    int loadedEnd = -1;  // rows up to this one (exclusive) are held, back to loadedEnd - (2R + 1)

    float* slot(int r, int plane) const
    {
        return base + (static_cast<std::ptrdiff_t>(r % (2 * R + 1)) * 4 + plane) * stride;
    }
    void load(const float* fs, int r) const
    {
        const float* s = fs + (static_cast<std::ptrdiff_t>(r) * W + xs) * 4;
        float* y = slot(r, 0);
        float* red = slot(r, 1);
        float* g = slot(r, 2);
        float* b = slot(r, 3);
        for (int i = 0; i < span; ++i, s += 4) {
            red[i] = s[0];
            g[i] = s[1];
            b[i] = s[2];
            y[i] = s[3];
        }
    }
    // Holds rows y - R .. y + R afterwards; rows come in increasing order.
    void reach(const float* fs, int y)
    {
        int r = loadedEnd > y - R ? loadedEnd : y - R;
        for (; r <= y + R; ++r)
            load(fs, r);
        loadedEnd = y + R + 1;
    }
};

template <int K, class Out, bool Blended>
void filterTask(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const Filter<K> f(j, tp.band);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const bool geometry = Blended && params->geometry_needed != 0;
    // One pixel's output; N is its mean when already known.
    auto pixel = [&](int x, int y, const MP_float3* known) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(j.width) + x;
        const float* px = j.fsource + 4 * at;
        std::uint16_t* out = j.dest + 3 * at;
        const MP_float3 c0{px[0], px[1], px[2]};
        const float Y0 = lr * c0.r + lg * c0.g + lb * c0.b;
        float d = 1.0f;
        if (geometry) {
            d = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, j.georow, params);
            if (d <= 0.0f) {
                store(out, c0);
                return;
            }
        }
        const MP_float3 N = known ? *known : f.mean(x, y);
        MP_float3 res = Out::apply(c0, N, MP_SplineTable[curveIndex(Y0)]);
        if constexpr (Blended) {
            res = MP_calcLayerMethodOpacity(c0, res, j.layertype, j.layeropa);
            if (d > 0.0f)
                res = MP_calcGeometryMethodBlend(c0, res, d);
        }
        store(out, res);
    };

    const int step = MP_max(1, tp.bands);
    // The interior block of the task's pixels, where whole patches and windows lie inside.
    const int R = f.L + K;
    const int ia = MP_max(tp.x0, R), ib = MP_min(tp.x1, f.W - R);
    const int ja = MP_max(tp.y0, R), jb = MP_min(tp.y1, f.H - R);
    const int lanes = step == 1 ? wideLanes() : 0;
    if (lanes == 0 || ia >= ib || ja >= jb) {
        for (int y = tp.y0; y < tp.y1; ++y)
            for (int x = tp.x0; x < tp.x1; x += step)
                pixel(x, y, nullptr);
        return;
    }

    // Border pixels one by one.
    for (int y = tp.y0; y < tp.y1; ++y) {
        const bool inner = y >= ja && y < jb;
        for (int x = tp.x0; x < tp.x1; ++x) {
            if (inner && x == ia)
                x = ib;
            if (x < tp.x1)
                pixel(x, y, nullptr);
        }
    }

    // The interior block in runs of columns, row by row through the ring.
    const float* lum[2 * MP_LumMaxReach + 1];
    const float* red[2 * MP_LumMaxReach + 1];
    const float* green[2 * MP_LumMaxReach + 1];
    const float* blue[2 * MP_LumMaxReach + 1];
    float nr[MP_LumRunColumns], ng[MP_LumRunColumns], nb[MP_LumRunColumns];
    WideRun run{lum, red, green, blue, f.Gn, f.range, f.L, R, 0, nr, ng, nb};
    for (int xa = ia; xa < ib; xa += MP_LumRunColumns) {
        const int xb = MP_min(ib, xa + MP_LumRunColumns);
        RowRing ring{f.ring, MP_LumRingStride(j.L), R, xa - R, xb - xa + 2 * R, f.W};
        run.count = xb - xa;
        for (int y = ja; y < jb; ++y) {
            ring.reach(f.fs, y);
            for (int k = 0; k <= 2 * R; ++k) {
                lum[k] = ring.slot(y - R + k, 0) + R;
                red[k] = ring.slot(y - R + k, 1) + R;
                green[k] = ring.slot(y - R + k, 2) + R;
                blue[k] = ring.slot(y - R + k, 3) + R;
            }
            const int done = wideMeans<K>(lanes, run);
            int x = xa;
            if constexpr (!Blended) {
                const OutRun o{red[R],   green[R], blue[R], nr, ng, nb, lr, lg, lb, MP_SplineTable,
                               j.dest + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(f.W) + xa), done};
                wideStore<std::is_same_v<Out, SharpenOut>>(lanes, o);
                x += done;
            }
            for (; x < xb; ++x) {
                const int i = x - xa;
                const MP_float3 N = i < done ? MP_float3{nr[i], ng[i], nb[i]} : f.interior(x, y);
                pixel(x, y, &N);
            }
        }
    }
}

// The tables give patch radius 1 or 2 only.
template <class Out, bool Blended>
void byRadius(const TaskFuncParams& tp)
{
    if (static_cast<const MP_JobBlock*>(tp.job)->K <= 1)
        filterTask<1, Out, Blended>(tp);
    else
        filterTask<2, Out, Blended>(tp);
}

using Member = MP_LumFilterStep;

int runLum(const Member& m, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (!params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    float* fs = reinterpret_cast<float*>(MP_GetBuffer(static_cast<std::size_t>(pixels * 16u)));
    if (!fs)
        return MP_OUTOFMEMORY;
    int* distances = MP_AllocLumDistances(m, params);
    if (!distances)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, m.geometryRow, params);
    MP_RunLumFilterStep(m, width, height, src, dst, fs, distances, params);
    MP_Free(distances);
    return MP_SUCCESS;
}

constexpr Member kLumHD{MP_LumMember::HD, false, 2, 3, 4};
constexpr Member kLumIterHD{MP_LumMember::Iter, false, 3, 4, 5};
constexpr Member kLumUHD{MP_LumMember::UHD, false, 2, 3, 4};
constexpr Member kLumU2HD{MP_LumMember::U2HD, false, 2, 3, 4};
constexpr Member kSharpenHD{MP_LumMember::HD, true, 2, 3, 4};
constexpr Member kSharpenUHD{MP_LumMember::UHD, true, 2, 3, 4};
constexpr Member kSharpenU2HD{MP_LumMember::U2HD, true, 2, 3, 4};

} // namespace

namespace MP_DenoiseHD {

int* MP_AllocLumDistances(const MP_LumFilterStep& m, const MP_Params* params)
{
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    const int L = MP_clampInt(MP_LumQuality(m.member, params->p[1][0]).L, 0, 100);
    const int tasks = MP_BandsPerThread * workers;
    return static_cast<int*>(
        MP_Alloc(static_cast<std::size_t>(tasks) * static_cast<std::size_t>(MP_LumTaskEntries(L)) * sizeof(int)));
}

void MP_RunLumFilterStep(const MP_LumFilterStep& m, int width, int height, const std::uint16_t* src,
                         std::uint16_t* dest, float* fs, int* distances, MP_Params* params)
{
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    const MP_Quality qk = MP_LumQuality(m.member, params->p[1][0]);
    const int L = MP_clampInt(qk.L, 0, 100);
    const int K = MP_clampInt(qk.K, 0, 5);
    const bool blended = MP_UseBlendedWorker(params, m.layerRow);

    MP_JobBlock& j = g_HDJob;
    j = MP_JobBlock{};
    j.h = MP_RangeParameter(params->p[0][0], params->previewscalingfactor, 0.09f);
    j.splinerow = m.curveRow;
    MP_TaskFunc table = MP_TaskRangeLUTRowJob;
    if (m.sharpen)
        table = m.curveRow == 7 ? MP_TaskRangeLUTRow7 : MP_TaskRangeLUTRow2;
    MP_RunTablePass(table, params, workers);

    j.width = width;
    j.height = height;
    j.source = src;
    j.fsource = fs;
    MP_RunConversionPass(MP_TaskRGB16ToFloatRGBL, params, workers);

    j.a = 1.0f;
    j.layertype = MP_TruncToInt(params->p[m.layerRow][0], -1, 1 << 20);
    j.layeropa = params->p[m.layerRow][1] * 0.01f;
    j.georow = m.geometryRow;
    j.K = K;
    j.L = L;
    j.dest = dest;
    j.distances = distances;
    MP_TaskFunc worker;
    if (m.sharpen)
        worker = blended ? MP_TaskHDLumSharpen : MP_TaskHDLumSharpenPlain;
    else
        worker = blended ? MP_TaskDeNoiseLumHD : MP_TaskDeNoiseLumHDPlain;
    MP_RunFilterPass(worker, params, workers, MP_FilterChunkCount(width, height, workers, m.member, L));
    j.distances = nullptr;
}

void MP_TaskDeNoiseLumHD(TaskFuncParams tp) { byRadius<DenoiseOut, true>(tp); }
void MP_TaskDeNoiseLumHDPlain(TaskFuncParams tp) { byRadius<DenoiseOut, false>(tp); }
void MP_TaskHDLumSharpen(TaskFuncParams tp) { byRadius<SharpenOut, true>(tp); }
void MP_TaskHDLumSharpenPlain(TaskFuncParams tp) { byRadius<SharpenOut, false>(tp); }

} // namespace MP_DenoiseHD

// One driver per kernel key, each a member of the family.
#define MP_LUM_HD_DRIVER(key, member)                                                                   \
    int key(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params) \
    {                                                                                                   \
        return runLum(member, width, height, src, dst, params);                                        \
    }

MP_LUM_HD_DRIVER(MP_calcPixelDeNoiseLumHD, kLumHD)
MP_LUM_HD_DRIVER(MP_calcPixelDeNoiseLumIterHD, kLumIterHD)
MP_LUM_HD_DRIVER(MP_calcPixelDeNoiseLumUHD, kLumUHD)
MP_LUM_HD_DRIVER(MP_calcPixelDeNoiseLumU2HD, kLumU2HD)
MP_LUM_HD_DRIVER(MP_calcPixelHDLumSharpen, kSharpenHD)
MP_LUM_HD_DRIVER(MP_calcPixelUHDLumSharpen, kSharpenUHD)
MP_LUM_HD_DRIVER(MP_calcPixelU2HDLumSharpen, kSharpenU2HD)

#undef MP_LUM_HD_DRIVER
