// Exposure value (a power curve with gain, and a restretch when darkening) and the two
// balance operators that move black and white toward the colour of the darkest and brightest
// fraction of the picture.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_WarmUp.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <immintrin.h>

namespace {

bool badArguments(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    return width <= 0 || height <= 0 || !src || !dst || !p;
}

int badResult(const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    return p && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
}

inline std::size_t rowStart(const MP_ColourJob& j, int y)
{
    return 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(y);
}

// Exposure value ------------------------------------------------------------------------------

// The combined exposure value of the two sliders, -1..1 for sliders in 0..1.
float exposureValue(const MP_Params* p)
{
    const float E = (p->p[0][0] - 0.5f) * 2.0f;
    const float J = (p->p[1][0] - 0.5f) * 2.0f;
    return (J * 0.1f + E) / 1.1f;
}

// job.k[0]: gain m, k[1]: exponent.
void taskExposureTable(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float m = j.k[0];
    const float e = j.k[1];
    for (int i = tp.y0; i < tp.y1; ++i)
        MP_SharedFloatTable[i] = MP_pow(static_cast<float>(i) * MP_COLOUR_SCALE * m, e);
}

// The darkening restretch needs the smallest and largest channel sum of the exposed picture;
// the exposed values come again from the table, so no float picture is stored. One scan from
// the top keeps the first sum when it is NaN and otherwise the first of the extreme sums (NaNs
// never compare); each band keeps its first sum and its extremes over the sums that are no NaN
// (+inf/-inf when there are none), and the bands are merged in row order, giving the same.
struct SumRange {
    float first;
    float smallest;
    float largest;
    bool any;
};
std::vector<SumRange> g_sumRanges;

// Eight pixels' sums at a time: the 24 table values gathered in sample order, the three channels
// taken apart (rgblanes::split8f), then (r + g) + b as per pixel. The lanes keep
// min and max over sums that are no NaN; the table holds no negative zero, so the lane order of
// the final min and max cannot matter.
MP_AVX2 std::size_t exposureRangeAVX2(const float* T, const std::uint16_t* s,
                                                              std::size_t begin, std::size_t end, float& smallest,
                                                              float& largest)
{
    __m256 lo = _mm256_set1_ps(smallest);
    __m256 hi = _mm256_set1_ps(largest);
    std::size_t i = begin;
    for (; i + 24 <= end; i += 24) {
        const __m256 v0 = _mm256_i32gather_ps(
            T, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))), 4);
        const __m256 v1 = _mm256_i32gather_ps(
            T, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8))), 4);
        const __m256 v2 = _mm256_i32gather_ps(
            T, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16))), 4);
        __m256 r, g, b;
        rgblanes::split8f(v0, v1, v2, r, g, b);
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(r, g), b);
        lo = _mm256_min_ps(sum, lo);  // sum < lo ? sum : lo
        hi = _mm256_max_ps(sum, hi);  // sum > hi ? sum : hi
    }
    float l[8], h[8];
    _mm256_storeu_ps(l, lo);
    _mm256_storeu_ps(h, hi);
    for (int k = 0; k < 8; ++k) {
        smallest = l[k] < smallest ? l[k] : smallest;
        largest = h[k] > largest ? h[k] : largest;
    }
    return i;
}

void taskExposureRange(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float* __restrict T = MP_SharedFloatTable;
    const std::uint16_t* __restrict s = j.src;
    const std::size_t begin = rowStart(j, tp.y0);
    const std::size_t end = rowStart(j, tp.y1);
    SumRange r{0.0f, INFINITY, -INFINITY, begin < end};
    if (r.any)
        r.first = T[s[begin]] + T[s[begin + 1]] + T[s[begin + 2]];
    std::size_t i = begin;
    if (MP_CpuUseAVX2())
        i = exposureRangeAVX2(T, s, begin, end, r.smallest, r.largest);
    for (; i < end; i += 3) {
        const float sum = T[s[i]] + T[s[i + 1]] + T[s[i + 2]];
        r.smallest = sum < r.smallest ? sum : r.smallest;
        r.largest = sum > r.largest ? sum : r.largest;
    }
    g_sumRanges[static_cast<std::size_t>(tp.band)] = r;
}

// k[2]: lo, k[3]: hi, k[4]: strength s.
inline float restretch(const float* k, float F)
{
    return (F - k[2]) * k[4] / (k[3] - k[2]) + F * (1.0f - k[4]);
}

