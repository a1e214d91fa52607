// Plane-kind mask operators: each builds its own mask in the chain's work plane from a property
// of every pixel, narrows the selection mask to it and optionally shows the selection.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageBands.h"
#include "engine/operators/geometry/MP_MaskOperators.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

using MP_MaskPlanes::g_MaskJob;
using MP_MaskPlanes::MP_JobBlock;

// sel and work are written before the checks, so the caller holds both pointers even when this
// returns false. A null buffer, a non-positive size or chain buffers of another size all give
// false.
bool MP_MaskBuffersFor(int width, int height, unsigned short** sel, unsigned short** work)
{
    *sel = MP_GetMaskBuffer();
    *work = MP_GetMaskWorkBuffer();
    return *sel && *work && width > 0 && height > 0 && MP_GetMaskBufferWidth() == width
           && MP_GetMaskBufferHeight() == height;
}

namespace {

// tp.job is the g_MaskJob that runKindMask fills.
inline const MP_JobBlock& jobOf(const TaskFuncParams& tp) { return *static_cast<const MP_JobBlock*>(tp.job); }

// Power shaping of a kind measure x in 0..1 by the kind slider p: exponent 1 at p = 0.5, down to
// 0.001 at 1 and up to about 5 at 0, over a small floor.
struct KindShape {
    float e;
    float f;
    // p = 0.5 gives e = 1, p = 1 gives 1 - 0.9995^2, about 0.001, and p = 0 gives 1 + 4 x
    // 0.9995^2, about 5. The floor f runs from 1e-6 at p = 1 to 1e-4 at p = 0.
    explicit KindShape(float p)
    {
        e = p >= 0.5f ? 1.0f - powf((p - 0.5f) * 1.999f, 2.0f) : 1.0f + 4.0f * powf((0.5f - p) * 1.999f, 2.0f);
        f = ((1.0f - p) * 0.99f + 0.01f) * 0.0001f;
    }
    // x is lifted to x(1 - f) + f before the power, so x = 0 maps to f^e rather than a zero base,
    // and x = 1 maps to 65535.
    int operator()(float x) const { return static_cast<int>(powf(x * (1.0f - f) + f, e) * 65535.0f); }
};

// Runs a kind measure over the rows of a band: measure(L, rgb) gives x in 0..1 (rgb is null
// for the measures that read only the luminance plane).
template <bool ReadsColour, typename Measure>
void kindRows(const TaskFuncParams& tp, Measure measure)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    // The shape is built once per band from the job's amount.
    const KindShape shape(jb.amount);
    const float lumAdd = jb.lum_add;
    // runKindMask sets polarity 1, so kind workers started through it never invert here. Its
    // invert flag acts later, through MP_MT_InvertGrey16.
    const bool invert = jb.polarity < 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* L = jb.lum_plane + static_cast<std::size_t>(y) * w;
        // src holds three interleaved samples per pixel, hence the row step of w x 3. Measures
        // that read only luminance never form this pointer.
        const std::uint16_t* s = ReadsColour ? jb.src + static_cast<std::size_t>(y) * w * 3 : nullptr;
        std::uint16_t* out = jb.work_plane + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            const float m = measure(L[x], ReadsColour ? s + 3 * x : nullptr);
            out[x] = MP_FinishMaskValue(shape(m), L[x], lumAdd, invert);
        }
    }
}

template <int Channel>
void channelShareRows(const TaskFuncParams& tp)
{
    kindRows<true>(tp, [](int, const std::uint16_t* c) {
        // The added 1 keeps black from dividing by zero. The channel's share of the sum is
        // squared, so pure red (65535, 0, 0) in channel 0 gives about 1, and a grey gives (1/3)^2,
        // about 0.11.
        const int sum = c[0] + c[1] + c[2] + 1;
        const float q = static_cast<float>(c[Channel]) / static_cast<float>(sum);
        return q * q;
    });
}

// Bounded finish for the workers without power shaping.
template <typename Value>
void plainRows(const TaskFuncParams& tp, Value value)
{
    const MP_JobBlock& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const float lumAdd = jb.lum_add;
    const bool invert = jb.polarity < 0.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* L = jb.lum_plane + static_cast<std::size_t>(y) * w;
        std::uint16_t* out = jb.work_plane + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            out[x] = MP_FinishMaskValue(value(L[x]), L[x], lumAdd, invert);
    }
}

} // namespace

void MP_TaskLuminanceMaskRow(TaskFuncParams tp)
{
    // x is the luminance scaled to 0..1.
    kindRows<false>(tp, [](int l, const std::uint16_t*) { return static_cast<float>(l) * MP_INV65535; });
}

