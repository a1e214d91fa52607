// Composite colour and curve operators: polariser, pastel colours, white correction, tone
// calibration and the automatic RGB transform. Each runs a fixed chain of other operators on a
// result buffer with a working copy of the caller's record, then lays the buffer over the
// source with its own layer and selective area.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversTexture.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_KernelShape.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/texture/MP_CompositeWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace MP_Composite;

namespace {

using u16 = std::uint16_t;

bool validCall(int width, int height, const unsigned short* src, const unsigned short* dst, const MP_Params* params,
               int& result)
{
    // When this returns false, result holds the code to return.
    return MP_Artistic::MP_ValidCall(width, height, src, dst, params, result);
}

// The hump curve of the polariser's contrast steps.
constexpr float kHump[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
constexpr float kFlat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// Frees the blocks it holds on every path.
struct Blocks {
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    void* d = nullptr;
    ~Blocks()
    {
        MP_Free(a);
        MP_Free(b);
        MP_Free(c);
        MP_Free(d);
    }
};

} // namespace

int MP_calcPixelPolfilter(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!validCall(width, height, src, dst, params, result))
        return result;
    const float d = Fraction(params, 0), l = Fraction(params, 1), f = Fraction(params, 2);
    // When own is true, the last step writes into buffer, and BlendOwnLayer lays it over src with
    // rows 3 and 4. Otherwise the last step writes dst directly.
    const bool own = NeedsOwnBlend(params, 3, 4);
    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    if (!buffer)
        return MP_OUTOFMEMORY;
    // rec is a working copy, so the steps below change only the rows they need and never the
    // caller's record.
    MP_Params rec = *params;

    rec.p[0][0] = 1.0f;
    // The contrast runs from 0.25 at d = 0 to 1 at d = 1.
    rec.p[1][0] = 0.75f * d + 0.25f;
    SetCurveY(rec, 2, kHump);
    NormalLayer(rec, 3);
    ClearRow(rec, 4);
    // The first step reads src, and every later step works in place on buffer.
    if (const int rc = RunStep("MP_calcPixelLocalContrast", width, height, src, buffer, &rec); rc != MP_SUCCESS)
        return rc;

    rec.p[0][0] = 1.0f;
    // This value falls from 0.5 at d = 0 to 0.35 at d = 1.
    rec.p[1][0] = 0.5f - 0.15f * d;
    SetCurveY(rec, 2, kHump);
    NormalLayer(rec, 3);
    ClearRow(rec, 4);
    if (const int rc = RunStep("MP_calcPixelSoftContrast", width, height, buffer, buffer, &rec); rc != MP_SUCCESS)
        return rc;

    rec.p[0][0] = 1.0f;
    rec.p[1][0] = 0.0f;
    rec.p[2][0] = l;
    rec.p[3][0] = 0.5f;
    NormalLayer(rec, 4);
    ClearRow(rec, 5);
    if (const int rc = RunStep("MP_calcPixelLightShadow", width, height, buffer, buffer, &rec); rc != MP_SUCCESS)
        return rc;

    rec.p[0][0] = f;
    rec.p[1][0] = 0.5f;
    NormalLayer(rec, 2);
    ClearRow(rec, 3);
    if (const int rc = RunStep("MP_calcPixelColorLightShadow", width, height, buffer, buffer, &rec); rc != MP_SUCCESS)
        return rc;

    // k falls from 1 to 0.6 as l rises. At l = 1 the curve is 0, 0.12, 0.24, 0.36, 0.48, 1, which
    // darkens everything except the end points.
    const float k = 1.0f - 0.4f * l;
    const float darken[6] = {0.0f, 0.2f * k, 0.4f * k, 0.6f * k, 0.8f * k, 1.0f};
    SetCurveY(rec, 0, darken);
    NormalLayer(rec, 1);
    ClearRow(rec, 2);
    if (const int rc = RunStep("MP_calcPixelGradationLagrange", width, height, buffer, buffer, &rec);
        rc != MP_SUCCESS)
        return rc;

    NormalLayer(rec, 0);
    ClearRow(rec, 1);
    // The automatic point step is given the luminance range of the chain's result, not of src.
    MP_MT_GetMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), buffer, &rec.lummin, &rec.lummax);
    // The automatic points prepare geometry sets of their own: the own area comes after them.
    if (const int rc = RunStep("MP_calcPixelautomaticbwpoint", width, height, buffer, own ? buffer : dst, &rec);
        rc != MP_SUCCESS)
        return rc;
    if (own)
        BlendOwnLayer(MP_TaskLayerBlendGeo4, width, height, src, buffer, dst, params, 3, 4);
    else
        MP_MT_PrepareGeometrySets(width, height, 4, params);
    return MP_SUCCESS;
}

