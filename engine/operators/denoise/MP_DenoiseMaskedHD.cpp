// Masked HD luminance denoise and sharpen: the HD luminance filter writes an intermediate image
// `effect`, a Grey16 mask is built from the source's luminance (local detail or the 8 x 8 block
// grid), and the destination is the source moved towards `effect` by the mask. The mask can be
// painted over the result for inspection.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"
#include "engine/operators/denoise/MP_DenoiseHD.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <cstddef>
#include <cstdint>

using namespace MP_DenoiseHD;

namespace MP_DenoiseHD {

// Fills the Grey16 luminance plane for rows y0..y1 across the full width, weighting the three
// 16-bit channels in 14-bit fixed point. With weights 0.25, 0.5 and 0.25 (4096, 8192, 4096) and
// all channels at 1000, the sum is 16384 x 1000, and shifting right by 14 gives 1000.
void MP_TaskMaskLuminance(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    // Weights held to 0..1 so that the 32-bit sum cannot overflow.
    const int cr = MP_TruncToInt(params->lumr * 16384.0f, 0, 16384);
    const int cg = MP_TruncToInt(params->lumg * 16384.0f, 0, 16384);
    const int cb = MP_TruncToInt(params->lumb * 16384.0f, 0, 16384);
    // With a pre-filtered copy the plane is the copy's luminance.
    const std::uint16_t* img = j.prefiltered ? j.prefiltered : j.source;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = img + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* d = j.lumplane + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3) {
            const int v = (cr * s[0] + cg * s[1] + cb * s[2]) >> 14;
            d[x] = static_cast<std::uint16_t>(v > 65535 ? 65535 : v);
        }
    }
}

// Moves each source channel towards `effect` by the mask, in 14-bit fixed point. k = mask x gain /
// 1024, so a full mask with maskgain 1 gives k = 16383, about 1. For example, source 1000, effect
// 2000, mask 32768 and gain 256 give k = 8192 and an output of 1500.
void MP_TaskMaskBlendRGB16(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    // Integer arithmetic throughout: a float shortcut gives other results.
    const int gain = MP_TruncToInt(j.maskgain * 256.0f, 0, 1 << 16);
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        const std::uint16_t* m = j.maskplane + row;
        const std::uint16_t* s = j.source + row * 3;
        const std::uint16_t* e = j.effect + row * 3;
        std::uint16_t* d = j.dest + row * 3;
        for (std::size_t x = 0; x < w; ++x) {
            // With maskgain 1.75 the gain is 448, so k can reach about 28671. The output can then
            // overshoot past `effect`, which is why it is clamped to 0..65535 below.
            const std::int64_t k = (static_cast<std::int64_t>(m[x]) * gain) >> 10;
            for (int c = 0; c < 3; ++c) {
                const std::int64_t src = s[3 * x + c];
                const std::int64_t out = src + (((static_cast<std::int64_t>(e[3 * x + c]) - src) * k) >> 14);
                d[3 * x + c] = static_cast<std::uint16_t>(out < 0 ? 0 : (out > 65535 ? 65535 : out));
            }
        }
    }
}

// Paints the grey mask over the finished destination, blending by showmask/16384 and then by the
// geometry opacity.
void MP_TaskMaskShow(TaskFuncParams tp)
{
    const MP_JobBlock& j = *static_cast<const MP_JobBlock*>(tp.job);
    const MP_Params* params = tp.params;
    // Example: b = 8192, d = 40000 and grey = 20000 give v = 30000. The two weights sum to 16384,
    // so v stays within 16 bits.
    const int b = MP_clampInt(j.showmask, 0, 16384);
    const bool geometry = params->geometry_needed != 0;
    const std::size_t w = static_cast<std::size_t>(j.width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        std::uint16_t* d = j.dest + row * 3;
        for (std::size_t x = 0; x < w; ++x, d += 3) {
            float e = 1.0f;
            if (geometry)
                e = MP_calcGeometryMethodOpacity(static_cast<int>(x), y, j.width, j.height, j.georow, params);
            // Pixels outside the geometry are written back through the same float store, so they
            // go through the same conversion as blended pixels.
            if (e <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_StoreU16(static_cast<float>(d[c]) * MP_INV65535);
                continue;
            }
            // The masking curve at the pixel's luminance, as a 0..16383 factor, scales the mask
            // value to give the grey that is shown.
            const int curve = MP_TruncToInt(MP_SplineTable[j.lumplane[row + x]] * 16383.0f, 0, 16383);
            const int grey = (curve * j.maskplane[row + x]) >> 14;
            for (int c = 0; c < 3; ++c) {
                const float cf = static_cast<float>(d[c]) * MP_INV65535;
                const int v = ((16384 - b) * d[c] + b * grey) >> 14;
                const float vf = static_cast<float>(v) * MP_INV65535;
                d[c] = MP_StoreU16(e >= 1.0f ? vf : (1.0f - e) * cf + e * vf);
            }
        }
    }
}

} // namespace MP_DenoiseHD

