// The painter's per-pixel effects. Integer products stay within 32 bits (m x s <= 65535 x 16384);
// right shifts of negative values are arithmetic, as the weights expect.

#include "dormant/engine/MP_PainterPixelEffects.h"

#include "engine/core/MP_StartupTables.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// One frame shared by every driver in this file: run() hands its address to MP_SPRunEffectDriver,
// and the row workers read an SPEffectFrame back through tp.job to find the data, slot, column
// range and lookup tables.
SPEffectFrame g_PixelJob;

// Brings integer results back into the 16-bit channel range, e.g. -5 gives 0 and 70000 gives
// 65535.
inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// A float result 0..1 stored as trunc(X x 65535).
inline std::uint16_t store(float x)
{
    // Example: x = 0.5 gives 32767.5, stored as 32767.
    const float v = x * 65535.0f;
    // Written as !(v > 0) so that a NaN also stores 0 instead of reaching an out-of-range
    // conversion.
    if (!(v > 0.0f))
        return 0;
    return static_cast<std::uint16_t>(v >= 65535.0f ? 65535 : static_cast<int>(v));
}

// Calls fn(m, pixel, unprocessed pixel) for every pixel of the band, m the slot's mask value read
// through the two tables.
template <typename F>
inline void forEachPixel(const TaskFuncParams& tp, F&& fn)
{
    // The band's rows come from tp (y0..y1) and its columns from the frame (x0..x1); pixels are
    // interleaved RGB, three uint16 per pixel.
    const SPEffectFrame& f = *static_cast<const SPEffectFrame*>(tp.job);
    const SPEffectData* d = f.data;
    const std::size_t w = d->width;
    const std::size_t mw = d->mask_width;
    const std::uint16_t* mask = d->effect_mask[f.slot];
    for (int y = tp.y0; y < tp.y1; ++y) {
        // The mask may have its own width (mask_width), so the row and column tables map picture
        // coordinates into mask coordinates; the size_t products keep the offsets of large
        // pictures from overflowing int.
        const std::uint16_t* mrow = mask + static_cast<std::size_t>(f.rowTable[y]) * mw;
        std::uint16_t* p = d->result + static_cast<std::size_t>(y) * w * 3;
        const std::uint16_t* u = d->unprocessed + static_cast<std::size_t>(y) * w * 3;
        for (int x = f.x0; x < f.x1; ++x)
            fn(static_cast<int>(mrow[f.columnTable[x]]), p + 3 * x, u + 3 * x);
    }
}

inline int strengthOf(const TaskFuncParams& tp)
{
    const SPEffectFrame& f = *static_cast<const SPEffectFrame*>(tp.job);
    // Read once per band, and scaled against the mask value by each worker; with m = 65535 and s =
    // 16384 the products reach full weight.
    return MP_SPStrengthFactor(f.data, f.slot);
}

// (0.999 v + 0.001) x 65535 as an index into the fourth-root table.
inline float fourthRoot(float v)
{
    // v = 0 gives index trunc(65.535) = 65 and v = 1 gives 65535; the clamp keeps values outside
    // 0..1 inside the table.
    const int i = static_cast<int>((0.999f * v + 0.001f) * 65535.0f);
    return MP_Root4Table[i < 0 ? 0 : (i > 65535 ? 65535 : i)];
}

inline float fourthPower(float v)
{
    // (0.999 v)^4: v = 1 gives about 0.996 and v = 0.5 about 0.062, so this target darkens every
    // tone.
    const float p = 0.999f * v;
    const float q = p * p;
    return q * q;
}

// Saturation index trunc((max - min) / (max + 1e-20) x 255) over the channels / 65535.
inline int saturationOf(const std::uint16_t* p)
{
    const float r = static_cast<float>(p[0]) / 65535.0f;
    const float g = static_cast<float>(p[1]) / 65535.0f;
    const float b = static_cast<float>(p[2]) / 65535.0f;
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    // The 1e-20 keeps black from dividing 0 by 0; grey gives 0, and (65535, 32767, 0) gives 255.
    return static_cast<int>((mx - mn) / (mx + 1e-20f) * 255.0f);
}

// Expose and Expose_Neg: target(v) is the fourth root or the fourth power; weight(mu, v) the
// share of the change (1 for variant 0, the luminance weighting for variant 1).
template <typename Target, typename Weight>
void exposeRows(const TaskFuncParams& tp, Target target, Weight weight)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t*) {
        if (m <= 0)
            return;
        // Full mask and full strength give (65535 x 16384) >> 14 = 65535, so t = 1 and the channel
        // moves all the way to target(v); t = 0.5 goes halfway, e.g. v = 0.25 toward about 0.71
        // with the fourth root.
        const float t = static_cast<float>((m * s) >> 14) / 65535.0f;
        // The channel mean on a 0..1 scale, passed to the weight so the luminance variants can
        // favour dark or bright pixels.
        const float mu = static_cast<float>(p[0] + p[1] + p[2]) / 65535.0f * 0.333333f;
        // k = 1 applies the move fully; k = 0 leaves the channel as it was. ExposeLum gives 1 at
        // mu = 0 and 0 at mu = 1; ExposeNegLum the reverse.
        const float k = weight(mu);
        for (int c = 0; c < 3; ++c) {
            const float v = static_cast<float>(p[c]) / 65535.0f;
            const float moved = (1.0f - t) * v + t * target(v);
            p[c] = store(k * moved + (1.0f - k) * v);
        }
    });
}

