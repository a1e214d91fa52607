/*
 * Holds the shared lookup tables and the single colour job block that every colour driver fills
 * through MP_ColourFillJob before running row workers over it. Workers run either in passes, where
 * threads claim row chunks from an atomic counter, or in one pass of fixed bands. Each span's
 * result then goes through the epilogue: the blend mode's layer rule, opacity mix, clamp to 0..1,
 * selective-area weight and truncated 16-bit store. The SSE and AVX2 variants keep the scalar
 * order of operations, so either gives the same samples. Per-channel 16-bit table lookups and a
 * blend worker over a precomputed intermediate image complete the file.
 */
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_RgbLanes.h"

#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_WarmUp.h"

#include <atomic>
#include <cstddef>
#include <cstring>

#include <immintrin.h>

// One entry per 16-bit sample value; these are globals, so they are shared across operators and
// their warm-up list.
float MP_SharedFloatTable[65536];
float MP_SharedCurveTable[65536];
float MP_SharedFloatTable2[65536];
float MP_SharedFloatTable3[MP_SHAREDFLOATTABLE3_SIZE];
std::int32_t MP_SharedChannelTables[3][65536];
std::int32_t MP_SharedIntTable[65536];

// The single job block: the run functions read it, so MP_ColourFillJob must fill it before any
// pass starts.
MP_ColourJob MP_ColourJobBlock;

namespace {
// Nearly every tonal and colour driver writes one of these on its first run.
const MP_WarmTable g_warmShared[] = {
    {MP_SharedFloatTable, sizeof MP_SharedFloatTable},
    {MP_SharedCurveTable, sizeof MP_SharedCurveTable},
    {MP_SharedFloatTable2, sizeof MP_SharedFloatTable2},
    {MP_SharedFloatTable3, sizeof MP_SharedFloatTable3},
    {MP_SharedChannelTables, sizeof MP_SharedChannelTables},
    {MP_SharedIntTable, sizeof MP_SharedIntTable},
};
} // namespace

int MP_ColourBlendMode(const MP_Params* params, int layerRow)
{
    // Blend mode 0 is returned for a null record or a row outside the record; otherwise the mode
    // comes from the row's first entry.
    if (!params || layerRow < 0 || layerRow >= MP_MAX_PARAMETER)
        return 0;
    return MP_GetLayerType(params->p[layerRow][0]);
}

float MP_ColourOpacity(const MP_Params* params, int layerRow)
{
    // Without a usable row the opacity is 1, which needs no mixing.
    if (!params || layerRow < 0 || layerRow >= MP_MAX_PARAMETER)
        return 1.0f;
    return MP_GetLayerOpacity(params->p[layerRow][1]);
}

bool MP_ColourFillJob(int width, int height, const std::uint16_t* src, std::uint16_t* dst, MP_Params* params,
                      int layerRow, int geometryRow)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    // The task record is zeroed, then given the full width, the record and a pointer back to this
    // block, which is how workers find the job through tp.job.
    j.task = TaskFuncParams{};
    j.task.x1 = width;
    j.task.params = params;
    j.task.job = &j;
    j.width = width;
    j.height = height;
    j.blendMode = MP_ColourBlendMode(params, layerRow);
    j.opacity = MP_ColourOpacity(params, layerRow);
    j.geometryRow = geometryRow;
    j.src = src;
    j.dst = dst;
    j.intermediate = nullptr;
    j.params = params;
    j.table = nullptr;
    std::memset(j.k, 0, sizeof j.k);
    std::memset(j.ik, 0, sizeof j.ik);
    // The stored mode counts by its truncation: 0.9 is 0. Opacity 99.9 already needs the blend.
    const float stored = (params && layerRow >= 0 && layerRow < MP_MAX_PARAMETER) ? params->p[layerRow][0] : 0.0f;
    const bool modeSet = stored >= 1.0f;
    // The full-epilogue worker is needed for a blend mode, an opacity not at least 1 (NaN
    // included, via the negation) or a selective area. For example, a stored mode of 0.9 at
    // opacity 1 without an area gives false, the fast path.
    return modeSet || !(j.opacity >= 1.0f) || (params && params->geometry_needed != 0);
}

