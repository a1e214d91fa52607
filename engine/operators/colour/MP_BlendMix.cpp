// Blending the chain input back in, mixing a colour in, colour temperature, and the two
// two-stage channel operators (RGB transform, weighed channels) that finish with a final blend.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_GeometrySets.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace colourdrv;

namespace {

void reportWholeStep() { MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange); }

void taskMaskRow1(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedCurveTable, tp.y0, tp.y1); }

} // namespace

// Original blend ----------------------------------------------------------------------------------

namespace {

// Job constants: k[0] d, k[1..3] luminance weights. The current colour is the destination, the
// chain input the source.
inline float blendMask(const MP_ColourJob& j, const std::uint16_t* cur)
{
    return MP_SharedCurveTable[index16(cur[0] * j.k[1] + cur[1] * j.k[2] + cur[2] * j.k[3])];
}

void taskOriginalFast(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float d = j.k[0];
    const std::size_t end = rowStart(j, tp.y1);
    for (std::size_t i = rowStart(j, tp.y0); i < end; i += 3) {
        std::uint16_t* k = j.dst + i;
        const std::uint16_t* u = j.src + i;
        const float m = blendMask(j, k);
        for (int c = 0; c < 3; ++c) {
            const float kc = k[c];
            k[c] = MP_ClampU16((1.0f - m) * kc + m * ((1.0f - d) * kc + d * static_cast<float>(u[c])));
        }
    }
}

void taskOriginalFull(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const float d = j.k[0];
    float res[3 * MP_COLOUR_SPAN];
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x0 = 0; x0 < j.width; x0 += MP_COLOUR_SPAN) {
            const int n = spanLength(j, x0);
            const std::size_t at = rowStart(j, y) + 3 * static_cast<std::size_t>(x0);
            const std::uint16_t* k = j.dst + at;
            const std::uint16_t* u = j.src + at;
            for (int i = 0; i < 3 * n; i += 3) {
                const float m = blendMask(j, k + i);
                for (int c = 0; c < 3; ++c) {
                    const float kc = k[i + c] * MP_COLOUR_SCALE;
                    const float uc = u[i + c] * MP_COLOUR_SCALE;
                    res[i + c] = (1.0f - m) * kc + m * ((1.0f - d) * kc + d * uc);
                }
            }
            // The current colour is the epilogue's source: outside the area the result stays.
            MP_ColourEpilogueSpan(j.dst + at, res, j.dst + at, x0, n, y, j);
        }
}

} // namespace

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    // With one buffer the chain input is the current result: nothing to blend.
    if (src == dst)
        return MP_SUCCESS;
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourRunTableStage(taskMaskRow1, MP_UI_GetThreadCount());
    MP_ColourJob& j = MP_ColourJobBlock;
    j.k[0] = 2.0f * params->p[0][0] - 1.0f;
    j.k[1] = params->lumr;
    j.k[2] = params->lumg;
    j.k[3] = params->lumb;
    MP_ColourRunPasses(full ? taskOriginalFull : taskOriginalFast, 8);
    return MP_SUCCESS;
}

// Colour mix ---------------------------------------------------------------------------------------

namespace {

// Job constants: k[0] strength a, k[1..3] colour, k[4] f, k[5..7] luminance weights.
void mixPixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float L = (c[0] * j.k[5] + c[1] * j.k[6] + c[2] * j.k[7]) * j.k[4];
    for (int i = 0; i < 3; ++i)
        out[i] = (1.0f - j.k[0]) * c[i] + L * j.k[1 + i];
}

} // namespace

int MP_calcPixelColorMix(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    float r = params->p[1][2], g = params->p[1][3], b = params->p[1][4];
    if (!(r * r + g * g + b * b > 0.0f))
        r = g = b = 0.57734996f;
    j.k[0] = params->p[0][0];
    j.k[1] = r;
    j.k[2] = g;
    j.k[3] = b;
    j.k[4] = j.k[0] / (r * params->lumr + g * params->lumg + b * params->lumb + 0.001f);
    j.k[5] = params->lumr;
    j.k[6] = params->lumg;
    j.k[7] = params->lumb;
    MP_ColourRunPasses(full ? taskUnitFull<mixPixel> : taskUnitFast<mixPixel>, 8);
    return MP_SUCCESS;
}

// Colour temperature ----------------------------------------------------------------------------------

