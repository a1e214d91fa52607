// Gaussian smoothing and aura over the pooled RGB16 box blur.

#include "engine/operators/sharpen/MP_GaussSmooth.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_LayerMethod.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_TaskPoolGroups.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/MP_OperatorJob.h"
#include "engine/operators/sharpen/MP_SoftContrastDetail.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using MP_Operators::MP_JobBlock;

namespace {

// Parameter rows: layer type and opacity for each operator, and the geometry rows prepared for its
// area opacity.
constexpr int kSmoothLayerRow = 1;
constexpr int kSmoothGeometryRow = 2;
constexpr int kAuraLayerRow = 3;
constexpr int kAuraGeometryRow = 4;
// The black-and-white stretch that ends GaussAura takes a table of 65,536 16-bit entries from
// the scratch block.
constexpr std::size_t kStretchTableBytes = 65536 * sizeof(std::uint16_t);
// A 16-bit value times kQ maps into 0..1. For example, 65535 x kQ = (2^32 - 1) / 2^32, just below
// 1.
constexpr float kQ = 1.5259022e-05f;  // 65537 / 2^32

// Shared by GaussSmooth and GaussAura, and reset by fillJob at the start of each run.
MP_JobBlock g_job;

// The blurred pixel that belongs to source pixel s.
inline const std::uint16_t* blurredAt(const MP_JobBlock& j, const std::uint16_t* s) { return j.blurred + (s - j.src); }

// The whole block is cleared first, so no field from an earlier operator carries over. Opacity is
// read from the layer row's second slot through MP_SoftFinite with 100.
void fillJob(int width, int height, const std::uint16_t* src, std::uint16_t* dst, const std::uint16_t* blurred,
             MP_Params* params, int layerRow)
{
    g_job = MP_JobBlock{};
    g_job.width = width;
    g_job.height = height;
    g_job.blend_type = MP_GetLayerType(params->p[layerRow][0]);
    g_job.opacity = MP_GetLayerOpacity(MP_SoftFinite(params->p[layerRow][1], 100.0f));
    g_job.params = params;
    g_job.src = src;
    g_job.dst = dst;
    g_job.blurred = blurred;
}

// The blended worker is used only when MP_NeedsLayerBlend asks for it. Progress is reported every
// progressEvery row groups.
void mainPass(MP_TaskFunc plain, MP_TaskFunc blended, MP_Params* params, int progressEvery)
{
    const bool blend = MP_NeedsLayerBlend(g_job.blend_type, g_job.opacity, params);
    TaskFuncParams tp = MP_Operators::MP_JobTask(&g_job, params);
    MP_GroupProgress progress{progressEvery, 0};
    MP_MT_RunRowPasses(blend ? blended : plain, &tp, g_job.height, MP_UI_GetThreadCount(), MP_ReportEveryNthGroup,
                       &progress);
}

// A_c = L_c + s x B_c x (1 - L_c) in its screen form, held to 0..1.
inline float aura(float B, float L, float s) { return MP_clamp01((1.0f - (1.0f - B) * (1.0f - L) - L) * s + L); }

// GaussAura with the blur into `blurred`, through `blurScratch` when withBuffers.
int gaussAura(int passes, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
              std::uint16_t* blurred, std::uint16_t* blurScratch, bool withBuffers)
{
    // A nonzero check result is returned as it is, before anything is allocated.
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    // The pass count is checked before any buffer is taken.
    if (passes < 1)
        return MP_BADSIZE;
    const int size = MP_GaussBlurSize(width, height, params->p[0][0]);
    const float strength = MP_clamp01(params->p[1][0]);
    // The darkening exponent runs 1..4.
    const float exponent = MP_clamp01(params->p[2][0]) * 3.0f + 1.0f;
    // The aura's geometry row is copied here because the stretch later clears every row of the
    // record.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[kAuraGeometryRow], sizeof geometry);

    // The scratch block is taken large enough for the stretch's table too, so that nothing can
    // fail once the destination is being written.
    const std::size_t bytes = MP_SoftPixels(width, height) * 6;
    // With caller buffers only the 131072-byte table is needed. Otherwise the block is the larger
    // of w x h x 6 and the table. A 100 x 100 picture needs 60000 bytes, so it gets 131072.
    std::uint16_t* stretch = reinterpret_cast<std::uint16_t*>(
        MP_GetBuffer(withBuffers ? kStretchTableBytes : (bytes > kStretchTableBytes ? bytes : kStretchTableBytes)));
    if (!stretch)
        return MP_OUTOFMEMORY;
    // Without caller buffers the blur is stored in the scratch block itself. The stretch reuses
    // that block afterwards, once the aura pass has finished reading it.
    if (!withBuffers)
        blurred = stretch;

    const int W = MP_UI_GetThreadCount();
    MP_PowLUTJob pow{exponent};
    TaskFuncParams powTask{};
    powTask.params = params;
    powTask.job = &pow;
    // The power table is built in at most 16 parts, however many threads there are.
    MP_MT_RunTableParts(MP_TaskPowLUT, &powTask, MP_min(16, W));

    // The blur runs before the geometry is prepared: a failed blur leaves the record as it was.
    const int blur = withBuffers ? MP_MT_BlurRGB16KernelSizeWithBuffer(size, passes, width, height, src, blurred, 6,
                                                                       6, blurScratch)
                                 : MP_MT_BlurRGB16KernelSize(size, passes, width, height, src, blurred, 6, 6);
    // Every blur failure is reported as MP_OUTOFMEMORY.
    if (blur != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_MT_PrepareGeometrySets(width, height, kAuraGeometryRow, params);
    fillJob(width, height, src, dst, blurred, params, kAuraLayerRow);
    g_job.strength = strength;
    g_job.lut_exponent = exponent;
    // The aura pass reports progress every 4 row groups.
    mainPass(MP_TaskGaussAuraRow, MP_TaskGaussAuraBlendRow, params, 4);

    // The stretch runs on the caller's record: normal layer at full opacity, the aura's own
    // geometry as its row 1.
    std::memset(params->p, 0, sizeof params->p);
    // Row 0 becomes the normal layer at 100 % opacity, and row 1 takes the saved aura geometry.
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    // The stretch needs the aura result's luminance range, measured into lummin and lummax before
    // it runs in place on dst.
    MP_MT_GetMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), dst, &params->lummin,
                             &params->lummax);
    MP_calcPixelautomaticbwpoint(width, height, dst, dst, 6, 6, params);
    return MP_SUCCESS;
}

} // namespace