void MP_ColourReportProgress(int endRow, int height)
{
    // A non-positive height would divide by zero, so nothing is reported for it.
    if (height <= 0)
        return;
    MP_ReportProgress(MP_CurrentProgressStep, static_cast<float>(endRow) / static_cast<float>(height)
                                                      * MP_CurrentProgressRange + MP_CurrentProgressOffset);
}

namespace {

// Reports after every interval-th pass, counting from pass 0; an interval of 0 or less never
// reports.
struct PassProgress {
    int interval;
    int pass;
};

void afterPass(void* ctx, int endRow, int height)
{
    PassProgress* p = static_cast<PassProgress*>(ctx);
    // With an interval of 3, passes 0, 3, 6 and so on report the row reached.
    if (p->interval > 0 && p->pass % p->interval == 0)
        MP_ColourReportProgress(endRow, height);
    ++p->pass;
}

} // namespace

void MP_RunSharedChunks(MP_SharedRowPass& pass, TaskFuncParams tp)
{
    const int end = pass.end, chunk = pass.chunk;
    for (;;) {
        // Each fetch_add hands out a distinct y0, so two workers never process the same rows. The
        // counter may run past end, after which every claim returns.
        const int y0 = pass.next.fetch_add(chunk, std::memory_order_relaxed);
        if (y0 >= end)
            return;
        tp.y0 = y0;
        // The last chunk is cut at the pass end.
        tp.y1 = y0 + chunk < end ? y0 + chunk : end;
        pass.fn(tp);
    }
}

int MP_StartSharedRowPass(MP_SharedRowPass& pass, MP_TaskFunc worker, MP_TaskFunc fn, const TaskFuncParams& rec,
                          const MP_BandSchedule& s, int k, int first)
{
    const int passEnd = MP_BandEndRow(s, k, s.bands);
    pass.fn = fn;
    // About 32 chunks a band: enough to even out the workers, few enough to cost nothing.
    pass.chunk = MP_max(1, (passEnd - first) / (32 * s.bands));
    pass.end = passEnd;
    // Set before the bands start, since each worker claims rows from it at once.
    pass.next.store(first, std::memory_order_relaxed);
    // The returned row becomes the next pass's first row in MP_ColourRunPasses.
    return MP_MT_StartPassBands(worker, &rec, s, k, first);
}

namespace {
// The one pass object that MP_TaskSharedRows is instantiated on; the passes of a run reuse it one
// after another.
MP_SharedRowPass g_colourPass;
} // namespace

void MP_ColourRunPasses(MP_TaskFunc fn, int progressInterval)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    PassProgress progress{progressInterval, 0};
    const MP_BandSchedule s = MP_MakeBandSchedule(j.height, MP_UI_GetThreadCount());
    int first = 0;
    // Each pass is waited for before progress is reported and before the next pass resets the
    // shared counter.
    for (int k = 0; k < s.passes; ++k) {
        first = MP_StartSharedRowPass(g_colourPass, MP_TaskSharedRows<g_colourPass>, fn, j.task, s, k, first);
        MP_MT_WaitForTasks();
        afterPass(&progress, first, j.height);
    }
}

void MP_ColourRunSinglePass(MP_TaskFunc fn, int bands)
{
    MP_ColourJob& j = MP_ColourJobBlock;
    // Zero or fewer bands default to MP_BandsPerThread bands per thread; the whole height forms
    // one pass.
    if (bands <= 0)
        bands = MP_BandsPerThread * MP_UI_GetThreadCount();
    MP_MT_StartPassBands(fn, &j.task, MP_BandSchedule{j.height, 1, bands}, 0, 0);
    MP_MT_WaitForTasks();
}

void MP_ColourRunTableStage(MP_TaskFunc fn, int parts)
{
    MP_MT_RunTableParts(fn, &MP_ColourJobBlock.task, parts);
}

