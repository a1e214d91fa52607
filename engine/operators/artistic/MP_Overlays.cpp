// Flags stretch a flag picture over the image and mix it in; the two motif operators fit a motif
// by its aspect ratio and multiply it into the image.

#include "engine/operators/artistic/MP_Overlays.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_Samplers.h"
#include "engine/operators/artistic/MP_FinalBlend.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"

#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// Mixes into the image a picture chosen by a setting from a range of texture slots. Flags stretch
// the whole picture over the image and blend it in. Motifs keep the picture's aspect ratio, centre
// and crop it, and multiply it into the image. runOverlay picks the slot, fills the job block
// g_job, and runs one of four row tasks into a scratch block, which is copied into dst only when
// the run was not stopped. Each row task computes the fit from the job block, then either stores
// the colour directly or hands it to MP_FinishRows when a layer blend is needed.
MP_JobBlock g_job;

inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Clamps to 0..1 before scaling, so out-of-range colours store as 0 or 65535.
inline std::uint16_t plainStore(float v) { return static_cast<std::uint16_t>(MP_TruncToInt(v * 65535.0f, 0, 65535)); }

// Sampling scales for one job, derived by fitOf.
struct Fit {
    float kx, ky;  // flags: texture pixels per image pixel
    float sx, sy;  // motifs: share of the motif shown across and down
};

inline Fit fitOf(const MP_JobBlock& j)
{
    Fit f{};
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    const float tw = static_cast<float>(j.texture_width), th = static_cast<float>(j.texture_height);
    // At zoom 1 the texture spans the image once: a 1000 x 500 image with a 250 x 100 texture
    // gives kx = 0.25 and ky = 0.2.
    f.kx = (1.0f / w) * j.texture_zoom * tw;
    f.ky = (1.0f / h) * j.texture_zoom * th;
    const float A = w / h, B = tw / th;
    // The motif fills the image with its wider side cropped. Image ratio 2 and motif ratio 2.5
    // give sx = 0.8: the middle 80% across and the full height are shown, at the same scale both
    // ways.
    if (A >= B) {
        f.sx = 1.0f;
        f.sy = B / A;
    } else {
        f.sx = A / B;
        f.sy = 1.0f;
    }
    return f;
}

inline MP_float3 flagColour(const MP_JobBlock& j, const Fit& f, int x, int y, const MP_float3& S)
{
    // The sampler wraps, so coordinates past the texture edge repeat it.
    const MP_float3 T = MP_SampleRGB24BilinearWrap(static_cast<float>(x) * f.kx, static_cast<float>(y) * f.ky,
                                                   j.texture_width, j.texture_height, j.texture);
    const float k = j.strength;
    return MP_float3{(1.0f - k) * S.r + k * T.r, (1.0f - k) * S.g + k * T.g, (1.0f - k) * S.b + k * T.b};
}

inline MP_float3 motivColour(const MP_JobBlock& j, const Fit& f, int x, int y, const MP_float3& S)
{
    const float w = static_cast<float>(j.width), h = static_cast<float>(j.height);
    const float tx = ((static_cast<float>(x) / w - 0.5f) * f.sx + 0.5f) * static_cast<float>(j.texture_width);
    const float ty = ((static_cast<float>(y) / h - 0.5f) * f.sy + 0.5f) * static_cast<float>(j.texture_height);
    const MP_float3 T = MP_SampleRGB24BilinearWrap(tx, ty, j.texture_width, j.texture_height, j.texture);
    const float k = j.strength;
    // Strength 0 leaves the source pixel unchanged, and strength 1 gives the source times the
    // texture.
    return MP_float3{(1.0f - k) * S.r + k * T.r * S.r, (1.0f - k) * S.g + k * T.g * S.g,
                     (1.0f - k) * S.b + k * T.b * S.b};
}

// Stores each pixel's colour directly, for tasks without a layer blend; fitOf is computed once per
// task.
template <class Colour>
void plainRows(const TaskFuncParams& tp, Colour&& colour)
{
    const MP_JobBlock& j = jobOf(tp);
    const Fit f = fitOf(j);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = j.src + 3 * w * static_cast<std::size_t>(y);
        std::uint16_t* d = j.dst + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < j.width; ++x) {
            const MP_float3 m = colour(j, f, x, y, MP_Geometry::MP_GeoPixel(s + 3 * x));
            d[3 * x] = plainStore(m.r);
            d[3 * x + 1] = plainStore(m.g);
            d[3 * x + 2] = plainStore(m.b);
        }
    }
}

