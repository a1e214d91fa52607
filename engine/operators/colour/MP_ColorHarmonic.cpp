// Colour harmonic: an image takes the colour scheme of a reference picture through a 17 x 17 x 17
// table derived from the picture's channel distributions and hue content.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/colour/MP_ColorHarmonic.h"
#include "engine/operators/colour/MP_ColourDriverSupport.h"
#include "engine/operators/colour/MP_ColourFrame.h"
#include "engine/operators/colour/MP_LUT3D.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace colourdrv;

namespace {

// Edge of the colour-scheme table: 17 x 17 x 17 entries of three floats, built by
// MP_CalcColorSchemeLUT and then reshaped by MP_calcLUTtoLUTCalc.
constexpr int kLutSize = 17;
constexpr int kFirstSlot = 950;
constexpr int kLastSlot = 979;
// Record rows handed to beginColourJob: the layer row gives the blend mode and opacity, the
// geometry row the selective area.
constexpr int kLayerRow = 7;
constexpr int kGeometryRow = 8;

// Progress inside the current step: offset + range x f, so f runs from 0 to 1 across this
// operator's share of the bar.
void reportAt(float f)
{
    MP_ReportProgress(MP_CurrentProgressStep, MP_CurrentProgressOffset + MP_CurrentProgressRange * f);
}

} // namespace

int MP_ColorHarmonicSlot(float typ)
{
    // The slot index is typ x 29 + 0.05, truncated and kept to 0..29. For example, typ 0.5 gives
    // 14.55, so index 14 and slot 964; typ 1 gives 29.05, so slot 979; a negative typ gives slot
    // 950.
    const int i = MP_TruncToInt(typ * 29.0f + 0.05f, 0, kLastSlot - kFirstSlot);
    return kFirstSlot + i;
}

