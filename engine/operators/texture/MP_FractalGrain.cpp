// Fractal grain: noise added over up to 51 resolution levels, each sum enlarged bilinearly to
// the next level, then weighted by the brightness curve; the HSV and HSL variants grain only
// the value or the lightness. Every call is recorded for the tests of the operators that chain it.

#include "engine/operators/texture/MP_FractalGrain.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/texture/MP_GrainCommon.h"

#include <algorithm>
#include <cstring>

void MP_TaskFractalGrainNoise(TaskFuncParams tp);
void MP_TaskFractalGrainAdd(TaskFuncParams tp);
void MP_TaskFractalGrainFinal(TaskFuncParams tp);
void MP_TaskFractalGrainFinalDirect(TaskFuncParams tp);
void MP_TaskFractalShadeGrainFinal(TaskFuncParams tp);
void MP_TaskFractalShadeGrainFinalDirect(TaskFuncParams tp);

using namespace MP_Grain;

namespace {

// Result code that the RGB driver returns in place of running while it is not MP_SUCCESS;
// MP_FractalGrainSetResult sets it, and the HSV and HSL drivers never read it.
int g_result = MP_SUCCESS;
// The record holds at most 64 calls: when it is full, the oldest entry is erased before the new
// one is appended, so the vector keeps the latest 64 in call order.
constexpr std::size_t kKeptCalls = 64;

// Snapshots the first 6 x 12 entries of the record's p array, the current progress offset and
// range, and whether the call works in place.
void record(const MP_Params* params, bool inPlace)
{
    auto& calls = MP_FractalGrainCalls();
    if (calls.size() >= kKeptCalls)
        calls.erase(calls.begin());
    MP_FractalGrainCall call{};
    for (int r = 0; r < 6; ++r)
        for (int i = 0; i < 12; ++i)
            call.rows[r][i] = params->p[r][i];
    call.progressOffset = MP_CurrentProgressOffset;
    call.progressRange = MP_CurrentProgressRange;
    call.inPlace = inPlace;
    calls.push_back(call);
}

// Rows of noise task l of 8 over h rows.
inline int bandRow(int l, int h)
{
    // Band l covers rows [trunc(l h / 8), trunc((l + 1) h / 8)). For example, with h = 100, band 3
    // is rows 37..49, band 4 starts at 50, and band 7 ends at exactly h.
    return std::min(h, std::max(0, static_cast<int>(0.125f * static_cast<float>(l) * static_cast<float>(h))));
}

// Signed grain at a plane index, the plane value minus the neutral 32639, so an untouched entry
// gives 0 and 32739 gives +100.
inline int grainOf(const MP_GrainJob& j, std::size_t at) { return static_cast<int>(j.fractal[at]) - kNeutral; }

// The same grain is added to all three channels, each clamped to 0..65535; for example, 65500 +
// 100 gives 65535.
inline void grained(const MP_GrainJob& j, const std::uint16_t* s, std::size_t at, int fresh[3])
{
    const int G = grainOf(j, at);
    for (int k = 0; k < 3; ++k)
        fresh[k] = MP_GrainClamp16(static_cast<std::int64_t>(s[k]) + G);
}

// Tint weights of 1 make the tinted colour equal the regrained colour, so only the mask weight
// blends with the source.
const float kNoTint[3] = {1.0f, 1.0f, 1.0f};

struct ShadeShift {
    float g;
    // Full grain of +-32767 moves the shade by +-0.5; for example, g = 6553 moves v = 0.5 to about
    // 0.6. The result is clamped to 0..1.
    float operator()(float v) const { return MP_clamp(v + g * 0.5f / 32767.0f, 0.0f, 1.0f); }
};

int run(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params, int variant)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float iso = MP_GrainFraction(params, 0);
    const int A = MP_TruncToInt(MP_pow(iso, 0.75f) * 32766.0f + 1.0f, 1, 32767);
    const int N = MP_TruncToInt(1000.0f * MP_GrainFraction(params, 1), 0, 1000);
    const int I = MP_TruncToInt(50.0f * MP_GrainFraction(params, 2), 0, 50);
    // This must run before MP_GrainSeedStreams, which draws its streams from the engine seed that
    // this call sets.
    MP_GrainSeedFrame(true);
    MP_GrainJob& j = g_GrainJob;
    std::uint32_t streams[kFractalStreams];
    MP_GrainSeedStreams(kFractalStreams, N, streams);

    // Sizes are in bytes: one int16 of noise per pixel, six bytes of scratch per pixel, and one
    // uint16 of fractal plane per pixel.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* noise = static_cast<std::int16_t*>(MP_Alloc(pixels * 2));
    auto* scratch = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    auto* fractal = static_cast<std::uint16_t*>(MP_Alloc(pixels * 2));
    const auto release = [&] {
        MP_Free(noise);
        MP_Free(scratch);
        MP_Free(fractal);
    };
    // If any allocation fails, all three buffers are released before returning.
    if (!noise || !scratch || !fractal) {
        release();
        return MP_OUTOFMEMORY;
    }

    // Prepares the geometry sets before MP_GrainFillFrame, as that call requires; the mask, layer
    // and geometry rows are 3, 4 and 5.
    MP_MT_PrepareGeometrySets(width, height, 5, params);
    const bool full = MP_GrainFillFrame(width, height, src, dst, params, 3, 4, 5, variant);
    j.noise = noise;
    j.fractal = fractal;
    std::copy(streams, streams + kFractalStreams, j.streams);
    MP_GrainMaskTables(params);
    // The whole plane starts neutral, so grainOf gives 0 wherever no level has added noise.
    std::fill(fractal, fractal + pixels, kNeutral);

