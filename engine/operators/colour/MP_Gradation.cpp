// Gradation curves: a curve of the luminance turned into a gain table T[k] = V(k/65535) / (k/65535)
// and multiplied into the channels, so hue and saturation stay.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_SplineTable.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include <cstddef>
#include <cstdint>

#include <xmmintrin.h>

namespace {

bool badArguments(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    return width <= 0 || height <= 0 || !src || !dst || !p;
}

int badResult(const unsigned short* src, const unsigned short* dst, const MP_Params* p)
{
    return p && (!src || !dst) ? MP_ZEROPOINTER : MP_SUCCESS;
}

// Job constants: table = the gain table: one gain per index, or for three curves the three
// channel gains of an index side by side in four floats (one load serves a pixel);
// intermediate = the three curves' spline tables while they are built; ik[0] = number of curves
// (1 or 3, spline rows 0..ik[0]-1); ik[1] = distance between the channel gains of an index (0 for
// one curve, 1 for three); ik[2] = 1 when the fast path takes its index from the scaled channels;
// ik[3] = 1 when gains multiply by the reciprocal; ik[4] = log2 of the floats per index (0 or 2).
// k[0..2]: luminance weights.

void taskSplineGains(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const MP_Params* p = tp.params;
    float* gains = const_cast<float*>(j.table);
    for (int c = 0; c < j.ik[0]; ++c) {
        float* t = j.ik[0] == 1 ? gains : static_cast<float*>(j.intermediate) + 65536 * c;
        const float* r = p->p[c];
        MP_CalcSplineTable(tp.y0, tp.y1, t, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
        float* g = gains + c;
        const int shift = j.ik[4];
        for (int k = tp.y0; k < tp.y1; ++k) {
            if (k == 0)
                g[0] = 0.0f;
            else if (j.ik[3])
                g[k << shift] = t[k] * (1.0f / (static_cast<float>(k) * MP_COLOUR_SCALE));
            else
                g[k << shift] = t[k] / (static_cast<float>(k) * MP_COLOUR_SCALE);
        }
        if (j.ik[0] == 3 && c == 2)
            for (int k = tp.y0; k < tp.y1; ++k)
                gains[4 * k + 3] = 0.0f;
    }
}

// MP_ColourLowIndex, MP_ClampU16, MP_StoreU16 and MP_fmin(v, 1) in single SSE instructions, so
// that the loops below run without a jump per sample; the results are the same for every input.
// cvttss2si gives 0x80000000 for NaN and every value out of int range: its low 16 bits are the
// 0 those values index. maxss(v, 0) gives 0 for NaN and -0, minss(v, c) gives c for NaN.
inline int lowIndex(float v)
{
    return _mm_cvtt_ss2si(_mm_set_ss(v)) & 0xFFFF;
}

inline float minOne(float v)
{
    return _mm_cvtss_f32(_mm_min_ss(_mm_set_ss(v), _mm_set_ss(1.0f)));
}

inline std::uint16_t clampU16(float v)
{
    const __m128 x = _mm_min_ss(_mm_max_ss(_mm_set_ss(v), _mm_setzero_ps()), _mm_set_ss(65535.0f));
    return static_cast<std::uint16_t>(_mm_cvtt_ss2si(x));
}

inline std::uint16_t storeU16(float v)
{
    const __m128 x = _mm_min_ss(_mm_max_ss(_mm_set_ss(v), _mm_setzero_ps()), _mm_set_ss(1.0f));
    return static_cast<std::uint16_t>(_mm_cvtt_ss2si(_mm_mul_ss(x, _mm_set_ss(65535.0f))));
}

// The per-pixel gain of the fast paths over samples [first, end): the scaled form takes the
// index from the channels on 0..1 and stores through MP_StoreU16, the plain form works on the
// 16-bit values and clamps the product.
void gainFastScalar(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    const float* __restrict tr = j.table;
    const float* __restrict tg = tr + j.ik[1];
    const float* __restrict tb = tg + j.ik[1];
    const float lr = j.k[0], lg = j.k[1], lb = j.k[2];
    const int shift = j.ik[4];
    const std::uint16_t* s = j.src;
    std::uint16_t* d = j.dst;
    if (j.ik[2]) {
        for (std::size_t i = first; i < end; i += 3) {
            const float r = static_cast<float>(s[i]) * MP_COLOUR_SCALE;
            const float g = static_cast<float>(s[i + 1]) * MP_COLOUR_SCALE;
            const float b = static_cast<float>(s[i + 2]) * MP_COLOUR_SCALE;
            const int k = lowIndex((lr * r + lg * g + lb * b) * MP_COLOUR_BACKSCALE) << shift;
            d[i] = storeU16(minOne(tr[k] * r));
            d[i + 1] = storeU16(minOne(tg[k] * g));
            d[i + 2] = storeU16(minOne(tb[k] * b));
        }
        return;
    }
    for (std::size_t i = first; i < end; i += 3) {
        const float r = static_cast<float>(s[i]);
        const float g = static_cast<float>(s[i + 1]);
        const float b = static_cast<float>(s[i + 2]);
        const int k = lowIndex(lr * r + lg * g + lb * b) << shift;
        d[i] = clampU16(tr[k] * r);
        d[i + 1] = clampU16(tg[k] * g);
        d[i + 2] = clampU16(tb[k] * b);
    }
}

// The 0..1 results of n pixels at s for the full path.
void gainSpanScalar(const MP_ColourJob& j, const std::uint16_t* __restrict s, float* __restrict res, int n)
{
    const float* __restrict tr = j.table;
    const float* __restrict tg = tr + j.ik[1];
    const float* __restrict tb = tg + j.ik[1];
    const float lr = j.k[0], lg = j.k[1], lb = j.k[2];
    const int shift = j.ik[4];
    for (int i = 0; i < 3 * n; i += 3) {
        const float r = static_cast<float>(s[i]) * MP_COLOUR_SCALE;
        const float g = static_cast<float>(s[i + 1]) * MP_COLOUR_SCALE;
        const float b = static_cast<float>(s[i + 2]) * MP_COLOUR_SCALE;
        const int k = lowIndex((lr * r + lg * g + lb * b) * MP_COLOUR_BACKSCALE) << shift;
        res[i] = minOne(tr[k] * r);
        res[i + 1] = minOne(tg[k] * g);
        res[i + 2] = minOne(tb[k] * b);
    }
}

// Wide forms: eight pixels a step with gathers from the gain tables, the same float operations
// in the same order (min/max keep their operand order, so NaN goes where the scalar code sends
// it). One table serves all three channels when the curves are one.
struct WideGains {
    __m256 r, g, b;
};

MP_AVX2 inline __m256 gainPair(const float* table, int lo, int hi)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(table + lo)), _mm_loadu_ps(table + hi), 1);
}