// The limit is doubled in long long so it cannot overflow and is then held to INT_MAX. For 1000 x
// 800 at slider 0.5: 800 x 0.406 x 0.48 = 155.9, truncated to 155.
int MP_GaussBlurSize(int width, int height, float slider)
{
    const long long limit = 2LL * MP_max(width, height);
    const float size = MP_fmin(static_cast<float>(width), static_cast<float>(height)) * powf(slider, 1.3f) * 0.48f;
    return MP_TruncToInt(size, 0, limit > INT_MAX ? INT_MAX : static_cast<int>(limit));
}

// The output is the blurred pixel alone, scaled to 0..1 and stored.
void MP_TaskGaussSmoothRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int, int) {
        const std::uint16_t* b = blurredAt(j, s);
        const float r = b[0] * kQ, g = b[1] * kQ, bl = b[2] * kQ;
        d[0] = MP_StoreU16(r);
        d[1] = MP_StoreU16(g);
        d[2] = MP_StoreU16(bl);
    });
}

void MP_TaskGaussSmoothBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    MP_SoftBlendRows(tp, kSmoothGeometryRow, [&](const std::uint16_t* s, const MP_float3&, int, int) {
        const std::uint16_t* b = blurredAt(j, s);
        return MP_float3{b[0] * kQ, b[1] * kQ, b[2] * kQ};
    });
}

// L is the source channel passed through MP_WorkTable, and B is the blurred channel. For B = 0.5,
// L = 0.2: strength 1 gives the screen result 0.6, and strength 0.5 gives 0.4.
void MP_TaskGaussAuraRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float st = j.strength;
    MP_SoftPlainRows(tp, [&](const std::uint16_t* s, std::uint16_t* d, int, int) {
        const std::uint16_t* b = blurredAt(j, s);
        for (int c = 0; c < 3; ++c)
            d[c] = MP_StoreU16(aura(b[c] * kQ, MP_WorkTable[s[c]], st));
    });
}

// The blend path gets S as floats, so each channel is scaled back to 0..65535 to index
// MP_WorkTable.
void MP_TaskGaussAuraBlendRow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const float st = j.strength;
    MP_SoftBlendRows(tp, kAuraGeometryRow, [&](const std::uint16_t* s, const MP_float3& S, int, int) {
        const std::uint16_t* b = blurredAt(j, s);
        auto channel = [&](float B, float c) {
            return aura(B * kQ, MP_WorkTable[MP_TruncToInt(c * 65535.0f, 0, 65535)], st);
        };
        return MP_float3{channel(b[0], S.r), channel(b[1], S.g), channel(b[2], S.b)};
    });
}

// GaussSmooth always blurs with 4 passes into its own image memory. That memory is released with
// std::free on both failure and success.
int MP_calcPixelGaussSmooth(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    if (const int bad = MP_SoftCheckArguments(width, height, src, dst, params))
        return bad;
    const int size = MP_GaussBlurSize(width, height, params->p[0][0]);
    auto* blurred = static_cast<std::uint16_t*>(MP_AllocImageMemory(MP_SoftPixels(width, height) * 6));
    if (!blurred)
        return MP_OUTOFMEMORY;
    if (MP_MT_BlurRGB16KernelSize(size, 4, width, height, src, blurred, 6, 6) != MP_SUCCESS) {
        std::free(blurred);
        return MP_OUTOFMEMORY;
    }
    MP_MT_PrepareGeometrySets(width, height, kSmoothGeometryRow, params);
    fillJob(width, height, src, dst, blurred, params, kSmoothLayerRow);
    mainPass(MP_TaskGaussSmoothRow, MP_TaskGaussSmoothBlendRow, params, 1);
    std::free(blurred);
    return MP_SUCCESS;
}

int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    return gaussAura(passes, width, height, src, dst, params, nullptr, nullptr, false);
}

int MP_calcPixelGaussAuraWithBuffers(int passes, int width, int height, unsigned short* src, unsigned short* dst, int,
                                     int, MP_Params* params, unsigned short* blurred, unsigned short* blurScratch)
{
    // Null blurred is refused before the arguments are checked or anything is touched.
    if (!blurred)
        return MP_OUTOFMEMORY;
    return gaussAura(passes, width, height, src, dst, params, blurred, blurScratch, true);
}
