// Histogram picture of the histogram dock, the exposure thumbnails and the RAW module.

#include "engine/image/MP_WidgetGraphics.h"

#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_WidgetPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

using namespace MP_ImageUtil;

namespace {

enum { LUM, RED, GREEN, BLUE, SCRATCH, ARRAYS };

// Above this many bins the bin index is computed in float.
constexpr int kIntegerBinLimit = 16383;

// Dotted grid, rows every H / 5 from the bottom and columns every W / 5 from the left; without the
// full grid only the first and the last line of each direction.
void drawGrid(std::uint32_t* picture, int W, int H, int S, bool fullGrid)
{
    // The grid colour is an opaque grey.
    const std::uint32_t colour = 0xFF606060u;
    // Pictures below 5 pixels would give a step of 0.
    const int d = std::max(1, static_cast<int>(static_cast<double>(H) / 5.0));
    const int c = std::max(1, static_cast<int>(static_cast<double>(W) / 5.0));
    // Rows start at the bottom row H-1 and move up by d. For example, H = 100 gives d = 20 and
    // rows 99, 79, 59, 39 and 19; without the full grid only 99 and 19 are drawn.
    for (int y = H - 1; y >= 0; y -= d) {
        if (!fullGrid && y != H - 1 && y - d >= 0)
            continue;
        std::uint32_t* row = MP_PicturePixel(picture, S, 0, y);
        // Drawing every second pixel makes the line dotted.
        for (int x = 0; x < W; x += 2)
            row[x] = colour;
    }
    // For example, W = 100 gives columns 0, 20, 40, 60 and 80; without the full grid only 0 and 80
    // are drawn.
    for (int x = 0; x < W; x += c) {
        if (!fullGrid && x != 0 && x + c < W)
            continue;
        for (int y = 0; y < H; y += 2)
            *MP_PicturePixel(picture, S, x, y) = colour;
    }
}

// Limits a computed bin to 0..bins-1, so a value at the top of the range cannot index past the
// array.
inline int clampBin(std::int64_t bin, int bins)
{
    if (bin < 0)
        return 0;
    return bin >= bins ? bins - 1 : static_cast<int>(bin);
}

// Adds every sy-th row and sx-th column to the four count arrays, which must start at zero. Each
// step is at least 4 and is otherwise size/150, so a 6000-pixel-wide image samples every 40th
// column, about 150 columns.
void countSamples(const std::uint16_t* source, int sourceWidth, int sourceHeight, int bins, int* const a[ARRAYS])
{
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int sy = std::max(4, sourceHeight / 150);
    const int sx = std::max(4, sourceWidth / 150);
    // The weights become 8-bit fixed point, and the weighted sum is shifted back by 8 to give lum.
    const std::int64_t wr8 = MP_TruncToInt(256.0f * wr, -65536, 65536);
    const std::int64_t wg8 = MP_TruncToInt(256.0f * wg, -65536, 65536);
    const std::int64_t wb8 = MP_TruncToInt(256.0f * wb, -65536, 65536);
    const float fb = static_cast<float>(bins);
    for (int y = 0; y < sourceHeight; y += sy) {
        const std::uint16_t* row = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(sourceWidth) * 3;
        for (int x = 0; x < sourceWidth; x += sx) {
            const std::uint16_t* p = row + static_cast<std::size_t>(x) * 3;
            const int r = p[0], g = p[1], b = p[2];
            // Both paths map a value v to the bin floor(bins x v / 65536). For example, with 256
            // bins, v = 65535 gives bin 255 and v = 32768 gives bin 128.
            if (bins <= kIntegerBinLimit) {
                const std::int64_t lum = (r * wr8 + g * wg8 + b * wb8) >> 8;
                ++a[RED][clampBin((static_cast<std::int64_t>(bins) * r) >> 16, bins)];
                ++a[GREEN][clampBin((static_cast<std::int64_t>(bins) * g) >> 16, bins)];
                ++a[BLUE][clampBin((static_cast<std::int64_t>(bins) * b) >> 16, bins)];
                ++a[LUM][clampBin((static_cast<std::int64_t>(bins) * lum) >> 16, bins)];
            } else {
                const float lum = static_cast<float>(r) * wr + static_cast<float>(g) * wg + static_cast<float>(b) * wb;
                ++a[RED][MP_TruncToInt(fb * static_cast<float>(r) / 65536.0f, 0, bins - 1)];
                ++a[GREEN][MP_TruncToInt(fb * static_cast<float>(g) / 65536.0f, 0, bins - 1)];
                ++a[BLUE][MP_TruncToInt(fb * static_cast<float>(b) / 65536.0f, 0, bins - 1)];
                ++a[LUM][MP_TruncToInt(fb * lum / 65536.0f, 0, bins - 1)];
            }
        }
    }
}

// Box average over 2e + 1 bins, the neighbours clamped to the bins, on the 64-fold counts.
void smooth(int* values, int* scratch, int bins, int e)
{
    // Works from a copy, so each average reads unsmoothed neighbours rather than bins already
    // smoothed. Multiplying by 64 keeps fractions through the integer division. For example, with
    // e = 1, the counts 0, 3, 0 give 3 x 64 / 3 = 64 for the middle bin.
    std::copy(values, values + bins, scratch);
    for (int i = 0; i < bins; ++i) {
        std::int64_t sum = 0;
        for (int j = i - e; j <= i + e; ++j)
            sum += static_cast<std::int64_t>(scratch[MP_clampInt(j, 0, bins - 1)]) * 64;
        values[i] = static_cast<int>(sum / (2 * e + 1));
    }
}

inline int barHeight(int value, int scale, int H)
{
    // A value equal to scale gives a bar H rows high.
    return MP_TruncToInt(static_cast<float>(value) / static_cast<float>(scale) * static_cast<float>(H), 0, H + 1);
}

inline float outlineRow(int value, int scale, int H)
{
    // For example, with H = 100 and value / scale = 0.5: 50 - 0.9 = 49.1, which truncates to 49,
    // giving row 51. A value equal to scale gives row 1, and 0 gives row H.
    return static_cast<float>(H) - truncf(static_cast<float>(value) / static_cast<float>(scale) * static_cast<float>(H) - 0.9f);
}

} // namespace

