// Composite black point, white point and luminance operators: fog reduction, luminance
// flattening, histogram equalisation and the dynamic luminance curve (the weighed black and
// white points live in MP_WeighedBW.cpp).

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_BoxBlur.h"
#include "engine/operators/texture/MP_CompositeWorkers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace MP_Composite;

namespace {

using u16 = std::uint16_t;

constexpr float kFlat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

struct Blocks {
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    ~Blocks()
    {
        MP_Free(a);
        MP_Free(b);
        MP_Free(c);
    }
};

void runRows(MP_TaskFunc fn, int height, MP_Params* params)
{
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&g_CompositeJob, params);
    MP_MT_RunRowPasses(fn, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
}

} // namespace

// Runs three chained steps on one buffer: weighed black and white point from src into buffer, then
// light/shadow in place, then local contrast in place. Only then does the own layer act over the
// source.
int MP_calcPixelReduceFog(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    const float s = Fraction(params, 0);
    // Decided before any step runs, because the sub-operators prepare geometry sets of their own.
    const bool own = NeedsOwnBlend(params, 1, 2);
    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    if (!buffer)
        return MP_OUTOFMEMORY;
    // Working copy of the caller's record; the rows written below never reach the caller's params.
    MP_Params rec = *params;
    // Each of the three steps gets a third of the current progress range; the offset moves on by
    // one third after each step.
    MP_CurrentProgressRange /= 3.0f;

    // Worked example: s = 0.64 gives p[0][0] = 0.16 and p[1][1] = 100 x 0.8 = 80.
    rec.p[0][0] = 0.25f * s;
    rec.p[1][0] = 0.0f;
    rec.p[1][1] = 100.0f * std::sqrt(s);
    ClearRow(rec, 2);
    if (const int rc = RunStep("MP_calcPixelWeighedBW", width, height, src, buffer, &rec); rc != MP_SUCCESS)
        return rc;

    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    rec.p[0][0] = 1.0f;
    rec.p[1][0] = 0.0f;
    // Falls linearly with strength: s = 0 gives 0.5, s = 1 gives 0.
    rec.p[2][0] = 0.5f - 0.5f * s;
    rec.p[3][0] = 0.5f;
    NormalLayer(rec, 4);
    ClearRow(rec, 5);
    if (const int rc = RunStep("MP_calcPixelLightShadow", width, height, buffer, buffer, &rec); rc != MP_SUCCESS)
        return rc;

    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    // Below 0.001 the local-contrast step is skipped, but the offset below still advances so
    // progress reaches its end.
    if (s >= 0.001f) {
        rec.p[0][0] = 0.5f;
        // Kernel size is the base of 250, scaled by the preview scaling factor and the unit kernel
        // multiplier, then bounded to 0..500.
        MP_calcKernelShape(MP_TruncToInt(rec.previewscalingfactor * 250.0f * rec.unit_kernel_multiplier, 0, 500), &rec);
        // Ranges from 0.25 at s = 0 to 0.75 at s = 1.
        rec.p[1][0] = 0.5f * s + 0.25f;
        // A curve that is 0 at both ends and peaks at 0.8 in the mid-tones.
        static constexpr float kMask[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        SetCurveY(rec, 2, kMask);
        NormalLayer(rec, 3);
        ClearRow(rec, 4);
        if (const int rc = RunStep("MP_calcPixelLocalContrast", width, height, buffer, buffer, &rec);
            rc != MP_SUCCESS)
            return rc;
    }

    MP_CurrentProgressOffset += MP_CurrentProgressRange;
    // Layer row 1 and geometry row 2 of the caller: buffer is either blended over src into dst or
    // copied to dst.
    FinishOwnLayer(MP_TaskLayerBlendGeo2, own, width, height, src, buffer, dst, params, 1, 2);
    return MP_SUCCESS;
}

// Applies colour intensity and soft detail into buffer, then builds a flatness-weight plane and a
// grey plane from src. It blurs the weights, fills the luminance band table and mixes buffer
// towards a power curve before the own layer acts.
int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    const float s = Fraction(params, 0), g = Fraction(params, 1), e = Fraction(params, 2);
    const float red = Fraction(params, 3, 2), green = Fraction(params, 3, 3), blue = Fraction(params, 3, 4);
    const bool own = NeedsOwnBlend(params, 4, 5);
    // Bytes of one 16-bit plane: a third of what AllocImage takes for RGB16.
    const std::size_t plane = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(u16);
    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    // Each allocation is tried only if the previous one succeeded, so one null test covers all
    // three; Blocks frees whatever was obtained.
    u16* weights = buffer ? static_cast<u16*>(MP_AllocImageMemory(plane)) : nullptr;
    blocks.b = weights;
    u16* grey = weights ? static_cast<u16*>(MP_AllocImageMemory(plane)) : nullptr;
    blocks.c = grey;
    if (!buffer || !weights || !grey)
        return MP_OUTOFMEMORY;
    MP_Params rec = *params;
    // The two sub-operator steps each get half the range; the plane and mix passes report nothing.
    MP_CurrentProgressRange *= 0.5f;

    // s = 0 gives 0.25, s = 1 gives 0.
    rec.p[0][0] = 0.25f - 0.25f * s;
    SetCurveY(rec, 1, kFlat);
    NormalLayer(rec, 2);
    ClearRow(rec, 3);
    if (const int rc = RunStep("MP_calcPixelColorIntensity", width, height, src, buffer, &rec); rc != MP_SUCCESS)
        return rc;
    MP_CurrentProgressOffset += MP_CurrentProgressRange;

    rec.p[0][0] = g;
    rec.p[1][0] = 0.0f;
    SetCurveY(rec, 2, kFlat);
    NormalLayer(rec, 3);
    ClearRow(rec, 4);
    if (const int rc = RunStep("MP_calcPixelSoftDetail", width, height, buffer, buffer, &rec); rc != MP_SUCCESS)
        return rc;
    MP_CurrentProgressOffset += MP_CurrentProgressRange;

    // The planes task reads src and writes flatness into weights and the grey value into grey, all
    // through this shared job block.
    MP_Operators::MP_JobBlock& j = g_CompositeJob;
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.dst = weights;
    j.grey16_plane = grey;
    runRows(MP_TaskFlattenLuminancePlanes, height, params);
    // Blurs the weight plane in place; a negative result is reported as out of memory.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, weights, weights, 2, 2) < 0)
        return MP_OUTOFMEMORY;

    // Weights summing above 1 would put the base past the table.
    const float base = MP_clamp01(params->lumr * red + params->lumg * green + params->lumb * blue);
    // The mix task reads this table through MP_SharedChannelTables[0], indexed by the grey plane.
    MP_CalcLuminanceBandTable(base, s, g);
    j.src = src;
    j.dst = buffer;
    j.aux = weights;
    j.grey16_plane = grey;
    // e = 0 gives 1.95, e = 1 gives 0.05, and e = 0.5 gives exactly 1.0, where the power curve
    // leaves values unchanged.
    j.flatten_exponent = (1.0f - e) * 1.9f + 0.05f;
    runRows(MP_TaskFlattenLuminanceMix, height, params);
    // Cleared so the shared job block keeps no pointer to grey, which Blocks frees on return.
    j.grey16_plane = nullptr;

    FinishOwnLayer(MP_TaskLayerBlendGeo5, own, width, height, src, buffer, dst, params, 4, 5);
    return MP_SUCCESS;
}

