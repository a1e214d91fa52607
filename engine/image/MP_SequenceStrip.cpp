// The film strip under the sequence player.

#include "engine/image/MP_ViewRender.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Types.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Background value written to all three channels of strip areas no thumbnail covers, and of the
// perforated border rows.
constexpr std::uint16_t kGround = 0x2E00;

// Copies the thumbnail into strip columns o .. o + tw - 1; columns outside the strip are skipped.
void placeThumbnail(std::uint16_t* strip, int stripWidth, int stripHeight, const std::uint16_t* thumb, int tw, int o)
{
    // The copy range is clipped to the strip. For example, o = -10, tw = 50 and stripWidth = 300
    // copy strip columns 0..39 from thumbnail columns 10..49.
    const int first = std::max(o, 0), end = std::min(o + tw, stripWidth);
    if (end <= first)
        return;
    // Thumbnails are resampled to exactly stripHeight rows, so strip row y takes thumbnail row y
    // with no vertical scaling.
    for (int y = 0; y < stripHeight; ++y) {
        std::uint16_t* d = strip + (static_cast<std::size_t>(y) * stripWidth + first) * 3;
        const std::uint16_t* s = thumb + (static_cast<std::size_t>(y) * tw + (first - o)) * 3;
        std::copy(s, s + static_cast<std::size_t>(end - first) * 3, d);
    }
}

// Rows 0..6 and their mirrors become ground, except the holes: in rows 3..5 (and mirrors) the
// columns with x mod 8 in 2..5 keep the picture.
void perforate(std::uint16_t* strip, int stripWidth, int stripHeight)
{
    for (int i = 0; i < 7; ++i) {
        // Each of the seven top rows is paired with its mirror from the bottom. In strips lower
        // than 7 rows some mirrors fall outside and are skipped; in strips lower than 14 rows some
        // rows are painted twice.
        for (int y : {i, stripHeight - 1 - i}) {
            if (y < 0 || y >= stripHeight)
                continue;
            std::uint16_t* row = strip + static_cast<std::size_t>(y) * stripWidth * 3;
            const bool holes = i >= 3 && i <= 5;
            for (int x = 0; x < stripWidth; ++x) {
                // For the non-negative x used here, x & 7 is x mod 8. Every group of 8 columns
                // leaves columns 2..5 open as a hole, so 4 of every 8 columns keep the picture.
                if (holes && (x & 7) >= 2 && (x & 7) <= 5)
                    continue;
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = kGround;
            }
        }
    }
}

} // namespace

