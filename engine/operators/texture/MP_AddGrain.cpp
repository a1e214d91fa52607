// Position-hash grain: monochrome noise from a hash of the pixel position and the frame's seed,
// smoothed by a box blur that follows the picture size, weighted by the brightness curve.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/texture/MP_GrainCommon.h"

#include <algorithm>

void MP_TaskAddGrainNoise(TaskFuncParams tp);
void MP_TaskAddGrainFinal(TaskFuncParams tp);
void MP_TaskAddGrainFinalDirect(TaskFuncParams tp);

using namespace MP_Grain;

void MP_TaskAddGrainNoise(TaskFuncParams tp)
{
    const MP_GrainJob& j = jobOf(tp);
    // The seed is multiplied into a 32-bit offset that is subtracted from every hash, so a
    // different frame seed moves the whole noise field at once; all of this arithmetic is unsigned
    // and wraps modulo 2^32.
    const std::uint32_t shift = j.seed * 12727479u;
    const std::int64_t A = j.amplitude;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint32_t uy = static_cast<std::uint32_t>(y);
        std::int16_t* out = j.noise + static_cast<std::size_t>(j.width) * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x) {
            const std::uint32_t ux = static_cast<std::uint32_t>(x);
            const std::uint32_t f = 7u * uy + 236u + ux * (uy + 17u);
            const std::uint32_t g = 13u * uy + 246u + ux * (uy + 11u);
            const std::uint32_t h = f * g * 51379u - shift;
            // Keeps 15 bits of the hash, taken from bit 16 upward, so v lies in 0..32767.
            const std::int64_t v = (h >> 16) & 0x7FFFu;
            // Maps v onto roughly [-A, A). With A = 100, v = 0 gives -100, and v = 32767 gives
            // (32767 * 200) >> 15 = 199, minus 100, which is 99.
            out[x] = static_cast<std::int16_t>(((v * 2 * A) >> 15) - A);
        }
    }
}

namespace {

inline void grained(const MP_GrainJob& j, const std::uint16_t* s, std::size_t at, int fresh[3])
{
    // One noise value is added to all three channels, so the grain carries no colour. Each sum is
    // clamped to the 16-bit range.
    const int d = j.noise[at];
    for (int k = 0; k < 3; ++k)
        fresh[k] = MP_GrainClamp16(static_cast<std::int64_t>(s[k]) + d);
}

} // namespace

void MP_TaskAddGrainFinal(TaskFuncParams tp) { MP_GrainRGBFinishRows(tp, grained); }

void MP_TaskAddGrainFinalDirect(TaskFuncParams tp) { MP_GrainRGBDirectRows(tp, grained); }

int MP_calcPixelAddGrain(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const float side = static_cast<float>(std::max(width, height));
    const float strength = MP_GrainFraction(params, 0), smoothing = MP_GrainFraction(params, 1);
    // The amplitude scales with the longer side. At side 4000 and strength 1 this gives 32766 + 1,
    // which is 32767. At side 2000 and strength 0.5 it gives 8191.5 + 1, truncated to 8192. The
    // result is kept in 1..32767.
    const int A = MP_TruncToInt(side * (strength * 32766.0f) / 4000.0f + 1.0f, 1, 32767);
    const std::uint32_t S = MP_GrainSeedFrame(false);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* noise = static_cast<std::int16_t*>(MP_Alloc(pixels * 2));
    if (!noise)
        return MP_OUTOFMEMORY;

    MP_MT_PrepareGeometrySets(width, height, 4, params);
    const bool full = MP_GrainFillFrame(width, height, src, dst, params, 2, 3, 4, MP_GRAIN_RGB);
    MP_GrainJob& j = g_GrainJob;
    j.amplitude = A;
    j.seed = S;
    j.noise = noise;
    MP_GrainMaskTables(params);
    // The noise plane must be complete before the blur and the final rows read it.
    MP_GrainRunRows(MP_TaskAddGrainNoise, params, height, true);

    // At side 4000 and smoothing 1 this gives 4000 * 0.05 * 0.48 - 1, which is 95. Small pictures
    // and low smoothing bottom out at a radius of 1.
    const float r = std::max(side * 0.05f * smoothing * 0.48f - 1.0f, 1.0f);
    const int passes = r >= 3.0f ? 3 : (r >= 2.0f ? 2 : 1);
    // A blur that cannot run leaves the noise unsmoothed.
    if (MP_UI_GetPanoramaMode() != 0) {
        static MP_Params rec;
        rec.p[0][0] = r;
        rec.p[1][0] = static_cast<float>(passes);
        // The blur works in place on the noise plane, two bytes per sample.
        MP_BlurBoxWrap(width, height, noise, noise, 2, 2, &rec);
    } else {
        MP_MT_BlurShortBufferKernelSize(static_cast<int>(r), passes, width, height, noise, noise, 2, 2);
    }

    // Which worker runs follows what MP_GrainFillFrame reported. The noise buffer is released only
    // after these rows have read it.
    MP_GrainRunRows(full ? MP_TaskAddGrainFinal : MP_TaskAddGrainFinalDirect, params, height, true);
    MP_Free(noise);
    return MP_SUCCESS;
}