// The whole operator as a function of the source value: the stored sample for the fast path
// and the 0..1 result for the epilogue.
std::uint16_t g_exposureStore[MP_COLOUR_LOOKUP_STRIDE];
float g_exposureResult[65536];
const MP_WarmTable g_warmExposure[] = {{g_exposureStore, sizeof g_exposureStore},
                                       {g_exposureResult, sizeof g_exposureResult}};

// ik[0]: 1 for the full path (only the result table), 0 for the fast path (only the stored one):
// a fresh process pays for every page of a table on its first touch.
void taskExposureResultTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    if (j.ik[0]) {
        for (int i = tp.y0; i < tp.y1; ++i)
            g_exposureResult[i] = restretch(j.k, MP_SharedFloatTable[i]);
    } else {
        for (int i = tp.y0; i < tp.y1; ++i)
            g_exposureStore[i] = MP_StoreU16(restretch(j.k, MP_SharedFloatTable[i]));
    }
}

void taskExposureFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::size_t begin = rowStart(j, tp.y0);
    MP_ColourLookupSamples(g_exposureStore, 0, j.src + begin, j.dst + begin, rowStart(j, tp.y1) - begin);
}

void exposureResults(const std::uint16_t* __restrict s, float* __restrict res, int count)
{
    const float* __restrict T = g_exposureResult;
    for (int i = 0; i < count; ++i)
        res[i] = T[s[i]];
}

MP_AVX2 void exposureResultsAVX2(const std::uint16_t* __restrict s, float* __restrict res,
                                                         int count)
{
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i index = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        _mm256_storeu_ps(res + i, _mm256_i32gather_ps(g_exposureResult, index, 4));
    }
    for (; i < count; ++i)
        res[i] = g_exposureResult[s[i]];
}

void taskExposureFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    colourdrv::fullRowsInArea(tp, j, [wide](const std::uint16_t* s, float* res, int n) {
        if (wide)
            exposureResultsAVX2(s, res, 3 * n);
        else
            exposureResults(s, res, 3 * n);
    });
}

} // namespace

int MP_calcPixelExposureValue(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);

    float b = exposureValue(params);
    const float m = b >= 0.0f ? 1.0f + 5.5f * b : 1.0f / (1.0f + 3.75f * MP_fabs(b));
    const float gamma = 1.0f / (MP_sign(b) * 0.5f * (b * b) + 1.0f);

    MP_ColourFillJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = m;
    j.k[1] = gamma;
    MP_ColourRunTableStage(taskExposureTable, MP_UI_GetThreadCount());

    b = exposureValue(params);
    float lo = 0.0f, hi = 1.0f, s = 0.0f;
    if (b < 0.0f) {
        const int bands = MP_BandsPerThread * MP_UI_GetThreadCount();
        g_sumRanges.assign(static_cast<std::size_t>(bands), SumRange{0.0f, 0.0f, 0.0f, false});
        MP_ColourRunSinglePass(taskExposureRange, bands);
        float smallest = 0.0f, largest = 0.0f;
        bool seen = false;
        for (const SumRange& r : g_sumRanges) {
            if (!r.any)
                continue;
            if (!seen) {
                seen = true;
                if (r.first != r.first) {
                    smallest = largest = r.first;
                    break;
                }
                smallest = r.smallest;
                largest = r.largest;
                continue;
            }
            if (r.smallest < smallest)
                smallest = r.smallest;
            if (r.largest > largest)
                largest = r.largest;
        }
        lo = smallest / 3.0f;
        if (lo < 0.0f)
            lo = 0.0f;
        hi = largest / 3.0f;
        if (hi > 1.0f)
            hi = 1.0f;
        if (lo >= hi)
            hi = lo + 0.001f;
        s = MP_fabs(b) * 0.1f;
    }

    MP_MT_PrepareGeometrySets(width, height, 3, params);
    const bool full = MP_ColourFillJob(width, height, src, dst, params, 2, 3);
    j.k[2] = lo;
    j.k[3] = hi;
    j.k[4] = s;
    j.ik[0] = full ? 1 : 0;
    MP_ColourRunTableStage(taskExposureResultTables, MP_UI_GetThreadCount());
    MP_ColourRunPasses(full ? taskExposureFull : taskExposureFast, 0);
    return MP_SUCCESS;
}

// Balance ---------------------------------------------------------------------------------------

