// Fire and smoke: flames and smoke trails rise from the edges of the local-contrast picture.

#include "engine/operators/artistic/MP_Kirlian.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace MP_Kirlian;

namespace {

// Smoke's random frequencies, swirl and cohesion, and its optional table of (width + height)
// records of eight floats; the flow-field worker reads them.
struct SmokeWaves {
    // f holds the six wave frequencies, table the optional precomputed waves, and flow the plane
    // the flow-field worker writes.
    float f[6];
    float swirl;
    float cohesion;
    const float* table;
    float* flow;
};
// The flow-field worker reads this global. Its table is cleared again before that memory is freed.
SmokeWaves g_smoke = {};

// Wave i at k: -sin(k f1), cos(k f2), sin(k f3), cos(k f4), sin(k f5), cos(k f6); the table and
// the direct path both come from here, so they agree to the bit.
inline float smokeWave(const SmokeWaves& s, int i, int k)
{
    const float v = static_cast<float>(k) * s.f[i];
    // Waves 1, 3 and 5 take the cosine.
    switch (i) {
    case 0:
        return -sinf(v);
    case 2:
    case 4:
        return sinf(v);
    default:
        return cosf(v);
    }
}

inline float waveAt(const SmokeWaves& s, int i, int k)
{
    // The table has width + height records, and the worker's indices run from 0 to width + height
    // - 1, so they stay inside it.
    return s.table ? s.table[8 * static_cast<std::size_t>(k) + i] : smokeWave(s, i, k);
}

// Fire's slope channels as increments in units of 1/32768 around 32767.
void taskFireSlopeRewrite(TaskFuncParams tp)
{
    // Precomputes fire's per-step velocity changes for pictures whose sides are both under 32767,
    // the case where fireFlamesRows divides by 32768. With cohesion 0.05, a channel of 42767 gives
    // v = -249 and is stored as 33018, an increment of 251 / 32768. That is near the 10000 x 0.05
    // / 65535 the large-picture path uses. Only channels 0 and 2 change; channel 1, the edge
    // strength, stays.
    const auto& j = jobOf(tp);
    const float t = j.steering;
    std::uint16_t* e = const_cast<std::uint16_t*>(j.edge_image);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            std::uint16_t* px = e + 3 * indexOf(x, y, j.width);
            for (int c = 0; c < 3; c += 2) {
                const float v = static_cast<float>(px[c] - 32767) * t * kInv65535 * -32767.0f;
                px[c] = static_cast<std::uint16_t>(32769 - static_cast<int>(v));
            }
        }
}

// The edge field and result plane that fireSmokeBeginning hands to its caller, which frees both.
struct Prepared {
    std::uint16_t* edges;
    float* plane;
};

// The common beginning: local-contrast pre-pass into a working image, the progress narrowing,
// planes, geometry and the edge field of the working image. A result other than 0 has freed
// everything and left the destination alone.
int fireSmokeBeginning(int width, int height, unsigned short* src, int srcBpp, int dstBpp, MP_Params* params,
                       std::size_t planeBytes, Prepared* out)
{
    const std::size_t N = MP_KirlianPixels(width, height);
    MP_Params contrast;
    MP_KirlianPrePassRecord(params, &contrast, 0.2f, 0.0f);
    auto* working = static_cast<std::uint16_t*>(MP_AllocImageMemory(6 * N));
    if (!working)
        return MP_OUTOFMEMORY;
    // Local contrast reports in the first tenth of the range; the remaining nine tenths follow.
    MP_CurrentProgressRange *= 0.1f;
    const int rc = MP_calcPixelLocalContrast(width, height, src, working, srcBpp, dstBpp, &contrast);
    if (rc != MP_SUCCESS) {
        std::free(working);
        return rc;
    }
    // Local contrast left the range halved and the offset moved by that half.
    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    MP_CurrentProgressRange *= 9.0f;
    auto* luminance = reinterpret_cast<float*>(MP_GetBuffer(4 * N));
    auto* edges = luminance ? static_cast<std::uint16_t*>(MP_AllocImageMemory(6 * N)) : nullptr;
    // planeBytes is per pixel: fire asks for 24 (three 64-bit sums) and smoke for 8 (one).
    auto* plane = edges ? static_cast<float*>(MP_AllocImageMemory(planeBytes * N)) : nullptr;
    if (!plane) {
        std::free(edges);
        std::free(working);
        return MP_OUTOFMEMORY;
    }
    MP_MT_PrepareGeometrySets(width, height, 9, params);
    // The edge field is taken from the local-contrast picture, which is then no longer needed.
    MP_KirlianEdgeField(params, width, height, MP_KirlianWeightRadius(params), working, luminance, edges);
    std::free(working);
    out->edges = edges;
    out->plane = plane;
    return MP_SUCCESS;
}

