// The painter's effects that read the scratch plane (Sharpen, Blur, the local-tone effects) and
// Redeyes. Every effect leaves pixels with a mask value of 0 untouched.

#include "dormant/engine/MP_PainterLocalEffects.h"

#include <cmath>
#include <cstddef>

namespace {

// One frame is shared by every driver in this file. MP_SPRunEffectDriver fills it before the bands
// run, so two effects from this file cannot run at the same time.
SPEffectFrame g_LocalJob;

inline const SPEffectFrame& frameOf(const TaskFuncParams& tp) { return *static_cast<const SPEffectFrame*>(tp.job); }

// Any comparison with NaN is false, so NaN falls through to 0.
inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// A float result 0..1 stored as trunc(X x 65535).
inline std::uint16_t store(float x)
{
    const float v = x * 65535.0f;
    // Negative values and NaN store as 0, and anything at or above 1 saturates to 65535. For
    // example, 0.5 gives 32767.5, which truncates to 32767.
    if (!(v > 0.0f))
        return 0;
    return static_cast<std::uint16_t>(v >= 65535.0f ? 65535 : static_cast<int>(v));
}

inline void run(MP_TaskFunc fn, SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columns,
                const int* rows, const std::uint16_t* scratch)
{
    MP_SPRunEffectDriver(&g_LocalJob, fn, data, slot, x0, y0, x1, y1, columns, rows, scratch);
}

// Sharpen against the unblurred luminance plane; Damped softens large changes afterwards.
template <bool Damped>
void sharpenRows(const TaskFuncParams& tp)
{
    const SPEffectFrame& f = frameOf(tp);
    const SPEffectData* d = f.data;
    const int w = static_cast<int>(d->width);
    const int h = static_cast<int>(d->height);
    const std::size_t mw = d->mask_width;
    const std::uint16_t* mask = d->effect_mask[f.slot];
    const std::uint16_t* lum = f.scratch;
    // `s` is trunc(strength x 16384). The product m x s is at most 65535 x 16384, which still fits
    // in an int, and the shift by 14 scales it back to 0..65535. For example, m = 65535 at
    // strength 0.5 gives s = 8192 and a value of 32767, so t is about 0.5.
    const int s = MP_SPStrengthFactor(d, f.slot);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* mrow = mask + static_cast<std::size_t>(f.rowTable[y]) * mw;
        // The three luminance rows of the 3 x 3 neighbourhood are indexed by picture row. The top
        // and bottom picture rows repeat themselves as their missing neighbour.
        const std::uint16_t* rows[3] = {lum + static_cast<std::size_t>(y > 0 ? y - 1 : 0) * w,
                                        lum + static_cast<std::size_t>(y) * w,
                                        lum + static_cast<std::size_t>(y + 1 < h ? y + 1 : h - 1) * w};
        // `result` is RGB, so a row is w x 3 samples, while the luminance plane is w samples per
        // row.
        std::uint16_t* line = d->result + static_cast<std::size_t>(y) * w * 3;
        auto pixel = [&](int x, int left, int right) {
            const int m = mrow[f.columnTable[x]];
            if (m == 0)
                return;
            const float t = static_cast<float>((m * s) >> 14) / 65535.0f;
            // `hi` and `lo` become the maximum and minimum luminance of the nine samples. When
            // they are equal the neighbourhood is flat and every channel keeps its value (X2 = X).
            int hi = 0, lo = 65535;
            for (const std::uint16_t* r : rows) {
                for (const int v : {static_cast<int>(r[left]), static_cast<int>(r[x]), static_cast<int>(r[right])}) {
                    hi = v > hi ? v : hi;
                    lo = v < lo ? v : lo;
                }
            }
            const int lc = rows[1][x];
            std::uint16_t* p = line + 3 * x;
            for (int c = 0; c < 3; ++c) {
                const float X = static_cast<float>(p[c]) / 65535.0f;
                float X2 = X;
                if (hi > lo) {
                    if (lc == 0) {
                        // The ratio below has no value here.
                        X2 = 0.0f;
                    } else {
                        // K measures the contrast of the neighbourhood and is capped at 1.5. For
                        // example, hi - lo = 1000 gives K of about 0.46, and any spread of 3277 or
                        // more gives the cap.
                        float K = static_cast<float>(hi - lo) * 30.0f / 65535.0f;
                        K = K < 1.5f ? K : 1.5f;
                        const float rho = static_cast<float>(lc - (lo >> 1))
                                          / (static_cast<float>((hi >> 1) - (lo >> 1) + 32768) * static_cast<float>(lc)
                                             / 65535.0f);
                        // `a` mixes rho with 1 by K, and the gain mixes `a` with 1 by the mask
                        // weight t. At t = 0 the gain is 1, so X1 = X and X2 = X. X2 then
                        // overshoots X1 by half of the change.
                        const float a = rho * K + (1.0f - K);
                        const float gain = a * t + (1.0f - t);
                        const float X1 = X * gain;
                        X2 = X1 + 0.5f * (X1 - X);
                    }
                }
                float out = clamp01(X2);
                // The damped variant takes back sqrt(|dd|) of the change. For example, a change of
                // 0.25 keeps only half (0.125), while a change of 0.01 keeps 90 %, so larger
                // changes are softened more.
                if (Damped) {
                    const float dd = out - X;
                    out = out - sqrtf(fabsf(dd)) * dd;
                }
                p[c] = store(out);
            }
        };
        // Only the outer columns of the region can have neighbours outside the picture.
        const int last = f.x1 - 1;
        // The `last > f.x0` test below keeps a region that is one column wide from running that
        // column twice. Columns strictly between x0 and last use x - 1 and x + 1 without clamping.
        pixel(f.x0, f.x0 > 0 ? f.x0 - 1 : 0, f.x0 + 1 < w ? f.x0 + 1 : w - 1);
        for (int x = f.x0 + 1; x < last; ++x)
            pixel(x, x - 1, x + 1);
        if (last > f.x0)
            pixel(last, last - 1, last + 1 < w ? last + 1 : w - 1);
    }
}