namespace {

std::uint32_t g_balanceHistogram[65536];

struct BalanceStats {
    float shadow[3];
    float light[3];
};

std::int64_t truncCount(float v)
{
    if (!(v > -9.0e18f))
        return v != v ? 0 : INT64_MIN / 2;
    if (v >= 9.0e18f)
        return INT64_MAX / 2;
    return static_cast<std::int64_t>(v);
}

// The sample grid of the balance statistics, cut into row bands on the pool. Each band counts
// its own histogram and sums its own samples; the bands are merged in a fixed order.
struct BalanceGrid {
    int width;
    int height;
    int f;
    const std::uint16_t* src;
    float SL;
    float HL;
};
BalanceGrid g_grid;
constexpr int kMaxGridBands = 16;
std::vector<std::uint32_t> g_bandHistograms;

// Channel values as exact integers in units of 2^-39: every sample value r = v x 1.5259022e-05
// is 0 or at least 2^-16, so a multiple of 2^-39 not above 1.
constexpr double kUnits = 549755813888.0;  // 2^39

struct BandSums {
    std::uint64_t shadow[3];
    std::uint64_t light[3];
    std::int64_t shadowCount;
    std::int64_t lightCount;
};
BandSums g_bandSums[kMaxGridBands];

inline const std::uint16_t* gridPixel(const BalanceGrid& g, int y, int x)
{
    return g.src + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + x);
}

inline int gridBin(const std::uint16_t* px)
{
    const float a = MP_fmin(65535.0f, static_cast<float>(px[0] + px[1] + px[2]) * 0.33333f);
    return static_cast<int>(a);
}

// tp.y0 .. tp.y1: grid rows (image row y x f).
void taskGridHistogram(TaskFuncParams tp)
{
    const BalanceGrid& g = g_grid;
    std::uint32_t* hist = g_bandHistograms.data() + static_cast<std::size_t>(tp.band) * 65536;
    std::memset(hist, 0, 65536 * sizeof(std::uint32_t));
    for (int gy = tp.y0; gy < tp.y1; ++gy)
        for (int x = 0; x < g.width; x += g.f)
            ++hist[gridBin(gridPixel(g, gy * g.f, x))];
}

void taskGridSums(TaskFuncParams tp)
{
    const BalanceGrid& g = g_grid;
    BandSums b{};
    for (int gy = tp.y0; gy < tp.y1; ++gy)
        for (int x = 0; x < g.width; x += g.f) {
            const std::uint16_t* px = gridPixel(g, gy * g.f, x);
            const float r = static_cast<float>(px[0]) * MP_COLOUR_SCALE;
            const float gr = static_cast<float>(px[1]) * MP_COLOUR_SCALE;
            const float bl = static_cast<float>(px[2]) * MP_COLOUR_SCALE;
            const float a = (r + gr + bl) * 0.33333f;
            const std::uint64_t u[3] = {static_cast<std::uint64_t>(static_cast<double>(r) * kUnits),
                                        static_cast<std::uint64_t>(static_cast<double>(gr) * kUnits),
                                        static_cast<std::uint64_t>(static_cast<double>(bl) * kUnits)};
            if (a <= g.SL) {
                for (int c = 0; c < 3; ++c)
                    b.shadow[c] += u[c];
                ++b.shadowCount;
            }
            if (a >= g.HL) {
                for (int c = 0; c < 3; ++c)
                    b.light[c] += u[c];
                ++b.lightCount;
            }
        }
    g_bandSums[tp.band] = b;
}

int runGridBands(MP_TaskFunc fn, int gridRows)
{
    int bands = MP_UI_GetThreadCount();
    bands = bands < 1 ? 1 : (bands > kMaxGridBands ? kMaxGridBands : bands);
    TaskFuncParams tp{};
    tp.bands = bands;
    int first = 0;
    for (int k = 1; k <= bands; ++k) {
        const int end = MP_SinglePassBandEnd(gridRows, bands, k);
        tp.y0 = first;
        tp.y1 = end > first ? end : first;
        tp.band = k - 1;
        MP_MT_StartTask(fn, &tp);
        first = tp.y1;
    }
    MP_MT_WaitForTasks();
    return bands;
}