// Column chunks of width / (8 x workers), at least one: 4000 columns and 8 workers give 62.
int traceChunks(int width)
{
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    return MP_max(1, static_cast<int>(static_cast<float>(width) / static_cast<float>(8 * workers)));
}

template <bool Shared>
void fireFlamesRows(const TaskFuncParams& tp)
{
    const auto& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const int w = j.width, h = j.height;
    const bool big = w >= 32767 || h >= 32767;
    const bool geo = p->geometry_needed != 0;
    const float root = MP_sqrt(MP_sqrt(static_cast<float>(w) * static_cast<float>(h)));
    const float limit = static_cast<float>(j.step_limit);
    const float wind = j.direction_scale;
    const float t = j.steering;
    int y0, y1;
    MP_KirlianPart(h, tp.band, tp.bands, &y0, &y1);
    for (int y = y0; y < y1; ++y)
        for (int x = tp.x0; x < tp.x1; ++x) {
            const float g = geo ? MP_calcGeometryMethodOpacity(x, y, w, h, 9, p) : 1.0f;
            const std::size_t at = indexOf(x, y, w);
            const std::uint16_t* e = j.edge_image + 3 * at;
            // Example: a 1000 x 1000 picture gives root about 31.6, so even weak edges reach
            // step_limit. A geometry opacity g of 0 makes the length 0 and skips the pixel.
            float o = (MP_fabs(static_cast<float>(e[1]) * kInv65535 - 0.5f) * 2.0f - 0.005f) * root *
                      static_cast<float>(w) * g;
            if (!(o >= 1.0f))
                continue;
            o = MP_fmin(o, limit);
            const int count = static_cast<int>(o);
            // The flame colour starts from the original picture (j.src), not the local-contrast
            // one.
            MP_float3 c = pixelOf(j.src + 3 * at);
            const MP_float3 dc{(j.glow_colour[0] - c.r) / o, (j.glow_colour[1] - c.g) / o, (j.glow_colour[2] - c.b) / o};
            float a = j.start_intensity;
            float px = static_cast<float>(x), py = static_cast<float>(y);
            float vx = static_cast<float>(e[0]) * kInv65535 - 0.5f + wind;
            // Negative y is upwards, so flames rise.
            float vy = -0.8f;
            MP_KirlianDeposits<Shared, 3> deposits(j.deposit_plane);
            for (int k = 0; k < count; ++k) {
                const float fx = floorf(px), fy = floorf(py);
                if (!(fx >= 0.0f && fx < static_cast<float>(w) && fy >= 0.0f && fy < static_cast<float>(h)))
                    break;
                const std::size_t hit = static_cast<std::size_t>(fy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(fx);
                const float v[3] = {c.r * a, c.g * a, c.b * a};
                deposits.add(hit, v);
                a *= j.decay;
                c.r += dc.r;
                c.g += dc.g;
                c.b += dc.b;
                const std::uint16_t* eh = j.edge_image + 3 * hit;
                // Large pictures scale the raw edge field by cohesion here; smaller ones use the
                // channels rewritten by taskFireSlopeRewrite.
                if (big) {
                    vx += static_cast<float>(eh[0] - 32767) * t / 65535.0f;
                    px += vx;
                    vy += static_cast<float>(eh[2] - 32767) * t / 65535.0f;
                    py += vy;
                } else {
                    vx += static_cast<float>(eh[0] - 32767) / 32768.0f;
                    px += vx;
                    vy += static_cast<float>(eh[2] - 32767) / 32768.0f;
                    py += vy;
                }
            }
        }
}

} // namespace