int MP_ColourSmallTableParts()
{
    const int n = MP_UI_GetThreadCount();
    // Thread count kept to 1..16: 0 threads give 1 part, 24 give 16.
    return n < 16 ? (n < 1 ? 1 : n) : 16;
}

namespace {

// Eight stores of MP_StoreU16 at once: NaN and values not above 0 give 0, values from 1 up give
// 65535, the rest truncate(v x 65535).
inline __m128i storeU16x8(__m128 a, __m128 b)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 scale = _mm_set1_ps(65535.0f);
    // max(v, 0) takes 0 for NaN; min(.., 1) keeps what is left below 1.
    a = _mm_mul_ps(_mm_min_ps(_mm_max_ps(a, zero), one), scale);
    b = _mm_mul_ps(_mm_min_ps(_mm_max_ps(b, zero), one), scale);
    // packs_epi32 saturates as signed, so 0..65535 is shifted into -32768..32767 and the top bit
    // is flipped back after packing. For example, 65535 becomes 32767, packs to 0x7FFF and flips
    // to 0xFFFF; 0 becomes 0x8000 and flips to 0.
    const __m128i bias = _mm_set1_epi32(32768);
    const __m128i ia = _mm_sub_epi32(_mm_cvttps_epi32(a), bias);
    const __m128i ib = _mm_sub_epi32(_mm_cvttps_epi32(b), bias);
    return _mm_xor_si128(_mm_packs_epi32(ia, ib), _mm_set1_epi16(static_cast<short>(0x8000)));
}

// The operator's result clamped as the layer step clamps it: NaN stays NaN.
inline __m128 clampResult(__m128 r)
{
    return _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(_mm_set1_ps(1.0f), r));
}

inline void sourceX8(const std::uint16_t* s, __m128& lo, __m128& hi)
{
    // Eight samples are zero-extended to 32 bits, then converted and scaled to 0..1.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i z = _mm_setzero_si128();
    const __m128 q = _mm_set1_ps(MP_COLOUR_SCALE);
    lo = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(v, z)), q);
    hi = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(v, z)), q);
}

// One sample of the epilogue, as the vector loop computes it.
template <bool Mix, bool Geometry>
inline std::uint16_t epilogueSample(std::uint16_t s, float r, float w, float opacity)
{
    const float o = static_cast<float>(s) * MP_COLOUR_SCALE;
    if constexpr (Mix)
        r = (1.0f - opacity) * o + opacity * r;
    // A NaN fails both compares and stays NaN here, as in clampResult; MP_StoreU16 then decides
    // its store.
    r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    if constexpr (Geometry) {
        // A weight not above 0, NaN included, stores the source sample.
        if (!(w > 0.0f))
            return MP_StoreU16(o);
        return MP_StoreU16((1.0f - w) * o + w * r);
    }
    // 0 x o + 1 x r is r for every clamped r (NaN included).
    return MP_StoreU16(r);
}

// Samples 0 .. 3n-1 after the layer rule: opacity, clamp, area weight (one per sample), store.
// Every operation is the per-pixel one in the same order, eight samples at a time.
template <bool Mix, bool Geometry>
void epilogueSamples(const std::uint16_t* src, const float* res, std::uint16_t* dst, int count, float opacity,
                     const float* weights)
{
    const __m128 t = _mm_set1_ps(opacity);
    const __m128 u = _mm_set1_ps(1.0f - opacity);
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 zero = _mm_setzero_ps();
    int i = 0;
    // Eight samples a step; the rest go through epilogueSample, which does the same operations per
    // sample.
    for (; i + 8 <= count; i += 8) {
        __m128 o[2];
        sourceX8(src + i, o[0], o[1]);
        __m128 v[2];
        for (int h = 0; h < 2; ++h) {
            __m128 r = _mm_loadu_ps(res + i + 4 * h);
            if constexpr (Mix)
                r = _mm_add_ps(_mm_mul_ps(u, o[h]), _mm_mul_ps(t, r));
            r = clampResult(r);
            if constexpr (Geometry) {
                const __m128 w = _mm_loadu_ps(weights + i + 4 * h);
                const __m128 mixed = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, w), o[h]), _mm_mul_ps(w, r));
                const __m128 inside = _mm_cmpgt_ps(w, zero);  // false for NaN too
                r = _mm_or_ps(_mm_and_ps(inside, mixed), _mm_andnot_ps(inside, o[h]));
            }
            v[h] = r;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), storeU16x8(v[0], v[1]));
    }
    for (; i < count; ++i)
        dst[i] = epilogueSample<Mix, Geometry>(src[i], res[i], Geometry ? weights[i] : 1.0f, opacity);
}

