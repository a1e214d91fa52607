/*
 * Selects and recolours pixels of 16-bit RGB images by hue, saturation and value ranges, using
 * worker tasks. For each active layer, MP_UI_CalcCMEffects fills MP_CM_ValueTable (a weight per
 * 16-bit value), then MP_CM_RGBTable (a selection weight per entry, from MP_RGBToHSVTable damped
 * by the value table). It then runs a pass that looks up each pixel's weight and blends the
 * shifted colour with the original. Tasks read every parameter from the global g_CMJob, which the
 * caller fills before starting them. An entry point returns MP_ENGINEBUSY when MP_EngineBusyScope
 * cannot be entered.
 */
#include "dormant/engine/MP_ColorModule.h"

#include "engine/core/MP_EngineBusy.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_StartupTables.h"
#include "engine/core/MP_Types.h"

#include <cmath>
#include <cstdio>
#include <cstring>

std::uint16_t MP_CM_RGBTable[MP_CM_RGBTABLE_SIZE];
// One weight per 16-bit value word, indexed by the value word of MP_RGBToHSVTable. The RGB table
// task reads it, so it must be filled first.
float MP_CM_ValueTable[65536];

namespace {

// The colour module's work context: written by the calling thread before a pass, read by the tasks.
struct CMJob {
    std::int64_t width = 0;
    std::int64_t height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
    float hueMin = 0.0f;
    float hueMax = 0.0f;
    float satMin = 0.0f;
    float satMax = 0.0f;
    float value = 0.0f;     // value threshold; value minimum of the pickability mask
    float valueMax = 0.0f;  // pickability mask only
    float softness = 0.0f;
    int invert = 0;
    int layer = 0;
    // Nonzero for the first active layer, whose pass reads source; later passes read and overwrite
    // destination.
    int firstLayer = 0;
    MP_CMParams* params = nullptr;
    float hueShift = 0.0f;
    float satShift = 0.0f;
    float valShift = 0.0f;
    float satContrast = 1.0f;
    float valContrast = 1.0f;
    // The selection after the hue rotation (RGB table).
    float selShift = 0.0f;
    float selA = 0.0f;
    float selB = 0.0f;
    // Half the softness: the width of the soft edge in saturation.
    float marginS = 0.0f;
    // The soft edge in hue: marginS divided by 2π (6.2831855), so it is measured in turns.
    float marginH = 0.0f;
};

CMJob g_CMJob;
// End time of the last MP_UI_CalcCMEffects call that passed its checks, used by the verbose "time
// since last" line.
double g_CMLastEnd = 0.0;

const char kDashes51[] = "---------------------------------------------------\r\n";
const char kDashes68[] = "-------------------------------------------------------------------- \r\n";

inline const CMJob& jobOf(const TaskFuncParams& tp) { return *static_cast<const CMJob*>(tp.job); }

// Band k (1-based) of n over 0..total, in single precision as the tables are cut.
int bandEnd(int total, int n, int k)
{
    // Total 65536 over 3 workers gives band ends 21845 and 43690. The cap keeps rounding from
    // passing total.
    const int end = static_cast<int>(static_cast<float>(k) * static_cast<float>(total) / static_cast<float>(n));
    return end < total ? end : total;
}

void runBands(MP_TaskFunc fn, int total)
{
    const int n = MP_WorkerCount();
    TaskFuncParams tp{};
    tp.job = &g_CMJob;
    tp.bands = n;
    int first = 0;
    for (int k = 1; k <= n; ++k) {
        // The last band always ends at total whatever the rounding. A band with no rows starts no
        // task: 128 planes over 200 workers gives an end of 0 for k=1, so that band is skipped.
        const int end = k == n ? total : bandEnd(total, n, k);
        if (end > first) {
            tp.y0 = first;
            tp.y1 = end;
            tp.band = k - 1;
            MP_MT_StartTask(fn, &tp);
            first = end;
        }
    }
    // Returns only after every started task has finished, so g_CMJob and the tables can be
    // rewritten once this returns.
    MP_MT_WaitForTasks();
}

// n tasks, task j taking rows j, j + n, j + 2n, ...
void runInterleaved(MP_TaskFunc fn, std::int64_t height)
{
    const int n = MP_WorkerCount();
    TaskFuncParams tp{};
    tp.job = &g_CMJob;
    tp.bands = n;
    // Never more tasks than rows: height 2 with 8 workers starts 2 tasks.
    for (int j = 0; j < n && j < height; ++j) {
        tp.band = j;
        MP_MT_StartTask(fn, &tp);
    }
    MP_MT_WaitForTasks();
}

// 0..1, NaN to 0.
inline float clamp01(float v)
{
    // The test is written negated so that a NaN, which fails every comparison, gives 0.
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

// Truncates: 1 gives 65535 and 0.5 gives 32767.
inline std::uint16_t toWord(float w) { return static_cast<std::uint16_t>(clamp01(w) * 65535.0f); }

inline float valueFactor(float threshold, float v)
{
    // At or above the threshold, or with a NaN threshold, there is no damping. Below it the weight
    // is 1 - d^4, with d the shortfall relative to the threshold: threshold 0.5 and v 0.25 give d
    // 0.5 and a weight of 0.9375, while v 0 gives 0. The 0.001 floor keeps a tiny threshold from
    // being the divisor.
    if (!(threshold > v))
        return 1.0f;
    const float d = (threshold - v) / (threshold > 0.001f ? threshold : 0.001f);
    const float d2 = d * d;
    return 1.0f - d2 * d2;
}

} // namespace

void MP_CM_TaskValueTable(TaskFuncParams tp)
{
    const float v0 = jobOf(tp).value;
    for (int i = tp.y0; i < tp.y1; ++i)
        MP_CM_ValueTable[i] = valueFactor(v0, static_cast<float>(i) / 65535.0f);
}

void MP_CM_CreateValueTable(float value)
{
    g_CMJob.value = value;
    // The value is set before any task starts, because the tasks read it from g_CMJob.
    runBands(MP_CM_TaskValueTable, 65536);
}

void MP_CM_TaskRGBTable(TaskFuncParams tp)
{
    const CMJob& jb = jobOf(tp);
    const float a = jb.selA, b = jb.selB, c = jb.satMin, d = jb.satMax;
    const float ms = jb.marginS, mh = jb.marginH, shift = jb.selShift;
    for (int r = tp.y0; r < tp.y1; ++r) {
        // Each of the 128 work rows is a plane of 16384 entries, 2,097,152 entries in all. Entry e
        // reads its three HSV words at e * 3.
        const std::size_t plane = static_cast<std::size_t>(r) << 14;
        for (std::size_t e = plane; e < plane + 16384; ++e) {
            const std::uint16_t* hsv = MP_RGBToHSVTable + e * 3;
            // The hue is rotated by the same shift as the range, with one turn taken off at 1 or
            // above, so a plain interval test replaces a wrap test.
            float h = static_cast<float>(hsv[0]) / 65535.0f + shift;
            if (h >= 1.0f)
                h -= 1.0f;
            const float s = static_cast<float>(hsv[1]) / 65535.0f;
            float w;
            // Outside the range widened by both margins the weight is 0; inside the range itself
            // it is 1.
            if (h < a - mh || h > b + mh || s < c - ms || s > d + ms) {
                w = 0.0f;
            } else {
                if (h >= a && h <= b && s >= c && s <= d) {
                    w = 1.0f;
                } else {
                    // In the margin each axis falls linearly from 1 at the range edge to 0 at the
                    // margin edge, and an axis inside the range gives 0. The hue weight is taken
                    // when saturation is inside or the saturation weight is larger, so the smaller
                    // of two outside weights governs. That weight is then squared: halfway into
                    // the hue margin gives 0.5, then 0.25.
                    const float ws = s < c ? 1.0f - (c - s) / ms : (s > d ? 1.0f - (s - d) / ms : 0.0f);
                    const float wh = h < a ? 1.0f - (a - h) / mh : (h > b ? 1.0f - (h - b) / mh : 0.0f);
                    w = (wh > 0.0f && (!(ws > 0.0f) || ws > wh)) ? wh : ws;
                    w *= w;
                }
                // Both full and soft weights are damped by the value factor, so the value table
                // must already match this layer.
                w *= MP_CM_ValueTable[hsv[2]];
            }
            // Inversion comes after the damping, so with invert an entry outside the margins gets
            // 65535.
            if (jb.invert)
                w = 1.0f - w;
            MP_CM_RGBTable[e] = toWord(w);
        }
    }
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                          int invert)
{
    CMJob& jb = g_CMJob;
    jb.hueMin = hueMin;
    jb.hueMax = hueMax;
    jb.satMin = satMin;
    jb.satMax = satMax;
    jb.value = value;
    jb.softness = softness;
    jb.invert = invert;
    // Rotate the hues so that the softened range lies inside 0..1 and no entry needs a wrap test.
    const float ms = softness / 2.0f;
    // The hue margin in turns: softness 0.2 gives ms 0.1 and mh of about 0.0159.
    const float mh = ms / 6.2831855f;
    float a = hueMin, b = hueMax, shift = 0.0f;
    // A wrapping range, or one whose upper margin reaches 1, is rotated so its start sits at mh.
    // Range 0.95..0.05 with softness 0.2 gets a shift of about 0.0659 and becomes about
    // 0.0159..0.1159. A range whose lower margin dips below 0 is moved up the same way: a start of
    // 0.005 gets a shift of about 0.0109.
    if (a > b || b + mh >= 1.0f) {
        shift = mh + 1.0f - a;
        b += shift;
        if (b >= 1.0f)
            b -= 1.0f;
        a = mh;
    } else if (a - mh < 0.0f) {
        shift = mh - a;
        b += shift;
        if (b >= 1.0f)
            b -= 1.0f;
        a = mh;
    }
    jb.selShift = shift;
    jb.selA = a;
    jb.selB = b;
    jb.marginS = ms;
    jb.marginH = mh;
    runBands(MP_CM_TaskRGBTable, 128);
}

void MP_CM_TaskMaskBySelection(TaskFuncParams tp)
{
    const CMJob& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    for (std::int64_t y = tp.band; y < jb.height; y += tp.bands) {
        // The source holds three words per pixel, the mask one.
        const std::uint16_t* s = jb.source + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* m = jb.destination + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            m[x] = MP_CM_RGBTable[MP_CM_RGBIndex(s + x * 3)];
    }
}

int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float value,
                                      float softness, int invert, const std::uint16_t* source,
                                      std::uint16_t* destination, int width, int height)
{
    const double t0 = MP_GetTime();
    if (!source || !destination)
        return MP_ZEROPOINTER;
    MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    // Both tables are rebuilt before the size check, value table first, so an empty size still
    // refreshes them.
    MP_CM_CreateValueTable(value);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, value, softness, invert);
    if (width > 0 && height > 0) {
        g_CMJob.width = width;
        g_CMJob.height = height;
        g_CMJob.source = source;
        g_CMJob.destination = destination;
        runInterleaved(MP_CM_TaskMaskBySelection, height);
    }
    if (MP_UI_GetVerbose())
        printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetTimeSince(t0));
    return MP_SUCCESS;
}