void MP_TaskFireFlames(TaskFuncParams tp)
{
    // As for the Kirlian streaks, more than one band means atomic flushes.
    if (tp.bands > 1)
        fireFlamesRows<true>(tp);
    else
        fireFlamesRows<false>(tp);
}

namespace {

// Adds the glow scaled by f and by u, the ratio of glow-plus-one to picture-plus-one brightness.
// Example: s = (0.2, 0.2, 0.2), glow = (0.5, 0.25, 0) and f = 1 give u = 1.75 / 1.6 = 1.094 and a
// result of about (0.747, 0.473, 0.2).
template <bool Blend>
void fireOutputRows(const TaskFuncParams& tp)
{
    const auto& j = jobOf(tp);
    const float f = j.base_factor;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = indexOf(x, y, j.width);
            const MP_float3 s = pixelOf(j.src + 3 * at);
            const float* gl = j.float_plane + 3 * at;
            const float u = (f * (gl[0] + gl[1] + gl[2]) + 1.0f) / (s.r + s.g + s.b + 1.0f);
            MP_float3 e{s.r + f * gl[0] * u, s.g + f * gl[1] * u, s.b + f * gl[2] * u};
            if constexpr (Blend)
                e = MP_calcLayerMethodOpacity(s, e, j.blend_type, j.opacity);
            store(j.dst + 3 * at, e);
        }
}

} // namespace

void MP_TaskFireOutput(TaskFuncParams tp) { fireOutputRows<false>(tp); }
void MP_TaskFireOutputBlend(TaskFuncParams tp) { fireOutputRows<true>(tp); }

// Runs local contrast and the edge field first, then the optional edge blur and the slope rewrite.
// The flame pass adds into fixed-point sums, which are converted and normalised before one or two
// output passes.
int MP_calcPixelFire(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                     int dstBytesPerPixel, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    const float s = MP_KirlianScale(params);
    float pf[6];
    for (int i = 0; i < 6; ++i)
        pf[i] = MP_KirlianFraction(params, i);
    const int G = MP_KirlianBlurRadius(s, pf[0]);
    const float decay = 0.989f + 0.01f * MP_sqrt(pf[1]) * MP_sqrt(s);
    const float start = 0.001f + 0.012f * pf[2] / MP_sqrt(s);
    const float level = 10.0f * pf[2] * pf[2] * (s + 1.0f) + 0.25f;
    // Wind runs from -1.5 to 1.5 pixels per step.
    const float wind = (2.0f * pf[4] - 1.0f) * 1.5f;
    // Cohesion runs from 0.01 to 0.11 and reaches the workers in the steering field.
    const float cohesion = (pf[5] + 0.1f) * 0.1f;
    const float cr = MP_clamp01(params->p[7][2]), cg = MP_clamp01(params->p[7][3]), cb = MP_clamp01(params->p[7][4]);
    const float norm = MP_sqrt(MP_fmax(cr * cr + cg * cg + cb * cb, 0.001f));
    const int blendType = MP_GetLayerType(params->p[8][0]);
    const float opacity = MP_clamp01(MP_GetLayerOpacity(params->p[8][1]));
    const std::size_t N = MP_KirlianPixels(width, height);

    Prepared planes{};
    // Fixed-point sums first, the float glow plane after the flame pass.
    const int rc = fireSmokeBeginning(width, height, src, srcBytesPerPixel, dstBytesPerPixel, params, 24, &planes);
    if (rc != MP_SUCCESS)
        return rc;
    std::uint16_t* edges = planes.edges;
    float* glow = planes.plane;
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    if (G > 0)
        MP_MT_BlurRGB16Glow(5 * G, 5, width, height, edges, edges, 6, 6);
    j.width = width;
    j.height = height;
    j.steering = cohesion;
    j.edge_image = edges;
    // The same test as big in fireFlamesRows, so the rewrite happens exactly when the flame worker
    // expects rewritten channels.
    if (width < 32767 && height < 32767)
        MP_KirlianPlainBands(taskFireSlopeRewrite, params, height);

    // The flame pass adds into the plane, so it must start at zero.
    std::memset(glow, 0, 24 * N);
    j.glow_colour[0] = cr / norm;
    j.glow_colour[1] = cg / norm;
    j.glow_colour[2] = cb / norm;
    j.decay = decay;
    j.start_intensity = start;
    j.direction_scale = wind;
    j.src = src;
    j.deposit_plane = reinterpret_cast<std::int64_t*>(glow);
    // Flames are at most width steps long.
    j.step_limit = MP_KirlianStepLimit(start, decay, width);
    MP_KirlianChunks(MP_TaskFireFlames, params, width, traceChunks(width), true, height);
    j.deposit_plane = nullptr;
    MP_KirlianDepositsToFloat(glow, 3 * N);
    MP_KirlianNormalise(params, glow, width, height, level);

    // Blur radius of the aura: s = 1 on a 1000 x 1000 picture gives 400, while tiny pictures or
    // scales give 0 and a single pass.
    const int V = MP_TruncToInt(MP_sqrt(s) * static_cast<float>(width + height) * 0.2f, 0, 1 << 30);
    j.width = width;
    j.height = height;
    j.opacity = opacity;
    j.blend_type = blendType;
    j.src = src;
    j.dst = dst;
    j.float_plane = glow;
    j.base_factor = 1.0f - 0.5f * pf[3];
    // With an aura, the first pass writes the unblended glow into dst without a layer blend. The
    // glow plane is then blurred in place (three floats, 12 bytes per pixel), and the blend pass
    // adds it with factor 2 x pf3 over that picture. Without an aura, one blend pass uses 1 - 0.5
    // x pf3 over src.
    if (V > 0) {
        MP_KirlianPlainBands(MP_TaskFireOutput, params, height);
        MP_MT_BlurFloatRGB(V, 5, width, height, glow, glow, 12, 12);
        // The second pass lays the blurred aura over the first one's picture.
        j.src = dst;
        j.base_factor = 2.0f * pf[3];
    }
    MP_KirlianPlainBands(MP_TaskFireOutputBlend, params, height);
    std::free(edges);
    std::free(glow);
    j.edge_image = nullptr;
    return MP_SUCCESS;
}

