#include "engine/image/MP_BoxBlur.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Cpu.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include <emmintrin.h>
#include <immintrin.h>

// One core serves every member: a row pass and a column pass over running sums, instantiated
// per sample layout, edge rule and normalisation. Sums are 32-bit for 16-bit data unless the
// window passes 32,767 samples (where full-scale sums would overflow); then 64-bit, with the
// same results wherever 32 bits suffice.

namespace {

enum class Norm {
    Fixed,       // ((S >> 8) x D) >> 8 in both directions
    FloatPlane,  // S x f in both directions, the column result not below 0
    FloatRaw,    // raw row sums, column sums x f / (2r + 1)
};

template <typename T, typename A, int Stride, int NCh, int ChStep, bool Wrap, Norm N>
struct Cfg {
    using Sample = T;
    using Sum = A;
    static constexpr int stride = Stride;    // samples per pixel
    static constexpr int channels = NCh;     // samples blurred per pixel
    static constexpr int channelStep = ChStep;
    static constexpr bool wrap = Wrap;
    static constexpr Norm norm = N;
    // Every sample of a pixel is blurred: the samples of a row form one flat run.
    static constexpr bool flat = NCh == Stride && ChStep == 1;
};

struct PassJob {
    int width;
    int height;
    int radius;
    const void* in;
    void* out;
    void* sums;        // column pass: `channels` running sums per column, 8 bytes apart at most
    std::int32_t d;    // floor(65536 / (2r + 1))
    float f;           // 1 / (2r + 1)
    float g;           // (1 / (2r + 1)) / (2r + 1)
    void* ring;        // fused pass: the last 2r + 3 row results, ringStride samples apart
    std::size_t ringStride;
};

// 16-bit samples with 32-bit sums and the fixed normalisation: ((S >> 8) x D) >> 8 in vectors.
// While the window holds at most 127 samples, S >> 8 and D both fit 15 bits and one
// multiply-add of 16-bit halves (the upper halves zero) gives the exact 32-bit product.
template <class C>
constexpr bool kFixed16 = std::is_same_v<typename C::Sample, std::uint16_t> && std::is_same_v<typename C::Sum, std::int32_t>
                          && C::norm == Norm::Fixed;

inline bool vectorWindow(int radius) { return radius >= 1 && 2 * radius + 1 <= 127; }

inline __m128i fixedValue4(__m128i sums, __m128i d)
{
    return _mm_srli_epi32(_mm_madd_epi16(_mm_srli_epi32(sums, 8), d), 8);
}

// Two vectors of 0..65535 in 32-bit lanes to eight 16-bit samples.
inline __m128i packU16(__m128i lo, __m128i hi)
{
    const __m128i bias = _mm_set1_epi32(32768);
    return _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(lo, bias), _mm_sub_epi32(hi, bias)),
                         _mm_set1_epi16(static_cast<short>(0x8000)));
}

// Wide forms of the fixed 16-bit loops: the same integer sums, eight or sixteen lanes at once.
#define MP_FIXED_VALUE8(sums, d) _mm256_srli_epi32(_mm256_madd_epi16(_mm256_srli_epi32((sums), 8), (d)), 8)

// Four samples from each of two rows, widened, row 0 in the low half.
#define MP_ROW_PAIR(p0, p1)                                                                                            \
    _mm256_inserti128_si256(                                                                                           \
        _mm256_castsi128_si256(_mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)))),            \
        _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1))), 1)

// Column sums to values and on by one row, sixteen samples a step; returns the samples done.
MP_AVX2 int storeAndSlideFixedAVX2(std::int32_t* __restrict sum,
                                                           const std::uint16_t* __restrict pa,
                                                           const std::uint16_t* __restrict pb,
                                                           std::uint16_t* __restrict o, int count, std::int32_t dv)
{
    const __m256i d = _mm256_set1_epi32(dv);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        __m256i* sp = reinterpret_cast<__m256i*>(sum + i);
        const __m256i s0 = _mm256_loadu_si256(sp);
        const __m256i s1 = _mm256_loadu_si256(sp + 1);
        const __m256i packed = _mm256_packus_epi32(MP_FIXED_VALUE8(s0, d), MP_FIXED_VALUE8(s1, d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + i), _mm256_permute4x64_epi64(packed, 0xD8));
        const __m128i* qa = reinterpret_cast<const __m128i*>(pa + i);
        const __m128i* qb = reinterpret_cast<const __m128i*>(pb + i);
        const __m256i a0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(qa));
        const __m256i a1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(qa + 1));
        const __m256i b0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(qb));
        const __m256i b1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(qb + 1));
        _mm256_storeu_si256(sp, _mm256_add_epi32(s0, _mm256_sub_epi32(a0, b0)));
        _mm256_storeu_si256(sp + 1, _mm256_add_epi32(s1, _mm256_sub_epi32(a1, b1)));
    }
    return i;
}