void MP_CM_TaskMaskByPickability(TaskFuncParams tp)
{
    const CMJob& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const float smin = jb.satMin, smax = jb.satMax, vmin = jb.value, vmax = jb.valueMax;
    for (std::int64_t y = tp.band; y < jb.height; y += tp.bands) {
        const std::uint16_t* p = jb.source + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* m = jb.destination + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x, p += 3) {
            const float r = static_cast<float>(p[0]) / 65535.0f;
            const float g = static_cast<float>(p[1]) / 65535.0f;
            const float b = static_cast<float>(p[2]) / 65535.0f;
            const float mx = fmaxf(r, fmaxf(g, b));
            const float mn = fminf(r, fminf(g, b));
            // HSV value and saturation are computed from max and min, and black gets saturation 0.
            // A grey pixel has no spread, so 0.001 is used instead, giving a small saturation such
            // as 0.002 at value 0.5.
            float v = mx, s = 0.0f;
            if (v == 0.0f) {
                v = 0.0f;
            } else {
                float diff = mx - mn;
                if (diff <= 0.0f)
                    diff = 0.001f;
                s = diff / v;
            }
            const bool pickable = s >= smin && s <= smax && v >= vmin && v <= vmax;
            // Pickable pixels get 0 and every other pixel gets 65535.
            m[x] = pickable ? 0 : 65535;
        }
    }
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const std::uint16_t* source, std::uint16_t* destination, int width,
                                        int height)
{
    const double t0 = MP_GetTime();
    if (!source || !destination)
        return MP_ZEROPOINTER;
    MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    if (width > 0 && height > 0) {
        CMJob& jb = g_CMJob;
        jb.satMin = satMin;
        jb.satMax = satMax;
        jb.value = valMin;
        jb.valueMax = valMax;
        jb.width = width;
        jb.height = height;
        jb.source = source;
        jb.destination = destination;
        runInterleaved(MP_CM_TaskMaskByPickability, height);
    }
    if (MP_UI_GetVerbose())
        printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetTimeSince(t0));
    return MP_SUCCESS;
}

