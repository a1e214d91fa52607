// Exposure matching by re-expose curve or by gain. Each trial goes through the call record
// (MP_StandInCalls.h), so tests see how many curves a search tried.

#include "engine/operators/hdr/MP_ExposureMatch.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "engine/operators/hdr/MP_AlignJob.h"
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Maps v in 0..1 to a gain from 1/11 to 11: a = 2v - 1, g = 10|a| + 1, and below v = 0.5 the
// reciprocal is taken. So v = 0.75 gives 6, v = 0.25 gives 1/6 and v = 0.5 gives 1.
float Gain(float v)
{
    const float a = (v - 0.5f) * 2.0f;
    const float g = 10.0f * std::fabs(a) + 1.0f;
    return a >= 0.0f ? g : 1.0f / g;
}

// Saturates at 65535 and truncates the fraction: gain 2 turns 40000 into 65535 and 1001 into 2002.
std::uint16_t Gained(std::uint16_t i, float g) { return std::uint16_t(std::min(float(i) * g, 65535.0f)); }

// Counts the 16-bit values of an interleaved RGB image, not pixels or bytes, so callers double it
// for bytes; non-positive sizes give 0.
std::size_t Samples(int width, int height)
{
    return width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) * 3 : 0;
}

// The quarter-size copy of the whole preview that the searches measure; null without memory.
std::uint16_t* QuarterCopy(int width, int height, const std::uint16_t* preview, int& qw, int& qh)
{
    // Both sides are kept at least 2, so a 5-pixel-wide preview still gives a 2-wide copy. When
    // the resample fails, the copy is zeroed but still returned.
    qw = std::max(width / 4, 2);
    qh = std::max(height / 4, 2);
    auto* copy = static_cast<std::uint16_t*>(MP_Alloc(Samples(qw, qh) * 2));
    if (copy && MP_ResampleRGB16(float(qw), float(qh), float(qw), float(width), float(height), 0.0f, 0.0f,
                                 float(width), float(height), preview, copy) != MP_SUCCESS)
        std::memset(copy, 0, Samples(qw, qh) * 2);
    return copy;
}

// On unusable input both matchers return 0, the same code as success, and touch neither image.
bool Usable(int fullWidth, int fullHeight, int width, int height, const std::uint16_t* full,
            const std::uint16_t* preview, float current, float target)
{
    return full && preview && fullWidth > 0 && fullHeight > 0 && width > 0 && height > 0 && std::isfinite(current) &&
           std::isfinite(target);
}

} // namespace

// The two unnamed ints are ignored. Each call builds a fresh table that maps every 16-bit v to
// 65535 (v / 65535)^e, so e = 2 sends 32768 to about 16384. Each sample is read before it is
// written, which is why source and destination may be one buffer.
int MP_ApplyReExposeTable(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_StandInCall("MP_ApplyReExposeTable", MP_ZEROPOINTER);
    auto* table = static_cast<std::uint16_t*>(MP_Alloc(65536 * sizeof(std::uint16_t)));
    if (!table) {
        MP_Align::LogOutOfMemory("MP_ApplyReExposeTable", 65536 * sizeof(std::uint16_t));
        return MP_StandInCall("MP_ApplyReExposeTable", MP_OUTOFMEMORY);
    }
    const float e = MP_ReExposeExponent(params->p[0][0], params->p[1][0]);
    for (int i = 0; i < 65536; ++i)
        table[i] = std::uint16_t(std::clamp(65535.0f * std::pow(float(i) * (1.0f / 65535.0f), e), 0.0f, 65535.0f));
    const std::size_t n = Samples(width, height);
    for (std::size_t i = 0; i < n; ++i)
        destination[i] = table[source[i]];
    std::free(table);
    return MP_StandInCall("MP_ApplyReExposeTable", MP_SUCCESS);
}

// Unlike the re-expose curve, this is not noted in the call record. The two unnamed ints are
// ignored, and in-place use works for the same reason as there.
int MP_ApplyGainTable(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // Computing each entry costs no more than looking it up, and needs no table.
    const float g = Gain(params->p[1][0]);
    const std::size_t n = Samples(width, height);
    for (std::size_t i = 0; i < n; ++i)
        destination[i] = Gained(source[i], g);
    return MP_SUCCESS;
}

// The call is noted before the arguments are checked, so every gain trial counts even when it
// returns 0. Weights become 12-bit fixed point (x 4096, truncated). With weights 0.25, 0.5 and
// 0.25, a white image under gain 1 gives 4096 x 65535 per pixel and a result of 1.0.
float MP_GetAverageLuminanceWithGain(int width, int height, const std::uint16_t* image, const MP_Params* params)
{
    MP_StandInCall("MP_GetAverageLuminanceWithGain", 0);
    if (!image || !params || width <= 0 || height <= 0)
        return 0.0f;
    float wr = 0, wg = 0, wb = 0;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int r = int(wr * 4096.0f), gr = int(wg * 4096.0f), b = int(wb * 4096.0f);
    const float g = Gain(params->p[1][0]);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    float sum = 0.0f;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint16_t* p = image + i * 3;
        sum += float(r * int(Gained(p[0], g)) + gr * int(Gained(p[1], g)) + b * int(Gained(p[2], g)));
    }
    return sum / float(pixels) / 65535.0f / 4096.0f;
}