// Row sums of two RGB16 rows in one vector (the three sums of row 0 in the low half, of row 1 in
// the high half), pixels x .. end - 1; pixel x + r must be inside the row and the four-sample
// stores inside the spans. The window's leaving pixel is clamped to 0.
MP_AVX2 void rowPairFixedAVX2(const std::uint16_t* in0, const std::uint16_t* in1,
                                                      std::int32_t* sum0, std::int32_t* sum1, int x, int end, int r,
                                                      std::int32_t dv, std::uint16_t* out0, std::uint16_t* out1)
{
    const __m256i d = _mm256_set1_epi32(dv);
    __m256i v = _mm256_setr_epi32(sum0[0], sum0[1], sum0[2], 0, sum1[0], sum1[1], sum1[2], 0);
    for (; x < end; ++x) {
        const std::size_t a = 3 * static_cast<std::size_t>(x + r);
        const std::size_t b = 3 * static_cast<std::size_t>(x - r > 0 ? x - r : 0);
        const __m256i entering = MP_ROW_PAIR(in0 + a, in1 + a);
        const __m256i now = _mm256_add_epi32(v, entering);
        v = _mm256_add_epi32(v, _mm256_sub_epi32(entering, MP_ROW_PAIR(in0 + b, in1 + b)));
        const __m256i q = _mm256_packus_epi32(MP_FIXED_VALUE8(now, d), _mm256_setzero_si256());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out0), _mm256_castsi256_si128(q));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out1), _mm256_extracti128_si256(q, 1));
        out0 += 3;
        out1 += 3;
    }
    alignas(32) std::int32_t back[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(back), v);
    for (int c = 0; c < 3; ++c) {
        sum0[c] = back[c];
        sum1[c] = back[4 + c];
    }
}

#undef MP_ROW_PAIR
#undef MP_FIXED_VALUE8

template <class C>
inline typename C::Sample rowValue(typename C::Sum s, const PassJob& j)
{
    using T = typename C::Sample;
    using A = typename C::Sum;
    if constexpr (C::norm == Norm::Fixed)
        return static_cast<T>(((s >> 8) * static_cast<A>(j.d)) >> 8);
    else if constexpr (C::norm == Norm::FloatPlane)
        return s * j.f;
    else
        return s;
}

template <class C>
inline typename C::Sample columnValue(typename C::Sum s, const PassJob& j)
{
    using T = typename C::Sample;
    using A = typename C::Sum;
    if constexpr (C::norm == Norm::Fixed) {
        return static_cast<T>(((s >> 8) * static_cast<A>(j.d)) >> 8);
    } else if constexpr (C::norm == Norm::FloatPlane) {
        const float v = s * j.f;
        return v > 0.0f ? v : 0.0f;
    } else {
        return s * j.g;
    }
}

template <class C>
void rowPass(const PassJob& j, int y0, int y1)
{
    using T = typename C::Sample;
    using A = typename C::Sum;
    constexpr int S = C::stride;
    const int w = j.width;
    const int r = j.radius;  // at most w - 1, so one fold brings any window index into the row
    const std::size_t rowSamples = static_cast<std::size_t>(w) * S;
    for (int y = y0; y < y1; ++y) {
        const T* in = static_cast<const T*>(j.in) + static_cast<std::size_t>(y) * rowSamples;
        T* out = static_cast<T*>(j.out) + static_cast<std::size_t>(y) * rowSamples;
        A sum[C::channels];
        for (int c = 0; c < C::channels; ++c) {
            const int o = c * C::channelStep;
            if constexpr (C::wrap) {
                sum[c] = A(0);
                for (int k = -r; k < r; ++k)
                    sum[c] += in[static_cast<std::size_t>(k < 0 ? k + w : k) * S + o];
            } else {
                sum[c] = static_cast<A>(r) * static_cast<A>(in[o]);
                for (int k = 0; k < r; ++k)
                    sum[c] += in[static_cast<std::size_t>(k) * S + o];
            }
        }
        // Away from both edges no index folds; only the edge stretches fold.
        const int innerFirst = r;
        const int innerEnd = w - r > r ? w - r : r;
        auto step = [&](int x, int a, int b) {
            const T* pa = in + static_cast<std::size_t>(a) * S;
            const T* pb = in + static_cast<std::size_t>(b) * S;
            T* po = out + static_cast<std::size_t>(x) * S;
            for (int c = 0; c < C::channels; ++c) {
                const int o = c * C::channelStep;
                sum[c] += pa[o];
                po[o] = rowValue<C>(sum[c], j);
                sum[c] -= pb[o];
            }
        };
        auto folded = [&](int x) {
            int a = x + r;
            if (a >= w)
                a = C::wrap ? a - w : w - 1;
            int b = x - r;
            if (b < 0)
                b = C::wrap ? b + w : 0;
            step(x, a, b);
        };
        int x = 0;
        for (; x < innerFirst && x < w; ++x)
            folded(x);
        if constexpr (kFixed16<C> && S == 3 && C::channels == 3 && C::channelStep == 1) {
            // The three sums of a pixel in one vector. A load takes four samples and a store
            // writes four: the fourth belongs to the next pixel, read harmlessly and written
            // again there. The last inner pixel stays scalar, so no load leaves the row.
            if (vectorWindow(r) && x < innerEnd - 1) {
                const __m128i zero = _mm_setzero_si128();
                const __m128i d = _mm_set1_epi32(j.d);
                __m128i v = _mm_setr_epi32(sum[0], sum[1], sum[2], 0);
                for (; x < innerEnd - 1; ++x) {
                    const T* pa = in + static_cast<std::size_t>(x + r) * S;
                    const T* pb = in + static_cast<std::size_t>(x - r) * S;
                    v = _mm_add_epi32(v, _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pa)), zero));
                    const __m128i o = fixedValue4(v, d);
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + static_cast<std::size_t>(x) * S), packU16(o, o));
                    v = _mm_sub_epi32(v, _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pb)), zero));
                }
                alignas(16) std::int32_t back[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(back), v);
                sum[0] = back[0];
                sum[1] = back[1];
                sum[2] = back[2];
            }
        }
        for (; x < innerEnd; ++x)
            step(x, x + r, x - r);
        for (; x < w; ++x)
            folded(x);
    }
}