// Writes four floats per pixel. Floats 0 and 1 are the edge slopes times cohesion; 2 and 3 are the
// swirl from waves along the diagonals a = x - y + h and b = x + y, with 3 biased by -0.2 before
// scaling. a runs from 1 to width + height - 1 and b from 0 to width + height - 2.
void MP_TaskSmokeFlowField(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const SmokeWaves& s = g_smoke;
    const int w = j.width, h = j.height;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = x - y + h, b = x + y;
            const std::size_t at = indexOf(x, y, w);
            const std::uint16_t* e = j.edge_image + 3 * at;
            float* D = s.flow + 4 * at;
            D[0] = (static_cast<float>(e[0]) * kInv65535 - 0.5f) * s.cohesion;
            D[1] = (static_cast<float>(e[2]) * kInv65535 - 0.5f) * s.cohesion;
            D[2] = (waveAt(s, 1, a) + waveAt(s, 0, b) + waveAt(s, 2, a)) * 0.333f * s.swirl * 1.4f;
            D[3] = ((waveAt(s, 3, a) + waveAt(s, 4, b) + waveAt(s, 5, b)) * 0.333f - 0.2f) * s.swirl * 1.4f;
        }
}

namespace {

// Trails start on every second row of a contiguous part of the rows and every second column from
// the chunk's first column. Each deposits into one density channel with weight q x a, so it starts
// invisible and thickens while q grows from 0 towards 1.
template <bool Shared>
void smokeTrailsRows(const TaskFuncParams& tp)
{
    const auto& j = jobOf(tp);
    const MP_Params* p = tp.params;
    const int w = j.width, h = j.height;
    const bool geo = p->geometry_needed != 0;
    const float root = MP_sqrt(MP_sqrt(static_cast<float>(w) * static_cast<float>(h)));
    const float limit = static_cast<float>(j.step_limit);
    const float wind = j.direction_scale;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Trails start on the even rows.
    int i0, i1;
    // Example: 5 rows give 3 start rows, 0, 2 and 4.
    MP_KirlianPart((h + 1) / 2, tp.band, tp.bands, &i0, &i1);
    for (int y = 2 * i0; y < 2 * i1; y += 2)
        for (int x = tp.x0; x < tp.x1; x += 2) {
            const float g = geo ? MP_calcGeometryMethodOpacity(x, y, w, h, 9, p) : 1.0f;
            const std::size_t at = indexOf(x, y, w);
            const std::uint16_t* e = j.edge_image + 3 * at;
            float o = (MP_fabs(static_cast<float>(e[1]) * kInv65535 - 0.5f) * 2.0f - 0.001f) * root * fw * g;
            if (!(o >= 1.0f))
                continue;
            o = MP_fmin(o, limit);
            const int count = static_cast<int>(o);
            const float step = 1.0f / o;
            float q = 0.0f, a = j.start_intensity;
            // Starting at the pixel centre. Since the position is tested to be non-negative, the
            // int casts below round down.
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float vx = static_cast<float>(e[0]) * kInv65535 - 0.5f + wind;
            float vy = -0.8f;
            MP_KirlianDeposits<Shared, 1> deposits(j.deposit_plane);
            for (int k = 0; k < count; ++k) {
                if (!(px >= 0.0f && px < fw && py >= 0.0f && py < fh))
                    break;
                const std::size_t i = indexOf(static_cast<int>(px), static_cast<int>(py), w);
                const float v = q * a;
                deposits.add(i, &v);
                const float r = q * q;
                const float* D = j.flow_field + 4 * i;
                // Swirl is weighted by q^4, so it grows as the trail ages; 0.998 damps the
                // velocity each step.
                vx = (r * D[2] * r + vx + D[0]) * 0.998f;
                px += vx;
                // The (1 - r) x 0.008 term lifts young trails (negative y is upwards) and fades as
                // q nears 1.
                vy = (r * D[3] * r + vy + D[1]) * 0.998f - (1.0f - r) * 0.008f;
                py += vy;
                q += step;
                a *= j.decay;
            }
        }
}

} // namespace