void MP_TaskSaturationMaskRow(TaskFuncParams tp)
{
    kindRows<true>(tp, [](int, const std::uint16_t* c) {
        const float r = static_cast<float>(c[0]) * MP_INV65535;
        const float g = static_cast<float>(c[1]) * MP_INV65535;
        const float b = static_cast<float>(c[2]) * MP_INV65535;
        const float mx = MP_fmax(r, MP_fmax(g, b));
        const float mn = MP_fmin(r, MP_fmin(g, b));
        float chroma = mx - mn;
        // A grey pixel has chroma 0 and gets 0.001, so mid grey gives 0.001 / 0.5 = 0.002; the
        // !(>) form also catches NaN. Black returns 0 before any division.
        if (!(chroma > 0.0f))
            chroma = 0.001f;
        return mx == 0.0f ? 0.0f : MP_clamp(chroma / mx, 0.0f, 1.0f);
    });
}

void MP_TaskColorMaskRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    const float tr = jb.target_r, tg = jb.target_g, tb = jb.target_b;
    // The targets are copied out of the job block once per band.
    kindRows<true>(tp, [tr, tg, tb](int, const std::uint16_t* c) {
        const float dr = 1.0f - MP_fabs(tr - static_cast<float>(c[0]) * MP_INV65535);
        const float dg = 1.0f - MP_fabs(tg - static_cast<float>(c[1]) * MP_INV65535);
        const float db = 1.0f - MP_fabs(tb - static_cast<float>(c[2]) * MP_INV65535);
        // Each channel's closeness, 1 - |target - value|, is squared and averaged, then raised to
        // the fourth power. An exact match gives 1; a miss of 0.5 in every channel gives 0.25^4,
        // about 0.004.
        const float s = (dr * dr + dg * dg + db * db) / 3.0f;
        return s * s * s * s;
    });
}

void MP_TaskHighlightsMaskRow(TaskFuncParams tp)
{
    kindRows<false>(tp, [](int l, const std::uint16_t*) {
        // 0 up to mid grey, then rising to 1 at white: L = 0.75 gives 0.5.
        return MP_fmax(0.0f, static_cast<float>(l) * MP_INV65535 * 2.0f - 1.0f);
    });
}

void MP_TaskMidtonesMaskRow(TaskFuncParams tp)
{
    kindRows<false>(tp, [](int l, const std::uint16_t*) {
        // 1 at mid grey, falling to 0 at black and at white: L = 0.25 gives 0.5.
        return 1.0f - MP_fabs(0.5f - static_cast<float>(l) * MP_INV65535) * 2.0f;
    });
}

void MP_TaskShadowsMaskRow(TaskFuncParams tp)
{
    kindRows<false>(tp, [](int l, const std::uint16_t*) {
        // Mirror of the highlights measure: 0 from mid grey up, 1 at black.
        return MP_fmax(0.0f, (1.0f - static_cast<float>(l) * MP_INV65535) * 2.0f - 1.0f);
    });
}

void MP_TaskChannelRMaskRow(TaskFuncParams tp) { channelShareRows<0>(tp); }
void MP_TaskChannelGMaskRow(TaskFuncParams tp) { channelShareRows<1>(tp); }
void MP_TaskChannelBMaskRow(TaskFuncParams tp) { channelShareRows<2>(tp); }

void MP_TaskMinMaxMaskRow(TaskFuncParams tp)
{
    const MP_JobBlock& jb = jobOf(tp);
    // Both points come from the prepare step of MP_calcPixelMaskMinMax, which keeps black below
    // white.
    const float lo = jb.black_point, hi = jb.white_point;
    plainRows(tp, [lo, hi](int l) {
        const float v = static_cast<float>(l) * MP_INV65535;
        // A hard selection with both ends inclusive and no level between 0 and 65535.
        return lo <= v && v <= hi ? 65535 : 0;
    });
}

void MP_TaskGradationMaskRow(TaskFuncParams tp)
{
    // MP_WorkTable is filled by the prepare step of MP_calcPixelMaskGradation before the bands
    // start. Every luminance 0..65535 indexes it directly.
    plainRows(tp, [](int l) { return static_cast<int>(MP_StoreU16(MP_WorkTable[l])); });
}