int MP_UI_DrawHistogram(const std::uint16_t* source, std::uint32_t* picture, int S, int sourceWidth,
                        int sourceHeight, int W, int H, int showLuminance, int showRed, int showGreen,
                        int showBlue, int cumulative, int fullGrid)
{
    // The background and grid are drawn before the source is checked, so a valid picture with no
    // source still shows an empty grid.
    if (picture && MP_PictureFits(W, H, S)) {
        MP_FillPicture(picture, W, H, S, 0xFF202020u);
        drawGrid(picture, W, H, S, fullGrid == 1);
    }
    if (!source || !picture)
        return MP_ZEROPOINTER;
    if (!MP_PictureFits(W, H, S))
        return MP_BADSIZE;

    // There is one bin per picture column.
    const int bins = W;
    int* a[ARRAYS] = {};
    for (int k = 0; k < ARRAYS; ++k) {
        // Each array gets one extra zeroed int, because the scale loop can read index bins when
        // bins is 1.
        a[k] = new (std::nothrow) int[static_cast<std::size_t>(bins) + 1]();
        if (!a[k]) {
            for (int j = 0; j < k; ++j)
                delete[] a[j];
            return MP_OUTOFMEMORY;
        }
    }

    countSamples(source, sourceWidth, sourceHeight, bins, a);

    // Smoothing applies only from 50 bins up. Its radius is bins/150, at least 1, so W = 300 gives
    // e = 2, a 5-bin box.
    int e = 0;
    if (bins >= 50) {
        e = std::max(1, bins / 150);
        for (int k = LUM; k <= BLUE; ++k)
            smooth(a[k], a[SCRATCH], bins, e);
    }
    // Cumulative counts are summed after smoothing.
    if (cumulative)
        for (int k = LUM; k <= BLUE; ++k)
            for (int i = 1; i < bins; ++i)
                a[k][i] += a[k][i - 1];

    const bool shown[4] = {showLuminance != 0, showRed != 0, showGreen != 0, showBlue != 0};
    // The outer bins do not count for the scale.
    int scale = 1;
    // For example, bins = 300 with e = 2 gives scaleEnd = 297, so bins 3..296 set the scale. scale
    // starts at 1, so an empty histogram divides by 1 and draws no bars.
    const int scaleEnd = std::min(std::max(bins - e - 1, e + 2), bins + 1);
    for (int k = LUM; k <= BLUE; ++k)
        if (shown[k])
            for (int i = e + 1; i < scaleEnd; ++i)
                scale = std::max(scale, a[k][i]);

    // For each column, top[k] is the top row of each shown channel's bar. A hidden channel uses H,
    // which means no bar.
    for (int i = 0; i < bins; ++i) {
        int top[4];
        int minTop = H;
        for (int k = LUM; k <= BLUE; ++k) {
            top[k] = shown[k] ? H - barHeight(a[k][i], scale, H) : H;
            if (shown[k])
                minTop = std::min(minTop, top[k]);
        }
        // m is a brightness ramp across the width. For example, column W/2 gives 127.
        const int m = MP_TruncToInt(static_cast<float>(i) / static_cast<float>(W) * 255.0f, 0, 255);
        // Between the highest shown bar and the luminance bar, each colour whose bar covers row y
        // adds m to its byte, stopping at 255. When luminance is hidden, top[LUM] is H and this
        // covers everything down to the bottom row.
        for (int y = std::max(0, minTop); y < top[LUM]; ++y) {
            std::uint32_t* p = MP_PicturePixel(picture, S, i, y);
            std::uint32_t px = *p;
            for (int k = RED; k <= BLUE; ++k) {
                if (top[k] < y) {
                    // The shift is 16 for RED, 8 for GREEN and 0 for BLUE, which are the ARGB byte
                    // positions.
                    const int shift = 8 * (BLUE - k);
                    const int v = std::min(255, static_cast<int>((px >> shift) & 0xFFu) + m);
                    px = (px & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(v) << shift);
                }
            }
            *p = px | 0xFF000000u;
        }
        MP_FillColumnFrom(picture, H, S, i, top[LUM], MP_GreyPixel(m));
    }

    // The outlines are drawn red, green, blue and then white luminance last, so white lies on top.
    // colours is indexed by n, not by k.
    static const int order[4] = {RED, GREEN, BLUE, LUM};
    static const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // Each segment joins bin i to bin i+1, so bins-1 segments are drawn.
    for (int i = 0; i + 1 < bins; ++i)
        for (int n = 0; n < 4; ++n) {
            const int k = order[n];
            if (!shown[k])
                continue;
            MP_DrawLineARGB32(picture, S, W, H, static_cast<float>(i), outlineRow(a[k][i], scale, H),
                              static_cast<float>(i + 1), outlineRow(a[k][i + 1], scale, H), colours[n][0],
                              colours[n][1], colours[n][2]);
        }

    // The grid is drawn again so it lies over the bars and outlines.
    drawGrid(picture, W, H, S, fullGrid == 1);
    for (int k = 0; k < ARRAYS; ++k)
        delete[] a[k];
    return MP_SUCCESS;
}