// Adds (sign +1) or updates by the difference of two rows, over the columns of one task.
template <class C>
inline void addRow(typename C::Sum* sum, const typename C::Sample* p, int n)
{
    if constexpr (C::flat) {
        for (int i = 0; i < n * C::stride; ++i)
            sum[i] += p[i];
    } else {
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < C::channels; ++c)
                sum[x * C::channels + c] += p[x * C::stride + c * C::channelStep];
    }
}

template <class C>
inline void slideRow(typename C::Sum* sum, const typename C::Sample* pa, const typename C::Sample* pb, int n)
{
    using A = typename C::Sum;
    if constexpr (C::flat) {
        for (int i = 0; i < n * C::stride; ++i)
            sum[i] += static_cast<A>(pa[i]) - static_cast<A>(pb[i]);
    } else {
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < C::channels; ++c) {
                const int s = x * C::stride + c * C::channelStep;
                sum[x * C::channels + c] += static_cast<A>(pa[s]) - static_cast<A>(pb[s]);
            }
    }
}

template <class C>
inline void storeRow(const typename C::Sum* sum, typename C::Sample* o, int n, const PassJob& j)
{
    if constexpr (C::flat) {
        for (int i = 0; i < n * C::stride; ++i)
            o[i] = columnValue<C>(sum[i], j);
    } else {
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < C::channels; ++c)
                o[x * C::stride + c * C::channelStep] = columnValue<C>(sum[x * C::channels + c], j);
    }
}

inline int wrapIndex(std::int64_t k, int size)
{
    std::int64_t m = k % size;
    return static_cast<int>(m < 0 ? m + size : m);
}

// Stores row values from the sums and moves the window on by one row in the same sweep, so
// the sums are read once per row.
template <class C>
inline void storeAndSlide(typename C::Sum* sum, const typename C::Sample* pa, const typename C::Sample* pb,
                          typename C::Sample* o, int n, const PassJob& j)
{
    using A = typename C::Sum;
    int i = 0;
    if constexpr (kFixed16<C> && C::flat) {
        if (vectorWindow(j.radius)) {
            if (MP_CpuUseAVX2())
                i = storeAndSlideFixedAVX2(sum, pa, pb, o, n * C::stride, j.d);
            const __m128i zero = _mm_setzero_si128();
            const __m128i d = _mm_set1_epi32(j.d);
            for (; i + 8 <= n * C::stride; i += 8) {
                __m128i* sp = reinterpret_cast<__m128i*>(sum + i);
                const __m128i s0 = _mm_loadu_si128(sp);
                const __m128i s1 = _mm_loadu_si128(sp + 1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), packU16(fixedValue4(s0, d), fixedValue4(s1, d)));
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + i));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + i));
                _mm_storeu_si128(sp, _mm_sub_epi32(_mm_add_epi32(s0, _mm_unpacklo_epi16(a, zero)), _mm_unpacklo_epi16(b, zero)));
                _mm_storeu_si128(sp + 1,
                                 _mm_sub_epi32(_mm_add_epi32(s1, _mm_unpackhi_epi16(a, zero)), _mm_unpackhi_epi16(b, zero)));
            }
        }
    }
    if constexpr (C::flat) {
        for (; i < n * C::stride; ++i) {
            o[i] = columnValue<C>(sum[i], j);
            sum[i] += static_cast<A>(pa[i]) - static_cast<A>(pb[i]);
        }
    } else {
        storeRow<C>(sum, o, n, j);
        slideRow<C>(sum, pa, pb, n);
    }
}

