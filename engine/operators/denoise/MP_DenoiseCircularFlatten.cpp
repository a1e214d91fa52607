// Flatten denoise and detail recovery: the luminance of a circular neighbourhood decides a
// brightness change of the pixel. Flatten scales smooth areas to their neighbourhood mean;
// detail recovery pulls the current image's luminance back toward the chain input's where the
// current image still shows local structure.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"

#include <cstdint>

using namespace MP_DenoiseCircular;

namespace {

inline std::uint16_t absDiff(int a, int b) { return static_cast<std::uint16_t>(a > b ? a - b : b - a); }

// Flatten's factor f for the centre luminance l0 (lam on the 0..1 scale): the unweighted mean
// and mean absolute deviation of the walk's plane samples.
inline float flattenFactor(const MP_JobBlock& j, const MP_Params* p, int x, int y, int l0, float lam)
{
    std::int64_t n = 0, A = 0, D = 0;
    const std::uint16_t* plane = j.plane;
    const bool any = walk(j, p, x, y, [&](float, std::size_t at) {
        const int v = plane[at];
        ++n;
        A += v;
        D += absDiff(l0, v);
    });
    if (!any) {  // the centre alone, as a flat neighbourhood
        A = l0;
        D = 0;
    }
    const float perSample = kQ / static_cast<float>(n);
    const float M = g_detail[MP_TruncToInt(static_cast<float>(D) * perSample * 1048560.0f, 0, 65535)];
    const float S = curveAt(l0);
    return ((static_cast<float>(A) * perSample) / (lam + 0.001f) * (1.0f - M) + M) * S + (1.0f - S);
}

// Detail recovery on the current colour c against the chain input o; the walk reads the current
// image's luminance plane. The deviations are taken from the centre's plane value: the float
// luminance lies a few steps above the 14-bit plane, which would make every flat area look
// detailed.
inline MP_float3 recoverColour(const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t centre,
                               const MP_float3& c, const std::uint16_t* in)
{
    const float lc = lumOf(p, c.r, c.g, c.b);
    const int l0 = MP_TruncToInt(lc * 65535.0f, 0, 65535);
    const std::uint16_t* plane = j.plane;
    const int lp = plane[centre];
    float ws = 0.0f, dw = 0.0f;
    const bool any = walk(j, p, x, y, [&](float w, std::size_t at) {
        ws += w;
        dw += static_cast<float>(absDiff(lp, plane[at])) * w;
    });
    const float t = any ? MP_clamp((1.0f / ws) * kQ * dw * 4.0f, 0.0f, 1.0f) : 0.0f;
    const float a = t * j.strength;
    const float lo = lumOf(p, in[0] * kQ, in[1] * kQ, in[2] * kQ);
    const float q = lc > 0.0f ? lo / lc : lo;
    const float S = curveAt(l0);
    auto channel = [&](float v) {
        const float r = MP_fmin(1.0f, (1.0f - a * v) * v + a * v * v * q);
        return S * r + (1.0f - S) * v;
    };
    return MP_float3{channel(c.r), channel(c.g), channel(c.b)};
}

} // namespace

namespace MP_DenoiseCircular {

void MP_TaskDeNoiseFlatten(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const int l0 = j.plane[at];
        const float f = flattenFactor(j, p, x, y, l0, static_cast<float>(l0) * kQ);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_ClampU16(f * static_cast<float>(s[c]));
    });
}

void MP_TaskDeNoiseFlattenBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d, [&](const MP_float3& c) {
            const float lam = lumOf(p, c.r, c.g, c.b);
            const float f = flattenFactor(j, p, x, y, MP_TruncToInt(lam * 65535.0f, 0, 65535), lam);
            return MP_float3{MP_fmin(1.0f, f * c.r), MP_fmin(1.0f, f * c.g), MP_fmin(1.0f, f * c.b)};
        });
    });
}

void MP_TaskDeNoiseRecover(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        const std::uint16_t* cur = j.current + 3 * at;
        const MP_float3 r = recoverColour(j, p, x, y, at, MP_float3{cur[0] * kQ, cur[1] * kQ, cur[2] * kQ}, s);
        d[0] = MP_StoreU16(r.r);
        d[1] = MP_StoreU16(r.g);
        d[2] = MP_StoreU16(r.b);
    });
}

// The current colour is the base of the layer blend and what a pixel outside the selection keeps.
void MP_TaskDeNoiseRecoverBlend(TaskFuncParams tp)
{
    rowsOf(tp, [](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                  std::uint16_t* d) {
        blendedPixel(j, p, x, y, j.current + 3 * at, d,
                     [&](const MP_float3& c) { return recoverColour(j, p, x, y, at, c, s); });
    });
}

} // namespace MP_DenoiseCircular

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    MP_CircularShape s{MP_CircularShape::PlaneInScratch,
                       MP_CircularShape::LuminanceFirst,
                       false,
                       false,
                       params ? params->p[1][0] * 1.49f + 0.01f : 0.0f,
                       MP_TaskDeNoiseFlattenLUT,
                       MP_TaskDeNoiseFlatten,
                       MP_TaskDeNoiseFlattenBlend,
                       MP_FlattenKernelSize};
    return MP_RunCircular(s, width, height, src, dst, params);
}

// The source is the chain input, the destination the current image, which the output replaces.
int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    MP_CircularShape s{MP_CircularShape::OutputInScratch,
                       MP_CircularShape::LuminanceFirst,
                       false,
                       false,
                       params ? params->p[1][0] : 0.0f,
                       MP_TaskSplineLUTRow2,
                       MP_TaskDeNoiseRecover,
                       MP_TaskDeNoiseRecoverBlend,
                       MP_RecoverKernelSize,
                       true};
    return MP_RunCircular(s, width, height, src, dst, params);
}
