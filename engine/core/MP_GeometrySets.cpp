#include "engine/core/MP_GeometrySets.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_WarmUp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <immintrin.h>

namespace {

// Fixed point: a shape value f in 0..1 is stored as trunc(f x 2^28); values up to 2^28 - 1 are
// inside. Coordinates outside a shape's box store the value for f = 2, never inside.
constexpr std::int32_t kInsideMax = (1 << 28) - 1;
constexpr std::int32_t kOutside = 1 << 29;
constexpr float kFixedScale = 268435456.0f;  // 2^28
constexpr int kSets = MP_MAX_GEOMETRYSETS;
constexpr int kMaxBands = 16;

enum class PreparedState { None, Ready, Failed };

struct SetCache {
    // Falloff is at least 0.001 for every prepared set, so -1 forces the first fill.
    float falloff = -1.0f;
    float exponent = -1.0f;
    float opacity = -1.0f;
};

struct GeometryStore {
    // Per set: element 2x the column term of column x, element 2y + 1 the row term of row y.
    std::int32_t* terms[kSets] = {};
    std::size_t termPairs[kSets] = {};
    // Per set: the columns first .. end - 1 hold every column term inside the shape.
    int columnFirst[kSets] = {};
    int columnEnd[kSets] = {};
    // Per row: up to 32 set indices of each kind and their counts.
    std::uint8_t* addLists = nullptr;
    std::uint8_t* subLists = nullptr;
    std::int32_t* addCounts = nullptr;
    std::int32_t* subCounts = nullptr;
    std::size_t rows = 0;
    bool listsMapped = false;  // the row lists' pages were populated