void MP_TaskSmokeTrails(TaskFuncParams tp)
{
    // Atomic flushes only with more than one band.
    if (tp.bands > 1)
        smokeTrailsRows<true>(tp);
    else
        smokeTrailsRows<false>(tp);
}

// Mixes the smoke colour in by density with o = max(0, 1 - sqrt(3d)). d = 0.12 gives o = 0.4 (60 %
// smoke colour), and d of 1/3 or more gives pure smoke colour. The result always goes through the
// layer method.
void MP_TaskSmokeOutputBlend(TaskFuncParams tp)
{
    const auto& j = jobOf(tp);
    const float* colour = j.glow_colour;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < j.width; ++x) {
            const std::size_t at = indexOf(x, y, j.width);
            const MP_float3 s = pixelOf(j.src + 3 * at);
            const float d = j.float_plane[at];
            const float o = MP_fmax(0.0f, 1.0f - MP_sqrt(3.0f * d));
            const float k = 1.0f - o;
            MP_float3 e{k * colour[0] + o * s.r, k * colour[1] + o * s.g, k * colour[2] + o * s.b};
            store(j.dst + 3 * at, MP_calcLayerMethodOpacity(s, e, j.blend_type, j.opacity));
        }
}

// Runs local contrast and the edge field, then the flow field and the trail pass into one
// fixed-point sum per pixel. Conversion and a blur follow, then the blended output.
int MP_calcPixelSmoke(int width, int height, unsigned short* src, unsigned short* dst, int srcBytesPerPixel,
                      int dstBytesPerPixel, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    const float s = MP_KirlianScale(params);
    float pf[7];
    for (int i = 0; i < 7; ++i)
        pf[i] = MP_KirlianFraction(params, i);
    const int G = MP_KirlianBlurRadius(s, pf[0]);
    // Decay depends on no slider: s = 1 gives about 0.996.
    const float decay = 0.989f + 0.01f * MP_sqrt(0.5f) * MP_sqrt(s);
    const float dense = 1.2f * pf[2];
    // Density pf2 = 0.5 gives dense 0.6 and, with s = 1, a start of 0.00532.
    const float start = 0.001f + 0.012f * (dense * dense) / MP_sqrt(s);
    const float wind = (2.0f * pf[3] - 1.0f) * 1.5f;
    const float cohesion = (pf[4] + 0.1f) * 0.2f;
    const float swirl = pf[5] + 0.1f;
    // From 9 to 109 reseeds.
    const int reseeds = static_cast<int>(pf[6] * 100.0f + 9.0f);
    const int blendType = MP_GetLayerType(params->p[8][0]);
    const float opacity = MP_clamp01(MP_GetLayerOpacity(params->p[8][1]));
    const std::size_t N = MP_KirlianPixels(width, height);

    Prepared planes{};
    const int rc = fireSmokeBeginning(width, height, src, srcBytesPerPixel, dstBytesPerPixel, params, 8, &planes);
    if (rc != MP_SUCCESS)
        return rc;
    std::uint16_t* edges = planes.edges;
    float* density = planes.plane;
    // The flow field takes the luminance plane's block.
    auto* flow = reinterpret_cast<float*>(MP_GetBuffer(16 * N));
    if (!flow) {
        std::free(edges);
        std::free(density);
        return MP_OUTOFMEMORY;
    }
    if (G > 0)
        MP_MT_BlurRGB16Glow(5 * G, 5, width, height, edges, edges, 6, 6);

    // The seed chain starts the same on every run, and the slider's count of reseeds picks which
    // random frequencies follow, so one setting always gives the same smoke.
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < reseeds; ++i) {
        const int hi = MP_Random() & 0x7fff;
        const int lo = MP_Random() & 0x7fff;
        MP_SetRandomSeed((hi << 16) + lo);
    }
    const float c[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    const float span = static_cast<float>(width + height);
    for (int i = 0; i < 6; ++i)
        g_smoke.f[i] = (static_cast<float>(MP_Random() % 32767) / 32767.0f + 1.5f) * c[i] * 3.1415927f * swirl / span;
    g_smoke.swirl = swirl;
    g_smoke.cohesion = cohesion;
    g_smoke.flow = flow;
    g_smoke.table = nullptr;
    const std::size_t records = static_cast<std::size_t>(width) + static_cast<std::size_t>(height);
    auto* table = static_cast<float*>(MP_Alloc(8 * sizeof(float) * records));
    // Without a table the worker computes the same values directly.
    if (table) {
        for (std::size_t k = 0; k < records; ++k) {
            for (int i = 0; i < 6; ++i)
                table[8 * k + i] = smokeWave(g_smoke, i, static_cast<int>(k));
            // Slots 6 and 7 of each record are padding.
            table[8 * k + 6] = table[8 * k + 7] = 0.0f;
        }
        g_smoke.table = table;
    }
    MP_Operators::MP_JobBlock& j = g_KirlianJob;
    j.width = width;
    j.height = height;
    j.edge_image = edges;
    MP_KirlianPlainBands(MP_TaskSmokeFlowField, params, height);
    // The table pointer is cleared before the table is freed, so no later flow pass reads freed
    // memory.
    g_smoke.table = nullptr;
    MP_Free(table);

    // One 64-bit sum per pixel.
    std::memset(density, 0, 8 * N);
    j.decay = decay;
    j.start_intensity = start;
    j.direction_scale = wind;
    j.deposit_plane = reinterpret_cast<std::int64_t*>(density);
    j.flow_field = flow;
    j.step_limit = MP_KirlianStepLimit(start, decay, width);
    MP_KirlianChunks(MP_TaskSmokeTrails, params, width, traceChunks(width), true, height);
    j.deposit_plane = nullptr;
    // N sums become N floats at the start of the block, and the blur then smooths them in place
    // with radius 2G + 6.
    MP_KirlianDepositsToFloat(density, N);
    MP_BlurFloatBuffer(2 * G + 6, 3, width, height, density, density, 4, 4);

    j.width = width;
    j.height = height;
    // Unlike fire, smoke uses its colour as set, without normalising.
    j.glow_colour[0] = MP_clamp01(params->p[7][2]);
    j.glow_colour[1] = MP_clamp01(params->p[7][3]);
    j.glow_colour[2] = MP_clamp01(params->p[7][4]);
    j.opacity = opacity;
    j.blend_type = blendType;
    j.src = src;
    j.dst = dst;
    j.float_plane = density;
    MP_KirlianPlainBands(MP_TaskSmokeOutputBlend, params, height);
    // The flow block comes from MP_GetBuffer and is not freed here.
    std::free(edges);
    std::free(density);
    j.edge_image = nullptr;
    j.flow_field = nullptr;
    return MP_SUCCESS;
}
