// Analog grain: seven layers of a grain picture (texture slots 900-917) stamped on a jittered
// grid, each layer finer than the one before, summed and added with a per-channel tint; the HSV
// and HSL variants grain only the value or the lightness and use the tint as a mixing weight.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/texture/MP_GrainCommon.h"

#include <algorithm>

void MP_TaskAnalogGrainSplat(TaskFuncParams tp);
void MP_TaskAnalogGrainFinal(TaskFuncParams tp);
void MP_TaskAnalogGrainFinalDirect(TaskFuncParams tp);
void MP_TaskAnalogShadeGrainFinal(TaskFuncParams tp);
void MP_TaskAnalogShadeGrainFinalDirect(TaskFuncParams tp);

using namespace MP_Grain;

namespace {

constexpr int kNeutralSum = kAnalogLayers * kNeutral;  // 228473
constexpr int kSpan = 64;                               // columns or rows of one splat, at most

// C++ % keeps the sign of the dividend, so a negative remainder is moved up by n. For example,
// wrap(-3, 10) is -3 + 10, which is 7, and wrap(12, 10) is 2.
inline int wrap(int v, int n)
{
    const int m = v % n;
    return m < 0 ? m + n : m;
}

// Z of pixel `at`: the seven layers' sum less their neutral sum.
inline int grainSum(const MP_GrainJob& j, std::size_t at)
{
    // The layers are stored as consecutive planes of width x height samples, and layer k starts at
    // k * plane.
    const std::size_t plane = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(j.height);
    int z = 0;
    for (int k = 0; k < kAnalogLayers; ++k)
        z += j.grain[k * plane + at];
    return z - kNeutralSum;
}

inline void grained(const MP_GrainJob& j, const std::uint16_t* s, std::size_t at, int fresh[3])
{
    const std::int64_t Z = grainSum(j, at);
    for (int k = 0; k < 3; ++k)
        fresh[k] = MP_GrainClamp16(static_cast<std::int64_t>(s[k]) + ((j.tintQ[k] * Z) >> 14));
}

struct ShadeShift {
    float z;
    // Shifts v by (v + 1) / 2 * 4z / 7, scaled down by 32767, then clamps to 0..1. For v = 0.5 and
    // z = 7000 the shift is 3000 / 32767, about 0.092, giving about 0.592.
    float operator()(float v) const { return MP_clamp(v + ((v + 1.0f) * 0.5f * 4.0f * z / 7.0f) / 32767.0f, 0.0f, 1.0f); }
};

int run(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, int variant)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    // A fraction of 0 picks slot 900. A fraction of 1 gives 17.05, which truncates to 17 and picks
    // slot 917.
    const int slot = 900 + MP_TruncToInt(17.0f * MP_GrainFraction(params, 0) + 0.05f, 0, 17);
    const float e = MP_sqrt(MP_GrainFraction(params, 1));
    const float psf = MP_clamp01(params->previewscalingfactor);
    // The grain size runs from 1 to 11 at a preview scaling factor of 1; at a factor of 0 it stays
    // at 1.
    const float s = 10.0f * MP_pow(MP_GrainFraction(params, 2), 1.5f) * psf + 1.0f;
    // N lies in 0..1253 and is passed on to the stream seeding.
    const int N = MP_TruncToInt(1000.0f * MP_GrainFraction(params, 3), 0, 1000) + MP_TruncToInt(253.0f * e, 0, 253);
    float tint[3];
    for (int k = 0; k < 3; ++k)
        tint[k] = MP_GrainFraction(params, 5, 2 + k);
    const float most = std::max(tint[0], std::max(tint[1], tint[2]));
    // The largest tint component becomes 1, so (0.2, 0.4, 0.1) turns into (0.5, 1, 0.25). When all
    // three components are 0, every tint is set to 1.
    for (float& t : tint)
        t = most > 0.0f ? t / most : 1.0f;