    PreparedState state = PreparedState::None;
    int width = 0;
    int height = 0;
    int addam = 0;
};

struct GeometryJob {
    int width;
    int height;
    int set;
    int row;
    bool panorama;
    MP_Params* params;
};

GeometryStore g_store;
GeometryJob g_job;
float g_tables[kSets][MP_GEOMETRY_TABLE_SIZE];
SetCache g_cache[kSets];
// Every operator with a selective area fills a set's table on its first run.
const MP_WarmTable g_warmTables(g_tables, sizeof g_tables);

inline std::int32_t toFixed(float f)
{
    // NaN, infinities and everything from 2 up lie outside; nothing reaches the int conversion
    // out of range.
    if (!(f < 2.0f))
        return kOutside;
    if (!(f > 0.0f))
        return 0;
    return static_cast<std::int32_t>(f * kFixedScale);
}

inline float shapeTerm(float d, float e)
{
    return d <= 1.0f ? MP_pow(d, e) : 2.0f;
}

inline const float* jobSet()
{
    return &g_job.params->p[g_job.row][8 * g_job.set];
}

void freeRowLists()
{
    std::free(g_store.addLists);
    std::free(g_store.subLists);
    std::free(g_store.addCounts);
    std::free(g_store.subCounts);
    g_store.addLists = nullptr;
    g_store.subLists = nullptr;
    g_store.addCounts = nullptr;
    g_store.subCounts = nullptr;
    g_store.rows = 0;
}

// One pass of the preparation: 0..n cut into min(16, workers) bands on the pool, then a wait.
void runPass(MP_TaskFunc fn, int n)
{
    int bands = MP_UI_GetThreadCount();
    if (bands > kMaxBands)
        bands = kMaxBands;
    if (bands < 1)
        bands = 1;
    TaskFuncParams tp{};
    tp.params = g_job.params;
    tp.job = &g_job;
    tp.bands = bands;
    int first = 0;
    for (int k = 1; k <= bands; ++k) {
        const int end = MP_SinglePassBandEnd(n, bands, k);
        if (first < end) {
            tp.y0 = first;
            tp.y1 = end;
            tp.band = k - 1;
            MP_MT_StartTask(fn, &tp);
            first = end;
        }
    }
    MP_MT_WaitForTasks();
}

// Narrows begin .. end (pixels x0 + begin .. x0 + end - 1) to the columns where set s may cover
// a pixel; outside them no pixel is inside, whatever the row.
inline void columnsInside(int s, int x0, int& begin, int& end)
{
    if (g_store.columnFirst[s] - x0 > begin)
        begin = g_store.columnFirst[s] - x0;
    if (g_store.columnEnd[s] - x0 < end)
        end = g_store.columnEnd[s] - x0;
    if (end < begin)
        end = begin;
}

// Strongest shape of the listed sets over the pixels x0..x0+n-1 of row y, -1 where none covers.
void strongestOverRow(const std::uint8_t* list, int count, int y, int x0, int n, float* best)
{
    for (int i = 0; i < n; ++i)
        best[i] = -1.0f;
    for (int k = 0; k < count; ++k) {
        const int s = list[k];
        const std::int32_t* t = g_store.terms[s];
        const float* table = g_tables[s];
        const std::int32_t rowTerm = t[2 * static_cast<std::size_t>(y) + 1];
        const std::int32_t* col = t + 2 * static_cast<std::size_t>(x0);
        int begin = 0, end = n;
        columnsInside(s, x0, begin, end);
        for (int i = begin; i < end; ++i) {
            // Both terms are 0..2^29, so the sum cannot overflow, and a column term outside the
            // shape makes the sum outside too: one test covers both, and an inside sum is a
            // table index of 0..16383.
            const std::int32_t u = col[2 * i] + rowTerm;
            if (u <= kInsideMax) {
                const float v = table[u >> 14];
                if (v > best[i])
                    best[i] = v;
            }
        }
    }
}

inline float finishOpacity(float A, float S, int addam)
{
    if (A < 0.0f)
        A = addam <= 0 ? 1.0f : 0.0f;
    if (S >= 0.0f)
        A = A - S;
    if (A < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return A > 1.0f ? 1.0f : A;
}


// strongestOverRow eight pixels at a time: the column terms of eight pixels taken from their
// interleaved pairs, the inside test on the integer sum, the table read as a masked gather.
MP_AVX2 void strongestOverRowAVX2(const std::uint8_t* list, int count, int y, int x0, int n, float* best)
{
    for (int i = 0; i < n; ++i)
        best[i] = -1.0f;
    const __m256i limit = _mm256_set1_epi32(kInsideMax + 1);
    for (int k = 0; k < count; ++k) {
        const int s = list[k];
        const std::int32_t* t = g_store.terms[s];
        const float* table = g_tables[s];
        const std::int32_t rowTerm = t[2 * static_cast<std::size_t>(y) + 1];
        const std::int32_t* col = t + 2 * static_cast<std::size_t>(x0);
        const __m256i rt = _mm256_set1_epi32(rowTerm);
        int i = 0, n1 = n;
        columnsInside(s, x0, i, n1);
        for (; i + 8 <= n1; i += 8) {
            const __m256 c0 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(col + 2 * i)));
            const __m256 c1 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(col + 2 * i + 8)));
            const __m256i cols =
                _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(c0, c1, _MM_SHUFFLE(2, 0, 2, 0))), 0xD8);
            const __m256i u = _mm256_add_epi32(cols, rt);
            const __m256 inside = _mm256_castsi256_ps(_mm256_cmpgt_epi32(limit, u));
            const __m256 v =
                _mm256_mask_i32gather_ps(_mm256_setzero_ps(), table, _mm256_srli_epi32(u, 14), inside, 4);
            const __m256 b = _mm256_loadu_ps(best + i);
            const __m256 take = _mm256_and_ps(inside, _mm256_cmp_ps(v, b, _CMP_GT_OQ));
            _mm256_storeu_ps(best + i, _mm256_blendv_ps(b, v, take));
        }
        for (; i < n1; ++i) {
            const std::int32_t u = col[2 * i] + rowTerm;
            if (u <= kInsideMax) {
                const float v = table[u >> 14];
                if (v > best[i])
                    best[i] = v;
            }
        }
    }
}