enum class Tone { Beauty, DetailsNeg, Details };

// The local-tone effects: the gain from two iteration steps toward (pull) or away from (push) the
// blurred surroundings, weighted toward the mid-tones, applied to the pixel's brightness only.
template <Tone Kind, bool Damped>
void toneRows(const TaskFuncParams& tp)
{
    // Only Details pushes away from the surroundings, while Beauty and DetailsNeg pull toward
    // them. The strength is scaled by 0.5 for Beauty, 0.75 for DetailsNeg and 1 for Details.
    constexpr bool push = Kind == Tone::Details;
    constexpr float factor = Kind == Tone::Beauty ? 0.5f : (Kind == Tone::DetailsNeg ? 0.75f : 1.0f);
    constexpr float third = push ? 0.33333f : 0.333333f;
    const SPEffectFrame& f = frameOf(tp);
    const SPEffectData* d = f.data;
    const std::size_t w = d->width;
    const std::size_t mw = d->mask_width;
    const std::uint16_t* mask = d->effect_mask[f.slot];
    const int s = MP_SPStrengthFactor(d, f.slot, factor);
    // Each channel is raised to at least one step (1/65535), so even a black pixel gets a mean
    // above zero for the gain terms.
    constexpr float floorValue = 1.0f / 65535.0f;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* mrow = mask + static_cast<std::size_t>(f.rowTable[y]) * mw;
        const std::uint16_t* lrow = f.scratch + static_cast<std::size_t>(y) * w;
        std::uint16_t* line = d->result + static_cast<std::size_t>(y) * w * 3;
        for (int x = f.x0; x < f.x1; ++x) {
            const int m = mrow[f.columnTable[x]];
            if (m == 0)
                continue;
            std::uint16_t* p = line + 3 * x;
            float X[3];
            for (int c = 0; c < 3; ++c) {
                const float v = static_cast<float>(p[c]) / 65535.0f;
                X[c] = v > floorValue ? v : floorValue;
            }
            const float mu = (X[0] + X[1] + X[2]) * third;
            // u is the inverse of the blurred luminance. The 0.001 term keeps it finite, so black
            // surroundings give u = 1000.
            const float u = 1.0f / (static_cast<float>(lrow[x]) / 65535.0f + 0.001f);
            const float t = static_cast<float>((m * s) >> 14) / 65535.0f;
            float W;
            if (push) {
                // u x mu is the ratio of the pixel to its surroundings, and g1 mixes 1 with that
                // ratio by t. A second step multiplies in the same term with g1 applied. For
                // example, t = 1, mu = 0.6 and blurred 0.5 give g1 of about 1.198, g about 1.718,
                // g2 about 1.431 and W about 1.413.
                const float g1 = 1.0f - t + u * mu * t;
                const float g = g1 * (1.0f - t + g1 * mu * u * t);
                const float pm = g * mu < 1.0f ? g * mu : 1.0f;
                const float a = 1.0f - fabsf(mu - pm);
                const float g2 = a * g + (1.0f - a);
                // The push weight o is a parabola: 1 at mu = 0.5 and 0 at mu = 0 or 1. The pull
                // branch uses the triangle 1 - 2|0.5 - mu| instead.
                const float o = 1.0f - 4.0f * ((0.5f - mu) * (0.5f - mu));
                W = (1.0f - o) + o * g2;
            } else {
                // Pulling reverses the sign of the t term. A pixel brighter than its surroundings
                // (u x mu above 1) gets a gain below 1.
                const float g1 = 1.0f + t - u * mu * t;
                const float g = g1 * (1.0f + t - g1 * mu * u * t);
                const float o = 1.0f - 2.0f * fabsf(0.5f - mu);
                W = (1.0f - o) + o * g;
            }
            // Only brightness changes. All three channels are scaled by the same k, which is the
            // clamped mean after the gain divided by the mean before it, so a channel that would
            // clip lowers k for the whole pixel.
            const float sum = clamp01(W * X[0]) + clamp01(W * X[1]) + clamp01(W * X[2]);
            const float k = sum * 0.33333f / (mu + 0.001f);
            for (int c = 0; c < 3; ++c) {
                float X2 = clamp01(k * X[c]);
                if (Damped) {
                    const float dd = X2 - X[c];
                    // The damped variant takes back (sqrt(|dd|) + |dd|) / 2 of the change. For
                    // example, a change of 0.25 shrinks to 0.15625.
                    X2 = X2 - (sqrtf(fabsf(dd)) + fabsf(dd)) * 0.5f * dd;
                }
                p[c] = store(X2);
            }
        }
    }
}

} // namespace