namespace {

// Pass runs one of this file's row workers; the other kinds build the work plane with a plane
// function.
enum class Kind { Pass, Detail, NonDetail, Artifacts };

// Rows of one operator's catalogue entry; -1 for a row it does not have.
struct Rows {
    // Each field is a row index into params->p.
    int kind, radius, lumAdd, invert, show;
};

// The usual layout: kind amount at row 0, radius at 1, luminance add at 2, invert at 3 and show at
// 4.
constexpr Rows kKindRows{0, 1, 2, 3, 4};

// A slider fraction as a driver may use it: stored stacks carry values far outside 0..1 and NaN.
inline float fraction(const MP_Params* params, int row, int col = 0)
{
    // A missing row reads as 0.
    return row < 0 ? 0.0f : MP_clamp01(params->p[row][col]);
}

inline float lumAddOf(float p)
{
    // d spans -1..1, and its square takes the sign that MP_sign gives for p - 0.5. So p = 0.5
    // gives 0, and p = 0.75 gives a magnitude of 0.25.
    const float d = (p - 0.5f) * 2.0f;
    return d * d * MP_sign(p - 0.5f);
}

// Steps shared by every plane-kind operator. prepare() fills the job block's own fields of the
// kind pass after the luminance plane (which resets the block); worker is null for the detail, non-detail and artefact masks.
template <typename Prepare>
int runKindMask(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params, Kind kind,
                MP_TaskFunc worker, Rows rows, Prepare prepare)
{
    unsigned short* sel = nullptr;
    unsigned short* work = nullptr;
    // A size that does not match the chain's mask buffers is also reported as MP_ZEROPOINTER.
    if (!params || !src || !dst || !MP_MaskBuffersFor(width, height, &sel, &work))
        return MP_ZEROPOINTER;
    const float p = fraction(params, rows.kind);
    const float psf = params->previewscalingfactor;
    // A NaN scaling factor counts as 0, and the blur does nothing below radius 1. Fraction 0.2 at
    // factor 0.5 gives 0.2 x 50 x 0.5 = 5.
    const float radius = fraction(params, rows.radius) * 50.0f * (psf == psf ? psf : 0.0f);
    const float lumAdd = lumAddOf(fraction(params, rows.lumAdd));
    // Rounds at 0.6: fractions of 0.6 and above invert, and lower ones do not.
    int invert = static_cast<int>(fraction(params, rows.invert) + 0.4f);
    // Ranges over 0..16384. MP_MT_ShowMaskInRGB16 returns early below 3, so fractions under about
    // 0.0002 show nothing.
    const int show = static_cast<int>(fraction(params, rows.show) * 16384.0f);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The luminance plane later serves as the blur's scratch plane and is freed at the end. If
    // allocation fails, nothing has been written yet.
    auto* lum = static_cast<std::uint16_t*>(MP_AllocImageMemory(pixels * 2));
    if (!lum)
        return MP_OUTOFMEMORY;
    MP_MT_CalcGrey16Luminance(src, nullptr, lum, width, height, params);
    const int workers = MP_WorkerCount();
    switch (kind) {
    case Kind::Detail:
        // rebuild = 1 lets the power table follow p whenever p changes.
        MP_MT_CalcGrey16DetailMask(p, lumAdd, 1.0f, 1, workers, width, height, lum, work, params);
        break;
    case Kind::NonDetail:
        // The fraction 1 - p mirrors the slider for the flat-area selection.
        MP_MT_CalcGrey16DetailMask(1.0f - p, lumAdd, 1.0f, 1, workers, width, height, lum, work, params);
        invert = invert == 0 ? 1 : 0;  // flat areas are selected unless the user inverts
        break;
    case Kind::Artifacts:
        MP_MT_CalcGrey16ArtifactMask(p, lumAdd, 1.0f, workers, width, height, lum, work, params);
        break;
    case Kind::Pass: {
        MP_JobBlock& jb = g_MaskJob;
        jb.task.job = &jb;
        jb.task.params = params;
        jb.width = width;
        jb.height = height;
        jb.amount = p;
        jb.lum_add = lumAdd;
        // Polarity 1 keeps the kind pass from inverting; the invert flag is applied once, further
        // down.
        jb.polarity = 1.0f;
        jb.lum_plane = lum;
        jb.work_plane = work;
        jb.src = src;
        // prepare runs after the common fields are set and before the bands start. That lets it
        // add the colour target, the black and white points or the gradation table.
        prepare(jb);
        MP_MT_RunImageBands(worker, &jb.task, height, workers, true);
        break;
    }
    }
    // Each kind's raw levels are first stretched to full range.
    MP_MT_NormalizeGrey16(work, width, height, params);
    // The artefact pattern is not blurred. For the other kinds, a second normalisation restores
    // full range after the blur.
    if (kind != Kind::Artifacts) {
        // lum is no longer read once the work plane is built, so it is reused as blur scratch.
        MP_MT_BlurGrey16WithBuffer(work, width, height, radius, lum);
        MP_MT_NormalizeGrey16(work, width, height, params);
    }
    MP_MT_InvertGrey16(work, width, height, invert, params);
    // The new mask narrows the selection: each sel value becomes the smaller of the two.
    MP_MT_MinGrey16(sel, work, width, height, params);
    MP_MT_NormalizeGrey16(sel, width, height, params);
    if (kind == Kind::NonDetail)
        (void)MP_MT_SoftErodeGrey16(1, width, height, sel);
    MP_MT_ShowMaskInRGB16(dst, sel, width, height, show, params);
    // Only this path frees lum; the earlier returns happen before it exists.
    MP_Free(lum);
    return MP_SUCCESS;
}

// For kind-pass operators with no job fields of their own.
inline int runPass(int width, int height, unsigned short* src, unsigned short* dst, MP_Params* params,
                   MP_TaskFunc worker, Rows rows = kKindRows)
{
    return runKindMask(width, height, src, dst, params, Kind::Pass, worker, rows, [](MP_JobBlock&) {});
}

} // namespace