// The sums of the samples at or beyond the limits, in scan order in double, as the statistics
// define them.
void sequentialSums(const BalanceGrid& g, double* sSum, double* hSum, std::int64_t& sCount, std::int64_t& hCount)
{
    for (int y = 0; y < g.height; y += g.f)
        for (int x = 0; x < g.width; x += g.f) {
            const std::uint16_t* px = gridPixel(g, y, x);
            const float r = static_cast<float>(px[0]) * MP_COLOUR_SCALE;
            const float gr = static_cast<float>(px[1]) * MP_COLOUR_SCALE;
            const float b = static_cast<float>(px[2]) * MP_COLOUR_SCALE;
            const float a = (r + gr + b) * 0.33333f;
            if (a <= g.SL) {
                sSum[0] += r;
                sSum[1] += gr;
                sSum[2] += b;
                ++sCount;
            }
            if (a >= g.HL) {
                hSum[0] += r;
                hSum[1] += gr;
                hSum[2] += b;
                ++hCount;
            }
        }
}

// Sample grid, histogram, limits and the mean colours of the samples at or beyond them.
BalanceStats measure(int width, int height, const std::uint16_t* src, float shadowStrength, float lightStrength)
{
    const int side = width < height ? width : height;
    const int f = side <= 500 ? 1 : side <= 1000 ? 2 : side <= 1500 ? 3 : 4;
    g_grid = BalanceGrid{width, height, f, src, 0.0f, 0.0f};
    const int gridRows = (height + f - 1) / f;
    const std::int64_t n = static_cast<std::int64_t>(gridRows) * ((width + f - 1) / f);

    g_bandHistograms.resize(static_cast<std::size_t>(kMaxGridBands) * 65536);
    const int bands = runGridBands(taskGridHistogram, gridRows);
    std::memcpy(g_balanceHistogram, g_bandHistograms.data(), sizeof g_balanceHistogram);
    for (int b = 1; b < bands; ++b) {
        const std::uint32_t* h = g_bandHistograms.data() + static_cast<std::size_t>(b) * 65536;
        for (int i = 0; i < 65536; ++i)
            g_balanceHistogram[i] += h[i];
    }
    const float nf = static_cast<float>(n);
    const std::int64_t v = truncCount(shadowStrength * 0.0025f * nf);
    const std::int64_t w = truncCount((1.0f - lightStrength * 0.0025f) * nf);

    int shadowBin = 0;
    std::int64_t cumulative = 0;
    for (shadowBin = 0; shadowBin < 65535; ++shadowBin) {
        cumulative += g_balanceHistogram[shadowBin];
        if (cumulative >= v)
            break;
    }
    int lightBin = 65535;
    std::int64_t below = n - g_balanceHistogram[65535];
    while (lightBin > 0 && below > w) {
        --lightBin;
        below -= g_balanceHistogram[lightBin];
    }
    g_grid.SL = static_cast<float>(shadowBin) / 65535.0f;
    g_grid.HL = static_cast<float>(lightBin) / 65535.0f;

    double sSum[3] = {0, 0, 0}, hSum[3] = {0, 0, 0};
    std::int64_t sCount = 0, hCount = 0;
    // While every partial sum stays below 2^14 it is a multiple of 2^-39 that a double holds
    // exactly, so the scan-order sum equals the exact one, which the bands give in any order.
    // Larger sums may round: they take the scan in order.
    constexpr std::uint64_t exactBelow = std::uint64_t(1) << 53;
    bool exact = n < (std::int64_t(1) << 24);
    if (exact) {
        const int sumBands = runGridBands(taskGridSums, gridRows);
        std::uint64_t s[3] = {0, 0, 0}, h[3] = {0, 0, 0};
        for (int b = 0; b < sumBands; ++b) {
            const BandSums& bs = g_bandSums[b];
            for (int c = 0; c < 3; ++c) {
                s[c] += bs.shadow[c];
                h[c] += bs.light[c];
            }
            sCount += bs.shadowCount;
            hCount += bs.lightCount;
        }
        for (int c = 0; c < 3; ++c) {
            exact = exact && s[c] < exactBelow && h[c] < exactBelow;
            sSum[c] = static_cast<double>(s[c]) / kUnits;
            hSum[c] = static_cast<double>(h[c]) / kUnits;
        }
    }
    if (!exact) {
        for (int c = 0; c < 3; ++c)
            sSum[c] = hSum[c] = 0.0;
        sCount = hCount = 0;
        sequentialSums(g_grid, sSum, hSum, sCount, hCount);
    }
    BalanceStats st;
    for (int c = 0; c < 3; ++c) {
        st.shadow[c] = sCount ? static_cast<float>(sSum[c] / static_cast<double>(sCount)) : 0.0f;
        st.light[c] = hCount ? static_cast<float>(hSum[c] / static_cast<double>(hCount)) : 1.0f;
    }
    return st;
}

