/*
 * Copies and converts engine RGB16 images to ARGB32 or RGB24, and from RGB24, on the task pool.
 * Each public function returns at once on null buffers or non-positive sizes, resets the shared
 * job block and fills its fields. MP_MT_RunImageBands then splits the height into bands, and each
 * row worker reads the block through tp.job and handles rows y0 to y1. The Grey16 table painter is
 * a bare worker; its caller fills the block and MP_IntTable itself.
 */
#include "engine/image/MP_DisplayConvert.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageBands.h"
#include "engine/image/MP_ImageJob.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using MP_ImageUtil::MP_JobBlock;

// Only entries 0..255 are read in this file, by MP_TaskGrey16ToARGB32ByTable.
int MP_IntTable[65536];

namespace {

inline const MP_JobBlock* jobOf(const TaskFuncParams& tp) { return static_cast<const MP_JobBlock*>(tp.job); }

// Source and destination rows are packed alike, so a band is one contiguous memcpy of its rows.
void copyRows(TaskFuncParams tp)
{
    const MP_JobBlock* jb = jobOf(tp);
    if (!jb || tp.y1 <= tp.y0)
        return;
    const std::size_t rowValues = static_cast<std::size_t>(jb->width) * 3;
    const std::size_t first = static_cast<std::size_t>(tp.y0) * rowValues;
    const std::size_t count = static_cast<std::size_t>(tp.y1 - tp.y0) * rowValues;
    std::memcpy(jb->dst16 + first, jb->src16 + first, count * sizeof(std::uint16_t));
}

void rgb16ToArgb32Rows(TaskFuncParams tp)
{
    const MP_JobBlock* jb = jobOf(tp);
    if (!jb)
        return;
    const std::size_t w = static_cast<std::size_t>(jb->width);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = jb->src16 + static_cast<std::size_t>(y) * w * 3;
        std::uint32_t* d = jb->dst32 + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            // Only the high byte is kept: 0xABCD becomes 0xAB.
            const std::uint32_t r = s[3 * x] >> 8;
            const std::uint32_t g = s[3 * x + 1] >> 8;
            const std::uint32_t b = s[3 * x + 2] >> 8;
            d[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

void rgb16ToRgb24Rows(TaskFuncParams tp)
{
    const MP_JobBlock* jb = jobOf(tp);
    if (!jb)
        return;
    const std::size_t w = static_cast<std::size_t>(jb->width);
    // Source rows are sourceRowLength pixels long and destination rows are width pixels long, so
    // the worker copies a top-left crop.
    const std::size_t stride = static_cast<std::size_t>(jb->sourceRowLength) * 3;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const std::uint16_t* s = jb->src16 + static_cast<std::size_t>(y) * stride;
        std::uint8_t* d = jb->dst8 + static_cast<std::size_t>(y) * w * 3;
        for (std::size_t i = 0; i < w * 3; ++i)
            d[i] = static_cast<std::uint8_t>(s[i] >> 8);
    }
}

void rgb24ToRgb16Rows(TaskFuncParams tp)
{
    const MP_JobBlock* jb = jobOf(tp);
    if (!jb)
        return;
    const int w = jb->width;
    const std::size_t rowValues = static_cast<std::size_t>(w) * 3;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // flip reads source row height - 1 - y, and mirror reads the pixels right to left.
        // Multiplying by 257 maps 0..255 exactly onto 0..65535 (255 x 257 = 65535).
        const int sy = jb->flip ? jb->height - 1 - y : y;
        const std::uint8_t* s = jb->src8 + static_cast<std::size_t>(sy) * rowValues;
        std::uint16_t* d = jb->dst16 + static_cast<std::size_t>(y) * rowValues;
        if (jb->mirror) {
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = s + static_cast<std::size_t>(w - 1 - x) * 3;
                d[3 * x] = static_cast<std::uint16_t>(p[0] * 257);
                d[3 * x + 1] = static_cast<std::uint16_t>(p[1] * 257);
                d[3 * x + 2] = static_cast<std::uint16_t>(p[2] * 257);
            }
        } else {
            for (std::size_t i = 0; i < rowValues; ++i)
                d[i] = static_cast<std::uint16_t>(s[i] * 257);
        }
    }
}

} // namespace