    // The per-level amplitude shrinks with the level count; for example, A = 32767 and I = 4 give
    // 32767 / 3 = 10922.
    j.levelAmp = static_cast<int>(static_cast<float>(A) / (MP_sqrt(static_cast<float>(I)) + 1.0f));
    for (int k = 0; k <= I; ++k) {
        const int d = I - k;
        const int w = width / (d + 1), h = height / (d + 1);
        const int w2 = width / std::max(1, d), h2 = height / std::max(1, d);
        // A level whose size or next size falls under 16 in either direction is skipped entirely,
        // including its enlargement.
        if (w < 16 || h < 16 || w2 < 16 || h2 < 16)
            continue;
        j.levelW = w;
        j.levelH = h;
        TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
        tp.bands = kFractalStreams;
        // Eight noise tasks each fill one band of the level's rows with their own stream.
        for (int l = 0; l < kFractalStreams; ++l) {
            tp.band = l;
            tp.y0 = bandRow(l, h);
            tp.y1 = bandRow(l + 1, h);
            MP_MT_StartTask(MP_TaskFractalGrainNoise, &tp);
        }
        // The add pass reads the whole noise plane, so every noise task must finish first.
        MP_MT_WaitForTasks();
        // Adds the level's noise into the first w x h entries of the plane, which is read as
        // packed rows w wide.
        MP_GrainRunRows(MP_TaskFractalGrainAdd, params, h, false);
        // The last level is already full size and is not enlarged.
        if (k < I) {
            const float fw = static_cast<float>(w), fh = static_cast<float>(h);
            // Enlarges the packed w x h plane to w2 x h2 in scratch, then copies it back over the
            // start of the plane; a resample failure is reported as MP_OUTOFMEMORY after releasing
            // the buffers.
            if (MP_MT_ResampleGrey16Bilinear(static_cast<float>(w2), static_cast<float>(h2), static_cast<float>(w2),
                                             fw, fh, 0.0f, 0.0f, fw, fh, fractal, scratch) != MP_SUCCESS) {
                release();
                return MP_OUTOFMEMORY;
            }
            std::memcpy(fractal, scratch, static_cast<std::size_t>(w2) * static_cast<std::size_t>(h2) * 2);
        }
    }
    // Reports the full progress range once all levels are built.
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange);

    // The full path runs when MP_GrainFillFrame reported that the layer finish is needed;
    // otherwise the direct 14-bit mix is used. RGB and shade variants each have both paths.
    MP_TaskFunc worker = variant == MP_GRAIN_RGB ? (full ? MP_TaskFractalGrainFinal : MP_TaskFractalGrainFinalDirect)
                                                 : (full ? MP_TaskFractalShadeGrainFinal
                                                         : MP_TaskFractalShadeGrainFinalDirect);
    // The final pass covers the full height and reports progress.
    MP_GrainRunRows(worker, params, height, true);
    release();
    return MP_SUCCESS;
}

} // namespace

std::vector<MP_FractalGrainCall>& MP_FractalGrainCalls()
{
    // A single function-local vector serves every call until it is cleared.
    static std::vector<MP_FractalGrainCall> calls;
    return calls;
}

void MP_FractalGrainSetResult(int code) { g_result = code; }

void MP_TaskFractalGrainNoise(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    // A copy of the band's stream: every level starts from the same eight states.
    std::uint32_t state = j.streams[tp.band];
    const int a = j.levelAmp;
    const std::size_t w = static_cast<std::size_t>(j.levelW);
    for (int y = tp.y0; y < tp.y1; ++y) {
        std::int16_t* out = j.noise + w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x) {
            const int v = MP_GrainStep(state);
            // With v in 0..32767 and a at most 32767, v x a fits in an int, and the value spans
            // about -a..+a; for example, a = 10922 gives -10922 for v = 0 and 10921 for v = 32767.
            out[x] = static_cast<std::int16_t>(((v * a) >> 14) - a);
        }
    }
}

void MP_TaskFractalGrainAdd(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(j.levelW);
    // Each task adds only the rows of its own band of the level.
    for (std::size_t i = w * static_cast<std::size_t>(tp.y0), end = w * static_cast<std::size_t>(tp.y1); i < end; ++i)
        j.fractal[i] = MP_GrainClamp16(static_cast<std::int64_t>(j.fractal[i]) + j.noise[i]);
}

void MP_TaskFractalGrainFinal(TaskFuncParams tp) { MP_GrainRGBFinishRows(tp, grained); }

void MP_TaskFractalGrainFinalDirect(TaskFuncParams tp) { MP_GrainRGBDirectRows(tp, grained); }

void MP_TaskFractalShadeGrainFinal(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_GrainFinishRows(tp, [&](int, int, std::size_t at, const MP_float3& S) {
        // The shade variants shift only the value or lightness, using the grain at this pixel.
        return MP_GrainShadeFull(j, S, kNoTint, ShadeShift{static_cast<float>(grainOf(j, at))});
    });
}

void MP_TaskFractalShadeGrainFinalDirect(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    MP_GrainDirectRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, std::size_t at) {
        MP_GrainShadeDirect(j, s, d, kNoTint, ShadeShift{static_cast<float>(grainOf(j, at))});
    });
}

int MP_calcPixelFractalGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    // The call is recorded before any check, and only when params is non-null; src == dst marks it
    // as in place.
    if (params)
        record(params, src == dst);
    if (g_result != MP_SUCCESS)
        return g_result;
    return run(width, height, src, dst, params, MP_GRAIN_RGB);
}

int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    // No recording and no result override here; the input checks are done in run.
    return run(width, height, src, dst, params, MP_GRAIN_HSV);
}

int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                MP_Params* params)
{
    return run(width, height, src, dst, params, MP_GRAIN_HSL);
}
