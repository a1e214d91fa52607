// Camera-shake sharpening: the global form, its per-channel form and the local form with a
// small kernel per 2 x 2 block. Drivers, shared workers and the kernel estimate.

#include "engine/operators/sharpen/MP_KernelSharpen.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_PreFilter.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowWorkers.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace MP_KernelSharpen {

// The one job block every worker here reads, also used by the gradient sharpener; each driver
// fills it before its tasks start.
MP_JobBlock g_KSJob;
// Noise gain per detail-mask value, filled before any gain pass reads it.
float MP_KernelSharpenNoiseLUT[65536];

} // namespace MP_KernelSharpen

using namespace MP_KernelSharpen;

namespace {

// Scale from 16-bit to 0..1.
constexpr float kInv65535 = 1.5259022e-05f;

inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

inline std::size_t at(int x, int y, int w) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x; }

// (1 - min(|J|, 1))^16 x a + (1 - a): beyond |J| = 1 the power would turn into a gain.
inline double damping(double J, float a)
{
    // b becomes (1 - min(|J|, 1))^16 through four squarings: J = 0 gives 1, J = 0.1 gives 0.9^16 ≈
    // 0.185, |J| ≥ 1 gives 0, so the result runs from 1 down to 1 - a.
    double b = 1.0 - std::fmin(std::fabs(J), 1.0);
    b *= b;
    b *= b;
    b *= b;
    b *= b;
    return b * a + (1.0 - a);
}

// Starts one task per non-empty row band from MP_SinglePassBandEnd and waits for all; start only
// moves forward, so bands never overlap.
void startBands(MP_TaskFunc fn, MP_Params* params, int height, int bands)
{
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_KSJob;
    int start = 0;
    for (int i = 1; i <= bands; ++i) {
        const int end = MP_SinglePassBandEnd(height, bands, i);
        if (end > start) {
            tp.y0 = start;
            tp.y1 = end;
            tp.band = i - 1;
            tp.bands = bands;
            MP_MT_StartTask(fn, &tp);
        }
        start = MP_max(start, end);
    }
    MP_MT_WaitForTasks();
}

// Splits the noise table's indices into parts tasks and waits for them.
void runNoiseTable(MP_Params* params, int parts)
{
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_KSJob;
    int start = 0;
    for (int i = 1; i <= parts; ++i) {
        const int end = MP_TablePartEnd(parts, i);
        tp.y0 = start;
        tp.y1 = end;
        MP_MT_StartTask(MP_TaskKernelSharpenNoiseLUT, &tp);
        start = end;
    }
    MP_MT_WaitForTasks();
}

// Final blend: U sub-passes of `bands` row bands each, against the input copy.
void runBlend(MP_Params* params, int height, int workers, int bands)
{
    // The schedule's pass count is kept and its band count replaced; each pass waits for its tasks
    // before the next starts.
    MP_BandSchedule s = MP_MakeBandSchedule(height, workers);
    s.bands = bands;
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_KSJob;
    int start = 0;
    for (int i = 0; i < s.passes; ++i) {
        for (int j = 1; j <= s.bands; ++j) {
            const int end = MP_BandEndRow(s, i, j);
            if (end > start) {
                tp.y0 = start;
                tp.y1 = end;
                MP_MT_StartTask(MP_TaskKernelSharpenBlend, &tp);
            }
            start = MP_max(start, end);
        }
        MP_MT_WaitForTasks();
    }
}

// The final blend is needed for a layer mode above 0, an opacity below 1 or any selection.
bool blendWanted(int mode, float opacity, const MP_Params* params)
{
    return mode > 0 || opacity < 1.0f || params->geometry_needed != 0;
}

// Buffers of one run; all freed together.
struct Scratch {
    std::uint16_t* L = nullptr;
    std::uint16_t* D = nullptr;
    std::uint16_t* P = nullptr;
    float* Kf = nullptr;
    int* Ki = nullptr;
    int* left = nullptr;
    int* right = nullptr;
    std::uint16_t* O = nullptr;
    ~Scratch()
    {
        MP_Free(L);
        MP_Free(D);
        MP_Free(P);
        MP_Free(Kf);
        MP_Free(Ki);
        MP_Free(left);
        MP_Free(right);
    }
    // L and D take 2 bytes per pixel, P a 6-byte copy only with pre-filtering, the kernel arrays
    // only for the global forms; false when any asked-for buffer is missing, and O is asked for
    // last.
    bool obtain(int w, int h, bool kernel, bool prefilter)
    {
        const std::size_t px = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        L = static_cast<std::uint16_t*>(MP_Alloc(px * 2));
        D = static_cast<std::uint16_t*>(MP_Alloc(px * 2));
        if (prefilter)
            P = static_cast<std::uint16_t*>(MP_Alloc(px * 6));
        if (kernel) {
            Kf = static_cast<float*>(MP_Alloc(kKernelEntries * sizeof(float)));
            Ki = static_cast<int*>(MP_Alloc(kKernelEntries * sizeof(int)));
            left = static_cast<int*>(MP_Alloc(kKernelSide * sizeof(int)));
            right = static_cast<int*>(MP_Alloc(kKernelSide * sizeof(int)));
        }
        if (!L || !D || (prefilter && !P) || (kernel && (!Kf || !Ki || !left || !right)))
            return false;
        O = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(px * 6));
        return O != nullptr;
    }
};

// Settings read once from the parameter rows by readRows.
struct Rows {
    float X0, t, pStrength, e, q, a, r;
    int mode;
    float opacity;
};