namespace {

// A pixel's hue bin (0..359) and saturation as the scheme sums them.
inline void hueOfPixel(const std::uint16_t* p, int& bin, float& saturation)
{
    float h, s, v;
    MP_RGBtoHSV(float(p[0]) * MP_COLOUR_SCALE, float(p[1]) * MP_COLOUR_SCALE, float(p[2]) * MP_COLOUR_SCALE, &h, &s, &v);
    // The hue from MP_RGBtoHSV is scaled by 359 and truncated, so only a hue of exactly 1 reaches
    // bin 359.
    bin = MP_TruncToInt(h * 359.0f, 0, 359);
    saturation = s;
}

// The reference picture's per-pixel work on the pool: each band counts its channel values into a
// histogram of its own (integer counts add up the same in any order) and stores each pixel's hue
// bin and saturation; the float hue sums are then taken on one thread in pixel order, as before.
struct SchemeJob {
    // Each band writes only its own slice of counts and only the bins and saturations entries of
    // its own rows, so no two bands write the same element.
    const std::uint16_t* picture;
    std::size_t width;
    std::uint32_t* counts;  // 3 x 65536 per band
    std::uint16_t* bins;
    float* saturations;
};

void taskSchemePixels(TaskFuncParams tp)
{
    const SchemeJob& j = *static_cast<const SchemeJob*>(tp.job);
    // Each band's slice starts at band x 3 x 65536 and is cleared here, because the merge in
    // countScheme adds every slice into the 64-bit histogram.
    std::uint32_t* c = j.counts + std::size_t(tp.band) * 3 * 65536;
    std::memset(c, 0, 3 * 65536 * sizeof(std::uint32_t));
    const std::size_t end = std::size_t(tp.y1) * j.width;
    const std::uint16_t* p = j.picture + 3 * std::size_t(tp.y0) * j.width;
    // i counts pixels and p steps three samples per pixel, both starting at row y0.
    for (std::size_t i = std::size_t(tp.y0) * j.width; i < end; ++i, p += 3) {
        ++c[p[0]];
        ++c[65536 + p[1]];
        ++c[2 * 65536 + p[2]];
        int bin;
        hueOfPixel(p, bin, j.saturations[i]);
        j.bins[i] = static_cast<std::uint16_t>(bin);
    }
}

// The channel histograms (3 x 65536, 64-bit) and the hue sums of the picture. The pool is used
// when its buffers can be had and every band's count fits 32 bits; else one thread does it all.
void countScheme(const std::uint16_t* picture, int width, int height, std::uint64_t* hist, float* hue)
{
    const std::uint64_t n = std::uint64_t(width) * std::uint64_t(height);
    const int bands = MP_WorkerBands();
    // Rows per band are rounded up and one row is added for margin. If that many pixels could
    // reach 2^32, a 32-bit band count might wrap, so the pool path is skipped. For example, 8
    // bands and 1000 rows give 126 rows a band.
    const std::uint64_t bandRows = (std::uint64_t(height) + std::uint64_t(bands) - 1) / std::uint64_t(bands) + 1;
    auto* counts = bandRows * std::uint64_t(width) < (std::uint64_t(1) << 32)
                       ? static_cast<std::uint32_t*>(MP_Alloc(std::size_t(bands) * 3 * 65536 * sizeof(std::uint32_t)))
                       : nullptr;
    // Each buffer is requested only if the one before it was obtained, so a null saturations
    // pointer means at least one of the three is missing.
    auto* bins = counts ? static_cast<std::uint16_t*>(MP_Alloc(std::size_t(n) * sizeof(std::uint16_t))) : nullptr;
    auto* saturations = bins ? static_cast<float*>(MP_Alloc(std::size_t(n) * sizeof(float))) : nullptr;
    // Serial fallback: the counts go straight into the 64-bit histogram and the hue sums in pixel
    // order. MP_Free is called on whichever buffers were obtained; null ones are passed too.
    if (!saturations) {
        MP_Free(counts);
        MP_Free(bins);
        const std::uint16_t* p = picture;
        for (std::uint64_t i = 0; i < n; ++i, p += 3) {
            ++hist[p[0]];
            ++hist[65536 + p[1]];
            ++hist[2 * 65536 + p[2]];
            int bin;
            float s;
            hueOfPixel(p, bin, s);
            hue[bin] += s;
        }
        return;
    }
    SchemeJob job{picture, std::size_t(width), counts, bins, saturations};
    TaskFuncParams tp{};
    tp.job = &job;
    MP_MT_RunSinglePass(taskSchemePixels, &tp, height, MP_UI_GetThreadCount());
    // Merge of the 32-bit band slices into the caller's 64-bit histogram.
    for (int b = 0; b < bands; ++b) {
        const std::uint32_t* c = counts + std::size_t(b) * 3 * 65536;
        for (int i = 0; i < 3 * 65536; ++i)
            hist[i] += c[i];
    }
    // The float hue sums are added on one thread in pixel order, matching the fallback's order of
    // additions.
    for (std::uint64_t i = 0; i < n; ++i)
        hue[bins[i]] += saturations[i];
    MP_Free(counts);
    MP_Free(bins);
    MP_Free(saturations);
}

} // namespace

