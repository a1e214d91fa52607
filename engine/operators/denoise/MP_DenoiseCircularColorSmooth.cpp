// Colour and sky smoothing: a bilateral mean of the circular neighbourhood, taken only where
// the neighbourhood's mean colour points toward a chosen hue. With a sky-blue target it smooths
// skies and leaves everything else alone.

#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"

#include <cmath>
#include <cstdint>

using namespace MP_DenoiseCircular;

namespace {

// Filled symmetrically by MP_TaskColorSmoothLUT. A pointer offset by 65536 - l0 and indexed by a
// neighbour's plane value therefore reads the entry for their absolute difference.
float g_edge[131072];   // entry 65536 + d: (|d| / 65535)^sigma
float g_range[131072];  // entry 65536 + d: 1 / (|d| / 65535 + 0.05)
// A steep power: index 58,981 (about 0.9) gives 0.9^24, roughly 0.08, so only hues very close to
// the target get much weight.
float g_hue[65536];     // H[i] = (i / 65535)^24

// How a plain worker turns the hue deviation D into an index of the hue table.
enum class HueIndex { Colour, Sky };

// The unit direction of the target colour of row 2 (plus 0.001 per channel), once per task.
MP_Vec3 targetDirection(const MP_Params* p)
{
    // The 0.001 keeps a black target from normalising a zero vector; hueWeight adds the same
    // offset to the neighbourhood sums.
    MP_Vec3 t{p->p[2][2] + 0.001f, p->p[2][3] + 0.001f, p->p[2][4] + 0.001f};
    return MP_normalize(&t);
}

inline float hueWeight(const MP_Vec3& nt, float sr, float sg, float sb, HueIndex rule)
{
    const float ar = sr + 0.001f, ag = sg + 0.001f, ab = sb + 0.001f;
    const float len = std::sqrt(ar * ar + ag * ag + ab * ab);
    // D is the L1 distance between two unit directions. It is 0 when the neighbourhood's colour
    // points exactly at the target, and at most 2 while no component is negative.
    const float D = std::fabs(nt.x - ar / len) + std::fabs(nt.y - ag / len) + std::fabs(nt.z - ab / len);
    // Both rules map D = 0 to index 65535 (weight 1) and lower the index by a third of 65535 per
    // unit of D; they differ only in their constants.
    const float f = rule == HueIndex::Sky ? (3.0f - D) * 21845.0f : (1.0f - D * 0.33333f) * 65535.0f;
    // The clamp and then the mask keep the index inside the 65,536 entries.
    return g_hue[MP_TruncToInt(f, -(1 << 20), 1 << 20) & 0xFFFF];
}

// The smoothed colour of (x, y) before the layer blend; c is the source colour in 0..1.
inline MP_float3 smoothColour(const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at,
                              const MP_float3& c, const MP_Vec3& nt, HueIndex rule)
{
    const std::uint16_t* plane = j.plane;
    const std::uint16_t* src = j.source;
    const int l0 = plane[at];
    const float* E = g_edge + 65536 - l0;
    const float* R = g_range + 65536 - l0;
    float sw = 0.0f, se = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    walk(j, p, x, y, [&](float ws, std::size_t i) {
        const int l1 = plane[i];
        // The range weight 1 / (|l1 - l0| / 65535 + 0.05) is at most 20 and falls for neighbours
        // of different luminance.
        const float w = ws * R[l1];
        const std::uint16_t* s = src + 3 * i;
        sw += w;
        se += w * E[l1];
        sr += w * s[0];
        sg += w * s[1];
        sb += w * s[2];
    });
    // m is the weighted mean of the edge term (|l1 - l0| / 65535)^sigma. It is near 0 in flat
    // areas and larger across edges, where q keeps more of the source.
    const float m = se / sw;
    const float inv = 1.0f / sw * kQ;
    const float v = hueWeight(nt, sr, sg, sb, rule);
    auto channel = [&](float sum, float cc) {
        // q = (1 - m) x mean + m x cc, and the hue gate v then mixes q with cc. For example, m =
        // 0.2 and v = 1 give 0.8 mean plus 0.2 source.
        const float q = (1.0f - m) * (sum * inv) + m * cc;
        return v * q + (1.0f - v) * cc;
    };
    return MP_float3{channel(sr, c.r), channel(sg, c.g), channel(sb, c.b)};
}

void plainRows(TaskFuncParams tp, HueIndex rule)
{
    // The target direction is computed once per task and shared by every pixel of its rows.
    const MP_Vec3 nt = targetDirection(tp.params);
    rowsOf(tp, [&](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                   std::uint16_t* d) {
        const MP_float3 r = smoothColour(j, p, x, y, at, MP_float3{s[0] * kQ, s[1] * kQ, s[2] * kQ}, nt, rule);
        d[0] = MP_StoreU16(r.r);
        d[1] = MP_StoreU16(r.g);
        d[2] = MP_StoreU16(r.b);
    });
}

} // namespace

namespace MP_DenoiseCircular {

void MP_TaskColorSmoothLUT(TaskFuncParams tp)
{
    // Table parts cover entries 0..65535. g_job.strength is the sigma that MP_RunCircular stored
    // before running them.
    const int first = MP_clampInt(tp.y0, 0, 65536), end = MP_clampInt(tp.y1, 0, 65536);
    const float sigma = g_job.strength;
    for (int i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * kQ;
        const float e = powf(x, sigma);
        const float r = 1.0f / (x + 0.05f);
        g_edge[65536 + i] = e;
        g_edge[65536 - i] = e;
        g_range[65536 + i] = r;
        g_range[65536 - i] = r;
        g_hue[i] = powf(x, 24.0f);
    }
}

void MP_TaskColorSmooth(TaskFuncParams tp) { plainRows(tp, HueIndex::Colour); }

void MP_TaskSkySmooth(TaskFuncParams tp) { plainRows(tp, HueIndex::Sky); }

// runSmooth passes this blended worker for both colour and sky smoothing, and it always uses the
// Colour index rule.
void MP_TaskColorSmoothBlend(TaskFuncParams tp)
{
    const MP_Vec3 nt = targetDirection(tp.params);
    rowsOf(tp, [&](const MP_JobBlock& j, const MP_Params* p, int x, int y, std::size_t at, const std::uint16_t* s,
                   std::uint16_t* d) {
        blendedPixel(j, p, x, y, s, d,
                     [&](const MP_float3& c) { return smoothColour(j, p, x, y, at, c, nt, HueIndex::Colour); });
    });
}

} // namespace MP_DenoiseCircular

namespace {

int runSmooth(MP_TaskFunc plain, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    // Maps p[1][0] from 0..1 to a sigma of 0.002..2 (0.5 gives 1.001). A sigma of 0 would make
    // every edge weight 1 and return the source unchanged.
    const float sigma = params ? (params->p[1][0] * 0.999f + 0.001f) * 2.0f : 0.0f;
    MP_CircularShape s{MP_CircularShape::OutputInScratch,
                       MP_CircularShape::LuminanceLast,
                       false,
                       false,
                       sigma,
                       MP_TaskColorSmoothLUT,
                       plain,
                       MP_TaskColorSmoothBlend};
    return MP_RunCircular(s, width, height, src, dst, params);
}

} // namespace

int MP_calcPixelColorSmooth(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return runSmooth(MP_TaskColorSmooth, width, height, src, dst, params);
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return runSmooth(MP_TaskSkySmooth, width, height, src, dst, params);
}