Rows readRows(const MP_Params* p)
{
    Rows r{};
    const float shake = finiteOr(p->p[0][0], 0.0f);
    // X0 is the first kernel size: shake 0 gives 1, shake 1 at scale 1 gives MP_MAX_KS_KERNELSIZE.
    r.X0 = static_cast<float>(MP_MAX_KS_KERNELSIZE - 1) * shake * finiteOr(p->previewscalingfactor, 1.0f) + 1.0f;
    r.t = finiteOr(p->p[1][0], 0.0f);
    r.pStrength = finiteOr(p->p[2][0], 0.0f);
    // Step factor between levels, 0.2..0.8 for a slider in 0..1; the default 0.499 gives about
    // 0.5.
    r.e = 0.6f * finiteOr(p->p[3][0], 0.499f) + 0.2f;
    const float q = finiteOr(p->p[4][0], 0.0f);
    // Kept share of the kernel taps: 0.05 at 0 up to 0.25 at 1.
    r.q = 0.05f + 0.2f * q * q;
    r.a = finiteOr(p->p[5][0], 0.0f);
    r.r = finiteOr(p->p[6][0], 0.0f);
    // Layer mode from row 7 and the opacity from its second column in percent.
    r.mode = MP_TruncToInt(p->p[7][0], -1, 1 << 20);
    r.opacity = finiteOr(p->p[7][1], 100.0f) * 0.01f;
    return r;
}

// Estimate, shaping and geometry preparation of one level; returns m.
int estimateLevel(int v, float t, float q, int w, int h, int workers, MP_Params* params)
{
    // Clears the estimate, splits the offsets dy = -v..v into inclusive bands over the workers,
    // then shapes the kernel: v = 3 on two workers gives -3..0 and 1..3. Returns the number of
    // kept taps.
    MP_JobBlock& j = g_KSJob;
    std::memset(j.Kf, 0, kKernelEntries * sizeof(float));
    j.v = v;
    // g is the spacing of the estimate grid: the shorter side over MP_KS_SAMPLEDIVISOR, at least
    // 1.
    j.g = MP_max(1, MP_min(w, h) / MP_max(1, MP_KS_SAMPLEDIVISOR));
    j.t = t;
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_KSJob;
    int start = -v;
    for (int b = 1; b <= workers; ++b) {
        const int end = MP_min(v, -v + static_cast<int>(static_cast<float>(b) * static_cast<float>(2 * v + 1) /
                                                          static_cast<float>(workers)));
        if (end >= start) {
            tp.y0 = start;
            tp.y1 = end;
            MP_MT_StartTask(MP_TaskKernelSharpenEstimate, &tp);
            start = end + 1;
        }
    }
    MP_MT_WaitForTasks();
    return MP_KernelSharpenShape(j.Kf, j.Ki, j.left, j.right, v, t, q);
}

// Deconvolution sub-bands of one level, with progress after each.
template <class Progress>
void runDeconvolution(MP_TaskFunc fn, int h, int workers, int tasks, MP_Params* params, Progress progress)
{
    // B is twice h / (64 x workers) truncated, at least 1: h = 4000 on 8 workers gives 14. Every
    // band starts `tasks` tasks on the same rows, told apart by band index, and waits before
    // reporting progress.
    const int B = MP_max(1, 2 * static_cast<int>(static_cast<float>(h) / static_cast<float>(64 * workers)));
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_KSJob;
    for (int b = 0; b < B; ++b) {
        const int y0 = MP_min(h, static_cast<int>(static_cast<float>(b) / static_cast<float>(B) * static_cast<float>(h)));
        // The last band ends at h so rounding never drops rows.
        const int y1 = b + 1 == B ? h
                                  : MP_min(h, static_cast<int>(static_cast<float>(b + 1) / static_cast<float>(B) *
                                                               static_cast<float>(h)));
        if (y1 <= y0)
            continue;
        for (int k = 0; k < tasks; ++k) {
            tp.y0 = y0;
            tp.y1 = y1;
            tp.band = k;
            tp.bands = tasks;
            MP_MT_StartTask(fn, &tp);
        }
        MP_MT_WaitForTasks();
        progress(y1);
    }
}

void reportAt(float fraction) { MP_ReportProgress(MP_CurrentProgressStep, fraction); }