// The layer rule of type T over n pixels into out (3n samples). Per-sample rules run as one
// loop over the samples, which the compiler vectorises.
template <int T>
__attribute__((always_inline)) inline void ruleSpan(const std::uint16_t* src, const float* res,
                                                    float* __restrict out, int n)
{
    // Rules that read only their own sample run over all 3n samples in one loop; the others take
    // the whole pixel as MP_float3, since the rule mixes channels.
    if constexpr (MP_LayerRuleIsPerSample<T>) {
        for (int i = 0; i < 3 * n; ++i)
            out[i] = MP_LayerSampleRule<T>(static_cast<float>(src[i]) * MP_COLOUR_SCALE, res[i]);
    } else {
        for (int i = 0; i < n; ++i) {
            const std::uint16_t* s = src + 3 * i;
            const MP_float3 O{static_cast<float>(s[0]) * MP_COLOUR_SCALE, static_cast<float>(s[1]) * MP_COLOUR_SCALE,
                              static_cast<float>(s[2]) * MP_COLOUR_SCALE};
            MP_float3 R{res[3 * i], res[3 * i + 1], res[3 * i + 2]};
            MP_LayerRule<T>(O, R);
            out[3 * i] = R.r;
            out[3 * i + 1] = R.g;
            out[3 * i + 2] = R.b;
        }
    }
}

// The rule of type T over a span, then the epilogue shared by every type (area: nullptr without
// one).
template <int T>
void epilogueSpan(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n, float opacity,
                  const float* area)
{
    const float* r = res;
    float ruled[3 * MP_COLOUR_SPAN];
    // Type 0 has no rule: res goes to the epilogue as it is.
    if constexpr (T > 0) {
        ruleSpan<T>(src, res, ruled, n);
        r = ruled;
    }
    float weights[3 * MP_COLOUR_SPAN];
    // The source is read again per sample: dst may be src.
    if (area) {
        // The pixel's area weight is copied to its three samples, since epilogueSamples takes one
        // weight per sample.
        for (int i = 0; i < n; ++i)
            weights[3 * i] = weights[3 * i + 1] = weights[3 * i + 2] = area[i];
        // Only an opacity below 1 takes the mixing variant.
        if (opacity < 1.0f)
            epilogueSamples<true, true>(src, r, dst, 3 * n, opacity, weights);
        else
            epilogueSamples<false, true>(src, r, dst, 3 * n, opacity, weights);
    } else if (opacity < 1.0f) {
        // weights is left unset on this path; the variant without geometry never reads it.
        epilogueSamples<true, false>(src, r, dst, 3 * n, opacity, weights);
    } else {
        epilogueSamples<false, false>(src, r, dst, 3 * n, opacity, weights);
    }
}

// The wide path: eight pixels (24 samples) per step, the area weight of each pixel spread over
// its three samples in registers. The same operations in the same order as epilogueSamples.

MP_AVX2 inline __m256 sourceAVX(const std::uint16_t* s)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v)), _mm256_set1_ps(MP_COLOUR_SCALE));
}

