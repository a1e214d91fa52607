#include "engine/operators/colour/MP_LUT3D.h"

#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <emmintrin.h>

namespace {

// The job block of the LUT functions (separate from the operator family's).
struct LUTJob {
    int width;
    int N;
    const float* lut;
    int blendMode;
    std::uint16_t* image;
    const float* src;
    float* dst;
    float strength;
    float a[13];
};
LUTJob g_lutJob;

// Lower index, upper index (both clamped to the table) and fraction of one channel.
struct Axis {
    int i0, i1;
    float t;
};

inline Axis axisOf(std::uint16_t v, float f, int last)
{
    // x lies in 0..last for every 16-bit value: truncation and the upper clamp are all that
    // remains of the clamp to the table.
    const float x = f * (static_cast<float>(v) * MP_COLOUR_SCALE);
    int t0 = static_cast<int>(x);
    t0 = t0 > last ? last : t0;
    Axis a;
    a.i0 = t0;
    a.i1 = t0 + 1 > last ? last : t0 + 1;
    a.t = x - static_cast<float>(t0);
    return a;
}

// The table with every entry padded to four floats, so that the three channels of a corner
// are one vector load and interpolate together, with the same products and sums per channel
// as one at a time. Kept between calls; rebuilt from the caller's table on every call.
std::vector<float> g_paddedLUT;

// Cubes above this size are interpolated from the caller's table directly.
constexpr int kPaddedMaxN = 129;

inline __m128 lerp4(__m128 a, __m128 b, __m128 t, __m128 u)
{
    return _mm_add_ps(_mm_mul_ps(a, u), _mm_mul_ps(b, t));
}

inline float lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }

template <int T>
inline void storeResult(std::uint16_t* px, float r, float g, float b)
{
    if constexpr (T > 0) {
        const MP_float3 O{static_cast<float>(px[0]) * MP_COLOUR_SCALE, static_cast<float>(px[1]) * MP_COLOUR_SCALE,
                          static_cast<float>(px[2]) * MP_COLOUR_SCALE};
        MP_float3 R{r, g, b};
        MP_LayerRule<T>(O, R);
        r = R.r;
        g = R.g;
        b = R.b;
    }
    // MP_StoreU16 clamps to 0..1 and stores NaN (from a damaged table) as 0.
    px[0] = MP_StoreU16(r);
    px[1] = MP_StoreU16(g);
    px[2] = MP_StoreU16(b);
}

template <int T>
void lutRows(const LUTJob& j, int y0, int y1)
{
    const int N = j.N;
    const int last = N - 1;
    const float f = static_cast<float>(last);
    const std::size_t stride = 3 * static_cast<std::size_t>(j.width);
    const std::size_t N2 = static_cast<std::size_t>(N) * N;
    const __m128 one = _mm_set1_ps(1.0f);
    const bool padded = N <= kPaddedMaxN;
    const float* P = g_paddedLUT.data();
    const float* L = j.lut;
    for (int y = y0; y < y1; ++y) {
        std::uint16_t* px = j.image + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, px += 3) {
            const Axis ar = axisOf(px[0], f, last);
            const Axis ag = axisOf(px[1], f, last);
            const Axis ab = axisOf(px[2], f, last);
            const std::size_t g0b0 = static_cast<std::size_t>(ab.i0) * N2 + static_cast<std::size_t>(ag.i0) * N;
            const std::size_t g1b0 = static_cast<std::size_t>(ab.i0) * N2 + static_cast<std::size_t>(ag.i1) * N;
            const std::size_t g0b1 = static_cast<std::size_t>(ab.i1) * N2 + static_cast<std::size_t>(ag.i0) * N;
            const std::size_t g1b1 = static_cast<std::size_t>(ab.i1) * N2 + static_cast<std::size_t>(ag.i1) * N;
            if (padded) {
                const __m128 tr = _mm_set1_ps(ar.t), ur = _mm_sub_ps(one, tr);
                const __m128 tg = _mm_set1_ps(ag.t), ug = _mm_sub_ps(one, tg);
                const __m128 tb = _mm_set1_ps(ab.t), ub = _mm_sub_ps(one, tb);
                auto at = [&](std::size_t i) { return _mm_load_ps(P + 4 * i); };
                const __m128 c00 = lerp4(at(g0b0 + ar.i0), at(g0b0 + ar.i1), tr, ur);
                const __m128 c10 = lerp4(at(g1b0 + ar.i0), at(g1b0 + ar.i1), tr, ur);
                const __m128 c01 = lerp4(at(g0b1 + ar.i0), at(g0b1 + ar.i1), tr, ur);
                const __m128 c11 = lerp4(at(g1b1 + ar.i0), at(g1b1 + ar.i1), tr, ur);
                const __m128 res = lerp4(lerp4(c00, c10, tg, ug), lerp4(c01, c11, tg, ug), tb, ub);
                if constexpr (T == 0) {
                    // MP_StoreU16 in the lanes: max takes 0 for NaN, min keeps what is below 1.
                    const __m128 c = _mm_min_ps(_mm_max_ps(res, _mm_setzero_ps()), one);
                    const __m128i q = _mm_cvttps_epi32(_mm_mul_ps(c, _mm_set1_ps(65535.0f)));
                    px[0] = static_cast<std::uint16_t>(_mm_cvtsi128_si32(q));
                    px[1] = static_cast<std::uint16_t>(_mm_extract_epi16(q, 2));
                    px[2] = static_cast<std::uint16_t>(_mm_extract_epi16(q, 4));
                    continue;
                }
                alignas(16) float out[4];
                _mm_store_ps(out, res);
                storeResult<T>(px, out[0], out[1], out[2]);
                continue;
            }
            float out[3];
            for (int c = 0; c < 3; ++c) {
                const float c00 = lerp(L[(g0b0 + ar.i0) * 3 + c], L[(g0b0 + ar.i1) * 3 + c], ar.t);
                const float c10 = lerp(L[(g1b0 + ar.i0) * 3 + c], L[(g1b0 + ar.i1) * 3 + c], ar.t);
                const float c01 = lerp(L[(g0b1 + ar.i0) * 3 + c], L[(g0b1 + ar.i1) * 3 + c], ar.t);
                const float c11 = lerp(L[(g1b1 + ar.i0) * 3 + c], L[(g1b1 + ar.i1) * 3 + c], ar.t);
                out[c] = lerp(lerp(c00, c10, ag.t), lerp(c01, c11, ag.t), ab.t);
            }
            storeResult<T>(px, out[0], out[1], out[2]);
        }
    }
}

