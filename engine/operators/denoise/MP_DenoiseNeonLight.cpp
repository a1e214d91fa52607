// Neon light: the pixels whose colour points toward one hue are marked, the mark is blurred with
// a box whose size follows the picture size, and the blurred mark, in that hue, is added over a
// darkened copy of the picture.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/denoise/MP_DenoiseCircular.h"
#include "engine/operators/denoise/MP_DenoiseNeon.h"

#include <cmath>
#include <cstdint>

namespace MP_DenoiseNeon {

// Filled field by field by MP_calcPixelNeonLight before any pass starts and read by every worker
// through tp.job; as one global block it allows one run at a time.
MP_JobBlock g_job;

// Writes one mark per pixel into the plane. The neon colour and the pixel are made unit vectors,
// and D is their largest per-channel difference. The mark is 32767 at D = 0 and falls to 0 at D =
// 0.6 or more.
void MP_TaskNeonLightMask(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // Adding 0.001 per channel keeps a black neon colour from being a zero vector before
    // normalising.
    MP_Vec3 t{j.colour[0] + 0.001f, j.colour[1] + 0.001f, j.colour[2] + 0.001f};
    const MP_Vec3 nt = MP_normalize(&t);
    constexpr float q = 1.0f / 65535.0f;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.source + 3 * w * static_cast<std::size_t>(y);
        std::int16_t* m = j.plane + w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            // Normalised as the target is, so a pixel of exactly the neon direction gets D = 0.
            MP_Vec3 c{s[0] * q + 0.001f, s[1] * q + 0.001f, s[2] * q + 0.001f};
            const MP_Vec3 n = MP_normalize(&c);
            const float D = MP_fmax(MP_fmax(std::fabs(nt.x - n.x), std::fabs(nt.y - n.y)), std::fabs(nt.z - n.z));
            // v = max(0, 0.6 - D) / 0.6, then raised to the fourth power by the two squarings: D =
            // 0.3 gives 0.5, then 0.0625, stored as 2047.
            float v = MP_fmax(0.0f, (1.0f - D) - 0.4f) / 0.6f;
            v *= v;
            v *= v;
            m[x] = static_cast<std::int16_t>(MP_TruncToInt(MP_fmin(1.0f, v) * 32767.0f, 0, 32767));
        }
    }
}

namespace {

// Visits every pixel of rows [y0, y1) and hands the callback the job, the record, the position,
// the source and destination pixel and a, the blurred mark scaled by the gain.
template <class Pixel>
void outputRows(TaskFuncParams tp, Pixel&& pixel)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = w * static_cast<std::size_t>(y) + x;
            // 3.051851e-05 is 1/32767, so a full mark gives a = gain: with the strength slider at
            // 1 the gain is 5, and the neon colour is added five times over.
            const float a = static_cast<float>(j.plane[at]) * j.gain * 3.051851e-05f;
            pixel(j, tp.params, static_cast<int>(x), y, a, j.source + 3 * at, j.dest + 3 * at);
        }
}

} // namespace

// Plain rule per channel: the darkened source value from the table that the MP_TaskPowLUT pass
// filled, plus a times the neon colour, capped at 1.
void MP_TaskNeonLight(TaskFuncParams tp)
{
    const float* P = MP_WorkTable;
    outputRows(tp, [P](const MP_JobBlock& j, const MP_Params*, int, int, float a, const std::uint16_t* s,
                       std::uint16_t* d) {
        // One pixel at a time: in place, the source pixel is read whole before it is written.
        const std::uint16_t v[3] = {s[0], s[1], s[2]};
        for (int c = 0; c < 3; ++c)
            d[c] = MP_StoreU16(MP_fmin(1.0f, a * j.colour[c] + P[v[c]]));
    });
}