// Contrast and Contrast_Neg with g = 16384 +- w; mid-tone variant weighs the stretched value by
// the pixel's distance from mid-grey.
template <int Sign, bool Mid>
void contrastRows(const TaskFuncParams& tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t*) {
        if (m <= 0)
            return;
        // w reaches at most (65535 x 16384) >> 16 = 16383, so g ranges from about 0 to about 2 x
        // 16384, i.e. a gain from about 0 to about 2 around mid-grey.
        const int w = (m * s) >> 16;
        const int g = 16384 + Sign * w;
        const int r = p[0], gr = p[1], b = p[2];
        const int in[3] = {r, gr, b};
        // Luminance with green counted twice, used only for the mid-tone weighting.
        const int lum = (r + 2 * gr + b) >> 2;
        // d runs from 0 at mid-grey to about 32767 at black or white; the mid-tone variant gives
        // the stretched value the weight (32767 - d) / 32768 and keeps the input with weight d /
        // 32768.
        const int d = lum > 32767 ? lum - 32767 : 32767 - lum;
        for (int c = 0; c < 3; ++c) {
            // Example: in = 49151, w = 8192 with Sign +1 gives g = 24576, ((16384 x 24576) >> 14)
            // + 32767 = 57343.
            const int stretched = clamp16((((in[c] - 32767) * g) >> 14) + 32767);
            // The 64-bit products keep the sum of both weighted terms from passing the int range.
            if (Mid)
                p[c] = static_cast<std::uint16_t>(
                    (static_cast<std::int64_t>(32767 - d) * stretched + static_cast<std::int64_t>(d) * in[c]) >> 15);
            else
                p[c] = static_cast<std::uint16_t>(stretched);
        }
    });
}

inline void run(MP_TaskFunc fn, SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columns,
                const int* rows)
{
    MP_SPRunEffectDriver(&g_PixelJob, fn, data, slot, x0, y0, x1, y1, columns, rows, nullptr);
}

} // namespace

void MP_TaskSPOriginalBlend(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t* u) {
        // w runs 0..16383 on a 16384 scale; unmasked pixels (w below 1) keep the effect result
        // unchanged.
        const int w = (m * s) >> 16;
        if (w < 1)
            return;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>((w * u[c] + (16384 - w) * p[c]) >> 14);
    });
}

void MP_TaskSPEffectBlend(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    // Here the mask weights the effect result: m = 0 gives w = 0 and turns the pixel back into the
    // unprocessed one, since only full weight skips.
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t* u) {
        const int w = (m * s) >> 16;
        if (w >= 16383)
            return;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>((w * p[c] + (16384 - w) * u[c]) >> 14);
    });
}

void MP_TaskSPColorShift(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t* u) {
        const int w = (m * s) >> 16;
        if (w < 1)
            return;
        // q reaches 4 x 16383 / 65535, just under 1.
        const float q = static_cast<float>(4 * w) / 65535.0f;
        // k is the brightness ratio of result to unprocessed pixel; the 0.001 avoids dividing by
        // zero on black. q x k x u therefore carries the unprocessed colour at the result's
        // brightness.
        const float k = (static_cast<float>(p[0]) + static_cast<float>(p[1]) + static_cast<float>(p[2]) + 0.001f)
                        / (static_cast<float>(u[0]) + static_cast<float>(u[1]) + static_cast<float>(u[2]) + 0.001f);
        for (int c = 0; c < 3; ++c) {
            const float v = (1.0f - q) * static_cast<float>(p[c]) + q * k * static_cast<float>(u[c]);
            p[c] = static_cast<std::uint16_t>(v >= 65535.0f ? 65535 : (v > 0.0f ? static_cast<int>(v) : 0));
        }
    });
}

void MP_TaskSPColorIntensity(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t*) {
        if (m <= 0)
            return;
        const int w = (m * s) >> 16;
        // Every intensity worker moves channels relative to this plain mean of the three channels.
        const int a = (p[0] + p[1] + p[2]) / 3;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>(clamp16(p[c] + 2 * ((w * (p[c] - a)) >> 14)));
    });
}

void MP_TaskSPColorIntensitySat(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t*) {
        if (m <= 0)
            return;
        const int w = (m * s) >> 16;
        const int a = (p[0] + p[1] + p[2]) / 3;
        const int n = saturationOf(p);
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>(clamp16(p[c] + ((((w * (p[c] - a)) >> 14) * (255 - n) * 2) >> 8)));
    });
}