template <bool OneTable>
MP_AVX2 inline WideGains gatherGains(const float* table, __m256i k)
{
    if constexpr (OneTable) {
        const __m256 g = _mm256_i32gather_ps(table, k, 4);
        return {g, g, g};
    } else {
        // Four floats per index: one 16-byte load a pixel, pixels i and i + 4 in one register,
        // then a 4 x 4 transpose within the lanes.
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_slli_epi32(k, 2));
        const __m256 a0 = gainPair(table, at[0], at[4]), a1 = gainPair(table, at[1], at[5]);
        const __m256 a2 = gainPair(table, at[2], at[6]), a3 = gainPair(table, at[3], at[7]);
        const __m256 lo01 = _mm256_unpacklo_ps(a0, a1), hi01 = _mm256_unpackhi_ps(a0, a1);
        const __m256 lo23 = _mm256_unpacklo_ps(a2, a3), hi23 = _mm256_unpackhi_ps(a2, a3);
        return {_mm256_shuffle_ps(lo01, lo23, 0x44), _mm256_shuffle_ps(lo01, lo23, 0xEE),
                _mm256_shuffle_ps(hi01, hi23, 0x44)};
    }
}

// Scaled channels and their table index.
MP_AVX2 inline __m256i scaledIndex(const MP_ColourJob& j, __m256& r, __m256& g, __m256& b)
{
    const __m256 q = _mm256_set1_ps(MP_COLOUR_SCALE);
    r = _mm256_mul_ps(r, q);
    g = _mm256_mul_ps(g, q);
    b = _mm256_mul_ps(b, q);
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(j.k[0]), r),
                                                 _mm256_mul_ps(_mm256_set1_ps(j.k[1]), g)),
                                   _mm256_mul_ps(_mm256_set1_ps(j.k[2]), b));
    return rgblanes::lowIndex8(_mm256_mul_ps(L, _mm256_set1_ps(MP_COLOUR_BACKSCALE)));
}