namespace {

// Job constants: k[0..2] balanced exponents of red, green and blue, k[3..5] luminance weights.
// Tables: red MP_SharedFloatTable, green MP_SharedCurveTable, blue MP_SharedFloatTable2,
// mask MP_SharedFloatTable3.

void taskTemperatureMask(TaskFuncParams tp) { splineRowToTable(tp.params, 1, MP_SharedFloatTable3, tp.y0, tp.y1); }

void taskTemperaturePowers(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = static_cast<float>(i) * MP_COLOUR_SCALE;
        MP_SharedFloatTable[i] = MP_pow(x, j.k[0]);
        MP_SharedCurveTable[i] = MP_pow(x, j.k[1]);
        MP_SharedFloatTable2[i] = MP_pow(x, j.k[2]);
    }
}

void temperaturePixel(const MP_ColourJob& j, const std::uint16_t* s, float* out)
{
    float c[3];
    unitColour(s, c);
    const float m = MP_SharedFloatTable3[index16((c[0] * j.k[3] + c[1] * j.k[4] + c[2] * j.k[5]) * 65535.0f)];
    out[0] = (1.0f - m) * c[0] + m * MP_SharedFloatTable[s[0]];
    out[1] = (1.0f - m) * c[1] + m * MP_SharedCurveTable[s[1]];
    out[2] = (1.0f - m) * c[2] + m * MP_SharedFloatTable2[s[2]];
}

// 0..4, NaN to 0.
float exponentRange(float e) { return !(e > 0.0f) ? 0.0f : (e > 4.0f ? 4.0f : e); }

} // namespace

int MP_calcPixelColorTemperature(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                                 MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const float s = params->p[0][0];
    const float n = 0.35385185f;
    float eR, eG, eB;
    if (static_cast<double>(s) < 0.353851852) {
        const float g = n - s;
        eR = 1.0f + 0.4f * g / n;
        eG = 1.0f + 0.05f * g / n;
        eB = 1.0f - 0.3f * g / n;
    } else {
        const float g = s - n;
        eR = 1.0f - 0.7f * g / 0.64614815f;
        eG = 1.0f - 0.12f * g / 0.64614815f;
        eB = 1.0f + 0.6f * g / 0.64614815f;
    }
    const float dR = MP_fabs(1.0f - eR), dG = MP_fabs(1.0f - eG), dB = MP_fabs(1.0f - eB);

    const bool full = beginColourJob(width, height, src, dst, params, 2, 3);
    MP_ColourJob& j = MP_ColourJobBlock;
    MP_ColourRunTableStage(taskTemperatureMask, MP_ColourSmallTableParts());
    j.k[0] = exponentRange(eR - (dG - dB) * 0.5f);
    j.k[1] = exponentRange(eG - (dR - dB) * 0.5f);
    j.k[2] = exponentRange(eB - (dR - dG) * 0.5f);
    j.k[3] = params->lumr;
    j.k[4] = params->lumg;
    j.k[5] = params->lumb;
    MP_ColourRunTableStage(taskTemperaturePowers, MP_ColourSmallTableParts());
    MP_ColourRunPasses(full ? taskUnitFull<temperaturePixel> : taskUnitFast<temperaturePixel>, 8);
    return MP_SUCCESS;
}

// RGB transform -----------------------------------------------------------------------------------------

namespace {

// Job constants per channel c: k[3c] black point B x 0.975, k[3c + 1] the divisor W - B x 0.975,
// k[3c + 2] the exponent. Stage 1 writes to job.dst.
void taskTransform(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const std::size_t end = rowStart(j, tp.y1);
    for (std::size_t i = rowStart(j, tp.y0); i < end; i += 3)
        for (int c = 0; c < 3; ++c) {
            const float x = MP_clamp01((j.src[i + c] * MP_COLOUR_SCALE - j.k[3 * c]) / j.k[3 * c + 1]);
            j.dst[i + c] = MP_StoreU16(MP_pow(x, j.k[3 * c + 2]));
        }
}

} // namespace