// The global and colour forms.
int runKernelSharpen(int w, int h, unsigned short* src, unsigned short* dst, MP_Params* params, bool colour)
{
    // Null params or an empty size return success without touching dst; null pictures return
    // MP_ZEROPOINTER.
    if (!params || w <= 0 || h <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    const int N = MP_max(1, MP_UI_GetThreadCount());
    const Rows rows = readRows(params);
    // Pre-filtering is used only by the global form.
    const bool prefilter = !colour && MP_UI_GetPreFilterFlags() > 0;
    Scratch sc;
    if (!sc.obtain(w, h, true, prefilter))
        return MP_OUTOFMEMORY;
    const std::int64_t pixels = static_cast<std::int64_t>(w) * h;
    // The colour form starts more tasks for larger pictures.
    const int T = colour ? MP_KernelRGBSharpenTasks(pixels, N) : N;

    // params is restored from this copy after each level's mask and estimate and at the end,
    // before the geometry sets are prepared.
    const MP_Params saved = *params;
    const MP_KSSchedule sched = MP_KernelSharpenSchedule(rows.X0, rows.e);
    // The strength is shared among the running levels: 0.4 over 3 levels gives s = 2 for each.
    const float s = 15.0f * rows.pStrength * (1.0f / static_cast<float>(MP_max(1, sched.n)));

    MP_JobBlock& j = g_KSJob;
    j = MP_JobBlock{};
    j.width = w;
    j.height = h;
    j.r = rows.r;
    j.s = s;
    j.a = rows.a;
    j.t = rows.t;
    j.opacity = rows.opacity;
    j.mode = rows.mode;
    j.georow = 8;
    j.L = sc.L;
    j.D = sc.D;
    j.P = sc.P;
    j.Kf = sc.Kf;
    j.Ki = sc.Ki;
    j.left = sc.left;
    j.right = sc.right;
    // The noise table must be filled before any gain reads it.
    runNoiseTable(params, N);

    const std::size_t bytes = static_cast<std::size_t>(pixels) * 6;
    // O keeps the untouched input for the final blend; dst starts as a copy so levels that do not
    // run leave the input.
    std::memcpy(sc.O, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
    const float offset = MP_CurrentProgressOffset, range = MP_CurrentProgressRange;
    reportAt(offset);

    const float n = static_cast<float>(MP_max(1, sched.n));
    bool firstMask = true;
    // One pass over luminance in the global form, three in the colour form, one per channel.
    for (int ch = 0; ch < (colour ? 3 : 1); ++ch) {
        j.channel = ch;
        int run = 0;
        for (int k = 0; k < sched.K; ++k) {
            if (!sched.runs[k])
                continue;
            ++run;
            const int v = MP_KernelSharpenLevelRadius(sched.size[k], w, h);
            // Pictures below 4 pixels have no window: the level runs no pass.
            if (v < 1)
                continue;
            if (colour) {
                // The colour form builds the channel plane from dst, which holds the earlier
                // levels' result; the global form builds the luminance plane from src.
                j.source = dst;
                startBands(MP_TaskChannelPlane, params, h, N);
            } else {
                j.source = src;
                if (prefilter)
                    MP_MT_PreFilter(params->p[0][0], src, sc.P, w, h, 6, 6);
                startBands(MP_TaskLuminancePlaneFiltered, params, h, N);
            }
            // Detail mask from L into D; the flag is 1 only on its first call of the run.
            MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, firstMask ? 1 : 0, N, w, h, sc.L, sc.D, params);
            firstMask = false;
            const int m = estimateLevel(v, rows.t, rows.q, w, h, N, params);
            *params = saved;
            MP_MT_PrepareGeometrySets(w, h, 8, params);
            // A kernel without taps never runs; a single tap runs only when dst is not src.
            if (!(m > 1 || (m == 1 && dst != src)))
                continue;
            j.source = src;
            j.dest = dst;
            // The selection form copies the source outside the selection; partial weights are left
            // to the final blend.
            const bool geo = params->geometry_needed != 0;
            MP_TaskFunc fn = colour ? (geo ? MP_TaskKernelRGBSharpenGeometry : MP_TaskKernelRGBSharpen)
                                    : (geo ? MP_TaskKernelSharpenGeometry : MP_TaskKernelSharpen);
            const float jr = static_cast<float>(run);
            // Level jr of n fills its share by rows, so in the global form run 2 of 4 at end = h
            // reports offset + range / 2; the colour form divides each share by 3 per channel.
            runDeconvolution(fn, h, N, T, params, [&](int end) {
                const float fh = static_cast<float>(h);
                if (colour)
                    reportAt(offset + range * static_cast<float>(ch) / 3.0f + range * ((jr - 1.0f) / n) / 3.0f +
                             static_cast<float>(end) * (1.0f / n) / fh * range / 3.0f);
                else
                    reportAt(offset + range * (jr - 1.0f) / n + range * static_cast<float>(end) * (1.0f / n) / fh);
            });
        }
    }
    *params = saved;
    MP_MT_PrepareGeometrySets(w, h, 8, params);
    if (blendWanted(rows.mode, rows.opacity, params)) {
        // The blend mixes the untouched input O with the sharpened dst and writes back into dst.
        j.source = sc.O;
        j.dest = dst;
        runBlend(params, h, N, T);
    }
    // Cleared so the shared block keeps no pointers into the buffers Scratch frees.
    j.L = j.D = j.P = nullptr;
    j.Kf = nullptr;
    j.Ki = j.left = j.right = nullptr;
    return MP_SUCCESS;
}

// Per-task row data of the pixel rule.
struct KernelRows {
    // Row span of the kernel and its total integer weight, computed once per task from the shaped
    // kernel.
    int r0 = 1, r1 = 0;
    int reachLeft = 0, reachRight = 0;  // widest columns over the non-empty rows
    // The sum of every integer tap, compared with 65535 to choose exact integer sums.
    std::uint32_t total = 0;
    explicit KernelRows(const MP_JobBlock& j)
    {
        const int v = j.v;
        int a = -v;
        // r0 and r1 are the first and last rows with a tap; a kernel without taps gives r0 = v + 1
        // > r1 = -v - 1, so the row loops run no step.
        while (a <= v && j.left[50 + a] > j.right[50 + a])
            ++a;
        int b = v;
        while (b >= -v && j.left[50 + b] > j.right[50 + b])
            --b;
        r0 = a;
        r1 = b;
        for (int dy = -v; dy <= v; ++dy) {
            std::uint32_t s = 0;
            for (int dx = j.left[50 + dy]; dx <= j.right[50 + dy]; ++dx)
                s += static_cast<std::uint32_t>(j.Ki[MP_KSIndex(dx, dy)]);
            total += s;
            if (j.left[50 + dy] <= j.right[50 + dy]) {
                // reachLeft and reachRight start at 0, so column 0 is always within the reach.
                reachLeft = MP_min(reachLeft, j.left[50 + dy]);
                reachRight = MP_max(reachRight, j.right[50 + dy]);
            }
        }
    }
};

// Gain from the kernel-weighted sum S of W weights around the pixel at plane index p.
inline float finishGain(const MP_JobBlock& j, std::size_t p, float S, std::uint32_t W)
{
    // No weight around the pixel: gain 1 leaves it as it is.
    if (W == 0)
        return 1.0f;
    const std::uint16_t lam = j.L[p];
    const float T = MP_KernelSharpenNoiseLUT[j.D[p]];
    // ratio compares the weighted mean with the centre; the + 1 keeps black finite.
    const float ratio = S / (static_cast<float>(W) * static_cast<float>(lam + 1));
    // G moves away from the mean by the strength s, scaled by the noise gain T: ratio 1.1, s = 2
    // and T = 1 give G = 0.8, while T = 0 gives 1.
    const float G = (1.0f - (ratio - 1.0f) * j.s) * T + (1.0f - T);
    // J is the change in 0..1 that G would make: lam = 32768 and G = 0.8 give J ≈ -0.1, A ≈ 0.185
    // with a = 1 and a gain of about 0.963.
    const float J = static_cast<float>(lam) * kInv65535 * (G - 1.0f);
    const float A = static_cast<float>(damping(J, j.a));
    float gain = G * A + (1.0f - A);
    // Negative or not-a-number gains become 0.
    if (!(gain >= 0.0f))
        gain = 0.0f;
    return gain;
}

// The gain of pixel (x, y) from the kernel-weighted mean of L around it.
inline float pixelGain(const MP_JobBlock& j, const KernelRows& kr, int x, int y)
{
    const int w = j.width, h = j.height;
    // Kernel rows and columns are cut at the picture edge; W counts only the taps inside, so
    // border pixels still get a mean.
    const int ya = MP_max(kr.r0, -y), yb = MP_min(kr.r1, h - 1 - y);
    float S = 0.0f;
    std::uint32_t W = 0;
    // A total weight of at most 65535 keeps every sum below 65535 x 65535 < 2^32, so the 32-bit
    // sum is exact; otherwise each row sum, at most 101 taps of 255, goes into a float.
    const bool exact = kr.total <= 65535u;
    std::uint32_t Si = 0;
    for (int dy = ya; dy <= yb; ++dy) {
        const int xa = MP_max(j.left[50 + dy], -x), xb = MP_min(j.right[50 + dy], w - 1 - x);
        const std::uint16_t* l = j.L + at(x, y + dy, w);
        const int* k = j.Ki + MP_KSIndex(0, dy);
        std::uint32_t rs = 0;
        for (int dx = xa; dx <= xb; ++dx) {
            const std::uint32_t kv = static_cast<std::uint32_t>(k[dx]);
            rs += kv * l[dx];
            W += kv;
        }
        if (exact)
            Si += rs;
        else
            S += static_cast<float>(rs);
    }
    if (exact)
        S = static_cast<float>(Si);
    return finishGain(j, at(x, y, w), S, W);
}

// Eight neighbouring pixels x..x + 7 of row y at once, where no tap leaves the picture: the
// same integer sums in the same order as pixelGain, so the results are identical.
inline void blockGains(const MP_JobBlock& j, const KernelRows& kr, int x, int y, float* gains)
{
    const int w = j.width;
    const bool exact = kr.total <= 65535u;
    std::uint32_t Si[8] = {};
    float S[8] = {};
    for (int dy = kr.r0; dy <= kr.r1; ++dy) {
        const int xa = j.left[50 + dy], xb = j.right[50 + dy];
        if (xa > xb)
            continue;
        const std::uint16_t* l = j.L + at(x, y + dy, w);
        const int* k = j.Ki + MP_KSIndex(0, dy);
        std::uint32_t rs[8] = {};
        for (int dx = xa; dx <= xb; ++dx) {
            const std::uint32_t kv = static_cast<std::uint32_t>(k[dx]);
            const std::uint16_t* ld = l + dx;
            for (int i = 0; i < 8; ++i)
                rs[i] += kv * ld[i];
        }
        if (exact)
            for (int i = 0; i < 8; ++i)
                Si[i] += rs[i];
        else
            for (int i = 0; i < 8; ++i)
                S[i] += static_cast<float>(rs[i]);
    }
    const std::size_t p = at(x, y, w);
    for (int i = 0; i < 8; ++i)
        gains[i] = finishGain(j, p + i, exact ? static_cast<float>(Si[i]) : S[i], kr.total);
}

inline std::uint16_t applyGain(std::uint16_t c, float gain)
{
    // The 16-bit value times the gain, capped at 65535 and stored through MP_ClampU16.
    return MP_ClampU16(std::fmin(65535.0f, static_cast<float>(c) * gain));
}

template <bool Colour>
inline void storeGain(const MP_JobBlock& j, int x, int y, float gain)
{
    // The colour form changes only the current channel; the global form applies one gain to all
    // three.
    const std::size_t p = 3 * at(x, y, j.width);
    if constexpr (Colour) {
        j.dest[p + j.channel] = applyGain(j.source[p + j.channel], gain);
    } else {
        for (int c = 0; c < 3; ++c)
            j.dest[p + c] = applyGain(j.source[p + c], gain);
    }
}

template <bool Colour>
inline void applyPixel(const MP_JobBlock& j, const KernelRows& kr, int x, int y)
{
    storeGain<Colour>(j, x, y, pixelGain(j, kr, x, y));
}

template <bool Colour>
void blockTask(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const KernelRows kr(j);
    // Tasks take 8-column blocks in turn: with T = 4, band 1 starts blocks at 8, 40, 72 and so on.
    // reachLeft = -3, reachRight = 4 and width 100 allow fast starts 3..88.
    const int T = MP_max(1, tp.bands);
    // Interior block starts: every tap of x0..x0 + 7 lies inside the row.
    const int firstFast = -kr.reachLeft, lastFast = j.width - 8 - kr.reachRight;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // rowsInside is false for a kernel without taps, leaving every pixel to applyPixel and its
        // gain of 1.
        const bool rowsInside = kr.r0 <= kr.r1 && y + kr.r0 >= 0 && y + kr.r1 <= j.height - 1;
        for (int x0 = 8 * tp.band; x0 < j.width; x0 += 8 * T) {
            if (rowsInside && x0 >= firstFast && x0 <= lastFast) {
                float gains[8];
                blockGains(j, kr, x0, y, gains);
                for (int i = 0; i < 8; ++i)
                    storeGain<Colour>(j, x0 + i, y, gains[i]);
                continue;
            }
            // Border blocks and the last partial block go pixel by pixel.
            for (int x = x0, e = MP_min(j.width, x0 + 8); x < e; ++x)
                applyPixel<Colour>(j, kr, x, y);
        }
    }
}

