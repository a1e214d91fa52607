#include "engine/image/MP_Resample.h"

#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <emmintrin.h>
#include <immintrin.h>

namespace {

// Every target row stands alone, so the band count changes no result. A band per worker waits
// for the slowest one: on a machine whose cores also run other programs, a worker that loses its
// core holds the whole pass. Four bands a worker let the others take over its share.
int resampleBands(int rows)
{
    const int bands = 4 * MP_WorkerCount();
    return rows < bands ? (rows < 1 ? 1 : rows) : bands;
}

} // namespace

namespace {

// Rectangle coordinates beyond this are refused, so that every mapped position fits an int.
constexpr float kCoordinateLimit = 5.0e8f;

struct Geometry {
    int dw, dh;       // target pixels
    int stride;       // target row length in pixels
    int sw, sh;       // source pixels
    float x0, y0, x1, y1;
    float sx, sy;     // source pixels per target pixel
};

bool finiteWithin(float v, float limit)
{
    return std::isfinite(v) && std::fabs(v) <= limit;
}

int checkGeometry(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                  float y1, const void* source, const void* target, Geometry* g)
{
    if (!source || !target)
        return MP_ZEROPOINTER;
    const float sizes[] = {dstW, dstH, dstStride, srcW, srcH};
    for (float v : sizes)
        if (!finiteWithin(v, kCoordinateLimit))
            return MP_BADSIZE;
    const float rect[] = {x0, y0, x1, y1};
    for (float v : rect)
        if (!finiteWithin(v, kCoordinateLimit))
            return MP_BADSIZE;
    g->dw = MP_TruncToInt(dstW, 0, 1 << 30);
    g->dh = MP_TruncToInt(dstH, 0, 1 << 30);
    g->stride = MP_TruncToInt(dstStride, 0, 1 << 30);
    g->sw = MP_TruncToInt(srcW, 0, 1 << 30);
    g->sh = MP_TruncToInt(srcH, 0, 1 << 30);
    if (g->dw < 1 || g->dh < 1 || g->sw < 1 || g->sh < 1 || g->stride < g->dw)
        return MP_BADSIZE;
    g->x0 = x0;
    g->y0 = y0;
    g->x1 = x1;
    g->y1 = y1;
    g->sx = (x1 - x0) / dstW;
    g->sy = (y1 - y0) / dstH;
    return MP_SUCCESS;
}

// First and second source index of a bilinear position, each kept inside 0..size-1.
inline void bilinearIndices(int k, int size, int* i0, int* i1)
{
    int a = k > 0 ? k : 0;
    if (a >= size)
        a = size - 1;
    int b = a + 1 > 0 ? a + 1 : 0;
    if (b >= size)
        b = size - 1;
    *i0 = a;
    *i1 = b;
}

// Positions before the rectangle's source (x0 or y0 below 0) repeat the first pixel.
inline float notBelowZero(float v)
{
    return v > 0.0f ? v : 0.0f;
}

struct BilinearColumn {
    int c0;   // sample offset of the first column
    int c1;   // sample offset of the second column
    int fx;   // weight of the second column, 14-bit
    int ifx;  // 16384 - fx
};

struct ResampleJob {
    Geometry g;
    const std::uint16_t* src;
    std::uint16_t* dst;
    const BilinearColumn* columns;
};

template <int C>
void bilinearRows(const ResampleJob& job, int j0, int j1)
{
    const Geometry& g = job.g;
    const std::size_t srcRow = static_cast<std::size_t>(g.sw) * C;
    for (int j = j0; j < j1; ++j) {
        const float t = notBelowZero(static_cast<float>(j) * g.sy + g.y0);
        const int m = static_cast<int>(t);
        int r0, r1;
        bilinearIndices(m, g.sh, &r0, &r1);
        const std::int32_t fy = static_cast<std::int32_t>((t - static_cast<float>(m)) * 16384.0f);
        const std::int32_t ify = 16384 - fy;
        const std::uint16_t* top = job.src + static_cast<std::size_t>(r0) * srcRow;
        const std::uint16_t* bottom = job.src + static_cast<std::size_t>(r1) * srcRow;
        std::uint16_t* out = job.dst + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.stride) * C;
        for (int i = 0; i < g.dw; ++i) {
            const BilinearColumn e = job.columns[i];
            for (int ch = 0; ch < C; ++ch) {
                const std::int32_t left = (top[e.c0 + ch] * ify + bottom[e.c0 + ch] * fy) >> 14;
                const std::int32_t right = (top[e.c1 + ch] * ify + bottom[e.c1 + ch] * fy) >> 14;
                out[i * C + ch] = static_cast<std::uint16_t>((left * e.ifx + right * e.fx) >> 14);
            }
        }
    }
}

