#pragma once
// The kernel walk, the finishing chain and the three row workers (blended, plain, 3x3) of the
// local tone-mapping operators, written once and instantiated per compression law. A law
// names the sums it needs and turns the light-compressed colour c0b into ce.

#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/tonemapping/MP_ToneMapFramework.h"

#include <cstddef>
#include <cstdint>

// Light compression: above the level 1 - v the colour moves towards its power-table value.
inline void MP_calcTMtonecompression(const float c0[3], float lum0, float v, float c0b[3])
{
    float t = lum0 - (1.0f - v);
    if (t > 0.0f) {
        t = t / v;
        for (int c = 0; c < 3; ++c)
            c0b[c] = t * MP_PowTable[MP_TruncToInt(c0[c] * 65535.0f, 0, 65535)] + (1.0f - t) * c0[c];
    } else {
        for (int c = 0; c < 3; ++c)
            c0b[c] = c0[c];
    }
}

// Brightness damping: 1 - 0.7 x the result's luminance (clamped to 0..1).
inline float MP_calcTMdampbrightness(const float ce[3], const MP_Params* p)
{
    const float l = MP_clamp01(ce[0] * p->lumr + ce[1] * p->lumg + ce[2] * p->lumb);
    return 1.0f - MP_ToneMap::kDampBrightness * l;
}

// Dark compression: 1 - ((0.5 - lum0) x 2)^6, 0 for black and white, 1 at mid grey.
inline float MP_calcTMdarkcompression(float lum0)
{
    const float d = (0.5f - lum0) * 2.0f;
    const float d2 = d * d;
    return 1.0f - d2 * d2 * d2;
}

// Edge protection factor of the mean absolute difference (not clamped).
inline float MP_calcTMedgeprotect(float lumdist, float s)
{
    return MP_InvPowTable[MP_TruncToInt(lumdist * s * 65535.0f, 0, 65535)];
}