// Bends a six-point gradation curve towards the picture's cumulative luminance distribution and
// runs it straight from src into dst with the caller's own record.
int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                  MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    const float s = Fraction(params, 0);
    // 64 KiB of counts on the stack.
    std::int32_t bins[16384];
    CountLuminanceSamples(width, height, src, params, bins);
    // The darkest and brightest bins are left out of the counts.
    static constexpr int kAt[4] = {3276, 6553, 9830, 13107};
    std::int64_t at[4] = {};
    std::int64_t running = 0;
    // Bins 0..9 and 16375..16383 are excluded: ten at the dark end, nine at the bright end.
    for (int i = 10; i <= 16374; ++i) {
        running += bins[i];
        for (int k = 0; k < 4; ++k)
            if (i == kAt[k])
                at[k] = running;
    }
    const std::int64_t total = running;
    // A picture with no counted sample (black, white) keeps the identity.
    const auto cdf = [&](int k, float x) {
        return total > 0 ? static_cast<float>(static_cast<double>(at[k]) / static_cast<double>(total)) : x;
    };
    // Inner points move 70 %, outer ones 35 %, of s towards the CDF; the endpoints stay fixed.
    // Example: s = 1 and cdf(1) = 0.5 give y[2] = 0.4 + 0.1 x 0.7 = 0.47.
    const float y[6] = {0.0f,
                        0.2f - (0.2f - cdf(0, 0.2f)) * 0.35f * s,
                        0.4f - (0.4f - cdf(1, 0.4f)) * 0.7f * s,
                        0.6f - (0.6f - cdf(2, 0.6f)) * 0.7f * s,
                        0.8f - (0.8f - cdf(3, 0.8f)) * 0.35f * s,
                        1.0f};
    // The caller's record: its spline, layer and geometry rows are the gradation's rows 0, 1, 2.
    SetCurveY(*params, 0, y);
    // The layer row's first value is cut to a whole number before the run.
    params->p[1][0] = std::trunc(params->p[1][0]);
    // No own blend follows; the caller's layer and geometry rows act inside this single step.
    return RunStep("MP_calcPixelGradationLagrange", width, height, src, dst, params);
}