    // Only a 16-bit picture of positive size serves; anything else counts as an empty slot.
    const TextureSlot picture = MP_GetTextureSlot(slot);
    if (!picture.pixels || picture.bytesPerPixel != 6 || picture.width <= 0 || picture.height <= 0)
        return MP_OUTOFMEMORY;
    const int tw = picture.width, th = picture.height;
    const std::size_t texels = static_cast<std::size_t>(tw) * static_cast<std::size_t>(th);
    auto* green = static_cast<std::uint16_t*>(MP_Alloc(texels * 2));
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Only green is released on the paths below; grain comes from MP_GetBuffer and is not freed in
    // this function.
    auto* grain = green ? reinterpret_cast<std::uint16_t*>(MP_GetBuffer(pixels * 2 * kAnalogLayers)) : nullptr;
    if (!green || !grain) {
        MP_Free(green);
        return MP_OUTOFMEMORY;
    }

    MP_MT_PrepareGeometrySets(width, height, 7, params);
    const bool full = MP_GrainFillFrame(width, height, src, dst, params, 4, 6, 7, variant);
    MP_GrainJob& j = g_GrainJob;
    MP_GrainMaskTables(params);
    const auto* texture = reinterpret_cast<const std::uint16_t*>(picture.pixels);
    // Only the second channel of each texel, at index 3 * i + 1, is kept as the splat picture.
    for (std::size_t i = 0; i < texels; ++i)
        green[i] = texture[3 * i + 1];

    MP_GrainSeedFrame(false);
    std::uint32_t streams[kFractalStreams];
    MP_GrainSeedStreams(kAnalogLayers, N, streams);
    std::copy(streams, streams + kAnalogLayers, j.streams);
    // Every plane starts at kNeutral, and splats add signed amounts around it. grainSum later
    // takes off the seven neutral values again.
    std::fill(grain, grain + pixels * kAnalogLayers, kNeutral);
    j.grain = grain;
    j.green = green;
    j.tw = tw;
    j.th = th;
    j.grainSize = s;
    j.splatFactor = (e / 7.0f) / 65535.0f * 32639.0f;
    for (int k = 0; k < 3; ++k) {
        j.tint[k] = tint[k];
        // This is the same tint in units of 1/16384, used by the integer RGB path.
        j.tintQ[k] = static_cast<std::int32_t>(16384.0f * tint[k]);
    }

    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    tp.bands = kAnalogLayers;
    // One task runs per layer, and each task writes only its own plane.
    for (int k = 0; k < kAnalogLayers; ++k) {
        tp.band = k;
        MP_MT_StartTask(MP_TaskAnalogGrainSplat, &tp);
    }
    // All planes must be finished before the final rows sum them.
    MP_MT_WaitForTasks();

