// Local contour and colour contrast: the pixel against the bilateral mean of its circular
// neighbourhood, pushed away from it. Local contour reads only the luminance plane around the
// pixel, so it writes the destination directly.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"

using namespace MP_DenoiseCircular;

namespace {

inline float lum(const MP_Params* p, float r, float g, float b) { return lumOf(p, r, g, b); }

using Sums = MP_WalkSums;

// n sums the neighbours' plane values under spatial times range weight, so n / w is the bilateral
// mean luminance on the plane scale.
inline Sums luminanceSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, int lc)
{
    Sums a;
    const std::uint16_t* plane = j.plane;
    const float* range = g_contourRange + 65536 - lc;
    walk(j, p, x, y, [&](float ws, std::size_t at) {
        const std::uint16_t v = plane[at];
        const float w = ws * range[v];
        a.w += w;
        a.n += w * v;
    });
    return a;
}

inline Sums colourSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, int lc)
{
    return rangeColourSums(j, p, x, y, g_contourRange + 65536 - lc);
}

// k of local contour: 1 - v with v = 1 - |d| x s x 20.
inline float contourGain(const Sums& a, int lc, float s)
{
    // d is the centre minus the bilateral mean, both on 0..1. The gain k = 20 x s x |d| grows with
    // local contrast; for example, d = 0.05 and s = 0.3 give 0.3.
    const float d = static_cast<float>(lc) * kQ - a.n * kQ / a.w;
    const float v = 1.0f - MP_fabs(d) * s * 20.0f;
    return 1.0f - v;
}

// c + k x c², clamped to 0..1. A positive k lifts brighter channels more (k = 0.3 and c = 0.5 give
// 0.575), and a negative k darkens them.
inline float contourChannel(float k, float c) { return MP_clamp(k * c * c + c, 0.0f, 1.0f); }

// P of the signed difference, the index taken modulo 65536.
inline float powerOf(float d)
{
    // An odd extension of the table P: the sign of d is kept and |d| x 65535 indexes the table.
    // The mask folds any index past 65535 back into range.
    if (d >= 0.0f)
        return g_contrastPower[MP_TruncToInt(d * 65535.0f, 0, 1 << 30) & 0xFFFF];
    return -g_contrastPower[MP_TruncToInt(-d * 65535.0f, 0, 1 << 30) & 0xFFFF];
}

inline float contrastChannel(float c, float m, float t, float L)
{
    // a mixes the channel mean with the centre luminance and adds the pushed difference. Dividing
    // by L and multiplying by c scales the channel, so with t = 0 and P = 0 the channel stays
    // about c.
    const float a = m * t + (1.0f - t) * L + powerOf(c - m);
    return MP_clamp(a * c / (L + 0.001f), 0.0f, 1.0f);
}

} // namespace

namespace MP_DenoiseCircular {

// Each pixel reads only the source and the plane and writes its own destination slot. With the
// plane in scratch, the output buffer is the destination itself.
void MP_TaskLocalContour(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const int lc = j.plane[at];
        // j.strength is (p[1][0] - 0.5) x 3 from the driver, so values of p[1][0] below 0.5 make k
        // negative.
        const float k = contourGain(luminanceSums(j, p, x, y, lc), lc, j.strength);
        const float M = curveAt(lc);
        for (int c = 0; c < 3; ++c) {
            const float v = s[c] * kQ;
            d[c] = MP_StoreU16(contourChannel(k, v) * M + (1.0f - M) * v);
        }
    });
}

void MP_TaskLocalContourBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) {
            const int lc = j.plane[at];
            const float k = contourGain(luminanceSums(j, p, x, y, lc), lc, j.strength);
            const float M = curveAt(lc);
            MP_float3 res{(1.0f - M) * c.r + M * contourChannel(k, c.r), (1.0f - M) * c.g + M * contourChannel(k, c.g),
                          (1.0f - M) * c.b + M * contourChannel(k, c.b)};
            return res;
        });
    });
}

void MP_TaskColorContrast(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const int lc = j.plane[at];
        const float L = static_cast<float>(lc) * kQ;
        // Strength is (p[1][0] - 0.25) x 8 from the driver, so p[1][0] = 1 gives t = 6/7.
        const float t = j.strength / 7.0f;
        const Sums a = colourSums(j, p, x, y, lc);
        const float q = kQ / a.w;
        const float m[3] = {a.r * q, a.g * q, a.b * q};
        const float M = curveAt(lc);
        for (int c = 0; c < 3; ++c) {
            const float v = s[c] * kQ;
            const float tc = contrastChannel(v, m[c], t, L);
            // Equal to 65535 x ((1 - M) x v + M x tc), the curve-weighted mix returned to the
            // 16-bit scale.
            d[c] = MP_ClampU16((65535.0f - 65535.0f * M) * v + tc * 65535.0f * M);
        }
    });
}

void MP_TaskColorContrastBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) {
            const float E = lum(p, c.r, c.g, c.b);
            // Luminance comes from c here: E replaces L in the formula and also picks the range
            // weights and the curve entry.
            const int lc = MP_TruncToInt(E * 65535.0f, 0, 65535);
            const float t = j.strength / 7.0f;
            const Sums a = colourSums(j, p, x, y, lc);
            const float q = kQ / a.w;
            const float M = curveAt(lc);
            MP_float3 res{M * contrastChannel(c.r, a.r * q, t, E) + (1.0f - M) * c.r,
                          M * contrastChannel(c.g, a.g * q, t, E) + (1.0f - M) * c.g,
                          M * contrastChannel(c.b, a.b * q, t, E) + (1.0f - M) * c.b};
            return res;
        });
    });
}

} // namespace MP_DenoiseCircular

int MP_calcPixelLocalContour(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    // With PlaneInScratch, MP_RunCircular writes straight into dst and takes only the luminance
    // plane from scratch.
    MP_CircularShape s{MP_CircularShape::PlaneInScratch, MP_CircularShape::LuminanceFirst, false, false,
                       params ? (params->p[1][0] - 0.5f) * 3.0f : 0.0f, MP_TaskLocalContourLUT, MP_TaskLocalContour,
                       MP_TaskLocalContourBlend};
    return MP_RunCircular(s, width, height, src, dst, params);
}

int MP_calcPixelColorContrast(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    MP_CircularShape s{MP_CircularShape::OutputInScratch, MP_CircularShape::LuminanceLast, false, false,
                       params ? (params->p[1][0] - 0.25f) * 8.0f : 0.0f, MP_TaskColorContrastLUT,
                       MP_TaskColorContrast, MP_TaskColorContrastBlend};
    return MP_RunCircular(s, width, height, src, dst, params);
}