template <int Mix, int Geometry>
MP_AVX2 inline __m256 sampleAVX(__m256 o, __m256 r, __m256 w, __m256 t, __m256 u, bool mix, bool geometry)
{
    // MP_ColourStepTaken combines the template choice with the runtime flag to decide whether each
    // step runs.
    if (MP_ColourStepTaken(Mix, mix))
        r = _mm256_add_ps(_mm256_mul_ps(u, o), _mm256_mul_ps(t, r));
    r = _mm256_max_ps(_mm256_setzero_ps(), _mm256_min_ps(_mm256_set1_ps(1.0f), r));
    if (MP_ColourStepTaken(Geometry, geometry)) {
        const __m256 mixed =
            _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), w), o), _mm256_mul_ps(w, r));
        const __m256 inside = _mm256_cmp_ps(w, _mm256_setzero_ps(), _CMP_GT_OQ);  // false for NaN too
        // blendv picks the mixed value where the weight is above 0 and the source elsewhere.
        r = _mm256_blendv_ps(o, mixed, inside);
    }
    return r;
}

// A per-sample layer rule over eight samples; the loop of fixed length vectorises, and every lane
// takes the scalar rule's operations in its order.
template <int T>
MP_AVX2 inline __m256 ruleAVX(__m256 o, __m256 r)
{
    // Multiply is taken as one vector product; every other rule runs sample by sample through
    // arrays.
    if constexpr (T == MP_LAYER_MULTIPLY) {
        return _mm256_mul_ps(r, o);
    } else {
        alignas(32) float os[8];
        alignas(32) float rs[8];
        _mm256_store_ps(os, o);
        _mm256_store_ps(rs, r);
        for (int j = 0; j < 8; ++j)
            rs[j] = MP_LayerSampleRule<T>(os[j], rs[j]);
        return _mm256_load_ps(rs);
    }
}

// Rule: a per-sample layer rule applied in the same loop (0: res already holds the ruled result),
// so the source is loaded and converted once.
template <int Mix, int Geometry, int Rule = 0>
MP_AVX2 void epilogueSamplesAVX2(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n,
                                 float opacity, const float* area)
{
    const bool mix = opacity < 1.0f, geometry = area != nullptr;
    const __m256 t = _mm256_set1_ps(opacity);
    const __m256 u = _mm256_set1_ps(1.0f - opacity);
    // The 24 samples of eight pixels take pixel weights 0,0,0,1,1,1,2,2, then 2,3,3,3,4,4,4,5,
    // then 5,5,6,6,6,7,7,7, so each weight covers its pixel's three samples.
    const __m256i spread0 = _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2);
    const __m256i spread1 = _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5);
    const __m256i spread2 = _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7);
    const __m256i bias = _mm256_set1_epi32(32768);
    const __m256i flip = _mm256_set1_epi16(static_cast<short>(0x8000));
    int p = 0;
    for (; p + 8 <= n; p += 8) {
        const int i = 3 * p;
        // The weights stay 0 without an area and are then unused.
        __m256 w0 = _mm256_setzero_ps(), w1 = w0, w2 = w0;
        if (MP_ColourStepTaken(Geometry, geometry)) {
            const __m256 a = _mm256_loadu_ps(area + p);
            w0 = _mm256_permutevar8x32_ps(a, spread0);
            w1 = _mm256_permutevar8x32_ps(a, spread1);
            w2 = _mm256_permutevar8x32_ps(a, spread2);
        }
        const __m256 o0 = sourceAVX(src + i);
        const __m256 o1 = sourceAVX(src + i + 8);
        const __m256 o2 = sourceAVX(src + i + 16);
        __m256 r0 = _mm256_loadu_ps(res + i);
        __m256 r1 = _mm256_loadu_ps(res + i + 8);
        __m256 r2 = _mm256_loadu_ps(res + i + 16);
        if constexpr (Rule > 0) {
            r0 = ruleAVX<Rule>(o0, r0);
            r1 = ruleAVX<Rule>(o1, r1);
            r2 = ruleAVX<Rule>(o2, r2);
        }
        const __m256 v0 = sampleAVX<Mix, Geometry>(o0, r0, w0, t, u, mix, geometry);
        const __m256 v1 = sampleAVX<Mix, Geometry>(o1, r1, w1, t, u, mix, geometry);
        const __m256 v2 = sampleAVX<Mix, Geometry>(o2, r2, w2, t, u, mix, geometry);
        // Signed packing of values biased by -32768, then the bias flipped back in 16 bits.
        const __m256i a = _mm256_sub_epi32(rgblanes::storeU16x8(v0), bias);
        const __m256i b = _mm256_sub_epi32(rgblanes::storeU16x8(v1), bias);
        const __m256i c = _mm256_sub_epi32(rgblanes::storeU16x8(v2), bias);
        // The 256-bit pack works within 128-bit halves, giving a-low, b-low, a-high, b-high;
        // permute 0xD8 reorders the quadwords into a then b.
        const __m256i ab = _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8);
        // The eight c values are packed from their two halves into the last 16 samples of the
        // step.
        const __m128i cc = _mm_packs_epi32(_mm256_castsi256_si128(c), _mm256_extracti128_si256(c, 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_xor_si256(ab, flip));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 16), _mm_xor_si128(cc, _mm256_castsi256_si128(flip)));
    }
    // The remaining pixels go sample by sample through epilogueSample with the same rule, mix and
    // weight choices.
    for (; p < n; ++p) {
        for (int c = 0; c < 3; ++c) {
            float r = res[3 * p + c];
            if constexpr (Rule > 0)
                r = MP_LayerSampleRule<Rule>(static_cast<float>(src[3 * p + c]) * MP_COLOUR_SCALE, r);
            const std::uint16_t s = src[3 * p + c];
            const bool m = MP_ColourStepTaken(Mix, mix);
            if (MP_ColourStepTaken(Geometry, geometry))
                dst[3 * p + c] = m ? epilogueSample<true, true>(s, r, area[p], opacity)
                                   : epilogueSample<false, true>(s, r, area[p], opacity);
            else
                dst[3 * p + c] = m ? epilogueSample<true, false>(s, r, 1.0f, opacity)
                                   : epilogueSample<false, false>(s, r, 1.0f, opacity);
        }
    }
}