template <int C>
void bilinearTask(TaskFuncParams tp)
{
    bilinearRows<C>(*static_cast<const ResampleJob*>(tp.job), tp.y0, tp.y1);
}

// One column table for the whole call, shared read-only by all bands.
template <int C>
int runBilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                float y1, const std::uint16_t* source, std::uint16_t* target, bool pooled)
{
    ResampleJob job{};
    int rc = checkGeometry(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, &job.g);
    if (rc != MP_SUCCESS)
        return rc;
    std::unique_ptr<BilinearColumn[]> columns(new (std::nothrow) BilinearColumn[static_cast<std::size_t>(job.g.dw)]);
    if (!columns)
        return MP_OUTOFMEMORY;
    for (int i = 0; i < job.g.dw; ++i) {
        const float s = notBelowZero(static_cast<float>(i) * job.g.sx + job.g.x0);
        const int k = static_cast<int>(s);
        int c0, c1;
        bilinearIndices(k, job.g.sw, &c0, &c1);
        const int fx = static_cast<int>((s - static_cast<float>(k)) * 16384.0f);
        columns[i] = BilinearColumn{c0 * C, c1 * C, fx, 16384 - fx};
    }
    job.src = source;
    job.dst = target;
    job.columns = columns.get();
    if (pooled) {
        TaskFuncParams tp{};
        tp.job = &job;
        MP_MT_RunImageBands(bilinearTask<C>, &tp, job.g.dh, resampleBands(job.g.dh), false);
    } else {
        bilinearRows<C>(job, 0, job.g.dh);
    }
    return MP_SUCCESS;
}

// Source span of one target pixel in one direction: first and last index with their weights;
// every index between them weighs 1. first > last marks an empty window.
struct AreaSpan {
    int first, last;
    float firstWeight, lastWeight;
};

AreaSpan areaSpan(int i, float step, float origin, int size)
{
    const float lo = static_cast<float>(i) * step + origin;
    const float hi = static_cast<float>(i + 1) * step + origin;
    AreaSpan s;
    const int tlo = static_cast<int>(lo);
    const int thi = static_cast<int>(hi);
    s.first = tlo > 0 ? tlo : 0;
    s.last = thi < size - 1 ? thi : size - 1;
    s.firstWeight = static_cast<float>(s.first + 1) - lo;
    s.lastWeight = hi - static_cast<float>(s.last);
    // A window ending exactly on a pixel edge gives the pixel after it weight 0: adding 0 x v
    // changes no sum, so that pixel is left out and the one before it (weight 1) ends the span.
    if (s.last > s.first && s.lastWeight == 0.0f) {
        --s.last;
        s.lastWeight = 1.0f;
    }
    return s;
}

inline float spanWeight(const AreaSpan& s, int k)
{
    if (k == s.first)
        return s.firstWeight;
    if (k == s.last)
        return s.lastWeight;
    return 1.0f;
}

// One weight in four lanes.
struct alignas(16) Weight4 {
    float v[4];
};

struct AreaJob {
    Geometry g;
    const std::uint16_t* src;
    std::uint16_t* dst;
    const AreaSpan* columns;
    const Weight4* columnWeights;     // spanWeight(columns[i], c) in four lanes, span after span
    const std::size_t* weightOffsets;  // where the weights of column span i start
    bool whole;                        // every weight 1, every window small: integer sums
    int firstColumn, lastColumn;       // the source columns the whole-pixel path reads
};