int MP_calcPixelRGBTransform(int width, int height, unsigned short* src, unsigned short* dst, int,
                             int dstBytesPerPixel, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    float constants[9];
    for (int c = 0; c < 3; ++c) {
        const float black = params->p[3 * c][0];
        const float q = params->p[3 * c + 1][0];
        const float white = params->p[3 * c + 2][0];
        const float W = white * 0.999f + 0.001f;
        float B = black * 0.999f;
        if (B > W)
            B = W - 0.001f;
        const float t = (1.0f - q) * 2.0f - 1.0f;
        constants[3 * c] = B * 0.975f;
        constants[3 * c + 1] = W - B * 0.975f;
        constants[3 * c + 2] = MP_sign(t) * MP_pow(MP_fabs(t), 1.5f) * 0.99f + 1.0f;
    }
    const int bpp = dstBytesPerPixel > 6 ? dstBytesPerPixel : 6;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bpp;
    std::uint16_t* mid = static_cast<std::uint16_t*>(MP_Alloc(bytes));
    if (!mid) {
        reportWholeStep();
        return MP_OUTOFMEMORY;
    }
    const bool full = beginColourJob(width, height, src, dst, params, 9, 10);
    MP_ColourJob& j = MP_ColourJobBlock;
    std::memcpy(j.k, constants, sizeof constants);
    j.dst = full ? mid : dst;
    MP_ColourRunPasses(taskTransform, 8);
    if (full) {
        j.dst = dst;
        j.intermediate = mid;
        MP_ColourRunPasses(MP_TaskFinalBlendRow10, 0);
    }
    reportWholeStep();
    std::free(mid);
    return MP_SUCCESS;
}

// Weighed channels ---------------------------------------------------------------------------------------

namespace {

// Job constants: ik[0] the channel, k[0] lo, k[1] gain g. The intermediate image is job.dst.
void taskWeighChannel(TaskFuncParams tp)
{
    const MP_ColourJob& j = *static_cast<const MP_ColourJob*>(tp.job);
    const int c = j.ik[0];
    const float lo = j.k[0], g = j.k[1];
    const std::size_t end = rowStart(j, tp.y1);
    for (std::size_t i = rowStart(j, tp.y0) + c; i < end; i += 3)
        j.dst[i] = MP_StoreU16(MP_clamp01((j.src[i] * MP_COLOUR_SCALE - lo) * g));
}

std::uint64_t g_channelHistogram[65536];

// lo of one channel: k / 65535 for the last value k whose accumulated share of the pixels is at
// most the spread z, 0 when even the darkest value holds more.
float channelLow(const std::uint16_t* src, std::size_t pixels, int c, float z)
{
    std::memset(g_channelHistogram, 0, sizeof g_channelHistogram);
    for (std::size_t i = 0; i < pixels; ++i)
        ++g_channelHistogram[src[3 * i + c]];
    const float total = static_cast<float>(pixels);
    std::uint64_t sum = 0;
    int last = -1;
    for (int k = 0; k < 65536; ++k) {
        sum += g_channelHistogram[k];
        if (static_cast<float>(sum) / total <= z)
            last = k;
        else
            break;
    }
    return last < 0 ? 0.0f : static_cast<float>(last) * MP_COLOUR_SCALE;
}

} // namespace

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* src, unsigned short* dst, int,
                           int dstBytesPerPixel, MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const int bpp = dstBytesPerPixel > 6 ? dstBytesPerPixel : 6;
    std::uint16_t* mid = static_cast<std::uint16_t*>(MP_Alloc(pixels * bpp));
    if (!mid)
        return MP_OUTOFMEMORY;

    MP_ColourFillJob(width, height, src, mid, params, 3, 4);
    MP_ColourJob& j = MP_ColourJobBlock;
    for (int c = 0; c < 3; ++c) {
        const float z = MP_pow(params->p[c][0], 1.5f) * 0.25f + 0.0001f;
        const float lo = channelLow(src, pixels, c, z);
        j.ik[0] = c;
        j.k[0] = lo;
        j.k[1] = 1.0f - lo > 0.0f ? 1.0f / (1.0f - lo) : 1.0f;
        MP_ColourRunSinglePass(taskWeighChannel, MP_UI_GetThreadCount());
    }
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * 0.5f);

    if (beginColourJob(width, height, src, dst, params, 3, 4)) {
        j.intermediate = mid;
        MP_ColourRunPasses(MP_TaskFinalBlendRow4, 0);
    } else {
        std::memcpy(dst, mid, pixels * 6);
    }
    reportWholeStep();
    std::free(mid);
    return MP_SUCCESS;
}