MP_AVX2 void finishOpacityAVX2(float* A, const float* S, int n, int addam)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 fill = _mm256_set1_ps(addam <= 0 ? 1.0f : 0.0f);
    const __m256 low = _mm256_set1_ps(MP_GEOMETRY_LOW_CLIPPING);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256 a = _mm256_loadu_ps(A + i);
        const __m256 s = _mm256_loadu_ps(S + i);
        a = _mm256_blendv_ps(a, fill, _mm256_cmp_ps(a, zero, _CMP_LT_OQ));
        a = _mm256_blendv_ps(a, _mm256_sub_ps(a, s), _mm256_cmp_ps(s, zero, _CMP_GE_OQ));
        a = _mm256_andnot_ps(_mm256_cmp_ps(a, low, _CMP_LT_OQ), a);
        a = _mm256_blendv_ps(a, one, _mm256_cmp_ps(a, one, _CMP_GT_OQ));
        _mm256_storeu_ps(A + i, a);
    }
    for (; i < n; ++i)
        A[i] = finishOpacity(A[i], S[i], addam);
}

} // namespace

int MP_CalcGeometryNeeded(const MP_Params* params, int g)
{
    if (!params || g < 0 || g >= MP_MAX_PARAMETER)
        return 0;
    int needed = 0;
    for (int s = 0; s < kSets; ++s)
        if (params->p[g][8 * s] != 0.0f)  // NaN compares unequal: counts as in use
            needed = s + 1;
    return needed;
}

int MP_AllocGeometryBuffers(int width, int height)
{
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t n = static_cast<std::size_t>(width > height ? width : height);
    for (int s = 0; s < kSets; ++s) {
        if (g_store.termPairs[s] < n) {
            std::free(g_store.terms[s]);
            g_store.terms[s] = static_cast<std::int32_t*>(MP_Alloc(n * 2 * sizeof(std::int32_t)));
            g_store.termPairs[s] = g_store.terms[s] ? n : 0;
            if (!g_store.terms[s])
                return MP_OUTOFMEMORY;
        }
    }
    const std::size_t h = static_cast<std::size_t>(height);
    if (g_store.rows < h) {
        freeRowLists();
        g_store.addLists = static_cast<std::uint8_t*>(MP_Alloc(h * kSets));
        g_store.subLists = static_cast<std::uint8_t*>(MP_Alloc(h * kSets));
        g_store.addCounts = static_cast<std::int32_t*>(MP_Alloc(h * sizeof(std::int32_t)));
        g_store.subCounts = static_cast<std::int32_t*>(MP_Alloc(h * sizeof(std::int32_t)));
        if (!g_store.addLists || !g_store.subLists || !g_store.addCounts || !g_store.subCounts) {
            freeRowLists();
            return MP_OUTOFMEMORY;
        }
        g_store.rows = h;
        g_store.listsMapped = false;
    }
    return MP_SUCCESS;
}

void MP_FreeGeometryBuffers()
{
    for (int s = 0; s < kSets; ++s) {
        std::free(g_store.terms[s]);
        g_store.terms[s] = nullptr;
        g_store.termPairs[s] = 0;
    }
    freeRowLists();
    g_store.state = PreparedState::None;
}

void MP_TaskGeometryOpacityTable(TaskFuncParams tp)
{
    const float* set = jobSet();
    const float falloff = set[3];
    const float e = set[4];
    const float opacity = set[5];
    const float q = 1.0f / 16383.0f;
    const float inv = 1.0f / (e * MP_GEOMETRY_SHARPNESS_EXP + 1.0f - MP_GEOMETRY_SHARPNESS_EXP);
    float* table = g_tables[g_job.set];
    for (int i = tp.y0; i < tp.y1; ++i)
        table[i] = MP_pow(1.0f - MP_pow(static_cast<float>(i) * q, inv), falloff) * opacity;
}

void MP_TaskGeometryColumnTerms(TaskFuncParams tp)
{
    const float* set = jobSet();
    const float kx = set[1];
    const float e = set[4];
    const float cx = set[6];
    const float w = static_cast<float>(g_job.width);
    std::int32_t* t = g_store.terms[g_job.set];
    for (int x = tp.y0; x < tp.y1; ++x) {
        const float fx = static_cast<float>(x);
        float dist = MP_fabs(fx - cx);
        if (g_job.panorama) {
            // The image wraps around horizontally: take the nearest of the three copies.
            const float left = MP_fabs(fx - w - cx);
            const float right = MP_fabs(fx + w - cx);
            if (left < dist)
                dist = left;
            if (right < dist)
                dist = right;
        }
        t[2 * static_cast<std::size_t>(x)] = toFixed(shapeTerm(dist * kx, e));
    }
}