// The rule of type T over a span, then the epilogue shared by every type.
template <int T>
MP_AVX2 void epilogueSpanAVX2(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n, float opacity,
                              const float* area)
{
    // A per-sample rule is fused into the epilogue loop; other rules are applied first by ruleSpan
    // into a local buffer.
    if constexpr (T > 0 && MP_LayerRuleIsPerSample<T>) {
        // Each sample's rule reads only its own source sample, converted once with the epilogue's.
        epilogueSamplesAVX2<MP_COLOUR_STEP_CHOSEN, MP_COLOUR_STEP_CHOSEN, T>(src, res, dst, n, opacity, area);
        return;
    }
    const float* r = res;
    float ruled[3 * MP_COLOUR_SPAN];
    if constexpr (T > 0) {
        ruleSpan<T>(src, res, ruled, n);
        r = ruled;
    }
    // The source is read again per sample: dst may be src.
    if (area) {
        if (opacity < 1.0f)
            epilogueSamplesAVX2<1, 1>(src, r, dst, n, opacity, area);
        else
            epilogueSamplesAVX2<0, 1>(src, r, dst, n, opacity, area);
    } else if (opacity < 1.0f) {
        epilogueSamplesAVX2<1, 0>(src, r, dst, n, opacity, area);
    } else {
        epilogueSamplesAVX2<0, 0>(src, r, dst, n, opacity, area);
    }
}

} // namespace

namespace {

// The source stored again: what the epilogue writes where the area weight is 0.
void sourceSpan(const std::uint16_t* src, std::uint16_t* dst, int count)
{
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128 lo, hi;
        sourceX8(src + i, lo, hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), storeU16x8(lo, hi));
    }
    for (; i < count; ++i)
        dst[i] = MP_StoreU16(static_cast<float>(src[i]) * MP_COLOUR_SCALE);
}