// Whole-pixel windows: every row and column weight is 1 and a window holds at most 256 pixels.
// Then every partial sum of the float path is a whole number below 2^24, so exact, and the
// weight sum is the pixel count: integer sums give the same values.
constexpr int kWholeWindowLimit = 256;

bool wholeSpan(const AreaSpan& s)
{
    return s.first <= s.last && s.firstWeight == 1.0f && (s.first == s.last || s.lastWeight == 1.0f);
}

bool wholeWindows(AreaJob* job)
{
    const Geometry& g = job->g;
    int widest = 0;
    job->firstColumn = g.sw;
    job->lastColumn = -1;
    for (int i = 0; i < g.dw; ++i) {
        const AreaSpan& s = job->columns[i];
        if (!wholeSpan(s))
            return false;
        widest = MP_max(widest, s.last - s.first + 1);
        job->firstColumn = MP_min(job->firstColumn, s.first);
        job->lastColumn = MP_max(job->lastColumn, s.last);
    }
    for (int j = 0; j < g.dh; ++j) {
        const AreaSpan rows = areaSpan(j, g.sy, g.y0, g.sh);
        if (!wholeSpan(rows) || static_cast<std::int64_t>(rows.last - rows.first + 1) * widest > kWholeWindowLimit)
            return false;
    }
    return true;
}

// 1 / n as the float path computes it from a weight sum of n.
struct Reciprocals {
    float v[kWholeWindowLimit + 1];
    Reciprocals()
    {
        v[0] = 0.0f;
        for (int n = 1; n <= kWholeWindowLimit; ++n)
            v[n] = 1.0f / static_cast<float>(n);
    }
};

const Reciprocals& reciprocals()
{
    static const Reciprocals r;
    return r;
}

// Column sums of source rows first..last over `count` samples, into sums.
void sumColumns(const std::uint16_t* src, std::size_t srcRow, int first, int last, int count, std::uint32_t* sums)
{
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i lo = zero, hi = zero;
        for (int k = first; k <= last; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + static_cast<std::size_t>(k) * srcRow + i));
            lo = _mm_add_epi32(lo, _mm_unpacklo_epi16(v, zero));
            hi = _mm_add_epi32(hi, _mm_unpackhi_epi16(v, zero));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + i), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + i + 4), hi);
    }
    for (; i < count; ++i) {
        std::uint32_t t = 0;
        for (int k = first; k <= last; ++k)
            t += src[static_cast<std::size_t>(k) * srcRow + i];
        sums[i] = t;
    }
}

MP_AVX2 void sumColumnsAVX2(const std::uint16_t* src, std::size_t srcRow, int first, int last,
                                                    int count, std::uint32_t* __restrict sums)
{
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        for (int k = first; k <= last; ++k) {
            const __m128i* p = reinterpret_cast<const __m128i*>(src + static_cast<std::size_t>(k) * srcRow + i);
            lo = _mm256_add_epi32(lo, _mm256_cvtepu16_epi32(_mm_loadu_si128(p)));
            hi = _mm256_add_epi32(hi, _mm256_cvtepu16_epi32(_mm_loadu_si128(p + 1)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + i), lo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + i + 8), hi);
    }
    if (i < count)
        sumColumns(src + i, srcRow, first, last, count - i, sums + i);
}