float MP_CM_CalcSelectionWeight(float red, float green, float blue, float hueMin, float hueMax, float satMin,
                                float satMax, float value, float softness, int invert, int debug)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    MP_RGBtoHSV(red, green, blue, &h, &s, &v);
    if (debug) {
        printf("%s", kDashes68);
        printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", hueMin, hueMax, satMin, satMax, v, softness);
        printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", red, green, blue, h, s, v);
    }
    // The same curve as the value table, without quantising the value.
    const float vf = valueFactor(value, v);
    float a = hueMin, b = hueMax;
    // Rotates so the start lies at 0: range 0.9..0.1 with hue 0.95 gives hue 0.05 and range
    // 0..0.2.
    if (a > b) {
        h += 1.0f - a;
        if (h >= 1.0f)
            h -= 1.0f;
        b += 1.0f - a;
        a = 0.0f;
    }
    const float c = satMin, d = satMax;
    float w;
    // Inside the range the weight is just the value factor, unsquared.
    if (h >= a && h <= b && s >= c && s <= d) {
        w = vf;
    } else if (!(softness > 0.0f)) {
        w = 0.0f;
    } else {
        const float ms = softness / 2.0f;
        const float mh = ms / 6.2831855f;
        // Brings a hue just below the rotated start back under it: with a at 0, hue 0.99 lies
        // beyond b + mh and becomes -0.01, inside the lower margin.
        if (h > b + mh)
            h -= 1.0f;
        if (h < a - mh)
            h += 1.0f;
        // Margin edges count as outside; the falloff below would give 0 there as well.
        if (h <= a - mh || h >= b + mh || s <= c - ms || s >= d + ms) {
            w = 0.0f;
        } else {
            const float ws = s < c ? 1.0f - (c - s) / ms : (s > d ? 1.0f - (s - d) / ms : 0.0f);
            const float wh = h < a ? 1.0f - (a - h) / mh : (h > b ? 1.0f - (h - b) / mh : 0.0f);
            w = (wh > 0.0f && (!(ws > 0.0f) || ws > wh)) ? wh : ws;
            // The same pick and squaring as the table, then damped by the value factor.
            w = w * w * vf;
        }
    }
    // Clamped as the table stores it: a NaN field gives 0, not NaN.
    return clamp01(invert ? 1.0f - w : w);
}