namespace {

// Detail runs the detail-mask builder and normalises the mask after the blur as well as before it.
// Artifact runs the artifact-mask builder and normalises only after a blur.
enum class MaskKind { Detail, Artifact };

// One masked operator: the luminance filter step that produces `effect`, plus how its mask and
// gain are chosen.
struct MaskedMember {
    MP_LumFilterStep filter;
    MaskKind mask;
    bool gainFromStrength;  // maskgain 1 + 0.75 x p[0][0], else 1
    // When false, `effect` takes the 6 bytes per pixel that follow the float copy in the shared
    // buffer.
    bool ownEffect;         // effect allocated apart from the shared block
};

// Rows of params->p read by the filter step. MP_RunLumFilterStep picks MP_TaskRangeLUTRow7 for
// sharpening when the curve row is 7.
constexpr int kCurveRow = 7, kLayerRow = 8, kGeometryRow = 9;

// Flat row bands of one pass, then a wait.
void runBands(MP_TaskFunc fn, MP_Params* params, int height, int bands)
{
    TaskFuncParams tp{};
    tp.params = params;
    tp.job = &g_HDJob;
    MP_MT_RunImageBands(fn, &tp, height, bands, true);
}

// The mix in G groups of S bands, a wait after each group.
void runMixGroups(MP_Params* params, int height, int S, int workers)
{
    // Example: height 1000, 4 workers and S = 8 give G = 3 and total = 24. Group 0 ends its bands
    // at 41, 83 and so on up to 333, and group 1 starts its ends at 375.
    const int G = MP_max(1, height / (workers * 64));
    const int total = S * G;
    // start carries over from band to band, so the bands stay contiguous even where float
    // truncation shifts a boundary. Bands with end <= start are skipped.
    int start = 0;
    for (int g = 0; g < G; ++g) {
        for (int jb = 1; jb <= S; ++jb) {
            int end = static_cast<int>(static_cast<float>(jb) * static_cast<float>(height) / static_cast<float>(total)
                                       + static_cast<float>(g) / static_cast<float>(G) * static_cast<float>(height));
            end = MP_min(height, end);
            // The last band of the last group is forced to end at height, so rounding cannot leave
            // the bottom rows unmixed.
            if (g == G - 1 && jb == S)
                end = height;
            if (end > start) {
                TaskFuncParams tp{};
                tp.y0 = start;
                tp.y1 = end;
                // The blend task ignores x0 and x1 and always covers the full width.
                tp.x1 = 0;
                tp.band = jb - 1;
                tp.bands = S;
                tp.params = params;
                tp.job = &g_HDJob;
                MP_MT_StartTask(MP_TaskMaskBlendRGB16, &tp);
                start = end;
            }
        }
        // Each group's bands must finish before the next group starts.
        MP_MT_WaitForTasks();
    }
}

int runMasked(const MaskedMember& m, int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params)
{
    if (!params || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!src || !dst)
        return MP_ZEROPOINTER;
    const int workers = MP_max(1, MP_UI_GetThreadCount());
    // The mask blur radius, scaled for previews.
    const float r = params->p[3][0] * 50.0f * params->previewscalingfactor;
    const float d = params->p[4][0] - 0.5f;
    // A signed square: p[4][0] = 0.75 gives 0.25, and 0.25 gives -0.25.
    const float la = MP_sign(d) * (2.0f * d) * (2.0f * d);
    // Adding 0.4 before truncating turns 0.6 or more into 1.
    const int invert = MP_TruncToInt(params->p[5][0] + 0.4f, 0, 1 << 20);
    const int b = MP_TruncToInt(params->p[6][0] * 16384.0f, 0, 16384);

    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // 16 bytes per pixel hold the float RGBL copy. The extra 6 bytes hold the RGB16 `effect` when
    // it is not allocated on its own.
    unsigned char* block = MP_GetBuffer(static_cast<std::size_t>(pixels * (m.ownEffect ? 16u : 22u)));
    if (!block)
        return MP_OUTOFMEMORY;
    float* fs = reinterpret_cast<float*>(block);
    std::uint16_t* effect = m.ownEffect ? static_cast<std::uint16_t*>(MP_Alloc(static_cast<std::size_t>(pixels * 6u)))
                                        : reinterpret_cast<std::uint16_t*>(block + pixels * 16u);
    if (!effect)
        return MP_OUTOFMEMORY;
    int* distances = MP_AllocLumDistances(m.filter, params);
    if (!distances) {
        if (m.ownEffect)
            MP_Free(effect);
        return MP_OUTOFMEMORY;
    }

    MP_MT_PrepareGeometrySets(width, height, kGeometryRow, params);
    // The filter step resets g_HDJob, so the fields below must be set after it returns.
    MP_RunLumFilterStep(m.filter, width, height, src, effect, fs, distances, params);
    MP_Free(distances);

    // The float copy is done with: its first words hold the two planes.
    MP_JobBlock& j = g_HDJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.dest = dst;
    j.effect = effect;
    // The Grey16 luminance and mask planes take 4 bytes per pixel of the 16 that the float copy
    // used.
    j.lumplane = reinterpret_cast<std::uint16_t*>(block);
    j.maskplane = j.lumplane + pixels;
    j.prefiltered = nullptr;  // the pre-filter flag word is never positive here
    j.georow = kGeometryRow;
    const int S = MP_BandsPerThread * workers;
    runBands(MP_TaskMaskLuminance, params, height, S);

    const float amount = params->p[2][0];
    if (m.mask == MaskKind::Detail) {
        MP_MT_CalcGrey16DetailMask(amount, la, 1.0f, 1, S, width, height, j.lumplane, j.maskplane, params);
        if (r >= 0.001f) {
            MP_MT_NormalizeGrey16(j.maskplane, width, height, params);
            MP_MT_BlurGrey16(j.maskplane, width, height, r);
        }
        MP_MT_NormalizeGrey16(j.maskplane, width, height, params);
    } else {
        MP_MT_CalcGrey16ArtifactMask(amount, la, 1.0f, S, width, height, j.lumplane, j.maskplane, params);
        if (r >= 0.001f) {
            MP_MT_BlurGrey16(j.maskplane, width, height, r);
            MP_MT_NormalizeGrey16(j.maskplane, width, height, params);
        }
    }
    MP_MT_InvertGrey16(j.maskplane, width, height, invert, params);

    // With strength p[0][0] = 1 the mask gain is 1.75.
    j.maskgain = m.gainFromStrength ? 1.0f + 0.75f * params->p[0][0] : 1.0f;
    runMixGroups(params, height, S, workers);

    // The mask is painted only when its blend weight is above 2/16384.
    if (b > 2) {
        j.showmask = b;
        runBands(MP_TaskMaskShow, params, height, S);
    }
    if (m.ownEffect)
        MP_Free(effect);
    // `effect` is cleared so the job block keeps no pointer to the freed or reused buffer.
    j.effect = nullptr;
    return MP_SUCCESS;
}

// Denoise uses the detail mask and a strength-driven gain, and keeps `effect` in the shared
// buffer.
constexpr MaskedMember kMaskDeNoise{{MP_LumMember::HD, false, kCurveRow, kLayerRow, kGeometryRow}, MaskKind::Detail, true,
                                    false};
// Artifact removal uses the block-grid mask, a fixed gain of 1 and a separately allocated
// `effect`.
constexpr MaskedMember kMaskArtifacts{{MP_LumMember::HD, false, kCurveRow, kLayerRow, kGeometryRow},
                                      MaskKind::Artifact, false, true};
// Sharpening uses the same mask and gain as the detail denoise, but with the sharpen filter step.
constexpr MaskedMember kMaskSharpen{{MP_LumMember::HD, true, kCurveRow, kLayerRow, kGeometryRow}, MaskKind::Detail, true,
                                    false};

} // namespace

// The two unnamed int arguments are not used.
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return runMasked(kMaskDeNoise, width, height, src, dst, params);
}

int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                          MP_Params* params)
{
    return runMasked(kMaskArtifacts, width, height, src, dst, params);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    return runMasked(kMaskSharpen, width, height, src, dst, params);
}
