// Structured glass (a texture as normal map that displaces and shades) and drifting waves with
// luminance-driven glints.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cmath>

using MP_Operators::MP_JobBlock;
using namespace MP_Geometry;

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kGlassSlot = 2;

const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Effect colour of the glass at (x, y). The texture is sampled with wrap, centred on the picture
// and scaled so the picture spans `size` texture widths. Its red and blue give a normal (a, c) in
// -2..2, and M is the cosine between (a, c, 1) and the light (light_y, light_x, 1), or 0 when they
// face apart. The source is sampled at an offset of up to refraction x 2.5 % of the picture size.
MP_float3 glassEffect(const MP_JobBlock& j, float x, float y)
{
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    const float sx = (1.0f / w) * j.size * static_cast<float>(j.aux_width);
    const float sy = (1.0f / h) * j.size * static_cast<float>(j.aux_height);
    const float tx = x * sx - w * 0.5f * sx, ty = y * sy - h * 0.5f * sy;
    const MP_float3 N = MP_SampleRGB16BilinearWrap(tx, ty, j.aux_width, j.aux_height, j.aux);
    const float a = 2.0f - 4.0f * N.b, c = 2.0f - 4.0f * N.r;
    const float e = a * j.light_y + c * j.light_x + 1.0f;
    float M = 0.0f;
    if (e > 0.0f)
        M = e / sqrtf((a * a + c * c + 1.0f) * (j.light_y * j.light_y + j.light_x * j.light_x + 1.0f));
    const MP_float3 V = MP_SampleRGB16Bilinear(w * 0.05f * j.refraction * (N.r - 0.5f) + x,
                                               h * 0.05f * j.refraction * (N.b - 0.5f) + y, j.width, j.height, j.src);
    // P = refraction² x (M - 0.5) + 1: with refraction 1 it runs from 0.5 unlit to 1.5 fully lit,
    // so channels can exceed 1.
    const float P = j.refraction * j.refraction * (M - 0.5f) + 1.0f;
    return MP_float3{V.r * P, V.g * P, V.b * P};
}

// Index factors of one band.
struct WaveBand {
    float fx, fy, ax, ay, z, a;
    float kx, ky, kx3, ky3, ky21, kx17;
    WaveBand(const MP_JobBlock& j, const MP_Params* p)
    {
        const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
        fx = (1.0f / w) * j.wave_freq_x;
        fy = (1.0f / h) * j.wave_freq_y;
        ax = w * j.wave_amp_x;
        ay = h * j.wave_amp_y;
        z = j.zoom;
        a = p->anim_count;
        auto k = [](float f) { return f / 6.2831855f * 65535.0f; };
        kx = k(fx);
        ky = k(fy);
        kx3 = k(fx * 3.0f);
        ky3 = k(fy * 3.0f);
        ky21 = k(fy * 2.1f);
        kx17 = k(fx * 1.7f);
    }
};

// The wave effect at (x, y); false when the displaced position leaves the picture (black).
bool waveEffect(const MP_JobBlock& j, const WaveBand& b, const MP_Params* p, int xi, int yi, MP_float3& out)
{
    const float* Ts = MP_SplineTable;
    const float* Tc = MP_SharedLUT3;
    const float* Tr = MP_WorkTable;
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    const float x = static_cast<float>(xi), y = static_cast<float>(yi);
    const float xs = (((b.ax * Ts[MP_GeoLow16((static_cast<float>(xi + yi) + b.a * 5.0f) * b.kx)] + x) * (1.0f / w) - 0.5f)
                          * b.z
                      + 0.5f)
                     * w;
    if (!(xs >= 0.0f && xs < w))
        return false;
    const float ys = (((b.ay * Tc[MP_GeoLow16((static_cast<float>(yi - xi) - b.a * 6.7f) * b.ky)] + y) * (1.0f / h) - 0.5f)
                          * b.z
                      + 0.5f)
                     * h;
    if (!(ys >= 0.0f && ys < h))
        return false;
    const MP_float3 V = MP_SampleRGB16Bilinear(xs, ys, j.width, j.height, j.src);
    // A second position, shifted by luminance, feeds g, the sum of a cosine and a sine in -2..2. s
    // = 1 - |g| / 2 then becomes s⁴ / 2 + 1.001, a gain of 1.001..1.501.
    const float l = (p->lumg * V.g + p->lumr * V.r) + p->lumb * V.b;
    const float P = y - l * h * 0.1f;
    const float Q = l * w * 0.1f + x;
    const float X2 = (((b.ax * Ts[MP_GeoLow16(((P + Q) + b.a * 2.1f) * b.kx3)] * 1.5f + Q) * (1.0f / w) - 0.5f) * b.z + 0.5f) * w;
    const float Y2 = (((b.ay * Tc[MP_GeoLow16(((P - Q) - b.a * 2.5f) * b.ky3)] * 1.5f + P) * (1.0f / h) - 0.5f) * b.z + 0.5f) * h;
    const float g = Tc[MP_GeoLow16(((Y2 - X2) + b.a * 1.9f) * b.ky21)] + Ts[MP_GeoLow16(((Y2 + X2) - b.a * 1.3f) * b.kx17)];
    float s = 1.0f - static_cast<float>(std::fabs(static_cast<double>(g))) * 0.5f;
    s = ((s * s) * (s * s)) * 0.5f + 0.001f + 1.0f;
    // Luminance weights summing above 1 could reach past the table: limit the index.
    const float o = Tr[MP_TruncToInt(l * 65535.0f, 0, 65535)];
    // o from the spline table mixes the gain in: each channel is V x (1 + o x (s - 1)), so o = 0
    // leaves V as sampled.
    out = MP_float3{s * V.r * o + (1.0f - o) * V.r, s * V.g * o + (1.0f - o) * V.g, s * V.b * o + (1.0f - o) * V.b};
    return true;
}