namespace {

// The dynamic brightness curve of intensity i and compression c.
void dynamicCurve(float i, float c, float y[6])
{
    // l runs -1..1 around mid intensity; k grows with distance from 0.5 and with c. At i = 0.5 the
    // curve is the identity grid 0, 0.2 .. 1 for any c.
    const float l = 2.0f * (i - 0.5f);
    const float k = 2.0f * std::fabs(i - 0.5f) * c;
    // Separate slopes for darkening (l < 0) and brightening. Example: i = 0.75, c = 0.5 gives l =
    // 0.5, k = 0.25, y[1] = 0.2 + 0.04 + 0.08 = 0.32.
    const float a[4] = {l < 0.0f ? 0.15f : 0.16f, l < 0.0f ? 0.24f : 0.21f, l < 0.0f ? 0.26f : 0.19f,
                        l < 0.0f ? 0.19f : 0.14f};
    y[0] = 0.0f;
    y[1] = 0.2f + 0.16f * k + a[0] * l;
    y[2] = 0.4f + 0.08f * k + a[1] * l;
    y[3] = 0.6f - 0.08f * k + a[2] * l;
    y[4] = 0.8f - 0.16f * k + a[3] * l;
    y[5] = 1.0f;
}

// Working record rows of the gradation step and of the identity stretch after it.
void gradationRows(MP_Params& rec, const float y[6])
{
    SetCurveY(rec, 0, y);
    NormalLayer(rec, 1);
    ClearRow(rec, 2);
}

void stretchRows(MP_Params& rec)
{
    // Row 0 gets a first value of 0, row 1 a normal layer at 100 %, and row 2 is cleared.
    rec.p[0][0] = 0.0f;
    NormalLayer(rec, 1);
    ClearRow(rec, 2);
}

} // namespace

// Applies the dynamic gradation curve, then the weighed black/white stretch in place.
int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    float y[6];
    dynamicCurve(Fraction(params, 0), Fraction(params, 1), y);
    const bool own = NeedsOwnBlend(params, 2, 3);
    Blocks blocks;
    // Without an own blend the steps write straight into dst and no buffer is allocated.
    u16* target = dst;
    if (own) {
        target = AllocImage(width, height);
        blocks.a = target;
        if (!target)
            return MP_OUTOFMEMORY;
    }
    MP_Params rec = *params;
    gradationRows(rec, y);
    if (const int rc = RunStep("MP_calcPixelGradationLagrange", width, height, src, target, &rec); rc != MP_SUCCESS)
        return rc;
    // Reset from the caller before each step, so rows written for the gradation don't carry into
    // the stretch.
    rec = *params;
    stretchRows(rec);
    if (const int rc = RunStep("MP_calcPixelWeighedBW", width, height, target, target, &rec); rc != MP_SUCCESS)
        return rc;
    // With no own blend, the caller's geometry row 3 is still prepared after the steps.
    if (own)
        BlendOwnLayer(MP_TaskLayerBlendGeo3, width, height, src, target, dst, params, 2, 3);
    else
        MP_MT_PrepareGeometrySets(width, height, 3, params);
    return MP_SUCCESS;
}

// Same as the dynamic luminance operator, but the gradation curve is applied twice before the
// stretch.
int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                       MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!MP_Artistic::MP_ValidCall(width, height, src, dst, params, result))
        return result;
    float y[6];
    dynamicCurve(Fraction(params, 0), Fraction(params, 1), y);
    const bool own = NeedsOwnBlend(params, 2, 3);
    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    if (!buffer)
        return MP_OUTOFMEMORY;
    MP_Params rec = *params;
    gradationRows(rec, y);
    if (const int rc = RunStep("MP_calcPixelGradationLagrange", width, height, src, buffer, &rec); rc != MP_SUCCESS)
        return rc;
    rec = *params;
    gradationRows(rec, y);
    if (const int rc = RunStep("MP_calcPixelGradationLagrange", width, height, buffer, buffer, &rec); rc != MP_SUCCESS)
        return rc;
    rec = *params;
    stretchRows(rec);
    // The stretch prepares geometry sets of its own: the own area comes after it.
    if (const int rc = RunStep("MP_calcPixelWeighedBW", width, height, buffer, own ? buffer : dst, &rec);
        rc != MP_SUCCESS)
        return rc;
    if (own)
        BlendOwnLayer(MP_TaskLayerBlendGeo3, width, height, src, buffer, dst, params, 2, 3);
    else
        MP_MT_PrepareGeometrySets(width, height, 3, params);
    return MP_SUCCESS;
}