namespace MP_ToneMap {

enum SumFlags : unsigned {
    kSumL = 1,   // luminance
    kSumD = 2,   // absolute difference
    kSumG = 4,   // signed difference (centre minus neighbour)
    kSumT = 8,   // signed square root of the difference
    kSumC = 16   // neighbour colours, started at 0.01
};

struct Sums {
    float W = 0.0f, L = 0.0f, D = 0.0f, G = 0.0f, T = 0.0f;
    float C[3] = {0.01f, 0.01f, 0.01f};
};

// What a law sees of its pixel.
struct PixelStats {
    float lum0;
    int lum0i;
    float lumsum;   // L / W / 65535
    float lumdist;  // D / W / 65535
    float delta;    // G / W / 65535
    float lumdet;   // T / W
    int meanIndex;  // trunc(L / W)
    float mean[3];  // colour means on the 0..1 scale
};

template <unsigned S>
inline void addSample(Sums& a, int lum0i, int lum1i, float spatial, const std::uint16_t* rgb)
{
    const int d = lum0i - lum1i;
    const int ad = d < 0 ? -d : d;
    const float wt = TMRangeWeightLUT[ad] * spatial;
    a.W += wt;
    if constexpr ((S & kSumL) != 0)
        a.L += static_cast<float>(lum1i) * wt;
    if constexpr ((S & kSumD) != 0)
        a.D += static_cast<float>(ad) * wt;
    if constexpr ((S & kSumG) != 0)
        a.G += static_cast<float>(d) * wt;
    if constexpr ((S & kSumT) != 0)
        a.T += (d < 0 ? -TMSqrtLUT[ad] : TMSqrtLUT[ad]) * wt;
    if constexpr ((S & kSumC) != 0) {
        a.C[0] += static_cast<float>(rgb[0]) * wt;
        a.C[1] += static_cast<float>(rgb[1]) * wt;
        a.C[2] += static_cast<float>(rgb[2]) * wt;
    }
}

inline const float* weightRow(int ky)
{
    return MP_RadialWeightTable + static_cast<std::size_t>(ky + 500) * MP_RADIAL_TABLE_SIDE + 500;
}

// The first offset >= lo on the grid -start, -start + step, ...
inline int firstOnGrid(int start, int lo, int step)
{
    return start >= lo ? start : start + ((lo - start + step - 1) / step) * step;
}

// The loop-step walk of the plain and blended workers.
template <unsigned S>
inline void walkKernel(const MP_JobBlock& j, const MP_Params* p, int x, int y, int lum0i, Sums& a)
{
    const int r = j.radius, step = j.loopstep, w = j.width, h = j.height;
    const std::size_t sw = static_cast<std::size_t>(w);
    int ky = -r;
    if (y - r < 0)
        ky = j.panorama ? -y : firstOnGrid(-r, -y, step);
    const int kyEnd = MP_min(r, h - 1 - y);
    for (; ky <= kyEnd; ky += step) {
        const int hw = MP_clampInt(p->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, j.weightReach);
        const std::size_t row = static_cast<std::size_t>(y + ky) * sw;
        const std::uint16_t* prow = j.plane + row;
        const std::uint16_t* crow = j.src + 3 * row;
        const float* wrow = weightRow(ky);
        if (!j.panorama) {
            const int kxEnd = MP_min(hw, w - 1 - x);
            for (int kx = firstOnGrid(-hw, -x, step); kx <= kxEnd; kx += step) {
                const int col = x + kx;
                addSample<S>(a, lum0i, prow[col], wrow[kx], crow + 3 * static_cast<std::size_t>(col));
            }
        } else {
            for (int kx = -hw; kx <= hw; kx += step) {
                int col = (x + kx) % w;
                if (col < 0)
                    col += w;
                addSample<S>(a, lum0i, prow[col], wrow[kx], crow + 3 * static_cast<std::size_t>(col));
            }
        }
    }
}

// Means of the sums. A pixel whose walk found no sample is its own only neighbour.
template <unsigned S>
inline PixelStats finishSums(Sums& a, float lum0, int lum0i, int centrePlane, const std::uint16_t* centre)
{
    if (!(a.W > 0.0f))
        addSample<S>(a, lum0i, centrePlane, weightRow(0)[0], centre);
    PixelStats st;
    st.lum0 = lum0;
    st.lum0i = lum0i;
    const float invW = 1.0f / a.W;
    const float q = invW * kQ;
    st.lumsum = a.L * q;
    st.lumdist = a.D * q;
    st.delta = a.G * q;
    st.lumdet = a.T * invW;
    st.meanIndex = MP_TruncToInt(a.L / a.W, 0, 65535);
    for (int c = 0; c < 3; ++c)
        st.mean[c] = a.C[c] * q;
    return st;
}

// Steps 1 to 6 of the chain: light compression, the law, damping, dark compression, the mix
// and edge protection. c0b is kept for the caller.
template <class Law>
inline void toneChain(const MP_JobBlock& j, const MP_Params* p, const float c0[3], const PixelStats& st,
                      float c0b[3], float out[3])
{
    MP_calcTMtonecompression(c0, st.lum0, j.lightCompression * 0.99f + 0.01f, c0b);
    float ce[3];
    Law::apply(j, st, c0b, ce);
    const float a = MP_calcTMdampbrightness(ce, p) * MP_calcTMdarkcompression(st.lum0);
    for (int c = 0; c < 3; ++c)
        out[c] = a * ce[c] + (1.0f - a) * c0b[c];
    if (p->tmedgeprotectmul >= 0.001f) {
        const float e = MP_calcTMedgeprotect(st.lumdist, j.strength);
        for (int c = 0; c < 3; ++c)
            out[c] = e * out[c] + (1.0f - e) * c0b[c];
    }
}

// The centre luminance: the plane value, or for laws that ask for it the pixel's own weighted
// channels in floating point (clamped to 0..1 so it can index the tables).
template <class Law>
inline void centreLuminance(const MP_JobBlock& j, const MP_Params* p, std::size_t at, const float c0[3],
                            bool preFiltered, float& lum0, int& lum0i)
{
    if constexpr (Law::kFloatCentre) {
        float l;
        if (preFiltered) {
            const std::uint16_t* wgt = j.copy + 3 * at;
            l = static_cast<float>(wgt[0]) / 32767.0f * c0[0] + static_cast<float>(wgt[1]) / 32767.0f * c0[1]
                + static_cast<float>(wgt[2]) / 32767.0f * c0[2];
        } else {
            l = p->lumr * c0[0] + p->lumg * c0[1] + p->lumb * c0[2];
        }
        lum0 = MP_clamp01(l);
        lum0i = MP_TruncToInt(lum0 * 65535.0f, 0, 65535);
    } else {
        lum0i = j.plane[at];
        lum0 = static_cast<float>(lum0i) * kQ;
    }
}

inline void loadColour(const std::uint16_t* s, float c0[3])
{
    c0[0] = static_cast<float>(s[0]) * kQ;
    c0[1] = static_cast<float>(s[1]) * kQ;
    c0[2] = static_cast<float>(s[2]) * kQ;
}

// Steps 1 to 7 of the pixel at (x, y) with the loop-step walk: the gradation mix with c0.
template <class Law>
inline void walkedPixel(const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, bool preFiltered,
                        const float c0[3], float mixed[3])
{
    float lum0;
    int lum0i;
    centreLuminance<Law>(j, p, at, c0, preFiltered, lum0, lum0i);
    Sums a;
    walkKernel<Law::kSums>(j, p, x, y, lum0i, a);
    const PixelStats st = finishSums<Law::kSums>(a, lum0, lum0i, j.plane[at], j.src + 3 * at);
    float c0b[3], out[3];
    toneChain<Law>(j, p, c0, st, c0b, out);
    const float q = TMGradationLUT[lum0i];
    for (int c = 0; c < 3; ++c)
        mixed[c] = q * out[c] + (1.0f - q) * c0[c];
}

// The plain worker (clamp and store) and the blended one (geometry opacity, layer blend).
template <class Law, bool kBlended>
void rowsWalked(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const std::size_t sw = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const bool preFiltered = Law::kFloatCentre && MP_UI_GetPreFilterFlags() > 0;
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x);
            std::uint16_t* d = j.result + 3 * at;
            float c0[3], mixed[3];
            loadColour(j.src + 3 * at, c0);
            if constexpr (!kBlended) {
                walkedPixel<Law>(j, p, x, y, at, preFiltered, c0, mixed);
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_StoreU16(mixed[c]);
                continue;
            }
            const float o = p->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 7, p) : 1.0f;
            if (!(o > 0.0f)) {
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_StoreU16(c0[c]);
                continue;
            }
            walkedPixel<Law>(j, p, x, y, at, preFiltered, c0, mixed);
            const MP_float3 O{c0[0], c0[1], c0[2]};
            MP_float3 R{mixed[0], mixed[1], mixed[2]};
            MP_float3 v = MP_calcLayerMethodOpacity(O, R, j.layerType, j.opacity);
            if (o < 1.0f)
                v = MP_calcGeometryMethodBlend(O, v, o);
            d[0] = MP_StoreU16(v.r);
            d[1] = MP_StoreU16(v.g);
            d[2] = MP_StoreU16(v.b);
        }
    }
}