template <bool Colour>
void geometryTask(const TaskFuncParams& tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const KernelRows kr(j);
    // Tasks take single columns in turn: band k handles x = k, k + T and so on.
    const int T = MP_max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = tp.band; x < j.width; x += T) {
            const float alpha = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, j.georow, tp.params);
            // Outside the selection the source is copied, only the current channel in the colour
            // form; inside, the full gain applies and partial weights are left to the final blend.
            if (alpha < 0.001f) {
                const std::size_t p = 3 * at(x, y, j.width);
                for (int c = 0; c < 3; ++c)
                    if (!Colour || c == j.channel)
                        j.dest[p + c] = j.source[p + c];
                continue;
            }
            applyPixel<Colour>(j, kr, x, y);
        }
}

// Local form: rectangles of the main pass.
int runLocal(int w, int h, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    // Same early returns as the global form. Row 0 sets the window, row 1 s, row 2 a, row 3 the
    // noise table's r, row 4 the layer and row 5 the selection.
    if (!params || w <= 0 || h <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    const int N = MP_max(1, MP_UI_GetThreadCount());
    const MP_Params saved = *params;
    // The window half-width, 1..10.
    const int v = MP_LocalKernelSharpenRadius(params->p[0][0], params->previewscalingfactor);
    const int mode = MP_TruncToInt(params->p[4][0], -1, 1 << 20);
    const float opacity = finiteOr(params->p[4][1], 100.0f) * 0.01f;
    const bool prefilter = MP_UI_GetPreFilterFlags() >= 1;
    Scratch sc;
    if (!sc.obtain(w, h, false, prefilter))
        return MP_OUTOFMEMORY;
    MP_JobBlock& j = g_KSJob;
    j = MP_JobBlock{};
    j.width = w;
    j.height = h;
    j.v = v;
    j.s = finiteOr(params->p[1][0], 0.0f);
    j.a = finiteOr(params->p[2][0], 0.0f);
    j.r = finiteOr(params->p[3][0], 0.0f);
    j.mode = mode;
    j.georow = 5;
    j.opacity = opacity;
    j.L = sc.L;
    j.D = sc.D;
    j.P = sc.P;
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 6;
    std::memcpy(sc.O, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
    // The noise table runs on at most 16 tasks.
    runNoiseTable(params, MP_min(16, N));
    j.source = src;
    if (prefilter)
        MP_MT_PreFilter(params->p[0][0], src, sc.P, w, h, 6, 6);
    startBands(MP_TaskLuminancePlaneFiltered, params, h, N);
    MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, N, w, h, sc.L, sc.D, params);
    // D is normalized after the mask and before the gain pass reads it.
    MP_MT_NormalizeGrey16(sc.D, w, h, params);
    *params = saved;
    MP_MT_PrepareGeometrySets(w, h, 5, params);

    // The main pass reads the untouched copy O, so pixels see unsharpened neighbours even when dst
    // is src.
    j.source = sc.O;
    j.dest = dst;
    const float offset = MP_CurrentProgressOffset, range = MP_CurrentProgressRange;
    // About h / N row bands: h = 1000 on 8 workers gives 125.
    const int Nb = MP_max(1, static_cast<int>(static_cast<float>(h) / static_cast<float>(64 * N) * 64.0f));
    // Part k of parts starts at k / parts of size rounded down to an even value, the last part
    // ends at size; even edges start every rectangle on a 2 x 2 block.
    auto cut = [](int k, int parts, int size) {
        if (k >= parts)
            return size;
        return MP_min(size, static_cast<int>(static_cast<float>(k) / static_cast<float>(parts) * static_cast<float>(size))) & ~1;
    };
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_KSJob;
    for (int b = 0; b < Nb; ++b) {
        const int A = cut(b, Nb, h), G = cut(b + 1, Nb, h);
        // Each row band is split into N column rectangles, all waited for before progress is
        // reported.
        if (G > A) {
            for (int k = 0; k < N; ++k) {
                tp.x0 = cut(k, N, w);
                tp.x1 = cut(k + 1, N, w);
                tp.y0 = A;
                tp.y1 = G;
                tp.band = k;
                tp.bands = N;
                if (tp.x1 > tp.x0)
                    MP_MT_StartTask(MP_TaskLocalKernelSharpen, &tp);
            }
            MP_MT_WaitForTasks();
        }
        reportAt(offset + static_cast<float>(b + 1) / static_cast<float>(Nb) * range);
    }
    *params = saved;
    MP_MT_PrepareGeometrySets(w, h, 5, params);
    // Final layer blend and selection against the untouched copy O.
    if (blendWanted(mode, opacity, params)) {
        j.source = sc.O;
        j.dest = dst;
        runBlend(params, h, N, N);
    }
    j.L = j.D = j.P = nullptr;
    return MP_SUCCESS;
}

} // namespace