// Target rows j0..j1-1 of a whole-pixel reduction. sums holds the column sums of one target row
// from the first column used, plus one sample so that the last pixel's four-lane load stays inside.
void wholeAreaRows(const AreaJob& job, int j0, int j1, std::uint32_t* sums)
{
    const Geometry& g = job.g;
    const std::size_t srcRow = static_cast<std::size_t>(g.sw) * 3;
    const int c0 = job.firstColumn;
    const int count = 3 * (job.lastColumn - c0 + 1);
    const std::uint16_t* from = job.src + 3 * static_cast<std::size_t>(c0);
    const float* inv = reciprocals().v;
    const bool wide = MP_CpuUseAVX2();
    sums[count] = 0;
    for (int j = j0; j < j1; ++j) {
        const AreaSpan rows = areaSpan(j, g.sy, g.y0, g.sh);
        const int n = rows.last - rows.first + 1;
        if (wide)
            sumColumnsAVX2(from, srcRow, rows.first, rows.last, count, sums);
        else
            sumColumns(from, srcRow, rows.first, rows.last, count, sums);
        std::uint16_t* out = job.dst + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.stride) * 3;
        for (int i = 0; i < g.dw; ++i) {
            const AreaSpan& cols = job.columns[i];
            const std::uint32_t* p = sums + 3 * (cols.first - c0);
            __m128i acc = _mm_setzero_si128();
            for (int c = cols.first; c <= cols.last; ++c, p += 3)
                acc = _mm_add_epi32(acc, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
            // The mean is inside 0..65535, where truncation is what the float path's clamp does.
            const __m128 scale = _mm_set1_ps(inv[n * (cols.last - cols.first + 1)]);
            alignas(16) std::int32_t v[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(v), _mm_cvttps_epi32(_mm_mul_ps(scale, _mm_cvtepi32_ps(acc))));
            out[3 * i] = static_cast<std::uint16_t>(v[0]);
            out[3 * i + 1] = static_cast<std::uint16_t>(v[1]);
            out[3 * i + 2] = static_cast<std::uint16_t>(v[2]);
        }
    }
}

// One source pixel as (r, g, b, 1) in floats: the fourth lane adds the weight itself to the sum.
inline __m128 pixelAndOne(const std::uint16_t* p)
{
    std::uint32_t rg;
    std::memcpy(&rg, p, sizeof rg);
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(rg));
    v = _mm_insert_epi16(v, p[2], 2);
    v = _mm_insert_epi16(v, 1, 3);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, _mm_setzero_si128()));
}

// The sums of one target pixel over one source row, added to acc.
// cw holds each column weight in all four lanes: wy x cw is the same product in every lane.
inline __m128 addAreaRow(__m128 acc, const std::uint16_t* s, const AreaSpan& cols, const Weight4* cw, float wy)
{
    const __m128 y = _mm_set1_ps(wy);
    const std::uint16_t* p = s + 3 * static_cast<std::size_t>(cols.first);
    const int n = cols.last - cols.first + 1;
    for (int c = 0; c < n; ++c, p += 3)
        acc = _mm_add_ps(acc, _mm_mul_ps(_mm_mul_ps(y, _mm_load_ps(cw[c].v)), pixelAndOne(p)));
    return acc;
}

inline void storeArea(__m128 acc, std::uint16_t* out)
{
    alignas(16) float v[4];
    _mm_store_ps(v, acc);
    const float inv = 1.0f / v[3];
    out[0] = MP_ClampU16(inv * v[0]);
    out[1] = MP_ClampU16(inv * v[1]);
    out[2] = MP_ClampU16(inv * v[2]);
}