int runOverlay(int width, int height, unsigned short* src, unsigned short* dst, int dstBytes, MP_Params* params,
               int firstSlot, float steps, bool flags)
{
    if (!src || !dst || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADSIZE;
    // A setting of 0.5 with 31 steps gives 15.55, i.e. slot 375 for flags, and the 0.05 lets
    // values just under a step still reach it. Flags use slots 360..391, motifs 420..429 and
    // 480..497.
    const int slot = firstSlot + static_cast<int>(MP_clamp01(params->p[0][0]) * steps + 0.05f);
    const TextureSlot t = MP_GetTextureSlot(slot);
    // Only a packed 8-bit picture can be sampled here.
    if (!t.pixels || t.width <= 0 || t.height <= 0 || t.bytesPerPixel != 3)
        return MP_OUTOFMEMORY;
    // The scratch size uses dstBytes, or 6 when it is not given.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              static_cast<std::size_t>(dstBytes > 0 ? dstBytes : 6);
    auto* scratch = reinterpret_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    MP_MT_PrepareGeometrySets(width, height, 3, params);
    MP_JobBlock& j = g_job;
    j = MP_JobBlock{};
    j.blend_type = MP_GetLayerType(params->p[2][0]);
    j.opacity = MP_clamp01(MP_GetLayerOpacity(params->p[2][1]));
    // finish selects the blending row tasks.
    const bool finish = MP_NeedsLayerBlend(j.blend_type, j.opacity, params);
    j.width = width;
    j.height = height;
    j.texture_zoom = 1.0f;
    j.strength = MP_clamp01(params->p[1][0]);
    j.texture_width = t.width;
    j.texture_height = t.height;
    j.texture = t.pixels;
    j.params = params;
    j.src = src;
    // Rows go to scratch rather than dst, so a stopped run leaves dst unchanged.
    j.dst = scratch;
    MP_TaskFunc fn = flags ? (finish ? MP_TaskFlagsBlendRow : MP_TaskFlagsRow)
                           : (finish ? MP_TaskMotivBlendRow : MP_TaskMotivRow);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    MP_GroupProgress progress{4, 0};
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup, &progress);
    // A stopped pass leaves rows of the scratch block unwritten.
    if (!MP_UI_GetAbort())
        std::memcpy(dst, scratch, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6u);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskFlagsRow(TaskFuncParams tp) { plainRows(tp, flagColour); }

void MP_TaskFlagsBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const Fit f = fitOf(j);
    // The 3 matches the count passed to MP_MT_PrepareGeometrySets in runOverlay.
    MP_Artistic::MP_FinishRows(tp, 3, [&](int x, int y, std::size_t, const MP_float3& S) {
        return flagColour(j, f, x, y, S);
    });
}

void MP_TaskMotivRow(TaskFuncParams tp) { plainRows(tp, motivColour); }

void MP_TaskMotivBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = jobOf(tp);
    const Fit f = fitOf(j);
    MP_Artistic::MP_FinishRows(tp, 3, [&](int x, int y, std::size_t, const MP_float3& S) {
        return motivColour(j, f, x, y, S);
    });
}

int MP_calcPixelFlags(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytes,
                      MP_Params* params)
{
    return runOverlay(width, height, src, dst, dstBytes, params, 360, 31.0f, true);
}

int MP_calcPixelMotiv(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytes,
                      MP_Params* params)
{
    return runOverlay(width, height, src, dst, dstBytes, params, 420, 9.0f, false);
}

int MP_calcPixelHWMotiv(int width, int height, unsigned short* src, unsigned short* dst, int, int dstBytes,
                        MP_Params* params)
{
    // Uses the same fit and multiply as MP_calcPixelMotiv, but with 18 slots starting at 480.
    return runOverlay(width, height, src, dst, dstBytes, params, 480, 17.0f, false);
}