namespace MP_KernelSharpen {

MP_KSSchedule MP_KernelSharpenSchedule(float X0, float e)
{
    // Sizes X0, X0 e, X0 e^2 and so on, truncated, until X falls below 1.4 or the level limit is
    // reached; a size below 1 or equal to the previous one is kept but does not run. X0 = 10 and e
    // = 0.5 give 10, 5 and 2, all running; the first size is always recorded.
    MP_KSSchedule s{};
    float X = X0;
    int previous = -1;
    do {
        const int size = MP_TruncToInt(X, 0, MP_MAX_KS_KERNELSIZE);
        s.size[s.K] = size;
        s.runs[s.K] = size >= 1 && size != previous;
        if (s.runs[s.K])
            ++s.n;
        ++s.K;
        previous = size;
        X = X * e;
    } while (X >= 1.4f && s.K < MP_KSSchedule::kMaxLevels);
    return s;
}

int MP_KernelSharpenShape(float* Kf, int* Ki, int* left, int* right, int v, float t, float q)
{
    // v is held to 1..50, the rows the left and right arrays hold.
    v = MP_min(MP_max(v, 1), 50);
    float vmin = 1.0f, vmax = 0.0f;
    for (int dy = -v; dy <= v; ++dy)
        for (int dx = -v; dx <= v; ++dx) {
            const float x = Kf[MP_KSIndex(dx, dy)];
            if (x > 0.0f && x < vmin)
                vmin = x;
            if (x > vmax)
                vmax = x;
        }
    // vmin is the smallest positive value (1 if none is smaller), vmax the largest; a flat
    // estimate gets the range 1.
    float R = vmax - vmin;
    if (!(R > 0.0f))
        R = 1.0f;
    // The exponent runs from 3 at t = 0 to 1.5 at t = 1.
    const float ex = ((1.0f - t) * 3.0f + 1.0f) * 0.5f + 1.0f;
    // rho = (dx^2 + dy^2) / (2 v^2) reaches 1 at the corners, where 1 - rho^2 makes the weight 0.
    const float rad = 1.0f / (2.0f * static_cast<float>(v * v));
    for (int dy = -v; dy <= v; ++dy)
        for (int dx = -v; dx <= v; ++dx) {
            float& x = Kf[MP_KSIndex(dx, dy)];
            // A raw value below Vmin (full-scale differences) would give a NaN power.
            const float stretched = std::fmax(0.0f, (x - vmin) / R);
            const float rho = static_cast<float>(dx * dx + dy * dy) * rad;
            const float y = (1.0f - rho * rho) * powf(stretched, ex);
            x = std::isfinite(y) ? y : 0.0f;
        }
    const float area = static_cast<float>((2 * v + 1) * (2 * v + 1));
    // E drops by 5 % per step, up to 200 steps, until the share of taps at or above E reaches q: v
    // = 3 and q = 0.05 need 3 of 49 taps.
    float E = 1.0f;
    int count = 0;
    for (int i = 0; i < 200; ++i) {
        E = 0.95f * E;
        count = 0;
        for (int dy = -v; dy <= v; ++dy)
            for (int dx = -v; dx <= v; ++dx)
                count += Kf[MP_KSIndex(dx, dy)] >= E;
        if (static_cast<float>(count) / area >= q)
            break;
    }
    // Taps below E become 0 and m counts the rest. Ki holds the weight in 0..255, and left and
    // right the first and last column with a positive Ki; an empty row gets left = v > right = -v.
    int m = 0;
    for (int dy = -v; dy <= v; ++dy) {
        int lo = v, hi = -v;
        for (int dx = -v; dx <= v; ++dx) {
            const int idx = MP_KSIndex(dx, dy);
            if (Kf[idx] < E)
                Kf[idx] = 0.0f;
            else
                ++m;
            Ki[idx] = MP_TruncToInt(255.0f * Kf[idx], 0, 255);
            if (Ki[idx] > 0) {
                lo = MP_min(lo, dx);
                hi = MP_max(hi, dx);
            }
        }
        left[50 + dy] = lo;
        right[50 + dy] = hi;
    }
    // Rows beyond v are marked empty so the row arrays keep no spans of a larger earlier kernel.
    for (int dy = -50; dy <= 50; ++dy)
        if (dy < -v || dy > v) {
            left[50 + dy] = v;
            right[50 + dy] = -v;
        }
    return m;
}

int MP_LocalKernelSharpenRadius(float p, float psf)
{
    // trunc(p x 9 x scale + 1.05) held to 1..10: p = 0.5 at scale 1 gives 5.
    return MP_TruncToInt(finiteOr(p, 0.0f) * 9.0f * finiteOr(psf, 1.0f) + 1.0f + 0.05f, 1, 10);
}

// One task per worker below 2 million pixels, two below 5 million, four above.
int MP_KernelRGBSharpenTasks(std::int64_t pixels, int workers)
{
    if (pixels < 2000000)
        return workers;
    if (pixels < 5000000)
        return 2 * workers;
    return 4 * workers;
}

void MP_TaskKernelSharpenNoiseLUT(TaskFuncParams tp)
{
    const float r = static_cast<const MP_JobBlock*>(tp.job)->r;
    // T = r sqrt(i / 65535) + 1 - r: r = 0 gives 1 everywhere, r = 1 the square root, so low
    // detail values weaken the sharpening.
    for (int i = MP_max(0, tp.y0); i < MP_min(65536, tp.y1); ++i)
        MP_KernelSharpenNoiseLUT[i] = sqrtf(static_cast<float>(i) * kInv65535) * r + (1.0f - r);
}

void MP_TaskLuminancePlaneFiltered(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // With a positive flag word the pre-filtered copy stands in for the source.
    MP_RowWorkerJob plane{};
    plane.width = j.width;
    plane.src = (MP_UI_GetPreFilterFlags() > 0 && j.P) ? j.P : j.source;
    plane.grey = j.L;
    // The luminance worker gets its own record; tp is a copy, so the caller's job pointer stays.
    tp.job = &plane;
    MP_TaskLuminancePlane(tp);
}

void MP_TaskChannelPlane(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Copies one channel of the interleaved RGB rows into L.
        const std::uint16_t* s = j.source + 3 * at(0, y, j.width) + j.channel;
        std::uint16_t* g = j.L + at(0, y, j.width);
        for (int x = 0; x < j.width; ++x)
            g[x] = s[3 * x];
    }
}