void taskLUTToImage(TaskFuncParams tp)
{
    const LUTJob& j = *static_cast<const LUTJob*>(tp.job);
    const int mode = j.blendMode > 0 ? j.blendMode : 0;
    MP_DispatchLayerMethod(mode, [&](auto t) { lutRows<decltype(t)::value>(j, tp.y0, tp.y1); });
}

inline void clamp3(float* c)
{
    c[0] = MP_clamp01(c[0]);
    c[1] = MP_clamp01(c[1]);
    c[2] = MP_clamp01(c[2]);
}

inline void towardIdentity(float* c, const float* I, float w)
{
    for (int i = 0; i < 3; ++i)
        c[i] = (1.0f - w) * c[i] + w * I[i];
}

constexpr float kNeutral[13] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
constexpr unsigned kBits[13] = {0x1,    0x2,     0x4,     0x100,   0x200,   0x400,   0x800,
                                0x1000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000};
constexpr unsigned kHueMask = 0x1f0303;

void taskLUTCalc(TaskFuncParams tp)
{
    const LUTJob& j = *static_cast<const LUTJob*>(tp.job);
    const float* a = j.a;
    unsigned flags = 0;
    for (int i = 0; i < 13; ++i)
        if (MP_fabs(a[i] - kNeutral[i]) > 0.001f)
            flags |= kBits[i];
    const int N = j.N;
    const float f = static_cast<float>(N > 1 ? N - 1 : 1);
    for (int bi = tp.y0; bi < tp.y1; ++bi)
        for (int gi = 0; gi < N; ++gi)
            for (int ri = 0; ri < N; ++ri) {
                const std::size_t at = ((static_cast<std::size_t>(bi) * N + gi) * N + ri) * 3;
                const float I[3] = {static_cast<float>(ri) / f, static_cast<float>(gi) / f, static_cast<float>(bi) / f};
                float H = 0.0f, S = 0.0f, V = 0.0f;
                if (flags & kHueMask) {
                    float x = I[0], y = I[1], z = I[2], k = 0.0f;
                    if (y < z) {
                        const float s = y;
                        y = z;
                        z = s;
                        k = -1.0f;
                    }
                    if (x < y) {
                        const float s = x;
                        x = y;
                        y = s;
                        k = -1.0f / 3.0f - k;
                    }
                    const float ch = x - MP_fmin(y, z);
                    H = MP_fabs(k + (y - z) / (6.0f * ch + 1e-20f));
                    S = ch / (x + 1e-20f);
                    V = x;
                }
                float c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = (j.src[at + i] - I[i]) * j.strength + I[i];
                if (flags & 0x1) {
                    if (2.0f * a[0] > 1.0f) {
                        const float s = (2.0f * a[0] - 1.0f) * 0.75f * V;
                        for (float& v : c)
                            v = v * (1.0f - s) + s;
                    } else {
                        const float m = 1.0f - (1.0f - V * V) * (1.0f - 2.0f * a[0]);
                        for (float& v : c)
                            v = v * m;
                    }
                    clamp3(c);
                }
                if (flags & 0x2) {
                    const float s = MP_sqrt(MP_fmax(0.0f, 1.0f - MP_fabs(V - 0.5f) * 2.0f)) * (2.0f * a[1] - 1.0f);
                    for (float& v : c)
                        v = (v - 0.5f) * s + v;
                    clamp3(c);
                }
                if (flags & 0x4) {
                    float q = 2.0f * a[2];
                    if (q > 1.0f)
                        q = MP_pow(q, 2.5f);
                    const float m = (c[0] + c[1] + c[2]) * 0.333333f;
                    for (float& v : c)
                        v = (v - m) * q + m;
                    clamp3(c);
                }
                if (flags & 0x100) {
                    const float u = (1.0f - V) * (1.0f - V);
                    const float g = (a[3] - 0.5f) * 3.0f + 1.0f;
                    for (float& v : c)
                        v = u * v * g + v * (1.0f - u);
                    clamp3(c);
                }
                if (flags & 0x200) {
                    const float u = V * V * (1.0f - V);
                    const float g = (a[4] - 0.5f) * 3.0f + 1.0f;
                    for (float& v : c)
                        v = u * v * g + v * (1.0f - u);
                    clamp3(c);
                }
                for (int ch = 0; ch < 3; ++ch)
                    if (flags & (0x400u << ch)) {
                        const float own = 1.5f - a[5 + ch];
                        const float other = a[5 + ch] + 0.5f;
                        for (int i = 0; i < 3; ++i)
                            c[i] = MP_pow(c[i], i == ch ? own : other);
                    }
                if (flags & 0x10000)
                    towardIdentity(c, I, V * a[8]);
                if (flags & 0x20000)
                    towardIdentity(c, I, (1.0f - V) * a[9]);
                if (flags & 0x40000)
                    towardIdentity(c, I, S * a[10]);
                if (flags & 0x80000)
                    towardIdentity(c, I, MP_calcSkinWeight(H, S, V, a[11]) * a[11]);
                if (flags & 0x100000) {
                    float w = 0.0f;
                    if (H >= 0.48f && H <= 0.718f)
                        w = a[12] * MP_sqrt(MP_fmax(0.0f, (1.0f - MP_fabs(0.599f - H) / 0.119f) * S));
                    towardIdentity(c, I, w);
                }
                clamp3(c);
                j.dst[at] = c[0];
                j.dst[at + 1] = c[1];
                j.dst[at + 2] = c[2];
            }
}