// Columns x0..x1-1, walking the rows in order with one running sum per column and channel.
template <class C>
void columnBlock(const PassJob& j, int x0, int x1)
{
    using T = typename C::Sample;
    using A = typename C::Sum;
    const int n = x1 - x0;
    if (n <= 0)
        return;
    const int h = j.height;
    const int r = j.radius;
    const std::size_t rowSamples = static_cast<std::size_t>(j.width) * C::stride;
    const T* in = static_cast<const T*>(j.in) + static_cast<std::size_t>(x0) * C::stride;
    T* out = static_cast<T*>(j.out) + static_cast<std::size_t>(x0) * C::stride;
    A* sum = static_cast<A*>(j.sums) + static_cast<std::size_t>(x0) * C::channels;
    auto row = [&](int y) { return in + static_cast<std::size_t>(y) * rowSamples; };

    for (int i = 0; i < n * C::channels; ++i)
        sum[i] = A(0);
    for (std::int64_t k = -r; k <= r; ++k) {
        const int y = C::wrap ? wrapIndex(k, h) : static_cast<int>(k < 0 ? 0 : (k >= h ? h - 1 : k));
        addRow<C>(sum, row(y), n);
    }
    // Rows entering (y + r + 1) and leaving (y - r) the window.
    int ia, ib;
    std::int64_t leaving = -static_cast<std::int64_t>(r);
    if constexpr (C::wrap) {
        ia = wrapIndex(static_cast<std::int64_t>(r) + 1, h);
        ib = wrapIndex(leaving, h);
    } else {
        ia = static_cast<int>(MP_min(r, h - 2) + 1);
        ib = 0;
    }
    for (int y = 0; y < h; ++y) {
        T* o = out + static_cast<std::size_t>(y) * rowSamples;
        if (y == h - 1) {
            storeRow<C>(sum, o, n, j);
            break;
        }
        storeAndSlide<C>(sum, row(ia), row(ib), o, n, j);
        if constexpr (C::wrap) {
            ia = ia + 1 == h ? 0 : ia + 1;
            ib = ib + 1 == h ? 0 : ib + 1;
        } else {
            ia = ia + 1 < h ? ia + 1 : h - 1;
            ++leaving;
            ib = leaving > 0 ? static_cast<int>(leaving) : 0;
        }
    }
}

// Column blocks narrow enough for their sums to stay in the first-level cache.
template <class C>
void columnPass(const PassJob& j, int x0, int x1)
{
    constexpr int kBlockPixels = 1024;
    for (int b = x0; b < x1; b += kBlockPixels)
        columnBlock<C>(j, b, x1 - b > kBlockPixels ? b + kBlockPixels : x1);
}

// RGB16 with the fixed normalisation, first pass out of a separate source: the row pass of a
// source row goes into a ring of the last 2r + 3 row results of the task's columns, and the
// column sums take it from there, so the row results never travel through memory. Every sum
// is the integer sum of the same window as in the two separate passes, so every value is too.
using FusedCfg = Cfg<std::uint16_t, std::int32_t, 3, 3, 1, false, Norm::Fixed>;

// Row results of source rows ys[0..N-1] for pixels x0 .. x1-1 into outs[] (pixel x0 first).
// N rows at a time: their chains of sums are independent and overlap.
template <int N>
void rowSpans(const PassJob& j, const int* ys, int x0, int x1, std::uint16_t* const* outs)
{
    const int w = j.width;
    const int r = j.radius;
    const std::uint16_t* in[N];
    for (int n = 0; n < N; ++n)
        in[n] = static_cast<const std::uint16_t*>(j.in) + static_cast<std::size_t>(ys[n]) * w * 3;
    auto clampX = [&](int k) { return 3 * static_cast<std::size_t>(k < 0 ? 0 : (k >= w ? w - 1 : k)); };
    std::int32_t sum[N][3] = {};
    for (int k = x0 - r; k < x0 + r; ++k)
        for (int n = 0; n < N; ++n)
            for (int c = 0; c < 3; ++c)
                sum[n][c] += in[n][clampX(k) + c];
    int x = x0;
    // Vector steps while the four-sample load of pixel x + r stays inside the row and the
    // four-sample store stays inside the span.
    const int vectorEnd = MP_min(x1 - 1, w - 1 - r);
    if constexpr (N == 2) {
        if (x < vectorEnd && MP_CpuUseAVX2()) {
            rowPairFixedAVX2(in[0], in[1], sum[0], sum[1], x, vectorEnd, r, j.d, outs[0], outs[1]);
            x = vectorEnd;
        }
    }
    if (x < vectorEnd) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i d = _mm_set1_epi32(j.d);
        __m128i v[N];
        for (int n = 0; n < N; ++n)
            v[n] = _mm_setr_epi32(sum[n][0], sum[n][1], sum[n][2], 0);
        for (; x < vectorEnd; ++x) {
            const std::size_t a = 3 * static_cast<std::size_t>(x + r);
            const std::size_t b = clampX(x - r);
            const std::size_t o = 3 * static_cast<std::size_t>(x - x0);
            for (int n = 0; n < N; ++n) {
                v[n] = _mm_add_epi32(v[n], _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in[n] + a)), zero));
                const __m128i q = fixedValue4(v[n], d);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(outs[n] + o), packU16(q, q));
                v[n] = _mm_sub_epi32(v[n], _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in[n] + b)), zero));
            }
        }
        for (int n = 0; n < N; ++n) {
            alignas(16) std::int32_t back[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(back), v[n]);
            sum[n][0] = back[0];
            sum[n][1] = back[1];
            sum[n][2] = back[2];
        }
    }
    for (; x < x1; ++x) {
        const std::size_t a = clampX(x + r);
        const std::size_t b = clampX(x - r);
        const std::size_t o = 3 * static_cast<std::size_t>(x - x0);
        for (int n = 0; n < N; ++n)
            for (int c = 0; c < 3; ++c) {
                sum[n][c] += in[n][a + c];
                outs[n][o + c] = rowValue<FusedCfg>(sum[n][c], j);
                sum[n][c] -= in[n][b + c];
            }
    }
}