void MP_TaskKernelSharpenEstimate(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const int v = j.v, g = MP_max(1, j.g), w = j.width, h = j.height;
    // fr and fc keep each sample and its shifted partner inside: h = 100 and v = 3 give fr = 46,
    // so rows 4..96 shifted by up to 3.
    const int fr = h / 2 - v - 1, fc = w / 2 - v - 1;
    // nr and nc count the grid samples; a picture too small gives 0, inv_n stays finite and the
    // value becomes 1.
    const int nr = fr >= 0 ? 2 * fr / g + 1 : 0, nc = fc >= 0 ? 2 * fc / g + 1 : 0;
    const float inv_n = 1.0f / std::fmax(0.001f, static_cast<float>(nr) * static_cast<float>(nc));
    const float t = j.t;
    // dy runs over the inclusive band [y0, y1] that estimateLevel hands out.
    for (int dy = tp.y0; dy <= tp.y1; ++dy)
        for (int dx = -v; dx <= v; ++dx) {
            float value;
            // t above 0.999 uses only D, summed exactly in 64 bits; t below 0.001 only L; between,
            // both differences mixed by t.
            if (t > 0.999f) {
                std::int64_t sum = 0;
                for (int F = -fr; F <= fr; F += g)
                    for (int I = -fc; I <= fc; I += g) {
                        const std::size_t p = at(w / 2 + I, h / 2 + F, w), q = at(w / 2 + I + dx, h / 2 + F + dy, w);
                        const std::int64_t d = static_cast<std::int64_t>(j.D[q]) - j.D[p];
                        sum += d * d;
                    }
                value = 1.0f - sqrtf(static_cast<float>(sum) * kInv65535 * kInv65535 * inv_n);
            } else {
                const bool lumOnly = t < 0.001f;
                float sum = 0.0f;
                for (int F = -fr; F <= fr; F += g)
                    for (int I = -fc; I <= fc; I += g) {
                        const std::size_t p = at(w / 2 + I, h / 2 + F, w), q = at(w / 2 + I + dx, h / 2 + F + dy, w);
                        const float dl = static_cast<float>(static_cast<int>(j.L[q]) - j.L[p]);
                        float d;
                        if (lumOnly) {
                            d = dl * kInv65535;
                        } else {
                            const float dd = static_cast<float>(static_cast<int>(j.D[q]) - j.D[p]);
                            d = dl * (1.0f - t) * kInv65535 + dd * t * kInv65535;
                        }
                        sum += d * d;
                    }
                value = 1.0f - sqrtf(sum * inv_n);
            }
            // Each value is 1 minus the root mean squared difference between the picture and its
            // copy shifted by (dx, dy).
            j.Kf[MP_KSIndex(dx, dy)] = value;
        }
}