template <class Law>
void rowsPlain(TaskFuncParams tp)
{
    rowsWalked<Law, false>(tp);
}

template <class Law>
void rowsBlended(TaskFuncParams tp)
{
    rowsWalked<Law, true>(tp);
}

// Radius 1: the pixel and its eight neighbours whatever the loop step; rows clamped, columns
// wrapped in panorama mode and clamped otherwise.
template <class Law>
void rows3x3(TaskFuncParams tp)
{
    constexpr unsigned S = Law::kSums;
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* p = tp.params;
    const int w = j.width;
    const std::size_t sw = static_cast<std::size_t>(w);
    const float wc = weightRow(0)[0];
    const float wo = weightRow(0)[-1];
    const float wd = weightRow(-1)[-1];
    const float spatial[9] = {wd, wo, wd, wo, wc, wo, wd, wo, wd};
    for (int y = tp.y0; y < tp.y1; ++y) {
        const int rowsAt[3] = {MP_max(y - 1, 0), y, MP_min(y + 1, j.height - 1)};
        for (int x = 0; x < w; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * sw + static_cast<std::size_t>(x);
            const std::uint16_t* s = j.src + 3 * at;
            float c0[3];
            loadColour(s, c0);
            const int lum0i = j.plane[at];
            const float lum0 = static_cast<float>(lum0i) * kQ;
            int cols[3];
            if (j.panorama) {
                cols[0] = x == 0 ? w - 1 : x - 1;
                cols[2] = x + 1 >= w ? (x + 1) % w : x + 1;
            } else {
                cols[0] = MP_max(x - 1, 0);
                cols[2] = MP_min(x + 1, w - 1);
            }
            cols[1] = x;
            Sums a;
            for (int ry = 0; ry < 3; ++ry) {
                const std::size_t row = static_cast<std::size_t>(rowsAt[ry]) * sw;
                for (int cx = 0; cx < 3; ++cx) {
                    const std::size_t n = row + static_cast<std::size_t>(cols[cx]);
                    addSample<S>(a, lum0i, j.plane[n], spatial[3 * ry + cx], j.src + 3 * n);
                }
            }
            const PixelStats st = finishSums<S>(a, lum0, lum0i, lum0i, s);
            float c0b[3], out[3];
            toneChain<Law>(j, p, c0, st, c0b, out);
            const float q = TMGradationLUT[lum0i];
            std::uint16_t* d = j.result + 3 * at;
            for (int c = 0; c < 3; ++c)
                d[c] = MP_ClampU16(q * (out[c] * 65535.0f) + (1.0f - q) * static_cast<float>(s[c]));
        }
    }
}

} // namespace MP_ToneMap