    MP_TaskFunc worker = variant == MP_GRAIN_RGB ? (full ? MP_TaskAnalogGrainFinal : MP_TaskAnalogGrainFinalDirect)
                                                 : (full ? MP_TaskAnalogShadeGrainFinal
                                                         : MP_TaskAnalogShadeGrainFinalDirect);
    MP_GrainRunRows(worker, params, height, true);
    MP_Free(green);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskAnalogGrainSplat(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    const int layer = tp.band;
    std::uint32_t state = j.streams[layer];
    float r = j.grainSize;
    // The radius is shrunk once for each layer up to this one, so finer layers use smaller splats.
    // With grainSize 11, layer 0 uses 10.0 and layer 1 uses 9.1, tending toward 1.
    for (int i = 0; i <= layer; ++i)
        r = 0.9f * r + 0.1f;
    const float f = j.splatFactor;
    const int W = j.width, H = j.height, tw = j.tw, th = j.th;
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    // du and dv are texture units per pixel, chosen so that a splat 2r wide spans the whole
    // texture.
    const float du = static_cast<float>(tw) / (2.0f * r), dv = static_cast<float>(th) / (2.0f * r);
    std::uint16_t* plane = j.grain + static_cast<std::size_t>(layer) * static_cast<std::size_t>(W) *
                                         static_cast<std::size_t>(H);
    int columns[kSpan], texColumns[kSpan];
    // Splats sit on a grid of step 2r that starts at -r, so the picture's borders are covered too.
    for (float y = -r; y < fh + r; y += 2.0f * r) {
        for (float x = -r; x < fw + r; x += 2.0f * r) {
            const float dx = static_cast<float>(MP_GrainStep(state) - 16383);
            const float dy = static_cast<float>(MP_GrainStep(state) - 16383);
            const float da = static_cast<float>(MP_GrainStep(state) - 16383);
            // The jitter moves the centre by up to about r in each direction. da then sets the
            // signed strength of the splat.
            const float cx = x + dx * r / 16384.0f, cy = y + dy * r / 16384.0f;
            const int amp = static_cast<int>(da * f);
            const int x0 = static_cast<int>(cx - r), x1 = static_cast<int>(cx + r);
            const int y0 = static_cast<int>(cy - r), y1 = static_cast<int>(cy + r);
            // A splat is clipped to kSpan columns, and the row loop below is clipped to kSpan
            // rows.
            const int n = std::min(kSpan, x1 - x0 + 1);
            // At column c the coordinate u equals tw/2 + (cx - (x0 + c)) * du, so the texture is
            // read mirrored around the splat centre. Indices are clamped into the texture.
            float u = static_cast<float>(tw) * 0.5f + (cx - static_cast<float>(x0)) * du;
            for (int c = 0; c < n; ++c, u -= du) {
                // Columns wrap around the picture, and rows wrap in the loop below, so splats over
                // an edge continue on the opposite side.
                columns[c] = wrap(x0 + c, W);
                texColumns[c] = MP_TruncToInt(u, 0, tw - 1);
            }
            float v = static_cast<float>(th) * 0.5f + (cy - static_cast<float>(y0)) * dv;
            for (int i = y0; i <= y1 && i - y0 < kSpan; ++i, v -= dv) {
                const std::uint16_t* texRow = j.green + static_cast<std::size_t>(MP_TruncToInt(v, 0, th - 1)) *
                                                            static_cast<std::size_t>(tw);
                std::uint16_t* row = plane + static_cast<std::size_t>(wrap(i, H)) * static_cast<std::size_t>(W);
                for (int c = 0; c < n; ++c) {
                    // The texel times amp is shifted down by 14 and may be negative. The sum is
                    // cast back to 16 bits.
                    const int add = (static_cast<int>(texRow[texColumns[c]]) * amp) >> 14;
                    row[columns[c]] = static_cast<std::uint16_t>(row[columns[c]] + add);
                }
            }
        }
    }
}

void MP_TaskAnalogGrainFinal(TaskFuncParams tp) { MP_GrainRGBFinishRows(tp, grained); }

void MP_TaskAnalogGrainFinalDirect(TaskFuncParams tp) { MP_GrainRGBDirectRows(tp, grained); }

void MP_TaskAnalogShadeGrainFinal(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_GrainFinishRows(tp, [&](int, int, std::size_t at, const MP_float3& S) {
        // The grain sum of the pixel becomes z of the value or lightness shift, with the tint
        // passed on as the mixing weight.
        return MP_GrainShadeFull(j, S, j.tint, ShadeShift{static_cast<float>(grainSum(j, at))});
    });
}

void MP_TaskAnalogShadeGrainFinalDirect(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_GrainDirectRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, std::size_t at) {
        MP_GrainShadeDirect(j, s, d, j.tint, ShadeShift{static_cast<float>(grainSum(j, at))});
    });
}

int MP_calcPixelAnalogGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return run(width, height, src, dst, params, MP_GRAIN_RGB);
}

int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return run(width, height, src, dst, params, MP_GRAIN_HSV);
}

int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return run(width, height, src, dst, params, MP_GRAIN_HSL);
}