void MP_TaskSPSharpen(TaskFuncParams tp) { sharpenRows<false>(tp); }
void MP_TaskSPSharpenDamped(TaskFuncParams tp) { sharpenRows<true>(tp); }
void MP_TaskSPDetails(TaskFuncParams tp) { toneRows<Tone::Details, false>(tp); }
void MP_TaskSPDetailsDamped(TaskFuncParams tp) { toneRows<Tone::Details, true>(tp); }
void MP_TaskSPDetailsNeg(TaskFuncParams tp) { toneRows<Tone::DetailsNeg, false>(tp); }
void MP_TaskSPDetailsNegDamped(TaskFuncParams tp) { toneRows<Tone::DetailsNeg, true>(tp); }
void MP_TaskSPBeauty(TaskFuncParams tp) { toneRows<Tone::Beauty, false>(tp); }
void MP_TaskSPBeautyDamped(TaskFuncParams tp) { toneRows<Tone::Beauty, true>(tp); }

// Mixes each channel toward the blurred RGB copy, which has the same stride as `result`. The
// weight wt = (m x s) >> 16 lies in 0..16383, and the mix is taken over 16384.
void MP_TaskSPBlur(TaskFuncParams tp)
{
    const SPEffectFrame& f = frameOf(tp);
    const SPEffectData* d = f.data;
    const std::size_t w = d->width;
    const std::size_t mw = d->mask_width;
    const std::uint16_t* mask = d->effect_mask[f.slot];
    const int s = MP_SPStrengthFactor(d, f.slot);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* mrow = mask + static_cast<std::size_t>(f.rowTable[y]) * mw;
        std::uint16_t* line = d->result + static_cast<std::size_t>(y) * w * 3;
        const std::uint16_t* blurred = f.scratch + static_cast<std::size_t>(y) * w * 3;
        for (int x = f.x0; x < f.x1; ++x) {
            const int m = mrow[f.columnTable[x]];
            if (m == 0)
                continue;
            // For example, m = 65535 at full strength (s = 16384) gives wt = 16383, which is
            // almost entirely the blurred value. m = 32768 gives 8192, which is halfway.
            const int wt = (m * s) >> 16;
            std::uint16_t* p = line + 3 * x;
            const std::uint16_t* b = blurred + 3 * x;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint16_t>((wt * b[c] + (16384 - wt) * p[c]) >> 14);
        }
    }
}