// Used with the inside test off, so each effect handles positions outside the picture itself.
auto identity = [](float x, float y, float& xs, float& ys) {
    xs = x;
    ys = y;
};

} // namespace

// Area row 4; each channel is clamped to 0..1 before the layer finish.
void MP_TaskGlasStructBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    MP_GeoBlendRows<false>(tp, 4, identity, [&](float x, float y) {
        MP_float3 e = glassEffect(j, x, y);
        e.r = MP_clamp01(e.r);
        e.g = MP_clamp01(e.g);
        e.b = MP_clamp01(e.b);
        return e;
    });
}

// Plain form: every pixel gets the glass effect, handed straight to MP_GeoStore.
void MP_TaskGlasStructRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3)
            MP_GeoStore(d, glassEffect(j, static_cast<float>(x), static_cast<float>(y)));
    }
}

// Area row 7; a displaced position outside the picture gives black as the effect colour before the
// layer finish.
void MP_TaskWaveDistortBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const WaveBand b(j, tp.params);
    MP_GeoBlendRows<false>(tp, 7, identity, [&](float x, float y) {
        MP_float3 e{0.0f, 0.0f, 0.0f};
        if (!waveEffect(j, b, tp.params, static_cast<int>(x), static_cast<int>(y), e))
            return MP_float3{0.0f, 0.0f, 0.0f};
        return e;
    });
}

void MP_TaskWaveDistortRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const WaveBand b(j, tp.params);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x, d += 3) {
            MP_float3 e;
            if (waveEffect(j, b, tp.params, x, y, e))
                MP_GeoStore(d, e);
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
}

// Fills entries [y0, y1), clipped to 0..65536, of three tables. The work table gets the spline of
// the p[5] pairs, even columns as one set and odd as the other. The sine and cosine tables get
// angle i x 65537 / 2^32 turns, so i = 16384 is about a quarter turn. It runs before the row
// workers that read these tables.
void MP_TaskWaveDistortLUT(TaskFuncParams tp)
{
    const int first = MP_max(0, tp.y0), end = MP_min(65536, tp.y1);
    const float* s = tp.params->p[5];
    MP_CalcSplineTable(first, end, MP_WorkTable, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                       s[11]);
    for (int i = first; i < end; ++i) {
        const float v = static_cast<float>(i) * (65537.0f / 4294967296.0f) * kPi * 2.0f;
        MP_SplineTable[i] = sinf(v);
        MP_SharedLUT3[i] = cosf(v);
    }
}

// size runs 0.1..2.6 texture widths and the light offsets -0.5..0.5; layer row 3 and area row 4 go
// to the frame.
int MP_calcPixelGlasStruct(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    // Only a 16-bit picture of positive size can be read as the normal map.
    const TextureSlot slot = MP_GetTextureSlot(kGlassSlot);
    if (!slot.pixels || slot.bytesPerPixel != 6 || slot.width <= 0 || slot.height <= 0)
        return -1;
    MP_JobBlock& j = g_GeometryJob;
    j.size = MP_GeoFraction(params, 0) * 2.5f + 0.1f;
    j.refraction = MP_GeoFraction(params, 1);
    j.light_x = MP_GeoFraction(params, 2, 0) - 0.5f;
    j.light_y = MP_GeoFraction(params, 2, 1) - 0.5f;
    j.aux_width = slot.width;
    j.aux_height = slot.height;
    j.aux = reinterpret_cast<const std::uint16_t*>(slot.pixels);
    return MP_GeoRunFrame(width, height, src, dst, params, 3, 4, MP_TaskGlasStructBlendRow, MP_TaskGlasStructRow, 4);
}

int MP_calcPixelWaveDistort(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (!MP_GeoValidCall(width, height, src, dst, params))
        return 0;
    MP_JobBlock& j = g_GeometryJob;
    float t = MP_UI_GetVideoTime();
    if (!std::isfinite(t))
        t = 0.0f;
    j.wave_freq_x = MP_GeoFraction(params, 0) * 3.0f * 2.0f * kPi + sinf(t * 0.29f * kPi) * 0.09f * 3.0f;
    j.wave_freq_y = MP_GeoFraction(params, 1) * 3.0f * 2.0f * kPi + cosf(t * 0.23f * kPi) * 0.09f * 3.0f;
    j.wave_amp_x = MP_GeoFraction(params, 2) * 0.1f + sinf(t * 0.37f * kPi) * 0.09f * 0.1f;
    j.wave_amp_y = MP_GeoFraction(params, 3) * 0.1f + cosf(t * 0.43f * kPi) * 0.09f * 0.1f;
    j.zoom = 1.0f / (MP_GeoFraction(params, 4) + 1.0f);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_MT_RunTableParts(MP_TaskWaveDistortLUT, &tp, MP_UI_GetThreadCount());
    return MP_GeoRunFrame(width, height, src, dst, params, 6, 7, MP_TaskWaveDistortBlendRow, MP_TaskWaveDistortRow,
                          4);
}
