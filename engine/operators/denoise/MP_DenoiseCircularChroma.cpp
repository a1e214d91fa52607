// Colour, colour-cloud and banding denoise: the pixel's colour against the bilateral mean
// colour of its circular neighbourhood, weighted by distance and by luminance closeness.
// The plain and blended workers differ on purpose (plane luminance against float luminance,
// where the 0.001 is added), as the RAW development has always computed them.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"

#include <cstdlib>

using namespace MP_DenoiseCircular;

namespace {

using ColourSums = MP_WalkSums;

inline float lum(const MP_Params* p, float r, float g, float b) { return lumOf(p, r, g, b); }

// DeNoiseColor: range weight from the table at 65536 + N - Lc.
inline ColourSums colourSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, int lc)
{
    // Shifting the table base by 65536 - lc puts the zero difference at index lc. Since lc is
    // 0..65535, the base sits 1..65536 entries in, so any 16-bit index stays inside the
    // 131,072-entry table. For example, lc = 1000 with a neighbour of 1200 reads entry 65736.
    return rangeColourSums(j, p, x, y, g_colorRange + 65536 - lc);
}

// ColorClouds and DeNoiseBanding: range weight A[|N - Lc|], with the weighted deviation.
inline ColourSums flatSums(const MP_JobBlock& j, const MP_Params* p, int x, int y, int lc)
{
    ColourSums a;
    const std::uint16_t* plane = j.plane;
    const std::uint16_t* src = j.source;
    walk(j, p, x, y, [&](float ws, std::size_t at) {
        // Both values are 16-bit, so d is 0..65535 and always a valid index into the 65,536-entry
        // flat table.
        const int d = std::abs(static_cast<int>(plane[at]) - lc);
        // The walk's spatial weight ws times the range weight, which falls as the neighbour's
        // luminance moves away from the centre's.
        const float w = ws * g_flatRange[d];
        const std::uint16_t* c = src + 3 * at;
        a.w += w;
        a.r += w * c[0];
        a.g += w * c[1];
        a.b += w * c[2];
        // The deviation is summed under the same weights, so detailOf can turn dev / w into a
        // weighted mean absolute luminance difference.
        a.dev += w * static_cast<float>(d);
    });
    return a;
}

// e = D[trunc(min(65535, 32 x mean deviation))].
inline float detailOf(const ColourSums& a) { return g_detail[MP_TruncToInt(32.0f * a.dev / a.w, 0, 65535)]; }

} // namespace

namespace MP_DenoiseCircular {

void MP_TaskDeNoiseColor(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        // The centre luminance comes from the plane here; the blended clouds and banding workers
        // take it from the float colour instead.
        const int lc = j.plane[at];
        const ColourSums a = colourSums(j, p, x, y, lc);
        const float inv = 1.0f / a.w;
        const float mr = a.r * inv, mg = a.g * inv, mb = a.b * inv;
        const float M = curveAt(lc);
        // k rescales the mean colour to the centre's luminance and scales it by strength x M,
        // while f = 1 - strength x M. The output is s x f plus that rescaled mean, so strength 0.5
        // and M = 1 give half source and half mean. The 0.001 keeps a black mean from dividing by
        // zero.
        const float k = static_cast<float>(lc) / (lum(p, mr, mg, mb) + 0.001f) * j.strength * M;
        const float f = 1.0f - M + (1.0f - j.strength) * M;
        d[0] = MP_ClampU16(s[0] * f + mr * k);
        d[1] = MP_ClampU16(s[1] * f + mg * k);
        d[2] = MP_ClampU16(s[2] * f + mb * k);
    });
}

void MP_TaskDeNoiseColorBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        // c is the colour handed in by blendedPixel on the 0..1 scale, and the returned colour
        // goes back to blendedPixel.
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) {
            const int lc = j.plane[at];
            const ColourSums a = colourSums(j, p, x, y, lc);
            // kQ / w turns the 16-bit weighted sums into a 0..1 mean, and lc x kQ puts the centre
            // luminance on the same scale.
            const float q = kQ / a.w;
            const float mr = a.r * q, mg = a.g * q, mb = a.b * q;
            const float st = j.strength;
            const float k = (static_cast<float>(lc) * kQ) / (lum(p, mr, mg, mb) + 0.001f) * st;
            // Unlike the plain worker, strength mixes the mean and c inside the min, each channel
            // is capped at 1, and the curve value M is applied afterwards.
            MP_float3 res{MP_fmin(1.0f, mr * k + (1.0f - st) * c.r), MP_fmin(1.0f, mg * k + (1.0f - st) * c.g),
                          MP_fmin(1.0f, mb * k + (1.0f - st) * c.b)};
            const float M = curveAt(lc);
            // With M at or above 1 the mixed colour is returned as it is, so the curve never
            // pushes past it.
            if (M < 1.0f)
                res = {M * res.r + (1.0f - M) * c.r, M * res.g + (1.0f - M) * c.g, M * res.b + (1.0f - M) * c.b};
            return res;
        });
    });
}