void floatAreaRows(const AreaJob& job, int j0, int j1)
{
    const Geometry& g = job.g;
    const std::size_t srcRow = static_cast<std::size_t>(g.sw) * 3;
    for (int j = j0; j < j1; ++j) {
        const AreaSpan rows = areaSpan(j, g.sy, g.y0, g.sh);
        std::uint16_t* out = job.dst + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.stride) * 3;
        if (rows.first > rows.last) {
            for (int i = 0; i < 3 * g.dw; ++i)
                out[i] = 0;
            continue;
        }
        // The four sums of one target pixel in the lanes of one vector: every lane adds the same
        // products in the same order as four separate sums would. Two target pixels at a time,
        // so that their two chains of additions overlap.
        int i = 0;
        for (; i + 1 < g.dw; i += 2) {
            const AreaSpan& ca = job.columns[i];
            const AreaSpan& cb = job.columns[i + 1];
            if (ca.first > ca.last || cb.first > cb.last)
                break;
            const Weight4* wa = job.columnWeights + job.weightOffsets[i];
            const Weight4* wb = job.columnWeights + job.weightOffsets[i + 1];
            __m128 a = _mm_setzero_ps(), b = _mm_setzero_ps();
            for (int k = rows.first; k <= rows.last; ++k) {
                const float wy = spanWeight(rows, k);
                const std::uint16_t* s = job.src + static_cast<std::size_t>(k) * srcRow;
                a = addAreaRow(a, s, ca, wa, wy);
                b = addAreaRow(b, s, cb, wb, wy);
            }
            storeArea(a, out + 3 * i);
            storeArea(b, out + 3 * i + 3);
        }
        for (; i < g.dw; ++i) {
            const AreaSpan& cols = job.columns[i];
            if (cols.first > cols.last) {
                out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = 0;
                continue;
            }
            const Weight4* cw = job.columnWeights + job.weightOffsets[i];
            __m128 acc = _mm_setzero_ps();
            for (int k = rows.first; k <= rows.last; ++k)
                acc = addAreaRow(acc, job.src + static_cast<std::size_t>(k) * srcRow, cols, cw, spanWeight(rows, k));
            storeArea(acc, out + 3 * i);
        }
    }
}

// The column sums of the whole-pixel path: kept per thread and grown, never given back, so
// that later runs find them warm.
std::uint32_t* threadColumnSums(std::size_t count)
{
    thread_local std::unique_ptr<std::uint32_t[]> sums;
    thread_local std::size_t capacity = 0;
    if (capacity < count) {
        sums.reset(new (std::nothrow) std::uint32_t[count]);
        capacity = sums ? count : 0;
    }
    return sums.get();
}

void areaRows(const AreaJob& job, int j0, int j1)
{
    if (job.whole && j0 < j1) {
        const int count = 3 * (job.lastColumn - job.firstColumn + 1);
        if (std::uint32_t* sums = threadColumnSums(static_cast<std::size_t>(count) + 1)) {
            wholeAreaRows(job, j0, j1, sums);
            return;
        }
    }
    floatAreaRows(job, j0, j1);
}

void areaTask(TaskFuncParams tp)
{
    areaRows(*static_cast<const AreaJob*>(tp.job), tp.y0, tp.y1);
}

int runArea(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1, float y1,
            const std::uint16_t* source, std::uint16_t* target, bool pooled)
{
    AreaJob job{};
    int rc = checkGeometry(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, &job.g);
    if (rc != MP_SUCCESS)
        return rc;
    std::unique_ptr<AreaSpan[]> columns(new (std::nothrow) AreaSpan[static_cast<std::size_t>(job.g.dw)]);
    if (!columns)
        return MP_OUTOFMEMORY;
    std::vector<std::size_t> offsets;
    std::vector<Weight4> weights;
    try {
        offsets.resize(static_cast<std::size_t>(job.g.dw));
        for (int i = 0; i < job.g.dw; ++i) {
            columns[i] = areaSpan(i, job.g.sx, job.g.x0, job.g.sw);
            offsets[static_cast<std::size_t>(i)] = weights.size();
            for (int c = columns[i].first; c <= columns[i].last; ++c) {
                const float w = spanWeight(columns[i], c);
                weights.push_back(Weight4{{w, w, w, w}});
            }
        }
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    job.src = source;
    job.dst = target;
    job.columns = columns.get();
    job.columnWeights = weights.data();
    job.weightOffsets = offsets.data();
    job.whole = wholeWindows(&job);
    if (pooled) {
        TaskFuncParams tp{};
        tp.job = &job;
        MP_MT_RunImageBands(areaTask, &tp, job.g.dh, resampleBands(job.g.dh), false);
    } else {
        areaRows(job, 0, job.g.dh);
    }
    return MP_SUCCESS;
}

enum class Method { Copy, Bilinear, Area };

Method chooseMethod(float dstW, float dstH, float x0, float y0, float x1, float y1)
{
    if (x1 - x0 == dstW && y1 - y0 == dstH)
        return Method::Copy;
    if ((x1 - x0) / dstW < 2.0f || (y1 - y0) / dstH < 2.0f)
        return Method::Bilinear;
    return Method::Area;
}

} // namespace