int MP_calcPixelMaskDetail(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runKindMask(width, height, src, dst, params, Kind::Detail, nullptr, kKindRows, [](MP_JobBlock&) {});
}

int MP_calcPixelMaskNonDetail(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return runKindMask(width, height, src, dst, params, Kind::NonDetail, nullptr, kKindRows, [](MP_JobBlock&) {});
}

int MP_calcPixelMaskArtifacts(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    // Row 1 of the detail layout is not read.
    return runKindMask(width, height, src, dst, params, Kind::Artifacts, nullptr, Rows{0, -1, 2, 3, 4}, [](MP_JobBlock&) {});
}

int MP_calcPixelMaskLuminance(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskLuminanceMaskRow);
}

int MP_calcPixelMaskSaturation(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskSaturationMaskRow);
}

int MP_calcPixelMaskHighlights(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                               MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskHighlightsMaskRow);
}

int MP_calcPixelMaskMidtones(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskMidtonesMaskRow);
}

int MP_calcPixelMaskShadows(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskShadowsMaskRow);
}

int MP_calcPixelMaskChannelR(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskChannelRMaskRow);
}

int MP_calcPixelMaskChannelG(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskChannelGMaskRow);
}

int MP_calcPixelMaskChannelB(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    return runPass(width, height, src, dst, params, MP_TaskChannelBMaskRow);
}

int MP_calcPixelMaskColor(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    return runKindMask(width, height, src, dst, params, Kind::Pass, MP_TaskColorMaskRow, kKindRows,
                       [params](MP_JobBlock& jb) {
                           // The target colour sits in columns 2..4 of row 5.
                           jb.target_r = MP_clamp01(params->p[5][2]);
                           jb.target_g = MP_clamp01(params->p[5][3]);
                           jb.target_b = MP_clamp01(params->p[5][4]);
                       });
}

int MP_calcPixelMaskMinMax(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    // There is no kind row, so the amount stays 0, which plainRows never reads. Radius, luminance
    // add, invert and show move to rows 2..5.
    return runKindMask(width, height, src, dst, params, Kind::Pass, MP_TaskMinMaxMaskRow, Rows{-1, 2, 3, 4, 5},
                       [params](MP_JobBlock& jb) {
                           // Black is held to 0..0.999 and white to 0.001..1.
                           jb.black_point = MP_clamp01(params->p[0][0]) * 0.999f;
                           jb.white_point = MP_clamp01(params->p[1][0]) * 0.999f + 0.001f;
                           // Crossed points are pushed apart: black 0.5 and white 0.3 give 0.4995
                           // and 0.3007, so white becomes 0.5005.
                           if (!(jb.black_point < jb.white_point))
                               jb.white_point = jb.black_point + 0.001f;
                       });
}

int MP_calcPixelMaskGradation(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    // Radius, luminance add, invert and show sit in rows 0..3, and row 4 holds twelve spline
    // values.
    return runKindMask(width, height, src, dst, params, Kind::Pass, MP_TaskGradationMaskRow, Rows{-1, 0, 1, 2, 3},
                       [params](MP_JobBlock&) {
                           float c[12];
                           for (int i = 0; i < 12; ++i)
                               c[i] = MP_clamp01(params->p[4][i]);
                           // Even columns are passed first and odd columns after. The table filled
                           // here is read by MP_TaskGradationMaskRow, indexed by luminance.
                           MP_CalcSplineTable(0, 65536, MP_WorkTable, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                                              c[5], c[7], c[9], c[11]);
                       });
}