MP_AVX2 inline __m256 minOne8(__m256 v) { return _mm256_min_ps(v, _mm256_set1_ps(1.0f)); }

// storeU16(minOne(v)) in one clamp: min(v, 1) first sends NaN to 1 (then 65535) as minOne does,
// after which the store's own min(.., 1) changes nothing.
MP_AVX2 inline __m256i storeMinOne8(__m256 v)
{
    const __m256 x = _mm256_max_ps(minOne8(v), _mm256_setzero_ps());
    return _mm256_cvttps_epi32(_mm256_mul_ps(x, _mm256_set1_ps(65535.0f)));
}

template <bool Scaled, bool OneTable>
MP_AVX2 std::size_t gainFastWide(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    const std::uint16_t* s = j.src;
    std::uint16_t* d = j.dst;
    std::size_t i = first;
    for (; i + 24 <= end; i += 24) {
        __m256 r, g, b;
        rgblanes::load8f(s + i, r, g, b);
        if constexpr (Scaled) {
            const WideGains t = gatherGains<OneTable>(j.table, scaledIndex(j, r, g, b));
            rgblanes::store8(d + i, storeMinOne8(_mm256_mul_ps(t.r, r)), storeMinOne8(_mm256_mul_ps(t.g, g)),
                             storeMinOne8(_mm256_mul_ps(t.b, b)));
        } else {
            const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(j.k[0]), r),
                                                         _mm256_mul_ps(_mm256_set1_ps(j.k[1]), g)),
                                           _mm256_mul_ps(_mm256_set1_ps(j.k[2]), b));
            const WideGains t = gatherGains<OneTable>(j.table, rgblanes::lowIndex8(L));
            const __m256 hi = _mm256_set1_ps(65535.0f);
            rgblanes::store8(d + i, rgblanes::clampTrunc8(_mm256_mul_ps(t.r, r), hi),
                             rgblanes::clampTrunc8(_mm256_mul_ps(t.g, g), hi),
                             rgblanes::clampTrunc8(_mm256_mul_ps(t.b, b), hi));
        }
    }
    return i;
}

template <bool OneTable>
MP_AVX2 int gainSpanWide(const MP_ColourJob& j, const std::uint16_t* __restrict s, float* __restrict res, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256 r, g, b;
        rgblanes::load8f(s + 3 * i, r, g, b);
        const WideGains t = gatherGains<OneTable>(j.table, scaledIndex(j, r, g, b));
        rgblanes::store8f(res + 3 * i, minOne8(_mm256_mul_ps(t.r, r)), minOne8(_mm256_mul_ps(t.g, g)),
                          minOne8(_mm256_mul_ps(t.b, b)));
    }
    return i;
}

std::size_t gainFastWideFor(const MP_ColourJob& j, std::size_t first, std::size_t end)
{
    const bool one = j.ik[1] == 0;
    if (j.ik[2])
        return one ? gainFastWide<true, true>(j, first, end) : gainFastWide<true, false>(j, first, end);
    return one ? gainFastWide<false, true>(j, first, end) : gainFastWide<false, false>(j, first, end);
}

void taskGainFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    if (MP_CpuUseAVX2())
        first = gainFastWideFor(j, first, end);
    gainFastScalar(j, first, end);
}

void taskGainFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const bool wide = MP_CpuUseAVX2();
    const bool one = j.ik[1] == 0;
    colourdrv::fullRowsInArea(tp, j, [&](const std::uint16_t* s, float* res, int n) {
        int done = 0;
        if (wide)
            done = one ? gainSpanWide<true>(j, s, res, n) : gainSpanWide<false>(j, s, res, n);
        gainSpanScalar(j, s + 3 * done, res + 3 * done, n - done);
    });
}