void fusedBlock(const PassJob& j, int x0, int x1)
{
    const int n = x1 - x0;
    if (n <= 0)
        return;
    const int h = j.height;
    const int r = j.radius;
    const int slots = 2 * r + 3;  // one more than the window: a row computed ahead clobbers none in use
    const std::size_t rowSamples = static_cast<std::size_t>(j.width) * 3;
    std::uint16_t* ring = static_cast<std::uint16_t*>(j.ring) + static_cast<std::size_t>(x0) * 3;
    std::int32_t* sum = static_cast<std::int32_t*>(j.sums) + static_cast<std::size_t>(x0) * 3;
    std::uint16_t* out = static_cast<std::uint16_t*>(j.out) + static_cast<std::size_t>(x0) * 3;
    auto slot = [&](int y) { return ring + static_cast<std::size_t>(y % slots) * j.ringStride; };

    int ready = -1;  // source rows 0 .. ready are in the ring
    auto need = [&](int y) {
        while (ready < y) {
            if (ready + 2 < h) {
                const int ys[2] = {ready + 1, ready + 2};
                std::uint16_t* const outs[2] = {slot(ready + 1), slot(ready + 2)};
                rowSpans<2>(j, ys, x0, x1, outs);
                ready += 2;
            } else {
                const int ys[1] = {ready + 1};
                std::uint16_t* const outs[1] = {slot(ready + 1)};
                rowSpans<1>(j, ys, x0, x1, outs);
                ready += 1;
            }
        }
        return slot(y);
    };
    for (int i = 0; i < 3 * n; ++i)
        sum[i] = 0;
    for (int k = -r; k <= r; ++k)
        addRow<FusedCfg>(sum, need(k < 0 ? 0 : (k >= h ? h - 1 : k)), n);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* o = out + static_cast<std::size_t>(y) * rowSamples;
        if (y == h - 1) {
            storeRow<FusedCfg>(sum, o, n, j);
            break;
        }
        const int entering = y + r + 1 < h ? y + r + 1 : h - 1;
        const int leaving = y - r > 0 ? y - r : 0;
        const std::uint16_t* pa = need(entering);
        storeAndSlide<FusedCfg>(sum, pa, slot(leaving), o, n, j);
    }
}

// Whole rows where possible: the source is then read and the destination written as one
// stream, which the processor's prefetch follows best. Only a very wide picture is cut into
// blocks of equal width, so that its ring stays in the last-level cache.
void fusedColumns(const PassJob& j, int x0, int x1)
{
    constexpr int kBlockPixels = 8192;
    const std::int64_t n = x1 - x0;
    const std::int64_t blocks = (n + kBlockPixels - 1) / kBlockPixels;
    for (std::int64_t b = 0; b < blocks; ++b)
        fusedBlock(j, x0 + static_cast<int>(b * n / blocks), x0 + static_cast<int>((b + 1) * n / blocks));
}

void fusedTask(TaskFuncParams tp)
{
    fusedColumns(*static_cast<const PassJob*>(tp.job), tp.x0, tp.x1);
}

template <class C>
void rowTask(TaskFuncParams tp)
{
    rowPass<C>(*static_cast<const PassJob*>(tp.job), tp.y0, tp.y1);
}

template <class C>
void columnTask(TaskFuncParams tp)
{
    columnPass<C>(*static_cast<const PassJob*>(tp.job), tp.x0, tp.x1);
}

struct PassFns {
    void (*row)(const PassJob&, int, int);
    void (*column)(const PassJob&, int, int);
    MP_TaskFunc rowTask;
    MP_TaskFunc columnTask;
};

template <class C>
PassFns fnsOf()
{
    return PassFns{rowPass<C>, columnPass<C>, rowTask<C>, columnTask<C>};
}

enum class Layout { Signed, Unsigned, RGB, Glow, Float, FloatRGB };

int pixelBytes(Layout l)
{
    switch (l) {
    case Layout::Signed:
    case Layout::Unsigned:
        return 2;
    case Layout::RGB:
    case Layout::Glow:
        return 6;
    case Layout::Float:
        return 4;
    case Layout::FloatRGB:
        return 12;
    }
    return 12;
}