int MP_calcPixelPastell(int width, int height, unsigned short* src, unsigned short* dst, int, int, MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!validCall(width, height, src, dst, params, result))
        return result;
    const float a = Fraction(params, 0), t = Fraction(params, 1), z = Fraction(params, 2);
    const bool own = NeedsOwnBlend(params, 3, 4);
    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    if (!buffer) {
        ReportFraction(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_Operators::MP_JobBlock& j = g_CompositeJob;
    j.width = width;
    j.height = height;
    j.params = params;
    j.src = src;
    j.dst = buffer;
    j.pastell_strength = a;
    const TaskFuncParams tp = MP_Operators::MP_JobTask(&j, params);
    // The pastel tone is written from src into buffer, and the soft contrast then works on buffer
    // in place.
    MP_MT_RunRowPasses(MP_TaskPastellTone, &tp, height, MP_UI_GetThreadCount(), nullptr, nullptr);
    ReportFraction(0.4f);

    MP_Params rec = *params;
    // z = 0 gives 0.05 and z = 1 gives 1.
    rec.p[0][0] = 0.95f * z * z + 0.05f;
    // With a = 1 and t = 1 this gives 0.5 - 1.5 * 0.25, which is 0.125. With a = 0 it stays at
    // 0.5.
    rec.p[1][0] = 0.5f - (1.4f * t + 0.1f) * 0.25f * a;
    SetCurveY(rec, 2, kFlat);
    NormalLayer(rec, 3);
    ClearRow(rec, 4);
    if (const int rc = RunStep("MP_calcPixelSoftContrast", width, height, buffer, buffer, &rec); rc != MP_SUCCESS) {
        ReportFraction(1.0f);
        return rc;
    }
    ReportFraction(0.9f);
    FinishOwnLayer(MP_TaskLayerBlendGeo4, own, width, height, src, buffer, dst, params, 3, 4);
    ReportFraction(1.0f);
    return MP_SUCCESS;
}

namespace {

// White-correction curves around the median: positions and offsets of the highlight and shadow
// curves, scaled by the strength F.
void bwCurve(MP_Params& rec, int row, bool highlight, float u, float F)
{
    // A brighter median (u > 0) moves the highlight points right and the shadow points left. At u
    // = 1 the highlight points are 0, 0.25, 0.62, 0.74, 0.84, 1.
    const float xw[6] = {0.0f, 0.2f + 0.05f * u, 0.5f + 0.12f * u, 0.65f + 0.09f * u, 0.8f + 0.04f * u, 1.0f};
    const float xs[6] = {0.0f, 0.2f - 0.04f * u, 0.35f - 0.09f * u, 0.5f - 0.12f * u, 0.8f - 0.05f * u, 1.0f};
    static constexpr float ow[6] = {0.0f, 0.02f, 0.05f, 0.1f, 0.15f, 0.0f};
    static constexpr float os[6] = {0.0f, 0.15f, 0.1f, 0.05f, 0.02f, 0.0f};
    const float* x = highlight ? xw : xs;
    const float* o = highlight ? ow : os;
    float y[6];
    for (int i = 0; i < 6; ++i)
        y[i] = x[i] + o[i] * F;
    SetCurve(rec, row, x, y);
}

// A strength within 0.001 of 0 counts as off, and its pass is skipped.
inline bool active(float v) { return std::fabs(v) > 0.001f; }

} // namespace

int MP_calcPixelBWcorrection(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!validCall(width, height, src, dst, params, result))
        return result;
    float p[8];
    for (int k = 0; k < 8; ++k)
        p[k] = Fraction(params, k);
    // Maps a slider from 0..1 to -1.1..1.1; 0.5 gives 0.
    const auto strength = [](float v) { return (2.0f * v - 1.0f) * 1.1f; };
    const float w = strength(p[0]), b = strength(p[4]);
    // The colour sliders run the other way.
    const float cw = strength(1.0f - p[1]), mw = strength(1.0f - p[2]), yw = strength(1.0f - p[3]);
    const float cb = strength(1.0f - p[5]), mb = strength(1.0f - p[6]), yb = strength(1.0f - p[7]);
    const bool own = NeedsOwnBlend(params, 8, 9);

    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    if (!buffer) {
        ReportFraction(1.0f);
        return MP_OUTOFMEMORY;
    }

    // Median brightness of one pixel in nine.
    std::int32_t bins[16384];
    // If no samples are counted, half is 0 and the loop stops at bin 0 with a median of 0.
    const std::int64_t samples = CountLuminanceSamples(width, height, src, params, bins);
    const std::int64_t half = samples / 2;
    int median = 8192;
    std::int64_t cum = 0;
    for (int i = 0; i < 16384; ++i) {
        cum += bins[i];
        if (cum >= half) {
            median = i;
            break;
        }
    }
    // A median bin of 0 gives u = -1, and bin 8192 gives u = 0.
    const float u = (static_cast<float>(median) / 16384.0f - 0.5f) * 2.0f;

    MP_Params rec = *params;
    u16* in = src;
    bool ran = false;
    struct Pass {
        bool run;
        bool colour;
        bool highlight;
        float r, g, b;  // strengths of the red, green and blue curves (the luminance curve: r)
        float progress;
    };
    // The passes run colour highlights, luminance highlights, colour shadows, then luminance
    // shadows. Each colour curve averages two of the three colour sliders; the red curve, for
    // example, averages the yw and mw sliders.
    const Pass passes[4] = {
        {active(cw) || active(mw) || active(yw), true, true, (yw + mw) / 2.0f, (yw + cw) / 2.0f, (mw + cw) / 2.0f, 0.3f},
        {active(w), false, true, w, 0.0f, 0.0f, 0.5f},
        {active(cb) || active(mb) || active(yb), true, false, (yb + mb) / 2.0f, (yb + cb) / 2.0f, (mb + cb) / 2.0f, 0.8f},
        {active(b), false, false, b, 0.0f, 0.0f, 0.9f},
    };
    for (const Pass& pass : passes) {
        if (pass.run) {
            ClearAllRows(rec);
            bwCurve(rec, 0, pass.highlight, u, pass.r);
            if (pass.colour) {
                bwCurve(rec, 1, pass.highlight, u, pass.g);
                bwCurve(rec, 2, pass.highlight, u, pass.b);
                NormalLayer(rec, 3);
            } else {
                NormalLayer(rec, 1);
            }
            const char* key = pass.colour ? "MP_calcPixelColorGradation" : "MP_calcPixelGradationLagrange";
            if (const int rc = RunStep(key, width, height, in, buffer, &rec); rc != MP_SUCCESS) {
                ReportFraction(1.0f);
                return rc;
            }
            in = buffer;
            ran = true;
        }
        // Progress advances even when a pass is skipped.
        ReportFraction(pass.progress);
    }
    // Without a pass the result is the source itself.
    FinishOwnLayer(MP_TaskLayerBlendGeo9, own, width, height, src, ran ? buffer : src, dst, params, 8, 9);
    ReportFraction(1.0f);
    return MP_SUCCESS;
}