// The three channel tables as stored samples, for the fast path.
std::uint16_t g_balanceStore[3 * MP_COLOUR_LOOKUP_STRIDE];

// k[0..2]: black per channel, k[3..5]: white per channel.
void taskBalanceTables(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    for (int c = 0; c < 3; ++c) {
        const float black = j.k[c];
        const float span = j.k[3 + c] - black;
        std::int32_t* t = MP_SharedChannelTables[c];
        std::uint16_t* store = g_balanceStore + static_cast<std::size_t>(c) * MP_COLOUR_LOOKUP_STRIDE;
        for (int i = tp.y0; i < tp.y1; ++i) {
            t[i] = MP_StoreU16(MP_clamp((static_cast<float>(i) * MP_COLOUR_SCALE - black) / span, 0.0f, 1.0f));
            store[i] = static_cast<std::uint16_t>(t[i]);
        }
    }
}

void taskBalanceFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::size_t begin = rowStart(j, tp.y0);
    MP_ColourLookupSamples(g_balanceStore, MP_COLOUR_LOOKUP_STRIDE, j.src + begin, j.dst + begin,
                           rowStart(j, tp.y1) - begin);
}

void taskBalanceFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    colourdrv::fullRowsInArea(tp, j, [&j](const std::uint16_t* s, float* res, int n) {
        for (int i = 0; i < 3 * n; i += 3)
            for (int c = 0; c < 3; ++c)
                res[i + c] = (static_cast<float>(s[i + c]) * MP_COLOUR_SCALE - j.k[c]) / (j.k[3 + c] - j.k[c]);
    });
}

void runBalance(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, int layerRow,
                int geometryRow, const float* black, const float* white)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    MP_ColourFillJob(width, height, src, dst, params, layerRow, geometryRow);
    for (int c = 0; c < 3; ++c) {
        j.k[c] = black[c];
        j.k[3 + c] = white[c];
    }
    MP_ColourRunTableStage(taskBalanceTables, MP_ColourSmallTableParts());
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    const bool full = MP_ColourFillJob(width, height, src, dst, params, layerRow, geometryRow);
    for (int c = 0; c < 3; ++c) {
        j.k[c] = black[c];
        j.k[3 + c] = white[c];
    }
    MP_ColourRunPasses(full ? taskBalanceFull : taskBalanceFast, 8);
}

} // namespace

int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                   MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const float cS = params->p[0][0] * 2.0f;
    const float cH = params->p[1][0] * 2.0f;
    const BalanceStats st = measure(width, height, src, cS, cH);

    const float D = MP_clamp(MP_fmax(MP_fmax(st.shadow[0], st.shadow[1]), st.shadow[2]), 0.001f, 0.999f);
    const float P = MP_clamp(MP_fmin(MP_fmin(st.light[0], st.light[1]), st.light[2]), 0.001f, 0.999f);
    const float kS = MP_fmin(1.0f, cS);
    const float kH = MP_fmin(1.0f, cH);
    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        const float L = 1.0f - MP_pow(1.0f - st.shadow[c], 1.0f - D);
        const float U = MP_pow(st.light[c], P);
        black[c] = kS * L;
        white[c] = kH * U + (1.0f - kH);
        if (white[c] <= black[c])
            white[c] = black[c] + 0.001f;
    }
    runBalance(width, height, src, dst, params, 2, 3, black, white);
    return MP_SUCCESS;
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                      MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    float shadowStrength[3], lightStrength[3];
    for (int c = 0; c < 3; ++c) {
        shadowStrength[c] = params->p[2 * c][0] * 2.0f;
        lightStrength[c] = params->p[2 * c + 1][0] * 2.0f;
    }
    const float cS = MP_fmax(MP_fmax(shadowStrength[0], shadowStrength[1]), shadowStrength[2]);
    const float cH = MP_fmax(MP_fmax(lightStrength[0], lightStrength[1]), lightStrength[2]);
    const BalanceStats st = measure(width, height, src, cS, cH);

    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        const float kS = MP_fmin(1.0f, shadowStrength[c]);
        const float kH = MP_fmin(1.0f, lightStrength[c]);
        black[c] = kS * st.shadow[c];
        white[c] = kH * st.light[c] + (1.0f - kH);
        if (white[c] <= black[c])
            white[c] = black[c] + 0.001f;
    }
    runBalance(width, height, src, dst, params, 6, 7, black, white);
    return MP_SUCCESS;
}