void MP_MT_CopyRGB16(const std::uint16_t* source, std::uint16_t* destination, int width, int height)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
    jb.width = width;
    jb.height = height;
    jb.src16 = source;
    jb.dst16 = destination;
    // The band count here comes from MP_FourStepBandCount. The RGB24 conversions use
    // MP_ThreeStepBandCount, and the ARGB32 conversion uses the worker count directly.
    MP_MT_RunImageBands(copyRows, &jb.task, height, MP_FourStepBandCount(MP_WorkerCount(), width, height), true);
}

void MP_MT_RGB16ToARGB32(int width, int height, const std::uint16_t* source, std::uint32_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
    jb.width = width;
    jb.height = height;
    jb.src16 = source;
    jb.dst32 = destination;
    MP_MT_RunImageBands(rgb16ToArgb32Rows, &jb.task, height, MP_WorkerCount(), false);
}

void MP_MT_RGB16ToRGB24(int width, int height, int sourceRowLength, int sourceHeight,
                        const std::uint16_t* source, std::uint8_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    // A rectangle larger than the source would read past its end.
    if (sourceRowLength < width || sourceHeight < height)
        return;
    MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
    jb.width = width;
    jb.height = height;
    jb.sourceRowLength = sourceRowLength;
    jb.src16 = source;
    jb.dst8 = destination;
    MP_MT_RunImageBands(rgb16ToRgb24Rows, &jb.task, height, MP_ThreeStepBandCount(MP_WorkerCount(), width, height), false);
}

void MP_MT_RGB24ToRGB16(int width, int height, std::uint16_t* destination, const std::uint8_t* source,
                        int mirror, int flip)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    MP_JobBlock& jb = MP_ImageUtil::MP_ResetJobBlock();
    jb.width = width;
    jb.height = height;
    jb.dst16 = destination;
    jb.src8 = source;
    jb.mirror = mirror;
    jb.flip = flip;
    MP_MT_RunImageBands(rgb24ToRgb16Rows, &jb.task, height, MP_ThreeStepBandCount(MP_WorkerCount(), width, height), false);
}

// Clips columns to [max(rectX0, 0), min(rectX1, width, rectX0 + destWidth)), and rows to the band,
// the source and rectY0 + destHeight. The bounds are 64-bit so these sums cannot overflow.
// Example: rectX0 = 10, rectX1 = 50, width 40 and destWidth 20 give columns 10..29, written to
// destination columns 0..19.
void MP_TaskGrey16ToARGB32ByTable(TaskFuncParams tp)
{
    const MP_JobBlock* jb = jobOf(tp);
    if (!jb || !jb->src16 || !jb->dst32 || jb->width <= 0 || jb->height <= 0 || jb->destWidth <= 0
        || jb->destHeight <= 0 || tp.y1 <= tp.y0)
        return;
    // Columns: inside the rectangle, the source row and the destination row.
    const std::int64_t rx0 = jb->rectX0;
    const std::int64_t ry0 = jb->rectY0;
    const std::int64_t xa = std::max<std::int64_t>(rx0, 0);
    const std::int64_t xb = std::min<std::int64_t>({jb->rectX1, jb->width, rx0 + jb->destWidth});
    // Rows: inside the band, the source and the destination.
    const std::int64_t ya = std::max<std::int64_t>({tp.y0, ry0, 0});
    const std::int64_t yb = std::min<std::int64_t>({tp.y1, jb->height, ry0 + jb->destHeight});
    // An empty column range ends the band early; an empty row range just skips the loop.
    if (xb <= xa)
        return;
    const std::size_t srcStride = static_cast<std::size_t>(jb->width);
    const std::size_t dstStride = static_cast<std::size_t>(jb->destWidth);
    for (std::int64_t y = ya; y < yb; ++y) {
        const std::uint16_t* s = jb->src16 + static_cast<std::size_t>(y) * srcStride;
        std::uint32_t* d = jb->dst32 + static_cast<std::size_t>(y - ry0) * dstStride;
        // Shifting v right by 8 keeps the table index in 0..255.
        for (std::int64_t x = xa; x < xb; ++x)
            d[x - rx0] = static_cast<std::uint32_t>(MP_IntTable[s[x] >> 8]);
    }
}