// Bisects a position pos that sets p[1][0] = 0.5 + pos/128 when brightening or 0.5 - pos/128 when
// darkening, starting at 64. Each trial re-exposes a fresh copy of the quarter image and measures
// its mean. The step halves from 64 down to 1 and then the loop ends, so at most seven trials run.
// best stays 0.5, and nothing is applied, unless some trial came closer to target than the
// starting mean.
int MP_MatchExposureByGamma(int fullWidth, int fullHeight, int width, int height, float current, float target,
                            std::uint16_t* fullImage, std::uint16_t* previewImage)
{
    if (!Usable(fullWidth, fullHeight, width, height, fullImage, previewImage, current, target))
        return MP_StandInCall("MP_MatchExposureByGamma", 0);
    int qw = 0, qh = 0;
    std::uint16_t* quarter = QuarterCopy(width, height, previewImage, qw, qh);
    auto* work = static_cast<std::uint16_t*>(MP_Alloc(Samples(qw, qh) * 2));
    if (!quarter || !work) {
        std::free(quarter);
        std::free(work);
        return MP_StandInCall("MP_MatchExposureByGamma", MP_OUTOFMEMORY);
    }
    MP_Params params{};
    params.p[0][0] = 0.5f;
    int pos = 64, step = 64;
    float best = 0.5f, bestMean = current;
    double last = std::fabs(double(current) - double(target));
    while (last > 0.001) {
        std::memcpy(work, quarter, Samples(qw, qh) * 2);
        const float b = target > current ? 0.5f + float(pos) / 128.0f : 0.5f - float(pos) / 128.0f;
        params.p[1][0] = b;
        MP_ApplyReExposeTable(qw, qh, work, work, 6, 6, &params);
        const float m = MP_GetWeightedAverageLuminance(float(qw), float(qh), work);
        if (std::fabs(bestMean - target) > std::fabs(m - target)) {
            bestMean = m;
            best = b;
        }
        step = std::abs(step) == 1 ? 0 : step / 2;
        // A negative step means the trial reached or passed target. When brightening, pos then
        // shrinks; when darkening, the subtraction below makes pos grow. Either way the next trial
        // moves back toward target.
        step = m >= target ? -std::abs(step) : std::abs(step);
        pos = current > target ? pos - step : pos + step;
        last = std::fabs(double(m) - double(target));
        if (step == 0)
            break;
    }
    if (best != 0.5f) {
        params.p[1][0] = best;
        MP_ApplyReExposeTable(fullWidth, fullHeight, fullImage, fullImage, 6, 6, &params);
        MP_ApplyReExposeTable(width, height, previewImage, previewImage, 6, 6, &params);
    }
    std::free(quarter);
    std::free(work);
    return MP_StandInCall("MP_MatchExposureByGamma", 0);
}

// Tries v = k/10000 on the quarter copy. First come eleven coarse k from 0 to 10000 in steps of
// 1000, then nineteen-point sweeps with spreads 100, 10 and 1 around the best k, clipped to
// 0..10000, for at most 68 trials. A coarse best at 3000 is refined over 2100..3900, then in steps
// of 10 and 1.
int MP_MatchExposureByGain(int fullWidth, int fullHeight, int width, int height, float current, float target,
                           std::uint16_t* fullImage, std::uint16_t* previewImage)
{
    if (!Usable(fullWidth, fullHeight, width, height, fullImage, previewImage, current, target))
        return MP_StandInCall("MP_MatchExposureByGain", 0);
    int qw = 0, qh = 0;
    std::uint16_t* quarter = QuarterCopy(width, height, previewImage, qw, qh);
    if (!quarter)
        return MP_StandInCall("MP_MatchExposureByGain", MP_OUTOFMEMORY);
    if (std::fabs(current - target) > 0.001f) {
        MP_Params params{};
        // A trial must beat an error of 1 to count. If none does, the sweeps still centre on k =
        // 1000 and best stays 0.5, so neither image changes.
        float bestError = 1.0f, best = 0.5f;
        int bestIndex = 1000;
        auto evaluate = [&](int k) {
            const float v = std::clamp(float(k) / 10000.0f, 0.0f, 1.0f);
            params.p[1][0] = v;
            const float error = std::fabs(MP_GetAverageLuminanceWithGain(qw, qh, quarter, &params) - target);
            if (error < bestError) {
                bestError = error;
                best = v;
                bestIndex = k;
            }
        };
        for (int k = 0; k <= 10000; k += 1000)
            evaluate(k);
        for (const int spread : {100, 10, 1}) {
            const int centre = bestIndex;
            const int first = std::max(centre - 9 * spread, 0), last = std::min(centre + 9 * spread, 10000);
            for (int k = first; k <= last; k += spread)
                evaluate(k);
        }
        if (best != 0.5f) {
            params.p[1][0] = std::clamp(best, 0.0f, 1.0f);
            MP_ApplyGainTable(fullWidth, fullHeight, fullImage, fullImage, 6, 6, &params);
            MP_ApplyGainTable(width, height, previewImage, previewImage, 6, 6, &params);
        }
    }
    std::free(quarter);
    return MP_StandInCall("MP_MatchExposureByGain", 0);
}
