// Gradation curves: a curve of the luminance turned into a gain table T[k] = V(k/65535) / (k/65535)
// and multiplied into the channels, so hue and saturation stay.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_SplineTable.h"
#include "engine/operators/colour/MP_ColourFrame.h"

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

// Job constants: table = the gain table(s); ik[0] = number of curves (1 or 3, spline rows
// 0..ik[0]-1); ik[1] = distance between the channel tables (0 for one curve); ik[2] = 1 when
// the fast path takes its index from the scaled channels; ik[3] = 1 when gains multiply by the
// reciprocal. k[0..2]: luminance weights.

void taskSplineGains(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const MP_Params* p = tp.params;
    for (int c = 0; c < j.ik[0]; ++c) {
        float* t = const_cast<float*>(j.table) + 65536 * c;
        const float* r = p->p[c];
        MP_CalcSplineTable(tp.y0, tp.y1, t, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
        for (int k = tp.y0; k < tp.y1; ++k) {
            if (k == 0)
                t[0] = 0.0f;
            else if (j.ik[3])
                t[k] = t[k] * (1.0f / (static_cast<float>(k) * MP_COLOUR_SCALE));
            else
                t[k] = t[k] / (static_cast<float>(k) * MP_COLOUR_SCALE);
        }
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

void taskGainFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float* __restrict tr = j.table;
    const float* __restrict tg = tr + j.ik[1];
    const float* __restrict tb = tg + j.ik[1];
    const float lr = j.k[0], lg = j.k[1], lb = j.k[2];
    const std::uint16_t* s = j.src;
    std::uint16_t* d = j.dst;
    const std::size_t first = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y0);
    const std::size_t end = 3 * static_cast<std::size_t>(j.width) * static_cast<std::size_t>(tp.y1);
    if (j.ik[2]) {
        for (std::size_t i = first; i < end; i += 3) {
            const float r = static_cast<float>(s[i]) * MP_COLOUR_SCALE;
            const float g = static_cast<float>(s[i + 1]) * MP_COLOUR_SCALE;
            const float b = static_cast<float>(s[i + 2]) * MP_COLOUR_SCALE;
            const int k = lowIndex((lr * r + lg * g + lb * b) * MP_COLOUR_BACKSCALE);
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
        const int k = lowIndex(lr * r + lg * g + lb * b);
        d[i] = clampU16(tr[k] * r);
        d[i + 1] = clampU16(tg[k] * g);
        d[i + 2] = clampU16(tb[k] * b);
    }
}

void taskGainFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float* tr = j.table;
    const float* tg = tr + j.ik[1];
    const float* tb = tg + j.ik[1];
    const float lr = j.k[0], lg = j.k[1], lb = j.k[2];
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    float res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = j.width - x0 < MP_COLOUR_SPAN ? j.width - x0 : MP_COLOUR_SPAN;
            const std::size_t at = stride * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x0);
            const std::uint16_t* s = j.src + at;
            for (int i = 0; i < 3 * n; i += 3) {
                const float r = static_cast<float>(s[i]) * MP_COLOUR_SCALE;
                const float g = static_cast<float>(s[i + 1]) * MP_COLOUR_SCALE;
                const float b = static_cast<float>(s[i + 2]) * MP_COLOUR_SCALE;
                const int k = lowIndex((lr * r + lg * g + lb * b) * MP_COLOUR_BACKSCALE);
                res[i] = minOne(tr[k] * r);
                res[i + 1] = minOne(tg[k] * g);
                res[i + 2] = minOne(tb[k] * b);
            }
            MP_ColourEpilogueSpan(s, res, j.dst + at, x0, n, y, j);
        }
}

// Fills the job for the image pass over the gain table(s); returns the worker.
MP_TaskFunc prepareImagePass(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                             int layerRow, int geometryRow, const float* table, int channelStride, bool scaledFast)
{
    const bool full = MP_ColourFillJob(width, height, src, dst, params, layerRow, geometryRow);
    MP_ColourJob& j = MP_ColourJobBlock;
    j.table = table;
    j.ik[1] = channelStride;
    j.ik[2] = scaledFast ? 1 : 0;
    j.k[0] = params->lumr;
    j.k[1] = params->lumg;
    j.k[2] = params->lumb;
    return full ? taskGainFull : taskGainFast;
}

void buildSplineGains(MP_Params* params, float* table, int curves, bool reciprocal)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    j.task = TaskFuncParams{};
    j.task.params = params;
    j.task.job = &j;
    j.table = table;
    j.ik[0] = curves;
    j.ik[3] = reciprocal ? 1 : 0;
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
    const std::size_t bytes = static_cast<std::size_t>(curves) * 65536 * sizeof(float);
    float* table = reinterpret_cast<float*>(MP_GetBuffer(bytes));
    if (!table)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, geometryRow, params);
    buildSplineGains(params, table, curves, curves == 3);
    const MP_TaskFunc fn =
        prepareImagePass(width, height, src, dst, params, layerRow, geometryRow, table, curves == 3 ? 65536 : 0, false);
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
    buildSplineGains(params, MP_SharedFloatTable, 1, false);
    const MP_TaskFunc fn = prepareImagePass(width, height, src, dst, params, 1, 2, MP_SharedFloatTable, 0, false);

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
    const MP_TaskFunc fn = prepareImagePass(width, height, src, dst, params, 8, 9, table, 0, true);
    MP_ColourRunPasses(fn, 8);
    return MP_SUCCESS;
}