namespace {

// Calibration curve of component c (0.01..0.99) and value s (-1..1): the points bend towards
// 1 (s >= 0) or 0 (s < 0), the inner pair by E, the outer pair by D.
void calibrationCurve(float c, float s, float gs, float x[6], float y[6])
{
    x[0] = 0.0f;
    x[1] = 0.54f * c;
    x[2] = 0.9f * c;
    x[3] = c + 0.1f * (1.0f - c);
    x[4] = c + 0.46f * (1.0f - c);
    x[5] = 1.0f;
    // The default colour weighs in fully, not by half.
    const float h = c == 0.5f ? 1.0f : (s > 0.0f ? c : 1.0f - c);
    const float D = gs * s * h, E = 0.5f * s * h;
    const float shift[6] = {0.0f, D, E, E, D, 0.0f};
    for (int i = 0; i < 6; ++i)
        y[i] = s >= 0.0f ? x[i] + shift[i] * (1.0f - x[i]) : x[i] * (1.0f + shift[i]);
    y[0] = 0.0f;
    y[5] = 1.0f;
}

// The four curves as dotted lines over the picture (W, H >= 3).
void drawCurves(u16* image, int width, int height, float* tables, const float curves[4][2][6])
{
    for (int k = 0; k < 4; ++k) {
        const float* x = curves[k][0];
        const float* y = curves[k][1];
        MP_CalcSplineTable(0, 65536, tables + static_cast<std::size_t>(k) * 65536, x[0], x[1], x[2], x[3], x[4], x[5],
                           y[0], y[1], y[2], y[3], y[4], y[5]);
    }
    const std::size_t w = static_cast<std::size_t>(width);
    for (int k = 0; k < 4; ++k) {
        const float* T = tables + static_cast<std::size_t>(k) * 65536;
        for (int i = 0; i < 65536; ++i) {
            // px is kept in 1..W-2 so that the five-dot cross stays inside the picture.
            const int px = std::clamp(static_cast<int>(static_cast<std::int64_t>(width) * i / 65536), 1, width - 2);
            const u16 v = static_cast<u16>(
                static_cast<int>((0.5f + 0.5f * static_cast<float>(i) / 65536.0f) * 65535.0f));
            // Row 0 is the top, so higher curve values are drawn higher up. py is clamped to
            // 1..H-2.
            int py = height - MP_TruncToInt(static_cast<float>(height) * T[i], 0, height) - 1;
            py = std::max(py, 1);
            if (py >= height - 1)
                py = height - 2;
            const int dots[5][2] = {{px, py}, {px, py - 1}, {px - 1, py}, {px + 1, py}, {px, py + 1}};
            for (const auto& dot : dots) {
                u16* q = image + 3 * (w * static_cast<std::size_t>(dot[1]) + static_cast<std::size_t>(dot[0]));
                // The luminance curve is drawn grey in all channels; each colour curve is drawn
                // only in its own channel.
                if (k == 3)
                    q[0] = q[1] = q[2] = v;
                else
                    q[k] = v;
            }
        }
    }
}

} // namespace