int sumsPerColumn(Layout l)
{
    switch (l) {
    case Layout::Signed:
    case Layout::Unsigned:
    case Layout::Float:
        return 1;
    case Layout::Glow:
        return 2;
    case Layout::RGB:
    case Layout::FloatRGB:
        return 3;
    }
    return 3;
}

template <typename A>
PassFns fixedFns(Layout l, bool wrap)
{
    switch (l) {
    case Layout::Signed:
        return wrap ? fnsOf<Cfg<std::int16_t, A, 1, 1, 1, true, Norm::Fixed>>()
                    : fnsOf<Cfg<std::int16_t, A, 1, 1, 1, false, Norm::Fixed>>();
    case Layout::Unsigned:
        return wrap ? fnsOf<Cfg<std::uint16_t, A, 1, 1, 1, true, Norm::Fixed>>()
                    : fnsOf<Cfg<std::uint16_t, A, 1, 1, 1, false, Norm::Fixed>>();
    case Layout::Glow:
        return fnsOf<Cfg<std::uint16_t, A, 3, 2, 2, false, Norm::Fixed>>();
    default:
        return fnsOf<Cfg<std::uint16_t, A, 3, 3, 1, false, Norm::Fixed>>();
    }
}

// Window of more than 32,767 samples: full-scale 16-bit sums need more than 31 bits.
bool needsWideSums(int radius)
{
    return radius > 16383;
}