// Steps: the channel histograms and hue sums, then cumulative counts giving N quantiles per
// channel, then the hue sums smoothed around the circle, then one exponent per channel from its
// median, and finally each grid point mapped through these.
bool MP_CalcColorSchemeLUT(const std::uint16_t* picture, int width, int height, float* lut, int N, int mode)
{
    if (!picture || !lut || width <= 0 || height <= 0 || N < 2)
        return false;
    // Cumulative counts in 64 bits: a user picture may hold more pixels than 32 bits count.
    auto* hist = static_cast<std::uint64_t*>(MP_Alloc(3 * 65536 * sizeof(std::uint64_t)));
    if (!hist)
        return false;
    std::memset(hist, 0, 3 * 65536 * sizeof(std::uint64_t));
    const std::uint64_t n = std::uint64_t(width) * std::uint64_t(height);
    float hue[360] = {};
    countScheme(picture, width, height, hist, hue);
    // Every entry is overwritten by the quantile loop; 65536 is only an initial value.
    std::vector<int> q(3 * std::size_t(N), 65536);
    for (int c = 0; c < 3; ++c) {
        std::uint64_t* cum = hist + c * 65536;
        // After this loop cum[v] is the number of pixels with value <= v, and cum[65535] equals n.
        for (int i = 1; i < 65536; ++i)
            cum[i] += cum[i - 1];
        // The counts never fall, so the first entry past (or at) t is found by bisection.
        for (int k = 0; k < N; ++k) {
            // The target count is t = k x n / (N - 1). With n = 1000 and N = 17, k = 8 gives t =
            // 500. The lower half takes the first value whose count exceeds t, the upper half the
            // first that reaches t. So k = 0 gives the darkest value present and k = N - 1 the
            // brightest.
            const std::uint64_t t = std::uint64_t(k) * n / std::uint64_t(N - 1);
            const std::uint64_t* at = k < N / 2 ? std::upper_bound(cum, cum + 65536, t) : std::lower_bound(cum, cum + 65536, t);
            q[std::size_t(c * N + k)] = static_cast<int>(at - cum);
        }
    }
    MP_Free(hist);

    // Each bin becomes its share of the summed saturation per pixel, times 30.
    for (float& h : hue)
        h = h / float(n) * 30.0f;
    float smooth[360];
    for (int j = 0; j < 360; ++j) {
        float sum = 0.0f, wsum = 0.0f;
        // The circular smoothing uses weights ((60 - |d|) / 60)^2 over +-60 bins; the weight is 0
        // at d = +-60. The double modulo brings j + d into 0..359 for negative sums too.
        for (int d = -60; d <= 60; ++d) {
            const float a = float(60 - (d < 0 ? -d : d)) / 60.0f;
            const float w = a * a;
            sum += w * hue[((j + d) % 360 + 360) % 360];
            wsum += w;
        }
        smooth[j] = MP_clamp(sum / wsum, 0.0f, 1.0f);
    }

    float e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = (0.5f - float(q[std::size_t(c * N + N / 2)]) / 65536.0f) * 1.1f + 1.0f;
    const float step = 1.0f / float(N - 1);
    for (int ib = 0; ib < N; ++ib)
        for (int ig = 0; ig < N; ++ig)
            for (int ir = 0; ir < N; ++ir) {
                const int idx[3] = {ir, ig, ib};
                // Grid coordinate in 0..1; for N = 17 the step is 0.0625.
                const float x[3] = {float(ir) * step, float(ig) * step, float(ib) * step};
                float v[3];
                for (int c = 0; c < 3; ++c)
                    v[c] = MP_pow(0.4f * float(q[std::size_t(c * N + idx[c])]) / 65536.0f + 0.6f * x[c], e[c]);
                if (mode == 2) {
                    float h, s, vv;
                    MP_RGBtoHSV(x[0], x[1], x[2], &h, &s, &vv);
                    // Colour kept is the fourth root of the smoothed hue weight at the grid
                    // colour's hue. A weight of 0.0625 gives a = 0.5, so the result is halfway to
                    // the 0.299 / 0.587 / 0.114 grey; a hue the picture lacks (weight 0) goes
                    // fully grey.
                    const float a = MP_pow(smooth[MP_TruncToInt(h * 359.0f, 0, 359)], 0.25f);
                    const float grey = 0.299f * v[0] + 0.587f * v[1] + 0.114f * v[2];
                    for (float& c : v)
                        c = a * c + (1.0f - a) * grey;
                }
                // Table layout: red index fastest, blue slowest, three floats per entry.
                float* out = lut + 3 * ((std::size_t(ib) * N + ig) * N + ir);
                out[0] = v[0];
                out[1] = v[1];
                out[2] = v[2];
            }
    return true;
}