void MP_CM_TaskCalcCMLayer(TaskFuncParams tp)
{
    const CMJob& jb = jobOf(tp);
    const std::size_t w = static_cast<std::size_t>(jb.width);
    const bool first = jb.firstLayer != 0;
    const float hs = jb.hueShift, ss = jb.satShift, vs = jb.valShift, ks = jb.satContrast, kv = jb.valContrast;
    for (std::int64_t y = tp.band; y < jb.height; y += tp.bands) {
        const std::size_t row = static_cast<std::size_t>(y) * w * 3;
        // Later layers read and overwrite destination, so each works on the previous layer's
        // result and looks up its weight from that result.
        const std::uint16_t* in = (first ? jb.source : jb.destination) + row;
        std::uint16_t* out = jb.destination + row;
        for (std::size_t x = 0; x < w; ++x, in += 3, out += 3) {
            const std::uint16_t weight = MP_CM_RGBTable[MP_CM_RGBIndex(in)];
            // An unselected pixel is copied only on the first layer and only when the buffers
            // differ. Later layers leave it as the previous layer wrote it.
            if (weight == 0) {
                if (first && out != in) {
                    out[0] = in[0];
                    out[1] = in[1];
                    out[2] = in[2];
                }
                continue;
            }
            const float t = static_cast<float>(weight) / 65535.0f;
            const float c[3] = {static_cast<float>(in[0]) / 65535.0f, static_cast<float>(in[1]) / 65535.0f,
                                static_cast<float>(in[2]) / 65535.0f};
            float h = 0.0f, s = 0.0f, v = 0.0f;
            MP_RGBtoHSV(c[0], c[1], c[2], &h, &s, &v);
            // Any hue shift wraps into [0, 1); a NaN hue makes the conversion write nothing, and the
            // pixel's own colour stays.
            h += hs;
            h -= floorf(h);
            // Rounding can leave exactly 1: -1e-9 minus floor -1 is 1.0 in single precision, which
            // is taken to 0.
            if (h >= 1.0f)
                h = 0.0f;
            // Saturation is shifted, then stretched around 0.5 by the contrast: shift 0.1 with
            // contrast 1 takes 0.4 to 0.5, while contrast 2 with no shift takes 0.4 to 0.3.
            s = clamp01((s + ss - 0.5f) * ks + 0.5f);
            v = clamp01(v + vs);
            float o[3] = {c[0], c[1], c[2]};
            MP_HSVtoRGB(h, s, v, &o[0], &o[1], &o[2]);
            // The value contrast stretches each channel around 0.5. The result is blended with the
            // input by the weight, so weight 0.5 gives half new colour and half old.
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = toWord(((o[ch] - 0.5f) * kv + 0.5f) * t + (1.0f - t) * c[ch]);
        }
    }
}