PassFns passFns(Layout l, bool wrap, int radius)
{
    if (l == Layout::Float)
        return fnsOf<Cfg<float, float, 1, 1, 1, false, Norm::FloatPlane>>();
    if (l == Layout::FloatRGB)
        return fnsOf<Cfg<float, float, 3, 3, 1, false, Norm::FloatRaw>>();
    return needsWideSums(radius) ? fixedFns<std::int64_t>(l, wrap) : fixedFns<std::int32_t>(l, wrap);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Memory = std::unique_ptr<void, FreeDeleter>;

// Allocates count x size bytes, or nothing when the product does not fit.
Memory allocate(std::size_t count, std::size_t size)
{
    if (count == 0 || count > std::numeric_limits<std::size_t>::max() / size)
        return Memory();
    return Memory(MP_Alloc(count * size));
}

std::size_t pixelsOf(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// One row pass from `in` into `out`, on the pool or this thread.
void runRows(const PassFns& fns, const PassJob& job, bool pooled)
{
    if (!pooled) {
        fns.row(job, 0, job.height);
        return;
    }
    TaskFuncParams tp{};
    tp.job = const_cast<PassJob*>(&job);
    MP_MT_RunImageBands(fns.rowTask, &tp, job.height, MP_WorkerBands(), false);
}

// A pass over column ranges: on this thread, or pooled tasks that own disjoint column ranges
// and their slices of the sums (and of the ring).
void runColumnRanges(void (*direct)(const PassJob&, int, int), MP_TaskFunc task, const PassJob& job, bool pooled)
{
    if (!pooled) {
        direct(job, 0, job.width);
        return;
    }
    const int bands = MP_WorkerBands();
    TaskFuncParams tp{};
    tp.job = const_cast<PassJob*>(&job);
    tp.bands = bands;
    tp.y0 = 0;
    tp.y1 = job.height;
    for (int k = 0; k < bands; ++k) {
        const std::int64_t w = job.width;
        tp.x0 = static_cast<int>(k * w / bands);
        tp.x1 = static_cast<int>(MP_min(job.width, static_cast<int>((k + 1) * w / bands)));
        tp.band = k;
        MP_MT_StartTask(task, &tp);
    }
    MP_MT_WaitForTasks();
}

void runColumns(const PassFns& fns, const PassJob& job, bool pooled)
{
    runColumnRanges(fns.column, fns.columnTask, job, pooled);
}

void runFused(const PassJob& job, bool pooled)
{
    runColumnRanges(fusedColumns, fusedTask, job, pooled);
}

PassJob makeJob(int width, int height, int radius, const void* in, void* out, void* sums)
{
    PassJob job{};
    job.width = width;
    job.height = height;
    job.radius = radius;
    job.in = in;
    job.out = out;
    job.sums = sums;
    job.d = static_cast<std::int32_t>(65536 / (2 * static_cast<std::int64_t>(radius) + 1));
    job.f = 1.0f / (2.0f * static_cast<float>(radius) + 1.0f);
    job.g = (1.0f / (2.0f * static_cast<float>(radius) + 1.0f)) / (2.0f * static_cast<float>(radius) + 1.0f);
    return job;
}

// The radii of the passes. Equal split: `passes` passes of `radius`. Ceiling split: passes of
// min(rest, ceil(size / passes)), a pass of 0 skipped.
struct Split {
    bool ceiling;
    int size;
    int passes;
    int radius;
};

Split equalSplit(int size, int passes)
{
    return Split{false, size, passes, passes >= 1 ? size / passes : 0};
}

Split ceilingSplit(int size, int passes)
{
    return Split{true, size, passes, 0};
}

// True when the split runs at least one pass.
bool anyPass(const Split& s)
{
    if (s.passes < 1)
        return false;
    return s.ceiling ? s.size >= 1 : s.radius >= 1;
}

struct BlurRequest {
    Layout layout;
    bool wrap;
    bool pooled;
    int width;
    int height;
    const void* source;
    void* destination;
    bool callerScratch;  // use `scratch`, which the caller provides
    void* scratch;
};

int runBlur(const BlurRequest& rq, const Split& split)
{
    if (rq.width < 1 || rq.height < 1)
        return MP_BADSIZE;
    if (!rq.source || !rq.destination)
        return MP_ZEROPOINTER;
    const std::size_t pixels = pixelsOf(rq.width, rq.height);
    const std::size_t bytes = static_cast<std::size_t>(pixelBytes(rq.layout));
    Memory own;
    void* scratch = rq.scratch;
    if (!rq.callerScratch) {
        own = allocate(pixels, bytes);
        scratch = own.get();
    }
    if (!scratch)
        return MP_OUTOFMEMORY;
    Memory sums = allocate(static_cast<std::size_t>(rq.width) * sumsPerColumn(rq.layout), sizeof(std::int64_t));
    if (!sums)
        return MP_OUTOFMEMORY;
    if (!anyPass(split)) {
        if (rq.source != rq.destination)
            std::memmove(rq.destination, rq.source, pixels * bytes);
        return MP_SUCCESS;
    }
    // The radius of every pass that runs, in order.
    const std::int64_t step = split.ceiling ? (static_cast<std::int64_t>(split.size) + split.passes - 1) / split.passes : 0;
    auto forEachRadius = [&](auto&& fn) {
        std::int64_t rest = split.size;
        for (int i = 0; i < split.passes; ++i) {
            int r = split.radius;
            if (split.ceiling) {
                r = static_cast<int>(rest < step ? rest : step);
                rest = rest > step ? rest - step : 0;
                if (r == 0)
                    continue;
            }
            fn(MP_min(r, rq.width - 1));
        }
    };
    int count = 0;
    int widest = 0;
    bool fusable = rq.layout == Layout::RGB;
    forEachRadius([&](int r) {
        ++count;
        widest = MP_max(widest, r);
        fusable = fusable && vectorWindow(r);
    });

    // A pass out of `in` through the scratch into the destination.
    auto separatePass = [&](int r, const void* in) {
        const PassFns fns = passFns(rq.layout, rq.wrap, r);
        runRows(fns, makeJob(rq.width, rq.height, r, in, scratch, nullptr), rq.pooled);
        runColumns(fns, makeJob(rq.width, rq.height, r, scratch, rq.destination, sums.get()), rq.pooled);
    };
    if (!fusable) {
        bool first = true;
        forEachRadius([&](int r) {
            separatePass(r, first ? rq.source : rq.destination);
            first = false;
        });
        return MP_SUCCESS;
    }

    // Fused passes keep the last 2r + 3 row results per column in a ring (r at most 63) and read
    // a buffer other than the one they write: they alternate between the scratch and the
    // destination, so that the last one ends in the destination. In place with an odd count, the
    // first pass goes through the scratch separately and the even rest alternates.
    const std::size_t ringStride = static_cast<std::size_t>(rq.width) * 3;
    Memory ring = allocate((2 * static_cast<std::size_t>(widest) + 3) * ringStride, sizeof(std::uint16_t));
    if (!ring)
        return MP_OUTOFMEMORY;
    const bool separateFirst = rq.source == rq.destination && count % 2 == 1;
    const void* in = rq.source;
    int k = 0;
    forEachRadius([&](int r) {
        ++k;
        if (k == 1 && separateFirst) {
            separatePass(r, rq.source);
            in = rq.destination;
            return;
        }
        void* out = (count - k) % 2 == 0 ? rq.destination : scratch;
        PassJob fused = makeJob(rq.width, rq.height, r, in, out, sums.get());
        fused.ring = ring.get();
        fused.ringStride = ringStride;
        runFused(fused, rq.pooled);
        in = out;
    });
    return MP_SUCCESS;
}

// One RGB16 pass in one direction on the pool.
int runSingleDirection(bool vertical, int radius, int width, int height, const std::uint16_t* source,
                       std::uint16_t* destination)
{
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    if (!source || !destination)
        return MP_ZEROPOINTER;
    const std::size_t bytes = pixelsOf(width, height) * 6;
    if (radius < 1) {
        if (source != destination)
            std::memmove(destination, source, bytes);
        return MP_SUCCESS;
    }
    // A pass reads samples after it has written them: one buffer is read from a copy.
    Memory copy;
    const void* in = source;
    if (source == destination) {
        copy = allocate(bytes, 1);
        if (!copy)
            return MP_OUTOFMEMORY;
        std::memcpy(copy.get(), source, bytes);
        in = copy.get();
    }
    const int r = MP_min(radius, width - 1);
    const PassFns fns = passFns(Layout::RGB, false, r);
    if (vertical) {
        Memory sums = allocate(static_cast<std::size_t>(width) * 3, sizeof(std::int64_t));
        if (!sums)
            return MP_OUTOFMEMORY;
        runColumns(fns, makeJob(width, height, r, in, destination, sums.get()), true);
    } else {
        runRows(fns, makeJob(width, height, r, in, destination, nullptr), true);
    }
    return MP_SUCCESS;
}

// trunc of a record value; NaN and negatives give 0.
int recordInt(float v)
{
    return MP_TruncToInt(v, 0, std::numeric_limits<int>::max());
}

BlurRequest request(Layout layout, bool wrap, bool pooled, int width, int height, const void* source,
                    void* destination)
{
    return BlurRequest{layout, wrap, pooled, width, height, source, destination, false, nullptr};
}

BlurRequest withScratch(BlurRequest rq, void* scratch)
{
    rq.callerScratch = true;
    rq.scratch = scratch;
    return rq;
}

// The record members with the equal split: r = trunc(p[0][0] / p[1][0]), P = trunc(p[1][0]).
int blurBoxRecord(bool wrap, int width, int height, const std::int16_t* source, std::int16_t* destination,
                  const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const int passes = recordInt(params->p[1][0]);
    if (passes < 1)
        return MP_SUCCESS;
    Split split = equalSplit(0, passes);
    split.radius = recordInt(params->p[0][0] / params->p[1][0]);
    return runBlur(request(Layout::Signed, wrap, false, width, height, source, destination), split);
}

} // namespace

int MP_BlurBox(int width, int height, const std::int16_t* source, std::int16_t* destination, int, int,
               const MP_Params* params)
{
    return blurBoxRecord(false, width, height, source, destination, params);
}

int MP_BlurBoxWrap(int width, int height, const std::int16_t* source, std::int16_t* destination, int, int,
                   const MP_Params* params)
{
    return blurBoxRecord(true, width, height, source, destination, params);
}

int MP_BlurUnsignedShortBuffer(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                               int, const MP_Params* params)
{
    if (!params)
        return MP_ZEROPOINTER;
    const int passes = recordInt(params->p[1][0]);
    if (passes < 1)
        return MP_SUCCESS;
    const int size = recordInt(params->p[0][0]);
    return runBlur(request(Layout::Unsigned, true, false, width, height, source, destination),
                   ceilingSplit(size, passes));
}

int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height, const std::int16_t* source,
                                    std::int16_t* destination, int, int)
{
    return runBlur(request(Layout::Signed, false, true, width, height, source, destination),
                   equalSplit(size, passes));
}