// Blended rule: pixels with a selection weight of 0 or NaN keep the source. The others get the
// same darkened-plus-glow value, which goes with the source to blendedTail for layer method,
// opacity and weight.
void MP_TaskNeonLightBlend(TaskFuncParams tp)
{
    const float* P = MP_WorkTable;
    outputRows(tp, [P](const MP_JobBlock& j, const MP_Params* p, int x, int y, float a, const std::uint16_t* s,
                       std::uint16_t* d) {
        const float g = MP_DenoiseCircular::selectionAt(p, x, y, j.width, j.height);
        if (!(g > 0.0f)) {
            MP_DenoiseCircular::storeSource(s, d);
            return;
        }
        // 1.5259022e-05 is 1/65535; the channel is scaled back by 65535 and truncated into
        // 0..65535 to index the table.
        constexpr float q = 1.5259022e-05f;
        const MP_float3 c{s[0] * q, s[1] * q, s[2] * q};
        auto channel = [&](float v, int k) {
            return MP_fmin(1.0f, a * j.colour[k] + P[MP_TruncToInt(v * 65535.0f, 0, 65535)]);
        };
        MP_DenoiseCircular::blendedTail(c, MP_float3{channel(c.r, 0), channel(c.g, 1), channel(c.b, 2)}, g, j.blend,
                                        j.opacity, d);
    });
}

} // namespace MP_DenoiseNeon

using namespace MP_DenoiseNeon;

int MP_calcPixelNeonLight(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::int16_t* plane = reinterpret_cast<std::int16_t*>(MP_GetBuffer(pixels * 6));
    if (!plane)
        return MP_OUTOFMEMORY;

    MP_JobBlock& j = g_job;
    const float dark = params->p[2][0];
    // Darkening exponent: 1 at slider 0, 3.5 at 0.5, 11 at 1.
    j.power.exponent = dark * dark * 10.0f + 1.0f;
    j.width = width;
    j.height = height;
    for (int c = 0; c < 3; ++c)
        j.colour[c] = params->p[3][2 + c];
    j.gain = params->p[0][0] * 5.0f;
    j.blend = MP_GetLayerType(params->p[4][0]);
    j.opacity = MP_GetLayerOpacity(params->p[4][1]);
    j.source = src;
    j.dest = dst;
    j.plane = plane;

    MP_MT_PrepareGeometrySets(width, height, 5, params);

    const int n = MP_UI_GetThreadCount();
    TaskFuncParams tp{};
    tp.x1 = width;
    tp.params = params;
    tp.job = &j;
    // Order matters: the output workers read this table and the blurred mark, so the table pass
    // runs first, then the mask pass, the blur and the output pass.
    MP_MT_RunTableParts(MP_TaskPowLUT, &tp, n);
    MP_MT_RunRowPasses(MP_TaskNeonLightMask, &tp, height, n, nullptr, nullptr);

    // Box radius from the longer side: 4000 x 3000 with the size slider at 0 gives 4000 x 0.025 x
    // 0.48 - 1 = 47, and at 1 gives 239. A 100-pixel picture falls to the minimum of 2.
    const float R = MP_fmax(MP_fmax(static_cast<float>(width), static_cast<float>(height)) *
                                    (params->p[1][0] * 0.1f + 0.025f) * 0.48f -
                                1.0f,
                            2.0f);
    int blurred;
    // Panorama mode blurs through MP_BlurBoxWrap with a record holding the radius and 2; otherwise
    // the radius is truncated to an int for the threaded blur. Both blur the plane in place.
    if (MP_UI_GetPanoramaMode() != 0) {
        static MP_Params blurRecord;
        blurRecord.p[0][0] = R;
        blurRecord.p[1][0] = 2.0f;
        blurred = MP_BlurBoxWrap(width, height, plane, plane, 2, 2, &blurRecord);
    } else {
        blurred = MP_MT_BlurShortBufferKernelSize(MP_TruncToInt(R, 0, 1 << 30), 2, width, height, plane, plane, 2, 2);
    }
    // An unblurred mark would be a different picture: the destination stays as it was.
    if (blurred != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // The blended worker runs when MP_NeedsLayerBlend says so for this blend type, opacity and
    // record; otherwise the plain rule runs.
    const MP_TaskFunc worker = MP_NeedsLayerBlend(j.blend, j.opacity, params) ? MP_TaskNeonLightBlend : MP_TaskNeonLight;
    MP_GroupProgress progress{8, 0};
    MP_MT_RunRowPasses(worker, &tp, height, n, MP_ReportEveryNthGroup, &progress);
    return MP_SUCCESS;
}