int MP_calcPixelColorHarmonic(int width, int height, unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params)
{
    if (badArguments(width, height, src, dst, params))
        return badResult(src, dst, params);
    const int slot = MP_ColorHarmonicSlot(params->p[0][0]);
    const float strength = params->p[1][0];
    const float a1 = params->p[2][0];
    // Strength flattens these two exponents. At strength 1, a2 is p[3][0]^0.5 and a3 is
    // p[4][0]^0.75; at strength 0 both values pass through unchanged.
    const float a2 = MP_pow(params->p[3][0], 1.0f - 0.5f * strength);
    const float a3 = MP_pow(params->p[4][0], 1.0f - 0.25f * strength);
    const float a13 = 1.0f - params->p[5][0];
    const float a12 = 1.0f - params->p[6][0];

    const TextureSlot picture = MP_GetTextureSlot(slot);
    const std::size_t lutBytes = std::size_t(kLutSize) * kLutSize * kLutSize * 3 * sizeof(float);
    const std::size_t imageBytes = std::size_t(width) * std::size_t(height) * 6;
    auto* derived = static_cast<float*>(MP_Alloc(lutBytes));
    auto* adjusted = static_cast<float*>(MP_Alloc(lutBytes));
    // beginColourJob prepares the geometry row and fills MP_ColourJobBlock; its result decides
    // whether the intermediate image is needed.
    const bool full = beginColourJob(width, height, src, dst, params, kLayerRow, kGeometryRow);
    // Only the blended result needs the table's picture apart from the destination.
    auto* intermediate = full ? static_cast<std::uint16_t*>(MP_Alloc(imageBytes)) : nullptr;
    auto release = [&] {
        MP_Free(derived);
        MP_Free(adjusted);
        MP_Free(intermediate);
    };
    // Only 16-bit RGB pictures can be read as such.
    if (!picture.pixels || picture.bytesPerPixel != 6 || !derived || !adjusted || (full && !intermediate)) {
        release();
        return MP_SUCCESS;
    }

    reportAt(0.01f);
    if (!MP_CalcColorSchemeLUT(reinterpret_cast<const std::uint16_t*>(picture.pixels), picture.width,
                               picture.height, derived, kLutSize, 2)) {
        std::printf("MP_calcPixelColorHarmonic: no memory for the colour scheme of slot %d\n", slot);
        release();
        return MP_SUCCESS;
    }
    reportAt(0.1f);
    // The table derived from the picture is reshaped into adjusted with the strength and a-values;
    // the fixed 0.5 and 0 arguments are passed as they stand.
    MP_calcLUTtoLUTCalc(kLutSize, derived, adjusted, strength, a1, a2, a3, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f,
                        0.0f, a12, a13);
    // Full path: the table is applied into the intermediate image, and the blend pass then reads
    // it through MP_ColourJobBlock.intermediate and writes dst via the epilogue. Fast path: the
    // table's result goes straight into dst.
    if (full) {
        reportAt(0.2f);
        MP_calcLUTtoImageFrom(width, height, kLutSize, adjusted, 0, src, intermediate);
        reportAt(0.6f);
        // Set after beginColourJob, because MP_ColourFillJob resets the intermediate pointer to
        // null.
        MP_ColourJobBlock.intermediate = intermediate;
        MP_ColourRunSinglePass(MP_TaskFinalBlendRow4, 0);
    } else {
        reportAt(0.2f);
        MP_calcLUTtoImageFrom(width, height, kLutSize, adjusted, 0, src, dst);
        reportAt(0.6f);
    }
    reportAt(1.0f);
    // The buffers are freed only after the blend pass, because MP_ColourRunSinglePass waits for
    // its tasks before returning.
    release();
    return MP_SUCCESS;
}