int MP_ResampleRGB16Copy(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                         float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    Geometry g{};
    const int rc = checkGeometry(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, &g);
    if (rc != MP_SUCCESS)
        return rc;
    const int cx = static_cast<int>(x0), cy = static_cast<int>(y0);
    // The copied block must lie inside the source.
    if (cx < 0 || cy < 0 || cx > g.sw - g.dw || cy > g.sh - g.dh)
        return MP_BADSIZE;
    const std::size_t rowBytes = static_cast<std::size_t>(g.dw) * 3 * sizeof(std::uint16_t);
    for (int j = 0; j < g.dh; ++j) {
        const std::uint16_t* s = source + (static_cast<std::size_t>(cy + j) * static_cast<std::size_t>(g.sw) + cx) * 3;
        std::uint16_t* d = target + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.stride) * 3;
        std::memmove(d, s, rowBytes);
    }
    return MP_SUCCESS;
}

int MP_ResampleRGB16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                             float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return runBilinear<3>(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, false);
}

int MP_MT_ResampleRGB16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                                float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return runBilinear<3>(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, true);
}

int MP_ResampleRGB16AreaAverage(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                                float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return runArea(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, false);
}

int MP_MT_ResampleRGB16AreaAverage(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                   float y0, float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return runArea(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, true);
}

namespace {

int resampleRGB16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                  float y1, const std::uint16_t* source, std::uint16_t* target, bool pooled)
{
    switch (chooseMethod(dstW, dstH, x0, y0, x1, y1)) {
    case Method::Copy:
        return MP_ResampleRGB16Copy(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target);
    case Method::Bilinear:
        return runBilinear<3>(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, pooled);
    case Method::Area:
        break;
    }
    return runArea(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, pooled);
}

} // namespace

int MP_ResampleRGB16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                     float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return resampleRGB16(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, false);
}

int MP_MT_ResampleRGB16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                        float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return resampleRGB16(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, true);
}

int MP_MT_ResampleGrey16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                                 float x1, float y1, const std::uint16_t* source, std::uint16_t* target)
{
    return runBilinear<1>(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, true);
}

int MP_ResampleShortBufferBoxAverage(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                     float y0, float x1, float y1, const std::int16_t* source, std::int16_t* target)
{
    Geometry g{};
    const int rc = checkGeometry(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, source, target, &g);
    if (rc != MP_SUCCESS)
        return rc;
    const int hy = static_cast<int>(g.sy * 0.5f);
    const int hx = static_cast<int>(g.sx * 0.5f);
    const int ox = static_cast<int>(x0), oy = static_cast<int>(y0);
    for (int j = 0; j < g.dh; ++j) {
        const int cy = oy + static_cast<int>(static_cast<float>(j) * g.sy);
        const int ra = MP_max(cy - hy, 0), rb = MP_min(cy + hy, g.sh - 1);
        std::int16_t* out = target + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.stride);
        for (int i = 0; i < g.dw; ++i) {
            const int cx = ox + static_cast<int>(static_cast<float>(i) * g.sx);
            const int ca = MP_max(cx - hx, 0), cb = MP_min(cx + hx, g.sw - 1);
            if (ra > rb || ca > cb) {
                out[i] = 0;
                continue;
            }
            std::int64_t sum = 0;
            for (int k = ra; k <= rb; ++k) {
                const std::int16_t* s = source + static_cast<std::size_t>(k) * static_cast<std::size_t>(g.sw);
                for (int c = ca; c <= cb; ++c)
                    sum += s[c];
            }
            const float count = static_cast<float>(static_cast<std::int64_t>(cb - ca + 1) * (rb - ra + 1));
            out[i] = static_cast<std::int16_t>(static_cast<int>((1.0f / count) * static_cast<float>(sum)));
        }
    }
    return MP_SUCCESS;
}