void MP_TaskKernelSharpen(TaskFuncParams tp) { blockTask<false>(tp); }
void MP_TaskKernelSharpenGeometry(TaskFuncParams tp) { geometryTask<false>(tp); }
void MP_TaskKernelRGBSharpen(TaskFuncParams tp) { blockTask<true>(tp); }
void MP_TaskKernelRGBSharpenGeometry(TaskFuncParams tp) { geometryTask<true>(tp); }

void MP_TaskKernelSharpenBlend(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    const bool geo = params && params->geometry_needed != 0;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t p = 3 * at(x, y, j.width);
            // o is the untouched input, c the sharpened picture in dst.
            MP_float3 o{j.source[p] * kInv65535, j.source[p + 1] * kInv65535, j.source[p + 2] * kInv65535};
            MP_float3 c{j.dest[p] * kInv65535, j.dest[p + 1] * kInv65535, j.dest[p + 2] * kInv65535};
            float alpha = 1.0f;
            if (geo)
                alpha = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, j.georow, params);
            MP_float3 b = o;
            // Outside the selection the input is restored; inside, layer blend and opacity, then
            // partial weights toward the input.
            if (alpha > 0.0f) {
                b = MP_calcLayerMethodOpacity(o, c, j.mode, j.opacity);
                if (alpha < 1.0f)
                    b = MP_calcGeometryMethodBlend(o, b, alpha);
            }
            j.dest[p] = MP_StoreU16(b.r);
            j.dest[p + 1] = MP_StoreU16(b.g);
            j.dest[p + 2] = MP_StoreU16(b.b);
        }
}