void MP_CM_CalcCMLayer(MP_CMParams* params, int layer, int firstLayer)
{
    // Relies on the caller having already filled both tables and this layer's shift and contrast
    // fields in g_CMJob; this sets only the buffers and the layer numbers.
    CMJob& jb = g_CMJob;
    jb.params = params;
    jb.layer = layer;
    jb.firstLayer = firstLayer;
    jb.width = params->width;
    jb.height = params->height;
    jb.source = params->source;
    jb.destination = params->destination;
    runInterleaved(MP_CM_TaskCalcCMLayer, jb.height);
}

int MP_UI_CalcCMEffects(MP_CMParams* params)
{
    const double t0 = MP_GetTime();
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose) {
        printf("%s", kDashes51);
        // Printed before the checks, so it appears even when the call then fails.
        printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_GetTimeSince(g_CMLastEnd));
    }
    if (!params || !params->source || !params->destination)
        return MP_ZEROPOINTER;
    MP_EngineBusyScope busy;
    if (!busy.entered())
        return MP_ENGINEBUSY;
    const MP_CMParams& p = *params;
    bool first = true;
    for (int i = 0; i < MP_CM_LAYERS; ++i) {
        if (!p.active[i])
            continue;
        // The value table comes first because the RGB table task multiplies by it.
        MP_CM_CreateValueTable(p.value[i]);
        const double tTable = MP_GetTime();
        MP_CM_CreateRGBTable(p.hue_min[i], p.hue_max[i], p.sat_min[i], p.sat_max[i], p.value[i], p.softness[i],
                             p.invert[i]);
        if (verbose)
            printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_GetTimeSince(tTable));

        CMJob& jb = g_CMJob;
        // The circular middle of the hue range: 0.9..0.1 gives fmodf(1.0, 1) = 0. The shift to the
        // destination hue may be negative, and the pass wraps it.
        const float centre = p.hue_min[i] > p.hue_max[i] ? fmodf((p.hue_max[i] + 1.0f + p.hue_min[i]) / 2.0f, 1.0f)
                                                         : (p.hue_min[i] + p.hue_max[i]) / 2.0f;
        jb.hueShift = p.dst_hue[i] - centre;
        // The saturation shift grows with the range's half span: destination 0.8 against 0.4..0.6
        // gives (0.8 - 0.5) × 1.1 = 0.33.
        jb.satShift = (p.dst_sat[i] - (p.sat_min[i] + p.sat_max[i]) / 2.0f) *
                      ((p.sat_max[i] - p.sat_min[i]) / 2.0f + 1.0f);
        // Measured from the layer's value threshold, not from any pixel's value.
        jb.valShift = p.dst_val[i] - p.value[i];
        // Contrast 0.5 gives 1, no change. Below that the square root softens the drop: 0.25 gives
        // √0.5, about 0.707.
        float ks = 2.0f * p.sat_contrast[i];
        if (ks < 1.0f)
            ks = sqrtf(ks);
        // Contrast 0.5 gives 1.0, 0 gives 0.05 (about 0.224 after the root), and 1 gives 1.95.
        float kv = 1.9f * p.val_contrast[i] + 0.05f;
        if (kv < 1.0f)
            kv = sqrtf(kv);
        jb.satContrast = ks;
        jb.valContrast = kv;

        const double tPass = MP_GetTime();
        MP_CM_CalcCMLayer(params, i, first ? 1 : 0);
        if (verbose)
            printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_GetTimeSince(tPass));
        first = false;
    }
    // With no active layer the source is copied whole: three 16-bit words, 6 bytes, per pixel.
    if (first && p.source != p.destination)
        std::memcpy(p.destination, p.source,
                    static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 6u);
    if (verbose)
        printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetTimeSince(t0));
    // Only calls that pass the checks reach this line, so a failed call leaves the mark unchanged.
    g_CMLastEnd = MP_GetTime();
    return MP_SUCCESS;
}