void MP_TaskColorClouds(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const int lc = j.plane[at];
        const ColourSums a = flatSums(j, p, x, y, lc);
        // e is near 1 in detailed neighbourhoods, which keep the source, and near 0 in flat ones,
        // which take the bilateral mean: q = e x s + (1 - e) x mean.
        const float e = detailOf(a);
        const float inv = (1.0f - e) / a.w;
        const float qr = s[0] * e + a.r * inv, qg = s[1] * e + a.g * inv, qb = s[2] * e + a.b * inv;
        const float M = curveAt(lc);
        // k maps q to the centre luminance and includes M, so the output is (1 - M) x s + M x q
        // rescaled. For example, e = 0 and M = 1 give the mean colour at the pixel's own
        // brightness.
        const float k = static_cast<float>(lc) / (lum(p, qr, qg, qb) + 0.001f) * M;
        d[0] = MP_ClampU16((1.0f - M) * s[0] + k * qr);
        d[1] = MP_ClampU16((1.0f - M) * s[1] + k * qg);
        d[2] = MP_ClampU16((1.0f - M) * s[2] + k * qb);
    });
}

void MP_TaskColorCloudsBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) {
            const float E = lum(p, c.r, c.g, c.b);
            // The centre luminance is the float luminance of c truncated into 0..65535 and picks
            // both the range weights and the curve entry. E is already on 0..1 and rescales q, so
            // k needs no kQ.
            const int lc = MP_TruncToInt(E * 65535.0f, 0, 65535);
            const ColourSums a = flatSums(j, p, x, y, lc);
            const float e = detailOf(a);
            const float q = kQ / a.w * (1.0f - e);
            const float qr = e * c.r + a.r * q, qg = e * c.g + a.g * q, qb = e * c.b + a.b * q;
            const float k = E / (lum(p, qr, qg, qb) + 0.001f);
            const float M = curveAt(lc);
            MP_float3 res{M * MP_fmin(1.0f, qr * k) + (1.0f - M) * c.r, M * MP_fmin(1.0f, qg * k) + (1.0f - M) * c.g,
                          M * MP_fmin(1.0f, qb * k) + (1.0f - M) * c.b};
            return res;
        });
    });
}

void MP_TaskDeNoiseBanding(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const int lc = j.plane[at];
        const ColourSums a = flatSums(j, p, x, y, lc);
        const float e = detailOf(a);
        const float M = curveAt(lc);
        // keep + mix x w = 1, so the output is (1 - M) x s + M x (e x s + (1 - e) x mean) with no
        // luminance rescaling. For example, M = 1 and e = 0.25 give a quarter source and three
        // quarters mean.
        const float keep = 1.0f - M + M * e;
        const float mix = (1.0f - e) * M / a.w;
        d[0] = MP_ClampU16(s[0] * keep + a.r * mix);
        d[1] = MP_ClampU16(s[1] * keep + a.g * mix);
        d[2] = MP_ClampU16(s[2] * keep + a.b * mix);
    });
}

void MP_TaskDeNoiseBandingBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) {
            // The same formula as the plain worker on the 0..1 scale, with the centre luminance
            // taken from c.
            const int lc = MP_TruncToInt(lum(p, c.r, c.g, c.b) * 65535.0f, 0, 65535);
            const ColourSums a = flatSums(j, p, x, y, lc);
            const float e = detailOf(a);
            const float q = kQ / a.w * (1.0f - e);
            const float M = curveAt(lc);
            MP_float3 res{(e * c.r + a.r * q) * M + (1.0f - M) * c.r, (e * c.g + a.g * q) * M + (1.0f - M) * c.g,
                          (e * c.b + a.b * q) * M + (1.0f - M) * c.b};
            return res;
        });
    });
}

} // namespace MP_DenoiseCircular

int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    // Strength is p[1][0] as it stands, or 0 without params; a null params still reaches
    // MP_RunCircular, which returns MP_ZEROPOINTER for it.
    MP_CircularShape s{MP_CircularShape::OutputInScratch, MP_CircularShape::LuminanceFirst, true, true,
                       params ? params->p[1][0] : 0.0f, MP_TaskDeNoiseColorLUT, MP_TaskDeNoiseColor,
                       MP_TaskDeNoiseColorBlend};
    return MP_RunCircular(s, width, height, src, dst, params);
}

int MP_calcPixelColorClouds(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    // Clouds and banding share this shape and differ only in their table worker and pixel workers.
    MP_CircularShape s{MP_CircularShape::OutputInScratch, MP_CircularShape::LuminanceFirst, false, true,
                       params ? params->p[1][0] : 0.0f, MP_TaskColorCloudsLUT, MP_TaskColorClouds,
                       MP_TaskColorCloudsBlend};
    return MP_RunCircular(s, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    MP_CircularShape s{MP_CircularShape::OutputInScratch, MP_CircularShape::LuminanceFirst, false, true,
                       params ? params->p[1][0] : 0.0f, MP_TaskDeNoiseBandingLUT, MP_TaskDeNoiseBanding,
                       MP_TaskDeNoiseBandingBlend};
    return MP_RunCircular(s, width, height, src, dst, params);
}