void MP_TaskLocalKernelSharpen(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    // v is held to 1..10, and the patch half-width pr equals v.
    const int w = j.width, h = j.height, v = MP_min(10, MP_max(1, j.v)), pr = MP_max(1, v);
    const bool geo = params->geometry_needed != 0;
    float table[kLocalSide * kLocalSide * 3];
    const std::uint16_t* O = j.source;
    auto pixel = [&](int x, int y) {
        // Weights are computed at the top-left pixel of each 2 x 2 block and reused by the other
        // three, which the loop at the end visits after it.
        const bool first = (x % 2 == 0) && (y % 2 == 0);
        const bool skip = geo && MP_calcGeometryMethodOpacity(x, y, w, h, 5, params) <= 0.0f;
        if (first) {
            // Every block computes its own weights, inside the selection or not; offsets
            // without a neighbour keep the weight 0.
            std::memset(table, 0, sizeof(table));
            for (int dy = -v; dy <= v; ++dy)
                for (int dx = -v; dx <= v; ++dx) {
                    // The centre and offsets outside the picture are skipped.
                    if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h)
                        continue;
                    // Patch offsets are cut so both patches lie inside the picture; count is the
                    // patch size after the cut.
                    const int ia = MP_max(-pr, MP_max(-x, -x - dx)), ib = MP_min(pr, MP_min(w - 1 - x, w - 1 - x - dx));
                    const int ja = MP_max(-pr, MP_max(-y, -y - dy)), jb = MP_min(pr, MP_min(h - 1 - y, h - 1 - y - dy));
                    const int count = MP_max(1, (ib - ia + 1) * (jb - ja + 1));
                    float sum[3] = {0.0f, 0.0f, 0.0f};
                    for (int jj = ja; jj <= jb; ++jj)
                        for (int ii = ia; ii <= ib; ++ii) {
                            const std::uint16_t* a = O + 3 * at(x + ii, y + jj, w);
                            const std::uint16_t* b = O + 3 * at(x + dx + ii, y + dy + jj, w);
                            for (int c = 0; c < 3; ++c) {
                                const float d = static_cast<float>(static_cast<int>(a[c]) - b[c]);
                                sum[c] += d * d;
                            }
                        }
                    float* wt = table + 3 * ((dy + 10) * kLocalSide + dx + 10);
                    for (int c = 0; c < 3; ++c) {
                        // Weight per channel: (1 - scaled mean squared patch difference)^16
                        // through four squarings; equal patches give 1.
                        float q = 1.0f - sum[c] * (2.3283775e-10f / static_cast<float>(count));
                        q *= q;
                        q *= q;
                        q *= q;
                        q *= q;
                        wt[c] = q;
                    }
                }
        }
        // A pixel outside the selection keeps dst's value, which the driver set to the input.
        if (skip)
            return;
        float S[3] = {0.0f, 0.0f, 0.0f}, W[3] = {0.0f, 0.0f, 0.0f};
        for (int dy = -v; dy <= v; ++dy)
            for (int dx = -v; dx <= v; ++dx) {
                if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h)
                    continue;
                const float* wt = table + 3 * ((dy + 10) * kLocalSide + dx + 10);
                const std::uint16_t* nb = O + 3 * at(x + dx, y + dy, w);
                for (int c = 0; c < 3; ++c) {
                    S[c] += wt[c] * nb[c];
                    W[c] += wt[c];
                }
            }
        const std::size_t p = 3 * at(x, y, w);
        // The noise gain comes from the normalized detail mask at the pixel's plane index.
        const float T = MP_KernelSharpenNoiseLUT[j.D[p / 3]];
        for (int c = 0; c < 3; ++c) {
            const float cv = O[p + c];
            // No weighted neighbour: nothing to compare with, the value stays.
            if (!(W[c] > 0.0f)) {
                j.dest[p + c] = O[p + c];
                continue;
            }
            // Neighbour mean over the centre; the + 1 keeps black finite.
            const float ratio = S[c] / (cv * W[c] + 1.0f);
            const float G = (1.0f - (ratio - 1.0f) * j.s) * T + (1.0f - T);
            // Damping of the change (G - 1) x cv in 0..1, as in finishGain.
            const float A = static_cast<float>(damping(static_cast<double>(G - 1.0f) * cv * kInv65535, j.a));
            j.dest[p + c] = MP_ClampU16((G * A + 1.0f - A) * cv);
        }
    };
    // Rows go two at a time and each column visits both rows, so each block's top-left pixel fills
    // the table before its other pixels use it; tp.x0 and tp.y0 are even from the driver's cut.
    for (int y = tp.y0; y < tp.y1; y += 2)
        for (int x = tp.x0; x < tp.x1; ++x) {
            pixel(x, y);
            if (y + 1 < tp.y1)
                pixel(x, y + 1);
        }
}

} // namespace MP_KernelSharpen

int MP_calcPixelKernelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Global form over luminance.
    return runKernelSharpen(width, height, src, dst, params, false);
}

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // Colour form, one kernel per channel.
    return runKernelSharpen(width, height, src, dst, params, true);
}

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                   MP_Params* params)
{
    // Local form with weights per 2 x 2 block.
    return runLocal(width, height, src, dst, params);
}