MP_AVX2 void sourceSpanAVX2(const std::uint16_t* src, std::uint16_t* dst, int count)
{
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i bias = _mm256_set1_epi32(32768);
        const __m256i a = _mm256_sub_epi32(rgblanes::storeU16x8(sourceAVX(src + i)), bias);
        const __m256i b = _mm256_sub_epi32(rgblanes::storeU16x8(sourceAVX(src + i + 8)), bias);
        const __m256i ab = _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i),
                            _mm256_xor_si256(ab, _mm256_set1_epi16(static_cast<short>(0x8000))));
    }
    for (; i < count; ++i)
        dst[i] = MP_StoreU16(static_cast<float>(src[i]) * MP_COLOUR_SCALE);
}

// NaN is outside, as in the epilogue (an ordered compare is false for it).
bool anyInside(const float* area, int n)
{
    const __m128 zero = _mm_setzero_ps();
    __m128 any = zero;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        any = _mm_or_ps(any, _mm_cmpgt_ps(_mm_loadu_ps(area + i), zero));
        any = _mm_or_ps(any, _mm_cmpgt_ps(_mm_loadu_ps(area + i + 4), zero));
    }
    bool inside = _mm_movemask_ps(any) != 0;
    for (; i < n; ++i)
        inside |= area[i] > 0.0f;
    return inside;
}

} // namespace

bool MP_ColourSpanArea(int x0, int n, int y, const MP_ColourJob& job, float* area)
{
    // Without a selective area, area is left unwritten and every span counts as reached.
    if (!(job.params && job.params->geometry_needed != 0))
        return true;
    // Weights for columns x0..x0+n of row y; the span is reached only if one of them is above 0.
    MP_calcGeometryRowOpacity(y, x0, x0 + n, job.params, area);
    return anyInside(area, n);
}

void MP_ColourSourceSpan(const std::uint16_t* src, std::uint16_t* dst, int n)
{
    // The source goes through the same float scale and MP_StoreU16 store as the epilogue at weight
    // 0, over 3n samples.
    if (MP_CpuUseAVX2())
        sourceSpanAVX2(src, dst, 3 * n);
    else
        sourceSpan(src, dst, 3 * n);
}

void MP_ColourEpilogueSpanArea(const std::uint16_t* src, const float* res, std::uint16_t* dst, int n,
                               const float* area, const MP_ColourJob& job)
{
    const bool wide = MP_CpuUseAVX2();
    // The blend mode picks a compile-time layer type; the AVX2 or SSE variant is chosen on each
    // call.
    MP_DispatchLayerMethod(job.blendMode, [&](auto t) {
        constexpr int T = decltype(t)::value;
        if (wide)
            epilogueSpanAVX2<T>(src, res, dst, n, job.opacity, area);
        else
            epilogueSpan<T>(src, res, dst, n, job.opacity, area);
    });
}

void MP_ColourEpilogueSpan(const std::uint16_t* src, const float* res, std::uint16_t* dst, int x0, int n, int y,
                           const MP_ColourJob& job)
{
    const bool geometry = job.params && job.params->geometry_needed != 0;
    float area[MP_COLOUR_SPAN];
    // Where no weight is above 0, the operator's result is ignored and the source is stored as the
    // epilogue would store it.
    if (!MP_ColourSpanArea(x0, n, y, job, area)) {
        MP_ColourSourceSpan(src, dst, n);
        return;
    }
    MP_ColourEpilogueSpanArea(src, res, dst, n, geometry ? area : nullptr, job);
}

namespace {

// Eight 16-bit entries fetched by 32-bit gathers at their byte offsets (scale 2), the upper
// halves dropped: the entry after each read one must exist.
MP_AVX2 inline __m256i gatherU16(const std::uint16_t* tables, __m256i index)
{
    // Scale 2 turns each entry index into a byte offset. Each 32-bit read takes that entry in its
    // low half on little-endian x86, and the mask drops the next entry.
    const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(tables), index, 2);
    return _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF));
}