void MP_TaskGeometryRowTerms(TaskFuncParams tp)
{
    const float* set = jobSet();
    const float ky = set[2];
    const float e = set[4];
    const float cy = set[7];
    std::int32_t* t = g_store.terms[g_job.set];
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float d = MP_fabs(static_cast<float>(y) - cy) * ky;
        t[2 * static_cast<std::size_t>(y) + 1] = toFixed(shapeTerm(d, e));
    }
}

void MP_TaskGeometryRowLists(TaskFuncParams tp)
{
    const MP_Params* params = g_job.params;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y);
        std::uint8_t* add = g_store.addLists + row * kSets;
        std::uint8_t* sub = g_store.subLists + row * kSets;
        int na = 0;
        int ns = 0;
        for (int k = 0; k < params->geometry_addam; ++k) {
            const int s = params->geometry_addidx[k];
            if (g_store.terms[s][2 * row + 1] <= kInsideMax)
                add[na++] = static_cast<std::uint8_t>(s);
        }
        for (int k = 0; k < params->geometry_subam; ++k) {
            const int s = params->geometry_subidx[k];
            if (g_store.terms[s][2 * row + 1] <= kInsideMax)
                sub[ns++] = static_cast<std::uint8_t>(s);
        }
        g_store.addCounts[y] = na;
        g_store.subCounts[y] = ns;
    }
}