// Builds the strip from thumbnails of height stripHeight whose width tw keeps the frame's aspect.
// They are spaced evenly from column 0 to stripWidth - tw over ground, then perforated and
// converted to ARGB32 in `strip`. With blend set, each thumbnail mixes the two frames nearest its
// position. On failure `strip` is left unwritten.
int MP_UI_CalcSequenceStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                            const std::uint16_t* const* frames, std::uint32_t* strip, int blend)
{
    if (!frames || !strip)
        return MP_ZEROPOINTER;
    if (frameWidth <= 0 || frameHeight <= 0 || stripWidth <= 0 || stripHeight <= 0 || frameCount <= 0)
        return MP_BADSIZE;
    for (int i = 0; i < frameCount; ++i)
        if (!frames[i])
            return MP_ZEROPOINTER;
    // Example: stripHeight 60 and a 1920 x 1080 frame give 60 * 1920 / 1080 = 106.67, truncated to
    // tw = 106.
    const int tw = MP_TruncToInt(static_cast<float>(stripHeight) * static_cast<float>(frameWidth)
                                     / static_cast<float>(frameHeight),
                                 0, 1 << 30);
    if (tw <= 0)
        return MP_BADSIZE;

    const std::size_t stripBytes = static_cast<std::size_t>(stripWidth) * stripHeight * 3 * sizeof(std::uint16_t);
    const std::size_t thumbBytes = static_cast<std::size_t>(tw) * stripHeight * 3 * sizeof(std::uint16_t);
    // All three buffers are released with std::free on every return path after this point.
    auto* work = static_cast<std::uint16_t*>(MP_Alloc(stripBytes));
    auto* thumb0 = static_cast<std::uint16_t*>(MP_Alloc(thumbBytes));
    auto* thumb1 = static_cast<std::uint16_t*>(MP_Alloc(thumbBytes));
    if (!work || !thumb0 || !thumb1) {
        std::free(work);
        std::free(thumb0);
        std::free(thumb1);
        return MP_OUTOFMEMORY;
    }
    // Gaps between thumbnails, left when k * tw is less than stripWidth, keep this ground value.
    std::fill(work, work + static_cast<std::size_t>(stripWidth) * stripHeight * 3, kGround);

    const float fw = static_cast<float>(frameWidth), fh = static_cast<float>(frameHeight);
    // Resamples the whole frame (0, 0 to fw, fh) into a tw x stripHeight thumbnail whose row
    // length is tw.
    auto thumbnailOf = [&](int frame, std::uint16_t* thumb) {
        return MP_MT_ResampleRGB16(static_cast<float>(tw), static_cast<float>(stripHeight), static_cast<float>(tw), fw,
                                   fh, 0.0f, 0.0f, fw, fh, frames[frame], thumb);
    };
    // k thumbnails fit side by side, and s spaces divide the travel stripWidth - tw. Example:
    // stripWidth 500 and tw 106 give k = 4, s = 3 and offsets 0, 131, 262, 394. When tw exceeds
    // stripWidth, one thumbnail is placed at 0 and clipped.
    const int k = std::max(1, stripWidth / tw);
    const int s = std::max(k - 1, 1);
    int result = MP_SUCCESS;
    for (int i = 0; i < k && result == MP_SUCCESS; ++i) {
        const int o = MP_TruncToInt(static_cast<float>(i) / static_cast<float>(s) * static_cast<float>(stripWidth - tw),
                                    -(1 << 30), 1 << 30);
        if (!blend) {
            // The 64-bit product keeps o * frameCount from overflowing. Example: o = 262,
            // frameCount 30 and stripWidth 500 give 7860 / 500 = frame 15.
            const int frame = static_cast<int>(
                std::min<std::int64_t>(frameCount - 1, static_cast<std::int64_t>(o) * frameCount / stripWidth));
            result = thumbnailOf(frame, thumb0);
            if (result == MP_SUCCESS)
                placeThumbnail(work, stripWidth, stripHeight, thumb0, tw, o);
            continue;
        }
        // t is the fractional frame position. Example: 29 * 262 / 500 = 15.196 gives f0 = 15, f1 =
        // 16 and a = trunc(0.196 * 256) = 50.
        const float t = static_cast<float>(std::max(frameCount - 1, 1)) * static_cast<float>(o)
                        / static_cast<float>(stripWidth);
        const int ti = MP_TruncToInt(t, 0, frameCount - 1);
        const int f0 = std::min(ti, frameCount - 1);
        // Clamping makes f1 equal to f0 at the last frame, and when only one frame exists.
        const int f1 = std::min(ti + 1, frameCount - 1);
        result = thumbnailOf(f0, thumb0);
        if (result == MP_SUCCESS)
            result = thumbnailOf(f1, thumb1);
        if (result != MP_SUCCESS)
            break;
        const int a = MP_TruncToInt((t - static_cast<float>(f0)) * 256.0f, 0, 256);
        const std::size_t n = static_cast<std::size_t>(tw) * stripHeight * 3;
        for (std::size_t j = 0; j < n; ++j)
            thumb0[j] = static_cast<std::uint16_t>((a * thumb1[j] + (256 - a) * thumb0[j]) >> 8);
        placeThumbnail(work, stripWidth, stripHeight, thumb0, tw, o);
    }
    // Any resampling failure other than out of memory is reported as MP_BADSIZE, and no conversion
    // is done.
    if (result == MP_SUCCESS) {
        perforate(work, stripWidth, stripHeight);
        MP_MT_RGB16ToARGB32(stripWidth, stripHeight, work, strip);
    } else if (result != MP_OUTOFMEMORY) {
        result = MP_BADSIZE;
    }
    std::free(work);
    std::free(thumb0);
    std::free(thumb1);
    return result;
}