// Bands of `total` rows (image rows or blue indices), one wait at the end.
void runBands(MP_TaskFunc fn, int total)
{
    TaskFuncParams tp{};
    tp.job = &g_lutJob;
    MP_MT_RunSinglePass(fn, &tp, total, MP_UI_GetThreadCount());
}

} // namespace

void MP_calcLUTtoImage(int width, int height, int N, const float* lut, int blendMode, unsigned short* image)
{
    if (width <= 0 || height <= 0 || N < 1 || !lut || !image)
        return;
    const double t0 = MP_GetTime();
    g_lutJob.width = width;
    g_lutJob.N = N;
    g_lutJob.lut = lut;
    g_lutJob.blendMode = blendMode;
    g_lutJob.image = image;
    if (N <= kPaddedMaxN) {
        const std::size_t entries = static_cast<std::size_t>(N) * N * N;
        // Four floats per entry, 16-byte aligned: vector's allocator gives at least that.
        g_paddedLUT.resize(4 * entries);
        float* P = g_paddedLUT.data();
        for (std::size_t i = 0; i < entries; ++i) {
            P[4 * i] = lut[3 * i];
            P[4 * i + 1] = lut[3 * i + 1];
            P[4 * i + 2] = lut[3 * i + 2];
            P[4 * i + 3] = 0.0f;
        }
    }
    runBands(taskLUTToImage, height);
    if (MP_UI_GetVerbose())
        printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetTimeSince(t0));
}

void MP_calcLUTtoLUTCalc(int N, const float* src, float* dst, float strength, float brightness, float contrast,
                         float saturation, float blackBalance, float whiteBalance, float redBalance,
                         float greenBalance, float blueBalance, float protectLights, float protectShadows,
                         float protectSaturation, float protectSkin, float protectSky)
{
    if (N < 1 || !src || !dst || src == dst)
        return;
    const double t0 = MP_GetTime();
    g_lutJob.N = N;
    g_lutJob.src = src;
    g_lutJob.dst = dst;
    g_lutJob.strength = strength;
    const float a[13] = {brightness,   contrast,       saturation,     blackBalance,      whiteBalance,
                         redBalance,   greenBalance,   blueBalance,    protectLights,     protectShadows,
                         protectSaturation, protectSkin, protectSky};
    for (int i = 0; i < 13; ++i)
        g_lutJob.a[i] = a[i];
    runBands(taskLUTCalc, N);
    if (MP_UI_GetVerbose())
        printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetTimeSince(t0));
}