// Fills the job for the image pass over the gain table(s); returns the worker.
MP_TaskFunc prepareImagePass(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                             int layerRow, int geometryRow, const float* table, bool threeCurves, bool scaledFast)
{
    const bool full = MP_ColourFillJob(width, height, src, dst, params, layerRow, geometryRow);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.table = table;
    j.ik[1] = threeCurves ? 1 : 0;
    j.ik[2] = scaledFast ? 1 : 0;
    j.ik[4] = threeCurves ? 2 : 0;
    j.k[0] = params->lumr;
    j.k[1] = params->lumg;
    j.k[2] = params->lumb;
    return full ? taskGainFull : taskGainFast;
}

void buildSplineGains(MP_Params* params, float* table, float* splines, int curves, bool reciprocal)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    j.task = TaskFuncParams{};
    j.task.params = params;
    j.task.job = &j;
    j.table = table;
    j.intermediate = splines;
    j.ik[0] = curves;
    j.ik[3] = reciprocal ? 1 : 0;
    j.ik[4] = curves == 3 ? 2 : 0;
    MP_ColourRunTableStage(taskSplineGains, MP_ColourSmallTableParts());
}

void squareRows(MP_Params* params, int rows)
{
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < 12; ++i)
            params->p[r][i] = params->p[r][i] * params->p[r][i];
}

// The spline operators that follow the family's pass schedule.
int runSplineOperator(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, int curves)
{
    const int layerRow = curves;
    const int geometryRow = curves + 1;
    // The gains (four floats an index for three curves), then the three spline tables.
    const std::size_t gainFloats = curves == 3 ? 4 * 65536 : 65536;
    const std::size_t bytes = (gainFloats + (curves == 3 ? 3 * 65536 : 0)) * sizeof(float);
    float* table = reinterpret_cast<float*>(MP_GetBuffer(bytes));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    buildSplineGains(params, table, table + gainFloats, curves, curves == 3);
    const MP_TaskFunc fn =
        prepareImagePass(width, height, src, dst, params, layerRow, geometryRow, table, curves == 3, false);
    MP_ColourRunPasses(fn, 8);
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelGradationLagrange(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    MP_MT_PrepareGeometrySets(width, height, 2, params);
    buildSplineGains(params, MP_SharedFloatTable, nullptr, 1, false);
    const MP_TaskFunc fn = prepareImagePass(width, height, src, dst, params, 1, 2, MP_SharedFloatTable, false, false);

    // Fewer bands for small pictures, so previews are not cut into tiny tasks.
    int bands = MP_BandsPerThread * MP_UI_GetThreadCount();
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    const int limit = pixels < 125000 ? 2 : pixels < 250000 ? 4 : pixels < 500000 ? 8 : bands;
    if (bands > limit)
        bands = limit;
    MP_ColourRunSinglePass(fn, bands);
    MP_ColourReportProgress(height, height);
    return MP_SUCCESS;
}

int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                     MP_Params* params)
{
    if (!params)
        return MP_SUCCESS;
    squareRows(params, 1);
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    return runSplineOperator(width, height, src, dst, params, 1);
}

int MP_calcPixelColorGradation(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    return runSplineOperator(width, height, src, dst, params, 3);
}

int MP_calcPixelLogColorGradation(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    if (!params)
        return MP_SUCCESS;
    squareRows(params, 3);
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    return runSplineOperator(width, height, src, dst, params, 3);
}

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    float* table = reinterpret_cast<float*>(MP_GetBuffer(65536 * sizeof(float)));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 9, params);
    static const float xs[10] = {0.0f,       0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f,
                                 0.5555556f, 0.6666667f,  0.7777778f,  0.8888889f,  1.0f};
    float ys[10];
    ys[0] = 0.0f;
    for (int i = 0; i < 8; ++i)
        ys[i + 1] = params->p[i][0];
    ys[9] = 1.0f;
    MP_CalcCubicSplineTable(0.0f, 1.0f, 65535, table, 10, xs, ys);
    table[0] = 0.0f;
    for (int k = 1; k < 65536; ++k)
        table[k] = table[k] / (static_cast<float>(k) * MP_COLOUR_SCALE);
    const MP_TaskFunc fn = prepareImagePass(width, height, src, dst, params, 8, 9, table, false, true);
    MP_ColourRunPasses(fn, 8);
    return MP_SUCCESS;
}