MP_AVX2 void lookupSamplesAVX2(const std::uint16_t* tables, int stride, const std::uint16_t* src, std::uint16_t* dst,
                               std::size_t count)
{
    // Channel of sample 8k + j is (8k + j) mod 3: three offset patterns repeat every 24 samples.
    const int a = 0, b = stride, c = 2 * stride;
    // Sample 8k + j belongs to channel (8k + j) mod 3, so the offsets of the three groups start at
    // red, blue and green. For example, samples 8 and 16 are blue and green.
    const __m256i off0 = _mm256_setr_epi32(a, b, c, a, b, c, a, b);
    const __m256i off1 = _mm256_setr_epi32(c, a, b, c, a, b, c, a);
    const __m256i off2 = _mm256_setr_epi32(b, c, a, b, c, a, b, c);
    std::size_t i = 0;
    for (; i + 24 <= count; i += 24) {
        const __m256i s0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
        const __m256i s1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8)));
        const __m256i s2 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16)));
        const __m256i v0 = gatherU16(tables, _mm256_add_epi32(s0, off0));
        const __m256i v1 = gatherU16(tables, _mm256_add_epi32(s1, off1));
        const __m256i v2 = gatherU16(tables, _mm256_add_epi32(s2, off2));
        // The gathered values are at most 65535, so the unsigned pack keeps them; the permute
        // restores sample order across the halves.
        const __m256i v01 = _mm256_permute4x64_epi64(_mm256_packus_epi32(v0, v1), 0xD8);
        const __m128i v22 = _mm_packus_epi32(_mm256_castsi256_si128(v2), _mm256_extracti128_si256(v2, 1));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v01);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 16), v22);
    }
    // Samples left over from the 24-sample steps take their channel from i mod 3.
    for (; i < count; ++i)
        dst[i] = tables[static_cast<std::size_t>(i % 3) * static_cast<std::size_t>(stride) + src[i]];
}

} // namespace

void MP_ColourLookupSamples(const std::uint16_t* tables, int stride, const std::uint16_t* src, std::uint16_t* dst,
                            std::size_t count)
{
    if (MP_CpuUseAVX2()) {
        lookupSamplesAVX2(tables, stride, src, dst, count);
        return;
    }
    // The tables lie one after another, stride entries apart, in channel order red, green, blue.
    const std::size_t st = static_cast<std::size_t>(stride);
    const std::uint16_t* t0 = tables;
    const std::uint16_t* t1 = tables + st;
    const std::uint16_t* t2 = tables + 2 * st;
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const std::uint16_t r = src[i], g = src[i + 1], b = src[i + 2];
        dst[i] = t0[r];
        dst[i + 1] = t1[g];
        dst[i + 2] = t2[b];
    }
    // A count that is not a multiple of 3 still uses i mod 3 for the leftover samples.
    for (; i < count; ++i)
        dst[i] = tables[static_cast<std::size_t>(i % 3) * st + src[i]];
}

namespace {

void finalBlendRows(const TaskFuncParams& tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::uint16_t* mid = static_cast<const std::uint16_t*>(j.intermediate);
    // Without an intermediate image, source or destination, the band is left unwritten.
    if (!mid || !j.src || !j.dst)
        return;
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    float res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = stride * static_cast<std::size_t>(y);
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = j.width - x0 < MP_COLOUR_SPAN ? j.width - x0 : MP_COLOUR_SPAN;
            const std::size_t at = row + 3 * static_cast<std::size_t>(x0);
            // The intermediate sample, scaled to 0..1, acts as the operator's result for the
            // epilogue.
            for (int i = 0; i < 3 * n; ++i)
                res[i] = static_cast<float>(mid[at + i]) * MP_COLOUR_SCALE;
            MP_ColourEpilogueSpan(j.src + at, res, j.dst + at, x0, n, y, j);
        }
    }
}

} // namespace

// Both entry points run the same blend over the 16-bit intermediate image.
void MP_TaskFinalBlendRow4(TaskFuncParams tp) { finalBlendRows(tp); }
void MP_TaskFinalBlendRow10(TaskFuncParams tp) { finalBlendRows(tp); }
