// Float merge of the exposure slots: per-pixel weights from the weight map corrected by the
// ghost map through the curve table, normalised over all filled slots, then a stretch of the
// pixel means to 0..1 and the gamma.

#include "engine/operators/hdr/MP_HDRFloatMerge.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Tables.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Accepts only a 32-bit float RGB bitmap that has pixel memory and exactly the record's size.
bool bitmapMatches(FIBITMAP* bitmap, int width, int height)
{
    if (!bitmap || width <= 0 || height <= 0 || FreeImage_GetImageType(bitmap) != FIT_RGBF || !FreeImage_GetBits(bitmap))
        return false;
    return FreeImage_GetWidth(bitmap) == static_cast<unsigned>(width) &&
           FreeImage_GetHeight(bitmap) == static_cast<unsigned>(height);
}

inline float* bitmapRow(FIBITMAP* bitmap, int height, int y)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

// The floor keeps every filled slot's weight above zero, so a pixel's weight sum is never zero
// while any slot is filled.
constexpr float kMinWeight = 1.0f / 65535.0f;

} // namespace

// Rows outside 0..height are clipped, and an empty range writes nothing. The stretch uses only the
// means of the rows merged by this call, so a call on one band of rows stretches that band by its
// own range.
int MP_CalcHDRFloatBitmap(SHDRCalcData* record, int firstRow, int endRow, int stepId)
{
    if (!record || !bitmapMatches(record->bitmap, record->width, record->height))
        return MP_HDRFLOAT_BAD_BITMAP;
    const int width = record->width;
    const int height = record->height;
    const int y0 = std::clamp(firstRow, 0, height);
    const int y1 = std::clamp(endRow, y0, height);
    const std::size_t w = static_cast<std::size_t>(width);

    std::vector<const SHDRExposureSlot*> filled;
    // With no filled slot, every merged row is written as zeros before the gamma.
    for (const SHDRExposureSlot& s : record->exposures)
        if (s.filled())
            filled.push_back(&s);

    // One weight row per filled slot, the weight sums and the colour row, all in one block.
    const std::size_t floats = w * (filled.size() + 1) + w * 3;
    auto* block = static_cast<float*>(MP_Alloc(floats * sizeof(float)));
    if (!block)
        return MP_HDRFLOAT_NO_MEMORY;
    float* sums = block;
    float* weights = block + w;
    float* colour = weights + w * filled.size();

    const float h = static_cast<float>(height);
    float smallest = 100000.0f;
    float largest = 0.0f;
    for (int y = y0; y < y1; ++y) {
        if (y % 128 == 0)
            MP_ReportProgress(stepId, static_cast<float>(y) / h * 0.4f);
        const std::size_t row = static_cast<std::size_t>(y) * w;
        std::fill(sums, sums + w, 0.0f);
        for (std::size_t i = 0; i < filled.size(); ++i) {
            const std::uint16_t* wm = filled[i]->weightMap + row;
            const std::int16_t* gm = filled[i]->ghostMap + row;
            float* t = weights + i * w;
            for (std::size_t x = 0; x < w; ++x) {
                // The ghost value -32768..32767 indexes the curve table at 0..65535, and its entry
                // counts twice against the weight map's one before the sum is scaled to 0..1. A
                // weight of 30000 and a curve entry of 10000 give 50000 / 65535, about 0.76. A
                // negative sum falls to the floor.
                const int sum = static_cast<int>(wm[x]) + 2 * static_cast<int>(MP_CurveTable[gm[x] + 32768]);
                const float v = std::max(static_cast<float>(sum) / 65535.0f, kMinWeight);
                t[x] = v;
                sums[x] += v;
            }
        }
        for (std::size_t x = 0; x < w; ++x)
            if (sums[x] > 0.0f)
                sums[x] = 1.0f / sums[x];
        std::fill(colour, colour + w * 3, 0.0f);
        for (std::size_t i = 0; i < filled.size(); ++i) {
            const std::uint16_t* px = filled[i]->pixels + row * 3;
            const float* t = weights + i * w;
            for (std::size_t x = 0; x < w; ++x) {
                // f is the slot's share of the pixel's total weight divided by 65535, so colour
                // becomes the weighted mean in 0..1. Weights of 0.6 and 0.2 give shares of 0.75
                // and 0.25.
                const float f = t[x] * sums[x] / 65535.0f;
                colour[3 * x] += px[3 * x] * f;
                colour[3 * x + 1] += px[3 * x + 1] * f;
                colour[3 * x + 2] += px[3 * x + 2] * f;
            }
        }
        float* out = bitmapRow(record->bitmap, height, y);
        for (std::size_t x = 0; x < w; ++x) {
            const float r = colour[3 * x], g = colour[3 * x + 1], b = colour[3 * x + 2];
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
            const float mean = (r + g + b) / 3.0f;
            smallest = std::min(smallest, mean);
            largest = std::max(largest, mean);
        }
    }
    MP_Free(block);
    MP_ReportProgress(stepId, 0.25f);

    // A uniform picture or no merged row has no range to stretch: its colours stay as merged,
    // rather than dividing by zero into NaN or infinity in the saved file.
    const float range = largest - smallest;
    const bool stretch = std::isfinite(range) && range >= 1e-6f;
    const float offset = stretch ? smallest : 0.0f;
    const float divisor = stretch ? range : 1.0f;
    const float gamma = MP_UI_GetGamma();
    for (int y = y0; y < y1; ++y) {
        if (y % 128 == 0)
            MP_ReportProgress(stepId, 0.4f + static_cast<float>(y) / h * 0.4f);
        float* out = bitmapRow(record->bitmap, height, y);
        for (std::size_t i = 0; i < w * 3; ++i)
            out[i] = std::pow(std::max(0.0f, (out[i] - offset) / divisor), gamma);
    }
    MP_ReportProgress(stepId, 0.8f);
    return MP_HDRFLOAT_OK;
}