// Only the red channel is written; green and blue are read but not changed.
void MP_TaskSPRedeyes(TaskFuncParams tp)
{
    const SPEffectFrame& f = frameOf(tp);
    const SPEffectData* d = f.data;
    const std::size_t w = d->width;
    const std::size_t mw = d->mask_width;
    const std::uint16_t* mask = d->effect_mask[f.slot];
    const int s = MP_SPStrengthFactor(d, f.slot);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* mrow = mask + static_cast<std::size_t>(f.rowTable[y]) * mw;
        std::uint16_t* line = d->result + static_cast<std::size_t>(y) * w * 3;
        for (int x = f.x0; x < f.x1; ++x) {
            const int m = mrow[f.columnTable[x]];
            if (m == 0)
                continue;
            const int wt = (m * s) >> 16;
            std::uint16_t* p = line + 3 * x;
            // Red above half the mean of green and blue is pulled toward that mean.
            const float r = static_cast<float>(p[0]) / 65535.0f;
            const float h = static_cast<float>(p[1]) / 65535.0f + static_cast<float>(p[2]) / 65535.0f;
            float e = h * 0.5f;
            // When green and blue are both 0, e becomes 0.001, so q is huge and o is capped at 1.
            // Red is then pulled fully to h / 2 = 0.
            if (e <= 0.0f)
                e = 0.001f;
            const float q = r / e;
            float r2 = r;
            // For example, r = 0.6 with g = b = 0.2 gives q = 3 and o = 1.875, which is capped to
            // 1, so r2 = 0.2. Below the threshold, red is left as it is.
            if (q > 0.5000001f) {
                float o = (q - 0.5000001f) * 0.75f;
                o = o < 1.0f ? o : 1.0f;
                r2 = (1.0f - o) * r + o * h * 0.5f;
            }
            r2 = clamp01(r2);
            // The new red is mixed with the old by wt over 16384, in the same way as Blur.
            p[0] = static_cast<std::uint16_t>((static_cast<int>(r2 * 65535.0f) * wt
                                               + static_cast<int>(r * 65535.0f) * (16384 - wt))
                                              >> 14);
        }
    }
}

// A null scratch plane makes the driver return without touching `result`. Variant 1 selects the
// damped worker, and any other value the plain one.
void MP_CalcSPEffects_Sharpen(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                              const int* rowTable, const std::uint16_t* luminance, int variant)
{
    if (luminance)
        run(variant == 1 ? MP_TaskSPSharpenDamped : MP_TaskSPSharpen, data, slot, x0, y0, x1, y1, columnTable,
            rowTable, luminance);
}

void MP_CalcSPEffects_Blur(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                           const int* rowTable, const std::uint16_t* blurred)
{
    if (blurred)
        run(MP_TaskSPBlur, data, slot, x0, y0, x1, y1, columnTable, rowTable, blurred);
}

void MP_CalcSPEffects_Details(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                              const int* rowTable, const std::uint16_t* luminance, int variant)
{
    if (luminance)
        run(variant == 1 ? MP_TaskSPDetailsDamped : MP_TaskSPDetails, data, slot, x0, y0, x1, y1, columnTable,
            rowTable, luminance);
}

void MP_CalcSPEffects_Details_Neg(SPEffectData* data, int slot, int x0, int y0, int x1, int y1,
                                  const int* columnTable, const int* rowTable, const std::uint16_t* luminance,
                                  int variant)
{
    if (luminance)
        run(variant == 1 ? MP_TaskSPDetailsNegDamped : MP_TaskSPDetailsNeg, data, slot, x0, y0, x1, y1,
            columnTable, rowTable, luminance);
}

// Redeyes reads no scratch plane, so it always runs and passes null into the frame.
void MP_CalcSPEffects_Redeyes(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                              const int* rowTable)
{
    run(MP_TaskSPRedeyes, data, slot, x0, y0, x1, y1, columnTable, rowTable, nullptr);
}

void MP_CalcSPEffects_Beauty(SPEffectData* data, int slot, int x0, int y0, int x1, int y1, const int* columnTable,
                             const int* rowTable, const std::uint16_t* luminance, int variant)
{
    if (luminance)
        run(variant == 1 ? MP_TaskSPBeautyDamped : MP_TaskSPBeauty, data, slot, x0, y0, x1, y1, columnTable,
            rowTable, luminance);
}