int MP_MT_BlurShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                              const std::int16_t* source, std::int16_t* destination, int, int,
                                              std::int16_t* scratch)
{
    return runBlur(withScratch(request(Layout::Signed, false, true, width, height, source, destination), scratch),
                   equalSplit(size, passes));
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                            const std::uint16_t* source, std::uint16_t* destination, int, int)
{
    return runBlur(request(Layout::Unsigned, false, true, width, height, source, destination),
                   ceilingSplit(size, passes));
}

int MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                                      const std::uint16_t* source, std::uint16_t* destination, int,
                                                      int, std::uint16_t* scratch)
{
    return runBlur(withScratch(request(Layout::Unsigned, false, true, width, height, source, destination), scratch),
                   equalSplit(size, passes));
}

int MP_MT_BlurRGB16KernelSize(int size, int passes, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination, int, int)
{
    return runBlur(request(Layout::RGB, false, true, width, height, source, destination), equalSplit(size, passes));
}

int MP_MT_BlurRGB16KernelSizeWithBuffer(int size, int passes, int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int, int, std::uint16_t* scratch)
{
    return runBlur(withScratch(request(Layout::RGB, false, true, width, height, source, destination), scratch),
                   equalSplit(size, passes));
}

int MP_MT_BlurRGB16Horizontal(int radius, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination)
{
    return runSingleDirection(false, radius, width, height, source, destination);
}

int MP_MT_BlurRGB16Vertical(int radius, int width, int height, const std::uint16_t* source,
                            std::uint16_t* destination)
{
    return runSingleDirection(true, radius, width, height, source, destination);
}

int MP_MT_BlurRGB16Glow(int size, int passes, int width, int height, const std::uint16_t* source,
                        std::uint16_t* destination, int, int)
{
    return runBlur(request(Layout::Glow, false, true, width, height, source, destination), equalSplit(size, passes));
}

int MP_BlurFloatBuffer(int size, int passes, int width, int height, const float* source, float* destination, int,
                       int)
{
    return runBlur(request(Layout::Float, false, false, width, height, source, destination),
                   equalSplit(size, passes));
}

int MP_MT_BlurFloatRGB(int size, int passes, int width, int height, const float* source, float* destination, int,
                       int)
{
    return runBlur(request(Layout::FloatRGB, false, true, width, height, source, destination),
                   equalSplit(size, passes));
}