int MP_MT_PrepareGeometrySets(int width, int height, int g, MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    if (width <= 0 || height <= 0 || g < 0 || g >= MP_MAX_PARAMETER) {
        params->geometry_needed = 0;
        g_store.state = PreparedState::None;
        return (width <= 0 || height <= 0) ? MP_BADSIZE : MP_SUCCESS;
    }
    const bool allocated = MP_AllocGeometryBuffers(width, height) == MP_SUCCESS;

    g_job.width = width;
    g_job.height = height;
    g_job.row = g;
    g_job.panorama = MP_UI_GetPanoramaMode() != 0;
    g_job.params = params;

    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    bool filled[kSets] = {};
    int active = 0;
    for (int s = 0; s < kSets; ++s) {
        float* set = &params->p[g][8 * s];
        const float direction = set[0];
        if (direction == 0.0f)
            continue;
        ++active;
        if (direction == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = s;
        else if (direction == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = s;

        // From here: reciprocal half-axes in pixels, falloff 0.001..2, shape exponent about
        // 1 (diamond) .. 2 (ellipse) .. 18 (nearly a rectangle), centre in pixels.
        set[1] = 1.0f / ((set[1] * 0.999f + 0.001f) * w);
        set[2] = 1.0f / ((set[2] * 0.999f + 0.001f) * h);
        set[3] = (1.0f - set[3]) * 1.999f + 0.001f;
        const float f = set[4] * 0.999f + 0.001f;
        if (f < 0.5f) {
            set[4] = f * 2.0f + 1.0f;
        } else {
            const float a = (f - 0.5f) * 8.0f;
            set[4] = a * a + 2.0f;
        }
        set[6] = set[6] * w;
        set[7] = set[7] * h;

        if (!allocated)
            continue;
        g_job.set = s;
        SetCache& c = g_cache[s];
        if (set[3] != c.falloff || set[4] != c.exponent || set[5] != c.opacity) {
            c.falloff = set[3];
            c.exponent = set[4];
            c.opacity = set[5];
            filled[s] = true;
            runPass(MP_TaskGeometryOpacityTable, MP_GEOMETRY_TABLE_SIZE);
        }
        runPass(MP_TaskGeometryColumnTerms, width);
        runPass(MP_TaskGeometryRowTerms, height);
        const std::int32_t* t = g_store.terms[s];
        int first = 0, end = width;
        while (first < end && t[2 * static_cast<std::size_t>(first)] > kInsideMax)
            ++first;
        while (end > first && t[2 * static_cast<std::size_t>(end - 1)] > kInsideMax)
            --end;
        g_store.columnFirst[s] = first;
        g_store.columnEnd[s] = end;
    }
    params->geometry_needed = active;

    g_store.width = width;
    g_store.height = height;
    g_store.addam = params->geometry_addam;
    if (active == 0) {
        // Nothing to evaluate; a stray call sees full coverage, as for a record without sets.
        g_store.state = PreparedState::None;
        return MP_SUCCESS;
    }
    if (allocated) {
        if (!g_store.listsMapped) {
            // Every row of the lists is written by the pool: their pages in one call each
            // instead of a fault per page on whichever worker comes first.
            const std::size_t rows = g_store.rows;
            MP_PopulatePages(g_store.addLists, rows * kSets);
            MP_PopulatePages(g_store.subLists, rows * kSets);
            MP_PopulatePages(g_store.addCounts, rows * sizeof(std::int32_t));
            MP_PopulatePages(g_store.subCounts, rows * sizeof(std::int32_t));
            g_store.listsMapped = true;
        }
        runPass(MP_TaskGeometryRowLists, height);
    }

    // An abort skips pool tasks, so tables and terms may be incomplete: forget the tables
    // filled here and let the area be empty.
    const bool aborted = MP_UI_GetAbort() != 0;
    if (aborted)
        for (int s = 0; s < kSets; ++s)
            if (filled[s])
                g_cache[s] = SetCache{};
    g_store.state = (allocated && !aborted) ? PreparedState::Ready : PreparedState::Failed;
    return allocated ? MP_SUCCESS : MP_OUTOFMEMORY;
}

float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int g, const MP_Params* params)
{
    (void)width;
    (void)height;
    (void)g;
    if (g_store.state != PreparedState::Ready)
        return g_store.state == PreparedState::Failed ? 0.0f : 1.0f;
    x = MP_clampIndex(x, g_store.width);
    y = MP_clampIndex(y, g_store.height);
    const std::size_t row = static_cast<std::size_t>(y);
    float A = -1.0f;
    float S = -1.0f;
    strongestOverRow(g_store.addLists + row * kSets, g_store.addCounts[y], y, x, 1, &A);
    strongestOverRow(g_store.subLists + row * kSets, g_store.subCounts[y], y, x, 1, &S);
    return finishOpacity(A, S, params ? params->geometry_addam : g_store.addam);
}

void MP_calcGeometryRowOpacity(int y, int x0, int x1, const MP_Params* params, float* out)
{
    if (!out || x1 <= x0)
        return;
    if (g_store.state != PreparedState::Ready) {
        const float v = g_store.state == PreparedState::Failed ? 0.0f : 1.0f;
        for (int x = x0; x < x1; ++x)
            out[x - x0] = v;
        return;
    }
    const int addam = params ? params->geometry_addam : g_store.addam;
    y = MP_clampIndex(y, g_store.height);
    const std::size_t row = static_cast<std::size_t>(y);
    // Pixels outside the prepared row take the nearest edge pixel, as the per-pixel call does.
    while (x0 < x1 && x0 < 0)
        *out++ = MP_calcGeometryMethodOpacity(x0++, y, 0, 0, 0, params);
    constexpr int kChunk = 1024;
    float sub[kChunk];
    const bool wide = MP_CpuUseAVX2();
    while (x0 < x1 && x0 < g_store.width) {
        int n = x1 - x0;
        if (n > kChunk)
            n = kChunk;
        if (n > g_store.width - x0)
            n = g_store.width - x0;
        if (wide) {
            strongestOverRowAVX2(g_store.addLists + row * kSets, g_store.addCounts[y], y, x0, n, out);
            strongestOverRowAVX2(g_store.subLists + row * kSets, g_store.subCounts[y], y, x0, n, sub);
            finishOpacityAVX2(out, sub, n, addam);
        } else {
            strongestOverRow(g_store.addLists + row * kSets, g_store.addCounts[y], y, x0, n, out);
            strongestOverRow(g_store.subLists + row * kSets, g_store.subCounts[y], y, x0, n, sub);
            for (int i = 0; i < n; ++i)
                out[i] = finishOpacity(out[i], sub[i], addam);
        }
        out += n;
        x0 += n;
    }
    while (x0 < x1)
        *out++ = MP_calcGeometryMethodOpacity(x0++, y, 0, 0, 0, params);
}
