/*
 * Fills rows of an overlay record's output buffers in three ways: a false-colour heat map that
 * maps each pixel's mean channel to a 256-entry ramp, a rescale of the RGB16 image by a per-pixel
 * weight built from the luminance plane and a curve-table lookup of the correction plane, and a
 * clamped luminance-plus-correction grey plane. Each public function first limits the requested
 * rows with clampRows, so any range may be passed. The heat map rebuilds its ramp on every call.
 * Rows are found by width alone, so every image and plane must be packed with no padding.
 */
#include "engine/image/MP_Overlay.h"

#include "engine/core/MP_Tables.h"

#include <cstddef>
#include <cstdint>

namespace {

// Control colours of the ramp: magenta, blue, cyan, green, yellow, red.
constexpr float kControl[6][3] = {
    {1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
};

// The record's rows [first, end) limited to the picture.
bool clampRows(const OverlayObject* record, int& first, int& end)
{
    // A null record or an empty picture draws nothing. After clamping, first >= end also means
    // nothing to do, for example first 10 and end 5, or an end cut down to a height below first.
    if (!record || record->width <= 0 || record->height <= 0)
        return false;
    if (first < 0)
        first = 0;
    if (end > record->height)
        end = record->height;
    return first < end;
}

// The index of the row's first pixel, computed in size_t so that y x width cannot overflow int.
// RGB callers multiply it by 3.
inline std::size_t rowStart(const OverlayObject* record, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(record->width);
}

} // namespace

void MP_BuildFalseColorRamp(std::uint16_t ramp[256 * 3])
{
    for (int i = 0; i < 256; ++i) {
        // 0.00390625 is 1/256, so t runs from 0 to 255/256 x 5, about 4.98, across the five
        // segments between the six control colours. k stays within 0..4, so k + 1 never passes the
        // last entry. Example i = 128: t = 2.5, k = 2, f = 0.5, which is halfway from cyan to
        // green and gives 0, 65535, 32767.
        const float t = static_cast<float>(i) * 0.00390625f * 5.0f;
        const int k = static_cast<int>(t);  // t >= 0, so truncation is the floor
        const float f = t - static_cast<float>(k);
        for (int c = 0; c < 3; ++c) {
            const float v = (f * kControl[k + 1][c] + (1.0f - f) * kControl[k][c]) * 65535.0f;
            ramp[3 * i + c] = static_cast<std::uint16_t>(v);
        }
    }
}

void MP_CalcFalseColorHeatmap(const OverlayObject* record, int firstRow, int endRow)
{
    if (!clampRows(record, firstRow, endRow) || !record->image || !record->outputImage)
        return;
    std::uint16_t ramp[256 * 3];
    MP_BuildFalseColorRamp(ramp);
    const int w = record->width;
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint16_t* s = record->image + rowStart(record, y) * 3;
        std::uint16_t* d = record->outputImage + rowStart(record, y) * 3;
        for (int x = 0; x < w; ++x) {
            // The sum of three 16-bit channels is at most 196605, which fits an int. Example 1000,
            // 2000, 3000: the sum is 6000, the mean 2000, and the index 2000 >> 8 = 7.
            const int sum = s[3 * x] + s[3 * x + 1] + s[3 * x + 2];
            int index = (sum / 3) >> 8;
            if (index > 255)
                index = 255;
            d[3 * x] = ramp[3 * index];
            d[3 * x + 1] = ramp[3 * index + 1];
            d[3 * x + 2] = ramp[3 * index + 2];
        }
    }
}

void MP_CalcOverlayRows(const OverlayObject* record, int firstRow, int endRow)
{
    if (!clampRows(record, firstRow, endRow) || !record->outputImage || !record->image || !record->luminance ||
        !record->correction)
        return;
    const int w = record->width;
    for (int y = firstRow; y < endRow; ++y) {
        const std::size_t base = rowStart(record, y);
        const std::uint16_t* s = record->image + base * 3;
        const std::uint16_t* lum = record->luminance + base;
        const std::int16_t* cor = record->correction + base;
        std::uint16_t* d = record->outputImage + base * 3;
        for (int x = 0; x < w; ++x) {
            // Adding 32768 maps the signed correction onto table indices 0..65535. The weight is
            // held at least 32, so the division below never divides by zero. Because n =
            // floor(2^31 / weight), the product weight x n is at most 2^31. With weight 1000,
            // scale is 2147483000, and a channel of 65535 becomes 65534. With weight 1024, which
            // divides 2^31 exactly, the channel is unchanged.
            std::int32_t wi = static_cast<std::int32_t>(lum[x]) + 2 * MP_CurveTable[cor[x] + 32768];
            if (wi < 32)
                wi = 32;
            const std::uint32_t weight = static_cast<std::uint32_t>(wi);
            const std::uint32_t n = 0x80000000u / weight;
            const std::uint64_t scale = weight * n;  // modulo 2^32 by unsigned arithmetic
            for (int c = 0; c < 3; ++c) {
                const std::uint64_t v = (static_cast<std::uint64_t>(s[3 * x + c]) * scale) >> 31;
                d[3 * x + c] = static_cast<std::uint16_t>(v > 65535u ? 65535u : v);
            }
        }
    }
}

void MP_CalcOverlayGrey16Rows(const OverlayObject* record, int firstRow, int endRow, bool invert)
{
    if (!clampRows(record, firstRow, endRow) || !record->outputImage || !record->image || !record->luminance ||
        !record->correction || !record->outputPlane)
        return;
    const int w = record->width;
    for (int y = firstRow; y < endRow; ++y) {
        const std::size_t base = rowStart(record, y);
        const std::uint16_t* lum = record->luminance + base;
        const std::int16_t* cor = record->correction + base;
        std::uint16_t* d = record->outputPlane + base;
        for (int x = 0; x < w; ++x) {
            // The correction is doubled in 32 bits and the sum is then clamped. Example: luminance
            // 40000 and correction 15000 give 70000, which is stored as 65535, or as 0 when
            // inverted.
            std::int32_t v = static_cast<std::int32_t>(lum[x]) + 2 * static_cast<std::int32_t>(cor[x]);
            v = v < 0 ? 0 : (v > 65535 ? 65535 : v);
            d[x] = static_cast<std::uint16_t>(invert ? 65535 - v : v);
        }
    }
}