void MP_TaskSPColorIntensityNeg(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t*) {
        if (m <= 0)
            return;
        const int w = (m * s) >> 16;
        const int a = (p[0] + p[1] + p[2]) / 3;
        // Mixes each channel toward the mean by w / 16384; at full weight the pixel becomes nearly
        // grey.
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint16_t>(((16384 - w) * p[c] + a * w) >> 14);
    });
}

void MP_TaskSPColorIntensityNegSat(TaskFuncParams tp)
{
    const int s = strengthOf(tp);
    forEachPixel(tp, [&](int m, std::uint16_t* p, const std::uint16_t*) {
        if (m <= 0)
            return;
        const int w = (m * s) >> 16;
        const int a = (p[0] + p[1] + p[2]) / 3;
        const int n = saturationOf(p);
        // e = w^2 / 16384 makes the effect start gently: w = 8192 gives e = 4096, a quarter of
        // full weight.
        const int e = (w * w) >> 14;
        // h adds a second pull toward grey proportional to saturation n / 256, so vivid pixels
        // lose colour faster.
        const int h = (e * n) >> 8;
        for (int c = 0; c < 3; ++c) {
            const int toward = (a * e + (16384 - e) * p[c]) >> 14;
            p[c] = static_cast<std::uint16_t>((a * h + (16384 - h) * toward) >> 14);
        }
    });
}

void MP_TaskSPExpose(TaskFuncParams tp)
{
    exposeRows(tp, fourthRoot, [](float) { return 1.0f; });
}

void MP_TaskSPExposeLum(TaskFuncParams tp)
{
    // Dark pixels are lifted most.
    exposeRows(tp, fourthRoot, [](float mu) { return 1.0f - (mu * mu + mu) / 2.0f; });
}

void MP_TaskSPExposeNeg(TaskFuncParams tp)
{
    exposeRows(tp, fourthPower, [](float) { return 1.0f; });
}

void MP_TaskSPExposeNegLum(TaskFuncParams tp)
{
    // Bright pixels are lowered most.
    exposeRows(tp, fourthPower, [](float mu) { return (sqrtf(mu) + mu) / 2.0f; });
}

void MP_TaskSPContrast(TaskFuncParams tp) { contrastRows<1, false>(tp); }
void MP_TaskSPContrastMid(TaskFuncParams tp) { contrastRows<1, true>(tp); }
void MP_TaskSPContrastNeg(TaskFuncParams tp) { contrastRows<-1, false>(tp); }
void MP_TaskSPContrastNegMid(TaskFuncParams tp) { contrastRows<-1, true>(tp); }

void MP_CalcSPEffects_OriginalBlend(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                    const int* columnTable, const int* rowTable)
{
    run(MP_TaskSPOriginalBlend, data, slot, x0, y0, x1, y1, columnTable, rowTable);
}

void MP_CalcSPEffects_Expose_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                 const int* columnTable, const int* rowTable, int variant)
{
    // variant 1 picks the luminance-weighted worker; any other value picks the plain one, here and
    // in the other drivers.
    run(variant == 1 ? MP_TaskSPExposeNegLum : MP_TaskSPExposeNeg, data, slot, x0, y0, x1, y1, columnTable, rowTable);
}

void MP_CalcSPEffects_Expose(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                             const int* rowTable, int variant)
{
    run(variant == 1 ? MP_TaskSPExposeLum : MP_TaskSPExpose, data, slot, x0, y0, x1, y1, columnTable, rowTable);
}

void MP_CalcSPEffects_ColorIntensity(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                     const int* columnTable, const int* rowTable, int variant)
{
    run(variant == 1 ? MP_TaskSPColorIntensitySat : MP_TaskSPColorIntensity, data, slot, x0, y0, x1, y1, columnTable,
        rowTable);
}

void MP_CalcSPEffects_ColorIntensity_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                         const int* columnTable, const int* rowTable, int variant)
{
    run(variant == 1 ? MP_TaskSPColorIntensityNegSat : MP_TaskSPColorIntensityNeg, data, slot, x0, y0, x1, y1,
        columnTable, rowTable);
}

void MP_CalcSPEffects_ColorShift(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                 const int* columnTable, const int* rowTable)
{
    run(MP_TaskSPColorShift, data, slot, x0, y0, x1, y1, columnTable, rowTable);
}

void MP_CalcSPEffects_Contrast(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                               const int* rowTable, int variant)
{
    run(variant == 1 ? MP_TaskSPContrastMid : MP_TaskSPContrast, data, slot, x0, y0, x1, y1, columnTable, rowTable);
}

void MP_CalcSPEffects_Contrast_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                   const int* columnTable, const int* rowTable, int variant)
{
    run(variant == 1 ? MP_TaskSPContrastNegMid : MP_TaskSPContrastNeg, data, slot, x0, y0, x1, y1, columnTable,
        rowTable);
}

void MP_CalcSPEffects_EffectBlend(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                  const int* columnTable, const int* rowTable)
{
    run(MP_TaskSPEffectBlend, data, slot, x0, y0, x1, y1, columnTable, rowTable);
}