int MP_calcPixelToneCalibrate(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!validCall(width, height, src, dst, params, result))
        return result;
    const float sr = 2.0f * Fraction(params, 0) - 1.0f, sg = 2.0f * Fraction(params, 1) - 1.0f;
    const float sb = 2.0f * Fraction(params, 2) - 1.0f, sl = 2.0f * Fraction(params, 3) - 1.0f;
    // gs runs from 0.05 to 0.25.
    const float gs = (0.4f * Fraction(params, 4) + 0.1f) * 0.5f;
    const auto component = [params](int column) { return MP_clamp(Fraction(params, 6, column), 0.01f, 0.99f); };
    const float cr = component(2), cg = component(3), cb = component(4);
    // The luminance curve uses the mean of the three colour components.
    const float cy = (cr + cg + cb) / 3.0f;
    // The dots of the drawing reach one pixel to each side.
    const bool display = Fraction(params, 5) >= 0.5f && width >= 3 && height >= 3;
    const bool own = NeedsOwnBlend(params, 7, 8);

    float curves[4][2][6];
    calibrationCurve(cr, sr, gs, curves[0][0], curves[0][1]);
    calibrationCurve(cg, sg, gs, curves[1][0], curves[1][1]);
    calibrationCurve(cb, sb, gs, curves[2][0], curves[2][1]);
    calibrationCurve(cy, sl, gs, curves[3][0], curves[3][1]);

    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    // The tables are allocated only when buffer was.
    auto* tables = buffer ? static_cast<float*>(MP_Alloc(4u * 65536u * sizeof(float))) : nullptr;
    blocks.b = tables;
    if (!buffer || !tables) {
        ReportFraction(1.0f);
        return MP_OUTOFMEMORY;
    }

    MP_Params rec = *params;
    ClearAllRows(rec);
    for (int c = 0; c < 3; ++c)
        SetCurve(rec, c, curves[c][0], curves[c][1]);
    NormalLayer(rec, 3);
    // The colour curves map src into buffer, and the luminance curve then works on buffer in
    // place.
    if (const int rc = RunStep("MP_calcPixelColorGradation", width, height, src, buffer, &rec); rc != MP_SUCCESS) {
        ReportFraction(1.0f);
        return rc;
    }
    ClearAllRows(rec);
    SetCurve(rec, 0, curves[3][0], curves[3][1]);
    NormalLayer(rec, 1);
    if (const int rc = RunStep("MP_calcPixelGradationLagrange", width, height, buffer, buffer, &rec);
        rc != MP_SUCCESS) {
        ReportFraction(1.0f);
        return rc;
    }
    // The curves are drawn onto the result before it is laid over the source.
    if (display)
        drawCurves(buffer, width, height, tables, curves);
    ReportFraction(0.9f);
    FinishOwnLayer(MP_TaskLayerBlendGeo8, own, width, height, src, buffer, dst, params, 7, 8);
    ReportFraction(1.0f);
    return MP_SUCCESS;
}

