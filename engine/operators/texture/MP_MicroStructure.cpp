// Micro structure: a fine surface structure from seven pictures (one base, one per hue range)
// added to the HSV value of every pixel, weighted by local contrast, brightness and saturation,
// and damped where the change would be large.

#include "engine/core/MP_DriversTexture.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/texture/MP_LightStructure.h"

#include <algorithm>
#include <cmath>

using namespace MP_Structure;

namespace {

struct Term {
    float scales[3];
    float centre;  // hue centre in degrees; the base term has none
};
// base, red, yellow, green, cyan, blue, magenta
constexpr Term kTerms[7] = {{{1.01f, 0.43f, 2.71f}, 0.0f},   {{0.97f, 0.59f, 2.93f}, 0.0f},
                            {{1.07f, 0.53f, 2.77f}, 60.0f},  {{1.03f, 0.47f, 2.63f}, 120.0f},
                            {{0.89f, 0.37f, 3.13f}, 180.0f}, {{1.09f, 0.31f, 2.91f}, 240.0f},
                            {{1.13f, 0.61f, 3.07f}, 300.0f}};

// Grey of a pixel as the centre's is computed, so that equal pixels differ by exactly 0.
inline float Grey(const std::uint16_t* p)
{
    const MP_float3 c = MP_StructPixel(p);
    return (c.r + c.g + c.b) * 0.333333f;
}

template <bool Blend>
void MicroRows(TaskFuncParams tp)
{
    const auto& j = Job(tp);
    const int W = j.width, H = j.height;
    const std::size_t w = static_cast<std::size_t>(W);
    const int tw = j.texture_width, th = j.texture_height;
    const float shorter = static_cast<float>(std::min(W, H));
    // Texture coordinates per image pixel: with W=4000, H=3000, tw=512 and micro_sigma=2, kx =
    // 512*2/3000 ≈ 0.341, so the texture is stretched to the shorter side and scaled with sigma;
    // ox and oy are half the image extent in those units.
    const float kx = static_cast<float>(tw) * j.micro_sigma / shorter;
    const float ky = static_cast<float>(th) * j.micro_sigma / shorter;
    const float ox = 0.5f * static_cast<float>(W) * kx, oy = 0.5f * static_cast<float>(H) * ky;
    const float R = j.micro_strength;
    MP_Light::ExactRows<Blend>(tp, 10, [&](int x, int y, const MP_float3& s) {
        // Mean of the three channels of the sample, computed the same way as Grey so that equal
        // neighbours give a difference of exactly 0.
        const float g = (s.r + s.g + s.b) * 0.333333f;
        float sum = 0.0f;
        // The eight neighbours, with coordinates clamped at the borders so edge pixels compare
        // against themselves.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const int nx = std::clamp(x + dx, 0, W - 1), ny = std::clamp(y + dy, 0, H - 1);
                const float d = Grey(j.src + 3 * (w * static_cast<std::size_t>(ny) + nx)) - g;
                sum += d * d;
            }
        // r is the RMS grey difference to the neighbours. c peaks at r=0.5 and is 0 at r=0 and at
        // r≥1: all neighbours 0.5 apart give sum 2, r=0.5, c=1.
        const float r = std::sqrt(sum * 0.125f);
        const float c = std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - r)));
        float h, S, V;
        MP_RGBtoHSV(s.r, s.g, s.b, &h, &S, &V);
        // s8 is the eighth root of S, so even low saturation quickly takes weight away from the
        // base term.
        const float sv = std::sqrt(V), ss = std::sqrt(S), s8 = std::sqrt(std::sqrt(ss));
        // Flat areas, black pixels and zero strength return the sample unchanged; the negated
        // tests also send NaN this way.
        if (!(c > 0.0f) || !(sv > 0.0f) || R == 0.0f)
            return s;
        const float hd = 360.0f * h;
        const float fx = static_cast<float>(x) * kx, fy = static_cast<float>(y) * ky;
        // Sums the green channel of the picture, read bilinearly with wrapping at the term's three
        // scales, then removes a fixed offset so the signal can be negative.
        auto signal = [&](int t) {
            int v = 0;
            for (float m : kTerms[t].scales)
                v += MP_SampleRGB24GreenBilinearWrap(fx * m - ox, fy * m - oy, tw, th, j.micro_pictures[t]);
            return static_cast<float>(v - 98304);
        };
        float total = (1.0f - s8) * R * j.micro_weights[0] * signal(0);
        float n = 0.0f;
        // The red term wraps around 0/360: hd=20 and hd=340 both give n = 1-20/55 ≈ 0.636.
        if (hd < 55.0f)
            n = 1.0f - hd / 55.0f;
        else if (hd > 305.0f)
            n = 1.0f - (360.0f - hd) / 55.0f;
        if (n >= 0.001f)
            total += n * R * j.micro_weights[1] * ss * signal(1);
        // Triangular hue weights 55 degrees wide: hd=90 gets 1-30/55 ≈ 0.455 from both yellow (60)
        // and green (120).
        for (int t = 2; t < 7; ++t) {
            const float centre = kTerms[t].centre;
            if (hd > centre - 55.0f && hd < centre + 55.0f)
                total += (1.0f - std::fabs(centre - hd) / 55.0f) * R * j.micro_weights[t] * ss * signal(t);
        }
        const float V1 = V + sv * c * total / 65535.0f;
        // Damping pulls the result back towards V by the root of the change: a change of 0.04
        // gives q=0.2 and a net change of 0.032, while 0.25 gives q=0.5 and is halved.
        const float q = std::sqrt(std::fabs(V1 - V));
        const float V2 = MP_clamp01((1.0f - q) * V1 + q * V);
        MP_float3 out = s;
        MP_HSVtoRGB(h, S, V2, &out.r, &out.g, &out.b);
        return out;
    });
}