namespace {

// Cumulative histogram of channel c over every `step`-th pixel of every `step`-th row; returns
// the number of samples.
std::int64_t cumulativeChannel(const u16* image, int width, int height, int c, int step, std::int32_t* hist)
{
    // The histogram has 65536 entries. It is cleared, counted, then turned into running totals in
    // place.
    std::memset(hist, 0, 65536 * sizeof(std::int32_t));
    std::int64_t n = 0;
    const std::size_t w = static_cast<std::size_t>(width);
    for (int y = 0; y < height; y += step) {
        const u16* row = image + 3 * w * static_cast<std::size_t>(y);
        for (int x = 0; x < width; x += step) {
            ++hist[row[3 * static_cast<std::size_t>(x) + static_cast<std::size_t>(c)]];
            ++n;
        }
    }
    for (int v = 1; v < 65536; ++v)
        hist[v] += hist[v - 1];
    return n;
}

// The first value whose cumulative count reaches `count`; 65536 when none does.
int firstReaching(const std::int32_t* cum, std::int64_t count)
{
    // Because the running totals never decrease, lower_bound finds the first value whose total is
    // at least count.
    const std::int32_t* at = std::lower_bound(cum, cum + 65536, count, [](std::int32_t v, std::int64_t c) { return v < c; });
    return static_cast<int>(at - cum);
}

} // namespace

int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    int result = MP_SUCCESS;
    if (!validCall(width, height, src, dst, params, result))
        return result;
    // N is 5..11 gamma iterations.
    const int N = 5 + MP_TruncToInt(6.0f * Fraction(params, 1), 0, 6);
    // T is the target median, 0..65536.
    const int T = MP_TruncToInt(65536.0f * Fraction(params, 0), 0, 65536);
    const bool own = NeedsOwnBlend(params, 2, 3);

    Blocks blocks;
    u16* buffer = AllocImage(width, height);
    blocks.a = buffer;
    std::int32_t* hist[3] = {};
    if (buffer)
        for (int c = 0; c < 3; ++c) {
            hist[c] = static_cast<std::int32_t*>(MP_Alloc(65536u * sizeof(std::int32_t)));
            if (!hist[c])
                break;
        }
    blocks.b = hist[0];
    blocks.c = hist[1];
    blocks.d = hist[2];
    if (!buffer || !hist[0] || !hist[1] || !hist[2])
        return MP_OUTOFMEMORY;

    const float pixels = static_cast<float>(width);
    // For 1000 x 1000 pixels, lowCount is 2500 and highCount is 999990.
    const std::int64_t lowCount = static_cast<std::int64_t>(pixels * 0.0025f * static_cast<float>(height));
    const std::int64_t highCount = static_cast<std::int64_t>(pixels * 0.99999f * static_cast<float>(height));
    float blackPoint[3], whitePoint[3];
    for (int c = 0; c < 3; ++c) {
        cumulativeChannel(src, width, height, c, 1, hist[c]);
        // When no value reaches the count, the point becomes 65536 / 65535, just above 1.
        blackPoint[c] = static_cast<float>(firstReaching(hist[c], lowCount)) / 65535.0f;
        whitePoint[c] = static_cast<float>(firstReaching(hist[c], highCount)) / 65535.0f;
    }

    // The progress range is split evenly over the N iterations, and the offset advances once per
    // iteration.
    MP_CurrentProgressRange /= static_cast<float>(N);
    float gamma[3] = {0.5f, 0.5f, 0.5f};
    float J = 0.25f;
    MP_Params rec = *params;
    for (int n = 0; n < N; ++n) {
        for (int c = 0; c < 3; ++c) {
            // Rows 3c, 3c + 1 and 3c + 2 carry the black point, gamma and white point of channel
            // c.
            rec.p[3 * c][0] = blackPoint[c];
            rec.p[3 * c + 1][0] = gamma[c];
            rec.p[3 * c + 2][0] = whitePoint[c];
        }
        NormalLayer(rec, 9);
        ClearRow(rec, 10);
        // Every iteration transforms src afresh, so only the gammas carry over between iterations.
        if (const int rc = RunStep("MP_calcPixelRGBTransform", width, height, src, buffer, &rec); rc != MP_SUCCESS)
            return rc;
        for (int c = 0; c < 3; ++c) {
            // The median is taken from every second pixel of every second row.
            const std::int64_t K = cumulativeChannel(buffer, width, height, c, 2, hist[c]);
            const int median = firstReaching(hist[c], static_cast<std::int64_t>(0.5 * static_cast<double>(K)));
            // This is a halving search: a median above T lowers gamma, and J halves each time.
            // After 5 iterations gamma can move up to 0.484 from 0.5.
            gamma[c] += T < median ? -J : J;
        }
        MP_CurrentProgressOffset += MP_CurrentProgressRange;
        J *= 0.5f;
    }
    FinishOwnLayer(MP_TaskLayerBlendGeo3, own, width, height, src, buffer, dst, params, 2, 3);
    return MP_SUCCESS;
}