void MicroOutput(TaskFuncParams tp) { MicroRows<false>(tp); }
void MicroOutputBlend(TaskFuncParams tp) { MicroRows<true>(tp); }

} // namespace

void MP_TaskMicroStructureOutput(TaskFuncParams tp) { MicroOutput(tp); }
void MP_TaskMicroStructureOutputBlend(TaskFuncParams tp) { MicroOutputBlend(tp); }

// Returns -1 on a null params pointer and on scratch or picture failures, and 0 for an empty image
// or null buffers without touching anything.
int MP_calcPixelAddMicroStructure(int W, int H, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!params)
        return -1;
    // Slider 0 picks the picture set: 0.5 gives 27.5+0.05, truncated to 27, so slots 1027 to 1033
    // are read.
    const int A = static_cast<int>(MP_clamp01(params->p[0][0]) * 55.0f + 0.05f);
    if (W <= 0 || H <= 0 || !src || !dst)
        return 0;
    // The working image is asked for first, as callers expect of this driver.
    std::uint16_t* work = MP_StructScratch(W, H);
    if (!work)
        return -1;
    const MP_StructSlot first = MP_StructReadSlot(1000 + A, 3);
    if (!first.pixels)
        return -1;
    auto& j = g_StructureJob;
    for (int i = 0; i < 7; ++i) {
        // Every picture is read with the first one's size: a picture of another size is refused.
        const MP_StructSlot s = MP_StructReadSlot(1000 + A + i, 3);
        if (!s.pixels || s.width != first.width || s.height != first.height)
            return -1;
        j.micro_pictures[i] = s.pixels;
    }
    MP_MT_PrepareGeometrySets(W, H, 10, params);
    // Whether a blend is wanted is asked before the frame is filled from the source.
    const bool wanted = MP_StructNeedsBlend(params, 9);
    MP_StructFillFrame(W, H, src, params, 9);
    j.dst = work;
    j.texture_width = first.width;
    j.texture_height = first.height;
    // Strength grows as the 1.5 power: a slider of 0.25 gives 3*0.125 = 0.375.
    j.micro_strength = 3.0f * std::pow(MP_clamp01(params->p[1][0]), 1.5f);
    // The weights follow the square root of the preview scale; a negative scale gives weight 0.
    const float z = std::sqrt(std::max(0.0f, params->previewscalingfactor));
    for (int i = 0; i < 7; ++i)
        j.micro_weights[i] = 6.0f * z * MP_clamp01(params->p[2 + i][0]);
    // Sigma grows with the longer side: 6000 px gives 3.
    j.micro_sigma = static_cast<float>(std::max(W, H)) / 2000.0f;
    // Runs the chosen row task over the scratch image and writes it to dst.
    return MP_StructRunScratch(W, H, dst, wanted ? MP_TaskMicroStructureOutputBlend : MP_TaskMicroStructureOutput);
}
